// VideoSlotDidivizadev: the free spins' trigger, the instructions and the Bonus-symbol pick that
// chooses the pinata, the reel screen's per-frame update and foreground, and the free-spin total
// that ends them.
#include "machines/edition/Didivizadev/VideoSlotDidivizadev.h"

#include "engine/ControlRegistry.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotDidivizadevTables;

namespace {

constexpr const char* BonusPickOne = "Didivizadev/Gfx/Symbols/Bonus_PickOne.png";
constexpr const char* BonusPickOneLit = "Didivizadev/Gfx/Symbols/Bonus_PickOneMO.png";
constexpr const char* Instructions = "Didivizadev/Gfx/Bonus/Instructions.png";
constexpr const char* TotalPanel = "Didivizadev/Gfx/Bonus/Total.png";

} // namespace

// Fewer than three Bonus symbols leave freeSpinsLeft_ as it was. With three or more, the award is
// written here, before the instructions and the pick have run, so the count is already in place
// when StartPickedFreeSpins opens the round.
bool VideoSlotDidivizadev::CheckFreeSpinsTrigger() {
    if (inFreeSpins_) return false; // the free-spin strips hold no Bonus symbol
    if (CountSymbolOnReels(T::SymbolBonus, false) < 3) return false;
    freeSpinsLeft_ = T::FreeSpinsAwarded;
    if (developerMode_) Platform::LogLine("Dev Mode: Didivizadev free spins: 10");
    return true;
}

// Prepares the feature while the trigger is still on show. phase_ must already be
// PhaseFreeSpinsTriggered when this runs, because SetUpBonusSymbolGrid tests it and would
// otherwise leave the whole grid hidden, with nothing to pick.
void VideoSlotDidivizadev::OnFreeSpinsTriggered() {
    featureStep_ = StepIdle;
    SetUpBonusSymbolGrid();
    ClearCelebrations();
    hoveredBonusReel_ = hoveredBonusRow_ = -1;
    chosenPinata_ = -1;
    roundPlaysItself_ = false;
    if (emptyMovie_) emptyMovie_->ShowFrame(0);
    emptyHolder_.StopEffects();
    emptyHolder_.SetBinkVideo(emptyMovie_.get());
    // The holder is attached to its movie but stays invisible. MoveChosenPinataUp fades it in if
    // the chosen pinata holds no candy, and DrainOneCandy shows it when the last candy goes.
    emptyHolder_.SetAlpha(0.0f);
    emptyHolder_.SetPositionToPoint(Norm(T::ChosenPinataPoint));
    overlay_.StopEffects();
    // The same overlay carries the instructions now and the total panel later, which
    // OnFreeSpinsFinishing puts in its place.
    overlay_.SetTexture(Instructions);
    overlay_.SetAlpha(0.0f);
    // DrawForeground draws this text at the overlay's alpha, so a total left over from an earlier
    // round would appear on top of the instructions if it were not emptied here.
    if (freeSpinTotalText_) freeSpinTotalText_->SetText(std::string());
    if (IsInstant()) {
        // The developer's insta-spin skips the instructions and the pick. The reels are saved and
        // the free-spin strips loaded as on the shown path.
        chosenPinata_ = static_cast<int32_t>(RandomUInt32() % 3u);
        // Must be set before the round starts: UpdateFreeSpinsEnded reads it to close the total
        // without a click, even if the insta-spin has been switched off by then.
        roundPlaysItself_ = true;
        FadeBonusSymbolGrid(250);
        StartPickedFreeSpins();
    }
}

// The common way into the round, for the insta-spin, the finished pick and PickPinataAtOnce.
// chosenPinata_ has to be settled first, since CheckInGameBonusTrigger looks at that pinata's
// candies during the round. The log line turns -1 into 0, so it prints A if no pinata is chosen.
void VideoSlotDidivizadev::StartPickedFreeSpins() {
    BeginFreeSpinsNow(); // reels saved, free-spin strips, in free spins
    StartFreeSpinMusic();
    stateTimer_ = 0; // the first free spin follows at once
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Didivizadev free spins start with pinata ") +
                          static_cast<char>('A' + std::max(chosenPinata_, 0)));
}

