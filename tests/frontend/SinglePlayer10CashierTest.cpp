#include "frontend/SinglePlayer10Cashier.h"

#include "app/PlayerRecord.h"
#include "engine/GameIds.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixButtonPalette.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "frontend/FrontEndFixture.h"
#include "frontend/MP3PlayerClass.h"
#include "frontend/PlayerFilesRemover.h"
#include "frontend/StandInButtonCaptions.h"
#include "platform/Files.h"
#include "support/TempGameRoot.h"
#include "support/ToneFile.h"
#include "support/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using Cashier = SinglePlayer10Cashier;
namespace fs = std::filesystem;

namespace {

// Starts from the default options and turns off just the player, so a later change to the other
// defaults reaches the first-start tests too.
FrontEndFixture::Options NoPlayer() {
    FrontEndFixture::Options options;
    options.makePlayer = false;
    return options;
}

// With the default options one player exists and is current before the screen starts. The tests
// know it as "Vera", with 500000 in each balance, and reach its id through f.PlayerId().
class CashierTest : public ::testing::Test {
protected:
    // The default argument gives a constructor without parameters, which TEST_F needs to build the
    // fixture. The derived fixture passes its own options through the same parameter.
    explicit CashierTest(FrontEndFixture::Options options = FrontEndFixture::Options()) : f(options) {}

    // Can be called more than once in a test: each call starts another screen and points cashier
    // at it, while the roster, settings and files in f carry over. Pointers taken from an earlier
    // screen, such as buttons, should be fetched again afterwards.
    Cashier* Open() {
        cashier = f.StartScreen<Cashier>();
        // The last progress value has to be 100, or the steps after it would act on a half-loaded
        // screen.
        EXPECT_EQ(f.Load().back(), 100);
        f.Frame();
        // Drops what the host recorded during start and load, so that later checks see just the
        // events of the test's own steps.
        f.Host().ClearEvents();
        return cashier;
    }
    // A click in the middle of the named button.
    bool ClickButton(const std::string& name) {
        VarnixButton* button = cashier->FindButton(name);
        if (!button) {
            ADD_FAILURE() << "no button " << name;
            return false;
        }
        // The hit rectangle is in fractions of the screen, while the pointer is placed in basis
        // pixels, so the centre is scaled on each axis. For example x 0.25 and width 0.5 give a
        // centre of 0.5, which is half of PixelBasisWidth.
        const VarnixRect hit = button->GetHitRect();
        f.MoveToPixel((hit.x + hit.width / 2.0f) * PixelBasisWidth, (hit.y + hit.height / 2.0f) * PixelBasisHeight);
        return f.Click();
    }
    // A button that does not exist counts as one that takes no click, so a misspelt name fails
    // only where true is expected. Both input and visibility are needed, since the screen can turn
    // off either one.
    bool Takes(const std::string& name) {
        VarnixButton* button = cashier->FindButton(name);
        return button && button->IsInputEnabled() && button->IsVisible();
    }
    // Frames until the screen's layers stop moving and its pending step has run.
    void Settle() {
        // ASSERT_TRUE returns from this helper alone. If the frames run out the test is marked as
        // failed but continues with its next line. It also needs a void function, so Settle cannot
        // return a value.
        ASSERT_TRUE(f.FramesUntil([&] { return !cashier->IsAnimating() && cashier->GetTransitionStep() == 0; }));
        f.Frame();
    }
    // Types a name and presses the done button.
    void EnterName(const std::string& name) {
        // The frame between the text and the click lets the screen see the changed name first.
        // Without it, a name-taken pop-up from the name before could still be up when the button
        // is pressed.
        cashier->GetNameBox()->SetText(name, true);
        f.Frame();
        ClickButton(Cashier::NameDoneButtonName);
    }
    // Only the returned count is wanted, so no list is passed to be filled.
    int PlayerCount() { return f.Roster().ListPlayersOfOwner(f.Roster().GetOwnerId(), nullptr); }
    // Adds the player straight to the roster, without the screen. Call it before Open so that the
    // list the screen shows includes the player. The tests rely on the first player staying
    // current afterwards.
    int MakePlayer(const std::string& name) {
        const int id = f.Roster().CreatePlayer(name, f.Roster().GetOwnerId(), nullptr);
        return id;
    }

    FrontEndFixture f;
    // Null until a test calls Open or StartScreen. ClickButton, Takes, Settle and EnterName use it
    // without a check, so none of them may come earlier.
    Cashier* cashier = nullptr;
};

// Same helpers, but the roster is empty, so the screen opens on its welcome and the name entry
// instead of the character list.
class CashierFirstStartTest : public CashierTest {
protected:
    CashierFirstStartTest() : CashierTest(NoPlayer()) {}
};

} // namespace

// --- loading -----------------------------------------------------------------------------------------

TEST_F(CashierTest, LoadsOverNineFramesWithTheirProgressValues) {
    cashier = f.StartScreen<Cashier>();
    // The steps are uneven: 5 at a time up to 30, then 20, 49 and 1. The whole list is compared,
    // so adding, dropping or merging a load step fails here even if loading still ends at 100.
    EXPECT_EQ(f.Load(), (std::vector<int>{0, 5, 10, 15, 20, 25, 30, 50, 99, 100}));
    EXPECT_EQ(cashier->GetGameId(), GameIdCashier);
    EXPECT_TRUE(f.Logged(Cashier::ReadyLogLine));
}

TEST_F(CashierTest, TheMenuIsHiddenWhileTheCashierIsUp) {
    cashier = f.StartScreen<Cashier>();
    // Checked before any load frame has run: starting the screen must hide the menu by itself, not
    // the end of loading.
    EXPECT_EQ(f.Host().GetLastMenuEnabled(), 0);
    EXPECT_EQ(f.Host().GetLastMenuVisible(), 0);
    f.Leave();
    EXPECT_EQ(f.Host().GetLastMenuEnabled(), 1);
    EXPECT_EQ(f.Host().GetLastMenuVisible(), 1);
}

