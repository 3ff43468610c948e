/*
 * Turns pixel coordinates on a 1024 x 768 basis into the honeycomb machine's case layout. Two
 * tables hold the repeated entries and SetDefaults writes the others as literals, all passing
 * through Px or Pt. The struct itself sets no positions, so SetDefaults has to run before a field
 * is read.
 */
#include "slots/hexagon/HoneycombCaseLayout.h"

#include "slots/common/SlotCaseControls.h"

namespace {

VarnixRect Px(float x, float y, float w, float h) {
    return SlotCaseControls::Px(x, y, w, h);
}

VarnixPoint Pt(float x, float y) {
    return SlotCaseControls::Pt(x, y);
}

// Marker centres, in the index order of LineMarkerPositions: entries 0 to 17 stand left of the
// reels (x 107 to 158), entries 18 to 35 right of them (x 866 to 932).
const float LineMarkerPixels[36][2] = {
    {158, 204}, {158, 340}, {158, 128}, {158, 418}, {158, 234}, {158, 310}, {148, 179}, {148, 365}, {148, 153},
    {148, 391}, {148, 259}, {148, 285}, {107, 202}, {107, 342}, {107, 236}, {107, 308}, {107, 130}, {107, 414},
    {866, 128}, {866, 416}, {866, 204}, {866, 340}, {878, 153}, {878, 391}, {878, 259}, {878, 285}, {878, 179},
    {878, 365}, {866, 234}, {866, 310}, {917, 130}, {917, 414}, {917, 236}, {917, 308}, {932, 166}, {932, 378},
};

// Left edge and width of each denomination; top and height are the same for all twelve and are
// supplied in SetDefaults.
const float DenominationPixels[12][2] = {{403, 9}, {420, 9},  {437, 9},  {453, 14}, {471, 15}, {491, 15},
                                         {512, 9}, {528, 10}, {544, 15}, {565, 14}, {585, 15}, {603, 20}};

} // namespace

void HoneycombCaseLayout::SetDefaults() {
    for (int i = 0; i < 36; ++i)
        LineMarkerPositions[i] = Pt(LineMarkerPixels[i][0], LineMarkerPixels[i][1]);
    ReelWindowPlatePosition = Pt(512, 384);
    // (512, 272) is also the centre of row 3 in the middle column of HoneycombTables.h (106 * 3 -
    // 46 = 272), so moving the cells means moving the rims and payline image too.
    ReelRimsPosition = Pt(512, 272);
    PaylineImagePosition = Pt(512, 272);
    InsertMoneyPopUpPosition = Pt(512, 291);
    DreamWorldCheckPosition = Pt(354.5f, 369.5f);
    RealWorldCheckPosition = Pt(677.5f, 369.5f);
    ExtraAnimationPositions[0] = Pt(0, 0);
    ExtraAnimationPositions[1] = Pt(182, 464);
    ExtraAnimationPositions[2] = Pt(880, 26.5f);
    CaseDenominationPosition = Pt(638, 516);
    PlayerFramePosition = Pt(700, 675);
    HandPayCheckPosition = Pt(517, 258);

    CashOutRect = Px(64, 544, 107, 40);
    PayChartsRect = Px(171, 544, 102, 40);
    SelectLinesRect = Px(278, 544, 97, 40);
    BetOneRect = Px(385, 544, 93, 40);
    MaxBetRect = Px(491, 544, 90, 40);
    PlayRect = Px(837, 537, 130, 58);
    InsertMoneyDialogRect = Px(788, 613, 233, 155);
    InsertMoneyDialogSmallRect = Px(606, 490, 60, 44);
    NextPayChartRect = Px(132, 707, 124, 61);
    PreviousPayChartRect = Px(5, 707, 124, 61);
    ExitPayChartsRect = Px(850, 707, 124, 61);
    DreamWorldRect = Px(327, 351, 43, 41);
    RealWorldRect = Px(650, 351, 43, 41);
    // Entry 3, {453, 14}, becomes the pixel rectangle (453, 359, 14, 52) before normalising.
    for (int i = 0; i < 12; ++i)
        DenominationRects[i] = Px(DenominationPixels[i][0], 359, DenominationPixels[i][1], 52);
    IncreaseDenominationRect = Px(606, 490, 60, 43);
    PayChartMeterRects[0] = Px(267, 729, 143, 32);
    PayChartMeterRects[1] = Px(425, 729, 88, 32);
    PayChartMeterRects[2] = Px(528, 729, 88, 32);
    PayChartMeterRects[3] = Px(632, 729, 143, 32);
    StatusTextRect = Px(607, 7, 330, 28);
    FreeSpinsWinTextRect = Px(728, 45, 211, 28);
    AmountEntryRect = Px(350, 188, 321, 64);
    SeatBalanceRect = Px(350, 270, 321, 64);
    HandPayNameRect = Px(304, 209.5f, 330, 37);
    HandPayAmountRect = Px(658.05f, 212, 123, 33);
    HandPayDateRect = Px(611, 175.5f, 102, 25);
    HandPayAmountLineRect = Px(248, 245, 420, 37);
}
