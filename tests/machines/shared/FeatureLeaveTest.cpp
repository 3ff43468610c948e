// Leaving pays exactly what playing on would, on every machine: for each feature of each machine the
// game registers (a row of FeatureLeaveRow.h's table, typed from the machine's rules), the round that
// wins it is played once from its spin's launch to its end as a player plays it (the choices the
// feature asks for clicked on the controls its screen registers, or a piece it registers as dragged
// carried onto one of its drops, a different choice for each choice seed), noting after every frame
// where the round stands. The machine is then left at each distinct
// point of that round (after every choice among them), in a run of its own, and at every point a twin
// run from the same seed takes the same steps to the same point, switches the developer's insta-spin
// on there, plays the round to its end and cashes out. Leaving must end where the twin ends:
//   - the same balance on disk, the same credits won, the same statistics record (every block of it,
//     all but the seconds played), the same developer log lines of the feature's pay;
//   - the balance on disk is the start, less the bets, plus the credits won the record holds;
//   - the leave log's lines ("Leaving <machine>: ...; paid <N> credits") add up to what leaving put on
//     the credit meter;
//   - the feature's round is recorded exactly once, and what it paid lies between the row's least and
//     most;
//   - going back into the machine and leaving again pays and records nothing more.
// Where a row says why leaving and playing on cannot draw alike from one seed, the two are compared
// by their means over many seeds instead (what the visit won, what the feature paid and its rounds,
// each leave against its twin from one seed at the point), and exactly again from the point where the
// row says that reason no longer holds. While a reel turns, what the generator gives next depends on
// the frames the reels take: leaving then is held to playing on by the means over many seeds, at the
// round's first spin and at every spin after it. A machine the factory registers without a row fails
// the test, so a new machine cannot skip it.
//
// Finding out why a row fails: VARNIX_LEAVE_TRACE=1 prints the round's steps and leave points and,
// at each point, what leaving and playing on logged from there; VARNIX_LEAVE_NO_MEANS=1 leaves out
// the comparisons of means over many seeds (they take most of the time).
#include "FeatureLeaveRow.h"

#include "app/DeveloperControlCheck.h"
#include "app/GameLibraryTables.h"
#include "app/MachineRegistrations.h"
#include "engine/ControlRegistry.h"
#include "engine/VarnixRandom.h"
#include "platform/Log.h"
#include "progress/StatsRecordLayouts.h"
#include "progress/StatsManager.h"
#include "progress/SlotStatsRecord.h"
#include "slots/common/SlotMachineBase.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LeaveLogLines.h"
#include "support/LittleEndianBytes.h"
#include "support/StandInPictures.h"

#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

void PrintTo(const FeatureLeaveRow& row, std::ostream* os) {
    *os << row.machine << " " << (row.feature ? row.feature : "(no feature)") << " by \"" << row.script << "\"";
}

namespace FeatureLeaveTesting {

// The test clock's step: two frames of the game's 60 a second (the machines pace their motion by the
// clock, so a longer step only moves them on in larger bites).
constexpr uint32_t FrameMs = 33;
// Where the machine waits this long with nothing changing, the player looks for a choice on screen
// and clicks one; finding none, he looks again after as long again (what a screen offers may change
// while the moment stands: an introduction fades out, a door opens).
constexpr uint32_t ChoiceMs = 1000;
// Where it waits this long with nothing changing and no choice to click, the insta-spin is switched on
// (a row's patience, where it gives one, is its own).
constexpr uint32_t StallMs = 4000;
// Reels turning are the round moving on (a free spin, a re-spin), for this long at most in a stretch
// where nothing else changes.
constexpr uint32_t TurningMs = 20000;
// The round is over once the machine has waited for the next spin this long.
constexpr uint32_t IdleEndMs = 4500;
// No round runs longer (in frames of FrameMs) after its script's steps, nor its script longer to a log line.
constexpr int MaxRoundFrames = 40000;
// The leave points of a round: every distinct point up to this many, else the points just after the
// choices and the win and as many more spread evenly.
constexpr size_t MaxLeavePoints = 28;
// The choices a round makes at most (beyond them the insta-spin takes the rest).
constexpr int MaxChoices = 60;
// A round that made choices is played again with other choices.
constexpr uint32_t ChoiceSeeds = 2;
// Rows whose leaving cannot draw as playing on does: seeds each way.
constexpr int MeanSeeds = 200;

std::vector<FeatureLeaveRow> AllRows() {
    using Group = const std::vector<FeatureLeaveRow>& (*)();
    const Group groups[] = {&FeatureLeaveRowsEdition,       &FeatureLeaveRowsDownloadsAtoC,
                            &FeatureLeaveRowsDownloadsDtoF, &FeatureLeaveRowsDownloadsGtoK,
                            &FeatureLeaveRowsDownloadsLtoO, &FeatureLeaveRowsDownloadsPtoS,
                            &FeatureLeaveRowsDownloadsTtoZ};
    std::vector<FeatureLeaveRow> rows;
    for (Group group : groups)
        for (const FeatureLeaveRow& row : group())
            rows.push_back(row);
    return rows;
}

// What leaving depends on, as the engine shows it: the phase and screen, the free spins, the money
// owed wherever it stands (on the meter, counting up, in the free-spin total), the feature totals,
// the win list, the developer log (the machines log their features' steps) and the insta-spin.
struct Moment {
    int phase = 0;
    int screen = 0;
    bool inFreeSpins = false;
    int freeSpinsLeft = 0;
    int freeSpinsPlayed = 0;
    int64_t owed = 0;
    int64_t bonusGameTotal = 0;
    int64_t inGameBonusTotal = 0;
    int64_t extraFeatureTotal = 0;
    size_t wins = 0;
    size_t logLines = 0;
    bool insta = false;

    bool operator==(const Moment& o) const {
        return phase == o.phase && screen == o.screen && inFreeSpins == o.inFreeSpins &&
               freeSpinsLeft == o.freeSpinsLeft && freeSpinsPlayed == o.freeSpinsPlayed && owed == o.owed &&
               bonusGameTotal == o.bonusGameTotal && inGameBonusTotal == o.inGameBonusTotal &&
               extraFeatureTotal == o.extraFeatureTotal && wins == o.wins && logLines == o.logLines && insta == o.insta;
    }
    bool operator!=(const Moment& o) const { return !(*this == o); }
};

std::ostream& operator<<(std::ostream& os, const Moment& m) {
    return os << "phase " << m.phase << ", screen " << m.screen << (m.inFreeSpins ? ", in free spins" : "")
              << ", free spins left " << m.freeSpinsLeft << ", played " << m.freeSpinsPlayed << ", owed " << m.owed
              << ", bonus " << m.bonusGameTotal << ", in-game " << m.inGameBonusTotal << ", extra "
              << m.extraFeatureTotal << ", wins " << m.wins << ", log lines " << m.logLines
              << (m.insta ? ", insta" : "");
}

// A step of the round as the run took it: before frame `frame` (counted from the first step). A look
// at the controls on screen draws the machine once (drawing may move what it animates), so every run
// that takes the round's steps looks where the round looked.
// A drag is a step of its own in every frame it spans: the button pressed at the piece, the pointer
// carried with the button held, and the button let go over the drop.
struct Action {
    enum Kind { Key, MaxBet, Click, InstaOn, InstaOff, Look, Point, Drag } kind = Key;
    enum DragStep { Press, Carry, Release };
    Action(Kind k = Key, int f = 0, int c = 0) : kind(k), frame(f), code(c) {}
    int frame = 0;
    int code = 0;
    float x = 0.0f;
    float y = 0.0f;
    DragStep drag = Press; // a drag's step
    std::string control;   // a click's or drag's control, for the test's messages
};

// The frames a drag carries the piece from where it was pressed to the drop.
constexpr int CarryFrames = 4;

// Controls a player uses to play, not to choose: left alone while a feature waits for a choice.
bool IsPlayersChoice(const std::string& name) {
    std::string lower;
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const char* const notChoices[] = {"help",   "rule",   "paytable", "pay table", "paychart", "pay chart", "menu",
                                      "volume", "sound",  "music",    "exit",      "cash",     "stat",      "denom",
                                      "dev",    "amount", "insert",   "lobby",     "speed"};
    for (const char* word : notChoices)
        if (lower.find(word) != std::string::npos) return false;
    return true;
}

HeadlessMachineDriver::Options DriverOptions(const FeatureLeaveRow& row, uint32_t seed) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer().FrameMs(FrameMs);
    options.seed = seed;
    options.moneyWorld = row.world;
    return options;
}

