// VideoSlotOstavin: the bats. A swarm of 25 flies in to a coffin or a reel cell, hovers and flies
// out again; a hundred background bats cross the screen while the bite bonus runs.
#include "machines/downloads/Ostavin/VideoSlotOstavin.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "machines/shared/SpriteMotion.h"
#include "platform/Clock.h"

#include <cmath>

namespace T = VideoSlotOstavinTables;

namespace {

// The swarm's rows, entering and leaving: by bat index % 3.
constexpr float SwarmRowsY[3] = {-100.0f, 134.0f, 450.0f};

} // namespace

// Parks the swarm off screen, inactive and in flight state 0. It must run before each launch: the
// two SendBatSwarm methods set targets and clocks but neither the start points nor the flight
// state, so a swarm that had already left would keep state 2 and skip its hover.
void VideoSlotOstavin::ResetBatSwarm() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < SwarmSize; ++i) {
        OstavinBat& bat = swarm_[i];
        bat.active = false;
        bat.frame = static_cast<int32_t>(RandomUInt32() & 3);
        bat.speed = static_cast<int32_t>(RandomUInt32() % 10) * 2 + 30;
        bat.size = static_cast<int32_t>(RandomUInt32() % 3) + 1;
        // Bats 0 to 11 enter at the right edge and leave on the left; bats 12 to 24 cross the
        // other way.
        bat.side = i > 11 ? 1 : 0;
        bat.x = bat.startX = bat.targetX = bat.side == 0 ? 800.0f : -180.0f;
        bat.y = bat.startY = bat.targetY = SwarmRowsY[i % 3];
        bat.bobPeriod = static_cast<int32_t>(RandomUInt32() % 100) + 50;
        // A quarter of the period, cut to whole pixels: period 50 gives 12, period 149 gives 37.
        bat.bobAmplitude = static_cast<int32_t>(static_cast<float>(bat.bobPeriod) * 0.25f);
        bat.bobOffset = 0;
        bat.flightState = 0;
        bat.frameTime = bat.moveStart = bat.bobStart = now;
    }
}

void VideoSlotOstavin::SendBatSwarmToCoffin() {
    if (selectedCoffin_ < 0) return;
    const uint32_t now = timeGetTime();
    for (OstavinBat& bat : swarm_) {
        bat.active = true;
        // The remainder is made signed before the subtraction, since an unsigned one would wrap
        // below zero. The scatter runs from -25 to 69 across and from -10 to 50 down.
        bat.targetX = static_cast<float>(T::PrizePoints[selectedCoffin_][0]) - batWidth_ / 2.0f +
                      static_cast<float>(static_cast<int32_t>(RandomUInt32() % 95) - 25);
        bat.targetY = static_cast<float>(T::PrizePoints[selectedCoffin_][1]) - batHeight_ / 2.0f +
                      static_cast<float>(static_cast<int32_t>(RandomUInt32() % 61) - 10);
        bat.frameTime = bat.moveStart = bat.bobStart = now;
    }
}

void VideoSlotOstavin::SendBatSwarmToCell() {
    if (chosenReel_ < 0 || chosenRow_ < 0) return;
    const uint32_t now = timeGetTime();
    // chosenRow_ counts the visible rows from 0, while CellCentre counts them from 1, with row 0
    // lying above the window.
    const VarnixPoint centre = CellCentre(chosenReel_, chosenRow_ + 1);
    for (OstavinBat& bat : swarm_) {
        bat.active = true;
        // Cell centres are normalised, so they are scaled to the 800 x 600 basis. The scatter of
        // -75 to 19 leans left because the target is the image's top-left corner.
        bat.targetX = centre.x * 800.0f + static_cast<float>(static_cast<int32_t>(RandomUInt32() % 95) - 75);
        bat.targetY = centre.y * 600.0f + static_cast<float>(static_cast<int32_t>(RandomUInt32() % 61) - 75);
        bat.frameTime = bat.moveStart = bat.bobStart = now;
    }
}

bool VideoSlotOstavin::IsSwarmLeaving() const {
    // State 2 outlasts the bat's deactivation, so the answer stays true until the next
    // ResetBatSwarm. The bite bonus waits for this before it shows the reveal.
    for (const OstavinBat& bat : swarm_)
        if (bat.flightState != 2) return false;
    return true;
}

