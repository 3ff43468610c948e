// The game stopped dead, as by a power cut, again and again on one game root: the real program
// is played with developer outcomes (a win and its count-up, a bonus game, free spins, money
// inserted, cash-outs, the prize vault's board game, video poker, the lobby panning) and killed
// with SIGKILL at moments drawn from a seed, each kill followed by the next start. After every
// kill the saved records must all read, none replaced, set aside or lost; each money world's
// balance must be what the test's own ledger of committed money says (a cash-out that was being
// saved when the game died may have landed or not, never anything else); the statistics never
// count fewer spins than before; the prize vault's square and the player's dice rolls are a pair
// the game saved together; and a start removes what an interrupted save left behind.
//
// The seed is printed; VARNIX_POWER_OFF_SEED=<seed> plays the same kills again, and
// VARNIX_POWER_OFF_KILLS=<n> changes their number.
#include "app/PlayerRoster.h"
#include "e2e/LogNumbers.h"
#include "e2e/MachineVisit.h"
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"
#include "frontend/SinglePlayerUlmarchLobby.h"
#include "poker/VideoPokerScreenTables.h"
#include "progress/PrizeVaultSaveRecord.h"
#include "progress/StatsManager.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <vector>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace PowerOffE2ETest {

constexpr int TestMachineId = 290;
constexpr int64_t StartRealCents = 100000;    // $1,000.00
constexpr int64_t StartDreamCents = 2500000;  // $25,000.00
constexpr int StartDiceRolls = 60;
constexpr int ClockSpeed = 4;
constexpr int DefaultKills = 32;
// The process number of the saves the test leaves half done beside the records before a start,
// as a game killed in the middle of its saves leaves them (above any number the system gives).
constexpr const char* PlantedPid = "99999999";

enum class Moment {
    StartUp,      // the program starting, before the lobby shows
    Lobby,        // the lobby at rest
    LobbyPan,     // the lobby's pan movie playing
    MachineLoad,  // the test machine loading
    Inserting,    // money going into the machine
    MidSpin,      // reels turning
    CountUp,      // a win counting up
    Bonus,        // the bonus game's trigger and the bonus game
    FreeSpins,    // the free spins' trigger and the free spins
    CashOutSave,  // the cash-out's saves
    AfterCashOut, // back to the lobby after a cash-out
    PrizeVault,   // a roll of the vault's board game: the die, the walk, the landing and its pay
    VideoPoker,   // money into video poker and a hand
    Count
};

const char* const MomentNames[] = {"start-up",   "lobby",      "lobby pan",    "machine load",  "inserting",
                                   "mid-spin",   "count-up",   "bonus",        "free spins",    "cash-out save",
                                   "after cash-out", "prize vault", "video poker"};
static_assert(sizeof(MomentNames) / sizeof(MomentNames[0]) == static_cast<size_t>(Moment::Count), "a name a moment");

// How long after its moment begins a kill may come, in real milliseconds.
int LongestDelayMs(Moment moment) {
    switch (moment) {
    case Moment::StartUp: return 2500;
    case Moment::Lobby: return 1500;
    case Moment::LobbyPan: return 1500;
    case Moment::MachineLoad: return 1200;
    case Moment::Inserting: return 400;
    case Moment::MidSpin: return 800;
    case Moment::CountUp: return 1500;
    case Moment::Bonus: return 3000;
    case Moment::FreeSpins: return 5000;
    case Moment::CashOutSave: return 60;
    case Moment::AfterCashOut: return 800;
    case Moment::PrizeVault: return 3500;
    case Moment::VideoPoker: return 2500;
    case Moment::Count: break;
    }
    return 0;
}

struct Kill {
    Moment moment = Moment::Lobby;
    int delayMs = 0;
    int variant = 0; // what the round plays before its moment, where it has a choice
};

