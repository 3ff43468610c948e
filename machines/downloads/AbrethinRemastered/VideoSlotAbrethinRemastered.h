#pragma once
// VideoSlotAbrethinRemastered (game 38, download pack 8): an Eastern machine of five reels of three
// rows, 25 lines and 10 symbols, with no free spins and no bonus game. Reel-screen textures under
// "Downloads08/Abrethin/Gfx/", sounds under "../../Slots/Downloads/Downloads08/Abrethin/Sounds/".
//
// Lines: runs from reel 1, the Wild (reels 2, 3 and 4 only) standing in for all but the Scatter.
// Scatters pay anywhere: 2, 10 or 50 total bets for three, four, five or more.
//
// Wild multipliers: every spin start gives reels 2, 3 and 4 a multiplier of 1, 2 or 3 (one draw a
// reel, in that order). A line win that used wilds is multiplied by the sum of the multipliers of
// the reels whose wilds it used (a wild on reel 2 at x2 and one on reel 3 at x3 pay x5); a line
// without a wild is never multiplied. After a spin in which a winning line used wilds, the machine
// opens the engine's in-game bonus at once (no trigger display): the reels stay in view and each reel
// with such a wild in turn, reel 2 first, plays its multiplier animation with its sound; then the
// engine evaluates and pays the spin.
//
// Money: the multipliers are part of the line evaluation, so the spin is paid once, by the engine's
// evaluation at the end of the presentation, or (leaving in the middle of it) by the engine's
// settling of the spin on the reels, with the same multipliers.
//
// Files of the class: VideoSlotAbrethinRemastered.cpp (construction, tables, evaluation, statistics),
// ...Multipliers.cpp (the draw, the marking of used wilds, the presentation, the highlights and the
// drawing), ...Loading.cpp (staged loading, release and sounds); the tables in
// VideoSlotAbrethinRemasteredTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 25-line, 3-page reset, the in-game bonus
// without a trigger display (ImmediateInGameBonus), the scatters anywhere (AddScatterAnywhereWin), the
// win sound (LargestSoundedWin), the developer outcomes (TableForcedStop), the 88-byte record's
// session and world switch (Begin/EndBaseOnlyStatsSession, SwitchMoneyWorldBaseOnly) and the
// denomination of the stored record (LoadStoredStats).
#include "engine/SpriteAnimation.h"
#include "machines/downloads/AbrethinRemastered/VideoSlotAbrethinRemasteredTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SpinPriceState.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixSample;

class VideoSlotAbrethinRemastered : public ImmediateInGameBonus<VideoSlotMachine>, public SpinPriceState {
public:
    using Base = ImmediateInGameBonus<VideoSlotMachine>;

    // One line walked: the paying symbol and its run (count 0: no win), the amount, and whether the
    // run used a wild.
    struct LineOutcome {
        int32_t symbol = -1;
        int32_t count = 0;
        int64_t amount = 0;
        bool wildUsed = false;
    };

    static constexpr int32_t GameId = VideoSlotAbrethinRemasteredTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotAbrethinRemasteredTables::StatsRecordSize;
    static constexpr const char* ImageFolder = "Downloads08/Abrethin/Gfx/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Abrethin/Sounds/";
    static constexpr const char* OverlayImage = "Downloads08/Abrethin/Gfx/Reelplate/ReelFramesOverlay.png";
    // The presentation's reel index once every reel is done.
    static constexpr int32_t PresentationDone = VideoSlotAbrethinRemasteredTables::MultiplierReelCount;

