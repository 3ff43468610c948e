// The Didivizadev machine against its stand-in manifest: every picture the loaded machine names is
// one the stand-in tool makes, and the particle script it writes defines the three candy templates
// with emitters that end.
#include "machines/edition/Didivizadev/VideoSlotDidivizadev.h"

#include "machines/edition/Didivizadev/DidivizadevProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/TempGameRoot.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Compares what a loaded machine reports at run time with what the manifest in the source tree
// lists. The helpers parse that manifest afresh for each test and reduce it to a set of paths, in
// which the first test looks up textures, glasses, fonts, sounds and movies. The second test takes
// the manifest's particle entry, has the generator write it under a temporary root and reads the
// script back as text. It ends with a small broken manifest that the parser has to reject.
const char* const ManifestName = "machines/edition/Didivizadev/VideoSlotDidivizadev.assets";

// Uses EXPECT and ADD_FAILURE because gtest's ASSERT macros cannot be used in a function that
// returns a value. After a parse error the caller still runs on whatever was parsed, but the test
// is already marked as failed.
StandInManifest Manifest() {
    StandInManifest manifest;
    EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + ManifestName, ManifestName));
    for (const StandInManifestError& error : manifest.Errors())
        ADD_FAILURE() << error.Text();
    return manifest;
}

std::set<std::string> ManifestPaths() {
    std::set<std::string> paths;
    const StandInManifest manifest = Manifest();
    // The manifest is a named local so that it outlives the loop over its entries.
    for (const StandInAssetEntry& entry : manifest.Entries())
        paths.insert(entry.path);
    return paths;
}

} // namespace

TEST(VideoSlotDidivizadevAssetsTest, TheManifestHoldsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths();
    HeadlessMachineDriver driver;
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    // Only names that start with the machine's own folder are checked, since rfind with position 0
    // can match nowhere but at the start.
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
        const std::string& name = m->GetTextureName(i);
        if (name.rfind("Didivizadev/", 0) == 0) {
            EXPECT_EQ(paths.count(name), 1u) << name;
        }
    }
    // The fixed count keeps the loop below from passing on an empty or shortened list.
    EXPECT_EQ(m->GetBonusTextureNames().size(), 40u);
    for (const std::string& name : m->GetBonusTextureNames())
        EXPECT_EQ(paths.count(name), 1u) << name;
    EXPECT_EQ(paths.count(m->GetFreeSpinReelPlateName()), 1u);
    // Has to be an ASSERT, because pages 0 to 2 are indexed further down.
    ASSERT_EQ(m->GetPayglassNames().size(), 25u);
    for (const std::string& name : m->GetPayglassNames())
        EXPECT_EQ(paths.count(name), 1u) << name;
    // The first glasses are the pay-chart pages; the paylines keep the engine's line pictures.
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + page), m->GetPayglassNames()[page]);
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPaylineThreeRowFirst).rfind("Didivizadev/", 0), std::string::npos);
    // Movie and sound names carry this prefix while manifest paths do not, so its six characters
    // are cut off. The cut does not check that the prefix is there.
    const std::string root = "../../";
    std::vector<std::string> files = {VideoSlotDidivizadev::AwardFontImage, VideoSlotDidivizadev::GreyFontImage,
                                      std::string(VideoSlotDidivizadev::CellLandingMovie).substr(root.size())};
    for (int type : {SlotSoundIntro, SlotSoundSpinStart, SlotSoundReelStop})
        files.push_back(m->GetSoundName(type).substr(root.size()));
    for (const std::string& name :
         {m->GetReelSpinLoopName(), m->GetFreeSpinMusicName(), m->GetTriggerSoundName(), m->GetWildWinSoundName(),
          m->GetFeatureSymbolSoundName(0), m->GetFeatureSymbolSoundName(7)})
        files.push_back(name.substr(root.size()));
    // These movie paths are typed out here rather than asked of the machine, so a renamed movie
    // must be changed here too.
    for (const char* movie : {"Celebration.bik", "Bonus/Empty.bik", "Bonus/PinataWackAsml.bik",
                              "Bonus/PinataWackClrg.bik", "LogoAnim/Logo.bik", "Symbols/Sombraro.bik"})
        files.push_back(std::string("Slots/Quessaly/Didivizadev/Gfx/") + movie);
    for (const std::string& file : files)
        EXPECT_EQ(paths.count(file), 1u) << file;
}

TEST(VideoSlotDidivizadevAssetsTest, TheStandInParticleScriptDefinesTheCandyTemplatesWithEmittersThatEnd) {
    std::vector<StandInAssetEntry> particles;
    const StandInManifest manifest = Manifest();
    for (const StandInAssetEntry& entry : manifest.Entries())
        if (entry.kind == StandInAssetKind::Particle) particles.push_back(entry);
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_EQ(particles[0].path.rfind("Slots/Quessaly/Didivizadev/Gfx/", 0), 0u) << "the machine's resource group";
    EXPECT_EQ(particles[0].templates, (std::vector<std::string>{"PinataCandyA", "PinataCandyB", "PinataCandyC"}));
    TempGameRoot root;
    StandInAssetGenerator generator;
    StandInRunReport report;
    generator.Generate(particles, root.Root(), report);
    ASSERT_TRUE(report.Ok()) << (report.errors.empty() ? "" : report.errors[0]);
    std::ifstream file(root.Path(particles[0].path));
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    const std::string script = text.str();
    // The newline in the search text demands the whole name, so a longer name that merely begins
    // with PinataCandyA does not count.
    for (const char* name : {"PinataCandyA", "PinataCandyB", "PinataCandyC"})
        EXPECT_NE(script.find(std::string("particle_system ") + name + "\n"), std::string::npos) << name;
    // Every emitter ends: a duration line, never 0, per template.
    size_t durations = 0;
    for (size_t at = script.find("duration"); at != std::string::npos; at = script.find("duration", at + 1)) {
        ++durations;
        // Skips the 8 letters of "duration" and reads the number after them. If no number follows,
        // the extraction leaves 0 and the check below fails.
        std::istringstream line(script.substr(at + 8, 40));
        double seconds = 0.0;
        line >> seconds;
        EXPECT_GT(seconds, 0.0);
    }
    EXPECT_EQ(durations, 3u);
    // A script whose emitters would not end, or that names no template, is refused.
    StandInManifest bad;
    // Each line breaks one rule: the first has a 0 but names a template, the second has no 0 but
    // names none. That gives two errors and no entries.
    bad.Parse("particle A.particle 0 1000 Endless\nparticle B.particle 500 1000\n", "bad.assets");
    EXPECT_TRUE(bad.Entries().empty());
    EXPECT_EQ(bad.Errors().size(), 2u);
}
