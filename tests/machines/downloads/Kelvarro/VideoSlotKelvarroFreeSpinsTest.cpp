// The Kelvarro free spins and star pick, played frame by frame on the hand-worked round of
// KelvarroTesting::Ledger: the pop-up waits for a click, the DroppinBall's picks ("Pick Awarded"), the
// doubled wins, the options pop-up once with Finish or Restart (which forfeits the first set), the star
// pick's prizes of 1..5 (Real World) or 1..10 (Dream World) total bets and its award paid with the
// free spins' total.
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"

#include "KelvarroProbe.h"
#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace KelvarroTesting;
namespace T = VideoSlotKelvarroTables;

namespace {

bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& reached, int limit = 100000) {
    for (int i = 0; i < limit && !reached(); ++i)
        driver.Frame();
    return reached();
}

// The ledger's round started: the countdown at its last step, the spin that reaches midnight and the
// free spins queued, the spin played; the free spins' pop-up on show.
void StartLedgerRound(HeadlessMachineDriver& driver, KelvarroProbe& m) {
    m.SetBetAndLines(1, Lines);
    m.SetClock(StopMark + 9000);
    m.SetCountdown(true, 0);
    m.QueueStops(Ledger::Start);
    m.QueueStops(Ledger::PickAndWin);
    m.QueueStops(Ledger::PickOnly);
    m.QueueStops(Ledger::Quiet, 8);
    ASSERT_TRUE(m.CanPlay());
    m.DoCommand(CommandPlay);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m.GetFeatureStage() == VideoSlotKelvarro::StageFreeSpinsPopup; }));
}

int64_t LoggedStarPrizes(const std::vector<std::string>& log, int* count) {
    const std::string prefix = "Dev Mode: Kelvarro star opened: ";
    int64_t sum = 0;
    *count = 0;
    for (const std::string& line : log) {
        if (line.rfind(prefix, 0) != 0) continue;
        sum += std::stoll(line.substr(line.find(" for ") + 5));
        ++*count;
    }
    return sum;
}

} // namespace

