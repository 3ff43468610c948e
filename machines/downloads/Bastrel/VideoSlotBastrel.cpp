// VideoSlotBastrel: construction, the tables into the engine, the line rule, the scatters, the Bonus
// check of the base game and of a gig, the statistics and the page.
#include "machines/downloads/Bastrel/VideoSlotBastrel.h"

#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace T = VideoSlotBastrelTables;

VideoSlotBastrel::VideoSlotBastrel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination and the fans of the stored record of the player's money world.
    LoadStoredStats(StatsRecordSize);
    LoadStoredFans();
    SetupTourMap();
    UpdateFanMeter();
}

VideoSlotBastrel::~VideoSlotBastrel() = default;

// --- tables ------------------------------------------------------------------------------------------------

void VideoSlotBastrel::ResetMachineState() {
    // The engine's 25 lines; four pay-chart pages; the bonus screens and the gig at rest.
    VideoSlotMachine::ResetMachineState();
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    bonusState_ = BonusIdle;
    lastCounterLoop_ = -1;
    freeSpinsJustEnded_ = 0;
    freeSpinMultiplier_ = 1;
    multiplierStarted_ = 0;
    crowdCountDone_ = 0;
    drumSoloDone_ = 0;
    freeSpinsJustTriggered_ = 0;
    warningShown_ = warningActive_ = warningCancelArmed_ = warningYesArmed_ = 0;
    venueOverlay_.SetAlpha(0.0f);
    for (VarnixMovingTexture& image : lockedWildImages_)
        image.SetAlpha(0.0f);
    winLoopActive_ = 0;
    SetWinLoopSound(std::string());
    drumSoloDrops_.clear();
}

void VideoSlotBastrel::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotBastrel::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips(moneyWorld_ == DreamWorld ? 1 : 0));
}

void VideoSlotBastrel::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    const int32_t venue = GigVenue();
    CopyReelStrips(venue == T::VenueArena ? T::ArenaGigStrips() : T::StandardGigStrips());
    const int32_t wild = GigWild();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int stop = 0; stop < T::StripLength; ++stop)
            if (reelStrips_[reel][stop] == T::SymWild) reelStrips_[reel][stop] = wild;
    if (venue == T::VenueAuditorium) {
        // The middle reel is the gig's wild whatever it shows, for the whole round.
        for (int stop = 0; stop < T::StripLength; ++stop)
            reelStrips_[2][stop] = wild;
        for (int cell = 0; cell < CellsPerReel; ++cell)
            liveReels_[2].cells[cell].symbol = wild;
        // The reel's cells show the wild from here; the images that brought it go.
        for (VarnixMovingTexture& image : lockedWildImages_)
            image.SetAlpha(0.0f);
    }
}

int VideoSlotBastrel::GetForcedStop(int reel) {
    // Outcome 2 (key 1, and B): 0, 0, 0, 4, 0 shows Bonus symbols on reels 1, 3 and 5 of the main
    // strips; every other outcome stops each reel at random.
    static constexpr int32_t BonusStops[5] = {0, 0, 0, 4, 0};
    if (forcedOutcome_ == 2 && reel >= 0 && reel < 5) return BonusStops[reel];
    return RandomStopOf64();
}

std::string VideoSlotBastrel::GetSpinMessage() {
    static const char* const Messages[SpinMessageCount] = {
        "Good Luck", "Bastrel!",  "Rock and Roll!", "Good Luck", "Good Luck", "Good Luck", "Good Luck",
        "Good Luck", "Good Luck", "Good Luck",      "Good Luck", "Good Luck", "Good Luck"};
    return PickSpinMessage(Messages);
}

// --- evaluation ----------------------------------------------------------------------------------------------

