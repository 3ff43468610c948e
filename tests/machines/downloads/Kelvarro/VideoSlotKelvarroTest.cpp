// VideoSlotKelvarro without a window: its layout, tables and symbol roles, the line rule against pays
// typed by hand from the pay chart, the scatters, the doubled free-spin wins, fixed stops of both money
// worlds with their wins worked by hand, the developer outcomes, the spin message, the sounds and the
// exact payback against a partial walk.
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"

#include "KelvarroProbe.h"
#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace KelvarroTesting;
using namespace FiveReelVideoChecks;

namespace {

// The pay chart, typed by hand: credits per credit bet for 1..5 of a kind (the scatter's row in total
// bets); the DroppinBall and the wild pay nothing.
constexpr int64_t KelvarroPays[13][5] = {
    {0, 0, 50, 250, 600}, {0, 0, 30, 150, 400}, {0, 0, 40, 200, 500},    {0, 2, 10, 50, 150}, {0, 0, 0, 0, 0},
    {0, 5, 75, 500, 1000}, {0, 10, 200, 1000, 2500}, {0, 0, 15, 75, 250}, {0, 0, 20, 100, 300}, {0, 0, 12, 60, 200},
    {0, 2, 8, 40, 100},   {0, 0, 2, 15, 80},      {0, 0, 0, 0, 0},
};

const std::string Sounds = "../../Slots/Downloads/Downloads09/Kelvarro/Sounds/";

} // namespace

TEST(VideoSlotKelvarroTest, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    EXPECT_EQ(m->GetGameId(), GameId);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotKelvarro");
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetClockTimeMs(), ClockStart);
    EXPECT_EQ(m->GetClockText(), "11:50:00");
    EXPECT_FALSE(m->IsCountdownActive());
    EXPECT_EQ(m->GetCountdownValue(), 10);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 2);
    EXPECT_EQ(m->GetCounterLoopIndex(), -1);
    EXPECT_TRUE(m->GetSpriteRecords().empty());
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotKelvarro::StatsRecordSize);
    for (int s = 0; s < 13; ++s)
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), KelvarroPays[s][count - 1]) << s << " x" << count;
    for (int s = 0; s < 13; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == S);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == S);
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), Logo);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetFreeSpinSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), S);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetExtraFeatureTriggerTime(), 0);
    EXPECT_EQ(m->GetBonusGameTriggerTime(), 4000);
    // No strip holds the wild; the DroppinBall stands only on reel 3 of the free-spin strips (4 stops in
    // the Dream World, 3 in the Real World); every strip has three or four scatters.
    for (int world : {RealWorld, DreamWorld}) {
        for (bool free : {false, true}) {
            m->SetMoneyWorldFlag(world);
            m->SetInFreeSpins(free);
            if (free)
                m->LoadFreeSpinReelStrips();
            else
                m->LoadReelStrips();
            for (int r = 0; r < 5; ++r) {
                int balls = 0, scatters = 0;
                for (int stop = 0; stop < 64; ++stop) {
                    EXPECT_NE(m->GetReelStrip(r, stop), W);
                    balls += m->GetReelStrip(r, stop) == Ball ? 1 : 0;
                    scatters += m->GetReelStrip(r, stop) == S ? 1 : 0;
                }
                EXPECT_EQ(balls, free && r == 2 ? (world == DreamWorld ? 4 : 3) : 0) << world << free << r;
                EXPECT_TRUE(scatters == 3 || scatters == 4) << world << free << r;
            }
        }
    }
}

class KelvarroLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(KelvarroLineTest, PaysAsTheChartSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<KelvarroProbe>(), GetParam(), {1, 5}, Lines);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, KelvarroLineTest,
    ::testing::Values(LinePayCase{"three Logos", {Logo, Logo, Logo, Hat, Kiss}, 200, Logo, 3},
                      LinePayCase{"two Kisses pay from two", {Kiss, Kiss, Hat, Hat, Hat}, 5, Kiss, 2},
                      LinePayCase{"two Banners pay nothing", {Banner, Banner, Hat, Kiss, Kiss}, 0, -1, 0},
                      LinePayCase{"wilds lead into four Kisses", {W, W, Kiss, Kiss, Hat}, 500, Kiss, 4},
                      LinePayCase{"wilds inside a Banner run", {Banner, W, Banner, W, Banner}, 600, Banner, 5},
                      LinePayCase{"five wilds pay nothing", {W, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"a scatter on reel 1 pays nothing", {S, S, S, Hat, Hat}, 0, -1, 0},
                      LinePayCase{"a scatter ends a Cone run", {Cone, Cone, S, Cone, Cone}, 2, Cone, 2},
                      LinePayCase{"a wild does not join a scatter", {W, S, Hat, Hat, Hat}, 0, -1, 0},
                      LinePayCase{"the DroppinBall ends a run", {Tiara, Tiara, Ball, Tiara, Tiara}, 0, -1, 0},
                      LinePayCase{"five Logos", {Logo, Logo, Logo, Logo, Logo}, 2500, Logo, 5}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotKelvarroTest, ScattersPayTwoFifteenAndEightyTotalBetsDoubledInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    // Reels of Tiaras and Cranks in turn (no line pays) with n scatters, one a reel.
    const int64_t totalBets[6] = {0, 0, 0, 2, 15, 80};
    for (bool free : {false, true})
        for (int n = 0; n <= 5; ++n) {
            SCOPED_TRACE(std::to_string(n) + (free ? " free" : ""));
            KelvarroProbe::Window w = {{{Tiara, Crank, Tiara, Crank, Tiara}, {Tiara, Crank, Tiara, Crank, Tiara},
                                        {Tiara, Crank, Tiara, Crank, Tiara}}};
            for (int k = 0; k < n; ++k)
                w[static_cast<size_t>(k % 3)][static_cast<size_t>(k)] = S;
            m->SetInFreeSpins(free);
            m->SetWindow(w);
            m->SetBetAndLines(2, Lines);
            m->RunEvaluation();
            if (totalBets[n] == 0) {
                EXPECT_TRUE(m->GetWins().empty()) << "two scatters pay nothing";
                continue;
            }
            ASSERT_EQ(m->GetWins().size(), 1u);
            const WinRecord& win = m->GetWins()[0];
            EXPECT_EQ(win.kind, WinKindScatterAnywhere);
            EXPECT_EQ(win.line, -1);
            EXPECT_EQ(win.count, n);
            EXPECT_EQ(win.symbols, std::vector<int32_t>{S});
            const int64_t amount = totalBets[n] * 40 * (free ? 2 : 1);
            EXPECT_EQ(win.amount, amount);
            EXPECT_EQ(win.text, "Scatter Paid:" + FormatMoney(static_cast<int>(amount), MoneyFormatUnitsNoSymbol));
        }
}

// Free-spin line wins are exactly twice the base amounts, and the text shows the doubled amount.
TEST(VideoSlotKelvarroTest, FreeSpinLineWinsAreDoubledAndSoIsTheirText) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    for (bool free : {false, true}) {
        m->SetInFreeSpins(free);
        m->SetBetAndLines(1, Lines);
        m->RunLine({Kiss, Kiss, Kiss, Kiss, Hat}, 2); // four Kisses: 500
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].amount, free ? 1000 : 500);
        EXPECT_EQ(m->GetWins()[0].text, free ? "Line 3 Paid:1,000" : "Line 3 Paid:500");
        m->SetBetAndLines(4, Lines);
        m->RunLine({Glass, Glass, Glass, Hat, Hat}, 2); // three Glasses: 40 x 4
        EXPECT_EQ(m->GetWins()[0].text, free ? "Line 3 Paid:320" : "Line 3 Paid:160");
    }
}

