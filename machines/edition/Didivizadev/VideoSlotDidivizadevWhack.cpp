// VideoSlotDidivizadev: the pinata whack after a free spin (the in-game bonus in its whack mode),
// the pinata hit movies, the candy particles and the landing wilds that count for the spin's lines.
#include "machines/edition/Didivizadev/VideoSlotDidivizadev.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotDidivizadevTables;

namespace {

// Time without hovering after which the two lit button pictures are toggled together.
constexpr uint32_t WhackBlinkMs = 750;
// Wait between the start of a whack and the release of its candies and wilds. It is kept in
// hit.delay and compared with the time since hit.startTime.
constexpr int32_t ReleaseDelayMs = 400;
constexpr uint32_t WildFlightMs = 1200;
// Shorter than the flight, so a wild has its full size 250 ms before it reaches its cell.
constexpr uint32_t WildGrowMs = 950;
constexpr int32_t WildSpacingMs = 150;
constexpr const char* LastCandyFrame = "Didivizadev/Gfx/Symbols/CandyAward_09.png";
constexpr const char* WhackButtons = "Didivizadev/Gfx/Bonus/WackorPass.png";
constexpr const char* WackLit = "Didivizadev/Gfx/Bonus/Wack_MO.jpg";
constexpr const char* PassLit = "Didivizadev/Gfx/Bonus/Pass_MO.jpg";
constexpr const char* Backdrop = "Didivizadev/Gfx/Bonus/Pinata_backdrop.png";

// Maps a pinata index to the letter used in the particle names: 0 gives A, 2 gives C.
std::string Letter(int pinata) {
    return std::string(1, static_cast<char>('A' + pinata));
}

} // namespace

// Begins the wack-or-pass question for chosenPinata_. The steps then run intro, question, chosen,
// whacking, ending, driven by UpdateWhackScreen and ClickWhackButtons. In instant mode, or when
// the round plays itself, the question is skipped and the whack starts here.
void VideoSlotDidivizadev::StartPinataWhack() {
    featureStep_ = StepWhackIntro;
    // Has to come before WhackPinata, which relies on the size class set here and whose state,
    // done flag and wild count this call would otherwise wipe.
    PrepareWhackMovies();
    if (IsInstant() || roundPlaysItself_) {
        featureStep_ = StepWhacking;
        WhackPinata(chosenPinata_);
        return;
    }
    whackButtons_.StopEffects();
    whackButtons_.SetTexture(WhackButtons);
    whackButtons_.SetPositionToPoint(whackButtonsPoint_);
    whackButtons_.FadeFromTo(0.0f, 1.0f, 750);
    whackChosen_ = false;
    wackHovered_ = passHovered_ = false;
}

// Returns the three hit records to a hidden, idle start: leftover particles destroyed, the movie
// on its first frame, the picture invisible at its pinata's whack point.
void VideoSlotDidivizadev::PrepareWhackMovies() {
    for (int k = 0; k < T::PinataCount; ++k) {
        PinataHitRecord& hit = hits_[k];
        hit.state = HitIdle;
        // The clamp keeps the movie index in range. There are three movies to a pinata, so pinata
        // 1 with size class 2 uses 1 * 3 + 2 = 5.
        hit.sizeClass = std::clamp(pinatas_[k].sizeClass, 0, 2);
        hit.wildCount = 0;
        hit.done = false;
        for (const CandyParticleEntry& entry : hit.particles)
            if (candyParticles_) candyParticles_->Destroy(entry.name);
        hit.particles.clear();
        VarnixBinkVideo* movie = hitMovies_[k * 3 + hit.sizeClass].get();
        if (movie) movie->ShowFrame(0);
        hit.hitPicture.StopEffects();
        hit.hitPicture.SetBinkVideo(movie);
        hit.hitPicture.SetPositionToPoint(pinataWhackPoint_[k]);
        hit.hitPicture.SetAlpha(0.0f);
    }
}

