#include "progress/AchievementsViewer.h"

#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "app/SinglePlayerUlmarchMenu.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "engine/GameIds.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "frontend/StandInButtonCaptions.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/TestSoundDevice.h"
#include "progress/AchievementStore.h"
#include "progress/PrizeVaultSaveRecord.h"
#include "progress/StatsManager.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/TempGameRoot.h"
#include "support/ToneFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using Viewer = AchievementsViewer;
using Phase = AchievementsViewer::PopupPhase;
using Fade = AchievementsViewer::FadePhase;

namespace {

// The roster, the store and the stats manager all work in this one profile. AchievementFile spells
// the same folder out in its path, so the two have to change together, or the files written by
// hand land where the store does not look.
constexpr const char* Profile = "Ulmarch";

struct PostedEvent {
    int event;
    int a;
    int b;
};

// Keeps the posted events in order of arrival and never clears them, so a test that expects
// exactly one event is speaking of everything posted since its fixture was set up.
class RecordingHost : public VarnixGameEventListener {
public:
    void onGameEvent(GameEventCode event, int32_t a, int32_t b) override { events.push_back({event, a, b}); }
    std::vector<PostedEvent> events;
};

// The tag is also a piece of the picture paths: "Ulmarch/Crandle" stands for
// Gfx/Achievements/GameTags/Ulmarch/CrandleTag.png and for the two icon sheets
// Ulmarch/CrandleAchIcons.png and Ulmarch/CrandleAchIconsGray.png.
struct ExpectedPage {
    const char* tag;
    int gameId;
    int count;
};

// The machines of this edition, in the order the viewer lists them.
const ExpectedPage EditionPages[] = {
    {"Ulmarch/Oskarind", 261, 25},  {"Ulmarch/Trumbel", 260, 25},     {"Ulmarch/Crandle", 262, 25},
    {"Ulmarch/Tessivar", 263, 25},  {"Ulmarch/Vandrix", 264, 25},     {"Ulmarch/Culvane", 277, 25},
    {"Ulmarch/Brackwen", 265, 25},  {"Ulmarch/Trevasque", 266, 25},   {"Ulmarch/Orvennes", 281, 5},
    {"Ulmarch/Scarvelle", 267, 25}, {"Ulmarch/Quarrowen", 268, 25},   {"Ulmarch/Dravennik", 280, 5},
    {"Ulmarch/Nimbrecht", 269, 25}, {"Ulmarch/Torreval", 278, 25},    {"Ulmarch/Quilbray", 270, 25},
    {"Ulmarch/Gorvessa", 271, 25},  {"Ulmarch/Didivizadev", 272, 25}, {"Ulmarch/Vantrelle", 289, 25},
    {"Ulmarch/Pomfrett", 275, 25},  {"Ulmarch/Quenderlin", 274, 25},  {"Ulmarch/Marrowfen", 283, 5},
    {"Ulmarch/Plimsover", 282, 5},  {"Ulmarch/Gallivrin", 276, 25},   {"Ulmarch/Sunderlaine", 284, 5},
    {"Ulmarch/Dunmorrow", 285, 5},  {"Ulmarch/Frellisk", 279, 25},
};

// Works in whatever unit the rectangle is in. The tests pass it the viewer's pixel rectangles and
// hand the result to MoveToPixel, which does the conversion to screen fractions.
VarnixPoint CentreOf(const VarnixRect& r) {
    return VarnixPoint{r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

// Leaves the building of the viewer to each test, so that a test can first award achievements,
// write save files or change the movie settings and then see what a new viewer makes of them.
class AchievementsViewerTest : public ::testing::Test {
protected:
    // A fatal assertion in here makes googletest skip the test's body but still run TearDown, so
    // TearDown has to cope with a viewer that was never made; resetting an empty pointer does.
    void SetUp() override {
        Platform::SetTestClock(500000);
        SetMousePosition(0.0f, 0.0f);
        // The lambda holds this fixture's address, so the old sink must be put back in TearDown; a
        // line logged after the fixture is gone would otherwise be written into a destroyed
        // vector.
        oldSink_ = Platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
        auto device = std::make_unique<Platform::TestSoundDevice>();
        // Taken before the move, because afterwards the local pointer is empty. StreamVoice looks
        // through the device by this pointer, which owns nothing.
        device_ = device.get();
        StartAudioOn(std::move(device));
        for (const char* path :
             {Viewer::HoverSoundPath, Viewer::PressSoundPath, Viewer::ReleaseSoundPath, Viewer::PopupSoundPath}) {
            // Removing the six characters of "../../" turns the viewer's relative sound path into
            // one below the temporary root, where the tone file then stands in for the real sound.
            const std::string file = root.Path(std::string(path).substr(6)); // drop "../../"
            fs::create_directories(fs::path(file).parent_path());
            ASSERT_TRUE(WriteToneWav(file, 22050, 0.05));
        }
        // The factory reads movieFrames and moviesOpen when it is called, not now. The viewer
        // opens its movie while it is being built, so a test that changes either of them does it
        // before Make.
        Platform::SetMovieDecoderFactory(
            [this]() { return std::make_unique<ScriptedMovieDecoder>(movieFrames, 420, 200, moviesOpen); });
        // The viewer only places its pictures and cuts cells out of the sheets by their size; it
        // never reads a pixel of them. They stand in without pixels, so that loading the 52 icon
        // sheets costs nothing in every test (the fonts below are read, and keep theirs).
        for (const std::string& name : Viewer::ListImageNames()) {
            // The 512 pixel side counts: the icon test expects texture coordinates in 512ths, such
            // as 95/512 for the second column. The 200 by 40 size of the other pictures is not
            // checked by a test here.
            const bool sheet = name.find("AchIcons") != std::string::npos;
            draw.AddImageFile(name, sheet ? 512 : 200, sheet ? 512 : 40, VarnixPixelFormat::DXT5);
        }
        draw.AddImageFile(Viewer::TotalFontTexture, 220, 28);
        draw.AddImageFile(Viewer::CountFontTexture, 120, 16);

        // The profile is loaded before the player is created in it, and the new id is made current
        // because the viewer shows the current player. The same id later names the achievement
        // file and keys the prize vault's record.
        roster.LoadProfile(Profile);
        player = roster.CreatePlayer("Ann", 1, nullptr);
        ASSERT_GE(player, 0);
        roster.SetCurrentPlayer(player);
        store.SetProfileFolder(Profile);
        // Discards any box raised during the set-up, so that the test of the missing movie can
        // count exactly one box of its own.
        Platform::TakeShownMessageBoxes();
    }
    // The viewer goes first, while everything it was built on still stands. After it come the
    // process-wide objects and hooks, which would otherwise carry over into the next test.
    void TearDown() override {
        viewer.reset();
        DestroyPlayerFrameManager();
        delete SettingsClass::GetInstance(); // the samples' volumes made it
        // The factory captured this fixture too, so it must not outlive it.
        Platform::SetMovieDecoderFactory(nullptr);
        StopAudio();
        Platform::SetLogSink(oldSink_);
        Platform::ClearTestClock();
        SetMousePosition(0.0f, 0.0f);
        Platform::TakeShownMessageBoxes();
    }

    // The old viewer is destroyed before the new one is built. With a plain assignment both would
    // exist for a moment and the old destructor would run after the new constructor, which makes
    // itself the store's pop-up host. A new viewer also starts with its introduction not yet
    // shown, which the Escape test relies on in every round.
    Viewer& Make() {
        viewer.reset();
        viewer = std::make_unique<Viewer>(&host);
        return *viewer;
    }

    // Writes the prize vault's record with the given unlock flags (machines 261, 266, 281, 282).
    void WriteUnlockFlags(std::array<bool, 4> flags) {
        PrizeVaultSaveRecord record;
        record.fresh = false;
        for (size_t i = 0; i < flags.size(); ++i)
            record.unlockFlags[i] = flags[i];
        // The assertion ends only this helper, not the test that called it. A viewer that already
        // exists learns of the new flags at its next RefreshForCurrentPlayer.
        ASSERT_TRUE(record.Save(stats, player));
    }

    // The player id goes in as eight lower-case hex digits padded with zeros, so id 10 ends the
    // name in 0000000a.dat. The whole path is 41 characters long, which fits the buffer of 64 with
    // its terminator.
    std::string AchievementFile() const {
        char name[64];
        std::snprintf(name, sizeof(name), "SavedData/Ulmarch/ACH00000001%08x.dat", static_cast<unsigned>(player));
        return root.Path(name);
    }

    // --- frames, mouse and keys --------------------------------------------------------------------
    void Frame(uint32_t ms = 20) {
        // The clock moves first, so samples, update and drawing all see the same new time and one
        // call is worth exactly ms milliseconds. BeginFrame comes before Draw so that QuadsOf
        // finds the quads of this frame alone.
        Platform::AdvanceTestClock(ms);
        UpdateAllSamples();
        viewer->Update();
        draw.BeginFrame();
        viewer->Draw(-1);
    }
    // Runs whole frames of 20 ms and so rounds up: RunFor(250) runs 13 frames, which is 260 ms,
    // and RunFor(0) runs none.
    void RunFor(uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 20)
            Frame();
    }
    // Asks before each frame, so a condition that already holds costs no frame and no time. The
    // default limit of 2000 frames is 40 seconds on the test clock. A failure here leaves only
    // this helper, and the calling test goes on to its own checks.
    template <typename Pred> void RunUntil(Pred done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            Frame();
        ASSERT_TRUE(done()) << "gave up after " << maxFrames << " frames";
    }
    // Waits out the fade-in because the viewer's own input comes on only when that has ended. Game
    // 0 has no page; opening at it selects the first page that is not locked.
    void OpenAt(int gameId) {
        viewer->Open(true, gameId);
        RunUntil([this] { return viewer->GetViewerPhase() == Fade::Shown; });
    }
    // The viewer's layout is in pixels while the mouse position is a fraction of the screen, hence
    // the division: on a basis 1024 wide, pixel 512 becomes 0.5. This calls nothing on the viewer,
    // which notices the pointer only at its next update or mouse event.
    static void MoveToPixel(VarnixPoint pixels) {
        SetMousePosition(pixels.x / PixelBasisWidth, pixels.y / PixelBasisHeight);
    }
    // An OIS mouse event keeps a reference to its state, which is why the state is a member and
    // not a local. Every call therefore changes earlier events too, so an event has to be used
    // before the next is made. The default of 0 clears the wheel movement left by the call before.
    OIS::MouseEvent Mouse(int wheel = 0) {
        mouseState.Z.rel = wheel;
        return OIS::MouseEvent(nullptr, mouseState);
    }
    // An amount of -120 moves the list one row down and 120 one row up. The result tells whether
    // the viewer took the event, not whether anything scrolled.
    bool Wheel(VarnixPoint at, int amount) {
        MoveToPixel(at);
        return viewer->MouseMoved(Mouse(amount));
    }
    // The update between move and press lets the buttons see that the pointer is over them. The
    // clock stands still throughout, so a phase checked right after a click is the one the click
    // itself started. Only the answer to the release is returned.
    bool ClickAt(VarnixPoint pixels) {
        MoveToPixel(pixels);
        viewer->Update();
        viewer->MousePressed(Mouse(), OIS::MB_Left);
        return viewer->MouseReleased(Mouse(), OIS::MB_Left);
    }
    // Counts rows from the top of the visible list, not pages: with the list scrolled by three,
    // row 6 is page 9. The row is not limited, so a test can aim below the list on purpose.
    static VarnixPoint RowCentre(int row) {
        return VarnixPoint{Viewer::RowTagX, Viewer::FirstRowY + Viewer::RowHeight * static_cast<float>(row)};
    }
    // A point 30 pixels below the slider's top edge, where a press takes hold of it.
    static VarnixPoint SliderGrip(float top) { return VarnixPoint{110.0f, top + 30.0f}; }

    // Finds the quads in the order they were drawn, which the icon test needs to pair them with
    // icon numbers. The pointers lead into the draw manager's own list, so they are good only
    // until the next frame is drawn.
    std::vector<const Varnix2DQuad*> QuadsOf(const std::string& texture) const {
        std::vector<const Varnix2DQuad*> found;
        for (const Varnix2DQuad& q : draw.GetQuads())
            if (q.textureName == texture) found.push_back(&q);
        return found;
    }
    // Tries the voice numbers 1 to 999 and returns the first stream whose path has this ending, or
    // null. The end is compared because the start of the path depends on where the temporary root
    // lies.
    const Platform::TestSoundDevice::Voice* StreamVoice(const std::string& endsWith) const {
        for (Platform::SoundVoice v = 1; v < 1000; ++v) {
            const auto* voice = device_->FindVoice(v);
            // The length is checked before the subtraction below, since for a path shorter than
            // the ending the unsigned difference would wrap round to a huge position.
            if (voice && voice->isStream && voice->streamPath.size() >= endsWith.size() &&
                voice->streamPath.compare(voice->streamPath.size() - endsWith.size(), endsWith.size(), endsWith) == 0)
                return voice;
        }
        return nullptr;
    }

    // Members are built from here downwards and destroyed in the opposite order. The host
    // therefore stands before stats, which takes its address, and the root before everything that
    // may work with files in it.
    TempGameRoot root;
    RecordingDrawManager draw;
    RecordingHost host;
    PlayerRoster roster;
    AchievementStore store;
    StatsManager stats{&host, Profile};
    std::unique_ptr<Viewer> viewer;
    int player = -1;
    // Ten frames make a movie of 0.4 seconds at 25 frames a second, short enough for tests that
    // only want to get past it.
    int movieFrames = 10;
    bool moviesOpen = true;
    OIS::MouseState mouseState;
    std::vector<std::string> log;
    Platform::TestSoundDevice* device_ = nullptr;

private:
    Platform::LogSink oldSink_;
};

// --- pages -----------------------------------------------------------------------------------------

TEST_F(AchievementsViewerTest, TwentySixPagesInTheEditionsOrderWithTheirAchievementCounts) {
    Make();
    ASSERT_EQ(viewer->GetPageCount(), 26);
    for (int i = 0; i < 26; ++i) {
        const auto& page = viewer->GetPage(i);
        const ExpectedPage& want = EditionPages[i];
        EXPECT_EQ(page.tag, want.tag) << i;
        EXPECT_EQ(page.gameId, want.gameId) << i;
        EXPECT_EQ(page.achievementCount, want.count) << i;
        // The place in the unsorted list. It equals the page's position only until a sort moves
        // the pages.
        EXPECT_EQ(page.insertionIndex, i);
        EXPECT_EQ(viewer->GetAchievementCount(want.gameId), want.count);
        EXPECT_EQ(page.tagImage, std::string("Gfx/Achievements/GameTags/") + want.tag + "Tag.png");
        EXPECT_EQ(page.earnedSheet, std::string("Gfx/Achievements/") + want.tag + "AchIcons.png");
        EXPECT_EQ(page.unearnedSheet, std::string("Gfx/Achievements/") + want.tag + "AchIconsGray.png");
    }
    EXPECT_EQ(viewer->GetSelectedPage(), 0);
    EXPECT_EQ(viewer->GetFirstVisibleRow(), 0);
    EXPECT_FALSE(viewer->IsShowing());
}

TEST_F(AchievementsViewerTest, OnlyGamesWithAPageEarnAchievements) {
    Make();
    // This link is what the test turns on: the store asks its pop-up host whether a game may earn
    // anything, so the refusals below come from the viewer's list of pages.
    ASSERT_EQ(store.GetPopupHost(), viewer.get());
    struct Case {
        int gameId;
        bool recorded;
    } cases[] = {{286, false}, {287, false}, {288, false}, {29, false}, {GameIdPrizeVault, true},
                 {289, true},  {273, false}, {260, true}};
    for (const Case& c : cases) {
        // The prize vault is the one game here that has no page and still has its award recorded,
        // so a single flag serves both expectations once the vault is taken out.
        EXPECT_EQ(viewer->HasPage(c.gameId), c.recorded && c.gameId != GameIdPrizeVault) << c.gameId;
        store.Award(player, c.gameId, 0);
        EXPECT_EQ(store.IsEarned(player, c.gameId, 0), c.recorded) << c.gameId;
    }
    EXPECT_EQ(viewer->GetAchievementCount(286), 0);
    EXPECT_EQ(viewer->GetAchievementCount(GameIdPrizeVault), 0);
}

TEST_F(AchievementsViewerTest, IconsAreCellsOfTheSheetRunningDownItsColumnsAndAlongTheScreensRows) {
    // Awarded before the viewer exists, and shown without a call to RefreshForCurrentPlayer.
    store.Award(player, 262, 7);
    Make();
    OpenAt(262);
    ASSERT_EQ(viewer->GetPage(viewer->GetSelectedPage()).gameId, 262);
    Frame();
    const auto earned = QuadsOf("Gfx/Achievements/Ulmarch/CrandleAchIcons.png");
    const auto gray = QuadsOf("Gfx/Achievements/Ulmarch/CrandleAchIconsGray.png");
    ASSERT_EQ(earned.size(), 1u);
    ASSERT_EQ(gray.size(), 24u);
    std::vector<const Varnix2DQuad*> icons = gray;
    // The one earned icon comes from another sheet, so it is put back at place 7 among the 24 grey
    // ones. After that, position k in the vector is icon k, and an icon drawn out of turn would
    // fail the checks of its place.
    icons.insert(icons.begin() + 7, earned[0]); // icons are drawn in order
    for (int k = 0; k < 25; ++k) {
        const VarnixRect want = Viewer::IconRectPixels(k);
        const QuadScreenRect got = ScreenRectOf(*icons[static_cast<size_t>(k)]);
        EXPECT_NEAR(got.x * 1024.0f, want.x, 0.01f) << k;
        EXPECT_NEAR(got.y * 768.0f, want.y, 0.01f) << k;
        EXPECT_NEAR(got.w * 1024.0f, 95.0f, 0.01f) << k;
        EXPECT_NEAR(got.h * 768.0f, 95.0f, 0.01f) << k;
        const QuadUv uv = UvOf(*icons[static_cast<size_t>(k)]);
        // The sheet is read column by column. Icon 7 lies in column 7 / 5 = 1 and row 7 % 5 = 2,
        // so its cell starts at 95/512 across and 190/512 down.
        EXPECT_NEAR(uv.uLeft, 95.0f * static_cast<float>(k / 5) / 512.0f, 1e-4f) << k;
        EXPECT_NEAR(uv.vTop, 95.0f * static_cast<float>(k % 5) / 512.0f, 1e-4f) << k;
    }
}

TEST_F(AchievementsViewerTest, AFiveAchievementMachineShowsFiveIcons) {
    Make();
    // No refresh has run, so the lock flags have not been read and 281 can be selected although
    // there is no prize vault record. After a refresh the viewer would turn to 267 instead, as the
    // test of the locked pages shows.
    OpenAt(281);
    Frame();
    EXPECT_EQ(QuadsOf("Gfx/Achievements/Ulmarch/OrvennesAchIconsGray.png").size(), 5u);
}

// --- scrolling -------------------------------------------------------------------------------------

TEST_F(AchievementsViewerTest, TheListScrollsSixteenStepsOverTheSlidersWholeTravel) {
    Make();
    OpenAt(0);
    // Twenty-six pages with ten rows visible leave 16 positions for the first row. The slider's
    // travel from 152 to 546 is 394 pixels, so each step is 24.625 pixels and row 5 puts it at
    // 275.125.
    ASSERT_EQ(viewer->GetScrollSteps(), 16);
    const VarnixPoint inList = CentreOf(Viewer::PageListClipRect);
    // Four steps more than the list has, to show that row and slider stay at the end and that the
    // wheel event is still taken there.
    for (int step = 1; step <= 20; ++step) {
        EXPECT_TRUE(Wheel(inList, -120));
        const int row = std::min(step, 16);
        ASSERT_EQ(viewer->GetFirstVisibleRow(), row);
        EXPECT_NEAR(viewer->GetSliderTopPixels(), 152.0f + 394.0f * static_cast<float>(row) / 16.0f, 1e-3f);
    }
    EXPECT_FLOAT_EQ(viewer->GetSliderTopPixels(), 546.0f);

    // The first visible row is drawn at the top of the list, the rows above it not at all.
    Frame();
    const auto top = QuadsOf(viewer->GetPage(16).tagImage);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_NEAR(ScreenRectOf(*top[0]).CentreY() * 768.0f, 176.0f, 0.01f);
    EXPECT_TRUE(QuadsOf(viewer->GetPage(15).tagImage).empty());
    const auto slider = QuadsOf(Viewer::SliderTexture);
    ASSERT_EQ(slider.size(), 1u);

    for (int step = 1; step <= 20; ++step)
        Wheel(inList, 120);
    EXPECT_EQ(viewer->GetFirstVisibleRow(), 0);
    EXPECT_FLOAT_EQ(viewer->GetSliderTopPixels(), 152.0f);
}

TEST_F(AchievementsViewerTest, TheWheelScrollsOnlyInsideTheListRectangle) {
    Make();
    OpenAt(0);
    const VarnixRect list = Viewer::PageListClipRect;
    struct Case {
        VarnixPoint at;
        bool scrolls;
    } cases[] = {
        {{list.x, list.y}, true}, // corners count as inside
        {{list.x + list.width - 0.5f, list.y + list.height - 0.5f}, true},
        {{list.x - 1.0f, list.y + 10.0f}, false},               // left of it
        {{list.x + list.width + 1.0f, list.y + 10.0f}, false},  // the icons
        {{list.x + 10.0f, list.y - 1.0f}, false},               // the sort bar
        {{list.x + 10.0f, list.y + list.height + 1.0f}, false}, // below it
        {{500.0f, 300.0f}, false},
    };
    for (const Case& c : cases) {
        // The list is not put back between cases, so each one is measured against the row it
        // starts from. Two cases scroll, which stays far from the end at row 16, where a further
        // step would change nothing.
        const int before = viewer->GetFirstVisibleRow();
        EXPECT_TRUE(Wheel(c.at, -120)) << "every event is taken while the viewer shows";
        EXPECT_EQ(viewer->GetFirstVisibleRow(), before + (c.scrolls ? 1 : 0)) << c.at.x << "," << c.at.y;
    }
}

TEST_F(AchievementsViewerTest, DraggingTheSliderPicksTheNearestStepAndStaysInItsTravel) {
    Make();
    OpenAt(0);
    MoveToPixel(SliderGrip(viewer->GetSliderTopPixels()));
    ASSERT_TRUE(viewer->MousePressed(Mouse(), OIS::MB_Left));
    ASSERT_TRUE(viewer->IsDragging());
    struct Case {
        // The slider's top edge goes to the height of the mouse itself, and the 30 pixels between
        // top and grip play no part. The second case tells rounding from cutting off: its top is
        // 363.625, which is 211.625 / 394 * 16 = 8.59 steps, and it must give row 9, not 8. The
        // cases at 700 and 20 are held at the ends of the travel.
        float mouseY;
        float top;
        int row;
    } cases[] = {
        {152.0f + 394.0f * 5.0f / 16.0f + 3.0f, 152.0f + 394.0f * 5.0f / 16.0f + 3.0f, 5},
        {152.0f + 394.0f * 9.0f / 16.0f - 10.0f, 152.0f + 394.0f * 9.0f / 16.0f - 10.0f, 9},
        {700.0f, 546.0f, 16},
        {20.0f, 152.0f, 0},
        {546.0f, 546.0f, 16},
    };
    for (const Case& c : cases) {
        MoveToPixel(VarnixPoint{300.0f, c.mouseY}); // the mouse may leave the slider sideways
        EXPECT_TRUE(viewer->MouseMoved(Mouse()));
        EXPECT_NEAR(viewer->GetSliderTopPixels(), c.top, 0.01f) << c.mouseY;
        EXPECT_EQ(viewer->GetFirstVisibleRow(), c.row) << c.mouseY;
    }
    EXPECT_TRUE(viewer->MouseReleased(Mouse(), OIS::MB_Left));
    EXPECT_FALSE(viewer->IsDragging());
    // Let go, the slider sits on its step.
    Wheel(CentreOf(Viewer::PageListClipRect), 120);
    // The last drag ended on row 16, so one step up has to give 15.
    EXPECT_EQ(viewer->GetFirstVisibleRow(), 15);
    EXPECT_NEAR(viewer->GetSliderTopPixels(), 152.0f + 394.0f * 15.0f / 16.0f, 1e-3f);
}

TEST_F(AchievementsViewerTest, OnlyTheTenVisibleRowsCanBeClicked) {
    Make();
    OpenAt(260);
    ASSERT_EQ(viewer->GetSelectedPage(), 1);
    // Row 12 lies below the list: nothing happens.
    ClickAt(RowCentre(12));
    EXPECT_EQ(viewer->GetSelectedPage(), 1);
    ClickAt(RowCentre(4));
    EXPECT_EQ(viewer->GetSelectedPage(), 4);
    // Scrolled by three, the seventh visible row holds page 9.
    const VarnixPoint inList = CentreOf(Viewer::PageListClipRect);
    for (int i = 0; i < 3; ++i)
        Wheel(inList, -120);
    ClickAt(RowCentre(6));
    EXPECT_EQ(viewer->GetSelectedPage(), 9);
    EXPECT_EQ(viewer->GetPage(9).gameId, 267);
}

// --- locked pages ------------------------------------------------------------------------------------

TEST_F(AchievementsViewerTest, LockedPagesShowTheLockedTagAndCannotBeSelected) {
    Make();
    viewer->RefreshForCurrentPlayer(); // no prize vault record: all four machines locked
    for (int id : {261, 266, 281, 282})
        EXPECT_TRUE(viewer->GetPage(viewer->FindPage(id)).locked) << id;
    EXPECT_FALSE(viewer->GetPage(viewer->FindPage(260)).locked);

    // A locked page hands over to the next unlocked one further down: 266 and 281 are pages 7 and
    // 8, both locked, so either leads to 267 on page 9, and 282 on page 21 leads to 276 on page
    // 22. An unlocked page such as 262 is simply selected.
    struct Case {
        int openAt;
        int selected; // game id
    } cases[] = {{261, 260}, {266, 267}, {281, 267}, {0, 260}, {282, 276}, {262, 262}};
    for (const Case& c : cases) {
        OpenAt(c.openAt);
        EXPECT_EQ(viewer->GetPage(viewer->GetSelectedPage()).gameId, c.selected) << c.openAt;
    }

    OpenAt(262);
    // Row and page numbers agree here because the list stands at its top after opening at 262.
    ClickAt(RowCentre(7)); // Trevasque
    EXPECT_EQ(viewer->GetPage(viewer->GetSelectedPage()).gameId, 262);
    Frame();
    // Rows 0, 7 and 8 of the ten visible ones are locked; their count texts are not drawn.
    EXPECT_EQ(QuadsOf(Viewer::LockedTagTexture).size(), 3u);
    EXPECT_TRUE(QuadsOf(viewer->GetPage(0).tagImage).empty());
    // A locked page keeps its count text and only has its alpha set to 0, so unlocking has to set
    // it back to 1, as is checked for page 7 further down.
    EXPECT_EQ(viewer->GetPage(0).countTexture.GetAlpha(), 0.0f);
    EXPECT_EQ(viewer->GetPage(1).countTexture.GetAlpha(), 1.0f);

    // The prize vault opens Trevasque; the refresh brings its page back.
    WriteUnlockFlags({false, true, false, false});
    viewer->RefreshForCurrentPlayer();
    EXPECT_FALSE(viewer->GetPage(7).locked);
    EXPECT_TRUE(viewer->GetPage(8).locked);
    ClickAt(RowCentre(7));
    EXPECT_EQ(viewer->GetPage(viewer->GetSelectedPage()).gameId, 266);
    Frame();
    EXPECT_EQ(QuadsOf(Viewer::LockedTagTexture).size(), 2u);
    EXPECT_EQ(viewer->GetPage(7).countTexture.GetAlpha(), 1.0f);
}

TEST_F(AchievementsViewerTest, ASelectedPageThatGetsLockedWhileSortedLastGivesWayToAnUnlockedOne) {
    WriteUnlockFlags({true, true, true, true});
    Make();
    viewer->RefreshForCurrentPlayer();
    OpenAt(261);
    ASSERT_EQ(viewer->GetPage(viewer->GetSelectedPage()).gameId, 261);
    // Descending list order puts Oskarind last.
    ClickAt(CentreOf(Viewer::SortOrderRect));
    ASSERT_EQ(viewer->GetSortOrder(), 1);
    // Position 25 is the last, so there is no page after it to hand the selection to. The refresh
    // has to find an unlocked one elsewhere and must not run off the end of the list.
    ASSERT_EQ(viewer->GetSelectedPage(), 25);
    // Takes the prize vault's record away, and without a record all four machines count as locked.
    fs::remove_all(root.Path("Stats"));
    viewer->RefreshForCurrentPlayer();
    const int selected = viewer->GetSelectedPage();
    ASSERT_GE(selected, 0);
    EXPECT_FALSE(viewer->GetPage(selected).locked);
}

// --- sorting and the go-to button ---------------------------------------------------------------------

TEST_F(AchievementsViewerTest, SortingByEarnedCountKeepsTheSelectedMachineSelected) {
    // Only two machines have anything: Quilbray three and Crandle one. The other 24 are tied at
    // zero, which brings the rule for ties into play.
    for (int k = 0; k < 3; ++k)
        store.Award(player, 270, k); // Quilbray, row 14
    store.Award(player, 262, 0);
    Make();
    viewer->RefreshForCurrentPlayer();
    OpenAt(262);
    ASSERT_EQ(viewer->GetSortKey(), 0);
    ClickAt(CentreOf(Viewer::SortByNameRect)); // the shown key button switches to earned count
    EXPECT_EQ(viewer->GetSortKey(), 1);
    // Changing the key also sets the order: the earned count starts with the most (1), the list
    // order starts from its beginning (0).
    EXPECT_EQ(viewer->GetSortOrder(), 1);
    EXPECT_EQ(viewer->GetPage(0).gameId, 270);
    EXPECT_EQ(viewer->GetPage(1).gameId, 262);
    EXPECT_EQ(viewer->GetPage(2).gameId, 279); // equal counts: list order, descending
    // The selection follows the machine and not the position: Crandle has moved from page 2 to
    // page 1.
    EXPECT_EQ(viewer->GetPage(viewer->GetSelectedPage()).gameId, 262);
    EXPECT_EQ(viewer->FindButton(Viewer::SortByCountName)->IsActive(), true);
    EXPECT_EQ(viewer->FindButton(Viewer::SortByNameName)->IsActive(), false);

    // The other key button has taken over, so the click back goes to a different rectangle from
    // the first one.
    ClickAt(CentreOf(Viewer::SortByCountRect)); // back to list order, ascending
    EXPECT_EQ(viewer->GetSortKey(), 0);
    EXPECT_EQ(viewer->GetSortOrder(), 0);
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(viewer->GetPage(i).gameId, EditionPages[i].gameId) << i;
    EXPECT_EQ(viewer->GetPage(viewer->GetSelectedPage()).gameId, 262);
}

// The viewer's Close and the introduction's Close have only a mouse-over look, so with the stand-in
// art the picture under each must show it: a framed caption inside the button, placed where the
// picture is drawn, a click on which lands on the button.
TEST_F(AchievementsViewerTest, TheStandInPicturesShowTheHoverOnlyCloseButtons) {
    Viewer& made = Make();
    struct Case {
        const char* picture;
        VarnixPoint centre;
        VarnixButton* button;
    };
    const Case cases[] = {
        {Viewer::BackgroundTexture, Viewer::BackgroundCentre, made.FindButton(Viewer::CloseButtonName)},
        {Viewer::IntroTexture, Viewer::IntroCentre, made.GetIntroCloseButton()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        ASSERT_NE(c.button, nullptr);
        const std::vector<PlacedCaption> captions =
            PlacedStandInCaptions("progress/AchievementsViewer.assets", c.picture, c.centre);
        // Hit rectangles are in screen fractions and captions in pixels. The rectangle is
        // converted to pixels to look for the caption inside it, and below the caption's centre
        // goes the other way for the hit test.
        const PlacedCaption* caption = CaptionInside(captions, ScreenRectToPixels(c.button->GetHitRect()));
        ASSERT_NE(caption, nullptr) << "no single caption inside the button";
        EXPECT_EQ(caption->words, "Close");
        EXPECT_TRUE(caption->shown);
        const VarnixPoint centre = PixelToScreen(caption->Centre());
        const VarnixRect r = c.button->GetHitRect();
        EXPECT_TRUE(IsPointInRect(centre.x, centre.y, r.x, r.y, r.width, r.height));
    }
}

// The two sort key areas have no pictures of their own: the key image lies over both. With the
// stand-in art it must name each key inside its own area (for "SortByName", the part the order
// toggle leaves free), the key whose button takes clicks on a plate and the active one in plain
// words, and be clear over the toggle, whose image is drawn before it.
TEST_F(AchievementsViewerTest, TheStandInSortKeyImagesNameEachKeyInsideItsOwnArea) {
    Viewer& made = Make();
    // Ends where the order toggle begins, so a caption that reaches under the toggle does not
    // count as lying inside this area.
    const VarnixRect nameFree{Viewer::SortByNameRect.x, Viewer::SortByNameRect.y,
                              Viewer::SortOrderRect.x - Viewer::SortByNameRect.x, Viewer::SortByNameRect.height};
    struct Area {
        const char* button;
        VarnixRect free;
        const char* words;
    };
    // The words look crossed but match what a click does: the button named SortByCount brings back
    // the list order, and the one named SortByName switches to the earned count.
    const Area areas[] = {{Viewer::SortByCountName, Viewer::SortByCountRect, "List order"},
                          {Viewer::SortByNameName, nameFree, "Most earned"}};
    struct Case {
        const char* picture;
        const char* clickable; // the key button that is on while this picture shows
    };
    const Case cases[] = {{Viewer::SortByNameImageTexture, Viewer::SortByNameName},
                          {Viewer::SortByScoreImageTexture, Viewer::SortByCountName}};
    ASSERT_TRUE(made.FindButton(Viewer::SortByNameName)->IsVisible()) << "list order at first";
    StandInAssetGenerator generator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const StandInAssetEntry entry = StandInEntry("progress/AchievementsViewer.assets", c.picture);
        ASSERT_GT(entry.width, 0);
        const StandInCanvas canvas = generator.DrawImage(entry);
        // The picture is placed by its centre, while its text boxes count from its top left
        // corner. Half the size is taken off to bring the boxes into the same pixels as the areas.
        const float left = Viewer::SortKeyImageCentre.x - static_cast<float>(entry.width) / 2.0f;
        const float top = Viewer::SortKeyImageCentre.y - static_cast<float>(entry.height) / 2.0f;
        std::set<std::string> words;
        for (const Area& area : areas) {
            SCOPED_TRACE(area.button);
            std::vector<const StandInText*> inside;
            for (const StandInText& text : entry.texts) {
                const VarnixRect placed{left + static_cast<float>(text.box.x), top + static_cast<float>(text.box.y),
                                        static_cast<float>(text.box.width), static_cast<float>(text.box.height)};
                if (RectHolds(area.free, placed)) inside.push_back(&text);
            }
            ASSERT_EQ(inside.size(), 1u) << "one caption in the area";
            EXPECT_EQ(inside[0]->words, area.words);
            // The frame is the plate that marks a caption as clickable, so in either picture one
            // of the two captions has it and the other has not.
            EXPECT_EQ(inside[0]->framed, std::string(area.button) == c.clickable);
            EXPECT_TRUE(StandInBoxShown(canvas, inside[0]->box));
            words.insert(inside[0]->words);
            const VarnixRect hit = ScreenRectToPixels(made.FindButton(area.button)->GetHitRect());
            EXPECT_TRUE(RectHolds(hit, area.free));
        }
        EXPECT_EQ(words.size(), 2u) << "each area its own caption";
        // Over the order toggle the picture is see-through.
        const int x0 = static_cast<int>(Viewer::SortOrderRect.x - left);
        // Cut at the picture's width, so that the loop does not ask the canvas for a column beyond
        // its right edge.
        const int x1 =
            std::min(entry.width, static_cast<int>(Viewer::SortOrderRect.x + Viewer::SortOrderRect.width - left));
        for (int y = 0; y < entry.height; ++y)
            for (int x = x0; x < x1; ++x)
                ASSERT_EQ(canvas.Get(x, y).a, 0) << x << "," << y;
    }
}

// Every machine's two icon sheets are atlases cut as the viewer cuts them: 5 x 5 cells, icon k in
// the sheet's column k / 5 and row k % 5, each captioned with its achievement's name and how it is
// earned ("<name>: <how>", the same on both sheets and no two alike on a page), "-" where the
// machine has none; the part of the sheet the viewer shows for an icon is its cell exactly.
TEST(AchievementsViewerStandInTest, EveryIconSheetIsAnAtlasOfTheViewersCellsCaptionedByAchievement) {
    StandInManifest manifest;
    ASSERT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/progress/AchievementsViewer.assets",
                                   "progress/AchievementsViewer.assets"));
    for (const StandInManifestError& error : manifest.Errors())
        ADD_FAILURE() << error.Text();
    // Taken from the viewer's own position tables, so the art is held to the layout the viewer
    // really uses and not to numbers repeated here.
    constexpr int Columns = static_cast<int>(std::size(Viewer::IconColumnXs));
    constexpr int Rows = static_cast<int>(std::size(Viewer::IconRowYs));
    for (const Viewer::PageDefinition& page : Viewer::Pages) {
        const std::string tag = page.tag;
        // Made anew for each machine, because captions must differ only within a page, but kept
        // outside the loop over the two sheets, because the grey sheet is compared with what the
        // earned one collected.
        std::vector<std::string> earnedCaptions;
        for (const std::string& sheet :
             {"Gfx/Achievements/" + tag + "AchIcons.png", "Gfx/Achievements/" + tag + "AchIconsGray.png"}) {
            SCOPED_TRACE(sheet);
            const auto entry = std::find_if(manifest.Entries().begin(), manifest.Entries().end(),
                                            [&](const StandInAssetEntry& e) { return e.path == sheet; });
            ASSERT_NE(entry, manifest.Entries().end());
            ASSERT_EQ(entry->cellColumns, Columns);
            ASSERT_EQ(entry->cellRows, Rows);
            for (int k = 0; k < Columns * Rows; ++k) {
                // Where the viewer places the sheet for icon k, and so which of its parts it shows.
                const VarnixRect icon = Viewer::IconRectPixels(k);
                const VarnixPoint centre = Viewer::SheetCentreForCell(icon, k);
                // The part of the sheet the viewer shows for icon k is exactly its cell.
                const float shownLeft = icon.x - (centre.x - static_cast<float>(entry->width) / 2.0f);
                // The distance from the sheet's top edge to the icon's is how far down the sheet
                // the visible part begins. For icon 7, in column 1 and row 2, the part starts 95
                // pixels across and 190 down.
                const float shownTop = icon.y - (centre.y - static_cast<float>(entry->height) / 2.0f);
                const int column = k / Rows;
                const int row = k % Rows;
                const StandInBox cell = StandInAssetGenerator::CellBox(*entry, column, row);
                EXPECT_NEAR(shownLeft, static_cast<float>(cell.x), 0.01f) << k;
                EXPECT_NEAR(shownTop, static_cast<float>(cell.y), 0.01f) << k;
                EXPECT_EQ(cell.width, static_cast<int>(Viewer::IconSize)) << k;
                EXPECT_EQ(cell.height, static_cast<int>(Viewer::IconSize)) << k;
                // Captions are stored row by row while icons run down the columns, so the number
                // has to be turned round: icon 7 in column 1 and row 2 has caption 2 * 5 + 1 = 11.
                const size_t index = static_cast<size_t>(row * Columns + column);
                ASSERT_LT(index, entry->cellCaptions.size()) << k;
                const std::string& caption = entry->cellCaptions[index];
                // A machine with five achievements still has a sheet of 25 cells, so its icons 5
                // to 24 must carry the dash. Skipping them leaves entry k of the collected
                // captions belonging to icon k.
                if (k >= page.achievementCount) {
                    EXPECT_EQ(caption, "-") << k;
                    continue;
                }
                const size_t colon = caption.find(": ");
                EXPECT_TRUE(colon != std::string::npos && colon > 0 && colon + 2 < caption.size())
                    << k << ": \"" << caption << "\" is not a name and how it is earned";
                // Searching backwards from position 0 can match only at the very start, so this
                // refuses captions that begin with "Ach " and allows those letters further on.
                EXPECT_NE(caption.rfind("Ach ", 0), 0u) << k << ": " << caption;
                if (sheet.find("Gray") == std::string::npos) {
                    EXPECT_EQ(std::count(earnedCaptions.begin(), earnedCaptions.end(), caption), 0)
                        << k << ": " << caption;
                    earnedCaptions.push_back(caption);
                } else {
                    // The grey sheet comes after the earned one: the same icon names the same.
                    ASSERT_LT(static_cast<size_t>(k), earnedCaptions.size());
                    EXPECT_EQ(caption, earnedCaptions[static_cast<size_t>(k)]) << k;
                }
            }
        }
    }
}

