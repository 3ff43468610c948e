#pragma once
// Spins and feature steps of the Beldrossa machine through the engine, shared by its feature and
// leaving tests: the windows that start each feature, a spin landed on chosen stops, and the shoot
// played by clicks.
#include "BeldrossaProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <functional>

namespace BeldrossaTesting {

// Real World stops (row 1 shows them) and what they show:
//   Shoot: Bonus Bonus Bonus on the top line (outcome 2).
constexpr BeldrossaProbe::Stops ShootStops{3, 3, 3, 0, 0};
//   Hunt, one wild: Stove Stove W on the bottom line, the pilgrim in row 3 of reel 5.
constexpr BeldrossaProbe::Stops HuntStops{38, 63, 43, 57, 36};
//   Hunt, two wilds on one line (W W Scatter on line 16): reel 1 row 1, then reel 2 row 3.
constexpr BeldrossaProbe::Stops TwoWildStops{33, 35, 54, 12, 57};
//   Both: Bonus on line 9 (rows 2 3 2); W Chief on lines 4, 14 and 20; the pilgrim in row 2 of reel 5.
constexpr BeldrossaProbe::Stops BothStops{33, 32, 20, 51, 32};

inline bool RunUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int frames = 5000) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

// A paid spin at one credit on each of the 20 lines landed on the stops; false when it was refused.
inline bool SpinOn(HeadlessMachineDriver& driver, BeldrossaProbe& m, const BeldrossaProbe::Stops& stops) {
    m.SetBetAndLines(1, 20);
    m.QueueStops(stops);
    return driver.Spin();
}

// The shoot arranged so that it ends on its fourth shot: turkeys 0..2 hide a chicken each, turkey 3
// none and scares up to four; every other turkey hides none. Shooting 0, 1, 2, 3 reveals three
// chickens that stay, then the fourth shot scares all three away. Returns the prizes as built.
inline std::vector<int64_t> ArrangeFourShotShoot(BeldrossaProbe& m) {
    std::vector<int64_t> prizes;
    for (size_t i = 0; i < m.GetTurkeys().size(); ++i) {
        prizes.push_back(m.GetTurkeys()[i].prize);
        m.SetHiddenChickens(static_cast<int>(i), i < 3 ? 1 : 0, 4);
    }
    return prizes;
}

// Clicks turkey `turkey` once the shoot aims and waits for the shot to be settled (aiming again, or
// the end box).
inline bool ShootAndSettle(HeadlessMachineDriver& driver, BeldrossaProbe& m, int turkey) {
    if (!RunUntil(driver, [&] { return m.GetBonusStage() == VideoSlotBeldrossa::ShootAiming; })) return false;
    m.ClickTurkey(turkey);
    if (m.GetBonusStage() != VideoSlotBeldrossa::ShootShot) return false;
    return RunUntil(driver, [&] {
        return m.GetBonusStage() == VideoSlotBeldrossa::ShootAiming ||
               m.GetBonusStage() == VideoSlotBeldrossa::ShootEndBox;
    });
}

} // namespace BeldrossaTesting
