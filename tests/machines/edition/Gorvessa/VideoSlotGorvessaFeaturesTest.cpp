// The Gorvessa machine's features: the free-spin awards and the retrigger record held back by a gem,
// the reel-stop cues and the slow-down on real spins, the gem collection turning symbols wild, the
// round's achievement, and what leaving in the middle of the gem bonus pays (ledgers worked from
// the strips and the pay table by hand).
#include "machines/edition/Gorvessa/VideoSlotGorvessa.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixBinkVideo.h"
#include "progress/AchievementStore.h"
#include "progress/SlotStatsRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "machines/edition/Gorvessa/GorvessaProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace LittleEndian;

using namespace GorvessaTesting;

namespace {

using Window = std::array<std::array<int, 5>, 3>;

// Frames until the gem bonus has handed back (or the frame budget is spent).
void RunGemBonus(HeadlessMachineDriver& driver, GorvessaProbe& m, int maxFrames = 1000) {
    for (int i = 0; i < maxFrames && m.GetScreen() == ScreenInGameBonus; ++i)
        driver.Frame();
}

// The triggering spin of the ledgers: base stops 3, 3, 3, 10, 0 show B B B Cat Ph / Camel Camel
// Camel Title Mummy / Snake Snake Snake Painting Snake: Camel x 3 (20) and Snake x 3 (20) a credit.
const std::array<int, 5> TriggeringStops = {3, 3, 3, 10, 0};
constexpr int64_t TriggeringSpinPerCredit = 40;
// A free spin on stops 0, 0, 0, 0, 7 of the free-spin strips: Camel Cat Ph Ph Special / four
// Mummies and a Snake / four Snakes and a Cat: Mummy x 4 (80) and Snake x 4 (50), the Special on
// reel 5 row 1.
const std::array<int, 5> SpecialSpinStops = {0, 0, 0, 0, 7};
constexpr int64_t SpecialSpinPerCredit = 130;

} // namespace

// 3, 4 and 5 Bonus symbols anywhere give 10, 15 and 20 spins; in free spins they add as many, shown
// by a record of amount 0. Wilds do not count as Bonus symbols.
TEST(VideoSlotGorvessaFeaturesTest, BonusSymbolsAwardTenFifteenOrTwentySpins) {
    struct Case {
        int bonus;
        int spins;
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GorvessaProbe>();
    ASSERT_TRUE(driver.Load());
    for (const Case& c : {Case{2, 0}, Case{3, 10}, Case{4, 15}, Case{5, 20}}) {
        SCOPED_TRACE(c.bonus);
        Window w = {{{Ti, Pa, Ti, Pa, Ti}, {W, W, W, W, W}, {Pa, Ti, Pa, Ti, Pa}}};
        for (int k = 0; k < c.bonus; ++k)
            w[static_cast<size_t>(k % 2 == 0 ? 0 : 2)][static_cast<size_t>(k)] = Bo;
        m->SetWindow(w);
        m->SetInFreeSpins(false);
        m->SetFreeSpinsLeft(0);
        m->ClearWinList();
        EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.spins > 0);
        EXPECT_EQ(m->GetFreeSpinsLeft(), c.spins);
        EXPECT_TRUE(m->GetWins().empty());
        m->SetInFreeSpins(true);
        m->SetFreeSpinsLeft(2);
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
        EXPECT_EQ(m->GetFreeSpinsLeft(), 2 + c.spins);
        if (c.spins == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].text, "Spins Added:" + std::to_string(c.spins));
        EXPECT_EQ(m->GetWins()[0].amount, 0);
        EXPECT_FALSE(m->HasPendingRetriggerWin());
    }
}

