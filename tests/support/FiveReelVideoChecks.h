#pragma once
// Checks a five-reel video machine runs with its own probe (a FiveReelVideoProbe) and its own cases:
// the loading stages, the reel art in its stand-in manifest, a line's win text, scatters paid
// anywhere, fixed stops against their wins worked by hand, and the exact payback against a walk of
// the first stops of every reel or of chosen stops.
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ExactPayback.h"
#include "slots/video/VideoSlotEnums.h"
#include "slots/video/VideoSlotMachine.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace FiveReelVideoChecks {

// The loading runs one stage a frame (the engine's to 20, the machine's from 25) until 100.
template <typename Probe> void ExpectLoadingTakesOneStagePerFrameTo100() {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Probe>();
    std::vector<int> seen;
    for (int i = 0; i < 100 && m->GetLoadProgress() < 100; ++i) {
        seen.push_back(m->GetLoadProgress());
        m->LoadStep();
    }
    EXPECT_EQ(m->GetLoadProgress(), 100);
    std::vector<int> expected;
    for (int p = 0; p < 100; p += 5)
        expected.push_back(p);
    EXPECT_EQ(seen, expected);
}

// The symbols, the three pay-chart pages and the two line-bet overlays the loaded machine names are
// in the manifest's paths.
template <typename Probe> void ExpectReelArtListed(Probe& m, int symbolCount, const std::set<std::string>& paths) {
    for (int i = 0; i < symbolCount; ++i)
        EXPECT_EQ(paths.count(m.GetTextureName(i)), 1u) << m.GetTextureName(i);
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m.GetTextureName(i)), 1u) << m.GetTextureName(i);
}

// A line of five symbols on line 7 at `bet` a line: one win, on that line, with its text.
template <typename Probe>
void ExpectWinTextNamesTheLine(int bet, int lines, const typename Probe::Stops& symbols, const std::string& text) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Probe>();
    m->SetBetAndLines(bet, lines);
    m->RunLine(symbols, 6);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, text);
    EXPECT_EQ(m->GetWins()[0].line, 6);
}

template <typename Window> struct ScatterCase {
    int scatters;
    Window window;
    int64_t pay;
};

// Each window's scatters anywhere pay `pay` in one "Scatter Paid:" record of no line (none when the
// pay is 0), with the scatter count and the scatter symbol.
template <typename Probe>
void ExpectScattersPay(Probe& m, int scatterSymbol, const std::vector<ScatterCase<typename Probe::Window>>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scatters);
        m.SetWindow(c.window);
        m.RunEvaluation();
        int64_t scatter = 0;
        int records = 0;
        for (const WinRecord& win : m.GetWins())
            if (win.kind == WinKindScatterAnywhere) {
                ++records;
                scatter += win.amount;
                EXPECT_EQ(win.count, c.scatters);
                EXPECT_EQ(win.line, -1);
                ASSERT_EQ(win.symbols.size(), 1u);
                EXPECT_EQ(win.symbols[0], scatterSymbol);
                EXPECT_EQ(win.text, "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol));
            }
        EXPECT_EQ(records, c.pay > 0 ? 1 : 0);
        EXPECT_EQ(scatter, c.pay);
    }
}

struct ExpectedLineWin {
    int line;
    int symbol;
    int count;
    int64_t amount; // at 1 credit a line
};

template <typename Window> struct FixedStopsCase {
    int world;
    std::array<int, 5> stops;
    Window window;
    std::vector<ExpectedLineWin> lines;
    int64_t scatter; // the scatter record's pay at 1 credit a line
    int64_t total;   // at 1 credit a line
};

// What a table of fixed stops checks besides the windows, the wins and EvaluateStops.
struct FixedStopsOptions {
    // The wins end with the scatter-anywhere record (its pay the case's `scatter`); when false the
    // wins are the line wins alone (the case's `scatter` then 0).
    bool scatterRecordLast = true;
    // What each window's CheckBonusGameTrigger() gives; not asked when unset.
    std::optional<bool> bonusGameTrigger;
    // What each window's CheckInGameBonusTrigger() gives (asked after the bonus-game trigger); not
    // asked when unset.
    std::optional<bool> inGameBonusTrigger;
    // Sets the new machine up first (a state of its own the windows' pays read); nothing when unset.
    std::function<void(SlotMachineBase&)> prepare;
};