// Steps the feature from the trigger to the round. StepIdle waits for the trigger time,
// StepInstructions and StepSelectBonusSymbol wait for the player unless the insta-spin is on, and
// StepBonusSymbolPicked waits for the animations. One branch runs per call, so an insta-spin
// switched on midway moves on by one step a call.
void VideoSlotDidivizadev::UpdateFreeSpinsTriggered() {
    const int a = UpdateBonusSymbolGrid();
    const int b = UpdateCelebrations();
    overlay_.Update();
    if (featureStep_ == StepIdle) {
        // The trigger time is raised to at least 0 before the cast. A value of -1 would otherwise
        // become 4294967295 ms and the instructions would not open for weeks.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) return;
        featureStep_ = StepInstructions;
        ClearWins();
        SetAllCellStates(CellShown);
        overlay_.FadeFromTo(0.0f, 1.0f, 750);
    } else if (IsInstant() && featureStep_ == StepInstructions) {
        CloseFreeSpinInstructions();
    } else if (IsInstant() && featureStep_ == StepSelectBonusSymbol) {
        PickBonusSymbolAtOnce();
    } else if (featureStep_ == StepBonusSymbolPicked && a == 0 && b == 0 && pinataBusy_ == 0) {
        featureStep_ = StepIdle;
        FadeBonusSymbolGrid(250);
        StartPickedFreeSpins();
    }
}

// Routes input by feature step, and the order of the tests matters. The base class gets the event
// only when no step of this feature claims it. In the instructions the event code is not checked,
// so whatever event arrives here closes them.
void VideoSlotDidivizadev::OnFreeSpinInput(GUIEvent event) {
    if (phase_ == PhaseFreeSpinsTriggered && featureStep_ == StepInstructions) {
        CloseFreeSpinInstructions();
        return;
    }
    if (phase_ == PhaseFreeSpinsTriggered && featureStep_ == StepSelectBonusSymbol) {
        // During the pick a release of the left button is the one event acted on. The others are
        // swallowed, as is a release that misses the Bonus symbols.
        if (event.eventCode == GUIEventLeftReleased) {
            const VarnixPoint mouse = GetMousePosition();
            ClickBonusSymbol(mouse.x, mouse.y);
        }
        return;
    }
    if (featureStep_ == StepFreeSpinTotal) {
        // A click while the panel is still fading in is dropped, so the total cannot be dismissed
        // before it has been fully shown. After the click, UpdateFreeSpinsEnded waits for the 750
        // ms fade to finish before it goes on.
        if (!overlay_.IsAnimating()) {
            overlay_.FadeFromTo(1.0f, 0.0f, 750);
            featureStep_ = StepIdle;
        }
        return;
    }
    if (phase_ == PhaseFreeSpinsTriggered) return; // the pick is under way
    VideoSlotMachine::OnFreeSpinInput(event);
}

// Opens the pick. The step is changed first, because UpdateBonusSymbolGrid does nothing while the
// step is StepInstructions and the fades started by ShowBonusSymbolCells would stand still.
void VideoSlotDidivizadev::CloseFreeSpinInstructions() {
    // Fades from the present alpha, not from 1, so closing the panel halfway through its 750 ms
    // fade-in does not make it jump to full strength.
    overlay_.FadeFromTo(overlay_.GetAlpha(), 0.0f, 500);
    featureStep_ = StepSelectBonusSymbol;
    ShowBonusSymbolCells();
    ClearWins();
    SaveReels();
    LoadFreeSpinReelStrips();
    SetAllCellStates(CellShown);
    winsAllShown_ = 1;
    VideoSlotMachine::ResetCreditCounter();
    ReopenCounterSamples();
}

