// The Torvik quiz, seeded: the draw of questions against the used-question table, right and wrong
// answers and their timings, the three lifelines, the prize of free spins, a bonus line in free
// spins, and the money of whole visits (trigger, quiz, free spins, leaving at every step) against a
// ledger of each spin's wins worked out here from the pay table.
#include "machines/downloads/Torvik/VideoSlotTorvik.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixRandom.h"
#include "machines/downloads/Torvik/TorvikProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <OIS/OISKeyboard.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotTorvikTables;
using namespace LittleEndian;

namespace {

void WaitMs(HeadlessMachineDriver& driver, uint32_t ms) {
    driver.Frame(static_cast<int>(ms / driver.GetOptions().frameMs));
}

// A quiz open on a spin of the bonus line, the welcome shown.
TorvikProbe* OpenQuiz(HeadlessMachineDriver& driver, uint32_t seed = 12345) {
    auto* m = driver.Start<TorvikProbe>();
    driver.Load();
    SeedRandom(seed);
    m->SetBetAndLines(1, 25);
    m->EnterBonus();
    return m;
}

// From the welcome or after an answer's movie, on to the question itself (through a picture
// question's explanation and picture).
bool ReachQuestion(HeadlessMachineDriver& driver, TorvikProbe& m) {
    for (int i = 0; i < 2000; ++i) {
        switch (m.GetBonusState()) {
        case VideoSlotTorvik::TorvikBonusQuestion:
            return true;
        case VideoSlotTorvik::TorvikBonusWelcome:
        case VideoSlotTorvik::TorvikBonusPictureIntro:
            m.ClickAnywhere();
            break;
        default:
            driver.Frame();
            break;
        }
    }
    return false;
}

// --- the pay of a window, worked out apart from the machine ----------------------------------------------

constexpr int Pays[12][5] = {{0, 0, 5, 20, 50},   {0, 0, 25, 100, 250},  {2, 20, 100, 500, 2500}, {0, 0, 0, 0, 0},
                             {0, 0, 25, 80, 200}, {2, 10, 25, 100, 500}, {0, 0, 10, 40, 100},     {2, 10, 25, 100, 500},
                             {0, 0, 25, 60, 150}, {0, 0, 5, 25, 75},     {0, 0, 3, 25, 100},      {0, 0, 0, 0, 0}};
constexpr int Rows[25][5] = {{2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
                             {1, 1, 2, 3, 3}, {3, 3, 2, 1, 1}, {2, 1, 2, 3, 2}, {2, 3, 2, 1, 2}, {1, 1, 2, 1, 1},
                             {3, 3, 2, 3, 3}, {2, 1, 1, 1, 2}, {2, 3, 3, 3, 2}, {1, 2, 2, 2, 1}, {3, 2, 2, 2, 3},
                             {1, 3, 1, 3, 1}, {3, 1, 3, 1, 3}, {2, 2, 1, 2, 2}, {2, 2, 3, 2, 2}, {1, 2, 1, 2, 1},
                             {3, 2, 3, 2, 3}, {1, 3, 3, 3, 1}, {3, 1, 1, 1, 3}, {2, 2, 2, 1, 1}, {2, 2, 2, 3, 3}};

int64_t LinePay(const std::array<int, 5>& s) {
    constexpr int Wild = 11, Scatter = 10, Bonus = 3;
    int run = s[0], count = 1;
    for (int r = 1; r < 5; ++r) {
        if (s[static_cast<size_t>(r)] == run || (s[static_cast<size_t>(r)] == Wild && run != Scatter && run != Bonus)) {
            ++count;
        } else if (run == Wild && s[static_cast<size_t>(r)] != Scatter && s[static_cast<size_t>(r)] != Bonus) {
            run = s[static_cast<size_t>(r)];
            ++count;
        } else {
            break;
        }
    }
    if (run == Scatter || run == Wild) return 0; // the wild's own row is all zeros
    return Pays[run][count - 1];
}

int64_t HandPay(const TorvikProbe::LandedSpin& spin) {
    int64_t total = 0;
    for (int line = 0; line < spin.lines; ++line) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r)
            s[static_cast<size_t>(r)] = spin.window[static_cast<size_t>(Rows[line][r] - 1)][static_cast<size_t>(r)];
        total += LinePay(s) * spin.betPerLine;
    }
    int scatters = 0;
    for (const auto& row : spin.window)
        for (int symbol : row)
            scatters += symbol == 10;
    const int64_t scatterPays[6] = {0, 0, 0, 3, 25, 100};
    total += scatterPays[scatters > 5 ? 5 : scatters] * spin.lines * spin.betPerLine;
    return total;
}

