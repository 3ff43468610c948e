// The Vantrelle machine's features run without a window: the light beam, the wild spread, the
// rotation bonus with its count-up, clicks and award screen, what it pays and records, and leaving
// in the middle of it. Money is checked against ledgers worked out by hand from the strips and pays.
#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "machines/edition/Vantrelle/HexagonSlotVantrelle.h"
#include "machines/edition/Vantrelle/HexagonSlotVantrelleTables.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/edition/Vantrelle/VantrelleProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace V = VantrelleTables;
namespace LE = LittleEndian;

namespace {

using H = HexagonSlotVantrelle;

// Dream World, stops 2, 25, 1, 57, 57 in row 0: the head on the centre and no WildQueen in view:
//   column:  0          1           2            3            4
//   row 1                           FirePot
//   row 2    Scarab     RATablet    Ankh         RATablet     RATablet
//   row 3    FirePot    Bird        BonusRaHead  ScatterCat   ScatterCat
//   row 4    Snake      Sun         Scarab       RAEye        RAEye
//   row 5               Snake       Bird         Ankh
// At one credit on 36 lines, with the centre wild, the twelve rotations pay: 1st two ScatterCats
// 2 x 36 = 72 (no line); 2nd..7th nothing; 8th Bird lines 3, 25, 30, 36 (x3, 2 each) and 9, 17, 21
// (x2, 1 each) = 11; 9th Bird and Snake lines 12, 16, 19, 33 (2 each) and 1, 6, 7, 13, 23, 27, 31
// (1 each) = 15; 10th, 11th nothing; 12th (the spin's own grid) Snake x2 on lines 2, 8, 14, 32 = 4.
// The scatters are paid with the first rotation only: 102 in all.
constexpr std::array<int, 5> RotationStops = {2, 25, 1, 57, 57};
constexpr int64_t RotationTotal = 102;
constexpr int64_t RotationPays[12] = {72, 0, 0, 0, 0, 0, 0, 11, 15, 0, 0, 4};

// Real World, stops 1, 10, 0, 10, 10: a WildQueen at (0,2), the head at (2,4), no scatter:
//   row 2    WildQueen  RAEye       FirePot      RAEye        Snake
//   row 3    Scarab     RATablet    Ankh         RATablet     RATablet
//   row 4    FirePot    FirePot     BonusRaHead  FirePot      RATablet
// Without a sticky wild line 1 pays WildQueen, RAEye x3 then FirePot... = RAEye x4: 75. The wild's
// neighbours are (0,3) Scarab, (1,2) RAEye and (1,3) RATablet; a sticky wild there adds: at (0,3)
// nothing (75); at (1,2) FirePot x3 on lines 7, 13, 31 (5 each: 90); at (1,3) Ankh x3 on lines
// 3, 25, 30, 36 (8 each) and FirePot x3 on 9, 17, 21 (5 each: 122).
constexpr std::array<int, 5> SpreadStops = {1, 10, 0, 10, 10};

class VantrelleFeaturesTest : public VantrelleTestBase {
protected:
    VantrelleFeaturesTest() : VantrelleTestBase(DreamWorld) {}
    void Ready() {
        StartMachine();
        ASSERT_TRUE(driver.Insert("100"));
        SetBet(1, 36);
    }
    void RunToState(int state) {
        ASSERT_TRUE(RunUntil([&] { return machine->GetRaBonusState() == state; })) << state;
    }
};

class VantrelleRealWorldFeaturesTest : public VantrelleTestBase {};

TEST_F(VantrelleFeaturesTest, TheHeadOnTheCentreStartsTheRotationBonusWithoutAnyWildQueen) {
    Ready();
    SpinTo(RotationStops);
    EXPECT_EQ(machine->CountSymbolOnReels(V::WildQueen, false), 0);
    EXPECT_EQ(machine->GetPhase(), PhaseInGameBonusTriggered);
    EXPECT_EQ(machine->GetFeatureMode(), H::FeatureModeRaRotation);
    // The beam stands over the head.
    EXPECT_FLOAT_EQ(machine->GetLightBeam().GetAlpha(), 1.0f);
    EXPECT_NEAR(machine->GetLightBeam().y * 768.0f, 300.0f - 106.0f * 2.0f, 0.01f);
    // Shown for two seconds, then the bonus screen; the beam fades.
    Frame(100);
    EXPECT_EQ(machine->GetPhase(), PhaseInGameBonusTriggered);
    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() == PhaseInGameBonus; }));
    EXPECT_EQ(machine->GetScreen(), ScreenInGameBonus);
    EXPECT_EQ(machine->GetRaBonusState(), H::RaBonusRotating);
    EXPECT_TRUE(machine->IsStickyWild(2, 3));
    EXPECT_EQ(machine->GetRaStatusText(), "Ra Rotations Remaining:11");
}

