// The Sallowin city tour: the dates from the trigger's run, the tickets by city size, their values,
// the hurry click, an emptied cast, the dates a big city adds, the reviews, and the money: a tour
// played by hand pays the tickets worked out city by city from the cast and the tables, once, with
// the trigger spin's lines; leaving at any step of it pays what the tour's record says, once.
#include "machines/downloads/Sallowin/VideoSlotSallowin.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Sallowin/SallowinProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotSallowinTables;
using S = VideoSlotSallowin;

namespace {

bool SpinIntoTour(HeadlessMachineDriver& driver, SallowinProbe& m) {
    if (!driver.ReleaseKey(OIS::KC_1) || !driver.ReleaseKey(OIS::KC_B)) return false;
    for (int i = 0; i < 3000 && m.GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    return m.GetPhase() == PhaseBonusGame;
}

// The tour's tickets at the city just reached, from the cast, the values and the tables.
int64_t CityTickets(const SallowinProbe& m, int level) {
    int64_t total = 0;
    for (int p = 0; p < T::CastPlaces; ++p)
        if (m.GetCast(p) >= 0)
            total += static_cast<int64_t>(T::TicketsPerMember[level]) * m.GetPerformerValue(m.GetCast(p)) *
                     m.GetBetPerLine();
    return total;
}

// Plays the tour as a player would, clicking through every screen, until it ends or the state
// `stopAt` is first reached (then true is returned with the tour still running). The ledger gets
// the tickets of every city reached.
bool PlayTourByHand(HeadlessMachineDriver& driver, SallowinProbe& m, int64_t& ledger, int stopAt = -1) {
    int32_t last = -1;
    for (int frame = 0; frame < 200000; ++frame) {
        const int32_t state = m.GetFeatureState();
        if (state == stopAt) return true;
        if (state == S::FeatureIdle) return false;
        if (state == S::TourShow && last != S::TourShow)
            ledger += CityTickets(m, m.GetCity(m.GetCurrentCity()).level);
        last = state;
        switch (state) {
        case S::TourOpeningPaper:
        case S::TourCityPrompt:
        case S::TourNewspaper:
        case S::TourComplete:
            m.Release();
            break;
        case S::TourCastChoice:
            for (int i = 0; i < T::PerformerCount; ++i)
                if (m.GetCast(0) != i && m.GetCast(1) != i && m.GetCast(2) != i) {
                    m.PointAtCandidate(i);
                    break;
                }
            driver.Frame();
            m.Release();
            break;
        case S::TourCityChoice:
            for (int c = T::CityCount - 1; c >= 0; --c)
                if (m.GetCity(c).available) {
                    m.PointAtCity(c);
                    break;
                }
            driver.Frame();
            m.Release();
            break;
        default:
            break;
        }
        driver.Frame();
    }
    return false;
}

} // namespace

// --- dates -----------------------------------------------------------------------------------------------

class SallowinDatesTest : public ::testing::TestWithParam<int> {};

TEST_P(SallowinDatesTest, TheTourHasAsManyDatesAsTheBonusRunIsLong) {
    const int run = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    std::array<int, 5> middle{3, 4, 5, 3, 4};
    for (int r = 0; r < run; ++r)
        middle[static_cast<size_t>(r)] = T::SymbolBonus;
    m->SetWindow({std::array<int, 5>{3, 4, 5, 4, 5}, middle, std::array<int, 5>{5, 3, 3, 5, 3}});
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    m->EnterTour();
    EXPECT_EQ(m->GetDatesLeft(), run);
    EXPECT_EQ(m->GetFeatureState(), S::TourPaperFlip);
    EXPECT_EQ(m->GetBonusGameTotal(), 0);
    // The home city is never on offer; the performers' values are the eight of the table, shuffled.
    EXPECT_FALSE(m->GetCity(T::HomeCity).available);
    EXPECT_EQ(m->CountAvailableCities(), 23);
    std::vector<int> values;
    for (int p = 0; p < T::PerformerCount; ++p)
        values.push_back(m->GetPerformerValue(p));
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{2, 3, 4, 4, 5, 5, 9, 20}));
}

