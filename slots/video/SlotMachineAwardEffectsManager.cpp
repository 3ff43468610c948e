/*
 * Runs a win celebration against the millisecond clock. ShowAward starts the numerals, adds the
 * bursts its level calls for and plays the sounds; Update, called from the machine's frame, then
 * carries everything forward. The numerals go from appearing through holding and vanishing to
 * hidden. Bursts wait in bursts_, are marked finished in one Update and destroyed in the next,
 * unless ClearAwards removes them sooner. The coin shower is the one delayed part: ShowAward arms
 * it and Update fires it. Without a particle scene bursts_ stays empty while numerals and sounds
 * still run.
 */
#include "slots/video/SlotMachineAwardEffectsManager.h"

#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "slots/video/AwardParticleScene.h"

#include <algorithm>

namespace {

// The award fonts: 14 glyphs in one row from ','; only ',' and the digits have widths.
constexpr int AwardGlyphCount = 14;
// The index is the character code less that of ',' (44): '0' is 48 - 44 = 4, so the digits fill 4
// to 13 and the zeros stand for '-', '.' and '/'.
constexpr int AwardGlyphWidths[AwardGlyphCount] = {37, 0, 0, 0, 73, 73, 73, 73, 73, 73, 73, 73, 73, 73};

// The text area spans the screen width and one line of 133 basis pixels.
constexpr float AmountAreaHeight = 0.1731771f;
// The numerals rise from 477 basis pixels to the centre.
constexpr VarnixPoint AmountStart{0.5f, 477.0f / 768.0f};
constexpr VarnixPoint AmountEnd{0.5f, 0.5f};

constexpr uint32_t FadeInMs = 250;
constexpr uint32_t RiseMs = 1000;
constexpr uint32_t GrowMs = 800;
constexpr uint32_t PulseUpMs = 67;
constexpr uint32_t PulseHoldMs = 134;
constexpr uint32_t PulseDownMs = 83;
constexpr float PulseScale = 1.25f;
constexpr uint32_t VanishMs = 500;

} // namespace

SlotMachineAwardEffectsManager::SlotMachineAwardEffectsManager(Ogre::SceneManager* /*sceneManager*/) {
    // Null is a valid result here: AddBurst then returns null, and the other uses of the scene
    // depend on that or test the pointer.
    particleScene_ = AwardParticleScene::Create();
    if (!particleScene_) Platform::LogLine("Award effects: no particle scene; celebrations show without particles");
    bursts_.clear();

    realWorldFont_ = std::make_unique<VarnixBitmapFont>();
    realWorldFont_->LoadFromImage(RealWorldFontImage, AwardGlyphCount, AwardGlyphCount, ',', AwardGlyphWidths);
    dreamWorldFont_ = std::make_unique<VarnixBitmapFont>();
    dreamWorldFont_->LoadFromImage(DreamWorldFontImage, AwardGlyphCount, AwardGlyphCount, ',', AwardGlyphWidths);

    textArea_ = std::make_unique<VarnixTextArea>();
    textArea_->Create(0.0f, 0.0f, 1.0f, AmountAreaHeight);
    textArea_->SetFont(realWorldFont_.get());
    textArea_->SetAlignment(TextAlignCentre | TextAlignMiddle);
    textArea_->SetText("");

    coinShowerArmed_ = 0;
    coinShowerDelay_ = 0;
    coinShowerReference_ = timeGetTime();

    confettiSample_ = std::make_unique<VarnixSample>();
    confettiSample_->OpenStream(ConfettiSound, SoundGroupEffects);
    fireworksSample_ = std::make_unique<VarnixSample>();
    fireworksSample_->OpenStream(FireworksSound, SoundGroupEffects);
    coinsSample_ = std::make_unique<VarnixSample>();
    coinsSample_->OpenStream(CoinsSound, SoundGroupEffects);

    ResetAmountDisplay();
}

SlotMachineAwardEffectsManager::~SlotMachineAwardEffectsManager() {
    // The sprite points at the text area, which goes first.
    amountSprite_.SetTextArea(nullptr);
    // The text area was given a raw pointer to one of the fonts, so it goes before them.
    textArea_.reset();
    realWorldFont_.reset();
    dreamWorldFont_.reset();
    confettiSample_.reset();
    fireworksSample_.reset();
    coinsSample_.reset();
    // Has to run while the particle scene exists, because DestroyBurst hands each system back to
    // it.
    ClearAwards();
    particleScene_.reset(); // the viewport and the scene with it
}

// --- awards ----------------------------------------------------------------------------------------

