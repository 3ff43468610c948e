#pragma once
// VideoSlotHesterwick (game 134): bingo on five reels of three rows, 20 lines and 16 symbols.
// A downloaded machine: textures under "Downloads/Downloads09/Hesterwick/Gfx/", sounds, fonts and
// movies under "../../Slots/Downloads/Downloads09/Hesterwick/".
//
// Lines: runs from reel 1, the wild standing in for any symbol but the scatter and the letters
// (RunOfLine). Beside the line pay, any run of bars or wilds from reel 1 pays the any-bar pay; the
// wild pay wins only when it beats both, the symbol pay only when it beats the bar pay, so a tie
// goes to the bar win (symbols [0, 1, 2], and 12 when a wild helped). Scatters pay anywhere, times
// the total bet, six or more as five.
//
// The bingo game: each reel carries one letter (B on reel 1 .. O on reel 5) on a numbered ball.
// A card starts with five lucky numbers picked on a picker over the frozen reels; each spin a
// landing letter calls its number; a letter landing with its column's lucky number plays a short
// match on the reels (the in-game bonus) that calls it at its end; the fifth lucky number called
// opens the bingo bonus game (HesterwickBingoCard), and after its round a new card is dealt.
//
// Files of the class: VideoSlotHesterwick.cpp (construction, tables, symbols, developer outcomes,
// the feature record, denomination and world changes), ...Evaluation.cpp (the line and scatter
// rules), ...Numbers.cpp (the card's lucky and called numbers, the picker's logic, the match),
// ...Bonus.cpp (the bingo bonus game's steps and leaving during a feature), ...Stats.cpp (the
// 120-byte record, its sessions, merge and page), ...Loading.cpp (staged loading and release),
// ...Sounds.cpp (sound names, letter cues, counter tiers), ...Drawing.cpp (the reel screen, the
// picker, the match and the bonus screen). The bonus game's card is HesterwickBingoCard.
#include "engine/MoveableItem.h"
#include "machines/downloads/Hesterwick/HesterwickBingoCard.h"
#include "machines/downloads/Hesterwick/VideoSlotHesterwickTables.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBinkVideo;
class VarnixButton;
class VarnixSample;
class VarnixBitmapFont;
class VarnixTextArea;

class VideoSlotHesterwick : public VideoSlotMachine {
public:
    // The bingo game's state: 0..3 on the reels, 4..13 in the bonus game (there is no 10).
    enum BingoState : int32_t {
        BingoIdle = 0,
        BingoPickNumbers = 1, // the picker shows, the reels are frozen
        BingoLeavePicker = 2, // Play pressed: the reels fade in
        BingoLuckyMatch = 3,  // the lucky-number match on screen 2
        BingoChooseBall = 4,
        BingoRevealChosen = 5,
        BingoRevealOthers = 6,
        BingoDealCard = 7,
        BingoRollBall = 8,
        BingoBallMissed = 9,
        BingoBallToCard = 11,
        BingoRoundOver = 12,
        BingoCongratulations = 13,
    };

    static constexpr int32_t GameId = 134;
    // Head (88), the bonus block (88), the blackouts (112), four bytes never written (116).
    static constexpr int StatsRecordSize = 120;
    static constexpr size_t BonusBlockOffset = 88;
    static constexpr size_t BlackoutsOffset = 112;
    static constexpr uint32_t LeavePickerMs = 1200;
    static constexpr int ReelFadeMs = 1000;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Hesterwick/";
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Hesterwick/Gfx/";

