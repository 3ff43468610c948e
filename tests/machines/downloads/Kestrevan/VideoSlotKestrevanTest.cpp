// VideoSlotKestrevan without a window: its tables, the line and scatter pays against the ledger of
// KestrevanProbe.h and hand-typed cases, the zodiac jackpot and its increments, the ZODIAC letters
// and free spins, the sign selection, the Zodiac reel-stop sounds and the developer's stops.
#include "machines/downloads/Kestrevan/VideoSlotKestrevan.h"

#include "KestrevanProbe.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace KestrevanTesting;
const std::string Sounds = "../../Slots/Downloads/Downloads10/Kestrevan/Sounds/";

TEST(VideoSlotKestrevanTest, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KestrevanProbe>();
    EXPECT_EQ(m->GetGameId(), 223);
    EXPECT_EQ(m->GetClassName(), "VideoSlotKestrevan");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(223), VideoSlotKestrevan::StatsRecordSize);
    for (int s = 0; s < 11; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == Wild);
        EXPECT_EQ(m->IsScatter(s), s == Constellation);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == Zodiac);
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), Pays[s][count - 1]) << count;
    }
    EXPECT_EQ(m->GetWildSymbol(), Wild);
    EXPECT_EQ(m->GetJackpotSymbol(), Wild);
    EXPECT_EQ(m->GetScatterSymbol(), Constellation);
    EXPECT_EQ(m->GetFreeSpinSymbol(), Zodiac);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "KestrevanIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "KestrevanLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "KestrevanReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "KestrevanStoryboard.ogg");
    // Taurus is the wild's face until the player picks.
    EXPECT_EQ(m->GetChosenSign(), 10);
    EXPECT_EQ(m->WildTexture(), "Downloads10/Kestrevan/Gfx/Symbols/S_Taurus.png");
    EXPECT_TRUE(m->IsSignSelectionPending());
    // One draw a spin: the spin message is one of the "Good Luck" messages.
    EXPECT_NE(m->GetSpinMessage().find("Good Luck"), std::string::npos);
}

// Stops read back from the printed strips; the Dream World differs at six stops of each set.
TEST(VideoSlotKestrevanTest, StripsOfBothWorldsAndBothSets) {
    struct Spot {
        int reel, stop, real, dream;
    };
    const Spot mainSpots[] = {{0, 0, 2, 2},  {0, 22, 4, 9}, {1, 22, 4, 9}, {2, 7, 4, 9},   {2, 16, 5, 8},
                              {3, 19, 5, 9}, {4, 19, 5, 9}, {4, 63, 5, 5}, {2, 38, 10, 10}};
    const Spot freeSpots[] = {{0, 16, 5, 9}, {1, 16, 5, 9}, {1, 45, 1, 9},  {2, 51, 5, 9},
                              {3, 16, 5, 9}, {4, 16, 5, 9}, {4, 50, 10, 10}};
    HeadlessMachineDriver real(HeadlessOptions::Undrawn());
    auto* r = real.Start<KestrevanProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<KestrevanProbe>();
    auto differences = [&]() {
        int n = 0;
        for (int reel = 0; reel < 5; ++reel)
            for (int stop = 0; stop < 64; ++stop)
                n += r->GetReelStrip(reel, stop) != d->GetReelStrip(reel, stop) ? 1 : 0;
        return n;
    };
    for (const Spot& s : mainSpots) {
        EXPECT_EQ(r->GetReelStrip(s.reel, s.stop), s.real) << s.reel << " " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << s.reel << " " << s.stop;
    }
    EXPECT_EQ(differences(), 6);
    r->LoadFreeSpinStrips();
    d->LoadFreeSpinStrips();
    for (const Spot& s : freeSpots) {
        EXPECT_EQ(r->GetReelStrip(s.reel, s.stop), s.real) << s.reel << " " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << s.reel << " " << s.stop;
    }
    EXPECT_EQ(differences(), 6);
}

struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    int32_t symbol;    // the paying symbol
    int count;         // the paying run
    int64_t perCredit; // from the pay chart, by hand
};

