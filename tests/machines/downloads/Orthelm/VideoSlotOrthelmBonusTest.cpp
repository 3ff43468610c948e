// The Orthelm bonus game: the deal of the tiles and the pots, the key, the angry tiles, the mummy
// pots, a press dragged off a tile, and the money: the bonus paid once as total x multiplier
// (ledgers worked out by hand), also when the player leaves in the middle and under the
// developer's insta-spin.
#include "machines/downloads/Orthelm/VideoSlotOrthelm.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Orthelm/OrthelmProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <string>
#include <vector>

namespace T = VideoSlotOrthelmTables;
using E = OrthelmElement;

namespace {

// Frames until the sub-state is reached (or a limit).
bool WaitFor(HeadlessMachineDriver& driver, OrthelmProbe& m, int subState, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && m.GetSubState() != subState; ++i)
        driver.Frame();
    return m.GetSubState() == subState;
}

// A pick as the player makes it: the pointer over the element, a frame to hover it, the release.
void Pick(HeadlessMachineDriver& driver, OrthelmProbe& m, const OrthelmElement& element) {
    m.PointAt(element);
    driver.Frame();
    m.Button(true);
    m.Release();
}

// Developer outcome 2 (key 1, then B), the tests' variant without the wild trigger: the window pays
// Tablet x4 on line 3 = 30 per credit bet (worked out by hand), and the bonus game opens.
constexpr int64_t TriggerSpinPayPerBet = 30;

bool SpinIntoBonus(HeadlessMachineDriver& driver, OrthelmProbe& m) {
    m.bonusWithoutWildTrigger = true;
    if (!driver.ReleaseKey(OIS::KC_1) || !driver.ReleaseKey(OIS::KC_B)) return false;
    for (int i = 0; i < 3000 && m.GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    return m.GetPhase() == PhaseBonusGame && m.GetSubState() == VideoSlotOrthelm::SubIntroPopUp;
}

} // namespace

TEST(VideoSlotOrthelmBonusTest, TheDealHidesOneKeyEightAngryTilesAndSevenMummyPotsNeverInPot29) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(3, 20);
    for (int round = 0; round < 200; ++round) {
        m->DealTiles();
        m->DealPots();
        int kinds[3] = {};
        for (int t = 0; t < T::TileCount; ++t) {
            const E& tile = m->GetTile(t);
            ++kinds[tile.kind];
            EXPECT_EQ(tile.value % 60, 0);
            EXPECT_GE(tile.value, 60);
            EXPECT_LE(tile.value, 300);
            EXPECT_EQ(tile.labelText, tile.kind == E::KindKey ? "3:" : std::to_string(tile.value));
        }
        EXPECT_EQ(kinds[E::KindKey], 1);
        EXPECT_EQ(kinds[E::KindStage], 8);
        EXPECT_EQ(kinds[E::KindCredit], 9);
        int mummies = 0;
        for (int p = 0; p < T::PotCount; ++p) {
            const E& pot = m->GetPot(p);
            mummies += pot.kind == E::KindStage;
            EXPECT_EQ(pot.value % 60, 0);
            EXPECT_GE(pot.value, 60);
            EXPECT_LE(pot.value, 180);
        }
        EXPECT_EQ(mummies, 7);
        ASSERT_EQ(m->GetPot(29).kind, E::KindCredit) << "round " << round;
    }
}

