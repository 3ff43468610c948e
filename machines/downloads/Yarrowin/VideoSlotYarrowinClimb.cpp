// VideoSlotYarrowin: the climb bonus (backpacks of supplies, the walk up the path, the base camps and
// the events between them) and its screen.
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"

#include "engine/GUIEvent.h"
#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotYarrowinTables;

namespace {

// Backpacks sit in one row at this spacing, as a fraction of the screen width. GetBackpackRect
// uses almost the same value as its width, so neighbouring click areas touch without a gap.
constexpr float BackpackStepX = 0.0976563f;

} // namespace

void VideoSlotYarrowin::LogFeature(const std::string& what) const {
    // The developer can follow the climb from the log: picks, stops, what each pop-up shows.
    if (developerMode_) Platform::LogLine("Dev Mode: Yarrowin " + what);
}

// The index counts from 0. Backpack 2 is centred at 0.208984 + 2 * 0.0976563 = 0.4042966. The
// point must stay the middle of GetBackpackRect (0.160156 + 0.0976562 / 2 = 0.208984), or the
// picture and its click area drift apart.
T::PathPoint VideoSlotYarrowin::GetBackpackCentre(int backpack) {
    return T::PathPoint{0.208984f + BackpackStepX * static_cast<float>(backpack), 0.919922f};
}

// One area serves mouse hits in FindBackpackAt and the controls registered in
// RegisterClimbControls, so a change here moves both together.
VarnixRect VideoSlotYarrowin::GetBackpackRect(int backpack) {
    VarnixRect r{};
    r.x = 0.160156f + BackpackStepX * static_cast<float>(backpack);
    r.y = 0.859375f;
    r.width = 0.0976562f;
    r.height = 0.121094f;
    return r;
}

// This is a range test on the state values, so every climb state has to be declared between
// ClimbIntro and ClimbSummit, and StageIdle outside that range.
bool VideoSlotYarrowin::IsClimbRunning() const {
    return machineState_ >= ClimbIntro && machineState_ <= ClimbSummit;
}

// Everything a previous climb left behind is reset here before the first update or draw reads it.
// The climb then moves on through StepClimb (time) and ReleaseClimbAt (clicks) until FinishClimb.
void VideoSlotYarrowin::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    machineState_ = ClimbIntro;
    bonusGameTotal_ = 0;
    // The bonus symbols on the reels set the number of picks. The count has to be at least one:
    // ChooseBackpack takes a pick off without testing for zero, and the end of the climb is
    // recognised by a count of exactly 0.
    backpackPicks_ = CountSymbolOnReels(T::SymbolBonus, false);
    popupIndex_ = T::PopupIntro;
    // Position -1 is the foot of the path, before point 0. No marker is drawn there.
    climberPosition_ = -1;
    climbingUp_ = true;
    stepsToMove_ = 0;
    std::fill(std::begin(campReached_), std::end(campReached_), false);
    std::fill(std::begin(campShown_), std::end(campShown_), false);
    DealBackpacks();
    climbEvent_ = T::EventNone;
    eventPrize_ = 0;
    eventSteps_ = 0;
    revealAnimation_ = Progress{};
    popupAnimation_ = Progress{};
    stepTime_ = timeGetTime();
    FadeInLooped(climbMusic_.get(), 500);
    if (developerMode_) Platform::LogLine("Dev Mode: Yarrowin climb opened, picks " + std::to_string(backpackPicks_));
}

// Each round of choosing needs a fresh deal, because only closed backpacks can be chosen. Every
// way into ClimbNewBackpacks deals first, so a choice never meets a row with nothing left to open.
void VideoSlotYarrowin::DealBackpacks() {
    std::fill(std::begin(backpackOpened_), std::end(backpackOpened_), false);
    // Supplies run from 1 to 10 and become the number of steps: a random 27 gives 27 % 10 + 1 = 8.
    for (int32_t& supplies : backpackSupplies_)
        supplies = static_cast<int32_t>(RandomUInt32() % 10 + 1);
    // The reveal reads the supplies through this index, so an index from the earlier deal must not
    // survive.
    hoveredBackpack_ = -1;
}

// Opened backpacks are passed over, so they neither light up under the mouse nor take a click. The
// result is -1 when no closed backpack is there, which ChooseBackpack ignores.
int VideoSlotYarrowin::FindBackpackAt(float x, float y) const {
    for (int i = 0; i < T::BackpackCount; ++i) {
        if (backpackOpened_[i]) continue;
        const VarnixRect r = GetBackpackRect(i);
        if (IsPointInRect(x, y, r.x, r.y, r.width, r.height)) return i;
    }
    return -1;
}

