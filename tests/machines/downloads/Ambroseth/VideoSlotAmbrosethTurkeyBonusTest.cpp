// The Ambroseth turkey bonus and its free spins without a window: the turkeys revealed in cell order
// with the draws in the game's order (the call, then the picture, the spins, the height and the
// fly-over), 1..3 spins a turkey, the spins set (not added to), the status line counting a label only
// once it has faded; the free spins' turkey bet multiples from six draws; the whole round through the
// engine, paid once with the spin that started it, which does not start the bonus again.
#include "machines/downloads/Ambroseth/VideoSlotAmbroseth.h"

#include "AmbrosethLedger.h"
#include "AmbrosethProbe.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace AmbrosethTesting;

namespace {

using Window = AmbrosethProbe::Window;

// Frames until the bonus has handed over to the free spins' trigger (or the limit).
bool PlayBonusOut(HeadlessMachineDriver& driver, AmbrosethProbe& m, const std::function<void()>& eachFrame = {}) {
    for (int i = 0; i < 20000 && m.Screen() == ScreenInGameBonus; ++i) {
        driver.Frame();
        if (eachFrame) eachFrame();
    }
    return m.Screen() != ScreenInGameBonus;
}

struct Drawn {
    int cell;
    uint32_t call;
    int image;
    int spins;
};

// The draws the game makes for the turkeys of `cells` (in order) from the generator as seeded: the
// cell's call (& 1 for a hen, % 3 for a tom), then the flight's picture (% 3), spins (% 3 + 1), height
// and fly-over (& 3).
std::vector<Drawn> ReplayDraws(uint32_t seed, const std::vector<int>& cells) {
    SeedRandom(seed);
    std::vector<Drawn> drawn;
    for (int cell : cells) {
        Drawn d{};
        d.cell = cell;
        const uint32_t call = RandomUInt32();
        d.call = cell % 2 == 0 ? (call & 1u) : (call % 3u);
        d.image = static_cast<int>(RandomUInt32() % 3u);
        d.spins = static_cast<int>(RandomUInt32() % 3u) + 1;
        RandomUInt32(); // the height
        RandomUInt32(); // the fly-over
        drawn.push_back(d);
    }
    return drawn;
}

const Window AllSixTurkeys = {
    {{Hen, Buck, Oak, Buck, Tom}, {Hen, Pheasant, Aspen, Pheasant, Tom}, {Hen, Squirrel, RedMaple, Squirrel, Tom}}};

TEST(VideoSlotAmbrosethTurkeyBonusTest, EveryTurkeyBringsOneToThreeSpinsInCellOrderAndTheSpinsAreSet) {
    for (uint32_t seed : {2110u, 2111u, 2112u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<AmbrosethProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, Lines);
        m->SetWindow(AllSixTurkeys);
        m->SetFreeSpinsLeft(7); // set, not added to
        SeedRandom(seed);
        m->ReelsStoppedOnWindow();
        ASSERT_EQ(m->Screen(), ScreenInGameBonus);
        EXPECT_EQ(m->GetTurkeyBonusState(), VideoSlotAmbroseth::TurkeyBonusShowingSymbol);
        EXPECT_EQ(m->GetCurrentTurkey(), 0);
        ASSERT_TRUE(PlayBonusOut(driver, *m));
        const std::vector<Drawn> drawn = ReplayDraws(seed, {0, 1, 2, 3, 4, 5});
        int sum = 0;
        std::vector<std::string> calls;
        for (const Drawn& d : drawn) {
            const auto& r = m->GetTurkeyReveal(d.cell);
            EXPECT_EQ(r.state, VideoSlotAmbroseth::TurkeyDone) << d.cell;
            EXPECT_EQ(r.freeSpins, d.spins) << d.cell;
            EXPECT_EQ(r.image, d.image) << d.cell;
            EXPECT_GE(r.freeSpins, 1);
            EXPECT_LE(r.freeSpins, 3);
            sum += d.spins;
            calls.push_back(d.cell % 2 == 0 ? "AmbrosethTurkeyHen" + std::to_string(d.call + 1) + ".ogg"
                                            : "AmbrosethTurkeyTomGobble" + std::to_string(d.call + 1) + ".ogg");
        }
        EXPECT_EQ(m->GetFreeSpinsEarned(), sum);
        EXPECT_EQ(m->FreeSpinsLeftNow(), sum) << "set to the spins earned";
        EXPECT_EQ(m->GetBonusStatusLine(), "Free Spins Earned:" + std::to_string(sum));
        EXPECT_EQ(m->Phase(), PhaseFreeSpinsTriggered);
        EXPECT_EQ(m->GetTurkeyBonusState(), VideoSlotAmbroseth::TurkeyBonusIdle);
        // The calls in cell order, each followed by its fly-over.
        std::vector<std::string> played;
        for (const std::string& s : m->GetOwnSoundsPlayed())
            if (s.find("FlyOver") == std::string::npos) played.push_back(s);
        EXPECT_EQ(played, calls);
        // The trigger's record: "Free Spins Paid:" with nothing yet, on reels 1 and 5.
        ASSERT_FALSE(m->GetWins().empty());
        const WinRecord& trigger = m->GetWins().back();
        EXPECT_EQ(trigger.kind, WinKindReelList);
        EXPECT_EQ(trigger.reels, (std::vector<int32_t>{0, 4}));
        EXPECT_EQ(trigger.symbols, (std::vector<int32_t>{Hen, Tom}));
        EXPECT_EQ(trigger.amount, 0);
        EXPECT_EQ(trigger.text, "Free Spins Paid:0");
    }
}

// One hen and one tom give two turkeys (2..6 spins); a hen in row 3 and a tom in row 1: the tom (cell
// 1) flies before the hen (cell 4).
TEST(VideoSlotAmbrosethTurkeyBonusTest, ATomInRowOneFliesBeforeAHenInRowThree) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AmbrosethProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, Lines);
    m->SetWindow(
        {{{Oak, Buck, Oak, Buck, Tom}, {Acorn, Fox, Aspen, Fox, Oak}, {Hen, Squirrel, RedMaple, Squirrel, Acorn}}});
    SeedRandom(77);
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->Screen(), ScreenInGameBonus);
    EXPECT_EQ(m->GetCurrentTurkey(), 1);
    for (int cell : {0, 2, 3, 5})
        EXPECT_EQ(m->GetTurkeyReveal(cell).state, VideoSlotAmbroseth::TurkeyAbsent) << cell;
    ASSERT_TRUE(PlayBonusOut(driver, *m));
    const std::vector<Drawn> drawn = ReplayDraws(77, {1, 4});
    EXPECT_EQ(m->GetTurkeyReveal(1).freeSpins, drawn[0].spins);
    EXPECT_EQ(m->GetTurkeyReveal(4).freeSpins, drawn[1].spins);
    const int sum = drawn[0].spins + drawn[1].spins;
    EXPECT_GE(sum, 2);
    EXPECT_LE(sum, 6);
    EXPECT_EQ(m->FreeSpinsLeftNow(), sum);
    ASSERT_GE(m->GetOwnSoundsPlayed().size(), 2u);
    EXPECT_EQ(m->GetOwnSoundsPlayed()[0].rfind("AmbrosethTurkeyTomGobble", 0), 0u);
}