// Finishes whatever is left of the trigger, the instructions and the pick in one call and starts
// the round. It returns false, changing nothing, outside the trigger phase or once in free spins.
// The > test relies on the order of the step constants: the steps of the pick must stay at or
// below StepBonusSymbolPicked.
bool VideoSlotDidivizadev::PickPinataAtOnce() {
    if (phase_ != PhaseFreeSpinsTriggered || inFreeSpins_ || featureStep_ > StepBonusSymbolPicked) return false;
    if (featureStep_ == StepIdle) {
        // The trigger still shows: as the insta-spin switched on now plays it (UpdateFreeSpinsTriggered),
        // the instructions open once the trigger is over, close at once, and the first Bonus symbol is
        // picked.
        featureStep_ = StepInstructions;
        ClearWins();
        SetAllCellStates(CellShown);
    }
    if (featureStep_ == StepInstructions) CloseFreeSpinInstructions();
    if (featureStep_ == StepSelectBonusSymbol) PickBonusSymbolAtOnce();
    // The picked icon's flight is not waited for. Its flight value is kept, so
    // UpdateBonusSymbolGrid, which UpdateReelScreen goes on calling, still brings the chosen
    // pinata up after the round has started.
    featureStep_ = StepIdle;
    FadeBonusSymbolGrid(250);
    StartPickedFreeSpins();
    return true;
}

// Takes the first Bonus symbol that is not hidden, going down reel 0 from row 1, then reel 1 and
// so on. If there is none, nothing changes and the step stays at StepSelectBonusSymbol.
void VideoSlotDidivizadev::PickBonusSymbolAtOnce() {
    for (int reel = 0; reel < MaxReels; ++reel) {
        for (int row = 1; row <= T::Rows; ++row) {
            const BonusSymbolCell& cell = bonusCells_[reel * CellsPerReel + row];
            if (!IsFreeSpinSymbol(liveReels_[reel].cells[row].symbol) || cell.state == CandyCellHidden) continue;
            roundPlaysItself_ = true; // the round that follows plays itself too, as when it opened instantly
            featureStep_ = StepBonusSymbolPicked;
            // This hides the cell about to be picked along with the others. PickBonusSymbol,
            // called straight after, marks that one as picked again.
            DropOtherBonusCells();
            PickBonusSymbol(reel, row);
            return;
        }
    }
}

// Tests the click against the cell rectangles itself and does not need the cell to be lit by
// UpdateBonusSymbolGrid first, unlike ClickCandyCell. Returns true when the click picked a symbol.
bool VideoSlotDidivizadev::ClickBonusSymbol(float x, float y) {
    if (featureStep_ != StepSelectBonusSymbol) return false;
    for (int reel = 0; reel < MaxReels; ++reel) {
        for (int row = 1; row <= T::Rows; ++row) {
            const BonusSymbolCell& cell = bonusCells_[reel * CellsPerReel + row];
            if (!IsFreeSpinSymbol(liveReels_[reel].cells[row].symbol) || cell.state == CandyCellHidden) continue;
            if (!CellUnderPoint(reel, row, x, y)) continue;
            hoveredBonusReel_ = reel;
            hoveredBonusRow_ = row;
            // Leaving StepSelectBonusSymbol before the pick makes it final: a second click fails
            // the test at the top of this method.
            featureStep_ = StepBonusSymbolPicked;
            DropOtherBonusCells();
            PickBonusSymbol(reel, row);
            PlayOwn(SoundButtonPress);
            return true;
        }
    }
    return false;
}

