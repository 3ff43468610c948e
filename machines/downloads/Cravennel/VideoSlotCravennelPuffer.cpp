// VideoSlotCravennel: the Puffer Bonus. Ten puffers float over the sea floor; a picked puffer inflates
// a step every 83 ms, every second step adding a total bet, until it stops at twice its drawn limit
// (the player picks again) or bursts at twice its hidden size, which ends the game.
#include "machines/downloads/Cravennel/VideoSlotCravennel.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace T = VideoSlotCravennelTables;

void VideoSlotCravennel::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    for (int i = 0; i < T::PufferCount; ++i)
        if (VarnixSample* s = ownSamples_[SampleInflateFirst + i].get()) s->SetPositionMs(250);
    bonusState_ = PufferPick;
    selectedPuffer_ = -1;
    inflateLimit_ = 0;
    bonusGameTotal_ = 0;
    ClearBonusAward();
    InitBurstBubbles();
    InitStreamBubbles();
    InitPuffers();
    LoopOwn(SamplePufferMusic);
    LoopOwn(SampleBubbleAmbience);
    bonusTimer_ = timeGetTime();
    if (developerMode_) Platform::LogLine("Dev Mode: Cravennel puffer bonus opened");
}

void VideoSlotCravennel::InitPuffers() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < T::PufferCount; ++i) {
        PufferRecord& p = puffers_[i];
        p.bobUp = static_cast<uint8_t>(RandomUInt32() & 1u);
        p.popped = p.burst = 0;
        p.steps = 0;
        p.size = static_cast<int32_t>(RandomUInt32() % 14u + 3u);
        p.finFrame = static_cast<int32_t>(RandomUInt32() & 3u);
        p.x = T::PufferPositions[i][0];
        p.y = T::PufferPositions[i][1];
        const float nudge = static_cast<float>(RandomUInt32() & 1u) / 600.0f;
        p.bobTargetY = p.bobUp ? p.y - nudge : p.y + nudge;
        p.bobStartY = p.y;
        p.bobStartTime = p.burstTime = p.stepTime = p.finTime = now;
        p.bobPeriod = static_cast<int32_t>((RandomUInt32() & 3u) + 3u) * 250;
    }
}

int VideoSlotCravennel::PufferFrame(int steps) {
    // A puffer of size 16 reaches step 31 before its burst at 32; the last frame stands for it.
    return std::clamp(steps, 0, T::PufferFrames - 1);
}

bool VideoSlotCravennel::IsBonusRunning() const {
    return bonusState_ >= PufferPick && bonusState_ <= PufferBurst;
}

int VideoSlotCravennel::PufferUnderPointer() const {
    const VarnixPoint p = GetMousePosition();
    for (int i = 0; i < T::PufferCount; ++i) {
        const float* r = T::PufferHitRects[i];
        if (!puffers_[i].popped && IsPointInRect(p.x, p.y, r[0], r[1], r[2], r[3])) return i;
    }
    return -1;
}

void VideoSlotCravennel::PufferInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotCravennel*>(context)->OnPufferInput(event);
}

void VideoSlotCravennel::OnPufferInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    if (bonusState_ == PufferPick) {
        const int puffer = PufferUnderPointer();
        if (puffer >= 0) PickPuffer(puffer);
    } else if (bonusState_ == PufferBurst) {
        CollectPufferBonus();
        EndBonusScreen();
    }
}

void VideoSlotCravennel::PickPuffer(int puffer) {
    bonusState_ = PufferInflating;
    selectedPuffer_ = puffer;
    inflateLimit_ = static_cast<int32_t>(RandomUInt32() & 7u) + 2;
    PlayOwn(SampleInflateFirst + puffer);
    puffers_[puffer].stepTime = timeGetTime();
}

void VideoSlotCravennel::StepSelectedPuffer() {
    PufferRecord& p = puffers_[selectedPuffer_];
    const uint32_t now = timeGetTime();
    ++p.steps;
    if (p.steps % 2 == 0) bonusGameTotal_ += TotalBet();
    if (p.steps == 2 * p.size) {
        StopOwn(SampleInflateFirst + selectedPuffer_);
        PlayOwn(SamplePop);
        p.burst = 1;
        p.burstTime = now;
        StartBurstBubbles(selectedPuffer_);
    } else if (p.steps == static_cast<int32_t>(inflateLimit_ * 2.0666666)) {
        // The stop compares with an absolute step count: a puffer picked again after it passed the
        // new stop inflates until it bursts.
        PauseOwn(SampleInflateFirst + selectedPuffer_);
        bonusState_ = PufferPick;
        selectedPuffer_ = -1;
        return;
    }
    p.stepTime = now;
}

