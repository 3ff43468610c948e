// VideoSlotCallisvane: the bonus games' entry and input, and the Raven bonus (its rules, the raven
// sprite, its drawing and its play at once).
#include "machines/downloads/Callisvane/VideoSlotCallisvane.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotCallisvaneTables;

namespace {

constexpr float RavenContinueRect[4] = {0.35375f, 0.628333f, 0.2775f, 0.08f};

// Caps a fade at its end: 6000 ms into a 5000 ms fade gives 1.2, which comes back as 1.0.
float ClampUnit(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

void DrawRavenText(VarnixTextArea* area, const std::string& text) {
    if (!area) return;
    area->SetText(text);
    area->Draw(nullptr);
}

} // namespace

// --- both bonus games ------------------------------------------------------------------------------------

void VideoSlotCallisvane::StartBonusGame() {
    // An exact match on BonusPit decides; any other kind runs as Raven, and the update, draw and
    // input dispatchers below split the same way.
    if (bonusKind_ == BonusPit)
        StartPitBonus();
    else
        StartRavenBonus();
    // StartRavenBonus leaves the total alone, so this reset is what makes a new Raven bonus count
    // from zero.
    bonusGameTotal_ = 0;
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Callisvane bonus game opened: ") +
                          (bonusKind_ == BonusPit ? "Pit" : "Raven") + ", prize row " + std::to_string(ravenPrizeRow_));
}

void VideoSlotCallisvane::UpdateBonusGameScreen() {
    if (bonusState_ == BonusIdle) return;
    // Tested on each update, so turning instant play on halfway settles the rest of the bonus from
    // the state it has reached.
    if (Insta()) {
        PlayBonusAtOnce();
        return;
    }
    if (bonusKind_ == BonusPit)
        UpdatePitBonus();
    else
        UpdateRavenBonus();
}

void VideoSlotCallisvane::DrawBonusGameScreen() {
    if (bonusKind_ == BonusPit) {
        DrawPitBonus();
        // Controls are registered in the draw pass, right after the picture they belong to; the
        // call does nothing unless the registry is collecting.
        RegisterPitControls();
    } else {
        DrawRavenBonus();
        RegisterRavenControls();
    }
}

void VideoSlotCallisvane::RegisterRavenControls() {
    if (!ControlRegistry::IsCollecting() || bonusState_ == BonusIdle || Insta()) return;
    // The instructions go on at their continue bar; the picks are the windows still shut; a pass's
    // prize still counting up is paid whole at a click anywhere, and the end goes on at one.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case RavenInstructions:
        ControlRegistry::RegisterPainted(
            this, "Continue",
            VarnixRect{RavenContinueRect[0], RavenContinueRect[1], RavenContinueRect[2], RavenContinueRect[3]},
            {ravenInstructions_});
        break;
    case RavenPick:
        // Windows are numbered row by row: k = 5 lies in column 5 % 3 = 2 and row 5 / 3 = 1, and
        // is registered as "Window 6". The shut test and the rectangle match those in
        // FindWindowUnderMouse, so a registered window is also one that a click can pick.
        for (int k = 0; k < T::WindowCount; ++k)
            if (shutterFrame_[k] == 0)
                ControlRegistry::Register(
                    this, "Window " + std::to_string(k + 1),
                    VarnixRect{T::WindowHitX[k % 3], T::WindowHitY[k / 3], T::WindowHitW, T::WindowHitH}, shutters_[0]);
        break;
    case RavenPay:
        // Once the prize is counted out nothing is registered, because a click has no more to pay
        // during the pause that follows.
        if (ravenPrizePending_ > 0) ControlRegistry::Register(this, "Count up", wholeScreen, ravenBackground_);
        break;
    case RavenEnd:
        ControlRegistry::Register(this, "Finish", wholeScreen, congratulations_);
        break;
    default:
        break;
    }
}

// Static entry point for the GUI: the context must be the machine itself, since it is cast back
// without a check of its type. A null context drops the event.
void VideoSlotCallisvane::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotCallisvane*>(context)->OnBonusInput(event);
}

void VideoSlotCallisvane::OnBonusInput(const GUIEvent& event) {
    // Acting on the release alone makes one click count once; the matching press falls through
    // here.
    if (event.eventCode != GUIEventLeftReleased || bonusState_ == BonusIdle) return;
    if (bonusKind_ == BonusPit)
        OnPitInput();
    else
        OnRavenInput();
}

