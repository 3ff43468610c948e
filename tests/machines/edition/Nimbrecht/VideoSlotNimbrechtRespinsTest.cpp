// The Nimbrecht reveal and reel-lock respins, seeded, through the engine's flow: the locks and the
// held reels, the reveal's end by the player, the free spins that run first with their record held
// for the revealed lines, the achievements of the rounds, and what leaving in the middle pays. The
// amounts are the hand ledger's (NimbrechtLedger.h), never the machine's own evaluation.
#include "machines/edition/Nimbrecht/VideoSlotNimbrecht.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixBinkVideo.h"
#include "machines/edition/Nimbrecht/NimbrechtLedger.h"
#include "machines/edition/Nimbrecht/NimbrechtProbe.h"
#include "machines/edition/Nimbrecht/NimbrechtStageFrames.h"
#include "platform/Clock.h"
#include "progress/AchievementStore.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace NimbrechtLedger;
using namespace LittleEndian;

using namespace NimbrechtTesting;

namespace {

const std::set<int> LineSymbols = {Blonde,   Blue, Chandelier, Gold,     Joker,
                                   Painting, Red,  SilverMask, Venetian, VenetianPurple};

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(112, 0);
    driver.Stats().ReadStats(VideoSlotNimbrecht::GameId, driver.PlayerId(), record.data(), 112, false);
    return record;
}

// The symbol the developer log says the Specials turned into; -1 when none was logged.
int LoggedReveal(HeadlessMachineDriver& driver) {
    const std::string prefix = "Dev Mode: Nimbrecht Specials revealed as symbol ";
    int symbol = -1;
    for (const std::string& line : driver.LogLines())
        if (line.rfind(prefix, 0) == 0) symbol = std::stoi(line.substr(prefix.size()));
    return symbol;
}

// Reel 1 full of Specials, no other Special or Wild in view.
Window FullFirstReel() {
    return {{{Special, Blonde, Painting, VenetianPurple, Joker},
             {Special, Blue, Red, Blonde, Painting},
             {Special, Chandelier, SilverMask, Blue, Red},
             {Special, Joker, Venetian, Chandelier, SilverMask}}};
}

// Frames (the driver's, or NimbrechtStageFrames) until the machine's respin state is `state` (or
// the cap).
template <class Frames> bool FrameUntil(Frames& frames, NimbrechtProbe* m, int state, int cap = 4000) {
    for (int i = 0; i < cap && m->GetRespinState() != state; ++i)
        frames.Frame();
    return m->GetRespinState() == state;
}

// Frames until the free spins are over and the in-game bonus of the spin that started them runs.
// The bonus is held before its first frame and let go again.
template <class Frames> bool FrameUntilBonusAfterFreeSpins(Frames& frames, NimbrechtProbe* m) {
    m->HoldBaseGameBonus(true);
    for (int i = 0; i < 200000; ++i) {
        if (!m->IsInFreeSpins() && m->GetPhase() == PhaseInGameBonus && m->HasPendingFreeSpinWin()) {
            m->HoldBaseGameBonus(false);
            return true;
        }
        frames.Frame();
    }
    m->HoldBaseGameBonus(false);
    ADD_FAILURE() << "phase " << m->GetPhase() << " screen " << m->GetScreen() << " state " << m->GetRespinState()
                  << " free spins " << m->IsInFreeSpins() << " left " << m->GetFreeSpinsLeft();
    return false;
}

} // namespace