// One visit of the machine: a fresh game root and player (or the game root and player of visits
// before it, `shared`), the machine loaded and money inserted.
class Visit {
public:
    Visit(const FeatureLeaveRow& row, uint32_t seed, HeadlessMachineDriver* shared = nullptr) : row_(row) {
        if (shared) {
            driver_ = shared;
            driver_->SetSeed(seed);
        } else {
            owned_ = std::make_unique<HeadlessMachineDriver>(DriverOptions(row, seed));
            driver_ = owned_.get();
        }
        // The pictures have the sizes of the game's stand-ins (and the hit maps their colours), so a
        // screen lays out what it sizes by its pictures (its click areas) as the game with stand-ins does.
        driver_->Draw().UseStandIns(StandInPictures());
        if (row.stored) {
            const std::vector<uint8_t> record = row.stored();
            storedOk_ = driver_->Stats().WriteStats(row.gameId, driver_->PlayerId(), record.data(),
                                                    static_cast<int>(record.size()), row.world == DreamWorld) == 1;
        }
        logFrom_ = driver_->LogLines().size();
        m_ = driver_->StartGame(row.gameId);
    }

    bool Open() {
        if (!m_ || !storedOk_ || !driver_->Load()) return false;
        startBalance_ = driver_->BalanceOnDisk(row_.world);
        const Left before = Read(GetStatsRecordSize(row_.gameId));
        startCreditsWon_ = before.CreditsWon();
        startMoneyBet_ = before.MoneyBet();
        // The money goes in; a machine may open a screen of its own on it (a choice the row's
        // script then makes), so the credits tell that it went in.
        if (!driver_->Insert("50") && m_->GetCredits() <= 0) return false;
        cents_ = m_->GetDenominationValue();
        lastCredits_ = m_->GetCredits();
        return startBalance_ >= 0 && cents_ > 0;
    }

    void Do(const Action& a) {
        switch (a.kind) {
        case Action::Key:
            m_->KeyPressed(OIS::KeyEvent(nullptr, static_cast<OIS::KeyCode>(a.code), 0));
            m_->KeyReleased(OIS::KeyEvent(nullptr, static_cast<OIS::KeyCode>(a.code), 0));
            break;
        case Action::MaxBet:
            driver_->MaxBet();
            break;
        case Action::Point: {
            SetMousePosition(a.x, a.y);
            OIS::MouseState mouse;
            mouse.X.abs = static_cast<int>(a.x * 1024.0f);
            mouse.Y.abs = static_cast<int>(a.y * 768.0f);
            m_->MouseMoved(OIS::MouseEvent(nullptr, mouse));
            break;
        }
        case Action::Click: {
            SetMousePosition(a.x, a.y);
            OIS::MouseState mouse;
            mouse.X.abs = static_cast<int>(a.x * 1024.0f);
            mouse.Y.abs = static_cast<int>(a.y * 768.0f);
            mouse.buttons = 1;
            m_->MousePressed(OIS::MouseEvent(nullptr, mouse), OIS::MB_Left);
            mouse.buttons = 0;
            m_->MouseReleased(OIS::MouseEvent(nullptr, mouse), OIS::MB_Left);
            break;
        }
        case Action::Drag: {
            // As the mouse sends it: a press, moves with the button held, the release.
            SetMousePosition(a.x, a.y);
            OIS::MouseState mouse;
            mouse.X.abs = static_cast<int>(a.x * 1024.0f);
            mouse.Y.abs = static_cast<int>(a.y * 768.0f);
            mouse.buttons = a.drag == Action::Release ? 0 : 1;
            if (a.drag == Action::Press)
                m_->MousePressed(OIS::MouseEvent(nullptr, mouse), OIS::MB_Left);
            else if (a.drag == Action::Carry)
                m_->MouseMoved(OIS::MouseEvent(nullptr, mouse));
            else
                m_->MouseReleased(OIS::MouseEvent(nullptr, mouse), OIS::MB_Left);
            break;
        }
        case Action::InstaOn:
            m_->SetInstaSpin(true);
            break;
        case Action::InstaOff:
            m_->SetInstaSpin(false);
            break;
        case Action::Look:
            LiveControls();
            break;
        }
        NoteBets();
    }

    void Frame() {
        driver_->Frame();
        NoteBets();
    }

    // The names of the controls the machine draws now that take input.
    std::set<std::string> ControlNames() {
        std::set<std::string> names;
        for (const ControlProbe::Target& t : LiveControls())
            names.insert(t.name);
        return names;
    }

    // The controls the machine draws now that take input, the ones it plays with (`playControls`,
    // those of the ready machine) left out.
    std::vector<ControlProbe::Target> Choices(const std::set<std::string>& playControls) {
        std::vector<ControlProbe::Target> choices;
        const bool trace = std::getenv("VARNIX_LEAVE_TRACE") != nullptr;
        for (const ControlProbe::Target& t : LiveControls()) {
            const char* leftOut = playControls.count(t.name)                      ? "a control to play with"
                                  : !IsPlayersChoice(t.name)                      ? "not a choice"
                                  : t.rect.width <= 0.0f || t.rect.height <= 0.0f ? "no size"
                                                                                  : nullptr;
            if (trace) {
                std::printf("look: %s at %g,%g %g x %g%s%s\n", t.name.c_str(), t.rect.x, t.rect.y, t.rect.width,
                            t.rect.height, leftOut ? ", left out: " : "", leftOut ? leftOut : "");
                for (const ControlDrop& drop : t.drops)
                    std::printf("look:   dropped on %s at %g,%g %g x %g\n", drop.name.c_str(), drop.rect.x, drop.rect.y,
                                drop.rect.width, drop.rect.height);
            }
            if (!leftOut) choices.push_back(t);
        }
        return choices;
    }

    Moment Now() const {
        Moment s;
        s.phase = m_->GetPhase();
        s.screen = m_->GetScreen();
        s.inFreeSpins = m_->IsInFreeSpins();
        s.freeSpinsLeft = m_->GetFreeSpinsLeft();
        s.freeSpinsPlayed = m_->GetFreeSpinsPlayed();
        s.owed = m_->GetCredits() + m_->GetPendingWin() + m_->GetFreeSpinTotal();
        s.bonusGameTotal = m_->GetBonusGameTotal();
        s.inGameBonusTotal = m_->GetInGameBonusTotal();
        s.extraFeatureTotal = m_->GetExtraFeatureTotal();
        s.wins = m_->GetWins().size();
        s.logLines = driver_->LogLines().size();
        s.insta = m_->IsInstaSpin();
        return s;
    }

    // Waiting for the next spin: the insert-money panel, ready, or a paid win all counted, outside
    // free spins and feature screens.
    bool WaitsForASpin() const {
        const int phase = m_->GetPhase();
        if (m_->GetScreen() != ScreenReels || m_->IsInFreeSpins()) return false;
        return phase == PhaseReady || phase == PhaseInsertMoney ||
               (phase == PhaseShowingWin && m_->GetPendingWin() == 0);
    }

    // A reel of the machine still turns: the spin has not drawn all it draws (a reel's stop, the
    // fresh stop delay a turning reel draws in every frame until it is due), so what the generator
    // gives after it depends on how many frames the reels take.
    bool ReelsTurning() const {
        for (int r = 0; r < m_->GetReelCount(); ++r)
            if (!m_->IsReelIdle(r)) return true;
        return false;
    }

