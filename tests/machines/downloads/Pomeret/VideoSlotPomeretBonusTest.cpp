// The Pomeret machine's two bonus games: the coin toss between them, the door pick's deals (their
// prize ranges round by round, the bet on the drawn part only), its rounds played by clicks against
// a ledger worked from the doors dealt (the Exit pays all five doors, a monster its own), the escape's
// deal, its runs across floors and its prizes against a ledger, the credits sound of a prize, and
// leaving at each step of both games.
#include "machines/downloads/Pomeret/VideoSlotPomeret.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Pomeret/PomeretProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>
#include <string>
#include <vector>

namespace T = VideoSlotPomeretTables;
using P = VideoSlotPomeret;

namespace {

// Real World stops with Bonus symbols in row 2 of reels 1 to 3 (line 1) and no other trigger:
//   Cave      Cave      Cave      Cave     Tree
//   Bonus     Bonus     Bonus     Rat      Cauldron
//   Cauldron  Cauldron  Cauldron  Scatter  Cave
// Line 2 pays four Caves, 100; line 3 three Cauldrons, 5; lines 7 (3 3 2 1 1) and 11 (3 3 2 3 3)
// two Cauldrons, 2 each: 109 a credit.
const std::array<int, 5> ThreeBonusStops{7, 7, 7, 1, 40};
constexpr int64_t ThreeBonusStopsPay = 109;

// Frames until the bonus state is one of `states` (or the frames run out).
bool RunUntil(HeadlessMachineDriver& driver, PomeretProbe& m, std::set<int> states, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
        if (states.count(m.GetBonusState())) return true;
        driver.Frame();
    }
    return states.count(m.GetBonusState()) != 0;
}

int FindDoorOf(const PomeretProbe& m, bool exit) {
    for (int d = 0; d < T::DoorCount; ++d)
        if ((m.GetDoorContent(d) == T::DoorExit) == exit) return d;
    return -1;
}

} // namespace

TEST(VideoSlotPomeretBonusTest, ACoinTossChoosesTheBonusGameWhateverTheCount) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    std::map<int, int> kinds;
    for (const std::array<int, 5>& stops : {ThreeBonusStops, std::array<int, 5>{7, 7, 7, 7, 7}}) {
        m->ShowStops(stops);
        const int count = m->CountTriggerSymbols();
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            SeedRandom(seed);
            m->StartBonusGame();
            ++kinds[m->GetBonusKind()];
            if (m->GetBonusKind() == P::BonusDoorPick) {
                EXPECT_EQ(m->GetBonusState(), P::DoorWaitingForPick);
                EXPECT_EQ(m->GetPicksLeft(), count);
            } else {
                EXPECT_EQ(m->GetBonusState(), P::EscapeDirections);
                EXPECT_EQ(m->GetGirlFloor(), 2);
                EXPECT_EQ(m->GetGirlX(), 645);
            }
            EXPECT_EQ(m->GetBonusRunningTotal(), 0);
        }
    }
    EXPECT_GT(kinds[P::BonusDoorPick], 150);
    EXPECT_GT(kinds[P::BonusEscape], 150);
}

// --- the door pick ------------------------------------------------------------------------------------------

TEST(VideoSlotPomeretBonusTest, DoorPrizesRiseRoundByRoundAndOnlyTheDrawnPartGrowsWithTheBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    SeedRandom(104u);
    const int bounds[5][2] = {{5, 60}, {15, 100}, {30, 200}, {60, 500}, {100, 900}};
    m->SetBetAndLines(1, 25);
    for (int round = 0; round < 5; ++round) {
        m->SetPicks(5 - round, 5);
        int lowest = 1 << 30;
        int highest = 0;
        for (int deal = 0; deal < 3000; ++deal) {
            m->DealDoors();
            std::multiset<int> contents;
            for (int d = 0; d < T::DoorCount; ++d) {
                contents.insert(m->GetDoorContent(d));
                lowest = std::min(lowest, m->GetDoorPrize(d));
                highest = std::max(highest, m->GetDoorPrize(d));
            }
            ASSERT_EQ(contents, (std::multiset<int>{0, 1, 2, 3, 4})) << "four monsters and the Exit";
        }
        EXPECT_EQ(lowest, bounds[round][0]) << round;
        EXPECT_EQ(highest, bounds[round][1]) << round;
    }
    // At 5 a line the first round's prizes are 5 + 5k, k = 0..55, each of them dealt.
    m->SetBetAndLines(5, 25);
    m->SetPicks(3, 3);
    std::set<int> prizes;
    for (int deal = 0; deal < 3000; ++deal) {
        m->DealDoors();
        for (int d = 0; d < T::DoorCount; ++d)
            prizes.insert(m->GetDoorPrize(d));
    }
    std::set<int> expected;
    for (int k = 0; k <= 55; ++k)
        expected.insert(5 + 5 * k);
    EXPECT_EQ(prizes, expected);
}

