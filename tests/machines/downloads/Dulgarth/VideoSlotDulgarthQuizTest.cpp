// The quiz of VideoSlotDulgarth without a window (no movies, so each press and strike movie ends at
// once and its answer is judged as it ends): the trivia tables, the prize ladder, the contestant's
// guesses with and without strikes, the genius run, the clock, the endings and their pay, the
// question draw, leaving at each step and the developer's insta-spin taking over at each step,
// against ledgers worked out by hand.
#include "machines/downloads/Dulgarth/VideoSlotDulgarth.h"

#include "engine/VarnixRandom.h"
#include "machines/downloads/Dulgarth/DulgarthProbe.h"
#include "slots/video/VideoSlotEnums.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace T = VideoSlotDulgarthTables;
using D = VideoSlotDulgarth;

namespace {

// Real World stops 2, 0, 0, 0, 0: the bonus symbol in row 1 of reels 2 to 4 and no line or scatter
// pay:  row 1: Cap Bonus Bonus Bonus Microphone / row 2: Microphone Lightbulb Lightbulb Lightbulb
// Lightbulb / row 3: Money Cap Cap Cap Cap (no run from reel 1 reaches two of a kind that pays).
constexpr std::array<int, 5> QuizStops = {2, 0, 0, 0, 0};

bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

// A seed whose first draw makes a strike the genius strike (draw % 100 below 10) or an ordinary one.
uint32_t StrikeSeed(bool genius) {
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        SeedRandom(seed);
        if ((RandomUInt32() % 100u < 10u) == genius) return seed;
    }
    return 0;
}

// An order of the four answers whose guess `k` (0 = first) is the right answer of question q.
std::array<int, 4> OrderWithRightAt(int q, int k) {
    const int right = T::DulgarthCorrectAnswers[q];
    std::array<int, 4> order{};
    int other = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == k) {
            order[static_cast<size_t>(i)] = right;
            continue;
        }
        if (other == right) ++other;
        order[static_cast<size_t>(i)] = other++;
    }
    return order;
}

// The quiz opened at 1 credit on 20 lines (total bet 20) and its prompt pages clicked through.
DulgarthProbe* StartQuiz(HeadlessMachineDriver& driver, uint32_t seed) {
    auto* m = driver.Start<DulgarthProbe>();
    SeedRandom(seed);
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    m->ClickThroughPrompts();
    return m;
}

bool UntilPressing(HeadlessMachineDriver& driver, DulgarthProbe& m) {
    return FramesUntil(driver, [&m] { return m.GetQuizState() == D::QuizPressing; });
}

} // namespace

// --- the tables -------------------------------------------------------------------------------------------

TEST(VideoSlotDulgarthQuizTest, TheTriviaTables) {
    int letters[4] = {};
    std::set<std::string> questions;
    for (int q = 0; q < T::QuestionCount; ++q) {
        SCOPED_TRACE(q);
        const std::string question = T::DulgarthQuestions[q];
        EXPECT_GE(question.size(), 9u);
        EXPECT_LE(question.size(), 91u);
        questions.insert(question);
        const int right = T::DulgarthCorrectAnswers[q];
        ASSERT_GE(right, 0);
        ASSERT_LE(right, 3);
        ++letters[right];
        std::set<std::string> answers;
        for (int k = 0; k < 4; ++k) {
            const std::string answer = T::DulgarthAnswers[T::QuestionCount * k + q];
            EXPECT_GE(answer.size(), 1u);
            EXPECT_LE(answer.size(), 30u);
            answers.insert(answer);
        }
        EXPECT_EQ(answers.size(), 4u);
    }
    EXPECT_EQ(questions.size(), 199u);
    EXPECT_EQ(letters[0], 65);
    EXPECT_EQ(letters[1], 55);
    EXPECT_EQ(letters[2], 45);
    EXPECT_EQ(letters[3], 34);
    // Entry 199 k + q is answer k of question q.
    EXPECT_STREQ(T::DulgarthQuestions[0], "What is the capital city of Italy?");
    EXPECT_STREQ(T::DulgarthAnswers[T::DulgarthCorrectAnswers[0] * T::QuestionCount + 0], "Rome");
}