// The status line grows only when a label has dropped and faded, never when its turkey arrives; the
// turkeys fly from the side of their reel (a hen's from the left, flipped) towards the middle.
TEST(VideoSlotAmbrosethTurkeyBonusTest, TheCountGrowsWhenALabelHasFaded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AmbrosethProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, Lines);
    m->SetWindow(AllSixTurkeys);
    m->ReelsStoppedOnWindow();
    int counted = 0;
    bool sawHenFlying = false, sawTomFlying = false;
    ASSERT_TRUE(PlayBonusOut(driver, *m, [&] {
        int done = 0;
        for (int i = 0; i < 6; ++i) {
            const auto& r = m->GetTurkeyReveal(i);
            if (r.state == VideoSlotAmbroseth::TurkeyDone) done += r.freeSpins;
            if (r.state == VideoSlotAmbroseth::TurkeyFlyingIn) {
                EXPECT_EQ(r.turkey.IsFlippedX(), i % 2 == 0) << i;
                (i % 2 == 0 ? sawHenFlying : sawTomFlying) = true;
                EXPECT_EQ(r.label.GetTextureName(), m->GetPlusFreeSpinsImageName(r.freeSpins - 1));
            }
        }
        if (m->Screen() == ScreenInGameBonus) {
            EXPECT_EQ(m->GetFreeSpinsEarned(), done);
        }
        counted = done;
    }));
    EXPECT_TRUE(sawHenFlying);
    EXPECT_TRUE(sawTomFlying);
    EXPECT_EQ(m->FreeSpinsLeftNow(), counted);
}

