// VideoSlotBrenlock: the drilling bonus: the start, the pumping of the reservoir, the oil drops and the
// gushes, the turns (the pick, the bit shown, the drilling, the pause), the final pumping and its drain,
// and the input of the "BonusRoundInputPanel" (left-button releases only).
#include "machines/downloads/Brenlock/VideoSlotBrenlock.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotBrenlockTables;

namespace {

constexpr int P = T::PlayerRig;
// The clock step of a bonus played at once.
constexpr uint32_t AtOnceStepMs = 100;

} // namespace

// --- helpers ------------------------------------------------------------------------------------------------

bool VideoSlotBrenlock::IsInBitRect(int bit, float x, float y) {
    const float(&r)[4] = T::BitRects[bit];
    return IsPointInRect(x, y, r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth,
                         r[3] / PixelBasisHeight);
}

int VideoSlotBrenlock::BitAt(float x, float y) {
    for (int bit = 0; bit < T::BitCount; ++bit)
        if (IsInBitRect(bit, x, y)) return bit;
    return -1;
}

int VideoSlotBrenlock::DrillLoopForSpeed(int32_t speed) {
    return speed < 15 ? 0 : speed < 30 ? 1 : 2;
}

bool VideoSlotBrenlock::AnyRigPumps() const {
    return std::any_of(std::begin(rigs_), std::end(rigs_), [](const DrillRig& rig) { return rig.pumping; });
}

void VideoSlotBrenlock::DealDrillBits() {
    bool dealt[T::BitSpeedCount] = {};
    for (DrillBit& bit : bits_) {
        uint32_t index = RandomUInt32() % T::BitSpeedCount;
        while (dealt[index])
            index = RandomUInt32() % T::BitSpeedCount;
        dealt[index] = true;
        bit.speed = T::BitSpeeds[index];
    }
}

void VideoSlotBrenlock::GiveRivalsTheOtherBits() {
    const int32_t player = rigs_[P].bit;
    int32_t left = static_cast<int32_t>(RandomUInt32() % T::BitCount);
    while (left == player)
        left = static_cast<int32_t>(RandomUInt32() % T::BitCount);
    int32_t right = static_cast<int32_t>(RandomUInt32() % T::BitCount);
    while (right == player || right == left)
        right = static_cast<int32_t>(RandomUInt32() % T::BitCount);
    rigs_[0].bit = left;
    rigs_[2].bit = right;
}

// --- the start ----------------------------------------------------------------------------------------------

void VideoSlotBrenlock::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    ClearBonusAward();
    const uint32_t now = timeGetTime();
    bonusGameTotal_ = 0;
    pickedBit_ = -1;
    bitUnderMouse_ = -1;
    oilLevel_ = T::OilLevelStart / PixelBasisHeight;
    picksLeft_ = T::PicksForCount(bonusCount_);
    pumpingOn_ = true;
    pumpingPaused_ = false;
    // The reservoir: m drawn first, then a.
    const int32_t m = static_cast<int32_t>(RandomUInt32() % 7 + 2);
    const int32_t a = static_cast<int32_t>(RandomUInt32() & 3u);
    totalOil_ = remainingOil_ = (T::OilBase + a) * betPerLine_ * m;
    lastPumpUpdate_ = now;
    DealDrillBits();
    for (DrillRig& rig : rigs_) {
        rig.depth = T::DepthStart;
        rig.bit = 0;
        rig.earnings = 0.0f;
        rig.pumped = 0.0f;
        rig.pumping = false;
        rig.pumpRate = T::PumpRate;
        rig.time = now;
        for (OilDrop& drop : rig.drops)
            drop = OilDrop{false, T::DropRest, now};
        rig.newestDrop = 0;
        rig.gushPlaying = false;
        rig.gushDone = false;
    }
    drillTimer_ = now;
    PlayOwn(SampleBonusMusic);
    bonusState_ = DrillInstructions;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Brenlock drilling bonus triggered: count " + std::to_string(bonusCount_) +
                          ", picks " + std::to_string(picksLeft_) + ", oil " + std::to_string(totalOil_));
}

