#pragma once
// The game's text-check lines (app/TextContrastCheck.h) as the end-to-end tests read them (the
// machines' tour and the control walk), and the one kind of text not shown those tests let pass: a
// text covered on purpose by what is drawn after it, named in the check's line and found in the
// short list CoveredOnPurpose keeps, each with its reason. Every other text not shown, below 3:1,
// not measured or no letters fails.
#include <string>
#include <vector>

struct TextCheckLine {
    std::string screen;         // "Machine 131, win shown"
    std::string words;          // as the log shows them (a long text shortened, with "...")
    int rect[4] = {0, 0, 0, 0}; // x, y, width, height in pixels of the 1024 x 768 basis
    double ratio = 0.0;         // 0 when not rated
    bool below = false;         // below 3:1
    bool notMeasured = false;   // too few letter pixels to rate
    bool notLetters = false;    // a solid block
    bool notShown = false;      // no pixel of it shows
    // Of a text not shown, what was drawn after it over its rectangle (largest overlap first).
    std::vector<std::string> drawnOver;
    // How it changed while it was measured ("changing", "fading", "changing size"; "" when it stood).
    std::string change;
    bool coloured = false; // the line says the one colour the text is written in
    int colour[3] = {0, 0, 0};
};

// The line said after "Text check: " about one text ("<screen> / '<words>' at x,y,w,h: ..."); false
// for any other line (a check's closing line, a request).
bool ParseTextCheckLine(const std::string& said, TextCheckLine& out);

// A check's closing line ("<screen> done, N text areas measured, B below 3.0:1, M not measured, S not
// shown, L not letters"), after "Text check: "; false for any other line.
struct TextCheckClosing {
    std::string screen;
    int measured = 0, below = 0, notMeasured = 0, notShown = 0, notLetters = 0;
};
bool ParseTextCheckClosing(const std::string& said, TextCheckClosing& out);

// A text not shown because what covers it is drawn over it on purpose: the first texture its line
// names is in the list, with the list's reason in `why`. False for any other line.
bool CoveredOnPurpose(const TextCheckLine& text, std::string& why);

// Whether the line is a failure: a text below 3:1, not measured, no letters, or not shown and not
// covered on purpose.
bool FailsTheCheck(const TextCheckLine& text);
