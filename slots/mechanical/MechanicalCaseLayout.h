#pragma once
// Where the mechanical machines put their case, for 3, 4 and 5 reels: the reel windows and reel
// centres, the payline images, the per-line bet texts, the insert-money panel, buttons, meters,
// status texts and the hand-pay cheque. Everything is stored normalised (x / 1024, y / 768); a
// point is a centre, a rectangle is (left, top, width, height). Tables by reel count are indexed
// with ReelSet (0: 3 reels, 1: 4 reels, 2: 5 reels).
#include "engine/VarnixUtilities.h"

struct MechanicalCaseLayout {
    static constexpr int ReelSetCount = 3;
    static constexpr int LineCount = 9;

    // 0 for 3 reels, 1 for 4, 2 for 5, -1 for any other count.
    static int ReelSet(int reelCount);

    // Points.
    VarnixPoint InsertMoneyPopUpPosition;
    VarnixPoint DreamWorldCheckPosition;
    VarnixPoint RealWorldCheckPosition;
    VarnixPoint CaseDenominationPosition;
    VarnixPoint PlayerFramePosition;
    VarnixPoint HandPayCheckPosition;
    VarnixPoint SinglePaylinePositions[ReelSetCount];
    VarnixPoint ReelWindowPositions[ReelSetCount][5];
    float ReelCentreX[ReelSetCount][5]; // the entries past a set's reel count are 0
    VarnixPoint PaylineImagePositions[ReelSetCount][LineCount];

    // Rectangles.
    VarnixRect CashOutRect;
    VarnixRect PayChartsRect;
    VarnixRect SelectLinesRect;
    VarnixRect BetOneRect;
    VarnixRect MaxBetRect;
    VarnixRect PlayRect;
    VarnixRect InsertMoneyDialogRect;
    VarnixRect InsertMoneyDialogSmallRect;
    VarnixRect NextPayChartRect;
    VarnixRect PreviousPayChartRect;
    VarnixRect ExitPayChartsRect;
    VarnixRect DreamWorldRect;
    VarnixRect RealWorldRect;
    VarnixRect DenominationRects[12];
    VarnixRect IncreaseDenominationRect;
    VarnixRect PayChartMeterRects[4];
    VarnixRect StatusLeftRect;
    VarnixRect StatusCentreRect;
    VarnixRect StatusRightRect;
    VarnixRect AmountEntryRect;
    VarnixRect SeatBalanceRect;
    VarnixRect HandPayNameRect;
    VarnixRect HandPayAmountRect;
    VarnixRect HandPayDateRect;
    VarnixRect HandPayAmountLineRect;
    // The per-line bet texts and the pay-box highlights of lines 1..9: [0] for 3 reels, [1] for 4
    // and 5 reels.
    VarnixRect LineBetRects[2][LineCount];

    // Every entry from its fixed value.
    void SetDefaults();
};
