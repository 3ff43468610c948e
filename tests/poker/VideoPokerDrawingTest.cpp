// The look of the video poker table: staged loading, the pay table with its lit row, the cards by
// their animation counters, the meters, hover images and the insert-money panel.
#include "poker/VideoPoker2010GameClass.h"

#include "engine/VarnixTextArea.h"
#include "poker/PokerTableFixture.h"
#include "poker/PokerTestCards.h"
#include "poker/VideoPokerPayTables.h"
#include "support/QuadGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace VS = VideoPokerScreen;

namespace {

using PokerTestCards::Hand;

// Every image the table loads exists, in the stand-ins' sizes.
void AddTableImages(RecordingDrawManager& draw) {
    // Has to run before the table loads, because the loading steps take their images from this
    // draw manager. A new image in the table needs a line here too.
    draw.AddImageFile(VS::ImagePath(VS::Background), 800, 600);
    for (const char* name : VS::VariantSelectImages)
        draw.AddImageFile(VS::ImagePath(name), 96, 62);
    // Entries count from 0, but frames count from 1, as they do in the file names.
    for (int j = 0; j < VS::CardImageCount; ++j)
        for (int f = 1; f <= VS::CardFrameCount; ++f)
            draw.AddImageFile(VS::CardImageName(j, f), 94, 154);
    for (int f = 1; f <= 5; ++f)
        draw.AddImageFile(VS::CardBackFrameName(f), 94, 154);
    // Here b is the bet, 1 to 5, and each bet's column heading has a plain and a lit image.
    for (int b = 1; b <= 5; ++b) {
        draw.AddImageFile(VS::CreditHeadingName(b, false), 92, 22);
        draw.AddImageFile(VS::CreditHeadingName(b, true), 92, 22);
    }
    draw.AddImageFile(VS::ImagePath(VS::LitColumnBacking), 92, 270);
    for (const char* name : VS::HoverImages)
        draw.AddImageFile(VS::ImagePath(name), 100, 40);
    draw.AddImageFile(VS::ImagePath(VS::HeldLabel), 80, 20);
    for (const char* name : VS::HandHeadingImages)
        draw.AddImageFile(VS::ImagePath(std::string("PayoutHeadings/") + name), 160, 19);
    draw.AddImageFile(VS::ImagePath(VS::ResultLabel), 240, 40);
    draw.AddImageFile(VS::ImagePath(VS::WinFrame), 660, 19);
    draw.AddImageFile(VS::ImagePath(VS::AutoHoldMark), 149, 28);
    for (const char* name : VS::DenominationImages)
        draw.AddImageFile(VS::ImagePath(name), 113, 115);
    draw.AddImageFile(VS::ImagePath(VS::InsertMoneyPanel), 286, 230);
}

// A loaded table together with readers for what it drew. The readers look at the quads of the last
// recorded frame, so after a click or a release a test must run a frame before it counts or
// locates images.
struct DrawnTable {
    explicit DrawnTable(PokerTableFixture::Options options = {}) : f(options) {
        AddTableImages(f.Draw());
        t = f.Start();
        // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor.
        // A failed load is therefore recorded here and the test goes on.
        EXPECT_TRUE(f.Load());
    }
    // The quads of a texture drawn in the last frame, as top-left corners in the 800 x 600 space.
    std::vector<VideoPokerPoint> Corners(const std::string& texture) const {
        std::vector<VideoPokerPoint> points;
        for (const Varnix2DQuad& q : f.Draw().GetQuads()) {
            if (q.textureName != texture) continue;
            // The rectangle comes as fractions of the screen. Rounding after scaling keeps float
            // error from moving a corner by a pixel, as cutting off 24.9999 to 24 would.
            const QuadScreenRect r = ScreenRectOf(q);
            points.push_back(
                {static_cast<int32_t>(std::lround(r.x * 800.0f)), static_cast<int32_t>(std::lround(r.y * 600.0f))});
        }
        return points;
    }
    int Count(const std::string& texture) const { return f.Draw().CountQuads(texture); }
    // The texture drawn at a card position, or "" when none.
    std::string CardAt(int position) const {
        // Finds the card by its top-left corner, since the quad does not say which position it
        // belongs to. The test for "/Cards/" keeps another image at the same corner from being
        // taken for the card.
        const VideoPokerRect r = VS::CardRect(position);
        for (const Varnix2DQuad& q : f.Draw().GetQuads()) {
            const QuadScreenRect s = ScreenRectOf(q);
            if (std::lround(s.x * 800.0f) == r.x && std::lround(s.y * 600.0f) == r.y &&
                q.textureName.find("/Cards/") != std::string::npos)
                return q.textureName;
        }
        return "";
    }
    // Plays the bet and the deal through the buttons, then swaps the random hand for the given
    // cards. The cards must be set after the deal, which would otherwise overwrite them. Money has
    // to be inserted first, because the loop below ends only when the bet is reached.
    void DealAs(int bet, const std::string& cards) {
        // The max bet button also deals, so this branch needs no click on the deal button.
        if (bet == 5) {
            f.Click(VS::BetMaxButton);
        } else {
            while (t->GetBet() != bet)
                f.Click(VS::BetOneButton);
            f.Click(VS::DealDrawButton);
        }
        t->SetHandCards(Hand(cards).data());
    }
    // Mutable because the const readers above need the fixture's Draw(), which is not a const
    // method.
    mutable PokerTableFixture f;
    // Owned by the fixture: set by Start and no longer valid after Leave.
    VideoPoker2010GameClass* t = nullptr;
};

// The value of the hand itself is the index into HandHeadingImages, so the two must stay in the
// same order.
std::string Heading(PokerHand hand) {
    return VS::ImagePath(std::string("PayoutHeadings/") + VS::HandHeadingImages[hand]);
}

TEST(VideoPokerLoadingTest, LoadsInTheStagesOfTheProgressTable) {
    PokerTableFixture f;
    AddTableImages(f.Draw());
    VideoPoker2010GameClass* t = f.Start();
    // Takes the progress before the first step, which is the 0 at the head of the expected list.
    std::vector<int> progress = {t->GetLoadProgress()};
    // The limit of 30 entries ends the loop if loading stalls below 100. The comparison after it
    // then shows where it stopped.
    while (t->GetLoadProgress() < 100 && progress.size() < 30) {
        t->LoadStep();
        progress.push_back(t->GetLoadProgress());
        if (progress.back() == 10) {
            // The card images came with stage 5: every frame of every entry.
            for (int j = 0; j < VS::CardImageCount; ++j)
                for (int fr = 1; fr <= VS::CardFrameCount; ++fr)
                    EXPECT_TRUE(f.Draw().TextureExists(VS::CardImageName(j, fr))) << j << " " << fr;
            EXPECT_TRUE(f.Draw().TextureExists("VideoPoker2010/Gfx/jacksobSelect.png"));
            EXPECT_FALSE(f.Draw().TextureExists(VS::CardBackFrameName(2)));
        }
        if (progress.back() == 70) {
            // Column 4 and row 12 are the last pay cell, so the whole grid has to exist by this
            // stage.
            EXPECT_NE(t->GetPayCell(4, 12), nullptr);
        }
        if (progress.back() == 80) {
            // The box is made only in the last step, between 80 and 100.
            EXPECT_EQ(t->GetInsertMoneyBox(), nullptr);
        }
    }
    // Compares the whole sequence, so a step that is added, dropped or moved shows up even when
    // loading still ends at 100.
    EXPECT_EQ(progress, (std::vector<int>{0, 1, 5, 10, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80, 100}));
    EXPECT_TRUE(t->IsPanelOpen());
    EXPECT_EQ(t->GetChildren().size(), 1u); // the box, at the back
    t->LoadStep();                          // loaded: nothing more happens
    EXPECT_EQ(t->GetLoadProgress(), 100);
    // Leaving frees the images: their textures are gone.
    f.Leave();
    // The table behind t is deleted by now, so the question goes to the draw manager, which
    // belongs to the fixture.
    EXPECT_FALSE(f.Draw().TextureExists(VS::ImagePath(VS::Background)));
}

TEST(VideoPokerPayTableDrawingTest, JacksOrBetterShowsNineRowsTopDown) {
    DrawnTable table;
    table.f.Frame();
    const PokerHand rows[] = {HandRoyalFlush, HandStraightFlush, HandFourOfAKind, HandFullHouse,    HandFlush,
                              HandStraight,   HandThreeOfAKind,  HandTwoPair,     HandJacksOrBetter};
    // The heading rows are 19 apart from y 39 down, so the ninth row, d = 8, lies at 39 + 152 =
    // 191.
    for (int d = 0; d < 9; ++d) {
        const std::vector<VideoPokerPoint> at = table.Corners(Heading(rows[d]));
        ASSERT_EQ(at.size(), 1u) << PokerHandName(rows[d]);
        EXPECT_EQ(at[0].x, 25);
        EXPECT_EQ(at[0].y, 39 + 19 * d);
    }
    // Cells of rows 9 to 12 are not drawn; those of the nine rows show the pays of their column.
    EXPECT_EQ(table.t->GetPayCell(4, 0)->GetText(), "4,000");
    // The first argument is the column, and column c holds the pay for a bet of c + 1. The royal
    // flush pays 800 for one credit and 5 x 800 = 4,000 for five, and the full house pays 9 a
    // credit, so column 2 shows 27.
    EXPECT_EQ(table.t->GetPayCell(0, 0)->GetText(), "800");
    EXPECT_EQ(table.t->GetPayCell(2, 3)->GetText(), "27");
    EXPECT_EQ(table.t->GetPayCell(0, 8)->GetText(), "1");
    EXPECT_EQ(table.t->GetPayCell(0, 9)->GetText(), "");
    // No bet has been placed, so the first column has its plain heading and no column is lit.
    EXPECT_EQ(table.Count(VS::CreditHeadingName(1, false)), 1);
    EXPECT_EQ(table.Count(VS::ImagePath(VS::LitColumnBacking)), 0);
}

TEST(VideoPokerPayTableDrawingTest, DoubleJokersWildShowsItsRoyalPaysByTheBet) {
    PokerTableFixture::Options o;
    o.settingsVariant = 5;
    DrawnTable table(o);
    table.f.Frame();
    // These pays are not multiples of the first: three credits would give 1,500 at 500 each, but
    // the table shows 2,000. The cells must come from a value for each bet, not from a
    // multiplication.
    const char* expected[] = {"500", "1,000", "2,000", "3,000", "4,000"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(table.t->GetPayCell(c, 0)->GetText(), expected[c]);
}

TEST(VideoPokerPayTableDrawingTest, TheResultLightsExactlyOneHeadingAndOneCellInTheBetsColumn) {
    DrawnTable table;
    ASSERT_TRUE(table.f.Insert("50"));
    table.DealAs(3, "KH KC KD 7S 7H"); // a full house also meets three of a kind and two pair
    ASSERT_TRUE(table.f.FramesUntil(PokerHolding));
    // With all five cards held the draw replaces nothing, so the full house is sure to reach the
    // result.
    for (int k = 0; k < 5; ++k)
        table.t->SetHeld(k, true);
    table.f.Click(VS::DealDrawButton);
    ASSERT_TRUE(table.f.FramesUntil(PokerResult));
    table.f.Frame();

    const std::vector<VideoPokerPoint> frame = table.Corners(VS::ImagePath(VS::WinFrame));
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].x, 19);
    EXPECT_EQ(frame[0].y, 39 + 19 * 3); // display row 3 of Jacks or Better: the full house
    // A heading is lit by the colour of its own texture and not by a second image, so the test
    // reads a pixel of the texture instead of counting quads.
    const VarnixColour8 white = table.f.Draw().GetTexturePixel(Heading(HandFullHouse), 3, 3);
    EXPECT_EQ(white.r, 255);
    EXPECT_EQ(white.g, 255);
    // Three kings and two sevens also meet the first two of these hands, so they would light up if
    // every matching row were lit instead of the best one.
    for (PokerHand other : {HandThreeOfAKind, HandTwoPair, HandRoyalFlush}) {
        const VarnixColour8 black = table.f.Draw().GetTexturePixel(Heading(other), 3, 3);
        EXPECT_EQ(black.r, 0) << PokerHandName(other);
    }
    const VarnixColour orange(254.0f / 255.0f, 147.0f / 255.0f, 33.0f / 255.0f, 1.0f);
    for (int d = 0; d < 9; ++d) {
        for (int c = 0; c < 5; ++c) {
            // Column 2 belongs to the bet of 3. Its cells turn orange, except the winning one in
            // row 3, which is white, and the other four columns stay black.
            const VarnixColour colour = table.t->GetPayCell(c, d)->GetTextColour();
            if (c != 2)
                EXPECT_EQ(colour, VarnixColour::Black()) << d << " " << c;
            else if (d == 3)
                EXPECT_EQ(colour, VarnixColour::White());
            else
                EXPECT_EQ(colour, orange) << d;
        }
    }
    // The bet's column heading is lit on its red backing.
    const std::vector<VideoPokerPoint> backing = table.Corners(VS::ImagePath(VS::LitColumnBacking));
    ASSERT_EQ(backing.size(), 1u);
    // The columns are 99 apart from x 194, so the backing for a bet of 3 lies at 392.
    EXPECT_EQ(backing[0].x, 194 + 99 * 2);
    EXPECT_EQ(table.Count(VS::CreditHeadingName(3, true)), 1);
    // The lit heading takes the place of the plain one and is not drawn on top of it.
    EXPECT_EQ(table.Count(VS::CreditHeadingName(3, false)), 0);
    EXPECT_EQ(table.Count(VS::ImagePath(VS::ResultLabel)), 1);
    EXPECT_EQ(table.t->GetBetMeter()->GetText(), "3");
    // One dollar is one credit here: 50 put in, 3 bet, and 9 x 3 = 27 won make 74.
    EXPECT_EQ(table.t->GetCreditMeter()->GetText(), std::to_string(50 - 3 + 27));

