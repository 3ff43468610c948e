// Vozovera on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed). Developer outcome 2 (key 1, then B) stops three Scatters: the choice pop-up opens
// and the machine logs which pumpkin hides the free spins. The first time the visit clicks the pumpkin
// of the pumpkin patch, then a click goes on to the patch, whose pumpkins (their places logged) are
// hovered and clicked until the picks are used, and a click collects the total ("Bonus Paid: ").
// The second time it clicks the free spins' pumpkin: the first free spin plays as a player sees it,
// the rest are played by the insta-spin, a group of pumpkins paying wherever it lands. The machine
// cashes out back to the lobby and stores its 136-byte record with the free-spin rounds at 88 and the
// patches at 112. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace VozoveraE2ETest {

constexpr int GameId = 118;
constexpr const char* PopUpOpened = "Dev Mode: Vozovera pop-up triggered: free spins ";
constexpr const char* PumpkinChosen = "Dev Mode: Vozovera pumpkin chosen: ";
const MachineVisit::BonusLog PopUp{PopUpOpened, PumpkinChosen};
const MachineVisit::BonusLog Patch{"Dev Mode: Vozovera bonus triggered: ", "Dev Mode: Vozovera bonus paid "};
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Vozovera free spins triggered: ",
                                       "Dev Mode: Vozovera free spins paid "};
const MachineVisit::BonusLog Pumpkins{"Dev Mode: Vozovera pumpkins triggered: ", "Dev Mode: Vozovera pumpkins paid "};
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
constexpr const char* ReelsStopped = "Dev Mode: reels stopped at";
// The pop-up's pumpkins, the middles of their boxes (pixels of the 1024 x 768 screen).
constexpr float LeftX = 394.5f, LeftY = 255.5f, RightX = 640.0f, RightY = 257.0f;

TEST_F(MachineTour, Vozovera) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Vozovera", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();
    // Clicks there until the log holds the text once more than before.
    auto clickUntil = [this](float x, float y, const std::string& text) {
        const size_t before = visit_.Count(text);
        for (int i = 0; i < 12; ++i) {
            visit_.Click(x, y);
            if (WaitForLog(text, 1500, before + 1)) return true;
        }
        return false;
    };

    // --- the pop-up, into the pumpkin patch --------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", PopUpOpened)) << Log();
    bool freeSpinsLeft = visit_.LastLine(PopUpOpened).find("left") != std::string::npos;
    // The pop-up opens once its Scatters have shown (3 seconds).
    PauseGameTime(3500);
    Screenshot("vozovera-pop-up.png");
    ASSERT_TRUE(freeSpinsLeft ? clickUntil(RightX, RightY, PumpkinChosen) : clickUntil(LeftX, LeftY, PumpkinChosen))
        << Log();
    EXPECT_NE(visit_.LastLine(PumpkinChosen).find("pumpkin patch"), std::string::npos) << visit_.LastLine(PumpkinChosen);
    PauseGameTime(1000);
    ASSERT_TRUE(clickUntil(512.0f, 256.0f, Patch.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(Patch.opened), 5) << visit_.LastLine(Patch.opened);
    // The patch's pumpkins, from the last twelve places logged.
    std::vector<std::pair<float, float>> places;
    for (int i = 0; i < 12; ++i) {
        const std::string line = visit_.LastLine("Dev Mode: Vozovera pumpkin " + std::to_string(i) + " at ");
        int x = 0, y = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), ("Dev Mode: Vozovera pumpkin " + std::to_string(i) + " at %d %d").c_str(),
                              &x, &y),
                  2)
            << line;
        places.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    PauseGameTime(1000);
    Screenshot("vozovera-patch.png");
    // Each pumpkin is hovered, then clicked, until the picks are used; a click then collects the total
    // (clicks while the pumpkins open or the rest are revealed do nothing).
    const size_t paid = visit_.Count(Patch.paid);
    const size_t countedUps = visit_.Count(CountedUp);
    for (int i = 0; i < 40 && visit_.Count(Patch.paid) == paid; ++i) {
        const auto& at = places[static_cast<size_t>(i % 12)];
        visit_.Hover(at.first, at.second);
        PauseGameTime(300);
        visit_.Click(at.first, at.second);
        PauseGameTime(1500);
    }
    ASSERT_TRUE(WaitForLog(Patch.paid, 10000, paid + 1)) << Log();
    EXPECT_GT(visit_.LastNumber(Patch.paid), 0) << visit_.LastLine(Patch.paid);
    // The spin counts the total up with its own wins; Z collects it at once.
    PauseGameTime(500);
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog(CountedUp, 60000, countedUps + 1)) << Log();
    PauseGameTime(1000);

    // --- the pop-up, into the free spins ---------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", PopUpOpened)) << Log();
    freeSpinsLeft = visit_.LastLine(PopUpOpened).find("left") != std::string::npos;
    PauseGameTime(3500);
    ASSERT_TRUE(freeSpinsLeft ? clickUntil(LeftX, LeftY, PumpkinChosen) : clickUntil(RightX, RightY, PumpkinChosen))
        << Log();
    EXPECT_NE(visit_.LastLine(PumpkinChosen).find("free spins"), std::string::npos) << visit_.LastLine(PumpkinChosen);
    PauseGameTime(1000);
    ASSERT_TRUE(clickUntil(512.0f, 256.0f, FreeSpins.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(FreeSpins.opened), 10) << visit_.LastLine(FreeSpins.opened);
    const size_t stopped = visit_.Count(ReelsStopped);
    ASSERT_TRUE(WaitForLog(ReelsStopped, 60000, stopped + 1)) << Log();
    Screenshot("vozovera-free-spin.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 120000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({PopUp, Patch, FreeSpins, Pumpkins})) << Log();
    const int64_t patches = static_cast<int64_t>(visit_.Count(Patch.paid));
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));
    EXPECT_EQ(visit_.Count(Pumpkins.opened), visit_.Count(Pumpkins.paid)) << "every group of pumpkins paid";

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free-spin rounds paid at 88, the patches paid at 112.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), patches) << "patches";
}

} // namespace VozoveraE2ETest

#endif