// A miss (-1) or an opened backpack changes nothing, so callers can pass a hit test result
// straight in. The pick is spent here, before the walk, so a count of 0 during the walk means this
// was the last backpack.
void VideoSlotYarrowin::ChooseBackpack(int backpack) {
    if (backpack < 0 || backpack >= T::BackpackCount || backpackOpened_[backpack]) return;
    --backpackPicks_;
    // StepClimb takes the supplies from the hovered backpack once the reveal ends. Setting it here
    // makes that the chosen one even when no mouse was involved, and the hover is not updated
    // again during the reveal.
    hoveredBackpack_ = backpack;
    backpackOpened_[backpack] = true;
    LogFeature("backpack " + std::to_string(backpack + 1) + " opened, supplies " +
             std::to_string(backpackSupplies_[backpack]));
    PlayOwn(selectBackpackSound_.get(), "Bonus/YarrowinSelectBackpack.ogg");
    revealAnimation_.Run(timeGetTime(), RevealMs);
    machineState_ = ClimbReveal;
}

// The static function fits a plain callback; the context must be the machine object itself, since
// it is cast back without a type check.
void VideoSlotYarrowin::ClimbInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotYarrowin*>(context)->OnClimbInput(event);
}

// Acting on the release alone gives one action per click. The running test drops a release that
// arrives after FinishClimb has already left the climb.
void VideoSlotYarrowin::OnClimbInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || !IsClimbRunning()) return;
    ReleaseClimbAt(timeGetTime());
}

int VideoSlotYarrowin::FindFirstClosedBackpack() const {
    for (int i = 0; i < T::BackpackCount; ++i)
        if (!backpackOpened_[i]) return i;
    return -1;
}

// Mouse clicks and the instant play in StepClimb both come through here, so the two follow the
// same rules. The reveal, the walk and the fade-in of new backpacks fall to the default case and
// ignore clicks.
void VideoSlotYarrowin::ReleaseClimbAt(uint32_t now) {
    switch (machineState_) {
    // The introduction does not have to be closed first: a click on a backpack there already
    // counts as the choice, and a click elsewhere leaves it open.
    case ClimbIntro:
    case ClimbChoose: {
        const VarnixPoint mouse = GetMousePosition();
        ChooseBackpack(FindBackpackAt(mouse.x, mouse.y));
        break;
    }
    case ClimbCampPopup:
        // Each base camp pop-up that is closed gives one extra pick, so the count is above zero
        // here and no out of supplies test is needed.
        ++backpackPicks_;
        LogFeature("base camp pop-up closed, picks " + std::to_string(backpackPicks_));
        // Steps left over from before the camp are still owed. With 8 supplies and a camp reached
        // after 3 steps, the remaining 5 are walked now; only a climber who used them all gets new
        // backpacks.
        if (stepsToMove_ > 0) {
            machineState_ = ClimbWalk;
            // The time spent reading the pop-up must not count towards the next step, so the wait
            // starts again from the click.
            stepTime_ = now;
        } else {
            DealBackpacks();
            machineState_ = ClimbNewBackpacks;
            popupAnimation_.Run(now, PopupMs);
        }
        break;
    case ClimbEventPopup:
        ApplyClimbEvent(now);
        break;
    case ClimbOutOfSupplies:
    case ClimbSummit:
        // An end pop-up closes only once it has fully faded in, so a quick second click cannot
        // skip the final message.
        if (popupAnimation_.Finished(now)) FinishClimb();
        break;
    default:
        break;
    }
}

