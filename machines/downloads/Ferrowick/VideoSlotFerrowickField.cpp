// VideoSlotFerrowick: the can field both rounds share: the raccoon's jumps, the pop-ups and flying
// prizes of a searched can, the credits loop, hover and clicks, the searched can's close and the end box.
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace T = VideoSlotFerrowickTables;

namespace {

// Turns a can's pixel position plus a pixel offset into a point in fractions of the field. negateX
// flips only the sideways part of the offset, so one offset table serves jumps to the left and to
// the right.
VarnixPoint CanPoint(int can, const T::FieldPoint& offset, bool negateX = false) {
    const float dx = negateX ? -offset.x : offset.x;
    return VarnixPoint{(T::CanPositions[can].x + dx) / T::BasisWidth,
                       (T::CanPositions[can].y + offset.y) / T::BasisHeight};
}

} // namespace

// --- helpers ---------------------------------------------------------------------------------------------

void VideoSlotFerrowick::PlayOwn(int sample) {
    // The play is recorded before the sample is looked up, so a sample that is not loaded still
    // counts as played.
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* own = OwnSample(sample)) own->Play(100);
}

// Rewinds to frame 0 before playing, because the same movie object is reused for each jump, reveal
// or can.
void VideoSlotFerrowick::StartMovie(int movie, bool loop) {
    if (VarnixBinkVideo* video = Movie(movie)) {
        video->ShowFrame(0);
        video->Play(loop);
    }
}

// A movie that is absent or not open reads as not playing. The raccoon states wait for this to
// turn false, so without their movie they move on at the next update instead of hanging.
bool VideoSlotFerrowick::MoviePlaying(int movie) const {
    const VarnixBinkVideo* video = Movie(movie);
    return video && video->IsOpen() && video->IsPlaying();
}

void VideoSlotFerrowick::AdvanceMovie(int movie) {
    if (VarnixBinkVideo* video = Movie(movie))
        if (video->IsPlaying()) video->Update();
}

// Sorts a sideways distance in pixels into band 0 to 3, the index into JumpSpeeds and JumpArcs.
// The sign is dropped and the upper limits are inclusive: -222 gives 0, 223 gives 1, 666 gives 2
// and 667 gives 3.
int VideoSlotFerrowick::JumpBand(float pixels) {
    const float d = std::min(std::fabs(pixels), T::BasisWidth);
    if (d <= 222.0f) return 0;
    if (d <= 444.0f) return 1;
    if (d <= 666.0f) return 2;
    return 3;
}

// Gives the milliseconds of credits sound for a trash prize, 500 for each tier. A value of 2 gives
// 500, 3 or 4 give 1000, 6 gives 1500, 8 gives 2000, and 9 or more give 2500.
int32_t VideoSlotFerrowick::CreditsLoopTimeFor(int32_t value) {
    int tier = 1;
    if (value >= 9)
        tier = 5;
    else if (value >= 7)
        tier = 4;
    else if (value >= 5)
        tier = 3;
    else if (value >= 3)
        tier = 2;
    return tier * 500;
}

// Looks at both lists of each can whichever round is on, so the record count fits either one.
// Popups and flying prizes must stay the same length, because RevealNextPrize uses one index for
// both.
void VideoSlotFerrowick::SizeRevealRecords() {
    // A can may hold more entries than five (a Hot Dog can that keeps drawing hot dogs): the records
    // are as many as the fullest can holds, so a reveal always has its own.
    size_t most = MinimumRecords;
    for (const BonusCan& can : cans_)
        most = std::max(most, std::max(can.trash.size(), can.hotDogs.size()));
    popups_.resize(most);
    flying_.resize(most);
    MakePopupTexts();
}

// The index is clamped because selectedCan_ is -1 while no can is picked. In that case this
// returns the entries of can 0, so a caller that needs the chosen can must make sure there is one.
const std::vector<int32_t>& VideoSlotFerrowick::SelectedEntries() const {
    const BonusCan& can = cans_[std::max(0, std::min(selectedCan_, T::CanCount - 1))];
    return IsTrashCan() ? can.trash : can.hotDogs;
}

// --- input -----------------------------------------------------------------------------------------------

void VideoSlotFerrowick::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotFerrowick*>(context)->OnBonusClick(event);
}

