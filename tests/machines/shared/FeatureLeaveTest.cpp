// Leaving never loses a won feature, on any machine: for each feature of each machine the game
// registers (a row of FeatureLeaveRow.h's table, typed from the machine's rules), the round that wins
// it is played once from its spin's launch to its end, noting after every frame where the round
// stands; the machine is then left at each distinct point of that round, in a run of its own, and at
// every point:
//   - the balance on disk is the start, less the bets, plus the credits won that the machine's
//     statistics record holds (nothing lost or paid twice between the money and the record);
//   - the feature's round is recorded exactly once, and what it paid lies between the row's least
//     and most;
//   - going back into the machine and leaving again pays and records nothing more.
// A machine the factory registers without a row fails the test, so a new machine cannot skip it.
#include "FeatureLeaveRow.h"

#include "app/MachineRegistrations.h"
#include "platform/Log.h"
#include "progress/StatsRecordLayouts.h"
#include "progress/StatsManager.h"
#include "progress/SlotStatsRecord.h"
#include "slots/common/SlotMachineBase.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <cstdlib>
#include <map>
#include <memory>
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
// Where the machine waits this long with nothing changing, the player is taken to be asked for a
// choice: the insta-spin is switched on.
constexpr uint32_t StallMs = 4000;
// The round is over once the machine has waited for the next spin this long.
constexpr uint32_t IdleEndMs = 4500;
// No round runs longer (in frames of FrameMs).
constexpr int MaxRoundFrames = 40000;
// The leave points of a row: every distinct point up to this many, else this many spread evenly.
constexpr size_t MaxLeavePoints = 28;

