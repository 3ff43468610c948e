// The wolf's costume and the sheep-shave free spins: pieces won by scatters raise the level one by
// one as they arrive, never past 5 (pieces in flight counted); the introduction shaves the sheep of
// the levels reached and shows the level's badge and pop-up; the free spins pay at the level + 1;
// three free-spin symbols add ten spins; the costume falls back to 0 afterwards.
#include "machines/edition/Pomfrett/VideoSlotPomfrett.h"

#include "app/PlayerRecord.h"
#include "machines/edition/Pomfrett/PomfrettProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotPomfrettTables;

using namespace PomfrettTesting;

namespace {

// Frames until every piece has arrived.
void LandPieces(HeadlessMachineDriver& driver, PomfrettProbe& m) {
    for (int i = 0; i < 2000 && !m.GetCostumeFlights().empty(); ++i)
        driver.Frame();
}

const std::array<std::array<int, 5>, 3> ThreeScatters = {
    {{Sca, Sca, Sca, Rea, Rea}, {Kni, How, Kni, Ram, Ram}, {Coo, Bin, Coo, Bin, Coo}}};
const std::array<std::array<int, 5>, 3> FiveScatters = {
    {{Sca, Sca, Sca, Sca, Sca}, {Kni, How, Kni, How, Kni}, {Coo, Bin, Coo, Bin, Coo}}};

} // namespace

TEST(VideoSlotPomfrettCostumeTest, ThreeScattersAtLevelZeroSendOnePieceThatRaisesTheLevelOnArrival) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(ThreeScatters);
    m->RunEvaluation();
    ASSERT_EQ(m->GetCostumeFlights().size(), 1u);
    EXPECT_EQ(m->GetCostumeFlights()[0].level, 0);
    EXPECT_EQ(m->GetCostumeLevel(), 0) << "the level changes when the piece arrives";
    LandPieces(driver, *m);
    EXPECT_EQ(m->GetCostumeLevel(), 1);
}

TEST(VideoSlotPomfrettCostumeTest, PiecesNeverTakeTheLevelPastFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    // Five scatters at level 4: one piece only.
    m->SetCostumeLevel(4);
    m->SetWindow(FiveScatters);
    m->RunEvaluation();
    ASSERT_EQ(m->GetCostumeFlights().size(), 1u);
    EXPECT_EQ(m->GetCostumeFlights()[0].level, 4);
    LandPieces(driver, *m);
    EXPECT_EQ(m->GetCostumeLevel(), 5);
    // At level 5 none.
    m->RunEvaluation();
    EXPECT_TRUE(m->GetCostumeFlights().empty());
    // Pieces still in flight count: level 2 with three on their way leaves room for none more.
    m->SetCostumeLevel(2);
    m->RunEvaluation();
    EXPECT_EQ(m->GetCostumeFlights().size(), 3u);
    m->RunEvaluation();
    EXPECT_EQ(m->GetCostumeFlights().size(), 3u);
    LandPieces(driver, *m);
    EXPECT_EQ(m->GetCostumeLevel(), 5);
    // A piece arriving at the top level (however it got there) changes nothing.
    m->SetCostumeLevel(4);
    m->RunEvaluation();
    m->SetCostumeLevel(5);
    LandPieces(driver, *m);
    EXPECT_EQ(m->GetCostumeLevel(), 5);
}

TEST(VideoSlotPomfrettCostumeTest, PiecesStillFlyingArriveWhenTheNextSpinStarts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(FiveScatters);
    m->RunEvaluation();
    ASSERT_EQ(m->GetCostumeFlights().size(), 3u);
    m->OnSpinStarted();
    EXPECT_TRUE(m->GetCostumeFlights().empty());
    EXPECT_EQ(m->GetCostumeLevel(), 3);
}

