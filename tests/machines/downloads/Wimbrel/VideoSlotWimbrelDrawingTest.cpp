// The Wimbrel pick screen drawn with an image for every texture of its manifest: the stomach, its
// overlay over the viruses, the pill box and the six pills (the one under the pointer lit) while a
// pill is chosen; the summary box, the doubled one when the doubler popped, once the picks are over.
#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Wimbrel/WimbrelProbe.h"

#include <gtest/gtest.h>

#include <string>

using namespace WimbrelTesting;

namespace {

const std::string PickGfx = "../../Slots/Downloads/Downloads09/Wimbrel/Gfx/Bonus/";

// The machine loaded with every image of its manifest, the pick opened on three Bonus symbols.
WimbrelProbe* StartPickWithImages(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<WimbrelProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Wimbrel/VideoSlotWimbrel.assets")) {
        const bool image = name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos;
        if (!image) continue;
        if (name.rfind("Downloads09/Wimbrel/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
        if (name.rfind("Slots/Downloads/Downloads09/Wimbrel/Gfx/", 0) == 0) driver.Draw().AddImageFile("../../" + name, 8, 8);
    }
    EXPECT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(BonusWindow(3));
    m->EnterPick();
    return m;
}

// The first quad of an image this frame: its place in the draw order and its alpha (-1 when not drawn).
struct Drawn {
    int order = -1;
    float alpha = -1.0f;
};

Drawn Find(HeadlessMachineDriver& driver, const std::string& name) {
    const auto& quads = driver.Draw().GetQuads();
    for (size_t i = 0; i < quads.size(); ++i)
        if (quads[i].textureName == PickGfx + name) return {static_cast<int>(i), quads[i].alpha};
    return {};
}

void DrawPick(HeadlessMachineDriver& driver, WimbrelProbe* m) {
    driver.Draw().BeginFrame();
    m->DrawBonusGameScreen();
}

} // namespace

TEST(VideoSlotWimbrelDrawingTest, ThePillChoiceShowsTheStomachTheBoxAndTheSixPillsTheOneUnderThePointerLit) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartPickWithImages(driver);
    driver.Frame(60); // the box and pills fade in
    m->PointAtPill(1);
    driver.Frame();
    DrawPick(driver, m);
    const Drawn background = Find(driver, "Background.jpg");
    const Drawn overlay = Find(driver, "StomacheOverlay.png");
    const Drawn box = Find(driver, "SelectPillBox.png");
    ASSERT_GE(background.order, 0);
    EXPECT_GT(overlay.order, background.order);
    EXPECT_FLOAT_EQ(overlay.alpha, 0.75f);
    EXPECT_GT(box.order, overlay.order) << "the box lies over the stomach";
    EXPECT_FLOAT_EQ(box.alpha, 1.0f);
    for (int pill = 1; pill <= 6; ++pill) {
        const Drawn plain = Find(driver, "Pills/Pill" + std::to_string(pill) + ".png");
        const Drawn lit = Find(driver, "Pills/Pill" + std::to_string(pill) + "MO.png");
        if (pill == 2) {
            EXPECT_EQ(plain.order, -1);
            EXPECT_GT(lit.order, box.order);
        } else {
            EXPECT_GT(plain.order, box.order) << pill;
            EXPECT_EQ(lit.order, -1) << pill;
        }
    }
    EXPECT_EQ(Find(driver, "EndBox.png").order, -1);
    EXPECT_EQ(Find(driver, "EndBox2X.png").order, -1);
    // The pointer away: every pill plain again.
    m->PointAway();
    driver.Frame();
    DrawPick(driver, m);
    EXPECT_GE(Find(driver, "Pills/Pill2.png").order, 0);
    EXPECT_EQ(Find(driver, "Pills/Pill2MO.png").order, -1);
}

TEST(VideoSlotWimbrelDrawingTest, TheSummaryShowsItsBoxAndTheDoubledBoxWhenTheDoublerPopped) {
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "doubled" : "not doubled");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = StartPickWithImages(driver);
        m->SetPickState(VideoSlotWimbrel::PickViruses);
        m->SetPicks(1, 1);
        if (doubled) m->PopVirus(m->GetDoublerIndex(), 0.0f, 0, true);
        DrawPick(driver, m);
        EXPECT_EQ(Find(driver, "EndBox.png").order, -1) << "no summary while the picks go on";
        for (int i = 0; i < 3000 && m->GetPickState() != VideoSlotWimbrel::PickFinished; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPickState(), VideoSlotWimbrel::PickFinished);
        driver.Frame(60); // the box fades in
        DrawPick(driver, m);
        const Drawn shown = Find(driver, doubled ? "EndBox2X.png" : "EndBox.png");
        EXPECT_GE(shown.order, 0);
        EXPECT_FLOAT_EQ(shown.alpha, 1.0f);
        EXPECT_EQ(Find(driver, doubled ? "EndBox.png" : "EndBox2X.png").order, -1);
        EXPECT_GT(shown.order, Find(driver, "StomacheOverlay.png").order);
    }
}
