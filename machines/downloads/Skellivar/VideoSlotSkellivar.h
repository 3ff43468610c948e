#pragma once
// VideoSlotSkellivar (game 233, download pack 10): a corn farm on five reels of three rows, 20 lines
// and 10 symbols. Textures under "Downloads10/Skellivar/Gfx/", movies, fonts and sounds under
// "../../Slots/Downloads/Downloads10/Skellivar/".
//
// Lines: runs from reel 1, the Wild standing in for all but the Scatter and the BonusFarmer; leading
// Wilds pay on their own when that pays more (a tie goes to the symbol's run). Scatters pay anywhere:
// 1, 5 or 20 total bets for three, four, five or more, times the scatter multiplier (1X..5X; a new
// machine pays 3X), with the text "<m>X Scatters Pay:".
//
// The scatter multiplier pick (in-game bonus, on the reels): three or more scatters in view. Every
// cell hides a multiplier 1X..5X; the player drags the corn kernel onto a scatter, whose multiplier
// becomes the scatter multiplier for this spin and the spins after it, until the next pick.
//
// The barn bonus round (bonus game): three BonusFarmers on a played line from reel 1. The player
// picks two of four boosts (duster, fertiliser, love, rain), one of which hides a 2X award; each
// picked boost grows the 76 stalks of the corn field by what it means to each stalk; a stalk reaching
// full height pays 5 to 50 credits a line bet, the golden stalk grants one extra pick (never the 2X).
//
// Money: the round's total is the engine's bonus-game total, doubled when the 2X boost was among the
// two picks; once the doors open on the reels the evaluation of the spin that won it adds its "Bonus
// Paid:" record once. The pick's spin is evaluated after the pick, so its scatters pay with the new
// multiplier. Leaving mid-pick (or while its trigger shows) makes the pick at once on the cell under
// the kernel, else on the first scatter cell in cell order; leaving mid-round plays the round out at
// once from where it stands (the picks not made taken as the first boosts not picked, every boost
// applied, every stalk grown and every prize counted) and pays it with the spin. The developer's
// insta-spin and auto play play both features the same way.
//
// Files of the class: VideoSlotSkellivar.cpp (construction, tables, evaluation, triggers,
// statistics, leaving), ...ScatterPick.cpp (the pick), ...BarnBonus.cpp (the round's states and
// input), ...CornField.cpp (stalks, prize pop-ups, boost effects), ...Loading.cpp (staged loading and
// release), ...Sounds.cpp (sound names, samples, the stinger), ...Drawing.cpp; the tables in
// VideoSlotSkellivarTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the win stinger's tiers (TieredWinStinger), the
// line walk (EvaluateWalkedLine), the scatters paid anywhere at the multiplier in force
// (AddScatterAnywhereWin), the in-view scatter trigger (CheckThreeInGameBonusSymbolsInView),
// the line trigger and its record (CheckLineBonusTrigger, MakeBonusLineFeatureWin), the win sound
// (LargestSoundedWin), the engine sound cues (EngineSoundCue), the developer outcomes
// (ZephrinForcedStop), the spin message (PickSpinMessage), the 112-byte record's session and world
// switch (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the round into the block
// at 88 with the session window shown again (RecordBonusRoundAndShowStats), the denomination of the
// stored record (LoadStoredStats), the bonus paid with its spin, also on leaving
// (BonusPaidAtEvaluation), and the prize pop-ups' records (SpriteRecord and its vector operations).
#include "engine/GUIEvent.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Skellivar/VideoSlotSkellivarTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SpinPriceState.h"
#include "machines/shared/SpriteRecord.h"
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
class VarnixUserInputHandler;

// One stalk of the corn field.
struct CornStalk {
    enum State : int32_t { Built = 0, Idle = 1, Waiting = 2, Growing = 3 };
    int32_t state = Built;
    uint8_t golden = 0;
    int32_t kind = 0;   // 0..3: its image set
    int32_t frame = 2;  // height 0..49 (49 full)
    int32_t target = 2; // the frame it grows to
    int32_t growth[VideoSlotSkellivarTables::BoostCount] = {};
    uint32_t timer = 0;
    int32_t framePeriod = 0;
    int32_t startDelay = 0;
    int32_t place = 0; // its field place 0..75
    VarnixMovingTexture sprite;
};