// Acts on the release of the left button, not on the press. The mouse position comes as fractions
// of the field and is scaled to pixels here, the unit of CanRects.
void VideoSlotFerrowick::OnBonusClick(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    ClickAt(mouse.x * T::BasisWidth, mouse.y * T::BasisHeight);
}

// Returns the first unopened can whose rectangle holds the point, or -1. Where rectangles overlap
// the lower index wins, and an opened can lets the point through to a later one.
int VideoSlotFerrowick::FindCanAt(float x, float y) const {
    for (int can = 0; can < T::CanCount; ++can) {
        if (cans_[can].opened) continue;
        const T::FieldRect& r = T::CanRects[can];
        if (IsPointInRect(x, y, r.left, r.top, r.width, r.height)) return can;
    }
    return -1;
}

// Moves the round on by one click: instructions to choosing, choosing to the raccoon's jump, and a
// finished end box to the close of the round. In other states a click does nothing, so a search or
// a jump cannot be interrupted from here.
void VideoSlotFerrowick::ClickAt(float x, float y) {
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case TrashCanInstructions:
        bonusState_ = TrashCanChoose;
        selectedCan_ = -1;
        emptyCansFound_ = 0;
        // The lowest random bit picks 0 or 1, one of two prompts. UpdateClimbOut draws it again
        // before each further choice.
        promptChoice_ = static_cast<int32_t>(RandomUInt32() & 1);
        if (developerMode_) Platform::LogLine("Dev Mode: Ferrowick choose a can");
        break;
    case HotDogInstructions:
        bonusState_ = HotDogChoose;
        selectedCan_ = -1;
        promptChoice_ = static_cast<int32_t>(RandomUInt32() & 1);
        if (developerMode_) Platform::LogLine("Dev Mode: Ferrowick choose a can");
        break;
    case TrashCanChoose:
    case HotDogChoose: {
        if (bonusState_ == HotDogChoose && doubling_) return; // the key is doubling
        const int can = FindCanAt(x, y);
        // A click beside the cans or on an opened one leaves the state as it is, so the player can
        // try again.
        if (can < 0) return;
        selectedCan_ = can;
        if (developerMode_) Platform::LogLine("Dev Mode: Ferrowick can " + std::to_string(can + 1) + " chosen");
        bonusState_ = bonusState_ == TrashCanChoose ? TrashCanJump : HotDogJump;
        // With currentCan at -1 the raccoon is not at a can yet and jumps at once. Otherwise it
        // ducks first, and UpdateRaccoon starts the jump to selectedCan_ once the duck movie and a
        // short pause are over.
        if (raccoon_.currentCan == -1) {
            StartRaccoonJump(can);
        } else {
            raccoon_.animation = RaccoonDuck;
            raccoon_.timer = now;
            StartMovie(MovieDuck, false);
        }
        break;
    }
    case TrashCanEndBox:
    case HotDogEndBox:
        // The end box must have finished its 750 ms move from StartEndBox. Earlier clicks are
        // ignored, so a late click from the search does not close the box before it is seen.
        if (endBox_.GetProgress() >= 1.0f) CloseBonusRound();
        break;
    default:
        break;
    }
}

// While hovering, selectedCan_ holds the can under the mouse and falls back to -1 beside the cans.
// The sound plays on entering a can, not on each update over it, and plays again after the mouse
// has left and come back.
void VideoSlotFerrowick::UpdateHover() {
    const VarnixPoint mouse = GetMousePosition();
    const int can = FindCanAt(mouse.x * T::BasisWidth, mouse.y * T::BasisHeight);
    if (can != selectedCan_ && can >= 0) PlayOwn(SampleMouseOver);
    selectedCan_ = can;
}

// --- the raccoon -----------------------------------------------------------------------------------------

