/*
 * Holds the free functions that the controls share: conversion between pixels and screen units,
 * the mouse position, hit tests, money and time text, game id lookups, tweens and caseless string
 * comparison. Apart from the mouse position, which SetMousePosition writes and the getters read,
 * they keep no state. Screen coordinates are fractions of the pixel basis, so geometry that
 * depends on true distances or angles is scaled to pixels first.
 */
#include "engine/VarnixUtilities.h"

#include <OgreColourValue.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

// --- values -------------------------------------------------------------------------------------

VarnixPoint MakeVector2(float x, float y) {
    return {x, y};
}

VarnixPoint MakePoint(float x, float y) {
    return {x, y};
}

VarnixRect MakeVector4(float x, float y, float z, float w) {
    return {x, y, z, w};
}

VarnixPoint PixelToScreen(const VarnixPoint& pixels) {
    return {pixels.x / PixelBasisWidth, pixels.y / PixelBasisHeight};
}

VarnixRect PixelRectToScreen(const VarnixRect& pixels) {
    return {pixels.x / PixelBasisWidth, pixels.y / PixelBasisHeight, pixels.width / PixelBasisWidth,
            pixels.height / PixelBasisHeight};
}

// Red sits in the top byte and alpha in the lowest: 0xFF000080 gives red 1, green 0, blue 0 and
// alpha 128/255, about 0.5.
Ogre::ColourValue ColourFromRGBA(uint32_t rgba) {
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
    return Ogre::ColourValue(channel(24), channel(16), channel(8), channel(0));
}

// --- mouse --------------------------------------------------------------------------------------

namespace {
VarnixPoint g_mouse = {0.0f, 0.0f};
}

VarnixPoint GetMousePosition() {
    return g_mouse;
}

float GetMouseX() {
    return g_mouse.x;
}

float GetMouseY() {
    return g_mouse.y;
}

void SetMousePosition(float x, float y) {
    g_mouse = {x, y};
}

// --- geometry -----------------------------------------------------------------------------------

bool IsPointInRect(float px, float py, float x, float y, float w, float h) {
    // All four edges count as inside, so a point on the border between two touching rectangles
    // hits both.
    return x <= px && px <= x + w && y <= py && py <= y + h;
}

bool IsPointInCircle(float cx, float cy, float radiusPixels, float px, float py) {
    // Offsets are scaled to pixels because one screen unit covers a different basis on each axis
    // and the radius is in pixels. Comparing squares avoids a root, and the rim counts as inside.
    const double dx = (static_cast<double>(px) - cx) * PixelBasisWidth;
    const double dy = (static_cast<double>(py) - cy) * PixelBasisHeight;
    const double r = radiusPixels;
    return r * r >= dx * dx + dy * dy;
}

bool DoRectsOverlap(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
    // Whichever span starts first must reach the start of the other. Touching is enough: a span
    // from 0 to 2 overlaps one that starts at 2.
    const bool alongX = (x1 <= x2) ? (x2 <= x1 + w1) : (x1 <= x2 + w2);
    bool alongY;
    if (y1 < y2)
        alongY = y2 <= y1 + h1;
    else if (y1 == y2)
        alongY = true;
    else
        alongY = y1 <= y2 + h2;
    return alongX && alongY;
}

VarnixPoint GetRectCentre(float x, float y, float w, float h) {
    return {x + w / 2.0f, y + h / 2.0f};
}

VarnixPoint RotatePointAbout(float px, float py, float cx, float cy, float degrees) {
    // The factor turns degrees into radians. The rotation runs in pixels so that the shape is not
    // stretched; at 90 degrees an offset of (1, 0) becomes (0, 1), so positive angles turn x
    // towards y.
    const double theta = degrees * 0.0174533;
    const double dx = (static_cast<double>(px) - cx) * PixelBasisWidth;
    const double dy = (static_cast<double>(py) - cy) * PixelBasisHeight;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    return {static_cast<float>((cx * static_cast<double>(PixelBasisWidth) + dx * c - dy * s) / PixelBasisWidth),
            static_cast<float>((cy * static_cast<double>(PixelBasisHeight) + dx * s + dy * c) / PixelBasisHeight)};
}