INSTANTIATE_TEST_SUITE_P(Runs, SallowinDatesTest, ::testing::Values(3, 4, 5));

// --- tickets ---------------------------------------------------------------------------------------------

struct SallowinTicketCase {
    const char* name;
    int level;
    int castSize;
    int expected;
};

void PrintTo(const SallowinTicketCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class SallowinTicketTest : public ::testing::TestWithParam<SallowinTicketCase> {};

TEST_P(SallowinTicketTest, EachCastMemberSellsTheTicketsOfTheCitysSize) {
    const SallowinTicketCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterTour();
    std::array<int, 6> cast{-1, -1, -1, -1, -1, -1};
    for (int p = 0; p < c.castSize; ++p)
        cast[static_cast<size_t>(p)] = p;
    m->SetCast(cast);
    m->SetCityLevel(7, c.level);
    m->SetCurrentCity(7);
    m->ArriveAtCity();
    EXPECT_EQ(m->GetFeatureState(), S::TourShow);
    EXPECT_EQ(m->GetExpectedTickets(), c.expected);
    int waiting = 0;
    int32_t lastDelay = 0;
    for (int t = 0; t < T::MaxTicketsPerMember; ++t)
        for (int p = 0; p < T::CastPlaces; ++p) {
            const S::TourTicket& ticket = m->GetTicket(p, t);
            if (ticket.state != S::TicketWaiting) continue;
            ++waiting;
            // One after another, 250 ms steps of 1 up to the level's most.
            const int32_t step = ticket.launchDelay - lastDelay;
            EXPECT_EQ(step % 250, 0);
            EXPECT_GE(step, 250);
            EXPECT_LE(step, 250 * T::TicketSteps[c.level]);
            lastDelay = ticket.launchDelay;
        }
    EXPECT_EQ(waiting, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, SallowinTicketTest,
                         ::testing::Values(SallowinTicketCase{"Level0", 0, 3, 3}, SallowinTicketCase{"Level1", 1, 3, 9},
                                           SallowinTicketCase{"Level2", 2, 3, 18},
                                           SallowinTicketCase{"Level3", 3, 3, 30},
                                           SallowinTicketCase{"SixAtLevel3", 3, 6, 60}));

TEST(VideoSlotSallowinTourTest, APerformerOfTwentyAtBetFiveSendsTicketsOfAHundredCredits) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(5, 20);
    m->EnterTour();
    m->SetCast({4, -1, -1, -1, -1, -1});
    m->SetPerformerValue(4, 20);
    m->SetCityLevel(9, 1);
    m->SetCurrentCity(9);
    m->ArriveAtCity();
    m->LaunchTicket(0, 0);
    EXPECT_EQ(m->GetTicket(0, 0).value, 100);
    EXPECT_EQ(m->GetTicket(0, 0).state, S::TicketFlying);
    // A value changed later leaves a ticket already launched alone.
    m->SetPerformerValue(4, 3);
    EXPECT_EQ(m->GetTicket(0, 0).value, 100);
    // The three tickets fly, land, fade and are paid: 100, then 15 and 15.
    for (int i = 0; i < 5000 && m->GetFeatureState() == S::TourShow; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetBonusGameTotal(), 130);
}

TEST(VideoSlotSallowinTourTest, TheHurryClickHalvesTheWaitingDelaysOncePerCity) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterTour();
    m->SetCast({0, 1, 2, -1, -1, -1});
    m->SetCityLevel(5, 3);
    m->SetCurrentCity(5);
    m->ArriveAtCity();
    driver.Frame(20); // some tickets leave
    std::vector<int32_t> before;
    std::vector<int32_t> states;
    for (int p = 0; p < 3; ++p)
        for (int t = 0; t < 10; ++t) {
            before.push_back(m->GetTicket(p, t).launchDelay);
            states.push_back(m->GetTicket(p, t).state);
        }
    m->Release();
    EXPECT_TRUE(m->IsHurried());
    size_t i = 0;
    int halved = 0;
    for (int p = 0; p < 3; ++p)
        for (int t = 0; t < 10; ++t, ++i) {
            const int32_t expected = states[i] == S::TicketWaiting ? before[i] / 2 : before[i];
            EXPECT_EQ(m->GetTicket(p, t).launchDelay, expected) << p << " " << t;
            halved += states[i] == S::TicketWaiting ? 1 : 0;
        }
    EXPECT_GT(halved, 0);
    // A second click at the same city changes nothing.
    std::vector<int32_t> once;
    for (int p = 0; p < 3; ++p)
        for (int t = 0; t < 10; ++t)
            once.push_back(m->GetTicket(p, t).launchDelay);
    m->Release();
    i = 0;
    for (int p = 0; p < 3; ++p)
        for (int t = 0; t < 10; ++t, ++i)
            EXPECT_EQ(m->GetTicket(p, t).launchDelay, once[i]);
    // The next city may be hurried again.
    m->SetCityLevel(6, 3);
    m->SetCurrentCity(6);
    m->ArriveAtCity();
    EXPECT_FALSE(m->IsHurried());
}

