/*
 * Turns each page line into one list row, converting its colours to the engine's type; with a null
 * list both methods do nothing.
 */
#include "progress/StatsListPageLines.h"

#include "engine/VarnixTextListArea.h"

namespace {

VarnixColour ToListColour(const StatsColour& c) {
    return VarnixColour(c.r, c.g, c.b, c.a);
}

} // namespace

void StatsListPageLines::AddLine(const StatsPageLine& line) {
    if (!list_) return;
    if (line.valueColoured) {
        // One colour per column, label first, then value.
        list_->AddRowColoured(line.text, {ToListColour(line.colour), ToListColour(line.valueColour)}, 0);
        return;
    }
    TextListRow row;
    row.text = line.text;
    row.colour = ToListColour(line.colour);
    row.rowTag = 0;
    list_->AddRow(row);
}

void StatsListPageLines::Clear() {
    if (list_) list_->Clear();
}
