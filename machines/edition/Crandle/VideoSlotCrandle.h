#pragma once
// VideoSlotCrandle (game 262): five reels, three rows, 25 lines, a bombing theme. The Bonus symbol
// on reel 3 starts the bombing bonus: three bombs dropped on the fifteen reel cells reveal credits,
// ten both-ways spins (every line then also pays from reel 5 leftwards) or the way into the bomb
// factory, a five-level pick game whose levels each hold a progressive prize. Five progressive
// meters tick over the reels. No free spins.
//
// Files of the class, by concern: VideoSlotCrandle.cpp (construction, loading, tables, evaluation,
// sounds, texts, drawing of the reel screen, leaving mid-feature), ...Bombing.cpp (the bombing bonus
// on screen 4), ...Factory.cpp (the bomb factory on screen 3 and the progressive meters),
// ...Stats.cpp (the 160-byte statistics record, its merge and page). A line paid from the right is
// lit and drawn mirrored by the shared BothWaysWinHighlight and BothWaysPaylineDrawing. Tables are
// in VideoSlotCrandleTables.
//
// The wins of both bonuses are paid after the spin that opened them was counted up: their
// records are counted into the credits without counting or betting that spin again, and the
// bomb factory follows the bombing bonus without a spin of its own to evaluate. Leaving at any
// moment of either (or while the spin that starts the bombing still turns or its trigger shows)
// plays the rest out at once as the insta-spin plays it (PlayOwedFeatureAtOnce).
#include "engine/ProgressiveMeter.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/edition/Crandle/VideoSlotCrandleTables.h"
#include "machines/shared/BothWaysPaylineDrawing.h"
#include "machines/shared/BothWaysWinHighlight.h"
#include "machines/shared/SpinPriceState.h"
#include "slots/video/VideoSlotMachine.h"
#include "slots/video/WinRecord.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotCrandle : public BothWaysPaylineDrawing<BothWaysWinHighlight<VideoSlotMachine>>, public SpinPriceState {
public:
    static constexpr int32_t GameId = VideoSlotCrandleTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotCrandleTables::StatsRecordSize;
    static constexpr int GridCells = MaxReels * CellsPerReel; // 30: the engine's cell grid
    static constexpr const char* BonusFolder = "Crandle/Gfx/BonusRounds/";
    static std::string BonusImage(const std::string& name) { return std::string(BonusFolder) + name; }
    // The factory's numbers: the ten digits from "0" in one row of 23 x 40 cells.
    static constexpr const char* FactoryFontImage = "Slots/Quessaly/Crandle/Fonts/CrandleFixedWidthFont23x40.png";
    static constexpr int FactoryFontGlyphs = 10;
    static constexpr int FactoryFontCellWidth = 23;

    // The state of both bonuses (bonusState_).
    enum CrandleBonusState : int32_t {
        BonusIdle = 0,
        BombingPicking = 1,
        TransitionPlaying = 2,
        FactoryAwaitingPick = 3,
        FactoryBombSettling = 4,
        FactoryLevelingUp = 5,
        FactoryComplete = 6,
    };
    enum BombingCellState : int32_t {
        CellSelectable = 3,
        CellHovered = 4,
        CellBombed = 5, // a bomb is falling on it
        CellRevealing = 6,
        CellRevealed = 7,
    };
    enum BombingPrize : int32_t { BombingPrizeCredits = 0, BombingPrizeFactory = 1, BombingPrizeBothWays = 2 };
    enum FactoryBombState : int32_t { FactoryBombHovered = 0, FactoryBombIdle = 1, FactoryBombExploding = 2 };
    enum FactoryPrize : int32_t {
        FactoryPrizeCredits = 0,
        FactoryPrizeLevelUp = 1,
        FactoryPrizeProgressive = 2,
        FactoryPrizeNone = 3,
    };

    struct BombingCell {
        int32_t state = CellSelectable;
        int32_t prize = BombingPrizeCredits;
        int32_t value = 0;
        VarnixMovingTexture prizeLayer;
        VarnixMovingTexture craterLayer;
    };
    struct BombDrop {
        bool moved = false;
        bool done = false;
        int32_t reel = 0;
        int32_t row = 0;
        std::unique_ptr<VarnixBinkVideo> movie;
        std::unique_ptr<VarnixSample> sound;
        VarnixMovingTexture texture;
    };
    struct FactoryBomb {
        int32_t state = FactoryBombIdle;
        int32_t prize = FactoryPrizeCredits;
        int32_t value = 0;
        int32_t level = 0;
        int32_t index = 0;
        bool done = false;
        std::unique_ptr<VarnixBinkVideo> movie;
        VarnixMovingTexture texture;
    };
    struct FactoryOverlay {
        std::unique_ptr<VarnixBinkVideo> movie;
        std::unique_ptr<VarnixTextArea> text;
        VarnixMovingTexture texture;
    };

    VideoSlotCrandle(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotCrandle() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotCrandle"; }

    // --- loading and release -----------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables and evaluation -----------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;
    void EvaluatePaylines() override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckExtraFeatureTrigger() override;
    void OnSpinStarted() override;
    std::string GetSpinMessage() override;

    bool IsWild(int symbol) override { return symbol == VideoSlotCrandleTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotCrandleTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotCrandleTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsExtraFeatureSymbol(int symbol) override { return symbol == VideoSlotCrandleTables::SymbolBonus; }
    int GetWildSymbol() override { return VideoSlotCrandleTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotCrandleTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotCrandleTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetExtraFeatureSymbol() override { return VideoSlotCrandleTables::SymbolBonus; }
    int GetJackpotSymbol() override { return VideoSlotCrandleTables::SymbolWild; }

    // --- sounds --------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }

    // --- the reel screen -----------------------------------------------------------------------------
    void UpdateFrame(float seconds) override;
    void DrawReelOverlay() override;
    void DrawForeground() override;
    // DrawPaylines: BothWaysPaylineDrawing's (a payline win paid from the right drawn mirrored).

    // --- the bombing bonus (screen 4) -----------------------------------------------------------------
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    void DrawExtraFeatureScreen() override;
    void OnBonusInput(GUIEvent event);
    static void BonusInputCallback(void* context, GUIEvent event);
    // Deals the 30 cells: prizes shuffled over the fifteen visible ones, values for all.
    void InitBombingCells();
    int UpdateBombingCells();
    void DrawBombingCells();
    void FadeOutBombingCells(uint32_t ms);
    void SetCellHover(int reel, int row, bool on);
    // Bombs the first selectable cell under the point (a pick); false when there is none or no pick is left.
    bool PickBombingCellAt(float x, float y);
    // Bombs this visible cell (a pick); false when it cannot be picked.
    bool PickBombingCell(int reel, int row);
    void StartBombDrop(int reel, int row);
    // The developer's insta-spin drops the bombs still to pick by itself: on row 2 of reels 2 to
    // 4 first, then on the first cells still free. The bonus then plays itself to its end.
    void DropRemainingBombs();
    int UpdateBombDrops();
    void DrawBombDrops();
    void ClearBombDrops();
    void RevealBombingCell(int reel, int row);
    void PlayBombingCreditSound(int reel, int row);
    void EndBombingBonus();

    // --- the bomb factory (screen 3) -------------------------------------------------------------------
    void OnBonusGameTriggered() override;
    void UpdateBonusGameTriggered() override;
    void UpdateBonusGameEnded() override {}
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void EndBonusScreen() override;
    void BuildFactoryBoard();
    int UpdateFactoryBombs();
    void ExplodeFactoryBomb(FactoryBomb& bomb);
    void RevealFactoryBomb(FactoryBomb& bomb);
    void AfterFactoryPick();
    // Explodes the bomb of the current level at this index (a pick); false when it cannot be picked.
    bool PickFactoryBomb(int index);
    // The final click of a complete factory; false while the end popup still fades in.
    bool FinishFactory();
    void AwardProgressive(int level);
    void CreateProgressiveMeters();
    void TickProgressiveMeters();
    void DrawProgressiveMeters();

    // --- money worlds, leaving ------------------------------------------------------------------------
    void SwitchMoneyWorld() override;
    // Leaving: the bombing bonus on screen and the bomb factory are played out at once by their
    // insta-spin paths (the screens' own updates with every wait skipped), the factory a bombing
    // bonus opens included; the engine opens a trigger on show and pays the records.
    bool PlayOwedFeatureAtOnce() override;
    // The bombing bonus or the factory on screen played out at once; false when neither is.
    bool PlayBombingAtOnce();
    bool PlayFactoryAtOnce();

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SaveStats();
    void RecordBombingBonusStats();
    void RecordFactoryStats();
    // The merge of game 262: the head, both bonus blocks (rounds and totals added, the larger
    // largest kept) and the five progressive level counters added.
    static void MergeStats(void* stored, const void* session);
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- read access for tests and tools ---------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    // The both-ways spins a bombing bonus left (SpinPriceState).
    std::vector<int64_t> GetSpinPriceState() const override { return {bothWaysActive_ ? 1 : 0, bothWaysSpinsLeft_}; }
    void SetSpinPriceState(const std::vector<int64_t>& state) override {
        size_t at = 0;
        TakeSpinPriceState(state, at, &bothWaysActive_, 1);
        TakeSpinPriceState(state, at, &bothWaysSpinsLeft_, 1);
    }
    bool IsBothWaysActive() const { return bothWaysActive_; }
    int32_t GetBothWaysSpinsLeft() const { return bothWaysSpinsLeft_; }
    bool IsBonusBlocked() const { return bonusBlocked_; }
    const BombingCell& GetBombingCell(int reel, int row) const { return bombingCells_[reel * CellsPerReel + row]; }
    int32_t GetBombingPicksLeft() const { return bombingPicksLeft_; }
    int32_t GetBombingCredits() const { return bombingCredits_; }
    bool IsLevelUpRevealed() const { return levelUpRevealed_; }
    bool IsBombingWinDeferred() const { return bombingWinDeferred_; }
    const WinRecord& GetDeferredBombingWin() const { return deferredBombingWin_; }
    size_t GetBombDropCount() const { return bombDrops_.size(); }
    const std::vector<std::unique_ptr<FactoryBomb>>& GetFactoryBombs() const { return factoryBombs_; }
    int32_t GetFactoryPicksLeft() const { return factoryPicksLeft_; }
    int32_t GetFactoryLevel() const { return factoryLevel_; }
    int32_t GetLastRevealedPrize() const { return lastRevealedPrize_; }
    int64_t GetFactoryTotal() const { return bonusGameTotal_; }
    int64_t GetProgressiveAmount(int level) const { return progressives_[level].amount; }
    bool IsLevelWon(int level) const { return levelWon_[level]; }
    // The amount the reel screen last drew for a level ("" before it was drawn).
    std::string GetProgressiveText(int level) const;
    const std::string& GetFactoryTotalText() const { return factoryTotalString_; }

protected:
    // The developer's insta-spin, or a feature played out at once on leaving (playingAtOnce_): every
    // wait and animation of the bombing bonus and the factory is skipped, picks taken as the
    // insta-spin takes them.
    bool IsInstant() const { return (developerMode_ && instaSpin_) || playingAtOnce_; }
    void LoadNamedTexture(const std::string& name);
    void OpenSound(std::unique_ptr<VarnixSample>& sample, const std::string& file, int group);
    void PlayOwn(const std::unique_ptr<VarnixSample>& sample);
    // Counts the wins now in the list into the credits as the end of a feature whose spin was paid
    // already: the spin is neither counted nor bet again.
    void PayFeatureWins();
    // Enters the bomb factory's trigger display; the spin that led here was paid before the
    // bombing bonus, so there is nothing left of it to evaluate.
    void EnterFactoryFromBombing();
    int FindBombingCellAt(float x, float y) const;
    void ClearFactoryOverlays();
    void ClearFactoryBombs();
    void UnveilLevel(int level);
    void HighlightLevel(int level);
    void DimLevelMarker();
    void PlayFactoryCreditSound(const FactoryBomb& bomb);
    int64_t BombingCreditsPicked() const;
    void StopBonusMusic();
    bool ShouldCountSpin() override { return !settlingFeature_; }
    void NotifyBetPlaced() override;
    void NotifySpinPlayed() override;

    // --- members ---------------------------------------------------------------------------------
    ProgressiveMeter progressives_[VideoSlotCrandleTables::FactoryLevels];
    bool levelWon_[VideoSlotCrandleTables::FactoryLevels] = {};
    std::unique_ptr<VarnixBitmapFont> narrowFont_;
    std::unique_ptr<VarnixTextArea> progressiveTexts_[VideoSlotCrandleTables::FactoryLevels];
    std::unique_ptr<VarnixTextArea> bothWaysSpinsText_;
    bool bothWaysActive_ = false;
    bool evaluatingFromRight_ = false;
    int32_t bothWaysSpinsLeft_ = 0;
    bool bonusBlocked_ = false;

    int32_t hoveredReel_ = -1;
    int32_t hoveredRow_ = -1;
    BombingCell bombingCells_[GridCells];
    std::unique_ptr<VarnixTextArea> cellTexts_[GridCells];
    std::vector<std::unique_ptr<BombDrop>> bombDrops_;
    int32_t bombingPicksLeft_ = 0;
    int32_t bombingCredits_ = 0;
    VarnixMovingTexture pickOverlay_;

    int32_t bonusState_ = BonusIdle;

    std::unique_ptr<VarnixBitmapFont> factoryFont_;
    std::unique_ptr<VarnixTextArea> factoryTotalText_;
    std::unique_ptr<VarnixTextArea> factoryPicksText_;
    std::unique_ptr<VarnixTextArea> factoryProgressiveTexts_[VideoSlotCrandleTables::FactoryLevels];
    std::unique_ptr<VarnixBinkVideo> transitionMovie_;
    std::unique_ptr<VarnixBinkVideo> factoryExplosionMovie_;
    std::unique_ptr<VarnixBinkVideo> reelBombMovie_;
    bool levelUpRevealed_ = false;
    bool bombingWinDeferred_ = false;
    WinRecord deferredBombingWin_;
    int32_t factoryPicksLeft_ = 0;
    int32_t factoryLevel_ = 0;
    int32_t lastRevealedPrize_ = FactoryPrizeNone;
    std::string factoryTotalString_;
    std::vector<std::unique_ptr<FactoryBomb>> factoryBombs_;
    std::vector<std::unique_ptr<FactoryOverlay>> factoryOverlays_;
    VarnixMovingTexture picksOverlay_;
    VarnixMovingTexture levelScreeners_[VideoSlotCrandleTables::FactoryLevels];
    VarnixMovingTexture levelMarkers_[VideoSlotCrandleTables::FactoryLevels];
    VarnixMovingTexture endPopup_;

    int32_t lastCounterLoop_ = -1;
    bool settlingFeature_ = false;
    // A bombing bonus opened in the developer's insta-spin (or that saw it switched on) plays
    // itself to the end, bomb factory included, even when the insta-spin is switched off meanwhile.
    bool bonusPlaysItself_ = false;
    bool playingAtOnce_ = false;

    enum CrandleSound : int {
        SoundMouseOver = 0,
        SoundButtonPress,
        SoundBonusTrig,
        SoundGoToFactory,
        SoundBackwardsPay,
        SoundFactoryAmbience,
        SoundBonusMusic,
        SoundCreditsFirst,                           // five
        SoundExplosionFirst = SoundCreditsFirst + 5, // three
        SoundLevelUp = SoundExplosionFirst + 3,
        SoundProgressive,
        SoundTransition,
        CrandleSoundCount
    };
    std::unique_ptr<VarnixSample> sounds_[CrandleSoundCount];
};
