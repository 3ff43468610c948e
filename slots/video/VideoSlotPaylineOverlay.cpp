/*
 * Draws over the reels either the chosen lines as whole images, or one displayed win as boxes plus
 * fragments of its line image. Draw picks between the two on each call, works out how far the
 * boxes have grown, and has the shared box texture repainted after the displayed win has changed.
 * Payline wins go through DrawPaylineWin, while other wins pick their cells by symbol, by reel or
 * by explicit position; both ways end in DrawPayBox. The row count selects the tables, whose
 * screen pixels, texture pixels and line indexes must agree with the line images.
 */
#include "slots/video/VideoSlotPaylineOverlay.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixPixelBox.h"
#include "platform/Clock.h"
#include "slots/video/VideoSlotMachine.h"
#include "slots/video/VideoSlotPaylineTables.h"

#include <algorithm>

namespace {

// The piece layout of the line images, in pixels of the 1024 x 768 basis. Every piece is drawn
// 1:1 from its line image. Gap piece 0 is the left margin before the first box; gap piece k
// (k = 1..4) lies between the boxes of reels k and k + 1 (reels counted from 1); the tail runs
// from the right edge of the last winning box to the image's right end.
struct PieceLayout {
    int boxPixels;       // the cell square a pay box covers
    float reelX[5];      // reel centres
    float gapX[5];       // gap piece k: screen x
    float gapWidth[5];   // gap piece k: width
    // An image with a left margin starts at gapX[0], so texture x is screen x minus gapX[0]: on
    // three rows, piece 1 is at screen 277 and texture 277 - 125 = 152.
    float marginGapU[5]; // left-margin lines: texture x of gap piece k (k = 0..4)
    // Four entries are enough, since a margin line draws no tail after a fifth box.
    float marginTailU[4];
    // These images start at the left edge of the first box instead: on three rows that is 212 - 65
    // = 147, so screen 277 is texture 130.
    float otherGapU[4]; // other lines: texture x of gap piece k (k = 1..4)
    float otherTailU[5];
};

// The numbers depend on each other: the box of reel 0 ends at 212 + 65 = 277, where gap 1 starts,
// and 277 + 20 = 297 is the left edge of the next box. Moving a reel centre or resizing the box
// means recomputing the gaps and the texture positions as well.
const PieceLayout ThreeRowPieces = {130,
                                    {212, 362, 512, 662, 812},
                                    {125, 277, 427, 577, 727},
                                    {22, 20, 20, 20, 20},
                                    {0, 152, 302, 452, 602},
                                    {152, 302, 452, 602},
                                    {130, 280, 430, 580},
                                    {130, 280, 430, 580, 730}};

// The same arithmetic with a half box of 55: gap 1 starts at 255 + 55 = 310 and ends at 329, which
// is 384 - 55.
const PieceLayout FourRowPieces = {110,
                                   {255, 384, 513, 642, 771},
                                   {175, 310, 439, 568, 697},
                                   {25, 19, 19, 19, 19},
                                   {0, 135, 264, 393, 522},
                                   {135, 264, 393, 522},
                                   {110, 239, 368, 497},
                                   {110, 239, 368, 497, 626}};

// Four rows: the rows (1..4, 0 = none) of reels 0..4 whose cell squares show the part of the line
// image under them; some lines draw a second pass after the first.
struct CellSquarePass {
    int line;
    int rows[5];
};

const CellSquarePass FourRowCellSquares[] = {
    {9, {0, 3, 0, 0, 0}},  {10, {2, 3, 2, 3, 2}}, {11, {3, 2, 3, 2, 3}}, {13, {4, 0, 0, 0, 0}}, {18, {0, 3, 0, 3, 0}},
    {18, {0, 2, 3, 2, 0}}, {19, {0, 3, 2, 3, 0}}, {22, {2, 3, 3, 3, 0}}, {22, {0, 0, 0, 1, 0}}, {23, {3, 2, 2, 2, 0}},
    {24, {3, 3, 3, 3, 3}}, {25, {2, 2, 2, 2, 2}}, {26, {0, 1, 3, 3, 0}}, {26, {0, 3, 0, 0, 0}}, {27, {0, 2, 2, 2, 0}},
    {28, {0, 3, 3, 3, 0}}, {29, {0, 2, 2, 2, 0}}, {30, {0, 2, 0, 2, 2}}, {31, {0, 3, 0, 3, 3}}, {32, {0, 2, 3, 2, 0}},
    {33, {0, 3, 2, 3, 4}}, {34, {0, 0, 3, 3, 0}}, {35, {0, 0, 2, 2, 0}}, {36, {0, 2, 2, 2, 0}}, {37, {0, 3, 3, 3, 0}},
    {38, {2, 3, 3, 3, 2}}, {38, {3, 0, 0, 0, 3}}, {39, {3, 2, 2, 2, 3}}, {39, {0, 0, 0, 3, 0}},
};

// Tops of the four rows' cell squares (y px).
const float FourRowTops[4] = {10, 120, 230, 340};

// Any row count other than 4 falls back to the three-row tables.
bool IsFourRow(const VideoSlotMachine& m) {
    return m.GetRows() == 4;
}

int LineCount(const VideoSlotMachine& m) {
    return IsFourRow(m) ? PaylinesFourRowCount : PaylinesThreeRowCount;
}

// Does no range check of its own; DrawPaylineWin tests the index against LineCount first.
const Payline& LineRows(const VideoSlotMachine& m, int line) {
    return IsFourRow(m) ? PaylinesFourRow[line] : PaylinesThreeRow[line];
}

// The line textures of one row count sit in consecutive slots in line order, so the line index is
// simply added to the first slot.
const std::string& LineImage(const VideoSlotMachine& m, int line) {
    return m.GetTextureName(IsFourRow(m) ? VideoSlotMachine::TexPaylineFourRowFirst + line
                                         : VideoSlotMachine::TexPaylineThreeRowFirst + line);
}

VarnixPoint LinePoint(const VideoSlotMachine& m, int line) {
    return IsFourRow(m) ? m.GetLayout().paylinePointsFourRow[line] : m.GetLayout().paylinePointsThreeRow[line];
}

const PieceLayout& Pieces(const VideoSlotMachine& m) {
    return IsFourRow(m) ? FourRowPieces : ThreeRowPieces;
}

// Clamps before narrowing, because a bare cast would wrap: 300 would become 44 rather than 255.
uint8_t ToByte(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

// The played lines take precedence over a win, and returning there leaves winDisplayChanged_ set,
// so a pending repaint still happens once the win is drawn.
void VideoSlotPaylineOverlay::Draw(VideoSlotMachine& m) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    if (m.showPlayedLines_ && m.phase_ == PhaseReady && m.linesPlayed_ > 0) {
        DrawPlayedLines(m);
        return;
    }
    if (m.wins_.empty()) return;

    // The unsigned 32-bit difference stays right when the millisecond clock wraps to 0. After 100
    // ms growth is 100 * 0.005 = 0.5; from 200 ms on it stays at 1.
    const uint32_t sinceStep = timeGetTime() - m.lastWinStep_;
    const float growth = std::clamp(static_cast<float>(sinceStep) * GrowthPerMs, 0.0f, 1.0f);

    const int shown = m.displayedWin_;
    const bool valid = shown >= 0 && shown < static_cast<int>(m.wins_.size());
    if (m.winDisplayChanged_) {
        // The texture keeps its colour until the next change, so it is painted once per win.
        uint8_t rgb[3];
        // The range test relies on the order of the WinKind values: a new kind outside
        // payline..cell list would get no repaint and keep the previous win's colour.
        if (valid && m.wins_[shown].kind >= WinKindPayline && m.wins_[shown].kind <= WinKindCellList &&
            WinColour(m, m.wins_[shown], rgb))
            m.PaintPayBoxFrame(rgb[0], rgb[1], rgb[2]);
        // Cleared even if nothing was painted, so a win without a colour is not tried again on the
        // next frame.
        m.winDisplayChanged_ = 0;
    }
    if (!valid) return;

    const WinRecord& win = m.wins_[shown];
    switch (win.kind) {
    case WinKindPayline:
        DrawPaylineWin(m, win, growth);
        break;
    case WinKindScatterAnywhere:
    case WinKindScatterAdjacent:
    case WinKindScatterFromLeft:
    case WinKindScatterFromLeftVariant:
        // -1 means all reels; the symbols of the win and the state of each cell then decide which
        // cells get a box.
        DrawMarkedCells(m, win, -1, growth);
        break;
    case WinKindReelList:
        for (int32_t reel : win.reels)
            if (reel >= 0 && reel < VideoSlotMachine::MaxReels) DrawMarkedCells(m, win, reel, growth);
        break;
    case WinKindCellList:
        // Cells listed in the record are boxed whatever their symbol or state, so only their
        // indexes are checked.
        for (const CellPos& cell : win.cells)
            if (cell.reel >= 0 && cell.reel < VideoSlotMachine::MaxReels && cell.row >= 0 &&
                cell.row < VideoSlotMachine::CellsPerReel)
                DrawPayBox(m, cell.reel, cell.row, growth);
        break;
    default:
        break;
    }
}

// Leaves rgb untouched when it returns false. The line index is checked here because it goes
// straight into the colour table.
bool VideoSlotPaylineOverlay::WinColour(VideoSlotMachine& m, const WinRecord& win, uint8_t rgb[3]) {
    const uint8_t* colour = nullptr;
    if (win.kind == WinKindPayline) {
        if (win.line < 0 || win.line >= LineCount(m)) return false;
        colour = IsFourRow(m) ? PaylineColoursFourRow[win.line] : PaylineColoursThreeRow[win.line];
    } else {
        // The empty test must come first, as it keeps symbols[0] from being read for a win that
        // lists no symbols; such a win takes the feature colour.
        colour = !win.symbols.empty() && m.IsScatter(win.symbols[0]) ? ScatterFrameColour : FeatureFrameColour;
    }
    std::copy(colour, colour + 3, rgb);
    return true;
}

void VideoSlotPaylineOverlay::DrawPlayedLines(VideoSlotMachine& m) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Limits the count to the table, so 40 lines played on a three-row machine would draw 25.
    const int lines = std::min<int>(m.linesPlayed_, LineCount(m));
    for (int line = 0; line < lines; ++line)
        draw->DrawImageAtPoint(LineImage(m, line), LinePoint(m, line));
}

