#pragma once
// The Ostavin machine with the hands a test needs: the window and reels set directly, the bet and
// lines, the two features opened as the engine opens them, clicks on the coffin screen and on the
// reel cells, and the coffin pick's and bite bonus's hidden draws set.
#include "machines/downloads/Ostavin/VideoSlotOstavin.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <vector>

class OstavinProbe : public FiveReelVideoProbe<VideoSlotOstavin> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotOstavin::SetPhase;

    // The coffin pick as the engine opens it after its trigger.
    void EnterCoffins() { EnterBonusGameNow(); }
    // The bite bonus as the engine opens it after the spin's count-up.
    void EnterBites() {
        SetPhase(featurePhases_.extraFeature);
        screen_ = ScreenExtraFeature;
        EnableGroup(extraFeatureInput_.get(), true);
        ClearWins();
        StartExtraFeature();
    }
    // A click at the centre of a weapon's or a coffin's hit rectangle.
    void ClickWeapon(int w) {
        const auto& r = VideoSlotOstavinTables::WeaponRects[w];
        ClickCoffinScreen(static_cast<float>(r[0] + r[2] / 2), static_cast<float>(r[1] + r[3] / 2));
    }
    void ClickCoffin(int c) {
        const auto& r = VideoSlotOstavinTables::CoffinRects[c];
        ClickCoffinScreen(static_cast<float>(r[0] + r[2] / 2), static_cast<float>(r[1] + r[3] / 2));
    }
    void ClickAnywhere() { ClickCoffinScreen(400.0f, 300.0f); }
    void SetCoffins(const std::array<int, 5>& contents, const std::array<int, 5>& prizes) {
        for (int c = 0; c < 5; ++c) {
            coffinContent_[c] = contents[static_cast<size_t>(c)];
            coffinPrize_[c] = prizes[static_cast<size_t>(c)];
        }
    }
    void SetHiddenBites(const std::array<int, 15>& counts) {
        for (int c = 0; c < 15; ++c)
            hiddenBites_[c] = counts[static_cast<size_t>(c)];
    }
    void SetBonusStage(int32_t stage) { bonusStage_ = stage; }
    void SetBiteMarksShown(bool on) { biteMarksShown_ = on; }
    void StartNextSpin() { OnSpinStarted(); }
    using VideoSlotOstavin::ChooseBiteCell;
    using VideoSlotOstavin::UpdateBonusGameScreen;
    using VideoSlotOstavin::UpdateExtraFeatureScreen;
};
