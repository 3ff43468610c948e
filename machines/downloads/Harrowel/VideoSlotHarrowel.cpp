/*
 * Sets the machine up and decides what its stopped reels are worth. Construction resets the state
 * and then loads the tables; from there OnSpinStarted clears what the last spin left, the trigger
 * tests read the reels, and EvaluateLine gives a line at most one win. The bonus game's fields are
 * shared: bonusKind_ selects the win text and the statistics block, bonusGameTotal_ is the amount,
 * and bonusStage_ tells a running game from the green reveal. EndBonusScreen and the next spin's
 * start set and clear bonusJustEnded_, which keeps one set of reels from starting two games.
 */
#include "machines/downloads/Harrowel/VideoSlotHarrowel.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotHarrowelTables;

// Virtual calls made in a constructor reach this class's versions, so a class derived from this
// one would have to load its own tables again.
VideoSlotHarrowel::VideoSlotHarrowel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    greenOverlayNames_[0] = Gfx("Symbols/SymbolGreenHIO.png");
    greenOverlayNames_[1] = Gfx("Symbols/SymbolGreenBirdie.png");
    greenOverlayNames_[2] = Gfx("Symbols/SymbolGreenPar.png");
    // Puts the line limit and the strip length in place before the paylines, strips and pay table
    // are built.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotHarrowel::~VideoSlotHarrowel() = default;

// Milliseconds in 32 bits, which wrap to 0 after about 49.7 days. Compare unsigned differences,
// such as now - start > 1000, and not absolute times; the difference stays right across the wrap.
uint32_t VideoSlotHarrowel::Now() {
    return timeGetTime();
}

std::string VideoSlotHarrowel::Gfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

std::string VideoSlotHarrowel::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotHarrowel::ResetMachineState() {
    // The base reset goes first so that the machine's own values below stand.
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    bonusStage_ = 0;
    bonusKind_ = T::BonusKindNone;
    previousBonusKind_ = T::BonusKindNone;
    forcedBonusKind_ = T::BonusKindNone;
    std::fill(&greenRevealed_[0][0], &greenRevealed_[0][0] + MaxReels * 6, uint8_t{0});
    bonusJustEnded_ = 0;
    heldBackWinPending_ = 0;
    greenLines_.clear();
}

void VideoSlotHarrowel::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotHarrowel::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // WorldIndex gives 1 for DreamWorld and 0 otherwise, so the strips copied depend on
    // moneyWorld_ at the time of the call.
    CopyReelStrips(T::Strips[WorldIndex()]);
}

// Besides returning a stop, each call sets forcedBonusKind_ from the outcome, whatever the reel.
// OnSpinStarted clears that field, so a choice made here lasts only if the spin's start has
// already run.
int VideoSlotHarrowel::GetForcedStop(int reel) {
    switch (forcedOutcome_) {
    case 2:
        forcedBonusKind_ = T::BonusKindHarrowel;
        break;
    case 3:
        forcedBonusKind_ = T::BonusKindHoleInOne;
        break;
    case 4:
        forcedBonusKind_ = T::BonusKindPuttForDough;
        break;
    default:
        forcedBonusKind_ = T::BonusKindNone;
        break;
    }
    if (reel >= 0 && reel < T::ReelCount) return T::ForcedStop;
    // The mask keeps the low six bits, giving 0..63, one value for each stop of a 64-stop strip.
    return static_cast<int>(RandomUInt32() & 63u);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotHarrowel::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    if (symbols.empty()) return;
    auto stopsRun = [this](int s) { return IsScatter(s) || IsBonusGameSymbol(s); };
    // The main run: the wild stands in for anything but the scatter and the golfers.
    int32_t runSymbol = symbols[0];
    int runLength = 1;
    int leadingWilds = IsWild(runSymbol) ? 1 : 0;
    bool wildInRun = IsWild(runSymbol);
    for (size_t i = 1; i < symbols.size(); ++i) {
        const int32_t c = symbols[i];
        if (c == runSymbol) {
            ++runLength;
            if (IsWild(runSymbol)) {
                ++leadingWilds;
                wildInRun = true;
            }
        } else if (IsWild(c) && !stopsRun(runSymbol)) {
            ++runLength;
            wildInRun = true;
        } else if (IsWild(runSymbol) && !stopsRun(c)) {
            // Leading wilds take on the first ordinary symbol after them. For wild, wild, Birdie,
            // Birdie, scatter the run becomes Birdie with length 4, while leadingWilds stays 2 for
            // the wilds' own pay.
            runSymbol = c;
            ++runLength;
            wildInRun = true;
        } else {
            break;
        }
    }
    // The green run: greens of any kind and wilds from reel 1.
    int greenLength = 0;
    bool wildInGreens = false;
    for (int32_t c : symbols) {
        if (!T::IsGreen(c) && !IsWild(c)) break;
        ++greenLength;
        wildInGreens = wildInGreens || IsWild(c);
    }
    // Scatters are paid by EvaluateScatters, wherever they stand, so a line starting with one adds
    // nothing here.
    if (IsScatter(runSymbol)) return;
    const int64_t bet = betPerLine_;
    int64_t linePay = 0;
    if (!IsWild(runSymbol)) {
        linePay = static_cast<int64_t>(GetPay(runSymbol, std::min(runLength, 5))) * bet;
        if (wildInRun) linePay *= 2;
    }
    const int64_t wildPay =
        leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, std::min(leadingWilds, 5))) * bet : 0;
    // Lengths 3, 4 and 5 use entries 0, 1 and 2. Wild, Birdie, Par and then a golfer is a green
    // run of 3: 5 line bets, doubled to 10 by the wild.
    int64_t greenPay = greenLength >= 3 ? static_cast<int64_t>(T::GreenPays[std::min(greenLength, 5) - 3]) * bet : 0;
    if (wildInGreens) greenPay *= 2;

    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    if (wildPay > linePay && wildPay > greenPay) {
        win.amount = ClampToWinAmount(wildPay);
        win.count = leadingWilds;
        win.symbols = {T::SymbolWild};
    } else if (linePay > 0 && linePay > greenPay) {
        win.amount = ClampToWinAmount(linePay);
        win.count = runLength;
        win.symbols = {runSymbol};
        if (wildInRun) wildWin_ = 1;
    } else if (greenPay > 0) {
        win.amount = ClampToWinAmount(greenPay);
        win.count = greenLength;
        win.symbols = {T::SymbolWild, T::SymbolHoleInOne, T::SymbolBirdie, T::SymbolPar};
        if (wildInRun) wildWin_ = 1;
    } else {
        return;
    }
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotHarrowel::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
}