TEST(VideoSlotNimbrechtRespinsTest, FourSpecialsOnReelOneGiveExactlyTwoRespinsThatHoldReelOneAndFullReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<NimbrechtProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 40);
    m->SetWindow(FullFirstReel());
    const int64_t credits = m->GetCredits();
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
    ASSERT_EQ(m->GetScreen(), ScreenInGameBonus);
    EXPECT_EQ(m->GetRespinMode(), 1);
    EXPECT_EQ(m->GetRespinState(), RespinLocking);
    EXPECT_EQ(m->GetRespinsLeft(), 2);
    for (int row = 1; row <= 4; ++row)
        EXPECT_TRUE(m->IsNewlyLockedCell(0, row) && m->IsSpecialCell(0, row)) << row;
    EXPECT_FALSE(m->IsNewlyLockedCell(1, 1));

    // First respin: reels 2-5 turn, reel 1 is held.
    driver.Frame();
    ASSERT_EQ(m->GetRespinState(), RespinSpinning);
    EXPECT_EQ(m->GetRespinsLeft(), 1);
    EXPECT_FALSE(m->IsReelMoving(0));
    for (int r = 1; r < 5; ++r)
        EXPECT_TRUE(m->IsReelMoving(r)) << r;
    // Reel 2 lands on its five Specials (all four rows), reel 3 on Silver Mask and three Specials,
    // reel 4 on a Wild and reel 5 on nothing that locks.
    m->LandRespin({0, 26, 26, 9, 0});
    driver.Frame();
    ASSERT_EQ(m->GetRespinState(), RespinLocking);
    for (int row = 1; row <= 4; ++row)
        EXPECT_TRUE(m->IsNewlyLockedCell(1, row) && m->IsSpecialCell(1, row)) << row;
    EXPECT_FALSE(m->IsNewlyLockedCell(2, 1));
    for (int row = 2; row <= 4; ++row)
        EXPECT_TRUE(m->IsNewlyLockedCell(2, row) && m->IsSpecialCell(2, row)) << row;
    EXPECT_TRUE(m->IsNewlyLockedCell(3, 1));
    EXPECT_FALSE(m->IsSpecialCell(3, 1)) << "a Wild";
    for (int row = 1; row <= 4; ++row)
        EXPECT_FALSE(m->IsNewlyLockedCell(4, row));

    // Second respin: reels 1 and 2 are held; reels 3 and 4, partly locked, spin in full.
    driver.Frame();
    ASSERT_EQ(m->GetRespinState(), RespinSpinning);
    EXPECT_EQ(m->GetRespinsLeft(), 0);
    EXPECT_FALSE(m->IsReelMoving(0));
    EXPECT_FALSE(m->IsReelMoving(1));
    for (int r = 2; r < 5; ++r)
        EXPECT_TRUE(m->IsReelMoving(r)) << r;
    m->LandRespin({0, 0, 0, 0, 27}); // reel 5 on its Specials
    driver.Frame();
    ASSERT_EQ(m->GetRespinState(), RespinLocking);
    driver.Frame();
    // No third respin: the Specials are revealed.
    ASSERT_EQ(m->GetRespinState(), RespinFinalReveal);
    EXPECT_EQ(m->GetRespinsLeft(), -1);
    for (int r = 0; r < 5; ++r)
        EXPECT_FALSE(m->IsReelMoving(r));
    const int x = m->GetLastRevealedSymbol();
    EXPECT_EQ(LineSymbols.count(x), 1u) << x;
    EXPECT_EQ(LoggedReveal(driver), x);
    // Locked Specials show the drawn symbol, the locked Wild stays; reel 3's row 1 and reel 4's
    // rows 2-4 show what the second respin landed on (stop 0: Silver Mask, Blue, Venetian Purple,
    // Blonde).
    const Window expected = {
        {{x, x, SilverMask, Wild, x}, {x, x, x, Blue, x}, {x, x, x, VenetianPurple, x}, {x, x, x, Blonde, x}}};
    EXPECT_EQ(m->GetWindow(), expected);
    driver.Frame(); // the reveal movie (not opened here) does not hold the end
    EXPECT_EQ(m->GetRespinState(), RespinIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    const int64_t owed = WindowPay(expected, 1);
    EXPECT_GT(owed, 0);
    EXPECT_EQ(m->GetPendingWin(), owed);
    EXPECT_EQ(m->GetRespinRounds(), 1);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + owed);
}

