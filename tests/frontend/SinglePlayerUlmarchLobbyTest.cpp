#include "frontend/SinglePlayerUlmarchLobby.h"

#include "app/SinglePlayerUlmarchMenu.h"
#include "engine/GameIds.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "frontend/FrontEndFixture.h"
#include "frontend/LostTombOfSlots.h"
#include "frontend/MP3PlayerClass.h"
#include "frontend/SinglePlayerDownloadsMenu.h"
#include "frontend/StandInButtonCaptions.h"
#include "platform/MessageBox.h"
#include "progress/StatsManager.h"
#include "support/ToneFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using Lobby = SinglePlayerUlmarchLobby;
namespace fs = std::filesystem;

namespace {

constexpr VarnixRect kNowhere{1000.0f, 10.0f, 2.0f, 2.0f}; // upper right corner, no hot spot

// Shared setup for the lobby tests. The fixture member runs the screens and records their effects,
// while the lobby pointer follows whichever lobby was opened last. Googletest builds a new
// LobbyTest for each test, so neither carries over from one test to the next.
class LobbyTest : public ::testing::Test {
protected:
    // The lobby loaded; with `dismissWelcome` the first release has closed the welcome pop-up.
    Lobby* Open(bool dismissWelcome = true) {
        // Open may be called several times in one test, each call being a new visit. The member is
        // replaced here, so pointers and references taken from the earlier lobby must not be used
        // afterwards.
        lobby = f.StartScreen<Lobby>();
        const std::vector<int> progress = f.Load();
        // Load returns the progress values in order. A last value of 100 means that the loading
        // stages ran to their end, which the clicks below rely on, because input before that is
        // swallowed.
        EXPECT_EQ(progress.back(), 100);
        f.Frame();
        // The pop-up shows only while the saved record lacks its flag, so a second visit in the
        // same test skips this step. Clicking regardless would send a stray click into the lobby.
        if (dismissWelcome && lobby->IsWelcomeShowing()) {
            // The closing click is made away from the hot spots, so that the mouse does not rest
            // on a button or a place when the test proper starts.
            f.MoveTo(kNowhere);
            f.Click();
            f.Frame();
        }
        // Drops the events that opening caused, so that a test counts what it triggers itself.
        f.Host().ClearEvents();
        return lobby;
    }
    // Pans one view with the arrow and waits until the pan movie is over.
    void Pan(bool left) {
        // The arrows are relative to the current view: from the left view the right arrow leads to
        // the centre, and a second pan is needed to reach the right view.
        f.ClickAt(left ? Lobby::LeftArrowRect : Lobby::RightArrowRect);
        // The ASSERT macros return from the enclosing function, which is why Pan returns void.
        // They end Pan alone, not the test that called it.
        ASSERT_EQ(lobby->GetTransition(), TransitionPan);
        // Clicks are ignored until the transition is over, so a test that clicks straight after
        // Pan depends on this wait.
        ASSERT_TRUE(f.FramesUntil([&] { return lobby->GetTransition() == TransitionNone; }));
        f.Host().ClearEvents();
    }
    const VarnixRect& PlaceRect(int view, int place) { return Lobby::Places[view][place].rect; }
    // The unlock flags of the prize vault's record, as the vault writes them.
    void WriteUnlocks(std::initializer_list<int> locks) {
        // Lock k is the byte at offset 18 + k: WriteUnlocks({0, 3}) sets bytes 18 and 21 and
        // leaves the rest zero, meaning locked. With 272 bytes the largest index that fits is 253,
        // and there is no check for it. Call this before Open, so that the lobby finds the record
        // when it loads.
        std::vector<uint8_t> record(272, 0);
        for (int k : locks)
            record[static_cast<size_t>(18 + k)] = 1;
        f.WriteStatsFile(GameIdPrizeVault, f.PlayerId(), record);
    }
    // Reads the file back instead of asking the lobby, so it shows what was really saved and also
    // works after the lobby has gone.
    std::vector<uint8_t> LobbyRecord() { return f.ReadStatsFile(GameIdLobby, f.PlayerId()); }

    FrontEndFixture f;
    // Not deleted here. Leave destroys the lobby, so after it the pointer is stale until the next
    // Open.
    Lobby* lobby = nullptr;
};

} // namespace

// --- loading -----------------------------------------------------------------------------------------

TEST_F(LobbyTest, LoadsInTwentyStagesOfFiveAndThenPlaysTheCentreViewsMovies) {
    // Starts the screen without Open, because the test needs the full list of progress values, of
    // which Open checks just the last.
    lobby = f.StartScreen<Lobby>();
    std::vector<int> expected;
    // Twenty stages of five give 21 values, since the starting 0 is reported as well as the final
    // 100.
    for (int p = 0; p <= 100; p += 5)
        expected.push_back(p);
    EXPECT_EQ(f.Load(), expected);
    EXPECT_EQ(lobby->GetGameId(), GameIdLobby);
    EXPECT_EQ(lobby->GetView(), ViewCentre);
    EXPECT_TRUE(lobby->GetWaterMovie(ViewCentre)->IsPlaying());
    EXPECT_TRUE(lobby->GetCentreFlamesMovie()->IsPlaying());
    // Only the movies of the view on show may run; those of the side views have to wait for a pan.
    EXPECT_FALSE(lobby->GetWaterMovie(ViewLeft)->IsPlaying());
    EXPECT_FALSE(lobby->GetSideFlamesMovie(ViewRight, 0)->IsPlaying());
    // The ambience loops from LoadSounds on.
    EXPECT_EQ(f.Starts(lobby->GetAmbienceSound()), 1);
    EXPECT_TRUE(f.Logged(Lobby::ReadyLogLine));
}

