#pragma once
// The Quavenor machine with the hands a test needs: the window and the reels' stops set directly,
// the bet and lines, the two features opened as the engine opens them, their state and fighters
// set, the pointer on a coin or move box and the left button as the bonus panel passes it on.
#include "engine/GUIEvent.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace QuavenorTesting {

namespace T = VideoSlotQuavenorTables;

class QuavenorProbe : public FiveReelVideoProbe<VideoSlotQuavenor> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotQuavenor::SetPhase;

    // The in-game bonus as the engine opens it after its trigger.
    void EnterInGameBonus() {
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        EnableGroup(inGameBonusInput_.get(), true);
        ClearWins();
        SetAllCellStates(CellShown);
        StartInGameBonus();
    }
    // The bonus round as the engine opens it after its trigger.
    void EnterBonusRound() {
        SetPhase(PhaseBonusGame);
        screen_ = ScreenBonusGame;
        EnableGroup(bonusGameInput_.get(), true);
        ClearWins();
        StartBonusGame();
    }
    void SetFeatureState(int32_t state) { featureState_ = state; }
    void SetFeatureTotal(int32_t credits) { featureTotal_ = credits; }
    void SetOutcome(int reel, int cell, int outcome) { fightCells_[reel][cell].outcome = outcome; }
    void SetAllOutcomes(int outcome) {
        for (auto& reel : fightCells_)
            for (QuavenorFightCell& cell : reel)
                cell.outcome = outcome;
    }
    void SetTurn(int turn) { turn_ = turn; }
    void SetPlayerMove(int move) { playerMove_ = move; }
    void SetOpponentMove(int move) { opponentMove_ = move; }
    void SetHitCount(int move, int hits) { hitCounts_[move] = hits; }
    void SetPerHitPrize(int move, int credits) { perHitPrizes_[move] = credits; }
    void SetHealth(bool good, int health) { (good ? goodCock_ : badCock_).health = health; }
    void SetFirstAttack(bool first) { firstAttack_ = first; }
    void SetCoinResult(int result) { coinResult_ = result; }
    void SetCoinCall(int call) { coinCall_ = call; }
    void SetCloudX(float x) {
        cloud_.x = cloud_.xFrom = cloud_.xTo = x;
        cloud_.state = 3;
    }
    void Attack() { StartAttack(); }
    // The round's pieces as the drawing reads them.
    QuavenorFighter& Fighter(bool good) { return good ? goodCock_ : badCock_; }
    QuavenorFightCloud& Cloud() { return cloud_; }
    QuavenorThrownItem& Item(int i) { return thrownItems_[i]; }
    QuavenorCameraFlash& Flash(int i) { return flashes_[i]; }
    QuavenorPrizePopup& Popup(int i) { return popups_[i]; }
    void ShowComment(int comment) {
        commentShown_ = true;
        lastComment_ = comment;
    }
    void HideComment() { commentShown_ = false; }
    void SetBlink(bool on) { blink_ = on; }
    void SetStateTimer(uint32_t ms) { stateTimer_ = ms; }
    void SetCoinFrame(int frame) { coinFrame_ = frame; }
    const VarnixTextArea* TotalArea() const { return totalText_.get(); }
    VarnixSample* OwnSample(int sample) { return samples30_[sample].get(); }
    const VarnixTextArea* PopupArea(int i) const { return popupTexts_[i].get(); }
    void Spawn(int credits) { SpawnPrizePopup(0.5f, 1.0f / 6.0f, credits); }
    int32_t HeldBackPending() const { return heldBackWinPending_; }
    void CashOutNow(bool leaving) { CashOut(leaving); }
    // The left button released on the bonus panel (or another control) at (x, y) of 800 x 600.
    void ClickAt(float x, float y, const char* control = VideoSlotQuavenor::BonusInputName) {
        SetMousePosition(x / 800.0f, y / 600.0f);
        GUIEvent event;
        event.controlName = control;
        event.eventCode = GUIEventLeftReleased;
        OnBonusPanelEvent(event);
    }
    void ClickTails() { ClickAt(460.0f, 530.0f); }
    void ClickHeads() { ClickAt(300.0f, 530.0f); }
    // The boxes overlap by a few pixels (the first in index order wins there): a click 50 pixels in lies
    // in its own box only.
    void ClickMove(int move) { ClickAt(T::PlayerMoveBoxes[move][0] + 50.0f, T::PlayerMoveBoxes[move][1] + 5.0f); }
    void ClickAway() { ClickAt(5.0f, 5.0f); }
    std::string StatusText() const { return statusText_ ? statusText_->GetText() : std::string("(none)"); }
    std::string CellText(int reel, int cell) const {
        return cellTexts_[reel][cell] ? cellTexts_[reel][cell]->GetText() : std::string("(none)");
    }
    int AnimationFrames(int symbol) const { return animations_[symbol].GetFrameCount(); }
    SpriteAnimation& TriggerAnimation() { return animations_[T::SymbolInGameTrigger]; }
};