TEST(VideoSlotOrthelmBonusTest, APressDraggedOffATileAndReleasedPicksNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBonusGame();
    m->Release(); // the intro pop-up
    ASSERT_EQ(m->GetSubState(), VideoSlotOrthelm::SubPicking);
    m->PointAt(m->GetTile(4));
    driver.Frame();
    ASSERT_EQ(m->GetHovered(), 4);
    m->Button(true);
    // Held: the neighbour does not take the hover, and leaving the tile clears it.
    m->PointAt(m->GetTile(5));
    driver.Frame();
    EXPECT_EQ(m->GetHovered(), -1);
    m->PointAway();
    driver.Frame();
    m->Release();
    EXPECT_EQ(m->GetSubState(), VideoSlotOrthelm::SubPicking);
    for (int t = 0; t < T::TileCount; ++t)
        EXPECT_EQ(m->GetTile(t).state, E::StateClosed) << t;
    // Pressed off the tiles and released over the neighbour: still nothing. Hovered with the button
    // up, a press and a release there pick it.
    m->Button(true);
    m->PointAt(m->GetTile(5));
    driver.Frame();
    EXPECT_EQ(m->GetHovered(), -1);
    m->Release();
    EXPECT_EQ(m->GetTile(5).state, E::StateClosed);
    driver.Frame();
    ASSERT_EQ(m->GetHovered(), 5);
    m->Button(true);
    driver.Frame();
    m->Release();
    EXPECT_NE(m->GetTile(5).state, E::StateClosed);
}

// The pointer may leave the pressed tile and the button come up before the next frame looks at the
// hover: the release still picks nothing.
TEST(VideoSlotOrthelmBonusTest, AReleaseOffThePressedTileBeforeTheNextFramePicksNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBonusGame();
    m->Release(); // the intro pop-up
    m->PointAt(m->GetTile(4));
    driver.Frame();
    ASSERT_EQ(m->GetHovered(), 4);
    m->Button(true);
    m->PointAway();
    m->Release();
    EXPECT_EQ(m->GetSubState(), VideoSlotOrthelm::SubPicking);
    EXPECT_EQ(m->GetTile(4).state, E::StateClosed);
    // Dragged onto the neighbour and released there at once: nothing either.
    m->PointAt(m->GetTile(4));
    driver.Frame();
    ASSERT_EQ(m->GetHovered(), 4);
    m->Button(true);
    m->PointAt(m->GetTile(5));
    m->Release();
    EXPECT_EQ(m->GetTile(4).state, E::StateClosed);
    EXPECT_EQ(m->GetTile(5).state, E::StateClosed);
}

TEST(VideoSlotOrthelmBonusTest, ThreeAngryTilesEndTheBonusAtTimesOneWithTheirValues) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(SpinIntoBonus(driver, *m));
    const int64_t bet = m->GetBetPerLine();
    for (int t = 0; t < T::TileCount; ++t)
        m->SetTile(t, t == 17 ? E::KindKey : (t < 8 ? E::KindStage : E::KindCredit), 10 + t);
    m->Release();
    // A credit tile, then three angry tiles: 19 + 10 + 11 + 12.
    for (int t : {9, 0, 1, 2}) {
        ASSERT_TRUE(WaitFor(driver, *m, VideoSlotOrthelm::SubPicking));
        Pick(driver, *m, m->GetTile(t));
        ASSERT_EQ(m->GetTile(t).state, E::StatePicked);
    }
    ASSERT_TRUE(WaitFor(driver, *m, VideoSlotOrthelm::SubEndPopUp));
    EXPECT_EQ(m->GetStagesReached(), 3);
    EXPECT_EQ(m->GetEyeFrame(), 30);
    EXPECT_EQ(m->GetBoard(), VideoSlotOrthelm::BoardStatue);
    EXPECT_EQ(m->GetMultiplier(), 1);
    EXPECT_EQ(m->GetTotalMeterText(), "52");
    // The key shows its first frame and the closed tiles their values.
    EXPECT_EQ(m->GetKeyFrame(), 0);
    EXPECT_EQ(m->GetTile(17).state, E::StateRevealed);
    EXPECT_EQ(m->GetTile(12).state, E::StateRevealed);
    // Nothing is paid before the release on the end pop-up.
    const int64_t credits = m->CreditMeter();
    EXPECT_EQ(m->PendingWin(), 0);
    m->Release();
    int bonusRecords = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Bonus Paid:", 0) == 0) {
            ++bonusRecords;
            EXPECT_EQ(w.amount, 52);
            EXPECT_EQ(w.text, "Bonus Paid:52");
        }
    EXPECT_EQ(bonusRecords, 1);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits + TriggerSpinPayPerBet * bet + 52);
    EXPECT_EQ(m->GetSessionStats()[88], 1);
    EXPECT_EQ(LittleEndian::Get64(std::vector<uint8_t>(m->GetSessionStats(), m->GetSessionStats() + 112), 104), 52u);
}

