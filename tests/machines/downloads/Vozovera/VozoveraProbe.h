#pragma once
// The Vozovera machine with the hands a test needs: the window and stops set directly, the bet and
// lines, the pop-up and the patch opened as the engine opens them, the hidden prizes, the cells'
// multipliers and the pumpkins set, the pointer placed and the left button released as the input
// handlers pass it on.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Vozovera/VideoSlotVozovera.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>

class VozoveraProbe : public FiveReelVideoProbe<VideoSlotVozovera> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotVozovera::SetPhase;

    // The in-game bonus as the engine opens it after the reels stop (the pop-up's trigger shows first).
    void EnterInGameBonusNow() { EnterInGameBonus(); }
    void SetKind(int32_t kind) { inGameBonusKind_ = kind; }
    void SetPrizes(int32_t left, int32_t right) {
        pumpkinPrizes_[0] = left;
        pumpkinPrizes_[1] = right;
    }
    void SetCellMultiplier(int reel, int row, int32_t multiplier) { cellMultipliers_[reel][row] = multiplier; }
    PumpkinRecord& Pumpkin(int i) { return pumpkins_[i]; }
    void SetPicksLeft(int picks) { picksLeft_ = picks; }
    void SetStep(int32_t step) { machineState_ = step; }
    void SetPickedPumpkin(int i) { pickedPumpkin_ = i; }
    // The pointer on a point of the 1024 x 768 basis.
    void PointAtPixel(float x, float y) { SetMousePosition(x / PixelBasisWidth, y / PixelBasisHeight); }
    // The pumpkin hovered as the patch's update hovers it, the pointer in the middle of its box.
    void HoverPumpkin(int i) {
        const PumpkinRecord& p = pumpkins_[i];
        SetMousePosition(p.hitRect[0] + p.hitRect[2] / 2.0f, p.hitRect[1] + p.hitRect[3] / 2.0f);
        if (hoveredPumpkin_ >= 0 && hoveredPumpkin_ != i) SetPumpkinState(hoveredPumpkin_, PumpkinIdle);
        hoveredPumpkin_ = i;
        SetPumpkinState(i, PumpkinHovered);
    }
    void ReleaseOnPopUp() {
        GUIEvent event;
        event.controlName = VideoSlotVozovera::PopUpInputName;
        event.eventCode = GUIEventLeftReleased;
        OnChoicePopUpInput(event);
    }
    void ReleaseOnPatch() {
        GUIEvent event;
        event.controlName = VideoSlotVozovera::PatchInputName;
        event.eventCode = GUIEventLeftReleased;
        OnPumpkinPatchInput(event);
    }
    void CashOutNow(bool leaving) { CashOut(leaving); }
    void RunFreeSpinsEnded() { OnFreeSpinsEnded(); }
};

namespace VozoveraTesting {

using V = VideoSlotVozovera;

constexpr int W = VideoSlotVozoveraTables::SymbolWild;
constexpr int S = VideoSlotVozoveraTables::SymbolScatter;
constexpr int G = VideoSlotVozoveraTables::SymbolGroupOfPumpkins;

// A window that pays nothing and holds no Wild, Scatter or Group of Pumpkins.
const VozoveraProbe::Window Quiet{std::array<int, 5>{3, 3, 7, 4, 6}, std::array<int, 5>{4, 5, 5, 7, 3},
                                  std::array<int, 5>{6, 2, 4, 7, 2}};
// Stops of the two worlds' strips that pay nothing and show no Wild or Scatter.
constexpr std::array<int, 5> QuietStops{0, 9, 0, 48, 9};
// Stops of the free-spin strips that pay nothing and show no Wild, Scatter or Group of Pumpkins.
constexpr std::array<int, 5> QuietFreeStops{62, 3, 49, 55, 0};
// Three Scatters on rows 1 of reels 1 to 3, and nothing on the lines (developer outcome 2's stops).
const VozoveraProbe::Window ThreeScatters{std::array<int, 5>{S, S, S, 5, 5}, std::array<int, 5>{6, 2, 6, 2, 2},
                                          std::array<int, 5>{0, 3, 0, 0, 0}};

} // namespace VozoveraTesting
