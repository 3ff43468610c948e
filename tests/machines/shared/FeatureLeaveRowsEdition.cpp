// The leave table's rows of the machines named below, typed from each machine's rules (see
// FeatureLeaveRow.h).
#include "FeatureLeaveRow.h"

const std::vector<FeatureLeaveRow>& FeatureLeaveRowsEdition() {
    static const std::vector<FeatureLeaveRow> rows = {};
    return rows;
}
