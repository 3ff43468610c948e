#pragma once
// SlotMachineBase: the game cycle shared by the reel engines (VideoSlotMachine, the five-reel
// video machines, and HexagonSlotMachine, the honeycomb): phases and the frame, feature triggers,
// free spins and bonus entry, commands, bets and money, the count-up, settling on leaving, input
// and button states, sounds, statistics, hand pay and developer mode. What depends on the reels'
// geometry (the reel records and their motion, the cells of a payline, counting on the reels,
// lighting the cells of a win, drawing and the case screen) is each engine's own; the operations
// this class needs of it are the pure ones of the "reels and cells" groups below.
//
// Phases (phase_, VideoSlotEnums.h) and the way a spin moves through them:
//   0 insert money --InsertMoney--> 1 ready --Spin / BetMax--> 2 reels turning --OnReelsStopped-->
//     no feature:     EvaluateSpin -> 3 the win counts up -> 1 (FinishSpin: extra feature, hand pay)
//     free spins:     4 trigger shown -> 3 in free spins, [2 -> 3] per free spin -> 8 summary
//                     -> EndFreeSpins (a bonus game or in-game bonus of the triggering spin, else
//                     EvaluateSpin of the triggering spin with the "Free Spins Paid:" record)
//     bonus game:     6 trigger shown -> 12 on screen 3 (the machine) -> 10 pause -> EndBonusScreen
//     in-game bonus:  5 trigger shown -> 11 on screen 2 (the machine) -> 9 pause
//                     -> EndInGameBonusScreen
//     extra feature:  after a count-up (FinishSpin): 7 trigger shown -> 13 on screen 4 (the machine)
//   14 hand pay: the cheque for 50,000 credits or more; a click or a key cashes out.
//   An engine may number the phases from 10 on otherwise (featurePhases_): the mechanical engine
//   has no bonus-game-ended phase and runs its features in 10..12, the hand pay in 13.
//   Whatever ends a feature evaluates the spin that started it (EvaluateSpin): the feature is paid
//   by its MakeFeatureWin record together with that spin's own wins, so every win is paid once.
//   Leaving (Shutdown -> CashOut(true)) pays whatever is still owed, in any phase: a feature is the
//   player's from the moment the stops that trigger it are drawn, so SettleOwedWinnings lands a spin
//   still turning, then plays every feature won out at once in the order play reaches it (the
//   engine opens a trigger on show and ends a closing pause; the machine plays the feature it is in
//   through PlayOwedFeatureAtOnce, the body its developer insta-spin uses), plays free spins at once
//   and pays it all once with the spin that won it.
//
// Files of the class, by concern: SlotMachineBase.cpp (construction, sounds loading, release),
// ...Frame.cpp (the frame, its phases, the spin's end), ...Evaluation.cpp (the win list,
// EvaluateSpin, lighting and animations), ...Features.cpp (triggers, free spins, bonus entry and
// chaining), ...Commands.cpp (commands, bets, money, count-up, cash-out), ...Settling.cpp (paying
// what is owed on leaving), ...LeaveLog.cpp (the leave log's lines of what leaving paid),
// ...Input.cpp (input, button states, developer keys), ...SoundsAndStats.cpp (sound cues and
// statistics), ...Drawing.cpp (the parts of the drawing every engine shares); shared constants in
// SlotMachineBaseInternals.h.
//
// Money: the credit, paid and pending meters count credits of the current denomination
// (DenominationValues[denominationIndex_] cents each); the seat record holds the player's
// balance of the money world in cents.
#include "engine/GUIEvent.h"
#include "engine/SpriteAnimation.h"
#include "engine/VarnixGameClass.h"
#include "engine/VarnixRandom.h"
#include "progress/FeatureStatsRecord.h"
#include "slots/common/LeaveLedger.h"
#include "slots/video/CreditCounterState.h"
#include "slots/video/Payline.h"
#include "slots/video/VideoSlotEnums.h"
#include "slots/video/WinRecord.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class SceneManager;
}

class SlotMachineAwardEffectsManager;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixButton;
class VarnixEditBox;
class VarnixSample;
class VarnixSnappingSliderControl;
class VarnixTextArea;
class VarnixUserInputHandler;
struct SeatRecord;
struct VarnixPoint;
struct VarnixRect;

class SlotMachineBase : public VarnixGameClass {
    // Builds the case controls every engine shares into the machine's widgets and groups.
    friend class SlotCaseControls;

public:
    // --- sizes and limits ------------------------------------------------------------------------
    static constexpr int MaxReels = 5;
    static constexpr int MaxStripLength = 512;
    static constexpr int SymbolCount = 40;
    static constexpr int MaxCountOfAKind = 5;
    static constexpr int AnimationCount = 43; // 0..39 symbols, 40..42 extra animations
    static constexpr int64_t InsertCreditCap = 10000;
    static constexpr int64_t HandPayCredits = 50000;
    static constexpr int32_t DefaultTriggerShowTime = 3000;
    static constexpr int32_t InstaSpinTriggerShowTime = 50;
    static constexpr uint32_t WinCycleMs = 2000;
    static constexpr uint32_t CountUpStepMs = 125; // a step needs more than this since the last
    static constexpr float ReelSpinSpeed = 3.75f;  // screen heights per second
    static constexpr const char* DeveloperMarkerFile = "..\\KMZ470.bin";
    // With the marker: one decimal number, the generator's seed for every machine entered.
    static constexpr const char* DeveloperSeedFile = "..\\KMZ470.seed";

    // Indexes of caseButtons_.
    enum CaseButton : int {
        ButtonCashOut = 0,
        ButtonPayCharts,
        ButtonSelectLines,
        ButtonBetOne,
        ButtonMaxBet,
        ButtonPlay,
        ButtonPopupFirst,  // the bill-acceptor area
        ButtonPopupSecond, // the pop-up button on the case
        ButtonNextChart,
        ButtonPreviousChart,
        ButtonExitCharts,
        ButtonDreamWorld,
        ButtonRealWorld,
        ButtonIncreaseDenomination,
        ButtonDecreaseDenomination,
        CaseButtonCount
    };

    // Indexes of samples_.
    enum SampleSlot : int {
        SampleButtonPress = 0,
        SampleButtonRelease,
        SampleSpinStart,
        SampleStinger,
        SampleReelSpinLoop,
        SampleInsertBill,
        SampleWin,
        SampleWildWin,
        SampleFeatureSymbol,
        SampleFreeSpinMusic,
        SampleCreditCounterLoop,
        SampleCreditCounterEnd,
        SampleTrigger,
        SampleCount
    };

    SlotMachineBase(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                    OIS::Mouse* mouse);
    ~SlotMachineBase() override;

    // --- the operations of VarnixGameClass ---------------------------------------------------------
    bool MouseMoved(const OIS::MouseEvent& e) override;
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool KeyPressed(const OIS::KeyEvent& e) override;
    bool KeyReleased(const OIS::KeyEvent& e) override;
    void LoadSounds() override;
    void Shutdown() override;
    void ReleaseSounds() override;
    // Deletes the widgets every engine's case screen makes (buttons, amount box, slider, input
    // groups, movie, developer sliders); an engine deletes its own first and then calls this.
    void DestroyControls() override;
    void UpdateFrame(float seconds) override;
    int32_t GetLoadProgress() override;
    int32_t GetGameId() override = 0;

