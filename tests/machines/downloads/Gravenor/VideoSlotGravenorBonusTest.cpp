// The Gravenor balloon-pop bonus: the balloons' draws in their order (replayed here from the
// generator's state), the prizes by money world, the dart's press and release, the reveals paced by
// the clock, and the money of whole rounds through the engine (a ledger worked out here from the
// strips and the pay table): played with clicks, by the developer's insta-spin, and left in the
// middle.
#include "machines/downloads/Gravenor/VideoSlotGravenor.h"

#include "engine/MouseCursor.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "machines/downloads/Gravenor/GravenorProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

using namespace LittleEndian;

namespace {

using G = VideoSlotGravenor;

bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 30000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

// The prize tables in total bets, by hand.
constexpr int RealWorldPrizes[20] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9, 10};
constexpr int DreamWorldPrizes[20] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 9, 10};

struct ExpectedBalloon {
    int sways, direction, colour, kind, frame, prize, collect, draw;
};

// The start's draws as the bonus makes them: per balloon the sway flag, the direction, an amplitude
// for a swaying one, the colour, the kind, the frame and the prize; the four collect balloons; then
// 100 swaps of two drawn places.
std::array<ExpectedBalloon, 32> ReplayStart(int world, int totalBet) {
    std::array<ExpectedBalloon, 32> b{};
    for (ExpectedBalloon& e : b) {
        e.sways = RandomUInt32() % 100 < 40 ? 1 : 0;
        e.direction = static_cast<int>(RandomUInt32() & 1);
        if (e.sways) RandomUInt32();
        e.colour = static_cast<int>(RandomUInt32() % 6);
        e.kind = static_cast<int>(RandomUInt32() % 3);
        e.frame = static_cast<int>(RandomUInt32() % 29);
        e.draw = static_cast<int>(RandomUInt32() % 20);
        e.prize = (world == DreamWorld ? DreamWorldPrizes : RealWorldPrizes)[e.draw] * totalBet;
        e.collect = 0;
    }
    for (int i = 0; i < 4; ++i) {
        b[static_cast<size_t>(i)].collect = 1;
        b[static_cast<size_t>(i)].prize = totalBet;
    }
    for (int k = 0; k < 100; ++k) {
        const uint32_t x = RandomUInt32() & 31;
        const uint32_t y = RandomUInt32() & 31;
        std::swap(b[x], b[y]);
    }
    return b;
}

// 1 credit on 25 lines.
bool OneCreditOnAllLines(GravenorProbe& m) {
    for (int i = 0; i < 10 && m.GetBetPerLine() != 1; ++i)
        m.DoCommand(CommandBetOne);
    for (int i = 0; i < 50 && m.GetLinesPlayed() != 25; ++i)
        m.DoCommand(CommandSelectLines);
    return m.GetBetPerLine() == 1 && m.GetLinesPlayed() == 25;
}

// Real World stops 4, 4, 4, 8, 8 in row 1 show
//   row 1: Dart Dart Dart Box2 Box2
//   row 2: Box3 Box3 Box3 Dart Dart
//   row 3: Bonus Bonus Bonus Clown Clown
// Bonus symbols on reels 1-3 trigger the bonus; on 25 lines at 1 credit, lines 1, 2, 24 and 25 pay
// three of a kind (Box3 15, Dart 15, Box3 15, Box3 15): 60.
constexpr std::array<int, 5> TriggerStops = {4, 4, 4, 8, 8};
constexpr int64_t TriggerBaseWin = 60;

// Inserts $20, plays the triggering spin at 1 credit on 25 lines and waits for the balloons.
GravenorProbe* StartBonus(HeadlessMachineDriver& driver, int64_t& creditsBeforeSpin) {
    auto* m = driver.Start<GravenorProbe>();
    if (!driver.Load() || !driver.Insert("20") || !OneCreditOnAllLines(*m)) return nullptr;
    creditsBeforeSpin = m->GetCredits();
    m->LandNextSpinsOn(TriggerStops);
    if (!driver.Spin()) return nullptr;
    if (!FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGame; })) return nullptr;
    return m;
}