// Starts the picked cell's animation and records its pinata. The caller has already moved the step
// on and dropped the other cells. The pick picture vanishes at once, the icon grows over 500 ms,
// and flight 1 hands the rest to UpdateBonusSymbolGrid.
void VideoSlotDidivizadev::PickBonusSymbol(int reel, int row) {
    BonusSymbolCell& cell = bonusCells_[reel * CellsPerReel + row];
    cell.state = CandyCellPicked;
    cell.pickPicture.SetTexture(BonusPickOne);
    cell.pickPicture.SetAlpha(0.0f);
    StartCellCelebration(reel, row);
    cell.pinataIcon.ScaleFromTo(0.0f, 1.0f, 500);
    cell.flight = 1;
    chosenPinata_ = cell.pinata;
    hoveredBonusReel_ = hoveredBonusRow_ = -1;
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Didivizadev pinata ") + static_cast<char>('A' + chosenPinata_) +
                          " picked");
}

// Deals a pinata to each cell of the grid, rows outside the screen included, but makes a cell
// pickable only on a visible row that shows a Bonus symbol. The pinata is therefore fixed before
// the player clicks, and several symbols may hide the same one.
void VideoSlotDidivizadev::SetUpBonusSymbolGrid() {
    for (int reel = 0; reel < MaxReels; ++reel) {
        for (int row = 0; row < CellsPerReel; ++row) {
            BonusSymbolCell& cell = bonusCells_[reel * CellsPerReel + row];
            const VarnixPoint centre = layout_.cellCentres[reel][row];
            cell.flight = 0;
            // Gives 0, 1 or 2, which is used as an index into pinatas_, so the 3 must not exceed
            // T::PinataCount.
            cell.pinata = static_cast<int32_t>(RandomUInt32() % 3u);
            cell.pinataIcon.StopEffects();
            cell.pinataIcon.SetTexture(PinataPicture(cell.pinata, pinatas_[cell.pinata].pictureIndex));
            cell.pinataIcon.SetPositionToPoint(centre);
            cell.pinataIcon.SetAlpha(1.0f);
            // The icon waits at full alpha but at scale 0, so it is its size that hides it.
            // PickBonusSymbol then needs to start no more than a scale effect.
            cell.pinataIcon.SetScale(0.0f);
            cell.pickPicture.StopEffects();
            cell.pickPicture.SetTexture(BonusPickOne);
            cell.pickPicture.SetPositionToPoint(centre);
            cell.pickPicture.SetScale(1.0f);
            cell.pickPicture.SetAlpha(0.0f);
            const bool visible = row >= 1 && row <= T::Rows;
            cell.state =
                phase_ == PhaseFreeSpinsTriggered && visible && IsFreeSpinSymbol(liveReels_[reel].cells[row].symbol)
                    ? CandyCellPickable
                    : CandyCellHidden;
        }
    }
}

// Runs the blink, the hover and the picked icon's flight, and returns how much is still moving.
// UpdateFreeSpinsTriggered starts the round when this reaches zero.
int VideoSlotDidivizadev::UpdateBonusSymbolGrid() {
    if (featureStep_ == StepInstructions) return 0;
    const uint32_t now = timeGetTime();
    if (hoveredBonusReel_ < 0 && now - blinkTime_ > BlinkMs) {
        blinkOn_ = !blinkOn_;
        SetBonusCellsBlink(blinkOn_);
        blinkTime_ = now;
    }
    const VarnixPoint mouse = GetMousePosition();
    int busy = 0;
    for (int reel = 0; reel < MaxReels; ++reel) {
        for (int row = 0; row < CellsPerReel; ++row) {
            BonusSymbolCell& cell = bonusCells_[reel * CellsPerReel + row];
            cell.pickPicture.Update();
            if (cell.pickPicture.IsAnimating()) ++busy;
            const bool under = CellUnderPoint(reel, row, mouse.x, mouse.y);
            if ((cell.state == CandyCellPickable || cell.state == CandyCellBlinking) && under) {
                // Clearing the blink also sets a previously lit cell back to pickable. Without
                // that, moving the pointer straight to a cell earlier in the loop would let the
                // old cell's branch run later and wipe the new hover position.
                SetBonusCellsBlink(false);
                SetBonusCellHover(reel, row, true, false);
            } else if (cell.state == CandyCellHovered && !under) {
                SetBonusCellHover(reel, row, false, false);
            }
            cell.pinataIcon.Update();
            if (cell.pinataIcon.IsAnimating()) ++busy;
            // Flight goes 0 for not picked, 1 growing, 2 moving, 3 fading. Flight 1 counts as busy
            // by itself, because in the call where the growth ends the icon no longer animates and
            // the move has not begun. A zero there could start the round before the pinata moves.
            if (cell.flight == 1) {
                ++busy;
                if (!cell.pinataIcon.IsAnimating()) {
                    cell.flight = 2;
                    cell.pinataIcon.MoveToPoint(Norm(T::ChosenPinataPoint), 1000);
                    // The real pinata travels to the same point in the same 1000 ms as the icon,
                    // so the two meet, and the icon can then fade away over it.
                    MoveChosenPinataUp(cell.pinata, 1000);
                }
            } else if (cell.flight == 2 && !cell.pinataIcon.IsMoving()) {
                cell.flight = 3;
                cell.pinataIcon.FadeFromTo(cell.pinataIcon.GetAlpha(), 0.0f, 500);
            }
        }
    }
    return busy;
}

