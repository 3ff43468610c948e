#pragma once
// HexagonSlotMachine: the base of the honeycomb machine.
//
// Instead of five reels of rows the machine shows a honeycomb of 19 cells: five columns of seven
// cells (rows 0..6), of which the outer columns show three, the next two four and the centre
// column five (HoneycombTables.h). Each column scrolls through its own strip; 36 zig-zag paylines
// of one cell per column run across the honeycomb. The game cycle (phases, features, free spins,
// commands and money, settling on leaving, input, sounds and statistics) is SlotMachineBase's; its
// opening comment maps the phases. This class adds the columns, the cells under a payline and the
// counting helpers, the lighting of winning cells, the drawing of the frame and the case screen.
//
// Files of the class, by concern: HexagonSlotMachine.cpp (construction, loading stages, release),
// ...Reels.cpp (strips, cells, spin start, column motion, landing at once), ...Evaluation.cpp
// (paylines, the cells under a line, counting, lighting), ...Drawing.cpp (the frame's drawing,
// pay boxes, line markers, status texts, meters, insert-money panel, pay charts, hand pay); the
// case screen is HexagonSlotCaseScreen, the layout table HoneycombCaseLayout.
//
// What a machine overrides:
//   Constructor: after the base constructor and its own members, call in this order
//     ResetMachineState(); BuildPaylines(); InitCellPositions(); LoadReelStrips(); LoadPayTable();
//     InitReels(); LoadStoredStats(recordSize);
//     (a machine's ResetMachineState calls this class's first, then sets maxLines_ (36 for every
//     payline), stripLength_ ...).
//   LoadReelStrips(): reelStrips_[column][stop]; LoadFreeSpinReelStrips() the free-spin set.
//   LoadPayTable(): call the base, then payTable_[symbol][count - 1] and symbolAchievements_.
//   Symbols: IsWild ... GetJackpotSymbol; the symbol images are symbolImageNames_ (0..39).
//   Evaluation: EvaluateLine(cells, line) gets the five cells under played line `line`, column 1
//     first, and appends WinKindPayline records; EvaluateScatters() appends scatter and feature
//     wins. Counting helpers: CountLineRun, FindBestLine, CountSymbolOnReels (the 19 visible
//     cells), CountSymbolOnReel, FindSymbolRow, CountSymbolInRow, IsSymbolAt.
//   Features, sounds, statistics, forced stops: as on every engine (SlotMachineBase.h).
//   Loading: the machine's LoadStep calls HexagonSlotMachine::LoadStep while the progress is 0..20,
//     then runs its own stages from 25; it names its reel plate, symbol images and pay-chart pages
//     (reelPlate_, symbolImageNames_, payChartPageNames_) so that UnloadTextures releases them.
//   Case images: GetReelRimsName, GetReelWindowPlateName, GetLineMarkerName(line) (empty: none).
#include "slots/common/SlotMachineBase.h"
#include "slots/hexagon/HexagonReelState.h"
#include "slots/hexagon/HoneycombCaseLayout.h"
#include "slots/hexagon/HoneycombTables.h"
#include "engine/VarnixImage.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

class VarnixBitmapFont;
class VarnixTextArea;

class HexagonSlotMachine : public SlotMachineBase {
    // The case screen's builder works on the machine's widgets and names.
    friend class HexagonSlotCaseScreen;

public:
    static constexpr int ColumnCount = Honeycomb::ColumnCount;
    static constexpr int CellsPerColumn = HexagonReelState::CellCount;
    static constexpr int PayChartPageCount = 6;

    HexagonSlotMachine(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                       OIS::Mouse* mouse);
    ~HexagonSlotMachine() override;

    // --- the operations of VarnixGameClass ---------------------------------------------------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void Draw() override;

    // --- layout, tables and columns --------------------------------------------------------------------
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
    // Launches one column; the engine uses speed 3.75 and direction 0 (down), a machine may spin
    // a column up (direction 1). Returns the target stop.
    virtual int SpinReel(int reel, float speed, int direction);
    void UpdateReelMotion() override;
    void UpdateSavedCellFades() override;
    bool IsReelIdle(int reel) const override { return liveReels_[reel].motion == ReelIdle; }
    int GetReelStop(int reel) const override { return liveReels_[reel].stop; }
    void MoveReelToStop(int reel, int stop) override;
    void LandReelsNow() override;
    void LandNewSpinNow() override;
    void DrawStopsWithoutMotion() override;
    float GetReelCentreX(int reel) const override { return cellCentres_[reel][1].x; }
    VarnixPoint GetSeatFramePosition() const override { return layout_.PlayerFramePosition; }
    std::string& DenominationButtonImage(int index) override { return denominationImageNames_[index]; }

    // --- paylines, evaluation and lighting -------------------------------------------------------------
    virtual void BuildPaylines();
    virtual void InitCellPositions();
    void EvaluatePaylines() override;
    // The five cells under played line `line` (0-based), column 1 first.
    virtual void EvaluateLine(const std::list<ReelCell>& cells, int line) = 0;
    int64_t EvaluateLineSymbols(const std::vector<int32_t>& symbols, int line, int betPerLine) override;
    virtual int CountLineRun(int symbol, int line, bool useWild);
    virtual int FindBestLine(int symbol, bool useWild);
    virtual int CountSymbolOnReels(int symbol, bool countWilds);
    virtual int CountSymbolOnReel(int reel, int symbol, bool countWilds);
    virtual int FindSymbolRow(int reel, int symbol);
    virtual int CountSymbolInRow(int row, int symbol, bool countWilds);
    virtual bool IsSymbolAt(int reel, int row, int symbol);
    void HighlightWin(const WinRecord& win) override;
    void AnimateCell(int symbol, int reel, int row) override;
    // Free spins count with the engine's own counter sound until they end, whatever the machine's.
    void ResetCreditCounterForFreeSpins() override { SlotMachineBase::ResetCreditCounter(); }