TEST_F(CashierTest, TwoPlayersFillTwoSlotsAndOfferTheThird) {
    MakePlayer("Otto");
    Open();
    EXPECT_EQ(cashier->GetCharacterCount(), 2);
    EXPECT_EQ(cashier->GetSelectedSlot(), 0);
    EXPECT_EQ(cashier->GetSlotText(0)->GetText(), "Vera");
    EXPECT_EQ(cashier->GetSlotText(1)->GetText(), "Otto");
    EXPECT_EQ(cashier->GetSlotText(2)->GetText(), "");
    // With players in slots 0 and 1, slot 2 is the one that makes a new player, so three buttons
    // take clicks and those after it do not.
    for (int i = 0; i < Cashier::SlotCount; ++i)
        EXPECT_EQ(Takes(std::string(Cashier::CharacterButtonPrefix) + std::to_string(i)), i <= 2) << i;
    f.Frame();
    // Each of the two players has a box, but there is just one border, as one slot is selected.
    // The slot on offer has its own picture and is not counted among the active boxes.
    EXPECT_EQ(f.Draw().CountQuads(Cashier::ActiveBoxTexture), 2);
    EXPECT_EQ(f.Draw().CountQuads(Cashier::ActiveBorderTexture), 1);
    EXPECT_EQ(f.Draw().CountQuads(Cashier::NewBoxTexture), 1);
    // The balances of the current player.
    EXPECT_EQ(cashier->GetDreamWorldText()->GetText(), "$5,000.00");
    EXPECT_EQ(cashier->GetVipText()->GetText(), "0");
}

// --- the first start ----------------------------------------------------------------------------------

TEST_F(CashierFirstStartTest, WithoutAPlayerTheWelcomeShowsAndTheNameEntrySlidesIn) {
    Open();
    ASSERT_TRUE(cashier->IsWelcomeShown());
    EXPECT_EQ(cashier->GetState(), CashierStateEnterName);
    EXPECT_EQ(f.StreamPath(cashier->GetVoiceSample(0)),
              std::string(Cashier::VoiceFolder) + "Tolvane-QuessalyIntro.ogg");
    // No level still and no balances without a player; the main buttons are hidden.
    f.Frame();
    // The still is counted by the name the screen itself reports, so this holds whatever picture
    // it would have picked.
    EXPECT_EQ(f.Draw().CountQuads(cashier->GetLevelStill()), 0);
    EXPECT_FALSE(cashier->GetPaletteA()->IsVisible());
    Settle();
    EXPECT_TRUE(cashier->GetNameBox()->IsInputEnabled());
    // While the welcome shows the buttons do nothing.
    cashier->GetNameBox()->SetText("Nadia", true);
    // The handlers are called directly, past the hit test and the button states. This shows that
    // they themselves refuse to act during the welcome, even with a valid name in the box.
    cashier->OnNameEntered(GUIEvent());
    cashier->OnButtonEvent(GUIEvent());
    EXPECT_EQ(cashier->GetState(), CashierStateEnterName);
    EXPECT_EQ(PlayerCount(), 0);
    // A release anywhere (here on the done button, which then does nothing) closes it and gives
    // the name box the focus.
    EnterName("Nadia");
    EXPECT_FALSE(cashier->IsWelcomeShown());
    EXPECT_EQ(PlayerCount(), 0);
    EXPECT_TRUE(cashier->GetNameBox()->HasFocus());
    // Forty frames give the pop-up time to fade out. The flag above changes at once, while the
    // alpha follows over the frames.
    f.Frame(40);
    EXPECT_LT(cashier->GetWelcomePopup().GetAlpha(), 0.01f);
    // The same call as before now makes the player, because the first click was used up by closing
    // the welcome.
    EnterName("Nadia");
    EXPECT_EQ(cashier->GetState(), CashierStateChooseAvatar);
    EXPECT_EQ(PlayerCount(), 1);
}

TEST_F(CashierFirstStartTest, ANewPlayerIsMadeChoosesAnAvatarAndPlays) {
    Open();
    Settle();
    // A release on this spot closes the welcome, so that the click in EnterName reaches the done
    // button instead of being used up.
    f.MoveToPixel(900.0f, 700.0f);
    f.Click();
    EnterName("Nadia");
    ASSERT_EQ(cashier->GetState(), CashierStateChooseAvatar);
    // Making a player also makes it current, which is how the test learns the new id. An id of -1
    // would mean that there is no current player.
    const int id = f.Roster().GetCurrentPlayerId();
    ASSERT_NE(id, -1);
    EXPECT_EQ(f.Roster().GetCurrentDreamWorldBalance(), 500000);
    EXPECT_EQ(f.Roster().GetCurrentRealWorldBalance(), 500000);
    EXPECT_EQ(f.StreamPath(cashier->GetVoiceSample(0)), std::string(Cashier::VoiceFolder) + "AvatarFlyout.ogg");
    Settle();
    ASSERT_TRUE(Takes("AvatarButton2"));

    // Looks at the first draw for this seed, then seeds again so that the click gets the same
    // number. This holds only while nothing else draws between the second seeding and the choice
    // of voice. An extra draw there would make the expected file wrong about half the time.
    SeedRandom(5);
    const uint32_t draw = RandomUInt32();
    SeedRandom(5);
    ClickButton("AvatarButton2");
    EXPECT_EQ(cashier->GetChosenAvatar(), CashierAvatarCatWoman);
    // An odd draw picks the second click voice and an even one the first, by the low bit alone.
    EXPECT_EQ(f.StreamPath(cashier->GetVoiceSample(0)),
              std::string(Cashier::VoiceFolder) + ((draw & 1u) ? "CatWomanClick2.ogg" : "CatWomanClick1.ogg"));
    EXPECT_EQ(cashier->GetInfoText()->GetText(), Cashier::AvatarDescriptions[2]);
    ClickButton(Cashier::InfoSelectButtonName);
    EXPECT_EQ(cashier->GetState(), CashierStateAvatarChosen);
    Settle();
    ASSERT_TRUE(Takes(Cashier::CreatePlayButtonName));
    ClickButton(Cashier::CreatePlayButtonName);
    EXPECT_EQ(f.SwitchRequests(), (std::vector<int32_t>{GameIdLobby}));
    // The avatar is in the player's file.
    PlayerRecord record;
    // Read back from the file and not from the roster's memory, so the test proves that the choice
    // was saved by the time the lobby is asked for.
    ASSERT_NE(f.Roster().ReadPlayerRecord(f.Roster().GetOwnerId(), id, record, PlayerRecordTypePlayer), 0);
    EXPECT_TRUE(record.avatarChosen);
    EXPECT_EQ(record.avatarType, CashierAvatarCatWoman);
    EXPECT_EQ(record.name, "Nadia");
}

