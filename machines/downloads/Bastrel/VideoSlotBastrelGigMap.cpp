// VideoSlotBastrel: the gig map (screen 3): the transition movie into and out of it, the tour map of the
// band's level over its looping background movie, its gigs drawn with a kind and a venue, the hover and
// the two clicks (show the gig, play it), and the gig's start.
#include "machines/downloads/Bastrel/VideoSlotBastrel.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotBastrelTables;

namespace {

// The highlights change over after this time, so a full blink of on and off takes about 1500 ms.
constexpr uint32_t GigBlinkMs = 750;
// Tested with <=, so the map is entered from 252 ms after the movie's end. The way out is tested
// with > against 250 and goes on from 251 ms.
constexpr uint32_t TransitionInEndMs = 251;
constexpr uint32_t TransitionOutEndMs = 250;
constexpr uint32_t GigInfoMoveMs = 500;

} // namespace

// BonusIdle is the state UpdateBonusGameTriggered starts from; a state left over from before would
// fall to its default and skip the transition.
void VideoSlotBastrel::OnBonusGameTriggered() {
    bonusState_ = BonusIdle;
    if (transitionMovie_) transitionMovie_->ShowFrame(0);
}

// The same movie serves the way in and the way out, so it has to be rewound before each play.
void VideoSlotBastrel::PlayTransitionMovie() {
    if (!transitionMovie_) return;
    transitionMovie_->ShowFrame(0);
    transitionMovie_->Play(false);
}

// Asking also moves the movie on a step, so call it once per update. A missing movie counts as
// finished, and the states then go on by their timers alone.
bool VideoSlotBastrel::TransitionMoviePlaying() {
    if (!transitionMovie_ || !transitionMovie_->IsPlaying()) return false;
    transitionMovie_->Update();
    return true;
}

void VideoSlotBastrel::UpdateBonusGameTriggered() {
    switch (bonusState_) {
    // The max below keeps a negative trigger time from becoming a huge wait when it is cast to
    // unsigned.
    case BonusIdle:
        // The engine's trigger display first.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetBonusGameTriggerTime(), 0))) return;
        bonusState_ = BonusTransitionIn;
        ClearWins();
        SetAllCellStates(CellShown);
        // The session window stays closed for the whole map; StartGig opens it again.
        if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
        PlayTransitionMovie();
        PlayOwnSound("BastrelTransition.ogg");
        stateTimer_ = timeGetTime();
        return;
    case BonusTransitionIn:
        // The wait counts from the movie's end.
        if (TransitionMoviePlaying()) {
            stateTimer_ = timeGetTime();
            return;
        }
        // Without a movie the time counts from the state's start instead.
        if (GetTimeInState() <= TransitionInEndMs) return;
        EnterBonusGameNow();
        return;
    default:
        // A state the map left behind (a map opened by the engine directly).
        EnterBonusGameNow();
        return;
    }
}

void VideoSlotBastrel::StartBonusGame() {
    bonusGameTotal_ = 0;
    // Clears the last gig, so that no highlight counts as hovered when choosing begins.
    selectedGig_ = -1;
    bonusState_ = MapOpening;
    SetupTourMap();
    GenerateGigs();
    ResetGigInfo();
    gigBlinkOn_ = 0;
    // The blink and the state are timed apart, because hovering restarts the blink without
    // touching the state's time.
    gigBlinkTime_ = timeGetTime();
    stateTimer_ = timeGetTime();
    if (mapBackgroundMovie_) {
        mapBackgroundMovie_->ShowFrame(0);
        mapBackgroundMovie_->Play(true);
    }
    FadeOwnSoundIn("BastrelPickemMusic.ogg", 1000);
    if (developerMode_) {
        std::string gigs;
        for (int g = T::MapFirstGig[tourMapIndex_]; g <= T::MapLastGig[tourMapIndex_]; ++g)
            gigs += " " + std::to_string(gigKinds_[g]) + "/" + std::to_string(gigVenues_[g]);
        Platform::LogLine("Dev Mode: Bastrel tour map " + std::to_string(tourMapIndex_) + ", gigs (kind/venue)" + gigs);
    }
}

