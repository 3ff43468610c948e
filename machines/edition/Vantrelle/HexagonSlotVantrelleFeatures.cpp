// HexagonSlotVantrelle: the light beam, the wild spread, the rotation bonus and their drawing.
#include "machines/edition/Vantrelle/HexagonSlotVantrelle.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "slots/common/SlotCaseControls.h"

#include <algorithm>
#include <vector>

namespace V = VantrelleTables;

namespace {

// Runs the two features the Ra head can start, from the stop of the middle reel to the payout, and
// draws them. CheckInGameBonusTrigger picks featureMode_, UpdateInGameBonusTriggered waits out the
// trigger show and calls StartInGameBonus, and UpdateInGameBonusScreen then passes control to the
// update of the chosen feature. The rotation bonus loops through raBonusState_: StartRaRotation
// moves the tiles, CommitRotation writes the symbols and evaluates them, and the win is counted
// into inGameBonusTotal_ until the award closes and SettleRaBonus pays. PlayRotationBonusAtOnce
// takes the same steps without the waits, while RotationBonusWon only works out the total and puts
// the cells back.
constexpr uint8_t FeatureRgb[3] = {253, 140, 0};
constexpr uint8_t ScatterRgb[3] = {250, 0, 123};

VarnixColour ColourOf(const uint8_t rgb[3]) {
    return VarnixColour(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
}

// Accepts a null area, so callers can pass a text control without checking that it exists.
void Show(VarnixTextArea* area, const VarnixColour& colour, const std::string& text, float alpha = 1.0f) {
    if (!area) return;
    area->SetTextColour(colour);
    area->SetText(text);
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    area->Draw(&options);
}

// Walks column by column, top row first. A return inside the visitor skips only that cell and not
// the rest of the walk, so code that must stop at the first match needs its own loops, as in
// UpdateWildSpread.
template <typename Visit> void ForEachVisibleCell(Visit visit) {
    for (int c = 0; c < Honeycomb::ColumnCount; ++c)
        for (int row = Honeycomb::FirstVisibleRow[c]; row <= Honeycomb::LastVisibleRow[c]; ++row)
            visit(c, row);
}

} // namespace

// --- the light beam and the trigger -----------------------------------------------------------------------

void HexagonSlotVantrelle::PlayReelStopSound(int reel) {
    // Only the middle column can hold the triggering head. With no head there the method returns
    // before it touches the beam.
    if (reel != V::CentreCell.column) return;
    const int headRow = FindSymbolRow(reel, V::BonusRaHead);
    if (liveReels_[reel].cells[V::CentreCell.row].symbol == V::BonusRaHead) {
        if (bonusTriggerSound_) bonusTriggerSound_->Play(100);
    } else if (CountSymbolOnReel(reel, V::BonusRaHead, false) > 0) {
        if (inGameTriggerSound_) inGameTriggerSound_->Play(100);
    } else {
        return;
    }
    if (lightBeamVideo_) {
        lightBeamVideo_->ShowFrame(0);
        lightBeamVideo_->Play(true);
        lightBeam_.SetBinkVideo(lightBeamVideo_.get());
    }
    // The beam follows the row of the head at 106 pixels a row, with row 5 at y = 300: a head on
    // row 4 gives 300 - 106 = 194, and one on row 6 gives 406. Dividing by the pixel basis turns
    // this into screen fractions.
    lightBeam_.SetPosition(658.5f / PixelBasisWidth,
                           (300.0f - 106.0f * static_cast<float>(5 - headRow)) / PixelBasisHeight);
    lightBeam_.SetAlpha(1.0f);
}

// The centre cell is tested first, so a head there always means the rotation bonus, even with wild
// queens on the reels. Off the centre the head needs at least one WildQueen to start the spread.
// When the answer is false, featureMode_ keeps its former value.
bool HexagonSlotVantrelle::CheckInGameBonusTrigger() {
    const int column = V::CentreCell.column;
    if (liveReels_[column].cells[V::CentreCell.row].symbol == V::BonusRaHead) {
        featureMode_ = FeatureModeRaRotation;
        return true;
    }
    if (CountSymbolOnReel(column, V::BonusRaHead, false) > 0) {
        if (CountSymbolOnReels(V::WildQueen, false) > 0) {
            featureMode_ = FeatureModeWildSpread;
            return true;
        }
        // A head without a queen starts nothing, so the beam lit by PlayReelStopSound is faded
        // here; for a real trigger UpdateInGameBonusTriggered does it.
        lightBeam_.FadeFromTo(1.0f, 0.0f, BeamFadeMs);
    }
    return false;
}

void HexagonSlotVantrelle::OnInGameBonusTriggered() {
    if (featureMode_ != FeatureModeRaRotation) return;
    inGameBonusTotal_ = 0;
    bonusMeters_.SetTexture(bonusMetersTexture_);
    bonusMeters_.SetPositionToPoint(metersPosition_);
    bonusMeters_.FadeFromTo(0.0f, 1.0f, 2500);
}

// Holds the trigger on screen for TriggerShowMs, or not at all with the insta-spin, then switches
// phase and screen and starts the feature. The spin's wins are cleared before StartInGameBonus so
// that the feature begins with an empty win list. The timer is set last, and the first pause of
// the wild spread is measured from it.
void HexagonSlotVantrelle::UpdateInGameBonusTriggered() {
    bonusMeters_.Update();
    if (!(developerMode_ && instaSpin_) && GetTimeInState() <= TriggerShowMs) return;
    lightBeam_.FadeFromTo(1.0f, 0.0f, BeamFadeMs);
    SetPhase(featurePhases_.inGameBonus);
    screen_ = ScreenInGameBonus;
    ClearWins();
    SetAllCellStates(CellShown);
    StartInGameBonus();
    stateTimer_ = timeGetTime();
}

// --- the features' start -------------------------------------------------------------------------------------

bool HexagonSlotVantrelle::HasSpreadTarget(int column, int row) {
    const V::NeighbourList& list = V::Neighbours[column][row];
    for (int i = 0; i < list.count; ++i) {
        const V::Cell& cell = list.cells[i];
        const int shown = liveReels_[cell.column].cells[cell.row].symbol;
        if (!stickyWild_[cell.column][cell.row] && shown != V::WildQueen && shown != V::ScatterCat &&
            shown != V::BonusRaHead)
            return true;
    }
    return false;
}

// Sets up the feature chosen in featureMode_. For the spread it fixes all the target cells at once
// and leaves only the showing to UpdateWildSpread; for the rotation it prepares the centre wild,
// the ring and the award screen, then starts the first rotation.
void HexagonSlotVantrelle::StartInGameBonus() {
    inGameBonusTotal_ = 0;
    if (featureMode_ == FeatureModeWildSpread) {
        for (int c = 0; c < ColumnCount; ++c)
            for (int row = 0; row < CellsPerColumn; ++row) {
                spreadTarget_[c][row] = false;
                spreadPending_[c][row] = false;
            }
        ForEachVisibleCell([this](int c, int row) {
            if (liveReels_[c].cells[row].symbol != V::WildQueen || !HasSpreadTarget(c, row)) return;
            const V::NeighbourList& list = V::Neighbours[c][row];
            V::Cell taken{};
            // Draws neighbours at random until one is free, so each free neighbour is equally
            // likely to be chosen if the list holds it once. The loop ends because HasSpreadTarget
            // has just found at least one.
            for (;;) {
                taken = list.cells[RandomUInt32() % static_cast<uint32_t>(list.count)];
                const int shown = liveReels_[taken.column].cells[taken.row].symbol;
                if (!stickyWild_[taken.column][taken.row] && shown != V::WildQueen && shown != V::ScatterCat &&
                    shown != V::BonusRaHead)
                    break;
            }
            // The cell is marked at once, so a queen visited later in the walk cannot take it too.
            // Its symbol stays as it was, which means a new sticky wild does not spread further in
            // this pass.
            stickyWild_[taken.column][taken.row] = true;
            spreadTarget_[taken.column][taken.row] = true;
            spreadPending_[taken.column][taken.row] = true;
            VarnixMovingTexture& overlay = cellOverlays_[taken.column][taken.row];
            overlay.SetBinkVideo(wildOverlayVideo_.get());
            // The overlay starts unseen on the queen's cell, not on its own, so that
            // UpdateWildSpread can slide it from the queen to its target.
            overlay.SetPositionToPoint(cellCentres_[c][row]);
            overlay.SetAlpha(0.0f);
        });
        if (developerMode_) {
            int sticky = 0;
            for (const auto& column : spreadTarget_)
                sticky += static_cast<int>(std::count(std::begin(column), std::end(column), true));
            Platform::LogLine("Dev Mode: Vantrelle wild spread, " + std::to_string(sticky) + " sticky wilds");
        }
        return;
    }
    if (featureMode_ != FeatureModeRaRotation) return;
    if (bonusMusic_) bonusMusic_->FadeIn(1000, 100, FadeInPlayLooped);
    raBonusState_ = RaBonusRotating;
    raStatusText_.clear();
    awardScreen_.SetTexture(awardScreenTexture_);
    awardScreen_.SetPositionToPoint(SlotCaseControls::Pt(512.0f, 272.0f));
    awardScreen_.SetAlpha(0.0f);
    SetAllCellStates(CellShown);
    const V::Cell centre = V::CentreCell;
    // Only the sticky mark makes the centre wild. The head stays in liveReels_ beneath it, so
    // RotationBonusOpens remains true during the bonus.
    stickyWild_[centre.column][centre.row] = true;
    VarnixMovingTexture& overlay = cellOverlays_[centre.column][centre.row];
    overlay.SetBinkVideo(wildOverlayVideo_.get());
    overlay.SetPositionToPoint(cellCentres_[centre.column][centre.row]);
    overlay.FadeFromTo(0.0f, 1.0f, 1250);
    for (auto& column : ringMember_)
        std::fill(std::begin(column), std::end(column), false);
    for (int k = 0; k < V::RingSize; ++k) {
        ring_[k] = V::Ring[k];
        ringMember_[ring_[k].column][ring_[k].row] = true;
    }
    rotationsDone_ = 0;
    raBonusOwed_ = true;
    if (developerMode_) Platform::LogLine("Dev Mode: Vantrelle rotation bonus started");
    PlaceLiftedTiles();
    StartRaRotation();
}

// Puts each visible tile back on its own cell with the image of its present symbol, ring cells
// with the lifted image and the others with the plain one. A symbol outside the table leaves the
// tile's former texture in place.
void HexagonSlotVantrelle::PlaceLiftedTiles() {
    ForEachVisibleCell([this](int c, int row) {
        const int symbol = liveReels_[c].cells[row].symbol;
        VarnixMovingTexture& tile = liftedTiles_[c][row];
        tile.SetPositionToPoint(cellCentres_[c][row]);
        if (symbol >= 0 && symbol < V::SymbolCount)
            tile.SetTexture(ringMember_[c][row] ? liftTextures_[symbol] : symbolImageNames_[symbol]);
        tile.SetAlpha(1.0f);
    });
}

// Starts one rotation on screen only: each ring tile travels to the next ring position, the last
// one to position 0, while liveReels_ stays unchanged. The symbols are saved first because
// CommitRotation later writes the shifted ring from that copy.
void HexagonSlotVantrelle::StartRaRotation() {
    for (int c = 0; c < ColumnCount; ++c)
        for (int row = 0; row < CellsPerColumn; ++row)
            savedSymbols_[c][row] = liveReels_[c].cells[row].symbol;
    PlaceLiftedTiles();
    const bool insta = developerMode_ && instaSpin_;
    for (int k = 0; k < V::RingSize; ++k) {
        const V::Cell from = ring_[k];
        const V::Cell to = ring_[(k + 1) % V::RingSize];
        VarnixMovingTexture& tile = liftedTiles_[from.column][from.row];
        if (insta)
            tile.SetPositionToPoint(cellCentres_[to.column][to.row]);
        else
            tile.MoveToPoint(cellCentres_[to.column][to.row], RotationMs);
    }
    // Counted at the start of the move, so the number includes the rotation under way. The first
    // of twelve therefore shows 12 - 1 = 11 remaining, and CommitRotation sees 1 when it decides
    // about the scatters.
    ++rotationsDone_;
    raStatusText_ =
        rotationsDone_ >= V::Rotations
            ? std::string("Final Ra Rotation!")
            : "Ra Rotations Remaining:" + FormatMoney(V::Rotations - rotationsDone_, MoneyFormatUnitsNoSymbol);
    if (tilesMoveLoop_) tilesMoveLoop_->FadeIn(500, 100, FadeInPlayLooped);
}

// --- per frame ------------------------------------------------------------------------------------------------

void HexagonSlotVantrelle::UpdateReelFeature() {
    if (wildOverlayVideo_) wildOverlayVideo_->Update();
    ForEachVisibleCell([this](int c, int row) { cellOverlays_[c][row].Update(); });
}

void HexagonSlotVantrelle::UpdateReelScreen() {
    if (lightBeamVideo_) lightBeamVideo_->Update();
    lightBeam_.Update();
    bonusMeters_.Update();
}

// The overlays are advanced before the feature's own update, which asks them whether they are
// still animating.
void HexagonSlotVantrelle::UpdateInGameBonusScreen() {
    UpdateReelMotion();
    UpdateReelFeature();
    UpdateReelScreen();
    if (featureMode_ == FeatureModeWildSpread)
        UpdateWildSpread();
    else if (featureMode_ == FeatureModeRaRotation)
        UpdateRaRotation();
}

// Launches the pending sticky wilds one at a time. While an overlay animates the timer is pushed
// forward, so SpreadPauseMs counts from the end of the last animation. Each call launches one wild
// at most and returns; once none is pending, a further call ends the feature, as it also does when
// no queen had a free neighbour.
void HexagonSlotVantrelle::UpdateWildSpread() {
    const uint32_t now = timeGetTime();
    const bool insta = developerMode_ && instaSpin_;
    bool animating = false;
    ForEachVisibleCell([&](int c, int row) { animating = animating || cellOverlays_[c][row].IsAnimating(); });
    if (animating) {
        stateTimer_ = now;
        return;
    }
    if (!insta && now - stateTimer_ <= SpreadPauseMs) return;
    for (int c = 0; c < ColumnCount; ++c)
        for (int row = Honeycomb::FirstVisibleRow[c]; row <= Honeycomb::LastVisibleRow[c]; ++row) {
            if (!spreadTarget_[c][row] || !spreadPending_[c][row]) continue;
            // Only the pending mark is cleared; spreadTarget_ keeps the record of which cells this
            // spread covered.
            spreadPending_[c][row] = false;
            VarnixMovingTexture& overlay = cellOverlays_[c][row];
            if (insta) {
                overlay.SetPositionToPoint(cellCentres_[c][row]);
                overlay.SetAlpha(1.0f);
            } else {
                overlay.MoveToPoint(cellCentres_[c][row], 750);
                overlay.FadeFromTo(0.0f, 1.0f, 1250);
            }
            if (wildLandSounds_[c][row]) wildLandSounds_[c][row]->Play(100);
            return;
        }
    raBonusState_ = RaBonusIdle;
    SetAllCellStates(CellShown);
    EndInGameBonusScreen();
}

// Can take over in the middle of any state. A rotation in motion is committed first, the remaining
// ones are started and committed in turn, and an award already closing goes straight to
// settlement.
bool HexagonSlotVantrelle::PlayRotationBonusAtOnce() {
    if (featureMode_ != FeatureModeRaRotation || !IsRotationBonusRunning() || phase_ != featurePhases_.inGameBonus)
        return false;
    if (raBonusState_ == RaBonusRotating) CommitRotation();
    // pendingWin_ holds only what the count-up has not yet moved to the total. With 300 won and
    // 120 already counted, 180 is added here, so nothing is paid twice.
    while (raBonusState_ == RaBonusPaying) {
        // The rotation's win into the bonus total, as its count-up puts it there.
        inGameBonusTotal_ += pendingWin_;
        pendingWin_ = 0;
        paidMeter_ = 0;
        ClearWins();
        SetAllCellStates(CellShown);
        if (rotationsDone_ < V::Rotations) {
            raBonusState_ = RaBonusRotating;
            StartRaRotation();
            for (const V::Cell& cell : ring_)
                liftedTiles_[cell.column][cell.row].SetPositionToPoint(cellCentres_[cell.column][cell.row]);
            CommitRotation();
        } else {
            raBonusState_ = RaBonusAwardShown;
            raStatusText_.clear();
        }
    }
    if (raBonusState_ == RaBonusAwardShown) {
        // OnBonusInput ignores a click until the award is fully opaque, so the alpha is set first.
        // The click then takes the sticky wild off the centre and starts the closing fades, whose
        // end is not awaited.
        awardScreen_.SetAlpha(1.0f);
        GUIEvent click;
        click.eventCode = GUIEventLeftReleased;
        OnBonusInput(click);
    }
    if (tilesMoveLoop_) tilesMoveLoop_->Stop();
    SettleRaBonus();
    return true;
}

bool HexagonSlotVantrelle::RotationBonusOpens() const {
    return liveReels_[V::CentreCell.column].cells[V::CentreCell.row].symbol == V::BonusRaHead;
}

bool HexagonSlotVantrelle::PaysRotationAtOnce() const {
    // The head is still on the centre cell while RotationBonusWon evaluates its rotations. Without
    // this guard those evaluations would count as opening the bonus again.
    if (rotatingAtOnce_ || !RotationBonusOpens()) return false;
    // The developer's features off pay the rotation bonus as the stops fix it, at once.
    return pricingStops_ || (developerMode_ && featuresOff_ && !IsRotationBonusRunning());
}

// Plays the twelve rotations on the real cells, because the line evaluation reads them there, and
// restores everything afterwards. Sticky wilds are saved and cleared so that only the centre one
// counts, and the spin's win list is swapped out so that SumWins sees one rotation's wins at a
// time.
int64_t HexagonSlotVantrelle::RotationBonusWon() {
    int32_t symbols[ColumnCount][CellsPerColumn];
    bool sticky[ColumnCount][CellsPerColumn];
    for (int c = 0; c < ColumnCount; ++c)
        for (int row = 0; row < CellsPerColumn; ++row) {
            symbols[c][row] = liveReels_[c].cells[row].symbol;
            sticky[c][row] = stickyWild_[c][row];
            stickyWild_[c][row] = false;
        }
    std::vector<WinRecord> spinWins;
    spinWins.swap(wins_);
    rotatingAtOnce_ = true;
    stickyWild_[V::CentreCell.column][V::CentreCell.row] = true;
    int64_t total = 0;
    for (int k = 1; k <= V::Rotations; ++k) {
        // One rotation committed as the bonus commits it: position k + 1 takes position k's symbol.
        int32_t before[V::RingSize];
        for (int p = 0; p < V::RingSize; ++p)
            before[p] = liveReels_[V::Ring[p].column].cells[V::Ring[p].row].symbol;
        // Adding RingSize - 1 steps back one place without going negative: with twelve cells,
        // position 0 reads (0 + 11) % 12 = 11 and position 5 reads 4. Reading from the copy keeps
        // a symbol just written from being passed on again.
        for (int p = 0; p < V::RingSize; ++p)
            liveReels_[V::Ring[p].column].cells[V::Ring[p].row].symbol = before[(p + V::RingSize - 1) % V::RingSize];
        ClearWins();
        EvaluatePaylines();
        // Scatters pay once for the whole bonus, on the first rotation, the same rule
        // CommitRotation keeps.
        if (k == 1) EvaluateScatters();
        total += SumWins();
    }
    rotatingAtOnce_ = false;
    wins_.swap(spinWins);
    for (int c = 0; c < ColumnCount; ++c)
        for (int row = 0; row < CellsPerColumn; ++row) {
            liveReels_[c].cells[row].symbol = symbols[c][row];
            stickyWild_[c][row] = sticky[c][row];
        }
    return total;
}

// inGameBonusTotal_ carries the computed total only while the record is made, then gets its former
// value back.
void HexagonSlotVantrelle::AddRotationBonusPaidAtOnce() {
    const int64_t kept = inGameBonusTotal_;
    inGameBonusTotal_ = RotationBonusWon();
    AddWin(MakeFeatureWin(V::BonusRaHead));
    inGameBonusTotal_ = kept;
}

// Advances the rotation bonus by one frame. Rotating ends when no ring tile moves any more, Paying
// counts up the win and then starts the next rotation or shows the award, and AwardClosing settles
// after the fade. AwardShown has no case because only a click, through OnBonusInput, leaves it.
void HexagonSlotVantrelle::UpdateRaRotation() {
    const uint32_t now = timeGetTime();
    const bool insta = developerMode_ && instaSpin_;
    if (insta && PlayRotationBonusAtOnce()) return;
    CycleWins();
    if (awardTextArea_) awardTextArea_->SetText(std::to_string(inGameBonusTotal_));
    int moving = 0;
    for (const V::Cell& cell : ring_) {
        VarnixMovingTexture& tile = liftedTiles_[cell.column][cell.row];
        tile.Update();
        if (tile.IsAnimating()) ++moving;
    }
    bonusMeters_.Update();
    awardScreen_.Update();

    switch (raBonusState_) {
    case RaBonusRotating:
        if (moving == 0) CommitRotation();
        break;
    case RaBonusPaying: {
        if (wins_.empty()) {
            // A rotation without wins has nothing to cycle through, so it is marked as shown and
            // only the pause remains.
            winsAllShown_ = 1;
        } else if (now - lastWinStep_ > WinCycleMs) {
            ShowNextWin();
            lastWinStep_ = now;
        }
        if (!insta && now - lastCountUpStep_ <= CountUpStepMs) break;
        if (pendingWin_ > 0) {
            // Large wins count faster, and a step is never larger than what is left, so the count
            // lands exactly on zero. From 523 it takes one step of 50 to 473, tens down to 43,
            // fives down to 18, then ones.
            const int64_t step = pendingWin_ >= 500 ? 50 : pendingWin_ >= 50 ? 10 : pendingWin_ >= 20 ? 5 : 1;
            pendingWin_ -= step;
            paidMeter_ += step;
            inGameBonusTotal_ += step;
            stateTimer_ = lastCountUpStep_ = now;
            break;
        }
        // The timer is held at the present until the wins have been shown, so RotationPauseMs
        // starts only after that.
        if (!winsAllShown_) stateTimer_ = now;
        if (!insta && now - stateTimer_ <= RotationPauseMs) {
            lastCountUpStep_ = now;
            break;
        }
        paidMeter_ = 0;
        ClearWins();
        SetAllCellStates(CellShown);
        if (rotationsDone_ < V::Rotations) {
            raBonusState_ = RaBonusRotating;
            StartRaRotation();
        } else {
            raBonusState_ = RaBonusAwardShown;
            raStatusText_.clear();
            if (insta)
                awardScreen_.SetAlpha(1.0f);
            else
                awardScreen_.FadeFromTo(0.0f, 1.0f, AwardFadeInMs);
        }
        lastCountUpStep_ = now;
        break;
    }
    case RaBonusAwardClosing:
        if (!awardScreen_.IsAnimating()) {
            SettleRaBonus();
            return;
        }
        break;
    default:
        break;
    }
    if (insta) {
        GUIEvent click;
        click.eventCode = GUIEventLeftReleased;
        OnBonusInput(click);
    }
}

// Makes the finished move real: the ring symbols are shifted in liveReels_ and the new lines are
// evaluated. pendingWin_ is overwritten, which loses nothing because Paying is left only once it
// has reached zero.
void HexagonSlotVantrelle::CommitRotation() {
    const uint32_t now = timeGetTime();
    if (tilesMoveLoop_) tilesMoveLoop_->FadeOut(250, -1, FadeEndStop);
    if (tilesStopSound_) tilesStopSound_->Play(100);
    raBonusState_ = RaBonusPaying;
    const V::Cell last = ring_[V::RingSize - 1];
    // The last ring position wraps round to the first. Both writes read savedSymbols_, so the
    // order in which cells are overwritten does not matter.
    liveReels_[ring_[0].column].cells[ring_[0].row].symbol = savedSymbols_[last.column][last.row];
    for (int k = 0; k + 1 < V::RingSize; ++k)
        liveReels_[ring_[k + 1].column].cells[ring_[k + 1].row].symbol = savedSymbols_[ring_[k].column][ring_[k].row];
    ClearWins();
    EvaluatePaylines();
    if (rotationsDone_ == 1) EvaluateScatters();
    pendingWin_ = SumWins();
    if (pendingWin_ > 0) {
        const uint32_t k = RandomUInt32() % 3;
        if (winSounds_[k]) winSounds_[k]->Play(100);
    }
    winsAllShown_ = 0;
    winDisplayChanged_ = 1;
    lastWinStep_ = stateTimer_ = now;
    HighlightWins();
    UpdateSymbolAnimations();
}

// Ends the bonus and evaluates the spin once more for its payout. The flag must be set around
// EvaluateSpin and cleared after it, or later spins would also be limited to the bonus record.
void HexagonSlotVantrelle::SettleRaBonus() {
    if (developerMode_)
        Platform::LogLine("Dev Mode: Vantrelle rotation bonus paid " + std::to_string(inGameBonusTotal_) + " credits");
    raBonusState_ = RaBonusIdle;
    screen_ = ScreenReels;
    RecordRaBonusStats();
    // The spin is paid by the "Bonus Paid:" record alone (the rotations paid the lines).
    settlingRaBonus_ = true;
    ClearWins();
    EvaluateSpin(true, true);
    settlingRaBonus_ = false;
}

// The cast is unchecked, so the context registered with this callback must be a pointer to
// HexagonSlotVantrelle itself.
void HexagonSlotVantrelle::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<HexagonSlotVantrelle*>(context)->OnBonusInput(event);
}