    // Dismissed: nothing lit, no cards, the bet meter at 0.
    table.f.Release(5, 5);
    // The recorded quads are still those of the result until another frame is drawn.
    table.f.Frame();
    EXPECT_EQ(table.Count(VS::ImagePath(VS::WinFrame)), 0);
    EXPECT_EQ(table.Count(VS::ImagePath(VS::LitColumnBacking)), 0);
    EXPECT_EQ(table.t->GetBetMeter()->GetText(), "0");
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(table.CardAt(k), "");
}

TEST(VideoPokerCardDrawingTest, EachCardShowsTheFrameOfItsCounter) {
    PokerTableFixture::Options o;
    o.frameMs = 34; // a step every frame
    DrawnTable table(o);
    ASSERT_TRUE(table.f.Insert("20"));
    table.f.Click(VS::BetOneButton);
    table.f.Frame();
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(table.CardAt(k), VS::CardImageName(52, 1)) << "face down while a bet waits";
    table.f.Click(VS::DealDrawButton);
    table.t->SetHandCards(Hand("QD 2S 8D JS KH").data());
    // The frames add up from row to row, ten in all. Counters 1 to 5 show the back's frames 1 to
    // 5, and counters 6 to 10 show the front's frames 1 to 5, so counter 6 is the first to give
    // the card away.
    const struct {
        int frames;
        int counter;
        const char* card0;
    } steps[] = {
        {1, 1, "VideoPoker2010/Gfx/Cards/vpCardBack1.png"}, {3, 4, "VideoPoker2010/Gfx/Cards/vpCardBack4.png"},
        {1, 5, "VideoPoker2010/Gfx/Cards/vpCardBack5.png"}, {1, 6, "VideoPoker2010/Gfx/Cards/queenD1.png"},
        {4, 10, "VideoPoker2010/Gfx/Cards/queenD5.png"},
    };
    for (const auto& s : steps) {
        table.f.Frame(s.frames);
        ASSERT_EQ(table.t->GetAnimationCounter(0), s.counter);
        EXPECT_EQ(table.CardAt(0), s.card0) << s.counter;
    }
    // The first card stands at counter 10 while the last shows the back's second frame, so it runs
    // eight steps behind.
    EXPECT_EQ(table.CardAt(4), "VideoPoker2010/Gfx/Cards/vpCardBack2.png"); // the last card started later
    ASSERT_TRUE(table.f.FramesUntil(PokerHolding));
    table.f.Frame();
    EXPECT_EQ(table.CardAt(1), "VideoPoker2010/Gfx/Cards/twoS5.png"); // an ordinary two here
    table.f.Click(VS::CardRect(1));
    table.f.Frame();
    // Auto hold has not been switched on, so the click is the only source of a hold and exactly
    // one label is expected.
    const std::vector<VideoPokerPoint> held = table.Corners(VS::ImagePath(VS::HeldLabel));
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].x, 283);
    EXPECT_EQ(held[0].y, 355);
}

