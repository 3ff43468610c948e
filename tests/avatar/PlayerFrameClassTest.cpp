/*
 * Builds seat frames from human and computer seat records and checks the identity, picture, fonts,
 * balance or result text, highlight pulse and draw list that follow. A frame keeps a pointer to
 * its seat record: Build writes the identity and name into it, and later events read the balance
 * and result from it again, so the tests change the record first and then send the event. The
 * pulse runs on the platform's clock, which the tests set by hand, and a new scale shows after the
 * next Advance.
 */
#include "avatar/PlayerFrameClass.h"

#include "avatar/SeatFrameScene.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "support/QuadGeometry.h"
#include "tests/avatar/SeatFrameFixture.h"

#include <cmath>

namespace {

class PlayerFrameTest : public SeatFrameFixture {
protected:
    // A frame built as the manager builds it.
    std::unique_ptr<PlayerFrameClass> Build(SeatRecord& seat, float x = 0.5f, float y = 0.5f, double scale = 1.0) {
        // The frame reads the record through this pointer again at later events, so the caller's
        // seat must outlive the returned frame. The 1 is the side flag.
        auto frame = std::make_unique<PlayerFrameClass>(x, y, scale, 1, &seat);
        frame->Build();
        return frame;
    }

    void AddFrameImages() {
        draw.AddImageFile("Frames/CFrameBack.png", 128, 64);
        draw.AddImageFile("Frames/CFrameFront.png", 128, 64);
        draw.AddImageFile("Frames/TablesPlayerFrame.png", 124, 47);
        for (int i = 1; i <= 10; ++i) {
            draw.AddImageFile("Icons/Male" + std::to_string(i) + ".png", 128, 96);
            draw.AddImageFile("Icons/Female" + std::to_string(i) + ".png", 128, 96);
        }
    }

    // The quads of the last frame drawn, by texture.
    std::vector<const Varnix2DQuad*> QuadsOf(const std::string& texture) {
        // The pointers lead into the draw list itself, so use them before the next BeginFrame or
        // draw changes that list.
        std::vector<const Varnix2DQuad*> found;
        for (const Varnix2DQuad& quad : draw.GetQuads())
            if (quad.textureName == texture) found.push_back(&quad);
        return found;
    }

    // Draws twice, so textures met for the first time are there for the second draw.
    void DrawSettled(PlayerFrameClass& frame) {
        frame.Draw();
        // Drops the quads of the first draw, so that the list afterwards holds one complete frame
        // and the tests can count its quads exactly.
        draw.BeginFrame();
        frame.Draw();
    }
};

void ExpectRect(const Varnix2DQuad& quad, const VarnixRect& rect) {
    const QuadScreenRect r = ScreenRectOf(quad);
    EXPECT_NEAR(r.x, rect.x, 1e-4);
    EXPECT_NEAR(r.y, rect.y, 1e-4);
    EXPECT_NEAR(r.w, rect.width, 1e-4);
    EXPECT_NEAR(r.h, rect.height, 1e-4);
}

} // namespace

// --- building -------------------------------------------------------------------------------------