    // --- layout and tables ---------------------------------------------------------------------------
    virtual void LoadPayTable();
    virtual void LoadFreeSpinReelStrips() {}
    virtual void ResetMachineState();

    // --- reels and cells: each engine's own geometry ------------------------------------------------
    virtual void InitReels() = 0;
    virtual void LoadReelStrips() = 0;
    virtual void InitSavedReels() = 0;
    virtual void SaveReels() = 0;
    virtual void RestoreReels() = 0;
    virtual void FadeInSavedCells(int ms) = 0;
    virtual void FadeOutSavedCells(int ms) = 0;
    virtual void FadeInReelCells(int ms) = 0;
    virtual void FadeOutReelCells(int ms) = 0;
    virtual void SetAllCellStates(int state) = 0;
    virtual void SetCellState(int reel, int row, int state) = 0;
    virtual void StartSpin() = 0;
    virtual void UpdateReelMotion() = 0;
    virtual void UpdateSavedCellFades() = 0;
    virtual void EvaluatePaylines() = 0;
    // Lights the cells of one win by its kind (every win of the list: HighlightWins).
    virtual void HighlightWin(const WinRecord& win) = 0;
    // Lights the cells of a trigger's record (ShowFeatureTrigger); the engine's rule for its kind
    // unless an engine has its own.
    virtual void HighlightTriggerWin(const WinRecord& win) { HighlightWin(win); }
    virtual void DrawHandPay() = 0;
    // A reel at rest, the strip index of its top cell and moving it there at once (developer).
    virtual bool IsReelIdle(int reel) const = 0;
    virtual int GetReelStop(int reel) const = 0;
    virtual void MoveReelToStop(int reel, int stop) = 0;
    // Shows every reel on the stop it was given when it was launched (leaving mid-spin).
    virtual void LandReelsNow() = 0;
    // Every reel takes a stop drawn from the generator at once and shows it, without motion (the
    // developer's insta-spin); a developer outcome or step stops land where a turning reel lands them. A reel that
    // stops tells the machine (OnReelStopped) where the engine's stop does.
    virtual void DrawStopsWithoutMotion() = 0;
    // A new spin of the reels landed at once (a free spin played as the player leaves): the reels
    // draw their stops as the developer's insta-spin draws them (DrawStopsWithoutMotion), so that
    // leaving plays the spins that switching the insta-spin on would play from the same generator.
    // A machine whose reels do not all turn on a free spin keeps its held reels here.
    virtual void LandNewSpinNow() = 0;
    // The horizontal centre of a reel (normalised), for the developer panel's labels.
    virtual float GetReelCentreX(int reel) const = 0;
    // Where the seat frame of the player stands (normalised).
    virtual VarnixPoint GetSeatFramePosition() const = 0;
    // The texture name of a denomination button's image (the case screen fills them).
    virtual std::string& DenominationButtonImage(int index) = 0;

    // --- per-phase updates -------------------------------------------------------------------------
    virtual void UpdateInsertMoney();
    virtual void UpdateReady() {}
    virtual void UpdateSpinning();
    virtual void UpdateWinCountUp();
    virtual void UpdateFreeSpinsTriggered();
    virtual void UpdateFreeSpinWinCountUp();
    virtual void UpdateFreeSpinsEnded();
    virtual void UpdateInGameBonusEnded();
    virtual void UpdateBonusGameEnded();
    virtual void UpdateInGameBonusTriggered();
    virtual void UpdateBonusGameTriggered();
    virtual void UpdateExtraFeatureTriggered();

    // --- per-frame updates of the reel and chart screens ---------------------------------------------
    virtual void UpdateBillInsert();
    virtual void UpdateReelsHook() {}
    virtual void UpdateReelFeature() {}
    virtual void CycleWins();
    virtual void UpdateReelsLateHook() {}
    virtual void UpdatePayChartScreen() {}
    virtual void UpdateInGameBonusScreen() {}
    virtual void UpdateBonusGameScreen() {}
    virtual void UpdateExtraFeatureScreen() {}
    virtual void UpdateReelScreen() {}

    // --- drawing ---------------------------------------------------------------------------------------
    virtual void DrawPlayerFrames();
    virtual void DrawJackpotVideo();
    virtual void UpdateSymbolAnimations();
    virtual void HighlightWins();
    virtual void AnimateCell(int symbol, int reel, int row) = 0;

    // --- spin flow ---------------------------------------------------------------------------------------
    virtual void OnReelStopped(int reel) {}
    virtual void OnReelsStopped();
    virtual void EndFreeSpins();
    virtual void EndInGameBonusScreen();
    virtual void EndBonusScreen();
    virtual void FinishSpin();
    virtual void EvaluateSpin(bool lines, bool scatters);
    // True when a spin that pays nothing is to stay on show (PhaseShowingWin, every win shown) for the
    // machine's own pacing to move on from, as free spins and the developer's insta-spin do, instead
    // of going back to Ready and finishing the spin.
    virtual bool ShowsLosingSpinInPlace() { return false; }
    virtual void ShowSpinInput();

    // --- evaluation helpers --------------------------------------------------------------------------
    virtual void EvaluateScatters() = 0;

    // --- feature triggers ------------------------------------------------------------------------------
    virtual bool CheckExtraFeatureTrigger() { return false; }
    virtual bool CheckInGameBonusTrigger() { return false; }
    virtual bool CheckBonusGameTrigger() { return false; }
    virtual bool CheckFreeSpinsTrigger() { return false; }
    virtual bool HasFreeSpinsLeft();
    virtual bool CanStartFeature() { return true; }
    virtual bool CanStartFeature2() { return true; }
    // How long each trigger shows before its feature starts: GetTriggerShowTime unless a machine
    // answers otherwise.
    virtual int GetExtraFeatureTriggerTime();
    virtual int GetInGameBonusTriggerTime();
    virtual int GetBonusGameTriggerTime();
    virtual int GetFreeSpinsTriggerTime();

    // --- commands ----------------------------------------------------------------------------------------
    virtual void DoCommand(int command);
    virtual void InsertMoney();
    virtual void BetMax();
    virtual void Spin();
    virtual void SelectLines();
    virtual void BetOne();
    virtual void CashOut(bool leaving);
    virtual void ChangeDenomination();
    virtual void ShowPreviousPayChart();
    virtual void ShowNextPayChart();
    virtual void ExitPayCharts();
    virtual void SwitchMoneyWorld();
    virtual void ResetToInsertMoney();

    // --- enable tests ------------------------------------------------------------------------------------
    virtual bool CanInsertMoney();
    virtual bool CanBetMax();
    virtual bool CanPlay();
    virtual bool CanSelectLines();
    virtual bool CanBetOne();
    virtual bool CanCashOut();
    virtual bool CanUsePayCharts();
    virtual bool CanReopenInsertMoney();
    virtual bool CanSwitchMoneyWorld();
    virtual bool CanChangeDenomination();

    // --- spin preparation and settlement -------------------------------------------------------------
    virtual void PrepareSpin();
    virtual void OnSpinStarted() {}
    virtual void OnFreeSpinsFinishing() {}
    virtual void CollectWin();
    virtual bool CanCollect();

    // --- paylines and the win list ------------------------------------------------------------------
    virtual void ClearWins();
    virtual void AddWin(WinRecord record);
    virtual void ShowNextWin();
    virtual int64_t SumWins();

