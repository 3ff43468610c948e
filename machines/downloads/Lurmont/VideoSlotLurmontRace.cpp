// VideoSlotLurmont: the chariot race. The player picks one of five chariots, the race runs on each
// chariot's random drift for about fourteen seconds, then the player picks one of three hidden
// multipliers; the chosen chariot's place prize times the multiplier is the win.
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace T = VideoSlotLurmontTables;

namespace {

// The mouse position is a fraction of the screen and is scaled to the 1024 x 768 basis of the
// rectangle tables: a pointer at 0.5, 0.5 is tested as 512, 384.
bool PointerIn(const float (&r)[4]) {
    const VarnixPoint p = GetMousePosition();
    return IsPointInRect(p.x * 1024.0f, p.y * 768.0f, r[0], r[1], r[2], r[3]);
}

// The two low bits choose one of four waits: 750, 1100, 1450 or 1800 ms.
uint32_t DrawWhipInterval() {
    return (RandomUInt32() & 3) * 350 + 750;
}

} // namespace

// --- the pop-up tween ---------------------------------------------------------------------------------------

void VideoSlotLurmont::RestartPopupTween() {
    popupStart_ = timeGetTime();
    popupRunning_ = true;
}

// Gives the elapsed share of the tween, 0.5 halfway through, and holds at 1 afterwards because
// popupRunning_ stays set. With no tween started it also gives 1, so an idle pop-up counts as
// complete.
float VideoSlotLurmont::PopupProgress() const {
    if (!popupRunning_) return 1.0f;
    const uint32_t elapsed = timeGetTime() - popupStart_;
    return std::min(1.0f, static_cast<float>(elapsed) / static_cast<float>(T::PopupTweenMs));
}

// --- set-up -----------------------------------------------------------------------------------------------------

void VideoSlotLurmont::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    bonusState_ = RaceChooseChariot;
    chosenMultiplier_ = -1;
    multipliers_[0] = 1;
    multipliers_[1] = 2;
    // Two multipliers are fixed at 1 and 2 and just the third is drawn. The shuffle below then
    // decides which slot hides which value.
    multipliers_[2] = T::RaceMultiplierChoices[RandomUInt32() & 3];
    const int32_t totalBet = linesPlayed_ * betPerLine_;
    for (int p = 0; p < T::RacerCount; ++p) {
        // The prize is the place's base plus 0 to 3, times the total bet. With 20 lines at 5 and a
        // draw of 3, a place pays (base + 3) x 100.
        placePrizes_[p] = (static_cast<int32_t>(RandomUInt32() & 3) + T::PlacePrizeBase[p]) * totalBet;
        if (prizeTexts_[p]) prizeTexts_[p]->SetText(std::to_string(placePrizes_[p]));
    }
    const uint32_t now = timeGetTime();
    for (int i = 0; i < T::RacerCount; ++i) {
        if (racerMovies_[i]) racerMovies_[i]->ShowFrame(0);
        LurmontRacer& racer = racers_[i];
        racer = LurmontRacer();
        // Starting places equal the racer index, so each place is held exactly once. UpdateRacers
        // and ShuffleTiedPlaces both keep it that way, and FindLeader and the prize lookup depend
        // on it.
        racer.place = i;
        racer.x = T::RacerStartPoints[i][0] / 1024.0f;
        racer.y = T::RacerStartPoints[i][1] / 768.0f;
        racer.lastWhipTime = now;
        // A first wait of 100 to 400 ms, which is drawn again by DrawWhipInterval when the race
        // starts.
        racer.whipInterval = ((RandomUInt32() & 3) + 1) * 100;
    }
    for (int round = 0; round < T::MultiplierShuffleRounds; ++round) {
        // Two draws the shuffle makes and does not use.
        RandomUInt32();
        RandomUInt32();
        const uint32_t a = RandomUInt32() % T::MultiplierSlots;
        const uint32_t c = RandomUInt32() % T::MultiplierSlots;
        // Both indices may be equal, in which case the round changes nothing. Swapping only moves
        // values, so the three multipliers stay the same set.
        std::swap(multipliers_[a], multipliers_[c]);
    }
    raceFinishing_ = false;
    chosenRacer_ = -1;
    trackScroll_ = 0.0f;
    trackScrollStart_ = now;
    for (VarnixSample* sample : {raceMusic_.get(), crowdAmbience_.get(), idleLoop_.get()})
        if (sample) sample->FadeIn(500, 100, FadeInPlayLooped);
    lineCrossed_ = false;
    photoFinishPause_ = false;
    photoFinishStart_ = 0;
    std::fill(std::begin(pausedRacerFrames_), std::end(pausedRacerFrames_), 0);
    popupRunning_ = false;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Lurmont race multipliers " + std::to_string(multipliers_[0]) + " " +
                          std::to_string(multipliers_[1]) + " " + std::to_string(multipliers_[2]));
}

