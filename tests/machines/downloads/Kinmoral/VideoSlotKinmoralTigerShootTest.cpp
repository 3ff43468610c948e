// The tiger shoot in the order it draws: the pouches shuffled by 100 swaps, the prizes of every
// place dealt anew at each shot (kind = draw % 6, r = draw & 1 but for the coconut), tigers only from
// the second shot (three distinct places, 3 in 16), a tiger doubling the total; whole rounds played
// by clicks against a ledger worked from the generator's draws and the prize table.
#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Kinmoral/KinmoralFlows.h"
#include "tests/machines/downloads/Kinmoral/KinmoralProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace T = VideoSlotKinmoralTables;
using KinmoralFlows::FramesUntil;

namespace {

constexpr int64_t TotalBet = 25; // 1 credit on 25 lines

int CountTigers(const KinmoralProbe& m) {
    int n = 0;
    for (int p = 0; p < 16; ++p)
        n += m.GetPrizeKind(p) == T::TigerKind;
    return n;
}

} // namespace

// The start draws, in order: the pouches' 100 swaps (i, then j), the first deal, the place the tiger
// peeks from first and its next peek. Worked from the generator as it stood.
TEST(VideoSlotKinmoralTigerShootTest, TheStartShufflesThePouchesAndDealsInTheDrawOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 25);
    for (uint32_t seed : {1u, 77u, 4242u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        std::array<int, 5> pouches{2, 3, 4, 5, 6};
        for (int n = 0; n < 100; ++n) {
            const uint32_t i = RandomUInt32() % 5;
            const uint32_t j = RandomUInt32() % 5;
            std::swap(pouches[i], pouches[j]);
        }
        const KinmoralFlows::Deal deal = KinmoralFlows::DealFromGenerator(0);
        const int firstPlace = static_cast<int>(RandomUInt32() & 15u);
        int peekPlace = static_cast<int>(RandomUInt32() & 15u);
        while (peekPlace == firstPlace)
            peekPlace = static_cast<int>(RandomUInt32() & 15u);
        SeedRandom(seed);
        m->OpenShoot();
        ASSERT_EQ(m->GetBonusState(), VideoSlotKinmoral::PickPouch);
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(m->GetPouchValue(p), pouches[static_cast<size_t>(p)]);
        std::array<int, 5> sorted = pouches;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<int, 5>{2, 3, 4, 5, 6}));
        for (int p = 0; p < 16; ++p) {
            EXPECT_EQ(m->GetPrizeKind(p), deal.kinds[static_cast<size_t>(p)]);
            EXPECT_EQ(m->GetPrizeValue(p), deal.multiples[static_cast<size_t>(p)] * 50);
        }
        EXPECT_EQ(CountTigers(*m), 0);
        EXPECT_EQ(m->GetTigerPlace(), peekPlace);
        EXPECT_EQ(m->GetShootTotal(), 0);
        EXPECT_EQ(m->GetBonusGameTotal(), 0);
        EXPECT_EQ(m->GetChosenPouch(), -1);
        m->PlayBonusAtOnce();
    }
}

// The prize table by kind: Bananas (2 + r), Gem (6 + r), Coconut 1, Diamond (8 + r), Gold (10 + r),
// Gems (4 + r) total bets; over many deals every kind shows both of its values and nothing else.
TEST(VideoSlotKinmoralTigerShootTest, EveryKindPaysItsTwoValuesOfTheTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    const std::array<std::pair<int, int>, 6> range{{{2, 3}, {6, 7}, {1, 1}, {8, 9}, {10, 11}, {4, 5}}};
    std::array<std::array<int, 2>, 6> seen{};
    SeedRandom(8);
    for (int n = 0; n < 200; ++n) {
        m->DealTargets();
        for (int p = 0; p < 16; ++p) {
            const int kind = m->GetPrizeKind(p);
            ASSERT_GE(kind, 0);
            ASSERT_LT(kind, 6);
            const int multiple = static_cast<int>(m->GetPrizeValue(p) / TotalBet);
            EXPECT_EQ(m->GetPrizeValue(p) % TotalBet, 0);
            const auto& r = range[static_cast<size_t>(kind)];
            ASSERT_TRUE(multiple == r.first || multiple == r.second) << kind << " " << multiple;
            ++seen[static_cast<size_t>(kind)][static_cast<size_t>(multiple - r.first)];
        }
    }
    for (int kind = 0; kind < 6; ++kind) {
        EXPECT_GT(seen[static_cast<size_t>(kind)][0], 0) << kind;
        if (kind != 2) {
            EXPECT_GT(seen[static_cast<size_t>(kind)][1], 0) << kind;
        }
    }
}

