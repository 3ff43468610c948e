#pragma once
// The Yarrowin machine with the hands a test needs: the window and stops set directly, the bet and
// lines, the two features opened as the engine opens them, the pointer and the left button as the
// features' input panels pass them on, and the features' state set by hand.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <string>
#include <vector>

class YarrowinProbe : public FiveReelVideoProbe<VideoSlotYarrowin> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotYarrowin::CheckBonusGameTrigger;
    using VideoSlotYarrowin::CheckInGameBonusTrigger;
    using VideoSlotYarrowin::GetWinSoundName;
    using VideoSlotYarrowin::PlayReelStopSound;
    using VideoSlotYarrowin::PlayWinStinger;
    using VideoSlotYarrowin::ResetCreditCounter;
    using VideoSlotYarrowin::SetPhase;

    // A new spin's reel-stop sounds: none counted, none played.
    void ResetStopSounds() {
        featureStopSoundCount_ = 0;
        lastFeatureSound_.clear();
    }
    void ClearLastSound() { lastFeatureSound_.clear(); }

    // The climb as the engine opens it after its trigger.
    void EnterClimb() { this->EnterBonusGameNow(); }
    // The geode feature as the engine opens it.
    void EnterGeode() {
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        EnableGroup(inGameBonusInput_.get(), true);
        ClearWins();
        StartInGameBonus();
    }
    int32_t PhaseNow() const { return phase_; }
    int32_t ScreenNow() const { return screen_; }
    int64_t InGameTotal() const { return inGameBonusTotal_; }
    void SetStage(int32_t stage) { machineState_ = stage; }
    void SetClimber(int position, int steps, bool up) {
        climberPosition_ = position;
        stepsToMove_ = steps;
        climbingUp_ = up;
    }
    void SetPicks(int picks) { backpackPicks_ = picks; }
    void SetCampReached(int camp, bool reached) { campReached_[camp] = reached; }
    void SetEvent(int32_t event, int32_t prize, int32_t steps) {
        climbEvent_ = event;
        eventPrize_ = prize;
        eventSteps_ = steps;
    }
    void SetSupplies(int backpack, int supplies) { backpackSupplies_[backpack] = supplies; }
    void SetGeode(int cell, int32_t kind, int32_t value) {
        geodeKind_[cell] = kind;
        geodeValue_[cell] = value;
    }
    void SetInGameTotal(int64_t credits) { inGameBonusTotal_ = credits; }
    const std::vector<WinRecord>& Wins() const { return wins_; }

    // The left button released on the climb's panel, and on the reels' panel.
    void ReleaseClimb() {
        GUIEvent event;
        event.controlName = BonusInputName;
        event.eventCode = GUIEventLeftReleased;
        OnClimbInput(event);
    }
    void ReleaseGeode() {
        GUIEvent event;
        event.controlName = OnReelsInputName;
        event.eventCode = GUIEventLeftReleased;
        OnGeodeInput(event);
    }
    void PointAtBackpack(int backpack) {
        const VarnixRect r = GetBackpackRect(backpack);
        SetMousePosition(r.x + r.width / 2, r.y + r.height / 2);
    }
    void PointAtCell(int reel, int row) {
        VarnixRect r{};
        GetCellRect(r, reel, row);
        SetMousePosition(r.x + r.width / 2, r.y + r.height / 2);
    }
    void PointAway() { SetMousePosition(0.999f, 0.001f); }

    // What the loading made.
    using VideoSlotYarrowin::LoadStep;
    std::vector<std::string> FeatureTextures() const {
        std::vector<std::string> names{bonusPlate_,     marker_,       backpackPopup_,    geodePlain_, geodePickem_,
                                       geodePickemLit_, geodeCollect_, geodeCollectGray_, reelPlate_};
        for (const auto& pair : backpackImages_)
            names.insert(names.end(), std::begin(pair), std::end(pair));
        names.insert(names.end(), std::begin(campImages_), std::end(campImages_));
        names.insert(names.end(), std::begin(popupImages_), std::end(popupImages_));
        return names;
    }
    std::vector<const VarnixTextArea*> TextAreas() const {
        std::vector<const VarnixTextArea*> areas{totalText_.get(),        picksText_.get(), hazardStepsText_.get(),
                                                 advanceStepsText_.get(), prizeText_.get(), advancePrizeText_.get()};
        for (const auto& t : backpackTexts_)
            areas.push_back(t.get());
        for (const auto& t : geodeTexts_)
            areas.push_back(t.get());
        return areas;
    }
    std::vector<const VarnixSample*> Samples() const {
        std::vector<const VarnixSample*> all{
            geodeMusic_.get(), geodeStart_.get(),     geodeCollectSound_.get(), baseCampSound_.get(),
            climbMusic_.get(), mouseOverSound_.get(), noSuppliesSound_.get(),   selectBackpackSound_.get()};
        for (const auto* group : {&bonusTrigSounds_[0], &geodeCredits_[0], &climbCredits_[0]})
            for (int i = 0; i < 5; ++i)
                all.push_back(group[i].get());
        for (const auto& s : geodeTrigSounds_)
            all.push_back(s.get());
        for (const auto& s : hazardSounds_)
            all.push_back(s.get());
        for (const auto& s : stepSounds_)
            all.push_back(s.get());
        return all;
    }
    bool FontsLoaded() const { return backpackFont_ && revealedFont_ && totalFont_; }
    bool FillMovieMade() const { return geodeFillMovie_ != nullptr; }
    const SpriteAnimation& Animation(int symbol) const { return animations_[symbol]; }
    const VarnixInputListener* BonusPanel() const { return bonusGameInput_.get(); }
    const VarnixInputListener* OnReelsPanel() const { return inGameBonusInput_.get(); }
};

// The feature symbols by the short names the tests' windows use.
constexpr int Bn = VideoSlotYarrowinTables::SymbolBonus;
constexpr int Gd = VideoSlotYarrowinTables::SymbolGeode;

// Frames until `done` says so, at most `most` of them; whether it did.
template <typename Done> bool FramesUntil(HeadlessMachineDriver& driver, Done done, int most = 5000) {
    for (int i = 0; i < most && !done(); ++i)
        driver.Frame();
    return done();
}