void VideoSlotFerrowick::ResetRaccoon() {
    const uint32_t now = timeGetTime();
    raccoon_.animation = RaccoonNone;
    raccoon_.timer = now;
    raccoon_.secondTimer = now;
    raccoon_.arcHeight = 0.45f;
    raccoon_.speed = 0.75f;
    // -1 marks a raccoon that is not at any can, which makes StartRaccoonJump skip the jump-out
    // movie for the first jump.
    raccoon_.currentCan = -1;
    raccoon_.targetCan = -1;
    raccoon_.rotationStarted = false;
    raccoon_.jumpKind = static_cast<int32_t>(RandomUInt32() % 3);
    raccoon_.rotation.SetPosition(0.0f, 0.0f);
    const VarnixPoint start = Normalised(T::RaccoonStart.x, T::RaccoonStart.y);
    raccoon_.position.SetPositionToPoint(start);
    raccoon_.start.SetPositionToPoint(start);
    raccoon_.end.SetPositionToPoint(start);
}

// Sets up a whole jump to the given can: side, start, end, turn, speed and arc. From the starting
// place the flight begins here. From a can, only the jump-out movie starts, and UpdateRaccoon
// begins the flight when that movie ends.
void VideoSlotFerrowick::StartRaccoonJump(int can) {
    if (VarnixSample* drum = OwnSample(SampleDrumRoll)) drum->FadeIn(150, 100, FadeInPlayLooped);
    ownSoundsPlayed_.Record(SampleDrumRoll);
    const int kind = static_cast<int>(RandomUInt32() % 3);
    RaccoonMotion& r = raccoon_;
    r.jumpKind = kind;
    r.targetCan = can;
    const float canX = T::CanPositions[can].x;
    if (r.currentCan == -1) {
        r.animation = RaccoonJump;
        r.start.SetPosition(r.position.x, r.position.y);
        r.mirrored = canX < r.start.x * T::BasisWidth ? 0 : 1;
    } else {
        r.animation = RaccoonJumpOut;
        // The side must be settled before the start point is worked out, because CanPoint flips
        // the offset by it. A target to the left gives 0, and one to the right gives 1.
        r.mirrored = canX < T::CanPositions[r.currentCan].x ? 0 : 1;
        const VarnixPoint out = CanPoint(r.currentCan, T::JumpOutOffsets[kind], r.mirrored != 0);
        r.start.SetPositionToPoint(out);
        r.position.SetPositionToPoint(out);
    }
    r.end.SetPositionToPoint(CanPoint(can, T::JumpEndOffsets[kind], r.mirrored != 0));
    r.rotationStarted = false;
    // Kinds 0 and 1 start tilted by 50 one way and later swing to 50 the other way. Kind 2 has no
    // turn, so its rotation is left alone.
    if (kind < 2) r.rotation.SetPosition(r.mirrored ? -50.0f : 50.0f, 0.0f);
    // The start is a fraction of the field, so it is scaled back to pixels for JumpBand. A start
    // at 500 pixels and a can at 100 are 400 apart, which is band 1.
    const int band = JumpBand(r.start.x * T::BasisWidth - canX);
    r.speed = T::JumpSpeeds[band];
    r.arcHeight = T::JumpArcs[band];
    if (r.animation == RaccoonJump) {
        r.position.MoveToAtSpeed(r.end.x, r.end.y, r.speed);
        StartMovie(MovieJumpFirst + kind, true);
    } else {
        StartMovie(MovieJumpOutFirst + kind, false);
    }
}

