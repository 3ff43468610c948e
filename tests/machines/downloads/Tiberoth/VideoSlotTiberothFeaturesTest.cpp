// The snowball fight and the on-reels special: their draws in the order the game makes them, the
// fight's end and its multiplier snowballs, the special's picks, both features of one spin paid
// together once, and leaving at each step paying what the feature holds once, against ledgers
// worked apart from the machine.
#include "machines/downloads/Tiberoth/VideoSlotTiberoth.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/LittleEndianBytes.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Tiberoth/TiberothHandLedger.h"
#include "tests/machines/downloads/Tiberoth/TiberothProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace TiberothTesting;
using M = VideoSlotTiberoth;

namespace {

// Real World stops (row 1 shown) worked from the strips:
//   Five Bonus symbols on line 13 (rows 2,3,3,3,2) and nothing paid: the fight, values tripled.
constexpr std::array<int, 5> FightStops{7, 1, 1, 27, 53};
//   Three Bonus symbols on line 9 (rows 2,3,2,1,2) and the snowball bonus in row 1 of reel 5.
constexpr std::array<int, 5> BothStops{2, 46, 53, 21, 18};
//   The snowball bonus in row 1 of reel 5; line 1 pays three mugs (10 a line credit).
constexpr std::array<int, 5> SpecialStops{13, 31, 1, 27, 18};

TiberothProbe::Window WindowOf(int world, const std::array<int, 5>& stops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
    auto* m = driver.Start<TiberothProbe>();
    m->ShowStops(stops);
    return m->GetWindow();
}

// A spin at `bet` a line on 20 lines landing on `stops`.
bool SpinOn(HeadlessMachineDriver& driver, TiberothProbe& m, const std::array<int, 5>& stops, int bet) {
    m.SetBetAndLines(bet, 20);
    m.QueueStops(stops);
    const bool spun = driver.Spin();
    EXPECT_TRUE(spun) << "credits " << m.CreditMeter() << " phase " << m.Phase();
    return spun;
}

int64_t SumPicked(const TiberothProbe& m) {
    int64_t sum = 0;
    for (const auto& ball : m.GetSpecialSnowballs())
        if (ball.picked) sum += ball.value;
    return sum;
}

} // namespace

// --- the fight -------------------------------------------------------------------------------------------------

TEST(VideoSlotTiberothFightTest, TheStartDrawsTheColoursThenThePiles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TiberothProbe>();
    SeedRandom(64);
    int colours[10];
    for (int& c : colours)
        c = static_cast<int>(RandomUInt32() % 5);
    int piles[5];
    for (int& p : piles)
        p = static_cast<int>(RandomUInt32() % 17 + 4) * 5;
    SeedRandom(64);
    m->OpenBonus();
    EXPECT_EQ(m->GetBonusState(), M::FightChoosingPile);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m->GetKid(i).colour, colours[i]);
        EXPECT_EQ(m->GetOpponent(i).colour, colours[5 + i]);
        EXPECT_EQ(m->GetPileCount(i), piles[i]);
        EXPECT_GE(piles[i], 20);
        EXPECT_LE(piles[i], 100);
        EXPECT_EQ(piles[i] % 5, 0);
    }
    EXPECT_EQ(m->GetOpponentSnowballsLeft(), 60);
    EXPECT_EQ(m->GetPlayerSnowballsLeft(), 0);
    EXPECT_EQ(m->GetChosenPile(), -1);
    EXPECT_EQ(m->BonusTotal(), 0);
}