TEST_F(LobbyTest, InputBeforeTheLoadEndsIsSwallowed) {
    lobby = f.StartScreen<Lobby>();
    f.MoveTo(Lobby::CashierRect);
    // Load has not been called. The click counts as handled, so nothing behind the lobby gets it,
    // yet it must not ask for the cashier.
    EXPECT_TRUE(f.Click());
    EXPECT_TRUE(f.SwitchRequests().empty());
}

TEST_F(LobbyTest, ThePanMoviesAndPicturesHaveTheirNames) {
    // The variant counts from zero while the file names count from one: variant 0 is Lock1 and
    // variant 2 is Lock3. The texture names below shift in the same way, so variant 1 ends in 2.
    EXPECT_EQ(Lobby::GetPanMoviePath(PanCentreToLeft, 0),
              "../../SinglePlayerUlmarch/Lobby/Gfx/Binks/CenterToLeft_Lock1.bik");
    EXPECT_EQ(Lobby::GetPanMoviePath(PanRightToCentre, 2),
              "../../SinglePlayerUlmarch/Lobby/Gfx/Binks/RightToCenter_Lock3.bik");
    EXPECT_EQ(Lobby::GetPanMovieTexture(PanLeftToCentre, 1), "10LobbyBinkLEFT_TO_CENTER2");
    // The last argument picks the mouse-over picture, with the ending _LockedMO instead of
    // _Locked. A lock that has no place in the given view yields an empty name, as lock 0 does in
    // the centre view.
    EXPECT_EQ(Lobby::GetLockTexture(0, ViewLeft, true), "SinglePlayerUlmarch/Lobby/Gfx/LeftView/Oskarind_LockedMO.png");
    EXPECT_EQ(Lobby::GetLockTexture(0, ViewCentre, false), "");
    EXPECT_EQ(Lobby::GetLockTexture(2, ViewRight, false),
              "SinglePlayerUlmarch/Lobby/Gfx/RightView/Orvennes_Locked.png");
    EXPECT_EQ(Lobby::GetPlaceHighlightTexture(ViewLeft, 12), "");
    EXPECT_EQ(Lobby::GetNameTagTexture(Lobby::EmptyNameTag), "");
}

// --- the welcome pop-up and the lobby record ------------------------------------------------------------

TEST_F(LobbyTest, TheWelcomeIsDismissedByTheFirstReleaseOnlyAndSavedAtOnce) {
    // Passes false so that the pop-up is still up; the helper would otherwise close it before the
    // test could look.
    Open(false);
    ASSERT_TRUE(lobby->IsWelcomeShowing());
    EXPECT_EQ(f.Draw().CountQuads(Lobby::WelcomePopupTexture), 1);
    // A press and a move are swallowed; the release on the cashier button only closes the pop-up.
    f.MoveTo(Lobby::CashierRect);
    EXPECT_TRUE(f.Press());
    EXPECT_EQ(f.Starts(lobby->GetPressSound()), 0);
    EXPECT_TRUE(lobby->IsWelcomeShowing());
    EXPECT_TRUE(f.Release());
    EXPECT_FALSE(lobby->IsWelcomeShowing());
    EXPECT_TRUE(f.SwitchRequests().empty());
    // The first byte of the four is the flag for the welcome having been seen. It is read while
    // the lobby still runs, so the write cannot have come from the destructor.
    EXPECT_EQ(LobbyRecord(), (std::vector<uint8_t>{1, 0, 0, 0}));
    f.Frame();
    EXPECT_EQ(f.Draw().CountQuads(Lobby::WelcomePopupTexture), 0);

    // The next release acts.
    EXPECT_TRUE(f.Click());
    EXPECT_EQ(f.SwitchRequests(), (std::vector<int32_t>{GameIdCashier}));

    // The next visit shows no welcome.
    Open(false);
    // Open(false) never closes the pop-up itself, so a hidden one here can only come from the
    // saved flag.
    EXPECT_FALSE(lobby->IsWelcomeShowing());
}

TEST_F(LobbyTest, TheRecordIsWrittenWhenTheCatalogueOpensAndWhenTheLobbyGoes) {
    Open();
    // The state to start from: only the welcome flag is set, so the two further flags checked
    // below must come from opening the catalogue.
    ASSERT_EQ(LobbyRecord(), (std::vector<uint8_t>{1, 0, 0, 0}));
    Pan(true);
    f.ClickAt(Lobby::CatalogueLeftRect);
    ASSERT_TRUE(lobby->GetCatalogue()->IsOpen());
    EXPECT_TRUE(lobby->GetCatalogue()->IsShowingWelcome());
    EXPECT_EQ(LobbyRecord(), (std::vector<uint8_t>{1, 1, 1, 0}));
    // Written again by the destructor: a record removed meanwhile comes back.
    f.WriteStatsFile(GameIdLobby, f.PlayerId(), {0, 0, 0, 0});
    f.Leave();
    EXPECT_EQ(LobbyRecord(), (std::vector<uint8_t>{1, 1, 1, 0}));
}

TEST_F(LobbyTest, TheCatalogueWelcomeShowsOnTheFirstVisitOnly) {
    Open();
    Pan(false);
    f.ClickAt(Lobby::CatalogueRightRect);
    EXPECT_TRUE(lobby->GetCatalogue()->IsShowingWelcome());
    EXPECT_TRUE(lobby->IsCatalogueWelcomeSeen());
    // A second visit with the record the first one saved. The new lobby has to learn from the file
    // that the catalogue's welcome was shown.
    Open();
    Pan(false);
    f.ClickAt(Lobby::CatalogueRightRect);
    ASSERT_TRUE(lobby->GetCatalogue()->IsOpen());
    EXPECT_FALSE(lobby->GetCatalogue()->IsShowingWelcome());
}

