#pragma once
// VideoSlotMordrevik (game 136, download pack 9): Martians over London on five reels of three rows,
// 20 lines and 13 symbols.
//   Lines: runs from reel 1, the wild standing in for all but the scatter and the Bonus symbol;
//   leading wilds pay on their own row when that pays more (a tie goes to the symbol's run).
//   Thessick pays from one of a kind. Scatters pay anywhere: 3, 15 or 80 total bets for 3, 4 and
//   5 or more in view.
//   Red weed (the engine's in-game bonus): the red weed on reel 1 with at least one wild in view
//   that is not sticky yet makes every wild in view sticky for the next spin; a sticky cell reads
//   as the wild on the lines (not for the scatters, not as a fresh wild).
//   Mars capsules (the engine's extra feature): the Mars symbol on reel 5 chooses one reel at
//   random; the chosen reels respin without a bet; while the respins win nothing each step adds
//   one more reel not chosen before; the first winning respin ends the feature.
//   Tripod bonus (the engine's bonus game): three or more Bonus symbols on a played line from
//   reel 1 (wilds do not help); the run's length weighs the prizes of the board.
//
// Money: the tripod bonus's win reaches the credits by its "Bonus Paid:" record in the evaluation of
// the spin that won it, once (leaving in its middle plays it out first). The capsule respins take
// no bet; a respin's win is paid and counted like a spin's, without counting a spin.
//
// This folder holds the machine's rules so far: the tables, the evaluation, the triggers, the
// sticky wilds, the capsule steps, the tripod board's deal and its picks (a pick settles at once),
// and the statistics record. Not built yet: the art, movies and sounds (loading, drawing, the weed,
// capsule, laser and explosion animations), the bonus screen's input panel, the assets manifest and
// the start-up registration; until they are, the machine is not offered in the game.
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Mordrevik/VideoSlotMordrevikTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <string>
#include <vector>

class VideoSlotMordrevik : public BonusPaidAtEvaluation<VideoSlotMachine> {
public:
    using Base = BonusPaidAtEvaluation<VideoSlotMachine>;
    enum BuildingPrize : int32_t { PrizeCredits = 0, PrizeVirus = 1, PrizeShield = 2 };
    // The value of bonusState_ while a capsule movie runs.
    static constexpr int32_t CapsuleMoviePlaying = 11;

    struct TripodBuilding {
        uint8_t revealed = 0;
        int32_t picture = 0; // 0..4 small, 5..9 big
        int32_t prize = PrizeCredits;
        int32_t amount = 0;
        float x = 0.0f, y = 0.0f;
    };

    static constexpr int32_t GameId = VideoSlotMordrevikTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotMordrevikTables::StatsRecordSize;
    static constexpr int CellRows = 6;