TEST(VideoSlotDulgarthQuizTest, TheLadderIsFixedAtTheStart) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DulgarthProbe>();
    m->SetBetAndLines(2, 15); // total bet 30
    m->EnterBonus();
    const int multipliers[15] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 5, 15, 30};
    int64_t ladder = 0;
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(m->GetPrize(k), multipliers[k] * 30) << k;
        ladder += m->GetPrize(k);
    }
    EXPECT_EQ(ladder, 69 * 30);
    EXPECT_EQ(m->GetQuizState(), D::QuizIntro);
    EXPECT_EQ(m->GetClockMs(), 120000);
    EXPECT_EQ(m->GetRung(), 0);
    m->SetBetAndLines(5, 20);
    EXPECT_EQ(m->GetPrize(14), 30 * 30) << "the ladder does not follow a later bet";
}

// The first two clicks turn the prompt pages; the third draws the first question and the clock
// starts; the clock stands still on the prompt pages.
TEST(VideoSlotDulgarthQuizTest, ThePromptPagesAndTheClock) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DulgarthProbe>();
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    driver.Frame(200);
    EXPECT_EQ(m->GetClockMs(), 120000);
    m->Click();
    m->Click();
    EXPECT_EQ(m->GetQuizState(), D::QuizIntro);
    EXPECT_EQ(m->CountQuestionsUsed(), 0);
    m->Click();
    EXPECT_EQ(m->GetQuizState(), D::QuizLookUp);
    EXPECT_EQ(m->CountQuestionsUsed(), 1);
    EXPECT_EQ(m->GetQuestionUsed(m->GetCurrentQuestion()), 1);
    // The pages took more than a second: the first frame after them shows 1:59.
    driver.Frame();
    EXPECT_EQ(m->GetClockMs(), 119000);
}

// --- guesses ----------------------------------------------------------------------------------------------

// Never struck, the contestant presses GuessOrder[0]; a right answer pays the rung and twice the rung
// as first-guess bonus (20 + 40 at total bet 20), and the next question starts with a fresh order.
TEST(VideoSlotDulgarthQuizTest, WithoutStrikesTheFirstGuessIsPressedAndARightOnePaysThreeRungs) {
    for (uint32_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = StartQuiz(driver, seed);
        const int q = m->GetCurrentQuestion();
        m->SetGuessOrder(OrderWithRightAt(q, 0));
        ASSERT_TRUE(UntilPressing(driver, *m));
        EXPECT_EQ(m->GetLookTarget(), m->GetGuess(0));
        EXPECT_EQ(m->GetGuessIndex(), 0);
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() != D::QuizPressing; }));
        EXPECT_EQ(m->GetQuizState(), D::QuizLookUp);
        EXPECT_EQ(m->GetRung(), 1);
        EXPECT_EQ(m->GetWinnings(), 20);
        EXPECT_EQ(m->GetFirstGuessBonus(), 40);
        EXPECT_EQ(m->GetBonusGameTotal(), 60);
        EXPECT_NE(m->GetCurrentQuestion(), q);
        EXPECT_EQ(m->GetGuessIndex(), 0);
        EXPECT_EQ(m->CountQuestionsUsed(), 2);
    }
}

// Never struck on a question whose first guess is wrong: the game ends and, nothing won yet, pays
// the total bet.
TEST(VideoSlotDulgarthQuizTest, AWrongFirstAnswerPaysTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartQuiz(driver, 21);
    m->SetGuessOrder(OrderWithRightAt(m->GetCurrentQuestion(), 2));
    ASSERT_TRUE(UntilPressing(driver, *m));
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() != D::QuizPressing; }));
    EXPECT_EQ(m->GetQuizState(), D::QuizEnded);
    EXPECT_EQ(m->GetRung(), 0);
    EXPECT_EQ(m->GetWinnings(), 20);
    EXPECT_EQ(m->GetFirstGuessBonus(), 0);
    EXPECT_EQ(m->GetBonusGameTotal(), 20);
}

