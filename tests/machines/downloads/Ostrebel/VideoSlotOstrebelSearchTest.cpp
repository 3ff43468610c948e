// The house search's flow on the clock and the clicks: one roll per Bonus symbol, the weapons' prizes
// by how many the case has found, the credits finds floating up and paid, the solved case, the game in
// which nothing was found, the search played by the developer's insta-spin, and leaving at each step
// paid once against a ledger worked apart.
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Ostrebel/OstrebelProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotOstrebelTables;

namespace {

using State = VideoSlotOstrebel::HouseSearchState;

// The window of five Bonus symbols (and nothing else that pays or triggers).
const OstrebelProbe::Window FiveBonus = {{{0, 0, 0, 0, 0}, {1, 3, 6, 10, 8}, {8, 10, 1, 3, 6}}};
const OstrebelProbe::Window ThreeBonus = {{{0, 0, 0, 10, 8}, {1, 3, 6, 10, 8}, {8, 10, 1, 3, 6}}};

// The steps a test takes in a search, on a machine and its driver.
struct SearchSteps {
    HeadlessMachineDriver& driver;
    OstrebelProbe* m;

    SearchSteps(HeadlessMachineDriver& d, OstrebelProbe* probe) : driver(d), m(probe) {}
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            driver.Frame();
        }
        return done();
    }
    bool RunUntilState(int32_t state) {
        return RunUntil([this, state] { return m->GetBonusState() == state; });
    }
    // Welcome and rules clicked away: the roll button waits.
    void PassThePopups() {
        ASSERT_EQ(m->GetBonusState(), State::SearchWelcome);
        m->ClickAt(0.5f, 0.5f);
        ASSERT_EQ(m->GetBonusState(), State::SearchRules);
        // While the rules still cross-fade the click does nothing.
        m->ClickAt(0.5f, 0.5f);
        ASSERT_EQ(m->GetBonusState(), State::SearchRules);
        driver.Frame(40);
        m->ClickAt(0.5f, 0.5f);
        ASSERT_EQ(m->GetBonusState(), State::SearchAwaitRoll);
        driver.Frame(20);
    }
    // The board emptied of finds, the piece at (x, y) with `moves` steps to take.
    void ReadyToWalk(int x, int y, int moves, int rolls = 0) {
        for (int bx = 0; bx < 40; ++bx)
            for (int by = 0; by < 32; ++by)
                m->Square(bx, by).content = 0;
        m->SetPiece(x, y);
        m->SetMoves(moves);
        m->SetRolls(rolls);
        m->SetBonusState(State::SearchChooseDirection);
    }
    // The piece on the square below the guest bedroom's door, to walk up into the room.
    void ReadyBelowGuestBedroom(int moves, int rolls) {
        ReadyToWalk(OstrebelTesting::GuestBedroomDoor.x, OstrebelTesting::GuestBedroomDoor.y + 1, moves, rolls);
    }
    // One step right onto whatever lies there; the state once the step is over.
    int32_t StepRight() {
        m->ChooseDirection(T::DirectionRight);
        RunUntil([this] { return m->GetBonusState() != State::SearchStepping; });
        return m->GetBonusState();
    }
};

struct OwnedDriver {
    HeadlessMachineDriver owned{HeadlessOptions::Undrawn()};
};

// A loaded machine with money, the house painted, 2 credits on 25 lines, the window given, the search
// opened as the engine opens it.
struct SearchFixture : OwnedDriver, SearchSteps {
    explicit SearchFixture(const OstrebelProbe::Window& window = ThreeBonus) : SearchSteps(owned, nullptr) {
        m = driver.Start<OstrebelProbe>();
        EXPECT_TRUE(driver.Load());
        m->PaintHouse();
        EXPECT_TRUE(driver.Insert("50"));
        m->SetBetAndLines(2, 25); // 50 credits a spin
        m->SetWindow(window);
        SeedRandom(7);
        m->OpenBonus();
    }
};

} // namespace

