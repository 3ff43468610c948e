// Every control a player can use is seen, on every screen, in the real program with the stand-in
// art. One running game (developer tools on, the developers' machines on, a few stand-in tracks in
// the music folder and the music player on throughout) walks the screens: the lobby's three
// views, the drop-down menu's pages, the downloads pop-up (its list at the top, part way down and
// at its end), the statistics screen (pages forward and back, and the other money world's page), the
// achievements viewer, the cashier, the prize vault (its room and its board game), video poker, a
// machine of each engine (the developers' test machines: video, honeycomb, mechanical) with its
// insert-money panel, and features of real machines reached by developer outcome (the random seed
// fixed): Pomfrett's pick'em and Tessivar's free spins while they spin. On each, the developer
// key F11 runs the game's own check (app/DeveloperControlCheck.h): for every control the screen
// registers, a frame without the textures that draw it must differ inside the control's
// rectangle. The check also tells where the music player's panel shows and names each control
// under it: the panel may show only where it covers nothing, and not at all on a screen whose
// reels and meters fill it (a machine) or that keeps no place free for it. The test fails listing
// every control that was not seen or lies under the panel, every screen that registered no
// control of its own (a screen that forgot to register), and every screen where the panel showed
// or stayed away against that rule. After each control check the game's text check measures the
// contrast of every text area drawn against the pixels under it (app/TextContrastCheck.h): the
// walk lists, screen by screen, how many text areas were measured and each one below 3:1, whose
// letters could not be found, that is no letters or that is not shown (but for one covered on
// purpose: support/TextCheckLines.h), and fails for every such text, a screen on which no text was
// measured, or a text check that does not finish (the stand-in pictures take the colours of the
// texts drawn over them into account, so every text reads). A screenshot of each screen with a finding goes to
// test-artifacts.
#include "e2e/MachineVisit.h"
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"
#include "progress/StatsManager.h"
#include "support/TextCheckLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace ControlsSeenE2ETest {

constexpr const char* CheckLine = "Control check: ";
constexpr const char* ClosingWords = " of its own), ";
constexpr const char* NotSeenWords = ": NOT SEEN";
constexpr const char* UnderPanelWords = ": UNDER THE MUSIC PANEL";
constexpr const char* PanelShownWords = "music panel shown at ";
// The text check that follows the control check: one line a text, then its closing line.
constexpr const char* TextCheckWords = "Text check: ";
constexpr const char* TextClosingWords = " text areas measured, ";
constexpr const char* LobbyReady = "Lobby: ready";
constexpr const char* StatsShowing = "Statistics: showing game id ";
// The developer's seed file (beside the marker) and the seed it holds: with it Tessivar's outcome 2
// stops at 3, 60, 3, 26, 3 and pays nothing of its own, so its free spins start at once.
constexpr const char* DeveloperSeed = "KMZ470.seed";
constexpr uint32_t MachineSeed = 2;
// The statistics screen's pages the walk checks going forward from the first.
constexpr int StatisticsPagesForward = 4;
// The edition's default music folder (relative to the game root) and its stand-in tracks.
constexpr const char* MusicFolder = "MP3s/Quessaly";
constexpr const char* Tracks[] = {"FirstSong.mp3", "SecondSong.mp3"};

// Whether the music player's panel may show on a screen.
enum class Panel {
    Shown,  // the screen keeps a free place for it
    Hidden, // the screen has no free place (a machine's reels and meters, the cashier's pictures)
    Either, // a pop-up or a page over the lobby, which may lie over the panel's place
};

