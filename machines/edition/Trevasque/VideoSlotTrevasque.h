#pragma once
// VideoSlotTrevasque (game 266): an Egyptian machine of five reels, three rows, 20 lines and 11
// symbols. Three fire rings, one for each of reels 2, 3 and 4, fly across their reels while the
// reels turn and may settle on a cell; every win through a settled ring is doubled (two rings 4X,
// three 8X). Three or more Bonus symbols from reel 1 along a played line start the board bonus on
// the in-game bonus screen: the pharaoh piece walks around 12 money squares by the steps of a
// chosen tile, collecting each fresh square; scarabs (one fewer than the trigger symbols) make
// their squares pay twice and safe; landing on a square already left ends the bonus. Every lap
// after the first doubles the board. No free spins.
//
// Files of the class: VideoSlotTrevasque.cpp (construction, loading, tables, evaluation, sounds,
// statistics), ...Rings.cpp (the fire rings), ...Board.cpp (the board bonus's rules and states),
// ...BoardScreen.cpp (the board's assets, layout, animations and drawing).
//
// The board's total is the engine's in-game bonus total (inGameBonusTotal_). It is paid by the
// "Bonus Paid:" record that the spin's evaluation adds once the bonus has begun, and then goes back
// to 0; leaving in the middle of the bonus settles what has been collected, with the rings'
// multiplier, the same way.
#include "slots/video/VideoSlotMachine.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/edition/Trevasque/TrevasqueBoard.h"
#include "machines/edition/Trevasque/TrevasqueFireRing.h"
#include "machines/edition/Trevasque/VideoSlotTrevasqueTables.h"
#include "machines/shared/SpinPriceState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotTrevasque : public VideoSlotMachine, public SpinPriceState {
public:
    static constexpr int32_t GameId = 266;
    static constexpr int StatsRecordSize = 112;
    static constexpr int RingCount = 3;
    static constexpr int SquareCount = 12;
    static constexpr int TileCount = 3;
    static constexpr int FontCount = 6;
    static constexpr float PieceSpeed = 0.25f;
    static constexpr float ScarabSpeed = 0.35f;
    // The most a square and the board's total can reach (credits): the doubling and the collecting
    // stop there, so the total times the rings' 8 stays well inside 64 bits.
    static constexpr int64_t MaxBoardCredits = int64_t{1} << 48;

    VideoSlotTrevasque(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotTrevasque() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotTrevasque"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void LoadBonusAssets();
    void UnloadBonusTextures();

    // --- tables ---------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotTrevasqueTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotTrevasqueTables::SymbolScatter; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == VideoSlotTrevasqueTables::SymbolBonus; }
    bool IsExtraFeatureSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotTrevasqueTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotTrevasqueTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotTrevasqueTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return -1; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return VideoSlotTrevasqueTables::SymbolBonus; }
    int GetExtraFeatureSymbol() override { return -1; }
    std::string GetSpinMessage() override;

    // --- evaluation -----------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckInGameBonusTrigger() override;
    WinRecord MakeFeatureWin(int symbol) override;
    // The base game alone: a board total waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // 2 to the power of the settled rings on `line`'s row of reels 2..length (reel 5 has none).
    int RingMultiplierOnLine(int line, int length) const;
    // Whether the ring of reel index 1..3 has settled on visible row `row`.
    bool IsRingLandedAt(int reel, int row) const;

    // --- the fire rings ---------------------------------------------------------------------------------
    void OnSpinStarted() override;
    void UpdateSpinning() override;
    void UpdateReelFeature() override;
    void LandReelsNow() override;
    void DrawReelOverlay() override;
    void DrawAfterPaylinesHook() override;
    void InitFireRings();
    void LaunchFireRings();
    void UpdateFireRings();
    void DrawFireRings();
    // Rings still flying (pausing, hopping or landing).
    int CountBusyRings() const;
    // Every ring at its end at once: a ring that lands settles on its cell, the others are done.
    void FinishFireRings();

    // --- the board bonus: rules ---------------------------------------------------------------------------
    void StartInGameBonus() override;
    // Leaving: the board bonus on screen (opened by the engine when its trigger still shows) is
    // played out at once by its insta-spin path, every animation's wait skipped, and paid with the
    // spin.
    bool PlayOwedFeatureAtOnce() override;
    void UpdateInGameBonusScreen() override;
    void OnBonusClick(const GUIEvent& event);
    static void BonusInputCallback(void* context, GUIEvent event);
    void ResetBoardSquares();
    void DealMoveTiles();
    void ResetMoveTiles();
    void ResetPharaohPiece();
    void PlaceBoardScarabs();
    void RevealMoveTile(int tile);
    // The tile the player (or the insta-spin, or leaving) chooses: its moves are the turn's from
    // the choice on, whether its reveal is shown or not.
    void ChooseMoveTile(int tile);
    void StartPharaohMove();
    void StartLapDoubling();
    void MarkSquareVisited(int square);
    void MarkSquareDoubled(int square);
    void ClearDoubledSquares();
    void CollectSquare(int square);
    void MoveBoardScarabs();
    bool IsScarabOnSquare(int square) const;
    void PlayMovesSound(int moves);
    void PlayCreditsSound(int64_t value);
    // The multiplier and the statistics of a bonus that ends (or is left) with its total.
    void SettleBoardBonus();
    void RecordBonusStats();

    // --- the board bonus: screen -----------------------------------------------------------------------------
    void InitBoardLayout();
    void DrawInGameBonusScreen() override;
    void DrawExtraAnimations() override;
    int UpdateBoardSquares();
    int UpdateMoveTiles();
    int UpdatePharaohPiece();
    int UpdateBoardScarabs();
    void ShowSelectMessage();
    VarnixPoint SquarePoint(int square) const;
    VarnixPoint ScarabPoint(int square) const;

    // --- sounds --------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- statistics ----------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools -------------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    // Where the fire rings settled as the spin's reels turned (SpinPriceState).
    std::vector<int64_t> GetSpinPriceState() const override {
        std::vector<int64_t> state;
        for (const TrevasqueFireRing& ring : fireRings_)
            state.insert(state.end(), {ring.state, ring.lands ? 1 : 0, ring.landingRow});
        return state;
    }
    void SetSpinPriceState(const std::vector<int64_t>& state) override {
        size_t at = 0;
        for (TrevasqueFireRing& ring : fireRings_) {
            TakeSpinPriceState(state, at, &ring.state, 1);
            TakeSpinPriceState(state, at, &ring.lands, 1);
            TakeSpinPriceState(state, at, &ring.landingRow, 1);
        }
    }
    const TrevasqueFireRing& GetFireRing(int ring) const { return fireRings_[ring]; }
    const TrevasqueBoardSquare& GetBoardSquare(int square) const { return boardSquares_[square]; }
    const TrevasqueMoveTile& GetMoveTile(int tile) const { return moveTiles_[tile]; }
    const TrevasquePharaohPiece& GetPharaohPiece() const { return pharaohPiece_; }
    const std::vector<TrevasqueBoardScarab>& GetBoardScarabs() const { return boardScarabs_; }
    int32_t GetChosenMoves() const { return chosenMoves_; }
    int32_t GetHoveredTile() const { return hoveredTile_; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    bool IsBonusOwed() const { return bonusOwed_ != 0; }
    // The tile rectangles (normalised), for clicking a tile.
    const VarnixRect& GetTileRect(int tile) const { return tileRects_[tile]; }

    static constexpr const char* FileFolder = "../../Slots/Quessaly/Trevasque/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Trevasque/Sounds/";
    static constexpr const char* BonusImageFolder = "Trevasque/Gfx/BonusRound/";

protected:
    void PlayOwn(VarnixSample* sample, int volume = 100);
    // The developer's insta-spin, or the board bonus played out at once on leaving (playingAtOnce_):
    // the first tile taken, every wait skipped.
    bool InstaBonus() const { return (developerMode_ && instaSpin_) || playingAtOnce_; }
    bool playingAtOnce_ = false;
    void LoadSymbolMovie(int symbol);
    void PlaceRing(int ring, int row);
    void SetBonusState(int32_t state);
    void StepBonusState(uint32_t now, int squaresBusy, int tilesBusy, int scarabsBusy, int pieceBusy);
    void StepPiece(uint32_t now);
    void EndOfMove();

    // --- the machine -----------------------------------------------------------------------------------------
    int32_t bonusState_ = BonusOff;
    std::string reelFrameImage_ = "Trevasque/Gfx/ReelFrame.png";
    int32_t lastCounterLoop_ = -1;
    uint8_t bonusOwed_ = 0;    // a board bonus began for the spin on the reels and is not paid yet
    uint8_t bonusSettled_ = 0; // its multiplier and statistics are done

    // --- the fire rings --------------------------------------------------------------------------------------
    TrevasqueFireRing fireRings_[RingCount];
    std::unique_ptr<VarnixBinkVideo> multiplierMovies_[3];
    std::unique_ptr<VarnixBinkVideo> ringBurstMovie_;
    std::unique_ptr<VarnixBinkVideo> ringMovie_;

    // --- the board bonus ---------------------------------------------------------------------------------------
    std::unique_ptr<VarnixBitmapFont> bonusFonts_[FontCount];
    std::unique_ptr<VarnixBitmapFont> bonusAmountFont_;
    std::unique_ptr<VarnixBinkVideo> doubledMovie_;
    std::unique_ptr<VarnixBinkVideo> scarabDustMovie_;
    std::unique_ptr<VarnixTextArea> bonusTotalText_;
    std::unique_ptr<VarnixTextArea> squareTexts_[SquareCount];
    std::unique_ptr<VarnixTextArea> tileTexts_[TileCount];
    std::string boardImageName_;
    std::string scarabFrames_[17];
    std::string bustImage_;
    std::string directionsImage_;
    std::string endImage_;
    std::string tileImage_;
    std::string tileHoverImage_;
    std::string pieceFrames_[30];
    std::string scarabsMovingImage_;
    std::string selectImage_;
    VarnixMovingTexture boardImage_;
    VarnixMovingTexture messageImage_;
    VarnixMovingTexture dustLayer_;
    TrevasqueBoardSquare boardSquares_[SquareCount];
    TrevasqueMoveTile moveTiles_[TileCount];
    TrevasquePharaohPiece pharaohPiece_;
    std::vector<TrevasqueBoardScarab> boardScarabs_;
    // The layout (normalised screen units).
    VarnixPoint squareCentres_[SquareCount] = {};
    VarnixRect tileRects_[TileCount] = {};
    VarnixRect boardArea_ = {};
    int32_t hoveredTile_ = -1;
    int32_t chosenMoves_ = 0;

    // --- sounds ------------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> triggerSounds_[5];
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> bustSound_;
    std::unique_ptr<VarnixSample> creditsSounds_[5];
    std::unique_ptr<VarnixSample> movesSounds_[3];
    std::unique_ptr<VarnixSample> scarabMoveSounds_[7];
    std::unique_ptr<VarnixSample> pharaohMoveSound_;
    std::unique_ptr<VarnixSample> scarabLandSound_;
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> ringPassSounds_[RingCount][3];
    std::unique_ptr<VarnixSample> ringLandSounds_[RingCount];
};