// The gigs of all maps are drawn, not just those of the current one. The unused draws are part of
// the sequence: leaving one out would shift every later result from the same random numbers.
void VideoSlotBastrel::GenerateGigs() {
    for (int g = 0; g < T::GigCount; ++g)
        gigKinds_[g] = static_cast<int32_t>(RandomUInt32() % T::GigKindCount);
    RandomUInt32(); // drawn and not used
    // A range of at least 1 keeps the modulo below from dividing by zero; at 1 each draw is 0.
    const uint32_t range = static_cast<uint32_t>(std::max(venueRange_, 1));
    for (int g = 0; g < T::GigCount; ++g) {
        RandomUInt32(); // drawn and not used
        gigVenues_[g] = T::VenueOfDraw(RandomUInt32() % range);
    }
}

// Scale 0 hides the pictures while they go on being updated and drawn. Points 0, 1 and 2 belong to
// venue, kind and name tag, in the order of the array, and ShowGigInfo sends them to the same
// places.
void VideoSlotBastrel::ResetGigInfo() {
    gigInfoPopup_.SetPosition(0.5f, 0.5f);
    gigInfoPopup_.SetScale(0.0f);
    VarnixMovingTexture* images[3] = {&gigVenueImage_, &gigKindImage_, &gigNameTag_};
    for (int i = 0; i < 3; ++i) {
        images[i]->SetPosition(T::BonusTextPoints[i][0], T::BonusTextPoints[i][1]);
        images[i]->SetScale(0.0f);
    }
}

void VideoSlotBastrel::ShowGigInfo() {
    if (selectedGig_ < 0 || selectedGig_ >= T::GigCount) return;
    const float* rect = T::GigHitRects[selectedGig_];
    // The centre of the clicked gig, from which all four pictures fly out to their places.
    const float cx = rect[0] + rect[2] / 2.0f, cy = rect[1] + rect[3] / 2.0f;
    const struct {
        VarnixMovingTexture* image;
        float x, y;
    } moves[4] = {{&gigInfoPopup_, 0.5f, 0.5f},
                  {&gigVenueImage_, T::BonusTextPoints[0][0], T::BonusTextPoints[0][1]},
                  {&gigKindImage_, T::BonusTextPoints[1][0], T::BonusTextPoints[1][1]},
                  {&gigNameTag_, T::BonusTextPoints[2][0], T::BonusTextPoints[2][1]}};
    gigInfoPopup_.SetTexture(Gfx("BonusRound/GigInfo/GigInfoPopup.png"));
    gigVenueImage_.SetTexture(VenueImage(gigVenues_[selectedGig_]));
    gigKindImage_.SetTexture(GigKindImage(gigKinds_[selectedGig_]));
    gigNameTag_.SetTexture(NameTagImage(gigVenues_[selectedGig_], selectedGig_));
    // Moving and growing take the same 500 ms, so the information arrives at full size.
    // OnBonusPanelEvent waits for the popup's animation before it takes the second click.
    for (const auto& m : moves) {
        m.image->SetPosition(cx, cy);
        m.image->MoveTo(m.x, m.y, GigInfoMoveMs);
        m.image->ScaleFromTo(0.0f, 1.0f, GigInfoMoveMs);
    }
}

// Looks only at the current map's gigs and returns -1 for a miss. Edges count as inside, and where
// two rectangles meet the lower gig number wins.
int32_t VideoSlotBastrel::GigAt(float x, float y) const {
    if (tourMapIndex_ < 0 || tourMapIndex_ >= T::MapCount) return -1;
    for (int g = T::MapFirstGig[tourMapIndex_]; g <= T::MapLastGig[tourMapIndex_]; ++g) {
        const float* r = T::GigHitRects[g];
        if (x >= r[0] && x <= r[0] + r[2] && y >= r[1] && y <= r[1] + r[3]) return g;
    }
    return -1;
}