// One checked screen: what the game's closing line said and its controls that were not seen.
struct CheckedScreen {
    std::string step;   // what the walk meant to check
    std::string screen; // what the game called it
    int controls = -1;  // -1: no closing line came
    int own = 0;        // the screen's own (the others belong to layers over it, such as the menu's tab)
    int notSeen = 0;
    std::vector<std::string> notSeenLines;
    Panel panelRule = Panel::Either;
    std::string panelAt; // where the panel showed, empty when it did not
    std::vector<std::string> underPanelLines;
    int textsMeasured = -1; // -1: no closing line of the text check came
    int textsNotMeasured = 0;
    int textsNotShown = 0;                     // covered by what is drawn over them, faded out or cut away
    int textsNotLetters = 0;                   // solid blocks
    std::vector<std::string> lowContrastLines; // below 3:1, letters not found, no letters or not shown
    std::vector<std::string> coveredLines;     // not shown, covered on purpose (and why)
    bool PanelAsItShouldBe() const {
        if (!underPanelLines.empty()) return false;
        if (panelRule == Panel::Shown) return !panelAt.empty();
        if (panelRule == Panel::Hidden) return panelAt.empty();
        return true;
    }
};

// The lines of `text` that hold `what`.
std::vector<std::string> LinesWith(const std::string& text, const std::string& what) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(what) != std::string::npos) lines.push_back(line);
    return lines;
}

