// The rules of VideoSlotOmbrathe's two features, seeded: where the bonus letters count, the train
// game blocked on the restored reels after free spins, the "Free Spins Paid:" record with or without
// the letters in view, the scatter pick's tables and pays, and the train yard's deal and award.
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Ombrathe/OmbratheProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace OmbratheTesting;

namespace {

struct LetterCase {
    const char* name;
    Window window;
    int reel; // where the letters start; -1: they do not count
    int row;
};

// BO, NU, S in this order on one row of three neighbouring reels, and nothing else.
TEST(VideoSlotOmbratheFeaturesTest, TheLettersCountInOrderOnOneRowOfThreeNeighbouringReels) {
    const int C = Coach;
    const std::vector<LetterCase> cases = {
        {"bottom row, reels 3..5", {{{C, C, C, C, C}, {C, C, C, C, C}, {C, C, BO, NU, S}}}, 2, 3},
        {"top row, reels 2..4", {{{C, BO, NU, S, C}, {C, C, C, C, C}, {C, C, C, C, C}}}, 1, 1},
        {"middle row, reels 1..3", {{{C, C, C, C, C}, {BO, NU, S, C, C}, {C, C, C, C, C}}}, 0, 2},
        {"the first place found, reel by reel", {{{C, C, BO, NU, S}, {BO, NU, S, C, C}, {C, C, C, C, C}}}, 0, 2},
        {"reversed", {{{C, C, C, C, C}, {C, C, C, C, C}, {C, C, BO, S, NU}}}, -1, -1},
        {"with a gap", {{{BO, NU, C, S, C}, {C, C, C, C, C}, {C, C, C, C, C}}}, -1, -1},
        {"on reels 1, 2 and 4", {{{BO, NU, C, S, C}, {C, C, C, C, C}, {C, C, C, C, C}}}, -1, -1},
        {"over two rows", {{{BO, NU, C, C, C}, {C, C, S, C, C}, {C, C, C, C, C}}}, -1, -1},
        {"a wild does not stand in", {{{BO, W, S, C, C}, {C, C, C, C, C}, {C, C, C, C, C}}}, -1, -1},
        {"the letters down a reel", {{{BO, C, C, C, C}, {NU, C, C, C, C}, {S, C, C, C, C}}}, -1, -1},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    for (const LetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        const CellPos at = m->FindBonusLetters();
        EXPECT_EQ(at.reel, c.reel);
        EXPECT_EQ(at.row, c.row);
        m->SetBonusGameBlocked(false);
        EXPECT_EQ(m->BonusLettersTrigger(), c.reel >= 0);
        m->SetBonusGameBlocked(true);
        EXPECT_FALSE(m->BonusLettersTrigger());
    }
}

// The block set as free spins end keeps the restored letters from starting the game again; a free
// spin does not lift it, the next paid spin and a reset do.
TEST(VideoSlotOmbratheFeaturesTest, TheTrainGameIsBlockedFromTheEndOfFreeSpinsToTheNextPaidSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    m->SetWindow(
        {{{Coach, Coach, BO, NU, S}, {Coach, Coach, Coach, Coach, Coach}, {Coach, Coach, Coach, Coach, Coach}}});
    ASSERT_TRUE(m->BonusLettersTrigger());
    m->SetFreeSpinTotal(0);
    m->OnFreeSpinsEnded();
    EXPECT_TRUE(m->IsBonusGameBlocked());
    EXPECT_FALSE(m->BonusLettersTrigger());
    m->SetInFreeSpins(true);
    m->SpinStarted();
    EXPECT_TRUE(m->IsBonusGameBlocked());
    m->SetInFreeSpins(false);
    m->SpinStarted();
    EXPECT_FALSE(m->IsBonusGameBlocked());
    EXPECT_TRUE(m->BonusLettersTrigger());
    m->SetBonusGameBlocked(true);
    m->Reset();
    EXPECT_FALSE(m->IsBonusGameBlocked());
}

// The record the engine shows for the trigger and the free-spin summary: the letters' cells, the
// free spins' total and its text; without the letters in view the same total and text without cells.
TEST(VideoSlotOmbratheFeaturesTest, TheFreeSpinRecordKeepsItsTotalWithOrWithoutTheLetters) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    struct Case {
        Window window;
        std::vector<CellPos> cells;
    };
    const int C = Coach;
    const std::vector<Case> cases = {
        {{{{C, C, C, C, C}, {C, BO, NU, S, C}, {C, C, C, C, C}}}, {{1, 2}, {2, 2}, {3, 2}}},
        {{{{C, C, C, C, C}, {C, C, C, C, C}, {C, C, BO, NU, S}}}, {{2, 3}, {3, 3}, {4, 3}}},
        {{{{C, C, C, C, C}, {C, C, C, C, C}, {C, C, C, C, C}}}, {}},
    };
    for (const Case& c : cases)
        for (int symbol : {BO, NU, S})
            for (int64_t total : {int64_t{0}, int64_t{1234567}}) {
                SCOPED_TRACE(std::to_string(symbol) + " " + std::to_string(total) + " " +
                             std::to_string(c.cells.size()));
                m->SetWindow(c.window);
                m->SetFreeSpinTotal(total);
                const WinRecord record = m->FeatureWin(symbol);
                EXPECT_EQ(record.kind, WinKindCellList);
                EXPECT_EQ(record.line, -1);
                EXPECT_EQ(record.count, 0);
                EXPECT_EQ(record.symbols, (std::vector<int32_t>{BO, NU, S}));
                EXPECT_EQ(record.cells, c.cells);
                EXPECT_EQ(record.amount, total);
                EXPECT_EQ(record.text, total ? "Free Spins Paid:1,234,567" : "Free Spins Paid:0");
            }
    m->SetFreeSpinTotal(0);
}

TEST(VideoSlotOmbratheFeaturesTest, ScattersCountAnywhereInTheWindow) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    const int C = Coach;
    m->SetWindow({{{Sc, C, C, C, Sc}, {C, C, Sc, C, C}, {C, C, C, C, C}}});
    EXPECT_EQ(m->CountScattersInView(), 3);
    m->SetWindow({{{C, C, C, C, C}, {C, C, C, C, C}, {C, Sc, C, Sc, C}}});
    EXPECT_EQ(m->CountScattersInView(), 2);
    m->SetWindow({{{Sc, Sc, Sc, Sc, Sc}, {C, C, C, C, C}, {C, C, C, C, C}}});
    EXPECT_EQ(m->CountScattersInView(), 5);
}

