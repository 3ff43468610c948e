#pragma once
// The Dunvarrow machine with the hands a test needs: the machine's own developer-outcome table past
// the probe's landing hands, the triggers asked directly, the cannon started, stepped and finished as
// the engine runs the in-game bonus screen, the award screen opened, clicked and closed, the
// machine's sounds and what the loading made.
#include "engine/GUIEvent.h"
#include "engine/VarnixBinkVideo.h"
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <cstdint>
#include <string>

class DunvarrowProbe : public FiveReelVideoProbe<VideoSlotDunvarrow> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotDunvarrow::SetPhase;

    int TableStop(int reel) { return VideoSlotDunvarrow::GetForcedStop(reel); }
    bool FreeSpinsTrigger() { return CheckFreeSpinsTrigger(); }
    bool BonusGameTrigger() { return CheckBonusGameTrigger(); }
    bool InGameBonusTrigger() { return CheckInGameBonusTrigger(); }
    bool ExtraFeatureTrigger() { return CheckExtraFeatureTrigger(); }
    void SetActiveBranch(int branch) { activeBranch_ = branch; }
    void SetAwardShown(bool shown) { navyAwardShown_ = shown ? 1 : 0; }
    void SetReelWild(int reel, bool wild) { reelWildActive_[reel] = wild ? 1 : 0; }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    void StopReelSound(int reel) { PlayReelStopSound(reel); }

    // The cannon as the engine opens the in-game bonus screen once its trigger has shown.
    void OpenCannon() {
        this->SetPhase(PhaseInGameBonus);
        this->screen_ = ScreenInGameBonus;
        StartInGameBonus();
    }
    void StepCannon() { UpdateInGameBonusScreen(); }
    // The award screen as the engine opens it after the last free spin.
    void OpenAward() {
        this->SetPhase(PhaseExtraFeature);
        this->screen_ = ScreenExtraFeature;
        StartExtraFeature();
    }
    void StepAward() { UpdateExtraFeatureScreen(); }
    void ClickAward() {
        GUIEvent event;
        event.controlName = AwardInputName;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInputCallback(this, event);
    }
    // The award's fade finished (the clock moved on past it), then a frame of the screen.
    void FinishAwardFade() {
        Platform::AdvanceTestClock(1000);
        UpdateExtraFeatureScreen();
    }

    // What the loading made.
    bool HasFonts() const {
        return bonusWinFontSmall_ && digitalMeterFont_ && bonusWinFontMedium_ && targetAwardFont_ &&
               targetAwardFontGray_ && bonusWinFontLarge_ && bonusAwardFont_ && jetAwardFont_;
    }
    bool HasNavyMovies() const { return cannonBlastVideo_ && fullReelWildVideo_ && wildJetTurnUpVideo_; }
    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    VarnixInputListener* AwardInput() const { return extraFeatureInput_.get(); }
    const SpriteAnimation& Animation(int index) const { return animations_[index]; }
    const std::string& RimTexture() const { return reelRimTexture_; }
    const std::string& FreeRimTexture() const { return freeReelRimTexture_; }
    const std::string& FreePlateTexture() const { return freeReelPlateTexture_; }
    const std::string& AwardTexture() const { return navyAwardScreenTexture_; }
    const std::string& FullReelWildTexture() const { return fullReelWildTexture_; }
};

namespace DunvarrowTesting {

namespace T = VideoSlotDunvarrowTables;
using D = VideoSlotDunvarrow;
const std::string Sounds = "../../Slots/Downloads/Downloads10/Dunvarrow/Sounds/";
constexpr int AF = T::SymAirForce, Army = T::SymArmy, Mar = T::SymMarines, Navy = T::SymNavy, AF1 = T::SymAirForce1,
              Army1 = T::SymArmy1, Mar1 = T::SymMarines1, Navy1 = T::SymNavy1, AFB = T::SymAirForceBonus,
              ArB = T::SymArmyBonus, MaB = T::SymMarineBonus, NaB = T::SymNavyBonus, S = T::SymScatter,
              BS = T::SymSpecialBattleship, W = T::SymWild;

// A window that pays nothing and starts nothing.
const DunvarrowProbe::Window Quiet = {
    {{Mar1, Mar, AF, Army, AF1}, {Army, AF1, Army, Mar, Army}, {Navy1, Navy, Mar1, Mar1, Mar1}}};

} // namespace DunvarrowTesting