void VideoSlotBastrel::UpdateBonusGameScreen() {
    const uint32_t now = timeGetTime();
    if (mapBackgroundMovie_) mapBackgroundMovie_->Update();
    // Moved on in every state, since GigInfoShown has no case below and its popup would otherwise
    // stand still and block the second click.
    for (VarnixMovingTexture* image : {&gigInfoPopup_, &gigVenueImage_, &gigKindImage_, &gigNameTag_})
        image->Update();
    switch (bonusState_) {
    case MapOpening:
        if (GetTimeInState() > T::MapOpeningMs) {
            bonusState_ = GigChoosing;
            selectedGig_ = -1;
            stateTimer_ = now;
        }
        break;
    case GigChoosing: {
        if (PlaysItself()) {
            // The developer's insta-spin plays the map's first gig at once, by the body leaving uses.
            PlayGigMapAtOnce();
            break;
        }
        // The blink rests while a gig is hovered, because that gig is lit steadily.
        if (selectedGig_ == -1 && now - gigBlinkTime_ > GigBlinkMs) {
            gigBlinkOn_ = gigBlinkOn_ ? 0 : 1;
            gigBlinkTime_ = now;
        }
        const int32_t hit = GigAt(GetMouseX(), GetMouseY());
        if (hit >= 0) {
            // The sound plays on entering a gig, not on each update spent over it.
            if (hit != selectedGig_) PlayOwnSound("BastrelMouseOver.ogg");
            selectedGig_ = hit;
        } else if (selectedGig_ != -1) {
            // Leaving a gig turns the highlights off and starts a full 750 ms before they light
            // again.
            gigBlinkOn_ = 0;
            gigBlinkTime_ = now;
            selectedGig_ = -1;
        }
        break;
    }
    case BonusTransitionOut:
        if (TransitionMoviePlaying()) {
            // Restarted while the movie runs, so that the wait below counts from its end.
            stateTimer_ = now;
            break;
        }
        if (GetTimeInState() > TransitionOutEndMs) {
            bonusState_ = GigStarting;
            stateTimer_ = now;
            FadeOwnSoundOut("BastrelPickemMusic.ogg", 1000);
            // Set at full alpha while the movie's picture still covers the screen; StartGig fades
            // it out later.
            venueOverlay_.SetTexture(VenueOverlayImage(gigVenues_[std::clamp(selectedGig_, 0, T::GigCount - 1)]));
            venueOverlay_.SetPosition(0.4995f, 0.3340f);
            venueOverlay_.SetAlpha(1.0f);
        }
        break;
    case GigStarting:
        if (GetTimeInState() > T::GigStartingMs) StartGig();
        break;
    default:
        break;
    }
}

// The context must be the machine itself as a VideoSlotBastrel pointer, since the cast does not
// check it.
void VideoSlotBastrel::BonusPanelCallback(void* context, GUIEvent event) {
    if (auto* self = static_cast<VideoSlotBastrel*>(context)) self->OnBonusPanelEvent(event);
}

void VideoSlotBastrel::OnBonusPanelEvent(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    switch (bonusState_) {
    case GigChoosing: {
        // The click's own point decides, not the last hover, so a click beside the gigs leaves the
        // choice open.
        const int32_t hit = GigAt(event.x, event.y);
        if (hit < 0) return;
        selectedGig_ = hit;
        bonusState_ = GigInfoShown;
        ShowGigInfo();
        return;
    }
    case GigInfoShown:
        // The information must have arrived; there is no way back to the map.
        if (gigInfoPopup_.IsAnimating()) return;
        // Leaving GigInfoShown at once means that further clicks during the movie fall to the
        // default and do nothing.
        bonusState_ = BonusTransitionOut;
        stateTimer_ = timeGetTime();
        if (mapBackgroundMovie_) mapBackgroundMovie_->Stop();
        PlayTransitionMovie();
        PlayOwnSound("BastrelTransition.ogg");
        return;
    // The crowd count's clicks arrive through this same callback.
    case MilestoneShown:
    case CrowdWaitingClick:
        OnCrowdCountClick();
        return;
    default:
        return;
    }
}

void VideoSlotBastrel::StartGig() {
    // Leaving GigStarting first means the update cannot start the gig a second time.
    bonusState_ = BonusIdle;
    // Without a valid gig, GigKind and GigVenue would answer with their fallbacks, so the map's
    // first gig is taken.
    if (selectedGig_ < 0 || selectedGig_ >= T::GigCount) selectedGig_ = T::MapFirstGig[tourMapIndex_];
    if (StatsManager* stats = GetStatsManager())
        if (sessionStats_)
            stats->OpenSlotSessionWindow(GameId, sessionStats_.get(), 0, moneyWorld_ == DreamWorld, sessionStatsSize_);
    // The spins and the total must be set before StartFreeSpinsFromBonusGame begins the round.
    freeSpinsLeft_ = T::GigSpins;
    freeSpinTotal_ = 0;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Bastrel gig " + std::to_string(selectedGig_) + ", kind " +
                          std::to_string(GigKind()) + ", venue " + std::to_string(GigVenue()));
    StartFreeSpinsFromBonusGame();
    venueOverlay_.FadeFromTo(venueOverlay_.GetAlpha(), 0.0f, 750);
}