// The first shot never finds a tiger; from the second on, every shot's deal hides exactly three, and
// over many deals a place holds one about 3 times in 16.
TEST(VideoSlotKinmoralTigerShootTest, TigersHideOnlyFromTheSecondShotThreeInSixteen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    ASSERT_TRUE(KinmoralFlows::OpenShootBySpin(driver, *m));
    int pouch = 0;
    for (int p = 0; p < 5; ++p)
        if (m->GetPouchValue(p) == 6) pouch = p;
    ASSERT_TRUE(KinmoralFlows::PickPouchAndAim(driver, *m, pouch));
    m->ClickPlace(5);
    EXPECT_EQ(m->GetShotsFired(), 1);
    EXPECT_EQ(CountTigers(*m), 0);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::Aim; }));
    m->ClickPlace(9);
    EXPECT_EQ(m->GetShotsFired(), 2);
    EXPECT_EQ(CountTigers(*m), 3);
    // The deal alone, many times: three tigers a deal, each place about 3/16 of the time.
    int tigersAt0 = 0;
    constexpr int Deals = 4000;
    for (int n = 0; n < Deals; ++n) {
        m->DealTargets();
        ASSERT_EQ(CountTigers(*m), 3);
        tigersAt0 += m->GetPrizeKind(0) == T::TigerKind;
    }
    EXPECT_NEAR(static_cast<double>(tigersAt0) / Deals, 3.0 / 16.0, 0.03);
}

// Whole rounds by clicks: every shot at a place, its result worked from the deal the generator gives
// at the click (a prize adds its multiple of the total bet, a tiger doubles everything so far). The
// round pays the ledger once, in one "Bonus Paid:" record with the spin, and is recorded once.
TEST(VideoSlotKinmoralTigerShootTest, RoundsByClicksPayTheLedgerOnce) {
    for (int pouch : {0, 2, 4}) {
        SCOPED_TRACE(pouch);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = 500u + static_cast<uint32_t>(pouch);
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<KinmoralProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 25);
        ASSERT_TRUE(KinmoralFlows::OpenShootBySpin(driver, *m));
        const int64_t creditsAtStart = m->GetCredits();
        ASSERT_TRUE(KinmoralFlows::PickPouchAndAim(driver, *m, pouch));
        const int shots = m->GetPouchValue(pouch);
        EXPECT_EQ(m->GetShotsLeft(), shots);
        int64_t ledger = 0;
        for (int s = 0; s < shots; ++s) {
            ASSERT_TRUE(KinmoralFlows::ShootAndSettle(driver, *m, (s * 5 + 3) % 16, TotalBet, ledger));
            EXPECT_EQ(m->GetShootTotal(), ledger);
            EXPECT_EQ(m->GetShotsLeft(), shots - s - 1);
        }
        ASSERT_EQ(m->GetBonusState(), VideoSlotKinmoral::EndBox);
        EXPECT_EQ(m->GetBonusGameTotal(), ledger);
        // The end box takes no click during its first 2550 ms.
        m->ClickShootAnywhere();
        EXPECT_EQ(m->GetBonusState(), VideoSlotKinmoral::EndBox);
        driver.Frame(170);
        m->ClickShootAnywhere();
        ASSERT_EQ(m->GetBonusState(), VideoSlotKinmoral::StateNone);
        int records = 0;
        for (const WinRecord& w : m->GetWins())
            if (w.text.rfind("Bonus Paid:", 0) == 0) {
                ++records;
                EXPECT_EQ(w.amount, ledger);
                EXPECT_EQ(w.symbols, std::vector<int32_t>{T::SymbolBonus});
            }
        EXPECT_EQ(records, 1);
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->GetCredits(), creditsAtStart + ledger);
        const std::vector<uint8_t> session = m->SessionBytes();
        EXPECT_EQ(session[88], 1u);
    }
}

