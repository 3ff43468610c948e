// The Frellisk bonus game and its free spins, with the money of each way out worked out by hand: no
// match pays one total bet, 16 matches twenty, columns 6 to 9 pay double; 11 matches pay at once,
// 12 give ten free spins and the bonus win after them, once, whether the free spins end plainly, the
// heart bonus runs again on the restored reels or the player leaves; the end click waits for every
// credit value; the insta-spin decides the bonus at once, and switched on in its middle plays the rest
// at once; leaving plays it as the insta-spin would from there.
#include "machines/edition/Frellisk/VideoSlotFrellisk.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "machines/edition/Frellisk/FrelliskProbe.h"
#include "progress/AchievementStore.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotFrelliskTables;
using namespace LittleEndian;

using namespace FrelliskTesting;

namespace {

constexpr int64_t TotalBet = 80; // 2 credits on 40 lines

// A window that pays nothing: a different symbol on every reel.
const FrelliskProbe::Window Quiet{{{J, K, X, Q, A}, {J, K, X, Q, A}, {J, K, X, Q, A}, {J, K, X, Q, A}}};

// The player's notes all on row 0; the female agrees on the columns listed, else answers row 1.
std::array<int, 16> FemaleAgreeingOn(const std::vector<int>& columns) {
    std::array<int, 16> rows{};
    rows.fill(1);
    for (int c : columns)
        rows[static_cast<size_t>(c)] = 0;
    return rows;
}

std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int c = from; c <= to; ++c)
        v.push_back(c);
    return v;
}

struct Bonus {
    HeadlessMachineDriver driver;
    FrelliskProbe* m = nullptr;
    int64_t credits0 = 0;
    int64_t balance0 = 0;

    Bonus() : driver(Options(true)) {}

    // Opens the bonus with the songs set. Without a window of its own, as a player meets it: 15
    // Notes on the staff and developer outcome 2 at 2 credits on 40 lines (it pays 125 x 2 on its
    // lines and sends the sixteenth Note); with one, straight onto that window.
    bool Open(const std::vector<int>& matches, const FrelliskProbe::Window* window = nullptr) {
        if (!OpenUncomposed(window)) return false;
        std::array<int, 16> male{};
        m->SetSongs(male, FemaleAgreeingOn(matches));
        return m->GetBonusState() == VideoSlotFrellisk::BonusReadyToSing;
    }
    // The same, the player's song not begun: every note still in the tray.
    bool OpenUncomposed(const FrelliskProbe::Window* window = nullptr) {
        m = driver.Start<FrelliskProbe>();
        if (!driver.Load()) return false;
        balance0 = driver.RealBalanceOnDisk();
        if (!driver.Insert("20")) return false;
        m->SetBetAndLines(2, 40);
        credits0 = m->GetCredits();
        if (window) {
            m->SetWindow(*window);
            m->EnterBonus();
            spinWon = 0;
        } else {
            m->FillStaff(15);
            if (!driver.ReleaseKey(OIS::KC_1) || !driver.ReleaseKey(OIS::KC_B)) return false;
            for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGame; ++i)
                driver.Frame();
            if (m->GetPhase() != PhaseBonusGame) return false;
            totalBet = static_cast<int64_t>(m->GetBetPerLine()) * m->GetLinesPlayed();
            spinWon = 125 * m->GetBetPerLine() - totalBet;
        }
        return m->GetBonusState() == VideoSlotFrellisk::BonusComposing;
    }
    // The machine's stored record (136 bytes), empty when it cannot be read.
    std::vector<uint8_t> Record() {
        std::vector<uint8_t> record(136, 0);
        if (driver.Stats().ReadStats(VideoSlotFrellisk::GameId, driver.PlayerId(), record.data(), 136, false) != 136)
            record.clear();
        return record;
    }
    int64_t spinWon = 0; // what the triggering spin won less its bet
    int64_t totalBet = TotalBet;
    void SingToTheEnd() {
        m->PressGo();
        for (int i = 0; i < 5000 && m->GetBonusState() != VideoSlotFrellisk::BonusFinished; ++i)
            driver.Frame();
    }
    void WaitForPrompt() {
        for (int i = 0; i < 500 && (m->GetClickAnywhere().IsAnimating() || m->GetClickAnywhere().GetAlpha() < 1.0f);
             ++i)
            driver.Frame();
    }
    void WaitForCreditValues() {
        for (int i = 0; i < 1000 && m->CountCreditFloats() > 0; ++i)
            driver.Frame();
    }
    int64_t Cents() const { return DenominationValues[m->GetDenominationIndex()]; }
    int CountBonusRecords(int64_t* amount = nullptr) const {
        int n = 0;
        for (const WinRecord& w : m->GetWins())
            if (w.text.rfind("Bonus Paid:", 0) == 0) {
                ++n;
                if (amount) *amount = w.amount;
            }
        return n;
    }
    void PlayOutFreeSpins() {
        for (int i = 0; i < 40000 && (m->IsInFreeSpins() || m->GetPhase() == PhaseFreeSpinsTriggered ||
                                      m->GetPhase() == PhaseFreeSpinsEnded || m->GetPhase() == PhaseInGameBonus);
             ++i)
            driver.Frame();
    }
};

} // namespace

