// VideoSlotKelfisk: the outfit bonus's rules, its clock and its input. The steps are timed on the
// engine's state timer; every click is a left release through the "BonusRoundInputPanel".
#include "machines/downloads/Kelfisk/VideoSlotKelfisk.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotKelfiskTables;

namespace {

// The calculator's fade (in or out) is done once a quarter of the ms on the step timer reaches 255.
bool FadeDone(uint32_t ms) {
    // The fade ends at 1020 ms: 1019 ms gives 254.75, which is still short, and 1020 ms gives
    // exactly 255.
    return std::min(std::max(static_cast<float>(ms) * 0.25f, 0.0f), 255.0f) >= 255.0f;
}

} // namespace

// --- where the pointer is ---------------------------------------------------------------------------------

bool VideoSlotKelfisk::PointerOn(const float (&rect)[4]) {
    // The pointer arrives as fractions of the screen and is scaled up to the pixel basis, so a
    // position of 0.5 across is compared as 512. The rectangles in the tables can therefore stay
    // in basis pixels.
    const VarnixPoint p = GetMousePosition();
    return IsPointInRect(p.x * PixelBasisWidth, p.y * PixelBasisHeight, rect[0], rect[1], rect[2], rect[3]);
}

// Returns the first slot whose rectangle holds the pointer, or -1 when it is on none. Callers have
// to test for -1 before using the result as an index.
int VideoSlotKelfisk::ItemSlotUnderPointer() {
    for (int s = 0; s < T::ItemSlots; ++s)
        if (PointerOn(T::ItemSlotRects[s])) return s;
    return -1;
}

int VideoSlotKelfisk::CalcButtonUnderPointer() {
    for (int b = 0; b < T::CalculatorButtons; ++b)
        if (PointerOn(T::CalcButtonRects[b])) return b;
    return -1;
}

// A step that reads GetTimeInState relies on this being called when the step is entered. It is
// also called inside a step, to space the calculator's flicker and to time each slot's stop
// separately.
void VideoSlotKelfisk::ResetStepTimer() {
    stateTimer_ = timeGetTime();
}

// --- the prizes ---------------------------------------------------------------------------------------------

void VideoSlotKelfisk::ComputeOutfitPrizes() {
    // The tables hold multiples of the total bet. With 20 lines at 5 a line the total bet is 100,
    // so an entry of 3 becomes a prize of 300.
    const int32_t totalBet = linesPlayed_ * betPerLine_;
    for (int o = 0; o < T::OutfitCount; ++o) {
        for (int s = 0; s < T::ItemSlots; ++s)
            itemPrizes_[o][s] = T::ItemPrizeBets[o][s] * totalBet;
        outfitPrizes_[o] = T::OutfitPrizeBets[o] * totalBet;
    }
}

// The slots must all hold this one outfit, so a single empty or different slot is enough to fail,
// and two outfits can't be complete at once.
bool VideoSlotKelfisk::IsOutfitComplete(int outfit) const {
    for (int s = 0; s < T::ItemSlots; ++s)
        if (outfits_[s] != outfit) return false;
    return true;
}

// Gives the largest number of slots that share one outfit: slots holding 2, 2, 1, 2 give 3. Only
// real outfit numbers are counted, so empty slots never form a match.
int VideoSlotKelfisk::CountBestOutfitMatch() const {
    int best = 0;
    for (int o = 0; o < T::OutfitCount; ++o)
        best = std::max(best, static_cast<int>(std::count(std::begin(outfits_), std::end(outfits_), o)));
    return best;
}

// Adds up the items' prizes only; RecomputeBonusWin adds the outfit's. It also has a side effect:
// a complete outfit plays the match sound on each call, so calling it just to read the sum would
// be heard.
int64_t VideoSlotKelfisk::SumOutfitPrizes() {
    int64_t sum = 0;
    // A slot without an item holds a value outside the outfit range. The check skips it and keeps
    // it from being used as an index into itemPrizes_.
    for (int s = 0; s < T::ItemSlots; ++s)
        if (outfits_[s] >= 0 && outfits_[s] < T::OutfitCount) sum += itemPrizes_[outfits_[s]][s];
    for (int o = 0; o < T::OutfitCount; ++o)
        if (IsOutfitComplete(o)) PlayOwn(SampleMatchClothes);
    return sum;
}

