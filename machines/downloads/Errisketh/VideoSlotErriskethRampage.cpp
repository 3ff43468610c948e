// VideoSlotErrisketh: the rampage. Errisketh leaves his symbol, grabs each nerd in view in turn
// (reel by reel, top to bottom) and throws it in an arc onto a free cell drawn at the start, where it
// crashes; then he goes back. The nerds' cells, their landing cells and Errisketh's own cell read as
// the Wild for the spin's lines, until the next spin fades the images away.
//
// A grab whose movie cannot play (or stops early) throws its nerd when it ends, and a crash whose
// movie cannot play lands at once, so the rampage always leaves every wild it has drawn.
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/MovieFrameWait.h"
#include "machines/shared/SpriteMotion.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotErriskethTables;

namespace {

// Turns a zero-based nerd index into the one-based number in the file name: nerd 0 with kind
// "Idle" gives Nerd1Idle.bik in the symbols folder.
std::string NerdMovie(int nerd, const char* kind) {
    return std::string(VideoSlotErrisketh::FileFolder) + "Gfx/Symbols/Nerd" + std::to_string(nerd + 1) + kind +
           ".bik";
}

// 1000 + ((draw x 250) modulo 2^32) modulo 6: 1000..1005 ms.
int32_t IdleDelayDraw() {
    // The unsigned type makes an overflowing product wrap instead of being undefined. A draw of 1
    // gives 250, and 250 % 6 is 4, so the delay is 1004 ms.
    const uint32_t scaled = RandomUInt32() * 250u;
    return static_cast<int32_t>(1000u + scaled % 6u);
}

} // namespace

// Neither index is checked. SetUpNerdCells asks for every index below CellsPerReel, so the layout
// must hold centres for the cells outside the view too.
VarnixPoint VideoSlotErrisketh::CellCentre(int reel, int row) const {
    return layout_.cellCentres[reel][row];
}

// Looks only at the cells in view of the first reel, from the top. The fallback of 1 keeps
// homeRow_ a valid row even when Errisketh is not there.
int VideoSlotErrisketh::HomeRow() {
    for (int row = 1; row <= T::RowCount; ++row)
        if (liveReels_[0].cells[row].symbol == T::SymbolErrisketh) return row;
    return 1;
}

// Gives a zero-based index for the per-nerd arrays, or -1 for any other symbol. The subtraction
// relies on the nerd symbols having consecutive values from SymbolNerd1 on.
int VideoSlotErrisketh::NerdAt(int reel, int row) const {
    const int32_t s = liveReels_[reel].cells[row].symbol;
    return T::IsNerd(s) ? s - T::SymbolNerd1 : -1;
}

// --- the start ------------------------------------------------------------------------------------------

void VideoSlotErrisketh::StartInGameBonus() {
    // Only the state is set up here; the rampage itself advances in UpdateInGameBonusScreen, which
    // stays in RampageToNerd until Errisketh's sprite reaches its grabbing state.
    inGameBonusTotal_ = 0;
    featureState_ = RampageToNerd;
    StartErriskethRoute();
    SetUpNerdCells();
    // The developer's insta-spin and auto play make the throws at once in the first frame.
    DevLog("rampage triggered: " + std::to_string(visits_.size()) + " nerds");
}

// Fixes the whole route from the symbols on the reels at this moment. From here on visitIndex_
// walks through visits_, and homeRow_ is where Errisketh returns to and which cell he turns wild.
void VideoSlotErrisketh::StartErriskethRoute() {
    erriskethState_ = ErriskethLeavingSymbol;
    visitIndex_ = 0;
    visits_.clear();
    homeRow_ = HomeRow();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            if (NerdAt(reel, row) >= 0) visits_.push_back(ErriskethCellRef{reel, row});
    erriskethSprite_.SetBinkVideo(leaveSymbolVideo_.get());
    erriskethSprite_.SetPositionToPoint(CellCentre(0, homeRow_));
    erriskethSprite_.SetAlpha(1.0f);
    if (VarnixBinkVideo* movie = leaveSymbolVideo_.get()) {
        movie->ShowFrame(0);
        movie->Play(false);
    }
    PlayOwn(leaveToAnotherSound_);
    // The rest before the first grab counts from here. With no movie to play nothing moves this
    // time forward, so the grab follows after LeaveSymbolRestMs alone.
    erriskethStateTime_ = timeGetTime();
}

