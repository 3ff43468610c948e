// The statistics screen of the statistics manager: the game list, paging, the two worlds, the
// running session merged into the page, video poker, reset, refresh intervals, input, drawing and
// damaged records.
#include "progress/StatsManager.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixTextListArea.h"
#include "engine/VarnixToggleButton.h"
#include "frontend/StandInButtonCaptions.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "poker/VideoPoker2010GameClass.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsRecordLayouts.h"
#include "support/LittleEndianBytes.h"
#include "support/TempGameRoot.h"
#include "support/TestGlyphSheets.h"
#include "support/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;
using Texts = std::vector<std::string>;
using WidgetTest::DrawnTextures;
using WidgetTest::ScreenRectOf;

constexpr int Player = 1000;

// The statistics screen's list as the game's documentation gives it: "L" only when installed,
// "@n" only when byte n of the prize vault's record is set.
const char* const DocumentedOrder =
    "144L 132L 261@18 260 235L 103L 206L 114L 116L 110L 212L 249L 115L 134L 262 108L 117L 214L 239L 129L 263 "
    "143L 145L 139L 264 242L 218L 241L 104L 107L 32L 257L 219L 109L 216L 133L 225L 258L 33L 277 111L 265 207L "
    "237L 113L 112L 236L 266@19 118L 252L 209L 121L 281@20 231L 240L 267 128L 268 280 126L 137L 122L 227L 234L "
    "232L 269 278 270 222L 213L 217L 245L 259L 34L 224L 271 272 35L 210L 105L 138L 220L 131L 229L 140L 230L 289 "
    "226L 253L 123L 275 274 283 120L 36L 221L 228L 282@21 37L 233L 38L 276 142L 106L 130L 284 135L 29L 215L 208L "
    "254L 136L 238L 119L 223L 285 279 211L 141L 251L 98 99 100 101 102 299";

struct OrderEntry {
    int id;
    bool installedOnly;
    int unlockByte; // -1: not locked
};

std::vector<OrderEntry> ParseOrder() {
    std::vector<OrderEntry> entries;
    std::istringstream in(DocumentedOrder);
    std::string token;
    while (in >> token) {
        OrderEntry e{std::stoi(token), token.back() == 'L', -1};
        const size_t at = token.find('@');
        if (at != std::string::npos) e.unlockByte = std::stoi(token.substr(at + 1));
        entries.push_back(e);
    }
    return entries;
}

Bytes SlotRecord(int size, int32_t bets, int64_t moneyBet, int64_t moneyWon, int32_t bonusRounds = 0) {
    Bytes b(static_cast<size_t>(size), 0);
    SlotStatsRecord head;
    head.bets = bets;
    head.moneyBet = moneyBet;
    head.moneyWon = moneyWon;
    head.winningSpins = bets / 2;
    head.losingSpins = bets - bets / 2;
    head.secondsPlayed = 75;
    head.ToBytes(b.data());
    if (size >= 112) LittleEndian::Put32(b, 88, static_cast<uint32_t>(bonusRounds));
    return b;
}

// A 240-byte video poker record whose variant k played 10 + k hands.
Bytes PokerRecord(int handsBase) {
    Bytes b(240, 0);
    for (int k = 0; k < 6; ++k) {
        const size_t at = static_cast<size_t>(k) * 40;
        LittleEndian::Put32(b, at, static_cast<uint32_t>(handsBase + k));
        LittleEndian::Put32(b, at + 4, 3);
        LittleEndian::Put64(b, at + 16, 1000);
        LittleEndian::Put64(b, at + 24, static_cast<uint64_t>(-250));
        LittleEndian::Put32(b, at + 32, 61);
    }
    return b;
}

// The rows of a list in display order, label and value joined by a tab.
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
    page(record.data(), &lines, 0, 0, 0, 1);
    return lines.Texts();
}

// A stand-in for a video poker variant's page: the hands of block 2 only.
void BlockTwoHandsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    const auto* begin = static_cast<const uint8_t*>(record);
    const Bytes bytes(begin, begin + 240);
    lines->Add("Block 2 Hands:\t" + std::to_string(LittleEndian::Get32(bytes, 80)), StatsColour{r, g, b, a});
}

std::string RowValue(const VarnixTextListArea& list, const std::string& label) {
    for (int row = 0; row < list.GetRowCount(); ++row)
        if (list.GetCell(row, 0) == label) return list.GetCell(row, 1);
    return "<missing " + label + ">";
}

class StatsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The video poker variants print with the pages the poker screen gives at start-up.
        ClearRegisteredStatsFunctions();
        VideoPoker2010GameClass::RegisterStatsFunctions();
        Platform::SetTestClock(100000);
        SetMousePosition(0.0f, 0.0f);
        for (const char* image :
             {StatsManager::ScreenTexture, StatsManager::SlotWindowTexture, StatsManager::TableWindowTexture,
              StatsManager::RealWorldTexture, StatsManager::DreamWorldTexture, StatsManager::CloseTexture})
            draw.AddImageFile(image, 64, 32);
        stats.SetGameCatalogue({[this] { return player; },
                                [this](int id) { return allInstalled || installed.count(id) != 0; },
                                [](int id) { return "Game " + std::to_string(id); }});
    }
    void TearDown() override {
        ClearRegisteredStatsFunctions();
        Platform::TakeShownMessageBoxes();
        Platform::ClearTestClock();
        SetMousePosition(0.0f, 0.0f);
    }

    std::string StatsPath(int gameId, int playerId, bool dreamWorld) const {
        return root.Path(StatsManager::MakeStatsFileName("Ulmarch", gameId, playerId, dreamWorld).substr(6));
    }
    void WriteRecord(int gameId, const Bytes& bytes, bool dreamWorld, int playerId = Player) {
        WriteFileBytes(StatsPath(gameId, playerId, dreamWorld), bytes);
    }
    void WriteUnlocks(Bytes flags, int playerId = Player) {
        Bytes record(272, 0);
        for (size_t i = 0; i < flags.size(); ++i)
            record[18 + i] = flags[i];
        WriteRecord(4, record, false, playerId);
    }
    // Fonts with 6-pixel glyphs and 10-pixel lines in place of the game's, so the lists render.
    void InstallFonts() {
        TestGlyphSheet sheet;
        sheet.glyphCount = 256;
        sheet.firstCharacter = 0;
        sheet.widths.assign(256, 6);
        draw.AddImageFile("StatsTestSheet.png", sheet.Build());
        std::string ini = "StatsTestSheet.png\n";
        for (int c = 32; c < 127; ++c)
            ini += std::to_string(c) + "=6\n";
        for (const char* file : {"Gfx/Fonts/StatsArial11pt.ini", "Gfx/Fonts/StatsArialNarrow15pt.ini"}) {
            fs::create_directories(fs::path(root.Path(file)).parent_path());
            std::ofstream(root.Path(file)) << ini;
        }
        stats.LoadFonts();
    }

    // A left click in the middle of a control's hit rectangle, through the manager.
    void Click(VarnixButton* button) {
        const VarnixRect r = button->GetHitRect();
        SetMousePosition(r.x + r.width / 2, r.y + r.height / 2);
        stats.MouseMoved(Mouse());
        stats.MousePressed(Mouse(), OIS::MB_Left);
        stats.MouseReleased(Mouse(), OIS::MB_Left);
        SetMousePosition(0.0f, 0.0f);
    }
    OIS::MouseEvent Mouse() { return OIS::MouseEvent(nullptr, mouseState); }

    Texts ScreenTexts() const { return ListTexts(*stats.GetScreenList()); }

    TempGameRoot root;
    RecordingDrawManager draw;
    OIS::MouseState mouseState;
    int player = Player;
    bool allInstalled = true;
    std::set<int> installed;
    StatsManager stats{nullptr, "Ulmarch"};
};

} // namespace

TEST_F(StatsScreenTest, GameListFollowsTheDocumentedOrderTheLibraryAndThePrizeVault) {
    const std::vector<OrderEntry> order = ParseOrder();
    ASSERT_EQ(order.size(), 126u);
    struct Case {
        const char* name;
        bool everything;
        int installedEvery; // 0: nothing installed; n: ids divisible by n are installed
        Bytes flags;
    } cases[] = {
        {"all installed and unlocked", true, 0, {1, 1, 1, 1}},
        {"nothing installed, all locked", false, 0, {0, 0, 0, 0}},
        {"some installed, two unlocked", false, 3, {0, 9, 0, 1}},
        {"flags of other values", false, 2, {255, 0, 2, 0}},
    };
    for (const Case& c : cases) {
        allInstalled = c.everything;
        installed.clear();
        std::vector<int> expected;
        for (const OrderEntry& e : order) {
            const bool isInstalled = c.everything || (c.installedEvery > 0 && e.id % c.installedEvery == 0);
            if (c.installedEvery > 0 && e.id % c.installedEvery == 0) installed.insert(e.id);
            if (e.installedOnly && !isInstalled) continue;
            if (e.unlockByte >= 0 && c.flags[static_cast<size_t>(e.unlockByte - 18)] == 0) continue;
            expected.push_back(e.id);
        }
        WriteUnlocks(c.flags);
        stats.BuildGameList();
        EXPECT_EQ(stats.GetGameList(), expected) << c.name;
        EXPECT_EQ(stats.GetFirstListedGame(), expected.front()) << c.name;
    }

    // Another player's prize vault unlocks nothing for this one; without a record all four are locked.
    allInstalled = true;
    player = 1001;
    WriteUnlocks({1, 1, 1, 1}, 1000);
    stats.BuildGameList();
    for (int locked : {261, 266, 281, 282})
        EXPECT_EQ(std::count(stats.GetGameList().begin(), stats.GetGameList().end(), locked), 0) << locked;
    EXPECT_EQ(stats.GetGameList().size(), order.size() - 4);
}

