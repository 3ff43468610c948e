#pragma once
// Where the honeycomb machine puts its case: line markers, plates, the insert-money panel, buttons,
// meters, status lines and the hand-pay cheque. Everything is stored normalised (x / 1024, y / 768);
// a point is a centre, a rectangle is (left, top, width, height).
#include "engine/VarnixUtilities.h"

struct HoneycombCaseLayout {
    // Points.
    VarnixPoint LineMarkerPositions[36];
    VarnixPoint ReelWindowPlatePosition;
    VarnixPoint ReelRimsPosition;
    VarnixPoint PaylineImagePosition;
    VarnixPoint InsertMoneyPopUpPosition;
    VarnixPoint DreamWorldCheckPosition;
    VarnixPoint RealWorldCheckPosition;
    VarnixPoint ExtraAnimationPositions[3];
    VarnixPoint CaseDenominationPosition;
    VarnixPoint PlayerFramePosition;
    VarnixPoint HandPayCheckPosition;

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
    VarnixRect StatusTextRect;
    VarnixRect FreeSpinsWinTextRect;
    VarnixRect AmountEntryRect;
    VarnixRect SeatBalanceRect;
    VarnixRect HandPayNameRect;
    VarnixRect HandPayAmountRect;
    VarnixRect HandPayDateRect;
    VarnixRect HandPayAmountLineRect;

    // Every entry from its fixed value.
    void SetDefaults();
};
