// The session windows of the statistics manager: which page a game prints with, the bound on
// what a window reads of its record, the scroll position across reprints, closing.
#include "progress/StatsManager.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixTextListArea.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsRecordLayouts.h"
#include "support/LittleEndianBytes.h"
#include "support/TempGameRoot.h"
#include "support/TestGlyphSheets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;
using Texts = std::vector<std::string>;

Texts ListTexts(const VarnixTextListArea& list) {
    Texts texts;
    for (int row : list.GetDisplayOrder()) {
        const std::string value = list.GetCell(row, 1);
        texts.push_back(list.GetCell(row, 0) + (value.empty() ? "" : "\t" + value));
    }
    return texts;
}

Texts PageTexts(BuildStatsPageFunction page, const Bytes& record) {
    StatsPageLines lines;
    page(record.data(), &lines, 1, 1, 1, 1);
    return lines.Texts();
}

// A page of a machine's own, as a machine would register it.
void OwnPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    lines->Add("Own Rows:\t" + std::to_string(SlotStatsRecord::FromBytes(record).bets), StatsColour{r, g, b, a});
}

// The page of the third video poker variant as the poker screen would register it for id 100:
// the hands of block 2 and the record's last byte, so a test sees which bytes reached the page.
void ThirdVariantPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    const auto* begin = static_cast<const uint8_t*>(record);
    const Bytes bytes(begin, begin + 240);
    lines->Add("Hands:\t" + std::to_string(LittleEndian::Get32(bytes, 80)), StatsColour{r, g, b, a});
    lines->Add("Last Byte:\t" + std::to_string(bytes[239]), StatsColour{r, g, b, a});
}

class StatsWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetTestClock(5000);
        ClearRegisteredStatsFunctions();
    }
    void TearDown() override {
        ClearRegisteredStatsFunctions();
        Platform::TakeShownMessageBoxes();
        Platform::ClearTestClock();
    }

    static Bytes Record(int size, int32_t bets, int32_t bonusRounds) {
        Bytes b(static_cast<size_t>(size), 0);
        SlotStatsRecord head;
        head.bets = bets;
        head.moneyBet = 25 * static_cast<int64_t>(bets);
        head.losingSpins = bets;
        head.ToBytes(b.data());
        if (size >= 112) LittleEndian::Put32(b, 88, static_cast<uint32_t>(bonusRounds));
        return b;
    }

    TempGameRoot root;
    RecordingDrawManager draw;
    StatsManager stats{nullptr, "Ulmarch"};
};

} // namespace

TEST_F(StatsWindowsTest, EachGamePrintsWithItsPageInWhite) {
    const Bytes record = Record(160, 12, 3);
    struct Case {
        int gameId;
        BuildStatsPageFunction page; // null: the list stays empty
    } cases[] = {
        {264, BuildBonusStatsPage},    // a shared bonus page
        {103, BuildFreeSpinStatsPage}, // a shared free-spin page
        {235, BuildPlainStatsPage},    // the common rows only
        {280, BuildMechanicalBonusStatsPage},
        {262, BuildPlainStatsPage}, // a machine's own page, not registered: the common rows
        {290, BuildPlainStatsPage}, // a machine outside the statistics table
        {1, nullptr},               // the lobby, the prize vault and video poker have no slot page
        {4, nullptr},
        {88, nullptr},
        {99, nullptr},
    };
    for (const Case& c : cases) {
        Bytes session = record;
        stats.OpenSlotSessionWindow(c.gameId, session.data(), 0, false, static_cast<int>(session.size()));
        EXPECT_TRUE(stats.IsSlotSessionWindowOpen());
        EXPECT_EQ(stats.GetSlotWindowGameId(), c.gameId);
        const VarnixTextListArea& list = *stats.GetSlotWindowList();
        if (!c.page) {
            EXPECT_EQ(list.GetRowCount(), 0) << c.gameId;
            continue;
        }
        EXPECT_EQ(ListTexts(list), PageTexts(c.page, record)) << c.gameId;
        EXPECT_EQ(list.GetCellColour(0, 0), VarnixColour::White()) << c.gameId;
    }

    // A registered page of the machine's own replaces the common rows.
    RegisterStatsFunctions(262, nullptr, OwnPage);
    Bytes session = record;
    stats.OpenSlotSessionWindow(262, session.data(), 0, true, 160);
    EXPECT_EQ(ListTexts(*stats.GetSlotWindowList()), (Texts{"Own Rows:\t12"}));
}

TEST_F(StatsWindowsTest, AWindowReadsNoMoreOfTheRecordThanItHolds) {
    // A 112-byte buffer whose bonus block says 7 rounds, opened as an 88-byte record: the bonus
    // rows read as zero instead of the bytes behind the record.
    Bytes buffer = Record(112, 9, 7);
    stats.OpenSlotSessionWindow(264, buffer.data(), 0, false, 88);
    Texts expected = PageTexts(BuildBonusStatsPage, Record(112, 9, 0));
    EXPECT_EQ(ListTexts(*stats.GetSlotWindowList()), expected);
    // Opened with its whole size it shows them.
    stats.OpenSlotSessionWindow(264, buffer.data(), 0, false, 112);
    EXPECT_EQ(ListTexts(*stats.GetSlotWindowList()), PageTexts(BuildBonusStatsPage, buffer));
    // A machine outside the table reads as much as it says, at least the common head.
    EXPECT_EQ(StatsManager::GetSlotRecordSize(290, 112), 112);
    EXPECT_EQ(StatsManager::GetSlotRecordSize(290, 10), 88);
    EXPECT_EQ(StatsManager::GetSlotRecordSize(260, 88), 144); // a table game reads its own size
}