// Three rounds played by clicks: the Exit, a monster, the Exit again (or a monster when the Exit
// stands where the first round's pick was). The ledger adds what each pick pays from the doors as
// dealt; the machine's total must agree round by round and be paid once with the spin's lines.
TEST(VideoSlotPomeretBonusTest, TheExitPaysAllFiveDoorsAndAMonsterItsOwnRoundByRound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(2, 25);
    m->ShowStops(ThreeBonusStops);
    SeedRandom(4u);
    m->EnterBonusOfKind(P::BonusDoorPick);
    ASSERT_EQ(m->GetPicksLeft(), 3);
    int64_t ledger = 0;
    const bool pickExit[3] = {true, false, true};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(m->GetBonusState(), P::DoorWaitingForPick);
        // A click beside the doors uses no pick.
        m->PointAway();
        m->Release();
        EXPECT_EQ(m->GetBonusState(), P::DoorWaitingForPick);
        EXPECT_EQ(m->GetPicksLeft(), 3 - round);
        const int door = FindDoorOf(*m, pickExit[round]);
        ASSERT_GE(door, 0);
        int64_t pays = 0;
        for (int d = 0; d < T::DoorCount; ++d)
            if (pickExit[round] || d == door) pays += m->GetDoorPrize(d);
        m->PointAtDoor(door);
        m->Release();
        EXPECT_EQ(m->GetBonusState(), P::DoorOpening);
        EXPECT_EQ(m->GetPickedDoor(), door);
        EXPECT_EQ(m->GetPicksLeft(), 2 - round);
        // Clicks while the door opens are ignored.
        m->PointAtDoor((door + 1) % T::DoorCount);
        m->Release();
        EXPECT_EQ(m->GetPickedDoor(), door);
        ASSERT_TRUE(RunUntil(driver, *m, {pickExit[round] ? P::DoorHoldAfterExit : P::DoorHoldAfterMonster}));
        for (int d = 0; d < T::DoorCount; ++d) {
            EXPECT_TRUE(m->IsDoorPrizeShown(d)) << d;
            EXPECT_EQ(m->IsDoorPrizeGrey(d), !pickExit[round] && d != door) << d;
        }
        // The round's prize is added once its doors have closed.
        EXPECT_EQ(m->GetBonusRunningTotal(), ledger);
        ASSERT_TRUE(RunUntil(driver, *m, {P::DoorWaitingForPick, P::DoorEndScreen}));
        ledger += pays;
        EXPECT_EQ(m->GetBonusRunningTotal(), ledger);
    }
    ASSERT_EQ(m->GetBonusState(), P::DoorEndScreen);
    driver.Frame(30);
    EXPECT_EQ(m->GetBonusState(), P::DoorEndScreen) << "the end screen waits for a click";
    const int64_t before = m->CreditMeter();
    m->Release();
    EXPECT_EQ(m->GetBonusState(), P::BonusIdle);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:" + FormatMoney(static_cast<int>(ledger), MoneyFormatUnitsNoSymbol));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), before + ledger + 2 * ThreeBonusStopsPay);
}

// --- the escape ------------------------------------------------------------------------------------------------

