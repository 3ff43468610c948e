// VideoSlotIstermere: the rules of the cauldron round (every gathered ingredient one award of free
// spins or multiplier, a potion brewed for the free spins) and of the potions' free-spin extras (the
// wealth multiplier and the longevity skulls). The round pays no credits itself.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"

#include <algorithm>

namespace T = VideoSlotIstermereTables;

// Copies the gathered count into picksLeft_ but leaves ingredientCount_ alone until
// FinishCauldron, so the stored count outlives the round's picks. The potion is already settled
// here, before the first ingredient is dropped.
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
    // lastAward_ is a pair of kind and amount: kind 0 adds to the free spins, any other kind to
    // the multiplier.
    if (lastAward_[0] == 0)
        bonusFreeSpins_ += lastAward_[1];
    else
        bonusMultiplier_ += lastAward_[1];
    return true;
}

// Assigns the free spins instead of adding to them, so whatever freeSpinsLeft_ held before is
// replaced.
void VideoSlotIstermere::FinishCauldron() {
    picksLeft_ = 0;
    ingredientCount_ = 0;
    freeSpinsLeft_ = bonusFreeSpins_;
}

int32_t VideoSlotIstermere::DrawWealthMultiplier() {
    // The remainder is 0 to 4, so the result is 1 to 5; a random 7 leaves 2 and gives 3.
    return static_cast<int32_t>(RandomUInt32() % 5) + 1;
}

int VideoSlotIstermere::StartSkulls() {
    longevityCells_.clear();
    nextLongevityCell_ = 0;
    skullsDrawn_ = false;
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            if (IsSymbolAt(reel, row, T::SymbolLongevity)) longevityCells_.push_back({reel, row});
    return static_cast<int>(longevityCells_.size());
}

void VideoSlotIstermere::DrawSkulls() {
    if (nextLongevityCell_ >= longevityCells_.size()) return;
    for (int32_t& spins : skullSpins_)
        spins = DrawSkullSpins();
    skullsDrawn_ = true;
}

int32_t VideoSlotIstermere::PickSkull(int skull) {
    if (nextLongevityCell_ >= longevityCells_.size() || !skullsDrawn_ || skull < 0 || skull > 2) return 0;
    return AddSkullSpins(skullSpins_[static_cast<size_t>(skull)]);
}

int32_t VideoSlotIstermere::AddSkullSpinsAtOnce(int skull) {
    if (nextLongevityCell_ >= longevityCells_.size()) return 0;
    // Numbers already on the skulls must be honoured, so the choice is clamped to 0..2, which
    // PickSkull cannot refuse.
    if (skullsDrawn_) return PickSkull(std::clamp(skull, 0, 2));
    return AddSkullSpins(DrawSkullSpins());
}

// Callers check that a longevity cell is left, since nextLongevityCell_ indexes the list here
// unchecked.
int32_t VideoSlotIstermere::AddSkullSpins(int32_t spins) {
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
    ++nextLongevityCell_;
    // Makes PickSkull return 0 until DrawSkulls has drawn numbers for the next cell.
    skullsDrawn_ = false;
    return spins;
}