TEST_F(PlayerFrameTest, AHumanSeatTakesThePlayersIdentityAndPictureAndAWhiteName) {
    const int ann = AddCurrentPlayer("Ann", 2, false);
    SeatRecord seat = HumanSeat(ann, "Ann", 123456);
    auto frame = Build(seat);
    EXPECT_TRUE(frame->IsPortraitMode());
    EXPECT_EQ(seat.playerId, ann);
    EXPECT_EQ(seat.playerName, "Ann");
    // Icon indices start at 0 and the file names at 1, so avatar type 2 gives Male3.
    EXPECT_EQ(frame->GetPictureName(), "Icons/Male3.png") << "the avatar type is the icon index";
    EXPECT_EQ(frame->GetLevel(), 1);
    ASSERT_NE(frame->GetNameText(), nullptr);
    EXPECT_EQ(frame->GetNameText()->GetText(), "Ann");
    EXPECT_EQ(frame->GetNameText()->GetTextColour(), VarnixColour::White());
    EXPECT_EQ(frame->GetNameText()->GetFont(), frame->GetLargeFont());
    EXPECT_EQ(frame->GetNameText()->GetAlignment(), TextAlignCentre | TextAlignMiddle);
    EXPECT_EQ(frame->GetBalanceText()->GetText(), "$1,234.56");
    EXPECT_EQ(frame->GetBalanceText()->GetTextColour(), VarnixColour::White());
    EXPECT_EQ(frame->GetScene(), nullptr) << "no renderer registered a scene";
    EXPECT_EQ(frame->GetLiveAvatar(), nullptr);
    // Both fonts were asked for; the files are missing here, so each shows its box.
    int fontBoxes = 0;
    for (const auto& box : Platform::TakeShownMessageBoxes())
        fontBoxes += box.text.find("ArialNarrow1") != std::string::npos ? 1 : 0;
    EXPECT_EQ(fontBoxes, 2);
}

TEST_F(PlayerFrameTest, AComputerSeatTakesANonPlayerIdentityAnIconOfItsSexAndABlackName) {
    AddCurrentPlayer("Ann", 3);
    AddNonPlayers(false);
    // Identity and picture are drawn at random, so one build would prove little. Thirty builds
    // check the range 3 to 62, the name that belongs to the identity and the female icon on
    // different draws.
    for (int i = 0; i < 30; ++i) {
        SeatRecord seat = ComputerSeat(4);
        auto frame = Build(seat);
        EXPECT_GE(seat.playerId, 3);
        EXPECT_LE(seat.playerId, 62);
        EXPECT_EQ(seat.playerName, "Npc" + std::to_string(seat.playerId));
        EXPECT_EQ(frame->GetNameText()->GetText(), seat.playerName);
        EXPECT_EQ(frame->GetPictureName().rfind("Icons/Female", 0), 0u) << frame->GetPictureName();
        EXPECT_EQ(frame->GetNameText()->GetTextColour(), VarnixColour::Black());
        EXPECT_EQ(frame->GetLevel(), 0) << "a computer seat has no level";
    }
}

TEST_F(PlayerFrameTest, AMaleComputerPlayerNeverGetsThePictureOfTheCurrentPlayersAvatarType) {
    AddCurrentPlayer("Ann", 3);
    AddNonPlayers(true);
    // Ten male icons are in play, so a single build would miss Male4 most of the time even without
    // the rule. Sixty builds make a chance pass very unlikely.
    for (int i = 0; i < 60; ++i) {
        SeatRecord seat = ComputerSeat(2);
        auto frame = Build(seat);
        EXPECT_EQ(seat.playerName, "Npc" + std::to_string(seat.playerId));
        EXPECT_EQ(frame->GetPictureName().rfind("Icons/Male", 0), 0u);
        EXPECT_NE(frame->GetPictureName(), "Icons/Male4.png") << "icon index 3 is the player's own";
    }
}

TEST_F(PlayerFrameTest, ASeatWithoutAValidRecordBecomesTemp) {
    AddCurrentPlayer("Ann", 0);
    // The roster has no player 4242, so the build overwrites the record: the name Ghost becomes
    // Temp, the id becomes 0 and the picture is icon index 5.
    SeatRecord seat = HumanSeat(4242, "Ghost");
    auto frame = Build(seat);
    EXPECT_EQ(seat.playerName, "Temp");
    EXPECT_EQ(seat.playerId, 0);
    EXPECT_EQ(frame->GetPictureName(), "Icons/Male6.png");
}