namespace {

// Cut toward zero into an int, held to the int range (NaN counts as 0).
int TruncateToInt(double v) {
    // NaN is the one value that differs from itself. This and the limits are handled before the
    // cast, which is undefined for values an int cannot hold.
    if (!(v == v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

int TravelTimeMs(float x1, float y1, float x2, float y2, int speedPixelsPerSecond) {
    // No speed (or a backward one) would never arrive; the move is treated as instant.
    if (speedPixelsPerSecond <= 0) return 0;
    // Widened before taking the absolute value, since INT_MIN has no positive counterpart in an
    // int.
    const int64_t dx = std::llabs(static_cast<long long>(TruncateToInt(x1 * PixelBasisWidth - x2 * PixelBasisWidth)));
    const int64_t dy = std::llabs(static_cast<long long>(TruncateToInt(y1 * PixelBasisHeight - y2 * PixelBasisHeight)));
    // The longer axis alone sets the time, not the diagonal: 300 pixels across and 400 down at 200
    // pixels per second take 2000 ms.
    const int64_t longest = dx > dy ? dx : dy;
    return TruncateToInt(static_cast<double>(longest) / speedPixelsPerSecond * 1000.0);
}

double Distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// --- text ---------------------------------------------------------------------------------------

namespace {

// Inserts "," after every third digit counted back from position end, stopping before the
// minus sign (or the front).
void GroupThousands(std::string& text, std::size_t end) {
    const std::size_t first = (!text.empty() && text[0] == '-') ? 1 : 0;
    std::size_t pos = end;
    // Going from right to left keeps the positions still to be visited valid. "1234567" gets
    // commas at 4 and then 1; the strict test stops "123" or "-123" from gaining a leading comma.
    while (pos > first + 3) {
        pos -= 3;
        text.insert(pos, 1, ',');
    }
}

// Works on the decimal text, so the full integer range fits, including the lowest negative value.
// With cents and the dollar sign, "-123456" becomes "-1234.56", then "-1,234.56", then
// "-$1,234.56".
std::string FormatDigits(std::string text, bool cents, bool dollarSign) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t first = negative ? 1 : 0;
    if (cents) {
        // Always at least two digits, so there is something after the point.
        if (text.size() - first < 2) text.insert(first, 1, '0');
        text.insert(text.size() - 2, 1, '.');
        // The point now sits three places from the end, and grouping starts there so that the
        // cents stay untouched.
        GroupThousands(text, text.size() - 3);
    } else {
        GroupThousands(text, text.size());
    }
    if (dollarSign) text.insert(first, 1, '$');
    return text;
}

std::string FormatWithMode(std::string digits, MoneyFormatMode mode) {
    switch (mode) {
    case MoneyFormatCents:
        return FormatDigits(std::move(digits), true, true);
    case MoneyFormatUnits:
        return FormatDigits(std::move(digits), false, true);
    case MoneyFormatUnitsNoSymbol:
        return FormatDigits(std::move(digits), false, false);
    // Any other mode returns the plain digits, with no grouping or sign added.
    default:
        return digits;
    }
}

std::string TwoDigits(uint32_t v) {
    char buffer[4] = {static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10), 0, 0};
    return buffer;
}

std::string ThreeDigits(uint32_t v) {
    char buffer[4] = {static_cast<char>('0' + v / 100 % 10), static_cast<char>('0' + v / 10 % 10),
                      static_cast<char>('0' + v % 10), 0};
    return buffer;
}

} // namespace

std::string FormatMoney(int amount, MoneyFormatMode mode) {
    return FormatWithMode(std::to_string(amount), mode);
}

std::string FormatMoney64(int64_t amount, MoneyFormatMode mode) {
    return FormatWithMode(std::to_string(amount), mode);
}

std::string FormatMoney64NoSymbol(int64_t cents) {
    return FormatDigits(std::to_string(cents), true, false);
}

// Pads but never cuts: 7 gives "07" and 123 stays "123".
std::string FormatTwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// The largest nonzero unit decides the layout, and precision decides how far down it goes. 65250
// ms gives "1:00" at precision 0, "1:05" at 1 and "1:05:250" at 2; 5250 ms gives "00:05" at 0 or 1
// and "05:250" at 2.
std::string FormatTimeMs(uint32_t ms, int precision) {
    const uint32_t h = ms / 3600000u;
    const uint32_t m = (ms % 3600000u) / 60000u;
    const uint32_t s = (ms % 60000u) / 1000u;
    const uint32_t f = ms % 1000u;
    if (precision > 2) precision = 2;

    if (h > 0) {
        std::string text = std::to_string(h) + ":" + TwoDigits(m);
        if (precision >= 1) text += ":" + TwoDigits(s);
        if (precision >= 2) text += ":" + ThreeDigits(f);
        return text;
    }
    if (m > 0) {
        if (precision <= 0) return std::to_string(m) + ":00";
        std::string text = std::to_string(m) + ":" + TwoDigits(s);
        if (precision >= 2) text += ":" + ThreeDigits(f);
        return text;
    }
    if (precision < 0) return std::string();
    if (precision < 2) return "00:" + TwoDigits(s);
    return TwoDigits(s) + ":" + ThreeDigits(f);
}

// --- game ids -----------------------------------------------------------------------------------

namespace {

struct IdRange {
    int first;
    int last; // inclusive
};

template <std::size_t N> bool InRanges(const IdRange (&ranges)[N], int id) {
    for (const IdRange& range : ranges)
        if (id >= range.first && id <= range.last) return true;
    return false;
}

// The three category tables share no id, so the order in which GetGameCategory tests them does not
// matter. An overlap would make the earlier table win.
const IdRange CategoryZero[] = {{5, 49},    {103, 123}, {126, 126}, {128, 145}, {157, 176}, {183, 200},
                                {206, 243}, {245, 245}, {249, 249}, {251, 254}, {257, 259}};
const IdRange CategoryOne[] = {{50, 86}, {202, 202}};
const IdRange CategoryTwo[] = {{89, 94}, {180, 180}};

// Each of these ids also lies in CategoryZero.
const IdRange AlwaysInstalled[] = {{29, 29},   {32, 38},   {103, 123}, {126, 126}, {128, 145},
                                   {206, 234}, {245, 245}, {249, 249}, {251, 254}, {257, 259}};

} // namespace

int GetGameCategory(int gameId) {
    if (InRanges(CategoryZero, gameId)) return 0;
    if (InRanges(CategoryOne, gameId)) return 1;
    if (InRanges(CategoryTwo, gameId)) return 2;
    // Ids in none of the tables, such as 87 or a negative one, land here.
    return 3;
}

bool IsGameAlwaysInstalled(int gameId) {
    return InRanges(AlwaysInstalled, gameId);
}

// --- numbers and strings ------------------------------------------------------------------------

double PowInt(double x, int n) {
    // The magnitude as unsigned so that INT_MIN has one.
    unsigned int e = n < 0 ? 0u - static_cast<unsigned int>(n) : static_cast<unsigned int>(n);
    double result = 1.0;
    double base = x;
    // Squares the base once per bit of the exponent and multiplies in the set bits: for n = 5,
    // binary 101, the result takes x and then x to the fourth. An exponent of 0 skips the loop and
    // gives 1.
    while (e != 0) {
        if (e & 1u) result *= base;
        base *= base;
        e >>= 1;
    }
    return n < 0 ? 1.0 / result : result;
}

float LerpClamped(float from, float to, uint32_t elapsed, uint32_t duration) {
    // A tween of no length is already over.
    if (duration == 0) return to;
    const float v = from + (to - from) * static_cast<float>(elapsed) / static_cast<float>(duration);
    // The ends are sorted because a tween may run downwards. From 10 to 20, 150 ms into 100 ms
    // works out as 25 and is held to 20.
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    return std::min(std::max(v, low), high);
}

double LerpWithArc(double from, double to, double arcHeight, double t) {
    // Written as a negated test so that NaN also becomes 0.
    if (!(t > 0.0)) t = 0.0;
    if (t > 1.0) t = 1.0;
    // u runs from -1 to 1, so the arc adds nothing at either end and the full arcHeight at t =
    // 0.5; at t = 0.25 it adds three quarters of it.
    const double u = 2.0 * t - 1.0;
    return from + t * (to - from) + arcHeight * (1.0 - u * u);
}

namespace {
inline int Upper(char c) {
    // The cast matters because toupper is undefined for negative values other than EOF, which a
    // plain char above 127 can be.
    return std::toupper(static_cast<unsigned char>(c));
}
} // namespace

// True means different, the reverse of an equality test.
bool StringsDifferIgnoreCase(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (Upper(a[i]) != Upper(b[i])) return true;
    return a.size() != b.size();
}

int CompareStringsIgnoreCase(const char* a, const char* b, int maxLength) {
    // A missing string compares as an empty one.
    if (!a) a = "";
    if (!b) b = "";
    const std::size_t lengthA = std::strlen(a);
    const std::size_t lengthB = std::strlen(b);
    const std::size_t shorter = std::min(lengthA, lengthB);
    std::size_t n = shorter;
    // A limit of -1 means none; other negative limits compare no characters and end in 0 below.
    if (maxLength != -1) n = std::min(n, maxLength < 0 ? std::size_t(0) : static_cast<std::size_t>(maxLength));
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = Upper(a[i]);
        const int cb = Upper(b[i]);
        if (ca > cb) return 1;
        if (ca < cb) return -1;
    }
    // When the limit falls within both strings, lengths do not count: "abcd" and "abxy" are equal
    // at 2. With a limit of 3, "ab" still sorts before "abc" by length.
    if (maxLength != -1 && (maxLength < 0 || static_cast<std::size_t>(maxLength) <= shorter)) return 0;
    if (lengthA < lengthB) return -1;
    return lengthA > lengthB ? 1 : 0;
}