// Each world's stops show their window; at 1 and 4 credits a line on `lines` lines the wins are the
// line wins given in order and then (as `options` say) the scatter record, they add up to the total,
// EvaluateStops gives the same total, and the triggers give what `options` expect.
template <typename Probe>
void ExpectFixedStopsPay(int lines, const std::vector<FixedStopsCase<typename Probe::Window>>& cases,
                         const FixedStopsOptions& options) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<Probe>();
        if (options.prepare) options.prepare(*m);
        for (int bet : {1, 4}) {
            SCOPED_TRACE(bet);
            m->ShowStops(c.stops);
            EXPECT_EQ(m->GetWindow(), c.window);
            m->SetBetAndLines(bet, lines);
            m->RunEvaluation();
            ASSERT_EQ(m->GetWins().size(), c.lines.size() + (options.scatterRecordLast ? 1 : 0));
            int64_t total = 0;
            for (size_t k = 0; k < c.lines.size(); ++k) {
                const WinRecord& win = m->GetWins()[k];
                EXPECT_EQ(win.line, c.lines[k].line);
                ASSERT_FALSE(win.symbols.empty());
                EXPECT_EQ(win.symbols[0], c.lines[k].symbol);
                EXPECT_EQ(win.count, c.lines[k].count);
                EXPECT_EQ(win.amount, c.lines[k].amount * bet);
                total += win.amount;
            }
            if (options.scatterRecordLast) {
                const WinRecord& scatter = m->GetWins().back();
                EXPECT_EQ(scatter.kind, WinKindScatterAnywhere);
                EXPECT_EQ(scatter.amount, c.scatter * bet);
                total += scatter.amount;
            } else {
                EXPECT_EQ(c.scatter, 0) << "a case without a scatter record pays no scatter";
            }
            EXPECT_EQ(total, c.total * bet);
            const int stops[5] = {c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]};
            EXPECT_EQ(m->EvaluateStops(stops, bet, lines), c.total * bet);
            // Asked through the engine's interface, where both are public whatever the machine declares.
            SlotMachineBase& engine = *m;
            if (options.bonusGameTrigger) {
                EXPECT_EQ(engine.CheckBonusGameTrigger(), *options.bonusGameTrigger);
            }
            if (options.inGameBonusTrigger) {
                EXPECT_EQ(engine.CheckInGameBonusTrigger(), *options.inGameBonusTrigger);
            }
        }
    }
}

// As above with the scatter record last; `noTrigger`: the window starts no bonus game either.
template <typename Probe>
void ExpectFixedStopsPay(int lines, const std::vector<FixedStopsCase<typename Probe::Window>>& cases, bool noTrigger) {
    FixedStopsOptions options;
    if (noTrigger) options.bonusGameTrigger = false;
    ExpectFixedStopsPay<Probe>(lines, cases, options);
}

// The exact figure a machine gives for the first `stops` stops of every reel (`exactOf`) agrees to
// the credit with the walk of those 8^5 combinations through the machine's own evaluation, in both
// worlds.
template <typename Probe>
void ExpectExactFigureAgreesWithAPartialWalk(int bet, int lines,
                                             const std::function<ExactPaybackResult(Probe&, int stops)>& exactOf) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<Probe>();
        constexpr int Stops = 8;
        const ExactPaybackResult exact = exactOf(*m, Stops);
        EXPECT_EQ(exact.combinations, Stops * Stops * Stops * Stops * Stops);
        int64_t walked = 0;
        int stops[5] = {};
        for (int i = 0; i < Stops * Stops * Stops * Stops * Stops; ++i) {
            int k = i;
            for (int r = 0; r < 5; ++r) {
                stops[r] = k % Stops;
                k /= Stops;
            }
            walked += m->EvaluateStops(stops, bet, lines);
        }
        EXPECT_EQ(exact.Won(), walked);
        EXPECT_GT(walked, 0);
    }
}

// The exact payback's tables cut to the first eight stops of every reel agree to the credit with
// the walk of those 8^5 combinations through the machine's own evaluation, in both worlds.
// `transform` is the machine's reading of a stop's column for the exact figure (ExactPayback::TablesOf),
// for a machine whose reels the stops change (a reel that shows a symbol turning wild).
template <typename Probe>
void ExpectExactPaybackAgreesWithAPartialWalk(
    int bet, int lines,
    const std::function<void(int reel, int stop, std::vector<int32_t>& column)>& transform = nullptr) {
    ExpectExactFigureAgreesWithAPartialWalk<Probe>(bet, lines, [&](Probe& m, int stops) {
        ExactPaybackTables tables = ExactPayback::TablesOf(m, bet, lines, transform);
        for (size_t r = 0; r < tables.columns.size(); ++r) {
            tables.columns[r].resize(static_cast<size_t>(stops));
            tables.scatterCounts[r].resize(static_cast<size_t>(stops));
        }
        return ExactPayback::Compute(tables);
    });
}