// --- input ------------------------------------------------------------------------------------------------------

void VideoSlotBrenlock::BonusInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotBrenlock*>(context)->OnBonusInput(event);
}

void VideoSlotBrenlock::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    OnBonusClick(mouse.x, mouse.y, timeGetTime());
}

void VideoSlotBrenlock::OnBonusClick(float x, float y, uint32_t now) {
    switch (bonusState_) {
    case DrillInstructions:
        bonusState_ = DrillChooseBit;
        break;
    case DrillChooseBit: {
        if (rigs_[P].pumping) break;
        // The rectangles share their edges: a release on one picks the upper bit, once.
        const int bit = BitAt(x, y);
        if (bit >= 0) PickBit(bit, now);
        break;
    }
    case DrillFinalPumping:
        if (picksLeft_ == 0 && rigs_[P].pumping) DrainOil(now);
        break;
    case DrillFinished:
        SettleBonus();
        EndBonusScreen();
        break;
    default:
        break;
    }
}

void VideoSlotBrenlock::PickBit(int bit, uint32_t now) {
    bonusState_ = DrillBitChosen;
    // The speeds are dealt only now: the pick is blind.
    DealDrillBits();
    --picksLeft_;
    pickedBit_ = bit;
    rigs_[P].bit = bit;
    GiveRivalsTheOtherBits();
    drillTimer_ = now;
}

// --- the frame ----------------------------------------------------------------------------------------------------

void VideoSlotBrenlock::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    if (PlaysItself()) {
        // The developer's insta-spin or auto play: the bonus plays itself out at once.
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    UpdateDrillBonus(timeGetTime());
}

void VideoSlotBrenlock::UpdateDrillBonus(uint32_t now) {
    // The win shown and paid: the integer parts of the player's drilling and pumping.
    bonusGameTotal_ =
        static_cast<int64_t>(rigs_[P].earnings) + static_cast<int64_t>(rigs_[P].pumped);
    UpdatePumping(now);
    UpdateDrops(now);
    UpdateStates(now);
}

void VideoSlotBrenlock::RecountOil() {
    int64_t drawn = 0;
    for (const DrillRig& rig : rigs_)
        drawn += static_cast<int64_t>(rig.pumped);
    remainingOil_ = static_cast<int32_t>(totalOil_ - drawn);
    // The surface sinks by 105 pixels as the reservoir empties.
    const float share = totalOil_ > 0 ? static_cast<float>(drawn) / static_cast<float>(totalOil_) : 0.0f;
    oilLevel_ = (share * T::OilSink + T::OilLevelStart) / PixelBasisHeight;
}

void VideoSlotBrenlock::UpdatePumping(uint32_t now) {
    if (pumpingOn_ && !pumpingPaused_) {
        if (remainingOil_ < 1) {
            // The reservoir is empty: the turn (or the final pumping) ends.
            pumpingOn_ = false;
            if (bonusState_ == DrillDrilling) FadeOutDrillLoops();
            bonusState_ = DrillTurnEnded;
            drillTimer_ = now;
            return;
        }
        const float seconds = static_cast<float>(now - lastPumpUpdate_) / 1000.0f;
        for (DrillRig& rig : rigs_)
            if (rig.pumping) rig.pumped += static_cast<float>(rig.pumpRate) * seconds;
        lastPumpUpdate_ = now;
        RecountOil();
    } else if (pumpingPaused_) {
        // The pause does not count on the pumping's clock.
        lastPumpUpdate_ = now;
    }
}

