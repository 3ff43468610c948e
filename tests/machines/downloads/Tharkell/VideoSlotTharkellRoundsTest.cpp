// The Tharkell free-spin rounds: the trigger (the Special on reel 3 with two or more wilds, never in
// free spins), the spins and multiplier of each kind, the draw of the kind, reel 3 held wild on every
// line, whole rounds played through the engine on chosen stops against a ledger worked by hand, the
// introduction's overlay and the held wild reel in the developer's insta-spin, and the reel slow-downs.
//
// The ledger, Real World, 1 credit on 20 lines (total bet 20):
//   the start, stops 9, 9, 9, 9, 9: row 1 Wild, Wild, Special, Wild, Wild (four wilds), row 2 five
//     Parasaurs, row 3 five Stegos. Lines 1 (6), 3 (60), 6 (Wild, Wild, Parasaur: 2), 8 (Parasaur, Wild,
//     Parasaur: 2), 10 (Wild, Wild, Parasaur, Wild, Wild: five Parasaurs, 6), 14 (Wild, Parasaur x3,
//     Wild: 6) and 17 (Stego, Wild, Stego, Wild, Stego: 60): 142; four wilds in view: 15 x 20 = 300.
//     The start pays 442.
//   a plain free spin, free-spin stops 63, 31, 21, 0, 5: only line 19 (rows 2 2 3 2 2: BrontoSkel x3,
//     RaptorSkel) pays, 10; no skeleton wild in view.
//   a held-reel free spin, stops 27, 4, (reel 3 held), 43, 18: row 1 reads BrontoSkel, BrontoSkel,
//     WildSkel, BrontoSkel, BrontoSkel on lines 2 and 10 (30 each) and line 6 (rows 1 1 2 3 3) three
//     BrontoSkels (10): 70; no skeleton wild off reel 3, and reel 3 never shows two, so no scatter pay.
#include "machines/downloads/Tharkell/VideoSlotTharkell.h"

#include "TharkellProbe.h"
#include "app/PlayerRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StandInManifestPaths.h"

#include <OIS/OISKeyboard.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace T = VideoSlotTharkellTables;

constexpr int64_t TotalBet = 20;
constexpr int64_t StartPays = 442;
constexpr int64_t PlainSpinPays = 10;
constexpr int64_t HeldSpinPays = 70;
const TharkellProbe::Stops Start = {9, 9, 9, 9, 9};
const TharkellProbe::Stops PlainSpin = {63, 31, 21, 0, 5};
const TharkellProbe::Stops HeldSpin = {27, 4, 0, 43, 18};

// A window with the Special on reel 3 and `wilds` wilds (9, or `wild`) elsewhere; nothing else pays
// a trigger any mind.
TharkellProbe::Window TriggerWindow(int wilds, int wild = W, bool special = true) {
    TharkellProbe::Window w{{{Para, Nest, special ? Sp : Para, Nest, Para},
                             {Nest, Para, Nest, Para, Nest},
                             {Para, Nest, Para, Nest, Para}}};
    const int cells[][2] = {{0, 0}, {2, 4}, {1, 1}, {0, 3}, {2, 0}, {1, 4}};
    for (int i = 0; i < wilds; ++i)
        w[cells[i][0]][cells[i][1]] = wild;
    return w;
}

bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& reached, int maxFrames = 100000) {
    for (int i = 0; i < maxFrames && !reached(); ++i)
        driver.Frame();
    return reached();
}

} // namespace

