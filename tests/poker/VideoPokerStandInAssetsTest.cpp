// The video poker table against its stand-in manifest, so that a player can play with the
// stand-ins alone: every pay table's rows name their hands where the table draws them, the
// pictures drawn over the cards show only their words, and every control carries its caption at
// rest. The manifest is read from the source tree; a changed pay table, layout or name that the
// manifest does not follow fails here.
#include "frontend/StandInButtonCaptions.h"
#include "poker/VideoPokerPayTables.h"
#include "poker/VideoPokerScreenTables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace VS = VideoPokerScreen;

namespace {

const std::string Manifest = "poker/VideoPoker2010GameClass.assets";

// The manifest's entry for a picture, the manifest read once (a failure and an empty entry when
// it lists none).
StandInAssetEntry Entry(const std::string& texture) {
    static const std::map<std::string, StandInAssetEntry> entries = [] {
        StandInManifest manifest;
        EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + Manifest, Manifest));
        for (const StandInManifestError& error : manifest.Errors())
            ADD_FAILURE() << error.Text();
        std::map<std::string, StandInAssetEntry> byPath;
        for (const StandInAssetEntry& entry : manifest.Entries())
            byPath[entry.path] = entry;
        return byPath;
    }();
    const auto found = entries.find(texture);
    if (found != entries.end()) return found->second;
    ADD_FAILURE() << Manifest << " lists no " << texture;
    return StandInAssetEntry{};
}

std::string HeadingTexture(int hand) {
    return VS::ImagePath(std::string("PayoutHeadings/") + VS::HandHeadingImages[hand]);
}

// Does the box (in the 800 x 600 space) lie wholly inside the rectangle?
bool Inside(const VideoPokerRect& outer, const VideoPokerRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const VideoPokerRect& a, const VideoPokerRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A picture's text box placed with the picture's top-left corner at `at`.
VideoPokerRect Placed(const StandInText& text, VideoPokerPoint at) {
    return VideoPokerRect{at.x + text.box.x, at.y + text.box.y, text.box.width, text.box.height};
}

// How the drawn stand-in looks inside a box: clear and opaque pixels counted.
struct Coverage {
    int clear = 0;
    int opaque = 0;
};
Coverage CoverageIn(const StandInCanvas& canvas, const StandInBox& box) {
    Coverage c;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            const uint8_t a = canvas.Get(x, y).a;
            if (a == 0) ++c.clear;
            if (a == 255) ++c.opaque;
        }
    return c;
}

// An overlay stand-in: see-through, with its one text line's words drawn opaque. The table
// recolours some of them whole (the hand headings), so only the words may be opaque.
void ExpectWordsOnly(const StandInAssetEntry& entry) {
    EXPECT_TRUE(entry.clear) << entry.path << " is not see-through";
    ASSERT_EQ(entry.texts.size(), 1u) << entry.path;
    StandInAssetGenerator generator;
    const StandInCanvas canvas = generator.DrawImage(entry);
    const Coverage words = CoverageIn(canvas, entry.texts[0].box);
    const Coverage whole = CoverageIn(canvas, StandInBox{0, 0, entry.width, entry.height});
    EXPECT_GT(words.opaque, 0) << entry.path << ": its words do not show";
    EXPECT_GT(whole.clear, entry.width * entry.height / 3) << entry.path << ": more than its words are painted";
    EXPECT_EQ(canvas.Get(0, 0).a, 0) << entry.path;
}

} // namespace

// Each variant's rows, top first as the table shows them: the heading the table draws in a row
// carries the hand's name, between the heading's corner and the row's first pay cell.
TEST(VideoPokerStandInAssetsTest, EveryPayTablesRowsNameTheirHandsWhereTheTableDrawsThem) {
    for (int v = 0; v < VideoPokerVariantCount; ++v) {
        int d = 0;
        for (int r = VideoPokerRowCount - 1; r >= 0; --r) {
            const int32_t hand = VideoPokerRowHands[v][r];
            if (hand < 0) continue;
            SCOPED_TRACE(std::string(VideoPokerVariantName(v)) + ", display row " + std::to_string(d) + ", " +
                         PokerHandName(hand));
            const VideoPokerPoint corner = VS::HandHeadingPoint(d);
            const VideoPokerRect firstCell = VS::PayCellRect(0, d);
            const VideoPokerRect row{corner.x, firstCell.y, firstCell.x - corner.x, firstCell.height};
            const StandInAssetEntry entry = Entry(HeadingTexture(hand));
            ASSERT_EQ(entry.texts.size(), 1u);
            EXPECT_EQ(entry.texts[0].words, PokerHandName(hand));
            EXPECT_FALSE(entry.texts[0].framed);
            EXPECT_TRUE(Inside(row, Placed(entry.texts[0], corner)))
                << "the name lies at " << entry.texts[0].box.x << "," << entry.texts[0].box.y << " of a " << entry.width
                << " x " << entry.height << " heading drawn at " << corner.x << "," << corner.y;
            ++d;
        }
        EXPECT_GT(d, 0) << VideoPokerVariantName(v);
    }
}

