#pragma once
// The Dulgarth machine with the hands a test needs: the reels' stops and the window set directly, the
// bet and lines, the quiz opened as the engine opens it, clicks on the quiz screen, the quiz's state
// set directly (question, guess order, rung, clock), and a quiz that clicks its own way through its
// prompt pages and its end picture while a driver runs the machine.
#include "machines/downloads/Dulgarth/VideoSlotDulgarth.h"
#include "support/FiveReelVideoProbe.h"

#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "engine/VarnixTextArea.h"
#include "slots/video/VideoSlotEnums.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DulgarthProbe : public FiveReelVideoProbe<VideoSlotDulgarth> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotDulgarth::SetPhase;

    // The asked-question table set and read directly (one byte per question).
    void SetQuestionTable(const std::vector<uint8_t>& table) {
        for (size_t q = 0; q < table.size() && q < 199; ++q)
            askedQuestions_[q] = table[q];
    }
    std::vector<uint8_t> QuestionTable() const { return std::vector<uint8_t>(askedQuestions_, askedQuestions_ + 199); }

    // The quiz as the engine opens it after its trigger (the bonus-game phase on the bonus screen).
    void EnterBonus() {
        SetPhase(GetFeaturePhases().bonusGame);
        screen_ = ScreenBonusGame;
        ClearWins();
        StartBonusGame();
    }
    // A left-button release anywhere on the quiz screen.
    void Click() {
        GUIEvent event;
        event.controlName = "BonusRoundInputPanel";
        event.eventCode = GUIEventLeftReleased;
        OnQuizInput(event);
    }
    // The three prompt pages clicked through: the first question is drawn.
    void ClickThroughPrompts() {
        for (int k = 0; k < 3; ++k)
            Click();
    }
    void SetCurrentQuestion(int q) { currentQuestion_ = q; }
    void SetGuessOrder(const std::array<int, 4>& order) {
        for (int k = 0; k < 4; ++k)
            guessOrder_[k] = order[static_cast<size_t>(k)];
        guessIndex_ = 0;
    }
    void SetRung(int rung) { rung_ = rung; }
    void SetClockMs(int32_t ms) { clockMs_ = ms; }
    void SetWinnings(int64_t credits) { winnings_ = credits; }
    void SetFirstGuessBonus(int64_t credits) { firstGuessBonus_ = credits; }
    // He presses his current guess now (its answer not judged yet).
    void SetPressing() {
        quizState_ = QuizPressing;
        lookTarget_ = guessOrder_[guessIndex_ & 3];
        answerLocked_ = false;
    }
    void SetGeniusAnswersLeft(int n) { geniusAnswersLeft_ = n; }
    void SetWildWinFlag() { wildWin_ = 1; }
    // A question whose right answer is `letter` (0 = A), not asked yet.
    static int QuestionWithAnswer(int letter, int skip = 0) {
        for (int q = 0; q < VideoSlotDulgarthTables::QuestionCount; ++q)
            if (VideoSlotDulgarthTables::DulgarthCorrectAnswers[q] == letter && skip-- == 0) return q;
        return -1;
    }

    bool TriggerSoundPlaying(int k) const { return triggerSounds_[k] && triggerSounds_[k]->IsPlaying(); }
    void StopTriggerSounds() {
        for (auto& sound : triggerSounds_)
            if (sound) sound->Stop();
    }
    // The contestant thinking at a pair (A/B when `left`), looking at `target`, with `glances` of the
    // `before` glances that make him cross, and no decision due for a long time.
    void SetThinking(bool left, int target, int glances, int before) {
        quizState_ = QuizThinking;
        onLeftPair_ = left;
        lookTarget_ = target;
        glanceCount_ = glances;
        glancesBeforeSwitch_ = before;
        crossing_ = crossingToLeft_ = crossingToRight_ = false;
        decisionStart_ = timeGetTime();
        decisionDelay_ = 1000000;
    }
    void SetGuessIndex(int k) { guessIndex_ = k; }
    // One frame of his thinking with a glance due.
    void ThinkOnce() {
        lastGlanceTime_ = timeGetTime() - 10000;
        StepThinking(timeGetTime());
    }
    bool IsCrossingToC() const { return crossing_ && crossingToRight_; }
    bool IsCrossingToB() const { return crossing_ && crossingToLeft_; }
    // The quiz screen's pieces.
    const VarnixTextArea* ClockText(int k) const { return clockTexts_[k].get(); }
    const VarnixTextArea* AnswerText(int k) const { return answerTexts_[k].get(); }
    const VarnixTextArea* QuestionArea() const { return questionText_.get(); }
    const VarnixTextArea* RungText(int i) const { return rungTexts_[i].get(); }
    bool IsRungLit(int i) const { return rungTexts_[i] && rungTexts_[i]->GetFont() == fonts_[FontLadderLit].get(); }
    const std::string& LeftLight(int i) const { return leftLights_[i]; }
    const std::string& RightLight(int i) const { return rightLights_[i]; }
    const std::string& StudioPicture() const { return pictures_[PicBonusBack]; }
    const std::string& PromptBackPicture() const { return pictures_[PicPromptBack]; }

    // While set, the quiz clicks through its prompt pages and closes its end picture by itself when a
    // driver runs frames; the contestant is never struck.
    bool quizClicksItself = false;
    void UpdateBonusGameScreen() override {
        VideoSlotDulgarth::UpdateBonusGameScreen();
        if (!quizClicksItself) return;
        if (quizState_ == QuizIntro || quizState_ == QuizEnded) Click();
    }
    // Called after the machine has cashed out on leaving, before it is deleted.
    std::function<void()> onLeaving;
    void Shutdown() override {
        VideoSlotDulgarth::Shutdown();
        if (onLeaving) onLeaving();
    }
};

// The same machine with the quiz clicking itself from its construction (for drivers that run random
// spins to their end).
class DulgarthSelfClickingProbe : public DulgarthProbe {
public:
    DulgarthSelfClickingProbe(VarnixGameEventListener* host) : DulgarthProbe(host) { quizClicksItself = true; }
};