TEST_F(VantrelleRealWorldFeaturesTest, TheHeadOffTheCentreWithoutAWildQueenStartsNothingAndItsBeamFades) {
    StartMachine();
    ASSERT_TRUE(driver.Insert("100"));
    SetBet(1, 36);
    const int64_t before = machine->GetCredits();
    SpinTo({10, 10, 0, 10, 10});
    EXPECT_EQ(machine->FindSymbolRow(2, V::BonusRaHead), 4);
    EXPECT_NE(machine->GetPhase(), PhaseInGameBonusTriggered);
    EXPECT_EQ(machine->GetFeatureMode(), H::FeatureModeNone);
    // The beam fades from 1 to 0 over 400 ms.
    const float start = machine->GetLightBeam().GetAlpha();
    EXPECT_GT(start, 0.9f);
    Frame(12); // 192 ms
    EXPECT_GT(machine->GetLightBeam().GetAlpha(), 0.3f);
    EXPECT_LT(machine->GetLightBeam().GetAlpha(), 0.7f);
    Frame(14); // 416 ms
    EXPECT_FLOAT_EQ(machine->GetLightBeam().GetAlpha(), 0.0f);
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(machine->GetCredits(), before - 36);
}

TEST_F(VantrelleRealWorldFeaturesTest, TheWildSpreadLaysOneStickyWildThatPaysOnTheLines) {
    const int64_t pays[3] = {75, 90, 122}; // sticky at (0,3), (1,2), (1,3)
    std::set<int> taken;
    for (uint32_t seed = 1; seed <= 40 && taken.size() < 3; ++seed) {
        SCOPED_TRACE(seed);
        // The first seed's spread is drawn; the later ones show the same screens with the wild
        // on another cell.
        drawFrames = seed == 1;
        StartMachine();
        ASSERT_TRUE(driver.Insert("100"));
        SetBet(1, 36);
        SeedRandom(seed);
        const int64_t before = machine->GetCredits();
        SpinTo(SpreadStops);
        ASSERT_EQ(machine->GetFeatureMode(), H::FeatureModeWildSpread);
        ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() == PhaseInGameBonus; }));
        const bool sticky[3] = {machine->IsStickyWild(0, 3), machine->IsStickyWild(1, 2), machine->IsStickyWild(1, 3)};
        ASSERT_EQ(sticky[0] + sticky[1] + sticky[2], 1);
        const int which = sticky[0] ? 0 : sticky[1] ? 1 : 2;
        taken.insert(which);
        ASSERT_TRUE(WaitForIdle());
        EXPECT_EQ(machine->GetCredits(), before - 36 + pays[which]);
        // The sticky wild stays until the next spin starts.
        EXPECT_TRUE(machine->IsStickyWild(which == 0 ? 0 : 1, which == 1 ? 2 : 3));
        SpinTo({10, 10, 10, 10, 10});
        EXPECT_FALSE(machine->IsStickyWild(which == 0 ? 0 : 1, which == 1 ? 2 : 3));
        driver.Leave();
    }
    EXPECT_EQ(taken.size(), 3u);
}