// A real spin with the Bonus on reels 1, 2 and 5: reels 3, 4 and 5 are slowed down (each stops at
// least 3 s after the one before), the cues rise 1, 2, 3, the loop is off once reel 5 stops, and
// 10 free spins are triggered. The landing movie (another machine's file) is missing here: the
// cues go on without it.
TEST(VideoSlotGorvessaFeaturesTest, BonusOnReelsOneTwoAndFiveSlowsTheLastThreeReelsAndPlaysTheThirdCue) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GorvessaProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_NE(m->GetLandingMovie(6 + 1), nullptr);
    EXPECT_FALSE(m->GetLandingMovie(6 + 1)->IsOpen());
    ASSERT_TRUE(driver.Insert("50"));
    // B B Ph Ph B / Camel Camel Mummy Mummy Camel / five Snakes.
    m->fixedStops = {3, 3, 0, 0, 3};
    ASSERT_TRUE(driver.MaxBet());
    for (int i = 0; i < 3000 && m->GetPhase() == PhaseSpinning; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    EXPECT_EQ(m->GetCuesPlayed(),
              (std::vector<std::string>{"GorvessaBonusTrig1.ogg", "GorvessaBonusTrig2.ogg", "GorvessaBonusTrig3.ogg"}));
    EXPECT_FALSE(m->WasReelSlowed(0));
    EXPECT_FALSE(m->WasReelSlowed(1));
    for (int r = 2; r < 5; ++r) {
        EXPECT_TRUE(m->WasReelSlowed(r)) << r;
        EXPECT_GE(m->stoppedAt[static_cast<size_t>(r)] - m->stoppedAt[static_cast<size_t>(r - 1)], 3000u) << r;
    }
    EXPECT_FALSE(m->IsSlowDownLoopOn());
    // The driver leaves at the end and the free spins won are played at once: on these stops of
    // the free-spin strips every spin would add ten more, so they draw their own stops.
    m->fixedStops = {-1, -1, -1, -1, -1};
}

// Which Bonus gets a cue, by the Bonus count so far; the reels after the second are slowed.
TEST(VideoSlotGorvessaFeaturesTest, CuesFollowTheBonusCount) {
    struct Case {
        const char* name;
        std::array<bool, 5> bonus;
        bool freeSpins;
        std::vector<std::string> cues;
        std::array<bool, 5> slowed;
    };
    const std::vector<Case> cases = {
        {"reel 4 alone gets none", {false, false, false, true, false}, false, {}, {}},
        {"reel 5 after one earlier gets none",
         {true, false, false, false, true},
         false,
         {"GorvessaBonusTrig1.ogg"},
         {}},
        {"reels 1 and 4",
         {true, false, false, true, false},
         false,
         {"GorvessaBonusTrig1.ogg", "GorvessaBonusTrig2.ogg"},
         {false, false, false, false, true}},
        {"reels 1 and 3",
         {true, false, true, false, false},
         false,
         {"GorvessaBonusTrig1.ogg", "GorvessaBonusTrig2.ogg"},
         {false, false, false, true, true}},
        {"five in free spins",
         {true, true, true, true, true},
         true,
         {"GorvessaBonusTrig2.ogg", "GorvessaBonusTrig3.ogg", "GorvessaBonusTrig4.ogg", "GorvessaBonusTrig5.ogg",
          "GorvessaBonusTrig6.ogg"},
         {false, false, true, true, true}},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GorvessaProbe>();
    ASSERT_TRUE(driver.Load());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w = {{{Ti, Pa, Ti, Pa, Ti}, {Pa, Ti, Pa, Ti, Pa}, {Py, Py, Py, Py, Py}}};
        for (int r = 0; r < 5; ++r)
            if (c.bonus[static_cast<size_t>(r)]) w[1][static_cast<size_t>(r)] = Bo;
        m->SetWindow(w);
        m->SetInFreeSpins(c.freeSpins);
        m->OnSpinStarted();
        m->ResetBonusCount();
        for (int r = 0; r < 5; ++r)
            m->PlayReelStopSound(r);
        EXPECT_EQ(m->GetCuesPlayed(), c.cues);
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(m->WasReelSlowed(r), c.slowed[static_cast<size_t>(r)]) << r;
    }
    // A Special on reel 5 in free spins with no Bonus cue there plays its own cue.
    m->SetWindow({{{Ti, Pa, Ti, Pa, Sp}, {Pa, Ti, Pa, Ti, Pa}, {Py, Py, Py, Py, Py}}});
    m->SetInFreeSpins(true);
    m->OnSpinStarted();
    m->ResetBonusCount();
    m->PlayReelStopSound(4);
    EXPECT_EQ(m->GetCuesPlayed(), (std::vector<std::string>{"GorvessaSpecialTrig.ogg"}));
}