// Over every draw index of each table: 3 scatters 11/2/1 of 14, 4 scatters 3/3/3 of 9, 5 scatters
// 1/2/6 of 9; the index is the draw modulo the table's length.
TEST(VideoSlotOmbratheFeaturesTest, ScatterPickTablesByTheScattersInView) {
    struct Case {
        int scatters;
        uint32_t length;
        std::array<int, 3> tiers;
        std::vector<int> firstEntries;
    };
    const std::vector<Case> cases = {
        {3, 14, {11, 2, 1}, {2, 1, 1, 0}},
        {4, 9, {3, 3, 3}, {2, 2, 2, 1, 1, 1, 0}},
        {5, 9, {1, 2, 6}, {2, 2, 2, 2, 2, 2, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scatters);
        std::array<int, 3> counts{};
        for (uint32_t draw = 0; draw < c.length; ++draw)
            ++counts[static_cast<size_t>(VideoSlotOmbrathe::ScatterPickTier(c.scatters, draw))];
        EXPECT_EQ(counts, c.tiers);
        for (size_t k = 0; k < c.firstEntries.size(); ++k) {
            EXPECT_EQ(VideoSlotOmbrathe::ScatterPickTier(c.scatters, static_cast<uint32_t>(k)), c.firstEntries[k]) << k;
            EXPECT_EQ(VideoSlotOmbrathe::ScatterPickTier(c.scatters, static_cast<uint32_t>(k) + 7 * c.length),
                      c.firstEntries[k]);
        }
    }
}

// Seeded: one draw a reel from reel 1, each read through its table.
TEST(VideoSlotOmbratheFeaturesTest, EachReelDrawsItsOwnTier) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    const int32_t three[14] = {2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const int32_t four[9] = {2, 2, 2, 1, 1, 1, 0, 0, 0};
    const int32_t five[9] = {2, 2, 2, 2, 2, 2, 1, 1, 0};
    for (uint32_t seed : {1u, 77u, 2026u})
        for (int scatters : {3, 4, 5}) {
            SCOPED_TRACE(std::to_string(seed) + " " + std::to_string(scatters));
            SeedRandom(seed);
            std::array<int32_t, 5> want{};
            for (int32_t& tier : want) {
                const uint32_t draw = RandomUInt32();
                tier = scatters == 3 ? three[draw % 14] : scatters == 4 ? four[draw % 9] : five[draw % 9];
            }
            SeedRandom(seed);
            EXPECT_EQ(m->DrawScatterPickTiers(scatters), want);
        }
}

// 1, 10 or 50 total bets (bet per line x lines played), times the multiplier only during free spins.
TEST(VideoSlotOmbratheFeaturesTest, ScatterPickPaysTotalBetsTimesTheMultiplierInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    struct Case {
        int bet, lines, tier, multiplier;
        bool freeSpins;
        int64_t pay;
    };
    const std::vector<Case> cases = {
        {1, 20, 0, 1, false, 20},   {1, 20, 1, 1, false, 200}, {1, 20, 2, 1, false, 1000},
        {5, 20, 2, 1, false, 5000}, {3, 7, 1, 1, false, 210},  {2, 20, 1, 5, false, 400},
        {2, 20, 1, 5, true, 2000},  {1, 20, 0, 4, true, 80},   {5, 20, 2, 3, true, 15000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pay);
        m->SetBetAndLines(c.bet, c.lines);
        m->SetMultiplier(c.multiplier);
        m->SetInFreeSpins(c.freeSpins);
        EXPECT_EQ(m->ScatterPickPay(c.tier), c.pay);
    }
    m->SetInFreeSpins(false);
}

// Seeded: two draws a car (free spins (draw & 7) + 1, colour draw & 3), then two an engine
// (multiplier draw % 5 + 1, type draw % 3).
TEST(VideoSlotOmbratheFeaturesTest, TheYardIsDealtCarsFirstThenEngines) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    for (uint32_t seed : {3u, 229u, 90210u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        std::array<int32_t, 12> values{}, colours{};
        std::array<int32_t, 6> engines{}, types{};
        for (int car = 0; car < 12; ++car) {
            values[car] = static_cast<int32_t>(RandomUInt32() & 7u) + 1;
            colours[car] = static_cast<int32_t>(RandomUInt32() & 3u);
        }
        for (int engine = 0; engine < 6; ++engine) {
            engines[engine] = static_cast<int32_t>(RandomUInt32() % 5u) + 1;
            types[engine] = static_cast<int32_t>(RandomUInt32() % 3u);
        }
        SeedRandom(seed);
        m->DealYard();
        EXPECT_EQ(m->GetCarValues(), values);
        EXPECT_EQ(m->GetCarColours(), colours);
        EXPECT_EQ(m->GetEngineValues(), engines);
        EXPECT_EQ(m->GetEngineTypes(), types);
    }
}

// Three cars add their spins (3 to 24); the engine's value replaces the multiplier and outlives the
// round; a reset brings back 1.
TEST(VideoSlotOmbratheFeaturesTest, TheTrainAddsItsCarsSpinsAndSetsTheMultiplier) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    struct Case {
        std::array<int, 3> values;
        int engineValue;
        int spins;
    };
    const std::vector<Case> cases = {{{1, 1, 1}, 1, 3}, {{8, 8, 8}, 5, 24}, {{2, 7, 4}, 3, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spins);
        for (int car = 0; car < 12; ++car)
            m->SetCarValue(car, 6);
        m->SetCarValue(2, c.values[0]);
        m->SetCarValue(9, c.values[1]);
        m->SetCarValue(11, c.values[2]);
        m->SetEngineValue(4, c.engineValue);
        m->SetFreeSpinsLeft(2);
        EXPECT_EQ(m->AwardTrain({2, 9, 11}, 4), c.spins);
        EXPECT_EQ(m->FreeSpinsLeft(), 2 + c.spins);
        EXPECT_EQ(m->GetFreeSpinMultiplier(), c.engineValue);
        m->SetFreeSpinTotal(100);
        m->OnFreeSpinsEnded();
        EXPECT_EQ(m->GetFreeSpinMultiplier(), c.engineValue);
    }
    m->Reset();
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
    m->SetFreeSpinTotal(0);
}