// The turkey flies once its cell's movie has shown its last frame, or has looped back past it between
// two frames of the game; until then the bonus waits on the movie.
TEST(VideoSlotAmbrosethTurkeyBonusTest, TheTurkeyWaitsForItsCellsMovieToPlayThrough) {
    for (bool loopedBack : {false, true}) {
        SCOPED_TRACE(loopedBack ? "looped back" : "last frame");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<AmbrosethProbe>();
        ASSERT_TRUE(driver.Load());
        // Four frames held where they are set (no frame rate).
        m->Animation(Hen).LoadFrames("HenFrame", 0, 1, ".png", 4, 0.0f, SpriteAnimationLoop, 0, 0, 0, 1000);
        m->SetBetAndLines(1, Lines);
        m->SetWindow({{{Hen, Buck, Oak, Buck, Tom}, {Oak, Fox, Aspen, Fox, Oak}, {Oak, Fox, Aspen, Fox, Oak}}});
        m->ReelsStoppedOnWindow();
        ASSERT_EQ(m->Screen(), ScreenInGameBonus);
        driver.Frame(30);
        EXPECT_EQ(m->GetTurkeyBonusState(), VideoSlotAmbroseth::TurkeyBonusShowingSymbol);
        m->Animation(Hen).SetFrame(2);
        driver.Frame(5);
        EXPECT_EQ(m->GetTurkeyBonusState(), VideoSlotAmbroseth::TurkeyBonusShowingSymbol);
        EXPECT_EQ(m->GetTurkeyReveal(0).state, VideoSlotAmbroseth::TurkeyWaiting);
        m->Animation(Hen).SetFrame(loopedBack ? 1 : 3);
        driver.Frame();
        EXPECT_EQ(m->GetTurkeyBonusState(), VideoSlotAmbroseth::TurkeyBonusFlying);
        EXPECT_EQ(m->GetTurkeyReveal(0).state, VideoSlotAmbroseth::TurkeyFlyingIn);
    }
}

// During free spins a hen on reel 1 (rows 1 and 2) with a tom on reel 5 (row 3) and draws m = 3, 0,
// 1, 2, 0, 3: cells 0, 2 and 5 hold turkeys, 4 + 2 + 4 = 10 total bets, 250 at 1 credit on 25 lines;
// the overlays show the hen's 4x and 2x and the tom's 4x over their cells. A hen on reel 3 never
// counts. The pair is needed: a hen alone pays nothing.
TEST(VideoSlotAmbrosethTurkeyBonusTest, FreeSpinTurkeysPayTheirDrawnBetMultiples) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AmbrosethProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, Lines);
    m->SetInFreeSpinsForTest(true, 4);
    m->SetWindow({{{Hen, Oak, Hen, Aspen, Oak}, {Hen, Acorn, Hen, Fox, Acorn}, {Oak, Aspen, Oak, Acorn, Tom}}});
    const uint32_t seed = SeedWithQuarters({3, 0, 1, 2, 0, 3});
    SeedRandom(seed);
    m->ClearWinList();
    EXPECT_FALSE(m->AskTrigger());
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& w = m->GetWins()[0];
    EXPECT_EQ(w.kind, WinKindReelList);
    EXPECT_EQ(w.line, -1);
    EXPECT_EQ(w.count, 1);
    EXPECT_EQ(w.symbols, (std::vector<int32_t>{Hen, Tom}));
    EXPECT_EQ(w.reels, (std::vector<int32_t>{0, 4}));
    EXPECT_EQ(w.amount, 250);
    EXPECT_EQ(w.text, "Turkey Bonus Paid:250");
    EXPECT_EQ(m->GetMultiplierOverlay(0).GetTextureName(), m->GetTurkeyMultiplierImageName(3));
    EXPECT_EQ(m->GetMultiplierOverlay(2).GetTextureName(), m->GetTurkeyMultiplierImageName(1));
    EXPECT_EQ(m->GetMultiplierOverlay(5).GetTextureName(), m->GetTurkeyMultiplierImageName(4 + 3));
    EXPECT_NE(m->GetTurkeyMultiplierImageName(3).find("FreeGame/Hen4XBet.png"), std::string::npos);
    EXPECT_NE(m->GetTurkeyMultiplierImageName(7).find("FreeGame/Tom4XBet.png"), std::string::npos);
    for (int cell : {1, 3, 4})
        EXPECT_TRUE(m->GetMultiplierOverlay(cell).GetTextureName().empty()) << cell;
    // The next free spin fades them out; a hen without the tom pays nothing and draws nothing.
    m->StartSpinHook();
    m->SetWindow({{{Hen, Oak, Hen, Aspen, Oak}, {Hen, Acorn, Hen, Fox, Acorn}, {Oak, Aspen, Oak, Acorn, Oak}}});
    SeedRandom(seed);
    m->ClearWinList();
    EXPECT_FALSE(m->AskTrigger());
    EXPECT_TRUE(m->GetWins().empty());
    EXPECT_EQ(RandomUInt32() & 3u, 3u) << "no draw was made";
    EXPECT_FALSE(m->IsTurkeyBonusPaid());
}

