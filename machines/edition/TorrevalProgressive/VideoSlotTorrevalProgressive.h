#pragma once
// VideoSlotTorrevalProgressive (game 278): a temple-treasure machine of five reels, three rows, 15
// lines and 10 symbols, with four progressive jackpots and three features.
//   Progressive jackpots: salt, sea shell, obsidian and gold amounts (one set per money world) grow
//   on their own while the machine is shown; each has a progress meter. A denomination change resets
//   them, so once progress is at stake the machine asks first (the warning pop-up).
//   Scatter select: three or more ScatterKings in view let the player pick one; its mineral fills
//   the progress meter of its kind. A full meter starts the temple climb.
//   Temple climb: eight items hide 1..8 steps or the climb to the top. Safe landings pay the step
//   multiple of the total bet, reaching the platform adds the meter's jackpot, overshooting it
//   replaces everything with twice the total bet.
//   Symbol shatter: every win shatters its symbols; the cells refill from above and the reels are
//   evaluated again with the win multiplier one higher (up to 4) while they keep winning.
//
// Files of the class: VideoSlotTorrevalProgressive.cpp (construction, loading, tables, evaluation,
// sounds), ...Stats.cpp (the 128-byte record, its sessions, merge and page), ...Meters.cpp (the
// jackpots, progress meters, warning pop-up and the foreground), ...Select.cpp (the scatter select),
// ...Temple.cpp (the temple climb), ...Shatter.cpp (the shatter cascade).
//
// Money: the temple climb's win is the engine's bonus-game total (bonusGameTotal_); the spin's
// evaluation adds it as the "Bonus Paid:" record, so leaving in the middle of the climb pays what
// the climb has won so far (a pick already made is played out first). Each cascade evaluation is
// paid by the engine like a spin that is not counted again.
#include "engine/MoveableItem.h"
#include "engine/ProgressiveMeter.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressiveTables.h"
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
class VarnixUserInputHandler;

class VideoSlotTorrevalProgressive : public VideoSlotMachine {
public:
    static constexpr int32_t GameId = 278;
    static constexpr int StatsRecordSize = 128;
    static constexpr int OffsetBonusBlock = 88;
    static constexpr int OffsetProgressiveHits = 112;
    static constexpr int MaxWinMultiplier = 4;
    static constexpr int ScatterRevealFrame = 32;
    static constexpr int Cells = MaxReels * 6;

    enum TorrevalFeatureState : int32_t {
        FeatureIdle = 0,
        SelectPicking = 1,
        SelectRevealing = 2,
        SelectFilling = 3,
        TempleIntro = 4,
        TempleIntroClosing = 5,
        TempleWalkingIn = 6,
        TemplePicking = 7,
        TempleRevealing = 8,
        TempleWaiting = 9,
        TempleClimbing = 10,
        TempleLanded = 11,
        TempleFalling = 12,
        TempleEntering = 13,
        TempleCoins = 14,
        TempleConsolationShown = 15,
        TempleJackpotShown = 16,
        TempleTakeWinShown = 17,
        ShatterBreaking = 18,
        ShatterFalling = 19,
    };

    // Scatter-select cell states.
    enum SelectCellState : int32_t {
        CellInactive = 1,
        CellSelected = 2,
        CellSelectable = 3,
        CellMouseOver = 4,
        CellMineralGrowing = 6,
        CellMineralFlying = 7,
        CellMineralShrinking = 8,
        CellDone = 9,
    };

    // The step-multiple labels: hidden, growing into view, one pulse, settling at their small size.
    enum StepLabelState : int32_t {
        StepLabelHidden = 0,
        StepLabelGrowing = 1,
        StepLabelPulsing = 3,
        StepLabelSettling = 4,
    };

    enum ItemKind : int32_t { ItemSteps = 0, ItemClimbToTheTop = 1 };
    enum ItemState : int32_t {
        ItemHidden = 0,
        ItemSelectable = 1,
        ItemMouseOver = 2,
        ItemRevealedUnpicked = 3,
        ItemRevealedPicked = 4,
        ItemHiding = 5,
        ItemSettled = 6,
    };

