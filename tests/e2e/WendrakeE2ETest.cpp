// Wendrake on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum (5 on
// 25 lines, 125 credits). Outcome 2 (key 1, then B) stops the bonus frame on reels 1 and 5 and the
// blackjack symbol on reel 3 (reels 2 and 4 stop anywhere), and the blackjack table opens with a stake
// of chips; outcome 3 (key 2) does the same with the keno symbol.
//
// Blackjack: the welcome page is clicked away, half the chips are bet, and the visit hits below 12 and
// stands from 12 on. The machine logs every card dealt; from those the visit works out the hand apart
// from the game (aces 1 or 11, faces 10; a two-card 21 pays 3 to 2 unless the dealer has one too, a
// dealer's two-card 21 beats any other hand, a bust loses, the higher total wins even money, equal
// totals push) and so the chips after the hand. The award is then taken: the chips held are the win.
// Keno: the visit marks the first twenty numbers of the board, the twenty balls drop, and the matches
// pay the keno ladder in total bets.
// War (outcome 4, key 3): half the chips are bet and one card each is dealt; the higher rank (the ace
// highest) wins even money. On a tie the visit goes to war: a second stake of the bet, three cards
// burnt, the dealer's fourth turned, and the player's card wins the bet and twice the raise back on an
// equal or higher rank. The award is taken after the one hand.
// Each game's win is paid by the spin's count-up (collected with Z) with the spin's own wins. The
// machine cashes out back to the lobby and stores its 160-byte record with the spins and each game's
// round in its block. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace WendrakeE2ETest {

constexpr int GameId = 143;
constexpr int64_t TotalBet = 125; // 5 credits on 25 lines
// Keno's pay by matches 0..20, in total bets.
constexpr int64_t KenoLadder[21] = {1000, 50,    30,     15,     5,      10,     15,
                                    30,   50,    75,     150,    400,    3100,   10000,
                                    25000, 50000, 100000, 150000, 200000, 300000, 500000};
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* Opened = "Dev Mode: Wendrake table game ";
constexpr const char* WelcomeClosed = "Dev Mode: Wendrake welcome closed";
constexpr const char* Bet = "Dev Mode: Wendrake bet ";
constexpr const char* YourMove = "Dev Mode: Wendrake blackjack your move";
constexpr const char* PlayerCard = "Dev Mode: Wendrake blackjack hand 0 card ";
constexpr const char* DealerCard = "Dev Mode: Wendrake blackjack dealer card ";
constexpr const char* Settled = "Dev Mode: Wendrake blackjack settled, chips ";
constexpr const char* Cleared = "Dev Mode: Wendrake hand cleared, chips ";
constexpr const char* AwardTaken = "Dev Mode: Wendrake award taken, ";
constexpr const char* WarPlayerCard = "Dev Mode: Wendrake war player card ";
constexpr const char* WarDealerCard = "Dev Mode: Wendrake war dealer card ";
constexpr const char* WarTie = "Dev Mode: Wendrake war tie, your move";
constexpr const char* WarSettled = "Dev Mode: Wendrake war settled, chips ";
constexpr const char* KenoPick = "Dev Mode: Wendrake keno pick ";
constexpr const char* KenoBall = "Dev Mode: Wendrake keno ball ";
constexpr const char* KenoOver = "Dev Mode: Wendrake keno over, matches ";
constexpr const char* GamePaid = "Dev Mode: Wendrake table game paid ";
constexpr const char* PaidWithSpin = "Dev Mode: Wendrake table game win ";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
// The table's buttons (layout pixels): one row, each 128 x 64.
constexpr float ButtonRowY = (0.825521f + 0.0833333f / 2.0f) * 768.0f;
constexpr float HalfX = (0.4375f + 0.0625f) * 1024.0f;
constexpr float TakeAwardX = (0.5625f + 0.0625f) * 1024.0f;
constexpr float HitX = (0.248047f + 0.0625f) * 1024.0f;
constexpr float StandX = (0.373047f + 0.0625f) * 1024.0f;
constexpr float WarX = (0.373047f + 0.0625f) * 1024.0f;
// Somewhere on the table away from every button.
constexpr float TableX = 512.0f;
constexpr float TableY = 400.0f;

