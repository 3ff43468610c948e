#pragma once
// MechanicalSlotMachine: the base of the stepper-reel machines, whose 3, 4 or 5 reels look like the
// reels of an electromechanical slot machine: symbols separated by half-height blank stops on
// strips of 64 entries, three visible rows, 1 to 9 paylines and several coins bet per line.
//
// The game cycle (phases, features, free spins, commands and money, the count-up, settling on
// leaving, input, sounds and statistics) is SlotMachineBase's; its opening comment maps the phases.
// This engine numbers the phases after 9 one lower (MechanicalMachinePhase.h: 10 in-game bonus,
// 11 bonus game, 12 extra feature, 13 hand pay) and adds:
//   - the stepper reels: each reel starts 125 ms after its left neighbour, winds up by half a
//     blank, scrolls down through its strip one entry at a time (a symbol-to-symbol step is one
//     symbol high, a step to or from a blank shorter), may stop only once every reel to its left
//     is at rest and its own random delay has passed, runs its last six entries onto the target
//     and bounces twice; the symbol and blank heights come from the loaded images;
//   - the line evaluation by the machine (EvaluateLine, one call per played line; no scatter
//     evaluation), the blinking of winning symbols with their lit images, the counting helpers;
//   - the drawing of reels, pay glass, reel windows, paylines, per-line bets, meters, status texts,
//     insert-money panel and hand-pay cheque; the case screen (MechanicalSlotCaseScreen) and its
//     layout for 3, 4 and 5 reels (MechanicalCaseLayout).
//
// Files of the class, by concern: MechanicalSlotMachine.cpp (data model, construction, loading
// stages, release), ...Frame.cpp (the phases the engine times itself), ...Reels.cpp (strips,
// cells, the stepper motion, landing at once), ...Evaluation.cpp (paylines, the cells of a line,
// counting, the win display and lighting), ...Commands.cpp (money rules of this engine),
// ...Drawing.cpp (the frame's drawing), ...SoundsAndStats.cpp (sounds, notifications, statistics
// and the developer panel).
//
// What a machine overrides:
//   Constructor: after the base constructor, in this order ResetMachineState(); BuildPaylines();
//     InitCellPositions(); LoadReelStrips(); LoadPayTable(); InitReels(); then it reads its stored
//     statistics (LoadStoredStats) and makes its award effects (CreateAwardEffects).
//   ResetMachineState(): this class's first, then reelCount_ (3, 4 or 5), maxLines_ (1..9) and
//     maxBetPerLine_ (coins per line).
//   LoadReelStrips(): this class's first (every entry symbol 1), then reelStrips_[reel][0..63];
//     LoadFreeSpinReelStrips() the free-spin set. LoadPayTable(): this class's first, then payTable_.
//   Symbols: IsWild ... GetJackpotSymbol, IsBlankSymbol and GetBlankSymbol (the blank is one past
//     the last symbol); the images are symbolImageNames_[2 x id] (normal) and [2 x id + 1] (lit);
//     GetReelWildSymbol names the symbol whose image height is a symbol's height.
//   EvaluateLine(cells, line): the live cells under played line `line`, reel 1 first; it adds a
//     WinKindPayline record (amount in credits with the bet per line applied) for a paying line.
//   Features: CheckFreeSpinsTrigger (sets freeSpinsLeft_) and the other triggers and hooks of
//     SlotMachineBase. The engine pays no bonus total itself: a machine adds the feature's record
//     (MakeFeatureWin or its own) to the win list of the evaluation that ends it.
//   Sounds: GetSoundName (LeverPullSoundPath and ReelStopSoundPath for types 1 and 2),
//     GetReelSpinLoopName, PlayReelStopSound. Statistics: BeginStatsSession, EndStatsSession.
//     Developer: GetForcedStop(reel), the target of each reel in a forced outcome.
//   Loading: the machine's LoadStep calls this class's while the progress is below 30 and then runs
//     its own stages up to 100; it names its symbol images, its pay glass (payGlassName_) and its
//     pay-chart pages (payChartPageNames_) so that UnloadTextures releases them.
#include "engine/VarnixUtilities.h"
#include "slots/common/SlotMachineBase.h"
#include "slots/mechanical/MechanicalCaseLayout.h"
#include "slots/mechanical/MechanicalMachinePhase.h"
#include "slots/mechanical/MechanicalReelState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class MechanicalSlotMachine : public SlotMachineBase {
    // The case screen's builder works on the machine's widgets and names.
    friend class MechanicalSlotCaseScreen;

