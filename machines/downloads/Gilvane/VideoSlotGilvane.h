#pragma once
// VideoSlotGilvane (game 107): Valentine's cherubs; five reels of three rows, 25 lines and 14 symbols.
//   Lines: the run from reel 1 with the wild standing in; the leading wilds pay their own row when
//   that pays more, a tie going to the line symbol. No scatter pays.
//   Free spins: three or more Bonus symbols anywhere in view award 8 free spins on strips of their
//   own, with a wild of their own (12) in place of the base game's (13) and a heart in place of the
//   Bonus. Every line win of a free spin pays double, four times when a wild took part (the leading
//   wilds' own pay doubles only). Every heart in view adds a free spin ("3 Spins Added", a record of
//   no amount); the round goes on until the engine has played the last one.
//   Decorations (none changes a pay): every animating wild shoots an arrow off to the right, a cherub
//   flies up the screen after each five seconds of rest (at once when a round of free spins ends), a
//   banner slides in and out while the free spins are announced, and the reel plate fades to the
//   free-spin plate and back (the engine's fade of GetFreeSpinReelPlateName).
//
// Money: the free spins' total reaches the credits through the engine's "Free Spins Paid:" record
// with the spin that started them; leaving plays the free spins left at once through the engine
// (hearts included: they add spins as CheckFreeSpinsTrigger adds them).
//
// Files: VideoSlotGilvane.cpp (construction, tables, symbols, evaluation, the free spins and the
// statistics), ...Loading.cpp (stages, samples and release), ...Sounds.cpp, ...Decorations.cpp (the
// arrows, the cherub, the banner and the heart's offset).
#include "engine/MoveableItem.h"
#include "machines/downloads/Gilvane/VideoSlotGilvaneTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixSample;

class VideoSlotGilvane : public VideoSlotMachine {
public:
    static constexpr int32_t GameId = 107;
    static constexpr int StatsRecordSize = 112;
    static constexpr int BonusTriggerSoundCount = 5;
    static constexpr int ArrowRows = 6;
    // An arrow leaves once its wild's animation reaches this frame.
    static constexpr int ArrowLaunchFrame = 8;
    // A flight from reel r takes (5 - r) x this.
    static constexpr uint32_t ArrowMsPerReel = 175;
    static constexpr uint32_t CherubRestMs = 5000;
    static constexpr uint32_t CherubFlightMs = 1750;
    static constexpr uint32_t CherubFrameMs = 50;
    static constexpr uint32_t BannerMoveMs = 1000;
    static constexpr uint32_t BannerHoldMs = 1000;
    static constexpr uint32_t BannerFrameMs = 50;
    // The cherub starts below the screen and leaves above it.
    static constexpr float CherubStartY = 1.1236979f;
    static constexpr float CherubEndY = -0.1236979f;
    static constexpr float BannerX = 0.5f;
    static constexpr float BannerStartY = 1.2233073f;
    static constexpr float BannerRestY = 0.3255208f;
    static constexpr float BannerEndY = -0.2233073f;

    VideoSlotGilvane(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotGilvane() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "Gilvane"; }

    // --- loading and release (VideoSlotGilvaneLoading.cpp) -------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;

    // --- tables ---------------------------------------------------------------------------------------
    // The engine's defaults (25 lines, 3 pay-chart pages), then the decorations at rest.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;
    std::string GetFreeSpinReelPlateName() override { return freeSpinPlateName_; }

