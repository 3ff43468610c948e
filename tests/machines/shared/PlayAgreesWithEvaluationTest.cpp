// What a player's spin pays on its lines and scatters is what `EvaluateStops` pays on the same stops, on
// every machine the game registers and in both money worlds. The exact payback, the partial walks and the
// benchmark's measured spins all read the stops through `EvaluateStops` (or a machine's own reading of
// them); a player's spin goes through the play path. Where the two readings part, the payback the machine
// claims is not the payback it plays, and no other test would notice.
//
// For each machine and world, seeded max-bet spins (the stops drawn by play) and the developer outcomes
// 2..7 (which bring the features on) are played through the headless driver with the features on. The
// spin's landed stops are read from the developer log, the wins its evaluation put in the win list are
// added up (a feature's own award left aside: the feature pays it, not the stops), and the sum is
// compared with `EvaluateStops` on those stops at the spin's bet and lines.
//
// A feature that spins reels again (respins, a reel turned) pays the reels it leaves: that spin is
// compared at the stops the reels show when it is evaluated. A machine whose feature changes what the
// spin's own lines read (wild cells or reels, a multiplier over a run) is compared on the spins without
// a feature only, and a machine that names a feature's award like a pay of the stops has that name left
// aside: both are listed in the table of exceptions below, with the rule of the machine that makes them so.
#include "RegisteredMachineCases.h"

#include "app/MachineRegistrations.h"
#include "slots/common/SlotMachineBase.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <OIS/OISKeyboard.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace PlayAgreesWithEvaluationTesting {

constexpr uint32_t FrameMs = 33;
// Seeded max-bet spins per machine and world, before the developer outcomes.
constexpr int SeededSpins = 12;
// Where the machine waits this long with nothing changing, it waits for the
// player: the insta-spin takes the choice.
constexpr uint32_t StallMs = 4000;
constexpr int MaxSpinFrames = 40000;
constexpr uint32_t ScreenMs = 60000;

// The machines whose spins pay otherwise than their stops by a rule of the machine, and what is compared
// there instead:
//   - `featureSpins` false: a feature changes what that spin's lines read (wild cells or reels, a
//     multiplier over a run), so only the spins that went through no feature are compared;
//   - `awardText`: the machine names a feature's award otherwise; records so named are left aside on both
//     sides.
struct PlayException {
    const char* machine;
    bool featureSpins;
    const char* awardText;
    const char* why;
    // The feature plays out inside the spin's own evaluation, without a phase of its own: the developer
    // log's line that says the spin went through it (null: the feature's phases say it).
    const char* featureLog = nullptr;
};

const PlayException Exceptions[] = {
    {"Beldrossa", false, nullptr, "the turkey hunt multiplies each paying run over a fallen turkey"},
    {"Bindlemar", false, nullptr,
     "the wild walk pays its triggering spin by 15 evaluations, the walker's cell a Wild in each (the stop sets "
     "played on every machine compare them all)"},
    {"CalloquinRemastered", false, nullptr,
     "the spy run pays its triggering spin by an evaluation a step, the cells under the spies Wild (the stop sets "
     "played on every machine compare them all)"},
    {"Culvane", false, nullptr,
     "after a win the cells spin again one by one (the freeze re-spins); the grid paid is no set of reel stops"},
    {"Errisketh", false, nullptr, "the rampage's cells read as the Wild for that spin's lines"},
    {"Frellisk", false, nullptr, "the hearts stand as the Wild on reel 3 for that spin's lines"},
    {"Murtisk", true, "Foo Foo Paid:", "the Foo Foo bonus is paid by a record of the line that started it"},
    {"Nimbrecht", false, nullptr,
     "the Specials turn into one drawn line symbol (the reveal, or the respins' end) before the lines pay",
     "Nimbrecht Specials revealed"},
    {"Ombrathe", true, "Scatter Paid:", "the scatters never pay; the scatter pick's prize is its award"},
    {"Orthelm", false, nullptr, "the wild-reel feature turns reels wild and the spin pays with them"},
    {"Pomeret", false, nullptr, "the wild reel turns reel 5 wild for that spin's lines"},
    {"Quenderlin", false, nullptr, "the Free Fall's wind wilds count as the Wild on every line of that spin"},
    {"Vantrelle", false, nullptr, "the wild spread's sticky wilds pay as WildQueens in that spin"},
};

