// VideoSlotDidivizadev: the three pinatas (fill and drain), the candy pick'em on the in-game bonus
// screen, the flying candies and the cell celebrations.
#include "machines/edition/Didivizadev/VideoSlotDidivizadev.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace T = VideoSlotDidivizadevTables;

namespace {

// Spacing between candies leaving the same cell. A cell worth 3 launches at 0, 550 and 1100 ms.
constexpr uint32_t CandyLaunchSpacingMs = 550;
constexpr uint32_t CandyFrameMs = 67;
// The frames run from 0 to 9. At a little over 67 ms each, a candy spins for about 670 ms before
// it flies.
constexpr int CandyLastFrame = 9;
constexpr float CandySpeed = 0.75f;
constexpr uint32_t FillStepMs = 125;
constexpr uint32_t DrainStepMs = 67;
constexpr uint32_t PickemEndWaitMs = 1500;
constexpr const char* ScatterPickOne = "Didivizadev/Gfx/Symbols/Scatter_PickOne.png";
constexpr const char* ScatterPickOneLit = "Didivizadev/Gfx/Symbols/Scatter_PickOneMO.png";
constexpr const char* AwardGrey = "Didivizadev/Gfx/Symbols/Scatter_WildAwardGrey.png";
constexpr const char* Award = "Didivizadev/Gfx/Symbols/Scatter_WildAward.png";

// The limits belong to the lower class: 10 candies give class 0, 11 and 15 give class 1, and 16
// gives class 2.
int SizeClassOf(int candies) {
    return candies > 15 ? 2 : candies > 10 ? 1 : 0;
}

// Pads the number to two digits, so frame 7 reads CandyAward_07.png.
std::string CandyFrame(int frame) {
    return "Didivizadev/Gfx/Symbols/CandyAward_" + std::string(frame < 10 ? "0" : "") + std::to_string(frame) + ".png";
}

} // namespace

// A plain function for the input system to call, which passes the event to the object given as
// context. The context must be a VideoSlotDidivizadev pointer, since the cast does not check it.
void VideoSlotDidivizadev::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotDidivizadev*>(context)->OnBonusInput(event);
}

// The index is held between 0 and PinataPictures - 1, so a fill level past the last picture still
// names an existing step. Pinata 1 with index 3 gives PinataBankB_03.png, provided there are that
// many pictures.
std::string VideoSlotDidivizadev::PinataPicture(int pinata, int index) const {
    return "Didivizadev/Gfx/Bonus/PinataBank" + std::string(1, static_cast<char>('A' + pinata)) + "_0" +
           std::to_string(std::clamp(index, 0, T::PinataPictures - 1)) + ".png";
}

void VideoSlotDidivizadev::ShowPinataPicture(int pinata) {
    PinataRecord& p = pinatas_[pinata];
    p.picture.SetTexture(PinataPicture(p.kind, p.pictureIndex));
}

bool VideoSlotDidivizadev::CellUnderPoint(int reel, int row, float x, float y) const {
    VarnixRect rect{};
    GetCellRect(rect, reel, row);
    return IsPointInRect(x, y, rect.x, rect.y, rect.width, rect.height);
}

// --- the trigger and the screen ------------------------------------------------------------------------

bool VideoSlotDidivizadev::CheckInGameBonusTrigger() {
    if (inFreeSpins_) {
        // The range test comes first, as chosenPinata_ is -1 when no pinata has been chosen and
        // would index outside pinatas_.
        if (chosenPinata_ < 0 || chosenPinata_ >= T::PinataCount || pinatas_[chosenPinata_].candies < 1) return false;
        bonusMode_ = BonusModePinataWhack;
        if (developerMode_) Platform::LogLine("Dev Mode: Didivizadev pinata whack opened");
        return true;
    }
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    if (n < 3) return false;
    if (IsInstant()) {
        // The developer's insta-spin fills the pinatas straight away, one candy at a time.
        const int candies = 4 * n - 8;
        int k = static_cast<int>(RandomUInt32() % 3u);
        // Deals the candies in turn from a random pinata. Four candies starting at pinata 2 go to
        // 2, 0, 1 and 2. Returning false afterwards keeps the bonus screen from opening for
        // candies already counted.
        for (int c = 0; c < candies; ++c) {
            CountCandyIn(k);
            k = (k + 1) % T::PinataCount;
        }
        if (developerMode_) Platform::LogLine("Dev Mode: Didivizadev candies added " + std::to_string(candies));
        return false;
    }
    bonusMode_ = BonusModeCandyPick;
    if (developerMode_) Platform::LogLine("Dev Mode: Didivizadev candy pick'em: " + std::to_string(n - 2) + " picks");
    return true;
}

