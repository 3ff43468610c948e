// The Dunvarrow Navy features: the cannon blasting each reel that shows a Special Battleship into a
// full-reel wild, from the left, one at a time, never twice from the same gun in a row, a reel already
// wild skipped, none pending ending at once; the award screen's total, its click only once shown, its
// closing into the free spins' end; and a whole Navy round by developer stops against a ledger worked
// from the strips and the pay table.
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Dunvarrow/DunvarrowProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace DunvarrowTesting;

namespace {

// Frames until `done` holds (at most 20,000).
template <typename F> bool FramesUntil(HeadlessMachineDriver& driver, F done) {
    for (int i = 0; i < 20000 && !done(); ++i)
        driver.Frame();
    return done();
}

DunvarrowProbe::Window WithBattleships(std::initializer_list<int> reels) {
    DunvarrowProbe::Window w = Quiet;
    for (int reel : reels)
        w[static_cast<size_t>(reel % 3)][static_cast<size_t>(reel)] = BS;
    return w;
}

} // namespace

// Reels 2 and 4 show a Special Battleship: reel 2 is blasted first, then reel 4, then the spin is
// evaluated with both wild (Quiet then pays on every line).
TEST(VideoSlotDunvarrowNavyTest, TheCannonBlastsEachBattleshipReelFromTheLeftThenPaysTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(3);
    m->SetWindow(WithBattleships({3, 1}));
    m->ClearOwnSounds();
    m->OpenCannon();
    EXPECT_EQ(m->GetBonusState(), D::NavyCannonBlasting);
    EXPECT_EQ(m->GetCannonBlastReel(), 1);
    EXPECT_TRUE(m->IsReelWildPending(1));
    EXPECT_TRUE(m->IsReelWildPending(3));
    EXPECT_FALSE(m->IsReelWildPending(0));
    EXPECT_FALSE(m->IsReelWild(1)) << "wild once its blast has played";
    EXPECT_EQ(m->GetReelWildOverlay(1).GetAlpha(), 1.0f);
    EXPECT_EQ(m->GetReelWildOverlay(3).GetAlpha(), 0.0f);
    m->StepCannon();
    EXPECT_TRUE(m->IsReelWild(1));
    EXPECT_EQ(m->GetReelWildOverlay(1).GetTextureName(), m->FullReelWildTexture());
    EXPECT_EQ(m->GetCannonBlastReel(), 3);
    EXPECT_EQ(m->GetScreen(), ScreenInGameBonus);
    m->StepCannon();
    EXPECT_TRUE(m->IsReelWild(3));
    EXPECT_EQ(m->GetBonusState(), D::NavyIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<std::string>{"Bonus/Navy/DunvarrowFireCannon.ogg", "Bonus/Navy/DunvarrowFireCannon.ogg"}));
    // The spin's evaluation: every line reads X W Y W Z with reels 2 and 4 wild. Worked from Quiet:
    //   row 1: Marines1 W AirForce W AirForce1   row 2: Army W Army W Army   row 3: Navy1 W Marines1 W Marines1
    // e.g. line 1 (row 2): Army W Army W Army, five Army 1000, doubled 2000.
    int64_t lines = 0;
    for (const WinRecord& win : m->GetWins())
        if (win.kind == WinKindPayline) lines += win.amount;
    EXPECT_GT(lines, 0);
    const WinRecord* line1 = nullptr;
    for (const WinRecord& win : m->GetWins())
        if (win.kind == WinKindPayline && win.line == 0) line1 = &win;
    ASSERT_NE(line1, nullptr);
    EXPECT_EQ(line1->amount, 2000);
    EXPECT_EQ(line1->count, 5);
}

