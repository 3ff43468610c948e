// MechanicalSlotMachine: the electric buzz of the turning reels, the stingers, the host's wager
// meter, and the developer panel.
#include "slots/mechanical/MechanicalSlotMachine.h"

#include "engine/GameEventCode.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "slots/common/SlotMachineBaseInternals.h"
#include "slots/video/VideoSlotRules.h"

#include <algorithm>

namespace {

// The wager meter's step for each evaluated paid spin.
constexpr int32_t WagerMeterStep = 6;

} // namespace

using namespace SlotMachineBaseInternals;

// The buzz gets a sample of its own, outside samples_, so a stinger, which stops and reopens its
// sample, does not cut the buzz off.
void MechanicalSlotMachine::LoadSounds() {
    SlotMachineBase::LoadSounds();
    electricBuzz_ = std::make_unique<VarnixSample>();
    electricBuzz_->OpenStream(ElectricBuzzSoundPath, SoundGroupEffects);
}

void MechanicalSlotMachine::ReleaseSounds() {
    SlotMachineBase::ReleaseSounds();
    electricBuzz_.reset();
}

// Every type but the spin start shares one sample, so a new stinger ends the one before.
// lastStinger_ is set ahead of the checks and records the request even when nothing is heard.
void MechanicalSlotMachine::PlaySound(int type, bool loop) {
    if (type == SlotSoundSpinStart) {
        SlotMachineBase::PlaySound(type, loop);
        return;
    }
    lastStinger_ = type;
    VarnixSample* stinger = samples_[SampleStinger].get();
    if (!stinger) return;
    // Stopping comes before the name lookup, so a type without a sound name still silences the
    // running stinger.
    stinger->Stop();
    const std::string name = GetSoundName(type);
    if (name.empty()) return;
    // The jackpot stingers play at the music volume.
    const bool jackpot = type == SlotSoundSmallJackpot || type == SlotSoundLargeJackpot;
    stinger->OpenStreamString(name, jackpot ? SoundGroupMusic : SoundGroupEffects);
    if (loop)
        stinger->PlayLooped(100);
    else
        stinger->Play(100);
}

void MechanicalSlotMachine::PlayWinStinger() {
    const int64_t totalBet = TotalBetCredits();
    // Without a positive bet there is no ratio to divide by, and neither a stinger nor the counter
    // is heard.
    if (totalBet <= 0) return;
    if (inFreeSpins_) {
        StartCreditCounterSound();
        return;
    }
    const int stinger = StingerForRatio(pendingWin_ / totalBet);
    // A ratio that earns no stinger (0) falls back to the counter sound.
    if (stinger != 0)
        PlaySound(stinger, false);
    else
        StartCreditCounterSound();
}

void MechanicalSlotMachine::NotifySpinPlayed() {
    // The step is the same whatever the bet: two calls post 6 and 6.
    PostGameEvent(GameEventAddToWagerMeter, WagerMeterStep, 0);
}

void MechanicalSlotMachine::DrawDevPanel() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        draw->DrawImage(devPanelImages_[0], DevPanelX / PixelBasisWidth, DevPanelY / PixelBasisHeight);
        // The order must match DevCheckY: stepStops_ is options[2] and its check mark is drawn at
        // DevCheckY[2].
        const uint8_t options[4] = {instaSpin_, featuresOff_, stepStops_, autoPlay_};
        for (int i = 0; i < 4; ++i)
            if (options[i])
                draw->DrawImageRect(devPanelImages_[1], DevCheckX / PixelBasisWidth, DevCheckY[i] / PixelBasisHeight,
                                    DevCheckW / PixelBasisWidth, DevCheckH / PixelBasisHeight);
    }
    // The clamp keeps r inside the slider array; a reelCount_ of -1 draws none.
    for (int r = 0; r < std::clamp<int32_t>(reelCount_, 0, MaxReels); ++r)
        if (reelStopSliders_[r]) reelStopSliders_[r]->Draw(-1);
}
