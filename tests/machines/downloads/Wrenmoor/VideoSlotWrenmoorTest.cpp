// VideoSlotWrenmoor without a window: its tables, the line and scatter pays against hand-typed cases
// and the ledger of WrenmoorProbe.h, "2X" on reel 5, the free-spin trigger, the multiplier and pick
// symbols, the forced stops, the sounds and the win voices.
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoor.h"

#include "WrenmoorProbe.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace WrenmoorTesting;
using Window = WrenmoorProbe::Window;
const std::string Sounds = "../../Slots/Downloads/Downloads08/Wrenmoor/Sounds/";

TEST(VideoSlotWrenmoorTest, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WrenmoorProbe>();
    EXPECT_EQ(m->GetGameId(), 106);
    EXPECT_EQ(m->GetMachineName(), "Wrenmoor");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(106), VideoSlotWrenmoor::StatsRecordSize);
    for (int s = 0; s < 13; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == Wild);
        EXPECT_EQ(m->IsScatter(s), s == Scatter);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == Scatter);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == Scatter);
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), Pays[s][count - 1]) << count;
    }
    EXPECT_EQ(m->GetWildSymbol(), Wild);
    EXPECT_EQ(m->GetJackpotSymbol(), Wild);
    EXPECT_EQ(m->GetScatterSymbol(), Scatter);
    EXPECT_EQ(m->GetFreeSpinSymbol(), Scatter);
    EXPECT_EQ(m->GetBonusGameSymbol(), Scatter);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    const char* names[] = {"WRMIntro.ogg", "WRMLeverPull.ogg", "WRMReelStop.ogg", "WRMSmallJack.ogg",
                           "WRMLargeJack.ogg"};
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(m->GetSoundName(type), Sounds + names[type]);
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "WRMStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "WRMWild.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), Sounds + "WRMSpinMusic.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Scatter), Sounds + "WRMBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Wild), "");
    EXPECT_EQ(m->GetFreeSpinReelPlateName(), "Downloads/Downloads08/Wrenmoor/Gfx/FreeSpinsReelPlate.png");
}

// Stops read back from the printed strips; the Dream World differs in eight wilds of the main strips
// and three picks of the free-spin strips.
TEST(VideoSlotWrenmoorTest, StripsOfBothWorlds) {
    struct Spot {
        int reel, stop, real, dream;
    };
    const Spot main[] = {{0, 0, 0, 0},   {0, 12, 12, 12}, {0, 22, 2, 12},  {0, 38, 8, 8},  {1, 13, 2, 12},
                         {1, 27, 7, 12}, {2, 19, 5, 12},  {2, 22, 2, 12},  {2, 26, 7, 12}, {3, 18, 7, 12},
                         {4, 3, 11, 11}, {4, 21, 6, 12},  {4, 56, 11, 11}, {4, 63, 3, 3}};
    HeadlessMachineDriver real(HeadlessOptions::Undrawn());
    auto* r = real.Start<WrenmoorProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<WrenmoorProbe>();
    for (const Spot& s : main) {
        EXPECT_EQ(r->GetReelStrip(s.reel, s.stop), s.real) << s.reel << " " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << s.reel << " " << s.stop;
    }
    auto differences = [&] {
        int n = 0;
        for (int reel = 0; reel < 5; ++reel)
            for (int stop = 0; stop < 64; ++stop)
                n += r->GetReelStrip(reel, stop) != d->GetReelStrip(reel, stop) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(differences(), 8);
    // "2X" lands only on reel 5 of the main strips.
    for (int reel = 0; reel < 4; ++reel)
        for (int stop = 0; stop < 64; ++stop)
            EXPECT_NE(r->GetReelStrip(reel, stop), TwoX);
    r->LoadFreeSpinReelStrips();
    d->LoadFreeSpinReelStrips();
    EXPECT_EQ(differences(), 3);
    const Spot free[] = {{0, 3, 9, 9}, {0, 12, 10, 10}, {0, 24, 5, 9}, {2, 23, 7, 9}, {4, 22, 2, 9}, {1, 49, 10, 10}};
    for (const Spot& s : free) {
        EXPECT_EQ(r->GetReelStrip(s.reel, s.stop), s.real) << s.reel << " " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << s.reel << " " << s.stop;
    }
    // No scatter and no "2X" in free spins: they cannot start again and are never doubled.
    for (int reel = 0; reel < 5; ++reel)
        for (int stop = 0; stop < 64; ++stop) {
            EXPECT_NE(r->GetReelStrip(reel, stop), Scatter);
            EXPECT_NE(r->GetReelStrip(reel, stop), TwoX);
        }
}

struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    bool doubled;
    int32_t symbol;    // the paying symbol
    int count;         // the paying run
    int64_t perCredit; // from the pay chart, doubled where "2X" shows
    bool wildFlag;
};

