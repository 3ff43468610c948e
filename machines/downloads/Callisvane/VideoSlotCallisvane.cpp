/*
 * Sets up a slot machine with three rows in view, judges its spins and picks its sounds, with a
 * bonus game of two kinds and a heart feature that turns cells wild. The constructor loads the
 * tables; after that the engine calls the overrides as a spin runs. Two pieces of state link them.
 * heartWildFlags_ changes what the line evaluation sees until the next spin clears it. bonusKind_,
 * drawn when the bonus triggers, then decides the symbol's movie, its sound and the statistics
 * block that the round is recorded in, so the draw must come before any of those.
 */
#include "machines/downloads/Callisvane/VideoSlotCallisvane.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Clock.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/StatsPageLines.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotCallisvaneTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotCallisvane::SoundFolder) + name;
}

} // namespace

// A base constructor cannot reach this class's versions of these methods, so the set-up runs from
// here. The state is reset first because that also sets the strip length, and the reels are
// initialised only after the strips and pay table are loaded.
VideoSlotCallisvane::VideoSlotCallisvane(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                         OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record of this money world (a missing file or an index outside
    // 0..11 gives 0).
    LoadStoredStats(StatsRecordSize);
}

// Defaulted here, after the engine headers, because destroying the unique_ptr members needs their
// complete types.
VideoSlotCallisvane::~VideoSlotCallisvane() = default;

// The order and offsets must match RecordBonusGame: the Raven block comes first and the Pit block
// one record size later.
void VideoSlotCallisvane::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b,
                                         float a) {
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{FeatureStatsRecord::FirstOffset, "Raven Bonus"},
                                 {FeatureStatsRecord::FirstOffset + FeatureStatsRecord::Size, "Pit Bonus"}});
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotCallisvane::ResetMachineState() {
    VideoSlotMachine::ResetMachineState(); // 25 lines and 3 pay-chart pages are the engine's own
    stripLength_ = T::StripLength;
    bonusState_ = BonusIdle;
    // A heart turn or held-back win left over from before the reset must not reach the next
    // evaluation.
    std::fill(std::begin(heartWildFlags_), std::end(heartWildFlags_), 0);
    heartRunning_ = 0;
    heldBackWinPending_ = 0;
    // The further nine points of the Raven screen.
    static const float MarkX[3] = {0.44f, 0.6025f, 0.765f};
    static const float MarkY[3] = {0.423333f, 0.611667f, 0.8f};
    // Fills a grid of three columns row by row: k = 5 gives column 2 and row 1, the point (0.765,
    // 0.611667). The two arrays cover k up to 8.
    for (int k = 0; k < T::WindowCount; ++k)
        windowMarks_[k] = Point{MarkX[k % 3], MarkY[k / 3]};
}

void VideoSlotCallisvane::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

// The strip length is set again after the base call so that a length set there does not stand. Any
// money world other than 0 uses the second set of strips.
void VideoSlotCallisvane::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ != 0 ? 1 : 0]);
}

