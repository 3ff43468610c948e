// The Haverel fruit pick and its bonus spins: the prize row and its shuffle in the generator's draw
// order, the pick through the panel with its chime, a bonus spin's fruits and bonus symbols, the
// count-up and the click that pays it at once, the waits between spins, the whole bonus through the
// clock and clicks paid once as "In Game Bonus Paid:", and the developer's insta-spin playing it.
#include "machines/downloads/HaverelRemastered/VideoSlotHaverelRemastered.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/HaverelRemastered/HaverelRemasteredProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace HaverelRemasteredTesting;

namespace {

using H = VideoSlotHaverelRemastered;

// The prizes a bonus opened with `seed` must show: row seed-draw % 3 of the world's rows times the
// total bet, then 100 swaps of the next two draws % 5 each.
std::array<int64_t, 5> ExpectedPrizes(uint32_t seed, bool dream, int64_t totalBet, int* rowOut = nullptr) {
    std::mt19937 gen(seed);
    const int row = static_cast<int>(gen() % 3);
    if (rowOut) *rowOut = row;
    std::array<int64_t, 5> prizes{};
    for (int k = 0; k < 5; ++k)
        prizes[static_cast<size_t>(k)] = (dream ? DreamRows : RealRows)[row][k] * totalBet;
    for (int n = 0; n < 100; ++n) {
        const uint32_t i = gen() % 5;
        const uint32_t j = gen() % 5;
        std::swap(prizes[i], prizes[j]);
    }
    return prizes;
}

std::array<int64_t, 5> PrizesOf(HaverelRemasteredProbe& m) {
    std::array<int64_t, 5> p{};
    for (int k = 0; k < 5; ++k)
        p[static_cast<size_t>(k)] = m.GetPrize(k);
    return p;
}

// Frames until the bonus is in `state` (at most `frames`).
bool FramesUntilState(HeadlessMachineDriver& driver, HaverelRemasteredProbe& m, int state, int frames = 3000) {
    for (int i = 0; i < frames && m.GetBonusState() != state; ++i)
        driver.Frame();
    return m.GetBonusState() == state;
}

} // namespace

// A total bet of 20 (1 a line on 20 lines) in the Dream World: each seed's bonus shows one prize row
// shuffled exactly as the draws say; row 0 is 20, 20, 20, 40 and 100 in some order.
TEST(VideoSlotHaverelRemasteredFruitPickTest, PrizesAreARowOfTheWorldShuffledInDrawOrder) {
    for (int world : {DreamWorld, RealWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<HaverelRemasteredProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 20);
        std::array<int, 3> rowsSeen = {};
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SeedRandom(seed);
            m->EnterBonus();
            int row = -1;
            const std::array<int64_t, 5> expected = ExpectedPrizes(seed, world == DreamWorld, 20, &row);
            EXPECT_EQ(PrizesOf(*m), expected) << "seed " << seed;
            ++rowsSeen[static_cast<size_t>(row)];
            if (world == DreamWorld && row == 0) {
                std::array<int64_t, 5> sorted = PrizesOf(*m);
                std::sort(sorted.begin(), sorted.end());
                EXPECT_EQ(sorted, (std::array<int64_t, 5>{20, 20, 20, 40, 100}));
            }
            EXPECT_EQ(m->GetBonusState(), H::BonusIntro);
            EXPECT_EQ(m->GetPickedFruitSymbol(), 16);
            EXPECT_EQ(m->GetPointedFruit(), -1);
            m->SetState(H::BonusIdle);
        }
        for (int row = 0; row < 3; ++row)
            EXPECT_GT(rowsSeen[static_cast<size_t>(row)], 0) << "row " << row;
    }
}