    // --- symbols: the wild of the game being played ---------------------------------------------------
    bool IsWild(int symbol) override {
        return symbol ==
               (inFreeSpins_ ? VideoSlotGilvaneTables::SymbolFreeSpinWild : VideoSlotGilvaneTables::SymbolWild);
    }
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotGilvaneTables::SymbolBonus>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override {
        return inFreeSpins_ ? VideoSlotGilvaneTables::SymbolFreeSpinWild : VideoSlotGilvaneTables::SymbolWild;
    }
    int GetScatterSymbol() override { return Symbol<-1>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotGilvaneTables::SymbolBonus>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    int GetJackpotSymbol() override { return GetWildSymbol(); }

    // --- evaluation and the free spins -------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // No scatter pays; the free spins' record is the engine's.
    void EvaluateScatters() override {}
    // Outside free spins: 8 free spins for three or more Bonus symbols in view. In free spins every
    // heart in view adds a spin with its record ("n Spins Added", amount 0); never a new trigger.
    bool CheckFreeSpinsTrigger() override;
    // The round into the free-spin block at 88, then a cherub flight at once.
    void OnFreeSpinsEnded() override;

    // --- decorations (VideoSlotGilvaneDecorations.cpp) ------------------------------------------------------
    void OnSpinStarted() override;
    void OnFreeSpinsTriggered() override;
    void UpdateReelScreen() override;
    void DrawForeground() override;
    // The heart of the free spins stands a little left of and below its cell's centre.
    void DrawSymbolAnimation(int animation, int reel, int row) override;

    // --- sounds (VideoSlotGilvaneSounds.cpp) ------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;

    // --- statistics -----------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ---------------------------------------------------------------------
    bool IsArrowFlying(int reel, int row) const { return arrowFlags_[reel][row] != 0; }
    uint32_t GetArrowStartTime(int reel, int row) const { return arrowStartTimes_[reel][row]; }
    bool IsCherubFlying() const { return cherubFlying_ != 0; }
    int32_t GetCherubFrame() const { return cherubFrame_; }
    uint32_t GetCherubLandTime() const { return cherubLandTime_; }
    const MoveableItem& GetCherubTween() const { return cherubTween_; }
    bool IsBannerRising() const { return bannerRising_ != 0; }
    bool IsBannerHolding() const { return bannerHolding_ != 0; }
    bool IsBannerLeaving() const { return bannerLeaving_ != 0; }
    int32_t GetBannerFrame() const { return bannerFrame_; }
    const MoveableItem& GetBannerTween() const { return bannerTween_; }
    const std::string& GetArrowTextureName() const { return arrowTextureName_; }
    const std::string& GetCherubFrameName(int i) const { return cherubFrameNames_[i]; }
    const std::string& GetBannerFrameName(int i) const { return bannerFrameNames_[i]; }
    // Where an arrow launched `elapsed` ms ago from this cell is drawn; false once its flight is over.
    bool ArrowPoint(int reel, int row, uint32_t elapsed, VarnixPoint& at) const;
    // The machine's own sounds played (the latest kept), by file name (tests and tools).
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    static std::string Gfx(const std::string& name);
    static std::string Sound(const std::string& name);
    int WorldIndex() const { return moneyWorld_ == DreamWorld ? 1 : 0; }
    void PlayOwnSound(VarnixSample* sample, const std::string& name);

    // Loading stages 50..95: the arrow, the cherub's and the banner's frames.
    void LoadFeatureAssets();
    void UnloadFeatureTextures();
    // The cherub at rest below the screen at a new place, resting from now.
    void ResetCherub();
    // A flight up the screen from a new place, starting now.
    void StartCherubFlight();
    void UpdateCherub();
    void DrawCherub();
    void UpdateBanner();
    void UpdateArrows();
    void DrawArrows();
    void ClearArrows();
    // A new start point of the cherub: x in 95..929 px (one draw), below the screen.
    void PlaceCherub();

    // --- decorations ---------------------------------------------------------------------------------------------
    std::string freeSpinPlateName_;
    uint8_t arrowFlags_[MaxReels][ArrowRows] = {};
    uint32_t arrowStartTimes_[MaxReels][ArrowRows] = {};
    std::string arrowTextureName_;
    std::string cherubFrameNames_[VideoSlotGilvaneTables::CherubFrames];
    int32_t cherubFlying_ = 0;
    MoveableItem cherubTween_;
    int32_t cherubPause_ = static_cast<int32_t>(CherubRestMs);
    uint32_t cherubLandTime_ = 0;
    int32_t cherubFrame_ = 0;
    uint32_t cherubFrameTime_ = 0;
    std::string bannerFrameNames_[VideoSlotGilvaneTables::BannerFrames];
    uint8_t bannerRising_ = 0;
    uint8_t bannerHolding_ = 0;
    uint8_t bannerLeaving_ = 0;
    int32_t bannerFrame_ = 0;
    uint32_t bannerFrameTime_ = 0;
    uint32_t bannerHoldStart_ = 0;
    MoveableItem bannerTween_;

    // --- sounds ----------------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> bonusTriggerSounds_[BonusTriggerSoundCount];
    std::unique_ptr<VarnixSample> heartSound_;
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