TEST_F(VantrelleRealWorldFeaturesTest, ASpreadNeverTakesABlockedCellAndTheFirstWildInColumnOrderWinsASharedNeighbour) {
    StartMachine();
    // WildQueens at (0,2) and (0,4) share one free neighbour, (0,3): the others are blocked.
    machine->FillVisible(V::Snake);
    machine->SetCell(0, 2, V::WildQueen);
    machine->SetCell(0, 4, V::WildQueen);
    machine->SetCell(1, 2, V::ScatterCat);
    machine->SetCell(1, 3, V::BonusRaHead);
    machine->SetCell(1, 4, V::WildQueen);
    machine->SetCell(1, 5, V::ScatterCat);
    for (uint32_t seed = 0; seed < 20; ++seed) {
        SeedRandom(seed);
        for (int c = 0; c < 5; ++c)
            for (int row = 0; row < 7; ++row)
                machine->SetSticky(c, row, false);
        machine->StartSpread();
        int stickies = 0;
        for (int c = 0; c < 5; ++c)
            for (int row = 0; row < 7; ++row) {
                if (!machine->IsStickyWild(c, row)) continue;
                ++stickies;
                const int shown = machine->GetCellSymbol(c, row);
                EXPECT_NE(shown, V::WildQueen);
                EXPECT_NE(shown, V::ScatterCat);
                EXPECT_NE(shown, V::BonusRaHead);
            }
        EXPECT_TRUE(machine->IsStickyWild(0, 3)) << seed;
        // (1,4)'s free neighbours: (1,3)? blocked; (2,3), (2,4), (0,3)? taken, (1,5) blocked, (0,4) wild.
        EXPECT_EQ(stickies, 2) << seed;
        EXPECT_FALSE(machine->IsStickyWild(1, 2));
        EXPECT_FALSE(machine->IsStickyWild(1, 5));
    }
}