// Settles the rest of the bonus within one call by stepping the same states without timers,
// sprites or waits. It may be entered in any state, so money already counted into bonusGameTotal_
// stays and only what is still pending is added. Both branches finish through the same End
// functions as normal play.
void VideoSlotCallisvane::PlayBonusAtOnce() {
    if (bonusState_ == BonusIdle) return;
    StopOwn(bonusCounter_.get());
    if (bonusKind_ == BonusPit) {
        // Each swing still to come keeps the left column's offer as it stands.
        for (int guard = 0; guard < 64 && bonusState_ != PitEnd; ++guard) {
            switch (bonusState_) {
            case PitOfferDropped:
            case PitSwingRight:
                // The offer was dropped: the right column is cut where it stands.
                pitPrizePending_ = static_cast<int32_t>(PitRightOffer());
                // Remembered until the prize is paid, where it decides whether the right column is
                // replaced as well.
                pitTriedAgain_ = 1;
                bonusState_ = PitPay;
                break;
            case PitRightCutFalling:
                pitPrizePending_ = static_cast<int32_t>(PitRightOffer());
                bonusState_ = PitPay;
                break;
            case PitPay:
                bonusGameTotal_ += pitPrizePending_;
                pitPrizePending_ = 0;
                if (--swingsLeft_ <= 0) {
                    bonusState_ = PitEnd;
                } else {
                    // The columns of the next swing: a new left one, and a new right one after Try Again.
                    NewPitColumn(true);
                    if (pitTriedAgain_) NewPitColumn(false);
                    pitTriedAgain_ = 0;
                    bonusState_ = PitReady;
                }
                break;
            case PitReleaseLeft:
            case PitReleaseRight:
                // The swing was paid; its new columns come in.
                NewPitColumn(true);
                if (bonusState_ == PitReleaseRight) NewPitColumn(false);
                pitTriedAgain_ = 0;
                bonusState_ = PitReady;
                break;
            default:
                // Any state before the offer: the left column is cut where it stands and kept.
                pitPrizePending_ = static_cast<int32_t>(PitLeftOffer());
                pitTriedAgain_ = 0;
                bonusState_ = PitPay;
                break;
            }
        }
        EndPitBonus();
        return;
    }
    // Raven: the picks still to make, at random among the windows not opened.
    if (bonusState_ == RavenOpenPick) {
        shutterFrame_[selectedWindow_] = T::ShutterOpenFrame;
        ++picksMade_;
    }
    while (picksMade_ < T::PickCount) {
        // Draws again until the window is not among the picks so far, so the three targets come
        // from different windows. Only the filled part of pickedWindow_ is searched; the slots
        // beyond it still hold -1.
        int k = static_cast<int>(RandomUInt32() % 9u);
        while (std::find(pickedWindow_, pickedWindow_ + picksMade_, k) != pickedWindow_ + picksMade_)
            k = static_cast<int>(RandomUInt32() % 9u);
        pickedWindow_[picksMade_] = k;
        targetSymbol_[picksMade_] = windowSymbol_[k];
        ++picksMade_;
    }
    // Compares enum values, so it depends on their order: a state declared before RavenCloseAll
    // counts as part of the picking and is skipped.
    if (bonusState_ < RavenCloseAll) bonusState_ = RavenCloseAll;
    // The number of passes is open, because the raven may miss the picked windows again and again.
    // A pass costs four turns at most here: close, refill, pay and fly.
    for (int guard = 0; guard < 100000 && bonusState_ != RavenEnd; ++guard) {
        switch (bonusState_) {
        case RavenCloseAll:
            std::fill(std::begin(refilled_), std::end(refilled_), 0);
            bonusState_ = RavenWait;
            break;
        case RavenWait:
        case RavenRefill:
            // The window opening now keeps its symbol; every other window not yet refilled is.
            if (bonusState_ == RavenRefill) refilled_[refillWindow_] = 1;
            // The search must come before each refill, since RefillOneWindow would never return
            // with all nine windows marked.
            while (std::find(std::begin(refilled_), std::end(refilled_), 0) != std::end(refilled_))
                RefillOneWindow();
            EnterRavenPay();
            break;
        case RavenPay:
            // Pending holds just the part not yet counted up, so stepping in midway through a
            // count pays no coin twice.
            bonusGameTotal_ += ravenPrizePending_;
            ravenPrizePending_ = 0;
            if (++refillPasses_ <= 2) {
                bonusState_ = RavenCloseAll;
            } else {
                ravenWindow_ = static_cast<int32_t>(RandomUInt32() % 9u);
                // Marking the raven as perched tells the RavenFlies step that the window is
                // already chosen and must not be drawn again.
                ravenAnimState_ = RavenAnimPerched;
                bonusState_ = RavenFlies;
            }
            break;
        case RavenFlies:
            // The raven heading for a window chose it at frame 6 of its flight; before that, or on
            // its way home, it chooses now.
            if (ravenAnimState_ != RavenAnimPerched) {
                // A raven in flight at frame 6 or later keeps its window, so the outcome stays the
                // one its visible flight was heading for.
                if (ravenAnimState_ != RavenAnimFlyToWindow || ravenAnimFrame_ < 6)
                    ravenWindow_ = static_cast<int32_t>(RandomUInt32() % 9u);
                ravenAnimState_ = RavenAnimPerched;
            }
            // Three of the nine windows are picked, so a flight ends the bonus with a chance of
            // one in three.
            if (std::find(pickedWindow_, pickedWindow_ + T::PickCount, ravenWindow_) != pickedWindow_ + T::PickCount) {
                bonusState_ = RavenEnd;
            } else {
                // Another pass; the raven leaves its window after it.
                ravenAnimState_ = RavenAnimTakeOff;
                bonusState_ = RavenCloseAll;
            }
            break;
        default:
            bonusState_ = RavenEnd;
            break;
        }
    }
    // Windows are left shut whatever state the play was cut short in, as they would be after the
    // closing scene.
    for (int32_t& frame : shutterFrame_)
        frame = 0;
    EndRavenBonus();
}