void VideoSlotBrenlock::UpdateDrops(uint32_t now) {
    for (int r = 0; r < T::RigCount; ++r) {
        DrillRig& rig = rigs_[r];
        if (!rig.pumping) {
            for (OilDrop& drop : rig.drops)
                drop.time = now;
            continue;
        }
        VarnixBinkVideo* gush = gushMovies_[r].get();
        if (rig.gushPlaying && !(gush && gush->IsPlaying())) {
            rig.gushPlaying = false;
            rig.gushDone = true;
        }
        for (int j = 0; j < T::DropCount; ++j) {
            OilDrop& drop = rig.drops[j];
            if (!drop.active) continue;
            if (j == 0 && !rig.gushPlaying && !rig.gushDone && drop.y <= T::DropTop) {
                // The first drop reaches the top: the gush.
                rig.gushPlaying = true;
                if (gush && !atOnce_) {
                    gush->Stop();
                    gush->Play(false);
                }
                if (r == P) PlayOwn(SampleOilSpray);
            }
            if (j != rig.newestDrop) continue;
            if (drop.y <= T::DropTop) drop.active = false;
            if (drop.y <= T::DropNext) {
                rig.newestDrop = (rig.newestDrop + 1) % T::DropCount;
                if (rig.newestDrop == 0) rig.gushDone = false;
                rig.drops[rig.newestDrop] = OilDrop{true, T::DropNew, now};
            }
        }
        for (OilDrop& drop : rig.drops) {
            if (!drop.active) continue;
            drop.y -= T::DropSpeed * static_cast<float>(now - drop.time) / 1000.0f;
            drop.time = now;
        }
    }
}

void VideoSlotBrenlock::ResumePumping(uint32_t now) {
    pumpingPaused_ = false;
    lastPumpUpdate_ = now;
}

void VideoSlotBrenlock::UpdateStates(uint32_t now) {
    switch (bonusState_) {
    case DrillChooseBit:
        // While the player's rig pumps, the turns run without picks.
        if (!rigs_[P].pumping) break;
        bonusState_ = DrillDrilling;
        DealDrillBits();
        --picksLeft_;
        GiveRivalsTheOtherBits();
        if (AnyRigPumps()) ResumePumping(now);
        for (DrillRig& rig : rigs_)
            rig.time = now;
        lastPumpUpdate_ = now;
        drillTimer_ = now;
        break;
    case DrillBitChosen:
        if (now - drillTimer_ <= T::BitShownMs) break;
        bonusState_ = DrillDrilling;
        if (rigs_[0].pumping || rigs_[2].pumping) ResumePumping(now);
        for (DrillRig& rig : rigs_)
            rig.time = now;
        LoopOwn(SampleDrillLoopFirst + DrillLoopForSpeed(bits_[rigs_[P].bit].speed));
        lastPumpUpdate_ = now;
        drillTimer_ = now;
        break;
    case DrillDrilling:
        if (now - drillTimer_ <= T::DrillingMs) {
            for (int r = 0; r < T::RigCount; ++r)
                if (!rigs_[r].pumping) DrillRigStep(r, now);
            break;
        }
        FadeOutDrillLoops();
        bonusState_ = DrillTurnEnded;
        if (picksLeft_ > 0 && AnyRigPumps()) {
            pumpingPaused_ = true;
            lastPumpUpdate_ = now;
        }
        drillTimer_ = now;
        break;
    case DrillTurnEnded: {
        if (now - drillTimer_ <= T::TurnPauseMs) break;
        const bool oilLeft = remainingOil_ >= 1;
        if (picksLeft_ > 0) {
            bonusState_ = oilLeft ? DrillChooseBit : DrillFinished;
            drillTimer_ = now;
        } else {
            bonusState_ = AnyRigPumps() && oilLeft ? DrillFinalPumping : DrillFinished;
        }
        break;
    }
    case DrillFinalPumping:
        // The player's rig pumps on until the oil runs out or a click drains it; rivals alone drain
        // the rest at once.
        if (!rigs_[P].pumping) DrainOil(now);
        break;
    default:
        break;
    }
}