TEST_F(VantrelleFeaturesTest, TwelveRotationsPayTheirLedgerRestoreTheGridAndPayTheTotalAsOneRecord) {
    Ready();
    const int64_t before = machine->GetCredits();
    std::array<int32_t, 35> grid{};
    SpinTo(RotationStops);
    for (int c = 0; c < 5; ++c)
        for (int row = 0; row < 7; ++row)
            grid[c * 7 + row] = machine->GetCellSymbol(c, row);
    int64_t bonusBefore = 0;
    for (int rotation = 1; rotation <= 12; ++rotation) {
        SCOPED_TRACE(rotation);
        // The first and the last rotation are drawn; those between show the same screens with
        // other tiles and counters.
        drawFrames = rotation == 1 || rotation == 12;
        // The status line while the ring turns (a rotation's wins take its place while they show).
        ASSERT_TRUE(RunUntil([&] {
            return machine->GetRotationsDone() == rotation && machine->GetRaBonusState() == H::RaBonusRotating;
        }));
        EXPECT_EQ(machine->GetRaStatusText(), rotation == 12
                                                  ? std::string("Final Ra Rotation!")
                                                  : "Ra Rotations Remaining:" + std::to_string(12 - rotation));
        ASSERT_TRUE(RunUntil([&] { return machine->GetRaBonusState() == H::RaBonusPaying; }));
        EXPECT_EQ(machine->GetPendingWin(), RotationPays[rotation - 1]);
        bool scatter = false;
        for (const WinRecord& win : machine->GetWins())
            scatter = scatter || win.kind == WinKindScatterAnywhere;
        EXPECT_EQ(scatter, rotation == 1);
        EXPECT_EQ(machine->GetCredits(), before - 36) << "the rotations pay into the bonus total";
        ASSERT_TRUE(RunUntil([&] { return machine->GetPendingWin() == 0; }));
        EXPECT_EQ(machine->GetInGameBonusTotal(), bonusBefore + RotationPays[rotation - 1]);
        bonusBefore = machine->GetInGameBonusTotal();
    }
    RunToState(H::RaBonusAwardShown);
    for (int c = 0; c < 5; ++c)
        for (int row = 0; row < 7; ++row)
            EXPECT_EQ(machine->GetCellSymbol(c, row), grid[c * 7 + row]) << c << "," << row;
    // A click before the award screen has faded in is ignored.
    machine->Click();
    EXPECT_EQ(machine->GetRaBonusState(), H::RaBonusAwardShown);
    ASSERT_TRUE(RunUntil([&] { return machine->GetAwardScreen().GetAlpha() >= 1.0f; }));
    Frame(1);
    ASSERT_NE(machine->GetAwardTextArea(), nullptr);
    EXPECT_EQ(machine->GetAwardTextArea()->GetText(), std::to_string(RotationTotal));
    machine->Click();
    EXPECT_EQ(machine->GetRaBonusState(), H::RaBonusAwardClosing);
    EXPECT_FALSE(machine->IsStickyWild(2, 3));
    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() == PhaseShowingWin; }));
    ASSERT_EQ(machine->GetWins().size(), 1u);
    EXPECT_EQ(machine->GetWins()[0].text, "Bonus Paid:102");
    EXPECT_EQ(machine->GetWins()[0].amount, RotationTotal);
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(machine->GetCredits(), before - 36 + RotationTotal);
    EXPECT_EQ(machine->GetRaBonusState(), H::RaBonusIdle);

    // The record: one bonus in byte 80, one round at 88, the largest at 96 and the sum at 104.
    driver.Leave();
    std::vector<uint8_t> stored(112, 0);
    ASSERT_EQ(driver.Stats().ReadStats(H::GameIdVantrelle, driver.PlayerId(), stored.data(), 112, true), 112);
    EXPECT_EQ(stored[80], 1);
    EXPECT_EQ(LE::Get32(stored, 88), 1u);
    EXPECT_EQ(LE::Get32(stored, 92), 0u);
    EXPECT_EQ(LE::Get64(stored, 96), 102u);
    EXPECT_EQ(LE::Get64(stored, 104), 102u);
    EXPECT_EQ(LE::Get32(stored, 0), 1u);
    EXPECT_EQ(LE::Get64(stored, 72) > 0, true);
}

// The stops of the rotation bonus are priced as play pays them: the twelve rotations' total as the
// spin's one "Bonus Paid:" record, on the machine before it has spun, on the machine that has just
// played the bonus, and in a spin of the developer's features off, which pays the bonus at once.
TEST_F(VantrelleFeaturesTest, TheRotationBonusStopsArePricedAsTheBonusPaysThem) {
    Ready();
    const int stops[5] = {RotationStops[0] + 1, RotationStops[1] + 1, RotationStops[2] + 1, RotationStops[3] + 1,
                          RotationStops[4] + 1}; // the stop shown in row 1
    const auto expectBonusRecord = [](const std::vector<WinRecord>& wins) {
        ASSERT_EQ(wins.size(), 1u);
        EXPECT_EQ(wins[0].kind, WinKindScatterAnywhere);
        EXPECT_EQ(wins[0].line, -1);
        EXPECT_EQ(wins[0].count, 0);
        EXPECT_EQ(wins[0].symbols, std::vector<int32_t>{V::BonusRaHead});
        EXPECT_EQ(wins[0].amount, RotationTotal);
        EXPECT_EQ(wins[0].text, "Bonus Paid:102");
    };
    EXPECT_EQ(machine->EvaluateStops(stops, 1, 36), RotationTotal);
    expectBonusRecord(machine->GetWins());
    // The reels show the stops unrotated, with no wild left behind.
    EXPECT_EQ(machine->GetCellSymbol(2, 3), V::BonusRaHead);
    for (int c = 0; c < 5; ++c)
        for (int row = 0; row < 7; ++row)
            EXPECT_FALSE(machine->IsStickyWild(c, row)) << c << "," << row;

    // Played: the bonus pays the same record, and the machine that played it prices it so.
    std::vector<WinRecord> played;
    machine->WatchSpinEvaluations(
        [&played](const SlotMachineBase&, const std::vector<WinRecord>& wins) { played = wins; });
    SpinTo(RotationStops);
    machine->SetInstaSpin(true);
    ASSERT_TRUE(
        RunUntil([&] { return machine->GetPhase() == PhaseShowingWin && machine->GetScreen() == ScreenReels; }));
    machine->SetInstaSpin(false);
    machine->WatchSpinEvaluations(nullptr);
    expectBonusRecord(played);
    EXPECT_EQ(machine->EvaluateStops(stops, 1, 36), RotationTotal);
    expectBonusRecord(machine->GetWins());
    ASSERT_TRUE(WaitForIdle());

    // Features off: the spin pays the rotations at once, as the stops price them.
    machine->SetFeaturesOff(true);
    const int64_t before = machine->GetCredits();
    SpinTo(RotationStops);
    EXPECT_NE(machine->GetPhase(), PhaseInGameBonusTriggered);
    expectBonusRecord(machine->GetWins());
    ASSERT_TRUE(RunUntil([&] { return machine->GetPendingWin() == 0; }));
    EXPECT_EQ(machine->GetCredits(), before - 36 + RotationTotal);
}

