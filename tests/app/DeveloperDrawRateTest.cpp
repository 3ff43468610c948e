// The developer's draw rate file: with the developer marker, a number N beside it has the game draw
// one frame in N.
#include "app/DeveloperDrawRate.h"

#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

TEST(DeveloperDrawRateTest, OnlyAWholeNumberFromOneToTheMostCounts) {
    // An answer of 0 means the text is refused. One number with blanks around it is taken, as "
    // 3\n" gives 3, but "2 2" holds two numbers and "0002" has leading zeros, so both are refused.
    const struct {
        const char* text;
        uint32_t every;
    } cases[] = {
        {"2", 2},  {" 3\n", 3}, {"1", 1},   {"8", DeveloperDrawRate::MaxEvery},
        {"9", 0},  {"0", 0},    {"", 0},    {"\n", 0},
        {"-2", 0}, {"1.5", 0},  {"2 2", 0}, {"0002", 0},
        {"99999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeveloperDrawRate::Parse(c.text), c.every) << "'" << c.text << "'";
    // The explicit length of 2 keeps the zero byte; without it the text would be just "2" and
    // count.
    EXPECT_EQ(DeveloperDrawRate::Parse(std::string("2\0", 2)), 0u) << "a stray byte is no number";
}

TEST(DeveloperDrawRateTest, TheFileCountsOnlyBesideTheDeveloperMarker) {
    TempGameRoot root;
    std::string line;
    EXPECT_EQ(DeveloperDrawRate::Read(line), 1u);
    EXPECT_EQ(line, "") << "nothing to say without the files";

    std::ofstream(root.Path("bin/KMZ470.draw")) << "2\n";
    EXPECT_EQ(DeveloperDrawRate::Read(line), 1u) << "no marker, no developer tools";
    EXPECT_EQ(line, "");

    // The draw rate file is still there from the step before, so the marker alone turns the answer
    // from 1 to 2.
    std::ofstream(root.Path("bin/KMZ470.bin")) << "dev";
    EXPECT_EQ(DeveloperDrawRate::Read(line), 2u);
    EXPECT_EQ(line, "Dev Mode: the game draws one frame in 2");

    // A refused number makes Read answer 1, not Parse's 0, so the game goes on drawing every
    // frame.
    std::ofstream(root.Path("bin/KMZ470.draw")) << "often";
    EXPECT_EQ(DeveloperDrawRate::Read(line), 1u);
    EXPECT_EQ(line, "Dev Mode: the draw rate file holds no number from 1 to 8; every frame is drawn");

    std::ofstream(root.Path("bin/KMZ470.draw")) << std::string(100, '2');
    EXPECT_EQ(DeveloperDrawRate::Read(line), 1u) << "a long file is read no further";
}

// The first frame is drawn, then one in N; with N of 1 (or a 0 that slipped through) every frame is.
TEST(DeveloperDrawRateTest, OneFrameInNIsDrawnFromTheFirst) {
    // Collects which of the first seven frames are drawn. With 3 these are 0, 3 and 6, the frame
    // numbers that 3 divides. A value of 0 has to act like 1, since a remainder by 0 is undefined
    // in C++.
    auto drawn = [](uint32_t every) {
        std::vector<unsigned> frames;
        for (unsigned f = 0; f < 7; ++f)
            if (DeveloperDrawRate::Drawn(f, every)) frames.push_back(f);
        return frames;
    };
    EXPECT_EQ(drawn(1), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(drawn(0), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(drawn(2), (std::vector<unsigned>{0, 2, 4, 6}));
    EXPECT_EQ(drawn(3), (std::vector<unsigned>{0, 3, 6}));
}