TEST_F(LobbyTest, ARecordOfRandomBytesIsReadAsFlagsAndLosesNothing) {
    // A fixed seed gives the same lengths and bytes in each test run, so a failure can be
    // repeated; the trace names the run it came from.
    SeedRandom(1234);
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        // Random lengths: short, exact and long files.
        const size_t length = RandomUInt32() % 9;
        std::vector<uint8_t> bytes(length);
        for (auto& b : bytes)
            b = static_cast<uint8_t>(RandomUInt32());
        f.WriteStatsFile(GameIdLobby, f.PlayerId(), bytes);
        // The welcome is left alone, because closing it would set the first flag and hide what was
        // read from the file.
        Open(false);
        // A reference into the lobby, valid only until Leave below.
        const std::array<uint8_t, 4>& record = lobby->GetRecord();
        // A random byte such as 200 must have become 0 or 1 by now, and the fourth byte is 0
        // whatever the file held.
        for (uint8_t value : record)
            EXPECT_LE(value, 1);
        EXPECT_EQ(record[3], 0);
        EXPECT_EQ(lobby->IsWelcomeShowing(), record[0] == 0);
        // The lobby runs and writes a sound record when it goes.
        f.Frame(3);
        f.Leave();
        const std::vector<uint8_t> written = LobbyRecord();
        // The written size is four even when the file read was empty or eight bytes long, so a
        // damaged file is replaced by a well-formed one.
        ASSERT_EQ(written.size(), 4u);
        EXPECT_EQ(written[3], 0);
    }
    // Takes away the message boxes shown during the runs without checking them; how many there are
    // is not part of this test.
    Platform::TakeShownMessageBoxes();
}

// --- places, locks and hot spots ------------------------------------------------------------------------

TEST_F(LobbyTest, APlaceStartsItsMachine) {
    Open();
    f.MoveTo(PlaceRect(ViewCentre, 12));
    // The hovered place is worked out during a frame, so moving the mouse alone is not enough for
    // the check that follows.
    f.Frame();
    EXPECT_EQ(lobby->GetHoveredPlace(), 12);
    EXPECT_TRUE(f.Click());
    EXPECT_EQ(f.SwitchRequests(), (std::vector<int32_t>{289}));
}

TEST_F(LobbyTest, ALockedPlacePlaysItsHoverSoundButIgnoresTheRelease) {
    Open();
    Pan(true);
    ASSERT_EQ(lobby->GetView(), ViewLeft);
    // This test writes no vault record, and without one the machine has to count as locked.
    ASSERT_TRUE(lobby->IsPlaceLocked(ViewLeft, 0)); // 261, lock 0
    // Counts are compared with a value taken beforehand, because the pan to this view may already
    // have started sounds.
    const int hoverBefore = f.Starts(lobby->GetMouseOverSound());
    f.MoveTo(PlaceRect(ViewLeft, 0));
    f.Frame();
    EXPECT_EQ(lobby->GetHoveredPlace(), 0);
    EXPECT_EQ(f.Starts(lobby->GetMouseOverSound()), hoverBefore + 1);
    // The locked pictures: the mouse-over lock image and the "Locked" name tag.
    EXPECT_EQ(f.Draw().CountQuads(Lobby::GetLockTexture(0, ViewLeft, true)), 1);
    EXPECT_EQ(f.Draw().CountQuads(Lobby::LockedNameTagTexture), 1);

    const int releases = f.Starts(lobby->GetReleaseSound());
    const int presses = f.Starts(lobby->GetPressSound());
    // False means the lobby did not handle the event at all. That differs from the open pop-ups,
    // which report a click as handled although nothing happens.
    EXPECT_FALSE(f.Press());
    EXPECT_FALSE(f.Release());
    EXPECT_TRUE(f.SwitchRequests().empty());
    EXPECT_EQ(f.Starts(lobby->GetReleaseSound()), releases);
    EXPECT_EQ(f.Starts(lobby->GetPressSound()), presses);
}

TEST_F(LobbyTest, AnUnlockedMachineStarts) {
    // Opens lock 0 alone, so that the other locked machine of the same view shows that the flags
    // are looked up one by one.
    WriteUnlocks({0});
    Open();
    Pan(true);
    EXPECT_FALSE(lobby->IsPlaceLocked(ViewLeft, 0));
    EXPECT_TRUE(lobby->IsPlaceLocked(ViewLeft, 5)); // 282 stays locked
    f.ClickAt(PlaceRect(ViewLeft, 0));
    EXPECT_EQ(f.SwitchRequests(), (std::vector<int32_t>{261}));
}

TEST_F(LobbyTest, TheEmptyPlacesOfTheSideViewsNeverReact) {
    Open();
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left view" : "right view");
        // The second round starts from the left view where the first one ended, so it takes two
        // pans, first to the centre and then to the right.
        if (!left) {
            Pan(false);
            Pan(false);
        } else {
            Pan(true);
        }
        // Places 12 and 13 have an empty rectangle at the corner.
        f.MoveToPixel(0.0f, 0.0f);
        f.Frame();
        EXPECT_EQ(lobby->GetHoveredPlace(), -1);
        EXPECT_FALSE(f.Click());
        EXPECT_TRUE(f.SwitchRequests().empty());
    }
}

TEST_F(LobbyTest, AMachineShownInTwoViewsStartsTheSameGameFromEither) {
    Open();
    f.ClickAt(PlaceRect(ViewCentre, 5));
    EXPECT_EQ(f.SwitchRequests(), (std::vector<int32_t>{278}));
    // Drops the first request, so that the list checked after the pan holds one entry that can
    // only come from the second click.
    f.Host().ClearSwitchRequest();
    Pan(false);
    f.ClickAt(PlaceRect(ViewRight, 0));
    EXPECT_EQ(f.SwitchRequests(), (std::vector<int32_t>{278}));
}

