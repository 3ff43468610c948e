// The video poker table in the real program: a staged game root with a player who has money, the
// lobby's drop-down menu opened with the mouse, Jacks or Better chosen on its game page, money
// typed into the insert-money box, a max bet dealt, two cards held, the draw, more hands with the
// automatic hold until one wins, and the exit button, which cashes out and goes back to the lobby.
// The log tells where the table is; the player record and the statistics file, written when the
// player cashes out, hold the result. Screenshots of the table go to test-artifacts; the table at
// rest shows its buttons, and a winning hand lights its row's name and pay over the cards' look.
#include "app/PlayerRoster.h"
#include "e2e/LogNumbers.h"
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"
#include "e2e/ScreenImage.h"
#include "poker/VideoPokerPayTables.h"
#include "poker/VideoPokerScreenTables.h"
#include "progress/StatsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
namespace VS = VideoPokerScreen;

#if defined(VARNIX_MARQUELL_PATH)

namespace VideoPokerE2ETest {

constexpr int64_t StartRealCents = 100000; // $1,000.00
constexpr int64_t StartDreamCents = 25000; // $250.00

// The text after `prefix` up to the end of its line, from the last line of the log holding it.
std::string LastLineAfter(const std::string& log, const std::string& prefix) {
    const size_t at = log.rfind(prefix);
    if (at == std::string::npos) return "";
    const size_t start = at + prefix.size();
    return log.substr(start, log.find('\n', start) - start);
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// One settled hand from its log line ("AH KS .., Two Pair, paid 10 credits, ..").
struct SettledHand {
    std::string cards;
    std::string name;
    int paid = 0;
};
SettledHand ParseSettled(const std::string& line) {
    SettledHand hand;
    const size_t nameAt = line.find(", ");
    const size_t paidAt = line.find(", paid ");
    if (nameAt == std::string::npos || paidAt == std::string::npos) return hand;
    hand.cards = line.substr(0, nameAt);
    hand.name = line.substr(nameAt + 2, paidAt - nameAt - 2);
    hand.paid = static_cast<int>(LogNumbers::NumberAfter(line, "paid ", paidAt));
    return hand;
}

// The display row (top first) of a hand on the Jacks or Better pay table; -1 when it has none.
int JacksOrBetterDisplayRow(const std::string& handName) {
    int d = 0;
    for (int r = VideoPokerRowCount - 1; r >= 0; --r) {
        const int32_t hand = VideoPokerRowHands[VariantJacksOrBetter][r];
        if (hand < 0) continue;
        if (handName == PokerHandName(hand)) return d;
        ++d;
    }
    return -1;
}

// Pixels of a screenshot that are not within `tolerance` of `colour`.
int CountOff(const ScreenImage& image, const ScreenImage::Area& area, ScreenImage::Rgb colour, int tolerance) {
    const int w = std::max(0, std::min(image.Width(), area.x + area.width) - std::max(0, area.x));
    const int h = std::max(0, std::min(image.Height(), area.y + area.height) - std::max(0, area.y));
    return w * h - image.CountNear(area, colour, tolerance);
}

const ScreenImage::Rgb White{255, 255, 255};
const ScreenImage::Rgb Black{0, 0, 0};

class VideoPokerE2ETest : public GameRootTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
        root_ = game_.RootFolder();
        work_ = game_.WorkFolder();
        game_.ClearPlayState();
        InFolder(work_, [this] {
            PlayerRoster roster;
            roster.LoadProfile("Ulmarch");
            playerId_ = roster.CreatePlayer("Tess", roster.GetOwnerId(), nullptr);
            roster.SetCurrentPlayer(playerId_);
            roster.SetCurrentRealWorldBalance(StartRealCents);
            roster.SetCurrentDreamWorldBalance(StartDreamCents);
            roster.SaveCurrentPlayer();
        });
    }

    void TearDown() override {
        if (game_.Process().IsRunning()) game_.Process().Kill();
    }

    std::string Log() { return game_.Log(); }
    bool WaitForLog(const std::string& text, int timeoutMs = 30000, size_t times = 1) {
        return game_.WaitForLog(text, timeoutMs, times);
    }
    void Screenshot(const std::string& name) { EXPECT_TRUE(game_.Screenshot(name)) << name; }