void VideoSlotKelfisk::RecomputeBonusWin() {
    // The win is worked out afresh from the items now shown, not added to, so respinning a slot
    // drops the old item's prize. Items worth 10, 20, 30 and 40 that complete an outfit worth 200
    // give 300.
    bonusGameTotal_ = SumOutfitPrizes();
    // At most one outfit is complete; its prize goes on top of its items'.
    for (int o = 0; o < T::OutfitCount; ++o)
        if (IsOutfitComplete(o)) {
            bonusGameTotal_ += outfitPrizes_[o];
            break;
        }
}

// Picks the closing bubble by result: a complete outfit 2 gives bubble 11, three alike give 8, and
// two alike or fewer give 7.
void VideoSlotKelfisk::ChooseClosingBubble() {
    for (int o = 0; o < T::OutfitCount; ++o)
        if (IsOutfitComplete(o)) {
            talkBubble_ = 9 + o;
            return;
        }
    talkBubble_ = CountBestOutfitMatch() < 3 ? 7 : 8;
}

// --- start ------------------------------------------------------------------------------------------------

void VideoSlotKelfisk::StartBonusGame() {
    // The session window closes for the length of the bonus; SettleBonus brings it back through
    // RecordBonusRoundAndShowStats.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    // One reading of the clock serves every timer below, so the animations all start from the same
    // moment.
    const uint32_t now = timeGetTime();
    machineState_ = BonusIntro;
    bonusGameTotal_ = 0;
    ClearBonusAward();
    ComputeOutfitPrizes();
    // While this is set, the first finished reveal leads to the verdict and the calculator instead
    // of back to the choice.
    firstRound_ = true;
    buttonChosen_ = false;
    spinsAwarded_ = false;
    computeStart_ = now;
    revealSlot_ = 0;
    leverFrame_ = 0;
    leverTime_ = now;
    for (int s = 0; s < T::ItemSlots; ++s) {
        screenFrames_[s] = 0;
        screenFrameTimes_[s] = now;
        outfits_[s] = T::OutfitNone;
        pendingOutfits_[s] = T::OutfitNone;
        revealed_[s] = false;
        revealTimes_[s] = now;
    }
    diodeFrame_ = 0;
    diodeTime_ = now;
    // Before any item is shown Spin All is the only move, and a click on it needs SpinAllCost
    // spins, so the starting number must not be lower than that cost.
    spinsLeft_ = T::StartingSpins;
    talkBubble_ = 0;
    // Each bonus starts with the blink off and no control under the pointer.
    blink_ = false;
    blinkTime_ = now;
    hoveredControl_ = -1;
    calculatorButton_ = -1;
    if (VarnixSample* music = ownSamples_[SampleBonusMusic].get())
        music->FadeIn(static_cast<int>(T::BonusMusicFadeMs), 100, FadeInPlayLooped);
    // The music is started with a fade and not through PlayOwn, so it has to be recorded here
    // separately.
    ownSoundsPlayed_.Record(SampleBonusMusic);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Kelfisk outfit bonus triggered: " + std::to_string(spinsLeft_) + " spins");
}

// --- the steps ------------------------------------------------------------------------------------------

void VideoSlotKelfisk::BeginSpinAll() {
    // The cost is paid when the lever is pulled, so the count is already final when EndRevealAll
    // asks whether any spins are left.
    spinsLeft_ -= T::SpinAllCost;
    machineState_ = BonusSpinAll;
    leverFrame_ = 0;
    leverTime_ = timeGetTime();
    PlayOwn(SamplePullLever);
    ResetStepTimer();
}