TEST_F(LobbyTest, TheButtonsDoWhatTheySay) {
    Open();
    f.ClickAt(Lobby::CashierRect);
    EXPECT_EQ(f.SwitchRequests(), (std::vector<int32_t>{GameIdCashier}));
    f.Host().ClearEvents();
    f.Host().ClearSwitchRequest();

    f.ClickAt(Lobby::DownloadsRect);
    EXPECT_TRUE(f.Downloads()->IsVisible());
    // The pop-up would otherwise stay in front and keep the next click from the lobby's exit
    // button.
    f.Downloads()->SetVisible(false);

    f.ClickAt(Lobby::ExitRect);
    ASSERT_TRUE(lobby->IsExitPopupOpen());
    // With the exit pop-up open other clicks are handled and do nothing.
    EXPECT_TRUE(f.ClickAt(Lobby::CashierRect));
    EXPECT_TRUE(f.SwitchRequests().empty());
    f.ClickAt(Lobby::ExitPopupCancelRect);
    EXPECT_FALSE(lobby->IsExitPopupOpen());
    f.ClickAt(Lobby::ExitRect);
    f.ClickAt(Lobby::ExitPopupExitRect);
    // Exactly one quit: the first visit to the pop-up, which was cancelled, must not have added
    // another.
    EXPECT_EQ(f.Host().Count(GameEventQuit), 1);
}

// With the stand-in art every machine's place shows at rest, not only lit under the mouse: each
// view's picture frames each place of the lobby's table with its machine's name, on the spot that
// takes its clicks (and the prize vault's in the centre view, the catalogue's in the side views).
TEST_F(LobbyTest, EachViewsStandInShowsEveryPlaceWithItsMachinesNameAtRest) {
    for (int view = 0; view < Lobby::ViewCount; ++view) {
        SCOPED_TRACE(view);
        // The captions are placed as the background is drawn, centred on the screen, so they can
        // be compared directly with the lobby's rectangles.
        const std::vector<PlacedCaption> captions = PlacedStandInCaptions(
            "frontend/SinglePlayerUlmarchLobby.assets", Lobby::BackgroundTextures[view], Lobby::ScreenCentre);
        // Counts the places that should carry a caption. The comparison at the end of the loop
        // then catches extra captions, which the lookups place by place would miss.
        size_t expected = 0;
        for (int i = 0; i < Lobby::MaxPlaces; ++i) {
            const Lobby::Place& place = Lobby::Places[view][i];
            // A negative game id marks an unused entry of the table, which has no machine and so
            // no caption.
            if (place.gameId < 0) continue;
            ++expected;
            SCOPED_TRACE(place.gameId);
            // A null result means that there is no caption inside the rectangle or more than one,
            // so this also catches two names falling on the same place.
            const PlacedCaption* caption = CaptionInside(captions, place.rect);
            ASSERT_NE(caption, nullptr) << "no single caption inside the place";
            EXPECT_EQ(caption->words, Lobby::NameTagWords[place.nameTag]);
            EXPECT_TRUE(caption->shown);
        }
        if (view == ViewCentre) {
            ++expected;
            const PlacedCaption* vault = CaptionInside(captions, Lobby::PrizeVaultRect);
            ASSERT_NE(vault, nullptr);
            EXPECT_EQ(vault->words, "Prize Vault");
        } else {
            ++expected;
            const PlacedCaption* catalogue =
                CaptionInside(captions, view == ViewLeft ? Lobby::CatalogueLeftRect : Lobby::CatalogueRightRect);
            ASSERT_NE(catalogue, nullptr) << "the catalogue's spot shows nothing at rest";
            EXPECT_EQ(catalogue->words, "Lost Slots");
            EXPECT_TRUE(catalogue->shown);
        }
        EXPECT_EQ(captions.size(), expected) << "a caption for a place the lobby does not have";
    }
}