std::array<int, 4> SlotMachineAwardEffectsManager::DrawConfettiCells() {
    std::array<int, 4> cells{};
    bool used[ConfettiRows * ConfettiColumns] = {};
    for (int& cell : cells) {
        do {
            // Row and column are drawn in separate statements because within one expression the
            // compiler could make the two generator calls in either order.
            const int row = static_cast<int>(RandomUInt32() % ConfettiRows);
            const int column = static_cast<int>(RandomUInt32() % ConfettiColumns);
            // Row 2 and column 3 give 2 * 5 + 3 = 13, the entry ConfettiC4. At most three of the
            // fifteen cells are taken at this point, so a free one remains to be found.
            cell = row * ConfettiColumns + column;
        } while (used[cell]);
        used[cell] = true;
    }
    return cells;
}

void SlotMachineAwardEffectsManager::ShowAward(int level, int64_t amount, uint8_t moneyWorld) {
    // Out-of-range levels count as the nearest valid one, so 5 acts and is reported as 3.
    level = std::clamp(level, 0, 3);
    shownLevel_ = level;
    shownAmount_ = amount;
    SetAmountText(amount, AmountStart, AmountEnd, moneyWorld);

    if (level >= 1) {
        // Drawn even without a particle scene, so the generator advances alike with and without a
        // renderer.
        const std::array<int, 4> cells = DrawConfettiCells();
        // The name suffix counts down while the cells count up: system 4 takes cells[0] and system
        // 1 takes cells[3].
        for (int n = 4; n >= 1; --n)
            AddBurst(ConfettiSystemName + std::to_string(n), AwardConfettiTemplates[cells[static_cast<size_t>(4 - n)]]);
        if (level >= 2) {
            if (AwardBurst* stars = AddBurst(StarsSystemName, StarsTemplate)) {
                // Integer halving: a quota of 101 becomes 50.
                if (level == 3) stars->system->SetParticleQuota(stars->system->GetParticleQuota() / 2);
            }
        }
        if (level == 3) {
            coinShowerArmed_ = 1;
            coinShowerDelay_ = static_cast<int32_t>(CoinShowerDelayMs);
        }
        if (particleScene_) {
            // AddBurst does not attach what it makes, so the new systems are hung on the node here
            // together. A burst already attached is left as it is by Attach.
            for (AwardBurst& burst : bursts_)
                if (burst.system) particleScene_->Attach(burst.system);
        }
    }
    if (particleScene_) particleScene_->ShowNode();

    if (confettiSample_) {
        if (level == 1) confettiSample_->OpenStream(ConfettiSmallSound, SoundGroupEffects);
        if (level == 2) confettiSample_->OpenStream(ConfettiMedSound, SoundGroupEffects);
        if (level == 3) confettiSample_->OpenStream(ConfettiLargeSound, SoundGroupEffects);
        if (level >= 1) confettiSample_->Play(100);
    }
    if (level >= 2 && fireworksSample_) fireworksSample_->Play(100);

    // The shower's delay counts from here. Awards of any level set it, so a shower still armed
    // from an earlier award starts its wait again.
    coinShowerReference_ = timeGetTime();
}

// Pointers returned by AddBurst are dead after this. Sounds already playing are not stopped.
void SlotMachineAwardEffectsManager::ClearAwards() {
    for (AwardBurst& burst : bursts_)
        DestroyBurst(burst);
    bursts_.clear();
    ResetAmountDisplay();
    shownLevel_ = -1;
    shownAmount_ = 0;
    ++clearCount_;
}

void SlotMachineAwardEffectsManager::StartCoinShower() {
    if (coinsSample_) coinsSample_->Play(100);
    // The sound does not depend on the particles. A non-null burst proves that particleScene_
    // exists, so it needs no test of its own.
    if (AwardBurst* coins = AddBurst(CoinsSystemName, CoinTemplate)) particleScene_->Attach(coins->system);
}

AwardBurst* SlotMachineAwardEffectsManager::AddBurst(const std::string& name, const char* templateName) {
    if (!particleScene_) return nullptr;
    for (auto it = bursts_.begin(); it != bursts_.end();) {
        if (it->systemName == name) {
            DestroyBurst(*it);
            it = bursts_.erase(it);
        } else {
            ++it;
        }
    }
    AwardParticleSystem* system = particleScene_->CreateSystem(name, templateName);
    if (!system) return nullptr;
    system->SetRenderQueueGroup(BurstRenderQueue);
    AwardBurst burst;
    burst.system = system;
    burst.systemName = name;
    burst.templateName = templateName;
    burst.lifetime = system->GetLifetimeSeconds();
    burst.started = 1;
    burst.finished = 0;
    burst.startTime = timeGetTime();
    bursts_.push_back(std::move(burst));
    // The list keeps this address valid while other bursts are added or erased; a vector would
    // not.
    return &bursts_.back();
}