// Developer outcome 2 (key 1, then B: a maximum bet) up to the quiz (its welcome, unless the quiz
// plays itself).
bool SpinIntoQuiz(HeadlessMachineDriver& driver, TorvikProbe& m) {
    if (!driver.ReleaseKey(OIS::KC_1) || !driver.ReleaseKey(OIS::KC_B)) return false;
    for (int i = 0; i < 3000 && m.GetBonusState() == VideoSlotTorvik::TorvikBonusIdle; ++i)
        driver.Frame();
    return m.GetPhase() == PhaseBonusGame && m.GetBonusState() != VideoSlotTorvik::TorvikBonusIdle;
}

// A visit that is left in the middle: a loaded developer machine with $20 inserted, the player's
// real balance on disk from before the insert, and every spin that landed up to the leaving.
struct LeftVisit {
    HeadlessMachineDriver driver{HeadlessOptions::Undrawn().Developer()};
    TorvikProbe* m = nullptr;
    int64_t startCents = 0;
    int64_t cents = 0; // a credit's worth
    std::vector<TorvikProbe::LandedSpin> landed;

    void Open() {
        m = driver.Start<TorvikProbe>();
        ASSERT_TRUE(driver.Load());
        startCents = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        cents = DenominationValues[m->GetDenominationIndex()];
    }
    // Leaves, keeping the spins that landed (a free spin still turning when the player left lands
    // on its stops and is paid too).
    void Leave() {
        m->onLeaving = [this] { landed = m->landed; };
        driver.Leave();
    }
    // The player's real balance moved by `credits`.
    void ExpectBalanceMovedBy(int64_t credits) { EXPECT_EQ(driver.RealBalanceOnDisk(), startCents + credits * cents); }
};

} // namespace

TEST(VideoSlotTorvikQuizTest, AQuizStartsAtTheWelcomeWithTwoSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = OpenQuiz(driver);
    EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusWelcome);
    EXPECT_EQ(m->GetQuestionsAsked(), 0);
    EXPECT_EQ(m->GetSpinsWon(), 2);
    EXPECT_EQ(m->GetHoveredAnswer(), -1);
    EXPECT_TRUE(m->IsRemoveOneAvailable());
    EXPECT_TRUE(m->IsRemoveTwoAvailable());
    EXPECT_TRUE(m->IsNewQuestionAvailable());
    EXPECT_EQ(m->GetBonusGameTotal(), 0);
    EXPECT_EQ(m->CounterImage(), "Downloads09/Torvik/Gfx/Bonus/1of8.png");
    m->ClickAnywhere();
    EXPECT_EQ(m->GetQuestionsAsked(), 1);
    EXPECT_EQ(m->CountQuestionsUsed(), 1);
}