// Four Bonus symbols and a Special on one free spin: "Spins Added:15" is kept back while the gem
// flies and joins the wins with the spin's lines once it has locked.
TEST(VideoSlotGorvessaFeaturesTest, SpinsAddedWithASpecialJoinTheWinsOnlyAfterTheGemLocks) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GorvessaProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 15);
    m->EnterFreeSpins(TriggeringStops, 5);
    // Free stops 3, 3, 3, 3, 7: B B B B Special / four Camels and a Snake / four Snakes and a Cat:
    // Camel x 4 (60) and Snake x 4 (50).
    m->LandFreeSpin({3, 3, 3, 3, 7});
    EXPECT_EQ(m->GetPhase(), PhaseInGameBonus);
    EXPECT_TRUE(m->IsGemBonusActive());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 4 + 15);
    EXPECT_TRUE(m->HasPendingRetriggerWin());
    EXPECT_EQ(m->GetPendingRetriggerWin().text, "Spins Added:15");
    EXPECT_TRUE(m->GetWins().empty());
    ASSERT_EQ(m->GetGems().size(), 1u);
    EXPECT_EQ(m->GetGems()[0].state, GemWaiting);
    // The gem waits 1,467 ms, flies for 1,000 ms and locks; the spin is paid only then.
    driver.Frame(80);
    EXPECT_EQ(m->GetScreen(), ScreenInGameBonus);
    EXPECT_TRUE(m->GetWins().empty());
    RunGemBonus(driver, *m);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_FALSE(m->IsGemBonusActive());
    EXPECT_FALSE(m->HasPendingRetriggerWin());
    ASSERT_EQ(m->GetGems().size(), 1u);
    EXPECT_EQ(m->GetGems()[0].state, GemLocked);
    ASSERT_EQ(m->GetWins().size(), 3u);
    EXPECT_EQ(m->GetWins()[0].text, "Spins Added:15");
    EXPECT_EQ(m->GetWins()[0].amount, 0);
    int64_t total = 0;
    for (const WinRecord& win : m->GetWins())
        total += win.amount;
    EXPECT_EQ(total, 110);
    EXPECT_EQ(m->GetPendingWin() + m->GetFreeSpinTotal(), 110);
}

// The 3rd, 6th, 9th and 12th gem of a round turn Pharoah, Princess, Mummy and Cat wild; then Cat
// Cat Cat Cat Title pays as four Wilds (500) without an achievement, and a Special starts no gem
// bonus. The round's end fades the gems out and every symbol is itself again.
TEST(VideoSlotGorvessaFeaturesTest, TwelveGemsTurnTheFourColumnsWildInOrder) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GorvessaProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetInFreeSpins(true);
    for (int gem = 1; gem <= 12; ++gem) {
        SCOPED_TRACE(gem);
        m->AddGem(4, 2);
        driver.Frame(200);
        ASSERT_EQ(m->GetGems().back().state, GemLocked);
        EXPECT_EQ(m->GetGems().back().column, (gem - 1) / 3);
        for (int symbol = Ph; symbol <= Ca; ++symbol)
            EXPECT_EQ(m->IsSymbolWildTurned(symbol), gem >= 3 * (symbol + 1)) << symbol;
        EXPECT_FALSE(m->IsSymbolWildTurned(Cm));
    }
    EXPECT_TRUE(m->AllGemColumnsFull());
    // The twelfth gem sits in the Cat column's last place.
    const VarnixPoint& last = m->GetGemSlotPosition(11);
    EXPECT_NEAR(m->GetGems().back().texture.x, last.x, 1e-4);
    EXPECT_NEAR(m->GetGems().back().texture.y, last.y, 1e-4);

    m->SetBetAndLines(1, 1);
    m->SetWindow({{{Py, Pa, Py, Pa, Sp}, {Ca, Ca, Ca, Ca, Ti}, {Pa, Py, Pa, Py, Pa}}});
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 500);
    EXPECT_EQ(m->GetWins()[0].symbols[0], W);
    EXPECT_EQ(m->GetWins()[0].count, 4);
    EXPECT_FALSE(Earned(driver, 0));
    EXPECT_FALSE(Earned(driver, 4));
    EXPECT_FALSE(m->CheckInGameBonusTrigger());

    m->OnFreeSpinsFinishing();
    for (int symbol = 0; symbol < 13; ++symbol)
        EXPECT_FALSE(m->IsSymbolWildTurned(symbol));
    driver.Frame(40);
    EXPECT_TRUE(m->GetGems().empty());
    m->SetInFreeSpins(false);
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 70) << "Cat x 4 as itself";
}