TEST_F(StatsScreenTest, TheMenuOpensTheScreenOnTheFirstListedGame) {
    WriteUnlocks({1, 0, 0, 0});
    WriteRecord(144, SlotRecord(168, 44, 4400, 0), true);
    MenuStatsScreen* menuSide = &stats;
    menuSide->BuildGameList();
    menuSide->ShowGameStats(menuSide->GetFirstListedGame(), -1);
    EXPECT_TRUE(stats.IsStatsScreenOpen());
    EXPECT_EQ(stats.GetShownGameId(), 144);
    EXPECT_EQ(stats.GetShownWorld(), StatsManager::DreamWorld); // the screen starts on the Dream World
    EXPECT_EQ(RowValue(*stats.GetScreenList(), "Number of Bets:"), "44");
    EXPECT_TRUE(stats.GetDreamWorldButton()->IsChecked());
    EXPECT_FALSE(stats.GetRealWorldButton()->IsChecked());

    Click(stats.GetCloseButton());
    EXPECT_FALSE(stats.IsStatsScreenOpen());
    EXPECT_TRUE(stats.GetStoredRecord().empty());
    EXPECT_FALSE(stats.GetScreenControls().IsInputEnabled());
}

TEST_F(StatsScreenTest, ArrowsWrapAroundAndSkipGamesNotListed) {
    allInstalled = false;
    installed = {144, 251};
    stats.BuildGameList();
    const std::vector<int>& list = stats.GetGameList();
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[0], 144);
    EXPECT_EQ(list[1], 260); // 132 is not installed and 261 is locked

    stats.ShowGameStats(144);
    Click(stats.GetLeftArrowButton());
    EXPECT_EQ(stats.GetShownGameId(), 299);
    Click(stats.GetRightArrowButton());
    EXPECT_EQ(stats.GetShownGameId(), 144);

    // Once round to the right visits every listed game in order and comes back to the start.
    std::vector<int> visited;
    for (size_t i = 0; i < list.size(); ++i) {
        visited.push_back(stats.GetShownGameId());
        Click(stats.GetRightArrowButton());
    }
    EXPECT_EQ(visited, list);
    EXPECT_EQ(stats.GetShownGameId(), 144);

    // The same to the left, in reverse.
    std::vector<int> back;
    for (size_t i = 0; i < list.size(); ++i) {
        Click(stats.GetLeftArrowButton());
        back.push_back(stats.GetShownGameId());
    }
    EXPECT_EQ(std::vector<int>(back.rbegin(), back.rend()), list);

    // A game that is no longer listed pages to the first listed game.
    stats.ShowGameStats(132);
    EXPECT_EQ(stats.GetNextListedGame(), -1);
    Click(stats.GetRightArrowButton());
    EXPECT_EQ(stats.GetShownGameId(), 144);
}

TEST_F(StatsScreenTest, TheRunningSessionIsAddedOnlyForTheGameAndWorldShown) {
    // Stored: 10 bets in each world of 264 and 260; the session: 3 bets on 264.
    WriteRecord(264, SlotRecord(112, 10, 1000, 500, 2), true);
    WriteRecord(264, SlotRecord(112, 20, 2000, 500, 4), false);
    WriteRecord(260, SlotRecord(144, 30, 3000, 500), true);
    Bytes session = SlotRecord(112, 3, 300, 900, 1);

    struct Case {
        bool sessionDreamWorld;
        int shown;
        bool shownDreamWorld;
        const char* bets;
        const char* bonusRounds;
    } cases[] = {
        {true, 264, true, "13", "3"},   // the game and world played: stored plus session
        {true, 264, false, "20", "4"},  // the other world: the stored record alone
        {true, 260, true, "30", "0"},   // another game
        {false, 264, false, "23", "5"}, // played in the Real World, shown in the Real World
        {false, 264, true, "10", "2"},
    };
    for (const Case& c : cases) {
        stats.OpenSlotSessionWindow(264, session.data(), 0, c.sessionDreamWorld, 112);
        stats.ShowGameStats(c.shown);
        if (c.shownDreamWorld != (stats.GetShownWorld() == StatsManager::DreamWorld))
            Click(c.shownDreamWorld ? stats.GetDreamWorldButton() : stats.GetRealWorldButton());
        ASSERT_EQ(stats.GetShownWorld(), c.shownDreamWorld ? StatsManager::DreamWorld : StatsManager::RealWorld);
        EXPECT_EQ(RowValue(*stats.GetScreenList(), "Number of Bets:"), c.bets)
            << c.shown << " shown in " << c.shownDreamWorld << ", played in " << c.sessionDreamWorld;
        EXPECT_EQ(RowValue(*stats.GetScreenList(), "Bonus Rounds:"), c.bonusRounds) << c.shown;
        stats.CloseSlotSessionWindow();
    }

    // The merged page is the shared page of stored plus session, row for row.
    stats.OpenSlotSessionWindow(264, session.data(), 0, true, 112);
    Click(stats.GetDreamWorldButton());
    stats.ShowGameStats(264);
    Bytes merged = SlotRecord(112, 10, 1000, 500, 2);
    MergeOneFeatureStats(merged.data(), session.data());
    EXPECT_EQ(ScreenTexts(), PageTexts(BuildBonusStatsPage, merged));
    // Nothing of the session reaches the stored file.
    Bytes onDisk = ReadFileBytes(StatsPath(264, Player, true));
    EXPECT_EQ(onDisk, SlotRecord(112, 10, 1000, 500, 2));

    // After the window closes the page is the stored record again.
    stats.CloseSlotSessionWindow();
    stats.RefreshStatsScreen();
    EXPECT_EQ(RowValue(*stats.GetScreenList(), "Number of Bets:"), "10");
}

