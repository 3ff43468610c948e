#pragma once
// A statistics page printed straight into a text list: each line becomes one row of the list
// (tag 0), the tab splitting the label and value columns. A line whose value has a colour of its
// own (green or red money and payback values) is added with one colour per column.
#include "progress/StatsPageLines.h"

class VarnixTextListArea;

class StatsListPageLines : public StatsPageLines {
public:
    // The list is not owned and must outlive the page.
    explicit StatsListPageLines(VarnixTextListArea* list) : list_(list) {}

    void AddLine(const StatsPageLine& line) override;
    // Empties the list.
    void Clear() override;

private:
    VarnixTextListArea* list_;
};