struct FrelliskPrizeCase {
    std::string name;
    std::vector<int> matches;
    int64_t totalBets; // the bonus win in total bets, by hand
    bool freeSpins;
};

class FrelliskPrizeTest : public ::testing::TestWithParam<FrelliskPrizeCase> {};

// The duet sung to the end, the click taken once every credit value has arrived.
TEST_P(FrelliskPrizeTest, TheDuetPaysItsMatches) {
    const FrelliskPrizeCase& c = GetParam();
    Bonus b;
    ASSERT_TRUE(b.Open(c.matches));
    b.SingToTheEnd();
    ASSERT_EQ(b.m->GetBonusState(), VideoSlotFrellisk::BonusFinished);
    EXPECT_EQ(b.m->CountMatches(), static_cast<int>(c.matches.size()));
    b.WaitForPrompt();
    b.WaitForCreditValues();
    EXPECT_EQ(b.m->BonusTotal(), c.totalBets * b.totalBet);
    b.m->Release();
    EXPECT_EQ(b.m->GetBonusState(), VideoSlotFrellisk::BonusIdle);
    EXPECT_EQ(b.m->BonusRounds(), 1);
    if (c.freeSpins) {
        EXPECT_EQ(b.CountBonusRecords(), 0) << "paid after the free spins";
        EXPECT_TRUE(b.m->IsSavedBonusWinPending());
        EXPECT_EQ(b.m->GetSavedBonusWin().amount, c.totalBets * b.totalBet);
        EXPECT_EQ(b.m->FreeSpinsLeft(), 10);
        EXPECT_EQ(b.m->GetPhase(), PhaseFreeSpinsTriggered);
    } else {
        int64_t paid = -1;
        EXPECT_EQ(b.CountBonusRecords(&paid), 1);
        EXPECT_EQ(paid, c.totalBets * b.totalBet);
        EXPECT_FALSE(b.m->IsInFreeSpins());
        ASSERT_TRUE(b.driver.WaitForIdle());
        EXPECT_EQ(b.m->GetCredits(), b.credits0 + b.spinWon + c.totalBets * b.totalBet);
    }
}

std::vector<FrelliskPrizeCase> PrizesCases() {
    return {FrelliskPrizeCase{"NoMatchPaysOneTotalBet", {}, 1, false},
            FrelliskPrizeCase{"OneMatchInColumnSevenPaysTwo", {7}, 2, false},
            FrelliskPrizeCase{"ElevenPayAtOnce", Range(0, 10), 7 + 8, false},
            FrelliskPrizeCase{"TwelveGiveFreeSpins", Range(0, 11), 8 + 8, true},
            FrelliskPrizeCase{"SixteenPayTwentyAndGiveFreeSpins", Range(0, 15), 20, true}};
}