TEST(VideoSlotOrthelmBonusTest, TheKeyFirstTriplesAndExactlyThreeMummyPotsCrack) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(SpinIntoBonus(driver, *m));
    const int64_t bet = m->GetBetPerLine();
    for (int t = 0; t < T::TileCount; ++t)
        m->SetTile(t, t == 3 ? E::KindKey : (t < 11 ? E::KindStage : E::KindCredit), 50);
    for (int p = 0; p < T::PotCount; ++p)
        m->SetPot(p, p >= 10 && p < 17 ? E::KindStage : E::KindCredit, 100 + p);
    m->Release();
    ASSERT_TRUE(WaitFor(driver, *m, VideoSlotOrthelm::SubPicking));
    Pick(driver, *m, m->GetTile(3));
    ASSERT_EQ(m->GetSubState(), VideoSlotOrthelm::SubKeyAnimation);
    // The key's own value never counts; the multiplier becomes 3 and the pot stage follows.
    ASSERT_TRUE(WaitFor(driver, *m, VideoSlotOrthelm::SubObelisks));
    EXPECT_EQ(m->GetMultiplier(), 3);
    EXPECT_EQ(m->GetMultiplierMeterText(), "3");
    for (int i = 0; i < 3000 && m->GetBoard() != VideoSlotOrthelm::BoardPots; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetBoard(), VideoSlotOrthelm::BoardPots);
    EXPECT_EQ(m->GetSubState(), VideoSlotOrthelm::SubIntroPopUp);
    EXPECT_EQ(m->GetBonusTotal(), 0);
    m->Release();
    // Two credit pots, then the mummy pots 10 to 16 in order: the third ends the game.
    int64_t expected = 0;
    for (int p : {0, 29, 10, 20, 11, 12}) {
        ASSERT_TRUE(WaitFor(driver, *m, VideoSlotOrthelm::SubPicking)) << p;
        Pick(driver, *m, m->GetPot(p));
        expected += 100 + p;
    }
    ASSERT_TRUE(WaitFor(driver, *m, VideoSlotOrthelm::SubEndPopUp, 6000));
    EXPECT_EQ(m->GetMummiesCracked(), 3);
    EXPECT_EQ(m->GetMummyCounter(), T::MummyLastFrame);
    EXPECT_EQ(m->GetBonusTotal(), expected);
    // Every pot cracked on to frame 25; the cracked mummy pots stay at 59.
    EXPECT_EQ(m->GetPot(5).frame, 25);
    EXPECT_EQ(m->GetPot(12).frame, 59);
    int cracked = 0;
    for (int p = 10; p < 17; ++p)
        cracked += m->GetPot(p).frame == 59;
    EXPECT_EQ(cracked, 3);
    const int64_t credits = m->CreditMeter();
    m->Release();
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits + TriggerSpinPayPerBet * bet + expected * 3);
}

// Leaving in the middle plays the rest at once and pays it with the spin, once.
TEST(VideoSlotOrthelmBonusTest, LeavingDuringAPickPaysThePickedTilesAndTheRestOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    ASSERT_TRUE(SpinIntoBonus(driver, *m));
    const int64_t bet = m->GetBetPerLine();
    const int64_t totalBet = bet * m->GetLinesPlayed();
    m->SetTile(0, E::KindCredit, 11);
    m->SetTile(1, E::KindStage, 13);
    m->SetTile(2, E::KindStage, 17);
    for (int t = 3; t < T::TileCount; ++t)
        m->SetTile(t, E::KindStage, 19);
    m->Release();
    for (int t : {0, 1, 2}) {
        ASSERT_TRUE(WaitFor(driver, *m, VideoSlotOrthelm::SubPicking));
        Pick(driver, *m, m->GetTile(t));
    }
    // Tile 2's value is not in the total yet; the next tile the game picks is angry (19).
    ASSERT_EQ(m->GetSubState(), VideoSlotOrthelm::SubOpening);
    ASSERT_EQ(m->GetBonusTotal(), 24);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (TriggerSpinPayPerBet * bet - totalBet + 11 + 13 + 17 + 19) * cents);
    std::vector<uint8_t> record(112, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotOrthelm::GameId, driver.PlayerId(), record.data(), 112, false), 112);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(LittleEndian::Get64(record, 96), 60u);
    EXPECT_EQ(LittleEndian::Get64(record, 104), 60u);
}