    // Out of every feature: the reels on show, outside free spins, the spin's win counting up or paid,
    // and a ready machine taking a spin (one that refuses it still owes the player something of its
    // own first, as a spin it plays by itself after a wait).
    bool BackOnTheReels() const {
        const int phase = m_->GetPhase();
        return m_->GetScreen() == ScreenReels && !m_->IsInFreeSpins() &&
               ((phase == PhaseReady && m_->CanPlay()) || phase == PhaseInsertMoney || phase == PhaseShowingWin);
    }

    bool Logged(const char* text, size_t from = 0) const {
        const std::vector<std::string>& lines = driver_->LogLines();
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return true;
        return false;
    }

    struct Left {
        int64_t balance = -1;
        std::vector<uint8_t> record;
        std::vector<std::string> log;
        // What leaving put on the credit meter beyond what it held (the balance it cashed out to, less
        // the seat's balance and the meter as leaving began), and the leave log's lines of it.
        int64_t meterPaid = 0;
        std::vector<LeaveLogLines::Line> leaveLines;
        int64_t CreditsWon() const;
        int64_t MoneyBet() const;
    };

    Left Leave() {
        const int size = GetStatsRecordSize(row_.gameId);
        const int64_t seat = m_->GetSeatBalance();
        const int64_t credits = m_->GetCredits();
        const int64_t cents = m_->GetDenominationValue();
        const size_t from = driver_->LogLines().size();
        driver_->Leave();
        Left left = Read(size);
        left.meterPaid = cents > 0 ? (left.balance - seat) / cents - credits : 0;
        left.leaveLines = LeaveLogLines::Read(driver_->LogLines(), Title(row_.gameId), from);
        return left;
    }

    // Back into the machine, loaded, and out again.
    Left ReturnAndLeave() {
        if (!driver_->StartGame(row_.gameId) || !driver_->Load()) return {};
        m_ = driver_->Machine();
        return Leave();
    }

    // The machine's title as the game library lists it, which the leave log names it by.
    static std::string Title(int32_t gameId) {
        for (const auto& game : GameLibraryTables::EditionGames)
            if (game.gameId == gameId) return game.title;
        for (const auto& game : GameLibraryTables::DownloadGames)
            if (game.gameId == gameId) return GameLibraryTables::DownloadTitle(game);
        return "game " + std::to_string(gameId);
    }

    SlotMachineBase* Machine() const { return m_; }
    int64_t StartBalance() const { return startBalance_; }
    // The credits won the record held before this visit (visits of one game root add up).
    int64_t StartCreditsWon() const { return startCreditsWon_; }
    // The money the record held bet before this visit, in cents.
    int64_t StartMoneyBet() const { return startMoneyBet_; }
    int64_t Cents() const { return cents_; }
    int64_t Bets() const { return bets_; }
    int64_t FirstBet() const { return firstBet_; }
    const std::vector<std::string>& Log() const { return driver_->LogLines(); }

private:
    std::vector<ControlProbe::Target> LiveControls() {
        ControlRegistry::SetCollecting(true);
        m_->Draw();
        const ControlProbe::Plan plan = DeveloperControlCheck::PlanFor(
            {DeveloperControlCheck::Layer{m_, row_.machine, false}}, ControlRegistry::GetControls());
        ControlRegistry::SetCollecting(false);
        return plan.targets;
    }

    // A charge to the credits is a spin's bet: the test inserts money only once, before any spin.
    void NoteBets() {
        if (!m_) return;
        const int64_t credits = m_->GetCredits();
        if (credits < lastCredits_) {
            bets_ += lastCredits_ - credits;
            if (firstBet_ == 0) firstBet_ = lastCredits_ - credits;
        }
        lastCredits_ = credits;
    }

    Left Read(int size) {
        Left left;
        left.balance = driver_->BalanceOnDisk(row_.world);
        if (size > 0) {
            left.record.assign(static_cast<size_t>(size), 0);
            if (driver_->Stats().ReadStats(row_.gameId, driver_->PlayerId(), left.record.data(), size,
                                           row_.world == DreamWorld) != size)
                left.record.clear();
        }
        const std::vector<std::string>& lines = driver_->LogLines();
        left.log.assign(lines.begin() + static_cast<std::ptrdiff_t>(std::min(logFrom_, lines.size())), lines.end());
        return left;
    }

    const FeatureLeaveRow& row_;
    std::unique_ptr<HeadlessMachineDriver> owned_;
    HeadlessMachineDriver* driver_ = nullptr;
    SlotMachineBase* m_ = nullptr;
    bool storedOk_ = true; // the row's stored record, where it has one, was written
    size_t logFrom_ = 0;   // the first log line of this visit
    int64_t startBalance_ = -1;
    int64_t startCreditsWon_ = 0;
    int64_t startMoneyBet_ = 0;
    int64_t cents_ = 0;
    int64_t lastCredits_ = 0;
    int64_t bets_ = 0;
    int64_t firstBet_ = 0;
};

std::vector<std::string> SplitScript(const std::string& script) {
    std::vector<std::string> steps;
    std::stringstream in(script);
    std::string step;
    while (std::getline(in, step, '|'))
        if (!step.empty()) steps.push_back(step);
    return steps;
}

// The round once through: the actions it took (by frame) and the moment after every frame
// (moments[f] is where the round stands once f frames have run after the first action, and the
// actions of frame f were taken).
struct Round {
    uint32_t seed = 0;
    uint32_t choiceSeed = 0;
    std::vector<Action> actions;
    std::vector<Moment> moments;
    std::vector<bool> won;     // the feature is the player's by then (after the frames)
    std::vector<bool> turning; // a reel still turns then
    // Leaving can draw as playing on does from there: every point of an exact row, and those of a row
    // that cannot from the first one after its `exactFrom` text shows.
    std::vector<bool> exact;
    // The feature's own round draws as playing on draws it (a row's `ownFrom` has shown, or it gives none).
    std::vector<bool> ownExact;
    int wonFrame = -1;
    std::vector<int> choiceFrames; // the frames of the choices clicked
    std::string failure;           // why the round could not be played to its end
};