TEST(VideoPokerCardDrawingTest, DeucesWildShowsItsTwosAsWildCards) {
    PokerTableFixture::Options o;
    // The settings value 0 selects Deuces Wild.
    o.settingsVariant = 0;
    DrawnTable table(o);
    ASSERT_TRUE(table.f.Insert("20"));
    table.DealAs(5, "2H 2C 2D 2S KH");
    ASSERT_TRUE(table.f.FramesUntil(PokerHolding));
    table.f.Frame();
    EXPECT_EQ(table.CardAt(0), "VideoPoker2010/Gfx/Cards/twoHW5.png");
    EXPECT_EQ(table.CardAt(3), "VideoPoker2010/Gfx/Cards/twoSW5.png");
    // The king keeps its ordinary image, as only the twos change to the wild set.
    EXPECT_EQ(table.CardAt(4), "VideoPoker2010/Gfx/Cards/kingH5.png");
    // The dealt hand's row is lit while holding: four deuces, display row 1 of Deuces Wild.
    const std::vector<VideoPokerPoint> frame = table.Corners(VS::ImagePath(VS::WinFrame));
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].y, 39 + 19);
}

TEST(VideoPokerHoverTest, ShowsTheHoverImageOfTheButtonUnderThePointerWhenItIsOffered) {
    DrawnTable table;
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    ASSERT_TRUE(f.Insert("20"));
    // SetMousePosition takes fractions of the screen, unlike Release, which takes points of the
    // 800 x 600 space. The frame afterwards is needed because the hover image is chosen while
    // drawing.
    auto hoverAt = [&](const VideoPokerRect& r) {
        SetMousePosition((r.x + r.width / 2.0f) / 800.0f, (r.y + r.height / 2.0f) / 600.0f);
        f.Frame();
    };
    hoverAt(VS::BetOneButton);
    EXPECT_EQ(table.Count(VS::ImagePath("betOneMO.png")), 1);
    hoverAt(VS::BetMaxButton);
    EXPECT_EQ(table.Count(VS::ImagePath("betMaxMO.png")), 1);
    // Deal is offered only with a bet, or after a max bet that the credits still cover.
    hoverAt(VS::DealDrawButton);
    EXPECT_EQ(table.Count(VS::ImagePath("dealMO.png")), 0);
    f.Click(VS::BetMaxButton);
    ASSERT_TRUE(f.FramesUntil(PokerHolding));
    // While holding, the same button draws, and it shows the same hover image as for the deal.
    hoverAt(VS::DealDrawButton);
    EXPECT_EQ(table.Count(VS::ImagePath("dealMO.png")), 1);
    hoverAt(VS::BetOneButton);
    EXPECT_EQ(table.Count(VS::ImagePath("betOneMO.png")), 0) << "no bets while holding";
    for (int k = 0; k < 5; ++k)
        t->SetHeld(k, true);
    f.Click(VS::DealDrawButton);
    ASSERT_TRUE(f.FramesUntil(PokerResult));
    f.Release(5, 5);
    // 15 frames of 16 ms are 240 ms, longer than the 200 ms for which a clicked button stays lit
    // and hides its hover image.
    f.Frame(15); // the deal / draw button's light has gone out
    hoverAt(VS::DealDrawButton);
    // With no bet waiting, the button can only be offered because of the last max bet. Of the 20
    // credits at least 15 are left, enough for another five.
    EXPECT_EQ(t->GetHandBet(), 0);
    EXPECT_EQ(table.Count(VS::ImagePath("dealMO.png")), 1) << "the last max bet is covered";

    // A lit button shows no hover image for 200 ms.
    SetMousePosition((VS::InsertMoneyButton.x + 10) / 800.0f, (VS::InsertMoneyButton.y + 10) / 600.0f);
    // The pointer already rests on the button, so only the light can keep the hover image away in
    // the next frame.
    f.Release(VS::InsertMoneyButton.x + 10.0f, VS::InsertMoneyButton.y + 10.0f);
    f.Frame();
    EXPECT_EQ(table.Count(VS::ImagePath("insertMoneyMO.png")), 0);
    // With the frame before, these make 14 frames of 16 ms, just past the end of the light.
    f.Frame(13); // 224 ms
    EXPECT_EQ(table.Count(VS::ImagePath("insertMoneyMO.png")), 1);
    // The cashier hover image is loaded but never drawn.
    EXPECT_TRUE(f.Draw().TextureExists(VS::ImagePath("cashierMO.png")));
}