// Midnight: 10 free spins; the pop-up shows after the trigger's 3 s and waits for a click (one before it
// shows is ignored); each DroppinBall spin adds a pick and a "Pick Awarded" entry; wins are doubled;
// the options offer Finish with the picks; the star pick's award is paid with the free spins' total.
TEST(VideoSlotKelvarroFreeSpinsTest, ARoundWithTwoPicksPaysTheStarsWithTheFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KelvarroProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t credits = m->GetCredits();
    m->SetBetAndLines(1, Lines);
    m->SetClock(StopMark + 9000);
    m->SetCountdown(true, 0);
    m->QueueStops(Ledger::Start);
    m->QueueStops(Ledger::PickAndWin);
    m->QueueStops(Ledger::PickOnly);
    m->QueueStops(Ledger::Quiet, 8);
    m->DoCommand(CommandPlay);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
    EXPECT_EQ(m->GetClockText(), "12:00:00");
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotKelvarro::StageFreeSpinsAwarded);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    m->ClickPopup();
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotKelvarro::StageFreeSpinsAwarded) << "ignored before the pop-up";
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == VideoSlotKelvarro::StageFreeSpinsPopup; }));
    EXPECT_EQ(m->GetCountdownPopUp().GetAlpha(), 1.0f);
    driver.Frame(300);
    EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered) << "waits for the player";
    m->ClickPopup();
    EXPECT_EQ(m->GetCountdownPopUp().GetAlpha(), 0.0f);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins(); }));
    // Free spin 1: the pick and the doubled Blowers.
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFreeSpinsPlayed() == 1 && m->GetPhase() == PhaseShowingWin; }));
    EXPECT_EQ(m->GetBonusPicks(), 1);
    std::vector<std::string> texts;
    for (const WinRecord& w : m->GetWins())
        texts.push_back(w.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Pick Awarded", "Line 13 Paid:30"}));
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseExtraFeature; }));
    EXPECT_EQ(m->GetBonusPicks(), Ledger::Picks);
    EXPECT_EQ(m->GetFreeSpinTotal(), Ledger::RoundPays);
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotKelvarro::StageBonusOptions);
    EXPECT_EQ(m->GetOptionsPopUp().GetTextureName(), "Downloads/Downloads09/Kelvarro/Gfx/Bonus/BonusOptionsPop.png");
    // Hover lights Finish, then Restart.
    SetMousePosition(T::FinishRect[0] + 0.01f, T::FinishRect[1] + 0.01f);
    driver.Frame();
    EXPECT_EQ(m->GetHoverIndex(), T::HoverFinish);
    EXPECT_EQ(m->GetFinishButton().GetTextureName(), "Downloads/Downloads09/Kelvarro/Gfx/Bonus/FinishButtonMO.png");
    m->ClickFinish();
    EXPECT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == VideoSlotKelvarro::StagePicking; }));
    EXPECT_EQ(m->Screen(), ScreenBonusGame);
    // Every star holds 1..5 total bets; a click between stars opens nothing.
    for (int i = 0; i < T::StarCount; ++i) {
        const int32_t prize = m->GetStar(i).prize;
        EXPECT_EQ(prize % Ledger::TotalBet, 0);
        EXPECT_GE(prize, Ledger::TotalBet);
        EXPECT_LE(prize, 5 * Ledger::TotalBet);
    }
    m->ClickStarsAt(0.05f, 0.05f);
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotKelvarro::StagePicking);
    m->ClickStar(7);
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotKelvarro::StageRevealing);
    EXPECT_EQ(m->GetBonusGameTotal(), 0) << "counted once the star has left the screen";
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == VideoSlotKelvarro::StagePicking; }));
    EXPECT_EQ(m->GetBonusGameTotal(), m->GetStar(7).prize);
    m->ClickStar(7);
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotKelvarro::StagePicking) << "an opened star opens nothing";
    m->ClickStar(12);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == VideoSlotKelvarro::StageAwardScreen; }));
    const int64_t stars = m->GetStar(7).prize + m->GetStar(12).prize;
    EXPECT_EQ(m->GetBonusGameTotal(), stars);
    EXPECT_EQ(m->GetAwardText()->GetText(), std::to_string(stars));
    m->ClickStarsAt(0.5f, 0.5f); // still fading in
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotKelvarro::StageAwardScreen);
    driver.Frame(60);
    m->ClickStarsAt(0.5f, 0.5f);
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotKelvarro::StageIdle);
    EXPECT_EQ(m->Screen(), ScreenReels);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().back().text, "Bonus Paid:" + std::to_string(stars));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetClockTimeMs(), ClockStart) << "the clock resets when free spins finish";
    EXPECT_FALSE(m->IsCountdownActive());
    const int64_t won = Ledger::StartPays + Ledger::RoundPays + stars;
    EXPECT_EQ(m->GetCredits(), credits - Lines + won);
    int logged = 0;
    EXPECT_EQ(LoggedStarPrizes(driver.LogLines(), &logged), stars);
    EXPECT_EQ(logged, 2);
}

// Restart gives up the first set's winnings and plays ten more free spins, which end in the summary
// without the options pop-up; the summary pays the second set only.
TEST(VideoSlotKelvarroFreeSpinsTest, RestartForfeitsTheFirstSetAndThePopUpComesOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KelvarroProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t credits = m->GetCredits();
    StartLedgerRound(driver, *m);
    // The second set: one more Blower win (30) and nine quiet spins.
    m->QueueStops(Ledger::PickAndWin);
    m->QueueStops(Ledger::Quiet, 9);
    m->ClickPopup();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseExtraFeature; }));
    EXPECT_EQ(m->GetFreeSpinTotal(), Ledger::RoundPays);
    m->ClickRestart();
    EXPECT_EQ(m->GetFreeSpinTotal(), 0);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    EXPECT_EQ(m->GetPhase(), PhaseShowingWin);
    EXPECT_TRUE(m->IsBonusOffered());
    int offered = 0;
    for (int i = 0; i < 200000 && m->IsInFreeSpins(); ++i) {
        driver.Frame();
        offered += m->GetPhase() == PhaseExtraFeature ? 1 : 0;
    }
    EXPECT_EQ(offered, 0) << "no options pop-up after the second set";
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetBonusPicks(), Ledger::Picks + 1) << "picks keep their count, unused";
    EXPECT_EQ(m->GetCredits(), credits - Lines + Ledger::StartPays + Ledger::RoundPays);
    std::vector<uint8_t> record = m->SessionBytes();
    ASSERT_GE(record.size(), 112u);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(Ledger::RoundPays));
}