// Resets every cell, in view or not, gives each nerd in view its idle movie and draws its landing
// cell. The landings are settled here, before anything moves, so playing the rampage out and
// finishing it at once end on the same cells.
void VideoSlotErrisketh::SetUpNerdCells() {
    bool taken[T::ReelCount][T::CellsPerReel] = {};
    // Rows 0, 4 and 5 count as taken from the start, which leaves rows 1 to 3 as possible
    // landings. Index 5 needs CellsPerReel to be at least 6.
    for (auto& reel : taken)
        reel[0] = reel[4] = reel[5] = true;
    const uint32_t now = timeGetTime();
    // Counts nerds, not cells, so each idle movie is opened under a name of its own.
    int n = 0;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int i = 0; i < T::CellsPerReel; ++i) {
            ErriskethNerdCell& cell = nerdCells_[r][i];
            cell.sprite.SetPositionToPoint(CellCentre(r, i));
            cell.sprite.SetRotation(0.0f);
            // The sprite was given a raw pointer to the movie, so it lets go of it before the
            // movie is destroyed.
            cell.sprite.SetBinkVideo(nullptr);
            cell.video.reset();
            cell.trail.clear();
            const int nerd = i >= 1 && i <= T::RowCount ? NerdAt(r, i) : -1;
            if (nerd < 0) {
                // Empty cells stay invisible, but they are not unused: a nerd's landing cell is
                // one of them until the crash turns it Wild.
                cell.state = ErriskethNerdCell::Empty;
                cell.nerd = -1;
                cell.sprite.SetAlpha(0.0f);
                continue;
            }
            cell.state = ErriskethNerdCell::Idle;
            cell.nerd = nerd;
            cell.video = std::make_unique<VarnixBinkVideo>();
            cell.video->Open(NerdMovie(nerd, "Idle"), "ERRISKETHNERDIdleBink" + std::to_string(n), true);
            cell.sprite.SetBinkVideo(cell.video.get());
            cell.sprite.SetAlpha(1.0f);
            // Two separate draws: this one goes to the movie as its end hold, the next is the wait
            // that UpdateNerdCells measures from idleTime.
            cell.video->SetEndHold(static_cast<uint32_t>(IdleDelayDraw()));
            cell.idleDelay = IdleDelayDraw();
            cell.video->ShowFrame(0);
            cell.idleTime = now;
            // The landing cell: in view, free, and neither a nerd's nor Errisketh's.
            int tr = 0, trow = 0;
            // Draws reel and row again until the cell is free. Row 4 can come up and is refused
            // through taken. The loop can end only if a free cell is left, so the view needs at
            // least as many cells without a nerd or Errisketh as it has nerds.
            do {
                tr = static_cast<int>(RandomUInt32() % T::ReelCount);
                trow = static_cast<int>(RandomUInt32() % (T::RowCount + 1) + 1);
            } while (taken[tr][trow] || T::IsNerd(liveReels_[tr].cells[trow].symbol) ||
                     liveReels_[tr].cells[trow].symbol == T::SymbolErrisketh);
            // Keeps two nerds from sharing a landing, so each one adds a wild cell of its own.
            taken[tr][trow] = true;
            cell.targetReel = tr;
            cell.targetRow = trow;
            ++n;
        }
    // Tells FinishRampageAtOnce to keep these landings instead of drawing new ones; OnSpinStarted
    // clears it.
    landingsDrawn_ = true;
}

// --- the frame ------------------------------------------------------------------------------------------