void VideoSlotBastrel::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    if (symbols.empty()) return;
    const auto multiplierOf = [](int32_t s, bool& x2, bool& x3) {
        if (s == T::SymWild2X) x2 = true;
        if (s == T::SymWild3X) x3 = true;
    };
    const auto isBlocker = [this](int32_t s) { return IsScatter(s) || s == T::SymBonus; };
    int32_t b = symbols[0];
    int count = 1;
    int wildCount = IsWild(b) ? 1 : 0;
    bool x2 = false, x3 = false;
    multiplierOf(b, x2, x3);
    const size_t reels = std::min(symbols.size(), static_cast<size_t>(T::ReelCount));
    for (size_t i = 1; i < reels; ++i) {
        const int32_t s = symbols[i];
        if (s == b) {
            ++count;
            if (IsWild(b)) {
                ++wildCount;
                multiplierOf(b, x2, x3);
            }
        } else if (IsWild(s) && IsWild(b)) {
            ++count;
            ++wildCount;
            multiplierOf(s, x2, x3);
        } else if (IsWild(s) && !isBlocker(b)) {
            // A wild extends the symbol's run.
            ++count;
            multiplierOf(s, x2, x3);
        } else if (IsWild(b) && !IsWild(s) && !isBlocker(s)) {
            // The leading wilds start the run of the first other symbol.
            b = s;
            ++count;
        } else {
            break;
        }
    }
    if (IsScatter(b)) return;
    int64_t symbolPay = 0;
    if (b != T::SymWild) {
        symbolPay = static_cast<int64_t>(GetPay(b, count)) * betPerLine_;
        if (x2) symbolPay *= 2;
        if (x3) symbolPay *= 3;
    }
    const int64_t wildPay = wildCount > 0 ? static_cast<int64_t>(GetPay(T::SymWild, wildCount)) * betPerLine_ : 0;
    int32_t symbol = b;
    int runCount = count;
    int64_t amount = symbolPay;
    if (wildPay > symbolPay) {
        symbol = T::SymWild;
        runCount = wildCount;
        amount = wildPay;
    } else if (symbolPay <= 0) {
        return;
    }
    if (inFreeSpins_) amount *= freeSpinMultiplier_;
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    win.count = runCount;
    win.symbols = {symbol};
    win.amount = ClampToWinAmount(amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

int VideoSlotBastrel::CountSymbolInView(int symbol) {
    int count = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            if (liveReels_[reel].cells[row].symbol == symbol) ++count;
    return count;
}

void VideoSlotBastrel::EvaluateScatters() {
    const int count = CountSymbolInView(T::SymScatter);
    // Six or more pay as five.
    const int column = std::min(std::max(count - 1, 0), 4);
    int64_t amount = static_cast<int64_t>(payTable_[T::SymScatter][column]) * linesPlayed_ * betPerLine_;
    if (inFreeSpins_) amount *= freeSpinMultiplier_;
    if (amount <= 0) return;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = count;
    win.symbols = {T::SymScatter};
    win.amount = ClampToWinAmount(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

bool VideoSlotBastrel::CheckBonusGameTrigger() {
    if (!inFreeSpins_) {
        // The reels the gig's end restores still show the Bonus symbols that opened it.
        if (freeSpinsJustEnded_ || CountSymbolInView(T::SymBonus) < 3) return false;
        freeSpinMultiplier_ = 1;
        multiplierStarted_ = 0;
        if (developerMode_) Platform::LogLine("Dev Mode: Bastrel gig map opened");
        return true;
    }
    // At a club the drum solo runs first; the spins are added on the reels it leaves.
    if (!freeSpinsJustTriggered_ && !drumSoloDone_ && GigVenue() == T::VenueClub) return false;
    if (CountSymbolInView(T::SymBonus) >= 3) {
        freeSpinsLeft_ += T::BonusAddsSpins;
        WinRecord added = MakeFeatureWin(T::SymBonus);
        added.amount = 0;
        added.text = "Spins Added:" + std::to_string(T::BonusAddsSpins);
        AddWin(added);
    }
    const int encores = CountSymbolInView(T::SymEncore);
    if (encores > 0) {
        WinRecord added;
        added.kind = WinKindScatterAnywhere;
        added.line = -1;
        added.count = encores;
        added.symbols = {T::SymEncore};
        added.amount = 0;
        added.text = "Spins Added:" + FormatMoney(T::EncoreAddsSpins * encores, MoneyFormatUnitsNoSymbol);
        AddWin(added);
        freeSpinsLeft_ += T::EncoreAddsSpins * encores;
    }
    return false;
}

// --- statistics ----------------------------------------------------------------------------------------------

void VideoSlotBastrel::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize, false);
}

void VideoSlotBastrel::EndStatsSession(bool) {
    SaveSessionStats();
}

void VideoSlotBastrel::SaveSessionStats() {
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize) return;
    uint8_t* record = sessionStats_.get();
    record[64] = static_cast<uint8_t>(requestedDenomination_);
    const int32_t fans = std::max(fans_, 0);
    std::memcpy(record + T::FanTotalOffset, &fans, 4);
    EndStatsSessionWithMerge(StatsRecordSize, MergeStats);
}

void VideoSlotBastrel::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    using K = StatsMergeOpKind;
    // The head; the fan total as the session has it; the three gig kinds' blocks.
    static constexpr StatsMergeOp Ops[] = {{K::SlotHead, 0, 1},
                                           {K::Copy, T::FanTotalOffset, 4},
                                           {K::VideoBlock, 88, 1},
                                           {K::VideoBlock, 112, 1},
                                           {K::VideoBlock, 136, 1}};
    ApplyStatsMergeOps(Ops, std::size(Ops), stored, session, StatsRecordSize);
}

void VideoSlotBastrel::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    // The gig kinds' blocks in the order normal, benefit, sell-out: "<kind> Spin Rounds", "Average
    // <kind> Spins Win", "Largest <kind> Spins Win", "Total <kind> Spins Winnings"; the page ends
    // with a blank row after the last block.
    std::vector<NamedFeatureBlock> blocks;
    const struct {
        int32_t kind;
        const char* name;
    } order[] = {{T::GigKindNormal, "Normal"}, {T::GigKindBenefit, "Benefit"}, {T::GigKindSellOut, "Sell Out"}};
    for (const auto& o : order) {
        const std::string name = o.name;
        blocks.push_back(
            {static_cast<size_t>(T::GigKindBlockOffsets[o.kind]), name + " Spins", name + " Spin", name + " Spins"});
    }
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a, blocks);
    if (record && lines) lines->Add(" ", StatsColour{r, g, b, a});
}
