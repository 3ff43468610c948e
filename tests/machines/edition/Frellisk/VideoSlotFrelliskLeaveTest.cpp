// Leaving the Frellisk machine with free spins won and not played: the bonus game's twelve matches
// give ten free spins, and every one of them is paid exactly as on screen, once, whether the player
// leaves at the end of the duet, while the free spins' trigger shows, between free spins or while
// one turns. A free spin that shows both wolves gets its hearts (reel 3 all wild) also when it is
// played at once. The ledger is worked out by hand from the pay table:
//   2 credits on 40 lines, a total bet of 80;
//   the bonus: twelve matches in columns 0 to 11, eight single columns and four double ones (6 to
//     9): 16 total bets, 1,280;
//   Hearts, free-spin stops 0, 0, 8, 0, 0: reels 1, 2 and 4 all Wild, reel 3 Ace, Paw, Pine, Wolf,
//     reel 5 all WildFemale. The first Wild (reel 1) sends hearts to rows 1 and 3 of reel 3, the
//     first WildFemale (reel 5) to rows 2 and 4: every line reads W W W W F, five WildFemales at
//     750 (the Wild's four pay 200): 750 x 2 x 40 = 60,000;
//   QuietFreeSpin, free-spin stops 8, 28, 8, 8, 8: reel 1 Ace, Paw, Pine, Wolf, reel 2 Ten, King, Queen,
//     Moon, no wild, no Scatter: nothing;
//   the spin that started the bonus, on the restored reels: Plain (K K X Q A on every row) pays
//     nothing; Wolves (K K X W F on every row) sends its four hearts again to rows 1 to 4 of reel 3:
//     K K W W F on every line, five Kings at 75: 75 x 2 x 40 = 6,000.
// The stored record: the round counter at byte 80 (the bonus round and the free-spin round), the
// bonus block at 88 (rounds, total at 104), the free-spin block at 112 (rounds, largest at 120,
// total at 128).
#include "machines/edition/Frellisk/VideoSlotFrellisk.h"

#include "app/PlayerRecord.h"
#include "machines/edition/Frellisk/FrelliskProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace T = VideoSlotFrelliskTables;
using namespace LittleEndian;

using namespace FrelliskTesting;

namespace {

constexpr int64_t BonusWin = 1280;
constexpr int64_t HeartsPays = 60000;
constexpr int64_t QuietPays = 0;
constexpr int64_t WolvesPays = 6000;

const std::array<int, 5> Hearts{0, 0, 8, 0, 0};

const FrelliskProbe::Window Plain{{{K, K, X, Q, A}, {K, K, X, Q, A}, {K, K, X, Q, A}, {K, K, X, Q, A}}};
const FrelliskProbe::Window Wolves{{{K, K, X, W, F}, {K, K, X, W, F}, {K, K, X, W, F}, {K, K, X, W, F}}};

enum class LeaveAt {
    SongComposed,       // the player's song placed, go not pressed: the duet is decided at once
    DuetEnded,          // every credit value arrived, the end click not given
    TriggerShowing,     // the end click given: the free spins' trigger shows
    BetweenFreeSpins,   // after `onScreen` free spins, their wins shown
    WhileFreeSpinTurns, // the free spin after `onScreen` ones is turning
};

struct StopsRun {
    std::array<int, 5> stops;
    int spins;
    int64_t pays; // each
};

struct FrelliskLeaveCase {
    std::string name;
    const FrelliskProbe::Window* window; // the spin that started the bonus
    int64_t restoredPays;
    std::vector<StopsRun> freeSpins; // ten in all
    LeaveAt leaveAt;
    int onScreen;
};

void PrintTo(const FrelliskLeaveCase& c, std::ostream* os) {
    *os << c.name;
}

// The player's notes all on row 0; the female agrees on columns 0 to 11 and answers row 1 on the rest.
std::array<int, 16> TwelveMatches() {
    std::array<int, 16> rows{};
    rows.fill(1);
    for (int c = 0; c < 12; ++c)
        rows[static_cast<size_t>(c)] = 0;
    return rows;
}

} // namespace

class VideoSlotFrelliskLeaveTest : public ::testing::TestWithParam<FrelliskLeaveCase> {};