// A few icons by what their machine awards them for.
TEST(AchievementsViewerStandInTest, IconsNameWhatTheirMachineAwardsThemFor) {
    StandInManifest manifest;
    ASSERT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/progress/AchievementsViewer.assets",
                                   "progress/AchievementsViewer.assets"));
    struct Case {
        const char* sheet;
        int icon;
        const char* caption;
    } cases[] = {
        {"Gfx/Achievements/Ulmarch/TrumbelAchIcons.png", 16, "500 Spins: play 500 spins"},
        {"Gfx/Achievements/Ulmarch/TrumbelAchIconsGray.png", 18, "Hot Streak: 5 wins in a row"},
        {"Gfx/Achievements/Ulmarch/CrandleAchIcons.png", 22, "Level 4 Progressive: won in the factory"},
        {"Gfx/Achievements/Ulmarch/CulvaneAchIcons.png", 20, "Eight Scatters: 8 or more pay"},
        {"Gfx/Achievements/Ulmarch/ScarvelleAchIcons.png", 20, "Bad Luck: 5 losing spins in a row"},
        {"Gfx/Achievements/Ulmarch/GallivrinAchIcons.png", 24, "Big Free Spins: 10,000+ in a round"},
        {"Gfx/Achievements/Ulmarch/BrackwenAchIcons.png", 22, "10 Picks: 10 picks in one bonus"},
        {"Gfx/Achievements/Ulmarch/DravennikAchIconsGray.png", 1, "Three Wilds: 3 on a line"},
        {"Gfx/Achievements/Ulmarch/SunderlaineAchIcons.png", 0, "Four Wilds: 4 on a line"},
    };
    constexpr int Rows = static_cast<int>(std::size(Viewer::IconRowYs));
    constexpr int Columns = static_cast<int>(std::size(Viewer::IconColumnXs));
    for (const Case& c : cases) {
        const auto entry = std::find_if(manifest.Entries().begin(), manifest.Entries().end(),
                                        [&](const StandInAssetEntry& e) { return e.path == c.sheet; });
        ASSERT_NE(entry, manifest.Entries().end()) << c.sheet;
        // The same turn from columns to rows as in the test above: icon 16 is in column 3 and row
        // 1, which gives caption 1 * 5 + 3 = 8.
        const size_t index = static_cast<size_t>((c.icon % Rows) * Columns + c.icon / Rows);
        ASSERT_LT(index, entry->cellCaptions.size()) << c.sheet;
        EXPECT_EQ(entry->cellCaptions[index], c.caption) << c.sheet << " icon " << c.icon;
    }
}

