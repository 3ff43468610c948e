#pragma once
// VideoSlotTharkell (game 32): dinosaurs on five reels of three rows, 20 lines and 64-stop strips; a
// downloaded machine with its textures under "Downloads/Downloads08/Tharkell/Gfx/" and its sounds and
// font under "../../Slots/Downloads/Downloads08/Tharkell/".
//
// Lines: runs from reel 1 with the wild standing in; the leading wilds pay their own row when that
// pays more (a tie goes to the line symbol, which sets the wild-win flag when a wild helped). Scatter:
// the wilds in view pay 3, 15 or 90 total bets for 3, 4 or 5 and more.
//
// Free-spin rounds: the Special on reel 3 with two or more wilds in view starts a round of one of
// three kinds drawn at random: 20 spins at x3, a few spins with reel 3 held as one tall wild, or a
// few spins whose multiplier grows by one a spin. The round opens with an introduction in four stages
// (the Special's overlay, the reels fading out, the banners, the round's plate and skeleton reels
// fading in) and plays on strips of skeleton symbols that never start another round.
//
// Money: the round's total reaches the credits through the engine's "Free Spins Paid:" record with
// the spin that started it. Leaving at any stage of the introduction or of the round plays the spins
// left at once (the engine's PlayFreeSpinsAtOnce), with the round's reels in place first.
//
// Files of the class: VideoSlotTharkell.cpp (construction, tables, symbols, evaluation, statistics),
// ...Rounds.cpp (the trigger, the introduction, the multiplier, the held reel, spin start and the reel
// slow-downs), ...Loading.cpp (stages, sounds and release), ...Drawing.cpp, ...Sounds.cpp.
#include "engine/MoveableItem.h"
#include "machines/downloads/Tharkell/VideoSlotTharkellTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotTharkell : public VideoSlotMachine {
public:
    static constexpr int32_t GameId = 32;
    // Head (88), then a block per round kind: ThreeXSpins at 88, ReelThreeWildSpins at 112,
    // IncreasingXSpins at 136.
    static constexpr int StatsRecordSize = 160;
    static constexpr size_t FirstRoundBlockOffset = 88;
    static constexpr size_t RoundBlockSize = 24;
    static constexpr int BonusTriggerSoundCount = 4;
    static constexpr uint32_t OverlayFrameMs = 67; // a frame step needs more than this
    static constexpr uint32_t WildReelFrameMs = 67;
    static constexpr uint32_t ReelSlowDownMs = 3000;
    static constexpr int ReelsFadeOutMs = 750;
    static constexpr int ReelsFadeInMs = 1000;
    static constexpr uint32_t ReelsOutMs = 1000;        // stage 1
    static constexpr uint32_t BannersInMs = 750;        // stage 2's fade
    static constexpr uint32_t BannersShownMs = 1500;    // stage 2 after the fade
    static constexpr uint32_t RoundPlateInMs = 1000;    // stage 3's fade
    static constexpr uint32_t RoundPlateShownMs = 1500; // stage 3
    static constexpr uint32_t FreeSpinsEndFadeMs = 2000;

    VideoSlotTharkell(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotTharkell() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Tharkell"; }

    // --- loading and release (VideoSlotTharkellLoading.cpp) --------------------------------------------
    // The engine's stages, then the reel art (25), the symbol animations (30..40) and the feature
    // assets (50..95).
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables ------------------------------------------------------------------------------------------
    // The engine's defaults, then 20 lines, 3 pay-chart pages, 64 stops, the introduction at rest and a
    // multiplier of 1.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    // Developer outcome 2: a round (TableForcedStop); any other outcome a random stop.
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsBaseOrSkeletonWild(symbol); }
    bool IsScatter(int symbol) override { return IsBaseOrSkeletonWild(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotTharkellTables::SymbolSpecial>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override;
    int GetScatterSymbol() override { return Symbol<VideoSlotTharkellTables::SymbolWild>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotTharkellTables::SymbolSpecial>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotTharkellTables::SymbolWild>(); }

    // --- evaluation --------------------------------------------------------------------------------------
    // In a round with reel 3 held wild every played line reads WildSkel on reel 3.
    int32_t GetLineCellSymbol(int reel, int row) override;
    // The run and the choice between the line symbol's and the leading wilds' pays are the shared
    // RunOfLine and ChooseLinePay (LineWalk.h); the pay is clamped with ClampToWinAmount.
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The wilds in view (9 or 18) pay the scatter table times the total bet (times the round's
    // multiplier in free spins).
    void EvaluateScatters() override;
    // The round's "Free Spins Paid:" record for the Special; an empty record otherwise.
    WinRecord MakeFeatureWin(int symbol) override;

    // --- free-spin rounds (VideoSlotTharkellRounds.cpp) -------------------------------------------------
    // Outside free spins: the Special on reel 3 and two or more wilds (9) in view draw a round kind.
    bool CheckFreeSpinsTrigger() override;
    // The introduction starts: the Special's overlay from frame 0 with its sound, the counters' texts.
    void OnFreeSpinsTriggered() override;
    // The introduction's four stages (it replaces the engine's wait for the trigger).
    void UpdateFreeSpinsTriggered() override;
    // The engine's own counter for the free spins, not the machine's.
    void ResetCreditCounterForFreeSpins() override;
    // In a growing round the multiplier steps up from the second spin on.
    void OnSpinStarted() override;
    // The engine's start, with reel 3 left standing in a held-wild round and every reel's stop delay
    // drawn among 250, 350 ... 650 ms. Reel 3 left idle is never due to stop, so the engine's
    // UpdateSpinning ends the spin on the other four.
    void StartSpin() override;
    int GetReelStopDelay(int reel) override;
    // Base game: a wild on reel 1 slows reel 3 down, the Special on reel 3 slows reel 4 (reel 5 is
    // never slowed).
    void OnReelStopped(int reel) override;
    // The held wild reel's frames step up and down.
    void UpdateReelScreen() override;
    // A free spin landed at once keeps reel 3 where it stands in a held-wild round.
    void LandNewSpinNow() override;
    // Once the round's reels are in place (the introduction's last stage) the reels of the spin that
    // started it stay saved: the engine's start of the free spins, also when the player leaves, must
    // not save the skeleton reels over them.
    void SaveReels() override;
    void RestoreReels() override;
    // Leaving while the round's introduction shows ends it at once: the round's reels put in place
    // first, as the introduction would (the engine then plays the free spins at once).
    bool PlayOwedFeatureAtOnce() override;
    // The round into the block of its kind (RecordFeatureRound); the engine runs it once a round,
    // whether the round is played out or the player leaves.
    void OnFreeSpinsEnded() override;

    // --- drawing (VideoSlotTharkellDrawing.cpp) ----------------------------------------------------------
    void DrawReelPlate() override;
    void DrawReelOverlay() override;
    void DrawForeground() override;
    // The Raptor, Wild and WildSkel are drawn offset by DrawReelOverlay; reel 3 of a held-wild round
    // is never animated.
    void DrawSymbolAnimation(int animation, int reel, int row) override;

    // --- sounds (VideoSlotTharkellSounds.cpp) ------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    // The largest sounded line win (LargestSoundedWin, WinSound.h).
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;

    // --- statistics ----------------------------------------------------------------------------------------
    // The 160-byte record's session and world switch (the engine's three-feature bodies).
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // The page of game 32: the common rows, then the three round kinds' blocks.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
    // The block of a round kind in the record.
    static size_t RoundBlockOffset(int kind) {
        return FirstRoundBlockOffset + RoundBlockSize * static_cast<size_t>(kind);
    }

    // --- read access for tests and tools --------------------------------------------------------------------
    int32_t GetRoundKind() const { return roundKind_; }
    int32_t GetFreeSpinMultiplier() const { return freeSpinMultiplier_; }
    int32_t GetIntroStage() const { return freeSpinIntroStage_; }
    int32_t GetSpecialOverlayFrame() const { return specialOverlayFrame_; }
    int32_t GetWildReelFrame() const { return wildReelFrame_; }
    bool IsWildReelRising() const { return wildReelRising_ != 0; }
    bool IsReelSlowed(int reel) const { return reel >= 0 && reel < MaxReels && reelSlowed_[reel]; }
    bool AreRoundReelsSaved() const { return roundReelsSaved_; }
    bool IsReelThreeHeld() const;
    const std::string& GetBonusReelPlateName(int kind) const { return bonusReelPlateNames_[kind]; }
    const std::string& GetWildReelFrameName(int frame) const { return wildReelFrameNames_[frame]; }
    const std::string& GetSpecialOverlayFrameName(int frame) const { return specialOverlayFrameNames_[frame]; }
    const std::string& GetFreeSpinBannerName() const { return freeSpinBannerName_; }
    const std::string& GetKindBannerName(int kind) const { return kindBannerNames_[kind]; }
    const VarnixTextArea* GetMultiplierText() const { return multiplierText_.get(); }
    const VarnixTextArea* GetFreeSpinsLeftText() const { return freeSpinsLeftText_.get(); }
    const VarnixBitmapFont* GetNumberFont() const { return numberFont_.get(); }
    // Sounds of the machine's own samples played (the latest kept), by file name (tests and tools).
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    static bool IsBaseOrSkeletonWild(int symbol) {
        return symbol == VideoSlotTharkellTables::SymbolWild || symbol == VideoSlotTharkellTables::SymbolWildSkel;
    }
    static std::string Gfx(const std::string& name);
    static std::string Sound(const std::string& name);
    int WorldIndex() const { return moneyWorld_ == DreamWorld ? 1 : 0; }
    // A round of `kind` for `wilds` wilds in view: its spins and starting multiplier.
    void BeginRound(int kind, int wilds);
    // The introduction's last stage begins: the reels saved, the skeleton strips in, new reels from
    // them, the held wild reel rising from its first frame.
    void PutRoundReelsInPlace();
    // A reel still turning slowed down for 3000 ms, with its sound.
    void SlowReelDown(int reel);
    // The wild reel's texture drawn over reel 3 with this alpha.
    void DrawWildReel(float alpha);
    // The round's plate and counters with this alpha (1: opaque).
    void DrawRoundPlate(float alpha);
    void PlayOwnSound(VarnixSample* sample, const std::string& name);
    std::string RandomWildSound();
    void LoadFeatureAssets();
    void UnloadFeatureTextures();
    void LoadNamedTexture(std::string& slot, const std::string& name);

    // --- the round and its introduction ----------------------------------------------------------------------
    int32_t freeSpinIntroStage_ = 0;
    int32_t roundKind_ = VideoSlotTharkellTables::ThreeXSpins;
    int32_t triggerWilds_ = 0;
    uint32_t introStageTime_ = 0;
    int32_t freeSpinMultiplier_ = 1;
    uint8_t multiplierStarted_ = 0;
    MoveableItem bannerTween_;
    uint8_t wildReelRising_ = 1;
    int32_t wildReelFrame_ = 0;
    uint32_t wildReelFrameTime_ = 0;
    int32_t specialOverlayFrame_ = 0;
    uint32_t specialOverlayFrameTime_ = 0;
    bool roundReelsSaved_ = false;
    bool reelSlowed_[MaxReels] = {};

    // --- feature assets ------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixBitmapFont> numberFont_;
    std::unique_ptr<VarnixTextArea> multiplierText_;
    std::unique_ptr<VarnixTextArea> freeSpinsLeftText_;
    std::string bonusReelPlateNames_[VideoSlotTharkellTables::RoundKindCount];
    std::string wildReelFrameNames_[VideoSlotTharkellTables::WildReelFrameCount];
    std::string specialOverlayFrameNames_[VideoSlotTharkellTables::SpecialOverlayFrameCount];
    std::string freeSpinBannerName_;
    std::string kindBannerNames_[VideoSlotTharkellTables::RoundKindCount];

    // --- sounds ------------------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> bonusTriggerSounds_[BonusTriggerSoundCount];
    std::unique_ptr<VarnixSample> volcanoSound_;
    std::unique_ptr<VarnixSample> specialOverlaySound_;
    std::unique_ptr<VarnixSample> reelSlowDownSound_;
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
