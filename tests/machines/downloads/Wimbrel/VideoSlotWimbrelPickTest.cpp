// The Wimbrel machine's pill and virus pick: the tiers by the Bonus symbols in view, the pill choice,
// the chain of pops, the doubler, the end and its record, and what leaving pays at each step against
// a ledger worked out by hand.
#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"

#include "engine/MouseCursor.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Wimbrel/WimbrelProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotWimbrelTables;
using Pick = VideoSlotWimbrel;

using namespace WimbrelTesting;

namespace {

// Frames until the pick reaches `state` (or the frame budget runs out).
bool FramesUntil(HeadlessMachineDriver& driver, WimbrelProbe* m, int state, int frames = 3000) {
    for (int i = 0; i < frames && m->GetPickState() != state; ++i)
        driver.Frame();
    return m->GetPickState() == state;
}

// The pick opened on a window of `bonus` Bonus symbols at 1 credit on 25 lines, a pill taken and its
// numbers shown: the viruses wait for their picks.
WimbrelProbe* StartAtViruses(HeadlessMachineDriver& driver, int bonus = 3) {
    auto* m = driver.Start<WimbrelProbe>();
    if (!driver.Load() || !driver.Insert("5")) return nullptr;
    m->SetBetAndLines(1, 25);
    m->SetWindow(BonusWindow(bonus));
    m->EnterPick();
    driver.Frame(60); // the select box fades in
    m->PointAtPill(0);
    m->Release();
    m->PointAway();
    if (!FramesUntil(driver, m, Pick::PickViruses)) return nullptr;
    return m;
}

} // namespace

TEST(VideoSlotWimbrelPickTest, TheBonusSymbolsInViewSetThePillsAndTheVirusValues) {
    const std::vector<int> picks[3] = {{3, 3, 4, 4, 5, 6}, {4, 5, 6, 6, 7, 8}, {6, 6, 7, 7, 8, 9}};
    for (int bonus = 3; bonus <= 5; ++bonus) {
        SCOPED_TRACE(bonus);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<WimbrelProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 25);
        m->SetWindow(BonusWindow(bonus));
        m->EnterPick();
        EXPECT_EQ(m->GetPickState(), Pick::PickChoosePill);
        std::vector<int> values;
        for (int p = 0; p < 6; ++p)
            values.push_back(m->GetPillValue(p));
        std::sort(values.begin(), values.end());
        EXPECT_EQ(values, picks[bonus - 3]);
        const int multiplier = bonus == 3 ? 1 : bonus == 4 ? 2 : 4;
        EXPECT_EQ(m->GetMultiplier(), multiplier);
        // Every virus is worth 1 or 2 total bets times the multiplier: with 4 Bonus symbols 2 or 4,
        // with 5 4 or 8 total bets; exactly one is the doubler.
        std::set<int> seen;
        int doublers = 0;
        for (int v = 0; v < 63; ++v) {
            seen.insert(m->GetVirus(v).value);
            doublers += m->GetVirus(v).doubler;
            EXPECT_EQ(m->GetVirus(v).state, Pick::VirusAlive);
        }
        EXPECT_EQ(seen, (std::set<int>{25 * multiplier, 50 * multiplier}));
        EXPECT_EQ(doublers, 1);
        EXPECT_TRUE(m->GetVirus(m->GetDoublerIndex()).doubler);
        EXPECT_GE(m->GetVirusKind(), 0);
        EXPECT_LT(m->GetVirusKind(), 3);
    }
}

TEST(VideoSlotWimbrelPickTest, APillIsTakenOnceTheBoxHasFadedInAndSixPicksAndMorePlayTheSoundOfFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(BonusWindow(5)); // every pill holds 6..9 picks
    m->EnterPick();
    m->PointAtPill(2);
    m->Release();
    EXPECT_EQ(m->GetPickState(), Pick::PickChoosePill) << "the box is still fading in";
    driver.Frame(60);
    EXPECT_EQ(m->GetHoveredPill(), 2);
    m->PointAway();
    m->Release();
    EXPECT_EQ(m->GetPickState(), Pick::PickChoosePill) << "a click beside every pill does nothing";
    m->PointAtPill(2);
    m->Release();
    EXPECT_EQ(m->GetPickState(), Pick::PickPillChosen);
    EXPECT_EQ(m->GetPicksAllowed(), m->GetPillValue(2));
    EXPECT_EQ(m->GetPicksRemaining(), m->GetPillValue(2));
    EXPECT_EQ(m->GetLastPlayedSound().substr(0, 25), "Bonus/WimbrelPicks5.ogg");
    // Clicks while the numbers show do nothing; then the viruses wait.
    m->PointAtVirus(10);
    m->Release();
    EXPECT_EQ(m->GetPicksUsed(), 0);
    ASSERT_TRUE(FramesUntil(driver, m, Pick::PickViruses));
}

