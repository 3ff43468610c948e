// The tripod bonus: the picks' rules (credits, the shield, the viruses, the least win of 10 x the bet
// per line), the front building taking a click, and its win paid once with the spin that started it,
// also when the player leaves in its middle, against a ledger worked from the window and the board.
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"

#include "MordrevikProbe.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace MordrevikTesting;
using B = VideoSlotMordrevik;

// A point only this building's hit rectangle holds: a back-row building's top (above the front row's
// rectangles), a front-row building's bottom.
std::pair<float, float> ClickPoint(const MordrevikProbe& m, int index) {
    const VarnixRect r = m.GetBuildingHitRect(index);
    const bool backRow = m.GetBuildings()[static_cast<size_t>(index)].y < 0.7f;
    return {r.x + r.width / 2, backRow ? r.y + 0.01f : r.y + r.height * 0.9f};
}

// Picks building `index` through a click, which must land on it, and plays the pick out.
void Pick(MordrevikProbe& m, int index) {
    const auto p = ClickPoint(m, index);
    ASSERT_EQ(m.FindBuildingAt(p.first, p.second), index);
    m.OnBonusClick(p.first, p.second);
    EXPECT_EQ(m.GetBonusState(), B::TripodLaser);
    ASSERT_TRUE(m.PlayOutPick());
}

std::vector<int> IndexesWith(const MordrevikProbe& m, int prize) {
    std::vector<int> out;
    for (size_t i = 0; i < m.GetBuildings().size(); ++i)
        if (m.GetBuildings()[i].prize == prize) out.push_back(static_cast<int>(i));
    return out;
}

// A board dealt at bet `bet` with the game started and its instructions clicked away.
void StartBoard(MordrevikProbe& m, int bet, uint32_t seed) {
    m.SetBetAndLines(bet, 20);
    m.SetBonusSymbolCount(3);
    SeedRandom(seed);
    m.StartBonusGame();
    ASSERT_EQ(m.GetBonusState(), B::TripodInstructions);
    m.OnBonusClick(0.0f, 0.0f);
    ASSERT_EQ(m.GetBonusState(), B::TripodPicking);
}

TEST(VideoSlotMordrevikTripodTest, PicksFollowTheShieldAndVirusRules) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    for (uint32_t seed : {3u, 44u, 505u}) {
        SCOPED_TRACE(seed);
        // The virus first, no shield: over after one pick, 10 x the bet per line.
        StartBoard(*m, 3, seed);
        Pick(*m, IndexesWith(*m, B::PrizeVirus)[0]);
        EXPECT_EQ(m->GetBonusState(), B::TripodFinished);
        EXPECT_FALSE(m->IsTripodAlive());
        EXPECT_EQ(m->BonusTotal(), 30);

        // A credit, then the virus: the credit alone.
        StartBoard(*m, 3, seed);
        const int credit = IndexesWith(*m, B::PrizeCredits)[0];
        const int32_t amount = m->GetBuildings()[static_cast<size_t>(credit)].amount;
        Pick(*m, credit);
        EXPECT_EQ(m->BonusTotal(), amount);
        Pick(*m, IndexesWith(*m, B::PrizeVirus)[1]);
        EXPECT_EQ(m->GetBonusState(), B::TripodFinished);
        EXPECT_EQ(m->BonusTotal(), amount);

        // The shield, then both viruses: the shield is lost at the first, the tripod dies at the second.
        StartBoard(*m, 1, seed);
        Pick(*m, IndexesWith(*m, B::PrizeShield)[0]);
        EXPECT_TRUE(m->IsShieldActive());
        const std::vector<int> viruses = IndexesWith(*m, B::PrizeVirus);
        Pick(*m, viruses[0]);
        EXPECT_FALSE(m->IsShieldActive());
        EXPECT_TRUE(m->IsTripodAlive());
        EXPECT_EQ(m->GetBonusState(), B::TripodPicking);
        Pick(*m, viruses[1]);
        EXPECT_FALSE(m->IsTripodAlive());
        EXPECT_EQ(m->BonusTotal(), 10);

        // All nine credits, then the virus: their sum.
        StartBoard(*m, 2, seed);
        int64_t sum = 0;
        for (int i : IndexesWith(*m, B::PrizeCredits)) {
            sum += m->GetBuildings()[static_cast<size_t>(i)].amount;
            Pick(*m, i);
        }
        EXPECT_EQ(m->BonusTotal(), sum);
        Pick(*m, IndexesWith(*m, B::PrizeVirus)[0]);
        EXPECT_EQ(m->BonusTotal(), sum);
        // A picked building takes no more clicks.
        const auto p = ClickPoint(*m, IndexesWith(*m, B::PrizeCredits)[0]);
        EXPECT_NE(m->FindBuildingAt(p.first, p.second), IndexesWith(*m, B::PrizeCredits)[0]);
    }
    EXPECT_EQ(m->GetBuildingHitRect(12).width, 0.0f);
}

