#pragma once
// VideoSlotRavolet (game 115): a prison break on five reels of three rows, 15 lines and 16 symbols.
// A downloaded machine: textures under "Downloads/Downloads08/Ravolet/Gfx/", sounds, fonts and
// movies under "../../Slots/Downloads/Downloads08/Ravolet/".
//
// Lines: runs from reel 1. The wild (reels 2 to 4) stands in for any paying symbol; a run that a
// wild helped make pays double in the base game. In free spins every line win is doubled at least,
// plus 2 when a wild helped, plus the marked-cell bonus when the escaped prisoner's cell lies on the
// run; that cell reads as a wild-like 99. Towers, free-spin symbols and scatters never pay on a line.
//
// Feature triggers (CheckFeatureTriggers): during free spins the prisoner moves first when he is off
// the reels; then three or more scatters (not the one under the prisoner) choose the scatter pick;
// towers A, B and C on reels 1, 3 and 5 in any rows the tower bonus; outside free spins the
// free-spin prisoner on reel 1 and cop on reel 5 the free spins. During free spins a chase is due
// after every spin (CheckChaseTrigger).
//
// Files of the class: VideoSlotRavolet.cpp (construction, tables, loading of the reel art, symbols,
// developer outcomes, feature records), ...Evaluation.cpp (the line rule and the trigger rules),
// ...Stats.cpp (the 160-byte statistics record, its sessions and its page).
#include "machines/downloads/Ravolet/VideoSlotRavoletTables.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <string>
#include <vector>

class StatsPageLines;

class VideoSlotRavolet : public VideoSlotMachine {
public:
    // Which feature the last trigger check chose.
    enum RavoletFeatureKind : int32_t {
        RavoletScatterPick = 0,   // three or more scatters
        RavoletTowerBonus = 1,    // towers A, B and C
        RavoletFreeSpinStart = 2, // the free-spin prisoner on reel 1 and cop on reel 5
        RavoletPrisonerMove = 3,  // in free spins: the escaped prisoner moves to a new cell
        RavoletChase = 4,         // in free spins: the cop chase after the spin
    };

    static constexpr int32_t GameId = 115;
    // Head (88), then the bonus block (88), the scatter block (112) and the free-spin block (136).
    static constexpr int StatsRecordSize = 160;
    static constexpr size_t BonusBlockOffset = 88;
    static constexpr size_t ScatterBlockOffset = 112;
    static constexpr size_t FreeSpinBlockOffset = 136;
    static constexpr int32_t StartingMarkedCellBonus = 2;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads08/Ravolet/";
    static constexpr const char* ImageFolder = "Downloads/Downloads08/Ravolet/Gfx/";

    VideoSlotRavolet(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotRavolet() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Ravolet"; }

    // --- loading -------------------------------------------------------------------------------------
    // The engine's stages, then the reel plate, the symbols, the pay-chart pages and the line-bet
    // overlays.
    void LoadStep() override;

    // --- tables --------------------------------------------------------------------------------------
    // The engine's defaults, then 15 lines, 5 a line, 3 pages, 64 stops and the feature state at rest.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;
    // A spin starts: the chase is due in free spins, the scatter check is back on.
    void OnSpinStarted() override;

    // --- symbols -------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotRavoletTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotRavoletTables::SymbolScatter>(symbol); }
    bool IsInGameBonusSymbol(int symbol) override { return IsSymbol<VideoSlotRavoletTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotRavoletTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotRavoletTables::SymbolScatter>(); }
    // The feature kind, not a symbol, chooses the trigger's record.
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotRavoletTables::SymbolFreeSpinCop>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotRavoletTables::SymbolPrisoner>(); }

    // --- evaluation (VideoSlotRavoletEvaluation.cpp) -----------------------------------------------------
    // The engine's collection of each played line's symbols, with the marked cell read as 99 in
    // free spins.
    void EvaluatePaylines() override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // No scatter pays.
    void EvaluateScatters() override {}
    // The feature records: the scatter pick's "In Game Bonus Paid:", the tower bonus's "Bonus Paid:",
    // the free spins' "Free Spins Paid:"; an empty record otherwise.
    WinRecord MakeFeatureWin(int symbol) override;

    // The trigger rules after the reels stop, in order (prisoner move, scatter pick, tower bonus,
    // free-spin start); the first that holds sets the feature kind and answers true.
    bool CheckFeatureTriggers();
    // In free spins with the chase due: the feature kind becomes the chase.
    bool CheckChaseTrigger();
    // Visible scatters, without the cell under the prisoner while he is on the reels in free spins.
    int CountTriggerScatters();

    // --- statistics (VideoSlotRavoletStats.cpp) ------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // A tower bonus collected: its win into the bonus block, the session window refreshed.
    void RecordBonusGameRound();
    // A finished free-spin round into the free-spin block.
    void OnFreeSpinsEnded() override;
    // The page of game 115: the common rows, then the bonus, scatter and free-spin blocks.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- sounds: none of the machine's own yet -------------------------------------------------------------
    void PlayReelStopSound(int) override {}
    std::string GetSoundName(int) override { return std::string(); }
    std::string GetReelSpinLoopName() override { return std::string(); }

    // --- read access for tests and tools ---------------------------------------------------------------------
    int32_t GetFeatureKind() const { return featureKind_; }
    int32_t GetMarkedReel() const { return markedReel_; }
    int32_t GetMarkedRow() const { return markedRow_; }
    int32_t GetMarkedCellBonus() const { return markedCellBonus_; }
    bool IsMarkedCellShown() const { return markedCellShown_; }
    bool IsChaseDue() const { return chaseDue_; }
    bool IsScatterCheckOff() const { return scatterCheckOff_; }

protected:
    // The marked cell lies on line `line` at a reel below `run` (reels counted from 0).
    bool MarkedCellOnRun(int line, int run) const;

    int32_t featureKind_ = RavoletScatterPick;
    int32_t markedReel_ = -1; // 0..4, -1 none
    int32_t markedRow_ = -1;  // 1..3, -1 none
    int32_t markedCellBonus_ = StartingMarkedCellBonus;
    bool markedCellShown_ = false;
    bool chaseDue_ = true;
    bool scatterCheckOff_ = false;
    std::vector<int32_t> lineScratch_; // the symbols of one line, for EvaluatePaylines
};
