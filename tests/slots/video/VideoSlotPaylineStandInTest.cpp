// The payline images of the stand-in assets against the win display that cuts them up: every piece
// the display takes from a line image lies inside the image, and what the cell squares of crossing
// lines show over the cells is the line and nothing else, so the symbols stay visible in every
// cell while a win is shown. The line images come from the case's own manifest, drawn by the
// stand-in generator; the engine draws on the recording fake with the stand-ins' sizes.
#include "slots/video/CaseScreenProbe.h"

#include "frontend/StandInButtonCaptions.h"
#include "slots/video/VideoSlotPaylineTables.h"
#include "support/QuadGeometry.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <cstdlib>
#include <vector>
#include <tuple>

namespace fs = std::filesystem;

namespace {

using namespace EngineTest;

// The case's manifest, next to the engine's code in the source tree.
std::string CaseManifestText() {
    const fs::path source(VARNIX_SOURCE_DIR);
    std::ifstream file(source / "slots" / "video" / "VideoSlotMachine.assets", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class VideoSlotPaylineStandInTest : public CaseScreenFixture {
protected:
    static void SetUpTestSuite() {
        StandInManifest manifest;
        manifest.Parse(CaseManifestText(), "VideoSlotMachine.assets");
        manifestErrors_ = manifest.Errors().size();
        StandInAssetGenerator generator;
        for (const StandInAssetEntry& entry : manifest.Entries()) {
            if (entry.path.find("Paylines/Payline") == std::string::npos) continue;
            pictures_[entry.path] =
                entry.kind == StandInAssetKind::Trace ? generator.DrawTrace(entry) : generator.DrawImage(entry);
        }
    }
    static void TearDownTestSuite() { pictures_.clear(); }

    std::unique_ptr<CaseScreenProbe> Machine(int rows) {
        auto machine = MakeProbe(rows);
        NameSymbols(*machine);
        // The line images at their stand-ins' sizes; the rest of the case as the other tests have it.
        for (int line = 0; line < LineCount(rows); ++line) {
            const std::string& name = LineImage(*machine, line);
            auto found = pictures_.find(name);
            if (found != pictures_.end()) draw.AddTexture(name, found->second.Width(), found->second.Height());
        }
        AddCaseTextures(*machine);
        return machine;
    }
    static int LineCount(int rows) { return rows == 4 ? PaylinesFourRowCount : PaylinesThreeRowCount; }
    static const std::string& LineImage(const CaseScreenProbe& machine, int line) {
        return machine.textureNames_[(machine.GetRows() == 4 ? VideoSlotMachine::TexPaylineFourRowFirst
                                                             : VideoSlotMachine::TexPaylineThreeRowFirst) +
                                     line];
    }

    static inline std::map<std::string, StandInCanvas> pictures_;
    static inline size_t manifestErrors_ = 0;
};

} // namespace

TEST_F(VideoSlotPaylineStandInTest, EveryLineOfBothLayoutsHasAStandIn) {
    EXPECT_EQ(manifestErrors_, 0u);
    for (int rows : {3, 4}) {
        auto machine = Machine(rows);
        for (int line = 0; line < LineCount(rows); ++line)
            EXPECT_EQ(pictures_.count(LineImage(*machine, line)), 1u) << rows << " rows, line " << line + 1;
    }
}

TEST_F(VideoSlotPaylineStandInTest, TheWinDisplayShowsTheSymbolsUnderEveryPieceOfALineImage) {
    for (int rows : {3, 4}) {
        const float boxPixels = rows == 4 ? 110.0f : 130.0f;
        for (int line = 0; line < LineCount(rows); ++line) {
            for (int count : {3, 5}) {
                SCOPED_TRACE(::testing::Message()
                             << rows << " rows, line " << line + 1 << ", " << count << " of a kind");
                auto machine = Machine(rows);
                const std::string& image = LineImage(*machine, line);
                auto found = pictures_.find(image);
                ASSERT_NE(found, pictures_.end());
                const StandInCanvas& picture = found->second;
                WinRecord win;
                win.kind = WinKindPayline;
                win.line = line;
                win.count = count;
                win.symbols = {1};
                win.amount = 10;
                machine->ShowWins({win});
                Platform::AdvanceTestClock(250); // the boxes have grown: the line pieces show
                draw.BeginFrame();
                machine->DrawPaylines();

                int pieces = 0;
                for (const Varnix2DQuad& quad : draw.GetQuads()) {
                    if (quad.textureName != image) continue;
                    ++pieces;
                    const QuadUv uv = UvOf(quad);
                    const float w = static_cast<float>(picture.Width()), h = static_cast<float>(picture.Height());
                    // The piece is cut from inside the picture: nothing is stretched from its edge
                    // (the four-row layout's last cell square ends a pixel past a 650-pixel line,
                    // which shows that pixel column once more).
                    constexpr float Slack = 1.01f;
                    ASSERT_GE(uv.uLeft * w, -Slack);
                    ASSERT_LE(uv.uRight * w, w + Slack);
                    ASSERT_GE(uv.vTop * h, -Slack);
                    ASSERT_LE(uv.vBottom * h, h + Slack);
                    const QuadScreenRect rect = ScreenRectOf(quad);
                    if (std::abs(rect.w * 1024.0f - boxPixels) > 0.1f) continue;
                    // A cell square: over a cell the line may cross, but the cell stays visible.
                    int opaque = 0, all = 0;
                    for (int y = static_cast<int>(std::lround(uv.vTop * h)); y < std::lround(uv.vBottom * h); ++y)
                        for (int x = static_cast<int>(std::lround(uv.uLeft * w)); x < std::lround(uv.uRight * w); ++x) {
                            ++all;
                            opaque +=
                                picture.Get(std::min(x, picture.Width() - 1), std::min(y, picture.Height() - 1)).a > 128
                                    ? 1
                                    : 0;
                        }
                    ASSERT_GT(all, 0);
                    EXPECT_LT(opaque * 4, all) << "a cell square at " << rect.CentreX() * 1024.0f << ","
                                               << rect.CentreY() * 768.0f << " is mostly covered";
                }
                EXPECT_GT(pieces, 0);
            }
        }
    }
}

namespace {

// The pixels of a box of a picture that stand out from the box's most common colour (words, frames).
std::vector<bool> MarkedPixels(const StandInCanvas& canvas, int left, int top, int width, int height) {
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const StandInRgba p = canvas.Get(x, y);
            ++counts[{p.r, p.g, p.b}];
        }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto [r, g, b] = most->first;
    std::vector<bool> marked;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const StandInRgba p = canvas.Get(x, y);
            marked.push_back(std::abs(p.r - r) + std::abs(p.g - g) + std::abs(p.b - b) > 120);
        }
    return marked;
}

} // namespace