void VideoSlotDidivizadev::SetBonusCellHover(int reel, int row, bool on, bool silent) {
    BonusSymbolCell& cell = bonusCells_[reel * CellsPerReel + row];
    if (cell.state == CandyCellPicked) return;
    cell.pickPicture.SetTexture(on ? BonusPickOneLit : BonusPickOne);
    if (on) {
        cell.state = CandyCellHovered;
        hoveredBonusReel_ = reel;
        hoveredBonusRow_ = row;
        if (!silent) PlayOwn(SoundMouseOver);
    } else {
        cell.state = CandyCellPickable;
        hoveredBonusReel_ = hoveredBonusRow_ = -1;
    }
}

// Changes states as well as textures, so a hovered cell loses its hover state here. Picked and
// hidden cells are left alone; otherwise they could be clicked or lit again.
void VideoSlotDidivizadev::SetBonusCellsBlink(bool on) {
    for (BonusSymbolCell& cell : bonusCells_) {
        if (cell.state == CandyCellPicked || cell.state == CandyCellHidden) continue;
        cell.pickPicture.SetTexture(on ? BonusPickOneLit : BonusPickOne);
        cell.state = on ? CandyCellBlinking : CandyCellPickable;
    }
}

void VideoSlotDidivizadev::ShowBonusSymbolCells() {
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= T::Rows; ++row)
            if (IsFreeSpinSymbol(liveReels_[reel].cells[row].symbol))
                bonusCells_[reel * CellsPerReel + row].pickPicture.FadeFromTo(0.0f, 1.0f, 500);
}

void VideoSlotDidivizadev::DropOtherBonusCells() {
    for (BonusSymbolCell& cell : bonusCells_) {
        if (cell.state == CandyCellPicked || cell.state == CandyCellHidden) continue;
        cell.pickPicture.SetTexture(BonusPickOne);
        cell.pickPicture.FadeFromTo(cell.pickPicture.GetAlpha(), 0.0f, 500);
        cell.state = CandyCellHidden;
    }
}

// Fades what is visible from its present alpha and hides the cells that were not picked. The
// picked cell keeps its state.
void VideoSlotDidivizadev::FadeBonusSymbolGrid(uint32_t ms) {
    for (BonusSymbolCell& cell : bonusCells_) {
        if (cell.pickPicture.GetAlpha() > 0.0f) cell.pickPicture.FadeFromTo(cell.pickPicture.GetAlpha(), 0.0f, ms);
        // Icons that were not picked still have alpha 1 at scale 0, so alpha alone cannot tell
        // which icon is on show. The flight test limits the fade to an icon that was picked.
        if (cell.flight != 0 && cell.pinataIcon.GetAlpha() > 0.0f)
            cell.pinataIcon.FadeFromTo(cell.pinataIcon.GetAlpha(), 0.0f, ms);
        if (cell.state != CandyCellPicked) cell.state = CandyCellHidden;
    }
}