    // --- drawing ---------------------------------------------------------------------------------------
    virtual void DrawReelWindowPlate();
    virtual void DrawSpinningReels();
    virtual void DrawReelPlate();
    virtual void DrawCaseBackground();
    virtual void DrawExtraAnimations();
    virtual void DrawCaseButtons();
    virtual void DrawReels();
    virtual void DrawSavedReels();
    virtual void DrawReelOverlay();
    virtual void DrawPaylines();
    virtual void DrawAfterPaylinesHook() {}
    virtual void DrawMeters();
    virtual void DrawStatusTexts();
    virtual void DrawLineMarkers();
    virtual void DrawInsertMoneyPanel();
    virtual void DrawForeground() {}
    virtual void DrawPayChartScreen();
    virtual void DrawInGameBonusScreen() {}
    virtual void DrawBonusGameScreen() {}
    virtual void DrawExtraFeatureScreen() {}
    virtual void DrawReelSymbols();
    virtual void DrawInGameBonusReels() {}
    virtual void DrawSymbolAnimation(int animation, int reel, int row);
    void DrawHandPay() override;
    // The award effects' numerals and particles (also for a machine's bonus screens).
    void DrawAwardEffects();

    // --- case images named by the machine (an empty name draws nothing) ----------------------------------
    virtual std::string GetReelRimsName() { return std::string(); }
    virtual std::string GetReelWindowPlateName() { return std::string(); }
    virtual std::string GetLineMarkerName(int line) { return std::string(); }
    // Keeps a raw copy of the pay box's pixels for TintPayBox.
    virtual void LoadPayBoxPixels();
    // Rewrites the pay-box texture in one colour, keeping the alpha of each pixel of the raw copy.
    void TintPayBox(int red, int green, int blue);

    // --- read access for tests and tools -----------------------------------------------------------------
    const HexagonReelState& GetReel(int reel) const { return liveReels_[reel]; }
    const HexagonReelState& GetSavedReel(int reel) const { return savedReels_[reel]; }
    const HoneycombCaseLayout& GetLayout() const { return layout_; }
    VarnixPoint GetCellCentre(int reel, int row) const { return cellCentres_[reel][row]; }
    // The clip window of a column (normalised): around its visible cells.
    VarnixRect GetColumnWindow(int reel) const;
    const std::string& GetPayBoxImage() const { return payBoxImage_; }
    const VarnixImage& GetPayBoxPixels() const { return payBoxPixels_; }

protected:
    bool IsValidCell(int reel, int row) const;
    void FillColumnCells(HexagonReelState& column, int reelIndex, bool hidden);
    // The colour of a win's pay box and texts: its line's for a payline win, else the scatter or
    // the feature colour by its first symbol. False for a payline outside the table.
    bool WinColour(const WinRecord& win, uint8_t rgb[3]);
    // Whether a visible cell takes part in the displayed win (pay box) or is dimmed.
    void DrawPayBox(int reel, int row, float alpha);
    void DrawDimmed(int reel, int row);

    HoneycombCaseLayout layout_;
    HexagonReelState liveReels_[ColumnCount];
    HexagonReelState savedReels_[ColumnCount];
    VarnixPoint cellCentres_[ColumnCount][CellsPerColumn];

    // --- texture names ---------------------------------------------------------------------------------
    // The machine's own: the reel plate, the 40 symbol images, two further case images and the
    // pay-chart pages.
    std::string reelPlate_;
    std::string symbolImageNames_[SymbolCount];
    std::string extraCaseImageNames_[2];
    std::string payChartPageNames_[PayChartPageCount];
    // The case's, filled by the loading stages.
    std::string paylineImageNames_[Honeycomb::PaylineCount];
    std::string dimSymbolOverlay_;
    std::string payBoxImage_;
    std::string payBoxOverlayImage_;
    std::string handPayChequeImage_;
    std::string caseDenominationNames_[12];
    std::string reelRimsName_;
    std::string reelWindowPlateName_;
    std::string lineMarkerNames_[Honeycomb::PaylineCount];
    VarnixImage payBoxPixels_;

    // --- widgets of the case screen ----------------------------------------------------------------------
    std::unique_ptr<VarnixBitmapFont> meterFont_;
    std::unique_ptr<VarnixBitmapFont> entryFont_;
    std::unique_ptr<VarnixBitmapFont> handPayNameFont_;
    std::unique_ptr<VarnixBitmapFont> handPayAmountFont_;
    std::unique_ptr<VarnixBitmapFont> winMeterFont_;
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
    std::unique_ptr<VarnixTextArea> statusRightText_;
    std::unique_ptr<VarnixTextArea> statusCentreText_;
    std::unique_ptr<VarnixTextArea> freeSpinsWinText_;
    std::unique_ptr<VarnixTextArea> payChartCreditsText_;
    std::unique_ptr<VarnixTextArea> payChartBetPerLineText_;
    std::unique_ptr<VarnixTextArea> payChartTotalBetText_;
    std::unique_ptr<VarnixTextArea> payChartWinText_;
};
