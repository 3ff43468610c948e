// VideoSlotVerazorir: the trucking bonus: the transition over the reels, the road map and its events,
// the trucks and their cargo, the route, the hazards and the headquarters, the end screens, and the
// input of the "BonusRoundInputPanel" (left-button releases only).
#include "machines/downloads/Verazorir/VideoSlotVerazorir.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotVerazorirTables;

namespace {

// The transition screen's two places.
const VarnixPoint TransitionHidden{0.5f, -0.5f};
const VarnixPoint TransitionShown{0.5f, 0.5f};

// The same three events reach the hazard choice through the default case of FollowSign.
// PlayBonusAtOnce asks here instead, so a new hazard event must be added to this test, or the
// self-played bonus would drive past it.
bool IsHazard(int32_t event) {
    return event == T::EventAccidentAhead || event == T::EventIcyRoad || event == T::EventStationOpen;
}

} // namespace

// --- screen points ------------------------------------------------------------------------------------------

VarnixPoint VideoSlotVerazorir::NodePoint(int point) {
    // The table holds pixels while the tweens work in fractions of the screen, hence the division.
    // The index may run from 0 to 37, as the award screen, the busted screen and the gauge share
    // the table with the road positions.
    return VarnixPoint{T::NodePoints[point][0] / PixelBasisWidth, T::NodePoints[point][1] / PixelBasisHeight};
}

// The rectangle table has 35 rows, so the node must be a real road position from 0 to 34; -1 has
// to be filtered out by the caller.
bool VideoSlotVerazorir::IsInNode(int node, float x, float y) {
    const float(&r)[4] = T::NodeRects[node];
    return IsPointInRect(x, y, r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth,
                         r[3] / PixelBasisHeight);
}

// Buttons 0 to 4 are the trucks by slot, so the loops over trucks can pass their index straight
// in; the left and right buttons follow as 5 and 6.
bool VideoSlotVerazorir::IsInButton(int button, float x, float y) {
    const float(&r)[4] = T::ButtonRects[button];
    return IsPointInRect(x, y, r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth,
                         r[3] / PixelBasisHeight);
}

// Fills the array from the front and returns how many roads were found. Entries past the count are
// left untouched, which is why callers start with an array of -1.
int VideoSlotVerazorir::RouteCandidates(int32_t out[3]) const {
    int count = 0;
    // A negative current position means the truck has not reached a first position yet, so the
    // choices come from the start list and not from a road node.
    if (currentNode_ < 0) {
        for (int32_t node : T::StartNodes)
            out[count++] = node;
        return count;
    }
    // Gaps of -1 in the map are skipped and the rest packed together, so index 0, 1 and 2 here
    // match the first, second and third blink flags.
    for (int32_t node : roadNodes_[currentNode_].next)
        if (node >= 0) out[count++] = node;
    return count;
}

int VideoSlotVerazorir::GetBlinkingRoad() const {
    int32_t roads[3] = {-1, -1, -1};
    const int count = RouteCandidates(roads);
    // Turns the three flags into an index into the packed road list. With two roads and the third
    // flag set, index 2 is not below the count of 2 and the result is -1, no road lit.
    const int index = blinkFirst_ ? 0 : blinkSecond_ ? 1 : blinkThird_ ? 2 : -1;
    return index >= 0 && index < count ? roads[index] : -1;
}

// Returns the lowest slot not driven yet, or -1 once all five have been used.
int VideoSlotVerazorir::FirstFreeTruck() const {
    for (int t = 0; t < T::TruckCount; ++t)
        if (!truckUsed_[t]) return t;
    return -1;
}

// --- the trigger and the way in ------------------------------------------------------------------------------

void VideoSlotVerazorir::OnBonusGameTriggered() {
    // Idle doubles as the waiting phase of the trigger: UpdateBonusGameTriggered counts down the
    // trigger time in this state before it brings in the transition.
    bonusState_ = TruckIdle;
}

