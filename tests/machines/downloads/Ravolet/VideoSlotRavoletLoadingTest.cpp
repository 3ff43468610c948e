// The Ravolet machine's loading and release: twenty loading calls (the engine's five stages and the
// machine's fifteen) reach 100 with every texture, font and movie asked for listed in the stand-in
// manifest; the three input panels are made, named and routed; the stand-in movies run as long as the
// features wait on them; UnloadTextures and DestroyControls leave nothing that points to what they
// freed.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "engine/GUIEvent.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Ravolet/RavoletPresentationProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotRavoletTables;

namespace {

const std::string TextureRoot = "Downloads/Downloads08/Ravolet/";
const std::string FileRoot = "Slots/Downloads/Downloads08/Ravolet/";

// LoadStep until the progress reaches 100: the calls it took and the progress after each.
std::vector<int> LoadByHand(RavoletPresentationProbe& m) {
    std::vector<int> progress;
    while (m.GetLoadProgress() < 100 && progress.size() < 40) {
        m.LoadStep();
        progress.push_back(m.GetLoadProgress());
    }
    return progress;
}

} // namespace

TEST(VideoSlotRavoletLoadingTest, TwentyCallsLoadEverythingTheManifestLists) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletPresentationProbe>();
    const std::vector<int> progress = LoadByHand(*m);
    ASSERT_EQ(progress.size(), 20u) << "5 engine stages and 15 of the machine's";
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], 5 * static_cast<int>(i + 1));
    m->LoadStep();
    EXPECT_EQ(m->GetLoadProgress(), 100) << "a call after the last stage loads nothing more";

    // Every image of the machine's texture folder in the manifest was asked for, and every one the
    // machine keeps is in the manifest.
    int textures = 0;
    for (const std::string& name : paths) {
        if (name.rfind(TextureRoot, 0) != 0) continue;
        ++textures;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    // Plate, 16 symbols, 3 pay charts, 2 overlays, the logo; 9 reel feature images, 28 of the board.
    EXPECT_EQ(textures, 22 + 1 + 9 + 28);
    std::vector<std::string> kept = m->FeatureTextures();
    kept.push_back(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2));
    for (int s = 0; s < T::SymbolCount; ++s)
        kept.push_back(m->GetTextureName(s));
    for (const std::string& name : kept)
        EXPECT_EQ(paths.count(name), 1u) << "'" << name << "'";
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), TextureRoot + "Gfx/Payglass/Payglass03.jpg");

    // Fonts and movies: each file the machine asked for (and, without a game root of stand-ins,
    // reported missing) is in the manifest.
    std::map<std::string, int> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0 || path.rfind(FileRoot + "Sounds/", 0) == 0) continue;
        ++reported[path];
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // 14 symbol movies, 4 fonts, the dive, the escaped prisoner, the meter, 3 cop and 5 prisoner
    // movies, the two run movies of the cops and the police car.
    EXPECT_EQ(reported.size(), 14u + 4u + 3u + 3u + 5u + 2u + 1u);
    for (const char* file : {"Fonts/AwardFont34x68.png", "Fonts/AwardFont34x68Grey.png", "Fonts/RedFont22x36.png",
                             "Fonts/GreyFont22x36.png", "Gfx/Symbols/PrisonerDive.bik", "Gfx/FreeSpin/CopCar.bik",
                             "Gfx/Symbols/CopB.bik", "Gfx/Bonus/BonusMeter.bik"})
        EXPECT_EQ(reported.count(FileRoot + file), 1u) << file;

    // What the stages made: the symbol movies (none for the free-spin cop and prisoner) and the logo,
    for (int s = 0; s < T::SymbolCount; ++s)
        EXPECT_EQ(m->Animation(s).IsVideo(), s != T::SymbolFreeSpinCop && s != T::SymbolFreeSpinPrisoner) << s;
    EXPECT_EQ(m->Animation(SlotMachineBase::SymbolCount).GetFrameCount(), 1) << "the logo's one frame";
    // the four fonts, 55 text areas on their fonts, the bonus meter's rectangles,
    for (const VarnixBitmapFont* font : m->Fonts())
        EXPECT_NE(font, nullptr);
    const auto texts = m->TextAreas();
    EXPECT_EQ(texts.size(), 5u + 42u + 7u + 1u);
    for (const auto& [text, font] : texts) {
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetFont(), font);
        EXPECT_EQ(text->GetText(), "");
    }
    for (int i = 0; i < 2; ++i) {
        const VarnixRect r = m->BonusMeterRect(i);
        const VarnixRect t = (i == 0 ? m->LeftMeterText() : m->RightMeterText())->GetRect();
        EXPECT_FLOAT_EQ(r.x, (i == 0 ? 363.0f : 671.0f) / 1024.0f);
        EXPECT_FLOAT_EQ(r.y, 718.0f / 768.0f);
        EXPECT_NEAR(t.x, r.x, 1e-6f);
        EXPECT_NEAR(t.width, 240.0f / 1024.0f, 1e-6f);
    }
    EXPECT_EQ(m->LeftMeterText()->GetAlignment(), TextAlignRight | TextAlignMiddle);
    EXPECT_EQ(m->RightMeterText()->GetAlignment(), TextAlignLeft | TextAlignMiddle);
    // every movie, the thirty cop run copies on one file each way under one texture name.
    for (const VarnixBinkVideo* movie : m->Movies())
        EXPECT_NE(movie, nullptr);
    EXPECT_EQ(m->Movies().size(), 12u + 30u);
    for (int i = 0; i < VideoSlotRavolet::CopRunMovieCopies; ++i) {
        EXPECT_EQ(m->CopRunLeft(i)->GetTextureName(), "FScopRunLeftBink");
        EXPECT_EQ(m->CopRunRight(i)->GetTextureName(), "FScopRunRightBink");
    }
}

