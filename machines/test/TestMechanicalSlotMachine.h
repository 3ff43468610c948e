#pragma once
// A small but complete stepper-reel machine for tests and benchmarks, in two variants: three reels
// with five lines of up to 25 coins (game id 292) and four reels with nine lines of up to 11 (293). Eight symbols and a
// blank on strips of 64 entries: a wild that stands in for the five line symbols, a cherry that also pays one and two
// of a kind, a free-spin symbol (three or more in view start five free spins on richer strips) and a bonus symbol on
// the first and last reel (in view on both starts a timed bonus game that pays a whole number of total bets). Its
// strips and pay tables live in TestMechanicalSlotMachineTables.
//
// Tests can force the next spin's targets (developer mode only), fix the bonus award and evaluate
// any reel position with the machine's own line evaluation (EvaluateTargets), which is what the
// exact payback walk uses.
//
// The game builds it under its own game ids when the developer machines are switched on
// (app/DeveloperMachines.h) and the developer marker names one of them.
#include "machines/test/TestMechanicalSlotMachineTables.h"
#include "machines/test/TestSpinObserver.h"
#include "slots/mechanical/MechanicalSlotMachine.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TestMechanicalSlotMachine : public MechanicalSlotMachine {
public:
    // Ids of the game factory's developer table that no real machine uses.
    static constexpr int32_t GameIdTestMechanicalThreeReel = 292;
    static constexpr int32_t GameIdTestMechanicalFourReel = 293;
    // The 88-byte head and one feature block (the bonus game, mechanical order).
    static constexpr int StatsRecordSize = 112;
    // The bonus game shows for this long before it draws its award; with the award left on show
    // (SetBonusStaysOpen), the award shows this long more before the game closes and pays.
    static constexpr uint32_t BonusRevealMs = 1500;
    static constexpr uint32_t BonusShowMs = 1200;

    // 3 or 4 reels (any other count makes the three-reel machine).
    explicit TestMechanicalSlotMachine(VarnixGameEventListener* host, int reelCount = 3,
                                       Ogre::SceneManager* sceneManager = nullptr, OIS::Keyboard* keyboard = nullptr,
                                       OIS::Mouse* mouse = nullptr);
    ~TestMechanicalSlotMachine() override;

    int32_t GetGameId() override;
    void LoadStep() override;

    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    void ResetMachineState() override;

    void EvaluateLine(const std::vector<MechanicalReelCell*>& cells, int line) override;
    void EvaluatePaylines() override;
    void ReservedMachineHook() override {}

    bool CheckFreeSpinsTrigger() override;
    bool CheckBonusGameTrigger() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    // Leaving during the bonus game: its award drawn now if it was not yet, the game then closed.
    bool PlayOwedFeatureAtOnce() override;

    void OnPrepareSpin() override;
    void SpinReel(int reel, float speed) override;
    void OnReelStopped(int reel) override;
    void OnReelsStopped() override;
    void RecordSpinStats(bool countBet) override;
    void SwitchMoneyWorld() override;

    bool IsWild(int symbol) override { return symbol == TestMechanicalSlotMachineTables::SymbolWild; }
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == TestMechanicalSlotMachineTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == TestMechanicalSlotMachineTables::SymbolFreeSpins; }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsBlankSymbol(int symbol) override { return symbol == TestMechanicalSlotMachineTables::SymbolBlank; }
    int GetBlankSymbol() override { return TestMechanicalSlotMachineTables::SymbolBlank; }
    int GetWildSymbol() override { return TestMechanicalSlotMachineTables::SymbolWild; }
    int GetScatterSymbol() override { return -1; }
    int GetBonusGameSymbol() override { return TestMechanicalSlotMachineTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return TestMechanicalSlotMachineTables::SymbolFreeSpins; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetJackpotSymbol() override { return TestMechanicalSlotMachineTables::SymbolWild; }

    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;

    void EndStatsSession(bool leaving) override;
    void BeginStatsSession() override;

    int GetForcedStop(int reel) override;

    // The machine's own sound files, relative to the game root.
    static std::vector<std::string> SoundFiles();
    static constexpr const char* PayChartPageNames[2] = {"TestMechanicalSlot/PayChart1.jpg",
                                                         "TestMechanicalSlot/PayChart2.jpg"};
    static constexpr const char* PayGlassNames[2] = {"TestMechanicalSlot/PayGlass3.png",
                                                     "TestMechanicalSlot/PayGlass4.png"};

    // --- test controls ----------------------------------------------------------------------------
    // The next spin brings these strip entries to the reels' middle rows. Returns false, arming
    // nothing, when the machine is not in developer mode (forced outcomes are a developer tool).
    bool ForceNextTargets(const std::array<int, 4>& targets);
    bool ForceNextOutcome(TestMechanicalSlotMachineTables::ForcedOutcome outcome);
    // The bonus game pays this many total bets instead of a random number (0 = random again).
    void SetBonusAward(int totalBets) { fixedBonusTotalBets_ = totalBets; }
    // On: the bonus game leaves its award on show, not yet paid, for BonusShowMs before it closes
    // and the evaluation pays it. Off (the default): it closes as it draws the award.
    void SetBonusStaysOpen(bool on) { bonusStaysOpen_ = on; }
    // The award is drawn and on show, the game still open.
    bool IsShowingBonusAward() const { return phase_ == featurePhases_.bonusGame && bonusShown_; }
    // Puts the reels at rest with these entries in their middle rows and evaluates them as the base
    // game pays them at the given bet and lines: the win list holds the records and the total is
    // returned. Bet, lines and a bonus award waiting to be paid are left as they were.
    int64_t EvaluateTargets(const std::array<int, 4>& targets, int betPerLine, int lines);
    const TestMechanicalSlotMachineTables::MachineTables& GetTables() const { return *tables_; }

    // --- what the machine saw, for the money checks ------------------------------------------------
    struct Ledger {
        int64_t betCents[2] = {};
        int64_t awardedCents[2] = {};
        int paidSpins = 0;
        int freeSpins = 0;
        int settledSpins = 0;
        int freeSpinTriggers = 0;
        int bonusGames = 0;
        int64_t largestAward = 0; // credits
    };
    const Ledger& GetLedger() const { return *ledger_; }
    // Told of every spin (TestSpinObserver.h); a reel's outcome is the entry in its middle row,
    // and the reels this variant does not have report 0.
    void SetSpinObserver(TestSpinObserver* observer) { observer_ = observer; }
    void ShareLedger(Ledger* ledger) { ledger_ = ledger ? ledger : &ownLedger_; }
    int GetReelStopSoundCount() const { return reelStopSounds_; }
    int GetLastBonusAward() const { return lastBonusTotalBets_; }

private:
    int64_t PayFor(int symbol, int count) const;
    // The bonus game's award drawn and recorded, on show (the game's one body for play and for
    // leaving); the evaluation that closes the game pays it.
    void DrawBonusAward();

    const TestMechanicalSlotMachineTables::MachineTables* tables_;
    int fixedBonusTotalBets_ = 0;
    int lastBonusTotalBets_ = 0;
    bool bonusAwarded_ = false; // the bonus game has set its total; the next evaluation pays it
    bool bonusShown_ = false;     // the award is drawn and on show
    bool bonusStaysOpen_ = false; // the award stays on show before the game closes
    bool forcedTargetsSet_ = false;
    std::array<int, 4> forcedTargets_{};
    int reelStopSounds_ = 0;
    Ledger ownLedger_;
    Ledger* ledger_ = &ownLedger_;
    TestSpinObserver* observer_ = nullptr;
};
