// Leaving the Orthelm machine during the wild-reel feature: the feature's outcome is settled at
// once (drawn when the reels still shake) and the spin is paid once with the wild reels in place.
// The same for the wild-reel feature that follows a bonus game, left during the bonus, played to
// its end or under the insta-spin. The ledgers are worked out apart from the machine: the 20 lines
// of developer outcomes 2 and 4's windows paid by the line rule written out here, with the pay
// table copied by hand.
#include "machines/downloads/Orthelm/VideoSlotOrthelm.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Orthelm/OrthelmProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Window = std::array<std::array<int, 5>, 3>;

// Credits per credit bet for 1..5 of a kind (Ra, Anubis, Scarab, Ankh, Gold, Tablet, Scroll, Statue,
// Glyph, Wild, Bonus, wild trigger).
constexpr int Pays[12][5] = {{0, 2, 25, 250, 1000}, {0, 2, 20, 75, 500},   {0, 0, 15, 60, 300}, {0, 0, 15, 50, 250},
                             {0, 0, 10, 40, 250},   {0, 0, 10, 30, 100},   {0, 0, 8, 20, 100},  {0, 0, 8, 20, 80},
                             {0, 0, 6, 20, 80},     {0, 2, 30, 250, 5000}, {0, 0, 0, 0, 0},     {0, 0, 0, 0, 0}};
// The rows (1 top) of the first 20 lines on reels 1..5.
constexpr int Lines[20][5] = {{2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
                              {1, 1, 2, 3, 3}, {3, 3, 2, 1, 1}, {2, 1, 2, 3, 2}, {2, 3, 2, 1, 2}, {1, 1, 2, 1, 1},
                              {3, 3, 2, 3, 3}, {2, 1, 1, 1, 2}, {2, 3, 3, 3, 2}, {1, 2, 2, 2, 1}, {3, 2, 2, 2, 3},
                              {1, 3, 1, 3, 1}, {3, 1, 3, 1, 3}, {2, 2, 1, 2, 2}, {2, 2, 3, 2, 2}, {1, 2, 1, 2, 1}};

// The window's 20 lines at one credit a line.
int64_t HandPay(const Window& window, const std::array<bool, 5>& wildReel) {
    constexpr int W = 9;
    constexpr int Bonus = 10;
    int64_t total = 0;
    for (const auto& line : Lines) {
        int s[5];
        for (int r = 0; r < 5; ++r) {
            const int symbol = window[static_cast<size_t>(line[r] - 1)][static_cast<size_t>(r)];
            s[r] = wildReel[static_cast<size_t>(r)] || symbol == 11 ? W : symbol;
        }
        int b = s[0];
        int n = 1;
        int w = b == W ? 1 : 0;
        for (int r = 1; r < 5; ++r) {
            if (s[r] == b) {
                ++n;
                if (b == W) ++w;
            } else if (s[r] == W && b != Bonus) {
                ++n;
            } else if (b != W || s[r] == Bonus) {
                break;
            } else {
                b = s[r];
                ++n;
            }
        }
        const int symbolPay = b == W ? 0 : Pays[b][n - 1];
        const int wildPay = w > 0 ? Pays[W][w - 1] : 0;
        total += wildPay > symbolPay ? wildPay : symbolPay;
    }
    return total;
}

const Window OutcomeFour = {{{0, 0, 0, 0, 11}, {2, 2, 2, 2, 2}, {5, 5, 5, 5, 5}}};

// The wild reels the machine logged when it paid the feature.
bool LoggedWildReels(const HeadlessMachineDriver& driver, std::array<bool, 5>& reels) {
    const std::string prefix = "Dev Mode: Orthelm wild feature paid, wild reels:";
    for (const std::string& line : driver.LogLines()) {
        const size_t at = line.find(prefix);
        if (at == std::string::npos) continue;
        reels = {};
        for (char c : line.substr(at + prefix.size()))
            if (c >= '1' && c <= '5') reels[static_cast<size_t>(c - '1')] = true;
        return true;
    }
    return false;
}

// Developer outcome 2's window: the bonus's trigger.
const Window OutcomeTwo = {{{0, 10, 10, 10, 11}, {2, 4, 4, 6, 2}, {5, 5, 5, 5, 5}}};

// Plays developer outcome 2 on the machine given money and runs on to the bonus game it opens.
::testing::AssertionResult OpenTheBonus(HeadlessMachineDriver& driver, OrthelmProbe* m) {
    if (!driver.ReleaseKey(OIS::KC_1) || !driver.ReleaseKey(OIS::KC_B))
        return ::testing::AssertionFailure() << "the outcome and the spin keys were not taken";
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    if (m->GetPhase() != PhaseBonusGame) return ::testing::AssertionFailure() << "phase " << m->GetPhase();
    if (m->GetWindow() != OutcomeTwo) return ::testing::AssertionFailure() << "not outcome 2's window";
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(VideoSlotOrthelmLeavingTest, TheHandLedgerAgreesWithTheWorkedOutWindows) {
    EXPECT_EQ(HandPay(OutcomeFour, {}), 1404);
    EXPECT_EQ(HandPay(OutcomeFour, {false, true, false, false, false}), 1498);
}

TEST(VideoSlotOrthelmLeavingTest, LeavingDuringTheWildFeaturePaysTheSpinWithItsWildReelsOnce) {
    // While the reels shake (the outcome not drawn yet), and once the wild reels are in place.
    for (int framesBeforeLeaving : {5, 150}) {
        SCOPED_TRACE(framesBeforeLeaving);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = 7000u + static_cast<uint32_t>(framesBeforeLeaving);
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<OrthelmProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_3));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        for (int i = 0; i < 3000 && m->GetPhase() != PhaseInGameBonus; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
        ASSERT_EQ(m->GetWindow(), OutcomeFour);
        const int64_t bet = m->GetBetPerLine();
        const int64_t totalBet = bet * m->GetLinesPlayed();
        ASSERT_EQ(m->GetLinesPlayed(), 20);
        driver.Frame(framesBeforeLeaving);
        ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
        driver.Leave();
        std::array<bool, 5> reels{};
        ASSERT_TRUE(LoggedWildReels(driver, reels));
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (HandPay(OutcomeFour, reels) * bet - totalBet) * cents);
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(driver.Stats().ReadStats(29, driver.PlayerId(), record.data(), 112, false), 112);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u);  // one spin
        EXPECT_EQ(LittleEndian::Get32(record, 88), 0u); // no bonus round
    }
}