// Level 1 at the trigger: the free spins run at 2X, only the 2X sheep is shaved, the badge is 2X and
// the pop-up is number 1; a click after the pop-up has settled starts the spins.
TEST(VideoSlotPomfrettCostumeTest, TheIntroductionShavesTheSheepOfTheLevelAndShowsItsBadge) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(ThreeScatters);
    m->RunEvaluation();
    LandPieces(driver, *m);
    ASSERT_EQ(m->GetCostumeLevel(), 1);
    m->ClearWinList();
    m->SetWindow({{{Igb, Rea, Igb, Rea, Igb}, {Sle, Ram, Ram, Ram, Sle}, {Kni, Coo, Kni, Coo, Kni}}});
    ASSERT_TRUE(m->CheckFreeSpinsTrigger());
    m->SetPhase(PhaseFreeSpinsTriggered);
    m->OnFreeSpinsTriggered();
    EXPECT_EQ(m->GetBadgeImage(), "Pomfrett/Gfx/InGamePopups/FreeSpinsAt2X.png");
    EXPECT_EQ(m->GetPopUpImage(), "Pomfrett/Gfx/InGamePopups/InGamePopUp1.png");
    bool shavedSeen[6] = {};
    for (int i = 0; i < 5000 && m->GetFeatureState() != VideoSlotPomfrett::IntroPopUp; ++i) {
        driver.Frame();
        for (int e = 1; e < 6; ++e)
            if (m->GetPlateSheep(e).state == PomfrettPlateSheep::BeingShaved ||
                m->GetPlateSheep(e).state == PomfrettPlateSheep::WaitingToShave)
                shavedSeen[e] = true;
    }
    ASSERT_EQ(m->GetFeatureState(), VideoSlotPomfrett::IntroPopUp);
    EXPECT_TRUE(shavedSeen[1]);
    for (int e = 2; e < 6; ++e)
        EXPECT_FALSE(shavedSeen[e]) << "sheep " << e + 1 << "X";
    EXPECT_FALSE(m->IsInFreeSpins());
    m->ClickFreeSpinPanel(); // the pop-up is still fading in
    EXPECT_EQ(m->GetFeatureState(), VideoSlotPomfrett::IntroPopUp);
    driver.Frame(120);
    m->ClickFreeSpinPanel();
    EXPECT_EQ(m->GetFeatureState(), VideoSlotPomfrett::FeatureIdle);
    EXPECT_TRUE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetPhase(), PhaseShowingWin);
    EXPECT_EQ(m->GetWinMultiplier(), 2);
}

TEST(VideoSlotPomfrettCostumeTest, ThreeFreeSpinSymbolsInFreeSpinsAddTenSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInFreeSpins(true);
    m->SetWindow({{{Igb, Rea, Igb, Rea, Igb}, {Sle, Ram, Ram, Ram, Sle}, {Kni, Coo, Kni, Coo, Kni}}});
    const int before = m->FreeSpinsLeft();
    m->ClearWinList();
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->FreeSpinsLeft(), before + 10);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Spins Added:10");
    EXPECT_EQ(m->GetWins()[0].amount, 0);
}

TEST(VideoSlotPomfrettCostumeTest, TheCostumeFallsBackToLevelZeroWhenTheFreeSpinsFinish) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetCostumeLevel(2);
    m->SetWindow(ThreeScatters);
    m->RunEvaluation();
    ASSERT_EQ(m->GetCostumeFlights().size(), 1u);
    m->OnFreeSpinsFinishing();
    EXPECT_EQ(m->GetCostumeLevel(), 0);
    EXPECT_TRUE(m->GetCostumeFlights().empty());
}

