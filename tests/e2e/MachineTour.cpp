#include "e2e/MachineTour.h"

#include "support/TextCheckLines.h"

#include "app/DeveloperDrawRate.h"
#include "app/TextContrastCheck.h"
#include "app/PlayerRoster.h"
#include "platform/Files.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsManager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr const char* Profile = "Ulmarch";
constexpr const char* DeveloperMarker = "KMZ470.bin";
constexpr const char* DeveloperSeed = "KMZ470.seed";
constexpr const char* DeveloperFrameRate = "KMZ470.fps";
constexpr const char* DeveloperDrawFile = "KMZ470.draw";
constexpr const char* DeveloperClockSpeed = "KMZ470.speed";
constexpr const char* DeveloperTextChecks = "KMZ470.texts";
// The text check's lines (app/TextContrastCheck.h).
constexpr const char* TextCheckPrefix = "Text check: ";
constexpr const char* TextCheckStopped = " stopped: ";

// How long the game's log was when the visit began. A visit may mark the log again for a part of its
// own (Log() then starts there); the checks at its end still read the whole visit.
size_t visitLogStart = 0;

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The game's log since the visit began (a game started again during the visit wrote a new log: all
// of it is the visit's).
std::string VisitLog(const RunningGame& game) {
    const std::string log = ReadWholeFile(game.WorkFolder() / "Ogre.log");
    return visitLogStart <= log.size() ? log.substr(visitLogStart) : log;
}

} // namespace

RunningGame* MachineTour::Game() {
    static RunningGame game;
    return &game;
}

MachineVisit* MachineTour::Visit() {
    static MachineVisit visit(*Game());
    return &visit;
}

bool MachineTour::StartGame() {
    RunningGame& game = *Game();
    if (game.Process().IsRunning()) game.Process().Kill();
    fs::remove(game.WorkFolder() / "Ogre.log");
    return Visit()->StartInLobby();
}

int MachineTour::ClockSpeed() {
    const char* speed = std::getenv("VARNIX_TOUR_SPEED");
    return speed ? std::atoi(speed) : DefaultClockSpeed;
}

int MachineTour::DrawOneFrameIn() {
    // The game takes 1 to DeveloperDrawRate::MaxEvery from its draw file.
    const char* draw = std::getenv("VARNIX_TOUR_DRAW");
    const int n = draw ? std::atoi(draw) : 0;
    return n >= 1 && n <= static_cast<int>(DeveloperDrawRate::MaxEvery) ? n : DefaultDrawOneFrameIn;
}

void MachineTour::SetUpTestSuite() {
    staged_ = RunningGame::Stage();
    if (!staged_) return;
    RunningGame& game = *Game();
    game.ClearPlayState();
    std::ofstream(game.RootFolder() / "Bin" / DeveloperMarker) << "dev";
    std::ofstream(game.RootFolder() / "Bin" / DeveloperFrameRate) << FramesPerSecond << "\n";
    std::ofstream(game.RootFolder() / "Bin" / DeveloperDrawFile) << DrawOneFrameIn() << "\n";
    std::ofstream(game.RootFolder() / "Bin" / DeveloperClockSpeed) << ClockSpeed() << "\n";
    std::ofstream(game.RootFolder() / "Bin" / DeveloperTextChecks) << "on\n";
    Visit()->SetClockSpeed(ClockSpeed());
    playerId_ = game.MakePlayer("Tour", TourCents);
    // The prize vault's pop-up comes every 2,200 on the wager meter and takes every click over the
    // middle of the screen until a pyramid is picked: the tour's many insta-spins would meet it.
    if (playerId_ >= 0)
        InFolder(game.WorkFolder(), [] {
            PlayerRoster roster;
            roster.LoadProfile(Profile);
            roster.SetCurrentPlayer(playerId_);
            roster.SetCurrentPrizeMeterEnabled(false);
            roster.SaveCurrentPlayer();
        });
    restart_ = true;
}