// One particle of a boost's effect on the field.
struct BoostEffect {
    enum State : int32_t { Waiting = 1, Running = 2, Finished = 3 };
    int32_t state = Waiting;
    int32_t boost = 1; // 1 fertiliser, 2 love, 3 rain
    uint32_t timer = 0;
    int32_t delay = 0;
    float wobbleAmplitude = 0.0f;
    int32_t wobblePeriod = 250;
    float wobbleOffset = 0.0f;
    float start[2] = {};
    float target[2] = {};
    VarnixMovingTexture sprite;
};

class VideoSlotSkellivar : public ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>>,
                           public SpinPriceState {
public:
    using Base = ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>>;

    // FeatureState: 0 none; 1..5 the pick; 6..18 the round.
    enum SkellivarFeatureState : int32_t {
        FeatureNone = 0,
        PickPanelIn = 1,
        PickWaiting = 2,
        PickDragging = 3,
        PickRevealing = 4,
        PickRevealingOthers = 5,
        RoundDoorsClosing = 6,
        RoundDoorsOpeningOnReels = 7,
        RoundDoorsOpening = 8,
        RoundDoorsClosingOnField = 9,
        RoundPicking = 10,
        RoundDoubleShown = 11,
        RoundBoostsFading = 12,
        RoundCursorReady = 13,
        RoundCursorAnimating = 14,
        RoundBoostPlaying = 15,
        RoundGrowing = 16,
        RoundExtraPick = 17,
        RoundAward = 18,
    };

    // The machine's own samples.
    enum SkellivarSample : int {
        SampleBonusTrigFirst = 0, // 0..2
        SampleEarFirst = 3,       // 3..7, multiplier 1X..5X
        SampleBonusMusic = 8,
        SampleCloseDoor = 9,
        SampleCornPayMusic = 10,
        SampleCropDuster = 11,
        SampleDoorOpen = 12,
        SampleFertilizer = 13,
        SampleLove = 14,
        SampleMouseOver = 15,
        SampleRain = 16,
        Sample2XStalk = 17,
        SamplePopFirst = 18, // 18..22
        OwnSampleCount = 23,
    };

    static constexpr int32_t GameId = VideoSlotSkellivarTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotSkellivarTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Skellivar/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Skellivar/Sounds/";
    static constexpr const char* ImageFolder = "Downloads10/Skellivar/Gfx/";
    static constexpr const char* BaseImageFolder = "Downloads10/Skellivar/Gfx/BaseGame/";
    static constexpr const char* BonusImageFolder = "Downloads10/Skellivar/Gfx/Bonus/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr const char* PickInputName = "OnReelsSpecialInputPanel";
    static constexpr int BonusTextureCount = 398;
    // Text areas centred both ways (alignment 18).
    static constexpr int TextCentreMiddle = 18;

    VideoSlotSkellivar(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotSkellivar() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotSkellivar"; }

    // --- tables ------------------------------------------------------------------------------------
    // 20 lines and 3 pages; no feature, the pick's overlays cleared, the multiplier value 1.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2, 3 and 4 (ZephrinForcedStop).
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotSkellivarTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotSkellivarTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override {
        return IsSymbol<VideoSlotSkellivarTables::SymbolBonusFarmer>(symbol);
    }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return IsSymbol<VideoSlotSkellivarTables::SymbolScatter>(symbol); }
    int GetWildSymbol() override { return Symbol<VideoSlotSkellivarTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotSkellivarTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotSkellivarTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotSkellivarTables::SymbolBonusFarmer>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotSkellivarTables::SymbolScatter>(); }

    // --- evaluation --------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere times the multiplier; then the round played for the spin, paid once.
    void EvaluateScatters() override;
    // Three BonusFarmers on a played line from reel 1 (wilds not counted).
    bool CheckBonusGameTrigger() override;
    // Three or more scatters in view (wilds not counted).
    bool CheckInGameBonusTrigger() override;
    // The BonusFarmer's "Bonus Paid:" record on its line; any other symbol the engine's record.
    WinRecord MakeFeatureWin(int symbol) override;
    // The base game alone: a round under way or its win waiting to be paid stays as it is.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;

    // --- the scatter pick (VideoSlotSkellivarScatterPick.cpp) ------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void OnSpinStarted() override;
    static void InputCallback(void* context, GUIEvent event);
    void OnInput(const GUIEvent& event);
    void OnPickInput(int eventCode);
    // The pick made at once: on the cell under the kernel when one is chosen, else on the first
    // scatter cell in cell order; the multiplier is taken and the spin evaluated.
    void FinishPickAtOnce();
    bool IsPickRunning() const { return featureState_ >= PickPanelIn && featureState_ <= PickRevealingOthers; }
    // The first visible scatter cell whose rectangle holds the mouse (reel, row), or false.
    bool FindScatterCellUnderMouse(int& reel, int& row);

    // --- the barn bonus round (VideoSlotSkellivarBarnBonus.cpp) -----------------------------------------
    void OnBonusGameTriggered() override;
    void UpdateBonusGameTriggered() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void OnRoundInput(int eventCode);
    // The rest of the round at once (leaving, insta-spin, auto play): the round is settled and the
    // bonus screen left to the caller.
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override { return featureState_ >= RoundDoorsOpeningOnReels; }
    // The boost picked in the pick order by a click on its pick rect (states 10) or icon (17).
    void PickBoost(int boost);
    void PickExtraBoost(int boost);
    void ApplyBoost(int boost);
    void PrepareCursor();

    // --- the corn field (VideoSlotSkellivarCornField.cpp) ---------------------------------------------
    void BuildCornField();
    void StartGrowth();
    void UpdateStalks();
    void AddPrizePopUp(float x, float y, bool showSign, int32_t amount, int32_t delay);
    int32_t UpdatePrizePopUps();
    void SpawnBoostEffects(int32_t boost);
    int32_t UpdateBoostEffects();
    void ClearBoostEffects() { boostEffects_.clear(); }
    // Every stalk that grows ends at once, its prize counted at once (leaving, insta-spin).
    void FinishGrowthAtOnce();
    static std::string StalkImage(bool golden, int kind, int frame);

    // --- sounds (VideoSlotSkellivarSounds.cpp) ---------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    static std::string OwnSampleFile(int sample);

    // --- loading, release and drawing (VideoSlotSkellivarLoading.cpp, ...Drawing.cpp) ------------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void DrawInGameBonusScreen() override;
    void DrawReelOverlay() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void DrawBonusGameScreen() override;
    void DrawForeground() override;
    // The round's 398 texture names, in their table order.
    static std::vector<std::string> BonusTextureNames();
    static std::string BonusImage(const std::string& name);
    static std::string CursorImage(int boost, int frame);

    // --- statistics and leaving --------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving (the engine asks while it settles, after landing a spin still turning and opening a
    // trigger on show): the scatter pick under way made at once (FinishPickAtOnce, the insta-spin's
    // body); the barn round through BonusPaidAtEvaluation.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ------------------------------------------------------------
    // The scatter multiplier in force, kept from the last pick (SpinPriceState).
    std::vector<int64_t> GetSpinPriceState() const override { return {scatterMultiplier_}; }
    void SetSpinPriceState(const std::vector<int64_t>& state) override {
        size_t at = 0;
        TakeSpinPriceState(state, at, &scatterMultiplier_, 1);
    }
    int32_t GetScatterMultiplier() const { return scatterMultiplier_; }
    int32_t GetFeatureState() const { return featureState_; }
    int32_t GetCellMultiplier(int reel, int row) const { return cellMultipliers_[reel * 6 + row]; }
    int32_t GetPickedReel() const { return pickedReel_; }
    int32_t GetPickedRow() const { return pickedRow_; }
    bool IsKernelHeld() const { return kernelHeld_ != 0; }
    bool AreOverlaysShown() const { return overlaysShown_ != 0; }
    const std::vector<int32_t>& GetPicks() const { return picks_; }
    int32_t GetPickIndex() const { return pickIndex_; }
    int32_t GetPicksLeft() const { return picksLeft_; }
    int32_t GetDoubleBoost() const { return doubleBoost_; }
    bool IsDoublePicked() const { return doublePicked_ != 0; }
    bool IsDoubleApplied() const { return doubleApplied_ != 0; }
    bool IsExtraPickDue() const { return extraPickDue_ != 0; }
    bool IsGoldenStalkDone() const { return goldenStalkDone_ != 0; }
    int32_t GetFocusBoost() const { return focusBoost_; }
    int32_t GetCursorFrame() const { return cursorFrame_; }
    const std::vector<CornStalk>& GetStalks() const { return stalks_; }
    const std::vector<SpriteRecord>& GetPrizePopUps() const { return prizePopUps_; }
    const std::vector<BoostEffect>& GetBoostEffects() const { return boostEffects_; }
    int32_t GetGrowingStalks() const { return growingStalks_; }
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    const std::string& GetCellText(int reel, int row) const { return cellTextStrings_[reel * 6 + row]; }

protected:
    // The developer's insta-spin or auto play: the features do not wait for the player.
    bool PlaysItself() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    const WinStingerSounds& GetWinStingerSounds() const override;
    void PlayOwn(int sample);
    VarnixSample* Own(int sample) { return ownSamples_[sample].get(); }
    VarnixPoint CellCentre(int reel, int row) const;
    static bool MouseIn(const float (&rect)[4]);
    // The barn round's click areas, for the developers' check that every control is seen.
    void RegisterRoundControls();
    // The scatter pick's kernel, a piece dragged onto a scatter in view, with those scatters as its
    // drops, while it waits to be picked up.
    void RegisterPickControls();
    // The pick on a cell: its reveal starts (state 4).
    void PickCell(int reel, int row);
    void StartOtherReveals();
    // The pick's end: the multiplier taken, the session window shown, the spin evaluated.
    void EndPick();
    void SetCellText(int cell, bool coloured);
    // The round's end once the doors have opened on the reels: the total doubled when due, the
    // round recorded and its win waiting for the spin's evaluation.
    void SettleRound();
    void ShowAward();
    // What follows a growth once the field is still: the extra pick when the golden stalk is full,
    // the next boost, or the award.
    void FinishGrowthStep();
    // A stalk has reached its target: the golden stalk's extra pick, a full stalk's prize.
    void CompleteStalk(CornStalk& stalk);
    void UpdateCursorAnimation(uint32_t now);
    void StartRoundBonusMusicFadeOut();

    // --- the pick ----------------------------------------------------------------------------------------
    int32_t scatterMultiplier_ = 1;
    int32_t featureState_ = FeatureNone;
    int32_t cellMultipliers_[VideoSlotSkellivarTables::CellCount] = {};
    std::string cellTextStrings_[VideoSlotSkellivarTables::CellCount];
    std::unique_ptr<VarnixTextArea> cellTexts_[VideoSlotSkellivarTables::CellCount];
    VarnixMovingTexture cellOverlays_[VideoSlotSkellivarTables::CellCount];
    int32_t pickedReel_ = -1, pickedRow_ = -1;
    int32_t lastCellReel_ = -1, lastCellRow_ = -1;
    VarnixMovingTexture pickPanel_, kernel_, revealSprite_;
    uint8_t blinkOn_ = 0;
    uint32_t blinkTimer_ = 0;
    uint8_t kernelHeld_ = 0;
    uint8_t kernelHovered_ = 0;
    uint8_t overlaysShown_ = 0;
    std::string pickTextures_[3];
    std::unique_ptr<VarnixBinkVideo> earMovies_[VideoSlotSkellivarTables::MultiplierValues];
    std::unique_ptr<VarnixBitmapFont> greyScatterFont_, scatterFont_;

    // --- the round ---------------------------------------------------------------------------------------
    std::vector<int32_t> picks_;
    int32_t pickIndex_ = 0;
    int32_t picksLeft_ = 0;
    uint8_t picked_[VideoSlotSkellivarTables::BoostCount] = {};
    int32_t focusBoost_ = -1;
    int32_t doubleBoost_ = 0;
    uint8_t doublePicked_ = 0;
    uint8_t doubleApplied_ = 0;
    uint8_t awardShrunk_ = 0;
    uint8_t extraPickDue_ = 0;
    uint8_t goldenStalkDone_ = 0;
    int32_t cursorFrame_ = 0;
    uint32_t cursorTimer_ = 0;
    uint8_t growthMusicFaded_ = 0;
    // The frame time of the last update that still had a boost effect running.
    uint32_t lastEffectTime_ = 0;
    int32_t effectsRunning_ = 0;
    int32_t popUpsRunning_ = 0;
    VarnixMovingTexture selectionPopUp_, boostSprites_[VideoSlotSkellivarTables::BoostCount],
        boostIcons_[VideoSlotSkellivarTables::BoostCount], awardMovieSprite_, dusterShadow_, selectHint_, doubleLabel_,
        awardTextSprite_, doubleMarker_;
    std::unique_ptr<VarnixTextArea> meterText_, awardText_;
    std::unique_ptr<VarnixBitmapFont> bonusMeterFont_, awardFont_;
    std::unique_ptr<VarnixBinkVideo> doorsCloseMovie_, doorsOpenMovie_, awardMovie_, combineMovie_;

    // --- the corn field -----------------------------------------------------------------------------------
    std::vector<CornStalk> stalks_;
    std::vector<SpriteRecord> prizePopUps_;
    std::vector<BoostEffect> boostEffects_;
    int32_t growingStalks_ = 0;

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    PlayedSoundLog<int> ownSoundsPlayed_;
};
