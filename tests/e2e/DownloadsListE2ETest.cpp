// The downloads pop-up's list in the real program: at several scroll positions, the row under the
// pointer is the row drawn there. The names are found in a screenshot (the list's white text on
// its plain background); the pointer goes on the top, middle and bottom pixel rows of a name's
// text: the hover highlight must lie on that name (around the pointer), and a click picks that
// name's machine.
#include "app/GameLibraryTables.h"
#include "e2e/GameRootTest.h"
#include "e2e/MachineVisit.h"
#include "e2e/RunningGame.h"
#include "e2e/ScreenImage.h"
#include "frontend/SinglePlayerDownloadsMenu.h"
#include "frontend/SinglePlayerUlmarchLobby.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace DownloadsListE2ETest {

constexpr const char* DeveloperMarker = "KMZ470.bin";
constexpr const char* Shown = "Downloads: pop-up shown";
constexpr const char* Scrolled = "Downloads: list scrolled to ";
// The list's rows: the stand-in list font's cells, their empty pixel rows trimmed.
constexpr int RowHeight = 16;
// Where the text of a row may lie across the list (left of its scroll bar), and the column
// beside it where only the hover highlight is drawn.
constexpr int TextLeft = 285;
constexpr int TextRight = 455;
constexpr int HighlightColumn = 470;
// Where the pointer rests when the names are found: on the pop-up, off the list.
constexpr int AwayX = 650;
constexpr int AwayY = 300;
// How far a pixel must be from the list's background to be a pixel of text or highlight.
constexpr int Difference = 48;

// The titles the list shows, in its order: the installed downloads, by title without regard to case.
std::vector<std::string> InstalledTitles(const fs::path& root) {
    std::vector<std::string> titles;
    for (const GameLibraryTables::DownloadGameRow& row : GameLibraryTables::DownloadGames) {
        const std::string folder = row.machineFolder;
        const bool standalone = &row == &GameLibraryTables::DownloadGames.front();
        const fs::path pack =
            standalone ? root / "Slots" / row.packFolder : root / "Slots" / "Downloads" / row.packFolder;
        if (fs::is_regular_file(pack / folder / "Gfx" / (folder + "SlotObj.raw")))
            titles.push_back(GameLibraryTables::DownloadTitle(row));
    }
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    std::stable_sort(titles.begin(), titles.end(),
                     [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
    return titles;
}

bool Far(ScreenImage::Rgb a, ScreenImage::Rgb b) {
    return std::abs(a.r - b.r) > Difference || std::abs(a.g - b.g) > Difference || std::abs(a.b - b.b) > Difference;
}

// The first and last pixel rows (screen) of the text drawn between `top` and `bottom`; false when
// none is.
bool TextRows(const ScreenImage& shot, ScreenImage::Rgb background, int top, int bottom, int& first, int& last) {
    first = last = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = TextLeft; x <= TextRight; ++x) {
            if (!Far(shot.Pixel(x, y), background)) continue;
            if (first < 0) first = y;
            last = y;
            break;
        }
    }
    return first >= 0;
}

class DownloadsListE2ETest : public GameRootTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
        game_.ClearPlayState();
        std::ofstream(game_.RootFolder() / "Bin" / DeveloperMarker) << "dev";
        ASSERT_GE(game_.MakePlayer("Lister", 100000), 0);
    }
    void TearDown() override { fs::remove(game_.RootFolder() / "Bin" / DeveloperMarker); }

    size_t Count(const std::string& text) const { return CountOccurrences(game_.Log(), text); }

    bool OpenPopup() {
        const VarnixRect& button = SinglePlayerUlmarchLobby::DownloadsRect;
        const size_t shown = Count(Shown);
        visit_.Click(button.x + button.width / 2, button.y + button.height / 2);
        return game_.WaitForLog(Shown, 5000, shown + 1);
    }

    // Turns the wheel over the list until it has moved `steps` rows from where the pop-up opened
    // (each notch a row, each move logged).
    bool ScrollDown(int steps) {
        const VarnixRect& list = SinglePlayerDownloadsMenu::ListRect;
        const size_t before = Count(Scrolled);
        int moved = 0;
        for (int round = 0; round < 10 && moved < steps; ++round) {
            visit_.TurnWheel(list.x + list.width / 2, list.y + list.height / 2, steps - moved, 80);
            if (!game_.WaitForLog(Scrolled, 1000, before + static_cast<size_t>(steps))) MachineVisit::Pause(300);
            moved = static_cast<int>(Count(Scrolled) - before);
        }
        return moved == steps;
    }

    bool Shot(const std::string& name, ScreenImage& image) {
        return game_.Screenshot(name) && image.Load(RunningGame::Artifact(name));
    }

    MachineVisit visit_{game_};
};