TEST_F(StatsScreenTest, WorldTogglesSwitchTheRecordShown) {
    WriteRecord(260, SlotRecord(144, 7, 700, 0), true);
    WriteRecord(260, SlotRecord(144, 8, 800, 0), false);
    stats.ShowGameStats(260);
    EXPECT_EQ(RowValue(*stats.GetScreenList(), "Number of Bets:"), "7");

    Click(stats.GetRealWorldButton());
    EXPECT_EQ(stats.GetShownWorld(), StatsManager::RealWorld);
    EXPECT_TRUE(stats.GetRealWorldButton()->IsChecked());
    EXPECT_FALSE(stats.GetDreamWorldButton()->IsChecked());
    EXPECT_EQ(RowValue(*stats.GetScreenList(), "Number of Bets:"), "8");
    Click(stats.GetRealWorldButton()); // already there: nothing
    EXPECT_EQ(stats.GetShownWorld(), StatsManager::RealWorld);

    Click(stats.GetDreamWorldButton());
    EXPECT_EQ(stats.GetShownWorld(), StatsManager::DreamWorld);
    EXPECT_TRUE(stats.GetDreamWorldButton()->IsChecked());
    EXPECT_EQ(RowValue(*stats.GetScreenList(), "Number of Bets:"), "7");
}

TEST_F(StatsScreenTest, VideoPokerPagesShowTheirVariantOfTheOneRealWorldRecord) {
    WriteRecord(88, PokerRecord(10), false);
    WriteRecord(251, SlotRecord(112, 5, 500, 0), true);
    stats.ShowGameStats(251);
    ASSERT_EQ(stats.GetShownWorld(), StatsManager::DreamWorld);

    // Onto the first variant: the Real World, remembered to come back.
    Click(stats.GetRightArrowButton());
    EXPECT_EQ(stats.GetShownGameId(), 98);
    EXPECT_EQ(stats.GetShownWorld(), StatsManager::RealWorld);
    EXPECT_TRUE(stats.IsDreamWorldRemembered());
    EXPECT_TRUE(stats.GetRealWorldButton()->IsChecked());
    EXPECT_FALSE(stats.GetDreamWorldButton()->IsChecked());
    EXPECT_EQ(ScreenTexts(),
              (Texts{"Hands Played:\t10", "Winning Hands:\t3", "Losing Hands:\t0", " ", "Total Amount Bet:\t$10.00",
                     "Total Amount Won/Lost:\t-$2.50", "% Return on Bet\t75.00%", " ", "Time Played:\t1:01"}));
    // The loss is shown in red.
    EXPECT_EQ(stats.GetScreenList()->GetCellColour(5, 1), VarnixColour::Red());
    EXPECT_EQ(stats.GetScreenList()->GetCellColour(5, 0), VarnixColour::Black());

    // The Dream World toggle does nothing on video poker.
    Click(stats.GetDreamWorldButton());
    EXPECT_EQ(stats.GetShownWorld(), StatsManager::RealWorld);

    // Each variant shows its own block.
    const int variants[6] = {98, 99, 100, 101, 102, 299};
    for (int k = 1; k < 6; ++k) {
        Click(stats.GetRightArrowButton());
        EXPECT_EQ(stats.GetShownGameId(), variants[k]);
        EXPECT_EQ(RowValue(*stats.GetScreenList(), "Hands Played:"), std::to_string(10 + k));
        EXPECT_EQ(stats.GetShownWorld(), StatsManager::RealWorld);
    }
    // The title carries no world mark on video poker.
    stats.Draw(-1);
    EXPECT_EQ(stats.GetTitle()->GetText(), "Game 299");

    // Past the last variant onto a slot machine: the Dream World comes back by itself.
    Click(stats.GetRightArrowButton());
    EXPECT_EQ(stats.GetShownGameId(), stats.GetFirstListedGame());
    EXPECT_EQ(stats.GetShownWorld(), StatsManager::DreamWorld);
    EXPECT_FALSE(stats.IsDreamWorldRemembered());
    EXPECT_TRUE(stats.GetDreamWorldButton()->IsChecked());
    EXPECT_FALSE(stats.GetRealWorldButton()->IsChecked());
    stats.Draw(-1);
    EXPECT_EQ(stats.GetTitle()->GetText(), "Game 144 (DW)");

    // From a Real World slot page to video poker and back, the world stays the Real World.
    stats.ShowGameStats(251);
    Click(stats.GetRealWorldButton());
    Click(stats.GetRightArrowButton());
    EXPECT_FALSE(stats.IsDreamWorldRemembered());
    Click(stats.GetLeftArrowButton());
    EXPECT_EQ(stats.GetShownGameId(), 251);
    EXPECT_EQ(stats.GetShownWorld(), StatsManager::RealWorld);
}