TEST_F(AchievementsViewerTest, GoToSlotSwitchesToTheSelectedMachineAndCloses) {
    Make();
    OpenAt(271);
    ClickAt(CentreOf(Viewer::GoToSlotRect));
    // Opening the viewer posts nothing, so the click accounts for the only event.
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0].event, GameEventSwitchGame);
    EXPECT_EQ(host.events[0].a, 271);
    // The request to switch goes out at once, while the viewer is still fading. The 300 ms that
    // follow are enough for the fade-out to end.
    EXPECT_EQ(viewer->GetViewerPhase(), Fade::FadingOut);
    RunFor(300);
    EXPECT_EQ(viewer->GetViewerPhase(), Fade::Hidden);
    EXPECT_FALSE(viewer->IsShowing());
}

// --- a machine's pictures load when first drawn ---------------------------------------------------------

namespace {

// The order matters to the callers, which pick by position: 0 is the tag, 1 the earned sheet and 2
// the grey sheet.
std::vector<std::string> MachineImagesOf(const Viewer::PageDefinition& page) {
    const std::string tag = page.tag;
    return {"Gfx/Achievements/GameTags/" + tag + "Tag.png", "Gfx/Achievements/" + tag + "AchIcons.png",
            "Gfx/Achievements/" + tag + "AchIconsGray.png"};
}

// Merges the lists into a set, so neither the order of loading nor a picture named twice affects
// the comparison with what the viewer says it has loaded.
std::set<std::string> Names(std::initializer_list<std::vector<std::string>> lists) {
    std::set<std::string> names;
    for (const auto& list : lists)
        names.insert(list.begin(), list.end());
    return names;
}

} // namespace