// Developer outcome 2: three bonus symbols and the wild trigger. Leaving in the bonus game plays it
// out (every tile angry at 9 credits: three picks, 27 x 1), then settles the wild-reel feature that
// follows, and pays the spin once with its wild reels and the bonus beside it.
TEST(VideoSlotOrthelmLeavingTest, LeavingDuringTheBonusAlsoSettlesTheWildFeatureThatFollows) {
    // On the intro pop-up, picking, with the second pick opening, and on the end pop-up.
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = 7100u + static_cast<uint32_t>(step);
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<OrthelmProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        ASSERT_TRUE(OpenTheBonus(driver, m));
        const int64_t bet = m->GetBetPerLine();
        const int64_t totalBet = bet * m->GetLinesPlayed();
        for (int t = 0; t < VideoSlotOrthelmTables::TileCount; ++t)
            m->SetTile(t, OrthelmElement::KindStage, 9);
        auto pick = [&](int tile) {
            for (int i = 0; i < 3000 && m->GetSubState() != VideoSlotOrthelm::SubPicking; ++i)
                driver.Frame();
            m->PointAt(m->GetTile(tile));
            driver.Frame();
            m->Button(true);
            m->Release();
        };
        if (step >= 1) m->Release();
        if (step >= 2) {
            pick(0);
            pick(1);
            ASSERT_EQ(m->GetSubState(), VideoSlotOrthelm::SubOpening);
        }
        if (step == 3) {
            pick(2);
            for (int i = 0; i < 3000 && m->GetSubState() != VideoSlotOrthelm::SubEndPopUp; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetSubState(), VideoSlotOrthelm::SubEndPopUp);
        }
        driver.Leave();
        std::array<bool, 5> reels{};
        ASSERT_TRUE(LoggedWildReels(driver, reels));
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (HandPay(OutcomeTwo, reels) * bet - totalBet + 27) * cents);
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(driver.Stats().ReadStats(29, driver.PlayerId(), record.data(), 112, false), 112);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u);    // one spin
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);   // one bonus round
        EXPECT_EQ(LittleEndian::Get64(record, 104), 27u); // its win
    }
}