TEST_F(PlayerFrameTest, ANameWithCharactersThatResourceNamesCannotTakeIsShownAsItIs) {
    const int id = roster->CreatePlayer("A/B \"C\"\\:", 1, nullptr);
    roster->SetCurrentPlayer(id);
    SeatRecord seat = HumanSeat(id, "A/B \"C\"\\:");
    std::string sceneName;
    // Returning null leaves the frame without a scene, which is enough here because the test needs
    // just the name that the build asks for.
    SeatFrameScene::SetFactory([&sceneName](const std::string& name) -> std::unique_ptr<SeatFrameScene> {
        sceneName = name;
        return nullptr;
    });
    auto frame = Build(seat);
    // The factory outlives this test unless it is reset, and its lambda refers to the local
    // sceneName, so a later build would write through a dead reference.
    SeatFrameScene::SetFactory(nullptr);
    EXPECT_EQ(frame->GetNameText()->GetText(), "A/B \"C\"\\:");
    // Characters that resource names cannot take are written as an underscore and their two hex
    // digits: the slash becomes _2F, the space _20, the quote _22, the backslash _5C and the colon
    // _3A. Letters stay as they are.
    EXPECT_EQ(sceneName, "A_2FB_20_22C_22_5C_3A_0CharacterSceneManager");
}

// --- the balance text -----------------------------------------------------------------------------

struct FontCase {
    const char* label;
    int64_t cents;
    bool small;
};

// GoogleTest finds this overload by argument lookup and prints the label when a case fails. It has
// to stay in the namespace of FontCase to be found.
void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.label;
}

// PlayerFrameTest already brings in the GoogleTest base class, so just the parameter interface is
// added. TestWithParam would bring in that base a second time.
class PlayerFrameFontTest : public PlayerFrameTest, public ::testing::WithParamInterface<FontCase> {};

// The limit is inclusive: 9999999999 cents keep the large font and 10000000000 take the small one.
// The signed value is compared, not its size, so -50000000000 stays large although its text is
// long.
TEST_P(PlayerFrameFontTest, TheSmallFontFromTenBillionCents) {
    SeatRecord seat = ComputerSeat(0);
    seat.seatBalance = GetParam().cents;
    auto frame = Build(seat);
    EXPECT_EQ(frame->GetBalanceText()->GetFont(), GetParam().small ? frame->GetSmallFont() : frame->GetLargeFont());
    // The same rule when the balance changes later.
    seat.seatBalance = 0;
    // Going through a balance of 0 puts the large font back, so the small font expected at the end
    // has to be chosen anew by the second event and cannot be left over from the build.
    frame->OnEvent(PlayerFrameClass::SeatEventBalanceChanged);
    EXPECT_EQ(frame->GetBalanceText()->GetFont(), frame->GetLargeFont());
    seat.seatBalance = GetParam().cents;
    frame->OnEvent(PlayerFrameClass::SeatEventBalanceChanged);
    EXPECT_EQ(frame->GetBalanceText()->GetFont(), GetParam().small ? frame->GetSmallFont() : frame->GetLargeFont());
}

// The last argument turns the labels into test names, so a label must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, PlayerFrameFontTest,
                         ::testing::Values(FontCase{"Zero", 0, false}, FontCase{"JustBelow", 9999999999LL, false},
                                           FontCase{"TenBillion", 10000000000LL, true},
                                           FontCase{"Huge", INT64_MAX, true},
                                           FontCase{"Negative", -50000000000LL, false}),
                         [](const ::testing::TestParamInfo<FontCase>& p) { return std::string(p.param.label); });

