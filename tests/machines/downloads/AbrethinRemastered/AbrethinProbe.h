#pragma once
// The Abrethin machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the reels' multipliers set (a new probe starts at x3, x1, x2 on reels 2, 3 and 4), the
// in-game bonus opened as the engine opens it, the presentation stepped at chosen times, and the
// cells' states read and set.
#include "machines/downloads/AbrethinRemastered/VideoSlotAbrethinRemastered.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

class AbrethinProbe : public FiveReelVideoProbe<VideoSlotAbrethinRemastered> {
public:
    explicit AbrethinProbe(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                           OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr)
        : FiveReelVideoProbe(host, sceneManager, keyboard, mouse) {
        SetMultipliers(3, 1, 2);
    }

    // The multipliers of reels 2, 3 and 4; pinned, every spin start keeps them after its draw.
    void SetMultipliers(int32_t reel2, int32_t reel3, int32_t reel4) {
        pinned_[0] = wildMultipliers_[1] = reel2;
        pinned_[1] = wildMultipliers_[2] = reel3;
        pinned_[2] = wildMultipliers_[3] = reel4;
        pinnedOn_ = true;
    }
    // The spin starts draw their own multipliers again.
    void UnpinMultipliers() { pinnedOn_ = false; }
    void OnSpinStarted() override {
        VideoSlotAbrethinRemastered::OnSpinStarted();
        if (!pinnedOn_) return;
        for (int k = 0; k < 3; ++k)
            wildMultipliers_[k + 1] = pinned_[k];
    }
    // The machine's own developer-outcome table, past the probe's landing hands.
    int TableStop(int reel) { return VideoSlotAbrethinRemastered::GetForcedStop(reel); }
    // The in-game bonus as the engine opens it at once (its trigger display time is 0).
    void OpenPresentation() { EnterInGameBonus(); }
    void SetStepTime(uint32_t ms) { wildPresentStepTime_ = ms; }
    int32_t CellStateAt(int reel, int row) const { return liveReels_[reel].cells[row].state; }
    void SetCell(int reel, int row, int32_t state) { SetCellState(reel, row, state); }
    void ShowAllCells() { SetAllCellStates(CellShown); }
    const SpriteAnimation& Animation(int symbol) const { return animations_[symbol]; }
    using VideoSlotAbrethinRemastered::HighlightWins;

private:
    int32_t pinned_[3] = {};
    bool pinnedOn_ = false;
};

namespace AbrethinTesting {

namespace A = VideoSlotAbrethinRemasteredTables;

constexpr int Cal = A::SymbolCalligraphy, Dragon = A::SymbolDragon, Wall = A::SymbolGreatWall, Scroll = A::SymbolScroll,
              Sushi = A::SymbolSushi, Tiger = A::SymbolTiger, Wave = A::SymbolWave, Woman = A::SymbolWoman,
              W = A::SymbolWild, S = A::SymbolScatter;

// A window that pays nothing (no run of two Dragons or Great Walls, no three of a kind, no wild, no
// scatter).
const AbrethinProbe::Window Quiet = {{{Cal, Tiger, Sushi, Wave, Woman},
                                      {Sushi, Wave, Woman, Cal, Tiger},
                                      {Woman, Cal, Tiger, Sushi, Wave}}};

// The player's stored record in one money world, through the real store.
inline std::vector<uint8_t> ReadAbrethinRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(VideoSlotAbrethinRemastered::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(VideoSlotAbrethinRemastered::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotAbrethinRemastered::StatsRecordSize, dream),
              VideoSlotAbrethinRemastered::StatsRecordSize);
    return record;
}

} // namespace AbrethinTesting
