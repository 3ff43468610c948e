#pragma once
// VideoSlotIstermere (game 254, download pack 10): a witch's cauldron on five reels of three rows,
// 20 lines and 13 symbols.
//   Lines: runs from reel 1, the wild standing in for all but the scatter and the bonus symbol;
//   leading wilds pay on their own row when that pays strictly more. Scatters pay anywhere: 2, 3, 25
//   or 100 total bets for 2..5 in view. In free spins line and scatter pays are multiplied by the
//   cauldron's multiplier plus the wealth multiplier in force.
//   Ingredients: three or more scatters in the base game open the gathering (the engine's in-game
//   bonus); the picked scatter's ingredients are added to the count, which starts at 2 and goes back
//   to 2 after a denomination or money-world change and after the free spins.
//   Cauldron round (the engine's bonus game): the bonus symbol on reels 1, 3 and 5; every ingredient
//   is one pick of free spins or multiplier, and a potion is brewed for the free spins that follow.
//   The reels shown again after the free spins never reopen the round.
//
// Files: VideoSlotIstermere.cpp (construction, tables, evaluation, triggers, the features' draws and
// the statistics sessions), ...Gathering.cpp and ...Cauldron.cpp (the features' rules), ...Screens.cpp
// (the feature screens on the engine's bonus and in-game bonus: the cauldron round, the gathering,
// the longevity skulls and the voodoo reels; the potions' free spins, the wealth cycle and leaving in
// a feature's middle), ...Drawing.cpp (the feature screens, plate, meters and landing movies),
// ...Presentation.cpp (loading stages 25..40 and the sounds) and ...Loading.cpp (stages 45..97, the
// fonts, text areas, input panels, movies and the feature samples, and their release).
// Relies on the engine and the shared bodies for: the line run (RunOfLine, ChooseLinePay), the symbol
// roles (IsSymbol, Symbol), the developer outcomes (TableForcedStop), the 112-byte record's session
// and world switch (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld, LoadStoredStats),
// the free-spin round record (RecordFreeSpinRound), the in-game screen's frame
// (DrawStandardInGameBonusScreen) and the settling on leaving (SettleOwedWinnings).
#include "engine/GUIEvent.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Istermere/VideoSlotIstermereTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"
#include "slots/video/VideoSlotMachine.h"

