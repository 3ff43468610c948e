// VideoSlotBeldrossa: the turkey hunt, the in-game bonus on screen 2, and the turkey cells. Every
// wild inside a paying run is marked and draws the shots it needs; the pilgrim on reel 5 aims at each
// in turn (reel by reel from reel 1, top row first) and shoots until it falls. A fallen turkey stays on
// its cell, multiplying the runs over it, until the next spin starts.
#include "machines/downloads/Beldrossa/VideoSlotBeldrossa.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotBeldrossaTables;

namespace {

// Indices into movies_. Slots 0 to 4 hold the shoot movies by aim direction, which ShootMovie
// returns, so the wild's own movies start at 5.
constexpr int WildShotMovie = 5;
constexpr int WildDuckDownMovie = 6;
constexpr int TauntWildMovie = 7;
constexpr int SampleWildDuckDown = 3;
constexpr int SampleFireGun = 4;
constexpr int SampleWildTaunt = 7;
// Frame of the shoot movie at which the muzzle flash and the gun sound start.
constexpr int ShotFrame = 3;

} // namespace

VarnixPoint VideoSlotBeldrossa::CellCentre(int reel, int row) const {
    return layout_.cellCentres[reel][row];
}

// The clamp keeps a direction outside 0..4 from reading past the shoot movies. The slot itself may
// be empty, so callers test the pointer.
VarnixBinkVideo* VideoSlotBeldrossa::ShootMovie(int direction) const {
    return movies_[std::clamp(direction, 0, 4)].get();
}

// Fallen turkeys and their badges outlive the hunt and are wiped here, at the start of the next
// spin.
void VideoSlotBeldrossa::OnSpinStarted() {
    Base::OnSpinStarted();
    ResetTurkeyCells();
}

// Clears all CellRows rows, row 0 included, although the hunt looks for targets from row 1.
// Overlay and badge are hidden and put back on the cell's centre.
void VideoSlotBeldrossa::ResetTurkeyCells() {
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel) {
        for (int row = 0; row < T::CellRows; ++row) {
            BeldrossaTurkeyCell& cell = Cell(reel, row);
            cell.marked = 0;
            cell.fallen = 0;
            cell.shotsNeeded = 0;
            cell.shotsTaken = 0;
            const VarnixPoint centre = CellCentre(reel, row);
            for (VarnixMovingTexture* sprite : {&cell.badge, &cell.overlay}) {
                sprite->SetAlpha(0.0f);
                sprite->SetPosition(centre.x, centre.y);
            }
        }
    }
}

// Uses wins_ as scratch space: the paylines are evaluated to find the paying runs, the wilds
// inside those runs are marked, and the list is emptied again so these wins are not left in it.
void VideoSlotBeldrossa::MarkTurkeys() {
    ClearWins();
    EvaluatePaylines();
    for (const WinRecord& win : wins_) {
        if (win.kind != WinKindPayline || win.line < 0 || win.line >= static_cast<int>(paylines_.size())) continue;
        // A run covers the first win.count reels, so a count of 3 looks at reels 0, 1 and 2 on
        // that line's rows.
        for (int reel = 0; reel < win.count && reel < MaxReels; ++reel) {
            const int row = paylines_[static_cast<size_t>(win.line)].rows[reel];
            if (row < 0 || row >= T::CellRows || liveReels_[reel].cells[row].symbol != T::SymbolWild) continue;
            // A wild on several paying lines draws again for each.
            BeldrossaTurkeyCell& cell = Cell(reel, row);
            cell.marked = 1;
            // The two low bits give 0..3, so a turkey needs 1 to 4 shots. That range matches the
            // four multiplier movies, which are indexed by shots minus one.
            cell.shotsNeeded = static_cast<int32_t>(RandomUInt32() & 3) + 1;
            cell.overlay.SetTexture(textureNames_[TexSymbolFirst + T::SymbolWild]);
            cell.overlay.SetAlpha(1.0f);
        }
    }
    ClearWins();
}

// Starts in HuntAim, which lasts as long as the aim movie. The cells must be reset before
// MarkTurkeys, as a later reset would wipe the new marks.
void VideoSlotBeldrossa::StartInGameBonus() {
    bonusStage_ = HuntAim;
    muzzleFired_ = 0;
    for (VarnixMovingTexture* sprite : {&muzzleSprite_, &blastSprite_, &duckBlastSprite_})
        sprite->SetAlpha(0.0f);
    // The first real target is picked by AimAtNextTurkey. Until then UpdateInGameBonusScreen
    // already takes a reference to this cell, so the pair has to be a valid one.
    targetReel_ = 0;
    targetRow_ = 1;
    ResetTurkeyCells();
    MarkTurkeys();
    if (developerMode_) Platform::LogLine("Dev Mode: Beldrossa turkey hunt triggered");
    Restart(aimMovie_.get(), false);
    if (aimMovie_) pilgrimSprite_.SetBinkVideo(aimMovie_.get());
    // Reel index 4 is reel 5. If no row above 0 is returned, the sprite keeps the position it had.
    const int pilgrimRow = FindSymbolRow(4, T::SymbolPilgrim);
    if (pilgrimRow > 0) {
        const VarnixPoint centre = CellCentre(4, pilgrimRow);
        pilgrimSprite_.SetPosition(centre.x, centre.y);
    }
    pilgrimSprite_.SetAlpha(1.0f);
    stateTimer_ = timeGetTime();
}

