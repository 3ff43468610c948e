#pragma once
// Driving the Wendrake table games in the tests: a spin that triggers a game through the engine,
// frames until a state, the welcome page passed, and a bet placed with a stacked deal.
#include "engine/VarnixUtilities.h"
#include "slots/common/SlotMachineBase.h"
#include "support/HeadlessMachineDriver.h"
#include "machines/downloads/Wendrake/WendrakeProbe.h"

#include <array>
#include <functional>
#include <vector>

namespace WendrakeTable {

using W = VideoSlotWendrake;

inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 30000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

inline bool OneCreditOnAllLines(WendrakeProbe& m) {
    for (int i = 0; i < 10 && m.GetBetPerLine() != 1; ++i)
        m.DoCommand(CommandBetOne);
    for (int i = 0; i < 50 && m.GetLinesPlayed() != 25; ++i)
        m.DoCommand(CommandSelectLines);
    return m.GetBetPerLine() == 1 && m.GetLinesPlayed() == 25;
}

// Stops 6 in row 1 of reels 1, 3 and 5 show the frame on reels 1 and 5 and the blackjack symbol on
// reel 3; reel 3 at 31 shows keno's, at 37 war's. With reels 2 and 4 at 0 no line and no scatter
// pays (rows: 7 3 g 3 7 / 1 5 x 5 1 / 0 3 y 3 0).
inline std::array<int, 5> TriggerStops(int game) {
    const int reel3[3] = {6, 31, 37};
    return {6, 0, reel3[game], 0, 6};
}

// $20 inserted, 1 credit on 25 lines, the triggering spin played and the game's welcome page up.
inline WendrakeProbe* StartGame(HeadlessMachineDriver& driver, int game, int64_t& creditsBeforeSpin) {
    auto* m = driver.Start<WendrakeProbe>();
    if (!driver.Load() || !driver.Insert("20") || !OneCreditOnAllLines(*m)) return nullptr;
    creditsBeforeSpin = m->GetCredits();
    m->LandNextSpinsOn(TriggerStops(game));
    if (!driver.Spin()) return nullptr;
    if (!FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGame; })) return nullptr;
    if (m->GetBonusState() != W::BonusWelcome || m->GetBonusGame() != game) return nullptr;
    return m;
}

// The welcome page clicked away and the first state's fade waited out.
inline bool PassWelcome(HeadlessMachineDriver& driver, WendrakeProbe& m) {
    m.ClickAnywhere();
    return FramesUntil(driver, [&m] { return m.FadeFinished(); });
}

// With `chips` in hand, the cards stacked and a bet of All (or Half) placed.
// Half must be lit by the mouse resting on it first (a frame).
inline void Bet(HeadlessMachineDriver& driver, WendrakeProbe& m, int32_t chips,
                const std::vector<WendrakeProbe::Card>& deal, bool half = false) {
    m.SetPlayerChips(chips);
    m.StackShoe(deal);
    m.HoverOver(half ? W::ButtonHalf : W::ButtonAll);
    driver.Frame();
    m.Click(half ? W::ButtonHalf : W::ButtonAll);
}

// The win counted into the credits after the game handed back.
inline bool CountUp(HeadlessMachineDriver& driver, WendrakeProbe& m) {
    if (!FramesUntil(driver, [&m] { return m.GetPhase() == PhaseShowingWin || m.GetPhase() == PhaseReady; }))
        return false;
    m.DoCommand(CommandCollect);
    return FramesUntil(driver, [&m] { return m.GetPendingWin() == 0; });
}

} // namespace WendrakeTable
