// A Strevan free-spin round with a pick, played out and left at every step of the pick, against a
// ledger worked out by hand: the spin that starts the round, the round's total (the extra credits
// of a credits pick on the spin that opened it and on every later spin, nothing for a multiplier
// pick on spins without a line win), paid once into the balance and recorded once as a round.
//   Real World, 1 credit on 20 lines (total bet 20):
//   the start, stops 3, 0, 3, 0, 3: bonus symbols on reels 1, 3, 5 in row 1 (10 free spins) and
//     five Sheep on line 3: 125;
//   free spin 1, stops 39, 32, 27, 4, 20 of the free-spin strips: wilds on reels 3 and 5 only (two
//     hats: the first pick), nothing pays whatever the wilds' kinds;
//   free spins 2..10, stops 17, 8, 32, 15, 63: no wild, nothing pays.
//   A credits pick: 20 on free spin 1 and 20 on each of the nine after it, 200 in all; a multiplier
//   pick: 0. Leaving before the pick is made makes it with the generator's next draw (odd: the
//   multiplier), as the developer's insta-spin does.
#include "machines/downloads/Strevan/VideoSlotStrevan.h"

#include "StrevanProbe.h"
#include "app/PlayerRecord.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int64_t StartPays = 125;
constexpr int64_t TotalBet = 20;
const StrevanProbe::Stops Start = {3, 0, 3, 0, 3};
const StrevanProbe::Stops TwoHats = {39, 32, 27, 4, 20};
const StrevanProbe::Stops Quiet = {17, 8, 32, 15, 63};

enum class LeaveAt { TriggerShown, FadingIn, Choosing, Revealed, Closing, ThirdFreeSpin, Never };

struct Step {
    const char* name;
    LeaveAt at;
};

class StrevanLeavingTest : public testing::TestWithParam<Step> {};

// One round left at `step` with the generator seeded by `seed`; whether the pick was credits.
bool PlayAndLeave(const Step& step, uint32_t seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = seed;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<StrevanProbe>();
    bool creditsPick = true;
    EXPECT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    EXPECT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const int64_t credits = m->GetCredits();
    m->SetBetAndLines(1, 20);
    m->QueueStops(Start);
    m->QueueStops(TwoHats);
    m->QueueStops(Quiet, 12);
    SetMousePosition(0.0f, 0.0f);
    EXPECT_TRUE(m->CanPlay());
    m->DoCommand(CommandPlay);

    auto framesUntil = [&](const std::function<bool()>& reached) {
        for (int i = 0; i < 100000 && !reached(); ++i)
            driver.Frame();
        return reached();
    };
    [&] {
        if (step.at != LeaveAt::Never && step.at != LeaveAt::ThirdFreeSpin) {
            ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseInGameBonusTriggered; }));
            EXPECT_EQ(m->GetFreeSpinsPlayed(), 1);
            EXPECT_EQ(m->GetHatsCollected() + m->GetHatsInFlight(), 2);
            const int wanted = step.at == LeaveAt::FadingIn   ? VideoSlotStrevan::PickOverlayFadingIn
                               : step.at == LeaveAt::Choosing ? VideoSlotStrevan::PickChoosing
                                                              : -1;
            if (wanted > 0) {
                ASSERT_TRUE(framesUntil([&] { return m->GetPickState() == wanted; }));
            }
            if (step.at == LeaveAt::Revealed || step.at == LeaveAt::Closing) {
                ASSERT_TRUE(framesUntil([&] { return m->GetPickState() == VideoSlotStrevan::PickChoosing; }));
                const VarnixPoint at = TileCentre(m->GetTileKind(0) == VideoSlotStrevan::TileCredits ? 0 : 1);
                m->ClickAt(at.x, at.y);
                ASSERT_EQ(m->GetPickState(), VideoSlotStrevan::PickRevealed);
                if (step.at == LeaveAt::Closing) {
                    ASSERT_TRUE(framesUntil([&] { return m->GetPickState() == VideoSlotStrevan::PickClosing; }));
                }
            } else {
                // The pick is made as the player leaves: the generator's next draw.
                const RandomState state = GetRandomState();
                creditsPick = (RandomUInt32() & 1) == 0;
                SetRandomState(state);
            }
        } else {
            // The pick is played: the credits tile.
            ASSERT_TRUE(framesUntil([&] { return m->GetPickState() == VideoSlotStrevan::PickChoosing; }));
            const VarnixPoint at = TileCentre(m->GetTileKind(0) == VideoSlotStrevan::TileCredits ? 0 : 1);
            m->ClickAt(at.x, at.y);
            if (step.at == LeaveAt::ThirdFreeSpin) {
                ASSERT_TRUE(
                    framesUntil([&] { return m->GetFreeSpinsPlayed() == 3 && m->GetPhase() == PhaseSpinning; }));
            } else {
                ASSERT_TRUE(framesUntil([&] { return !m->IsInFreeSpins() && driver.IsIdle(); }));
                EXPECT_EQ(m->GetCredits(), credits - TotalBet + StartPays + 200);
            }
        }
    }();
    driver.Leave();
    const int64_t round = creditsPick ? 200 : 0;
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (StartPays + round - TotalBet) * cents)
        << (creditsPick ? "credits pick" : "multiplier pick");
    std::vector<uint8_t> record(VideoSlotStrevan::StatsRecordSize, 0);
    driver.Stats().ReadStats(VideoSlotStrevan::GameId, driver.PlayerId(), record.data(),
                             VideoSlotStrevan::StatsRecordSize, false);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), round);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round);
    (void)credits;
    return creditsPick;
}