// With 199 questions asked the one left comes; with all 200 asked the table is cleared first and
// the draw is RandomUInt32() % 200.
TEST(VideoSlotTorvikQuizTest, TheDrawTakesTheQuestionLeftAndClearsAFullTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = OpenQuiz(driver);
    for (int left : {0, 57, 123, 199}) {
        SCOPED_TRACE(left);
        std::vector<uint8_t> table(200, 1);
        table[static_cast<size_t>(left)] = 0;
        m->SetQuestionTable(table);
        SeedRandom(4242u + static_cast<uint32_t>(left));
        m->DrawNextQuestion();
        EXPECT_EQ(m->GetCurrentQuestion(), left);
        EXPECT_EQ(m->CountQuestionsUsed(), 200);
    }
    for (uint32_t seed : {1u, 99u, 2026u}) {
        SCOPED_TRACE(seed);
        m->SetQuestionTable(std::vector<uint8_t>(200, 1));
        SeedRandom(seed);
        const int expected = static_cast<int>(RandomUInt32() % 200);
        SeedRandom(seed);
        m->DrawNextQuestion();
        EXPECT_EQ(m->GetCurrentQuestion(), expected);
        EXPECT_EQ(m->CountQuestionsUsed(), 1);
        EXPECT_EQ(m->GetQuestionUsed(expected), 1);
    }
}

// Right answers to questions 1 and 2, a wrong one to question 3 (the wrong-but picture, then
// question 4 after more than 2000 ms), a wrong one to question 4: the end after more than 2000 ms
// with the 6 spins won so far.
TEST(VideoSlotTorvikQuizTest, AWrongAnswerToQuestionThreeGoesOnToQuestionFourEnds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = OpenQuiz(driver, 31);
    for (int q = 1; q <= 2; ++q) {
        ASSERT_TRUE(ReachQuestion(driver, *m));
        EXPECT_EQ(m->GetQuestionsAsked(), q);
        m->ClickRight();
        EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusRightAnswer);
    }
    EXPECT_EQ(m->GetSpinsWon(), 6);
    ASSERT_TRUE(ReachQuestion(driver, *m));
    EXPECT_EQ(m->GetQuestionsAsked(), 3);
    m->ClickWrong();
    EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusWrongContinue);
    WaitMs(driver, 2000); // exactly 2000 ms: still shown
    EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusWrongContinue);
    driver.Frame();
    EXPECT_EQ(m->GetQuestionsAsked(), 4);
    ASSERT_TRUE(ReachQuestion(driver, *m));
    m->ClickWrong();
    EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusWrongFinal);
    WaitMs(driver, 2000);
    EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusWrongFinal);
    driver.Frame();
    EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusComplete);
    EXPECT_EQ(m->GetSpinsWon(), 6);
    EXPECT_EQ(m->GetQuestionsAsked(), 4);
    m->ClickAnywhere();
    EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusIdle);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 6);
}

// Remove-one, then remove-two on the same question: only the right answer is still shown; a click
// on a removed choice does nothing, and each lifeline works once.
TEST(VideoSlotTorvikQuizTest, RemoveOneThenRemoveTwoLeavesTheRightAnswerAlone) {
    for (uint32_t seed : {3u, 8u, 21u, 55u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = OpenQuiz(driver, seed);
        ASSERT_TRUE(ReachQuestion(driver, *m));
        const int right = T::CorrectAnswer(m->GetCurrentQuestion());
        m->ClickRect(T::RemoveOneButton);
        EXPECT_FALSE(m->IsRemoveOneAvailable());
        EXPECT_TRUE(m->IsAnswerShown(right));
        int shown = 0;
        for (int c = 0; c < 4; ++c)
            shown += m->IsAnswerShown(c);
        EXPECT_EQ(shown, 3);
        m->ClickRect(T::RemoveOneButton); // used up: nothing more goes
        shown = 0;
        for (int c = 0; c < 4; ++c)
            shown += m->IsAnswerShown(c);
        EXPECT_EQ(shown, 3);
        m->ClickRect(T::RemoveTwoButton);
        EXPECT_FALSE(m->IsRemoveTwoAvailable());
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(m->IsAnswerShown(c), c == right) << c;
        // The removed choices take no click and no hover.
        for (int c = 0; c < 4; ++c) {
            if (c == right) continue;
            m->ClickAnswer(c);
            EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusQuestion);
            const T::PixelRect& r = T::AnswerButtons[c];
            SetMousePosition((r.x + r.w / 2) / 1024.0f, (r.y + r.h / 2) / 768.0f);
            driver.Frame();
            EXPECT_EQ(m->GetHoveredAnswer(), -1);
        }
        m->ClickRight();
        EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusRightAnswer);
        EXPECT_EQ(m->GetSpinsWon(), 4);
    }
}