void VideoSlotVerazorir::UpdateBonusGameTriggered() {
    const uint32_t now = timeGetTime();
    if (bonusState_ == TruckIdle) {
        // A negative trigger time is raised to 0 before the cast; as an unsigned number it would
        // become a wait of weeks.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetBonusGameTriggerTime(), 0))) return;
        if (PlaysItself()) {
            // The developer's insta-spin and auto play go straight in.
            EnterBonusGameNow();
            return;
        }
        // The state moves on in the same step that starts the tween, so the transition and its
        // sound are started once and later frames fall through to the wait below.
        bonusState_ = TruckEntering;
        ShowTransition();
        if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
        return;
    }
    if (bonusState_ != TruckEntering) return;
    if (transitionTween_.IsMoving() && transitionTween_.GetProgress() < 1.0f) {
        transitionTween_.Update();
        // Pushed forward on every moving frame, so the hold is measured from the moment the screen
        // has come to rest. The way in therefore takes about 750 + 500 = 1250 ms.
        transitionTime_ = now;
        return;
    }
    transitionTween_.Update();
    if (now - transitionTime_ > T::TransitionHoldMs) EnterBonusGameNow();
}

// Used both for entering the bonus and for leaving the end screens. The tween is put at its start
// point first, so the move covers the full distance wherever the last one ended.
void VideoSlotVerazorir::ShowTransition() {
    transitionTween_.SetPositionToPoint(TransitionHidden);
    transitionTween_.MoveToPoint(TransitionShown, T::TransitionMs);
    PlayOwn(SampleGarageDoor);
    transitionTime_ = timeGetTime();
}

void VideoSlotVerazorir::HideTransition() {
    transitionTween_.SetPositionToPoint(TransitionShown);
    transitionTween_.MoveToPoint(TransitionHidden, T::TransitionMs);
    transitionTime_ = timeGetTime();
}

// The fade level lives in the x coordinate of the tween, from 0 to 1 for a fade in; y stays 0. The
// level advances in UpdateTruckBonus, which has to call Update in every state that uses a fade.
void VideoSlotVerazorir::StartFade(bool in, uint32_t ms) {
    fadeTween_.SetPosition(in ? 0.0f : 1.0f, 0.0f);
    fadeTween_.MoveTo(in ? 1.0f : 0.0f, 0.0f, ms);
}

// Lights the first road and restarts the clock, so it stays lit for a whole blink period after
// each return to the route choice.
void VideoSlotVerazorir::RestartBlink() {
    blinkFirst_ = 1;
    blinkSecond_ = 0;
    blinkThird_ = 0;
    blinkTime_ = timeGetTime();
}

// --- the start ------------------------------------------------------------------------------------------------

void VideoSlotVerazorir::StartBonusGame() {
    // Resets everything a previous bonus left behind, deals the road and the trucks, then lifts
    // the transition. UpdateBonusGameTriggered skips closing the session window when the machine
    // plays itself, so it is closed here as well.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    ClearBonusAward();
    bonusState_ = TruckOpening;
    rememberVoicePending_ = 0;
    bonusGameTotal_ = 0;
    truckerLogValue_ = 0;
    plaqueIndex_ = T::PlaqueFirstInstructions;
    // -1 stands for none in all five. For the current position it also makes RouteCandidates offer
    // the start roads.
    chosenTruck_ = hoveredTruck_ = currentNode_ = hoveredNode_ = targetNode_ = -1;
    RestartBlink();
    bustPoint_ = 0.0f;
    bustPending_ = 0;
    std::fill(std::begin(truckUsed_), std::end(truckUsed_), uint8_t{0});
    truckTween_.SetPosition(T::TruckStartPoint[0] / PixelBasisWidth, T::TruckStartPoint[1] / PixelBasisHeight);
    // The road events, one draw a position (the headquarters and the finish draw too, then keep theirs).
    for (int n = 0; n < T::NodeCount; ++n) {
        VerazorirRoadNode& node = roadNodes_[n];
        node.visited = 0;
        node.event = T::RandomEvents[RandomUInt32() % T::RandomEventCount];
        if (n == T::Headquarters) node.event = T::EventHeadquarters;
        if (n == T::Finish) node.event = T::EventFinish;
        // Movie and plaque are looked up after the two fixed positions have been set, so the
        // headquarters and the finish show their own sign and not that of the discarded draw.
        node.movie = T::EventMovies[node.event];
        node.plaque = T::EventPlaques[node.event];
        std::copy(std::begin(T::NextNodes[n]), std::end(T::NextNodes[n]), node.next);
    }
    DealTrucks();
    // The TruckOpening state set above waits for this move to end before the first instructions
    // accept a click.
    HideTransition();
    stateTimer_ = timeGetTime();
    ownSoundsPlayed_.Record(SampleBonusMusic);
    if (VarnixSample* music = ownSamples_[SampleBonusMusic].get()) music->FadeIn(T::MusicFadeMs, 100, FadeInPlayLooped);
    if (developerMode_) {
        std::string cargo;
        for (int64_t value : truckCargo_)
            cargo += " " + std::to_string(value);
        Platform::LogLine("Dev Mode: Verazorir trucking bonus triggered: run " + std::to_string(TriggerRun()) +
                          ", cargo" + cargo);
    }
}