// The pick panel: the intro fades in, then pointing at a fruit lights it with a mouse-over chime,
// and a click on it picks it; the credits chime says the prize in total bets (1 to 5). A click
// beside the fruits picks nothing.
TEST(VideoSlotHaverelRemasteredFruitPickTest, AClickOnAFruitPicksItWithTheChimeOfItsPrize) {
    struct Case {
        int fruit;
        int sample; // credits chime 1..5
    };
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{3, 4}, Case{4, 5}}) {
        SCOPED_TRACE(c.fruit);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<HaverelRemasteredProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 20);
        m->EnterBonus();
        m->SetPrizes(20, 40, 60, 80, 100);
        m->PointAway();
        m->Release();
        EXPECT_EQ(m->GetBonusState(), H::BonusIntro) << "no pick during the intro";
        ASSERT_TRUE(FramesUntilState(driver, *m, H::BonusPick, 100));
        m->ClearOwnSounds();
        m->Release();
        EXPECT_EQ(m->GetBonusState(), H::BonusPick) << "a click beside the fruits";
        m->PointAtFruit(c.fruit);
        driver.Frame();
        EXPECT_EQ(m->GetPointedFruit(), c.fruit);
        ASSERT_EQ(m->GetOwnSoundsPlayed().size(), 1u);
        EXPECT_GE(m->GetOwnSoundsPlayed()[0], H::SampleMouseOverFirst);
        EXPECT_LT(m->GetOwnSoundsPlayed()[0], H::SampleMouseOverFirst + 5);
        driver.Frame();
        EXPECT_EQ(m->GetOwnSoundsPlayed().size(), 1u) << "the same fruit chimes once";
        m->Release();
        EXPECT_EQ(m->GetBonusState(), H::BonusPicked);
        EXPECT_EQ(m->GetPickedFruitSymbol(), 10 + c.fruit);
        EXPECT_EQ(m->GetOwnSoundsPlayed().back(), H::SampleCreditsFirst + c.sample - 1);
    }
}

// A bonus spin pays the picked fruit's prize for each one in view, and each bonus symbol adds a spin:
// 4 Grapes and 2 bonus symbols at a Grapes prize of 60 pay 240 and add 2 spins.
TEST(VideoSlotHaverelRemasteredFruitPickTest, ABonusSpinPaysThePickedFruitAndAddsSpinsForBonusSymbols) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    m->SetPrizes(20, 40, 60, 80, 100);
    m->Pick(2); // Grapes
    struct Case {
        const char* name;
        HaverelRemasteredProbe::Window window;
        int64_t pay;
        std::vector<std::string> texts;
        int spinsAdded;
    };
    const std::vector<Case> cases = {
        {"4 grapes, 2 bonus symbols",
         {{{12, 10, 12, 9, 11}, {13, 12, 14, 10, 12}, {9, 11, 13, 14, 10}}},
         240,
         {"4 Grapes Pay: 240", "Spins Added: 2"},
         2},
        {"one grape",
         {{{12, 10, 11, 13, 11}, {13, 11, 14, 10, 13}, {14, 11, 13, 14, 10}}},
         60,
         {"1 Grape Pays: 60"},
         0},
        {"no grape, one bonus symbol",
         {{{9, 10, 11, 13, 11}, {13, 11, 14, 10, 13}, {14, 11, 13, 14, 10}}},
         0,
         {"Spins Added: 1"},
         1},
        {"nothing", {{{10, 10, 11, 13, 11}, {13, 11, 14, 10, 13}, {14, 11, 13, 14, 10}}}, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetFreeSpinsLeft(3);
        m->SetWindow(c.window);
        m->EvaluateSpinOfBonus();
        EXPECT_EQ(m->PendingWin(), c.pay);
        EXPECT_EQ(m->GetFreeSpinsLeft(), 3 + c.spinsAdded);
        ASSERT_EQ(m->GetWins().size(), c.texts.size());
        for (size_t i = 0; i < c.texts.size(); ++i) {
            const WinRecord& w = m->GetWins()[i];
            EXPECT_EQ(w.text, c.texts[i]);
            EXPECT_EQ(w.kind, WinKindScatterAnywhere);
            EXPECT_EQ(w.line, -1);
            ASSERT_EQ(w.symbols.size(), 1u);
        }
        if (c.pay > 0) {
            EXPECT_EQ(m->GetWins()[0].amount, c.pay);
            EXPECT_EQ(m->GetWins()[0].symbols[0], 12);
        }
        if (c.spinsAdded > 0) {
            EXPECT_EQ(m->GetWins().back().amount, 0);
            EXPECT_EQ(m->GetWins().back().symbols[0], 9);
            EXPECT_EQ(m->GetWins().back().count, c.spinsAdded);
        }
    }
}