TEST(VideoSlotMordrevikTripodTest, TheFrontBuildingTakesAClickWhereTwoOverlap) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    StartBoard(*m, 1, 9);
    const auto& b = m->GetBuildings();
    // A point inside a back building's rectangle and a front one's: the front one (higher index).
    int checked = 0;
    for (int back = 0; back < 12; ++back)
        for (int front = back + 1; front < 12; ++front) {
            if (b[static_cast<size_t>(front)].y <= b[static_cast<size_t>(back)].y) continue;
            const VarnixRect r = m->GetBuildingHitRect(front);
            const VarnixRect s = m->GetBuildingHitRect(back);
            const float x = std::max(r.x, s.x) + 0.001f;
            const float y = std::max(r.y, s.y) + 0.001f;
            if (x > std::min(r.x + r.width, s.x + s.width) || y > std::min(r.y + r.height, s.y + s.height)) continue;
            const int found = m->FindBuildingAt(x, y);
            EXPECT_GE(found, front);
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

// Developer outcome 2's window: Bonus x3 on the top row (the trigger), Woman x3 in the middle,
// BigBen x5 at the bottom; the lines of that window paid with the bonus, once.
int64_t OutcomeTwoLines(const MordrevikProbe& m, int bet) {
    const MordrevikProbe::Window w = {{{2, 2, 2, 10, 10}, {12, 12, 12, 4, 4}, {1, 1, 1, 1, 1}}};
    int64_t pay = 0;
    for (const Payline& line : m.GetPaylines()) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r)
            s[static_cast<size_t>(r)] = w[static_cast<size_t>(line.rows[r] - 1)][static_cast<size_t>(r)];
        pay += LinePay(s) * bet;
    }
    return pay;
}

bool RunToBonusScreen(HeadlessMachineDriver& driver, MordrevikProbe& m) {
    for (int i = 0; i < 20000 && m.GetScreen() != ScreenBonusGame; ++i)
        driver.Frame();
    return m.GetScreen() == ScreenBonusGame && m.GetBonusState() == B::TripodInstructions;
}