// The water and the flames play over the places, and the player's balances, points and name are
// written over the top right of every view: with the stand-in art no place's name lies under any
// of them, so that both read (the names sit on the part of each place those leave free).
TEST_F(LobbyTest, NoStandInPlaceNameLiesUnderAMovieOrThePlayersTexts) {
    const std::string manifest = "frontend/SinglePlayerUlmarchLobby.assets";
    // Cuts off the first six characters, the length of the leading ../../, because the manifest
    // lists its files without that prefix.
    const std::string folder = std::string(Lobby::MovieFolder).substr(std::string("../../").size());
    // A movie drawn at its own size centred on a point.
    auto movieRect = [&](const std::string& file, VarnixPoint at) {
        const StandInAssetEntry entry = StandInEntry(manifest, folder + file);
        // Half the size is taken off the centre point: a movie of 200 by 100 centred on 512, 384
        // would start at 412, 334.
        return VarnixRect{at.x - entry.width / 2.0f, at.y - entry.height / 2.0f, static_cast<float>(entry.width),
                          static_cast<float>(entry.height)};
    };
    auto overlaps = [](const VarnixRect& a, const VarnixRect& b) {
        // Two rectangles overlap when their spans cross on both axes. The comparisons are strict,
        // so rectangles that merely touch do not count: with a from 0 to 10 and b starting at 10,
        // the test 10 < 10 fails.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // Indexed by the view number, so the order has to stay that of the view constants: left,
    // centre, right.
    const char* waterFiles[Lobby::ViewCount] = {"WaterLeftAnim.bik", "WaterAnim.bik", "WaterRightAnim.bik"};
    for (int view = 0; view < Lobby::ViewCount; ++view) {
        std::vector<std::pair<std::string, VarnixRect>> over = {
            {"the water", movieRect(waterFiles[view], Lobby::WaterPoints[view])},
            {"the real world balance", Lobby::RealWorldTextRect},
            {"the dream world balance", Lobby::DreamWorldTextRect},
            {"the points", Lobby::VipTextRect},
            {"the player's name", Lobby::NameTextRect},
        };
        if (view == ViewCentre) over.push_back({"the flames", movieRect("FlamesAnim.bik", Lobby::CentreFlamesPoint)});
        // The view is tested in the loop condition, so the loop does not run at all for the centre
        // view, which has a single flames movie of its own.
        for (int i = 0; i < Lobby::SideFlamesCount && view != ViewCentre; ++i) {
            const std::string side = view == ViewLeft ? "Left" : "Right";
            const VarnixPoint at = view == ViewLeft ? Lobby::LeftFlamesPoints[i] : Lobby::RightFlamesPoints[i];
            // The points are indexed from zero and the files numbered from one, hence i + 1 in
            // both names.
            over.push_back({"flames " + std::to_string(i + 1),
                            movieRect("Flames" + side + "Anim" + FormatTwoDigits(i + 1) + ".bik", at)});
        }
        for (const PlacedCaption& caption :
             PlacedStandInCaptions(manifest, Lobby::BackgroundTextures[view], Lobby::ScreenCentre))
            for (const auto& [what, rect] : over)
                EXPECT_FALSE(overlaps(caption.pixels, rect))
                    << "view " << view << ": '" << caption.words << "' at " << caption.pixels.x << ","
                    << caption.pixels.y << " " << caption.pixels.width << "x" << caption.pixels.height << " lies under "
                    << what << " at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
    }
}

// The music player's panel, which takes the clicks on its spot before the lobby, stands where it
// covers no place of any view, nor the prize vault or the bar.
TEST_F(LobbyTest, TheMusicPanelStandsClearOfEveryPlaceAndButton) {
    // The panel's rectangle is in screen units and the lobby's rectangles are in pixels, so it is
    // converted before any comparison.
    const VarnixRect panel = ScreenRectToPixels(MP3PlayerClass::BackdropRectAt(Lobby::MusicPanelPosition));
    auto overlaps = [](const VarnixRect& a, const VarnixRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // A panel lying off the screen would pass all the checks below without meaning anything. This
    // one and the two after it make sure that it is on the 1024 by 768 screen and not cut off at
    // the left or right.
    EXPECT_TRUE(overlaps(panel, VarnixRect{0.0f, 0.0f, 1024.0f, 768.0f}));
    EXPECT_GE(panel.x, 0.0f);
    EXPECT_LE(panel.x + panel.width, 1024.0f);
    for (int view = 0; view < Lobby::ViewCount; ++view)
        for (const Lobby::Place& place : Lobby::Places[view]) {
            if (place.gameId < 0) continue;
            EXPECT_FALSE(overlaps(panel, place.rect)) << "view " << view << ", game " << place.gameId;
        }
    for (const VarnixRect& rect : {Lobby::PrizeVaultRect, Lobby::DownloadsRect, Lobby::CashierRect, Lobby::StatsRect,
                                   Lobby::ExitRect})
        EXPECT_FALSE(overlaps(panel, rect)) << rect.x << "," << rect.y;
    // Where it would stand without the lobby's move, it lies on centre-view places.
    const VarnixRect fallback = ScreenRectToPixels(MP3PlayerClass::BackdropRectAt(MP3PlayerClass::DefaultPanelPosition));
    bool onAPlace = false;
    for (const Lobby::Place& place : Lobby::Places[ViewCentre])
        onAPlace = onAPlace || (place.gameId >= 0 && overlaps(fallback, place.rect));
    EXPECT_TRUE(onAPlace);
}

// The music player's panel starts closed; the lobby opens it on its free place, closes it while
// the statistics screen or the lost slots' catalogue lies over that place, and closes it and puts
// it back at its default spot when it goes (no other screen keeps a place for it).
TEST_F(LobbyTest, TheMusicPanelIsOpenOnlyWhileTheLobbyShowsAndItsPlaceIsFree) {
    // The folder and its song must exist before the player is built, since its file count is
    // checked immediately afterwards.
    fs::create_directories(f.Root().Path("MP3s/Quessaly"));
    ASSERT_TRUE(WriteToneWav(f.Root().Path("MP3s/Quessaly/song.mp3"), 22050, 0.05));
    // The player is not handed to the lobby anywhere in this test; it only has to exist before
    // Open, and the lobby must find it by itself.
    MP3PlayerClass music(nullptr, FrontEndFixture::ProfileFolder, nullptr);
    ASSERT_EQ(music.GetFileCount(), 1);
    EXPECT_FALSE(music.IsPanelShowing()) << "no screen has opened it";
    Open();
    EXPECT_TRUE(music.IsPanelShowing());
    EXPECT_NEAR(music.GetPanelPosition().x, Lobby::MusicPanelPosition.x, 1e-6f);
    EXPECT_NEAR(music.GetPanelPosition().y, Lobby::MusicPanelPosition.y, 1e-6f);

    f.ClickAt(Lobby::StatsRect);
    // A frame runs between the click and the check, so the panel may follow the statistics screen
    // a frame later and need not close within the click itself.
    f.Frame();
    ASSERT_TRUE(f.Stats().IsStatsScreenOpen());
    EXPECT_FALSE(music.IsPanelShowing()) << "the statistics screen lies over its place";
    // The close button's event is built by hand and given straight to the statistics manager, so
    // this step does not depend on where the button is drawn.
    GUIEvent close;
    close.controlName = StatsManager::CloseButtonName;
    close.eventCode = GUIEventClicked;
    f.Stats().OnScreenEvent(close); // its close button
    f.Frame();
    ASSERT_FALSE(f.Stats().IsStatsScreenOpen());
    EXPECT_TRUE(music.IsPanelShowing());

    Pan(true);
    f.Frame();
    EXPECT_TRUE(music.IsPanelShowing()) << "the left view keeps its place free too";
    f.ClickAt(Lobby::CatalogueLeftRect);
    f.Frame();
    ASSERT_TRUE(lobby->GetCatalogue()->IsOpen());
    EXPECT_FALSE(music.IsPanelShowing()) << "the catalogue lies over its place";

    // The catalogue is still open here, so the panel is already closed before the lobby goes. What
    // this step adds is that it stays closed and that its position returns to the default.
    f.Leave();
    EXPECT_FALSE(music.IsPanelShowing());
    EXPECT_NEAR(music.GetPanelPosition().x, MP3PlayerClass::DefaultPanelPosition.x, 1e-6f);
    EXPECT_NEAR(music.GetPanelPosition().y, MP3PlayerClass::DefaultPanelPosition.y, 1e-6f);
}

// With the stand-in art the bar's words are all a player has to aim at: each must lie on the spot
// that takes its clicks, and a click on it must do what it says.
TEST_F(LobbyTest, EachWordOfTheStandInButtonBarLiesOnItsOwnHotSpot) {
    const std::vector<PlacedCaption> captions =
        PlacedStandInCaptions("frontend/SinglePlayerUlmarchLobby.assets", Lobby::ButtonBarTexture, Lobby::ButtonBarPoint);
    EXPECT_EQ(captions.size(), 4u);
    struct Item {
        const char* word;
        VarnixRect rect;
        // Tells whether the click had its effect. The lambdas capture the test object and read the
        // lobby pointer when called, so they look at the lobby opened for the current item and not
        // an earlier one.
        std::function<bool()> reached;
    };
    const Item items[] = {
        {"Downloads", Lobby::DownloadsRect, [this] { return f.Downloads()->IsVisible(); }},
        {"Cashier", Lobby::CashierRect,
         [this] { return f.SwitchRequests() == std::vector<int32_t>{GameIdCashier}; }},
        {"Exit", Lobby::ExitRect, [this] { return lobby->IsExitPopupOpen(); }},
        // Last: the statistics screen stays open over the lobby.
        {"Stats", Lobby::StatsRect, [this] { return f.Stats().IsStatsScreenOpen(); }},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.word);
        const PlacedCaption* caption = CaptionInside(captions, item.rect);
        ASSERT_NE(caption, nullptr) << "no single caption inside the hot spot";
        EXPECT_EQ(caption->words, item.word);
        EXPECT_TRUE(caption->shown);

        // A fresh lobby for each word, because the effect of one, such as the open exit pop-up,
        // would swallow the click on the next.
        Open();
        // The effect must not be there yet, or the check after the click would prove nothing.
        ASSERT_FALSE(item.reached());
        // Aims at the middle of the drawn word and not of the hot spot, as a player who sees only
        // the word would.
        const VarnixPoint centre = caption->Centre();
        f.MoveToPixel(centre.x, centre.y);
        f.Frame();
        EXPECT_TRUE(f.Click());
        EXPECT_TRUE(item.reached());
        // The downloads pop-up belongs to the fixture and outlives the lobby, so it has to be
        // hidden by hand before the next round.
        f.Downloads()->SetVisible(false);
    }
}

TEST_F(LobbyTest, ThePrizeVaultIsAskedForEveryFrameUntilTheSwitch) {
    Open();
    f.ClickAt(Lobby::PrizeVaultRect);
    EXPECT_EQ(lobby->GetTransition(), TransitionPrizeVault);
    // The click itself only starts the transition; the requests come from the frames that follow.
    EXPECT_TRUE(f.SwitchRequests().empty());
    f.Frame(3);
    // Round brackets make this three copies of the id, one for each frame. With braces it would be
    // a list of two values, 3 and the id.
    EXPECT_EQ(f.SwitchRequests(), (std::vector<int32_t>(3, GameIdPrizeVault)));
    // Clicks after the choice are not handled.
    f.Host().ClearSwitchRequest();
    EXPECT_FALSE(f.ClickAt(Lobby::CashierRect));
}

// --- pans ------------------------------------------------------------------------------------------------

TEST_F(LobbyTest, ClicksDuringAPanAreIgnored) {
    Open();
    f.ClickAt(Lobby::RightArrowRect);
    ASSERT_EQ(lobby->GetTransition(), TransitionPan);
    EXPECT_EQ(lobby->GetPanDirection(), PanCentreToRight);
    f.Frame();
    // A button, the statistics and a machine are tried in turn, and each click must come back as
    // not handled.
    for (const VarnixRect& rect : {Lobby::CashierRect, Lobby::StatsRect, PlaceRect(ViewCentre, 12)}) {
        EXPECT_FALSE(f.ClickAt(rect));
    }
    EXPECT_TRUE(f.SwitchRequests().empty());
    // The pan movie hides the whole scene.
    f.Frame();
    EXPECT_EQ(f.Draw().CountQuads(Lobby::BackgroundTextures[ViewCentre]), 0);
    // No lock is open in this test, so the pan shows variant 0.
    EXPECT_EQ(f.Draw().CountQuads(Lobby::GetPanMovieTexture(PanCentreToRight, 0)), 1);
    ASSERT_TRUE(f.FramesUntil([&] { return lobby->GetTransition() == TransitionNone; }));
    EXPECT_EQ(lobby->GetView(), ViewRight);
    // The end of the pan hands over between the views: the movies of the new view start and the
    // water of the old one stops.
    EXPECT_TRUE(lobby->GetWaterMovie(ViewRight)->IsPlaying());
    EXPECT_FALSE(lobby->GetWaterMovie(ViewCentre)->IsPlaying());
    for (int i = 0; i < Lobby::SideFlamesCount; ++i)
        EXPECT_TRUE(lobby->GetSideFlamesMovie(ViewRight, i)->IsPlaying());
}

TEST_F(LobbyTest, ThePanVariantCountsTheUnlockedMachinesOfTheSideThePanGoesTo) {
    // Locks 0 and 3 belong to the left side, 1 and 2 to the right. The variant is the number of
    // open locks on one side, from 0 to 2: {0, 3} gives 2 for the left and 0 for the right, {1}
    // gives 0 and 1.
    struct Case {
        std::vector<int> unlocked;
        int leftVariant;
        int rightVariant;
    } cases[] = {
        {{}, 0, 0}, {{0}, 1, 0}, {{0, 3}, 2, 0}, {{1}, 0, 1}, {{1, 2}, 0, 2}, {{0, 1, 2, 3}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.unlocked));
        // The same layout as in WriteUnlocks, which takes an initializer list and therefore cannot
        // be given the vector of a case.
        std::vector<uint8_t> record(272, 0);
        for (int k : c.unlocked)
            record[static_cast<size_t>(18 + k)] = 1;
        f.WriteStatsFile(GameIdPrizeVault, f.PlayerId(), record);
        Open();
        f.ClickAt(Lobby::LeftArrowRect);
        EXPECT_EQ(lobby->GetPanDirection(), PanCentreToLeft);
        EXPECT_EQ(lobby->GetPanVariant(), c.leftVariant);
        EXPECT_TRUE(lobby->GetPanMovie(PanCentreToLeft, c.leftVariant)->IsPlaying());
        // The first pan has to be over before the next click, which would otherwise be ignored.
        ASSERT_TRUE(f.FramesUntil([&] { return lobby->GetTransition() == TransitionNone; }));
        // From the left view the right arrow goes back to the centre with the right side's count.
        f.ClickAt(Lobby::RightArrowRect);
        EXPECT_EQ(lobby->GetPanDirection(), PanLeftToCentre);
        EXPECT_EQ(lobby->GetPanVariant(), c.rightVariant);
    }
}

