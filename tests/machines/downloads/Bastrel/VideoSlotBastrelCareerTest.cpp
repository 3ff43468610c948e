// The Bastrel band's career: the fan level, the tour map and venues it opens and the fan meter's text
// and fill from the fan total, worked by hand from the level steps; the gigs drawn for a map; the
// denomination warning that protects the fans (Yes forfeits them, Cancel keeps them).
#include "machines/downloads/Bastrel/BastrelProbe.h"
#include "support/HeadlessMachineDriver.h"

#include "engine/VarnixRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace BastrelTesting;

namespace {

TEST(VideoSlotBastrelCareerTest, FansGiveTheLevelTheMapTheVenuesAndTheMeter) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    struct Case {
        int32_t fans;
        int32_t level;
        int32_t map;
        int32_t range;
        const char* text;
        float fill;
    };
    // Thresholds 0, 1,750, 5,750, 13,750, 28,750, 58,750, 108,750, 183,750, 293,750, 443,750, 643,750.
    const std::vector<Case> cases = {
        {0, 0, 0, 65, "0 - 1,750", 0.0f},
        {875, 0, 0, 65, "875 - 1,750", 0.5f},
        {1749, 0, 0, 65, "1,749 - 1,750", 1749.0f / 1750.0f},
        {1750, 1, 0, 65, "4,000 - 4,000", 1.0f}, // on a threshold the next is the one just reached
        {1751, 1, 0, 65, "1 - 4,000", 1.0f / 4000.0f},
        {5750, 2, 1, 65, "8,000 - 8,000", 1.0f},
        {13751, 3, 1, 85, "1 - 15,000", 1.0f / 15000.0f},
        {28751, 4, 1, 85, "1 - 30,000", 1.0f / 30000.0f},
        {58751, 5, 2, 85, "1 - 50,000", 1.0f / 50000.0f},
        {108751, 6, 2, 95, "1 - 75,000", 1.0f / 75000.0f},
        {183751, 7, 2, 95, "1 - 110,000", 1.0f / 110000.0f},
        {293751, 8, 3, 95, "1 - 150,000", 1.0f / 150000.0f},
        {443751, 9, 3, 95, "1 - 200,000", 1.0f / 200000.0f},
        {643750, 10, 3, 100, "200,000 - 200,000", 1.0f},
        {900000, 10, 3, 100, "456,250 - 200,000", 1.0f}, // the fill stops at full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fans);
        m->SetFans(c.fans);
        EXPECT_EQ(m->GetCurrentFanLevel(), c.level);
        EXPECT_EQ(m->GetTourMapIndex(), c.map);
        EXPECT_EQ(m->GetVenueRange(), c.range);
        EXPECT_EQ(m->GetFanMeterText(), c.text);
        EXPECT_FLOAT_EQ(m->GetFanMeterFill(), c.fill);
    }
    // Fans that passed a level the map was not set up for read full (the level the map has).
    m->SetFans(1000);
    m->SetFansOnly(1800);
    m->UpdateFanMeter();
    EXPECT_EQ(m->GetFanMeterText(), "1,750 - 1,750");
    EXPECT_FLOAT_EQ(m->GetFanMeterFill(), 1.0f);
}

TEST(VideoSlotBastrelCareerTest, GigsAreDrawnKindsFirstThenVenuesWithinTheLevelsRange) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    for (int32_t fans : {0, 13751, 643750}) {
        m->SetFans(fans);
        SeedRandom(5u + static_cast<uint32_t>(fans));
        std::vector<uint32_t> draws;
        for (int i = 0; i < 50 + 1 + 100; ++i)
            draws.push_back(RandomUInt32());
        SeedRandom(5u + static_cast<uint32_t>(fans));
        m->GenerateGigs();
        const uint32_t range = static_cast<uint32_t>(m->GetVenueRange());
        for (int g = 0; g < 50; ++g) {
            EXPECT_EQ(m->GetGigKindOf(g), static_cast<int32_t>(draws[static_cast<size_t>(g)] % 3)) << g;
            const uint32_t d = draws[static_cast<size_t>(51 + 2 * g + 1)] % range;
            const int32_t venue = d < 65 ? 0 : d < 85 ? 1 : d < 95 ? 2 : 3;
            EXPECT_EQ(m->GetGigVenueOf(g), venue) << g;
        }
    }
}

TEST(VideoSlotBastrelCareerTest, ADenominationChangeWithFansAsksYesForfeitsThemCancelKeepsThem) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    ASSERT_TRUE(driver.Load());
    const float yesX = K::WarningYesRect[0] + 0.01f, yesY = K::WarningYesRect[1] + 0.01f;
    const float cancelX = K::WarningCancelRect[0] + 0.01f, cancelY = K::WarningCancelRect[1] + 0.01f;
    // No fans: the change happens at once.
    m->AskDenomination(3);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    // Fans: the warning; Cancel keeps the fans and the denomination.
    m->SetFans(6000);
    m->AskDenomination(5);
    EXPECT_TRUE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    m->Mouse(2, GUIEventLeftPressed, cancelX, cancelY);
    m->Mouse(2, GUIEventLeftReleased, cancelX, cancelY);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetFans(), 6000);
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetRequestedDenomination(), 3) << "the denomination asked for is given up";
    // The same denomination asks nothing.
    m->AskDenomination(3);
    EXPECT_FALSE(m->IsWarningShown());
    // Yes: the fans go, the map and the meter start over, the change is made.
    m->AskDenomination(5);
    ASSERT_TRUE(m->IsWarningShown());
    m->Mouse(2, GUIEventLeftReleased, yesX, yesY);
    EXPECT_TRUE(m->IsWarningShown()) << "a release without a press on the button does nothing";
    m->Mouse(2, GUIEventLeftPressed, yesX, yesY);
    m->Mouse(2, GUIEventLeftReleased, yesX, yesY);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetFans(), 0);
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    EXPECT_EQ(m->GetCurrentFanLevel(), 0);
    EXPECT_EQ(m->GetFanMeterText(), "0 - 1,750");
}

} // namespace
