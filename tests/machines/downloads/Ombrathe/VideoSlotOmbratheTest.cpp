// VideoSlotOmbrathe without a window: its tables and symbol roles, the line rule against a ledger
// worked out by hand from the pay chart, fixed stops of both worlds, the developer outcomes, and the
// sounds the machine names.
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Ombrathe/OmbratheProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace FiveReelVideoChecks;
using namespace OmbratheTesting;

namespace {

const std::string Sounds = "../../Slots/Downloads/Downloads10/Ombrathe/Sounds/";

// The pay chart as printed: credits per credit on the line for 1..5 of a kind.
const int ChartPays[13][5] = {
    {0, 0, 0, 0, 0},     {0, 0, 0, 0, 0},       {0, 0, 0, 0, 0},       {0, 0, 20, 100, 250}, {0, 0, 10, 20, 100},
    {0, 0, 15, 50, 200}, {0, 5, 50, 250, 1000}, {0, 0, 25, 125, 500},  {0, 2, 5, 20, 100},   {0, 0, 15, 100, 250},
    {0, 0, 10, 25, 150}, {0, 0, 0, 0, 0},       {0, 5, 75, 500, 2500},
};

TEST(VideoSlotOmbratheTest, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    EXPECT_EQ(m->GetGameId(), 229);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotOmbrathe");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
    EXPECT_FALSE(m->IsBonusGameBlocked());
    EXPECT_EQ(m->GetFeatureState(), VideoSlotOmbrathe::FeatureIdle);
    EXPECT_EQ(GetStatsRecordSize(229), VideoSlotOmbrathe::StatsRecordSize);
    for (int s = 0; s < 13; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == Sc);
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == Sc);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s <= S);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s <= S);
        EXPECT_FALSE(m->IsExtraFeatureSymbol(s));
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), ChartPays[s][count - 1]) << count;
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), Sc);
    EXPECT_EQ(m->GetInGameBonusSymbol(), Sc);
    EXPECT_EQ(m->GetBonusGameSymbol(), BO);
    EXPECT_EQ(m->GetFreeSpinSymbol(), BO);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
    // The scatter pick opens without a trigger display.
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
}

// Stops read back from the printed strips: each world's main set, the free-spin set over either
// world's, and the main set back when free spins end.
TEST(VideoSlotOmbratheTest, StripSetsOfBothWorldsAndTheFreeSpins) {
    struct Spot {
        int reel, stop, real, dream, free;
    };
    const Spot spots[] = {
        {0, 7, Coal, W, Coal},   {0, 17, Pine, Eng, Sc},  {1, 13, Coach, W, Cows}, {2, 4, Cows, Coal, Cows},
        {2, 18, Oil, W, Oil},    {3, 9, FC, W, FC},       {3, 10, Oil, Oil, Eng},  {4, 8, Pine, W, Pine},
        {4, 48, Cows, Sc, Cows}, {4, 63, Oil, Oil, Cows}, {0, 3, BO, BO, W},
    };
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<OmbratheProbe>();
        for (const Spot& s : spots)
            EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), world == RealWorld ? s.real : s.dream)
                << s.reel << " " << s.stop;
        m->LoadFreeSpinStrips();
        for (const Spot& s : spots)
            EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.free) << s.reel << " " << s.stop;
        // The free-spin set holds no bonus letters.
        for (int reel = 0; reel < 5; ++reel)
            for (int stop = 0; stop < 64; ++stop)
                EXPECT_GT(m->GetReelStrip(reel, stop), S) << reel << " " << stop;
        m->LoadMainStrips();
        for (const Spot& s : spots)
            EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), world == RealWorld ? s.real : s.dream);
    }
}

struct LineCase {
    const char* name;
    std::vector<int32_t> symbols;
    int32_t symbol;    // the paying symbol
    int count;         // the paying run
    int64_t perCredit; // from the pay chart; 0: no win
    bool wildFlag;
};

