/*
 * Runs the reel side of a quiz-show slot machine: it sets up the tables, loads art and sounds in
 * steps, evaluates spins and picks the sound for each result, leaving the quiz's own play to
 * methods it calls. Most overrides let the base class work first and then add or replace this
 * machine's part. A spin showing the trigger opens the quiz, and the quiz's win comes back through
 * quizAwarded_, which EvaluateScatters turns into one more win of that spin. Until then the flag
 * also stops the trigger from firing again and is hidden from plain evaluations of stops. The
 * other shared flag, quizUnpaid_, marks a round still to be settled when the player leaves.
 */
#include "machines/downloads/Dulgarth/VideoSlotDulgarth.h"

#include "app/PlayerRoster.h"
#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"

#include <algorithm>
#include <cstring>

namespace T = VideoSlotDulgarthTables;

namespace {

constexpr uint32_t SymbolRotationMs = 1000;
constexpr uint32_t MoneyEndHoldMs = 1000;

} // namespace

// Virtual calls made from a constructor go no further down than this class, so a subclass that
// overrides a table or layout method would not have its version used here. The three views are
// created in the initialiser list and therefore exist before any of the calls in the body.
VideoSlotDulgarth::VideoSlotDulgarth(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : AskedQuestionRecord(host, sceneManager, keyboard, mouse), promptPanel_(std::make_unique<VarnixMovingTexture>()),
      hammerView_(std::make_unique<VarnixMovingTexture>()), contestantView_(std::make_unique<VarnixMovingTexture>()) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitQuizLayout();
    LoadRecord();
    CreateAwardEffects(sceneManager);
}

VideoSlotDulgarth::~VideoSlotDulgarth() = default;

void VideoSlotDulgarth::ResetMachineState() {
    // The base reset runs first so that the values set below stand. Clearing quizAwarded_ also
    // drops a quiz win that has not yet been paid with its spin.
    VideoSlotMachine::ResetMachineState();
    quizState_ = QuizOver;
    quizUnpaid_ = false;
    quizAwarded_ = false;
    maxLines_ = T::LineCount;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    // -1 stands for no counter loop played yet, so no loop is held back from the first choice in
    // PlayWinStinger.
    lastCounterLoop_ = -1;
}

// Builds the full path of a machine sound: "BonusTrig1" becomes the sound folder followed by
// "DulgarthBonusTrig1.ogg". The quiz's own sounds lie in another folder and do not go through
// here.
std::string VideoSlotDulgarth::Sound(const std::string& cue) const {
    return std::string(SoundFolder) + SoundPrefix + cue + ".ogg";
}

std::string VideoSlotDulgarth::BonusImage(const std::string& name) const {
    return std::string(ImageFolder) + "Bonus/" + name;
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotDulgarth::LoadStep() {
    // Loading is shared out by progress: the base below 25, this method at 25, 30, 35 and 40, the
    // quiz assets from 45. Both early returns skip the += 5 at the end, so those branches must
    // move loadProgress_ themselves. The base has to hand over at exactly 25: a value such as 27
    // would match no case, and the art and movies would be passed over without an error.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 45) {
        LoadQuizAssets();
        return;
    }
    auto movie = [this](int symbol) {
        animations_[symbol].LoadVideo(std::string(MachineFolder) + "Gfx/Symbols/" + T::SymbolNames[symbol] + ".bik",
                                      T::SymbolMovieIds[symbol], true, SpriteAnimationLoop, 0, SymbolRotationMs, -1);
    };
    switch (loadProgress_) {
    case 25:
        LoadReelArt(
            ImageFolder, T::SymbolCount, [](int s) { return std::string(T::SymbolNames[s]) + ".png"; }, "Payglass");
        break;
    case 30:
        movie(T::SymbolBonus);
        movie(T::SymbolContestant);
        movie(T::SymbolLightbulb);
        break;
    case 35:
        movie(T::SymbolLogo);
        movie(T::SymbolMoney);
        // The money rests on its last frame for a second after each pass.
        animations_[T::SymbolMoney].SetEndHold(MoneyEndHoldMs, 0);
        // The frame count comes from the loaded movie, so this has to follow the movie call for
        // the same symbol.
        animations_[T::SymbolMoney].SetHoldFrame(animations_[T::SymbolMoney].GetFrameCount());
        movie(T::SymbolQuestionMark);
        break;
    case 40:
        movie(T::SymbolScatter);
        movie(T::SymbolWild);
        break;
    default:
        break;
    }
    loadProgress_ += 5;
}