TEST_P(StrevanLeavingTest, TheRoundIsPaidOnceAsWorkedByHand) {
    const Step& step = GetParam();
    const bool decidedOnLeaving =
        step.at == LeaveAt::TriggerShown || step.at == LeaveAt::FadingIn || step.at == LeaveAt::Choosing;
    // A pick made on leaving: seeds that draw both prizes.
    std::set<bool> prizes;
    for (uint32_t seed : decidedOnLeaving ? std::vector<uint32_t>{1, 2, 3, 4, 5, 6} : std::vector<uint32_t>{12345})
        prizes.insert(PlayAndLeave(step, seed));
    if (decidedOnLeaving) {
        EXPECT_EQ(prizes.size(), 2u) << "both prizes drawn";
    }
}

std::string StepName(const testing::TestParamInfo<Step>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StrevanLeavingTest,
    testing::Values(Step{"WhileThePickIsAnnounced", LeaveAt::TriggerShown},
                    Step{"WhileThePickFadesIn", LeaveAt::FadingIn}, Step{"WhileChoosing", LeaveAt::Choosing},
                    Step{"WithTheCreditsTileRevealed", LeaveAt::Revealed}, Step{"WhileThePickCloses", LeaveAt::Closing},
                    Step{"DuringTheThirdFreeSpin", LeaveAt::ThirdFreeSpin}, Step{"PlayedOut", LeaveAt::Never}),
    StepName);

} // namespace

namespace {

// The free spins played at once as the player leaves send their hats and make their picks at once;
// a hat already on its way lands, and its reel does not send another.
// A credits pick is played on free spin 1 (20 a spin from then on); free spin 2 is quiet; from free
// spin 3, turning as the player leaves, every spin shows wilds on reels 3 and 5 (two hats). The
// third pick needs 3 hats (after spin 4), the fourth 4 (after spin 6), the fifth 5 (after spin 9);
// each is drawn: a multiplier changes nothing (no line wins), a credits pick adds 20 to every spin
// from its own. So the round pays 10 x 20, plus 7 x 20, 5 x 20 and 2 x 20 for each credits pick
// drawn: one of 200, 240, 300, 340, 380, 440, 480. Paid once into the balance and recorded once.
TEST(StrevanLeavingAtOnceTest, FreeSpinsPlayedAtOnceSendHatsAndMakeTheirPicks) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<StrevanProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 20);
    m->QueueStops(Start);
    m->QueueStops(TwoHats);
    m->QueueStops(Quiet);
    m->QueueStops(TwoHats, 12);
    SetMousePosition(0.0f, 0.0f);
    m->DoCommand(CommandPlay);
    auto framesUntil = [&](const std::function<bool()>& reached) {
        for (int i = 0; i < 100000 && !reached(); ++i)
            driver.Frame();
        return reached();
    };
    ASSERT_TRUE(framesUntil([&] { return m->GetPickState() == VideoSlotStrevan::PickChoosing; }));
    const VarnixPoint at = TileCentre(m->GetTileKind(0) == VideoSlotStrevan::TileCredits ? 0 : 1);
    m->ClickAt(at.x, at.y);
    // Reel 3 of free spin 3 has stopped and sent its hat; reel 5 is still turning.
    ASSERT_TRUE(framesUntil([&] {
        return m->GetFreeSpinsPlayed() == 3 && m->GetPhase() == PhaseSpinning && m->IsReelIdle(2) && !m->IsReelIdle(4);
    }));
    EXPECT_EQ(m->GetHatsNeeded(), 3);
    EXPECT_EQ(m->GetHatsInFlight(), 1);
    int32_t hatsNeeded = 0;
    int32_t hatsCollected = 0;
    m->keptHatsNeeded = &hatsNeeded;
    m->keptHatsCollected = &hatsCollected;
    driver.Leave();
    EXPECT_EQ(hatsNeeded, 6) << "picks after free spins 4, 6 and 9";
    EXPECT_EQ(hatsCollected, 2) << "free spin 10's two hats";
    std::vector<uint8_t> record(VideoSlotStrevan::StatsRecordSize, 0);
    driver.Stats().ReadStats(VideoSlotStrevan::GameId, driver.PlayerId(), record.data(),
                             VideoSlotStrevan::StatsRecordSize, false);
    const int64_t round = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    const std::set<int64_t> ledger = {200, 240, 300, 340, 380, 440, 480};
    EXPECT_EQ(ledger.count(round), 1u) << round;
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), round);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (StartPays + round - TotalBet) * cents);
}

} // namespace
