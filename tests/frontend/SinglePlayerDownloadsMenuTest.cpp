/*
 * Drives the downloads pop-up through its public calls and checks what comes out: shown titles,
 * game events, log lines, drawn quads and web page launches. A fixture builds a temporary game
 * folder with recorded drawing, a fixed clock and captured output. A test installs machines as
 * files on disk, then builds the library and the pop-up from them, then shows it and sends mouse
 * input or frames. That order matters, because the library sees the files present when it is
 * constructed. Row positions are computed from the list's own row heights, so clicks follow its
 * sorted order.
 */
#include "frontend/SinglePlayerDownloadsMenu.h"

#include "app/GameLibraryManager.h"
#include "app/GameLibraryTables.h"
#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "app/SinglePlayerUlmarchMenu.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextListArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/WebPage.h"
#include "support/RecordingGameHost.h"
#include "support/TempGameRoot.h"
#include "support/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using Downloads = SinglePlayerDownloadsMenu;
using GameLibraryTables::DownloadGameRow;
using GameLibraryTables::DownloadGames;

namespace {

// Looks a machine up in the library's own table. An id that isn't there throws, which fails the
// test at once instead of installing under a wrong folder.
const DownloadGameRow& RowOf(int gameId) {
    for (const auto& row : DownloadGames) {
        if (row.gameId == gameId) return row;
    }
    throw std::runtime_error("no download row for " + std::to_string(gameId));
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Layout positions in these tests are pixels of a 1024 x 768 picture, while mouse positions are in
// screen units, so every point aimed at goes through this conversion.
VarnixPoint Screen(float px, float py) {
    return PixelToScreen(VarnixPoint{px, py});
}

// For a button at x 462 with width 100 the centre is x 512, well away from the edges, so rounding
// can't decide a hit.
VarnixPoint CentreOf(const VarnixRect& pixels) {
    return Screen(pixels.x + pixels.width / 2.0f, pixels.y + pixels.height / 2.0f);
}

// Holds everything a pop-up needs to run without a real window, game or browser. The pop-up itself
// isn't built in SetUp: a test calls Make() after its Install() calls.
class DownloadsMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetTestClock(400000);
        SetMousePosition(0.0f, 0.0f);
        // The previous sink is kept so that TearDown can put it back. The new one captures this
        // fixture, so it must not stay registered after the test.
        oldSink_ = Platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
        // Records the command line and reports success, so a click on a link starts no process
        // during the tests.
        Platform::SetWebPageSpawner([this](const std::vector<std::string>& argv) {
            opened.push_back(argv);
            return true;
        });
        roster.LoadProfile("Ulmarch");
        // The pictures and the font have to be registered before Make(), which constructs the
        // pop-up that uses them.
        draw.AddImageFile(Downloads::BackgroundTexture, 520, 480);
        draw.AddImageFile(Downloads::EmptyListTexture, 300, 120);
        draw.AddImageFile(Downloads::CloseHighlightTexture, 100, 24);
        draw.AddImageFile(Downloads::MoreSlotsHighlightTexture, 250, 44);
        draw.AddImageFile(Downloads::SliderGrooveTexture, 16, 240);
        draw.AddImageFile(Downloads::SliderPuckTexture, 16, 32);
        WriteFont();
    }
    void TearDown() override {
        // The pop-up goes first, then the library, while the sink and spawner are still in place
        // for anything they log or launch on the way out.
        menu.reset();
        library.reset();
        Platform::SetWebPageSpawner(nullptr);
        Platform::SetLogSink(oldSink_);
        Platform::ClearTestClock();
        SetMousePosition(0.0f, 0.0f);
        // The result is dropped on purpose: boxes recorded by this test must not be counted by the
        // next one.
        Platform::TakeShownMessageBoxes();
    }