TEST(VideoSlotNimbrechtRespinsTest, AllReelsLockedInTheFirstRespinLeaveNothingToSpinAndPayFortyLinesOfFive) {
    HeadlessMachineDriver driver(StageDrawnDevOptions(777));
    auto* m = driver.Start<NimbrechtProbe>();
    NimbrechtStageFrames frames(driver, m);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(2, 40);
    m->SetWindow(FullFirstReel());
    const int64_t credits = m->GetCredits();
    m->ReelsStoppedOnWindow();
    frames.Frame();
    ASSERT_EQ(m->GetRespinState(), RespinSpinning);
    m->LandRespin({0, 26, 27, 27, 27});
    frames.Frame();
    frames.Frame();
    ASSERT_EQ(m->GetRespinState(), RespinSpinning) << "the second respin";
    for (int r = 0; r < 5; ++r)
        EXPECT_FALSE(m->IsReelMoving(r)) << r;
    ASSERT_TRUE(FrameUntil(frames, m, RespinIdle));
    const int x = m->GetLastRevealedSymbol();
    ASSERT_EQ(LineSymbols.count(x), 1u);
    ASSERT_TRUE(frames.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + 40 * Pay(x, 5) * 2);
}

struct RevealEnd {
    const char* name;
    int eventCode; // GUIEventNone: the movie's own end
};

void PrintTo(const RevealEnd& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class NimbrechtRevealEndTest : public ::testing::TestWithParam<RevealEnd> {};

TEST_P(NimbrechtRevealEndTest, SpecialsOffReelOneRevealOneLineSymbolAndPayTheLines) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<NimbrechtProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 40);
    Window w = {{{Gold, Gold, Special, Blue, Red},
                 {Blonde, Special, Gold, Gold, Joker},
                 {Painting, Red, Chandelier, Special, Special},
                 {Red, Painting, Joker, SilverMask, Venetian}}};
    m->SetWindow(w);
    const int64_t credits = m->GetCredits();
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
    EXPECT_EQ(m->GetRespinMode(), 0);
    EXPECT_EQ(m->GetRespinState(), RespinReveal);
    const int x = m->GetLastRevealedSymbol();
    ASSERT_EQ(LineSymbols.count(x), 1u);
    // The reels hold the drawn symbol under the movie at once.
    for (auto& row : w)
        for (int& s : row)
            if (s == Special) s = x;
    EXPECT_EQ(m->GetWindow(), w);
    EXPECT_TRUE(m->IsSpecialCell(2, 1));
    EXPECT_TRUE(m->IsSpecialCell(4, 3));
    EXPECT_FALSE(m->IsSpecialCell(0, 1));
    const RevealEnd& c = GetParam();
    if (c.eventCode != GUIEventNone) {
        GUIEvent moved;
        moved.eventCode = GUIEventMouseMoved;
        m->OnBonusPanelEvent(moved);
        EXPECT_EQ(m->GetRespinState(), RespinReveal) << "other input is ignored";
        GUIEvent event;
        event.eventCode = c.eventCode;
        m->OnBonusPanelEvent(event);
    } else {
        driver.Frame();
    }
    EXPECT_EQ(m->GetRespinState(), RespinIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->GetWindow(), w);
    const int64_t owed = WindowPay(w, 1);
    EXPECT_EQ(m->GetPendingWin(), owed);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + owed);
    EXPECT_EQ(m->GetRespinRounds(), 0) << "a reveal is not a respin round";
}

INSTANTIATE_TEST_SUITE_P(Ends, NimbrechtRevealEndTest,
                         ::testing::Values(RevealEnd{"left button released", GUIEventLeftReleased},
                                           RevealEnd{"key released", GUIEventKeyReleased},
                                           RevealEnd{"movie not opened", GUIEventNone}));

