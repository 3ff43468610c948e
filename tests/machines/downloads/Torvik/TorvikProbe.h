#pragma once
// The Torvik machine with the hands a test needs: the reels' stops and the window set directly, the
// bet and lines, the free-spin state, the quiz opened as the engine opens it, clicks at screen
// points of the quiz, and a quiz that answers itself while a driver runs the machine to its end.
#include "machines/downloads/Torvik/VideoSlotTorvik.h"
#include "support/FiveReelVideoProbe.h"

#include "engine/VarnixUtilities.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

class TorvikProbe : public FiveReelVideoProbe<VideoSlotTorvik> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    void SetSpinsWon(int n) { spinsWon_ = n; }
    void LoadFreeSpinStrips() { LoadFreeSpinReelStrips(); }
    void LoadMainStrips() { LoadReelStrips(); }
    // The used-question table set and read directly (one byte per question).
    void SetQuestionTable(const std::vector<uint8_t>& table) {
        for (size_t q = 0; q < table.size() && q < 200; ++q)
            askedQuestions_[q] = table[q];
    }
    std::vector<uint8_t> QuestionTable() const { return std::vector<uint8_t>(askedQuestions_, askedQuestions_ + 200); }
    using VideoSlotTorvik::SetPhase;

    // The quiz as the engine opens it after its trigger (phase 12, screen 3).
    void EnterBonus() {
        SetPhase(PhaseBonusGame);
        screen_ = ScreenBonusGame;
        ClearWins();
        StartBonusGame();
    }
    void ClickPixel(float x, float y) {
        SetMousePosition(x / 1024.0f, y / 768.0f);
        GUIEvent event;
        event.controlName = "BonusRoundInputPanel";
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void ClickRect(const VideoSlotTorvikTables::PixelRect& r) { ClickPixel(r.x + r.w / 2, r.y + r.h / 2); }
    void ClickAnswer(int c) { ClickRect(VideoSlotTorvikTables::AnswerButtons[c]); }
    void ClickRight() { ClickAnswer(VideoSlotTorvikTables::CorrectAnswer(currentQuestion_)); }
    void ClickWrong() { ClickAnswer((VideoSlotTorvikTables::CorrectAnswer(currentQuestion_) + 1) % 4); }
    // Anywhere outside the buttons (the welcome, the picture explanation, the end).
    void ClickAnywhere() { ClickPixel(512, 300); }

    // While set, the quiz answers itself when a driver runs frames: every answer right when
    // answerRight is set, else every answer wrong.
    bool quizPlaysItself = false;
    bool answerRight = true;
    void UpdateBonusGameScreen() override {
        VideoSlotTorvik::UpdateBonusGameScreen();
        if (!quizPlaysItself) return;
        switch (bonusState_) {
        case TorvikBonusWelcome:
        case TorvikBonusPictureIntro:
        case TorvikBonusComplete:
            ClickAnywhere();
            break;
        case TorvikBonusQuestion:
            if (answerRight)
                ClickRight();
            else
                ClickWrong();
            break;
        default:
            break;
        }
    }
    // Free spins that land on developer outcome 2 (developer mode): that many of the next ones.
    int retriggeringFreeSpins = 0;
    void OnSpinStarted() override {
        VideoSlotTorvik::OnSpinStarted();
        if (inFreeSpins_ && retriggeringFreeSpins > 0 && developerMode_) {
            --retriggeringFreeSpins;
            forcedOutcome_ = 2;
            forcedOutcomeArmed_ = 1;
        }
    }
    // Every spin's window as its reels stopped, and whether it was a free spin.
    struct LandedSpin {
        Window window;
        bool freeSpin;
        int betPerLine;
        int lines;
    };
    std::vector<LandedSpin> landed;
    void OnReelsStopped() override {
        landed.push_back({GetWindow(), inFreeSpins_ != 0, betPerLine_, linesPlayed_});
        VideoSlotTorvik::OnReelsStopped();
    }
    // Leaving mid-spin lands the reels at once; that spin is paid as well.
    void LandReelsNow() override {
        VideoSlotTorvik::LandReelsNow();
        landed.push_back({GetWindow(), inFreeSpins_ != 0, betPerLine_, linesPlayed_});
    }
    void LandNewSpinNow() override {
        VideoSlotTorvik::LandNewSpinNow();
        landed.push_back({GetWindow(), inFreeSpins_ != 0, betPerLine_, linesPlayed_});
    }
    // Called after the machine has cashed out on leaving, before it is deleted.
    std::function<void()> onLeaving;
    void Shutdown() override {
        VideoSlotTorvik::Shutdown();
        if (onLeaving) onLeaving();
    }
};