INSTANTIATE_TEST_SUITE_P(Prizes, FrelliskPrizeTest, ::testing::ValuesIn(PrizesCases()),
                         [](const ::testing::TestParamInfo<FrelliskPrizeCase>& p) { return p.param.name; });

// The prompt fades in before the last credit values reach the meter: a click then is not taken, and
// the click after they have arrived pays all of them.
TEST(VideoSlotFrelliskBonusTest, TheEndClickWaitsForEveryCreditValue) {
    Bonus b;
    ASSERT_TRUE(b.Open(Range(5, 15)));
    b.SingToTheEnd();
    b.WaitForPrompt();
    ASSERT_GT(b.m->CountCreditFloats(), 0) << "values still on their way";
    const int64_t shown = b.m->BonusTotal();
    EXPECT_LT(shown, 15 * b.totalBet);
    b.m->Release();
    EXPECT_EQ(b.m->GetBonusState(), VideoSlotFrellisk::BonusFinished) << "the click is not taken yet";
    b.WaitForCreditValues();
    b.m->Release();
    int64_t paid = -1;
    EXPECT_EQ(b.CountBonusRecords(&paid), 1);
    EXPECT_EQ(paid, 15 * b.totalBet);
}

// Twelve matches: ten free spins on a window with both wolves and four Scatters on reel 2 (which
// stops every line). The heart bonus runs again on the restored reels and its end pays the saved
// bonus win (16 total bets) exactly once with that spin's scatters (15 total bets) and the free
// spins' total.
TEST(VideoSlotFrelliskBonusTest, TheSavedBonusWinIsPaidOnceAfterTheFreeSpins) {
    const FrelliskProbe::Window wolves{{{W, S, X, Q, F}, {K, S, X, Q, A}, {K, S, X, Q, A}, {K, S, X, Q, A}}};
    for (uint32_t seed : {3u, 11u, 29u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Bonus b;
        ASSERT_TRUE(b.Open(Range(0, 11), &wolves));
        SeedRandom(seed);
        b.SingToTheEnd();
        b.WaitForPrompt();
        b.WaitForCreditValues();
        b.m->Release();
        ASSERT_EQ(b.m->GetPhase(), PhaseFreeSpinsTriggered);
        b.PlayOutFreeSpins();
        int64_t freeSpinsPaid = -1;
        int freeSpinRecords = 0;
        for (const WinRecord& w : b.m->GetWins())
            if (w.text.rfind("Free Spins Paid:", 0) == 0) {
                ++freeSpinRecords;
                freeSpinsPaid = w.amount;
            }
        ASSERT_EQ(freeSpinRecords, 1);
        int64_t bonus = -1;
        EXPECT_EQ(b.CountBonusRecords(&bonus), 1);
        EXPECT_EQ(bonus, 16 * b.totalBet);
        EXPECT_FALSE(b.m->IsSavedBonusWinPending());
        EXPECT_EQ(b.m->GetHeartOverlays().size(), 1u) << "the hearts ran again on the restored reels";
        ASSERT_TRUE(b.driver.WaitForIdle());
        EXPECT_EQ(b.m->GetCredits(), b.credits0 + 16 * b.totalBet + 15 * b.totalBet + freeSpinsPaid);
        const int64_t cents = b.Cents();
        b.driver.Leave();
        EXPECT_EQ(b.driver.RealBalanceOnDisk() - b.balance0, ((16 + 15) * b.totalBet + freeSpinsPaid) * cents);
    }
}

// Leaving as the free spins are about to start, and in the middle of them, pays the saved bonus win
// once with what the free spins have won; the spins left are played at once (on stops that pay
// nothing) and the round is recorded.
TEST(VideoSlotFrelliskBonusTest, LeavingDuringTheFreeSpinsPaysTheSavedBonusWinOnce) {
    for (int spinsPlayed : {0, 2}) {
        SCOPED_TRACE(std::to_string(spinsPlayed) + " free spins played");
        Bonus b;
        ASSERT_TRUE(b.Open(Range(0, 11)));
        b.SingToTheEnd();
        b.WaitForPrompt();
        b.WaitForCreditValues();
        b.m->Release();
        ASSERT_EQ(b.m->GetPhase(), PhaseFreeSpinsTriggered);
        const int64_t cents = b.Cents();
        for (int i = 0; i < 20000 && 10 - b.m->FreeSpinsLeft() < spinsPlayed; ++i)
            b.driver.Frame();
        for (int i = 0; i < 20000 && spinsPlayed > 0 && b.m->GetPhase() != PhaseShowingWin; ++i)
            b.driver.Frame();
        const int64_t freeSpinsSoFar = b.m->GetFreeSpinTotal() + b.m->GetPendingWin();
        b.m->QueueStops(QuietFreeSpin, b.m->FreeSpinsLeft());
        int freeSpinsPlayed = -1;
        b.m->onLeaving = [&] { freeSpinsPlayed = b.m->FreeSpinsPrepared(); };
        b.driver.Leave();
        EXPECT_EQ(freeSpinsPlayed, 10) << "the spins left are played at once";
        EXPECT_EQ(b.driver.RealBalanceOnDisk() - b.balance0, (b.spinWon + 16 * b.totalBet + freeSpinsSoFar) * cents);
        const std::vector<uint8_t> record = b.Record();
        ASSERT_EQ(record.size(), 136u);
        EXPECT_EQ(Get32(record, 88), 1u);
        EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(16 * b.totalBet));
        EXPECT_EQ(Get32(record, 112), 1u) << "the free-spin round played out at once is recorded";
        EXPECT_EQ(Get64(record, 128), static_cast<uint64_t>(freeSpinsSoFar));
    }
}

