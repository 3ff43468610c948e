#pragma once
// VideoSlotDulgarth (game 214, download pack 09): a quiz-show machine of five reels of three rows,
// 20 lines, ten symbols (the wild 9 stands in on the lines and pays on its own, the scatter 8 pays
// anywhere, the bonus symbol 0 on reels 2 to 4 starts the quiz).
//   The quiz: a dim contestant answers trivia questions against a two-minute clock and climbs a
//   ladder of 15 rungs (1 to 30 total bets each). He glances between the answers, settles on one
//   and presses its button; while he presses, the player may strike him with the hammer, and he
//   drops that guess (at most three strikes a question, so the fourth guess stands). One strike in
//   ten makes him a genius who answers two to four questions right by himself. A right answer found
//   without a strike adds twice its rung as a first-guess bonus. A wrong answer, a full ladder or
//   the clock ends the game; a wrong first answer pays the total bet.
//   Asked questions are remembered (one table per player and money world, in bytes 112..310 of the
//   statistics record) until all 199 have been asked.
//
// Files of the class: VideoSlotDulgarth.cpp (construction, tables, evaluation, sounds, statistics,
// leaving), ...Quiz.cpp (the quiz's rules and input), ...Screen.cpp (the quiz's loading, layout and
// drawing); the tables and the trivia are in VideoSlotDulgarthTables.h.
//
// Money: the quiz's win is the bonus-game total, paid with the spin that started it as "Bonus Paid:"
// when that spin is evaluated after the quiz. Leaving during the quiz (or while its trigger shows, or
// while the spin that wins it still turns: the engine lands the spin and opens the quiz) plays the
// rest of it out at once by the insta-spin's body (PlayQuizAtOnce, through PlayOwedFeatureAtOnce):
// the rungs climbed and the first-guess bonus kept, the guesses left judged in turn, so a wrong
// first answer pays the total bet. The round is recorded once.
// An answer not yet judged when its press or genius movie ends is judged then, so a missing or
// short movie loses no rung. A question byte other than 0 read from a record counts as asked.
// The developer's insta-spin plays the quiz through at once from wherever it stands, the player
// never striking (a strike already made is taken): the contestant's guesses are judged in turn, a
// genius run gives its answers, and the quiz ends, is recorded and paid with its spin as a click on
// its end picture would. Developer mode logs the quiz as it goes ("Dev Mode: Dulgarth ..."): each
// question with its right answer, each press, strike and judged answer, the end and the pay.
#include "machines/downloads/Dulgarth/VideoSlotDulgarthTables.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/AskedQuestionRecord.h"
#include "machines/shared/ReelArtTextures.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixMovingTexture;
class VarnixSample;
class VarnixTextArea;

