// The machines the leave table does not hold yet (see FeatureLeaveRow.h): each is taken off this list
// when its rows are typed.
#include "FeatureLeaveRow.h"

const std::vector<int32_t>& MachinesWithLeaveRowsStillToType() {
    static const std::vector<int32_t> ids = {};
    return ids;
}