// The avatar pop-up's Select and Close have only a mouse-over look, so with the stand-in art the
// pop-up's picture must show them: a framed caption inside each button, where the pop-up is drawn,
// and a click on the caption doing what the button does.
TEST_F(CashierFirstStartTest, TheStandInAvatarPopupShowsSelectAndCloseOnTheirButtons) {
    Open();
    Settle();
    f.MoveToPixel(900.0f, 700.0f);
    f.Click();
    EnterName("Nadia");
    ASSERT_EQ(cashier->GetState(), CashierStateChooseAvatar);
    Settle();
    // The ASSERT inside returns from the lambda only, so a failure there does not end the test.
    // Settle is needed before anything is measured, because the pop-up has to be at its final
    // place.
    const auto showPopup = [&] {
        ClickButton("AvatarButton1");
        Settle();
        ASSERT_EQ(cashier->GetChosenAvatar(), CashierAvatarQuessaly);
    };
    showPopup();
    // Where the pop-up is drawn, from this frame's quads.
    const Varnix2DQuad* popup = nullptr;
    // The loop does not stop at the first match, so if the picture is drawn more than once the
    // last quad drawn is used. The pointer is read right away, before another frame can replace
    // the quads.
    for (const Varnix2DQuad& quad : f.Draw().GetQuads())
        if (quad.textureName == Cashier::InfoPopupTexture) popup = &quad;
    ASSERT_NE(popup, nullptr);
    const WidgetTest::ScreenRect drawn = WidgetTest::ScreenRectOf(*popup);
    // Captions are placed relative to the centre of the drawn picture, in basis pixels. The drawn
    // rectangle is in screen fractions and is scaled as in ClickButton.
    const VarnixPoint centre{(drawn.x + drawn.width / 2.0f) * PixelBasisWidth,
                             (drawn.y + drawn.height / 2.0f) * PixelBasisHeight};
    const std::vector<PlacedCaption> captions =
        PlacedStandInCaptions("frontend/SinglePlayer10Cashier.assets", Cashier::InfoPopupTexture, centre);
    // Exactly two, so a stray third caption on the pop-up fails even when both buttons have their
    // own.
    EXPECT_EQ(captions.size(), 2u);

    // reached is asked twice: it must be false before the click and true after it, so the change
    // is known to come from the click.
    struct Item {
        const char* button;
        const char* word;
        std::function<bool()> reached;
    };
    // Close comes first because Select leaves the choose-avatar state and the pop-up could not be
    // tried again after it. Closing sets the chosen avatar back to none, and the loop then opens
    // the pop-up once more for Select.
    const Item items[] = {
        {Cashier::InfoCloseButtonName, "Close", [&] { return cashier->GetChosenAvatar() == CashierAvatarNone; }},
        {Cashier::InfoSelectButtonName, "Select", [&] { return cashier->GetState() == CashierStateAvatarChosen; }},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.button);
        if (cashier->GetChosenAvatar() == CashierAvatarNone) showPopup();
        VarnixButton* button = cashier->FindButton(item.button);
        ASSERT_NE(button, nullptr);
        const PlacedCaption* caption = CaptionInside(captions, ScreenRectToPixels(button->GetHitRect()));
        ASSERT_NE(caption, nullptr) << "no single caption inside the button";
        EXPECT_EQ(caption->words, item.word);
        EXPECT_TRUE(caption->shown);
        ASSERT_FALSE(item.reached());
        const VarnixPoint at = caption->Centre();
        f.MoveToPixel(at.x, at.y);
        // Gives the button a frame with the pointer over it before the press.
        f.Frame();
        f.Click();
        EXPECT_TRUE(item.reached());
        Settle();
    }
}

// Every other button of the cashier with only a mouse-over look: the picture under it shows its
// face at rest (the character list's background, the delete question, the name panel), a framed
// caption inside the button where that picture is drawn, and a click on the caption does what the
// button does.
TEST_F(CashierTest, TheStandInArtShowsEveryHoverOnlyButtonAtRest) {
    const std::string mainBackground = Cashier::BackgroundTextures[CashierStateMain];
    // picture names the texture that carries the button's resting face, prepare brings a freshly
    // opened screen to where the button is usable, and reached tells whether the button has done
    // its work.
    struct Item {
        const char* button;
        std::string picture;
        const char* word;
        std::function<void()> prepare;
        std::function<bool()> reached;
    };
    // The No and Yes buttons take input only once the delete question is up, so both entries ask
    // it first.
    const auto askDelete = [&] { ClickButton(Cashier::DeleteButtonName); };
    // The entries share one roster, and Yes deletes its only player. Entries that need a player,
    // such as Play or Delete, must therefore stand before Yes. Done can follow it, since the name
    // entry works without one.
    const Item items[] = {
        {Cashier::PlayButtonName, mainBackground, "Play", [] {},
         [&] { return f.SwitchRequests() == std::vector<int32_t>{GameIdLobby}; }},
        {Cashier::DeleteButtonName, mainBackground, "Delete player", [] {},
         [&] { return cashier->GetConfirmationGroup()->IsInputEnabled(); }},
        {Cashier::FundsButtonName, mainBackground, "Add funds", [] {}, [&] { return cashier->IsBankrollShown(); }},
        {Cashier::ExitButtonName, mainBackground, "Exit", [] {}, [&] { return f.Host().GetLastMenuEnabled() == 1; }},
        {Cashier::DeleteNoButtonName, Cashier::DeletePopupTexture, "No", askDelete,
         [&] { return !cashier->GetConfirmationGroup()->IsInputEnabled(); }},
        {Cashier::DeleteYesButtonName, Cashier::DeletePopupTexture, "Yes", askDelete,
         [&] { return PlayerCount() == 0; }},
        {Cashier::NameDoneButtonName, Cashier::NamePanelTexture, "Done",
         [&] {
             ClickButton(std::string(Cashier::CharacterButtonPrefix) + "1"); // the new player's slot
             Settle();
             cashier->GetNameBox()->SetText("Nina", true);
         },
         [&] { return cashier->GetState() == CashierStateChooseAvatar; }},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.button);
        // A new screen for each entry, so an open question or pop-up from the last button does not
        // carry over. What was done to the roster does.
        Open();
        item.prepare();
        // Moving the pointer away matters because the last entry's click left it on a button. The
        // test is about the look at rest, and a mouse-over picture would lie on top of it.
        f.MoveToPixel(1000.0f, 20.0f); // nothing under the pointer
        f.Frame();
        // Where the picture is drawn, from this frame's quads.
        const Varnix2DQuad* picture = nullptr;
        // As with the avatar pop-up, the last matching quad of the frame is the one measured.
        for (const Varnix2DQuad& quad : f.Draw().GetQuads())
            if (quad.textureName == item.picture) picture = &quad;
        ASSERT_NE(picture, nullptr) << item.picture << " is not drawn";
        const WidgetTest::ScreenRect drawn = WidgetTest::ScreenRectOf(*picture);
        const VarnixPoint centre{(drawn.x + drawn.width / 2.0f) * PixelBasisWidth,
                                 (drawn.y + drawn.height / 2.0f) * PixelBasisHeight};
        const std::vector<PlacedCaption> captions =
            PlacedStandInCaptions("frontend/SinglePlayer10Cashier.assets", item.picture, centre);
        VarnixButton* button = cashier->FindButton(item.button);
        ASSERT_NE(button, nullptr);
        // Checked apart from the caption, so a button that prepare failed to enable is reported as
        // such and not as a click without effect.
        ASSERT_TRUE(button->IsInputEnabled());
        const PlacedCaption* caption = CaptionInside(captions, ScreenRectToPixels(button->GetHitRect()));
        ASSERT_NE(caption, nullptr) << "no single caption inside the button";
        EXPECT_EQ(caption->words, item.word);
        EXPECT_TRUE(caption->shown);
        ASSERT_FALSE(item.reached());
        const VarnixPoint at = caption->Centre();
        f.MoveToPixel(at.x, at.y);
        f.Frame();
        f.Click();
        EXPECT_TRUE(item.reached());
    }
}