// The collecting click once the contents have appeared, and the win counted into the credits.
bool CollectAndCount(HeadlessMachineDriver& driver, GravenorProbe& m) {
    if (!FramesUntil(driver, [&m] { return m.GetBonusState() == G::BonusWaitingToCollect; })) return false;
    m.ReleaseAnywhere();
    if (!FramesUntil(driver, [&m] { return m.GetPhase() == PhaseShowingWin || m.GetPhase() == PhaseReady; }))
        return false;
    m.DoCommand(CommandCollect);
    return FramesUntil(driver, [&m] { return m.GetPendingWin() == 0; });
}

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(112, 0);
    driver.Stats().ReadStats(VideoSlotGravenor::GameId, driver.PlayerId(), record.data(), 112, false);
    return record;
}

} // namespace

// --- the start's draws ------------------------------------------------------------------------------------

TEST(VideoSlotGravenorBonusTest, TheStartDrawsEveryBalloonInOrderAndShuffles) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world == DreamWorld ? "Dream World" : "Real World");
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().InWorld(world).Developer());
        auto* m = driver.Start<GravenorProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 25);
        for (uint32_t seed : {1u, 77u, 2026u}) {
            SeedRandom(seed);
            m->OpenBonus();
            SeedRandom(seed);
            const auto expected = ReplayStart(world, 25);
            EXPECT_EQ(m->GetBonusState(), G::BonusPicking);
            EXPECT_EQ(m->GetSelectedBalloon(), -1);
            int collects = 0;
            for (int i = 0; i < 32; ++i) {
                SCOPED_TRACE(i);
                const GravenorBalloon& b = m->GetBalloon(i);
                const ExpectedBalloon& e = expected[static_cast<size_t>(i)];
                EXPECT_EQ(b.state, BalloonFloating);
                EXPECT_EQ(b.sways, e.sways);
                EXPECT_EQ(b.swayDirection, e.direction);
                EXPECT_EQ(b.colour, e.colour);
                EXPECT_EQ(b.animationKind, e.kind);
                EXPECT_EQ(b.frame, e.frame);
                EXPECT_EQ(b.collect, e.collect);
                EXPECT_EQ(b.prize, e.prize);
                // No balloon moves off its place.
                EXPECT_EQ(b.swayOffset, 0.0f);
                collects += b.collect;
            }
            EXPECT_EQ(collects, 4);
            EXPECT_EQ(m->BonusTotal(), 0);
            m->SetBonusTotal(0);
        }
    }
}

TEST(VideoSlotGravenorBonusTest, PrizesAreWholeTotalBetsByTheWorldsTable) {
    // 25 lines at 1 credit: a Real World draw of 0..5 is 25 credits, 19 is 250.
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().InWorld(RealWorld).Developer());
    auto* m = driver.Start<GravenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    std::array<int, 20> seenPrize;
    seenPrize.fill(-1);
    for (uint32_t seed = 1; seed < 40; ++seed) {
        SeedRandom(seed);
        m->OpenBonus();
        SeedRandom(seed);
        const auto expected = ReplayStart(RealWorld, 25);
        for (int i = 0; i < 32; ++i) {
            const ExpectedBalloon& e = expected[static_cast<size_t>(i)];
            if (e.collect) continue;
            EXPECT_EQ(m->GetBalloon(i).prize, e.prize);
            seenPrize[static_cast<size_t>(e.draw)] = m->GetBalloon(i).prize;
        }
    }
    for (int draw = 0; draw <= 5; ++draw)
        EXPECT_EQ(seenPrize[static_cast<size_t>(draw)], 25) << draw;
    EXPECT_EQ(seenPrize[19], 250);
    EXPECT_EQ(seenPrize[6], 50);
}