void VideoSlotPaylineOverlay::DrawPaylineWin(VideoSlotMachine& m, const WinRecord& win, float growth) {
    if (win.line < 0 || win.line >= LineCount(m)) return;
    // The count indexes five-entry tables further down, so it must not exceed the number of reels.
    const int count = std::clamp<int32_t>(win.count, 0, VideoSlotMachine::MaxReels);
    // While the boxes grow only the boxes show.
    if (growth >= 1.0f) {
        DrawLinePieces(m, win.line, count);
        DrawCellSquares(m, win.line, count);
    }
    const Payline& rows = LineRows(m, win.line);
    // The boxes come last and so lie over the line pieces. The run starts at the first reel: a
    // count of 3 boxes reels 0, 1 and 2.
    for (int k = 0; k < count; ++k)
        DrawPayBox(m, k, rows.rows[k], growth);
}

// Cuts the line image into vertical strips and draws those between the winning boxes, then the
// rest of the line as one tail. With a margin line on three rows and a count of 3, the strips
// start at screen 125, 277 and 427, and the tail starts at 512 + 65 = 577, texture 452. Expects a
// line index already checked and a count of at most 5.
void VideoSlotPaylineOverlay::DrawLinePieces(VideoSlotMachine& m, int line, int count) {
    if (count < 1) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const std::string& image = LineImage(m, line);
    const float imageWidth = draw->GetTextureWidth(image);
    const float imageHeight = draw->GetTextureHeight(image);
    // The sizes are divisors below, so an image without a size draws nothing.
    if (imageWidth <= 0.0f || imageHeight <= 0.0f) return;
    const PieceLayout& layout = Pieces(m);
    // The layout point is a fraction of the screen and marks the vertical centre of the image,
    // hence the half height taken off.
    const float top = LinePoint(m, line).y * PixelBasisHeight - imageHeight / 2.0f;
    const float halfBox = static_cast<float>(layout.boxPixels) / 2.0f;

    // Takes pixels and converts them to fractions: screen values by the 1024 x 768 basis, texture
    // values by the size of the image. A tail that would start beyond the image's right end has no
    // width and is skipped.
    auto piece = [&](float screenX, float textureX, float width) {
        if (width <= 0.0f) return;
        draw->DrawImageRegion(image, screenX / PixelBasisWidth, top / PixelBasisHeight, width / PixelBasisWidth,
                              imageHeight / PixelBasisHeight, textureX / imageWidth, 0.0f, width / imageWidth, 1.0f);
    };
    const float tailX = layout.reelX[count - 1] + halfBox;
    // Decides which pair of texture columns applies. A wrong answer shifts each strip sideways by
    // the margin width, 22 pixels on three rows or 25 on four.
    const bool leftMargin = IsFourRow(m) ? line < 20 : VideoSlotMachine::IsPayBoxOffsetLine(line);
    if (leftMargin) {
        for (int k = 0; k < count; ++k)
            piece(layout.gapX[k], layout.marginGapU[k], layout.gapWidth[k]);
        if (count < 5) piece(tailX, layout.marginTailU[count - 1], imageWidth - layout.marginTailU[count - 1]);
    } else {
        // Starts at 1, because these images have nothing to the left of the first box.
        for (int k = 1; k < count; ++k)
            piece(layout.gapX[k], layout.otherGapU[k - 1], layout.gapWidth[k]);
        piece(tailX, layout.otherTailU[count - 1], imageWidth - layout.otherTailU[count - 1]);
    }
}