// The same spin played to its end, by the player and under the developer's insta-spin: the bonus
// (27 x 1) and the spin's lines with the wild reels reach the credits once.
TEST(VideoSlotOrthelmLeavingTest, TheBonusAndTheWildFeatureThatFollowsArePaidOnceOnEveryPath) {
    for (bool insta : {false, true}) {
        SCOPED_TRACE(insta);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = insta ? 7201u : 7200u;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<OrthelmProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        ASSERT_TRUE(OpenTheBonus(driver, m));
        const int64_t bet = m->GetBetPerLine();
        const int64_t credits = m->CreditMeter();
        for (int t = 0; t < VideoSlotOrthelmTables::TileCount; ++t)
            m->SetTile(t, OrthelmElement::KindStage, 9);
        if (insta) {
            m->SetInstant(true);
            for (int i = 0; i < 100 && (m->GetPhase() == PhaseBonusGame || m->GetPhase() == PhaseInGameBonus); ++i)
                driver.Frame();
            m->SetInstant(false);
        } else {
            m->Release();
            for (int t : {0, 1, 2}) {
                for (int i = 0; i < 3000 && m->GetSubState() != VideoSlotOrthelm::SubPicking; ++i)
                    driver.Frame();
                m->PointAt(m->GetTile(t));
                driver.Frame();
                m->Button(true);
                m->Release();
            }
            for (int i = 0; i < 3000 && m->GetSubState() != VideoSlotOrthelm::SubEndPopUp; ++i)
                driver.Frame();
            m->Release();
            for (int i = 0; i < 3000 && m->GetPhase() == PhaseInGameBonus; ++i)
                driver.Frame();
        }
        ASSERT_EQ(m->GetPhase(), PhaseShowingWin);
        std::array<bool, 5> reels{};
        ASSERT_TRUE(LoggedWildReels(driver, reels));
        ASSERT_TRUE(driver.WaitForIdle());
        const int64_t owed = 27 + HandPay(OutcomeTwo, reels) * bet;
        EXPECT_EQ(m->CreditMeter(), credits + owed);
        driver.Frame(200);
        EXPECT_EQ(m->CreditMeter(), credits + owed);
        EXPECT_EQ(m->GetSessionStats()[88], 1);
        EXPECT_EQ(LittleEndian::Get64(std::vector<uint8_t>(m->GetSessionStats(), m->GetSessionStats() + 112), 104),
                  27u);
    }
}

// Developer outcome 2 left in the bonus game, against the same run with the insta-spin switched on at
// that point and played to its end: the same wild reels and the same money. The wild-reel feature
// that follows starts a screen shake whose flips take draws from the generator in every frame; the
// insta-spin plays it in the step that ends the bonus, as leaving does, so no frame comes between
// the feature's start and its outcome.
TEST(VideoSlotOrthelmLeavingTest, LeavingInTheBonusPaysWhatTheInstaSpinSwitchedOnThereWouldPay) {
    int instaRuns = 0;
    for (uint32_t seed = 7300u; seed < 7310u; ++seed)
        for (int picks = 0; picks < 2; ++picks) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", picks " << picks);
            std::array<bool, 5> reels[2] = {};
            int64_t won[2] = {0, 0};
            for (int run = 0; run < 2; ++run) {
                const bool insta = run == 1;
                HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
                options.seed = seed;
                HeadlessMachineDriver driver(options);
                auto* m = driver.Start<OrthelmProbe>();
                ASSERT_TRUE(driver.Load());
                const int64_t balance = driver.RealBalanceOnDisk();
                ASSERT_TRUE(driver.Insert("20"));
                ASSERT_TRUE(OpenTheBonus(driver, m));
                m->Release();
                for (int p = 0; p < picks; ++p) {
                    for (int i = 0; i < 3000 && m->GetSubState() != VideoSlotOrthelm::SubPicking; ++i)
                        driver.Frame();
                    ASSERT_EQ(m->GetSubState(), VideoSlotOrthelm::SubPicking);
                    int tile = 0;
                    while (m->GetTile(tile).state != OrthelmElement::StateClosed)
                        ++tile;
                    m->PointAt(m->GetTile(tile));
                    driver.Frame();
                    m->Button(true);
                    m->Release();
                    ASSERT_NE(m->GetTile(tile).state, OrthelmElement::StateClosed);
                }
                if (insta) {
                    m->SetInstant(true);
                    for (int i = 0; i < 100 && m->GetPhase() != PhaseShowingWin; ++i)
                        driver.Frame();
                    m->SetInstant(false);
                    ASSERT_EQ(m->GetPhase(), PhaseShowingWin);
                    ASSERT_TRUE(driver.WaitForIdle());
                    ++instaRuns;
                }
                driver.Leave();
                ASSERT_TRUE(LoggedWildReels(driver, reels[run]));
                won[run] = driver.RealBalanceOnDisk() - balance;
            }
            EXPECT_EQ(reels[0], reels[1]);
            EXPECT_EQ(won[0], won[1]);
        }
    EXPECT_EQ(instaRuns, 20);
}