// Start-up builds the viewer: with a hundred machines their tags and icon sheets would be hundreds
// of textures read before the first screen. Only the panel's own pictures load then; the
// introduction needs nothing of any machine either.
TEST_F(AchievementsViewerTest, BuildingTheViewerLoadsNoMachinesTagOrIconSheet) {
    Make();
    for (const std::string& name : Viewer::ListPanelImageNames())
        EXPECT_TRUE(draw.IsTextureLoaded(name)) << name;
    auto noneLoaded = [this] {
        for (const Viewer::PageDefinition& page : Viewer::Pages)
            for (const std::string& name : MachineImagesOf(page)) {
                // Counting the attempts also catches a picture that was loaded and let go again,
                // which the check of its present state would miss.
                EXPECT_EQ(draw.GetLoadAttempts(name), 0) << name;
                EXPECT_FALSE(draw.IsTextureLoaded(name)) << name;
            }
        EXPECT_TRUE(viewer->GetLoadedMachineImages().empty());
    };
    // Asked twice, once right after building and once with the introduction on the screen, since
    // either could pull in pictures of the machine it is shown for.
    noneLoaded();
    viewer->ShowIntroPopup(262);
    RunFor(300);
    Frame();
    EXPECT_EQ(QuadsOf(Viewer::IntroTexture).size(), 1u);
    noneLoaded();
}

