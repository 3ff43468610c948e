// VideoSlotStrevan: construction, tables, symbol roles, the wild kinds of a spin, the line and
// scatter evaluation, the free-spin trigger, the feature records and the statistics record.
#include "machines/downloads/Strevan/VideoSlotStrevan.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotStrevanTables;

// Sets up a five-reel slot and prices its spins. Each spin first draws one wild kind a reel and
// writes it into the strips, so line evaluation finds the doubling in the symbols themselves and
// needs no lookup by reel. Line and scatter wins go through AddWin, multiplied in free spins by
// the round's multiplier, while the round's extra credits are added once a spin after them. The
// trigger check sets the number of free spins, and MakeFeatureWin turns the finished feature
// totals into records.
VideoSlotStrevan::VideoSlotStrevan(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    overlayImage_ = BonusImage("ChooseOverlay.png");
    multiplierPanelImage_ = BonusImage("CurrentMult.jpg");
    hatsPanelImage_ = BonusImage("Special.jpg");
    const char* tiles[4] = {"PickTile.png", "PickTileMO.png", "Prize_1x.png", "Prize_Credits.png"};
    for (int i = 0; i < 4; ++i)
        tileImages_[i] = BonusImage(tiles[i]);
    // Virtual calls made in a constructor reach this class's own overrides, so the reset and the
    // table loads below run the versions in this file.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

VideoSlotStrevan::~VideoSlotStrevan() = default;

std::string VideoSlotStrevan::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

std::string VideoSlotStrevan::BonusImage(const std::string& name) {
    return std::string(T::BonusFolder) + name;
}

void VideoSlotStrevan::ResetMachineState() {
    // The engine's reset goes first so that the machine's own values written after it stand.
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    pickState_ = PickIdle;
    lastCounterLoop_ = -1;
    ResetFeature();
}

// Restores only the round's values: multiplier 1, no extra credits, two hats needed and none
// collected. The pick's step and the hats in flight are not touched here.
void VideoSlotStrevan::ResetFeature() {
    freeSpinMultiplier_ = 1;
    extraCreditsActive_ = 0;
    extraCreditsPerSpin_ = 0;
    hatsNeeded_ = FirstHatsNeeded;
    hatsCollected_ = 0;
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotStrevan::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotStrevan::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Every world other than DreamWorld plays on strip set 0.
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotStrevan::LoadFreeSpinReelStrips() {
    CopyReelStrips(T::FreeSpinStrips);
}

int VideoSlotStrevan::GetForcedStop(int reel) {
    return CaldrexForcedStop(forcedOutcome_, reel);
}

std::string VideoSlotStrevan::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- wild kinds ----------------------------------------------------------------------------------------------

void VideoSlotStrevan::OnSpinStarted() {
    for (int r = 0; r < MaxReels; ++r) {
        // The lowest random bit is 0 or 1, so adding 1 gives kind 1 (plain) or 2 (double) with
        // even odds.
        reelWildKinds_[r] = static_cast<int32_t>(RandomUInt32() & 1) + 1;
        hatSentThisSpin_[r] = 0;
    }
    WriteWildKinds();
}

void VideoSlotStrevan::SetReelWildKinds(const std::array<int32_t, MaxReels>& kinds) {
    // A value other than the double kind is stored as plain, so the reels never hold an unknown
    // kind.
    for (int r = 0; r < MaxReels; ++r)
        reelWildKinds_[r] = kinds[static_cast<size_t>(r)] == T::WildKindDouble ? T::WildKindDouble : T::WildKindPlain;
    WriteWildKinds();
}

// Rewrites the strips in place. Matching both wild symbols makes it repeatable: a reel written as
// 12 for one spin can go back to 11 for the next. It must run again whenever the kinds change.
void VideoSlotStrevan::WriteWildKinds() {
    const int length = StripLength();
    for (int r = 0; r < MaxReels; ++r) {
        const int32_t wild = reelWildKinds_[r] == T::WildKindDouble ? T::SymbolWild2x : T::SymbolWild;
        for (int stop = 0; stop < length; ++stop)
            if (IsSymbol11Or12(reelStrips_[r][stop])) reelStrips_[r][stop] = wild;
    }
}

// --- evaluation ------------------------------------------------------------------------------------------

// The run from reel 1: wilds stand in for the line symbol, and the leading wilds (of either kind)
// pay their own row when that pays more. A 2x wild anywhere in the run doubles the pay once.
void VideoSlotStrevan::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    if (symbols.empty()) return;
    int32_t run = symbols[0];
    int count = 1;
    // Counts the leading wilds only, since it grows just while the run is still wild. For 12, 11,
    // 3, 11, 4 the run becomes symbol 3 with count 4, wilds stays 2 and the pay is doubled; the 4
    // ends the run.
    int wilds = IsWild(run) ? 1 : 0;
    bool doubled = run == T::SymbolWild2x;
    const size_t reels = std::min(symbols.size(), static_cast<size_t>(MaxReels));
    for (size_t i = 1; i < reels; ++i) {
        const int32_t s = symbols[i];
        if (s == run || (IsWild(s) && IsWild(run))) {
            ++count;
            if (IsWild(run)) ++wilds;
        } else if (IsWild(s) && !IsScatter(run) && !IsBonusGameSymbol(run)) {
            ++count; // stands in for the line symbol; only the leading wilds count as wilds
        } else if (!IsWild(run) || IsScatter(s) || IsBonusGameSymbol(s)) {
            break;
        } else {
            run = s; // the leading wilds take the first other symbol
            ++count;
            // Skipping the 2x test below loses nothing, because a symbol that reaches this branch
            // is never a wild.
            continue;
        }
        if (s == T::SymbolWild2x) doubled = true;
    }
    if (IsScatter(run)) return;
    const int64_t factor = doubled ? 2 : 1;
    // A run of plain wilds gets no symbol pay here, as the wild pay below covers it.
    const int64_t symbolPay =
        run == T::SymbolWild ? 0 : static_cast<int64_t>(GetPay(run, count)) * betPerLine_ * factor;
    const int64_t wildPay = wilds > 0 ? static_cast<int64_t>(GetPay(GetWildSymbol(), wilds)) * betPerLine_ * factor : 0;
    WinRecord win;
    int64_t amount = 0;
    // On a tie the line symbol's pay is recorded, with the full run as its count.
    if (wildPay > symbolPay) {
        amount = wildPay;
        win.symbols = {T::SymbolWild};
        win.count = wilds;
    } else if (symbolPay > 0) {
        amount = symbolPay;
        win.symbols = {run};
        win.count = count;
    } else {
        return;
    }
    // The round's multiplier comes on top of the 2x wild: a multiplier of 3 with a 2x wild pays 6
    // times the table's amount.
    if (inFreeSpins_) amount *= freeSpinMultiplier_;
    win.kind = WinKindPayline;
    win.line = line;
    win.amount = ClampToWinAmount(amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

int64_t VideoSlotStrevan::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    int64_t won = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    if (inFreeSpins_ && extraCreditsActive_) {
        AddExtraCreditsWin();
        // Extra credits are added as they stand, without the multiplier, and even when no line or
        // scatter has won.
        won += extraCreditsPerSpin_;
    }
    return won;
}

void VideoSlotStrevan::EvaluateScatters() {
    const int count = CountSymbolOnReels(T::SymbolScatter, false);
    // The clamp keeps the pay table index valid: no scatter reads the entry for one, and seven
    // read the entry for five. With 20 lines at 2 credits, five or more pay 100 x 40 = 4000. The
    // win record keeps the unclamped count.
    int64_t amount =
        static_cast<int64_t>(GetPay(T::SymbolScatter, std::clamp(count, 1, 5))) * linesPlayed_ * betPerLine_;
    if (amount <= 0) return;
    if (inFreeSpins_) amount *= freeSpinMultiplier_;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = count;
    win.symbols = {T::SymbolScatter};
    win.amount = ClampToWinAmount(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

bool VideoSlotStrevan::CheckFreeSpinsTrigger() {
    // Bonus symbols landing during free spins therefore add no spins, and the count left is not
    // set back to its start.
    if (inFreeSpins_) return false;
    if (CountSymbolOnReels(T::SymbolBonus, false) < 3) return false;
    freeSpinsLeft_ = T::FreeSpinsAwarded;
    if (developerMode_) Platform::LogLine("Dev Mode: Strevan free spins triggered");
    return true;
}

WinRecord VideoSlotStrevan::MakeFeatureWin(int symbol) {
    WinRecord record;
    int64_t total = 0;
    const char* text = nullptr;
    // The free-spin symbol selects the free spins' total and either wild the pick's total; any
    // other symbol returns a default record without text.
    if (IsFreeSpinSymbol(symbol)) {
        total = freeSpinTotal_;
        record.symbols = {GetFreeSpinSymbol()};
        text = "Free Spins Paid:";
    } else if (IsInGameBonusSymbol(symbol)) {
        total = inGameBonusTotal_;
        record.symbols = {GetInGameBonusSymbol(), T::SymbolWild2x};
        text = "In Game Bonus Paid:";
    } else {
        return record;
    }
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    // The record's amount holds the low 32 bits of the total; the text shows all of it.
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(total)));
    record.text = std::string(text) + FormatMoney64(total, MoneyFormatUnitsNoSymbol);
    return record;
}

void VideoSlotStrevan::OnFreeSpinsEnded() {
    RecordFreeSpinRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Strevan free spins paid " + std::to_string(freeSpinTotal_));
}

// --- statistics -----------------------------------------------------------------------------------------

void VideoSlotStrevan::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

// The leaving flag is ignored: the session ends the same way in both cases.
void VideoSlotStrevan::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotStrevan::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}