// The spin that led to the bonus shows four male Wilds on reel 4 and four WildFemales on reel 5: when
// the free spins are played out its hearts come again on the restored reels, fill reel 3 and every
// line reads K K W W F, five Kings: 75 x 2 on each of the 40 lines, 6000 (K K X alone pays nothing).
// Leaving in the middle of the free spins plays the spins left at once (on stops that pay nothing)
// and pays that spin as the played-out end does: 6000, the bonus win (16 total bets) and what the
// free spins have won.
TEST(VideoSlotFrelliskBonusTest, LeavingDuringTheFreeSpinsRunsTheHeartsAgainOnTheRestoredReels) {
    const FrelliskProbe::Window wolves{{{K, K, X, W, F}, {K, K, X, W, F}, {K, K, X, W, F}, {K, K, X, W, F}}};
    for (uint32_t seed : {5u, 17u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Bonus b;
        ASSERT_TRUE(b.Open(Range(0, 11), &wolves));
        SeedRandom(seed);
        b.SingToTheEnd();
        b.WaitForPrompt();
        b.WaitForCreditValues();
        b.m->Release();
        ASSERT_EQ(b.m->GetPhase(), PhaseFreeSpinsTriggered);
        const int64_t cents = b.Cents();
        for (int i = 0; i < 20000 && 10 - b.m->FreeSpinsLeft() < 2; ++i)
            b.driver.Frame();
        for (int i = 0; i < 20000 && b.m->GetPhase() != PhaseShowingWin; ++i)
            b.driver.Frame();
        ASSERT_TRUE(b.m->IsInFreeSpins());
        const int64_t freeSpinsSoFar = b.m->GetFreeSpinTotal() + b.m->GetPendingWin();
        b.m->QueueStops(QuietFreeSpin, b.m->FreeSpinsLeft());
        b.driver.Leave();
        EXPECT_EQ(b.driver.RealBalanceOnDisk() - b.balance0, (6000 + 16 * b.totalBet + freeSpinsSoFar) * cents);
    }
}

// A free spin's hearts stand on rows 1 to 4 of reel 3 when the player leaves; the restored reels
// (K K X Q A on every row, no wolf) pay nothing: with those hearts read as wild every line would pay
// three Kings, 10 x 2 on 40 lines. Leaving plays the spins left at once (on stops that pay nothing)
// and pays the bonus win and the free spins' win alone.
TEST(VideoSlotFrelliskBonusTest, LeavingDuringTheFreeSpinsLeavesTheirHeartsBehind) {
    const FrelliskProbe::Window plain{{{K, K, X, Q, A}, {K, K, X, Q, A}, {K, K, X, Q, A}, {K, K, X, Q, A}}};
    const FrelliskProbe::Window wolves{{{W, J, X, Q, F}, {W, J, X, Q, F}, {W, J, X, Q, F}, {W, J, X, Q, F}}};
    Bonus b;
    ASSERT_TRUE(b.Open(Range(0, 11), &plain));
    SeedRandom(7);
    b.SingToTheEnd();
    b.WaitForPrompt();
    b.WaitForCreditValues();
    b.m->Release();
    ASSERT_EQ(b.m->GetPhase(), PhaseFreeSpinsTriggered);
    const int64_t cents = b.Cents();
    for (int i = 0; i < 20000 && 10 - b.m->FreeSpinsLeft() < 1; ++i)
        b.driver.Frame();
    for (int i = 0; i < 20000 && b.m->GetPhase() != PhaseShowingWin; ++i)
        b.driver.Frame();
    ASSERT_TRUE(b.m->IsInFreeSpins());
    const int64_t freeSpinsSoFar = b.m->GetFreeSpinTotal() + b.m->GetPendingWin();
    b.m->SetWindow(wolves);
    b.m->StartInGameBonus();
    ASSERT_EQ(b.m->GetHeartOverlays().size(), 4u);
    b.m->QueueStops(QuietFreeSpin, b.m->FreeSpinsLeft());
    b.driver.Leave();
    EXPECT_EQ(b.driver.RealBalanceOnDisk() - b.balance0, (16 * b.totalBet + freeSpinsSoFar) * cents);
}

// Leaving while the player is still composing: the rest of the duet is decided at once (the female's
// answer here agrees on columns 0 to 4) and paid: 5 total bets, recorded once.
TEST(VideoSlotFrelliskBonusTest, LeavingInTheMiddleOfTheBonusPlaysTheRestAndPaysIt) {
    Bonus b;
    ASSERT_TRUE(b.Open(Range(0, 4)));
    const int64_t cents = b.Cents();
    b.driver.Leave();
    EXPECT_EQ(b.driver.RealBalanceOnDisk() - b.balance0, (b.spinWon + 5 * b.totalBet) * cents);
    const std::vector<uint8_t> record = b.Record();
    ASSERT_EQ(record.size(), 136u);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(5 * b.totalBet));
}

