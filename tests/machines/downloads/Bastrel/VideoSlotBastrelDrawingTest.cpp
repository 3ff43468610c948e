// The Bastrel machine's layers: the base plate or the gig venue's plate with the fan meter's bar; the
// tour map of the band's level with its blinking or hovered gig; the drum solo's reel screen; the crowd
// count's popup over the reel screen.
#include "machines/downloads/Bastrel/BastrelProbe.h"
#include "support/HeadlessMachineDriver.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixTextArea.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace BastrelTesting;

namespace {

// Registers a 4 by 4 texture under each name, so that a test can count the quads drawn with that
// name. Each test calls it after Load and lists just the pictures it counts.
void MakeTextures(HeadlessMachineDriver& driver, std::initializer_list<std::string> names) {
    for (const std::string& name : names)
        driver.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true);
}

// DrawReelPlate is called directly, with BeginFrame before each call: the quad counts start over
// there, so an expected 1 means one quad in that single draw.
TEST(VideoSlotBastrelDrawingTest, TheGigsVenuePlateReplacesTheBasePlateAndTheFanMeterIsAlwaysDrawn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string base = VideoSlotBastrel::Gfx("MainReelPlate.png");
    const std::string club = VideoSlotBastrel::VenueReelPlate(K::VenueClub);
    const std::string meter = VideoSlotBastrel::Gfx("FanMeterInner.png");
    MakeTextures(driver, {base, club, meter});
    // No fans: an empty bar draws nothing.
    driver.Draw().BeginFrame();
    m->DrawReelPlate();
    EXPECT_EQ(driver.Draw().CountQuads(meter), 0);
    // 875 fans are half of the first level's 1,750, so the bar has a width to draw and the text
    // reads both numbers.
    m->SetFans(875);
    driver.Draw().BeginFrame();
    m->DrawReelPlate();
    ASSERT_NE(m->GetFanMeterTextArea(), nullptr);
    EXPECT_EQ(m->GetFanMeterTextArea()->GetText(), "875 - 1,750");
    driver.Draw().BeginFrame();
    m->DrawReelPlate();
    EXPECT_EQ(driver.Draw().CountQuads(base), 1);
    EXPECT_EQ(driver.Draw().CountQuads(club), 0);
    EXPECT_EQ(driver.Draw().CountQuads(meter), 1);
    // The fans stay at 875 through the gig, so the meter's quad is still expected while the plate
    // under it changes.
    m->SetGig(K::GigKindBenefit, K::VenueClub);
    m->SetInFreeSpins(true);
    driver.Draw().BeginFrame();
    m->DrawReelPlate();
    EXPECT_EQ(driver.Draw().CountQuads(base), 0);
    EXPECT_EQ(driver.Draw().CountQuads(club), 1);
    EXPECT_EQ(driver.Draw().CountQuads(meter), 1);
}

TEST(VideoSlotBastrelDrawingTest, NameTagsByVenueAndGigOnlyWhereTheVenueCanPlay) {
    const std::string tags = VideoSlotBastrel::Gfx("BonusRound/GigInfo/NameTags/");
    // An empty tag marks a venue with no name tag at that gig. Folder numbers are one above the
    // map index: gig 14, the last of map 1's gigs 5 to 14, has its tags under Map2.
    const struct {
        int venue, gig;
        const char* tag;
    } cases[] = {{K::VenueBar, 0, "Map1Tags/Mojos.png"},
                 {K::VenueClub, 0, ""},
                 {K::VenueBar, 14, "Map2BarTags/CedarFalls.png"},
                 {K::VenueClub, 14, "Map2ClubTags/ClubVarnix.png"},
                 {K::VenueAuditorium, 14, ""},
                 {K::VenueBar, 16, "Map3BarTags/boise.png"},
                 {K::VenueClub, 16, "Map3ClubTags/Boise.png"},
                 {K::VenueArena, 29, ""},
                 {K::VenueAuditorium, 38, "Map4AuditoriumTags/Paris.png"},
                 {K::VenueArena, 49, "Map4ArenaTags/Sydney.png"}};
    // With an empty tag the whole result must be empty; the folder alone would not match.
    for (const auto& c : cases)
        EXPECT_EQ(VideoSlotBastrel::NameTagImage(c.venue, c.gig), *c.tag ? tags + c.tag : std::string())
            << c.venue << " " << c.gig;
}