TEST(VideoSlotOstrebelSearchTest, FiveBonusSymbolsGiveFiveRollsAndARollOfOneGivesOneStep) {
    SearchFixture f(FiveBonus);
    EXPECT_EQ(f.m->GetRollsLeft(), 5);
    EXPECT_EQ(f.m->GetPopupImage(), "BonusWelcomePopup.png");
    EXPECT_TRUE(f.m->IsSearchInProgress());
    f.PassThePopups();
    // The roll button (or R) rolls once it is fully shown.
    f.m->Key(OIS::KC_R);
    ASSERT_EQ(f.m->GetBonusState(), State::SearchRolling);
    EXPECT_EQ(f.m->GetRollsLeft(), 4);
    ASSERT_TRUE(f.RunUntilState(State::SearchChooseDirection));
    EXPECT_EQ(f.m->GetMovesLeft(), f.m->GetDice() + 1);
    // A roll of one: exactly one step, then the next roll.
    f.ReadyToWalk(3, 4, 1, 4);
    EXPECT_EQ(f.StepRight(), State::SearchAwaitRoll);
    EXPECT_EQ(f.m->GetPieceX(), 4);
    EXPECT_EQ(f.m->GetMovesLeft(), 0);
}

TEST(VideoSlotOstrebelSearchTest, TheNthWeaponOfTheCasePaysFiveSixEightTenFifteenAndTwentyTotalBets) {
    SearchFixture f;
    f.PassThePopups();
    f.ReadyToWalk(2, 4, 6);
    const int64_t expected[6] = {250, 300, 400, 500, 750, 1000}; // 5, 6, 8, 10, 15, 20 x 50
    int64_t total = 0;
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n + 1);
        f.m->Square(f.m->GetPieceX() + 1, 4).content = n + 1;
        f.m->SetBonusState(State::SearchChooseDirection);
        ASSERT_EQ(f.StepRight(), State::SearchWeaponShown);
        EXPECT_EQ(f.m->GetWeaponPrize(), expected[n]);
        EXPECT_EQ(f.m->CountFoundWeapons(), n + 1);
        // The popup takes a click once it is fully shown; the prize goes into the bonus win.
        f.driver.Frame(60);
        f.m->ClickAt(0.5f, 0.5f);
        total += expected[n];
        EXPECT_EQ(f.m->GetBonusGameTotal(), total);
        ASSERT_TRUE(f.RunUntil([&f] { return f.m->GetBonusState() != State::SearchWeaponClosing; }));
        EXPECT_EQ(f.m->GetBonusState(), n < 5 ? State::SearchChooseDirection : State::SearchFinished);
    }
    EXPECT_EQ(f.m->GetBonusGameTotal(), 3200) << "no minimum added to a win";
    EXPECT_EQ(f.m->GetPopupImage(), "ComeBackPopup.png");
    // A weapon square already revealed pays nothing again.
    EXPECT_EQ(f.m->CountFoundWeapons(), 6);
}

TEST(VideoSlotOstrebelSearchTest, ACreditsFindFloatsUpAsThePieceArrivesAndIsPaidAboutThreeQuartersOfASecondLater) {
    SearchFixture f;
    f.PassThePopups();
    f.ReadyToWalk(3, 4, 2);
    f.m->Square(4, 4).content = T::ContentCredits;
    f.m->ChooseDirection(T::DirectionRight);
    ASSERT_TRUE(f.RunUntil([&f] { return f.m->GetCreditsPickupCount() == 1; }));
    EXPECT_EQ(f.m->GetBonusState(), State::SearchStepping) << "before the step completes";
    EXPECT_EQ(f.m->GetBonusGameTotal(), 0);
    ASSERT_TRUE(f.RunUntil([&f] { return f.m->GetCreditsPickupCount() == 0; }));
    const int64_t prize = f.m->GetBonusGameTotal();
    EXPECT_TRUE(prize == 50 || prize == 100 || prize == 150 || prize == 200 || prize == 250) << prize;
    // The credits multiplier's sound played with it.
    const std::vector<std::string>& played = f.m->GetOwnSoundsPlayed();
    EXPECT_NE(
        std::find(played.begin(), played.end(), "Scatter/DrellowScatterMult" + std::to_string(prize / 50) + ".ogg"),
        played.end());
}