void VideoSlotCallisvane::FinishBonusGame() {
    // Going idle makes the update, input and control code return early from here on, so the bonus
    // cannot be paid a second time by a later click.
    bonusState_ = BonusIdle;
    AddWin(MakeFeatureWin(T::SymbolBonus));
    RecordBonusGame();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Callisvane bonus game paid " + std::to_string(bonusGameTotal_) +
                          (bonusKind_ == BonusPit ? " (Pit)" : " (Raven)"));
    EndBonusScreen();
}

// --- the Raven bonus -----------------------------------------------------------------------------------

void VideoSlotCallisvane::StartRavenBonus() {
    // One clock reading is shared by all the timers below, so they start level.
    const uint32_t now = timeGetTime();
    bonusState_ = RavenInstructions;
    ravenPrizePending_ = 0;
    lenorePulseForward_ = 1;
    lenorePulseTime_ = now;
    selectedWindow_ = -1;
    picksMade_ = 0;
    refillPasses_ = 0;
    for (int k = 0; k < T::WindowCount; ++k) {
        refilled_[k] = 0;
        shutterFrame_[k] = 0;
        shutterTime_[k] = now;
    }
    refillTime_ = now;
    // Gives 100, 350 or 600 ms, which makes the windows open at an uneven pace. The same formula
    // is used before each later refill.
    refillDelay_ = (RandomUInt32() % 3u) * 250u + 100u;
    hoverWindow_ = -1;
    std::copy(std::begin(T::RavenStartSymbols), std::end(T::RavenStartSymbols), windowSymbol_);
    // Swapping keeps the nine start symbols a permutation, even when a and b are equal. Each
    // symbol therefore sits in exactly one window, and three different picks give three different
    // targets; EnterRavenPay depends on that, as equal targets would be paid twice.
    for (int i = 0; i < 100; ++i) {
        const uint32_t a = RandomUInt32() % 9u;
        const uint32_t b = RandomUInt32() % 9u;
        std::swap(windowSymbol_[a], windowSymbol_[b]);
    }
    for (int i = 0; i < T::PickCount; ++i) {
        // -1 matches no window or symbol, so the searches through the full arrays find nothing
        // before a pick is made.
        targetSymbol_[i] = -1;
        pickedWindow_[i] = -1;
        matchCount_[i] = 0;
    }
    highlightTarget_ = 0;
    highlightTime_ = now;
    // Stays undrawn until the continue bar is clicked and the intro flight starts.
    ravenAnimState_ = RavenAnimHidden;
    ravenAnimFrame_ = 0;
    if (ravenMusic_) ravenMusic_->PlayLooped(100);
}

VideoSlotCallisvane::Point VideoSlotCallisvane::PerchPoint(int window) const {
    // Top left corner of the raven's picture, not its feet: the offsets shift it up and left from
    // the shutter.
    return Point{T::ShutterX[window % 3] - T::PerchOffsetX, T::ShutterY[window / 3] - T::PerchOffsetY};
}

// Begins a straight flight from wherever ravenCurrent_ is, so that point must be right before the
// call. StepRavenPosition then does the moving.
void VideoSlotCallisvane::MoveRaven(const Point& target, uint32_t duration) {
    ravenStart_ = ravenCurrent_;
    ravenTarget_ = target;
    ravenMoveStart_ = timeGetTime();
    ravenMoveDuration_ = duration;
}

void VideoSlotCallisvane::StepRavenPosition() {
    const uint32_t elapsed = timeGetTime() - ravenMoveStart_;
    // Lands on the target by assignment, which makes the coordinates exactly equal; the flight
    // home tests for just that. A zero duration also ends here, before the division.
    if (ravenMoveDuration_ == 0 || elapsed >= ravenMoveDuration_) {
        ravenCurrent_ = ravenTarget_;
        return;
    }
    // Linear in time: 350 ms into a 700 ms flight gives t = 0.5, the midpoint.
    const float t = static_cast<float>(elapsed) / static_cast<float>(ravenMoveDuration_);
    ravenCurrent_.x = ravenStart_.x + (ravenTarget_.x - ravenStart_.x) * t;
    ravenCurrent_.y = ravenStart_.y + (ravenTarget_.y - ravenStart_.y) * t;
}

