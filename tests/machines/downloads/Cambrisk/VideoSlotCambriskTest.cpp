// VideoSlotCambrisk without a window: its roles and names, line and scatter pays against the pay table
// worked by hand, a window of fixed stops per money world, the trigger at the maximum bet only, the
// Bonus symbols' landing sounds, the developer outcomes, the spin message, the win sound, the stinger
// and the exact payback.
#include "machines/downloads/Cambrisk/VideoSlotCambrisk.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Cambrisk/CambriskProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CambriskTesting;

TEST(VideoSlotCambriskTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CambriskProbe>();
    EXPECT_EQ(m->GetGameId(), 220);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotCambrisk");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(220), VideoSlotCambrisk::StatsRecordSize);
    EXPECT_EQ(VideoSlotCambrisk::StatsRecordSize, 112);
    for (int s = 0; s < 11; ++s) {
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        EXPECT_FALSE(m->IsExtraFeatureSymbol(s));
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == B);
    }
    EXPECT_EQ(m->GetWildSymbol(), 9);
    EXPECT_EQ(m->GetJackpotSymbol(), 9);
    EXPECT_EQ(m->GetScatterSymbol(), 10);
    EXPECT_EQ(m->GetBonusGameSymbol(), 0);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
    EXPECT_EQ(m->GetBonusState(), VideoSlotCambrisk::CambriskBonusIdle);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "CambriskIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "CambriskLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "CambriskReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetSoundName(4), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "CambriskStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "CambriskWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), Sounds + "CambriskBonus.ogg");
    for (int s = 1; s < 11; ++s)
        EXPECT_EQ(m->GetFeatureSymbolSoundName(s), "") << s;
}

// Stops typed from the strip tables: the Dream World changes its thirteen stops, the rest is the Real
// World's; the Bonus symbol stands on reels 1, 3 and 5 only, never twice within three stops.
TEST(VideoSlotCambriskTest, EachWorldLoadsItsOwnStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<CambriskProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<CambriskProbe>();
    struct Stop {
        int reel, stop, real, dream;
    };
    const std::vector<Stop> changed = {{0, 47, Compact, W}, {1, 9, Phone, W},  {1, 22, Gum, W},   {1, 32, Pick, W},
                                       {2, 38, Pick, W},    {2, 47, Compact, W}, {2, 54, Pick, W}, {3, 11, Ring, W},
                                       {3, 16, Pick, W},    {3, 29, Gum, W},   {4, 27, Pick, W},  {4, 47, Compact, W},
                                       {4, 49, Gum, B}};
    for (const Stop& s : changed) {
        EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.real) << "reel " << s.reel << " stop " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << "reel " << s.reel << " stop " << s.stop;
    }
    int differences = 0;
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 64; ++i)
            if (m->GetReelStrip(r, i) != d->GetReelStrip(r, i)) ++differences;
    EXPECT_EQ(differences, 13);
    // Counts by reel: Bonus 5, 0, 5, 0, 5 (6 on reel 5 in the Dream World); Wild 2, 1, 1, 1, 1 (3, 4, 4,
    // 4, 3); CreditCards 4, 3, 2, 3, 4 in both.
    const int bonus[2][5] = {{5, 0, 5, 0, 5}, {5, 0, 5, 0, 6}};
    const int wild[2][5] = {{2, 1, 1, 1, 1}, {3, 4, 4, 4, 3}};
    const int cards[5] = {4, 3, 2, 3, 4};
    int world = 0;
    for (auto* machine : {m, d}) {
        for (int r = 0; r < 5; ++r) {
            int counts[11] = {};
            for (int i = 0; i < 64; ++i) {
                ++counts[machine->GetReelStrip(r, i)];
                if (machine->GetReelStrip(r, i) == B) {
                    EXPECT_NE(machine->GetReelStrip(r, (i + 1) % 64), B);
                    EXPECT_NE(machine->GetReelStrip(r, (i + 2) % 64), B);
                }
            }
            EXPECT_EQ(counts[B], bonus[world][r]) << "world " << world << " reel " << r;
            EXPECT_EQ(counts[W], wild[world][r]) << "world " << world << " reel " << r;
            EXPECT_EQ(counts[S], cards[r]) << "world " << world << " reel " << r;
        }
        ++world;
    }
}

// --- lines ----------------------------------------------------------------------------------------------

class CambriskLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(CambriskLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<CambriskProbe>(), GetParam(), {1, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CambriskLineTest,
    ::testing::Values(LinePayCase{"two wilds two hair picks pay four hair picks", {W, W, Pick, Pick, Gum}, 10, Pick, 4},
                      LinePayCase{"three wilds two compacts pay five compacts", {W, W, W, Compact, Compact}, 250, Compact, 5},
                      LinePayCase{"four wilds and a hair pick pay the wild four", {W, W, W, W, Pick}, 250, W, 4},
                      LinePayCase{"three wilds before a Bonus pay the wild three", {W, W, W, B, Gum}, 50, W, 3},
                      LinePayCase{"a Bonus first pays nothing", {B, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"a scatter first pays nothing", {S, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"two wilds before a scatter pay nothing", {W, W, S, Ring, Ring}, 0, -1, 0},
                      LinePayCase{"five wilds", {W, W, W, W, W}, 2500, W, 5},
                      LinePayCase{"four wilds and a cell phone tie: the cell phone five", {W, W, W, W, Phone}, 500, Phone, 5},
                      LinePayCase{"two hair picks", {Pick, Pick, Gum, Gum, Gum}, 2, Pick, 2},
                      LinePayCase{"two green rings pay nothing", {Ring, Ring, Gum, Gum, Gum}, 0, -1, 0},
                      LinePayCase{"three lipsticks", {Lip, W, Lip, Gum, Gum}, 15, Lip, 3},
                      LinePayCase{"four sanitizers", {Sanitizer, Sanitizer, W, Sanitizer, Pick}, 20, Sanitizer, 4},
                      LinePayCase{"five clippers", {Clippers, Clippers, Clippers, Clippers, Clippers}, 200, Clippers, 5},
                      LinePayCase{"five gums", {Gum, W, Gum, W, Gum}, 150, Gum, 5},
                      LinePayCase{"the wild three beats the compact four", {W, W, W, Compact, Gum}, 50, W, 3}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotCambriskTest, ALinesWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<CambriskProbe>(5, 20, {Phone, Phone, Phone, Phone, Phone},
                                                                  "Line 7 Paid:2,500");
}

// --- scatters --------------------------------------------------------------------------------------------

// Scatters anywhere at 1 credit on 20 lines: one pays nothing, two 1 total bet, three 3, four 20, five
// 100, six as five.
TEST(VideoSlotCambriskTest, ScattersPayAnywhereTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CambriskProbe>();
    m->SetBetAndLines(1, 20);
    using Case = FiveReelVideoChecks::ScatterCase<CambriskProbe::Window>;
    const int g = Gum, l = Lip, h = Sanitizer, c = Clippers, p = Compact, r = Ring;
    FiveReelVideoChecks::ExpectScattersPay(
        *m, S,
        {Case{1, {{{S, l, g, l, g}, {h, c, h, c, h}, {p, r, p, r, p}}}, 0},
         Case{2, {{{S, l, g, l, g}, {h, c, h, c, h}, {p, r, p, r, S}}}, 20},
         Case{3, {{{S, l, g, l, g}, {h, c, S, c, h}, {p, r, p, r, S}}}, 60},
         Case{4, {{{S, l, g, S, g}, {h, c, S, c, h}, {p, r, p, r, S}}}, 400},
         Case{5, {{{S, S, g, S, g}, {h, c, S, c, h}, {p, r, p, r, S}}}, 2000},
         Case{6, {{{S, S, g, S, g}, {h, c, S, c, S}, {p, r, p, r, S}}}, 2000}});
    // At the maximum bet (20 x 5 = 100), five pay 100 total bets.
    m->SetBetAndLines(5, 20);
    m->SetWindow({{{S, S, g, S, g}, {h, c, S, c, h}, {p, r, p, r, S}}});
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 10000);
    EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:10,000");
}

// --- fixed stops -----------------------------------------------------------------------------------------

// Real World stops 56, 14, 15, 33, 53 show
//   row 1: HandSanitizer NailClippers Wild GreenRing Gum
//   row 2: GreenRing Wild HairPick LipStick CreditCards
//   row 3: Compact HairPick CreditCards Gum CellPhone
// Line 5 (3,2,1,2,3) Compact Wild Wild LipStick: three Compacts, 10; line 18 (2,2,1,2,2) GreenRing Wild
// Wild LipStick: three GreenRings, 20; line 20 (1,2,1,2,1) HandSanitizer Wild Wild LipStick: three, 5;
// two scatters 1 x 20 = 20. Total 55 a credit.
// Dream World stops 51, 8, 15, 54, 44 show
//   row 1: GreenRing NailClippers Wild CreditCards Bonus
//   row 2: HandSanitizer Wild HairPick Gum NailClippers
//   row 3: Gum LipStick CreditCards HandSanitizer LipStick
// Line 5 (3,2,1,2,3) Gum Wild Wild Gum LipStick: four Gums, 15; line 18 (2,2,1,2,2) HandSanitizer Wild
// Wild Gum: three, 5; line 20 (1,2,1,2,1) GreenRing Wild Wild Gum: three, 20; two scatters 20. Total 60.
TEST(VideoSlotCambriskTest, FixedStopsPayTheirHandWorkedWinsInEachWorld) {
    using Case = FiveReelVideoChecks::FixedStopsCase<CambriskProbe::Window>;
    FiveReelVideoChecks::ExpectFixedStopsPay<CambriskProbe>(
        20,
        {Case{RealWorld,
              {56, 14, 15, 33, 53},
              {{{Sanitizer, Clippers, W, Ring, Gum}, {Ring, W, Pick, Lip, S}, {Compact, Pick, S, Gum, Phone}}},
              {{4, Compact, 3, 10}, {17, Ring, 3, 20}, {19, Sanitizer, 3, 5}},
              20,
              55},
         Case{DreamWorld,
              {51, 8, 15, 54, 44},
              {{{Ring, Clippers, W, S, B}, {Sanitizer, W, Pick, Gum, Clippers}, {Gum, Lip, S, Sanitizer, Lip}}},
              {{4, Gum, 4, 15}, {17, Sanitizer, 3, 5}, {19, Ring, 3, 20}},
              20,
              60}},
        true);
}

// --- the trigger and the landing sounds --------------------------------------------------------------------

// A Bonus symbol on each of reels 1, 3 and 5 triggers at a total bet of 100 (20 lines x 5) and not below,
// whatever the paylines; a wild does not count.
TEST(VideoSlotCambriskTest, ThreeBonusSymbolsTriggerOnlyAtTheMaximumBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CambriskProbe>();
    CambriskProbe::Window w = Quiet;
    w[0][0] = B;
    w[2][2] = B;
    w[1][4] = B;
    m->SetWindow(w);
    struct Bet {
        int bet, lines;
        bool triggers;
    };
    for (const Bet& b : {Bet{5, 20, true}, Bet{4, 20, false}, Bet{5, 19, false}, Bet{1, 20, false}, Bet{1, 1, false}}) {
        m->SetBetAndLines(b.bet, b.lines);
        EXPECT_EQ(m->Triggers(), b.triggers) << b.bet << " x " << b.lines;
    }
    m->SetBetAndLines(5, 20);
    w[1][4] = W;
    m->SetWindow(w);
    EXPECT_FALSE(m->Triggers()) << "a wild does not count";
    w[1][4] = Gum;
    m->SetWindow(w);
    EXPECT_FALSE(m->Triggers()) << "reels 1 and 3 only";
}

// The landing sounds play only at the maximum bet: reel 1's with a Bonus on reel 1, reel 3's with reels 1
// and 3, reel 5's with all three; reels 2 and 4 play nothing. Bonus symbols on reels 1 and 5 without
// reel 3 play the first sound only.
TEST(VideoSlotCambriskTest, LandingSoundsFollowTheBonusSymbolsAtTheMaximumBetOnly) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CambriskProbe>();
    CambriskProbe::Window all = Quiet;
    all[0][0] = B;
    all[1][2] = B;
    all[2][4] = B;
    CambriskProbe::Window noMiddle = all;
    noMiddle[1][2] = Sanitizer;
    struct Case {
        const char* name;
        CambriskProbe::Window window;
        int bet, lines;
        std::vector<int> sounds;
    };
    for (const Case& c : {Case{"all three", all, 5, 20, {0, 1, 2}}, Case{"reels 1 and 5", noMiddle, 5, 20, {0}},
                          Case{"below the maximum bet", all, 4, 20, {}}, Case{"nineteen lines", all, 5, 19, {}},
                          Case{"none", Quiet, 5, 20, {}}}) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        m->SetBetAndLines(c.bet, c.lines);
        m->ClearOwnSounds();
        m->StopAllReels();
        EXPECT_EQ(m->GetOwnSoundsPlayed(), c.sounds);
    }
}

// Outcome 2 stops the Bonus symbol (stop 3) in the top row of reels 1, 3 and 5; outcome 3 stops 4, 2, 4 and
// 4 on reels 1, 2, 3 and 5; outcome 4 stops 3, 0, 3 and 0 on reels 1 to 4; any other reel or outcome a
// random stop (a draw & 63).
TEST(VideoSlotCambriskTest, DeveloperOutcomesStopTheirTablesStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<CambriskProbe>();
    struct Case {
        int outcome;
        int stops[5]; // -1 random
    };
    for (const Case& c : {Case{2, {3, -1, 3, -1, 3}}, Case{3, {4, 2, 4, -1, 4}}, Case{4, {3, 0, 3, 0, -1}},
                          Case{5, {-1, -1, -1, -1, -1}}}) {
        m->SetForcedOutcome(c.outcome);
        for (int r = 0; r < 5; ++r) {
            SeedRandom(static_cast<uint32_t>(31 * c.outcome + r));
            const int random = static_cast<int>(RandomUInt32() & 63);
            SeedRandom(static_cast<uint32_t>(31 * c.outcome + r));
            EXPECT_EQ(m->TableStop(r), c.stops[r] >= 0 ? c.stops[r] : random) << c.outcome << " reel " << r;
        }
    }
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver d(HeadlessOptions::Undrawn().InWorld(world));
        auto* w = d.Start<CambriskProbe>();
        w->SetBetAndLines(5, 20);
        w->ShowStops({3, 10, 3, 20, 3});
        const CambriskProbe::Window shown = w->GetWindow();
        EXPECT_EQ(shown[0][0], B);
        EXPECT_EQ(shown[0][2], B);
        EXPECT_EQ(shown[0][4], B);
        EXPECT_TRUE(w->Triggers());
    }
}