TEST_P(VideoSlotFrelliskLeaveTest, TheFreeSpinsWonArePlayedAtOnceAndPaidOnce) {
    const FrelliskLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance0 = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(2, 40);
    m->SetWindow(*c.window);
    // The bonus trigger shown on these reels, as a spin's stop shows it; that spin waits to be paid.
    m->StartBonusGameFromFeature();
    for (int i = 0; i < 200 && m->GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    m->SetSongs(std::array<int, 16>{}, TwelveMatches());
    ASSERT_EQ(m->GetBonusState(), VideoSlotFrellisk::BonusReadyToSing);
    int64_t freeSpinPays = 0;
    int queued = 0;
    for (const StopsRun& run : c.freeSpins) {
        m->QueueStops(run.stops, run.spins);
        freeSpinPays += run.pays * run.spins;
        queued += run.spins;
    }
    ASSERT_EQ(queued, 10);

    if (c.leaveAt != LeaveAt::SongComposed) {
        m->PressGo();
        for (int i = 0; i < 2000 && m->GetBonusState() != VideoSlotFrellisk::BonusFinished; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetBonusState(), VideoSlotFrellisk::BonusFinished);
        for (int i = 0; i < 500 && (m->CountCreditFloats() > 0 || m->GetClickAnywhere().GetAlpha() < 1.0f); ++i)
            driver.Frame();
        ASSERT_EQ(m->CountCreditFloats(), 0);
    }
    if (c.leaveAt != LeaveAt::SongComposed && c.leaveAt != LeaveAt::DuetEnded) {
        m->Release();
        ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    }
    if (c.leaveAt == LeaveAt::BetweenFreeSpins) {
        for (int i = 0; i < 5000 && !(m->FreeSpinsPrepared() == c.onScreen && m->GetPhase() == PhaseShowingWin &&
                                      m->GetPendingWin() == 0);
             ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseShowingWin);
        ASSERT_EQ(m->FreeSpinsLeft(), 10 - c.onScreen);
    }
    if (c.leaveAt == LeaveAt::WhileFreeSpinTurns) {
        for (int i = 0; i < 5000 && !(m->FreeSpinsPrepared() == c.onScreen + 1 && m->GetPhase() == PhaseSpinning); ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseSpinning);
        ASSERT_TRUE(m->IsInFreeSpins());
    }

    int freeSpinsPlayed = -1;
    m->onLeaving = [&] { freeSpinsPlayed = m->FreeSpinsPrepared(); };
    driver.Leave();

    EXPECT_EQ(freeSpinsPlayed, 10);
    EXPECT_EQ(driver.RealBalanceOnDisk() - balance0, (BonusWin + freeSpinPays + c.restoredPays) * cents);
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotFrellisk::GameId, driver.PlayerId(), record.data(), 136, false), 136);
    EXPECT_EQ(record[80], 2) << "the bonus round and the free-spin round";
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(BonusWin));
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(Get64(record, 120), static_cast<uint64_t>(freeSpinPays));
    EXPECT_EQ(Get64(record, 128), static_cast<uint64_t>(freeSpinPays));
}

std::vector<FrelliskLeaveCase> LeaveCases() {
    return {
        // The last free spin's hearts are gone when the restored Plain reels are paid (read as
        // wild there they would pay three Kings on every line).
        {"TriggerShowingHeartsOnTheLastSpin",
         &Plain,
         0,
         {{QuietFreeSpin, 9, QuietPays}, {Hearts, 1, HeartsPays}},
         LeaveAt::TriggerShowing,
         0},
        // The restored Wolves reels get their own hearts again, as the played-out end sends them.
        {"TriggerShowingWolvesComeBack",
         &Wolves,
         WolvesPays,
         {{Hearts, 1, HeartsPays}, {QuietFreeSpin, 9, QuietPays}},
         LeaveAt::TriggerShowing,
         0},
        // Hearts on screen first, then the same at once: the same 60,000 each.
        {"BetweenFreeSpinsAfterTwo",
         &Plain,
         0,
         {{Hearts, 1, HeartsPays},
          {QuietFreeSpin, 1, QuietPays},
          {Hearts, 1, HeartsPays},
          {QuietFreeSpin, 7, QuietPays}},
         LeaveAt::BetweenFreeSpins,
         2},
        {"WhileTheSecondFreeSpinTurns",
         &Plain,
         0,
         {{QuietFreeSpin, 1, QuietPays}, {Hearts, 1, HeartsPays}, {QuietFreeSpin, 8, QuietPays}},
         LeaveAt::WhileFreeSpinTurns,
         1},
        {"DuetEndedBeforeTheClick",
         &Plain,
         0,
         {{QuietFreeSpin, 4, QuietPays}, {Hearts, 1, HeartsPays}, {QuietFreeSpin, 5, QuietPays}},
         LeaveAt::DuetEnded,
         0},
        {"SongComposedBeforeGo",
         &Plain,
         0,
         {{Hearts, 2, HeartsPays}, {QuietFreeSpin, 8, QuietPays}},
         LeaveAt::SongComposed,
         0},
    };
}

