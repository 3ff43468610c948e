// VideoSlotGorvessa: the gem collection of the free spins (the engine's in-game bonus), the symbols
// it turns wild and the drawing of the interface, the gems, the wild overlays and the landing movies.
#include "machines/edition/Gorvessa/VideoSlotGorvessa.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotGorvessaTables;

namespace {

// The wild overlay's clip around a reel's window, in screen fractions.
constexpr float ClipHalfWidth = 0.0634766f;
// Half of ClipCellHeight, as ClipHalfWidth is half of ClipWidth; change each pair together or the
// clip is no longer centred on the reel.
constexpr float ClipHalfCell = 0.0846354f;
constexpr float ClipWidth = 0.1269531f;
constexpr float ClipCellHeight = 0.1692708f;

} // namespace

// Also asked by CheckFreeSpinsTrigger, to decide whether its record must wait, and by
// EvaluateFreeSpinAtOnce. Refusing once all columns are full is what guarantees AddGem a column
// with room.
bool VideoSlotGorvessa::CheckInGameBonusTrigger() {
    return inFreeSpins_ && CountSymbolOnReel(4, T::SymbolSpecial, false) > 0 && !AllGemColumnsFull();
}

void VideoSlotGorvessa::StartInGameBonus() {
    gemBonusActive_ = 1;
    specialRow_ = FindSymbolRow(4, T::SymbolSpecial);
    // Row 0 lies above the window, so a Special found there or not at all falls back to the top
    // visible row. FinishGemBonus uses the same row to restore the cell.
    if (specialRow_ < 1) specialRow_ = 1;
    SetCellState(4, specialRow_, CellAnimated);
    animations_[T::SymbolSpecial].Rewind();
    if (VarnixBinkVideo* movie = animations_[T::SymbolSpecial].GetVideo()) movie->Play(false);
    PlayOwn(specialSound_);
    AddGem(4, specialRow_);
    if (developerMode_) Platform::LogLine("Dev Mode: Gorvessa gem bonus opened");
}

// The column is chosen by locked gems alone. With three locked in column 0 and one in column 1,
// the new gem gets column 1. The search stops at the last column without testing it.
void VideoSlotGorvessa::AddGem(int reel, int row) {
    int column = 0;
    while (column < T::GemColumns - 1 && CountLockedGems(column) >= T::GemsPerColumn)
        ++column;
    GemRecord gem;
    gem.state = GemWaiting;
    gem.remove = false;
    gem.column = column;
    gem.delay = T::GemDelayMs;
    gem.start = timeGetTime();
    gem.texture.SetTexture(gemImage_);
    const int r = std::clamp(reel, 0, MaxReels - 1);
    const int k = std::clamp(row, 0, CellsPerReel - 1);
    gem.texture.SetPosition(layout_.cellCentres[r][k].x, layout_.cellCentres[r][k].y);
    // Invisible over the Special's cell while it waits; UpdateGems shows it when the flight
    // begins.
    gem.texture.SetAlpha(0.0f);
    gems_.push_back(gem);
}

// Gems waiting, flying or fading are left out, so the answer is also the next free place in the
// column.
int VideoSlotGorvessa::CountLockedGems(int column) const {
    return static_cast<int>(std::count_if(gems_.begin(), gems_.end(), [column](const GemRecord& gem) {
        return gem.column == column && gem.state == GemLocked;
    }));
}

bool VideoSlotGorvessa::AllGemColumnsFull() const {
    for (int column = 0; column < T::GemColumns; ++column)
        if (CountLockedGems(column) < T::GemsPerColumn) return false;
    return true;
}