// A whole round through the engine with the developer's outcome 3 at level 3: every free-spin win
// is paid at 4X; the free-spin total reaches the credits once, with the "Free Spins Paid:" record.
TEST(VideoSlotPomfrettCostumeTest, AFreeSpinRoundIsPaidOnceAtTheLevelsMultiplier) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetCostumeLevel(3);
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_2)); // outcome 3
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 5000 && m->GetFeatureState() != VideoSlotPomfrett::IntroPopUp; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetFeatureState(), VideoSlotPomfrett::IntroPopUp);
    driver.Frame(120);
    const int64_t creditsAtStart = m->CreditMeter();
    m->ClickFreeSpinPanel();
    ASSERT_TRUE(m->IsInFreeSpins());
    int64_t spinWins = 0;
    int spins = 0;
    bool allMultiplied = true;
    for (int i = 0; i < 400000 && (m->IsInFreeSpins() || m->GetPhase() == PhaseFreeSpinsEnded); ++i) {
        const int phase = m->GetPhase();
        driver.Frame();
        if (phase == PhaseSpinning && m->GetPhase() != PhaseSpinning && m->IsInFreeSpins()) {
            ++spins;
            for (const WinRecord& w : m->GetWins())
                if (w.amount > 0) {
                    spinWins += w.amount;
                    allMultiplied = allMultiplied && w.amount % 4 == 0;
                }
        }
    }
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_GE(spins, 10);
    EXPECT_TRUE(allMultiplied);
    EXPECT_EQ(m->GetCostumeLevel(), 0);
    // The triggering spin is evaluated last: its own wins and the "Free Spins Paid:" record of the
    // round, which carries exactly what the free spins' reels paid; the credits grew by that list once.
    int64_t listed = 0;
    int freeSpinRecords = 0;
    for (const WinRecord& w : m->GetWins()) {
        listed += w.amount;
        if (w.text.rfind("Free Spins Paid:", 0) == 0) {
            ++freeSpinRecords;
            EXPECT_EQ(w.amount, spinWins);
        }
    }
    EXPECT_EQ(freeSpinRecords, 1);
    EXPECT_EQ(m->CreditMeter() - creditsAtStart, listed);
}

namespace {

// The pay chart typed apart from the machine: credits per credit bet for 1..5 of a kind.
constexpr int Pays[12][5] = {{0, 0, 15, 150, 400}, {0, 0, 5, 50, 125}, {0, 0, 0, 0, 0},    {0, 0, 5, 50, 125},
                             {0, 0, 15, 150, 400}, {0, 0, 0, 0, 0},    {0, 0, 5, 50, 125}, {0, 0, 15, 150, 400},
                             {0, 0, 15, 150, 400}, {0, 0, 3, 15, 90},  {0, 0, 5, 50, 125}, {0, 10, 40, 200, 1000}};

// One line's pay per credit bet, by the rules of the pay chart: the run from reel 1 with wilds
// standing in (not for a scatter or bonus symbol), leading wilds taking the next plain symbol, and
// the leading wilds paying alone when that pays more.
int64_t LinePay(const std::array<int, 5>& s) {
    int b = s[0];
    int n = 1;
    int w = b == W ? 1 : 0;
    for (int i = 1; i < 5; ++i) {
        if (s[i] == b) {
            ++n;
            if (b == W) ++w;
        } else if (s[i] == W && b != Sca && b != Bon) {
            ++n;
        } else if (b == W && s[i] != Sca && s[i] != Bon) {
            b = s[i];
            ++n;
        } else {
            break;
        }
    }
    if (b == Sca) return 0;
    const int symbolPay = b == W ? 0 : Pays[b][n - 1];
    const int wildPay = w > 0 ? Pays[W][w - 1] : 0;
    return wildPay > symbolPay ? wildPay : symbolPay;
}

// What a window pays at `bet` a line on the first `lines` lines, times `multiplier`.
int64_t WindowPay(const std::array<std::array<int, 5>, 3>& window, const std::vector<Payline>& paylines, int lines,
                  int64_t bet, int64_t multiplier) {
    int64_t credits = 0;
    for (int l = 0; l < lines; ++l) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r)
            s[static_cast<size_t>(r)] =
                window[static_cast<size_t>(paylines[static_cast<size_t>(l)].rows[r] - 1)][static_cast<size_t>(r)];
        credits += LinePay(s) * bet;
    }
    int scatters = 0;
    for (const auto& row : window)
        for (int symbol : row)
            scatters += symbol == Sca ? 1 : 0;
    if (scatters >= 3) credits += Pays[Sca][std::min(scatters, 5) - 1] * bet * lines;
    return credits * multiplier;
}

// What a free-spin round begun by BeginLevelThreeRound starts from.
struct RoundStart {
    int64_t bet = 0;
    int lines = 0;
    int64_t triggerPay = 0;     // the triggering spin's own window at 1X
    int64_t creditsAtStart = 0; // the credits as the round's panel is clicked
};

