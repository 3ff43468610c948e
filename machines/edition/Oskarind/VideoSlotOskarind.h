#pragma once
// VideoSlotOskarind (game 261): five reels, three rows, 25 lines, 12 symbols. Three or more Bonus
// symbols start 7, 10 or 15 free spins (wins doubled) behind a transition movie; the scatter pays
// anywhere and three or more start the scatter-card pick. House, Pet, Vehicle and Wardrobe climb to
// two higher levels (line pays x2 and x3) through four- or five-of-a-kind line wins and the cards;
// every paid spin uses one spin of each running upgrade. Each money world keeps its own upgrades
// while the machine lives; a denomination change after money went in asks first, as it clears them.
//
// Files of the class: VideoSlotOskarind.cpp (construction, loading, tables, evaluation, free
// spins, sounds, statistics), ...Upgrades.cpp (the upgrade check and show, the countdown, the
// level drawing, the multiplier labels, the bet-change warning), ...CardPick.cpp (the card pick).
//
// The upgrade check is asked by FinishSpin and again by CanPlay / CanBetMax while the spin's wins
// show; it grants (spins, effect movie, sound) once per spin: a later ask in the same spin gives
// the first answer and grants nothing (OnSpinStarted clears the mark).
#include "slots/video/VideoSlotMachine.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/edition/Oskarind/VideoSlotOskarindTables.h"
#include "machines/shared/SpinPriceState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
class VarnixUserInputHandler;

enum OskarindFeatureState : int32_t {
    OskarindFeatureIdle = 0,
    OskarindFeatureFreeSpinIntro = 1,
    OskarindFeatureUpgradeShow = 2,
    OskarindFeatureCardPick = 3,
    OskarindFeatureCardFlip = 4,
    OskarindFeatureCardReveal = 5,
};

class VideoSlotOskarind : public VideoSlotMachine, public SpinPriceState {
public:
    static constexpr int32_t GameIdOskarind = 261;
    static constexpr int StatsRecordSize = 112;
    static constexpr int CellSlots = MaxReels * CellsPerReel; // reel x 6 + row
    static constexpr int32_t FreeSpinWinFactor = 2;
    static constexpr int64_t BigFreeSpinRound = 5000;

    // Upgrade level and spins of one symbol in one money world.
    struct SymbolUpgrade {
        int32_t level = 0;
        int32_t spinsLeft = 0;
    };
    // The rising factor label over a reel's upgraded symbol of the displayed line win.
    struct MultiplierLabel {
        int32_t state = 0; // 0 idle, 1 waiting, 2 rising
        MoveableItem position;
        MoveableItem alpha; // its x is the label's alpha
        uint32_t startTime = 0;
        uint32_t delayMs = 0;
        uint8_t fadingIn = 0;
        uint8_t finished = 0;
    };

    VideoSlotOskarind(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotOskarind() override;

    int32_t GetGameId() override { return GameIdOskarind; }
    std::string GetMachineName() { return "VideoSlotOskarind"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void Shutdown() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadFeatureTextures();

    // --- tables -------------------------------------------------------------------------------------
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    void ResetMachineState() override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotOskarindTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotOskarindTables::SymbolScatter; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotOskarindTables::SymbolBonus; }
    bool IsExtraFeatureSymbol(int symbol) override { return symbol == VideoSlotOskarindTables::SymbolScatter; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotOskarindTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotOskarindTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotOskarindTables::SymbolScatter; }
    int GetExtraFeatureSymbol() override { return VideoSlotOskarindTables::SymbolScatter; }
    int GetFreeSpinSymbol() override { return VideoSlotOskarindTables::SymbolBonus; }
    int GetBonusGameSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }
    std::string GetSpinMessage() override;