public:
    static constexpr int StripEntries = 64;
    static constexpr int StripMask = StripEntries - 1;
    static constexpr int CellsPerReel = MechanicalReelState::CellCount;
    static constexpr int SymbolImageCount = 2 * SymbolCount;
    static constexpr int PayChartPageCount = 6;
    static constexpr int LineCount = MechanicalCaseLayout::LineCount;
    // Reels scroll at this many screen heights per second; they start this far apart.
    static constexpr float ReelSpeed = 2.75f;
    static constexpr int32_t ReelStartSpacingMs = 125;
    // The centre of the middle row (pixel 283 of 768).
    static constexpr float MiddleRowY = 0.3684896f;
    // A symbol's height when its image is missing or has no height (116 pixels of 768); a blank is
    // then half of it.
    static constexpr float FallbackSymbolHeight = 116.0f / 768.0f;

    static constexpr const char* SharedSoundFolder = "../../Slots/Shared/Sounds/";
    static constexpr const char* LeverPullSoundPath = "../../Slots/Shared/Sounds/3ReelLeverPull.ogg";
    static constexpr const char* ReelStopSoundPath = "../../Slots/Shared/Sounds/3ReelReelStop.ogg";
    static constexpr const char* ElectricBuzzSoundPath = "../../Slots/Shared/Sounds/ElecBuzz.ogg";

    MechanicalSlotMachine(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                          OIS::Mouse* mouse);
    ~MechanicalSlotMachine() override;

    // --- the operations of VarnixGameClass ---------------------------------------------------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void Draw() override;
    void LoadSounds() override;
    void ReleaseSounds() override;

    // --- layout, tables and reels ------------------------------------------------------------------------
    virtual void InitLayout();
    void ResetMachineState() override;
    void LoadReelStrips() override;
    void InitReels() override;
    void InitSavedReels() override;
    void SaveReels() override;
    void RestoreReels() override;
    void FadeInSavedCells(int ms) override;
    void FadeOutSavedCells(int ms) override;
    void FadeInReelCells(int ms) override;
    void FadeOutReelCells(int ms) override;
    void SetAllCellStates(int state) override;
    void SetCellState(int reel, int row, int state) override;
    void StartSpin() override;
    // Starts one reel as StartSpin starts each (its start delay reel x 125 ms), with the controls
    // and the spin sound.
    virtual void StartReel(int reel);
    // Chooses the reel's target (forced, step mode or random) and starts its wind-up.
    virtual void SpinReel(int reel, float speed);
    void UpdateSpinning() override;
    void UpdateReelMotion() override;
    void UpdateSavedCellFades() override;
    // Once per frame for each symbol that an animated live cell shows.
    virtual void OnReelMotionStep(int symbol) {}
    int GetReelStopDelay(int reel) override;
    bool IsReelIdle(int reel) const override;
    int GetReelStop(int reel) const override;
    void MoveReelToStop(int reel, int stop) override;
    void LandReelsNow() override;
    void LandNewSpinNow() override;
    void DrawStopsWithoutMotion() override;
    float GetReelCentreX(int reel) const override;
    VarnixPoint GetSeatFramePosition() const override { return layout_.PlayerFramePosition; }
    std::string& DenominationButtonImage(int index) override { return denominationImageNames_[index]; }
    // A symbol's and a blank's height in screen heights, from the images of GetReelWildSymbol and
    // GetBlankSymbol (never 0: a missing image falls back to FallbackSymbolHeight, a blank to half
    // a symbol).
    float GetSymbolHeight();
    float GetBlankHeight();
    // The distance the reel scrolls before its next step: the spacing of its rows 2 and 3.
    float StepDistance(const MechanicalReelState& reel, float symbolHeight, float blankHeight);

    // --- the phases this engine times itself ----------------------------------------------------------
    void UpdateFreeSpinWinCountUp() override;
    void UpdateFreeSpinsEnded() override;
    void UpdateInGameBonusEnded() override;

    // --- paylines, evaluation and the win display --------------------------------------------------------
    virtual void BuildPaylines();
    virtual void InitCellPositions() {}
    void EvaluatePaylines() override;
    // The live cells under played line `line` (0-based), reel 1 first.
    virtual void EvaluateLine(const std::vector<MechanicalReelCell*>& cells, int line) = 0;
    // Every pay comes from the lines or a feature's record.
    void EvaluateScatters() override {}
    // Not called by the engine; every machine supplies an empty body.
    virtual void ReservedMachineHook() = 0;
    // The run of exactly `symbol` from reel 1 along a line (wilds do not count); 0 for a line
    // outside the paylines.
    virtual int CountLineRun(int symbol, int line);
    // The first played line whose run of `symbol` is longer than every earlier one's; -1 for none.
    virtual int FindBestLine(int symbol);
    // The visible rows (2..4) of the reels showing `symbol`, each wild counted once more when
    // countWilds is set (a wild that is the symbol counts twice).
    virtual int CountSymbolOnReels(int symbol, bool countWilds);
    virtual int CountSymbolOnReel(int reel, int symbol, bool countWilds);
    // The first visible row (2, 3 or 4) of the reel showing `symbol`, else -1.
    virtual int FindSymbolRow(int reel, int symbol);
    // Lights (lit) or unlights the displayed win's symbols: on its line for a payline win, anywhere
    // on the reels for a feature win; every other cell is unlit.
    virtual void LightWinCells(bool lit);
    // The displayed win lights at once and blinks every 500 ms (a machine that adds its own
    // highlighting calls this first).
    void HighlightWins() override;
    void HighlightWin(const WinRecord& win) override {}
    void CycleWins() override;
    void ShowNextWin() override;
    bool IsTopJackpotWin() override;
    void AnimateCell(int symbol, int reel, int row) override;

    // --- symbols ---------------------------------------------------------------------------------------
    virtual bool IsBlankSymbol(int symbol) = 0;
    virtual int GetBlankSymbol() = 0;
    virtual int GetReelWildSymbol() { return GetWildSymbol(); }

    // --- money, sounds, notifications and statistics of this engine -------------------------------------
    bool IsInsertCapOn() const override;
    void PlaySound(int type, bool loop) override;
    void PlayWinStinger() override;
    // Free spins count with the engine's own counter sound until they end, whatever the machine's.
    void ResetCreditCounterForFreeSpins() override { SlotMachineBase::ResetCreditCounter(); }
    void NotifySpinPlayed() override;
    bool AwardsSpinAchievements() const override { return false; }
    FeatureBlockLayout GetFeatureBlockLayout() const override { return FeatureBlockLayout::Mechanical; }
    void DrawDevPanel() override;

    // --- drawing ---------------------------------------------------------------------------------------
    virtual void DrawPayGlass();
    virtual void DrawCaseBackground();
    virtual void DrawReelPlate() {}
    virtual void DrawReels();
    virtual void DrawSpinningReels();
    virtual void DrawReelWindows();
    virtual void DrawPaylines();
    virtual void DrawAfterPaylinesHook() {}
    virtual void DrawPayChartScreen();
    virtual void DrawInGameBonusScreen() {}
    virtual void DrawBonusGameScreen() {}
    virtual void DrawExtraFeatureScreen() {}
    virtual void DrawReelSymbols();
    virtual void DrawInGameBonusReels() {}
    virtual void DrawStatusTexts();
    virtual void DrawMeters();
    virtual void DrawLineBets();
    virtual void DrawCaseButtons();
    virtual void DrawInsertMoneyPanel();
    virtual void DrawExtraAnimations() {}
    virtual void DrawForeground() {}
    // An animated live cell is drawn here instead of by the engine (centre x, y).
    virtual void DrawSymbolAnimation(int symbol, int reel, int row, float x, float y) {}
    void DrawHandPay() override;
    void DrawAwardEffects();

    // --- read access for tests and tools -----------------------------------------------------------------
    const MechanicalReelState& GetReel(int reel) const { return liveReels_[reel]; }
    const MechanicalReelState& GetSavedReel(int reel) const { return savedReels_[reel]; }
    const MechanicalCaseLayout& GetLayout() const { return layout_; }
    // MechanicalCaseLayout::ReelSet of the machine's reel count.
    int GetReelSet() const { return MechanicalCaseLayout::ReelSet(reelCount_); }
    int32_t GetBlinkCounter() const { return blinkCounter_; }
    const std::string& GetSymbolImageName(int index) const { return symbolImageNames_[index]; }
    VarnixSample* GetElectricBuzz() const { return electricBuzz_.get(); }

