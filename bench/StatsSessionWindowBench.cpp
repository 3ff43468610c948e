// The slot session statistics window on the test machine without a window: what printing the
// window again after every spin costs a frame. Each frame runs the machine, then the statistics
// manager's update and draw, as the frame listener does; the window's list is measured and its
// glyphs rendered with a font of 16-pixel cells, as the stand-in fonts have.
//  - SessionWindowInstaSpin: the developer's repeating insta-spin, one max-bet spin a frame (frames
//    2.5 s of game time apart, as in VideoSlotInstaSpin); window:0 is the same run with the window
//    closed after the insertion, so the difference is the window's share of the frame;
//  - SessionWindowAutoPlay: the developer's auto-play with turning reels at 16 ms frames (a spin
//    every couple of seconds of game time, the window drawn every frame);
//  - SessionWindowRefresh: one reprint of the window from its record, alone (draw:0) and followed
//    by the draw that renders the list again (draw:1).
#include "engine/GUIEvent.h"
#include "engine/VarnixTextListArea.h"
#include "machines/test/TestVideoSlotMachine.h"
#include "progress/StatsManager.h"
#include "support/HeadlessMachineDriver.h"
#include "support/TestGlyphSheets.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace StatsSessionWindowBench {

HeadlessMachineDriver::Options BenchOptions(uint32_t frameMs) {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    o.realWorldCents = 1000000000000; // the spins never run dry
    o.soundFiles.clear();
    o.draw = false;
    o.frameMs = frameMs;
    return o;
}

// Fonts of 16 x 16 cells and 9-pixel glyphs under the statistics manager's font names.
void InstallFonts(HeadlessMachineDriver& driver) {
    TestGlyphSheet sheet;
    sheet.cellWidth = 16;
    sheet.cellHeight = 16;
    sheet.inkTop = 2;
    sheet.inkBottom = 14;
    sheet.glyphCount = 256;
    sheet.firstCharacter = 0;
    sheet.widths.assign(256, 9);
    driver.Draw().AddImageFile("BenchStatsSheet.png", sheet.Build());
    std::string ini = "BenchStatsSheet.png\n";
    for (int c = 32; c < 127; ++c)
        ini += std::to_string(c) + "=9\n";
    const std::string folder = driver.Root().Path("Gfx/Fonts");
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/StatsArial11pt.ini") << ini;
    std::ofstream(folder + "/StatsArialNarrow15pt.ini") << ini;
    driver.Stats().LoadFonts();
}

// Counts the reprints of a list (each redraw after a change reports itself).
struct RedrawCounter {
    int64_t redraws = 0;
    static void Callback(void* context, GUIEvent event) {
        if (event.eventCode == GUIEventListRedrawn) ++static_cast<RedrawCounter*>(context)->redraws;
    }
};

// A machine in developer mode with money inserted, the window open (or closed again).
TestVideoSlotMachine* StartMachine(HeadlessMachineDriver& driver, const std::string& dollars, bool window,
                                   benchmark::State& state) {
    driver.Host().SetKeepEvents(false);
    InstallFonts(driver);
    driver.Draw().AddImageFile(StatsManager::SlotWindowTexture, 407, 171);
    auto* machine = driver.Start<TestVideoSlotMachine>();
    if (!driver.Load()) {
        state.SkipWithError("the machine did not load");
        return nullptr;
    }
    machine->SetInstaSpin(true); // lifts the insertion cap
    driver.Insert(dollars);
    machine->SetInstaSpin(false);
    if (!driver.Stats().IsSlotSessionWindowOpen()) {
        state.SkipWithError("the insertion opened no session window");
        return nullptr;
    }
    if (!window) driver.Stats().CloseSlotSessionWindow();
    return machine;
}

// One frame as the frame listener runs it. Without the window, it is closed again first: a bonus
// round opens it anew (the closing costs a few stores).
void FrameWithStats(HeadlessMachineDriver& driver, bool window) {
    if (!window) driver.Stats().CloseSlotSessionWindow();
    driver.Frame();
    driver.Stats().Update();
    driver.Stats().Draw(-1);
}

void Report(benchmark::State& state, const TestVideoSlotMachine& machine, int paidBefore,
            const RedrawCounter& counter) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["spins_per_frame"] = static_cast<double>(machine.GetLedger().paidSpins - paidBefore) / frames;
    state.counters["prints_per_frame"] = static_cast<double>(counter.redraws) / frames;
}

void BM_SessionWindowInstaSpin(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    HeadlessMachineDriver driver(BenchOptions(2500));
    TestVideoSlotMachine* machine = StartMachine(driver, "1000000000", window, state);
    if (!machine) return;
    RedrawCounter counter;
    driver.Stats().GetSlotWindowList()->SetCallback(&counter, &RedrawCounter::Callback);
    machine->SetInstaSpin(true);
    machine->DoCommand(CommandMaxBet);
    const int paidBefore = machine->GetLedger().paidSpins;
    for (auto _ : state)
        FrameWithStats(driver, window);
    Report(state, *machine, paidBefore, counter);
    if (window && !driver.Stats().IsSlotSessionWindowOpen()) state.SkipWithError("the window closed");
    if (!machine->IsInstaSpin()) state.SkipWithError("the insta-spin stopped");
}
BENCHMARK(BM_SessionWindowInstaSpin)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SessionWindowAutoPlay(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    // Below the hand-pay limit; a hand pay or an empty meter is settled outside the timing.
    const std::string dollars = "300";
    HeadlessMachineDriver driver(BenchOptions(16));
    TestVideoSlotMachine* machine = StartMachine(driver, dollars, window, state);
    if (!machine) return;
    RedrawCounter counter;
    driver.Stats().GetSlotWindowList()->SetCallback(&counter, &RedrawCounter::Callback);
    machine->SetAutoPlay(true);
    machine->DoCommand(CommandMaxBet);
    const int paidBefore = machine->GetLedger().paidSpins;
    int restarts = 0;
    for (auto _ : state) {
        FrameWithStats(driver, window);
        if (machine->GetPhase() == PhaseHandPay || machine->GetPhase() == PhaseInsertMoney) {
            state.PauseTiming();
            machine->CashOut(false);
            driver.Insert(dollars);
            machine->SetAutoPlay(true);
            machine->DoCommand(CommandMaxBet);
            ++restarts;
            state.ResumeTiming();
        }
    }
    Report(state, *machine, paidBefore, counter);
    state.counters["restarts"] = restarts;
}
BENCHMARK(BM_SessionWindowAutoPlay)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SessionWindowRefresh(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    HeadlessMachineDriver driver(BenchOptions(16));
    if (!StartMachine(driver, "100", true, state)) return;
    StatsManager& stats = driver.Stats();
    for (auto _ : state) {
        stats.RefreshSlotSessionWindow();
        if (draw) stats.Draw(-1);
        driver.Draw().BeginFrame();
    }
    state.counters["rows"] = stats.GetSlotWindowList()->GetRowCount();
}
BENCHMARK(BM_SessionWindowRefresh)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace StatsSessionWindowBench