namespace {

struct EndCase {
    const char* name;
    std::vector<int> opponentsOut;
    std::vector<int> kidsOut;
    bool won;
    std::vector<int> offered; // the boxes offered when won
    std::multiset<int> dealt; // their multipliers
};

void PrintTo(const EndCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class TiberothFightEndTest : public ::testing::TestWithParam<EndCase> {};

} // namespace

TEST_P(TiberothFightEndTest, TheFightEndsWonOrLostByTheKidsStanding) {
    const EndCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TiberothProbe>();
    m->OpenBonus();
    for (int k : c.opponentsOut)
        m->SetOpponentOut(k);
    for (int k : c.kidsOut)
        m->SetKidOut(k);
    m->SetFightAt(M::FightThrowing, 0, 0, 77);
    driver.Frame();
    EXPECT_EQ(m->FightState(), M::FightThrowing) << "it ends 2 s after the last throws";
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() != M::FightThrowing; }));
    if (!c.won) {
        EXPECT_EQ(m->FightState(), M::FightLost);
        EXPECT_EQ(m->GetFightTotal(), 77) << "paid without a multiplier";
        return;
    }
    EXPECT_EQ(m->FightState(), M::FightBoxesAppearing);
    std::vector<int> offered;
    std::multiset<int> dealt;
    for (int b = 0; b < 8; ++b)
        if (m->IsBoxAvailable(b)) {
            offered.push_back(b);
            dealt.insert(m->GetBoxMultiplier(b));
        }
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(dealt, c.dealt);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TiberothFightEndTest,
    ::testing::Values(
        EndCase{"all five opposing kids out offer eight boxes",
                {0, 1, 2, 3, 4},
                {},
                true,
                {0, 1, 2, 3, 4, 5, 6, 7},
                {5, 4, 2, 2, 3, 4, 5, 6}},
        EndCase{"none out is lost whatever the team", {}, {}, false, {}, {}},
        EndCase{"equal standing with one out is won", {2}, {0}, true, {2, 3, 4, 5}, {2, 2, 3, 4}},
        EndCase{"fewer kids standing is lost", {2}, {0, 1}, false, {}, {}},
        EndCase{"four standing offer boxes 2 to 5", {4}, {}, true, {2, 3, 4, 5}, {2, 2, 3, 4}},
        EndCase{"three standing offer boxes 1 to 5", {3, 4}, {}, true, {1, 2, 3, 4, 5}, {4, 2, 2, 3, 4}},
        EndCase{"two standing offer boxes 1 to 6", {0, 3, 4}, {}, true, {1, 2, 3, 4, 5, 6}, {4, 2, 2, 3, 4, 5}}),
    CaseNameOf<EndCase>);

// The shuffle: 100 swaps of two boxes drawn in the offered range, the first of each pair first.
TEST(VideoSlotTiberothFightTest, TheMultipliersAreShuffledByAHundredSwaps) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TiberothProbe>();
    m->OpenBonus();
    SeedRandom(8);
    int boxes[8] = {1, 1, 2, 2, 3, 4, 1, 1};
    for (int i = 0; i < 100; ++i) {
        const int a = 2 + static_cast<int>(RandomUInt32() & 3u);
        const int b = 2 + static_cast<int>(RandomUInt32() & 3u);
        std::swap(boxes[a], boxes[b]);
    }
    SeedRandom(8);
    m->SetUpMultiplierBoxes(4);
    for (int b = 0; b < 8; ++b)
        EXPECT_EQ(m->GetBoxMultiplier(b), boxes[b]) << b;
}