void VideoSlotVerazorir::DealTrucks() {
    // A quarter, a half or the whole of each value for a run of 3, 4 or 5.
    const int run = TriggerRun();
    // A run below 3 would also be divided by 4. The multiplication comes first and the division
    // drops the remainder: with a bet of 3 and a table value of 50, a run of 3 gives 150 / 4 = 37.
    const int64_t divisor = run >= 5 ? 1 : run == 4 ? 2 : 4;
    for (int t = 0; t < T::TruckCount; ++t) {
        truckCargo_[t] = static_cast<int64_t>(betPerLine_) * T::CargoPerLineBet[t] / divisor;
        truckLogValues_[t] = T::TruckLogValues[t];
    }
    // Cargo and log number are exchanged with the same pair of indices, so they stay together.
    // Swaps only reorder the five values, and drawing the same index twice changes nothing.
    for (int k = 0; k < T::DealExchanges; ++k) {
        const uint32_t i = RandomUInt32() % T::TruckCount;
        const uint32_t j = RandomUInt32() % T::TruckCount;
        std::swap(truckCargo_[i], truckCargo_[j]);
        std::swap(truckLogValues_[i], truckLogValues_[j]);
    }
    // Not reduced by the trigger run: a bet of 5 per line gives 100 for a run of 3 as for a run of
    // 5. The product must fit in 32 bits.
    bustedWin_ = static_cast<int32_t>(betPerLine_ * T::BustedPerLineBet);
}

// --- input ------------------------------------------------------------------------------------------------------

void VideoSlotVerazorir::BonusInputCallback(void* context, GUIEvent event) {
    // The context has to be the machine itself, since the cast is unchecked.
    static_cast<VideoSlotVerazorir*>(context)->OnBonusInput(event);
}

void VideoSlotVerazorir::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    OnBonusClick(mouse.x, mouse.y);
}

// Serves the first choice and the swap at the headquarters alike. It does not test whether the
// truck was used; the callers do that.
void VideoSlotVerazorir::ChooseTruck(int truck) {
    chosenTruck_ = truck;
    truckUsed_[truck] = 1;
    truckerLogValue_ = truckLogValues_[truck];
    // The new cargo replaces the total and is not added to it, so earlier halvings are forgotten:
    // a total cut from 400 to 200 becomes 300 after a swap to a truck carrying 300.
    bonusGameTotal_ = truckCargo_[truck];
    bonusState_ = TruckRouteChoice;
    plaqueIndex_ = T::PlaqueLogo;
    RestartBlink();
}

