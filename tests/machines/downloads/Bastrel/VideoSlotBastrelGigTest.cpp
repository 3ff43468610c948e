// The Bastrel gig and its crowd count: the fans a gig's total earns by kind, the count's steps and its
// stop on each new level, the milestones (credits, or x2, x3, x4 at levels 4, 7 and 9), a drum-solo
// wild taking a Bonus symbol's cell, and seeded rounds through the engine's phases from the map's
// click to the credits, against ledgers worked apart from the code; leaving on the map, in the gig
// and in the crowd count pays what is held once and keeps the fans.
#include "machines/downloads/Bastrel/BastrelProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StopRuns.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "platform/MovieDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace BastrelTesting;

namespace {

// Hand-read stops (row 1 of each reel): the base game's three Bonus symbols without a line win; the
// standard gig strips' quiet spin (nothing pays, no Bonus, Encore or Scatter) and three Bonus
// symbols without a win; the arena strips' quiet spin, their three Bonus symbols, and a spin whose
// one win is line 8's three Aces (Ace, Ace, Wild: 20 a credit).
using Stops = BastrelProbe::Stops;
constexpr Stops Trigger = {19, 49, 1, 8, 20};
constexpr Stops StandardQuiet = {7, 50, 6, 28, 5};
constexpr Stops StandardBonus = {19, 62, 53, 5, 9};
constexpr Stops ArenaQuiet = {57, 7, 45, 58, 6};
constexpr Stops ArenaBonus = {42, 7, 1, 59, 44};
constexpr Stops ArenaPays = {17, 18, 14, 37, 29};

// The trigger, then a gig of ten quiet spins on the standard strips.
std::vector<Stops> TenQuietStandardSpins() {
    return StopRuns({{Trigger, 1}, {StandardQuiet, 10}});
}

// The trigger, then an arena gig whose first spin pays line 8's three Aces (20), the rest quiet.
std::vector<Stops> ArenaPaysFirst() {
    return StopRuns({{Trigger, 1}, {ArenaPays, 1}, {ArenaQuiet, 9}});
}

// The player's stored Real World record (168 bytes), read once the machine is gone.
bool ReadStoredRecord(HeadlessMachineDriver& driver, std::vector<uint8_t>& record) {
    record.assign(168, 0);
    return driver.Stats().ReadStats(226, driver.PlayerId(), record.data(), 168, false) == 168;
}

TEST(VideoSlotBastrelGigTest, AThousandCreditGigEarnsFansByItsKind) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    const struct {
        int kind;
        int32_t fans;
    } cases[] = {{K::GigKindBenefit, 2000}, {K::GigKindNormal, 333}, {K::GigKindSellOut, 250}};
    for (const auto& c : cases) {
        m->SetGig(c.kind, K::VenueBar);
        m->SetInFreeSpins(true);
        m->SetFreeSpinsLeft(0);
        m->SetFreeSpinTotal(1000);
        m->GigTriggered();
        ASSERT_TRUE(m->CheckExtraFeatureTrigger());
        m->StartExtraFeature();
        EXPECT_EQ(m->GetFansPending(), c.fans) << c.kind;
        EXPECT_EQ(m->GetBonusState(), VideoSlotBastrel::CrowdAwardIn);
    }
    m->SetFreeSpinsLeft(1);
    EXPECT_FALSE(m->CheckExtraFeatureTrigger()) << "only after the last spin";
}

TEST(VideoSlotBastrelGigTest, TheCountStepsFiftyTenFiveOneAndStopsOnANewLevel) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    m->SetBetAndLines(1, Lines);
    m->SetGig(K::GigKindBenefit, K::VenueBar);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(0);
    m->SetFreeSpinTotal(1000);
    m->StartExtraFeature(); // 2,000 fans from 0
    std::vector<int32_t> steps;
    int32_t before = m->GetFans();
    bool milestone = false;
    while (!milestone) {
        milestone = m->CountCrowdStep();
        steps.push_back(m->GetFans() - before);
        before = m->GetFans();
    }
    // Fifties from 2,000 pending down to the one at 500 (31), then tens up to 1,750 fans (20).
    std::vector<int32_t> expected(31, 50);
    expected.insert(expected.end(), 20, 10);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(m->GetFans(), 1750);
    EXPECT_EQ(m->GetFansPending(), 250);
    EXPECT_EQ(m->GetFanMeterText(), "1,750 - 1,750") << "full until the milestone is applied";
    m->ApplyMilestone();
    steps.clear();
    while (m->GetFansPending() > 0) {
        EXPECT_FALSE(m->CountCrowdStep());
        steps.push_back(m->GetFans() - before);
        before = m->GetFans();
    }
    // 250 -> 40 by tens, 40 -> 15 by fives, then ones.
    expected.assign(21, 10);
    expected.insert(expected.end(), 5, 5);
    expected.insert(expected.end(), 15, 1);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(m->GetFans(), 2000);
    EXPECT_EQ(m->GetFansCounted(), 2000);
    EXPECT_EQ(m->GetFanMeterText(), "250 - 4,000");
}