    // --- symbols and texts ---------------------------------------------------------------------------
    virtual bool IsWild(int symbol) = 0;
    virtual bool IsScatter(int symbol) = 0;
    virtual bool IsBonusGameSymbol(int symbol) = 0;
    virtual bool IsFreeSpinSymbol(int symbol) = 0;
    virtual bool IsInGameBonusSymbol(int symbol) = 0;
    virtual bool IsExtraFeatureSymbol(int symbol) { return false; }
    virtual int GetWildSymbol() = 0;
    virtual int GetScatterSymbol() = 0;
    virtual int GetBonusGameSymbol() = 0;
    virtual int GetFreeSpinSymbol() = 0;
    virtual int GetInGameBonusSymbol() = 0;
    virtual int GetExtraFeatureSymbol() { return -1; }
    virtual int GetJackpotSymbol() = 0;
    virtual std::string GetFreeSpinsActivatedText();
    virtual std::string GetInGameBonusActivatedText();
    virtual std::string GetBonusGameActivatedText();
    virtual std::string GetExtraFeatureActivatedText();
    // The status line while free spins run and no win shows: "Free Spins Remaining: N".
    virtual std::string GetFreeSpinsRemainingText();
    virtual std::string GetSpinMessage();
    virtual void ShowFeatureTrigger(int symbol);
    virtual WinRecord MakeFeatureWin(int symbol);

    // --- saved reels and cells -----------------------------------------------------------------------

    // --- feature hooks -------------------------------------------------------------------------------
    virtual void StartInGameBonus() {}
    virtual void StartBonusGame() {}
    virtual void StartExtraFeature() {}
    virtual void OnFreeSpinsTriggered() {}
    virtual void OnBonusGameTriggered() {}
    virtual void OnInGameBonusTriggered() {}
    virtual void OnExtraFeatureTriggered() {}

    // --- buttons and input ---------------------------------------------------------------------------
    virtual void UpdateButtonStates();
    virtual bool IsMaxBetEnabled();
    virtual bool IsCashOutEnabled();
    virtual bool IsPayChartsEnabled();
    virtual bool IsSelectLinesEnabled();
    virtual bool IsBetOneEnabled();
    virtual bool IsPlayEnabled();
    virtual bool IsPayChartNavigationEnabled();
    virtual bool IsInsertMoneyPanelEnabled();
    virtual void OnFreeSpinInput(GUIEvent event);
    virtual void OnHandPayInput(GUIEvent event);

    // --- sounds --------------------------------------------------------------------------------------
    virtual void PlaySound(int type, bool loop);
    virtual void PlayReelStopSound(int reel) = 0;
    virtual void PlayWinSound();
    virtual void PlayFeatureSymbolSound(int symbol);
    virtual std::string GetSoundName(int type) = 0;
    virtual std::string GetReelSpinLoopName() = 0;
    virtual std::string GetWinSoundName() { return std::string(); }
    virtual std::string GetWildWinSoundName() { return std::string(); }
    virtual std::string GetFreeSpinMusicName() { return std::string(); }
    virtual std::string GetFeatureSymbolSoundName(int symbol) { return std::string(); }
    virtual std::string GetTriggerSoundName() { return std::string(); }
    virtual void StartFreeSpinMusic();
    virtual void StopFreeSpinMusic();
    virtual void PlayWinStinger();
    virtual void ResetCreditCounter();
    // The counter sound free spins count with once their trigger has shown (the machine's own).
    virtual void ResetCreditCounterForFreeSpins() { ResetCreditCounter(); }
    virtual void UpdateCreditCounterSound();
    virtual void StartCreditCounterSound();
    virtual void StopCreditCounterSound();

    // --- notifications and checks ----------------------------------------------------------------------
    virtual bool HandleCollectKey();
    virtual bool IsTopJackpotWin();
    virtual void OnDenominationChanged();
    // Whether an insertion may lift the credit meter above 10,000 credits: only the video and
    // honeycomb engines' developer insta-spin does.
    virtual bool IsInsertCapOn() const { return !(developerMode_ && instaSpin_); }
    virtual void NotifyMenuEnabled();
    virtual void NotifyMenuVisible();
    virtual bool NeedsHandPay();
    // The credit meter is too high to cash out at the machine: the hand-pay cheque shows and takes
    // the next click or key.
    void StartHandPay();
    virtual void NotifyBetPlaced();
    virtual void NotifySpinPlayed();

    // --- statistics ----------------------------------------------------------------------------------
    virtual void RecordSpinStats(bool countBet);
    // Whether RecordSpinStats awards the spin achievements (16..19); the mechanical engine leaves
    // them to its machines.
    virtual bool AwardsSpinAchievements() const { return true; }
    // The order of the fields in the bonus blocks after the 88-byte head (RecordBonusRound ...).
    virtual FeatureBlockLayout GetFeatureBlockLayout() const { return FeatureBlockLayout::Video; }
    virtual bool ShouldCountSpin() { return true; }
    virtual void EndStatsSession(bool leaving) {}
    virtual void BeginStatsSession() {}
    // A free-spin round is over: played out, or cut short by the player leaving (then after its
    // record is made). The reels of the spin that started it are back and freeSpinTotal_ holds
    // its total. Both ends come through here once a round, so a machine records the round here (its
    // feature block, the round counter, the round's achievements) and nowhere else.
    virtual void OnFreeSpinsEnded() {}

    // --- further hooks and helpers -------------------------------------------------------------------
    virtual void RefreshDenominationButtons();
    virtual int GetReelStopDelay(int reel);
    virtual void OnSpinWon() {}
    virtual void OnSpinLost() {}
    virtual void OnNoFeatureAfterFreeSpins() {}
    virtual void StartFreeSpinsFromBonusGame();
    virtual void StartFreeSpinsFromInGameBonus();
    virtual void StartFreeSpinsFromFeature();
    // From a feature screen shown on a spin's stop into the bonus game: that spin is evaluated after
    // the bonus, so it is marked unsettled (leaving before then settles it once). A bonus that follows
    // a spin already paid (the last free spin, counted into the free spins' total) must not come
    // through here, or leaving would pay that spin twice: the machine shows the bonus-game trigger
    // itself (VideoSlotKelvarro::ShowStarPickTrigger).
    virtual void StartBonusGameFromFeature();
    virtual void OnLoaded() {}
    virtual void OnPrepareSpin() {}
    virtual std::string GetFreeSpinReelPlateName() { return std::string(); }
    virtual int GetForcedStop(int reel) = 0;
    virtual void DrawDevPanel();
    virtual bool OnDevKey(int key) { return false; }
    virtual void OnLossStreak(int losses) {}

    // ================================================================================================
    // Plain operations (not virtual).