// The fight played by its trigger spin (five Bonus symbols: every value tripled), won or lost, paid
// once with the spin: the credits gain the final total and nothing else.
TEST(VideoSlotTiberothFightTest, AFightPlayedThroughPaysItsTotalOnceWithTheSpin) {
    for (uint32_t seed : {3u, 11u, 29u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = seed;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<TiberothProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("50"));
        const int64_t before = m->CreditMeter();
        ASSERT_TRUE(SpinOn(driver, *m, FightStops, 2));
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() == M::FightChoosingPile; }));
        EXPECT_FALSE(m->ClickAnywhere());
        ASSERT_TRUE(m->ClickPile(3));
        const int pile = m->GetPileCount(3);
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() == M::FightWaitingForStart; }));
        EXPECT_EQ(m->GetPlayerSnowballsLeft(), pile);
        ASSERT_TRUE(m->ClickAnywhere());
        ASSERT_TRUE(FramesUntil(
            driver, [&] { return m->FightState() == M::FightChoosingBox || m->FightState() == M::FightLost; }));
        // Every snowball thrown is a miss worth 0 or a hit worth a tripled value of 2 credits a line.
        int64_t sum = 0;
        for (const auto& ball : m->GetKidSnowballs()) {
            EXPECT_EQ(ball.state, M::BallSettled);
            if (ball.kind <= 1) {
                EXPECT_EQ(ball.value, 0);
            } else if (ball.kind <= 3) {
                EXPECT_EQ(ball.value, 6);
            } else if (ball.kind <= 5) {
                EXPECT_EQ(ball.value, 18);
            } else {
                EXPECT_EQ(ball.value % 6, 0);
                EXPECT_GE(ball.value, 120);
                EXPECT_LE(ball.value, 600);
            }
            sum += ball.value;
        }
        EXPECT_EQ(m->GetWarWinnings(), sum);
        EXPECT_EQ(static_cast<int>(m->GetKidSnowballs().size()), pile - m->GetPlayerSnowballsLeft());
        int64_t total = sum;
        if (m->FightState() == M::FightChoosingBox) {
            int box = 0;
            while (!m->IsBoxAvailable(box))
                ++box;
            ASSERT_TRUE(m->ClickBox(box));
            total = sum * m->GetBoxMultiplier(box);
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() == M::FightFinalWinnings; }));
        }
        EXPECT_EQ(m->GetFightTotal(), total);
        ASSERT_TRUE(m->ClickAnywhere());
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->CreditMeter(), before - 40 + total);
        int fightRecords = 0;
        for (const WinRecord& win : m->GetWins())
            if (!win.symbols.empty() && win.symbols[0] == Bon) {
                ++fightRecords;
                EXPECT_EQ(win.amount, total);
                EXPECT_EQ(win.count, 5);
                EXPECT_EQ(win.line, 12);
            }
        EXPECT_EQ(fightRecords, 1);
    }
}

// --- the special -------------------------------------------------------------------------------------------

TEST(VideoSlotTiberothSpecialTest, TheSnowballsAreDrawnInTheGamesOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TiberothProbe>();
    m->SetBetAndLines(3, 20); // a total bet of 60
    SeedRandom(120);
    const int landed = static_cast<int>(RandomUInt32() % 15) + 1;
    const int total = landed + static_cast<int>(RandomUInt32() % 15);
    struct Ball {
        int delay, value, reel, row;
        bool right;
    };
    std::vector<Ball> balls;
    std::set<std::pair<int, int>> taken;
    const int values[6] = {1, 1, 1, 1, 1, 5};
    for (int i = 0; i < total; ++i) {
        Ball b{};
        b.delay = static_cast<int>(RandomUInt32() % 2001);
        b.value = values[RandomUInt32() % 6] * 60;
        b.right = (RandomUInt32() & 1u) != 0;
        RandomFraction();
        b.reel = b.row = -1;
        if (i < landed) {
            do {
                b.reel = static_cast<int>(RandomUInt32() % 5);
                b.row = static_cast<int>(RandomUInt32() % 3) + 1;
            } while (taken.count({b.reel, b.row}));
            taken.insert({b.reel, b.row});
        } else {
            RandomFraction();
        }
        balls.push_back(b);
    }
    SeedRandom(120);
    m->OpenSpecial();
    EXPECT_EQ(m->GetBonusState(), M::SpecialFlying);
    EXPECT_EQ(m->GetSpecialLanded(), landed);
    const int picks[16] = {0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 6};
    EXPECT_EQ(m->GetSpecialPicks(), picks[landed]);
    ASSERT_EQ(m->GetSpecialSnowballs().size(), balls.size());
    for (size_t i = 0; i < balls.size(); ++i) {
        const auto& got = m->GetSpecialSnowballs()[i];
        EXPECT_EQ(got.delayMs, balls[i].delay) << i;
        EXPECT_EQ(got.value, balls[i].value) << i;
        EXPECT_EQ(got.reel, balls[i].reel) << i;
        EXPECT_EQ(got.row, balls[i].row) << i;
        EXPECT_FLOAT_EQ(got.flight.x, balls[i].right ? 1.0f : -1.0f) << i;
    }
}