// The event was drawn and shown by DrawClimbEvent, but it takes effect only here, when the pop-up
// is closed. Until then the total on the screen leaves the prize out.
void VideoSlotYarrowin::ApplyClimbEvent(uint32_t now) {
    const bool prize = climbEvent_ == T::EventPrize || climbEvent_ == T::EventPrizeAdvance;
    // The log line comes before the prize is added, so it works out the new total itself.
    LogFeature("event pop-up closed, total " + std::to_string(bonusGameTotal_ + (prize ? eventPrize_ : 0)));
    switch (climbEvent_) {
    case T::EventPrize:
        bonusGameTotal_ += eventPrize_;
        // A plain prize leaves the climber standing on the path, so the next move needs another
        // pick. The following backpacks start from this same point.
        if (backpackPicks_ == 0) {
            PlayOwn(noSuppliesSound_.get(), "Bonus/YarrowinNoSupplies.ogg");
            machineState_ = ClimbOutOfSupplies;
            LogFeature("climb over, out of supplies, total " + std::to_string(bonusGameTotal_));
            popupAnimation_.Run(now, PopupMs);
        } else {
            DealBackpacks();
            machineState_ = ClimbNewBackpacks;
            popupAnimation_.Run(now, PopupMs);
        }
        break;
    // Picks are not tested here even at 0, because these steps are free. StopWalking decides what
    // follows when they are used up, which can be another event.
    case T::EventPrizeAdvance:
        bonusGameTotal_ += eventPrize_;
        stepsToMove_ = eventSteps_;
        climbingUp_ = true;
        stepTime_ = now;
        machineState_ = ClimbWalk;
        break;
    // The three hazards differ only in picture and sound. A prize amount was drawn for them as
    // well, but it is not paid.
    case T::EventAvalanche:
    case T::EventBlizzard:
    case T::EventRockslide:
        stepsToMove_ = eventSteps_;
        climbingUp_ = false;
        stepTime_ = now;
        machineState_ = ClimbWalk;
        break;
    default:
        break;
    }
}

// Called when no steps are left and the pause is over. The order of the tests matters: the summit
// comes first because it ends the climb, then a camp not reached before, then a known camp or the
// foot of the path, and only an ordinary point brings an event.
void VideoSlotYarrowin::StopWalking(uint32_t now) {
    const int camp = T::CampAt(climberPosition_);
    LogFeature("climber stopped at " + std::to_string(climberPosition_));
    if (climberPosition_ == T::SummitPosition) {
        machineState_ = ClimbSummit;
        LogFeature("climb over, summit, total " + std::to_string(bonusGameTotal_));
    } else if (camp >= 0 && !campReached_[camp]) {
        campReached_[camp] = true;
        LogFeature("base camp " + std::to_string(camp + 1) + " reached");
        popupIndex_ = T::PopupBaseCamp;
        machineState_ = ClimbCampPopup;
    } else if (camp >= 0 || climberPosition_ < 0) {
        if (backpackPicks_ == 0) {
            PlayOwn(noSuppliesSound_.get(), "Bonus/YarrowinNoSupplies.ogg");
            machineState_ = ClimbOutOfSupplies;
            LogFeature("climb over, out of supplies, total " + std::to_string(bonusGameTotal_));
        } else {
            DealBackpacks();
            machineState_ = ClimbNewBackpacks;
        }
    } else {
        DrawClimbEvent();
        machineState_ = ClimbEventPopup;
    }
    // Every branch above has opened something that fades in, so all of them share this one start.
    popupAnimation_.Run(now, PopupMs);
}