TEST(VideoSlotBastrelGigTest, MilestonesMultiplyAtLevelsFourSevenAndNineElseAddFiveToFourteenTotalBets) {
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<BastrelProbe>();
        m->SetBetAndLines(2, Lines); // total bet 50
        m->SetFans(K::FanLevelThresholds[level] - 1);
        m->SetGig(K::GigKindSellOut, K::VenueBar);
        m->SetInFreeSpins(true);
        m->SetFreeSpinsLeft(0);
        m->SetFreeSpinTotal(1000);
        m->StartExtraFeature(); // 250 fans: the first step of 10 reaches the level
        SeedRandom(400u + static_cast<uint32_t>(level));
        const uint32_t draw = RandomUInt32();
        SeedRandom(400u + static_cast<uint32_t>(level));
        ASSERT_TRUE(m->CountCrowdStep());
        const int multiplier = level == 4 ? 2 : level == 7 ? 3 : level == 9 ? 4 : 1;
        const int32_t credits = multiplier > 1 ? 0 : static_cast<int32_t>(draw % 10 + 5) * 50;
        EXPECT_EQ(m->GetMilestoneMultiplier(), multiplier);
        EXPECT_EQ(m->GetMilestoneCredits(), credits);
        m->ApplyMilestone();
        EXPECT_EQ(m->GetFreeSpinTotal(), (1000 + credits) * multiplier);
        EXPECT_EQ(m->GetCurrentFanLevel(), level);
    }
}

TEST(VideoSlotBastrelGigTest, ADrumSoloWildOnABonusSymbolRemovesItBeforeTheSpinsAreAdded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    m->SetGig(K::GigKindNormal, K::VenueClub);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(5);
    m->SetWindow({{{Bo, Ace, Bo, Ace, Bo}, {Jack, Ace, King, Ace, Queen}, {Ten, Ten, Drums, Logo, Amp}}});
    EXPECT_TRUE(m->CheckInGameBonusTrigger()) << "a club spin runs its drum solo";
    EXPECT_FALSE(m->BonusCheck());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 5) << "the spins wait for the drum solo";
    m->AddLandedDrop(2, 1);
    m->PlaceDrops();
    m->SetDrumSoloDone(true);
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
    EXPECT_EQ(m->GetWindow()[0][2], W2) << "the normal gig's wild";
    m->BonusCheck();
    EXPECT_EQ(m->GetFreeSpinsLeft(), 5) << "two Bonus symbols are left";
}

// A machine in developer mode with $20 in, 1 credit on 25 lines, the spins landing on `stops` in turn.
BastrelProbe* Begin(HeadlessMachineDriver& driver, const std::vector<Stops>& stops, int32_t fans = 0) {
    auto* m = driver.Start<BastrelProbe>();
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    m->SetBetAndLines(1, Lines);
    m->SetFans(fans);
    for (const Stops& s : stops)
        m->QueueStops(s);
    return m;
}

// From the trigger to the map's choosing, with the map's first gig made the gig wanted.
bool OpenMapAndChoose(HeadlessMachineDriver& driver, BastrelProbe* m, int kind, int venue) {
    if (!m->CanPlay()) return false;
    m->DoCommand(CommandPlay);
    if (!FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotBastrel::GigChoosing; })) return false;
    m->Click(0.02f, 0.02f); // outside every gig: nothing
    if (m->GetBonusState() != VideoSlotBastrel::GigChoosing) return false;
    const int gig = K::MapFirstGig[m->GetTourMapIndex()];
    m->SetGig(kind, venue, gig);
    m->Click(GigX(gig), GigY(gig));
    if (m->GetBonusState() != VideoSlotBastrel::GigInfoShown || m->GetSelectedGig() != gig) return false;
    m->Click(GigX(gig), GigY(gig)); // still moving in: ignored
    if (m->GetBonusState() != VideoSlotBastrel::GigInfoShown) return false;
    driver.Frame(40);
    m->Click(0.5f, 0.5f);
    return m->GetBonusState() == VideoSlotBastrel::BonusTransitionOut;
}