TEST(VideoSlotSallowinTourTest, AnEmptiedCastEndsTheShowASecondAfterArrivalWithNothingPaid) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterTour();
    m->SetDatesLeft(0);
    m->SetCast({-1, -1, -1, -1, -1, -1});
    m->SetCityLevel(5, 0); // a small city adds no dates
    m->SetCurrentCity(5);
    m->ArriveAtCity();
    EXPECT_EQ(m->GetExpectedTickets(), 0);
    // 16 ms frames: still showing at 992 ms, over after 1008.
    driver.Frame(62);
    EXPECT_EQ(m->GetFeatureState(), S::TourShow);
    driver.Frame(2);
    EXPECT_EQ(m->GetFeatureState(), S::TourComplete);
    EXPECT_EQ(m->GetBonusGameTotal(), 0);
}

TEST(VideoSlotSallowinTourTest, ABigCityAddsNoMoreDatesThanTheAvailableCitiesLeaveRoomFor) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    int added = 0;
    int capped = 0;
    for (int round = 0; round < 400; ++round) {
        m->EnterTour();
        // Between 0 and 4 cities free beyond the dates left.
        const int free = round % 5;
        const int datesLeft = 2;
        for (int c = 0; c < T::CityCount; ++c)
            m->SetCityAvailable(c, c >= 2 && c < 2 + datesLeft + free);
        const int available = m->CountAvailableCities();
        m->SetDatesLeft(datesLeft);
        m->SetCityLevel(20, 3);
        m->SetCurrentCity(20);
        m->FinishCity();
        const int room = available - datesLeft;
        if (m->AreDatesAddedPending()) {
            ++added;
            EXPECT_GE(m->GetDatesAdded(), 1);
            EXPECT_LE(m->GetDatesAdded(), std::min(3, room)) << round;
            capped += m->GetDatesAdded() == room && room < 3 ? 1 : 0;
        }
        if (room <= 0) {
            EXPECT_FALSE(m->AreDatesAddedPending()) << round;
        }
        EXPECT_EQ(m->GetFeatureState(), S::TourPaperFlip);
    }
    EXPECT_GT(added, 50);
    EXPECT_GT(capped, 0);
    // A small city never adds any; with no dates left the tour is complete.
    m->EnterTour();
    m->SetDatesLeft(0);
    m->SetCityLevel(20, 1);
    m->SetCurrentCity(20);
    m->FinishCity();
    EXPECT_FALSE(m->AreDatesAddedPending());
    EXPECT_EQ(m->GetFeatureState(), S::TourComplete);
}

