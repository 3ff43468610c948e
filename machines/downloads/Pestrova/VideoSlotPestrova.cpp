/*
 * Runs the base game of a five-reel machine and joins it to a bowling bonus. The constructor sets
 * the state and loads the tables; each evaluation then pays the lines and adds the win of a
 * finished bonus. Two flags carry the bonus between play and payment: bonusRunning_ while rolls
 * are due, bonusAwarded_ while its win waits. The trigger check stores the symbol that started the
 * bonus, and the feature record later uses it to find the line to show. The remaining methods
 * choose sounds and pass statistics and leaving on to the engine.
 */
#include "machines/downloads/Pestrova/VideoSlotPestrova.h"

#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Log.h"

#include <string>

namespace T = VideoSlotPestrovaTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotPestrova::SoundFolder) + name;
}

} // namespace

VideoSlotPestrova::VideoSlotPestrova(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    // The state comes first because the loaders below work with the limits it sets. Virtual calls
    // made in a constructor stop at this class, so an override in a derived class would not run
    // here.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotPestrova::~VideoSlotPestrova() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotPestrova::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    bonusState_ = PestrovaBonusIdle;
    maxLines_ = T::LineCount;
    maxBetPerLine_ = T::MaxBetPerLine;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    // Strike is a starting value, so GetBonusGameSymbol has a valid answer before any trigger.
    bonusSymbol_ = T::SymbolStrike;
    bonusRunning_ = false;
    bonusAwarded_ = false;
}

void VideoSlotPestrova::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotPestrova::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Any world other than DreamWorld gets the first strip set.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotPestrova::GetForcedStop(int reel) {
    return CaldrexForcedStop(forcedOutcome_, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotPestrova::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run walk the wild machines share: Spare and Strike are bonus-game symbols, so a wild
    // never lengthens their runs and leading wilds never become them.
    const LineRun run = RunOfLine(*this, symbols, T::ReelCount);
    if (run.count == 0) return;
    bool usedWild = false;
    // Only cells inside the run are looked at, so a wild further along the line does not count as
    // help.
    for (int i = 0; i < run.count; ++i)
        usedWild = usedWild || IsWild(symbols[static_cast<size_t>(i)]);
    // A run made only of wilds gets 0 here and is paid through wildPay alone, so the same cells
    // are not priced twice. The cast comes before the multiplication so that a large pay times the
    // bet cannot overflow 32 bits.
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    // A tie counts as the line symbol's win, so the flag is raised then as well.
    if (wildPay <= symbolPay && usedWild) wildWin_ = 1; // the line symbol paid, with a wild's help
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotPestrova::EvaluateScatters() {
    // Leaving in the middle of the bonus: it is played out at once and paid with its spin.
    if (bonusRunning_) PlayBonusAtOnce();
    // The bonus played for the spin on the reels is paid with it, once.
    if (bonusAwarded_) {
        // Lowered as the win is taken, so evaluating the same reels again adds no second record.
        bonusAwarded_ = false;
        AddWin(MakeFeatureWin(bonusSymbol_));
        if (developerMode_) Platform::LogLine("Dev Mode: Pestrova bonus paid " + std::to_string(bonusGameTotal_));
    }
}

int64_t VideoSlotPestrova::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    // Both flags are put down during the base evaluation, so EvaluateScatters neither plays out a
    // bonus nor pays one while stops are only being valued. They are restored afterwards, and a
    // waiting bonus win is still owed to the real spin.
    const bool awarded = bonusAwarded_;
    const bool running = bonusRunning_;
    bonusAwarded_ = false;
    bonusRunning_ = false;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    bonusAwarded_ = awarded;
    bonusRunning_ = running;
    return total;
}

int VideoSlotPestrova::RunOnBestLine(int symbol) {
    return CountLineRun(symbol, FindBestLine(symbol, false), false);
}

bool VideoSlotPestrova::CheckBonusGameTrigger() {
    // Strike is tested first and ends the search: with three Strikes on one line and four Spares
    // on another, the bonus symbol is Strike. When neither reaches three, bonusSymbol_ keeps its
    // earlier value.
    for (int32_t symbol : {T::SymbolStrike, T::SymbolSpare}) {
        if (RunOnBestLine(symbol) >= 3) {
            bonusSymbol_ = symbol;
            return true;
        }
    }
    return false;
}

WinRecord VideoSlotPestrova::MakeFeatureWin(int symbol) {
    WinRecord record;
    record.kind = WinKindPayline;
    if (T::IsBowlingSymbol(symbol)) {
        // The line is looked up again from the reels, so they must still show the spin that
        // triggered the bonus.
        record.line = FindBestLine(symbol, false);
        record.count = CountLineRun(symbol, record.line, false);
        record.symbols = {symbol};
    }
    // The record holds the low 32 bits of the win; the text shows all of it.
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(bonusGameTotal_)));
    record.text = "Bonus Paid:" + FormatMoney64(bonusGameTotal_, MoneyFormatUnitsNoSymbol);
    return record;
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotPestrova::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    auto open = [](std::unique_ptr<VarnixSample>& sample, const std::string& file, SoundVolumeGroup group) {
        // Assigning a new sample frees the one held before, so loading twice does not leak.
        sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(Sound(file), group);
    };
    for (int n = 0; n < 5; ++n)
        open(triggerChimes_[n], "PestrovaBonusTrig" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    open(bonusMusic_, "Bonus/PestrovaBonusMusic.ogg", SoundGroupMusic);
    // The bound is inclusive because a roll that fells no pins has a sound of its own.
    for (int pins = 0; pins <= T::MaxPins; ++pins)
        open(pinHits_[pins], "Bonus/PestrovaHit" + std::to_string(pins) + ".ogg", SoundGroupEffects);
    open(scoreMultiplierSound_, "Bonus/PestrovaScoreMult.ogg", SoundGroupEffects);
}