int VideoSlotDidivizadev::GetInGameBonusTriggerTime() {
    return bonusMode_ == BonusModePinataWhack ? 0 : VideoSlotMachine::GetInGameBonusTriggerTime();
}

// Sets up the screen for the mode chosen by the trigger. screen_ must already be
// ScreenInGameBonus, because SetUpCandyPickGrid makes cells pickable only then.
void VideoSlotDidivizadev::StartInGameBonus() {
    if (bonusMode_ == BonusModePinataWhack) {
        StartPinataWhack();
        return;
    }
    featureStep_ = StepCandyPick;
    SetUpCandyPickGrid();
    ClearCelebrations();
    flyingCandies_.clear();
    // Three Scatters give one pick, four give two and five give three.
    picksRemaining_ = CountSymbolOnReels(T::SymbolScatter, false) - 2;
    hoveredReel_ = hoveredRow_ = -1;
    blinkOn_ = false;
    blinkTime_ = timeGetTime();
    if (sounds_[SoundPickemLoop]) sounds_[SoundPickemLoop]->FadeIn(1000, 100, FadeInPlayLooped);
}

// Drives the candy pick until everything has come to rest, then closes it. The reel screen is
// updated first, so pinataBusy_ is fresh when the test below reads it.
void VideoSlotDidivizadev::UpdateInGameBonusScreen() {
    if (bonusMode_ == BonusModePinataWhack) {
        UpdateWhackScreen();
        return;
    }
    UpdateReelScreen();
    // When this succeeds the screen has already been ended, so the rest of the method must not run
    // on it.
    if (IsInstant() && PlayCandyPickOutAtOnce()) return;
    const int a = UpdateCandyPickGrid();
    const int b = UpdateCelebrations();
    const int c = UpdateFlyingCandies();
    const uint32_t now = timeGetTime();
    if (featureStep_ != StepCandyPickDone || a != 0 || b != 0 || c != 0 || pinataBusy_ != 0) {
        // The timer is pushed forward as long as anything moves or a pick is open. The 1500 ms are
        // therefore counted from the last busy call, not from the last pick, and a candy landing
        // late starts the wait anew.
        stateTimer_ = now;
        return;
    }
    if (now - stateTimer_ <= PickemEndWaitMs) return;
    featureStep_ = StepIdle;
    if (sounds_[SoundPickemLoop]) sounds_[SoundPickemLoop]->FadeOut(1000, 100, FadeEndStop);
    if (developerMode_) Platform::LogLine("Dev Mode: Didivizadev candy pick'em closed");
    EndInGameBonusScreen();
}

// Acts on the release of the left button alone. Step and mode must both match, so a click between
// steps does nothing.
void VideoSlotDidivizadev::OnBonusInput(GUIEvent event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    if (featureStep_ == StepCandyPick && bonusMode_ == BonusModeCandyPick)
        ClickCandyCell(mouse.x, mouse.y);
    else if (featureStep_ == StepWackOrPass && bonusMode_ == BonusModePinataWhack)
        ClickWhackButtons(mouse.x, mouse.y);
}

// The order is the stacking order, from the reel plate at the back to the foreground at the front.
// DrawInGameBonusScreen draws the bonus on top of this, so flying candies pass over the pinatas
// that DrawForeground has drawn.
void VideoSlotDidivizadev::DrawBonusBaseLayers() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    DrawReelSymbols();
    DrawSavedReels();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawMeters();
    DrawStatusTexts();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}

