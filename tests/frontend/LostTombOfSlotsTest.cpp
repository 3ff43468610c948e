/*
 * Drives the tomb catalogue through its entering, browsing, welcome, purchase and leaving states
 * with mouse events and a test clock. The fixture opens a tomb on a recording host, then moves it
 * on frame by frame, so movies and blinking run on simulated time and no test waits. Results are
 * read from three places: the tomb's own state, the textures recorded for the latest frame, and
 * the events or web page calls caught by the host and the spawner. No browser is started, because
 * the spawner only stores its arguments.
 */
#include "frontend/LostTombOfSlots.h"

#include "engine/GameEventCode.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "frontend/FrontEndFixture.h"
#include "frontend/SinglePlayerDownloadsMenu.h"
#include "platform/Clock.h"
#include "platform/WebPage.h"
#include "support/RecordingGameHost.h"

#include <OIS/OISMouse.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Tomb = LostTombOfSlots;

namespace {

// A host whose drop-down menu can be open.
class MenuHost : public RecordingGameHost {
public:
    bool IsMenuOpen() override { return menuOpen; }
    bool menuOpen = false;
};

class CatalogueTest : public ::testing::Test {
protected:
    // The spawner reports success, so the tomb sees each page as opened while the arguments are
    // merely collected in `opened`.
    void SetUp() override {
        Platform::SetWebPageSpawner([this](const std::vector<std::string>& argv) {
            opened.push_back(argv);
            return true;
        });
    }
    // The spawner holds a pointer to this fixture, so it has to be taken out before the fixture
    // goes; the tomb goes first, while the host it points to still exists.
    void TearDown() override {
        tomb.reset();
        Platform::SetWebPageSpawner(nullptr);
    }

    // A catalogue, opened and its entering movie played; with `welcome` its welcome pop-up shows.
    Tomb& OpenTomb(bool welcome = false) {
        tomb = std::make_unique<Tomb>(&host);
        tomb->Open(welcome);
        // At most 200 frames of 20 ms, four simulated seconds, are given to the entering movie. A
        // tomb stuck in that state leaves the loop and fails the caller's state check instead of
        // hanging.
        for (int i = 0; i < 200 && tomb->GetState() == TombEntering; ++i)
            Frame();
        return *tomb;
    }
    // The clock moves before the update so that the frame sees the new time, and BeginFrame clears
    // the recorded quads, so a later CountQuads speaks of this frame alone.
    void Frame(uint32_t ms = 20) {
        Platform::AdvanceTestClock(ms);
        f.Draw().BeginFrame();
        tomb->Update();
        tomb->Draw(-1);
        UpdateAllSamples();
    }
    // Mouse positions are fractions of the screen, so the rectangle's centre is divided by the
    // pixel basis. The position is set first because the event itself carries an empty mouse
    // state.
    void MoveTo(const VarnixRect& pixels) {
        SetMousePosition((pixels.x + pixels.width / 2.0f) / PixelBasisWidth,
                         (pixels.y + pixels.height / 2.0f) / PixelBasisHeight);
        tomb->MouseMoved(OIS::MouseEvent(nullptr, mouseState));
    }
    // Returns what the release reports, which tells whether the tomb handled the click; the result
    // of the press is dropped.
    bool ClickAt(const VarnixRect& pixels) {
        MoveTo(pixels);
        tomb->MousePressed(OIS::MouseEvent(nullptr, mouseState), OIS::MB_Left);
        return tomb->MouseReleased(OIS::MouseEvent(nullptr, mouseState), OIS::MB_Left);
    }
    // The ids of the games the host was asked to switch to, in order; an empty list means that no
    // machine was started.
    std::vector<int32_t> Switches() const {
        std::vector<int32_t> ids;
        for (const auto& e : host.GetEvents())
            if (e.event == GameEventSwitchGame) ids.push_back(e.a);
        return ids;
    }
    // The address of each page opened, in order.
    std::vector<std::string> Pages() const {
        std::vector<std::string> pages;
        for (const auto& argv : opened)
            pages.push_back(argv.empty() ? std::string() : argv.back());
        return pages;
    }