TEST(VideoPokerPanelDrawingTest, ThePanelTheBoxAndTheBalanceShowOnlyWhileThePanelIsOpen) {
    DrawnTable table;
    table.f.Frame();
    // The table opens the panel itself when loading ends, so it shows without a click.
    const std::vector<VideoPokerPoint> panel = table.Corners(VS::ImagePath(VS::InsertMoneyPanel));
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_EQ(panel[0].x, 257);
    EXPECT_EQ(panel[0].y, 125);
    ASSERT_TRUE(table.f.Insert("20"));
    table.f.Frame();
    EXPECT_EQ(table.Count(VS::ImagePath(VS::InsertMoneyPanel)), 0);
    EXPECT_EQ(table.t->GetCreditMeter()->GetText(), "20");
    // Always the one-dollar denomination image at its place.
    const std::vector<VideoPokerPoint> denomination = table.Corners(VS::ImagePath("denom1dol.png"));
    ASSERT_EQ(denomination.size(), 1u);
    EXPECT_EQ(denomination[0].x, 35);
    EXPECT_EQ(denomination[0].y, 352);
    // The auto-hold mark shows at its toggle while it is on.
    EXPECT_EQ(table.Count(VS::ImagePath(VS::AutoHoldMark)), 0);
    // The toggle starts off, so one click turns auto hold on.
    table.f.Click(VS::AutoHoldToggle);
    table.f.Frame();
    EXPECT_EQ(table.Count(VS::ImagePath(VS::AutoHoldMark)), 1);
}

} // namespace