// The headings, the hold label and the result label are drawn over the table and the cards: only
// their words show, so the white of a lit heading is its words and the cards stay in sight.
TEST(VideoPokerStandInAssetsTest, ThePicturesDrawnOverTheTableShowOnlyTheirWords) {
    for (int h = 0; h < PokerHandCount; ++h)
        ExpectWordsOnly(Entry(HeadingTexture(h)));
    ExpectWordsOnly(Entry(VS::ImagePath(VS::HeldLabel)));
    ExpectWordsOnly(Entry(VS::ImagePath(VS::ResultLabel)));
}

// Each card face carries its name where neither the hold label nor the result label covers it.
TEST(VideoPokerStandInAssetsTest, EveryCardNamesItselfClearOfTheLabelsOverIt) {
    const StandInAssetEntry result = Entry(VS::ImagePath(VS::ResultLabel));
    const StandInAssetEntry held = Entry(VS::ImagePath(VS::HeldLabel));
    const VideoPokerRect resultRect{VS::ResultLabelPoint.x, VS::ResultLabelPoint.y, result.width, result.height};
    for (int j = 0; j < VS::CardImageCount; ++j) {
        if (j == VS::CardBackImage) continue;
        for (int f = 1; f <= VS::CardFrameCount; ++f) {
            const StandInAssetEntry card = Entry(VS::CardImageName(j, f));
            ASSERT_FALSE(card.texts.empty()) << card.path;
            for (int k = 0; k < 5; ++k) {
                const VideoPokerRect slot = VS::CardRect(k);
                const VideoPokerRect heldRect{VS::HeldLabelPoints[k].x, VS::HeldLabelPoints[k].y, held.width,
                                              held.height};
                for (const StandInText& text : card.texts) {
                    const VideoPokerRect name = Placed(text, {slot.x, slot.y});
                    EXPECT_TRUE(Inside(slot, name)) << card.path;
                    EXPECT_FALSE(Overlap(name, resultRect)) << card.path << " at position " << k << ": " << text.words;
                    EXPECT_FALSE(Overlap(name, heldRect)) << card.path << " at position " << k << ": " << text.words;
                }
            }
        }
    }
}

// The table's own picture shows every control at rest: a framed caption inside its click area
// (the hover images only light them up under the mouse).
TEST(VideoPokerStandInAssetsTest, EveryControlShowsItsCaptionInsideItsClickAreaAtRest) {
    const std::vector<PlacedCaption> captions =
        PlacedStandInCaptions(Manifest, VS::ImagePath(VS::Background), VarnixPoint{400.0f, 300.0f});
    const struct {
        VideoPokerRect rect;
        const char* words;
    } controls[] = {
        {VS::BetOneButton, "Bet One"},
        {VS::BetMaxButton, "Bet Max"},
        {VS::DealDrawButton, "Deal / Draw"},
        {VS::ExitButton, "Exit"},
        {VS::InsertMoneyButton, "Insert Money"},
        {VS::AutoHoldToggle, "Auto Hold"},
        {VS::VariantButtons[VariantJacksOrBetter], "Jacks or Better"},
        {VS::VariantButtons[VariantDoublePremium], "Double Premium"},
        {VS::VariantButtons[VariantTriplePremium], "Triple Premium"},
        {VS::VariantButtons[VariantJokersWild], "Joker's Wild"},
        {VS::VariantButtons[VariantDeucesWild], "Deuces Wild"},
        {VS::VariantButtons[VariantDoubleJokersWild], "Double Jokers Wild"},
    };
    for (const auto& control : controls) {
        const VarnixRect area{static_cast<float>(control.rect.x), static_cast<float>(control.rect.y),
                              static_cast<float>(control.rect.width), static_cast<float>(control.rect.height)};
        const PlacedCaption* caption = CaptionInside(captions, area);
        ASSERT_NE(caption, nullptr) << control.words << ": no single caption inside its click area";
        EXPECT_EQ(caption->words, control.words);
        EXPECT_TRUE(caption->shown) << control.words << ": the drawn stand-in shows nothing there";
    }
}