// The open viewer loads the tags of the rows its list shows (the eleventh row peeks in at the
// bottom) and the selected page's sheets, before it draws them, so they show in the very first
// frame; scrolling loads the rows it brings in. Closing unloads them all once the fade-out is over.
TEST_F(AchievementsViewerTest, TheOpenViewerLoadsWhatItShowsAndClosingUnloadsIt) {
    store.Award(player, 262, 3);
    Make();
    const std::vector<std::string> crandle = MachineImagesOf(Viewer::Pages[2]);
    auto tagsOfRows = [](int first, int last) {
        std::vector<std::string> tags;
        for (int i = first; i <= last; ++i)
            tags.push_back(MachineImagesOf(Viewer::Pages[i])[0]);
        return tags;
    };

    // Opened directly and not through OpenAt, which would run the whole fade-in; what counts here
    // is the very first frame.
    viewer->Open(true, 262);
    Frame();
    // Crandle is row 2, so its tag is already among the eleven and only its two sheets come on
    // top. No other machine's sheets may be loaded.
    EXPECT_EQ(viewer->GetLoadedMachineImages(), Names({tagsOfRows(0, 10), {crandle[1], crandle[2]}}));
    EXPECT_EQ(QuadsOf(crandle[0]).size(), 1u) << "the tag shows in the first frame";
    EXPECT_EQ(QuadsOf(crandle[1]).size(), 1u) << "the earned icon too";
    EXPECT_EQ(QuadsOf(crandle[2]).size(), 24u) << "and the grey ones";
    for (int i = 11; i < Viewer::PageCount; ++i)
        EXPECT_EQ(draw.GetLoadAttempts(MachineImagesOf(Viewer::Pages[i])[0]), 0) << "row " << i << " is below the list";
    RunUntil([this] { return viewer->GetViewerPhase() == Fade::Shown; });

    // Scrolled to the end in one go, the list never shows rows 11 to 15 on the way.
    for (int step = 0; step < 16; ++step)
        Wheel(CentreOf(Viewer::PageListClipRect), -120);
    Frame();
    // Rows that have left the view keep their tags: 0 to 10 are still there beside the new 16 to
    // 25. At the end of the list there is no further row to peek in.
    EXPECT_EQ(viewer->GetLoadedMachineImages(),
              Names({tagsOfRows(0, 10), tagsOfRows(16, 25), {crandle[1], crandle[2]}}));
    // Back up a row a frame, it shows every one of them.
    for (int step = 0; step < 16; ++step) {
        Wheel(CentreOf(Viewer::PageListClipRect), 120);
        Frame();
    }
    EXPECT_EQ(viewer->GetLoadedMachineImages(), Names({tagsOfRows(0, 25), {crandle[1], crandle[2]}}));

    ClickAt(CentreOf(Viewer::CloseButtonRect));
    Frame();
    EXPECT_FALSE(viewer->GetLoadedMachineImages().empty()) << "still drawn while fading out";
    RunUntil([this] { return viewer->GetViewerPhase() == Fade::Hidden; });
    EXPECT_TRUE(viewer->GetLoadedMachineImages().empty());
    for (const Viewer::PageDefinition& page : Viewer::Pages)
        for (const std::string& name : MachineImagesOf(page))
            EXPECT_FALSE(draw.IsTextureLoaded(name)) << name;
    for (const std::string& name : Viewer::ListPanelImageNames())
        EXPECT_TRUE(draw.IsTextureLoaded(name)) << name;

    // Opened again, it loads them again.
    OpenAt(262);
    Frame();
    EXPECT_TRUE(draw.IsTextureLoaded(crandle[1]));
    // One load for each opening. A third would mean that the sheet is read again while it is in
    // use, and a single one that closing had not really let it go.
    EXPECT_EQ(draw.GetLoadAttempts(crandle[1]), 2);
}