// Every whole number that follows `text` in the log's lines, in order.
std::vector<int64_t> NumbersAfter(const std::string& log, const std::string& text) {
    std::vector<int64_t> numbers;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        numbers.push_back(LogNumbers::NumberAfter(log, text, at));
    return numbers;
}

// The cards the log says went to a hand, as blackjack values (an ace 1).
std::vector<int> CardValues(const std::string& log, const std::string& text) {
    std::vector<int> values;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
        const char c = log[at + text.size()];
        if (c == 'A')
            values.push_back(1);
        else if (c == 'J' || c == 'Q' || c == 'K')
            values.push_back(10);
        else
            values.push_back(static_cast<int>(LogNumbers::NumberAfter(log, text, at)));
    }
    return values;
}

// The war ranks of the cards the log says went to a seat: 2..10 their pips, then J, Q, K and the
// ace highest.
std::vector<int> WarRanks(const std::string& log, const std::string& text) {
    std::vector<int> ranks;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
        const char c = log[at + text.size()];
        const size_t face = std::string("JQKA").find(c);
        ranks.push_back(face != std::string::npos ? 11 + static_cast<int>(face)
                                                  : static_cast<int>(LogNumbers::NumberAfter(log, text, at)));
    }
    return ranks;
}

// The best blackjack total of a hand: one ace counted 11 when that does not bust it.
int BestTotal(const std::vector<int>& values) {
    int total = 0;
    bool ace = false;
    for (int v : values) {
        total += v;
        ace = ace || v == 1;
    }
    return ace && total + 10 <= 21 ? total + 10 : total;
}

bool TwoCardTwentyOne(const std::vector<int>& values) {
    return values.size() == 2 && BestTotal(values) == 21;
}

// What a hand of `bet` chips brings back, by the table's rules.
int64_t BlackjackReturn(const std::vector<int>& mine, const std::vector<int>& dealers, int64_t bet) {
    const int me = BestTotal(mine);
    const int dealer = BestTotal(dealers);
    if (TwoCardTwentyOne(mine)) return TwoCardTwentyOne(dealers) ? bet : bet + bet * 3 / 2;
    if (TwoCardTwentyOne(dealers) || me > 21) return 0;
    if (dealer > 21 || me > dealer) return 2 * bet;
    return me == dealer ? bet : 0;
}

