#include "engine/TextAreaRegistry.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixTextArea.h"
#include "platform/Log.h"
#include "support/TestGlyphSheets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TextAreaRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = Platform::SetLogSink([this](const std::string& line) { log_.push_back(line); });
        TextAreaRegistry::SetCollecting(true);
        TextAreaRegistry::BeginFrame();
    }
    void TearDown() override {
        TextAreaRegistry::SetCollecting(false);
        TextAreaRegistry::SetTakingRequests(false);
        std::string ignored;
        TextAreaRegistry::TakeRequest(ignored);
        Platform::SetLogSink(old_);
    }
    std::vector<std::string> log_;
    Platform::LogSink old_;
};

} // namespace

// The developer panel's labels are a tool's, not the game's texts: drawn while a LeftOut lives,
// they are not registered; what is drawn before and after is.
TEST_F(TextAreaRegistryTest, TextsDrawnWhileLeftOutAreNotTheChecks) {
    TextAreaRegistry::Add("meter", "5,000", VarnixRect{0.2f, 0.6f, 0.1f, 0.04f});
    {
        const TextAreaRegistry::LeftOut panel;
        TextAreaRegistry::Add("label", "Reel Stop:12", VarnixRect{0.1f, 0.5f, 0.1f, 0.08f});
        {
            const TextAreaRegistry::LeftOut nested;
            TextAreaRegistry::Add("label2", "Reel Stop:3", VarnixRect{0.3f, 0.5f, 0.1f, 0.08f});
        }
        TextAreaRegistry::Add("label3", "Reel Stop:4", VarnixRect{0.5f, 0.5f, 0.1f, 0.08f});
    }
    TextAreaRegistry::Add("status", "Total Paid:80", VarnixRect{0.3f, 0.6f, 0.4f, 0.04f});
    const std::vector<TextAreaRegistry::Entry>& drawn = TextAreaRegistry::GetDrawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "5,000");
    EXPECT_EQ(drawn[1].text, "Total Paid:80");
}

// A screen's request for the check is kept only while the developer tools take requests, one at a
// time and each kind once a screen, and is logged as it is made.
TEST_F(TextAreaRegistryTest, ARequestIsKeptOnceAScreenWhileRequestsAreTaken) {
    std::string what;
    EXPECT_FALSE(TextAreaRegistry::Request("main screen")) << "requests are not taken";
    EXPECT_FALSE(TextAreaRegistry::TakeRequest(what));
    EXPECT_TRUE(log_.empty());

    TextAreaRegistry::SetTakingRequests(true);
    EXPECT_TRUE(TextAreaRegistry::Request("main screen"));
    EXPECT_FALSE(TextAreaRegistry::Request("win shown")) << "one waits already";
    ASSERT_TRUE(TextAreaRegistry::TakeRequest(what));
    EXPECT_EQ(what, "main screen");
    EXPECT_FALSE(TextAreaRegistry::TakeRequest(what));
    EXPECT_FALSE(TextAreaRegistry::Request("main screen")) << "asked once on this screen";
    EXPECT_TRUE(TextAreaRegistry::Request("win shown"));
    ASSERT_TRUE(TextAreaRegistry::TakeRequest(what));
    EXPECT_EQ(what, "win shown");

    // Another screen: each may be asked again.
    TextAreaRegistry::ForgetRequests();
    EXPECT_TRUE(TextAreaRegistry::Request("main screen"));
    EXPECT_EQ(log_, (std::vector<std::string>{"Text check: requested, main screen", "Text check: requested, win shown",
                                              "Text check: requested, main screen"}));
}

// A screen that covers what it asked to be measured withdraws it: the request not yet taken is
// dropped, the moment may be asked for again, and whoever took one sees the count move on.
TEST_F(TextAreaRegistryTest, AWithdrawnRequestIsDroppedAndMayBeAskedAgain) {
    TextAreaRegistry::SetTakingRequests(true);
    std::string what;
    const uint32_t before = TextAreaRegistry::Withdrawals();
    ASSERT_TRUE(TextAreaRegistry::Request("win shown"));
    TextAreaRegistry::Withdraw();
    EXPECT_EQ(TextAreaRegistry::Withdrawals(), before + 1);
    EXPECT_FALSE(TextAreaRegistry::TakeRequest(what)) << "the request waiting was dropped";
    ASSERT_TRUE(TextAreaRegistry::Request("win shown")) << "asked again once it shows again";
    ASSERT_TRUE(TextAreaRegistry::TakeRequest(what));
    EXPECT_EQ(what, "win shown");
    EXPECT_FALSE(TextAreaRegistry::Request("win shown")) << "and then once, as before";
    TextAreaRegistry::Withdraw();
    EXPECT_EQ(TextAreaRegistry::Withdrawals(), before + 2) << "a request taken, its check not over, as well";
    ASSERT_TRUE(TextAreaRegistry::Request("win shown"));
    ASSERT_TRUE(TextAreaRegistry::TakeRequest(what));
    TextAreaRegistry::RequestOver();
    TextAreaRegistry::Withdraw();
    EXPECT_EQ(TextAreaRegistry::Withdrawals(), before + 2) << "a check over is withdrawn no more";
    EXPECT_FALSE(TextAreaRegistry::Request("win shown")) << "nor asked for again";
}