// Plays the round as a player: the row's script, then on to the round's end, clicking one of the
// choices the screen offers whenever the machine waits with nothing changing (the one the choice seed
// draws), and switching the insta-spin on where it waits with no choice left to click. With
// `launchOnly`, only the script's first steps, up to its first frame.
Round PlayRound(const FeatureLeaveRow& row, uint32_t seed, uint32_t choiceSeed, bool launchOnly = false) {
    Round round;
    round.seed = seed;
    round.choiceSeed = choiceSeed;
    // The controls of the ready machine are the ones a player plays with; a feature's own are its
    // choices. (Looked at in a visit of their own: a look draws the machine.)
    std::set<std::string> playControls;
    if (!launchOnly) {
        Visit ready(row, seed);
        if (ready.Open()) playControls = ready.ControlNames();
    }
    Visit v(row, seed);
    if (!v.Open()) {
        round.failure = "the machine could not be started, loaded and given money";
        return round;
    }
    int frame = 0;
    size_t logFrom = v.Log().size();
    auto act = [&](Action a) {
        a.frame = frame;
        v.Do(a);
        round.actions.push_back(a);
    };
    auto note = [&] {
        round.moments.push_back(v.Now());
        round.turning.push_back(v.ReelsTurning());
        const bool won = !row.wonWhen || v.Logged(row.wonWhen, logFrom);
        if (won && round.wonFrame < 0) round.wonFrame = frame;
        round.won.push_back(won);
        round.exact.push_back(!row.inexactWhy || (row.exactFrom && v.Logged(row.exactFrom, logFrom)));
        round.ownExact.push_back(!row.ownFrom || v.Logged(row.ownFrom, logFrom));
    };
    auto step = [&] {
        v.Frame();
        ++frame;
        note();
    };
    bool noted = false;
    for (const std::string& s : SplitScript(row.script)) {
        if (s == "B") {
            act({Action::Key, 0, OIS::KC_B});
        } else if (s.size() == 1 && s[0] >= '1' && s[0] <= '6') {
            act({Action::Key, 0, OIS::KC_1 + (s[0] - '1')});
        } else if (s == "M") {
            act({Action::MaxBet});
        } else if (s == "insta") {
            act({Action::InstaOn});
        } else if (s.rfind("wait=", 0) == 0) {
            if (!noted) {
                note();
                noted = true;
                if (launchOnly) return round;
            }
            const std::string text = s.substr(5);
            size_t from = v.Log().size();
            while (frame < MaxRoundFrames && !v.Logged(text.c_str(), from))
                step();
            if (frame >= MaxRoundFrames) {
                round.failure = "the log never said \"" + text + "\"";
                return round;
            }
        } else if (s.rfind("frames=", 0) == 0) {
            if (!noted) {
                note();
                noted = true;
                if (launchOnly) return round;
            }
            for (int n = std::atoi(s.c_str() + 7); n > 0; --n)
                step();
        } else if (s.rfind("click=", 0) == 0) {
            Action a{Action::Click};
            if (std::sscanf(s.c_str() + 6, "%f,%f", &a.x, &a.y) != 2) {
                round.failure = "bad step " + s;
                return round;
            }
            act(a);
        } else if (s.rfind("key=", 0) == 0) {
            act({Action::Key, 0, std::atoi(s.c_str() + 4)});
        } else {
            round.failure = "bad step " + s;
            return round;
        }
    }
    if (!noted) note();
    if (launchOnly) return round;
    // The round runs to its end as a player plays it.
    std::mt19937 chooser(choiceSeed * 2654435761u + 17u);
    uint32_t sameMs = 0;
    uint32_t turningMs = 0;
    uint32_t idleMs = 0;
    bool instaAsked = false;
    // When the controls are looked at next in this stretch of nothing changing: after every ChoiceMs
    // of it (a screen may change what it offers while the moment stands, as an intro fades out).
    uint32_t nextLookMs = ChoiceMs;
    std::set<std::string> dead; // choices clicked that moved nothing
    std::string lastClicked;
    Moment beforeLastClick; // where the round stood as the last choice was made
    int choices = 0;
    const int lastFrame = frame + MaxRoundFrames;
    while (frame < lastFrame) {
        const Moment before = round.moments.back();
        if (v.Machine()->IsInstaSpin() && v.BackOnTheReels()) {
            // The insta-spin has played the feature; left on, it would spin again by itself.
            act({Action::InstaOff});
            round.moments.back() = v.Now();
        }
        if (v.WaitsForASpin()) {
            idleMs += FrameMs;
            if (idleMs >= IdleEndMs) return round;
        } else {
            idleMs = 0;
        }
        // The machine moving on by itself where the moment stands: a win counting up (into the credits
        // or the free spins' total), or a win shown after another until each has been shown once (a
        // free spin holds its result until then).
        const int64_t pending = v.Machine()->GetPendingWin();
        const bool showingWins = !v.Machine()->AreWinsAllShown();
        const int32_t shownWin = v.Machine()->GetDisplayedWin();
        step();
        const bool movedOn =
            v.Machine()->GetPendingWin() != pending ||
            (showingWins && (v.Machine()->AreWinsAllShown() || v.Machine()->GetDisplayedWin() != shownWin));
        if (round.moments.back() == before && v.ReelsTurning() && turningMs < TurningMs) {
            turningMs += FrameMs;
        } else if (round.moments.back() == before && !movedOn) {
            sameMs += FrameMs;
        } else {
            sameMs = 0;
            turningMs = 0;
            nextLookMs = ChoiceMs;
        }
        if (v.BackOnTheReels()) continue;
        if (v.Machine()->IsInstaSpin()) {
            if (instaAsked && sameMs >= StallMs) {
                std::ostringstream why;
                why << "the round waits for the player and the developer's insta-spin does not play it ("
                    << round.moments.back() << ")";
                round.failure = why.str();
                return round;
            }
            continue;
        }
        if (sameMs >= nextLookMs && choices < MaxChoices) {
            nextLookMs = sameMs + ChoiceMs;
            // A choice moved nothing when the round stands where it stood as it was made (what it
            // moved at once, as a step it logs, counts) and the screen offers it again as it was (one
            // that took the choice away while the screen plays it out, a walk or a throw, is not dead).
            const bool clickMovedNothing = !lastClicked.empty() && round.moments.back() == beforeLastClick;
            round.actions.push_back(Action{Action::Look, frame});
            if (std::getenv("VARNIX_LEAVE_TRACE"))
                std::cout << "look at frame " << frame << " (" << round.moments.back() << ")\n";
            std::vector<ControlProbe::Target> offered = v.Choices(playControls);
            round.moments.back() = v.Now();
            const Moment beforeChoice = round.moments.back();
            if (clickMovedNothing && std::any_of(offered.begin(), offered.end(),
                                                 [&](const ControlProbe::Target& t) { return t.name == lastClicked; }))
                dead.insert(lastClicked);
            lastClicked.clear();
            offered.erase(std::remove_if(offered.begin(), offered.end(),
                                         [&](const ControlProbe::Target& t) { return dead.count(t.name) > 0; }),
                          offered.end());
            if (!offered.empty()) {
                const ControlProbe::Target& pick = offered[chooser() % offered.size()];
                // The pointer comes to the choice, and the click follows a frame later (a screen may
                // light up what lies under the pointer first, and take only a click on what is lit).
                Action point{Action::Point};
                point.x = pick.rect.x + pick.rect.width / 2.0f;
                point.y = pick.rect.y + pick.rect.height / 2.0f;
                point.control = pick.name;
                act(point);
                step();
                if (pick.drops.empty()) {
                    Action click = point;
                    click.kind = Action::Click;
                    act(click);
                } else {
                    // A piece to drag: pressed where the pointer came, carried over some frames to
                    // a drop the chooser draws, and let go there.
                    const ControlDrop& drop = pick.drops[chooser() % pick.drops.size()];
                    const float toX = drop.rect.x + drop.rect.width / 2.0f;
                    const float toY = drop.rect.y + drop.rect.height / 2.0f;
                    Action drag = point;
                    drag.kind = Action::Drag;
                    drag.control = pick.name + " onto " + drop.name;
                    drag.drag = Action::Press;
                    act(drag);
                    for (int k = 1; k <= CarryFrames; ++k) {
                        step();
                        const float t = static_cast<float>(k) / static_cast<float>(CarryFrames);
                        drag.drag = Action::Carry;
                        drag.x = point.x + (toX - point.x) * t;
                        drag.y = point.y + (toY - point.y) * t;
                        act(drag);
                    }
                    step();
                    drag.drag = Action::Release;
                    act(drag);
                }
                round.moments.back() = v.Now();
                round.choiceFrames.push_back(frame);
                lastClicked = pick.name;
                beforeLastClick = beforeChoice;
                ++choices;
                // A new stretch: the click may take a moment to show.
                sameMs = 0;
                nextLookMs = ChoiceMs;
            }
            continue;
        }
        if (sameMs >= std::max(StallMs, row.patienceMs)) {
            act({Action::InstaOn});
            round.moments.back() = v.Now();
            instaAsked = true;
            sameMs = 0;
        }
    }
    std::ostringstream why;
    why << "the round did not end in " << MaxRoundFrames << " frames after its script (" << round.moments.back() << ")";
    round.failure = why.str();
    return round;
}