TEST(VideoSlotSallowinTourTest, ReviewsAddRemoveAndChangePerformers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 20);
    m->EnterTour();
    for (int p = 0; p < T::PerformerCount; ++p)
        m->SetPerformerValue(p, T::PerformerValues[p]); // 2 3 4 4 5 5 9 20
    // Bad news 0: the top performer (value 20) leaves; 1: the lowest (2) leaves.
    m->SetCast({0, 7, 3, -1, -1, -1});
    m->SetReview(0, 0);
    m->ApplyReview();
    EXPECT_EQ(m->GetCast(1), -1);
    m->SetReview(0, 1);
    m->ApplyReview();
    EXPECT_EQ(m->GetCast(0), -1);
    EXPECT_EQ(m->GetCast(2), 3);
    // Bad news 3 and 4 lower a value by 1..4, never below 0; good news 3 and 4 raise it by 1..5.
    m->SetCast({1, 6, -1, -1, -1, -1});
    m->SetReview(0, 3);
    m->ApplyReview();
    EXPECT_GE(m->GetPerformerValue(6), 5);
    EXPECT_LE(m->GetPerformerValue(6), 8);
    m->SetPerformerValue(1, 1);
    m->SetReview(0, 4);
    m->ApplyReview();
    EXPECT_EQ(m->GetPerformerValue(1), 0);
    // The running lowest skips a value of 0 (it is replaced while it is 0): good news 3 raises the
    // lowest performer above 0, here performer 6, by 1..5.
    const int32_t six = m->GetPerformerValue(6);
    m->SetReview(1, 3);
    m->ApplyReview();
    EXPECT_EQ(m->GetPerformerValue(1), 0);
    EXPECT_GE(m->GetPerformerValue(6), six + 1);
    EXPECT_LE(m->GetPerformerValue(6), six + 5);
    // Good news 0..2 bring a performer not yet in the cast into the first empty place.
    m->SetCast({1, -1, 6, -1, -1, -1});
    m->SetReview(1, 0);
    m->ApplyReview();
    ASSERT_GE(m->GetCast(1), 0);
    EXPECT_NE(m->GetCast(1), 1);
    EXPECT_NE(m->GetCast(1), 6);
    // Bad news that removes everyone empties the cast.
    m->SetCast({5, -1, -1, -1, -1, -1});
    m->SetReview(0, 2);
    m->ApplyReview();
    EXPECT_EQ(m->CountCast(), 0);
}

TEST(VideoSlotSallowinTourTest, AClickOnAVisitedOrTheHomeCityDoesNothingNearCitiesGoByBus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterTour();
    m->SetDatesLeft(3);
    m->SetState(S::TourCityChoice);
    m->PointAtCity(T::HomeCity);
    m->Release();
    EXPECT_EQ(m->GetFeatureState(), S::TourCityChoice);
    m->SetCityAvailable(4, false);
    m->PointAtCity(4);
    m->Release();
    EXPECT_EQ(m->GetFeatureState(), S::TourCityChoice);
    // City 2 lies 44 px across and 109 px down from the home city: the bus.
    m->PointAtCity(2);
    m->Release();
    EXPECT_EQ(m->GetFeatureState(), S::TourBusTrip);
    EXPECT_EQ(m->GetDatesLeft(), 2);
    EXPECT_FALSE(m->GetCity(2).available);
    // City 23 is far: the plane, whose frame climbs to 14, holds and lands on 29.
    m->EnterTour();
    m->SetState(S::TourCityChoice);
    m->PointAtCity(23);
    m->Release();
    ASSERT_EQ(m->GetFeatureState(), S::TourPlaneTrip);
    const int32_t duration = m->GetPlane().duration;
    EXPECT_EQ(duration, S::GetTravelTimeMs(S::CityPointX(1), S::CityPointY(1), S::CityPointX(23), S::CityPointY(23),
                                          false));
    bool held = false;
    while (m->GetFeatureState() == S::TourPlaneTrip) {
        driver.Frame();
        if (m->GetPlane().phase == 1) {
            held = true;
            EXPECT_EQ(static_cast<int>(m->GetPlane().currentFrame), 14);
        }
    }
    EXPECT_TRUE(held);
    EXPECT_EQ(m->GetFeatureState(), S::TourShow);
}