// --- the dart ---------------------------------------------------------------------------------------------

TEST(VideoSlotGravenorBonusTest, PressingOnOneBalloonAndReleasingOnAnotherPopsNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<GravenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->OpenBonus();
    m->PressAt(3);
    EXPECT_EQ(m->GetSelectedBalloon(), 3);
    m->ReleaseAt(20);
    EXPECT_EQ(m->GetBonusState(), G::BonusPicking);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(m->GetBalloon(i).state, BalloonFloating) << i;
    // A release outside every balloon after a press outside pops nothing either.
    SetMousePosition(0.99f, 0.99f);
    EXPECT_EQ(m->FindBalloonAt(0.99f, 0.99f), -1);
    // Each balloon's middle finds that balloon.
    for (int i = 0; i < 32; ++i) {
        const VarnixPoint p = GravenorProbe::BalloonMiddle(m->GetBalloonPlace(i));
        EXPECT_EQ(m->FindBalloonAt(p.x, p.y), i);
    }
    m->Pop(20);
    EXPECT_EQ(m->GetBonusState(), G::BonusRevealing);
    EXPECT_EQ(m->GetBalloon(20).state, BalloonPopping);
}

TEST(VideoSlotGravenorBonusTest, APrizeIsAddedOneSecondAfterItsPopAndClicksMeanwhileAreIgnored) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<GravenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->OpenBonus();
    const int prize = m->FirstBalloon(false);
    ASSERT_GE(prize, 0);
    const int other = prize == 31 ? 30 : 31;
    m->Pop(prize);
    driver.Frame(30); // 480 ms
    EXPECT_EQ(m->BonusTotal(), 0);
    m->Pop(other);
    EXPECT_EQ(m->GetBalloon(other).state, BalloonFloating) << "a click while revealing is ignored";
    EXPECT_EQ(m->GetBalloon(prize).state, BalloonGone) << "the two pop frames are over";
    driver.Frame(34); // past 1000 ms
    EXPECT_EQ(m->BonusTotal(), m->GetBalloon(prize).prize);
    EXPECT_EQ(m->GetBonusState(), G::BonusPicking);
    EXPECT_EQ(m->GetSelectedBalloon(), -1);
    // A popped balloon cannot be popped again.
    m->Pop(prize);
    EXPECT_EQ(m->GetBonusState(), G::BonusPicking);
}

// --- whole rounds through the engine ----------------------------------------------------------------------

TEST(VideoSlotGravenorBonusTest, FindingTheCollectSignFirstPaysOneTotalBet) {
    MouseCursor cursor;
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    int64_t credits = 0;
    GravenorProbe* m = StartBonus(driver, credits);
    ASSERT_NE(m, nullptr);
    // The cursor is the dart, its point at the hot spot.
    EXPECT_EQ(cursor.GetTextureName(), "Downloads/Downloads09/Gravenor/Gfx/Bonus/Dart.png");
    EXPECT_FLOAT_EQ(cursor.GetHotspot().y, 33.0f / 768.0f);
    const int collect = m->FirstBalloon(true);
    ASSERT_GE(collect, 0);
    m->Pop(collect);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == G::BonusCollectFound; }));
    EXPECT_EQ(m->BonusTotal(), 25);
    // Clicks while the contents appear are ignored.
    m->ReleaseAnywhere();
    EXPECT_EQ(m->GetBonusState(), G::BonusCollectFound);
    ASSERT_TRUE(CollectAndCount(driver, *m));
    bool listed = false;
    for (const WinRecord& w : m->GetWins())
        listed = listed || (w.text == "Bonus Paid:25" && w.amount == 25 && w.kind == WinKindScatterAdjacent);
    EXPECT_TRUE(listed);
    EXPECT_EQ(m->GetCredits(), credits - 25 + TriggerBaseWin + 25);
    EXPECT_EQ(m->GetBonusState(), G::BonusIdle);
    EXPECT_EQ(cursor.GetTextureName(), MouseCursor::DefaultTextureName);
    EXPECT_EQ(cursor.GetHotspot().x, 0.0f);
    driver.Leave();
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 25u);
    EXPECT_EQ(Get64(record, 104), 25u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), TriggerBaseWin + 25);
}