// A wrong answer after a right one ends the game with what was won: no consolation prize.
TEST(VideoSlotDulgarthQuizTest, AWrongSecondAnswerKeepsTheFirst) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartQuiz(driver, 22);
    m->SetGuessOrder(OrderWithRightAt(m->GetCurrentQuestion(), 0));
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetRung() == 1 && m->GetQuizState() == D::QuizLookUp; }));
    m->SetGuessOrder(OrderWithRightAt(m->GetCurrentQuestion(), 1));
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() == D::QuizEnded; }));
    EXPECT_EQ(m->GetBonusGameTotal(), 60);
}

// Three ordinary strikes on one question: he goes on to GuessOrder[1], [2] and [3]; the fourth guess
// cannot be struck, and right it climbs a rung without first-guess bonus.
TEST(VideoSlotDulgarthQuizTest, ThreeStrikesLeaveAFourthGuessThatCannotBeStruck) {
    const uint32_t ordinary = StrikeSeed(false);
    ASSERT_NE(ordinary, 0u);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartQuiz(driver, 31);
    m->SetGuessOrder(OrderWithRightAt(m->GetCurrentQuestion(), 3));
    for (int strike = 0; strike < 3; ++strike) {
        SCOPED_TRACE(strike);
        ASSERT_TRUE(UntilPressing(driver, *m));
        EXPECT_EQ(m->GetGuessIndex(), strike);
        EXPECT_EQ(m->GetLookTarget(), m->GetGuess(strike));
        SeedRandom(ordinary);
        m->Click();
        EXPECT_EQ(m->GetQuizState(), D::QuizHammerHit);
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() == D::QuizThinking; }));
        EXPECT_EQ(m->GetGuessIndex(), strike + 1);
    }
    ASSERT_TRUE(UntilPressing(driver, *m));
    EXPECT_EQ(m->GetLookTarget(), m->GetGuess(3));
    m->Click();
    EXPECT_EQ(m->GetQuizState(), D::QuizPressing) << "a fourth strike is not taken";
    EXPECT_EQ(m->GetGuessIndex(), 3);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() != D::QuizPressing; }));
    EXPECT_EQ(m->GetQuizState(), D::QuizLookUp);
    EXPECT_EQ(m->GetRung(), 1);
    EXPECT_EQ(m->GetWinnings(), 20);
    EXPECT_EQ(m->GetFirstGuessBonus(), 0);
}

// A genius strike on a question at rung 13 with four genius answers: the genius answers this
// question and the next, the ladder is full and the game ends; no first-guess bonus.
TEST(VideoSlotDulgarthQuizTest, AGeniusAtRungThirteenFillsTheLadder) {
    const uint32_t genius = StrikeSeed(true);
    ASSERT_NE(genius, 0u);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartQuiz(driver, 41);
    m->SetRung(13);
    ASSERT_TRUE(UntilPressing(driver, *m));
    const int first = m->GetCurrentQuestion();
    SeedRandom(genius);
    m->Click();
    ASSERT_EQ(m->GetQuizState(), D::QuizGeniusHit);
    EXPECT_TRUE(m->IsGeniusMode());
    EXPECT_GE(m->GetGeniusAnswersLeft(), 2);
    EXPECT_LE(m->GetGeniusAnswersLeft(), 4);
    m->SetGeniusAnswersLeft(4);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() == D::QuizGeniusShown; }));
    EXPECT_EQ(m->GetGuessIndex(), 1);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() == D::QuizGeniusNext; }));
    EXPECT_EQ(m->GetRung(), 14);
    EXPECT_EQ(m->GetGeniusAnswersLeft(), 3);
    EXPECT_NE(m->GetCurrentQuestion(), first);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() == D::QuizEnded; }));
    EXPECT_EQ(m->GetRung(), 15);
    EXPECT_EQ(m->GetWinnings(), (15 + 30) * 20);
    EXPECT_EQ(m->GetFirstGuessBonus(), 0);
}

