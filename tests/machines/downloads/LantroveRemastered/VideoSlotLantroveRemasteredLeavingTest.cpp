// Leaving Lantrove's features at each of their steps, against a ledger worked apart from the code: the
// dice rolled are paid with their spin; a bonus round is played out at once and paid once into the
// balance with the spin that won it, and recorded once in its block (Memory Match at 88, Pick-A-Pair at
// 112); a game not chosen yet is drawn at random. Memory Match left with cards still to find ends as when its
// time runs out: no time left, trunc(1000 x 0.0014285714 x 20) = 28, and 8 x 20 less 20 for each card
// turned before the Bonus card once that has been found; couples found pay nothing more. A board cleared
// (or being cleared by the cards already turned) keeps the time award of the time left at its clearing.
// Pick-A-Pair plays on, the cards after the own card turned in board order.
//   Real World, 1 credit on 20 lines (total bet 20), the reels showing a window that pays nothing.
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/LantroveRemastered/LantroveRemasteredProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace LantroveRemasteredTesting;
using L = VideoSlotLantroveRemastered;

namespace {

struct BonusLeaveCase {
    const char* name;
    // Puts the machine (money in, 1 a line on 20 lines, the window quiet) in the step to leave at, and
    // gives what the round is worth by hand and its block.
    std::function<std::pair<int64_t, size_t>(HeadlessMachineDriver&, LantroveRemasteredProbe*&)> setUp;
    uint32_t frameMs = 16;
};

void PrintTo(const BonusLeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// Pick-A-Pair in its third round (700 and 100 won in the first two), Earrings (60) the target, cards 1
// and 2 turned wrong (the multiplier at 5); card 3 is the first Earrings left: 5 x 60 = 300, 1,100 in all.
LantroveRemasteredProbe* ThirdRoundTwoWrong(HeadlessMachineDriver& driver) {
    auto* m = OpenPickAPair(driver);
    OpenRound(driver, m, 6, LantroveRemasteredProbe::Board{1, 6, 1, 2, 2, 3, 3, 4, 4, 5, 5, 7, 7, 0, 6});
    PickUntilFound(driver, m, {1});
    OpenRound(driver, m, 6, LantroveRemasteredProbe::Board{1, 1, 2, 3, 4, 5, 7, 1, 6, 2, 3, 4, 5, 7, 6});
    PickUntilFound(driver, m, {1, 2, 3, 4, 5, 6, 7, 8});
    OpenRound(driver, m, 1, LantroveRemasteredProbe::Board{1, 2, 3, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7, 1});
    for (int card : {1, 2}) {
        m->ClickCard(card);
        FramesWhile(driver, m, L::BonusCardFlip);
    }
    EXPECT_EQ(m->GetMultiplier(), 5);
    EXPECT_EQ(m->GetRunningAward(), 800);
    return m;
}

class LantroveRemasteredBonusLeavingTest : public ::testing::TestWithParam<BonusLeaveCase> {};

TEST_P(LantroveRemasteredBonusLeavingTest, PaysWhatTheRoundHoldsOnceAndRecordsIt) {
    const BonusLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(c.frameMs));
    const int64_t balance = driver.RealBalanceOnDisk();
    LantroveRemasteredProbe* m = nullptr;
    const std::pair<int64_t, size_t> worth = c.setUp(driver, m);
    ASSERT_NE(m, nullptr);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + worth.first * cents) << "the round paid once";
    std::vector<uint8_t> record(L::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(L::GameId, driver.PlayerId(), record.data(), L::StatsRecordSize, false),
              L::StatsRecordSize);
    const size_t other = worth.second == L::MemoryBlockOffset ? L::PairsBlockOffset : L::MemoryBlockOffset;
    EXPECT_EQ(LittleEndian::Get32(record, worth.second), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, worth.second + 8)), worth.first);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, worth.second + 16)), worth.first);
    EXPECT_EQ(LittleEndian::Get32(record, other), 0u);
}