TEST(VideoSlotNimbrechtRespinsTest, ThreeBonusesAndSpecialsRunTheFreeSpinsFirstAndPayTheirRecordWithTheLines) {
    HeadlessMachineDriver driver(StageDrawnDevOptions(2024));
    auto* m = driver.Start<NimbrechtProbe>();
    NimbrechtStageFrames frames(driver, m); // the ten free spins drawn stage by stage
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 40);
    Window w = {{{Bonus, Bonus, Bonus, Blue, Red},
                 {Gold, Gold, Special, Gold, Joker},
                 {Painting, Red, Chandelier, Special, Venetian},
                 {Red, Painting, Joker, SilverMask, Venetian}}};
    m->SetWindow(w);
    m->ReelsStoppedOnWindow();
    EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    EXPECT_EQ(m->GetRespinState(), RespinIdle) << "the free spins come first";
    ASSERT_TRUE(FrameUntilBonusAfterFreeSpins(frames, m));
    const WinRecord held = m->GetPendingFreeSpinWin();
    EXPECT_EQ(held.text.rfind("Free Spins Paid:", 0), 0u) << held.text;
    const int64_t freeSpins = held.amount;
    const int64_t credits = m->GetCredits();
    EXPECT_EQ(m->GetRespinMode(), 0);
    // The restored reels of the starting spin, revealed.
    const int x = m->GetLastRevealedSymbol();
    for (auto& row : w)
        for (int& s : row)
            if (s == Special) s = x;
    EXPECT_EQ(m->GetWindow(), w);
    ASSERT_TRUE(FrameUntil(frames, m, RespinIdle));
    EXPECT_FALSE(m->HasPendingFreeSpinWin());
    const int64_t owed = freeSpins + WindowPay(w, 1);
    EXPECT_EQ(m->GetPendingWin(), owed);
    int records = 0;
    for (const WinRecord& win : m->GetWins())
        if (win == held) ++records;
    EXPECT_EQ(records, 1) << "the free-spin record once";
    ASSERT_TRUE(frames.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + owed);
    driver.Leave();
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(record[80], 1) << "one free-spin round";
    EXPECT_EQ(record[81], 0) << "no respin round";
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), freeSpins);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), freeSpins);
}

TEST(VideoSlotNimbrechtRespinsTest, AFreeSpinRoundOf15000AwardsTwentyFourAnd14999DoesNot) {
    for (int64_t total : {int64_t{14999}, int64_t{15000}}) {
        SCOPED_TRACE(total);
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        auto* m = driver.Start<NimbrechtProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("5"));
        m->SetBonusRounds(8);
        m->SetFreeSpinTotal(total);
        m->OnFreeSpinsEnded();
        EXPECT_EQ(Earned(driver, 24), total >= 15000);
        EXPECT_EQ(m->BonusRounds(), 9);
        EXPECT_FALSE(Earned(driver, 22));
        m->OnFreeSpinsEnded();
        EXPECT_TRUE(Earned(driver, 22)) << "the tenth round";
        EXPECT_FALSE(Earned(driver, 23));
        EXPECT_EQ(m->GetRespinRounds(), 0) << "free-spin rounds count in byte 80 only";
    }
}

TEST(VideoSlotNimbrechtRespinsTest, TheTwentyFifthRespinRoundAwardsTwentyOneAndIsKeptInByte81) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(StageDrawnDevOptions(12345));
    auto* m = driver.Start<NimbrechtProbe>();
    NimbrechtStageFrames frames(driver, m);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 40);
    m->SetRespinRounds(23);
    m->SetBonusRounds(3);
    for (int round = 24; round <= 25; ++round) {
        SCOPED_TRACE(round);
        m->SetWindow(FullFirstReel());
        m->ReelsStoppedOnWindow();
        ASSERT_TRUE(frames.WaitForIdle());
        EXPECT_EQ(m->GetRespinRounds(), round);
        EXPECT_EQ(Earned(driver, 21), round >= 25);
    }
    // A reveal is no respin round.
    Window reveal = FullFirstReel();
    reveal[0][0] = Blue;
    m->SetWindow(reveal);
    m->ReelsStoppedOnWindow();
    ASSERT_TRUE(frames.WaitForIdle());
    EXPECT_EQ(m->GetRespinRounds(), 25);
    driver.Leave();
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(record[80], 3);
    EXPECT_EQ(record[81], 25);
}

TEST(VideoSlotNimbrechtRespinsTest, InstaSpinRespinsPayWhatTheShownRespinsPay) {
    int64_t won[2] = {};
    Window shown[2];
    for (int insta = 0; insta < 2; ++insta) {
        SCOPED_TRACE(insta ? "insta-spin" : "shown");
        HeadlessMachineDriver driver(StageDrawnDevOptions(99));
        auto* m = driver.Start<NimbrechtProbe>();
        NimbrechtStageFrames frames(driver, m);
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 40);
        m->SetWindow(FullFirstReel());
        const int64_t credits = m->GetCredits();
        m->SetInstaSpin(insta != 0);
        m->ReelsStoppedOnWindow();
        ASSERT_TRUE(FrameUntil(frames, m, RespinIdle, 20000));
        m->SetInstaSpin(false);
        shown[insta] = m->GetWindow();
        ASSERT_TRUE(frames.WaitForIdle());
        won[insta] = m->GetCredits() - credits;
        EXPECT_EQ(won[insta], WindowPay(shown[insta], 1));
    }
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(won[0], won[1]);
}

