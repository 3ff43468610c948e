/*
 * Runs the spin side of a five-reel, 20-line machine: it loads the tables, turns stopped reels
 * into win records, picks the sounds and joins feature wins to the spin that started them. Line
 * and scatter evaluation add records to wins_, which the sound choice and the feature endings then
 * read. When one spin starts both features, the geode record is set aside in geodeWinRecord_ until
 * the climb ends. Most overrides call the base first and then put this machine's values on top, so
 * that order matters.
 */
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotYarrowinTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotYarrowin::SoundFolder) + name;
}

} // namespace

float VideoSlotYarrowin::Progress::At(uint32_t now) const {
    // A progress that was never run, or has no length, counts as finished, so a wait on it ends at
    // once.
    if (!running || durationMs == 0) return 1.0f;
    // Unsigned subtraction keeps the age right when the millisecond counter wraps: a start of
    // 0xFFFFFF00 and a now of 0x100 give 512.
    const uint32_t age = now - start;
    if (age >= durationMs) return 1.0f;
    return static_cast<float>(age) / static_cast<float>(durationMs);
}

VideoSlotYarrowin::VideoSlotYarrowin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    // Virtual calls made in a constructor resolve to this class's versions, so a further derived
    // class could not substitute its own tables here.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotYarrowin::~VideoSlotYarrowin() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotYarrowin::ResetMachineState() {
    Base::ResetMachineState();
    maxBetPerLine_ = T::MaxBetPerLine;
    stripLength_ = T::StripLength;
    // A record left waiting across a reset would otherwise be paid at the end of a later climb.
    geodeWinWaiting_ = false;
}

void VideoSlotYarrowin::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotYarrowin::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The world is read at the moment of the call, so a change of moneyWorld_ takes effect on the
    // strips only when this runs again. Any world other than DreamWorld uses set 0.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotYarrowin::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotYarrowin::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    // Scatters pay by count anywhere in view, in EvaluateScatters, so a run of them must not pay
    // here as well.
    if (run.count == 0 || IsScatter(run.symbol)) return;
    // A wild anywhere in the run doubles the symbol's pay; the leading wilds' own pay is never doubled.
    bool wildUsed = false;
    for (int i = 0; i < run.count && i < static_cast<int>(symbols.size()); ++i)
        if (IsWild(symbols[static_cast<size_t>(i)])) wildUsed = true;
    int64_t symbolPay = 0;
    // A run made only of wilds leaves this at 0 and is paid through wildPay alone. The products
    // are 64-bit so that they cannot overflow before the clamp below.
    if (!IsWild(run.symbol)) symbolPay = static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    // Several wilds still double only once: a pay of 20 at 3 credits a line is 60, and becomes 120
    // with one wild or with two.
    if (wildUsed) symbolPay *= 2;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    LineWalk win = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (win.count == 0) return;
    // The wild-win flag belongs to a doubled symbol pay, ties included. With a symbol pay of 120
    // after doubling and a wild pay of 100 it is set; with a wild pay of 150 it is not.
    if (!(wildPay > symbolPay) && wildUsed) wildWin_ = 1;
    win.amount = ClampToWinAmount(win.amount);
    AddWin(MakeLineWalkRecord(win, line));
}