TEST_F(LobbyTest, ThePanFromTheRightViewUsesTheLeftSidesVariant) {
    // One open lock on the left and none on the right: a variant of 1 below can only be the left
    // side's count, as the right side would give 0.
    WriteUnlocks({0});
    Open();
    Pan(false);
    f.ClickAt(Lobby::LeftArrowRect);
    EXPECT_EQ(lobby->GetPanDirection(), PanRightToCentre);
    EXPECT_EQ(lobby->GetPanVariant(), 1);
}

TEST_F(LobbyTest, APanWhoseMovieFailedToOpenStillEnds) {
    // Matches part of the movie's file name and has to be set before Open, because the movies are
    // opened during the load.
    f.FailMovie("CenterToLeft");
    Open();
    // Takes away any message boxes shown while opening, so that they do not stay behind after this
    // test.
    Platform::TakeShownMessageBoxes();
    ASSERT_FALSE(lobby->GetPanMovie(PanCentreToLeft, 0)->IsOpen());
    f.ClickAt(Lobby::LeftArrowRect);
    ASSERT_EQ(lobby->GetTransition(), TransitionPan);
    // With no movie to wait for, two frames must be enough. The exact number is given here, where
    // the Pan helper would accept a longer wait.
    f.Frame(2);
    EXPECT_EQ(lobby->GetTransition(), TransitionNone);
    EXPECT_EQ(lobby->GetView(), ViewLeft);
    // And the lobby takes clicks again.
    f.ClickAt(PlaceRect(ViewLeft, 1));
    EXPECT_EQ(f.SwitchRequests(), (std::vector<int32_t>{260}));
}