// One splattered snowball gives one pick; fifteen cover every cell and give six.
TEST(VideoSlotTiberothSpecialTest, OneSplatterGivesOnePickFifteenGiveSix) {
    for (uint32_t want : {0u, 14u}) {
        uint32_t seed = 1;
        for (;; ++seed) {
            SeedRandom(seed);
            if (RandomUInt32() % 15 == want) break;
        }
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<TiberothProbe>();
        m->SetBetAndLines(1, 20);
        SeedRandom(seed);
        m->OpenSpecial();
        EXPECT_EQ(m->GetSpecialLanded(), static_cast<int>(want) + 1);
        EXPECT_EQ(m->GetSpecialPicks(), want == 0 ? 1 : 6);
        std::set<std::pair<int, int>> cells;
        for (const auto& ball : m->GetSpecialSnowballs()) {
            if (ball.reel < 0) continue;
            cells.insert({ball.reel, ball.row});
            EXPECT_TRUE(ball.value == 20 || ball.value == 100);
        }
        EXPECT_EQ(cells.size(), want + 1);
    }
}

// The special played by its trigger spin: the picks (never the same cell twice) add their values,
// the others reveal without paying; the record and the credits take the award once with the spin.
TEST(VideoSlotTiberothSpecialTest, ASpecialPlayedThroughPaysThePicksOnceWithTheSpin) {
    // Worked before any machine runs: a second driver would take the test clock with it.
    const int64_t spinPay = TiberothHandLedger::WindowPay(WindowOf(RealWorld, SpecialStops), 1);
    EXPECT_EQ(spinPay, 10);
    for (uint32_t seed : {5u, 17u, 40u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = seed;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<TiberothProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("50"));
        const int64_t before = m->CreditMeter();
        ASSERT_TRUE(SpinOn(driver, *m, SpecialStops, 1));
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == M::SpecialPicking; }));
        int picksLeft = m->GetSpecialPicks();
        int first = -1;
        for (size_t i = 0; i < m->GetSpecialSnowballs().size() && picksLeft > 0; ++i) {
            if (m->GetSpecialSnowballs()[i].reel < 0) continue;
            ASSERT_TRUE(m->ClickSnowball(static_cast<int>(i)));
            if (first < 0) {
                first = static_cast<int>(i);
                EXPECT_FALSE(m->ClickSnowball(first)) << "a picked cell is not picked twice";
            }
            --picksLeft;
        }
        const int64_t award = SumPicked(*m);
        const bool idle = driver.WaitForIdle();
        ASSERT_TRUE(idle) << "state " << m->GetBonusState() << " phase " << m->Phase() << " picks "
                          << m->GetSpecialPicks() << " last " << m->GetSpecialLastPick();
        EXPECT_EQ(m->GetSpecialAward(), award);
        EXPECT_EQ(m->CreditMeter(), before - 20 + spinPay + award);
        int records = 0;
        for (const WinRecord& win : m->GetWins())
            if (!win.symbols.empty() && win.symbols[0] == SbB) {
                ++records;
                EXPECT_EQ(win.amount, award);
                EXPECT_EQ(win.text, "In Game Bonus Paid:" + FormatMoney(award, MoneyFormatUnitsNoSymbol));
            }
        EXPECT_EQ(records, 1);
    }
}

// --- both in one spin ---------------------------------------------------------------------------------------

