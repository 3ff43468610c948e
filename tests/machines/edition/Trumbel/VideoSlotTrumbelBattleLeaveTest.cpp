// Leaving the Trumbel machine anywhere in its battle: an attack under way, a leader special playing,
// the round's end or a result waiting for its click, after the click, between the rounds. Wherever
// the player leaves, the battle is played out at once and the free spins are paid once, multiplied
// as the result multiplies them, and recorded once.
#include "machines/edition/Trumbel/VideoSlotTrumbel.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "machines/edition/Trumbel/TrumbelPayRules.h"
#include "machines/edition/Trumbel/TrumbelProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace T = VideoSlotTrumbelTables;
using namespace LittleEndian;
using namespace TrumbelTesting;

namespace {

// The machine with every free spin landing on chosen stops (row 1), as the developer's forced
// stops land a spin, whether the spin is played or played at once on leaving.
class BattleAtStops : public TrumbelProbe {
public:
    using TrumbelProbe::TrumbelProbe;
    void ArmFirstOutcome() {
        forcedOutcome_ = OIS::KC_1;
        forcedOutcomeArmed_ = 1;
    }
    void LandFreeSpinsAt(const std::array<int, 5>& stops) { freeSpinStops_ = stops; }
    int GetForcedStop(int reel) override {
        if (inFreeSpins_ && freeSpinStops_[0] >= 0) return freeSpinStops_[static_cast<size_t>(reel)];
        return VideoSlotTrumbel::GetForcedStop(reel);
    }
    void OnPrepareSpin() override {
        VideoSlotTrumbel::OnPrepareSpin();
        if (inFreeSpins_ && freeSpinStops_[0] >= 0) forcedOutcomeArmed_ = 1;
    }

private:
    std::array<int, 5> freeSpinStops_{-1, -1, -1, -1, -1};
};

// Where the battle stands: its step (the phase, the battle's state, the attacks and the leader
// specials under way, the result shown) and whether a spin's win is counting up.
std::string Where(const BattleAtStops& m) {
    std::ostringstream s;
    s << "phase " << m.GetPhase() << ", battle " << m.GetBattleState() << ", spins left " << m.GetFreeSpinsLeft()
      << ", message " << m.GetMessageType() << (m.GetPendingWin() > 0 ? ", counting up" : "");
    for (const BattleAttack& a : m.GetAttacks())
        s << ", attack " << a.state << (a.applied ? " landed" : "") << " on " << a.targetSide;
    for (int side = 0; side < T::SideCount; ++side)
        for (int l = 0; l < T::LeaderCount; ++l)
            if (m.GetLeaderSpecial(side, l).state != LeaderSpecial::Idle)
                s << ", leader " << l << " of side " << side << " at " << m.GetLeaderSpecial(side, l).state;
    return s.str();
}

// The stops of the free spins: the middle line (the one line played) five Horus, 300 credits at 1
// credit a line; the Horus line arms the player's protection every round, so every round has a
// leader special.
const std::array<int, 5> FreeSpinStops = {0, 0, 0, 0, 0};

struct Case {
    const char* name;
    std::array<int64_t, 4> enemy; // Sphinx, Mummy, Archer, Skeleton
    int spins;                    // free spins the battle is fought over
    int32_t result;
    int multiplier;
};

// One visit: the battle set up and its free spins begun.
struct Visit {
    std::unique_ptr<HeadlessMachineDriver> driver;
    BattleAtStops* m = nullptr;
    int64_t balance = -1;
    std::array<int, 5> triggerStops{};
};

void Begin(Visit& v, const Case& c, const std::array<int32_t, 5>& enemyStops) {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    o.moneyWorld = DreamWorld;
    v.driver = std::make_unique<HeadlessMachineDriver>(o);
    v.m = v.driver->Start<BattleAtStops>();
    ASSERT_TRUE(v.driver->Load());
    PlayerRecord record;
    ASSERT_TRUE(v.driver->ReadPlayerRecordFromDisk(record));
    v.balance = record.dreamWorldBalance;
    ASSERT_TRUE(v.driver->Insert("10"));
    ASSERT_EQ(v.m->GetCredits(), 1000);
    v.m->AddUnits(T::UnitMummy, 400, true);
    v.m->SetBetAndLines(1, 1);
    v.m->ArmFirstOutcome();
    SeedRandom(7);
    ASSERT_TRUE(v.driver->Spin());
    for (int i = 0; i < 2000 && v.m->GetBattleState() != VideoSlotTrumbel::BattleWaitingForPlayer; ++i)
        v.driver->Frame();
    ASSERT_EQ(v.m->GetBattleState(), VideoSlotTrumbel::BattleWaitingForPlayer);
    for (int r = 0; r < 5; ++r)
        v.triggerStops[static_cast<size_t>(r)] = (v.m->GetReel(r).stop + 1) % 64;
    // The enemy's army and its figures as the case has them; its spin lands where it wins nothing.
    v.m->SetEnemyArmy(c.enemy);
    v.m->SetupBattleFigures();
    v.m->SetEnemyStopsForTest(enemyStops);
    v.m->LandFreeSpinsAt(FreeSpinStops);
    GUIEvent click;
    v.m->OnFreeSpinInput(click);
    ASSERT_TRUE(v.m->IsInFreeSpins());
    v.m->SetFreeSpinsLeft(c.spins);
}

// A frame of play; the player clicks wherever the battle waits for a click.
void Frame(Visit& v) {
    v.driver->Frame();
    GUIEvent click;
    click.eventCode = GUIEventLeftReleased;
    const int state = v.m->GetBattleState();
    if (state == VideoSlotTrumbel::BattleTotalVictoryAfterSpins)
        v.m->OnFreeSpinInput(click);
    else if (state >= VideoSlotTrumbel::BattleRoundOver)
        v.m->OnBonusRoundInput(click);
}

} // namespace

