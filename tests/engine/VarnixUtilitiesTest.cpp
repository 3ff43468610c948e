/*
 * Checks the free helper functions for money, time, game ids, geometry, numbers and strings
 * against results written out by hand. Most tests walk a table of inputs and expected values, and
 * stream the failing input into the message, because the loop alone would not say which row broke.
 * The exact rows pin down edges such as the smallest integers, touching borders, zero durations
 * and null strings. The helpers are called directly with no set-up; the mouse position is the one
 * piece of shared state, and its test puts the old value back.
 */
#include "engine/VarnixUtilities.h"

#include <OgreColourValue.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

// --- money --------------------------------------------------------------------------------------

namespace {

struct MoneyCase {
    int64_t amount;
    // A plain int rather than the enum, so that rows can also hold modes that do not exist, such
    // as -1 and 42.
    int mode;
    const char* text;
};

// In mode 0 the amount is in cents and has no leading zero below one dollar: 5 gives "$.05". Modes
// 1 and 2 group whole units with and without the symbol, and mode 3 gives bare digits, which is
// also the answer for an unknown mode. A minus stands before the symbol, as in "-$.05".
const MoneyCase MoneyCases[] = {
    {123456, 0, "$1,234.56"},
    {100, 0, "$1.00"},
    {5, 0, "$.05"},
    {0, 0, "$.00"},
    {9, 0, "$.09"},
    {10, 0, "$.10"},
    {99, 0, "$.99"},
    {-5, 0, "-$.05"},
    {-9, 0, "-$.09"},
    {-10, 0, "-$.10"},
    {-123456, 0, "-$1,234.56"},
    {100000, 0, "$1,000.00"},
    {99999, 0, "$999.99"},
    {100000000, 0, "$1,000,000.00"},
    {-100000000, 0, "-$1,000,000.00"},
    {1234567, 1, "$1,234,567"},
    {-1234, 1, "-$1,234"},
    {999, 1, "$999"},
    {1000, 1, "$1,000"},
    {0, 1, "$0"},
    {-7, 1, "-$7"},
    {100000000, 1, "$100,000,000"},
    {1234567, 2, "1,234,567"},
    {-1234567, 2, "-1,234,567"},
    {123, 2, "123"},
    {-123, 2, "-123"},
    {1234567, 3, "1234567"},
    {-1234567, 3, "-1234567"},
    {1234567, -1, "1234567"},
    {1234567, 42, "1234567"},
    {INT32_MIN, 0, "-$21,474,836.48"},
    {INT32_MAX, 0, "$21,474,836.47"},
    {INT32_MIN, 1, "-$2,147,483,648"},
    {INT32_MIN, 2, "-2,147,483,648"},
    {INT32_MIN, 3, "-2147483648"},
};

} // namespace

TEST(VarnixUtilitiesTest, FormatMoneyInEveryMode) {
    for (const MoneyCase& c : MoneyCases) {
        const auto mode = static_cast<MoneyFormatMode>(c.mode);
        EXPECT_EQ(FormatMoney64(c.amount, mode), c.text) << c.amount << " mode " << c.mode;
        // The int version gets the same rows, but only where the amount fits. A larger one would
        // change in the cast and be compared with the wrong text.
        if (c.amount >= INT32_MIN && c.amount <= INT32_MAX) {
            EXPECT_EQ(FormatMoney(static_cast<int>(c.amount), mode), c.text) << c.amount << " mode " << c.mode;
        }
    }
}

