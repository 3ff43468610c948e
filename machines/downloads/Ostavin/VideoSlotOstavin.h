#pragma once
// VideoSlotOstavin (game 257): vampire hunting; five reels of three rows, 25 lines and 13 symbols.
// A downloaded machine: textures under "Downloads/Downloads10/Ostavin/Gfx/", movies, fonts and
// sounds under "../../Slots/Downloads/Downloads10/Ostavin/".
//   Coffin pick (bonus game): three or more bonus symbols anywhere (they stand on reels 2 to 4).
//   Five weapons, five coffins: each weapon goes on one coffin and multiplies its hidden prize by
//   the weapon's index + 1 (garlic 1, the stake 5). The prizes are a shuffled row of the prize
//   table times the total bet.
//   Bite bonus (extra feature): the in-game bonus symbol anywhere on reel 3, once the spin's win
//   has counted up. The player picks a cell; a hidden count of 0..7 more bites lands on other
//   cells; the reels respin and every bitten cell takes a symbol of the respin strip while the
//   others keep theirs. Each bitten cell pays its symbol's bite value in total bets, and the new
//   window's lines and scatters pay again.
//
// Files of the class: VideoSlotOstavin.cpp (construction, tables, evaluation, triggers,
// statistics, leaving), ...Sounds.cpp, ...Loading.cpp (the staged loading and the release),
// ...Coffins.cpp (the coffin pick), ...Bites.cpp (the bite bonus), ...Bats.cpp (the bat flights).
//
// Money: the coffin pick's win is the engine's bonus-game total, paid by its "Bonus Paid:" record
// in the evaluation of the spin after the bonus. The bite bonus runs after its spin was paid: its
// "In Game Bonus Paid:" record and the respun window's wins are evaluated as a win of that spin
// (counted once: the respin is no new spin). Leaving in the middle of either plays the rest at
// once (the weapons left go on the coffins left in order; a cell not yet picked is drawn, the
// bites and the respin land at once) and pays it once.
#include "machines/downloads/Ostavin/VideoSlotOstavinTables.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotOstavin : public VideoSlotMachine {
public:
    enum OstavinBonusStage : int32_t {
        StageNone = 0,
        // The coffin pick.
        StageChooseWeapon = 10,
        StageChooseCoffin = 11,
        StageOpenCoffin = 12,
        StageWeaponMultiplier = 13,
        StageCoffinBonusOver = 14,
        // The bite bonus.
        StageChooseBiteCell = 15,
        StageBatsFlying = 16,
        StageBiteReveal = 17,
        StageExtraBites = 18,
        StageRespinWait = 19,
        StageRespinning = 20,
    };

    struct OstavinCoffinState {
        bool revealed = false;
        bool opening = false;
        bool contentPlaying = false;
        bool multiplied = false;
        int32_t lidFrame = 0; // 0..6
        uint32_t lidTime = 0;
    };

    struct OstavinBat {
        bool active = false;
        int32_t bobAmplitude = 0;
        int32_t bobPeriod = 50;
        int32_t bobOffset = 0;
        int32_t speed = 30;
        uint32_t bobStart = 0;
        int32_t side = 0;
        int32_t frame = 0;
        uint32_t frameTime = 0;
        float x = 0, startX = 0, targetX = 0;
        float y = 0, startY = 0, targetY = 0;
        uint32_t moveStart = 0;
        int32_t size = 1;
        int32_t flightState = 0; // 0 in, 1 hover, 2 out
    };

    static constexpr int32_t GameId = 257;
    static constexpr int StatsRecordSize = 136;
    static constexpr int SwarmSize = 25;
    static constexpr int BackgroundBatCount = 100;
    static constexpr uint32_t FrameIntervalMs = 67;
    static constexpr uint32_t EmptyRevealMs = 250;
    static constexpr uint32_t RevealWaitMs = 765; // the prize fades in: (now - lid time) / 3 reaches 255
    static constexpr uint32_t MultiplierPhaseAMs = 1500;
    static constexpr uint32_t MultiplierPhaseBMs = 250;
    static constexpr uint32_t MultiplierPhaseCMs = 1020; // (now - phase start) / 4 reaches 255
    static constexpr uint32_t RespinWaitMs = 2000;
    static constexpr uint32_t SwarmFlightMs = 1000;
    static constexpr uint32_t SwarmHoverMs = 250;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Ostavin/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Ostavin/Sounds/";
    static constexpr const char* ImageFolder = "Downloads/Downloads10/Ostavin/Gfx/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr const char* BiteInputName = "InGameBonusRoundInputPanel";
    static constexpr const char* SelectFrameName =
        "Downloads/Downloads10/Ostavin/Gfx/BASEGAME/Symbols/SymSelectFrame.png";

    VideoSlotOstavin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotOstavin() override;

    int32_t GetGameId() override { return GameId; }
    virtual std::string GetMachineName() { return "VideoSlotOstavin"; }

    // --- loading and release (VideoSlotOstavinLoading.cpp) -----------------------------------------------
    void LoadStep() override;
    void LoadBonusAssets();
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables ------------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotOstavinTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotOstavinTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotOstavinTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == VideoSlotOstavinTables::SymbolInGame; }
    int GetWildSymbol() override { return VideoSlotOstavinTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotOstavinTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotOstavinTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotOstavinTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return VideoSlotOstavinTables::SymbolInGame; }
    std::string GetSpinMessage() override;

    // --- evaluation and triggers ---------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere (AddScatterAnywhereWin).
    void EvaluateScatters() override;
    bool CheckBonusGameTrigger() override;
    bool CheckExtraFeatureTrigger() override;
    int GetExtraFeatureTriggerTime() override { return 0; }
    WinRecord MakeFeatureWin(int symbol) override;
    void OnSpinStarted() override;
    void DrawReelOverlay() override;
    // The bite value of a cell showing `symbol`, in credits at the current bet.
    int64_t BiteValueOf(int symbol) const;

    // --- sounds (VideoSlotOstavinSounds.cpp) ------------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;

    // --- the coffin pick (VideoSlotOstavinCoffins.cpp) ----------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    // The coffin pick's and the bite bonus's click areas, for the developers' check that every
    // control is seen.
    void RegisterBonusControls();
    void OnCoffinScreenEvent(const GUIEvent& event);
    static void OstavinCoffinScreenCallback(void* context, GUIEvent event);
    // A weapon or coffin taken at a point of the 800 x 600 basis (the click's rules).
    void ClickCoffinScreen(float x, float y);
    void FinishCoffin();
    void NextCoffinPick();
    void EndCoffinBonus();
    // Leaving: the weapons still free go on the coffins still free, first to first, and every
    // prize is paid at once.
    void PlayCoffinsAtOnce();
    bool IsCoffinBonusRunning() const {
        return bonusStage_ >= StageChooseWeapon && bonusStage_ <= StageCoffinBonusOver;
    }

    // --- the bite bonus (VideoSlotOstavinBites.cpp) ------------------------------------------------------
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    void DrawExtraFeatureScreen() override;
    void OnBiteScreenEvent(const GUIEvent& event);
    static void OstavinBiteScreenCallback(void* context, GUIEvent event);
    // Picks the cell at a point (normalised); false when no cell holds it.
    bool ChooseBiteCellAt(float x, float y);
    void ChooseBiteCell(int reel, int row);
    void ChooseNextBiteCell();
    void StartRespin();
    // The respin's reels at rest: the bitten cells' new symbols, the win, the evaluation.
    void FinishRespin();
    void DrawBiteReels();
    // Leaving: the bite bonus played out at once and its winnings put in the list for the engine.
    void PlayBitesAtOnce();
    bool IsBiteBonusRunning() const { return bonusStage_ >= StageChooseBiteCell && bonusStage_ <= StageRespinning; }

    // --- the bats (VideoSlotOstavinBats.cpp) -------------------------------------------------------------
    void ResetBatSwarm();
    void SendBatSwarmToCoffin();
    void SendBatSwarmToCell();
    void UpdateBatSwarm();
    void DrawBatSwarm();
    void ResetBackgroundBats();
    void RespawnBackgroundBat(int i);
    void UpdateBackgroundBats();
    void DrawBackgroundBats();
    bool IsSwarmLeaving() const;

    // --- statistics and leaving ----------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving and the developer's insta-spin: the coffin pick or the bite bonus on screen played out
    // at once (PlayCoffinsAtOnce and its end, PlayBitesAtOnce).
    bool PlayOwedFeatureAtOnce() override;
    bool ShouldCountSpin() override { return !evaluatingRespin_; }
    void NotifyBetPlaced() override;
    void NotifySpinPlayed() override;

    // --- read access for tests and tools -------------------------------------------------------------------
    int32_t GetBonusStage() const { return bonusStage_; }
    int32_t GetCoffinContent(int coffin) const { return coffinContent_[coffin]; }
    int32_t GetCoffinPrize(int coffin) const { return coffinPrize_[coffin]; }
    int32_t GetCoffinWeapon(int coffin) const { return coffinWeapon_[coffin]; }
    bool IsWeaponUsed(int weapon) const { return weaponUsed_[weapon]; }
    int32_t GetSelectedWeapon() const { return selectedWeapon_; }
    int32_t GetSelectedCoffin() const { return selectedCoffin_; }
    int32_t GetPrompt() const { return prompt_; }
    int32_t GetPrizeRow() const { return prizeRow_; }
    const OstavinCoffinState& GetCoffinState(int coffin) const { return coffins_[coffin]; }
    bool AreBiteMarksShown() const { return biteMarksShown_; }
    bool IsBitten(int cell) const { return biteMarks_[cell]; }
    int CountBitten() const;
    int32_t GetHiddenBites(int cell) const { return hiddenBites_[cell]; }
    int32_t GetHeldSymbol(int cell) const { return heldSymbols_[cell]; }
    int32_t GetSavedStop(int reel) const { return savedStops_[reel]; }
    int32_t GetChosenReel() const { return chosenReel_; }
    int32_t GetChosenRow() const { return chosenRow_; }
    int32_t GetBitesLeft() const { return bitesLeft_; }
    const OstavinBat& GetSwarmBat(int i) const { return swarm_[i]; }
    const OstavinBat& GetBackgroundBat(int i) const { return backgroundBats_[i]; }
    // The prompt's image name ("" for none).
    static const char* PromptImage(int prompt);