// A bonus round opened on the reels as the engine opens it after its trigger.
LantroveRemasteredProbe* OpenRoundOnQuietReels(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<LantroveRemasteredProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(Quiet);
    return m;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, LantroveRemasteredBonusLeavingTest,
    ::testing::Values(
        // The whole minute still on the clock pays no more than the time up.
        BonusLeaveCase{"memory welcome",
                       [](HeadlessMachineDriver& driver, LantroveRemasteredProbe*& m) {
                           m = OpenMemoryMatch(driver);
                           return std::make_pair(int64_t{28}, L::MemoryBlockOffset);
                       }},
        // The Bonus card turned first and still turning: found, its 160 beside the 28.
        BonusLeaveCase{"memory bonus card turning",
                       [](HeadlessMachineDriver& driver, LantroveRemasteredProbe*& m) {
                           m = OpenMemoryMatch(driver);
                           StartMemoryMatch(driver, m);
                           m->ClickCard(14);
                           driver.Frame(10);
                           return std::make_pair(int64_t{28 + 160}, L::MemoryBlockOffset);
                       }},
        // A couple dissolving (two cards turned before the Bonus card, which is still hidden): 28 alone.
        BonusLeaveCase{"memory couple dissolving",
                       [](HeadlessMachineDriver& driver, LantroveRemasteredProbe*& m) {
                           m = OpenMemoryMatch(driver);
                           StartMemoryMatch(driver, m);
                           TurnCard(driver, m, 0);
                           m->ClickCard(1);
                           FramesWhile(driver, m, L::BonusCardFlip);
                           EXPECT_EQ(m->GetBonusState(), L::BonusMatchDissolve);
                           return std::make_pair(int64_t{28}, L::MemoryBlockOffset);
                       }},
        // The Bonus card found after one card (140), then a mismatch turning back: 28 + 140.
        BonusLeaveCase{"memory mismatch turning back",
                       [](HeadlessMachineDriver& driver, LantroveRemasteredProbe*& m) {
                           m = OpenMemoryMatch(driver);
                           StartMemoryMatch(driver, m);
                           TurnCard(driver, m, 0);
                           TurnCard(driver, m, 14);
                           m->ClickCard(2);
                           FramesWhile(driver, m, L::BonusCardFlip);
                           EXPECT_EQ(m->GetBonusState(), L::BonusMismatch);
                           return std::make_pair(int64_t{28 + 140}, L::MemoryBlockOffset);
                       }},
        // Two couples found and the Bonus card between them, after two cards (120), waiting for a pick:
        // the couples pay nothing of their own, 28 + 120.
        BonusLeaveCase{"memory couples and bonus card found",
                       [](HeadlessMachineDriver& driver, LantroveRemasteredProbe*& m) {
                           m = OpenMemoryMatch(driver);
                           StartMemoryMatch(driver, m);
                           for (int card : {0, 1, 14, 2, 3})
                               TurnCard(driver, m, card);
                           EXPECT_EQ(m->GetBonusState(), L::BonusAwaitPick);
                           EXPECT_EQ(m->CountCardsLeft(), 10);
                           return std::make_pair(int64_t{28 + 120}, L::MemoryBlockOffset);
                       }},
        // Time up: the completion screen shows the last second's 28 and waits for its click.
        BonusLeaveCase{"memory completion screen",
                       [](HeadlessMachineDriver& driver, LantroveRemasteredProbe*& m) {
                           m = OpenMemoryMatch(driver);
                           StartMemoryMatch(driver, m);
                           Wait(61000);
                           driver.Frame();
                           EXPECT_EQ(m->GetBonusState(), L::BonusComplete);
                           return std::make_pair(int64_t{28}, L::MemoryBlockOffset);
                       }},
        // The board cleared with 30 seconds left, the Bonus card turned first: the completion screen holds
        // trunc(31000 x 0.0014285714 x 20) = 885 and 160.
        BonusLeaveCase{"memory board cleared completion screen",
                       [](HeadlessMachineDriver& driver, LantroveRemasteredProbe*& m) {
                           m = OpenMemoryMatch(driver);
                           ClearAllButTheLastCouple(driver, m, 30000);
                           TurnCard(driver, m, 12);
                           TurnCard(driver, m, 13);
                           EXPECT_EQ(m->GetBonusState(), L::BonusComplete);
                           return std::make_pair(int64_t{885 + 160}, L::MemoryBlockOffset);
                       },
                       5},
        // The last couple dissolving, 100 ms into it: the board it clears pays as if left to finish, the
        // 30 seconds left at its clearing, 885 + 160.
        BonusLeaveCase{"memory last couple dissolving",
                       [](HeadlessMachineDriver& driver, LantroveRemasteredProbe*& m) {
                           m = OpenMemoryMatch(driver);
                           ClearAllButTheLastCouple(driver, m, 30000);
                           TurnCard(driver, m, 12);
                           m->ClickCard(13);
                           FramesWhile(driver, m, L::BonusCardFlip);
                           EXPECT_EQ(m->GetBonusState(), L::BonusMatchDissolve);
                           driver.Frame(20);
                           return std::make_pair(int64_t{885 + 160}, L::MemoryBlockOffset);
                       },
                       5},
        BonusLeaveCase{"pick a pair two wrong cards",
                       [](HeadlessMachineDriver& driver, LantroveRemasteredProbe*& m) {
                           m = ThirdRoundTwoWrong(driver);
                           return std::make_pair(int64_t{1100}, L::PairsBlockOffset);
                       }},
        BonusLeaveCase{"pick a pair target turning",
                       [](HeadlessMachineDriver& driver, LantroveRemasteredProbe*& m) {
                           m = ThirdRoundTwoWrong(driver);
                           m->ClickCard(3);
                           driver.Frame(5);
                           return std::make_pair(int64_t{1100}, L::PairsBlockOffset);
                       }},
        BonusLeaveCase{"pick a pair award display",
                       [](HeadlessMachineDriver& driver, LantroveRemasteredProbe*& m) {
                           m = ThirdRoundTwoWrong(driver);
                           m->ClickCard(3);
                           FramesWhile(driver, m, L::BonusCardFlip);
                           EXPECT_EQ(m->GetBonusState(), L::BonusMatchAward);
                           return std::make_pair(int64_t{1100}, L::PairsBlockOffset);
                       }},
        BonusLeaveCase{"pick a pair board dissolving",
                       [](HeadlessMachineDriver& driver, LantroveRemasteredProbe*& m) {
                           m = ThirdRoundTwoWrong(driver);
                           m->ClickCard(3);
                           FramesWhile(driver, m, L::BonusCardFlip);
                           FramesWhile(driver, m, L::BonusMatchAward);
                           EXPECT_EQ(m->GetBonusState(), L::BonusBoardClear);
                           return std::make_pair(int64_t{1100}, L::PairsBlockOffset);
                       }},
        BonusLeaveCase{"pick a pair completion screen",
                       [](HeadlessMachineDriver& driver, LantroveRemasteredProbe*& m) {
                           m = ThirdRoundTwoWrong(driver);
                           PickUntilFound(driver, m, {3});
                           EXPECT_EQ(m->GetBonusState(), L::BonusComplete);
                           return std::make_pair(int64_t{1100}, L::PairsBlockOffset);
                       }}),
    CaseNameOf<BonusLeaveCase>);