// Worked by hand from the strips and the 20 lines (the stop in row 1; 1 credit a line):
//   Real [54, 54, 61, 49, 60]: rows S S Logo Blower S / Cone Cone Banner Bucket Logo / Bucket Bucket
//     Cone Cone Banner: line 1 (row 2) two Cones 2, line 18 (2,2,1,2,2) Cone Cone Logo: 2, line 19
//     (2,2,3,2,2) Cone Cone Cone Bucket: three Cones 10; three scatters 2 x 20.
//   Real [13, 60, 44, 52, 52]: rows Kiss S Hat Bucket Bucket / Hat Logo Crank Blower Blower / S Banner
//     Cone S S: no line; four scatters 15 x 20.
//   Dream [40, 7, 2, 58, 60]: rows Banner Blower Crank Glass S / Hat Hat S Kiss Logo / Bucket Kiss
//     Bucket S Banner: lines 1, 18 and 19 two Hats 2 each; three scatters 40.
//   Dream [21, 13, 58, 17, 13]: rows Kiss Kiss Bucket S Kiss / S Hat Kiss Glass Banner / Glass Logo S
//     Tiara Blower: line 2 (row 1) two Kisses 5, line 6 (1,1,2,3,3) Kiss Kiss Kiss Tiara: 75, line 10
//     (1,1,2,1,1) Kiss Kiss Kiss S: 75; three scatters 40.
TEST(VideoSlotKelvarroTest, FixedStopsPayTheirHandWorkedWins) {
    using Case = FixedStopsCase<KelvarroProbe::Window>;
    const std::vector<Case> cases = {
        {RealWorld,
         {54, 54, 61, 49, 60},
         {{{S, S, Logo, Blower, S}, {Cone, Cone, Banner, Bucket, Logo}, {Bucket, Bucket, Cone, Cone, Banner}}},
         {{0, Cone, 2, 2}, {17, Cone, 2, 2}, {18, Cone, 3, 10}},
         40,
         54},
        {RealWorld,
         {13, 60, 44, 52, 52},
         {{{Kiss, S, Hat, Bucket, Bucket}, {Hat, Logo, Crank, Blower, Blower}, {S, Banner, Cone, S, S}}},
         {},
         300,
         300},
        {DreamWorld,
         {40, 7, 2, 58, 60},
         {{{Banner, Blower, Crank, Glass, S}, {Hat, Hat, S, Kiss, Logo}, {Bucket, Kiss, Bucket, S, Banner}}},
         {{0, Hat, 2, 2}, {17, Hat, 2, 2}, {18, Hat, 2, 2}},
         40,
         46},
        {DreamWorld,
         {21, 13, 58, 17, 13},
         {{{Kiss, Kiss, Bucket, S, Kiss}, {S, Hat, Kiss, Glass, Banner}, {Glass, Logo, S, Tiara, Blower}}},
         {{1, Kiss, 2, 5}, {5, Kiss, 3, 75}, {9, Kiss, 3, 75}},
         40,
         195},
    };
    ExpectFixedStopsPay<KelvarroProbe>(Lines, cases, true);
}

// Outcome 2 (key 1) stops every reel at stop 9; other outcomes are random (the draw's low six bits);
// in free spins reel 3 stops at stop 0 and the others anywhere.
TEST(VideoSlotKelvarroTest, DeveloperOutcomesFollowTheStopTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KelvarroProbe>();
    for (bool free : {false, true})
        for (int outcome = 2; outcome <= 7; ++outcome)
            for (int r = 0; r < 5; ++r) {
                m->SetInFreeSpins(free);
                m->SetForcedOutcome(outcome);
                SeedRandom(91);
                const int stop = m->VideoSlotKelvarro::GetForcedStop(r);
                SeedRandom(91);
                const int drawn = static_cast<int>(RandomUInt32() & 63u);
                const int expected = free ? (r == 2 ? 0 : drawn) : (outcome == 2 ? 9 : drawn);
                EXPECT_EQ(stop, expected) << free << " " << outcome << " " << r;
            }
}

TEST(VideoSlotKelvarroTest, TheSpinMessageIsGoodLuckFromOneDraw) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    SeedRandom(5);
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    const uint32_t next = RandomUInt32();
    SeedRandom(5);
    RandomUInt32();
    EXPECT_EQ(RandomUInt32(), next) << "one draw a message";
}

TEST(VideoSlotKelvarroTest, SoundNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    EXPECT_EQ(m->GetSoundName(0), Sounds + "KobbetIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "KobbetLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "KobbetReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "KobbetStoryboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), Sounds + "KobbetSpinMusic.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), Sounds + "KobbetBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Logo), "");
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "KobbetCounterLoop1.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "KobbetStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 612.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
}