void VideoSlotDidivizadev::DrawInGameBonusScreen() {
    DrawBonusBaseLayers();
    if (bonusMode_ == BonusModeCandyPick) {
        if (featureStep_ == StepCandyPick && statusText_) {
            statusText_->SetTextColour(VarnixColour(253.0f / 255.0f, 140.0f / 255.0f, 0.0f, 1.0f));
            statusText_->SetAlpha(1.0f);
            statusText_->SetText("Picks Remaining:" + std::to_string(picksRemaining_));
            statusText_->Draw(nullptr);
        }
        DrawCandyPickGrid();
        DrawFlyingCandies();
    } else {
        DrawWhackLayers();
    }
    DrawJackpotVideo();
    DrawHandPay();
    if (!ControlRegistry::IsCollecting() || IsInstant()) return;
    // For the developers' check that every control is seen: each candy cell still to pick (a click
    // picks the cell the pointer lights), and the Wack and Pass buttons.
    if (featureStep_ == StepCandyPick && bonusMode_ == BonusModeCandyPick && picksRemaining_ > 0) {
        for (int reel = 0; reel < MaxReels; ++reel)
            for (int row = 1; row <= T::Rows; ++row) {
                const CandyPickCell& cell = candyCells_[reel * CellsPerReel + row];
                // Mirrors what can still be picked: a hidden cell has no candy to offer and a
                // picked one is used up.
                if (cell.state == CandyCellHidden || cell.state == CandyCellPicked) continue;
                VarnixRect rect{};
                GetCellRect(rect, reel, row);
                ControlRegistry::Register(this, "Candy " + std::to_string(reel + 1) + "-" + std::to_string(row), rect,
                                          cell.pictureA.GetTextureName());
            }
    } else if (featureStep_ == StepWackOrPass && bonusMode_ == BonusModePinataWhack) {
        ControlRegistry::Register(this, "Wack", wackRect_, whackButtons_.GetTextureName());
        ControlRegistry::Register(this, "Pass", passRect_, whackButtons_.GetTextureName());
    }
}

// --- the pinatas -------------------------------------------------------------------------------------------

void VideoSlotDidivizadev::ResetPinatas() {
    const uint32_t now = timeGetTime();
    for (int k = 0; k < T::PinataCount; ++k) {
        PinataRecord& p = pinatas_[k];
        p.state = PinataIdle;
        p.kind = k;
        p.sizeClass = 0;
        p.rising = true;
        p.pictureIndex = 0;
        p.candies = 0;
        p.level = 1;
        p.drainCount = 0;
        p.stepTime = now;
        p.picture.StopEffects();
        ShowPinataPicture(k);
        p.picture.SetPositionToPoint(pinataHome_[k]);
        p.picture.SetAlpha(1.0f);
        p.picture.SetScale(1.0f);
    }
}

// Counts one candy at once, without the fill animation, and sets the resting picture to one below
// the level. Going from 4 to 5 candies raises level 1 to 2 and the picture to 1, unless
// MaxPinataLevel stops it.
void VideoSlotDidivizadev::CountCandyIn(int pinata) {
    PinataRecord& p = pinatas_[pinata];
    ++p.candies;
    p.sizeClass = SizeClassOf(p.candies);
    if (p.candies % 5 == 0 && p.level < T::MaxPinataLevel) ++p.level;
    p.pictureIndex = p.level - 1;
    ShowPinataPicture(pinata);
}

// Starts the fill animation for one candy. The candy is not counted here but when UpdatePinatas
// ends the animation, so code that needs the final number must wait for the pinata to be idle. An
// index out of range is ignored.
void VideoSlotDidivizadev::AddCandyToPinata(int pinata) {
    if (pinata < 0 || pinata >= T::PinataCount) return;
    PinataRecord& p = pinatas_[pinata];
    // A pinata animates one candy at a time. Restarting the animation without this would lose the
    // candy that was still being filled in.
    if (p.state == PinataFilling) CountCandyIn(pinata); // the candy before it is completed at once
    PlayOwn(SoundFillFirst + static_cast<int>(RandomUInt32() % 5u));
    p.state = PinataFilling;
    p.rising = true;
    p.stepTime = timeGetTime();
}

