#pragma once
// The Kinmoral features reached through the engine as a player reaches them, and the tiger shoot's
// deal worked out from the prize table apart from the machine (the same draws, in the same order).
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "tests/machines/downloads/Kinmoral/KinmoralProbe.h"

#include <array>
#include <functional>

namespace KinmoralFlows {

namespace T = VideoSlotKinmoralTables;

// Real World row-1 stops without a line or scatter win (worked from the strips and the pay table):
//   Trigger of the tiger shoot: Binocs Giraffe Giraffe Giraffe Backpack / Rhino Bonus Hunter Backpack
//   Giraffe / Zebra Binocs Bonus Bonus Backpack.
constexpr std::array<int, 5> ShootStops{30, 2, 52, 6, 14};
//   Trigger of the hunt: InGame Giraffe Hunter Hunter Giraffe / Rhino Hunter Rhino Bonus InGame /
//   Backpack Bonus Zebra Map Binocs.
constexpr std::array<int, 5> HuntStops{8, 52, 42, 37, 2};
//   Both triggers: Zebra Giraffe Rhino Map Zebra / Backpack Hunter Giraffe Hunter Backpack / InGame Bonus
//   Bonus Bonus InGame.
constexpr std::array<int, 5> BothStops{6, 52, 1, 36, 6};
//   Nothing at all: Binocs Map Elephant Hunter InGame / Rhino Giraffe Binocs Binocs Rhino / Zebra Binocs
//   Giraffe Zebra Backpack.
constexpr std::array<int, 5> QuietStops{30, 16, 47, 60, 8};

inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int limit = 20000) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

// One place's prize in total bets as the prize table gives it, drawing r only where the kind spreads.
struct Deal {
    std::array<int, 16> kinds{};
    std::array<int, 16> multiples{};
};

// The deal of a shot from the generator as it stands: kind = draw % 6 for each place, then for the
// kinds with a spread (all but the coconut) r = draw & 1; from the second shot three distinct tigers
// (99) at draw & 15.
inline Deal DealFromGenerator(int shotsFired) {
    static const int Base[6] = {2, 6, 1, 8, 10, 4};
    Deal d;
    for (int p = 0; p < 16; ++p) {
        const int kind = static_cast<int>(RandomUInt32() % 6);
        int m = Base[kind];
        if (kind != 2) m += static_cast<int>(RandomUInt32() & 1u);
        d.kinds[static_cast<size_t>(p)] = kind;
        d.multiples[static_cast<size_t>(p)] = m;
    }
    if (shotsFired > 1)
        for (int n = 0; n < 3; ++n) {
            int p = static_cast<int>(RandomUInt32() & 15u);
            while (d.kinds[static_cast<size_t>(p)] == 99)
                p = static_cast<int>(RandomUInt32() & 15u);
            d.kinds[static_cast<size_t>(p)] = 99;
        }
    return d;
}

// The tiger shoot opened by its trigger spin (bet 1 on 25 lines unless set before).
inline bool OpenShootBySpin(HeadlessMachineDriver& driver, KinmoralProbe& m) {
    m.QueueStops(ShootStops);
    if (!driver.Spin()) return false;
    return FramesUntil(driver, [&] { return m.GetBonusState() == VideoSlotKinmoral::PickPouch; });
}

inline bool OpenHuntBySpin(HeadlessMachineDriver& driver, KinmoralProbe& m) {
    m.QueueStops(HuntStops);
    if (!driver.Spin()) return false;
    return FramesUntil(driver, [&] { return m.GetBonusState() == VideoSlotKinmoral::HuntFadeIn; });
}

// From the pouch pick to aiming: pouch `p` picked, its reveal waited out, the directions closed.
inline bool PickPouchAndAim(HeadlessMachineDriver& driver, KinmoralProbe& m, int p) {
    m.ClickPouch(p);
    if (m.GetBonusState() != VideoSlotKinmoral::PouchReveal) return false;
    if (!FramesUntil(driver, [&] { return m.GetBonusState() == VideoSlotKinmoral::Directions; })) return false;
    m.ClickContinue();
    return m.GetBonusState() == VideoSlotKinmoral::Aim;
}

// One shot at place `place` from the aim: the total the shot should leave, worked from the deal the
// generator gives at the click, is returned in `expected`; frames run until the shot is settled.
inline bool ShootAndSettle(HeadlessMachineDriver& driver, KinmoralProbe& m, int place, int64_t totalBet,
                           int64_t& expected) {
    const RandomState before = GetRandomState();
    const Deal d = DealFromGenerator(m.GetShotsFired() + 1);
    SetRandomState(before);
    const int kind = d.kinds[static_cast<size_t>(place)];
    expected = kind == 99 ? 2 * expected : expected + d.multiples[static_cast<size_t>(place)] * totalBet;
    m.ClickPlace(place);
    if (m.GetBonusState() != VideoSlotKinmoral::Shot) return false;
    return FramesUntil(driver, [&] {
        return m.GetBonusState() == VideoSlotKinmoral::Aim || m.GetBonusState() == VideoSlotKinmoral::EndBox;
    });
}

} // namespace KinmoralFlows
