#pragma once
// The Ploderin machine with the hands a test needs: the window's cells and the reels' stops set
// directly, the bet and lines, the garage sale's prices and offers, clicks at screen points, and the
// bonus opened as the engine opens it.
#include "machines/downloads/Ploderin/VideoSlotPloderin.h"
#include "support/FiveReelVideoProbe.h"

#include "engine/VarnixUtilities.h"

#include <array>
#include <cstdint>
#include <vector>

class PloderinProbe : public FiveReelVideoProbe<VideoSlotPloderin> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    uint32_t TextTimer() const { return textTimer_; }
    using VideoSlotPloderin::SetPhase;

    // The bonus as the engine opens it after its trigger (phase 12, screen 3).
    void EnterBonus() {
        SetPhase(PhaseBonusGame);
        screen_ = ScreenBonusGame;
        ClearWins();
        StartBonusGame();
    }
    // Straight into the shopping with the meters in place.
    void SkipToShopping() { bonusState_ = BonusShopping; }
    void SetItem(int item, int64_t price, int64_t offer, int32_t tier = 2) {
        price_[item] = price;
        offer_[item] = offer;
        tier_[item] = tier;
    }
    // The pointer over an item's centre and a left-button release on the bonus panel.
    void ClickItem(int item) {
        const auto& r = VideoSlotPloderinTables::ItemRects[item];
        ClickPixel(r.x + r.w / 2.0f, r.y + r.h / 2.0f);
    }
    void ClickLeave() {
        const auto& r = VideoSlotPloderinTables::LeaveArea;
        ClickPixel(r.x + r.w / 2.0f, r.y + r.h / 2.0f);
    }
    void ClickPixel(float x, float y) {
        SetMousePosition(x / 1024.0f, y / 768.0f);
        GUIEvent event;
        event.controlName = "BonusRoundInputPanel";
        event.eventCode = GUIEventLeftReleased;
        OnBonusPanelInput(event);
    }
    void PointAt(float x, float y) { SetMousePosition(x / 1024.0f, y / 768.0f); }

    // When set, the bonus plays itself (so that a random bonus in a spin driven to its end cannot
    // wait for clicks).
    bool bonusPlaysByItself = false;
    // Reel 4's row-1 stop in developer outcome 3 and reel 5's in outcome 4 (random otherwise) when >= 0.
    int fixedRandomStop = -1;
    int GetForcedStop(int reel) override {
        if (fixedRandomStop >= 0 && ((forcedOutcome_ == 3 && reel == 3) || (forcedOutcome_ == 4 && reel == 4)))
            return fixedRandomStop;
        return FiveReelVideoProbe::GetForcedStop(reel); // queued stops, else the machine's own
    }
    // Where set, every spin begun is counted here, for a test that reads it once the machine has
    // gone (after leaving).
    int* keptSpinsPrepared = nullptr;
    void OnPrepareSpin() override {
        FiveReelVideoProbe::OnPrepareSpin();
        if (keptSpinsPrepared) ++*keptSpinsPrepared;
    }
    void StartBonusGame() override {
        if (bonusPlaysByItself) bonusPlaysItself_ = true;
        VideoSlotPloderin::StartBonusGame();
    }
};

// The symbols by the short names the tests' windows use.
constexpr int W = VideoSlotPloderinTables::SymbolWild;
constexpr int S = VideoSlotPloderinTables::SymbolScatter;
constexpr int B = VideoSlotPloderinTables::SymbolBonus;
constexpr int Book = VideoSlotPloderinTables::SymbolBook, Cat = VideoSlotPloderinTables::SymbolCat,
              Hat = VideoSlotPloderinTables::SymbolHat, Phone = VideoSlotPloderinTables::SymbolPhone,
              Trophy = VideoSlotPloderinTables::SymbolTrophy, Watch = VideoSlotPloderinTables::SymbolWatch;