TEST(VideoSlotMordrevikTripodTest, TheBonusIsPaidWithItsSpinOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MordrevikProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int bet = 2;
    m->SetBetAndLines(bet, 20);
    const int64_t before = m->CreditMeter();
    m->QueueStops({3, 3, 3, 0, 0});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(RunToBonusScreen(driver, *m));
    EXPECT_EQ(m->GetBonusSymbolCount(), 3);
    EXPECT_EQ(m->PendingWin(), 0) << "the spin waits for the bonus";
    m->OnBonusClick(0.0f, 0.0f);
    const int credit = IndexesWith(*m, B::PrizeCredits)[0];
    const int64_t amount = m->GetBuildings()[static_cast<size_t>(credit)].amount;
    Pick(*m, credit);
    Pick(*m, IndexesWith(*m, B::PrizeVirus)[0]);
    ASSERT_EQ(m->GetBonusState(), B::TripodFinished);
    // A click before the congratulations are fully shown does nothing.
    m->OnBonusClick(0.0f, 0.0f);
    EXPECT_EQ(m->GetScreen(), ScreenBonusGame);
    ASSERT_TRUE(m->RunUntilCongratulations());
    m->OnBonusClick(0.0f, 0.0f);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    int bonusRecords = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Bonus Paid:", 0) == 0) {
            ++bonusRecords;
            EXPECT_EQ(w.amount, amount);
        }
    EXPECT_EQ(bonusRecords, 1);
    ASSERT_TRUE(driver.WaitForIdle());
    const int64_t lines = OutcomeTwoLines(*m, bet);
    EXPECT_GE(lines, 140 * bet); // BigBen x5 (130) and Woman x3 (10) among them
    EXPECT_EQ(m->CreditMeter(), before - 20 * bet + lines + amount);
    using namespace LittleEndian;
    const std::vector<uint8_t> s = m->SessionBytes();
    EXPECT_EQ(Get32(s, 88), 1u) << "one tripod game";
    EXPECT_EQ(static_cast<int64_t>(Get64(s, 104)), amount);
}

// Leaving after one credit pick plays the rest at once (the front building left each time) and pays
// the lines and the bonus once; the round is recorded once.
TEST(VideoSlotMordrevikTripodTest, LeavingMidBonusPaysWhatItHoldsOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MordrevikProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int bet = 1;
    m->SetBetAndLines(bet, 20);
    m->QueueStops({3, 3, 3, 0, 0});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(RunToBonusScreen(driver, *m));
    m->OnBonusClick(0.0f, 0.0f);
    const int credit = IndexesWith(*m, B::PrizeCredits)[0];
    Pick(*m, credit);
    // The ledger of the rest: the front building left each time until the tripod dies.
    std::vector<B::TripodBuilding> board = m->GetBuildings();
    int64_t bonus = board[static_cast<size_t>(credit)].amount;
    bool shield = false;
    for (int i = 11; i >= 0; --i) {
        B::TripodBuilding& b = board[static_cast<size_t>(i)];
        if (b.revealed) continue;
        if (b.prize == B::PrizeCredits) bonus += b.amount;
        if (b.prize == B::PrizeShield) shield = true;
        if (b.prize == B::PrizeVirus) {
            if (!shield) break;
            shield = false;
        }
    }
    const int64_t lines = OutcomeTwoLines(*m, bet);
    const int64_t d = m->GetDenominationValue();
    driver.Leave();
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(136, driver.PlayerId(), record.data(), 136, false), 136);
    using namespace LittleEndian;
    EXPECT_EQ(Get32(record, 0), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), lines + bonus) << "credits won, once";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 24)), (lines + bonus) * d);
    EXPECT_EQ(Get32(record, 88), 1u) << "one tripod game";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), bonus);
}

} // namespace