// While a rotation pays, each click skips one stage: first the rest of the count-up together with
// the win display, or the display alone if the count is done, then the pause. Clicks during the
// movement of the tiles do nothing.
void HexagonSlotVantrelle::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased && event.eventCode != GUIEventKeyReleased) return;
    if (featureMode_ != FeatureModeRaRotation) return;
    if (raBonusState_ == RaBonusPaying) {
        if (pendingWin_ > 0) {
            inGameBonusTotal_ += pendingWin_;
            paidMeter_ += pendingWin_;
            pendingWin_ = 0;
            winsAllShown_ = 1;
        } else if (!winsAllShown_) {
            winsAllShown_ = 1;
        } else {
            // A zero timer makes the elapsed time exceed RotationPauseMs, so the next update moves
            // on.
            stateTimer_ = 0;
        }
        return;
    }
    // The award must have faded in fully, so a click meant to hurry the last rotation cannot close
    // it before the player has seen it.
    if (raBonusState_ == RaBonusAwardShown && awardScreen_.GetAlpha() >= 1.0f) {
        raBonusState_ = RaBonusAwardClosing;
        const V::Cell centre = V::CentreCell;
        stickyWild_[centre.column][centre.row] = false;
        VarnixMovingTexture& overlay = cellOverlays_[centre.column][centre.row];
        overlay.FadeFromTo(overlay.GetAlpha(), 0.0f, 750);
        awardScreen_.FadeFromTo(awardScreen_.GetAlpha(), 0.0f, 1000);
        bonusMeters_.FadeFromTo(bonusMeters_.GetAlpha(), 0.0f, 1000);
        if (bonusMusic_) bonusMusic_->FadeOut(1500, -1, FadeEndStop);
    }
}