// Every turkey cell pays 1..4 total bets with equal odds: six turkeys, 6..24 over many free spins (all six at 0 is one
// spin in 4,096).
TEST(VideoSlotAmbrosethTurkeyBonusTest, SixTurkeysPaySixToTwentyFourTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AmbrosethProbe>();
    m->SetBetAndLines(2, Lines);
    m->SetInFreeSpinsForTest(true, 4);
    m->SetWindow(AllSixTurkeys);
    SeedRandom(5);
    int low = 1000, high = 0;
    for (int i = 0; i < 30000; ++i) {
        m->ClearWinList();
        m->AskTrigger();
        ASSERT_EQ(m->GetWins().size(), 1u);
        const int multiples = m->GetWins()[0].amount / 50;
        EXPECT_EQ(m->GetWins()[0].amount % 50, 0);
        low = std::min(low, multiples);
        high = std::max(high, multiples);
    }
    EXPECT_EQ(low, 6);
    EXPECT_EQ(high, 24);
}

// The whole round through the engine: the starting spin opens the bonus (once), its free spins play
// on their strips, and the round's total and the starting spin's lines are paid together on the
// restored reels, which do not open the bonus again; the next paid spin may open it again.
TEST(VideoSlotAmbrosethTurkeyBonusTest, TheRoundIsPaidOnceWithTheSpinThatStartedIt) {
    namespace L = AmbrosethTesting::Ledger;
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 2113;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<AmbrosethProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const int64_t credits = 20 * 100 / cents;
    m->SetBetAndLines(1, Lines);
    m->QueueStops(L::Start);
    m->QueueStops(L::Paying);
    m->QueueStops(L::Quiet, 30);
    ASSERT_TRUE(m->CanPlay());
    m->DoCommand(CommandPlay);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_FALSE(m->InFreeSpins());
    EXPECT_EQ(m->InGameBonusesStarted(), 1);
    EXPECT_TRUE(m->IsTurkeyBonusPaid());
    const int earned = m->GetFreeSpinsEarned();
    EXPECT_GE(earned, L::MinSpins);
    EXPECT_LE(earned, L::MaxSpins);
    EXPECT_EQ(m->SpinsPrepared(), 1 + earned);
    EXPECT_EQ(m->GetCredits(), credits - Lines + L::StartPays + L::RoundPays);
    bool paidRecord = false;
    for (const WinRecord& w : m->GetWins())
        paidRecord = paidRecord || w.text == "Free Spins Paid:" + std::to_string(L::RoundPays);
    EXPECT_TRUE(paidRecord);
    const std::vector<std::string> logged = {"Dev Mode: Ambroseth free spins earned " + std::to_string(earned),
                                             "Dev Mode: Ambroseth free spins paid " + std::to_string(L::RoundPays)};
    for (const std::string& line : logged)
        EXPECT_EQ(std::count(driver.LogLines().begin(), driver.LogLines().end(), line), 1) << line;
    // The next paid spin on the same stops opens the bonus again.
    m->overrideNext = L::Start;
    ASSERT_TRUE(m->CanPlay());
    m->DoCommand(CommandPlay);
    for (int i = 0; i < 2000 && m->Screen() != ScreenInGameBonus; ++i)
        driver.Frame();
    EXPECT_EQ(m->InGameBonusesStarted(), 2);
    EXPECT_FALSE(m->IsTurkeyBonusPaid());
}

} // namespace
