#pragma once
// The Sallowin machine with the hands a test needs: the window and the reels' stops set directly,
// the bet and lines, the tour's cities, cast and values, the pointer and the left button as the
// bonus input handler passes them on, and the features opened as the engine opens them.
#include "app/PlayerRecord.h"
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Sallowin/VideoSlotSallowin.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <vector>

class SallowinProbe : public FiveReelVideoProbe<VideoSlotSallowin> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    void SetReelDueToStop(int reel) { reelDueToStop_ = reel; }
    using VideoSlotSallowin::SetPhase;

    // The city tour as the engine opens it after its trigger.
    void EnterTour() {
        SetPhase(PhaseBonusGame);
        screen_ = ScreenBonusGame;
        EnableGroup(bonusGameInput_.get(), true);
        ClearWins();
        StartBonusGame();
    }
    // The publicity award as the engine opens it.
    void EnterPublicity() {
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        StartInGameBonus();
    }
    // The tour's hands.
    void SetState(int32_t state) { featureState_ = state; }
    void SetBonusGameTotal(int64_t credits) { bonusGameTotal_ = credits; }
    void SetDatesLeft(int dates) { datesLeft_ = dates; }
    void SetCast(const std::array<int, 6>& cast) {
        for (int p = 0; p < 6; ++p)
            cast_[p] = cast[static_cast<size_t>(p)];
    }
    void SetPerformerValue(int performer, int value) { performerValues_[performer] = value; }
    void SetCityLevel(int city, int level) { cities_[city].level = level; }
    void SetCityAvailable(int city, bool available) { cities_[city].available = available; }
    void SetCurrentCity(int city) { currentCity_ = city; }
    void SetPublicityTarget(int target) { publicityTarget_ = target; }
    void SetReview(int side, int article) {
        reviewPending_ = true;
        reviewSide_ = side;
        reviewArticle_ = article;
    }
    int32_t BonusWinPending() const { return heldBackWinPending_; }
    uint32_t StateAge() const { return GetTimeInState(); }
    void Release() {
        GUIEvent event;
        event.controlName = BonusInputName;
        event.eventCode = GUIEventLeftReleased;
        OnTourInput(event);
    }
    void PointAtCity(int city) { SetMousePosition(CityPointX(city), CityPointY(city)); }
    void PointAtCandidate(int candidate) {
        const VarnixRect& r = candidateRects_[candidate];
        SetMousePosition(r.x + r.width / 2, r.y + r.height / 2);
    }
    void PointAway() { SetMousePosition(0.999f, 0.999f); }
    // A forced outcome of the tests' own: the tour's stops with reel 5 showing the publicity symbol.
    bool bothFeatures = false;
    int GetForcedStop(int reel) override {
        if (bothFeatures && forcedOutcome_ == 2 && reel == 4) return 8;
        return FiveReelVideoProbe::GetForcedStop(reel); // queued stops, else the machine's own
    }
    // Where set, every spin begun is counted here, for a test that reads it once the machine has
    // gone (after leaving).
    int* keptSpinsPrepared = nullptr;
    void OnPrepareSpin() override {
        FiveReelVideoProbe::OnPrepareSpin();
        if (keptSpinsPrepared) ++*keptSpinsPrepared;
    }
};

// Developer outcome 2 pays Cop x3 on line 2 and Fireman x3 on line 3: 20 + 15 a credit a line.
constexpr int64_t TriggerSpinPayPerBet = 35;