// Handles one click according to the state. States without a case, such as driving, a sign on show
// or a moving transition, ignore it, so a click cannot cut them short.
void VideoSlotVerazorir::OnBonusClick(float x, float y) {
    switch (bonusState_) {
    case TruckFirstInstructions:
        bonusState_ = TruckSecondInstructions;
        plaqueIndex_ = T::PlaqueSecondInstructions;
        break;
    case TruckSecondInstructions:
        bonusState_ = TruckSelect;
        plaqueIndex_ = T::PlaqueTruckSelection;
        break;
    case TruckSelect:
        for (int t = 0; t < T::TruckCount; ++t)
            if (IsInButton(t, x, y)) {
                // Only the first choice starts the intro clip; the swap calls ChooseTruck without
                // it.
                ChooseTruck(t);
                PlayVoice("VerazorirIntro");
                // The flag does two jobs: UpdateTruckBonus plays the reminder clip once the intro
                // has ended, and the next click leaves the intro running.
                rememberVoicePending_ = 1;
                break;
            }
        break;
    case TruckRouteChoice: {
        // The intro clip plays on past the first click; any later click silences the voice.
        if (rememberVoicePending_)
            rememberVoicePending_ = 0;
        else if (cbVoice_ && cbVoice_->IsPlaying())
            cbVoice_->Stop();
        // The voice was handled before this hit test, so a click that misses every road counts
        // too. If it comes before the intro has ended, the reminder clip is dropped.
        int32_t roads[3] = {-1, -1, -1};
        const int count = RouteCandidates(roads);
        for (int k = 0; k < count; ++k)
            if (IsInNode(roads[k], x, y)) {
                // Only the target is set here. The current position stays at the point of
                // departure until ArriveAt, so a bust on the way leaves it unchanged.
                targetNode_ = roads[k];
                bonusState_ = TruckDriving;
                // The truck's engine loops while it drives.
                ownSoundsPlayed_.Record(SampleSemiLoop);
                if (VarnixSample* loop = ownSamples_[SampleSemiLoop].get())
                    loop->FadeIn(T::TruckLoopFadeMs, 100, FadeInPlayLooped);
                PlayRoadMovie(T::MovieCabDriving, true);
                DriveTruckTo(targetNode_);
                break;
            }
        break;
    }
    case TruckStationClosed:
        if (!MoviePlaying()) ReturnToRouteChoice();
        break;
    case TruckHazardChoice:
        if (IsInButton(T::LeftButton, x, y)) {
            // Stop: safe, the cargo halved.
            ReturnToRouteChoice();
            // Whole-number halving rounds down, and repeated stops add up: a total of 25 becomes
            // 12, then 6.
            bonusGameTotal_ /= 2;
            truckerLogValue_ /= 2;
            bustPending_ = 0;
        } else if (IsInButton(T::RightButton, x, y)) {
            // Go: an even chance of being busted on the next leg.
            ReturnToRouteChoice();
            bustPending_ = static_cast<uint8_t>(RandomUInt32() & 1u);
            // A random fraction of 0.4 gives 0.4 * 0.65 + 0.25 = 0.51, just past the middle of the
            // leg. The point is drawn in either case but counts only while a bust is pending.
            bustPoint_ = static_cast<float>(RandomFraction() * T::BustSpan + T::BustFrom);
        }
        break;
    case TruckSwapChoice:
        if (IsInButton(T::LeftButton, x, y)) {
            bonusState_ = TruckSwapSelect;
            // Forgets the truck hovered during the first selection, so the mouse-over sound can
            // play for it again.
            hoveredTruck_ = -1;
            plaqueIndex_ = T::PlaqueSwapDecision;
        } else if (IsInButton(T::RightButton, x, y)) {
            ReturnToRouteChoice();
        }
        break;
    case TruckSwapSelect:
        for (int t = 0; t < T::TruckCount; ++t)
            if (!truckUsed_[t] && IsInButton(t, x, y)) {
                ChooseTruck(t);
                break;
            }
        break;
    case TruckDelivered:
    case TruckBusted:
        // Nothing is paid yet; UpdateTruckBonus settles the win when the transition has covered
        // the screen and its hold has passed.
        bonusState_ = TruckClosing;
        ShowTransition();
        break;
    default:
        break;
    }
}

// --- the route --------------------------------------------------------------------------------------------------