int VideoSlotCallisvane::GetForcedStop(int reel) {
    return CaldrexForcedStop(forcedOutcome_, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotCallisvane::GetLineCellSymbol(int reel, int row) {
    // The heart's turned cells count as Wild until the next spin starts.
    if (reel >= 0 && reel < T::ReelCount && row >= 1 && row <= 3 && heartWildFlags_[reel * 3 + row - 1])
        return T::SymbolWild;
    // Reached for cells that the heart has not turned and for rows outside 1 to 3, which have no
    // flag. Flags run reel by reel, three to a reel: reel 2, row 3 is flag 2 * 3 + 3 - 1 = 8.
    return VideoSlotMachine::GetLineCellSymbol(reel, row);
}

// A line that opens with wilds can be read in two ways, as the symbol's whole run or as the wilds
// alone, and yields one win at most. For a run of 4 led by 2 wilds at 5 credits a line,
// ChooseLinePay is given 5 times the symbol's pay for 4 and 5 times the Wild's pay for 2.
void VideoSlotCallisvane::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    // Scatters are left to EvaluateScatters; paying them here too would count them twice.
    if (run.count == 0 || run.symbol == T::SymbolScatter) return;
    // An all-wild run gets 0 here because wildPay below covers it. Widening to 64 bits before
    // multiplying keeps a high pay at a high bet from overflowing.
    const int64_t symbolPay =
        run.symbol == T::SymbolWild ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    if (walk.symbol != T::SymbolWild) {
        // A symbol's win that a wild helped make sounds the wild win.
        for (int i = 0; i < run.count && i < static_cast<int>(symbols.size()); ++i)
            if (IsWild(symbols[static_cast<size_t>(i)])) wildWin_ = 1;
    }
    WinRecord win = MakeLineWalkRecord(walk, line);
    // The text is made from the clamped amount, so the line shown and the win recorded agree.
    // Lines count from 0 inside and from 1 in the text.
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotCallisvane::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
}

// Nothing is drawn or changed unless the best line has at least three Bonus symbols, so a losing
// spin leaves bonusKind_ as it was.
bool VideoSlotCallisvane::CheckBonusGameTrigger() {
    const int line = FindBestLine(T::SymbolBonus, false);
    const int run = CountLineRun(T::SymbolBonus, line, false);
    if (run < 3) return false;
    // The lowest bit gives each of the two games an even chance.
    bonusKind_ = static_cast<int32_t>(RandomUInt32() & 1u);
    // Runs of 3, 4 and 5 give prize rows 0, 1 and 2, and the cap at 5 keeps a longer run on row 2.
    // Both games get the row, whichever was drawn.
    ravenPrizeRow_ = pitPrizeRow_ = std::min(run, 5) - 3;
    // The Bonus symbol shows the drawn game while the trigger is on show.
    animations_[T::SymbolBonus].LoadVideo(std::string(MovieFolder) + "Symbols/" +
                                              (bonusKind_ == BonusPit ? "BonusPit.bik" : "BonusRaven.bik"),
                                          "Symbol10Bink", false, SpriteAnimationLoop, 0, 1000, -1);
    return true;
}

bool VideoSlotCallisvane::CheckInGameBonusTrigger() {
    return CheckInGameBonusSymbolOnReelFive(*this);
}

WinRecord VideoSlotCallisvane::MakeFeatureWin(int symbol) {
    return MakeBonusLineOrEngineFeatureWin<SlotMachineBase>(*this, symbol);
}

void VideoSlotCallisvane::OnSpinStarted() {
    std::fill(std::begin(heartWildFlags_), std::end(heartWildFlags_), 0);
}

// Evaluates stops other than those on show, so cells turned by the heart must not count as wild in
// them. The flags are put aside, cleared for the base evaluation and restored, which leaves the
// spin on show unchanged.
int64_t VideoSlotCallisvane::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    // One entry for each of the 15 flags; it must grow with heartWildFlags_.
    uint8_t kept[15];
    std::copy(std::begin(heartWildFlags_), std::end(heartWildFlags_), kept);
    std::fill(std::begin(heartWildFlags_), std::end(heartWildFlags_), 0);
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    std::copy(std::begin(kept), std::end(kept), heartWildFlags_);
    return total;
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotCallisvane::PlayOwn(VarnixSample* sample, int volume) {
    if (sample) sample->Play(volume);
}

// The count must be at least 1, since it is the divisor, and no larger than the array; the index
// falls in 0 to count - 1.
void VideoSlotCallisvane::PlayOneOf(std::unique_ptr<VarnixSample>* samples, int count) {
    PlayOwn(samples[RandomUInt32() % static_cast<uint32_t>(count)].get());
}

void VideoSlotCallisvane::StopOwn(VarnixSample* sample) {
    if (sample) sample->Stop();
}

void VideoSlotCallisvane::PlayReelStopSound(int reel) {
    if (CountSymbolOnReel(reel, T::SymbolHeart, false) > 0) PlayOwn(heartTriggerSound_.get());
    // The trigger sounds rise with each reel that carries a Bonus run on along a played line.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0 && featureStopSoundCount_ == reel &&
        featureStopSoundCount_ < 5 && IsBonusSymbolOnFullPayline(T::SymbolBonus)) {
        // The count is both the next sound and the next reel expected. A Bonus on reel 0 plays
        // sound 0 and makes it 1; if reel 1 then has none, the count stays 1 and reel 2 is silent.
        // This relies on the count being 0 when a spin begins.
        PlayOwn(bonusTriggerSounds_[featureStopSoundCount_].get());
        ++featureStopSoundCount_;
    }
}