TEST_F(PlayerFrameTest, TheResultDisplayShowsTheResultInItsColourAndTheBalanceInWhite) {
    SeatRecord seat = ComputerSeat(0);
    seat.seatBalance = 5000;
    seat.reserved3 = 250; // the result amount
    auto frame = Build(seat);
    VarnixTextArea* text = frame->GetBalanceText();

    // While the result display is on, the text shows the result amount alone, so 250 cents read
    // $2.50 and the balance of 5000 does not appear. The sign picks the colour: green above zero,
    // red below, white at zero.
    frame->OnEvent(PlayerFrameClass::SeatEventShowResult);
    EXPECT_TRUE(frame->IsResultDisplayOn());
    EXPECT_EQ(text->GetText(), "$2.50");
    EXPECT_EQ(text->GetTextColour(), VarnixColour::Green());

    seat.reserved3 = -75;
    frame->OnEvent(PlayerFrameClass::SeatEventBalanceChanged);
    EXPECT_EQ(text->GetTextColour(), VarnixColour::Red());
    seat.reserved3 = 0;
    frame->OnEvent(PlayerFrameClass::SeatEventBalanceChanged);
    EXPECT_EQ(text->GetTextColour(), VarnixColour::White());

    seat.reserved3 = 100;
    // With the display off, the text is the sum of both amounts: 5000 + 100 = 5100 cents, or
    // $51.00. The colour returns to white although the result is still positive.
    frame->OnEvent(PlayerFrameClass::SeatEventToggleResult);
    EXPECT_FALSE(frame->IsResultDisplayOn());
    EXPECT_EQ(text->GetText(), "$51.00") << "balance plus result";
    EXPECT_EQ(text->GetTextColour(), VarnixColour::White());

    frame->OnEvent(PlayerFrameClass::SeatEventToggleResult);
    EXPECT_TRUE(frame->IsResultDisplayOn());
    frame->OnEvent(PlayerFrameClass::SeatEventShowBalance);
    EXPECT_FALSE(frame->IsResultDisplayOn());
    EXPECT_EQ(text->GetText(), "$51.00");
}

TEST_F(PlayerFrameTest, SittingOutAndInQueueTheirSoundsOnlyWhenTheStateChanges) {
    SeatRecord seat = ComputerSeat(0);
    auto frame = Build(seat);
    GetSoundManager()->ResetSoundGroups();
    frame->OnEvent(PlayerFrameClass::SeatEventSitIn); // not sat out: nothing
    frame->OnEvent(PlayerFrameClass::SeatEventSitOut);
    frame->OnEvent(PlayerFrameClass::SeatEventSitOut);
    EXPECT_TRUE(frame->IsSatOut());
    frame->OnEvent(PlayerFrameClass::SeatEventSitIn);
    EXPECT_FALSE(frame->IsSatOut());
    // Four events make two state changes. The first SitIn finds the player seated and the second
    // SitOut finds him already out, so neither queues a sound.
    const auto& queue = GetSoundManager()->GetQueue();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].group, 10) << "SitOut";
    EXPECT_EQ(queue[1].group, 9) << "SitIn";
    // The test clock has not moved since the fixture set it, so the sound is due at the moment of
    // the event, without a delay.
    EXPECT_EQ(queue[0].dueMs, kStartMs);
}

TEST_F(PlayerFrameTest, UnknownEventTypesChangeNothing) {
    SeatRecord seat = ComputerSeat(0);
    auto frame = Build(seat);
    for (int type : {-1, 14, 99}) {
        frame->OnEvent(type);
        EXPECT_FALSE(frame->IsHighlighted());
        EXPECT_FALSE(frame->IsSatOut());
        EXPECT_FALSE(frame->IsResultDisplayOn());
        // Head target 1 is the resting value, between 0 for left and 2 for right.
        EXPECT_EQ(frame->GetHeadTarget(), 1);
    }
}

// --- the highlight pulse --------------------------------------------------------------------------

struct PulseCase {
    uint32_t ms;
    double scale;
};