// A genius run of two answers from rung 0: two rungs, then back to normal with a new question.
TEST(VideoSlotDulgarthQuizTest, AGeniusRunEndsBackAtTheLookUp) {
    const uint32_t genius = StrikeSeed(true);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartQuiz(driver, 42);
    ASSERT_TRUE(UntilPressing(driver, *m));
    SeedRandom(genius);
    m->Click();
    ASSERT_EQ(m->GetQuizState(), D::QuizGeniusHit);
    m->SetGeniusAnswersLeft(2);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() == D::QuizGeniusToNormal; }));
    EXPECT_EQ(m->GetRung(), 2);
    EXPECT_EQ(m->GetWinnings(), 40);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() == D::QuizLookUp; }));
    EXPECT_FALSE(m->IsGeniusMode());
    EXPECT_EQ(m->GetGuessIndex(), 0);
    EXPECT_EQ(m->CountQuestionsUsed(), 3);
}

// A seed under which a glance tick's three draws (the glance wait, the glance step, the crossing
// draw) give a crossing draw below 15 (an early crossing) or not.
uint32_t ThinkingSeed(bool early) {
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        SeedRandom(seed);
        RandomUInt32();
        RandomUInt32();
        if ((RandomUInt32() % 100u < 15u) == early) return seed;
    }
    return 0;
}

// With two guesses struck, both at C and D, he does not cross early from the A/B pair (that side is
// used up), but the crossing after GlancesBeforeSwitch glances still happens; from the C/D pair an
// early crossing to B goes ahead, and with the struck guesses at A and B it is refused there.
TEST(VideoSlotDulgarthQuizTest, AnEarlyCrossingToAUsedUpSideIsRefused) {
    const uint32_t early = ThinkingSeed(true);
    const uint32_t late = ThinkingSeed(false);
    ASSERT_NE(early, 0u);
    ASSERT_NE(late, 0u);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartQuiz(driver, 71);
    m->SetGuessOrder({2, 3, 0, 1});
    m->SetGuessIndex(2);
    // Early, at A/B: refused.
    m->SetThinking(true, 0, 0, 5);
    SeedRandom(early);
    m->ThinkOnce();
    EXPECT_FALSE(m->IsCrossing());
    EXPECT_EQ(m->GetQuizState(), D::QuizThinking);
    // Past GlancesBeforeSwitch (2 of 1 after this tick), at A/B: crosses to C all the same.
    m->SetThinking(true, 0, 1, 1);
    SeedRandom(late);
    m->ThinkOnce();
    EXPECT_TRUE(m->IsCrossingToC());
    // Early, at C/D: goes ahead.
    m->SetThinking(false, 2, 0, 5);
    SeedRandom(early);
    m->ThinkOnce();
    EXPECT_TRUE(m->IsCrossingToB());
    // With the struck guesses at A and B, the early crossing from C/D is refused instead.
    m->SetGuessOrder({0, 1, 2, 3});
    m->SetGuessIndex(2);
    m->SetThinking(false, 2, 0, 5);
    SeedRandom(early);
    m->ThinkOnce();
    EXPECT_FALSE(m->IsCrossing());
    // Below two struck guesses nothing is used up.
    m->SetGuessIndex(1);
    m->SetThinking(true, 0, 0, 5);
    m->SetGuessOrder({2, 3, 0, 1});
    m->SetGuessIndex(1);
    SeedRandom(early);
    m->ThinkOnce();
    EXPECT_TRUE(m->IsCrossingToC());
    // The crossing over, he looks at C (from B to C) and glances anew.
    driver.Frame();
    EXPECT_FALSE(m->IsCrossing());
    EXPECT_FALSE(m->IsOnLeftPair());
    EXPECT_EQ(m->GetLookTarget(), 2);
}