// --- hover memory ----------------------------------------------------------------------------------------

TEST_F(LobbyTest, AMouseThatComesBackWithinAQuarterSecondDoesNotReplayTheHoverSound) {
    Open();
    VarnixSample* over = lobby->GetMouseOverSound();
    f.MoveTo(PlaceRect(ViewCentre, 11));
    f.Frame();
    // The count after the first hover is the base for the rest: it must stay the same after the
    // short absence, then rise by one twice.
    const int afterFirst = f.Starts(over);
    // Away for 200 ms and back: no sound.
    f.MoveTo(kNowhere);
    // The short frame lets the lobby notice that the mouse has left. With the 200 ms and the frame
    // of the return this makes 240 ms, still under the quarter of a second.
    f.FrameMs(20);
    f.FrameMs(200);
    f.MoveTo(PlaceRect(ViewCentre, 11));
    f.FrameMs(20);
    EXPECT_EQ(f.Starts(over), afterFirst);
    // Away for 300 ms and back: the sound again.
    f.MoveTo(kNowhere);
    // Here 20, 300 and 20 ms pass before the mouse comes back, 340 ms in all and so past the
    // limit.
    f.FrameMs(20);
    f.FrameMs(300);
    f.FrameMs(20);
    f.MoveTo(PlaceRect(ViewCentre, 11));
    f.FrameMs(20);
    EXPECT_EQ(f.Starts(over), afterFirst + 1);
    // Straight to the next machine: the sound.
    f.MoveTo(PlaceRect(ViewCentre, 12));
    f.FrameMs(20);
    EXPECT_EQ(f.Starts(over), afterFirst + 2);
}

// --- the player box --------------------------------------------------------------------------------------

