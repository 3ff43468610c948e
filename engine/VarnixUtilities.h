#pragma once
// Small helpers shared by every screen, widget and machine: point and rectangle values, the
// mouse position, hit tests in screen units (0..1 across the viewport, y downwards), money and
// time texts, game-id lookups, interpolation and case-insensitive compares.
#include <cstdint>
#include <string>

namespace Ogre {
class ColourValue;
}

struct VarnixPoint {
    float x, y;
};

// Four floats; rectangles travel as (x, y, width, height) with (x, y) the top-left corner.
struct VarnixRect {
    float x, y, width, height;
};

// How FormatMoney writes an amount. Any value other than the three named ones gives the plain
// signed digits.
enum MoneyFormatMode : int {
    MoneyFormatCents = 0,         // cents shown as dollars: $1,234.56
    MoneyFormatUnits = 1,         // whole units with a dollar sign: $1,234
    MoneyFormatUnitsNoSymbol = 2, // whole units without a sign: 1,234
    MoneyFormatPlainDigits = 3,   // 1234
};

// The art is laid out on a 1024 x 768 pixel basis.
constexpr float PixelBasisWidth = 1024.0f;
constexpr float PixelBasisHeight = 768.0f;

// --- values -------------------------------------------------------------------------------------
VarnixPoint MakeVector2(float x, float y);
VarnixPoint MakePoint(float x, float y);
VarnixRect MakeVector4(float x, float y, float z, float w);
VarnixPoint PixelToScreen(const VarnixPoint& pixels);
VarnixRect PixelRectToScreen(const VarnixRect& pixels);
// 0xRRGGBBAA to a colour with each channel in 0..1.
Ogre::ColourValue ColourFromRGBA(uint32_t rgba);

// --- mouse (screen units; 0, 0 until the pointer first moves) -----------------------------------
VarnixPoint GetMousePosition();
float GetMouseX();
float GetMouseY();
void SetMousePosition(float x, float y);

// --- geometry -----------------------------------------------------------------------------------
// Edges count as inside.
bool IsPointInRect(float px, float py, float x, float y, float w, float h);
// The distance is measured in 1024 x 768 pixels; a point exactly on the circle is inside.
bool IsPointInCircle(float cx, float cy, float radiusPixels, float px, float py);
// Closed rectangles: touching edges or corners count as overlapping.
bool DoRectsOverlap(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2);
VarnixPoint GetRectCentre(float x, float y, float w, float h);
// Turns the point about the centre in pixel space; positive degrees turn clockwise on screen.
VarnixPoint RotatePointAbout(float px, float py, float cx, float cy, float degrees);
// Time for a straight move at speedPixelsPerSecond, governed by the longer of the two pixel axes.
int TravelTimeMs(float x1, float y1, float x2, float y2, int speedPixelsPerSecond);
double Distance(double x1, double y1, double x2, double y2);

// --- text ---------------------------------------------------------------------------------------
std::string FormatMoney(int amount, MoneyFormatMode mode);
std::string FormatMoney64(int64_t amount, MoneyFormatMode mode);
// Cents as dollars without the dollar sign (the machines' meters).
std::string FormatMoney64NoSymbol(int64_t cents);
// precision 0: h:mm / m:00 / 00:ss; 1: adds seconds; 2 or more: adds milliseconds.
std::string FormatTimeMs(uint32_t ms, int precision);
// A number with a leading zero below 10 ("07", "42", "123"), as numbered frames and pictures are named.
std::string FormatTwoDigits(int n);

// --- game ids -----------------------------------------------------------------------------------
// 0, 1, 2 or 3: the group the statistics screens file a game under.
int GetGameCategory(int gameId);
// Downloadable machines the store lists even when they are not installed.
bool IsGameAlwaysInstalled(int gameId);

// --- numbers and strings ------------------------------------------------------------------------
double PowInt(double x, int n);
// Linear from..to over duration (which must not be 0), held within from..to.
float LerpClamped(float from, float to, uint32_t elapsed, uint32_t duration);
// Straight interpolation plus a parabolic hop of arcHeight at t = 0.5; t is held within 0..1.
double LerpWithArc(double from, double to, double arcHeight, double t);
bool StringsDifferIgnoreCase(const std::string& a, const std::string& b);
// -1, 0 or 1. maxLength -1 compares the whole strings.
int CompareStringsIgnoreCase(const char* a, const char* b, int maxLength = -1);
