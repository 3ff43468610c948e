// VideoSlotGilvane: construction, tables, the line rule, the free-spin trigger and the hearts, the
// round's record and the statistics session.
#include "machines/downloads/Gilvane/VideoSlotGilvane.h"

#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace T = VideoSlotGilvaneTables;

// Sets the machine up, pays its lines and runs the count of free spins. Construction resets the
// state first, then loads strips, pay table and stored statistics. EvaluateLine turns a line's
// symbols into at most one win record, CheckFreeSpinsTrigger starts a round or lengthens the
// current one, and OnFreeSpinsEnded records it. The shared switch is inFreeSpins_, which decides
// the wild, the line multipliers and which symbol is counted; the money world selects the strips.
VideoSlotGilvane::VideoSlotGilvane(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    // Virtual calls made during construction reach this class's versions, not those of a class
    // derived from it.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

// Defined here because the header only forward-declares VarnixSample, and the unique_ptr members
// need the complete type to destroy it.
VideoSlotGilvane::~VideoSlotGilvane() = default;

std::string VideoSlotGilvane::Gfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

std::string VideoSlotGilvane::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

void VideoSlotGilvane::ResetMachineState() {
    // The base reset comes first so that this machine's limits replace its values.
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    maxBetPerLine_ = T::MaxBetPerLine;
    stripLength_ = T::StripLength;
    ClearArrows();
    // Placing the cherub uses up one random number on each reset.
    ResetCherub();
    const uint32_t now = timeGetTime();
    // With all three flags at zero UpdateBanner moves nothing; OnFreeSpinsTriggered starts the
    // sequence.
    bannerRising_ = bannerHolding_ = bannerLeaving_ = 0;
    bannerFrame_ = 0;
    bannerFrameTime_ = bannerHoldStart_ = now;
    bannerTween_.SetPosition(0.0f, 0.0f);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotGilvane::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotGilvane::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[WorldIndex()]);
}

void VideoSlotGilvane::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    // These strips carry the free spins' own wild and the heart, so they belong with inFreeSpins_
    // being set, when IsWild looks for that wild.
    CopyReelStrips(T::FreeSpinStrips[WorldIndex()]);
}

int VideoSlotGilvane::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation --------------------------------------------------------------------------------------------

// The run from reel 1 (wilds stand in; the leading wilds' run is counted apart). In free spins the
// line symbol's pay doubles, or goes four times when a wild is in the run; the leading wilds' own pay
// doubles. The larger pays, a tie going to the line symbol.
void VideoSlotGilvane::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    bool wildInRun = false;
    // The second bound keeps the scan inside the vector even if the run's count were larger.
    for (int k = 0; k < run.count && k < static_cast<int>(symbols.size()); ++k)
        wildInRun = wildInRun || IsWild(symbols[static_cast<size_t>(k)]);
    const int32_t wild = GetWildSymbol();
    // A run made of wilds alone gets no symbol pay, so it competes only through wildPay and cannot
    // earn the fourfold pay below. The cast widens before multiplying by the bet.
    int64_t symbolPay = IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    int64_t wildPay = run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(wild, run.leadingWilds)) * betPerLine_ : 0;
    if (inFreeSpins_) {
        // For example, a pay of 10 at a bet of 2 is 20; a free spin makes it 40, or 80 with a wild
        // in the run. Leading wilds worth 30 become 60, so they win against 40 but lose to 80.
        symbolPay *= wildInRun ? 4 : 2;
        wildPay *= 2;
    }
    const LineWalk walk = ChooseLinePay(run, symbolPay, wild, wildPay);
    if (walk.count == 0) return;
    // Marks a line symbol's win that a wild helped; a win paid as the wilds' own row leaves the
    // flag as it was.
    if (walk.symbol != wild && wildInRun) wildWin_ = 1;
    WinRecord win = MakeLineWalkRecord(walk, line);
    // Clamped before the text is built, so the text shows the recorded amount.
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

bool VideoSlotGilvane::CheckFreeSpinsTrigger() {
    if (!inFreeSpins_) {
        // Two symbols are not enough; the third triggers.
        if (CountSymbolOnReels(T::SymbolBonus, false) <= 2) return false;
        freeSpinsLeft_ = T::FreeSpinsAwarded;
        if (developerMode_)
            Platform::LogLine("Dev Mode: Gilvane free spins triggered: " + std::to_string(freeSpinsLeft_) + " spins");
        return true;
    }
    const int hearts = CountSymbolOnReels(T::SymbolHeart, false);
    if (hearts <= 0) return false;
    // Hearts add to the spins left: with 2 left, 3 hearts make 5.
    freeSpinsLeft_ += hearts;
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = hearts;
    // The record only carries the message; the extra spins are already counted above.
    record.amount = 0;
    record.symbols = {T::SymbolHeart};
    record.text = std::to_string(hearts) + (hearts == 1 ? " Spin Added" : " Spins Added");
    AddWin(record);
    if (developerMode_) Platform::LogLine("Dev Mode: Gilvane free spins added: " + std::to_string(hearts));
    // Added spins continue the same round, so no new trigger is reported.
    return false;
}

void VideoSlotGilvane::OnFreeSpinsEnded() {
    // One round at 88: rounds + 1, the round's total added, the larger largest kept.
    RecordFreeSpinRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Gilvane free spins paid " + std::to_string(freeSpinTotal_));
    // Skips the cherub's rest, and restarts a flight already under way from a new place.
    StartCherubFlight();
}

// --- statistics -----------------------------------------------------------------------------------------

void VideoSlotGilvane::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

// The argument is ignored: the session ends the same way whether or not the player is leaving.
void VideoSlotGilvane::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotGilvane::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}
