// VideoSlotCravennel: the rising air bubbles (decoration only) over the reels, in the Bubble Spins, in
// the Puffer Bonus' five streams and at a puffer's burst. Each set starts its bubbles in bursts.
#include "machines/downloads/Cravennel/VideoSlotCravennel.h"

#include "engine/VarnixRandom.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotCravennelTables;

namespace {

// Shared by the reel bubbles and the spin bubbles, which DrawForeground draws with this one
// texture.
const std::string BubbleTexture = std::string(VideoSlotCravennel::ImageFolder) + "Bubble.png";
// The 29 is in the units of an 800-wide screen. The reel and stream bubbles take it off their
// column's x; the spin and burst bubbles pass their drawn x as it is.
constexpr float HalfBubbleWidth = 29.0f / 800.0f;

// The short wait between two bubbles of a burst: 150 + (draw x 50) % 3 ms, in 32-bit arithmetic.
int32_t ShortBubbleWait() {
    // The wait is 150, 151 or 152 ms: a draw of 1 gives 50 % 3 = 2, so 152.
    return 150 + static_cast<int32_t>((RandomUInt32() * 50u) % 3u);
}

// The stream's wait between bursts: 5000 + (draw x 1000) % 5 ms.
int32_t StreamWait() {
    // The remainder adds at most 4 ms, so the wait stays between 5000 and 5004 ms.
    return 5000 + static_cast<int32_t>((RandomUInt32() * 1000u) % 5u);
}

int32_t ReelBubbleWait() {
    // One of 10, 15, 20, 25 or 30 seconds: a draw of 7 leaves 2, which gives 20000 ms.
    return 10000 + static_cast<int32_t>(RandomUInt32() % 5u) * 5000;
}

} // namespace

// The reel bubbles are both moved and drawn here, after the base foreground so that they lie over
// it. The spin bubbles are only drawn here; UpdateInGameBonusScreen moves them.
void VideoSlotCravennel::DrawForeground() {
    Base::DrawForeground();
    UpdateReelBubbles();
    reelBubbles_.Draw(BubbleTexture, timeGetTime());
    // The same states 6 to 9 in which UpdateInGameBonusScreen moves the spin bubbles, so none is
    // drawn standing still during the fades.
    if (screen_ == ScreenInGameBonus && bonusState_ >= BubblesShake && bonusState_ <= BubblesResult &&
        spinBubbles_.LiveCount() > 0)
        spinBubbles_.Draw(BubbleTexture, timeGetTime());
}

// --- over the reels ---------------------------------------------------------------------------------------

void VideoSlotCravennel::InitReelBubbles() {
    // After this the first burst is 10 to 30 seconds away; the target of 1 is replaced when that
    // burst begins.
    reelBubbles_.Clear();
    reelBurst_ = BubbleBurst{};
    reelBurst_.target = 1;
    reelBurst_.timer = timeGetTime();
    reelBurst_.interval = ReelBubbleWait();
}

void VideoSlotCravennel::SpawnReelBubble() {
    static const float columns[5] = {140.0f, 260.0f, 400.0f, 515.0f, 640.0f};
    // The middle column, for example, gives 400/800 - 29/800 = 0.46375 of the screen width.
    const float x = columns[RandomUInt32() % 5u] / 800.0f - HalfBubbleWidth;
    const float scale = CravennelBubbleSet::DrawScale();
    const float y = static_cast<float>(365u + RandomUInt32() % 50u) / 600.0f;
    // Only a bubble that was really started is counted. If Spawn refuses, the count stays below
    // the target and UpdateReelBubbles tries again after the next short wait.
    if (reelBubbles_.Spawn(x, y, scale, timeGetTime())) ++reelBurst_.count;
}