TEST(VideoSlotTharkellRoundsTest, TheSpecialOnReelThreeWithTwoWildsStartsARound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TharkellProbe>();
    struct Case {
        const char* name;
        TharkellProbe::Window window;
        bool inFreeSpins;
        bool triggers;
    };
    TharkellProbe::Window specialOnReelTwo = TriggerWindow(3, W, false);
    specialOnReelTwo[1][1] = Sp;
    const Case cases[] = {
        {"one wild", TriggerWindow(1), false, false},
        {"two wilds", TriggerWindow(2), false, true},
        {"five wilds", TriggerWindow(5), false, true},
        {"no Special", TriggerWindow(4, W, false), false, false},
        {"the Special on reel 2", specialOnReelTwo, false, false},
        {"two skeleton wilds", TriggerWindow(2, WS), false, false},
        {"in free spins", TriggerWindow(4), true, false},
    };
    for (const Case& c : cases) {
        m->SetWindow(c.window);
        m->SetInFreeSpins(c.inFreeSpins);
        m->SetFreeSpinsLeft(0);
        EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.triggers) << c.name;
        if (!c.triggers) {
            EXPECT_EQ(m->FreeSpinsLeft(), 0) << c.name;
        }
    }
}

// Each kind's spins and multiplier by the wilds that started it: 3X always 20 at x3; the held reel
// 5, 7, 10, 10 and the growing multiplier 8, 10, 13, 13 for 2, 3, 4 and 5 wilds, both from x1. The
// spins are set, not added to.
TEST(VideoSlotTharkellRoundsTest, EachKindGivesItsSpinsByTheWildsThatStartedIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TharkellProbe>();
    const int spins[3][4] = {{20, 20, 20, 20}, {5, 7, 10, 10}, {8, 10, 13, 13}};
    const int multiplier[3] = {3, 1, 1};
    for (int kind = 0; kind < 3; ++kind) {
        for (int wilds = 2; wilds <= 5; ++wilds) {
            m->forcedKind = kind;
            m->SetWindow(TriggerWindow(wilds));
            m->SetFreeSpinsLeft(7);
            ASSERT_TRUE(m->CheckFreeSpinsTrigger());
            EXPECT_EQ(m->GetRoundKind(), kind);
            EXPECT_EQ(m->FreeSpinsLeft(), spins[kind][wilds - 2]) << "kind " << kind << ", " << wilds << " wilds";
            EXPECT_EQ(m->GetFreeSpinMultiplier(), multiplier[kind]) << "kind " << kind;
        }
    }
}

// The kind is one draw of the generator modulo 3: over 300 triggers each kind comes about a third
// of the time.
TEST(VideoSlotTharkellRoundsTest, TheKindIsDrawnAmongTheThree) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TharkellProbe>();
    int seen[3] = {};
    m->SetWindow(TriggerWindow(2));
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(m->CheckFreeSpinsTrigger());
        ++seen[m->GetRoundKind()];
    }
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_GT(seen[kind], 70) << kind;
        EXPECT_LT(seen[kind], 130) << kind;
    }
}

// In a held-reel round reel 3 reads WildSkel on every line whatever it shows: row 2 BrontoSkel,
// WildSkel, ParasaurSkel, BrontoSkel, BrontoSkel pays five BrontoSkels (30) on line 1 and on lines
// 18 and 19, which cross reel 3 in rows 1 and 3 (Specials elsewhere in those rows pay nothing). The
// scatter counts reel 3 as it stands: one skeleton wild off reel 3 and two on it are three (60);
// outside the held round the same window pays no line at all.
TEST(VideoSlotTharkellRoundsTest, AHeldReelThreeIsAWildOnEveryLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TharkellProbe>();
    m->SetWindow({{{Sp, Sp, Para, Sp, Sp}, {BrontoS, WS, ParaS, BrontoS, BrontoS}, {Sp, Sp, Bronto, Sp, Sp}}});
    m->SetRoundForTest(T::ReelThreeWildSpins, 2);
    m->SetInFreeSpins(true);
    ASSERT_TRUE(m->IsReelThreeHeld());
    for (int bet : {1, 3}) {
        m->SetBetAndLines(bet, 20);
        EXPECT_EQ(m->RunLinesOnly(), 3 * 30 * bet);
        ASSERT_EQ(m->GetWins().size(), 3u);
        int line = 0;
        for (const WinRecord& w : m->GetWins()) {
            EXPECT_EQ(w.symbols.at(0), BrontoS);
            EXPECT_EQ(w.count, 5);
            EXPECT_EQ(w.amount, 30 * bet);
            line = line * 100 + w.line + 1;
        }
        EXPECT_EQ(line, 11819) << "lines 1, 18 and 19";
        EXPECT_EQ(m->RunScatters(), 0) << "one skeleton wild in view";
    }
    m->SetBetAndLines(1, 20);
    m->SetWindow({{{Sp, Sp, WS, Sp, Sp}, {BrontoS, WS, ParaS, BrontoS, BrontoS}, {Sp, Sp, WS, Sp, Sp}}});
    EXPECT_EQ(m->RunScatters(), 60) << "reel 3's own cells count for the scatter";
    m->SetRoundForTest(T::IncreasingXSpins, 2);
    m->SetWindow({{{Sp, Sp, Para, Sp, Sp}, {BrontoS, WS, ParaS, BrontoS, BrontoS}, {Sp, Sp, Bronto, Sp, Sp}}});
    EXPECT_EQ(m->RunLinesOnly(), 0) << "reel 3 held in its own rounds only";
}