void VideoSlotCravennel::UpdateBonusGameScreen() {
    // The developer's insta-spin and auto play pick for the player: the game is played out at once.
    if (developerMode_ && (instaSpin_ || autoPlay_) && IsBonusRunning()) {
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    UpdatePuffers();
    UpdateStreamBubbles();
    UpdateBurstBubbles();
    if (bonusState_ != PufferInflating || selectedPuffer_ < 0) return;
    const PufferRecord& p = puffers_[selectedPuffer_];
    if (!p.burst && timeGetTime() - p.stepTime > T::PufferStepMs) StepSelectedPuffer();
}

void VideoSlotCravennel::UpdatePuffers() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < T::PufferCount; ++i) {
        PufferRecord& p = puffers_[i];
        if (p.burst && now - p.burstTime > T::PufferPopMs) {
            bonusState_ = PufferBurst;
            StopOwn(SampleInflateFirst + i);
            p.burst = 0;
            p.popped = 1;
            bonusTimer_ = now;
            continue;
        }
        if (p.popped || p.burst) continue;
        if (now - p.finTime > T::PufferFinMs) {
            p.finFrame = (p.finFrame + 1) % 4;
            p.finTime = now;
        }
        // Bobbing: along the leg, then the direction turns and a new leg is drawn.
        const float base = T::PufferPositions[i][1];
        const float elapsed = static_cast<float>(now - p.bobStartTime);
        p.y = p.bobStartY + elapsed * (p.bobTargetY - p.bobStartY) / static_cast<float>(std::max(p.bobPeriod, 1));
        const bool done = p.bobUp ? p.y <= p.bobTargetY : p.y >= p.bobTargetY;
        if (!done) continue;
        p.y = p.bobStartY = p.bobTargetY;
        p.bobUp = p.bobUp ? 0 : 1;
        if (p.bobUp) {
            const float step = static_cast<float>(10 - static_cast<int>(RandomUInt32() % 10u)) / 600.0f;
            p.bobTargetY = p.y <= base - 0.05f ? base : p.y - step;
        } else {
            const float step = static_cast<float>(10u + RandomUInt32() % 10u) / 600.0f;
            p.bobTargetY = p.y >= base + 0.05f ? base : p.y + step;
        }
        p.bobStartTime = now;
        p.bobPeriod = static_cast<int32_t>((RandomUInt32() & 3u) + 3u) * 250;
    }
}

void VideoSlotCravennel::CollectPufferBonus() {
    for (int i = 0; i < T::PufferCount; ++i)
        StopOwn(SampleInflateFirst + i);
    StopOwn(SamplePufferMusic);
    StopOwn(SampleBubbleAmbience);
    bonusState_ = StateNone;
    RecordPufferBonusRound();
    // The win waits for the evaluation of the spin that won the bonus (EvaluateScatters), which the
    // engine's end of the bonus screen runs.
    AwardBonus();
}

void VideoSlotCravennel::RecordPufferBonusRound() {
    RecordFeatureRound(PufferBlockOffset, bonusGameTotal_);
    ShowSessionStats();
}

void VideoSlotCravennel::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    // The puffer inflating goes on; then the first puffer still afloat is picked, and again, until one
    // bursts. Every pick draws its limit as a click would.
    for (int guard = 0; guard < 1000 && bonusState_ != PufferBurst; ++guard) {
        if (bonusState_ == PufferPick) {
            int puffer = -1;
            for (int i = 0; i < T::PufferCount && puffer < 0; ++i)
                if (!puffers_[i].popped && !puffers_[i].burst) puffer = i;
            if (puffer < 0) break;
            PickPuffer(puffer);
        }
        if (bonusState_ == PufferInflating && selectedPuffer_ >= 0) {
            PufferRecord& p = puffers_[selectedPuffer_];
            if (p.burst) {
                p.burst = 0;
                p.popped = 1;
                bonusState_ = PufferBurst;
            } else {
                StepSelectedPuffer();
            }
        }
    }
    CollectPufferBonus();
}