// At 0 on the clock the game ends at once: the answer being pressed is never judged.
TEST(VideoSlotDulgarthQuizTest, AtZeroOnTheClockAnUnjudgedAnswerEarnsNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartQuiz(driver, 51);
    m->SetGuessOrder(OrderWithRightAt(m->GetCurrentQuestion(), 0));
    ASSERT_TRUE(UntilPressing(driver, *m));
    m->SetClockMs(0);
    driver.Frame();
    EXPECT_EQ(m->GetQuizState(), D::QuizEnded);
    EXPECT_EQ(m->GetRung(), 0);
    EXPECT_EQ(m->GetBonusGameTotal(), 0) << "no consolation prize on time";
}

// The clock runs down in whole seconds, a step when more than a second has passed (every 1,050 ms on
// frames of 50 ms): 120 steps of thinking end the game with what was won.
TEST(VideoSlotDulgarthQuizTest, TheClockRunsOutAfterTwoMinutes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().FrameMs(50));
    auto* m = StartQuiz(driver, 52);
    m->SetWinnings(100);
    // He keeps glancing and crossing but never gets to press: his "guess" is no answer at all.
    m->SetGuessOrder({4, 4, 4, 4});
    int frames = 0;
    for (; frames < 3000 && m->GetQuizState() != D::QuizEnded; ++frames)
        driver.Frame();
    EXPECT_EQ(frames, 120 * 21 + 1);
    EXPECT_EQ(m->GetQuizState(), D::QuizEnded);
    EXPECT_EQ(m->GetClockMs(), 0);
    EXPECT_EQ(m->GetBonusGameTotal(), 100);
}

// --- the end ----------------------------------------------------------------------------------------------

// A click on the end picture during its 500 ms fade-in is ignored; after it the quiz closes, the
// round is recorded and the spin's evaluation adds "Bonus Paid:" with the total.
TEST(VideoSlotDulgarthQuizTest, TheEndPictureClosesAfterItsFade) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartQuiz(driver, 61);
    m->SetGuessOrder(OrderWithRightAt(m->GetCurrentQuestion(), 1));
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() == D::QuizEnded; }));
    driver.Frame(5);
    m->Click();
    EXPECT_EQ(m->GetQuizState(), D::QuizEnded);
    driver.Frame(30);
    m->Click();
    EXPECT_EQ(m->GetQuizState(), D::QuizOver);
    bool paid = false;
    for (const WinRecord& win : m->GetWins())
        if (win.text == "Bonus Paid:20") {
            paid = true;
            EXPECT_EQ(win.amount, 20);
            EXPECT_EQ(win.kind, WinKindScatterAnywhere);
        }
    EXPECT_TRUE(paid);
    EXPECT_FALSE(m->IsQuizWinWaiting());
}

// --- the question draw ------------------------------------------------------------------------------------

TEST(VideoSlotDulgarthQuizTest, TheDrawTakesTheLastQuestionThenStartsAgain) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DulgarthProbe>();
    std::vector<uint8_t> table(199, 1);
    table[123] = 0;
    m->SetQuestionTable(table);
    SeedRandom(7);
    m->DrawQuestion();
    EXPECT_EQ(m->GetCurrentQuestion(), 123);
    EXPECT_EQ(m->CountQuestionsUsed(), 199);
    m->DrawQuestion();
    EXPECT_EQ(m->CountQuestionsUsed(), 1);
    EXPECT_EQ(m->GetQuestionUsed(m->GetCurrentQuestion()), 1);
    // From an empty table no question repeats until all 199 have been asked.
    m->SetQuestionTable(std::vector<uint8_t>(199, 0));
    std::set<int> drawn;
    for (int k = 0; k < 199; ++k) {
        m->DrawQuestion();
        drawn.insert(m->GetCurrentQuestion());
    }
    EXPECT_EQ(drawn.size(), 199u);
}