struct LeaveCase {
    const char* name;
    bool respins;   // reel 1 full of Specials (else a reveal)
    bool freeSpins; // three Bonus symbols start free spins first
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class NimbrechtLeaveTest : public ::testing::TestWithParam<LeaveCase> {};

// Leaving (closing the window) in the middle of the reveal or the respins pays the lines of the grid
// the feature would have ended on and the free-spin record held for them, each once.
TEST_P(NimbrechtLeaveTest, LeavingMidFeaturePaysTheLinesAndTheHeldRecordOnce) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(StageDrawnDevOptions(31));
    auto* m = driver.Start<NimbrechtProbe>();
    NimbrechtStageFrames frames(driver, m); // the free spins and the respin drawn stage by stage
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 40);
    Window w = c.respins ? FullFirstReel()
                         : Window{{{Gold, Gold, Special, Blue, Red},
                                   {Blonde, Special, Gold, Gold, Joker},
                                   {Painting, Red, Chandelier, Special, Special},
                                   {Red, Painting, Joker, SilverMask, Venetian}}};
    if (c.freeSpins) {
        // Bonus symbols on reels 2 and 3 (twice on reel 3).
        w[0][1] = Bonus;
        w[0][2] = Bonus;
        w[3][2] = Bonus;
    }
    m->SetWindow(w);
    const int64_t credits = m->GetCredits();
    m->ReelsStoppedOnWindow();
    int64_t freeSpins = 0;
    if (c.freeSpins) {
        ASSERT_TRUE(FrameUntilBonusAfterFreeSpins(frames, m));
        freeSpins = m->GetPendingFreeSpinWin().amount;
    }
    const int64_t before = m->GetCredits();
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
    int64_t lines = 0;
    if (c.respins) {
        // In the middle of the first respin, its reels drawn onto their Specials: the respins left
        // end at once on a grid of twenty Specials, all of one drawn symbol.
        ASSERT_TRUE(FrameUntil(frames, m, RespinSpinning));
        for (int i = 0; i < 100 && !m->AllReelsLaunched(); ++i)
            frames.Frame();
        ASSERT_TRUE(m->AllReelsLaunched());
        m->SetRespinTargets({0, 26, 27, 27, 27});
        const int rounds = m->GetRespinRounds();
        driver.Leave();
        const int x = LoggedReveal(driver);
        ASSERT_EQ(LineSymbols.count(x), 1u) << x;
        lines = 40 * Pay(x, 5);
        const std::vector<uint8_t> record = StoredRecord(driver);
        EXPECT_EQ(record[81], rounds + 1) << "the respin round is recorded";
    } else {
        ASSERT_EQ(m->GetRespinState(), RespinReveal);
        lines = WindowPay(m->GetWindow(), 1);
        driver.Leave();
    }
    EXPECT_EQ(before, credits) << "nothing is paid before the feature ends";
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance - credits * cents + (credits + freeSpins + lines) * cents);
}

INSTANTIATE_TEST_SUITE_P(Stages, NimbrechtLeaveTest,
                         ::testing::Values(LeaveCase{"reveal", false, false}, LeaveCase{"respins", true, false},
                                           LeaveCase{"reveal after free spins", false, true},
                                           LeaveCase{"respins after free spins", true, true}));