    // An ini font of 16 x 16 inked cells of 8 x 12 pixels, every glyph 6 wide.
    void WriteFont() {
        VarnixImage sheet(128, 192, VarnixPixelFormat::BGRA8);
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 128; ++x)
                sheet.SetPixel(x, y, VarnixColour8{255, 255, 255, 255});
        draw.AddImageFile("StatsSheet.png", sheet);
        fs::create_directories(root.Path("Gfx/Fonts"));
        std::ofstream ini(root.Path("Gfx/Fonts/StatsArialNarrow15pt.ini"));
        ini << "[Font]\nStatsSheet.png\n";
        // One line per printable character code, for example "65=6" for the letter A. Together
        // with the sheet this gives rows a known font, whatever fonts the machine running the
        // tests has.
        for (int c = 32; c < 128; ++c)
            ini << c << "=6\n";
    }

    void Install(int gameId, const std::string& content = "") {
        const DownloadGameRow& row = RowOf(gameId);
        const std::string folder = row.machineFolder;
        // Game 29 lies in its own folder under Slots, while the others lie under Slots/Downloads
        // in a pack folder and then a machine folder. In both cases the file name is the machine
        // folder followed by SlotObj.raw.
        const std::string path = gameId == 29 ? "Slots/RizuzivivIvarezo/" + folder + "/Gfx/" + folder + "SlotObj.raw"
                                              : "Slots/Downloads/" + std::string(row.packFolder) + "/" + folder +
                                                    "/Gfx/" + folder + "SlotObj.raw";
        fs::create_directories(fs::path(root.Path(path)).parent_path());
        // With the default empty content this still creates a file of zero bytes, which is enough
        // for the machine to count as installed.
        std::ofstream(root.Path(path), std::ios::binary) << content;
    }
    // The library sees what is installed now; then the pop-up, hidden as the frame listener leaves it.
    Downloads& Make() {
        menu.reset();
        library.reset(); // the old library must be gone before the new one can register itself
        library = std::make_unique<GameLibraryManager>();
        menu = std::make_unique<Downloads>(&host);
        menu->SetVisible(false);
        return *menu;
    }

    // The event carries a default mouse state that no test changes. The position comes from
    // SetMousePosition, so that has to be called before an event is sent.
    OIS::MouseEvent Mouse() { return OIS::MouseEvent(nullptr, mouseState); }
    static OIS::KeyEvent Key() { return OIS::KeyEvent(nullptr, OIS::KC_RETURN, 0); }
    void MoveTo(VarnixPoint at) {
        SetMousePosition(at.x, at.y);
        menu->MouseMoved(Mouse());
    }
    // Presses and releases at the current mouse position and returns the answer to the release
    // alone, since buttons act on the release and refuse the press.
    bool Click(OIS::MouseButtonID button = OIS::MB_Left) {
        menu->MousePressed(Mouse(), button);
        return menu->MouseReleased(Mouse(), button);
    }
    // The middle of the row shown at that place of the list (the list at the top of its scroll).
    VarnixPoint RowCentre(int shownIndex) const {
        const VarnixTextListArea* list = menu->GetList();
        // Adds up the heights of the rows shown above, then half of the wanted row. With heights
        // of 20, place 2 gives 20 + 20 + 10 = 50 pixels below the list's top. GetDisplayOrder
        // turns a place on screen into a row index, as rows are stored in a different order from
        // the one shown.
        float top = 0.0f;
        for (int i = 0; i < shownIndex; ++i)
            top += static_cast<float>(list->GetRowHeight(list->GetDisplayOrder()[static_cast<size_t>(i)]));
        const int row = list->GetDisplayOrder()[static_cast<size_t>(shownIndex)];
        const float middle = top + static_cast<float>(list->GetRowHeight(row)) / 2.0f;
        return Screen(Downloads::ListRect.x + Downloads::ListRect.width / 2.0f, Downloads::ListRect.y + middle);
    }
    void Frame() {
        // Starts a fresh recording, so the quads examined after this call belong to this frame and
        // not to an earlier one.
        draw.BeginFrame();
        menu->Update();
        menu->Draw(-1);
    }

    // Members are destroyed in reverse order, so the host, roster, drawing and folder outlive the
    // library and the pop-up, which holds a pointer to the host.
    TempGameRoot root;
    RecordingDrawManager draw;
    PlayerRoster roster;
    RecordingGameHost host;
    std::unique_ptr<GameLibraryManager> library;
    std::unique_ptr<Downloads> menu;
    OIS::MouseState mouseState;
    // One entry per launch, each a full argument list with the program name first.
    std::vector<std::vector<std::string>> opened;
    std::vector<std::string> log;

private:
    Platform::LogSink oldSink_;
};

} // namespace

// --- the list ----------------------------------------------------------------------------------------

