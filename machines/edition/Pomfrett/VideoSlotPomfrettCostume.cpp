// VideoSlotPomfrett: the wolf's costume pieces, the sheep on the reel plate and the free-spin
// introduction.
#include "machines/edition/Pomfrett/VideoSlotPomfrett.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotPomfrettTables;

namespace {

using T::Px;
using T::Py;

// Used both as the resting place of the wolf plate and as the target of the flying pieces, so the
// two stay together when it is moved.
constexpr VarnixPoint WolfPoint{Px(65.0f), Py(482.0f)};
constexpr VarnixPoint PopUpPoint{Px(525.0f), Py(248.0f)};
// The badges lie evenly about x = 513, the middle of 277.5 and 748.5, which is also where the
// shaved sheep comes to stand.
constexpr VarnixPoint BadgePoints[2] = {{Px(277.5f), Py(27.0f)}, {Px(748.5f), Py(27.0f)}};
// Entry 0 is a filler, as the sheep are numbered 1 to 5 like the costume levels that shave them.
constexpr VarnixPoint SheepHomes[6] = {{0.0f, 0.0f},
                                       {Px(295.0f), Py(30.0f)},
                                       {Px(404.0f), Py(30.0f)},
                                       {Px(513.0f), Py(30.0f)},
                                       {Px(619.0f), Py(30.0f)},
                                       {Px(726.0f), Py(30.0f)}};
constexpr float CentreSheepX = Px(513.0f);
constexpr float SheepRise = Py(60.0f);

} // namespace

// A null or unopened movie counts as stopped, so a state that waits for its movie moves on instead
// of hanging.
bool VideoSlotPomfrett::MovieStopped(const VarnixBinkVideo* movie) {
    return !movie || !movie->IsOpen() || !movie->IsPlaying();
}

// The unsigned subtraction stays right when the millisecond clock wraps: from 0xFFFFFFF0 to 0x10
// is 32 ms. The comparison is strict, so a delay of 0, or a negative one taken as 0, still waits
// for the clock to move.
bool VideoSlotPomfrett::Elapsed(uint32_t since, int32_t ms) {
    return timeGetTime() - since > static_cast<uint32_t>(std::max(ms, 0));
}

// --- costume pieces --------------------------------------------------------------------------------------

void VideoSlotPomfrett::StartCostumeFlight(float x, float y, int level, int delayMs) {
    // No piece for level 5: there are five piece movies and six levels.
    if (level < 0 || level >= T::CostumePieces) return;
    PomfrettCostumeFlight flight;
    flight.state = PomfrettCostumeFlight::Waiting;
    flight.level = level;
    flight.delayMs = delayMs;
    flight.startTime = timeGetTime();
    flight.texture.SetPosition(x, y);
    // Invisible until the delay has passed; UpdateCostumeFlights fades it in when the flight sets
    // off.
    flight.texture.SetAlpha(0.0f);
    // There is one movie per piece, so two flights of the same level share it, and starting the
    // second rewinds the first.
    if (VarnixBinkVideo* movie = pieceMovies_[level].get()) {
        movie->ShowFrame(0);
        movie->Play(true);
        flight.texture.SetBinkVideo(movie);
    }
    flights_.push_back(std::move(flight));
}

// Pieces still waiting for their delay count too. Finished ones stay in the list until the next
// UpdateCostumeFlights, so they have to be left out here.
int VideoSlotPomfrett::CountFlightsInFlight() const {
    int n = 0;
    for (const PomfrettCostumeFlight& flight : flights_)
        if (!flight.done) ++n;
    return n;
}

// Stops all the plate movies before starting one, so a single level plays at a time. Calling it
// with the level already shown rewinds that movie to its first frame.
void VideoSlotPomfrett::ShowWolfLevel(int level) {
    level = ClampLevel(level);
    for (auto& movie : wolfPlateMovies_)
        if (movie) movie->Stop();
    VarnixBinkVideo* movie = wolfPlateMovies_[level].get();
    if (movie) {
        movie->ShowFrame(0);
        movie->Play(true);
    }
    wolfPlate_.SetBinkVideo(movie);
}