#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotIstermere : public TieredWinStinger<VideoSlotMachine> {
public:
    using Base = TieredWinStinger<VideoSlotMachine>;

    static constexpr int32_t GameId = VideoSlotIstermereTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotIstermereTables::StatsRecordSize;

    VideoSlotIstermere(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotIstermere() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotIstermere"; }

    // --- tables ---------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // The free-spin strips; the longevity potion puts its symbol at stop 17 of reels 1, 3 and 5.
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotIstermereTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotIstermereTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotIstermereTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotIstermereTables::SymbolBonus>(symbol); }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == GetInGameBonusSymbol(); }
    int GetWildSymbol() override { return Symbol<VideoSlotIstermereTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotIstermereTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotIstermereTables::SymbolScatter>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotIstermereTables::SymbolBonus>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotIstermereTables::SymbolBonus>(); }
    // The scatter while the gathering is the in-game bonus kind, else the longevity symbol.
    int GetInGameBonusSymbol() override;

    // --- evaluation -----------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere, times WinMultiplier (AddScatterAnywhereWin).
    void EvaluateScatters() override;
    // The multiplier of a free spin's wins (1 outside free spins).
    int64_t WinMultiplier() const;

    // --- triggers -------------------------------------------------------------------------------------
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    int GetInGameBonusTriggerTime() override;
    // Outside free spins the restored-reels flag is cleared; in free spins the wealth cycle moves on
    // and the voodoo reels are cleared.
    void OnSpinStarted() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;

    // --- the features' draws, in the order the game draws them ----------------------------------------
    // The ingredients under each of `scatters` scatters (3..5), in cell order (reels 1 to 5, rows
    // top down): one value of the table each, without replacement. One draw is discarded first.
    std::vector<int32_t> ShareOutIngredients(int scatters);
    // The developer's insta-spin gathering: the ingredients `scatters` scatters add at once.
    int32_t InstantGatheringValue(int scatters);
    // The potion of a cauldron round with `ingredients` picks.
    int32_t DrawPotion(int ingredients);
    // One cauldron award: {kind (0 spins, 1 multiplier), value}.
    std::array<int32_t, 2> DrawIngredientAward();
    // The voodoo wild reels of one free spin (five flags; none 20 % of the time).
    std::array<bool, 5> DrawVoodooReels();
    // The free spins under one skull: 1 half the time, 2 or 3 a quarter each.
    int32_t DrawSkullSpins();
    // The picture a gathered value shows (values above 5 show the picture of 5).
    static int32_t IngredientPicture(int32_t value);
    // "IMRAwardIngredients" + k + ".ogg": the landing sample k for value v among n scatters.
    static int32_t IngredientLandingSample(int scatters, int32_t value);

    // --- loading and release (VideoSlotIstermerePresentation.cpp) ---------------------------------------------
    // Stages 25..40: the reel plates, symbols, pay-chart pages, line-bet overlays, symbol movies and
    // the logo; from 45 the feature assets (LoadFeatureAssets).
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;
    std::string GetFreeSpinReelPlateName() override { return freeSpinPlateName_; }

    // --- sounds (VideoSlotIstermerePresentation.cpp) ----------------------------------------------------------
    // The bonus symbol's landing cue on reels 1, 3 and 5 while the round can still open; in longevity
    // free spins the hourglass cue by the longevity symbols so far.
    void PlayReelStopSound(int reel) override;
    // The landing movies of the cells of `reel` showing `symbol`.
    void StartLandingMovies(int reel, int symbol);
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;
    // The landing cues played, in order: "IMRBonusTrig" + n (1..3) and "IMRHourglassTrig" + n (1..5),
    // noted also without sound files.
    const std::vector<std::string>& GetLandingCuesPlayed() const { return landingCuesPlayed_.Entries(); }

    // --- the ingredient gathering's rules (VideoSlotIstermereGathering.cpp) ------------------------------
    // Shares the ingredients out under the scatters in view (cells reel by reel, rows top down) and
    // clears any earlier pick.
    void StartGathering();
    // The ingredients hidden under a visible cell (row 1..3); 0 where no scatter stands.
    int32_t GetCellIngredients(int reel, int row) const;
    // Picks the scatter at (reel, row 1..3): its landing sample (1..3), or 0 when the cell shows no
    // scatter or a scatter is already picked.
    int32_t PickScatter(int reel, int row);
    // The picked scatter's ingredients into the count, with its "Ingredients Gathered:" record
    // (amount 0); false when nothing is picked or it was collected already.
    bool CollectGathering();

    // --- the cauldron round's and the potions' rules (VideoSlotIstermereCauldron.cpp) --------------------
    // A round with the gathered ingredients as picks: 3 free spins, multiplier 1, no wealth
    // multiplier, and its potion drawn (two draws) before any pick.
    void StartCauldron();
    // One ingredient dropped: its award drawn and added to the spins or the multiplier; false when
    // no pick is left.
    bool DropIngredient();
    // The round's end: the ingredients are spent and the free spins left become the spins won.
    void FinishCauldron();
    int32_t GetPicksLeft() const { return picksLeft_; }
    // The last award drawn: {kind (0 spins, 1 multiplier), value}.
    std::array<int32_t, 2> GetLastAward() const { return lastAward_; }
    // The wealth potion's multiplier for the coming free spin, 1..5.
    int32_t DrawWealthMultiplier();
    // The longevity skulls of one free spin: the cells showing the longevity symbol (reel by reel,
    // rows top down), each picked in turn: the skull's 1..3 spins join the free spins left with a
    // "Spins Added:" record that pays nothing. StartSkulls marks the cells; DrawSkulls draws the
    // three skulls of the next cell (the screen draws them after the skull's sound); PickSkull
    // returns the spins added (0: no cell left, or its skulls not drawn yet). AddSkullSpinsAtOnce
    // settles the next cell at once: its chosen skull (else the first) when its skulls are drawn,
    // else one value drawn for the cell alone.
    int StartSkulls();
    void DrawSkulls();
    int32_t PickSkull(int skull);
    int32_t AddSkullSpinsAtOnce(int skull);
    const std::array<int32_t, 3>& GetSkullSpins() const { return skullSpins_; }
    bool SkullsDrawn() const { return skullsDrawn_; }

    // --- the feature screens (VideoSlotIstermereScreens.cpp) ----------------------------------------------
    enum IstermereStage : int32_t {
        StageNone = 0,
        StageCauldronIntro = 1,
        StageChooseIngredient = 2,
        StageDropIngredient = 3,
        StageRevealAward = 4,
        StageCollectAward = 5,
        StageBrewPotion = 6,
        StagePotionMovie = 7,
        StageSkullsAppear = 8,
        StageChooseSkull = 9,
        StageRevealSkull = 10,
        StageCollectSkull = 11,
        StageVoodooIntro = 12,
        StageVoodooReels = 13,
        StageChooseScatter = 14,
        StageRevealScatter = 15,
        StageCollectScatter = 16,
        StageScatterDone = 17,
    };
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr const char* InGameInputName = "OnReelsSpecialInputPanel";
    // The cauldron round on screen 3: the potion drawn, the start pop-up (the developer's insta-spin
    // plays the round out at once).
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    // The gathering, the longevity skulls or the voodoo reels on screen 2, by the kind just triggered.
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    // Both input panels report here; left-button releases only.
    static void FeatureInputCallback(void* context, GUIEvent event);
    void OnFeatureInput(const GUIEvent& event);
    // A cauldron award drawn for the chosen ingredient (its images prepared), and its reveal.
    void ChooseIngredientAward();
    void RevealIngredientAward();
    // The round's end: the ingredients spent, the free spins set, the session window shown again and
    // the free spins started.
    void EndCauldronRound();
    // The skull pick of the next longevity symbol not yet done (the screen ends with none left).
    void StartSkullPick();
    void RevealSkull();
    void CollapseSkulls();
    void OnFreeSpinsTriggered() override;
    // The wealth cycle: the multiplier drawn and its movie started; the cycle stepped each frame.
    void StartWealthMultiplier();
    void AdvanceWealthCycle();
    // The engine's reel motion; the reels keep spinning while a wealth multiplier arrives or leaves,
    // and a voodoo reel spins up until the wild fills its window.
    void UpdateReelMotion() override;
    // Leaving: the feature under way is finished at once by the body the developer's insta-spin uses
    // (a feature whose trigger shows, or that a spin still turning wins, is opened first by the engine;
    // the free spins are played at once by the engine).
    bool PlayOwedFeatureAtOnce() override;
    // A free spin played at once (leaving): its wealth multiplier in force, its voodoo reels wild and
    // its skulls' spins added (one value drawn for each longevity symbol, as the developer's
    // insta-spin adds them).
    void EvaluateFreeSpinAtOnce() override;
    // The features of the screen that runs, played to their end at once.
    void PlayCauldronAtOnce();
    void PlayInGameBonusAtOnce();
    int32_t GetFeatureStage() const { return featureStage_; }
    int32_t GetHoveredIngredient() const { return hoveredIngredient_; }
    int32_t GetChosenSkull() const { return chosenSkull_; }
    int32_t GetDrawnWealthMultiplier() const { return drawnWealthMultiplier_; }
    bool IsWealthArriving() const { return wealthArriving_; }
    bool IsWealthShown() const { return wealthShown_; }
    bool IsWealthLeaving() const { return wealthLeaving_; }
    bool IsAwardPending() const { return awardPending_; }
    int GetPickedReel() const { return pickedReel_; }
    int GetPickedRow() const { return pickedRow_; }

    // --- drawing (VideoSlotIstermereDrawing.cpp) -------------------------------------------------------
    void DrawBonusGameScreen() override;
    // The clicks the cauldron round and the in-game screens take now, for the checks that read the
    // controls on screen.
    void RegisterFeatureControls();
    void DrawInGameBonusScreen() override;
    void DrawReelPlate() override;
    void DrawReelOverlay() override;
    void DrawExtraAnimations() override;
    void DrawForeground() override;

    // --- the feature assets (VideoSlotIstermereLoading.cpp) ---------------------------------------------
    // Stages 45..97: input panels, fonts, text areas, feature images and movies.
    void LoadFeatureAssets();
    void DestroyControls() override;
    void UnloadFeatureTextures();
    // Every feature image the machine loads (full names), every movie it opens (below the movie
    // folder), every feature sample (below the sound folder).
    static std::vector<std::string> FeatureTextureNames();
    static std::vector<std::string> FeatureMovieFiles();
    static std::vector<std::string> FeatureSampleFiles();
    bool HasFeatureFonts() const { return fonts_[0] != nullptr; }
    // The text areas the screens draw, for tests: ingredient meter, picks left, spins, award,
    // multiplier, three skull numbers, free-spin meter, free-spin multiplier, two wealth texts.
    static constexpr int TextAreaCount = 12;
    VarnixTextArea* GetTextArea(int index) const;

    // --- statistics -----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    // The engine's switch, that world's record (its denomination), the ingredients back to 2 and the
    // denomination buttons shown again.
    void SwitchMoneyWorld() override;
    void OnDenominationChanged() override;

    // --- read access for tests and tools --------------------------------------------------------------
    int32_t GetIngredientCount() const { return ingredientCount_; }
    int32_t GetPotion() const { return potion_; }
    int32_t GetInGameBonusKind() const { return inGameBonusKind_; }
    int32_t GetBonusFreeSpins() const { return bonusFreeSpins_; }
    int32_t GetBonusMultiplier() const { return bonusMultiplier_; }
    int32_t GetWealthMultiplier() const { return wealthMultiplier_; }
    bool IsWildReel(int reel) const { return reel >= 0 && reel < 5 && wildReels_[static_cast<size_t>(reel)]; }
    bool FreeSpinsJustEnded() const { return freeSpinsJustEnded_; }