    // The window's size, for turning layout pixels into window pixels.
    void ReadWindowSize(const std::string& window) {
        std::istringstream shell(RunAndCapture("xdotool getwindowgeometry --shell " + window));
        for (std::string line; std::getline(shell, line);) {
            std::sscanf(line.c_str(), "WIDTH=%d", &width_);
            std::sscanf(line.c_str(), "HEIGHT=%d", &height_);
        }
    }
    // A left click at a point of a layout `basisWidth` x `basisHeight` pixels across the window.
    void Click(const std::string& window, float x, float y, float basisWidth, float basisHeight) {
        const int wx = static_cast<int>(x * static_cast<float>(width_) / basisWidth);
        const int wy = static_cast<int>(y * static_cast<float>(height_) / basisHeight);
        RunAndCapture("xdotool mousemove --window " + window + " " + std::to_string(wx) + " " + std::to_string(wy));
        std::this_thread::sleep_for(std::chrono::milliseconds(150)); // the game reads the move first
        RunAndCapture("xdotool click 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    // The menus are laid out on 1024 x 768, the table on 800 x 600.
    void ClickMenu(const std::string& window, float x, float y) { Click(window, x, y, 1024.0f, 768.0f); }
    void ClickTable(const std::string& window, float x, float y) { Click(window, x, y, 800.0f, 600.0f); }
    void ClickTable(const std::string& window, const VideoPokerRect& r) {
        ClickTable(window, static_cast<float>(r.x) + static_cast<float>(r.width) / 2.0f,
                   static_cast<float>(r.y) + static_cast<float>(r.height) / 2.0f);
    }
    // The pointer to a place of the table where no button, card or pay-table row is (below the
    // pay table's headings), where the window is on the screen noted; then a few frames pass.
    void RestPointer(const std::string& window) {
        const int wx = 120 * width_ / 800, wy = 262 * height_ / 600;
        int sx = 0, sy = 0;
        if (game_.MovePointer(window, wx, wy, sx, sy)) {
            originX_ = sx - wx;
            originY_ = sy - wy;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    // A rectangle of the table in screenshot pixels, `inset` table pixels in from its edges.
    ScreenImage::Area OnScreen(const VideoPokerRect& r, int inset = 0) const {
        const int left = (r.x + inset) * width_ / 800, top = (r.y + inset) * height_ / 600;
        const int right = (r.x + r.width - inset) * width_ / 800, bottom = (r.y + r.height - inset) * height_ / 600;
        return ScreenImage::Area{originX_ + left, originY_ + top, right - left, bottom - top};
    }
    ScreenImage Shot(const std::string& name) {
        ScreenImage image;
        EXPECT_TRUE(image.Load(RunningGame::Artifact(name))) << name;
        return image;
    }

    fs::path root_;
    fs::path work_;
    int playerId_ = -1;
    int width_ = 1024;
    int height_ = 768;
    int originX_ = 0; // the window's top-left corner on the screen
    int originY_ = 0;
};

TEST_F(VideoPokerE2ETest, AVariantChosenInTheMenuIsPlayedAndCashedOut) {
    ASSERT_TRUE(game_.Start());
    const std::string window = game_.FindWindow();
    ASSERT_FALSE(window.empty()) << "no game window appeared\n" << Log();
    ReadWindowSize(window);
    ASSERT_TRUE(WaitForLog("Game started: opening movie")) << Log();
    RunAndCapture("xdotool key --window " + window + " space");
    ASSERT_TRUE(WaitForLog("Lobby: ready")) << Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // The menu's tab drops the panel down; Games opens the game page; its second video poker
    // button is Jacks or Better.
    ClickMenu(window, 31, 14);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ClickMenu(window, 99, 31);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    Screenshot("video-poker-menu.png");
    ClickMenu(window, 317 + 154 / 2, 488 + 22 / 2);
    ASSERT_TRUE(WaitForLog("Video poker: loaded, playing Jacks or Better")) << Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Screenshot("video-poker-insert-money.png");

    // $100 typed into the box, which has the keyboard, and Enter: 100 credits of a dollar. A key at a
    // time, as the machines' visits type: on a loaded machine two presses of one key close together
    // read as one ("100" went in as $10).
    for (const char* key : {"1", "0", "0"}) {
        RunAndCapture("xdotool key --window " + window + " " + key);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    RunAndCapture("xdotool key --window " + window + " Return");
    ASSERT_TRUE(WaitForLog("Video poker: inserted 100 credits, balance $900.00")) << Log();
    RestPointer(window);
    Screenshot("video-poker-idle.png");

    // Bet max deals at once; the first and third cards are held; deal / draw draws the others.
    ClickTable(window, VS::BetMaxButton);
    ASSERT_TRUE(WaitForLog("Video poker: dealt")) << Log();
    ASSERT_TRUE(WaitForLog("Video poker: the cards are up")) << Log();
    ClickTable(window, VS::CardRect(0));
    ClickTable(window, VS::CardRect(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Screenshot("video-poker-held.png");
    ClickTable(window, VS::DealDrawButton);
    ASSERT_TRUE(WaitForLog("Video poker: hand settled: ")) << Log();
    RestPointer(window);
    Screenshot("video-poker-result.png");

    // The held cards stayed; the others were replaced by cards not dealt before.
    const std::string log = Log();
    const std::vector<std::string> dealt = Words(LastLineAfter(log, "Video poker: dealt "));
    const SettledHand first = ParseSettled(LastLineAfter(log, "Video poker: hand settled: "));
    const std::vector<std::string> final = Words(first.cards);
    ASSERT_GE(dealt.size(), 5u) << log;
    ASSERT_EQ(final.size(), 5u) << log;
    EXPECT_EQ(final[0], dealt[0]);
    EXPECT_EQ(final[2], dealt[2]);
    const std::set<std::string> dealtCards(dealt.begin(), dealt.begin() + 5);
    for (int k : {1, 3, 4})
        EXPECT_EQ(dealtCards.count(final[static_cast<size_t>(k)]), 0u) << final[static_cast<size_t>(k)];

    // More hands at the maximum bet with the automatic hold on (its toggle, clicked while the
    // result shows, dismisses it first) until one wins; each result is looked at with the pointer
    // out of the way.
    std::vector<SettledHand> hands = {first};
    if (first.paid > 0) Screenshot("video-poker-win.png");
    bool lostShot = false;
    if (first.paid == 0) {
        Screenshot("video-poker-lose.png");
        lostShot = true;
    }
    ClickTable(window, VS::AutoHoldToggle);
    constexpr size_t MostHands = 20; // a hand wins about one time in three
    while (hands.back().paid == 0 && hands.size() < MostHands) {
        ClickTable(window, VS::BetMaxButton);
        ASSERT_TRUE(WaitForLog("Video poker: the cards are up", 30000, hands.size() + 1)) << Log();
        ClickTable(window, VS::DealDrawButton);
        ASSERT_TRUE(WaitForLog("Video poker: hand settled: ", 30000, hands.size() + 1)) << Log();
        hands.push_back(ParseSettled(LastLineAfter(Log(), "Video poker: hand settled: ")));
        RestPointer(window);
        if (hands.back().paid > 0) {
            Screenshot("video-poker-win.png");
        } else if (!lostShot) {
            Screenshot("video-poker-lose.png");
            lostShot = true;
        }
    }
    ASSERT_GT(hands.back().paid, 0) << "no hand of " << hands.size() << " won\n" << Log();

    // At rest, before the first bet: each button shows its plate and caption where it is clicked,
    // and the pay table names its hands in black, none lit.
    const ScreenImage idle = Shot("video-poker-idle.png");
    const ScreenImage::Rgb table = idle.MostCommonColour(OnScreen({0, 0, 800, 600}));
    const struct {
        VideoPokerRect rect;
        const char* name;
    } buttons[] = {
        {VS::BetOneButton, "bet one"}, {VS::BetMaxButton, "bet max"},           {VS::DealDrawButton, "deal / draw"},
        {VS::ExitButton, "exit"},      {VS::InsertMoneyButton, "insert money"}, {VS::AutoHoldToggle, "auto hold"},
    };
    for (const auto& button : buttons) {
        const ScreenImage::Area area = OnScreen(button.rect, 3);
        const ScreenImage::Rgb plate = idle.MostCommonColour(area);
        EXPECT_FALSE(ScreenImage::Near(plate, table, 12)) << button.name << ": blank at rest";
        EXPECT_GE(CountOff(idle, area, plate, 60), area.width * area.height / 50)
            << button.name << ": no caption at rest";
    }

    // The winning hand: its row's name is lit white (black at rest) and its pay in the bet's
    // column too; every card shows, and the result label over the middle three lets them through.
    const SettledHand& win = hands.back();
    const int d = JacksOrBetterDisplayRow(win.name);
    ASSERT_GE(d, 0) << win.name;
    const ScreenImage won = Shot("video-poker-win.png");
    // The heading lies between its corner and the row's first pay cell.
    const VideoPokerPoint headingCorner = VS::HandHeadingPoint(d);
    const VideoPokerRect firstCell = VS::PayCellRect(0, d);
    const ScreenImage::Area heading =
        OnScreen({headingCorner.x, firstCell.y, firstCell.x - headingCorner.x, firstCell.height});
    const ScreenImage::Area pay = OnScreen(VS::PayCellRect(4, d));
    // Words, not a filled bar: the table shows between the letters.
    const int headingPixels = heading.width * heading.height;
    EXPECT_GE(won.CountNear(heading, White, 40), 20) << win.name << ": its name is not lit";
    EXPECT_GE(won.CountNear(heading, table, 12), headingPixels / 4) << win.name << ": lit as a bar, not as words";
    EXPECT_LE(idle.CountNear(heading, White, 40), 2);
    EXPECT_GE(idle.CountNear(heading, Black, 40), 20) << win.name << ": its name does not show at rest";
    EXPECT_GE(idle.CountNear(heading, table, 12), headingPixels / 4) << win.name << ": a bar at rest, not words";
    EXPECT_GE(won.CountNear(pay, White, 40), 10) << win.name << ": its pay is not lit";
    EXPECT_LE(idle.CountNear(pay, White, 40), 2);
    for (int k = 0; k < 5; ++k) {
        const ScreenImage::Area card = OnScreen(VS::CardRect(k), 4);
        EXPECT_FALSE(ScreenImage::Near(won.MostCommonColour(card), table, 12)) << "card " << k << " does not show";
        EXPECT_GE(CountOff(won, card, table, 12), card.width * card.height * 3 / 4) << "card " << k;
    }
    const VideoPokerRect middleCard = VS::CardRect(2);
    const ScreenImage::Rgb face =
        won.MostCommonColour(OnScreen({middleCard.x + 4, middleCard.y + 100, middleCard.width - 8, 50}));
    const ScreenImage::Rgb underLabel =
        won.MostCommonColour(OnScreen({middleCard.x + 4, VS::ResultLabelPoint.y, middleCard.width - 8, 40}));
    EXPECT_TRUE(ScreenImage::Near(underLabel, face, 10)) << "the result label hides the middle card";
    if (lostShot) {
        // A losing result lights no name.
        const ScreenImage lost = Shot("video-poker-lose.png");
        const VideoPokerPoint top = VS::HandHeadingPoint(0);
        const VideoPokerRect topCell = VS::PayCellRect(0, 0);
        EXPECT_LE(lost.CountNear(OnScreen({top.x, topCell.y, topCell.x - top.x, topCell.height * 9}), White, 40), 2);
    }

    // Exit, clicked while the result shows: the result is dismissed, the credits are cashed out
    // and the lobby comes back.
    int paid = 0;
    for (const SettledHand& hand : hands)
        paid += hand.paid;
    const int played = static_cast<int>(hands.size());
    const int left = 100 - 5 * played + paid;
    ClickTable(window, VS::ExitButton);
    ASSERT_TRUE(WaitForLog("Lobby: ready", 30000, 2)) << Log();
    EXPECT_NE(Log().find("Video poker: cashed out " + std::to_string(left) + " credits"), std::string::npos) << Log();

    RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window);
    EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();

    // The player record holds the cash-out; the Dream World was never touched; the statistics
    // file has the hands in the Jacks or Better block.
    int64_t real = 0, dream = 0;
    std::vector<uint8_t> stats;
    InFolder(work_, [&] {
        PlayerRoster roster;
        roster.LoadProfile("Ulmarch");
        real = roster.GetCurrentRealWorldBalance();
        dream = roster.GetCurrentDreamWorldBalance();
        std::ifstream in(StatsManager::MakeStatsFileName("Ulmarch", 88, playerId_, false), std::ios::binary);
        stats.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    EXPECT_EQ(real, StartRealCents - 10000 + left * 100) << Log();
    EXPECT_EQ(dream, StartDreamCents);
    ASSERT_EQ(stats.size(), 240u);
    EXPECT_EQ(stats[0], played);                           // hands played
    EXPECT_GE(stats[4], 1);                                // winning hands
    EXPECT_EQ(stats[16] | (stats[17] << 8), 500 * played); // $5.00 a hand bet
}

} // namespace VideoPokerE2ETest

#endif
