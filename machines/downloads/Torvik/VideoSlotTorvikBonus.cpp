// The quiz of VideoSlotTorvik: its rules, its input and its screen.
#include "machines/downloads/Torvik/VideoSlotTorvik.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace T = VideoSlotTorvikTables;

namespace {

VarnixPoint Normalised(const T::PixelPoint& p) {
    return VarnixPoint{p.x / 1024.0f, p.y / 768.0f};
}

VarnixRect Normalised(const T::PixelRect& r) {
    return VarnixRect{r.x / 1024.0f, r.y / 768.0f, r.w / 1024.0f, r.h / 768.0f};
}

bool Inside(const VarnixRect& r, float x, float y) {
    return IsPointInRect(x, y, r.x, r.y, r.width, r.height);
}

void DrawCentred(const std::string& name, const VarnixPoint& p) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->DrawImage(name, p.x, p.y);
}

void DrawInRect(const std::string& name, const VarnixRect& r) {
    const VarnixPoint centre = GetRectCentre(r.x, r.y, r.width, r.height);
    DrawCentred(name, centre);
}

// More than `ms` since `since`, on the wrapping millisecond clock.
bool Elapsed(uint32_t since, uint32_t ms) {
    return timeGetTime() - since > ms;
}

} // namespace

void VideoSlotTorvik::InitBonusLayout() {
    welcomePoint_ = Normalised(T::WelcomePoint);
    counterPoint_ = Normalised(T::CounterPoint);
    moviePoint_ = Normalised(T::MoviePoint);
    picturePoint_ = Normalised(T::PicturePoint);
    completePoint_ = Normalised(T::CompletePoint);
    for (int c = 0; c < 4; ++c) {
        answerButtons_[c] = Normalised(T::AnswerButtons[c]);
        answerRects_[c] = Normalised(T::AnswerTextRects[c]);
    }
    removeOneRect_ = Normalised(T::RemoveOneButton);
    removeTwoRect_ = Normalised(T::RemoveTwoButton);
    newQuestionRect_ = Normalised(T::NewQuestionButton);
    questionRect_ = Normalised(T::QuestionTextRect);
    spinsWonRect_ = Normalised(T::SpinsWonTextRect);
}

// --- the rules ---------------------------------------------------------------------------------------------

void VideoSlotTorvik::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    if (bonusMusic_) bonusMusic_->FadeIn(500, 100, FadeInPlayLooped);
    bonusState_ = TorvikBonusWelcome;
    currentQuestion_ = 0;
    questionsAsked_ = 0;
    bonusGameTotal_ = 0;
    for (bool& shown : answerShown_)
        shown = true;
    removeOneAvailable_ = removeTwoAvailable_ = newQuestionAvailable_ = true;
    hoveredAnswer_ = -1;
    spinsWon_ = T::StartingSpins;
    if (developerMode_) Platform::LogLine("Dev Mode: Torvik quiz started");
}

void VideoSlotTorvik::DrawNextQuestion() {
    ++questionsAsked_;
    // A full table is cleared first (DrawUnaskedQuestion).
    const int q = DrawUnaskedQuestion();
    currentQuestion_ = q;
    for (bool& shown : answerShown_)
        shown = true;
    if (q < T::FirstPictureQuestion) {
        bonusState_ = TorvikBonusQuestion;
        hoveredAnswer_ = -1;
    } else {
        LoadQuestionPicture(q);
        bonusState_ = TorvikBonusPictureIntro;
    }
}

void VideoSlotTorvik::LoadQuestionPicture(int question) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw && !pictureTexture_.empty()) draw->UnloadTexture(pictureTexture_);
    pictureTexture_ = T::QuestionPicture(question);
    if (draw && !pictureTexture_.empty()) draw->LoadTexture(pictureTexture_, "General");
}

void VideoSlotTorvik::RemoveOneWrongAnswer(int question) {
    const int right = T::CorrectAnswer(question);
    int c = 0;
    do {
        c = static_cast<int>(RandomUInt32() & 3u);
    } while (c == right || !answerShown_[c]);
    answerShown_[c] = false;
    removeOneAvailable_ = false;
}