void VideoSlotDidivizadev::StartPinataDrain(int pinata, int count) {
    PinataRecord& p = pinatas_[pinata];
    // Added to what is still to drain, so a second call during a drain extends it instead of
    // replacing it.
    p.drainCount += count;
    p.state = PinataDraining;
    p.stepTime = timeGetTime();
}

// Advances the pinatas' movements, fills and drains, and returns how many are at work, which the
// callers wait on. A fill or drain counts as busy even in calls where its step time has not yet
// passed.
int VideoSlotDidivizadev::UpdatePinatas() {
    const uint32_t now = timeGetTime();
    int busy = 0;
    for (int k = 0; k < T::PinataCount; ++k) {
        PinataRecord& p = pinatas_[k];
        p.picture.Update();
        if (p.picture.IsAnimating()) ++busy;
        if (p.state == PinataFilling) {
            ++busy;
            if (now - p.stepTime > FillStepMs) {
                if (p.rising) {
                    // A fill swells the pinata by a picture and lets it sink back. At level 1 and
                    // picture 0, the first step shows picture 1, the second finds the top and
                    // turns round, and the third returns to picture 0 and counts the candy.
                    if (p.pictureIndex + 1 > p.level) {
                        p.pictureIndex = p.level;
                        p.rising = false;
                    } else {
                        ++p.pictureIndex;
                    }
                } else {
                    p.pictureIndex = std::max(p.pictureIndex - 1, 0);
                    p.state = PinataIdle;
                    ++p.candies;
                    p.sizeClass = SizeClassOf(p.candies);
                    if (p.candies % 5 == 0 && p.level < T::MaxPinataLevel) ++p.level;
                }
                // The rise goes up to the level itself, which may lie past the last picture, so
                // the index is limited before it is used.
                p.pictureIndex = std::min(p.pictureIndex, T::PinataPictures - 1);
                ShowPinataPicture(k);
                p.stepTime = now;
            }
        } else if (p.state == PinataDraining) {
            ++busy;
            // The insta-spin drops the 67 ms spacing and takes one candy per call.
            if (IsInstant() || now - p.stepTime > DrainStepMs) {
                DrainOneCandy(k);
                p.stepTime = now;
            }
        }
    }
    return busy;
}

// Takes one candy out and ends the drain when the requested number is reached or the pinata is
// empty, whichever comes first. A pinata with 3 candies asked for 5 stops after 3, and the
// remaining 2 are dropped.
void VideoSlotDidivizadev::DrainOneCandy(int pinata) {
    PinataRecord& p = pinatas_[pinata];
    if (p.candies > 0) {
        --p.drainCount;
        --p.candies;
        p.sizeClass = SizeClassOf(p.candies);
        // The level falls as the count arrives at a multiple of five. At level 2 with 6 candies,
        // taking one leaves 5 and brings the level to 1 and the picture to 0. It does not go below
        // 1, which keeps the picture index from becoming negative.
        if (p.candies % 5 == 0) {
            p.level = std::max(p.level - 1, 1);
            p.pictureIndex = p.level - 1;
            ShowPinataPicture(pinata);
        }
    }
    if (p.drainCount <= 0 || p.candies == 0) {
        p.state = PinataIdle;
        p.drainCount = 0;
        // The alpha test keeps a holder that is already on show from being restarted.
        if (p.candies == 0 && emptyHolder_.GetAlpha() <= 0.0f) {
            emptyHolder_.SetAlpha(1.0f);
            if (emptyMovie_) emptyMovie_->PlayLoops(4);
        }
    }
}

void VideoSlotDidivizadev::DrawPinatas() {
    for (PinataRecord& p : pinatas_)
        p.picture.Draw();
}

// --- the candy pick'em grid ----------------------------------------------------------------------------------