// Each fruit's win texts, one and more.
TEST(VideoSlotHaverelRemasteredFruitPickTest, EachFruitNamesItsWin) {
    const std::array<std::pair<const char*, const char*>, 5> names = {{{" Apples Pay: ", " Apple Pays: "},
                                                                       {" Bananas Pay: ", " Banana Pays: "},
                                                                       {" Grapes Pay: ", " Grape Pays: "},
                                                                       {" Oranges Pay: ", " Orange Pays: "},
                                                                       {" Strawberries Pay: ", " Strawberry Pays: "}}};
    for (int fruit = 0; fruit < 5; ++fruit) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<HaverelRemasteredProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(2, 20);
        m->EnterBonus();
        m->SetPrizes(1000, 1000, 1000, 1000, 1000);
        m->Pick(fruit);
        const int f = 10 + fruit;
        const int other = fruit == 0 ? 11 : 10;
        m->SetWindow({{{f, other, other, other, other}, {other, f, other, other, other}, {other, other, f, other, f}}});
        m->EvaluateSpinOfBonus();
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].text, std::string("4") + names[static_cast<size_t>(fruit)].first + "4000");
        m->SetWindow({{{f, other, other, other, other},
                       {other, other, other, other, other},
                       {other, other, other, other, other}}});
        m->EvaluateSpinOfBonus();
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].text, std::string("1") + names[static_cast<size_t>(fruit)].second + "1000");
    }
}

// Between spins: a win counts up 5 at a time into the paid meter and the bonus's total every 126 ms or
// more; a click moves the rest at once. The next spin waits 2000 ms after the wins were shown; with
// no spin left the award shows.
TEST(VideoSlotHaverelRemasteredFruitPickTest, CountUpClickAndTheWaitBetweenSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    m->Pick(0);
    ASSERT_TRUE(FramesUntilState(driver, *m, H::BonusBetweenSpins, 500));
    EXPECT_EQ(m->GetFreeSpinsLeft(), 4);
    m->SetFreeSpinsLeft(1);
    m->SetPendingWin(40);
    m->Age(200);
    m->Update();
    EXPECT_EQ(m->PendingWin(), 35);
    EXPECT_EQ(m->GetFreeSpinTotal(), 5);
    m->Update();
    EXPECT_EQ(m->PendingWin(), 35) << "not before 126 ms";
    m->Release();
    EXPECT_EQ(m->PendingWin(), 0);
    EXPECT_EQ(m->GetFreeSpinTotal(), 40);
    EXPECT_EQ(m->PaidMeter(), 40);
    EXPECT_TRUE(m->AreWinsAllShown());
    m->Age(1990);
    m->Update();
    EXPECT_EQ(m->GetBonusState(), H::BonusBetweenSpins) << "2000 ms after the count-up";
    m->QueueStops({0, 0, 4, 4, 4});
    m->Age(200);
    m->Update();
    EXPECT_EQ(m->GetBonusState(), H::BonusSpinning);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 0);
    EXPECT_EQ(m->GetFreeSpinsPlayed(), 1);
    // The spin turns on the bonus strips until every reel has stopped.
    for (int i = 0; i < 1000 && m->GetBonusState() == H::BonusSpinning; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetBonusState(), H::BonusBetweenSpins);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins()[0].text, "2 Apples Pay: " + std::to_string(2 * m->GetPrize(0)));
    ASSERT_TRUE(FramesUntilState(driver, *m, H::BonusAward, 2000));
    EXPECT_EQ(m->GetFreeSpinTotal(), 40 + 2 * m->GetPrize(0));
    EXPECT_TRUE(m->GetWins().empty());
}

