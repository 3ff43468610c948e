/*
 * Constant data for a five-reel slot machine, with no run-time logic beyond three small
 * compile-time helpers for the card table. The symbol number ties the arrays together: a strip
 * entry read at a stop is the row to use in the file names, movie textures, pay table and
 * achievement numbers. The card effects and forced stops refer to the same numbers and strips, so
 * reordering the symbols or shifting a strip means changing the dependent tables as well.
 */
#include "machines/edition/Oskarind/VideoSlotOskarindTables.h"

namespace VideoSlotOskarindTables {

// Indexed by Symbol value, so the order must follow the enum: entry 4 is "House1" because
// SymbolHouse is 4. A shorter list would still compile and leave null pointers at the end.
const char* const SymbolFiles[SymbolCount] = {"ApplePie", "Baseball",  "Bonus",        "Graduation",
                                              "House1",   "Liberty",   "Pet1",         "Scatter",
                                              "Vehicle1", "Wardrobe1", "WeddingRings", "Wild"};

// Entry 7, the scatter, is null rather than an empty string, so a reader has to test the pointer
// before building a std::string from it.
const char* const SymbolMovieTextures[SymbolCount] = {
    "OSKARIND_SYMBOL_APPLE_PIE_Bink",     "OSKARIND_SYMBOL_BASEBALL_Bink",
    "OSKARIND_SYMBOL_BONUS_Bink",         "OSKARIND_SYMBOL_GRADUATION_Bink",
    "OSKARIND_SYMBOL_HOUSEBink",          "OSKARIND_SYMBOL_LIBERTY_Bink",
    "OSKARIND_SYMBOL_PET_Bink",           nullptr,
    "OSKARIND_SYMBOL_VEHICLE_Bink",       "OSKARIND_SYMBOL_WARDROBE_Bink",
    "OSKARIND_SYMBOL_WEDDING_RINGS_Bink", "OSKARIND_SYMBOL_WILD_Bink"};

// The column is the run length minus one: PayTable[SymbolHouse][4] is 500 for five of a kind and
// PayTable[SymbolHouse][1] is 2 for a pair. A zero means that run pays nothing, which holds for
// the whole Bonus row.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 5, 20, 50},     // ApplePie
    {0, 0, 5, 10, 50},     // Baseball
    {0, 0, 0, 0, 0},       // Bonus
    {0, 0, 10, 25, 75},    // Graduation
    {0, 2, 25, 100, 500},  // House
    {0, 0, 10, 30, 125},   // Liberty
    {0, 2, 10, 40, 150},   // Pet
    {0, 0, 5, 15, 80},     // Scatter (times the total bet)
    {0, 2, 20, 75, 250},   // Vehicle
    {0, 2, 10, 50, 175},   // Wardrobe
    {0, 0, 10, 25, 100},   // WeddingRings
    {0, 0, 25, 250, 1000}, // Wild
};

// Zero is a real number here (four Wilds), so "none" must be tested as -1. The used values 0 to 7
// occur once each, which keeps the five-of-a-kind range 8 to 15 free of clashes: Graduation gives
// 7 for four and 7 + 8 = 15 for five.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, 7, 1, 5, 4, -1, 2, 3, 6, 0};

