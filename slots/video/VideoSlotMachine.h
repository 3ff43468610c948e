#pragma once
// VideoSlotMachine: the base of every five-reel video machine.
//
// The game cycle (phases, features, free spins, commands and money, settling on leaving, input,
// sounds and statistics) is SlotMachineBase's; its opening comment maps the phases. This class adds
// the five reels of three or four rows: their strips, cells and motion, the paylines and the
// helpers that read them, the lighting of winning cells, the drawing of the frame and the case
// screen.
//
// Files of the class, by concern: VideoSlotMachine.cpp (construction, the case screen's loading
// stages, release), ...Reels.cpp (strips, cells, spin start, reel motion, landing at once),
// ...Evaluation.cpp (paylines and the helpers that read the reels), ...Drawing.cpp (the frame's
// drawing, lighting, overlays, hand pay); the case screen is VideoSlotCaseScreen, the overlays and
// meters VideoSlotPaylineOverlay and VideoSlotMeterDisplay.
//
// What a machine overrides:
//   Constructor: after the base constructor and its own members, call in this order
//     ResetMachineState();    // the machine's override calls the base first, then sets rows_,
//                             // maxLines_, maxBetPerLine_, payChartPages_, stripLength_ ...
//     BuildPaylines(); InitCellPositions(); LoadReelStrips(); LoadPayTable(); InitReels();
//     LoadStoredStats(recordSize);  // denomination and stored totals of the player's record
//   LoadReelStrips(): write reelStrips_[reel][stop] (symbol ids 0..39) for stops
//     0..stripLength_ - 1 of the five reels, one set per money world if the machine has two
//     (moneyWorld_ tells which); LoadFreeSpinReelStrips() swaps in the free-spin set.
//   LoadPayTable(): call the base (clears the table, symbol achievements -1), then write
//     payTable_[symbol][count - 1] = credits per credit bet on the line, and symbolAchievements_.
//   Symbols: IsWild / IsScatter / Is...Symbol and Get...Symbol (-1 = the machine has none),
//     GetJackpotSymbol; texture names 0..39 (textureNames_) are the symbol images.
//   Evaluation: EvaluateLine(symbols, line) receives the five symbols under played line `line`
//     (GetLineCellSymbol of each cell, which a machine with wild cells overrides) and appends
//     WinKindPayline records with AddWin (amount = payTable_ x betPerLine_, text "Line N Paid:" and
//     the amount); EvaluateScatters() appends scatter wins (amount a multiple of the total bet) and
//     any feature win (MakeFeatureWin). The helpers CountLineRun, CountSymbolOn..., IsSymbolAt read
//     the live reels. The engine adds the wins up, counts them into the credit meter and records the
//     statistics.
//   Features: CheckFreeSpinsTrigger (also adds to freeSpinsLeft_), CheckBonusGameTrigger,
//     CheckInGameBonusTrigger, CheckExtraFeatureTrigger; a feature's winnings go into its total
//     (bonusGameTotal_ ...) and reach the credits as a MakeFeatureWin record.
//   Sounds: GetSoundName, GetReelSpinLoopName, PlayReelStopSound and the optional name operations.
//   Statistics: BeginStatsSession (usually OpenStatsSession(size)), EndStatsSession (usually
//     EndOneFeatureStatsSession / EndTwoFeatureStatsSession), SwitchMoneyWorld around the base.
//   GetForcedStop(reel): the developer outcome's stop for each reel.
//   Loading: the machine's LoadStep calls VideoSlotMachine::LoadStep while the progress is 0..20
//     (the engine's five case-screen stages), then its own stages from 25, and may finish with
//     AdvanceEmptyLoadSteps from 50. An override of Shutdown must call the base (it cashes out,
//     paying anything still owed, then releases sounds, controls and textures).
#include "slots/common/SlotMachineBase.h"
#include "slots/video/ReelState.h"
#include "slots/video/VideoSlotLayout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBitmapFont;
class VarnixTextArea;
class WinThresholdAlert;

class VideoSlotMachine : public SlotMachineBase {
    // The case screen's builder and two drawing helpers work on the machine's widgets and state.
    friend class VideoSlotCaseScreen;
    friend class VideoSlotPaylineOverlay;
    friend class VideoSlotMeterDisplay;

public:
    static constexpr int CellsPerReel = ReelState::CellCount;
    static constexpr int TextureNameCount = 157;

