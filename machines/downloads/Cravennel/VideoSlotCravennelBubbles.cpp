// VideoSlotCravennel: the Bubble Spins. The main reels fade out and the bubble reels fade in with a menu
// of the prizes; each spin shakes and spins the three middle reels, the player picks one of their nine
// cells, and when they stop the symbol in the picked cell pays its prize for every middle cell showing
// it, or the +3 symbol gives three more spins. The run of Bonus1 that started them picks the prize row.
#include "machines/downloads/Cravennel/VideoSlotCravennel.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace T = VideoSlotCravennelTables;

// The remainder keeps the index inside the table. Each cell is drawn on its own, so a bubble
// reel's stop number has no bearing on the symbols it shows.
int32_t VideoSlotCravennel::DrawBubbleSymbol() {
    return T::BubbleSymbols[RandomUInt32() % static_cast<uint32_t>(T::BubbleSymbolChoices)];
}

// Cells count reels and rows from 1 and the menu table from 0: reel 2, row 3 shows
// BubbleMenu[1][2].
void VideoSlotCravennel::ResetBubbleCells() {
    for (int reel = 1; reel <= 3; ++reel)
        for (int row = 1; row <= 3; ++row)
            bubbleReels_[reel].cells[row].symbol = T::BubbleMenu[reel - 1][row - 1];
}

void VideoSlotCravennel::InitBubbleReels() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < T::ReelCount; ++r) {
        ReelState& reel = bubbleReels_[r];
        // Clears whatever an earlier round left, such as a half-finished bounce or an animated
        // cell.
        reel = ReelState{};
        reel.motion = ReelIdle;
        reel.stop = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(T::StripLength));
        reel.lastUpdate = reel.easeStart = now;
        reel.easeDuration = T::BubbleReelEaseMs;
        for (int k = 0; k < ReelState::CellCount; ++k) {
            ReelCell& cell = reel.cells[k];
            cell.symbol = DrawBubbleSymbol();
            // Only the rows in the window fade in; the cells above and below them are shown from
            // the start, ready to scroll in.
            cell.state = k >= 1 && k <= T::RowCount ? CellFadingIn : CellShown;
            cell.stateStart = now;
            cell.stateDuration = static_cast<int32_t>(T::BubbleFadeMs);
        }
    }
    // Has to come after the loop, which fills these same middle cells with random symbols.
    ResetBubbleCells();
}

// Sets up a round from nothing except the pick, which is not touched: the cell chosen last stays
// selected until the player picks another.
void VideoSlotCravennel::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    // The main cells fade out over the same time as the bubble cells fade in, so one set replaces
    // the other.
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            FadeOutCell(reel, row, static_cast<int>(T::BubbleFadeMs));
    bonusGameTotal_ = 0;
    inGameBonusTotal_ = 0;
    bubblesAwarded_ = false;
    bubbleSpinsLeft_ = T::BubbleSpinsAtStart;
    spinWin_ = lastSpinPaid_ = 0;
    InitBubbleReels();
    InitSpinBubbles();
    bonusState_ = BubblesFadeIn;
    LoopOwn(SampleBubbleMusic);
    LoopOwn(SampleBubbleAmbience);
    bonusTimer_ = now;
    if (developerMode_) Platform::LogLine("Dev Mode: Cravennel bubble spins opened");
}

// Starting the reel in reverse makes it wind up to half a cell and then scroll upwards.
// BubblesStopping waits for exactly that upward motion, so another direction here would never be
// stopped by it. The reel spins on until the player picks.
void VideoSlotCravennel::LaunchBubbleReel(int r) {
    const uint32_t now = timeGetTime();
    ReelState& reel = bubbleReels_[r];
    reel.reverse = 1;
    reel.motion = ReelPullBackReverse;
    reel.targetStop = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(T::StripLength));
    reel.targetPending = 1;
    reel.decelerating = 0;
    reel.scrollOffset = 0.0f;
    reel.speed = T::BubbleReelSpeed;
    reel.bounceCount = 0;
    // UpdateBubbleReelMotion does not refresh lastUpdate on an idle reel, so without this the
    // first step would cover all the time it stood still.
    reel.lastUpdate = reel.easeStart = now;
    reel.easeDuration = T::BubbleReelEaseMs;
}