// Whole rounds through the engine, each free spin on chosen stops: the start's four wilds give 13
// growing spins paying 10 x 1, 10 x 2 ... 10 x 13 (910), 20 spins at x3 (600) or 10 held-reel spins
// of 70 (700). The balance gets the start's 442 and the round once; the round's block counts it.
TEST(VideoSlotTharkellRoundsTest, WholeRoundsPayAsWorkedByHand) {
    struct Case {
        int kind;
        TharkellProbe::Stops stops;
        int spins;
        std::vector<int> multipliers;
        int64_t round;
    };
    std::vector<int> growing;
    for (int k = 1; k <= 13; ++k)
        growing.push_back(k);
    const Case cases[] = {
        {T::IncreasingXSpins, PlainSpin, 13, growing, PlainSpinPays * 91},
        {T::ThreeXSpins, PlainSpin, 20, std::vector<int>(20, 3), PlainSpinPays * 3 * 20},
        {T::ReelThreeWildSpins, HeldSpin, 10, std::vector<int>(10, 1), HeldSpinPays * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<TharkellProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t credits = m->GetCredits();
        m->SetBetAndLines(1, 20);
        m->forcedKind = c.kind;
        m->QueueStops(Start);
        m->QueueStops(c.stops, c.spins);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->GetCredits(), credits - TotalBet + StartPays + c.round);
        ASSERT_EQ(m->landings.size(), static_cast<size_t>(c.spins + 1));
        std::vector<int> multipliers;
        for (size_t i = 1; i < m->landings.size(); ++i) {
            EXPECT_TRUE(m->landings[i].inFreeSpins);
            multipliers.push_back(m->landings[i].multiplier);
        }
        EXPECT_EQ(multipliers, c.multipliers);
        if (c.kind == T::ReelThreeWildSpins) {
            // Reel 3 stands still through the round on the skeleton cells it got as the round began.
            for (size_t i = 2; i < m->landings.size(); ++i)
                for (int row = 0; row < 3; ++row)
                    EXPECT_EQ(m->landings[i].window[row][2], m->landings[1].window[row][2]) << "spin " << i;
        }
        const std::vector<uint8_t> session = m->SessionBytes();
        const size_t block = VideoSlotTharkell::RoundBlockOffset(c.kind);
        EXPECT_EQ(LittleEndian::Get32(session, block), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, block + 8)), c.round);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, block + 16)), c.round);
        EXPECT_FALSE(m->IsInFreeSpins());
        EXPECT_FALSE(m->AreRoundReelsSaved());
        EXPECT_EQ(m->GetWindow()[0], (TharkellProbe::Window::value_type{W, W, Sp, W, W}))
            << "the start's reels are back";
    }
}