// Some lines also run through cell squares that the strips of DrawLinePieces leave out. This adds
// those parts of the image for the winning reels, again at 1:1, so line and strips join up.
void VideoSlotPaylineOverlay::DrawCellSquares(VideoSlotMachine& m, int line, int count) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const std::string& image = LineImage(m, line);
    const float imageWidth = draw->GetTextureWidth(image);
    const float imageHeight = draw->GetTextureHeight(image);
    if (imageWidth <= 0.0f || imageHeight <= 0.0f) return;
    const float size = static_cast<float>(Pieces(m).boxPixels);

    // The part of the line image that lies under the cell square of (reel, row).
    auto square = [&](int reel, int row, float textureX, float textureY) {
        // The layout centre is a fraction of the screen, so the pixel size is converted before
        // half of it is taken off.
        const VarnixPoint centre = m.GetLayout().cellCentres[reel][row];
        draw->DrawImageRegion(image, centre.x - size / 2.0f / PixelBasisWidth,
                              centre.y - size / 2.0f / PixelBasisHeight, size / PixelBasisWidth,
                              size / PixelBasisHeight, textureX / imageWidth, textureY / imageHeight, size / imageWidth,
                              size / imageHeight);
    };

    if (!IsFourRow(m)) {
        // Line indexes count from 0. These two images have no margin, so the square of reel k
        // starts at 150 * k, the distance between reel centres.
        if (line == 15 || line == 16) {
            const float textureY = line == 15 ? 72.0f : 71.0f;
            for (int k = 0; k < count; ++k)
                square(k, 2, 150.0f * static_cast<float>(k), textureY);
        } else if (line == 21 || line == 22) {
            const float textureY = line == 21 ? 9.0f : 69.0f;
            // The extra 22 is the left margin of these images: for reel 3 it gives 22 + 450 = 472,
            // which matches screen 662 - 65 = 597 less the image start of 125. The middle reel
            // gets no square.
            for (int k = 0; k < count; ++k)
                if (k != 2) square(k, 2, 22.0f + 150.0f * static_cast<float>(k), textureY);
        }
        return;
    }

    const float imageTop = LinePoint(m, line).y * PixelBasisHeight - imageHeight / 2.0f;
    for (const CellSquarePass& pass : FourRowCellSquares) {
        // The search runs through the whole table instead of stopping at the first match, because
        // lines such as 18 and 26 have two entries.
        if (pass.line != line) continue;
        for (int k = 0; k < count; ++k) {
            const int row = pass.rows[k];
            if (row < 1 || row > 4) continue;
            const float textureX = (line < 20 ? 25.0f : 0.0f) + 129.0f * static_cast<float>(k);
            // Subtracting the top of the image turns a screen row into a texture row: with an
            // image top of 100, row 2 at 120 would read from texture y 20.
            square(k, row, textureX, FourRowTops[row - 1] - imageTop);
        }
    }
}

