// Yarrowin on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed).
//
// Developer outcome 2 (key 1, then B at the maximum bet of 5 on 20 lines, 100 credits) stops reels
// 1, 2 and 3 at stop 3, a Bonus symbol on each, and the climb opens with a pick for each Bonus
// symbol in view. The visit plays it by clicks as a player would: a backpack when the backpacks are
// offered, the pop-up's button when a base camp or an event shows, the last pop-up when the climb is
// over. The machine logs each backpack's supplies, each stop, camp and event; from those the visit
// follows the climber up and down the path of 100 points (a camp every tenth point from 9, the
// summit at 99, a camp passed on the way up holds the climber and gives a pick) and works out the
// climb's prize apart from the game: the prizes of the prize events, 1 to 5 total bets each.
//
// Developer outcome 3 (key 2, then B) stops reels 2, 3 and 4 at stop 10, a Geode on each, and the
// rocks of the geode feature fill the reels. The visit cracks them in cell order until a collect
// stone; the prize is what the cracked rocks showed (1 to 8 total bets each), or the total bet when
// they showed none. Each spin's count-up (collected with Z) pays its feature's prize with the spin's
// own wins. The machine cashes out back to the lobby and stores its 136-byte record with the spins,
// the climb (at 88) and the geode feature (at 112). Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace YarrowinE2ETest {

constexpr int GameId = 129;
constexpr int64_t TotalBet = 100; // 5 credits on 20 lines
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* Said = "Dev Mode: Yarrowin ";
constexpr const char* ClimbOpened = "Dev Mode: Yarrowin climb opened, picks ";
constexpr const char* BackpackOpened = "Dev Mode: Yarrowin backpack ";
constexpr const char* PopupClosed = " pop-up closed";
constexpr const char* ClimbOver = "Dev Mode: Yarrowin climb over, ";
constexpr const char* ClimbPaid = "Dev Mode: Yarrowin climb paid ";
constexpr const char* ClimbWithSpin = "Dev Mode: Yarrowin climb win ";
constexpr const char* GeodeOpened = "Dev Mode: Yarrowin geode feature opened";
constexpr const char* RocksReady = "Dev Mode: Yarrowin rocks ready for picks";
constexpr const char* GeodeOver = "Dev Mode: Yarrowin geode feature over, total ";
constexpr const char* GeodePaid = "Dev Mode: Yarrowin geode feature paid ";
constexpr const char* GeodeWithSpin = "Dev Mode: Yarrowin geode win ";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
constexpr const char* ReelsStopped = "Dev Mode: reels stopped at";
// The climb's path: points 0..99, a base camp at 9, 19 .. 89 and the summit (camp 10) at 99.
constexpr int Summit = 99;
// The five backpacks on their tray along the bottom of the climb's screen, and a pop-up's button.
constexpr float BackpackX0 = 214.0f;
constexpr float BackpackStepX = 100.0f;
constexpr float BackpackY = 706.0f;
constexpr float PopupButtonX = 512.0f;
constexpr float PopupButtonY = 519.0f;
// The reels' cells in view: reels 1..5 at x 212 .. 812, rows 1..3 at y 125, 255 and 385.
float CellX(int reel) {
    return 212.0f + 150.0f * static_cast<float>(reel - 1);
}
float CellY(int row) {
    return -5.0f + 130.0f * static_cast<float>(row);
}