TEST(VideoSlotGravenorBonusTest, AfterAPrizeTheCollectSignPaysNothingMore) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    int64_t credits = 0;
    GravenorProbe* m = StartBonus(driver, credits);
    ASSERT_NE(m, nullptr);
    // Two prizes, then the collect sign.
    int64_t prizes = 0;
    for (int k = 0; k < 2; ++k) {
        const int prize = m->FirstBalloon(false);
        ASSERT_GE(prize, 0);
        prizes += m->GetBalloon(prize).prize;
        m->Pop(prize);
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == G::BonusPicking; }));
    }
    EXPECT_EQ(m->BonusTotal(), prizes);
    m->Pop(m->FirstBalloon(true));
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == G::BonusCollectFound; }));
    EXPECT_EQ(m->BonusTotal(), prizes);
    ASSERT_TRUE(CollectAndCount(driver, *m));
    EXPECT_EQ(m->GetCredits(), credits - 25 + TriggerBaseWin + prizes);
    driver.Leave();
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), prizes);
}

// What the developer's insta-spin pops after the balloons gone so far: the floating ones in place order
// up to the first floating collect sign, their prizes (worked from the balloons as they float).
int64_t PrizesPoppedInPlaceOrder(const std::function<const GravenorBalloon&(int)>& balloon) {
    int64_t prizes = 0;
    for (int i = 0; i < 32; ++i) {
        const GravenorBalloon& b = balloon(i);
        if (b.state != BalloonFloating) continue;
        if (b.collect) break;
        prizes += b.prize;
    }
    return prizes;
}

// Leaving in the middle pays the prizes popped so far, the one still being revealed included, and the
// rest played at once as the insta-spin plays it (the floating balloons in place order up to the first
// collect sign), once, and records the round once.
TEST(VideoSlotGravenorBonusTest, LeavingMidBonusPaysWhatWasPoppedAndTheRestAtOnce) {
    for (int poppedAfterReveal : {0, 1}) {
        SCOPED_TRACE(poppedAfterReveal ? "a second balloon still revealing" : "only a revealed prize");
        MouseCursor cursor;
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        int64_t credits = 0;
        GravenorProbe* m = StartBonus(driver, credits);
        ASSERT_NE(m, nullptr);
        const int first = m->FirstBalloon(false);
        ASSERT_GE(first, 0);
        int64_t owed = m->GetBalloon(first).prize;
        m->Pop(first);
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == G::BonusPicking; }));
        if (poppedAfterReveal) {
            const int second = m->FirstBalloon(false);
            owed += m->GetBalloon(second).prize;
            m->Pop(second);
            driver.Frame(5);
            ASSERT_EQ(m->GetBonusState(), G::BonusRevealing);
        }
        owed += PrizesPoppedInPlaceOrder([m](int i) -> const GravenorBalloon& { return m->GetBalloon(i); });
        const int64_t cents = m->GetDenominationValue();
        const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
        driver.Leave();
        // The $20 inserted were part of the balance all along; the seat's credits replace them.
        EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(),
                  balanceBefore - 2000 + (credits - 25 + TriggerBaseWin + owed) * cents);
        const std::vector<uint8_t> record = StoredRecord(driver);
        EXPECT_EQ(Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), owed);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), TriggerBaseWin + owed);
        EXPECT_EQ(cursor.GetTextureName(), MouseCursor::DefaultTextureName);
    }
}