// A new question replaces the one shown without moving the counter on; the replaced one stays asked.
TEST(VideoSlotTorvikQuizTest, ANewQuestionKeepsTheCounter) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = OpenQuiz(driver, 12);
    ASSERT_TRUE(ReachQuestion(driver, *m));
    const int first = m->GetCurrentQuestion();
    m->ClickRect(T::NewQuestionButton);
    EXPECT_FALSE(m->IsNewQuestionAvailable());
    EXPECT_EQ(m->GetQuestionsAsked(), 1);
    EXPECT_EQ(m->CounterImage(), "Downloads09/Torvik/Gfx/Bonus/1of8.png");
    EXPECT_NE(m->GetCurrentQuestion(), first);
    EXPECT_EQ(m->GetQuestionUsed(first), 1);
    EXPECT_EQ(m->GetQuestionUsed(m->GetCurrentQuestion()), 1);
    EXPECT_EQ(m->CountQuestionsUsed(), 2);
    ASSERT_TRUE(ReachQuestion(driver, *m));
    const int second = m->GetCurrentQuestion();
    m->ClickRect(T::NewQuestionButton); // used up
    EXPECT_EQ(m->GetCurrentQuestion(), second);
    m->ClickRight();
    ASSERT_TRUE(ReachQuestion(driver, *m));
    EXPECT_EQ(m->GetQuestionsAsked(), 2);
    EXPECT_EQ(m->CounterImage(), "Downloads09/Torvik/Gfx/Bonus/2of8.png");
}

// A picture question: the explanation until a click, the picture for more than 3000 ms, then the
// question without it.
TEST(VideoSlotTorvikQuizTest, APictureQuestionShowsItsPictureFirst) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = OpenQuiz(driver);
    std::vector<uint8_t> table(200, 1);
    table[187] = 0;
    m->SetQuestionTable(table);
    m->ClickAnywhere();
    EXPECT_EQ(m->GetCurrentQuestion(), 187);
    EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusPictureIntro);
    EXPECT_EQ(m->GetPictureTextureName(), "Downloads09/Torvik/Gfx/Bonus/PicturePuzzlerImages/8.jpg");
    EXPECT_GT(driver.Draw().GetLoadAttempts(m->GetPictureTextureName()), 0);
    m->ClickAnswer(T::CorrectAnswer(187)); // no answer before the question shows
    EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusPictureShow);
    WaitMs(driver, 3000);
    EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusPictureShow);
    driver.Frame();
    EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusQuestion);
    EXPECT_EQ(T::CorrectAnswer(187), 1);
    m->ClickAnswer(1);
    EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusRightAnswer);
}

// Eight right answers: 2 + 8 x 2 = 18 free spins, handed to the engine by the last click.
TEST(VideoSlotTorvikQuizTest, EightRightAnswersGiveEighteenSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = OpenQuiz(driver, 808);
    for (int q = 1; q <= 8; ++q) {
        ASSERT_TRUE(ReachQuestion(driver, *m));
        EXPECT_EQ(m->GetQuestionsAsked(), q);
        m->ClickRight();
    }
    WaitMs(driver, 2100);
    EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusComplete);
    EXPECT_EQ(m->GetSpinsWon(), 18);
    EXPECT_EQ(m->CountQuestionsUsed(), 8);
    m->ClickAnywhere();
    EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusIdle);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 18);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->GetSpinsWon(), 18); // kept for spins added in these free spins
}