// Growing: 0.8 to 1.1 in 150 ms with a peak of 1.2286 near 115 ms.
TEST_F(PlayerFrameTest, TheHighlightGrowsWithAnOvershootAndEndingItShrinksInAStraightLine) {
    SeatRecord seat = ComputerSeat(0);
    auto frame = Build(seat, 0.5f, 0.5f, 2.0);
    EXPECT_EQ(frame->GetCurrentScale(), 0.8) << "before the first advance, whatever the base scale";
    // A step of zero seconds is enough, because Advance works out the scale from the base scale
    // and the pulse state: 2.0 x 0.8 = 1.6.
    frame->Advance(0.0f);
    EXPECT_DOUBLE_EQ(frame->GetCurrentScale(), 1.6);

    frame->OnEvent(PlayerFrameClass::SeatEventHighlight);
    EXPECT_TRUE(frame->IsHighlighted());
    EXPECT_TRUE(frame->IsPulseRunning());
    // With t = ms / 150, the growth is 1.3t until that reaches 1, and 2 - 1.3t from there on, both
    // divided by 0.7. At t = 1 this gives 0.7 / 0.7 = 1, so the pulse lands exactly on 1.1. The
    // turn comes at t = 1 / 1.3, about 115.4 ms, where the growth is 1 / 0.7 and the scale 0.8 +
    // 0.3 x 1.4286 = 1.2286. The sample at 115 ms therefore still uses the rising branch and the
    // one at 135 ms the falling one.
    const PulseCase growing[] = {{0, 0.8},
                                 {30, 0.8 + 0.3 * (1.3 * 0.2) / 0.7},
                                 {75, 0.8 + 0.3 * 0.65 / 0.7},
                                 {115, 0.8 + 0.3 * (1.3 * 115.0 / 150.0) / 0.7},
                                 {135, 0.8 + 0.3 * (2.0 - 1.3 * 0.9) / 0.7},
                                 {149, 0.8 + 0.3 * (2.0 - 1.3 * 149.0 / 150.0) / 0.7},
                                 {150, 1.1},
                                 {400, 1.1}};
    double peak = 0.0;
    for (const PulseCase& step : growing) {
        // The clock alone moves the pulse. The seconds given to Advance stay at 0.016 whatever the
        // gap between samples, and the expected scales still hold.
        Platform::SetTestClock(kStartMs + step.ms);
        frame->Advance(0.016f);
        EXPECT_NEAR(frame->GetCurrentScale(), step.scale * 2.0, 1e-9) << step.ms << " ms";
        peak = std::max(peak, frame->GetCurrentScale() / 2.0);
    }
    // The nearest sample, at 115 ms, lies just before the true peak and reaches about 1.2271,
    // hence the wider tolerance.
    EXPECT_NEAR(peak, 1.2286, 2e-3);
    EXPECT_FALSE(frame->IsPulseRunning());

    frame->OnEvent(PlayerFrameClass::SeatEventHighlight);
    EXPECT_FALSE(frame->IsPulseRunning()) << "already highlighted: nothing";

    // The last growing sample left the clock at this value, so the shrinking pulse starts here and
    // its samples count from it.
    const uint32_t end = kStartMs + 400;
    frame->OnEvent(PlayerFrameClass::SeatEventEndHighlight);
    EXPECT_FALSE(frame->IsHighlighted());
    // Shrinking has no overshoot: the scale is 1.1 - 0.3 x ms / 150, for example 0.95 at the
    // halfway point of 75 ms, and it stays at 0.8 after 150 ms.
    const PulseCase shrinking[] = {{0, 1.1},   {30, 0.8 + 0.3 * 0.8}, {75, 0.95}, {120, 0.8 + 0.3 * 0.2}, {150, 0.8},
                                   {1000, 0.8}};
    for (const PulseCase& step : shrinking) {
        Platform::SetTestClock(end + step.ms);
        frame->Advance(0.016f);
        EXPECT_NEAR(frame->GetCurrentScale(), step.scale * 2.0, 1e-9) << step.ms << " ms";
    }
    frame->OnEvent(PlayerFrameClass::SeatEventEndHighlight);
    EXPECT_FALSE(frame->IsPulseRunning()) << "not highlighted: nothing";
}

