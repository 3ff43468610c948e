#pragma once
// VideoSlotTorvik (game 212, download pack 09): school and science symbols on five reels of three
// rows, 25 lines, twelve symbols (the wild 11 on reels 1 and 5 stands in on the lines, the scatter
// 10 pays anywhere, the bonus symbol 3 on reels 1 to 3 starts the quiz).
//   The quiz: three bonus symbols in a run from reel 1 on a played line start a trivia game of up
//   to eight questions with four choices each. It gives 2 free spins and 2 more for every right
//   answer (2 to 18); a wrong answer to one of the first three questions costs nothing, a wrong
//   answer from the fourth on ends it. Three lifelines, once each per game: remove one wrong
//   answer, remove two wrong answers, replace the question. Questions 180..199 show a picture for
//   three seconds first. Asked questions are remembered (one table per player and money world,
//   in bytes 112..311 of the statistics record) until all 200 have been asked.
//   Free spins: their own strips; three bonus symbols on a line add the spins the quiz gave
//   ("Spins Added:") instead of starting another quiz.
//
// Files of the class: VideoSlotTorvik.cpp (construction, loading, tables, evaluation, sounds,
// statistics), ...Bonus.cpp (the quiz: rules, input and drawing); the trivia is in the tables.
//
// Money: the quiz pays nothing itself; its prize is the free spins, whose total the engine pays
// with the spin that started them ("Free Spins Paid:"). The developer's insta-spin plays the quiz
// itself, a random choice for each question. Leaving during the quiz (or while its trigger shows, or
// while the spin that wins it turns) plays the rest of it out at once the same way; the spins it
// gives are played at once, as are the quiz's free spins waiting to start or still left in the middle
// of them (the engine's PlayFreeSpinsAtOnce), and the round is recorded and paid with its spin once.
// A question byte other than 0 read from a record counts as asked (a damaged byte of 2 or 0xFF
// would otherwise never be drawn nor cleared, and the draw would never end).
#include "machines/downloads/Torvik/VideoSlotTorvikTables.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/AskedQuestionRecord.h"
#include "machines/shared/ReelArtTextures.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