std::string Name(const testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

class KestrevanLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(KestrevanLineTest, PaysThePayChart) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KestrevanProbe>();
    EXPECT_EQ(LinePay(c.symbols), c.perCredit);
    const std::vector<int32_t> symbols(c.symbols.begin(), c.symbols.end());
    for (bool freeSpins : {false, true}) {
        for (int bet : {1, 5}) {
            SCOPED_TRACE(std::to_string(bet) + (freeSpins ? " in free spins" : ""));
            const int64_t expected = c.perCredit * bet * (freeSpins ? 2 : 1);
            m->SetInFreeSpins(freeSpins);
            m->SetBetAndLines(bet, 20);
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
        }
    }
    m->SetInFreeSpins(false);
}

INSTANTIATE_TEST_SUITE_P(Lines, KestrevanLineTest,
                         testing::Values(
                             // Four Suns with a wild in the run, doubled: 300 x 2; the wilds alone pay 10.
                             LineCase{"WildWildSunSunJupiter", {9, 9, 6, 6, 1}, 6, 4, 600},
                             // Four Moons doubled pay 40; three wilds pay 100 on their own.
                             LineCase{"ThreeWildsBeatFourMoons", {9, 9, 9, 4, 5}, 9, 3, 100},
                             LineCase{"EarthWildEarthEarthEarth", {0, 9, 0, 0, 0}, 0, 5, 1600},
                             // Five wilds pay their own row, not doubled.
                             LineCase{"FiveWilds", {9, 9, 9, 9, 9}, 9, 5, 5000},
                             LineCase{"TwoEarths", {0, 0, 1, 2, 3}, 0, 2, 3},
                             LineCase{"TwoSunsWithAWild", {6, 9, 1, 2, 3}, 6, 2, 10},
                             // Two wilds before a Zodiac: the Zodiac row pays nothing, the wilds pay 10 on their own.
                             LineCase{"TwoWildsBeforeAZodiac", {9, 9, 8, 1, 2}, 9, 2, 10},
                             LineCase{"WildThenConstellationStops", {9, 10, 9, 9, 9}, 9, 1, 0},
                             LineCase{"ConstellationFirstPaysNothing", {10, 9, 9, 9, 9}, 10, 5, 0},
                             LineCase{"ZodiacsPayNothing", {8, 8, 8, 9, 9}, 8, 5, 0},
                             LineCase{"FiveVenus", {7, 7, 7, 7, 7}, 7, 5, 200},
                             LineCase{"TwoJupitersPayNothing", {1, 1, 0, 2, 3}, 1, 2, 0}),
                         Name);

// A window without line wins: no symbol of reel 1 on reel 2, and no wild. Constellations are put in
// it reel by reel.
KestrevanProbe::Window QuietWindow() {
    return {{{1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}, {5, 7, 5, 7, 5}}};
}

TEST(VideoSlotKestrevanTest, ConstellationsPayAnywhereAndFiveAreTheJackpots) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KestrevanProbe>();
    const int64_t perTotalBet[6] = {0, 0, 0, 2, 20, 0};
    for (bool freeSpins : {false, true}) {
        for (int n = 0; n <= 5; ++n) {
            SCOPED_TRACE(std::to_string(n) + (freeSpins ? " in free spins" : ""));
            KestrevanProbe::Window w = QuietWindow();
            for (int r = 0; r < n; ++r)
                w[static_cast<size_t>(r % 3)][static_cast<size_t>(r)] = Constellation;
            m->SetWindow(w);
            m->SetInFreeSpins(freeSpins);
            m->SetBetAndLines(5, 20);
            const int64_t expected = perTotalBet[n] * 100 * (freeSpins ? 2 : 1);
            ASSERT_EQ(m->LedgerPay(w, 5, 20, freeSpins), expected);
            EXPECT_EQ(m->RunEvaluation(), expected);
            if (expected == 0) {
                EXPECT_TRUE(m->GetWins().empty());
                continue;
            }
            ASSERT_EQ(m->GetWins().size(), 1u);
            const WinRecord& win = m->GetWins()[0];
            EXPECT_EQ(win.kind, WinKindScatterAnywhere);
            EXPECT_EQ(win.line, -1);
            EXPECT_EQ(win.count, n);
            EXPECT_EQ(win.symbols, std::vector<int32_t>{Constellation});
            EXPECT_EQ(win.text, "Scatter Paid:" + FormatMoney(static_cast<int>(expected), MoneyFormatUnitsNoSymbol));
        }
    }
    // Four in free spins at 5 x 20: 20 x 100 x 2.
    m->SetInFreeSpins(true);
    KestrevanProbe::Window four = QuietWindow();
    for (int r = 0; r < 4; ++r)
        four[1][static_cast<size_t>(r)] = Constellation;
    m->SetWindow(four);
    EXPECT_EQ(m->RunEvaluation(), 4000);
    EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:4,000");
    m->SetInFreeSpins(false);
}

