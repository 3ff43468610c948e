// VideoSlotTessivar: the splash feature, the lab meter and multiplier, the liquid under the reels
// and their drawing.
#include "machines/edition/Tessivar/VideoSlotTessivar.h"

#include "engine/GameEventCode.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"

#include <algorithm>
#include <cmath>

namespace T = VideoSlotTessivarTables;

namespace {

constexpr VarnixPoint LiquidCentre{0.500977f, 0.582682f};
// One landing point per reel, indexed by reel number; the splash pictures share the height
// LiquidPointY.
constexpr float LiquidPointsX[5] = {0.206055f, 0.352539f, 0.5f, 0.644531f, 0.791016f};
constexpr float LiquidPointY = 0.475260f;
// The window the level bar shows through: left, top, width, height. Its centre is x 0.057617 +
// 0.125 = 0.182617, which is BarFullX, and its width equals BarTravel. At BarEmptyX the bar
// therefore sits one whole window width further left. Change these values together with the Bar
// constants of the header.
constexpr float BarClip[4] = {0.057617f, 0.013021f, 0.25f, 0.041667f};
constexpr VarnixPoint LevelOverlayCentre{0.180664f, 0.041667f};
constexpr VarnixPoint BangCentre{0.269531f, 0.033854f};
// Half of ReelClipWidth, as ReelClipUp is half of ReelClipCellHeight: both lead from a cell's
// centre to its top left corner.
constexpr float ReelClipLeft = 0.063477f;
constexpr float ReelClipUp = 0.084635f;
constexpr float ReelClipWidth = 0.126953f;
constexpr float ReelClipCellHeight = 0.169271f;
constexpr float FallSpeed = 1.0f;
constexpr float FillSpeed = 0.15f;
constexpr uint32_t DrainMs = 500;
constexpr uint32_t SplashFrameMs = 33;
constexpr int SplashLastFrame = 10;
constexpr uint32_t LayerFadeMs = 750;
constexpr int BoilingFadeMs = 1000;
constexpr int FillSoundFadeMs = 500;
constexpr int MaxFillSemitones = 5;

// Turns a meter fraction into a pitch of 0 to 5 semitones. The cast drops the decimals, so half a
// meter (2.5) gives 2.
int Semitones(double fraction) {
    return static_cast<int>(std::clamp(MaxFillSemitones * fraction, 0.0, static_cast<double>(MaxFillSemitones)));
}

bool IsFading(VarnixMovingTexture& layer) {
    return layer.GetAlphaProgress() < 1.0f;
}

} // namespace

// --- the splash feature ------------------------------------------------------------------------------------

void VideoSlotTessivar::StartExtraFeature() {
    // Must come before StartSplashes, which sets the flag itself when no cell falls. StartSplashes
    // in turn must come before ClearWins, as it finds its cells by highlighting the wins.
    splashPouredThisSpin_ = false;
    if (developerMode_) Platform::LogLine("Dev Mode: Tessivar splash, " + std::to_string(paidMeter_) + " credits");
    StartSplashes();
    // The win has been counted up already.
    ClearWins();
}

// The win is normally poured by the first symbol to land (UpdateSplashes). With no symbol falling
// nothing would land, so it is poured here and the flag is set to keep it from being poured twice.
void VideoSlotTessivar::StartSplashes() {
    if (!EmptyCellsOfTheWins(true)) {
        // A win without cells to fall still fills the meter.
        splashPouredThisSpin_ = true;
        AddToLabMeter(static_cast<int32_t>(paidMeter_ & 0xffffffff));
    }
}