    // Texture-name table entries.
    static constexpr int TexSymbolFirst = 0;
    static constexpr int TexPaylineThreeRowFirst = 40;
    static constexpr int TexPaylineFourRowFirst = 65;
    static constexpr int TexPayBox = 105;
    static constexpr int TexPayBoxOverlay = 106;
    static constexpr int TexOverlayFirst = 107;
    static constexpr int TexInsertMoneyPopup = 109;
    static constexpr int TexDreamWorldCheck = 110;
    static constexpr int TexRealWorldCheck = 111;
    static constexpr int TexBillFirst = 112;
    static constexpr int TexPayChartFirst = 125;
    static constexpr int TexPlayerBox = 131;
    static constexpr int TexDenominationButtonFirst = 132;
    static constexpr int TexCaseDenominationFirst = 144;
    static constexpr int TexHandPayCheque = 156;

    VideoSlotMachine(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                     OIS::Mouse* mouse);
    ~VideoSlotMachine() override;

    // --- the operations of VarnixGameClass ---------------------------------------------------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void Draw() override;

    // --- layout, tables and reels ----------------------------------------------------------------------
    virtual void InitLayout();
    void ResetMachineState() override;
    void InitReels() override;
    void LoadReelStrips() override;
    void InitSavedReels() override;
    void SaveReels() override;
    void RestoreReels() override;
    void FadeInSavedCells(int ms) override;
    void FadeOutSavedCells(int ms) override;
    void FadeInReelCells(int ms) override;
    void FadeOutReelCells(int ms) override;
    void SetAllCellStates(int state) override;
    void SetCellState(int reel, int row, int state) override;
    virtual void FadeInCell(int reel, int row, int ms);
    virtual void FadeOutCell(int reel, int row, int ms);
    void StartSpin() override;
    virtual int SpinReel(int reel, float speed, int reverse);
    void UpdateReelMotion() override;
    void UpdateSavedCellFades() override;
    bool IsReelIdle(int reel) const override { return liveReels_[reel].motion == ReelIdle; }
    int GetReelStop(int reel) const override { return liveReels_[reel].stop; }
    void MoveReelToStop(int reel, int stop) override;
    void LandReelsNow() override;
    void LandNewSpinNow() override;
    void DrawStopsWithoutMotion() override;
    // The stop reel `reel` takes landing without motion: the developer's outcome or step stop, or
    // one drawn from the generator.
    int32_t StopLandedWithoutMotion(int reel);
    // Reel `reel` stands still showing its strip from `stop` down, every cell shown.
    void StandReelAtStop(int reel, int32_t stop);
    float GetReelCentreX(int reel) const override { return layout_.cellCentres[reel][1].x; }
    VarnixPoint GetSeatFramePosition() const override { return layout_.seatFrame; }
    std::string& DenominationButtonImage(int index) override {
        return textureNames_[TexDenominationButtonFirst + index];
    }

    // --- drawing ---------------------------------------------------------------------------------------
    virtual void DrawReelPlate();
    virtual void DrawCaseBackground();
    virtual void DrawUnderReelsHook() {}
    virtual void DrawReels();
    virtual void DrawSavedReels();
    virtual void DrawReelOverlay() {}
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
    virtual void DrawOverlayImages();
    virtual void DrawCaseButtons();
    virtual void DrawInsertMoneyPanel();
    virtual void DrawExtraAnimations();
    virtual void DrawForeground() {}
    virtual void DrawSymbolAnimation(int animation, int reel, int row);
    void DrawHandPay() override;
    void AnimateCell(int symbol, int reel, int row) override;
    void HighlightWin(const WinRecord& win) override;
    void HighlightTriggerWin(const WinRecord& win) override;

    // --- paylines and evaluation helpers ----------------------------------------------------------------
    virtual void BuildPaylines();
    virtual void InitCellPositions();
    void EvaluatePaylines() override;
    // The five symbols under played line `line` (0-based), reel by reel.
    virtual void EvaluateLine(const std::vector<int32_t>& symbols, int line) = 0;

protected:
    // The symbol a line reads in a cell (row 0..CellsPerReel - 1): a machine's wild cells override it.
    virtual int32_t GetLineCellSymbol(int reel, int row) { return liveReels_[reel].cells[row].symbol; }

public:
    int64_t EvaluateLineSymbols(const std::vector<int32_t>& symbols, int line, int betPerLine) override;
    virtual int CountLineRun(int symbol, int line, bool useWild);
    virtual int FindBestLine(int symbol, bool useWild);
    virtual int CountSymbolOnReels(int symbol, bool countWilds);
    virtual int CountSymbolOnReel(int reel, int symbol, bool countWilds);
    virtual int FindSymbolRow(int reel, int symbol);
    virtual int CountSymbolInRow(int row, int symbol, bool countWilds);
    virtual bool IsSymbolAt(int reel, int row, int symbol);