std::string Name(const testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

class WrenmoorLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(WrenmoorLineTest, PaysThePayChart) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WrenmoorProbe>();
    EXPECT_EQ(LinePay(c.symbols) * (c.doubled ? 2 : 1), c.perCredit);
    for (int bet : {1, 5}) {
        SCOPED_TRACE(bet);
        const int64_t expected = c.perCredit * bet;
        m->SetBetAndLines(bet, 20);
        m->SetPaysDoubled(c.doubled);
        m->ClearWildWinFlag();
        m->RunLine(c.symbols, 6);
        if (expected == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.kind, WinKindPayline);
        EXPECT_EQ(w.line, 6);
        EXPECT_EQ(w.count, c.count);
        EXPECT_EQ(w.symbols, std::vector<int32_t>{c.symbol});
        EXPECT_EQ(w.amount, expected);
        EXPECT_EQ(w.text, "Line 7 Paid:" + FormatMoney(static_cast<int>(expected), MoneyFormatUnitsNoSymbol));
        EXPECT_EQ(m->WildWinFlag(), c.wildFlag);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WrenmoorLineTest,
    testing::Values(LineCase{"FiveWilds", {12, 12, 12, 12, 12}, false, 12, 5, 2500, false},
                    // The wilds' own pay for two (10) against five 3s (250): the symbol's run, with the flag.
                    LineCase{"WildWildThreeThreeThree", {12, 12, 3, 3, 3}, false, 3, 5, 250, true},
                    // A scatter ends the wilds' run: only the two wilds pay.
                    LineCase{"WildWildScatter", {12, 12, 8, 3, 3}, false, 12, 2, 10, false},
                    LineCase{"ScatterFirstPaysNothing", {8, 12, 12, 3, 3}, false, 8, 0, 0, false},
                    LineCase{"ThreeTwosDoubled", {2, 2, 2, 5, 11}, true, 2, 3, 16, false},
                    LineCase{"TwoTwosPayTwo", {2, 2, 4, 5, 6}, false, 2, 2, 2, false},
                    LineCase{"FiveFemales", {0, 0, 0, 0, 0}, false, 0, 5, 1000, false},
                    LineCase{"OneWildWithThreeSevens", {12, 7, 7, 1, 1}, false, 7, 3, 8, true},
                    LineCase{"FourWildsAndAPick", {12, 12, 12, 12, 9}, true, 12, 4, 1000, false},
                    LineCase{"TwoMalesPayNothing", {1, 1, 2, 3, 4}, false, 1, 0, 0, false}),
    Name);

// A window with "2X" on reel 5: three 2s on the top line pay 16 a credit, two scatters 4 total bets;
// without "2X" on reel 5 the same window pays half.
TEST(VideoSlotWrenmoorTest, TwoXOnReelFiveDoublesTheLinesAndTheScatters) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WrenmoorProbe>();
    m->SetBetAndLines(5, 20);
    const Window doubled = {{{2, 2, 2, 5, 11}, {8, 6, 8, 3, 4}, {7, 4, 6, 1, 3}}};
    m->SetWindow(doubled);
    const int64_t won = m->RunEvaluation();
    EXPECT_TRUE(m->ArePaysDoubled());
    EXPECT_EQ(won, m->LedgerPay(doubled, 5, 20));
    bool scatterSeen = false;
    for (const WinRecord& w : m->GetWins())
        if (w.kind == WinKindScatterAnywhere && w.symbols == std::vector<int32_t>{Scatter}) {
            scatterSeen = true;
            EXPECT_EQ(w.amount, 4 * 100);
            EXPECT_EQ(w.count, 2);
            EXPECT_EQ(w.text, "Scatter Paid:400");
        }
    EXPECT_TRUE(scatterSeen);
    Window plain = doubled;
    plain[0][4] = 6;
    m->SetWindow(plain);
    EXPECT_EQ(m->RunEvaluation(), m->LedgerPay(plain, 5, 20));
    EXPECT_FALSE(m->ArePaysDoubled());
}

