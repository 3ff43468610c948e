/*
 * Turns pixel coordinates on a 1024 x 768 basis into the case layout shared by the 3, 4 and 5 reel
 * mechanical machines. SetDefaults fills the tables of all three reel sets at once, without
 * knowing which machine will use them. ReelSet then gives the row to read for a reel count.
 * SetDefaults has to run before the layout is read, because the struct itself sets no positions.
 */
#include "slots/mechanical/MechanicalCaseLayout.h"

#include "slots/common/SlotCaseControls.h"

namespace {

VarnixRect Px(float x, float y, float w, float h) {
    return SlotCaseControls::Px(x, y, w, h);
}

VarnixPoint Pt(float x, float y) {
    return SlotCaseControls::Pt(x, y);
}

// Left edge and width of each denomination; SetDefaults adds the common top of 359 and height of
// 52.
const float DenominationPixels[12][2] = {{403, 9}, {420, 9},  {437, 9},  {453, 14}, {471, 15}, {491, 15},
                                         {512, 9}, {528, 10}, {544, 15}, {565, 14}, {585, 15}, {603, 20}};

// Window centres by reel set, then reel. The {0, 0} entries pad the shorter sets and become the
// screen's top-left corner, so readers must stop at the reel count.
const float ReelWindowPixels[3][5][2] = {
    {{292, 282}, {511, 282}, {728.5f, 282}, {0, 0}, {0, 0}},
    {{240, 282}, {448, 282}, {656, 282}, {860, 282}, {0, 0}},
    {{222, 283}, {389, 283}, {555, 283}, {720, 283}, {885, 283}},
};

// Horizontal centres alone, kept apart from the window centres because they differ by up to two
// pixels: the second of 3 reels has its window at 511 but its centre at 509.
const float ReelCentrePixels[3][5] = {
    {292, 509, 727, 0, 0},
    {240.5f, 448.5f, 656.5f, 861.5f, 0},
    {222, 389, 556, 720, 885},
};

// Lines 1..9 for 3, 4 and 5 reels.
const float PaylinePixels[3][9][2] = {
    {{511.5f, 282.5f},
     {511.5f, 194.5f},
     {511.5f, 369.5f},
     {511.5f, 272},
     {511.5f, 292.5f},
     {511.5f, 234},
     {511.5f, 331.5f},
     {511.5f, 333.5f},
     {511.5f, 222.5f}},
    {{551, 282.5f},
     {550.5f, 194.5f},
     {550.5f, 369.5f},
     {550.5f, 272.5f},
     {550.5f, 282.5f},
     {550.5f, 300},
     {550.5f, 263},
     {550.5f, 343.5f},
     {550.5f, 249}},
    {{553.5f, 282.5f},
     {553, 194.5f},
     {553.5f, 369.5f},
     {553, 279},
     {552.5f, 284.5f},
     {553.5f, 278},
     {553.5f, 287},
     {553.5f, 315},
     {553, 247.5f}},
};

// Top-left corners of the per-line bet boxes (32 x 40) for 3 reels and for 4 or 5 reels.
const float LineBetPixels[2][9][2] = {
    {{155.5f, 260.5f},
     {114.5f, 173.5f},
     {114.5f, 348.5f},
     {155.5f, 149.5f},
     {155.5f, 374.5f},
     {114.5f, 239.5f},
     {114.5f, 285.5f},
     {154.5f, 325.5f},
     {154.5f, 200.5f}},
    {{107.5f, 260.5f},
     {66.5f, 173.5f},
     {66.5f, 348.5f},
     {107.5f, 149.5f},
     {107.5f, 374.5f},
     {66.5f, 239.5f},
     {66.5f, 285.5f},
     {106.5f, 325.5f},
     {106.5f, 200.5f}},
};

} // namespace

// Maps 3, 4 and 5 to 0, 1 and 2. A count such as 2 or 6 gives -1, which must be tested before it
// is used as an array index.
int MechanicalCaseLayout::ReelSet(int reelCount) {
    return reelCount >= 3 && reelCount <= 5 ? reelCount - 3 : -1;
}

void MechanicalCaseLayout::SetDefaults() {
    InsertMoneyPopUpPosition = Pt(512, 291);
    DreamWorldCheckPosition = Pt(354.5f, 369.5f);
    RealWorldCheckPosition = Pt(677.5f, 369.5f);
    CaseDenominationPosition = Pt(543, 522);
    PlayerFramePosition = Pt(700, 629);
    HandPayCheckPosition = Pt(517, 258);
    SinglePaylinePositions[0] = Pt(506, 282);
    SinglePaylinePositions[1] = Pt(550.5f, 282);
    SinglePaylinePositions[2] = Pt(550.5f, 282);
    for (int set = 0; set < ReelSetCount; ++set) {
        for (int r = 0; r < 5; ++r) {
            ReelWindowPositions[set][r] = Pt(ReelWindowPixels[set][r][0], ReelWindowPixels[set][r][1]);
            // A bare x value has no point to go through Pt, so it is normalised here: 292 / 1024
            // is about 0.285.
            ReelCentreX[set][r] = ReelCentrePixels[set][r] / PixelBasisWidth;
        }
        for (int line = 0; line < LineCount; ++line)
            PaylineImagePositions[set][line] = Pt(PaylinePixels[set][line][0], PaylinePixels[set][line][1]);
    }

    CashOutRect = Px(64, 544, 107, 40);
    PayChartsRect = Px(171, 544, 102, 40);
    SelectLinesRect = Px(278, 544, 97, 40);
    BetOneRect = Px(385, 544, 93, 40);
    MaxBetRect = Px(491, 544, 90, 40);
    PlayRect = Px(837, 537, 130, 58);
    InsertMoneyDialogRect = Px(788, 613, 233, 155);
    InsertMoneyDialogSmallRect = Px(513, 499, 60, 44);
    NextPayChartRect = Px(132, 707, 124, 61);
    PreviousPayChartRect = Px(5, 707, 124, 61);
    ExitPayChartsRect = Px(825, 725.5f, 53, 34);
    DreamWorldRect = Px(327, 351, 43, 41);
    RealWorldRect = Px(650, 351, 43, 41);
    for (int i = 0; i < 12; ++i)
        DenominationRects[i] = Px(DenominationPixels[i][0], 359, DenominationPixels[i][1], 52);
    IncreaseDenominationRect = Px(512, 499, 60, 43);
    PayChartMeterRects[0] = Px(184, 732, 145, 26);
    PayChartMeterRects[1] = Px(370, 732, 88, 26);
    PayChartMeterRects[2] = Px(498, 732, 90, 26);
    PayChartMeterRects[3] = Px(628, 732, 146, 26);
    // The three status fields adjoin without a gap: 148 + 242 = 390 and 390 + 242 = 632. A change
    // to one width or left edge has to be carried to its neighbours.
    StatusLeftRect = Px(148, 463, 242, 32);
    StatusCentreRect = Px(390, 463, 242, 32);
    StatusRightRect = Px(632, 463, 242, 32);
    AmountEntryRect = Px(350, 188, 321, 64);
    SeatBalanceRect = Px(350, 270, 321, 64);
    HandPayNameRect = Px(304, 209.5f, 330, 37);
    HandPayAmountRect = Px(658.05f, 212, 123, 33);
    HandPayDateRect = Px(611, 175.5f, 102, 25);
    HandPayAmountLineRect = Px(248, 245, 420, 37);
    for (int set = 0; set < 2; ++set)
        for (int line = 0; line < LineCount; ++line)
            LineBetRects[set][line] = Px(LineBetPixels[set][line][0], LineBetPixels[set][line][1], 32, 40);
}