    // ================================================================================================
    // Plain operations (not virtual).

    static bool IsPayBoxOffsetLine(int line);
    bool IsSymbolOnFullPayline(int symbol);
    bool IsBonusSymbolOnFullPayline(int symbol);
    bool IsSymbol8OnFullPayline(int symbol);
    // The on-screen rectangle (normalised) of a cell of a reel.
    VarnixRect GetCellRect(VarnixRect& out, int reel, int cell) const;
    // Repaints the pay-box texture as a hollow frame of that colour.
    void PaintPayBoxFrame(int r, int g, int b);

    // --- read access for the case screen, tests and tools ----------------------------------------------
    const ReelState& GetReel(int reel) const { return liveReels_[reel]; }
    const ReelState& GetSavedReel(int reel) const { return savedReels_[reel]; }
    const VideoSlotLayout& GetLayout() const { return layout_; }
    const std::string& GetTextureName(int index) const { return textureNames_[index]; }

protected:
    // The engine's loading stages (progress 0, 5, 10, 15, 20), built by the case screen.
    void LoadStageCaseTextures();
    void LoadStageFontsAndTexts();
    void LoadStagePayChartTexts();
    void LoadStageMainButtons();
    void LoadStageInputGroups();
    void FillReelCells(ReelState& reel, int reelIndex, bool hidden);

    // A reel window's top and bottom edges and its cell size, in screen units.
    struct ReelWindow {
        float top = 0.0f;
        float bottom = 0.0f;
        float cellWidth = 0.0f;
        float cellHeight = 0.0f;
    };
    // Draws `image` as a cell centred at (x, y), cut to the window's top and bottom: a cell reaching
    // over an edge shows only its part inside, a cell wholly outside is not drawn.
    void DrawCellInWindow(const std::string& image, float x, float y, const ReelWindow& window);

    float reelSpinTime_[MaxReels] = {};
    float easeTopSpeed_ = 2.75f;
    VideoSlotLayout layout_;
    ReelState liveReels_[MaxReels];
    ReelState savedReels_[MaxReels];
    std::string reelPlate_;
    std::string textureNames_[TextureNameCount];
    // The machine's win-threshold alert, when it has one (not owned; the engine never makes one).
    WinThresholdAlert* winThresholdAlert_ = nullptr;

    // --- widgets of the case screen ----------------------------------------------------------------------
    std::unique_ptr<VarnixBitmapFont> meterFont_;
    std::unique_ptr<VarnixBitmapFont> panelFont_;
    std::unique_ptr<VarnixBitmapFont> handPayNameFont_;
    std::unique_ptr<VarnixBitmapFont> handPayAmountFont_;
    std::unique_ptr<VarnixTextArea> handPayNameText_;
    std::unique_ptr<VarnixTextArea> handPayAmountText_;
    std::unique_ptr<VarnixTextArea> handPayDateText_;
    std::unique_ptr<VarnixTextArea> handPayAmountLine_;
    std::unique_ptr<VarnixTextArea> creditMeterText_;
    std::unique_ptr<VarnixTextArea> paidMeterText_;
    std::unique_ptr<VarnixTextArea> linesText_;
    std::unique_ptr<VarnixTextArea> betPerLineText_;
    std::unique_ptr<VarnixTextArea> totalBetText_;
    std::unique_ptr<VarnixTextArea> winText_;
    std::unique_ptr<VarnixTextArea> statusText_;
    std::unique_ptr<VarnixTextArea> freeSpinWinText_;
    std::unique_ptr<VarnixTextArea> payChartCreditsText_;
    std::unique_ptr<VarnixTextArea> payChartBetText_;
    std::unique_ptr<VarnixTextArea> payChartTotalBetText_;
    std::unique_ptr<VarnixTextArea> payChartPaidText_;

private:
    void MarkRunCells(const WinRecord& win, int firstReel, int lastReel);
    bool IsValidCell(int reel, int row) const;

    std::vector<int32_t> lineSymbols_; // scratch for EvaluatePaylines
};