TEST(VideoSlotWimbrelPickTest, AClickPopsOneVirusAndEachAliveNeighbourChainsWithChanceSeventeenInAHundred) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(BonusWindow(3));
    m->EnterPick();
    // Virus 0's first neighbour, 8, pops 250 ms after it 17 times in 100.
    int chained = 0;
    const int trials = 5000;
    for (int t = 0; t < trials; ++t) {
        for (int v = 0; v < 63; ++v)
            m->Virus(v).state = Pick::VirusAlive;
        m->PopVirus(0, T::ChainChance, 0, true);
        ASSERT_EQ(m->GetVirus(0).state, Pick::VirusPopping);
        ASSERT_EQ(m->GetVirus(0).popDelay, 0u);
        // Reached from 0 itself, a ring later (through 7 it would be two rings later).
        if (m->GetVirus(8).state == Pick::VirusPopping && m->GetVirus(8).popDelay == 250u) ++chained;
    }
    EXPECT_GT(chained, 780);
    EXPECT_LT(chained, 920);
    // A sure chain reaches every virus that can be reached, each ring 250 ms after the one before;
    // virus 20 touches none and pops alone.
    for (int v = 0; v < 63; ++v)
        m->Virus(v).state = Pick::VirusAlive;
    m->PopVirus(20, 1.0f, 0, true);
    for (int v = 0; v < 63; ++v)
        EXPECT_EQ(m->GetVirus(v).state, v == 20 ? Pick::VirusPopping : Pick::VirusAlive) << v;
    for (int v = 0; v < 63; ++v)
        m->Virus(v).state = Pick::VirusAlive;
    m->PopVirus(0, 1.0f, 0, true);
    EXPECT_EQ(m->GetVirus(8).popDelay, 250u);
    EXPECT_EQ(m->GetVirus(9).popDelay, 500u); // 0 -> 8 -> 9 (8's list: 0, 9, 10, 7)
    EXPECT_EQ(m->GetVirus(20).state, Pick::VirusPopping) << "16 lists 20 as its neighbour";
    // Chained pops use no picks.
    EXPECT_EQ(m->GetPicksUsed(), 0);
}

TEST(VideoSlotWimbrelPickTest, TheDoublersValueIsNeverAddedAndItDoublesTheWholeTotalAlsoValuesCountedAfterIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    WimbrelProbe* m = StartAtViruses(driver);
    ASSERT_NE(m, nullptr);
    const int doubler = m->GetDoublerIndex();
    const int first = doubler == 20 ? 19 : 20;
    const int after = doubler == 38 ? 52 : 38;
    m->PopVirus(first, 0.0f, 0, true);
    driver.Frame(150);
    EXPECT_EQ(m->GetPickTotal(), m->GetVirus(first).value);
    EXPECT_EQ(m->GetBonusGameTotal(), m->GetVirus(first).value);
    m->PopVirus(doubler, 0.0f, 0, true);
    driver.Frame(150);
    EXPECT_TRUE(m->IsDoubled());
    EXPECT_EQ(m->GetPickTotal(), m->GetVirus(first).value) << "the doubler's own value is not added";
    EXPECT_EQ(m->GetBonusGameTotal(), 2 * m->GetVirus(first).value);
    m->PopVirus(after, 0.0f, 0, true);
    driver.Frame(150);
    const int64_t total = m->GetVirus(first).value + m->GetVirus(after).value;
    EXPECT_EQ(m->GetPickTotal(), total);
    EXPECT_EQ(m->GetBonusGameTotal(), 2 * total);
    EXPECT_EQ(m->GetVirus(after).state, Pick::VirusGone);
}

