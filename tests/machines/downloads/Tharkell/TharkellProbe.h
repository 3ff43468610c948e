#pragma once
// VideoSlotTharkell with the hands a test needs: the window, bet and lines, the free-spin state and
// the round's kind set directly, the engine's flow entered where the reels have stopped, the
// introduction's stages seen as they change (with the overlay's frame as stage 0 ends), and every
// window the reels stopped on (also those landed at once when the player leaves).
#include "machines/downloads/Tharkell/VideoSlotTharkell.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"

#include <cstdint>
#include <string>
#include <vector>

class TharkellProbe : public FiveReelVideoProbe<VideoSlotTharkell> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    struct StageChange {
        int from;
        int to;
        int overlayFrame;
        bool inFreeSpins;
        uint32_t at; // the game clock, ms
    };

    // A trigger chooses this kind instead of the drawn one (-1: the drawn one).
    int forcedKind = -1;
    bool CheckFreeSpinsTrigger() override {
        const bool triggered = VideoSlotTharkell::CheckFreeSpinsTrigger();
        if (triggered && forcedKind >= 0) BeginRound(forcedKind, triggerWilds_);
        return triggered;
    }
    void SetRoundForTest(int kind, int wilds) { BeginRound(kind, wilds); }
    void SetMultiplierForTest(int multiplier) { freeSpinMultiplier_ = multiplier; }
    void SetPhaseForTest(int phase) { SetPhase(phase); }
    // The developer outcome of the next spin, as its key arms it.
    void ArmForcedOutcome(int outcome) {
        forcedOutcome_ = outcome;
        forcedOutcomeArmed_ = 1;
    }
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    void StartSpinForTest() { PrepareSpin(); }
    int32_t Screen() const { return screen_; }
    int32_t FreeSpinsLeft() const { return freeSpinsLeft_; }
    int32_t FeatureStopSoundCount() const { return featureStopSoundCount_; }
    void SetFeatureStopSoundCount(int n) { featureStopSoundCount_ = n; }
    const CreditCounterState& Counter() const { return creditCounter_; }
    void SetWinsForTest(const std::vector<WinRecord>& wins) { wins_ = wins; }
    const ReelState& LiveReel(int reel) const { return liveReels_[reel]; }
    const std::string& SymbolImage(int symbol) const { return textureNames_[TexSymbolFirst + symbol]; }
    const ReelState& SavedReel(int reel) const { return savedReels_[reel]; }
    int LoadProgressNow() const { return loadProgress_; }
    int64_t RunScatters() {
        ClearWins();
        EvaluateScatters();
        return SumWins();
    }
    int64_t RunLinesOnly() {
        ClearWins();
        EvaluatePaylines();
        return SumWins();
    }

    // --- the introduction's stages -------------------------------------------------------------------
    std::vector<StageChange> stageChanges;
    void UpdateFreeSpinsTriggered() override {
        const int before = GetIntroStage();
        const bool inFreeSpinsBefore = IsInFreeSpins();
        VideoSlotTharkell::UpdateFreeSpinsTriggered();
        if (GetIntroStage() != before || IsInFreeSpins() != inFreeSpinsBefore)
            stageChanges.push_back({before, GetIntroStage(), GetSpecialOverlayFrame(), IsInFreeSpins(), timeGetTime()});
    }

    // --- the windows landed on -------------------------------------------------------------------------
    struct Landing {
        Window window;
        bool inFreeSpins;
        int multiplier;
    };
    std::vector<Landing> landings;
    // Also kept here, for a test that looks after the machine is gone (leaving).
    std::vector<Landing>* keptLandings = nullptr;
    void Landed() {
        landings.push_back({GetWindow(), IsInFreeSpins(), GetFreeSpinMultiplier()});
        if (keptLandings) keptLandings->push_back(landings.back());
    }
    void OnReelsStopped() override {
        Landed();
        VideoSlotTharkell::OnReelsStopped();
    }
    void LandNewSpinNow() override {
        landingNewSpin_ = true;
        VideoSlotTharkell::LandNewSpinNow();
        landingNewSpin_ = false;
        Landed();
    }
    // A free spin still turning as the player leaves lands here.
    void LandReelsNow() override {
        const bool turningFreeSpin = !landingNewSpin_ && IsInFreeSpins() && GetPhase() == PhaseSpinning;
        VideoSlotTharkell::LandReelsNow();
        if (turningFreeSpin) Landed();
    }

private:
    bool landingNewSpin_ = false;
};

// Symbols by their names on the pay charts.
constexpr int Bronto = VideoSlotTharkellTables::SymbolBronto;
constexpr int Dimetro = VideoSlotTharkellTables::SymbolDimetro;
constexpr int Nest = VideoSlotTharkellTables::SymbolNest;
constexpr int Para = VideoSlotTharkellTables::SymbolParasaur;
constexpr int Ptero = VideoSlotTharkellTables::SymbolPtero;
constexpr int Raptor = VideoSlotTharkellTables::SymbolRaptor;
constexpr int Sp = VideoSlotTharkellTables::SymbolSpecial;
constexpr int Stego = VideoSlotTharkellTables::SymbolStego;
constexpr int Trike = VideoSlotTharkellTables::SymbolTrike;
constexpr int W = VideoSlotTharkellTables::SymbolWild;
constexpr int BrontoS = VideoSlotTharkellTables::SymbolBrontoSkel;
constexpr int DimetroS = VideoSlotTharkellTables::SymbolDimetroSkel;
constexpr int NestS = VideoSlotTharkellTables::SymbolNestSkel;
constexpr int ParaS = VideoSlotTharkellTables::SymbolParasaurSkel;
constexpr int PteroS = VideoSlotTharkellTables::SymbolPteroSkel;
constexpr int RaptorS = VideoSlotTharkellTables::SymbolRaptorSkel;
constexpr int StegoS = VideoSlotTharkellTables::SymbolStegoSkel;
constexpr int TrikeS = VideoSlotTharkellTables::SymbolTrikeSkel;
constexpr int WS = VideoSlotTharkellTables::SymbolWildSkel;