void VideoSlotPestrova::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // The emptied pointers are what PlayReelStopSound checks, so a reel stopping after the release
    // is silent.
    for (auto& s : triggerChimes_)
        s.reset();
    bonusMusic_.reset();
    for (auto& s : pinHits_)
        s.reset();
    scoreMultiplierSound_.reset();
}

void VideoSlotPestrova::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    for (int32_t symbol : {T::SymbolStrike, T::SymbolSpare}) {
        // The counter must equal the reel, so one miss ends the sequence. Reel 0 chimes and raises
        // it to 1; if reel 1 shows nothing it stays 1, and reel 2 no longer matches. It therefore
        // has to be 0 when the first reel stops. The match also keeps the chime index below the
        // reel count.
        if (CountSymbolOnReel(reel, symbol, false) > 0 && featureStopSoundCount_ == reel &&
            IsSymbolOnFullPayline(symbol)) {
            if (VarnixSample* chime = triggerChimes_[featureStopSoundCount_].get()) chime->Play(100);
            // Counted even when the sample is not loaded, so the sequence does not depend on
            // sound.
            ++featureStopSoundCount_;
            return;
        }
    }
}

std::string VideoSlotPestrova::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("PestrovaIntro.ogg");
    case 1:
        return Sound("PestrovaLeverPull.ogg");
    case 2:
        return Sound("PestrovaReelStop.ogg");
    case 3:
        return Sound("PestrovaSmallJack.ogg");
    case 4:
        return Sound("PestrovaLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotPestrova::GetReelSpinLoopName() {
    return Sound("PestrovaStoryboard.ogg");
}

std::string VideoSlotPestrova::GetWildWinSoundName() {
    return Sound("PestrovaWild.ogg");
}

std::string VideoSlotPestrova::GetFeatureSymbolSoundName(int symbol) {
    return T::IsBowlingSymbol(symbol) ? Sound("PestrovaBonus.ogg") : std::string();
}

std::string VideoSlotPestrova::GetWinSoundName() {
    // The bonus record is a payline win too, so a large bonus can be the best win and choose the
    // Strike or Spare sound. The range check protects the SymbolNames lookup below.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        return win.kind == WinKindPayline && win.symbols[0] >= 0 && win.symbols[0] < T::SymbolCount;
    });
    if (!best || best->amount <= 0) return std::string();
    const int symbol = best->symbols[0];
    // The wild's own sound plays once: not a second time through the wild-win flag.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return Sound(std::string("Pestrova") + T::SymbolNames[symbol] + ".ogg");
}

void VideoSlotPestrova::ResetCreditCounter() {
    // The engine's reset goes first, so it cannot overwrite the machine's own sounds set after it.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopSoundName = Sound("PestrovaCounterLoop.ogg");
    creditCounter_.loopLength = 566.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("PestrovaStinger.ogg");
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotPestrova::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

// The argument is left unnamed because the session ends the same way whether or not the player is
// leaving.
void VideoSlotPestrova::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotPestrova::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}

// --- leaving ---------------------------------------------------------------------------------------------

bool VideoSlotPestrova::PlayOwedFeatureAtOnce() {
    // The bowling is the player's from its trigger: its rolls are played at once; its end evaluates the
    // spin, which pays the lines and the "Bonus Paid:" record together.
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && bonusRunning_) {
        // Reached only with the bonus phase, the bonus screen and the running flag all in place,
        // so a bonus already settled is not played again.
        FinishBonusAtOnce();
        return true;
    }
    // With no bowling under way, the engine decides whether anything else is owed.
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}