TEST(VideoSlotWimbrelPickTest, ThePickEndsWhenThePicksAreUsedAndPaysItsRecordWithTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    WimbrelProbe* m = StartAtViruses(driver);
    ASSERT_NE(m, nullptr);
    const int64_t credits = m->GetCredits();
    // Every pick made on a virus away from the doubler and its ring, no chains kept: the values
    // are the viruses clicked.
    int64_t expected = 0;
    bool doubled = false;
    const int allowed = m->GetPicksAllowed();
    for (int pick = 0; pick < allowed; ++pick) {
        int target = -1;
        for (int v = 0; v < 63 && target < 0; ++v)
            if (m->GetVirus(v).state == Pick::VirusAlive) target = v;
        ASSERT_GE(target, 0);
        m->PointAtVirus(target);
        m->Release();
        driver.Frame(2);
    }
    // A click on a virus once the picks are used does nothing.
    ASSERT_EQ(m->GetPickState(), Pick::PickViruses);
    int spare = -1;
    for (int v = 62; v >= 0 && spare < 0; --v)
        if (m->GetVirus(v).state == Pick::VirusAlive) spare = v;
    m->PointAtVirus(spare);
    m->Release();
    EXPECT_EQ(m->GetVirus(spare).state, Pick::VirusAlive);
    m->PointAway();
    ASSERT_TRUE(FramesUntil(driver, m, Pick::PickFinished, 6000));
    // What popped, the clicked ones and their chains, by hand from the viruses' records.
    for (int v = 0; v < 63; ++v) {
        if (m->GetVirus(v).state == Pick::VirusAlive) continue;
        if (m->GetVirus(v).doubler)
            doubled = true;
        else
            expected += m->GetVirus(v).value;
    }
    if (doubled) expected *= 2;
    EXPECT_EQ(m->GetPicksUsed(), allowed);
    EXPECT_EQ(m->GetBonusGameTotal(), expected);
    // The summary's click: the record with the spin, back to the reels, paid.
    m->Release();
    EXPECT_EQ(m->GetPickState(), Pick::PickIdle);
    EXPECT_TRUE(m->IsBonusPlayed());
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:" + FormatMoney(static_cast<int>(expected), MoneyFormatUnitsNoSymbol));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + expected);
    EXPECT_EQ(m->GetPicksRemaining(), 0);
}

// Every virus gone with picks left: the pick ends, its picks are dropped and the pill cursor goes
// back to the game's own.
TEST(VideoSlotWimbrelPickTest, ThePickAlsoEndsWhenEveryVirusIsGoneAndItsPicksAreDropped) {
    MouseCursor cursor;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    WimbrelProbe* m = StartAtViruses(driver);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(cursor.GetTextureName(), std::string(VideoSlotWimbrel::BonusFolder) + "Pill1Mouse.png");
    const int allowed = m->GetPicksAllowed();
    m->PointAtVirus(0);
    m->Release();
    for (int v = 0; v < 63; ++v)
        if (m->GetVirus(v).state == Pick::VirusAlive) m->PopVirus(v, 0.0f, 0, true);
    ASSERT_TRUE(FramesUntil(driver, m, Pick::PickFinished, 6000));
    EXPECT_EQ(m->GetPicksRemaining(), allowed - 1);
    m->Release();
    // The pill's picks end with the bonus, and so does its cursor.
    EXPECT_EQ(m->GetPicksRemaining(), 0);
    EXPECT_EQ(m->GetPickState(), Pick::PickIdle);
    EXPECT_EQ(cursor.GetTextureName(), MouseCursor::DefaultTextureName);
}