// --- drawing ----------------------------------------------------------------------------------------------------

void HexagonSlotVantrelle::DrawReelPlate() {
    HexagonSlotMachine::DrawReelPlate();
    sunOverlay_.Update();
    sunOverlay_.Draw();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager(); draw && !infoMetersTexture_.empty())
        draw->DrawImageAtPoint(infoMetersTexture_, metersPosition_);
    bonusMeters_.Draw();
    const float alpha = bonusMeters_.GetAlpha();
    // The free spins text control is borrowed for the bonus total and fades together with the
    // bonus meters.
    if (freeSpinsWinText_ && alpha > 0.0f) {
        freeSpinsWinText_->SetAlignment(TextAlignLeft | TextAlignMiddle);
        Show(freeSpinsWinText_.get(), ColourOf(FeatureRgb),
             "Ra Bonus Win:" + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol), alpha);
    }
}

void HexagonSlotVantrelle::DrawVisibleOverlays() {
    ForEachVisibleCell([this](int c, int row) {
        VarnixMovingTexture& overlay = cellOverlays_[c][row];
        // Spread overlays waiting for their launch have alpha 0 and are passed over here.
        if (overlay.GetBinkVideo() && overlay.GetAlpha() > 0.0f) overlay.Draw();
    });
}

void HexagonSlotVantrelle::DrawReelOverlay() {
    HexagonSlotMachine::DrawReelOverlay();
    DrawVisibleOverlays();
}