// Runs one pass of the whack's step machine. The hits are updated first, because the steps move on
// only when their busy count c is zero, so no step cuts off a movie, fade or particle effect that
// is still running.
void VideoSlotDidivizadev::UpdateWhackScreen() {
    UpdateReelScreen();
    const int c = UpdatePinataHits();
    whackButtons_.Update();
    const uint32_t now = timeGetTime();
    // Covers instant mode being switched on while the question is still open: the pinata is
    // whacked without waiting for an answer.
    if (IsInstant() && (featureStep_ == StepWhackIntro || featureStep_ == StepWackOrPass)) WhackAtOnce();
    switch (featureStep_) {
    case StepWhackIntro:
        // The question opens only after the buttons have faded in. Until then ClickWhackButtons
        // refuses clicks.
        if (!whackButtons_.IsAnimating() && c == 0) {
            featureStep_ = StepWackOrPass;
            wackHovered_ = passHovered_ = false;
            blinkTime_ = now;
        }
        break;
    case StepWackOrPass: {
        // With the mouse on neither button, both light up and go dark in turn, with a sound at
        // each change.
        if (!wackHovered_ && !passHovered_ && now - blinkTime_ > WhackBlinkMs) {
            blinkOn_ = !blinkOn_;
            PlayOwn(SoundMouseOver);
            blinkTime_ = now;
        }
        const VarnixPoint mouse = GetMousePosition();
        if (IsPointInRect(mouse.x, mouse.y, wackRect_.x, wackRect_.y, wackRect_.width, wackRect_.height)) {
            // The sound plays on entering the button only, since the flag is still false on that
            // first pass.
            if (!wackHovered_) PlayOwn(SoundMouseOver);
            wackHovered_ = true;
            passHovered_ = false;
        } else if (IsPointInRect(mouse.x, mouse.y, passRect_.x, passRect_.y, passRect_.width, passRect_.height)) {
            if (!passHovered_) PlayOwn(SoundMouseOver);
            passHovered_ = true;
            wackHovered_ = false;
        } else {
            // On leaving a button the blink restarts from dark, so both stay unlit for a full 750
            // ms before they light again.
            if (wackHovered_ || passHovered_) {
                blinkOn_ = false;
                blinkTime_ = now;
            }
            wackHovered_ = passHovered_ = false;
        }
        break;
    }
    case StepWhackChosen:
        if (!whackButtons_.IsAnimating() && c == 0) {
            // A pass ends the bonus here without any wilds. A whack goes on only once the pinata
            // has reached the centre and the buttons have faded.
            if (!whackChosen_) {
                featureStep_ = StepIdle;
                winsAllShown_ = 1;
                if (developerMode_) Platform::LogLine("Dev Mode: Didivizadev pinata passed");
                EndInGameBonusScreen();
            } else {
                featureStep_ = StepWhacking;
                WhackPinata(chosenPinata_);
            }
        }
        break;
    case StepWhacking:
        // Waits for the draining pinata as well as the hit movie and particles. An out-of-range
        // chosenPinata_ starts no whack, so this step then ends as soon as nothing else is busy.
        if (pinataBusy_ == 0 && c == 0) {
            featureStep_ = StepWhackEnding;
            HidePinataHits(500);
        }
        break;
    case StepWhackEnding:
        // The bonus is closed after the 500 ms fade, not at its start, so the backdrop, which
        // shares the picture's alpha, is gone by then.
        if (pinataBusy_ == 0 && c == 0) {
            featureStep_ = StepIdle;
            if (developerMode_) Platform::LogLine("Dev Mode: Didivizadev pinata whack closed");
            EndInGameBonusScreen();
        }
        break;
    default:
        break;
    }
}

// Answers the question with a whack at once. The buttons are hidden directly because their
// fade-out is otherwise started by a click.
void VideoSlotDidivizadev::WhackAtOnce() {
    whackButtons_.StopEffects();
    whackButtons_.SetAlpha(0.0f);
    featureStep_ = StepWhacking;
    WhackPinata(chosenPinata_);
}

