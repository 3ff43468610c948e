// The rows a text list shows are texts of their own for the developers' text check: each is
// registered with its words and the part of the list it takes while the check collects.
#include "engine/TextAreaRegistry.h"
#include "engine/VarnixTextListArea.h"

#include "engine/RecordingDrawManager.h"
#include "support/TestGlyphSheets.h"
#include "support/TextureProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TextListAreaTextCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sheet.LoadInto(font));
        manager.AddImageFile("ChatScrollCircleSm.png", 16, 32);
        manager.AddImageFile("ChatScrollCircleLg.png", 16, 16);
        TextAreaRegistry::SetCollecting(true);
    }
    void TearDown() override { TextAreaRegistry::SetCollecting(false); }

    // A list of 200 x 50 pixels at (0.1, 0.1) in two columns, rows 10 pixels high (five fit).
    void Make(VarnixTextListArea& list) {
        static const float halves[2] = {0.5f, 0.5f};
        list.SetFont(&font);
        TextListAreaLayout layout;
        layout.x = 0.1f;
        layout.y = 0.1f;
        layout.w = PixelsX(200);
        layout.h = PixelsY(50);
        layout.columnCount = 2;
        layout.columnWidths = halves;
        list.Create(layout);
    }
    static void Add(VarnixTextListArea& list, const std::string& text) {
        TextListRow row;
        row.text = text;
        list.AddRow(row);
    }

    RecordingDrawManager manager;
    TestGlyphSheet sheet; // 10-pixel lines
    VarnixBitmapFont font;
};

struct Shown {
    std::string text;
    int top;    // pixels of the list's texture
    int height; // pixels
};

} // namespace

TEST_F(TextListAreaTextCheckTest, EachRowShownIsATextInTheRowsItTakes) {
    struct Case {
        const char* what;
        float scroll; // 0 top .. 1 end; 7 rows of 10 pixels in 50
        std::vector<Shown> shown;
    };
    // The words are the row's cells without their colour codes; a row of blank cells has none.
    const std::vector<Case> cases = {
        {"at the top",
         0.0f,
         {{"Spins  12", 0, 10}, {"Wins  3", 10, 10}, {"Net  -$1.00", 20, 10}, {"Payback  98%", 40, 10}}},
        {"a quarter down: the rows at the edges are cut to what shows",
         0.25f,
         {{"Spins  12", 0, 5},
          {"Wins  3", 5, 10},
          {"Net  -$1.00", 15, 10},
          {"Payback  98%", 35, 10},
          {"Bets  4", 45, 5}}},
        {"nine tenths down: a row with one of its ten pixels left in the list is no text to read",
         0.9f,
         {{"Net  -$1.00", 1, 10}, {"Payback  98%", 21, 10}, {"Bets  4", 31, 10}, {"Lines  9", 41, 9}}},
        {"at the end",
         1.0f,
         {{"Net  -$1.00", 0, 10}, {"Payback  98%", 20, 10}, {"Bets  4", 30, 10}, {"Lines  9", 40, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VarnixTextListArea list;
        Make(list);
        Add(list, "Spins\t12");
        Add(list, "~gWins\t3~!");
        Add(list, "Net\t~r-$1.00");
        Add(list, " \t ");
        Add(list, "Payback\t98%");
        Add(list, "Bets\t4");
        Add(list, "Lines\t9");
        list.SetScrollPosition(c.scroll);
        TextAreaRegistry::BeginFrame();
        list.Draw(nullptr);
        const std::vector<TextAreaRegistry::Entry>& drawn = TextAreaRegistry::GetDrawn();
        ASSERT_EQ(drawn.size(), c.shown.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            SCOPED_TRACE(c.shown[i].text);
            EXPECT_EQ(drawn[i].text, c.shown[i].text);
            EXPECT_EQ(drawn[i].texture, list.GetTextureName());
            // The texture's 50 pixel rows are drawn over the list's rectangle.
            const VarnixRect area = list.GetRect();
            const float pixel = area.height / 50.0f;
            EXPECT_FLOAT_EQ(drawn[i].rect.x, area.x);
            EXPECT_FLOAT_EQ(drawn[i].rect.width, area.width);
            EXPECT_NEAR(drawn[i].rect.y, area.y + static_cast<float>(c.shown[i].top) * pixel, 1e-6f);
            EXPECT_NEAR(drawn[i].rect.height, static_cast<float>(c.shown[i].height) * pixel, 1e-6f);
        }
    }
}

TEST_F(TextListAreaTextCheckTest, NothingIsRegisteredWhileTheCheckIsNotCollecting) {
    TextAreaRegistry::SetCollecting(false);
    VarnixTextListArea list;
    Make(list);
    Add(list, "Spins\t12");
    list.Draw(nullptr);
    EXPECT_TRUE(TextAreaRegistry::GetDrawn().empty());
}