// No game chosen yet (the trigger on show, the choice screen): the game is drawn as the developer's
// insta-spin draws it and played out at once, paid once and recorded once in its own block: Memory
// Match as a time-up with the Bonus card not found (28), Pick-A-Pair three rounds of a prize of 1 to 5
// total bets times a multiplier of 1 to 7 (60 to 2,100, in whole total bets).
TEST(VideoSlotLantroveRemasteredLeavingTest, AGameNotChosenIsDrawnAndPlayedAtOnce) {
    const std::vector<std::pair<const char*, std::function<void(LantroveRemasteredProbe*)>>> steps = {
        {"trigger shown", [](LantroveRemasteredProbe* m) { m->SetPhase(PhaseBonusGameTriggered); }},
        {"choice screen", [](LantroveRemasteredProbe* m) { m->EnterBonusGameNow(); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.first);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        const int64_t balance = driver.RealBalanceOnDisk();
        LantroveRemasteredProbe* m = OpenRoundOnQuietReels(driver);
        step.second(m);
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        driver.Leave();
        std::vector<uint8_t> record(L::StatsRecordSize, 0);
        ASSERT_EQ(driver.Stats().ReadStats(L::GameId, driver.PlayerId(), record.data(), L::StatsRecordSize, false),
                  L::StatsRecordSize);
        const uint32_t memoryRounds = LittleEndian::Get32(record, L::MemoryBlockOffset);
        const uint32_t pairsRounds = LittleEndian::Get32(record, L::PairsBlockOffset);
        ASSERT_EQ(memoryRounds + pairsRounds, 1u) << "one round, in one block";
        const size_t block = memoryRounds ? L::MemoryBlockOffset : L::PairsBlockOffset;
        const int64_t paid = static_cast<int64_t>(LittleEndian::Get64(record, block + 16));
        if (memoryRounds) {
            EXPECT_EQ(paid, 28);
        } else {
            EXPECT_GE(paid, 60);
            EXPECT_LE(paid, 2100);
            EXPECT_EQ(paid % 20, 0);
        }
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + paid * cents) << "the round paid once";
    }
}

