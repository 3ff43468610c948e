#pragma once
// The game's text-check lines (app/TextContrastCheck.h) as the end-to-end tests read them, and the
// one kind of text below 3:1 the machines' tour lets pass: a status line's win text in its
// payline's colour.
//
// A payline win's text takes the colour of its line, and the machines' tables fix those colours
// (slots/video/VideoSlotPaylineTables.cpp and the honeycomb and mechanical tables, which agree with
// it line for line): every engine writes the win in its status line, on a bar of one tone behind
// all the status line's colours. No one tone gives all of them 3:1: black serves them best (the
// colour that stands out least on it stands out more than on any other tone, and the fewest fall
// below 3:1 there), and on black the six darkest line colours (lines 4, 5, 12, 14, 16 and 17) stay
// below 3:1 (StandInMeterInkTest.EveryVideoMachinesStatusLineIsOneBarAsGoodAsAnyForItsColours).
// Which line a visit's watched spin pays decides whether its win text is one of them, so such a
// text is listed, not failed; every other text below 3:1 fails the visit.
#include <string>
#include <vector>

struct TextCheckLine {
    std::string screen;         // "Machine 131, win shown"
    std::string words;          // as the log shows them (a long text shortened, with "...")
    int rect[4] = {0, 0, 0, 0}; // x, y, width, height in pixels of the 1024 x 768 basis
    double ratio = 0.0;         // 0 when not measured or not shown
    bool below = false;         // below 3:1
    bool coloured = false;      // the line says the one colour the text is written in
    int colour[3] = {0, 0, 0};
};

// The line said after "Text check: " about one text ("<screen> / '<words>' at x,y,w,h: ..."); false
// for any other line (a check's closing line, a request).
bool ParseTextCheckLine(const std::string& said, TextCheckLine& out);

// Whether the text is a status line's win text below 3:1 only for its payline's colour: its words
// are "Line <n> Paid..." (or, on the honeycomb engine, whose status texts share one rectangle and
// write the total in the displayed win's colour too, "Total Paid:..." beside the "Line <n> Paid..."
// of the same check at the same rectangle), at the engine's status rectangle for the win (148, 463,
// 242, 32 on the video and mechanical engines; 607, 7, 330, 28 on the honeycomb), written in line
// n's colour of that engine's table, a colour below 3:1 on black, and the text reads as well as
// that colour does on black. `sameCheck` holds the lines of the same check.
bool IsPaylineColouredStatusText(const TextCheckLine& text, const std::vector<TextCheckLine>& sameCheck);
