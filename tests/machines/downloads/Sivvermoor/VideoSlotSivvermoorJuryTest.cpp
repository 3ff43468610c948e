// The jury-duty bonus, seeded and played by clicks: the payouts of every case against a ledger worked by
// hand (T the total bet; the case multipliers 1, 2, 3, 5; an agreeing juror pays twice), the doubling of
// a unanimous case, the ends of the bonus, the late first update of juror 2, the clicks it ignores, the
// charges, the typing and the "Bonus Paid:" record in the spin's evaluation after the bonus.
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Sivvermoor/SivvermoorProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace SivvermoorTesting;

namespace {

constexpr int64_t JuryT = 50; // 2 a line on 25 lines

SivvermoorProbe* OpenJury(HeadlessMachineDriver& driver, uint32_t seed) {
    auto* m = driver.Start<SivvermoorProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(2, 25);
    m->SetWindow(BonusInView());
    SeedRandom(seed);
    m->OpenBonus();
    EXPECT_EQ(m->GetJuryState(), VS::JuryCourtInSession);
    return m;
}

// The verdict most jurors hold (three or more always do) and three of them.
int MajorityVerdict(const SivvermoorProbe& m) {
    return JurorsSaying(m, 0).size() >= 3 ? 0 : 1;
}
std::vector<int> FirstThree(const std::vector<int>& jurors) {
    return {jurors.at(0), jurors.at(1), jurors.at(2)};
}

// A unanimous case: three jurors agreeing with the player; the click that ends it. Returns the time.
uint32_t UnanimousCase(SivvermoorProbe& m, uint32_t now) {
    const int verdict = MajorityVerdict(m);
    now = PlayCase(m, now, verdict, FirstThree(JurorsSaying(m, verdict)));
    EXPECT_EQ(m.GetJuryState(), VS::JuryUnanimous);
    EXPECT_EQ(m.GetAgreeing(), 3);
    m.OnJuryClick(0, 0, now);
    return now;
}

} // namespace

// Four unanimous cases: each pays 3 x 2 x m x T and is doubled: 12T, 48T, 132T and 324T; the fourth
// shows the jury-duty-over screen, whose click ends the bonus; the spin's evaluation pays it.
TEST(VideoSlotSivvermoorJuryTest, FourUnanimousCasesDoubleToThreeHundredTwentyFourBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenJury(driver, 59);
    uint32_t now = m->FadeStart();
    std::set<int32_t> cases;
    std::set<std::string> charges;
    const int64_t after[4] = {12 * JuryT, 48 * JuryT, 132 * JuryT, 324 * JuryT};
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        cases.insert(m->GetCase());
        charges.insert(m->GetCharge());
        EXPECT_EQ(m->GetCasesHeard(), c + 1);
        now = UnanimousCase(*m, now);
        EXPECT_EQ(m->BonusTotal(), after[c]);
    }
    EXPECT_EQ(cases.size(), 4u) << "every defendant once";
    EXPECT_EQ(charges.size(), 4u);
    EXPECT_EQ(m->GetJuryState(), VS::JuryDutyOver);
    m->OnJuryClick(0, 0, now);
    EXPECT_EQ(m->GetJuryState(), VS::JuryIdle);
    EXPECT_TRUE(HasRecord(*m, "Bonus Paid:16,200"));
    EXPECT_EQ(m->GetPendingWin(), 324 * JuryT);
}

// After a unanimous first case (12T), one agreeing juror in the second case (m = 2) pays 2mT + mT + mT =
// 8T and ends the bonus: 20T.
TEST(VideoSlotSivvermoorJuryTest, OneAgreeingJurorPaysFourMultipliersAndEnds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenJury(driver, 61);
    uint32_t now = UnanimousCase(*m, m->FadeStart());
    ASSERT_EQ(m->BonusTotal(), 12 * JuryT);
    const std::vector<int> guilty = JurorsSaying(*m, 0), notGuilty = JurorsSaying(*m, 1);
    ASSERT_TRUE(!guilty.empty() && !notGuilty.empty()) << "the seed's second case has both verdicts";
    const int verdict = guilty.size() <= notGuilty.size() ? 0 : 1;
    const std::vector<int>& agree = verdict == 0 ? guilty : notGuilty;
    const std::vector<int>& disagree = verdict == 0 ? notGuilty : guilty;
    now = PlayCase(*m, now, verdict, {agree[0], disagree[0], disagree[1]});
    EXPECT_EQ(m->GetJuryState(), VS::JuryNoMajority);
    EXPECT_EQ(m->BonusTotal(), 20 * JuryT);
    m->OnJuryClick(0, 0, now);
    EXPECT_EQ(m->GetJuryState(), VS::JuryIdle);
    EXPECT_TRUE(HasRecord(*m, "Bonus Paid:1,000"));
}