// The record and its used-question table: AskedQuestionRecord (MergeStats, BeginStatsSession,
// EndStatsSession, SwitchMoneyWorld, LoadRecord, StoreSessionStats, DrawUnaskedQuestion); the reel art
// of LoadStep: ReelArtTextures (LoadReelArt, LoadNamedTexture, UnloadNamedTexture).
class VideoSlotTorvik
    : public AskedQuestionRecord<ReelArtTextures<VideoSlotMachine>, VideoSlotTorvikTables::GameId, VideoSlotTorvikTables::QuestionCount> {
public:
    enum TorvikBonusState : int32_t {
        TorvikBonusIdle = 0,
        TorvikBonusWelcome = 1,
        TorvikBonusQuestion = 2,
        TorvikBonusRightAnswer = 3,
        TorvikBonusWrongFinal = 4,
        TorvikBonusWrongContinue = 5,
        TorvikBonusPictureIntro = 6,
        TorvikBonusPictureShow = 7,
        TorvikBonusComplete = 8,
    };
    enum BonusSound : int { SoundMouseOver = 0, SoundRight, SoundUseToken, SoundWrong, BonusSoundCount };

    static constexpr int32_t GameId = VideoSlotTorvikTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotTorvikTables::StatsRecordSize;
    static constexpr const char* ImageFolder = "Downloads09/Torvik/Gfx/";
    static constexpr const char* MachineFolder = "../../Slots/Downloads/Downloads09/Torvik/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Torvik/Sounds/";
    static constexpr const char* BonusSoundFolder = "../../Slots/Downloads/Downloads09/Torvik/Sounds/Bonus/";
    static constexpr const char* SoundPrefix = "Torvik";
    static constexpr const char* WinningsFontImage =
        "../../Slots/Downloads/Downloads09/Torvik/Fonts/BonusWinningsFont.png";
    static constexpr const char* QuestionFontFile = "../../Gfx/Fonts/ArialNarrow15pt.ini";

    VideoSlotTorvik(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                    OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotTorvik() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotTorvik"; }

    // The merge of game 212 (AskedQuestionRecord::MergeStats): the common part and the free-spin
    // block added, the used-question table the session's.

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadBonusTextures();

    // --- tables -------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    // Developer outcome 2 stops reels 1 to 3 on their bonus symbol (NorrevaleForcedStop).
    int GetForcedStop(int reel) override;
    // Entry RandomUInt32() % 13 of the spin messages; entry 1 is "Take Your Torvik".
    std::string GetSpinMessage() override;

    // --- symbols ------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotTorvikTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotTorvikTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotTorvikTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotTorvikTables::SymbolBonus; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotTorvikTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotTorvikTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotTorvikTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return VideoSlotTorvikTables::SymbolBonus; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetJackpotSymbol() override { return VideoSlotTorvikTables::SymbolBeaker; }

    // --- evaluation -----------------------------------------------------------------------------------
    // The run from reel 1 with the wild standing in (EvaluateWalkedLine); Beaker, Compass and Math pay
    // from one.
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // 3, 4, 5 or more scatters anywhere pay 3, 25, 100 times the total bet (AddScatterAnywhereWin).
    void EvaluateScatters() override;
    // A normal spin: three bonus symbols in a run from reel 1 on a played line (CheckLineBonusTrigger).
    // In free spins the same run adds the spins the quiz gave ("Spins Added:") and starts nothing;
    // after the last free spin nothing starts (the engine asks again on the restored reels).
    bool CheckBonusGameTrigger() override;
    // "Free Spins Paid:" with the free-spin total on the bonus symbols' best line.
    WinRecord MakeFeatureWin(int symbol) override;
    // A paid spin starts afresh; its free spins keep the quiz it played.
    void OnSpinStarted() override {
        if (!inFreeSpins_) freeSpinsFinishing_ = false;
    }
    void OnFreeSpinsFinishing() override { freeSpinsFinishing_ = true; }

    // --- the quiz ---------------------------------------------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    static void TorvikBonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    void DrawNextQuestion();
    // For the developers' check that every control is seen: what the quiz waits for a click on.
    void RegisterQuizControls();
    // Choice c (0 = A) taken: right (2 more spins) or wrong (the end from the fourth question on).
    void AnswerChoice(int c);
    // The click on the bonus-complete picture: the spins won become free spins.
    void FinishQuiz();
    // One step of the quiz without the player, every wait over (the developer's insta-spin).
    void PlayQuizStepAtOnce();
    // The quiz played out at once, step after step as the insta-spin takes them (leaving).
    void PlayQuizAtOnce();
    void ReplaceQuestion();
    void RemoveOneWrongAnswer(int question);
    void RemoveTwoWrongAnswers(int question);
    void LoadQuestionPicture(int question);
    void InitBonusLayout();

    // --- sounds ---------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override; // EngineSoundCue
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    // The tier of the win in total bets (PlayCounterStinger with ChooseWinStinger).
    void PlayWinStinger() override;
    void ResetCreditCounter() override;

    // --- statistics -------------------------------------------------------------------------------------
    // BeginStatsSession, EndStatsSession and SwitchMoneyWorld: AskedQuestionRecord.
    void OnFreeSpinsEnded() override;
    // Leaving: the quiz on screen ends with the spins won so far, and every free spin won is played
    // at once before the engine settles the round.
    // Leaving: the quiz under way played out at once.
    bool PlayOwedFeatureAtOnce() override;
    // A free spin played at once: the bonus line adds the quiz's spins ("Spins Added:"), then its
    // lines and scatters.
    void EvaluateFreeSpinAtOnce() override;

    // --- read access for tests and tools ------------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetCurrentQuestion() const { return currentQuestion_; }
    int32_t GetQuestionsAsked() const { return questionsAsked_; }
    int32_t GetHoveredAnswer() const { return hoveredAnswer_; }
    int32_t GetSpinsWon() const { return spinsWon_; }
    bool IsAnswerShown(int c) const { return c >= 0 && c < 4 && answerShown_[c]; }
    bool IsRemoveOneAvailable() const { return removeOneAvailable_; }
    bool IsRemoveTwoAvailable() const { return removeTwoAvailable_; }
    bool IsNewQuestionAvailable() const { return newQuestionAvailable_; }
    bool IsFreeSpinsFinishing() const { return freeSpinsFinishing_; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    const std::string& GetPictureTextureName() const { return pictureTexture_; }
    // GetQuestionUsed (0 outside 0..199) and CountQuestionsUsed: AskedQuestionRecord.
    // The image of the question counter for the questions asked so far.
    std::string CounterImage() const;

protected:
    void PlayOwn(VarnixSample* sample);
    std::string Sound(const std::string& cue) const;
    std::string BonusSound(const std::string& cue) const;
    std::string BonusImage(const std::string& name) const;
    // The mouse over choice c's button with the choice still shown.
    bool IsOverShownAnswer(int c, float x, float y) const;

    // --- machine state ------------------------------------------------------------------------------------------
    int32_t bonusState_ = TorvikBonusIdle;
    bool freeSpinsFinishing_ = false;
    int32_t spinsWon_ = VideoSlotTorvikTables::StartingSpins;
    int32_t lastCounterLoop_ = -1;

    // --- the quiz ------------------------------------------------------------------------------------------
    int32_t currentQuestion_ = 0;
    int32_t hoveredAnswer_ = -1;
    int32_t questionsAsked_ = 0;
    bool answerShown_[4] = {true, true, true, true};
    bool removeOneAvailable_ = true;
    bool removeTwoAvailable_ = true;
    bool newQuestionAvailable_ = true;
    uint32_t pictureShownTime_ = 0;
    uint32_t answerTime_ = 0;
    std::string pictureTexture_;

    // Layout, normalised (x / 1024, y / 768).
    VarnixPoint welcomePoint_{}, counterPoint_{}, moviePoint_{}, picturePoint_{}, completePoint_{};
    VarnixRect answerButtons_[4] = {};
    VarnixRect removeOneRect_{}, removeTwoRect_{}, newQuestionRect_{};
    VarnixRect questionRect_{}, answerRects_[4] = {}, spinsWonRect_{};

    // --- art, movies, fonts and texts -------------------------------------------------------------------------
    std::string counterImages_[8];
    std::string answerButtonImages_[8]; // A..D, then A_MO..D_MO
    std::string bonusBackground_, bonusComplete_, newQuestionLit_, pictureIntroText_, removeOneLit_, removeTwoLit_,
        welcomeText_, wrongButText_;
    std::unique_ptr<VarnixBinkVideo> rightMovie_;
    std::unique_ptr<VarnixBinkVideo> wrongMovie_;
    std::unique_ptr<VarnixBinkVideo> pictureIntroMovie_;
    std::unique_ptr<VarnixBitmapFont> winningsFont_;
    std::unique_ptr<VarnixBitmapFont> questionFont_;
    std::unique_ptr<VarnixTextArea> spinsWonText_;
    std::unique_ptr<VarnixTextArea> questionText_;
    std::unique_ptr<VarnixTextArea> answerTexts_[4];

    // --- sounds ---------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> triggerSounds_[3];
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> bonusSounds_[BonusSoundCount];
};
