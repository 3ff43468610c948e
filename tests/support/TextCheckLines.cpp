#include "support/TextCheckLines.h"

#include "app/TextContrastCheck.h"
#include "slots/hexagon/HoneycombTables.h"
#include "slots/mechanical/MechanicalPaylineTables.h"
#include "slots/video/VideoSlotPaylineTables.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* BelowMark = ", BELOW ";
constexpr const char* ColourMark = ", written in ";

// The win text's rectangle on the video and mechanical engines, and the honeycomb's status line.
constexpr int WinTextRect[4] = {148, 463, 242, 32};
constexpr int HoneycombStatusRect[4] = {607, 7, 330, 28};

bool SameRect(const int a[4], const int b[4]) {
    return std::memcmp(a, b, 4 * sizeof(int)) == 0;
}

// n from words starting "Line <n> Paid"; 0 otherwise.
int PaidLine(const std::string& words) {
    int line = 0, used = 0;
    if (std::sscanf(words.c_str(), "Line %d Paid%n", &line, &used) != 1 || used == 0 || line < 1) return 0;
    return line;
}

bool SameColour(const int colour[3], const uint8_t table[3]) {
    return colour[0] == table[0] && colour[1] == table[1] && colour[2] == table[2];
}

// Line n's colour in a table of the engine that writes at the rectangle.
bool IsLineColour(const int rect[4], int line, const int colour[3]) {
    if (SameRect(rect, HoneycombStatusRect))
        return line <= Honeycomb::PaylineCount && SameColour(colour, Honeycomb::LineColours[line - 1]);
    if (!SameRect(rect, WinTextRect)) return false;
    return (line <= PaylinesThreeRowCount && SameColour(colour, PaylineColoursThreeRow[line - 1])) ||
           (line <= PaylinesFourRowCount && SameColour(colour, PaylineColoursFourRow[line - 1])) ||
           (line <= MechanicalPaylineTables::LineCount &&
            SameColour(colour, MechanicalPaylineTables::LineColours[line - 1]));
}

} // namespace

bool ParseTextCheckLine(const std::string& said, TextCheckLine& out) {
    out = TextCheckLine();
    const size_t open = said.find(" / '");
    const size_t at = said.rfind("' at ");
    if (open == std::string::npos || at == std::string::npos || at < open + 4) return false;
    out.screen = said.substr(0, open);
    out.words = said.substr(open + 4, at - open - 4);
    int used = 0;
    if (std::sscanf(said.c_str() + at + 5, "%d,%d,%d,%d: %n", &out.rect[0], &out.rect[1], &out.rect[2], &out.rect[3],
                    &used) != 4 ||
        used == 0)
        return false;
    const char* rest = said.c_str() + at + 5 + used;
    double ratio = 0.0;
    if (std::sscanf(rest, "%lf:1", &ratio) == 1) out.ratio = ratio;
    out.below = said.find(BelowMark) != std::string::npos;
    const size_t colour = said.find(ColourMark);
    if (colour != std::string::npos)
        out.coloured = std::sscanf(said.c_str() + colour + std::strlen(ColourMark), "%d,%d,%d", &out.colour[0],
                                   &out.colour[1], &out.colour[2]) == 3;
    return true;
}

bool IsPaylineColouredStatusText(const TextCheckLine& text, const std::vector<TextCheckLine>& sameCheck) {
    if (!text.below || !text.coloured) return false;
    int line = PaidLine(text.words);
    if (line == 0 && SameRect(text.rect, HoneycombStatusRect) && text.words.rfind("Total Paid:", 0) == 0)
        for (const TextCheckLine& other : sameCheck)
            if (SameRect(other.rect, HoneycombStatusRect) && PaidLine(other.words) > 0) line = PaidLine(other.words);
    if (line == 0 || !IsLineColour(text.rect, line, text.colour)) return false;
    // Black serves the status line's colours best; this one reads below 3:1 even there, and the
    // text reads as well as it does on black (as the log rounds it): nothing else under it.
    const double onBlack = TextContrastCheck::ContrastRatio(
        TextContrastCheck::Luminance(text.colour[0], text.colour[1], text.colour[2]), 0.0);
    if (onBlack >= TextContrastCheck::LeastRatio) return false;
    return text.ratio >= std::round(onBlack * 10.0) / 10.0 - 0.1 - 1e-9;
}