void VideoSlotVerazorir::ReturnToRouteChoice() {
    // The common way back after a sign or a decision. Position, cargo and a pending bust are left
    // alone, so callers may change those before or after the call.
    bonusState_ = TruckRouteChoice;
    plaqueIndex_ = T::PlaqueLogo;
    RestartBlink();
    hoveredNode_ = -1;
}

void VideoSlotVerazorir::DriveTruckTo(int node) {
    // The time follows from the distance: at 0.05 units a second, a leg of 0.5 units takes 10
    // seconds.
    truckTween_.MoveToPointAtSpeed(NodePoint(node), T::TruckSpeed);
}

void VideoSlotVerazorir::StopTruckLoop() {
    if (VarnixSample* loop = ownSamples_[SampleSemiLoop].get()) loop->FadeOut(T::TruckLoopFadeMs, -1, FadeEndStop);
}

// Ends a leg: the target becomes the current position, from which the next roads are read, and the
// truck is set exactly on its point. The sign movie starts here, and FollowSign acts on the event
// later.
void VideoSlotVerazorir::ArriveAt(int node) {
    StopTruckLoop();
    bonusState_ = TruckSignShown;
    currentNode_ = node;
    roadNodes_[node].visited = 1;
    plaqueIndex_ = roadNodes_[node].plaque;
    truckTween_.SetPositionToPoint(NodePoint(node));
    stateTimer_ = timeGetTime();
    PlayRoadMovie(roadNodes_[node].movie, false);
}

// The consolation win replaces the cargo entirely. The flag lets PlayBonusAtOnce use the same path
// without the voice clip.
void VideoSlotVerazorir::Bust(bool sounded) {
    bonusState_ = TruckBusted;
    StartFade(true, T::EndFadeMs);
    StopTruckLoop();
    if (sounded) PlayVoice("VerazorirBusted");
    bonusGameTotal_ = bustedWin_;
    truckerLogValue_ = 0;
    plaqueIndex_ = T::PlaqueBusted;
    bustPending_ = 0;
    if (developerMode_) Platform::LogLine("Dev Mode: Verazorir truck busted");
}

void VideoSlotVerazorir::FollowSign() {
    // Restarted for the state that follows, because the clear road's hold is measured with the
    // same timer as the sign's.
    stateTimer_ = timeGetTime();
    switch (roadNodes_[currentNode_].event) {
    case T::EventClearRoad:
        // A clear road returns to the route choice by itself after the honk, whereas a closed
        // station waits for a click.
        bonusState_ = TruckClearRoad;
        PlayRoadMovie(T::MovieCabHonk, false);
        break;
    case T::EventStationClosed:
        bonusState_ = TruckStationClosed;
        PlayRoadMovie(T::MovieCabHonk, false);
        break;
    case T::EventHeadquarters:
        bonusState_ = TruckSwapChoice;
        StartFade(true, T::DecisionFadeMs);
        break;
    case T::EventFinish:
        bonusState_ = TruckDelivered;
        StartFade(true, T::EndFadeMs);
        break;
    default: // a hazard
        bonusState_ = TruckHazardChoice;
        StartFade(true, T::DecisionFadeMs);
        break;
    }
}

// --- the frame ----------------------------------------------------------------------------------------------------

void VideoSlotVerazorir::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    // Tested on every frame, so switching to automatic play in the middle of a bonus finishes it
    // from the state it has reached.
    if (PlaysItself()) {
        // The developer's insta-spin or auto play: the bonus plays itself out at once.
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    const VarnixPoint mouse = GetMousePosition();
    UpdateTruckBonus(mouse.x, mouse.y);
}

