#pragma once
// The celebration of a big win: the amount in large numerals that rise to the centre of the
// screen, pulse and fade out, and by award level confetti, star and coin particle bursts with
// their sounds. The particles live in a scene of their own drawn over every 2D layer
// (AwardParticleScene); the numerals are a 2D draw in render-queue group 101.
//
// A machine owns at most one; its frame calls Update and Draw. Callers call ClearAwards before
// ShowAward, since the burst names are reused.
#include "engine/VarnixInputListener.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixUtilities.h"
#include "slots/video/AwardBurst.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace Ogre {
class SceneManager;
}

class AwardParticleScene;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class SlotMachineAwardEffectsManager : public VarnixInputListener {
public:
    enum AmountState : int32_t {
        AmountHidden = 0,
        AmountHolding = 1,
        AmountAppearing = 2,
        AmountVanishing = 3,
    };

    // Particle templates of the 3 x 5 confetti grid, row-major: row A (top), B, C; columns 1..5.
    static constexpr const char* AwardConfettiTemplates[15] = {
        "ConfettiA1", "ConfettiA2", "ConfettiA3", "ConfettiA4", "ConfettiA5", "ConfettiB1", "ConfettiB2", "ConfettiB3",
        "ConfettiB4", "ConfettiB5", "ConfettiC1", "ConfettiC2", "ConfettiC3", "ConfettiC4", "ConfettiC5",
    };
    static constexpr int ConfettiRows = 3;
    static constexpr int ConfettiColumns = 5;
    static constexpr const char* StarsTemplate = "SlotAward/Stars";
    static constexpr const char* CoinTemplate = "SlotAward/Coin";
    static constexpr const char* ConfettiSystemName = "SlotAwardConfettiParticleSystem";
    static constexpr const char* StarsSystemName = "SlotAwardStarsParticleSystem0";
    static constexpr const char* CoinsSystemName = "SlotAwardCoinsParticleSystem0";
    static constexpr int BurstRenderQueue = 100;  // in the particle scene
    static constexpr int AmountRenderQueue = 101; // in the 2D scene

    // The font sheets are images read through the renderer's resources, which name files from
    // the game root; the sounds are files opened from the working folder.
    static constexpr const char* RealWorldFontImage = "Slots/Shared/Fonts/MegaRWAwardFont78x117.png";
    static constexpr const char* DreamWorldFontImage = "Slots/Shared/Fonts/MegaDWAwardFont78x117.png";
    static constexpr const char* ConfettiSound = "../../Slots/Shared/Sounds/CelebrationConfetti.ogg";
    static constexpr const char* FireworksSound = "../../Slots/Shared/Sounds/CelebrationFireworks.ogg";
    static constexpr const char* CoinsSound = "../../Slots/Shared/Sounds/CelebrationCoins.ogg";
    static constexpr const char* ConfettiSmallSound = "../../Slots/Shared/Sounds/CelebrationConfettiSmall.ogg";
    static constexpr const char* ConfettiMedSound = "../../Slots/Shared/Sounds/CelebrationConfettiMed.ogg";
    static constexpr const char* ConfettiLargeSound = "../../Slots/Shared/Sounds/CelebrationConfettiLarge.ogg";

    static constexpr uint32_t CoinShowerDelayMs = 2000;
    static constexpr uint32_t AmountHoldMs = 3000;

    // The scene manager is the game's; the particles get a scene of their own.
    explicit SlotMachineAwardEffectsManager(Ogre::SceneManager* sceneManager);
    ~SlotMachineAwardEffectsManager() override;

    // Level 0 shows the numerals only; 1 adds four confetti bursts, 2 the stars and fireworks,
    // 3 halves the stars and brings the coin shower 2000 ms later.
    virtual void ShowAward(int level, int64_t amount, uint8_t moneyWorld);
    // The cells of the confetti grid (row-major) for an award's four bursts, each drawn from the
    // game's generator (row, then column) until it is one not taken yet. ShowAward draws them for
    // every award of level 1 and up; a spin played without being shown draws them alike, so that it
    // leaves the generator as the shown spin leaves it.
    static std::array<int, 4> DrawConfettiCells();
    // Removes every burst and hides the numerals; an armed coin shower stays armed.
    virtual void ClearAwards();
    virtual void StartCoinShower();
    using VarnixInputListener::Update;
    virtual void Update(float seconds);
    virtual void Draw();

    void SetAmountText(int64_t amount, VarnixPoint start, VarnixPoint end, uint8_t moneyWorld);
    void UpdateAmountDisplay();
    void DrawAmount();
    void ResetAmountDisplay();

    // --- read-only state -------------------------------------------------------------------------
    // The level of the last ShowAward; -1 before any and after ClearAwards.
    int GetShownLevel() const { return shownLevel_; }
    int64_t GetShownAmount() const { return shownAmount_; }
    int GetClearCount() const { return clearCount_; }
    AmountState GetAmountState() const { return static_cast<AmountState>(amountState_); }
    const std::list<AwardBurst>& GetBursts() const { return bursts_; }
    const VarnixMovingTexture& GetAmountSprite() const { return amountSprite_; }
    const VarnixTextArea* GetTextArea() const { return textArea_.get(); }
    const VarnixBitmapFont* GetRealWorldFont() const { return realWorldFont_.get(); }
    const VarnixBitmapFont* GetDreamWorldFont() const { return dreamWorldFont_.get(); }
    bool IsCoinShowerArmed() const { return coinShowerArmed_ != 0; }
    bool HasParticleScene() const { return particleScene_ != nullptr; }
    VarnixSample* GetConfettiSample() const { return confettiSample_.get(); }
    VarnixSample* GetFireworksSample() const { return fireworksSample_.get(); }
    VarnixSample* GetCoinsSample() const { return coinsSample_.get(); }

private:
    // Makes a burst in group 100, started now, at the end of the list (not attached). Null when
    // the scene could not make it. A burst of the same name still in the list goes first, so a
    // caller that forgot ClearAwards does not meet a taken name.
    AwardBurst* AddBurst(const std::string& name, const char* templateName);
    void DestroyBurst(AwardBurst& burst);

    std::unique_ptr<AwardParticleScene> particleScene_; // scene manager, node, camera, viewport
    std::unique_ptr<VarnixBitmapFont> realWorldFont_;
    std::unique_ptr<VarnixBitmapFont> dreamWorldFont_;
    std::unique_ptr<VarnixTextArea> textArea_;
    int32_t amountState_ = AmountHidden;
    VarnixMovingTexture amountSprite_;
    int32_t holdTime_ = 0;
    uint32_t stateStart_ = 0;
    uint8_t coinShowerArmed_ = 0;
    int32_t coinShowerDelay_ = 0;
    uint32_t coinShowerReference_ = 0;
    std::list<AwardBurst> bursts_;
    std::unique_ptr<VarnixSample> confettiSample_;
    std::unique_ptr<VarnixSample> fireworksSample_;
    std::unique_ptr<VarnixSample> coinsSample_;

    int shownLevel_ = -1;
    int64_t shownAmount_ = 0;
    int clearCount_ = 0;
};