// A pouch of six shots without a tiger pays between 6 and 66 total bets (each shot 1..11); with
// tigers it is never less than the first prize doubled. Played at once over many seeds.
TEST(VideoSlotKinmoralTigerShootTest, SixShotsWithoutATigerPayBetween6And66TotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    int withoutTigers = 0;
    for (uint32_t seed = 1; seed < 400; ++seed) {
        SeedRandom(seed);
        m->OpenShoot();
        int six = 0;
        for (int p = 0; p < 5; ++p)
            if (m->GetPouchValue(p) == 6) six = p;
        m->ClickPouch(six);
        m->PlayBonusAtOnce();
        const int64_t total = m->GetBonusGameTotal();
        EXPECT_EQ(m->GetShotsFired(), 6);
        if (m->GetTigersHit() == 0) {
            ++withoutTigers;
            EXPECT_GE(total, 6 * TotalBet);
            EXPECT_LE(total, 66 * TotalBet);
        } else {
            EXPECT_GE(total, 2 * TotalBet);
        }
        m->ClearWinList();
    }
    EXPECT_GT(withoutTigers, 0);
}

// Clicks the screen does not take: a pouch reveal before its fade, outside every hit area, during a
// shot; after the fade a click shows the directions at once.
TEST(VideoSlotKinmoralTigerShootTest, ClicksOutsideTheirTimeOrPlaceDoNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->OpenShoot();
    m->ClickShootAnywhere();
    EXPECT_EQ(m->GetBonusState(), VideoSlotKinmoral::PickPouch);
    m->ClickPouch(3);
    ASSERT_EQ(m->GetBonusState(), VideoSlotKinmoral::PouchReveal);
    EXPECT_EQ(m->GetChosenPouch(), 3);
    m->ClickShootAnywhere();
    EXPECT_EQ(m->GetBonusState(), VideoSlotKinmoral::PouchReveal);
    driver.Frame(85); // 1360 ms: the numbers are in
    m->ClickShootAnywhere();
    EXPECT_EQ(m->GetBonusState(), VideoSlotKinmoral::Directions);
    m->ClickShootAnywhere();
    EXPECT_EQ(m->GetBonusState(), VideoSlotKinmoral::Directions);
    m->ClickContinue();
    ASSERT_EQ(m->GetBonusState(), VideoSlotKinmoral::Aim);
    m->ClickShootAnywhere();
    EXPECT_EQ(m->GetBonusState(), VideoSlotKinmoral::Aim);
    m->ClickPlace(0);
    ASSERT_EQ(m->GetBonusState(), VideoSlotKinmoral::Shot);
    m->ClickPlace(1);
    EXPECT_EQ(m->GetShotsFired(), 1);
    EXPECT_EQ(m->GetTargetPlace(), 0);
    m->PlayBonusAtOnce();
}

// A shot while the tiger peeks outward sends it back at once.
TEST(VideoSlotKinmoralTigerShootTest, AShotSendsAnOutwardPeekBack) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->OpenShoot();
    m->ClickPouch(0);
    driver.Frame(200);
    m->ClickContinue();
    ASSERT_EQ(m->GetBonusState(), VideoSlotKinmoral::Aim);
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->IsPeekActive() && m->IsPeekOutward(); }, 400));
    m->ClickPlace(m->GetTigerPlace() == 0 ? 1 : 0);
    EXPECT_TRUE(m->IsPeekActive());
    EXPECT_FALSE(m->IsPeekOutward());
    m->PlayBonusAtOnce();
}
