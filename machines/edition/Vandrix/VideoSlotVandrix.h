#pragma once
// VideoSlotVandrix (game 264): a chess machine of five reels, three rows, 25 lines and 13 symbols.
// A wild frame sits on one visible cell; when a spin starts it walks the way the chess piece under
// it moves, and once the reels and the walk have stopped the symbol in its cell counts as a wild on
// the lines through it (a Wild there becomes the five-times wild, which multiplies its line's win
// by 5). Three Bonus symbols (reels 1, 3 and 5 only) start the chessboard bonus: an orb gives 2 to
// 7 pieces, which are placed on an 8 x 8 board; then in rounds squares vanish, a piece whose square
// vanishes falls and pays its value times the round, the others move, and the King's fall ends the
// game with every remaining piece paid. No free spins, no in-game bonus.
//
// Files of the class: VideoSlotVandrix.cpp (construction, loading, tables, evaluation, sounds,
// statistics), ...Frame.cpp (the wild frame), ...Board.cpp (the chessboard's rules, draws and
// payouts), ...BonusScreen.cpp (the bonus's screen states, input, drawing and assets).
//
// The bonus's winnings are the engine's bonus-game total (bonusGameTotal_), kept equal to the
// board's total as each piece pays; the spin's evaluation adds them as the "Bonus Paid:" record,
// so leaving in the middle of the bonus pays what the pieces have paid so far.
#include "slots/video/VideoSlotMachine.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/edition/Vandrix/BoardSquare.h"
#include "machines/edition/Vandrix/BonusPiece.h"
#include "machines/edition/Vandrix/VideoSlotVandrixTables.h"
#include "machines/shared/SpinPriceState.h"
#include "machines/shared/SymbolRoles.h"

#include <algorithm>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixByteMap;
class VarnixSample;
class VarnixTextArea;
class VarnixUserInputHandler;

enum VandrixBonusState : int32_t {
    BonusEntryWait = 0,
    BonusEntryZoom = 1,
    BonusIntro = 2,
    BonusOrbsAppear = 3,
    BonusPickOrb = 4,
    BonusOrbRevealed = 5,
    BonusOthersRevealed = 6,
    BonusTrayFilling = 7,
    BonusBoardAppearing = 8,
    BonusChooseMode = 9,
    BonusManualPlacing = 10,
    BonusAutoPlacing = 11,
    BonusInstructions = 12,
    BonusRemovingSquares = 13,
    BonusMovingPieces = 14,
    BonusNextRound = 15,
    BonusGameOver = 16,
    BonusCollecting = 17,
    BonusAward = 18,
    BonusExitTransition = 19,
    BonusLeaving = 20,
};

class VideoSlotVandrix : public VideoSlotMachine, public SpinPriceState {
public:
    using BoardSquare = VandrixChessboard::BoardSquare;

    static constexpr int32_t GameId = 264;
    static constexpr int StatsRecordSize = 112;
    static constexpr int BoardSize = 8;
    static constexpr int SquareCount = 64;
    static constexpr int OrbCount = 6;
    static constexpr int TraySize = 7;
    static constexpr int PieceTypeCount = 6;
    static constexpr float FrameSpeed = 0.25f;

    // A cell of the reel window: reel 0..4, row 1..3.
    struct FrameCell {
        int32_t reel = 0;
        int32_t row = 1;
        bool operator==(const FrameCell& o) const { return reel == o.reel && row == o.row; }
    };