// Of 100 equal draws, 0 to 39 give a prize, 40 to 79 a prize with steps up, and 80 to 99 a hazard,
// which is then one of three with equal chance. The outcome is only stored and shown here;
// ApplyClimbEvent carries it out.
void VideoSlotYarrowin::DrawClimbEvent() {
    const uint32_t r = RandomUInt32() % 100;
    if (r < 40) {
        climbEvent_ = T::EventPrize;
    } else if (r < 80) {
        climbEvent_ = T::EventPrizeAdvance;
    } else {
        static const int32_t hazards[3] = {T::EventAvalanche, T::EventBlizzard, T::EventRockslide};
        climbEvent_ = hazards[RandomUInt32() % 3];
    }
    // The prize is 1 to 5 times the total bet: with a bet of 200 and a random 8, (8 % 5 + 1) * 200
    // = 800. Prize and steps are drawn for every kind of event, and each kind uses the part it
    // needs.
    eventPrize_ = static_cast<int32_t>((RandomUInt32() % 5 + 1) * static_cast<uint32_t>(TotalBet()));
    eventSteps_ = static_cast<int32_t>(RandomUInt32() % 5 + 1);
    popupIndex_ = T::EventPopup(climbEvent_);
    const std::string steps = std::to_string(eventSteps_);
    const std::string prize = std::to_string(eventPrize_);
    LogFeature(climbEvent_ == T::EventPrize          ? "event prize " + prize
             : climbEvent_ == T::EventPrizeAdvance ? "event prize " + prize + " and " + steps + " steps up"
             : climbEvent_ == T::EventAvalanche    ? "event avalanche, " + steps + " steps down"
             : climbEvent_ == T::EventBlizzard     ? "event blizzard, " + steps + " steps down"
                                                   : "event rock slide, " + steps + " steps down");
    // Sound numbers count from 1 to match the file names, while the array counts from 0, hence
    // credits - 1 below.
    const int credits = T::CreditsSoundFor(eventPrize_, TotalBet());
    const std::string creditsName = "Bonus/YarrowinCredits" + std::to_string(credits) + ".ogg";
    switch (climbEvent_) {
    case T::EventPrize:
        if (prizeText_) prizeText_->SetText(std::to_string(eventPrize_));
        PlayOwn(climbCredits_[credits - 1].get(), creditsName);
        break;
    case T::EventPrizeAdvance:
        if (advancePrizeText_) advancePrizeText_->SetText(std::to_string(eventPrize_));
        if (advanceStepsText_) advanceStepsText_->SetText(std::to_string(eventSteps_));
        PlayOwn(climbCredits_[credits - 1].get(), creditsName);
        break;
    case T::EventAvalanche:
        if (hazardStepsText_) hazardStepsText_->SetText(std::to_string(eventSteps_));
        PlayOwn(hazardSounds_[0].get(), "Bonus/YarrowinAvalanche.ogg");
        break;
    case T::EventBlizzard:
        if (hazardStepsText_) hazardStepsText_->SetText(std::to_string(eventSteps_));
        PlayOwn(hazardSounds_[1].get(), "Bonus/YarrowinBlizzard.ogg");
        break;
    default:
        if (hazardStepsText_) hazardStepsText_->SetText(std::to_string(eventSteps_));
        PlayOwn(hazardSounds_[2].get(), "Bonus/YarrowinRockSlide.ogg");
        break;
    }
}

// With instant play the whole climb, payment included, runs inside this single update.
void VideoSlotYarrowin::UpdateBonusGameScreen() {
    if (!IsClimbRunning()) return;
    if (developerMode_ && instaSpin_) {
        PlayClimbAtOnce();
        return;
    }
    StepClimb(false);
}

void VideoSlotYarrowin::PlayClimbAtOnce() {
    // Every wait ends at once and every choice is the first open backpack; the summit or the last
    // pick ends it (a climb takes at most a few hundred steps).
    for (int guard = 0; guard < 100000 && IsClimbRunning(); ++guard)
        StepClimb(true);
}