// Starts the lever at frame 1 and plays no sound itself: UpdateBonusGameScreen plays the pull on
// the first lever tick, while the frame is still 1. The outfit isn't drawn until LeverDoneSpinOne.
void VideoSlotKelfisk::BeginSpinOne(int slot) {
    spinsLeft_ -= 1;
    machineState_ = BonusSpinOne;
    revealSlot_ = slot;
    leverFrame_ = 1;
    leverTime_ = timeGetTime();
    ResetStepTimer();
}

void VideoSlotKelfisk::LeverDoneSpinAll() {
    const uint32_t now = timeGetTime();
    leverFrame_ = 0;
    machineState_ = BonusRevealAll;
    LoopOwn(SampleClothesSpin);
    for (int s = 0; s < T::ItemSlots; ++s) {
        screenFrames_[s] = 0;
        screenFrameTimes_[s] = now;
        revealed_[s] = false;
    }
    // The slots stop from the highest to the lowest. revealSlot_ is the next one to stop, and
    // those above it have already stopped.
    revealSlot_ = T::ItemSlots - 1;
    revealDelay_ = T::RevealDelayMs;
    // The results are settled here, before the screens stop, and wait in pendingOutfits_ until
    // StopSlot shows them. The mask gives 0 to 3. The draws run in the stopping order, so turning
    // the loop round would change which slot gets which number.
    for (int s = T::ItemSlots - 1; s >= 0; --s)
        pendingOutfits_[s] = static_cast<int32_t>(RandomUInt32() & 3);
    ResetStepTimer();
}

// Only the chosen slot is drawn and set spinning; the others keep their outfits and stay revealed,
// so their prizes still count.
void VideoSlotKelfisk::LeverDoneSpinOne() {
    const int j = revealSlot_;
    const uint32_t now = timeGetTime();
    leverFrame_ = 0;
    machineState_ = BonusRevealOne;
    LoopOwn(SampleClothesSpin);
    pendingOutfits_[j] = static_cast<int32_t>(RandomUInt32() & 3);
    revealed_[j] = false;
    screenFrames_[j] = 0;
    screenFrameTimes_[j] = now;
    revealDelay_ = T::RevealDelayMs;
    ResetStepTimer();
}

// Makes a drawn outfit the shown one and brings the win up to date. The outfit has to be copied
// before RecomputeBonusWin runs, since the sum reads outfits_. The slot number also selects the
// sound, slot 0 playing the first of the run.
void VideoSlotKelfisk::StopSlot(int slot) {
    PlayOwn(SampleClothesAppearFirst + slot);
    outfits_[slot] = pendingOutfits_[slot];
    revealed_[slot] = true;
    revealTimes_[slot] = timeGetTime();
    RecomputeBonusWin();
}

void VideoSlotKelfisk::EndRevealAll() {
    StopOwn(SampleClothesSpin);
    revealSlot_ = 0;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Kelfisk slots stopped, " + std::to_string(spinsLeft_) + " spins left");
    // The first round is tested before the spin count on purpose: even with no spins left it has
    // to go on to the verdict, because the calculator then sets a new number.
    if (firstRound_) {
        firstRound_ = false;
        machineState_ = BonusFirstVerdict;
    } else if (spinsLeft_ == 0) {
        EnterCollect();
    } else {
        machineState_ = BonusChoose;
        const uint32_t now = timeGetTime();
        // The reveal counted these frames through the spinning pictures. The idle animation has a
        // frame count of its own, so it starts again from 0.
        for (int s = 0; s < T::ItemSlots; ++s) {
            screenFrames_[s] = 0;
            screenFrameTimes_[s] = now;
        }
    }
    ResetStepTimer();
}

// Doesn't stop the spinning sound, unlike EndRevealAll; both callers stop it before they call
// StopSlot.
void VideoSlotKelfisk::EndRevealOne() {
    const int j = revealSlot_;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Kelfisk slot " + std::to_string(j + 1) + " stopped, " +
                          std::to_string(spinsLeft_) + " spins left");
    if (spinsLeft_ == 0) {
        EnterCollect();
    } else {
        machineState_ = BonusChoose;
        screenFrames_[j] = 0;
        screenFrameTimes_[j] = timeGetTime();
    }
    ResetStepTimer();
}