// The first frame of each stretch where the round stands still, and the frame of each choice; where
// there are more than MaxLeavePoints, the first after each choice and the win, and the rest spread
// evenly.
std::vector<int> LeavePoints(const Round& round) {
    // Just after a choice the round stands at a point of its own even where the engine shows
    // nothing new (a pick made whose reveal has yet to show, a piece let go).
    const std::set<int> choices(round.choiceFrames.begin(), round.choiceFrames.end());
    std::vector<int> starts;
    for (size_t f = 0; f < round.moments.size(); ++f)
        if (f == 0 || round.moments[f] != round.moments[f - 1] || (round.won[f] && !round.won[f - 1]) ||
            choices.count(static_cast<int>(f)))
            starts.push_back(static_cast<int>(f));
    if (starts.size() <= MaxLeavePoints) return starts;
    std::set<int> chosen;
    auto firstFrom = [&](int frame) {
        const auto it = std::lower_bound(starts.begin(), starts.end(), frame);
        if (it != starts.end()) chosen.insert(*it);
    };
    for (int f : round.choiceFrames)
        firstFrom(f);
    if (round.wonFrame >= 0) firstFrom(round.wonFrame);
    const size_t spread = MaxLeavePoints > chosen.size() ? MaxLeavePoints - chosen.size() : 1;
    for (size_t i = 0; i < spread; ++i)
        chosen.insert(starts[i * (starts.size() - 1) / std::max<size_t>(spread - 1, 1)]);
    return std::vector<int>(chosen.begin(), chosen.end());
}

int32_t Int32At(const std::vector<uint8_t>& record, int offset) {
    return offset >= 0 && static_cast<size_t>(offset) + 4 <= record.size()
               ? static_cast<int32_t>(LittleEndian::Get32(record, static_cast<size_t>(offset)))
               : 0;
}

int64_t Int64At(const std::vector<uint8_t>& record, int offset) {
    return offset >= 0 && static_cast<size_t>(offset) + 8 <= record.size()
               ? static_cast<int64_t>(LittleEndian::Get64(record, static_cast<size_t>(offset)))
               : 0;
}

int64_t Visit::Left::CreditsWon() const {
    return Int64At(record, static_cast<int>(SlotStatsRecord::OffsetCreditsWon));
}

int64_t Visit::Left::MoneyBet() const {
    return Int64At(record, static_cast<int>(SlotStatsRecord::OffsetMoneyBet));
}

// The log lines that hold `text` (none for a null text).
std::vector<std::string> LinesHolding(const std::vector<std::string>& log, const char* text) {
    std::vector<std::string> found;
    if (!text) return found;
    for (const std::string& line : log)
        if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
}

// What the feature paid, in credits: the record's total where it keeps one, else the amounts its
// developer pay lines give (the number right after the row's text, added up over the lines); -1 where
// the row reads neither.
int64_t FeaturePay(const FeatureLeaveRow& row, const std::vector<uint8_t>& record,
                   const std::vector<std::string>& log) {
    if (row.totalOffset >= 0) return Int64At(record, row.totalOffset);
    if (!row.paidLog) return -1;
    int64_t paid = 0;
    const std::string text = row.paidLog;
    for (const std::string& line : LinesHolding(log, row.paidLog)) {
        const size_t at = line.find(text) + text.size();
        paid += std::strtoll(line.c_str() + at, nullptr, 10);
    }
    return paid;
}

// The statistics record's bytes that leaving and playing on may hold apart: the seconds played,
// which the frames playing on takes add to.
bool IsClockField(size_t offset) {
    return offset >= SlotStatsRecord::OffsetSecondsPlayed && offset < SlotStatsRecord::OffsetSecondsPlayed + 4;
}

// How a run ended: leaving at a point, or playing on from it with the insta-spin and cashing out.
struct Ending {
    Visit::Left left;
    int64_t bets = 0;
    int64_t totalBet = 0;
    int64_t startBalance = 0;
    int64_t cents = 0;
    Moment at;
    std::string failure;
    int64_t creditsWonBefore = 0;
    // The credits this run won (the record's total less what visits before it won).
    int64_t CreditsWon() const { return left.CreditsWon() - creditsWonBefore; }
};

// What the feature paid in the run, in credits (see FeaturePay); for a row whose feature pays through
// its spin's evaluation, all the run won.
int64_t FeaturePaid(const FeatureLeaveRow& row, const Ending& e) {
    if (row.paysWithSpinWhy) return e.CreditsWon();
    return FeaturePay(row, e.left.record, e.left.log);
}

// Takes the round's steps up to `frames` in a fresh visit; false when the visit does not stand where the
// round stood (asked only of a visit from the round's own seed).
bool Reach(Visit& v, const Round& round, int frames, std::string& failure, bool sameSeed = true) {
    if (!v.Open()) {
        failure = "the machine could not be opened";
        return false;
    }
    size_t next = 0;
    for (int f = 0; f <= frames; ++f) {
        while (next < round.actions.size() && round.actions[next].frame == f)
            v.Do(round.actions[next++]);
        if (f == frames) break;
        v.Frame();
    }
    if (sameSeed && v.Now() != round.moments[static_cast<size_t>(frames)]) {
        std::ostringstream why;
        why << "the visit is not where the round was (" << v.Now() << ")";
        failure = why.str();
        return false;
    }
    return true;
}

Ending Finish(Visit& v, bool reached, const std::string& failure) {
    Ending e;
    e.failure = failure;
    e.startBalance = v.StartBalance();
    e.creditsWonBefore = v.StartCreditsWon();
    e.cents = v.Cents();
    if (!reached) return e;
    e.at = v.Now();
    e.totalBet = v.FirstBet();
    e.left = v.Leave();
    // The bets the meter saw, and a bet leaving itself took (a spin the machine owes the player that
    // costs a bet, played at once): that one only the record shows, the meter being cashed out.
    const int64_t recorded = (e.left.MoneyBet() - v.StartMoneyBet()) / e.cents;
    e.bets = std::max(v.Bets(), recorded);
    return e;
}

// Leaves the machine at the round's point `frames`.
Ending LeaveAt(const FeatureLeaveRow& row, const Round& round, int frames, std::unique_ptr<Visit>& kept) {
    kept = std::make_unique<Visit>(row, round.seed);
    std::string failure;
    const bool reached = Reach(*kept, round, frames, failure);
    return Finish(*kept, reached, failure);
}

// Plays the round on from where the visit stands with the insta-spin, to its end; false (with why)
// when it does not end.
bool PlayOn(Visit& v, std::string& failure) {
    // The insta-spin plays every feature on; once the machine is back on the reels it is switched
    // off (left on, it would spin again by itself as soon as the win is counted), so that what the
    // spin starts after its count-up (an extra feature) still comes, and is played on by the
    // insta-spin in turn.
    uint32_t idleMs = 0;
    int played = 0;
    while (played < MaxRoundFrames && v.Machine()->GetPhase() != v.Machine()->GetFeaturePhases().handPay) {
        if (v.BackOnTheReels()) {
            if (v.Machine()->IsInstaSpin()) v.Do(Action{Action::InstaOff});
        } else if (!v.Machine()->IsInstaSpin() && !v.ReelsTurning() && v.Machine()->GetPhase() != PhaseSpinning) {
            // A spin already turning lands as it turns; the insta-spin takes over from its landing
            // (a machine may judge its trigger by the insta-spin, as Quilbray's pays its bonus flat).
            v.Do(Action{Action::InstaOn});
        }
        if (v.WaitsForASpin()) {
            idleMs += FrameMs;
            if (idleMs >= IdleEndMs) return true;
        } else {
            idleMs = 0;
        }
        v.Frame();
        ++played;
    }
    if (played < MaxRoundFrames) return true;
    std::ostringstream why;
    why << "playing on with the insta-spin did not end the round in " << MaxRoundFrames << " frames (" << v.Now()
        << ")";
    failure = why.str();
    return false;
}

// Plays on from the round's point `frames` with the insta-spin, to the round's end, and cashes out.
Ending PlayOnFrom(const FeatureLeaveRow& row, const Round& round, int frames) {
    Visit v(row, round.seed);
    std::string failure;
    bool reached = Reach(v, round, frames, failure);
    if (reached) reached = PlayOn(v, failure);
    return Finish(v, reached, failure);
}