// Runs the raccoon as a chain of animations: duck, jump out, jump, jump in, then in the can.
// CloseCanWithPrizes later starts the rise, which ends on the can. One branch runs per call, so a
// state entered here gets its first update on the next call.
void VideoSlotFerrowick::UpdateRaccoon() {
    RaccoonMotion& r = raccoon_;
    const uint32_t now = timeGetTime();
    const int kind = r.jumpKind;
    switch (r.animation) {
    case RaccoonJump: {
        AdvanceMovie(MovieJumpFirst + kind);
        if (!r.rotationStarted) {
            // The turn waits until 45 percent of the flight is done and then takes 15 percent of
            // the flight time. In a flight of 1000 ms it lasts 150 ms.
            if (r.position.GetProgress() >= 0.45f) {
                r.rotationStarted = true;
                if (kind < 2)
                    r.rotation.MoveTo(r.mirrored ? 50.0f : -50.0f, 0.0f,
                                      static_cast<uint32_t>(static_cast<float>(r.position.GetDurationMs()) * 0.15f));
            }
        } else {
            r.rotation.Update();
        }
        if (r.position.GetProgress() >= 1.0f) {
            // Puts the raccoon exactly on the end point before the jump-in movie, so the last arc
            // step leaves no offset.
            r.position.SetPosition(r.end.x, r.end.y);
            r.animation = RaccoonJumpIn;
            StartMovie(MovieJumpInFirst + kind, false);
        } else {
            r.position.Update();
            // Must follow Update, which moves the point along its path. The height is then
            // replaced by the arc between start and end, while x keeps the plain motion.
            r.position.y = static_cast<float>(LerpWithArc(r.start.y, r.end.y, -r.arcHeight, r.position.GetProgress()));
        }
        break;
    }
    case RaccoonJumpIn:
        AdvanceMovie(MovieJumpInFirst + kind);
        if (!MoviePlaying(MovieJumpInFirst + kind)) {
            if (VarnixSample* drum = OwnSample(SampleDrumRoll)) drum->Stop();
            PlayOwn(SampleLandFirst + static_cast<int>(RandomUInt32() % 5));
            if (VarnixSample* search = OwnSample(SampleSearchLoop)) search->FadeIn(100, 100, FadeInPlayLooped);
            r.animation = RaccoonInCan;
            // The raccoon belongs to the new can only after landing. Until then currentCan still
            // names the old one, which StartRaccoonJump needs for the jump-out point.
            r.currentCan = r.targetCan;
            r.timer = now;
        }
        break;
    case RaccoonJumpOut:
        AdvanceMovie(MovieJumpOutFirst + kind);
        if (!MoviePlaying(MovieJumpOutFirst + kind)) {
            r.animation = RaccoonJump;
            StartMovie(MovieJumpFirst + kind, true);
            // This distance is used for the log line alone. The speed comes from the band below,
            // which works in pixels.
            const float d = std::min(std::fabs(r.start.x - T::CanPositions[r.targetCan].x / T::BasisWidth), 1.0f);
            const int band = JumpBand(r.start.x * T::BasisWidth - T::CanPositions[r.targetCan].x);
            r.speed = T::JumpSpeeds[band];
            if (developerMode_) {
                char line[96];
                std::snprintf(line, sizeof line, "X Delta: %f\nVelocity: %f", static_cast<double>(d),
                              static_cast<double>(r.speed));
                Platform::LogLine(line);
            }
            r.position.MoveToAtSpeed(r.end.x, r.end.y, r.speed);
        }
        break;
    case RaccoonDuck:
        if (MoviePlaying(MovieDuck)) {
            AdvanceMovie(MovieDuck);
            // The timer is refreshed while the duck movie plays, so the 500 ms pause counts from
            // the movie's end and not from the click.
            r.timer = now;
        } else if (now - r.timer > 500 && selectedCan_ >= 0) {
            StartRaccoonJump(selectedCan_);
        }
        break;
    case RaccoonRise:
        AdvanceMovie(MovieRise);
        if (!MoviePlaying(MovieRise)) r.animation = RaccoonOnCan;
        break;
    case RaccoonGameOver:
        AdvanceMovie(MovieGameOver);
        break;
    default:
        break;
    }
}

// --- pop-ups and flying prizes -----------------------------------------------------------------------------

void VideoSlotFerrowick::ResetPrizePopups() {
    for (PrizePopup& popup : popups_) {
        popup.fadingIn = popup.flying = popup.fadingOut = false;
        popup.fadeInMs = popup.fadeOutMs = 250;
        popup.speed = 0.55f;
        popup.value = 0;
        popup.position.SetPosition(0.0f, 0.0f);
        popup.alpha.SetPosition(0.0f, 0.0f);
    }
    activePopups_ = 0;
}

// Clears the flying prizes the same way. The number of records is left as SizeRevealRecords or
// RevealNextPrize set it.
void VideoSlotFerrowick::ResetFlyingPrizes() {
    const uint32_t now = timeGetTime();
    for (FlyingPrize& prize : flying_) {
        prize.flying = prize.fading = false;
        prize.holdMs = prize.fadeMs = 250;
        prize.lastFrame = now;
        prize.speed = 0.35f;
        prize.trashItem = 7;
        prize.hotDogContent = 1;
        prize.position.SetPosition(0.0f, 0.0f);
        prize.alpha.SetPosition(0.0f, 0.0f);
    }
    activeFlying_ = 0;
}