// The unlocked pop-up loads its machine's tag and earned sheet when it starts and lets them go when
// it has gone, unless the open viewer still draws them; a viewer that closes while a pop-up shows
// keeps the pop-up's.
TEST_F(AchievementsViewerTest, TheUnlockedPopUpLoadsItsMachinesTagAndSheetForAsLongAsItShows) {
    Make();
    const std::vector<std::string> quilbray = MachineImagesOf(Viewer::Pages[14]);
    store.Award(player, 270, 4);
    // Checked before any frame has run: the award itself loads the pictures. The grey sheet is
    // left out because a pop-up shows an earned icon.
    EXPECT_EQ(viewer->GetLoadedMachineImages(), Names({{quilbray[0], quilbray[1]}}));
    RunUntil([this] { return viewer->GetPopupPhase() == Phase::Static; });
    Frame();
    EXPECT_EQ(QuadsOf(quilbray[1]).size(), 1u);
    EXPECT_EQ(QuadsOf(quilbray[0]).size(), 1u);
    RunUntil([this] { return !viewer->IsUnlockedPopupShowing(); });
    EXPECT_TRUE(viewer->GetLoadedMachineImages().empty());
    EXPECT_FALSE(draw.IsTextureLoaded(quilbray[0]));
    EXPECT_FALSE(draw.IsTextureLoaded(quilbray[1]));

    // The viewer closes while a pop-up shows: the pop-up keeps its two.
    const std::vector<std::string> crandle = MachineImagesOf(Viewer::Pages[2]);
    OpenAt(0);
    store.Award(player, 262, 5);
    Frame();
    // The pop-up has to outlast the viewer's fade-out for this part to mean anything. Its movie
    // takes 0.4 seconds and its still picture three more, against about a quarter of a second for
    // the fade.
    ASSERT_TRUE(viewer->IsUnlockedPopupShowing());
    ClickAt(CentreOf(Viewer::CloseButtonRect));
    RunUntil([this] { return viewer->GetViewerPhase() == Fade::Hidden; });
    ASSERT_TRUE(viewer->IsUnlockedPopupShowing());
    // Crandle's tag was wanted by the list and by the pop-up, so closing may drop it for the one
    // but not for the other. The page the viewer had selected loses its sheets.
    EXPECT_EQ(viewer->GetLoadedMachineImages(), Names({{crandle[0], crandle[1]}}));
    RunUntil([this] { return !viewer->IsUnlockedPopupShowing(); });
    EXPECT_TRUE(viewer->GetLoadedMachineImages().empty());

    // A pop-up that ends while the viewer is open leaves everything to the viewer's closing.
    OpenAt(0);
    store.Award(player, 270, 6);
    RunUntil([this] { return !viewer->IsUnlockedPopupShowing(); });
    // Quilbray is page 14, below the rows on show, so the pop-up alone asked for its sheet. It
    // stays loaded all the same until the viewer closes.
    EXPECT_TRUE(draw.IsTextureLoaded(quilbray[1]));
    ClickAt(CentreOf(Viewer::CloseButtonRect));
    RunUntil([this] { return viewer->GetViewerPhase() == Fade::Hidden; });
    EXPECT_TRUE(viewer->GetLoadedMachineImages().empty());
    EXPECT_FALSE(draw.IsTextureLoaded(quilbray[1]));
}

// --- input while open -------------------------------------------------------------------------------------

TEST_F(AchievementsViewerTest, EveryEventIsTakenWhileTheViewerShowsAndNoneOnceItHasClosed) {
    Make();
    // A spot that no test here treats as list, slider or button, so that the press and release
    // sent below do not close the viewer or choose another page.
    MoveToPixel(VarnixPoint{600.0f, 400.0f});
    const OIS::KeyEvent key(nullptr, OIS::KC_SPACE, ' ');
    // The values in a braced list are worked out from left to right, so the release really follows
    // the press, and each mouse event is used up before the next one changes their shared state.
    auto all = [&]() {
        return std::vector<bool>{viewer->MouseMoved(Mouse()),
                                 viewer->MousePressed(Mouse(), OIS::MB_Left),
                                 viewer->MouseReleased(Mouse(), OIS::MB_Left),
                                 viewer->KeyPressed(key),
                                 viewer->KeyReleased(key),
                                 viewer->MouseMoved(Mouse(-120))};
    };
    EXPECT_EQ(all(), std::vector<bool>(6, false));
    viewer->Open(true, 262);
    EXPECT_EQ(all(), std::vector<bool>(6, true)) << "already while fading in";
    RunFor(300);
    EXPECT_EQ(all(), std::vector<bool>(6, true));
    EXPECT_TRUE(ClickAt(CentreOf(Viewer::CloseButtonRect)));
    EXPECT_EQ(all(), std::vector<bool>(6, true)) << "and while fading out";
    RunFor(300);
    EXPECT_EQ(all(), std::vector<bool>(6, false));
    // The unlocked pop-up alone lets everything through.
    store.Award(player, 262, 1);
    EXPECT_TRUE(viewer->IsUnlockedPopupShowing());
    EXPECT_EQ(all(), std::vector<bool>(6, false));
}

TEST_F(AchievementsViewerTest, TheViewersInputComesOnWhenTheFadeInHasEnded) {
    Make();
    viewer->Open(true, 0);
    EXPECT_FALSE(viewer->IsViewerInputEnabled());
    // Twelve frames, 240 ms, are still too early and the thirteenth, at 260 ms, is enough, so the
    // fade-in ends between the two. This is why other tests wait 260 ms for a fade.
    RunFor(240);
    EXPECT_FALSE(viewer->IsViewerInputEnabled());
    RunFor(20);
    EXPECT_TRUE(viewer->IsViewerInputEnabled());
    EXPECT_EQ(viewer->GetViewerPhase(), Fade::Shown);
}

// --- the unlocked pop-up ------------------------------------------------------------------------------------

TEST_F(AchievementsViewerTest, TwoAwardsShowTwoPopUpsOneAfterTheOther) {
    Make();
    store.Award(player, 262, 3);
    store.Award(player, 263, 4);
    ASSERT_EQ(viewer->GetPopupPhase(), Phase::Movie);
    EXPECT_EQ(viewer->GetCurrentPopup().gameId, 262);
    // The first award starts its pop-up at once and never waits in the queue, which holds only
    // those still to come.
    ASSERT_EQ(viewer->GetPopupQueue().size(), 1u);
    EXPECT_EQ(viewer->GetPopupQueue()[0].gameId, 263);
    EXPECT_EQ(viewer->GetPopupQueue()[0].index, 4);

    // The phases as they follow each other, for each pop-up.
    std::vector<std::pair<int, Phase>> seen{{262, Phase::Movie}};
    int seatsToldWhileShowing = 0;
    for (int i = 0; i < 1000 && viewer->IsUnlockedPopupShowing(); ++i) {
        Frame();
        const std::pair<int, Phase> now{viewer->GetCurrentPopup().gameId, viewer->GetPopupPhase()};
        // Adds an entry only when the game or the phase has changed, so the many frames of one
        // phase make a single entry. The game belongs to the pair so that the second pop-up's
        // phases stand apart from the first one's.
        if (viewer->IsUnlockedPopupShowing() && now != seen.back()) seen.push_back(now);
        // Adds the count up over all the frames, so a single early call to the seat frames between
        // the two pop-ups would make the sum more than 0.
        if (viewer->IsUnlockedPopupShowing()) seatsToldWhileShowing += viewer->GetSeatFramesToldCount();
    }
    const std::vector<std::pair<int, Phase>> want = {
        {262, Phase::Movie}, {262, Phase::Static}, {262, Phase::FadingOut},
        {263, Phase::Movie}, {263, Phase::Static}, {263, Phase::FadingOut},
    };
    EXPECT_EQ(seen, want);
    EXPECT_EQ(seatsToldWhileShowing, 0);
    EXPECT_EQ(viewer->GetSeatFramesToldCount(), 1) << "the seat frames hear of it once, after the last";
    EXPECT_TRUE(viewer->GetPopupQueue().empty());

    const auto* sound = StreamVoice("AchievementPopUp.ogg");
    ASSERT_NE(sound, nullptr);
    // Both pop-ups start the same voice, one after the other, so a single voice has been started
    // twice.
    EXPECT_EQ(sound->startCount, 2);
    // Each page took its new icon and count.
    EXPECT_TRUE(viewer->GetPage(2).earned[3]);
    EXPECT_EQ(viewer->GetPage(2).earnedCount, 1);
    EXPECT_TRUE(viewer->GetPage(3).earned[4]);
    EXPECT_EQ(viewer->GetPage(3).icons[4].GetTextureName(), viewer->GetPage(3).earnedSheet);
    EXPECT_EQ(viewer->GetTotalCountText()->GetText(), "2");
}