TEST(VideoSlotRavoletLoadingTest, TheThreePanelsFillTheFeatureGroupsAndReportReleasesByName) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<RavoletPresentationProbe>();
    ASSERT_TRUE(driver.Load());
    const auto panels = m->Panels();
    const char* names[3] = {"BonusRoundInputPanel", "OnReelsSpecialInputPanel", "PostPaySpecialInputPanel"};
    for (int i = 0; i < 3; ++i) {
        const auto* handler = dynamic_cast<const VarnixUserInputHandler*>(panels[static_cast<size_t>(i)]);
        ASSERT_NE(handler, nullptr) << names[i];
        EXPECT_EQ(handler->GetName(), names[i]);
        EXPECT_FALSE(handler->IsInputEnabled()) << names[i] << " waits for its feature";
    }
    // A left release goes on by the panel's name; other events do not.
    for (int code : {GUIEventLeftPressed, GUIEventMouseMoved, GUIEventLeftReleased}) {
        GUIEvent event;
        event.controlName = names[1];
        event.eventCode = code;
        VideoSlotRavolet::GUIEventCallback(m, event);
    }
    const std::string released = "Dev Mode: Ravolet panel released: OnReelsSpecialInputPanel";
    EXPECT_EQ(std::count(driver.LogLines().begin(), driver.LogLines().end(), released), 1);
}

// The stand-in movies run at least as far as the features wait on them.
TEST(VideoSlotRavoletLoadingTest, StandInMoviesRunAsLongAsTheFeaturesWait) {
    StandInManifest manifest;
    ASSERT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + ManifestName, ManifestName));
    std::map<std::string, int> frames;
    for (const StandInAssetEntry& entry : manifest.Entries())
        if (entry.path.size() > 4 && entry.path.compare(entry.path.size() - 4, 4, ".bik") == 0)
            frames[entry.path.substr(FileRoot.size())] = entry.frames;
    EXPECT_GT(frames["Gfx/Symbols/PrisonerDive.bik"], VideoSlotRavolet::DiveRunFrame) << "the run starts at frame 9";
    EXPECT_GT(frames["Gfx/FreeSpin/CopCar.bik"], 15) << "the car stops at frame 15 and drives off from it";
    // Each symbol movie passes the frame its loop restarts from, and the scatter has a last frame.
    for (const auto& [file, loopStart] : std::map<std::string, int>{{"Gfx/Symbols/CopB.bik", 27},
                                                                    {"Gfx/Symbols/TowerA.bik", 7},
                                                                    {"Gfx/Symbols/TowerC.bik", 15},
                                                                    {"Gfx/Symbols/Wild.bik", 9},
                                                                    {"Gfx/Symbols/Scatter.bik", 1}})
        EXPECT_GT(frames[file], loopStart) << file;
    EXPECT_EQ(frames.size(), 14u + 1u + 2u + 11u);
}

TEST(VideoSlotRavoletLoadingTest, ReleaseLeavesNoPointerToWhatItFreed) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<RavoletPresentationProbe>();
    // The machine's images exist, so that their textures are made and can be seen going.
    for (const std::string& name : ManifestPaths(ManifestName))
        if (name.rfind(TextureRoot, 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    ASSERT_TRUE(driver.Load());
    driver.Frame(2);
    for (const std::string& name : m->FeatureTextures())
        ASSERT_TRUE(driver.Draw().TextureExists(name)) << name;
    m->UnloadTextures();
    // The fonts are gone and no text area still uses one.
    for (const VarnixBitmapFont* font : m->Fonts())
        EXPECT_EQ(font, nullptr);
    for (const auto& [text, font] : m->TextAreas()) {
        ASSERT_NE(text, nullptr) << "the text areas go with the controls";
        EXPECT_EQ(text->GetFont(), nullptr);
    }
    for (const VarnixBinkVideo* movie : m->Movies())
        EXPECT_EQ(movie, nullptr);
    for (int s = 0; s < SlotMachineBase::AnimationCount; ++s)
        EXPECT_FALSE(m->Animation(s).IsVideo()) << s;
    for (const std::string& name : m->FeatureTextures())
        EXPECT_FALSE(driver.Draw().TextureExists(name)) << name;
    m->DestroyControls();
    for (const auto& [text, font] : m->TextAreas())
        EXPECT_EQ(text, nullptr);
    for (const VarnixInputListener* panel : m->Panels())
        EXPECT_EQ(panel, nullptr);
    // Leaving releases everything once more, which finds nothing left to free.
    driver.Leave();
}