// Leaving at each step of the pick plays it out at once, as the developer's insta-spin plays it, and
// pays it once: a pill taken at random when none is, the picks left made on viruses still alive, the
// values already popping counted (the doubler doubling). The ledger: the seat gains the credits
// inserted and what the pick pays (1 cent a credit), no spin being played; the pick pays the total
// counted before leaving plus the values of every virus that popped, doubled when the doubler is among
// them, read off the viruses after leaving.
TEST(VideoSlotWimbrelPickTest, LeavingAtEachStepPlaysThePickOutOnce) {
    struct Step {
        const char* name;
        int state;     // -1: the pill clicked, its numbers shown
        int64_t counted;
        int popping; // a virus popping whose value is not counted yet (-1 none)
        bool doublerPopping;
    };
    const Step steps[] = {
        {"choosing a pill", Pick::PickChoosePill, 0, -1, false},
        {"numbers shown", -1, 0, -1, false},
        {"picking, one popping", Pick::PickViruses, 100, 5, false},
        {"picking, the doubler popping", Pick::PickViruses, 100, 5, true},
        {"summary", Pick::PickFinished, 175, -1, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<WimbrelProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t seat = m->GetSeatBalance();
        ASSERT_TRUE(driver.Insert("5"));
        m->SetBetAndLines(1, 25);
        m->SetWindow(BonusWindow(3));
        m->EnterPick();
        if (s.state < 0) {
            driver.Frame(60);
            m->PointAtPill(2);
            m->Release();
            m->PointAway();
            ASSERT_EQ(m->GetPickState(), Pick::PickPillChosen);
        } else {
            m->SetPickState(s.state);
        }
        m->SetPickTotal(s.counted);
        if (s.state == Pick::PickViruses) m->SetPicks(4, 1);
        if (s.popping >= 0) {
            m->Virus(s.popping).value = 50;
            m->Virus(s.popping).doubler = 0;
            m->PopVirus(s.popping, 0.0f, 0, true);
        }
        if (s.doublerPopping) m->PopVirus(m->GetDoublerIndex(), 0.0f, 0, true);
        if (s.doublerPopping && m->GetDoublerIndex() == s.popping) continue; // the draw put both on one virus
        m->CashOutNow(true);
        EXPECT_EQ(m->GetPickState(), Pick::PickIdle);
        int64_t paid = s.counted;
        bool doubled = false;
        for (int v = 0; v < 63; ++v) {
            const auto& virus = m->GetVirus(v);
            if (virus.state == Pick::VirusAlive) continue;
            if (virus.doubler)
                doubled = true;
            else
                paid += virus.value;
        }
        if (doubled) paid *= 2;
        if (s.state != Pick::PickFinished) {
            // Every pick was made.
            EXPECT_EQ(m->GetPicksUsed(), m->GetPicksAllowed());
            EXPECT_GT(m->GetPicksAllowed(), 0);
            EXPECT_GE(paid, 25) << "a virus pays at least the total bet";
        }
        EXPECT_EQ(m->GetSeatBalance(), seat + paid);
        EXPECT_EQ(m->GetCredits(), 0);
        // Once: a second leave pays nothing more.
        m->CashOutNow(true);
        EXPECT_EQ(m->GetSeatBalance(), seat + paid);
    }
}

// Under the developer's insta-spin the pick plays itself at once, from wherever it stands: a pill
// taken at random when none is, the picks left made on viruses still alive, the chains drawn as a
// click draws them. The ledger is read off the viruses that popped: their values, doubled when the
// doubler is among them; the round is recorded once.
TEST(VideoSlotWimbrelPickTest, UnderTheInstaSpinThePickPlaysItselfAtOnce) {
    const std::vector<int> tierPicks = {4, 5, 6, 6, 7, 8};
    for (const bool clickedFirst : {false, true}) {
        SCOPED_TRACE(clickedFirst ? "one virus clicked first" : "no pill taken");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<WimbrelProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("5"));
        m->SetBetAndLines(1, 25);
        m->SetWindow(BonusWindow(4));
        m->EnterPick();
        if (clickedFirst) {
            driver.Frame(60);
            m->PointAtPill(2);
            m->Release();
            m->PointAway();
            ASSERT_TRUE(FramesUntil(driver, m, Pick::PickViruses));
            m->PointAtVirus(30);
            m->Release();
            m->PointAway();
        }
        ASSERT_EQ(m->SessionBytes().size(), 136u);
        m->SetInstant(true);
        driver.Frame();
        ASSERT_EQ(m->GetPickState(), Pick::PickIdle);
        EXPECT_EQ(m->GetScreen(), ScreenReels);
        const int allowed = m->GetPicksAllowed();
        EXPECT_NE(std::find(tierPicks.begin(), tierPicks.end(), allowed), tierPicks.end()) << allowed;
        int64_t expected = 0;
        bool doubled = false;
        int popped = 0;
        for (int v = 0; v < 63; ++v) {
            const auto& virus = m->GetVirus(v);
            if (virus.state == Pick::VirusAlive) continue;
            ++popped;
            if (virus.doubler)
                doubled = true;
            else
                expected += virus.value;
        }
        if (doubled) expected *= 2;
        // Every pick was made (chains can only pop more).
        EXPECT_EQ(m->GetPicksUsed(), allowed);
        EXPECT_GE(popped, allowed);
        EXPECT_GT(expected, 0);
        EXPECT_EQ(m->GetBonusGameTotal(), expected);
        ASSERT_FALSE(m->GetWins().empty());
        EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:" + FormatMoney(static_cast<int>(expected), MoneyFormatUnitsNoSymbol));
        // The round in the session's pick block: one round of that total.
        const std::vector<uint8_t> session = m->SessionBytes();
        EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 104)), expected);
        EXPECT_EQ(m->GetPicksRemaining(), 0);
    }
}
