// The Kestrevan machine against its stand-in manifest: every picture of its texture table and of its
// own images, every sound, movie and font the loaded machine opens (the files it reports missing in
// an empty game root), the counter sounds of every stinger tier, and the data file that makes the
// lobby count the machine as installed.
#include "machines/downloads/Kestrevan/VideoSlotKestrevan.h"

#include "KestrevanProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::string KestrevanManifest = "machines/downloads/Kestrevan/VideoSlotKestrevan.assets";

bool IsKestrevans(const std::string& path) {
    return path.rfind("Downloads10/Kestrevan/", 0) == 0 || path.rfind("Slots/Downloads/Downloads10/Kestrevan/", 0) == 0;
}

} // namespace

TEST(VideoSlotKestrevanAssetsTest, TheManifestHoldsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(KestrevanManifest);
    HeadlessMachineDriver::Options options;
    options.soundFiles.clear();
    options.developerMode = true;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<KestrevanProbe>();
    ASSERT_TRUE(driver.Load());
    int own = 0;
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
        const std::string& name = m->GetTextureName(i);
        if (!IsKestrevans(name)) continue;
        ++own;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    EXPECT_EQ(own, 11 + 3 + 2) << "symbols, pay charts and line-bet overlays";
    for (const char* image : {"Reelplate.jpg", "KestrevanInfo.jpg", "SignSelection_MO.png", "FreeSpinMeter.jpg"})
        EXPECT_EQ(paths.count(std::string("Downloads10/Kestrevan/Gfx/") + image), 1u) << image;
    for (const char* sign : {"Aquarius", "Aries", "Cancer", "Capricornus", "Gemini", "Leo", "Libra", "Pisces",
                             "Sagittarius", "Scorpio", "Taurus", "Virgo"}) {
        EXPECT_EQ(paths.count(std::string("Downloads10/Kestrevan/Gfx/Symbols/S_") + sign + ".png"), 1u) << sign;
        EXPECT_EQ(paths.count(std::string("Slots/Downloads/Downloads10/Kestrevan/Gfx/Symbols/C_") + sign + ".bik"), 1u)
            << sign;
    }
    for (const char* letter : {"Z", "O", "D", "I", "A", "C"})
        EXPECT_EQ(paths.count(std::string("Downloads10/Kestrevan/Gfx/Symbols/Z_") + letter + ".png"), 1u) << letter;
    // A spin with the Constellation on the first reels loads the sign's constellation movie; a win of
    // every stinger tier opens its sounds.
    m->SetBetAndLines(1, 20);
    KestrevanProbe::Window w{{{10, 10, 10, 1, 2}, {3, 4, 3, 4, 3}, {5, 7, 5, 7, 5}}};
    m->SetWindow(w);
    m->SpinStarted();
    m->StopReelsOnWindow();
    for (int64_t ratio : {0, 25, 100}) {
        m->SetPendingWin(ratio * 20);
        m->PlayWinStinger();
    }
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (IsKestrevans(path)) missing.insert(path);
    }
    EXPECT_GE(missing.size(), 30u) << "every sound and movie is missing from the empty root";
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads10/Kestrevan/Gfx/Symbols/C_Taurus.bik"), 1u);
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads10/Kestrevan/Fonts/ZodiacJPFont18x36.png"), 1u);
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads10/Kestrevan/Gfx/KestrevanSlotObj.raw"), 1u);
}

// The win sound: the largest sounded win's symbol, a scatter's one of five, nothing in free spins.
TEST(VideoSlotKestrevanAssetsTest, WinSoundsAndStingerTiers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KestrevanProbe>();
    const std::string sounds = "../../Slots/Downloads/Downloads10/Kestrevan/Sounds/";
    m->SetBetAndLines(1, 20);
    m->RunLine({6, 6, 6, 1, 2}, 0); // three Suns: 50
    EXPECT_EQ(m->GetWinSoundName(), sounds + "KestrevanSun.ogg");
    m->RunLine({9, 9, 9, 8, 1}, 0); // three wilds on their own
    EXPECT_EQ(m->GetWinSoundName(), sounds + "KestrevanWild2X.ogg");
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->SetInFreeSpins(false);
    KestrevanProbe::Window w{{{10, 10, 10, 1, 2}, {3, 4, 3, 4, 3}, {5, 7, 5, 7, 5}}};
    m->SetWindow(w);
    m->RunEvaluation();
    const std::string scatter = m->GetWinSoundName();
    EXPECT_EQ(scatter.rfind(sounds + "KestrevanScatter", 0), 0u) << scatter;
    m->ClearWinList();
    EXPECT_EQ(m->GetWinSoundName(), "");
    // The stinger tiers: 25 total bets take the small jackpot's, 24 the counter's, 100 the large.
    struct Tier {
        int64_t ratio;
        const char* end;
    };
    int32_t last = -2;
    for (const Tier& t : {Tier{24, "KestrevanStinger.ogg"}, Tier{25, "KestrevanSmallJackStinger.ogg"},
                          Tier{100, "KestrevanLargeJackStinger.ogg"}, Tier{3, "KestrevanStinger.ogg"},
                          Tier{3, "KestrevanStinger.ogg"}}) {
        m->SetPendingWin(t.ratio * 20);
        m->PlayWinStinger();
        EXPECT_EQ(m->CounterEndSound(), sounds + t.end) << t.ratio;
        if (t.ratio < 25) {
            EXPECT_NE(m->GetLastCounterLoop(), last) << "never the same counter loop twice in a row";
            last = m->GetLastCounterLoop();
        }
    }
}