    // --- evaluation and features ---------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckFreeSpinsTrigger() override;
    bool CheckExtraFeatureTrigger() override;
    int GetExtraFeatureTriggerTime() override { return 0; }
    void OnFreeSpinsTriggered() override;
    void UpdateFreeSpinsTriggered() override;
    void ResetCreditCounterForFreeSpins() override;
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    // Leaving: the card pick (and an upgrade show before it) played out at once (PlayCardPickAtOnce).
    bool PlayOwedFeatureAtOnce() override;
    std::string GetOwedFeatureName() override;
    void OnSpinStarted() override;
    void ChangeDenomination() override;
    void SwitchMoneyWorld() override;

    // --- reels and drawing ---------------------------------------------------------------------------
    void UpdateReelMotion() override;
    void SetCellState(int reel, int row, int state) override;
    void DrawReelPlate() override;
    void DrawReelSymbols() override;
    void DrawSavedReels() override;
    void DrawForeground() override;
    void DrawExtraFeatureScreen() override;
    void HighlightWins() override;
    void ShowNextWin() override;
    std::string GetFreeSpinReelPlateName() override { return "Oskarind/Gfx/FreeSpinsReelPlate.png"; }

    // --- sounds -------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;

    // --- statistics ---------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void OnFreeSpinsEnded() override;

    int GetForcedStop(int reel) override;

    // --- own operations ------------------------------------------------------------------------------------
    void ResetMultiplierLabels();
    void UpdateMultiplierLabels();
    void DrawMultiplierLabels();
    void ShowMultiplierLabels();
    void OnWarningPopupEvent(const GUIEvent& event);
    void OnCardPickEvent(const GUIEvent& event);
    void ApplyCard();
    void MarkSymbolUpgrade(int symbol);
    void MarkSymbolDowngrade(int symbol);
    static bool IsGoodCard(int card);
    // The plain callbacks of the two input panels (context = the machine).
    static void CardPickInputCallback(void* context, GUIEvent event);
    static void WarningPopupInputCallback(void* context, GUIEvent event);