    VideoSlotVandrix(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotVandrix() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotVandrix"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void LoadBonusStep();
    void UnloadBonusTextures();

    // --- tables -------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;

    // --- symbols --------------------------------------------------------------------------------------
    // The wild and the frame's five-times wild (11 and 12).
    bool IsWild(int symbol) override { return IsSymbol11Or12(symbol); }
    bool IsScatter(int symbol) override { return symbol == VideoSlotVandrixTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotVandrixTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsExtraFeatureSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotVandrixTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotVandrixTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotVandrixTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotVandrixTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetExtraFeatureSymbol() override { return -1; }
    std::string GetSpinMessage() override;

    // --- evaluation -------------------------------------------------------------------------------------
    void EvaluatePaylines() override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckBonusGameTrigger() override;
    int GetForcedStop(int reel) override;
    // The base game alone: a bonus total waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;

    // --- the wild frame ---------------------------------------------------------------------------------
    void OnSpinStarted() override;
    void UpdateSpinning() override;
    // Reels landed at once (leaving with the spin still turning): the wild frame's walk ends at once
    // too, so the spin is paid and its features start as its stop would start them.
    void LandReelsNow() override;
    void UpdateReelFeature() override;
    void SetCellState(int reel, int row, int state) override;
    void DrawReelOverlay() override;
    void PlaceWildFrame();
    void PlanWildFrameWalk();
    void UpdateWildFrame();
    void DrawWildFrame();
    // The walk's rule for a symbol: the direction is one the symbol allows and the step stays in the window.
    bool CanFrameStep(int symbol, int reel, int row, int direction) const;
    static bool IsFrameStepInside(int reel, int row, int direction);
    // Ends the current walk at once (the developer's insta-spin does not wait for it).
    void FinishWildFrameWalk();

    // --- the chessboard's rules ----------------------------------------------------------------------
    void AdvanceBonusLevel();
    void BuildBoard();
    void ClearPieces();
    void ResetBonusCounters();
    void DrawOrbCounts();
    void PickOrb(int orb);
    BonusPiece* PlacePiece(int square, int type);
    int DrawFreeSquare();
    bool IsSquareOccupied(int square) const;
    void SetSquareOccupied(int square, bool occupied);
    bool IsSquareRemoved(int square) const;
    void FadeSquare(int square, float from, float to, uint32_t ms);
    void ShowAllSquares();
    void RestoreRemovedSquares();
    bool CanPieceStep(int type, int square, int direction) const;
    bool MoveNextPiece();
    void FinishPieceMove(BonusPiece& piece);
    bool RemoveOneSquare();
    void DropPieceAt(int a, int b);
    void CollectPieceAt(int a, int b);
    void PayPiece(BonusPiece& piece);
    void ArmAllPieces();
    int CountReadyPieces() const;
    void RemoveFinishedPieces();
    // What ends a round: 0 the game is over, 1 the King fell (collect the rest), 2 the next round began.
    int EndRound();
    void EndBonusGameTotals();
    int FindSquareAt(int a, int b) const;
    BoardSquare* SquareByIndex(int square);
    const BoardSquare* SquareByIndex(int square) const;
    BonusPiece* PieceAt(int a, int b);
    // The square whose key colour is (red, green, blue) and which no piece holds; -1 for none.
    int FindUnoccupiedSquareByColour(int red, int green, int blue) const;
    // The square under a screen point by the hit map; -1 when the map, the point or the colour gives none.
    int FindSquareUnderPoint(float x, float y) const;
    void PlayPickSound(int orbValue);
    void PlayCreditsSound();
    // The whole bonus game by its rules alone, without screen states (the developer's insta-spin).
    void PlayBonusGameAtOnce();
    // The same from the bonus screen: the rest at once, paid, and the screen closed.
    void FinishBonusAtOnce();
    // Leaving: the bonus on screen is finished at once as the insta-spin finishes it
    // (FinishBonusAtOnce); the engine opens it first when its trigger still shows.
    bool PlayOwedFeatureAtOnce() override;
    void RecordBonusStats();

    // --- the bonus screen --------------------------------------------------------------------------------
    void OnBonusGameTriggered() override;
    void UpdateBonusGameTriggered() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void UpdateBonusGameEnded() override;
    void DrawForeground() override;
    void OnBonusInput(const GUIEvent& event);
    static void BonusInputCallback(void* context, GUIEvent event);
    void InitBonusLayout();
    void HidePieceValues();
    void DestroyPieceLabels();

    // --- sounds -------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- statistics ---------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- controls for tools and benchmarks -----------------------------------------------------------------
    // Off: lines are paid on the reels' own symbols (the base game without the frame).
    void SetWildFrameOn(bool on) { wildFrameOn_ = on; }
    bool IsWildFrameOn() const { return wildFrameOn_; }

    // --- read access for tests and tools -------------------------------------------------------------------
    // The roaming wild frame: on, its cell and the walk it made this spin (SpinPriceState).
    std::vector<int64_t> GetSpinPriceState() const override {
        std::vector<int64_t> state{wildFrameOn_ ? 1 : 0, wildFrameCell_.reel, wildFrameCell_.row,
                                   static_cast<int64_t>(wildFramePath_.size())};
        for (const FrameCell& cell : wildFramePath_)
            state.insert(state.end(), {cell.reel, cell.row});
        return state;
    }
    void SetSpinPriceState(const std::vector<int64_t>& state) override {
        size_t at = 0;
        int64_t steps = 0;
        TakeSpinPriceState(state, at, &wildFrameOn_, 1);
        TakeSpinPriceState(state, at, &wildFrameCell_.reel, 1);
        TakeSpinPriceState(state, at, &wildFrameCell_.row, 1);
        TakeSpinPriceState(state, at, &steps, 1);
        wildFramePath_.assign(static_cast<size_t>(std::max<int64_t>(steps, 0)), FrameCell{});
        for (FrameCell& cell : wildFramePath_) {
            TakeSpinPriceState(state, at, &cell.reel, 1);
            TakeSpinPriceState(state, at, &cell.row, 1);
        }
    }
    const FrameCell& GetWildFrameCell() const { return wildFrameCell_; }
    const std::vector<FrameCell>& GetWildFramePath() const { return wildFramePath_; }
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetBonusLevel() const { return bonusLevel_; }
    int32_t GetSquaresToRemove() const { return squaresToRemove_; }
    int32_t GetPieceValue(int type) const { return pieceValues_[type]; }
    int64_t GetBonusTotal() const { return bonusTotal_; }
    int32_t GetBonusMultiplier() const { return bonusMultiplier_; }
    int32_t GetOrbPieceCount(int orb) const { return orbPieceCounts_[orb]; }
    int32_t GetPiecesToPlace() const { return piecesToPlace_; }
    int32_t GetPlacedCount() const { return placedCount_; }
    bool IsKingFallen() const { return kingFallen_ != 0; }
    int32_t GetTrayEntry(int k) const { return trayOrder_[k]; }
    const std::list<BonusPiece>& GetPieces() const { return pieces_; }
    const std::vector<BoardSquare>& GetSquares() const { return squares_; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    int32_t GetChosenOrb() const { return chosenOrb_; }
    static const char* PieceTypeName(int type);

    static constexpr const char* FileFolder = "../../Slots/Quessaly/Vandrix/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Vandrix/Sounds/";
    static constexpr const char* BonusImageFolder = "Vandrix/Gfx/Bonus/";
    static constexpr const char* ColourMapName = "../../Slots/Quessaly/Vandrix/Gfx/Bonus/VandrixColorMap.bmp";
    static constexpr const char* FrameImageName = "Vandrix/Gfx/SpecialWildFrame.png";
    // The teaser frames are TeaserPrefix + number + ".png", numbers 1 .. 3.
    static constexpr const char* TeaserPrefix = "Vandrix/Gfx/Teaser";
    static constexpr float TeaserFramesPerSecond = 0.25f;

protected:
    void PlayOwn(VarnixSample* sample, int volume = 100);
    void SetBonusState(int32_t state);
    bool InstaBonus() const;
    // The bonus screen's click areas, for the developers' check that every control is seen.
    void RegisterBonusControls();
    void StepPieces(uint32_t now, bool& piecesAnimating);
    void StepBonusState(uint32_t now, bool piecesAnimating, bool squaresAnimating);
    void MovePieceLabelToMeter(BonusPiece& piece);
    void RetireTrayIcon(int type);
    VarnixPoint SquareCentre(int square) const;
    float SquareScale(int square) const;
    VarnixPoint BodyPoint(int square) const;
    // Where a piece's two labels wait: above the centre of its square.
    VarnixPoint LabelPoint(int square) const;
    // Both labels of the piece back to the label point of its square (after a move, before a payout).
    void PlacePieceLabels(BonusPiece& piece);
    void LoadSymbolMovie(int symbol);

    // --- the wild frame --------------------------------------------------------------------------------
    int32_t wildFrameStep_ = 0;
    std::vector<FrameCell> wildFramePath_;
    FrameCell wildFrameCell_;
    VarnixMovingTexture wildFrameImage_;
    std::string wildFrameImageName_;
    std::unique_ptr<VarnixBinkVideo> wildOverlayMovie_;
    std::unique_ptr<VarnixBinkVideo> wildFiveOverlayMovie_;
    bool wildFrameOn_ = true;

    // --- the bonus's counters --------------------------------------------------------------------------
    int32_t bonusState_ = BonusEntryWait;
    int32_t bonusLevel_ = 0;
    int32_t squaresToRemove_ = 0;
    int32_t pieceValues_[PieceTypeCount] = {};
    int64_t bonusTotal_ = 0;
    int32_t bonusMultiplier_ = 0;
    int32_t orbPieceCounts_[OrbCount] = {};
    int32_t piecesToPlace_ = 0;
    int32_t placedCount_ = 0;
    uint8_t kingFallen_ = 0;
    int32_t trayOrder_[TraySize] = {};
    uint8_t bonusOwed_ = 0; // a bonus game ran for the spin on the reels and its total is not paid yet
    int32_t lastCounterLoop_ = -1;

    // --- the bonus screen ---------------------------------------------------------------------------------
    int32_t chosenOrb_ = -1;
    int32_t orbFrame_ = 0;
    uint32_t orbFrameTime_ = 0;
    int32_t orbVariant_[OrbCount] = {};
    uint8_t orbShown_[OrbCount] = {};
    int32_t hoveredButton_ = -1;
    int32_t hoveredSquare_ = -1;
    int32_t collectIndex_ = 0;
    std::vector<BoardSquare> squares_;
    std::list<BonusPiece> pieces_;
    VarnixMovingTexture entryOverlay_;
    VarnixMovingTexture background_;
    VarnixMovingTexture instructionPopup_;
    VarnixMovingTexture orbs_[OrbCount];
    VarnixMovingTexture orbLabels_[OrbCount];
    VarnixMovingTexture orbPrompt_;
    VarnixMovingTexture trayIcons_[TraySize];
    VarnixMovingTexture meterPanel_;
    VarnixMovingTexture modePanel_;
    VarnixMovingTexture boardPrompt_;
    VarnixMovingTexture awardScreen_;
    VarnixMovingTexture exitImages_[2];
    // Layout (normalised screen units).
    VarnixRect orbRects_[OrbCount] = {};
    VarnixPoint squareCentres_[SquareCount] = {};
    std::string squareImages_[SquareCount];
    std::string squareHoverImages_[SquareCount];
    std::vector<std::string> bonusImages_;

    // --- the bonus's fonts, texts and movies ---------------------------------------------------------------
    VarnixUserInputHandler* bonusPanel_ = nullptr; // owned by the engine's bonus-game group
    std::unique_ptr<VarnixBitmapFont> meterFont_;
    std::unique_ptr<VarnixBitmapFont> awardFonts_[PieceTypeCount];
    std::unique_ptr<VarnixBitmapFont> awardScreenFont_;
    std::unique_ptr<VarnixBitmapFont> multiplierFont_;
    std::unique_ptr<VarnixTextArea> totalMeterText_;
    std::unique_ptr<VarnixTextArea> multiplierMeterText_;
    std::unique_ptr<VarnixTextArea> awardText_;
    std::unique_ptr<VarnixBinkVideo> awardMovie_;
    std::unique_ptr<VarnixBinkVideo> backgroundMovie_;
    std::unique_ptr<VarnixBinkVideo> placementMovies_[PieceTypeCount];
    std::unique_ptr<VarnixBinkVideo> secondaryPawnMovie_;
    std::unique_ptr<VarnixBinkVideo> exitMovie_;
    std::unique_ptr<VarnixByteMap> colourMap_;

    // --- sounds --------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> bonusTriggerSounds_[3];
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> creditsSounds_[5];
    std::unique_ptr<VarnixSample> kingDropSound_;
    std::unique_ptr<VarnixSample> moveSound_;
    std::unique_ptr<VarnixSample> pickSounds_[3];
    std::unique_ptr<VarnixSample> placeSounds_[6];
    std::unique_ptr<VarnixSample> dropSounds_[3];
    std::unique_ptr<VarnixSample> squareSound_;
    std::unique_ptr<VarnixSample> transitionSound_;
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> buttonPressSound_;
};
