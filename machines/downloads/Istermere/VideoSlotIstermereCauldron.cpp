// VideoSlotIstermere: the rules of the cauldron round (every gathered ingredient one award of free
// spins or multiplier, a potion brewed for the free spins) and of the potions' free-spin extras (the
// wealth multiplier and the longevity skulls). The round pays no credits itself.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"

namespace T = VideoSlotIstermereTables;

void VideoSlotIstermere::StartCauldron() {
    wealthMultiplier_ = 0;
    picksLeft_ = ingredientCount_;
    bonusFreeSpins_ = T::StartingBonusFreeSpins;
    bonusMultiplier_ = T::StartingBonusMultiplier;
    lastAward_ = {0, 0};
    potion_ = DrawPotion(picksLeft_);
}

bool VideoSlotIstermere::DropIngredient() {
    if (picksLeft_ <= 0) return false;
    --picksLeft_;
    lastAward_ = DrawIngredientAward();
    if (lastAward_[0] == 0)
        bonusFreeSpins_ += lastAward_[1];
    else
        bonusMultiplier_ += lastAward_[1];
    return true;
}

void VideoSlotIstermere::FinishCauldron() {
    picksLeft_ = 0;
    ingredientCount_ = 0;
    freeSpinsLeft_ = bonusFreeSpins_;
}

int32_t VideoSlotIstermere::DrawWealthMultiplier() {
    return static_cast<int32_t>(RandomUInt32() % 5) + 1;
}

int VideoSlotIstermere::StartSkulls() {
    longevityCells_.clear();
    nextLongevityCell_ = 0;
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            if (IsSymbolAt(reel, row, T::SymbolLongevity)) longevityCells_.push_back({reel, row});
    if (!longevityCells_.empty())
        for (int32_t& spins : skullSpins_)
            spins = DrawSkullSpins();
    return static_cast<int>(longevityCells_.size());
}

int32_t VideoSlotIstermere::PickSkull(int skull) {
    if (nextLongevityCell_ >= longevityCells_.size() || skull < 0 || skull > 2) return 0;
    const int32_t spins = skullSpins_[static_cast<size_t>(skull)];
    WinRecord win;
    win.kind = WinKindReelList;
    win.line = -1;
    win.count = 1;
    win.amount = 0;
    win.reels = {longevityCells_[nextLongevityCell_][0]};
    win.symbols = {T::SymbolLongevity};
    win.text = "Spins Added:" + FormatMoney(spins, MoneyFormatUnitsNoSymbol);
    AddWin(win);
    freeSpinsLeft_ += spins;
    // The next longevity symbol's three skulls.
    if (++nextLongevityCell_ < longevityCells_.size())
        for (int32_t& next : skullSpins_)
            next = DrawSkullSpins();
    return spins;
}
