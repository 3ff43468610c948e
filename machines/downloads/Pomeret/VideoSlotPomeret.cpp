/*
 * Runs the rules of a five-reel slot machine: it fills the strip and pay tables, tells the engine
 * which symbols are special, scores lines and scatters, and picks the sounds. The wild reel lives
 * in wildCells_, which is cleared when a spin starts, set by TurnWildReel and read back through
 * GetLineCellSymbol, so it has to be set before the lines are scored. Scatters and trigger checks
 * do not go through that overlay in the code here. For leaving and for the statistics, bonusState_
 * and bonusKind_ tell which feature is under way and which block its round belongs to.
 */
#include "machines/downloads/Pomeret/VideoSlotPomeret.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Clock.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotPomeretTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotPomeret::SoundFolder) + name;
}

} // namespace

VideoSlotPomeret::VideoSlotPomeret(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    for (int f = 0; f < T::WildReelFrames; ++f)
        wildReelFrameNames_[f] = std::string(ImageFolder) + "WildReel/WildReel." + FormatTwoDigits(f) + ".png";
    // Virtual calls made while constructing reach this class's overrides, not those of a class
    // derived from it.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotPomeret::~VideoSlotPomeret() = default;

// A 32-bit millisecond count wraps to 0 after about 49.7 days, so an elapsed time has to be taken
// by unsigned subtraction (now - start), which stays right across the wrap.
uint32_t VideoSlotPomeret::Now() const {
    return timeGetTime();
}

// The two blocks lie back to back at the end of the record: 88 to 112 for the Exit bonus, then 24
// bytes more for the Escape bonus, which reaches StatsRecordSize, 136.
void VideoSlotPomeret::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{DoorPickBlockOffset, "Exit Bonus"}, {EscapeBlockOffset, "Escape Bonus"}});
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotPomeret::ResetMachineState() {
    // The engine's reset goes first so that the limits set below it stand. The held-back win and
    // the wild cells are cleared as well, or a win or wild reel from before the reset could count
    // in a later spin.
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    maxBetPerLine_ = T::MaxBetPerLine;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    bonusState_ = BonusIdle;
    heldBackWinPending_ = 0;
    heldBackWin_.symbols.clear();
    for (auto& reel : wildCells_)
        for (bool& cell : reel)
            cell = false;
    ResetAllBats();
    batsOn_ = true;
    batButtonHover_ = false;
}

void VideoSlotPomeret::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotPomeret::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The strip set is chosen when this runs: set 1 for DreamWorld, set 0 for any other world. A
    // later change of moneyWorld_ does not touch the strips until this is called again.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