// The windows of whole spins against the ledger, in both worlds: every line and the Constellations,
// at two bets (the Dream World's own stops among them: wilds at stop 22 of reels 1 and 2 and stop 19
// of reels 4 and 5, a Zodiac at stop 16 of reel 3). The stops priced add the jackpot five
// Constellations pay (empty on a new machine: the 1, 2 and 3 total bets their reels add).
TEST(VideoSlotKestrevanTest, FixedStopsPayTheLedger) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<KestrevanProbe>();
        for (const KestrevanProbe::Stops& stops : std::vector<KestrevanProbe::Stops>{{0, 0, 0, 0, 0},
                                                                                     {9, 9, 9, 9, 9},
                                                                                     {27, 27, 27, 27, 27},
                                                                                     {20, 13, 20, 13, 38},
                                                                                     {29, 29, 29, 29, 29},
                                                                                     {58, 58, 58, 58, 58},
                                                                                     {36, 2, 40, 11, 60},
                                                                                     {20, 20, 14, 17, 17},
                                                                                     {21, 22, 5, 19, 18}}) {
            for (int bet : {1, 5}) {
                SCOPED_TRACE(std::to_string(world) + ": " + std::to_string(stops[0]) + " " + std::to_string(stops[1]) +
                             " at " + std::to_string(bet));
                m->ShowStops(stops);
                const KestrevanProbe::Window w = m->GetWindow();
                m->SetBetAndLines(bet, 20);
                EXPECT_EQ(m->RunEvaluation(), m->LedgerPay(w, bet, 20));
                int constellations = 0, reels = 0;
                for (const auto& row : w)
                    constellations += static_cast<int>(std::count(row.begin(), row.end(), Constellation));
                for (size_t r = 0; r < 5; ++r)
                    reels += std::any_of(w.begin(), w.end(), [r](const auto& row) { return row[r] == Constellation; });
                int64_t jackpot = 0;
                for (int k = 3; constellations == 5 && k <= reels; ++k)
                    jackpot += (k - 2) * bet * 20;
                EXPECT_EQ(m->EvaluateStops(stops.data(), bet, 20), m->LedgerPay(w, bet, 20) + jackpot);
            }
        }
        // A hand-worked window of each world: stops 20, 20, 14, 17, 17 show the Dream World's wilds.
        m->ShowStops({20, 20, 14, 17, 17});
        const KestrevanProbe::Window w = m->GetWindow();
        if (world == DreamWorld) {
            EXPECT_EQ(w[2][0], 9);
            EXPECT_EQ(w[2][1], 9);
            EXPECT_EQ(w[2][2], 8);
            EXPECT_EQ(w[2][3], 9);
            EXPECT_EQ(w[2][4], 9);
        } else {
            EXPECT_EQ(w[2][0], 4);
            EXPECT_EQ(w[2][2], 5);
        }
    }
}

