/*
 * Builds two test pictures as coloured cells and compares a buffer read back with them, pixel by
 * pixel. Judge takes its expected cells from Picture, so whoever draws must use the same cells and
 * window size. It checks its arguments before HoldsPicture indexes the buffer.
 */
#include "engine/BackBufferProbe.h"

#include <cstdlib>

namespace {

// Each cell's colour in each picture: near black, 32 apart in some channel from the same cell of
// the other picture and 16 from every other cell of either.
constexpr uint8_t CellColours[BackBufferProbe::Pictures][BackBufferProbe::Columns * BackBufferProbe::Rows][3] = {
    {{32, 0, 16}, {0, 32, 16}, {16, 16, 48}, {48, 16, 0}, {0, 0, 48}, {32, 32, 0}, {16, 48, 32}, {48, 0, 32}},
    {{0, 32, 48}, {32, 0, 48}, {48, 48, 16}, {16, 48, 48}, {32, 32, 32}, {0, 48, 0}, {48, 16, 48}, {16, 0, 0}},
};

// Alpha is ignored. A channel drawn as 32 passes from 24 to 40 and one drawn as 0 only up to 8, so
// no pixel can match the same cell of both pictures.
bool Near(const uint8_t* pixel, const BackBufferProbe::Cell& cell) {
    return std::abs(pixel[0] - cell.r) <= BackBufferProbe::Tolerance &&
           std::abs(pixel[1] - cell.g) <= BackBufferProbe::Tolerance &&
           std::abs(pixel[2] - cell.b) <= BackBufferProbe::Tolerance;
}

// Needs a valid index and a full-sized buffer: with no cells the loops would find no mismatch and
// answer true.
bool HoldsPicture(const std::vector<uint8_t>& rgba, int width, int height, int index) {
    for (const BackBufferProbe::Cell& cell : BackBufferProbe::Picture(index, width, height))
        for (int y = cell.top; y < cell.top + cell.height; ++y)
            for (int x = cell.left; x < cell.left + cell.width; ++x)
                if (!Near(&rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4],
                          cell))
                    return false;
    return true;
}

} // namespace

std::vector<BackBufferProbe::Cell> BackBufferProbe::Picture(int index, int width, int height) {
    std::vector<Cell> cells;
    if (index < 0 || index >= Pictures || width <= 0 || height <= 0) return cells;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            // Sizes are differences of rounded edges, so cells meet without gaps: width 1023 gives
            // edges 0, 255, 511, 767 and 1023.
            const int left = width * column / Columns;
            const int top = height * row / Rows;
            const uint8_t* colour = CellColours[index][row * Columns + column];
            cells.push_back(Cell{left, top, width * (column + 1) / Columns - left, height * (row + 1) / Rows - top,
                                 colour[0], colour[1], colour[2]});
        }
    return cells;
}

BackBufferProbe::Holds BackBufferProbe::Judge(const std::vector<uint8_t>& rgba, int width, int height, int lastIndex) {
    // Widening before multiplying avoids int overflow. An empty buffer ends here as Other.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4 ||
        lastIndex < 0 || lastIndex >= Pictures)
        return Holds::Other;
    if (HoldsPicture(rgba, width, height, lastIndex)) return Holds::LastPicture;
    // 1 - lastIndex names the other picture only while there are exactly two.
    if (HoldsPicture(rgba, width, height, 1 - lastIndex)) return Holds::EarlierPicture;
    return Holds::Other;
}

const char* BackBufferProbe::Describe(Holds holds) {
    switch (holds) {
    case Holds::LastPicture:
        return "keeps the last frame";
    case Holds::EarlierPicture:
        return "holds the frame before the last (the buffers are flipped)";
    case Holds::Other:
        return "holds neither of the last two frames";
    }
    return "?";
}