const PlayException* ExceptionOf(const std::string& machine) {
    for (const PlayException& e : Exceptions)
        if (machine == e.machine) return &e;
    return nullptr;
}

// The machines whose bonus game takes the developer's insta-spin only as it
// opens (once open it waits for the player's notes): the insta-spin goes on
// while its trigger shows.
const char* const InstaFromTheTrigger[] = {"Frellisk"};

using Case = RegisteredMachineCase;

std::vector<Case> AllCases() {
    return RegisteredMachineCases();
}

// A record the feature pays through its own award, not the stops. The engine's
// awards ("Bonus Paid:", "Free Spins Paid:", "In Game Bonus Paid:"; a bonus a
// line starts is paid by a record of that line), and every record without a
// line but the scatters' pays: a machine names its feature's award as it likes
// ("Hyper Bonus Paid:", "Celebrity Pays:", ...), and an award counts no
// symbols. Both readings are summed the same way.
bool IsFeatureAward(const WinRecord& w) {
    for (const char* text : {"Bonus Paid:", "Free Spins Paid:", "In Game Bonus Paid:"})
        if (w.text.rfind(text, 0) == 0) return true;
    // A scatter pay counts its scatters; an award of a feature counts none.
    return w.line < 0 && (w.text.rfind("Scatter", 0) != 0 || w.count == 0);
}

std::string Describe(const std::vector<WinRecord>& wins) {
    std::ostringstream os;
    for (const WinRecord& w : wins)
        os << "\n    [kind " << w.kind << ", line " << w.line << ", count " << w.count << ", " << w.amount << "] \""
           << w.text << "\"";
    return os.str();
}

int64_t StopsPaid(const std::vector<WinRecord>& wins, const char* awardText) {
    int64_t total = 0;
    for (const WinRecord& w : wins)
        if (!IsFeatureAward(w) && !(awardText && w.text.rfind(awardText, 0) == 0)) total += w.amount;
    return total;
}

// The stops of a "Dev Mode: reels stopped at a b c d e" line.
std::vector<int> ParseStops(const std::string& line) {
    std::vector<int> stops;
    std::istringstream in(line.substr(line.find(" at") + 3));
    int s = 0;
    while (in >> s)
        stops.push_back(s);
    return stops;
}

struct Spin {
    std::vector<int> stops;      // as the log gives them (row 1)
    std::vector<WinRecord> wins; // the spin's evaluation
    bool feature = false;        // the spin went through a feature
    int betPerLine = 0;
    int lines = 0;
    std::string phases;              // the phases the spin went through
    bool reelsMoved = false;         // the reels showed other stops when the spin was evaluated
    std::vector<int> evaluatedStops; // the stops the reels showed when the spin was evaluated
};

// The stops the reels show in row 1, as the developer log writes them.
std::vector<int> LandedStops(SlotMachineBase* m) {
    std::vector<int> stops;
    const int length = std::max(1, m->GetStripLength());
    for (int r = 0; r < std::min(m->GetReelCount(), static_cast<int>(SlotMachineBase::MaxReels)); ++r)
        stops.push_back((m->GetReelStop(r) + 1) % length);
    return stops;
}

class PlayAgreesWithEvaluation : public testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { MachineRegistrations::RegisterMachines(); }
    static void TearDownTestSuite() { MachineRegistrations::UnregisterMachines(); }
};

bool WaitsForASpin(SlotMachineBase* m) {
    if (m->GetScreen() != ScreenReels || m->IsInFreeSpins()) return false;
    const int phase = m->GetPhase();
    return phase == PhaseReady || phase == PhaseInsertMoney || (phase == PhaseShowingWin && m->GetPendingWin() == 0) ||
           phase == m->GetFeaturePhases().handPay;
}