TEST_F(DownloadsMenuTest, InstalledMachinesAreListedByTitleWhateverTheLibraryOrder) {
    // Library order: 29, 103, 104, 105, 34, ... 121, 209.
    for (int id : {103, 209, 29, 121, 34, 105, 104})
        Install(id);
    Make();
    EXPECT_EQ(menu->GetShownTitles(), (std::vector<std::string>{"Caldrex", "Caldrex 2", "Lantrove", "Orthelm",
                                                                "Pomeret", "Quavenor", "Vessmark"}));
    const VarnixTextListArea* list = menu->GetList();
    // The ids belonging to the sorted titles, in the same order: 209 is Caldrex, 121 is Caldrex 2
    // and so on. Checking the tags shows that each id moved together with its title.
    const std::vector<int> expectedIds = {209, 121, 34, 29, 104, 105, 103};
    for (size_t i = 0; i < expectedIds.size(); ++i) {
        const int row = list->GetDisplayOrder()[i];
        EXPECT_EQ(list->GetRowTag(row), expectedIds[i]) << i;
        EXPECT_EQ(list->GetCellColour(row, 0), VarnixColour::White());
    }
}

TEST_F(DownloadsMenuTest, TheSortIgnoresLetterCase) {
    Make();
    // Plain byte order would put capitals first and give Bravo, Charlie, ECHO, alpha, bravo2,
    // delta. "Bravo" comes before "bravo2" because, with case ignored, it is a prefix of it.
    menu->FillList({{101, "delta"}, {102, "Charlie"}, {103, "alpha"}, {104, "ECHO"}, {105, "Bravo"}, {106, "bravo2"}});
    EXPECT_EQ(menu->GetShownTitles(),
              (std::vector<std::string>{"alpha", "Bravo", "bravo2", "Charlie", "delta", "ECHO"}));
}

TEST_F(DownloadsMenuTest, EveryInstalledMachineIsListedOnceInCaseInsensitiveOrder) {
    for (const auto& row : DownloadGames)
        Install(row.gameId);
    Make();
    std::vector<std::string> titles;
    for (int i = 0; i < library->GetDownloadedGameCount(); ++i)
        titles.push_back(library->GetDownloadedGameTitle(i));
    ASSERT_EQ(titles.size(), DownloadGames.size());
    // The expected list is sorted here independently of the pop-up. A stable sort keeps library
    // order for titles that differ in case alone.
    std::stable_sort(titles.begin(), titles.end(),
                     [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
    EXPECT_EQ(menu->GetShownTitles(), titles);
    EXPECT_TRUE(menu->GetList()->IsScrollable());
}

// --- showing and hiding -------------------------------------------------------------------------------

TEST_F(DownloadsMenuTest, HiddenAsTheShellLeavesItItShowsNothingAndTakesNothing) {
    Install(103);
    Make();
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_FALSE(menu->IsInputEnabled());
    EXPECT_FALSE(menu->GetList()->IsInputEnabled());
    // A row, the close button and the store button would each react if the pop-up were shown, so
    // refusing input at all three proves that hiding switches off every clickable part. The row
    // lookup needs at least one installed machine.
    for (const VarnixPoint at : {RowCentre(0), CentreOf(Downloads::CloseRect), CentreOf(Downloads::MoreSlotsRect)}) {
        SetMousePosition(at.x, at.y);
        EXPECT_FALSE(menu->MouseMoved(Mouse()));
        EXPECT_FALSE(menu->MousePressed(Mouse(), OIS::MB_Left));
        EXPECT_FALSE(menu->MouseReleased(Mouse(), OIS::MB_Left));
        EXPECT_FALSE(menu->KeyPressed(Key()));
        EXPECT_FALSE(menu->KeyReleased(Key()));
        Frame();
        EXPECT_TRUE(draw.GetQuads().empty());
    }
    EXPECT_EQ(host.Count(GameEventSwitchGame), 0);
    EXPECT_TRUE(opened.empty());
}

TEST_F(DownloadsMenuTest, ShowingStartsAtTheTopWithNoSelection) {
    for (const auto& row : DownloadGames)
        Install(row.gameId);
    Make();
    // Drops whatever was logged while the library and pop-up were built, so the comparison below
    // sees the line from showing and nothing else.
    log.clear();
    menu->SetVisible(true);
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_TRUE(menu->IsInputEnabled());
    EXPECT_TRUE(menu->GetList()->IsInputEnabled());
    // The log says it shows (the end-to-end driver waits for it before it picks a row).
    EXPECT_EQ(log,
              std::vector<std::string>{"Downloads: pop-up shown, " + std::to_string(DownloadGames.size()) + " titles"});
    menu->GetList()->SetScrollPosition(1.0f);
    menu->SetVisible(false);
    EXPECT_FALSE(menu->GetList()->IsInputEnabled());
    menu->SetVisible(true);
    EXPECT_FLOAT_EQ(menu->GetList()->GetScrollPosition(), 0.0f);
    // A tag of 0 means that no row is selected.
    EXPECT_EQ(menu->GetList()->GetSelectedRowTag(), 0);
}

TEST_F(DownloadsMenuTest, TheListLogsWhereItStandsOnceAfterEachScroll) {
    for (const auto& row : DownloadGames)
        Install(row.gameId);
    Make();
    ASSERT_TRUE(menu->GetList()->IsScrollable());
    menu->SetVisible(true);
    log.clear();
    Frame();
    EXPECT_TRUE(log.empty()) << "at the top, as it opened";
    // Two frames follow each scroll: the first logs the new position, the second must add nothing
    // because the list hasn't moved since. Position 0.5 is reported as 50%, and 1.0 as the end.
    menu->GetList()->SetScrollPosition(0.5f);
    Frame();
    Frame();
    menu->GetList()->SetScrollPosition(1.0f);
    Frame();
    Frame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"Downloads: list scrolled to 50%", "Downloads: list scrolled to its end"}));
    // Shown again, it starts at the top: the pop-up's own line says so, and only a move after it is
    // logged.
    log.clear();
    menu->SetVisible(false);
    menu->SetVisible(true);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Downloads: pop-up shown, " + std::to_string(DownloadGames.size()) +
                                             " titles"}));
    // The end was already reported before the pop-up was hidden. Logging it again shows that
    // reopening also resets the remembered position.
    menu->GetList()->SetScrollPosition(1.0f);
    Frame();
    EXPECT_EQ(log.back(), "Downloads: list scrolled to its end");
}