TEST_F(AchievementsViewerTest, ThePopUpClosesOnlyAfterItsMovieHasStopped) {
    movieFrames = 200; // 8 s at 25 frames a second
    Make();
    store.Award(player, 262, 0);
    // Six seconds is twice the time a still pop-up stays, yet less than the movie's eight, so a
    // pop-up timed from its start would have closed by now.
    RunFor(6000);
    ASSERT_EQ(viewer->GetPopupPhase(), Phase::Movie) << "a long movie is never cut short";
    Frame();
    EXPECT_EQ(QuadsOf(Viewer::PopupMovieTexture).size(), 1u);
    EXPECT_TRUE(QuadsOf(Viewer::PopupBackgroundTexture).empty()) << "only the movie is drawn while it plays";
    EXPECT_FALSE(viewer->IsPopupInputEnabled());

    RunUntil([this] { return viewer->GetPopupPhase() == Phase::Static; });
    EXPECT_FALSE(viewer->GetPopupMovie()->IsPlaying());
    EXPECT_TRUE(viewer->IsPopupInputEnabled());
    EXPECT_EQ(QuadsOf(Viewer::PopupBackgroundTexture).size(), 1u);
    // 3000 ms from the movie's end, strictly more.
    Platform::AdvanceTestClock(2980);
    // The clock has jumped 2980 ms with no update in between, and this frame brings it to exactly
    // 3000 since the movie's end, which must not be enough. The frame of 1 ms after it makes 3001,
    // and the fade begins.
    Frame(20);
    EXPECT_EQ(viewer->GetPopupPhase(), Phase::Static);
    Frame(1);
    EXPECT_EQ(viewer->GetPopupPhase(), Phase::FadingOut);
    RunFor(260);
    EXPECT_EQ(viewer->GetPopupPhase(), Phase::Idle);
}

TEST_F(AchievementsViewerTest, ClosingTheViewerLeavesAPopUpMovieToFinish) {
    // Fifty frames last two seconds, far longer than the viewer takes to fade, so the viewer is
    // gone while the movie still plays.
    movieFrames = 50;
    Make();
    OpenAt(262);
    store.Award(player, 262, 0);
    ClickAt(CentreOf(Viewer::CloseButtonRect));
    EXPECT_EQ(viewer->GetPopupPhase(), Phase::Movie);
    RunUntil([this] { return viewer->GetPopupPhase() == Phase::Static; });
    RunUntil([this] { return viewer->GetPopupPhase() == Phase::Idle; });
    EXPECT_EQ(viewer->GetSeatFramesToldCount(), 1);
}

TEST_F(AchievementsViewerTest, APopUpWhoseMovieIsMissingStillCloses) {
    moviesOpen = false;
    Make();
    // The box comes from building the viewer, before any award, and there is only one although two
    // pop-ups follow.
    const auto boxes = Platform::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Bink Load Error");

    store.Award(player, 262, 0);
    store.Award(player, 262, 1);
    Frame();
    EXPECT_EQ(viewer->GetPopupPhase(), Phase::Static) << "the still pop-up shows at once";
    EXPECT_EQ(QuadsOf(Viewer::PopupBackgroundTexture).size(), 1u);
    // The 400 frames are eight seconds. Two pop-ups need about six and a half, three seconds of
    // standing still and a quarter of fading for each, so one that hangs is found out here.
    RunUntil([this] { return !viewer->IsUnlockedPopupShowing(); }, 400);
    EXPECT_EQ(viewer->GetSeatFramesToldCount(), 1);
    EXPECT_EQ(viewer->GetPage(2).earnedCount, 2);
}

// --- the intro pop-up ------------------------------------------------------------------------------------

TEST_F(AchievementsViewerTest, TheIntroShowsOncePerRunToAPlayerWhoHasEarnedNothing) {
    Make();
    viewer->ShowIntroPopup(286); // no page, no intro, and it is not used up
    EXPECT_FALSE(viewer->IsShowing());
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("introduction") != std::string::npos; }),
              0)
        << "a game without achievements has nothing to say of it";
    // The log tells each step, once: what the end-to-end driver waits for before its click.
    const auto logged = [this](const char* line) { return std::count(log.begin(), log.end(), line); };
    EXPECT_EQ(logged(Viewer::IntroFadingInLogLine), 0);
    viewer->ShowIntroPopup(281);
    EXPECT_TRUE(viewer->IsShowing());
    EXPECT_EQ(viewer->GetIntroPhase(), Fade::FadingIn);
    EXPECT_FALSE(viewer->IsIntroInputEnabled());
    EXPECT_EQ(logged(Viewer::IntroFadingInLogLine), 1);
    EXPECT_EQ(logged(Viewer::IntroShownLogLine), 0) << "not while it takes no click";
    RunFor(260);
    EXPECT_EQ(viewer->GetIntroPhase(), Fade::Shown);
    EXPECT_TRUE(viewer->IsIntroInputEnabled());
    EXPECT_EQ(logged(Viewer::IntroShownLogLine), 1);
    Frame();
    EXPECT_EQ(QuadsOf(Viewer::IntroTexture).size(), 1u);

    EXPECT_TRUE(ClickAt(CentreOf(Viewer::IntroCloseRect)));
    EXPECT_EQ(viewer->GetIntroPhase(), Fade::FadingOut);
    EXPECT_EQ(logged(Viewer::IntroClosedLogLine), 0) << "still fading out";
    RunFor(260);
    EXPECT_FALSE(viewer->IsShowing());
    EXPECT_EQ(logged(Viewer::IntroClosedLogLine), 1);

    // Asked for a different machine on purpose: the limit holds for the run as a whole and not for
    // each machine. The refusal writes its reason as the last line of the log.
    viewer->ShowIntroPopup(262);
    EXPECT_FALSE(viewer->IsShowing()) << "once per run";
    EXPECT_EQ(logged(Viewer::IntroFadingInLogLine), 1);
    EXPECT_EQ(log.back(), std::string(Viewer::NoIntroLogLine) + "shown once this run");
}

TEST_F(AchievementsViewerTest, NoIntroAfterTheFirstAward) {
    // The prize vault has no page in the viewer, so the introduction has to go by everything the
    // player has earned and not by what the pages show.
    store.Award(player, GameIdPrizeVault, 0); // any achievement at all counts
    Make();
    viewer->ShowIntroPopup(262);
    EXPECT_FALSE(viewer->IsShowing());
    // Being refused does not count as being shown, so the mark for this run stays unset.
    EXPECT_FALSE(viewer->WasIntroShown());
    EXPECT_EQ(log.back(), std::string(Viewer::NoIntroLogLine) + "the player has earned achievements");
}