    struct TempleItem {
        int32_t state = ItemHidden;
        int32_t picture = 0;
        int32_t kind = ItemSteps;
        int32_t steps = 1;
        VarnixMovingTexture image;
        VarnixMovingTexture label;
    };

    struct ScatterCell {
        int32_t state = CellInactive;
        int32_t kind = VideoSlotTorrevalProgressiveTables::JackpotGold;
        float amount = 0.0f;
        VarnixMovingTexture picture;
        VarnixMovingTexture movie;
    };

    struct ProgressMeter {
        double value = 0.0;
        MoveableItem shown; // x: the fill drawn on screen
    };

    // A parrot crossing the temple screen, with the movie it shows.
    struct FlyingParrot {
        std::unique_ptr<VarnixBinkVideo> movie;
        VarnixMovingTexture picture;
    };

    // A symbol falling into a cell during the shatter refill.
    struct FallingSymbol {
        int32_t state = 0; // 0 none, 1 resting, 2 falling
        int32_t symbol = -1;
        float y = 0.0f;
        float targetY = 0.0f;
        uint32_t lastUpdate = 0;
        MoveableItem ramp;
    };

    VideoSlotTorrevalProgressive(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                                 OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotTorrevalProgressive() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotTorrevalProgressive"; }

    // The statistics functions of game 278: a session record merged into a stored one, and the page.
    static void MergeStats(void* stored, const void* session);
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading and release ---------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables ------------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotTorrevalProgressiveTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotTorrevalProgressiveTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return IsScatter(symbol); }
    bool IsInGameBonusSymbol(int symbol) override { return IsScatter(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotTorrevalProgressiveTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotTorrevalProgressiveTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotTorrevalProgressiveTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return GetScatterSymbol(); }
    int GetInGameBonusSymbol() override { return GetScatterSymbol(); }
    int GetFreeSpinSymbol() override { return -1; }
    std::string GetSpinMessage() override;

    // --- evaluation -----------------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // The base game alone: a temple win waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    bool ShouldCountSpin() override { return !shatterActive_; }
    // The bet's VIP points and wager step go out with the spin's own evaluation, not again with
    // each cascade's.
    void NotifyBetPlaced() override;
    void NotifySpinPlayed() override;
    void OnSpinStarted() override;
    // Leaving during a cascade step plays it out at once (PlayCascadeStepAtOnce, the insta-spin's
    // body); the engine then pays each step and starts the next one its win starts. Leaving in the
    // scatter select or the temple bonus plays them on as the insta-spin does (playingAtOnce_).
    bool PlayOwedFeatureAtOnce() override;

    // --- progressive jackpots, progress meters, warning pop-up (...Meters.cpp) ---------------------------------
    void UpdateFrame(float seconds) override;
    void DrawForeground() override;
    void ChangeDenomination() override;
    void SwitchMoneyWorld() override;
    void CreateMeters();
    void AddProgress(int kind, double amount);
    void ResetCurrentProgressMeters();
    void ClearAllProgressMeters();
    void UpdateProgressMeters();
    bool AreProgressMetersMoving() const;
    int64_t GetJackpotAmount(int kind) const;
    void ResetJackpot(int kind);
    void BuildWarningPopup();
    void ReleaseWarningPopup();
    void OnWarningEvent(const GUIEvent& event);
    static void WarningInputCallback(void* context, GUIEvent event);

    // --- scatter select (...Select.cpp) ----------------------------------------------------------------------------
    bool CheckInGameBonusTrigger() override;
    int GetInGameBonusTriggerTime() override { return 0; }
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawReelOverlay() override;
    void SetUpSelectCells(bool onBonusScreen);
    // Selects a selectable cell (reel 0..4, row 1..3); false when it cannot be picked.
    bool SelectCell(int reel, int row);
    void UpdateSelectCells();
    void DrawSelectCells();
    void RevealMineral(int cellIndex);
    // The size index of a mineral with `scatters` visible scatters (never past the size table).
    static int DrawSizeIndex(int scatters);

    // --- temple climb (...Temple.cpp) -------------------------------------------------------------------------------
    bool CheckBonusGameTrigger() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void PrepareItemRound();
    // Picks an item in the pick state; false when it cannot be picked.
    bool PickItem(int item);
    // Takes the win in the pick state (after the first climb); false otherwise.
    bool TakeWin();
    // Clicks on the award screens (consolation, jackpot, take win): ends the bonus.
    bool DismissAward();
    // The steps the step sounds divide a climb into (never 0).
    int ClimbStepCount(int item) const;
    void StartClimb(int item);
    // The climb has ended: a safe landing, a fall or the temple.
    void ResolveClimb();
    void LandSafely();
    void Fall();
    void ReachTemple();
    void AwardJackpot();
    void FinishBonus();
    // The developer's insta-spin: the climb plays itself at once.
    void PlayBonusAtOnce();
    // What a bonus left in the middle owes: the pick being climbed played out, a fall's consolation or
    // the jackpot reached. The round is recorded once.
    void SettleBonusForLeaving();
    void SayParrotLine(int line);
    void StartCoinShower();
    // Moves the coins on; how many still fall.
    int UpdateCoins();
    // Shows the multiple label of a step (1..19) the climber landed on.
    void ShowStepLabel(int step);
    // Moves the step labels on; true while one still grows, pulses or settles.
    bool UpdateStepLabels();
    // Starts, moves and removes the parrots that fly across the screen now and then.
    void UpdateFlyingParrots();
    // The parrot's idle or talking frames run on; a finished line returns it to its first idle frame.
    void UpdateParrot();
    void RemoveFlyingParrots();
    void ScheduleNextFlyingParrot();
    void DrawTempleScreen();
    // The item under the point, or -1.
    int ItemAt(float x, float y) const;
    void UpdateStepSounds(bool walkEnded);
    void OnBonusInput(const GUIEvent& event);
    static void BonusInputCallback(void* context, GUIEvent event);

    // --- shatter cascade (...Shatter.cpp)
    // ------------------------------------------------------------------------------
    bool CheckExtraFeatureTrigger() override;
    int GetExtraFeatureTriggerTime() override { return 0; }
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    void DrawExtraFeatureScreen() override;
    void ShowNextWin() override;
    void HighlightWins() override;
    void StartRefill();
    bool IsAnythingFalling() const;
    bool IsAnyShatterMoviePlaying() const;
    // Ends one cascade step: the reels are evaluated again with the multiplier one higher.
    void FinishCascadeStep();
    void LandFallingSymbols();
    // One cascade step from wherever it stands, at once, by the developer's insta-spin and on
    // leaving: the shatter's pictures gone, the refill drawn (if it was not yet) and landed, then
    // the step's end (FinishCascadeStep).
    void PlayCascadeStepAtOnce();
    void ResetMultiplierLabels();
    void PlaceMultiplierLabels();

    // --- sounds -------------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- statistics (...Stats.cpp) -----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SaveStatsSession();
    void CountProgressiveHit(int kind);

    // --- read access for tests and tools ---------------------------------------------------------------------------
    int32_t GetFeatureState() const { return featureState_; }
    int32_t GetWinMultiplier() const { return winMultiplier_; }
    bool IsShatterActive() const { return shatterActive_; }
    const std::vector<WinRecord>& GetShatterWins() const { return shatterWins_; }
    const ProgressiveMeter& GetMeter(int world, int kind) const { return meters_[world * 4 + kind]; }
    ProgressiveMeter& MeterForTest(int world, int kind) { return meters_[world * 4 + kind]; }
    const ProgressMeter& GetProgressMeter(int world, int kind) const { return progress_[world * 4 + kind]; }
    int32_t GetBonusKind() const { return bonusKind_; }
    int32_t GetCurrentStep() const { return currentStep_; }
    int32_t GetTargetStep() const { return targetStep_; }
    int64_t GetClimbWin() const { return climbWin_; }
    bool IsProgressiveWon() const { return progressiveWon_; }
    bool HasClimbed() const { return hasClimbed_; }
    int32_t GetSelectedItem() const { return selectedItem_; }
    const TempleItem& GetItem(int item) const { return items_[item]; }
    int32_t GetStepSoundsPlayed() const { return nextStepSound_; }
    const ScatterCell& GetSelectCell(int reel, int row) const { return selectCells_[reel * 6 + row]; }
    int32_t GetSelectedReel() const { return selectedReel_; }
    int32_t GetSelectedRow() const { return selectedRow_; }
    bool IsWarningArmed() const { return warningArmed_; }
    bool IsWarningShown() const { return warningShown_; }
    bool IsWarningActive() const { return warningActive_; }
    VarnixUserInputHandler* GetWarningInput() const { return warningInput_.get(); }
    // The counter loop drawn last, numbered from 1 as its sound is; -1 before the first.
    int32_t GetLastCounterLoop() const { return lastCounterLoop_ < 0 ? -1 : lastCounterLoop_ + 1; }
    const FallingSymbol& GetFalling(int reel, int row) const { return falling_[reel * 6 + row]; }
    int32_t GetStepLabelState(int step) const { return stepLabelStates_[step - 1]; }
    int GetFlyingParrotCount() const { return static_cast<int>(flyingParrots_.size()); }
    uint32_t GetNextFlyingParrotTime() const { return nextParrotAt_; }
    int GetCoinCount() const { return static_cast<int>(coins_.size()); }

    static constexpr const char* FileFolder = "../../Slots/Quessaly/Torreval/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Torreval/Sounds/";
    static constexpr const char* ImageFolder = "Torreval/Gfx/";

    // The warning pop-up's buttons (normalised rectangles): keep the denomination, change it.
    static constexpr float KeepRect[4] = {339.0f / 1024.0f, 366.0f / 768.0f, 144.0f / 1024.0f, 34.0f / 768.0f};
    static constexpr float ChangeRect[4] = {573.0f / 1024.0f, 366.0f / 768.0f, 82.0f / 1024.0f, 34.0f / 768.0f};

protected:
    // The developer's insta-spin, or a feature played out at once on leaving.
    bool Insta() const { return (developerMode_ && instaSpin_) || playingAtOnce_; }
    void PlayOwn(VarnixSample* sample, int volume = 100);
    void LoadSymbolMovie(int symbol, bool alpha);
    void LoadFeatureStep();
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    VarnixPoint CellPoint(int reel, int row) const;

    // --- machine state --------------------------------------------------------------------------------------
    int32_t winMultiplier_ = 1;
    bool shatterActive_ = false;
    int32_t featureState_ = FeatureIdle;
    int32_t lastCounterLoop_ = -1;
    bool warningArmed_ = false;

    // --- jackpots and progress ---------------------------------------------------------------------------------
    ProgressiveMeter meters_[8];
    ProgressMeter progress_[8];
    std::unique_ptr<VarnixBitmapFont> meterFont_;
    std::unique_ptr<VarnixTextArea> jackpotTexts_[4];
    bool warningShown_ = false;
    bool warningActive_ = false;
    bool keepPressed_ = false;
    bool changePressed_ = false;
    std::string warningImages_[3];
    std::unique_ptr<VarnixUserInputHandler> warningInput_;

    // --- scatter select ------------------------------------------------------------------------------------------
    ScatterCell selectCells_[Cells];
    int32_t selectedReel_ = -1;
    int32_t selectedRow_ = -1;
    std::unique_ptr<VarnixBinkVideo> scatterKingMovie_;
    std::unique_ptr<VarnixBinkVideo> landingMovies_[Cells];

    // --- temple climb ---------------------------------------------------------------------------------------------
    int32_t bonusKind_ = 0;
    int64_t climbWin_ = 0;
    bool progressiveWon_ = false;
    bool hasClimbed_ = false;
    bool bonusOwed_ = false;     // a climb ran for the spin on the reels and its win is not paid yet
    bool bonusRecorded_ = false; // the running round is in the statistics already
    bool bonusPlaysItself_ = false;
    bool playingAtOnce_ = false;
    int32_t selectedItem_ = -1;
    int32_t currentStep_ = 0;
    int32_t targetStep_ = 0;
    int32_t climberState_ = 0; // 0 idle, 1 walking in, 2 climbing, 3 entering the temple, 4 falling
    int32_t nextStepSound_ = 0;
    int32_t stepIntervalMs_ = 0;
    uint32_t stepTimer_ = 0;
    uint32_t itemsIdleSince_ = 0;
    TempleItem items_[VideoSlotTorrevalProgressiveTables::ItemCount];
    struct Coin {
        uint32_t delayMs = 0;
        uint32_t startMs = 0;
        uint32_t durationMs = 0;
        float arc = 0.0f;
        float toX = 0.0f;
        float scale = 0.0f; // the size it grows to
        float size = 0.0f;  // the size drawn now
        int32_t firstFrame = 0;
        int32_t frame = 0;
        float x = 0.0f;
        float y = 0.0f;
        bool started = false;
    };
    std::vector<Coin> coins_;
    uint32_t coinsStart_ = 0;
    int32_t parrotLine_ = 3;
    VarnixMovingTexture climber_;
    VarnixMovingTexture banner_;
    VarnixMovingTexture background_;
    VarnixMovingTexture blurredBackground_;
    VarnixMovingTexture foregroundFigure_;
    VarnixMovingTexture stepLabels_[VideoSlotTorrevalProgressiveTables::StairSteps];
    int32_t stepLabelStates_[VideoSlotTorrevalProgressiveTables::StairSteps] = {};
    std::vector<FlyingParrot> flyingParrots_;
    uint32_t nextParrotAt_ = 0;
    uint32_t parrotTalkUntil_ = 0;
    bool parrotTalking_ = false;
    int32_t parrotFrame_ = 0;
    uint32_t parrotFrameTimer_ = 0;
    std::unique_ptr<VarnixBinkVideo> fallMovie_;
    std::unique_ptr<VarnixBinkVideo> templeMovie_;
    std::unique_ptr<VarnixBitmapFont> bonusFont_;
    std::unique_ptr<VarnixBitmapFont> awardFont_;
    std::unique_ptr<VarnixTextArea> climbWinText_;
    std::unique_ptr<VarnixTextArea> jackpotText_;
    std::unique_ptr<VarnixTextArea> bonusWinText_;
    // The bonus win on the jackpot award, riding in with its screen.
    std::unique_ptr<VarnixTextArea> jackpotAwardText_;
    // The amount on the award screens: it holds one of the two bonus-win texts.
    VarnixMovingTexture awardAmount_;

    // --- shatter cascade ---------------------------------------------------------------------------------------------
    std::vector<WinRecord> shatterWins_;
    bool shatteredSymbols_[VideoSlotTorrevalProgressiveTables::SymbolCount] = {};
    bool shattering_[Cells] = {};
    VarnixMovingTexture shatterPictures_[Cells];
    FallingSymbol falling_[Cells];
    std::unique_ptr<VarnixBinkVideo> shatterMovies_[VideoSlotTorrevalProgressiveTables::SymbolCount];
    std::unique_ptr<VarnixBitmapFont> labelFont_;
    std::unique_ptr<VarnixTextArea> labelTexts_[MaxReels];
    VarnixMovingTexture labels_[MaxReels];
    int32_t labelStates_[MaxReels] = {};
    uint32_t labelStarts_[MaxReels] = {};

    // --- sounds ---------------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> scatterSounds_[5];
    std::unique_ptr<VarnixSample> explodeSounds_[5];
    std::unique_ptr<VarnixSample> stepSounds_[VideoSlotTorrevalProgressiveTables::StairSteps];
    std::unique_ptr<VarnixSample> revealSounds_[3];
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> buttonPressSound_;
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> scatterSound_;
    std::unique_ptr<VarnixSample> bonusAmbience_;
    std::unique_ptr<VarnixSample> fallSound_;
    std::unique_ptr<VarnixSample> winProgressiveSound_;
    std::unique_ptr<VarnixSample> parrotSound_;
    std::unique_ptr<VarnixSample> climbToTopSound_;
};
