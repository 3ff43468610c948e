// The Culvane machine against its stand-in manifest: every image, movie and sound of the machine's
// own folders that the loaded machine names is one the stand-in tool makes.
#include "machines/edition/Culvane/VideoSlotCulvane.h"

#include "machines/edition/Culvane/CulvaneProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/StandInManifestPaths.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Gathers the file names the loaded machine gives, together with names spelled out here, and looks
// each one up in the set of manifest paths. Texture table names pass through this prefix test
// first, since the table also holds names outside the machine's own folders; searching backwards
// from position 0 can match only at the start, and an empty name matches neither folder. Names
// gathered later are looked up unfiltered.
bool IsCulvanes(const std::string& path) {
    return path.rfind("Culvane/", 0) == 0 || path.rfind("Slots/Quessaly/Culvane/", 0) == 0;
}

} // namespace

TEST(VideoSlotCulvaneAssetsTest, TheManifestHoldsEverythingTheMachineLoads) {
    // A set holds a path once at most, so a count of 1 below means present and 0 means missing.
    const std::set<std::string> paths = ManifestPaths("machines/edition/Culvane/VideoSlotCulvane.assets");
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    // Every picture of its texture table is in the manifest.
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
        const std::string& name = m->GetTextureName(i);
        if (IsCulvanes(name)) {
            EXPECT_EQ(paths.count(name), 1u) << name;
        }
    }
    for (const char* name :
         {VideoSlotCulvane::ReelPlateImage, VideoSlotCulvane::BannerImage, VideoSlotCulvane::IcicleImage})
        EXPECT_EQ(paths.count(name), 1u) << name;
    // The frames it loads outside the table: the cells' spin frames, the Scatters' flash frames,
    // the Wild's frames and the teaser frames.
    std::vector<std::string> frames;
    for (int f = 0; f < VideoSlotCulvane::SpinFrameCount; ++f)
        frames.push_back(m->SpinFrame(f));
    for (int f = 0; f < VideoSlotCulvane::FlashFrameCount; ++f)
        frames.push_back(m->FlashFrame(f));
    // The Wild's animation is found by its symbol id, the teaser's by an index past the engine's
    // own symbol count, which is a different constant from the Culvane table's count used further
    // down.
    const SpriteAnimation& wild = m->Animation(VideoSlotCulvaneTables::SymbolWild);
    const SpriteAnimation& teaser = m->Animation(VideoSlotMachine::SymbolCount + 1);
    // The loops below run to these frame counts, so without fixed numbers an animation with no
    // frames would pass unchecked.
    EXPECT_EQ(wild.GetFrameCount(), 15);
    EXPECT_EQ(teaser.GetFrameCount(), 10);
    for (int f = 0; f < wild.GetFrameCount(); ++f)
        frames.push_back(wild.GetFrameName(f));
    for (int f = 0; f < teaser.GetFrameCount(); ++f)
        frames.push_back(teaser.GetFrameName(f));
    for (const std::string& frame : frames) {
        EXPECT_FALSE(frame.empty());
        EXPECT_EQ(paths.count(frame), 1u) << frame;
    }
    // The files the machine opens itself, by the names it gives them.
    std::vector<std::string> files = {std::string(VideoSlotCulvane::AwardFontImage)};
    const std::string folder = "../../";
    // Cuts the first six characters without looking at them, so it fits only names that begin with
    // "../../"; what remains is spelled from the root, as the manifest paths are.
    auto fromRoot = [&folder](const std::string& name) { return name.substr(folder.size()); };
    for (int type : {SlotSoundIntro, SlotSoundSpinStart, SlotSoundReelStop})
        files.push_back(fromRoot(m->GetSoundName(type)));
    files.push_back(fromRoot(m->GetReelSpinLoopName()));
    files.push_back(fromRoot(m->GetFreeSpinMusicName()));
    files.push_back(fromRoot(m->GetFeatureSymbolSoundName(VideoSlotCulvaneTables::SymbolScatter)));
    // A symbol without a win sound has a null entry, which must be skipped before it is joined to
    // a string.
    for (int s = 0; s < VideoSlotCulvaneTables::SymbolCount; ++s)
        if (VideoSlotCulvaneTables::SymbolWinSounds[s])
            files.push_back(
                fromRoot(std::string(VideoSlotCulvane::SoundFolder) + VideoSlotCulvaneTables::SymbolWinSounds[s]));
    for (int n = 1; n <= 15; ++n)
        files.push_back("Slots/Quessaly/Culvane/Sounds/CUVBonusTrig" + std::to_string(n) + ".ogg");
    for (const char* name :
         {"CUVFreezeSymbols", "CUVSymbolsShatter", "CUVReelSlowDown", "CUVCounterLoop2", "CUVCounterLoop3",
          "CUVLargeJackStinger", "CUVLargeJackLoop", "CUVSmallJackStinger", "CUVSmallJackLoop", "CUVStinger"})
        files.push_back(std::string("Slots/Quessaly/Culvane/Sounds/") + name + ".ogg");
    for (int v = 1; v <= 3; ++v) {
        files.push_back("Slots/Quessaly/Culvane/Gfx/Symbols/FrozenFrame" + std::to_string(v) + ".bik");
        files.push_back("Slots/Quessaly/Culvane/Gfx/Symbols/ShatterFrame" + std::to_string(v) + ".bik");
    }
    // The movie name table only decides whether a symbol has a movie; the file name itself comes
    // from the symbol's entry in the file table.
    for (int s = 0; s < VideoSlotCulvaneTables::SymbolCount; ++s)
        if (VideoSlotCulvaneTables::SymbolMovieNames[s])
            files.push_back(std::string("Slots/Quessaly/Culvane/Gfx/Symbols/") +
                            VideoSlotCulvaneTables::SymbolFiles[s] + ".bik");
    for (const char* name : {"LogoAnim", "AwardScreen", "SasquatchWatch"})
        files.push_back(std::string("Slots/Quessaly/Culvane/Gfx/") + name + ".bik");
    // Uses EXPECT so that one run reports every missing file by name.
    for (const std::string& file : files)
        EXPECT_EQ(paths.count(file), 1u) << file;
}