// A whole visit: outcome 2 starts the quiz, eight right answers give 18 free spins, the first of them
// lands on outcome 2 again and adds 18 ("Spins Added:18", no second quiz), so 36 free spins play.
// The credits grow by every spin's wins worked out here, once; the round is recorded with its total.
TEST(VideoSlotTorvikQuizTest, AVisitPaysEverySpinOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorvikProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t credits = m->CreditMeter();
    m->quizPlaysItself = true;
    m->retriggeringFreeSpins = 1;
    ASSERT_TRUE(SpinIntoQuiz(driver, *m));
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_FALSE(m->landed.empty());
    const TorvikProbe::LandedSpin& trigger = m->landed.front();
    EXPECT_FALSE(trigger.freeSpin);
    EXPECT_EQ(trigger.window[0][0], 3);
    EXPECT_EQ(trigger.window[0][1], 3);
    EXPECT_EQ(trigger.window[0][2], 3);
    int64_t won = 0, freeSpinWon = 0;
    int freeSpins = 0;
    for (const TorvikProbe::LandedSpin& spin : m->landed) {
        won += HandPay(spin);
        if (spin.freeSpin) {
            ++freeSpins;
            freeSpinWon += HandPay(spin);
        }
    }
    EXPECT_EQ(freeSpins, 36);
    EXPECT_EQ(m->landed.size(), 37u);
    const int64_t bet = static_cast<int64_t>(trigger.betPerLine) * trigger.lines;
    EXPECT_EQ(m->CreditMeter(), credits - bet + won);
    EXPECT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusIdle);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 312u);
    EXPECT_EQ(Get32(session, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(session, 104)), freeSpinWon);
    EXPECT_EQ(static_cast<int64_t>(Get64(session, 96)), freeSpinWon);
    size_t added = 0;
    for (const std::string& line : driver.LogLines())
        added += line.find("Dev Mode: Torvik spins added 18") != std::string::npos;
    EXPECT_EQ(added, 1u);
    size_t quizzes = 0;
    for (const std::string& line : driver.LogLines())
        quizzes += line.find("Dev Mode: Torvik quiz started") != std::string::npos;
    EXPECT_EQ(quizzes, 1u);
}

// Leaving at each step of a visit (the welcome, a question, an answer's movie, a picture, the end of
// the quiz, after some free spins, in the free-spin summary) pays every spin landed so far once:
// the quiz pays nothing itself, free spins are paid with the spin that started them.
TEST(VideoSlotTorvikQuizTest, LeavingAtEveryStepPaysWhatWasWonOnce) {
    enum Step { Welcome, Question, Answer, Picture, Complete, FreeSpins, FreeSpinsEnded, StepCount };
    for (int step = Welcome; step < StepCount; ++step) {
        SCOPED_TRACE(step);
        LeftVisit v;
        ASSERT_NO_FATAL_FAILURE(v.Open());
        HeadlessMachineDriver& driver = v.driver;
        TorvikProbe* const m = v.m;
        SeedRandom(900u + static_cast<uint32_t>(step));
        ASSERT_TRUE(SpinIntoQuiz(driver, *m));
        if (step >= Question) {
            ASSERT_TRUE(ReachQuestion(driver, *m));
        }
        if (step == Answer) {
            m->ClickRight();
            driver.Frame(10);
            ASSERT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusRightAnswer);
        }
        if (step == Picture) {
            std::vector<uint8_t> table(200, 1);
            table[195] = 0;
            m->SetQuestionTable(table);
            m->ClickRight();
            WaitMs(driver, 2100);
            ASSERT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusPictureIntro);
            m->ClickAnywhere();
            ASSERT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusPictureShow);
        }
        if (step == Complete) {
            m->quizPlaysItself = true;
            m->answerRight = false;
            for (int i = 0; i < 5000 && m->GetBonusState() != VideoSlotTorvik::TorvikBonusComplete; ++i) {
                driver.Frame();
                if (m->GetBonusState() == VideoSlotTorvik::TorvikBonusWrongFinal) m->quizPlaysItself = false;
            }
            ASSERT_EQ(m->GetBonusState(), VideoSlotTorvik::TorvikBonusComplete);
        }
        if (step >= FreeSpins) {
            m->quizPlaysItself = true;
            for (int i = 0; i < 20000 && !(m->IsInFreeSpins() && m->landed.size() >= 3); ++i)
                driver.Frame();
            ASSERT_TRUE(m->IsInFreeSpins());
        }
        if (step == FreeSpinsEnded) {
            for (int i = 0; i < 200000 && m->GetPhase() != PhaseFreeSpinsEnded; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsEnded);
        }
        v.Leave();
        const std::vector<TorvikProbe::LandedSpin>& landed = v.landed;
        // Every spin that landed is paid.
        ASSERT_FALSE(landed.empty());
        const int64_t bet = static_cast<int64_t>(landed.front().betPerLine) * landed.front().lines;
        int64_t won = 0;
        for (const TorvikProbe::LandedSpin& spin : landed)
            won += HandPay(spin);
        v.ExpectBalanceMovedBy(won - bet);
    }
}

