#pragma once
// Where a video machine puts its case: buttons, texts, pay-box points, seat frame and the cell
// centres of its reels. Everything is stored normalised (x / 1024, y / 768).
#include "engine/VarnixUtilities.h"

struct VideoSlotLayout {
    static constexpr int ReelCount = 5;
    static constexpr int CellsPerReel = 6;

    // Case buttons: cash out, pay charts, select lines, bet per line, max bet.
    VarnixRect caseButtons[5];
    VarnixRect playButton;
    VarnixRect nextChartButton, previousChartButton, exitChartsButton;
    VarnixRect popupButton;        // insert-money pop-up button on the case
    VarnixRect billAcceptorButton; // the bill acceptor area
    VarnixRect dreamWorldButton, realWorldButton;
    VarnixRect denominationButtons[12];
    VarnixRect handPayName, handPayAmount, handPayDate, handPayAmountLine;
    VarnixRect amountBox, balanceText;
    VarnixRect statusTexts[3]; // left (win), centre (status), right (free-spin win)
    VarnixRect payChartMeters[4];
    VarnixPoint handPayCentre;
    VarnixPoint insertMoneyPoints[3];
    VarnixPoint paylinePointsThreeRow[25];
    VarnixPoint paylinePointsFourRow[40];
    VarnixPoint extraAnimationPoints[3];
    VarnixPoint overlayPoints[2];
    VarnixPoint caseBackground;
    VarnixPoint seatFrame;

    // Cell centres by reel and cell 0..5, and the height of one cell in screen heights.
    VarnixPoint cellCentres[ReelCount][CellsPerReel];
    float cellHeight = 130.0f / 768.0f;

    // The fixed case positions (the cell centres are those of three rows).
    void SetDefaults();
    // Cell centres and cell height for 3 or 4 rows; four rows also move the overlay-image points
    // and the first extra-animation point.
    void SetCellPositions(int rows);
};