// A reel already wild is skipped; with none pending the cannon ends at once.
TEST(VideoSlotDunvarrowNavyTest, AWildReelIsSkippedAndNoneLeftEndsTheCannon) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(3);
    m->SetWindow(WithBattleships({0, 4}));
    m->OpenCannon();
    EXPECT_EQ(m->GetCannonBlastReel(), 0);
    m->SetReelWild(4, true); // as if blasted already
    m->StepCannon();
    EXPECT_TRUE(m->IsReelWild(0));
    EXPECT_EQ(m->GetBonusState(), D::NavyIdle) << "reel 5 was wild already";
    EXPECT_EQ(m->GetScreen(), ScreenReels);

    m->SetWindow(Quiet);
    m->OpenCannon();
    EXPECT_EQ(m->GetBonusState(), D::NavyIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    for (int r = 0; r < 5; ++r)
        EXPECT_FALSE(m->IsReelWild(r));
}

// Every blast draws its gun again while it equals the last one: never the same gun twice in a row.
TEST(VideoSlotDunvarrowNavyTest, TwoBlastsInARowNeverUseTheSameGun) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(3);
    std::set<int> used;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        m->SetWindow(WithBattleships({0, 1, 2, 3, 4}));
        m->OpenCannon();
        int last = m->GetLastCannonBlastPosition();
        used.insert(last);
        for (int blast = 1; blast < 5; ++blast) {
            m->StepCannon();
            const int now = m->GetLastCannonBlastPosition();
            EXPECT_NE(now, last) << "seed " << seed << " blast " << blast;
            EXPECT_GE(now, 0);
            EXPECT_LT(now, 3);
            const float x = m->GetCannonBlast().x;
            EXPECT_FLOAT_EQ(x, T::CannonBlastPositions[now][0]);
            last = now;
        }
        m->StepCannon();
        EXPECT_EQ(m->GetBonusState(), D::NavyIdle);
    }
    EXPECT_EQ(used.size(), 3u);
}

// A new free spin clears the wild reels (their overlays fade out); the end of the free spins too.
TEST(VideoSlotDunvarrowNavyTest, TheNextSpinAndTheRoundsEndClearTheWildReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInFreeSpins(true);
    m->SetReelWild(2, true);
    m->OnSpinStarted();
    EXPECT_FALSE(m->IsReelWild(2));
    m->SetReelWild(4, true);
    m->OnFreeSpinsFinishing();
    EXPECT_FALSE(m->IsReelWild(4));
    m->SetInFreeSpins(false);
    m->SetReelWild(1, true);
    m->OnSpinStarted();
    EXPECT_TRUE(m->IsReelWild(1)) << "the base game's spins leave them alone";
}

// The award shows the total's decimal digits; a click before its fade-in has finished does nothing;
// after it, the award fades out and closes into the free spins' end.
TEST(VideoSlotDunvarrowNavyTest, TheAwardScreenShowsTheTotalAndClosesOnAClickOnceShown) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(0);
    m->SetFreeSpinTotal(123456);
    m->OpenAward();
    EXPECT_EQ(m->GetBonusState(), D::NavyAwardShown);
    EXPECT_EQ(m->GetAwardAmountString(), "123456");
    ASSERT_NE(m->GetAwardAmountText(), nullptr);
    EXPECT_EQ(m->GetAwardScreen().GetTextureName(), m->AwardTexture());
    EXPECT_FALSE(m->IsNavyAwardShown());
    m->ClickAward();
    EXPECT_EQ(m->GetBonusState(), D::NavyAwardShown) << "still fading in";
    m->FinishAwardFade();
    EXPECT_EQ(m->GetAwardScreen().GetAlpha(), 1.0f);
    m->ClickAward();
    EXPECT_EQ(m->GetBonusState(), D::NavyAwardClosing);
    m->FinishAwardFade();
    EXPECT_EQ(m->GetBonusState(), D::NavyIdle);
    EXPECT_TRUE(m->IsNavyAwardShown());
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsEnded);
    EXPECT_FALSE(m->ExtraFeatureTrigger()) << "once a round";
}

