#pragma once
// A small but complete honeycomb machine for tests and benchmarks: five columns of 20 stops, eight
// symbols with one wild, a scatter that pays anywhere in the 19 cells and starts ten free spins from
// three, and a bonus symbol on columns 1, 3 and 5 that starts a timed bonus game paying a whole
// number of total bets. Its strips and pay table live in TestHexagonSlotMachineTables.
//
// Tests can force the next spin's stops (needs developer mode, i.e. the marker file beside the
// game folder), fix the bonus award, and evaluate any reel position with the machine's own
// evaluation operations (EvaluateStops), which is what the exact payback walk uses.
//
// The game builds it under its own game id when the developer machines are switched on
// (app/DeveloperMachines.h) and the developer marker names that id, so the honeycomb engine can be
// played and looked at without the real machine.
#include "slots/hexagon/HexagonSlotMachine.h"
#include "machines/test/TestSpinObserver.h"
#include "machines/test/TestHexagonSlotMachineTables.h"

#include <array>
#include <list>
#include <cstdint>
#include <string>
#include <vector>

class TestHexagonSlotMachine : public HexagonSlotMachine {
public:
    // An id of the game factory's table that no real machine uses.
    static constexpr int32_t GameIdTestHexagonSlot = 291;
    // The 88-byte head and one feature block (the bonus game).
    static constexpr int StatsRecordSize = 112;
    // The bonus game shows for this long before it pays.
    static constexpr uint32_t BonusRevealMs = 1500;

    // 25 lines (the engine's default) or every one of the 36.
    explicit TestHexagonSlotMachine(VarnixGameEventListener* host, int maxLines = 25,
                                    Ogre::SceneManager* sceneManager = nullptr, OIS::Keyboard* keyboard = nullptr,
                                    OIS::Mouse* mouse = nullptr);
    ~TestHexagonSlotMachine() override;

    int32_t GetGameId() override { return GameIdTestHexagonSlot; }
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    void ResetMachineState() override;

    void EvaluateLine(const std::list<ReelCell>& cells, int line) override;
    void EvaluateScatters() override;

    bool CheckFreeSpinsTrigger() override;
    bool CheckBonusGameTrigger() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    // Leaving during the bonus game: its award drawn at once.
    bool PlayOwedFeatureAtOnce() override;

    void SwitchMoneyWorld() override;
    void OnPrepareSpin() override;
    int SpinReel(int reel, float speed, int direction) override;
    void OnReelStopped(int reel) override;
    void RecordSpinStats(bool countBet) override;

    bool IsWild(int symbol) override { return symbol == TestHexagonSlotMachineTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == TestHexagonSlotMachineTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == TestHexagonSlotMachineTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == TestHexagonSlotMachineTables::SymbolScatter; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return TestHexagonSlotMachineTables::SymbolWild; }
    int GetScatterSymbol() override { return TestHexagonSlotMachineTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return TestHexagonSlotMachineTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return TestHexagonSlotMachineTables::SymbolScatter; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetJackpotSymbol() override { return TestHexagonSlotMachineTables::SymbolWild; }

    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;

    void EndStatsSession(bool leaving) override;
    void BeginStatsSession() override;

    int GetForcedStop(int reel) override;

    std::string GetMachineName() { return "Test Honeycomb Slot"; }

    // The machine's own sound files, relative to the game root.
    static std::vector<std::string> SoundFiles();
    // Its pay-chart pages (texture names), one per page.
    static constexpr const char* PayChartPageNames[3] = {
        "TestHexagonSlot/PayChart1.jpg", "TestHexagonSlot/PayChart2.jpg", "TestHexagonSlot/PayChart3.jpg"};
    static constexpr const char* ReelPlateName = "TestHexagonSlot/ReelPlate.jpg";

    // --- test controls ----------------------------------------------------------------------------
    // The next spin lands on these stops (the strip index in each column's cell 1). Returns false, arming nothing,
    // when the machine is not in developer mode (forced outcomes are a developer tool).
    bool ForceNextStops(const std::array<int, 5>& stops);
    bool ForceNextOutcome(TestHexagonSlotMachineTables::ForcedOutcome outcome);
    // The bonus game pays this many total bets instead of a random number (0 = random again).
    void SetBonusAward(int totalBets) { fixedBonusTotalBets_ = totalBets; }
    // Puts the columns at these stops (at rest, each with the stop in its cell 1) and evaluates them
    // as the base game pays them with the given bet and lines: the win list holds the records and
    // the total is returned. Bet, lines and a bonus award waiting to be paid are left as they were;
    // the columns stay there.
    int64_t EvaluateStops(const int stops[5], int betPerLine, int lines) override;
    // The symbol in a cell (row 0..6) of a column.
    int32_t GetCellSymbol(int reel, int row) const { return GetReel(reel).cells[row].symbol; }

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
    // The bonus game's award drawn and recorded, shown as its result (the game's one body for play
    // and for leaving).
    void DrawBonusAward();
    int64_t PayFor(int symbol, int count) const;

    int fixedBonusTotalBets_ = 0;
    int lastBonusTotalBets_ = 0;
    bool bonusAwarded_ = false; // the bonus game has set its total; the next evaluation pays it
    bool forcedStopsSet_ = false;
    std::array<int, 5> forcedStops_{};
    int reelStopSounds_ = 0;
    int wantedLines_ = 25;
    Ledger ownLedger_;
    Ledger* ledger_ = &ownLedger_;
    SpinObserver* observer_ = nullptr;
};
