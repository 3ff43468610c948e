// Where a machine draws one thing over another, a player with the stand-in art alone reads both; where
// it draws them apart, the stand-ins keep them apart. The stand-ins are drawn here as the stand-in tool
// draws them, from the "*.assets" manifests, at the places the machines' own tables give.
//   - Quillon's cash machine, closed on the cabinet or open, keeps left of the Play button, and the
//     reel plate's "Travel Funds:" lies clear of the logo movie drawn over the plate and of the meter.
//   - Vantrelle's reel rims run round the honeycomb's cells: clear of the meters written on the reel
//     plate and of the plate's captions, as the cells are.
//   - Vantrelle's light beam comes down over the status line, whichever row of the middle column it
//     marks: it is see-through there on every frame, and its own number, name and counter are
//     whole. (A movie with alpha takes "hole" lines as an image does.)
//   - Brackwen's turned fruit: its value (or Collect) is written over its middle; the grey fruit's
//     name keeps clear of both.
//   - Wistrove's tornado panel lies under the menu tab at the screen's top left: its words keep to
//     the right of the tab and its lit look.
//   - Lantrove's bonus font: the game takes each glyph from its cell's left edge at its own width, so
//     each stand-in glyph lies within that width (the colon of the time left whole).
#include "app/SinglePlayerUlmarchMenu.h"
#include "frontend/StandInButtonCaptions.h"
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemasteredTables.h"
#include "machines/downloads/Quillon/VideoSlotQuillonTables.h"
#include "machines/edition/Brackwen/VideoSlotBrackwenTables.h"
#include "slots/hexagon/HoneycombCaseLayout.h"
#include "slots/hexagon/HoneycombTables.h"
#include "slots/video/VideoSlotLayout.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInManifest.h"
#include "tools/StandInAssets/StandInTextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A picture as the stand-in tool makes it from all the manifests together (its ink sets taken from
// wherever they are defined).
StandInAssetEntry ResolvedEntry(const std::string& path) {
    static const std::vector<StandInAssetEntry> entries = [] {
        StandInManifest manifest;
        for (const std::string& name : StandInManifest::FindManifestFiles(VARNIX_SOURCE_DIR))
            manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name);
        manifest.ResolveInkSets();
        for (const StandInManifestError& error : manifest.Errors())
            ADD_FAILURE() << error.Text();
        return manifest.Entries();
    }();
    for (const StandInAssetEntry& entry : entries)
        if (entry.path == path) return entry;
    ADD_FAILURE() << "no manifest lists " << path;
    return StandInAssetEntry{};
}

// A box of screen pixels (basis pixels, rounded out to whole pixels).
struct ScreenBox {
    float left, top, right, bottom;
    bool Holds(float x, float y) const { return x >= left && x < right && y >= top && y < bottom; }
};

ScreenBox Centred(VarnixPoint centre, float width, float height) {
    return {centre.x - width / 2.0f, centre.y - height / 2.0f, centre.x + width / 2.0f, centre.y + height / 2.0f};
}

ScreenBox FromRect(const VarnixRect& pixels) {
    return {pixels.x, pixels.y, pixels.x + pixels.width, pixels.y + pixels.height};
}

// A pixel (x, y) of a picture drawn with its top left at (left, top) covers the screen from
// (left + x, top + y) to one pixel further: does any of it lie in the box?
bool Covers(const ScreenBox& box, float left, float top, int x, int y) {
    const float x0 = left + static_cast<float>(x), y0 = top + static_cast<float>(y);
    return x0 + 1.0f > box.left && x0 < box.right && y0 + 1.0f > box.top && y0 < box.bottom;
}