    // --- read access for tests and tools -------------------------------------------------------------------
    // The symbols' upgrades of both money worlds, levels and spins left (SpinPriceState).
    std::vector<int64_t> GetSpinPriceState() const override {
        std::vector<int64_t> state;
        for (const auto& world : upgrades_)
            for (const SymbolUpgrade& upgrade : world)
                state.insert(state.end(), {upgrade.level, upgrade.spinsLeft});
        return state;
    }
    void SetSpinPriceState(const std::vector<int64_t>& state) override {
        size_t at = 0;
        for (auto& world : upgrades_)
            for (SymbolUpgrade& upgrade : world) {
                TakeSpinPriceState(state, at, &upgrade.level, 1);
                TakeSpinPriceState(state, at, &upgrade.spinsLeft, 1);
            }
    }
    const SymbolUpgrade& GetUpgrade(int world, int symbol) const;
    int32_t GetSymbolLevel(int symbol) const;
    int32_t GetFeatureState() const { return featureState_; }
    int32_t GetDealtCard(int reel, int row) const { return dealtCards_[reel * CellsPerReel + row]; }
    int32_t GetPickedReel() const { return pickedReel_; }
    int32_t GetPickedRow() const { return pickedRow_; }
    bool IsCardDone() const { return cardDone_ != 0; }
    bool IsUpgradeTested() const { return upgradeTested_ != 0; }
    bool IsWarningShown() const { return warningShown_ != 0; }
    bool IsStatsSessionOpen() const { return statsSessionOpen_ != 0; }
    bool IsBlinkOn() const { return blink_ != 0; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    const MultiplierLabel& GetMultiplierLabel(int reel) const { return labels_[reel]; }
    const VarnixMovingTexture& GetBigCard() const { return bigCard_; }
    const VarnixMovingTexture& GetUpgradeEffect(int reel, int row) const {
        return upgradeEffects_[reel * CellsPerReel + row];
    }
    VarnixBinkVideo* GetUpgradeMovie() const { return upgradeMovie_.get(); }
    VarnixBinkVideo* GetCardFlipMovie() const { return cardFlipMovie_.get(); }
    VarnixBinkVideo* GetTransitionMovie() const { return transitionMovie_.get(); }
    VarnixUserInputHandler* GetCardPickInput() const { return cardPickInput_; }
    VarnixUserInputHandler* GetWarningInput() const { return warningInput_.get(); }
    VarnixTextArea* GetSpinsLabel(int reel, int row) const { return spinsLabels_[reel * CellsPerReel + row].get(); }
    VarnixTextArea* GetMultiplierText(int reel) const { return multiplierTexts_[reel].get(); }
    VarnixBitmapFont* GetSpinsFont() const { return spinsFont_.get(); }
    VarnixBitmapFont* GetNumberFont() const { return numberFont_.get(); }

    // The texture of a card's face and of a symbol's image at a level.
    static std::string CardImageName(int card);
    static std::string LevelImageName(int symbol, int level);
    // The screen rectangles of the warning's buttons (normalised).
    static constexpr float DoNotChangeRect[4] = {0.3310546875f, 0.4765625f, 0.140625f, 0.0442708f};
    static constexpr float ChangeRect[4] = {0.5595703125f, 0.4765625f, 0.080078125f, 0.0442708f};
    // The folders of the files the machine opens itself.
    static constexpr const char* FileFolder = "../../Slots/Quessaly/Oskarind/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Oskarind/Sounds/";
    // Font sheets are textures named from the game root, as the engine's award fonts are.
    static constexpr const char* SpinsFontImage = "Slots/Quessaly/Oskarind/Fonts/UpgradeSpinsSymbolFont10x11.png";
    static constexpr const char* NumberFontImage = "Slots/Quessaly/Oskarind/Fonts/50X68NumberFont.png";
    static constexpr const char* PromptImage = "Oskarind/Gfx/SelectAScatterCardOverlay.png";
    static constexpr const char* HighlightImage = "Oskarind/Gfx/ScatterSelectorOverlay.png";

protected:
    // The upgrade half of CheckExtraFeatureTrigger: true when an upgrade show starts.
    bool CheckUpgrade();
    // The card-pick half.
    bool CheckCardPick();
    // The best-line run of a symbol with wilds standing in (0 without a line).
    int BestRun(int symbol);
    // Raises the level of every symbol whose best-line run is 4 or 5 (level below 2).
    void RaiseRunLevels();
    void UpdateUpgradeShow();
    void UpdateCardPick();
    void SettleCardAward();
    void PickCell(int reel, int row);
    // The developer's insta-spin: the first scatter card (reel by reel, row 1 down) picked and
    // turned over at once, whether the pick opened in the insta-spin or saw it switched on.
    void PickCardByItself();
    // The insta-spin's step of the pick: a card not yet picked is picked by itself
    // (PickCardByItself), a card the player picked is turned over without waiting for its flip.
    // False in the other states.
    bool TakeCardStepByItself();
    // The card's upgrades given (once the effect has shown, or at once) and the card done.
    void ApplyPendingUpgrades();
    // Back on the reels once the card's effects are over; a credit award is settled with the spin.
    void EndCardPick();
    // The upgrade show and the card pick played out at once from where they stand, by the
    // insta-spin's step (TakeCardStepByItself): the show's levels given, the card not yet picked
    // taken as the insta-spin takes it, the player's card kept, its effects applied at once and the
    // pick ended as its end ends it (its award paid with the spin). False when neither runs.
    bool PlayCardPickAtOnce();
    // Turns the picked card over: its prize is given and the big card fades.
    void RevealPickedCard();
    // The first scatter cell (reel by reel, row 1 down) under the mouse; false when none.
    bool FindScatterCellUnderMouse(int& reel, int& row);
    void PlayOwn(std::unique_ptr<VarnixSample>& sample);
    void DrawLevelOverlay(int reel, int cell, float x, float y, float alpha, bool replace, float labelOffset);
    SymbolUpgrade& Upgrade(int symbol) { return upgrades_[moneyWorld_ ? 1 : 0][symbol]; }
    void LoadFeatureStep();
    void LoadSymbolMovie(int symbol, int level);

    // --- machine state ---------------------------------------------------------------------------------
    int32_t freeSpinWinFactor_ = FreeSpinWinFactor;
    int32_t featureState_ = OskarindFeatureIdle;
    int32_t lastCounterLoop_ = -1;
    int32_t lastReelStop_ = -1;
    int32_t scatterTriggerCount_ = 0;
    uint8_t statsSessionOpen_ = 0;
    SymbolUpgrade upgrades_[2][VideoSlotOskarindTables::SymbolCount];
    uint8_t upgradeTested_ = 0;
    // The once-per-spin mark of the upgrade grant and its answer.
    uint8_t upgradeAsked_ = 0;
    uint8_t upgradeAnswer_ = 0;
    // The level whose movie each symbol animation holds.
    int32_t symbolMovieLevel_[VideoSlotOskarindTables::SymbolCount] = {};

    // --- card pick -------------------------------------------------------------------------------------
    int32_t dealtCards_[CellSlots] = {};
    int32_t pickedReel_ = -1;
    int32_t pickedRow_ = -1;
    uint8_t blink_ = 0;
    uint32_t blinkTime_ = 0;
    uint8_t cardDone_ = 0;
    uint8_t pendingDowngrade_[VideoSlotOskarindTables::SymbolCount] = {};
    uint8_t pendingUpgrade_[VideoSlotOskarindTables::SymbolCount] = {};
    int32_t spinsToAdd_[VideoSlotOskarindTables::SymbolCount] = {};
    uint8_t upgradeRunning_ = 0;
    uint8_t downgradeRunning_ = 0;
    uint8_t cardMoved_ = 0;
    uint8_t cardSound_ = 0;
    VarnixMovingTexture bigCard_;
    VarnixMovingTexture prompt_;
    VarnixMovingTexture downgrades_[CellSlots];
    VarnixUserInputHandler* cardPickInput_ = nullptr; // owned by the engine's extra-feature group

    // --- upgrades' pictures --------------------------------------------------------------------------
    VarnixMovingTexture upgradeEffects_[CellSlots];
    std::string levelImages_[VideoSlotOskarindTables::SymbolCount][3];
    std::unique_ptr<VarnixBitmapFont> spinsFont_;
    std::unique_ptr<VarnixTextArea> spinsLabels_[CellSlots];
    MultiplierLabel labels_[MaxReels];
    std::unique_ptr<VarnixBitmapFont> numberFont_;
    std::unique_ptr<VarnixTextArea> multiplierTexts_[MaxReels];

    // --- bet-change warning -------------------------------------------------------------------------
    uint8_t warningShown_ = 0;
    uint8_t warningActive_ = 0;
    uint8_t doNotChangePressed_ = 0;
    uint8_t changePressed_ = 0;
    std::string warningImages_[3];
    std::unique_ptr<VarnixUserInputHandler> warningInput_;

    // --- movies and sounds ------------------------------------------------------------------------------
    std::unique_ptr<VarnixBinkVideo> transitionMovie_;
    std::unique_ptr<VarnixBinkVideo> upgradeMovie_;
    std::unique_ptr<VarnixBinkVideo> cardFlipMovie_;
    std::unique_ptr<VarnixSample> bonusTriggerSounds_[5];
    std::unique_ptr<VarnixSample> scatterTriggerSounds_[5];
    std::unique_ptr<VarnixSample> transitionSound_;
    std::unique_ptr<VarnixSample> cardFlipSound_;
    std::unique_ptr<VarnixSample> goodCardSound_;
    std::unique_ptr<VarnixSample> badCardSound_;
    std::unique_ptr<VarnixSample> upgradeSound_;
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> buttonPressSound_;
};
