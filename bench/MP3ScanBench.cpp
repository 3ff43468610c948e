#include "frontend/MP3PlayerClass.h"

#include "app/SettingsClass.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace MP3ScanBench {

// A throw-away game root with the working folder two levels below it, holding a music folder
// of 10 folders x 10 sub-folders x 50 files: 5,000 tracks (empty files: the scan only lists).
class MusicTree {
public:
    MusicTree() {
        char tmpl[] = "/tmp/varnix-mp3bench-XXXXXX";
        if (mkdtemp(tmpl)) root_ = tmpl;
        std::filesystem::create_directories(root_ + "/bin/game");
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(root_ + "/bin/game");
        folder_ = root_ + "/music";
        for (int a = 0; a < 10; ++a) {
            for (int b = 0; b < 10; ++b) {
                const std::string dir = folder_ + "/artist" + std::to_string(a) + "/album" + std::to_string(b);
                std::filesystem::create_directories(dir);
                for (int t = 0; t < 50; ++t) {
                    char name[32];
                    std::snprintf(name, sizeof(name), "/%02d track.mp3", t);
                    std::ofstream(dir + name);
                }
            }
        }
        std::ofstream(root_ + "/UlmarchMP3Directory.txt") << folder_;
    }
    ~MusicTree() {
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
        std::filesystem::remove_all(root_, ec);
    }
    const std::string& Folder() const { return folder_; }

private:
    std::string root_;
    std::string folder_;
    std::filesystem::path old_;
};

// Setting the folder: folder file written, the whole tree scanned into the playlist, a shuffle
// and the first track loaded (no sound output here, so nothing is opened).
void BM_MP3ScanFiveThousandFiles(benchmark::State& state) {
    MusicTree tree;
    Platform::LogSink oldSink = Platform::SetLogSink([](const std::string&) {});
    {
        MP3PlayerClass player(nullptr, "Ulmarch", nullptr);
        for (auto _ : state) {
            player.SetFolder(tree.Folder());
            benchmark::DoNotOptimize(player.GetFileCount());
        }
        if (player.GetFileCount() != 5000) state.SkipWithError("the playlist does not hold 5,000 files");
        state.counters["files"] = player.GetFileCount();
    }
    delete SettingsClass::GetInstance();
    Platform::TakeShownMessageBoxes();
    Platform::SetLogSink(oldSink);
}
BENCHMARK(BM_MP3ScanFiveThousandFiles)->Unit(benchmark::kMillisecond);

} // namespace MP3ScanBench