// Turns the row distance from pilgrim to target into the index shared by the shoot movies and
// MuzzleOffsets. With the pilgrim in row 2, a target in row 3 gives 1 and one in row 1 gives 3;
// the same row, or a distance beyond two, gives 0.
int VideoSlotBeldrossa::GetAimDirection() {
    const int pilgrim = FindSymbolRow(4, T::SymbolPilgrim);
    switch (targetRow_ - pilgrim) {
    case 1:
        return 1;
    case 2:
        return 2;
    case -1:
        return 3;
    case -2:
        return 4;
    default:
        return 0;
    }
}

void VideoSlotBeldrossa::StartTaunt() {
    VarnixBinkVideo* taunt = movies_[TauntWildMovie].get();
    Restart(taunt, false);
    if (taunt) Cell(targetReel_, targetRow_).overlay.SetBinkVideo(taunt);
    PlayOneOf(SampleWildTaunt, 5);
}

// Scans from reel 0 each time and takes the first marked cell that has not fallen, so no list of
// targets is kept. When none is left the stage goes idle and the screen is ended.
void VideoSlotBeldrossa::AimAtNextTurkey() {
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel) {
        for (int row = 1; row <= rows_ && row < T::CellRows; ++row) {
            const BeldrossaTurkeyCell& cell = Cell(reel, row);
            if (!cell.marked || cell.fallen) continue;
            targetReel_ = reel;
            targetRow_ = row;
            bonusStage_ = HuntTaunt;
            muzzleFired_ = 0;
            StartTaunt();
            return;
        }
    }
    bonusStage_ = StageIdle;
    if (developerMode_) Platform::LogLine("Dev Mode: Beldrossa turkey hunt over");
    EndInGameBonusScreen();
}

void VideoSlotBeldrossa::UpdateReelFeature() {
    // The multiplier movies are shared by the badges of all cells, so each is advanced once here
    // and not once per cell.
    for (auto& movie : multiplierMovies_)
        if (movie) movie->Update();
    for (BeldrossaTurkeyCell& cell : turkeyCells_) {
        cell.overlay.Update();
        cell.badge.Update();
    }
}