// Each strip is 64 Symbol values, written as two lines of 32, so the second line starts at stop
// 32. ForcedStops depends on fixed positions in these strips: stop 3 is a Bonus (2) and stop 38 a
// Scatter (7) on all five reels of both worlds. Moving either symbol breaks the forced outcomes.
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
    // Real World
    {
        {4, 9,  10, 2, 5, 10, 0, 3,  1, 8, 6, 11, 0, 5,  1, 8, 0, 4, 6, 1, 10, 4, 3, 6, 0, 9, 3, 8, 1, 3, 0, 10,
         0, 11, 9,  3, 8, 10, 7, 10, 6, 9, 5, 0,  2, 10, 3, 6, 5, 1, 5, 1, 5,  3, 7, 1, 5, 4, 6, 8, 7, 4, 9, 5},
        {4, 9,  10, 2, 5, 10, 0, 3,  1, 8, 6,  11, 0, 2,  1, 8, 0, 4, 6, 1, 10, 4, 3, 6, 0, 9, 7, 8, 1, 3, 0, 10,
         0, 11, 9,  3, 8, 10, 7, 10, 6, 9, 11, 0,  2, 10, 3, 6, 5, 1, 5, 1, 5,  3, 7, 1, 5, 4, 6, 8, 7, 4, 9, 5},
        {4, 9,  10, 2, 11, 10, 0, 3,  1, 8, 6, 2, 0, 10, 1, 8, 0, 4, 6, 1, 3, 4, 3, 6, 0, 9, 3, 8, 1, 11, 0, 10,
         0, 11, 9,  3, 8,  10, 7, 10, 6, 9, 5, 0, 2, 10, 3, 6, 5, 1, 5, 1, 5, 3, 7, 1, 5, 4, 6, 8, 7, 4,  9, 5},
        {4, 9,  10, 2, 5, 10, 0, 7,  1, 8, 6, 11, 0, 4,  1, 8, 0, 4, 6, 11, 10, 4, 3, 6, 0, 9, 3, 8, 1, 3, 9, 8,
         0, 11, 9,  3, 8, 10, 7, 10, 6, 9, 5, 0,  2, 10, 3, 6, 5, 1, 2, 1,  5,  3, 7, 1, 5, 4, 6, 8, 7, 4, 9, 5},
        {4, 9,  10, 2, 5, 10, 0, 3,  1, 8, 6, 11, 0, 4,  1, 8, 0, 4, 6, 1, 10, 4, 3, 6, 0, 9, 3, 8, 1, 3, 0, 10,
         0, 11, 9,  3, 8, 8,  7, 10, 6, 9, 5, 0,  2, 10, 3, 6, 5, 1, 5, 1, 9,  3, 7, 1, 5, 4, 6, 8, 7, 4, 9, 5},
    },
    // Dream World
    {
        {4, 9,  10, 2, 5, 10, 0, 3,  1, 8, 6, 11, 0, 5,  9, 8, 11, 4, 6, 1, 10, 4, 3, 6, 0, 9, 11, 8, 1, 3, 0, 10,
         0, 11, 9,  3, 8, 10, 7, 10, 6, 9, 5, 0,  2, 10, 3, 6, 5,  1, 5, 1, 5,  3, 7, 1, 5, 4, 6,  8, 7, 4, 9, 5},
        {4, 9,  10, 2, 5, 10, 0, 3,  1, 8, 6,  11, 0, 2,  1, 8, 0, 4, 6, 1, 11, 4, 3, 6, 0, 9, 7, 8, 8, 3, 0, 10,
         9, 11, 9,  3, 8, 10, 7, 10, 6, 9, 11, 0,  2, 10, 3, 6, 5, 1, 5, 1, 5,  3, 7, 1, 5, 4, 6, 8, 7, 4, 9, 5},
        {4, 9,  10, 2, 11, 10, 0, 3,  1, 8, 6, 2, 0, 10, 1, 8, 0, 4, 6, 1, 3, 4, 3, 6, 11, 9, 0, 8, 1, 11, 9, 10,
         0, 11, 9,  3, 8,  10, 7, 10, 6, 9, 5, 0, 2, 10, 3, 6, 5, 1, 5, 8, 5, 3, 7, 1, 5,  4, 6, 8, 7, 4,  9, 5},
        {4, 9,  10, 2, 5, 10, 0, 7,  1, 8, 6, 11, 0, 4,  1, 8, 0, 4, 6, 11, 10, 4, 3, 6, 0, 9, 3, 8, 1, 3, 9, 8,
         0, 11, 9,  3, 8, 10, 7, 10, 6, 9, 5, 0,  2, 10, 3, 6, 5, 1, 2, 1,  5,  3, 7, 1, 5, 4, 6, 8, 7, 4, 9, 5},
        {4, 9,  10, 2, 5, 10, 0, 3,  1, 8, 6, 11, 0, 4,  1, 8, 0, 4, 6, 1, 10, 4, 3, 6, 0, 9, 3, 8, 6, 9, 11, 10,
         0, 11, 9,  3, 8, 8,  7, 10, 6, 9, 5, 0,  2, 10, 3, 6, 5, 1, 5, 1, 11, 3, 7, 1, 5, 4, 6, 8, 7, 4, 9,  5},
    },
};