// The last game drew one frame in DrawOneFrameIn into its window: its last count of frames drawn
// ("Dev Mode: frames drawn: D of F", every 150 frames) says so. A game that ran under ten seconds
// may have logged none.
void MachineTour::ExpectOneFrameInNDrawn() {
    std::ifstream file(Game()->WorkFolder() / "Ogre.log", std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string key = "Dev Mode: frames drawn: ";
    const size_t at = log.rfind(key);
    if (at == std::string::npos) {
        size_t shown = 0;
        for (size_t from = log.find("Frames shown: "); from != std::string::npos;
             from = log.find("Frames shown: ", from + 1))
            ++shown;
        EXPECT_LT(shown, 2u) << "the game ran for seconds and never counted the frames it drew";
        return;
    }
    long drawn = -1, run = -1;
    ASSERT_EQ(std::sscanf(log.c_str() + at + key.size(), "%ld of %ld", &drawn, &run), 2) << log.substr(at, 80);
    EXPECT_GT(run, 0);
    // A text check draws every frame it reads (four, and three more each time it starts again).
    long checks = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find(TextCheckPrefix) != std::string::npos && line.find(" text areas measured, ") != std::string::npos)
            ++checks;
    const long checkFrames = checks * TextContrastCheck::MostFrames;
    const long n = static_cast<long>(DrawOneFrameIn());
    EXPECT_GE(drawn * n - run, -n) << drawn << " frames of " << run << " drawn: not one in " << n;
    EXPECT_LE(drawn * n - run, n * (1 + checkFrames)) << drawn << " frames of " << run << " drawn: not one in " << n
                                                      << " (and " << checkFrames << " at most for the text checks)";
}

void MachineTour::TearDownTestSuite() {
    RunningGame& game = *Game();
    if (game.Process().IsRunning()) ExpectOneFrameInNDrawn();
    if (game.Process().IsRunning()) {
        // The window closed as the window manager closes it ends the game cleanly.
        const int status = Visit()->CloseWindow();
        if (status != 0)
            ADD_FAILURE() << "the game ended with " << status << " when its window was closed\n" << game.Log();
    }
    if (game.Process().IsRunning()) game.Process().Kill();
    std::printf("Text check of the tour: %d screens, %d text areas measured, %d not measured, %d not shown (%d of "
                "them covered on purpose), %d not letters; %d below 3:1\n",
                textScreens_, textsMeasured_, textsNotMeasured_, textsNotShown_, textsCoveredOnPurpose_,
                textsNotLetters_, textsBelow_);
    fs::remove(game.RootFolder() / "Bin" / DeveloperTextChecks);
    fs::remove(game.RootFolder() / "Bin" / DeveloperMarker);
    fs::remove(game.RootFolder() / "Bin" / DeveloperSeed);
    fs::remove(game.RootFolder() / "Bin" / DeveloperFrameRate);
    fs::remove(game.RootFolder() / "Bin" / DeveloperDrawFile);
    fs::remove(game.RootFolder() / "Bin" / DeveloperClockSpeed);
}

void MachineTour::SetUp() {
    ASSERT_TRUE(staged_) << "staging the game root failed; see " << VARNIX_BUILD_DIR << "/" << RunningGame::SharedRoot()
                         << "-stage.log";
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "end-to-end tests run under xvfb-run";
    ASSERT_NE(playerId_, -1) << "no player could be saved";
    visit_.ForgetMissed();
    if (restart_ || !game_.Process().IsRunning()) {
        restart_ = true;
        ASSERT_TRUE(StartGame()) << game_.Log(); // closes the welcome pop-up
        restart_ = false;
    } else {
        // The lobby the last visit came back to takes a moment before its first click counts (as
        // after the start), and it may show its welcome pop-up, which takes the first click: a
        // visit that pans the lobby with one click would lose it.
        PauseGameTime(700);
        if (visit_.LastLine("Lobby: ready").find("welcome pop-up showing") != std::string::npos) {
            visit_.Click(512, 700);
            Pause(500);
        }
    }
    visit_.SetWatchWinBeforeLeaving(true);
    // Taken before the mark, so the visit's log holds all that the marked log holds.
    visitLogStart = ReadWholeFile(game_.WorkFolder() / "Ogre.log").size();
    game_.MarkLog();
    ReadBalances(dreamBefore_, realBefore_);
}