// With two Pharoah gems locked, the free spin that sends the third pays its own lines with the
// Pharoah already wild: Title Title Ph Title pays Title x 4 (20), not Title x 2 (2). Leaving while
// that gem flies pays the same: the gem locks before the spin is settled, so the balance gains the
// triggering spin (40) and the round (20) at one credit on 15 lines.
TEST(VideoSlotGorvessaFeaturesTest, TheGemThatCompletesAColumnPaysItsOwnSpinWithTheWild) {
    for (bool leaveMidGem : {false, true}) {
        SCOPED_TRACE(leaveMidGem ? "left while the gem flies" : "shown");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<GorvessaProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("50"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        PlayerRecord before;
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(before));
        m->SetBetAndLines(1, 15);
        m->EnterFreeSpins(TriggeringStops, 1);
        m->SetPhase(PhaseReady); // no free spin starts while the two gems are laid
        for (int gem = 0; gem < 2; ++gem) {
            m->AddGem(4, 1);
            driver.Frame(200);
        }
        EXPECT_FALSE(m->IsSymbolWildTurned(Ph));
        m->LandFreeSpinWindow({{{Py, Pa, Py, Pa, Sp}, {Ti, Ti, Ph, Ti, Mu}, {Pa, Py, Pa, Py, Pa}}});
        ASSERT_TRUE(m->IsGemBonusActive());
        if (leaveMidGem) {
            driver.Frame(100);
            ASSERT_EQ(m->GetScreen(), ScreenInGameBonus);
            driver.Leave();
            PlayerRecord after;
            ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
            EXPECT_EQ(after.realWorldBalance - before.realWorldBalance, (TriggeringSpinPerCredit + 20) * cents);
            continue;
        }
        RunGemBonus(driver, *m);
        EXPECT_TRUE(m->IsSymbolWildTurned(Ph));
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].amount, 20);
        EXPECT_EQ(m->GetWins()[0].symbols[0], Ti);
        EXPECT_EQ(m->GetWins()[0].count, 4);
    }
}

// Leaving while a free spin's reels still turn toward a Special that brings the third Pharoah gem:
// the reels land, the gem locks and the spin is paid with the Pharoah wild, as the shown spin is.
// Title Title Ph Title pays Title x 4 (20), not Title x 2 (2); the balance gains the triggering spin
// (40) and the round (20) at one credit on 15 lines, and the round of 20 is recorded once.
TEST(VideoSlotGorvessaFeaturesTest, LeavingWhileAFreeSpinTurnsPaysTheColumnItsSpecialCompletes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GorvessaProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    PlayerRecord before;
    ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(before));
    m->SetBetAndLines(1, 15);
    m->EnterFreeSpins(TriggeringStops, 1);
    m->SetPhase(PhaseReady); // no free spin starts while the two gems are laid
    for (int gem = 0; gem < 2; ++gem) {
        m->AddGem(4, 1);
        driver.Frame(200);
    }
    ASSERT_FALSE(m->IsSymbolWildTurned(Ph));
    // The outcome the turning reels carry; the player leaves before they come to rest.
    m->SetWindow({{{Py, Pa, Py, Pa, Sp}, {Ti, Ti, Ph, Ti, Mu}, {Pa, Py, Pa, Py, Pa}}});
    m->SetFreeSpinsLeft(0); // the turning spin is the round's last: its launch counted it
    m->SetPhase(PhaseSpinning);
    driver.Leave();
    PlayerRecord after;
    ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
    EXPECT_EQ(after.realWorldBalance - before.realWorldBalance, (TriggeringSpinPerCredit + 20) * cents);
    std::vector<uint8_t> record(112, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotGorvessa::GameId, driver.PlayerId(), record.data(), 112, false), 112);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 104), 20u);
}