// What shows that the machine is moving on: the phase and screen, the money on
// its way, the free spins, the win list and the developer log.
std::vector<int64_t> Progress(HeadlessMachineDriver& driver) {
    SlotMachineBase* m = driver.Machine();
    return {m->GetPhase(),
            m->GetScreen(),
            m->GetCredits(),
            m->GetPendingWin(),
            m->GetFreeSpinTotal(),
            m->GetFreeSpinsLeft(),
            m->GetBonusGameTotal(),
            m->GetInGameBonusTotal(),
            m->GetExtraFeatureTotal(),
            static_cast<int64_t>(m->GetWins().size()),
            m->GetDisplayedWin(),
            static_cast<int64_t>(driver.LogLines().size())};
}

// The base game's reels with nothing under way but the win counting up: the
// insta-spin would spin again.
bool BackOnTheReels(SlotMachineBase* m) {
    const int phase = m->GetPhase();
    return m->GetScreen() == ScreenReels && !m->IsInFreeSpins() &&
           (phase == PhaseReady || phase == PhaseInsertMoney || phase == PhaseShowingWin);
}

// Frames until a max bet can be made: a win settling or an extra feature after
// it runs on, a choice the machine waits for is taken by the insta-spin, a hand
// pay is cashed out and money inserted again.
bool ReadyForMaxBet(HeadlessMachineDriver& driver) {
    SlotMachineBase* m = driver.Machine();
    uint32_t sameMs = 0;
    uint32_t screenMs = 0;
    for (int frames = 0; frames < MaxSpinFrames; ++frames) {
        if (m->GetPhase() == m->GetFeaturePhases().handPay) {
            m->KeyPressed(OIS::KeyEvent(nullptr, OIS::KC_SPACE, 0));
            m->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_SPACE, 0));
            driver.Frame();
            continue;
        }
        if (m->GetPhase() == PhaseInsertMoney ||
            (m->GetPhase() == PhaseReady && !m->CanBetMax() && m->GetCredits() < 2000))
            driver.Insert("2000");
        if (m->CanBetMax()) {
            m->SetInstaSpin(false);
            return true;
        }
        const std::vector<int64_t> before = Progress(driver);
        driver.Frame();
        sameMs = before == Progress(driver) ? sameMs + FrameMs : 0;
        if (m->IsInstaSpin() && BackOnTheReels(m)) m->SetInstaSpin(false);
        // A feature screen that keeps moving (a clock, music) but waits for the
        // player is played by the insta-spin too, once it has been up this long.
        screenMs = m->GetScreen() != ScreenReels ? screenMs + FrameMs : 0;
        if ((sameMs >= StallMs || screenMs >= ScreenMs) && !m->IsInstaSpin() && !BackOnTheReels(m)) {
            m->SetInstaSpin(true);
            sameMs = 0;
        }
    }
    m->SetInstaSpin(false);
    return m->CanBetMax();
}