// No juror agreeing in the first case pays 3T and ends the bonus.
TEST(VideoSlotSivvermoorJuryTest, NoAgreeingJurorPaysThreeMultipliersAndEnds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenJury(driver, 67);
    const int verdict = MajorityVerdict(*m) == 0 ? 1 : 0;
    const uint32_t now = PlayCase(*m, m->FadeStart(), verdict, FirstThree(JurorsSaying(*m, verdict == 0 ? 1 : 0)));
    EXPECT_EQ(m->GetJuryState(), VS::JuryNoMajority);
    EXPECT_EQ(m->GetAgreeing(), 0);
    EXPECT_EQ(m->BonusTotal(), 3 * JuryT);
    m->OnJuryClick(0, 0, now);
    EXPECT_TRUE(HasRecord(*m, "Bonus Paid:150"));
}

// Three unanimous cases (132T), then two agreeing jurors on the fourth (m = 5): 10T + 10T + 5T = 25T, a
// majority; the click ends the bonus at 157T with no jury-duty-over screen.
TEST(VideoSlotSivvermoorJuryTest, TwoAgreeingOnTheFourthCaseEndWithoutTheDutyOverScreen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenJury(driver, 71);
    uint32_t now = m->FadeStart();
    for (int c = 0; c < 3; ++c)
        now = UnanimousCase(*m, now);
    ASSERT_EQ(m->BonusTotal(), 132 * JuryT);
    const std::vector<int> guilty = JurorsSaying(*m, 0), notGuilty = JurorsSaying(*m, 1);
    ASSERT_TRUE(!guilty.empty() && !notGuilty.empty()) << "the seed's fourth case has both verdicts";
    const int verdict = guilty.size() >= 2 ? 0 : 1;
    const std::vector<int>& agree = verdict == 0 ? guilty : notGuilty;
    const std::vector<int>& disagree = verdict == 0 ? notGuilty : guilty;
    now = PlayCase(*m, now, verdict, {agree[0], disagree[0], agree[1]});
    EXPECT_EQ(m->GetJuryState(), VS::JuryMajority);
    EXPECT_EQ(m->BonusTotal(), 157 * JuryT);
    m->OnJuryClick(0, 0, now);
    EXPECT_EQ(m->GetJuryState(), VS::JuryIdle) << "no jury-duty-over screen";
    EXPECT_EQ(m->BonusTotal(), 157 * JuryT);
}

// Juror 2 starts his thinking face and "Hmm" at his first update, however late it comes, and gives his
// verdict at an update after it once the voice is silent.
TEST(VideoSlotSivvermoorJuryTest, JurorTwoThinksAtHisFirstUpdateEvenALateOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenJury(driver, 73);
    uint32_t now = m->FadeStart() + 1100;
    m->UpdateJuryAt(now, 0, 0);
    m->OnJuryClick(0, 0, now);
    now = UpdateWhile(*m, now, VS::JuryReadCharges, 60);
    m->OnJuryClick(V::GuiltyButton[0], V::GuiltyButton[1], now);
    now = UpdateWhile(*m, now, VS::JuryVerdictChosen, 100);
    now = UpdateWhile(*m, now, VS::JuryShowJurors, 100);
    ASSERT_EQ(m->GetJuryState(), VS::JuryChooseJuror);
    m->OnJuryClick(225, 53, now);
    ASSERT_EQ(m->GetPolledJuror(), 2);
    m->ClearSounds();
    now += 5000;
    m->UpdateJuryAt(now, 0, 0);
    EXPECT_TRUE(m->IsDeliberating());
    EXPECT_EQ(m->GetJurorLook(2).head, 1) << "the thinking face";
    const std::vector<std::string>& sounds = m->GetSoundsPlayed();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Bonus/YarbelHickGuyHmm.ogg"), 1);
    m->UpdateJuryAt(now + 16, 0, 0);
    EXPECT_TRUE(m->IsVerdictShown());
    EXPECT_EQ(m->GetGuiltyVotes() + m->GetNotGuiltyVotes(), 1);
}