TEST(VideoSlotNimbrechtRespinsTest, ReelStopCuesFollowTheBonusesAndTheSpecialsAsTheReelsStop) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<NimbrechtProbe>();
    ASSERT_TRUE(driver.Load());
    // Bonus symbols on reels 1 and 2: the Bonus cues 1 and 2, then none on reel 3.
    Window w = {{{Bonus, Blue, Red, Gold, Joker},
                 {Blue, Bonus, Red, Gold, Joker},
                 {Red, Red, Red, Gold, Joker},
                 {Gold, Gold, Gold, Gold, Joker}}};
    m->SetWindow(w);
    m->PlayReelStopSound(0);
    EXPECT_EQ(m->GetLastSoundPlayed(), "NimbrechtBonusTrig1.ogg");
    m->PlayReelStopSound(1);
    EXPECT_EQ(m->GetLastSoundPlayed(), "NimbrechtBonusTrig2.ogg");
    m->PlayReelStopSound(2);
    EXPECT_EQ(m->GetLastSoundPlayed(), "NimbrechtBonusTrig2.ogg") << "reel 3 shows no Bonus";
    EXPECT_EQ(m->GetRespinTriggerSoundIndex(), 0);

    // Reel 1 full of Specials: its stop sounds the full-reel cue and, as it shows Specials, the
    // first respin cue; every later reel with a Special or a Wild sounds the next, up to the fifth.
    m->SetWindow(FullFirstReel());
    for (int r = 1; r < 5; ++r)
        m->SetCell(r, 2, r % 2 ? Special : Wild);
    m->PlayReelStopSound(0);
    EXPECT_EQ(m->GetLastSoundPlayed(), "NimbrechtRespinTrig1.ogg");
    EXPECT_EQ(m->GetRespinTriggerSoundIndex(), 1);
    m->PlayReelStopSound(1); // a Special: the landing cue and the Special's cue
    EXPECT_EQ(m->GetLastSoundPlayed(), "NimbrechtRespinTrig3.ogg");
    m->PlayReelStopSound(2); // a Wild: the landing cue only
    EXPECT_EQ(m->GetLastSoundPlayed(), "NimbrechtRespinTrig4.ogg");
    m->PlayReelStopSound(3);
    m->PlayReelStopSound(4);
    EXPECT_EQ(m->GetLastSoundPlayed(), "NimbrechtRespinTrig5.ogg");
    EXPECT_EQ(m->GetRespinTriggerSoundIndex(), 4) << "the fifth cue repeats";
    // The anticipation: 2.5 s more for every reel while reel 1 shows four Specials.
    EXPECT_EQ(m->GetReelStopDelay(3), 2500);
    m->SetCell(0, 1, Blue);
    EXPECT_LT(m->GetReelStopDelay(3), 2500);
    // A new spin starts the cues from the first again.
    m->OnSpinStarted();
    EXPECT_EQ(m->GetRespinTriggerSoundIndex(), 0);
}

namespace {

// The machine as a test plays it one spin at a time: the developer's insta-spin does not start the
// next maximum bet by itself, and no hand pay stops the play.
class NimbrechtOneSpinProbe : public NimbrechtProbe {
public:
    using NimbrechtProbe::NimbrechtProbe;
    bool NeedsHandPay() override { return false; }
    void FinishSpin() override {
        const uint8_t insta = instaSpin_;
        instaSpin_ = 0;
        NimbrechtProbe::FinishSpin();
        instaSpin_ = insta;
    }
    // The developer's outcome for the next spin, armed as the B key arms it.
    void ArmForcedOutcome(int outcome) {
        forcedOutcome_ = outcome;
        forcedOutcomeArmed_ = 1;
    }
};

// The log lines from line `from` on that start with `prefix` (the log only grows).
size_t LogCount(HeadlessMachineDriver& driver, const std::string& prefix, size_t from = 0) {
    const std::vector<std::string>& log = driver.LogLines();
    size_t n = 0;
    for (size_t i = from; i < log.size(); ++i)
        if (log[i].rfind(prefix, 0) == 0) ++n;
    return n;
}

// The free-spin total the developer log gave last, from line `from` on; -1 when none.
int64_t LoggedFreeSpinTotal(HeadlessMachineDriver& driver, size_t from = 0) {
    const std::string prefix = "Dev Mode: Nimbrecht free spins paid ";
    const std::vector<std::string>& log = driver.LogLines();
    for (size_t i = log.size(); i > from; --i)
        if (log[i - 1].rfind(prefix, 0) == 0) return std::stoll(log[i - 1].substr(prefix.size()));
    return -1;
}

// What leaving pays on: where the machine stands, its money and its window.
using Standing = std::tuple<int, int, int, bool, int64_t, int64_t, Window>;
Standing StandingOf(NimbrechtProbe* m) {
    return {m->GetPhase(),   m->GetScreen(),     m->GetRespinState(), m->IsInFreeSpins(),
            m->GetCredits(), m->GetPendingWin(), m->GetWindow()};
}

} // namespace