// Dream World, 1 cent a credit, one line at 1 credit, 400 Mummies. The developer's first outcome
// triggers the free spins; the triggering spin's own pay is worked out from its stops. Every free
// spin lands on the five Horus of FreeSpinStops: 300 credits, an attack of 300 on the enemy. The
// enemy's spin lands on stops that win nothing (found from the pay tables): every enemy attack
// misses and the enemy arms no special. An enemy of Sphinxes only (health 5) loses 300 / 5 = 60 a
// round, so:
//   - 520 Sphinxes over 2 spins: 400 left against the player's 400, victorious: x2;
//   - 1000 over 2 spins: 880 left, more than 400, defeat: x1;
//   - 60 over 2 spins: destroyed in round 1, total victory with a spin left; spin 2 opens no round
//     and the final-spin message triples: x3;
//   - 120 over 2 spins: 60 left after round 1, destroyed in round 2, the last: x3.
// The free spins pay spins x 300 x the multiplier, once, with the triggering spin; the record holds
// one free-spin round and that total, wherever the battle is left.
TEST(VideoSlotTrumbelBattleLeaveTest, LeavingAnywhereInTheBattlePaysTheRoundOnceAsItsResultMultipliesIt) {
    using V = VideoSlotTrumbel;
    const std::vector<Case> cases = {
        {"victorious", {520, 0, 0, 0}, 2, V::BattleVictorious, 2},
        {"defeat", {1000, 0, 0, 0}, 2, V::BattleDefeat, 1},
        {"total victory with a spin left", {60, 0, 0, 0}, 2, V::BattleTotalVictorySpinsLeft, 3},
        {"total victory on the last spin", {120, 0, 0, 0}, 2, V::BattleTotalVictoryLastSpin, 3},
    };
    // The free spins' window and the enemy's, from the tables.
    const int64_t spinWin = TrumbelPayRules::Sum(TrumbelPayRules::ExpectedWins(T::FreeSpinStripsDreamWorld,
                                                                                FreeSpinStops, 1, 1));
    ASSERT_EQ(spinWin, 300) << "five Horus on the middle line";
    std::array<int32_t, 5> enemyStops{-1, -1, -1, -1, -1};
    for (int s = 0; s < 64 && enemyStops[0] < 0; ++s) {
        // The enemy's window shows the strip from the stop after its own.
        const std::array<int, 5> window = {(s + 1) % 64, (s + 1) % 64, (s + 1) % 64, (s + 1) % 64, (s + 1) % 64};
        if (TrumbelPayRules::ExpectedWins(T::FreeSpinStripsDreamWorld, window, 1, 1).empty()) enemyStops = {s, s, s, s, s};
    }
    ASSERT_GE(enemyStops[0], 0) << "an enemy window that wins nothing";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t paid = c.spins * spinWin * c.multiplier;
        // The battle played through once, noting where it stands after every frame.
        std::vector<std::string> moments;
        int32_t resultSeen = 0;
        std::array<int, 5> triggerStops{};
        {
            Visit v;
            Begin(v, c, enemyStops);
            if (HasFatalFailure()) return;
            triggerStops = v.triggerStops;
            moments.push_back(Where(*v.m));
            for (int i = 0; i < 6000 && v.m->IsInFreeSpins(); ++i) {
                Frame(v);
                if (v.m->GetBattleState() >= V::BattleDefeat && resultSeen == 0) resultSeen = v.m->GetBattleState();
                moments.push_back(Where(*v.m));
            }
            ASSERT_FALSE(v.m->IsInFreeSpins()) << "the battle ended";
            ASSERT_EQ(resultSeen, c.result);
        }
        const int64_t own =
            TrumbelPayRules::Sum(TrumbelPayRules::ExpectedWins(T::BaseStripsDreamWorld, triggerStops, 1, 1));
        // Every distinct point of the battle, and the steps the brief of a round names among them.
        std::vector<int> points;
        bool attackUnderWay = false;
        bool specialPlaying = false;
        bool resultWaiting = false;
        for (size_t f = 0; f < moments.size(); ++f) {
            if (f > 0 && moments[f] == moments[f - 1]) continue;
            points.push_back(static_cast<int>(f));
            attackUnderWay = attackUnderWay || moments[f].find(", attack 1 on") != std::string::npos;
            specialPlaying = specialPlaying || moments[f].find(", leader ") != std::string::npos;
            resultWaiting = resultWaiting || moments[f].find("battle " + std::to_string(c.result) + ",") !=
                                                 std::string::npos;
        }
        EXPECT_TRUE(attackUnderWay) << "an attack's arc under way is among the points";
        EXPECT_TRUE(resultWaiting) << "the result waiting for its click is among the points";
        if (c.result != V::BattleTotalVictorySpinsLeft) {
            EXPECT_TRUE(specialPlaying) << "a leader special is among the points";
        }

        for (int frames : points) {
            SCOPED_TRACE(testing::Message() << "left after " << frames << " frames at " << moments[frames]);
            Visit v;
            Begin(v, c, enemyStops);
            if (HasFatalFailure()) return;
            for (int f = 0; f < frames; ++f)
                Frame(v);
            ASSERT_EQ(Where(*v.m), moments[static_cast<size_t>(frames)]) << "the visit is where the battle was";
            v.driver->Leave();

            PlayerRecord record;
            ASSERT_TRUE(v.driver->ReadPlayerRecordFromDisk(record));
            // 1000 credits in, 1 bet, the triggering spin's own win and the free spins out.
            EXPECT_EQ(record.dreamWorldBalance, v.balance - 1000 + (999 + own + paid));
            std::vector<uint8_t> stats(Size, 0);
            v.driver->Stats().ReadStats(VideoSlotTrumbel::GameId, v.driver->PlayerId(), stats.data(), Size, true);
            EXPECT_EQ(Get32(stats, 0), 1u);                                       // spins
            EXPECT_EQ(Get64(stats, 72), static_cast<uint64_t>(own + paid));       // credits won
            EXPECT_EQ(stats[80], 1);                                              // free-spin rounds, ever
            EXPECT_EQ(Get32(stats, 88), 1u);                                      // free-spin rounds
            EXPECT_EQ(Get64(stats, 104), static_cast<uint64_t>(paid));            // free-spin winnings
            EXPECT_EQ(Get64(stats, 120), 400u);                                   // the Mummies: the enemy missed
            if (HasFailure()) return;
        }
    }
}