TEST_F(StatsScreenTest, TheRunningPokerSessionIsAddedToItsVariantOnly) {
    WriteRecord(88, PokerRecord(10), false);
    Bytes session(240, 0);
    LittleEndian::Put32(session, 2 * 40, 5); // variant 2 played five hands
    stats.OpenTableSessionWindow(88, session.data(), 1000, 2);
    EXPECT_EQ(stats.GetSessionWorld(), StatsManager::RealWorld);

    stats.ShowGameStats(100); // variant 2
    EXPECT_EQ(RowValue(*stats.GetScreenList(), "Hands Played:"), "17");
    stats.ShowGameStats(99); // variant 1: not the session's
    EXPECT_EQ(RowValue(*stats.GetScreenList(), "Hands Played:"), "11");
    stats.CloseTableSessionWindow();
    stats.ShowGameStats(100);
    EXPECT_EQ(RowValue(*stats.GetScreenList(), "Hands Played:"), "12");
}

TEST_F(StatsScreenTest, APokerVariantPrintsThePageRegisteredForItOrNothing) {
    WriteRecord(88, PokerRecord(10), false);
    Bytes session(240, 0);
    LittleEndian::Put32(session, 2 * 40, 5); // variant 2 played five hands
    stats.OpenTableSessionWindow(88, session.data(), 1000, 2, 240);

    // Without the poker screen's pages a variant opens on an empty page; its record is read all
    // the same, and the table window stays empty too.
    ClearRegisteredStatsFunctions();
    stats.ShowGameStats(100);
    EXPECT_TRUE(stats.IsStatsScreenOpen());
    EXPECT_EQ(stats.GetShownWorld(), StatsManager::RealWorld);
    EXPECT_EQ(stats.GetStoredRecord(), PokerRecord(10));
    EXPECT_EQ(stats.GetScreenList()->GetRowCount(), 0);
    stats.RefreshTableSessionWindow();
    EXPECT_EQ(stats.GetTableWindowList()->GetRowCount(), 0);

    // Whatever is registered for the variant's id prints it, in black, with the session added.
    ASSERT_TRUE(RegisterStatsFunctions(100, nullptr, BlockTwoHandsPage));
    stats.ShowGameStats(100);
    EXPECT_EQ(ScreenTexts(), (Texts{"Block 2 Hands:\t17"}));
    EXPECT_EQ(stats.GetScreenList()->GetCellColour(0, 0), VarnixColour::Black());
    stats.ShowGameStats(99); // nothing registered for this one
    EXPECT_EQ(stats.GetScreenList()->GetRowCount(), 0);

    // The poker screen's own registration replaces it with the real page of the variant.
    VideoPoker2010GameClass::RegisterStatsFunctions();
    stats.ShowGameStats(100);
    EXPECT_EQ(ScreenTexts(),
              (Texts{"Hands Played:\t17", "Winning Hands:\t3", "Losing Hands:\t0", " ", "Total Amount Bet:\t$10.00",
                     "Total Amount Won/Lost:\t-$2.50", "% Return on Bet\t75.00%", " ", "Time Played:\t1:01"}));
    stats.CloseTableSessionWindow();
}