void VideoSlotErrisketh::UpdateInGameBonusScreen() {
    if (screen_ != ScreenInGameBonus) return;
    // Asked on every frame, so a rampage already under way is also cut short when the machine
    // begins to play itself.
    if (PlaysItself()) {
        PlayRampageAtOnce();
        return;
    }
    // Errisketh moves before the cells: a nerd thrown in this frame is already Flying when the
    // cells are counted, so the frame counts as busy even if the grab has just ended.
    const int32_t spriteBusy = UpdateErriskethSprite();
    const int32_t cellsBusy = UpdateNerdCells();
    const uint32_t now = timeGetTime();
    switch (featureState_) {
    case RampageToNerd:
        // The grabbing state is set in one sprite update and left in the next at the earliest, so
        // this check after the update cannot miss it.
        if (erriskethState_ == ErriskethGrabbing) featureState_ = RampageAtNerd;
        break;
    case RampageAtNerd:
        // Each busy frame moves the timer forward, so the rest runs from the last frame in which
        // Errisketh, a flight or a crash was still going.
        if (spriteBusy != 0 || cellsBusy != 0) {
            stateTimer_ = now;
        } else if (now - stateTimer_ > T::AtNerdRestMs) {
            // The index moves on before Errisketh leaves. While he is leaving, visitIndex_ - 1 is
            // the nerd just thrown and visitIndex_ the next one.
            ++visitIndex_;
            if (visitIndex_ < static_cast<int32_t>(visits_.size())) {
                featureState_ = RampageToNerd;
                LeaveForNextNerd();
            } else {
                featureState_ = RampageReturning;
                HeadBackToSymbol();
            }
        }
        break;
    case RampageReturning:
        // Heading back and coming back both count as busy, so this rest starts only when Errisketh
        // is on his own cell again.
        if (spriteBusy != 0) {
            stateTimer_ = now;
        } else if (now - stateTimer_ > T::ReturnRestMs) {
            featureState_ = FeatureIdle;
            MarkRampageWilds();
            DevLog("rampage over: " + std::to_string(CountWildCells()) + " wild cells");
            EndInGameBonusScreen();
        }
        break;
    default:
        break;
    }
}

// Only adds wilds; OnSpinStarted clears them. Both the cell a nerd left and the one it landed on
// are in state Wild, and landings never overlap, so with Errisketh on the first reel and two nerds
// thrown this marks 1 + 2 x 2 = 5 cells.
void VideoSlotErrisketh::MarkRampageWilds() {
    rampageWildsShown_ = true;
    wildCells_[0][homeRow_] = true;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= T::RowCount; ++row)
            if (nerdCells_[r][row].state == ErriskethNerdCell::Wild) wildCells_[r][row] = true;
}