// A text area drawn fully see-through shows nothing: it is no text of the check's. Drawn at any
// other strength, it is.
TEST_F(TextAreaRegistryTest, ATextDrawnSeeThroughIsLeftOut) {
    RecordingDrawManager manager;
    TestGlyphSheet sheet;
    VarnixBitmapFont font;
    ASSERT_TRUE(sheet.LoadInto(font));
    VarnixTextArea text;
    text.Create(0.1f, 0.1f, 0.2f, 0.05f);
    text.SetFont(&font);
    text.SetText("1,250");
    const struct {
        float alpha;
        bool registered;
    } cases[] = {{0.0f, false}, {0.3f, true}, {1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        for (int draw = 0; draw < 3; ++draw) {
            TextAreaRegistry::BeginFrame();
            text.SetAlpha(c.alpha);
            if (draw == 0) text.Draw(nullptr);
            if (draw == 1) text.DrawClipped(nullptr, 0.0f, 0.0f, 1.0f, 1.0f);
            if (draw == 2) text.DrawAtPixelSize(nullptr);
            EXPECT_EQ(TextAreaRegistry::GetDrawn().size(), c.registered ? 1u : 0u) << "draw " << draw;
        }
    }
}

// A text area written in one colour registers that colour (each channel 0 .. 255), by every way it
// is drawn; one in its font sheet's own colours, or whose colour codes change the colour on the
// way, registers none.
TEST_F(TextAreaRegistryTest, ATextRegistersTheOneColourItIsWrittenIn) {
    RecordingDrawManager manager;
    TestGlyphSheet sheet;
    VarnixBitmapFont font;
    ASSERT_TRUE(sheet.LoadInto(font));
    VarnixTextArea text;
    text.Create(0.1f, 0.1f, 0.2f, 0.05f);
    text.SetFont(&font);
    text.SetText("Line 17 Paid:200");
    const struct {
        bool colourSet;
        const char* words;
        bool coloured;
    } cases[] = {
        {false, "Line 17 Paid:200", false}, {true, "Line 17 Paid:200", true}, {true, "Line ~y17~! Paid", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        if (c.colourSet) text.SetTextColour(VarnixColour(0.0f, 5.0f / 255.0f, 135.0f / 255.0f, 1.0f));
        text.SetText(c.words);
        for (int draw = 0; draw < 3; ++draw) {
            TextAreaRegistry::BeginFrame();
            if (draw == 0) text.Draw(nullptr);
            if (draw == 1) text.DrawClipped(nullptr, 0.0f, 0.0f, 1.0f, 1.0f);
            if (draw == 2) text.DrawAtPixelSize(nullptr);
            ASSERT_EQ(TextAreaRegistry::GetDrawn().size(), 1u) << "draw " << draw;
            const TextAreaRegistry::Entry& entry = TextAreaRegistry::GetDrawn()[0];
            EXPECT_EQ(entry.coloured, c.coloured) << "draw " << draw;
            if (c.coloured) {
                EXPECT_EQ(entry.colour[0], 0);
                EXPECT_EQ(entry.colour[1], 5);
                EXPECT_EQ(entry.colour[2], 135);
            }
        }
    }
}

// A text cut by its clip registers the part left; cut to a sliver (a list's row scrolled nearly out
// of its box) it registers nothing, whichever side the clip cuts.
TEST_F(TextAreaRegistryTest, ATextItsClipCutsToASliverIsLeftOut) {
    RecordingDrawManager manager;
    TestGlyphSheet sheet;
    VarnixBitmapFont font;
    ASSERT_TRUE(sheet.LoadInto(font));
    VarnixTextArea text;
    text.Create(0.1f, 0.1f, 0.2f, 0.04f); // 0.1 .. 0.3 across, 0.1 .. 0.14 down
    text.SetFont(&font);
    text.SetText("Orthelm");
    const struct {
        const char* what;
        float clipX, clipY, clipW, clipH;
        bool registered;
        float height; // of the part registered
    } cases[] = {
        {"whole", 0.0f, 0.0f, 1.0f, 1.0f, true, 0.04f},
        {"half of it cut off below", 0.0f, 0.0f, 1.0f, 0.12f, true, 0.02f},
        {"a third of it left above the clip's bottom", 0.0f, 0.0f, 1.0f, 0.1f + 0.04f / 3.0f, true, 0.04f / 3.0f},
        {"a sliver left above the clip's bottom", 0.0f, 0.0f, 1.0f, 0.1f + 0.04f / 8.0f, false, 0.0f},
        {"a sliver left below the clip's top", 0.0f, 0.14f - 0.04f / 8.0f, 1.0f, 1.0f, false, 0.0f},
        {"a sliver left beside the clip's side", 0.0f, 0.0f, 0.1f + 0.2f / 8.0f, 1.0f, false, 0.0f},
        {"outside the clip", 0.5f, 0.5f, 0.1f, 0.1f, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextAreaRegistry::BeginFrame();
        text.DrawClipped(nullptr, c.clipX, c.clipY, c.clipW, c.clipH);
        ASSERT_EQ(TextAreaRegistry::GetDrawn().size(), c.registered ? 1u : 0u);
        if (c.registered) {
            EXPECT_NEAR(TextAreaRegistry::GetDrawn()[0].rect.height, c.height, 1e-5f);
        }
    }
}