TEST_F(StatsScreenTest, ResetDeletesTheShownRecordAndNoOther) {
    struct Case {
        const char* name;
        int shown;
        bool realWorld;
        int deletedGame;
        bool deletedDreamWorld;
    } cases[] = {
        {"a slot machine in the Dream World", 260, false, 260, true},
        {"a slot machine in the Real World", 260, true, 260, false},
        {"a video poker variant: all six at once", 101, true, 88, false},
        {"the last variant", 299, true, 88, false},
    };
    struct File {
        int game;
        int player;
        bool dreamWorld;
    };
    const std::vector<File> files = {{260, Player, false}, {260, Player, true}, {262, Player, true},
                                     {262, Player, false}, {88, Player, false}, {260, 1001, true},
                                     {260, 1001, false},   {88, 1001, false},   {4, Player, false}};
    for (const Case& c : cases) {
        for (const File& f : files)
            WriteRecord(f.game, f.game == 88 ? PokerRecord(5) : SlotRecord(160, 9, 900, 0), f.dreamWorld, f.player);
        stats.ShowGameStats(c.shown);
        if (c.realWorld && stats.GetShownWorld() != StatsManager::RealWorld) Click(stats.GetRealWorldButton());
        ASSERT_NE(RowValue(*stats.GetScreenList(), c.deletedGame == 88 ? "Hands Played:" : "Number of Bets:"), "0");

        Click(stats.GetResetButton());
        for (const File& f : files) {
            const bool gone = f.game == c.deletedGame && f.player == Player && f.dreamWorld == c.deletedDreamWorld;
            EXPECT_EQ(fs::exists(StatsPath(f.game, f.player, f.dreamWorld)), !gone)
                << c.name << ": game " << f.game << " player " << f.player << " dream " << f.dreamWorld;
        }
        // The page shows the empty record at once, still open on the same game and world.
        EXPECT_TRUE(stats.IsStatsScreenOpen());
        EXPECT_EQ(stats.GetShownGameId(), c.shown);
        EXPECT_EQ(RowValue(*stats.GetScreenList(), c.deletedGame == 88 ? "Hands Played:" : "Number of Bets:"), "0");
        // Back to the Dream World for the next case.
        Click(stats.GetDreamWorldButton());
        Click(stats.GetCloseButton());
    }
}

TEST_F(StatsScreenTest, WindowsReprintAfterTheirIntervalAndTheScreenOnDemandOnly) {
    Bytes table(240, 0);
    Bytes slot = SlotRecord(112, 1, 100, 0);
    stats.OpenTableSessionWindow(88, table.data(), 1000, 0);
    stats.OpenSlotSessionWindow(264, slot.data(), 0, true, 112);
    stats.ShowGameStats(264);
    EXPECT_EQ(stats.GetStatsScreenRefreshInterval(), 0u);
    const auto tableHands = [&] { return RowValue(*stats.GetTableWindowList(), "Hands Played:"); };
    const auto slotBets = [&] { return RowValue(*stats.GetSlotWindowList(), "Number of Bets:"); };
    const auto screenBets = [&] { return RowValue(*stats.GetScreenList(), "Number of Bets:"); };
    EXPECT_EQ(tableHands(), "0");
    EXPECT_EQ(slotBets(), "1");
    EXPECT_EQ(screenBets(), "1");

    LittleEndian::Put32(table, 0, 4);
    LittleEndian::Put32(slot, 0, 2);
    Platform::AdvanceTestClock(1000);
    stats.Update();
    EXPECT_EQ(tableHands(), "0"); // not more than 1000 ms yet
    Platform::AdvanceTestClock(1);
    stats.Update();
    EXPECT_EQ(tableHands(), "4");
    EXPECT_EQ(slotBets(), "1"); // interval 0: on demand only
    EXPECT_EQ(screenBets(), "1");
    Platform::AdvanceTestClock(60000);
    stats.Update();
    EXPECT_EQ(slotBets(), "1");
    EXPECT_EQ(screenBets(), "1");

    stats.RefreshSlotSessionWindow();
    EXPECT_EQ(slotBets(), "2");
    stats.RefreshStatsScreen();
    EXPECT_EQ(screenBets(), "2");

    // Opening again prints at once and starts the interval over; the clock may wrap meanwhile.
    Platform::SetTestClock(0xFFFFFF00u);
    LittleEndian::Put32(table, 0, 6);
    stats.OpenTableSessionWindow(88, table.data(), 1000, 0);
    EXPECT_EQ(tableHands(), "6");
    LittleEndian::Put32(table, 0, 7);
    Platform::AdvanceTestClock(1000); // past zero
    stats.Update();
    EXPECT_EQ(tableHands(), "6");
    Platform::AdvanceTestClock(1);
    stats.Update();
    EXPECT_EQ(tableHands(), "7");

    // A closed window is never reprinted.
    stats.CloseTableSessionWindow();
    EXPECT_EQ(stats.GetTableWindowGameId(), -1);
    LittleEndian::Put32(table, 0, 8);
    Platform::AdvanceTestClock(5000);
    stats.Update();
    EXPECT_EQ(tableHands(), "7");
}