// A round of exactly 10,000 credits awards achievement 24, one credit less does not; the round goes
// into the session's free-spin block and the counter at byte 80.
TEST(VideoSlotGorvessaFeaturesTest, ARoundOfTenThousandCreditsAwardsAchievementTwentyFour) {
    for (int64_t total : {9999, 10000}) {
        SCOPED_TRACE(total);
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<GorvessaProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("5"));
        m->SetFreeSpinTotal(total);
        m->OnFreeSpinsEnded();
        EXPECT_EQ(Earned(driver, 24), total >= 10000);
        EXPECT_EQ(m->BonusRounds(), 1);
        const uint8_t* session = m->GetSessionStats();
        ASSERT_NE(session, nullptr);
        std::vector<uint8_t> bytes(session, session + 112);
        EXPECT_EQ(Get32(bytes, 88), 1u);
        EXPECT_EQ(Get64(bytes, 96), static_cast<uint64_t>(total));
        EXPECT_EQ(Get64(bytes, 104), static_cast<uint64_t>(total));
        EXPECT_EQ(bytes[80], 1);
    }
}

// A free spin with a Special, on a round started by a paid trigger: left while the gem flies, or
// played to the end of the round. Either way the credits gain the triggering spin (40) and the
// round (130) once, at one credit on 15 lines.
TEST(VideoSlotGorvessaFeaturesTest, LeavingDuringTheGemBonusPaysTheRoundOnce) {
    for (bool leaveMidGem : {true, false}) {
        SCOPED_TRACE(leaveMidGem ? "left while the gem flies" : "played to the end");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<GorvessaProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("5"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        const int64_t credits = m->GetCredits();
        PlayerRecord before;
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(before));
        m->SetBetAndLines(1, 15);
        m->EnterFreeSpins(TriggeringStops, 1);
        m->LandFreeSpin(SpecialSpinStops);
        ASSERT_TRUE(m->IsGemBonusActive());
        if (leaveMidGem) {
            driver.Frame(100); // the gem is on its way
            ASSERT_EQ(m->GetScreen(), ScreenInGameBonus);
        } else {
            ASSERT_TRUE(driver.WaitForIdle());
            EXPECT_FALSE(m->IsInFreeSpins());
            EXPECT_EQ(m->GetCredits() + m->GetPendingWin(), credits + TriggeringSpinPerCredit + SpecialSpinPerCredit);
        }
        driver.Leave();
        PlayerRecord after;
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
        // The inserted dollars leave the stored balance only at the cash-out, which puts back the
        // credits: the balance gains exactly the two wins.
        EXPECT_EQ(after.realWorldBalance - before.realWorldBalance,
                  (TriggeringSpinPerCredit + SpecialSpinPerCredit) * cents);
        // The round is recorded once either way: one round of 130, the counter at 1.
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotGorvessa::GameId, driver.PlayerId(), record.data(), 112, false),
                  112);
        EXPECT_EQ(Get32(record, 88), 1u);
        EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(SpecialSpinPerCredit));
        EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(SpecialSpinPerCredit));
        EXPECT_EQ(record[80], 1);
        // The statistics hold what the balance gained: the triggering spin's and the round's wins.
        const SlotStatsRecord head = SlotStatsRecord::FromBytes(record.data());
        EXPECT_EQ(head.moneyWon, (TriggeringSpinPerCredit + SpecialSpinPerCredit) * cents);
    }
}

// The developer's insta-spin plays the gem bonus out at once (the body leaving uses too): the gem
// locks in the bonus's first frame and the spin pays what the shown gem bonus pays (130 a credit
// on these stops).
TEST(VideoSlotGorvessaFeaturesTest, InInstaSpinTheGemLocksAtOnceAndTheSpinPaysTheSame) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GorvessaProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 15);
    m->EnterFreeSpins(TriggeringStops, 3);
    m->SetInstaSpin(true);
    const int64_t roundBefore = m->GetFreeSpinTotal();
    m->LandFreeSpin(SpecialSpinStops);
    ASSERT_TRUE(m->IsGemBonusActive());
    driver.Frame();
    EXPECT_FALSE(m->IsGemBonusActive());
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    ASSERT_EQ(m->GetGems().size(), 1u);
    EXPECT_EQ(m->GetGems()[0].state, GemLocked);
    // The insta-spin pays the spin into the round at once and goes on to the next free spin.
    for (int i = 0; i < 4 && m->GetFreeSpinTotal() == roundBefore; ++i)
        driver.Frame();
    m->SetInstaSpin(false);
    EXPECT_EQ(m->GetFreeSpinTotal() - roundBefore, SpecialSpinPerCredit);
}
