// The scroll pick: the scroll values by the scatter count, a pick of the 2X scroll and then the 150
// scroll played with the player's clicks, the scrolls kept on the reels until the next spin, and
// leaving at each step of the pick against a ledger worked apart from the machine.
//
// Real World stops 36 36 36 10 10 (row 1) show three scatters:
//   row 1: Arch    Blue    Blue    Trumpet Trumpet
//   row 2: Chariot Chariot Chariot Parth   Parth
//   row 3: Scatter Scatter Scatter Chariot Chariot
// Line 1 (row 2) pays three Chariots, 10; no other line pays: 10 a credit.
// Real World stops 36 36 36 36 36 show five:
//   row 1: Arch Blue Blue Blue Blue; row 2: five Chariots; row 3: five scatters.
// Line 1 pays five Chariots, 80; row 1 starts with one Arch and pays nothing: 80 a credit.
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"

#include "engine/VarnixTextArea.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Lurmont/LurmontProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotLurmontTables;
using V = VideoSlotLurmont;

namespace {

// A spin landing on `stops` at one credit on 15 lines, played until the pick's screen is up.
void PlayToPick(HeadlessMachineDriver& driver, LurmontProbe& m, const std::array<int, 5>& stops) {
    ASSERT_TRUE(driver.Insert("20"));
    m.SetBetAndLines(1, 15);
    m.LandNextSpinsOn(stops);
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 3000 && m.Phase() != PhaseInGameBonus; ++i)
        driver.Frame();
    ASSERT_EQ(m.Phase(), PhaseInGameBonus);
}

int ReelOfValue(const LurmontProbe& m, int value, bool paysCredits) {
    for (int r = 0; r < 5; ++r)
        if (m.GetScrollValue(r) == value && m.ScrollPaysCredits(r) == paysCredits) return r;
    return -1;
}

} // namespace

TEST(VideoSlotLurmontScrollsTest, ThreeScattersShowThreeOfOneToFiveTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<LurmontProbe>();
    ASSERT_TRUE(driver.Load());
    PlayToPick(driver, *m, {36, 36, 36, 10, 10});
    // The scrolls open with their movie; without the file the opening ends at once.
    EXPECT_TRUE(m->GetBonusState() == V::ScrollOpening || m->GetBonusState() == V::ScrollChoose);
    EXPECT_NE(m->GetLastOwnSound().find("LurmontScatterScrollOpen.ogg"), std::string::npos);
    std::set<std::string> shown;
    for (int r = 0; r < 3; ++r)
        shown.insert(m->ScrollText(r, 3)->GetText());
    for (const std::string& text : shown)
        EXPECT_TRUE(text == "15" || text == "30" || text == "45" || text == "60" || text == "75") << text;
    EXPECT_EQ(shown.size(), 3u);
    // Over many draws: the values are 1..5 once each, the 1 becoming the 2X scroll half of the time.
    int doubled = 0;
    for (int i = 0; i < 400; ++i) {
        m->SetUpScrolls();
        std::vector<int> values;
        int twoX = 0;
        for (int r = 0; r < 5; ++r) {
            values.push_back(m->GetScrollValue(r));
            if (!m->ScrollPaysCredits(r)) {
                ++twoX;
                EXPECT_EQ(m->GetScrollValue(r), 1);
            }
        }
        std::sort(values.begin(), values.end());
        EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_LE(twoX, 1);
        doubled += twoX;
    }
    EXPECT_GT(doubled, 150);
    EXPECT_LT(doubled, 250);
}

TEST(VideoSlotLurmontScrollsTest, FourAndFiveScattersAlwaysHoldTheTwoX) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    const int S = T::SymbolScatter;
    const std::array<int, 5> plain = {T::SymbolSwords, T::SymbolChariot, T::SymbolTrumpet, T::SymbolArch,
                                      T::SymbolParth};
    m->SetWindow({{{S, S, S, S, T::SymbolParth}, plain, plain}});
    for (int i = 0; i < 50; ++i) {
        m->SetUpScrolls();
        EXPECT_EQ(ReelOfValue(*m, 10, false) >= 0, true);
        for (int value : {15, 20, 25, 30})
            EXPECT_GE(ReelOfValue(*m, value, true), 0) << value;
    }
    m->SetWindow({{{S, S, S, S, S}, plain, plain}});
    for (int i = 0; i < 50; ++i) {
        m->SetUpScrolls();
        EXPECT_GE(ReelOfValue(*m, 50, false), 0);
        for (int value : {75, 100, 125, 150})
            EXPECT_GE(ReelOfValue(*m, value, true), 0) << value;
    }
}