// Brings the chosen pinata to its place for the round and sends the others up by 0.5 from where
// they stand. ResetPinatas undoes both at the end of the round.
void VideoSlotDidivizadev::MoveChosenPinataUp(int pinata, uint32_t ms) {
    for (int k = 0; k < T::PinataCount; ++k) {
        VarnixMovingTexture& picture = pinatas_[k].picture;
        if (k == pinata) {
            picture.MoveToPoint(Norm(T::ChosenPinataPoint), ms);
            // A pinata chosen with no candies has nothing to drain, so DrainOneCandy would not
            // bring the empty holder up for it. It is shown here, fading in while the pinata
            // moves.
            if (pinatas_[k].candies == 0) {
                emptyHolder_.FadeFromTo(0.0f, 1.0f, ms);
                if (emptyMovie_) emptyMovie_->PlayLoops(4);
            }
        } else {
            picture.MoveTo(picture.x, picture.y - 0.5f, ms);
        }
    }
}

// Two passes, so that the icon in flight passes over the pick pictures of the other cells and not
// under those drawn later.
void VideoSlotDidivizadev::DrawBonusSymbolGrid() {
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= T::Rows; ++row)
            bonusCells_[reel * CellsPerReel + row].pickPicture.Draw();
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= T::Rows; ++row)
            bonusCells_[reel * CellsPerReel + row].pinataIcon.Draw();
}

// --- the status line, the reel screen and the foreground ---------------------------------------------------

void VideoSlotDidivizadev::DrawStatusTexts() {
    if (phase_ != PhaseFreeSpinsTriggered) {
        statusShown_.clear();
        VideoSlotMachine::DrawStatusTexts();
        return;
    }
    if (featureStep_ == StepIdle)
        statusShown_ = GetFreeSpinsActivatedText();
    else if (featureStep_ == StepSelectBonusSymbol)
        statusShown_ = "Select A Bonus Symbol";
    else
        statusShown_.clear();
    if (!statusText_ || statusShown_.empty()) return;
    statusText_->SetTextColour(VarnixColour(253.0f / 255.0f, 140.0f / 255.0f, 0.0f, 1.0f));
    statusText_->SetAlpha(1.0f);
    statusText_->SetText(statusShown_);
    statusText_->Draw(nullptr);
}

void VideoSlotDidivizadev::UpdateReelScreen() {
    // Kept in a member because the waits in UpdateFreeSpinsTriggered and UpdateInGameBonusScreen
    // need it and UpdatePinatas must not be run a second time to get it.
    pinataBusy_ = UpdatePinatas();
    UpdateLandingWilds();
    if (emptyMovie_) emptyMovie_->Update();
    emptyHolder_.Update();
    // Both grids share blinkOn_ and blinkTime_. On the candy screen this update would come before
    // UpdateCandyPickGrid, use up the blink time and keep the candy cells from blinking.
    if (phase_ != PhaseInGameBonusTriggered && phase_ != featurePhases_.inGameBonus) UpdateBonusSymbolGrid();
}

// Draws from back to front: the pinatas, the celebrations and the pick grid lie under the overlay,
// and the empty holder lies over it. The landing movies are advanced here, at drawing time, and
// just while they play.
void VideoSlotDidivizadev::DrawForeground() {
    DrawPinatas();
    DrawCelebrations();
    DrawBonusSymbolGrid();
    for (int reel = 0; reel < MaxReels; ++reel) {
        for (int row = 0; row < CellsPerReel; ++row) {
            VarnixBinkVideo* movie = cellLandingMovies_[reel * CellsPerReel + row].get();
            if (!movie || !movie->IsPlaying()) continue;
            movie->Update();
            movie->DrawAtPoint(layout_.cellCentres[reel][row]);
        }
    }
    overlay_.Draw();
    emptyHolder_.Draw();
    if (freeSpinTotalText_) {
        // The number has no fade of its own and follows the panel in and out.
        freeSpinTotalText_->SetAlpha(overlay_.GetAlpha());
        freeSpinTotalText_->Draw(nullptr);
    }
    RegisterFreeSpinControls();
}