TEST_F(MachineTour, Wendrake) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Wendrake", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bet the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // Clicks at (x, y) until `done` holds (a click a second and a half, twelve at most).
    const auto clickUntil = [this](float x, float y, const std::function<bool()>& done) {
        for (int tries = 0; tries < 12; ++tries) {
            visit_.Click(x, y);
            for (int waited = 0; waited < 1500; waited += 50) {
                if (done()) return true;
                Pause(50);
            }
        }
        return done();
    };
    // The table game's win is paid by the spin's count-up with the spin's own wins; Z collects it.
    // When both are nothing there is nothing to count up: the spin ends at once, ready for the next.
    const auto expectPaidWithSpin = [this](int64_t win, size_t countedBefore, size_t paidBefore) {
        ASSERT_TRUE(WaitForLog(PaidWithSpin, 10000, paidBefore + 1)) << Log();
        const std::string withSpin = visit_.LastLine(PaidWithSpin);
        EXPECT_EQ(LogNumbers::NumberAfter(withSpin, PaidWithSpin), win) << withSpin;
        const int64_t spinWins = LogNumbers::NumberAfter(withSpin, "paid with its spin's ");
        ASSERT_GE(spinWins, 0) << withSpin;
        if (win + spinWins == 0) {
            const auto readyAfterPayment = [this] {
                const std::string log = Log();
                return log.find(Ready, log.rfind(PaidWithSpin)) != std::string::npos;
            };
            for (int waited = 0; waited < 10000 && !readyAfterPayment(); waited += 50) Pause(50);
            ASSERT_TRUE(readyAfterPayment()) << Log();
            EXPECT_EQ(visit_.Count(CountedUp), countedBefore) << Log();
            return;
        }
        visit_.Keys("z");
        ASSERT_TRUE(WaitForLog(CountedUp, 30000, countedBefore + 1)) << Log();
        EXPECT_EQ(visit_.LastNumber(CountedUp), win + spinWins) << visit_.LastLine(CountedUp);
    };

    // --- blackjack ----------------------------------------------------------------------------------
    size_t counted = visit_.Count(CountedUp);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", std::string(Opened) + "0 opened")) << Log();
    std::array<int, 5> stops{};
    ASSERT_TRUE(LogNumbers::ReelStops(visit_.LastLine("Dev Mode: reels stopped at"), stops)) << Log();
    EXPECT_EQ(stops[0], 6);
    EXPECT_EQ(stops[2], 6);
    EXPECT_EQ(stops[4], 6);
    const std::string opened = visit_.LastLine(Opened);
    EXPECT_EQ(LogNumbers::NumberAfter(opened, ", total bet "), TotalBet) << opened;
    const int64_t stake = LogNumbers::NumberAfter(opened, ", stake ");
    // 7 to 15 total bets, an odd stake raised to the next even number.
    EXPECT_GE(stake, 7 * TotalBet) << opened;
    EXPECT_LE(stake, 15 * TotalBet + 1) << opened;
    EXPECT_EQ(stake % 2, 0) << opened;
    PauseGameTime(800);
    Screenshot("wendrake-blackjack-welcome.png");
    ASSERT_TRUE(visit_.ClickUntilLogged(TableX, TableY, WelcomeClosed)) << Log();
    PauseGameTime(800);
    Screenshot("wendrake-blackjack-bet.png");
    ASSERT_TRUE(visit_.ClickUntilLogged(HalfX, ButtonRowY, Bet)) << Log();
    const int64_t bet = visit_.LastNumber(Bet);
    EXPECT_EQ(bet, stake / 2) << visit_.LastLine(Bet);
    EXPECT_EQ(LogNumbers::NumberAfter(visit_.LastLine(Bet), ", chips left "), stake - bet);

    // The player's turns until the hand is settled: a hit below 12, a stand from 12 on.
    size_t moves = 0;
    for (;;) {
        for (int waited = 0; waited < 30000 && visit_.Count(Settled) == 0 && visit_.Count(YourMove) == moves;
             waited += 50)
            Pause(50);
        if (visit_.Count(Settled) > 0) break;
        ASSERT_GT(visit_.Count(YourMove), moves) << Log();
        ++moves;
        ASSERT_LT(moves, 12u) << Log();
        if (moves == 1) Screenshot("wendrake-blackjack-decide.png");
        const size_t cards = visit_.Count(PlayerCard);
        const bool hit = BestTotal(CardValues(Log(), PlayerCard)) < 12;
        ASSERT_TRUE(clickUntil(hit ? HitX : StandX, ButtonRowY, [&] {
            return visit_.Count(Settled) > 0 || visit_.Count(YourMove) > moves ||
                   (hit && visit_.Count(PlayerCard) > cards) || (!hit && visit_.Count(DealerCard) > 2);
        })) << Log();
    }
    ASSERT_TRUE(WaitForLog(Settled, 10000)) << Log();
    PauseGameTime(600);
    Screenshot("wendrake-blackjack-result.png");
    const std::vector<int> mine = CardValues(Log(), PlayerCard);
    const std::vector<int> dealers = CardValues(Log(), DealerCard);
    ASSERT_GE(mine.size(), 2u) << Log();
    ASSERT_GE(dealers.size(), 2u) << Log();
    const int64_t chips = stake - bet + BlackjackReturn(mine, dealers, bet);
    EXPECT_EQ(visit_.LastNumber(Settled), chips) << Log();

    // A click clears the cards; the chips held are always some (half the stake was kept), so the
    // table waits for the next bet and the award is taken.
    ASSERT_TRUE(visit_.ClickUntilLogged(TableX, TableY, Cleared)) << Log();
    EXPECT_EQ(visit_.LastNumber(Cleared), chips);
    PauseGameTime(800);
    ASSERT_TRUE(visit_.ClickUntilLogged(TakeAwardX, ButtonRowY, AwardTaken)) << Log();
    EXPECT_EQ(visit_.LastNumber(AwardTaken), chips);
    PauseGameTime(800);
    Screenshot("wendrake-blackjack-over.png");
    size_t paidWithSpin = visit_.Count(PaidWithSpin);
    ASSERT_TRUE(visit_.ClickUntilLogged(TableX, TableY, GamePaid)) << Log();
    EXPECT_EQ(visit_.LastNumber(GamePaid), chips);
    expectPaidWithSpin(chips, counted, paidWithSpin);
    if (HasFatalFailure()) return;

    // --- keno ---------------------------------------------------------------------------------------
    counted = visit_.Count(CountedUp);
    paidWithSpin = visit_.Count(PaidWithSpin);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", std::string(Opened) + "1 opened")) << Log();
    ASSERT_TRUE(clickUntil(TableX, TableY, [&] { return visit_.Count(WelcomeClosed) == 2; })) << Log();
    PauseGameTime(600);
    Screenshot("wendrake-keno-board.png");
    // The first twenty numbers: the board's top two rows of ten.
    for (int n = 0; n < 20; ++n) {
        const float x = (0.224609375f + 0.0625f * static_cast<float>(n % 10) + 0.03125f) * 1024.0f;
        const float y = (0.141927083f + 0.083333f * static_cast<float>(n / 10) + 0.0416667f) * 768.0f;
        ASSERT_TRUE(clickUntil(x, y, [&] { return visit_.Count(KenoPick) > static_cast<size_t>(n); })) << Log();
        if (n == 9) Screenshot("wendrake-keno-picks.png");
    }
    std::vector<int64_t> picks = NumbersAfter(Log(), KenoPick);
    const std::set<int64_t> marked(picks.begin(), picks.end());
    EXPECT_EQ(marked.size(), 20u) << Log();
    EXPECT_EQ(*marked.begin(), 0);
    EXPECT_EQ(*marked.rbegin(), 19);
    ASSERT_TRUE(WaitForLog(KenoBall, 30000)) << Log();
    Screenshot("wendrake-keno-ball.png");
    ASSERT_TRUE(WaitForLog(KenoOver, 120000)) << Log();
    const std::vector<int64_t> balls = NumbersAfter(Log(), KenoBall);
    ASSERT_EQ(balls.size(), 20u) << Log();
    EXPECT_EQ(std::set<int64_t>(balls.begin(), balls.end()).size(), 20u) << "twenty different balls";
    int64_t matches = 0;
    for (int64_t ball : balls) {
        EXPECT_GE(ball, 0);
        EXPECT_LT(ball, 80);
        matches += marked.count(ball) ? 1 : 0;
    }
    const int64_t kenoWin = KenoLadder[matches] * TotalBet;
    const std::string over = visit_.LastLine(KenoOver);
    EXPECT_EQ(LogNumbers::NumberAfter(over, KenoOver), matches) << over;
    EXPECT_EQ(LogNumbers::NumberAfter(over, ", win "), kenoWin) << over;
    PauseGameTime(800);
    Screenshot("wendrake-keno-over.png");
    const size_t paid = visit_.Count(GamePaid);
    ASSERT_TRUE(clickUntil(TableX, TableY, [&] { return visit_.Count(GamePaid) > paid; })) << Log();
    EXPECT_EQ(visit_.LastNumber(GamePaid), kenoWin);
    expectPaidWithSpin(kenoWin, counted, paidWithSpin);
    if (HasFatalFailure()) return;

    // --- war ----------------------------------------------------------------------------------------
    // The log from here on holds this game's cards only; the spins so far are counted first.
    const size_t spinsBeforeWar = visit_.Count("Dev Mode: reels stopped at");
    game_.MarkLog();
    counted = 0;
    paidWithSpin = 0;
    ASSERT_TRUE(visit_.PlayOutcomeUntil("3 b", std::string(Opened) + "2 opened")) << Log();
    const std::string warOpened = visit_.LastLine(Opened);
    const int64_t warStake = LogNumbers::NumberAfter(warOpened, ", stake ");
    ASSERT_GT(warStake, 0) << warOpened;
    ASSERT_TRUE(clickUntil(TableX, TableY, [&] { return visit_.Count(WelcomeClosed) > 0; })) << Log();
    PauseGameTime(800);
    ASSERT_TRUE(visit_.ClickUntilLogged(HalfX, ButtonRowY, Bet)) << Log();
    const int64_t warBet = visit_.LastNumber(Bet);
    EXPECT_EQ(warBet, warStake / 2) << visit_.LastLine(Bet);
    for (int waited = 0; waited < 30000 && visit_.Count(WarSettled) == 0 && visit_.Count(WarTie) == 0; waited += 50)
        Pause(50);
    ASSERT_TRUE(visit_.Count(WarSettled) > 0 || visit_.Count(WarTie) > 0) << Log();
    Screenshot("wendrake-war-dealt.png");
    const bool tie = visit_.Count(WarTie) > 0;
    if (tie) {
        // Going to war takes a second stake of the bet; half the chips are still held.
        ASSERT_TRUE(clickUntil(WarX, ButtonRowY, [&] { return visit_.Count(WarSettled) > 0; })) << Log();
    }
    ASSERT_TRUE(WaitForLog(WarSettled, 10000)) << Log();
    PauseGameTime(600);
    Screenshot("wendrake-war-result.png");
    const std::vector<int> myRanks = WarRanks(Log(), WarPlayerCard);
    const std::vector<int> dealerRanks = WarRanks(Log(), WarDealerCard);
    ASSERT_EQ(myRanks.size(), tie ? 2u : 1u) << Log();
    ASSERT_EQ(dealerRanks.size(), tie ? 2u : 1u) << Log();
    int64_t warChips = warStake - warBet;
    if (!tie) {
        EXPECT_NE(myRanks[0], dealerRanks[0]) << Log();
        if (myRanks[0] > dealerRanks[0]) warChips += 2 * warBet;
    } else {
        EXPECT_EQ(myRanks[0], dealerRanks[0]) << Log();
        EXPECT_EQ(visit_.Count("Dev Mode: Wendrake war dealer burns a card"), 3u) << Log();
        warChips -= warBet;                                                // the raise
        if (myRanks[1] >= dealerRanks[1]) warChips += warBet + 2 * warBet; // the bet and the raise, won
    }
    EXPECT_EQ(visit_.LastNumber(WarSettled), warChips) << Log();
    ASSERT_TRUE(visit_.ClickUntilLogged(TableX, TableY, Cleared)) << Log();
    EXPECT_EQ(visit_.LastNumber(Cleared), warChips);
    PauseGameTime(800);
    if (warChips > 0) {
        ASSERT_TRUE(visit_.ClickUntilLogged(TakeAwardX, ButtonRowY, AwardTaken)) << Log();
        EXPECT_EQ(visit_.LastNumber(AwardTaken), warChips);
        PauseGameTime(800);
        ASSERT_TRUE(visit_.ClickUntilLogged(TableX, TableY, GamePaid)) << Log();
    } else {
        // A tie raised and lost leaves no chips (half the stake bet, the other half raised): there
        // is no award to take, and the next click ends the game.
        ASSERT_TRUE(visit_.ClickUntilLogged(TakeAwardX, ButtonRowY, GamePaid)) << Log();
    }
    EXPECT_EQ(visit_.LastNumber(GamePaid), warChips);
    expectPaidWithSpin(warChips, counted, paidWithSpin);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the spins, then each game's block at 88 + 24 x game (rounds, largest win, total).
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 160);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 0), spinsBeforeWar + visit_.Count("Dev Mode: reels stopped at")) << "spins";
    const int64_t wins[3] = {chips, kenoWin, warChips};
    for (int game = 0; game < 3; ++game) {
        const size_t block = 88 + 24 * static_cast<size_t>(game);
        SCOPED_TRACE(testing::Message() << "game " << game);
        EXPECT_EQ(LittleEndian::Get32(stats, block), 1u) << "rounds";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, block + 8)), wins[game]) << "largest";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, block + 16)), wins[game]) << "total";
    }
}

} // namespace WendrakeE2ETest

#endif