protected:
    // The next longevity cell's spins added: its record, the free spins left, the next cell.
    int32_t AddSkullSpins(int32_t spins);

    int32_t ingredientCount_ = VideoSlotIstermereTables::StartingIngredients;
    int32_t potion_ = VideoSlotIstermereTables::PotionNone;
    int32_t inGameBonusKind_ = VideoSlotIstermereTables::BonusKindLongevity;
    int32_t bonusFreeSpins_ = VideoSlotIstermereTables::StartingBonusFreeSpins;
    int32_t bonusMultiplier_ = VideoSlotIstermereTables::StartingBonusMultiplier;
    int32_t wealthMultiplier_ = 0;
    std::array<bool, 5> wildReels_{};
    bool freeSpinsJustEnded_ = false;
    PlayedSoundLog<std::string> landingCuesPlayed_;
    int32_t cellIngredients_[5][3] = {};
    int32_t picksLeft_ = 0;
    std::array<int32_t, 2> lastAward_{};
    std::array<int32_t, 3> skullSpins_{};
    std::vector<std::array<int, 2>> longevityCells_;
    size_t nextLongevityCell_ = 0;
    bool skullsDrawn_ = false;
    int32_t pickedReel_ = -1;
    int32_t pickedRow_ = -1;
    bool gatheringCollected_ = false;
    std::string freeSpinPlateName_;
    // --- the feature screens' state ---
    int32_t featureStage_ = StageNone;
    int32_t hoveredIngredient_ = -1;
    bool cauldronHovered_ = false;
    bool blinkOn_ = false;
    uint32_t blinkTime_ = 0;
    bool awardPending_ = false;
    int32_t hoveredReel_ = -1;
    int32_t hoveredRow_ = -1;
    int32_t chosenSkull_ = -1;
    int32_t lastSkullSound_ = -1;
    int32_t drawnWealthMultiplier_ = 1;
    bool wealthArriving_ = false;
    bool wealthShown_ = false;
    bool wealthLeaving_ = false;
    uint32_t wealthTime_ = 0;
    VarnixMovingTexture popup_;
    VarnixMovingTexture brewing_;
    VarnixMovingTexture awardImage_;
    VarnixMovingTexture awardText_;
    VarnixMovingTexture caption_;
    VarnixMovingTexture skullImages_[3];
    VarnixMovingTexture skullOverlays_[3];
    VarnixMovingTexture skullNumbers_[3];
    VarnixMovingTexture cellImages_[5][3];
    // Fonts: bonus, free spins large, multiplier large, free spins grey, free spins, ingredients.
    std::unique_ptr<VarnixBitmapFont> fonts_[6];
    std::unique_ptr<VarnixTextArea> textAreas_[TextAreaCount];
    // Potions none, wealth, longevity, voodoo; cauldron, vapours, splash; wild reels 1..5; smoke;
    // voodoo text; wealth 1..10; scatter sparkle; the 30 landing movies.
    std::unique_ptr<VarnixBinkVideo> potionMovies_[4];
    std::unique_ptr<VarnixBinkVideo> cauldronMovie_;
    std::unique_ptr<VarnixBinkVideo> vapoursMovie_;
    std::unique_ptr<VarnixBinkVideo> splashMovie_;
    std::unique_ptr<VarnixBinkVideo> wildReelMovies_[5];
    std::unique_ptr<VarnixBinkVideo> smokeMovie_;
    std::unique_ptr<VarnixBinkVideo> voodooTextMovie_;
    std::unique_ptr<VarnixBinkVideo> wealthMovies_[10];
    std::unique_ptr<VarnixBinkVideo> sparkleMovie_;
    std::unique_ptr<VarnixBinkVideo> landingMovies_[30];
    // The feature samples, by FeatureSampleFiles' order.
    std::vector<std::unique_ptr<VarnixSample>> featureSamples_;
    void PlayFeatureSample(const std::string& file, int volume = 100);
    VarnixSample* FeatureSample(const std::string& file) const;
    bool AnyCellImageAnimating();
    bool AnySkullAnimating();
    // "IMRBonusTrig1..3", then "Bonus/IMRHourglassTrig1..5".
    std::unique_ptr<VarnixSample> landingSamples_[8];

    static std::string Gfx(const std::string& name);

    static std::string Sound(const std::string& name);
    const WinStingerSounds& GetWinStingerSounds() const override;
};