void VideoSlotYarrowin::EvaluateScatters() {
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    // No scatter at all reads the same entry as one scatter, so that first entry has to be 0 or
    // every spin would pay.
    const int index = std::clamp(n, 1, 5) - 1;
    const int64_t amount = static_cast<int64_t>(payTable_[T::SymbolScatter][index]) * TotalBet();
    if (amount <= 0) return;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = n;
    // GetWinSoundName reads the front of this list, so it must not be left empty.
    win.symbols = {T::SymbolScatter};
    win.amount = ClampToWinAmount(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

bool VideoSlotYarrowin::CheckBonusGameTrigger() {
    return CheckThreeBonusSymbolsInView(*this);
}

bool VideoSlotYarrowin::CheckInGameBonusTrigger() {
    return CountSymbolOnReels(T::SymbolGeode, false) >= 3;
}

void VideoSlotYarrowin::EndInGameBonusScreen() {
    if (CheckBonusGameTrigger() && !wins_.empty()) {
        // The climb's start clears the list: its record waits and comes back with the climb's.
        geodeWinWaiting_ = true;
        // The feature's record is taken to be the newest in the list, so nothing may be added
        // between it and this copy. The test for an empty list matters because back() on an empty
        // vector is undefined.
        geodeWinRecord_ = wins_.back();
    }
    Base::EndInGameBonusScreen();
    // Without a climb to follow, the spin is evaluated now with the feature's record.
    if (!CheckBonusGameTrigger()) LogFeaturePaidWithSpin("geode", inGameBonusTotal_);
}

void VideoSlotYarrowin::LogFeaturePaidWithSpin(const std::string& feature, int64_t won) const {
    if (!developerMode_) return;
    // Starting at minus the feature's win leaves the spin's other wins: records of 50, 20 and 10
    // with a feature win of 50 give 30. This relies on the feature's own record being in wins_.
    int64_t spinWins = -won;
    for (const WinRecord& win : wins_)
        spinWins += win.amount;
    LogFeature(feature + " win " + std::to_string(won) + " paid with its spin's " + std::to_string(spinWins));
}

void VideoSlotYarrowin::EndBonusScreen() {
    if (geodeWinWaiting_) {
        // Cleared as the record is handed back, so that a later climb cannot pay it a second time.
        geodeWinWaiting_ = false;
        AddWin(geodeWinRecord_);
    }
    Base::EndBonusScreen();
    LogFeaturePaidWithSpin("climb", bonusGameTotal_);
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotYarrowin::PlayOwn(VarnixSample* sample, const std::string& name, int volume) {
    // The name is kept even when there is no sample to play, so tests can check the choice without
    // audio.
    lastFeatureSound_ = name;
    if (sample) sample->Play(volume);
}

void VideoSlotYarrowin::FadeInLooped(VarnixSample* sample, int ms) {
    if (sample) sample->FadeIn(ms, 100, FadeInPlayLooped);
}

void VideoSlotYarrowin::FadeOutAndStop(VarnixSample* sample, int ms) {
    if (sample) sample->FadeOut(ms, -1, FadeEndStop);
}

void VideoSlotYarrowin::PlayReelStopSound(int reel) {
    if (inFreeSpins_ || reel < 0 || reel >= T::ReelCount) return;
    // The bonus sounds rise with each reel that adds a Bonus symbol; reels 4 and 5 only sound
    // when enough came before them to still make three.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0 && (reel < 3 || featureStopSoundCount_ >= reel - 2) &&
        featureStopSoundCount_ < 5) {
        // The count is used as the index before it is raised, and the limit of 5 above keeps it
        // inside the array. Reel index 3 needs one earlier sound and index 4 needs two.
        const int n = featureStopSoundCount_;
        PlayOwn(bonusTrigSounds_[n].get(), "YarrowinBonusTrig" + std::to_string(n + 1) + ".ogg");
        ++featureStopSoundCount_;
        // A reel showing both symbols plays only its bonus sound.
        return;
    }
    auto geode = [this](int r) { return CountSymbolOnReel(r, T::SymbolGeode, false) > 0; };
    // The geode sounds need an unbroken run from reel index 1: a Geode on index 2 stays silent if
    // index 1 has none.
    if (reel == 1 && geode(1))
        PlayOwn(geodeTrigSounds_[0].get(), "YarrowinGeodeTrig1.ogg");
    else if (reel == 2 && geode(1) && geode(2))
        PlayOwn(geodeTrigSounds_[1].get(), "YarrowinGeodeTrig2.ogg");
    else if (reel == 3 && geode(1) && geode(2) && geode(3))
        PlayOwn(geodeTrigSounds_[2].get(), "YarrowinGeodeTrig3.ogg");
}

std::string VideoSlotYarrowin::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("YarrowinIntro.ogg");
    case 1:
        return Sound("YarrowinLeverPull.ogg");
    case 2:
        return Sound("YarrowinReelStop.ogg");
    case 3:
        return Sound("YarrowinSmallJackLoop.ogg");
    case 4:
        return Sound("YarrowinLargeJackLoop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotYarrowin::GetReelSpinLoopName() {
    return Sound("YarrowinStoryboard.ogg");
}

std::string VideoSlotYarrowin::GetWinSoundName() {
    auto soundOf = [](int symbol) -> const char* {
        switch (symbol) {
        case T::SymbolBackpack:
            return "YarrowinBackpack.ogg";
        case T::SymbolClip:
            return "YarrowinClip.ogg";
        case T::SymbolEagle:
            return "YarrowinEagle.ogg";
        case T::SymbolGoat:
            return "YarrowinGoat.ogg";
        case T::SymbolMap:
            return "YarrowinMap.ogg";
        case T::SymbolWild:
            return "YarrowinWild.ogg";
        case T::SymbolScatter:
            return "YarrowinScatter.ogg";
        default:
            return nullptr;
        }
    };
    // Line wins whose symbol has no sound are filtered out, so a smaller win that has one can
    // still be chosen. The filter also guarantees that soundOf is not null when the name is built
    // below; a std::string made from a null pointer is undefined.
    const WinRecord* best = LargestSoundedWin(wins_, [&soundOf](const WinRecord& w) {
        if (w.kind == WinKindScatterAnywhere) return w.symbols.front() == T::SymbolScatter;
        return w.kind == WinKindPayline && soundOf(w.symbols.front()) != nullptr;
    });
    if (!best || best->amount <= 0) return std::string();
    // The wild's sound plays once: this one, not the wild-win sound as well.
    if (best->symbols.front() == T::SymbolWild) wildWin_ = 0;
    return Sound(soundOf(best->symbols.front()));
}

std::string VideoSlotYarrowin::GetWildWinSoundName() {
    return Sound("YarrowinWild.ogg");
}

std::string VideoSlotYarrowin::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("YarrowinBonus.ogg") : std::string();
}

void VideoSlotYarrowin::PlayWinStinger() {
    PlayCounterStinger({}, [this](int64_t ratio) {
        // A ratio of 24 keeps the plain counter sounds, 25 to 99 take the small set and 100
        // upwards the large one. End sound, loop and loop length are replaced together in each
        // branch, so nothing carries over from an earlier win.
        if (ratio > 99) {
            creditCounter_.endSoundName = Sound("YarrowinLargeJackStinger.ogg");
            creditCounter_.loopSoundName = Sound("YarrowinLargeJackLoop.ogg");
            creditCounter_.loopLength = 492.0;
        } else if (ratio > 24) {
            creditCounter_.endSoundName = Sound("YarrowinSmallJackStinger.ogg");
            creditCounter_.loopSoundName = Sound("YarrowinSmallJackLoop.ogg");
            creditCounter_.loopLength = 545.0;
        } else {
            creditCounter_.endSoundName = Sound("YarrowinCounterStinger.ogg");
            creditCounter_.loopSoundName = Sound("YarrowinCounterLoop.ogg");
            creditCounter_.loopLength = 545.0;
        }
    });
}

void VideoSlotYarrowin::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // These are the same values as the lowest branch of PlayWinStinger, set after the base reset
    // so that they stand.
    creditCounter_.loopLength = 545.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("YarrowinCounterStinger.ogg");
    creditCounter_.loopSoundName = Sound("YarrowinCounterLoop.ogg");
}

// --- statistics and leaving ----------------------------------------------------------------------------

// The 136-byte record: the climb's block at 88, the geode feature's at 112, merged by the
// two-feature merge of the statistics table and printed by the shared BuildKinmoralStatsPage,
// both already registered for game 129.
void VideoSlotYarrowin::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotYarrowin::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotYarrowin::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

void VideoSlotYarrowin::RecordClimbRound() {
    RecordBonusRoundAndShowStats();
}

bool VideoSlotYarrowin::PlayOwedFeatureAtOnce() {
    // Leaving: the feature under way is played out at once as the developer's insta-spin plays it
    // (its end records the round and hands its record to the spin). The engine opens a feature
    // whose trigger shows first, so a climb after a geode feature is played out here too and its
    // end puts the geode feature's waiting record back.
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && IsGeodeRunning()) {
        PlayGeodeAtOnce();
        return true;
    }
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && IsClimbRunning()) {
        PlayClimbAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