// Plays one spin (started by `launch`) to the end of everything it wins; false
// with `why` when it never ends.
bool PlaySpin(HeadlessMachineDriver& driver, Spin& spin, const std::function<bool()>& launch, bool instaFromTrigger,
              const char* featureLog, std::string& why) {
    SlotMachineBase* m = driver.Machine();
    if (!ReadyForMaxBet(driver)) {
        why = "the machine never became ready for a max bet (phase " + std::to_string(m->GetPhase()) + ", credits " +
              std::to_string(m->GetCredits()) + ")";
        return false;
    }
    const size_t logFrom = driver.LogLines().size();
    if (!launch()) {
        why = "the spin could not be started (phase " + std::to_string(m->GetPhase()) + ", credits " +
              std::to_string(m->GetCredits()) + ")";
        return false;
    }
    spin.betPerLine = m->GetBetPerLine();
    spin.lines = m->GetLinesPlayed();
    auto stopsLine = [&]() -> const std::string* {
        for (size_t i = logFrom; i < driver.LogLines().size(); ++i)
            if (driver.LogLines()[i].find("Dev Mode: reels stopped at") != std::string::npos)
                return &driver.LogLines()[i];
        return nullptr;
    };
    int frames = 0;
    while (!stopsLine() && frames < MaxSpinFrames) {
        driver.Frame();
        ++frames;
    }
    const std::string* line = stopsLine();
    if (!line) {
        why = "the reels never stopped";
        return false;
    }
    spin.stops = ParseStops(*line);
    const std::vector<WinRecord> atStop = m->GetWins();
    uint32_t sameMs = 0;
    uint32_t screenMs = 0;
    int tracedPhase = -1;
    std::vector<WinRecord> shown;
    while (frames < MaxSpinFrames) {
        const int phase = m->GetPhase();
        if (m->IsInFreeSpins() ||
            (phase != PhaseSpinning && phase != PhaseShowingWin && phase != PhaseReady && phase != PhaseInsertMoney))
            spin.feature = true;
        if (spin.phases.empty() || phase != tracedPhase)
            spin.phases += " " + std::to_string(phase) + (m->IsInFreeSpins() ? "f" : "") + "/" +
                           std::to_string(m->GetWins().size());
        tracedPhase = phase;
        // The spin's evaluation as the base game shows it (a feature's spin is
        // evaluated once the feature ends); the win list may be cleared again once
        // the win has counted up.
        if (phase == PhaseShowingWin && !m->IsInFreeSpins() && m->GetScreen() == ScreenReels && shown.empty() &&
            std::any_of(m->GetWins().begin(), m->GetWins().end(),
                        [](const WinRecord& w) { return !IsFeatureAward(w); })) {
            shown = m->GetWins();
            spin.evaluatedStops = LandedStops(m);
            spin.reelsMoved = spin.evaluatedStops != spin.stops;
        }
        if (WaitsForASpin(m)) break;
        if (instaFromTrigger && phase == PhaseBonusGameTriggered) m->SetInstaSpin(true);
        const std::vector<int64_t> before = Progress(driver);
        driver.Frame();
        ++frames;
        sameMs = before == Progress(driver) ? sameMs + FrameMs : 0;
        if (m->IsInstaSpin() && BackOnTheReels(m)) m->SetInstaSpin(false);
        // A feature screen that keeps moving (a clock, music) but waits for the
        // player is played by the insta-spin too, once it has been up this long.
        screenMs = m->GetScreen() != ScreenReels ? screenMs + FrameMs : 0;
        if ((sameMs >= StallMs || screenMs >= ScreenMs) && !m->IsInstaSpin() && !BackOnTheReels(m)) {
            m->SetInstaSpin(true);
            sameMs = 0;
        }
    }
    if (!WaitsForASpin(m)) {
        why = "the spin's features never ended (phase " + std::to_string(m->GetPhase()) + ", screen " +
              std::to_string(m->GetScreen()) + (m->IsInstaSpin() ? ", insta-spin on" : "") + "; the log ends \"" +
              (driver.LogLines().empty() ? std::string() : driver.LogLines().back()) + "\")";
        return false;
    }
    m->SetInstaSpin(false);
    if (featureLog)
        for (size_t i = logFrom; i < driver.LogLines().size(); ++i)
            if (driver.LogLines()[i].find(featureLog) != std::string::npos) spin.feature = true;
    spin.wins = spin.feature && !shown.empty() ? shown : atStop;
    return true;
}