std::string After(const std::string& line, const std::string& prefix) {
    const size_t at = line.find(prefix);
    return at == std::string::npos ? std::string() : line.substr(at + prefix.size());
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The climb as the log tells it: the climber followed step by step, the picks counted and the
// prizes added, line by line.
struct ClimbLedger {
    int picks = 0;
    int position = -1;
    bool reached[10] = {};
    int stepsLeft = 0;
    bool up = true;
    int64_t total = 0;
    int64_t shownPrize = 0; // the prize of the event on show
    int shownSteps = 0;     // its steps, up (> 0) or down (< 0)
    bool over = false;
    bool summit = false;
    int backpacks = 0;
    int events = 0;
    std::string problem; // the first line that does not fit, with why

    static int CampAt(int position) { return position >= 0 && position % 10 == 9 ? position / 10 : -1; }

    // Walks on until the climber rests at a camp not reached yet on the way up, or runs out of steps.
    void Walk() {
        while (stepsLeft > 0) {
            const int camp = CampAt(position);
            if (up && camp >= 0 && !reached[camp]) return;
            position = up ? std::min(position + 1, Summit) : std::max(position - 1, -1);
            --stepsLeft;
        }
    }

    void Read(const std::string& log) {
        std::istringstream lines(log);
        std::string line;
        while (std::getline(lines, line) && problem.empty()) {
            const std::string what = After(line, Said);
            if (what.empty()) continue;
            Take(what, line);
        }
    }

    void Take(const std::string& what, const std::string& line) {
        auto number = [&](const char* prefix) { return LogNumbers::NumberAfter(what, prefix); };
        if (StartsWith(what, "climb opened, picks ")) {
            picks = static_cast<int>(number("picks "));
            if (picks < 3 || picks > 5) problem = "picks of 3 to 5 Bonus symbols: " + line;
        } else if (StartsWith(what, "backpack ")) {
            const int64_t supplies = number("supplies ");
            if (supplies < 1 || supplies > 10) problem = "supplies 1..10: " + line;
            if (picks <= 0) problem = "a backpack without a pick: " + line;
            --picks;
            ++backpacks;
            stepsLeft = static_cast<int>(supplies);
            up = true;
            Walk();
        } else if (StartsWith(what, "base camp ") && what.find(" reached") != std::string::npos) {
            const int camp = static_cast<int>(number("base camp ")) - 1;
            if (camp < 0 || camp > 9 || position != 10 * camp + 9 || reached[camp])
                problem = "a camp where the climber is not, at " + std::to_string(position) + ": " + line;
            else
                reached[camp] = true;
        } else if (StartsWith(what, "base camp pop-up closed")) {
            ++picks;
            if (number("picks ") != picks) problem = "the camp's pick: " + line;
            Walk();
        } else if (StartsWith(what, "climber stopped at ")) {
            if (stepsLeft != 0 || number("stopped at ") != position)
                problem = "the stop, worked out " + std::to_string(position) + ": " + line;
        } else if (StartsWith(what, "event ") && what.find(PopupClosed) == std::string::npos) {
            ++events;
            if (CampAt(position) >= 0 || position < 0) problem = "an event at a camp or the foot: " + line;
            const bool prize = StartsWith(what, "event prize ");
            shownPrize = prize ? number("event prize ") : 0;
            if (prize && (shownPrize % TotalBet != 0 || shownPrize < TotalBet || shownPrize > 5 * TotalBet))
                problem = "a prize of 1 to 5 total bets: " + line;
            const bool down = what.find(" steps down") != std::string::npos;
            shownSteps = what.find(" steps ") == std::string::npos ? 0
                                                                   : static_cast<int>(number(down ? ", " : " and "));
            if (down) shownSteps = -shownSteps;
            if (what.find(" steps ") != std::string::npos && (std::abs(shownSteps) < 1 || std::abs(shownSteps) > 5))
                problem = "1 to 5 steps: " + line;
        } else if (StartsWith(what, "event pop-up closed")) {
            total += shownPrize;
            shownPrize = 0;
            if (number("total ") != total) problem = "the total, worked out " + std::to_string(total) + ": " + line;
            up = shownSteps >= 0;
            stepsLeft = std::abs(shownSteps);
            shownSteps = 0;
            Walk();
        } else if (StartsWith(what, "climb over, ")) {
            over = true;
            summit = what.find("summit") != std::string::npos;
            if (summit ? position != Summit : picks != 0) problem = "the end, at " + std::to_string(position) + ": " + line;
            if (number("total ") != total) problem = "the end's total: " + line;
        }
    }
};

TEST_F(MachineTour, Yarrowin) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Yarrowin", GameId)) << Log();
    // $50 at one cent: 5,000 credits. The outcome keys count once the machine can bet the maximum.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // Clicks at (x, y) until the log holds `text` once more than before the first click. The
    // pointer moves only when it is elsewhere, and the click is a bare one: the climb asks for many.
    float pointerX = -1.0f, pointerY = -1.0f;
    auto clickUntilMore = [&](float x, float y, const std::string& text) {
        const size_t before = visit_.Count(text);
        for (int i = 0; i < 5; ++i) {
            if (x != pointerX || y != pointerY) {
                visit_.Hover(x, y);
                pointerX = x;
                pointerY = y;
                Pause(100);
            }
            EXPECT_EQ(std::system("xdotool click 1 > /dev/null 2>&1"), 0);
            if (WaitForLog(text, 1500, before + 1)) return true;
        }
        return false;
    };

    // --- the climb --------------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 3 3 3 ")) << Log();
    ASSERT_TRUE(WaitForLog(ClimbOpened, 20000)) << Log();
    PauseGameTime(600);
    Screenshot("yarrowin-climb-intro.png");
    std::vector<std::string> shots;
    auto shoot = [&](const std::string& name) {
        if (std::find(shots.begin(), shots.end(), name) != shots.end()) return;
        shots.push_back(name);
        PauseGameTime(600);
        Screenshot(name);
    };
    int picked = 0;
    for (int waited = 0; visit_.Count(ClimbPaid) == 0; waited += 50) {
        ASSERT_LT(waited, 120000) << Log();
        const std::string last = After(visit_.LastLine(Said), Said);
        if (StartsWith(last, "climb opened") || StartsWith(last, "backpacks ready")) {
            if (StartsWith(last, "backpacks ready")) shoot("yarrowin-climb-backpacks.png");
            // A different backpack each time, from the first.
            const float x = BackpackX0 + BackpackStepX * static_cast<float>(picked % 5);
            ASSERT_TRUE(clickUntilMore(x, BackpackY, BackpackOpened)) << Log();
            ++picked;
        } else if ((StartsWith(last, "base camp ") && last.find(" reached") != std::string::npos) ||
                   (StartsWith(last, "event ") && last.find(PopupClosed) == std::string::npos)) {
            if (StartsWith(last, "base camp "))
                shoot("yarrowin-climb-camp.png");
            else if (StartsWith(last, "event prize ") && last.find(" up") == std::string::npos)
                shoot("yarrowin-climb-prize.png");
            else if (StartsWith(last, "event prize "))
                shoot("yarrowin-climb-prize-advance.png");
            else
                shoot("yarrowin-climb-hazard.png");
            ASSERT_TRUE(clickUntilMore(PopupButtonX, PopupButtonY, PopupClosed)) << Log();
        } else if (StartsWith(last, "climb over, ")) {
            shoot("yarrowin-climb-over.png");
            const size_t countedBefore = visit_.Count(CountedUp);
            ASSERT_TRUE(clickUntilMore(PopupButtonX, PopupButtonY, ClimbPaid)) << Log();
            // Z collects the count-up at once, as its end would.
            ASSERT_TRUE(WaitForLog(ClimbWithSpin, 10000)) << Log();
            PauseGameTime(300);
            visit_.Keys("z");
            ASSERT_TRUE(WaitForLog(CountedUp, 30000, countedBefore + 1)) << Log();
        } else {
            Pause(50);
        }
    }

    ClimbLedger climb;
    climb.Read(Log());
    EXPECT_EQ(climb.problem, "") << Log();
    EXPECT_TRUE(climb.over) << Log();
    EXPECT_EQ(climb.backpacks, picked);
    EXPECT_EQ(visit_.LastNumber(ClimbPaid), climb.total) << Log();
    {
        const std::string withSpin = visit_.LastLine(ClimbWithSpin);
        EXPECT_EQ(LogNumbers::NumberAfter(withSpin, ClimbWithSpin), climb.total) << withSpin;
        const int64_t spinWins = LogNumbers::NumberAfter(withSpin, "paid with its spin's ");
        ASSERT_GE(spinWins, 0) << withSpin;
        const std::string counted = visit_.LastLine(CountedUp);
        EXPECT_EQ(LogNumbers::NumberAfter(counted, CountedUp), climb.total + spinWins) << counted;
    }

    // --- the geode feature ------------------------------------------------------------------------------
    // Z once more puts the spin's wins away: the machine waits for the next spin.
    {
        const size_t ready = visit_.Count(Ready);
        bool waiting = false;
        for (int i = 0; i < 5 && !waiting; ++i) {
            visit_.Keys("z");
            waiting = WaitForLog(Ready, 1500, ready + 1);
        }
        ASSERT_TRUE(waiting) << Log();
    }
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", GeodeOpened)) << Log();
    {
        std::vector<int> stops(5, -1);
        std::istringstream words(After(visit_.LastLine(ReelsStopped), ReelsStopped));
        for (int& stop : stops)
            words >> stop;
        EXPECT_EQ(stops[1], 10);
        EXPECT_EQ(stops[2], 10);
        EXPECT_EQ(stops[3], 10);
    }
    ASSERT_TRUE(WaitForLog(RocksReady, 20000)) << Log();
    // Counted before the first pick: the count-up may end while a slow screenshot is taken after the
    // collect stone.
    const size_t countedBefore = visit_.Count(CountedUp);
    PauseGameTime(300);
    Screenshot("yarrowin-geode-rocks.png");
    int64_t found = 0;
    bool collected = false;
    for (int cell = 0; cell < 15 && !collected; ++cell) {
        const int reel = cell / 3 + 1;
        const int row = cell % 3 + 1;
        const std::string rock = "Dev Mode: Yarrowin rock " + std::to_string(reel) + "," + std::to_string(row);
        ASSERT_TRUE(clickUntilMore(CellX(reel), CellY(row), rock + " picked")) << Log();
        ASSERT_TRUE(WaitForLog(rock + " shows ", 10000)) << Log();
        const std::string shows = After(visit_.LastLine(rock + " shows "), rock + " shows ");
        if (shows == "a collect stone") {
            collected = true;
            // The rocks not cracked show what they held, grayed.
            PauseGameTime(900);
            Screenshot("yarrowin-geode-show-all.png");
        } else {
            const int64_t prize = std::stoll(shows);
            EXPECT_EQ(prize % TotalBet, 0) << shows;
            EXPECT_GE(prize, TotalBet) << shows;
            EXPECT_LE(prize, 8 * TotalBet) << shows;
            found += prize;
            if (found == prize) Screenshot("yarrowin-geode-prize.png");
        }
    }
    ASSERT_TRUE(collected) << "five collect stones among fifteen rocks\n" << Log();
    const int64_t geodePrize = found > 0 ? found : TotalBet;
    ASSERT_TRUE(WaitForLog(GeodeOver, 20000)) << Log();
    EXPECT_EQ(visit_.LastNumber(GeodeOver), geodePrize) << Log();
    ASSERT_TRUE(WaitForLog(GeodeWithSpin, 20000)) << Log();
    EXPECT_EQ(visit_.LastNumber(GeodePaid), geodePrize) << Log();
    PauseGameTime(300);
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog(CountedUp, 30000, countedBefore + 1)) << Log();
    {
        const std::string withSpin = visit_.LastLine(GeodeWithSpin);
        EXPECT_EQ(LogNumbers::NumberAfter(withSpin, GeodeWithSpin), geodePrize) << withSpin;
        const int64_t spinWins = LogNumbers::NumberAfter(withSpin, "paid with its spin's ");
        ASSERT_GE(spinWins, 0) << withSpin;
        const std::string counted = visit_.LastLine(CountedUp);
        EXPECT_EQ(LogNumbers::NumberAfter(counted, CountedUp), geodePrize + spinWins) << counted;
    }

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record holds the spins, the climb with its prize and the geode feature with its prize.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 0), visit_.Count(ReelsStopped)) << "spins";
    EXPECT_EQ(LittleEndian::Get32(stats, 88), 1u) << "climbs";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 96)), climb.total) << "largest climb";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), climb.total) << "climbs' total";
    EXPECT_EQ(LittleEndian::Get32(stats, 112), 1u) << "geode features";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 120)), geodePrize) << "largest geode feature";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 128)), geodePrize) << "geode features' total";
}

} // namespace YarrowinE2ETest

#endif
