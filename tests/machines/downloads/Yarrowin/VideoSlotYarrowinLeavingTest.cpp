// Leaving the Yarrowin machine from a feature's trigger on plays the feature out at once, as the
// developer's insta-spin plays it, pays it once with the spin that started it and records the round
// as its end would. The ledgers are worked out apart from the machine: the spin's lines and scatters
// by the hand line rule (YarrowinHandLedger.h) from the window shown; the geode feature's total, a
// prize being cracked and the rocks left picked in cell order up to the first collect stone, never
// less than the total bet; the climb, whose events are drawn as it is played, pays at least what it
// held (its total and a prize on show) and what its record says.
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"

#include "app/PlayerRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Yarrowin/YarrowinHandLedger.h"
#include "tests/machines/downloads/Yarrowin/YarrowinProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace T = VideoSlotYarrowinTables;
using V = VideoSlotYarrowin;

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(V::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(V::GameId, driver.PlayerId(), record.data(), V::StatsRecordSize, false),
              V::StatsRecordSize);
    return record;
}

// A developer outcome (key 1: the climb, key 2: the geode feature) played until `phase`.
void PlayOutcomeTo(HeadlessMachineDriver& driver, YarrowinProbe& m, OIS::KeyCode key, int phase) {
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(key));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m.PhaseNow() != phase; ++i)
        driver.Frame();
    ASSERT_EQ(m.PhaseNow(), phase);
}

// The geode feature played out from the deal on show: `held`, the prize of the rock being cracked
// (-1 none), then the prizes of the rocks not yet revealed, picked in cell order up to the first
// collect stone; never less than the total bet.
int64_t GeodePlayedOut(const YarrowinProbe& m, int64_t held, int cracking, int64_t totalBet) {
    int64_t total = held + (cracking >= 0 ? m.GetGeodeValue(cracking) : 0);
    bool collected = false;
    for (int cell = 0; cell < T::GeodeCells && !collected; ++cell) {
        const int row = cell % T::GeodeRows;
        if (row < 1 || row > 3 || cell == cracking || m.IsGeodeRevealed(cell)) continue;
        if (m.GetGeodeKind(cell) == T::GeodeCollect)
            collected = true;
        else
            total += m.GetGeodeValue(cell);
    }
    return total == 0 ? totalBet : total;
}

} // namespace

TEST(VideoSlotYarrowinLeavingTest, TheHandLedgerAgreesWithWorkedOutLines) {
    // Line 1 (row 2): wild, wild, Eagle x 3: 1000 doubled. Line 2 (row 1): three Backpacks, 10. Line 3
    // (row 3): a scatter leads, nothing. One scatter pays nothing.
    const YarrowinHandLedger::Window window{{{0, 0, 0, 3, 4}, {10, 10, 5, 5, 5}, {11, 10, 10, 10, 10}}};
    EXPECT_EQ(YarrowinHandLedger::BaseGamePay(window, 1, 3), 2000 + 10);
    EXPECT_EQ(YarrowinHandLedger::BaseGamePay(window, 2, 1), 4000);
}

TEST(VideoSlotYarrowinLeavingTest, LeavingTheClimbPlaysItOutWithTheSpinOnce) {
    enum Where { Trigger, Intro, Reveal, Walk, PrizeShown, HazardShown, CampShown, Summit };
    const char* names[] = {"trigger", "intro", "reveal", "walk", "prize shown", "hazard shown", "camp", "summit"};
    for (int where = Trigger; where <= Summit; ++where) {
        SCOPED_TRACE(names[where]);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = 9100u + static_cast<uint32_t>(where);
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<YarrowinProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        PlayOutcomeTo(driver, *m, OIS::KC_1, where == Trigger ? PhaseBonusGameTriggered : PhaseBonusGame);
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        const auto window = m->GetWindow();
        const int bet = m->GetBetPerLine();
        const int lines = m->GetLinesPlayed();
        int64_t held = 0;
        switch (where) {
        case Reveal:
            m->PointAtBackpack(0);
            m->ReleaseClimb();
            ASSERT_EQ(m->GetFeatureStage(), V::ClimbReveal);
            break;
        case Walk:
            m->SetStage(V::ClimbWalk);
            m->SetClimber(20, 4, true);
            m->SetBonusTotal(30);
            held = 30;
            break;
        case PrizeShown:
            m->SetStage(V::ClimbEventPopup);
            m->SetClimber(13, 0, true);
            m->SetEvent(T::EventPrizeAdvance, 45, 2);
            m->SetBonusTotal(30);
            held = 75;
            break;
        case HazardShown:
            m->SetStage(V::ClimbEventPopup);
            m->SetClimber(13, 0, true);
            m->SetEvent(T::EventBlizzard, 45, 2);
            m->SetBonusTotal(30);
            held = 30;
            break;
        case CampShown:
            m->SetStage(V::ClimbCampPopup);
            m->SetClimber(19, 3, true);
            m->SetBonusTotal(12);
            held = 12;
            break;
        case Summit:
            m->SetStage(V::ClimbSummit);
            m->SetClimber(99, 0, true);
            m->SetBonusTotal(90);
            held = 90;
            break;
        default:
            break;
        }
        driver.Leave();
        const std::vector<uint8_t> record = StoredRecord(driver);
        const int64_t climb = static_cast<int64_t>(LittleEndian::Get64(record, 104));
        EXPECT_GE(climb, held);
        const int64_t won = YarrowinHandLedger::BaseGamePay(window, bet, lines) + climb;
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - static_cast<int64_t>(bet) * lines) * cents);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u); // one spin
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), climb);
        EXPECT_EQ(LittleEndian::Get32(record, 112), 0u);
    }
}