TEST(VideoSlotBastrelDrawingTest, AnAuditoriumLocksTheMiddleReelsThreeCells) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string locked = VideoSlotBastrel::Gfx("Symbols/WildReelLockedOverlay.png");
    MakeTextures(driver, {locked});
    // The gig kind stays the same through the loop, so a change in the count can come from the
    // venue alone.
    for (int venue = 0; venue < 4; ++venue) {
        m->SetGig(K::GigKindNormal, venue);
        m->SetInFreeSpins(true);
        driver.Draw().BeginFrame();
        m->DrawReelOverlay();
        EXPECT_EQ(driver.Draw().CountQuads(locked), venue == K::VenueAuditorium ? 3 : 0) << venue;
    }
    m->SetInFreeSpins(false);
    driver.Draw().BeginFrame();
    m->DrawReelOverlay();
    EXPECT_EQ(driver.Draw().CountQuads(locked), 0) << "not in the base game";
    // As the gig is triggered its wilds fade onto the reel; once the gig's strips are in, its cells show them.
    m->SetGig(K::GigKindNormal, K::VenueAuditorium);
    m->GigTriggered();
    // No frame has run since the trigger, so the fades are seen just as they start.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(m->GetLockedWildImage(i).IsAnimating()) << i;
    m->LoadGigStrips();
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(m->GetLockedWildImage(i).GetAlpha(), 0.0f) << i;
}

TEST(VideoSlotBastrelDrawingTest, TheMapOfTheLevelBlinksItsGigsAndLightsTheGigUnderTheCursor) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    ASSERT_TRUE(driver.Load());
    // 6,000 lies between the level steps 5,750 and 13,750. SetFans sets up the tour map too, so it
    // comes before the bonus opens.
    m->SetFans(6000); // level 2: map 1, gigs 5..14
    const std::string map = VideoSlotBastrel::MapImage(1);
    const std::string guitar = VideoSlotBastrel::GigHighlightImage(5);
    // Map 0's picture gets a texture as well, so its count of 0 below shows that it was not drawn,
    // not that it had no texture.
    MakeTextures(driver, {map, guitar, VideoSlotBastrel::MapImage(0)});
    m->OpenBonus();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotBastrel::GigChoosing; }));
    int blinkOn = 0, blinkOff = 0;
    for (int i = 0; i < 200; ++i) {
        driver.Frame();
        // Frame moves the blink on; BeginFrame then clears the counts, leaving just the quads of
        // the one direct draw.
        driver.Draw().BeginFrame();
        m->DrawBonusGameScreen();
        EXPECT_EQ(driver.Draw().CountQuads(map), 1);
        EXPECT_EQ(driver.Draw().CountQuads(VideoSlotBastrel::MapImage(0)), 0);
        const int lit = driver.Draw().CountQuads(guitar);
        // Map 1's ten gigs share one highlight picture and blink together, so it is drawn for all
        // ten or for none.
        EXPECT_TRUE(lit == 0 || lit == 10) << lit;
        (lit ? blinkOn : blinkOff)++;
    }
    EXPECT_GT(blinkOn, 0);
    EXPECT_GT(blinkOff, 0);
    // A click on a gig lights it alone while its information comes in.
    m->Click(GigX(7), GigY(7));
    // Click sends a release with no press before it, and that is enough here, unlike on the
    // warning's buttons. No frame runs in between, so the event itself must set both the gig and
    // the state.
    EXPECT_EQ(m->GetSelectedGig(), 7);
    EXPECT_EQ(m->GetBonusState(), VideoSlotBastrel::GigInfoShown);
}

} // namespace