// --- money -----------------------------------------------------------------------------------------------

TEST(VideoSlotSallowinTourTest, ATourPlayedByHandPaysEveryTicketOnceWithTheSpin) {
    for (uint32_t seed : {7u, 8u, 9u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = seed;
        options.draw = true; // every screen of the tour drawn on the way
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<SallowinProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t start = m->CreditMeter();
        ASSERT_TRUE(SpinIntoTour(driver, *m));
        const int64_t bet = m->GetBetPerLine();
        const int64_t totalBet = bet * m->GetLinesPlayed();
        int64_t tickets = 0;
        EXPECT_FALSE(PlayTourByHand(driver, *m, tickets));
        EXPECT_GT(tickets, 0);
        EXPECT_EQ(m->GetBonusGameTotal(), tickets);
        int bonusRecords = 0;
        for (const WinRecord& w : m->GetWins())
            if (w.text.rfind("Bonus Paid:", 0) == 0) {
                ++bonusRecords;
                EXPECT_EQ(w.amount, tickets);
            }
        EXPECT_EQ(bonusRecords, 1);
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->CreditMeter(), start - totalBet + TriggerSpinPayPerBet * bet + tickets);
        driver.Leave();
        std::vector<uint8_t> record(136, 0);
        ASSERT_EQ(driver.Stats().ReadStats(S::GameId, driver.PlayerId(), record.data(), 136, false), 136);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), tickets);
    }
}

class SallowinLeavingTest : public ::testing::TestWithParam<int> {};

TEST_P(SallowinLeavingTest, LeavingInTheMiddleOfTheTourPaysItOnce) {
    const int stopAt = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t inserted = m->CreditMeter();
    ASSERT_TRUE(SpinIntoTour(driver, *m));
    const int64_t bet = m->GetBetPerLine();
    const int64_t totalBet = bet * m->GetLinesPlayed();
    int64_t tickets = 0;
    ASSERT_TRUE(PlayTourByHand(driver, *m, tickets, stopAt));
    const int64_t paidSoFar = m->GetBonusGameTotal();
    driver.Leave();
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(S::GameId, driver.PlayerId(), record.data(), 136, false), 136);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    const int64_t tour = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    EXPECT_GE(tour, paidSoFar);
    // One cent a credit: the balance moved by the bet, the spin's lines and the tour, once.
    const int64_t credits = inserted - totalBet + TriggerSpinPayPerBet * bet + tour;
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance - inserted + credits);
    // The common part of the record agrees.
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 16)), totalBet);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 24)), TriggerSpinPayPerBet * bet + tour);
}

INSTANTIATE_TEST_SUITE_P(Steps, SallowinLeavingTest,
                         ::testing::Values(S::TourPaperFlip, S::TourOpeningPaper, S::TourCastChoice,
                                           S::TourCastReveal, S::TourCityPrompt, S::TourCityChoice, S::TourPlaneTrip, S::TourShow,
                                           S::TourNewspaper, S::TourComplete),
                         [](const ::testing::TestParamInfo<int>& p) { return "State" + std::to_string(p.param); });

TEST(VideoSlotSallowinTourTest, TheInstaSpinPlaysTheTourAtOnceAndPaysItOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t start = m->CreditMeter();
    ASSERT_TRUE(SpinIntoTour(driver, *m));
    const int64_t bet = m->GetBetPerLine();
    const int64_t totalBet = bet * m->GetLinesPlayed();
    m->SetInstant(true);
    driver.Frame();
    m->SetInstant(false);
    EXPECT_EQ(m->GetFeatureState(), S::FeatureIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    const int64_t tour = m->GetBonusGameTotal();
    EXPECT_GT(tour, 0);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), start - totalBet + TriggerSpinPayPerBet * bet + tour);
    bool logged = false;
    for (const std::string& line : driver.LogLines())
        logged = logged || line.find("Dev Mode: Sallowin city tour paid " + std::to_string(tour)) != std::string::npos;
    EXPECT_TRUE(logged);
}