// Advances Errisketh by one frame and returns 0 only when he is idle and his sprite has stopped
// animating. Leaving the symbol or a nerd leads to a grab and then to idle; heading back leads to
// coming back and then to idle. The callers set the leaving and heading-back states and wait for
// 0.
int32_t VideoSlotErrisketh::UpdateErriskethSprite() {
    erriskethSprite_.Update();
    const uint32_t now = timeGetTime();
    switch (erriskethState_) {
    case ErriskethLeavingSymbol: {
        VarnixBinkVideo* movie = leaveSymbolVideo_.get();
        if (movie && movie->IsPlaying()) {
            movie->Update();
            // Moved forward while the movie plays, so LeaveSymbolRestMs is counted from its end.
            erriskethStateTime_ = now;
        } else if (now - erriskethStateTime_ > T::LeaveSymbolRestMs) {
            erriskethState_ = ErriskethGrabbing;
            GrabNerd();
        }
        break;
    }
    case ErriskethGrabbing: {
        // With no nerd left to visit there is nothing to index, so the grab ends at once.
        if (visitIndex_ >= static_cast<int32_t>(visits_.size())) {
            erriskethState_ = ErriskethIdle;
            break;
        }
        const ErriskethCellRef c = visits_[static_cast<size_t>(visitIndex_)];
        ErriskethNerdCell& cell = nerdCells_[c.reel][c.row];
        VarnixBinkVideo* movie = cell.nerd >= 0 ? nerdGrabVideos_[cell.nerd].get() : nullptr;
        // The throw comes at frame 16 of the grab, or when the grab's movie ends before it.
        if (cell.state == ErriskethNerdCell::Idle && MovieReachedFrameOrStopped(movie, T::GrabThrowFrame)) ThrowNerd();
        // Stands after the throw test, so a grab whose movie has ended gets its throw before
        // Errisketh goes idle. After a throw at the set frame the movie plays on to its end; the
        // cell is then Flying, which stops a second throw.
        if (!movie || !movie->IsPlaying())
            erriskethState_ = ErriskethIdle;
        else
            movie->Update();
        break;
    }
    case ErriskethLeavingNerd: {
        VarnixBinkVideo* movie = leaveNerdVideo_.get();
        if (movie && movie->IsPlaying()) {
            movie->Update();
            break;
        }
        erriskethState_ = ErriskethGrabbing;
        // The nerd just left is one behind visitIndex_. Its sprite was used for the flight and the
        // crash and ended hidden over the landing cell, so it is moved home, made visible and
        // given the wild image now that Errisketh is out of the way.
        if (visitIndex_ > 0) {
            const ErriskethCellRef c = visits_[static_cast<size_t>(visitIndex_ - 1)];
            ErriskethNerdCell& cell = nerdCells_[c.reel][c.row];
            cell.sprite.SetPositionToPoint(CellCentre(c.reel, c.row));
            cell.sprite.SetAlpha(1.0f);
            cell.sprite.SetTexture(Image("Symbols/NerdWild.34.png"));
        }
        GrabNerd();
        break;
    }
    case ErriskethHeadingBack: {
        VarnixBinkVideo* movie = headBackVideo_.get();
        if (movie && movie->IsPlaying()) {
            movie->Update();
            break;
        }
        // Here visitIndex_ equals the number of visits, so this is the last nerd: no further
        // departure would put the wild image in its cell.
        if (visitIndex_ > 0) {
            const ErriskethCellRef c = visits_[static_cast<size_t>(visitIndex_ - 1)];
            ErriskethNerdCell& cell = nerdCells_[c.reel][c.row];
            cell.sprite.SetPositionToPoint(CellCentre(c.reel, c.row));
            cell.sprite.SetAlpha(1.0f);
            cell.sprite.SetTexture(Image("Symbols/NerdWild.34.png"));
        }
        erriskethState_ = ErriskethComingBack;
        erriskethSprite_.SetPositionToPoint(CellCentre(0, homeRow_));
        erriskethSprite_.SetBinkVideo(comeBackVideo_.get());
        if (VarnixBinkVideo* back = comeBackVideo_.get()) {
            back->ShowFrame(0);
            back->Play(false);
        }
        PlayOwn(toNerdSound_);
        break;
    }
    case ErriskethComingBack: {
        VarnixBinkVideo* movie = comeBackVideo_.get();
        if (movie && movie->IsPlaying()) {
            movie->Update();
            break;
        }
        erriskethState_ = ErriskethIdle;
        // A still image takes the movie's place, and the sprite stays on the home cell until the
        // next spin fades it.
        erriskethSprite_.SetTexture(Image("Symbols/ErriskethComeBackToHisSymbol.00.png"));
        break;
    }
    default:
        break;
    }
    // Gives 0 to 2; the callers only compare it with zero.
    return (erriskethSprite_.IsAnimating() ? 1 : 0) + (erriskethState_ != ErriskethIdle ? 1 : 0);
}

// Starts the grab at the current visit. The cell stays Idle on purpose, because that state is what
// lets UpdateErriskethSprite throw the nerd later.
void VideoSlotErrisketh::GrabNerd() {
    if (visitIndex_ >= static_cast<int32_t>(visits_.size())) return;
    const ErriskethCellRef c = visits_[static_cast<size_t>(visitIndex_)];
    ErriskethNerdCell& cell = nerdCells_[c.reel][c.row];
    // Keeps the index valid should the cell hold no nerd (-1).
    const int nerd = std::max(cell.nerd, 0);
    erriskethSprite_.SetAlpha(1.0f);
    erriskethSprite_.SetPositionToPoint(CellCentre(c.reel, c.row));
    erriskethSprite_.SetBinkVideo(nerdGrabVideos_[nerd].get());
    // The movie belongs to the kind of nerd, not to the cell, so it may have run for an earlier
    // visit and is set to its first frame before it plays.
    if (VarnixBinkVideo* movie = nerdGrabVideos_[nerd].get()) {
        movie->ShowFrame(0);
        movie->Play(false);
    }
    // The grab movie takes over this cell, so the nerd's own sprite hides until ThrowNerd shows it
    // again.
    cell.sprite.SetAlpha(0.0f);
    PlayOwn(nerdGrabbedSounds_[nerd][RandomUInt32() % T::GrabbedVoices]);
    PlayOwn(toNerdSound_);
}