// The kills of a run: every moment once in an order the seed chooses, then moments drawn from it.
std::vector<Kill> DrawKills(uint32_t seed, int count) {
    std::mt19937 draw(seed);
    std::vector<Moment> moments;
    for (int m = 0; m < static_cast<int>(Moment::Count); ++m)
        moments.push_back(static_cast<Moment>(m));
    std::shuffle(moments.begin(), moments.end(), draw);
    while (static_cast<int>(moments.size()) < count)
        moments.push_back(static_cast<Moment>(draw() % static_cast<uint32_t>(Moment::Count)));
    moments.resize(static_cast<size_t>(count));
    std::vector<Kill> kills;
    for (Moment moment : moments) {
        Kill kill;
        kill.moment = moment;
        kill.delayMs = static_cast<int>(draw() % static_cast<uint32_t>(LongestDelayMs(moment) + 1));
        kill.variant = static_cast<int>(draw() % 3);
        kills.push_back(kill);
    }
    return kills;
}

int EnvironmentNumber(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    if (!text || !*text) return otherwise;
    return std::atoi(text);
}

// The last lines of a round's log, for a failure's message.
std::string Tail(const std::string& log, int lines = 80) {
    size_t at = log.size();
    for (int n = 0; n <= lines && at != std::string::npos && at > 0; ++n)
        at = log.rfind('\n', at - 1);
    return at == std::string::npos || at == 0 ? log : log.substr(at + 1);
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A name "<record>.tmp<digits>": what a save leaves when it is stopped before its rename. The
// running game's own (`runningPid`) may be a save under way.
bool IsInterruptedSave(const std::string& name, pid_t runningPid = -1) {
    const size_t at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0 || at + 4 == name.size()) return false;
    const std::string digits = name.substr(at + 4);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    return runningPid <= 0 || digits != std::to_string(runningPid);
}

// The money the player has committed, kept by the test from what it did and what the game said it
// paid, and what may be on disk while a save was under way when the game died.
class MoneyLedger {
public:
    int64_t committed[2] = {StartRealCents, StartDreamCents}; // [0] Real World, [1] Dream World

