/*
 * Stateless arithmetic for money entry, win presentation and generator seeds. A typed amount
 * passes through ParseTypedDollars first, and its result can serve as the dollarsTyped of
 * ComputeMoneyInsertion, which works in cents and whole credits. The threshold functions test from
 * the largest value down, so the order of their tests matters.
 */
#include "slots/video/VideoSlotRules.h"

#include "platform/Clock.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

bool ParseTypedDollars(const std::string& text, int64_t& dollars) {
    dollars = 0;
    size_t i = 0;
    // The cast is needed because isspace is undefined for negative char values.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    bool anyDigit = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // Tests before multiplying, so value cannot overflow: after 922337203685477580 a digit 7
        // still fits and an 8 is refused.
        if (value > (INT64_MAX - digit) / 10) return false; // too long for 64 bits: not an amount
        value = value * 10 + digit;
        anyDigit = true;
    }
    if (!anyDigit) return true; // no amount typed: no dollars
    // A negative zero such as "-0" counts as no dollars, not as an error.
    if (negative && value != 0) return false;
    dollars = value;
    return true;
}

// Example: a seat of 5,075 cents, 80 dollars typed and a denomination of 25 give 50 dollars, or
// 200 credits. With a cap of 10,000 and a meter of 9,900 only 100 credits go in, for 2,500 cents;
// a meter of 10,300 gives -300 credits and -7,500 cents.
MoneyInsertion ComputeMoneyInsertion(int64_t seatBalanceCents, int64_t dollarsTyped, int64_t denominationCents,
                                     int64_t creditMeter, bool capOn, int64_t cap) {
    MoneyInsertion result;
    if (denominationCents <= 0 || dollarsTyped < 0 || seatBalanceCents < 0) return result;
    const int64_t wholeDollars = seatBalanceCents / 100;
    const int64_t dollars = std::min(dollarsTyped, wholeDollars);
    const int64_t cents = dollars * 100; // dollars <= balance / 100, so this cannot overflow
    if (cents > seatBalanceCents) return result;
    int64_t credits = cents / denominationCents;
    if (capOn) credits = std::min(credits, cap - creditMeter);
    result.credits = credits;
    // Recomputed from the credits, so cents that do not fill a whole credit stay on the seat.
    result.seatCents = credits * denominationCents;
    return result;
}

// Taking each step off the pending win brings 65 to 55, 45, 40 and so on by fives to 15, then down
// by ones.
int64_t CountUpStep(int64_t pending) {
    if (pending <= 0) return 0;
    if (pending >= 500) return 50;
    if (pending >= 50) return 10;
    if (pending >= 20) return 5;
    return 1;
}

int AwardLevelForRatio(int64_t ratio) {
    if (ratio >= 50) return 3;
    if (ratio >= 35) return 2;
    if (ratio >= 15) return 1;
    if (ratio >= 5) return 0;
    return -1;
}

// Its thresholds differ from those of the award level: a ratio of 30 gives stinger 3 but level 1.
int StingerForRatio(int64_t ratio) {
    if (ratio >= 100) return 4;
    if (ratio >= 25) return 3;
    return 0;
}

uint32_t MakeMachineSeed() {
    // The seconds alone repeat for every machine entered within the same second; the
    // millisecond clock tells them apart. The mix spreads both over all 32 bits.
    uint64_t x = static_cast<uint64_t>(Platform::WallClockSeconds()) * 0x9E3779B97F4A7C15ull;
    x ^= static_cast<uint64_t>(timeGetTime()) * 0xC2B2AE3D27D4EB4Full;
    // Multiplying carries changes only towards higher bits; the shifts bring them back down before
    // the result is cut to 32 bits.
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return static_cast<uint32_t>(x ^ (x >> 32));
}

bool ParseDeveloperSeed(const std::string& text, uint32_t& seed) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    // Ten digits are enough for 4294967295 and cannot overflow the 64-bit value. Leading zeros
    // count towards the ten.
    if (begin == end || end - begin > 10) return false;
    uint64_t value = 0;
    for (size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    if (value > 0xFFFFFFFFull) return false;
    seed = static_cast<uint32_t>(value);
    return true;
}