std::string TestName(const testing::TestParamInfo<FeatureLeaveRow>& info) {
    std::string name = info.param.machine;
    name += "_";
    name += info.param.feature ? info.param.feature : "NoFeature";
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_" + std::to_string(info.index);
}

class LeavingAnyFeature : public testing::TestWithParam<FeatureLeaveRow> {
protected:
    static void SetUpTestSuite() { MachineRegistrations::RegisterMachines(); }
    static void TearDownTestSuite() { MachineRegistrations::UnregisterMachines(); }
};

// The leave log of one leave: every line of the machine well made ("...; paid <N> credits"), and the
// lines adding up to what leaving put on the credit meter.
void CheckLeaveLog(const Visit::Left& left, const char* what) {
    std::ostringstream lines;
    for (const LeaveLogLines::Line& line : left.leaveLines) {
        lines << "\n    " << line.text;
        EXPECT_TRUE(line.wellMade) << what << " logged a line that does not end \"paid <N> credits\": " << line.text;
    }
    EXPECT_EQ(LeaveLogLines::Sum(left.leaveLines), left.meterPaid)
        << what << " put " << left.meterPaid << " credits on the meter, and its leave log says:" << lines.str();
}

// The checks of one leave: the money, the record and going back in, against the row's rules.
void CheckLeaving(const FeatureLeaveRow& row, const Round& round, int frames, const Ending& leave, Visit& kept) {
    ASSERT_FALSE(leave.left.record.empty()) << "no statistics record after leaving";
    const int64_t creditsWon = leave.CreditsWon();
    EXPECT_EQ(leave.left.balance, leave.startBalance + (creditsWon - leave.bets) * leave.cents)
        << "the money paid and the credits won the record holds differ (bets " << leave.bets << ", credits won "
        << creditsWon << ", " << leave.cents << " cents a credit)";
    if (round.won[static_cast<size_t>(frames)]) {
        if (row.roundsOffset >= 0) {
            EXPECT_EQ(Int32At(leave.left.record, row.roundsOffset), 1)
                << "the feature's rounds at " << row.roundsOffset;
        }
        const int64_t pay = FeaturePaid(row, leave);
        if (pay >= 0 && leave.totalBet > 0) {
            const double paid = static_cast<double>(pay) / static_cast<double>(leave.totalBet);
            EXPECT_GE(paid, row.least) << "the feature paid " << paid << " total bets";
            EXPECT_LE(paid, row.most) << "the feature paid " << paid << " total bets";
        }
    }
    CheckLeaveLog(leave.left, "leaving");
    const Visit::Left again = kept.ReturnAndLeave();
    EXPECT_EQ(again.balance, leave.left.balance) << "going back in and out again changed the balance";
    CheckLeaveLog(again, "going back in and out again");
    EXPECT_EQ(again.meterPaid, 0) << "going back in and out again paid more";
    EXPECT_EQ(Int64At(again.record, static_cast<int>(SlotStatsRecord::OffsetCreditsWon)), creditsWon);
    if (row.roundsOffset >= 0) {
        EXPECT_EQ(Int32At(again.record, row.roundsOffset), Int32At(leave.left.record, row.roundsOffset));
    }
}

// Leaving pays and records what playing on with the insta-spin pays and records, to the credit.
void CheckLikePlayingOn(const FeatureLeaveRow& row, const Ending& leave, const Ending& playOn) {
    const int64_t leaveFeature = FeaturePaid(row, leave);
    const int64_t playFeature = FeaturePaid(row, playOn);
    // The whole statistics record, every block of it (the feature's and any other a round may be
    // recorded in), but the seconds played.
    std::ostringstream recordApart;
    if (leave.left.record.size() != playOn.left.record.size()) {
        recordApart << " of " << leave.left.record.size() << " bytes against " << playOn.left.record.size();
    } else {
        for (size_t at = 0; at < leave.left.record.size(); ++at)
            if (!IsClockField(at) && leave.left.record[at] != playOn.left.record[at])
                recordApart << " " << at << " (" << static_cast<int>(leave.left.record[at]) << " against "
                            << static_cast<int>(playOn.left.record[at]) << ")";
    }
    const bool same = leave.left.balance == playOn.left.balance && leave.CreditsWon() == playOn.CreditsWon() &&
                      recordApart.str().empty() && leaveFeature == playFeature && leave.bets == playOn.bets &&
                      LinesHolding(leave.left.log, row.paidLog) == LinesHolding(playOn.left.log, row.paidLog);
    if (same) return;
    std::ostringstream lines;
    for (const std::string& l : LinesHolding(leave.left.log, row.paidLog))
        lines << "\n    leaving:     " << l;
    for (const std::string& l : LinesHolding(playOn.left.log, row.paidLog))
        lines << "\n    playing on:  " << l;
    ADD_FAILURE() << "leaving is not playing on: balance " << leave.left.balance << " against " << playOn.left.balance
                  << ", credits won " << leave.CreditsWon() << " against " << playOn.CreditsWon() << ", bets "
                  << leave.bets << " against " << playOn.bets << ", feature rounds "
                  << Int32At(leave.left.record, row.roundsOffset) << " against "
                  << Int32At(playOn.left.record, row.roundsOffset) << ", feature pay " << leaveFeature << " against "
                  << playFeature << (recordApart.str().empty() ? "" : ", the record's bytes at") << recordApart.str()
                  << lines.str();
    std::printf("LEAVE-MISMATCH %s | %s | point %s | leave won %lld, play on won %lld (feature %lld / %lld)\n",
                row.machine, row.feature, testing::PrintToString(leave.at).c_str(),
                static_cast<long long>(leave.CreditsWon()), static_cast<long long>(playOn.CreditsWon()),
                static_cast<long long>(leaveFeature), static_cast<long long>(playFeature));
}

// With VARNIX_LEAVE_TRACE, what the two runs logged from the point on.
void TraceEndings(const Round& round, int frames, const Ending& leave, const Ending& playOn) {
    if (!std::getenv("VARNIX_LEAVE_TRACE")) return;
    const size_t from = round.moments[static_cast<size_t>(frames)].logLines;
    std::cout << "point " << frames << ":\n";
    for (size_t i = from; i < leave.left.log.size(); ++i)
        std::cout << "  leaving:    " << leave.left.log[i] << "\n";
    for (size_t i = from; i < playOn.left.log.size(); ++i)
        std::cout << "  playing on: " << playOn.left.log[i] << "\n";
}

void TraceRound(const Round& round, const std::vector<int>& points) {
    if (!std::getenv("VARNIX_LEAVE_TRACE")) return;
    // The round as played, for finding out why a point fails: its actions and distinct moments.
    std::printf("round of seed %u, choice seed %u\n", round.seed, round.choiceSeed);
    const char* const dragSteps[] = {"press", "carry", "release"};
    for (const Action& a : round.actions) {
        if (a.kind == Action::Drag)
            std::printf("action %d at frame %d (drag %s at %g,%g, %s)\n", static_cast<int>(a.kind), a.frame,
                        dragSteps[a.drag], a.x, a.y, a.control.c_str());
        else
            std::printf("action %d at frame %d (code %d%s%s)\n", static_cast<int>(a.kind), a.frame, a.code,
                        a.control.empty() ? "" : ", ", a.control.c_str());
    }
    for (int f : points)
        std::cout << "point " << f << ": " << round.moments[static_cast<size_t>(f)] << "\n";
}

