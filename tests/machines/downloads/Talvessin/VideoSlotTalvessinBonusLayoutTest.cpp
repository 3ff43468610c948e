// The potion bonus as a player reads it on the stand-in art: each beaker's name lies in its click area
// (a click on any row of the word picks that beaker) clear of the prompt, the burner and the values, and
// the multiplier total's sign after its digits is the multiplier sign of the bonus fonts.
#include "machines/downloads/Talvessin/VideoSlotTalvessin.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Talvessin/TalvessinProbe.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <string>

using namespace TalvessinTesting;

namespace {

const char* const TalvessinManifest = "machines/downloads/Talvessin/VideoSlotTalvessin.assets";

StandInAssetEntry TalvessinEntry(const std::string& path) {
    StandInManifest manifest;
    EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + TalvessinManifest, TalvessinManifest));
    for (const StandInAssetEntry& entry : manifest.Entries())
        if (entry.path == path) return entry;
    ADD_FAILURE() << path << " is not listed";
    return StandInAssetEntry();
}

struct PixelRect {
    float x, y, w, h;
};

bool Inside(const StandInBox& box, const PixelRect& r) {
    return box.x >= r.x && box.y >= r.y && box.x + box.width <= r.x + r.w && box.y + box.height <= r.y + r.h;
}

bool Apart(const StandInBox& box, const PixelRect& r) {
    return box.x + box.width <= r.x || r.x + r.w <= box.x || box.y + box.height <= r.y || r.y + r.h <= box.y;
}

// A picture of `width` x `height` pixels drawn centred on `centre`.
PixelRect Centred(const float* centre, float width, float height) {
    return {centre[0] - width / 2, centre[1] - height / 2, width, height};
}

} // namespace

TEST(VideoSlotTalvessinBonusLayoutTest, AClickOnABeakersNamePicksThatBeaker) {
    const StandInAssetEntry overlay = TalvessinEntry("Downloads/Downloads09/Talvessin/Gfx/Bonus/BonusOverlay.png");
    ASSERT_EQ(overlay.texts.size(), 5u);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->EnterBonus();
    m->SetPicksLeft(3);
    for (int beaker = 0; beaker < 5; ++beaker) {
        const StandInBox& name = overlay.texts[static_cast<size_t>(beaker)].box;
        SCOPED_TRACE(overlay.texts[static_cast<size_t>(beaker)].words);
        EXPECT_EQ(overlay.texts[static_cast<size_t>(beaker)].words, "Beaker " + std::to_string(beaker + 1));
        const float* r = T::BeakerRects[beaker];
        EXPECT_TRUE(Inside(name, {r[0], r[1], r[2], r[3]})) << "the name lies in its beaker's click area";
        // Nothing the choosing screen draws over the overlay hides it, nor the values revealed on it.
        EXPECT_TRUE(Apart(name, Centred(T::SelectBeakerPoint, 500, 60))) << "the prompt";
        EXPECT_TRUE(Apart(name, Centred(T::BurnerPoint, 200, 200))) << "the burner";
        EXPECT_TRUE(Apart(name, Centred(T::VoltagePoint, 90, 200))) << "the voltage";
        const float* v = T::BeakerValueRects[beaker];
        EXPECT_TRUE(Apart(name, {v[0], v[1], v[2], v[3]})) << "its value";
        // The top, middle and bottom pixel rows of the word, at its left, middle and right.
        for (int row : {name.y, name.y + name.height / 2, name.y + name.height - 1})
            for (int column : {name.x + 30, name.x + name.width / 2, name.x + name.width - 30}) {
                SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
                m->SetState(VideoSlotTalvessin::BonusChoose);
                m->SetSelectedBeaker(-1);
                SetMousePosition((static_cast<float>(column) + 0.5f) / 1024.0f,
                                 (static_cast<float>(row) + 0.5f) / 768.0f);
                m->Release();
                EXPECT_EQ(m->GetBonusState(), VideoSlotTalvessin::BonusLever);
                EXPECT_EQ(m->GetSelectedBeaker(), beaker);
                m->SetPicksLeft(3);
            }
    }
}

// The game writes a multiplier as its digits and ":", the glyph after "9" in the bonus fonts: the
// multiplier sign, so "2:" reads "2x" with no gap or colon.
TEST(VideoSlotTalvessinBonusLayoutTest, TheMultiplierTotalReadsAsTheMultiplierSign) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->EnterBonus();
    m->SetState(VideoSlotTalvessin::BonusChoose);
    m->SetTotals(40, 2);
    driver.Draw().BeginFrame();
    m->DrawBonus();
    EXPECT_EQ(m->MultiplierTotalText(), "2:");
    for (const char* font : {"Slots/Downloads/Downloads09/Talvessin/Fonts/Font_Bonus.png",
                             "Slots/Downloads/Downloads09/Talvessin/Fonts/Font_Revealed.png"}) {
        SCOPED_TRACE(font);
        const StandInAssetEntry sheet = TalvessinEntry(font);
        ASSERT_EQ(sheet.texts.size(), 11u) << "the digits and the sign after them";
        for (size_t glyph = 0; glyph < 10; ++glyph)
            EXPECT_EQ(sheet.texts[glyph].words, std::string(1, static_cast<char>('0' + glyph)));
        const StandInText& sign = sheet.texts[10];
        EXPECT_EQ(sign.words, "x") << "the glyph the game writes as ':'";
        EXPECT_EQ(sign.box.x, 270) << "the eleventh 27-pixel cell";
        EXPECT_EQ(sign.box.width, 27);
    }
}