TEST(VideoSlotLurmontScrollsTest, TheTwoXThenThe150ScrollPays300TotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<LurmontProbe>();
    ASSERT_TRUE(driver.Load());
    PlayToPick(driver, *m, {36, 36, 36, 36, 36});
    const int twoX = ReelOfValue(*m, 50, false);
    const int top = ReelOfValue(*m, 150, true);
    ASSERT_GE(twoX, 0);
    ASSERT_GE(top, 0);
    ASSERT_TRUE(FramesUntil(driver, *m, V::ScrollChoose));
    // Hovering a scroll plays the mouse-over sound; moving to another scroll plays it again.
    m->PointAtCell(top, 3);
    driver.Frame();
    EXPECT_EQ(m->GetHoverReel(), top);
    EXPECT_NE(m->GetLastOwnSound().find("LurmontMouseOver.ogg"), std::string::npos);
    m->PointAtCell(twoX, 3);
    m->Release();
    ASSERT_EQ(m->GetBonusState(), V::ScrollDoubling);
    EXPECT_NE(m->GetLastOwnSound().find("LurmontChooseAnother2X.ogg"), std::string::npos);
    ASSERT_TRUE(FramesUntil(driver, *m, V::ScrollChooseAgain));
    EXPECT_TRUE(m->IsScrollDoubled());
    EXPECT_TRUE(m->IsScrollOpened(twoX));
    m->PointAtCell(twoX, 3);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), V::ScrollChooseAgain) << "the opened 2X cannot be picked again";
    m->PointAtCell(top, 3);
    m->Release();
    ASSERT_EQ(m->GetBonusState(), V::ScrollRevealCredits);
    EXPECT_NE(m->GetLastOwnSound().find("LurmontScatterCredits"), std::string::npos);
    ASSERT_TRUE(FramesUntil(driver, *m, V::ScrollShowResult));
    EXPECT_EQ(m->InGameTotal(), 300 * 15);
    // A click once the result shows ends the pick at once.
    m->Release();
    EXPECT_EQ(m->GetBonusState(), V::BonusIdle);
    EXPECT_TRUE(m->AreScrollsOnReels());
    int picks = 0;
    for (const WinRecord& w : m->GetWins()) {
        if (w.text.rfind("In Game Paid:", 0) != 0) continue;
        ++picks;
        EXPECT_EQ(w.text, "In Game Paid:4,500");
        EXPECT_EQ(w.kind, WinKindScatterAnywhere);
        EXPECT_EQ(std::vector<int>(w.symbols.begin(), w.symbols.end()), std::vector<int>{T::SymbolScatter});
    }
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(m->PendingWin(), 4500 + 80);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_TRUE(m->AreScrollsOnReels()) << "the scrolls stay through the count-up";
    m->StartSpinHook();
    EXPECT_FALSE(m->AreScrollsOnReels()) << "until the next spin";
    EXPECT_FALSE(m->IsScrollOpened(twoX));
}