    uint32_t GetTimeInState() const;
    // The time a feature trigger is shown: 3000 ms (the machine's triggerShowTime_), 50 in the
    // developer's insta-spin.
    int GetTriggerShowTime() const;
    void StepBillInsertAnimation();
    // A loading step for machines whose own assets are all loaded by progress 50: 50, 55 ... 95
    // move on by 5; any other progress stays.
    int AdvanceEmptyLoadSteps();
    void CreateAwardEffects(Ogre::SceneManager* sceneManager);
    // The hand-pay cheque's texts: the player's name, today's date, and the credits' worth in the
    // money world's colour as an amount and between dashes.
    void DrawHandPayTexts(VarnixTextArea* name, VarnixTextArea* amountText, VarnixTextArea* date,
                          VarnixTextArea* amountLine);
    // The insert-money panel of the stepper and honeycomb cases at the places of the engine's case
    // layout: the bill acceptor's frames while it runs, then in the insert-money phase the pop-up,
    // the amount box, the balance, the money world's check mark, the denomination slider and the
    // twelve denomination buttons (the one under the mouse lit, the current one kept lit).
    void DrawCaseInsertMoneyPanel(const VarnixPoint& popUp, const VarnixPoint& dreamWorldCheck,
                                  const VarnixPoint& realWorldCheck, const VarnixRect (&denominationRects)[12]);
    // Releases the panel's images and the shared denomination images.
    void UnloadCaseInsertMoneyPanelTextures();
    // For the developers' check that every control is seen (engine/ControlRegistry.h): the hot
    // areas without pictures of their own, each with the picture that shows it. On the reel screen
    // the bill acceptor (painted into the case, `plateArt`), the small insert-money button and the
    // denomination arrow (over the case's denomination badge, `caseArt`) and, in the insert-money
    // phase, the panel's world switches and amount box (painted into the panel), the denomination
    // buttons and the slider; on the pay charts their page's navigation (painted into the page).
    // The case buttons register themselves when they draw. Nothing while collection is off.
    void RegisterHotAreasForCheck(const std::string& plateArt, const std::string& caseArt,
                                  const std::string& payChartArt, const std::string& panelArt,
                                  const std::string& dreamWorldCheck, const std::string& realWorldCheck,
                                  const std::string* denominationImages, const VarnixRect* denominationRects);
    // Adds delta to the credit meter only when it is negative (a bet).
    void DebitCredits(int64_t delta);

    // Statistics shared by the machines.
    void ShowSessionStats();
    // One round of `win` credits into the feature block at `offset` of the session record, in the
    // machine's block layout (GetFeatureBlockLayout): rounds + 1, the win added to the total, the
    // larger largest kept. Nothing without a session record long enough to hold the block. The body
    // of RecordBonusRound, RecordInGameBonusRound and RecordFreeSpinRound.
    void RecordFeatureRound(size_t offset, int64_t win);
    // A win that belongs to a spin already counted (a feature's award paid after its spin): into the
    // credits won, money won, largest win, win class and their achievements (RecordSpinStats(false)),
    // without counting the spin, its bet or a streak again. The pending win is left as it was.
    void RecordWinOfCountedSpin(int64_t won);
    // RecordWinOfCountedSpin, then the win straight into the credit and paid meters (no count-up).
    void PayWinOfCountedSpin(int64_t won);
    void RecordBonusRound();
    void RecordBonusRoundAndShowStats();
    void RecordInGameBonusRound();
    // The round recorded, the one-byte round counter counted, and the achievements of the tenth and
    // the twenty-fifth round and of a round paying at least bigWin credits (bonusGameTotal_).
    void RecordBonusRoundWithAchievements(int tenthRoundAchievement = 22, int twentyFifthRoundAchievement = 23,
                                          int64_t bigWin = 5000, int bigWinAchievement = 24);
    void EndOneFeatureStatsSession();
    void EndTwoFeatureStatsSession();
    // Writes the progress counter (offset 80) and byte (offset 84) into the session record.
    void CopyProgressToSession();
    // A fresh zeroed session record of `size` bytes (at least the 88-byte head); session start := now.
    // With copyProgress the bonus-round counter and the stats byte go into offsets 80 and 84 at
    // once; without it they stay 0 until the session ends (EndStatsSessionWithMerge writes them).
    void OpenStatsSession(int size, bool copyProgress = true);
    // Ends the session with a merge of the machine's own (reads the stored record of `size`
    // bytes, merges, writes it back, frees the session record).
    void EndStatsSessionWithMerge(int size, void (*merge)(void* stored, const void* session));
    // Reads the current player's stored record of `size` bytes for the money world and takes the
    // denomination (a damaged index gives 0), the stored spins and credits won, the bonus-round
    // count and the stats byte from it.
    void LoadStoredStats(int size);

