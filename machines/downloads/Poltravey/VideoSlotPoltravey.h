#pragma once
// VideoSlotPoltravey (game 130, download pack 9): a railway through a gem mine on five reels of four
// rows, 40 lines and 14 symbols.
//   Window: a reel at stop s shows stop s + r of its strip in row r (rows 1..4); the developer's
//   forced stops are stops of that window (the reel's cell above the window shows stop s).
//   Lines: a run from reel 1 with the wilds (11 and the doubling wild 13) standing in for all but
//   the scatter. Leading wilds pay on their own when that pays strictly more; a doubling wild anywhere
//   in the run doubles the line (it lengthens the run but not the count of leading wilds). Nine and
//   Ten pay from two of a kind. Scatters pay anywhere: 3, 15 or 50 total bets for 3, 4, 5 or more.
//   Free spins: 3, 4 or 5 Bonus symbols give 10, 12 or 15 on strips without Bonus symbols; every
//   line and scatter win is doubled.
//   Train reels: each row is a train of cars running across the window; the drawn outcome rides in
//   its last five cars. In free spins each train is pulled in by an engine car, and the trains of
//   rows 2 and 4 run right to left, so those rows land mirrored (the symbol drawn for reel 1 stands
//   on reel 5).
//   Wild diamond drop (the engine's in-game bonus, at once): a wild in rows 1..3 drops a diamond down
//   its reel; the cells below it become wilds, the wilds below it doubling wilds, the scatter and
//   the Bonus symbol stay as they are. The spin is paid after the drop with those cells. It runs in
//   the base game, in free spins and on the spin that started the free spins once they end, whose
//   "Free Spins Paid:" record is shown again before that spin is paid.
//
// Money: the free spins' total reaches the credits through the engine's "Free Spins Paid:" record with
// the spin that started them. Leaving pays the spin on the reels with the drop it decides (a train
// still running lands first; the drop under way ends at once), and free spins left are played at once
// with their drops.
//
// Files of the class: VideoSlotPoltravey.cpp (construction, tables, evaluation, triggers, statistics,
// leaving), ...Trains.cpp (the train reels), ...DiamondDrop.cpp (the drop), ...Loading.cpp (loading,
// release and sounds); the tables in VideoSlotPoltraveyTables.{h,cpp}.
#include "engine/MoveableItem.h"
#include "machines/downloads/Poltravey/VideoSlotPoltraveyTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/ReelCell.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixSample;

class VideoSlotPoltravey : public ImmediateInGameBonus<VideoSlotMachine> {
public:
    using Base = ImmediateInGameBonus<VideoSlotMachine>;

    static constexpr int32_t GameId = VideoSlotPoltraveyTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotPoltraveyTables::StatsRecordSize;
    static constexpr int TrainCount = VideoSlotPoltraveyTables::RowCount;

    // One visible row's train: how far it has run this spin, where it stops, and its cars (car 0 in
    // front), one symbol a car with the display state of a reel cell.
    enum TrainState : int32_t { TrainIdle = 0, TrainWaiting = 1, TrainMoving = 4 };
    struct TrainRow {
        int32_t state = TrainIdle;
        float position = 0.0f; // screen widths run
        float target = 0.0f;   // the position at which it stops
        float speed = 0.0f;    // screen widths a second
        uint32_t lastUpdate = 0;
        std::vector<ReelCell> cars;
    };
    // One flag a reel and cell (cell 0 above the window, rows 1..4, cell 5 below).
    using CellSet = uint8_t[5][6];