TEST_F(StatsScreenTest, EveryInputIsHandledWhileTheScreenIsOpen) {
    const OIS::KeyEvent key(nullptr, OIS::KC_A, 'a');
    const auto all = [&]() {
        std::vector<bool> taken;
        taken.push_back(stats.MouseMoved(Mouse()));
        taken.push_back(stats.MousePressed(Mouse(), OIS::MB_Left));
        taken.push_back(stats.MouseReleased(Mouse(), OIS::MB_Left));
        taken.push_back(stats.MousePressed(Mouse(), OIS::MB_Right));
        taken.push_back(stats.MouseReleased(Mouse(), OIS::MB_Right));
        taken.push_back(stats.KeyPressed(key));
        taken.push_back(stats.KeyReleased(key));
        return taken;
    };
    const std::vector<bool> none(7, false), every(7, true);
    // The mouse far from every control.
    SetMousePosition(0.99f, 0.02f);
    EXPECT_EQ(all(), none);
    stats.ShowGameStats(260);
    EXPECT_EQ(all(), every);
    // Also while hidden (the pay charts of a machine behind it).
    stats.SetVisible(false);
    EXPECT_EQ(all(), every);
    stats.SetVisible(true);
    Click(stats.GetCloseButton());
    SetMousePosition(0.99f, 0.02f);
    EXPECT_EQ(all(), none);

    // An open session window takes the mouse over its list, and only while it is open and shown.
    Bytes slot = SlotRecord(112, 1, 100, 0);
    const VarnixRect list = PixelRectToScreen(StatsManager::SlotWindowListRect);
    SetMousePosition(list.x + 0.01f, list.y + 0.01f);
    EXPECT_FALSE(stats.MousePressed(Mouse(), OIS::MB_Left));
    stats.OpenSlotSessionWindow(264, slot.data(), 0, false, 112);
    EXPECT_TRUE(stats.MousePressed(Mouse(), OIS::MB_Left));
    EXPECT_FALSE(stats.KeyPressed(key));
    stats.SetVisible(false);
    EXPECT_FALSE(stats.MousePressed(Mouse(), OIS::MB_Left));
    stats.SetVisible(true);
    EXPECT_TRUE(stats.MousePressed(Mouse(), OIS::MB_Left));
    stats.CloseSlotSessionWindow();
    EXPECT_FALSE(stats.MousePressed(Mouse(), OIS::MB_Left));
}

TEST_F(StatsScreenTest, HidingKeepsWhatIsOpenAndShowingRebuildsTheList) {
    Bytes slot = SlotRecord(112, 1, 100, 0);
    stats.OpenSlotSessionWindow(264, slot.data(), 0, false, 112);
    stats.ShowGameStats(260);
    draw.BeginFrame();
    stats.Draw(-1);
    EXPECT_FALSE(draw.GetQuads().empty());

    stats.SetVisible(false);
    EXPECT_FALSE(stats.IsVisible());
    draw.BeginFrame();
    stats.Draw(-1);
    EXPECT_TRUE(draw.GetQuads().empty());
    EXPECT_TRUE(stats.IsStatsScreenOpen());
    EXPECT_TRUE(stats.IsSlotSessionWindowOpen());

    // The prize vault unlocked a machine meanwhile: showing again lists it.
    WriteUnlocks({1, 0, 0, 0});
    EXPECT_EQ(std::count(stats.GetGameList().begin(), stats.GetGameList().end(), 261), 0);
    stats.SetVisible(true);
    EXPECT_EQ(std::count(stats.GetGameList().begin(), stats.GetGameList().end(), 261), 1);
    draw.BeginFrame();
    stats.Draw(-1);
    EXPECT_FALSE(draw.GetQuads().empty());
}

TEST_F(StatsScreenTest, DrawsOneSessionWindowThenTheScreenInItsPlaces) {
    InstallFonts();
    Bytes slot = SlotRecord(112, 4, 400, 0);
    Bytes table(240, 0);
    stats.OpenSlotSessionWindow(264, slot.data(), 0, true, 112);
    stats.Draw(-1); // loads the pictures; they show from the next draw
    draw.BeginFrame();
    stats.Draw(-1);
    Texts names = DrawnTextures(draw);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], StatsManager::SlotWindowTexture);
    EXPECT_EQ(names[1], stats.GetSlotWindowList()->GetTextureName());
    const WidgetTest::ScreenRect background = ScreenRectOf(draw.GetQuads()[0]);
    EXPECT_NEAR(background.x + background.width / 2, 203.5f / 1024.0f, 1e-5f);
    EXPECT_NEAR(background.y + background.height / 2, 682.5f / 768.0f, 1e-5f);
    WidgetTest::ExpectQuadCovers(draw.GetQuads()[1], 12.0f / 1024.0f, 606.0f / 768.0f, 382.0f / 1024.0f,
                                 156.0f / 768.0f);

    // The table window wins: never both in one frame.
    stats.OpenTableSessionWindow(88, table.data(), 1000, 0);
    stats.Draw(-1);
    draw.BeginFrame();
    stats.Draw(-1);
    names = DrawnTextures(draw);
    EXPECT_EQ(std::count(names.begin(), names.end(), StatsManager::SlotWindowTexture), 0);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], StatsManager::TableWindowTexture);
    stats.CloseTableSessionWindow();

    // The screen over the window: background, toggles, buttons, title, list.
    stats.ShowGameStats(264);
    stats.Draw(-1);
    draw.BeginFrame();
    stats.Draw(-1);
    names = DrawnTextures(draw);
    const auto at = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_LT(at(stats.GetSlotWindowList()->GetTextureName()), at(StatsManager::ScreenTexture));
    EXPECT_LT(at(StatsManager::ScreenTexture), at(StatsManager::DreamWorldTexture)); // the checked toggle
    EXPECT_LT(at(StatsManager::DreamWorldTexture), at(stats.GetTitle()->GetTextureName()));
    EXPECT_LT(at(stats.GetTitle()->GetTextureName()), at(stats.GetScreenList()->GetTextureName()));
    EXPECT_LT(at(stats.GetScreenList()->GetTextureName()), static_cast<long>(names.size()));
    EXPECT_EQ(stats.GetTitle()->GetText(), "Game 264 (DW)");
    // Something was written into the list's texture.
    bool inked = false;
    const std::string listTexture = stats.GetScreenList()->GetTextureName();
    for (int y = 0; y < 40 && !inked; ++y)
        for (int x = 0; x < 200 && !inked; ++x)
            inked = draw.GetTexturePixel(listTexture, x, y).a != 0;
    EXPECT_TRUE(inked);
}