// Leaving while the trigger shows opens the bonus and plays it at once: its balloons drawn as its start
// draws them, popped in place order up to the first collect sign (one total bet when that comes first),
// paid with the spin and recorded once.
TEST(VideoSlotGravenorBonusTest, LeavingWhileTheTriggerShowsPlaysTheBonusAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<GravenorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(OneCreditOnAllLines(*m));
    const int64_t credits = m->GetCredits();
    m->LandNextSpinsOn(TriggerStops);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGameTriggered; }));
    const int64_t cents = m->GetDenominationValue();
    const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
    SeedRandom(2026);
    driver.Leave();
    SeedRandom(2026);
    const auto balloons = ReplayStart(RealWorld, 25);
    int64_t bonus = 0;
    for (const ExpectedBalloon& b : balloons) {
        if (b.collect) break;
        bonus += b.prize;
    }
    if (bonus == 0) bonus = 25;
    EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(),
              balanceBefore - 2000 + (credits - 25 + TriggerBaseWin + bonus) * cents);
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(Get32(record, 88), 1u) << "the round played at once";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), bonus);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), TriggerBaseWin + bonus);
}

// The developer's insta-spin pops the balloons in place order by the same rules: the prizes before
// the first collect sign, or one total bet when the collect sign is first. Switched on while the
// trigger shows or in the middle of the bonus.
TEST(VideoSlotGravenorBonusTest, InstaSpinPaysAsTheBalloonsInPlaceOrder) {
    for (bool midBonus : {false, true}) {
        SCOPED_TRACE(midBonus ? "switched on in the bonus" : "switched on before the bonus");
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        auto* m = driver.Start<GravenorProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        ASSERT_TRUE(OneCreditOnAllLines(*m));
        const int64_t credits = m->GetCredits();
        m->LandNextSpinsOn(TriggerStops);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGameTriggered; }));
        if (!midBonus) m->SetInstant(true);
        int manual = -1;
        if (midBonus) {
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGame; }));
            // One prize popped by hand from the far end, still being revealed when the insta-spin
            // takes over.
            for (int i = 31; i >= 0 && manual < 0; --i)
                if (!m->GetBalloon(i).collect) manual = i;
            m->Pop(manual);
            ASSERT_EQ(m->GetBonusState(), G::BonusRevealing);
            m->SetInstant(true);
        }
        ASSERT_TRUE(
            FramesUntil(driver, [m] { return m->GetPhase() == PhaseShowingWin || m->GetPhase() == PhaseReady; }));
        m->SetInstant(false);
        EXPECT_EQ(m->GetBonusState(), G::BonusIdle);
        int64_t paid = -1;
        for (const WinRecord& w : m->GetWins())
            if (w.text.rfind("Bonus Paid:", 0) == 0) paid = w.amount;
        m->DoCommand(CommandCollect);
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPendingWin() == 0; }));
        // The ledger: the balloons gone are those before the first collect sign in place order (and
        // the one popped by hand); their prizes, or one total bet when nothing was won.
        int firstCollect = -1;
        for (int i = 0; i < 32 && firstCollect < 0; ++i)
            if (m->GetBalloon(i).collect) firstCollect = i;
        ASSERT_GE(firstCollect, 0);
        int64_t ledger = 0;
        for (int i = 0; i < 32; ++i) {
            const GravenorBalloon& b = m->GetBalloon(i);
            const bool popped = i <= firstCollect || i == manual;
            EXPECT_EQ(b.state != BalloonFloating, popped) << i;
            if (popped && !b.collect) ledger += b.prize;
        }
        if (ledger == 0) ledger = 25;
        EXPECT_EQ(paid, ledger);
        EXPECT_EQ(m->GetCredits(), credits - 25 + TriggerBaseWin + ledger);
        driver.Leave();
        const std::vector<uint8_t> record = StoredRecord(driver);
        EXPECT_EQ(Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), ledger);
    }
}