class ControlsSeenE2ETest : public GameRootTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
        game_.ClearPlayState();
        std::ofstream(game_.RootFolder() / "Bin" / "KMZ470.bin") << "dev";
        std::ofstream(game_.RootFolder() / "DevTestMachine.bin") << "290\n";
        ASSERT_GE(game_.MakePlayer("Tess"), 0);
        RemoveMusic();
        ASSERT_TRUE(MakeTracks()) << "the stand-in generator made no MP3 files";
    }

    void TearDown() override {
        if (game_.Process().IsRunning()) game_.Process().Kill();
        fs::remove(game_.RootFolder() / "DevTestMachine.bin");
        fs::remove(game_.RootFolder() / "Bin" / DeveloperSeed);
        fs::remove(game_.RootFolder() / "Bin" / "KMZ470.bin");
        // The other tests of the run share the root: they find no music, as before.
        RemoveMusic();
    }

    void RemoveMusic() const {
        std::error_code ignored;
        fs::remove_all(game_.RootFolder() / "MP3s", ignored);
        fs::remove(game_.RootFolder() / "UlmarchMP3Directory.txt", ignored);
    }
    // The tones are made by the stand-in generator in a scratch root of its own and copied over.
    bool MakeTracks() const {
        const fs::path scratch = fs::temp_directory_path() / ("varnix-controls-e2e-" + std::to_string(getpid()));
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
        fs::create_directories(scratch / "manifest");
        {
            std::ofstream manifest(scratch / "manifest" / "Music.assets");
            for (const char* track : Tracks)
                manifest << "sound " << MusicFolder << "/" << track << " 3000 440\n";
        }
        const std::string command = std::string("'") + VARNIX_BUILD_DIR + "/tools/make_standin_assets' '" +
                                    (scratch / "manifest").string() + "' '" + (scratch / "root").string() +
                                    "' > /dev/null 2>&1";
        bool made = std::system(command.c_str()) == 0;
        for (const char* track : Tracks) {
            const fs::path to = game_.RootFolder() / MusicFolder / track;
            fs::create_directories(to.parent_path());
            made = made && fs::copy_file(scratch / "root" / MusicFolder / track, to, ignored);
        }
        fs::remove_all(scratch, ignored);
        return made;
    }

    std::string Log() const { return game_.Log(); }
    size_t Count(const std::string& text) const { return CountOccurrences(game_.Log(), text); }
    // Waits for one more line holding `text` than there are now, after `action`.
    template <typename Action> bool AfterLogged(const std::string& text, Action action, int timeoutMs = 30000) {
        const size_t before = Count(text);
        action();
        return game_.WaitForLog(text, timeoutMs, before + 1);
    }
    void Click(float x, float y) { visit_.Click(x, y); }
    static void Pause(int ms) { MachineVisit::Pause(ms); }

    // Runs the game's check on what shows now and keeps what it found under `step`.
    void Check(const std::string& step, Panel panel = Panel::Either) {
        CheckedScreen checked;
        checked.step = step;
        checked.panelRule = panel;
        const std::string before = Log();
        const size_t closings = CountOccurrences(before, ClosingWords);
        visit_.Keys("F11");
        const size_t textClosings = CountOccurrences(before, TextClosingWords);
        if (game_.WaitForLog(ClosingWords, 30000, closings + 1) &&
            game_.WaitForLog(TextClosingWords, 30000, textClosings + 1)) {
            const std::string part = Log().substr(before.size());
            for (const std::string& line : LinesWith(part, TextCheckWords)) {
                const std::string said = line.substr(line.find(TextCheckWords) + std::string(TextCheckWords).size());
                TextCheckLine text;
                TextCheckClosing closing;
                std::string why;
                if (ParseTextCheckLine(said, text)) {
                    if (FailsTheCheck(text)) checked.lowContrastLines.push_back(said);
                    if (CoveredOnPurpose(text, why)) checked.coveredLines.push_back(said + " (" + why + ")");
                } else if (ParseTextCheckClosing(said, closing)) {
                    checked.textsMeasured = closing.measured;
                    checked.textsNotMeasured = closing.notMeasured;
                    checked.textsNotShown = closing.notShown;
                    checked.textsNotLetters = closing.notLetters;
                }
            }
            for (const std::string& line : LinesWith(part, CheckLine)) {
                const size_t at = line.find(CheckLine) + std::string(CheckLine).size();
                if (line.find(NotSeenWords) != std::string::npos) {
                    checked.notSeenLines.push_back(line.substr(at));
                } else if (line.find(UnderPanelWords) != std::string::npos) {
                    checked.underPanelLines.push_back(line.substr(at));
                } else if (line.find(PanelShownWords) != std::string::npos) {
                    checked.panelAt = line.substr(line.find(PanelShownWords) + std::string(PanelShownWords).size());
                } else if (line.find(ClosingWords) != std::string::npos) {
                    const size_t done = line.find(" done, ");
                    checked.screen = line.substr(at, done == std::string::npos ? 0 : done - at);
                    std::sscanf(line.c_str() + line.find(" done, ") + 7, "%d controls (%d of its own), %d not seen",
                                &checked.controls, &checked.own, &checked.notSeen);
                }
            }
        }
        // A picture of each screen with a finding.
        if (checked.own <= 0 || checked.notSeen > 0 || !checked.PanelAsItShouldBe() ||
            !checked.lowContrastLines.empty() || checked.textsMeasured <= 0) {
            std::string shot = "controls-" + step + ".png";
            for (char& c : shot)
                if (c == ' ' || c == '/') c = '-';
            shot.erase(std::remove(shot.begin(), shot.end(), ','), shot.end());
            game_.Screenshot(shot);
        }
        checked_.push_back(checked);
    }

    // The drop-down menu's tab, then an item of its main page (Games 0 ... Exit 4) once it is down
    // (its movie plays for a third of a second).
    void OpenMenu() {
        Click(31, 14);
        Pause(600);
    }
    void ChooseMenuItem(int item) {
        OpenMenu();
        static const float tops[] = {17.0f, 55.0f, 94.0f, 133.0f, 172.0f};
        Click(36 + 126 / 2, tops[item] + 28 / 2);
        Pause(400);
    }
    // Closes a page of the menu with its close button; the menu folds up.
    void CloseMenuPage(float x, float y) {
        Click(x, y);
        Pause(600);
    }
    // A view of the lobby after a pan (the pan's movie plays for under a second).
    void Pan(bool left) {
        Click(left ? 120.0f : 904.0f, 720.0f);
        Pause(1000);
    }
    // Opens the next developers' machine from the lobby (Shift+F11) and checks its insert-money
    // panel and, with money in, the machine; cashes out to the lobby.
    void VisitDeveloperMachine(int gameId, const std::string& engine) {
        const size_t lobbies = Count(LobbyReady);
        visit_.Keys("shift+F11");
        ASSERT_TRUE(visit_.AwaitMachine(gameId)) << "the " << engine << " machine did not open\n" << Log();
        Pause(500);
        Check(engine + " machine, insert-money panel", Panel::Hidden);
        visit_.InsertMoney("10");
        Pause(500);
        Check(engine + " machine", Panel::Hidden);
        ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
        ASSERT_TRUE(game_.WaitForLog(LobbyReady, 30000, lobbies + 1)) << Log();
        Pause(500);
    }

    // A feature of a real machine, reached by a developer outcome.
    struct FeatureVisit {
        std::string step; // what the walk checks
        int gameId = 0;
        float x = 0.0f, y = 0.0f; // the middle of the machine's place in the lobby's centre view
        std::string outcomeKeys;  // the developer outcome's key, then B
        MachineVisit::BonusLog feature;
        std::vector<MachineVisit::BonusLog> settle; // every feature the insta-spin may open afterwards
        int showGameMs = 0;                         // how long the feature's screen takes to show
        // When not empty, a click at (goOnX, goOnY) takes the feature to its next screen, checked
        // under this step.
        std::string nextStep;
        float goOnX = 0.0f, goOnY = 0.0f;
    };
    // Opens the machine, its random seed fixed, inserts $50 (at one cent, enough for the outcome's
    // maximum bet) and plays the outcome; once the feature's screen shows, the check runs on it,
    // and the feature must still be under way when the check is over (not paid yet). Then the
    // insta-spin plays the rest at once, the machine settles and cashes out to the lobby.
    void VisitFeature(const FeatureVisit& v) {
        ASSERT_TRUE(FixMachineSeed()) << "the developer's seed file could not be written";
        const size_t lobbies = Count(LobbyReady);
        ASSERT_TRUE(visit_.OpenMachine(v.x, v.y, v.gameId)) << v.step << ": the machine did not open\n" << Log();
        visit_.InsertMoney("50");
        ASSERT_TRUE(visit_.PlayOutcomeUntil(v.outcomeKeys, v.feature.opened, 4)) << v.step << "\n" << Log();
        visit_.PauseGameTime(v.showGameMs);
        const size_t paid = Count(v.feature.paid);
        Check(v.step, Panel::Hidden);
        if (!v.nextStep.empty()) {
            ASSERT_TRUE(visit_.ClickSeen(v.goOnX, v.goOnY)) << Log();
            visit_.PauseGameTime(v.showGameMs);
            Check(v.nextStep, Panel::Hidden);
        }
        EXPECT_EQ(Count(v.feature.paid), paid) << v.step << ": the feature was over before its check was";
        ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
        ASSERT_TRUE(game_.WaitForLog(v.feature.paid, 60000, paid + 1)) << Log();
        ASSERT_TRUE(visit_.StopInstaSpin(v.settle)) << Log();
        ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
        ASSERT_TRUE(game_.WaitForLog(LobbyReady, 30000, lobbies + 1)) << Log();
        Pause(500);
    }
    // The developer's seed file beside the marker: the next machine the game builds draws from it.
    bool FixMachineSeed() const {
        std::ofstream out(game_.RootFolder() / "Bin" / DeveloperSeed);
        out << MachineSeed << "\n";
        return out.good();
    }

    // The findings, one line a screen and one a control not seen.
    std::string Report() const {
        std::ostringstream out;
        for (const CheckedScreen& c : checked_) {
            out << "  " << c.step << " [" << (c.screen.empty() ? "no closing line" : c.screen) << "]: ";
            if (c.controls < 0)
                out << "the check did not finish\n";
            else
                out << c.controls << " controls (" << c.own << " of its own), " << c.notSeen
                    << " not seen; music panel " << (c.panelAt.empty() ? std::string("not shown") : "at " + c.panelAt)
                    << (c.PanelAsItShouldBe() ? "" : " (AGAINST THE RULE)") << "; " << c.textsMeasured
                    << " text areas measured, " << c.lowContrastLines.size()
                    << " below 3:1, not measured, no letters or not shown\n";
            for (const std::string& line : c.notSeenLines)
                out << "      " << line << "\n";
            for (const std::string& line : c.underPanelLines)
                out << "      " << line << "\n";
            for (const std::string& line : c.lowContrastLines)
                out << "      text " << line << "\n";
            for (const std::string& line : c.coveredLines)
                out << "      text covered on purpose: " << line << "\n";
        }
        return out.str();
    }

    MachineVisit visit_{game_};
    std::vector<CheckedScreen> checked_;
};