TEST_F(VantrelleFeaturesTest, AClickPaysTheRestOfARotationAtOnceAndThenShortensTheWait) {
    Ready();
    SpinTo(RotationStops);
    ASSERT_TRUE(RunUntil([&] { return machine->GetRaBonusState() == H::RaBonusPaying; }));
    ASSERT_EQ(machine->GetPendingWin(), 72);
    Frame(40); // some steps counted
    const int64_t pending = machine->GetPendingWin();
    ASSERT_GT(pending, 0);
    ASSERT_LT(pending, 72);
    machine->Click();
    EXPECT_EQ(machine->GetPendingWin(), 0);
    EXPECT_EQ(machine->GetInGameBonusTotal(), 72);
    EXPECT_EQ(machine->GetPaidMeter(), 72);
    EXPECT_TRUE(machine->AreWinsAllShown());
    // With nothing pending a further click ends the pause at the next frame.
    machine->Click();
    Frame(10); // the count-up's step time has passed: the 2 s pause is over at once
    EXPECT_EQ(machine->GetRaBonusState(), H::RaBonusRotating);
    EXPECT_EQ(machine->GetRotationsDone(), 2);
}

// Leaving during the rotation bonus plays the rotations left at once (they depend on the stops
// alone), so the whole bonus is paid once with the spin wherever the player left it.
TEST_F(VantrelleFeaturesTest, LeavingDuringTheRotationBonusPlaysTheRotationsLeftAtOnceAndPaysItsTotal) {
    const struct {
        int state;
        int rotations;
        int64_t owed;
    } cases[] = {{H::RaBonusPaying, 1, RotationTotal},
                 {H::RaBonusPaying, 9, RotationTotal},
                 {H::RaBonusAwardShown, 12, RotationTotal}};
    int64_t bonusSum = 0;
    int rounds = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotations);
        // The first case is drawn; the later ones run through the same screens further on.
        drawFrames = c.rotations == 1;
        Ready();
        const int64_t cents = machine->GetDenominationValue();
        const int64_t balance = machine->GetSeatBalance() + machine->GetCredits() * cents;
        SpinTo(RotationStops);
        ASSERT_TRUE(RunUntil(
            [&] { return machine->GetRotationsDone() == c.rotations && machine->GetRaBonusState() == c.state; }));
        Frame(3);
        if (c.state == H::RaBonusPaying) {
            EXPECT_GT(machine->GetPendingWin(), 0);
        }
        driver.Leave();
        EXPECT_EQ(driver.Roster().GetCurrentDreamWorldBalance(), balance + (c.owed - 36) * cents);
        std::vector<uint8_t> stored(112, 0);
        ASSERT_EQ(driver.Stats().ReadStats(H::GameIdVantrelle, driver.PlayerId(), stored.data(), 112, true), 112);
        // The bonus was played: it counts as a round with what it paid.
        bonusSum += c.owed;
        EXPECT_EQ(LE::Get32(stored, 88), static_cast<uint32_t>(++rounds));
        EXPECT_EQ(LE::Get64(stored, 104), static_cast<uint64_t>(bonusSum));
        EXPECT_EQ(stored[80], rounds);
    }
}