// Leaves the entry itself in bursts_ for the caller to erase. The pointer is cleared so that a
// second call on the same burst does nothing.
void SlotMachineAwardEffectsManager::DestroyBurst(AwardBurst& burst) {
    if (burst.system && particleScene_) {
        particleScene_->Detach(burst.system);
        particleScene_->DestroySystem(burst.system);
    }
    burst.system = nullptr;
}

// --- per frame ---------------------------------------------------------------------------------------

void SlotMachineAwardEffectsManager::Update(float /*seconds*/) {
    UpdateAmountDisplay();
    const uint32_t now = timeGetTime();
    // The unsigned difference stays right across the clock's wrap: from 4294967000 to 2000 it is
    // 2296, which is past the 2000 ms delay.
    if (coinShowerArmed_ && now - coinShowerReference_ > static_cast<uint32_t>(coinShowerDelay_)) {
        // Disarmed first, so one arming gives one shower.
        coinShowerArmed_ = 0;
        StartCoinShower();
    }
    // Removes the bursts marked by the previous Update; those marked in the loop below stay one
    // call longer.
    for (auto it = bursts_.begin(); it != bursts_.end();) {
        if (it->finished) {
            DestroyBurst(*it);
            it = bursts_.erase(it);
        } else {
            ++it;
        }
    }
    for (AwardBurst& burst : bursts_) {
        const float ageSeconds = static_cast<float>(now - burst.startTime) * 0.001f;
        if (burst.started && burst.lifetime < ageSeconds) burst.finished = 1;
    }
}

void SlotMachineAwardEffectsManager::Draw() {
    DrawAmount();
}

// --- the amount numerals ---------------------------------------------------------------------------

void SlotMachineAwardEffectsManager::SetAmountText(int64_t amount, VarnixPoint start, VarnixPoint end,
                                                   uint8_t moneyWorld) {
    // Restarts the numerals from the beginning, even if an earlier amount is still on screen. Any
    // non-zero moneyWorld selects the dream-world font.
    textArea_->SetFont(moneyWorld ? dreamWorldFont_.get() : realWorldFont_.get());
    textArea_->SetText(FormatMoney64(amount, MoneyFormatUnitsNoSymbol));
    amountSprite_.SetTextArea(textArea_.get());
    amountState_ = AmountAppearing;
    amountSprite_.SetAlpha(0.0f);
    amountSprite_.SetPosition(start.x, start.y);
    amountSprite_.FadeFromTo(0.0f, 1.0f, FadeInMs);
    amountSprite_.MoveTo(end.x, end.y, RiseMs);
    // A new amount can arrive during a hold, when the pulse may still be running; it is stopped
    // before the growth from zero sets the scale.
    amountSprite_.StopScalePulse();
    amountSprite_.ScaleFromTo(0.0f, 1.0f, GrowMs);
    holdTime_ = 0;
    stateStart_ = timeGetTime();
}

void SlotMachineAwardEffectsManager::UpdateAmountDisplay() {
    // The sprite moves first, so the IsAnimating tests below see this frame's state.
    amountSprite_.Update();
    const uint32_t now = timeGetTime();
    switch (amountState_) {
    case AmountAppearing:
        if (!amountSprite_.IsAnimating()) {
            amountState_ = AmountHolding;
            amountSprite_.PulseScale(1.0f, PulseScale, PulseUpMs, PulseHoldMs, PulseDownMs, true);
            // The hold is timed from the end of the entrance, not from ShowAward.
            holdTime_ = static_cast<int32_t>(AmountHoldMs);
            stateStart_ = now;
        }
        break;
    case AmountHolding:
        // The comparison is strict: at 3000 ms the numerals still hold, at 3001 they start to
        // vanish.
        if (now - stateStart_ > static_cast<uint32_t>(holdTime_)) {
            amountState_ = AmountVanishing;
            amountSprite_.StopScalePulse();
            // Fade and shrink start from the sprite's present values rather than from 1, since the
            // pulse may leave another scale behind.
            amountSprite_.FadeFromTo(amountSprite_.GetAlpha(), 0.0f, VanishMs);
            amountSprite_.ScaleFromTo(amountSprite_.GetScale(), 0.0f, VanishMs);
        }
        break;
    case AmountVanishing:
        if (!amountSprite_.IsAnimating()) amountState_ = AmountHidden;
        break;
    default:
        break;
    }
}

void SlotMachineAwardEffectsManager::DrawAmount() {
    // There is no test of amountState_ here; hidden numerals are kept from view by their alpha of
    // 0.
    amountSprite_.Draw(AmountRenderQueue, 0.0f);
}

void SlotMachineAwardEffectsManager::ResetAmountDisplay() {
    amountState_ = AmountHidden;
    amountSprite_.SetAlpha(0.0f);
    amountSprite_.SetPosition(0.0f, 0.0f);
}