// Turns the grabbed nerd's sprite into the flying one and sends it to its landing. The caller has
// already checked that visitIndex_ is in range.
void VideoSlotErrisketh::ThrowNerd() {
    const ErriskethCellRef c = visits_[static_cast<size_t>(visitIndex_)];
    ErriskethNerdCell& cell = nerdCells_[c.reel][c.row];
    const int nerd = std::max(cell.nerd, 0);
    cell.state = ErriskethNerdCell::Flying;
    cell.sprite.SetAlpha(1.0f);
    cell.sprite.SetTexture(Image("NerdFlyings/Nerd" + std::to_string(nerd + 1) + "Fly.png"));
    const VarnixPoint centre = CellCentre(c.reel, c.row);
    // Positions are fractions of the screen, so pixel offsets are divided by the pixel basis.
    // Subtracting starts the flight above the cell's centre.
    cell.sprite.SetPosition(centre.x, centre.y - T::ThrowRise / PixelBasisHeight);
    const VarnixPoint landing = CellCentre(cell.targetReel, cell.targetRow);
    const VarnixPoint target{landing.x + T::LandingOffset[0] / PixelBasisWidth,
                             landing.y + T::LandingOffset[1] / PixelBasisHeight};
    // Longer throws fly faster. A distance of 0.4 gives w = 0.6 and a speed of 0.95 - 0.27 = 0.68;
    // from a distance of 1 on it stays at 0.95, and it never falls below 0.5.
    const double d = Distance(cell.sprite.x, cell.sprite.y, target.x, target.y);
    const double w = std::min(std::max(1.0 - d, 0.0), 1.0);
    // Kept because UpdateNerdCells overwrites the sprite's y during the flight and needs the
    // starting height for the arc.
    cell.flightStartY = cell.sprite.y;
    cell.sprite.MoveToPointAtSpeed(target, static_cast<float>(0.95 - 0.45 * w));
    // While the nerd flies, idleTime times the trail samples instead of the idle movie.
    cell.idleTime = timeGetTime();
    cell.trail.clear();
    // The mask draws 0 to 3, so every nerd needs at least four chucked voices.
    PlayOwn(nerdChuckedSounds_[nerd][RandomUInt32() & 3u]);
}

