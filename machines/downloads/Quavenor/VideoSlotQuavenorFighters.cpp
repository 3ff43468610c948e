// VideoSlotQuavenor: the two cocks of the bonus round, frame by frame: idle in their corners, the
// walk to the centre, the five moves and the hits they land, the flying chicken's path over the
// ropes, the victim's reactions and the winner's dance.
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <string>

namespace T = VideoSlotQuavenorTables;

namespace {

// One row of the flying chicken's path: the x tween, the y of the row, the boing at its start.
struct FlightRow {
    // x is tweened from xFrom to xTo over duration milliseconds while y stays fixed for the whole
    // row, so a change of height happens as a jump between two rows.
    float xFrom, xTo;
    int32_t duration;
    float y;
    bool boing;
};
// [good, bad][phase 0..5]; the good cock's path has no phase 0.
const FlightRow FlightRows[2][6] = {
    {{375, 520, 200, 167, false},
     {375, 520, 200, 167, false},
     {-48, -155, 250, 141, false},
     {-137, 520, 400, 130, true},
     {574, 691, 250, 141, false},
     {542, -82, 400, 130, true}},
    {{157, -20, 200, 154, false},
     {157, -20, 200, 154, false},
     {-42, -142, 250, 91, false},
     {-124, 422, 400, 99, true},
     {550, 652, 250, 91, false},
     {498, -126, 400, 108, true}},
};
// The row after each phase (-1: the damaging flight's end closes the cycle).
const int32_t NextFlightPhase[2][6] = {{4, 4, 3, -1, 5, 2}, {2, 2, 3, 4, 5, -1}};
// The row the path goes on with after a cycle.
const int32_t LoopFlightPhase[2] = {4, 2};
// The last frame of each move's cycle for [good, bad] (the whirl: of each of its two loops).
const int32_t LastAttackFrame[2][T::MoveCount] = {{13, 12, 0, 13, 7}, {13, 13, 0, 14, 7}};

// The first index is the cock whose voice is heard, 0 for good and 1 for bad, not the attacker.
// The strings become part of the sound file names, so a change of spelling changes the path that
// is opened.
const char* const VoiceMoveNames[2][T::MoveCount] = {
    {"ChickenChoker", "FacePunch", "FlyingChicken", "HeadPeck", "ChickenWhirl"},
    {"ChickenChoker", "FacePunch", "FlyingChicken", "HeadPeck", "RoosterWhirl"},
};

} // namespace

// Assigning a new QuavenorFighter puts every field back to the struct's default, so it has to come
// before the position and the two timers are set.
void VideoSlotQuavenor::ResetGoodFighter() {
    const uint32_t now = timeGetTime();
    goodCock_ = QuavenorFighter();
    goodCock_.x = goodCock_.xFrom = goodCock_.xTo = 550.0f;
    goodCock_.y = 108.0f;
    goodCock_.frameTime = now;
    goodCock_.moveStart = now;
}

void VideoSlotQuavenor::ResetBadFighter() {
    const uint32_t now = timeGetTime();
    badCock_ = QuavenorFighter();
    badCock_.x = badCock_.xFrom = badCock_.xTo = -10.0f;
    badCock_.y = 107.0f;
    badCock_.frameTime = now;
    badCock_.moveStart = now;
}

// Both cocks get the same start time and the same 90 ms, so they arrive together: the good one
// leftwards from 434 to 368, the bad one rightwards from 11 to 67. UpdateFighter turns each to
// FighterDone on arrival.
void VideoSlotQuavenor::StartFightersWalkIn() {
    const uint32_t now = timeGetTime();
    auto walk = [now](QuavenorFighter& f, float from, float to, float y) {
        f.state = FighterWalking;
        f.x = f.xFrom = from;
        f.xTo = to;
        f.y = y;
        f.moveStart = now;
        f.moveDuration = 90;
    };
    walk(goodCock_, 434.0f, 368.0f, 150.0f);
    walk(badCock_, 11.0f, 67.0f, 153.0f);
}

void VideoSlotQuavenor::UpdateGoodFighter() {
    UpdateFighter(goodCock_, badCock_, true);
}

void VideoSlotQuavenor::UpdateBadFighter() {
    UpdateFighter(badCock_, goodCock_, false);
}

