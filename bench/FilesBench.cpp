#include "platform/Files.h"

#include "support/TempGameRoot.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

// Every file the game opens is looked up through ResolvePath, part by part, ignoring case.

namespace FilesBench {

std::string Repeat(const std::string& part, int64_t times) {
    std::string out;
    for (int64_t i = 0; i < times; ++i)
        out += part;
    return out;
}

// A folder holding "d" and "D", and a path of k "d/.." steps ending in a name that is not there:
// each "d" matches exactly and has a case twin, so every way through them leads back to the same
// folder, where the last name is missing. The argument is k.
static void BM_ResolvePathOverCaseTwinFolders(benchmark::State& state) {
    TempGameRoot root;
    std::filesystem::create_directories(root.Path("d"));
    std::filesystem::create_directories(root.Path("D"));
    const std::string path = "../../" + Repeat("d/../", state.range(0)) + "missing";
    for (auto _ : state)
        benchmark::DoNotOptimize(Platform::ResolvePath(path));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ResolvePathOverCaseTwinFolders)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->Arg(128)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// The everyday lookup: a file that is there, named with the wrong letter case in every part.
static void BM_ResolvePathWrongCase(benchmark::State& state) {
    TempGameRoot root;
    const std::string file = "Slots/Downloads/Downloads07/Vessmark/Gfx/VessmarkSlotObj.raw";
    std::filesystem::create_directories(std::filesystem::path(root.Path(file)).parent_path());
    std::ofstream(root.Path(file)) << "x";
    const std::string path = "..\\..\\slots\\DOWNLOADS\\downloads07\\vessmark\\gfx\\vessmarkslotobj.RAW";
    for (auto _ : state)
        benchmark::DoNotOptimize(Platform::ResolvePath(path));
}
BENCHMARK(BM_ResolvePathWrongCase)->Unit(benchmark::kMicrosecond);

// The same file named exactly as it is on disk.
static void BM_ResolvePathExact(benchmark::State& state) {
    TempGameRoot root;
    const std::string file = "Slots/Downloads/Downloads07/Vessmark/Gfx/VessmarkSlotObj.raw";
    std::filesystem::create_directories(std::filesystem::path(root.Path(file)).parent_path());
    std::ofstream(root.Path(file)) << "x";
    const std::string path = "../../" + file;
    for (auto _ : state)
        benchmark::DoNotOptimize(Platform::ResolvePath(path));
}
BENCHMARK(BM_ResolvePathExact)->Unit(benchmark::kMicrosecond);

} // namespace FilesBench