std::vector<FeatureLeaveRow> AllRows() {
    using Group = const std::vector<FeatureLeaveRow>& (*)();
    const Group groups[] = {&FeatureLeaveRowsEdition,       &FeatureLeaveRowsDownloadsAtoC, &FeatureLeaveRowsDownloadsDtoF,
                            &FeatureLeaveRowsDownloadsGtoK, &FeatureLeaveRowsDownloadsLtoO, &FeatureLeaveRowsDownloadsPtoS,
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

// A step of the round as the run took it: before frame `frame` (counted from the first step).
struct Action {
    enum Kind { Key, MaxBet, Click, InstaOn, InstaOff } kind = Key;
    int frame = 0;
    int code = 0;
    float x = 0.0f;
    float y = 0.0f;
};

// One visit of the machine: a fresh game root and player, the machine loaded and money inserted.
class Visit {
public:
    explicit Visit(const FeatureLeaveRow& row) : row_(row) {
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer().FrameMs(FrameMs);
        options.seed = row.seed;
        options.moneyWorld = row.world;
        driver_ = std::make_unique<HeadlessMachineDriver>(options);
        m_ = driver_->StartGame(row.gameId);
    }

    bool Open() {
        if (!m_ || !driver_->Load()) return false;
        startBalance_ = driver_->BalanceOnDisk(row_.world);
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
        case Action::InstaOn:
            m_->SetInstaSpin(true);
            break;
        case Action::InstaOff:
            m_->SetInstaSpin(false);
            break;
        }
        NoteBets();
    }

    void Frame() {
        driver_->Frame();
        NoteBets();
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

    // Out of every feature: the reels on show, outside free spins, the spin's win counting up or paid.
    bool BackOnTheReels() const {
        const int phase = m_->GetPhase();
        return m_->GetScreen() == ScreenReels && !m_->IsInFreeSpins() &&
               (phase == PhaseReady || phase == PhaseInsertMoney || phase == PhaseShowingWin);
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
    };

    Left Leave() {
        const int size = GetStatsRecordSize(row_.gameId);
        driver_->Leave();
        return Read(size);
    }

    // Back into the machine, loaded, and out again.
    Left ReturnAndLeave() {
        const int size = GetStatsRecordSize(row_.gameId);
        if (!driver_->StartGame(row_.gameId) || !driver_->Load()) return {};
        driver_->Leave();
        return Read(size);
    }

    SlotMachineBase* Machine() const { return m_; }
    int64_t StartBalance() const { return startBalance_; }
    int64_t Cents() const { return cents_; }
    int64_t Bets() const { return bets_; }
    int64_t FirstBet() const { return firstBet_; }
    const std::vector<std::string>& Log() const { return driver_->LogLines(); }

private:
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
        return left;
    }

    const FeatureLeaveRow& row_;
    std::unique_ptr<HeadlessMachineDriver> driver_;
    SlotMachineBase* m_ = nullptr;
    int64_t startBalance_ = -1;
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
// (moments[f] is where the round stands once f frames have run after the first action).
struct Round {
    std::vector<Action> actions;
    std::vector<Moment> moments;
    std::vector<bool> won; // the feature is the player's by then (after the frames)
    int wonFrame = -1;
    std::string failure; // why the round could not be played to its end
};

Round PlayRound(const FeatureLeaveRow& row) {
    Round round;
    Visit v(row);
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
        const bool won = !row.wonWhen || v.Logged(row.wonWhen, logFrom);
        if (won && round.wonFrame < 0) round.wonFrame = frame;
        round.won.push_back(won);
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
    // The round runs to its end; where it waits for the player, the insta-spin plays for them.
    uint32_t sameMs = 0;
    uint32_t idleMs = 0;
    bool instaAsked = false;
    while (frame < MaxRoundFrames) {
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
        step();
        sameMs = round.moments.back() == before ? sameMs + FrameMs : 0;
        if (sameMs >= StallMs && !v.BackOnTheReels()) {
            if (v.Machine()->IsInstaSpin()) {
                if (instaAsked) {
                    std::ostringstream why;
                    why << "the round waits for the player and the developer's insta-spin does not play it ("
                        << round.moments.back() << ")";
                    round.failure = why.str();
                    return round;
                }
            } else {
                act({Action::InstaOn});
                round.moments.back() = v.Now();
                instaAsked = true;
            }
            sameMs = 0;
        }
    }
    std::ostringstream why;
    why << "the round did not end in " << MaxRoundFrames << " frames (" << round.moments.back() << ")";
    round.failure = why.str();
    return round;
}

// The first frame of each stretch where the round stands still, spread over at most MaxLeavePoints.
std::vector<int> LeavePoints(const Round& round) {
    std::vector<int> starts;
    for (size_t f = 0; f < round.moments.size(); ++f)
        if (f == 0 || round.moments[f] != round.moments[f - 1] || (round.won[f] && !round.won[f - 1]))
            starts.push_back(static_cast<int>(f));
    if (starts.size() <= MaxLeavePoints) return starts;
    std::vector<int> chosen;
    for (size_t i = 0; i < MaxLeavePoints; ++i)
        chosen.push_back(starts[i * (starts.size() - 1) / (MaxLeavePoints - 1)]);
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    return chosen;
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

TEST_P(LeavingAnyFeature, PaysTheFeatureOnceAndRecordsItOnce) {
    const FeatureLeaveRow& row = GetParam();
    if (!row.feature) GTEST_SKIP() << row.machine << " has no feature";
    const Round round = PlayRound(row);
    ASSERT_FALSE(round.moments.empty()) << round.failure;
    EXPECT_TRUE(round.failure.empty()) << round.failure;
    ASSERT_GE(round.wonFrame, 0) << "the round never won the feature (\"" << row.wonWhen << "\" never logged)";
    const std::vector<int> points = LeavePoints(round);
    if (std::getenv("VARNIX_LEAVE_TRACE")) {
        // The round as played, for finding out why a point fails: its actions and distinct moments.
        for (const Action& a : round.actions)
            std::printf("action %d at frame %d (code %d)\n", static_cast<int>(a.kind), a.frame, a.code);
        for (int f : points)
            std::cout << "point " << f << ": " << round.moments[static_cast<size_t>(f)] << "\n";
    }
    for (int frames : points) {
        SCOPED_TRACE(testing::Message() << "left after " << frames << " frames at " << round.moments[frames]);
        Visit v(row);
        ASSERT_TRUE(v.Open());
        size_t next = 0;
        for (int f = 0; f <= frames; ++f) {
            while (next < round.actions.size() && round.actions[next].frame == f)
                v.Do(round.actions[next++]);
            if (f == frames) break;
            v.Frame();
        }
        ASSERT_EQ(v.Now(), round.moments[frames]) << "the visit is not where the round was";
        const int64_t bets = v.Bets();
        const int64_t totalBet = v.FirstBet();
        const int64_t cents = v.Cents();
        const Visit::Left left = v.Leave();
        ASSERT_FALSE(left.record.empty()) << "no statistics record after leaving";
        const int64_t creditsWon = Int64At(left.record, static_cast<int>(SlotStatsRecord::OffsetCreditsWon));
        EXPECT_EQ(left.balance, v.StartBalance() + (creditsWon - bets) * cents)
            << "the money paid and the credits won the record holds differ (bets " << bets << ", credits won "
            << creditsWon << ", " << cents << " cents a credit)";
        if (round.won[static_cast<size_t>(frames)]) {
            if (row.roundsOffset >= 0) {
                EXPECT_EQ(Int32At(left.record, row.roundsOffset), 1) << "the feature's rounds at " << row.roundsOffset;
            }
            if (row.totalOffset >= 0 && totalBet > 0) {
                const double paid = static_cast<double>(Int64At(left.record, row.totalOffset)) / totalBet;
                EXPECT_GE(paid, row.least) << "the feature paid " << paid << " total bets";
                EXPECT_LE(paid, row.most) << "the feature paid " << paid << " total bets";
            }
        }
        const Visit::Left again = v.ReturnAndLeave();
        EXPECT_EQ(again.balance, left.balance) << "going back in and out again changed the balance";
        EXPECT_EQ(Int64At(again.record, static_cast<int>(SlotStatsRecord::OffsetCreditsWon)), creditsWon);
        if (row.roundsOffset >= 0) {
            EXPECT_EQ(Int32At(again.record, row.roundsOffset), Int32At(left.record, row.roundsOffset));
        }
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(FeatureLeaves, LeavingAnyFeature, testing::ValuesIn(AllRows()), TestName);

// Every machine the game registers has its rows (a machine without a feature has one saying so), and
// every row names a registered machine.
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
        }
    }
    for (int32_t id : ids)
        EXPECT_TRUE(rowed.count(id)) << "game " << id << " is registered but has no row in the leave table";
}

} // namespace FeatureLeaveTesting