// Runs the hunt as a state machine: aim, taunt, shoot, then either duck and back to taunt, or
// fall, a short pause and the next target. A movie that is missing counts as finished, so its
// stage passes straight on.
void VideoSlotBeldrossa::UpdateInGameBonusScreen() {
    UpdateReelFeature();
    for (VarnixMovingTexture* sprite : {&pilgrimSprite_, &muzzleSprite_, &blastSprite_, &duckBlastSprite_})
        sprite->Update();
    for (VarnixBinkVideo* movie : {muzzleMovie_.get(), blastMovie_.get()})
        if (IsMoviePlaying(movie)) movie->Update();
    if (!IsHuntRunning()) return;
    // With insta-spin or auto play in developer mode the whole hunt is settled in this call. The
    // return matters because the bonus screen has been ended by then.
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        PlayHuntAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    BeldrossaTurkeyCell& target = Cell(targetReel_, targetRow_);
    switch (bonusStage_) {
    case HuntAim:
        if (IsMoviePlaying(aimMovie_.get()))
            aimMovie_->Update();
        else
            AimAtNextTurkey();
        break;
    case HuntTaunt:
        if (IsMoviePlaying(movies_[TauntWildMovie].get())) {
            movies_[TauntWildMovie]->Update();
        } else {
            bonusStage_ = HuntShoot;
            VarnixBinkVideo* shoot = ShootMovie(GetAimDirection());
            Restart(shoot, false);
            if (shoot) pilgrimSprite_.SetBinkVideo(shoot);
            muzzleFired_ = 0;
        }
        break;
    case HuntShoot: {
        VarnixBinkVideo* shoot = ShootMovie(GetAimDirection());
        // muzzleFired_ holds the flash and the sound to one per shot; it is cleared on the way
        // into HuntShoot.
        if (!muzzleFired_ && MovieReachedFrameOrStopped(shoot, ShotFrame)) {
            muzzleFired_ = 1;
            Restart(muzzleMovie_.get(), false);
            PlayOwn(SampleFireGun);
            const int direction = GetAimDirection();
            muzzleSprite_.SetPosition(pilgrimSprite_.x + Nx(T::MuzzleOffsets[direction][0]),
                                      pilgrimSprite_.y + Ny(T::MuzzleOffsets[direction][1]));
            muzzleSprite_.SetAlpha(1.0f);
        }
        if (IsMoviePlaying(shoot)) {
            shoot->Update();
            break;
        }
        // Reached once per shot, because both branches below leave HuntShoot. A turkey needing 2
        // shots ducks after the first with multiplierMovies_[0], the 2X, and falls after the
        // second with multiplierMovies_[1], the 3X.
        ++target.shotsTaken;
        const VarnixPoint centre = CellCentre(targetReel_, targetRow_);
        Restart(blastMovie_.get(), false);
        if (target.shotsTaken >= target.shotsNeeded) {
            // It falls: its badge shows (shots needed + 1)X.
            bonusStage_ = HuntFall;
            blastSprite_.SetPosition(centre.x, centre.y);
            blastSprite_.SetAlpha(1.0f);
            duckBlastSprite_.SetAlpha(0.0f);
            if (VarnixBinkVideo* badge = multiplierMovies_[std::clamp(target.shotsNeeded, 1, 4) - 1].get())
                target.badge.SetBinkVideo(badge);
            target.badge.FadeFromTo(0.0f, 1.0f, 500);
            Restart(movies_[WildShotMovie].get(), false);
            if (movies_[WildShotMovie]) target.overlay.SetBinkVideo(movies_[WildShotMovie].get());
        } else {
            // It ducks: its badge grows to (shots taken + 1)X.
            if (VarnixBinkVideo* badge = multiplierMovies_[std::clamp(target.shotsTaken, 1, 4) - 1].get())
                target.badge.SetBinkVideo(badge);
            target.badge.FadeFromTo(0.0f, 1.0f, 500);
            bonusStage_ = HuntDuck;
            blastSprite_.SetAlpha(0.0f);
            // The raise is already a fraction of the screen height (60 / 768 = 0.078125), so it is
            // subtracted without Ny.
            duckBlastSprite_.SetPosition(centre.x, centre.y - T::DuckBlastRaise);
            duckBlastSprite_.SetAlpha(1.0f);
            Restart(movies_[WildDuckDownMovie].get(), false);
            if (movies_[WildDuckDownMovie]) target.overlay.SetBinkVideo(movies_[WildDuckDownMovie].get());
            PlayOwn(SampleWildDuckDown);
        }
        break;
    }
    case HuntDuck:
        if (IsMoviePlaying(movies_[WildDuckDownMovie].get())) {
            movies_[WildDuckDownMovie]->Update();
            // Refreshed while the duck movie plays, so the 250 ms pause runs from its end. The
            // blast must be over as well, since the next shot restarts the same movie.
            stateTimer_ = now;
        } else if (now - stateTimer_ > T::HuntPauseMs && !IsMoviePlaying(blastMovie_.get())) {
            bonusStage_ = HuntTaunt;
            muzzleFired_ = 0;
            StartTaunt();
        }
        break;
    // Waits in turn for the blast, the fall movie and the badge's fade. The fall movie is not
    // advanced until the blast has ended.
    case HuntFall:
        if (IsMoviePlaying(blastMovie_.get())) break;
        if (IsMoviePlaying(movies_[WildShotMovie].get())) {
            movies_[WildShotMovie]->Update();
            break;
        }
        if (target.badge.IsAnimating()) break;
        // From here AimAtNextTurkey skips this cell. The still image replaces the movie on the
        // overlay, as the next turkey shot down restarts that movie.
        target.fallen = 1;
        target.overlay.SetTexture(wildShotAloneImage_);
        SetCellState(targetReel_, targetRow_, CellHidden);
        bonusStage_ = HuntFallen;
        stateTimer_ = now;
        break;
    case HuntFallen:
        if (now - stateTimer_ > T::HuntPauseMs) AimAtNextTurkey();
        break;
    default:
        break;
    }
}

// Brings the turkeys still standing to the state HuntFall leaves them in, without movies or fades.
// Those already fallen are skipped, so it also works halfway through a hunt. Ending the screen is
// left to the caller.
void VideoSlotBeldrossa::FellTurkeysAtOnce() {
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel) {
        for (int row = 1; row <= rows_ && row < T::CellRows; ++row) {
            BeldrossaTurkeyCell& cell = Cell(reel, row);
            if (!cell.marked || cell.fallen) continue;
            cell.shotsTaken = cell.shotsNeeded;
            cell.fallen = 1;
            cell.overlay.SetTexture(wildShotAloneImage_);
            cell.overlay.SetAlpha(1.0f);
            // Same index as in HuntFall: 3 shots needed gives entry 2, the 4X badge.
            if (VarnixBinkVideo* badge = multiplierMovies_[std::clamp(cell.shotsNeeded, 1, 4) - 1].get())
                cell.badge.SetBinkVideo(badge);
            cell.badge.SetAlpha(1.0f);
            SetCellState(reel, row, CellHidden);
        }
    }
    for (VarnixMovingTexture* sprite : {&muzzleSprite_, &blastSprite_, &duckBlastSprite_})
        sprite->SetAlpha(0.0f);
    bonusStage_ = StageIdle;
}

void VideoSlotBeldrossa::PlayHuntAtOnce() {
    FellTurkeysAtOnce();
    if (developerMode_) Platform::LogLine("Dev Mode: Beldrossa turkey hunt over");
    EndInGameBonusScreen();
}
