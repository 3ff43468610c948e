#pragma once
// VideoSlotTalvessin (game 140, download pack 9): the mad scientist's laboratory on five reels of three
// rows, 25 lines and 11 symbols. Reel-screen and bonus textures under "Downloads/Downloads09/Talvessin/
// Gfx/", movies, fonts and sounds under "../../Slots/Downloads/Downloads09/Talvessin/".
//
// Lines: runs from reel 1, the Wild (reels 1, 3 and 5) standing in for all but the Scatter and the
// Bonus symbol. Every spin draws a wild multiplier of 1, 2 or 3 that multiplies a line win the Wild
// takes part in (and raises the wild-win flag); the Wild's movie shows it. Wilds alone pay nothing.
// Igor and the Mad Scientist pay one alone on reel 1. Scatters pay anywhere: 3, 25 or 100 total bets
// for three, four, five.
//
// The potion bonus (bonus game): a Bonus symbol on each of reels 3, 4 and 5. Five beakers hold credits
// (1-2, 2-3, 2-4, 3-5 and 5-7 total bets, at the total bet of the deal) or multipliers (1, 1, 1, 2, 3),
// shuffled; picks 1, 3, 5, 6 and 7 are dealt credits, picks 2 and 4 multipliers. A hidden count of
// 1 to 6 picks is collected and the next one explodes; the round pays the credits times the
// multipliers (the credits alone when no multiplier was collected).
//
// Money: the round's total is the engine's bonus-game total; once the result is clicked away the
// evaluation of the spin that won it adds its "Bonus Paid:" record once. Leaving in the middle of the
// round plays the rest at once (a pick under way collected, the picks left made on the first beaker)
// and pays it with the spin; a round whose trigger shows is opened and played that way. The
// developer's insta-spin plays the round the same way.
//
// Files of the class: VideoSlotTalvessin.cpp (construction, tables, evaluation, trigger, multiplier,
// statistics), ...PotionBonus.cpp (the round's rules, timing and input), ...Drawing.cpp (the bonus
// screen, the reel screen's bolts and overlay), ...Loading.cpp (staged loading and release),
// ...Sounds.cpp (sound names, samples, the win sound, the counter and the wild loop); the tables in
// VideoSlotTalvessinTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 25-line, 3-page reset, the reel art of
// LoadStep (ReelArtTextures), the win stinger's tiers (TieredWinStinger), the line run (RunOfLine),
// the scatters anywhere (AddScatterAnywhereWin), the three-Bonus trigger
// (CheckThreeBonusSymbolsInView), the symbol roles (IsSymbol, Symbol<-1> for the kinds it lacks), the
// win sound (LargestSoundedWin), the engine sound cues (EngineSoundCue), the developer outcome
// (TableForcedStop), the 112-byte record's session and world switch (Begin/EndOneFeatureStatsSession,
// ReloadOneFeatureStatsForWorld), the round into the block at 88 with the session window shown again
// (RecordBonusRoundAndShowStats), the denomination of the stored record (LoadStoredStats) and the
// bonus paid with its spin, also on leaving (BonusPaidAtEvaluation).
#include "engine/GUIEvent.h"
#include "engine/MoveableItem.h"
#include "machines/downloads/Talvessin/VideoSlotTalvessinTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SpinPriceState.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotTalvessin : public ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>>,
                           public SpinPriceState {
public:
    using Base = ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>>;

    enum TalvessinBonusState : int32_t {
        BonusIdle = 0,
        BonusIntro = 1,
        BonusInstructions = 2,
        BonusChoose = 3,
        BonusRevealPicked = 4,
        BonusRevealOthers = 5,
        BonusValueFlies = 6,
        BonusLever = 7,
        BonusDrip = 8,
        BonusMix = 9,
        BonusExplosion = 10,
        BonusResult = 11,
    };

    // The machine's own samples.
    enum TalvessinSample : int {
        SampleWildLoop = 0,
        SampleBonusStopFirst = 1, // 1..3
        SampleBonusMusic = 4,
        SampleCreditsFirst = 5, // 5..9
        SampleDrip = 10,
        SampleExplosion = 11,
        SampleLever = 12,
        SampleMixFirst = 13, // 13..16
        SampleMouseOver = 17,
        SampleZapFirst = 18, // 18..20
        SampleElectricAmbience = 21,
        OwnSampleCount = 22,
    };

    static constexpr int32_t GameId = VideoSlotTalvessinTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotTalvessinTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Talvessin/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Talvessin/Sounds/";
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Talvessin/Gfx/";
    static constexpr const char* BonusImageFolder = "Downloads/Downloads09/Talvessin/Gfx/Bonus/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotTalvessin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotTalvessin() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotTalvessin"; }

    // --- tables ------------------------------------------------------------------------------------
    // The engine's 25 lines and 3 pages; the round idle, the bolts' first periods, a multiplier drawn.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcome 2: a Bonus symbol on the top row of reels 3, 4 and 5.
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotTalvessinTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotTalvessinTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotTalvessinTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotTalvessinTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotTalvessinTables::SymbolMadScientist>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotTalvessinTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotTalvessinTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    // A spin starts: a new wild multiplier and the Wild's movie that shows it.
    void OnSpinStarted() override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere, then the round played for the spin on the reels, paid with it once.
    void EvaluateScatters() override;
    // A Bonus symbol on each of reels 3, 4 and 5 (three in view, wilds not counted).
    bool CheckBonusGameTrigger() override;
    // The base game alone at the multiplier of the moment (and no round owed).
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;

    // --- the potion bonus (VideoSlotTalvessinPotionBonus.cpp) -----------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // The five beakers for the next pick: credits before picks 1, 3, 5, 6 and 7, multipliers before
    // picks 2 and 4, shuffled.
    void DealBeakers();
    // What the round pays now: the credits times the multipliers, or the credits alone.
    int64_t CurrentBonusWin() const;
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override { return bonusState_ != BonusIdle; }

    // --- the reel screen (VideoSlotTalvessinDrawing.cpp) -----------------------------------------------
    void UpdateReelFeature() override;
    void DrawReelOverlay() override;
    void DrawBonusGameScreen() override;

    // --- sounds (VideoSlotTalvessinSounds.cpp) ---------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void StopCreditCounterSound() override;
    void UpdateCreditCounterSound() override;
    static std::string OwnSampleFile(int sample);

    // --- loading and release (VideoSlotTalvessinLoading.cpp) -------------------------------------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    static std::string BonusImage(const std::string& name);
    // Every bonus image as loaded and unloaded.
    static std::vector<std::string> BonusTextureNames();
    // The bolts' and the overlay's images.
    static std::vector<std::string> ReelEffectTextureNames();

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ------------------------------------------------------------
    // The wild multiplier the spin drew as it started (SpinPriceState).
    std::vector<int64_t> GetSpinPriceState() const override { return {wildMultiplier_}; }
    void SetSpinPriceState(const std::vector<int64_t>& state) override {
        size_t at = 0;
        TakeSpinPriceState(state, at, &wildMultiplier_, 1);
    }
    int32_t GetWildMultiplier() const { return wildMultiplier_; }
    int32_t GetWildLoopState() const { return wildLoopState_; }
    int32_t GetWildMovieMultiplier() const { return wildMovieMultiplier_; }
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetPicksLeft() const { return picksLeft_; }
    int32_t GetPickCount() const { return pickCount_; }
    int32_t GetSelectedBeaker() const { return selectedBeaker_; }
    int32_t GetMoneyTotal() const { return moneyTotal_; }
    int32_t GetMultiplierTotal() const { return multiplierTotal_; }
    bool IsBeakerMoney(int beaker) const { return beakerIsMoney_[beaker] != 0; }
    int32_t GetBeakerValue(int beaker) const { return beakerValues_[beaker]; }
    int32_t GetCurrentMix() const { return currentMix_; }
    bool IsBoltVisible(int bolt) const { return boltVisible_[bolt] != 0; }
    int32_t GetBoltDuration(int bolt) const { return boltDuration_[bolt]; }
    int32_t GetReelOverlayFrame() const { return reelOverlayFrame_; }
    bool IsAmbiencePlaying() const { return ambiencePlaying_ != 0; }
    // The machine's own samples played, by index, in order (also without sound files).
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // The text of a beaker's value as revealed ("12", or "2:" for a multiplier).
    std::string BeakerValueText(int beaker) const;

