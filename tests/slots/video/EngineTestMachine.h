#pragma once
// A small five-reel machine for the engine's own rule tests, and a fixture that gives it a game
// root, a player, the statistics and achievement stores, a recording host and the test clock.
//
// Symbols: 0 wild, 1..5 line symbols, 6 scatter (three or more start the free spins), 7 bonus
// (three or more start the bonus game), 9 a blank that pays nothing. Tests put the reels where
// they want them (ShowStops / SetCells), script the stops of animated spins, or add a win of any
// size with `injectedWin`.
#include "app/PlayerRoster.h"
#include "engine/GameIds.h"
#include "app/SettingsClass.h"
#include "avatar/SeatRecord.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "progress/AchievementStore.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsManager.h"
#include "slots/video/VideoSlotMachine.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace EngineTest {

constexpr int TestGameId = 270; // an edition machine id, so achievements have a page
constexpr int Wild = 0, Seven = 1, Bar = 2, Bell = 3, Cherry = 4, Lemon = 5, Scatter = 6, Bonus = 7, Blank = 9;
constexpr const char* Profile = "Ulmarch";

struct PostedEvent {
    int code;
    int a;
    int b;
};

class RecordingHost : public VarnixGameEventListener {
public:
    RecordingHost() { SetProfileFolder(Profile); }
    void onGameEvent(GameEventCode event, int32_t a, int32_t b) override { events.push_back({event, a, b}); }
    bool IsMenuOpen() override { return menuOpen; }
    bool IsSwitchPending() override { return switchPending; }

    int Count(int code) const {
        int n = 0;
        for (const PostedEvent& e : events)
            n += e.code == code;
        return n;
    }
    std::vector<int> Arguments(int code) const {
        std::vector<int> out;
        for (const PostedEvent& e : events)
            if (e.code == code) out.push_back(e.a);
        return out;
    }

    std::vector<PostedEvent> events;
    bool menuOpen = false;
    bool switchPending = false;
};

class EngineTestMachine : public VideoSlotMachine {
public:
    static constexpr int RecordSize = 112;

    EngineTestMachine(VarnixGameEventListener* host, int rows = 3, OIS::Keyboard* keyboard = nullptr)
        : VideoSlotMachine(host, nullptr, keyboard, nullptr) {
        rowsWanted_ = rows;
        ResetMachineState();
        BuildPaylines();
        InitCellPositions();
        LoadReelStrips();
        LoadPayTable();
        InitReels();
        LoadStoredStats(RecordSize);
    }

    // --- the machine's game ------------------------------------------------------------------------
    int32_t GetGameId() override { return TestGameId; }

    void ResetMachineState() override {
        VideoSlotMachine::ResetMachineState();
        rows_ = rowsWanted_;
        maxLines_ = rowsWanted_ == 4 ? 40 : 25;
        stripLength_ = 32;
    }