// Pricing a stop set leaves the doubling of the spin on the reels as it was: stops with "2X" on reel 5
// pay doubled and set no doubling for the next spin, stops without it clear none.
TEST(VideoSlotWrenmoorTest, PricingAStopSetLeavesTheSpinsDoublingAsItWas) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WrenmoorProbe>();
    const int length = m->GetStripLength();
    auto showsTwoX = [&](int stop) {
        for (int row = 0; row < m->GetRows(); ++row)
            if (m->GetReelStrip(4, (stop + row) % length) == VideoSlotWrenmoorTables::SymbolTwoX) return true;
        return false;
    };
    int withTwoX = -1, withoutTwoX = -1;
    for (int stop = 0; stop < length; ++stop)
        (showsTwoX(stop) ? withTwoX : withoutTwoX) = stop;
    ASSERT_GE(withTwoX, 0);
    ASSERT_GE(withoutTwoX, 0);
    int doubledStops[SlotMachineBase::MaxReels] = {0, 0, 0, 0, withTwoX};
    int plainStops[SlotMachineBase::MaxReels] = {0, 0, 0, 0, withoutTwoX};

    EXPECT_FALSE(m->ArePaysDoubled());
    m->EvaluateStops(doubledStops, 5, 20);
    EXPECT_FALSE(m->ArePaysDoubled());

    m->SetBetAndLines(5, 20);
    m->SetWindow({{{2, 2, 2, 5, 11}, {8, 6, 8, 3, 4}, {7, 4, 6, 1, 3}}});
    m->RunEvaluation();
    ASSERT_TRUE(m->ArePaysDoubled());
    m->EvaluateStops(plainStops, 5, 20);
    EXPECT_TRUE(m->ArePaysDoubled());
}

// 3, 4 and 5 scatters start 7, 10 and 15 free spins and pay no scatter win; two pay 2 total bets.
TEST(VideoSlotWrenmoorTest, ScattersStartSevenTenOrFifteenFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WrenmoorProbe>();
    m->SetBetAndLines(1, 20);
    const struct {
        int scatters;
        bool trigger;
        int spins;
        int64_t scatterPay;
    } cases[] = {{1, false, 0, 0}, {2, false, 0, 40}, {3, true, 7, 0}, {4, true, 10, 0}, {5, true, 15, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scatters);
        Window w = {{{4, 5, 6, 7, 3}, {5, 6, 7, 3, 4}, {6, 7, 3, 4, 5}}};
        for (int r = 0; r < c.scatters; ++r)
            w[1][static_cast<size_t>(r)] = Scatter;
        m->SetWindow(w);
        m->SetFreeSpinsLeft(0);
        EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.trigger);
        EXPECT_EQ(m->GetFreeSpinsLeft(), c.spins);
        m->ClearWinList();
        m->EvaluateScatters();
        int64_t paid = 0;
        for (const WinRecord& rec : m->GetWins())
            paid += rec.amount;
        EXPECT_EQ(paid, c.scatterPay);
        // Nothing starts again during free spins.
        m->SetInFreeSpins(true);
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
        m->SetInFreeSpins(false);
    }
}

// In free spins two multiplier symbols make the spin pay three times, with "Multiplier:3X" listed at
// 0; each pick symbol adds a pick ("Second Screen Picks:"). Outside free spins the hook only reads "2X".
TEST(VideoSlotWrenmoorTest, MultiplierAndPickSymbolsInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WrenmoorProbe>();
    m->SetBetAndLines(2, 20);
    const Window w = {{{10, 10, 4, 4, 4}, {2, 2, 6, 6, 9}, {3, 3, 2, 2, 9}}};
    m->SetWindow(w);
    m->SetInFreeSpins(true);
    m->ClearWinList();
    m->RunHook();
    EXPECT_EQ(m->GetSpinMultiplier(), 3);
    EXPECT_EQ(m->GetSecondScreenPicks(), 2);
    ASSERT_EQ(m->GetWins().size(), 2u);
    EXPECT_EQ(m->GetWins()[0].text, "Multiplier:3X");
    EXPECT_EQ(m->GetWins()[0].amount, 0);
    EXPECT_EQ(m->GetWins()[0].count, 2);
    EXPECT_EQ(m->GetWins()[1].text, "Second Screen Picks:2");
    EXPECT_EQ(m->GetWins()[1].amount, 0);
    m->EvaluatePaylines();
    m->EvaluateScatters();
    EXPECT_EQ(m->SumWins(), m->LedgerPay(w, 2, 20, 3));
    EXPECT_GT(m->SumWins(), 0);
    // A new spin puts the multiplier back to 1; the picks stay for the bonus.
    m->OnSpinStarted();
    EXPECT_EQ(m->GetSpinMultiplier(), 1);
    EXPECT_EQ(m->GetSecondScreenPicks(), 2);
    m->SetInFreeSpins(false);
    m->ClearWinList();
    m->RunHook();
    EXPECT_TRUE(m->GetWins().empty());
    EXPECT_EQ(m->GetSecondScreenPicks(), 2);
}