// The pixels of a picture's own words (its label and the words of its "text" and "button" lines):
// those the picture drawn without them does not have.
std::vector<std::pair<int, int>> WordPixels(const StandInAssetEntry& entry) {
    StandInAssetGenerator generator;
    StandInAssetEntry blank = entry;
    blank.label.clear();
    for (StandInText& text : blank.texts)
        if (!text.inked) text.words = " ";
    const StandInCanvas with = generator.DrawImage(entry), without = generator.DrawImage(blank);
    std::vector<std::pair<int, int>> pixels;
    for (int y = 0; y < with.Height(); ++y)
        for (int x = 0; x < with.Width(); ++x) {
            const StandInRgba a = with.Get(x, y), b = without.Get(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) pixels.push_back({x, y});
        }
    return pixels;
}

} // namespace

TEST(StandInMachineOverlapTest, QuillonsCashMachineKeepsLeftOfThePlayButton) {
    VideoSlotLayout layout;
    layout.SetDefaults();
    const ScreenBox play = FromRect(ScreenRectToPixels(layout.playButton));
    const VarnixPoint centre{VideoSlotQuillonTables::PanelCentre.x, VideoSlotQuillonTables::PanelCentre.y};
    StandInAssetGenerator generator;
    for (const char* movie : {"Slots/Downloads/Downloads10/Quillon/Gfx/Bonuses/ATMBonus/ATMBonusPanelUp.bik",
                              "Slots/Downloads/Downloads10/Quillon/Gfx/Bonuses/ATMBonus/ATMBonusPanelDown.bik"}) {
        SCOPED_TRACE(movie);
        const StandInAssetEntry entry = StandInEntry("machines/downloads/Quillon/VideoSlotQuillon.assets", movie);
        ASSERT_GT(entry.frames, 1);
        const float left = centre.x - entry.width / 2.0f, top = centre.y - entry.height / 2.0f;
        std::string framesOver, framesBlank;
        for (int frame = 1; frame <= entry.frames; ++frame) {
            StandInCanvas canvas(entry.width, entry.height);
            generator.DrawMovieFrame(entry, frame, 20, canvas);
            int over = 0, shown = 0;
            for (int y = 0; y < entry.height; ++y)
                for (int x = 0; x < entry.width; ++x) {
                    if (canvas.Get(x, y).a == 0) continue;
                    ++shown;
                    if (Covers(play, left, top, x, y)) ++over;
                }
            if (over > 0) framesOver += " " + std::to_string(frame) + " (" + std::to_string(over) + " pixels)";
            if (shown == 0) framesBlank += " " + std::to_string(frame);
        }
        EXPECT_EQ(framesOver, "") << "frames over the Play button";
        EXPECT_EQ(framesBlank, "") << "frames that show nothing";
    }
}

TEST(StandInMachineOverlapTest, QuillonsTravelFundsCaptionLiesClearOfTheLogoAndTheMeter) {
    VideoSlotLayout layout;
    layout.SetDefaults();
    const StandInAssetEntry plate = ResolvedEntry("Downloads10/Quillon/Gfx/BaseGame/QuillonReelPlate.jpg");
    const StandInAssetEntry logo = ResolvedEntry("Slots/Downloads/Downloads10/Quillon/Gfx/BaseGame/Logo1.bik");
    const StandInAssetEntry lines = ResolvedEntry("Downloads10/Quillon/Gfx/BaseGame/LineBetOverlayR.png");
    const VideoSlotQuillonTables::Rect& m = VideoSlotQuillonTables::MeterRect;
    // The logo is the first extra animation, drawn over the plate; the meter's digits are written on
    // the plate; the right line-bet overlay is drawn over the plate too.
    const std::vector<std::pair<const char*, ScreenBox>> over = {
        {"the logo", Centred(VarnixPoint{layout.extraAnimationPoints[0].x * PixelBasisWidth,
                                         layout.extraAnimationPoints[0].y * PixelBasisHeight},
                             static_cast<float>(logo.width), static_cast<float>(logo.height))},
        {"the travel-funds meter", ScreenBox{m.x, m.y, m.x + m.w, m.y + m.h}},
        {"the line-bet overlay",
         Centred(VarnixPoint{layout.overlayPoints[1].x * PixelBasisWidth, layout.overlayPoints[1].y * PixelBasisHeight},
                 static_cast<float>(lines.width), static_cast<float>(lines.height))},
    };
    StandInAssetEntry caption = plate;
    caption.label.clear();
    caption.texts.erase(std::remove_if(caption.texts.begin(), caption.texts.end(),
                                       [](const StandInText& t) { return !t.inked && t.words != "Travel Funds:"; }),
                        caption.texts.end());
    ASSERT_EQ(std::count_if(caption.texts.begin(), caption.texts.end(), [](const StandInText& t) { return !t.inked; }),
              1);
    const auto pixels = WordPixels(caption);
    EXPECT_GT(pixels.size(), 100u) << "the caption's letters";
    for (const auto& [what, box] : over) {
        const auto& cover = box;
        const auto hidden = std::count_if(pixels.begin(), pixels.end(),
                                          [&](const auto& p) { return Covers(cover, 0.0f, 0.0f, p.first, p.second); });
        EXPECT_EQ(hidden, 0) << "letters of \"Travel Funds:\" under " << what;
    }
}

