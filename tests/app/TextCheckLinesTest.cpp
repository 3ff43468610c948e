// The end-to-end tests read the text check's lines (support/TextCheckLines.h): a text's words, place,
// ratio, colour and verdict, what is drawn over a text not shown, and a check's closing counts. Every
// text below 3:1, not measured, no letters or not shown fails, but for a text covered on purpose by
// what the list names.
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
    EXPECT_EQ(line.change, "");
    const TextCheckLine plain = Parsed("Lobby / 'It's 5' at 750,120,120,28: 4.2:1");
    EXPECT_EQ(plain.words, "It's 5");
    EXPECT_FALSE(plain.below);
    EXPECT_FALSE(plain.coloured);
    EXPECT_FALSE(FailsTheCheck(plain));
    TextCheckLine none;
    EXPECT_FALSE(ParseTextCheckLine(
        "Lobby done, 12 text areas measured, 3 below 3.0:1, 1 not measured, 1 not shown, 0 not letters", none));
    EXPECT_FALSE(ParseTextCheckLine("requested, main screen", none));
}

// Every verdict, as the check words it, and whether it fails.
TEST(TextCheckLinesTest, EveryVerdictIsReadAndAllButAReadingTextFail) {
    struct Case {
        std::string said;
        double ratio;
        bool below, notMeasured, notLetters, notShown;
        std::vector<std::string> drawnOver;
        std::string change;
        bool fails;
    } cases[] = {
        {"Machine 283, main screen / '4558' at 549,411,128,64: 4.2:1, changing",
         4.2,
         false,
         false,
         false,
         false,
         {},
         "changing",
         false},
        {"Machine 206, win shown / '1,200' at 0,0,512,768: 1.2:1, BELOW 3.0:1, fading",
         1.2,
         true,
         false,
         false,
         false,
         {},
         "fading",
         true},
        {"Machine 206, win shown / '1,250' at 0,0,1024,154: 21.0:1, changing size",
         21.0,
         false,
         false,
         false,
         false,
         {},
         "changing size",
         false},
        {"Machine 29, win shown / 'Line 5 Paid:5' at 148,463,242,32: 2.4:1, BELOW 3.0:1, written in 0,0,254",
         2.4,
         true,
         false,
         false,
         false,
         {},
         "",
         true},
        {"Lobby / 'Tess' at 757,176,100,20: NOT MEASURED (3 letter pixels)",
         0.0,
         false,
         true,
         false,
         false,
         {},
         "",
         true},
        {"Machine 289, main screen / '1,250' at 799,456,146,50: NOT LETTERS (a solid block: 1900 of 2100 pixels)",
         0.0,
         false,
         false,
         true,
         false,
         {},
         "",
         true},
        {"Lobby / '0' at 817,159,113,23: NOT SHOWN, nothing drawn over it",
         0.0,
         false,
         false,
         false,
         true,
         {},
         "",
         true},
        {"Lobby / '0' at 817,159,113,23: NOT SHOWN, under 'Gfx/Plate.png', 'Gfx/Lamp, lit.png' drawn after it",
         0.0,
         false,
         false,
         false,
         true,
         {"Gfx/Plate.png", "Gfx/Lamp, lit.png"},
         "",
         true},
        {"Lobby / 'at 5' at 817,159,113,23: NOT SHOWN, under 'TextArea12' drawn after it",
         0.0,
         false,
         false,
         false,
         true,
         {"TextArea12"},
         "",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        const TextCheckLine line = Parsed(c.said);
        EXPECT_DOUBLE_EQ(line.ratio, c.ratio);
        EXPECT_EQ(line.below, c.below);
        EXPECT_EQ(line.notMeasured, c.notMeasured);
        EXPECT_EQ(line.notLetters, c.notLetters);
        EXPECT_EQ(line.notShown, c.notShown);
        EXPECT_EQ(line.drawnOver, c.drawnOver);
        EXPECT_EQ(line.change, c.change);
        EXPECT_EQ(FailsTheCheck(line), c.fails);
    }
}

TEST(TextCheckLinesTest, AClosingLineIsReadWithItsCounts) {
    TextCheckClosing closing;
    ASSERT_TRUE(ParseTextCheckClosing(
        "Machine 251, main screen done, 12 text areas measured, 3 below 3.0:1, 1 not measured, 2 not shown, 4 not "
        "letters",
        closing));
    EXPECT_EQ(closing.screen, "Machine 251, main screen");
    EXPECT_EQ(closing.measured, 12);
    EXPECT_EQ(closing.below, 3);
    EXPECT_EQ(closing.notMeasured, 1);
    EXPECT_EQ(closing.notShown, 2);
    EXPECT_EQ(closing.notLetters, 4);
    // The closing line of before, without its count of texts that are no letters, is not one.
    EXPECT_FALSE(ParseTextCheckClosing("Lobby done, 12 text areas measured, 3 below 3.0:1, 1 not measured, 1 not shown",
                                       closing));
    EXPECT_FALSE(ParseTextCheckClosing("Lobby / '0' at 817,159,113,23: 4.2:1", closing));
}

// A text not shown passes only where what its line names first is drawn over it on purpose (a page
// or pop-up over the screen's texts), and the reason is given.
TEST(TextCheckLinesTest, OnlyATextUnderAPageOrPopUpDrawnOverItOnPurposePasses) {
    struct Case {
        std::string said;
        bool covered;
    } cases[] = {
        {"Video poker / '4' at 253,172,118,24: NOT SHOWN, under 'VideoPoker2010/Gfx/InsertMoney.png' drawn after it",
         true},
        {"Achievements viewer / 'Tess' at 757,176,100,20: NOT SHOWN, under "
         "'Gfx/Achievements/BaseMysteriesOfQuessaly.png', 'VarnixTextAreaTexture34' drawn after it",
         true},
        // The board game's sky and board over the prize vault's room, its prizes' levels and counters.
        {"Prize vault / '5' at 312,91,129,51: NOT SHOWN, under 'CloudsLoop.bik', "
         "'PrizeVault/Shared10/Gfx/MiniGame/Foreground.png', 'VarnixTextAreaTexture135' drawn after it",
         true},
        {"Prize vault / '0' at 447,655,129,51: NOT SHOWN, under 'PrizeVault/Shared10/Gfx/MiniGame/Foreground.png' "
         "drawn after it",
         true},
        // Only what lies over the room: a text under the board game's own texts, or one the board
        // game's pictures leave in sight, still fails.
        {"Prize vault / '5' at 312,91,129,51: NOT SHOWN, under 'VarnixTextAreaTexture135', 'CloudsLoop.bik' drawn "
         "after it",
         false},
        {"Prize vault / '5' at 312,91,129,51: 2.1:1, BELOW 3.0:1", false},
        {"Video poker / '4' at 253,172,118,24: NOT SHOWN, under 'Lamp.png', 'VideoPoker2010/Gfx/InsertMoney.png' "
         "drawn after it",
         false},
        {"Video poker / '4' at 253,172,118,24: NOT SHOWN, under 'VideoPoker2010/Gfx/InsertMoney' drawn after it",
         false},
        {"Video poker / '4' at 253,172,118,24: NOT SHOWN, nothing drawn over it", false},
        {"Video poker / '4' at 253,172,118,24: 2.1:1, BELOW 3.0:1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        const TextCheckLine line = Parsed(c.said);
        std::string why;
        EXPECT_EQ(CoveredOnPurpose(line, why), c.covered);
        EXPECT_EQ(why.empty(), !c.covered);
        EXPECT_EQ(FailsTheCheck(line), !c.covered);
    }
}