// --- the frame ---------------------------------------------------------------------------------------------------

void VideoSlotLurmont::UpdateBonusGameScreen() {
    if (!IsRaceRunning()) return;
    // Instant play settles the whole race within this call, from whatever state it has reached.
    if (Insta()) {
        PlayRaceAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case RaceChooseChariot: {
        const int hit = FindChariotUnderMouse();
        // The sound plays when the pointer enters a different chariot. Leaving all of them stores
        // -1, so coming back to the same one sounds again. chosenRacer_ serves as the hover mark
        // here and becomes the real pick in ChooseChariot.
        if (hit >= 0 && hit != chosenRacer_) PlayOwn(mouseOverSound_.get());
        chosenRacer_ = hit;
        break;
    }
    case RaceStarting:
        // stateTimer_ was set by ChooseChariot, so the delay counts from the pick.
        if (now - stateTimer_ <= T::RaceStartDelayMs) break;
        bonusState_ = RaceRunning;
        if (idleLoop_) idleLoop_->Stop();
        if (raceLoop_) raceLoop_->FadeIn(10, 100, FadeInPlayLooped);
        PlayOwn(crowdCrescendo_.get());
        for (int i = 0; i < T::RacerCount; ++i) {
            if (racerMovies_[i]) racerMovies_[i]->Play(true);
            // Whip timers restart here, otherwise the time spent choosing a chariot would count
            // and all the whips would sound on the first tick.
            racers_[i].lastWhipTime = now;
            racers_[i].whipInterval = DrawWhipInterval();
        }
        // This value lasts for the starting frame; the running state recomputes the scroll from
        // trackScrollStart_ once the clock has moved on.
        trackScroll_ = 0.25f;
        trackScrollStart_ = now;
        raceFinishing_ = false;
        raceDurationMs_ = T::RaceDurationBaseMs + RandomUInt32() % 5;
        raceStartTime_ = now;
        break;
    case RaceRunning: {
        // During the photo finish the early break skips the scroll, the finish line, the racers
        // and the movies, so the whole picture stands still.
        if (photoFinishPause_) {
            if (now - photoFinishStart_ <= T::PhotoFinishMs) break;
            photoFinishPause_ = false;
            for (int i = 0; i < T::RacerCount; ++i)
                if (racerMovies_[i]) {
                    racerMovies_[i]->ShowFrame(pausedRacerFrames_[i]);
                    racerMovies_[i]->Play(true);
                }
            // The finish line moves by the time since stateTimer_. Without this reset the length
            // of the pause would be added to the next step and the line would jump.
            stateTimer_ = now;
            break;
        }
        // The finish phase begins FinishPhaseLeadMs before the end of the race and is entered
        // once. Ties are settled at this point because UpdateRacers stops assigning places as soon
        // as raceFinishing_ is set.
        if (!raceFinishing_ && now - raceStartTime_ >= raceDurationMs_ - T::FinishPhaseLeadMs) {
            raceFinishing_ = true;
            PlayOwn(crowdCheer_.get());
            ShuffleTiedPlaces();
            finishLineX_ = T::FinishLineStartX;
            stateTimer_ = now;
        }
        if (now != trackScrollStart_) {
            // The track moves 0.5 a second and starts over on reaching 0.5: 600 ms gives 0.3,
            // while 1020 ms gives 0.51, shown as 0.01.
            const float s = static_cast<float>(now - trackScrollStart_) * 0.001f * 0.5f;
            trackScroll_ = s;
            if (s >= 0.5f) {
                trackScroll_ = s - 0.5f;
                trackScrollStart_ = now;
            }
        }
        if (raceFinishing_) {
            // stateTimer_ is set again at the end of this block, so dt is the time since the
            // previous tick; 20 ms moves the line by 0.02 x FinishLineSpeed.
            const uint32_t dt = now - stateTimer_;
            if (dt != 0) finishLineX_ -= static_cast<float>(dt) * 0.001f * T::FinishLineSpeed;
            const LurmontRacer& leader = racers_[FindLeader()];
            // The line is tested against the racer holding place 0 after the ties were settled, so
            // the chariot that crosses first is the one paid as first. lineCrossed_ limits the
            // pause to once a race.
            if (!lineCrossed_ && leader.Position() + T::LeaderReach >= finishLineX_) {
                if (crowdCrescendo_) crowdCrescendo_->Stop();
                PlayOwn(crowdDecrescendo_.get());
                lineCrossed_ = true;
                photoFinishPause_ = true;
                for (int i = 0; i < T::RacerCount; ++i) {
                    // The frame is read before the movie stops, so that the resume above can show
                    // it again and play on from there.
                    pausedRacerFrames_[i] = racerMovies_[i] ? racerMovies_[i]->GetCurrentFrame() : 0;
                    if (racerMovies_[i]) racerMovies_[i]->Stop();
                }
                photoFinishStart_ = now;
            }
            if (finishLineX_ <= T::FinishLineEndX) {
                bonusState_ = RaceShowPlace;
                if (raceLoop_) raceLoop_->FadeOut(100, -1, FadeEndStop);
                RestartPopupTween();
            }
            stateTimer_ = now;
        }
        // Still called in the finish phase, where it ends all drifting and leaves the places
        // alone.
        UpdateRacers();
        for (auto& movie : racerMovies_)
            if (movie) movie->Update();
        break;
    }
    case RaceShowPlace:
    case RaceRevealMultiplier:
    case RaceShowMultipliers:
    case RaceShowAward:
        if (!PopupDone()) {
            // While the pop-up is still moving the timer is pushed along, so PopupHoldMs counts
            // from the end of the tween and not from its start.
            stateTimer_ = now;
            break;
        }
        if (now - stateTimer_ <= T::PopupHoldMs) break;
        if (bonusState_ == RaceShowPlace) {
            bonusState_ = RaceChooseMultiplier;
            chosenMultiplier_ = -1;
        } else if (bonusState_ == RaceRevealMultiplier) {
            bonusState_ = RaceShowMultipliers;
            RestartPopupTween();
        } else if (bonusState_ == RaceShowMultipliers) {
            bonusState_ = RaceShowAward;
            // Both indices are valid here: ChooseChariot and ChooseMultiplier accept values in
            // range only, and no state in between changes them. A multiplier of 4 on a place prize
            // of 250 gives 1000. PlayRaceAtOnce repeats this formula, so the two must change
            // together.
            bonusGameTotal_ = static_cast<int64_t>(
                static_cast<int32_t>(static_cast<uint32_t>(multipliers_[chosenMultiplier_]) *
                                     static_cast<uint32_t>(placePrizes_[racers_[chosenRacer_].place])));
            if (raceWinText_) raceWinText_->SetText(std::to_string(bonusGameTotal_));
            RestartPopupTween();
        } else {
            bonusState_ = RaceAwaitCollect;
        }
        break;
    case RaceChooseMultiplier: {
        const int hit = FindSlotUnderMouse();
        if (hit >= 0 && hit != chosenMultiplier_) PlayOwn(mouseOverSound_.get());
        chosenMultiplier_ = hit;
        break;
    }
    default:
        break;
    }
}