    // Evaluates the base game on the reels at rest with stops[r] shown in row 1 of each reel (the
    // engine's MoveReelToStop), at `betPerLine` on the first `lines` lines: the win list holds the
    // records and their total is returned. Bet and lines are put back; the reels stay there. A
    // machine with state that would add to a base-game evaluation (a feature award waiting to be
    // paid) keeps it out in its override.
    virtual int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines);
    // The win of one line showing `symbols` (reel 1 first) as the machine's own line evaluation pays
    // it at `betPerLine`, the line being `line`; the win list is left empty and nothing else
    // changes. -1 for an engine that cannot evaluate a line apart from its reels.
    virtual int64_t EvaluateLineSymbols(const std::vector<int32_t>& symbols, int line, int betPerLine);
    // Awards an achievement of this game to the current player (AchievementStore::Award).
    void AwardAchievement(int index);
    // Feature-symbol landing sounds played in this spin (machines count them; a spin starts at 0).
    int32_t GetFeatureStopSoundCount() const { return featureStopSoundCount_; }

    // The amount typed in the insert-money box. The text is also kept aside: until loading makes the
    // box GetAmountText reads the kept text, and the box starts with it (loading ends on an empty box).
    void SetAmountText(const std::string& text);
    std::string GetAmountText() const;

    // The numbers of the phases after the trigger and end phases. The mechanical engine has no
    // bonus-game-ended phase (-1) and numbers the other four one lower than MachinePhase.
    struct FeaturePhaseNumbers {
        int32_t bonusGameEnded = PhaseBonusGameEnded;
        int32_t inGameBonus = PhaseInGameBonus;
        int32_t bonusGame = PhaseBonusGame;
        int32_t extraFeature = PhaseExtraFeature;
        int32_t handPay = PhaseHandPay;
    };

    // --- read access for the case screen, tests and tools ----------------------------------------------
    int32_t GetPhase() const { return phase_; }
    const FeaturePhaseNumbers& GetFeaturePhases() const { return featurePhases_; }
    int32_t GetScreen() const { return screen_; }
    int64_t GetCredits() const { return creditMeter_; }
    int64_t GetPaidMeter() const { return paidMeter_; }
    int64_t GetPendingWin() const { return pendingWin_; }
    int32_t GetBetPerLine() const { return betPerLine_; }
    int32_t GetLinesPlayed() const { return linesPlayed_; }
    int32_t GetDenominationIndex() const { return denominationIndex_; }
    int32_t GetRequestedDenomination() const { return requestedDenomination_; }
    void SetRequestedDenomination(int index) { requestedDenomination_ = index; }
    int64_t GetDenominationValue() const;
    int32_t GetMoneyWorld() const { return moneyWorld_; }
    bool IsInFreeSpins() const { return inFreeSpins_ != 0; }
    int32_t GetFreeSpinsLeft() const { return freeSpinsLeft_; }
    int32_t GetFreeSpinsPlayed() const { return freeSpinsPlayed_; }
    int64_t GetFreeSpinTotal() const { return freeSpinTotal_; }
    int64_t GetInGameBonusTotal() const { return inGameBonusTotal_; }
    int64_t GetBonusGameTotal() const { return bonusGameTotal_; }
    int64_t GetExtraFeatureTotal() const { return extraFeatureTotal_; }
    int64_t GetSeatBalance() const;
    const SeatRecord* GetSeatRecord() const { return seatRecord_.get(); }
    const std::vector<WinRecord>& GetWins() const { return wins_; }
    int32_t GetDisplayedWin() const { return displayedWin_; }
    bool AreWinsAllShown() const { return winsAllShown_ != 0; }
    const std::vector<Payline>& GetPaylines() const { return paylines_; }
    int32_t GetRows() const { return rows_; }
    int32_t GetReelCount() const { return reelCount_; }
    int32_t GetStripLength() const { return stripLength_; }
    int32_t GetMaxLines() const { return maxLines_; }
    int32_t GetMaxBetPerLine() const { return maxBetPerLine_; }
    int32_t GetReelStrip(int reel, int stop) const { return reelStrips_[reel][stop]; }
    // Credits per credit bet for `count` of a symbol; 0 for a symbol outside 0..39 or a count
    // outside 1..5 (a scatter count of 0 pays nothing rather than reading before the row).
    int32_t GetPay(int symbol, int count) const {
        if (symbol < 0 || symbol >= SymbolCount || count < 1 || count > MaxCountOfAKind) return 0;
        return payTable_[symbol][count - 1];
    }
    const std::string& GetSpinMessageText() const { return spinMessage_; }
    bool IsDeveloperMode() const { return developerMode_ != 0; }
    bool IsSessionOpen() const { return sessionOpen_ != 0; }
    const uint8_t* GetSessionStats() const { return sessionStats_.get(); }
    int GetSessionStatsSize() const { return sessionStatsSize_; }
    uint32_t GetStopDelay(int reel) const { return stopDelay_[reel]; }
    int32_t GetReelDueToStop() const { return reelDueToStop_; }
    const CreditCounterState& GetCreditCounter() const { return creditCounter_; }
    int32_t GetLastStinger() const { return lastStinger_; }
    // How often the coin-spray movie was started, and whether it plays now (a movie that could
    // not be opened never plays).
    int GetCoinSprayStartCount() const { return coinSprayStarts_; }
    bool IsCoinSprayPlaying() const;
    SlotMachineAwardEffectsManager* GetAwardEffects() const { return awardEffects_.get(); }
    VarnixSample* GetSample(int slot) const { return samples_[slot].get(); }
    bool IsBillInsertRunning() const { return billInsertRunning_ != 0; }
    int32_t GetBillFrame() const { return billFrame_; }
    int32_t GetPayChartPage() const { return payChartPage_; }
    int32_t GetPayChartPages() const { return payChartPages_; }

    // The input groups, for the case screen's widgets and for tests.
    VarnixInputListener* GetMainControls() const { return mainControls_.get(); }
    VarnixInputListener* GetPayChartControls() const { return payChartControls_.get(); }
    VarnixUserInputHandler* GetHandPayInput() const { return handPayInput_.get(); }
    VarnixInputListener* GetInsertMoneyPanel() const { return insertMoneyPanel_.get(); }
    VarnixUserInputHandler* GetFreeSpinInput() const { return freeSpinInput_.get(); }

    // Developer options (the check boxes of the developer panel), for tests and tools.
    // Switched on, the insta-spin shows nothing of what is left to play: a screen shake under way ends
    // (it would otherwise go on drawing its offsets from the game's generator, ahead of what the
    // insta-spin plays, so a round played on would not draw as one left at that moment).
    void SetInstaSpin(bool on);
    void SetAutoPlay(bool on) { autoPlay_ = on ? 1 : 0; }
    void SetFeaturesOff(bool on) { featuresOff_ = on ? 1 : 0; }
    void SetStepStops(bool on) { stepStops_ = on ? 1 : 0; }
    bool IsInstaSpin() const { return instaSpin_ != 0; }
    bool IsAutoPlay() const { return autoPlay_ != 0; }
    bool IsFeaturesOff() const { return featuresOff_ != 0; }
    bool IsStepStops() const { return stepStops_ != 0; }
    bool IsDevPanelShown() const { return reelStopSlidersOn_ != 0; }
    int32_t GetForcedOutcome() const { return forcedOutcome_; }
    bool IsForcedOutcomeArmed() const { return forcedOutcomeArmed_ != 0; }
    // The developer panel shown or hidden as Shift+` toggles it (developer mode only), and a reel's
    // stop slider (null before the case screen makes it): a slider set to a step while the panel
    // shows moves its reel there in the next frame, as a drag of its puck does.
    void ShowDevPanel(bool shown);
    VarnixSnappingSliderControl* GetReelStopSlider(int reel) const {
        return reel >= 0 && reel < MaxReels ? reelStopSliders_[reel].get() : nullptr;
    }
    // Called by EvaluateSpin with the win list of every spin it evaluates, once the machine's lines,
    // scatters and the feature records paid with the spin are in it and before anything is paid
    // (the reels show the spin evaluated). For tests and tools that read what play pays; none by
    // default.
    using SpinEvaluationWatcher = std::function<void(const SlotMachineBase&, const std::vector<WinRecord>&)>;
    void WatchSpinEvaluations(SpinEvaluationWatcher watcher) { spinEvaluationWatcher_ = std::move(watcher); }

