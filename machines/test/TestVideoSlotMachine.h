#pragma once
// A small but complete video machine for tests and benchmarks: five reels of 20 stops, three rows
// (or four), eight symbols with one wild, a scatter that pays anywhere and starts ten free spins
// from three, and a bonus symbol on reels 1, 3 and 5 that starts a timed bonus game paying a whole
// number of total bets. Its strips and pay table live in TestVideoSlotMachineTables.
//
// Tests can force the next spin's stops (needs developer mode, i.e. the marker file beside the
// game folder), fix the bonus award, and evaluate any reel position with the machine's own
// evaluation operations (EvaluateStops), which is what the exact payback walk uses.
//
// The game builds it under its own game id when the developer machines are switched on
// (app/DeveloperMachines.h), so the engine can be played and looked at without a real machine.
#include "slots/video/VideoSlotMachine.h"
#include "machines/test/TestSpinObserver.h"
#include "machines/test/TestVideoSlotMachineTables.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TestVideoSlotMachine : public VideoSlotMachine {
public:
    // An id of the game factory's table that no real machine uses.
    static constexpr int32_t GameIdTestVideoSlot = 290;
    // The 88-byte head and one feature block (the bonus game).
    static constexpr int StatsRecordSize = 112;
    // The bonus game shows for this long before it pays.
    static constexpr uint32_t BonusRevealMs = 1500;
    // The exit animation that follows the bonus game's result when its record is listed first.
    static constexpr uint32_t BonusExitMs = 1200;

    // rows 3 plays 25 lines, rows 4 plays 40.
    explicit TestVideoSlotMachine(VarnixGameEventListener* host, int rows = 3,
                                  Ogre::SceneManager* sceneManager = nullptr, OIS::Keyboard* keyboard = nullptr,
                                  OIS::Mouse* mouse = nullptr);
    ~TestVideoSlotMachine() override;

    int32_t GetGameId() override { return GameIdTestVideoSlot; }
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    void ResetMachineState() override;

    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;

    bool CheckFreeSpinsTrigger() override;
    bool CheckBonusGameTrigger() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    // Leaving during the bonus game: its award drawn now if it was not yet, the game then over.
    bool PlayOwedFeatureAtOnce() override;

    void SwitchMoneyWorld() override;
    void OnPrepareSpin() override;
    int SpinReel(int reel, float speed, int reverse) override;
    void OnReelStopped(int reel) override;
    void RecordSpinStats(bool countBet) override;

    bool IsWild(int symbol) override { return symbol == TestVideoSlotMachineTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == TestVideoSlotMachineTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == TestVideoSlotMachineTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == TestVideoSlotMachineTables::SymbolScatter; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return TestVideoSlotMachineTables::SymbolWild; }
    int GetScatterSymbol() override { return TestVideoSlotMachineTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return TestVideoSlotMachineTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return TestVideoSlotMachineTables::SymbolScatter; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetJackpotSymbol() override { return TestVideoSlotMachineTables::SymbolWild; }

    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;

    void EndStatsSession(bool leaving) override;
    void BeginStatsSession() override;

    int GetForcedStop(int reel) override;

    std::string GetMachineName() { return "Test Video Slot"; }

    // The machine's own sound files, relative to the game root.
    static std::vector<std::string> SoundFiles();
    // Its pay-chart pages (texture names), one per page.
    static constexpr const char* PayChartPageNames[3] = {"TestVideoSlot/PayChart1.jpg", "TestVideoSlot/PayChart2.jpg",
                                                         "TestVideoSlot/PayChart3.jpg"};
    static constexpr const char* ReelPlateName = "TestVideoSlot/ReelPlate.jpg";

    // --- test controls ----------------------------------------------------------------------------
    // The next spin lands on these stops (top-row strip indexes). Returns false, arming nothing,
    // when the machine is not in developer mode (forced outcomes are a developer tool).
    bool ForceNextStops(const std::array<int, 5>& stops);
    bool ForceNextOutcome(TestVideoSlotMachineTables::ForcedOutcome outcome);
    // The bonus game pays this many total bets instead of a random number (0 = random again).
    void SetBonusAward(int totalBets) { fixedBonusTotalBets_ = totalBets; }
    // On: the bonus game puts its "Bonus Paid:" record in the win list as its result shows and then
    // plays an exit animation (BonusExitMs) before the engine's pause, as machines with a closing
    // movie do; the spin's evaluation adds its own wins to that record. Off (the default): the
    // evaluation adds the record.
    void SetBonusRecordBeforeExit(bool on) { bonusRecordBeforeExit_ = on; }
    // The exit animation runs, with the bonus game's record in the list.
    bool IsInBonusExit() const { return phase_ == PhaseBonusGame && bonusRecordListed_; }
    // Puts the live reels at these stops (at rest) and evaluates them as the base game pays them
    // with the given bet and lines: the win list holds the records and the total is returned.
    // Bet, lines and a bonus award waiting to be paid are left as they were; the reels stay there.
    int64_t EvaluateStops(const int stops[5], int betPerLine, int lines) override;
    // The symbol at a visible row (1..rows) of a reel.
    int32_t GetVisibleSymbol(int reel, int row) const { return GetReel(reel).cells[row].symbol; }

    // --- what the machine saw, for the money checks ------------------------------------------------
    struct Ledger {
        int64_t betCents[2] = {};     // by money world: total bets of paid spins
        int64_t awardedCents[2] = {}; // by money world: what each settled paid spin won
        int paidSpins = 0;
        int freeSpins = 0;
        int settledSpins = 0; // paid spins whose result was settled (evaluated or paid on leaving)
        int freeSpinTriggers = 0;
        int bonusGames = 0;
        int64_t largestAward = 0; // credits
    };
    const Ledger& GetLedger() const { return *ledger_; }

    // Told of every spin as it happens (TestSpinObserver.h).
    using SpinObserver = TestSpinObserver;
    void SetSpinObserver(SpinObserver* observer) { observer_ = observer; }
    // Keep the ledger in the caller's object instead (it outlives the machine, so what the
    // machine settles while it shuts down is kept too); null goes back to the machine's own.
    void ShareLedger(Ledger* ledger) { ledger_ = ledger ? ledger : &ownLedger_; }
    int GetReelStopSoundCount() const { return reelStopSounds_; }
    int GetLastBonusAward() const { return lastBonusTotalBets_; }

private:
    int64_t PayFor(int symbol, int count) const;
    // The bonus game's award drawn and recorded, shown as its result (the game's one body for play
    // and for leaving).
    void DrawBonusAward();

    int fixedBonusTotalBets_ = 0;
    int lastBonusTotalBets_ = 0;
    bool bonusAwarded_ = false; // the bonus game has set its total; the next evaluation pays it
    bool bonusRecordBeforeExit_ = false;
    bool bonusRecordListed_ = false; // the bonus game's record is in the list; the evaluation pays it
    bool forcedStopsSet_ = false;
    std::array<int, 5> forcedStops_{};
    int reelStopSounds_ = 0;
    Ledger ownLedger_;
    Ledger* ledger_ = &ownLedger_;
    SpinObserver* observer_ = nullptr;
};