// Third, fourth and fifth Constellation reels add 1, 2 and 3 total bets; five pay the jackpot as it
// stood before the spin plus those increments, landed or still flying.
TEST(VideoSlotKestrevanTest, ConstellationReelsFeedAndPayTheJackpot) {
    struct Case {
        const char* name;
        std::array<bool, 5> reels;
        std::vector<int64_t> increments; // in total bets
        bool pays;
    };
    const Case cases[] = {{"none", {false, false, false, false, false}, {}, false},
                          {"reels 4 and 5", {false, false, false, true, true}, {}, false},
                          {"reels 1, 3 and 5", {true, false, true, false, true}, {1}, false},
                          {"four", {true, true, true, true, false}, {1, 2}, false},
                          {"five", {true, true, true, true, true}, {1, 2, 3}, true}};
    for (bool landFirst : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (landFirst ? ", landed" : ", flying"));
            HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
            auto* m = driver.Start<KestrevanProbe>();
            m->SetBetAndLines(5, 20);
            m->SetJackpot(1234, 0);
            KestrevanProbe::Window w = QuietWindow();
            for (int r = 0; r < 5; ++r)
                if (c.reels[static_cast<size_t>(r)])
                    w[static_cast<size_t>((r + 1) % 3)][static_cast<size_t>(r)] = Constellation;
            m->SetWindow(w);
            m->SpinStarted();
            m->StopReelsOnWindow();
            int64_t added = 0;
            for (int64_t k : c.increments)
                added += k * 100;
            EXPECT_EQ(m->GetIncrementCount(), c.increments.size());
            EXPECT_EQ(m->GetZodiacJackpot() + m->SumPendingIncrements(), 1234 + added);
            if (landFirst) {
                m->LandJackpotIncrements();
                EXPECT_EQ(m->GetZodiacJackpot(), 1234 + added);
            }
            m->ClearWinList();
            EXPECT_FALSE(m->JackpotCheck());
            std::vector<std::string> texts;
            int64_t paid = 0;
            for (const WinRecord& win : m->GetWins()) {
                texts.push_back(win.text);
                paid += win.amount;
            }
            std::vector<std::string> expected;
            for (int64_t k : c.increments)
                expected.push_back("Zodiac Jackpot Increased:" +
                                   FormatMoney(static_cast<int>(k * 100), MoneyFormatUnitsNoSymbol));
            if (c.pays)
                expected.push_back("Zodiac Jackpot Pays" +
                                   FormatMoney(static_cast<int>(1234 + added), MoneyFormatUnitsNoSymbol));
            EXPECT_EQ(texts, expected);
            EXPECT_EQ(paid, c.pays ? 1234 + added : 0);
            EXPECT_EQ(m->IsZodiacJackpotWon(), c.pays);
            // The check the engine repeats after free spins adds nothing more.
            m->ClearWinList();
            EXPECT_FALSE(m->JackpotCheck());
            EXPECT_TRUE(m->GetWins().empty());
            // The next spin starts: a paid jackpot is empty (its increments with it), else it keeps them.
            m->SpinStarted();
            EXPECT_EQ(m->GetZodiacJackpot() + m->SumPendingIncrements(), c.pays ? 0 : 1234 + added);
            EXPECT_EQ(m->GetScatterCount(), 0);
        }
    }
}

// Increments fly to the meter frame by frame and land in the jackpot.
TEST(VideoSlotKestrevanTest, IncrementsLandInTheJackpotAsTheyArrive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KestrevanProbe>();
    m->SetJackpot(0, 0);
    m->SpawnJackpotIncrement(0.2f, 0.5f, false, 300);
    m->SpawnJackpotIncrement(0.5f, 0.5f, false, 200);
    EXPECT_EQ(m->SumPendingIncrements(), 500);
    for (int i = 0; i < 2000 && m->GetIncrementCount() > 0; ++i) {
        driver.Frame();
        m->RunReelScreen();
    }
    EXPECT_EQ(m->GetIncrementCount(), 0u);
    EXPECT_EQ(m->GetZodiacJackpot(), 500);
}