    // The round's log, line by line: money inserted into the machine and cashed out, the vault's
    // payouts and saves, money into video poker. Leaves a commit under way when the last one had
    // begun and not been seen to end.
    void Replay(const std::string& log, std::vector<std::string>& complaints) {
        int64_t insertedCredits = 0;
        int64_t vaultUnsaved[2] = {0, 0};
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            const auto has = [&](const char* text) { return line.find(text) != std::string::npos; };
            if (has("Dev Mode: money inserted, ")) {
                insertedCredits += LogNumbers::NumberAfter(line, "Dev Mode: money inserted, ");
            } else if (has("Dev Mode: cashing out ")) {
                const int64_t credits = LogNumbers::NumberAfter(line, "Dev Mode: cashing out ");
                const int64_t cents = LogNumbers::NumberAfter(line, " credits of ");
                const int world = has("into the Dream World") ? 1 : 0;
                Begin(world, committed[world] - insertedCredits * cents + credits * cents);
            } else if (has("Dev Mode: cashed out, ")) {
                const int world = has("Dream World balance") ? 1 : 0;
                const int64_t balance = LogNumbers::NumberAfter(line, " balance ");
                if (!inFlight_ || pendingWorld_[world] != balance)
                    complaints.push_back("the machine's cash-out left " + std::to_string(balance) +
                                         " cents where the ledger has " +
                                         std::to_string(inFlight_ ? pendingWorld_[world] : committed[world]));
                committed[world] = balance;
                insertedCredits = 0;
                inFlight_ = false;
            } else if (has("Prize vault: paid ") && has(" World dollars")) {
                const int world = has("Dream World dollars") ? 1 : 0;
                vaultUnsaved[world] += LogNumbers::NumberAfter(line, "Prize vault: paid ") * 100;
            } else if (has("Prize vault: saving square ")) {
                pendingWorld_[0] = committed[0] + vaultUnsaved[0];
                pendingWorld_[1] = committed[1] + vaultUnsaved[1];
                inFlight_ = true;
                squares_.push_back(line.substr(line.find("Prize vault: saving square ") + 27));
            } else if (has("Prize vault: progress saved")) {
                if (inFlight_) {
                    committed[0] = pendingWorld_[0];
                    committed[1] = pendingWorld_[1];
                }
                vaultUnsaved[0] = vaultUnsaved[1] = 0;
                inFlight_ = false;
            } else if (has("Video poker: inserted ")) {
                // The insertion is saved before it is logged: it began when the amount was typed.
                const int64_t credits = LogNumbers::NumberAfter(line, "Video poker: inserted ");
                const int64_t balance = DollarsInCents(line.substr(line.find(" balance ") + 9));
                if (committed[0] - credits * 100 != balance)
                    complaints.push_back("video poker took " + std::to_string(credits) + " credits from " +
                                         std::to_string(committed[0]) + " cents and left " + std::to_string(balance));
                committed[0] = balance;
                inFlight_ = false;
            }
        }
    }

    // Money into video poker whose save may have begun: $100 for 100 credits.
    void BeginPokerInsert() { Begin(0, committed[0] - 10000); }

    // True when the balances on disk are the committed ones, or the ones a commit under way would
    // leave.
    bool Settle(const int64_t onDisk[2]) {
        const bool asCommitted = onDisk[0] == committed[0] && onDisk[1] == committed[1];
        const bool asPending = inFlight_ && onDisk[0] == pendingWorld_[0] && onDisk[1] == pendingWorld_[1];
        // From here on the ledger holds what is on disk, so that a fault is reported once.
        committed[0] = onDisk[0];
        committed[1] = onDisk[1];
        inFlight_ = false;
        return asCommitted || asPending;
    }

    std::string Describe() const {
        std::string text =
            "Real World " + std::to_string(committed[0]) + ", Dream World " + std::to_string(committed[1]);
        if (inFlight_)
            text += " (or, with the save under way, " + std::to_string(pendingWorld_[0]) + " and " +
                    std::to_string(pendingWorld_[1]) + ")";
        return text;
    }

    // The "P, R dice rolls" pairs the vault began to save, in order.
    const std::vector<std::string>& VaultSaves() const { return squares_; }

private:
    void Begin(int world, int64_t balance) {
        pendingWorld_[0] = committed[0];
        pendingWorld_[1] = committed[1];
        pendingWorld_[world] = balance;
        inFlight_ = true;
    }

    static int64_t DollarsInCents(const std::string& text) {
        int64_t cents = 0;
        int decimals = -1;
        for (char c : text) {
            if (c >= '0' && c <= '9') {
                cents = cents * 10 + (c - '0');
                if (decimals >= 0) ++decimals;
            } else if (c == '.') {
                decimals = 0;
            } else if (c != '$' && c != ',') {
                break;
            }
        }
        while (decimals >= 0 && decimals < 2) {
            cents *= 10;
            ++decimals;
        }
        return cents;
    }

    bool inFlight_ = false;
    int64_t pendingWorld_[2] = {0, 0};
    std::vector<std::string> squares_;
};