// Wilds are worked out from the locked gems before any gem moves on, so a gem that locks in this
// pass affects them from the next call. Compare the answer with 0 only: a moving gem is counted
// once as animating and again for its state.
int VideoSlotGorvessa::UpdateGems() {
    // Columns 0 to 3 are also the symbol numbers of Pharoah, Princess, Mummy and Cat, so the
    // column indexes wildSymbols_ directly.
    for (int column = 0; column < T::GemColumns; ++column)
        if (CountLockedGems(column) >= T::GemsPerColumn) wildSymbols_[column] = true;
    gems_.erase(std::remove_if(gems_.begin(), gems_.end(), [](const GemRecord& gem) { return gem.remove; }),
                gems_.end());
    const uint32_t now = timeGetTime();
    int busy = 0;
    for (GemRecord& gem : gems_) {
        if (gem.texture.IsAnimating()) ++busy;
        gem.texture.Update();
        switch (gem.state) {
        case GemWaiting:
            ++busy;
            // The developer's insta-spin skips the wait and the flight: the gem locks at once.
            if (IsInstant() || now - gem.start > gem.delay) {
                const uint32_t flight = IsInstant() ? 0 : T::GemFlightMs;
                gem.state = GemFlying;
                gem.texture.SetAlpha(1.0f);
                // For example, column 1 with two locked gems gives place 2 and slot 1 x 3 + 2 = 5.
                const int place = std::min(CountLockedGems(gem.column), T::GemsPerColumn - 1);
                const VarnixPoint& to = gemSlotPositions_[gem.column * T::GemsPerColumn + place];
                gem.texture.MoveTo(to.x, to.y, flight);
                gem.texture.ScaleFromTo(gem.texture.GetScale(), T::GemLockedScale, flight);
            }
            break;
        case GemFlying:
            ++busy;
            if (!gem.texture.IsAnimating()) {
                gem.state = GemLocked;
                PlayOwn(gemLockSound_);
            }
            break;
        case GemFadingOut:
            ++busy;
            // Only marked here, since erasing inside the loop would invalidate its iterators; the
            // next call removes it.
            if (!gem.texture.IsAnimating()) gem.remove = true;
            break;
        default:
            break;
        }
    }
    return busy;
}

void VideoSlotGorvessa::FadeOutGems(int ms) {
    for (GemRecord& gem : gems_) {
        gem.state = GemFadingOut;
        // A negative time would become a huge unsigned duration, hence the floor at 0.
        gem.texture.FadeFromTo(gem.texture.GetAlpha(), 0.0f, static_cast<uint32_t>(std::max(ms, 0)));
    }
}

void VideoSlotGorvessa::ClearGems() {
    gems_.clear();
}

// Must run before the spin is evaluated or the screen ended. The pending record goes back into the
// win list here, and its flag is dropped so that it is added once.
void VideoSlotGorvessa::FinishGemBonus() {
    SetCellState(4, specialRow_, CellShown);
    if (hasPendingRetriggerWin_) {
        AddWin(pendingRetriggerWin_);
        hasPendingRetriggerWin_ = false;
    }
    gemBonusActive_ = 0;
    if (developerMode_) Platform::LogLine("Dev Mode: Gorvessa gem locked");
}

void VideoSlotGorvessa::UpdateInGameBonusScreen() {
    // The gems advance here because UpdateReelScreen leaves them alone in this phase; doing both
    // would step them twice a frame.
    const int busy = UpdateGems();
    UpdateReelMotion();
    UpdateReelScreen();
    if (gemBonusActive_ == 1 && IsInstant()) {
        PlayGemBonusAtOnce();
        return;
    }
    // A gem that locks is still counted as busy in that pass, so the bonus ends on a later frame
    // at the earliest.
    if (gemBonusActive_ == 1 && busy == 0) {
        // The column this gem may have completed turns wild before the spin is paid.
        UpdateGems();
        FinishGemBonus();
        EndInGameBonusScreen();
    }
}

void VideoSlotGorvessa::UpdateReelScreen() {
    VideoSlotMachine::UpdateReelScreen();
    gemInterface_.Update();
    // Outside the gem bonus this keeps fading gems moving and lets them be removed once the round
    // is over.
    if (phase_ != PhaseInGameBonusTriggered && phase_ != featurePhases_.inGameBonus) UpdateGems();
}

void VideoSlotGorvessa::LockGemsAtOnce() {
    for (GemRecord& gem : gems_) {
        if (gem.state != GemWaiting && gem.state != GemFlying) continue;
        // Counted afresh for each gem, after the one before was marked locked, so two gems of one
        // column get neighbouring places.
        const int place = std::min(CountLockedGems(gem.column), T::GemsPerColumn - 1);
        const VarnixPoint& to = gemSlotPositions_[gem.column * T::GemsPerColumn + place];
        gem.texture.SetPosition(to.x, to.y);
        gem.texture.SetScale(T::GemLockedScale);
        gem.texture.SetAlpha(1.0f);
        gem.state = GemLocked;
    }
    // Turns a completed column wild now; the callers evaluate the spin right after this method
    // returns.
    UpdateGems();
    FinishGemBonus();
}