TEST(VideoSlotBastrelGigTest, AnArenaGigWithTenSpinsAddedOnTheFourthPaysItsFourteenthSpinTimesFourteen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    const std::vector<Stops> stops =
        StopRuns({{Trigger, 1}, {ArenaQuiet, 3}, {ArenaBonus, 1}, {ArenaQuiet, 9}, {ArenaPays, 1}, {ArenaQuiet, 6}});
    auto* m = Begin(driver, stops);
    ASSERT_NE(m, nullptr);
    const int64_t credits = m->GetCredits();
    ASSERT_TRUE(OpenMapAndChoose(driver, m, K::GigKindBenefit, K::VenueArena));
    // The arena's overlay over the reels as the gig starts, fading out (as it is drawn) when it does.
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotBastrel::GigStarting; }));
    EXPECT_FLOAT_EQ(m->GetVenueOverlay().GetAlpha(), 1.0f);
    EXPECT_FALSE(m->GetVenueOverlay().IsAnimating());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins(); }));
    EXPECT_TRUE(m->GetVenueOverlay().IsAnimating());
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->GetScreen() == ScreenExtraFeature; }, 200000));
    EXPECT_EQ(m->SpinsPrepared(), 21);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 20);
    // The fourteenth spin's 20 times 14; the fans twice the total.
    EXPECT_EQ(m->GetFreeSpinTotal(), 280);
    EXPECT_EQ(m->GetFansPending(), 560);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotBastrel::CrowdWaitingClick; }));
    EXPECT_EQ(m->GetFans(), 560);
    m->Click(0.5f, 0.5f);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits - 25 + 280);
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetBonusState(), VideoSlotBastrel::BonusIdle);
    // The restored triggering reels do not open the map again.
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    const uint8_t* session = m->SessionRecord();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(LittleEndian::Get32(std::vector<uint8_t>(session, session + 168), 88), 1u) << "a benefit round";
}

TEST(VideoSlotBastrelGigTest, AGigThatWinsNothingEarnsNoFansAndItsBonusSymbolsAddTenSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    // A standard normal gig: three Bonus symbols on the first spin (ten more), a quiet rest.
    auto* m =
        Begin(driver, StopRuns({{Trigger, 1}, {StandardBonus, 1}, {StandardQuiet, 19}}), K::FanLevelThresholds[4] - 1);
    ASSERT_NE(m, nullptr);
    const int64_t credits = m->GetCredits();
    ASSERT_TRUE(OpenMapAndChoose(driver, m, K::GigKindNormal, K::VenueBar));
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->GetScreen() == ScreenExtraFeature; }, 200000));
    EXPECT_EQ(m->SpinsPrepared(), 21);
    EXPECT_EQ(m->GetFreeSpinTotal(), 0);
    // Nothing won: no fans, the popup waits for its click.
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotBastrel::CrowdWaitingClick; }));
    EXPECT_EQ(m->GetFans(), K::FanLevelThresholds[4] - 1);
    m->Click(0.5f, 0.5f);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits - 25);
}

TEST(VideoSlotBastrelGigTest, LeavingOnTheMapPlaysTheFirstGigAtOnceAndPaysOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    const int64_t balance = driver.RealBalanceOnDisk();
    auto* m = Begin(driver, ArenaPaysFirst());
    ASSERT_NE(m, nullptr);
    const int64_t cents = m->GetDenominationValue();
    ASSERT_TRUE(m->CanPlay());
    m->DoCommand(CommandPlay);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotBastrel::GigChoosing; }));
    // The map's first gig, an arena benefit gig: 20 x 1 on the first spin, 40 fans.
    m->SetGig(K::GigKindBenefit, K::VenueArena);
    m->SetSelected(-1);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (20 - 25) * cents);
    std::vector<uint8_t> record;
    ASSERT_TRUE(ReadStoredRecord(driver, record));
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "the benefit round";
    EXPECT_EQ(LittleEndian::Get64(record, 104), 20u);
    EXPECT_EQ(LittleEndian::Get32(record, 160), 40u) << "the gig's fans counted before the record was saved";
}