void VideoSlotDidivizadev::SetUpCandyPickGrid() {
    for (int reel = 0; reel < MaxReels; ++reel) {
        for (int row = 0; row < CellsPerReel; ++row) {
            CandyPickCell& cell = candyCells_[reel * CellsPerReel + row];
            const VarnixPoint centre = layout_.cellCentres[reel][row];
            // The remainder is 0 to 4, so a cell is worth 2 to 6 candies.
            cell.value = static_cast<int32_t>(RandomUInt32() % 5u) + 2;
            cell.pictureA.StopEffects();
            cell.pictureA.SetPositionToPoint(centre);
            cell.pictureA.SetAlpha(0.0f);
            cell.pictureA.SetTexture(ScatterPickOne);
            cell.pictureA.SetScale(1.0f);
            cell.pictureB.StopEffects();
            cell.pictureB.SetPositionToPoint(centre);
            cell.pictureB.SetTexture(AwardGrey);
            cell.pictureB.SetAlpha(0.0f);
            VarnixTextArea* text = cellValueTexts_[reel * CellsPerReel + row].get();
            // The grey font is for values that were not chosen. PickCandyCell changes it for a
            // picked cell, so it has to be put back for each new screen.
            if (text) text->SetFont(greyFont_.get());
            cell.pictureC.StopEffects();
            cell.pictureC.SetTextArea(text);
            cell.pictureC.SetPosition(centre.x, centre.y - 0.015625f);
            cell.pictureC.SetAlpha(0.0f);
            const bool visible = row >= 1 && row <= T::Rows;
            if (screen_ == ScreenInGameBonus && visible && IsScatter(liveReels_[reel].cells[row].symbol)) {
                cell.state = CandyCellPickable;
                cell.pictureA.SetAlpha(1.0f);
            } else {
                cell.state = CandyCellHidden;
            }
        }
    }
    // The values of the visible cells are shuffled.
    for (int swap = 0; swap < 100; ++swap) {
        const int reelA = static_cast<int>(RandomUInt32() % 5u);
        const int rowA = static_cast<int>(RandomUInt32() % 3u) + 1;
        const int reelB = static_cast<int>(RandomUInt32() % 5u);
        const int rowB = static_cast<int>(RandomUInt32() % 3u) + 1;
        std::swap(candyCells_[reelA * CellsPerReel + rowA].value, candyCells_[reelB * CellsPerReel + rowB].value);
    }
    // Written after the shuffle, so that the number shown is the number of candies PickCandyCell
    // launches.
    for (int cell = 0; cell < GridCells; ++cell)
        if (cellValueTexts_[cell]) cellValueTexts_[cell]->SetText(std::to_string(candyCells_[cell].value));
}

// Blinks the cells while the pointer is on none of them, lights the one it enters and returns the
// number of pictures still animating. The hover state set here is what ClickCandyCell requires.
int VideoSlotDidivizadev::UpdateCandyPickGrid() {
    const uint32_t now = timeGetTime();
    if (hoveredReel_ < 0 && now - blinkTime_ > BlinkMs) {
        blinkOn_ = !blinkOn_;
        SetCandyCellsBlink(blinkOn_);
        blinkTime_ = now;
    }
    const VarnixPoint mouse = GetMousePosition();
    int busy = 0;
    for (int reel = 0; reel < MaxReels; ++reel) {
        for (int row = 0; row < CellsPerReel; ++row) {
            CandyPickCell& cell = candyCells_[reel * CellsPerReel + row];
            for (VarnixMovingTexture* picture : {&cell.pictureA, &cell.pictureB, &cell.pictureC}) {
                picture->Update();
                if (picture->IsAnimating()) ++busy;
            }
            const bool under = CellUnderPoint(reel, row, mouse.x, mouse.y);
            if ((cell.state == CandyCellPickable || cell.state == CandyCellBlinking) && under) {
                // Turns off the blink on the whole grid and drops an earlier hover, so that a
                // single cell is lit.
                SetCandyCellsBlink(false);
                SetCandyCellHover(reel, row, true, false);
            } else if (cell.state == CandyCellHovered && !under) {
                SetCandyCellHover(reel, row, false, false);
            }
        }
    }
    return busy;
}