// Advances whatever runs on time: transitions, fades, movies, blinking, the truck and hover
// sounds. Choices are made in OnBonusClick, so the states that need one stay here until it comes.
void VideoSlotVerazorir::UpdateTruckBonus(float mouseX, float mouseY) {
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case TruckOpening:
        if (transitionTween_.IsMoving() && transitionTween_.GetProgress() < 1.0f) {
            transitionTween_.Update();
            stateTimer_ = now;
        } else {
            transitionTween_.Update();
            bonusState_ = TruckFirstInstructions;
        }
        break;
    case TruckClosing:
        if (transitionTween_.IsMoving() && transitionTween_.GetProgress() < 1.0f) {
            transitionTween_.Update();
            // As on the way in, the hold starts when the screen has stopped moving. The win is
            // settled behind the closed transition, and SettleBonus then lifts it.
            transitionTime_ = now;
        } else if (now - transitionTime_ > T::TransitionHoldMs) {
            transitionTween_.Update();
            SettleBonus(true);
            EndBonusScreen();
        }
        break;
    case TruckSelect:
    case TruckSwapSelect: {
        int hovered = -1;
        for (int t = 0; t < T::TruckCount && hovered < 0; ++t)
            if (IsInButton(t, mouseX, mouseY) && (bonusState_ == TruckSelect || !truckUsed_[t])) hovered = t;
        // Sounds on a change of truck, not on every frame. Moving off stores -1, so coming back to
        // the same truck sounds again.
        if (hovered >= 0 && hovered != hoveredTruck_) PlayOwn(SampleMouseOver);
        hoveredTruck_ = hovered;
        break;
    }
    case TruckRouteChoice: {
        // Waits for the intro clip to end, and clears the flag first so that the reminder plays
        // once.
        if (rememberVoicePending_ && !VoicePlaying()) {
            rememberVoicePending_ = 0;
            PlayVoice("VerazorirRemember");
        }
        int32_t roads[3] = {-1, -1, -1};
        const int count = RouteCandidates(roads);
        if (now - blinkTime_ > T::BlinkMs) {
            blinkTime_ = now;
            if (blinkFirst_) {
                blinkFirst_ = 0;
                // The light goes round the available roads. Three roads light in turn; with two it
                // alternates; with one, all flags are clear for a period and the last branch
                // lights it again, so a single road flashes on and off.
                blinkSecond_ = count > 1;
            } else if (blinkSecond_) {
                blinkSecond_ = 0;
                if (count > 2)
                    blinkThird_ = 1;
                else
                    blinkFirst_ = 1;
            } else if (blinkThird_) {
                blinkThird_ = 0;
                blinkFirst_ = 1;
            } else {
                blinkFirst_ = 1;
            }
        }
        int hovered = -1;
        for (int k = 0; k < count && hovered < 0; ++k)
            if (IsInNode(roads[k], mouseX, mouseY)) hovered = roads[k];
        if (hovered >= 0 && hovered != hoveredNode_) PlayOwn(SampleMouseOver);
        hoveredNode_ = hovered;
        break;
    }
    case TruckDriving: {
        const float progress = truckTween_.GetProgress();
        // A Go that busts ends the leg where the bust point lies, also when a late frame finds the
        // truck already past it.
        if (bustPending_ && progress >= bustPoint_) {
            truckTween_.Update();
            Bust(true);
            break;
        }
        if (progress >= 1.0f) {
            truckTween_.Update();
            ArriveAt(targetNode_);
            break;
        }
        truckTween_.Update();
        if (bonusMovie_) bonusMovie_->Update();
        break;
    }
    case TruckSignShown:
        if (MoviePlaying()) {
            // Held at the present while the movie runs, so the full second of hold comes after its
            // end. A voice clip still playing delays the next step further.
            stateTimer_ = now;
            bonusMovie_->Update();
        } else if (now - stateTimer_ > T::SignHoldMs && !VoicePlaying()) {
            FollowSign();
        }
        break;
    case TruckStationClosed:
        if (MoviePlaying()) {
            stateTimer_ = now;
            bonusMovie_->Update();
        }
        break;
    case TruckClearRoad:
        if (MoviePlaying()) {
            stateTimer_ = now;
            bonusMovie_->Update();
        } else if (now - stateTimer_ > T::ClearRoadHoldMs) {
            ReturnToRouteChoice();
        }
        break;
    case TruckHazardChoice:
    case TruckSwapChoice:
        // The buttons fade in.
        fadeTween_.Update();
        break;
    case TruckDelivered:
    case TruckBusted:
        fadeTween_.Update();
        break;
    default:
        break;
    }
}