// Exact rows: every leave point of the round against a twin that plays on from it.
void CheckEveryPoint(const FeatureLeaveRow& row, const Round& round) {
    const std::vector<int> points = LeavePoints(round);
    TraceRound(round, points);
    for (int frames : points) {
        SCOPED_TRACE(testing::Message() << "choice seed " << round.choiceSeed << ", left after " << frames
                                        << " frames at " << round.moments[static_cast<size_t>(frames)]);
        std::unique_ptr<Visit> kept;
        const Ending leave = LeaveAt(row, round, frames, kept);
        ASSERT_TRUE(leave.failure.empty()) << leave.failure;
        CheckLeaving(row, round, frames, leave, *kept);
        // One visit at a time: a visit's driver holds the clock, the log and the player's files.
        kept.reset();
        // While a reel turns, what the generator gives next depends on the frames the reels take
        // (each turning reel draws a fresh stop delay every frame until it is due): such points are
        // held to playing on by their means over many seeds (CheckTheLaunchMeans, CheckTheTurningMeans),
        // as are those of a row that cannot draw as playing on does (CheckTheMeans).
        const size_t at = static_cast<size_t>(frames);
        if (round.exact[at] && !round.turning[at]) {
            const Ending playOn = PlayOnFrom(row, round, frames);
            ASSERT_TRUE(playOn.failure.empty()) << playOn.failure;
            TraceEndings(round, frames, leave, playOn);
            CheckLikePlayingOn(row, leave, playOn);
        } else if ((row.ownPaidLog || row.ownBlock) && round.won[at] && round.ownExact[at] && !round.turning[at]) {
            // What follows the feature's own round draws apart; the round itself does not.
            const Ending playOn = PlayOnFrom(row, round, frames);
            ASSERT_TRUE(playOn.failure.empty()) << playOn.failure;
            TraceEndings(round, frames, leave, playOn);
            if (row.ownPaidLog) {
                const std::vector<std::string> leaving = LinesHolding(leave.left.log, row.ownPaidLog);
                const std::vector<std::string> playingOn = LinesHolding(playOn.left.log, row.ownPaidLog);
                ASSERT_FALSE(leaving.empty()) << "leaving logged no \"" << row.ownPaidLog << "\"";
                ASSERT_FALSE(playingOn.empty()) << "playing on logged no \"" << row.ownPaidLog << "\"";
                EXPECT_EQ(leaving.front(), playingOn.front()) << "the feature's own round paid otherwise leaving";
            }
            if (row.ownBlock) {
                EXPECT_EQ(Int32At(leave.left.record, row.roundsOffset), Int32At(playOn.left.record, row.roundsOffset))
                    << "leaving recorded other rounds of the feature at " << row.roundsOffset;
                EXPECT_EQ(Int64At(leave.left.record, row.totalOffset), Int64At(playOn.left.record, row.totalOffset))
                    << "leaving recorded another total of the feature at " << row.totalOffset;
            }
        }
        if (testing::Test::HasFatalFailure()) return;
    }
}

// The means of two samples of what leaving and playing on won (total bets) agree within three
// standard errors of their difference, either way.
void ExpectSameMeans(const std::vector<double>& leaving, const std::vector<double>& playingOn, const char* what) {
    auto meanAndVariance = [](const std::vector<double>& xs, double& mean, double& variance) {
        mean = 0.0;
        for (double x : xs)
            mean += x;
        mean /= static_cast<double>(xs.size());
        variance = 0.0;
        for (double x : xs)
            variance += (x - mean) * (x - mean);
        variance /= static_cast<double>(xs.size() > 1 ? xs.size() - 1 : 1);
    };
    double means[2];
    double variances[2];
    meanAndVariance(leaving, means[0], variances[0]);
    meanAndVariance(playingOn, means[1], variances[1]);
    const double error = std::sqrt(variances[0] / static_cast<double>(leaving.size()) +
                                   variances[1] / static_cast<double>(playingOn.size()));
    EXPECT_LE(std::fabs(means[0] - means[1]), 3.0 * error + 1e-9)
        << what << ": over " << leaving.size() << " seeds leaving won " << means[0]
        << " total bets on average, playing on " << means[1] << " (standard error of the difference " << error << ")";
}

// Two samples taken in pairs (a leave and its twin from one seed at one point): the mean of their
// differences is 0 within three standard errors of it. What both runs of a pair share (a pick'em
// drawn alike before what the clock draws apart) cancels, so a difference leaving adds every time
// shows against the spread of the differences alone.
void ExpectSamePairedMeans(const std::vector<double>& leaving, const std::vector<double>& playingOn,
                           const std::string& what) {
    const size_t n = std::min(leaving.size(), playingOn.size());
    if (n == 0) return;
    double mean = 0.0;
    for (size_t i = 0; i < n; ++i)
        mean += leaving[i] - playingOn[i];
    mean /= static_cast<double>(n);
    double variance = 0.0;
    for (size_t i = 0; i < n; ++i)
        variance += (leaving[i] - playingOn[i] - mean) * (leaving[i] - playingOn[i] - mean);
    variance /= static_cast<double>(n > 1 ? n - 1 : 1);
    const double error = std::sqrt(variance / static_cast<double>(n));
    EXPECT_LE(std::fabs(mean), 3.0 * error + 1e-9)
        << what << ": over " << n << " seeds leaving came to " << mean
        << " more than playing on on average, in pairs from one seed (standard error " << error << ")";
}

// What a leave and its twin that plays on came to, for comparing their means: the credits won and
// what the feature paid, in total bets, and the feature's rounds.
struct MeanSamples {
    std::vector<double> won[2];
    std::vector<double> paid[2];
    std::vector<double> rounds[2];
};

// Over MeanSeeds seeds, each at one of `points` in turn, the round's steps taken to the point from
// the round's own seed, the generator seeded afresh there (the same for both runs), then leaving in
// one run and playing on in the other: the means of what they won, what the feature paid and its
// rounds agree.
void CompareByMeans(const FeatureLeaveRow& row, const Round& round, const std::vector<int>& points, const char* what) {
    MeanSamples samples;
    for (int i = 0; i < MeanSeeds; ++i) {
        const int frames = points[static_cast<size_t>(i) % points.size()];
        const uint32_t seed = row.seed + 1000u + static_cast<uint32_t>(i);
        Ending ends[2];
        for (int k = 0; k < 2; ++k) {
            Visit v(row, round.seed);
            std::string failure;
            bool reached = Reach(v, round, frames, failure);
            SeedRandom(seed);
            if (reached && k == 1) reached = PlayOn(v, failure);
            ends[k] = Finish(v, reached, failure);
            ASSERT_TRUE(ends[k].failure.empty()) << ends[k].failure << " (point " << frames << ")";
        }
        if (ends[0].totalBet <= 0) continue;
        for (int k = 0; k < 2; ++k) {
            const double totalBet = static_cast<double>(ends[k].totalBet);
            samples.won[k].push_back(static_cast<double>(ends[k].CreditsWon()) / totalBet);
            samples.paid[k].push_back(static_cast<double>(FeaturePaid(row, ends[k])) / totalBet);
            samples.rounds[k].push_back(static_cast<double>(Int32At(ends[k].left.record, row.roundsOffset)));
        }
        if (std::getenv("VARNIX_LEAVE_TRACE"))
            std::printf("seed %u at point %d: leaving won %lld, playing on %lld\n", seed, frames,
                        static_cast<long long>(ends[0].CreditsWon()), static_cast<long long>(ends[1].CreditsWon()));
    }
    ASSERT_GE(samples.won[0].size(), static_cast<size_t>(MeanSeeds) * 9 / 10) << "too few leaves reached the feature";
    const std::string name = what;
    ExpectSameMeans(samples.won[0], samples.won[1], (name + ": what the visit won").c_str());
    ExpectSamePairedMeans(samples.won[0], samples.won[1], name + ": what the visit won");
    if (row.paysWithSpinWhy || row.totalOffset >= 0 || row.paidLog)
        ExpectSamePairedMeans(samples.paid[0], samples.paid[1], name + ": what the feature paid");
    if (row.roundsOffset >= 0)
        ExpectSamePairedMeans(samples.rounds[0], samples.rounds[1], name + ": the feature's rounds");
}