protected:
    // Shared pieces of the feature flow.
    void EnableGroup(VarnixInputListener* group, bool enabled);
    bool IsGroupEnabled(const VarnixInputListener* group) const;
    void BeginFreeSpinsNow();       // the free-spin start without a trigger display
    void StartFreeSpinsChained();   // the free-spin start of the chaining operations
    void EnterBonusGameNow();       // phase 12, screen 3 without a trigger display
    void EnterInGameBonusScreen();  // phase 11, screen 2: the in-game bonus starts (its trigger's end)
    void EnterExtraFeatureScreen(); // phase 13, screen 4: the extra feature starts (its trigger's end)
    // The count-up's end: an extra feature the spin wins starts (its trigger shown, or at once);
    // false when it wins none.
    bool StartExtraFeatureIfTriggered();
    void ShowBonusGameTrigger(); // phase 6 with the trigger shown, or at once when its time is 0
    void EnterInGameBonus();     // phase 5 with the trigger shown, or the in-game bonus at once
    // One step of a free spin's count-up: true while it is still counting (or waiting for its next
    // step), false once the win is all paid and the machine may go on.
    bool StepFreeSpinWinCountUp();
    void ShowTrigger(int phase, int symbol);
    void SetPhase(int phase);
    void StopStingerIfJackpot();
    void StartCoinSpray();
    // Developer mode writes the end of every count-up to the log.
    void LogCountedUp() const;
    void ReopenCounterSamples();
    // How a machine's counter stinger (PlayCounterStinger) treats free spins, the end sound and the
    // counter samples.
    struct CounterStingerOptions {
        enum FreeSpinSound : uint8_t {
            FreeSpinsChooseTier,            // free spins choose a tier as any other spin does
            FreeSpinsEngineCounter,         // the engine's own counter sound, its samples opened again
            FreeSpinsEngineCounterAsOpened, // the engine's own counter sound on the samples as they are
        };
        FreeSpinSound freeSpins = FreeSpinsEngineCounter;
        bool endSoundOn = true;    // a chosen tier switches the end sound on (false: it stays as it was)
        bool freshSamples = false; // new counter samples before they are opened again
    };
    // The PlayWinStinger body of the video machines that choose their counter sounds by tier
    // (ChooseWinStinger, machines/shared/TieredWinStinger.h): nothing for a total bet of 0; otherwise
    // `chooseTier` gets the spin's win in total bets and sets the counter's loop, length and end
    // sound (in free spins, unless they choose a tier, the counter is the engine's own instead); the
    // counter samples then open again on the counter's names and the counter sound starts.
    void PlayCounterStinger(const CounterStingerOptions& options, const std::function<void(int64_t)>& chooseTier);
    void UpdateDevSlidersBefore();
    void UpdateDevSlidersAfter();
    // The developer panel's check boxes; false when the click missed them.
    bool HandleDevPanelClick(const OIS::MouseEvent& e, OIS::MouseButtonID id);
    bool HandleDevPanelKey(const OIS::KeyEvent& e); // Shift+` shows or hides the panel
    bool HandleDeveloperKey(const OIS::KeyEvent& e);
    // Pays whatever the machine still owes the player into the credit meter, once, as play would
    // have paid it: a spin still turning lands first (EndSpinNow); every feature won is then played
    // out at once in the order play reaches them (SettleOwedFeatures: a feature won in a free spin
    // before the spins left, what the triggering spin starts after its free spins before that spin
    // is paid, an extra feature after the count-up); the free spins won and not played are played at
    // once; the pending win, the free-spin total and the spin that started them are paid. Used
    // before leaving (CashOut(true)).
    void SettleOwedWinnings();
    // The features owed now, moved on until none is left: the machine plays the feature it is in out
    // at once (PlayOwedFeatureAtOnce); the engine opens a feature whose trigger is on show and ends
    // a feature's closing pause at once (SkipWaitOfPhase). True when anything moved.
    bool SettleOwedFeatures();
    // A trigger display or closing pause ended at once: the phase's update runs as once its time is
    // over (a machine's own update of it included), and where the machine still waits (a movie of
    // its own), the engine ends the wait as the phase's end does. False in any other phase.
    bool SkipWaitOfPhase();
    // Free spins the player has won and not played yet, played at once: each draws its stops as a
    // spin of the reels does, lands at once and puts its wins into the free-spin total, as its
    // count-up would; nothing is shown or sounded. The round is then ended by SettleOwedWinnings.
    //   Free spins handed over but not started (a trigger on show, a pick made, a bonus game won)
    // start first, without their display. A free spin still turning lands first and a win still
    // counting up goes into the total. During a feature of a free spin or the round's summary
    // nothing is played: the feature is settled first, or the round has no spin left.
    // SettleOwedWinnings calls it for every machine; a machine that must finish a feature of its
    // own before the spins are played calls it from its CashOut first.
    void PlayFreeSpinsAtOnce();
    // A paid spin still turning ends now as its reels' stop ends it: they land on the stops drawn at
    // its launch and the features it wins start as they would. A machine that settles features of
    // its own in its CashOut calls it first, so a feature the landing starts is settled there too.
    void EndSpinNow();
    // Developer mode writes where the reels stopped to the log ("Dev Mode: reels stopped at" and
    // each reel's top stop), for every spin that lands, free spins played at once too.
    void LogReelStops();
    // The wins of a free spin played at once, into the win list: the spins a retrigger adds
    // (CheckFreeSpinsTrigger, its display skipped) and the spin's lines and scatters. A machine whose
    // free spins win more (a multiplier, wilds that stay or grow, a feature played at once) adds it
    // here.
    virtual void EvaluateFreeSpinAtOnce();
    // What the end of a free spin's count-up starts in play (a chase after the spin, an extra
    // feature its win starts), played at once after a free spin played at once is paid into the
    // total and before the next spin (a spin it wins is played next). Nothing by default.
    virtual void PlayFreeSpinEndAtOnce() {}

    // --- a feature owed on leaving ------------------------------------------------------------------
    // A feature is the player's from the moment the stops that trigger it are drawn; leaving or
    // closing never loses it (SettleOwedWinnings). This is the machine's side: the feature the
    // machine is in, from wherever it stands (its screen opening, a movie, a prompt or rules screen,
    // a choice awaited, an animation under way, a state of the machine's own between a spin and its
    // count-up), played out at once by the same body as the developer's insta-spin, so the two
    // cannot drift: every choice not yet made taken as the insta-spin takes it (drawn from the
    // machine's generator), never the feature's maximum; the round recorded as its normal end
    // records it (feature block, round counter, largest win, achievements); the machine then left as
    // that end leaves it (the closing pause, EndBonusScreen, EndInGameBonusScreen, a chaining
    // operation, its own count-up state). True when it moved the round on; false when the machine is
    // in no feature of its own (the engine then opens a feature whose trigger is on show, ends a
    // closing pause, plays free spins at once and pays the spin). Every machine with a feature of its
    // own overrides it; the engine calls it only while settling.
    virtual bool PlayOwedFeatureAtOnce() { return false; }
    // The leave log's name for the feature the machine is in (SettleOwedWinnings writes a line for each
    // feature it settles): by its phase "free spins", "in-game bonus", "bonus game" or "extra feature",
    // else "feature" (a state of the machine's own). A machine may give its feature a name of its own.
    virtual std::string GetOwedFeatureName();
    // A choice a body played at once on leaving has taken ("pick 12"), for the feature's line of the
    // leave log; nothing outside leaving, so the insta-spin's body can say it in play as well.
    void NoteLeaveChoice(const std::string& choice);
    // SettleOwedWinnings is under way: what is played now is played at once on leaving.
    bool IsSettlingOnLeave() const { return leaveLedger_ != nullptr; }

private:
    void PayPendingWinNow();     // the pending win into the meters (the free-spin total in free spins)
    void EndFreeSpinRoundNow();  // the spins left played at once, the round ended and what follows it
    void SettleFreeSpinAtOnce(); // the free spin on the reels evaluated into the total
    // Whether the seat frame reacts to a spin's outcome: half of the spins, by a draw of the
    // generator.
    static bool SeatFrameReacts();
    // The award a win of `won` credits shows by its size in total bets (AwardLevelForRatio), -1 for
    // none.
    int AwardLevelOfWin(int64_t won) const;
    // What showing a spin's outcome draws from the generator (EvaluateSpin: the seat frame's
    // reaction, an award's confetti), drawn alike for a spin played at once and not shown, so that
    // the spins after it draw what they draw after a shown one.
    void DrawAsTheShownSpinDraws(int64_t won, bool listed);
    void AddFreeSpinWinAtOnce(int64_t won); // a free spin's win into the total (a charge from the credits)
    void LogFreeSpinsPlayedAtOnce();
    bool freeSpinsAtOnceLogged_ = false;
    // A step of the leave path measured for the leave log (LeaveLedger): what the money owed to the
    // player (the credit meter, the pending win and the free-spin total) gained between its start and
    // its end is its entry's. Nothing outside leaving.
    class LeaveStep {
    public:
        LeaveStep(SlotMachineBase& machine, const std::string& entry);
        ~LeaveStep();
        LeaveStep(const LeaveStep&) = delete;
        LeaveStep& operator=(const LeaveStep&) = delete;
        // The step played or ended a feature (its line is written even when it paid nothing).
        void Settled() { settled_ = true; }

    private:
        SlotMachineBase& machine_;
        bool settled_ = false;
    };
    int64_t OwedMoney() const;
    // The leave log's ledger from the start of SettleOwedWinnings (what is already owed opens the
    // spin's and the free spins' entries) to its end, which writes the lines.
    void BeginLeaveLedger();
    void EndLeaveLedger(bool settled);
    // Within an evaluation on leaving, the shares of the win list that belong to other entries than the
    // step's: a free-spin round's record to the free spins; the spin's own wins to the spin when the
    // evaluation pays the spin that started the feature (`spinOwed`).
    void NoteLeaveEvaluation(bool spinOwed);
    std::unique_ptr<LeaveLedger> leaveLedger_;
    std::vector<WinRecord> leaveFreeSpinRecords_; // the free-spin rounds' records leaving pays

