/*
 * Fills a VideoSlotLayout with fixed case positions, written as pixels and stored as fractions of
 * the pixel basis. SetDefaults sets the whole case and finishes with the cell centres of three
 * rows. A four-row machine then needs SetCellPositions(4), which replaces the cells and shifts a
 * few points, so the two calls must come in that order.
 */
#include "slots/video/VideoSlotLayout.h"

namespace {

// Horizontal values are divided by the basis width and vertical ones by its height; with 1024 x
// 768, x = 512 becomes 0.5 and y = 384 becomes 0.5.
VarnixRect Px(float x, float y, float w, float h) {
    return VarnixRect{x / PixelBasisWidth, y / PixelBasisHeight, w / PixelBasisWidth, h / PixelBasisHeight};
}

VarnixPoint Pt(float x, float y) {
    return VarnixPoint{x / PixelBasisWidth, y / PixelBasisHeight};
}

// Indexed by line number minus one; the matching x is chosen in SetDefaults. The first three
// values are the centres of the middle, top and bottom visible rows, 255, 125 and 385.
const float PaylineYThreeRow[25] = {255, 125, 385, 225, 285, 255, 255, 255, 255, 160, 351, 181, 330,
                                    190, 322, 255, 256, 181, 330, 189, 319, 285, 225, 173, 339};

const float PaylineYFourRow[40] = {131, 241, 21,  351, 270, 163, 164, 273, 120, 336, 230, 232, 175, 285,
                                   246, 236, 172, 286, 262, 234, 101, 324, 228, 222, 285, 194, 237, 198,
                                   277, 166, 166, 300, 221, 249, 247, 256, 178, 276, 253, 258};

// Pairs of left edge and width; top and height are the same for the twelve buttons. Entry 4, {471,
// 15}, covers x from 471 to 486.
const float DenominationButtonX[12][2] = {{403, 9}, {420, 9},  {437, 9},  {453, 14}, {471, 15}, {491, 15},
                                          {512, 9}, {528, 10}, {544, 15}, {565, 14}, {585, 15}, {603, 20}};

} // namespace

void VideoSlotLayout::SetDefaults() {
    caseButtons[0] = Px(64, 544, 107, 40);
    caseButtons[1] = Px(171, 544, 102, 40);
    caseButtons[2] = Px(278, 544, 97, 40);
    caseButtons[3] = Px(385, 544, 93, 40);
    caseButtons[4] = Px(491, 544, 90, 40);
    playButton = Px(837, 537, 130, 58);
    nextChartButton = Px(132, 707, 124, 61);
    previousChartButton = Px(5, 707, 124, 61);
    exitChartsButton = Px(850, 707, 124, 61);
    popupButton = Px(513, 499, 60, 44);
    billAcceptorButton = Px(788, 613, 233, 155);
    dreamWorldButton = Px(327, 351, 43, 41);
    realWorldButton = Px(650, 351, 43, 41);
    for (int i = 0; i < 12; ++i)
        denominationButtons[i] = Px(DenominationButtonX[i][0], 359, DenominationButtonX[i][1], 52);
    handPayName = Px(304, 209.5f, 330, 37);
    handPayAmount = Px(658.05f, 212, 123, 33);
    handPayDate = Px(611, 175.5f, 102, 25);
    handPayAmountLine = Px(248, 245, 420, 37);
    amountBox = Px(350, 188, 321, 64);
    balanceText = Px(350, 270, 321, 64);
    statusTexts[0] = Px(148, 463, 242, 32);
    statusTexts[1] = Px(289, 463, 446, 32);
    statusTexts[2] = Px(632, 463, 242, 32);
    payChartMeters[0] = Px(267, 729, 143, 32);
    payChartMeters[1] = Px(425, 729, 88, 32);
    payChartMeters[2] = Px(528, 729, 88, 32);
    payChartMeters[3] = Px(632, 729, 143, 32);
    handPayCentre = Pt(517, 258);
    insertMoneyPoints[0] = Pt(512, 291);
    insertMoneyPoints[1] = Pt(354, 369);
    insertMoneyPoints[2] = Pt(678, 369);
    for (int i = 0; i < 25; ++i) {
        const int line = i + 1;
        const bool left = (line >= 1 && line <= 9) || (line >= 20 && line <= 23);
        paylinePointsThreeRow[i] = Pt(left ? 501.0f : 523.0f, PaylineYThreeRow[i]);
    }
    for (int i = 0; i < 40; ++i)
        paylinePointsFourRow[i] = Pt(i < 20 ? 500.0f : 526.0f, PaylineYFourRow[i]);
    extraAnimationPoints[0] = Pt(512, 25);
    extraAnimationPoints[1] = Pt(145, 26);
    extraAnimationPoints[2] = Pt(880, 26);
    overlayPoints[0] = Pt(105, 255);
    overlayPoints[1] = Pt(919, 256);
    caseBackground = Pt(543, 522);
    seatFrame = Pt(700, 675);
    SetCellPositions(3);
}

void VideoSlotLayout::SetCellPositions(int rows) {
    // Six cells per reel exceed the visible rows, so the first centre lies above the screen edge:
    // at y -5 with a height of 130, a cell spans -70 to 60. A row count other than 4 uses the
    // three-row tables.
    static const float ThreeRowX[ReelCount] = {212, 362, 512, 662, 812};
    static const float ThreeRowY[CellsPerReel] = {-5, 125, 255, 385, 515, 645};
    static const float FourRowX[ReelCount] = {255, 384, 513, 642, 771};
    static const float FourRowY[CellsPerReel] = {-45, 65, 175, 285, 395, 505};
    const bool four = rows == 4;
    for (int reel = 0; reel < ReelCount; ++reel)
        for (int cell = 0; cell < CellsPerReel; ++cell)
            cellCentres[reel][cell] = four ? Pt(FourRowX[reel], FourRowY[cell]) : Pt(ThreeRowX[reel], ThreeRowY[cell]);
    // Must match the vertical spacing of the centres above, 130 or 110 pixels, or neighbouring
    // cells would overlap or leave gaps.
    cellHeight = (four ? 110.0f : 130.0f) / PixelBasisHeight;
    // The three-row path leaves these points alone, so going back from four rows takes
    // SetDefaults, which writes them again.
    if (four) {
        overlayPoints[0] = Pt(177, 230);
        overlayPoints[1] = Pt(848, 230);
        extraAnimationPoints[0] = Pt(105, 256);
    }
}