// --- the quiz in play, and leaving ------------------------------------------------------------------------

namespace {

bool BetOnTwentyLines(DulgarthProbe& m) {
    for (int i = 0; i < 10 && m.GetBetPerLine() != 1; ++i)
        m.DoCommand(CommandBetOne);
    for (int i = 0; i < 50 && m.GetLinesPlayed() != 20; ++i)
        m.DoCommand(CommandSelectLines);
    return m.GetBetPerLine() == 1 && m.GetLinesPlayed() == 20;
}

// $20 at a cent (2,000 credits), the spin on the quiz stops at 1 credit on 20 lines, until `phase`.
DulgarthProbe* SpinIntoQuiz(HeadlessMachineDriver& driver, int phase) {
    auto* m = driver.Start<DulgarthProbe>();
    if (!driver.Load() || !driver.Insert("20") || !BetOnTwentyLines(*m)) return nullptr;
    m->LandNextSpinsOn(QuizStops);
    if (!driver.Spin()) return nullptr;
    if (!FramesUntil(driver, [m, phase] { return m->GetPhase() == phase; })) return nullptr;
    return m;
}

} // namespace

// The whole way: the spin starts the quiz, a right answer and a wrong one, the end picture closed;
// the spin pays 60 with it ("Bonus Paid:60") and the record holds one round of 60.
TEST(VideoSlotDulgarthQuizTest, TheQuizIsPaidWithItsSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = SpinIntoQuiz(driver, PhaseBonusGame);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetCredits(), 2000 - 20);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() == D::QuizIntro; }));
    m->ClickThroughPrompts();
    m->SetGuessOrder(OrderWithRightAt(m->GetCurrentQuestion(), 0));
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetRung() == 1 && m->GetQuizState() == D::QuizLookUp; }));
    m->SetGuessOrder(OrderWithRightAt(m->GetCurrentQuestion(), 1));
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() == D::QuizEnded; }));
    driver.Frame(40);
    m->Click();
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), 2000 - 20 + 60);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), 100000 - 20 + 60);
    std::vector<uint8_t> record(VideoSlotDulgarth::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotDulgarth::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotDulgarth::StatsRecordSize, false),
              VideoSlotDulgarth::StatsRecordSize);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 96), 60u);
    EXPECT_EQ(Get64(record, 104), 60u);
}

// Leaving at each step of the quiz plays the rest of it out at once, as the developer's insta-spin
// plays it (the player never striking), and pays it once with its spin, its round recorded once (the
// ledger at 1 credit on 20 lines, the spin itself paying nothing):
//   trigger on show: the quiz is opened and played from draws made as it starts, so it pays at least
//     the total bet (a wrong first answer's 20; a right one 60 and more);
//   prompt pages, the one question left unasked, its first guess wrong: the total bet, 20;
//   after one right first guess (20 + 40), the next question's first guess wrong, looking up,
//   thinking, pressing it (not judged yet: it is judged at once): 60;
//   a wrong first answer, end picture: 20;        after one right, then wrong: 60.
struct DulgarthLeavingCase {
    const char* name;
    int step;
    int64_t paid; // -1: at least the total bet
    uint32_t rounds;
};