// The jackpot is rescaled to the denomination of the insert: 25 -> 5 cents turns 1,000 into 5,000;
// 5 -> 25 cents turns 1,003 into 200 (truncated).
TEST(VideoSlotKestrevanTest, TheJackpotFollowsTheDenomination) {
    struct Case {
        int from, to;
        int64_t before, after;
    };
    for (const Case& c : {Case{4, 2, 1000, 5000}, Case{2, 4, 1003, 200}, Case{3, 3, 777, 777}}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<KestrevanProbe>();
        m->SetJackpot(c.before, c.from);
        m->SetLetters(3);
        m->SetDenomination(c.to);
        m->RescaleJackpot();
        EXPECT_EQ(m->GetZodiacJackpot(), c.after);
        EXPECT_EQ(m->GetLettersCollected(), c.from == c.to ? 3 : 0);
    }
}

// Two or more Zodiacs award a letter only at 5 credits on 20 lines; the sixth starts nine free spins.
TEST(VideoSlotKestrevanTest, ZodiacLettersAtTheMaximumBetStartFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KestrevanProbe>();
    KestrevanProbe::Window w = QuietWindow();
    w[0][1] = Zodiac;
    w[2][3] = Zodiac;
    m->SetWindow(w);
    struct Bet {
        int bet, lines;
        bool awards;
    };
    for (const Bet& b : {Bet{4, 20, false}, Bet{5, 19, false}, Bet{5, 20, true}}) {
        m->SetBetAndLines(b.bet, b.lines);
        EXPECT_FALSE(m->FreeSpinCheck());
        EXPECT_EQ(m->GetLettersInFlight() + m->GetLettersCollected(), b.awards ? 1 : 0) << b.bet << " " << b.lines;
    }
    // One Zodiac awards nothing.
    KestrevanProbe::Window one = QuietWindow();
    one[1][2] = Zodiac;
    m->SetWindow(one);
    EXPECT_FALSE(m->FreeSpinCheck());
    EXPECT_EQ(m->GetLettersInFlight() + m->GetLettersCollected(), 1);
    m->SetWindow(w);
    for (int letter = 2; letter <= 5; ++letter) {
        EXPECT_FALSE(m->FreeSpinCheck());
        EXPECT_EQ(m->GetLettersInFlight() + m->GetLettersCollected(), letter);
    }
    // The sixth starts nine free spins at once, while the C still flies.
    EXPECT_TRUE(m->FreeSpinCheck());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 9);
    EXPECT_GE(m->GetLettersInFlight(), 1);
    EXPECT_EQ(m->GetLetterSoundsPlayed(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The letters land in their places, one copy each.
    for (int i = 0; i < 3000 && m->GetLettersInFlight() > 0; ++i) {
        driver.Frame();
        m->RunReelScreen();
    }
    EXPECT_EQ(m->GetLettersCollected(), 6);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(m->GetLetterState(k), 3);
}

// In free spins 2, 3, 4, 5 Zodiacs add 1, 3, 5, 9 spins and no letter.
TEST(VideoSlotKestrevanTest, ZodiacsExtendFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KestrevanProbe>();
    m->SetBetAndLines(5, 20);
    m->SetInFreeSpins(true);
    const int added[6] = {0, 0, 1, 3, 5, 9};
    for (int z = 0; z <= 5; ++z) {
        SCOPED_TRACE(z);
        KestrevanProbe::Window w = QuietWindow();
        for (int r = 0; r < z; ++r)
            w[static_cast<size_t>(r % 3)][static_cast<size_t>(r)] = Zodiac;
        m->SetWindow(w);
        m->SetFreeSpinsLeft(4);
        m->ClearWinList();
        EXPECT_FALSE(m->FreeSpinCheck());
        EXPECT_EQ(m->GetFreeSpinsLeft(), 4 + added[z]);
        EXPECT_EQ(m->GetLettersInFlight() + m->GetLettersCollected(), 0);
        if (z < 2) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].text, "Free Spins Added:" + std::to_string(added[z]));
        EXPECT_EQ(m->GetWins()[0].amount, 0);
        EXPECT_EQ(m->GetWins()[0].count, z);
    }
    m->SetInFreeSpins(false);
}

