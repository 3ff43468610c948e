// Free spins played at once (the player leaving during a free-spin round) that start the fireball
// pick: the pick is played with the spin as the developer's insta-spin plays it (dealt in its draw
// order, fireballs picked in item order until the second devil). Credits alone are paid into the
// spin's win with the bonus round recorded at once; credits won with free spins are held until the
// round is over; the spins it gives are played at once after it. The ledgers are worked from the
// deal replayed here on the same generator, and from the developer log of a leave.
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Tumbrelle/TumbrelleProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace TumbrelleTesting;
using LittleEndian::Get32;
using LittleEndian::Get64;

namespace {

// What the pick dealt from `seed` gives when its fireballs are picked in item order until the second
// devil, at a total bet of `totalBet`: the deal (two devils, 10, 5 and 3 spins, then five credit
// prizes of (r % 5 + 1) total bets for items 5 to 9) and 100 swaps of a and b, drawn a first.
struct AtOncePickLedger {
    int64_t credits = 0;
    int32_t spins = 0;
};

AtOncePickLedger LedgerOfDeal(uint32_t seed, int64_t totalBet) {
    std::mt19937 gen(seed);
    std::array<int32_t, 10> kinds{Devil, Devil, Ten, Five, Three, Credits, Credits, Credits, Credits, Credits};
    std::array<int64_t, 10> values{0, 0, 10, 5, 3, 0, 0, 0, 0, 0};
    for (size_t i = 5; i < 10; ++i)
        values[i] = static_cast<int64_t>(gen() % 5 + 1) * totalBet;
    for (int n = 0; n < 100; ++n) {
        const size_t a = gen() % 10;
        const size_t b = gen() % 10;
        std::swap(kinds[a], kinds[b]);
        std::swap(values[a], values[b]);
    }
    AtOncePickLedger ledger;
    int devils = 0;
    for (size_t i = 0; i < 10 && devils < 2; ++i) {
        if (kinds[i] == Devil)
            ++devils;
        else if (kinds[i] == Credits)
            ledger.credits += values[i];
        else
            ledger.spins += static_cast<int32_t>(values[i]);
    }
    return ledger;
}

// A free spin with a devil on reel 1 and fireballs on reels 2, 3 and 4:
//   Devil Fireball Queen Fireball GasCan / Ten Jack Fireball Torch King / Nine Queen Lighter Ace Ten.
// With reel 1 a 2X reel only line 16 (rows 1 3 1 3 1) pays: 2X, Queen, Queen, Ace, three Queens at 5
// a credit, doubled by the 2X reel and again in free spins: 5 x 5 x 2 x 2 = 100 at 5 a line. Without
// the 2X reel it pays nothing (the devil leads the line).
TumbrelleProbe::Window DevilAndFireballWindow() {
    return TumbrelleProbe::Window{std::array<int, 5>{D, F, T::SymbolQueen, F, T::SymbolGasCan},
                                  std::array<int, 5>{T::SymbolTen, T::SymbolJack, F, T::SymbolTorch, K},
                                  std::array<int, 5>{N9, T::SymbolQueen, T::SymbolLighter, T::SymbolAce, T::SymbolTen}};
}
constexpr int64_t DevilAndFireballLines = 100;

struct AtOnceCase {
    const char* name;
    uint32_t seed;
    bool credits; // the replayed deal gives credits
    bool spins;   // and free spins
};

void PrintTo(const AtOnceCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class TumbrelleAtOncePickTest : public ::testing::TestWithParam<AtOnceCase> {};

// One free spin played at once: its devil turns reel 1 and the pick it starts is played with it. The
// spin's win list holds its line (100) and, for credits alone, one "Bonus Paid:" record of them with
// the bonus round recorded now; credits with spins are held (no record, no round yet); the spins are
// added to those left, once.
TEST_P(TumbrelleAtOncePickTest, AFreeSpinPlayedAtOncePlaysThePickItStarts) {
    const AtOnceCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(5, 25);
    m->SetWindow(DevilAndFireballWindow());
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(0);
    m->ClearWinList();
    const AtOncePickLedger ledger = LedgerOfDeal(c.seed, MaxBetCredits);
    ASSERT_EQ(ledger.credits > 0, c.credits) << "the seed's deal";
    ASSERT_EQ(ledger.spins > 0, c.spins) << "the seed's deal";
    m->ClearPlayedSamples();
    SeedRandom(c.seed);
    m->EvaluateFreeSpinAtOnce();

    EXPECT_TRUE(m->IsTwoXReel(0));
    EXPECT_EQ(m->GetCreditsWon(), ledger.credits);
    EXPECT_EQ(m->GetFreeSpinsWon(), ledger.spins);
    EXPECT_EQ(m->GetFreeSpinsLeft(), ledger.spins) << "the pick's spins, added once";
    const bool paidNow = ledger.credits > 0 && ledger.spins == 0;
    const bool held = ledger.credits > 0 && ledger.spins > 0;
    int64_t listed = 0;
    std::vector<std::string> bonusRecords;
    for (const WinRecord& w : m->GetWins()) {
        listed += w.amount;
        if (w.text.rfind("Bonus Paid:", 0) == 0) bonusRecords.push_back(w.text);
    }
    EXPECT_EQ(listed, DevilAndFireballLines + (paidNow ? ledger.credits : 0));
    EXPECT_EQ(bonusRecords, paidNow ? std::vector<std::string>{"Bonus Paid:" +
                                                               FormatMoney64(ledger.credits, MoneyFormatUnitsNoSymbol)}
                                    : std::vector<std::string>{});
    EXPECT_EQ(m->IsBonusPending(), held);
    EXPECT_EQ(m->GetPendingBonusCredits(), held ? ledger.credits : 0);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 136u);
    EXPECT_EQ(Get32(session, 112), paidNow ? 1u : 0u);
    EXPECT_EQ(static_cast<int64_t>(Get64(session, 128)), paidNow ? ledger.credits : 0);
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotTumbrelle::StageIdle);
    EXPECT_EQ(m->GetPlayedSamples(), std::vector<int>{}) << "no sound of the pick";