TEST(VideoSlotOstrebelSearchTest, AFindStillFloatingWhenTheGameEndsIsPaidBeforeTheMinimumAndOnlyOnce) {
    SearchFixture f;
    f.PassThePopups();
    // The last step lands on credits: the game finishes 250 ms after the piece arrives, before the
    // find's text has faded.
    f.ReadyToWalk(3, 4, 1, 0);
    f.m->Square(4, 4).content = T::ContentCredits;
    f.m->ChooseDirection(T::DirectionRight);
    ASSERT_TRUE(f.RunUntilState(State::SearchFinished));
    const int64_t prize = f.m->GetBonusGameTotal();
    EXPECT_TRUE(prize == 50 || prize == 100 || prize == 150 || prize == 200 || prize == 250) << prize;
    EXPECT_EQ(f.m->GetCreditsPickupCount(), 0u);
    f.driver.Frame(120);
    EXPECT_EQ(f.m->GetBonusGameTotal(), prize) << "paid once";
}

TEST(VideoSlotOstrebelSearchTest, NothingFoundEndsWithTwoTotalBetsPaidWithTheSpin) {
    SearchFixture f;
    f.PassThePopups();
    f.ReadyToWalk(3, 4, 3, 0);
    for (int i = 0; i < 3; ++i) {
        f.m->Key(OIS::KC_D);
        f.RunUntil([&f] { return f.m->GetBonusState() != State::SearchStepping; });
    }
    ASSERT_EQ(f.m->GetBonusState(), State::SearchFinished);
    EXPECT_EQ(f.m->GetBonusGameTotal(), 100);
    EXPECT_EQ(f.m->GetPopupImage(), "ComeBackPopup.png");
    f.driver.Frame(60);
    f.m->ClickAt(0.5f, 0.5f);
    EXPECT_EQ(f.m->GetBonusState(), State::SearchIdle);
    EXPECT_TRUE(f.m->IsSearchInProgress()) << "an unsolved case carries on";
    bool paid = false;
    for (const WinRecord& win : f.m->GetWins())
        paid = paid || win.text == "Bonus Paid:100";
    EXPECT_TRUE(paid);
    const std::vector<uint8_t> session = f.m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 104), 100u);
}

TEST(VideoSlotOstrebelSearchTest, ClearingTheLastSuspectSolvesTheCaseAtOnceForFiftyTotalBets) {
    SearchFixture f;
    f.PassThePopups();
    // One suspect left, hidden in the guest bedroom's first object; the piece below its door.
    for (int s = 0; s < 6; ++s)
        f.m->SetCleared(s, s != 2);
    for (int o = 0; o < T::ObjectCount; ++o) {
        f.m->Object(o).hidesCard = 0;
        f.m->Object(o).suspect = T::NoSuspect;
        f.m->Object(o).prize = 50;
        f.m->Object(o).searched = 0;
    }
    f.m->Object(5).hidesCard = 1;
    f.m->Object(5).suspect = 2;
    f.ReadyBelowGuestBedroom(4, 3);
    f.m->ChooseDirection(T::DirectionUp);
    ASSERT_TRUE(f.RunUntilState(State::SearchChooseBox));
    EXPECT_EQ(f.m->GetCurrentRoom(), 1);
    for (int b = 0; b < 3; ++b) {
        EXPECT_GE(f.m->GetBoxValue(b), 1);
        EXPECT_LE(f.m->GetBoxValue(b), 5);
    }
    f.m->ClickIn(T::PickBoxRects[1]);
    ASSERT_TRUE(f.RunUntilState(State::SearchChooseObject));
    EXPECT_EQ(f.m->GetPicksLeft(), f.m->GetBoxValue(1));
    f.m->ClickIn(T::ObjectRects[1][0]);
    ASSERT_TRUE(f.RunUntilState(State::SearchSuspectCleared));
    f.driver.Frame(30);
    f.m->ClickAt(0.9f, 0.9f);
    ASSERT_EQ(f.m->GetBonusState(), State::SearchFinished);
    EXPECT_EQ(f.m->GetBonusGameTotal(), 2500) << "50 x 50, with picks, steps and rolls left";
    EXPECT_EQ(f.m->GetPopupImage(), "CongratsPopup.png");
    f.driver.Frame(60);
    f.m->ClickAt(0.5f, 0.5f);
    EXPECT_FALSE(f.m->IsSearchInProgress()) << "the next search deals a new case";
}