TEST_F(LobbyTest, TheLevelPortraitFollowsTheEarnedAchievements) {
    // The pairs sit on both sides of the limits: 49 and 50, 174 and 175, 444 and 445, with 325 as
    // the first count of level 4. Types 0 to 3 select the figure. With no avatar chosen even 445
    // achievements give the level 1 pharaoh, and so does a type out of range such as 9.
    struct Case {
        int earned;
        int avatarType;
        const char* picture;
    } cases[] = {
        {49, 0, "MummyLevel1.png"},     {50, 0, "MummyLevel2.png"},     {174, 1, "QuessalyLevel2.png"},
        {175, 2, "CatWomanLevel3.png"}, {325, 3, "PharaohLevel4.png"},  {444, 3, "PharaohLevel4.png"},
        {445, 1, "QuessalyLevel5.png"}, {445, -1, "PharaohLevel1.png"}, {0, 9, "PharaohLevel1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.earned);
        f.SetAchievements(f.PlayerId(), c.earned);
        // Type -1 stands for a player who has not chosen yet. The player is set up before Open, so
        // the lobby picks the picture while loading.
        f.Roster().FindPlayer(f.PlayerId())->avatarChosen = c.avatarType != -1;
        f.Roster().FindPlayer(f.PlayerId())->avatarType = c.avatarType;
        Open();
        EXPECT_EQ(lobby->GetCharacterTextureName(), std::string(Lobby::CharacterFolder) + c.picture);
        EXPECT_EQ(f.Draw().CountQuads(lobby->GetCharacterTextureName()), 1);
    }
}

TEST_F(LobbyTest, TheBalancesSwitchToTheNarrowFontAtOneBillionCents) {
    Open();
    // The limit belongs to the narrow side: 999999999 cents, or 9,999,999.99, still uses the
    // normal font, and one cent more switches to the narrow one.
    struct Case {
        int64_t cents;
        bool narrow;
    } cases[] = {{0, false}, {999999999, false}, {1000000000, true}, {5000000000000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cents);
        f.Roster().SetCurrentRealWorldBalance(c.cents);
        // The second balance is large just when the first is zero, and zero otherwise. The two
        // therefore need different fonts in several cases, which shows that each text chooses by
        // its own amount.
        f.Roster().SetCurrentDreamWorldBalance(c.cents == 0 ? 1000000000 : 0);
        // The texts and fonts are brought up to date by a frame, not by setting the balance.
        f.Frame();
        EXPECT_EQ(lobby->GetRealWorldText()->GetFont(), c.narrow ? lobby->GetNarrowFont() : lobby->GetNormalFont());
        EXPECT_EQ(lobby->GetDreamWorldText()->GetFont(),
                  c.cents == 0 ? lobby->GetNarrowFont() : lobby->GetNormalFont());
        EXPECT_EQ(lobby->GetRealWorldText()->GetText(), FormatMoney64(c.cents, MoneyFormatCents));
    }
    f.Roster().SetCurrentVIPPoints(1234567);
    f.Frame();
    EXPECT_EQ(lobby->GetVipText()->GetText(), "1,234,567");
    EXPECT_EQ(lobby->GetVipText()->GetFont(), lobby->GetNormalFont());
    EXPECT_EQ(lobby->GetNameText()->GetText(), "Vera");
}

// --- quiet layers ----------------------------------------------------------------------------------------

TEST_F(LobbyTest, WithTheExitPopupOpenNoButtonLightsAndNoNameTagShows) {
    Open();
    f.ClickAt(Lobby::ExitRect);
    f.MoveTo(Lobby::StatsRect);
    f.Frame();
    EXPECT_EQ(f.Draw().CountQuads(Lobby::StatsHighlightTexture), 0);
    f.MoveTo(PlaceRect(ViewCentre, 12));
    f.Frame();
    // 17 is the name tag of place 12 in the centre view. The same tag is expected once the pop-up
    // is closed, so its absence here is due to the pop-up.
    EXPECT_EQ(f.Draw().CountQuads(Lobby::GetNameTagTexture(17)), 0);
    EXPECT_EQ(f.Draw().CountQuads(Lobby::ExitPopupTexture), 1);
    // Closed again: the name tag of the hovered place.
    f.ClickAt(Lobby::ExitPopupCancelRect);
    f.MoveTo(PlaceRect(ViewCentre, 12));
    f.Frame();
    EXPECT_EQ(f.Draw().CountQuads(Lobby::GetNameTagTexture(17)), 1);
}

TEST_F(LobbyTest, TheDownloadsPopupTakesTheMouseWhileItHasInput) {
    Open();
    f.Downloads()->SetVisible(true);
    // Visible and taking input are set separately; the lobby gives up the mouse when the pop-up
    // has both.
    f.Downloads()->SetInputEnabled(true);
    f.MoveTo(PlaceRect(ViewCentre, 12));
    f.Frame();
    // The mouse is over a machine, yet no place may count as hovered while the pop-up has the
    // input.
    EXPECT_EQ(lobby->GetHoveredPlace(), -1);
    f.ClickAt(Lobby::CashierRect);
    EXPECT_TRUE(f.SwitchRequests().empty());
}

TEST_F(LobbyTest, F9OpensTheDevelopersMachineOnlyWhenTheMarkerIsThere) {
    Open();
    // No marker is set up here, so the key must come back as not handled and ask for no switch.
    EXPECT_FALSE(f.KeyRelease(OIS::KC_F9));
    EXPECT_TRUE(f.SwitchRequests().empty());
}

TEST_F(LobbyTest, EveryPictureTheLobbyAndTheCatalogueLoadIsInTheirManifests) {
    // A record with no flag set keeps all the locks closed, so the pictures of the locked machines
    // are among those loaded.
    WriteUnlocks({});
    // The welcome is left up at first and closed by the click below, so its picture is part of the
    // check too.
    Open(false);
    f.MoveTo(kNowhere);
    f.Click();
    Pan(true);
    f.ClickAt(Lobby::CatalogueLeftRect);
    // Enough frames for the catalogue to run for a while, so that pictures it asks for after
    // opening are also recorded.
    f.Frame(40);
    // Goes through no avatar (-1) and the four types, each with one count for each of the five
    // levels, 25 combinations in all.
    for (int avatar = -1; avatar < 4; ++avatar) {
        f.Roster().FindPlayer(f.PlayerId())->avatarChosen = avatar >= 0;
        f.Roster().FindPlayer(f.PlayerId())->avatarType = avatar;
        for (int earned : {0, 50, 175, 325, 445}) {
            f.SetAchievements(f.PlayerId(), earned);
            // Chooses the portrait again for the new values without opening another lobby for each
            // combination.
            lobby->RefreshLevelImage();
        }
    }
    // Compares with an empty list instead of testing for emptiness, so a failure prints the names
    // of the pictures concerned.
    EXPECT_EQ(f.TexturesLoadedOutsideTheManifests(), std::vector<std::string>{});
}