    // The round ends as the leave ends it: held credits count their round once.
    m->SetFreeSpinTotal(0);
    m->RunFreeSpinsEnded();
    const std::vector<uint8_t> ended = m->SessionBytes();
    EXPECT_EQ(Get32(ended, 112), ledger.credits > 0 ? 1u : 0u);
    EXPECT_EQ(static_cast<int64_t>(Get64(ended, 128)), ledger.credits);
}

INSTANTIATE_TEST_SUITE_P(Deals, TumbrelleAtOncePickTest,
                         ::testing::Values(AtOnceCase{"credits alone", 13, true, false},
                                           AtOnceCase{"credits and spins", 3, true, true},
                                           AtOnceCase{"spins alone", 25, false, true},
                                           AtOnceCase{"both devils first", 35, false, false}),
                         CaseNameOf<AtOnceCase>);

// Played on the screen, a free spin whose devil turned reel 1 and whose pick gives free spins is
// paid now with its own 2X reel (line 16, 100); the spins are added to the round.
TEST(VideoSlotTumbrelleAtOnceTest, AFreeSpinWhosePickGivesSpinsKeepsItsTwoXReel) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(5, 25);
    m->SetWindow(DevilAndFireballWindow());
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(2);
    m->TurnDevils();
    m->ClearWinList();
    m->SetStage(VideoSlotTumbrelle::StageTransitionOutEnd);
    m->SetPickTotals(0, 5);
    m->CloseBonus();
    EXPECT_TRUE(m->IsTwoXReel(0));
    EXPECT_EQ(m->GetFreeSpinsLeft(), 7);
    EXPECT_EQ(m->PendingWin(), DevilAndFireballLines);
}