// Accepts one answer per question: a hit on either button leaves StepWackOrPass, so a second click
// returns false. The result tells the caller whether the click was used.
bool VideoSlotDidivizadev::ClickWhackButtons(float x, float y) {
    if (featureStep_ != StepWackOrPass) return false;
    if (IsPointInRect(x, y, wackRect_.x, wackRect_.y, wackRect_.width, wackRect_.height)) {
        featureStep_ = StepWhackChosen;
        whackChosen_ = true;
        // The pinata needs 400 ms to reach the centre and the buttons 500 ms to fade.
        // StepWhackChosen waits for both.
        ShowChosenPinataHit(400);
        whackButtons_.FadeFromTo(whackButtons_.GetAlpha(), 0.0f, 500);
        return true;
    }
    if (IsPointInRect(x, y, passRect_.x, passRect_.y, passRect_.width, passRect_.height)) {
        featureStep_ = StepWhackChosen;
        whackButtons_.FadeFromTo(whackButtons_.GetAlpha(), 0.0f, 500);
        HidePinataHits(500);
        whackChosen_ = false;
        return true;
    }
    return false;
}

void VideoSlotDidivizadev::ShowChosenPinataHit(uint32_t ms) {
    if (chosenPinata_ < 0 || chosenPinata_ >= T::PinataCount) return;
    PinataHitRecord& hit = hits_[chosenPinata_];
    hit.state = HitShowing;
    // The picture moves from its own whack point to the centre of the screen while it fades in.
    // UpdatePinataHits sets the state back to idle when both effects are over.
    hit.hitPicture.MoveToPoint(Norm(T::WhackScreenCentre), ms);
    hit.hitPicture.FadeFromTo(hit.hitPicture.GetAlpha(), 1.0f, ms);
}

void VideoSlotDidivizadev::HidePinataHits(uint32_t ms) {
    for (PinataHitRecord& hit : hits_) {
        hit.state = HitHiding;
        // Starting from the current alpha avoids a jump when a picture is hidden while partly
        // faded, or was not visible at all.
        hit.hitPicture.FadeFromTo(hit.hitPicture.GetAlpha(), 0.0f, ms);
    }
}

// Starts the hit but releases nothing yet: UpdatePinataHits launches the wilds when the delay has
// passed. The wild count is drawn here, once, so that PlayWhackOutAtOnce can still release the
// same number if the whack is cut short.
void VideoSlotDidivizadev::WhackPinata(int pinata) {
    if (pinata < 0 || pinata >= T::PinataCount) return;
    PinataHitRecord& hit = hits_[pinata];
    hit.state = HitWhacking;
    hit.done = false;
    hit.wildCount = DrawWhackWildCount(pinata);
    hit.startTime = timeGetTime();
    hit.delay = ReleaseDelayMs;
    // Instant mode has no movie or sound, and the next UpdatePinataHits releases the wilds without
    // the delay.
    if (IsInstant()) return;
    if (VarnixBinkVideo* movie = hitMovies_[pinata * 3 + hit.sizeClass].get()) {
        movie->ShowFrame(0);
        movie->Play(false);
    }
    PlayOwn(SoundHitSmall + hit.sizeClass);
}

// Draws 1 to 4 wilds, but no more than the pinata has candies. Random bits of 2 give 3 wilds, and
// a pinata with 2 candies lowers that to 2. With no candies the result is 0.
int32_t VideoSlotDidivizadev::DrawWhackWildCount(int pinata) {
    return std::min(static_cast<int32_t>(RandomUInt32() & 3u) + 1, pinatas_[pinata].candies);
}

// Does the launch and the whole drain in one call. LaunchWilds puts the pinata into PinataDraining
// when count is above zero, and the loop ends when DrainOneCandy takes it out of that state.
void VideoSlotDidivizadev::ReleaseWildsAtOnce(int pinata, int count) {
    LaunchWilds(pinata, count);
    while (pinatas_[pinata].state == PinataDraining)
        DrainOneCandy(pinata);
}

void VideoSlotDidivizadev::EvaluateFreeSpinAtOnce() {
    // The whack follows every spin in which the round's pinata holds candy; played at once, it is
    // taken as the insta-spin takes it: whacked.
    if (CheckInGameBonusTrigger()) ReleaseWildsAtOnce(chosenPinata_, DrawWhackWildCount(chosenPinata_));
    // Comes after the release, so that the new wilds are already in landingWilds_ when the spin is
    // evaluated.
    VideoSlotMachine::EvaluateFreeSpinAtOnce();
}

