#pragma once
// The Pestrova machine with the hands a test needs: the window's cells and the reels' stops set
// directly, the bet and lines, the bowling game's state set and its clicks, and the bonus opened as
// the engine opens it.
#include "machines/downloads/Pestrova/VideoSlotPestrova.h"
#include "support/FiveReelVideoProbe.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

class PestrovaProbe : public FiveReelVideoProbe<VideoSlotPestrova> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotPestrova::SetPhase;

    // The bonus as the engine opens it after its trigger (phase 12, screen 3).
    void EnterBonus() { this->EnterBonusGameNow(); }
    // A left-button release on the bonus panel with the pointer at a pixel of the 1024 x 768 screen.
    void ClickPixel(float x, float y) {
        SetMousePosition(x / 1024.0f, y / 768.0f);
        GUIEvent event;
        event.controlName = BonusPanelName;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void ClickRoll() { ClickPixel(519.0f, 648.0f); }
    void PointAt(float x, float y) { SetMousePosition(x / 1024.0f, y / 768.0f); }

    // The bowling state, set by hand for rules tests.
    void SetBonusState(int32_t state) { bonusState_ = state; }
    void SetPins(int32_t pins, int32_t layout = 0) {
        pinsDown_ = pins;
        pinLayout_ = layout;
    }
    void SetStar(bool shown, int32_t pin) {
        starShown_ = shown;
        starPin_ = pin;
        starHit_ = false;
    }
    void SetFramesLeft(int32_t frames) { framesLeft_ = frames; }
    void SetFrameIndex(int32_t index) { frameIndex_ = index; }
    void SetBonusRollsLeft(int32_t rolls) { bonusRollsLeft_ = rolls; }
    void SetScoreTotal(int32_t total) { scoreTotal_ = total; }
    void SetMultiplier(int32_t multiplier, bool first) {
        multiplier_ = multiplier;
        firstBonusRoll_ = first;
    }
    uint32_t StateTimer() const { return stateTimer_; }
    void SetReelDueToStop(int reel) { reelDueToStop_ = reel; }
    void ClearFeatureStopSounds() { featureStopSoundCount_ = 0; }
    void SetWildWinFlag() { wildWin_ = 1; }
    void AddWinRecord(const WinRecord& win) { AddWin(win); }
    using VideoSlotPestrova::BookRoll;
    using VideoSlotPestrova::EndStarHit;
    using VideoSlotPestrova::PinsFallen;

    // Every texture name the machine keeps for its reel overlay and its bonus screen.
    std::vector<std::string> KeptTextures() const {
        std::vector<std::string> names = {
            gridImage_,          backgroundImage_, pinBoxImage_,         clickToContinueImage_, endBoxImage_,
            multiplierBoxImage_, scoreBoxImage_,   rollButtonImage_,     rollButtonBlinkImage_, bottomWordingImage_,
            currentAmountImage_, borderImage_,     multiplierBallImage_, alleyStartImage_,      ballStartImage_};
        for (const auto& list : {std::vector<std::string>(std::begin(rollBadgeImages_), std::end(rollBadgeImages_)),
                                 std::vector<std::string>(std::begin(pinNumberImages_), std::end(pinNumberImages_)),
                                 std::vector<std::string>(std::begin(starImages_), std::end(starImages_)),
                                 std::vector<std::string>(std::begin(alleyImages_), std::end(alleyImages_)),
                                 std::vector<std::string>(std::begin(ballImages_), std::end(ballImages_))})
            names.insert(names.end(), list.begin(), list.end());
        for (const auto& set : pinImages_)
            names.insert(names.end(), std::begin(set), std::end(set));
        return names;
    }
    bool FontsMade() const { return endFont_ && topFont_ && bottomFont_; }
    int TextAreasMade() const {
        int n = (currentAmountText_ ? 1 : 0) + (multiplierText_ ? 1 : 0) + (endScoreText_ ? 1 : 0) +
                (endMultiplierText_ ? 1 : 0) + (endWinText_ ? 1 : 0);
        for (int f = 0; f < VideoSlotPestrovaTables::FrameCount; ++f)
            n += (frameNumberTexts_[f] ? 1 : 0) + (frameScoreTexts_[f] ? 1 : 0);
        return n;
    }
    VarnixInputListener* BonusPanel() const { return bonusGameInput_.get(); }

    // When set, every bonus plays itself at once (so a spin driven to its end never waits on clicks).
    bool bonusPlaysByItself = false;
    // When not 0, the generator is seeded with it as each bonus starts (its draws then follow a
    // ledger's).
    uint32_t seedAtBonusStart = 0;
    void StartBonusGame() override {
        if (seedAtBonusStart != 0) SeedRandom(seedAtBonusStart);
        VideoSlotPestrova::StartBonusGame();
        if (bonusPlaysByItself && bonusRunning_) {
            PlayBonusAtOnce();
            EndBonusScreen();
        }
    }
};

// The symbols by the short names the tests' windows use.
constexpr int Ball = VideoSlotPestrovaTables::SymbolBall, Beer = VideoSlotPestrovaTables::SymbolBeer,
              Cherries = VideoSlotPestrovaTables::SymbolCherries, Fries = VideoSlotPestrovaTables::SymbolFries,
              Seven = VideoSlotPestrovaTables::SymbolSeven, Spare = VideoSlotPestrovaTables::SymbolSpare,
              Strike = VideoSlotPestrovaTables::SymbolStrike, W = VideoSlotPestrovaTables::SymbolWild;

// Three Strikes on line 1 (row 2): the bonus with one multiplier roll. Line 1 pays Strike x3 (20).
const PestrovaProbe::Window StrikeWindow = {
    {{Ball, Beer, Fries, Seven, Beer}, {Strike, Strike, Strike, Ball, Beer}, {Fries, Seven, Ball, Beer, Fries}}};

// Where the machine's sounds are, as it names them.
const std::string Sounds = "../../Slots/Downloads/Downloads08/Pestrova/Sounds/";