// The same with the female song half sung and credit values in flight: all 16 columns agree, 20
// total bets, and the ten free spins they give are played at once (on stops that pay nothing).
TEST(VideoSlotFrelliskBonusTest, LeavingWithCreditValuesInFlightPaysThem) {
    Bonus b;
    ASSERT_TRUE(b.Open(Range(0, 15)));
    const int64_t cents = b.Cents();
    b.m->PressGo();
    for (int i = 0; i < 5000 && !(b.m->GetBonusState() == VideoSlotFrellisk::BonusFemaleSinging &&
                                  b.m->CountCreditFloats() > 0 && b.m->BonusTotal() > 0);
         ++i)
        b.driver.Frame();
    ASSERT_GT(b.m->CountCreditFloats(), 0);
    b.m->QueueStops(QuietFreeSpin, 10);
    int freeSpinsPlayed = -1;
    b.m->onLeaving = [&] { freeSpinsPlayed = b.m->FreeSpinsPrepared(); };
    b.driver.Leave();
    EXPECT_EQ(freeSpinsPlayed, 10);
    EXPECT_EQ(b.driver.RealBalanceOnDisk() - b.balance0, (b.spinWon + 20 * b.totalBet) * cents);
}

// Leaving as the bonus opens, before a note is placed, decides it as the insta-spin does: 15 total
// bets, whichever way the generator's fraction decides the free spins (played at once on stops that
// pay nothing), recorded once.
TEST(VideoSlotFrelliskBonusTest, LeavingBeforeANoteIsPlacedPaysWhatTheInstaSpinPays) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Bonus b;
        ASSERT_TRUE(b.OpenUncomposed());
        const int64_t cents = b.Cents();
        b.m->QueueStops(QuietFreeSpin, 10);
        SeedRandom(seed);
        b.driver.Leave();
        EXPECT_EQ(b.driver.RealBalanceOnDisk() - b.balance0, (b.spinWon + 15 * b.totalBet) * cents);
        const std::vector<uint8_t> record = b.Record();
        ASSERT_EQ(record.size(), 136u);
        EXPECT_EQ(Get32(record, 88), 1u);
        EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(15 * b.totalBet));
    }
}