TEST(VideoSlotOstrebelSearchTest, AnObjectWithoutACardPaysItsPrizeAndTheLastPickLeadsBackOutOfTheRoom) {
    SearchFixture f;
    f.PassThePopups();
    for (int o = 0; o < T::ObjectCount; ++o) {
        f.m->Object(o).hidesCard = 0;
        f.m->Object(o).suspect = T::NoSuspect;
        f.m->Object(o).prize = 150;
        f.m->Object(o).searched = o >= 11 && o <= 14 ? 1 : 0;
    }
    // The kitchen has one object left: every box holds one pick. Two steps are left after the door.
    f.ReadyToWalk(OstrebelTesting::KitchenDoor.x - 1, OstrebelTesting::KitchenDoor.y, 3, 0);
    f.m->ChooseDirection(T::DirectionRight);
    ASSERT_TRUE(f.RunUntilState(State::SearchChooseBox));
    EXPECT_EQ(f.m->GetBoxValue(0), 1);
    f.m->ClickIn(T::PickBoxRects[0]);
    ASSERT_TRUE(f.RunUntilState(State::SearchChooseObject));
    f.m->ClickIn(T::ObjectRects[2][0]);
    ASSERT_TRUE(f.RunUntilState(State::SearchChooseDirection));
    EXPECT_EQ(f.m->GetBonusGameTotal(), 150);
    EXPECT_EQ(f.m->GetPieceX(), OstrebelTesting::KitchenDoor.x - 1) << "pushed out of the searched-out kitchen";
    EXPECT_EQ(f.m->GetMovesLeft(), 2);
}

TEST(VideoSlotOstrebelSearchTest, TheInstaSpinPlaysTheSearchToItsEndAndPaysItWithTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    m->PaintHouse();
    ASSERT_TRUE(driver.Insert("50"));
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    m->SetInstant(true);
    m->SetWindow(FiveBonus);
    m->OpenBonus();
    for (int frame = 0; frame < 10 && m->IsBonusRunning(); ++frame)
        driver.Frame();
    EXPECT_FALSE(m->IsBonusRunning());
    EXPECT_GT(m->GetBonusGameTotal(), 0);
    // Paid with the spin that opened it, once.
    int paid = 0;
    for (const std::string& line : driver.LogLines())
        paid += line.find("Dev Mode: Ostrebel house search paid " + std::to_string(m->GetBonusGameTotal())) !=
                std::string::npos;
    EXPECT_EQ(paid, 1);
}