// --- picking -------------------------------------------------------------------------------------------

TEST_F(DownloadsMenuTest, EachPickSendsExactlyOneSwitchToItsMachineAndHidesThePopup) {
    for (int id : {103, 104, 105, 34})
        Install(id);
    Make();
    const std::vector<int> shownIds = {34, 104, 105, 103}; // Lantrove, Pomeret, Quavenor, Vessmark
    for (size_t i = 0; i < shownIds.size(); ++i) {
        SCOPED_TRACE(i);
        host.ClearEvents();
        // Needed in each round, because the pick in the round before hid the pop-up.
        menu->SetVisible(true);
        MoveTo(RowCentre(static_cast<int>(i)));
        EXPECT_TRUE(Click());
        ASSERT_EQ(host.GetEvents().size(), 1u);
        EXPECT_EQ(host.GetEvents()[0].event, GameEventSwitchGame);
        EXPECT_EQ(host.GetEvents()[0].a, shownIds[i]);
        EXPECT_FALSE(menu->IsVisible());
        EXPECT_FALSE(menu->IsInputEnabled());
        // The mouse is still over the same row, so this click would send a second switch if the
        // hidden pop-up took input.
        EXPECT_FALSE(Click()) << "a second click reaches nothing";
        Frame();
        EXPECT_EQ(host.GetEvents().size(), 1u);
    }
}

TEST_F(DownloadsMenuTest, ClicksThatChangeNoSelectionSwitchNothing) {
    for (int id : {103, 104})
        Install(id);
    Make();
    menu->SetVisible(true);
    // Inside the list below the last row, then on the list's right edge beyond it.
    MoveTo(Screen(Downloads::ListRect.x + 20.0f, Downloads::ListRect.y + Downloads::ListRect.height - 2.0f));
    // Two rows don't fill the list, so a point 2 pixels above its bottom edge is empty. The click
    // is taken but selects nothing, and therefore starts nothing.
    EXPECT_TRUE(Click()) << "the list takes the click";
    EXPECT_TRUE(menu->IsVisible());
    // Calls the handler directly with event codes other than a selection change. None of them may
    // start a game.
    for (int code : {GUIEventLeftReleased, GUIEventRightReleased, GUIEventClicked, GUIEventNone}) {
        GUIEvent event;
        event.eventCode = code;
        menu->OnListEvent(event);
    }
    GUIEvent changed;
    changed.eventCode = GUIEventSelectionChanged; // with no row selected
    menu->OnListEvent(changed);
    EXPECT_EQ(host.Count(GameEventSwitchGame), 0);
    EXPECT_TRUE(menu->IsVisible());
}

