// The Hemberlin photo bonus: the ranking and the hidden celebrities drawn for a round (seeded), the tip
// and what it makes possible, the photos' prizes, the clicks from the welcome to the reels, the
// "Bonus Paid:" record added when the spin is evaluated after the round, the credits sound, the
// editor's voice, and the round played by itself under the developer's insta-spin.
//   1 credit on 25 lines: a total bet of 25.
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Hemberlin/HemberlinProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace HemberlinTesting;

namespace {

constexpr int TotalBet = 25;

HemberlinProbe* Opened(HeadlessMachineDriver& driver, uint32_t seed) {
    auto* m = driver.Start<HemberlinProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 25);
    m->MarkCarpetApplied();
    SeedRandom(seed);
    m->EnterBonus();
    return m;
}

// The welcome clicked away, the tip declined or bought (and its reveal clicked away).
void AnswerTip(HeadlessMachineDriver& driver, HemberlinProbe& m, bool buy) {
    m.SettleAndClick(driver);
    ASSERT_EQ(m.GetBonusState(), H::PhotoBonusTipOffer);
    if (buy)
        m.PointAtYes();
    else
        m.PointAtNo();
    m.SettleAndClick(driver);
    if (!buy) return;
    ASSERT_EQ(m.GetBonusState(), H::PhotoBonusTipReveal);
    m.FinishFades(driver);
    m.FinishFades(driver);
    m.PointAway();
    m.Release();
}

// A location shot, developed and rated: its award.
int32_t Shoot(HeadlessMachineDriver& driver, HemberlinProbe& m, int location) {
    m.FinishFades(driver);
    m.PointAtLocation(location);
    m.Release();
    EXPECT_EQ(m.GetBonusState(), H::PhotoBonusPhoto);
    m.DevelopPhoto(driver);
    return m.GetPhotoAward();
}

// The photo on show collected.
void Collect(HeadlessMachineDriver& driver, HemberlinProbe& m) {
    m.SettleAndClick(driver);
}

} // namespace

// Over many seeded rounds: the ranks are a permutation of 1..4; every (celebrity, level) shows at most
// once but for level 0; the tip's celebrity is the one ranked 4; and without the tip neither the tip's
// shot nor the most wanted celebrity's best shot is anywhere, so no place pays 20 total bets.
TEST(VideoSlotHemberlinPhotoBonusTest, DecliningTheTipLeavesNoTwentyTimesPlace) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HemberlinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    std::set<int> levelsSeen;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        m->Shuffle();
        m->Place();
        std::vector<int> ranks = {m->GetRank(0), m->GetRank(1), m->GetRank(2), m->GetRank(3)};
        std::sort(ranks.begin(), ranks.end());
        EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4}));
        const int tipped = m->GetTipCelebrity();
        EXPECT_EQ(m->GetRank(tipped), 4);
        levelsSeen.insert(m->GetTipLevel());
        EXPECT_GE(m->GetTipLevel(), 1);
        EXPECT_LE(m->GetTipLevel(), 3);
        std::set<std::pair<int, int>> shown;
        int best = 0;
        for (int l = 0; l < 15; ++l) {
            const int c = m->GetLocationCelebrity(l), v = m->GetLocationLevel(l);
            if (v > 0) {
                EXPECT_TRUE(shown.insert({c, v}).second) << "location " << l;
            }
            EXPECT_FALSE(c == tipped && v == 3) << "location " << l;
            EXPECT_FALSE(c == tipped && v == m->GetTipLevel()) << "location " << l;
            best = std::max(best, m->LocationAward(l));
        }
        EXPECT_LE(best, 12 * TotalBet);
        // Without the tip's two kept shots all 15 places are told apart; with two kept, the last is level 0.
        if (m->GetTipLevel() != 3) {
            EXPECT_EQ(m->GetLocationLevel(14), 0);
        }
    }
    EXPECT_EQ(levelsSeen, (std::set<int>{1, 2, 3}));
}

// The prize table in total bets: level 0 pays 1 whatever the rank; the best shot of the most wanted 20;
// else (level + 1) x rank.
TEST(VideoSlotHemberlinPhotoBonusTest, ThePhotoPrizeTable) {
    const int expected[4][4] = {{1, 1, 1, 1}, {2, 4, 6, 8}, {3, 6, 9, 12}, {4, 8, 12, 20}};
    for (int level = 0; level < 4; ++level)
        for (int rank = 1; rank <= 4; ++rank)
            EXPECT_EQ(VideoSlotHemberlinTables::PhotoMultiple(level, rank), expected[level][rank - 1]);
}