// Runs the raven's own states, apart from bonusState_. A first flight goes from Home through
// FlyToWindow to Perched; later ones go TakeOff, FlyHome, TakeOff again for the landing, then
// FlyToWindow. Frames advance once more than 50 ms have passed, while the position moves on each
// update so that the glide stays smooth.
void VideoSlotCallisvane::UpdateRavenSprite() {
    const uint32_t now = timeGetTime();
    const Point home{T::RavenHomeX, T::RavenHomeY};
    switch (ravenAnimState_) {
    case RavenAnimFlyToWindow:
        if (ravenAnimFrame_ >= 6 && ravenAnimFrame_ < 20) StepRavenPosition();
        if (now - ravenAnimTime_ <= 50) break;
        ravenAnimTime_ = now;
        ++ravenAnimFrame_;
        // The window is drawn at random only as the raven leaves home. PlayBonusAtOnce uses the
        // same frame 6 to tell whether the choice has been made.
        if (ravenAnimFrame_ == 6) {
            ravenWindow_ = static_cast<int32_t>(RandomUInt32() % 9u);
            MoveRaven(PerchPoint(ravenWindow_), 700);
        }
        if (ravenAnimFrame_ == 15) PlayOneOf(wingFlaps_, 5);
        // Puts the raven exactly on its perch for the landing frames, even if the 700 ms have not
        // quite run out.
        if (ravenAnimFrame_ == 20) ravenCurrent_ = ravenTarget_;
        // Perched is the state RavenFlies waits for before it judges the window.
        if (ravenAnimFrame_ > 30) {
            ravenAnimState_ = RavenAnimPerched;
            ravenAnimFrame_ = 0;
        }
        break;
    case RavenAnimIntro:
        if (now - ravenAnimTime_ < 51) break;
        ravenAnimTime_ = now;
        ++ravenAnimFrame_;
        if (ravenAnimFrame_ == 11) PlayOneOf(wingFlaps_, 5);
        if (ravenAnimFrame_ >= 38) {
            // The last intro frame is held, since Home is drawn with the same picture set.
            ravenAnimFrame_ = 37;
            ravenAnimState_ = RavenAnimHome;
            ravenCurrent_ = ravenStart_ = ravenTarget_ = home;
        }
        break;
    case RavenAnimNevermore:
        if (now - ravenAnimTime_ < 51) break;
        ravenAnimTime_ = now;
        // Stops at 30, the frame the closing scene waits for.
        ravenAnimFrame_ = std::min(ravenAnimFrame_ + 1, 30);
        break;
    case RavenAnimTakeOff:
        if (now - ravenAnimTime_ < 51) break;
        ravenAnimTime_ = now;
        ++ravenAnimFrame_;
        // Frames up to 5 are the lift from the window; the flight itself belongs to FlyHome. When
        // that state hands back, the frame is already past 6, so this does not start a second
        // flight.
        if (ravenAnimFrame_ == 6) {
            ravenAnimState_ = RavenAnimFlyHome;
            MoveRaven(home, 1400);
        }
        if (ravenAnimFrame_ == 20) ravenCurrent_ = home;
        // After landing at home the raven sets out again at once, and a new window is drawn on the
        // way.
        if (ravenAnimFrame_ > 30) {
            ravenAnimState_ = RavenAnimFlyToWindow;
            ravenAnimFrame_ = 0;
        }
        break;
    case RavenAnimFlyHome:
        StepRavenPosition();
        if (now - ravenAnimTime_ > 50) {
            ravenAnimTime_ = now;
            ++ravenAnimFrame_;
            if (ravenAnimFrame_ == 15) PlayOneOf(wingFlaps_, 5);
            // Repeats frames 7 to 20 for as long as the 1400 ms flight lasts, as one run of the
            // wing beats is shorter than that.
            if (ravenAnimFrame_ > 20) ravenAnimFrame_ = 7;
        }
        // Exact comparison works because StepRavenPosition assigns the target at the end. The
        // frame is kept, so TakeOff carries on from it to the landing.
        if (ravenCurrent_.x == ravenTarget_.x && ravenCurrent_.y == ravenTarget_.y) ravenAnimState_ = RavenAnimTakeOff;
        break;
    default:
        break;
    }
}

// Returns the shut window under the mouse, or -1 when there is none. Windows already opened are
// passed over, which is what prevents picking one twice.
int VideoSlotCallisvane::FindWindowUnderMouse() const {
    const VarnixPoint mouse = GetMousePosition();
    for (int k = 0; k < T::WindowCount; ++k)
        if (shutterFrame_[k] == 0 &&
            IsPointInRect(mouse.x, mouse.y, T::WindowHitX[k % 3], T::WindowHitY[k / 3], T::WindowHitW, T::WindowHitH))
            return k;
    return -1;
}