// Sounds the whips, moves each racer along its current drift and then ranks them. One roll serves
// all racers in a tick: below 50 the free ones may start forward, otherwise back. Their targets
// and speeds are drawn separately, which is what pulls them apart.
void VideoSlotLurmont::UpdateRacers() {
    const uint32_t now = timeGetTime();
    const uint32_t roll = RandomUInt32() % 100;
    RandomUInt32(); // drawn and not used
    if (!raceFinishing_) {
        for (int i = 0; i < T::RacerCount; ++i) {
            LurmontRacer& racer = racers_[i];
            if (now - racer.lastWhipTime > racer.whipInterval) {
                PlayOwn(whipSounds_[i][RandomUInt32() & 1].get());
                racer.lastWhipTime = now;
                racer.whipInterval = DrawWhipInterval();
            }
            // A racer completes its current drift before it can be given a new one.
            if (racer.driftingForward || racer.driftingBack) continue;
            if (roll < 50 && racer.drift < T::DriftMax) {
                racer.driftingForward = true;
                // The target lies a random share of the way to DriftMax; a fraction of 0.5 covers
                // half the remaining room.
                racer.driftTarget = racer.drift + static_cast<float>(RandomFraction()) * (T::DriftMax - racer.drift);
                racer.driftSpeed = static_cast<float>(RandomFraction()) * 0.05f + 0.025f;
                racer.driftTime = now;
            } else if (roll >= 50 && racer.drift > T::DriftMin) {
                racer.driftingBack = true;
                // For a drift at or below zero the bracket is the room left down to DriftMin. If
                // DriftMin were -0.1, a drift of -0.04 would leave 0.06, and a fraction of 0.5
                // would set the target at -0.07.
                racer.driftTarget =
                    racer.drift - static_cast<float>(RandomFraction()) * (-T::DriftMin - std::fabs(racer.drift));
                // Speeds in both directions run from 0.025 to 0.075 a second.
                racer.driftSpeed = static_cast<float>(RandomFraction()) * 0.05f + 0.025f;
                // Stamping the start time makes dt zero in the loop below, so the movement begins
                // on the next tick and does not include the time spent standing.
                racer.driftTime = now;
            }
        }
    } else {
        // With the drifts ended the racers keep their positions, so the order on the track cannot
        // move away from the settled places.
        for (LurmontRacer& racer : racers_)
            racer.driftingForward = racer.driftingBack = false;
    }
    for (LurmontRacer& racer : racers_) {
        const uint32_t dt = now - racer.driftTime;
        if (dt == 0) continue;
        if (racer.driftingForward) {
            racer.drift += static_cast<float>(dt) * 0.001f * racer.driftSpeed;
            racer.driftTime = now;
            // Overshoot from a long tick is cut back to the target, and the racer is free for a
            // new drift.
            if (racer.drift >= racer.driftTarget) {
                racer.drift = racer.driftTarget;
                racer.driftingForward = false;
            }
        } else if (racer.driftingBack) {
            racer.drift -= static_cast<float>(dt) * 0.001f * racer.driftSpeed;
            racer.driftTime = now;
            if (racer.drift <= racer.driftTarget) {
                racer.drift = racer.driftTarget;
                racer.driftingBack = false;
            }
        }
    }
    // Ranking again after this point would undo the tie shuffle, since equal positions would fall
    // back to racer order.
    if (raceFinishing_) return;
    // Places: the positions in descending order; each racer in turn takes the first unclaimed slot
    // holding its own position, so equal positions favour the lower racer.
    float sorted[T::RacerCount];
    // The array holds the same values that are compared below, so the exact float comparison finds
    // a slot. Positions 0.3, 0.5, 0.5, 0.2, 0.1 sort to 0.5, 0.5, 0.3, 0.2, 0.1 and give the
    // places 2, 0, 1, 3, 4.
    for (int i = 0; i < T::RacerCount; ++i)
        sorted[i] = racers_[i].Position();
    std::sort(std::begin(sorted), std::end(sorted), [](float a, float b) { return a > b; });
    bool claimed[T::RacerCount] = {};
    for (LurmontRacer& racer : racers_)
        for (int slot = 0; slot < T::RacerCount; ++slot)
            if (!claimed[slot] && sorted[slot] == racer.Position()) {
                claimed[slot] = true;
                racer.place = slot;
                break;
            }
}