// The viewer takes every key while the introduction shows (it lies ahead of the machine in the
// input), so the key that means "away with it" must close it there: Escape works as its Close does.
TEST_F(AchievementsViewerTest, EscapeClosesTheIntroAsItsCloseDoesAndOtherKeysLeaveItUp) {
    struct Case {
        OIS::KeyCode key;
        bool closes;
    };
    const Case cases[] = {{OIS::KC_ESCAPE, true}, {OIS::KC_SPACE, false}, {OIS::KC_RETURN, false}, {OIS::KC_C, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        // A new viewer for each key, because one viewer shows its introduction only once.
        Make();
        viewer->ShowIntroPopup(263);
        RunFor(260);
        ASSERT_EQ(viewer->GetIntroPhase(), Fade::Shown);
        const OIS::KeyEvent key(nullptr, c.key, 0);
        EXPECT_TRUE(viewer->KeyPressed(key)) << "taken: it never reaches the machine below";
        EXPECT_TRUE(viewer->KeyReleased(key));
        // The log runs on through all the cases, so each compares with the number of closing lines
        // before its own fade-out. The line is written when the introduction has gone, not at the
        // key press.
        const size_t closed = static_cast<size_t>(std::count(log.begin(), log.end(), Viewer::IntroClosedLogLine));
        EXPECT_EQ(viewer->GetIntroPhase(), c.closes ? Fade::FadingOut : Fade::Shown);
        RunFor(260);
        EXPECT_EQ(viewer->IsShowing(), !c.closes);
        EXPECT_EQ(static_cast<size_t>(std::count(log.begin(), log.end(), Viewer::IntroClosedLogLine)),
                  closed + (c.closes ? 1u : 0u));
    }
}

// --- the drop-down menu's side ----------------------------------------------------------------------

TEST_F(AchievementsViewerTest, TheDropDownMenuShowsTheIntroAndOpensTheViewerOnTheCurrentGame) {
    Make();
    SinglePlayerUlmarchMenu menu(&host);
    int current = 0;
    // The menu asks this source for the game, and the lambda refers to the local variable, so
    // assigning to it is all it takes to change machines.
    menu.SetCurrentGameIdSource([&current] { return current; });
    menu.SetAchievementsViewer(viewer.get());
    menu.Update();
    EXPECT_FALSE(menu.GetAchievementsButton()->IsVisible()) << "no current game, no achievements tab";
    EXPECT_FALSE(viewer->IsShowing());

    current = 281;
    menu.Update();
    EXPECT_TRUE(menu.GetAchievementsButton()->IsVisible());
    // The menu's own update asked for the introduction once there was a current game, and the test
    // makes no call for it.
    EXPECT_EQ(viewer->GetIntroPhase(), Fade::FadingIn);
    RunFor(260);
    ClickAt(CentreOf(Viewer::IntroCloseRect));
    RunFor(260);
    EXPECT_FALSE(viewer->IsShowing());

    // The event is built by hand and given straight to the menu's handler, so the button's place
    // on the screen and its hit test take no part in this.
    GUIEvent click;
    click.controlName = SinglePlayerUlmarchMenu::AchievementsButtonName;
    click.eventCode = GUIEventClicked;
    menu.OnAchievementsButtonEvent(click);
    EXPECT_EQ(viewer->GetViewerPhase(), Fade::FadingIn);
    EXPECT_EQ(viewer->GetPage(viewer->GetSelectedPage()).gameId, 281);
}

// --- bad input -------------------------------------------------------------------------------------------

struct BeyondThePage {
    int gameId;
    int index;
};

// googletest finds this by the type of its argument, so it has to stay in the same namespace as
// the struct. A failure then names the case, as in game262_index29.
void PrintTo(const BeyondThePage& c, std::ostream* os) {
    *os << "game" << c.gameId << "_index" << c.index;
}

class AchievementsViewerBeyondThePageTest : public AchievementsViewerTest,
                                            public ::testing::WithParamInterface<BeyondThePage> {};

TEST_P(AchievementsViewerBeyondThePageTest, AnAwardBeyondThePageShowsAPopUpWithoutTouchingThePage) {
    const BeyondThePage c = GetParam();
    Make();
    const int pageIndex = viewer->FindPage(c.gameId);
    ASSERT_GE(pageIndex, 0);
    store.Award(player, c.gameId, c.index);
    ASSERT_TRUE(store.IsEarned(player, c.gameId, c.index)) << "the store keeps it";
    ASSERT_TRUE(viewer->IsUnlockedPopupShowing());
    EXPECT_FALSE(viewer->PopupHasIcon());
    const auto& page = viewer->GetPage(pageIndex);
    EXPECT_EQ(page.earnedCount, 0);
    EXPECT_EQ(std::count(page.earned.begin(), page.earned.end(), true), 0);
    for (int k = 0; k < page.achievementCount; ++k)
        EXPECT_EQ(page.icons[static_cast<size_t>(k)].GetTextureName(), page.unearnedSheet) << k;
    // The pop-up counts what the store holds, which includes the flag beyond the page, while the
    // page's own count stays at 0.
    EXPECT_EQ(viewer->GetPopupCountText()->GetText(), "1");

    RunUntil([this] { return viewer->GetPopupPhase() == Phase::Static; });
    Frame();
    // With no icon to show, the pop-up still appears with the machine's tag and leaves the earned
    // sheet undrawn.
    EXPECT_TRUE(QuadsOf(page.earnedSheet).empty());
    EXPECT_EQ(QuadsOf(page.tagImage).size(), 1u);
    RunUntil([this] { return !viewer->IsUnlockedPopupShowing(); });

    // Reading everything again from the store is a second way for the extra flag to reach the
    // page, and it must be left out there as well.
    viewer->RefreshForCurrentPlayer();
    EXPECT_EQ(viewer->GetPage(pageIndex).earnedCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Indexes, AchievementsViewerBeyondThePageTest,
                         ::testing::Values(BeyondThePage{262, 29}, BeyondThePage{262, 25}, BeyondThePage{281, 5},
                                           BeyondThePage{281, 29}),
                         [](const ::testing::TestParamInfo<BeyondThePage>& param) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ from one another, so the name is put together from both
                             // numbers.
                             return "Game" + std::to_string(param.param.gameId) + "Index" +
                                    std::to_string(param.param.index);
                         });

TEST_F(AchievementsViewerTest, AnAchievementFileOfRandomBytesShowsOnlyFlagsOfOneWithinEachPage) {
    std::vector<uint8_t> bytes(AchievementStore::FlagBytes);
    // A fixed seed, so each run sees the same bytes and a failure can be repeated.
    std::mt19937 random(1234);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(random() % 4); // plenty of ones, and values that are not
    bytes[281 * 30 + 10] = 1;                   // beyond Orvennes' five
    WriteFileBytes(AchievementFile(), bytes);
    Make();
    viewer->RefreshForCurrentPlayer();

    int total = 0;
    // The total takes in every byte of the file that is exactly 1, also for games without a page
    // and for flags beyond a page, so it can be more than the pages' counts together.
    for (uint8_t b : bytes)
        total += b == 1;
    EXPECT_EQ(viewer->GetTotalCountText()->GetText(), std::to_string(total));
    for (int i = 0; i < viewer->GetPageCount(); ++i) {
        const auto& page = viewer->GetPage(i);
        int want = 0;
        for (int k = 0; k < page.achievementCount; ++k) {
            // Flag k of a game is byte gameId * 30 + k, so flag 7 of game 262 is byte 7867. Values
            // of 2 and 3 must not count as earned.
            const bool one = bytes[static_cast<size_t>(page.gameId * 30 + k)] == 1;
            want += one;
            EXPECT_EQ(page.earned[static_cast<size_t>(k)], one) << page.tag << " " << k;
        }
        EXPECT_EQ(page.earnedCount, want) << page.tag;
        EXPECT_LE(page.earnedCount, page.achievementCount);
        EXPECT_EQ(page.countText->GetText(), std::to_string(want));
    }
    EXPECT_EQ(ReadFileBytes(AchievementFile()), bytes) << "reading changes nothing on disk";
}

TEST_F(AchievementsViewerTest, ATruncatedAchievementFileShowsWhatItHoldsAndNothingMore) {
    // That is 7863 bytes, all set. Game 262 starts at byte 7860 and so has flags 0 to 2, game 261
    // has its whole row, and game 263 has nothing to read.
    std::vector<uint8_t> bytes(262 * 30 + 3, 1); // ends three flags into Crandle's row
    WriteFileBytes(AchievementFile(), bytes);
    Make();
    viewer->RefreshForCurrentPlayer();
    const auto& crandle = viewer->GetPage(viewer->FindPage(262));
    EXPECT_EQ(crandle.earnedCount, 3);
    EXPECT_TRUE(crandle.earned[2]);
    EXPECT_FALSE(crandle.earned[3]);
    EXPECT_EQ(viewer->GetPage(viewer->FindPage(261)).earnedCount, 25);
    EXPECT_EQ(viewer->GetPage(viewer->FindPage(263)).earnedCount, 0);
    EXPECT_EQ(viewer->GetTotalCountText()->GetText(), std::to_string(bytes.size()));
}

TEST_F(AchievementsViewerTest, APrizeVaultRecordOfRandomBytesUnlocksByItsNonZeroFlags) {
    std::vector<uint8_t> record(PrizeVaultSaveRecord::Size);
    std::mt19937 random(99);
    for (uint8_t& b : record)
        b = static_cast<uint8_t>(random());
    // Bytes 18 to 21 are the unlock flags of machines 261, 266, 281 and 282, in that order. The
    // values 7 and 255 show that anything but zero unlocks, unlike an achievement flag, which has
    // to be exactly 1.
    record[18] = 0;
    record[19] = 7;
    record[20] = 255;
    record[21] = 0;
    // Written as raw bytes and not through the record class, so that values its flags would not
    // produce still reach the viewer.
    ASSERT_EQ(stats.WriteStats(GameIdPrizeVault, player, record.data(), static_cast<int>(record.size()), false), 1);
    Make();
    viewer->RefreshForCurrentPlayer();
    EXPECT_TRUE(viewer->GetPage(viewer->FindPage(261)).locked);
    EXPECT_FALSE(viewer->GetPage(viewer->FindPage(266)).locked);
    EXPECT_FALSE(viewer->GetPage(viewer->FindPage(281)).locked);
    EXPECT_TRUE(viewer->GetPage(viewer->FindPage(282)).locked);
}

TEST_F(AchievementsViewerTest, RefreshFollowsThePlayerWhoIsCurrent) {
    store.Award(player, 262, 0);
    const int other = roster.CreatePlayer("Bea", 1, nullptr);
    store.Award(other, 262, 1);
    store.Award(other, 263, 1);
    Make();
    viewer->RefreshForCurrentPlayer();
    EXPECT_EQ(viewer->GetTotalCountText()->GetText(), "1");
    roster.SetCurrentPlayer(other);
    // The refresh has to drop the first player's flags as well as add the second's: the total goes
    // from 1 to 2 and not to 3, and Crandle's flag 0 is cleared.
    viewer->RefreshForCurrentPlayer();
    EXPECT_EQ(viewer->GetTotalCountText()->GetText(), "2");
    const auto& crandle = viewer->GetPage(viewer->FindPage(262));
    EXPECT_FALSE(crandle.earned[0]);
    EXPECT_TRUE(crandle.earned[1]);
}

} // namespace