// Moves the climb on by at most one state change or one step of the walk per call. Normal play
// calls it once per update and waits for time to pass; instant play calls it in a loop with all
// waits cut short.
void VideoSlotYarrowin::StepClimb(bool atOnce) {
    // Times are unsigned and compared by subtraction, so a wait stays right when the clock wraps:
    // from 0xFFFFFFF0 to 0x10 is 32 ms.
    const uint32_t now = timeGetTime();
    // A wait of `ms` after `since` is over (at once: always).
    auto over = [atOnce, now](uint32_t since, uint32_t ms) { return atOnce || now - since > ms; };
    // States that wait for the player are answered here and return. The others only have their
    // animation cleared and then go through the normal switch below.
    if (atOnce) {
        switch (machineState_) {
        case ClimbIntro:
        case ClimbChoose:
            ChooseBackpack(FindFirstClosedBackpack());
            return;
        case ClimbCampPopup:
        case ClimbEventPopup:
        case ClimbOutOfSupplies:
        case ClimbSummit:
            // ReleaseClimbAt refuses to close an end pop-up that is still fading. An empty
            // Progress counts as finished, so the loop does not have to wait for the clock.
            popupAnimation_ = Progress{};
            ReleaseClimbAt(now);
            return;
        case ClimbNewBackpacks:
            popupAnimation_ = Progress{};
            break;
        case ClimbReveal:
            revealAnimation_ = Progress{};
            break;
        default:
            break;
        }
    }
    switch (machineState_) {
    case ClimbIntro:
    case ClimbChoose: {
        const VarnixPoint mouse = GetMousePosition();
        const int under = FindBackpackAt(mouse.x, mouse.y);
        // The sound plays only when the mouse enters another backpack, not on every update while
        // it rests there or when it leaves.
        if (under != hoveredBackpack_ && under >= 0) PlayOwn(mouseOverSound_.get(), "Bonus/YarrowinMouseOver.ogg");
        hoveredBackpack_ = under;
        break;
    }
    case ClimbReveal:
        // The number stays readable for RevealHoldMs after it has faded in, and only then does the
        // walk begin.
        if (revealAnimation_.Finished(now) && (atOnce || now - revealAnimation_.EndTime() >= RevealHoldMs)) {
            stepsToMove_ = hoveredBackpack_ >= 0 ? backpackSupplies_[hoveredBackpack_] : 0;
            climbingUp_ = true;
            stepTime_ = now;
            machineState_ = ClimbWalk;
        }
        break;
    // Three cases in this order: rest at a camp not reached before, take one step, or stop when no
    // steps are left. The camp has to be tested before the step, or the climber would walk
    // straight past it.
    case ClimbWalk: {
        const int camp = T::CampAt(climberPosition_);
        if (stepsToMove_ > 0 && camp >= 0 && !campReached_[camp]) {
            // A camp on the way up: the climber rests there before the rest of the supplies.
            if (!over(stepTime_, StopMs)) break;
            campReached_[camp] = true;
            LogFeature("base camp " + std::to_string(camp + 1) + " reached");
            PlayOwn(baseCampSound_.get(), "Bonus/YarrowinBaseCamp.ogg");
            // The last camp is the summit: it ends the climb, gives no extra pick and drops the
            // steps that are left.
            if (camp == T::CampCount - 1) {
                machineState_ = ClimbSummit;
                LogFeature("climb over, summit, total " + std::to_string(bonusGameTotal_));
            } else {
                popupIndex_ = T::PopupBaseCamp;
                machineState_ = ClimbCampPopup;
            }
            popupAnimation_.Run(now, PopupMs);
        } else if (stepsToMove_ > 0) {
            if (!over(stepTime_, StepMs)) break;
            --stepsToMove_;
            // Steps beyond either end are used up without moving. From position 2, a hazard of 5
            // steps reaches -1 after three, and the last two pass there.
            climberPosition_ = std::clamp(climberPosition_ + (climbingUp_ ? 1 : -1), -1, T::SummitPosition);
            // Ten step sounds repeat along the path: position 37 gives index 7 and the file ending
            // in 8. At the foot, -1 % 10 is -1 in C++, so the clamp keeps the index at 0.
            const int step = std::clamp(climberPosition_ % 10, 0, 9);
            PlayOwn(stepSounds_[step].get(), "Bonus/YarrowinSquare" + std::to_string(step + 1) + ".ogg");
            const int reached = T::CampAt(climberPosition_);
            // The camp picture appears as soon as the climber stands there. campReached_ is set
            // only after the pause, because it also decides whether the camp still has to be
            // announced.
            if (reached >= 0) campShown_[reached] = true;
            stepTime_ = now;
        } else if (over(stepTime_, StopMs)) {
            StopWalking(now);
        }
        break;
    }
    case ClimbNewBackpacks:
        if (popupAnimation_.Finished(now)) {
            machineState_ = ClimbChoose;
            LogFeature("backpacks ready, picks " + std::to_string(backpackPicks_));
        }
        break;
    default:
        break;
    }
}

// The state leaves the climb before the win is added, so a second call finds nothing running and
// cannot pay twice. The screen is closed last, after the win and the round are recorded.
void VideoSlotYarrowin::FinishClimb() {
    if (!IsClimbRunning()) return;
    FadeOutAndStop(climbMusic_.get(), 500);
    machineState_ = StageIdle;
    AddWin(MakeFeatureWin(T::SymbolBonus));
    RecordClimbRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Yarrowin climb paid " + std::to_string(bonusGameTotal_));
    EndBonusScreen();
}

