#pragma once
// Where a statistics page goes: the page builders append rows here, one per table row, with a tab
// splitting the label column from the value column. A row has one colour; some rows print their
// value in a colour of its own (green or red money and payback values).
//
// The statistics windows show the rows in a VarnixTextListArea through a subclass that overrides
// AddLine and turns each line into one AddRow call (text, colour, tag 0), giving the value column
// its own colour when the line carries one. This base keeps the rows, which is what the tests and
// the benchmarks read.
#include <string>
#include <vector>

struct StatsColour {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

bool operator==(const StatsColour& x, const StatsColour& y);
inline bool operator!=(const StatsColour& x, const StatsColour& y) {
    return !(x == y);
}

struct StatsPageLine {
    std::string text;
    StatsColour colour;         // the row, or the label when valueColoured is set
    bool valueColoured = false; // the text after the tab has valueColour
    StatsColour valueColour;
};

class StatsPageLines {
public:
    StatsPageLines() = default;
    virtual ~StatsPageLines() = default;
    StatsPageLines(const StatsPageLines&) = delete;
    StatsPageLines& operator=(const StatsPageLines&) = delete;

    virtual void AddLine(const StatsPageLine& line) { lines_.push_back(line); }
    virtual void Clear() { lines_.clear(); }

    // Shorthands for the builders.
    void Add(const std::string& text, const StatsColour& colour);
    void AddWithValueColour(const std::string& text, const StatsColour& colour, const StatsColour& valueColour);

    const std::vector<StatsPageLine>& Lines() const { return lines_; }
    // The texts alone, in order.
    std::vector<std::string> Texts() const;

private:
    std::vector<StatsPageLine> lines_;
};

// The value colours of the common rows.
constexpr StatsColour StatsColourGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr StatsColour StatsColourRed{1.0f, 0.0f, 0.0f, 1.0f};