TEST(VideoSlotWrenmoorTest, ForcedStopsOfTheDeveloperOutcomes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WrenmoorProbe>();
    const int fixed[3][5] = {{37, 37, 0, 37, 37}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int reel = 0; reel < 5; ++reel) {
            const int want = fixed[outcome - 2][reel];
            if (want >= 0) {
                EXPECT_EQ(m->GetForcedStop(reel), want) << outcome << " " << reel;
                continue;
            }
            // A random stop: several draws cover more than one stop, all on the strip.
            std::set<int> seen;
            for (int i = 0; i < 40; ++i) {
                const int stop = m->GetForcedStop(reel);
                EXPECT_GE(stop, 0);
                EXPECT_LT(stop, 64);
                seen.insert(stop);
            }
            EXPECT_GT(seen.size(), 1u) << outcome << " " << reel;
        }
    }
    // Outcome 2 shows scatters on reels 1, 2, 4 and 5: ten free spins.
    m->ShowStops({37, 37, 0, 37, 37});
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
}

// The win voice: the largest line win names it; a singer's voice never repeats the last number; the
// "2X" voice wins over the lines when the spin won anything.
TEST(VideoSlotWrenmoorTest, WinVoices) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WrenmoorProbe>();
    auto line = [](int symbol, int amount) {
        WinRecord w;
        w.kind = WinKindPayline;
        w.symbols = {symbol};
        w.amount = amount;
        return w;
    };
    m->SetWins({line(3, 40), line(5, 75), line(7, 75)});
    EXPECT_EQ(m->WinSoundName(), Sounds + "WRMWrenmoor4.ogg");
    m->SetWins({line(12, 100), line(3, 20)});
    EXPECT_EQ(m->WinSoundName(), Sounds + "WRMWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    int last = -1;
    for (int i = 0; i < 30; ++i) {
        m->SetWins({line(i % 2 == 0 ? 0 : 1, 60)});
        const std::string name = m->WinSoundName();
        const std::string stem = i % 2 == 0 ? "WRMFemale" : "WRMMale";
        ASSERT_EQ(name.rfind(Sounds + stem, 0), 0u) << name;
        EXPECT_NE(m->GetLastWinVoice(), last);
        last = m->GetLastWinVoice();
        EXPECT_EQ(name, Sounds + stem + std::to_string(last + 1) + ".ogg");
    }
    m->SetWins({line(8, 0)});
    EXPECT_EQ(m->WinSoundName(), "");
    m->SetPaysDoubled(true);
    m->SetWins({line(3, 40)});
    EXPECT_EQ(m->WinSoundName().rfind(Sounds + "WRMDoduze2X", 0), 0u);
}

// Scatter landings sound while three can still come; reels 1..3 always, reel 4 after two scatter
// reels, reel 5 after three; the sounds go 1, 2, 3 ... in the spin.
TEST(VideoSlotWrenmoorTest, ScatterLandingSounds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WrenmoorProbe>();
    m->SetWindow({{{8, 4, 8, 8, 8}, {5, 6, 7, 3, 4}, {6, 7, 3, 4, 5}}});
    for (int reel = 0; reel < 5; ++reel)
        m->PlayReelStopSound(reel);
    // Reels 1 and 3 sound; reel 4 has two scatter reels before it counted with it (3): sounds; reel 5
    // with four: sounds.
    const std::vector<std::string> want = {"WRMBonusTrig1.ogg", "WRMBonusTrig2.ogg", "WRMBonusTrig3.ogg",
                                           "WRMBonusTrig4.ogg"};
    EXPECT_EQ(m->GetSoundsPlayed(), want);
}

} // namespace