TEST(VideoSlotBastrelGigTest, LeavingInTheCrowdCountCountsTheRestAppliesTheMilestoneAndPaysOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    // 40 fans to come from 28,740: level 4 on the way (x2).
    const int64_t balance = driver.RealBalanceOnDisk();
    auto* m = Begin(driver, ArenaPaysFirst(), K::FanLevelThresholds[4] - 10);
    ASSERT_NE(m, nullptr);
    const int64_t cents = m->GetDenominationValue();
    ASSERT_TRUE(OpenMapAndChoose(driver, m, K::GigKindBenefit, K::VenueArena));
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->GetScreen() == ScreenExtraFeature; }, 200000));
    EXPECT_EQ(m->GetFreeSpinTotal(), 20);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (40 - 25) * cents);
    std::vector<uint8_t> record;
    ASSERT_TRUE(ReadStoredRecord(driver, record));
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(LittleEndian::Get64(record, 104), 40u) << "the round with its milestone";
    EXPECT_EQ(LittleEndian::Get32(record, 160), static_cast<uint32_t>(K::FanLevelThresholds[4] - 10 + 40));
}

TEST(VideoSlotBastrelGigTest, AClubGigRunsADrumSoloAfterEverySpinAndPaysWhatItsReelsShowOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = Begin(driver, TenQuietStandardSpins());
    ASSERT_NE(m, nullptr);
    const int64_t credits = m->GetCredits();
    ASSERT_TRUE(OpenMapAndChoose(driver, m, K::GigKindSellOut, K::VenueClub));
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins(); }));
    // Each spin's drum solo on screen 2, its reels then checked and evaluated again (the quiet stops
    // pay nothing of their own: whatever the gig wins, the Wild3X drops won it).
    int solos = 0;
    bool inSolo = false;
    ASSERT_TRUE(FramesUntil(
        driver,
        [&] {
            const bool now = m->GetScreen() == ScreenInGameBonus;
            if (now && !inSolo) {
                ++solos;
                EXPECT_FALSE(m->GetDrumSoloDrops().empty());
            }
            inSolo = now;
            return m->GetScreen() == ScreenExtraFeature;
        },
        400000));
    EXPECT_EQ(solos, 10);
    EXPECT_TRUE(m->GetDrumSoloDrops().empty());
    const int64_t total = m->GetFreeSpinTotal();
    EXPECT_EQ(total % 3, 0) << "every win holds a Wild3X";
    EXPECT_EQ(m->GetFansPending(), static_cast<int32_t>(total / 4));
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotBastrel::CrowdWaitingClick; }));
    m->Click(0.5f, 0.5f);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits - 25 + total);
    const uint8_t* session = m->SessionRecord();
    ASSERT_NE(session, nullptr);
    const std::vector<uint8_t> record(session, session + 168);
    EXPECT_EQ(LittleEndian::Get32(record, 136), 1u) << "a sell-out round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 152)), total);
}

TEST(VideoSlotBastrelGigTest, LeavingInADrumSoloLandsItsDropsPlaysTheRestAndPaysOnce) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = seed;
        HeadlessMachineDriver driver(options);
        const int64_t balance = driver.RealBalanceOnDisk();
        auto* m = Begin(driver, TenQuietStandardSpins());
        ASSERT_NE(m, nullptr);
        const int64_t cents = m->GetDenominationValue();
        ASSERT_TRUE(OpenMapAndChoose(driver, m, K::GigKindBenefit, K::VenueClub));
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetScreen() == ScreenInGameBonus; }));
        driver.Frame(30);
        ASSERT_EQ(m->GetScreen(), ScreenInGameBonus);
        // What the gig paid is what its round records; the player's balance moves by it less the bet.
        std::vector<uint8_t> record;
        driver.Leave();
        ASSERT_TRUE(ReadStoredRecord(driver, record));
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        const int64_t total = static_cast<int64_t>(LittleEndian::Get64(record, 104));
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (total - 25) * cents);
        // The benefit gig's fans are twice its spins' total; a first level reached on the way adds its
        // milestone's 5..14 total bets to the round after the fans were taken.
        const int64_t fans = static_cast<int64_t>(LittleEndian::Get32(record, 160));
        ASSERT_EQ(fans % 2, 0);
        const int64_t milestone = total - fans / 2;
        if (fans < K::FanLevelThresholds[1]) {
            EXPECT_EQ(milestone, 0);
        } else {
            EXPECT_EQ(milestone % 25, 0) << milestone;
            EXPECT_GE(milestone, 5 * 25);
            EXPECT_LE(milestone, 14 * 25);
        }
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one paid spin";
    }
}