// The cashier has no place free of its buttons and pictures for the music player's panel (it
// would lie over the logo and the player's picture, and while a player is made over the welcome
// pop-up and the avatars, taking their clicks): the panel stays closed on every page, and leaving
// does not open it over the next screen.
TEST_F(CashierTest, TheMusicPanelStaysClosedAtTheCashier) {
    fs::create_directories(f.Root().Path("MP3s/Quessaly"));
    // The tone is written as WAV data under an mp3 name. It must be there before the music player
    // is constructed, as the very next check expects the file to have been counted.
    ASSERT_TRUE(WriteToneWav(f.Root().Path("MP3s/Quessaly/song.mp3"), 22050, 0.05));
    MP3PlayerClass music(nullptr, FrontEndFixture::ProfileFolder, nullptr);
    // With a song in the list, a closed panel can be put down to the cashier and not to an empty
    // music folder.
    ASSERT_EQ(music.GetFileCount(), 1);
    Open();
    EXPECT_FALSE(music.IsPanelShowing()) << "the character list";
    ClickButton(std::string(Cashier::CharacterButtonPrefix) + "1");
    EXPECT_EQ(cashier->GetState(), CashierStateEnterName);
    EXPECT_FALSE(music.IsPanelShowing()) << "the name entry";
    // Leaving is checked while the music player is still alive, since a panel held back by the
    // cashier could open at this moment.
    f.Leave();
    EXPECT_FALSE(music.IsPanelShowing()) << "after the cashier";
}

// Without a player the screen opens in another state, with the welcome on top, so the panel is
// checked there as well as on the character list.
TEST_F(CashierFirstStartTest, TheMusicPanelStaysClosedFromTheFirstStartsWelcome) {
    fs::create_directories(f.Root().Path("MP3s/Quessaly"));
    ASSERT_TRUE(WriteToneWav(f.Root().Path("MP3s/Quessaly/song.mp3"), 22050, 0.05));
    MP3PlayerClass music(nullptr, FrontEndFixture::ProfileFolder, nullptr);
    Open();
    ASSERT_TRUE(cashier->IsWelcomeShown());
    EXPECT_FALSE(music.IsPanelShowing());
    f.Leave();
    EXPECT_FALSE(music.IsPanelShowing());
}

// The new player's play button flashes: its look is drawn over the play picture at varying
// strength. With the stand-in art the two carry their words in the same place, so that the flash
// shows one word, not a second one beside it: the pixels that differ from each picture's own
// colour (its words, frame and size) are the same in both.
TEST(CashierStandIns, TheFlashingPlayLookCarriesThePicturesWordInTheSamePlace) {
    const std::string manifest = "frontend/SinglePlayer10Cashier.assets";
    const StandInAssetEntry picture = StandInEntry(manifest, Cashier::PlayPictureTexture);
    const StandInAssetEntry look = StandInEntry(manifest, "Offline/Shared/2010/Cashier2010/CharacterSelect/PlayBTN_MO.png");
    // Equal sizes are a precondition of the comparison below, where one index has to mean the same
    // pixel in both pictures.
    ASSERT_EQ(picture.width, look.width);
    ASSERT_EQ(picture.height, look.height);
    StandInAssetGenerator generator;
    const StandInCanvas drawn[2] = {generator.DrawImage(picture), generator.DrawImage(look)};
    // Marks the pixels far from the picture's own colour (the one at the middle of its left edge).
    auto marks = [](const StandInCanvas& canvas) {
        // The sample lies eight pixels in from the left edge and has to hit plain ground. If it
        // fell on the frame or on a letter, the background itself would count as marked.
        const StandInRgba own = canvas.Get(8, canvas.Height() / 2);
        std::vector<bool> marked;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x) {
                const StandInRgba p = canvas.Get(x, y);
                // The three channel differences are added up and must exceed 120. Differences of
                // 60, 40 and 20 make exactly 120 and leave the pixel unmarked; one more in any
                // channel marks it. Small shade differences are thus ignored while words stand
                // out.
                marked.push_back(std::abs(p.r - own.r) + std::abs(p.g - own.g) + std::abs(p.b - own.b) > 120);
            }
        return marked;
    };
    // Each picture is measured against its own colour, so the two may have different grounds and
    // still give the same marks.
    const std::vector<bool> a = marks(drawn[0]), b = marks(drawn[1]);
    size_t inA = 0, differing = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        inA += a[i] ? 1 : 0;
        differing += a[i] != b[i] ? 1 : 0;
    }
    // Two blank pictures would agree perfectly, so the first must have more than 100 marked pixels
    // before the comparison means anything.
    ASSERT_GT(inA, 100u) << "the picture shows no word";
    // Allows for slight differences at the edges of letters. With 500 marked pixels up to 49 may
    // differ, since 500 / 10 is 50 and the limit itself is excluded.
    EXPECT_LT(differing, inA / 10) << differing << " of " << inA << " marked pixels lie elsewhere in the flashing look";
}