// Leaves the step timer to the caller, which resets it after this returns.
void VideoSlotKelfisk::EnterCollect() {
    machineState_ = BonusCollect;
    ChooseClosingBubble();
}

// Pays and records the win but leaves the bonus screen open. FinishBonus closes it straight after,
// and in the instant mode UpdateBonusGameScreen does so once PlayBonusAtOnce returns.
void VideoSlotKelfisk::SettleBonus() {
    machineState_ = BonusIdle;
    // The win waits for the evaluation of the spin that won the bonus (EvaluateScatters).
    AwardBonus();
    // Rounds, total and largest into the record's block at 88, then the session window again.
    RecordBonusRoundAndShowStats();
    StopOwn(SampleBonusMusic);
}

void VideoSlotKelfisk::FinishBonus() {
    SettleBonus();
    EndBonusScreen();
}

// Runs the same step methods as the timed bonus, only without waiting. A new bonus takes four
// passes: pull the lever, draw the outfits, stop the slots, then settle from the verdict. The
// calculator is not played, and once items are shown any spins left are not used.
void VideoSlotKelfisk::PlayBonusAtOnce() {
    // Each pass takes one step; no more than a handful are ever needed.
    for (int guard = 0; guard < 16 && IsBonusRunning(); ++guard) {
        switch (machineState_) {
        case BonusIntro:
        case BonusChoose:
            if (!ItemsShown()) {
                // A new bonus allows only Spin All: it is played.
                BeginSpinAll();
            } else {
                SettleBonus();
            }
            break;
        case BonusSpinAll:
            LeverDoneSpinAll();
            break;
        case BonusSpinOne:
            LeverDoneSpinOne();
            break;
        case BonusRevealAll:
            // The slots still spinning stop on the outfits already drawn for them, the highest first.
            for (int s = revealSlot_; s >= 0; --s)
                StopSlot(s);
            revealSlot_ = -1;
            EndRevealAll();
            break;
        case BonusRevealOne:
            StopOwn(SampleClothesSpin);
            StopSlot(revealSlot_);
            EndRevealOne();
            break;
        default:
            // The verdict, the calculator and the closing bubble: the items shown are what it holds.
            SettleBonus();
            break;
        }
    }
}

// --- the clock ------------------------------------------------------------------------------------------

void VideoSlotKelfisk::UpdateSlotScreens(uint32_t now, uint32_t tickMs, int frames, int onlySlot) {
    for (int s = 0; s < T::ItemSlots; ++s) {
        if (onlySlot >= 0 && s != onlySlot) continue;
        // The time is set to now and not moved on by tickMs, so a late call advances one frame and
        // doesn't catch up. With a tick of 40 ms, a gap of 40 still waits and 41 moves on.
        if (now - screenFrameTimes_[s] <= tickMs) continue;
        screenFrames_[s] = (screenFrames_[s] + 1) % frames;
        screenFrameTimes_[s] = now;
    }
}