// Drawn frame by frame, so that both screens draw every step they pass.
TEST(VideoSlotTiberothFeaturesTest, TheFightThenTheSpecialAreBothPaidOnceWithTheirSpin) {
    const int64_t spinPay = TiberothHandLedger::WindowPay(WindowOf(RealWorld, BothStops), 1);
    HeadlessMachineDriver::Options drawn;
    drawn.developerMode = true;
    HeadlessMachineDriver driver(drawn);
    auto* m = driver.Start<TiberothProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t before = m->CreditMeter();
    ASSERT_TRUE(SpinOn(driver, *m, BothStops, 1));
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() == M::FightChoosingPile; }));
    ASSERT_TRUE(m->ClickPile(0));
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() == M::FightWaitingForStart; }));
    ASSERT_TRUE(m->ClickAnywhere());
    ASSERT_TRUE(
        FramesUntil(driver, [&] { return m->FightState() == M::FightChoosingBox || m->FightState() == M::FightLost; }));
    if (m->FightState() == M::FightChoosingBox) {
        int box = 0;
        while (!m->IsBoxAvailable(box))
            ++box;
        ASSERT_TRUE(m->ClickBox(box));
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() == M::FightFinalWinnings; }));
    }
    const int64_t fight = m->GetFightTotal();
    ASSERT_TRUE(m->ClickAnywhere());
    EXPECT_TRUE(m->IsBonusWinHeldBack());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == M::SpecialPicking; }));
    for (size_t i = 0; i < m->GetSpecialSnowballs().size() && m->GetSpecialPicks() > 0; ++i)
        if (m->GetSpecialSnowballs()[i].reel >= 0) m->ClickSnowball(static_cast<int>(i));
    const int64_t award = SumPicked(*m);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), before - 20 + spinPay + fight + award);
    int fights = 0, specials = 0;
    for (const WinRecord& win : m->GetWins()) {
        if (win.symbols.empty()) continue;
        fights += win.symbols[0] == Bon ? 1 : 0;
        specials += win.symbols[0] == SbB ? 1 : 0;
    }
    EXPECT_EQ(fights, 1);
    EXPECT_EQ(specials, 1);
}

// --- leaving ------------------------------------------------------------------------------------------------

namespace {

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(M::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(M::GameId, driver.PlayerId(), record.data(), M::StatsRecordSize, false),
              M::StatsRecordSize);
    return record;
}

} // namespace

// Leaving at each step of the special pays the spin and the picks made or owed once: the picks
// left go to the first splattered cells not picked; the round is recorded once.
TEST(VideoSlotTiberothFeaturesTest, LeavingDuringTheSpecialPaysItsPicksOnce) {
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<TiberothProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("50"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        ASSERT_TRUE(SpinOn(driver, *m, SpecialStops, 1));
        if (step == 0) {
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->Phase() == PhaseInGameBonusTriggered; }));
        } else if (step == 1) {
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == M::SpecialFlying; }));
        } else {
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == M::SpecialPicking; }));
            if (step == 3) {
                for (size_t i = 0; i < m->GetSpecialSnowballs().size(); ++i)
                    if (m->GetSpecialSnowballs()[i].reel >= 0 && m->ClickSnowball(static_cast<int>(i))) break;
            }
        }
        // The ledger: the picks made, then the first splattered snowballs not picked for those left
        // (at the trigger the snowballs are not drawn yet: the award is read from the record).
        int64_t owed = -1;
        if (step > 0) {
            owed = 0;
            int picks = m->GetSpecialPicks();
            for (const auto& ball : m->GetSpecialSnowballs()) {
                if (ball.reel < 0) continue;
                if (ball.picked) {
                    owed += ball.value;
                } else if (picks > 0) {
                    owed += ball.value;
                    --picks;
                }
            }
        }
        driver.Leave();
        const std::vector<uint8_t> record = StoredRecord(driver);
        EXPECT_EQ(LittleEndian::Get32(record, 112), 1u) << "one round";
        const int64_t won = static_cast<int64_t>(LittleEndian::Get64(record, 128));
        if (owed >= 0) {
            EXPECT_EQ(won, owed);
        } else {
            EXPECT_TRUE(won % 20 == 0 && won >= 20) << won;
        }
        EXPECT_EQ(LittleEndian::Get32(record, 88), 0u);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (10 + won - 20) * cents);
    }
}