TEST_F(ControlsSeenE2ETest, EveryControlOfEveryScreenIsSeen) {
    ASSERT_TRUE(visit_.StartInLobby()) << "the game did not reach the lobby\n" << Log();
    ASSERT_NE(Log().find("Dev Mode: F11 checks"), std::string::npos) << "developer mode is not on\n" << Log();
    Pause(500);

    // The music player's panel shows over the lobby once the game has found the tracks, and the
    // player stays on for the whole walk.
    ASSERT_TRUE(game_.WaitForLog("MP3 player: panel shown", 10000)) << Log();
    Pause(500);
    ChooseMenuItem(1);
    Check("menu, options page");
    CloseMenuPage(316, 380);

    // The lobby's three views.
    Check("lobby, centre view", Panel::Shown);
    Pan(true);
    Check("lobby, left view", Panel::Shown);
    Pan(false);
    Pan(false);
    Check("lobby, right view", Panel::Shown);
    Pan(true);

    // The drop-down menu: its main page, the games page and the exit pop-up.
    OpenMenu();
    Check("menu, main page");
    CloseMenuPage(98, 242); // the close area
    ChooseMenuItem(0);
    Check("menu, games page");
    CloseMenuPage(512, 660);
    ChooseMenuItem(4);
    Check("menu, exit pop-up");
    CloseMenuPage(439.5f, 407.5f); // cancel

    // The pop-ups and screens over the lobby. The downloads pop-up at the top of its list, part
    // way down and at its end.
    ASSERT_TRUE(visit_.OpenDownloads()) << Log();
    Pause(300);
    Check("downloads");
    {
        const int below = visit_.DownloadsRowsBelow();
        ASSERT_GT(below, 1) << "the downloads list shows every title at once: it cannot scroll";
        ASSERT_TRUE(visit_.ScrollDownloadsList(below / 2)) << Log();
        Pause(300);
        Check("downloads, list part way down");
        ASSERT_TRUE(visit_.ScrollDownloadsList(below - below / 2)) << Log();
        ASSERT_NE(visit_.LastLine("Downloads: list scrolled to ").find("its end"), std::string::npos) << Log();
        Pause(300);
        Check("downloads, list at its end");
    }
    Click(512, 589);
    Pause(300);
    ASSERT_TRUE(AfterLogged(
        StatsShowing, [&] { Click(709, 705); }, 5000))
        << Log();
    Pause(400);
    Check("statistics", Panel::Hidden);
    // Its pages, a game each: forward with the right arrow, back with the left one, and the page
    // of the other money world.
    {
        // The game id the statistics screen shows now.
        auto shownGame = [&] {
            return std::atoi(visit_.LastLine(StatsShowing).c_str() + std::string(StatsShowing).size());
        };
        auto pageTo = [&](const VarnixRect& button, const std::string& step) {
            ASSERT_TRUE(AfterLogged(
                StatsShowing, [&] { Click(button.x + button.width / 2, button.y + button.height / 2); }, 5000))
                << Log();
            Pause(400);
            if (!step.empty()) Check(step + " (game " + std::to_string(shownGame()) + ")", Panel::Hidden);
        };
        for (int page = 2; page <= StatisticsPagesForward; ++page)
            pageTo(StatsManager::RightArrowButtonRect, "statistics, page " + std::to_string(page));
        pageTo(StatsManager::LeftArrowButtonRect, "statistics, a page back");
        // The page of the other money world (the screen opens on the one the player plays): the
        // toggle turns the page of a game that has both worlds (a game of the Real World alone
        // keeps its page, and the next game is tried).
        const bool dreamShown = visit_.LastLine(StatsShowing).find("(Dream World)") != std::string::npos;
        const VarnixRect& toggle = dreamShown ? StatsManager::RealWorldButtonRect : StatsManager::DreamWorldButtonRect;
        const std::string otherWorld = dreamShown ? "Real World" : "Dream World";
        bool turned = false;
        for (int page = 0; page < 10 && !turned; ++page) {
            turned = AfterLogged(
                std::string(StatsShowing) + std::to_string(shownGame()) + " (" + otherWorld + ")",
                [&] { Click(toggle.x + toggle.width / 2, toggle.y + toggle.height / 2); }, 1500);
            if (!turned) pageTo(StatsManager::RightArrowButtonRect, "");
        }
        ASSERT_TRUE(turned) << Log();
        Pause(400);
        Check("statistics, " + otherWorld + " page (game " + std::to_string(shownGame()) + ")", Panel::Hidden);
    }
    Click(StatsManager::CloseButtonRect.x + StatsManager::CloseButtonRect.width / 2,
          StatsManager::CloseButtonRect.y + StatsManager::CloseButtonRect.height / 2);
    Pause(400);
    ASSERT_TRUE(AfterLogged(
        "Achievements: viewer open on page ", [&] { ChooseMenuItem(3); }, 5000))
        << Log();
    Pause(900); // it fades in
    Check("achievements viewer");
    Click(913 + 58 / 2, 48 + 57 / 2);
    Pause(900);

    // The cashier, and back to the lobby with its play button.
    ASSERT_TRUE(AfterLogged("Cashier: ready", [&] { Click(295, 745); })) << Log();
    Pause(700);
    Check("cashier", Panel::Hidden);
    {
        const size_t lobbies = Count(LobbyReady);
        ASSERT_TRUE(visit_.ClickUntilLogged(59 + 255 / 2, 61 + 83 / 2, "Cashier: playing as player")) << Log();
        ASSERT_TRUE(game_.WaitForLog(LobbyReady, 30000, lobbies + 1)) << Log();
        Pause(500);
    }

    // The prize vault: its first visit's welcome pages, then the room.
    {
        const size_t loaded = Count("Prize vault: loaded");
        ASSERT_TRUE(visit_.ClickUntilLogged(512, 295, "Prize vault: loaded")) << Log();
        ASSERT_GT(Count("Prize vault: loaded"), loaded);
        Pause(500);
        for (int page = 0; page < 6; ++page) {
            Click(40, 400);
            Pause(250);
        }
        Pause(400);
        Check("prize vault", Panel::Hidden);
        // Its board game: the first game's four pages of directions, then the board waiting
        // for a roll; back to the room with the board's leave button.
        ASSERT_TRUE(visit_.ClickUntilLogged(611 + 84 / 2, 667 + 92 / 2, "Prize vault: board game entered")) << Log();
        Pause(2000);
        for (int page = 0; page < 4; ++page) {
            Click(40, 400);
            Pause(400);
        }
        Pause(400);
        Check("prize vault, board game", Panel::Hidden);
        ASSERT_TRUE(visit_.ClickUntilLogged(6 + 90 / 2, 6 + 67 / 2, "Prize vault: board game left", 5)) << Log();
        Pause(2500);
        const size_t lobbies = Count(LobbyReady);
        bool back = false;
        for (int i = 0; i < 5 && !back; ++i) {
            Click(11 + 95 / 2, 8 + 45 / 2);
            back = game_.WaitForLog(LobbyReady, 8000, lobbies + 1);
        }
        ASSERT_TRUE(back) << Log();
        Pause(500);
    }

    // Video poker (Jacks or Better from the games page): the insert-money box, then the table.
    {
        ASSERT_TRUE(AfterLogged("Video poker: loaded", [&] {
            ChooseMenuItem(0);
            Click(317 + 154 / 2, 488 + 22 / 2);
        })) << Log();
        Pause(500);
        Check("video poker, insert-money box", Panel::Hidden);
        ASSERT_TRUE(AfterLogged(
            "Video poker: inserted", [&] { visit_.Keys("2 0 Return"); }, 5000))
            << Log();
        Pause(500);
        Check("video poker", Panel::Hidden);
        const size_t lobbies = Count(LobbyReady);
        // The exit button, laid out on 800 x 600.
        Click((705 + 40) * 1.28f, (541 + 22) * 1.28f);
        ASSERT_TRUE(game_.WaitForLog(LobbyReady, 30000, lobbies + 1)) << Log();
        Pause(500);
    }

    // A machine of each engine.
    VisitDeveloperMachine(290, "video");
    VisitDeveloperMachine(291, "honeycomb");
    VisitDeveloperMachine(292, "mechanical");

    // Features of real machines, each by its developer outcome: Pomfrett's sheepdog pick'em
    // (outcome 2: bonus symbols on reels 1-3), its hillside checked once its directions faded in
    // and again once a click above the sheep took them away, and Tessivar's free spins (outcome 2: a Bonus symbol on
    // reels 1, 3 and 5), checked while they spin.
    ASSERT_NO_FATAL_FAILURE(
        VisitFeature({"Pomfrett, pick'em",
                      275,
                      798.0f + 81.0f / 2,
                      404.0f + 202.0f / 2,
                      "1 b",
                      {"Dev Mode: Pomfrett pick'em opened", "Dev Mode: Pomfrett pick'em paid "},
                      {{"Dev Mode: Pomfrett pick'em opened", "Dev Mode: Pomfrett pick'em paid "},
                       {"Dev Mode: Pomfrett free spins triggered", "Dev Mode: Pomfrett free spins paid "}},
                      800,
                      "Pomfrett, pick'em, sheep to pick",
                      512.0f,
                      120.0f}));
    ASSERT_NO_FATAL_FAILURE(
        VisitFeature({"Tessivar, free spins",
                      263,
                      87.0f + 74.0f / 2,
                      197.0f + 194.0f / 2,
                      "1 b",
                      {"Dev Mode: Tessivar free spins: 10", "Dev Mode: Tessivar free spins paid "},
                      {{"Dev Mode: Tessivar free spins: 10", "Dev Mode: Tessivar free spins paid "}},
                      1500,
                      "",
                      0.0f,
                      0.0f}));

    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    std::printf("Controls checked:\n%s", Report().c_str());
    size_t texts = 0, notMeasured = 0, notShown = 0, notLetters = 0, covered = 0, low = 0;
    for (const CheckedScreen& c : checked_) {
        texts += static_cast<size_t>(std::max(0, c.textsMeasured));
        notMeasured += static_cast<size_t>(c.textsNotMeasured);
        notShown += static_cast<size_t>(c.textsNotShown);
        notLetters += static_cast<size_t>(c.textsNotLetters);
        covered += c.coveredLines.size();
        low += c.lowContrastLines.size();
    }
    std::printf("Text areas measured: %zu on %zu screens, %zu not measured, %zu not shown (%zu of them covered on "
                "purpose), %zu not letters; %zu failing (below 3:1, not measured, no letters or not shown)\n",
                texts, checked_.size(), notMeasured, notShown, covered, notLetters, low);
    for (const CheckedScreen& c : checked_) {
        EXPECT_GE(c.controls, 0) << "the check of " << c.step << " did not finish";
        EXPECT_GT(c.textsMeasured, 0) << "the text check of " << c.step
                                      << (c.textsMeasured < 0 ? " did not finish" : " measured no text");
        EXPECT_GT(c.own, 0) << c.step << " [" << c.screen << "] registered no control of its own";
        EXPECT_EQ(c.notSeen, 0) << c.step << " [" << c.screen << "] has controls that are not seen";
        EXPECT_TRUE(c.underPanelLines.empty()) << c.step << " [" << c.screen << "] has controls under the music panel";
        EXPECT_TRUE(c.lowContrastLines.empty()) << c.step << " [" << c.screen << "] has " << c.lowContrastLines.size()
                                                << " texts below 3:1, not measured, no letters or not shown";
        if (c.panelRule == Panel::Shown) {
            EXPECT_FALSE(c.panelAt.empty()) << c.step << ": the music panel should show on its free place";
        }
        if (c.panelRule == Panel::Hidden) {
            EXPECT_TRUE(c.panelAt.empty())
                << c.step << ": the music panel shows at " << c.panelAt << " on a screen with no place free for it";
        }
    }
    EXPECT_TRUE(std::all_of(checked_.begin(), checked_.end(),
                            [](const CheckedScreen& c) {
                                return c.own > 0 && c.notSeen == 0 && c.PanelAsItShouldBe() &&
                                       c.lowContrastLines.empty() && c.textsMeasured > 0;
                            }))
        << "Controls a player cannot see, the music panel where it should not be, and texts a player cannot read:\n"
        << Report();
}

} // namespace ControlsSeenE2ETest

#endif