// Leaving at each step of the five-scatter pick pays the spin's lines (80) and the pick once, and
// leaves the record's feature block alone. The ledger: picks not yet made are drawn by the machine,
// so every scroll it could draw is made worth the same; once the 2X is found that amount doubles;
// once the 150 scroll is picked after it, 2 x 150 total bets are owed.
TEST(VideoSlotLurmontScrollsTest, LeavingAtEachStepPaysThePickWithTheSpinOnce) {
    enum Step { Opening, Choose, Doubling, ChooseAgain, Reveal, Others, Result };
    const char* names[] = {"opening", "choose", "doubling", "choose again", "reveal", "others", "result"};
    for (int step = Opening; step <= Result; ++step) {
        SCOPED_TRACE(names[step]);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = 13910u + static_cast<uint32_t>(step);
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<LurmontProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        PlayToPick(driver, *m, {36, 36, 36, 36, 36});
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        const int twoX = ReelOfValue(*m, 50, false);
        const int top = ReelOfValue(*m, 150, true);
        ASSERT_GE(twoX, 0);
        ASSERT_GE(top, 0);
        int64_t pick = 0;
        if (step <= Choose) {
            for (int r = 0; r < 5; ++r)
                m->SetScroll(r, 20, true);
            pick = 20 * 15;
            if (step == Choose) {
                ASSERT_TRUE(FramesUntil(driver, *m, V::ScrollChoose));
            }
        } else if (step <= ChooseAgain) {
            for (int r = 0; r < 5; ++r)
                if (r != twoX) m->SetScroll(r, 20, true);
            ASSERT_TRUE(FramesUntil(driver, *m, V::ScrollChoose));
            m->PointAtCell(twoX, 3);
            m->Release();
            ASSERT_EQ(m->GetBonusState(), V::ScrollDoubling);
            if (step == ChooseAgain) {
                ASSERT_TRUE(FramesUntil(driver, *m, V::ScrollChooseAgain));
            }
            pick = 2 * 20 * 15;
        } else {
            ASSERT_TRUE(FramesUntil(driver, *m, V::ScrollChoose));
            m->PointAtCell(twoX, 3);
            m->Release();
            ASSERT_TRUE(FramesUntil(driver, *m, V::ScrollChooseAgain));
            m->PointAtCell(top, 3);
            m->Release();
            const int states[] = {0, 0, 0, 0, V::ScrollRevealCredits, V::ScrollRevealOthers, V::ScrollShowResult};
            ASSERT_TRUE(FramesUntil(driver, *m, states[step]));
            pick = 2 * 150 * 15;
        }
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (80 + pick - 15) * cents);
        std::vector<uint8_t> record(112, 0);
        EXPECT_EQ(driver.Stats().ReadStats(V::GameId, driver.PlayerId(), record.data(), 112, false), 112);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one spin";
        EXPECT_EQ(std::vector<uint8_t>(record.begin() + 88, record.end()), std::vector<uint8_t>(24, 0));
    }
}

// Leaving while the five-scatter trigger still shows: the pick is the player's, so it is opened and
// played out at once. The spin's lines (80) and the pick are paid once: a scroll of 75, 100, 125 or 150
// total bets, or, when the 2X scroll is drawn first, twice one of them (at 15 credits a total bet).
TEST(VideoSlotLurmontScrollsTest, LeavingWhileTheTriggerShowsPlaysThePickAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<LurmontProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 15);
    m->LandNextSpinsOn({36, 36, 36, 36, 36});
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 3000 && m->Phase() != PhaseInGameBonusTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->Phase(), PhaseInGameBonusTriggered);
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    driver.Leave();
    const int64_t pick = (driver.RealBalanceOnDisk() - balance) / cents - (80 - 15);
    std::vector<int64_t> owed;
    for (int64_t value : {75, 100, 125, 150})
        for (int64_t times : {1, 2})
            owed.push_back(value * times * 15);
    EXPECT_NE(std::find(owed.begin(), owed.end(), pick), owed.end()) << pick;
    std::vector<uint8_t> record(112, 0);
    EXPECT_EQ(driver.Stats().ReadStats(V::GameId, driver.PlayerId(), record.data(), 112, false), 112);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one spin";
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 88, record.end()), std::vector<uint8_t>(24, 0));
}

TEST(VideoSlotLurmontScrollsTest, TheDevelopersInstaSpinPlaysThePickAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<LurmontProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 15);
    const int S = T::SymbolScatter;
    const std::array<int, 5> plain = {T::SymbolSwords, T::SymbolChariot, T::SymbolTrumpet, T::SymbolArch,
                                      T::SymbolParth};
    m->SetWindow({{{S, plain[1], S, plain[3], S}, plain, plain}});
    m->EnterScrollPick();
    for (int r = 0; r < 5; ++r)
        m->SetScroll(r, 4, true);
    m->SetInstant(true);
    m->UpdateScrolls();
    EXPECT_EQ(m->GetBonusState(), V::BonusIdle);
    EXPECT_TRUE(m->AreScrollsOnReels());
    EXPECT_EQ(m->PendingWin(), 4 * 30) << "four total bets of 30, no line pays";
}
