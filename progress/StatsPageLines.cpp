/*
 * Builds rows for a statistics page and hands them to the virtual AddLine, so a subclass that
 * overrides it receives the rows of both shorthands.
 */
#include "progress/StatsPageLines.h"

bool operator==(const StatsColour& x, const StatsColour& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

void StatsPageLines::Add(const std::string& text, const StatsColour& colour) {
    StatsPageLine line;
    line.text = text;
    line.colour = colour;
    AddLine(line);
}

void StatsPageLines::AddWithValueColour(const std::string& text, const StatsColour& colour,
                                        const StatsColour& valueColour) {
    StatsPageLine line;
    line.text = text;
    line.colour = colour;
    line.valueColoured = true;
    line.valueColour = valueColour;
    AddLine(line);
}

// Reads the rows kept by the base, so an AddLine override that does not call the base version
// leaves this empty.
std::vector<std::string> StatsPageLines::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (const StatsPageLine& line : lines_)
        texts.push_back(line.text);
    return texts;
}