// Leaving at each later step of a round pays what the player has won by then, once, and records the
// round once: a collect sign still being revealed when nothing was won (one total bet, 25), the
// contents appearing or shown after a prize (the prize alone), the collecting click made but the
// win not counted up yet.
TEST(VideoSlotGravenorBonusTest, LeavingAtEachLaterStepPaysTheRoundOnce) {
    enum Step { CollectRevealing, ContentsAppearing, WaitingForTheClick, ClickedNotCounted };
    for (Step step : {CollectRevealing, ContentsAppearing, WaitingForTheClick, ClickedNotCounted}) {
        SCOPED_TRACE(static_cast<int>(step));
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        int64_t credits = 0;
        GravenorProbe* m = StartBonus(driver, credits);
        ASSERT_NE(m, nullptr);
        int64_t owed = 25;
        if (step != CollectRevealing) {
            const int prize = m->FirstBalloon(false);
            ASSERT_GE(prize, 0);
            owed = m->GetBalloon(prize).prize;
            m->Pop(prize);
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == G::BonusPicking; }));
        }
        m->Pop(m->FirstBalloon(true));
        if (step == CollectRevealing) {
            driver.Frame(5);
            ASSERT_EQ(m->GetBonusState(), G::BonusRevealing);
        } else if (step == ContentsAppearing) {
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == G::BonusCollectFound; }));
        } else {
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == G::BonusWaitingToCollect; }));
            if (step == ClickedNotCounted) {
                m->ReleaseAnywhere();
                ASSERT_GT(m->GetPendingWin(), 0);
            }
        }
        const int64_t cents = m->GetDenominationValue();
        const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
        driver.Leave();
        EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(),
                  balanceBefore - 2000 + (credits - 25 + TriggerBaseWin + owed) * cents);
        const std::vector<uint8_t> record = StoredRecord(driver);
        EXPECT_EQ(Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), owed);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), TriggerBaseWin + owed);
    }
}

// The developer's insta-spin plays the round at once and holds the end on show for a moment; leaving
// in that moment pays the round once.
TEST(VideoSlotGravenorBonusTest, LeavingInThePauseAfterAnInstantRoundPaysItOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<GravenorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(OneCreditOnAllLines(*m));
    const int64_t credits = m->GetCredits();
    m->LandNextSpinsOn(TriggerStops);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGameTriggered; }));
    m->SetInstant(true);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGameEnded; }));
    m->SetInstant(false);
    // The ledger: the prizes of the balloons before the first collect sign in place order, or one
    // total bet when the collect sign comes first.
    int64_t ledger = 0;
    for (int i = 0; i < 32 && !m->GetBalloon(i).collect; ++i)
        ledger += m->GetBalloon(i).prize;
    if (ledger == 0) ledger = 25;
    const int64_t cents = m->GetDenominationValue();
    const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
    driver.Leave();
    EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(),
              balanceBefore - 2000 + (credits - 25 + TriggerBaseWin + ledger) * cents);
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), ledger);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), TriggerBaseWin + ledger);
}

// The read access for tests and tools reads nothing outside its arrays.
TEST(VideoSlotGravenorBonusTest, ReadAccessOutsideTheArraysReadsNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<GravenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->OpenBonus();
    for (int i : {-1, 32, 1000}) {
        EXPECT_EQ(m->GetBalloon(i).state, BalloonGone) << i;
        EXPECT_EQ(m->GetBalloon(i).prize, 0) << i;
        EXPECT_EQ(m->GetBalloonPlace(i).x, 0.0f) << i;
        EXPECT_EQ(m->GetBalloonPlace(i).y, 0.0f) << i;
    }
    EXPECT_TRUE(m->GetBonusImage(-1).empty());
    EXPECT_TRUE(m->GetBonusImage(6).empty());
    EXPECT_EQ(m->GetBonusImage(G::ImageDart), "Downloads/Downloads09/Gravenor/Gfx/Bonus/Dart.png");
}