TEST(StandInMachineOverlapTest, BrackwensTurnedFruitKeepsItsNameClearOfItsValue) {
    namespace T = VideoSlotBrackwenTables;
    // On an 80 x 80 fruit, centred on it: the value's text area (160 x 45, its glyphs as high as the
    // font's 45-pixel cells) and the Collect picture.
    const StandInAssetEntry collect =
        StandInEntry("machines/edition/Brackwen/VideoSlotBrackwen.assets", "Brackwen/Gfx/Bonus/CollectText.png");
    const VarnixPoint middle{40.0f, 40.0f};
    const ScreenBox value = Centred(middle, 160.0f, 45.0f);
    const ScreenBox collectBox = Centred(middle, static_cast<float>(collect.width), static_cast<float>(collect.height));
    for (int f = 0; f < T::BonusFruitCount; ++f) {
        const std::string path =
            std::string("Brackwen/Gfx/Bonus/BonusRoundFruit/") + T::BonusFruitNames[f] + "_Desat.png";
        SCOPED_TRACE(path);
        const StandInAssetEntry fruit = StandInEntry("machines/edition/Brackwen/VideoSlotBrackwen.assets", path);
        ASSERT_EQ(fruit.width, 80);
        ASSERT_EQ(fruit.height, 80);
        const auto pixels = WordPixels(fruit);
        EXPECT_GT(pixels.size(), 30u) << "the fruit's name";
        for (const ScreenBox& box : {value, collectBox}) {
            const auto hidden = std::count_if(pixels.begin(), pixels.end(), [&](const auto& p) {
                return Covers(box, 0.0f, 0.0f, p.first, p.second);
            });
            EXPECT_EQ(hidden, 0) << "letters of the name under the value or Collect, rows " << box.top << ".."
                                 << box.bottom;
        }
    }
}

TEST(StandInMachineOverlapTest, WistrovesTornadoPanelKeepsItsWordsClearOfTheMenuTab) {
    using Menu = SinglePlayerUlmarchMenu;
    const StandInAssetEntry panel = StandInEntry("machines/downloads/Wistrove/VideoSlotWistrove.assets",
                                                 "Downloads/Downloads08/Wistrove/Gfx/Reelplate/BonusInfo1.png");
    const StandInAssetEntry lit =
        StandInEntry("app/SinglePlayerUlmarchMenu.assets", "SinglePlayerUlmarch/DropDownMenu/Gfx/ButtonMO.png");
    // The panel is Wistrove's second extra animation, centred at (183.5, 26); the tab and its lit look
    // are drawn over every machine's top left.
    const float left = 183.5f - panel.width / 2.0f, top = 26.0f - panel.height / 2.0f;
    const ScreenBox tab = FromRect(Menu::TabRect);
    const ScreenBox litTab =
        Centred(Menu::TabHighlightCentre, static_cast<float>(lit.width), static_cast<float>(lit.height));
    const auto pixels = WordPixels(panel);
    EXPECT_GT(pixels.size(), 200u) << "the panel's words";
    for (const ScreenBox& box : {tab, litTab}) {
        const auto hidden = std::count_if(pixels.begin(), pixels.end(),
                                          [&](const auto& p) { return Covers(box, left, top, p.first, p.second); });
        EXPECT_EQ(hidden, 0) << "letters of the panel under the menu tab, to " << box.right << " across";
    }
}