// The insta-spin steps the way its draw takes, not always the first way open. The piece stands on a
// floor square with floor above and below it; every square is found already but the one below, which
// holds an unfound weapon, and every room is searched out. One step left: stepping down finds the
// case's first weapon, 5 total bets (250 credits at 2 on 25 lines); any other way finds nothing, and a
// search that found nothing pays 2 total bets (100). Over a few seeds both are paid, and nothing else.
TEST(VideoSlotOstrebelSearchTest, TheInstaSpinStepsTheWayItsDrawTakes) {
    int x = -1;
    int y = -1;
    const std::vector<std::string>& house = OstrebelTesting::House();
    for (int by = 1; by + 1 < T::BoardRows && x < 0; ++by)
        for (int bx = 0; bx < T::BoardColumns && x < 0; ++bx)
            if (house[by - 1][bx] == '.' && house[by][bx] == '.' && house[by + 1][bx] == '.') {
                x = bx;
                y = by;
            }
    ASSERT_GE(x, 0) << "no floor square with floor above and below";
    std::set<int64_t> paid;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<OstrebelProbe>();
        ASSERT_TRUE(driver.Load());
        m->PaintHouse();
        ASSERT_TRUE(driver.Insert("50"));
        m->SetBetAndLines(2, 25);
        m->SetWindow(ThreeBonus);
        SeedRandom(7);
        m->OpenBonus();
        SearchSteps f(driver, m);
        f.ReadyToWalk(x, y, 1);
        for (int bx = 0; bx < T::BoardColumns; ++bx)
            for (int by = 0; by < T::BoardRows; ++by)
                m->Square(bx, by).revealed = 1;
        m->Square(x, y + 1).revealed = 0;
        m->Square(x, y + 1).content = 1;
        for (int o = 0; o < T::ObjectCount; ++o)
            m->Object(o).searched = 1;
        m->SetInstant(true);
        SeedRandom(seed);
        for (int frame = 0; frame < 10 && m->IsBonusRunning(); ++frame)
            driver.Frame();
        ASSERT_FALSE(m->IsBonusRunning()) << "seed " << seed;
        paid.insert(m->GetBonusGameTotal());
    }
    EXPECT_EQ(paid, (std::set<int64_t>{100, 250}));
}

// --- leaving ----------------------------------------------------------------------------------------------
// Real World, 1 credit on 25 lines (total bet 25), the reels showing three Bonus symbols that pay
// nothing else; the search opened as the engine opens it. Leaving at each step pays what the search
// holds once, into the balance with the spin, and records one round in the block at 88.