int VideoSlotLurmont::FindLeader() const {
    for (int i = 0; i < T::RacerCount; ++i)
        if (racers_[i].place == 0) return i;
    return 0;
}

// Each racer is paired with the last other racer at exactly its position, or with itself when
// there is none, which makes its swap do nothing. Every racer then swaps on an even draw. For two
// tied racers the order flips when just one of their two draws swaps; two swaps cancel out. Places
// move only between equal positions.
void VideoSlotLurmont::ShuffleTiedPlaces() {
    int partners[T::RacerCount];
    for (int i = 0; i < T::RacerCount; ++i) {
        partners[i] = i;
        for (int j = 0; j < T::RacerCount; ++j)
            if (j != i && racers_[j].Position() == racers_[i].Position()) partners[i] = j;
    }
    for (int i = 0; i < T::RacerCount; ++i)
        if ((RandomUInt32() & 1) == 0) std::swap(racers_[i].place, racers_[partners[i]].place);
}

// --- the player's picks ----------------------------------------------------------------------------------------

int VideoSlotLurmont::FindChariotUnderMouse() const {
    for (int i = 0; i < T::RacerCount; ++i)
        if (PointerIn(T::ChariotPickRects[i])) return i;
    // A miss gives -1, which ChooseChariot turns away, so a click beside the chariots has no
    // effect.
    return -1;
}