INSTANTIATE_TEST_SUITE_P(Leaving, VideoSlotFrelliskLeaveTest, ::testing::ValuesIn(LeaveCases()),
                         [](const ::testing::TestParamInfo<FrelliskLeaveCase>& p) { return p.param.name; });

namespace {

// One run to a free spin's hearts on screen (the first free spin lands on Hearts, the nine after it
// are drawn by the generator); then either leaving there, or the insta-spin switched on there and the
// round played to its end before leaving. What the balance gained and the free-spin block's total.
struct HeartsRun {
    int64_t gained = -1;
    int64_t freeSpinTotal = -1;
};

HeartsRun LeaveAtTheHeartsOfAFreeSpin(bool playOn) {
    HeartsRun run;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
    auto* m = driver.Start<FrelliskProbe>();
    EXPECT_TRUE(driver.Load());
    const int64_t balance0 = driver.RealBalanceOnDisk();
    EXPECT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(2, 40);
    m->SetWindow(Plain);
    m->StartBonusGameFromFeature();
    for (int i = 0; i < 200 && m->GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    if (m->GetPhase() != PhaseBonusGame) return run;
    m->SetSongs(std::array<int, 16>{}, TwelveMatches());
    m->QueueStops(Hearts, 1);
    m->PressGo();
    for (int i = 0; i < 2000 && m->GetBonusState() != VideoSlotFrellisk::BonusFinished; ++i)
        driver.Frame();
    for (int i = 0; i < 500 && (m->CountCreditFloats() > 0 || m->GetClickAnywhere().GetAlpha() < 1.0f); ++i)
        driver.Frame();
    m->Release();
    const int hearts = m->GetFeaturePhases().inGameBonus;
    for (int i = 0; i < 5000 && !(m->IsInFreeSpins() && m->GetPhase() == hearts); ++i)
        driver.Frame();
    if (!(m->IsInFreeSpins() && m->GetPhase() == hearts && m->GetScreen() == ScreenInGameBonus)) return run;
    if (playOn) {
        // Played on until back on the reels, the insta-spin then switched off (left on, it would spin
        // again by itself), and the win counted up.
        m->SetInstant(true);
        for (int i = 0; i < 20000 && !(m->GetScreen() == ScreenReels && !m->IsInFreeSpins() &&
                                       (m->GetPhase() == PhaseShowingWin || m->GetPhase() == PhaseReady));
             ++i)
            driver.Frame();
        m->SetInstant(false);
        for (int i = 0; i < 2000 && m->GetPendingWin() != 0; ++i)
            driver.Frame();
        if (m->IsInFreeSpins() || m->GetPendingWin() != 0) return run;
    }
    driver.Leave();
    run.gained = driver.RealBalanceOnDisk() - balance0;
    std::vector<uint8_t> record(136, 0);
    if (driver.Stats().ReadStats(VideoSlotFrellisk::GameId, driver.PlayerId(), record.data(), 136, false) == 136)
        run.freeSpinTotal = static_cast<int64_t>(Get64(record, 128));
    return run;
}

} // namespace

// Leaving while a free spin's hearts are on screen ends their screen as their last heart ends it (the
// spin evaluated as it is shown): the free spins after it are drawn as in play, and leaving pays what
// the insta-spin switched on there pays, to the credit.
TEST(VideoSlotFrelliskLeaveHeartsTest, LeavingWhileAFreeSpinsHeartsRunPaysWhatTheInstaSpinPays) {
    const HeartsRun leave = LeaveAtTheHeartsOfAFreeSpin(false);
    const HeartsRun playOn = LeaveAtTheHeartsOfAFreeSpin(true);
    ASSERT_GE(leave.gained, 0);
    ASSERT_GE(playOn.gained, 0);
    EXPECT_GE(leave.freeSpinTotal, HeartsPays);
    EXPECT_EQ(leave.gained, playOn.gained);
    EXPECT_EQ(leave.freeSpinTotal, playOn.freeSpinTotal);
}