TEST(VideoSlotPomeretBonusTest, TheEscapeDealsThreeMonstersAndPrizesOfItsCount) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    SeedRandom(218u);
    // Count 5 at 5 a line: 80 + 5k, k = 0..820.
    m->SetBetAndLines(5, 25);
    m->ShowStops({7, 7, 7, 7, 7});
    ASSERT_EQ(m->CountTriggerSymbols(), 5);
    int lowest = 1 << 30;
    int highest = 0;
    for (int deal = 0; deal < 2000; ++deal) {
        m->SetUpEscape();
        int monsters = 0;
        for (int d = 0; d < T::EscapeDoorCount; ++d) {
            const P::EscapeDoor& door = m->GetEscapeDoor(d);
            monsters += door.isSafe == 0;
            ASSERT_EQ((door.prize - 80) % 5, 0) << door.prize;
            lowest = std::min(lowest, door.prize);
            highest = std::max(highest, door.prize);
            EXPECT_EQ(door.x, T::EscapeDoorX[d]);
            EXPECT_EQ(door.y, T::EscapeDoorY[d]);
            EXPECT_GE(door.style, 0);
            EXPECT_LE(door.style, 2);
            EXPECT_EQ(door.opened, 0);
        }
        ASSERT_EQ(monsters, 3);
    }
    EXPECT_GE(lowest, 80);
    EXPECT_LE(highest, 4180);
    EXPECT_LE(lowest, 120);
    EXPECT_GE(highest, 4100);
    // Counts 3 and 4 at 1 a line.
    m->SetBetAndLines(1, 25);
    for (const auto& [stops, lo, hi] :
         {std::tuple<std::array<int, 5>, int, int>{ThreeBonusStops, 15, 180},
          std::tuple<std::array<int, 5>, int, int>{std::array<int, 5>{7, 7, 7, 7, 40}, 50, 450}}) {
        m->ShowStops(stops);
        for (int deal = 0; deal < 200; ++deal) {
            m->SetUpEscape();
            for (int d = 0; d < T::EscapeDoorCount; ++d) {
                EXPECT_GE(m->GetEscapeDoor(d).prize, lo);
                EXPECT_LE(m->GetEscapeDoor(d).prize, hi);
            }
        }
    }
}

TEST(VideoSlotPomeretBonusTest, TheCreditsSoundOfAPrizeGoesByTheTotalBet) {
    // 25 lines at 2 credits: T = 50.
    EXPECT_EQ(P::EscapeCreditsSound(400, 50), 4); // Credits5
    EXPECT_EQ(P::EscapeCreditsSound(300, 50), 3); // Credits4
    EXPECT_EQ(P::EscapeCreditsSound(200, 50), 2);
    EXPECT_EQ(P::EscapeCreditsSound(100, 50), 1);
    EXPECT_EQ(P::EscapeCreditsSound(99, 50), 0); // Credits1
}

// A safe door on the girl's own floor, then a monster door on the bottom floor: she collects the
// first prize, comes out of another door, runs down two floors and is caught. The ledger is the
// two doors' prizes as set.
TEST(VideoSlotPomeretBonusTest, TheEscapePaysEachDoorGoneThroughAndEndsAtAMonster) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->ShowStops(ThreeBonusStops);
    SeedRandom(9u);
    m->EnterBonusOfKind(P::BonusEscape);
    for (int d = 0; d < T::EscapeDoorCount; ++d)
        m->SetEscapeDoor(d, d != 12, 10 + d);
    m->SetEscapeDoor(3, true, 120);
    m->SetEscapeDoor(12, false, 777);
    ASSERT_EQ(m->GetBonusState(), P::EscapeDirections);
    m->PointAtEscapeDoor(3);
    m->Release(); // dismisses the directions only
    EXPECT_EQ(m->GetBonusState(), P::EscapeWaitingForPick);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), P::EscapeRunning);
    EXPECT_EQ(m->GetPickedDoor(), 3);
    EXPECT_FALSE(m->IsGirlFacingRight()) << "door 3 lies left of the girl";
    ASSERT_TRUE(RunUntil(driver, *m, {P::EscapePrizeCollected}));
    EXPECT_EQ(m->GetBonusRunningTotal(), 120);
    EXPECT_EQ(m->GetEscapeDoor(3).opened, 1);
    EXPECT_NE(m->GetComeOutDoor(), 3);
    ASSERT_TRUE(RunUntil(driver, *m, {P::EscapeWaitingForPick}));
    // An opened door is neither lit nor picked again.
    m->PointAtEscapeDoor(3);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), P::EscapeWaitingForPick);
    // The monster on the bottom floor: the floors she runs on, in order.
    m->PointAtEscapeDoor(12);
    m->Release();
    ASSERT_EQ(m->GetBonusState(), P::EscapeRunning);
    std::vector<int> floors{m->GetGirlFloor()};
    for (int i = 0; i < 5000 && m->GetBonusState() != P::EscapeGameOver; ++i) {
        driver.Frame();
        if (m->GetEscapeStep() == P::GirlRunningStep && m->GetGirlFloor() != floors.back())
            floors.push_back(m->GetGirlFloor());
        if (m->GetEscapeStep() == P::GirlRunningStep) {
            ASSERT_GE(m->GetGirlX(), -210);
            ASSERT_LE(m->GetGirlX(), 910);
        }
    }
    ASSERT_EQ(m->GetBonusState(), P::EscapeGameOver);
    EXPECT_EQ(floors.back(), 0);
    EXPECT_EQ(m->GetBonusRunningTotal(), 120 + 777);
    EXPECT_EQ(m->GetEscapeStep(), P::GirlGone);
    const int64_t before = m->CreditMeter();
    m->Release();
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), before + 897 + ThreeBonusStopsPay);
}