void VideoSlotBrenlock::DrillRigStep(int r, uint32_t now) {
    DrillRig& rig = rigs_[r];
    // speed / 600 screen heights a second: 1.28 x speed pixels.
    const float seconds = static_cast<float>(now - rig.time) / 1000.0f;
    const float pixelsPerSecond = static_cast<float>(bits_[rig.bit].speed) * PixelBasisHeight / T::DrillDivisor;
    rig.depth = std::clamp(rig.depth + seconds * pixelsPerSecond, T::DepthStart, T::Reservoir);
    rig.time = now;
    if (rig.depth >= T::Reservoir) {
        // Oil: the rig pumps from now on, its first drop rising.
        rig.pumping = true;
        pumpingOn_ = true;
        pumpingPaused_ = false;
        lastPumpUpdate_ = now;
        rig.newestDrop = 0;
        rig.drops[0] = OilDrop{true, T::DropNew, now};
        if (r == P) {
            for (int loop = 0; loop < T::DrillLoops; ++loop)
                StopOwn(SampleDrillLoopFirst + loop);
            LoopOwn(SamplePumpLoop);
        }
    }
    // One bet per line for every pixel drilled.
    rig.earnings = (rig.depth - T::DepthStart) * static_cast<float>(betPerLine_);
}

void VideoSlotBrenlock::DrainOil(uint32_t now) {
    // Every repetition adds each pumping rig's rate for the time since the last pumping update (which the
    // drain does not move), so each gets the same; at least 1 ms, or a drain on the frame of that update
    // would never end.
    const uint32_t ms = std::max<uint32_t>(now - lastPumpUpdate_, 1u);
    const float seconds = static_cast<float>(ms) / 1000.0f;
    while (remainingOil_ > 0 && AnyRigPumps()) {
        for (DrillRig& rig : rigs_)
            if (rig.pumping) rig.pumped += static_cast<float>(rig.pumpRate) * seconds;
        RecountOil();
    }
    pumpingOn_ = false;
    bonusState_ = DrillFinished;
}

// --- the end -------------------------------------------------------------------------------------------------------

void VideoSlotBrenlock::SettleBonus() {
    bonusGameTotal_ =
        static_cast<int64_t>(rigs_[P].earnings) + static_cast<int64_t>(rigs_[P].pumped);
    bonusState_ = DrillIdle;
    // The win waits for the evaluation of the spin that won the bonus (EvaluateScatters).
    AwardBonus();
    // One round and its win into the block at 88; the session window shows again.
    RecordBonusRoundAndShowStats();
    StopOwn(SamplePumpLoop);
    StopOwn(SampleBonusMusic);
}

void VideoSlotBrenlock::PlayBonusAtOnce() {
    // The picks not made yet are made as the developer's insta-spin makes them (bit A), the turns run on
    // a clock of their own in steps of 100 ms, the final pumping is drained at once and the end screen
    // clicked away. No sound or movie on the way.
    atOnce_ = true;
    uint32_t clock = timeGetTime();
    for (int guard = 0; guard < 100000 && IsBonusRunning(); ++guard) {
        switch (bonusState_) {
        case DrillInstructions:
            bonusState_ = DrillChooseBit;
            break;
        case DrillChooseBit:
            if (rigs_[P].pumping)
                UpdateDrillBonus(clock);
            else
                PickBit(0, clock);
            break;
        case DrillFinalPumping:
            if (rigs_[P].pumping)
                DrainOil(clock);
            else
                UpdateDrillBonus(clock);
            break;
        case DrillFinished:
            SettleBonus();
            break;
        default:
            clock += AtOnceStepMs;
            UpdateDrillBonus(clock);
            break;
        }
    }
    atOnce_ = false;
    for (int loop = 0; loop < T::DrillLoops; ++loop)
        StopOwn(SampleDrillLoopFirst + loop);
    StopOwn(SamplePumpLoop);
    StopOwn(SampleBonusMusic);
    for (auto& gush : gushMovies_)
        if (gush) gush->Stop();
}