void VideoSlotKelfisk::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    if (Insta()) {
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    const uint32_t now = timeGetTime();
    const uint32_t inStep = GetTimeInState();
    auto tickDiode = [&] {
        if (now - diodeTime_ <= T::DiodeTickMs) return;
        diodeFrame_ = (diodeFrame_ + 1) % T::DiodeFrames;
        diodeTime_ = now;
    };
    auto tickBlink = [&] {
        if (now - blinkTime_ <= T::BlinkMs) return;
        blink_ = !blink_;
        blinkTime_ = now;
    };
    switch (machineState_) {
    case BonusIntro:
        UpdateSlotScreens(now, T::IdleScreenTickMs, T::IdleScreenFrames);
        break;
    case BonusChoose: {
        if (firstRound_) tickBlink();
        UpdateSlotScreens(now, T::IdleScreenTickMs, T::IdleScreenFrames);
        // Collect is tested first, then Spin All, then the slots, in the same order as
        // OnBonusInput, so the highlighted control is the one a click would use.
        int hover = -1;
        if (ItemsShown() && PointerOn(T::CollectRect))
            hover = HoverCollect;
        else if (spinsLeft_ >= T::SpinAllCost && PointerOn(T::SpinAllRect))
            hover = HoverSpinAll;
        else if (ItemsShown())
            hover = ItemSlotUnderPointer();
        // Sounds only when the pointer enters a control. Leaving all controls stores -1 silently,
        // so coming back to the same one sounds again.
        if (hover != -1 && hover != hoveredControl_) PlayOwn(SampleMouseOver);
        hoveredControl_ = hover;
        break;
    }
    case BonusSpinAll:
        UpdateSlotScreens(now, T::IdleScreenTickMs, T::IdleScreenFrames);
        if (now - leverTime_ > T::LeverTickMs) {
            leverTime_ = now;
            if (++leverFrame_ > T::LeverLastFrame) LeverDoneSpinAll();
        }
        break;
    case BonusSpinOne:
        UpdateSlotScreens(now, T::IdleScreenTickMs, T::IdleScreenFrames, revealSlot_);
        if (now - leverTime_ > T::LeverTickMs) {
            leverTime_ = now;
            // Must be tested before the increment below: frame 1 is where BeginSpinOne starts the
            // lever, so the sound plays once per pull.
            if (leverFrame_ == 1) PlayOwn(SamplePullLever);
            if (++leverFrame_ > T::LeverLastFrame) LeverDoneSpinOne();
        }
        break;
    case BonusRevealAll:
        tickDiode();
        for (int s = T::ItemSlots - 1; s >= 0; --s) {
            if (s > revealSlot_) continue; // stopped already
            if (now - screenFrameTimes_[s] > T::SpinScreenTickMs) {
                screenFrames_[s] = (screenFrames_[s] + 1) % T::SpinScreenFrames;
                screenFrameTimes_[s] = now;
                // The time is read again here instead of using inStep. When one slot stops, the
                // timer restarts and the loop goes straight on to the next lower slot; the old
                // value would stop that one in the same pass.
                if (s == revealSlot_ && GetTimeInState() > revealDelay_) {
                    StopSlot(s);
                    --revealSlot_;
                    if (revealSlot_ >= 0) {
                        revealDelay_ = T::RevealDelayMs;
                        ResetStepTimer();
                    } else {
                        EndRevealAll();
                        break;
                    }
                }
            }
        }
        break;
    case BonusRevealOne: {
        tickDiode();
        const int j = revealSlot_;
        if (now - screenFrameTimes_[j] > T::SpinScreenTickMs) {
            screenFrames_[j] = (screenFrames_[j] + 1) % T::SpinScreenFrames;
            screenFrameTimes_[j] = now;
            // The delay is looked at only when a frame changes, so the slot stops on the first
            // frame change after the delay has passed.
            if (GetTimeInState() > revealDelay_) {
                StopOwn(SampleClothesSpin);
                StopSlot(j);
                EndRevealOne();
            }
        }
        break;
    }
    case BonusFirstVerdict:
        if (inStep > T::FirstVerdictMs) {
            machineState_ = BonusCalcutronIn;
            if (developerMode_) Platform::LogLine("Dev Mode: Kelfisk calculator comes in");
            // Draws a bubble from 1 to 5 for the calculator's entrance; 6 is used when it leaves.
            talkBubble_ = 1 + static_cast<int32_t>(RandomUInt32() % 5);
            ResetStepTimer();
        }
        break;
    case BonusCalcutronPick:
        tickBlink();
        // After a press the highlight stays on the chosen button and no longer follows the
        // pointer. A click on another button can still move it.
        if (!buttonChosen_) {
            const int button = CalcButtonUnderPointer();
            if (button != -1 && button != calculatorButton_) PlayOwn(SampleMouseOver);
            calculatorButton_ = button;
        }
        break;
    case BonusCalcutronCompute: {
        // The computation needs its own start time because each flicker below restarts the step
        // timer. The unsigned difference stays right even if the millisecond clock wraps round in
        // between.
        const uint32_t sinceStart = now - computeStart_;
        if (sinceStart > T::CalculatorDoneMs) {
            machineState_ = BonusCalcutronOut;
            if (developerMode_) Platform::LogLine("Dev Mode: Kelfisk calculator goes out");
            talkBubble_ = 6;
            ResetStepTimer();
        } else if (sinceStart < T::AwardAtMs) {
            if (inStep > T::FlickerMs) {
                computeFrame_ = static_cast<int32_t>(RandomUInt32() % 6);
                ResetStepTimer();
            }
        } else if (!spinsAwarded_) {
            StopOwn(SampleCalculatorLoop);
            // The award of 1 to 5 replaces the spins that were left and isn't added to them.
            spinsLeft_ = 1 + static_cast<int32_t>(RandomUInt32() % 5);
            // The sound matches the award: 3 spins play the third sample of the run,
            // KelfiskPressCalcButton3.ogg. spinsAwarded_ then keeps later ticks from drawing
            // again.
            PlayOwn(SamplePressCalcFirst - 1 + spinsLeft_);
            spinsAwarded_ = true;
            if (developerMode_)
                Platform::LogLine("Dev Mode: Kelfisk calculator awarded " + std::to_string(spinsLeft_) + " spins");
        }
        break;
    }
    default:
        break;
    }
}