void VideoSlotTorvik::RemoveTwoWrongAnswers(int question) {
    const int right = T::CorrectAnswer(question);
    for (int n = 0; n < 2; ++n) {
        int c = 0;
        do {
            c = static_cast<int>(RandomUInt32() & 3u);
        } while (c == right || !answerShown_[c]);
        answerShown_[c] = false;
    }
    removeTwoAvailable_ = false;
}

void VideoSlotTorvik::ReplaceQuestion() {
    DrawNextQuestion();
    --questionsAsked_;
    newQuestionAvailable_ = false;
}

bool VideoSlotTorvik::IsOverShownAnswer(int c, float x, float y) const {
    return answerShown_[c] && Inside(answerButtons_[c], x, y);
}

void VideoSlotTorvik::TorvikBonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotTorvik*>(context)->OnBonusInput(event);
}

void VideoSlotTorvik::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    switch (bonusState_) {
    case TorvikBonusWelcome:
        DrawNextQuestion();
        break;
    case TorvikBonusPictureIntro:
        bonusState_ = TorvikBonusPictureShow;
        pictureShownTime_ = timeGetTime();
        break;
    case TorvikBonusQuestion: {
        // Remove-one and remove-two never take the right answer, so at least it stays shown
        // (each can be used once, so the draws always find a wrong answer still shown).
        if (Inside(removeOneRect_, mouse.x, mouse.y) && removeOneAvailable_) {
            PlayOwn(bonusSounds_[SoundUseToken].get());
            RemoveOneWrongAnswer(currentQuestion_);
        } else if (Inside(removeTwoRect_, mouse.x, mouse.y) && removeTwoAvailable_) {
            PlayOwn(bonusSounds_[SoundUseToken].get());
            RemoveTwoWrongAnswers(currentQuestion_);
        } else if (Inside(newQuestionRect_, mouse.x, mouse.y) && newQuestionAvailable_) {
            PlayOwn(bonusSounds_[SoundUseToken].get());
            ReplaceQuestion();
        }
        if (bonusState_ != TorvikBonusQuestion) break; // the new question is a picture question
        for (int c = 0; c < 4; ++c) {
            if (!IsOverShownAnswer(c, mouse.x, mouse.y)) continue;
            AnswerChoice(c);
            break;
        }
        break;
    }
    case TorvikBonusComplete:
        FinishQuiz();
        break;
    default:
        break;
    }
}

void VideoSlotTorvik::AnswerChoice(int c) {
    if (c < 0 || c >= 4 || !answerShown_[c]) return;
    if (c == T::CorrectAnswer(currentQuestion_)) {
        PlayOwn(bonusSounds_[SoundRight].get());
        spinsWon_ += T::SpinsPerRightAnswer;
        if (rightMovie_) {
            rightMovie_->ShowFrame(0);
            rightMovie_->Play(false);
        }
        bonusState_ = TorvikBonusRightAnswer;
    } else {
        PlayOwn(bonusSounds_[SoundWrong].get());
        bonusState_ = questionsAsked_ > T::ForgivenWrongAnswers ? TorvikBonusWrongFinal : TorvikBonusWrongContinue;
        if (wrongMovie_) {
            wrongMovie_->ShowFrame(0);
            wrongMovie_->Play(false);
        }
    }
    answerTime_ = timeGetTime();
}

void VideoSlotTorvik::FinishQuiz() {
    if (bonusMusic_) bonusMusic_->FadeOut(1000, 100, FadeEndStop);
    bonusState_ = TorvikBonusIdle;
    ShowSessionStats();
    // The spin that won the quiz starts nothing more when its free spins end, also when they are
    // played at once.
    freeSpinsFinishing_ = true;
    freeSpinsLeft_ = spinsWon_;
    if (developerMode_) Platform::LogLine("Dev Mode: Torvik quiz won " + std::to_string(spinsWon_) + " free spins");
    StartFreeSpinsFromBonusGame();
}