void VideoSlotDidivizadev::SetCandyCellHover(int reel, int row, bool on, bool silent) {
    CandyPickCell& cell = candyCells_[reel * CellsPerReel + row];
    // A picked cell must keep its state, or it could be picked again.
    if (cell.state == CandyCellPicked) return;
    cell.pictureA.SetTexture(on ? ScatterPickOneLit : ScatterPickOne);
    if (on) {
        cell.state = CandyCellHovered;
        hoveredReel_ = reel;
        hoveredRow_ = row;
        if (!silent) PlayOwn(SoundMouseOver);
    } else {
        cell.state = CandyCellPickable;
        hoveredReel_ = hoveredRow_ = -1;
    }
}

void VideoSlotDidivizadev::SetCandyCellsBlink(bool on) {
    for (CandyPickCell& cell : candyCells_) {
        if (cell.state == CandyCellPicked || cell.state == CandyCellHidden) continue;
        cell.pictureA.SetTexture(on ? ScatterPickOneLit : ScatterPickOne);
        cell.state = on ? CandyCellBlinking : CandyCellPickable;
    }
}

// Shows what the remaining cells were worth, with the grey award picture and number fading in as
// the pick picture fades out. Marking them hidden ends their part in hover, blink and clicks while
// the fades go on running.
void VideoSlotDidivizadev::RevealCandyCells() {
    for (CandyPickCell& cell : candyCells_) {
        if (cell.state == CandyCellPicked || cell.state == CandyCellHidden) continue;
        cell.pictureA.SetTexture(ScatterPickOne);
        cell.pictureA.FadeFromTo(cell.pictureA.GetAlpha(), 0.0f, 500);
        cell.pictureB.FadeFromTo(cell.pictureB.GetAlpha(), 1.0f, 350);
        cell.pictureC.FadeFromTo(cell.pictureC.GetAlpha(), 1.0f, 350);
        cell.state = CandyCellHidden;
    }
}

// Spends a pick on the cell under the point. It must also be in the hovered state from the last
// grid update, so what is picked is what the player saw lit. Returns false if nothing was picked.
bool VideoSlotDidivizadev::ClickCandyCell(float x, float y) {
    if (featureStep_ != StepCandyPick || picksRemaining_ <= 0) return false;
    for (int reel = 0; reel < MaxReels; ++reel) {
        for (int row = 1; row <= T::Rows; ++row) {
            if (candyCells_[reel * CellsPerReel + row].state != CandyCellHovered) continue;
            if (!CellUnderPoint(reel, row, x, y)) continue;
            --picksRemaining_;
            // On the last pick the reveal also covers the clicked cell, which is not yet marked as
            // picked. PickCandyCell below then gives it the picked state, the coloured award and
            // the award font.
            if (picksRemaining_ == 0) {
                featureStep_ = StepCandyPickDone;
                RevealCandyCells();
            }
            PlayOwn(SoundButtonPress);
            PickCandyCell(reel, row);
            return true;
        }
    }
    return false;
}

// Ends the candy pick within one call for the insta-spin: remaining picks are made, candies in the
// air are counted and the screen is closed. It also works when picks were already made by hand, as
// it takes up from the current step.
bool VideoSlotDidivizadev::PlayCandyPickOutAtOnce() {
    if (phase_ != featurePhases_.inGameBonus || bonusMode_ != BonusModeCandyPick ||
        (featureStep_ != StepCandyPick && featureStep_ != StepCandyPickDone))
        return false;
    if (featureStep_ == StepCandyPick) PlayCandyPicksAtOnce();
    // Every candy still on its way lands in its pinata now.
    for (FlyingCandy& candy : flyingCandies_) {
        if (candy.done) continue;
        // A fading candy was handed to its pinata when it arrived, so adding it here would count
        // it twice.
        if (candy.state != FlightFading) AddCandyToPinata(candy.target);
        candy.done = true;
    }
    // A pinata still filling counts its candy at once.
    for (int k = 0; k < T::PinataCount; ++k) {
        PinataRecord& p = pinatas_[k];
        if (p.state != PinataFilling) continue;
        CountCandyIn(k);
        p.state = PinataIdle;
        p.rising = false;
    }
    featureStep_ = StepIdle;
    if (sounds_[SoundPickemLoop]) sounds_[SoundPickemLoop]->FadeOut(1000, 100, FadeEndStop);
    if (developerMode_) Platform::LogLine("Dev Mode: Didivizadev candy pick'em closed");
    EndInGameBonusScreen();
    return true;
}