namespace {

struct LeaveCase {
    const char* name;
    // Puts the search in the step to leave at; the win worked by hand (-1: the rest of the search is
    // played at once by its draws, and the balance must gain exactly the round the record holds).
    std::function<void(SearchSteps&)> setUp;
    int64_t won;
    // The rest is a credits find already drawn: 1 to 5 total bets.
    bool creditsFind = false;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

// Every object empty at 75 credits, every suspect cleared but one, whose card lies in the guest
// bedroom's first object.
void OneSuspectLeft(SearchSteps& f) {
    for (int s = 0; s < 6; ++s)
        f.m->SetCleared(s, s != 2);
    for (int o = 0; o < T::ObjectCount; ++o) {
        f.m->Object(o).hidesCard = o == 5 ? 1 : 0;
        f.m->Object(o).suspect = o == 5 ? 2 : T::NoSuspect;
        f.m->Object(o).prize = 75;
        f.m->Object(o).searched = 0;
    }
}

class OstrebelSearchLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

} // namespace

TEST_P(OstrebelSearchLeavingTest, PaysWhatTheSearchHoldsOnceAndRecordsTheRound) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    m->PaintHouse();
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    m->SetWindow(ThreeBonus);
    m->SetBetAndLines(1, 25);
    SearchSteps f{driver, m};
    c.setUp(f);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    driver.Leave();
    std::vector<uint8_t> record(T::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(T::GameId, driver.PlayerId(), record.data(), T::StatsRecordSize, false),
              T::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    const int64_t recorded = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    if (c.won >= 0) {
        EXPECT_EQ(recorded, c.won);
    } else if (c.creditsFind) {
        EXPECT_TRUE(recorded == 25 || recorded == 50 || recorded == 75 || recorded == 100 || recorded == 125)
            << recorded;
    } else {
        EXPECT_GE(recorded, 50) << "at least the minimum of two total bets";
    }
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + recorded) << "the search paid once";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, OstrebelSearchLeavingTest,
    ::testing::Values(LeaveCase{"trigger shown", [](SearchSteps& f) { f.m->SetPhase(PhaseBonusGameTriggered); }, -1},
                      LeaveCase{"welcome", [](SearchSteps& f) { f.m->OpenBonus(); }, -1},
                      LeaveCase{"rolling",
                                [](SearchSteps& f) {
                                    f.m->OpenBonus();
                                    f.PassThePopups();
                                    f.m->Key(OIS::KC_R);
                                },
                                -1},
                      LeaveCase{"last step arriving on credits",
                                [](SearchSteps& f) {
                                    f.m->OpenBonus();
                                    f.PassThePopups();
                                    f.ReadyToWalk(3, 4, 1, 0);
                                    f.m->Square(4, 4).content = T::ContentCredits;
                                    f.m->ChooseDirection(T::DirectionRight);
                                    ASSERT_TRUE(f.RunUntil([&f] { return f.m->GetCreditsPickupCount() == 1; }));
                                    ASSERT_EQ(f.m->GetBonusState(), State::SearchStepping);
                                },
                                -1, true},
                      LeaveCase{"weapon shown after the last step",
                                [](SearchSteps& f) {
                                    f.m->OpenBonus();
                                    f.PassThePopups();
                                    f.ReadyToWalk(3, 4, 1, 0);
                                    f.m->Square(4, 4).content = 3;
                                    f.m->ChooseDirection(T::DirectionRight);
                                    ASSERT_TRUE(f.RunUntilState(State::SearchWeaponShown));
                                },
                                125},
                      LeaveCase{"the last suspect struck out",
                                [](SearchSteps& f) {
                                    f.m->OpenBonus();
                                    f.PassThePopups();
                                    OneSuspectLeft(f);
                                    f.ReadyBelowGuestBedroom(1, 0);
                                    f.m->ChooseDirection(T::DirectionUp);
                                    ASSERT_TRUE(f.RunUntilState(State::SearchChooseBox));
                                    f.m->ClickIn(T::PickBoxRects[0]);
                                    ASSERT_TRUE(f.RunUntilState(State::SearchChooseObject));
                                    f.m->ClickIn(T::ObjectRects[1][0]);
                                    ASSERT_TRUE(f.RunUntilState(State::SearchSuspectCleared));
                                },
                                1250},
                      LeaveCase{"an empty object opening with no pick, step or roll left",
                                [](SearchSteps& f) {
                                    f.m->OpenBonus();
                                    f.PassThePopups();
                                    OneSuspectLeft(f);
                                    f.ReadyBelowGuestBedroom(1, 0);
                                    f.m->ChooseDirection(T::DirectionUp);
                                    ASSERT_TRUE(f.RunUntilState(State::SearchChooseBox));
                                    f.m->ClickIn(T::PickBoxRects[0]);
                                    ASSERT_TRUE(f.RunUntilState(State::SearchChooseObject));
                                    f.m->SetPicks(1);
                                    f.m->ClickIn(T::ObjectRects[1][1]);
                                    ASSERT_EQ(f.m->GetBonusState(), State::SearchObjectOpening);
                                },
                                75},
                      LeaveCase{"the end popup of a search that found nothing",
                                [](SearchSteps& f) {
                                    f.m->OpenBonus();
                                    f.PassThePopups();
                                    f.ReadyToWalk(3, 4, 1, 0);
                                    f.m->ChooseDirection(T::DirectionRight);
                                    ASSERT_TRUE(f.RunUntilState(State::SearchFinished));
                                },
                                50}),
    [](const ::testing::TestParamInfo<LeaveCase>& param) {
        std::string name;
        for (const char* p = param.param.name; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });
