#pragma once
// The twelve denominations a video machine plays, with the names of their buttons and images,
// and the meter colours of the two money worlds.
#include <cstdint>

constexpr int DenominationCount = 12;

// Cents per credit, by denomination index.
extern const int32_t DenominationValues[DenominationCount];
// The value of an index, or of index 0 when the index is outside the table.
int64_t DenominationValueAt(int index);
bool IsValidDenominationIndex(int index);

// "InsertMoneyPopUp/Denom.000025.png" and its lit Real World ("R") and Dream World ("D") forms.
extern const char* const DenominationImageNames[DenominationCount];
extern const char* const DenominationImageNamesRealWorld[DenominationCount];
extern const char* const DenominationImageNamesDreamWorld[DenominationCount];
// The lit image of a denomination for a money world (0 Real World, 1 Dream World).
const char* DenominationSelectedImage(int index, int moneyWorld);

// The names of the twelve denomination buttons, smallest denomination first.
extern const char* const DenominationButtonNames[DenominationCount];

// Meter colours (red, green, blue bytes) by money world: Real World red, Dream World blue.
extern const uint8_t MoneyWorldColours[2][3];