// Two waits share one timer: the long one before a burst and the short one between its bubbles. A
// burst begins only when no bubble is counted as up, and it ends on the first short wait that
// finds the count at its target.
void VideoSlotCravennel::UpdateReelBubbles() {
    const uint32_t now = timeGetTime();
    BubbleBurst& b = reelBurst_;
    // The unsigned difference stays right when the millisecond clock wraps; it is widened so that
    // it compares correctly with the signed interval.
    const bool waited = static_cast<int64_t>(now - b.timer) > b.interval;
    if (!b.bursting && b.count == 0 && waited) {
        b.bursting = 1;
        b.timer = now;
        b.interval = ShortBubbleWait();
        // Between 5 and 10 bubbles.
        b.target = 5 + static_cast<int32_t>(RandomUInt32() % 6u);
    } else if (b.bursting && waited) {
        if (b.count < b.target)
            SpawnReelBubble();
        else
            b.bursting = 0;
        b.timer = now;
        b.interval = ShortBubbleWait();
    }
    const int finished = reelBubbles_.Update(now);
    if (finished > 0 && b.count > 0) {
        b.count = std::max(0, b.count - finished);
        // The long wait starts when the last bubble has gone, not when the burst stops starting
        // them, so a quiet spell follows every burst.
        if (b.count == 0) {
            b.timer = now;
            b.interval = ReelBubbleWait();
        }
    }
}

// --- the Bubble Spins ---------------------------------------------------------------------------------------

void VideoSlotCravennel::InitSpinBubbles() {
    // Runs when the feature starts and again before each further spin, so every spin's bursts grow
    // from 3 again.
    spinBubbles_.Clear();
    spinBurstSize_ = 3;
    spinBubbleTimer_ = timeGetTime();
}

void VideoSlotCravennel::SpawnSpinBubbles() {
    const uint32_t now = timeGetTime();
    // The limit of 130 is checked before each bubble, so a burst of 15 with 125 up starts at most
    // 5. A burst size of 0 starts none.
    for (int i = 0; i < spinBurstSize_ && spinBubbles_.LiveCount() < 130; ++i) {
        const float scale = CravennelBubbleSet::DrawScale();
        const float x = static_cast<float>(185u + RandomUInt32() % 395u) / 800.0f;
        const float y = static_cast<float>(365u + RandomUInt32() % 50u) / 600.0f;
        spinBubbles_.Spawn(x, y, scale, now);
    }
    spinBubbleTimer_ = now;
}

void VideoSlotCravennel::UpdateSpinBubbles() {
    const uint32_t now = timeGetTime();
    if (bonusState_ >= BubblesShake && bonusState_ <= BubblesStopping) {
        // The burst is started before its size grows, so sizes run 3, 4, 5 and on to 15, which
        // takes twelve bursts or about 1.6 seconds. While 130 bubbles are up, neither the size nor
        // the timer moves.
        if (now - spinBubbleTimer_ >= 135 && spinBubbles_.LiveCount() <= 129) {
            SpawnSpinBubbles();
            spinBurstSize_ = std::min(spinBurstSize_ + 1, 15);
            spinBubbleTimer_ = now;
        }
    } else if (bonusState_ == BubblesResult) {
        // Bursts come about twice as often here but shrink by one each time, so the stream thins
        // out and stops once the size reaches 0.
        if (now - spinBubbleTimer_ >= 68 && spinBubbles_.LiveCount() <= 129) {
            SpawnSpinBubbles();
            spinBurstSize_ = std::max(spinBurstSize_ - 1, 0);
            spinBubbleTimer_ = now;
        }
    }
    spinBubbles_.Update(now);
}

// --- the Puffer Bonus -----------------------------------------------------------------------------------------

void VideoSlotCravennel::InitStreamBubbles() {
    // The five streams share one start time and their waits differ by at most 4 ms, so their first
    // bursts begin almost together.
    const uint32_t now = timeGetTime();
    streamBubbles_.assign(5, CravennelBubbleSet(CravennelBubbleSet::StreamStyle()));
    for (BubbleBurst& b : streamBursts_) {
        b = BubbleBurst{};
        b.target = 1 + static_cast<int32_t>(RandomUInt32() % 5u);
        b.timer = now;
        b.interval = StreamWait();
    }
}