// A sticky wild's cell gets the still image of its own symbol, since the wild overlay is drawn
// over it later. The Ra head is held back so that DrawAfterPaylinesHook can draw it above the
// paylines.
void HexagonSlotVantrelle::DrawSymbolAnimation(int animation, int reel, int row) {
    if (IsStickyWild(reel, row)) {
        const int symbol = liveReels_[reel].cells[row].symbol;
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        if (draw && symbol >= 0 && symbol < SymbolCount && !symbolImageNames_[symbol].empty())
            draw->DrawImageAtPoint(symbolImageNames_[symbol], cellCentres_[reel][row]);
        return;
    }
    if (IsValidCell(reel, row) && liveReels_[reel].cells[row].symbol == V::BonusRaHead) return;
    HexagonSlotMachine::DrawSymbolAnimation(animation, reel, row);
}

void HexagonSlotVantrelle::DrawAfterPaylinesHook() {
    ForEachVisibleCell([this](int c, int row) {
        const ReelCell& cell = liveReels_[c].cells[row];
        // Calls the base class directly, because the override above returns early for the head and
        // would draw nothing.
        if (!stickyWild_[c][row] && cell.symbol == V::BonusRaHead && cell.state == CellAnimated)
            HexagonSlotMachine::DrawSymbolAnimation(V::BonusRaHead, c, row);
    });
}