// Leaving while the reels of a spin after the round's first turn (a free spin, a re-spin) pays on
// average what playing on from there pays: over many seeds, each at another of the round's points
// while such a spin's reels turn, spin after spin, leaving and playing on win, pay and record alike
// on average.
void CheckTheTurningMeans(const FeatureLeaveRow& row, const Round& round) {
    // The first frame the round's first spin has landed in.
    size_t firstLanded = 0;
    while (firstLanded < round.turning.size() && !round.turning[firstLanded])
        ++firstLanded;
    while (firstLanded < round.turning.size() && round.turning[firstLanded])
        ++firstLanded;
    std::vector<int> points;
    for (int f : LeavePoints(round))
        if (static_cast<size_t>(f) > firstLanded && round.turning[static_cast<size_t>(f)]) points.push_back(f);
    if (points.empty()) return;
    CompareByMeans(row, round, points, "leaving while a later spin's reels turn");
}

// Rows that cannot draw alike: over many seeds, leaving at a point of the round after the feature is
// won (each seed at another of its points, the generator seeded afresh there for both runs) pays on
// average what playing on from there pays.
void CheckTheMeans(const FeatureLeaveRow& row) {
    const Round round = PlayRound(row, row.seed, 0);
    ASSERT_TRUE(round.failure.empty() && round.wonFrame >= 0) << round.failure;
    std::vector<int> wonAt;
    for (int f : LeavePoints(round))
        if (round.won[static_cast<size_t>(f)]) wonAt.push_back(f);
    ASSERT_FALSE(wonAt.empty()) << "no leave point after the feature was won";
    CompareByMeans(row, round, wonAt, row.inexactWhy);
}

// The row's first spin is a developer outcome that wins the feature: leaving while its reels turn
// leaves a feature that is already the player's.
bool LaunchesTheFeature(const FeatureLeaveRow& row) {
    if (row.wonWhen) return false;
    for (const std::string& step : SplitScript(row.script)) {
        if (step == "B") return true;
        if (step == "M" || step.rfind("wait=", 0) == 0 || step.rfind("frames=", 0) == 0) return false;
    }
    return false;
}

// Leaving while the reels of the round's first spin turn pays on average what playing on from there
// pays: over many seeds, what the two win, in total bets, differs by at most three standard errors
// of the difference of their means, either way. The runs share one game root.
void CheckTheLaunchMeans(const FeatureLeaveRow& row) {
    const Round launch = PlayRound(row, row.seed, 0, true);
    ASSERT_TRUE(launch.failure.empty() && !launch.moments.empty()) << launch.failure;
    const int frames = static_cast<int>(launch.moments.size()) - 1;
    HeadlessMachineDriver driver(DriverOptions(row, row.seed));
    std::vector<double> won[2];
    for (int i = 0; i < MeanSeeds; ++i) {
        const uint32_t seed = row.seed + 1000u + static_cast<uint32_t>(i);
        Ending ends[2];
        for (int k = 0; k < 2; ++k) {
            Visit v(row, seed, &driver);
            std::string failure;
            bool reached = Reach(v, launch, frames, failure, false);
            if (reached && k == 1) reached = PlayOn(v, failure);
            ends[k] = Finish(v, reached, failure);
            ASSERT_TRUE(ends[k].failure.empty()) << ends[k].failure;
        }
        if (ends[0].totalBet <= 0) continue;
        if (std::getenv("VARNIX_LEAVE_TRACE")) {
            std::printf("seed %u: leaving won %lld, playing on %lld\n", seed,
                        static_cast<long long>(ends[0].CreditsWon()), static_cast<long long>(ends[1].CreditsWon()));
            for (int e = 0; e < 2; ++e)
                for (const std::string& line : ends[e].left.log)
                    if (line.find("paid") != std::string::npos || line.find("Paid") != std::string::npos)
                        std::printf("  %s %s\n", e == 0 ? "leaving:   " : "playing on:", line.c_str());
        }
        for (int k = 0; k < 2; ++k)
            won[k].push_back(static_cast<double>(ends[k].CreditsWon()) / static_cast<double>(ends[k].totalBet));
    }
    ASSERT_GE(won[0].size(), static_cast<size_t>(MeanSeeds) * 9 / 10) << "too few spins were launched";
    ExpectSameMeans(won[0], won[1], "leaving while the first spin's reels turn");
}

TEST_P(LeavingAnyFeature, PaysWhatPlayingOnPaysOnceAndRecordsItOnce) {
    const FeatureLeaveRow& row = GetParam();
    if (!row.feature) GTEST_SKIP() << row.machine << " has no feature";
    Round round = PlayRound(row, row.seed, 0);
    ASSERT_FALSE(round.moments.empty()) << round.failure;
    EXPECT_TRUE(round.failure.empty()) << round.failure;
    ASSERT_GE(round.wonFrame, 0) << "the round never won the feature (\"" << row.wonWhen << "\" never logged)";
    CheckEveryPoint(row, round);
    if (HasFatalFailure()) return;
    if (!row.inexactWhy && !std::getenv("VARNIX_LEAVE_NO_MEANS")) CheckTheTurningMeans(row, round);
    if (HasFatalFailure()) return;
    // Other choices lead to other points.
    for (uint32_t choiceSeed = 1; choiceSeed < ChoiceSeeds && !round.choiceFrames.empty(); ++choiceSeed) {
        round = PlayRound(row, row.seed, choiceSeed);
        ASSERT_TRUE(round.failure.empty()) << round.failure;
        CheckEveryPoint(row, round);
        if (HasFatalFailure()) return;
    }
    if (row.inexactWhy) CheckTheMeans(row);
    if (HasFatalFailure()) return;
    if (!std::getenv("VARNIX_LEAVE_NO_MEANS") && LaunchesTheFeature(row)) CheckTheLaunchMeans(row);
}

INSTANTIATE_TEST_SUITE_P(FeatureLeaves, LeavingAnyFeature, testing::ValuesIn(AllRows()), TestName);

// Every machine the game registers has its rows (a machine without a feature has one saying so), and
// every row names a registered machine, reads what its feature paid (or says why it cannot) and gives
// the rule that lets the feature pay nothing where its least is 0.
TEST(FeatureLeaveTable, HoldsEveryRegisteredMachine) {
    MachineRegistrations::RegisterMachines();
    const std::vector<int32_t> ids = MachineRegistrations::RegisteredMachineIds();
    MachineRegistrations::UnregisterMachines();
    std::set<int32_t> rowed;
    for (const FeatureLeaveRow& row : AllRows()) {
        rowed.insert(row.gameId);
        EXPECT_NE(std::find(ids.begin(), ids.end(), row.gameId), ids.end())
            << row.machine << " (" << row.gameId << ") is not registered";
        if (row.feature) {
            EXPECT_LE(row.least, row.most) << row.machine << " " << row.feature;
            EXPECT_GT(row.most, 0.0) << row.machine << " " << row.feature;
            EXPECT_TRUE(row.totalOffset >= 0 || row.paidLog || row.noPayWhy || row.paysWithSpinWhy)
                << row.machine << " " << row.feature << " reads nothing of what the feature paid";
            EXPECT_TRUE(row.least > 0.0 || row.zeroWhy)
                << row.machine << " " << row.feature << " has a least of 0 without the rule that lets it pay nothing";
            EXPECT_TRUE((!row.exactFrom && !row.ownPaidLog && !row.ownBlock) || row.inexactWhy)
                << row.machine << " " << row.feature << " says where it draws alike again without why it may not";
            EXPECT_TRUE(!row.ownBlock || (row.roundsOffset >= 0 && row.totalOffset >= 0))
                << row.machine << " " << row.feature << " holds its block to playing on without saying where it is";
            EXPECT_TRUE(row.patienceMs <= StallMs || row.patientWhy)
                << row.machine << " " << row.feature << " waits longer than the table without the machine's reason";
        }
    }
    for (int32_t id : ids)
        EXPECT_TRUE(rowed.count(id)) << "game " << id << " is registered but has no row in the leave table";
}

} // namespace FeatureLeaveTesting
