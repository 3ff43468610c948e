#include "slots/video/SlotMachineAwardEffectsManager.h"

SlotMachineAwardEffectsManager::SlotMachineAwardEffectsManager(Ogre::SceneManager*) {}

SlotMachineAwardEffectsManager::~SlotMachineAwardEffectsManager() = default;

void SlotMachineAwardEffectsManager::ShowAward(int level, int64_t amount, uint8_t moneyWorld) {
    shownLevel_ = level;
    shownAmount_ = amount;
    shownWorld_ = moneyWorld;
    ++showCount_;
}

void SlotMachineAwardEffectsManager::ClearAwards() {
    shownLevel_ = -1;
    shownAmount_ = 0;
    ++clearCount_;
}

void SlotMachineAwardEffectsManager::Update(float) {}

void SlotMachineAwardEffectsManager::Draw() {}