// The rows' landing sounds, rows in order from the top: the longest run of BO, NU, S in order picks
// the letter sample; a scatter sounds while three can still land (cells counted in row order).
TEST(VideoSlotOmbratheFeaturesTest, RowLandingSoundsFollowTheLettersAndTheScattersThatCanStillCount) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    const int C = Coach;
    struct Case {
        const char* name;
        Window window;
        std::vector<std::string> sounds; // rows 1, 2, 3 in order
    };
    const std::vector<Case> cases = {
        {"BO NU S on reels 2..4 of row 1", {{{C, BO, NU, S, C}, {C, C, C, C, C}, {C, C, C, C, C}}}, {"letters 3"}},
        {"BO NU on reels 4 and 5", {{{C, C, C, C, C}, {C, C, C, BO, NU}, {C, C, C, C, C}}}, {"letters 2"}},
        {"a lone S, a lone NU", {{{C, C, S, C, C}, {C, NU, C, C, C}, {C, C, C, C, C}}}, {}},
        // A run starts on reels 1..4: a BO alone on reel 5 makes no sound.
        {"a BO on each row, row 2's on reel 5",
         {{{BO, C, C, C, C}, {C, C, C, C, BO}, {C, BO, S, C, C}}},
         {"letters 1", "letters 1"}},
        {"scatters only at the last two cells", {{{C, C, C, C, C}, {C, C, C, C, C}, {C, C, C, Sc, Sc}}}, {}},
        {"two early scatters, then the last cell",
         {{{Sc, C, C, C, C}, {Sc, C, C, C, C}, {C, C, C, C, Sc}}},
         {"scatter", "scatter", "scatter"}},
        {"one early scatter, then the last cell", {{{Sc, C, C, C, C}, {C, C, C, C, C}, {C, C, C, C, Sc}}}, {"scatter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        m->SpinStarted();
        const size_t before = m->GetRowStopSoundsPlayed().size();
        for (int row = 0; row < 3; ++row)
            m->PlayRowStopSounds(row);
        const std::vector<std::string> played(m->GetRowStopSoundsPlayed().begin() + static_cast<long>(before),
                                              m->GetRowStopSoundsPlayed().end());
        EXPECT_EQ(played, c.sounds);
    }
}

} // namespace