class PowerOffE2ETest : public GameRootTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
        game_.ClearPlayState();
        root_ = game_.RootFolder();
        // The test machine on F9, developer mode for its outcomes and log lines, a faster clock, and
        // one frame in eight drawn (nothing here looks at the screen).
        std::ofstream(root_ / "DevTestMachine.bin") << TestMachineId << "\n";
        std::ofstream(root_ / "Bin" / "KMZ470.bin") << "dev";
        std::ofstream(root_ / "Bin" / "KMZ470.speed") << ClockSpeed << "\n";
        std::ofstream(root_ / "Bin" / "KMZ470.draw") << "8\n";
        visit_.SetClockSpeed(ClockSpeed);
        InFolder(game_.WorkFolder(), [this] {
            PlayerRoster roster;
            roster.LoadProfile("Ulmarch");
            playerId_ = roster.CreatePlayer("Tess", roster.GetOwnerId(), nullptr);
            roster.SetCurrentPlayer(playerId_);
            roster.SetCurrentRealWorldBalance(StartRealCents);
            roster.SetCurrentDreamWorldBalance(StartDreamCents);
            roster.SetCurrentDiceRolls(StartDiceRolls);
            // The prize meter's pop-up would give dice rolls outside the vault, and take clicks.
            roster.SetCurrentPrizeMeterEnabled(false);
            roster.SaveCurrentPlayer();
        });
        ASSERT_GE(playerId_, 0);
        validVaultPairs_.insert("0, " + std::to_string(StartDiceRolls) + " dice rolls");
        NoteRecords();
    }

    void TearDown() override {
        if (game_.Process().IsRunning()) game_.Process().Kill();
        std::error_code ignored;
        fs::remove(root_ / "DevTestMachine.bin", ignored);
        fs::remove(root_ / "Bin" / "KMZ470.bin", ignored);
        fs::remove(root_ / "Bin" / "KMZ470.speed", ignored);
        fs::remove(root_ / "Bin" / "KMZ470.draw", ignored);
    }

    std::string Log() const { return game_.Log(); }

    // The records of the profile's save folders, by path below the root, with their sizes.
    std::map<std::string, uintmax_t> Records(std::vector<std::string>* interrupted = nullptr) {
        std::map<std::string, uintmax_t> records;
        for (const char* folder : {"SavedData", "Stats"}) {
            std::error_code error;
            for (fs::recursive_directory_iterator it(root_ / folder, error), end; !error && it != end;
                 it.increment(error)) {
                if (!it->is_regular_file()) continue;
                const std::string name = fs::relative(it->path(), root_).string();
                if (IsInterruptedSave(it->path().filename().string(), game_.Process().Pid())) {
                    if (interrupted) interrupted->push_back(name);
                    continue;
                }
                records[name] = it->file_size();
            }
        }
        return records;
    }

    void NoteRecords() {
        for (const auto& [name, size] : Records())
            if (!records_.count(name)) records_[name] = size;
    }

    // The checks after a kill, before the next start.
    void CheckAfterKill(const std::string& round, const std::string& log) {
        SCOPED_TRACE(round);
        std::vector<std::string> complaints;
        ledger_.Replay(log, complaints);
        for (const std::string& c : complaints)
            ADD_FAILURE() << c << "\n" << Tail(log);
        for (const std::string& pair : ledger_.VaultSaves())
            validVaultPairs_.insert(pair);

        // Every record is still there, whole: a record's size never changes, and none is gone.
        std::vector<std::string> interrupted;
        const std::map<std::string, uintmax_t> now = Records(&interrupted);
        for (const std::string& name : interrupted)
            if (name.find(PlantedPid) == std::string::npos) ++interruptedSeen_;
        for (const auto& [name, size] : records_) {
            const auto found = now.find(name);
            if (found == now.end())
                ADD_FAILURE() << name << " is gone";
            else if (found->second != size)
                ADD_FAILURE() << name << " holds " << found->second << " bytes, not " << size;
        }
        for (const auto& [name, size] : now) {
            EXPECT_EQ(name.find("damaged"), std::string::npos) << name << " was set aside";
            if (!records_.count(name)) records_[name] = size;
        }

        // The player's record reads, with the money the ledger has.
        int64_t balances[2] = {-1, -1};
        int rolls = -1;
        bool playerRead = false;
        std::vector<uint8_t> vault;
        InFolder(game_.WorkFolder(), [&] {
            PlayerRoster roster;
            roster.LoadProfile("Ulmarch");
            const PlayerRecord* record = roster.FindPlayer(playerId_);
            playerRead = record && record->valid && !record->unreadable;
            if (!playerRead) return;
            roster.SetCurrentPlayer(playerId_);
            balances[0] = roster.GetCurrentRealWorldBalance();
            balances[1] = roster.GetCurrentDreamWorldBalance();
            rolls = roster.GetCurrentDiceRolls();
        });
        ASSERT_TRUE(playerRead) << "the player's record does not read\n" << Tail(log);
        const std::string expected = ledger_.Describe();
        EXPECT_TRUE(ledger_.Settle(balances))
            << "on disk: Real World " << balances[0] << ", Dream World " << balances[1] << "; the ledger: " << expected
            << "\n"
            << Tail(log);

        // The statistics of the test machine count no fewer spins than before, in either world.
        for (int world = 0; world < 2; ++world) {
            const fs::path stats = game_.WorkFolder() / StatsManager::MakeStatsFileName("Ulmarch", TestMachineId,
                                                                                        playerId_, world == 1);
            const std::vector<uint8_t> bytes = ReadBytes(stats);
            if (bytes.size() < 4) continue;
            const uint32_t spins = LittleEndian::Get32(bytes, 0);
            EXPECT_GE(spins, spins_[world]) << "the statistics lost spins in money world " << world;
            spins_[world] = std::max(spins_[world], spins);
        }

        // The vault's square and the player's dice rolls were saved together.
        vault = ReadBytes(game_.WorkFolder() / StatsManager::MakeStatsFileName("Ulmarch", 4, playerId_, false));
        int32_t square = 0;
        if (vault.size() == PrizeVaultSaveRecord::Size && vault[17] == 0)
            square = static_cast<int32_t>(LittleEndian::Get32(vault, 24));
        const std::string pair = std::to_string(square) + ", " + std::to_string(rolls) + " dice rolls";
        EXPECT_TRUE(validVaultPairs_.count(pair)) << "the vault's square and the dice rolls on disk, " << pair
                                                  << ", were never saved together\n"
                                                  << Tail(log);
        validVaultPairs_.insert(pair); // reported once
    }

    // The checks of a start that followed a kill, once the lobby shows: nothing an interrupted
    // save left is there any longer.
    void CheckStartRemovedLeftovers() {
        std::vector<std::string> interrupted;
        Records(&interrupted);
        for (const std::string& name : interrupted)
            ADD_FAILURE() << name << " is still there after the start";
    }

    // What saves killed before their renames leave: a temporary file half written beside each record.
    void PlantInterruptedSaves() const {
        for (const auto& record : records_)
            std::ofstream(root_ / (record.first + ".tmp" + PlantedPid), std::ios::binary) << "half";
    }

    // Every record the game read in the round read well.
    static void CheckRecordsRead(const std::string& log) {
        for (const char* trouble : {" cannot be read (", " is damaged (", " is not usable (", " could not be read"})
            EXPECT_EQ(log.find(trouble), std::string::npos) << "a record did not read\n" << Tail(log);
    }

    // Plays up to the round's moment, waits its delay and kills the game. False when the game did
    // not get there (the round is then reported, and the kill still comes).
    bool PlayAndKill(const Kill& kill) {
        const auto killNow = [&] {
            MachineVisit::Pause(kill.delayMs);
            game_.Process().Kill();
        };
        // A game killed before it opens its log leaves the last round's there: that round must not
        // be read twice.
        std::error_code ignored;
        fs::remove(game_.WorkFolder() / "Ogre.log", ignored);
        if (kill.moment == Moment::StartUp) {
            if (!game_.Start()) return false;
            killNow();
            return true;
        }
        PlantInterruptedSaves();
        if (!visit_.StartInLobby()) {
            game_.Process().Kill();
            return false;
        }
        CheckStartRemovedLeftovers();
        bool reached = true;
        switch (kill.moment) {
        case Moment::Lobby:
            break;
        case Moment::LobbyPan: {
            const VarnixPoint& arrow = kill.variant == 0 ? SinglePlayerUlmarchLobby::LeftArrowPoint
                                                         : SinglePlayerUlmarchLobby::RightArrowPoint;
            visit_.Click(arrow.x, arrow.y);
            break;
        }
        case Moment::PrizeVault:
            reached = PlayVaultRoll();
            break;
        case Moment::VideoPoker:
            reached = PlayPoker(kill.variant);
            break;
        default:
            reached = PlayMachine(kill);
            break;
        }
        killNow();
        return reached;
    }

    // The test machine, as far as the round's moment.
    bool PlayMachine(const Kill& kill) {
        visit_.Keys("F9");
        if (kill.moment == Moment::MachineLoad) return game_.WaitForLog("Developer key: opening game id", 5000);
        if (!visit_.AwaitMachine(TestMachineId)) return false;
        visit_.Pause(300);
        if (kill.moment == Moment::Inserting) {
            visit_.Keys("1 0 Return");
            return true;
        }
        visit_.InsertMoney("10");
        const size_t stopped = visit_.Count("Dev Mode: reels stopped at");
        switch (kill.moment) {
        case Moment::MidSpin:
            visit_.Keys("4 b");
            return true;
        case Moment::CountUp:
            return visit_.PlayOutcomeUntil("4 b", "Dev Mode: reels stopped at") ||
                   visit_.Count("Dev Mode: reels stopped at") > stopped;
        case Moment::Bonus:
            return visit_.PlayOutcomeUntil("2 b", "Dev Mode: bonus game triggered");
        case Moment::FreeSpins:
            return visit_.PlayOutcomeUntil("1 b", "Dev Mode: free spins triggered");
        default:
            break;
        }
        // Something to cash out: a win, the bonus game's pay, or two wins.
        const char* const keys[] = {"4 b", "2 b", "5 b"};
        const char* const started[] = {"Dev Mode: win counted up", "Dev Mode: bonus game started",
                                       "Dev Mode: win counted up"};
        if (!visit_.PlayOutcomeUntil(keys[kill.variant], started[kill.variant])) return false;
        if (!Settle()) return false;
        if (kill.variant == 2) {
            if (!visit_.PlayOutcomeUntil("4 b", "Dev Mode: win counted up") || !Settle()) return false;
        }
        const size_t cashed = visit_.Count("Dev Mode: cashed out, ");
        visit_.Keys("c");
        if (kill.moment == Moment::CashOutSave) return true;
        return game_.WaitForLog("Dev Mode: cashed out, ", 15000, cashed + 1);
    }

    // Waits until the machine waits for the next spin, its features over: it says it is ready, or
    // its last win (a spin's, the bonus game's) is counted up and nothing follows for a while.
    bool Settle() {
        for (int i = 0; i < 120; ++i) {
            const std::string log = Log();
            const auto last = [&](const char* text) {
                const size_t at = log.rfind(text);
                return at == std::string::npos ? -1 : static_cast<long long>(at);
            };
            const long long busy = std::max({last("Dev Mode: reels stopped at"), last("triggered"),
                                             last("bonus game started"), last("free spins ended")});
            if (last("Dev Mode: ready for a spin") > busy) return true;
            if (last("Dev Mode: win counted up") > busy) {
                const size_t lines = visit_.Count("Dev Mode: ");
                visit_.PauseGameTime(3000);
                if (visit_.Count("Dev Mode: ") == lines) return true;
                continue;
            }
            visit_.Pause(250);
        }
        return false;
    }

    // The vault from the lobby, into its board game, and one roll of the die.
    bool PlayVaultRoll() {
        if (!visit_.ClickUntilLogged(512, 295, "Prize vault: loaded")) return false;
        visit_.Pause(500);
        if (Log().find("first visit") != std::string::npos) {
            for (int page = 0; page < 6; ++page) {
                visit_.Click(40, 400);
                visit_.Pause(400);
            }
            visit_.Pause(500);
        }
        if (!visit_.ClickUntilLogged(611 + 84 / 2, 667 + 92 / 2, "Prize vault: board game entered")) return false;
        if (Log().find("(in the Tomb)") != std::string::npos) return true; // no roll from the Tomb
        visit_.Pause(1500);
        for (int tries = 0; tries < 6; ++tries) {
            if (visit_.ClickUntilLogged(828 + 148 / 2, 122 + 88 / 2, "Prize vault: rolled ", 2)) return true;
            visit_.Click(40, 400); // a page of the board's first visit
        }
        return false;
    }

    // Video poker from the menu; money in, and (by the variant) a hand dealt or drawn.
    bool PlayPoker(int variant) {
        namespace VS = VideoPokerScreen;
        const auto table = [&](const VideoPokerRect& r) {
            visit_.Click((static_cast<float>(r.x) + static_cast<float>(r.width) / 2.0f) * 1024.0f / 800.0f,
                         (static_cast<float>(r.y) + static_cast<float>(r.height) / 2.0f) * 768.0f / 600.0f);
        };
        visit_.Click(31, 14);
        visit_.Pause(1500);
        visit_.Click(99, 31);
        visit_.Pause(700);
        visit_.Click(317 + 154 / 2, 488 + 22 / 2);
        if (!game_.WaitForLog("Video poker: loaded", 20000)) return false;
        visit_.Pause(500);
        ledger_.BeginPokerInsert();
        visit_.Keys("1 0 0 Return");
        if (variant == 0) return true;
        if (!game_.WaitForLog("Video poker: inserted ", 5000)) return false;
        table(VS::BetMaxButton);
        if (variant == 1) return true;
        if (!game_.WaitForLog("Video poker: the cards are up", 10000)) return false;
        table(VS::DealDrawButton);
        return true;
    }

    MachineVisit visit_{game_};
    fs::path root_;
    int playerId_ = -1;
    MoneyLedger ledger_;
    std::map<std::string, uintmax_t> records_;
    std::set<std::string> validVaultPairs_;
    uint32_t spins_[2] = {0, 0};
    size_t interruptedSeen_ = 0;
};