// Same layout as the main strips, but no strip here contains a 7, so free spins cannot land a
// Scatter.
const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength] = {
    // Real World
    {
        {4, 9,  10, 2, 5, 10, 0,  3,  1, 8, 6, 2, 0, 5,  4, 8, 11, 4, 6, 0, 10, 11, 8, 6, 0, 9, 1, 4, 11, 3, 9, 10,
         0, 11, 8,  3, 8, 10, 11, 10, 6, 9, 5, 0, 1, 10, 3, 6, 5,  3, 5, 1, 5,  3,  9, 3, 1, 4, 6, 8, 1,  4, 9, 5},
        {4, 9,  10, 2, 5, 10, 0,  3,  9, 8, 6, 2, 0, 5,  10, 8, 11, 4, 6, 4, 10, 11, 3, 6, 0, 9, 1, 4, 11, 3, 8, 1,
         0, 11, 8,  3, 8, 10, 11, 10, 6, 9, 5, 0, 1, 10, 0,  6, 5,  3, 5, 1, 5,  3,  9, 3, 1, 4, 6, 8, 1,  4, 9, 5},
        {4, 9,  10, 2, 5, 10, 0, 3,  1, 8, 6, 2, 0, 5,  10, 8, 11, 4, 6,  0, 10, 11, 3, 6, 0, 9, 1, 4, 5, 11, 0, 6,
         0, 11, 8,  3, 8, 10, 1, 10, 6, 9, 5, 0, 1, 10, 3,  6, 5,  3, 11, 1, 5,  3,  9, 3, 1, 4, 6, 8, 1, 4,  9, 5},
        {4, 9,  10, 2, 5, 10, 0, 3,  1, 8, 6, 2, 0, 5,  10, 8, 11, 4, 6, 0, 10, 11, 0, 6, 11, 9, 1, 6, 5, 3, 0, 4,
         0, 11, 8,  3, 8, 10, 1, 10, 6, 9, 2, 0, 1, 10, 3,  6, 5,  3, 5, 1, 5,  3,  9, 3, 1,  4, 6, 8, 1, 4, 9, 5},
        {4, 9,  10, 2, 5, 10, 0, 3,  1, 8, 6, 2, 0, 5,  10, 8, 11, 4, 6, 0, 10, 11, 3, 6, 0, 9, 1, 0, 5, 3, 0, 10,
         0, 11, 8,  3, 8, 10, 1, 11, 6, 9, 5, 0, 1, 10, 3,  6, 1,  3, 5, 1, 5,  3,  9, 3, 1, 4, 6, 8, 1, 4, 9, 5},
    },
    // Dream World
    {
        {4, 9,  10, 2, 5, 10, 0,  3,  1, 8, 6, 2, 0, 5,  4, 8, 11, 4, 6, 0, 10, 11, 8, 6, 0, 9, 1, 4, 11, 11, 9, 10,
         0, 11, 8,  3, 8, 10, 11, 10, 6, 9, 5, 0, 2, 10, 3, 6, 5,  3, 5, 1, 5,  3,  9, 3, 1, 4, 6, 8, 1,  4,  9, 5},
        {4, 9,  10, 2, 5, 10, 0,  11, 9, 8, 6, 2, 0, 5,  10, 8, 11, 4, 6, 4, 10, 11, 3, 6, 0, 9, 1, 4, 11, 3, 8, 1,
         0, 11, 8,  3, 8, 10, 11, 10, 6, 9, 5, 0, 2, 10, 0,  6, 5,  3, 5, 1, 5,  3,  9, 3, 1, 4, 6, 8, 1,  4, 9, 5},
        {4, 9,  10, 2, 5, 10, 11, 3,  1, 8, 6, 2, 0, 5,  10, 8, 11, 4, 6,  0, 10, 11, 3, 6, 0, 9, 1, 4, 5, 11, 0, 6,
         0, 11, 8,  3, 8, 10, 1,  10, 6, 9, 5, 0, 2, 10, 3,  6, 5,  3, 11, 1, 5,  3,  9, 3, 1, 4, 6, 8, 1, 4,  9, 5},
        {4, 9,  10, 2, 5, 10, 0, 3,  11, 8, 6, 2, 0, 5,  10, 8, 11, 4, 6, 0, 10, 11, 0, 6, 11, 9, 1, 6, 5, 3, 0, 4,
         0, 11, 8,  3, 8, 10, 1, 10, 6,  9, 2, 0, 1, 10, 3,  6, 5,  3, 5, 1, 5,  3,  9, 3, 1,  4, 6, 8, 1, 4, 9, 5},
        {4, 9,  10, 2, 5, 10, 8, 11, 9, 8, 6, 2, 0, 5,  10, 8, 11, 4, 6, 0, 10, 11, 3, 6, 0, 9, 1, 0, 5, 3, 0, 10,
         0, 11, 8,  3, 8, 10, 1, 11, 6, 9, 5, 0, 1, 10, 3,  6, 1,  3, 5, 1, 5,  3,  9, 3, 1, 4, 6, 8, 1, 4, 9, 5},
    },
};