// Picks from the top of reel 0 onwards until the picks run out, following the same steps as a
// click but without a hover or a button sound.
void VideoSlotDidivizadev::PlayCandyPicksAtOnce() {
    for (int reel = 0; reel < MaxReels && picksRemaining_ > 0; ++reel) {
        for (int row = 1; row <= T::Rows && picksRemaining_ > 0; ++row) {
            const int32_t state = candyCells_[reel * CellsPerReel + row].state;
            if (state == CandyCellPicked || state == CandyCellHidden) continue;
            --picksRemaining_;
            if (picksRemaining_ == 0) {
                featureStep_ = StepCandyPickDone;
                RevealCandyCells();
            }
            PickCandyCell(reel, row);
        }
    }
}

// Turns a cell into its award and launches its candies. The caller has already lowered
// picksRemaining_. Clearing the hover position lets the cells that are left start blinking again.
void VideoSlotDidivizadev::PickCandyCell(int reel, int row) {
    CandyPickCell& cell = candyCells_[reel * CellsPerReel + row];
    cell.state = CandyCellPicked;
    cell.pictureA.SetTexture(ScatterPickOne);
    cell.pictureA.SetAlpha(0.0f);
    cell.pictureB.SetTexture(Award);
    cell.pictureB.FadeFromTo(cell.pictureB.GetAlpha(), 1.0f, 350);
    if (VarnixTextArea* text = cellValueTexts_[reel * CellsPerReel + row].get()) text->SetFont(awardFont_.get());
    cell.pictureC.FadeFromTo(cell.pictureC.GetAlpha(), 1.0f, 350);
    StartCellCelebration(reel, row);
    for (int e = 0; e < cell.value; ++e)
        LaunchCandy(reel, row, static_cast<uint32_t>(e) * CandyLaunchSpacingMs);
    hoveredReel_ = hoveredRow_ = -1;
}

void VideoSlotDidivizadev::DrawCandyPickGrid() {
    for (int reel = 0; reel < MaxReels; ++reel) {
        for (int row = 1; row <= T::Rows; ++row) {
            CandyPickCell& cell = candyCells_[reel * CellsPerReel + row];
            cell.pictureA.Draw();
            cell.pictureB.Draw();
            cell.pictureC.Draw();
        }
    }
}

// --- flying candies -------------------------------------------------------------------------------------

void VideoSlotDidivizadev::LaunchCandy(int reel, int row, uint32_t delayMs) {
    FlyingCandy candy;
    candy.state = FlightWaiting;
    candy.target = static_cast<int32_t>(RandomUInt32() % 3u);
    candy.frame = 0;
    candy.startTime = candy.frameTime = timeGetTime();
    candy.delay = delayMs;
    candy.picture.SetTexture(CandyFrame(0));
    candy.picture.SetPositionToPoint(layout_.cellCentres[reel][row]);
    candy.picture.SetAlpha(0.0f);
    flyingCandies_.push_back(std::move(candy));
}