TEST_F(DownloadsMenuTest, ARowWithoutAGameIdIsNotStarted) {
    Make();
    // The rows are put in by hand, since a row with id 0 is wanted next to a valid one. Id 0 is
    // also the tag for no selection, so such a row must be refused.
    menu->FillList({{0, "Unknown Game"}, {114, "Ploderin"}});
    // The pop-up was built over an empty library, which leaves its list without input. The file
    // has to be installed between dropping the old library and building the new one, or the new
    // one wouldn't see it.
    library.reset();
    Install(114);
    library = std::make_unique<GameLibraryManager>(); // so the list takes input
    menu->SetVisible(true);
    MoveTo(RowCentre(1)); // "Unknown Game" sorts after "Ploderin"
    Click();
    EXPECT_EQ(host.Count(GameEventSwitchGame), 0);
    EXPECT_TRUE(menu->IsVisible());
    MoveTo(RowCentre(0));
    Click();
    EXPECT_EQ(host.Count(GameEventSwitchGame), 1);
    EXPECT_EQ(host.GetEvents().back().a, 114);
}

// --- buttons -------------------------------------------------------------------------------------------

TEST_F(DownloadsMenuTest, CloseHidesThePopupAndGivesTheMenuBackItsInput) {
    Install(103);
    GetSettings()->SetDefaults();
    Make();
    {
        SinglePlayerUlmarchMenu dropDown(&host);
        // Starting with the drop-down menu disabled proves that closing turns its input on;
        // starting with it enabled proves that closing doesn't toggle it off. The block ends the
        // menu's life before the last close is tried.
        for (const bool menuEnabled : {false, true}) {
            SCOPED_TRACE(menuEnabled);
            dropDown.SetInputEnabled(menuEnabled);
            menu->SetVisible(true);
            MoveTo(CentreOf(Downloads::CloseRect));
            EXPECT_TRUE(Click());
            EXPECT_FALSE(menu->IsVisible());
            EXPECT_FALSE(menu->IsInputEnabled());
            EXPECT_TRUE(dropDown.IsInputEnabled());
        }
    }
    menu->SetVisible(true); // without a drop-down menu the close still works
    MoveTo(CentreOf(Downloads::CloseRect));
    EXPECT_TRUE(Click());
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_EQ(host.Count(GameEventSwitchGame), 0);
    EXPECT_TRUE(opened.empty());
    // Removes the settings instance this test used. The checks above are EXPECT_ and not ASSERT_,
    // because a failed ASSERT_ would return early and skip this line.
    delete SettingsClass::GetInstance();
}

