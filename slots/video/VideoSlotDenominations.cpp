/*
 * Holds the parallel tables that tie a denomination index to its value in cents, its button name
 * and its three images, plus the meter colours. One index addresses the same denomination in each
 * of the denomination tables, so adding or moving an entry means changing them together. The two
 * lookup functions replace an index outside the table with 0, while direct access to a table has
 * no such check.
 */
#include "slots/video/VideoSlotDenominations.h"

// Including the header matters here: its extern declarations give these const tables external
// linkage, which a namespace-scope const otherwise lacks in C++.
const int32_t DenominationValues[DenominationCount] = {1, 2, 5, 10, 25, 50, 100, 500, 1000, 2500, 5000, 10000};

bool IsValidDenominationIndex(int index) {
    return index >= 0 && index < DenominationCount;
}

// Index 4 gives 25, while -1 or 12 gives the value of index 0, which is 1, so the result is never
// zero.
int64_t DenominationValueAt(int index) {
    return DenominationValues[IsValidDenominationIndex(index) ? index : 0];
}

// The digits in a file name are the value in cents padded to six places, so 2500 becomes
// "Denom.002500.png".
const char* const DenominationImageNames[DenominationCount] = {
    "InsertMoneyPopUp/Denom.000001.png", "InsertMoneyPopUp/Denom.000002.png", "InsertMoneyPopUp/Denom.000005.png",
    "InsertMoneyPopUp/Denom.000010.png", "InsertMoneyPopUp/Denom.000025.png", "InsertMoneyPopUp/Denom.000050.png",
    "InsertMoneyPopUp/Denom.000100.png", "InsertMoneyPopUp/Denom.000500.png", "InsertMoneyPopUp/Denom.001000.png",
    "InsertMoneyPopUp/Denom.002500.png", "InsertMoneyPopUp/Denom.005000.png", "InsertMoneyPopUp/Denom.010000.png",
};

const char* const DenominationImageNamesRealWorld[DenominationCount] = {
    "InsertMoneyPopUp/Denom.000001R.png", "InsertMoneyPopUp/Denom.000002R.png", "InsertMoneyPopUp/Denom.000005R.png",
    "InsertMoneyPopUp/Denom.000010R.png", "InsertMoneyPopUp/Denom.000025R.png", "InsertMoneyPopUp/Denom.000050R.png",
    "InsertMoneyPopUp/Denom.000100R.png", "InsertMoneyPopUp/Denom.000500R.png", "InsertMoneyPopUp/Denom.001000R.png",
    "InsertMoneyPopUp/Denom.002500R.png", "InsertMoneyPopUp/Denom.005000R.png", "InsertMoneyPopUp/Denom.010000R.png",
};

const char* const DenominationImageNamesDreamWorld[DenominationCount] = {
    "InsertMoneyPopUp/Denom.000001D.png", "InsertMoneyPopUp/Denom.000002D.png", "InsertMoneyPopUp/Denom.000005D.png",
    "InsertMoneyPopUp/Denom.000010D.png", "InsertMoneyPopUp/Denom.000025D.png", "InsertMoneyPopUp/Denom.000050D.png",
    "InsertMoneyPopUp/Denom.000100D.png", "InsertMoneyPopUp/Denom.000500D.png", "InsertMoneyPopUp/Denom.001000D.png",
    "InsertMoneyPopUp/Denom.002500D.png", "InsertMoneyPopUp/Denom.005000D.png", "InsertMoneyPopUp/Denom.010000D.png",
};

// Any non-zero money world counts as Dream World: (5, 0) gives
// "InsertMoneyPopUp/Denom.000050R.png" and (5, 1) the "D" form.
const char* DenominationSelectedImage(int index, int moneyWorld) {
    const int i = IsValidDenominationIndex(index) ? index : 0;
    return moneyWorld != 0 ? DenominationImageNamesDreamWorld[i] : DenominationImageNamesRealWorld[i];
}

const char* const DenominationButtonNames[DenominationCount] = {
    "VideoSlotButtonDenomPenny",        "VideoSlotButtonDenomTwoCents",
    "VideoSlotButtonDenomNickel",       "VideoSlotButtonDenomDime",
    "VideoSlotButtonDenomQuarter",      "VideoSlotButtonDenomHalfDollar",
    "VideoSlotButtonDenomDollar",       "VideoSlotButtonDenomFiveDollars",
    "VideoSlotButtonDenomTenDollars",   "VideoSlotButtonDenomTwentyFiveDollars",
    "VideoSlotButtonDenomFiftyDollars", "VideoSlotButtonDenomOneHundredDollars",
};

// There are just two rows, so the index must be exactly 0 or 1.
const uint8_t MoneyWorldColours[2][3] = {{247, 0, 0}, {0, 120, 232}};