// Finishes a whack from whichever step it has reached and returns false if none is open. The range
// test relies on the whack steps being consecutive in the enum, from StepWhackIntro to
// StepWhackEnding.
bool VideoSlotDidivizadev::PlayWhackOutAtOnce() {
    if (phase_ != featurePhases_.inGameBonus || bonusMode_ != BonusModePinataWhack || featureStep_ < StepWhackIntro ||
        featureStep_ > StepWhackEnding)
        return false;
    if (featureStep_ == StepWhackIntro || featureStep_ == StepWackOrPass) WhackAtOnce();
    if (chosenPinata_ >= 0 && chosenPinata_ < T::PinataCount) {
        PinataHitRecord& hit = hits_[chosenPinata_];
        // The player has chosen to whack but WhackPinata has not run yet, so its state and wild
        // count are set up here. After a pass this is skipped and the bonus closes without wilds.
        if (featureStep_ == StepWhackChosen && whackChosen_) {
            featureStep_ = StepWhacking;
            hit.state = HitWhacking;
            hit.done = false;
            hit.wildCount = DrawWhackWildCount(chosenPinata_);
        }
        // The wilds still to come land at once and count for the spin's lines.
        if (featureStep_ == StepWhacking && hit.state == HitWhacking && !hit.done) {
            hit.done = true;
            ReleaseWildsAtOnce(chosenPinata_, hit.wildCount);
        }
    }
    featureStep_ = StepIdle;
    winsAllShown_ = 1;
    EndInGameBonusScreen();
    return true;
}

bool VideoSlotDidivizadev::PlayOwedFeatureAtOnce() {
    // The calls stop at the first one that returns true, so one call to this method plays out at
    // most one of the three features.
    return PickPinataAtOnce() || PlayCandyPickOutAtOnce() || PlayWhackOutAtOnce();
}

// Advances movies, particles and hit pictures and returns how much is still running. Callers only
// need zero or not zero, as one pinata can be counted more than once.
int VideoSlotDidivizadev::UpdatePinataHits() {
    const uint32_t now = timeGetTime();
    int busy = 0;
    // The movies are updated before the hit states, which read IsPlaying further down.
    for (auto& movie : hitMovies_) {
        if (!movie) continue;
        movie->Update();
        if (movie->IsPlaying()) ++busy;
    }
    for (int k = 0; k < T::PinataCount; ++k) {
        PinataHitRecord& hit = hits_[k];
        for (auto it = hit.particles.begin(); it != hit.particles.end();) {
            // An effect is marked finished in one pass and destroyed in the next. erase returns
            // the following entry, so the iterator is advanced only for entries that stay.
            if (it->finished) {
                if (candyParticles_) candyParticles_->Destroy(it->name);
                it = hit.particles.erase(it);
                continue;
            }
            if (it->active) {
                ++busy;
                if (static_cast<float>(now - it->createdMs) > it->lifetimeSeconds * 1000.0f) it->finished = true;
            }
            ++it;
        }
        hit.hitPicture.Update();
        if (hit.hitPicture.IsAnimating()) ++busy;
        switch (hit.state) {
        case HitShowing:
            // Counts even in the pass where the state turns idle, so the caller waits one more
            // update.
            ++busy;
            if (!hit.hitPicture.IsAnimating()) hit.state = HitIdle;
            break;
        case HitHiding:
            if (hit.hitPicture.IsAnimating()) ++busy;
            break;
        case HitWhacking: {
            if (!hit.done && (IsInstant() || now - hit.startTime > static_cast<uint32_t>(hit.delay))) {
                hit.done = true;
                if (!IsInstant()) StartCandyParticles(k);
                LaunchWilds(k, hit.wildCount);
                ++busy; // the pinata starts to drain with the next update
            }
            // The whack is busy until its candies are out, whether its movie plays or not.
            VarnixBinkVideo* movie = hitMovies_[k * 3 + hit.sizeClass].get();
            if (!hit.done)
                ++busy;
            else if (!movie || !movie->IsPlaying())
                hit.state = HitIdle;
            break;
        }
        default:
            break;
        }
    }
    return busy;
}

