#pragma once
// The Drovecant Remastered machine with the hands a test needs: the window and the reels' stops set
// directly, the bet and lines, the reel-stop sounds, the pizza-order bonus opened as the engine opens it,
// clicks on the menu, on Done and anywhere, the clock moved on and the bonus updated, and the hidden
// multipliers set for a case; and the draws of the bonus worked apart from the machine.
#include "engine/VarnixRandom.h"
#include "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemastered.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

class DrovecantRemasteredProbe : public FiveReelVideoProbe<VideoSlotDrovecantRemastered> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotDrovecantRemastered::SetPhase;

    // The machine's own developer-outcome table, past the probe's landing hands.
    int TableStop(int reel) { return VideoSlotDrovecantRemastered::GetForcedStop(reel); }
    void StopReel(int reel) {
        reelDueToStop_ = reel;
        PlayReelStopSound(reel);
    }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    void SetWildWinFlagForTest() { wildWin_ = 1; }
    int CellState(int reel, int row) const { return GetReel(reel).cells[row].state; }

    // The bonus as the engine opens it once its trigger has shown.
    bool TriggerAndEnterBonus() {
        if (!CheckBonusGameTrigger()) return false;
        EnterBonusGameNow();
        return GetBonusState() == PizzaBonusIntro;
    }
    void SetMultiplier(int item, int32_t value) { multipliers_[item] = value; }
    void SetAllMultipliers(int32_t value) { std::fill(std::begin(multipliers_), std::end(multipliers_), value); }
    void SetOrder(int group, int32_t item) { order_[group] = item; }
    void SetState(int32_t state) { bonusState_ = state; }

    // Releases of the left button: on a menu item's centre, on Done, and in a corner outside every
    // rectangle.
    void ClickItem(int item) {
        const float(&r)[4] = VideoSlotDrovecantRemasteredTables::MenuItemRects[item];
        ClickPixels(r[0] + r[2] / 2, r[1] + r[3] / 2);
    }
    void ClickDone() {
        const float(&r)[4] = VideoSlotDrovecantRemasteredTables::DoneRect;
        ClickPixels(r[0] + r[2] / 2, r[1] + r[3] / 2);
    }
    void ClickPixels(float x, float y) { OnBonusClick(x / 1024.0f, y / 768.0f, timeGetTime()); }
    void ClickNowhere() { OnBonusClick(0.01f, 0.99f, timeGetTime()); }
    // The clock moved on by ms, then one frame of the bonus with the mouse at (x, y) in pixels.
    void Step(uint32_t ms, float x = 10.0f, float y = 760.0f) {
        Platform::AdvanceTestClock(ms);
        UpdatePizzaBonus(timeGetTime(), x / 1024.0f, y / 768.0f);
    }
    // Frames of `frameMs` until the state is `state`; false when `limitMs` pass first.
    bool RunUntil(int32_t state, uint32_t limitMs = 30000, uint32_t frameMs = 50) {
        for (uint32_t t = 0; t < limitMs && GetBonusState() != state; t += frameMs)
            Step(frameMs);
        return GetBonusState() == state;
    }
    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    // The bonus's fonts, text areas and box movies all made (true), or all gone (false: `any` false).
    bool HasBonusControls(bool any = false) const {
        int made = (awardFont_ != nullptr) + (greyFont_ != nullptr) + (largeFont_ != nullptr) +
                   (bonusWinText_ != nullptr) + (boxBottom_ != nullptr) + (boxTop_ != nullptr);
        for (const auto& t : multiplierTexts_)
            made += t != nullptr;
        for (const auto& t : awardLineTexts_)
            made += t != nullptr;
        return any ? made > 0 : made == 6 + 14 + 6;
    }
};

namespace DrovecantRemasteredTesting {

namespace V = VideoSlotDrovecantRemasteredTables;
using VD = VideoSlotDrovecantRemastered;
using Window = DrovecantRemasteredProbe::Window;

constexpr int BellPepper = 0, Bread = 1, Garlic = 2, Pepperoni = 3, Boxed = 4, Cutter = 5, Shakers = 6, Slice = 7,
              Tomato = 8, S = 9, B = 10, W = 11;

// A window that pays nothing and starts nothing: no line runs past two of a kind (Tomato on lines 5 and
// 15, Garlic on lines 8 and 12), no Slice, no PizzaCutter, no Scatter, no BonusOrder and no Wild.
const Window Quiet = {{{Bread, Garlic, Shakers, Bread, Boxed},
                       {Garlic, Tomato, Bread, Boxed, Shakers},
                       {Tomato, Bread, Garlic, Shakers, BellPepper}}};

// A Wild on reel 1 row `wildRow` and a BonusOrder on reel 5 row `orderRow` (rows 0..2), nothing paid.
inline Window TriggerWindow(int wildRow = 0, int orderRow = 2) {
    Window w = Quiet;
    w[static_cast<size_t>(wildRow)][0] = W;
    w[static_cast<size_t>(orderRow)][4] = B;
    return w;
}

// The player's stored record of the machine in one money world, through the real store.
inline std::vector<uint8_t> ReadDrovecantRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(VD::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(VD::GameId, driver.PlayerId(), record.data(), VD::StatsRecordSize, dream),
              VD::StatsRecordSize);
    return record;
}