TEST_P(PlayAgreesWithEvaluation, SpinsPayWhatTheirStopsPay) {
    const Case& c = GetParam();
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer().FrameMs(FrameMs).InWorld(c.world);
    options.seed = 20261217u + static_cast<uint32_t>(c.gameId);
    options.realWorldCents = 1000000000;
    options.dreamWorldCents = 1000000000;
    HeadlessMachineDriver driver(options);
    SlotMachineBase* m = driver.StartGame(c.gameId);
    if (!m) GTEST_SKIP() << c.machine << " builds no reel machine";
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("2000") || m->GetCredits() > 0);
    const PlayException* exception = ExceptionOf(c.machine);
    const bool instaFromTrigger = std::any_of(std::begin(InstaFromTheTrigger), std::end(InstaFromTheTrigger),
                                              [&c](const char* name) { return c.machine == name; });
    MakeOpeningClick(driver, c.machine);

    auto pressKey = [m](int code) {
        m->KeyPressed(OIS::KeyEvent(nullptr, static_cast<OIS::KeyCode>(code), 0));
        m->KeyReleased(OIS::KeyEvent(nullptr, static_cast<OIS::KeyCode>(code), 0));
    };
    std::vector<std::pair<std::string, std::function<bool()>>> launches;
    for (int i = 0; i < SeededSpins; ++i)
        launches.push_back({"seeded spin " + std::to_string(i + 1), [&driver] { return driver.MaxBet(); }});
    for (int outcome = 2; outcome <= 7; ++outcome)
        launches.push_back({"developer outcome " + std::to_string(outcome), [m, outcome, pressKey] {
                                if (!m->CanBetMax()) return false;
                                pressKey(OIS::KC_1 + (outcome - 2));
                                pressKey(OIS::KC_B);
                                return m->GetPhase() == PhaseSpinning;
                            }});
    for (auto& [how, launch] : launches) {
        SCOPED_TRACE(how);
        Spin spin;
        std::string why;
        ASSERT_TRUE(PlaySpin(driver, spin, launch, instaFromTrigger, exception ? exception->featureLog : nullptr, why))
            << why;
        const char* awardText = exception ? exception->awardText : nullptr;
        const int64_t played = StopsPaid(spin.wins, awardText);
        int stops[SlotMachineBase::MaxReels] = {};
        // A feature that spins reels again (respins, a reel turned) pays the reels
        // it leaves.
        const std::vector<int>& read = spin.reelsMoved ? spin.evaluatedStops : spin.stops;
        for (size_t r = 0; r < read.size() && r < SlotMachineBase::MaxReels; ++r)
            stops[r] = read[r];
        std::ostringstream at;
        for (int s : spin.stops)
            at << " " << s;
        if (spin.reelsMoved) {
            at << " (evaluated at";
            for (int s : spin.evaluatedStops)
                at << " " << s;
            at << ")";
        }
        if (spin.feature && exception && !exception->featureSpins) continue;
        m->EvaluateStops(stops, spin.betPerLine, spin.lines);
        const int64_t evaluated = StopsPaid(m->GetWins(), awardText);
        EXPECT_EQ(played, evaluated) << c.machine << ": stops" << at.str()
                                     << (spin.feature ? " (a feature spin, phases" + spin.phases + ")" : "") << ", bet "
                                     << spin.betPerLine << " on " << spin.lines
                                     << " lines\n  play:" << Describe(spin.wins)
                                     << "\n  EvaluateStops:" << Describe(m->GetWins());
    }
}

// The tables above name registered machines only, so that an entry cannot
// outlive its machine.
TEST(PlayAgainstEvaluationTables, NameRegisteredMachines) {
    std::vector<std::string> names;
    for (const Case& c : AllCases())
        names.push_back(c.machine);
    auto registered = [&names](const char* machine) {
        return std::find(names.begin(), names.end(), machine) != names.end();
    };
    for (const PlayException& e : Exceptions)
        EXPECT_TRUE(registered(e.machine)) << e.machine;
    for (const std::string& machine : MachinesWithAnOpeningClick())
        EXPECT_TRUE(registered(machine.c_str())) << machine;
    for (const char* machine : InstaFromTheTrigger)
        EXPECT_TRUE(registered(machine)) << machine;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return RegisteredMachineCaseName(info.param);
}

INSTANTIATE_TEST_SUITE_P(PlayAgainstEvaluation, PlayAgreesWithEvaluation, testing::ValuesIn(AllCases()), CaseName);

} // namespace PlayAgreesWithEvaluationTesting