void HexagonSlotVantrelle::DrawForeground() {
    if (lightBeam_.GetAlpha() > 0.0f) lightBeam_.Draw();
}

void HexagonSlotVantrelle::DrawLiftedTiles(bool ring) {
    ForEachVisibleCell([this, ring](int c, int row) {
        if (ringMember_[c][row] == ring) liftedTiles_[c][row].Draw();
    });
}

// The order of the calls is the stacking order. During a rotation the lifted tiles replace the
// reel symbols in two passes: the resting cells here at symbol level, and the moving ring near the
// end, so that it passes over the paylines, meters and player frames.
void HexagonSlotVantrelle::DrawInGameBonusScreen() {
    const bool rotation = featureMode_ == FeatureModeRaRotation;
    const bool rotating = rotation && raBonusState_ == RaBonusRotating;
    DrawReelWindowPlate();
    DrawSpinningReels();
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    if (rotating)
        DrawLiftedTiles(false);
    else
        DrawReelSymbols();
    DrawSavedReels();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawMeters();
    if (rotation && raBonusState_ == RaBonusPaying && !wins_.empty()) {
        // Drawing changes state here: the rotations-remaining text goes once wins are displayed,
        // and StartRaRotation writes it anew. A rotation without wins keeps its text.
        raStatusText_.clear();
        if (displayedWin_ >= 0 && displayedWin_ < static_cast<int>(wins_.size())) {
            const WinRecord& win = wins_[displayedWin_];
            // The text takes the colour of the winning line, or the scatter colour for a scatter
            // win, and otherwise the feature colour. The line number is checked because it indexes
            // the colour table.
            uint8_t rgb[3] = {FeatureRgb[0], FeatureRgb[1], FeatureRgb[2]};
            if (win.kind == WinKindPayline && win.line >= 0 && win.line < Honeycomb::PaylineCount)
                std::copy(Honeycomb::LineColours[win.line], Honeycomb::LineColours[win.line] + 3, rgb);
            else if (!win.symbols.empty() && IsScatter(win.symbols[0]))
                std::copy(ScatterRgb, ScatterRgb + 3, rgb);
            Show(statusLeftText_.get(), ColourOf(rgb), win.text);
        }
        const int64_t total = SumWins();
        if (total > 0)
            Show(statusRightText_.get(), VarnixColour(0.0f, 1.0f, 0.0f, 1.0f),
                 "Total Paid:" + FormatMoney64(total, MoneyFormatUnitsNoSymbol));
    }
    DrawLineMarkers();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    DrawAwardEffects();
    DrawJackpotVideo();
    DrawHandPay();
    if (!rotation) return;
    if (rotating) DrawLiftedTiles(true);
    Show(statusCentreText_.get(), ColourOf(FeatureRgb), raStatusText_);
    awardScreen_.Draw();
    if (awardTextArea_) {
        Varnix2DDrawOptions options;
        options.alpha = awardScreen_.GetAlpha();
        awardTextArea_->Draw(&options);
    }
    // For the developers' check that every control is seen: the award screen, once it shows, closes
    // at a click anywhere.
    if (ControlRegistry::IsCollecting() && !(developerMode_ && instaSpin_) && featureMode_ == FeatureModeRaRotation &&
        raBonusState_ == RaBonusAwardShown && awardScreen_.GetAlpha() >= 1.0f)
        ControlRegistry::Register(this, "Continue", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f}, awardScreen_.GetTextureName());
}
