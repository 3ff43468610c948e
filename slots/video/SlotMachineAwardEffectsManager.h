#pragma once
// Minimal stand-in for the win-celebration effects until they are built: it keeps the awards a
// machine asked it to show and draws nothing. The interface is the one the machines use.
#include "engine/VarnixInputListener.h"

#include <cstdint>

namespace Ogre {
class SceneManager;
}

class SlotMachineAwardEffectsManager : public VarnixInputListener {
public:
    explicit SlotMachineAwardEffectsManager(Ogre::SceneManager* sceneManager);
    ~SlotMachineAwardEffectsManager() override;

    // Level 0..3; callers call ClearAwards first.
    virtual void ShowAward(int level, int64_t amount, uint8_t moneyWorld);
    virtual void ClearAwards();
    virtual void Update(float seconds);
    virtual void Draw();

    // What was asked for, for tests: -1 before any award (or after ClearAwards).
    int GetShownLevel() const { return shownLevel_; }
    int64_t GetShownAmount() const { return shownAmount_; }
    int GetShowCount() const { return showCount_; }
    int GetClearCount() const { return clearCount_; }

private:
    int shownLevel_ = -1;
    int64_t shownAmount_ = 0;
    uint8_t shownWorld_ = 0;
    int showCount_ = 0;
    int clearCount_ = 0;
};