TEST(VideoSlotOrthelmBonusTest, LeavingAfterTheKeyPaysThePotsTimesThree) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    ASSERT_TRUE(SpinIntoBonus(driver, *m));
    const int64_t bet = m->GetBetPerLine();
    const int64_t totalBet = bet * m->GetLinesPlayed();
    m->SetTile(0, E::KindCredit, 20);
    m->SetTile(1, E::KindKey, 500);
    for (int p = 0; p < T::PotCount; ++p)
        m->SetPot(p, E::KindStage, 5);
    m->Release();
    ASSERT_TRUE(WaitFor(driver, *m, VideoSlotOrthelm::SubPicking));
    Pick(driver, *m, m->GetTile(0));
    ASSERT_TRUE(WaitFor(driver, *m, VideoSlotOrthelm::SubPicking));
    Pick(driver, *m, m->GetTile(1));
    driver.Frame(5); // the key is turning
    ASSERT_EQ(m->GetSubState(), VideoSlotOrthelm::SubKeyAnimation);
    driver.Leave();
    // (20 + three mummy pots of 5) x 3.
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (TriggerSpinPayPerBet * bet - totalBet + 35 * 3) * cents);
}

// Leaving at each step after the key (the obelisks, the beams, the pause, the cross-fade, the pot
// intro, a pot opening, the mummy waking, the end pop-up) pays the same (20 + 5 + 5 + 5) x 3, once.
TEST(VideoSlotOrthelmBonusTest, LeavingAtEachStepAfterTheKeyPaysTheSameOnce) {
    const int32_t steps[] = {VideoSlotOrthelm::SubObelisks,       VideoSlotOrthelm::SubBeams,
                             VideoSlotOrthelm::SubEndDelay,       VideoSlotOrthelm::SubCrossFade,
                             VideoSlotOrthelm::SubIntroPopUp,     VideoSlotOrthelm::SubOpening,
                             VideoSlotOrthelm::SubStageAnimation, VideoSlotOrthelm::SubEndPopUp};
    for (int32_t step : steps) {
        SCOPED_TRACE(step);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<OrthelmProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        ASSERT_TRUE(SpinIntoBonus(driver, *m));
        const int64_t bet = m->GetBetPerLine();
        const int64_t totalBet = bet * m->GetLinesPlayed();
        m->SetTile(0, E::KindCredit, 20);
        m->SetTile(1, E::KindKey, 500);
        for (int p = 0; p < T::PotCount; ++p)
            m->SetPot(p, E::KindStage, 5);
        m->Release();
        ASSERT_TRUE(WaitFor(driver, *m, VideoSlotOrthelm::SubPicking));
        Pick(driver, *m, m->GetTile(0));
        ASSERT_TRUE(WaitFor(driver, *m, VideoSlotOrthelm::SubPicking));
        Pick(driver, *m, m->GetTile(1));
        const bool onPots = step == VideoSlotOrthelm::SubIntroPopUp || step == VideoSlotOrthelm::SubOpening ||
                            step == VideoSlotOrthelm::SubStageAnimation || step == VideoSlotOrthelm::SubEndPopUp;
        if (onPots) {
            for (int i = 0; i < 3000 && m->GetBoard() != VideoSlotOrthelm::BoardPots; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetBoard(), VideoSlotOrthelm::BoardPots);
            if (step != VideoSlotOrthelm::SubIntroPopUp) m->Release();
            for (int p = 0; p < 3 && step != VideoSlotOrthelm::SubIntroPopUp; ++p) {
                ASSERT_TRUE(WaitFor(driver, *m, VideoSlotOrthelm::SubPicking));
                Pick(driver, *m, m->GetPot(p));
                if (step == VideoSlotOrthelm::SubOpening) break;
            }
        }
        ASSERT_TRUE(WaitFor(driver, *m, step, 6000));
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (TriggerSpinPayPerBet * bet - totalBet + 35 * 3) * cents);
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotOrthelm::GameId, driver.PlayerId(), record.data(), 112, false),
                  112);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(LittleEndian::Get64(record, 104), 105u);
    }
}