// The insta-spin switched on in the middle of the game plays the rest at once, as leaving there does:
// the song composed (the female agreeing on columns 0 to 4) pays 5 total bets once; half sung with
// credit values in flight (all 16 agreeing), 20 total bets after the ten free spins they give.
TEST(VideoSlotFrelliskBonusTest, TheInstaSpinSwitchedOnInTheMiddlePlaysTheRestAsLeavingDoes) {
    {
        Bonus b;
        ASSERT_TRUE(b.Open(Range(0, 4)));
        const int64_t cents = b.Cents();
        b.m->SetInstant(true);
        for (int i = 0; i < 5 && b.m->GetBonusState() != VideoSlotFrellisk::BonusIdle; ++i)
            b.driver.Frame();
        ASSERT_EQ(b.m->GetBonusState(), VideoSlotFrellisk::BonusIdle);
        b.m->SetInstant(false);
        EXPECT_FALSE(b.m->IsSavedBonusWinPending());
        b.driver.Leave();
        EXPECT_EQ(b.driver.RealBalanceOnDisk() - b.balance0, (b.spinWon + 5 * b.totalBet) * cents);
        const std::vector<uint8_t> record = b.Record();
        ASSERT_EQ(record.size(), 136u);
        EXPECT_EQ(Get32(record, 88), 1u);
        EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(5 * b.totalBet));
    }
    {
        Bonus b;
        ASSERT_TRUE(b.Open(Range(0, 15)));
        b.m->PressGo();
        for (int i = 0; i < 5000 && !(b.m->GetBonusState() == VideoSlotFrellisk::BonusFemaleSinging &&
                                      b.m->CountCreditFloats() > 0 && b.m->BonusTotal() > 0);
             ++i)
            b.driver.Frame();
        ASSERT_GT(b.m->CountCreditFloats(), 0);
        b.m->SetInstant(true);
        for (int i = 0; i < 5 && b.m->GetBonusState() != VideoSlotFrellisk::BonusIdle; ++i)
            b.driver.Frame();
        ASSERT_EQ(b.m->GetBonusState(), VideoSlotFrellisk::BonusIdle);
        EXPECT_TRUE(b.m->IsSavedBonusWinPending());
        EXPECT_EQ(b.m->GetSavedBonusWin().amount, 20 * b.totalBet);
        EXPECT_EQ(b.m->FreeSpinsLeft(), 10);
    }
}

// The insta-spin: 15 total bets at once, the free spins with chance 0.40498711 (the generator's next
// fraction decides).
TEST(VideoSlotFrelliskBonusTest, TheInstaSpinDecidesTheBonusAtOnce) {
    bool sawFreeSpins = false;
    bool sawPaidAtOnce = false;
    for (uint32_t seed = 1; seed < 40 && !(sawFreeSpins && sawPaidAtOnce); ++seed) {
        HeadlessMachineDriver driver(Options(true));
        auto* m = driver.Start<FrelliskProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(2, 40);
        m->SetWindow(Quiet);
        m->SetInstant(true);
        SeedRandom(seed);
        const RandomState state = GetRandomState();
        const bool freeSpins = RandomFraction() < 0.40498711;
        SetRandomState(state);
        m->EnterBonus();
        EXPECT_EQ(m->GetBonusState(), VideoSlotFrellisk::BonusIdle);
        EXPECT_EQ(m->BonusRounds(), 1);
        if (freeSpins) {
            sawFreeSpins = true;
            EXPECT_TRUE(m->IsSavedBonusWinPending());
            EXPECT_EQ(m->GetSavedBonusWin().amount, 15 * TotalBet);
            EXPECT_EQ(m->FreeSpinsLeft(), 10);
        } else {
            sawPaidAtOnce = true;
            int64_t paid = -1;
            int n = 0;
            for (const WinRecord& w : m->GetWins())
                if (w.text.rfind("Bonus Paid:", 0) == 0) {
                    ++n;
                    paid = w.amount;
                }
            EXPECT_EQ(n, 1);
            EXPECT_EQ(paid, 15 * TotalBet);
        }
        m->SetInstant(false);
    }
    EXPECT_TRUE(sawFreeSpins);
    EXPECT_TRUE(sawPaidAtOnce);
}