TEST(StandInMachineOverlapTest, LantrovesBonusGlyphsLieWithinTheWidthsTheGameTakes) {
    namespace T = VideoSlotLantroveRemasteredTables;
    const StandInAssetEntry sheet =
        StandInEntry("machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.assets",
                     "Slots/Downloads/Downloads07/Lantrove/Fonts/BonusFont34x42.png");
    ASSERT_EQ(sheet.width % T::BonusFontGlyphCount, 0);
    const int cell = sheet.width / T::BonusFontGlyphCount;
    StandInAssetGenerator generator;
    const StandInCanvas canvas = generator.DrawImage(sheet);
    for (int g = 0; g < T::BonusFontGlyphCount; ++g) {
        int inside = 0, outside = 0;
        for (int y = 0; y < sheet.height; ++y)
            for (int x = g * cell; x < (g + 1) * cell; ++x) {
                if (canvas.Get(x, y).a == 0) continue;
                (x < g * cell + T::BonusFontWidths[g] ? inside : outside) += 1;
            }
        EXPECT_GT(inside, 20) << "glyph " << g << " shows";
        EXPECT_EQ(outside, 0) << "pixels of glyph " << g << " right of its width " << T::BonusFontWidths[g];
    }
}

TEST(StandInMachineOverlapTest, VantrellesRimsRunRoundTheCellsClearOfTheMetersAndCaptions) {
    HoneycombCaseLayout layout;
    layout.SetDefaults();
    const StandInAssetEntry rims = ResolvedEntry("Vantrelle/Gfx/ReelRims.png");
    const StandInAssetEntry plate = ResolvedEntry("Vantrelle/Gfx/RaReelPlate.png");
    StandInAssetGenerator generator;
    const StandInCanvas canvas = generator.DrawTrace(rims);
    const float left = layout.ReelRimsPosition.x * PixelBasisWidth - rims.width / 2.0f;
    const float top = layout.ReelRimsPosition.y * PixelBasisHeight - rims.height / 2.0f;
    auto inked = [&](const ScreenBox& box) {
        int n = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                if (canvas.Get(x, y).a > 0 && Covers(box, left, top, x, y)) ++n;
        return n;
    };
    // The boxes the engine writes its meters and status lines in, and the plate's captions.
    std::set<std::tuple<int, int, int, int>> seen;
    for (const StandInText& text : plate.texts) {
        if (!seen.insert({text.box.x, text.box.y, text.box.width, text.box.height}).second) continue;
        const ScreenBox box{static_cast<float>(text.box.x), static_cast<float>(text.box.y),
                            static_cast<float>(text.box.x + text.box.width),
                            static_cast<float>(text.box.y + text.box.height)};
        EXPECT_EQ(inked(box), 0) << "the rims over " << (text.inked ? "the meter box at " : text.words + " at ")
                                 << text.box.x << "," << text.box.y;
    }
    EXPECT_GE(seen.size(), 13u) << "the plate's five captions and eight boxes the engine writes in";
    // Round the cells: the rims pass along each column window's top and bottom edge (the clip
    // windows of the columns, 156 across, over the cells from the first visible row to the last).
    static constexpr float Heights[Honeycomb::ColumnCount] = {312.0f, 418.0f, 524.0f, 418.0f, 312.0f};
    for (int c = 0; c < Honeycomb::ColumnCount; ++c) {
        const float x = Honeycomb::ColumnCentreX[c];
        const float windowTop = Honeycomb::RowCentreY(c, Honeycomb::FirstVisibleRow[c]) - 50.0f;
        for (const float edge : {windowTop, windowTop + Heights[c]})
            EXPECT_GT(inked(ScreenBox{x - 2.0f, edge - 4.0f, x + 2.0f, edge + 4.0f}), 0)
                << "no rim at column " << c << "'s edge at " << edge << " down";
    }
}