protected:
    int64_t TotalBetCredits() const;
    bool IsIdle();
    bool IsBlocked();

    // --- a machine's literal tables ----------------------------------------------------------------------
    // The pay table ([symbol][count - 1], credits per credit bet on the line) and each symbol's
    // four-of-a-kind achievement.
    template <size_t Symbols>
    void CopyPayTable(const int32_t (&pays)[Symbols][MaxCountOfAKind], const int32_t (&achievements)[Symbols]) {
        static_assert(Symbols <= SymbolCount, "more symbols than the engine holds");
        for (size_t s = 0; s < Symbols; ++s) {
            for (int c = 0; c < MaxCountOfAKind; ++c)
                payTable_[s][c] = pays[s][c];
            symbolAchievements_[s] = achievements[s];
        }
    }
    // One set of strips ([reel][stop]) into the reels.
    template <size_t Reels, size_t Length> void CopyReelStrips(const int32_t (&strips)[Reels][Length]) {
        static_assert(Reels <= MaxReels && Length <= MaxStripLength, "strips larger than the engine holds");
        for (size_t r = 0; r < Reels; ++r)
            for (size_t i = 0; i < Length; ++i)
                reelStrips_[r][i] = strips[r][i];
    }
    // The stop a developer outcome gives a reel from a table of [outcome - firstOutcome][reel]
    // (-1: any stop); a random stop of the strip for an outcome or reel the table does not fix.
    template <size_t Outcomes, size_t Reels>
    int TableForcedStop(const int32_t (&stops)[Outcomes][Reels], int firstOutcome, int reel) {
        const int outcome = forcedOutcome_ - firstOutcome;
        if (reel >= 0 && reel < static_cast<int>(Reels) && outcome >= 0 && outcome < static_cast<int>(Outcomes) &&
            stops[outcome][reel] >= 0)
            return stops[outcome][reel];
        return static_cast<int>(RandomUInt32() % static_cast<uint32_t>(StripLength()));
    }

    // --- the statistics-session bodies the machines share -------------------------------------------
    // Thin wrappers over OpenStatsSession / EndStatsSessionWithMerge / LoadStoredStats, one per
    // record layout; a machine binds the one its record needs (BeginStatsSession, EndStatsSession,
    // SwitchMoneyWorld, OnFreeSpinsEnded). Only the "WithCounters" openings write the bonus-round
    // counter and the stats byte (offsets 80 and 84) into a new session record; every ending
    // writes them back whole (bytes 81..83 as loaded). The endings ignore whether the player leaves.
    void BeginBaseOnlyStatsSession();               // 88 bytes
    void BeginOneFeatureStatsSession();             // 112 bytes
    void BeginOneFeatureStatsSessionWithCounters(); // 112 bytes, 80 and 84 from the counters
    void BeginTwoFeatureStatsSession();             // 136 bytes
    void BeginTwoFeatureStatsSessionWithCounters(); // 136 bytes, 80 and 84 from the counters
    void BeginThreeFeatureStatsSession();           // 160 bytes
    void EndBaseOnlyStatsSession();                 // MergeBaseOnlyStats, 88 bytes
    // The session's spins (offset 0) and credits won (offset 72) go into the stored totals that the
    // spin achievements count, then the 112- or 136-byte ending.
    void EndOneFeatureStatsSessionWithTotals();
    void EndTwoFeatureStatsSessionWithTotals();
    void EndThreeFeatureStatsSession(); // MergeThreeFeatureStats, 160 bytes
    // The session's spins and credits won into the stored totals alone (nothing without a session
    // record), for machines that end their sessions with a record and merge of their own.
    void AddSessionToStoredTotals();
    // The engine's world switch, then the new world's record (denomination, stored totals,
    // counters) and the denomination buttons. One per record size: 88, 112, 136 and 160 bytes.
    void SwitchMoneyWorldBaseOnly();
    void ReloadOneFeatureStatsForWorld();              // also the one-feature switch (SwitchMoneyWorldOneFeature)
    void SwitchMoneyWorldReloadingStats();             // 136 bytes (also VideoSlotPomfrett::SwitchMoneyWorld)
    void SwitchMoneyWorldReloadingThreeFeatureStats(); // 160 bytes
    // A finished free-spin round into the first feature block (offset 88) in the machine's block
    // layout (GetFeatureBlockLayout): rounds + 1, the round's total added, the larger largest kept.
    // A round that paid nothing still counts.
    void RecordFreeSpinRound();
    // RecordFreeSpinRound, then the bonus-round counter (byte 80, stops at 255) + 1: achievement 22
    // from 10 rounds, 23 from 25; achievement 24 for a round of `bigRoundCredits` or more (10,000;
    // 5,000 is the body VideoSlotDidivizadev::OnFreeSpinsEnded); the counters go into 80 and 84.
    static constexpr int64_t BigFreeSpinRoundCredits = 10000;
    static constexpr int64_t BigFreeSpinRoundCreditsLow = 5000;
    void EndFreeSpinsWithAchievements(int64_t bigRoundCredits = BigFreeSpinRoundCredits);

    // --- developer state ---------------------------------------------------------------------------------
    uint8_t developerMode_ = 0;
    uint8_t reelStopSlidersOn_ = 0; // the developer panel with the reel-stop sliders is shown
    uint8_t graveWithShift_ = 0;    // Shift was held as the developer panel key went down
    uint8_t stepStops_ = 0;
    uint8_t instaSpin_ = 0; // insta-spin auto-play
    uint8_t featuresOff_ = 0;
    uint8_t autoPlay_ = 0;
    uint8_t forcedOutcomesAllowed_ = 0;
    uint8_t forcedOutcomeArmed_ = 0;
    int32_t forcedOutcome_ = 0;
    std::unique_ptr<VarnixSnappingSliderControl> reelStopSliders_[MaxReels];
    std::string devPanelImages_[2]; // panel, check mark
    std::unique_ptr<VarnixTextArea> reelStopLabels_[MaxReels];

    // --- spin and meters ---------------------------------------------------------------------------------
    uint32_t spinStart_ = 0;
    int32_t creditsBetThisSession_ = 0;
    int64_t creditMeter_ = 0;
    int32_t betPerLine_ = 0;
    int32_t linesPlayed_ = 0;
    int64_t paidMeter_ = 0;
    int32_t stripLength_ = 64;
    int32_t reelCount_ = 5;
    int32_t rows_ = 3;
    int32_t maxLines_ = 25;
    int32_t maxBetPerLine_ = 5;
    int32_t payChartPages_ = 3;
    int64_t pendingWin_ = 0;
    uint32_t lastCountUpStep_ = 0;
    int64_t freeSpinTotal_ = 0;
    int32_t freeSpinsLeft_ = 0;
    int32_t freeSpinsPlayed_ = 0;
    int64_t inGameBonusTotal_ = 0;
    int64_t bonusGameTotal_ = 0;
    int64_t extraFeatureTotal_ = 0;
    uint8_t inFreeSpins_ = 0;
    uint8_t moneyWorld_ = 0;
    int32_t loadProgress_ = 0;
    uint8_t winsAllShown_ = 0;
    uint8_t winDisplayChanged_ = 0;
    uint32_t lastWinStep_ = 0;
    uint8_t linesSelected_ = 0;
    uint8_t showPlayedLines_ = 0;
    uint8_t wildWin_ = 0;
    uint8_t firstLoadPending_ = 1;
    uint32_t stateTimer_ = 0;
    std::vector<Payline> paylines_;
    int32_t payTable_[SymbolCount][MaxCountOfAKind] = {};
    int32_t symbolAchievements_[SymbolCount] = {};
    int32_t reelStrips_[MaxReels][MaxStripLength] = {};
    int32_t screen_ = ScreenReels;
    int32_t phase_ = PhaseInsertMoney;
    FeaturePhaseNumbers featurePhases_;
    int32_t denominationIndex_ = 0;
    int32_t requestedDenomination_ = 0;
    int32_t reelDueToStop_ = 0;
    uint32_t stopDelay_[MaxReels] = {};
    uint32_t stoppableSince_[MaxReels] = {};
    int32_t triggerShowTime_ = DefaultTriggerShowTime;
    std::unique_ptr<SeatRecord> seatRecord_;
    uint8_t billInsertRunning_ = 0;
    int32_t billFrame_ = 0;
    uint32_t billFrameTime_ = 0;
    int32_t payChartPage_ = 0;
    int32_t displayedWin_ = 0;
    std::vector<WinRecord> wins_;
    SpriteAnimation animations_[AnimationCount];

    // --- widgets (created by the case screen) ----------------------------------------------------------
    std::unique_ptr<VarnixEditBox> amountBox_;
    std::unique_ptr<VarnixTextArea> balanceText_;
    std::unique_ptr<VarnixSnappingSliderControl> denominationSlider_;
    std::unique_ptr<VarnixButton> caseButtons_[CaseButtonCount];
    std::unique_ptr<VarnixButton> denominationButtons_[12];
    bool denominationHover_[12] = {};
    // The insert-money panel's images of the stepper and honeycomb cases, named by their case
    // screens (the video engine keeps its own in its texture table).
    std::string insertMoneyPopUpImage_;
    std::string dreamWorldCheckImage_;
    std::string realWorldCheckImage_;
    std::string billInsertFrameNames_[13];
    std::string denominationImageNames_[12];

    // Input groups. The engine makes the first five; machines with these features make the
    // in-game bonus, bonus-game and extra-feature inputs.
    std::unique_ptr<VarnixInputListener> mainControls_;
    std::unique_ptr<VarnixInputListener> payChartControls_;
    std::unique_ptr<VarnixUserInputHandler> handPayInput_;
    std::unique_ptr<VarnixInputListener> insertMoneyPanel_;
    std::unique_ptr<VarnixUserInputHandler> freeSpinInput_;
    std::unique_ptr<VarnixInputListener> inGameBonusInput_;
    std::unique_ptr<VarnixInputListener> bonusGameInput_;
    std::unique_ptr<VarnixInputListener> extraFeatureInput_;

    // --- sounds, movie, statistics ---------------------------------------------------------------------
    int32_t lastStinger_ = SlotSoundNone;
    uint8_t introPending_ = 1;
    std::unique_ptr<VarnixSample> samples_[SampleCount];
    CreditCounterState creditCounter_;
    std::unique_ptr<VarnixBinkVideo> coinSprayMovie_;
    uint32_t sessionStart_ = 0;
    std::unique_ptr<uint8_t[]> sessionStats_;
    int sessionStatsSize_ = 0;
    int32_t lowWinLimit_ = 250;
    int32_t jackpotWinLimit_ = 3500;
    int32_t winStreak_ = 0;
    int32_t lossStreak_ = 0;
    uint8_t newSessionOnInsert_ = 0;
    uint8_t sessionOpen_ = 0;
    std::string spinMessage_;
    std::unique_ptr<SlotMachineAwardEffectsManager> awardEffects_;
    // The 4-byte progress counter at offset 80 of the statistics record, kept raw: byte 80 is the
    // bonus-round count (it stops at 255), bytes 81..83 stay as loaded unless a machine counts in
    // them. statsByte_ is the byte at offset 84. All go back into the session record at its end.
    uint8_t bonusRounds_ = 0;
    uint8_t bonusRoundBytes_[3] = {};
    uint8_t statsByte_ = 0;
    int32_t storedSpins_ = 0;
    int64_t storedCreditsWon_ = 0;
    uint8_t firstUpdateDone_ = 0;
    // Feature-symbol landing sounds played in this spin; PrepareSpin clears it (re-spins that do
    // not prepare a spin keep counting).
    int32_t featureStopSoundCount_ = 0;

    // The cell state that shows a winning symbol: animated when its animation has frames.
    int CellStateForSymbol(int symbol) const;
    // The strip length in use, kept within 1..MaxStripLength.
    int StripLength() const;
    // Removes a widget from the child list and deletes it.
    template <typename T> void DropChild(std::unique_ptr<T>& child) {
        if (!child) return;
        RemoveChild(child.get());
        child.reset();
    }

    std::string typedAmount_; // the amount text while no amount box exists