// The record and its asked-question table: AskedQuestionRecord (MergeStats, BeginStatsSession,
// EndStatsSession, SwitchMoneyWorld, LoadRecord, StoreSessionStats, DrawUnaskedQuestion); the reel art
// of LoadStep: ReelArtTextures (LoadReelArt, LoadNamedTexture, UnloadNamedTexture).
class VideoSlotDulgarth
    : public AskedQuestionRecord<ReelArtTextures<VideoSlotMachine>, VideoSlotDulgarthTables::GameId, VideoSlotDulgarthTables::QuestionCount> {
public:
    enum DulgarthQuizState : int32_t {
        QuizOver = 0,
        QuizIntro = 2,
        QuizLookUp = 3,
        QuizThinking = 4,
        QuizPressing = 5,
        QuizHammerHit = 7,
        QuizGeniusHit = 8,
        QuizGeniusShown = 9,
        QuizGeniusNext = 10,
        QuizGeniusAnswering = 11,
        QuizGeniusToNormal = 12,
        QuizEnded = 13,
    };
    enum BonusSound : int {
        SoundApplause = 0,
        SoundBonusMusic,
        SoundButtonClick,
        SoundBuzzerWrong,
        SoundCorrectAnswer,
        SoundCrowdDisappointed,
        SoundCrowdGoodScore,
        SoundHammerHit,
        SoundHeadShake,
        SoundIntroBonusRound,
        SoundLookingAround,
        SoundTimeToPlay,
        SoundTimeToPlay2,
        BonusSoundCount
    };
    // The quiz's movies, in the order they are opened.
    enum QuizMovie : int {
        MoviePressA = 0,  // .. MoviePressA + 3
        MovieGeniusA = 4, // .. MovieGeniusA + 3
        MovieLookUp = 8,
        MovieHammerHitAB = 9,
        MovieHammerHitCD = 10,
        MovieGeniusHitAB = 11,
        MovieGeniusHitCD = 12,
        MovieCrossBToC = 13,
        MovieCrossCToB = 14,
        MovieGeniusToNormal = 15,
        QuizMovieCount = 16
    };

    static constexpr int32_t GameId = VideoSlotDulgarthTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotDulgarthTables::StatsRecordSize;
    static constexpr const char* ImageFolder = "Downloads09/Dulgarth/Gfx/";
    static constexpr const char* MachineFolder = "../../Slots/Downloads/Downloads09/Dulgarth/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Dulgarth/Sounds/";
    static constexpr const char* BonusSoundFolder = "../../Slots/Downloads/Downloads09/Dulgarth/Sounds/Bonus/";
    static constexpr const char* FontFolder = "../../Slots/Downloads/Downloads09/Dulgarth/Fonts/";
    static constexpr const char* SoundPrefix = "Dulgarth";

    VideoSlotDulgarth(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotDulgarth() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotDulgarth"; }

    // The merge of game 214 (AskedQuestionRecord::MergeStats): the common part and the quiz block
    // added (the larger largest kept), the asked-question table the session's; byte 311 stays as stored.

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadQuizAssets();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadQuizTextures();

    // --- tables -------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcome 2 stops reels 2 to 4 on their bonus symbol (TableForcedStop).
    int GetForcedStop(int reel) override;
    // One draw a spin over thirteen "Good Luck" (GoodLuckSpinMessage).
    std::string GetSpinMessage() override;

    // --- symbols ------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotDulgarthTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotDulgarthTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotDulgarthTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotDulgarthTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotDulgarthTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotDulgarthTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetJackpotSymbol() override { return VideoSlotDulgarthTables::SymbolWild; }

    // --- evaluation -----------------------------------------------------------------------------------
    // The run from reel 1 with the wild standing in; leading wilds pay on their own when that pays
    // more (EvaluateWalkedLine).
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // 3, 4, 5 or more scatters anywhere pay 5, 20, 100 times the total bet (AddScatterAnywhereWin);
    // then the quiz's "Bonus Paid:" when the spin is evaluated after it.
    void EvaluateScatters() override;
    // The base game alone: a quiz win waiting for its spin stays out.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // A bonus symbol on each of reels 2, 3 and 4 (CheckBonusSymbolOnReelsTwoToFour).
    bool CheckBonusGameTrigger() override;

    // --- the quiz ---------------------------------------------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    static void DulgarthQuizInputCallback(void* context, GUIEvent event);
    void OnQuizInput(const GUIEvent& event);
    void ShuffleGuessOrder();
    bool IsReadyToAnswer() const;
    // Chooses the next question not asked since the table was last cleared and marks it asked.
    void DrawQuestion();
    void InitQuizLayout();
    // The clicks the quiz takes now, for the checks that read the controls on screen.
    void RegisterQuizControls();
    void UpdateClockText();
    void UpdateMeterTexts();

    // --- sounds ---------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override; // EngineSoundCue
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    // The tier of the win in total bets (PlayCounterStinger with ChooseWinStinger).
    void PlayWinStinger() override;
    void ResetCreditCounter() override;

    // --- statistics and leaving ---------------------------------------------------------------------------
    // BeginStatsSession, EndStatsSession and SwitchMoneyWorld: AskedQuestionRecord.

    // --- read access for tests and tools ------------------------------------------------------------------
    int32_t GetQuizState() const { return quizState_; }
    int32_t GetCurrentQuestion() const { return currentQuestion_; }
    int32_t GetRung() const { return rung_; }
    int32_t GetClockMs() const { return clockMs_; }
    int64_t GetWinnings() const { return winnings_; }
    int64_t GetFirstGuessBonus() const { return firstGuessBonus_; }
    int32_t GetPrize(int rung) const { return rung >= 0 && rung < 15 ? prizeLadder_[rung] : 0; }
    int32_t GetLookTarget() const { return lookTarget_; }
    int32_t GetGuessIndex() const { return guessIndex_; }
    int32_t GetGuess(int k) const { return k >= 0 && k < 4 ? guessOrder_[k] : -1; }
    int32_t GetGeniusAnswersLeft() const { return geniusAnswersLeft_; }
    bool IsAnswerLocked() const { return answerLocked_; }
    bool IsGeniusMode() const { return geniusMode_; }
    bool IsOnLeftPair() const { return onLeftPair_; }
    bool IsCrossing() const { return crossing_; }
    bool IsQuizWinWaiting() const { return quizAwarded_; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    // GetQuestionUsed (0 outside 0..198) and CountQuestionsUsed: AskedQuestionRecord.

protected:
    void PlayOwn(int sound);
    void LoopOwn(int sound);
    void StopOwn(int sound);
    bool IsOwnPlaying(int sound);
    std::string Sound(const std::string& cue) const;
    std::string BonusImage(const std::string& name) const;
    // A point of the 1024 x 768 quiz screen in screen fractions.
    static VarnixPoint Normalised(const VideoSlotDulgarthTables::PixelPoint& p);
    // True while the movie is there and plays.
    bool MoviePlays(int movie) const;
    // Sets a movie to its first frame, starts it once and gives it to the contestant at `at`.
    void ShowMovie(int movie, const VideoSlotDulgarthTables::PixelPoint& at);
    void ShowPicture(const std::string& name, const VideoSlotDulgarthTables::PixelPoint& at);
    // The contestant looks at answer LookTarget.
    void ShowLookAt();
    // The right answer of the current question.
    int32_t CorrectAnswer() const;

    // --- the quiz's steps ---------------------------------------------------------------------------------
    void StepLookUp(uint32_t now);
    void StepThinking(uint32_t now);
    void StepPressing(uint32_t now);
    void StepHammerHit(uint32_t now);
    void StepGeniusHit(uint32_t now);
    void StepGeniusAnswering(uint32_t now);
    void StepGeniusToNormal(uint32_t now);
    // Judges the pressed guess once: a right one climbs a rung (with twice the rung as first-guess
    // bonus when no strike fell on the question).
    void JudgePress();
    void JudgeGeniusAnswer(uint32_t now);
    void StartThinking(uint32_t now);
    void StartCrossing();
    void StartGeniusAnswer();
    void StartLookUp(uint32_t now);
    void Strike(uint32_t now);
    enum QuizEnding : int { EndOnTime, EndFullLadder, EndWrongAnswer };
    void EndQuiz(QuizEnding ending);
    // After a pressed answer is judged: a wrong one or a full ladder ends the quiz (true).
    bool EndAfterPress();
    // After a genius answer is judged: a full ladder ends the quiz; otherwise the pause before the
    // next genius answer (with its question drawn when one is left).
    void GoOnAfterGeniusAnswer(uint32_t now);
    // The developer's insta-spin: the rest of the quiz played and closed at once (see the top).
    void PlayQuizAtOnce();
    // Leaving: the quiz on screen played out at once (PlayQuizAtOnce), as the insta-spin plays it.
    bool PlayOwedFeatureAtOnce() override;
    void LogPress() const;
    // The click on the end picture: the win goes to the spin, the round is recorded and the engine
    // takes over (showStats false: the round recorded without the statistics pop-up, the screen left
    // to the caller).
    void CloseQuiz(bool showStats);

    // --- machine state ------------------------------------------------------------------------------------------
    int32_t lastCounterLoop_ = -1;

    // --- the quiz ------------------------------------------------------------------------------------------
    int32_t currentQuestion_ = 0;
    int32_t rung_ = 0;
    int32_t clockMs_ = VideoSlotDulgarthTables::ClockStartMs;
    uint32_t clockTickTime_ = 0;
    int32_t promptClicks_ = 0;
    uint32_t decisionStart_ = 0;
    uint32_t decisionDelay_ = 0;
    bool hammerStruck_ = false;
    int64_t firstGuessBonus_ = 0;
    int64_t winnings_ = 0;
    int32_t prizeLadder_[VideoSlotDulgarthTables::RungCount] = {};
    int32_t lookTarget_ = 0;
    int32_t glanceCount_ = 0;
    int32_t glancesBeforeSwitch_ = 1;
    int32_t guessOrder_[4] = {0, 1, 2, 3};
    int32_t guessIndex_ = 0;
    int32_t geniusAnswersLeft_ = 0;
    bool onLeftPair_ = true;
    bool crossing_ = false;
    bool crossingToLeft_ = false;
    bool crossingToRight_ = false;
    bool answerLocked_ = false;
    bool geniusMode_ = false;
    uint32_t lookUpIdleSince_ = 0;
    uint32_t lastGlanceTime_ = 0;
    uint32_t stepStartTime_ = 0;
    int32_t quizState_ = QuizOver;
    // The round of the quiz on screen is still to be paid and recorded.
    bool quizUnpaid_ = false;
    // The quiz is over and its win waits for the evaluation of the spin that started it.
    bool quizAwarded_ = false;

    // --- screen --------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixMovingTexture> promptPanel_;
    std::unique_ptr<VarnixMovingTexture> hammerView_;
    std::unique_ptr<VarnixMovingTexture> contestantView_;
    std::unique_ptr<VarnixBinkVideo> movies_[QuizMovieCount];
    // BonusBack, BonusPrompt1..3, BonusPromptBack, ContestantDefault, Genius, Hammer, HammerSwing.
    enum Picture : int {
        PicBonusBack = 0,
        PicPrompt1,
        PicPrompt2,
        PicPrompt3,
        PicPromptBack,
        PicContestantDefault,
        PicGenius,
        PicHammer,
        PicHammerSwing,
        PictureCount
    };
    std::string pictures_[PictureCount];
    std::string lookAtPictures_[4];
    std::string leftLights_[VideoSlotDulgarthTables::RungCount];
    std::string rightLights_[VideoSlotDulgarthTables::RungCount];
    std::string endPicture_;
    enum Font : int { FontQuiz = 0, FontLadder, FontLadderLit, FontWin, FontMeter, FontEnd, FontCount };
    std::unique_ptr<VarnixBitmapFont> fonts_[FontCount];
    std::unique_ptr<VarnixTextArea> winText_;
    std::unique_ptr<VarnixTextArea> clockTexts_[3];
    std::unique_ptr<VarnixTextArea> firstGuessBonusText_;
    std::unique_ptr<VarnixTextArea> questionText_;
    std::unique_ptr<VarnixTextArea> answerTexts_[4];
    std::unique_ptr<VarnixTextArea> rungTexts_[VideoSlotDulgarthTables::RungCount];
    std::unique_ptr<VarnixTextArea> endWinText_;

    // --- sounds ---------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> triggerSounds_[3];
    std::unique_ptr<VarnixSample> bonusSounds_[BonusSoundCount];
};