    VideoSlotHesterwick(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                        OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotHesterwick() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotHesterwick"; }

    // --- loading (VideoSlotHesterwickLoading.cpp) -------------------------------------------------------
    // The engine's stages, then the machine's own from 25 to 100, one a frame.
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    static constexpr const char* OnReelsInputName = "OnReelsInputHandler";
    static constexpr const char* BonusInputName = "SecondScreenBonusInputHandler";
    static constexpr const char* LuckyNumbersButtonName = "LuckyNumbersButton";
    static constexpr const char* RandomizeButtonName = "LuckyNumbersRandomize";
    static constexpr const char* PlayButtonName = "LuckyNumbersPlay";

    // --- tables --------------------------------------------------------------------------------------
    // The engine's defaults, then 20 lines, 5 a line, 3 pages, 64 stops and the bingo game idle.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotHesterwickTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotHesterwickTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return VideoSlotHesterwickTables::IsLetter(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotHesterwickTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotHesterwickTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotHesterwickTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotHesterwickTables::SymbolBallB>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation (VideoSlotHesterwickEvaluation.cpp) -------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // Symbol 7 (the letters): the bonus game's "Bonus Paid:" record; an empty record otherwise.
    WinRecord MakeFeatureWin(int symbol) override;

    // --- denomination and money world ------------------------------------------------------------------
    // With the lucky numbers pending or another denomination asked for: the engine's change, the
    // card given up and the session saved. Credits still in the machine (the same denomination)
    // begin a new session at once, so the spins that follow are recorded.
    void ChangeDenomination() override;
    // The engine's switch, the card given up, the new world's record.
    void SwitchMoneyWorld() override;

    // --- the card's numbers (VideoSlotHesterwickNumbers.cpp) ---------------------------------------------
    // A new card: lucky and ball numbers drawn, the called numbers cleared, the picker shown with
    // five fresh lucky numbers and the main controls off.
    void StartNewCard();
    // The picker's buttons; the arrows find their column by the control's name.
    void OnLuckyNumberHigher(const std::string& control);
    void OnLuckyNumberLower(const std::string& control);
    void OnLuckyNumbersRandomize();
    void OnLuckyNumbersPlay();
    // 0 while the lucky numbers are pending, else the columns whose lucky number is called.
    int CountLuckyNumbersCalled() const;
    // All 15 numbers of the column called.
    bool IsColumnComplete(int column) const;
    // The column of a picker arrow's name: "LuckyNumbersButton1".."5" give 0..4, any other 0.
    static int ColumnOfControl(const std::string& control);
    // The picker's callbacks (context: the machine); they act on any event their button reports.
    static void OnLuckyNumberHigherCallback(void* context, GUIEvent event);
    static void OnLuckyNumberLowerCallback(void* context, GUIEvent event);
    static void OnLuckyNumbersRandomizeCallback(void* context, GUIEvent event);
    static void OnLuckyNumbersPlayCallback(void* context, GUIEvent event);
    // The match's input handler: a left-button or key release ends the match at once.
    static void HesterwickOnReelsCallback(void* context, GUIEvent event);
    void OnReelsInput(const GUIEvent& event);

    void OnSpinStarted() override;
    void StartSpin() override;
    void UpdateReelMotion() override;
    void OnReelStopped(int reel) override;
    bool CheckInGameBonusTrigger() override;
    bool CheckBonusGameTrigger() override;
    bool CheckExtraFeatureTrigger() override;
    int GetInGameBonusTriggerTime() override { return 0; }
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    // Ends the lucky-number match: every lucky number on the reels called, then the engine's end.
    void EndLuckyMatch();
    // No spin while the picker is up.
    bool CanPlay() override;
    bool CanBetMax() override;

    // --- statistics (VideoSlotHesterwickStats.cpp) ------------------------------------------------------
    // With the lucky numbers pending a new card first; then a fresh 120-byte session.
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    // The session merged into the stored record through MergeStats, then freed.
    void SaveStatsSession();
    // A bonus round into the session: the bonus block at 88, a blackout (all 12 lines) at 112, and
    // the session window shown again.
    void RecordBingoRound(int64_t win, int linesCompleted);
    // The merge of game 134: the head, the bonus block at 88 and the blackouts at 112 added; bytes
    // 116..119 as stored.
    static void MergeStats(void* stored, const void* session);
    // The page of game 134: the common rows, the bonus rows and the blackouts.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- the bingo bonus game (VideoSlotHesterwickBonus.cpp) ----------------------------------------------
    // The card's cells as the screen shows them while the card is dealt and played.
    enum CardCellState : int32_t {
        CardCellHidden = 0,
        CardCellAppearing = 1,
        CardCellShown = 2,
        CardCellDaubed = 4,
    };
    static constexpr float TubeSpeed = 0.45f;
    static constexpr float InstaTubeSpeed = 9.0f;
    static constexpr float FlyingSpeed = 0.55f;
    static constexpr float InstaFlyingSpeed = 9.55f;
    static constexpr float BallSpacing = 0.161458333f;
    static constexpr uint32_t ValueFadeMs = 500;
    static constexpr uint32_t CellScaleMs = 83;
    static constexpr uint32_t CongratsFadeMs = 750;
    // The round: the card dealt afresh, five ball values, the prize ladder, the balls at the tube's
    // start; the ball choice waits for a click.
    void StartBonusGame() override;
    // The movies' upkeep, then the state's step.
    void UpdateBonusGameScreen() override;
    // The bonus screen's clicks: a ball in the ball choice, the congratulations panel at the end.
    static void HesterwickBonusScreenCallback(void* context, GUIEvent event);
    void OnBonusScreenInput(const GUIEvent& event);
    // The ball (0..4) whose rectangle holds the point (normalised); -1 for none.
    static int BallAt(float x, float y);
    // The ball chosen: its value places the doublers and shows.
    void ChooseBall(int ball);
    // The congratulations panel clicked: the round recorded and paid with the spin that won it.
    void FinishBonusRound();
    // The round played at once, for leaving and for the developer's insta-spin and auto play: a ball
    // not chosen yet is drawn from the generator (its doublers placed), the balls still to come are
    // played, and the round is finished and paid.
    void PlayBonusRoundAtOnce();
    // Leaving: a lucky-number match under way ends at once, a bonus game under way is played at once
    // (a bonus whose trigger shows, or that a spin still turning wins, is opened first by the engine).
    bool PlayOwedFeatureAtOnce() override;
    // The point of card cell i and of a ball's value, normalised.
    static VarnixPoint CardCellPoint(int cell);

    const HesterwickBingoCard& GetCard() const { return card_; }
    int32_t GetChosenBall() const { return chosenBall_; }
    int32_t GetBallValue(int ball) const { return ballValues_[static_cast<size_t>(ball)]; }
    int32_t GetBallIndex() const { return ballIndex_; }
    int32_t GetCardCellState(int cell) const { return cardCellStates_[static_cast<size_t>(cell)]; }
    int32_t GetCellsDealt() const { return cellsDealt_; }

    // --- sounds (VideoSlotHesterwickSounds.cpp) ------------------------------------------------------------
    // Every file is "HW" + its cue under "Sounds/" (the bonus game's under "Sounds/Bonus/").
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Hesterwick/Sounds/";
    static constexpr const char* SoundPrefix = "HW";
    enum MachineSample : int {
        TriggerSampleFirst = 0, // 0..4: a letter lands on its reel
        MatchSampleFirst = 5,   // 5..9: the lucky-number match on that reel
        SampleDoubler = 10,
        SampleBonusMusic = 11,
        SampleMouseOver = 12,
        SamplePopInFirst = 13, // 13..17: a card cell deals
        SampleRandomize = 18,
        SampleSlide = 19,
        SampleStop = 20,
        SampleBingoFirst = 21, // 21..23: a card line is completed
        MachineSampleCount = 24,
    };
    // The path of a sound file from its cue ("Intro.ogg" -> ".../Sounds/HWIntro.ogg").
    static std::string SoundPath(const std::string& cue);
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    // The largest cherries, dollar, melon, plum, wild or scatter win's sound; a wild's clears the
    // wild-win flag. Bars, dabbers, cards and feature records make no sound.
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;
    // The counter sounds by the win in total bets (jackpot stingers from 25 and 100).
    void PlayWinStinger() override;
    // One of the machine's samples at volume 100 (nothing before the sounds are loaded).
    void PlayMachineSample(int index);
    VarnixSample* GetMachineSample(int index) const { return machineSamples_[index].get(); }

    // --- drawing (VideoSlotHesterwickDrawing.cpp) ------------------------------------------------------------
    // The lucky balls (with a check once called) and the lamps of the called numbers on the plate.
    void DrawReelPlate() override;
    // The tube overlay; the picker's Play and Randomize buttons while it shows.
    void DrawReelOverlay() override;
    // The reels with each letter's ball number, or the picker while the numbers are picked, or
    // nothing before a card is dealt.
    void DrawReelSymbols() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    // The lucky-number match: the reel screen with the particle movies over the matching letters.
    void DrawInGameBonusScreen() override;
    // The bingo bonus game: ladder, card, multiplier, tube, totals, ball choice, movies, flying ball
    // and the congratulations panel.
    void DrawBonusGameScreen() override;
    // The clicks the bingo round takes now, for the checks that read the controls on screen.
    void RegisterBonusControls();
    // A number's two digit images (tens and units) centred on the point.
    void DrawBallDigits(int32_t number, float x, float y, const Varnix2DDrawOptions* options);
    // The point of a called number's lamp (1..75) and of column i's lucky ball on the plate.
    static VarnixPoint LampPoint(int32_t number);
    static VarnixPoint LuckyBallPoint(int column);
    // Reel r's clip window (normalised x, y, width, height).
    VarnixRect ReelClip(int reel) const;

    // --- read access for tests and tools -----------------------------------------------------------------
    int32_t GetBingoState() const { return bingoState_; }
    bool AreLuckyNumbersPending() const { return luckyNumbersPending_; }
    bool IsCardFinished() const { return cardFinished_; }
    int32_t GetLuckyNumber(int column) const { return luckyNumbers_[column]; }
    int32_t GetReelBallNumber(int column) const { return reelBallNumbers_[column]; }
    bool IsCalled(int32_t number) const {
        return number >= 1 && number <= VideoSlotHesterwickTables::HighestNumber && calledFlags_[number - 1] != 0;
    }
    const std::vector<int32_t>& GetCalledNumbers() const { return calledNumbers_; }
    bool IsBallRedrawPending(int column) const { return ballRedrawPending_[column] != 0; }

protected:
    // Draws column i's ball number: a number of the column not yet called.
    void DrawBallNumber(int column);
    // Calls a number once (its flag and its place in the calling order).
    void CallNumber(int32_t number);
    // The reel shows its letter (wilds not counted).
    bool ReelShowsLetter(int reel);
    // The reel shows its letter with the column's lucky number, not yet called.
    bool ReelShowsLuckyNumber(int reel);
    // The picker's ten arrows, Randomize and Play: active, visible and taking input, or none of these.
    void ShowLuckyNumberPicker(bool shown = true);
    void HideLuckyNumberPicker() { ShowLuckyNumberPicker(false); }
    // The particle movie of a letter (0..4), null before loading.
    VarnixBinkVideo* ParticleMovie(int column) const { return particleMovies_[column].get(); }
    bool AnyParticleMoviePlaying() const;

    int32_t luckyNumbers_[VideoSlotHesterwickTables::ColumnCount] = {};
    int32_t reelBallNumbers_[VideoSlotHesterwickTables::ColumnCount] = {};
    uint8_t calledFlags_[VideoSlotHesterwickTables::HighestNumber] = {};
    std::vector<int32_t> calledNumbers_;
    bool luckyNumbersPending_ = true;
    bool cardFinished_ = false;
    uint8_t ballRedrawPending_[VideoSlotHesterwickTables::ColumnCount] = {};
    int32_t bingoState_ = BingoIdle;

    // The picker's buttons, the particle movies of the letters (made by the loader).
    std::unique_ptr<VarnixButton> higherArrows_[VideoSlotHesterwickTables::ColumnCount];
    std::unique_ptr<VarnixButton> lowerArrows_[VideoSlotHesterwickTables::ColumnCount];
    std::unique_ptr<VarnixButton> randomizeButton_;
    std::unique_ptr<VarnixButton> playButton_;
    std::unique_ptr<VarnixBinkVideo> particleMovies_[VideoSlotHesterwickTables::ColumnCount];
    std::unique_ptr<VarnixSample> machineSamples_[MachineSampleCount];

    // The bonus round's steps.
    void UpdateBonusMovies();
    void StepBonusState();
    void StartDealingCard();
    void DealNextCell();
    void RollFirstBall();
    void RollNextBall();
    // The ball at the window has stopped: to its cell, or missed.
    void BallArrived();
    // The ball on its cell: daubed, the lines checked and the win set.
    void DaubBall();
    // After a ball: the next, or the round over.
    void AfterBall();
    void PlayLineCompletions(const std::vector<HesterwickBingoCard::CompletedLine>& lines);
    bool IsLineMoviePlaying() const;
    VarnixBinkVideo* LineMovieOf(int line) const;
    int32_t CurrentBallNumber() const;

    HesterwickBingoCard card_;
    std::array<int32_t, VideoSlotHesterwickTables::BallCount> ballValues_{};
    int32_t chosenBall_ = -1;
    int32_t ballIndex_ = 0;
    int32_t cellsDealt_ = 0;
    uint32_t dealTime_ = 0;
    float tubeSpeed_ = TubeSpeed;
    std::array<int32_t, VideoSlotHesterwickTables::CardCellCount> cardCellStates_{};
    std::array<bool, VideoSlotHesterwickTables::CardCellCount> cellDealt_{};
    std::array<bool, VideoSlotHesterwickTables::CardCellCount> cellParticlePending_{};
    std::array<bool, VideoSlotHesterwickTables::CardLineCount> lineMoviePending_{};
    std::array<bool, 4> lineMovieShown_{};
    MoveableItem tubeBall_;
    MoveableItem flyingBall_;
    MoveableItem congratsFade_;
    std::array<MoveableItem, VideoSlotHesterwickTables::BallCount> valueFades_{};
    std::array<MoveableItem, VideoSlotHesterwickTables::CardCellCount> cellScales_{};
    // The four line movies: vertical, horizontal, first and second diagonal.
    std::unique_ptr<VarnixBinkVideo> lineMovies_[4];

    // Loading (VideoSlotHesterwickLoading.cpp): an image under the machine's "Gfx/" into a slot.
    void LoadImage(std::string& slot, const std::string& name);
    void LoadReelArt();
    void LoadSymbolMovies();
    void LoadPickerControls();
    void OpenInputHandlers();
    std::string tubeOverlayImage_;
    std::string pickerBackImage_;
    std::string checkImage_;
    std::string tensDigitImages_[10];
    std::string unitsDigitImages_[10];
    std::string lampImages_[VideoSlotHesterwickTables::HighestNumber];
    std::string bonusBackImage_;
    // The bonus screen's images (UnloadTextures).
    void UnloadBonusTextures();
    void LoadBonusFonts();
    void LoadBonusTexts(int stage);
    // The bonus screen's fonts: ladder, lit ladder, bonus, bonus total, grey bonus total, balls left.
    enum BonusFont : int { FontLadder, FontLadderLit, FontBonus, FontBonusTotal, FontBonusTotalGrey, FontBallsLeft };
    std::unique_ptr<VarnixBitmapFont> bonusFonts_[6];
    std::unique_ptr<VarnixTextArea> ladderTexts_[VideoSlotHesterwickTables::CardLineCount];
    std::unique_ptr<VarnixTextArea> cardTexts_[VideoSlotHesterwickTables::CardCellCount];
    std::unique_ptr<VarnixTextArea> valueTexts_[VideoSlotHesterwickTables::BallCount];
    std::unique_ptr<VarnixTextArea> congratsTexts_[3];
    std::unique_ptr<VarnixTextArea> bonusTotalText_;
    std::unique_ptr<VarnixTextArea> ballsLeftText_;
    std::string ladderHighlights_[VideoSlotHesterwickTables::CardLineCount];
    std::string ballHighlights_[VideoSlotHesterwickTables::BallCount];
    std::string multiplierImages_[5];
    std::string bonusTubeOverlay_;
    std::string twoXUnlitImage_;
    std::string twoXLitImage_;
    std::string selectBallBackImage_;
    std::string congratsBackImage_;
};