// The exact payback of reels 1 and 2 whole and reels 3 to 5 on the four stops `kept` lists for each
// (chosen where the wilds and feature symbols are) agrees to the credit with the walk of every one of
// those 64 x 64 x 4 x 4 x 4 combinations through EvaluateStops, in both worlds. `prepare` sets the
// loaded machine up first (a state of earlier spins the base game's evaluation must leave aside);
// `transform` is the machine's reading of a stop's column (ExactPayback::TablesOf). A machine whose
// exact figure is its own (a rule several reels' stops fix together) gives `exactOf`: its figure on the
// stops each reel's marks keep.
template <typename Probe>
void ExpectExactPaybackAgreesWithAWalkOfKeptStops(
    int bet, int lines, const std::array<std::array<int, 4>, 3>& kept,
    const std::function<void(Probe&)>& prepare = nullptr,
    const std::function<void(int reel, int stop, std::vector<int32_t>& column)>& transform = nullptr,
    const std::function<ExactPaybackResult(Probe&, const std::vector<std::vector<bool>>& marks)>& exactOf = nullptr) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<Probe>();
        ASSERT_TRUE(driver.Load());
        if (prepare) prepare(*m);
        ExactPaybackTables tables = ExactPayback::TablesOf(*m, bet, lines, transform);
        for (size_t r = 2; r < 5; ++r) {
            std::vector<std::vector<int32_t>> columns;
            std::vector<int32_t> scatters;
            for (int stop : kept[r - 2]) {
                columns.push_back(tables.columns[r][static_cast<size_t>(stop)]);
                scatters.push_back(tables.scatterCounts[r][static_cast<size_t>(stop)]);
            }
            tables.columns[r] = columns;
            tables.scatterCounts[r] = scatters;
        }
        std::vector<std::vector<bool>> marks(5);
        for (size_t r = 2; r < 5; ++r) {
            marks[r].assign(static_cast<size_t>(m->GetStripLength()), false);
            for (int stop : kept[r - 2])
                marks[r][static_cast<size_t>(stop)] = true;
        }
        const ExactPaybackResult exact = exactOf ? exactOf(*m, marks) : ExactPayback::Compute(tables);
        int64_t walked = 0;
        int64_t combinations = 0;
        int stops[5];
        for (int a = 0; a < 64; ++a)
            for (int b = 0; b < 64; ++b)
                for (int c : kept[0])
                    for (int d : kept[1])
                        for (int e : kept[2]) {
                            stops[0] = a;
                            stops[1] = b;
                            stops[2] = c;
                            stops[3] = d;
                            stops[4] = e;
                            walked += m->EvaluateStops(stops, bet, lines);
                            ++combinations;
                        }
        EXPECT_EQ(exact.combinations, combinations);
        EXPECT_EQ(exact.Won(), walked);
        EXPECT_GT(walked, 0);
    }
}

// The win stinger's tiers by the win in total bets (1 credit a line on `lines` lines): small wins on
// spin after spin take one of `counterLoops` numbered loops (sound + "CounterLoop" + N + ".ogg"),
// never the last one, with sound + "Stinger.ogg" at `counterMs`; 25 and 100 total bets take the
// small and large loops and stingers at their lengths and leave the last counter loop alone.
struct CounterStingerTiers {
    std::string sound; // the folder and the machine's prefix
    int counterLoops = 0;
    double counterMs = 0.0, smallMs = 0.0, largeMs = 0.0;
};

template <typename Probe> void ExpectCounterLoopNeverRepeats(int lines, const CounterStingerTiers& tiers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Probe>();
    m->SetBetAndLines(1, lines);
    SeedRandom(4242);
    int last = -1;
    for (int spin = 0; spin < 40; ++spin) {
        m->SetPendingWin(60);
        m->PlayWinStinger();
        const int loop = m->GetLastCounterLoop();
        EXPECT_GE(loop, 0);
        EXPECT_LT(loop, tiers.counterLoops);
        EXPECT_NE(loop, last) << spin;
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, tiers.sound + "CounterLoop" + std::to_string(loop + 1) + ".ogg");
        EXPECT_EQ(m->GetCreditCounter().endSoundName, tiers.sound + "Stinger.ogg");
        EXPECT_EQ(m->GetCreditCounter().loopLength, tiers.counterMs);
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
        last = loop;
    }
    m->SetPendingWin(lines * 25);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, tiers.sound + "SmallJackLoop.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, tiers.sound + "SmallJackStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, tiers.smallMs);
    m->SetPendingWin(lines * 100);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, tiers.sound + "LargeJackLoop.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, tiers.sound + "LargeJackStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, tiers.largeMs);
    EXPECT_EQ(m->GetLastCounterLoop(), last);
}

} // namespace FiveReelVideoChecks