// Developer outcome 2 (key 1 and B) in the Real World starts a round with three wilds.
TEST(VideoSlotTharkellRoundsTest, DeveloperOutcomeTwoStartsARound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TharkellProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }, 2000));
    EXPECT_EQ(m->GetWindow()[0], (TharkellProbe::Window::value_type{W, W, Sp, Para, Bronto}));
    const int spins[3] = {20, 7, 10};
    EXPECT_EQ(m->FreeSpinsLeft(), spins[m->GetRoundKind()]);
}

// A round started by a seeded insta-spin (the trigger shows 50 ms): the Special's overlay still plays
// its 45 steps of more than 67 ms before the introduction goes on, and the stages follow in order
// into the free spins.
TEST(VideoSlotTharkellRoundsTest, TheOverlayReachesItsLastFrameAlsoInInstaSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TharkellProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    m->SetBetAndLines(1, 20);
    m->SetInstant(true);
    int spins = 0;
    while (m->GetPhase() != PhaseFreeSpinsTriggered && spins < 5000) {
        if (m->GetPendingWin() > 0) m->DoCommand(CommandCollect);
        m->DoCommand(CommandPlay);
        ++spins;
    }
    ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered) << "no round in " << spins << " insta-spins";
    EXPECT_EQ(m->GetTriggerShowTime(), 50);
    const uint32_t shownFrom = driver.FrameCount();
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return !m->stageChanges.empty(); }, 2000));
    const TharkellProbe::StageChange first = m->stageChanges.front();
    EXPECT_EQ(first.from, 0);
    EXPECT_EQ(first.to, 1);
    EXPECT_EQ(first.overlayFrame, 45);
    // 45 steps of at least 68 ms at 16 ms a frame: at least 45 x 5 frames.
    EXPECT_GE(driver.FrameCount() - shownFrom, 45u * 5u);
    m->SetInstant(false);
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->IsInFreeSpins(); }, 2000));
    std::vector<int> stages;
    for (const TharkellProbe::StageChange& change : m->stageChanges)
        stages.push_back(change.to);
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_TRUE(m->stageChanges.back().inFreeSpins);
    // The reels fade out for 1000 ms; the banners fade in for 750 ms and stay 1500 ms from the last
    // frame of their fade (up to a frame, 16 ms, before it is complete); the round's plate shows
    // 1500 ms. A stage ends in the first frame after its time.
    const std::vector<TharkellProbe::StageChange>& c = m->stageChanges;
    const uint32_t lasted[] = {c[1].at - c[0].at, c[2].at - c[1].at, c[3].at - c[2].at};
    const uint32_t wanted[] = {1000, 750 + 1500, 1500};
    for (int s = 0; s < 3; ++s) {
        EXPECT_GE(lasted[s], wanted[s] - (s == 1 ? 16 : 0)) << "stage " << s + 1;
        EXPECT_LE(lasted[s], wanted[s] + 2 * 16) << "stage " << s + 1;
    }
}

