// The machines' tour lets one kind of text below 3:1 pass: a status line's win text in its payline's
// colour, where no one bar reads every line colour (support/TextCheckLines.h). Only that: another
// text, another place, another colour, a colour that would read on black, or the win text reading
// worse than its colour does on black (something else under it) fails.
#include "support/TextCheckLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TextCheckLine Parsed(const std::string& said) {
    TextCheckLine line;
    EXPECT_TRUE(ParseTextCheckLine(said, line)) << said;
    return line;
}

bool Passes(const std::string& said, const std::vector<std::string>& others = {}) {
    std::vector<TextCheckLine> check;
    for (const std::string& other : others)
        check.push_back(Parsed(other));
    const TextCheckLine text = Parsed(said);
    check.push_back(text);
    return IsPaylineColouredStatusText(text, check);
}

} // namespace

TEST(TextCheckLinesTest, ALineIsReadWithItsWordsPlaceRatioAndColour) {
    const TextCheckLine line =
        Parsed("Machine 131, win shown / 'Line 17 Paid:200' at 148,463,242,32: 1.4:1, BELOW 3.0:1, written in 0,5,135");
    EXPECT_EQ(line.screen, "Machine 131, win shown");
    EXPECT_EQ(line.words, "Line 17 Paid:200");
    EXPECT_EQ(line.rect[0], 148);
    EXPECT_EQ(line.rect[1], 463);
    EXPECT_EQ(line.rect[2], 242);
    EXPECT_EQ(line.rect[3], 32);
    EXPECT_DOUBLE_EQ(line.ratio, 1.4);
    EXPECT_TRUE(line.below);
    EXPECT_TRUE(line.coloured);
    EXPECT_EQ(line.colour[0], 0);
    EXPECT_EQ(line.colour[1], 5);
    EXPECT_EQ(line.colour[2], 135);
    const TextCheckLine plain = Parsed("Lobby / 'It's 5' at 750,120,120,28: 4.2:1");
    EXPECT_EQ(plain.words, "It's 5");
    EXPECT_FALSE(plain.below);
    EXPECT_FALSE(plain.coloured);
    const TextCheckLine hidden = Parsed("Lobby / '0' at 817,159,113,23: not shown");
    EXPECT_DOUBLE_EQ(hidden.ratio, 0.0);
    TextCheckLine none;
    EXPECT_FALSE(
        ParseTextCheckLine("Lobby done, 12 text areas measured, 3 below 3.0:1, 1 not measured, 1 not shown", none));
    EXPECT_FALSE(ParseTextCheckLine("requested, main screen", none));
}

TEST(TextCheckLinesTest, OnlyAWinTextInItsDarkLinesColourOnTheStatusBarPasses) {
    // The six dark line colours on the video engine's win text (as they read on black).
    EXPECT_TRUE(Passes("Machine 131, win shown / 'Line 17 Paid:200' at 148,463,242,32: 1.4:1, BELOW 3.0:1, "
                       "written in 0,5,135"));
    EXPECT_TRUE(Passes("Machine 123, win shown / 'Line 16 Paid:75' at 148,463,242,32: 2.8:1, BELOW 3.0:1, "
                       "written in 174,0,0"));
    EXPECT_TRUE(Passes("Machine 239, win shown / 'Line 4 Paid:50' at 148,463,242,32: 2.9:1, BELOW 3.0:1, "
                       "written in 1,102,34"));
    EXPECT_TRUE(Passes("Machine 1, win shown / 'Line 5 Paid:5' at 148,463,242,32: 2.4:1, BELOW 3.0:1, "
                       "written in 0,0,254"));
    EXPECT_TRUE(Passes("Machine 1, win shown / 'Line 12 Paid:5' at 148,463,242,32: 2.1:1, BELOW 3.0:1, "
                       "written in 107,52,32"));
    EXPECT_TRUE(Passes("Machine 1, win shown / 'Line 14 Paid:5' at 148,463,242,32: 2.4:1, BELOW 3.0:1, "
                       "written in 98,60,109"));
    // Mechanical lines 4 and 5 (the same colours; "Paid: 20" with a blank).
    EXPECT_TRUE(Passes("Machine 280, win shown / 'Line 5 Paid: 20' at 148,463,242,32: 2.4:1, BELOW 3.0:1, "
                       "written in 0,0,254"));
    // Another line's colour than its own, a light line colour, no colour said.
    EXPECT_FALSE(Passes("Machine 131, win shown / 'Line 16 Paid:200' at 148,463,242,32: 1.4:1, BELOW 3.0:1, "
                        "written in 0,5,135"));
    EXPECT_FALSE(Passes("Machine 29, win shown / 'Line 3 Paid:500' at 148,463,242,32: 2.1:1, BELOW 3.0:1, "
                        "written in 255,3,138"));
    EXPECT_FALSE(Passes("Machine 131, win shown / 'Line 17 Paid:200' at 148,463,242,32: 1.4:1, BELOW 3.0:1"));
    // Reading worse than the colour does on black: something lies under it besides the bar.
    EXPECT_FALSE(Passes("Machine 123, win shown / 'Line 16 Paid:75' at 148,463,242,32: 2.6:1, BELOW 3.0:1, "
                        "written in 174,0,0"));
    // Another place, other words.
    EXPECT_FALSE(Passes("Machine 131, win shown / 'Line 17 Paid:200' at 289,463,446,32: 1.4:1, BELOW 3.0:1, "
                        "written in 0,5,135"));
    EXPECT_FALSE(Passes("Machine 104, win shown / 'Total Paid:1,250' at 289,463,446,32: 2.0:1, BELOW 3.0:1, "
                        "written in 0,255,0"));
    EXPECT_FALSE(Passes("Machine 29, main screen / '0' at 651,498,32,32: 2.9:1, BELOW 3.0:1, written in 0,120,232"));
    EXPECT_FALSE(Passes("Machine 1, win shown / 'Bonus Paid:17' at 148,463,242,32: 1.4:1, BELOW 3.0:1, "
                        "written in 0,5,135"));
}

// The honeycomb engine writes the win and the total at one rectangle, both in the displayed win's
// colour: the check gives the letters of both to the total. It passes beside the "Line <n> Paid" of
// its own check, in line n's colour.
TEST(TextCheckLinesTest, TheHoneycombsTotalPassesInTheColourOfTheLineItShows) {
    const std::string left = "Machine 289, win shown / 'Line 5 Paid:25' at 607,7,330,28: not shown";
    EXPECT_TRUE(Passes("Machine 289, win shown / 'Total Paid:640' at 607,7,330,28: 2.4:1, BELOW 3.0:1, "
                       "written in 0,0,254",
                       {left}));
    EXPECT_TRUE(Passes("Machine 289, win shown / 'Line 17 Paid:25' at 607,7,330,28: 1.4:1, BELOW 3.0:1, "
                       "written in 0,5,135"));
    EXPECT_FALSE(Passes("Machine 289, win shown / 'Total Paid:640' at 607,7,330,28: 2.4:1, BELOW 3.0:1, "
                        "written in 0,0,254"))
        << "no win text in the check";
    EXPECT_FALSE(Passes("Machine 289, win shown / 'Total Paid:710' at 607,7,330,28: 2.1:1, BELOW 3.0:1, "
                        "written in 255,3,138",
                        {"Machine 289, win shown / 'Line 3 Paid:50' at 607,7,330,28: not shown"}))
        << "line 3's colour reads on black";
    EXPECT_FALSE(Passes("Machine 289, win shown / '1' at 571,143,22,14: 3.0:1, BELOW 3.0:1", {left}));
}