void VideoSlotDulgarth::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Index n holds cue n + 1, so triggerSounds_[0] is BonusTrig1. PlayReelStopSound relies on
    // this when it indexes with reel - 1.
    for (int n = 0; n < 3; ++n) {
        triggerSounds_[n] = std::make_unique<VarnixSample>();
        triggerSounds_[n]->OpenStreamString(Sound("BonusTrig" + std::to_string(n + 1)), SoundGroupEffects);
    }
    // The order must match the BonusSound enum, as the enum value is the index here and in
    // bonusSounds_. A new enum value without a cue would leave a null pointer at the end of the
    // array, which must not be joined to a string. The spellings are parts of file names.
    static const char* const cues[BonusSoundCount] = {
        "Applause",  "BonusMusic", "Buttonclick",     "BuzzerWrong",   "CorrectAnswer", "CrowdDissap", "CrowdGoodScore",
        "Hammerhit", "Headshake",  "Introbonusround", "Lookingaround", "Timetoplay",    "Timetoplay2"};
    for (int k = 0; k < BonusSoundCount; ++k) {
        const bool music = k == SoundBonusMusic || k == SoundIntroBonusRound;
        bonusSounds_[k] = std::make_unique<VarnixSample>();
        bonusSounds_[k]->OpenStreamString(std::string(BonusSoundFolder) + SoundPrefix + cues[k] + ".ogg",
                                          music ? SoundGroupMusic : SoundGroupEffects);
    }
}

void VideoSlotDulgarth::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : triggerSounds_)
        s.reset();
    for (auto& s : bonusSounds_)
        s.reset();
}

void VideoSlotDulgarth::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The views hold no movie once the movies are gone.
    for (VarnixMovingTexture* view : {promptPanel_.get(), hammerView_.get(), contestantView_.get()})
        if (view && view->GetBinkVideo()) view->SetTexture(std::string());
    for (auto& movie : movies_)
        movie.reset();
    // The text areas are destroyed before the fonts, so no text area outlives a font it may draw
    // with.
    winText_.reset();
    endWinText_.reset();
    for (auto& text : clockTexts_)
        text.reset();
    firstGuessBonusText_.reset();
    questionText_.reset();
    for (auto& text : answerTexts_)
        text.reset();
    for (auto& text : rungTexts_)
        text.reset();
    for (auto& font : fonts_)
        font.reset();
}

void VideoSlotDulgarth::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadQuizTextures();
}

// As in the three methods below, a sound out of range or not loaded is passed over silently, so
// calls before LoadSounds or after ReleaseSounds do nothing.
void VideoSlotDulgarth::PlayOwn(int sound) {
    if (sound >= 0 && sound < BonusSoundCount && bonusSounds_[sound]) bonusSounds_[sound]->Play(100);
}

void VideoSlotDulgarth::LoopOwn(int sound) {
    if (sound >= 0 && sound < BonusSoundCount && bonusSounds_[sound]) bonusSounds_[sound]->PlayLooped(100);
}

void VideoSlotDulgarth::StopOwn(int sound) {
    if (sound >= 0 && sound < BonusSoundCount && bonusSounds_[sound]) bonusSounds_[sound]->Stop();
}

bool VideoSlotDulgarth::IsOwnPlaying(int sound) {
    // A missing sample counts as not playing, so a step that waits for a sound to end does not
    // hang when the sound is absent.
    return sound >= 0 && sound < BonusSoundCount && bonusSounds_[sound] && bonusSounds_[sound]->IsPlaying();
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotDulgarth::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotDulgarth::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    // Set after the base call, so this machine's length stands whatever the base has put there.
    stripLength_ = T::StripLength;
    // The strips depend on the money world at the time of the call, so a change of moneyWorld_
    // takes effect on the reels only when this runs again.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotDulgarth::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

std::string VideoSlotDulgarth::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotDulgarth::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotDulgarth::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // The quiz's win is paid with the spin that started it, when that spin is evaluated after it.
    if (quizAwarded_) {
        // Summed before the quiz win is added, so the log line can show the wins recorded so far
        // apart from the quiz's.
        int64_t spinWins = 0;
        for (const WinRecord& win : wins_)
            spinWins += win.amount;
        AddWin(MakeFeatureWin(T::SymbolBonus));
        // Cleared as soon as the win is added, so it is paid once. Left set, it would be paid
        // again at the next evaluation and CheckBonusGameTrigger would refuse every later quiz.
        quizAwarded_ = false;
        if (developerMode_)
            Platform::LogLine("Dev Mode: Dulgarth quiz win " + std::to_string(bonusGameTotal_) +
                              " paid with its spin's " + std::to_string(spinWins));
    }
}

int64_t VideoSlotDulgarth::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    // The base game alone: a quiz win waiting to be paid stays waiting.
    const bool awarded = quizAwarded_;
    // With the flag down, EvaluateScatters neither adds the quiz win to this total nor uses up the
    // flag. The saved value is put back afterwards, so the real evaluation of the spin can still
    // pay it.
    quizAwarded_ = false;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    quizAwarded_ = awarded;
    return total;
}