// A window that pays nothing on any line and holds no scatter, bad cock or feature symbol: reels 1, 3
// and 5 show Hen, Ticket, ChickenFeed, reels 2 and 4 Prize, Siesta, Announcer, so no two neighbours meet.
inline FiveReelVideoProbe<VideoSlotQuavenor>::Window QuietWindow() {
    return {std::array<int, 5>{4, 7, 4, 7, 4}, std::array<int, 5>{5, 8, 5, 8, 5}, std::array<int, 5>{6, 0, 6, 0, 6}};
}

// The machine's stand-in manifest: its images (with their stand-in sizes), fonts, sounds and data file.
inline std::vector<StandInAssetEntry> QuavenorManifestEntries() {
    StandInManifest manifest;
    const std::string name = "machines/downloads/Quavenor/VideoSlotQuavenor.assets";
    EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name));
    return manifest.Entries();
}

// Undrawn, with every sound of the manifest on disk (as short tones), so the machine's samples open.
inline HeadlessMachineDriver::Options WithQuavenorSounds() {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    for (const StandInAssetEntry& entry : QuavenorManifestEntries())
        if (entry.kind == StandInAssetKind::Sound) options.soundFiles.push_back(entry.path);
    return options;
}

// Frames until the feature state is one of `states` (or the frames run out).
inline bool RunUntil(HeadlessMachineDriver& driver, QuavenorProbe& m, std::initializer_list<int32_t> states,
                     int frames = 20000) {
    const std::set<int32_t> wanted(states);
    for (int i = 0; i < frames && !wanted.count(m.GetFeatureState()); ++i)
        driver.Frame();
    return wanted.count(m.GetFeatureState()) != 0;
}

// Four bad cocks and the InGameTrigger (Real World): BadCockOne in row 1 of reels 1 and 3, BadCockTwo in
// row 1 of reel 2, BadCockOne in row 2 of reel 4; the InGameTrigger in row 1 of reel 5. Line 1 (the
// middle row: Announcer, Ticket, Announcer, BadCockOne, Siesta) pays nothing, and no scatter shows.
//   BadCockOne  BadCockTwo  BadCockOne  Announcer   InGameTrigger
//   Announcer   Ticket      Announcer   BadCockOne  Siesta
//   GoodCock    Wild        GoodCock    Announcer   ChickenFeed
inline const FiveReelVideoProbe<VideoSlotQuavenor>::Stops FourBadCockStops{1, 10, 1, 0, 52};

// Both features (Real World): Bonus on line 1 from reel 1 to 3, BadCockOne in row 1 of reels 1 to 3 and
// row 2 of reel 4, the InGameTrigger on reel 5. Line 2 pays three BadCockOnes (20 a credit), line 3
// three GoodCocks (40); line 1 nothing.
//   BadCockOne  BadCockOne  BadCockOne  Announcer   InGameTrigger
//   Bonus       Bonus       Bonus       BadCockOne  Siesta
//   GoodCock    GoodCock    GoodCock    Announcer   ChickenFeed
inline const FiveReelVideoProbe<VideoSlotQuavenor>::Stops BothFeatureStops{25, 25, 25, 0, 52};

// Plays a bonus round from its coin call to the click that pays: heads called, the moves clicked in turn
// (0, 1, 2, ...). Returns the ledger of the round worked from the tables as dealt: for each move the
// player chose, its hits times its per-hit prize (every hit of the player's cock pays).
inline int64_t PlayRoundByClicks(HeadlessMachineDriver& driver, QuavenorProbe& m, int frames = 60000) {
    using Q = VideoSlotQuavenor;
    int64_t ledger = 0;
    int nextMove = 0;
    for (int i = 0; i < frames && m.IsBonusRoundRunning(); ++i) {
        switch (m.GetFeatureState()) {
        case Q::BonusRoundCoinChoice:
            m.ClickHeads();
            break;
        case Q::BonusRoundPlayerChooses: {
            const int move = nextMove++ % T::MoveCount;
            m.ClickMove(move);
            EXPECT_EQ(m.GetPlayerMove(), move);
            if (m.GetFeatureState() == Q::BonusRoundPlayerMoveShown)
                ledger += static_cast<int64_t>(m.GetHitCount(move)) * m.GetPerHitPrize(move);
            break;
        }
        case Q::BonusRoundContinue:
            m.ClickAway();
            break;
        default:
            driver.Frame();
            break;
        }
    }
    EXPECT_FALSE(m.IsBonusRoundRunning()) << "the round did not end";
    return ledger;
}

inline int64_t SumOf(const std::vector<WinRecord>& wins) {
    int64_t total = 0;
    for (const WinRecord& w : wins)
        total += w.amount;
    return total;
}

} // namespace QuavenorTesting