// The developer's insta-spin in a held-reel round lands every reel at once as every insta-spin does;
// the lines read the held wild, and the held wild reel is what shows over reel 3: after each landed
// spin its frame is drawn opaque over the reel, after every symbol of that reel.
TEST(VideoSlotTharkellRoundsTest, InstaSpinsOfAHeldReelRoundShowTheHeldWild) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TharkellProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Tharkell/VideoSlotTharkell.assets"))
        if (name.rfind("Downloads/Downloads08/Tharkell/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    m->forcedKind = T::ReelThreeWildSpins;
    m->QueueStops(Start);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins() && m->GetPhase() != PhaseFreeSpinsTriggered; }));
    m->SetInstant(true);
    auto centreX = [](const Varnix2DQuad& q) {
        return (q.positions[0][0] + q.positions[1][0] + q.positions[2][0] + q.positions[3][0]) / 4.0f;
    };
    int checked = 0;
    while (checked < 6) {
        const size_t landed = m->landings.size();
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->landings.size() > landed || !m->IsInFreeSpins(); }));
        if (!m->IsInFreeSpins()) break;
        ++checked;
        SCOPED_TRACE("free spin " + std::to_string(checked));
        ASSERT_TRUE(m->IsReelThreeHeld());
        EXPECT_EQ(m->GetLineCellSymbol(2, 1), WS);
        driver.Draw().BeginFrame();
        m->Draw();
        const std::string wildFrame = m->GetWildReelFrameName(m->GetWildReelFrame());
        ASSERT_EQ(driver.Draw().CountQuads(wildFrame), 1);
        const std::vector<Varnix2DQuad>& quads = driver.Draw().GetQuads();
        const auto wild =
            std::find_if(quads.begin(), quads.end(), [&](const Varnix2DQuad& q) { return q.textureName == wildFrame; });
        ASSERT_NE(wild, quads.end());
        EXPECT_FLOAT_EQ(wild->alpha, 1.0f);
        std::set<std::string> reelThree;
        for (int row = 1; row <= 3; ++row)
            reelThree.insert(m->SymbolImage(m->LiveReel(2).cells[row].symbol));
        int under = 0;
        for (const Varnix2DQuad& q : quads) {
            if (!reelThree.count(q.textureName) || std::abs(centreX(q) - centreX(*wild)) > 1e-3f) continue;
            EXPECT_LT(q.drawNumber, wild->drawNumber) << q.textureName;
            ++under;
        }
        EXPECT_GE(under, 3) << "reel 3's symbols are drawn under the wild reel";
    }
    EXPECT_GE(checked, 3);
}

// The base game's slow-downs: a wild on reel 1 slows reel 3 (3000 ms), the Special on reel 3 slows
// reel 4; reel 5 never. Real World stops 9, 9, 9, 4, 0 (outcome 2): both.
TEST(VideoSlotTharkellRoundsTest, AWildOnReelOneAndTheSpecialSlowTheNextReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TharkellProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    m->QueueStops({9, 9, 9, 4, 0});
    ASSERT_TRUE(driver.Spin());
    uint32_t reelTwoStopped = 0, reelThreeStopped = 0;
    ASSERT_TRUE(FramesUntil(driver, [&] {
        if (!reelTwoStopped && m->IsReelIdle(1)) reelTwoStopped = static_cast<uint32_t>(driver.FrameCount());
        if (!reelThreeStopped && m->IsReelIdle(2)) reelThreeStopped = static_cast<uint32_t>(driver.FrameCount());
        return m->GetPhase() != PhaseSpinning;
    }));
    EXPECT_TRUE(m->IsReelSlowed(2));
    EXPECT_TRUE(m->IsReelSlowed(3));
    EXPECT_FALSE(m->IsReelSlowed(4));
    EXPECT_GE((reelThreeStopped - reelTwoStopped) * 16u, 3000u) << "reel 3 ran on for 3000 ms";
    int slowDowns = 0;
    for (const std::string& sound : m->GetOwnSoundsPlayed())
        slowDowns += sound == "TharkellReelSlowDown.ogg";
    EXPECT_EQ(slowDowns, 2);
}

// --- leaving ----------------------------------------------------------------------------------------------

namespace {

enum class LeaveAt {
    TriggerSpinTurning,
    Overlay,
    ReelsOut,
    Banners,
    RoundPlate,
    FirstSpinShown,
    ThirdSpinTurning,
    RoundEnding,
    Never
};

struct Step {
    const char* name;
    LeaveAt at;
};

class TharkellLeavingTest : public testing::TestWithParam<Step> {};

} // namespace