TEST_F(DownloadsMenuTest, MoreSlotsOpensTheStorePageInTheBrowserOncePerClick) {
    Make();
    menu->SetVisible(true);
    MoveTo(CentreOf(Downloads::MoreSlotsRect));
    EXPECT_TRUE(Click());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (std::vector<std::string>{"xdg-open", Downloads::StoreCategoryAddress}));
    EXPECT_TRUE(Platform::IsOpenableWebAddress(Downloads::StoreCategoryAddress));
    EXPECT_TRUE(menu->IsVisible()) << "the pop-up stays";
    // The mouse hasn't moved and the pop-up is still shown, so a repeated click must launch the
    // page again.
    EXPECT_TRUE(Click());
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(DownloadsMenuTest, WhatAShownPopupTakes) {
    Install(103);
    Make();
    menu->SetVisible(true);
    // Expected answers to a move, a press and a release at each place. The buttons refuse the
    // press yet take the release, so a caller has to pass on the release even when the press was
    // refused.
    struct Case {
        const char* label;
        VarnixPoint at;
        bool moveTaken;
        bool pressTaken;
        bool releaseTaken;
    } cases[] = {
        {"in the list", RowCentre(0), true, true, true},
        {"on close", CentreOf(Downloads::CloseRect), false, false, true},
        {"on more slots", CentreOf(Downloads::MoreSlotsRect), false, false, true},
        {"on the background", Screen(700.0f, 300.0f), false, false, false},
        {"far away", Screen(20.0f, 20.0f), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The release on the row picks a game and the one on close hides the pop-up, so it is
        // shown again before each case.
        menu->SetVisible(true);
        host.ClearEvents();
        SetMousePosition(c.at.x, c.at.y);
        EXPECT_EQ(menu->MouseMoved(Mouse()), c.moveTaken);
        EXPECT_EQ(menu->MousePressed(Mouse(), OIS::MB_Left), c.pressTaken);
        EXPECT_EQ(menu->MouseReleased(Mouse(), OIS::MB_Left), c.releaseTaken);
        EXPECT_FALSE(menu->KeyPressed(Key()));
        EXPECT_FALSE(menu->KeyReleased(Key()));
    }
}

// --- drawing -------------------------------------------------------------------------------------------

TEST_F(DownloadsMenuTest, DrawsTheListOrTheEmptyPictureAndTheHighlightsUnderTheMouse) {
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed);
        // Clears the machine installed by the round before, so that the second round really has an
        // empty list.
        fs::remove_all(root.Path("Slots"));
        if (installed) Install(103);
        Make();
        menu->SetVisible(true);
        SetMousePosition(0.0f, 0.0f);
        Frame();
        // Order matters: the background is drawn first and the list or the empty picture over it.
        // The mouse is in the corner, so no highlight may appear.
        std::vector<std::string> expected = {Downloads::BackgroundTexture};
        expected.push_back(installed ? menu->GetList()->GetTextureName() : Downloads::EmptyListTexture);
        EXPECT_EQ(WidgetTest::DrawnTextures(draw), expected);
        EXPECT_EQ(menu->GetList()->IsInputEnabled(), installed);

        MoveTo(CentreOf(Downloads::CloseRect));
        Frame();
        ASSERT_EQ(draw.CountQuads(Downloads::CloseHighlightTexture), 1);
        // The highlight is the last quad drawn, which keeps it on top of the background.
        EXPECT_EQ(draw.GetQuads().back().textureName, Downloads::CloseHighlightTexture);
        // Pixel positions as fractions of the 1024 x 768 layout: the highlight starts at 462, 577
        // and keeps its picture's size of 100 x 24.
        WidgetTest::ExpectQuadCovers(draw.GetQuads().back(), 462.0f / 1024.0f, 577.0f / 768.0f, 100.0f / 1024.0f,
                                     24.0f / 768.0f);

        MoveTo(CentreOf(Downloads::MoreSlotsRect));
        Frame();
        ASSERT_EQ(draw.CountQuads(Downloads::MoreSlotsHighlightTexture), 1);
        WidgetTest::ExpectQuadCovers(draw.GetQuads().back(), 517.0f / 1024.0f, 525.0f / 768.0f, 250.0f / 1024.0f,
                                     44.0f / 768.0f);
        // Moving from one button to the other must remove the first highlight, not just add the
        // second.
        EXPECT_EQ(draw.CountQuads(Downloads::CloseHighlightTexture), 0);
    }
}

// --- bad input -----------------------------------------------------------------------------------------

TEST_F(DownloadsMenuTest, DataFilesOfAnyContentCountAsInstalled) {
    Install(103, "");
    // The length is given because the text begins with a zero byte; without it the string would
    // end there and be empty, just like the file above. The 16 bytes are 3 escapes and 13
    // characters.
    Install(104, std::string("\x00\xff\x13 random bytes", 16));
    Make();
    EXPECT_EQ(menu->GetShownTitles(), (std::vector<std::string>{"Pomeret", "Vessmark"}));
}

TEST_F(DownloadsMenuTest, WithoutItsFontTheRowsCannotBePickedButTheButtonsStillWork) {
    // SetUp has already written the font, so it is removed here, before Make() builds the pop-up
    // that loads it.
    fs::remove(root.Path("Gfx/Fonts/StatsArialNarrow15pt.ini"));
    Install(103);
    Make();
    EXPECT_FALSE(Platform::TakeShownMessageBoxes().empty()) << "the missing font is reported";
    menu->SetVisible(true);
    // Aims just below the list's top, where the first row would normally be. RowCentre isn't used
    // because it depends on row heights.
    MoveTo(Screen(Downloads::ListRect.x + 50.0f, Downloads::ListRect.y + 5.0f));
    Click();
    EXPECT_EQ(host.Count(GameEventSwitchGame), 0);
    // The store button is tried before close, since close hides the pop-up and ends its input.
    MoveTo(CentreOf(Downloads::MoreSlotsRect));
    EXPECT_TRUE(Click());
    EXPECT_EQ(opened.size(), 1u);
    MoveTo(CentreOf(Downloads::CloseRect));
    EXPECT_TRUE(Click());
    EXPECT_FALSE(menu->IsVisible());
}
