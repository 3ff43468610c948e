#pragma once
// The money and win rules of the video machines that need no machine: reading a typed amount,
// the insertion with its cap, the count-up step, the award level and stinger of a win, and the
// generator seed of a machine.
#include <cstdint>
#include <string>

// Reads the typed text as whole dollars: leading blanks, an optional sign, then the leading
// digits (so "12.50" gives 12); text without leading digits ("", "abc") is 0 dollars. Returns
// false, with dollars 0, for an amount that is negative or does not fit in 64 bits.
bool ParseTypedDollars(const std::string& text, int64_t& dollars);

struct MoneyInsertion {
    int64_t credits = 0;   // credits added to the meter (negative when a meter above the cap is lowered)
    int64_t seatCents = 0; // cents taken from the seat (negative when cents go back to it)
};

// Dollars typed are clamped to the seat's whole dollars and converted to whole credits of the
// denomination; with the cap on, the meter never passes 10,000 credits by an insertion (a meter
// already above it is brought down to it, the excess going back to the seat). A non-positive
// denomination or a negative amount inserts nothing.
MoneyInsertion ComputeMoneyInsertion(int64_t seatBalanceCents, int64_t dollarsTyped, int64_t denominationCents,
                                     int64_t creditMeter, bool capOn, int64_t cap);

// The count-up step for a pending win: 50 from 500, 10 from 50, 5 from 20, else 1 (never more
// than the pending win; 0 when nothing is pending).
int64_t CountUpStep(int64_t pending);

// Award level of a win of `ratio` total bets: 3 from 50, 2 from 35, 1 from 15, 0 from 5, else -1.
int AwardLevelForRatio(int64_t ratio);

// The stinger of a win of `ratio` total bets: 4 from 100, 3 from 25, else 0 (the credit counter).
int StingerForRatio(int64_t ratio);

// A generator seed that differs between two machines built within the same second: the wall
// clock's seconds mixed with the millisecond clock.
uint32_t MakeMachineSeed();

// The seed a developer's seed file asks for: its text is one decimal number of 0..4294967295,
// blanks around it allowed. False for anything else (the machine then seeds from the clocks).
bool ParseDeveloperSeed(const std::string& text, uint32_t& seed);