// The screen's toggles and buttons draw nothing at rest (they have only a mouse-over look), so
// with the stand-in art the panel must show each of them: a framed caption inside every control
// the screen registers, placed where the panel is drawn, and a click on it reaching that control
// and no other.
TEST_F(StatsScreenTest, TheStandInPanelShowsEveryButtonInsideItsHitRectangle) {
    const std::vector<PlacedCaption> captions =
        PlacedStandInCaptions("progress/StatsManager.assets", StatsManager::ScreenTexture, StatsManager::ScreenCentre);
    std::vector<VarnixButton*> buttons;
    for (VarnixInputListener* child : stats.GetScreenControls().GetChildren())
        if (auto* button = dynamic_cast<VarnixButton*>(child)) buttons.push_back(button);
    ASSERT_EQ(buttons.size(), 6u);
    EXPECT_EQ(captions.size(), buttons.size());
    for (VarnixButton* button : buttons) {
        SCOPED_TRACE(button->GetName());
        const PlacedCaption* caption = CaptionInside(captions, ScreenRectToPixels(button->GetHitRect()));
        ASSERT_NE(caption, nullptr) << "no single caption inside the button";
        EXPECT_FALSE(caption->words.empty());
        EXPECT_TRUE(caption->shown);
        const VarnixPoint centre = PixelToScreen(caption->Centre());
        for (VarnixButton* other : buttons) {
            const VarnixRect r = other->GetHitRect();
            EXPECT_EQ(IsPointInRect(centre.x, centre.y, r.x, r.y, r.width, r.height), other == button)
                << other->GetName();
        }
    }
}

TEST_F(StatsScreenTest, DamagedRecordsArePrintedWithoutReadingPastThem) {
    InstallFonts();
    std::mt19937 random(20261212);
    const auto randomBytes = [&](size_t n) {
        Bytes b(n);
        for (uint8_t& v : b)
            v = static_cast<uint8_t>(random());
        return b;
    };
    stats.BuildGameList();
    const std::vector<int> games = stats.GetGameList();
    for (int game : games) {
        const bool poker = IsVideoPokerVariantGame(game);
        const int fileGame = poker ? 88 : game;
        const size_t size = static_cast<size_t>(poker ? 240 : GetStatsRecordSize(game));
        // Random bytes of the record's size, a truncated file and an oversized one.
        for (size_t length : {size, size / 3, size + 4096}) {
            WriteRecord(fileGame, randomBytes(length), !poker);
            stats.ShowGameStats(game);
            EXPECT_TRUE(stats.IsStatsScreenOpen()) << game;
            EXPECT_EQ(stats.GetStoredRecord().size(), size) << game;
            EXPECT_GT(stats.GetScreenList()->GetRowCount(), 0) << game << " " << length;
            stats.Draw(-1);
        }
    }

    // The session windows with random records, one shorter than its game's record.
    Bytes shortSession = randomBytes(88);
    stats.OpenSlotSessionWindow(262, shortSession.data(), 0, true, 88); // 262 keeps 160 bytes
    EXPECT_GT(stats.GetSlotWindowList()->GetRowCount(), 0);
    stats.ShowGameStats(262); // merged with the short session
    stats.Draw(-1);
    Bytes table = randomBytes(240);
    for (int variant : {0, 5, 6, -1, 1000}) {
        stats.OpenTableSessionWindow(88, table.data(), 1000, variant);
        const bool valid = variant >= 0 && variant < 6;
        EXPECT_EQ(stats.GetTableWindowList()->GetRowCount() > 0, valid) << variant;
        stats.Draw(-1);
    }
    // An id that is no game of the statistics screen opens an empty page.
    for (int id : {0, -1, 1, 4, 88, 290, 100000}) {
        stats.ShowGameStats(id);
        EXPECT_TRUE(stats.IsStatsScreenOpen()) << id;
        EXPECT_EQ(stats.GetScreenList()->GetRowCount(), 0) << id;
        stats.Draw(-1);
    }
}
