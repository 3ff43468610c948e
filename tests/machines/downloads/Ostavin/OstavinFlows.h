#pragma once
// The Ostavin features played through the engine as a player plays them: a spin landed on stops
// that start the feature, the picks made on its screen, frames until it has ended. The wins are
// worked out here apart from the machine's own sums.
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "tests/machines/downloads/Ostavin/OstavinProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace OstavinFlows {

namespace T = VideoSlotOstavinTables;

// Real World row-1 stops: three bonus symbols (reels 2, 3 and 4), no line or scatter win:
//   Pellork Ardelle Bonus Bonus Castle / Wolf Bonus Hypnotize Wolf Halvorin / Quillory Wolf Melisse Ardelle Bat.
constexpr std::array<int, 5> CoffinStops{60, 15, 2, 16, 38};
// Real World row-1 stops: the in-game bonus symbol in the middle of reel 3, no win:
//   Wolf Ardelle Castle Quillory Pellork / Bat Hypnotize InGame Castle Wolf / Pellork Wolf Bat Wolf Quillory.
constexpr std::array<int, 5> BiteStops{21, 56, 6, 20, 60};
// Real World row-1 stops without a win or a feature.
constexpr std::array<int, 5> QuietStops{32, 45, 3, 59, 31};

inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int limit = 20000) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

// The coffin pick from its trigger: the prizes set in content order 0..4 (Empty .. Ostavin), weapon
// i on coffin i, so the win is the sum of (i + 1) x prize i; the player closes the last prompt.
// True when the bonus paid `expected` into the credits.
inline bool PlayCoffinPick(HeadlessMachineDriver& driver, OstavinProbe& m, const std::array<int, 5>& prizes,
                           int64_t expected) {
    m.QueueStops(CoffinStops);
    if (!driver.Spin()) return false;
    if (!FramesUntil(driver, [&] { return m.GetBonusStage() == VideoSlotOstavin::StageChooseWeapon; })) return false;
    m.SetCoffins({0, 1, 2, 3, 4}, prizes);
    for (int i = 0; i < 5; ++i) {
        m.ClickWeapon(i);
        m.ClickCoffin(i);
        EXPECT_EQ(m.GetBonusStage(), VideoSlotOstavin::StageOpenCoffin);
        if (!FramesUntil(driver, [&] {
                return m.GetBonusStage() == VideoSlotOstavin::StageChooseWeapon ||
                       m.GetBonusStage() == VideoSlotOstavin::StageCoffinBonusOver;
            }))
            return false;
    }
    const int64_t before = m.GetCredits();
    EXPECT_EQ(m.GetBonusGameTotal(), expected);
    m.ClickAnywhere();
    if (!driver.WaitForIdle()) return false;
    EXPECT_EQ(m.GetCredits() - before, expected);
    // Paid by the spin's "Bonus Paid:" record.
    int records = 0;
    for (const WinRecord& w : m.GetWins())
        records += w.text == "Bonus Paid:" + FormatMoney(static_cast<int>(expected), MoneyFormatUnitsNoSymbol);
    EXPECT_EQ(records, 1);
    return m.GetCredits() - before == expected;
}

// The bite bonus from its trigger with the cell (reel, row 0..2) picked; the in-game bonus win as
// the bitten cells' symbols give it (-1 when the bonus did not end).
inline int64_t PlayBiteBonus(HeadlessMachineDriver& driver, OstavinProbe& m, int reel, int row) {
    m.QueueStops(BiteStops);
    if (!driver.Spin()) return -1;
    if (!FramesUntil(driver, [&] { return m.GetBonusStage() == VideoSlotOstavin::StageChooseBiteCell; })) return -1;
    m.ChooseBiteCell(reel, row);
    if (!FramesUntil(driver, [&] { return m.GetBonusStage() == VideoSlotOstavin::StageNone; })) return -1;
    int64_t won = 0;
    const auto window = m.GetWindow();
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 3; ++k)
            if (m.IsBitten(3 * r + k))
                won += T::BiteValues[window[static_cast<size_t>(k)][static_cast<size_t>(r)]] * m.GetLinesPlayed() *
                       m.GetBetPerLine();
    EXPECT_EQ(m.GetInGameBonusTotal(), won);
    if (!driver.WaitForIdle()) return -1;
    return won;
}

} // namespace OstavinFlows