// Advances every cell and returns how much is still going on. A flying cell can count twice, which
// does no harm since the callers only compare the result with zero.
int32_t VideoSlotErrisketh::UpdateNerdCells() {
    const uint32_t now = timeGetTime();
    int32_t busy = 0;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int i = 0; i < T::CellsPerReel; ++i) {
            ErriskethNerdCell& cell = nerdCells_[r][i];
            // Read before Update, so a fade or move that ends in this frame still counts as busy.
            if (cell.sprite.IsAnimating()) ++busy;
            cell.sprite.Update();
            if (cell.video) cell.video->Update();
            switch (cell.state) {
            case ErriskethNerdCell::Idle:
                // The delay runs from the last start, not from the end: a movie started at 5000
                // with a delay of 1004 can start again from 6005, or as soon as it has stopped if
                // it runs longer than that.
                if (cell.video && !cell.video->IsPlaying() &&
                    now - cell.idleTime > static_cast<uint32_t>(cell.idleDelay)) {
                    cell.video->Play(false);
                    cell.idleDelay = IdleDelayDraw();
                    cell.idleTime = now;
                }
                break;
            case ErriskethNerdCell::Flying: {
                ++busy;
                if (cell.sprite.IsMoving()) {
                    // A hop of a quarter of the screen's height at mid-flight.
                    cell.sprite.y = static_cast<float>(
                        LerpWithArc(cell.flightStartY, cell.sprite.GetTargetY(), -0.25, cell.sprite.GetProgress()));
                    // The heading is taken over three samples, from the oldest to the newest, and
                    // then the oldest is dropped. Each sample from the third on therefore turns
                    // the nerd along its latest bit of arc.
                    if (now - cell.idleTime > T::TrailStepMs) {
                        cell.trail.push_back(VarnixPoint{cell.sprite.x, cell.sprite.y});
                        if (cell.trail.size() >= 3) {
                            cell.sprite.SetRotation(GetHeadingDegrees(cell.trail.front().x, cell.trail.front().y,
                                                                      cell.trail.back().x, cell.trail.back().y));
                            cell.trail.erase(cell.trail.begin());
                        }
                        cell.idleTime = now;
                    }
                    break;
                }
                // Landed: the crash at the landing cell.
                cell.state = ErriskethNerdCell::Crashing;
                // Replaces the idle movie, which the cell kept through the flight. Reel and row of
                // the thrown nerd's own cell go into the name, which keeps crashes apart.
                cell.video = std::make_unique<VarnixBinkVideo>();
                cell.video->Open(NerdMovie(std::max(cell.nerd, 0), "Break"),
                                 "ERRISKETHNERDBreakBink" + std::to_string(r) + std::to_string(i), true);
                cell.sprite.SetBinkVideo(cell.video.get());
                cell.sprite.SetRotation(0.0f);
                // The crash plays on the thrown nerd's sprite, placed over the landing cell; the
                // landing's own sprite stays hidden until the crash is over.
                cell.sprite.SetPositionToPoint(CellCentre(cell.targetReel, cell.targetRow));
                cell.video->Play(false);
                cell.crashFrame = 0;
                cell.crashFrameTime = now;
                PlayOwn(reelCrashSounds_[RandomUInt32() % T::ReelCrashSounds]);
                break;
            }
            case ErriskethNerdCell::Crashing: {
                ++busy;
                if (now - cell.crashFrameTime > T::DustStepMs) {
                    // Rises by at most one step a frame and stays at DustFrames once it gets
                    // there.
                    cell.crashFrame = std::min(cell.crashFrame + 1, T::DustFrames);
                    cell.crashFrameTime = now;
                }
                if (cell.video && cell.video->IsPlaying()) break;
                // The cell the nerd came from is wild from now on, though its sprite stays hidden
                // until Errisketh leaves and the wild image is put in.
                cell.state = ErriskethNerdCell::Wild;
                cell.sprite.SetAlpha(0.0f);
                // The landing is another entry of the array being walked. Changing it here is
                // harmless if the loop still has to reach it, because the switch does nothing for
                // a Wild cell.
                ErriskethNerdCell& landing = nerdCells_[cell.targetReel][cell.targetRow];
                landing.state = ErriskethNerdCell::Wild;
                landing.nerd = cell.nerd;
                landing.sprite.SetPositionToPoint(CellCentre(cell.targetReel, cell.targetRow));
                landing.sprite.SetAlpha(1.0f);
                landing.sprite.SetTexture(
                    Image("Symbols/Nerd" + std::to_string(std::max(cell.nerd, 0) + 1) + "Break.14.png"));
                break;
            }
            default:
                break;
            }
        }
    return busy;
}

// The sprite is not moved, so the movie plays over the nerd just thrown; GrabNerd moves it
// afterwards. Without a movie the next sprite update goes straight on to the grab.
void VideoSlotErrisketh::LeaveForNextNerd() {
    erriskethState_ = ErriskethLeavingNerd;
    if (VarnixBinkVideo* movie = leaveNerdVideo_.get()) {
        movie->ShowFrame(0);
        movie->Play(false);
    }
    PlayOwn(leaveToAnotherSound_);
    erriskethSprite_.SetBinkVideo(leaveNerdVideo_.get());
    erriskethSprite_.SetAlpha(1.0f);
}

// Plays over the last nerd's cell; UpdateErriskethSprite moves the sprite home when this movie
// ends.
void VideoSlotErrisketh::HeadBackToSymbol() {
    erriskethState_ = ErriskethHeadingBack;
    if (VarnixBinkVideo* movie = headBackVideo_.get()) {
        movie->ShowFrame(0);
        movie->Play(false);
    }
    PlayOwn(backToSymbolSound_);
    erriskethSprite_.SetBinkVideo(headBackVideo_.get());
    erriskethSprite_.SetAlpha(1.0f);
}

void VideoSlotErrisketh::PlayRampageAtOnce() {
    FinishRampageAtOnce();
    EndInGameBonusScreen();
}