TEST_F(DownloadsListE2ETest, ThePointerPicksTheNameDrawnUnderItAtEveryScrollPosition) {
    ASSERT_TRUE(visit_.StartInLobby()) << game_.Log();
    const std::vector<std::string> titles = InstalledTitles(game_.RootFolder());
    const VarnixRect& list = SinglePlayerDownloadsMenu::ListRect;
    const int listTop = static_cast<int>(list.y);
    const int shownRows = static_cast<int>(list.height) / RowHeight;
    const int steps = static_cast<int>(titles.size()) - shownRows;
    ASSERT_GT(steps, 8) << "too few titles to scroll";

    // At the top, a quarter of the way, about half way (51 %) and at the end of the list; at each,
    // three names, and one of them clicked (its top, middle or bottom pixel row in turn).
    const int positions[] = {0, steps / 4, (steps * 51 + 50) / 100, steps};
    const int names[] = {1, shownRows / 2, shownRows - 2};
    int clicks = 0;
    for (int position : positions) {
        SCOPED_TRACE("scrolled " + std::to_string(position) + " rows of " + std::to_string(steps));
        ASSERT_TRUE(OpenPopup()) << game_.Log();
        if (position > 0) {
            ASSERT_TRUE(ScrollDown(position)) << game_.Log();
        }

        // The names as drawn, the pointer away from the list.
        visit_.Hover(AwayX, AwayY);
        const std::string plainName = "downloads-list-" + std::to_string(position) + ".png";
        ScreenImage plain;
        ASSERT_TRUE(Shot(plainName, plain));
        const ScreenImage::Rgb background =
            plain.MostCommonColour({TextLeft, listTop, HighlightColumn - TextLeft, static_cast<int>(list.height)});

        for (int row : names) {
            const std::string& title = titles[static_cast<size_t>(position + row)];
            SCOPED_TRACE(title);
            int first = 0, last = 0;
            ASSERT_TRUE(
                TextRows(plain, background, listTop + row * RowHeight, listTop + (row + 1) * RowHeight, first, last))
                << "no text drawn in row " << row << " (" << plainName << ")";
            const int pointed[] = {first, (first + last) / 2, last};
            for (int y : pointed) {
                SCOPED_TRACE("pointer on pixel row " + std::to_string(y));
                visit_.Hover(TextLeft + 10, static_cast<float>(y));
                const std::string hoverName =
                    "downloads-hover-" + std::to_string(position) + "-" + std::to_string(y) + ".png";
                ScreenImage hover;
                ASSERT_TRUE(Shot(hoverName, hover));
                // The highlight: the rows of the column beside the text that changed.
                int bandTop = -1, bandBottom = -1;
                for (int by = listTop; by < listTop + static_cast<int>(list.height); ++by) {
                    if (!Far(hover.Pixel(HighlightColumn, by), plain.Pixel(HighlightColumn, by))) continue;
                    if (bandTop < 0) bandTop = by;
                    bandBottom = by;
                }
                ASSERT_GE(bandTop, 0) << "no highlight (" << hoverName << ")";
                EXPECT_LE(bandTop, first) << hoverName;
                EXPECT_GE(bandBottom, last) << hoverName;
                EXPECT_LT(bandBottom - bandTop, RowHeight) << "more than one row highlighted (" << hoverName << ")";
            }
        }

        // A click on one of the names, on its top, middle or bottom pixel row, picks its machine.
        const int row = names[clicks % 3];
        int first = 0, last = 0;
        ASSERT_TRUE(
            TextRows(plain, background, listTop + row * RowHeight, listTop + (row + 1) * RowHeight, first, last));
        const int y = clicks % 3 == 0 ? first : (clicks % 3 == 1 ? (first + last) / 2 : last);
        const std::string& title = titles[static_cast<size_t>(position + row)];
        const size_t picks = Count(" picked (game id ");
        visit_.Click(TextLeft + 10, static_cast<float>(y));
        ASSERT_TRUE(game_.WaitForLog(" picked (game id ", 5000, picks + 1)) << game_.Log();
        const std::string pick = visit_.LastLine(" picked (game id ");
        EXPECT_NE(game_.Log().find("Downloads: " + title + " picked (game id "), std::string::npos)
            << "clicked pixel row " << y << " of " << title << "; the log says: " << pick;
        int gameId = 0;
        ASSERT_EQ(std::sscanf(pick.c_str(), " picked (game id %d", &gameId), 1) << pick;
        ASSERT_TRUE(visit_.AwaitMachine(gameId)) << game_.Log();
        // Back to the lobby for the next position: a dollar in, and cashed out.
        visit_.InsertMoney("1");
        ASSERT_TRUE(visit_.CashOutToLobby()) << game_.Log();
        ++clicks;
    }
    EXPECT_EQ(visit_.CloseWindow(), 0);
}

} // namespace DownloadsListE2ETest

#endif