private:
    // Evaluates the spin on the live reels without any display and pays it into the free-spin
    // total (in free spins) or the credit meter, reporting a paid spin like EvaluateSpin. The
    // records already in the list are paid with it when `keepListedRecords` is set.
    void SettleLiveSpin(bool keepListedRecords);
    // Pays what the running extra feature has won so far (leaving during it).
    void SettleExtraFeature();
    bool WinListHoldsFeatureRecords() const;
    // Free spins that add more free spins: the spin that added them is paid into the free-spin
    // total like any other free spin, and the saved reels keep the spin that started the round.
    // False (nothing done) outside free spins.
    bool ContinueFreeSpinsAfterRetrigger();
    // The "Free Spins Paid:" records of free spins that have ended are owed until the spin that
    // started them is evaluated. Each is paid exactly once: the record still in the list, or the
    // machine's exact copy after a feature cleared the list, or else the engine adds it again;
    // further exact copies are taken out.
    void SettleFreeSpinRecords();

    int coinSprayStarts_ = 0;
    bool spinUnsettled_ = false; // the live reels hold a spin not evaluated yet (a feature runs)
    struct OwedFreeSpinRecord {
        WinRecord record; // as MakeFeatureWin returned it when the free spins ended
        bool cleared;     // the win list was emptied since it was added
    };
    std::vector<OwedFreeSpinRecord> owedFreeSpinRecords_;
    int32_t sliderLastStep_[MaxReels] = {-1, -1, -1, -1, -1};
    SpinEvaluationWatcher spinEvaluationWatcher_;
};