// Spin after spin, shown and in the insta-spin, every spin changes the credits by the hand ledger of
// the window it ends on less the bet, with the free-spin total the log names when free spins ran:
// the reveals, the respins and the free spins pay exactly once.
TEST(VideoSlotNimbrechtRespinsTest, EverySpinPaysTheHandLedgerOfTheWindowItEndsOn) {
    int reveals = 0, respins = 0, freeSpins = 0;
    for (bool insta : {false, true}) {
        SCOPED_TRACE(insta ? "insta-spin" : "shown");
        HeadlessMachineDriver driver(StageDrawnDevOptions(insta ? 1001 : 1000));
        auto* m = driver.Start<NimbrechtOneSpinProbe>();
        NimbrechtStageFrames frames(driver, m); // every spin's stages drawn, not each frame
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("1000"));
        m->SetBetAndLines(1, 40);
        m->SetInstaSpin(insta);
        const int spins = insta ? 1500 : 120;
        for (int i = 0; i < spins; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(frames.WaitForIdle());
            if (m->CanCollect()) m->DoCommand(CommandCollect);
            ASSERT_TRUE(frames.WaitForIdle());
            const int64_t credits = m->GetCredits();
            ASSERT_GE(credits, 40);
            // The lines this spin logs are the ones after this mark.
            const size_t spinLog = driver.LogLines().size();
            m->DoCommand(CommandPlay);
            ASSERT_TRUE(frames.WaitForIdle());
            if (m->CanCollect()) m->DoCommand(CommandCollect);
            ASSERT_TRUE(frames.WaitForIdle());
            int64_t owed = WindowPay(m->GetWindow(), 1) - 40;
            if (LogCount(driver, "Dev Mode: Nimbrecht free spins paid ", spinLog) > 0) {
                ++freeSpins;
                owed += LoggedFreeSpinTotal(driver, spinLog);
            }
            respins += LogCount(driver, "Dev Mode: Nimbrecht respins paid", spinLog) > 0;
            reveals += LogCount(driver, "Dev Mode: Nimbrecht reveal paid", spinLog) > 0;
            ASSERT_EQ(m->GetCredits() - credits, owed);
        }
    }
    // The seeds lead through every feature.
    EXPECT_GT(reveals, 100);
    EXPECT_GT(respins, 10);
    EXPECT_GT(freeSpins, 5);
}

// Leaving at any moment of a spin (the reels turning, the respins, the count-up) pays the hand ledger
// of the window the machine settles on; a spin left in motion pays as it lands.
TEST(VideoSlotNimbrechtRespinsTest, LeavingAtAnyFrameOfASpinPaysTheHandLedgerOfItsWindow) {
    int midRespins = 0;
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        const bool insta = trial % 3 == 0;
        HeadlessMachineDriver driver(StageDrawnDevOptions(5000 + 7 * static_cast<uint32_t>(trial)));
        auto* m = driver.Start<NimbrechtOneSpinProbe>();
        NimbrechtStageFrames frames(driver, m); // the spin's stages drawn, not each frame
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 40);
        m->SetInstaSpin(insta);
        if (!insta && trial % 2 == 0) m->ArmForcedOutcome(3); // reel 1 full of Specials: the respins
        m->DoCommand(CommandPlay);
        // Left after leaveAt frames: up to 48 s of 16 ms frames, through the respins.
        const int leaveAt = (trial * 173) % 3000;
        int frame = 0;
        for (; frame < leaveAt && !driver.IsIdle(); ++frame)
            frames.Frame();
        if (frame < leaveAt) {
            // The spin has settled (ready, or its win counted to the end) and the machine waits for
            // the player: no frame from here to leaveAt changes what leaving pays, so they are not
            // all stepped one by one. Sixty are; then the clock moves on to leaveAt's time and one
            // frame sees the rest at once (a timer due on the way fires in it). The machine must
            // still stand as it settled.
            const Standing standing = StandingOf(m);
            const int single = std::min(leaveAt - frame, 60);
            frames.Frame(single);
            frame += single;
            if (frame < leaveAt) {
                Platform::AdvanceTestClock(static_cast<uint32_t>(leaveAt - frame - 1) * driver.GetOptions().frameMs);
                frames.Frame();
            }
            ASSERT_TRUE(driver.IsIdle());
            ASSERT_EQ(StandingOf(m), standing) << "the settled machine changed by itself";
        }
        if (LogCount(driver, "Dev Mode: Nimbrecht free spins: ") > 0) continue; // their total is not logged yet
        midRespins += m->GetRespinState() != RespinIdle && m->GetRespinMode() == 1;
        m->CashOut(true);
        const Window settled = m->GetWindow();
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (WindowPay(settled, 1) - 40) * cents);
    }
    EXPECT_GT(midRespins, 3) << "some leave in the middle of the respins";
}