// Takes each piece through Waiting, Flying and Fading, and returns how many are not yet done. A
// piece finished in one call is erased at the start of the next, so the loop below never removes
// from the list it is walking.
int VideoSlotPomfrett::UpdateCostumeFlights() {
    flights_.erase(
        std::remove_if(flights_.begin(), flights_.end(), [](const PomfrettCostumeFlight& f) { return f.done != 0; }),
        flights_.end());
    wolfPlate_.Update();
    if (VarnixBinkVideo* movie = wolfPlateMovies_[ClampLevel(costumeLevel_)].get()) movie->Update();
    int busy = 0;
    for (PomfrettCostumeFlight& flight : flights_) {
        flight.texture.Update();
        switch (flight.state) {
        case PomfrettCostumeFlight::Waiting:
            if (Elapsed(flight.startTime, flight.delayMs)) {
                flight.state = PomfrettCostumeFlight::Flying;
                flight.texture.MoveToPointAtSpeed(WolfPoint, 0.75f);
                // GetDurationMs gives the length of the move just started, so the piece shrinks
                // over exactly its flight; the move must therefore come first.
                flight.texture.ScaleFromTo(1.0f, 0.8f, flight.texture.GetDurationMs());
                flight.texture.FadeFromTo(0.0f, 1.0f, 150);
                // The remainder is 0 to 4, so the file number runs from 1 to 5.
                ReopenOwn(costumeFlySound_,
                          SoundPath("FreeSpins/PomfrettCostumeFly" + std::to_string(1 + RandomUInt32() % 5u) + ".ogg"));
                PlayOwn(costumeFlySound_.get());
            }
            break;
        case PomfrettCostumeFlight::Flying:
            if (!flight.texture.IsMoving()) {
                flight.state = PomfrettCostumeFlight::Fading;
                flight.texture.FadeFromTo(1.0f, 0.0f, 250);
            }
            break;
        case PomfrettCostumeFlight::Fading:
            if (!flight.texture.IsAnimating()) {
                flight.done = 1;
                // A piece arriving at the top level changes nothing.
                if (costumeLevel_ < T::CostumeTopLevel) ++costumeLevel_;
                ShowWolfLevel(costumeLevel_);
                if (developerMode_)
                    Platform::LogLine("Dev Mode: Pomfrett costume level " + std::to_string(costumeLevel_));
            }
            break;
        default:
            break;
        }
        if (!flight.done) ++busy;
    }
    return busy;
}

// Finishes all pending flights at once, for callers that need the final level now. Each adds one
// up to CostumeTopLevel, so level 2 with two pieces pending becomes 4, and the wolf is redrawn
// once at the end and not for each piece.
void VideoSlotPomfrett::LandCostumeFlights() {
    bool landed = false;
    for (PomfrettCostumeFlight& flight : flights_) {
        // A finished flight has already raised the level in UpdateCostumeFlights and must not be
        // counted again.
        if (flight.done) continue;
        flight.done = 1;
        flight.texture.SetBinkVideo(nullptr);
        if (costumeLevel_ < T::CostumeTopLevel) ++costumeLevel_;
        landed = true;
    }
    flights_.clear();
    if (landed) {
        ShowWolfLevel(costumeLevel_);
        if (developerMode_) Platform::LogLine("Dev Mode: Pomfrett costume level " + std::to_string(costumeLevel_));
    }
}

// Pending flights are thrown away without raising the level, unlike in LandCostumeFlights. Their
// textures let go of the shared movies first.
void VideoSlotPomfrett::ResetCostume() {
    costumeLevel_ = 0;
    for (PomfrettCostumeFlight& flight : flights_)
        flight.texture.SetBinkVideo(nullptr);
    flights_.clear();
    wolfPlate_.SetPositionToPoint(WolfPoint);
    ShowWolfLevel(0);
}

void VideoSlotPomfrett::OnSpinStarted() {
    // Every piece won before this spin counts for it, shown or not.
    LandCostumeFlights();
}

// --- the plate sheep -------------------------------------------------------------------------------------

void VideoSlotPomfrett::SetPlateSheepMovie(int element, int movie, bool loop) {
    PomfrettPlateSheep& sheep = plateSheep_[element];
    // Remembered so that UpdatePlateSheep advances this movie and not the previous one. The
    // element must be 1 to 5, as row 0 has no movies.
    sheep.movie = movie;
    VarnixBinkVideo* video = plateSheepMovies_[element][movie].get();
    if (video) {
        video->ShowFrame(0);
        video->Play(loop);
    }
    sheep.texture.SetBinkVideo(video);
}

