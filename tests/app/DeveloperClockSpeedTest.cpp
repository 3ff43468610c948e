// The developer's clock speed file: with the developer marker, a number beside it makes the game's
// clock run that many times as fast as real time.
#include "app/DeveloperClockSpeed.h"

#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(DeveloperClockSpeedTest, OnlyAWholeSpeedFromOneToTheMostCounts) {
    // A speed of 0 stands for text that is refused. Blanks around the number are let through, as "
    // 4\n" gives 4, but "0003" is refused although its value lies in the range.
    const struct {
        const char* text;
        uint32_t speed;
    } cases[] = {
        {"3", 3},           {" 4\n", 4}, {"1", 1},  {"8", DeveloperClockSpeed::MaxSpeed},
        {"9", 0},           {"0", 0},    {"", 0},   {"\n", 0},
        {"-3", 0},          {"2.5", 0},  {"3x", 0}, {"0003", 0},
        {"99999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeveloperClockSpeed::Parse(c.text), c.speed) << "'" << c.text << "'";
    // The length given to std::string keeps the zero byte in the text. Passed as a plain C string
    // it would end after the 3 and read as a good speed.
    EXPECT_EQ(DeveloperClockSpeed::Parse(std::string("3\0", 2)), 0u) << "a stray byte is no speed";
}

TEST(DeveloperClockSpeedTest, TheFileCountsOnlyBesideTheDeveloperMarker) {
    TempGameRoot root;
    std::string line;
    EXPECT_EQ(DeveloperClockSpeed::Read(line), 1u);
    EXPECT_EQ(line, "") << "nothing to say without the files";

    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before Read opens it.
    std::ofstream(root.Path("bin/KMZ470.speed")) << "3\n";
    EXPECT_EQ(DeveloperClockSpeed::Read(line), 1u) << "no marker, no developer tools";
    EXPECT_EQ(line, "");

    std::ofstream(root.Path("bin/KMZ470.bin")) << "dev";
    EXPECT_EQ(DeveloperClockSpeed::Read(line), 3u);
    EXPECT_EQ(line, "Dev Mode: the game clock runs 3 times as fast as real time");

    // Opening the file again empties it first, so nothing of the old "3" is left. Where Parse
    // answers 0, Read falls back to 1, which is real time.
    std::ofstream(root.Path("bin/KMZ470.speed")) << "ludicrous";
    EXPECT_EQ(DeveloperClockSpeed::Read(line), 1u);
    EXPECT_EQ(line, "Dev Mode: the clock speed file holds no speed from 1 to 8; the game clock keeps real time");

    std::ofstream(root.Path("bin/KMZ470.speed")) << std::string(100, '3');
    EXPECT_EQ(DeveloperClockSpeed::Read(line), 1u) << "a long file is read no further";
}