// A whole bonus through the clock and the clicks: the pick (Apples, 20), the reveal, the spins on the
// bonus strips (stops 0, 0, 4, 4, 4 show two Apples and no bonus symbol; the fourth spin's stops
// 3, 0, 0, 4, 4 show a bonus symbol on reel 1 and two Apples, adding a fifth spin), the award and the
// outro: five spins of two Apples, 200. Then the spin that opened it is evaluated with one "In Game
// Bonus Paid:" record of the total, and the round is recorded.
TEST(VideoSlotHaverelRemasteredFruitPickTest, AWholeBonusIsPaidOnceWithTheSpinThatOpenedIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(Quiet);
    m->EnterBonus();
    m->SetPrizes(20, 40, 60, 80, 100);
    ASSERT_TRUE(FramesUntilState(driver, *m, H::BonusPick, 100));
    m->PointAtFruit(0);
    driver.Frame();
    m->Release();
    ASSERT_EQ(m->GetBonusState(), H::BonusPicked);
    m->QueueStops({0, 0, 4, 4, 4}, 3);
    m->QueueStops({3, 0, 0, 4, 4});
    m->QueueStops({0, 0, 4, 4, 4});
    ASSERT_TRUE(FramesUntilState(driver, *m, H::BonusToSpins, 400));
    EXPECT_EQ(m->GetFreeSpinsLeft(), 4);
    EXPECT_TRUE(m->IsInFreeSpins());
    ASSERT_TRUE(FramesUntilState(driver, *m, H::BonusBetweenSpins, 400));
    EXPECT_EQ(m->GetReelStrip(0, 0), 10) << "the bonus strips";
    ASSERT_TRUE(FramesUntilState(driver, *m, H::BonusAward, 20000));
    EXPECT_EQ(m->GetFreeSpinsPlayed(), 5);
    const int64_t total = m->GetFreeSpinTotal();
    EXPECT_EQ(total, 5 * 2 * 20);
    m->Release();
    ASSERT_EQ(m->GetBonusState(), H::BonusOutro);
    for (int i = 0; i < 1000 && m->IsBonusRunning(); ++i)
        driver.Frame();
    ASSERT_FALSE(m->IsBonusRunning());
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->GetReelStrip(0, 0), 5) << "the main strips again";
    EXPECT_EQ(m->GetWindow(), Quiet) << "the spin that opened the bonus";
    int paidRecords = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("In Game Bonus Paid:", 0) == 0) {
            ++paidRecords;
            EXPECT_EQ(w.amount, total);
            EXPECT_EQ(w.symbols, std::vector<int32_t>{9});
        }
    EXPECT_EQ(paidRecords, 1);
    EXPECT_EQ(m->PendingWin(), total);
    const int64_t credits = m->CreditMeter();
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits + total);
    EXPECT_EQ(LittleEndian::Get32(m->SessionBytes(), 88), 1u) << "the round, in the session's block at 88";
    int logged = 0;
    for (const std::string& line : driver.LogLines())
        if (line.find("Dev Mode: HaverelRemastered fruit pick paid " + std::to_string(total)) != std::string::npos)
            ++logged;
    EXPECT_EQ(logged, 1);
}

// The developer's insta-spin plays a waiting bonus itself: the first fruit, its spins at once, and
// the spin is paid.
TEST(VideoSlotHaverelRemasteredFruitPickTest, TheInstaSpinPlaysAWaitingBonusItself) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(Quiet);
    m->EnterBonus();
    m->SetPrizes(20, 40, 60, 80, 100);
    ASSERT_TRUE(FramesUntilState(driver, *m, H::BonusPick, 100));
    m->QueueStops({0, 0, 4, 4, 4}, 4);
    m->SetInstant(true);
    driver.Frame();
    EXPECT_FALSE(m->IsBonusRunning());
    EXPECT_EQ(m->GetPickedFruitSymbol(), 10);
    EXPECT_EQ(m->GetFreeSpinsPlayed(), 4);
    EXPECT_EQ(m->InGameBonusTotal(), 4 * 2 * 20);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().back().text, "In Game Bonus Paid:160");
    EXPECT_EQ(m->GetWindow(), Quiet) << "the spin that opened it";
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(m->GetReel(r).cells[row].state, CellShown) << "reel " << r << " row " << row;
}