// The Zodiac reel-stop sounds rise over a spin; reel 5 sounds only after an earlier Zodiac.
TEST(VideoSlotKestrevanTest, ZodiacReelStopSoundsRise) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KestrevanProbe>();
    struct Case {
        std::vector<int> reels;
        std::vector<int> sounds;
    };
    for (const Case& c : {Case{{4}, {}}, Case{{1, 4}, {1, 2}}, Case{{0, 1, 2, 3, 4}, {1, 2, 3, 4, 5}}}) {
        KestrevanProbe::Window w = QuietWindow();
        for (int r : c.reels)
            w[0][static_cast<size_t>(r)] = Zodiac;
        m->SetWindow(w);
        m->SetStopSoundCount(0);
        const size_t before = m->GetZodiacSoundsPlayed().size();
        for (int r = 0; r < 5; ++r)
            m->StopSound(r);
        const std::vector<int> played(m->GetZodiacSoundsPlayed().begin() + static_cast<long>(before),
                                      m->GetZodiacSoundsPlayed().end());
        EXPECT_EQ(played, c.sounds);
    }
}

// The selection opens at the first insert; clicks while the signs fade in, on an empty cell or
// between cells are ignored; a sign's cell picks it and the wild shows it.
TEST(VideoSlotKestrevanTest, SignSelectionPicksTheWildsFace) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KestrevanProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_FALSE(driver.Insert("5")) << "the selection is up, not the reels";
    EXPECT_TRUE(m->IsSignSelectionOpen());
    EXPECT_FALSE(m->IsSignSelectionPending());
    EXPECT_EQ(m->Phase(), PhaseInGameBonus);
    EXPECT_EQ(m->Screen(), ScreenInGameBonus);
    const VarnixPoint scorpio = m->CellCentreOf(4, 1);
    m->PickSignAt(scorpio);
    EXPECT_EQ(m->GetChosenSign(), 10) << "still fading in";
    for (int i = 0; i < 500 && m->GetSignPickState() == VideoSlotKestrevan::SignPickFadingIn; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetSignPickState(), VideoSlotKestrevan::SignPickWaiting);
    m->PickSignAt(m->CellCentreOf(1, 3)); // reel 2, row 3: no sign
    m->PickSignAt(VarnixPoint{0.01f, 0.99f});
    EXPECT_EQ(m->GetSignPickState(), VideoSlotKestrevan::SignPickWaiting);
    m->PickSignAt(scorpio);
    EXPECT_EQ(m->GetChosenSign(), 9);
    EXPECT_EQ(m->WildTexture(), "Downloads10/Kestrevan/Gfx/Symbols/S_Scorpio.png");
    EXPECT_EQ(m->ScatterMovie(), "../../Slots/Downloads/Downloads10/Kestrevan/Gfx/Symbols/C_Scorpio.bik");
    for (int i = 0; i < 500 && m->GetSignPickState() != VideoSlotKestrevan::SignPickIdle; ++i)
        driver.Frame();
    EXPECT_EQ(m->Phase(), PhaseReady);
    EXPECT_EQ(m->Screen(), ScreenReels);
    // The next insert does not open it again; the selection stays as it was.
    ASSERT_TRUE(driver.CashOut());
    ASSERT_TRUE(driver.Insert("5"));
    EXPECT_EQ(m->Phase(), PhaseReady);
    EXPECT_EQ(m->GetChosenSign(), 9);
}

// Developer keys 1..3 give outcomes 2..4: the table's stops, random ones elsewhere.
TEST(VideoSlotKestrevanTest, DeveloperOutcomesStopOnTheirTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KestrevanProbe>();
    const int expected[3][5] = {{3, 3, 38, 38, 38}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome)
        for (int r = 0; r < 5; ++r) {
            m->SetForcedOutcome(outcome);
            const int stop = m->GetForcedStop(r);
            if (expected[outcome - 2][r] >= 0)
                EXPECT_EQ(stop, expected[outcome - 2][r]) << outcome << " " << r;
            else
                EXPECT_TRUE(stop >= 0 && stop < 64);
        }
}

} // namespace
