#pragma once
// Tells whether a window's back buffer still holds the last frame after a swap, which drawing only
// part of a frame needs: the rest of the window must be the frame before. Whether it does depends
// on the window system's path (a copy to the window keeps it; a flip hands back an older buffer,
// or one of undefined contents), not on the renderer's name, so it is looked at on the running
// window: two known pictures are drawn into the whole back buffer, each shown with a swap, and the
// back buffer read back must hold the second one.
//
// The pictures are a grid of near-black cells (hardly seen for the two frames they show): each
// cell's colour is 32 apart in some channel from the same cell's in the other picture, and 16 from
// every other cell's, more than a display of 16 bits a pixel rounds away.
#include <cstdint>
#include <vector>

class BackBufferProbe {
public:
    static constexpr int Pictures = 2;
    static constexpr int Columns = 4;
    static constexpr int Rows = 2;
    // How far a read channel may be from the drawn one (a display of fewer bits a channel).
    static constexpr int Tolerance = 8;

    // One cell of a picture: window pixels from the top left, and its colour.
    struct Cell {
        int left, top, width, height;
        uint8_t r, g, b;
    };
    // The cells of picture `index` (0 or 1) in a window of that size; together they cover it.
    static std::vector<Cell> Picture(int index, int width, int height);

    enum class Holds {
        LastPicture,    // the back buffer kept the frame just shown
        EarlierPicture, // it holds the frame before that: the buffers were flipped
        Other,          // neither (undefined contents, or the read failed)
    };
    // What a back buffer read as red, green, blue, alpha bytes, rows from the top, holds after
    // picture `lastIndex` was shown (the other picture shown before it).
    static Holds Judge(const std::vector<uint8_t>& rgba, int width, int height, int lastIndex);
    static const char* Describe(Holds holds);
};