// Trash prizes add up, while a hot dog value stands for all hot dogs found so far and replaces the
// total. With a total bet of 20 and values 3 then 5, trash gives 60 then 160, and hot dogs give 60
// then 100. The value is widened to 64 bits before multiplying, so a large bet does not overflow.
void VideoSlotFerrowick::CreditPopupValue(int32_t value) {
    const int64_t credits = static_cast<int64_t>(value) * TotalBet();
    if (IsTrashCan())
        bonusGameTotal_ += credits;
    else
        bonusGameTotal_ = credits;
}

// Takes each popup through fade in, flight and fade out, with one flag set at a time. The value is
// credited as the fade out ends, and clearing fadingOut in the same step keeps it from being
// credited twice.
void VideoSlotFerrowick::UpdatePrizePopups() {
    int active = 0;
    for (PrizePopup& popup : popups_) {
        if (popup.fadingIn) {
            if (popup.alpha.GetProgress() >= 1.0f) {
                popup.fadingIn = false;
                popup.flying = true;
                popup.position.MoveToPointAtSpeed(Normalised(T::PopupTarget.x, T::PopupTarget.y), popup.speed);
            } else {
                popup.alpha.Update();
            }
        } else if (popup.flying) {
            if (popup.position.GetProgress() >= 1.0f) {
                popup.flying = false;
                popup.fadingOut = true;
                popup.alpha.SetPosition(1.0f, 0.0f);
                popup.alpha.MoveTo(0.0f, 0.0f, popup.fadeOutMs);
            } else {
                popup.position.Update();
            }
        } else if (popup.fadingOut) {
            if (popup.alpha.GetProgress() >= 1.0f) {
                popup.fadingOut = false;
                CreditPopupValue(popup.value);
            } else {
                popup.alpha.Update();
            }
        }
        // Counted after the phase change, so a popup leaves the count in the same call that
        // credits it. UpdateClimbOut can therefore take zero to mean that all values are in the
        // total.
        if (popup.fadingIn || popup.flying || popup.fadingOut) ++active;
    }
    activePopups_ = active;
}

void VideoSlotFerrowick::UpdateFlyingPrizes() {
    const uint32_t now = timeGetTime();
    int active = 0;
    for (FlyingPrize& prize : flying_) {
        if (prize.flying) {
            if (!IsTrashCan() && prize.hotDogContent == T::ContentDiamond) AdvanceMovie(MovieDiamond);
            if (prize.position.GetProgress() >= 1.0f) {
                // lastFrame stops being refreshed once the prize has landed, so this measures the
                // time since its last moving step. With holdMs at 250 the prize rests for a little
                // over 250 ms before it fades.
                if (now - prize.lastFrame > prize.holdMs) {
                    prize.flying = false;
                    prize.fading = true;
                    prize.alpha.SetPosition(0.0f, 0.0f);
                    prize.alpha.MoveTo(1.0f, 0.0f, prize.fadeMs);
                }
            } else {
                prize.position.Update();
                prize.position.y =
                    static_cast<float>(LerpWithArc(prize.fromY, prize.toY, -0.25, prize.position.GetProgress()));
                prize.lastFrame = now;
            }
        } else if (prize.fading) {
            if (prize.alpha.GetProgress() >= 1.0f)
                prize.fading = false;
            else
                prize.alpha.Update();
        }
        if (prize.flying || prize.fading) ++active;
    }
    activeFlying_ = active;
}

// --- the credits loop ------------------------------------------------------------------------------------

void VideoSlotFerrowick::UpdateCreditsLoop() {
    const uint32_t now = timeGetTime();
    VarnixSample* loop = OwnSample(SampleCreditsLoop);
    // Clears the flags when the sample has stopped or is missing, so the next credited time starts
    // the loop afresh.
    if (!loop || !loop->IsPlaying()) creditsLoopOn_ = creditsLoopFading_ = false;
    if (creditsLoopRemaining_ > 0) {
        if (!creditsLoopOn_ || creditsLoopFading_) {
            creditsLoopFading_ = false;
            if (loop) loop->FadeIn(50, 100, FadeInPlayLooped);
            creditsLoopOn_ = true;
        }
        creditsLoopRemaining_ -= static_cast<int32_t>(now - creditsLoopLast_);
        if (creditsLoopRemaining_ <= 0 && !creditsLoopFading_) {
            creditsLoopRemaining_ = 0;
            creditsLoopFading_ = true;
            if (loop) loop->FadeOut(150, loop->GetVolume(), FadeEndPause);
        }
    }
    // Stored on each call, even when idle. Otherwise the first step of a new loop would subtract
    // the whole idle time and end it at once.
    creditsLoopLast_ = now;
}