void VideoSlotTorvik::PlayQuizStepAtOnce() {
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case TorvikBonusWelcome:
        DrawNextQuestion();
        break;
    case TorvikBonusPictureIntro:
        bonusState_ = TorvikBonusPictureShow;
        pictureShownTime_ = now - T::PictureShownMs - 1;
        break;
    case TorvikBonusQuestion:
        AnswerChoice(static_cast<int>(RandomUInt32() & 3u));
        answerTime_ = now - T::AnswerShownMs - 1;
        break;
    case TorvikBonusPictureShow:
        bonusState_ = TorvikBonusQuestion;
        hoveredAnswer_ = -1;
        break;
    case TorvikBonusRightAnswer:
    case TorvikBonusWrongContinue:
        if (questionsAsked_ >= T::QuestionsPerGame) {
            bonusState_ = TorvikBonusComplete;
            answerTime_ = now;
        } else {
            DrawNextQuestion();
        }
        break;
    case TorvikBonusWrongFinal:
        bonusState_ = TorvikBonusComplete;
        answerTime_ = now;
        break;
    case TorvikBonusComplete:
        FinishQuiz();
        break;
    default:
        break;
    }
}

void VideoSlotTorvik::PlayQuizAtOnce() {
    // Every step as the developer's insta-spin takes it, one after the other, until the quiz's end
    // hands its spins over (a quiz has at most eight questions).
    for (int guard = 0; guard < 100 && bonusState_ != TorvikBonusIdle; ++guard)
        PlayQuizStepAtOnce();
}

void VideoSlotTorvik::UpdateBonusGameScreen() {
    // The developer's insta-spin plays the quiz itself: a random choice for every question and no
    // waits.
    if (developerMode_ && instaSpin_) {
        PlayQuizStepAtOnce();
        if (bonusState_ == TorvikBonusIdle) return;
    }
    switch (bonusState_) {
    case TorvikBonusQuestion: {
        const VarnixPoint mouse = GetMousePosition();
        const int before = hoveredAnswer_;
        hoveredAnswer_ = -1;
        for (int c = 0; c < 4; ++c)
            if (IsOverShownAnswer(c, mouse.x, mouse.y)) {
                hoveredAnswer_ = c;
                break;
            }
        if (hoveredAnswer_ >= 0 && hoveredAnswer_ != before) PlayOwn(bonusSounds_[SoundMouseOver].get());
        break;
    }
    case TorvikBonusRightAnswer:
    case TorvikBonusWrongContinue: {
        VarnixBinkVideo* movie = bonusState_ == TorvikBonusRightAnswer ? rightMovie_.get() : wrongMovie_.get();
        if (movie) movie->Update();
        if (!Elapsed(answerTime_, T::AnswerShownMs)) break;
        if (questionsAsked_ >= T::QuestionsPerGame) {
            bonusState_ = TorvikBonusComplete;
            answerTime_ = timeGetTime();
        } else {
            DrawNextQuestion();
        }
        break;
    }
    case TorvikBonusWrongFinal:
        if (wrongMovie_) wrongMovie_->Update();
        if (Elapsed(answerTime_, T::AnswerShownMs)) {
            bonusState_ = TorvikBonusComplete;
            answerTime_ = timeGetTime();
        }
        break;
    case TorvikBonusPictureShow:
        if (Elapsed(pictureShownTime_, T::PictureShownMs)) {
            bonusState_ = TorvikBonusQuestion;
            hoveredAnswer_ = -1;
        }
        break;
    default:
        break;
    }
}

std::string VideoSlotTorvik::CounterImage() const {
    const int n = std::min(std::max(questionsAsked_, 1), 8);
    return counterImages_[n - 1].empty() ? BonusImage(std::to_string(n) + "of8.png") : counterImages_[n - 1];
}