TEST_F(PlayerFrameTest, AHighlightDuringAPulseTurnsItRoundFromTheMirroredPoint) {
    SeatRecord seat = ComputerSeat(0);
    auto frame = Build(seat);
    frame->OnEvent(PlayerFrameClass::SeatEventHighlight);
    Platform::SetTestClock(kStartMs + 50);
    frame->OnEvent(PlayerFrameClass::SeatEventEndHighlight); // 50 ms into growing
    // The new start is 2 x now - old start - 150. With 50 ms of growing done this is kStartMs -
    // 50, so 100 ms count as already past and the shrinking has 50 ms left. The mirror applies to
    // the time, not to the scale, so the scale follows from the shrinking line: 0.8 + 0.3 / 3 =
    // 0.9.
    EXPECT_EQ(frame->GetPulseStart(), 2 * (kStartMs + 50) - kStartMs - 150);
    frame->Advance(0.0f);
    EXPECT_NEAR(frame->GetCurrentScale(), 0.8 + 0.3 * (1.0 - 100.0 / 150.0), 1e-9) << "shrinking from 100 ms";
    Platform::SetTestClock(kStartMs + 100);
    frame->Advance(0.0f);
    EXPECT_FALSE(frame->IsPulseRunning());
    EXPECT_DOUBLE_EQ(frame->GetCurrentScale(), 0.8);
}

// A mirrored start before the clock's zero (or a clock that wraps during a pulse) still ends the
// pulse on time.
TEST_F(PlayerFrameTest, APulseAcrossTheClocksWrapEndsOnTime) {
    SeatRecord seat = ComputerSeat(0);
    auto frame = Build(seat);
    Platform::SetTestClock(50);
    frame->OnEvent(PlayerFrameClass::SeatEventHighlight);
    Platform::SetTestClock(60);
    // The start of -80 is stored as an unsigned number near the top of the range. Unsigned
    // subtraction brings the elapsed time back: 60 - (-80) = 140 ms now, and 150 ms at clock 70,
    // where the pulse ends. Comparing clock values directly instead of their difference would
    // break this.
    frame->OnEvent(PlayerFrameClass::SeatEventEndHighlight); // mirrored start: 2 x 60 - 50 - 150 < 0
    frame->Advance(0.0f);
    EXPECT_NEAR(frame->GetCurrentScale(), 0.8 + 0.3 * (1.0 - 140.0 / 150.0), 1e-9);
    Platform::SetTestClock(70);
    frame->Advance(0.0f);
    EXPECT_FALSE(frame->IsPulseRunning());
    EXPECT_DOUBLE_EQ(frame->GetCurrentScale(), 0.8);

    Platform::SetTestClock(0xFFFFFFF0u);
    frame->OnEvent(PlayerFrameClass::SeatEventHighlight);
    // The start lies 16 ms before the wrap and 0x90 is 144, which makes 160 ms and is past the
    // pulse's 150.
    Platform::SetTestClock(0x00000090u); // 160 ms later, after the wrap
    frame->Advance(0.0f);
    EXPECT_FALSE(frame->IsPulseRunning());
    EXPECT_DOUBLE_EQ(frame->GetCurrentScale(), 1.1);
}

// --- drawing --------------------------------------------------------------------------------------

TEST_F(PlayerFrameTest, AComputerSeatIsDrawnInTheFramedLayout) {
    AddFrameImages();
    SeatRecord seat = ComputerSeat(3);
    auto frame = Build(seat, 0.3f, 0.6f);
    DrawSettled(*frame);
    // The quads are in paint order, so a later one covers an earlier one: back, picture, front,
    // plate, balance and name. Changing the order in Draw would hide parts of the frame.
    const auto& quads = draw.GetQuads();
    ASSERT_EQ(quads.size(), 6u);
    const double s = 0.8; // before the first advance
    EXPECT_EQ(quads[0].textureName, "Frames/CFrameBack.png");
    ExpectRect(quads[0], frame->ScaleRect(PlayerFrameClass::BorderRect, s));
    EXPECT_EQ(quads[1].textureName, frame->GetPictureName());
    ExpectRect(quads[1], frame->ScaleRect(PlayerFrameClass::PictureRect, s));
    EXPECT_EQ(quads[2].textureName, "Frames/CFrameFront.png");
    EXPECT_EQ(quads[3].textureName, "Frames/TablesPlayerFrame.png");
    ExpectRect(quads[3], frame->ScaleRect(PlayerFrameClass::PlateRect, s));
    EXPECT_EQ(quads[4].textureName, frame->GetBalanceText()->GetTextureName());
    EXPECT_EQ(quads[5].textureName, frame->GetNameText()->GetTextureName());
    // The texts sit below the centre and are drawn at the frame's scale.
    const QuadScreenRect balance = ScreenRectOf(quads[4]);
    EXPECT_NEAR(balance.CentreX(), 0.3, 1e-4);
    // The offsets from the centre shrink with the frame: 0.0825 x 0.8 = 0.066 for the balance and
    // 0.055 x 0.8 = 0.044 for the name, so the name sits above the balance.
    EXPECT_NEAR(balance.CentreY(), 0.6 + 0.0825 * s, 1e-4);
    EXPECT_NEAR(balance.w, 202.0 / 1024.0 * s, 1e-3);
    const QuadScreenRect name = ScreenRectOf(quads[5]);
    EXPECT_NEAR(name.CentreY(), 0.6 + 0.055 * s, 1e-4);
}