// The wins' cells are found through their display state: everything is set to shown, the wins are
// highlighted again, and whatever is then animated or highlighted belongs to a win. A cell shared
// by two wins is counted and dropped once.
int VideoSlotTessivar::EmptyCellsOfTheWins(bool fall) {
    // The cells of every win of the spin, whatever win the display showed last.
    SetAllCellStates(CellShown);
    HighlightWins();
    int emptied = 0;
    for (int r = 0; r < T::ReelCount; ++r) {
        // Rows count from 1, and the records use the same cell numbers: reel 2, row 3 is record 2
        // x 6 + 3 = 15.
        for (int row = 1; row <= rows_; ++row) {
            ReelCell& cell = liveReels_[r].cells[row];
            if (cell.state != CellAnimated && cell.state != CellHighlighted) continue;
            if (fall) {
                SplashRecord& record = splashes_[r * CellsPerReel + row];
                record.state = SplashRecord::Falling;
                // Read before the cell is set to Empty below. A symbol outside the table leaves
                // the record's last texture in place.
                if (cell.symbol >= 0 && cell.symbol < SymbolCount)
                    record.falling.SetTexture(textureNames_[TexSymbolFirst + cell.symbol]);
                record.falling.SetPositionToPoint(layout_.cellCentres[r][row]);
                record.falling.SetAlpha(1.0f);
                // The target is cell 4, one below the third row, so the symbol keeps moving after
                // it has reached the bottom row, where UpdateSplashes counts it as landed.
                record.falling.MoveToPointAtSpeed(layout_.cellCentres[r][4], FallSpeed);
            }
            cell.symbol = T::SymbolEmpty;
            SetCellState(r, row, CellHidden);
            ++emptied;
        }
    }
    return emptied;
}

VideoSlotTessivar::SplashDraw VideoSlotTessivar::DrawLandingSplash() {
    SplashDraw draw;
    // Two random numbers are used per landing, the sound's first. Keep the number and order of the
    // draws, as the splash ended at once relies on the same ones.
    draw.sound = static_cast<int>(RandomUInt32() % 3 + 1);
    draw.variant = static_cast<int32_t>(RandomUInt32() & 1);
    return draw;
}

int VideoSlotTessivar::UpdateSplashes() {
    const uint32_t now = timeGetTime();
    int active = 0;
    for (int i = 0; i < SplashCount; ++i) {
        SplashRecord& record = splashes_[i];
        const int reel = i / CellsPerReel;
        record.falling.Update();
        record.splash.Update();
        // Landed means level with the bottom row's centre. A symbol that started in that row meets
        // this on its first update, one from the top row two cells later.
        if (record.state == SplashRecord::Falling && record.falling.y >= layout_.cellCentres[reel][rows_].y) {
            record.state = SplashRecord::Splashing;
            const SplashDraw draw = DrawLandingSplash();
            splashSounds_[i] = std::make_unique<VarnixSample>();
            splashSounds_[i]->OpenStreamString(
                std::string(SoundFolder) + "TSVSplash" + std::to_string(draw.sound) + ".ogg", SoundGroupEffects);
            splashSounds_[i]->Play(100);
            // The whole win goes in with the first landing of the spin; later landings bring only
            // their sound and picture.
            if (!splashPouredThisSpin_) {
                splashPouredThisSpin_ = true;
                AddToLabMeter(static_cast<int32_t>(paidMeter_ & 0xffffffff));
            }
            record.frame = 0;
            record.frameTime = now;
            record.variant = draw.variant;
            record.splash.SetTexture(SplashFrameName(record.variant, 0));
            record.splash.SetPosition(LiquidPointsX[reel], LiquidPointY);
            record.splash.SetAlpha(1.0f);
        } else if (record.state == SplashRecord::Splashing && now - record.frameTime > SplashFrameMs) {
            // Frames 0 to 10 each stay for more than 33 ms. After frame 10 the record goes idle,
            // hidden and back on frame 0.
            ++record.frame;
            if (record.frame > SplashLastFrame) {
                record.frame = 0;
                record.state = SplashRecord::Idle;
                record.splash.SetAlpha(0.0f);
            }
            record.splash.SetTexture(SplashFrameName(record.variant, record.frame));
            record.frameTime = now;
        }
        // A falling symbol may still be moving while its splash already plays, so one record can
        // add up to 3. The sum is no count of symbols; what matters to the caller is whether it is
        // 0.
        if (record.falling.IsMoving()) ++active;
        if (record.splash.IsAnimating() || record.splash.IsMoving()) ++active;
        if (record.state != SplashRecord::Idle) ++active;
    }
    return active;
}