// --- the end -------------------------------------------------------------------------------------------------------

void VideoSlotVerazorir::SettleBonus(bool withTransition) {
    // Both ways of ending come through here. With the transition the state becomes TruckLeaving
    // while the screen lifts; without it the bonus goes idle at once.
    if (withTransition) {
        bonusState_ = TruckLeaving;
        HideTransition();
    } else {
        bonusState_ = TruckIdle;
    }
    StopTruckLoop();
    if (VarnixSample* music = ownSamples_[SampleBonusMusic].get())
        music->FadeOut(T::MusicFadeMs, music->GetVolume(), FadeEndStop);
    // The win waits for the evaluation of the spin that won the bonus (EvaluateScatters).
    AwardBonus();
    // Rounds, total and largest into the record's block at 88.
    RecordBonusRound();
    // Without the transition the session window is back at once; with it, once the screen is up.
    if (!withTransition) ShowSessionStats();
}

void VideoSlotVerazorir::PlayBonusAtOnce() {
    // The choices not made yet are made as the developer's insta-spin makes them: the first truck not
    // yet driven, the first road, Stop at a hazard, Keep at the headquarters. A Go already taken busts
    // its leg. No movie, voice or draw on the way.
    for (int guard = 0; guard < 64 && IsBonusRunning(); ++guard) {
        switch (bonusState_) {
        case TruckOpening:
        case TruckFirstInstructions:
        case TruckSecondInstructions:
        case TruckSelect:
        case TruckSwapSelect:
            // With no free truck left the current one is kept, and the floor of 0 guards against
            // an index of -1. The first slot is still a random cargo, since DealTrucks has
            // shuffled them.
            ChooseTruck(FirstFreeTruck() >= 0 ? FirstFreeTruck() : std::max(chosenTruck_, 0));
            break;
        case TruckRouteChoice:
        case TruckDriving: {
            // Covers a Go whose leg is under way and one whose road has not been picked yet. The
            // bust point is not consulted, as no distance is driven.
            if (bustPending_) {
                Bust(false);
                break;
            }
            int32_t roads[3] = {-1, -1, -1};
            // A leg already begun keeps the road the player picked; otherwise the first candidate
            // is taken. A position with no way on counts as delivered, so the loop still reaches a
            // payout.
            const int node = bonusState_ == TruckDriving ? targetNode_ : (RouteCandidates(roads) > 0 ? roads[0] : -1);
            if (node < 0) {
                bonusState_ = TruckDelivered;
                break;
            }
            targetNode_ = node;
            // Does the bookkeeping of ArriveAt without its movie and timer; a change to one needs
            // the same change in the other.
            currentNode_ = node;
            roadNodes_[node].visited = 1;
            plaqueIndex_ = roadNodes_[node].plaque;
            truckTween_.SetPositionToPoint(NodePoint(node));
            bonusState_ = TruckSignShown;
            break;
        }
        case TruckSignShown: {
            const int32_t event = roadNodes_[currentNode_].event;
            if (event == T::EventFinish)
                bonusState_ = TruckDelivered;
            else if (event == T::EventHeadquarters)
                bonusState_ = TruckSwapChoice;
            else if (IsHazard(event))
                bonusState_ = TruckHazardChoice;
            else
                bonusState_ = TruckRouteChoice;
            break;
        }
        case TruckClearRoad:
        case TruckStationClosed:
        case TruckSwapChoice:
            ReturnToRouteChoice();
            break;
        case TruckHazardChoice:
            ReturnToRouteChoice();
            // Must match the Stop branch of OnBonusClick, so that automatic play pays what the
            // same choices made by hand would.
            bonusGameTotal_ /= 2;
            truckerLogValue_ /= 2;
            bustPending_ = 0;
            break;
        default: // delivered, busted, closing
            SettleBonus(false);
            break;
        }
    }
    // A clip or movie may still be running if automatic play took over in the middle of a bonus.
    if (cbVoice_) cbVoice_->Stop();
    if (bonusMovie_) bonusMovie_->Stop();
}