// Draws only the three rows in the window and skips the bounce and the stop sound.
void VideoSlotCravennel::LandBubbleReel(int r) {
    ReelState& reel = bubbleReels_[r];
    for (int row = 1; row <= T::RowCount; ++row)
        reel.cells[row].symbol = DrawBubbleSymbol();
    reel.motion = ReelIdle;
    reel.scrollOffset = 0.0f;
}

// The wave rises for 125 ms and falls for 125 ms, and its height grows with the elapsed time. At
// 125 ms, w is 1 and the offset is 0.1 x 0.5 x 0.026, about 0.0013 of the screen height; at 250
// ms, w is 0 and it is about -0.0026.
float VideoSlotCravennel::BubbleShakeOffset(uint32_t elapsed) {
    const float t = static_cast<float>(elapsed);
    const float folded = std::fmod(t * 0.008f, 2.0f);
    const float w = folded <= 1.0f ? folded : 2.0f - folded;
    return t * 0.0008f * (w - 0.5f) * 0.026041666f;
}

void VideoSlotCravennel::UpdateBubbleReelMotion() {
    const uint32_t now = timeGetTime();
    const int length = T::StripLength;
    // The cells' fades, and the animations of the cells that show a win.
    bool animate[SymbolCount] = {};
    for (ReelState& reel : bubbleReels_)
        for (ReelCell& cell : reel.cells) {
            // Marked by symbol because cells with the same symbol share one animation; updating it
            // per cell would run it several times too fast.
            if (cell.state == CellAnimated && cell.symbol >= 0 && cell.symbol < SymbolCount) animate[cell.symbol] = true;
            if (cell.state != CellFadingIn && cell.state != CellFadingOut) continue;
            // A negative duration counts as 0; cast directly it would become a huge wait and the
            // fade would never end.
            if (now - cell.stateStart > static_cast<uint32_t>(std::max(cell.stateDuration, 0)))
                cell.state = cell.state == CellFadingIn ? CellShown : CellHidden;
        }
    for (int s = 0; s < SymbolCount; ++s)
        if (animate[s] && animations_[s].GetFrameCount() > 0) animations_[s].Update();

    const float h = layout_.cellHeight;
    const int last = T::RowCount + 1;
    for (int r = 0; r < T::ReelCount; ++r) {
        ReelState& reel = bubbleReels_[r];
        if (reel.motion == ReelIdle) {
            reel.scrollOffset = 0.0f;
            continue;
        }
        const uint32_t dtMs = now - reel.lastUpdate;
        // No time has passed since the last step, so lastUpdate is left alone and the next frame
        // measures from the same point.
        if (dtMs == 0) continue;
        const float dt = static_cast<float>(dtMs) / 1000.0f;
        // Only the reel the engine is due to stop stops by the engine's rule (after a main spin that
        // is the last reel, which never spins here); in play the stopping state stops them.
        const bool due = r == reelDueToStop_;
        switch (reel.motion) {
        case ReelPullBack:
        case ReelPullBackReverse: {
            const bool down = reel.motion == ReelPullBack;
            // The wind-up goes against the coming spin at a third of its speed.
            reel.scrollOffset += (down ? -1.0f : 1.0f) * reel.speed / 3.0f * dt;
            const bool reached = down ? reel.scrollOffset <= -h / 2.0f : reel.scrollOffset >= h / 2.0f;
            if (reached) {
                reel.scrollOffset = down ? -h / 2.0f : h / 2.0f;
                reel.motion = down ? ReelSpinningDown : ReelSpinningUp;
                // The array has entries for the three middle reels only (index 0 unused), hence
                // the bounds. The delay is ready before it is needed, since BubblesStopping takes
                // no reel that is still winding up.
                if (r >= 1 && r <= 3)
                    bubbleReelStopDelay_[r] =
                        r == 1 ? T::FirstBubbleReelStopMs : static_cast<uint32_t>(GetReelStopDelay(r));
            }
            break;
        }
        case ReelSpinningDown:
        case ReelSpinningUp: {
            const bool down = reel.motion == ReelSpinningDown;
            reel.scrollOffset += (down ? 1.0f : -1.0f) * reel.speed * dt;
            // Less than a full cell has scrolled, so only the offset changes. Beyond a full cell
            // the rest is dropped, which limits a reel to one cell per frame however long the
            // frame took.
            if (down ? reel.scrollOffset < h : reel.scrollOffset > -h) break;
            reel.scrollOffset = 0.0f;
            reel.stop = down ? (reel.stop + length - 1) % length : (reel.stop + 1) % length;
            // Jumps to three stops before the target in the direction of travel, so a due reel
            // needs four more cells to land. A reel already on its target does not jump and needs
            // one.
            if (reel.targetPending && due) {
                reel.targetPending = 0;
                if (reel.stop != reel.targetStop)
                    reel.stop = down ? (reel.targetStop + T::RowCount) % length
                                     : ((reel.targetStop - T::RowCount) % length + length) % length;
            }
            // The cells move one place; the one scrolling in is a fresh draw.
            if (down) {
                // The copy starts at the end the cells move towards, so no cell is overwritten
                // before it has been read. Whole cells move, state included, but the incoming one
                // gets only a new symbol.
                for (int k = last; k >= 1; --k)
                    reel.cells[k] = reel.cells[k - 1];
                reel.cells[0].symbol = DrawBubbleSymbol();
            } else {
                for (int k = 0; k < last; ++k)
                    reel.cells[k] = reel.cells[k + 1];
                reel.cells[last].symbol = DrawBubbleSymbol();
            }
            // Landing is one stop past the target in the direction of travel: for target 5 that is
            // 4 going down and 6 going up.
            const int landAt = down ? (reel.targetStop + length - 1) % length : (reel.targetStop + 1) % length;
            if (due && !reel.targetPending && reel.stop == landAt) {
                OnReelStopped(r);
                PlaySound(SlotSoundReelStop, false);
                reel.motion = down ? ReelBounceDownward : ReelBounceUpward;
                reel.bounceCount = 0;
            }
            break;
        }
        // Four swings: a reel stopped while scrolling up goes to -25/768, back to 0, to -10/768
        // and back to 0, each slower than the last (320, 240, 160, then 80/768 a second), then
        // idles. The clamp on the first swing also pulls in a reel stopped between two cells, and
        // the cells themselves no longer move.
        case ReelBounceDownward:
        case ReelBounceUpward: {
            const bool downward = reel.motion == ReelBounceDownward;
            const float swing = reel.bounceCount == 0 ? 25.0f / 768.0f : reel.bounceCount == 2 ? 10.0f / 768.0f : 0.0f;
            const float amplitude = (downward == (reel.reverse == 0)) ? swing : 0.0f;
            const float move = static_cast<float>(4 - reel.bounceCount) * 80.0f / 768.0f * dt;
            bool reached;
            if (downward) {
                reel.scrollOffset = std::min(reel.scrollOffset + move, amplitude);
                reached = reel.scrollOffset >= amplitude;
            } else {
                reel.scrollOffset = std::max(reel.scrollOffset - move, -amplitude);
                reached = reel.scrollOffset <= -amplitude;
            }
            if (reached) {
                ++reel.bounceCount;
                reel.scrollOffset = downward ? amplitude : -amplitude;
                if (reel.bounceCount > 3) {
                    reel.scrollOffset = 0.0f;
                    reel.motion = ReelIdle;
                } else {
                    reel.motion = downward ? ReelBounceUpward : ReelBounceDownward;
                }
            }
            break;
        }
        default:
            break;
        }
        reel.lastUpdate = now;
    }
}