namespace {
// Fills the unused slots of a card's four effects; the symbol -1 marks it as having no effect.
constexpr CardEffect None{-1, false, 0};
constexpr CardEffect Up(int32_t symbol, int32_t spins) {
    return {symbol, true, spins};
}
// Lowering carries no spins, so the count is a plain 0.
constexpr CardEffect Down(int32_t symbol) {
    return {symbol, false, 0};
}
} // namespace

// In this table a card either awards credits or changes symbols, not both: CasinoJackpot pays 20
// times the total bet and has four empty effects, while BuyAGoat pays nothing, raises Pet with 10
// spins and then lowers House. Cards marked false only lower a symbol. LotteryWin uses all four
// effect slots, so a fifth change would need a larger array.
const ScatterCard Cards[CardCount] = {
    {"BroInLaw", false, 0, {Down(SymbolVehicle), None, None, None}},
    {"BuyAGoat", true, 0, {Up(SymbolPet, 10), Down(SymbolHouse), None, None}},
    {"CarCrash", false, 0, {Down(SymbolVehicle), None, None, None}},
    {"CasinoJackpot", true, 20, {None, None, None, None}},
    {"CheckEngine", false, 0, {Down(SymbolVehicle), None, None, None}},
    {"DeadFish", false, 0, {Down(SymbolPet), None, None, None}},
    {"DealerUpgrade", true, 0, {Up(SymbolVehicle, 10), None, None, None}},
    {"HomeMakeover", true, 0, {Up(SymbolHouse, 15), None, None, None}},
    {"HouseTPD", false, 0, {Down(SymbolHouse), None, None, None}},
    {"Iguana", true, 0, {Up(SymbolPet, 10), None, None, None}},
    {"InsectSiding", true, 0, {Up(SymbolHouse, 10), None, None, None}},
    {"InventionNetwork", true, 10, {None, None, None, None}},
    {"LotteryWin", true, 0, {Up(SymbolHouse, 10), Up(SymbolPet, 10), Up(SymbolVehicle, 10), Up(SymbolWardrobe, 10)}},
    {"NewCar", true, 0, {Up(SymbolVehicle, 10), None, None, None}},
    {"NewHouse", true, 0, {Up(SymbolHouse, 10), Down(SymbolPet), None, None}},
    {"NewHybrid", true, 0, {Up(SymbolVehicle, 15), None, None, None}},
    {"NewOutfit", true, 0, {Up(SymbolWardrobe, 5), None, None, None}},
    {"OutOfStyle", false, 0, {Down(SymbolWardrobe), None, None, None}},
    {"Parakeet", true, 0, {Up(SymbolPet, 5), Down(SymbolWardrobe), None, None}},
    {"ReturnMonkey", false, 0, {Down(SymbolPet), None, None, None}},
    {"SewagePlant", false, 0, {Down(SymbolHouse), None, None, None}},
    {"ShoppingSpree", true, 0, {Up(SymbolWardrobe, 10), None, None, None}},
    {"SpilledCoffee", false, 0, {Down(SymbolWardrobe), None, None, None}},
    {"ChampionshipWin", true, 15, {None, None, None, None}},
    {"ThirdPlaceBeauty", true, 2, {None, None, None, None}},
    {"VintageClothing", true, 0, {Up(SymbolWardrobe, 10), None, None, None}},
    {"WorkBonus", true, 6, {None, None, None, None}},
};

// The row is the outcome minus ForcedOutcomeFirst, so outcome 3 reads row 1. On the main strips
// its stop 38 is a Scatter, giving four Scatters with reel 3 left random. Outcome 4 puts Bonus on
// reels 0 and 2 and House (stop 0) on reels 1 and 3, with the last reel random.
const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount] = {
    {3, 3, 3, 4, 3},      // outcome 2: four Bonus symbols
    {38, 38, 38, -1, 38}, // outcome 3
    {3, 0, 3, 0, -1},     // outcome 4
};

} // namespace VideoSlotOskarindTables