void MachineTour::ExpectEveryPictureFound() const {
    static const std::string cannot = "Cannot load texture '";
    const std::string log = VisitLog(game_);
    for (size_t at = log.find(cannot); at != std::string::npos; at = log.find(cannot, at + 1)) {
        const size_t from = at + cannot.size();
        ADD_FAILURE() << "the visit asked for a picture the game root lacks: '"
                      << log.substr(from, log.find('\'', from) - from) << "'";
    }
}

void MachineTour::ExpectEveryTextReadable() const {
    // Waits for a check still under way (the visit may end as one starts).
    visit_.TextChecksOver();
    std::istringstream lines(VisitLog(game_));
    // Every text below 3:1, whose letters the check cannot find, that is no letters or that is not
    // shown fails the visit, but for a text covered on purpose (support/TextCheckLines.h), listed.
    std::string failing, covered, measured;
    int visitMeasured = 0;
    // The texts of the check under way, and their lines as the log says them.
    std::vector<TextCheckLine> check;
    std::vector<std::string> checkLines;
    auto judge = [&](const std::string& suffix) {
        for (size_t i = 0; i < check.size(); ++i) {
            std::string why;
            if (FailsTheCheck(check[i]))
                failing += "  " + checkLines[i] + suffix + "\n";
            else if (CoveredOnPurpose(check[i], why))
                covered += "  " + checkLines[i] + " (" + why + ")\n";
        }
    };
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(TextCheckPrefix);
        if (at == std::string::npos) continue;
        const std::string said = line.substr(at + std::string(TextCheckPrefix).size());
        TextCheckLine text;
        if (ParseTextCheckLine(said, text)) {
            check.push_back(text);
            checkLines.push_back(said);
            continue;
        }
        TextCheckClosing closing;
        if (!ParseTextCheckClosing(said, closing)) {
            if (said.find(TextCheckStopped) != std::string::npos) {
                check.clear();
                checkLines.clear();
            }
            continue;
        }
        judge("");
        // The check's own counts agree with the lines read.
        int below = 0, notMeasured = 0, notShown = 0, notLetters = 0;
        for (const TextCheckLine& t : check) {
            below += t.below ? 1 : 0;
            notMeasured += t.notMeasured ? 1 : 0;
            notShown += t.notShown ? 1 : 0;
            notLetters += t.notLetters ? 1 : 0;
            std::string why;
            textsCoveredOnPurpose_ += CoveredOnPurpose(t, why) ? 1 : 0;
        }
        EXPECT_EQ(below, closing.below) << said;
        EXPECT_EQ(notMeasured, closing.notMeasured) << said;
        EXPECT_EQ(notShown, closing.notShown) << said;
        EXPECT_EQ(notLetters, closing.notLetters) << said;
        check.clear();
        checkLines.clear();
        ++textScreens_;
        textsMeasured_ += closing.measured;
        textsBelow_ += closing.below;
        textsNotMeasured_ += closing.notMeasured;
        textsNotShown_ += closing.notShown;
        textsNotLetters_ += closing.notLetters;
        visitMeasured += closing.measured;
        measured += (measured.empty() ? "" : "; ") + closing.screen + ": " + std::to_string(closing.measured);
    }
    // A check the log leaves unfinished fails on its texts that fail (none can be told apart).
    judge(" (its check unfinished)");
    std::printf("Texts measured: %s\n", measured.empty() ? "none" : measured.c_str());
    if (!covered.empty()) std::printf("Texts not shown, covered on purpose:\n%s", covered.c_str());
    EXPECT_GT(visitMeasured, 0) << "the visit measured no text of its machine";
    EXPECT_TRUE(failing.empty()) << "texts a player cannot read:\n" << failing;
}

void MachineTour::ExpectAWinDisplayMeasured() const {
    if (!visit_.WatchesWinBeforeLeaving()) return;
    const std::string log = VisitLog(game_);
    const std::string machine = std::string(TextCheckPrefix) + "Machine ";
    for (size_t at = log.find(machine); at != std::string::npos; at = log.find(machine, at + 1)) {
        const size_t id = at + machine.size();
        const size_t end = log.find(',', id);
        if (end == std::string::npos || log.compare(end, 19, ", main screen done,") != 0) continue;
        const std::string which = log.substr(at, end - at);
        EXPECT_NE(log.find(which + ", win shown done, "), std::string::npos)
            << which.substr(std::string(TextCheckPrefix).size())
            << ": its main screen was measured, but no paying spin's win display";
    }
}