void VideoSlotCravennel::UpdateStreamBubbles() {
    static const float streamX[5] = {80.0f, 240.0f, 400.0f, 560.0f, 720.0f};
    const uint32_t now = timeGetTime();
    // Before InitStreamBubbles has run the vector is empty and nothing happens; the 5 keeps the
    // index inside the fixed arrays of columns and burst controllers.
    for (size_t s = 0; s < streamBubbles_.size() && s < 5; ++s) {
        BubbleBurst& b = streamBursts_[s];
        const bool waited = static_cast<int64_t>(now - b.timer) > b.interval;
        if (!b.bursting && b.count == 0 && waited) {
            b.bursting = 1;
            b.timer = now;
            b.interval = ShortBubbleWait();
            // The two low bits give 0 to 3, so a burst aims at 2 to 5 bubbles.
            b.target = 2 + static_cast<int32_t>(RandomUInt32() & 3u);
        } else if (b.bursting && waited) {
            if (b.count < b.target) {
                const float scale = CravennelBubbleSet::DrawScale();
                // A height of 1.0 starts the bubble at the bottom of the screen, under its
                // stream's column.
                if (streamBubbles_[s].Spawn(streamX[s] / 800.0f - HalfBubbleWidth, 1.0f, scale, now)) ++b.count;
            } else {
                b.bursting = 0;
            }
            b.timer = now;
            b.interval = ShortBubbleWait();
        }
        const int finished = streamBubbles_[s].Update(now);
        if (finished > 0 && b.count > 0) {
            b.count = std::max(0, b.count - finished);
            if (b.count == 0) {
                b.interval = StreamWait();
                b.timer = now;
            }
        }
    }
}

// Leaves the controller idle with a count of 0; StartBurstBubbles sets its own target and
// interval.
void VideoSlotCravennel::InitBurstBubbles() {
    burstBubbles_.Clear();
    burstBurst_ = BubbleBurst{};
    burstBurst_.target = 10;
    burstBurst_.interval = 67;
    burstBurst_.timer = timeGetTime();
}

// The count is not reset here but only in InitBurstBubbles, which therefore has to run before the
// burst of a new round. The bubble started at once counts towards the target, so a target of 5
// leaves four for UpdateBurstBubbles.
void VideoSlotCravennel::StartBurstBubbles(int puffer) {
    burstPuffer_ = puffer;
    burstBurst_.bursting = 1;
    burstBurst_.target = 5 + static_cast<int32_t>(RandomUInt32() % 6u);
    burstBurst_.timer = timeGetTime();
    burstBurst_.interval = 20;
    SpawnBurstBubble();
}

void VideoSlotCravennel::SpawnBurstBubble() {
    const float scale = CravennelBubbleSet::DrawScale();
    const float x = puffers_[burstPuffer_].x + static_cast<float>(35u + RandomUInt32() % 75u) / 800.0f;
    // The height comes from the puffer's place in the table, not from its current bobbing y, while
    // x is the puffer's own.
    const float y = T::PufferPositions[burstPuffer_][1] + static_cast<float>(35u + RandomUInt32() % 85u) / 600.0f;
    burstBubbles_.Spawn(x, y, scale, timeGetTime());
    // The count is not lowered when bubbles die: a burst starts its target in all.
    ++burstBurst_.count;
}

void VideoSlotCravennel::UpdateBurstBubbles() {
    const uint32_t now = timeGetTime();
    BubbleBurst& b = burstBurst_;
    // Reaching the target is what ends the burst; the bursting flag stays set. The first wait is
    // the 20 ms from StartBurstBubbles, later ones are 50 or 75 ms.
    if (b.bursting && static_cast<int64_t>(now - b.timer) > b.interval && b.count < b.target) {
        SpawnBurstBubble();
        b.interval = (RandomUInt32() & 1u) ? 75 : 50;
        b.timer = now;
    }
    burstBubbles_.Update(now);
}