// The developer's insta-spin at the Memory Match welcome plays the game at once as a time-up: the last
// second's 28 with the Bonus card not found, paid as "Bonus Paid:28" with the spin once and recorded once
// in the Memory block.
TEST(VideoSlotLantroveRemasteredLeavingTest, TheInstaSpinAtTheMemoryWelcomeEndsItAsATimeUp) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = OpenMemoryMatch(driver);
    const int64_t credits = m->GetCredits();
    m->SetInstant(true);
    driver.Frame();
    m->SetInstant(false);
    EXPECT_EQ(m->GetBonusState(), L::BonusIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:28");
    EXPECT_EQ(m->PendingWin(), 28);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + 28);
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 96), 28u);
    EXPECT_EQ(LittleEndian::Get64(session, 104), 28u);
    EXPECT_EQ(LittleEndian::Get32(session, 112), 0u);
}

// Pick-A-Pair left in its first round's award display (Twins found at once: 700): the two rounds left are
// dealt by the generator and played in board order. The ledger deals them apart: the target (draw % 7 + 1),
// the faces 1..7, 1..7 on cards 1..14 (the own card is card 0, the first face down) and 100 swaps of two
// draws % 15 that leave card 0 alone, then the cards turned from card 1 until the target shows.
TEST(VideoSlotLantroveRemasteredLeavingTest, PickAPairRoundsNotPlayedArePlayedInBoardOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    const int64_t balance = driver.RealBalanceOnDisk();
    auto* m = OpenPickAPair(driver);
    OpenRound(driver, m, 6, LantroveRemasteredProbe::Board{1, 6, 1, 2, 2, 3, 3, 4, 4, 5, 5, 7, 7, 0, 6});
    m->ClickCard(1);
    FramesWhile(driver, m, L::BonusCardFlip);
    ASSERT_EQ(m->GetBonusState(), L::BonusMatchAward);
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    SeedRandom(4242);
    const RandomState state = GetRandomState();
    int64_t won = 700;
    const int64_t prizeBets[8] = {0, 3, 2, 2, 1, 1, 5, 4};
    for (int round = 2; round <= 3; ++round) {
        const int target = static_cast<int>(RandomUInt32() % 7u) + 1;
        int faces[15] = {};
        for (int k = 1; k < 15; ++k)
            faces[k] = (k - 1) % 7 + 1;
        for (int n = 0; n < 100; ++n) {
            const int i = static_cast<int>(RandomUInt32() % 15u);
            const int j = static_cast<int>(RandomUInt32() % 15u);
            if (i != 0 && j != 0) std::swap(faces[i], faces[j]);
        }
        int wrong = 0;
        for (int k = 1; k < 15 && faces[k] != target; ++k)
            ++wrong;
        won += std::max(1, 7 - wrong) * prizeBets[target] * 20;
    }
    SetRandomState(state);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + won * cents);
    std::vector<uint8_t> record(L::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(L::GameId, driver.PlayerId(), record.data(), L::StatsRecordSize, false),
              L::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 112), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 128)), won);
}

// Leaving as the reels land on three Scatters: the spin's stop is played, the dice roll, and the dice win
// (1 x 20 x the total, the total read from the machine's log) is paid with the spin, once.
//   Real World stops 13 13 25 40 40, reel by reel top down: Scatter Shoes ChessPieces / Scatter Eyeglasses
//   Aces / Scatter ChessPieces Twins / Goblets Eyeglasses Shoes / Shoes Goblets Eyeglasses: no line pays.
TEST(VideoSlotLantroveRemasteredLeavingTest, DiceRolledAsTheReelsLandArePaidWithTheirSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<LantroveRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 20);
    m->QueueStops({13, 13, 25, 40, 40});
    ASSERT_TRUE(driver.Spin());
    auto allIdle = [m] {
        for (int r = 0; r < 5; ++r)
            if (!m->IsReelIdle(r)) return false;
        return true;
    };
    for (int i = 0; i < 3000 && !allIdle(); ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseSpinning);
    driver.Leave();
    int total = -1;
    int64_t paid = -1;
    for (const std::string& line : driver.LogLines()) {
        const std::string rolled = "Dev Mode: Lantrove dice triggered: 3 scatters, total ";
        const std::string dicePaid = "Dev Mode: Lantrove dice paid ";
        if (line.find(rolled) != std::string::npos) total = std::stoi(line.substr(line.find(rolled) + rolled.size()));
        if (line.find(dicePaid) != std::string::npos)
            paid = std::stoll(line.substr(line.find(dicePaid) + dicePaid.size()));
    }
    ASSERT_GE(total, 2);
    ASSERT_LE(total, 12);
    const int64_t won = 20 * total;
    EXPECT_EQ(paid, won);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - 20) * cents);
}

} // namespace