// The picked cell matches itself, so a paying symbol is counted at least once. With a prize of 5,
// three matching cells and a bet of 2 per line, the spin wins 3 x 5 x 2 = 30. The cells must be
// final before this runs.
void VideoSlotCravennel::EvaluateBubbleSpin() {
    spinWin_ = 0;
    const int32_t picked = GetBubbleCell(bubblePickReel_, bubblePickRow_);
    UpdateSymbolAnimations();
    // A symbol without animation frames still pays; its cells just stay in the shown state.
    const bool animated = picked >= 0 && picked < SymbolCount && animations_[picked].GetFrameCount() > 0;
    if (picked == T::SymbolPlus3) {
        bubbleSpinsLeft_ += T::BubbleSpinsAdded;
        // Only the picked cell animates; other +3 cells in view add no spins.
        if (animated) bubbleReels_[bubblePickReel_].cells[bubblePickRow_].state = CellAnimated;
    } else {
        for (int reel = 1; reel <= 3; ++reel)
            for (int row = 1; row <= 3; ++row) {
                ReelCell& cell = bubbleReels_[reel].cells[row];
                if (cell.symbol != picked) continue;
                if (animated) cell.state = CellAnimated;
                spinWin_ += static_cast<int64_t>(GetBubblePrize(picked)) * betPerLine_;
            }
    }
    // The result state counts spinWin_ down to 0, so the amount for the paid text is kept
    // separately.
    lastSpinPaid_ = spinWin_;
    bonusState_ = BubblesResult;
}