// The money world's check mark is drawn centred on (354, 369) or (678, 369) over the insert-money
// pop-up, whose top left lies at (302, 131): with the stand-in art it half hid the switch's words
// under it. What the pop-up shows under a mark is what the mark shows (the same words and frame
// in the same place, in another colour), so no words of the pop-up are hidden and the mark reads.
TEST(VideoSlotInsertMoneyStandIn, ACheckMarkShowsTheWordsOfThePopUpUnderIt) {
    const std::string manifest = "slots/video/VideoSlotMachine.assets";
    StandInAssetGenerator generator;
    const StandInCanvas popUp = generator.DrawImage(StandInEntry(manifest, "InsertMoneyPopUp/InsertMoneyPopUp.jpg"));
    const struct {
        const char* image;
        int centreX, centreY;
    } marks[] = {{"InsertMoneyPopUp/DWCheck.png", 354, 369}, {"InsertMoneyPopUp/RWCheck.png", 678, 369}};
    for (const auto& mark : marks) {
        SCOPED_TRACE(mark.image);
        const StandInAssetEntry entry = StandInEntry(manifest, mark.image);
        ASSERT_GT(entry.width, 0);
        const StandInCanvas drawn = generator.DrawImage(entry);
        const int left = mark.centreX - entry.width / 2 - 302, top = mark.centreY - entry.height / 2 - 131;
        const std::vector<bool> under = MarkedPixels(popUp, left, top, entry.width, entry.height);
        const std::vector<bool> over = MarkedPixels(drawn, 0, 0, entry.width, entry.height);
        size_t marked = 0, differing = 0;
        for (size_t i = 0; i < under.size(); ++i) {
            marked += under[i] ? 1 : 0;
            differing += under[i] != over[i] ? 1 : 0;
        }
        ASSERT_GT(marked, 20u) << "the pop-up shows nothing where the mark goes";
        EXPECT_LT(differing, marked / 10) << differing << " of " << marked
                                          << " marked pixels under the mark are not where the mark has its own";
    }
}

// A player who opened a machine by mistake meets the insert-money pop-up, under which Cash Out and
// the menu are off: the pop-up itself says how to leave (Enter with no amount, then Cash Out), in
// words of its own below the denomination values and the slider drawn over it (they end 281 pixels
// down the pop-up) and clear of the balance written at 48,139,321,64.
TEST(VideoSlotInsertMoneyStandIn, ThePopUpSaysHowToLeaveWithoutMoney) {
    const std::string manifest = "slots/video/VideoSlotMachine.assets";
    const StandInAssetEntry entry = StandInEntry(manifest, "InsertMoneyPopUp/InsertMoneyPopUp.jpg");
    const auto hint = std::find_if(entry.texts.begin(), entry.texts.end(), [](const StandInText& text) {
        return text.words.find("Enter") != std::string::npos && text.words.find("Cash Out") != std::string::npos;
    });
    ASSERT_NE(hint, entry.texts.end()) << "the pop-up does not say how to leave";
    const StandInBox box = hint->box;
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.width, entry.width);
    EXPECT_GE(box.y, 281);
    EXPECT_LE(box.y + box.height, entry.height);
    StandInAssetGenerator generator;
    const StandInCanvas popUp = generator.DrawImage(entry);
    const std::vector<bool> words = MarkedPixels(popUp, box.x, box.y, box.width, box.height);
    EXPECT_GT(std::count(words.begin(), words.end(), true), 200) << "its words are not drawn";
}