// --- the cans --------------------------------------------------------------------------------------------

void VideoSlotFerrowick::StartShake(BonusCan& can) {
    can.shake.SetPosition(0.0f, 0.0f);
    can.shake.MoveToAtSpeed(static_cast<float>(RandomFraction() / 128.0 - 1.0 / 256.0), 0.0f, 0.025f);
}

// A can shows one effect at a time: the empty fade comes before the X movie, and the X movie
// before shaking. All cans share the one X movie, so it fits one closing can at a time.
void VideoSlotFerrowick::UpdateCans() {
    for (BonusCan& can : cans_) {
        if (can.empty) {
            if (can.fade.GetProgress() < 1.0f) can.fade.Update();
        } else if (can.xPlaying) {
            AdvanceMovie(MovieX);
            if (!MoviePlaying(MovieX)) can.xPlaying = false;
        } else if (can.shaking) {
            if (can.shake.GetProgress() >= 1.0f)
                StartShake(can);
            else
                can.shake.Update();
        }
    }
}

// Needs a chosen can, since selectedCan_ is used as an index without a check.
void VideoSlotFerrowick::StartSearch() {
    const uint32_t now = timeGetTime();
    bonusState_ = IsTrashCan() ? TrashCanSearch : HotDogSearch;
    BonusCan& can = cans_[selectedCan_];
    can.shaking = true;
    StartShake(can);
    revealIndex_ = 0;
    revealTime_ = now;
    // Gives a delay of 500 to 1500 ms in steps of 250. A random 7 leaves 2, plus 2 is 4, which
    // makes 1000 ms.
    revealDelay_ = (RandomUInt32() % 5 + 2) * 250;
    stateTimer_ = now;
}

// Shows the entry at revealIndex_ of the chosen can and does nothing past the end of the list. It
// does not advance the index, which is left to the caller.
void VideoSlotFerrowick::RevealNextPrize() {
    const int i = revealIndex_;
    const std::vector<int32_t>& entries = SelectedEntries();
    if (i < 0 || i >= static_cast<int>(entries.size())) return;
    // Grows the records for a can that gained entries after SizeRevealRecords ran. This must come
    // before the references to popup and prize are taken, since a resize can move the elements.
    if (static_cast<size_t>(i) >= popups_.size()) {
        popups_.resize(static_cast<size_t>(i) + 1);
        flying_.resize(static_cast<size_t>(i) + 1);
        MakePopupTexts();
    }
    const int32_t entry = entries[static_cast<size_t>(i)];
    if (developerMode_)
        Platform::LogLine("Dev Mode: Ferrowick can " + std::to_string(selectedCan_ + 1) + " reveals " +
                          std::to_string(entry));
    const T::FieldPoint& at = T::CanPositions[selectedCan_];
    const VarnixPoint start = Normalised(at.x + T::PrizeStartOffset.x, at.y + T::PrizeStartOffset.y);
    bool hasValue = true;
    int32_t value = 0;
    int32_t loopTime = 0;
    if (IsTrashCan()) {
        value = T::TrashPrizeValues[entry];
        loopTime = CreditsLoopTimeFor(value);
    } else if (entry == T::ContentHotDog) {
        // Counted first, so the first hot dog asks for the value of one. HotDogValue gets the
        // running count, which is why the total is replaced and not added to.
        ++hotDogsFound_;
        value = HotDogValue(hotDogsFound_);
        loopTime = 500;
    } else {
        // A diamond has no value of its own, so it gets no popup and no credits time. It starts
        // the doubling of the key instead, and ClickAt refuses can choices while that runs.
        hasValue = false;
        PlayOwn(SampleDiamond);
        diamondFound_ = true;
        StartMovie(MovieDiamond, false);
        doubling_ = true;
        doublingStep_ = -1;
        doublingTime_ = timeGetTime();
    }
    if (hasValue) {
        PrizePopup& popup = popups_[static_cast<size_t>(i)];
        popup.value = value;
        popup.fadingIn = true;
        popup.flying = popup.fadingOut = false;
        popup.position.SetPositionToPoint(start);
        popup.alpha.SetPosition(0.0f, 0.0f);
        popup.alpha.MoveTo(1.0f, 0.0f, popup.fadeInMs);
        if (static_cast<size_t>(i) < popupTexts_.size() && popupTexts_[static_cast<size_t>(i)])
            popupTexts_[static_cast<size_t>(i)]->SetText(std::to_string(value) + ":");
        // Added, not set, so prizes revealed close together lengthen the loop. A trash value of 5
        // adds 1500 ms to whatever is left.
        creditsLoopRemaining_ += loopTime;
    }
    PlayOwn(SampleThrowFirst + static_cast<int>(RandomUInt32() & 3));
    FlyingPrize& prize = flying_[static_cast<size_t>(i)];
    prize.flying = true;
    prize.fading = false;
    if (IsTrashCan())
        prize.trashItem = entry;
    else
        prize.hotDogContent = entry;
    prize.lastFrame = timeGetTime();
    const VarnixPoint end = Normalised(at.x + T::FlyingPrizeEndOffset.x, at.y + T::FlyingPrizeEndOffset.y);
    prize.fromY = start.y;
    prize.toY = end.y;
    prize.position.SetPositionToPoint(start);
    prize.position.MoveToPointAtSpeed(end, prize.speed);
}