TEST_F(StatsWindowsTest, ClosingForgetsTheRecordWithoutTouchingIt) {
    Bytes session = Record(112, 5, 1);
    const Bytes before = session;
    EXPECT_EQ(stats.GetSlotWindowGameId(), 0); // never opened
    stats.OpenSlotSessionWindow(264, session.data(), 0, true, 112);
    EXPECT_EQ(stats.GetSlotWindowRecord(), session.data());
    EXPECT_EQ(stats.GetSessionWorld(), StatsManager::DreamWorld);
    EXPECT_TRUE(stats.GetSlotWindowList()->IsInputEnabled());
    stats.CloseSlotSessionWindow();
    EXPECT_FALSE(stats.IsSlotSessionWindowOpen());
    EXPECT_EQ(stats.GetSlotWindowRecord(), nullptr);
    EXPECT_EQ(stats.GetSlotWindowGameId(), -1);
    EXPECT_FALSE(stats.GetSlotWindowList()->IsInputEnabled());
    EXPECT_EQ(session, before);

    // A refresh of a closed window changes nothing; the table window sets the session world.
    const Texts shown = ListTexts(*stats.GetSlotWindowList());
    session[0] = 99;
    stats.RefreshSlotSessionWindow();
    EXPECT_EQ(ListTexts(*stats.GetSlotWindowList()), shown);
    Bytes table(240, 0);
    stats.OpenTableSessionWindow(88, table.data(), 1000, 3);
    EXPECT_EQ(stats.GetSessionWorld(), StatsManager::RealWorld);
    EXPECT_EQ(stats.GetTableWindowVariant(), 3);
    // Only video poker prints in the table window.
    stats.OpenTableSessionWindow(264, table.data(), 1000, 3);
    EXPECT_EQ(stats.GetTableWindowList()->GetRowCount(), 0);
}

TEST_F(StatsWindowsTest, AReprintKeepsTheScrollPosition) {
    // Fonts with 10-pixel lines: the page no longer fits the window and scrolls.
    TestGlyphSheet sheet;
    sheet.glyphCount = 256;
    sheet.firstCharacter = 0;
    sheet.widths.assign(256, 6);
    draw.AddImageFile("WindowSheet.png", sheet.Build());
    fs::create_directories(root.Path("Gfx/Fonts"));
    std::string ini = "WindowSheet.png\n";
    for (int c = 32; c < 127; ++c)
        ini += std::to_string(c) + "=6\n";
    std::ofstream(root.Path("Gfx/Fonts/StatsArial11pt.ini")) << ini;
    stats.LoadFonts();
    ASSERT_GT(stats.GetWindowFont().GetLineHeight(), 0);

    Bytes session = Record(112, 5, 1);
    stats.OpenSlotSessionWindow(264, session.data(), 0, false, 112);
    VarnixTextListArea& list = *stats.GetSlotWindowList();
    ASSERT_TRUE(list.IsScrollable());
    list.SetScrollPosition(0.25f);
    const float position = list.GetScrollPosition();
    session[0] = 6;
    stats.RefreshSlotSessionWindow();
    EXPECT_EQ(list.GetCell(0, 1), "6");
    EXPECT_FLOAT_EQ(list.GetScrollPosition(), position);
}

TEST_F(StatsWindowsTest, TheTableWindowPrintsThePageRegisteredForItsVariant) {
    Bytes session(240, 0);
    LittleEndian::Put32(session, 80, 6);
    session[239] = 9;

    // Nothing registered yet: the window opens on the record and prints nothing.
    stats.OpenTableSessionWindow(88, session.data(), 1000, 2, 240);
    EXPECT_TRUE(stats.IsTableSessionWindowOpen());
    EXPECT_EQ(stats.GetTableWindowRecord(), session.data());
    EXPECT_EQ(stats.GetTableWindowList()->GetRowCount(), 0);

    ASSERT_TRUE(RegisterStatsFunctions(100, nullptr, ThirdVariantPage));
    stats.RefreshTableSessionWindow();
    const VarnixTextListArea& list = *stats.GetTableWindowList();
    EXPECT_EQ(ListTexts(list), (Texts{"Hands:\t6", "Last Byte:\t9"}));
    EXPECT_EQ(list.GetCellColour(0, 0), VarnixColour::White());

    // The page gets the whole record, but never more of it than the window was told it holds.
    stats.OpenTableSessionWindow(88, session.data(), 1000, 2, 200);
    EXPECT_EQ(ListTexts(list), (Texts{"Hands:\t6", "Last Byte:\t0"}));

    // A variant without a page of its own, one outside 0..5, or a game other than video poker:
    // nothing is printed.
    const struct {
        int gameId;
        int variant;
    } empty[] = {{88, 1}, {88, 0}, {88, 6}, {88, -1}, {88, 100}, {100, 2}, {264, 2}};
    for (const auto& c : empty) {
        stats.OpenTableSessionWindow(c.gameId, session.data(), 1000, c.variant, 240);
        EXPECT_EQ(list.GetRowCount(), 0) << c.gameId << " variant " << c.variant;
    }

    // Once closed the window keeps nothing of the record, and a refresh prints nothing again.
    stats.OpenTableSessionWindow(88, session.data(), 1000, 2, 240);
    ASSERT_EQ(list.GetRowCount(), 2);
    stats.CloseTableSessionWindow();
    EXPECT_EQ(stats.GetTableWindowRecord(), nullptr);
    EXPECT_EQ(stats.GetTableWindowGameId(), -1);
    session[239] = 1;
    stats.RefreshTableSessionWindow();
    EXPECT_EQ(ListTexts(list), (Texts{"Hands:\t6", "Last Byte:\t9"}));
}