TEST(VideoSlotBastrelGigTest, AtAnAuditoriumTheLockedReelNeverTurnsAndReelFivesRowThreeShowsABonusOrAnEncore) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = Begin(driver, TenQuietStandardSpins());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(OpenMapAndChoose(driver, m, K::GigKindNormal, K::VenueAuditorium));
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins(); }));
    const int32_t lockedStop = m->GetReel(2).stop;
    std::vector<int> teased;
    int framesTurning = 0;
    bool lockedStill = true;
    int32_t lastMotion4 = ReelIdle;
    while (m->IsInFreeSpins() && m->GetScreen() != ScreenExtraFeature && driver.FrameCount() < 200000) {
        driver.Frame();
        const ReelState& locked = m->GetReel(2);
        bool wild = true;
        for (int row = 1; row <= 3; ++row)
            wild = wild && locked.cells[row].symbol == K::SymWild2X;
        lockedStill = lockedStill && locked.motion == ReelIdle && locked.stop == lockedStop && wild;
        if (m->GetReel(0).motion != ReelIdle) ++framesTurning;
        // A spin's start: reel 5 waits its turn to start, row 3 showing what was put there.
        const int32_t motion4 = m->GetReel(4).motion;
        if (motion4 == ReelWaitingToStart && lastMotion4 != ReelWaitingToStart)
            teased.push_back(m->GetReel(4).cells[3].symbol);
        lastMotion4 = motion4;
    }
    EXPECT_TRUE(lockedStill) << "reel 3 keeps its stop and its three Wild2X cells, never moving";
    EXPECT_GT(framesTurning, 10 * 10) << "the other reels turn";
    ASSERT_EQ(teased.size(), 10u) << "one start a spin";
    bool sawBonus = false, sawEncore = false;
    for (int symbol : teased) {
        EXPECT_TRUE(symbol == Bo || symbol == En) << symbol;
        sawBonus = sawBonus || symbol == Bo;
        sawEncore = sawEncore || symbol == En;
    }
    EXPECT_TRUE(sawBonus && sawEncore);
    EXPECT_EQ(m->SpinsPrepared(), 11);
}

TEST(VideoSlotBastrelGigTest, AtAnAuditoriumSpinsPlayedAtOnceLeaveTheLockedReelWhereItIs) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BastrelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetGig(K::GigKindSellOut, K::VenueAuditorium);
    m->SetInFreeSpins(true);
    m->LoadGigStrips();
    m->ShowStops({10, 10, 10, 10, 10});
    for (bool insta : {false, true}) {
        SCOPED_TRACE(insta);
        for (int spin = 0; spin < 5; ++spin) {
            if (insta) {
                m->SetInstant(true);
                m->StartSpin();
                m->SetInstant(false);
            } else {
                m->LandNewSpinNow();
            }
            EXPECT_EQ(m->GetReel(2).stop, 9) << "row 1 still on stop 10";
            for (int row = 1; row <= 3; ++row)
                EXPECT_EQ(m->GetReel(2).cells[row].symbol, W3);
            for (int reel = 0; reel < 5; ++reel)
                EXPECT_TRUE(m->IsReelIdle(reel)) << reel;
        }
    }
    // Outside an auditorium every reel lands anew.
    m->SetGig(K::GigKindSellOut, K::VenueBar);
    m->LoadGigStrips();
    bool moved = false;
    for (int spin = 0; spin < 5; ++spin) {
        m->LandNewSpinNow();
        moved = moved || m->GetReel(2).stop != 9;
    }
    EXPECT_TRUE(moved);
}

// Movies of 24 frames for the machine's whole life in a test.
struct BastrelScriptedMovies {
    BastrelScriptedMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(24, 16, 16);
        });
    }
    ~BastrelScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
};

