// Dulgarth on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). Developer outcome 2 (key 1, then B at the maximum bet of 5 on 20 lines,
// 100 credits) stops reels 2, 3 and 4 on their bonus symbol and the quiz opens. Its three prompt
// pages are clicked through; the contestant then answers, and on the first question the visit
// strikes him (a click) whenever he presses an answer the log says is wrong, as a player would. The
// machine logs each question with its right answer, each press, strike and judged answer; from
// those the visit works out the prize apart from the game: rung k pays 1, 1, 1, 1, 1, 1, 2, 2, 2, 2,
// 2, 3, 5, 15, 30 total bets, a right answer with no strike on its question twice that again, a
// genius answer the rung alone, and a wrong first answer with nothing won the total bet. A click on
// the end picture hands the prize to the spin, whose count-up (collected with Z) pays it with the
// spin's own wins. The machine cashes out back to the lobby and stores its 312-byte record with the
// spin, the round and the questions asked in it. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace DulgarthE2ETest {

constexpr int GameId = 214;
constexpr int64_t TotalBet = 100; // 5 credits on 20 lines
constexpr int64_t Ladder[15] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 5, 15, 30};
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* QuizStarted = "Dev Mode: Dulgarth quiz started";
constexpr const char* Question = "Dev Mode: Dulgarth question ";
constexpr const char* Presses = "Dev Mode: Dulgarth presses ";
constexpr const char* QuizEnded = "Dev Mode: Dulgarth quiz ended at rung ";
constexpr const char* QuizPaid = "Dev Mode: Dulgarth quiz paid ";
constexpr const char* PaidWithSpin = "Dev Mode: Dulgarth quiz win ";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
// The prompt pages stand at (478, 242); the contestant at (447, 487); the end picture is centred.
constexpr float PromptX = 478.0f;
constexpr float PromptY = 242.0f;
constexpr float ContestantX = 447.0f;
constexpr float ContestantY = 487.0f;
constexpr float EndX = 512.0f;
constexpr float EndY = 384.0f;

// A click where the pointer rests, at once (the driver's clicks move the pointer and pause first).
void StrikeNow() {
    RunningGame::Trace("strike");
    EXPECT_EQ(std::system("xdotool click 1 > /dev/null 2>&1"), 0);
}

// The quiz as the log tells it, worked out line by line.
struct QuizLedger {
    int rung = 0;
    int64_t won = 0;
    std::vector<int> questions;
    std::string problem; // the first line that does not fit, with why

    void Read(const std::string& log) {
        std::istringstream lines(log);
        std::string line;
        char right = '?';
        bool struck = false;
        while (std::getline(lines, line) && problem.empty()) {
            const size_t at = line.find("Dev Mode: Dulgarth ");
            if (at == std::string::npos) continue;
            const std::string what = line.substr(at + std::string("Dev Mode: Dulgarth ").size());
            if (what.rfind("question ", 0) == 0) {
                // "question <q>, right answer <letter>"
                questions.push_back(static_cast<int>(LogNumbers::NumberAfter(what, "question ")));
                right = what.substr(what.find("right answer ") + 13, 1)[0];
                struck = false;
            } else if (what.rfind("strike on ", 0) == 0 || what.rfind("genius strike on ", 0) == 0) {
                struck = true;
            } else if (what.rfind("answer ", 0) == 0 || what.rfind("genius answer ", 0) == 0) {
                const bool genius = what.rfind("genius ", 0) == 0;
                const char letter = what[genius ? 14 : 7];
                const bool judgedRight = what.find("judged right") != std::string::npos;
                if (judgedRight != (letter == right)) problem = "judged against the right answer " + line;
                if (!judgedRight) {
                    if (won == 0) won = TotalBet; // nothing won yet: the total bet
                    continue;
                }
                if (rung >= 15) {
                    problem = "a rung above the ladder " + line;
                    continue;
                }
                const int64_t prize = Ladder[rung] * TotalBet;
                won += genius || struck ? prize : 3 * prize;
                ++rung;
                if (LogNumbers::NumberAfter(what, ", rung ") != rung) problem = "the rung " + line;
            }
        }
    }
};