int VideoSlotLurmont::FindSlotUnderMouse() const {
    for (int i = 0; i < T::MultiplierSlots; ++i)
        if (PointerIn(T::MultiplierSlotRects[i])) return i;
    return -1;
}

void VideoSlotLurmont::ChooseChariot(int racer) {
    // The state check makes a second click after the pick do nothing.
    if (bonusState_ != RaceChooseChariot || racer < 0 || racer >= T::RacerCount) return;
    chosenRacer_ = racer;
    bonusState_ = RaceStarting;
    stateTimer_ = timeGetTime();
    PlayOwn(raceStartSound_.get());
}

void VideoSlotLurmont::ChooseMultiplier(int slot) {
    if (bonusState_ != RaceChooseMultiplier || slot < 0 || slot >= T::MultiplierSlots) return;
    chosenMultiplier_ = slot;
    bonusState_ = RaceRevealMultiplier;
    RestartPopupTween();
    const int value = multipliers_[slot];
    // Values are held to 1 to 4 and then shifted to an index: 1 plays sound 0, 2 plays sound 1,
    // and 4 or more plays sound 3.
    PlayOwn(multiplierSounds_[std::min(std::max(value, 1), 4) - 1].get());
    // All slots are filled in, not just the chosen one, so the values not picked can be shown as
    // well. The colon follows '9' in the character order and so falls within the white font's
    // eleven glyphs counted from '0'.
    for (int s = 0; s < T::MultiplierSlots; ++s)
        if (multiplierTexts_[s]) multiplierTexts_[s]->SetText(std::to_string(multipliers_[s]) + ":");
}

// Music and crowd fade over half a second, while the two loops stop at once.
void VideoSlotLurmont::StopRaceSounds() {
    for (VarnixSample* sample : {raceMusic_.get(), crowdAmbience_.get()})
        if (sample) sample->FadeOut(500, -1, FadeEndStop);
    if (crowdDecrescendo_ && crowdDecrescendo_->IsPlaying()) crowdDecrescendo_->FadeOut(500, -1, FadeEndStop);
    for (VarnixSample* sample : {raceLoop_.get(), idleLoop_.get()})
        if (sample) sample->Stop();
}