    void LoadReelStrips() override {
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < MaxStripLength; ++i)
                reelStrips_[r][i] = i < static_cast<int>(strips[r].size()) ? strips[r][i] : Blank;
    }

    void LoadFreeSpinReelStrips() override {
        ++freeSpinStripLoads;
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < MaxStripLength; ++i)
                reelStrips_[r][i] = i < static_cast<int>(freeSpinStrip.size()) ? freeSpinStrip[i] : Blank;
    }

    void LoadPayTable() override {
        VideoSlotMachine::LoadPayTable();
        payTable_[Wild][4] = 1000;
        payTable_[Seven][2] = 5;
        payTable_[Seven][3] = 20;
        payTable_[Seven][4] = 100;
        payTable_[Bar][2] = 2;
        payTable_[Bar][3] = 10;
        payTable_[Bar][4] = 40;
        payTable_[Scatter][2] = 2;
        payTable_[Scatter][3] = 10;
        payTable_[Scatter][4] = 50;
    }

    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override {
        int paying = symbols[0];
        for (int32_t s : symbols) {
            if (s != Wild) {
                paying = s;
                break;
            }
        }
        if (paying == Scatter || paying == Bonus) return; // they pay anywhere, not on lines
        int run = 0;
        while (run < 5 && (symbols[run] == paying || symbols[run] == Wild))
            ++run;
        const int32_t amount = GetPay(paying, run) * betPerLine_;
        if (amount <= 0) return;
        WinRecord win;
        win.kind = WinKindPayline;
        win.line = line;
        win.count = run;
        win.symbols = {paying};
        win.amount = amount;
        win.text = "Line " + std::to_string(line + 1) + " Paid:" + std::to_string(amount);
        AddWin(win);
    }

    void EvaluateScatters() override {
        const int count = CountSymbolOnReels(Scatter, false);
        const int32_t amount = GetPay(Scatter, std::min(count, 5)) * betPerLine_ * linesPlayed_;
        if (amount > 0) {
            WinRecord win;
            win.kind = WinKindScatterAnywhere;
            win.line = -1;
            win.count = count;
            win.symbols = {Scatter};
            win.amount = amount;
            win.text = "Scatter Paid:" + std::to_string(amount);
            AddWin(win);
        }
        if (bonusJustPlayed) {
            bonusJustPlayed = false;
            AddWin(MakeFeatureWin(Bonus));
        }
        if (injectedWin != 0) {
            WinRecord win;
            win.kind = WinKindScatterAnywhere;
            win.line = -1;
            win.symbols = {Blank};
            win.amount = injectedWin;
            win.text = "Injected";
            AddWin(win);
            if (!keepInjectedWin) injectedWin = 0;
        }
    }

    bool CheckFreeSpinsTrigger() override {
        if (CountSymbolOnReels(Scatter, false) < 3) return false;
        freeSpinsLeft_ += freeSpinsAwarded;
        return true;
    }
    bool CheckBonusGameTrigger() override { return CountSymbolOnReels(Bonus, false) >= 3; }
    bool CheckInGameBonusTrigger() override { return false; }
    // Each free-spin round the machine was told had ended, with the total it had then; with
    // recordsFreeSpinRounds the round also goes into the record as the machines record theirs.
    void OnFreeSpinsEnded() override {
        endedFreeSpinRounds.push_back(freeSpinTotal_);
        if (recordsFreeSpinRounds) EndFreeSpinsWithAchievements();
    }
    bool CheckExtraFeatureTrigger() override { return extraFeature; }
    // The extra feature wins extraFeatureAward the moment it starts (0: it waits for the test).
    void StartExtraFeature() override {
        ++extraFeaturesStarted;
        extraFeature = false;
        extraFeatureTotal_ = extraFeatureAward;
    }

    void StartBonusGame() override {
        ++bonusGamesStarted;
        bonusGameTotal_ = bonusAward;
    }
    void UpdateBonusGameScreen() override { EndBonusGameAtOnce(); }
    // Leaving: the bonus on its screen ends as its first frame would end it.
    bool PlayOwedFeatureAtOnce() override { return EndBonusGameAtOnce(); }
    // The bonus is over as soon as it is shown: the engine's pause, then the bonus record.
    bool EndBonusGameAtOnce() {
        if (phase_ != PhaseBonusGame) return false;
        bonusJustPlayed = true;
        phase_ = PhaseBonusGameEnded;
        stateTimer_ = timeGetTime();
        return true;
    }

    bool IsWild(int symbol) override { return symbol == Wild; }
    bool IsScatter(int symbol) override { return symbol == Scatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == Bonus; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == Scatter; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Wild; }
    int GetScatterSymbol() override { return Scatter; }
    int GetBonusGameSymbol() override { return Bonus; }
    int GetFreeSpinSymbol() override { return Scatter; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetJackpotSymbol() override { return Wild; }
    void PlayReelStopSound(int reel) override { reelStopSounds.push_back(reel); }
    std::string GetSoundName(int type) override { return std::string(); }
    std::string GetReelSpinLoopName() override { return std::string(); }
    int GetForcedStop(int reel) override { return forcedStops[reel]; }

    int GetReelStopDelay(int reel) override {
        return fixedStopDelay >= 0 ? fixedStopDelay : VideoSlotMachine::GetReelStopDelay(reel);
    }

    int SpinReel(int reel, float speed, int reverse) override {
        int target = VideoSlotMachine::SpinReel(reel, speed, reverse || upwardReels[reel]);
        if (!scriptedStops.empty()) {
            target = scriptedStops.front()[reel];
            liveReels_[reel].targetStop = target;
            if (reel == reelCount_ - 1) scriptedStops.pop_front();
        }
        return target;
    }

    // Reels landed without motion (the insta-spin, free spins played as the player leaves) take the
    // next scripted stops as well, each in row 1 as a turning reel lands it.
    void DrawStopsWithoutMotion() override {
        if (scriptedStops.empty()) {
            VideoSlotMachine::DrawStopsWithoutMotion();
            return;
        }
        const std::vector<int> stops = scriptedStops.front();
        scriptedStops.pop_front();
        const int length = StripLength();
        for (int r = 0; r < reelCount_ && r < MaxReels; ++r) {
            StandReelAtStop(r, ((stops[static_cast<size_t>(r)] - 1) % length + length) % length);
            OnReelStopped(r);
        }
    }

    void OnReelStopped(int reel) override { landOrder.push_back(reel); }

    void LoadStep() override {
        if (loadProgress_ < 25)
            VideoSlotMachine::LoadStep();
        else if (loadProgress_ < 50)
            loadProgress_ += 5;
        else
            AdvanceEmptyLoadSteps();
    }

    bool ShouldCountSpin() override { return countSpins; }
    void BeginStatsSession() override { OpenStatsSession(RecordSize); }
    void EndStatsSession(bool) override { EndOneFeatureStatsSession(); }

    // --- test controls ---------------------------------------------------------------------------------
    // Sets the strips and reloads them.
    void SetStrips(const std::vector<int32_t>& strip) {
        for (auto& s : strips)
            s = strip;
        LoadReelStrips();
    }
    // Every live reel at rest with `stops[r]` in its first visible row.
    void ShowStops(const std::vector<int>& stops) {
        for (int r = 0; r < 5; ++r) {
            const int length = stripLength_;
            MoveReelToStop(r, (stops[r] - 1 + length) % length);
        }
    }
    // Writes symbols straight into the visible cells (rows 1..rows), reel by reel.
    void SetCells(const std::vector<std::vector<int32_t>>& rowsByReel) {
        for (int r = 0; r < 5; ++r)
            for (int row = 0; row < static_cast<int>(rowsByReel[r].size()); ++row)
                liveReels_[r].cells[row + 1].symbol = rowsByReel[r][row];
    }
    void SetBet(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetCredits(int64_t credits) { creditMeter_ = credits; }
    void SetPhaseForTest(int phase) { phase_ = phase; }
    void SetPending(int64_t pending) { pendingWin_ = pending; }
    void SetTriggerShowTime(int ms) { triggerShowTime_ = ms; }
    void SetDenominationForTest(int index) { denominationIndex_ = index; }
    void SetSeatBalance(int64_t cents) { seatRecord_->seatBalance = cents; }
    void ArmForcedOutcome() { forcedOutcomeArmed_ = 1; }
    uint8_t* SessionBytes() { return sessionStats_.get(); }
    int32_t BonusRounds() const { return bonusRounds_; }
    void SetBonusRounds(int n) { bonusRounds_ = static_cast<uint8_t>(n); }
    void SetBonusGameTotal(int64_t total) { bonusGameTotal_ = total; }
    void SetExtraFeatureTotal(int64_t total) { extraFeatureTotal_ = total; }
    void SetAnimationFrames(int symbol) {
        animations_[symbol].LoadFrames("Anim" + std::to_string(symbol) + ".", 1, 2, ".png", 3, 10.0f, 1, 0, 0, 0, 0);
    }
    void ForceLoaded() {
        while (GetLoadProgress() < 100)
            LoadStep();
    }
    ReelState& Reel(int r) { return liveReels_[r]; }
    using SlotMachineBase::EndSpinNow;
    // A bonus round's input panel as the machines make theirs: it takes every click and key.
    void OpenBonusInputPanel() {
        auto panel = std::make_unique<VarnixUserInputHandler>();
        panel->SetCallback(this,
                           [](void* context, GUIEvent) { ++static_cast<EngineTestMachine*>(context)->bonusInputs; });
        AddChild(panel.get());
        panel->SetInputEnabled(true);
        inGameBonusInput_ = std::move(panel);
    }
    int bonusInputs = 0;

    std::vector<int32_t> strips[5] = {std::vector<int32_t>(32, Blank), std::vector<int32_t>(32, Blank),
                                      std::vector<int32_t>(32, Blank), std::vector<int32_t>(32, Blank),
                                      std::vector<int32_t>(32, Blank)};
    std::vector<int32_t> freeSpinStrip = std::vector<int32_t>(32, Blank); // every reel in free spins
    std::deque<std::vector<int>> scriptedStops;
    // Reels started in the engine's reverse motion (the strip scrolling upwards).
    bool upwardReels[5] = {};
    std::vector<int> forcedStops = {0, 0, 0, 0, 0};
    std::vector<int> landOrder;
    std::vector<int> reelStopSounds;
    int fixedStopDelay = -1;
    int freeSpinsAwarded = 3;
    int64_t bonusAward = 0;
    int32_t injectedWin = 0;
    bool keepInjectedWin = false;
    bool bonusJustPlayed = false;
    bool extraFeature = false;
    bool countSpins = true;
    bool recordsFreeSpinRounds = false;
    int bonusGamesStarted = 0;
    int extraFeaturesStarted = 0;
    int64_t extraFeatureAward = 0;
    std::vector<int64_t> endedFreeSpinRounds;
    int freeSpinStripLoads = 0;

private:
    int rowsWanted_ = 3;
};

// A fresh game root with one current player, the statistics and achievement stores, the test
// clock and a recording host. Each test builds its machines itself.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr int64_t StartRealBalance = 1234500;
    static constexpr int64_t StartDreamBalance = 777700;

    void SetUp() override {
        Platform::SetTestClock(1000000);
        Platform::SetTestWallClock(1700000000);
        roster.LoadProfile(Profile);
        playerId = roster.CreatePlayer("Ann", 1, nullptr);
        roster.SetCurrentPlayer(playerId);
        roster.SetCurrentRealWorldBalance(StartRealBalance);
        roster.SetCurrentDreamWorldBalance(StartDreamBalance);
        roster.SaveCurrentPlayer();
        achievements.SetProfileFolder(Profile);
        GetSettings()->moneyWorld = 0;
        GetSettings()->reelSpinSoundOn = true;
        Platform::TakeShownMessageBoxes();
    }

    void TearDown() override {
        Platform::TakeShownMessageBoxes();
        GetSettings()->moneyWorld = 0;
        Platform::ClearTestClock();
        Platform::ClearTestWallClock();
    }

    std::unique_ptr<EngineTestMachine> MakeMachine(int rows = 3, OIS::Keyboard* keyboard = nullptr) {
        auto machine = std::make_unique<EngineTestMachine>(&host, rows, keyboard);
        machine->ForceLoaded();
        return machine;
    }

    // Advances the clock frame by frame, updating the machine.
    void Step(VideoSlotMachine& machine, uint32_t ms, uint32_t frameMs = 16) {
        for (uint32_t t = 0; t < ms; t += frameMs) {
            Platform::AdvanceTestClock(frameMs);
            machine.UpdateFrame(frameMs / 1000.0f);
        }
    }
    // Frames until the predicate holds; false when it did not within maxMs.
    bool RunUntil(VideoSlotMachine& machine, const std::function<bool()>& done, uint32_t maxMs = 60000,
                  uint32_t frameMs = 16) {
        for (uint32_t t = 0; t <= maxMs; t += frameMs) {
            if (done()) return true;
            Platform::AdvanceTestClock(frameMs);
            machine.UpdateFrame(frameMs / 1000.0f);
        }
        return done();
    }

    // Types the dollars and inserts them.
    void Insert(VideoSlotMachine& machine, const std::string& dollars) {
        machine.SetAmountText(dollars);
        machine.DoCommand(CommandInsertMoney);
    }

    PlayerRecord StoredRecord() {
        PlayerRecord record;
        roster.ReadPlayerRecord(1, playerId, record, PlayerRecordTypePlayer);
        return record;
    }

    std::string DeveloperMarkerPath() const { return root.Path("bin/KMZ470.bin"); }
    void CreateDeveloperMarker() const { std::ofstream(DeveloperMarkerPath()) << "x"; }

    TempGameRoot root;
    PlayerRoster roster;
    StatsManager stats{nullptr, Profile};
    AchievementStore achievements;
    RecordingHost host;
    int playerId = -1;
};

} // namespace EngineTest