// The feature ends in the first frame in which both the meter and the splashes are at rest. A win
// poured by UpdateSplashes after the meter was read cannot end it early, because the record that
// landed is still splashing. While anything runs, the state timer is restarted.
void VideoSlotTessivar::UpdateExtraFeatureScreen() {
    // Leaves the meter and splashes alone on this screen, so they advance once per frame, in the
    // calls below.
    UpdateBillInsert();
    const int meter = UpdateLabMeter();
    const int splashes = UpdateSplashes();
    if (meter == 0 && splashes == 0)
        EndSplashFeature();
    else
        stateTimer_ = timeGetTime();
}

void VideoSlotTessivar::EndSplashFeature() {
    // Set before the free spins may start. If they do start, the return leaves the screen and
    // phase as that start set them; otherwise the win display on the reels goes on.
    splashDoneThisSpin_ = true;
    ShowSpinInput();
    if (StartFreeSpinsIfThreeBonus()) return;
    screen_ = ScreenReels;
    SetPhase(PhaseShowingWin);
    winsAllShown_ = 1;
}

void VideoSlotTessivar::NotifyMenuVisible() {
    VideoSlotMachine::NotifyMenuVisible();
    if (screen_ == ScreenExtraFeature) PostGameEvent(GameEventShowMenu, 1, 0);
}

// --- the meter -----------------------------------------------------------------------------------------

void VideoSlotTessivar::AddToLabMeter(int32_t credits) {
    // While the meter is busy the credits only join the waiting ones; the end of a drain starts
    // the next fill from them.
    labPending_ += credits;
    if (labMeterState_ == LabMeterIdle) StartLabMeterFill();
}

// Pours the waiting credits up to the top at most. With 1200 in a meter of 1500 and 500 waiting,
// 300 fill it and 200 stay in labPending_ for after the drain. Reaching the capacity exactly
// counts as full.
void VideoSlotTessivar::StartLabMeterFill() {
    labMeterState_ = LabMeterFilling;
    // Kept from before the update of labFill_, as the sound's sweep starts at the old level.
    const int32_t fill = labFill_;
    const int32_t pending = labPending_;
    const int32_t capacity = static_cast<int32_t>(labCapacity_);
    double toFraction;
    // Added in 64 bits, so that a large win cannot overflow the sum.
    if (static_cast<int64_t>(fill) + pending < capacity) {
        toFraction = static_cast<double>(fill + pending) / labCapacity_;
        levelBar_.MoveToAtSpeed(static_cast<float>(toFraction) * BarTravel + BarEmptyX, BarY, FillSpeed);
        // labFill_ takes its final value at once while the bar is still moving; labPending_ is
        // cleared when the bar stops.
        labFill_ = fill + pending;
    } else {
        toFraction = 1.0;
        levelBar_.MoveToAtSpeed(BarFullX, BarY, FillSpeed);
        labPending_ = pending - (capacity - fill);
    }
    if (fillLoopSound_) {
        fillLoopSound_->Stop();
        // The sweep lasts as long as the bar's move, so the move must be set first. From 300 to
        // 900 of 1500 the pitch goes from semitone 1 to 3.
        fillLoopSound_->PlayPitchSweep(Semitones(static_cast<double>(fill) / labCapacity_), Semitones(toFraction),
                                       static_cast<int>(levelBar_.GetDurationMs()), 100, false);
    }
}

