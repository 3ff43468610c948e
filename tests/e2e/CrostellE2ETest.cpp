// Crostell on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed), its random seed fixed. The beanstalk grows one step for each reel that shows
// a Bonus symbol at the maximum bet; the seeded insta-spins straight after the machine loads grow it
// to ten, which opens the storybook: a new story's key chapter, which the insta-spin plays out and
// the spin pays ("Bonus Paid:"). Then developer outcome 2 (key 1, then B) is a paid spin at the
// maximum bet that stops reels 1 to 5 on 0, 0, 0, 4, 0: Giant, Goose and Cow pay three lines. The
// machine cashes out back to the lobby and stores its 152-byte record: the chapters paid at 88 and
// the story under way (the key chapter told, the map dealt). Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace CrostellE2ETest {

constexpr int GameId = 227;
constexpr uint32_t Seed = 227;
const MachineVisit::BonusLog Chapter{"Dev Mode: Crostell story bonus triggered", "Dev Mode: Crostell bonus paid "};
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Crostell free spins triggered", "Dev Mode: Crostell free spins paid "};
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
// The Bet Max button (it also spins); with the insta-spin on, the spins go on from it by themselves.
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;

TEST_F(MachineTour, Crostell) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Crostell", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $100 at one cent: 10,000 credits, 100 spins at the maximum bet before any win.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the storybook from the seeded insta-spins -----------------------------------------------------
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog(Chapter.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Chapter, FreeSpins})) << Log();
    EXPECT_GE(visit_.Count("Dev Mode: Crostell key chapter triggered"), 1u) << "a story opens with the key chapter";
    PauseGameTime(300);
    Screenshot("crostell-after-story.png");

    // --- a paid spin ------------------------------------------------------------------------------------
    const size_t countedUps = visit_.Count(CountedUp);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 0 0 0 4 0")) << Log();
    ASSERT_TRUE(WaitForLog(CountedUp, 60000, countedUps + 1)) << Log();
    EXPECT_GT(visit_.LastNumber(CountedUp), 0) << visit_.LastLine(CountedUp);
    PauseGameTime(300);
    Screenshot("crostell-paid-spin.png");

    const int64_t rounds = static_cast<int64_t>(visit_.Count(Chapter.paid) + visit_.Count(FreeSpins.paid));
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: every chapter paid counted at 88; the story under way.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 152);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "chapters";
    EXPECT_EQ(stats[120], 1) << "the key chapter is told";
    std::set<uint32_t> rooms;
    for (size_t i = 0; i < 5; ++i)
        rooms.insert(LittleEndian::Get32(stats, 128 + 4 * i));
    EXPECT_EQ(rooms, (std::set<uint32_t>{1, 2, 3, 4, 5})) << "the map is dealt";
}

} // namespace CrostellE2ETest

#endif
