#pragma once
// The honeycomb's fixed geometry: five columns of seven cells (rows 0..6), of which 19 are ever
// visible, the cell centres, the 36 zig-zag paylines and their colours.
#include "slots/video/Payline.h"

#include <cstdint>

namespace Honeycomb {

constexpr int ColumnCount = 5;
constexpr int CellsPerColumn = 7;
constexpr int PaylineCount = 36;
constexpr int VisibleCellCount = 19;

// The visible rows of each column: first..last (rows 0 and 6, and the rows outside, never show).
constexpr int FirstVisibleRow[ColumnCount] = {2, 2, 1, 2, 2};
constexpr int LastVisibleRow[ColumnCount] = {4, 5, 5, 5, 4};

inline bool IsVisibleCell(int column, int row) {
    return column >= 0 && column < ColumnCount && row >= FirstVisibleRow[column] && row <= LastVisibleRow[column];
}

// Cell centres in pixels of the 1024 x 768 basis.
constexpr float ColumnCentreX[ColumnCount] = {248.0f, 380.0f, 512.0f, 644.0f, 776.0f};
inline float RowCentreY(int column, int row) {
    return (column == 1 || column == 3) ? 106.0f * row - 99.0f : 106.0f * row - 46.0f;
}

// Each payline is the row of its cell in columns 1 to 5.
extern const Payline Paylines[PaylineCount];
// Red, green, blue of each payline; the colours of scatter wins and of feature texts.
extern const uint8_t LineColours[PaylineCount][3];
constexpr uint8_t ScatterColour[3] = {250, 0, 123};
constexpr uint8_t FeatureColour[3] = {253, 140, 0};

} // namespace Honeycomb