TEST_F(PlayerFrameTest, ScaleRectPlacesTheRectangleAroundTheCentre) {
    SeatRecord seat = ComputerSeat(0);
    // No Build is needed, because the result depends on the frame's centre and the two arguments
    // alone.
    PlayerFrameClass frame(0.5f, 0.4f, 1.0, 0, &seat);
    const VarnixRect r = frame.ScaleRect(VarnixRect{0.1f, -0.2f, 0.4f, 0.2f}, 2.0);
    EXPECT_FLOAT_EQ(r.width, 0.8f);
    EXPECT_FLOAT_EQ(r.height, 0.4f);
    // The rectangle's x and y give the offset of its centre from the frame's centre, while the
    // result gives a corner. So x = 0.5 + 0.1 x 2 - 0.8 / 2 = 0.3 and y = 0.4 - 0.2 x 2 - 0.4 / 2
    // = -0.2.
    EXPECT_FLOAT_EQ(r.x, 0.5f + 0.2f - 0.4f);
    EXPECT_FLOAT_EQ(r.y, 0.4f - 0.4f - 0.2f);
}

TEST_F(PlayerFrameTest, ThePictureIsLeftOutWhenTheSwitchIsOffOrThePlayerSitsOut) {
    AddFrameImages();
    SeatRecord seat = ComputerSeat(0);
    auto frame = Build(seat);
    const std::string picture = frame->GetPictureName();
    DrawSettled(*frame);
    EXPECT_EQ(QuadsOf(picture).size(), 1u);

    GetSettings()->seatFrameOptionB = false;
    draw.BeginFrame();
    frame->Draw();
    EXPECT_TRUE(QuadsOf(picture).empty());
    // Switched on again, so that the missing picture in the next check can come from sitting out
    // alone.
    GetSettings()->seatFrameOptionB = true;

    frame->OnEvent(PlayerFrameClass::SeatEventSitOut);
    draw.BeginFrame();
    frame->Draw();
    EXPECT_TRUE(QuadsOf(picture).empty());
    EXPECT_EQ(QuadsOf("Frames/CFrameBack.png").size(), 1u);

    draw.BeginFrame();
    // Called by itself while the player sits out, this adds neither the picture nor the plate and
    // texts.
    frame->DrawPicture();
    EXPECT_EQ(draw.GetQuads().size(), 2u) << "back and front of the framed picture";
}

TEST_F(PlayerFrameTest, DestroyingAFrameRemovesItsPictureTexture) {
    AddFrameImages();
    SeatRecord seat = ComputerSeat(0);
    auto frame = Build(seat);
    const std::string picture = frame->GetPictureName();
    DrawSettled(*frame);
    // Without this check the test would also pass if the texture had never been loaded.
    ASSERT_TRUE(draw.IsTextureLoaded(picture));
    frame.reset();
    EXPECT_FALSE(draw.IsTextureLoaded(picture));
    EXPECT_EQ(seat.emptyBackOnly, 1) << "the seat stays with its owner";
}