// Counts the golfers together, so two of one and one of another are enough.
bool VideoSlotHarrowel::CheckBonusGameTrigger() {
    if (bonusJustEnded_) return false;
    int golfers = 0;
    for (int s = T::FirstGolfer; s <= T::LastGolfer; ++s)
        golfers += CountSymbolOnReels(s, false);
    if (golfers < 3) return false;
    // The trigger's record shows this bonus game's win, which is nothing until it is played: the
    // last game's total must not be shown (or paid, should the player leave now) a second time.
    bonusGameTotal_ = 0;
    return true;
}

// Tests each green alone first and then mixed runs on the played lines. Wilds count in a mixed
// run, so three leading wilds are enough, just as EvaluateLine counts them as a green run.
bool VideoSlotHarrowel::CheckInGameBonusTrigger() {
    auto bestRun = [this](int symbol) { return CountLineRun(symbol, FindBestLine(symbol, true), true); };
    if (bestRun(T::SymbolHoleInOne) >= 2 || bestRun(T::SymbolBirdie) >= 3 || bestRun(T::SymbolPar) >= 3) return true;
    for (int line = 0; line < linesPlayed_ && line < static_cast<int>(paylines_.size()); ++line) {
        int run = 0;
        for (int reel = 0; reel < T::ReelCount; ++reel) {
            const int32_t c = liveReels_[reel].cells[LineRow(line, reel)].symbol;
            if (!T::IsGreen(c) && !IsWild(c)) break;
            ++run;
        }
        if (run >= 3) return true;
    }
    return false;
}

// Reads bonusKind_ and bonusGameTotal_ as they stand, so both must still belong to the game being
// paid when this is called. A symbol other than SymbolJodd gets a default record.
WinRecord VideoSlotHarrowel::MakeFeatureWin(int symbol) {
    WinRecord record;
    if (symbol != T::SymbolJodd) return record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    record.symbols = {T::SymbolJodd, T::SymbolMorvey, T::SymbolDassel, T::SymbolTobrin};
    // The record holds the low 32 bits of the win; the text shows all of it.
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(bonusGameTotal_)));
    std::string text = "Bonus Paid:";
    if (bonusKind_ == T::BonusKindHarrowel) text = "Harrowel Paid:";
    if (bonusKind_ == T::BonusKindHoleInOne) text = "Hole in One Paid:";
    if (bonusKind_ == T::BonusKindPuttForDough) text = "Putt for Dough Paid:";
    record.text = text + FormatMoney64(bonusGameTotal_, MoneyFormatUnitsNoSymbol);
    return record;
}

void VideoSlotHarrowel::OnSpinStarted() {
    std::fill(&greenRevealed_[0][0], &greenRevealed_[0][0] + MaxReels * 6, uint8_t{0});
    bonusJustEnded_ = 0;
    forcedBonusKind_ = T::BonusKindNone;
}

void VideoSlotHarrowel::EndBonusScreen() {
    // The same reels are evaluated again after the game: they must not start another one.
    bonusJustEnded_ = 1;
    Base::EndBonusScreen();
}

// --- statistics ------------------------------------------------------------------------------------------

void VideoSlotHarrowel::BeginStatsSession() {
    BeginThreeFeatureStatsSession();
}

void VideoSlotHarrowel::EndStatsSession(bool) {
    EndThreeFeatureStatsSession();
}

void VideoSlotHarrowel::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingThreeFeatureStats();
}

void VideoSlotHarrowel::RecordBonusRoundOfKind() {
    // Blocks are 24 bytes from offset 88, so kind 2 starts at 136 and ends at 160, the record's
    // size. The clamp keeps any other kind from writing outside the record.
    RecordFeatureRound(RoundBlockOffset(std::clamp<int32_t>(bonusKind_, 0, T::RoundCount - 1)), bonusGameTotal_);
    ShowSessionStats();
}

void VideoSlotHarrowel::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{RoundBlockOffset(T::BonusKindPuttForDough), "Putt for Dough"},
                                 {RoundBlockOffset(T::BonusKindHarrowel), "Harrowel"},
                                 {RoundBlockOffset(T::BonusKindHoleInOne), "Hole In One"}});
}

// --- leaving ---------------------------------------------------------------------------------------------

bool VideoSlotHarrowel::PlayFeatureAtOnce() {
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && IsBonusRunning()) {
        PlayBonusAtOnce();
        FinishBonusGame();
        return true;
    }
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && bonusStage_ == RevealStage) {
        FinishRevealAtOnce();
        return true;
    }
    return false;
}

bool VideoSlotHarrowel::PlayOwedFeatureAtOnce() {
    // The base is asked only when no feature of this machine was under way, so one call never does
    // both.
    return PlayFeatureAtOnce() || Base::PlayOwedFeatureAtOnce();
}
