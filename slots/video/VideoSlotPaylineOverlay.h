#pragma once
// What marks lines and winning cells over the reels of a video machine.
//
// Right after the player chooses the number of lines, every played line shows as its whole line
// image. While wins are shown, the displayed win shows its pay boxes, hollow frames that grow to
// full size in 200 ms around its cells, in the colour of its line (payline wins), rose (scatters)
// or orange (other features); a payline win also shows its line image, drawn only in the gaps
// between the boxes so the winning symbols stay uncovered. Three-row machines (25 lines, 130 px
// boxes) and four-row machines (40 lines, 110 px boxes) differ only in the tables.
#include <cstdint>
#include <string>

class Varnix2DDrawManager;
class VideoSlotMachine;
struct WinRecord;

class VideoSlotPaylineOverlay {
public:
    // Width in image pixels of the frame PaintPayBoxFrame paints.
    static constexpr float FrameImagePixels = 8.0f;
    // The boxes grow by this fraction per millisecond after the displayed win changed.
    static constexpr float GrowthPerMs = 0.005f;

    // The played lines, or the displayed win; nothing while there is neither.
    static void Draw(VideoSlotMachine& machine);

    // Rewrites every texel of the texture as the colour, opaque within `border` texels of the left
    // and top edges and within border - 1 of the right and bottom edges, see-through inside. The
    // border is 8 image pixels in texels (the texture may be larger or smaller than the image it
    // was made from). Honours the texture's byte order and row pitch. False when nothing could be
    // painted (no such texture, or its pixels cannot be written).
    static bool PaintFrame(Varnix2DDrawManager& draw, const std::string& textureName, int r, int g, int b);

    // The colour of a win's box and text on a machine: its line's colour (a line outside the
    // table has none), the scatter colour when its first symbol is a scatter, else the feature
    // colour. False when the win gets no colour.
    static bool WinColour(VideoSlotMachine& machine, const WinRecord& win, uint8_t rgb[3]);

private:
    static void DrawPlayedLines(VideoSlotMachine& machine);
    static void DrawPaylineWin(VideoSlotMachine& machine, const WinRecord& win, float growth);
    static void DrawLinePieces(VideoSlotMachine& machine, int line, int count);
    static void DrawCellSquares(VideoSlotMachine& machine, int line, int count);
    static void DrawMarkedCells(VideoSlotMachine& machine, const WinRecord& win, int reel, float growth);
    static void DrawPayBox(VideoSlotMachine& machine, int reel, int row, float growth);
};