TEST_F(PowerOffE2ETest, NothingSavedIsLostOrDoubledWhereverTheGameDies) {
    const int drawn = static_cast<int>(std::random_device{}() & 0x7fffffff);
    const uint32_t seed = static_cast<uint32_t>(EnvironmentNumber("VARNIX_POWER_OFF_SEED", drawn));
    const int count = std::max(1, EnvironmentNumber("VARNIX_POWER_OFF_KILLS", DefaultKills));
    std::cout << "Power-off seed " << seed << " (VARNIX_POWER_OFF_SEED=" << seed << " plays these " << count
              << " kills again)" << std::endl;
    RecordProperty("power_off_seed", std::to_string(seed));
    SCOPED_TRACE("power-off seed " + std::to_string(seed));

    const std::vector<Kill> kills = DrawKills(seed, count);
    int missed = 0;
    for (size_t i = 0; i < kills.size(); ++i) {
        const Kill& kill = kills[i];
        const std::string round = "kill " + std::to_string(i + 1) + " of " + std::to_string(kills.size()) + ": " +
                                  MomentNames[static_cast<int>(kill.moment)] + " + " + std::to_string(kill.delayMs) +
                                  " ms (variant " + std::to_string(kill.variant) + ")";
        RunningGame::Trace(round);
        const bool reached = PlayAndKill(kill);
        if (!reached) {
            ++missed;
            std::cout << round << ": the game did not get to the moment; killed there all the same" << std::endl;
        }
        const std::string log = Log();
        {
            SCOPED_TRACE(round);
            CheckRecordsRead(log);
        }
        CheckAfterKill(round, log);
        if (HasFatalFailure()) return;
    }
    // Most rounds must have got where they were going, or the kills test little.
    EXPECT_LE(missed, count / 4) << missed << " of " << count << " rounds did not reach their moment";

    // A last start: the records read, the leftovers are gone, and the game closes as it should.
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    CheckStartRemovedLeftovers();
    CheckRecordsRead(Log());
    std::cout << interruptedSeen_ << " temporary files of interrupted saves were found after the kills" << std::endl;
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();
    CheckAfterKill("the last start", Log());
}

} // namespace PowerOffE2ETest

#endif