protected:
    bool Insta() const { return developerMode_ && instaSpin_; }
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    const WinStingerSounds& GetWinStingerSounds() const override;
    void PlayOwn(int sample);
    bool HoldsBonus(int reel);
    void DrawWildMultiplier();
    // The steps of the round.
    void StartMix();
    void StartReveal();
    void StartResult();
    void CollectPickedValue();
    // The round settled: music out, the round recorded, its win waiting for the evaluation of the
    // spin that won it.
    void SettleBonus();
    void RestartBonusTimer();
    uint32_t BonusTime() const;
    void DrawTotals();
    void DrawBeakerValue(int beaker, bool picked, float alpha);
    // For the developers' check that every control is seen: what the potion bonus waits for a click on.
    void RegisterBonusControls();

    // --- the wild multiplier and the reel screen --------------------------------------------------------
    int32_t wildMultiplier_ = 1;
    int32_t wildLoopState_ = 0;
    // The multiplier the Wild's loaded movie shows (0: none loaded).
    int32_t wildMovieMultiplier_ = 0;
    std::string boltTextures_[VideoSlotTalvessinTables::BoltCount];
    std::string reelOverlayTextures_[2];
    int32_t reelOverlayFrame_ = 0;
    uint32_t reelOverlayFrameTime_ = 0;
    uint8_t boltVisible_[VideoSlotTalvessinTables::BoltCount] = {};
    uint32_t boltTimerStart_[VideoSlotTalvessinTables::BoltCount] = {};
    int32_t boltDuration_[VideoSlotTalvessinTables::BoltCount] = {};
    uint8_t ambiencePlaying_ = 0;

    // --- the potion bonus ------------------------------------------------------------------------------
    int32_t bonusState_ = BonusIdle;
    uint32_t bonusTimerStart_ = 0;
    int32_t picksLeft_ = 0;
    int32_t pickCount_ = 0;
    int32_t selectedBeaker_ = -1;
    int32_t moneyTotal_ = 0;
    int32_t multiplierTotal_ = 0;
    int32_t beakerIsMoney_[VideoSlotTalvessinTables::BeakerCount] = {};
    int32_t beakerValues_[VideoSlotTalvessinTables::BeakerCount] = {};
    int32_t currentMix_ = 0;
    int32_t lastMix_ = -1;
    MoveableItem flyingValue_;
    MoveableItem revealFade_;
    std::string beakerHighlightTextures_[VideoSlotTalvessinTables::BeakerCount];
    std::string bonusIntroTexture_, bonusOverlayTexture_, bonusPlateTexture_, instructionsTexture_,
        selectBeakerTexture_;

    // --- movies, fonts and texts ----------------------------------------------------------------------
    std::unique_ptr<VarnixBitmapFont> bonusFont_, revealedFont_;
    std::unique_ptr<VarnixTextArea> moneyTotalText_, multiplierTotalText_, bonusWinText_;
    std::unique_ptr<VarnixTextArea> beakerValueTexts_[VideoSlotTalvessinTables::BeakerCount];
    std::unique_ptr<VarnixBinkVideo> burnerMovie_, leverMovie_, voltageMovie_, explosionMovie_;
    std::unique_ptr<VarnixBinkVideo> mixMovies_[VideoSlotTalvessinTables::MixCount];
    std::unique_ptr<VarnixBinkVideo> dripMovies_[VideoSlotTalvessinTables::BeakerCount];

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    PlayedSoundLog<int> ownSoundsPlayed_;
};