    VideoSlotMordrevik(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotMordrevik() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotMordrevik"; }

    // The engine's case-screen stages; the machine's own art is not loaded yet.
    void LoadStep() override;

    // --- tables ---------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2 (bonus game), 3 (red weed), 4 (Mars); any other: random stops.
    int GetForcedStop(int reel) override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotMordrevikTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotMordrevikTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotMordrevikTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override {
        return IsSymbol<VideoSlotMordrevikTables::SymbolSpecialWeed>(symbol);
    }
    bool IsExtraFeatureSymbol(int symbol) override {
        return IsSymbol<VideoSlotMordrevikTables::SymbolSpecialMars>(symbol);
    }
    int GetWildSymbol() override { return Symbol<VideoSlotMordrevikTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotMordrevikTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotMordrevikTables::SymbolScatter>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotMordrevikTables::SymbolBonus>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotMordrevikTables::SymbolSpecialWeed>(); }
    int GetExtraFeatureSymbol() override { return Symbol<VideoSlotMordrevikTables::SymbolSpecialMars>(); }

    // --- evaluation and triggers ----------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // A sticky cell reads as the wild on the lines.
    int32_t GetLineCellSymbol(int reel, int row) override;
    // The scatters shown (sticky wilds ignored); more than five pay as five.
    void EvaluateScatters() override;
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    bool CheckExtraFeatureTrigger() override;
    WinRecord MakeFeatureWin(int symbol) override;

    // --- sticky wilds and capsules --------------------------------------------------------------------
    // Sticky cells age with every paid spin and are cleared in the second spin after they stuck.
    void OnSpinStarted() override;
    // Every wild in view becomes sticky (age 0); the end of the weed growing.
    void MakeVisibleWildsSticky();
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    int GetReelStopDelay(int reel) override;
    void OnSpinWon() override;

    // --- tripod bonus play ----------------------------------------------------------------------------
    // The states of bonusState_ while the tripod bonus runs (CapsuleMoviePlaying belongs to the
    // capsules).
    enum TripodBonusState : int32_t {
        TripodOff = 0,
        TripodInstructions = 1,
        TripodPicking = 2,
        TripodFinished = 10,
    };
    void StartBonusGame() override;
    // A click on the bonus screen at (x, y) (normalised units): the instructions go, a building is
    // picked, or the finished game hands its win to the engine.
    void OnBonusClick(float x, float y);
    // The building under (x, y): the front one of two overlapping; -1 for none.
    int FindBuildingAt(float x, float y) const;
    VarnixRect GetBuildingHitRect(int index) const;
    bool IsBonusRunning() const override {
        return bonusState_ >= TripodInstructions && bonusState_ <= TripodFinished;
    }
    // Leaving mid-game: the front building left is picked until the tripod dies, and the game is
    // recorded and awarded as at its normal end.
    void PlayBonusAtOnce() override;
    bool IsShieldActive() const { return shieldActive_ != 0; }
    bool IsTripodAlive() const { return tripodAlive_ != 0; }

    // --- tripod bonus board ---------------------------------------------------------------------------
    // Places four big and eight small buildings on the 16 cells, deals 9 credit prizes, 2 viruses
    // and a shield, and the amounts (weighed by the Bonus run); sorted back row first.
    void BuildTripodBoard();

    // --- sounds (the names; the machine's own samples are not loaded yet) ------------------------------
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    // The landing sounds of the Bonus run, the red weed and the Mars symbol need the machine's own
    // samples: nothing plays yet.
    void PlayReelStopSound(int reel) override {}

    // --- statistics -----------------------------------------------------------------------------------
    void RecordSpinStats(bool countBet) override;
    bool AwardsSpinAchievements() const override { return false; }
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools --------------------------------------------------------------
    bool IsSticky(int reel, int row) const { return stickyWild_[reel][row] != 0; }
    int32_t GetStickyAge(int reel, int row) const { return stickyAge_[reel][row]; }
    bool IsMarsActive() const { return marsActive_ != 0; }
    bool IsMarsWon() const { return marsWon_ != 0; }
    bool IsCapsuleReel(int reel) const { return capsuleReels_[reel] != 0; }
    int32_t GetCapsuleReel() const { return capsuleReel_; }
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetBonusSymbolCount() const { return bonusSymbolCount_; }
    const std::vector<TripodBuilding>& GetBuildings() const { return buildings_; }

protected:
    void ClearStickyCell(int reel, int row);
    void RespinCapsuleReels();
    int CapsuleReelCount() const;

    uint8_t stickyWild_[MaxReels][CellRows] = {};
    int32_t stickyAge_[MaxReels][CellRows] = {};
    uint8_t marsActive_ = 0;
    uint8_t marsWon_ = 0;
    uint8_t capsuleReels_[MaxReels] = {};
    int32_t capsuleReel_ = 0;
    int32_t bonusState_ = 0;
    int32_t bonusSymbolCount_ = 0;
    std::vector<TripodBuilding> buildings_;
    uint8_t shieldActive_ = 0;
    uint8_t tripodAlive_ = 1;

    // A picked building's prize at once: credits into the bonus win, the shield worn, a virus
    // taking the shield or ending the game.
    void ResolvePick(int index);
    // The game's end: recorded, and its win waits for the evaluation of the spin that won it.
    void FinishTripodBonus();
};