// Advances sheep 1 to 5 and returns how many are still busy. UpdateFreeSpinsTriggered starts the
// next step of the introduction when that is 0.
int VideoSlotPomfrett::UpdatePlateSheep() {
    int busy = 0;
    for (int e = 1; e < 6; ++e) {
        PomfrettPlateSheep& sheep = plateSheep_[e];
        sheep.texture.Update();
        // Fetched before the switch, so the MovieStopped tests below look at the movie of the
        // state being left, not one that SetPlateSheepMovie has just started.
        VarnixBinkVideo* movie = plateSheepMovies_[e][sheep.movie].get();
        if (movie) movie->Update();
        // The sound arrays count from 0, so sheep 1 uses sound 0 and sheep 5 uses sound 4.
        const int k = std::clamp(e, 1, 5) - 1;
        switch (sheep.state) {
        case PomfrettPlateSheep::WaitingToDrop:
            if (Elapsed(sheep.startTime, sheep.delayMs)) {
                sheep.state = PomfrettPlateSheep::DroppingIn;
                SetPlateSheepMovie(e, PomfrettPlateSheep::MovieDropIn, false);
                // The sheep has been hidden since OnFreeSpinsTriggered and appears with its drop
                // movie.
                sheep.texture.SetAlpha(1.0f);
                PlayOwn(sheepLandSounds_[k].get());
            }
            break;
        case PomfrettPlateSheep::DroppingIn:
            if (MovieStopped(movie)) {
                sheep.state = PomfrettPlateSheep::AtRest;
                SetPlateSheepMovie(e, PomfrettPlateSheep::MovieIdle, true);
            }
            break;
        case PomfrettPlateSheep::WaitingToShave:
            if (Elapsed(sheep.startTime, sheep.delayMs)) {
                sheep.state = PomfrettPlateSheep::BeingShaved;
                SetPlateSheepMovie(e, PomfrettPlateSheep::MovieShave, false);
                PlayOwn(sheepShaveSounds_[k].get());
            }
            break;
        case PomfrettPlateSheep::BeingShaved:
            if (MovieStopped(movie)) {
                sheep.state = PomfrettPlateSheep::AtRest;
                SetPlateSheepMovie(e, PomfrettPlateSheep::MovieShavedIdle, true);
            }
            break;
        case PomfrettPlateSheep::Moving:
            if (!sheep.texture.IsMoving()) sheep.state = PomfrettPlateSheep::AtRest;
            break;
        default:
            break;
        }
        // Read again after the switch, so a sheep that has just come to rest is no longer counted.
        // The IsAnimating test also catches the centre sheep, which slides while its state stays
        // AtRest.
        const int state = sheep.state;
        if (state == PomfrettPlateSheep::WaitingToDrop || state == PomfrettPlateSheep::DroppingIn ||
            state == PomfrettPlateSheep::BeingShaved || state == PomfrettPlateSheep::Moving ||
            state == PomfrettPlateSheep::WaitingToShave || sheep.texture.IsAnimating())
            ++busy;
    }
    return busy;
}

// --- the free-spin introduction ---------------------------------------------------------------------------

void VideoSlotPomfrett::OnFreeSpinsTriggered() {
    // The introduction shows the level the free spins will pay at.
    LandCostumeFlights();
    featureState_ = FeatureIdle;
    // Notes whether the insta-spin was on at the moment of the trigger.
    introSkipped_ = Insta();
    const int level = ClampLevel(costumeLevel_);
    // Pop-ups start at slot 6 and badges at slot 0, both by level: level 3 takes slot 9, and slot
    // 3, which is FreeSpinsAt4X.
    popUpImage_ = featureTextures_[6 + level];
    popUp_.SetAlpha(0.0f);
    popUp_.SetPositionToPoint(PopUpPoint);
    popUp_.SetTexture(popUpImage_);
    badgeImage_ = featureTextures_[level];
    for (int b = 0; b < 2; ++b) {
        badges_[b].SetPositionToPoint(BadgePoints[b]);
        badges_[b].SetTexture(badgeImage_);
        badges_[b].SetAlpha(0.0f);
    }
    const uint32_t now = timeGetTime();
    for (int e = 0; e < 6; ++e) {
        PomfrettPlateSheep& sheep = plateSheep_[e];
        sheep.state = PomfrettPlateSheep::AtRest;
        sheep.movie = PomfrettPlateSheep::MovieIdle;
        sheep.startTime = now;
        sheep.delayMs = 0;
        // Puts back whatever an earlier round left: each sheep is hidden at its home until it
        // drops.
        sheep.texture.SetAlpha(0.0f);
        sheep.texture.SetPositionToPoint(SheepHomes[e]);
        sheep.texture.SetBinkVideo(e > 0 ? plateSheepMovies_[e][PomfrettPlateSheep::MovieIdle].get() : nullptr);
    }
}