// Each avatar has four voices in a row: two for the click, then two for the select. The low bit of
// the draw adds 0 or 1. For avatar 0 the click voices start at 9, so draw 2 gives 9 and draw 7
// gives 10, and the select voices are two higher, at 11 and 12.
TEST_F(CashierTest, TheClickAndSelectVoicesFollowTheLowBitOfTheDraw) {
    struct Case {
        int avatar;
        uint32_t draw;
        int click;
        int select;
    } cases[] = {{0, 2, 9, 11}, {0, 7, 10, 12}, {1, 4, 5, 7},   {1, 1, 6, 8},
                 {2, 0, 1, 3},  {2, 3, 2, 4},   {3, 8, 13, 15}, {3, 9, 14, 16}};
    for (const Case& c : cases) {
        EXPECT_EQ(Cashier::ClickVoiceFor(c.avatar, c.draw), c.click);
        EXPECT_EQ(Cashier::SelectVoiceFor(c.avatar, c.draw), c.select);
    }
    // Avatars run from 0 to 3. The values just outside on both sides give -1, meaning no voice.
    EXPECT_EQ(Cashier::ClickVoiceFor(-1, 0), -1);
    EXPECT_EQ(Cashier::ClickVoiceFor(4, 0), -1);
}

// --- names -------------------------------------------------------------------------------------------

TEST_F(CashierTest, BadNamesShowTheNameTakenPopupUntilTheNameChanges) {
    Open();
    ClickButton("CharacterButton1"); // the new-player slot
    ASSERT_EQ(cashier->GetState(), CashierStateEnterName);
    EXPECT_EQ(cashier->GetSelectedSlot(), 1);
    Settle();
    // Covers names that are too long (32 is one over the longest accepted name), empty, the
    // existing "Vera" in another case, or holding control characters or bytes outside ASCII. The
    // lengths given with the third and fifth std::string literals matter: without one, "Nul\0Name"
    // would be cut at its zero byte and become the valid name "Nul".
    const std::string names[] = {
        std::string(32, 'a'),
        "",
        "vERA",
        "VERA",
        std::string(300, 'x'),
        std::string("Ab\x01", 3),
        "Tab\tName",
        std::string("Nul\0Name", 8),
        "Caf\xC3\xA9",
    };
    for (const std::string& name : names) {
        // Traces the length and not the text, as some of these names hold characters that do not
        // print.
        SCOPED_TRACE(name.size());
        EnterName(name);
        EXPECT_TRUE(cashier->IsNameTakenShown());
        EXPECT_EQ(cashier->GetState(), CashierStateEnterName);
        EXPECT_EQ(PlayerCount(), 1);
        f.Frame(40);
        EXPECT_GT(cashier->GetNameTakenPopup().GetAlpha(), 0.99f);
        // One more character hides it.
        cashier->GetNameBox()->SetText(name + "z", true);
        f.Frame();
        EXPECT_FALSE(cashier->IsNameTakenShown());
        f.Frame(40);
        EXPECT_LT(cashier->GetNameTakenPopup().GetAlpha(), 0.01f);
    }
    // None of the failed attempts may have changed the current player.
    EXPECT_EQ(f.Roster().GetCurrentPlayerId(), f.PlayerId());
}

TEST_F(CashierTest, NamesWithSlashesOrDotsAreKeptAsTheyAreAndTouchNoOtherFile) {
    // The last name has 31 characters, the longest length that is accepted; 32 is refused in the
    // test above.
    const std::string names[] = {"a/b", "..", "../../x", std::string(31, 'n')};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Open();
        // The new-player slot comes right after the taken ones, so its index equals the number of
        // players. Each pass adds one player, which moves the slot from 1 to 2, 3 and 4.
        ClickButton(std::string(Cashier::CharacterButtonPrefix) + std::to_string(cashier->GetCharacterCount()));
        Settle();
        EnterName(name);
        ASSERT_EQ(cashier->GetState(), CashierStateChooseAvatar);
        const int id = f.Roster().GetCurrentPlayerId();
        PlayerRecord record;
        ASSERT_NE(f.Roster().ReadPlayerRecord(f.Roster().GetOwnerId(), id, record, PlayerRecordTypePlayer), 0);
        EXPECT_EQ(record.name, name);
    }
    // Nothing was made outside the game's own folders.
    for (const auto& entry : fs::recursive_directory_iterator(f.Root().Root())) {
        const std::string path = entry.path().string();
        EXPECT_EQ(path.find("/x"), std::string::npos) << path;
        EXPECT_NE(entry.path().filename(), "b") << path;
    }
}

// --- selecting -----------------------------------------------------------------------------------------

TEST_F(CashierTest, TwoClicksOnTheCurrentPlayerWithin500MsPlayAnd600MsApartDoNot) {
    Open();
    // Lets time pass first, so that the opening click cannot be taken for the second of a pair.
    f.FrameMs(1000);
    ClickButton("CharacterButton0");
    f.FrameMs(600);
    ClickButton("CharacterButton0");
    EXPECT_TRUE(f.SwitchRequests().empty());
    // The click that came too late still counts as the first of the next pair. The gaps are 600
    // and then 499 ms, and only the second gap is short enough to play.
    f.FrameMs(499);
    ClickButton("CharacterButton0");
    EXPECT_EQ(f.SwitchRequests(), (std::vector<int32_t>{GameIdLobby}));
}

TEST_F(CashierTest, SwitchingPlayersSavesTheOldSettingsThenLoadsTheNew) {
    const int otto = MakePlayer("Otto");
    f.SetAchievements(otto, 445);
    f.Roster().FindPlayer(otto)->avatarChosen = true;
    f.Roster().FindPlayer(otto)->avatarType = CashierAvatarQuessaly;
    // Otto's own settings, saved earlier.
    f.Settings().ambientVolume = 77;
    f.Settings().Save(FrontEndFixture::ProfileFolder, otto);
    f.Settings().ambientVolume = 33; // Vera's, not yet saved
    Open();
    EXPECT_EQ(cashier->GetLevelStill(), std::string(Cashier::LevelStillFolder) + "PharaohLvl1.png");

    ClickButton("CharacterButton1");
    EXPECT_EQ(f.Roster().GetCurrentPlayerId(), otto);
    EXPECT_EQ(cashier->GetSelectedSlot(), 1);
    EXPECT_EQ(f.Settings().ambientVolume, 77);
    // The still's name joins the avatar and the level: Otto was given the Quessaly avatar and 445
    // achievements, which is level 5.
    EXPECT_EQ(cashier->GetLevelStill(), std::string(Cashier::LevelStillFolder) + "QuessalyLvl5.png");
    // Vera's settings went to her file before Otto's were read.
    EXPECT_TRUE(Platform::FileExists(SettingsClass::GetFileName(FrontEndFixture::ProfileFolder, f.PlayerId())));

    // Keeps this click well apart from the last one, so it is a plain selection and not half of a
    // double click.
    f.FrameMs(1000);
    ClickButton("CharacterButton0");
    EXPECT_EQ(f.Roster().GetCurrentPlayerId(), f.PlayerId());
    // This proves the order of saving and loading. Had Otto's settings been read before Vera's
    // were written, her file would now hold 77.
    EXPECT_EQ(f.Settings().ambientVolume, 33);
    EXPECT_TRUE(f.SwitchRequests().empty());
}