void VideoSlotGorvessa::EvaluateFreeSpinAtOnce() {
    // As the reels' stop: Bonus symbols add their spins (in free spins CheckFreeSpinsTrigger
    // answers false and its record waits for a gem), a Special on reel 5 sends its gem, which
    // locks at once, and the spin is paid with the wilds the gem's column completes.
    CheckFreeSpinsTrigger();
    if (CheckInGameBonusTrigger()) {
        // Opens the bonus state without its screen; LockGemsAtOnce closes it again through
        // FinishGemBonus, so it is 0 before the lines are paid.
        gemBonusActive_ = 1;
        specialRow_ = std::max(FindSymbolRow(4, T::SymbolSpecial), 1);
        AddGem(4, specialRow_);
        LockGemsAtOnce();
    }
    EvaluatePaylines();
    EvaluateScatters();
}

void VideoSlotGorvessa::PlayGemBonusAtOnce() {
    LockGemsAtOnce();
    EndInGameBonusScreen();
}

bool VideoSlotGorvessa::PlayOwedFeatureAtOnce() {
    // A free spin still turning is landed and evaluated by the engine (EvaluateFreeSpinAtOnce); a
    // gem bonus whose trigger shows is opened by the engine, then played here.
    if (phase_ == featurePhases_.inGameBonus && gemBonusActive_) {
        PlayGemBonusAtOnce();
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}

// --- drawing ---------------------------------------------------------------------------------------------

void VideoSlotGorvessa::DrawInGameBonusScreen() {
    DrawStandardInGameBonusScreen(*this);
}

void VideoSlotGorvessa::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || wildOverlayImage_.empty()) return;
    if (std::none_of(std::begin(wildSymbols_), std::end(wildSymbols_), [](bool on) { return on; })) return;
    const uint32_t now = timeGetTime();
    for (int r = 0; r < MaxReels; ++r) {
        const ReelState& reel = liveReels_[r];
        // Row 1 is the top visible row; the clip starts half a cell above its centre and spans
        // rows_ cells, for three rows 3 x 0.1692708 = 0.5078.
        const VarnixPoint& top = layout_.cellCentres[r][1];
        const float clipX = top.x - ClipHalfWidth;
        const float clipY = top.y - ClipHalfCell;
        const float clipH = static_cast<float>(rows_) * ClipCellHeight;
        // Includes the cell above and the one below the window, which scroll into view while the
        // reel turns; the clip cuts off what is outside.
        for (int row = 0; row <= rows_ + 1 && row < CellsPerReel; ++row) {
            const ReelCell& cell = reel.cells[row];
            // The range test must come first, as the symbol indexes wildSymbols_.
            if (cell.symbol < 0 || cell.symbol >= T::SymbolCount || !wildSymbols_[cell.symbol]) continue;
            // The elapsed share of the cell's fade, so the overlay fades with its symbol: 100 ms
            // into a 400 ms fade-out t is 0.25 and the alpha 0.75. A duration of 0 counts as
            // finished.
            const float t =
                cell.stateDuration > 0
                    ? std::clamp(static_cast<float>(now - cell.stateStart) / static_cast<float>(cell.stateDuration),
                                 0.0f, 1.0f)
                    : 1.0f;
            Varnix2DDrawOptions options;
            options.alpha = cell.state == CellHidden      ? 0.0f
                            : cell.state == CellFadingOut ? 1.0f - t
                            : cell.state == CellFadingIn  ? t
                                                          : 1.0f;
            const VarnixPoint& centre = layout_.cellCentres[r][row];
            draw->DrawImageCentredClipped(wildOverlayImage_, centre.x, centre.y + reel.scrollOffset, clipX, clipY,
                                          ClipWidth, clipH, &options);
        }
    }
}

void VideoSlotGorvessa::DrawGems() {
    for (GemRecord& gem : gems_)
        gem.texture.Draw();
}

// Drawing order matters: interface, gems over it, the glows of the wild columns, and the landing
// movies on top.
void VideoSlotGorvessa::DrawForeground() {
    VideoSlotMachine::DrawForeground();
    gemInterface_.Draw();
    DrawGems();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw && !iconGlowImage_.empty()) {
        Varnix2DDrawOptions options;
        // The glows share the interface's alpha, so they appear with it.
        options.alpha = gemInterface_.GetAlpha();
        for (int column = 0; column < T::GemColumns; ++column)
            if (wildSymbols_[column])
                draw->DrawImage(iconGlowImage_, iconPositions_[column].x, iconPositions_[column].y, &options);
    }
    for (int k = 0; k < LandingMovieCount; ++k) {
        VarnixBinkVideo* movie = landingMovies_[k].get();
        if (!movie || !movie->IsPlaying()) continue;
        movie->Update();
        // Undoes reel x CellsPerReel + row: with six cells per reel, movie 13 belongs to reel 2,
        // row 1.
        movie->DrawAtPoint(layout_.cellCentres[k / CellsPerReel][k % CellsPerReel]);
    }
}