// The largest payline win of the wild or of a sounded symbol chooses the sound; a Cone or a Hat has
// none; a wild line clears the wild-win flag and sounds nothing; in free spins only the DroppinBall's
// pick sounds.
TEST(VideoSlotKelvarroTest, TheWinSoundFollowsTheLargestSoundedLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    m->SetBetAndLines(1, Lines);
    auto lineWin = [](int symbol, int amount) {
        WinRecord w;
        w.kind = WinKindPayline;
        w.symbols = {symbol};
        w.amount = amount;
        return w;
    };
    struct Case {
        std::vector<WinRecord> wins;
        std::string sound;
    };
    const std::vector<Case> cases = {
        {{lineWin(Cone, 50), lineWin(Kiss, 5)}, "KobbetKissing.ogg"},
        {{lineWin(Banner, 50), lineWin(Logo, 50)}, "Kobbet2010Banner.ogg"},
        {{lineWin(Crank, 20), lineWin(Blower, 30)}, "KobbetNoiseBlower.ogg"},
        {{lineWin(Hat, 8), lineWin(Tiara, 12)}, ""},
        {{lineWin(Bucket, 30), lineWin(Glass, 40)}, "KobbetChampGlass.ogg"},
    };
    for (const Case& c : cases) {
        m->ClearWinList();
        for (const WinRecord& w : c.wins)
            m->AddWin(w);
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? "" : Sounds + c.sound);
    }
    m->ClearWinList();
    m->AddWin(lineWin(W, 100));
    m->AddWin(lineWin(Kiss, 5));
    m->SetWildWinFlag(true);
    EXPECT_EQ(m->GetWinSoundName(), "");
    EXPECT_FALSE(m->WildWinFlag());
    m->SetInFreeSpins(true);
    m->ClearWinList();
    m->AddWin(lineWin(Kiss, 5));
    EXPECT_EQ(m->GetWinSoundName(), "");
    WinRecord pick;
    pick.kind = WinKindReelList;
    pick.symbols = {Ball};
    m->AddWin(pick);
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "Bonus/KobbetDroppinBall.ogg");
}

TEST(VideoSlotKelvarroTest, TheCounterLoopNeverRepeatsAndTheJackpotTiersTakeTheirLoops) {
    ExpectCounterLoopNeverRepeats<KelvarroProbe>(Lines, {Sounds + "Kobbet", 4, 612.0, 476.0, 500.0});
}

// A scatter landing before 11:59:50 plays the next rising sound, none from 11:59:50 on; in free spins
// the DroppinBall on reel 3 plays the first.
TEST(VideoSlotKelvarroTest, ReelStopSoundsRiseWithTheScattersUntilTheStopMark) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    const KelvarroProbe::Window w = {{{S, Hat, S, Hat, S}, {Hat, Ball, Ball, Hat, Hat}, {Hat, S, Hat, Hat, Hat}}};
    m->SetWindow(w);
    m->NewSpinSounds();
    for (int r = 0; r < 5; ++r)
        m->StopSound(r);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<std::string>{"KobbetScatterTrig1.ogg", "KobbetScatterTrig2.ogg", "KobbetScatterTrig3.ogg",
                                        "KobbetScatterTrig4.ogg"}));
    m->SetClock(StopMark);
    m->NewSpinSounds();
    for (int r = 0; r < 5; ++r)
        m->StopSound(r);
    EXPECT_EQ(m->GetOwnSoundsPlayed().size(), 4u) << "silent from 11:59:50 on";
    m->SetInFreeSpins(true);
    m->StopSound(0);
    EXPECT_EQ(m->GetOwnSoundsPlayed().back(), "KobbetScatterTrig1.ogg");
    EXPECT_EQ(m->GetOwnSoundsPlayed().size(), 5u);
}

// A win of 1000 credits launches three fireworks, 999 none, 2000 six and 3000 nine; each one distinct.
TEST(VideoSlotKelvarroTest, BigWinsLaunchFireworks) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    for (auto [credits, count] : std::vector<std::pair<int64_t, int>>{{999, 0}, {1000, 3}, {2999, 6}, {3000, 9}}) {
        driver.Frame(200); // earlier ones burn out
        for (int i = 0; i < 400 && m->CountActiveFireworks() > 0; ++i)
            driver.Frame();
        ASSERT_EQ(m->CountActiveFireworks(), 0);
        m->WinWith(credits);
        EXPECT_EQ(m->CountActiveFireworks(), count) << credits;
        for (int k = 0; k < 9; ++k)
            if (m->GetFirework(k).active) {
                EXPECT_LT(m->GetFirework(k).delayMs, 1500u);
            }
    }
}

TEST(VideoSlotKelvarroTest, ExactPaybackAgreesWithAPartialWalk) {
    ExpectExactPaybackAgreesWithAPartialWalk<KelvarroProbe>(1, Lines);
}