inline void PrintTo(const DulgarthLeavingCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class DulgarthLeavingTest : public ::testing::TestWithParam<DulgarthLeavingCase> {};

TEST_P(DulgarthLeavingTest, LeavingPlaysTheQuizOutOnceAndRecordsIt) {
    const DulgarthLeavingCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = SpinIntoQuiz(driver, c.step == 0 ? PhaseBonusGameTriggered : PhaseBonusGame);
    ASSERT_NE(m, nullptr);
    if (c.step >= 1) {
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() == D::QuizIntro; }));
    }
    if (c.step == 1) {
        // The question the third prompt click draws: the one left unasked, its answer A, guessed B first.
        std::vector<uint8_t> table(199, 1);
        table[static_cast<size_t>(DulgarthProbe::QuestionWithAnswer(0))] = 0;
        m->SetQuestionTable(table);
        m->SetGuessOrder({1, 0, 2, 3});
    }
    if (c.step >= 2) {
        m->ClickThroughPrompts();
        const bool rightFirst = c.step != 6;
        m->SetGuessOrder(OrderWithRightAt(m->GetCurrentQuestion(), rightFirst ? 0 : 1));
        if (rightFirst) {
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetRung() == 1 && m->GetQuizState() == D::QuizLookUp; }));
            m->SetGuessOrder(OrderWithRightAt(m->GetCurrentQuestion(), 1));
        }
    }
    const int states[] = {0, D::QuizIntro, D::QuizLookUp, D::QuizThinking, D::QuizPressing,
                          0, D::QuizEnded, D::QuizEnded};
    if (c.step >= 3) {
        const int wanted = states[c.step];
        ASSERT_TRUE(FramesUntil(driver, [m, wanted] { return m->GetQuizState() == wanted; }));
    }
    if (c.step == 4) {
        EXPECT_FALSE(m->IsAnswerLocked());
        EXPECT_EQ(m->GetRung(), 1);
    }
    driver.Leave();
    std::vector<uint8_t> record(VideoSlotDulgarth::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotDulgarth::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotDulgarth::StatsRecordSize, false),
              VideoSlotDulgarth::StatsRecordSize);
    const int64_t recorded = static_cast<int64_t>(Get64(record, 104));
    if (c.paid < 0) {
        EXPECT_GE(recorded, 20) << "at least the total bet";
    } else {
        EXPECT_EQ(recorded, c.paid);
    }
    EXPECT_EQ(driver.RealBalanceOnDisk(), 100000 - 20 + recorded) << "paid once, as recorded";
    EXPECT_EQ(Get32(record, 88), c.rounds);
    EXPECT_EQ(Get32(record, 0), 1u) << "the spin is counted once";
}

INSTANTIATE_TEST_SUITE_P(Steps, DulgarthLeavingTest,
                         ::testing::Values(DulgarthLeavingCase{"TriggerShown", 0, -1, 1},
                                           DulgarthLeavingCase{"PromptPages", 1, 20, 1},
                                           DulgarthLeavingCase{"LookingUpAfterARightAnswer", 2, 60, 1},
                                           DulgarthLeavingCase{"Thinking", 3, 60, 1},
                                           DulgarthLeavingCase{"PressingNotJudged", 4, 60, 1},
                                           DulgarthLeavingCase{"EndedWrongFirst", 6, 20, 1},
                                           DulgarthLeavingCase{"EndedAfterOneRight", 7, 60, 1}),
                         CaseNameOf<DulgarthLeavingCase>);

// The developer's insta-spin takes over the quiz on screen and plays it through in one frame, the
// player never striking; the quiz is recorded and paid with its spin once. The ledger at 1 credit on
// 20 lines (rung k pays 20 x 1,1,1,1,1,1,2,2,2,2,2,3,5,15,30; a first guess right adds twice that;
// the spin itself pays nothing):
//   prompt pages, the one question left unasked, at rung 14, its first guess right: 600 + 1200;
//   thinking on the first question, first guess wrong: the total bet, 20;
//   pressing a wrong second guess (a question before won at its first guess, 20 + 40): 60;
//   a strike on the first guess, rung 14, the second guess right: 600;
//   a genius strike at rung 13: two genius answers fill the ladder, 300 + 600;
//   the end picture of a wrong first answer: 20.
enum InstaSpinFrom { FromPrompts, FromThinking, FromPressing, FromStrike, FromGeniusStrike, FromEndPicture };

struct DulgarthInstaCase {
    const char* name;
    InstaSpinFrom from;
    int64_t paid;
};