// --- leaving with free spins won --------------------------------------------------------------------------

namespace {

// Where the player leaves, with what the quiz has given by then.
enum class LeaveAt {
    QuizTrigger,
    Welcome,
    FirstQuestion,
    RightAnswerMovie,
    ThirdQuestion,
    WrongButContinue,
    Complete,
    FreeSpinsShown,
    InFreeSpins
};

struct QuizLeaveCase {
    const char* name;
    LeaveAt at;
    int spinsWon;    // 2, and 2 for each right answer, when the player leaves
    int retriggers;  // free spins landing on the bonus line (each adds spinsWon)
};

// The quiz from its welcome up to the step: answers right, wrong, the end, the free spins.
bool PlayQuizTo(HeadlessMachineDriver& driver, TorvikProbe& m, LeaveAt at) {
    const auto answer = [&](bool right) {
        if (!ReachQuestion(driver, m)) return false;
        if (right)
            m.ClickRight();
        else
            m.ClickWrong();
        return true;
    };
    switch (at) {
    case LeaveAt::QuizTrigger:
        return false; // the quiz is not open yet
    case LeaveAt::Welcome:
        return m.GetBonusState() == VideoSlotTorvik::TorvikBonusWelcome;
    case LeaveAt::FirstQuestion:
        return ReachQuestion(driver, m);
    case LeaveAt::RightAnswerMovie:
        return answer(true) && m.GetBonusState() == VideoSlotTorvik::TorvikBonusRightAnswer;
    case LeaveAt::ThirdQuestion:
        return answer(true) && answer(true) && ReachQuestion(driver, m) && m.GetQuestionsAsked() == 3;
    case LeaveAt::WrongButContinue:
        return answer(true) && answer(false) && m.GetBonusState() == VideoSlotTorvik::TorvikBonusWrongContinue;
    case LeaveAt::Complete:
    case LeaveAt::FreeSpinsShown:
    case LeaveAt::InFreeSpins:
        // Three right answers, then a wrong one to the fourth question ends the quiz.
        if (!(answer(true) && answer(true) && answer(true) && answer(false))) return false;
        WaitMs(driver, 2100);
        if (m.GetBonusState() != VideoSlotTorvik::TorvikBonusComplete) return false;
        if (at == LeaveAt::Complete) return true;
        m.ClickAnywhere();
        if (at == LeaveAt::FreeSpinsShown) return m.GetPhase() == PhaseFreeSpinsTriggered && !m.IsInFreeSpins();
        for (int i = 0; i < 20000 && m.GetFreeSpinsPlayed() < 2; ++i)
            driver.Frame();
        return m.IsInFreeSpins() && m.GetFreeSpinsPlayed() == 2;
    }
    return false;
}

} // namespace