// $20 in, the costume at level 3 and developer outcome 3 spun: the introduction is waited for and
// its panel clicked, so the machine is in the round's free spins (at 4X).
void BeginLevelThreeRound(HeadlessMachineDriver& driver, PomfrettProbe* m, RoundStart* start) {
    ASSERT_TRUE(driver.Insert("20"));
    m->SetCostumeLevel(3);
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_2)); // outcome 3
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 5000 && m->GetFeatureState() != VideoSlotPomfrett::IntroPopUp; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetFeatureState(), VideoSlotPomfrett::IntroPopUp);
    start->bet = m->GetBetPerLine();
    start->lines = m->GetLinesPlayed();
    start->triggerPay = WindowPay(m->Window(), m->GetPaylines(), start->lines, start->bet, 1);
    driver.Frame(120);
    start->creditsAtStart = m->CreditMeter();
    m->ClickFreeSpinPanel();
    ASSERT_TRUE(m->IsInFreeSpins());
}

} // namespace

// The same round with its ledger worked out apart from the machine: each free spin pays four times
// what its window shows, the "Free Spins Paid:" record carries their sum, and the credits grow by it
// and by the triggering spin's own window at 1X.
TEST(VideoSlotPomfrettCostumeTest, AFreeSpinRoundPaysFourTimesWhatItsWindowsShow) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    RoundStart start;
    ASSERT_NO_FATAL_FAILURE(BeginLevelThreeRound(driver, m, &start));
    const int64_t bet = start.bet;
    const int lines = start.lines;
    int64_t expected = 0;
    int spins = 0;
    for (int i = 0; i < 400000 && (m->IsInFreeSpins() || m->GetPhase() == PhaseFreeSpinsEnded); ++i) {
        const int phase = m->GetPhase();
        driver.Frame();
        if (phase == PhaseSpinning && m->GetPhase() != PhaseSpinning && m->IsInFreeSpins()) {
            ++spins;
            const int64_t pay = WindowPay(m->Window(), m->GetPaylines(), lines, bet, 4);
            int64_t listed = 0;
            for (const WinRecord& w : m->GetWins())
                listed += w.amount;
            EXPECT_EQ(listed, pay) << "free spin " << spins;
            expected += pay;
        }
    }
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_GE(spins, 10);
    EXPECT_GT(expected, 0) << "the round won something to check";
    int freeSpinRecords = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Free Spins Paid:", 0) == 0) {
            ++freeSpinRecords;
            EXPECT_EQ(w.amount, expected);
        }
    EXPECT_EQ(freeSpinRecords, 1);
    EXPECT_EQ(m->CreditMeter() - start.creditsAtStart, expected + start.triggerPay);
}

// Leaving after three free spins at level 3 pays those three and the spins left, played at once,
// at 4X (worked out from their windows) and the triggering spin's own window, once.
TEST(VideoSlotPomfrettCostumeTest, LeavingInTheFreeSpinsPaysEverySpinOfTheRoundAtTheLevelOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    PlayerRecord before;
    ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(before));
    RoundStart start;
    ASSERT_NO_FATAL_FAILURE(BeginLevelThreeRound(driver, m, &start));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const int64_t bet = start.bet;
    const int lines = start.lines;
    int64_t expected = 0;
    int spins = 0;
    for (int i = 0; i < 400000 && spins < 3 && m->IsInFreeSpins(); ++i) {
        const int phase = m->GetPhase();
        driver.Frame();
        if (phase == PhaseSpinning && m->GetPhase() != PhaseSpinning && m->IsInFreeSpins()) {
            ++spins;
            expected += WindowPay(m->Window(), m->GetPaylines(), lines, bet, 4);
        }
    }
    ASSERT_EQ(spins, 3);
    ASSERT_GT(expected, 0) << "the spins played won something to check";
    const std::vector<Payline> paylines = m->GetPaylines();
    std::vector<std::array<std::array<int, 5>, 3>> atOnce;
    m->atOnceWindows = &atOnce;
    driver.Leave();
    EXPECT_GE(atOnce.size(), 7u) << "the seven spins left at least, played at once";
    for (const auto& window : atOnce)
        expected += WindowPay(window, paylines, lines, bet, 4);
    PlayerRecord after;
    ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
    EXPECT_EQ(after.realWorldBalance - before.realWorldBalance, (start.triggerPay + expected - bet * lines) * cents);
}