TEST_F(CashierTest, ANewPlayerStartsFromDefaultSettingsAndThePlayerBeforeKeepsItsOwn) {
    f.Settings().ambientVolume = 12;
    Open();
    ClickButton("CharacterButton1");
    Settle();
    EnterName("Otto");
    ASSERT_EQ(cashier->GetState(), CashierStateChooseAvatar);
    // Compared with a freshly constructed object, so the test still holds if the default volume is
    // changed.
    EXPECT_EQ(f.Settings().ambientVolume, SettingsClass().ambientVolume);
    // The settings in memory were reset for the new player, so a 12 here can only come from the
    // file that was saved for the earlier player.
    f.Settings().Load(FrontEndFixture::ProfileFolder, f.PlayerId());
    EXPECT_EQ(f.Settings().ambientVolume, 12);
}

// --- deleting ------------------------------------------------------------------------------------------

TEST_F(CashierTest, DeletingAPlayerAsksFirstAndNoKeepsThePlayer) {
    Open();
    ClickButton(Cashier::DeleteButtonName);
    EXPECT_TRUE(cashier->GetConfirmationGroup()->IsInputEnabled());
    EXPECT_FALSE(cashier->GetPaletteA()->IsInputEnabled());
    // The list is still drawn under the confirmation.
    f.Frame();
    EXPECT_EQ(f.Draw().CountQuads(Cashier::DeletePopupTexture), 1);
    EXPECT_EQ(f.Draw().CountQuads(Cashier::ActiveBoxTexture), 1);
    // Its buttons take no click.
    ClickButton("CharacterButton1");
    EXPECT_EQ(cashier->GetState(), CashierStateMain);
    ClickButton(Cashier::DeleteNoButtonName);
    EXPECT_FALSE(cashier->GetConfirmationGroup()->IsInputEnabled());
    EXPECT_TRUE(cashier->GetPaletteA()->IsInputEnabled());
    EXPECT_EQ(PlayerCount(), 1);
}

TEST_F(CashierTest, DeletingTheLastPlayerReturnsToTheNameEntry) {
    Open();
    ClickButton(Cashier::DeleteButtonName);
    ClickButton(Cashier::DeleteYesButtonName);
    EXPECT_EQ(PlayerCount(), 0);
    EXPECT_EQ(f.Roster().GetCurrentPlayerId(), -1);
    EXPECT_EQ(cashier->GetState(), CashierStateEnterName);
    // With the list empty, the slot that takes the new player is the first one.
    EXPECT_EQ(cashier->GetSelectedSlot(), 0);
    EXPECT_FALSE(cashier->GetPaletteA()->IsInputEnabled());
    EXPECT_FALSE(cashier->GetPaletteA()->IsVisible());
    EXPECT_FALSE(cashier->GetConfirmationGroup()->IsInputEnabled());
    Settle();
    // Uses the deleted player's own name, which must be free again and not be refused as taken.
    EnterName("Vera");
    EXPECT_EQ(cashier->GetState(), CashierStateChooseAvatar);
}

TEST_F(CashierTest, DeletingOneOfTwoPlayersMakesTheOtherCurrentWithItsSettings) {
    const int otto = MakePlayer("Otto");
    f.Settings().ambientVolume = 61;
    f.Settings().Save(FrontEndFixture::ProfileFolder, otto);
    // Clears the 61 from memory, so that finding it after the delete proves that Otto's file was
    // loaded.
    f.Settings().SetDefaults();
    Open();
    ClickButton(Cashier::DeleteButtonName);
    ClickButton(Cashier::DeleteYesButtonName);
    EXPECT_EQ(PlayerCount(), 1);
    EXPECT_EQ(f.Roster().GetCurrentPlayerId(), otto);
    EXPECT_EQ(cashier->GetState(), CashierStateMain);
    // Otto moves up from slot 1 to slot 0, as the list has no gaps.
    EXPECT_EQ(cashier->GetSlotText(0)->GetText(), "Otto");
    EXPECT_EQ(f.Settings().ambientVolume, 61);
    EXPECT_TRUE(cashier->GetPaletteA()->IsInputEnabled());
}

TEST_F(CashierTest, ADeletedPlayersOtherFilesGoWithItSoALaterPlayerStartsAfresh) {
    // Kept in a variable, because the files are still looked up under this id after the player is
    // gone.
    const int id = f.PlayerId();
    f.SetAchievements(id, 60);
    f.WriteStatsFile(GameIdPrizeVault, id, std::vector<uint8_t>(272, 1));
    f.WriteStatsFile(GameIdLobby, id, {1, 1, 1, 0});
    f.WriteStatsFile(260, id, std::vector<uint8_t>(64, 7));
    // The last argument selects a second stats file for the same game and player. It is written
    // directly, so the test covers both files of game 260.
    const std::string dreamWorld = StatsManager::MakeStatsFileName(FrontEndFixture::ProfileFolder, 260, id, true);
    Platform::WriteFileAtomic(dreamWorld, std::vector<uint8_t>(64, 7));
    f.Settings().Save(FrontEndFixture::ProfileFolder, id);
    // Another player's files stay.
    const int otto = MakePlayer("Otto");
    f.WriteStatsFile(260, otto, std::vector<uint8_t>(64, 9));
    f.Settings().Save(FrontEndFixture::ProfileFolder, otto);

    Open();
    ClickButton(Cashier::DeleteButtonName);
    ClickButton(Cashier::DeleteYesButtonName);
    // An empty result stands for a file that is gone; each of these was written with contents
    // above.
    for (int game : {static_cast<int>(GameIdPrizeVault), static_cast<int>(GameIdLobby), 260})
        EXPECT_TRUE(f.ReadStatsFile(game, id).empty()) << game;
    EXPECT_FALSE(Platform::FileExists(dreamWorld));
    EXPECT_FALSE(Platform::FileExists(AchievementStore::MakeAchievementFileName(FrontEndFixture::ProfileFolder, id)));
    EXPECT_FALSE(Platform::FileExists(SettingsClass::GetFileName(FrontEndFixture::ProfileFolder, id)));
    // The store's own count must drop as well as the file, or a later player given the same id
    // would start with these achievements.
    EXPECT_EQ(f.Achievements().CountEarned(id), 0);
    EXPECT_EQ(f.ReadStatsFile(260, otto), std::vector<uint8_t>(64, 9));
    EXPECT_TRUE(Platform::FileExists(SettingsClass::GetFileName(FrontEndFixture::ProfileFolder, otto)));
}