void VideoSlotDidivizadev::StartCandyParticles(int pinata) {
    // Particles are decoration: without them the wilds are still launched and the whack ends
    // normally.
    if (!candyParticles_) return; // no scene: no particles
    const std::string name = "DidivizadevCandyParticles" + Letter(pinata);
    const std::string templateName = "PinataCandy" + Letter(pinata);
    float lifetime = 0.0f;
    if (!candyParticles_->Create(name, templateName, lifetime)) {
        // insert reports true only for a name not yet in the set, so a missing template is logged
        // once and not at each whack.
        if (missingTemplates_.insert(templateName).second)
            Platform::LogLine("Didivizadev: no candy particles from the template '" + templateName +
                              "'; the whack goes on without them");
        return;
    }
    CandyParticleEntry entry;
    entry.name = name;
    entry.templateName = templateName;
    entry.active = true;
    entry.createdMs = timeGetTime();
    entry.lifetimeSeconds = lifetime;
    hits_[pinata].particles.push_back(entry);
}

// Destroys the effects by name before the entries are dropped, since the entries hold those names.
void VideoSlotDidivizadev::ClearParticles() {
    for (PinataHitRecord& hit : hits_) {
        for (const CandyParticleEntry& entry : hit.particles)
            if (candyParticles_) candyParticles_->Destroy(entry.name);
        hit.particles.clear();
    }
}

// Draws from back to front: backdrop and pinatas, then the buttons, then the lit pictures over
// them while the question is open.
void VideoSlotDidivizadev::DrawWhackLayers() {
    DrawWhackScreen();
    whackButtons_.Draw();
    if (featureStep_ != StepWackOrPass) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const bool both = !wackHovered_ && !passHovered_ && blinkOn_;
    if (wackHovered_ || both)
        draw->DrawImage(WackLit, wackRect_.x + wackRect_.width / 2.0f, wackRect_.y + wackRect_.height / 2.0f);
    if (passHovered_ || both)
        draw->DrawImage(PassLit, passRect_.x + passRect_.width / 2.0f, passRect_.y + passRect_.height / 2.0f);
}

void VideoSlotDidivizadev::DrawWhackScreen() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        Varnix2DDrawOptions options;
        // The backdrop takes the chosen pinata's alpha, so the two fade in and out together.
        // Without a valid choice it is invisible.
        options.alpha =
            chosenPinata_ >= 0 && chosenPinata_ < T::PinataCount ? hits_[chosenPinata_].hitPicture.GetAlpha() : 0.0f;
        draw->DrawImageAtPoint(Backdrop, Norm(T::WhackScreenCentre), &options);
    }
    for (PinataHitRecord& hit : hits_)
        hit.hitPicture.Draw();
}

// --- the landing wilds ------------------------------------------------------------------------------------

void VideoSlotDidivizadev::LaunchWilds(int pinata, int count) {
    // One start time is shared by the whole batch, and the wilds are spread by their delays alone.
    const uint32_t now = timeGetTime();
    for (int i = 0; i < count; ++i) {
        LandingWild wild;
        // Draws a reel from 0 to 4 and a row from 1 to 3 until the cell is free. At least one free
        // cell is needed for the loop to end.
        do {
            wild.reel = static_cast<int32_t>(RandomUInt32() % 5u);
            wild.row = static_cast<int32_t>(RandomUInt32() % 3u) + 1;
        } while (!IsCellFree(wild.reel, wild.row));
        wild.arcHeight = static_cast<float>(RandomFraction() * 0.2 + 0.25);
        // Four wilds leave at 0, 150, 300 and 450 ms.
        wild.delay = WildSpacingMs * i;
        wild.startTime = now;
        wild.state = WildWaiting;
        wild.picture.SetTexture(LastCandyFrame);
        wild.picture.SetPositionToPoint(Norm(T::WhackScreenCentre));
        wild.picture.SetAlpha(1.0f);
        landingWilds_.push_back(std::move(wild));
    }
    // With a count of zero no drain is started and the pinata keeps its state.
    if (count > 0) StartPinataDrain(pinata, count);
    if (developerMode_) Platform::LogLine("Dev Mode: Didivizadev wilds launched " + std::to_string(count));
}