// Stores the window and its symbol in the next free slot but leaves picksMade_ alone;
// RavenOpenPick raises it when the shutter is open.
void VideoSlotCallisvane::PickWindow(int k) {
    bonusState_ = RavenOpenPick;
    PlayOneOf(openShutters_, 5);
    selectedWindow_ = k;
    targetSymbol_[picksMade_] = windowSymbol_[k];
    pickedWindow_[picksMade_] = k;
    shutterTime_[k] = timeGetTime();
}

// Draws lots and paints nothing: it sets refillWindow_ to a random window not yet refilled. At
// least one entry of refilled_ must be 0, or the loop has no end.
void VideoSlotCallisvane::DrawRefillWindow() {
    refillWindow_ = static_cast<int32_t>(RandomUInt32() % 9u);
    while (refilled_[refillWindow_])
        refillWindow_ = static_cast<int32_t>(RandomUInt32() % 9u);
}

void VideoSlotCallisvane::RefillOneWindow() {
    DrawRefillWindow();
    // Only the three targets can appear, so after a full pass nine windows share three symbols and
    // at least one symbol shows three times or more. Every full pass therefore wins something.
    windowSymbol_[refillWindow_] = targetSymbol_[RandomUInt32() % 3u];
    refilled_[refillWindow_] = 1;
}

// Sets up the payout of one pass: the counter sound, the match counts and the prize still to be
// counted up. All windows must be refilled first, because it counts what they hold now.
void VideoSlotCallisvane::EnterRavenPay() {
    if (bonusCounter_) bonusCounter_->PlayLooped(100);
    bonusState_ = RavenPay;
    for (int32_t& n : matchCount_)
        n = 0;
    // One before the first target, so the highlight's next step starts its search at 0.
    highlightTarget_ = -1;
    ravenPrizePending_ = 0;
    for (int t = 0; t < T::PickCount; ++t) {
        const int n = static_cast<int>(std::count(windowSymbol_, windowSymbol_ + T::WindowCount, targetSymbol_[t]));
        // Fewer than three matches leave the count at 0, which also keeps that target out of the
        // highlight.
        if (n < 3) continue;
        matchCount_[t] = n;
        // Each target is paid on its own. With counts of 5, 4 and 0 in chart row 0, the prize is
        // 40 + 20 = 60 times the line bet.
        ravenPrizePending_ += T::RavenPrizeChart[ravenPrizeRow_][n - 1] * betPerLine_;
    }
}