TEST(VideoSlotPomeretBonusTest, AFirstPickBehindAMonsterPaysThatDoorsPrizeAlone) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->ShowStops(ThreeBonusStops);
    m->EnterBonusOfKind(P::BonusEscape);
    m->SetEscapeDoor(4, false, 64);
    m->Release();
    m->PointAtEscapeDoor(4);
    m->Release();
    ASSERT_TRUE(RunUntil(driver, *m, {P::EscapeGameOver}));
    EXPECT_EQ(m->GetBonusRunningTotal(), 64);
    EXPECT_EQ(m->GetEscapeDoor(4).opened, 1);
}

// The developer's insta-spin plays a bonus game at once with random picks (from wherever it
// stands) and pays it with its spin; each round goes into the block of its kind.
TEST(VideoSlotPomeretBonusTest, TheDevelopersInstaSpinPlaysTheBonusGameAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->ShowStops(ThreeBonusStops);
    int64_t paid[2] = {0, 0};
    for (int round = 0; round < 6; ++round) {
        const int kind = round % 2;
        SCOPED_TRACE(round);
        m->EnterBonusOfKind(kind);
        // The second time of each kind, a pick is already under way.
        int64_t held = 0;
        if (round >= 2 && kind == P::BonusDoorPick) {
            m->PointAtDoor(2);
            m->Release();
            ASSERT_EQ(m->GetBonusState(), P::DoorOpening);
            held = m->GetDoorContent(2) == T::DoorExit ? 0 : m->GetDoorPrize(2);
            if (held == 0)
                for (int d = 0; d < T::DoorCount; ++d)
                    held += m->GetDoorPrize(d);
        }
        const int64_t before = m->CreditMeter();
        m->SetInstant(true);
        driver.Frame();
        m->SetInstant(false);
        EXPECT_EQ(m->GetBonusState(), P::BonusIdle);
        ASSERT_FALSE(m->GetWins().empty());
        const int64_t bonus = m->GetBonusGameTotal();
        EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:" + FormatMoney(static_cast<int>(bonus), MoneyFormatUnitsNoSymbol));
        // Three picks pay at least 5 + 15 + 30 and the pick under way; an escape at least one door.
        EXPECT_GE(bonus, kind == P::BonusDoorPick ? 50 + held : 15);
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->CreditMeter(), before + bonus + ThreeBonusStopsPay);
        paid[kind] += bonus;
    }
    // Doors set by hand, so that any random pick pays the same: the last pick behind an Exit
    // everywhere pays all five doors, behind a monster everywhere its own; an escape of monsters only
    // ends at the first door.
    struct Fixed {
        int kind;
        int content; // the door pick's doors, or -1 for the escape
        int64_t pays;
    };
    for (const Fixed& f : {Fixed{P::BonusDoorPick, T::DoorExit, 150}, Fixed{P::BonusDoorPick, T::DoorWitch, 30},
                           Fixed{P::BonusEscape, -1, 9}}) {
        m->EnterBonusOfKind(f.kind);
        m->SetRunningTotal(1000);
        if (f.kind == P::BonusDoorPick) {
            m->SetPicks(1, 3);
            for (int d = 0; d < T::DoorCount; ++d)
                m->SetDoor(d, f.content, f.content == T::DoorExit ? 10 * (d + 1) : 30);
        } else {
            for (int d = 0; d < T::EscapeDoorCount; ++d)
                m->SetEscapeDoor(d, false, 9);
        }
        m->SetInstant(true);
        driver.Frame();
        m->SetInstant(false);
        EXPECT_EQ(m->GetBonusGameTotal(), 1000 + f.pays);
        ASSERT_TRUE(driver.WaitForIdle());
        paid[f.kind] += 1000 + f.pays;
    }
    driver.Leave();
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotPomeret::GameId, driver.PlayerId(), record.data(), 136, false), 136);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 5u);
    EXPECT_EQ(LittleEndian::Get32(record, 112), 4u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), paid[0]);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 128)), paid[1]);
}