// A bonus spin that wins nothing waits 2000 ms from its reels' stop before the next spin, and draws
// one number for the seat's disappointed look; one that pays draws one for the cheer; one that only
// adds spins draws none.
TEST(VideoSlotHaverelRemasteredFruitPickTest, ASpinEndDrawsTheSeatsLookAndTheNextWaits2000ms) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    m->SetPrizes(20, 40, 60, 80, 100);
    m->Pick(0);
    ASSERT_TRUE(FramesUntilState(driver, *m, H::BonusBetweenSpins, 500));
    struct Case {
        const char* name;
        HaverelRemasteredProbe::Stops stops; // on the bonus strips
        int draws;
        bool won;
    };
    // 4, 4, 4, 4, 4: no Apples, no bonus symbol. 0, 0, 4, 4, 4: two Apples. 3, 4, 4, 4, 4: a bonus symbol.
    for (const Case& c : {Case{"nothing", {4, 4, 4, 4, 4}, 1, false}, Case{"two apples", {0, 0, 4, 4, 4}, 1, true},
                          Case{"a spin added", {3, 4, 4, 4, 4}, 0, false}}) {
        SCOPED_TRACE(c.name);
        m->SetFreeSpinsLeft(2);
        m->QueueStops(c.stops);
        m->Age(3000);
        m->Update();
        ASSERT_EQ(m->GetBonusState(), H::BonusSpinning);
        m->LandReelsNow();
        SeedRandom(99);
        m->Update();
        ASSERT_EQ(m->GetBonusState(), H::BonusBetweenSpins);
        std::mt19937 gen(99);
        for (int i = 0; i < c.draws; ++i)
            gen();
        EXPECT_EQ(RandomUInt32(), gen()) << "draws at the spin's end";
        EXPECT_EQ(m->PendingWin() > 0, c.won);
        if (c.won) m->Release();
        m->Age(1990);
        m->Update();
        EXPECT_EQ(m->GetBonusState(), H::BonusBetweenSpins) << "the wait";
        if (!c.won && c.draws == 0) m->Age(2000); // the spins added show for their 2000 ms first
        m->QueueStops({4, 4, 4, 4, 4});
        m->Age(150); // the next count-up tick after 2000 ms
        m->Update();
        EXPECT_EQ(m->GetBonusState(), H::BonusSpinning) << "2000 ms after the stop";
        m->LandReelsNow();
        m->Update();
        ASSERT_EQ(m->GetBonusState(), H::BonusBetweenSpins);
    }
}

// The status line: between the bonus spins the shown win's text and the total paid, as after a spin;
// while the reels turn the developer's insta-spin reads as the auto spin, and the auto spin alone shows
// the spin message.
TEST(VideoSlotHaverelRemasteredFruitPickTest, TheStatusLineBetweenSpinsAndWhileTheReelsTurn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    m->SetPrizes(20, 40, 60, 80, 100);
    m->Pick(0);
    m->SetState(H::BonusBetweenSpins);
    m->SetInFreeSpins(true);
    m->SetWindow({{{10, 10, 11, 12, 13}, {11, 12, 13, 14, 11}, {12, 13, 14, 11, 12}}});
    m->EvaluateSpinOfBonus();
    m->DrawStatusTexts();
    EXPECT_EQ(m->WinText(), "2 Apples Pay: 40");
    EXPECT_EQ(m->StatusText(), "Total Paid:40");
    EXPECT_EQ(m->Phase(), PhaseInGameBonus) << "the phase stays the bonus's";

    m->SetState(H::BonusIdle);
    m->SetInFreeSpins(false);
    m->ClearWinList();
    m->SetPhase(PhaseSpinning);
    m->SetSpinMessage("Good Luck");
    m->SetInstant(true);
    m->DrawStatusTexts();
    EXPECT_EQ(m->StatusText(), "Dev Mode: Auto Spin Enabled");
    EXPECT_TRUE(m->IsInstaSpin()) << "the option stays as it was";
    m->SetInstant(false);
    m->SetAutoPlayOption(true);
    m->DrawStatusTexts();
    EXPECT_EQ(m->StatusText(), "Good Luck");
    EXPECT_TRUE(m->IsAutoPlay());
}