// Leaving at each step of the quiz where free spins are won (its trigger, after 0, 1, 2 and 3 right answers, a
// forgiven wrong answer, the end of the quiz, the free spins' trigger, the middle of the free spins):
// the rest of the quiz is played out at once as the developer's insta-spin plays it (a random choice
// for each question left), so it gives at least the spins won so far; every free spin it gives is
// played, each landed window's pay (worked out here from the pay table) is paid once with the spin
// that started them, and the round is recorded once with its total.
TEST(VideoSlotTorvikQuizTest, LeavingWithFreeSpinsWonPlaysThemAllAndRecordsTheRoundOnce) {
    const QuizLeaveCase cases[] = {
        {"the quiz's trigger", LeaveAt::QuizTrigger, 2, 0},
        {"welcome", LeaveAt::Welcome, 2, 0},
        {"first question", LeaveAt::FirstQuestion, 2, 0},
        {"after a right answer", LeaveAt::RightAnswerMovie, 4, 0},
        {"after a right answer, a free spin adding spins", LeaveAt::RightAnswerMovie, 4, 1},
        {"third question", LeaveAt::ThirdQuestion, 6, 0},
        {"a forgiven wrong answer", LeaveAt::WrongButContinue, 4, 0},
        {"the end of the quiz", LeaveAt::Complete, 8, 0},
        {"the free spins' trigger", LeaveAt::FreeSpinsShown, 8, 0},
        {"two free spins played", LeaveAt::InFreeSpins, 8, 0},
    };
    for (const QuizLeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        LeftVisit v;
        ASSERT_NO_FATAL_FAILURE(v.Open());
        HeadlessMachineDriver& driver = v.driver;
        TorvikProbe* const m = v.m;
        SeedRandom(4400u + static_cast<uint32_t>(c.at) * 7u + static_cast<uint32_t>(c.retriggers));
        if (c.at == LeaveAt::QuizTrigger) {
            ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
            ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
            for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGameTriggered; ++i)
                driver.Frame();
            WaitMs(driver, 1500);
            ASSERT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
        } else {
            ASSERT_TRUE(SpinIntoQuiz(driver, *m));
            ASSERT_TRUE(PlayQuizTo(driver, *m, c.at));
            ASSERT_EQ(m->GetSpinsWon(), c.spinsWon);
        }
        m->retriggeringFreeSpins = c.retriggers;
        v.Leave();
        const std::vector<TorvikProbe::LandedSpin>& landed = v.landed;
        ASSERT_FALSE(landed.empty());
        EXPECT_FALSE(landed.front().freeSpin);
        int freeSpins = 0;
        int64_t won = 0, freeSpinWon = 0;
        for (const TorvikProbe::LandedSpin& spin : landed) {
            won += HandPay(spin);
            if (!spin.freeSpin) continue;
            ++freeSpins;
            freeSpinWon += HandPay(spin);
        }
        // The quiz played out gives 2 spins and 2 more for each right answer (18 at most), at least
        // those won when the player left; a quiz already over gives exactly those.
        EXPECT_EQ(freeSpins % (1 + c.retriggers), 0);
        const int spinsGiven = freeSpins / (1 + c.retriggers);
        EXPECT_EQ(spinsGiven % 2, 0);
        EXPECT_LE(spinsGiven, 18);
        if (c.at == LeaveAt::Complete || c.at == LeaveAt::FreeSpinsShown || c.at == LeaveAt::InFreeSpins)
            EXPECT_EQ(spinsGiven, c.spinsWon);
        else
            EXPECT_GE(spinsGiven, c.spinsWon);
        const int64_t bet = static_cast<int64_t>(landed.front().betPerLine) * landed.front().lines;
        v.ExpectBalanceMovedBy(won - bet);
        std::vector<uint8_t> record(312, 0);
        ASSERT_EQ(driver.Stats().ReadStats(212, driver.PlayerId(), record.data(), 312, false), 312);
        EXPECT_EQ(Get32(record, 0), 1u);                                   // one spin bet
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), won);           // credits won, the free spins' too
        EXPECT_EQ(Get32(record, 88), 1u);                                  // one free-spin round
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), freeSpinWon);  // its largest
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), freeSpinWon); // its total
    }
}