// Ends the search of the chosen can and sends the raccoon up. Opened takes the can out of
// FindCanAt, and a can already marked empty gets no X. selectedCan_ is cleared last because the
// can is looked up through it.
void VideoSlotFerrowick::CloseCanWithPrizes() {
    if (VarnixSample* search = OwnSample(SampleSearchLoop)) search->FadeOut(150, search->GetVolume(), FadeEndStop);
    BonusCan& can = cans_[selectedCan_];
    can.shaking = false;
    can.shake.SetPosition(0.0f, 0.0f);
    can.opened = true;
    if (!can.empty) {
        can.xPlaying = true;
        StartMovie(MovieX, false);
    }
    raccoon_.animation = RaccoonRise;
    StartMovie(MovieRise, false);
    selectedCan_ = -1;
}

// Marks the can empty and starts its 500 ms fade. It leaves opened, the raccoon and selectedCan_
// untouched, so CloseCanWithPrizes can still finish the same can afterwards.
void VideoSlotFerrowick::CloseEmptyCan() {
    if (VarnixSample* search = OwnSample(SampleSearchLoop)) search->FadeOut(150, search->GetVolume(), FadeEndStop);
    PlayOwn(SampleEmpty);
    ++emptyCansFound_;
    BonusCan& can = cans_[selectedCan_];
    can.shaking = false;
    can.shake.SetPosition(0.0f, 0.0f);
    can.empty = true;
    can.fade.SetPosition(0.0f, 0.0f);
    can.fade.MoveTo(1.0f, 0.0f, 500);
}

void VideoSlotFerrowick::UpdateClimbOut(int32_t chooseState) {
    // The next choice waits for the rise to end and for both counters to reach zero, so prizes
    // from the last can are finished and credited before another can be picked.
    if (raccoon_.animation != RaccoonOnCan || activeFlying_ > 0 || activePopups_ > 0) return;
    bonusState_ = chooseState;
    selectedCan_ = -1;
    promptChoice_ = static_cast<int32_t>(RandomUInt32() & 1);
    if (developerMode_) Platform::LogLine("Dev Mode: Ferrowick choose a can");
}

void VideoSlotFerrowick::StartEndBox() {
    // A round that found nothing pays one total bet. This must come before the text is set, so the
    // box shows the amount that is kept.
    if (bonusGameTotal_ == 0) bonusGameTotal_ = TotalBet();
    endBox_.SetPosition(0.0f, 0.0f);
    endBox_.MoveTo(1.0f, 0.0f, 750);
    if (endBoxText_) endBoxText_->SetText(std::to_string(bonusGameTotal_));
}
