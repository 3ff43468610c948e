// The leave table's rows of the machines named below, typed from each machine's rules (see
// FeatureLeaveRow.h).
#include "FeatureLeaveRow.h"

const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsPtoS() {
    static const std::vector<FeatureLeaveRow> rows = {
        // Sivvermoor: the jury (block 88) pays 3 total bets (no juror agreeing in the first case) to 324
        // (four unanimous cases); the gavel, recorded nowhere, 2 to 54 total bets.
        {"Sivvermoor", 259, "Jury duty", "3|B", 12345, RealWorld, 88, 104, 3.0, 324.0},
        {"Sivvermoor", 259, "Gavel", "M", 46, RealWorld, -1, -1, 2.0, 54.0},
    };
    return rows;
}