std::string VideoSlotCallisvane::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("CallisvaneIntro.ogg");
    case 1:
        return Sound("CallisvaneLeverPull.ogg");
    case 2:
        // Drawn afresh on each call, so two calls can name different files; a caller that needs
        // the same one must keep the name.
        return Sound("CallisvaneReelStop" + std::to_string(RandomUInt32() % 5 + 1) + ".ogg");
    case 3:
        return Sound("CallisvaneSmallJack.ogg");
    case 4:
        return Sound("CallisvaneLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotCallisvane::GetReelSpinLoopName() {
    return Sound("CallisvaneStoryboard.ogg");
}

std::string VideoSlotCallisvane::GetWildWinSoundName() {
    return Sound("CallisvaneWild.ogg");
}

// The Bonus sound depends on bonusKind_, so it is right only after CheckBonusGameTrigger has made
// its draw.
std::string VideoSlotCallisvane::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonus)
        return Sound(bonusKind_ == BonusPit ? "CallisvanePendulumBonus.ogg" : "CallisvaneRavenBonus.ogg");
    if (symbol == T::SymbolHeart) return Sound("CallisvaneTellTaleHeartBonus.ogg");
    return std::string();
}

// Asking for the name can also change state, because wildWin_ is cleared when the Wild itself has
// the largest win. It therefore belongs after the lines are evaluated, when EvaluateLine has set
// that flag.
std::string VideoSlotCallisvane::GetWinSoundName() {
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindPayline) return (s >= 0 && s <= T::SymbolPumpkin) || s == T::SymbolWild;
        return win.kind == WinKindScatterAnywhere && s == T::SymbolScatter;
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    if (symbol == T::SymbolWild) wildWin_ = 0; // the wild's own sound stands for it
    // A symbol without a sound has a null entry, which becomes an empty name.
    const char* file = T::WinSounds[symbol];
    return file ? Sound(file) : std::string();
}

void VideoSlotCallisvane::PlayWinStinger() {
    CounterStingerOptions options;
    options.endSoundOn = true;
    options.freshSamples = true;
    // Picks the tier from the ratio: 24 is still the plain counter, 25 to 99 the small jackpot and
    // 100 upwards the large one. The loop's length and file are set together because the length
    // has to fit the file.
    PlayCounterStinger(options, [this](int64_t ratio) {
        if (ratio > 99) {
            creditCounter_.loopLength = 375.0;
            creditCounter_.endSoundName = Sound("CallisvaneLargeJackStinger.ogg");
            creditCounter_.loopSoundName = Sound("CallisvaneLargeJackLoop.ogg");
        } else if (ratio > 24) {
            creditCounter_.loopLength = 375.0;
            creditCounter_.endSoundName = Sound("CallisvaneSmallJackStinger.ogg");
            creditCounter_.loopSoundName = Sound("CallisvaneSmallJackLoop.ogg");
        } else {
            creditCounter_.loopLength = 500.0;
            creditCounter_.endSoundName = Sound("CallisvaneCounterEnd.ogg");
            creditCounter_.loopSoundName = Sound("CallisvaneCounterLoop.ogg");
        }
    });
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotCallisvane::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotCallisvane::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotCallisvane::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

// Reads bonusKind_, so the round must be recorded before another trigger draws a new kind.
void VideoSlotCallisvane::RecordBonusGame() {
    // The Raven block at 88, the Pit block at 112; the statistics window opens again on them.
    RecordFeatureRound(FeatureStatsRecord::FirstOffset + FeatureStatsRecord::Size * (bonusKind_ == BonusPit ? 1 : 0),
                       bonusGameTotal_);
    ShowSessionStats();
}

// The step shrinks as the amount runs down: 75 goes 65, 55, 45 by tens, then by fives to 15, then
// by ones to 0. The final min matters at 0, where the step would be 1 and the count would pass its
// end.
int32_t VideoSlotCallisvane::CountUpStep(int32_t pending) {
    const int32_t step = pending >= 500 ? 50 : pending >= 50 ? 10 : pending >= 20 ? 5 : 1;
    return std::min(step, pending);
}

// Finishes at most one feature a call and reports it with true. Each test needs both the phase and
// a running feature, so one that has not started or is already over goes on to the base class.
bool VideoSlotCallisvane::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.bonusGame && IsBonusRunning()) {
        PlayBonusAtOnce();
        return true;
    }
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && heartRunning_) {
        FinishHeartAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