bool VideoSlotDulgarth::CheckBonusGameTrigger() {
    // A quiz win waiting for its spin's evaluation means this spin's quiz was played already.
    if (quizAwarded_) return false;
    // The check above works only while the quiz win is unpaid. If EvaluateScatters cleared the
    // flag before the trigger was asked about again, the same stops would open a second quiz.
    return CheckBonusSymbolOnReelsTwoToFour(*this);
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotDulgarth::PlayReelStopSound(int reel) {
    // Reels count from 0 here, so 1 to 3 are the second to fourth reels, the ones that carry the
    // trigger.
    if (reel < 1 || reel > 3) return;
    // The cue sounds only while the trigger is still possible: each reel from 1 up to the one
    // stopping must show the bonus symbol. A stop of reel 3 with bonus symbols on 1 and 3 but not
    // on 2 is silent; with all three it plays triggerSounds_[2].
    for (int r = 1; r <= reel; ++r)
        if (CountSymbolOnReel(r, T::SymbolBonus, false) <= 0) return;
    if (triggerSounds_[reel - 1]) triggerSounds_[reel - 1]->Play(100);
}

std::string VideoSlotDulgarth::GetSoundName(int type) {
    const char* cue = EngineSoundCue(type);
    return cue ? Sound(cue) : std::string();
}

std::string VideoSlotDulgarth::GetReelSpinLoopName() {
    return Sound("Storyboard");
}

std::string VideoSlotDulgarth::GetWildWinSoundName() {
    return Sound("Wild");
}

std::string VideoSlotDulgarth::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("Bonus") : std::string();
}

std::string VideoSlotDulgarth::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // Only wins the filter accepts compete for the sound, so a larger win of another kind, such as
    // the quiz's, does not silence a line win. The range test relies on the symbols from
    // Contestant to QuestionMark being numbered in one run; renumbering them changes which wins
    // sound.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int symbol = win.symbols[0];
        if (win.kind == WinKindScatterAnywhere) return symbol == T::SymbolScatter;
        if (win.kind != WinKindPayline) return false;
        return symbol == T::SymbolWild || (symbol >= T::SymbolContestant && symbol <= T::SymbolQuestionMark);
    });
    if (!best) return std::string();
    const int symbol = best->symbols[0];
    // This getter changes state: choosing a wild win clears wildWin_, so it should not be called
    // merely to look up a name.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    const char* cue = T::SymbolWinSounds[symbol];
    return cue ? Sound(cue) : std::string();
}

void VideoSlotDulgarth::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // In milliseconds and tied to CounterLoop1. PlayWinStinger sets the same 483 for its counter
    // loops, so a loop of another length needs both changed.
    creditCounter_.loopLength = 483.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("Stinger");
    creditCounter_.loopSoundName = Sound("CounterLoop1");
}

void VideoSlotDulgarth::PlayWinStinger() {
    // The engine's counter in free spins; the tier's samples opened fresh.
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounterAsOpened;
    options.freshSamples = true;
    // The callback receives the win's ratio and fills in the sounds of all the tiers;
    // ChooseWinStinger then picks among them. Each loop is given with its own length, 402 for the
    // large, 400 for the small and 483 for the counter loops, so a sample and its number must be
    // changed together.
    PlayCounterStinger(options, [this](int64_t ratio) {
        WinStingerSounds sounds;
        sounds.largeLoop = Sound("LargeJackLoop");
        sounds.largeLoopMs = 402.0;
        sounds.largeEnd = Sound("LargeJackStinger");
        sounds.smallLoop = Sound("SmallJackLoop");
        sounds.smallLoopMs = 400.0;
        sounds.smallEnd = Sound("SmallJackStinger");
        // Never the loop of the last normal win.
        sounds.counterLoops = {Sound("CounterLoop1"), Sound("CounterLoop2"), Sound("CounterLoop3")};
        sounds.counterEnds = {Sound("Stinger")};
        sounds.counterLoopMs = 483.0;
        ChooseWinStinger(creditCounter_, ratio, sounds, lastCounterLoop_);
    });
}

// --- statistics ------------------------------------------------------------------------------------------

// TakeQuestionTable, LoadRecord, the session and its store, MergeStats and the world switch:
// AskedQuestionRecord.
static_assert(VideoSlotDulgarth::QuestionRecordSize == T::StatsRecordSize &&
                  VideoSlotDulgarth::QuestionTableStart == T::QuestionTableOffset,
              "game 214's record is the asked-question record");

// --- leaving ---------------------------------------------------------------------------------------------------

bool VideoSlotDulgarth::PlayOwedFeatureAtOnce() {
    // The engine has landed a spin still turning and opened a quiz whose trigger shows.
    if (phase_ != featurePhases_.bonusGame || screen_ != ScreenBonusGame || !quizUnpaid_)
        return VideoSlotMachine::PlayOwedFeatureAtOnce();
    // Reached only with the bonus phase running, the quiz screen up and its round still unpaid. If
    // one of these fails, the base decides what is owed, so a round already settled is not played
    // out a second time.
    PlayQuizAtOnce();
    // Already closed by PlayQuizAtOnce; a quiz it could not step ends where it stands.
    CloseQuiz(true);
    return true;
}
