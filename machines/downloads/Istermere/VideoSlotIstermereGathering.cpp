// VideoSlotIstermere: the rules of the ingredient gathering, the in-game bonus that three or more
// scatters open in the base game. Every scatter in view hides some ingredients; the player picks one
// and its ingredients join the count the next cauldron round uses. The gathering pays no credits.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"
#include "platform/Log.h"

namespace T = VideoSlotIstermereTables;

void VideoSlotIstermere::StartGathering() {
    for (auto& reel : cellIngredients_)
        for (int32_t& cell : reel)
            cell = 0;
    pickedReel_ = -1;
    pickedRow_ = -1;
    gatheringCollected_ = false;
    const int scatters = CountSymbolOnReels(T::SymbolScatter, false);
    if (scatters < 3) return;
    const std::vector<int32_t> values = ShareOutIngredients(scatters);
    size_t next = 0;
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3 && next < values.size(); ++row)
            if (IsSymbolAt(reel, row, T::SymbolScatter)) cellIngredients_[reel][row - 1] = values[next++];
}

int32_t VideoSlotIstermere::GetCellIngredients(int reel, int row) const {
    if (reel < 0 || reel >= 5 || row < 1 || row > 3) return 0;
    return cellIngredients_[reel][row - 1];
}

int32_t VideoSlotIstermere::PickScatter(int reel, int row) {
    if (pickedReel_ >= 0 || GetCellIngredients(reel, row) <= 0) return 0;
    pickedReel_ = reel;
    pickedRow_ = row;
    return IngredientLandingSample(CountSymbolOnReels(T::SymbolScatter, false), GetCellIngredients(reel, row));
}

bool VideoSlotIstermere::CollectGathering() {
    if (pickedReel_ < 0 || gatheringCollected_) return false;
    gatheringCollected_ = true;
    const int32_t value = GetCellIngredients(pickedReel_, pickedRow_);
    ingredientCount_ += value;
    WinRecord win;
    win.kind = WinKindReelList;
    win.line = -1;
    win.count = 1;
    win.amount = 0;
    win.reels = {pickedReel_};
    win.symbols = {T::SymbolScatter};
    win.text = "Ingredients Gathered:" + std::to_string(value);
    AddWin(win);
    if (developerMode_) Platform::LogLine("Dev Mode: Istermere gathering collected " + std::to_string(value));
    return true;
}