// With no picks the pop-up shows "BonusNoPicks.png" and Finish ends the free spins without a bonus.
TEST(VideoSlotKelvarroFreeSpinsTest, WithoutPicksFinishEndsTheFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KelvarroProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, Lines);
    m->SetCountdown(true, 0);
    m->QueueStops(Ledger::Start);
    m->QueueStops(Ledger::Quiet, 10);
    m->DoCommand(CommandPlay);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == VideoSlotKelvarro::StageFreeSpinsPopup; }));
    m->ClickPopup();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseExtraFeature; }));
    EXPECT_EQ(m->GetBonusPicks(), 0);
    EXPECT_EQ(m->GetOptionsPopUp().GetTextureName(), "Downloads/Downloads09/Kelvarro/Gfx/Bonus/BonusNoPicks.png");
    m->ClickFinish();
    EXPECT_EQ(m->GetPhase(), PhaseShowingWin);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseFreeSpinsEnded; }));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_FALSE(m->IsInFreeSpins());
}

// The pick rule: a DroppinBall on reel 3 (in view) gives one pick and a "Pick Awarded" entry of reel 3;
// elsewhere or out of view none; the trigger never fires in free spins.
TEST(VideoSlotKelvarroFreeSpinsTest, ADroppinBallOnReelThreeEarnsOnePick) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    m->SetInFreeSpins(true);
    KelvarroProbe::Window w = {{{Hat, Tiara, Hat, Tiara, Hat}, {Tiara, Hat, Ball, Hat, Tiara}, {Hat, Tiara, Hat, Tiara, Hat}}};
    m->SetWindow(w);
    EXPECT_FALSE(m->FreeSpinsTrigger());
    EXPECT_EQ(m->GetBonusPicks(), 1);
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& pick = m->GetWins()[0];
    EXPECT_EQ(pick.kind, WinKindReelList);
    EXPECT_EQ(pick.reels, std::vector<int32_t>{2});
    EXPECT_EQ(pick.amount, 0);
    EXPECT_EQ(pick.symbols, std::vector<int32_t>{Ball});
    EXPECT_EQ(pick.text, "Pick Awarded");
    m->ClearWinList();
    w[1][2] = Hat;
    w[0][1] = Ball;
    m->SetWindow(w);
    m->SetCell(2, 4, Ball); // below the window
    EXPECT_FALSE(m->FreeSpinsTrigger());
    EXPECT_EQ(m->GetBonusPicks(), 1);
    EXPECT_TRUE(m->GetWins().empty());
}

// Star prizes: (1..c) x total bet, c = 5 Real World, 10 Dream World; the prize sounds by size.
TEST(VideoSlotKelvarroFreeSpinsTest, StarsHoldOneToFiveOrOneToTenTotalBetsWithTheirSounds) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<KelvarroProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(2, Lines);
        const int64_t tb = 40;
        const int top = world == DreamWorld ? 10 : 5;
        std::vector<bool> seen(11, false);
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SeedRandom(seed);
            m->OpenStars(3);
            for (int i = 0; i < T::StarCount; ++i) {
                const int64_t prize = m->GetStar(i).prize;
                ASSERT_EQ(prize % tb, 0);
                ASSERT_GE(prize / tb, 1);
                ASSERT_LE(prize / tb, top);
                seen[static_cast<size_t>(prize / tb)] = true;
                EXPECT_FALSE(m->GetStar(i).picked);
            }
        }
        for (int k = 1; k <= top; ++k)
            EXPECT_TRUE(seen[static_cast<size_t>(k)]) << k;
        // Sounds: Real World 1..4 total bets their number, more 5; Dream World by pairs.
        const int real[11] = {0, 1, 2, 3, 4, 5, 5, 5, 5, 5, 5};
        const int dream[11] = {0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5};
        for (int k = 1; k <= top; ++k)
            EXPECT_EQ(m->PrizeSound(k * tb), world == DreamWorld ? dream[k] : real[k]) << k;
    }
}
