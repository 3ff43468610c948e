// The Dessimer reel screen drawn with every picture of its manifests at its own size: the machine's name
// the reel plates carry reads where nothing the screen draws over the plate covers it (the logo and
// the information panels lie along the top), in the base game and in the free spins.
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"

#include "engine/RecordingDrawManager.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "tests/machines/downloads/Dessimer/DessimerProbe.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace DessimerTesting;

namespace {

const char* const DessimerManifests[] = {"machines/downloads/Dessimer/VideoSlotDessimer.assets",
                                         "machines/downloads/Placeholder/VideoSlotPlaceholder.assets"};

std::vector<StandInAssetEntry> DessimerPictures() {
    std::vector<StandInAssetEntry> pictures;
    for (const char* name : DessimerManifests) {
        StandInManifest manifest;
        EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name));
        for (const StandInAssetEntry& entry : manifest.Entries())
            if (entry.kind == StandInAssetKind::Image && entry.path.rfind(StandInFolder, 0) == 0)
                pictures.push_back(entry);
    }
    return pictures;
}

struct PlateCase {
    const char* plate; // under the machine's folder
    const char* name;  // the words it carries for the machine's name
    bool freeSpins;
};

} // namespace

class DessimerPlateNameTest : public ::testing::TestWithParam<PlateCase> {};

TEST_P(DessimerPlateNameTest, NothingDrawnOverThePlateCoversItsName) {
    const PlateCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<DessimerProbe>();
    const std::vector<StandInAssetEntry> pictures = DessimerPictures();
    const StandInAssetEntry* plate = nullptr;
    for (const StandInAssetEntry& entry : pictures) {
        driver.Draw().AddImageFile(entry.path.substr(StandInFolder.size()), entry.width, entry.height);
        if (entry.path == StandInFolder + "Downloads08/Dessimer/Gfx/" + c.plate) plate = &entry;
    }
    ASSERT_NE(plate, nullptr) << c.plate;
    const StandInText* name = nullptr;
    for (const StandInText& text : plate->texts)
        if (text.words == c.name) name = &text;
    ASSERT_NE(name, nullptr) << c.name;
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    if (c.freeSpins) m->EnterFreeSpins(DessimerModeFreeSpins, 5);
    // Frames enough for every frame of the logo's and the panels' animations.
    for (int frame = 0; frame < 40; ++frame) {
        driver.Frame();
        const std::vector<Varnix2DQuad>& quads = driver.Draw().GetQuads();
        const std::string plateTexture = std::string("Downloads08/Dessimer/Gfx/") + c.plate;
        const int plateAt = DrawOrderOfTexture(quads, plateTexture);
        ASSERT_GE(plateAt, 0) << "the plate is drawn";
        const float left = name->box.x / 1024.0f, top = name->box.y / 768.0f;
        const float right = (name->box.x + name->box.width) / 1024.0f;
        const float bottom = (name->box.y + name->box.height) / 768.0f;
        for (size_t i = static_cast<size_t>(plateAt) + 1; i < quads.size(); ++i) {
            if (quads[i].alpha <= 0.0f) continue;
            const QuadScreenRect r = ScreenRectOf(quads[i]);
            const bool apart = r.x + r.w <= left || right <= r.x || r.y + r.h <= top || bottom <= r.y;
            EXPECT_TRUE(apart) << quads[i].textureName << " lies over the name, frame " << frame;
        }
        // The words in the plate's top corners (where its label would go) lie wholly under the
        // panels drawn there, so the label goes where it shows and they never peek out.
        for (const StandInText& text : plate->texts) {
            const StandInBox& b = text.box;
            if (b.y > 60) continue;
            if (&text == name) continue;
            bool covered = false;
            for (size_t i = static_cast<size_t>(plateAt) + 1; i < quads.size() && !covered; ++i) {
                const QuadScreenRect r = ScreenRectOf(quads[i]);
                covered = quads[i].alpha >= 1.0f && r.x * 1024 <= b.x + 0.5f && r.y * 768 <= b.y + 0.5f &&
                          (r.x + r.w) * 1024 >= b.x + b.width - 0.5f && (r.y + r.h) * 768 >= b.y + b.height - 0.5f;
            }
            EXPECT_TRUE(covered) << text.words << " is not under a panel, frame " << frame;
        }
        int corners = 0;
        for (const StandInText& text : plate->texts)
            if (text.box.y <= 8 && (text.box.x <= 40 || text.box.x + text.box.width >= 984)) ++corners;
        EXPECT_EQ(corners, 2) << "both top corners are taken";
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(VideoSlotDessimer, DessimerPlateNameTest,
                         ::testing::Values(PlateCase{"Reelplate.jpg", "Dessimer", false},
                                           PlateCase{"ReelplateFreeSpin.jpg", "Dessimer free spins", true}),
                         [](const ::testing::TestParamInfo<PlateCase>& param) {
                             return std::string(param.param.freeSpins ? "FreeSpinPlate" : "ReelPlate");
                         });