TEST(StandInMachineOverlapTest, AHoleIsTakenAfterAMovieWithAlphaOnly) {
    StandInManifest manifest;
    manifest.Parse("movie Slots/Beam.bik 40 80 4 10 alpha\n"
                   "  hole 0,10,40,8\n"
                   "movie Slots/Plain.bik 40 80 4 10\n"
                   "  hole 0,10,40,8\n",
                   "test.assets");
    ASSERT_EQ(manifest.Entries().size(), 2u);
    EXPECT_EQ(manifest.Entries()[0].holes.size(), 1u);
    EXPECT_TRUE(manifest.Entries()[1].holes.empty());
    ASSERT_EQ(manifest.Errors().size(), 1u);
    EXPECT_EQ(manifest.Errors()[0].line, 4);
}

TEST(StandInMachineOverlapTest, VantrellesLightBeamLeavesTheStatusLineReadable) {
    HoneycombCaseLayout layout;
    layout.SetDefaults();
    const ScreenBox status = FromRect(ScreenRectToPixels(layout.StatusTextRect));
    const StandInAssetEntry beam = ResolvedEntry("Slots/Quessaly/Vantrelle/Gfx/RaLightBeam.bik");
    ASSERT_TRUE(beam.alpha);
    StandInAssetEntry unholed = beam;
    unholed.holes.clear();
    StandInAssetGenerator generator;
    StandInTextRenderer text;
    ASSERT_TRUE(text.IsOpen()) << text.Error();
    // The generator's size for a movie's frame number: the widest number as large as fits.
    const std::string widest(std::to_string(beam.frames).size(), '8');
    const int numberSize = text.FitSize(widest, beam.width * 7 / 10, beam.height / 2, beam.height / 2);
    const StandInRgba fill = StandInAssetGenerator::BackgroundFor(beam.path);
    for (int frame = 1; frame <= beam.frames; ++frame) {
        StandInCanvas drawn(beam.width, beam.height), whole(beam.width, beam.height);
        generator.DrawMovieFrame(beam, frame, numberSize, drawn);
        generator.DrawMovieFrame(unholed, frame, numberSize, whole);
        // The beam stands 658.5 across and 300 - 106 x (5 - row) down for the head's first row 1..5 in
        // the middle column.
        for (int row = 1; row <= 5; ++row) {
            const float left = 658.5f - beam.width / 2.0f;
            const float top = 300.0f - 106.0f * static_cast<float>(5 - row) - beam.height / 2.0f;
            int over = 0;
            for (int y = 0; y < beam.height; ++y)
                for (int x = 0; x < beam.width; ++x)
                    if (drawn.Get(x, y).a > 0 && Covers(status, left, top, x, y)) ++over;
            EXPECT_EQ(over, 0) << "frame " << frame << ", row " << row << ": pixels over the status line";
        }
        // What the holes take away is only the beam's see-through fill and its edge: none of its
        // number, name, counter or bar.
        std::set<std::tuple<int, int, int, int>> taken;
        for (const StandInBox& hole : beam.holes)
            for (int y = hole.y; y < hole.y + hole.height; ++y)
                for (int x = hole.x; x < hole.x + hole.width; ++x) {
                    const StandInRgba p = whole.Get(x, y);
                    if (p.r == fill.r && p.g == fill.g && p.b == fill.b) continue;
                    taken.insert({p.r, p.g, p.b, p.a});
                }
        EXPECT_LE(taken.size(), 1u) << "frame " << frame << ": the holes cut into the beam's words";
        int shown = 0;
        for (int y = 0; y < beam.height; ++y)
            for (int x = 0; x < beam.width; ++x)
                shown += drawn.Get(x, y).a == 255 ? 1 : 0;
        EXPECT_GT(shown, 500) << "frame " << frame << ": the beam's words and edge";
    }
}