protected:
    bool IsValidReel(int reel) const { return reel >= 0 && reel < MaxReels; }
    bool IsValidCell(int reel, int row) const { return IsValidReel(reel) && row >= 0 && row < CellsPerReel; }
    // The reel's seven rows from its strip at its stop, every cell shown or hidden, unlit.
    void FillReel(MechanicalReelState& reel, int reelIndex, bool hidden);
    // Rows 0..6 from the strip at the reel's stop, symbols only.
    void RefillRows(MechanicalReelState& reel, int reelIndex);
    // The reel comes to rest on its target: OnReelStopped, the stop sounds, then the bounce.
    void LandReel(MechanicalReelState& reel, int reelIndex, uint32_t now);
    // Developer insta-spin and auto-spin: no waits at the ends of features and free-spin wins.
    bool IsFastDeveloperPlay() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    // A spin the machine starts by itself while it is left lands as the insta-spin lands it (its
    // stops drawn at once by DrawStopsWithoutMotion): set around that spin's start.
    bool spinStartsAtOnce_ = false;
    // The reels of the live or saved set as the frame shows them.
    void DrawReelSet(const MechanicalReelState* reels, bool live);
    void DrawReelCell(const MechanicalReelCell& cell, int reel, int row, float x, float y, bool live, uint32_t now);

    MechanicalCaseLayout layout_;
    MechanicalReelState liveReels_[MaxReels];
    MechanicalReelState savedReels_[MaxReels];
    std::vector<MechanicalReelCell*> lineCells_; // EvaluatePaylines' list, kept for its capacity
    int32_t blinkCounter_ = 0;
    uint32_t blinkTime_ = 0;
    std::unique_ptr<VarnixSample> electricBuzz_;

    // --- texture names -------------------------------------------------------------------------------
    // The machine's own: its symbol images (normal at 2 x id, lit at 2 x id + 1), the pay glass
    // (its case over the reels, see-through at the reel windows) and the pay-chart pages.
    std::string symbolImageNames_[SymbolImageCount];
    std::string payGlassName_;
    std::string payChartPageNames_[PayChartPageCount];
    // The case's, filled by the loading stages.
    std::string paylineImageNames_[MechanicalCaseLayout::ReelSetCount][LineCount];
    std::string reelOverlayName_;
    std::string singlePaylineName_;
    std::string paylineWordingName_;
    std::string payBoxImage_;
    std::string payBoxOverlayImage_;
    std::string handPayChequeImage_;
    std::string caseDenominationNames_[12];
    std::string paylineHighlightNames_[LineCount];
    std::string bottomMeterImage_;

    // --- widgets of the case screen ----------------------------------------------------------------------
    std::unique_ptr<VarnixBitmapFont> meterFont_;
    std::unique_ptr<VarnixBitmapFont> entryFont_;
    std::unique_ptr<VarnixBitmapFont> handPayNameFont_;
    std::unique_ptr<VarnixBitmapFont> handPayAmountFont_;
    std::unique_ptr<VarnixBitmapFont> digitFont_;
    std::unique_ptr<VarnixTextArea> handPayNameText_;
    std::unique_ptr<VarnixTextArea> handPayAmountText_;
    std::unique_ptr<VarnixTextArea> handPayDateText_;
    std::unique_ptr<VarnixTextArea> handPayAmountLineText_;
    std::unique_ptr<VarnixTextArea> creditsMeterText_;
    std::unique_ptr<VarnixTextArea> winMeterText_;
    std::unique_ptr<VarnixTextArea> linesMeterText_;
    std::unique_ptr<VarnixTextArea> betPerLineMeterText_;
    std::unique_ptr<VarnixTextArea> totalBetMeterText_;
    std::unique_ptr<VarnixTextArea> statusLeftText_;
    std::unique_ptr<VarnixTextArea> statusCentreText_;
    std::unique_ptr<VarnixTextArea> statusRightText_;
    std::unique_ptr<VarnixTextArea> payChartCreditsText_;
    std::unique_ptr<VarnixTextArea> payChartBetPerLineText_;
    std::unique_ptr<VarnixTextArea> payChartTotalBetText_;
    std::unique_ptr<VarnixTextArea> payChartWinText_;
    std::unique_ptr<VarnixTextArea> lineBetTexts_[LineCount];
};
