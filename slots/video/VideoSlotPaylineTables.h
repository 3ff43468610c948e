#pragma once
// The paylines of the five-reel machines: 25 lines over three rows and 40 over four rows. A
// machine plays the first max-lines entries of the table of its row count.
#include "slots/video/Payline.h"

constexpr int PaylinesThreeRowCount = 25;
constexpr int PaylinesFourRowCount = 40;

extern const Payline PaylinesThreeRow[PaylinesThreeRowCount];
extern const Payline PaylinesFourRow[PaylinesFourRowCount];