// Buying the tip on a seeded round whose tip is of level 3 (and one of level 1): two exposures are used
// at once, the reveal names the most wanted and the place; shooting there pays 20 total bets (level 1: 2 x
// 4 = 8), and the first shot lights the third exposure.
TEST(VideoSlotHemberlinPhotoBonusTest, TheTipsPlacePaysTwentyAtLevelThreeAndEightAtLevelOne) {
    for (const auto& c : {std::pair<int, int>{3, 20}, std::pair<int, int>{1, 8}}) {
        SCOPED_TRACE(c.first);
        // The first seed whose round draws a tip of that level (the round's first draws are its own).
        uint32_t seed = 1;
        {
            HeadlessMachineDriver finder(HeadlessOptions::Undrawn());
            auto* p = finder.Start<HemberlinProbe>();
            for (; seed < 500; ++seed) {
                SeedRandom(seed);
                p->Shuffle();
                p->Place();
                if (p->GetTipLevel() == c.first) break;
            }
        }
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = Opened(driver, seed);
        ASSERT_EQ(m->GetTipLevel(), c.first);
        AnswerTip(driver, *m, true);
        ASSERT_EQ(m->GetBonusState(), H::PhotoBonusChooseLocation);
        EXPECT_EQ(m->GetExposuresLeft(), 3);
        EXPECT_EQ(m->ExposureAlpha(0), 1.0f);
        EXPECT_EQ(m->ExposureAlpha(1), 1.0f);
        const int tip = m->GetTipLocation();
        EXPECT_EQ(m->GetLocationCelebrity(tip), m->GetTipCelebrity());
        EXPECT_EQ(m->GetLocationLevel(tip), c.first);
        EXPECT_EQ(Shoot(driver, *m, tip), c.second * TotalBet);
        EXPECT_EQ(m->GetExposuresLeft(), 2);
        m->FinishFades(driver);
        EXPECT_EQ(m->ExposureAlpha(2), 1.0f);
        EXPECT_EQ(m->ExposureAlpha(3), 0.0f);
    }
}

// A place of level 0 pays 1 total bet whatever the celebrity's rank and shows no celebrity; a clicked
// place cannot be shot again.
TEST(VideoSlotHemberlinPhotoBonusTest, ALevelZeroPlacePaysOneAndShowsNoCelebrity) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Opened(driver, 3);
    AnswerTip(driver, *m, false);
    m->SetRanks(4, 3, 2, 1);
    m->SetLocation(5, 0, 0);
    EXPECT_EQ(Shoot(driver, *m, 5), TotalBet);
    EXPECT_EQ(m->CelebrityImage(), "");
    EXPECT_EQ(m->PhotoImage(), "Downloads10/Hemberlin/Gfx/Bonus/Locations/06_LaBreaMall.jpg");
    Collect(driver, *m);
    ASSERT_EQ(m->GetBonusState(), H::PhotoBonusChooseLocation);
    EXPECT_TRUE(m->IsVisited(5));
    m->FinishFades(driver);
    m->PointAtLocation(5);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), H::PhotoBonusChooseLocation) << "a visited place takes no click";
    m->SetLocation(6, 1, 2);
    EXPECT_EQ(Shoot(driver, *m, 6), 3 * 3 * TotalBet) << "Zirra ranked 3 at level 2";
    EXPECT_EQ(m->CelebrityImage(), "Downloads10/Hemberlin/Gfx/Bonus/Celebrities/Female2/Interest3.png");
}

// A whole round by clicks, the tip declined, five places set by hand: Dorv ranked 4 at level 3 (20),
// Lornette ranked 1 at level 1 (2), Tulvic ranked 2 at level 2 (6), Zirra ranked 3 at level 0 (1),
// Lornette at level 3 (4): 33 total bets, 825 credits. The final screen's click takes the round back to
// the reels, where the spin's evaluation adds "Bonus Paid:825" once; the round is recorded in the session.
TEST(VideoSlotHemberlinPhotoBonusTest, AWholeRoundIsPaidWhenTheSpinIsEvaluatedAfterIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Opened(driver, 17);
    AnswerTip(driver, *m, false);
    m->SetRanks(1, 3, 4, 2);
    const int places[5][3] = {{0, 2, 3}, {4, 0, 1}, {9, 3, 2}, {11, 1, 0}, {14, 0, 3}};
    const int awards[5] = {20, 2, 6, 1, 4};
    int64_t total = 0;
    for (int i = 0; i < 5; ++i) {
        m->SetLocation(places[i][0], places[i][1], places[i][2]);
        EXPECT_EQ(Shoot(driver, *m, places[i][0]), awards[i] * TotalBet);
        Collect(driver, *m);
        total += awards[i] * TotalBet;
        EXPECT_EQ(m->GetBonusGameTotal(), total);
    }
    EXPECT_EQ(m->GetBonusState(), H::PhotoBonusFinal);
    EXPECT_TRUE(m->GetWins().empty()) << "nothing is paid before the round is over";
    m->SettleAndClick(driver);
    EXPECT_EQ(m->GetBonusState(), H::PhotoBonusLeaving);
    for (int i = 0; i < 4 && m->GetScreen() != ScreenReels; ++i)
        m->FinishFades(driver);
    EXPECT_EQ(m->GetBonusState(), H::PhotoBonusIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:825");
    EXPECT_EQ(m->GetWins()[0].symbols, std::vector<int32_t>{B});
    EXPECT_EQ(m->PendingWin(), 825);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 112u);
    EXPECT_EQ(session[88], 1);
    EXPECT_EQ(session[96] | session[97] << 8, 825);
    EXPECT_EQ(session[104] | session[105] << 8, 825);
    // The next evaluation pays no bonus again.
    m->RunEvaluation();
    EXPECT_TRUE(m->GetWins().empty());
}