// Leaving during the fight plays it out at once, as the developer's insta-spin plays it, and pays it
// once: the first pile when none is chosen, every snowball of the pile thrown (unless every kid of
// the player's team is out), the first multiplier snowball offered when the fight is won. The ledger
// is read off the fight the leave played: the values of the player's snowballs, times the multiplier
// picked when the fight is won (fewer of the player's kids standing than opposing ones, or no opposing
// kid knocked out, loses it); every multiplier offered is 2 or more.
TEST(VideoSlotTiberothFeaturesTest, LeavingDuringTheFightPlaysItOutOnce) {
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<TiberothProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("50"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        ASSERT_TRUE(SpinOn(driver, *m, FightStops, 1));
        if (step == 0) {
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->Phase() == PhaseBonusGameTriggered; }));
        } else {
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() == M::FightChoosingPile; }));
        }
        if (step >= 2) {
            ASSERT_TRUE(m->ClickPile(1));
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() == M::FightWaitingForStart; }));
        }
        if (step >= 3) {
            ASSERT_TRUE(m->ClickAnywhere());
            if (step == 3) {
                ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetKidSnowballs().size() >= 5u; }));
            } else {
                ASSERT_TRUE(FramesUntil(
                    driver, [&] { return m->FightState() == M::FightChoosingBox || m->FightState() == M::FightLost; }));
            }
        }
        m->CashOutNow(true);
        ASSERT_FALSE(m->IsFightRunning());
        const int pile = m->GetChosenPile();
        EXPECT_EQ(pile, step >= 2 ? 1 : 0);
        int64_t owed = 0;
        for (const auto& ball : m->GetKidSnowballs())
            owed += ball.value;
        int kids = 0;
        int opponents = 0;
        for (int k = 0; k < 5; ++k) {
            // A kid hit, down or out no longer stands.
            kids += m->GetKid(k).state < M::ThrowerDown ? 1 : 0;
            opponents += m->GetOpponent(k).state < M::ThrowerDown ? 1 : 0;
        }
        if (kids > 0) {
            EXPECT_EQ(static_cast<int>(m->GetKidSnowballs().size()), m->GetPileCount(pile)) << "the whole pile thrown";
        }
        if (kids >= opponents && opponents < 5) {
            ASSERT_GE(m->GetChosenBox(), 0) << "a won fight picks a multiplier";
            const int multiplier = m->GetBoxMultiplier(m->GetChosenBox());
            EXPECT_GE(multiplier, 2);
            owed *= multiplier;
        }
        driver.Leave();
        const std::vector<uint8_t> record = StoredRecord(driver);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), owed);
        EXPECT_EQ(LittleEndian::Get32(record, 112), 0u);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (owed - 20) * cents);
    }
}

// The developer's insta-spin plays both features by itself (the fight at once with the first pile and
// the first box, the special on the first splattered cells) and pays them once with their spin.
TEST(VideoSlotTiberothFeaturesTest, TheInstaSpinPlaysBothFeaturesByItself) {
    const int64_t spinPay = TiberothHandLedger::WindowPay(WindowOf(RealWorld, BothStops), 1);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TiberothProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t before = m->CreditMeter();
    ASSERT_TRUE(SpinOn(driver, *m, BothStops, 1));
    m->SetInstant(true);
    // The fight is played out at once (in one frame) with the first pile.
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsSpecialRunning(); }));
    EXPECT_EQ(m->GetChosenPile(), 0);
    const int64_t fight = m->GetFightTotal();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == M::BonusIdle; }));
    m->SetInstant(false);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->BonusTotal(), fight);
    EXPECT_GT(m->GetSpecialAward(), 0);
    EXPECT_EQ(m->GetSpecialAward(), SumPicked(*m));
    EXPECT_EQ(m->CreditMeter(), before - 20 + spinPay + m->BonusTotal() + m->GetSpecialAward());
}

// Leaving after the fight while the special of the same spin shows its trigger: the special is
// played at once, and the fight's held-back win, the special's award and the spin are paid once.
TEST(VideoSlotTiberothFeaturesTest, LeavingBetweenTheFightAndTheSpecialPaysBothOnce) {
    const int64_t spinPay = TiberothHandLedger::WindowPay(WindowOf(RealWorld, BothStops), 1);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TiberothProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    ASSERT_TRUE(SpinOn(driver, *m, BothStops, 1));
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() == M::FightChoosingPile; }));
    ASSERT_TRUE(m->ClickPile(2));
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() == M::FightWaitingForStart; }));
    ASSERT_TRUE(m->ClickAnywhere());
    ASSERT_TRUE(
        FramesUntil(driver, [&] { return m->FightState() == M::FightChoosingBox || m->FightState() == M::FightLost; }));
    int64_t fight = 0;
    for (const auto& ball : m->GetKidSnowballs())
        fight += ball.value;
    if (m->FightState() == M::FightChoosingBox) {
        int box = 0;
        while (!m->IsBoxAvailable(box))
            ++box;
        ASSERT_TRUE(m->ClickBox(box));
        fight *= m->GetBoxMultiplier(box);
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->FightState() == M::FightFinalWinnings; }));
    }
    ASSERT_TRUE(m->ClickAnywhere());
    ASSERT_EQ(m->Phase(), PhaseInGameBonusTriggered);
    ASSERT_TRUE(m->IsBonusWinHeldBack());
    driver.Leave();
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), fight);
    EXPECT_EQ(LittleEndian::Get32(record, 112), 1u);
    const int64_t special = static_cast<int64_t>(LittleEndian::Get64(record, 128));
    EXPECT_TRUE(special >= 20 && special % 20 == 0) << special;
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (spinPay + fight + special - 20) * cents);
}