// Reels count from 0 here, so 3 and 4 are the fourth and fifth. The draw stands last in the
// condition, so other outcomes and reels use up no random number in it. A remainder of 0 out of 0,
// 1 and 2 is about one chance in three for each reel, or about one in nine for both.
int VideoSlotPomeret::GetForcedStop(int reel) {
    // The bonus outcome lines reels 4 and 5 up too by chance, one draw each; a reel that misses draws
    // its stop as any other.
    if (forcedOutcome_ == T::BonusOutcome && (reel == 3 || reel == 4) && RandomUInt32() % 3u == 0)
        return T::BonusOutcomeChanceStop;
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- symbols ---------------------------------------------------------------------------------------------

bool VideoSlotPomeret::IsWild(int symbol) {
    return IsSymbol<T::SymbolWild>(symbol);
}
bool VideoSlotPomeret::IsScatter(int symbol) {
    return IsSymbol<T::SymbolScatter>(symbol);
}
bool VideoSlotPomeret::IsBonusGameSymbol(int symbol) {
    return IsSymbol<T::SymbolBonus>(symbol);
}
bool VideoSlotPomeret::IsInGameBonusSymbol(int symbol) {
    return IsSymbol<T::SymbolInGameTrigger>(symbol);
}
int VideoSlotPomeret::GetWildSymbol() {
    return Symbol<T::SymbolWild>();
}
int VideoSlotPomeret::GetScatterSymbol() {
    return Symbol<T::SymbolScatter>();
}
int VideoSlotPomeret::GetBonusGameSymbol() {
    return Symbol<T::SymbolBonus>();
}
int VideoSlotPomeret::GetFreeSpinSymbol() {
    // No symbol gives free spins on this machine, in step with IsFreeSpinSymbol, which returns
    // false for every symbol.
    return Symbol<-1>();
}
int VideoSlotPomeret::GetInGameBonusSymbol() {
    return Symbol<T::SymbolInGameTrigger>();
}
int VideoSlotPomeret::GetJackpotSymbol() {
    return Symbol<T::SymbolWild>();
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotPomeret::GetLineCellSymbol(int reel, int row) {
    // The overlay wins over the reel's own symbol, and the strip stays as it was. The array is
    // read directly, so reel must be below MaxReels and row below 6.
    return wildCells_[reel][row] ? static_cast<int32_t>(T::SymbolWild) : VideoSlotMachine::GetLineCellSymbol(reel, row);
}

void VideoSlotPomeret::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineWalk walk = WalkLine(*this, symbols, payTable_, betPerLine_);
    if (walk.count == 0) return;
    // Only cells inside the winning run are looked at: with a count of 3, a wild in the fifth cell
    // does not set wildWin_. A line won by the wild itself is left out.
    if (walk.symbol != T::SymbolWild) {
        // A symbol's win that a wild helped make sounds the wild win.
        for (int i = 0; i < walk.count && i < static_cast<int>(symbols.size()); ++i)
            if (IsWild(symbols[static_cast<size_t>(i)])) wildWin_ = 1;
    }
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotPomeret::EvaluateScatters() {
    // The real cells: the wild reel does not cover a scatter for this count.
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    // Scatters pay on the total bet, not the line bet: a pay of 5 with 25 lines at 2 each gives 5
    // * 50 = 250. The clamp keeps the table lookup within 1..5, while the record below carries n
    // itself.
    const int64_t amount = static_cast<int64_t>(GetPay(T::SymbolScatter, std::clamp(n, 1, 5))) * TotalBet();
    if (amount <= 0) return;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    // A scatter win belongs to no payline, hence -1.
    win.line = -1;
    win.count = n;
    win.symbols = {T::SymbolScatter};
    win.amount = ClampToWinAmount(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

int64_t VideoSlotPomeret::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    bool kept[MaxReels][6];
    // The wild cells on show are set aside and cleared, so an earlier spin's wild reel cannot
    // change the result. Only these cells are restored at the end; this method does not move the
    // reels back.
    std::copy(&wildCells_[0][0], &wildCells_[0][0] + MaxReels * 6, &kept[0][0]);
    std::fill(&wildCells_[0][0], &wildCells_[0][0] + MaxReels * 6, false);
    // Stops count from 1 and strip positions from 0. The remainder is taken twice because % keeps
    // the sign of a negative number: with a length of 30, stop 1 gives 0, stop 31 gives 0, and
    // stop 0 gives -1, then 29.
    const int length = StripLength();
    for (int r = 0; r < MaxReels; ++r)
        MoveReelToStop(r, ((stops[r] - 1) % length + length) % length);
    // The check needs the reels already at their stops, and the turn has to come before the
    // scoring below, which reads the wild cells.
    if (CheckInGameBonusTrigger()) TurnWildReel();
    const int64_t won = Base::EvaluateStops(stops, betPerLine, lines);
    std::copy(&kept[0][0], &kept[0][0] + MaxReels * 6, &wildCells_[0][0]);
    return won;
}

bool VideoSlotPomeret::CheckBonusGameTrigger() {
    const bool triggered = CheckLineBonusTrigger(*this);
    // The trigger's record shows this bonus game's win, which is 0 until it is played.
    if (triggered) bonusGameTotal_ = 0;
    return triggered;
}

bool VideoSlotPomeret::CheckInGameBonusTrigger() {
    return CheckInGameBonusSymbolOnReelFive(*this);
}

WinRecord VideoSlotPomeret::MakeFeatureWin(int symbol) {
    return MakeBonusLineOrEngineFeatureWin<SlotMachineBase>(*this, symbol);
}

void VideoSlotPomeret::OnReelsStopped() {
    // This has to come before the base call, so that whatever it scores already sees reel 5 as
    // wild.
    if (developerMode_ && featuresOff_ && CheckInGameBonusTrigger()) TurnWildReel();
    Base::OnReelsStopped();
}

// Works on a bare column without touching wildCells_. Rows 1 to 3 are the ones in view: a trigger
// in row 0 or 4 changes nothing, while one in view turns the whole column wild, hidden rows
// included. The size test allows for shorter columns.
void VideoSlotPomeret::WildReelColumn(int reel, int, std::vector<int32_t>& column) {
    if (reel != 4) return;
    bool trigger = false;
    for (size_t row = 1; row <= 3 && row < column.size(); ++row)
        if (column[row] == T::SymbolInGameTrigger) trigger = true;
    if (trigger) std::fill(column.begin(), column.end(), static_cast<int32_t>(T::SymbolWild));
}

void VideoSlotPomeret::OnSpinStarted() {
    // The wild reel lasts for its own spin's evaluation and display.
    for (auto& reel : wildCells_)
        for (bool& cell : reel)
            cell = false;
}

int VideoSlotPomeret::CountTriggerSymbols() {
    return CountLineRun(T::SymbolBonus, FindBestLine(T::SymbolBonus, false), false);
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotPomeret::PlayOwn(VarnixSample* sample, int volume) {
    // Entries of the sound bank are null until loaded, and a null one is passed over silently.
    if (sample) sample->Play(volume);
}

void VideoSlotPomeret::PlayReelStopSound(int reel) {
    // The counter must equal the reel, so the rising sounds need an unbroken run from the first
    // reel: reel 0 plays sound 0 and moves the counter to 1, which only reel 1 can match. If reel
    // 1 has no Bonus the counter stays at 1 and later reels stay quiet. The limit of 5 keeps the
    // index inside bonusTrig.
    if (inFreeSpins_) return;
    // The trigger sounds rise with each reel that carries a Bonus run on along a played line.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0 && featureStopSoundCount_ == reel &&
        featureStopSoundCount_ < 5 && IsSymbolOnFullPayline(T::SymbolBonus)) {
        PlayOwn(sounds_.bonusTrig[featureStopSoundCount_].get());
        ++featureStopSoundCount_;
        return;
    }
    // Reached only when this stop played no Bonus sound, so the two never start together on reel
    // 5.
    if (reel == 4 && CountSymbolOnReels(T::SymbolInGameTrigger, false) > 0) PlayOwn(sounds_.inGameTrig.get());
}

std::string VideoSlotPomeret::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("PomeretIntro.ogg");
    case 1:
        return Sound("PomeretLeverPull.ogg");
    case 2:
        return Sound("PomeretReelStop.ogg");
    case 3:
        return Sound("PomeretSmallJack.ogg");
    case 4:
        return Sound("PomeretLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotPomeret::GetReelSpinLoopName() {
    return Sound("PomeretStoryboard2.ogg");
}

std::string VideoSlotPomeret::GetWinSoundName() {
    // Only line wins of the wild or of the symbols numbered from SymbolBlackCat to SymbolTree, and
    // scatter wins, may name the sound; other records are passed over even if larger. The range
    // test relies on those symbols being numbered without a gap.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindPayline) return s == T::SymbolWild || (s >= T::SymbolBlackCat && s <= T::SymbolTree);
        return win.kind == WinKindScatterAnywhere && s == T::SymbolScatter;
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    // The wild's own win sound is the wild-win sound: it is not played on top.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return Sound(std::string("Pomeret") + T::SymbolNames[symbol] + ".ogg");
}

std::string VideoSlotPomeret::GetWildWinSoundName() {
    return Sound("PomeretWild.ogg");
}

std::string VideoSlotPomeret::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonus) return Sound("PomeretBonus.ogg");
    if (symbol == T::SymbolInGameTrigger) return Sound("PomeretInGameBonus.ogg");
    return std::string();
}

void VideoSlotPomeret::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("PomeretStinger.ogg");
    creditCounter_.loopSoundName = Sound("PomeretCounterLoop.ogg");
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotPomeret::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotPomeret::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotPomeret::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

void VideoSlotPomeret::RecordBonusGameRound() {
    // Both bonusKind_ and bonusGameTotal_ must still be those of the game just finished, since
    // they choose the block and the amount. The display is refreshed afterwards so that it
    // includes this round.
    RecordFeatureRound(bonusKind_ == BonusEscape ? EscapeBlockOffset : DoorPickBlockOffset, bonusGameTotal_);
    ShowSessionStats();
}

bool VideoSlotPomeret::PlayOwedFeatureAtOnce() {
    // The bonus games and the wild reel share bonusState_, so the state alone cannot say which
    // body to run. Phase, screen and state must all agree; otherwise the base class decides. Each
    // branch returns after its own feature.
    const bool wildReel = bonusState_ == WildReelTrigger || bonusState_ == WildReelFadeIn;
    // A bonus game under way: the picks left made as the insta-spin makes them, paid at its end (a
    // wild reel the same spin won follows it).
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && bonusState_ != BonusIdle && !wildReel) {
        FinishBonusGameAtOnce();
        return true;
    }
    // The wild reel turns at once and its spin is paid with it.
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && wildReel) {
        FinishWildReel();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
