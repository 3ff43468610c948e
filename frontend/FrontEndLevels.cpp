/*
 * Maps an achievement count to a level, highest threshold first: 324 gives 3.
 */
#include "frontend/FrontEndLevels.h"

namespace FrontEndLevels {

int ForAchievementCount(int earned) {
    if (earned >= 445) return 5;
    if (earned >= 325) return 4;
    if (earned >= 175) return 3;
    if (earned >= 50) return 2;
    return 1;
}

} // namespace FrontEndLevels