std::string LineCaseName(const testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

class OmbratheLineTest : public testing::TestWithParam<LineCase> {};

// Each case at 1 and 5 credits a line, in the base game and in free spins with multipliers 1 and 4:
// the amount, the symbol and count, the text, and the wild-win flag.
TEST_P(OmbratheLineTest, PaysThePayChartTimesTheFreeSpinMultiplier) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    struct Mode {
        bool freeSpins;
        int multiplier;
        int factor;
    };
    for (const Mode mode : {Mode{false, 4, 1}, Mode{true, 1, 1}, Mode{true, 4, 4}}) {
        SCOPED_TRACE(std::string(mode.freeSpins ? "free spins x" : "base game, multiplier ") +
                     std::to_string(mode.multiplier));
        m->SetInFreeSpins(mode.freeSpins);
        m->SetMultiplier(mode.multiplier);
        for (int bet : {1, 5}) {
            SCOPED_TRACE(bet);
            m->SetBetAndLines(bet, 20);
            m->ClearWildWinFlag();
            m->RunLine({c.symbols[0], c.symbols[1], c.symbols[2], c.symbols[3], c.symbols[4]}, 6);
            if (c.perCredit == 0) {
                EXPECT_TRUE(m->GetWins().empty());
                EXPECT_FALSE(m->WildWinFlag());
                continue;
            }
            ASSERT_EQ(m->GetWins().size(), 1u);
            const WinRecord& win = m->GetWins()[0];
            const int64_t amount = c.perCredit * bet * mode.factor;
            EXPECT_EQ(win.kind, WinKindPayline);
            EXPECT_EQ(win.line, 6);
            EXPECT_EQ(win.amount, amount);
            EXPECT_EQ(win.count, c.count);
            ASSERT_EQ(win.symbols.size(), 1u);
            EXPECT_EQ(win.symbols[0], c.symbol);
            EXPECT_EQ(win.text, "Line 7 Paid:" + FormatMoney(static_cast<int>(amount), MoneyFormatUnitsNoSymbol));
            EXPECT_EQ(m->WildWinFlag(), c.wildFlag);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OmbratheLineTest,
    testing::Values(LineCase{"FiveWilds", {W, W, W, W, W}, W, 5, 2500, false},
                    LineCase{"WildsBeforeEngineRun", {W, W, Eng, Coal, Coal}, Eng, 3, 50, true},
                    LineCase{"TieGoesToTheLineSymbol", {W, W, Milk, Oil, Oil}, Milk, 3, 5, true},
                    LineCase{"WildsPayMoreThanTheirSymbol", {W, W, W, Coal, Oil}, W, 3, 75, false},
                    LineCase{"WildThenScatterPaysNothing", {W, Sc, W, W, W}, W, 1, 0, false},
                    LineCase{"WildsStopAtALetter", {W, W, BO, NU, S}, W, 2, 5, false},
                    LineCase{"LetterFirstThenWilds", {BO, W, W, W, W}, BO, 5, 0, false},
                    LineCase{"ScatterFirst", {Sc, Sc, Sc, W, W}, Sc, 3, 0, false},
                    LineCase{"WildInsideTheRun", {Coach, W, Coach, Coach, Pine}, Coach, 4, 100, true},
                    LineCase{"FiveCoaches", {Coach, Coach, Coach, Coach, Coach}, Coach, 5, 250, false},
                    LineCase{"TwoEngines", {Eng, Eng, Coal, Eng, Eng}, Eng, 2, 5, false},
                    LineCase{"MilkAndAWild", {Milk, W, Oil, Oil, Oil}, Milk, 2, 2, true},
                    LineCase{"TwoCowsPayNothing", {Cows, Cows, Pine, Pine, Pine}, Cows, 2, 0, false},
                    LineCase{"FourFirstClass", {FC, FC, W, FC, Cows}, FC, 4, 125, true},
                    LineCase{"FivePine", {Pine, Pine, Pine, Pine, W}, Pine, 5, 150, true}),
    LineCaseName);

// Windows worked out by hand from the printed strips (stops t, t + 1, t + 2 in rows 1..3) and paid
// line by line from the chart, at 1 credit a line on 20 lines.
TEST(VideoSlotOmbratheTest, FixedStopsPayTheirHandWorkedLines) {
    using Case = FixedStopsCase<Window>;
    const Window allSixty = {{{Sc, Sc, Sc, Sc, S}, {Eng, Eng, Eng, Eng, Eng}, {Coach, Coach, W, Coach, Coach}}};
    // Line 1 Engine x5, line 3 Coach x5 (a wild on reel 3), line 18 Engine x2 (the scatter ends
    // it), line 19 Engine x5 (a wild on reel 3).
    const std::vector<ExpectedLineWin> allSixtyWins = {
        {0, Eng, 5, 1000}, {2, Coach, 5, 250}, {17, Eng, 2, 5}, {18, Eng, 5, 1000}};
    const std::vector<Case> cases = {
        {RealWorld, {60, 60, 60, 60, 60}, allSixty, allSixtyWins, 0, 2255},
        {DreamWorld, {60, 60, 60, 60, 60}, allSixty, allSixtyWins, 0, 2255},
        // Line 4 W Milk BO: Milk x2; line 9 Coal W Coal: Coal x3; line 14 W Milk Coal: Milk x2;
        // line 16 W W Pine Pine Oil: Pine x4 (25) over the wilds' 5; line 20 W Milk Pine: Milk x2.
        {RealWorld,
         {21, 26, 21, 0, 0},
         {{{W, NU, Pine, Oil, Oil}, {Coal, Milk, Coal, Coach, Coach}, {Oil, W, BO, Pine, Pine}}},
         {{3, Milk, 2, 2}, {8, Coal, 3, 10}, {13, Milk, 2, 2}, {15, Pine, 4, 25}, {19, Milk, 2, 2}},
         0,
         41},
        // The Dream World's reel 3 shows a Coach in row 1: line 16 W W Coach Pine pays Coach x3.
        {DreamWorld,
         {21, 26, 21, 0, 0},
         {{{W, NU, Coach, Oil, Oil}, {Coal, Milk, Coal, Coach, Coach}, {Oil, W, BO, Pine, Pine}}},
         {{3, Milk, 2, 2}, {8, Coal, 3, 10}, {13, Milk, 2, 2}, {15, Coach, 3, 20}, {19, Milk, 2, 2}},
         0,
         36},
        // Five Engine pairs; line 1 W Coach Pine and line 18 W Coach S pay nothing.
        {RealWorld,
         {14, 12, 20, 27, 14},
         {{{Eng, Eng, S, FC, Eng}, {W, Coach, Pine, W, W}, {Milk, NU, Coal, Coal, Milk}}},
         {{1, Eng, 2, 5}, {5, Eng, 2, 5}, {7, Eng, 2, 5}, {9, Eng, 2, 5}, {11, Eng, 2, 5}},
         0,
         25},
        // Line 1 Pine W W W W: Pine x5; line 14 W W W W Engine: Engine x5 (1000) over four wilds
        // (500); line 15 FC W W W Milk: FC x4; line 20 W W Sc: the wilds' own pair.
        {DreamWorld,
         {7, 12, 17, 8, 14},
         {{{W, Eng, Sc, Pine, Eng}, {Pine, W, W, W, W}, {FC, NU, Milk, Oil, Milk}}},
         {{0, Pine, 5, 150},
          {1, Eng, 2, 5},
          {3, Milk, 4, 20},
          {5, Eng, 3, 50},
          {9, Eng, 3, 50},
          {13, Eng, 5, 1000},
          {14, FC, 4, 125},
          {19, W, 2, 5}},
         0,
         1405},
    };
    FixedStopsOptions options;
    options.scatterRecordLast = false;
    ExpectFixedStopsPay<OmbratheProbe>(20, cases, options);
}

// Developer outcomes 2, 3 and 4 put their reels on the table's stops (shown in row 1); the reels
// the table leaves open, and any other outcome, draw a stop of the strip.
TEST(VideoSlotOmbratheTest, DeveloperOutcomesStopWhereTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    const int fixed[3][5] = {{21, 26, 21, -1, -1}, {60, 60, 60, -1, 60}, {60, 60, 60, 60, 60}};
    for (int outcome = 0; outcome <= 6; ++outcome) {
        SCOPED_TRACE(outcome);
        m->SetForcedOutcome(outcome);
        for (int reel = 0; reel < 5; ++reel) {
            const int want = outcome >= 2 && outcome <= 4 ? fixed[outcome - 2][reel] : -1;
            if (want >= 0) {
                EXPECT_EQ(m->GetForcedStop(reel), want) << reel;
                continue;
            }
            std::set<int> seen;
            for (int k = 0; k < 200; ++k) {
                const int stop = m->GetForcedStop(reel);
                ASSERT_GE(stop, 0);
                ASSERT_LT(stop, 64);
                seen.insert(stop);
            }
            EXPECT_GT(seen.size(), 20u) << reel;
        }
    }
    m->SetForcedOutcome(0);
}

TEST(VideoSlotOmbratheTest, SoundNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    EXPECT_EQ(m->GetSoundName(0), Sounds + "OmbratheIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "OmbratheLeverPull.ogg");
    std::set<std::string> stops;
    for (int k = 0; k < 200; ++k)
        stops.insert(m->GetSoundName(2));
    std::set<std::string> five;
    for (int n = 1; n <= 5; ++n)
        five.insert(Sounds + "OmbratheReelStop" + std::to_string(n) + ".ogg");
    EXPECT_EQ(stops, five);
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetSoundName(4), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "OmbratheStoryboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), Sounds + "Bonus/OmbratheSpinsMusic.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), "");
    for (int s : {BO, NU, S})
        EXPECT_EQ(m->GetFeatureSymbolSoundName(s), Sounds + "OmbratheBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Sc), Sounds + "OmbratheActivateScatter.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(W), "");
}

// The largest win of a sounded symbol names the sound (the first of equal ones) and clears the
// wild-win flag; Milk, Oil, Pine and the wild have none.
TEST(VideoSlotOmbratheTest, WinSoundFollowsTheLargestSoundedWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    auto payline = [](int symbol, int amount) {
        WinRecord win;
        win.kind = WinKindPayline;
        win.symbols = {symbol};
        win.amount = amount;
        return win;
    };
    struct Case {
        std::vector<WinRecord> wins;
        std::string sound;
    };
    const std::vector<Case> cases = {
        {{payline(Coach, 20), payline(Coal, 30)}, "OmbratheCoal.ogg"},
        {{payline(Cows, 30), payline(FC, 30)}, "OmbratheCows.ogg"},
        {{payline(Milk, 500), payline(FC, 25)}, "OmbratheFirstClass.ogg"},
        {{payline(W, 2500), payline(Oil, 100), payline(Pine, 10)}, ""},
        {{payline(Coach, 0)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        m->ClearWinList();
        for (const WinRecord& win : c.wins)
            m->PutWin(win);
        m->SetWildWinFlag();
        const std::string sound = m->GetWinSoundName();
        if (c.sound.empty()) {
            EXPECT_EQ(sound, "");
        } else {
            EXPECT_EQ(sound, Sounds + c.sound);
            EXPECT_FALSE(m->WildWinFlag());
        }
    }
    std::set<std::string> engines;
    for (int k = 0; k < 100; ++k) {
        m->ClearWinList();
        m->PutWin(payline(Eng, 50));
        engines.insert(m->GetWinSoundName());
    }
    EXPECT_EQ(engines, (std::set<std::string>{Sounds + "OmbratheEngine1.ogg", Sounds + "OmbratheEngine2.ogg",
                                              Sounds + "OmbratheEngine3.ogg"}));
}

} // namespace
