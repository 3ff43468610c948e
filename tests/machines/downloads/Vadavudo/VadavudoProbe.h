#pragma once
// The Vadavudo machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the reel-stop sounds, the wall-breaking bonus opened as the engine opens it, its
// clock, ball, paddle and wall set and stepped at chosen times, the left button as the bonus panel
// passes it, and its panels' fades finished at once.
#include "engine/GUIEvent.h"
#include "machines/downloads/Vadavudo/VideoSlotVadavudo.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

class VadavudoProbe : public FiveReelVideoProbe<VideoSlotVadavudo> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotVadavudo::SetPhase;

    // The machine's own developer-outcome table, past the probe's landing hands.
    int TableStop(int reel) { return VideoSlotVadavudo::GetForcedStop(reel); }
    // The reel stops as the engine stops it: the leftmost still moving.
    void StopReel(int reel) {
        reelDueToStop_ = reel;
        PlayReelStopSound(reel);
    }
    bool Triggers() { return CheckBonusGameTrigger(); }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    void ResetLandingCount() { featureStopSoundCount_ = 0; }

    // The bonus as the engine opens it once its trigger has shown.
    void EnterBonus() { EnterBonusGameNow(); }
    void SetState(int32_t state) { bonusState_ = state; }
    void SetTimeLeft(int32_t ms) { timeLeftMs_ = ms; }
    uint32_t LastTickTime() const { return lastTickTime_; }
    void SetLastTickTime(uint32_t t) { lastTickTime_ = t; }
    void SetLastStepTime(uint32_t t) { ballLastStepTime_ = t; }
    void SetSpeed(float speed) { ballSpeed_ = speed; }
    // The ball's top-left corner in pixels of the basis, its velocity in normalised units a second.
    void PutBall(float leftPx, float topPx, float vx, float vy) {
        ballX_ = leftPx / 1024.0f;
        ballY_ = topPx / 768.0f;
        ballVelocityX_ = vx;
        ballVelocityY_ = vy;
        SetBallRect();
    }
    void PutPaddle(float leftPx) { paddleRect_[0] = leftPx / 1024.0f; }
    void SetHits(int block, int32_t hits) { wallBlocks_[block].hitsLeft = hits; }
    // Every block broken but those of the given rows.
    void KeepRows(std::initializer_list<int> rows) {
        for (int b = 0; b < VideoSlotVadavudoTables::WallBlockCount; ++b)
            if (std::find(rows.begin(), rows.end(), b / VideoSlotVadavudoTables::WallColumns) == rows.end())
                wallBlocks_[b].hitsLeft = 0;
    }
    // The panels' fades finished at once.
    void SettleFades() {
        rulesPanel_.SetAlpha(rulesPanel_.GetAlpha() > 0.5f ? 1.0f : 0.0f);
        resultPanel_.SetAlpha(resultPanel_.GetAlpha() > 0.5f ? 1.0f : 0.0f);
    }
    bool ResultAnimating() const { return resultPanel_.IsAnimating(); }
    float ResultAlpha() const { return resultPanel_.GetAlpha(); }
    std::string ResultImage() const { return resultPanel_.GetTextureName(); }

    void Release() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void Press() {
        GUIEvent event;
        event.eventCode = GUIEventLeftPressed;
        OnBonusInput(event);
    }

    // What the loading made.
    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    bool HasFontsAndTexts() const {
        return smallFont_ && largeFont_ && bonusWinText_ && minutesText_ && secondsText_ && finalWinText_;
    }
    bool HasKeyMovie() const { return keyMovie_ != nullptr; }
    const SpriteAnimation& Animation(int symbol) const { return animations_[symbol]; }
};

namespace VadavudoTesting {

namespace V = VideoSlotVadavudoTables;

// A window that pays nothing and starts nothing (no run of two anywhere, no scatter, no Bonus, no Wild).
const VadavudoProbe::Window Quiet = {{{V::SymbolAce, V::SymbolJack, V::SymbolKing, V::SymbolQueen, V::SymbolLogo},
                                      {V::SymbolKing, V::SymbolQueen, V::SymbolLogo, V::SymbolAce, V::SymbolJack},
                                      {V::SymbolLogo, V::SymbolAce, V::SymbolJack, V::SymbolKing, V::SymbolQueen}}};

// The Bonus symbol on reels 1, 2 and 3 of row 2 (line 1), nothing paid.
const VadavudoProbe::Window BonusOnLineOne = {
    {Quiet[0], {V::SymbolBonus, V::SymbolBonus, V::SymbolBonus, V::SymbolAce, V::SymbolJack}, Quiet[2]}};

// The prize of a clock tick worked by hand: 11 bets per line for each second on the clock before the
// tick, never under 30.
inline int64_t TickPrize(int64_t secondsBefore, int64_t betPerLine) {
    return std::max<int64_t>(secondsBefore * 11, 30) * betPerLine;
}

// The player's stored record of the machine in one money world, through the real store.
inline std::vector<uint8_t> ReadVadavudoRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(VideoSlotVadavudo::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(VideoSlotVadavudo::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotVadavudo::StatsRecordSize, dream),
              VideoSlotVadavudo::StatsRecordSize);
    return record;
}

// The ball put onto the key: the next update in play ends the bonus with the prize it holds.
inline void ReachKey(VadavudoProbe& m, uint32_t now) {
    m.PutBall(500.0f, 190.0f, 0.0f, -0.3f);
    m.SetLastStepTime(now - 1);
    m.StepBall(now);
}

// A whole bonus by clicks: opened, the rules clicked away, `ticks` clock ticks played out with the
// ball held in the middle of the field (the time left before the first is `timeBefore`), the key
// reached, the result clicked away once shown. Returns whether the bonus closed.
inline bool PlayBonusToKey(HeadlessMachineDriver& driver, VadavudoProbe& m, int ticks = 0,
                           int32_t timeBefore = V::StartTimeMs) {
    m.EnterBonus();
    if (m.GetBonusState() != VideoSlotVadavudo::BlockBonusRules) return false;
    m.Release();
    m.SetTimeLeft(timeBefore);
    uint32_t now = timeGetTime();
    m.SetLastTickTime(now);
    for (int t = 0; t < ticks; ++t) {
        now += 1001;
        m.PutBall(500.0f, 500.0f, 0.0f, 0.0f);
        m.UpdateBonusAt(now, 0.5f);
    }
    ReachKey(m, now + 1);
    m.SettleFades();
    m.Release();
    driver.Frame();
    return m.GetBonusState() == VideoSlotVadavudo::BlockBonusIdle;
}

} // namespace VadavudoTesting