TEST(VideoSlotBastrelGigTest, TheTransitionPlaysIntoAndOutOfTheMapAndTheMapsBackgroundLoopsUnderIt) {
    BastrelScriptedMovies movies;
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = Begin(driver, TenQuietStandardSpins());
    ASSERT_NE(m, nullptr);
    VarnixBinkVideo* transition = m->GetTransitionMovie();
    VarnixBinkVideo* background = m->GetMapBackgroundMovie();
    ASSERT_TRUE(transition && transition->IsOpen());
    ASSERT_TRUE(background && background->IsOpen());
    EXPECT_FALSE(transition->IsPlaying());
    const uint32_t frameMs = driver.GetOptions().frameMs;
    const auto quads = [&driver](const std::string& texture) { return driver.Draw().CountQuads(texture); };

    // Into the map: the movie over the reels, then 251 ms, then the map.
    ASSERT_TRUE(m->CanPlay());
    m->DoCommand(CommandPlay);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotBastrel::BonusTransitionIn; }));
    EXPECT_TRUE(transition->IsPlaying());
    driver.Frame();
    EXPECT_EQ(quads("BASTREL_BinkTransition"), 1);
    ASSERT_TRUE(FramesUntil(driver, [&] { return !transition->IsPlaying(); }));
    EXPECT_EQ(m->GetBonusState(), VideoSlotBastrel::BonusTransitionIn) << "the map waits for the movie's end";
    const uint64_t ended = driver.FrameCount();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetScreen() == ScreenBonusGame; }));
    const uint64_t waited = (driver.FrameCount() - ended) * frameMs;
    EXPECT_GE(waited, 251u);
    EXPECT_LE(waited, 251u + 2 * frameMs);

    // The map: its background from frame 0, looping; the transition fading out on top for a second.
    EXPECT_EQ(m->GetBonusState(), VideoSlotBastrel::MapOpening);
    EXPECT_TRUE(background->IsPlaying());
    driver.Frame();
    EXPECT_EQ(quads("BASTREL_BinkMapBackground"), 1);
    EXPECT_EQ(quads("BASTREL_BinkTransition"), 1);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotBastrel::GigChoosing; }));
    driver.Frame(120); // past the background's 24 frames
    EXPECT_TRUE(background->IsPlaying()) << "the background loops";
    EXPECT_EQ(quads("BASTREL_BinkMapBackground"), 1);
    EXPECT_EQ(quads("BASTREL_BinkTransition"), 0);

    // Out of the map: the background stops, the movie plays again at full alpha, then 250 ms.
    const int gig = K::MapFirstGig[m->GetTourMapIndex()];
    m->SetGig(K::GigKindNormal, K::VenueBar, gig);
    m->Click(GigX(gig), GigY(gig));
    driver.Frame(40);
    m->Click(0.5f, 0.5f);
    ASSERT_EQ(m->GetBonusState(), VideoSlotBastrel::BonusTransitionOut);
    EXPECT_FALSE(background->IsPlaying());
    EXPECT_TRUE(transition->IsPlaying());
    driver.Frame();
    EXPECT_EQ(quads("BASTREL_BinkTransition"), 1);
    ASSERT_TRUE(FramesUntil(driver, [&] { return !transition->IsPlaying(); }));
    EXPECT_EQ(m->GetBonusState(), VideoSlotBastrel::BonusTransitionOut);
    const uint64_t outEnded = driver.FrameCount();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotBastrel::GigStarting; }));
    const uint64_t outWaited = (driver.FrameCount() - outEnded) * frameMs;
    EXPECT_GE(outWaited, 250u);
    EXPECT_LE(outWaited, 250u + 2 * frameMs);
    driver.Frame();
    EXPECT_EQ(quads("BASTREL_BinkTransition"), 1) << "fading out over the gig's reels";
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->GetBonusState() == VideoSlotBastrel::CrowdWaitingClick; }, 200000));
    m->Click(0.5f, 0.5f);
    ASSERT_TRUE(driver.WaitForIdle());
    // The machine closes both movies as it shuts down.
    m->Shutdown();
    EXPECT_EQ(m->GetTransitionMovie(), nullptr);
    EXPECT_EQ(m->GetMapBackgroundMovie(), nullptr);
}

} // namespace