// A held-reel round of 10 spins (four wilds) left at each step: the balance gets the start's 442 and
// the round's 700 once, and the round is recorded once in the held-reel block at 112.
TEST_P(TharkellLeavingTest, TheRoundIsPaidOnceAsWorkedByHand) {
    const Step& step = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TharkellProbe>();
    std::vector<TharkellProbe::Landing> landings;
    m->keptLandings = &landings;
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 20);
    m->forcedKind = T::ReelThreeWildSpins;
    m->QueueStops(Start);
    m->QueueStops(HeldSpin, 10);
    ASSERT_TRUE(driver.Spin());
    auto stage = [&](int s) {
        return [m, s] { return m->GetPhase() == PhaseFreeSpinsTriggered && m->GetIntroStage() == s; };
    };
    switch (step.at) {
    case LeaveAt::TriggerSpinTurning:
        driver.Frame(10);
        ASSERT_EQ(m->GetPhase(), PhaseSpinning);
        break;
    case LeaveAt::Overlay:
        ASSERT_TRUE(FramesUntil(driver, stage(0)));
        break;
    case LeaveAt::ReelsOut:
        ASSERT_TRUE(FramesUntil(driver, stage(1)));
        break;
    case LeaveAt::Banners:
        ASSERT_TRUE(FramesUntil(driver, stage(2)));
        break;
    case LeaveAt::RoundPlate:
        ASSERT_TRUE(FramesUntil(driver, stage(3)));
        EXPECT_TRUE(m->AreRoundReelsSaved());
        break;
    case LeaveAt::FirstSpinShown:
        ASSERT_TRUE(
            FramesUntil(driver, [m] { return m->GetFreeSpinsPlayed() == 1 && m->GetPhase() == PhaseShowingWin; }));
        break;
    case LeaveAt::ThirdSpinTurning:
        ASSERT_TRUE(
            FramesUntil(driver, [m] { return m->GetFreeSpinsPlayed() == 3 && m->GetPhase() == PhaseSpinning; }));
        break;
    case LeaveAt::RoundEnding:
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseFreeSpinsEnded; }));
        break;
    case LeaveAt::Never:
        ASSERT_TRUE(driver.WaitForIdle());
        break;
    }
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (StartPays + HeldSpinPays * 10 - TotalBet) * cents);
    // Every free spin, shown or landed at once, kept reel 3 on the skeleton cells it got as the round
    // began.
    std::vector<TharkellProbe::Landing> freeSpins;
    for (const TharkellProbe::Landing& landing : landings)
        if (landing.inFreeSpins) freeSpins.push_back(landing);
    EXPECT_EQ(freeSpins.size(), 10u);
    for (const TharkellProbe::Landing& landing : freeSpins)
        for (int row = 0; row < 3; ++row) {
            EXPECT_GE(landing.window[row][2], BrontoS) << "a skeleton on reel 3";
            EXPECT_EQ(landing.window[row][2], freeSpins.front().window[row][2]);
        }
    std::vector<uint8_t> record(VideoSlotTharkell::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotTharkell::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotTharkell::StatsRecordSize, false),
              VideoSlotTharkell::StatsRecordSize);
    for (int kind = 0; kind < 3; ++kind) {
        const size_t block = VideoSlotTharkell::RoundBlockOffset(kind);
        const bool held = kind == T::ReelThreeWildSpins;
        EXPECT_EQ(LittleEndian::Get32(record, block), held ? 1u : 0u) << kind;
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, block + 16)), held ? HeldSpinPays * 10 : 0) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TharkellLeavingTest,
    testing::Values(Step{"WhileTheStartTurns", LeaveAt::TriggerSpinTurning}, Step{"DuringTheOverlay", LeaveAt::Overlay},
                    Step{"WhileTheReelsFadeOut", LeaveAt::ReelsOut}, Step{"DuringTheBanners", LeaveAt::Banners},
                    Step{"WithTheRoundPlate", LeaveAt::RoundPlate}, Step{"AfterTheFirstSpin", LeaveAt::FirstSpinShown},
                    Step{"DuringTheThirdSpin", LeaveAt::ThirdSpinTurning}, Step{"AsTheRoundEnds", LeaveAt::RoundEnding},
                    Step{"PlayedOut", LeaveAt::Never}),
    [](const testing::TestParamInfo<Step>& param) { return std::string(param.param.name); });
