// The insert-money panel's denomination slider as a player meets it with the stand-in art alone.
// Its puck lies where the coin and bill values lie, centred on the current one, and the panel
// draws the values after it. Wherever the puck stands, both must read: no word of the puck's
// stand-in lies under a value (where the value would cut it up and seem to lie across it), and the
// puck still shows beside the values, as much as the developers' control check asks of a control.
#include "slots/video/CaseScreenProbe.h"

#include "engine/ControlProbe.h"
#include "frontend/StandInButtonCaptions.h"
#include "slots/common/SlotCaseControls.h"
#include "support/QuadGeometry.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace EngineTest;

constexpr const char* CaseManifest = "slots/video/VideoSlotMachine.assets";

// A quad's rectangle in whole basis pixels.
StandInBox PixelBox(const Varnix2DQuad& quad) {
    const QuadScreenRect r = ScreenRectOf(quad);
    const int left = static_cast<int>(std::lround(r.x * 1024.0f));
    const int top = static_cast<int>(std::lround(r.y * 768.0f));
    return {left, top, static_cast<int>(std::lround((r.x + r.w) * 1024.0f)) - left,
            static_cast<int>(std::lround((r.y + r.h) * 768.0f)) - top};
}

bool Inside(const StandInBox& box, int x, int y) {
    return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
}

StandInCanvas Draw(StandInAssetGenerator& generator, const StandInAssetEntry& entry) {
    return entry.kind == StandInAssetKind::Trace ? generator.DrawTrace(entry) : generator.DrawImage(entry);
}

class InsertMoneyPuckStandInTest : public CaseScreenFixture {};

} // namespace

TEST_F(InsertMoneyPuckStandInTest, ThePuckAndTheValuesOverItBothReadWhereverItStands) {
    const std::string puckName = SlotCaseControls::DenominationPuckImage;
    const StandInAssetEntry entry = StandInEntry(CaseManifest, puckName);
    ASSERT_GT(entry.width, 0);
    StandInAssetGenerator generator;
    const StandInCanvas puck = Draw(generator, entry);
    // The puck's words: what its picture shows that the same picture without its label does not.
    StandInAssetEntry unlabelled = entry;
    unlabelled.label.clear();
    const StandInCanvas bare = Draw(generator, unlabelled);
    auto isWord = [&](int x, int y) {
        const StandInRgba a = puck.Get(x, y), b = bare.Get(x, y);
        return a.a > 0 && (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a);
    };

    auto machine = MakeProbe();
    AddCaseTextures(*machine);
    draw.AddTexture(puckName, entry.width, entry.height);
    ASSERT_EQ(machine->GetPhase(), PhaseInsertMoney);
    int lastLeft = -1;
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE("denomination " + std::to_string(step));
        machine->SetDenominationForTest(step);
        machine->UpdateFrame(0.016f);
        ASSERT_EQ(machine->denominationSlider_->GetStep(), step);
        draw.BeginFrame();
        machine->DrawInsertMoneyPanel();
        const std::vector<Varnix2DQuad>& quads = draw.GetQuads();
        const auto puckQuad = std::find_if(quads.begin(), quads.end(),
                                           [&](const Varnix2DQuad& q) { return q.textureName == puckName; });
        ASSERT_NE(puckQuad, quads.end());
        const StandInBox at = PixelBox(*puckQuad);
        ASSERT_EQ(at.width, entry.width);
        ASSERT_EQ(at.height, entry.height);
        EXPECT_GT(at.x, lastLeft) << "the puck moves along with the denomination";
        lastLeft = at.x;
        // What the panel draws over the puck: the values.
        std::vector<StandInBox> over;
        for (auto q = puckQuad + 1; q != quads.end(); ++q)
            over.push_back(PixelBox(*q));
        ASSERT_GE(over.size(), 12u);

        int cutWords = 0, shown = 0;
        for (int y = 0; y < entry.height; ++y)
            for (int x = 0; x < entry.width; ++x) {
                const bool covered = std::any_of(over.begin(), over.end(), [&](const StandInBox& box) {
                    return Inside(box, at.x + x, at.y + y);
                });
                if (covered && isWord(x, y)) ++cutWords;
                if (!covered && puck.Get(x, y).a >= 128) ++shown;
            }
        EXPECT_EQ(cutWords, 0) << "pixels of the puck's words under a value";
        EXPECT_GE(shown, ControlProbe::SeenLeastPixels);
        EXPECT_GE(shown * 100, ControlProbe::SeenPercent * entry.width * entry.height)
            << "the puck shows in " << shown << " pixels beside the values";
    }
}