// --- messages and sounds ---------------------------------------------------------------------------------------

TEST(VideoSlotCambriskTest, TheSpinMessageIsGoodLuckWithOneDrawASpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CambriskProbe>();
    SeedRandom(2024);
    RandomUInt32();
    RandomUInt32();
    const uint32_t third = RandomUInt32();
    SeedRandom(2024);
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    EXPECT_EQ(RandomUInt32(), third);
}

// The win sound: the best line win of the Wild, CellPhone, Compact, GreenRing or LipStick (the earlier of
// equal ones); scatters and the other symbols are silent; the CellPhone's is one of three, drawn then;
// the Wild's leaves the engine's wild-win flag cleared.
TEST(VideoSlotCambriskTest, TheWinSoundIsTheBestSoundedLineWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CambriskProbe>();
    m->SetBetAndLines(1, 20);
    auto lineWin = [](int symbol, int amount) {
        WinRecord w;
        w.kind = WinKindPayline;
        w.symbols = {symbol};
        w.amount = amount;
        return w;
    };
    auto scatterWin = [](int amount) {
        WinRecord w;
        w.kind = WinKindScatterAnywhere;
        w.line = -1;
        w.symbols = {S};
        w.amount = amount;
        return w;
    };
    struct Case {
        const char* name;
        std::vector<WinRecord> wins;
        std::string sound;
    };
    for (const Case& c : {Case{"a green ring line and a scatter", {scatterWin(60), lineWin(Ring, 20)}, "CambriskGreenRing.ogg"},
                          Case{"gum, hair pick, sanitizer and clippers alone",
                               {lineWin(Gum, 150), lineWin(Pick, 100), lineWin(Sanitizer, 200), lineWin(Clippers, 200)},
                               ""},
                          Case{"the lipstick over a larger gum", {lineWin(Gum, 750), lineWin(Lip, 15)}, "CambriskLipStick.ogg"},
                          Case{"the earlier of equal wins", {lineWin(Compact, 25), lineWin(Lip, 25)}, "CambriskCompact.ogg"},
                          Case{"a scatter alone", {scatterWin(2000)}, ""}}) {
        SCOPED_TRACE(c.name);
        m->ClearWinList();
        for (const WinRecord& w : c.wins)
            m->AddWin(w);
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? "" : Sounds + c.sound);
    }
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SeedRandom(seed);
        const uint32_t k = RandomUInt32() % 3;
        SeedRandom(seed);
        m->ClearWinList();
        m->AddWin(lineWin(Phone, 75));
        EXPECT_EQ(m->GetWinSoundName(), Sounds + "CambriskCellPhone" + std::to_string(k + 1) + ".ogg");
    }
    m->ClearWinList();
    m->AddWin(lineWin(W, 250));
    m->AddWin(lineWin(Ring, 75));
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "CambriskWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
}

// Small wins take the four counter loops, never one twice in a row; 25 and 100 total bets the small and
// large jackpot loops and stingers (24 total bets stays on the counter loops).
TEST(VideoSlotCambriskTest, TheCounterLoopNeverRepeatsAndTheJackpotTiers) {
    FiveReelVideoChecks::CounterStingerTiers tiers;
    tiers.sound = Sounds + "Cambrisk";
    tiers.counterLoops = 4;
    tiers.counterMs = 495.0;
    tiers.smallMs = 652.0;
    tiers.largeMs = 480.0;
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<CambriskProbe>(20, tiers);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CambriskProbe>();
    m->SetBetAndLines(1, 20);
    m->SetPendingWin(24 * 20);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "CambriskStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 495.0);
}

TEST(VideoSlotCambriskTest, TheCreditCounterLoopsItsFirstLoopWithTheStinger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CambriskProbe>();
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopLength, 495.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "CambriskStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "CambriskCounterLoop1.ogg");
}

// --- payback ---------------------------------------------------------------------------------------------

// The exact payback's tables agree with the walk of the first eight stops of every reel, in both worlds.
TEST(VideoSlotCambriskTest, TheExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<CambriskProbe>(1, 20);
}