protected:
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    void PlayOwn(VarnixSample* sample);
    void LoopOwn(VarnixSample* sample);
    void StopOwn(VarnixSample* sample);
    void DevLog(const std::string& text) const;
    VarnixPoint CellCentre(int reel, int row) const;
    // An image of the bonus screens at a point of the 800 x 600 basis (its top-left, or its centre),
    // at its own pixel size times `scale`.
    void DrawBonusImage(const std::string& name, float x, float y, float alpha = 1.0f, float scale = 1.0f,
                        bool centred = false);
    void DrawBonusText(VarnixTextArea* area, int64_t value, float alpha);
    // The coffin's prize as shown: multiplied once its weapon has counted.
    int64_t ShownPrize(int coffin) const;

    int32_t bonusStage_ = StageNone;
    bool evaluatingRespin_ = false;

    // --- the coffin pick ---------------------------------------------------------------------------------
    int32_t prompt_ = -1;
    int32_t previousPrompt_ = -1;
    uint32_t promptTime_ = 0;
    int32_t selectedWeapon_ = -1;
    int32_t selectedCoffin_ = -1;
    int32_t hoverIndex_ = -1;
    bool weaponUsed_[VideoSlotOstavinTables::WeaponCount] = {};
    int32_t coffinWeapon_[VideoSlotOstavinTables::CoffinCount] = {-1, -1, -1, -1, -1};
    int32_t coffinContent_[VideoSlotOstavinTables::CoffinCount] = {};
    int32_t coffinPrize_[VideoSlotOstavinTables::CoffinCount] = {};
    int32_t prizeRow_ = 0;
    OstavinCoffinState coffins_[VideoSlotOstavinTables::CoffinCount];
    int32_t contentFrame_ = 0;
    uint32_t contentFrameTime_ = 0;
    int32_t idleFrame_ = 0;
    uint32_t idleTime_ = 0;
    bool phaseA_ = false, phaseB_ = false, phaseC_ = false;
    uint32_t phaseStart_ = 0;
    uint32_t phaseBStart_ = 0;
    uint32_t phaseBLength_ = 0;

    // --- the bite bonus ----------------------------------------------------------------------------------
    bool biteMarksShown_ = false;
    bool biteMarks_[VideoSlotOstavinTables::CellCount] = {};
    bool pendingBites_[VideoSlotOstavinTables::CellCount] = {};
    int32_t heldSymbols_[VideoSlotOstavinTables::CellCount] = {};
    int32_t savedStops_[VideoSlotOstavinTables::ReelCount] = {};
    int32_t hiddenBites_[VideoSlotOstavinTables::CellCount] = {};
    int32_t chosenReel_ = -1;
    int32_t chosenRow_ = -1;
    int32_t bitesLeft_ = 0;
    int32_t nextBiteReel_ = -1;
    int32_t nextBiteRow_ = -1;

    // --- the bats -----------------------------------------------------------------------------------------
    OstavinBat swarm_[SwarmSize];
    OstavinBat backgroundBats_[BackgroundBatCount];
    float batWidth_ = 64.0f;
    float batHeight_ = 64.0f;

    // --- textures, movies, fonts and text areas -------------------------------------------------------------
    std::string bonusBackground_, bonusAmount_;
    std::string prompts_[5];
    std::string weaponImages_[VideoSlotOstavinTables::WeaponCount][2];
    std::string bigBatFrames_[45];
    std::string appearFrames_[45];
    std::string idleFrames_[30];
    std::string smallBatFrames_[46];
    std::string lidFrames_[VideoSlotOstavinTables::CoffinCount][7];
    std::string skeletons_[VideoSlotOstavinTables::CoffinCount];
    std::string coffinMouseOver_[VideoSlotOstavinTables::CoffinCount];
    std::string batImages_[2][4];
    std::string selectFrame_;
    // Per cell: reveal 0..7, choose, choose loop, empty bite.
    static constexpr int RevealMovies = 8;
    static constexpr int ChooseMovie = 8;
    static constexpr int ChooseLoopMovie = 9;
    static constexpr int EmptyBiteMovie = 10;
    static constexpr int CellMovieCount = 11;
    std::unique_ptr<VarnixBinkVideo> cellMovies_[VideoSlotOstavinTables::CellCount][CellMovieCount];
    std::unique_ptr<VarnixBitmapFont> bonusFont_;
    std::unique_ptr<VarnixTextArea> runningTotalText_;
    std::unique_ptr<VarnixTextArea> endTotalText_;
    std::unique_ptr<VarnixTextArea> prizeTexts_[VideoSlotOstavinTables::CoffinCount];
    std::unique_ptr<VarnixTextArea> cellValueTexts_[VideoSlotOstavinTables::CellCount];

    // --- sounds ---------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> bonusTriggerSounds_[3];
    std::unique_ptr<VarnixSample> inGameTriggerSound_;
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> batFlySounds_[4];
    std::unique_ptr<VarnixSample> batLoop_;
    std::unique_ptr<VarnixSample> biteMusic_;
    std::unique_ptr<VarnixSample> biteSounds_[3];
    std::unique_ptr<VarnixSample> noBitesSound_;
    std::unique_ptr<VarnixSample> creditsSounds_[3];
    std::unique_ptr<VarnixSample> pickMusic_;
    std::unique_ptr<VarnixSample> openCoffinSound_;
    std::unique_ptr<VarnixSample> placeWeaponSounds_[VideoSlotOstavinTables::WeaponCount];
    std::unique_ptr<VarnixSample> contentSounds_[3];
    std::unique_ptr<VarnixSample> inGameBonusSound_;
};