void MachineTour::TearDown() {
    ExpectEveryPictureFound();
    ExpectEveryTextReadable();
    ExpectAWinDisplayMeasured();
    fs::remove(game_.RootFolder() / "Bin" / DeveloperSeed);
    if (HasFailure() || !game_.Process().IsRunning()) restart_ = true;
}

ScreenImage::Rgb MachineTour::Colour(const std::string& shot, ScreenImage::Area area) {
    ScreenImage image;
    EXPECT_TRUE(image.Load(RunningGame::Artifact(shot))) << shot;
    return image.MostCommonColour(area);
}

std::vector<uint8_t> MachineTour::ReadStats(int gameId, bool dreamWorld) const {
    std::vector<uint8_t> bytes;
    InFolder(game_.WorkFolder(), [&] {
        Platform::ReadFile(StatsManager::MakeStatsFileName(Profile, gameId, playerId_, dreamWorld), bytes);
    });
    return bytes;
}

bool MachineTour::WriteStats(int gameId, bool dreamWorld, const std::vector<uint8_t>& bytes) const {
    bool written = false;
    InFolder(game_.WorkFolder(), [&] {
        const fs::path file = StatsManager::MakeStatsFileName(Profile, gameId, playerId_, dreamWorld);
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        written = out.good();
    });
    return written;
}

bool MachineTour::FixMachineSeed(uint32_t seed) const {
    std::ofstream out(game_.RootFolder() / "Bin" / DeveloperSeed);
    out << seed << "\n";
    return out.good();
}

void MachineTour::ReadBalances(int64_t& dream, int64_t& real) const {
    InFolder(game_.WorkFolder(), [&] {
        PlayerRoster roster;
        roster.LoadProfile(Profile);
        roster.SetCurrentPlayer(playerId_);
        dream = roster.GetCurrentDreamWorldBalance();
        real = roster.GetCurrentRealWorldBalance();
    });
}

void MachineTour::BalanceChange(int64_t& dream, int64_t& real) const {
    ReadBalances(dream, real);
    dream -= dreamBefore_;
    real -= realBefore_;
}

bool MachineTour::PlayedWorld(int gameId, bool& dreamWorld, int64_t& change) const {
    const bool dreamRecord = !ReadStats(gameId, true).empty();
    const bool realRecord = !ReadStats(gameId, false).empty();
    if (dreamRecord == realRecord) {
        ADD_FAILURE() << "game " << gameId << " stored " << (dreamRecord ? "a record in both" : "no record in either")
                      << " money world";
        return false;
    }
    int64_t dream = 0;
    int64_t real = 0;
    BalanceChange(dream, real);
    dreamWorld = dreamRecord;
    change = dreamWorld ? dream : real;
    const int64_t other = dreamWorld ? real : dream;
    if (other != 0) {
        ADD_FAILURE() << "the world game " << gameId << " did not play changed by " << other << " cents";
        return false;
    }
    return true;
}

std::vector<uint8_t> MachineTour::PlayedRecord(int gameId, size_t size) const {
    bool dream = false;
    int64_t change = 0;
    if (!PlayedWorld(gameId, dream, change)) return {};
    std::vector<uint8_t> record = ReadStats(gameId, dream);
    if (record.size() != size) {
        ADD_FAILURE() << "game " << gameId << " stored " << record.size() << " bytes, not " << size;
        return {};
    }
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(record.data());
    if (head.bets < 1) {
        ADD_FAILURE() << "game " << gameId << "'s record holds no bet";
        return {};
    }
    if (head.moneyWon - head.moneyBet != change) {
        ADD_FAILURE() << "game " << gameId << "'s record says " << head.moneyWon << " cents won and " << head.moneyBet
                      << " bet, but the balance changed by " << change;
        return {};
    }
    return record;
}

#endif