    VideoSlotPoltravey(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotPoltravey() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotPoltravey"; }

    // --- tables -------------------------------------------------------------------------------------
    // The engine's defaults, then 4 rows, 40 lines, 4 pages; no drop on the reels.
    void ResetMachineState() override;
    void LoadPayTable() override;
    // The Real World strips, with the Dream World's stops changed when that world is played.
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    // Outcomes 2..4 from the table (outcome 2 has its own row in free spins); stops of the window.
    int GetForcedStop(int reel) override;
    std::string GetFreeSpinReelPlateName() override { return freeSpinPlateName_; }

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override {
        return symbol == VideoSlotPoltraveyTables::SymbolWild || symbol == VideoSlotPoltraveyTables::SymbolDoubleWild;
    }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotPoltraveyTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    // Every symbol counts as a free-spin symbol (its record and its sound are the free spins').
    bool IsFreeSpinSymbol(int) override { return true; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotPoltraveyTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotPoltraveyTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotPoltraveyTables::SymbolScatter>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotPoltraveyTables::SymbolBonus>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation -----------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The cells the drop has turned read as the wild (11) or the doubling wild (13).
    int32_t GetLineCellSymbol(int reel, int row) override;
    // The scatters anywhere, doubled in free spins (AddScatterAnywhereWin).
    void EvaluateScatters() override;
    bool CheckFreeSpinsTrigger() override;

    // --- the train reels (VideoSlotPoltraveyTrains.cpp) -----------------------------------------------
    // The engine's reels, then every train standing with its row's cells on it (InitTrainRows).
    void InitReels() override;
    // Every train standing with the row's cells on it, reel 5 in front.
    void InitTrainRows();
    void StartSpin() override;
    void UpdateReelMotion() override;
    void UpdateSpinning() override;
    // The trains still running arrive at once, without their sounds (leaving, settling).
    void LandReelsNow() override;
    // A new spin landed at once: its stops drawn as a spin draws them and the cells written as the
    // trains would write them (mirrored rows in free spins).
    void LandNewSpinNow() override;
    // A reel moved to a stop; while EvaluateStops prices stops in free spins the window is the one the
    // trains land there: rows 2 and 4 read mirrored (the stop of reel 6 - k for reel k).
    void MoveReelToStop(int reel, int stop) override;
    void PlayReelStopSound(int reel) override;
    void DrawReelSymbols() override;
    void DrawSavedReels() override;

    // --- the wild diamond drop (VideoSlotPoltraveyDiamondDrop.cpp) -------------------------------------
    // A wild (11) in row 1, 2 or 3 of some reel.
    bool CheckInGameBonusTrigger() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void EndInGameBonusScreen() override;
    void OnSpinStarted() override;
    void OnFreeSpinsFinishing() override;
    // The free spins' record kept for a drop on the restored reels; the round into the record.
    void OnFreeSpinsEnded() override;
    // The stops as a spin that lands on them is paid: the window the trains land (in free spins rows
    // 2 and 4 mirrored), then a wild in rows 1..3 drops its diamond (the stops fix it, in the base game
    // and in free spins); the cells an earlier spin's drop turned play no part.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // The developer's features off: the drop the stops fix turns its cells at once, so the spin pays
    // as play pays it.
    void OnReelsStopped() override;
    // A reel's column as a spin's stop shows it (ExactPayback): below a wild in rows 1..3, a wild turns
    // doubling and any other symbol but the scatter and the Bonus symbol turns wild.
    static void DiamondDropColumn(int reel, int stop, std::vector<int32_t>& column);
    // Works out the drop's cells from the window (no movie, nothing shown).
    void ComputeDiamondCells();
    // The drop's cells shown at once, as its end shows them.
    void ShowDroppedCells();
    void ClearDiamondCells();

    // --- leaving ----------------------------------------------------------------------------------------
    // Leaving: the engine lands a spin still turning (its drop starts as the reels' stop starts it)
    // and settles what is owed; the restored spin after free spins is paid with the drop it shows.
    void CashOut(bool leaving) override;
    // Leaving (the engine asks while it settles): a drop under way ends at once (EndDiamondDropAtOnce).
    bool PlayOwedFeatureAtOnce() override;
    // A free spin played at once: its drop shown at once before it is evaluated.
    void EvaluateFreeSpinAtOnce() override;

    // --- loading, release and sounds (VideoSlotPoltraveyLoading.cpp) ------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- statistics -----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools --------------------------------------------------------------
    const TrainRow& GetTrain(int row) const { return trains_[row < 0 ? 0 : row >= TrainCount ? TrainCount - 1 : row]; }
    bool IsDiamondCell(int reel, int row) const { return InSet(diamondCells_, reel, row); }
    bool IsDroppedWildCell(int reel, int row) const { return InSet(droppedWildCells_, reel, row); }
    bool IsDoubleWildCell(int reel, int row) const { return InSet(doubleWildCells_, reel, row); }
    bool IsShownWildCell(int reel, int row) const { return InSet(shownWildCells_, reel, row); }
    bool IsShownDoubleWildCell(int reel, int row) const { return InSet(shownDoubleWildCells_, reel, row); }
    bool IsDiamondDropRunning() const { return diamondDropRunning_ != 0; }
    bool IsOverlayFadeStarted() const { return overlayFadeStarted_ != 0; }
    bool HasSavedFreeSpinWin() const { return hasSavedFreeSpinWin_; }
    VarnixBinkVideo* GetDiamondDropMovie() const { return diamondDropMovie_.get(); }
    // The machine's own sounds as they were asked to play ("horn", "bell", "wild", "bonus 1".."bonus 5"),
    // also without sound files.
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    static std::string Gfx(const std::string& name);
    static std::string Sound(const std::string& name);
    static bool InSet(const CellSet& set, int reel, int row) {
        return reel >= 0 && reel < 5 && row >= 0 && row < 6 && set[reel][row] != 0;
    }
    // A reel's stop for the spin: the developer outcome, the current stop when stepping, or a draw.
    int ChooseStop(int reel);
    // Cell r of every reel written from the train of row r as it stops.
    void LandTrain(int row);
    void DrawCellSymbol(int reel, int cell, const ReelCell& shown, float alpha, bool withOverlays);
    void DrawTrain(int row);
    void PlayOwnSound(VarnixSample* sample, const char* name);
    // The drop ended: its cells shown, the free spins' record back in the list.
    void FinishDiamondDrop();
    // The drop ended at once and its spin evaluated (the developer's insta-spin, auto play, leaving).
    void EndDiamondDropAtOnce();

    TrainRow trains_[TrainCount];
    CellSet diamondCells_ = {};
    CellSet droppedWildCells_ = {};
    CellSet doubleWildCells_ = {};
    CellSet shownWildCells_ = {};
    CellSet shownDoubleWildCells_ = {};
    uint8_t diamondDropRunning_ = 0;
    // EvaluateStops is pricing stops (the reels moved to them read the trains' window).
    bool pricingStops_ = false;
    uint8_t overlayFadeStarted_ = 0;
    MoveableItem overlayFade_;
    bool hasSavedFreeSpinWin_ = false;
    WinRecord savedFreeSpinWin_;
    bool leaving_ = false;

    std::string blurredSymbolNames_[VideoSlotPoltraveyTables::SymbolCount];
    std::string hitchSpacerNames_[2];
    std::string wildOverlayName_, wild2XOverlayName_;
    std::string engineCarName_, engineCarReverseName_;
    std::string freeSpinPlateName_;
    std::unique_ptr<VarnixBinkVideo> diamondDropMovie_;
    std::unique_ptr<VarnixSample> bonusTriggerSamples_[VideoSlotPoltraveyTables::BonusTriggerSoundCount];
    std::unique_ptr<VarnixSample> trainLoopSample_, wildSample_, trainHornSample_, trainBellSample_;
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