// The 136-byte record after leaving in the round is what its end would have written: one round in
// the free-spin block at 88 (rounds, largest at 96, total at 104) of what the free spins paid at 4X,
// those played on the screen and those left, played at once (worked out from their windows), the
// round counter at byte 80, the pick'em block at 112 untouched; left at the summary, the same as the
// round played out.
TEST(VideoSlotPomfrettCostumeTest, LeavingInTheFreeSpinsRecordsTheRoundAsItsEndWould) {
    struct Case {
        const char* name;
        int spinsBeforeLeaving; // 0: every spin of the round
        bool playedOut;
    };
    const Case cases[] = {{"after three free spins", 3, false},
                          {"at the summary", 0, false},
                          {"played out", 0, true}};
    std::vector<int64_t> roundTotals;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<PomfrettProbe>();
        ASSERT_TRUE(driver.Load());
        RoundStart start;
        ASSERT_NO_FATAL_FAILURE(BeginLevelThreeRound(driver, m, &start));
        const int64_t bet = start.bet;
        const int lines = start.lines;
        int64_t round = 0;
        int spins = 0;
        for (int i = 0; i < 400000 && m->IsInFreeSpins() && m->GetPhase() != PhaseFreeSpinsEnded &&
                        (c.spinsBeforeLeaving == 0 || spins < c.spinsBeforeLeaving);
             ++i) {
            const int phase = m->GetPhase();
            driver.Frame();
            if (phase == PhaseSpinning && m->GetPhase() != PhaseSpinning && m->IsInFreeSpins()) {
                ++spins;
                round += WindowPay(m->Window(), m->GetPaylines(), lines, bet, 4);
            }
        }
        if (c.spinsBeforeLeaving > 0) {
            ASSERT_EQ(spins, c.spinsBeforeLeaving);
        } else {
            ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsEnded);
            ASSERT_TRUE(m->IsInFreeSpins()) << "the summary shows before the round is over";
        }
        ASSERT_GT(round, 0) << "the spins played won something to check";
        if (c.playedOut) {
            ASSERT_TRUE(driver.WaitForIdle());
            ASSERT_FALSE(m->IsInFreeSpins());
        }
        const std::vector<Payline> paylines = m->GetPaylines();
        std::vector<std::array<std::array<int, 5>, 3>> atOnce;
        m->atOnceWindows = &atOnce;
        driver.Leave();
        EXPECT_EQ(atOnce.size(), c.spinsBeforeLeaving > 0 ? 7u : 0u) << "the spins left, played at once";
        for (const auto& window : atOnce)
            round += WindowPay(window, paylines, lines, bet, 4);
        std::vector<uint8_t> record(136, 0xEE);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotPomfrett::GameId, driver.PlayerId(), record.data(), 136, false), 136);
        EXPECT_EQ(record[80], 1) << "the round counter";
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "free-spin rounds";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), round) << "largest round";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round) << "total of the rounds";
        EXPECT_EQ(std::vector<uint8_t>(record.begin() + 112, record.end()), std::vector<uint8_t>(24, 0))
            << "no pick'em round";
        roundTotals.push_back(round);
    }
    ASSERT_EQ(roundTotals.size(), 3u);
    EXPECT_EQ(roundTotals[1], roundTotals[2]) << "the developer outcome plays the same round each time";
}

// Whatever the level holds, the badges, the pop-up, the wolf's movie and the multiplier stay within
// the six levels.
TEST(VideoSlotPomfrettCostumeTest, ALevelOutOfRangeIndexesNoFurtherThanTheSixthBadge) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetCostumeLevel(7);
    m->SetPhase(PhaseFreeSpinsTriggered);
    m->OnFreeSpinsTriggered();
    EXPECT_EQ(m->GetBadgeImage(), "Pomfrett/Gfx/InGamePopups/FreeSpinsAt6X.png");
    EXPECT_EQ(m->GetPopUpImage(), "Pomfrett/Gfx/InGamePopups/InGamePopUp5.png");
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetWinMultiplier(), 6);
    driver.Frame(10);
}