// Boxes the cells that the machine has marked as animated or highlighted and whose symbol belongs
// to the win. The state test keeps out equal symbols that are not marked. A non-negative onlyReel
// must be a valid reel index, which Draw checks before calling.
void VideoSlotPaylineOverlay::DrawMarkedCells(VideoSlotMachine& m, const WinRecord& win, int onlyReel, float growth) {
    const int firstReel = onlyReel >= 0 ? onlyReel : 0;
    const int lastReel = onlyReel >= 0 ? onlyReel : VideoSlotMachine::MaxReels - 1;
    // Visible rows count from 1, so the last usable row index is CellsPerReel - 1.
    const int rows = std::clamp<int32_t>(m.rows_, 0, VideoSlotMachine::CellsPerReel - 1);
    for (int reel = firstReel; reel <= lastReel; ++reel) {
        for (int row = 1; row <= rows; ++row) {
            const ReelCell& cell = m.liveReels_[reel].cells[row];
            if (cell.state != CellAnimated && cell.state != CellHighlighted) continue;
            for (int32_t symbol : win.symbols)
                if (symbol == cell.symbol) DrawPayBox(m, reel, row, growth);
        }
    }
}

void VideoSlotPaylineOverlay::DrawPayBox(VideoSlotMachine& m, int reel, int row, float growth) {
    if (reel < 0 || reel >= VideoSlotMachine::MaxReels || row < 0 || row >= VideoSlotMachine::CellsPerReel) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const std::string& box = m.textureNames_[VideoSlotMachine::TexPayBox];
    // The overlay is drawn into the rectangle of the box, whatever the size of its own image.
    const std::string& overlay = m.textureNames_[VideoSlotMachine::TexPayBoxOverlay];
    const float w = draw->GetTextureWidth(box) / PixelBasisWidth * growth;
    const float h = draw->GetTextureHeight(box) / PixelBasisHeight * growth;
    const VarnixPoint centre = m.layout_.cellCentres[reel][row];
    draw->DrawImageRect(box, centre.x - w / 2.0f, centre.y - h / 2.0f, w, h);
    draw->DrawImageRect(overlay, centre.x - w / 2.0f, centre.y - h / 2.0f, w, h);
}