// One step of the cycle filling, bang, draining, then idle or filling again. Returns 0 only when
// the bar rests and the state is idle.
int VideoSlotTessivar::UpdateLabMeter() {
    levelBar_.Update();
    const bool moving = levelBar_.IsMoving();
    switch (labMeterState_) {
    case LabMeterFilling:
        if (moving) break;
        if (fillLoopSound_) fillLoopSound_->FadeOut(FillSoundFadeMs, -1, FadeEndStop);
        // The bar's position tells a full meter from a partial one; the small tolerance absorbs
        // float rounding. The multiplier does not grow here: meterFullPending_ leaves that to
        // UpdateBillInsert, once the bang movie is over.
        if (levelBar_.x >= BarFullX - 1e-5f) {
            meterFullPending_ = true;
            if (bangMovie_) {
                bangMovie_->ShowFrame(0);
                bangMovie_->Play(false);
            }
            labMeterState_ = LabMeterBang;
            if (multiplierSound_) {
                // Pitched by the multiplier before it grows: unchanged at 1, two semitones up at
                // 3.
                multiplierSound_->SetPlaybackRate(
                    multiplierSound_->RateForSemitones(static_cast<float>(labMultiplier_ - 1)));
                multiplierSound_->Play(100);
            }
        } else {
            labPending_ = 0;
            labMeterState_ = LabMeterIdle;
        }
        break;
    case LabMeterBang:
        if (bangMovie_ && bangMovie_->IsPlaying()) break;
        labMeterState_ = LabMeterDraining;
        levelBar_.MoveTo(BarEmptyX, BarY, DrainMs);
        if (emptyMeterSound_) emptyMeterSound_->Play(100);
        break;
    case LabMeterDraining:
        if (moving) break;
        // labFill_ keeps its old value through the bang and the drain, and becomes 0 only now,
        // before a new fill reads it.
        labFill_ = 0;
        if (labPending_ > 0)
            StartLabMeterFill();
        else
            labMeterState_ = LabMeterIdle;
        break;
    default:
        break;
    }
    return (levelBar_.IsMoving() ? 1 : 0) + (labMeterState_ != LabMeterIdle ? 1 : 0);
}

void VideoSlotTessivar::GrowLabMultiplier() {
    // The capacity of the level just filled: taken before the multiplier grows.
    labCapacity_ = static_cast<float>(T::LabCapacities[std::min(labMultiplier_ - 1, T::CapacityCount - 1)]);
    // Cleared here so that one full meter raises the multiplier once, whichever caller gets here
    // first.
    meterFullPending_ = false;
    ++labMultiplier_;
}

void VideoSlotTessivar::SettleLabMeterAtOnce() {
    // A fill under way ends where its bar is heading: short of the top it is done (and, as when its
    // bar stops, nothing else waits); at the top the meter bangs and drains. A bang or a drain
    // under way leaves the meter empty.
    switch (labMeterState_) {
    case LabMeterFilling:
        // The target is compared, not the position, as the bar may still be on its way. For a
        // partial fill labFill_ already holds the new total, so the waiting credits are dropped,
        // not added again.
        if (levelBar_.GetTargetX() < BarFullX - 1e-5f) {
            labPending_ = 0;
            break;
        }
        meterFullPending_ = true;
        labFill_ = 0;
        break;
    case LabMeterBang:
    case LabMeterDraining:
        labFill_ = 0;
        break;
    default:
        break;
    }
    // Also covers a bang or drain whose growth UpdateBillInsert has not yet done.
    if (meterFullPending_) GrowLabMultiplier();
    labMeterState_ = LabMeterIdle;
    // The rest fills the meter again from empty, each full meter raising the multiplier.
    while (labPending_ > 0) {
        // Read again on each pass, because GrowLabMultiplier changes it. With 1000 in a meter of
        // 1500 and 800 waiting, the pass leaves 300 waiting, an empty meter and the multiplier one
        // higher.
        const int32_t capacity = static_cast<int32_t>(labCapacity_);
        if (static_cast<int64_t>(labFill_) + labPending_ < capacity) {
            labFill_ += labPending_;
            labPending_ = 0;
        } else {
            labPending_ -= capacity - labFill_;
            labFill_ = 0;
            GrowLabMultiplier();
        }
    }
    // The liquid's look and the bar are left as they are: the machine is being left.
}

// Starts a crossfade to the level; labLevelIndex_ changes only when UpdateLabLiquid finds the
// fades finished. Levels can share a boiling movie, and then only the colour fades.
void VideoSlotTessivar::SetLabLevel(int32_t level) {
    level = std::clamp<int32_t>(level, 0, T::LevelCount - 1);
    levelChangePending_ = true;
    requestedLabLevel_ = level;
    const int from = T::LevelBoilingMovie[std::clamp<int32_t>(labLevelIndex_, 0, T::LevelCount - 1)];
    const int to = T::LevelBoilingMovie[level];
    if (from != to) {
        if (boilingMovies_[to]) {
            boilingMovies_[to]->ShowFrame(0);
            boilingMovies_[to]->Play(true);
        }
        if (boilingSounds_[from]) boilingSounds_[from]->FadeOut(BoilingFadeMs, -1, FadeEndStop);
        if (boilingSounds_[to]) boilingSounds_[to]->FadeIn(BoilingFadeMs, 100, FadeInPlayLooped);
        nextBoiling_.SetBinkVideo(boilingMovies_[to].get());
        nextBoiling_.FadeFromTo(0.0f, 1.0f, LayerFadeMs);
    }
    nextColour_.SetTexture(colourNames_[T::LevelColour[level]]);
    nextColour_.FadeFromTo(0.0f, 1.0f, LayerFadeMs);
}