// The number 3 is written into the text and has to be changed together with BubbleSpinsAdded.
std::string VideoSlotCravennel::GetBubbleResultText() const {
    if (GetBubbleCell(bubblePickReel_, bubblePickRow_) == T::SymbolPlus3) return "Spins Awarded: 3";
    return "Spin Paid:" + std::to_string(lastSpinPaid_);
}

// A win of 720 takes five steps of 50 to 470, forty-three of 10 to 40, five of 5 to 15, then
// fifteen of 1. The final minimum keeps the step from exceeding what remains, so 0 gives 0.
int64_t VideoSlotCravennel::BubbleCountStep(int64_t remaining) {
    int64_t step = 1;
    if (remaining >= 500)
        step = 50;
    else if (remaining >= 50)
        step = 10;
    else if (remaining >= 20)
        step = 5;
    return std::min(step, remaining);
}

void VideoSlotCravennel::UpdateInGameBonusScreen() {
    // The developer's insta-spin and auto play pick for the player: the spins are played out at once.
    if (developerMode_ && (instaSpin_ || autoPlay_) && IsBubbleSpinsRunning()) {
        // This ends the feature and leaves its screen, so the state handling below must not run
        // any more in this frame.
        PlayBubbleSpinsOutAtOnce();
        return;
    }
    // Needs at least one live bubble, so it cannot start the stream by itself: the first burst
    // comes from SpawnSpinBubbles when the reels launch or a further shake begins.
    if (bonusState_ >= BubblesShake && bonusState_ <= BubblesResult && spinBubbles_.LiveCount() > 0) UpdateSpinBubbles();
    const uint32_t now = timeGetTime();
    const uint32_t since = now - bonusTimer_;
    auto middleCellsIn = [this](int state) {
        for (int reel = 1; reel <= 3; ++reel)
            for (int row = 1; row <= 3; ++row)
                if (bubbleReels_[reel].cells[row].state == state) return true;
        return false;
    };
    // Each state ends by its time since bonusTimer_ or by its cells' fades. BubblesSpinning has no
    // case because only the player's pick in OnBubblePickInput ends it.
    switch (bonusState_) {
    case BubblesFadeIn:
        if (!middleCellsIn(CellFadingIn)) {
            bonusState_ = BubblesMenu;
            bonusTimer_ = now;
            if (developerMode_) Platform::LogLine("Dev Mode: Cravennel bubble spins prize menu shown");
        }
        break;
    case BubblesMenu:
        if (since > T::BubbleMenuMs) {
            bonusState_ = BubblesShake;
            PlayOwn(SampleBubblesFadeIn);
            bonusTimer_ = now;
            LogBubbleShake();
        }
        break;
    case BubblesShake:
        if (since > T::BubbleShakeMs) {
            // The spin is taken off as it starts, so PlayBubbleSpinsAtOnce can land a spin under
            // way without charging it again.
            --bubbleSpinsLeft_;
            bonusState_ = BubblesSpinning;
            for (int reel = 1; reel <= 3; ++reel)
                LaunchBubbleReel(reel);
            LoopOwn(SampleBubbleSpinLoop);
            SpawnSpinBubbles();
            bonusTimer_ = now;
        }
        break;
    case BubblesStopping: {
        // The middle reels stop one by one, each once the one before has settled: the first 250 ms
        // after the pick, each next one after its own wait.
        int reel = 1;
        while (reel <= 3 && IsBubbleReelIdle(reel))
            ++reel;
        if (reel > 3) break;
        ReelState& stopping = bubbleReels_[reel];
        // The wait runs from the pick or the previous reel's stop, so that reel's bounce is part
        // of it. After a very quick pick the reel may still be winding up and is left until it
        // scrolls.
        if (stopping.motion != ReelSpinningUp || since <= bubbleReelStopDelay_[reel]) break;
        OnReelStopped(reel);
        PlaySound(SlotSoundReelStop, false);
        stopping.motion = ReelBounceUpward;
        stopping.bounceCount = 0;
        stopping.lastUpdate = now;
        PlayOwn(SampleSpinPayFirst + static_cast<int>(RandomUInt32() % 6u));
        StopOwn(SampleBubbleSpinLoop);
        PlayOwn(SampleBubblesFadeOut);
        bonusTimer_ = now;
        // The last reel only starts its bounce here, but its cells are already final, so the
        // result can be worked out while it settles.
        if (reel == 3) EvaluateBubbleSpin();
        break;
    }
    case BubblesResult:
        // Each step moves an amount from spinWin_ to the total, so their sum stays the same and an
        // interruption can add just the rest.
        if (spinWin_ > 0) {
            if (now - countStepTime_ > T::BubbleCountStepMs) {
                const int64_t step = BubbleCountStep(spinWin_);
                spinWin_ -= step;
                inGameBonusTotal_ += step;
                stateTimer_ = countStepTime_ = now;
            }
            break;
        }
        // Measured from the last reel's stop, not from the end of the count. A spin that won
        // nothing holds for the full time, while a long count may already have used it up.
        if (since <= T::BubbleResultMs) break;
        // Ends the win animations; scrolling copies cell states, so an animated cell would
        // otherwise be carried along into the next spin.
        for (int reel = 1; reel <= 3; ++reel)
            for (int row = 1; row <= 3; ++row)
                bubbleReels_[reel].cells[row].state = CellShown;
        if (bubbleSpinsLeft_ > 0) {
            bonusState_ = BubblesShake;
            // The reset brings the burst size back to 3, and the burst right after it gives the
            // shake live bubbles to keep updating.
            InitSpinBubbles();
            SpawnSpinBubbles();
            LogBubbleShake();
        } else {
            for (int reel = 0; reel < T::ReelCount; ++reel)
                for (int row = 1; row <= T::RowCount; ++row) {
                    // The main cells fade in over the same time as the bubble cells fade out,
                    // mirroring the start.
                    FadeInCell(reel, row, static_cast<int>(T::BubbleFadeMs));
                    ReelCell& cell = bubbleReels_[reel].cells[row];
                    cell.state = CellFadingOut;
                    cell.stateStart = now;
                    cell.stateDuration = static_cast<int32_t>(T::BubbleFadeMs);
                }
            PlayOwn(SampleBubblesFadeIn);
            bonusState_ = BubblesFadeOut;
        }
        bonusTimer_ = now;
        break;
    case BubblesFadeOut:
        if (!middleCellsIn(CellFadingOut)) {
            // Must come before the screen ends, because the evaluation run from there needs the
            // win already marked as awarded.
            FinishBubbleSpins();
            EndInGameBonusScreen();
        }
        break;
    default:
        break;
    }
    // Asked again because the state may have been cleared just above. It is also this call that
    // finishes the fades the first and last states wait for.
    if (IsBubbleSpinsRunning()) UpdateBubbleReelMotion();
}