    FrontEndFixture f;
    MenuHost host;
    std::unique_ptr<Tomb> tomb;
    OIS::MouseState mouseState;
    std::vector<std::vector<std::string>> opened;
};

} // namespace

TEST_F(CatalogueTest, AnInstalledMachineStartsAtOnce) {
    // The library is remade after the install and before the tomb opens, so that the catalogue
    // finds game 144, which belongs to machine 0.
    f.Install(144);
    f.RemakeLibrary();
    OpenTomb();
    ASSERT_EQ(tomb->GetState(), TombBrowsing);
    EXPECT_TRUE(ClickAt(Tomb::Machines[0].rect));
    EXPECT_EQ(Switches(), (std::vector<int32_t>{144}));
    EXPECT_EQ(tomb->GetState(), TombBrowsing);
    EXPECT_TRUE(opened.empty());
    // Installed machines are drawn in colour, the others grey.
    Frame();
    EXPECT_EQ(f.Draw().CountQuads(Tomb::GetGreyTexture(0)), 0);
    EXPECT_EQ(f.Draw().CountQuads(Tomb::GetGreyTexture(1)), 1);
}

TEST_F(CatalogueTest, AMachineNotInstalledOpensItsPurchasePageThroughTheWebPageHelper) {
    OpenTomb();
    ClickAt(Tomb::Machines[3].rect);
    EXPECT_TRUE(Switches().empty());
    ASSERT_EQ(tomb->GetState(), TombPurchase);
    Frame();
    EXPECT_EQ(f.Draw().CountQuads(Tomb::PurchasePopupTexture), 1);
    EXPECT_TRUE(ClickAt(Tomb::PurchaseBuyRect));
    EXPECT_TRUE(ClickAt(Tomb::PurchaseMoreInfoRect));
    // Two clicks give exactly two pages in click order, the machine's own store link and then the
    // home page.
    EXPECT_EQ(Pages(), (std::vector<std::string>{Tomb::GetStoreLink(3), Tomb::HomePageAddress}));
    // The page goes to the helper as one argument: no shell reads it.
    for (const auto& argv : opened) {
        ASSERT_FALSE(argv.empty());
        EXPECT_NE(argv.front(), "sh");
        EXPECT_NE(argv.front(), "/bin/sh");
    }
    // The pop-up stays open until closed.
    EXPECT_EQ(tomb->GetState(), TombPurchase);
    EXPECT_TRUE(ClickAt(Tomb::PurchaseCloseRect));
    EXPECT_EQ(tomb->GetState(), TombBrowsing);
    EXPECT_EQ(tomb->GetPickedMachine(), -1);
}

TEST_F(CatalogueTest, MachineTenBuysFromTheStoresCategoryPage) {
    OpenTomb();
    ClickAt(Tomb::Machines[10].rect);
    ClickAt(Tomb::PurchaseBuyRect);
    EXPECT_EQ(Pages(), (std::vector<std::string>{Tomb::StoreCategoryAddress}));
    // Machine 10 is the one exception: every other index must give a link that differs from the
    // category page.
    for (int i = 0; i < Tomb::MachineCount; ++i) {
        if (i != 10) {
            EXPECT_NE(Tomb::GetStoreLink(i), Tomb::StoreCategoryAddress) << i;
        }
    }
}

TEST_F(CatalogueTest, TheWelcomeFollowsTheEnteringMovieAndItsCloseLeadsToBrowsing) {
    OpenTomb(true);
    ASSERT_EQ(tomb->GetState(), TombWelcome);
    // Machines take no clicks under the welcome.
    ClickAt(Tomb::Machines[0].rect);
    EXPECT_EQ(tomb->GetState(), TombWelcome);
    ClickAt(Tomb::WelcomeStoreRect);
    EXPECT_EQ(Pages(), (std::vector<std::string>{Tomb::StoreCategoryAddress}));
    ClickAt(Tomb::WelcomeCloseRect);
    EXPECT_EQ(tomb->GetState(), TombBrowsing);
}