// Drawn from back to front: plate, camps, meters, climber, then backpacks or pop-up. Text areas
// may be missing and are tested before use.
void VideoSlotYarrowin::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    draw->DrawImage(bonusPlate_, 0.5f, 0.5f);
    for (int k = 0; k < T::CampCount; ++k)
        if (campShown_[k]) draw->DrawImage(campImages_[k], T::CampCentres[k].x, T::CampCentres[k].y);
    if (picksText_) {
        picksText_->SetText(std::to_string(backpackPicks_));
        picksText_->Draw(nullptr);
    }
    if (totalText_) {
        totalText_->SetText(std::to_string(bonusGameTotal_));
        totalText_->Draw(nullptr);
    }
    if (climberPosition_ >= 0 && climberPosition_ <= T::SummitPosition) {
        const T::PathPoint at = T::GetPathPoint(climberPosition_);
        draw->DrawImage(marker_, at.x, at.y);
    }
    Varnix2DDrawOptions fade;
    auto drawBackpacks = [&](const Varnix2DDrawOptions* options, bool supplies) {
        draw->DrawImage(backpackPopup_, 0.3369141f, 0.9257813f, options);
        for (int i = 0; i < T::BackpackCount; ++i) {
            const T::PathPoint c = GetBackpackCentre(i);
            // The opened backpack stays lit, and so does the one under the mouse.
            const bool lit = backpackOpened_[i] || i == hoveredBackpack_;
            draw->DrawImage(backpackImages_[i][lit ? 1 : 0], c.x, c.y, options);
            if (supplies && backpackOpened_[i] && backpackTexts_[i]) {
                Varnix2DDrawOptions reveal;
                // The number fades in on its own reveal animation, while the backpacks are already
                // fully visible.
                reveal.alpha = revealAnimation_.At(now);
                backpackTexts_[i]->SetText(std::to_string(backpackSupplies_[i]));
                backpackTexts_[i]->Draw(&reveal);
            }
        }
    };
    fade.alpha = popupAnimation_.At(now);
    switch (machineState_) {
    case ClimbIntro:
        draw->DrawImage(popupImages_[popupIndex_], 0.5f, 0.532552f);
        drawBackpacks(nullptr, false);
        break;
    case ClimbChoose:
        drawBackpacks(nullptr, false);
        break;
    case ClimbReveal:
        drawBackpacks(nullptr, true);
        break;
    case ClimbCampPopup:
        draw->DrawImage(popupImages_[T::PopupBaseCamp], 0.5f, 0.532552f, &fade);
        break;
    case ClimbEventPopup:
        // The texts drawn over this picture were filled by DrawClimbEvent when the event was
        // drawn; here they only share its fade.
        draw->DrawImage(popupImages_[popupIndex_], 0.5f, 0.532552f, &fade);
        if (climbEvent_ == T::EventPrize && prizeText_) {
            prizeText_->Draw(&fade);
        } else if (climbEvent_ == T::EventPrizeAdvance) {
            if (advancePrizeText_) advancePrizeText_->Draw(&fade);
            if (advanceStepsText_) advanceStepsText_->Draw(&fade);
        } else if (hazardStepsText_) {
            hazardStepsText_->Draw(&fade);
        }
        break;
    case ClimbNewBackpacks:
        drawBackpacks(&fade, false);
        break;
    case ClimbOutOfSupplies:
        draw->DrawImage(popupImages_[T::PopupEndGame], 0.5f, 0.532552f, &fade);
        break;
    case ClimbSummit:
        draw->DrawImage(popupImages_[T::PopupWinGame], 0.5f, 0.532552f, &fade);
        break;
    default:
        break;
    }
    RegisterClimbControls(now);
}

// The registered controls have to match what ReleaseClimbAt accepts in each state. Instant play
// takes no clicks, so it registers none.
void VideoSlotYarrowin::RegisterClimbControls(uint32_t now) {
    if (!ControlRegistry::IsCollecting() || !IsClimbRunning() || (developerMode_ && instaSpin_)) return;
    // With the introduction and while choosing, each backpack not yet opened; the base camp and an
    // event pop-up go on at a click anywhere, and the end pop-ups once they have faded in.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (machineState_) {
    case ClimbIntro:
    case ClimbChoose:
        for (int i = 0; i < T::BackpackCount; ++i)
            if (!backpackOpened_[i])
                ControlRegistry::Register(this, "Backpack " + std::to_string(i + 1), GetBackpackRect(i),
                                          backpackImages_[i][i == hoveredBackpack_ ? 1 : 0]);
        break;
    case ClimbCampPopup:
        ControlRegistry::Register(this, "Base camp", wholeScreen, popupImages_[T::PopupBaseCamp]);
        break;
    case ClimbEventPopup:
        ControlRegistry::Register(this, "Event", wholeScreen, popupImages_[popupIndex_]);
        break;
    case ClimbOutOfSupplies:
        // The same test as in ReleaseClimbAt, so the control is not offered while a click would
        // still be ignored.
        if (popupAnimation_.Finished(now))
            ControlRegistry::Register(this, "Out of supplies", wholeScreen, popupImages_[T::PopupEndGame]);
        break;
    case ClimbSummit:
        if (popupAnimation_.Finished(now))
            ControlRegistry::Register(this, "Summit", wholeScreen, popupImages_[T::PopupWinGame]);
        break;
    default:
        break;
    }
}