// The player's snowballs are worth their line-bet values once for three Bonus symbols, twice for
// four and three times for five; misses are worth nothing.
TEST(VideoSlotTiberothFightTest, FourBonusSymbolsDoubleAndFiveTripleTheSnowballs) {
    // Bonus symbols along line 2 (the top row) from reel 1: three, four or five.
    const TiberothProbe::Window rows[3] = {
        {{{Bon, Bon, Bon, Girl, Mit}, {Flk, Man, Girl, Mit, Mug}, {Sb, Jmp, Flk, Man, Girl}}},
        {{{Bon, Bon, Bon, Bon, Mit}, {Flk, Man, Girl, Mit, Mug}, {Sb, Jmp, Flk, Man, Girl}}},
        {{{Bon, Bon, Bon, Bon, Bon}, {Flk, Man, Girl, Mit, Mug}, {Sb, Jmp, Flk, Man, Girl}}},
    };
    for (int times = 1; times <= 3; ++times) {
        SCOPED_TRACE(times);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<TiberothProbe>();
        m->SetBetAndLines(4, 20);
        m->SetWindow(rows[times - 1]);
        m->OpenBonus();
        for (int i = 0; i < 400; ++i)
            m->ThrowKidSnowball(i % 5);
        std::set<int> kinds;
        for (const auto& ball : m->GetKidSnowballs()) {
            kinds.insert(ball.kind);
            if (ball.kind <= 1) {
                EXPECT_EQ(ball.value, 0);
            } else if (ball.kind <= 3) {
                EXPECT_EQ(ball.value, 4 * times);
            } else if (ball.kind <= 5) {
                EXPECT_EQ(ball.value, 12 * times);
            } else {
                EXPECT_EQ(ball.value % (4 * times), 0);
                EXPECT_GE(ball.value, 80 * times);
                EXPECT_LE(ball.value, 400 * times);
            }
        }
        EXPECT_EQ(kinds.size(), 7u) << "every landing kind came up";
    }
}

// The pointer lights the pile, the multiplier snowball or the splattered cell under it; away from
// them nothing is lit.
TEST(VideoSlotTiberothFeaturesTest, ThePointerLightsWhatItIsOver) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TiberothProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->OpenBonus();
    const VarnixRect pile = M::PileRect(2);
    SetMousePosition(pile.x + pile.width / 2, pile.y + pile.height / 2);
    driver.Frame();
    EXPECT_EQ(m->GetHoveredItem(), 2);
    SetMousePosition(0.01f, 0.01f);
    driver.Frame();
    EXPECT_EQ(m->GetHoveredItem(), -1);

    m->OpenSpecial();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == M::SpecialPicking; }));
    int first = -1;
    for (size_t i = 0; i < m->GetSpecialSnowballs().size() && first < 0; ++i)
        if (m->GetSpecialSnowballs()[i].reel >= 0) first = static_cast<int>(i);
    ASSERT_GE(first, 0);
    const auto& ball = m->GetSpecialSnowballs()[static_cast<size_t>(first)];
    const VarnixPoint c = m->GetLayout().cellCentres[ball.reel][ball.row];
    SetMousePosition(c.x, c.y);
    driver.Frame();
    EXPECT_EQ(m->GetSpecialHovered(), first);
    SetMousePosition(0.01f, 0.99f);
    driver.Frame();
    EXPECT_EQ(m->GetSpecialHovered(), -1);
    SetMousePosition(0.0f, 0.0f);
}