// The good flag must match f: the attack code picks the move, the tables and the victim of a hit
// by this flag, not by the references passed in.
void VideoSlotQuavenor::UpdateFighter(QuavenorFighter& f, QuavenorFighter& other, bool good) {
    const uint32_t now = timeGetTime();
    // The unsigned subtraction stays correct when the millisecond counter wraps round to zero.
    const bool step = now - f.frameTime > FrameStepMs;
    switch (f.state) {
    case FighterIdle:
        if (step) {
            f.frame = f.frame >= (good ? 8 : 7) ? 0 : f.frame + 1;
            f.frameTime = now;
        }
        break;
    case FighterWalking:
        // Positions are compared as whole pixels, so the walk can count as finished a fraction of
        // a pixel short: 368.4 truncates to 368, the good cock's target.
        if (static_cast<int>(f.x) == static_cast<int>(f.xTo))
            f.state = FighterDone;
        else
            f.x = LerpClamped(f.xFrom, f.xTo, now - f.moveStart, static_cast<uint32_t>(f.moveDuration));
        break;
    case FighterAttacking:
        UpdateAttack(f, other, good, now);
        break;
    case FighterHitByFlyingChicken:
        UpdateFlightReaction(f, good, now);
        break;
    case FighterWinning:
        if (!step) break;
        f.frameTime = now;
        if (good) {
            f.frame = f.frame >= 13 ? 0 : f.frame + 1;
        } else {
            // The bad cock's dance runs forwards and backwards. At each end the frame is put back
            // in range and the direction flips, so the end frames last two steps: 13, 14, 14, 13
            // and later 1, 0, 0, 1.
            if (f.winDirection) {
                if (++f.frame > 14) {
                    f.frame = 14;
                    f.winDirection = false;
                }
            } else if (--f.frame < 0) {
                f.frame = 0;
                f.winDirection = true;
            }
            // The good cock on the floor beside the winner.
            other.frame = other.frame >= 11 ? 0 : other.frame + 1;
        }
        break;
    default:
        break;
    }
}

// Runs on each update of an attack, so crowdLevel_ and crowdThrow_ act as latches that keep a
// swell or a volley from starting again while the hit count stands still.
void VideoSlotQuavenor::CrowdReaction(const QuavenorFighter& attacker, bool good) {
    const int32_t hits = attacker.hitsLanded;
    if (hits == 4 && crowdLevel_ != 3) {
        crowdLevel_ = 3;
        PlayOwn(SampleCrowdSwellFirst + 1);
    } else if (hits == 3 && crowdLevel_ != 2) {
        crowdLevel_ = 2;
        PlayOwn(SampleCrowdSwellFirst);
    }
    if (good || (hits != 3 && hits != 4) || crowdThrow_) return;
    // The crowd throws at the opponent's bigger attacks.
    crowdThrow_ = true;
    // Four hits ask for 2 to 7 items, three hits for 2 to 4; a random value of 11 gives 11 % 6 + 2
    // = 7 at four hits. Items already in use are skipped, so fewer may fly.
    const int n = hits == 4 ? static_cast<int>(RandomUInt32() % 6u) + 2 : static_cast<int>(RandomUInt32() % 3u) + 2;
    for (int i = 0; i < n && i < T::ThrownItemCount; ++i)
        if (thrownItems_[i].state == 0) ThrowItem(i);
}

// Rearms the crowd's throw after an even count of finished cycles. A latch set at three hits
// therefore outlasts that cycle, as 3 is odd, and is released by the next test made at 4.
void VideoSlotQuavenor::ThrowFlagTest(const QuavenorFighter& attacker, bool good) {
    if (!good && attacker.hitsLanded % 2 == 0) crowdThrow_ = false;
}

// Health is not held at zero here, which is why EndAttackCycle tests for zero or below. The popup
// shows the prize per hit, and only the player's hits have one.
void VideoSlotQuavenor::LandHit(QuavenorFighter& attacker, bool good, int move) {
    QuavenorFighter& victim = good ? badCock_ : goodCock_;
    victim.health -= 10;
    attacker.cycleHit = true;
    if (good) SpawnPrizePopup(0.5f, 1.0f / 6.0f, perHitPrizes_[move]);
}

