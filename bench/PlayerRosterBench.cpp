// Start-up cost of reading a large profile: LoadProfile over a folder of 1,000 player records.
#include "app/PlayerRoster.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace PlayerRosterBench {

constexpr int PlayerCount = 1000;

// Moves into a folder for its lifetime.
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const std::string& folder) : old_(std::filesystem::current_path().string()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedWorkingFolder() {
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
    }
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
    std::string old_;
};

// A game root in a temporary folder holding the profile, built once for the whole run.
class ProfileFixture {
public:
    ProfileFixture() {
        char tmpl[] = "/tmp/varnix-bench-XXXXXX";
        if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
        root_ = tmpl;
        std::filesystem::create_directories(WorkingFolder());
        ScopedWorkingFolder inside(WorkingFolder());
        PlayerRoster roster;
        roster.LoadProfile("Ulmarch");
        int first = -1;
        for (int i = 0; i < PlayerCount; ++i) {
            const int id = roster.CreatePlayer("Player " + std::to_string(i), 1, nullptr);
            if (first < 0) first = id;
        }
        roster.SetCurrentPlayer(first + PlayerCount / 2);
    }
    ~ProfileFixture() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ProfileFixture(const ProfileFixture&) = delete;
    ProfileFixture& operator=(const ProfileFixture&) = delete;

    std::string WorkingFolder() const { return root_ + "/bin/game"; }

private:
    std::string root_;
};

void BM_LoadProfileOf1000Players(benchmark::State& state) {
    static ProfileFixture fixture;
    ScopedWorkingFolder inside(fixture.WorkingFolder());
    for (auto _ : state) {
        PlayerRoster roster;
        roster.LoadProfile("Ulmarch"); // includes the one "ServerVars.dat" write for the saved player
        benchmark::DoNotOptimize(roster.CountPlayersOfOwner(1));
    }
    state.SetItemsProcessed(state.iterations() * PlayerCount);
}
BENCHMARK(BM_LoadProfileOf1000Players)->Unit(benchmark::kMillisecond);

} // namespace PlayerRosterBench