// The result is the number of files removed. The id -1, which the roster uses for no current
// player, and an id without files both give 0.
TEST(PlayerFilesRemoverTest, ANonPlayerRemovesNothingAndMissingFilesAreNoError) {
    TempGameRoot root;
    EXPECT_EQ(PlayerFilesRemover::RemoveFilesOf("Ulmarch", -1), 0);
    EXPECT_EQ(PlayerFilesRemover::RemoveFilesOf("Ulmarch", 5), 0);
}

// --- additional funds -----------------------------------------------------------------------------------

TEST(CashierFundsRuleTest, LowBalancesAreToppedUpAndHighOnesRefused) {
    // A balance below 50000 gets 250000 added, and each balance is judged by itself. So 49999
    // becomes 299999 while a 50000 beside it stays as it is. The amount is added, not set: -100
    // ends at 249900. The request is granted if at least one balance was low.
    struct Case {
        int64_t dream, real;
        bool granted;
        int64_t dreamAfter, realAfter;
    } cases[] = {
        {49999, 50000, true, 299999, 50000},     {50000, 49999, true, 50000, 299999},
        {50000, 50000, false, 50000, 50000},     {0, 0, true, 250000, 250000},
        {-1, 50000, true, 249999, 50000},        {-100, -100, true, 249900, 249900},
        {250000, 250000, false, 250000, 250000}, {49999, 49999, true, 299999, 299999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dream) + " " + std::to_string(c.real));
        // The function changes its arguments in place, so it works on copies and the table keeps
        // the starting values.
        int64_t dream = c.dream, real = c.real;
        EXPECT_EQ(Cashier::GrantAdditionalFunds(dream, real), c.granted);
        EXPECT_EQ(dream, c.dreamAfter);
        EXPECT_EQ(real, c.realAfter);
    }
}

TEST_F(CashierTest, TheFundsButtonGrantsOnceThenRefusesWithThePopupAndTheVoice) {
    // Both balances are brought under the limit of 50000 before the click. The player's usual
    // 500000 would be refused.
    f.Roster().SetCurrentDreamWorldBalance(0);
    f.Roster().SetCurrentRealWorldBalance(0);
    Open();
    ClickButton(Cashier::FundsButtonName);
    EXPECT_EQ(f.Roster().GetCurrentDreamWorldBalance(), 250000);
    EXPECT_EQ(f.Roster().GetCurrentRealWorldBalance(), 250000);
    EXPECT_FALSE(cashier->IsBankrollShown());
    f.Frame();
    EXPECT_EQ(cashier->GetRealWorldText()->GetText(), "$2,500.00");
    // The grant is in the player's file at once.
    PlayerRecord record;
    f.Roster().ReadPlayerRecord(f.Roster().GetOwnerId(), f.PlayerId(), record, PlayerRecordTypePlayer);
    EXPECT_EQ(record.realWorldBalance, 250000);
    EXPECT_EQ(record.dreamWorldBalance, 250000);

    // The first grant left 250000 in each balance, which is above the limit, so the same button
    // now refuses.
    ClickButton(Cashier::FundsButtonName);
    EXPECT_TRUE(cashier->IsBankrollShown());
    EXPECT_EQ(f.StreamPath(cashier->GetVoiceSample(0)), std::string(Cashier::VoiceFolder) + "NoAddlFundsForYou.ogg");
    EXPECT_EQ(f.Roster().GetCurrentDreamWorldBalance(), 250000);
    // A release elsewhere leaves the pop-up; one inside it closes it.
    f.MoveToPixel(600.0f, 100.0f);
    f.Click();
    EXPECT_TRUE(cashier->IsBankrollShown());
    f.MoveTo(Cashier::BankrollRect);
    f.Click();
    EXPECT_FALSE(cashier->IsBankrollShown());
    // Any button closes it too.
    ClickButton(Cashier::FundsButtonName);
    ASSERT_TRUE(cashier->IsBankrollShown());
    // The click is not used up by closing the pop-up: the button also does its own work and asks
    // for the lobby. This differs from the welcome, where the closing click does nothing else.
    ClickButton(Cashier::PlayButtonName);
    EXPECT_FALSE(cashier->IsBankrollShown());
    EXPECT_EQ(f.SwitchRequests(), (std::vector<int32_t>{GameIdLobby}));
}