// Achievement 24: a free-spin round of 10,000 credits, not 9,999; a bonus win of 5,000. The round
// counter counts bonus games and free-spin rounds alike (22 at the tenth).
TEST(VideoSlotFrelliskBonusTest, BigRoundsAndTheRoundCounterAwardTheirAchievements) {
    {
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver driver(Options());
        auto* m = driver.Start<FrelliskProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("5"));
        m->SetFreeSpinTotal(9999);
        m->OnFreeSpinsEnded();
        EXPECT_FALSE(Earned(driver, 24));
        EXPECT_EQ(m->BonusRounds(), 1);
        m->SetFreeSpinTotal(10000);
        m->SetBonusRounds(9);
        m->OnFreeSpinsEnded();
        EXPECT_TRUE(Earned(driver, 24));
        EXPECT_EQ(m->BonusRounds(), 10);
        EXPECT_TRUE(Earned(driver, 22));
        EXPECT_FALSE(Earned(driver, 23));
    }
}

// Composing: a tray note dropped above the grid goes back to the tray, dropped over the grid it
// lands on the row under the pointer in its own column; go does nothing until all 16 notes are
// placed; Randomize places every note.
TEST(VideoSlotFrelliskBonusTest, ComposingTheSongWithTheTrayTheGridAndRandomize) {
    HeadlessMachineDriver driver(Options());
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(2, 40);
    m->SetWindow(Quiet);
    m->EnterBonus();
    ASSERT_EQ(m->GetBonusState(), VideoSlotFrellisk::BonusComposing);
    auto at = [](float x, float y) { SetMousePosition(x / 1024.0f, y / 768.0f); };
    at(121 + 16, 540 + 10); // column 0's tray note
    m->Press();
    EXPECT_EQ(m->GetBonusState(), VideoSlotFrellisk::BonusDraggingNote);
    at(300, 600); // above the grid
    driver.Frame();
    m->Release();
    EXPECT_EQ(m->GetBonusState(), VideoSlotFrellisk::BonusComposing);
    EXPECT_EQ(m->GetMaleNote(0).state, FrelliskBonusNote::NoteInTray);
    at(121 + 16, 540 + 10);
    m->Press();
    at(500, 675 + 10); // row 2, over another column
    driver.Frame();
    m->Release();
    EXPECT_EQ(m->GetMaleNote(0).state, FrelliskBonusNote::NotePlaced);
    EXPECT_EQ(m->GetMaleNote(0).row, 2);
    m->PressGo();
    EXPECT_EQ(m->GetBonusState(), VideoSlotFrellisk::BonusComposing) << "go waits for all 16 notes";
    at(371 + 138, 308 + 36); // Randomize
    m->Release();
    EXPECT_EQ(m->GetBonusState(), VideoSlotFrellisk::BonusReadyToSing);
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(m->GetMaleNote(c).state, FrelliskBonusNote::NotePlaced);
        EXPECT_GE(m->GetMaleNote(c).row, 0);
        EXPECT_LE(m->GetMaleNote(c).row, 4);
    }
    m->PressGo();
    EXPECT_EQ(m->GetBonusState(), VideoSlotFrellisk::BonusPromptsFading);
}