void VideoSlotCravennel::LogBubbleShake() const {
    if (developerMode_)
        Platform::LogLine("Dev Mode: Cravennel bubble reels shake, " + std::to_string(bubbleSpinsLeft_) +
                          " spins left");
}

// The context has to be the machine itself, as it is cast back without a check.
void VideoSlotCravennel::BubblePickCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotCravennel*>(context)->OnBubblePickInput(event);
}

void VideoSlotCravennel::OnBubblePickInput(const GUIEvent& event) {
    // Picks count only while the reels spin. The first valid one moves the state on, so it cannot
    // be changed for that spin.
    if (event.eventCode != GUIEventLeftReleased || bonusState_ != BubblesSpinning) return;
    const VarnixPoint p = GetMousePosition();
    for (int reel = 1; reel <= 3; ++reel)
        for (int row = 1; row <= 3; ++row) {
            VarnixRect rect;
            GetCellRect(rect, reel, row);
            if (!IsPointInRect(p.x, p.y, rect.x, rect.y, rect.width, rect.height)) continue;
            // Picking the selected cell again makes no sound but still stops the reels. A click
            // outside the nine cells changes nothing.
            if (reel != bubblePickReel_ || row != bubblePickRow_) PlayOwn(SamplePick);
            bubblePickReel_ = reel;
            bubblePickRow_ = row;
            bonusState_ = BubblesStopping;
            bonusTimer_ = timeGetTime();
            return;
        }
}