// A Navy round from the developer stops, 1 credit on 20 lines (total bet 20), in the Real World:
//   trigger 3, 0, 3, 0, 21: AirForceBonus, MarineBonus, NavyBonus in view; line 3 (row 3) Army1 x4, 50.
//   ten free spins on the free-spin strip (x2), worked spin by spin:
//     21, 5, 19, 40, 10  Battleships on reels 1 and 3: both wild, every line a three of its second
//                        symbol: 13 lines of 10 and 7 of 20 = 260
//     0, 0, 0, 0, 0      Marines x5 2000... row 1 Navy x5 500 x2, row 2 Marines x5 500 x2, row 3 Army1 x5
//                        100 x2, lines 18 and 19 two Marines 3 x2 each: 1000 + 500 + 200 + 6 + 6 = 1712
//     10, 20, 30, 40, 50 a Battleship on reel 2: seven lines of two Marines, 6 each = 42
//     5, 6, 7, 8, 9      line 5 three Marines1, 10
//     60, 1, 33, 12, 44  lines 9 and 13 two Air Force 10 each, line 17 two Marines 6 = 26
//     2, 4, 6, 8, 10     line 4 three Army1, 20
//     50, 51, 52, 53, 54 lines 5 and 20 three AirForce1 20 each, three scatters 5 x 20 x 2 = 200: 240
//     13, 14, 15, 16, 17 line 5 three Marines1, 10
//     25, 35, 45, 55, 1  line 15 three Navy1, 10
//     40, 41, 42, 43, 44 line 5 three AirForce1 20, line 8 three Marines1 10, line 9 four 50 = 80
//   free-spin total 2410; the trigger spin pays its 50 with "Free Spins Paid:2,410": 2460 won, 20 bet.
TEST(VideoSlotDunvarrowNavyTest, ANavyRoundPaysItsLedgerOnceAndRecordsItsBlock) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DunvarrowProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const int64_t credits = m->GetCredits();
    m->SetBetAndLines(1, 20);
    m->QueueStops({3, 0, 3, 0, 21});
    for (const DunvarrowProbe::Stops& s :
         {DunvarrowProbe::Stops{21, 5, 19, 40, 10}, DunvarrowProbe::Stops{0, 0, 0, 0, 0},
          DunvarrowProbe::Stops{10, 20, 30, 40, 50}, DunvarrowProbe::Stops{5, 6, 7, 8, 9},
          DunvarrowProbe::Stops{60, 1, 33, 12, 44}, DunvarrowProbe::Stops{2, 4, 6, 8, 10},
          DunvarrowProbe::Stops{50, 51, 52, 53, 54}, DunvarrowProbe::Stops{13, 14, 15, 16, 17},
          DunvarrowProbe::Stops{25, 35, 45, 55, 1}, DunvarrowProbe::Stops{40, 41, 42, 43, 44}})
        m->QueueStops(s);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetScreen() == ScreenExtraFeature; }));
    EXPECT_EQ(m->GetFreeSpinsPlayed(), 10);
    EXPECT_EQ(m->GetFreeSpinTotal(), 2410);
    EXPECT_EQ(m->GetAwardAmountString(), "2410");
    EXPECT_EQ(m->GetActiveBranch(), T::DunvarrowBranchNavy);
    m->FinishAwardFade();
    m->ClickAward();
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_FALSE(m->IsInFreeSpins());
    bool paidRecord = false;
    for (const WinRecord& win : m->GetWins())
        paidRecord = paidRecord || win.text == "Free Spins Paid:2,410";
    EXPECT_TRUE(paidRecord);
    EXPECT_EQ(m->GetCredits(), credits - 20 + 2460);
    // The Navy block of the session: one round of 2410.
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 184u);
    EXPECT_EQ(LittleEndian::Get32(session, 160), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 168), 2410u);
    EXPECT_EQ(LittleEndian::Get64(session, 176), 2410u);
    for (int offset : {88, 112, 136})
        EXPECT_EQ(LittleEndian::Get32(session, static_cast<size_t>(offset)), 0u) << offset;
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (2460 - 20) * cents);
}