void VideoSlotDidivizadev::RegisterFreeSpinControls() {
    // A round that plays itself waits for no click, so it has no controls to report.
    if (!ControlRegistry::IsCollecting() || IsInstant() || roundPlaysItself_) return;
    // For the developers' check that every control is seen: the instructions and the free spins'
    // total go on at a click anywhere; while the pinata is chosen, each Bonus symbol on the reels.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    if (phase_ == PhaseFreeSpinsTriggered && featureStep_ == StepInstructions) {
        ControlRegistry::Register(this, "Continue", wholeScreen, overlay_.GetTextureName());
    } else if (phase_ == PhaseFreeSpinsTriggered && featureStep_ == StepSelectBonusSymbol) {
        for (int reel = 0; reel < MaxReels; ++reel)
            for (int row = 1; row <= T::Rows; ++row) {
                const int symbol = liveReels_[reel].cells[row].symbol;
                const BonusSymbolCell& cell = bonusCells_[reel * CellsPerReel + row];
                if (!IsFreeSpinSymbol(symbol) || cell.state == CandyCellHidden) continue;
                VarnixRect rect{};
                GetCellRect(rect, reel, row);
                ControlRegistry::Register(this, "Bonus " + std::to_string(reel + 1) + "-" + std::to_string(row), rect,
                                          {textureNames_[TexSymbolFirst + symbol], cell.pickPicture.GetTextureName()});
            }
    } else if (featureStep_ == StepFreeSpinTotal && !overlay_.IsAnimating()) {
        ControlRegistry::Register(this, "Continue", wholeScreen, overlay_.GetTextureName());
    }
}

std::string VideoSlotDidivizadev::GetFreeSpinTotalText() const {
    return freeSpinTotalText_ ? freeSpinTotalText_->GetText() : std::string();
}

// --- the end of the free spins ------------------------------------------------------------------------------

void VideoSlotDidivizadev::OnFreeSpinsFinishing() {
    featureStep_ = StepFreeSpinTotal;
    overlay_.SetTexture(TotalPanel);
    overlay_.FadeFromTo(0.0f, 1.0f, 750);
    if (freeSpinTotalText_) freeSpinTotalText_->SetText(std::to_string(freeSpinTotal_));
    emptyHolder_.FadeFromTo(emptyHolder_.GetAlpha(), 0.0f, 750);
    ResetPinatas();
    FadeOutWilds(750);
}

// Holds the end of the round in two waits, first for the total to be dismissed and then for the
// panel's fade. The base class runs after both, so the triggering spin does not return underneath
// the panel.
void VideoSlotDidivizadev::UpdateFreeSpinsEnded() {
    overlay_.Update();
    if (emptyMovie_) emptyMovie_->Update();
    emptyHolder_.Update();
    if (featureStep_ == StepFreeSpinTotal) {
        // The total waits for the player, but not in the developer's insta-spin or in a round
        // that began in it.
        if (IsInstant() || roundPlaysItself_) {
            featureStep_ = StepIdle;
            overlay_.FadeFromTo(overlay_.GetAlpha(), 0.0f, 250);
        }
        return;
    }
    if (overlay_.IsAnimating()) return;
    // The engine's end of the free spins: the triggering spin back on the reels with the
    // "Free Spins Paid:" record, the statistics (OnFreeSpinsEnded) and EndFreeSpins.
    VideoSlotMachine::UpdateFreeSpinsEnded();
    // The base call may leave the phase unchanged. The round's flags are kept until it has moved
    // on, so they still hold if this method is called again.
    if (phase_ != PhaseFreeSpinsEnded) {
        roundPlaysItself_ = false;
        chosenPinata_ = -1;
    }
}