// --- leaving --------------------------------------------------------------------------------------------------

struct PomeretLeavingCase {
    const char* name;
    int kind;
    int rounds;    // door pick: rounds finished first (picking the Exit); escape: safe doors first
    int stopState; // the state where the player leaves
    bool pickExit; // door pick: the last pick is the Exit
};

void PrintTo(const PomeretLeavingCase& c, std::ostream* os) {
    *os << c.name;
}

class PomeretLeavingTest : public ::testing::TestWithParam<PomeretLeavingCase> {};

// The bonus played by clicks up to the case's state (the generator seeded with 77 as it opens): the
// ledger of what it holds there, worked from the doors as dealt, and the picks made so far.
void ReachLeavingState(HeadlessMachineDriver& driver, PomeretProbe& m, const PomeretLeavingCase& c, int64_t& ledger,
                       int& picksMade) {
    ledger = 0;
    picksMade = 0;
    m.SetBetAndLines(1, 25);
    m.ShowStops(ThreeBonusStops);
    SeedRandom(77u);
    m.EnterBonusOfKind(c.kind);
    if (c.kind == P::BonusDoorPick) {
        for (int round = 0; round <= c.rounds; ++round) {
            const bool last = round == c.rounds;
            if (last && c.stopState == P::DoorWaitingForPick) break;
            const bool exit = last ? c.pickExit : true;
            const int door = FindDoorOf(m, exit);
            int64_t pays = 0;
            for (int d = 0; d < T::DoorCount; ++d)
                if (exit || d == door) pays += m.GetDoorPrize(d);
            m.PointAtDoor(door);
            m.Release();
            ledger += pays;
            ++picksMade;
            if (last && c.stopState == P::DoorEndScreen) {
                ASSERT_TRUE(RunUntil(driver, m, {P::DoorEndScreen}));
                break;
            }
            ASSERT_TRUE(RunUntil(driver, m, {last ? c.stopState : P::DoorWaitingForPick}));
        }
    } else {
        m.Release(); // the directions
        for (int d = 0; d < T::EscapeDoorCount; ++d)
            m.SetEscapeDoor(d, d != 12, 30 + d);
        for (int round = 0; round < c.rounds; ++round) {
            const int door = 5 + round; // safe doors on the middle floor
            ASSERT_TRUE(RunUntil(driver, m, {P::EscapeWaitingForPick}));
            m.PointAtEscapeDoor(door);
            m.Release();
            ledger += 30 + door;
            ASSERT_TRUE(RunUntil(driver, m, {P::EscapePrizeCollected}));
        }
        ASSERT_TRUE(RunUntil(driver, m, {P::EscapeWaitingForPick}));
        if (c.stopState != P::EscapeWaitingForPick) {
            m.PointAtEscapeDoor(12);
            m.Release();
            ledger += 30 + 12;
            ++picksMade; // the monster's door: the game is over
            ASSERT_TRUE(RunUntil(driver, m, {c.stopState}));
        }
    }
    ASSERT_EQ(m.GetBonusState(), c.stopState);
}