TEST_F(CatalogueTest, TheDownloadsButtonBlinksEvery650Ms) {
    OpenTomb();
    // The pointer rests in the top left corner, away from the button, so that the blink and not a
    // mouse-over lights the highlight.
    MoveTo({0.0f, 0.0f, 1.0f, 1.0f});
    // Samples every 50 ms over four seconds: the highlight follows the blink flag, which turns
    // over once per interval of more than 650 ms.
    std::vector<bool> lit;
    for (int i = 0; i < 80; ++i) {
        Frame(50);
        const bool drawn = f.Draw().CountQuads(Tomb::DownloadsHighlightTexture) == 1;
        EXPECT_EQ(drawn, tomb->IsBlinkOn()) << i;
        lit.push_back(drawn);
    }
    int changes = 0;
    size_t runStart = 0;
    for (size_t i = 1; i < lit.size(); ++i) {
        if (lit[i] == lit[i - 1]) continue;
        // The run before the first change began before sampling did, so its length is unknown and
        // it is not measured. Later runs hold 14 samples: 13 frames make 650 ms, which is not yet
        // more than 650, and the 14th makes 700.
        if (changes > 0) {
            // Every whole run lasts 700 ms at 50 ms frames (the first frame past 650 ms).
            EXPECT_EQ((i - runStart) * 50, 700u) << i;
        }
        runStart = i;
        ++changes;
    }
    EXPECT_GE(changes, 5);
}

TEST_F(CatalogueTest, NoMachineIsPickedWhileTheDownloadsPopupOrTheMenuIsOpen) {
    OpenTomb();
    VarnixSample* over = tomb->GetMouseOverSound();
    const int before = f.Starts(over);
    f.Downloads()->SetVisible(true);
    MoveTo(Tomb::Machines[4].rect);
    Frame();
    EXPECT_EQ(tomb->GetPickedMachine(), -1);
    EXPECT_EQ(f.Starts(over), before);
    f.Downloads()->SetVisible(false);

    host.menuOpen = true;
    Frame();
    EXPECT_EQ(tomb->GetPickedMachine(), -1);
    EXPECT_EQ(f.Starts(over), before);

    host.menuOpen = false;
    // The pointer has not moved since it was put on machine 4, so a plain frame has to pick the
    // machine once the menu closes, and the sound starts once.
    Frame();
    EXPECT_EQ(tomb->GetPickedMachine(), 4);
    EXPECT_EQ(f.Starts(over), before + 1);
    EXPECT_EQ(f.Draw().CountQuads(Tomb::GetNameTagTexture(4)), 1);
}

TEST_F(CatalogueTest, TheDoorLeavesThroughTheLeavingMovie) {
    OpenTomb();
    const int transitions = f.Starts(tomb->GetTransitionSound());
    ClickAt(Tomb::ReturnDoorRect);
    EXPECT_EQ(tomb->GetState(), TombLeaving);
    EXPECT_EQ(f.Starts(tomb->GetTransitionSound()), transitions + 1);
    EXPECT_TRUE(tomb->IsOpen());
    for (int i = 0; i < 200 && tomb->IsOpen(); ++i)
        Frame();
    EXPECT_FALSE(tomb->IsOpen());
    EXPECT_FALSE(tomb->IsVisible());
}

TEST_F(CatalogueTest, FailedMoviesNeitherHangTheEntranceNorTheExit) {
    // The failure is set before the tomb is made, so both its entering and its leaving movie are
    // affected; one frame after the door click is then enough to close it.
    f.FailMovie("TombOfLostSlots");
    OpenTomb();
    EXPECT_EQ(tomb->GetState(), TombBrowsing);
    ClickAt(Tomb::ReturnDoorRect);
    Frame();
    EXPECT_FALSE(tomb->IsOpen());
}

TEST_F(CatalogueTest, TheExitPopupQuitsOrCloses) {
    OpenTomb();
    ClickAt(Tomb::ExitRect);
    ASSERT_TRUE(tomb->IsExitPopupOpen());
    EXPECT_TRUE(ClickAt(Tomb::Machines[0].rect)); // handled, nothing done
    EXPECT_TRUE(Switches().empty());
    ClickAt(Tomb::ExitPopupCancelRect);
    EXPECT_FALSE(tomb->IsExitPopupOpen());
    ClickAt(Tomb::ExitRect);
    ClickAt(Tomb::ExitPopupExitRect);
    EXPECT_EQ(host.Count(GameEventQuit), 1);
}
