#pragma once
// The Pivarne machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the memory game and the scatter pick opened as the engine opens them, their state
// set, the pointer on a bar or a cell and the left button as the input handlers pass it on.
#include "engine/GUIEvent.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class PivarneProbe : public FiveReelVideoProbe<VideoSlotPivarne> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotPivarne::SetPhase;

    // The pick as the engine opens it once its trigger has shown.
    void EnterPick() {
        EnterInGameBonus();
        stateTimer_ = 0;
        UpdateInGameBonusTriggered();
    }
    void SetMultiplier(int32_t multiplier) { freeSpinMultiplier_ = multiplier; }
    void SetBonusDone(bool on) { bonusDone_ = on; }
    void SetSequence(const std::vector<int32_t>& notes) {
        sequence_ = notes;
        sequenceLength_ = static_cast<int32_t>(notes.size());
    }
    // The left button released on the memory game's panel, the pointer on a bar's middle.
    void StrikeBar(int bar) {
        const float* range = VideoSlotPivarneTables::BarRanges[bar];
        SetMousePosition((range[0] + range[1]) / 2.0f, 0.7f);
        OnBonusClick();
    }
    void ClickMemory() { OnBonusClick(); }
    // The memory game at a stage, `struck` notes of the run already struck back.
    void SetMemoryStage(int stage, int struck = 0) {
        stage_ = stage;
        noteIndex_ = struck;
        noteSounding_ = false;
    }
    // The left button released on the pick's panel, the pointer on a cell (row 1..3).
    void ClickCell(int reel, int row) {
        const VarnixPoint at = layout_.cellCentres[reel][row];
        SetMousePosition(at.x, at.y);
        OnPickClick();
    }
    void CashOutNow(bool leaving) { CashOut(leaving); }
    void ClearStopSounds() {
        featureStopSoundCount_ = 0;
        lastPlayedSound_.clear();
    }
    const CreditCounterState& Counter() const { return creditCounter_; }
    void RunFreeSpinsEnded() { OnFreeSpinsEnded(); }
    // What the pick draws: a reel's prize text, the cells, the Scatter and the picked prize's
    // background, and how far the other prizes have faded in.
    const VarnixTextArea* PickTextArea(int reel) const { return pickTextAreas_[reel].get(); }
    VarnixPoint CellCentre(int reel, int row) const { return layout_.cellCentres[reel][row]; }
    const std::string& ScatterTexture() const {
        return textureNames_[TexSymbolFirst + VideoSlotPivarneTables::SymbolScatter];
    }
    const std::string& PrizeBackgroundTexture() const { return pickBackground_; }
    float RevealProgress() { return revealMover_.GetProgress(); }
};

namespace PivarneTesting {

// Short names of the symbols the tests lay out by hand.
constexpr int Sax = VideoSlotPivarneTables::SymbolSax;
constexpr int Horn = VideoSlotPivarneTables::SymbolFrenchHorn;
constexpr int Cor = VideoSlotPivarneTables::SymbolCoronet;
constexpr int Ace = VideoSlotPivarneTables::SymbolAce;
constexpr int K = VideoSlotPivarneTables::SymbolKing;
constexpr int Q = VideoSlotPivarneTables::SymbolQueen;
constexpr int J = VideoSlotPivarneTables::SymbolJack;
constexpr int Ten = VideoSlotPivarneTables::SymbolTen;
constexpr int Tun = VideoSlotPivarneTables::SymbolTundrel;
constexpr int W = VideoSlotPivarneTables::SymbolWild;
constexpr int S = VideoSlotPivarneTables::SymbolScatter;
constexpr int B = VideoSlotPivarneTables::SymbolBonus;

// Stops whose window pays nothing and holds no wild, Scatter or Bonus in either world:
//   Ten King Coronet Jack Sax / Queen Tundrel Ace King Horn / Tundrel Coronet Horn Ten King.
const std::array<int, 5> QuietStops{52, 57, 63, 38, 55};

// A window with three Scatters (reels 1, 3, 5) that pays nothing on any line.
inline PivarneProbe::Window ThreeScatterWindow() {
    return PivarneProbe::Window{std::array<int, 5>{S, Q, J, Ace, K}, std::array<int, 5>{J, K, S, Q, Cor},
                                std::array<int, 5>{Q, Ace, K, J, S}};
}

} // namespace PivarneTesting