TEST(VideoSlotOrthelmBonusTest, TheInstaSpinPlaysTheBonusAtOncePayingThePickedElements) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        m->SetBetAndLines(1, 20);
        m->OnSpinStarted();
        m->ShowStops({5, 5, 5, 5, 5});
        m->SetInstant(true);
        m->EnterBonusGame();
        driver.Frame();
        m->SetInstant(false);
        ASSERT_NE(m->GetPhase(), PhaseBonusGame);
        bool key = false;
        int64_t picked = 0;
        int angry = 0;
        int mummies = 0;
        for (int t = 0; t < T::TileCount; ++t) {
            const E& tile = m->GetTile(t);
            if (tile.state == E::StateClosed) continue;
            if (tile.kind == E::KindKey) {
                key = true;
                continue;
            }
            picked += tile.value;
            angry += tile.kind == E::KindStage;
        }
        if (key)
            for (int p = 0; p < T::PotCount; ++p) {
                const E& pot = m->GetPot(p);
                if (pot.state == E::StateClosed) continue;
                picked += pot.value;
                mummies += pot.kind == E::KindStage;
            }
        EXPECT_TRUE(key ? mummies == 3 : angry == 3);
        int64_t paid = -1;
        for (const WinRecord& w : m->GetWins())
            if (w.text.rfind("Bonus Paid:", 0) == 0) paid = w.amount;
        EXPECT_EQ(paid, picked * (key ? 3 : 1));
        m->CollectWin();
    }
    EXPECT_EQ(m->GetSessionStats()[88], 30);
}

// Three bonus symbols and a wild trigger: the bonus game first, then the wild-reel feature, then
// the spin's lines once, with the "Bonus Paid:" record counted up with them.
TEST(VideoSlotOrthelmBonusTest, TheWildFeatureFollowsTheBonusAndBothArePaidOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    const int64_t credits = m->CreditMeter();
    for (int t = 0; t < T::TileCount; ++t)
        m->SetTile(t, t < 3 ? E::KindStage : (t == 17 ? E::KindKey : E::KindCredit), 7);
    m->Release();
    for (int t : {0, 1, 2}) {
        ASSERT_TRUE(WaitFor(driver, *m, VideoSlotOrthelm::SubPicking));
        Pick(driver, *m, m->GetTile(t));
    }
    ASSERT_TRUE(WaitFor(driver, *m, VideoSlotOrthelm::SubEndPopUp));
    m->Release();
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
    EXPECT_TRUE(m->IsWildFeatureActive());
    for (int i = 0; i < 3000 && m->GetPhase() == PhaseInGameBonus; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseShowingWin);
    int bonusRecords = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text == "Bonus Paid:21") ++bonusRecords;
    EXPECT_EQ(bonusRecords, 1);
    const int64_t owed = m->SumWins();
    EXPECT_GE(owed, 21 + 100 * m->GetBetPerLine());
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits + owed);
    const int64_t after = m->CreditMeter();
    driver.Frame(200);
    EXPECT_EQ(m->CreditMeter(), after);
    EXPECT_EQ(m->GetSessionStats()[88], 1);
}