namespace {

// Leaving or closing the tripod bonus at each step of a pick: the pick under way takes effect, then
// the front building left is picked until the tripod dies; the lines and the bonus are paid once and
// the game recorded once. The ledger plays the same board by hand.
enum class Pick1 { None, Credit, Shield, Virus };
struct TripodLeaveCase {
    const char* name;
    bool shieldFirst;     // the shield picked and played out first
    Pick1 underWay;       // the pick under way when leaving (None: no pick)
    int32_t leaveAtState; // the bonus state to leave at
    bool close;
};

void PrintTo(const TripodLeaveCase& c, std::ostream* os) {
    *os << c.name << (c.close ? " (closing)" : "");
}

class MordrevikTripodLeavingTest : public ::testing::TestWithParam<TripodLeaveCase> {};

TEST_P(MordrevikTripodLeavingTest, PaysWhatTheGameHoldsOnce) {
    const TripodLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MordrevikProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int bet = 2;
    m->SetBetAndLines(bet, 20);
    m->QueueStops({3, 3, 3, 0, 0});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(RunToBonusScreen(driver, *m));
    const std::vector<B::TripodBuilding> board = m->GetBuildings();
    std::vector<int> picks;
    if (c.leaveAtState != B::TripodInstructions) m->OnBonusClick(0.0f, 0.0f);
    if (c.shieldFirst) {
        picks.push_back(IndexesWith(*m, B::PrizeShield)[0]);
        Pick(*m, picks.back());
    }
    if (c.underWay != Pick1::None) {
        const int prize = c.underWay == Pick1::Credit   ? B::PrizeCredits
                          : c.underWay == Pick1::Shield ? B::PrizeShield
                                                        : B::PrizeVirus;
        picks.push_back(IndexesWith(*m, prize)[0]);
        const auto p = ClickPoint(*m, picks.back());
        m->OnBonusClick(p.first, p.second);
    }
    bool reached = m->GetBonusState() == c.leaveAtState;
    for (int i = 0; i < 5000 && !reached; ++i) {
        driver.Frame();
        reached = m->GetBonusState() == c.leaveAtState;
    }
    ASSERT_TRUE(reached) << "state " << c.leaveAtState << " never came";

    // The ledger: the picks made, then the front building left each time until the tripod dies.
    std::vector<uint8_t> revealed(board.size(), 0);
    int64_t bonus = 0;
    bool shield = false, dead = false;
    auto apply = [&](int i) {
        revealed[static_cast<size_t>(i)] = 1;
        const B::TripodBuilding& b = board[static_cast<size_t>(i)];
        if (b.prize == B::PrizeCredits) bonus += b.amount;
        if (b.prize == B::PrizeShield) shield = true;
        if (b.prize == B::PrizeVirus) {
            dead = !shield;
            shield = false;
        }
    };
    for (int i : picks)
        apply(i);
    for (int i = 11; i >= 0 && !dead; --i)
        if (!revealed[static_cast<size_t>(i)]) apply(i);
    if (bonus == 0) bonus = 10 * bet;
    const int64_t lines = OutcomeTwoLines(*m, bet);
    const int64_t d = m->GetDenominationValue();
    if (c.close) m->Shutdown();
    driver.Leave();

    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (lines + bonus - 20 * bet) * d);
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(136, driver.PlayerId(), record.data(), 136, false), 136);
    using namespace LittleEndian;
    EXPECT_EQ(Get32(record, 0), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), lines + bonus) << "credits won, once";
    EXPECT_EQ(Get32(record, 88), 1u) << "one tripod game";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), bonus);
    for (size_t i = 112; i < 136; ++i)
        EXPECT_EQ(record[i], 0u) << i;
}

const TripodLeaveCase TripodLeaveCases[] = {
    {"the instructions", false, Pick1::None, B::TripodInstructions, false},
    {"picking", false, Pick1::None, B::TripodPicking, false},
    {"the laser on its way", false, Pick1::Credit, B::TripodLaser, false},
    {"a credit building exploding", false, Pick1::Credit, B::TripodReveal, false},
    {"a credit flying to the total", false, Pick1::Credit, B::TripodCreditFlight, false},
    {"the shield found", false, Pick1::Shield, B::TripodShieldFound, false},
    {"a virus found with the shield", true, Pick1::Virus, B::TripodVirusFound, false},
    {"the shield lost", true, Pick1::Virus, B::TripodShieldLost, false},
    {"the tripod dying", false, Pick1::Virus, B::TripodDying, false},
    {"the game finished", false, Pick1::Virus, B::TripodFinished, false},
    {"a credit flying to the total", false, Pick1::Credit, B::TripodCreditFlight, true},
    {"the shield lost", true, Pick1::Virus, B::TripodShieldLost, true},
    {"the tripod dying", false, Pick1::Virus, B::TripodDying, true},
};

INSTANTIATE_TEST_SUITE_P(EachStep, MordrevikTripodLeavingTest, ::testing::ValuesIn(TripodLeaveCases));

} // namespace