void VideoSlotTessivar::ResetLab() {
    labMultiplier_ = 1;
    labCapacity_ = static_cast<float>(StartCapacity);
    SetLabLevel(0);
    levelBar_.MoveTo(BarEmptyX, BarY, DrainMs);
    // The draining state lets UpdateLabMeter bring the meter to idle when the bar arrives; with
    // nothing waiting, no new fill starts.
    labMeterState_ = LabMeterDraining;
    labPending_ = 0;
    labFill_ = 0;
}

void VideoSlotTessivar::UpdateBillInsert() {
    VideoSlotMachine::UpdateBillInsert();
    for (auto& movie : boilingMovies_)
        if (movie && movie->IsPlaying()) movie->Update();
    UpdateLabLiquid();
    // Waits for the bang movie, then grows the multiplier. This runs before UpdateLabMeter in a
    // frame, so the new capacity is in place before the drain's end can start the next fill. At
    // the last level the liquid stays as it is while the multiplier goes on growing.
    if (meterFullPending_) {
        if (bangMovie_ && bangMovie_->IsPlaying()) {
            bangMovie_->Update();
        } else {
            GrowLabMultiplier();
            if (labLevelIndex_ < T::LevelCount - 1) SetLabLevel(labLevelIndex_ + 1);
        }
    }
    // On the extra-feature screen UpdateExtraFeatureScreen runs these two itself; here they would
    // advance twice in a frame.
    if (screen_ != ScreenExtraFeature) {
        UpdateLabMeter();
        UpdateSplashes();
    }
    for (VarnixMovingTexture* layer : {&currentColour_, &nextColour_, &currentBoiling_, &nextBoiling_})
        layer->Update();
}

void VideoSlotTessivar::UpdateLabLiquid() {
    // Both fades must be over, or the swap below would show as a jump.
    if (!levelChangePending_ || IsFading(nextBoiling_) || IsFading(nextColour_)) return;
    levelChangePending_ = false;
    if (requestedLabLevel_ == labLevelIndex_) return;
    const int from = T::LevelBoilingMovie[labLevelIndex_];
    const int to = T::LevelBoilingMovie[requestedLabLevel_];
    if (from != to) {
        if (boilingMovies_[from]) boilingMovies_[from]->Stop();
        // The lower layer takes over the movie the upper one shows at full strength, and the upper
        // one is then hidden for the next change. The colour layers below do the same.
        currentBoiling_.SetBinkVideo(boilingMovies_[to].get());
        nextBoiling_.SetAlpha(0.0f);
    }
    labLevelIndex_ = requestedLabLevel_;
    currentColour_.SetTexture(colourNames_[T::LevelColour[labLevelIndex_]]);
    nextColour_.SetAlpha(0.0f);
}

// --- start at load stage 95 ----------------------------------------------------------------------------

void VideoSlotTessivar::InitLabLiquid() {
    // The level reached so far is shown directly, without a fade, and no other level is asked for.
    requestedLabLevel_ = labLevelIndex_;
    const int boiling = T::LevelBoilingMovie[labLevelIndex_];
    if (boilingMovies_[boiling]) {
        boilingMovies_[boiling]->ShowFrame(0);
        boilingMovies_[boiling]->Play(true);
    }
    if (boilingSounds_[boiling]) boilingSounds_[boiling]->FadeIn(BoilingFadeMs, 100, FadeInPlayLooped);
    currentBoiling_.SetBinkVideo(boilingMovies_[boiling].get());
    currentBoiling_.SetAlpha(1.0f);
    nextBoiling_.SetAlpha(0.0f);
    currentColour_.SetTexture(colourNames_[T::LevelColour[labLevelIndex_]]);
    currentColour_.SetAlpha(1.0f);
    nextColour_.SetAlpha(0.0f);
    for (VarnixMovingTexture* layer : {&currentBoiling_, &nextBoiling_, &currentColour_, &nextColour_})
        layer->SetPositionToPoint(LiquidCentre);
    if (bangMovie_) bangMovie_->Stop();
}