namespace {

// Every movie the machine opens has this many frames at 25 per second, or none opens.
class MovieScript {
public:
    MovieScript(int frames, bool opens) {
        Platform::SetMovieDecoderFactory([frames, opens]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(frames, 64, 64, opens);
        });
    }
    ~MovieScript() { Platform::SetMovieDecoderFactory(nullptr); }
};

struct RevealMovieCase {
    const char* name;
    int frames;
    bool opens;
};

void PrintTo(const RevealMovieCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class NimbrechtRevealMovieTest : public ::testing::TestWithParam<RevealMovieCase> {};

// The respins' final reveal waits for frame 45 of the reveal movie; a movie too short for it, or none,
// ends the wait when it has stopped, and the lines are paid the same.
TEST_P(NimbrechtRevealMovieTest, TheFinalRevealEndsAtFrame45OrWhenTheMovieStops) {
    const RevealMovieCase& c = GetParam();
    MovieScript movies(c.frames, c.opens);
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<NimbrechtProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 40);
    m->SetWindow(FullFirstReel());
    const int64_t credits = m->GetCredits();
    m->ReelsStoppedOnWindow();
    ASSERT_TRUE(FrameUntil(driver, m, RespinFinalReveal, 20000));
    const VarnixBinkVideo* video = m->RevealMovie().GetVideo();
    ASSERT_EQ(video != nullptr && video->IsOpen(), c.opens);
    // The last frame the movie showed while the machine waited.
    int lastSeen = -1;
    for (int i = 0; i < 2000 && m->GetRespinState() == RespinFinalReveal; ++i) {
        lastSeen = m->RevealMovie().GetCurrentFrame();
        driver.Frame();
    }
    ASSERT_EQ(m->GetRespinState(), RespinIdle) << "the wait ended";
    if (c.opens) {
        EXPECT_LT(lastSeen, 45);
        EXPECT_GE(lastSeen, std::min(c.frames, 45) - 1) << "the wait ran until frame 45 or the movie's end";
    }
    const Window shown = m->GetWindow();
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + WindowPay(shown, 1));
    EXPECT_EQ(m->GetRespinRounds(), 1);
}

INSTANTIATE_TEST_SUITE_P(Movies, NimbrechtRevealMovieTest,
                         ::testing::Values(RevealMovieCase{"80 frames", 80, true},
                                           RevealMovieCase{"30 frames", 30, true},
                                           RevealMovieCase{"no movie", 80, false}));

// The reveal alone waits for its movie to play through, and ends without one.
TEST_P(NimbrechtRevealMovieTest, TheRevealEndsWhenItsMovieHasPlayedThrough) {
    const RevealMovieCase& c = GetParam();
    MovieScript movies(c.frames, c.opens);
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<NimbrechtProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 40);
    m->SetWindow({{{Gold, Gold, Special, Blue, Red},
                   {Blonde, Special, Gold, Gold, Joker},
                   {Painting, Red, Chandelier, Special, Special},
                   {Red, Painting, Joker, SilverMask, Venetian}}});
    const int64_t credits = m->GetCredits();
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->GetRespinState(), RespinReveal);
    int lastSeen = -1;
    for (int i = 0; i < 2000 && m->GetRespinState() == RespinReveal; ++i) {
        lastSeen = m->RevealMovie().GetCurrentFrame();
        driver.Frame();
    }
    ASSERT_EQ(m->GetRespinState(), RespinIdle) << "the wait ended";
    if (c.opens) {
        EXPECT_GE(lastSeen, c.frames - 1) << "the movie played through";
    }
    const Window shown = m->GetWindow();
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + WindowPay(shown, 1));
}
