#pragma once
// The paylines of the five-reel machines: 25 lines over three rows and 40 over four rows. A
// machine plays the first max-lines entries of the table of its row count. Each line has a colour
// of its own, which its win box and win text take; scatter and feature wins have one colour each.
#include "slots/video/Payline.h"

#include <cstdint>

constexpr int PaylinesThreeRowCount = 25;
constexpr int PaylinesFourRowCount = 40;

extern const Payline PaylinesThreeRow[PaylinesThreeRowCount];
extern const Payline PaylinesFourRow[PaylinesFourRowCount];

// Red, green and blue bytes of each line, by line index.
extern const uint8_t PaylineColoursThreeRow[PaylinesThreeRowCount][3];
extern const uint8_t PaylineColoursFourRow[PaylinesFourRowCount][3];
// The win box and win text of a scatter win, and of any other win that is not a payline win.
extern const uint8_t ScatterFrameColour[3];
extern const uint8_t FeatureFrameColour[3];