void VideoSlotTessivar::InitLabMeter() {
    if (levelBarMovie_) levelBarMovie_->Play(true);
    labMeterState_ = LabMeterIdle;
    labPending_ = 0;
    labFill_ = 0;
    levelBar_.SetBinkVideo(levelBarMovie_.get());
    // With labFill_ at 0 this is BarEmptyX; 300 of 1500 would give 0.2 x 0.25 - 0.067383 =
    // -0.017383.
    levelBar_.SetPosition(static_cast<float>(labFill_) / labCapacity_ * BarTravel + BarEmptyX, BarY);
}

// Gives every record a texture and a place while alpha 0 keeps it out of sight until a win drops
// its cell.
void VideoSlotTessivar::InitSplashes() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < SplashCount; ++i) {
        SplashRecord& record = splashes_[i];
        const int reel = i / CellsPerReel;
        const int cell = i % CellsPerReel;
        record.state = SplashRecord::Idle;
        record.variant = static_cast<int32_t>(RandomUInt32() & 1);
        record.frame = 0;
        record.frameTime = now;
        const int symbol = liveReels_[reel].cells[cell].symbol;
        if (symbol >= 0 && symbol < SymbolCount) record.falling.SetTexture(textureNames_[TexSymbolFirst + symbol]);
        record.falling.SetPositionToPoint(layout_.cellCentres[reel][cell]);
        record.falling.SetAlpha(0.0f);
        record.splash.SetTexture(SplashFrameName(record.variant, 0));
        record.splash.SetPosition(LiquidPointsX[reel], LiquidPointY);
        record.splash.SetAlpha(0.0f);
    }
}

// --- drawing ---------------------------------------------------------------------------------------------

void VideoSlotTessivar::DrawReelPlate() {
    VideoSlotMachine::DrawReelPlate();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // Drawn from back to front: each next layer lies over its current one so that it can fade in,
    // and the plate overlay goes over the liquid and the splashes.
    currentColour_.Draw();
    nextColour_.Draw();
    currentBoiling_.Draw();
    nextBoiling_.Draw();
    DrawSplashes();
    draw->DrawImageAtPoint(PlateOverlayImage, LiquidCentre);
    levelBar_.DrawClipped(BarClip[0], BarClip[1], BarClip[2], BarClip[3]);
    draw->DrawImageAtPoint(LevelOverlayImage, LevelOverlayCentre);
    if (multiplierText_) {
        multiplierText_->SetText(std::to_string(labMultiplier_) + ":");
        multiplierText_->Draw(nullptr);
    }
    if (bangMovie_ && bangMovie_->IsPlaying()) bangMovie_->DrawAtPoint(BangCentre);
}

void VideoSlotTessivar::DrawSplashes() {
    for (int i = 0; i < SplashCount; ++i) {
        const VarnixPoint& top = layout_.cellCentres[i / CellsPerReel][1];
        // The clip starts at the top edge of row 1 and is three cells high, so a symbol heading
        // for cell 4 slips out of view at the bottom edge.
        splashes_[i].falling.DrawClipped(top.x - ReelClipLeft, top.y - ReelClipUp, ReelClipWidth,
                                         3.0f * ReelClipCellHeight);
    }
    for (SplashRecord& record : splashes_)
        record.splash.Draw();
}

void VideoSlotTessivar::DrawExtraFeatureScreen() {
    // The plate comes first, with the falling symbols in it, so symbols still on the reels are
    // drawn over those falling past them.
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
    if (awardEffects_) awardEffects_->Draw();
    DrawJackpotVideo();
    DrawHandPay();
    if (developerMode_ && reelStopSlidersOn_) DrawDevPanel();
}