    VideoSlotAbrethinRemastered(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                                OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotAbrethinRemastered() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Abrethin"; }

    // --- tables ------------------------------------------------------------------------------------
    // The engine's 25 lines and 3 pages; reels 1 and 5 without a multiplier, reels 2..4 drawn as at a
    // spin start; the presentation off.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2, 3 and 4 (the tables' ForcedStops); a random stop otherwise.
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotAbrethinRemasteredTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override {
        return IsSymbol<VideoSlotAbrethinRemasteredTables::SymbolScatter>(symbol);
    }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotAbrethinRemasteredTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotAbrethinRemasteredTables::SymbolDragon>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotAbrethinRemasteredTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    // The run from reel 1 with the wilds standing in; a run that used wilds pays times the sum of the
    // multipliers of the reels whose wilds extended it.
    LineOutcome WalkMultipliedLine(const std::vector<int32_t>& symbols, int32_t betPerLine);
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;

    // --- the wild multipliers (VideoSlotAbrethinRemasteredMultipliers.cpp) ---------------------------
    // New multipliers for reels 2, 3 and 4, the flags cleared, the animations rewound.
    void OnSpinStarted() override;
    // The used wilds of the winning lines marked; true when reel 2, 3 or 4 holds one.
    bool CheckInGameBonusTrigger() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    // Every wild cell within the run of a played line that pays a symbol win through wilds is set
    // animated.
    void MarkWildsOfWinningLines();
    // One step of the presentation at time `now` (ms), when at least 68 ms have passed since the last.
    void StepPresentation(uint32_t now);
    void HighlightWins() override;
    void UpdateReelMotion() override;
    // Leaving during the presentation ends it as the insta-spin does (PresentMultipliersAtOnce): the
    // spin on the reels is paid with its multipliers.
    bool PlayOwedFeatureAtOnce() override;
    // The developer's insta-spin, auto play and leaving: the presentation ended and the spin evaluated as
    // its last step evaluates it.
    void PresentMultipliersAtOnce();

    // --- drawing -------------------------------------------------------------------------------------
    void DrawInGameBonusScreen() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void DrawReelOverlay() override;

    // --- loading, release and sounds (VideoSlotAbrethinRemasteredLoading.cpp) ------------------------
    void LoadStep() override;
    void UnloadTextures() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int) override {}
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFeatureSymbolSoundName(int) override { return std::string(); }
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;
    // The sound of a wild presented at multiplier m (1..3): "ABNWild" + m + ".ogg" (each reel its own handle).
    static std::string WildSoundFile(int m);

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // The reels' wild multipliers the spin drew as it started (SpinPriceState).
    std::vector<int64_t> GetSpinPriceState() const override;
    void SetSpinPriceState(const std::vector<int64_t>& state) override;

    // --- read access for tests and tools -------------------------------------------------------------
    // The multiplier of reel `reel` (0-based); 0 outside 0..4.
    int32_t GetWildMultiplier(int reel) const {
        return reel >= 0 && reel < VideoSlotAbrethinRemasteredTables::ReelCount ? wildMultipliers_[reel] : 0;
    }
    bool IsWildPresentationActive() const { return wildPresentationActive_ != 0; }
    // Reel `reel` (0-based, 1..3) still to be presented.
    bool IsWildReelFlagged(int reel) const {
        return reel >= VideoSlotAbrethinRemasteredTables::FirstMultiplierReel &&
               reel <= VideoSlotAbrethinRemasteredTables::LastMultiplierReel &&
               wildReelFlags_[reel - VideoSlotAbrethinRemasteredTables::FirstMultiplierReel] != 0;
    }
    int32_t GetWildPresentIndex() const { return wildPresentIndex_; }
    int32_t GetWildPresentFrame() const { return wildPresentFrame_; }
    uint32_t GetWildPresentStepTime() const { return wildPresentStepTime_; }
    // The multiplier animation for m (1..3); null otherwise.
    const SpriteAnimation* GetMultiplierAnimation(int m) const {
        return m >= 1 && m <= VideoSlotAbrethinRemasteredTables::MultiplierCount ? &multiplierAnimations_[m - 1]
                                                                                 : nullptr;
    }
    // The wild sounds played, in order, as reel (0-based) * 10 + multiplier (also without sound files).
    const std::vector<int>& GetWildSoundsPlayed() const { return wildSoundsPlayed_.Entries(); }
    const std::string& GetOverlayImage() const { return overlayImage_; }

protected:
    // The multiplier animation a wild on reel `reel` (0-based) shows; null for a reel without one.
    SpriteAnimation* MultiplierAnimationOf(int reel);
    // Draws every animated wild cell of reel `reel` (0-based) at `frame` of its multiplier animation.
    void DrawReelWilds(int reel, int frame);
    // The presentation ended where it stands (the flags cleared, the index at its end).
    void StopPresentation();

    // --- the wild multipliers --------------------------------------------------------------------------
    int32_t wildMultipliers_[VideoSlotAbrethinRemasteredTables::ReelCount] = {};
    int32_t wildPresentationActive_ = 0;
    uint8_t wildReelFlags_[VideoSlotAbrethinRemasteredTables::MultiplierReelCount] = {};
    int32_t wildPresentIndex_ = 0;
    int32_t wildPresentFrame_ = 0;
    uint32_t wildPresentStepTime_ = 0;
    SpriteAnimation multiplierAnimations_[VideoSlotAbrethinRemasteredTables::MultiplierCount];
    std::string overlayImage_;

    // --- sounds: [reel 2..4][multiplier 1..3] ----------------------------------------------------------
    std::unique_ptr<VarnixSample> wildSamples_[VideoSlotAbrethinRemasteredTables::MultiplierReelCount]
                                              [VideoSlotAbrethinRemasteredTables::MultiplierCount];
    PlayedSoundLog<int> wildSoundsPlayed_;
};
