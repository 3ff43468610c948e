// The developer's frame rate file: with the developer marker, a number beside it sets the frames a
// second the game paces itself to where the display does not tell its rate.
#include "app/DeveloperFrameRate.h"

#include "platform/FramePacer.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(DeveloperFrameRateTest, OnlyAWholeRateWithinThePacersRangeCounts) {
    // Both ends of the range count: 20 and 500 are taken, 19 and 501 are not. A rate of 0.0 means
    // refused. Comparing doubles exactly is fine here because whole numbers of this size have no
    // rounding.
    const struct {
        const char* text;
        double rate;
    } cases[] = {
        {"30", 30.0},       {" 24\n", 24.0}, {"20", FramePacer::LowestRefreshHz}, {"500", 500.0},
        {"19", 0.0},        {"501", 0.0},    {"", 0.0},                           {"\n", 0.0},
        {"30 fps", 0.0},    {"-30", 0.0},    {"30.5", 0.0},                       {"3x0", 0.0},
        {"99999999999", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeveloperFrameRate::Parse(c.text), c.rate) << "'" << c.text << "'";
    // The length of 3 carries the zero byte into the text, which would otherwise end as a good
    // "30".
    EXPECT_EQ(DeveloperFrameRate::Parse(std::string("30\0", 3)), 0.0) << "a stray byte is no rate";
}

TEST(DeveloperFrameRateTest, TheFileCountsOnlyBesideTheDeveloperMarker) {
    TempGameRoot root;
    std::string line;
    // Unlike a rate to fall back on, 0.0 tells the caller that no rate was asked for.
    EXPECT_EQ(DeveloperFrameRate::Read(line), 0.0);
    EXPECT_EQ(line, "") << "nothing to say without the files";

    std::ofstream(root.Path("bin/KMZ470.fps")) << "30\n";
    EXPECT_EQ(DeveloperFrameRate::Read(line), 0.0) << "no marker, no developer tools";
    EXPECT_EQ(line, "");

    std::ofstream(root.Path("bin/KMZ470.bin")) << "dev";
    EXPECT_EQ(DeveloperFrameRate::Read(line), 30.0);
    EXPECT_EQ(line, "Dev Mode: the frame rate file asks for 30 frames a second");

    // With the marker present a bad file is reported in the line, but the answer is the same 0.0
    // as with no file at all.
    std::ofstream(root.Path("bin/KMZ470.fps")) << "fast please";
    EXPECT_EQ(DeveloperFrameRate::Read(line), 0.0);
    EXPECT_EQ(line, "Dev Mode: the frame rate file holds no rate from 20 to 500; the frame rate is left alone");

    std::ofstream(root.Path("bin/KMZ470.fps")) << std::string(100, '3');
    EXPECT_EQ(DeveloperFrameRate::Read(line), 0.0) << "a long file is read no further";
}