// One timed step of the bonus. Picks lead to opening all windows, then three passes of close,
// refill and pay, and then a flight. A perch on a picked window ends the game; a perch elsewhere
// brings one more pass and another flight.
void VideoSlotCallisvane::UpdateRavenBonus() {
    const uint32_t now = timeGetTime();
    // The portrait turns between fading in and out every five seconds. The two closing states are
    // left out because their fade to the skeleton uses the same start time.
    if (bonusState_ != RavenNevermore && bonusState_ != RavenEnd && (now - lenorePulseTime_) / 5000 >= 1) {
        lenorePulseForward_ = lenorePulseForward_ ? 0 : 1;
        lenorePulseTime_ = now;
    }
    // Runs before the switch, so a raven that has just perched is judged in the same update.
    if (bonusState_ != RavenEnd) UpdateRavenSprite();
    switch (bonusState_) {
    case RavenPick: {
        const int k = FindWindowUnderMouse();
        // The sound plays only on a change of window. hoverWindow_ is not cleared when the mouse
        // leaves, so returning to the same window stays silent.
        if (k >= 0 && k != hoverWindow_) {
            hoverWindow_ = k;
            PlayOwn(mouseOverSound_.get());
        }
        break;
    }
    case RavenOpenPick: {
        const int k = selectedWindow_;
        if (k < 0 || now - shutterTime_[k] <= ShutterStepMs) break;
        shutterTime_[k] = now;
        // The count runs one past the open frame before the pick is complete, which leaves the
        // open window on show for one more step.
        if (++shutterFrame_[k] <= T::ShutterOpenFrame) break;
        shutterFrame_[k] = T::ShutterOpenFrame;
        ++picksMade_;
        if (picksMade_ < T::PickCount) {
            bonusState_ = RavenPick;
            selectedWindow_ = -1;
        } else {
            bonusState_ = RavenOpenAll;
            PlayOneOf(openShutters_, 5);
            // Gives the remaining shutters a common start so that they open together; the three
            // already open are skipped by the frame test.
            for (uint32_t& t : shutterTime_)
                t = now;
        }
        break;
    }
    case RavenOpenAll: {
        bool allOpen = true;
        for (int k = 0; k < T::WindowCount; ++k) {
            if (shutterFrame_[k] < T::ShutterOpenFrame && now - shutterTime_[k] > ShutterStepMs) {
                ++shutterFrame_[k];
                shutterTime_[k] = now;
            }
            allOpen = allOpen && shutterFrame_[k] >= T::ShutterOpenFrame;
        }
        if (allOpen) {
            bonusState_ = RavenShow;
            bonusStepTime_ = now;
        }
        break;
    }
    case RavenShow:
        if (now - bonusStepTime_ > 1000) {
            bonusState_ = RavenCloseAll;
            bonusStepTime_ = now;
        }
        break;
    case RavenCloseAll: {
        if (now - bonusStepTime_ > ShutterStepMs) {
            for (int k = 0; k < T::WindowCount; ++k) {
                // The sound hangs on window 8 reaching frame 2, so it plays once for the whole set
                // instead of once per window.
                if (k == 8 && shutterFrame_[8] == 2) PlayOwn(closeAllSound_.get());
                shutterFrame_[k] = std::max(0, shutterFrame_[k] - 1);
            }
            bonusStepTime_ = now;
        }
        // The refill may start only when all shutters are shut, because the symbols are changed
        // behind them.
        if (std::all_of(std::begin(shutterFrame_), std::end(shutterFrame_), [](int32_t f) { return f == 0; })) {
            std::fill(std::begin(refilled_), std::end(refilled_), 0);
            refillWindow_ = static_cast<int32_t>(RandomUInt32() % 9u);
            refillTime_ = now;
            refillDelay_ = (RandomUInt32() % 3u) * 250u + 100u;
            bonusState_ = RavenWait;
        }
        break;
    }
    case RavenWait:
        if (now - refillTime_ > refillDelay_) {
            PlayOneOf(openShutters_, 5);
            DrawRefillWindow();
            // The symbol changes while this shutter is still shut, so the player sees it only as
            // the window opens.
            windowSymbol_[refillWindow_] = targetSymbol_[RandomUInt32() % 3u];
            shutterTime_[refillWindow_] = now;
            bonusState_ = RavenRefill;
        }
        break;
    case RavenRefill: {
        const int k = refillWindow_;
        if (now - shutterTime_[k] <= ShutterStepMs) break;
        shutterTime_[k] = now;
        if (++shutterFrame_[k] <= T::ShutterOpenFrame) break;
        shutterFrame_[k] = T::ShutterOpenFrame;
        // Marked only after the shutter is fully open, which is why PlayBonusAtOnce has to mark a
        // window caught halfway.
        refilled_[k] = 1;
        refillTime_ = now;
        refillDelay_ = (RandomUInt32() % 3u) * 250u + 100u;
        if (std::find(std::begin(refilled_), std::end(refilled_), 0) == std::end(refilled_))
            EnterRavenPay();
        else
            bonusState_ = RavenWait;
        break;
    }
    case RavenPay: {
        if (now - highlightTime_ > 1200) {
            // Without this test the loop below would never end if no target had three matches.
            // With counts of 4, 0 and 5, the highlight alternates between targets 0 and 2.
            if (std::any_of(std::begin(matchCount_), std::end(matchCount_), [](int32_t n) { return n >= 3; })) {
                do {
                    highlightTarget_ = highlightTarget_ >= 2 ? 0 : highlightTarget_ + 1;
                } while (matchCount_[highlightTarget_] < 3);
            }
            highlightTime_ = now;
        }
        if (ravenPrizePending_ > 0) {
            if (now - bonusStepTime_ > 100) {
                const int32_t step = CountUpStep(ravenPrizePending_);
                // Each step moves the same amount from pending to total, so their sum stays the
                // pass's true result at any moment.
                ravenPrizePending_ -= step;
                bonusGameTotal_ += step;
                bonusCountTime_ = bonusStepTime_ = now;
            }
            break;
        }
        StopOwn(bonusCounter_.get());
        // The pause runs from the last counting step, giving 3.5 seconds to look at the result.
        if (now - bonusCountTime_ <= 3500) break;
        // Passes one and two go straight to another; from the third on the raven flies after each,
        // since the count is not reset.
        if (++refillPasses_ <= 2) {
            bonusState_ = RavenCloseAll;
        } else {
            bonusState_ = RavenFlies;
            ravenAnimFrame_ = 0;
            if (ravenAnimState_ == RavenAnimHome) {
                ravenAnimState_ = RavenAnimFlyToWindow;
                ravenAnimTime_ = now;
            } else if (ravenAnimState_ == RavenAnimPerched) {
                ravenAnimState_ = RavenAnimTakeOff;
                // The flight home starts from ravenCurrent_, so it is set to the perch the raven
                // is drawn on.
                ravenStart_ = ravenCurrent_ = PerchPoint(ravenWindow_);
            }
        }
        bonusStepTime_ = now;
        break;
    }
    case RavenFlies:
        if (ravenAnimState_ != RavenAnimPerched) break;
        if (std::find(pickedWindow_, pickedWindow_ + T::PickCount, ravenWindow_) != pickedWindow_ + T::PickCount) {
            bonusState_ = RavenNevermore;
            PlayOwn(nevermoreSound_.get());
            ravenAnimState_ = RavenAnimNevermore;
            ravenAnimFrame_ = 0;
            ravenAnimTime_ = now;
            // Restarts the portrait's clock, from which the skeleton fades in over one second.
            lenorePulseForward_ = 1;
            lenorePulseTime_ = now;
        } else {
            bonusState_ = RavenCloseAll;
            bonusStepTime_ = now;
        }
        break;
    case RavenNevermore: {
        if (ravenAnimFrame_ >= 15) {
            for (int k = 0; k < T::WindowCount; ++k) {
                if (shutterFrame_[k] == 0 || now - shutterTime_[k] <= ShutterStepMs) continue;
                if (k == 8 && shutterFrame_[8] == 2) PlayOwn(closeAllSound_.get());
                --shutterFrame_[k];
                shutterTime_[k] = now;
            }
        } else {
            // Holding the timers at now until frame 15 makes the first closing step come a full
            // shutter interval after it.
            for (uint32_t& t : shutterTime_)
                t = now;
        }
        // Both must be finished, the raven's last frame and the closing of the shutters, in
        // whichever order they come.
        if (ravenAnimFrame_ == 30 &&
            std::all_of(std::begin(shutterFrame_), std::end(shutterFrame_), [](int32_t f) { return f == 0; }))
            bonusState_ = RavenEnd;
        break;
    }
    default:
        break;
    }
}