// Leaving plays the bonus on from where it stands as the developer's insta-spin plays it (the picks
// left at random, from the generator) and pays it once: exactly what the insta-spin pays from the same
// moment and seed, never less than what the bonus holds (the rounds finished, the prize of a door
// already picked) and the least the picks left pay (a round's lowest prize each; the escape's one
// monster door, 42, once the girl is still free). The ledger is worked from the doors as dealt; the
// balance on disk and the record agree.
TEST_P(PomeretLeavingTest, LeavingPlaysTheBonusOnAndPaysItOnce) {
    const PomeretLeavingCase& c = GetParam();
    int64_t insta = 0;
    {
        HeadlessMachineDriver twin(HeadlessOptions::Undrawn().Developer());
        auto* m = twin.Start<PomeretProbe>();
        ASSERT_TRUE(twin.Load());
        ASSERT_TRUE(twin.Insert("20"));
        int64_t held = 0;
        int picks = 0;
        ReachLeavingState(twin, *m, c, held, picks);
        ASSERT_FALSE(HasFatalFailure());
        m->SetInstant(true);
        twin.Frame();
        m->SetInstant(false);
        ASSERT_EQ(m->GetBonusState(), P::BonusIdle);
        insta = m->GetBonusGameTotal();
    }
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    int64_t ledger = 0;
    int picksMade = 0;
    ReachLeavingState(driver, *m, c, ledger, picksMade);
    ASSERT_FALSE(HasFatalFailure());
    int64_t least = ledger;
    if (c.kind == P::BonusDoorPick) {
        const int64_t lowest[3] = {5, 15, 30}; // the rounds' lowest prizes at 1 credit a line
        for (int round = picksMade; round < 3; ++round)
            least += lowest[round];
    } else if (picksMade == 0) {
        least += 30 + 12;
    }
    EXPECT_GE(insta, least) << "the bonus played on pays at least what it holds and the picks left";
    const int64_t inserted = m->CreditMeter();
    driver.Leave();
    // One cent a credit: no spin was bet; the bonus and the reels' own lines were paid once.
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + insta + ThreeBonusStopsPay) << "inserted " << inserted;
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotPomeret::GameId, driver.PlayerId(), record.data(), 136, false), 136);
    const size_t block = c.kind == P::BonusDoorPick ? 88 : 112;
    EXPECT_EQ(LittleEndian::Get32(record, block), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, block + 16)), insta);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PomeretLeavingTest,
    ::testing::Values(PomeretLeavingCase{"DoorsBeforeAnyPick", P::BonusDoorPick, 0, P::DoorWaitingForPick, true},
                      PomeretLeavingCase{"DoorsExitOpening", P::BonusDoorPick, 0, P::DoorOpening, true},
                      PomeretLeavingCase{"DoorsMonsterPrizeShown", P::BonusDoorPick, 1, P::DoorPrizeShowing, false},
                      PomeretLeavingCase{"DoorsExitOthersOpen", P::BonusDoorPick, 1, P::DoorOthersOpenAfterExit, true},
                      PomeretLeavingCase{"DoorsExitClosing", P::BonusDoorPick, 0, P::DoorClosingAfterExit, true},
                      PomeretLeavingCase{"DoorsMonsterHold", P::BonusDoorPick, 2, P::DoorHoldAfterMonster, false},
                      PomeretLeavingCase{"DoorsSecondRoundWaiting", P::BonusDoorPick, 1, P::DoorWaitingForPick, true},
                      PomeretLeavingCase{"DoorsEndScreen", P::BonusDoorPick, 2, P::DoorEndScreen, true},
                      PomeretLeavingCase{"EscapeWaiting", P::BonusEscape, 1, P::EscapeWaitingForPick, true},
                      PomeretLeavingCase{"EscapeRunningToAMonster", P::BonusEscape, 2, P::EscapeRunning, true},
                      PomeretLeavingCase{"EscapeDoorOpens", P::BonusEscape, 0, P::EscapeDoorOpens, true},
                      PomeretLeavingCase{"EscapeGameOver", P::BonusEscape, 1, P::EscapeGameOver, true}));