// Shared by the normal fade-out and the spins played at once. The latter can arrive in the middle
// of a spin, so the spin loop is stopped here too. The total must be complete before the call,
// since the round is recorded here.
void VideoSlotCravennel::FinishBubbleSpins() {
    StopOwn(SampleBubbleMusic);
    StopOwn(SampleBubbleAmbience);
    StopOwn(SampleBubbleSpinLoop);
    bonusState_ = StateNone;
    RecordInGameBonusRound();
    // The win waits for the evaluation of the spin that started the Bubble Spins (EvaluateScatters),
    // which the engine's end of the in-game bonus screen runs.
    bubblesAwarded_ = true;
}

// Leaves the in-game bonus screen even when no Bubble Spins are running, so the caller has to
// check that first, as UpdateInGameBonusScreen does.
void VideoSlotCravennel::PlayBubbleSpinsOutAtOnce() {
    PlayBubbleSpinsAtOnce();
    EndInGameBonusScreen();
}

void VideoSlotCravennel::PlayBubbleSpinsAtOnce() {
    if (!IsBubbleSpinsRunning()) return;
    // A spin under way lands with the pick it has (the last one when none is made yet); a result
    // still counting is counted in; then every spin left is played with the pick kept.
    if (bonusState_ == BubblesSpinning || bonusState_ == BubblesStopping) {
        // A reel that has settled keeps its symbols; one still moving, even if only bouncing, gets
        // fresh ones.
        for (int reel = 1; reel <= 3; ++reel)
            if (!IsBubbleReelIdle(reel)) LandBubbleReel(reel);
        EvaluateBubbleSpin();
    }
    // Also reached straight after the evaluation above, which sets this state. Only the part not
    // yet counted is left in spinWin_, so nothing is added twice.
    if (bonusState_ == BubblesResult) {
        inGameBonusTotal_ += spinWin_;
        spinWin_ = 0;
    }
    // In the fade-out no spins are left and the main cells are already fading in. From the
    // fade-in, menu or shake, all the remaining spins are played here.
    if (bonusState_ != BubblesFadeOut) {
        // A +3 in the picked cell adds spins inside the loop, so its length is not known
        // beforehand; the guard puts a limit on it.
        for (int guard = 0; guard < 100000 && bubbleSpinsLeft_ > 0; ++guard) {
            --bubbleSpinsLeft_;
            for (int reel = 1; reel <= 3; ++reel)
                LandBubbleReel(reel);
            EvaluateBubbleSpin();
            inGameBonusTotal_ += spinWin_;
            spinWin_ = 0;
        }
        // StartInGameBonus faded the main cells out and this path has no fade-in, so they are
        // shown again directly.
        SetAllCellStates(CellShown);
    }
    FinishBubbleSpins();
}
