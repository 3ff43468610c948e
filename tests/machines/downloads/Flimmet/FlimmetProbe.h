#pragma once
// The Flimmet machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the wild multiplier and the guaranteed bonus, the drum circle opened as the engine
// opens it, its prizes, band and bar set, and the left button as the bonus input handler passes it.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Flimmet/VideoSlotFlimmet.h"
#include "support/FiveReelVideoProbe.h"

class FlimmetProbe : public FiveReelVideoProbe<VideoSlotFlimmet> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotFlimmet::SetPhase;

    void SetReelDueToStop(int reel) { reelDueToStop_ = reel; }
    void SetWildMultiplier(int m) { wildMultiplier_ = m; }
    void SetGuaranteedBonus(bool pending) { guaranteedBonusPending_ = pending; }
    void SetForcedBonus(int line, int length) {
        forcedBonusLine_ = line;
        forcedBonusLength_ = length;
    }
    // The spin's start as the engine makes it (the multiplier and the guaranteed bonus's line).
    void StartSpinHook() { OnSpinStarted(); }

    // The drum circle as the engine opens it after its trigger.
    void EnterDrumCircle() {
        SetPhase(PhaseBonusGame);
        screen_ = ScreenBonusGame;
        EnableGroup(bonusGameInput_.get(), true);
        ClearWins();
        StartBonusGame();
    }
    void SetBonusState(int32_t state) { bonusState_ = state; }
    void SetBonusRound(int round) { bonusRound_ = round; }
    void SetPrize(int round, int item, int kind, int value) {
        prizes_[round][item].kind = kind;
        prizes_[round][item].value = value;
    }
    void SetBandLevel(int level) { bandLevel_ = level; }
    void SetPattern(int instrument, int pattern) { instrumentPatterns_[instrument] = pattern; }
    void SetBarPosition(int ms) { barPosition_ = ms; }
    void EnablePickInput() { pickInputEnabled_ = true; }
    void Toss() { TossForTiki(true); }
    void UpdateBonus() { UpdateBonusGameScreen(); }
    void SetShatterDone() { shatterFrame_ = ShatterLastFrame; }
    uint32_t StateAge() const { return GetTimeInState(); }
    void Release() {
        GUIEvent event;
        event.controlName = BonusInputName;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void PointAtItem(int round, int item) {
        const float(&r)[4] = VideoSlotFlimmetTables::ItemHitRects[round][item];
        SetMousePosition((r[0] + r[2] / 2) / 1024.0f, (r[1] + r[3] / 2) / 768.0f);
    }
    void PointAtEye(int eye) {
        const float(&r)[4] = VideoSlotFlimmetTables::EyeHitRects[eye];
        SetMousePosition((r[0] + r[2] / 2) / 1024.0f, (r[1] + r[3] / 2) / 768.0f);
    }
    VarnixInputListener* GetBonusGameInputForTest() const { return bonusGameInput_.get(); }
    void PointAway() { SetMousePosition(0.001f, 0.999f); }
};

// Short names of the symbols for the tests' windows.
constexpr int Ac = VideoSlotFlimmetTables::SymbolAce;
constexpr int Bg = VideoSlotFlimmetTables::SymbolBongos;
constexpr int Fl = VideoSlotFlimmetTables::SymbolFlower;
constexpr int Kg = VideoSlotFlimmetTables::SymbolKing;
constexpr int Qn = VideoSlotFlimmetTables::SymbolQueen;
constexpr int Sc = VideoSlotFlimmetTables::SymbolScatter;
constexpr int Bo = VideoSlotFlimmetTables::SymbolBonus;
constexpr int Wd = VideoSlotFlimmetTables::SymbolWild;