// Goes from FeatureIdle through the drop and the shave to the pop-up, one step per call at most.
// At the pop-up it stops, and a click in OnFreeSpinInput goes on from there.
void VideoSlotPomfrett::UpdateFreeSpinsTriggered() {
    // The engine runs the reel screen's update (flights, pop-up, badges) after this each frame.
    const int busy = UpdatePlateSheep();
    // The developer's insta-spin: no introduction.
    if (IntroSkipped()) {
        // The introduction was already running when the skip took effect, so the free spins begin
        // now. Otherwise the engine's own update runs each frame until it sets inFreeSpins_.
        if (featureState_ >= IntroSheepDropping && featureState_ <= IntroPopUp) {
            BeginFreeSpinsAfterIntro();
            return;
        }
        VideoSlotMachine::UpdateFreeSpinsTriggered();
        if (inFreeSpins_) {
            featureState_ = FeatureIdle;
            introSkipped_ = false;
        }
        return;
    }
    const uint32_t now = timeGetTime();
    switch (featureState_) {
    case FeatureIdle:
        // Until the trigger time has passed nothing opens, so the triggering win stays on view.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) return;
        featureState_ = IntroSheepDropping;
        for (int e = 1; e < 6; ++e) {
            plateSheep_[e].state = PomfrettPlateSheep::WaitingToDrop;
            plateSheep_[e].startTime = now;
            // The sheep drop one after the other, at 0, 350, 700, 1050 and 1400 ms.
            plateSheep_[e].delayMs = 350 * (e - 1);
        }
        ClearWins();
        SetAllCellStates(CellShown);
        if (developerMode_) Platform::LogLine("Dev Mode: Pomfrett free-spin introduction opened");
        return;
    case IntroSheepDropping:
        // busy was counted before this switch, and the step before has put the sheep into a
        // waiting state, so the count is above 0 from the next frame until the last one has
        // landed.
        if (busy > 0) return;
        featureState_ = IntroSheepShaving;
        // At level 3 sheep 1, 2 and 3 are shaved from 0, 600 and 1200 ms. At level 0 none is, and
        // the next frame goes straight on to the pop-up.
        for (int e = 1; e <= ClampLevel(costumeLevel_); ++e) {
            plateSheep_[e].state = PomfrettPlateSheep::WaitingToShave;
            plateSheep_[e].startTime = now;
            plateSheep_[e].delayMs = 600 * (e - 1);
        }
        return;
    case IntroSheepShaving: {
        if (busy > 0) return;
        featureState_ = IntroPopUp;
        const int level = ClampLevel(costumeLevel_);
        // The sheep of the reached level slides to the centre and stays there through the free
        // spins. Level 0 has no such sheep and no badges, so all five leave.
        if (level > 0) {
            PomfrettPlateSheep& shaved = plateSheep_[level];
            shaved.texture.MoveTo(CentreSheepX, shaved.texture.y, 750);
            for (VarnixMovingTexture& badge : badges_)
                badge.FadeFromTo(0.0f, 1.0f, 1000);
        }
        for (int e = 1; e < 6; ++e) {
            if (e == level) continue;
            plateSheep_[e].state = PomfrettPlateSheep::Moving;
            // From y = 30 a rise of 60 ends at -30, measured in pixels, over 750 ms.
            plateSheep_[e].texture.MoveTo(SheepHomes[e].x, SheepHomes[e].y - SheepRise, 750);
        }
        popUp_.FadeFromTo(0.0f, 1.0f, 1250);
        // Sound files count from 1, so level 0 plays PomfrettPopUp1.
        ReopenOwn(popUpSound_, SoundPath("FreeSpins/PomfrettPopUp" + std::to_string(level + 1) + ".ogg"));
        PlayOwn(popUpSound_.get());
        return;
    }
    default:
        return;
    }
}

// Both ways out of the introduction end here, the skip and the click on the pop-up.
void VideoSlotPomfrett::BeginFreeSpinsAfterIntro() {
    featureState_ = FeatureIdle;
    introSkipped_ = false;
    // The engine's start of the free spins (its trigger time has passed): the triggering spin
    // saved, the free-spin strips, the counter sounds, the music and inFreeSpins_.
    VideoSlotMachine::UpdateFreeSpinsTriggered();
}