TEST_F(MachineTour, Dulgarth) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Dulgarth", GameId)) << Log();

    // $50 at one cent: 5,000 credits. The outcome keys count once the machine can bet the maximum.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", QuizStarted)) << Log();
    std::array<int, 5> stops{};
    ASSERT_TRUE(LogNumbers::ReelStops(visit_.LastLine("Dev Mode: reels stopped at"), stops)) << Log();
    EXPECT_EQ(stops[1], 0);
    EXPECT_EQ(stops[2], 0);
    EXPECT_EQ(stops[3], 0);
    PauseGameTime(600);
    Screenshot("dulgarth-prompt.png");

    // Three clicks turn the prompt pages; the third puts up the first question.
    ASSERT_TRUE(visit_.ClickSeen(PromptX, PromptY)) << Log();
    ASSERT_TRUE(visit_.ClickSeen(PromptX, PromptY)) << Log();
    ASSERT_TRUE(visit_.ClickUntilLogged(PromptX, PromptY, Question)) << Log();

    // He answers. On the first question every wrong answer he goes for is struck while it can be
    // (three times at most); from the second question on he answers alone. A press is judged a
    // quarter of a second after it starts (at four times the speed), so the pointer waits on the
    // contestant and the strike is a bare click; one that comes too late leaves his answer to be
    // judged, and the ledger follows what the log says happened. The quiz screen is shot at his
    // first press.
    visit_.Hover(ContestantX, ContestantY);
    bool shot = false;
    size_t presses = 0;
    while (visit_.Count(QuizEnded) == 0) {
        bool pressed = false;
        for (int waited = 0; waited < 60000 && !pressed && visit_.Count(QuizEnded) == 0; waited += 25) {
            pressed = visit_.Count(Presses) > presses;
            if (!pressed) Pause(25);
        }
        if (!pressed) break;
        ++presses;
        const std::string press = visit_.LastLine(Presses);
        const std::string question = visit_.LastLine(Question);
        const char letter = press.substr(std::string(Presses).size(), 1)[0];
        const char right = question.substr(question.find("right answer ") + 13, 1)[0];
        const int64_t guess = LogNumbers::NumberAfter(press, ", guess ");
        if (visit_.Count(Question) == 1 && letter != right && guess <= 3) StrikeNow();
        if (!shot) Screenshot("dulgarth-question.png");
        shot = true;
    }
    ASSERT_TRUE(WaitForLog(QuizEnded, 5000)) << Log();
    Screenshot("dulgarth-end.png");

    QuizLedger ledger;
    ledger.Read(Log());
    EXPECT_EQ(ledger.problem, "") << Log();
    ASSERT_FALSE(ledger.questions.empty()) << Log();
    const std::string ended = visit_.LastLine(QuizEnded);
    EXPECT_EQ(LogNumbers::NumberAfter(ended, QuizEnded), ledger.rung) << ended;
    EXPECT_EQ(LogNumbers::NumberAfter(ended, ", won "), ledger.won) << ended;
    EXPECT_GE(ledger.won, TotalBet);

    // The end picture takes a click once it has faded in; the prize goes to the spin, whose
    // count-up pays it with the spin's own wins.
    const size_t countedBefore = visit_.Count(CountedUp);
    ASSERT_TRUE(visit_.ClickUntilLogged(EndX, EndY, QuizPaid)) << Log();
    EXPECT_EQ(visit_.LastNumber(QuizPaid), ledger.won) << Log();
    ASSERT_TRUE(WaitForLog(PaidWithSpin, 10000)) << Log();
    // Z collects the count-up at once, as its end would.
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog(CountedUp, 30000, countedBefore + 1)) << Log();
    const std::string withSpin = visit_.LastLine(PaidWithSpin);
    EXPECT_EQ(LogNumbers::NumberAfter(withSpin, PaidWithSpin), ledger.won) << withSpin;
    const int64_t spinWins = LogNumbers::NumberAfter(withSpin, "paid with its spin's ");
    ASSERT_GE(spinWins, 0) << withSpin;
    const std::string counted = visit_.LastLine(CountedUp);
    EXPECT_EQ(LogNumbers::NumberAfter(counted, CountedUp), ledger.won + spinWins) << counted;
    // After the one spin (a retried outcome spins more), the meter holds the 5,000 credits less the
    // bet, plus the win.
    const int64_t meter = 5000 - TotalBet + ledger.won + spinWins;
    if (visit_.Count("Dev Mode: reels stopped at") == 1) {
        EXPECT_EQ(LogNumbers::NumberAfter(counted, "credit meter "), meter) << counted;
    }

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record holds the spin, the round with its prize, and the questions asked.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 312);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 0), visit_.Count("Dev Mode: reels stopped at")) << "spins";
    EXPECT_EQ(LittleEndian::Get32(stats, 88), 1u) << "quiz rounds";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 96)), ledger.won) << "largest";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), ledger.won) << "total";
    for (int q : ledger.questions) {
        ASSERT_GE(q, 0);
        ASSERT_LT(q, 199);
        EXPECT_EQ(stats[static_cast<size_t>(112 + q)], 1) << "question " << q;
    }
}

} // namespace DulgarthE2ETest

#endif
