#pragma once
// The rows a statistics page prints after the common slot rows, for the tests of the machines'
// own pages. The page must begin with the common rows of the record's head; a page that does not
// fails the test that asks for its tail.
#include "progress/SlotStatsRecord.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

inline std::vector<std::string> StatsPageTail(BuildStatsPageFunction page, const std::vector<uint8_t>& record) {
    StatsPageLines common;
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(record.data());
    AppendSlotStatsLines(&head, &common, 1, 1, 1, 1);
    StatsPageLines lines;
    page(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> all = lines.Texts();
    const std::vector<std::string> rows = common.Texts();
    if (all.size() < rows.size() || !std::equal(rows.begin(), rows.end(), all.begin())) {
        ADD_FAILURE() << "the page does not begin with the common slot rows";
        return all;
    }
    return std::vector<std::string>(all.begin() + static_cast<long>(rows.size()), all.end());
}