// --- the clicks -----------------------------------------------------------------------------------------

void VideoSlotKelfisk::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotKelfisk*>(context)->OnBonusInput(event);
}

// Acts on the current step only, so the same click means different things at different times. The
// intro and the closing bubble accept it anywhere on the panel; the other steps that react look at
// the pointer or at the fade.
void VideoSlotKelfisk::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    switch (machineState_) {
    case BonusIntro:
        machineState_ = BonusChoose;
        diodeFrame_ = 0;
        diodeTime_ = timeGetTime();
        ResetStepTimer();
        break;
    case BonusChoose:
        if (ItemsShown() && PointerOn(T::CollectRect)) {
            EnterCollect();
            ResetStepTimer();
        } else if (spinsLeft_ >= T::SpinAllCost && PointerOn(T::SpinAllRect)) {
            BeginSpinAll();
        } else if (ItemsShown()) {
            const int slot = ItemSlotUnderPointer();
            if (slot >= 0) BeginSpinOne(slot);
        }
        break;
    case BonusCalcutronIn:
        // Clicks are ignored until the calculator has faded in fully, which takes 1020 ms; the
        // same wait applies when it goes out.
        if (FadeDone(GetTimeInState())) {
            machineState_ = BonusCalcutronPick;
            buttonChosen_ = false;
            calculatorButton_ = -1;
            blink_ = true;
            blinkTime_ = timeGetTime();
            ResetStepTimer();
        }
        break;
    case BonusCalcutronPick: {
        const int button = CalcButtonUnderPointer();
        if (button >= 0) {
            buttonChosen_ = true;
            calculatorButton_ = button;
            // The sound is one of six at random and isn't tied to the button. The choice doesn't
            // affect the award either, which is drawn during the computation.
            PlayOwn(SamplePressCalcFirst + static_cast<int>(RandomUInt32() % 6));
        } else if (PointerOn(T::CalculateRect)) {
            // Calculate works whether or not a button was pressed.
            machineState_ = BonusCalcutronCompute;
            computeFrame_ = static_cast<int32_t>(RandomUInt32() & 3);
            spinsAwarded_ = false;
            PlayOwn(SampleCalculate);
            LoopOwn(SampleCalculatorLoop);
            computeStart_ = timeGetTime();
            ResetStepTimer();
        }
        break;
    }
    case BonusCalcutronOut:
        if (FadeDone(GetTimeInState())) {
            machineState_ = BonusChoose;
            ResetStepTimer();
        }
        break;
    case BonusCollect:
        FinishBonus();
        break;
    default:
        // A spin, a reveal, the verdict or the calculator's computation: the click does nothing.
        break;
    }
}