void VideoSlotLurmont::CollectRace() {
    if (bonusState_ != RaceAwaitCollect) return;
    // Leaving RaceAwaitCollect before anything is paid means a second call returns at the check
    // above, so the win is added once.
    bonusState_ = BonusIdle;
    StopRaceSounds();
    if (developerMode_) Platform::LogLine("Dev Mode: Lurmont race paid " + std::to_string(bonusGameTotal_));
    AddWin(MakeFeatureWin(T::SymbolBonus));
    RecordRaceRound();
    EndBonusScreen();
}

void VideoSlotLurmont::RecordRaceRound() {
    // Rounds, total and largest into the record's block at 88, then the session window again.
    RecordBonusRoundAndShowStats();
}

// Steps through the same states as the animated race until it has been collected. From the first
// pick this takes five passes: chariot, race, multiplier, total, collect. The limit of 20 bounds
// the loop. Picks go through ChooseChariot and ChooseMultiplier, so their checks and sounds apply
// here too.
void VideoSlotLurmont::PlayRaceAtOnce() {
    for (int guard = 0; guard < 20 && IsRaceRunning(); ++guard) {
        switch (bonusState_) {
        case RaceChooseChariot:
            ChooseChariot(static_cast<int>(RandomUInt32() % T::RacerCount));
            break;
        case RaceStarting:
        case RaceRunning:
            // The race ends on the places it shows; a race not yet in its finish settles its ties
            // as the finish does.
            if (!raceFinishing_) {
                // Set along with the shuffle so that ties are settled once, even if the race was
                // already in its finish when instant play took over.
                raceFinishing_ = true;
                ShuffleTiedPlaces();
            }
            photoFinishPause_ = false;
            bonusState_ = RaceChooseMultiplier;
            break;
        case RaceShowPlace:
            bonusState_ = RaceChooseMultiplier;
            break;
        case RaceChooseMultiplier:
            ChooseMultiplier(static_cast<int>(RandomUInt32() % T::MultiplierSlots));
            break;
        case RaceRevealMultiplier:
        case RaceShowMultipliers:
            // The total is worked out here because the pop-up state that normally does it is
            // passed over.
            bonusGameTotal_ = static_cast<int64_t>(
                static_cast<int32_t>(static_cast<uint32_t>(multipliers_[chosenMultiplier_]) *
                                     static_cast<uint32_t>(placePrizes_[racers_[chosenRacer_].place])));
            bonusState_ = RaceAwaitCollect;
            break;
        case RaceShowAward:
            // The total was already set on entering RaceShowAward, so only the state has to move
            // on.
            bonusState_ = RaceAwaitCollect;
            break;
        case RaceAwaitCollect:
            CollectRace();
            break;
        default:
            bonusState_ = BonusIdle;
            break;
        }
    }
}

// --- input of both bonus screens ----------------------------------------------------------------------------

void VideoSlotLurmont::LurmontBonusInputCallback(void* context, GUIEvent event) {
    // The context is the machine passed to SetCallback at stage 55. Both input panels register
    // this function, so bonusState_ alone decides which bonus a click belongs to.
    if (context) static_cast<VideoSlotLurmont*>(context)->OnBonusInput(event);
}

void VideoSlotLurmont::OnBonusInput(const GUIEvent& event) {
    // Only the release of the left button counts, so one press and release makes at most one pick.
    if (event.eventCode != GUIEventLeftReleased) return;
    switch (bonusState_) {
    case RaceChooseChariot:
        ChooseChariot(FindChariotUnderMouse());
        break;
    case RaceChooseMultiplier:
        ChooseMultiplier(FindSlotUnderMouse());
        break;
    case RaceAwaitCollect:
        CollectRace();
        break;
    case ScrollChoose:
    case ScrollChooseAgain: {
        int reel = -1;
        int row = -1;
        // The reel and row are used only when a scroll was found; a click elsewhere leaves the
        // choice open.
        if (FindScrollUnderMouse(reel, row)) PickScroll(reel, row);
        break;
    }
    case ScrollShowResult:
        // Clicks are ignored until the pop-up has come to rest, so the result cannot be dismissed
        // while it is still moving.
        if (PopupDone()) FinishScrollPick();
        break;
    default:
        break;
    }
}