TEST(VideoSlotYarrowinLeavingTest, LeavingTheGeodeFeaturePlaysItOutWithTheSpinOnce) {
    enum Where { Trigger, Fill, Picking, Cracking, ShowAll, Collected };
    const char* names[] = {"trigger", "fill", "picking", "cracking", "show all", "collected"};
    for (int where = Trigger; where <= Collected; ++where) {
        SCOPED_TRACE(names[where]);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = 9200u + static_cast<uint32_t>(where);
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<YarrowinProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        PlayOutcomeTo(driver, *m, OIS::KC_2, where == Trigger ? PhaseInGameBonusTriggered : PhaseInGameBonus);
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        const auto window = m->GetWindow();
        const int bet = m->GetBetPerLine();
        const int lines = m->GetLinesPlayed();
        const int64_t totalBet = static_cast<int64_t>(bet) * lines;
        // The first prize and collect stone of the deal (none before the feature starts).
        int prize = 0;
        int collect = 0;
        if (where != Trigger) {
            while (prize < 29 && m->GetGeodeKind(prize) != T::GeodePrize)
                ++prize;
            while (collect < 29 && m->GetGeodeKind(collect) != T::GeodeCollect)
                ++collect;
            ASSERT_EQ(m->GetGeodeKind(prize), T::GeodePrize);
            ASSERT_EQ(m->GetGeodeKind(collect), T::GeodeCollect);
        }
        int64_t expected = -1; // the trigger: the deal is drawn as the feature opens, after leaving
        switch (where) {
        case Fill:
            expected = GeodePlayedOut(*m, 0, -1, totalBet);
            break;
        case Picking:
            m->SetStage(V::GeodePick);
            m->SetInGameTotal(7 * totalBet);
            expected = GeodePlayedOut(*m, 7 * totalBet, -1, totalBet);
            break;
        case Cracking:
            driver.Frame();
            ASSERT_EQ(m->GetFeatureStage(), V::GeodePick);
            m->SetInGameTotal(2 * totalBet);
            m->PointAtCell(prize / 6, prize % 6);
            m->ReleaseGeode();
            ASSERT_EQ(m->GetFeatureStage(), V::GeodeCrack);
            // The rock being cracked, then the rest in cell order.
            expected = GeodePlayedOut(*m, 2 * totalBet, prize, totalBet);
            break;
        case ShowAll:
            m->SetStage(V::GeodeShowAll);
            expected = totalBet; // a collect stone first
            break;
        case Collected:
            driver.Frame();
            m->PointAtCell(collect / 6, collect % 6);
            m->ReleaseGeode();
            ASSERT_TRUE([&] {
                for (int i = 0; i < 5000 && m->GetFeatureStage() != V::StageIdle; ++i)
                    driver.Frame();
                return m->GetFeatureStage() == V::StageIdle;
            }());
            expected = totalBet;
            break;
        default:
            break;
        }
        driver.Leave();
        const std::vector<uint8_t> record = StoredRecord(driver);
        const int64_t geode = static_cast<int64_t>(LittleEndian::Get64(record, 128));
        if (expected >= 0) {
            EXPECT_EQ(geode, expected);
        } else {
            // Ten prizes of 1 to 8 total bets at most, the total bet at least.
            EXPECT_GE(geode, totalBet);
            EXPECT_LE(geode, 80 * totalBet);
        }
        const int64_t won = YarrowinHandLedger::BaseGamePay(window, bet, lines) + geode;
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - totalBet) * cents);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u); // one spin
        EXPECT_EQ(LittleEndian::Get32(record, 112), 1u);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 0u);
    }
}