// INT64_MIN has no positive counterpart in 64 bits, so a formatter that simply negates the amount
// would overflow. Its last digits are 808 where INT64_MAX ends in 807, which shows that the size
// is taken without that step.
TEST(VarnixUtilitiesTest, FormatMoney64HandlesTheWholeRange) {
    EXPECT_EQ(FormatMoney64(INT64_MIN, MoneyFormatCents), "-$92,233,720,368,547,758.08");
    EXPECT_EQ(FormatMoney64(INT64_MAX, MoneyFormatCents), "$92,233,720,368,547,758.07");
    EXPECT_EQ(FormatMoney64(INT64_MIN, MoneyFormatUnits), "-$9,223,372,036,854,775,808");
    EXPECT_EQ(FormatMoney64(INT64_MIN, MoneyFormatUnitsNoSymbol), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatMoney64(INT64_MIN, MoneyFormatPlainDigits), "-9223372036854775808");
    EXPECT_EQ(FormatMoney64NoSymbol(INT64_MIN), "-92,233,720,368,547,758.08");
    // Ten billion cents do not fit in 32 bits, so this row fails if the amount passes through an
    // int on the way.
    EXPECT_EQ(FormatMoney64(10000000000LL, MoneyFormatCents), "$100,000,000.00");
}

// The sign left out is the dollar sign. A minus is still written, so -7 gives "-.07".
TEST(VarnixUtilitiesTest, FormatMoney64NoSymbolIsCentsWithoutTheSign) {
    EXPECT_EQ(FormatMoney64NoSymbol(123456), "1,234.56");
    EXPECT_EQ(FormatMoney64NoSymbol(7), ".07");
    EXPECT_EQ(FormatMoney64NoSymbol(0), ".00");
    EXPECT_EQ(FormatMoney64NoSymbol(-7), "-.07");
    EXPECT_EQ(FormatMoney64NoSymbol(-123456), "-1,234.56");
    EXPECT_EQ(FormatMoney64NoSymbol(100000000), "1,000,000.00");
}

// Grouping checked against an independent rule over many magnitudes.
TEST(VarnixUtilitiesTest, FormatMoneyGroupsEveryThirdDigit) {
    // The digit counter is raised before the new value is made, so the values run 1, 12, 123 and
    // so on, with a 0 as the tenth digit. The longest one tested has 18 digits, and even the
    // 19-digit value made by the last step of the loop still fits in 64 bits.
    int64_t value = 1;
    for (int digits = 1; digits <= 18; ++digits, value = value * 10 + (digits % 10)) {
        for (int64_t sign : {1, -1}) {
            const int64_t amount = value * sign;
            // Built from the positive value, so that a minus is not counted as a digit when the
            // commas are placed.
            std::string plain = std::to_string(value);
            std::string grouped;
            for (size_t i = 0; i < plain.size(); ++i) {
                // A comma goes before a digit when the number of digits left, this one included,
                // is a multiple of three. In 1234 that is true at the 2, giving "1,234". The test
                // for i > 0 keeps 123 from becoming ",123".
                if (i > 0 && (plain.size() - i) % 3 == 0) grouped += ',';
                grouped += plain[i];
            }
            const std::string expected = (sign < 0 ? "-$" : "$") + grouped;
            EXPECT_EQ(FormatMoney64(amount, MoneyFormatUnits), expected);
        }
    }
}

// --- time ---------------------------------------------------------------------------------------

namespace {

struct TimeCase {
    uint32_t ms;
    int precision;
    const char* text;
};

constexpr uint32_t H = 3600000, M = 60000, S = 1000;

// Precision 0 leaves out the seconds, 1 shows them and 2 adds three digits of milliseconds; larger
// values act as 2. Negative values act as 0, except that a time under a minute gives an empty
// text. Hours appear only when there are some and do not wrap at a day, so 25 hours read
// "25:00:00". The largest input, 4294967295 ms, is 1193 h 2 min 47.295 s. Parts are cut, not
// rounded.
const TimeCase TimeCases[] = {
    {H + 2 * M + 3 * S + 4, 2, "1:02:03:004"},
    {H + 2 * M + 3 * S + 4, 1, "1:02:03"},
    {H + 2 * M + 3 * S + 4, 0, "1:02"},
    {H + 2 * M + 3 * S + 4, -1, "1:02"},
    {H + 2 * M + 3 * S + 4, 7, "1:02:03:004"},
    {125000, 0, "2:00"},
    {125000, 1, "2:05"},
    {125000, 2, "2:05:000"},
    {125000, -3, "2:00"},
    {5300, 0, "00:05"},
    {5300, 1, "00:05"},
    {5300, 2, "05:300"},
    {5300, -1, ""},
    {0, 0, "00:00"},
    {0, 1, "00:00"},
    {0, 2, "00:000"},
    {0, -1, ""},
    {59999, 2, "59:999"},
    {60000, 2, "1:00:000"},
    {12 * M + 7 * S + 45, 2, "12:07:045"},
    {25 * H, 1, "25:00:00"},
    {0xFFFFFFFFu, 2, "1193:02:47:295"},
    {0xFFFFFFFFu, INT_MIN, "1193:02"},
};

} // namespace