// Moves the wilds through waiting, flying and landed, and returns how many reasons there are to
// wait. A landed wild counts only while its pulse runs, then rests on its cell until FadeOutWilds.
int VideoSlotDidivizadev::UpdateLandingWilds() {
    // Faded wilds are removed before the loop, so the vector does not change while it is walked.
    landingWilds_.erase(
        std::remove_if(landingWilds_.begin(), landingWilds_.end(), [](const LandingWild& w) { return w.done; }),
        landingWilds_.end());
    const uint32_t now = timeGetTime();
    int busy = 0;
    for (LandingWild& wild : landingWilds_) {
        wild.picture.Update();
        if (wild.picture.IsAnimating()) ++busy;
        const VarnixPoint cell = layout_.cellCentres[wild.reel][wild.row];
        switch (wild.state) {
        case WildWaiting:
            ++busy;
            if (IsInstant() || now - wild.startTime > static_cast<uint32_t>(wild.delay)) {
                wild.state = WildFlying;
                // Placed straight on its cell, the wild is not moving, so the next update lands
                // it.
                if (IsInstant()) {
                    wild.picture.SetPositionToPoint(cell);
                    wild.picture.SetAlpha(1.0f);
                } else {
                    // The starting height must be kept, because the picture's own y is overwritten
                    // during the flight.
                    wild.startY = wild.picture.y;
                    wild.picture.MoveToPoint(cell, WildFlightMs);
                    wild.picture.ScaleFromTo(0.25f, 1.0f, WildGrowMs);
                }
            }
            break;
        case WildFlying:
            ++busy;
            if (wild.picture.IsMoving()) {
                // Replaces the straight-line y that picture.Update has just set, which bends the
                // path into an arc. The x still comes from MoveToPoint.
                wild.picture.y =
                    static_cast<float>(LerpWithArc(wild.startY, cell.y, -wild.arcHeight, wild.picture.GetProgress()));
            } else {
                wild.state = WildLanded;
                if (!IsInstant()) {
                    wild.picture.PulseScale(1.0f, 1.1f, 250, 250, 250, false);
                    PlayOwn(SoundWildLandFirst + static_cast<int>(RandomUInt32() % 5u));
                }
            }
            break;
        case WildFading:
            ++busy;
            if (!wild.picture.IsAnimating()) wild.done = true;
            break;
        default:
            break;
        }
    }
    return busy;
}

void VideoSlotDidivizadev::DrawLandingWilds() {
    for (LandingWild& wild : landingWilds_)
        wild.picture.Draw(wild.state == WildFlying ? 101 : -1);
}

// A wild holds its cell from the moment it is launched, even while waiting or in flight, and gives
// it up as soon as it starts to fade.
bool VideoSlotDidivizadev::IsWildCell(int reel, int row) const {
    return std::any_of(landingWilds_.begin(), landingWilds_.end(), [&](const LandingWild& w) {
        return w.reel == reel && w.row == row && !w.done && w.state != WildFading;
    });
}

// Takes in wilds that are still waiting or flying too: their effects stop where they are.
// UpdateLandingWilds drops them after the fade.
void VideoSlotDidivizadev::FadeOutWilds(uint32_t ms) {
    for (LandingWild& wild : landingWilds_) {
        wild.state = WildFading;
        wild.picture.StopEffects();
        wild.picture.FadeFromTo(wild.picture.GetAlpha(), 0.0f, ms);
    }
}

void VideoSlotDidivizadev::OnSpinStarted() {
    // The wilds belong to the spin before, so they must stop counting before the new one is
    // evaluated.
    FadeOutWilds(IsInstant() ? 5 : 500);
    scatterLandingCount_ = 0;
}

void VideoSlotDidivizadev::DrawReelOverlay() {
    DrawLandingWilds();
}