// Clicks on the jurors before the jurors can be chosen do nothing, nor does a second click on a chosen
// juror; a click while the court's sign fades in does nothing.
TEST(VideoSlotSivvermoorJuryTest, ClicksOutsideTheirStateOrOnAChosenJurorDoNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenJury(driver, 79);
    uint32_t now = m->FadeStart() + 500;
    m->OnJuryClick(31, 53, now);
    EXPECT_EQ(m->GetJuryState(), VS::JuryCourtInSession) << "the fade is not complete";
    now = m->FadeStart() + 1100;
    m->OnJuryClick(0, 0, now);
    ASSERT_EQ(m->GetJuryState(), VS::JuryReadCharges);
    now = UpdateWhile(*m, now, VS::JuryReadCharges, 60);
    m->OnJuryClick(31, 53, now);
    EXPECT_EQ(m->GetJuryState(), VS::JuryAwaitVerdict);
    EXPECT_EQ(m->GetJurorsChosen(), 0);
    m->OnJuryClick(10, 10, now);
    EXPECT_EQ(m->GetJuryState(), VS::JuryAwaitVerdict) << "outside both buttons";
    m->OnJuryClick(V::NotGuiltyButton[0], V::NotGuiltyButton[1], now);
    EXPECT_EQ(m->GetPlayerVerdict(), 1);
    now = UpdateWhile(*m, now, VS::JuryVerdictChosen, 100);
    now = UpdateWhile(*m, now, VS::JuryShowJurors, 100);
    m->OnJuryClick(31, 53, now);
    ASSERT_EQ(m->GetPolledJuror(), 0);
    now = UpdateWhile(*m, now, VS::JuryPollJuror);
    ASSERT_EQ(m->GetJuryState(), VS::JuryChooseJuror);
    m->OnJuryClick(31, 53, now);
    EXPECT_EQ(m->GetJuryState(), VS::JuryChooseJuror);
    EXPECT_EQ(m->GetJurorsChosen(), 1);
}

// The typing of a charge of L characters takes at least L x 51 ms after its box has faded in.
TEST(VideoSlotSivvermoorJuryTest, TheChargeTypesOneCharacterEveryFiftyOneMilliseconds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenJury(driver, 83);
    uint32_t now = m->FadeStart() + 1100;
    m->UpdateJuryAt(now, 0, 0);
    m->OnJuryClick(0, 0, now);
    const uint32_t faded = m->FadeStart() + 1020;
    const size_t length = m->GetCharge().size();
    now = faded;
    while (m->GetJuryState() == VS::JuryReadCharges && now < faded + 20000) {
        ++now;
        m->UpdateJuryAt(now, 0, 0);
    }
    EXPECT_EQ(m->GetJuryState(), VS::JuryAwaitVerdict);
    EXPECT_EQ(m->GetTypedCount(), static_cast<int32_t>(length));
    EXPECT_GE(now - faded, length * 51);
}

// Every charge comes once before any repeats, across the bonus games of one machine.
TEST(VideoSlotSivvermoorJuryTest, TheChargesComeOnceEachBeforeAnyRepeats) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenJury(driver, 89);
    std::set<std::string> seen = {m->GetCharge()};
    for (int b = 1; b < 27; ++b) {
        m->CloseJury();
        m->OpenBonus();
        EXPECT_EQ(seen.count(m->GetCharge()), 0u) << b;
        seen.insert(m->GetCharge());
    }
    EXPECT_EQ(seen.size(), 27u);
    for (int c = 0; c < 27; ++c)
        EXPECT_TRUE(m->IsChargeUsed(c));
    m->CloseJury();
    m->OpenBonus();
    int used = 0;
    for (int c = 0; c < 27; ++c)
        used += m->IsChargeUsed(c) ? 1 : 0;
    EXPECT_EQ(used, 1) << "all were used: the table starts again";
}

// The developer's insta-spin plays the bonus by itself (guilty, the jurors in button order) to its end;
// its win is the ledger of the verdicts drawn.
TEST(VideoSlotSivvermoorJuryTest, TheInstaSpinPlaysTheBonusByItself) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = OpenJury(driver, 97);
    // The first case's ledger: jurors 0, 1 and 2 against the player's guilty verdict.
    int agree = 0;
    for (int j = 0; j < 3; ++j)
        agree += m->GetJurorVerdict(j) == 0 ? 1 : 0;
    const int64_t firstCase = (3 + agree) * JuryT;
    m->SetInstant(true);
    m->UpdateBonusGameScreen();
    m->SetInstant(false);
    EXPECT_EQ(m->GetJuryState(), VS::JuryIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    if (agree < 2) {
        EXPECT_EQ(m->BonusTotal(), firstCase);
    } else {
        EXPECT_GE(m->BonusTotal(), firstCase * (agree == 3 ? 2 : 1));
    }
    EXPECT_TRUE(HasRecord(*m, "Bonus Paid:" + FormatMoney(static_cast<int32_t>(m->BonusTotal()), MoneyFormatUnitsNoSymbol)));
}