void VideoSlotOstavin::UpdateBatSwarm() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < SwarmSize; ++i) {
        OstavinBat& bat = swarm_[i];
        if (!bat.active) continue;
        if (now - bat.frameTime > FrameIntervalMs) {
            bat.frameTime = now;
            bat.frame = bat.frame >= 3 ? 0 : bat.frame + 1;
        }
        // Compared in whole pixels, so fractions in a target cannot keep a bat from arriving. The
        // test uses the position of the previous update, so a bat changes state one update after
        // its last move.
        const bool arrived = static_cast<int32_t>(bat.x) == static_cast<int32_t>(bat.targetX) &&
                             static_cast<int32_t>(bat.y) == static_cast<int32_t>(bat.targetY);
        switch (bat.flightState) {
        case 0:
            if (arrived) {
                bat.flightState = 1;
                bat.moveStart = now;
            } else {
                bat.x = InterpolateClampedTruncated(bat.startX, bat.targetX, now - bat.moveStart, SwarmFlightMs);
                bat.y = InterpolateClampedTruncated(bat.startY, bat.targetY, now - bat.moveStart, SwarmFlightMs);
            }
            break;
        case 1:
            // moveStart times the hover here and the flight in the other states. The way out
            // starts from wherever the bat hovers and returns to the row it came in on, so with
            // 1000 ms of flight and 250 ms of hover the swarm turns after about 1.25 seconds.
            if (now - bat.moveStart > SwarmHoverMs) {
                bat.startX = bat.x;
                bat.startY = bat.y;
                bat.targetX = bat.side == 0 ? -100.0f : 800.0f;
                bat.targetY = SwarmRowsY[i % 3];
                bat.flightState = 2;
                bat.moveStart = now;
            }
            break;
        default:
            if (arrived) {
                bat.active = false;
            } else {
                bat.x = InterpolateClampedTruncated(bat.startX, bat.targetX, now - bat.moveStart, SwarmFlightMs);
                bat.y = InterpolateClampedTruncated(bat.startY, bat.targetY, now - bat.moveStart, SwarmFlightMs);
            }
            break;
        }
        // The bob is kept apart from y so that it cannot disturb the arrival test. With period 100
        // and amplitude 25 the offset peaks about 157 ms after the start and a full swing takes
        // about 628 ms.
        bat.bobOffset =
            static_cast<int32_t>(std::sin(static_cast<double>(now - bat.bobStart) / bat.bobPeriod) * bat.bobAmplitude);
    }
}

void VideoSlotOstavin::DrawBatSwarm() {
    for (const OstavinBat& bat : swarm_)
        if (bat.active)
            DrawBonusImage(batImages_[bat.side & 1][bat.frame & 3], static_cast<float>(static_cast<int32_t>(bat.x)),
                           static_cast<float>(static_cast<int32_t>(bat.y + static_cast<float>(bat.bobOffset))));
}

void VideoSlotOstavin::RespawnBackgroundBat(int i) {
    OstavinBat& bat = backgroundBats_[i];
    bat.active = true;
    bat.frame = static_cast<int32_t>(RandomUInt32() & 3);
    bat.side = static_cast<int32_t>(RandomUInt32() & 1);
    bat.speed = static_cast<int32_t>(RandomUInt32() % 10) * 2 + 30;
    bat.size = static_cast<int32_t>(RandomUInt32() % 3) + 1;
    // A larger size starts farther outside the edge, which spreads the entries: with a width of
    // 64, size 1 starts 64 pixels out and size 3 starts 192.
    const float reach = batWidth_ * static_cast<float>(bat.size);
    bat.x = bat.side == 0 ? 800.0f + reach : -reach;
    // The first 25 bats keep to the top, y from -25 to 24; the others fly between 330 and 549,
    // which leaves the middle band free.
    bat.y = i < 25 ? static_cast<float>(static_cast<int32_t>(RandomUInt32() % 50) - 25)
                   : static_cast<float>(RandomUInt32() % 220 + 330);
    bat.bobPeriod = static_cast<int32_t>(RandomUInt32() % 100) + 50;
    bat.bobAmplitude = static_cast<int32_t>(static_cast<float>(bat.bobPeriod) * 0.25f);
    bat.bobOffset = 0;
    bat.frameTime = bat.moveStart = bat.bobStart = timeGetTime();
}

void VideoSlotOstavin::ResetBackgroundBats() {
    for (int i = 0; i < BackgroundBatCount; ++i)
        RespawnBackgroundBat(i);
}

void VideoSlotOstavin::UpdateBackgroundBats() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < BackgroundBatCount; ++i) {
        OstavinBat& bat = backgroundBats_[i];
        if (!bat.active) continue;
        if (now - bat.frameTime > FrameIntervalMs) {
            bat.frameTime = now;
            bat.frame = bat.frame >= 3 ? 0 : bat.frame + 1;
        }
        const float reach = batWidth_ * static_cast<float>(bat.size);
        // The exit limit mirrors the entry point on the other side, so a new bat is not taken for
        // one that has already crossed.
        if ((bat.side == 1 && bat.x > 800.0f + reach) || (bat.side == 0 && bat.x < -reach)) {
            RespawnBackgroundBat(i);
            // The respawn reads the clock again, so its moveStart may be later than `now`; going
            // on with this bat could wrap the unsigned elapsed time to a huge step.
            continue;
        }
        const uint32_t elapsed = now - bat.moveStart;
        // moveStart advances only when the bat moves, so updates less than 10 ms apart add up
        // instead of being lost.
        if (elapsed >= 10) {
            // Speed 30 means 0.3 pixels per millisecond; 20 ms at speed 40 moves a bat 8 pixels.
            const float step = static_cast<float>(elapsed) * 0.01f * static_cast<float>(bat.speed);
            bat.x += bat.side == 1 ? step : -step;
            bat.moveStart = now;
            bat.bobOffset = static_cast<int32_t>(std::sin(static_cast<double>(now - bat.bobStart) / bat.bobPeriod) *
                                                 bat.bobAmplitude);
        }
    }
}

void VideoSlotOstavin::DrawBackgroundBats() {
    for (const OstavinBat& bat : backgroundBats_)
        if (bat.active)
            DrawBonusImage(batImages_[bat.side & 1][bat.frame & 3], bat.x, bat.y + static_cast<float>(bat.bobOffset));
}
