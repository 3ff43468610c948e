// The leave table's rows of the machines named below, typed from each machine's rules (see
// FeatureLeaveRow.h).
#include "FeatureLeaveRow.h"

const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsTtoZ() {
    static const std::vector<FeatureLeaveRow> rows = {
        // Wendrake: three table games on one screen, a block a game at 88 + 24 x game.
        {"Wendrake", 143, "Blackjack", "1|B", 12345, RealWorld, 88, 104, 0.0, 60.0},
        {"Wendrake", 143, "Keno", "2|B", 12345, RealWorld, 112, 128, 1.0, 1000.0},
        {"Wendrake", 143, "War", "3|B", 12345, RealWorld, 136, 152, 0.0, 60.0},
    };
    return rows;
}
