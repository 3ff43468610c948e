#pragma once
// The status text a machine shows while its reels spin, picked from a table of thirteen.
#include <string>

constexpr int SpinMessageCount = 13;

// Draws one value from the shared generator and returns entry value % 13 of the table: every call
// uses up one draw, whatever the table holds.
std::string PickSpinMessage(const char* const (&messages)[SpinMessageCount]);

// The GetSpinMessage of the machines that draw one (elsewhere called PickGoodLuckMessage or
// GenericSpinMessage): PickSpinMessage over thirteen "Good Luck" entries. The engine's own
// GetSpinMessage gives "Good Luck" without a draw.
std::string GoodLuckSpinMessage();