// Two rotation bonuses of one session, the larger first (14,673 credits, then the 102 above): the
// session's block at 88 counts both, keeps the first as the largest (at 96) and adds both (at 104).
TEST_F(VantrelleFeaturesTest, TwoRotationBonusesOfOneSessionKeepTheLargerAsTheLargestAndAddUp) {
    drawFrames = false;
    Ready();
    const int64_t before = machine->GetCredits();
    for (const std::array<int, 5>& stops : {std::array<int, 5>{0, 0, 1, 0, 0}, RotationStops}) {
        SpinTo(stops);
        ASSERT_EQ(machine->GetPhase(), PhaseInGameBonusTriggered);
        machine->SetInstaSpin(true);
        ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() == PhaseShowingWin; }));
        machine->SetInstaSpin(false);
        ASSERT_TRUE(WaitForIdle());
    }
    EXPECT_EQ(machine->GetCredits(), before - 2 * 36 + 14673 + RotationTotal);
    const std::vector<uint8_t> session(machine->GetSessionStats(), machine->GetSessionStats() + 112);
    EXPECT_EQ(LE::Get32(session, 88), 2u);
    EXPECT_EQ(LE::Get32(session, 92), 0u);
    EXPECT_EQ(LE::Get64(session, 96), 14673u) << "the largest";
    EXPECT_EQ(LE::Get64(session, 104), 14673u + 102u) << "the total";
    EXPECT_EQ(session[80], 2);
}

TEST_F(VantrelleFeaturesTest, TheTenthAndTwentyFifthBonusAndASevenThousandTotalAwardTheirAchievements) {
    const struct {
        uint8_t stored;
        std::array<int, 5> stops;
        uint8_t after;
        bool a22, a23, a24;
    } cases[] = {
        {8, RotationStops, 9, false, false, false},
        {9, RotationStops, 10, true, false, false},
        {24, RotationStops, 25, true, true, false},
        {255, RotationStops, 255, true, true, false}, // the count stops at 255
        {0, {0, 0, 1, 0, 0}, 1, true, true, true},    // 14,673 credits (22 and 23 earned before)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stored));
        std::vector<uint8_t> record(112, 0);
        record[80] = c.stored;
        ASSERT_EQ(driver.Stats().WriteStats(H::GameIdVantrelle, driver.PlayerId(), record.data(), 112, true), 1);
        Ready();
        SpinTo(c.stops);
        ASSERT_EQ(machine->GetPhase(), PhaseInGameBonusTriggered);
        machine->SetInstaSpin(true);
        ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() == PhaseShowingWin; }));
        machine->SetInstaSpin(false);
        EXPECT_EQ(machine->GetBonusRoundCount(), c.after);
        EXPECT_EQ(Earned(22), c.a22);
        EXPECT_EQ(Earned(23), c.a23);
        EXPECT_EQ(Earned(24), c.a24);
        driver.Leave();
        std::vector<uint8_t> stored(112, 0);
        ASSERT_EQ(driver.Stats().ReadStats(H::GameIdVantrelle, driver.PlayerId(), stored.data(), 112, true), 112);
        EXPECT_EQ(stored[80], c.after);
        if (c.a24) {
            EXPECT_EQ(LE::Get64(stored, 96), 14673u);
        }
    }
}

} // namespace