// Closes one cycle of a move and decides whether another follows. With a hit count of 3, the third
// call raises hitsLanded from 2 to 3 and ends the attack.
void VideoSlotQuavenor::EndAttackCycle(QuavenorFighter& attacker, QuavenorFighter& victim, bool good, int move) {
    attacker.frame = 0;
    // Tested before the increment, so the parity is that of the cycles finished before this one.
    ThrowFlagTest(attacker, good);
    ++attacker.hitsLanded;
    attacker.cycleHit = false;
    // The bad cock also stops early once the good cock has no health left; the good cock's attack
    // ends by count alone.
    const bool over = attacker.hitsLanded >= hitCounts_[move] || (!good && goodCock_.health <= 0);
    if (over) {
        attacker.state = FighterDone;
        // The victim of the flying chicken runs a reaction loop of its own, which has no end, so
        // it is stopped together with the attack.
        if (move == T::FlyingChicken) victim.state = FighterDone;
        if (move == T::RoosterWhirl) StopOwn(SampleWhirlLoop);
    } else if (move == T::FlyingChicken) {
        StartFlightRow(attacker, good, LoopFlightPhase[good ? 0 : 1]);
    }
}

void VideoSlotQuavenor::UpdateAttack(QuavenorFighter& f, QuavenorFighter& victim, bool good, uint32_t now) {
    const int32_t move = good ? playerMove_ : opponentMove_;
    // The move indexes several tables further down, so a value outside them leaves the fighter
    // untouched.
    if (move < 0 || move >= T::MoveCount) return;
    CrowdReaction(f, good);
    // The flight is driven by position and elapsed time, so it is updated on each call and skips
    // the frame timer below.
    if (move == T::FlyingChicken) {
        UpdateFlight(f, victim, good, now);
        return;
    }
    if (now - f.frameTime <= FrameStepMs) return;
    f.frameTime = now;
    // Hits are tested on the frame that is about to be left. A call advances one frame at most,
    // however late it comes, so a hit frame can't be jumped over.
    const int32_t frame = f.frame;
    switch (move) {
    case T::ChickenChoker:
        if (frame == (good ? 7 : 8)) {
            LandHit(f, good, move);
            PlayFighterMoveSound(good, move);
        }
        break;
    case T::FacePunch:
        if (frame == 3) {
            PlayPunchSound();
            LandHit(f, good, move);
            PlayFighterMoveSound(good, move);
        }
        break;
    case T::HeadPeck:
        // The peck sound comes at frame 4 for both cocks, but the bad cock's hit lands one frame
        // later.
        if (frame == 4) PlayHeadPeckSound();
        if (frame == (good ? 4 : 5)) {
            LandHit(f, good, move);
            PlayFighterMoveSound(good, move);
        }
        break;
    case T::RoosterWhirl:
        // The whirl plays its frames twice per cycle, and the whirlCount test limits it to one hit
        // in the first loop.
        if (frame == 4 && f.whirlCount == 0) {
            LandHit(f, good, move);
            PlayFighterMoveSound(good, move);
        }
        break;
    default:
        break;
    }
    ++f.frame;
    // The table holds the last valid frame, so 13 means fourteen frames, 0 to 13. The whirl's 7
    // gives two loops of eight, sixteen steps for one hit.
    if (f.frame <= LastAttackFrame[good ? 0 : 1][move]) return;
    if (move == T::RoosterWhirl && f.whirlCount == 0) {
        // The first of the cycle's two loops.
        f.whirlCount = 1;
        f.frame = 0;
        ThrowFlagTest(f, good);
        return;
    }
    f.whirlCount = 0;
    EndAttackCycle(f, victim, good, move);
}

// Puts the fighter at the row's start at once and clears contactDone, so each row can make one
// contact at most.
void VideoSlotQuavenor::StartFlightRow(QuavenorFighter& f, bool good, int phase) {
    const FlightRow& row = FlightRows[good ? 0 : 1][phase];
    f.flyingPhase = phase;
    f.x = f.xFrom = row.xFrom;
    f.xTo = row.xTo;
    f.y = row.y;
    f.moveStart = timeGetTime();
    f.moveDuration = row.duration;
    f.contactDone = false;
    if (row.boing) PlayOwn(SampleBoing);
}