// The credits sound: the fifth for the best photo the board holds now, the third for one worth half of
// it, the first for the least.
TEST(VideoSlotHemberlinPhotoBonusTest, TheCreditsSoundGoesByTheBestPhotoOnTheBoard) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Opened(driver, 5);
    m->SetRanks(4, 3, 2, 1);
    for (int l = 0; l < 15; ++l)
        m->SetLocation(l, 3, 0);
    m->SetLocation(2, 0, 2); // Lornette ranked 4 at level 2: 12 total bets, the best
    m->ClearOwnSounds();
    m->PlayCreditsSound(12 * TotalBet);
    m->PlayCreditsSound(6 * TotalBet);
    m->PlayCreditsSound(TotalBet);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<int>{H::SampleCreditsFirst + 4, H::SampleCreditsFirst + 2, H::SampleCreditsFirst}));
}

// The editor's comment: the letter drawn first; level 1 draws again for the name or the letter; levels 2
// and 3 the celebrity's own lines.
TEST(VideoSlotHemberlinPhotoBonusTest, TheEditorCommentsByLevel) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Opened(driver, 5);
    const std::string folder = "../../Slots/Downloads/Downloads10/Hemberlin/Sounds/Bonus/";
    const char* letters[3] = {"A", "B", "C"};
    SeedRandom(40);
    const uint32_t a = RandomUInt32() % 3;
    const uint32_t b = RandomUInt32() % 3;
    const uint32_t odd = RandomUInt32() & 1;
    SeedRandom(40);
    m->ClearOwnSounds();
    m->PlayEditorVoice(1, 0);
    m->PlayEditorVoice(2, 1);
    m->PlayEditorVoice(3, 2);
    m->PlayEditorVoice(0, 3);
    EXPECT_EQ(m->GetVoicesPlayed(),
              (std::vector<std::string>{folder + "HemberlinEditor1" + letters[a] + ".ogg",
                                        folder + "HemberlinEditor2" + (odd ? std::string("Dorv") : letters[b]) + ".ogg",
                                        folder + "HemberlinEditor3Tulvic.ogg", folder + "HemberlinEditor4Lornette.ogg"}));
}

// Under the developer's insta-spin a round plays itself from its trigger: the tip declined, the first
// five places shot, the spin paid with "Bonus Paid:" and the round recorded.
TEST(VideoSlotHemberlinPhotoBonusTest, TheInstaSpinPlaysTheRoundItself) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HemberlinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 25);
    m->QueueStops({3, 0, 3, 0, 3});
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 2000 && m->Phase() != PhaseBonusGameTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->Phase(), PhaseBonusGameTriggered);
    m->SetInstant(true);
    for (int i = 0; i < 2000 && (m->Phase() == PhaseBonusGameTriggered || m->GetBonusState() != H::PhotoBonusIdle); ++i)
        driver.Frame();
    m->SetInstant(false);
    EXPECT_EQ(m->GetBonusState(), H::PhotoBonusIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    int64_t expected = 0;
    for (int l = 0; l < 5; ++l) {
        EXPECT_TRUE(m->IsVisited(l));
        expected += m->LocationAward(l);
    }
    EXPECT_EQ(m->GetBonusGameTotal(), expected);
    bool paid = false;
    for (const WinRecord& w : m->GetWins())
        if (w.text == "Bonus Paid:" + FormatMoney(expected, MoneyFormatUnitsNoSymbol)) paid = true;
    EXPECT_TRUE(paid);
    ASSERT_TRUE(m->SessionRecord());
    EXPECT_EQ(m->SessionRecord()[88], 1);
}