TEST(VarnixUtilitiesTest, FormatTwoDigitsPadsBelowTenAndKeepsLongerNumbers) {
    // Two digits are the least width, not a limit: 123 must come back whole.
    const std::pair<int, const char*> cases[] = {{0, "00"}, {7, "07"}, {10, "10"}, {42, "42"}, {123, "123"}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(FormatTwoDigits(n), text) << n;
}

TEST(VarnixUtilitiesTest, FormatTimeMsAtEveryPrecision) {
    for (const TimeCase& c : TimeCases)
        EXPECT_EQ(FormatTimeMs(c.ms, c.precision), c.text) << c.ms << " precision " << c.precision;
}

// --- game ids -----------------------------------------------------------------------------------

namespace {

// Both ends belong to the range, so a single id is written with the same number twice, as in {126,
// 126}.
struct Range {
    int first, last;
};

// True when the id lies in at least one range. The ranges need no order, and an empty list holds
// no id.
bool In(const std::vector<Range>& ranges, int id) {
    for (const Range& r : ranges)
        if (id >= r.first && id <= r.last) return true;
    return false;
}

} // namespace

TEST(VarnixUtilitiesTest, GameCategoryForEveryId) {
    // The three lists do not share an id, so the order of the checks below does not affect the
    // expected value. An id in none of them belongs to category 3.
    const std::vector<Range> zero = {{5, 49},    {103, 123}, {126, 126}, {128, 145}, {157, 176}, {183, 200},
                                     {206, 243}, {245, 245}, {249, 249}, {251, 254}, {257, 259}};
    const std::vector<Range> one = {{50, 86}, {202, 202}};
    const std::vector<Range> two = {{89, 94}, {180, 180}};
    // Starts below zero and runs past 259, the last listed id, so that the gaps and both outer
    // sides are covered as well as the ranges.
    for (int id = -5; id <= 300; ++id) {
        int expected = 3;
        if (In(zero, id))
            expected = 0;
        else if (In(one, id))
            expected = 1;
        else if (In(two, id))
            expected = 2;
        EXPECT_EQ(GetGameCategory(id), expected) << "id " << id;
    }
    EXPECT_EQ(GetGameCategory(280), 3);
    EXPECT_EQ(GetGameCategory(60), 1);
    // Mostly ids just outside a range, such as 4 before 5, 88 before 89 and 102 before 103, where
    // a bound that is off by one would show. The two int limits guard against arithmetic on the id
    // that could overflow.
    for (int id : {1, 2, 4, 88, 98, 99, 100, 101, 102, INT_MIN, INT_MAX})
        EXPECT_EQ(GetGameCategory(id), 3) << id;
}

TEST(VarnixUtilitiesTest, AlwaysInstalledForEveryId) {
    // Close to the list for category 0 but not equal to it: here 206 stops at 234 rather than 243,
    // and of the ids from 5 to 49 only 29 and 32 to 38 are in. Neither list can be derived from
    // the other.
    const std::vector<Range> listed = {{29, 29},   {32, 38},   {103, 123}, {126, 126}, {128, 145},
                                       {206, 234}, {245, 245}, {249, 249}, {251, 254}, {257, 259}};
    for (int id = -5; id <= 300; ++id)
        EXPECT_EQ(IsGameAlwaysInstalled(id), In(listed, id)) << "id " << id;
    EXPECT_FALSE(IsGameAlwaysInstalled(30));
    EXPECT_FALSE(IsGameAlwaysInstalled(INT_MAX));
}

// --- geometry -----------------------------------------------------------------------------------

TEST(VarnixUtilitiesTest, PointInRectIncludesEveryEdge) {
    // These four values are exact in binary, so the right and bottom edges are exactly 0.75 and
    // the edge rows test the comparison itself, not rounding.
    const float x = 0.25f, y = 0.5f, w = 0.5f, h = 0.25f;
    const struct {
        float px, py;
        bool inside;
    } cases[] = {
        {0.25f, 0.6f, true},    {0.75f, 0.6f, true},    {0.5f, 0.5f, true},     {0.5f, 0.75f, true},
        {0.25f, 0.5f, true},    {0.75f, 0.75f, true},   {0.5f, 0.6f, true},     {0.2499f, 0.6f, false},
        {0.7501f, 0.6f, false}, {0.5f, 0.4999f, false}, {0.5f, 0.7501f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPointInRect(c.px, c.py, x, y, w, h), c.inside) << c.px << "," << c.py;
}

TEST(VarnixUtilitiesTest, PointInCircleMeasuresInPixels) {
    // 8 px across and 6 px down is exactly 10 px from the centre.
    const float cx = 0.5f, cy = 0.5f;
    // As fractions of the screen both offsets are the same, 1/128, yet they are 8 and 6 pixels.
    // The distance is 10 only if x is scaled by 1024 and y by 768 before the two are combined. A
    // point exactly on the radius counts as inside.
    const float px = 0.5f + 8.0f / 1024.0f, py = 0.5f + 6.0f / 768.0f;
    EXPECT_TRUE(IsPointInCircle(cx, cy, 10.0f, px, py));
    EXPECT_FALSE(IsPointInCircle(cx, cy, 9.99f, px, py));
    // 12 px straight up (12 / 768 is exact in binary).
    EXPECT_TRUE(IsPointInCircle(cx, cy, 12.0f, 0.5f, 0.5f - 12.0f / 768.0f));
    EXPECT_FALSE(IsPointInCircle(cx, cy, 11.9f, 0.5f, 0.5f - 12.0f / 768.0f));
    // With radius zero the centre itself is still inside, because the limit is included.
    EXPECT_TRUE(IsPointInCircle(cx, cy, 0.0f, cx, cy));
}

TEST(VarnixUtilitiesTest, RectsOverlapIncludingTouchingEdges) {
    const struct {
        // Each rectangle is x, y, width, height. Several rows come again with the two swapped,
        // since the answer must not depend on which is given first.
        float r1[4], r2[4];
        bool overlap;
    } cases[] = {
        {{0, 0, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f, 0.1f}, true},     // corners touch
        {{0.1f, 0.1f, 0.1f, 0.1f}, {0, 0, 0.1f, 0.1f}, true},     // the same, the other way round
        {{0, 0, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f, 0.1f}, true},     // one inside the other
        {{0, 0, 0.1f, 0.1f}, {0.2f, 0, 0.1f, 0.1f}, false},       // apart along x
        {{0.2f, 0, 0.1f, 0.1f}, {0, 0, 0.1f, 0.1f}, false},       // apart along x, reversed
        {{0, 0, 0.1f, 0.1f}, {0, 0.2f, 0.1f, 0.1f}, false},       // apart along y
        {{0, 0.2f, 0.1f, 0.1f}, {0, 0, 0.1f, 0.1f}, false},       // apart along y, reversed
        {{0, 0.3f, 0.1f, 0.1f}, {0.05f, 0.3f, 0.1f, 0.1f}, true}, // same top
        {{0, 0, 0.1f, 0.1f}, {0.05f, 0.05f, 0.1f, 0.1f}, true},   // partial
    };
    for (const auto& c : cases)
        EXPECT_EQ(DoRectsOverlap(c.r1[0], c.r1[1], c.r1[2], c.r1[3], c.r2[0], c.r2[1], c.r2[2], c.r2[3]), c.overlap)
            << c.r1[0] << "," << c.r1[1] << " vs " << c.r2[0] << "," << c.r2[1];
}

TEST(VarnixUtilitiesTest, RectCentreAndPixelConversions) {
    // The centre is the corner plus half the size: 0.1 + 0.4 / 2 = 0.3 and 0.2 + 0.6 / 2 = 0.5.
    // These decimals are not exact in binary, hence the tolerant comparison.
    const VarnixPoint centre = GetRectCentre(0.1f, 0.2f, 0.4f, 0.6f);
    EXPECT_FLOAT_EQ(centre.x, 0.3f);
    EXPECT_FLOAT_EQ(centre.y, 0.5f);

    // Pixels become screen fractions by dividing x by 1024 and y by 768, so 192 gives 0.25. The
    // inputs are chosen to divide exactly, which allows strict equality.
    const VarnixPoint p = PixelToScreen(MakePoint(512.0f, 192.0f));
    EXPECT_EQ(p.x, 0.5f);
    EXPECT_EQ(p.y, 0.25f);
    // Width and height are scaled like x and y: 1024 becomes 1.0 and 96 / 768 becomes 0.125.
    const VarnixRect r = PixelRectToScreen(MakeVector4(256.0f, 384.0f, 1024.0f, 96.0f));
    EXPECT_EQ(r.x, 0.25f);
    EXPECT_EQ(r.y, 0.5f);
    EXPECT_EQ(r.width, 1.0f);
    EXPECT_EQ(r.height, 0.125f);
    const VarnixPoint v = MakeVector2(3.0f, 4.0f);
    EXPECT_EQ(v.x, 3.0f);
    EXPECT_EQ(v.y, 4.0f);
}

TEST(VarnixUtilitiesTest, RotateTurnsClockwiseInPixelSpace) {
    // The point is 0.1 to the right of the centre, which is 102.4 pixels. A quarter turn must keep
    // that length in pixels, so it ends 102.4 / 768, about 0.133, below the centre. Turning the
    // bare fractions would give 0.1 and squash the circle.
    const VarnixPoint below = RotatePointAbout(0.6f, 0.5f, 0.5f, 0.5f, 90.0f);
    EXPECT_NEAR(below.x, 0.5f, 1e-5);
    EXPECT_NEAR(below.y, 0.5f + 102.4f / 768.0f, 1e-5);
    const VarnixPoint left = RotatePointAbout(0.6f, 0.5f, 0.5f, 0.5f, 180.0f);
    EXPECT_NEAR(left.x, 0.4f, 1e-5);
    EXPECT_NEAR(left.y, 0.5f, 1e-5);
    const VarnixPoint same = RotatePointAbout(0.3f, 0.7f, 0.5f, 0.5f, 0.0f);
    EXPECT_FLOAT_EQ(same.x, 0.3f);
    EXPECT_FLOAT_EQ(same.y, 0.7f);
}

// The distance along x is scaled by 1024 and along y by 768, and the larger one alone sets the
// time. For 512 by 768 pixels at 100 px/s this gives 7680 ms, where the diagonal of about 923
// pixels would take some 9230 ms.
TEST(VarnixUtilitiesTest, TravelTimeUsesTheLongerPixelAxis) {
    const struct {
        float x1, y1, x2, y2;
        int speed;
        int ms;
    } cases[] = {
        {0, 0, 0.5f, 0, 512, 1000},    // 512 px at 512 px/s
        {0.5f, 0, 0, 0, 512, 1000},    // direction does not matter
        {0, 0, 0.25f, 0, 512, 500},    // 256 px: half a second, not cut to whole seconds
        {0, 0, 0, 1.0f, 768, 1000},    // y is measured on 768
        {0, 0, 0.5f, 1.0f, 100, 7680}, // the longer axis (768 px) wins
        {0, 0, 0.001f, 0, 1, 1000},    // 1.024 px is cut to 1 px
        {0, 0, 0, 0, 100, 0},          // no distance
        {0, 0, 1.0f, 0, 3, 341333},    // 1024 / 3 s, cut toward zero
        {0, 0, 1.0f, 0, 0, 0},         // no speed: instant rather than a division by zero
        {0, 0, 1.0f, 0, -5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TravelTimeMs(c.x1, c.y1, c.x2, c.y2, c.speed), c.ms)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2 << " at " << c.speed;
}

// Unlike the circle test, nothing is scaled by the screen size here: the sides 3 and 4 give 5, in
// either direction.
TEST(VarnixUtilitiesTest, DistanceIsInTheGivenUnits) {
    EXPECT_DOUBLE_EQ(Distance(0, 0, 3, 4), 5.0);
    EXPECT_DOUBLE_EQ(Distance(3, 4, 0, 0), 5.0);
    EXPECT_DOUBLE_EQ(Distance(1, 1, 1, 1), 0.0);
}

TEST(VarnixUtilitiesTest, ColourChannelsFromHighestToLowestByte) {
    // The bytes from the top are red FF, green 80, blue 40 and alpha 00, each divided by 255. The
    // second colour sets only the lowest byte, so alpha must be the only channel that rises.
    const Ogre::ColourValue c = ColourFromRGBA(0xFF804000u);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.g, 128.0f / 255.0f, 1e-6);
    EXPECT_NEAR(c.b, 64.0f / 255.0f, 1e-6);
    EXPECT_EQ(c.a, 0.0f);
    const Ogre::ColourValue d = ColourFromRGBA(0x000000FFu);
    EXPECT_EQ(d.r, 0.0f);
    EXPECT_FLOAT_EQ(d.a, 1.0f);
}

TEST(VarnixUtilitiesTest, MousePositionIsKeptBetweenCalls) {
    // The position outlives the test, so it is saved first and put back at the end. Failed EXPECT
    // checks do not stop the test, so the old position is restored even then.
    const VarnixPoint old = GetMousePosition();
    SetMousePosition(0.25f, 0.75f);
    EXPECT_EQ(GetMouseX(), 0.25f);
    EXPECT_EQ(GetMouseY(), 0.75f);
    EXPECT_EQ(GetMousePosition().x, 0.25f);
    EXPECT_EQ(GetMousePosition().y, 0.75f);
    SetMousePosition(old.x, old.y);
}

// --- numbers ------------------------------------------------------------------------------------

TEST(VarnixUtilitiesTest, PowIntBySquaring) {
    EXPECT_EQ(PowInt(2.0, 0), 1.0);
    EXPECT_EQ(PowInt(0.0, 0), 1.0);
    EXPECT_EQ(PowInt(2.0, 10), 1024.0);
    EXPECT_EQ(PowInt(2.0, -2), 0.25);
    EXPECT_EQ(PowInt(-3.0, 3), -27.0);
    EXPECT_EQ(PowInt(10.0, 1), 10.0);
    EXPECT_DOUBLE_EQ(PowInt(1.5, 7), std::pow(1.5, 7));
    // INT_MIN cannot be negated as an int, so turning the negative exponent into a positive one
    // needs a wider or unsigned type. One to that power stays 1, while two to it is far below the
    // smallest double and becomes 0.
    EXPECT_EQ(PowInt(1.0, INT_MIN), 1.0);
    EXPECT_EQ(PowInt(2.0, INT_MIN), 0.0);
}

TEST(VarnixUtilitiesTest, LerpClampedStaysBetweenTheEnds) {
    // The arguments are start, end, elapsed time and duration. A time past the duration gives the
    // end exactly, and 25 of 100 between 2 and 4 gives 2.5.
    EXPECT_FLOAT_EQ(LerpClamped(0, 10, 150, 100), 10.0f);
    EXPECT_FLOAT_EQ(LerpClamped(10, 0, 50, 100), 5.0f);
    EXPECT_FLOAT_EQ(LerpClamped(10, 0, 500, 100), 0.0f);
    EXPECT_FLOAT_EQ(LerpClamped(2, 4, 0, 100), 2.0f);
    EXPECT_FLOAT_EQ(LerpClamped(2, 4, 25, 100), 2.5f);
    EXPECT_FLOAT_EQ(LerpClamped(3, 3, 25, 100), 3.0f);
    // The largest unsigned time must count as long past the end. Read as a signed number it would
    // be -1 and pull the result back to the start.
    EXPECT_FLOAT_EQ(LerpClamped(2, 4, 0xFFFFFFFFu, 100), 4.0f);
    EXPECT_FLOAT_EQ(LerpClamped(2, 4, 7, 0), 4.0f); // no duration: already at the end
}

TEST(VarnixUtilitiesTest, LerpWithArcHopsInTheMiddle) {
    // A hop of the given height is added to the straight line: halfway from 0 to 1 that is 0.5 +
    // 0.2 = 0.7. The hop is zero at both ends, and positions outside 0 to 1 are clamped.
    EXPECT_DOUBLE_EQ(LerpWithArc(0, 1, 0.2, 0.5), 0.7);
    EXPECT_DOUBLE_EQ(LerpWithArc(0, 1, 0.2, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(LerpWithArc(0, 1, 0.2, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(LerpWithArc(0, 1, 0.2, -1.0), 0.0);
    EXPECT_DOUBLE_EQ(LerpWithArc(0, 1, 0.2, 2.0), 1.0);
    // At a quarter of the way the line is at 2.5 and the hop has reached 0.75 of its height, as
    // 4t(1 - t) gives for t = 0.25. A negative height, as in the next row, dips below the line
    // instead.
    EXPECT_DOUBLE_EQ(LerpWithArc(2, 4, 1.0, 0.25), 2.5 + 0.75);
    EXPECT_DOUBLE_EQ(LerpWithArc(5, 1, -2.0, 0.5), 3.0 - 2.0);
    // NaN fails every ordered comparison, so a plain clamp can let it through. The expected answer
    // is the start value.
    EXPECT_DOUBLE_EQ(LerpWithArc(0, 1, 0.2, std::numeric_limits<double>::quiet_NaN()), 0.0);
}

// --- strings ------------------------------------------------------------------------------------

TEST(VarnixUtilitiesTest, StringsDifferIgnoringCase) {
    // The result is true when the strings differ, the reverse of an equality test. The \xE9 bytes
    // lie outside ASCII and are negative where char is signed; equal ones must match while the t
    // beside them is compared without case.
    const struct {
        const char* a;
        const char* b;
        bool differ;
    } cases[] = {
        {"abc", "ABC", false}, {"Lobby", "lObBy", false},
        {"", "", false},       {"abc", "abd", true},
        {"abc", "ab", true},   {"ab", "abc", true},
        {"", "a", true},       {"a_1", "A_1", false},
        {"a-b", "a_b", true},  {"\xE9t\xE9", "\xE9T\xE9", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringsDifferIgnoreCase(c.a, c.b), c.differ) << c.a << " / " << c.b;
}

TEST(VarnixUtilitiesTest, CompareStringsIgnoringCase) {
    const struct {
        const char* a;
        const char* b;
        // The limit on the characters compared. -1 means the whole strings, while 0 and other
        // negative values such as -7 compare nothing and give 0. A limit beyond the shorter string
        // still sees the difference in length: "abc" against "ABCD" is 0 at 3 and -1 at 4.
        int maxLength;
        int result;
    } cases[] = {
        {"abc", "ABD", -1, -1},  {"abd", "ABC", -1, 1},  {"abc", "ABC", -1, 0}, {"abc", "ABCD", 3, 0},
        {"abc", "ABCD", -1, -1}, {"abcd", "ABC", -1, 1}, {"abcd", "ABC", 3, 0}, {"abc", "ABCD", 4, -1},
        {"abc", "ABCD", 10, -1}, {"abx", "ABCD", 2, 0},  {"abx", "ABCD", 3, 1}, {"", "", -1, 0},
        {"", "a", -1, -1},       {"a", "", -1, 1},       {"a", "b", 0, 0},      {"abc", "abd", -7, 0},
        {"[", "a", -1, 1}, // upper-cased 'A' sorts before '['
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareStringsIgnoreCase(c.a, c.b, c.maxLength), c.result)
            << c.a << " / " << c.b << " max " << c.maxLength;
    // A null string acts as an empty one: equal to "" and before "a".
    EXPECT_EQ(CompareStringsIgnoreCase(nullptr, "", -1), 0);
    EXPECT_EQ(CompareStringsIgnoreCase(nullptr, "a", -1), -1);
}