inline void PrintTo(const DulgarthInstaCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class DulgarthInstaSpinTest : public ::testing::TestWithParam<DulgarthInstaCase> {};

TEST_P(DulgarthInstaSpinTest, TheInstaSpinPlaysTheQuizThroughAndPaysItOnce) {
    const DulgarthInstaCase& c = GetParam();
    const uint32_t ordinary = StrikeSeed(false);
    const uint32_t genius = StrikeSeed(true);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = SpinIntoQuiz(driver, PhaseBonusGame);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() == D::QuizIntro; }));
    if (c.from == FromPrompts) {
        const int last = DulgarthProbe::QuestionWithAnswer(0);
        std::vector<uint8_t> table(199, 1);
        table[static_cast<size_t>(last)] = 0;
        m->SetQuestionTable(table);
        m->SetGuessOrder({0, 1, 2, 3});
        m->SetRung(14);
    } else {
        m->ClickThroughPrompts();
        const int q = m->GetCurrentQuestion();
        switch (c.from) {
        case FromThinking:
            m->SetGuessOrder(OrderWithRightAt(q, 1));
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() == D::QuizThinking; }));
            break;
        case FromPressing:
            m->SetRung(1);
            m->SetWinnings(20);
            m->SetFirstGuessBonus(40);
            m->SetGuessOrder(OrderWithRightAt(q, 2));
            m->SetGuessIndex(1);
            m->SetPressing();
            break;
        case FromStrike:
        case FromGeniusStrike:
            m->SetRung(c.from == FromStrike ? 14 : 13);
            m->SetGuessOrder(OrderWithRightAt(q, 1));
            m->SetPressing();
            SeedRandom(c.from == FromStrike ? ordinary : genius);
            m->Click();
            ASSERT_EQ(m->GetQuizState(), c.from == FromStrike ? D::QuizHammerHit : D::QuizGeniusHit);
            break;
        case FromEndPicture:
            m->SetGuessOrder(OrderWithRightAt(q, 3));
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetQuizState() == D::QuizEnded; }));
            break;
        default:
            break;
        }
    }
    m->SetInstaSpin(true);
    driver.Frame();
    EXPECT_EQ(m->GetQuizState(), D::QuizOver) << "played through in one frame";
    EXPECT_EQ(m->GetBonusGameTotal(), c.paid);
    // Off again before its next spin (the insta-spin spins again in the frame its count-up ends):
    // the spin's count-up pays the quiz.
    m->SetInstaSpin(false);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), 2000 - 20 + c.paid);
    driver.Frame(300);
    EXPECT_EQ(m->GetCredits(), 2000 - 20 + c.paid) << "paid once";
    std::vector<std::string> paidLines;
    for (const std::string& line : driver.LogLines())
        if (line.find("Dev Mode: Dulgarth quiz paid") != std::string::npos) paidLines.push_back(line);
    EXPECT_EQ(paidLines, std::vector<std::string>{"Dev Mode: Dulgarth quiz paid " + std::to_string(c.paid)});
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), 100000 - 20 + c.paid);
    std::vector<uint8_t> record(VideoSlotDulgarth::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotDulgarth::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotDulgarth::StatsRecordSize, false),
              VideoSlotDulgarth::StatsRecordSize);
    EXPECT_EQ(Get32(record, 0), 1u) << "one spin";
    EXPECT_EQ(Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), c.paid);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), c.paid);
}

INSTANTIATE_TEST_SUITE_P(Steps, DulgarthInstaSpinTest,
                         ::testing::Values(DulgarthInstaCase{"PromptPages", FromPrompts, 1800},
                                           DulgarthInstaCase{"Thinking", FromThinking, 20},
                                           DulgarthInstaCase{"PressingAWrongSecondGuess", FromPressing, 60},
                                           DulgarthInstaCase{"AfterAStrike", FromStrike, 600},
                                           DulgarthInstaCase{"AfterAGeniusStrike", FromGeniusStrike, 900},
                                           DulgarthInstaCase{"EndPicture", FromEndPicture, 20}),
                         CaseNameOf<DulgarthInstaCase>);