// Jumps to the end of the rampage from any point: not started, halfway, or with some nerds already
// landed. It leaves the screen alone, which PlayRampageAtOnce closes afterwards.
void VideoSlotErrisketh::FinishRampageAtOnce() {
    // Draws the route and the landings only if the start has not done so; a second draw would move
    // landings already on show.
    if (!landingsDrawn_) {
        StartErriskethRoute();
        SetUpNerdCells();
    }
    for (const ErriskethCellRef& c : visits_) {
        ErriskethNerdCell& cell = nerdCells_[c.reel][c.row];
        // A nerd that has already crashed has its landing set, so only those still waiting, flying
        // or crashing are placed here.
        if (cell.state != ErriskethNerdCell::Wild) {
            cell.state = ErriskethNerdCell::Wild;
            cell.sprite.SetBinkVideo(nullptr);
            cell.video.reset();
            cell.trail.clear();
            cell.sprite.SetRotation(0.0f);
            cell.sprite.SetPositionToPoint(CellCentre(c.reel, c.row));
            cell.sprite.SetTexture(Image("Symbols/NerdWild.34.png"));
            cell.sprite.SetAlpha(1.0f);
            ErriskethNerdCell& landing = nerdCells_[cell.targetReel][cell.targetRow];
            landing.state = ErriskethNerdCell::Wild;
            landing.nerd = cell.nerd;
            landing.sprite.SetPositionToPoint(CellCentre(cell.targetReel, cell.targetRow));
            landing.sprite.SetTexture(
                Image("Symbols/Nerd" + std::to_string(std::max(cell.nerd, 0) + 1) + "Break.14.png"));
            landing.sprite.SetAlpha(1.0f);
        }
    }
    // The route may have been cut off halfway, or just started above, so whatever movie is running
    // is stopped.
    for (VarnixBinkVideo* movie : {leaveSymbolVideo_.get(), leaveNerdVideo_.get(), headBackVideo_.get(),
                                   comeBackVideo_.get()})
        if (movie) movie->Stop();
    for (auto& movie : nerdGrabVideos_)
        if (movie) movie->Stop();
    erriskethState_ = ErriskethIdle;
    erriskethSprite_.SetPositionToPoint(CellCentre(0, homeRow_));
    erriskethSprite_.SetTexture(Image("Symbols/ErriskethComeBackToHisSymbol.00.png"));
    erriskethSprite_.SetAlpha(1.0f);
    // Marks the route as finished, so a stray GrabNerd returns without doing anything.
    visitIndex_ = static_cast<int32_t>(visits_.size());
    featureState_ = FeatureIdle;
    MarkRampageWilds();
    DevLog("rampage over: " + std::to_string(CountWildCells()) + " wild cells, played at once");
}

// --- the reel screen ------------------------------------------------------------------------------------

void VideoSlotErrisketh::UpdateReelFeature() {
    Base::UpdateReelFeature();
    // Once the rampage's screen is closed, this keeps the sprites moving through the fade that
    // OnSpinStarted begins.
    if (!rampageAnimating_ || screen_ == ScreenInGameBonus) return;
    // Both updates run before the test; calling them inside the condition would skip the cells
    // whenever Errisketh is still busy.
    const int32_t sprite = UpdateErriskethSprite();
    const int32_t cells = UpdateNerdCells();
    if (sprite == 0 && cells == 0) rampageAnimating_ = false;
}

void VideoSlotErrisketh::OnSpinStarted() {
    Base::OnSpinStarted();
    // The last locker bonus was paid with its spin: nothing of it is shown or owed from here on.
    bonusGameTotal_ = 0;
    // Cleared before the early return, so the next rampage draws landings for its own reels in any
    // case.
    landingsDrawn_ = false;
    if (!rampageWildsShown_) return;
    rampageWildsShown_ = false;
    rampageAnimating_ = true;
    // The wilds stop counting at once, while their images still fade.
    for (auto& reel : wildCells_)
        for (bool& cell : reel)
            cell = false;
    // Fading from the current alpha keeps hidden sprites hidden instead of flashing them up.
    for (auto& reel : nerdCells_)
        for (ErriskethNerdCell& cell : reel)
            cell.sprite.FadeFromTo(cell.sprite.GetAlpha(), 0.0f, T::FadeAtSpinMs);
    erriskethSprite_.FadeFromTo(erriskethSprite_.GetAlpha(), 0.0f, T::FadeAtSpinMs);
}