void VideoSlotCallisvane::OnRavenInput() {
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case RavenInstructions: {
        const VarnixPoint mouse = GetMousePosition();
        // A click outside the bar is ignored, and the instructions stay up.
        if (!IsPointInRect(mouse.x, mouse.y, RavenContinueRect[0], RavenContinueRect[1], RavenContinueRect[2],
                           RavenContinueRect[3]))
            break;
        bonusState_ = RavenPick;
        ravenAnimState_ = RavenAnimIntro;
        ravenAnimFrame_ = 0;
        ravenCurrent_ = ravenStart_ = ravenTarget_ = Point{T::RavenHomeX, T::RavenHomeY};
        ravenAnimTime_ = ravenMoveStart_ = now;
        PlayOwn(squawkSound_.get());
        break;
    }
    case RavenPick: {
        const int k = FindWindowUnderMouse();
        if (k >= 0) PickWindow(k);
        break;
    }
    case RavenPay:
        // The rest of the pass's prize at once; the pause before the next step runs from now.
        bonusGameTotal_ += ravenPrizePending_;
        ravenPrizePending_ = 0;
        bonusStepTime_ = bonusCountTime_ = now;
        break;
    case RavenEnd:
        EndRavenBonus();
        break;
    default:
        break;
    }
}

void VideoSlotCallisvane::EndRavenBonus() {
    // Both sounds loop, so they have to be stopped. The counter may still be running when
    // PlayBonusAtOnce ends the bonus.
    StopOwn(ravenMusic_.get());
    StopOwn(bonusCounter_.get());
    FinishBonusGame();
}