// The order and the shuffled multipliers of a bonus started right after the generator was seeded with
// `seed`, worked from the reference Mersenne Twister: the order's four draws, then 100 rounds of a pair
// swapped in each group.
struct HandPizzaDraws {
    std::array<int32_t, 4> order{};
    std::array<int32_t, 14> multipliers{};
};
inline HandPizzaDraws HandPizzaStart(uint32_t seed) {
    std::mt19937 twister(seed);
    auto next = [&twister] { return static_cast<uint32_t>(twister()); };
    HandPizzaDraws d;
    d.order[0] = static_cast<int32_t>(next() & 1u);
    d.order[1] = static_cast<int32_t>(next() & 3u) + 2;
    d.order[2] = static_cast<int32_t>(next() & 3u) + 6;
    d.order[3] = static_cast<int32_t>(next() & 3u) + 10;
    d.multipliers = {1, 2, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};
    for (int round = 0; round < 100; ++round) {
        const uint32_t a = next() & 1u, b = next() & 1u;
        std::swap(d.multipliers[a], d.multipliers[b]);
        for (int first : {2, 6, 10}) {
            const uint32_t c = (next() & 3u) + static_cast<uint32_t>(first);
            const uint32_t e = (next() & 3u) + static_cast<uint32_t>(first);
            std::swap(d.multipliers[c], d.multipliers[e]);
        }
    }
    return d;
}

// The bonus opened on the trigger window at `bet` a line on 15 lines, the generator seeded just before.
inline bool OpenPizza(DrovecantRemasteredProbe& m, int bet, uint32_t seed) {
    m.SetWindow(TriggerWindow());
    m.SetBetAndLines(bet, 15);
    SeedRandom(seed);
    return m.TriggerAndEnterBonus();
}

// From the intro to the crust chosen and the topping menu open: the intro clicked after 648 ms, the menu
// in, the crust clicked, the crust dropped.
inline bool ToToppings(DrovecantRemasteredProbe& m, int crust) {
    m.Step(700);
    m.ClickNowhere();
    if (!m.RunUntil(VD::PizzaBonusChooseCrust)) return false;
    m.ClickItem(crust);
    return m.RunUntil(VD::PizzaBonusChooseToppings);
}

// The picks made (crust first), Done clicked, and the count, the boxing and the check run to the collect
// screen.
inline bool PickAndCount(DrovecantRemasteredProbe& m, const std::array<int, 4>& picks) {
    if (!ToToppings(m, picks[0])) return false;
    for (int g = 1; g < 4; ++g)
        m.ClickItem(picks[static_cast<size_t>(g)]);
    m.ClickDone();
    if (m.GetBonusState() != VD::PizzaBonusRevealMultipliers) return false;
    return m.RunUntil(VD::PizzaBonusCollect, 60000);
}

// A whole bonus with the four picks' multipliers set to `multipliers`, the picks the order (matching) or
// the first other item of each group; collected, the spin's count-up done.
inline bool PlayPizza(HeadlessMachineDriver& driver, DrovecantRemasteredProbe& m, int bet, uint32_t seed,
                      const std::array<int32_t, 4>& multipliers, bool matching) {
    if (!OpenPizza(m, bet, seed)) return false;
    std::array<int, 4> picks{};
    for (int g = 0; g < 4; ++g) {
        const int first = V::FirstItemOfGroup(g);
        const int ordered = m.GetOrder(g);
        picks[static_cast<size_t>(g)] = matching ? ordered : (ordered == first ? first + 1 : first);
        m.SetMultiplier(picks[static_cast<size_t>(g)], multipliers[static_cast<size_t>(g)]);
    }
    if (!PickAndCount(m, picks)) return false;
    m.ClickNowhere();
    if (m.GetBonusState() != VD::PizzaBonusIdle) return false;
    return driver.WaitForIdle();
}

} // namespace DrovecantRemasteredTesting