void VideoSlotTorvik::DrawBonusGameScreen() {
    DrawCentred(bonusBackground_, VarnixPoint{0.5f, 0.5f});
    switch (bonusState_) {
    case TorvikBonusWelcome:
        DrawCentred(welcomeText_, welcomePoint_);
        break;
    case TorvikBonusQuestion: {
        if (questionText_) {
            questionText_->SetTextColour(VarnixColour::Green());
            questionText_->SetText(T::QuestionText(currentQuestion_));
            questionText_->Draw(nullptr);
        }
        static const char* const labels[4] = {"A) ", "B) ", "C) ", "D) "};
        for (int c = 0; c < 4; ++c) {
            if (!answerTexts_[c]) continue;
            answerTexts_[c]->SetTextColour(answerShown_[c] ? VarnixColour::Green() : VarnixColour::Red());
            answerTexts_[c]->SetText(labels[c] + T::AnswerText(currentQuestion_, c));
            answerTexts_[c]->Draw(nullptr);
        }
        for (int c = 0; c < 4; ++c)
            if (answerShown_[c]) DrawInRect(answerButtonImages_[c == hoveredAnswer_ ? c + 4 : c], answerButtons_[c]);
        break;
    }
    case TorvikBonusRightAnswer:
        if (rightMovie_) rightMovie_->DrawAtPoint(moviePoint_);
        break;
    case TorvikBonusWrongFinal:
        if (wrongMovie_) wrongMovie_->DrawAtPoint(moviePoint_);
        break;
    case TorvikBonusWrongContinue:
        if (wrongMovie_) wrongMovie_->DrawAtPoint(moviePoint_);
        DrawCentred(wrongButText_, moviePoint_);
        break;
    case TorvikBonusPictureIntro:
        DrawCentred(pictureIntroText_, moviePoint_);
        break;
    case TorvikBonusPictureShow:
        DrawCentred(pictureTexture_, picturePoint_);
        break;
    case TorvikBonusComplete:
        DrawCentred(bonusComplete_, completePoint_);
        break;
    default:
        break;
    }
    DrawCentred(CounterImage(), counterPoint_);
    if (spinsWonText_) {
        spinsWonText_->SetText(std::to_string(spinsWon_));
        spinsWonText_->Draw(nullptr);
    }
    if (removeOneAvailable_) DrawInRect(removeOneLit_, removeOneRect_);
    if (removeTwoAvailable_) DrawInRect(removeTwoLit_, removeTwoRect_);
    if (newQuestionAvailable_) DrawInRect(newQuestionLit_, newQuestionRect_);
    RegisterQuizControls();
}

void VideoSlotTorvik::RegisterQuizControls() {
    if (!ControlRegistry::IsCollecting() || bonusState_ == TorvikBonusIdle || (developerMode_ && instaSpin_)) return;
    // The welcome, the picture question's introduction and the quiz's end go on at a click anywhere;
    // while a question waits, each answer still shown and each token not yet used.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case TorvikBonusWelcome:
        ControlRegistry::Register(this, "Welcome", wholeScreen, welcomeText_);
        break;
    case TorvikBonusPictureIntro:
        ControlRegistry::Register(this, "Picture question", wholeScreen, pictureIntroText_);
        break;
    case TorvikBonusQuestion: {
        static const char* const names[4] = {"Answer A", "Answer B", "Answer C", "Answer D"};
        for (int c = 0; c < 4; ++c)
            if (answerShown_[c]) ControlRegistry::Register(this, names[c], answerButtons_[c], answerButtonImages_[c]);
        if (removeOneAvailable_) ControlRegistry::Register(this, "Remove one", removeOneRect_, removeOneLit_);
        if (removeTwoAvailable_) ControlRegistry::Register(this, "Remove two", removeTwoRect_, removeTwoLit_);
        if (newQuestionAvailable_) ControlRegistry::Register(this, "New question", newQuestionRect_, newQuestionLit_);
        break;
    }
    case TorvikBonusComplete:
        ControlRegistry::Register(this, "Finish", wholeScreen, bonusComplete_);
        break;
    default:
        break;
    }
}