void VideoSlotCallisvane::DrawRavenBonus() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    draw->DrawImageRect(ravenBackground_, 0, 0, 1, 1);
    Varnix2DDrawOptions portrait;
    const bool skeleton = bonusState_ == RavenNevermore || bonusState_ == RavenEnd;
    if (skeleton) {
        // The skeleton comes in over one second and then stays, while the living portrait below
        // rises and falls over five. As the pulse flips at 5000 ms, where the alpha is 1.0 in both
        // directions, there is no jump.
        portrait.alpha = ClampUnit(static_cast<float>(now - lenorePulseTime_) / 1000.0f);
    } else {
        const float t = ClampUnit(static_cast<float>(now - lenorePulseTime_) / 5000.0f);
        portrait.alpha = lenorePulseForward_ ? t : 1.0f - t;
    }
    draw->DrawImageRectBlended(skeleton ? lenoreSkeleton_ : lenoreFaded_, 0.02625f, 0.171667f, 0.14875f, 0.24f,
                               &portrait);
    for (int k = 0; k < T::WindowCount; ++k) {
        const int32_t symbol = windowSymbol_[k];
        if (symbol >= 0 && symbol < T::SymbolCount)
            draw->DrawImageRectBlended(bonusSymbols_[symbol], T::WindowSymbolX[k % 3], T::WindowSymbolY[k / 3],
                                       T::WindowSymbolW, T::WindowSymbolH);
    }
    // Drawn after the symbols so that a shut window hides what is behind it. The frame is clamped
    // to the seven shutter pictures.
    for (int k = 0; k < T::WindowCount; ++k)
        draw->DrawImageRectBlended(shutters_[std::min(std::max(shutterFrame_[k], 0), 6)], T::ShutterX[k % 3],
                                   T::ShutterY[k / 3], T::ShutterW, T::ShutterH);
    const VarnixPoint mouse = GetMousePosition();
    for (int k = 0; k < T::WindowCount; ++k) {
        // Picked windows keep their frame for the rest of the bonus, marking where the raven has
        // to land; a hovered one shows it only while a pick can be made.
        const bool picked = std::find(pickedWindow_, pickedWindow_ + T::PickCount, k) != pickedWindow_ + T::PickCount;
        const bool hovered =
            bonusState_ == RavenPick && shutterFrame_[k] == 0 &&
            IsPointInRect(mouse.x, mouse.y, T::WindowHitX[k % 3], T::WindowHitY[k / 3], T::WindowHitW, T::WindowHitH);
        if (picked || hovered)
            draw->DrawImageRectBlended(windowMO_, T::FrameX[k % 3], T::FrameY[k / 3], T::FrameW, T::FrameH);
    }
    const int row = std::min(std::max(ravenPrizeRow_, 0), 2);
    const bool highlighting = bonusState_ == RavenPay && highlightTarget_ >= 0 && highlightTarget_ <= 2;
    if (highlighting) {
        const int32_t target = targetSymbol_[highlightTarget_];
        // The box reaches 0.01625 beyond the symbol on the left and right, so its width grows by
        // twice that, 0.0325; the height follows the same rule.
        for (int k = 0; k < T::WindowCount; ++k)
            if (windowSymbol_[k] == target)
                draw->DrawImageRectBlended(pitHighlight_, T::WindowSymbolX[k % 3] - 0.01625f,
                                           T::WindowSymbolY[k / 3] - 0.021667f, T::WindowSymbolW + 0.0325f,
                                           T::WindowSymbolH + 0.043333f);
        // The charts start at three matches: a count of 5 shows picture 2.
        const int count = std::min(std::max(matchCount_[highlightTarget_], 3), 9);
        draw->DrawImageRectBlended(matchCharts_[row][count - 3], 0.00875f, 0.74f, 0.2775f, 0.25f);
    } else {
        draw->DrawImageRectBlended(prizeCharts_[row], 0.00875f, 0.74f, 0.2775f, 0.25f);
    }
    // The raven.
    const Point home{T::RavenHomeX, T::RavenHomeY};
    const Point perch = PerchPoint(ravenWindow_);
    constexpr float DownW = 0.35125f, DownH = 0.481667f;
    auto down = [&](int frame, const Point& at) {
        draw->DrawImageRectBlended(ravenDown_[std::min(std::max(frame, 0), 30)], at.x, at.y, DownW, DownH);
    };
    if (bonusState_ != RavenInstructions) {
        switch (ravenAnimState_) {
        case RavenAnimHome:
        case RavenAnimIntro:
            draw->DrawImageRectBlended(ravenIn_[std::min(std::max(ravenAnimFrame_, 0), 37)], 0, 0, 1, 0.883333f);
            break;
        case RavenAnimFlyToWindow:
            // Up to frame 6 the raven is still at home, through frame 20 it follows the moving
            // point, and from 21 it stands on the perch. The take-off below uses the same limits
            // with the ends exchanged.
            down(ravenAnimFrame_, ravenAnimFrame_ < 7 ? home : ravenAnimFrame_ <= 20 ? ravenCurrent_ : perch);
            break;
        case RavenAnimPerched:
            down(30, perch);
            break;
        case RavenAnimTakeOff:
            down(ravenAnimFrame_, ravenAnimFrame_ < 7 ? perch : ravenAnimFrame_ <= 20 ? ravenCurrent_ : home);
            break;
        case RavenAnimFlyHome:
            down(ravenAnimFrame_, ravenCurrent_);
            break;
        case RavenAnimNevermore: {
            const int k = ravenWindow_;
            draw->DrawImageRectBlended(ravenNevermore_[std::min(std::max(ravenAnimFrame_, 0), 30)],
                                       T::ShutterX[k % 3] - 0.02875f, T::ShutterY[k / 3] - 0.141667f, 0.29375f, 0.395f);
            break;
        }
        default:
            break;
        }
    }
    if (bonusState_ == RavenInstructions) {
        draw->DrawImageRectBlended(ravenInstructions_, 0.10875f, 0.221667f, 0.78125f, 0.565f);
        if (IsPointInRect(mouse.x, mouse.y, RavenContinueRect[0], RavenContinueRect[1], RavenContinueRect[2],
                          RavenContinueRect[3]))
            draw->DrawImageRectBlended(ravenContinueMO_, RavenContinueRect[0], RavenContinueRect[1],
                                       RavenContinueRect[2], RavenContinueRect[3]);
    } else if (bonusState_ == RavenEnd) {
        draw->DrawImageRectBlended(congratulations_, 0.21375f, 0.36f, 0.5725f, 0.28f);
    }
    // Shows the total without the pending part, so the figure climbs as the prize is counted up.
    DrawRavenText(ravenWinText_.get(), std::to_string(bonusGameTotal_));
}