// Leaving after the first of five free spins (a pick of 250 credits and 5 spins): the next spin,
// played at once, lands on the fireballs (no pay) and its pick is played; the other spins are
// quiet. Every credit of both picks is paid once, 250 + the second pick's, and the record's blocks
// hold what the log says was paid: one free-spin round, and one pick round per "paid" line.
TEST(VideoSlotTumbrelleAtOnceTest, LeavingPlaysThePickOfAFreeSpinPlayedAtOnceIntoTheRound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->QueueStops(TriggerStops);
    m->QueueStops(QuietFreeSpinStops);
    m->QueueStops(FireballFreeSpinStops);
    m->QueueStops(QuietFreeSpinStops, 40);
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(FramesUntil(driver, [&] {
        return m->GetPhase() == m->GetFeaturePhases().bonusGame &&
               m->GetFeatureStage() == VideoSlotTumbrelle::StagePickIntro;
    }));
    m->DealPick({Credits, Five, Devil, Devil, Ten, Three, Credits, Credits, Credits, Credits},
                {250, 5, 0, 0, 10, 3, 125, 375, 500, 625});
    Pick(*m, {0, 1, 2, 3});
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == VideoSlotTumbrelle::StagePickAward; }));
    m->ClickAt(512.0f, 400.0f);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins() && m->GetFreeSpinsPlayed() >= 1; }));
    ASSERT_EQ(m->GetFreeSpinsLeft(), 4);
    ASSERT_TRUE(m->IsBonusPending());
    // A deal that gives the second pick credits and spins.
    SeedRandom(3);
    driver.Leave();

    const std::string dev = "Dev Mode: Tumbrelle ";
    std::vector<std::pair<int64_t, int32_t>> closed; // credits, spins of each pick
    std::vector<int64_t> picksPaid, roundsPaid;
    std::vector<std::string> roundMarks; // a round triggered, spins added to it
    int landings = 0, fireballLandings = 0;
    for (const std::string& line : driver.LogLines()) {
        if (line.rfind(dev + "free spins triggered: ", 0) == 0 || line.rfind(dev + "free spins added: ", 0) == 0)
            roundMarks.push_back(line.substr(dev.size()));
        long long credits = 0;
        int spins = 0;
        if (std::sscanf(line.c_str(), "Dev Mode: Tumbrelle pick bonus closed: %lld credits, %d free spins", &credits,
                        &spins) == 2)
            closed.emplace_back(static_cast<int64_t>(credits), spins);
        if (line.rfind(dev + "pick bonus paid ", 0) == 0)
            picksPaid.push_back(std::stoll(line.substr(dev.size() + 16)));
        if (line.rfind(dev + "free spins paid ", 0) == 0)
            roundsPaid.push_back(std::stoll(line.substr(dev.size() + 16)));
        if (line.rfind("Dev Mode: reels stopped at", 0) == 0) ++landings;
        if (line == "Dev Mode: reels stopped at 0 8 8 8 0") ++fireballLandings;
    }
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[0], (std::pair<int64_t, int32_t>{250, 5}));
    const int64_t credits = closed[1].first;
    const int32_t spins = closed[1].second;
    EXPECT_GT(credits, 0);
    EXPECT_GT(spins, 0);
    EXPECT_EQ(fireballLandings, 1);
    EXPECT_EQ(landings, 1 + 5 + spins) << "the trigger spin, the five spins and the pick's";
    // Credits with spins are held with the first pick's: one round of both when the round is over.
    const std::vector<int64_t> expectedPicks =
        spins > 0 ? std::vector<int64_t>{250 + credits}
                  : (credits > 0 ? std::vector<int64_t>{credits, 250} : std::vector<int64_t>{250});
    EXPECT_EQ(picksPaid, expectedPicks);
    // One round: its trigger is logged once, the spins the second pick adds as added.
    EXPECT_EQ(roundMarks, (std::vector<std::string>{"free spins triggered: 5", "free spins added: " + std::to_string(spins)}));
    ASSERT_EQ(roundsPaid.size(), 1u);
    EXPECT_EQ(roundsPaid[0], spins > 0 ? 0 : credits) << "credits alone are paid into the round";
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (250 + credits - MaxBetCredits) * cents) << "paid once";

    std::vector<uint8_t> record(VideoSlotTumbrelle::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotTumbrelle::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotTumbrelle::StatsRecordSize, false),
              VideoSlotTumbrelle::StatsRecordSize);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), roundsPaid[0]);
    int64_t picksTotal = 0;
    for (int64_t paid : picksPaid)
        picksTotal += paid;
    EXPECT_EQ(Get32(record, 112), static_cast<uint32_t>(picksPaid.size()));
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 128)), picksTotal);
}

} // namespace