// Takes each candy through waiting, spinning, flying and fading. Finished ones are removed at the
// start of the next call, not inside the loop, where erasing would disturb the iteration.
int VideoSlotDidivizadev::UpdateFlyingCandies() {
    flyingCandies_.erase(
        std::remove_if(flyingCandies_.begin(), flyingCandies_.end(), [](const FlyingCandy& c) { return c.done; }),
        flyingCandies_.end());
    const uint32_t now = timeGetTime();
    int busy = 0;
    for (FlyingCandy& candy : flyingCandies_) {
        candy.picture.Update();
        switch (candy.state) {
        case FlightWaiting:
            ++busy;
            if (now - candy.startTime > candy.delay) {
                candy.state = FlightSpinning;
                candy.picture.FadeFromTo(0.0f, 1.0f, 250);
                candy.frameTime = now;
            }
            break;
        case FlightSpinning:
            ++busy;
            if (now - candy.frameTime > CandyFrameMs) {
                ++candy.frame;
                if (candy.frame > CandyLastFrame) {
                    candy.frame = CandyLastFrame;
                    candy.state = FlightFlying;
                    candy.picture.MoveToPointAtSpeed(pinataHome_[candy.target], CandySpeed);
                    // The scale must follow the move, because it borrows the duration that the
                    // move worked out from distance and speed. The candy thus reaches a quarter of
                    // its size on arrival. At least 1 ms is used, so the effect has no zero
                    // length.
                    candy.picture.ScaleFromTo(1.0f, 0.25f, std::max<uint32_t>(candy.picture.GetDurationMs(), 1));
                    PlayOwn(SoundCandyFlyFirst + static_cast<int>(RandomUInt32() & 3u));
                }
                candy.picture.SetTexture(CandyFrame(candy.frame));
                candy.frameTime = now;
            }
            break;
        case FlightFlying:
            ++busy;
            if (!candy.picture.IsMoving()) {
                candy.state = FlightFading;
                candy.picture.FadeFromTo(candy.picture.GetAlpha(), 0.0f, 250);
                // The pinata gets the candy on arrival and not after the fade.
                // PlayCandyPickOutAtOnce relies on this when it skips fading candies.
                AddCandyToPinata(candy.target);
            }
            break;
        case FlightFading:
            ++busy;
            if (!candy.picture.IsAnimating()) candy.done = true;
            break;
        default:
            break;
        }
    }
    return busy;
}

void VideoSlotDidivizadev::DrawFlyingCandies() {
    for (FlyingCandy& candy : flyingCandies_)
        candy.picture.Draw(101);
}

// --- cell celebrations ------------------------------------------------------------------------------------

void VideoSlotDidivizadev::StartCellCelebration(int reel, int row) {
    auto entry = std::make_unique<CellCelebration>();
    entry->movie = std::make_unique<VarnixBinkVideo>();
    entry->movie->Open(std::string(FileFolder) + "Gfx/Celebration.bik",
                       "DidivizadevBinkCelebration" + std::to_string(reel) + std::to_string(row), true);
    entry->movie->ShowFrame(0);
    entry->movie->Play(false);
    PlayOwn(SoundCelebration);
    entry->picture.SetBinkVideo(entry->movie.get());
    entry->picture.SetPositionToPoint(layout_.cellCentres[reel][row]);
    entry->picture.SetAlpha(1.0f);
    celebrations_.push_back(std::move(entry));
}

// Removes an entry in two calls: the first marks it finished once its movie has stopped, the next
// takes it out. The return value counts what still plays, and the pick screens wait for it to be
// zero.
int VideoSlotDidivizadev::UpdateCelebrations() {
    for (auto& entry : celebrations_)
        if (entry->finished) entry->picture.SetBinkVideo(nullptr);
    celebrations_.erase(std::remove_if(celebrations_.begin(), celebrations_.end(),
                                       [](const std::unique_ptr<CellCelebration>& c) { return c->finished; }),
                        celebrations_.end());
    int busy = 0;
    for (auto& entry : celebrations_) {
        if (entry->movie->IsPlaying())
            ++busy;
        else
            entry->finished = true;
        entry->movie->Update();
        entry->picture.Update();
        if (entry->picture.IsAnimating()) ++busy;
    }
    return busy;
}

void VideoSlotDidivizadev::DrawCelebrations() {
    for (auto& entry : celebrations_)
        entry->picture.Draw(101);
}

// Drops the celebrations at once, including those still playing, and detaches the pictures first
// for the same reason as in UpdateCelebrations.
void VideoSlotDidivizadev::ClearCelebrations() {
    for (auto& entry : celebrations_)
        entry->picture.SetBinkVideo(nullptr);
    celebrations_.clear();
}