void VideoSlotQuavenor::UpdateFlight(QuavenorFighter& f, QuavenorFighter& victim, bool good, uint32_t now) {
    const int side = good ? 0 : 1;
    // Arrival is tested before the position moves on, so the last position of a row still gets its
    // contact test in the call that reached it.
    if (static_cast<int>(f.x) == static_cast<int>(f.xTo)) {
        // The good cock's first rows lead into 4, 5, 2, 3 and its later cycles restart at 4; the
        // bad cock goes 2, 3, 4, 5 and restarts at 2.
        const int32_t next = NextFlightPhase[side][f.flyingPhase];
        if (next < 0)
            EndAttackCycle(f, victim, good, T::FlyingChicken);
        else
            StartFlightRow(f, good, next);
        return;
    }
    f.x = LerpClamped(f.xFrom, f.xTo, now - f.moveStart, static_cast<uint32_t>(f.moveDuration));
    if (f.contactDone) return;
    const int x = static_cast<int>(f.x);
    // The bounce off the ropes that only brushes the victim, then the flight that hits.
    const bool brush = good ? (f.flyingPhase == 5 && x <= 409) : (f.flyingPhase == 3 && x >= 0);
    // The tests are thresholds, not exact positions, so a late update that jumps past the victim
    // still makes contact. The good cock flies from -137 to 520 in 400 ms and strikes from x = 10,
    // about 90 ms in.
    const bool strike = good ? (f.flyingPhase == 3 && x >= 10) : (f.flyingPhase == 5 && x <= 409);
    if (!brush && !strike) return;
    f.contactDone = true;
    PlayPunchSound();
    if (strike) LandHit(f, good, T::FlyingChicken);
    PlayFighterMoveSound(good, T::FlyingChicken);
    // The victim's flyingPhase is used as a reaction number here, not as a row of the path. The
    // start frame must lie in the range UpdateFlightReaction plays for that number: a brushed good
    // cock enters 7 at frame 3 and runs to 9.
    victim.frameTime = now;
    if (good) {
        victim.flyingPhase = brush ? 8 : 7;
        victim.frame = brush ? 4 : 10;
    } else {
        victim.flyingPhase = brush ? 7 : 8;
        victim.frame = brush ? 3 : 10;
    }
}

void VideoSlotQuavenor::UpdateFlightReaction(QuavenorFighter& f, bool good, uint32_t now) {
    if (now - f.frameTime <= FrameStepMs) return;
    f.frameTime = now;
    // good victim: 6 loops 0..2, 7 runs to 9, 8 to 14; bad victim: 6 loops 0..3, 7 runs to 14, 8 to 9.
    int32_t last = 0;
    if (f.flyingPhase == 6)
        last = good ? 2 : 3;
    else if (f.flyingPhase == 7)
        last = good ? 9 : 14;
    else
        last = good ? 14 : 9;
    // Reactions 7 and 8 play once and fall back to loop 6, which restarts itself the same way.
    if (++f.frame > last) {
        f.frame = 0;
        f.flyingPhase = 6;
    }
}

// One sample slot serves all four recordings, so the chosen file is opened just before it is
// played.
void VideoSlotQuavenor::PlayHeadPeckSound() {
    OpenOwn(SampleHeadPeck,
            std::string(FightSoundFolder) + "QuavenorHeadPeck" + std::to_string((RandomUInt32() & 3u) + 1u) + ".ogg");
    PlayOwn(SampleHeadPeck);
}

void VideoSlotQuavenor::PlayPunchSound() {
    OpenOwn(SamplePunch,
            std::string(FightSoundFolder) + "QuavenorPunch" + std::to_string(RandomUInt32() % 11u + 1u) + ".ogg");
    PlayOwn(SamplePunch);
}

// Callers pass the attacker's good flag as badCock, which selects the victim's voice. For a move
// out of range no new file is opened.
void VideoSlotQuavenor::PlayFighterMoveSound(bool badCock, int move) {
    // The voice is the victim's: the player's hits sound the bad cock.
    const uint32_t n = RandomUInt32() % 10u + 1u;
    if (move >= 0 && move < T::MoveCount) {
        const std::string voice = badCock ? "BadCock/QuavenorBadCock" : "GoodCock/QuavenorGoodCock";
        OpenOwn(SampleFighterMove, std::string(FightSoundFolder) + voice + VoiceMoveNames[badCock ? 1 : 0][move] +
                                       std::to_string(n) + ".ogg");
    }
    PlayOwn(SampleFighterMove);
}