// Swallows clicks while the introduction runs, and passes the rest to the engine once the free
// spins are on.
void VideoSlotPomfrett::OnFreeSpinInput(GUIEvent event) {
    if (featureState_ == IntroPopUp) {
        // The pop-up takes a click only when its fade-in has ended, so a hasty click cannot
        // dismiss it unread.
        if (popUp_.IsAnimating()) return;
        PlayOwn(buttonPressSound_.get());
        // Starts from the present alpha to avoid a jump. The free spins begin at once while
        // UpdateReelScreen carries on with the fade.
        popUp_.FadeFromTo(popUp_.GetAlpha(), 0.0f, 1000);
        BeginFreeSpinsAfterIntro();
        return;
    }
    if (featureState_ == IntroSheepDropping || featureState_ == IntroSheepShaving) return;
    if (phase_ == PhaseFreeSpinsTriggered && !inFreeSpins_) return;
    VideoSlotMachine::OnFreeSpinInput(event);
}

void VideoSlotPomfrett::OnFreeSpinsFinishing() {
    for (VarnixMovingTexture& badge : badges_)
        badge.FadeFromTo(badge.GetAlpha(), 0.0f, 750);
    // Read before ResetCostume sets the level to 0; afterwards the sheep standing in the centre
    // could no longer be found.
    const int level = ClampLevel(costumeLevel_);
    if (level > 0) {
        VarnixMovingTexture& sheep = plateSheep_[level].texture;
        sheep.MoveTo(sheep.x, sheep.y - SheepRise, 1500);
    }
    ResetCostume();
}

void VideoSlotPomfrett::UpdateReelScreen() {
    UpdateCostumeFlights();
    if (phase_ == PhaseFreeSpinsEnded || phase_ == PhaseFreeSpinsTriggered || inFreeSpins_) {
        popUp_.Update();
        for (VarnixMovingTexture& badge : badges_)
            badge.Update();
        // During the introduction UpdateFreeSpinsTriggered advances the sheep, so this covers the
        // free spins themselves.
        if (inFreeSpins_) UpdatePlateSheep();
    }
    for (auto* table : {&bonusLandingMovies_, &freeSpinLandingMovies_})
        for (auto& movie : *table)
            if (movie && movie->IsPlaying()) movie->Update();
}

// Later calls draw over earlier ones: the wolf, the flying pieces, the pop-up, the badges, the
// sheep and last the landing movies.
void VideoSlotPomfrett::DrawForeground() {
    wolfPlate_.Draw();
    for (PomfrettCostumeFlight& flight : flights_)
        flight.texture.Draw();
    if (phase_ == PhaseFreeSpinsEnded || phase_ == PhaseFreeSpinsTriggered || inFreeSpins_) {
        popUp_.Draw();
        for (VarnixMovingTexture& badge : badges_)
            badge.Draw();
        for (int e = 1; e < 6; ++e)
            plateSheep_[e].texture.Draw();
    }
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 0; row < CellsPerReel && row < 6; ++row)
            for (auto* table : {&bonusLandingMovies_, &freeSpinLandingMovies_}) {
                // The tables have six places per reel whatever the number of rows in use, so reel
                // 2, row 1 is movie 13. The row < 6 limit keeps a cell out of the next reel's
                // places.
                VarnixBinkVideo* movie = (*table)[reel * 6 + row].get();
                if (movie && movie->IsPlaying()) movie->DrawAtPoint(layout_.cellCentres[reel][row]);
            }
}

// Slides animation 40 out over two seconds as the free spins are triggered, and back in when they
// have ended. The height 0.065104 is 50 pixels of 768, so after one second it stands at 25 pixels
// with alpha 0.5. During the free spins nothing is drawn here.
void VideoSlotPomfrett::DrawExtraAnimations() {
    const float t = std::clamp(static_cast<float>(GetTimeInState()) / 2000.0f, 0.0f, 1.0f);
    Varnix2DDrawOptions options;
    if (phase_ == PhaseFreeSpinsTriggered) {
        options.alpha = 1.0f - t;
        animations_[40].DrawAtPoint(VarnixPoint{0.5f, 0.065104f - 50.0f * t / 768.0f}, &options);
    } else if (phase_ == PhaseFreeSpinsEnded) {
        options.alpha = t;
        animations_[40].DrawAtPoint(VarnixPoint{0.5f, 0.065104f - 50.0f * (1.0f - t) / 768.0f}, &options);
    } else if (!inFreeSpins_) {
        VideoSlotMachine::DrawExtraAnimations();
    }
}