bool VideoSlotPaylineOverlay::PaintFrame(Varnix2DDrawManager& draw, const std::string& textureName, int r, int g,
                                         int b) {
    if (textureName.empty()) return false;
    VarnixPixelBox pixels;
    // Once the lock succeeds, each way out must unlock the texture again, including the early
    // return for a pixel format that cannot be written.
    if (!draw.LockTexture(textureName, pixels, true)) return false;
    // The offsets are byte positions within a texel. Alpha may stay at -1 for a format without
    // that channel, and is then not written.
    int red = -1, green = -1, blue = -1, alpha = -1;
    if (!VarnixChannelOffsets(pixels.format, red, green, blue, alpha) || pixels.bytesPerPixel <= 0 ||
        pixels.data == nullptr) {
        draw.UnlockTexture(textureName);
        return false;
    }
    // The frame is 8 pixels of the image the texture was made from; a texture whose image size is
    // unknown is taken as made 1:1.
    const float imageWidth = draw.GetTextureWidth(textureName);
    // Scales the frame from image pixels to texels: a 256-texel texture made from a 128-pixel
    // image gets 256 / 128 * 8 = 16 texels.
    const int border = imageWidth > 0.0f
                           ? static_cast<int>(static_cast<float>(pixels.width) / imageWidth * FrameImagePixels)
                           : static_cast<int>(FrameImagePixels);
    const uint8_t rb = ToByte(r), gb = ToByte(g), bb = ToByte(b);
    for (int y = 0; y < pixels.height; ++y) {
        uint8_t* row = pixels.Row(y);
        // With 130 rows and a border of 8, rows 0..7 and 123..129 are opaque.
        const bool edgeRow = y < border || y > pixels.height - border;
        for (int x = 0; x < pixels.width; ++x) {
            uint8_t* texel = row + static_cast<size_t>(x) * static_cast<size_t>(pixels.bytesPerPixel);
            // See-through texels get the colour too, so filtering across the inner edge of the
            // frame does not blend in another colour.
            texel[red] = rb;
            texel[green] = gb;
            texel[blue] = bb;
            if (alpha >= 0) texel[alpha] = edgeRow || x < border || x > pixels.width - border ? 255 : 0;
        }
    }
    draw.UnlockTexture(textureName);
    return true;
}