// The grant is written to the player's file by the click itself: a game killed right after it
// (no frame, no other save) still has the funds on disk. The balances before the click are set in
// memory only, so the file holds $5,000 in each world until something writes it.
TEST_F(CashierTest, AGrantIsInThePlayersFileBeforeAnyOtherSave) {
    // The first pair is set in memory and the second is what the file must hold after the click.
    // For 500000 and -300, just the second is low, giving -300 + 250000 = 249700, while the first
    // is written out unchanged.
    struct Case {
        int64_t dream, real;
        int64_t dreamOnDisk, realOnDisk;
    } cases[] = {
        {1000, 500000, 251000, 500000},
        {500000, -300, 500000, 249700},
        {49999, 0, 299999, 250000},
    };
    Open();
    const std::string file =
        f.Roster().GetPlayerRecordPath(f.Roster().GetOwnerId(), f.PlayerId(), PlayerRecordTypePlayer);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dream) + " " + std::to_string(c.real));
        f.Roster().SetCurrentDreamWorldBalance(c.dream);
        f.Roster().SetCurrentRealWorldBalance(c.real);
        // The file still has the values of the last write: 500000 twice before the first case, and
        // the result of the case before after that. The check makes sure that the expected numbers
        // are not there already, which would prove nothing about the click.
        PlayerRecord before;
        ASSERT_NE(f.Roster().ReadPlayerRecord(f.Roster().GetOwnerId(), f.PlayerId(), before, PlayerRecordTypePlayer),
                  0);
        // The file does not hold the balances the grant makes yet.
        ASSERT_FALSE(before.dreamWorldBalance == c.dreamOnDisk && before.realWorldBalance == c.realOnDisk);

        ClickButton(Cashier::FundsButtonName);

        // Read right after the click with no frame in between. A frame here would let a later save
        // hide a missing write.
        PlayerRecord onDisk;
        ASSERT_NE(f.Roster().ReadPlayerRecord(f.Roster().GetOwnerId(), f.PlayerId(), onDisk, PlayerRecordTypePlayer), 0)
            << file;
        EXPECT_EQ(onDisk.dreamWorldBalance, c.dreamOnDisk);
        EXPECT_EQ(onDisk.realWorldBalance, c.realOnDisk);
        EXPECT_EQ(onDisk.name, "Vera");
    }
    // A refused request writes nothing new.
    const std::vector<uint8_t> bytes = ReadFileBytes(Platform::ResolvePath(file));
    ASSERT_FALSE(bytes.empty());
    ClickButton(Cashier::FundsButtonName);
    EXPECT_TRUE(cashier->IsBankrollShown());
    EXPECT_EQ(ReadFileBytes(Platform::ResolvePath(file)), bytes);
}

// --- voices ----------------------------------------------------------------------------------------------

TEST_F(CashierTest, ScheduledVoicesPlayOnceTheirTimeHasPassed) {
    Open();
    // The arguments are the voice, the sample it plays on and the delay in milliseconds. The two
    // voices use different samples, so neither replaces the other.
    cashier->ScheduleVoice(Cashier::VoiceTabPopUp, 1, 700);
    cashier->ScheduleVoice(Cashier::VoicePlayButtonAppear, 2, 1100);
    // At exactly 700 ms the voice is still waiting. It plays once the time is past that, which the
    // single millisecond below shows.
    f.FrameMs(700);
    EXPECT_EQ(cashier->GetPendingVoice(1), Cashier::VoiceTabPopUp);
    f.FrameMs(1);
    EXPECT_EQ(cashier->GetPendingVoice(1), -1);
    EXPECT_EQ(f.StreamPath(cashier->GetVoiceSample(1)), std::string(Cashier::VoiceFolder) + "TabPopUp.ogg");
    EXPECT_EQ(cashier->GetPendingVoice(2), Cashier::VoicePlayButtonAppear);
    // Brings the total to 700 + 1 + 400 = 1101 ms, just past the 1100 of the second voice.
    f.FrameMs(400);
    EXPECT_EQ(cashier->GetPendingVoice(2), -1);
    EXPECT_EQ(f.StreamPath(cashier->GetVoiceSample(2)), std::string(Cashier::VoiceFolder) + "PlayButtonAppear.ogg");
    // A later call replaces the pending voice; ids past the table are ignored.
    cashier->ScheduleVoice(Cashier::VoiceTabPopUp, 0, 100);
    cashier->ScheduleVoice(Cashier::VoiceAvatarFlyout, 0, 100);
    EXPECT_EQ(cashier->GetPendingVoice(0), Cashier::VoiceAvatarFlyout);
    // Neither call may touch sample 1, which therefore still has the tab voice from before.
    cashier->PlayVoice(22, 1);
    cashier->PlayVoice(20, 1);
    EXPECT_EQ(f.StreamPath(cashier->GetVoiceSample(1)), std::string(Cashier::VoiceFolder) + "TabPopUp.ogg");
}

TEST_F(CashierTest, ChoosingTheAvatarSchedulesTheTabAndPlayButtonVoices) {
    Open();
    ClickButton("CharacterButton1");
    Settle();
    EnterName("Otto");
    Settle();
    ClickButton("AvatarButton3");
    ClickButton(Cashier::InfoSelectButtonName);
    ASSERT_EQ(cashier->GetState(), CashierStateAvatarChosen);
    // This check and the next hold together: sample 1 already has the tab voice, and the same
    // voice still waits on that sample for later.
    EXPECT_EQ(f.StreamPath(cashier->GetVoiceSample(1)), std::string(Cashier::VoiceFolder) + "TabPopUp.ogg");
    EXPECT_EQ(cashier->GetPendingVoice(1), Cashier::VoiceTabPopUp);
    EXPECT_EQ(cashier->GetPendingVoice(2), Cashier::VoicePlayButtonAppear);
    // The play picture stays invisible for 1250 ms.
    f.FrameMs(1200);
    EXPECT_EQ(cashier->GetPendingVoice(2), -1);
    // Less or equal, because the alpha may lie below zero while the picture waits for its time.
    EXPECT_LE(cashier->GetPlayPicture().GetAlpha(), 0.0f);
    EXPECT_FALSE(Takes(Cashier::CreatePlayButtonName));
    Settle();
    EXPECT_TRUE(Takes(Cashier::CreatePlayButtonName));
    // The tabs arrived.
    EXPECT_NEAR(cashier->GetTabImage(1).GetAlpha(), 1.0f, 1e-6f);
}

TEST_F(CashierTest, EveryPictureTheCashierLoadsIsInItsManifest) {
    // Starts at -1 for a player who has chosen no avatar, then goes through the four avatars, as
    // the pictures loaded depend on the choice.
    for (int avatar = -1; avatar < 4; ++avatar) {
        f.Roster().FindPlayer(f.PlayerId())->avatarChosen = avatar >= 0;
        f.Roster().FindPlayer(f.PlayerId())->avatarType = avatar;
        f.SetAchievements(f.PlayerId(), 0);
        Open();
        // Together with the 0 set before Open this makes five achievement counts for each avatar,
        // the highest being the one that gives the level 5 still.
        for (int earned : {50, 175, 325, 445}) {
            f.SetAchievements(f.PlayerId(), earned);
            // The count was changed behind the screen's back, so the still has to be picked again
            // by hand for its picture to be loaded.
            cashier->RefreshLevelStill();
        }
    }
    // Checked once at the end, so a failure lists the missing pictures of all avatars and levels
    // together.
    EXPECT_EQ(f.TexturesLoadedOutsideTheManifests(), std::vector<std::string>{});
}
