// The Cambrisk purse bonus headless: the deal, the rounds and the clerk's offers against a ledger worked
// by hand from the prizes and factors, accepting and refusing, the own purse's reveal and the top award,
// the musics, and the clicks each state ignores.
//   The prizes by index: 1, 10, 25, 50, 75, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1200, 1400,
//   1600, 1800, 2000, 2250, 2500, 3000, 5000, 10000, 50000 (86,411 in all). Dealt by hand in order, purse
//   i hides prize i; the player keeps purse 25 and opens the purses from 0 up.
//   Refusing every offer, the closed purses after each round and the offer (the mean x the factor in
//   single precision, truncated):
//     round 0: 20 purses, 86,150 -> 4307.5 x 0.30 = 1292       round 5: 5, 70,500 -> 14,100 x 0.60 = 8460
//     round 1: 15, 84,150 -> 5610 x 0.35 = 1963 (1963.49...)    round 6: 4, 68,000 -> 17,000 x 0.70 = 11,899
//     round 2: 11, 80,750 -> 7340.9 x 0.40 = 2936              round 7: 3, 65,000 -> 21,666.7 x 0.80 = 17,333
//     round 3: 8, 76,550 -> 9568.75 x 0.45 = 4305              round 8: 2, 60,000 -> 30,000 x 0.90 = 26,999
//     round 4: 6, 72,750 -> 12,125 x 0.50 = 6062
//   (0.7f and 0.9f lie just below 0.7 and 0.9, so 17,000 x 0.7 and 30,000 x 0.9 fall short of the whole.)
#include "machines/downloads/Cambrisk/VideoSlotCambrisk.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Cambrisk/CambriskProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace CambriskTesting;

namespace {

constexpr int Rounds[9] = {6, 5, 4, 3, 2, 1, 1, 1, 1};
constexpr int32_t RefusedOffers[9] = {1292, 1963, 2936, 4305, 6062, 8460, 11899, 17333, 26999};

// The bonus open at the maximum bet on a window that pays nothing, dealt by hand in order.
CambriskProbe* OpenBonus(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<CambriskProbe>();
    m->SetWindow(Quiet);
    m->SetBetAndLines(5, 20);
    m->EnterBonus();
    m->SetPrizes(InOrder());
    return m;
}

// The purses of round r, from 0 up across the rounds.
std::vector<int> PursesOfRound(int round) {
    int first = 0;
    for (int r = 0; r < round; ++r)
        first += Rounds[r];
    std::vector<int> purses;
    for (int k = 0; k < Rounds[round]; ++k)
        purses.push_back(first + k);
    return purses;
}

void OpenRound(CambriskProbe& m, int round) {
    for (int purse : PursesOfRound(round)) {
        m.PointAtPurse(purse);
        m.Release();
    }
    m.StepUntilStateChanges();
}

} // namespace

// --- the offer ------------------------------------------------------------------------------------------------

TEST(VideoSlotCambriskPurseBonusTest, TheOfferIsTheMeanTimesTheRoundsSinglePrecisionFactorTruncated) {
    struct Case {
        int64_t sum;
        int32_t count;
        int round;
        int32_t offer;
    };
    for (const Case& c :
         {Case{40000, 20, 0, 600}, Case{30000, 15, 1, 699}, Case{2000, 1, 1, 699}, Case{20000, 10, 2, 800},
          Case{60000, 2, 8, 26999}, Case{68000, 4, 6, 11899}, Case{86150, 20, 0, 1292}, Case{0, 0, 0, 0}}) {
        EXPECT_EQ(VideoSlotCambrisk::OfferFor(c.sum, c.count, c.round), c.offer)
            << c.sum << " in " << c.count << ", round " << c.round;
    }
}

// --- the deal -------------------------------------------------------------------------------------------------

// The deal's draws: a movie draw and one thrown away, then for each purse a movie (again while taken) and
// a prize (again while taken): 26 of the 27 movies, and the 26 prizes as a permutation.
TEST(VideoSlotCambriskPurseBonusTest, TheDealGivesDistinctMoviesAndAPermutationOfThePrizes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CambriskProbe>();
    for (uint32_t seed : {1u, 77u, 2026u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        std::vector<int> movies, prizes;
        bool movieTaken[27] = {}, prizeTaken[26] = {};
        uint32_t mv = RandomUInt32() % 27;
        RandomUInt32();
        for (int i = 0; i < 26; ++i) {
            if (i > 0) mv = RandomUInt32() % 27;
            while (movieTaken[mv])
                mv = RandomUInt32() % 27;
            movieTaken[mv] = true;
            movies.push_back(static_cast<int>(mv));
            uint32_t p = RandomUInt32() % 26;
            while (prizeTaken[p])
                p = RandomUInt32() % 26;
            prizeTaken[p] = true;
            prizes.push_back(static_cast<int>(p));
        }
        SeedRandom(seed);
        m->DealPurses();
        std::set<int> distinctMovies;
        int64_t sum = 0;
        std::set<int> distinctPrizes;
        for (int i = 0; i < 26; ++i) {
            EXPECT_EQ(m->GetPurse(i).movie, movies[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(m->GetPurse(i).prize, prizes[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(m->GetPurse(i).state, CambriskPurse::PurseClosed);
            EXPECT_EQ(m->GetPurse(i).opened, 0);
            distinctMovies.insert(m->GetPurse(i).movie);
            distinctPrizes.insert(m->GetPurse(i).prize);
            sum += m->PurseValue(i);
        }
        EXPECT_EQ(distinctMovies.size(), 26u);
        EXPECT_EQ(distinctPrizes.size(), 26u);
        EXPECT_EQ(sum, 86411);
    }
}

// The start: intro, round 0 with six to open, no offer, the first music, nothing owed.
TEST(VideoSlotCambriskPurseBonusTest, TheBonusStartsAtTheIntroWithSixToOpenAndTheFirstMusic) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver);
    EXPECT_EQ(m->GetBonusState(), C::CambriskBonusIntro);
    EXPECT_EQ(m->GetRound(), 0);
    EXPECT_EQ(m->GetPursesToOpen(), 6);
    EXPECT_EQ(m->GetOffer(), 0);
    EXPECT_EQ(m->GetOwnPurse(), -1);
    EXPECT_EQ(m->GetHoveredPurse(), -1);
    EXPECT_EQ(m->BonusTotal(), 0);
    EXPECT_TRUE(m->IsMusicOn(C::SampleBonusMusic1));
    EXPECT_FALSE(m->IsMusicOn(C::SampleDecisionMusic));
    EXPECT_EQ(m->OverlayTexture(), VideoSlotCambrisk::BonusImage(T::ImageIntro));
    EXPECT_EQ(m->OverlayAlpha(), 1.0f);
}

// --- refusing every offer ------------------------------------------------------------------------------------------

// Refusing every offer opens 6, 5, 4, 3, 2, 1, 1, 1, 1 purses (24), each offer the ledger's; the clerk's
// screen shows the next round's count (5 after round 0, 1 after rounds 4 to 7) and the final offer 0. The
// own purse holds 50,000: the top award with its confetti and its movie from frame 0. The decision music
// started at the first offer gives way to the second music at the reveal, and the end stops every music.
TEST(VideoSlotCambriskPurseBonusTest, RefusingEveryOfferOpensTwentyFourPursesAndPaysTheOwnPurse) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver);
    m->KeepPurse(25);
    ASSERT_EQ(m->GetBonusState(), C::CambriskBonusOpenPurses);
    EXPECT_EQ(m->GetOwnPurse(), 25);
    int opened = 0;
    for (int round = 0; round < 9; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(m->GetPursesToOpen(), Rounds[round]);
        OpenRound(*m, round);
        if (round < 8) {
            ASSERT_EQ(m->GetBonusState(), C::CambriskBonusPhoneRinging);
            m->AnswerPhone();
            ASSERT_EQ(m->GetBonusState(), C::CambriskBonusOffer);
            EXPECT_EQ(m->GetPursesToOpen(), Rounds[round + 1]);
            EXPECT_TRUE(m->IsMusicOn(C::SampleDecisionMusic));
            EXPECT_FALSE(m->IsMusicOn(C::SampleBonusMusic1));
        } else {
            ASSERT_EQ(m->GetBonusState(), C::CambriskBonusFinalOffer);
            EXPECT_EQ(m->GetPursesToOpen(), 0);
        }
        EXPECT_EQ(m->GetOffer(), RefusedOffers[round]);
        opened += Rounds[round];
        EXPECT_EQ(m->GetOpenedCount(), opened);
        m->Refuse();
    }
    ASSERT_EQ(m->GetBonusState(), C::CambriskBonusRevealOwnPurse);
    EXPECT_FALSE(m->IsMusicOn(C::SampleDecisionMusic)) << "the reveal has the second music";
    EXPECT_TRUE(m->IsMusicOn(C::SampleBonusMusic2));
    m->StepUntilStateChanges();
    ASSERT_EQ(m->GetBonusState(), C::CambriskBonusAward);
    EXPECT_EQ(m->BonusTotal(), 50000);
    EXPECT_TRUE(m->IsTopAward());
    EXPECT_EQ(m->GetOpenedCount(), 24);
    m->ClickAward();
    EXPECT_EQ(m->GetBonusState(), C::CambriskBonusIdle);
    for (int music : {C::SampleBonusMusic1, C::SampleDecisionMusic, C::SampleBonusMusic2})
        EXPECT_FALSE(m->IsMusicOn(music)) << music;
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().back().text, "Bonus Paid:50,000");
    EXPECT_EQ(m->PendingWin(), 50000);
}

// A smaller own purse ends on the congratulations screen without the top award.
TEST(VideoSlotCambriskPurseBonusTest, AnOwnPurseBelowTheTopPrizeEndsOnTheCongratulations) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver);
    // Purse 0 kept (prize 1); the purses 1..24 opened: purse 25 (50,000) stays closed with it.
    m->KeepPurse(0);
    int next = 1;
    for (int round = 0; round < 9; ++round) {
        for (int k = 0; k < Rounds[round]; ++k) {
            m->PointAtPurse(next++);
            m->Release();
        }
        m->StepUntilStateChanges();
        if (round < 8) m->AnswerPhone();
        if (round == 8) {
            EXPECT_EQ(m->GetOffer(), 22500) << "(1 + 50,000) / 2 x 0.9f";
        }
        m->Refuse();
    }
    m->StepUntilStateChanges();
    ASSERT_EQ(m->GetBonusState(), C::CambriskBonusAward);
    EXPECT_EQ(m->BonusTotal(), 1);
    EXPECT_FALSE(m->IsTopAward());
    EXPECT_EQ(m->OverlayTexture(), VideoSlotCambrisk::BonusImage(T::ImageCongrats));
}

// --- accepting --------------------------------------------------------------------------------------------------

// Accepting an offer ends the bonus with it: the first offer pays trunc(mean of the 20 closed x 0.30), a
// later one its ledger value; the same credits at every bet and denomination that can trigger.
TEST(VideoSlotCambriskPurseBonusTest, AcceptingAnOfferPaysItInCreditsWhateverTheDenomination) {
    for (int denomination : {0, 3, 7}) {
        for (int acceptAt : {0, 4, 8}) {
            SCOPED_TRACE("denomination " + std::to_string(denomination) + ", round " + std::to_string(acceptAt));
            HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
            auto* m = driver.Start<CambriskProbe>();
            m->SetDenomination(denomination);
            m->SetWindow(Quiet);
            m->SetBetAndLines(5, 20);
            m->EnterBonus();
            m->SetPrizes(InOrder());
            m->KeepPurse(25);
            for (int round = 0; round <= acceptAt; ++round) {
                OpenRound(*m, round);
                if (round < 8) m->AnswerPhone();
                if (round < acceptAt) m->Refuse();
            }
            EXPECT_EQ(m->GetOffer(), RefusedOffers[acceptAt]);
            m->Accept();
            ASSERT_EQ(m->GetBonusState(), C::CambriskBonusAward);
            EXPECT_EQ(m->BonusTotal(), RefusedOffers[acceptAt]);
            EXPECT_FALSE(m->IsTopAward());
            EXPECT_FALSE(m->IsMusicOn(C::SampleDecisionMusic));
            EXPECT_TRUE(m->IsMusicOn(C::SampleBonusMusic2));
            m->ClickAward();
            ASSERT_EQ(m->GetBonusState(), C::CambriskBonusIdle);
            EXPECT_EQ(m->PendingWin(), RefusedOffers[acceptAt]);
            EXPECT_FALSE(m->IsMusicOn(C::SampleBonusMusic2));
        }
    }
}

// A bonus settled at once in the middle of the award's cross-fade leaves nothing behind: the next bonus
// opens on its intro, dealt anew, with nothing owed.
TEST(VideoSlotCambriskPurseBonusTest, TheNextBonusOpensOnItsIntroAfterOneSettledMidFade) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver);
    m->KeepPurse(25);
    m->OpenPurses({0, 1, 2, 3, 4, 5});
    m->AnswerPhone();
    m->Accept();
    ASSERT_EQ(m->GetBonusState(), C::CambriskBonusAward);
    m->PlayBonusAtOnce();
    m->EndBonusScreen();
    EXPECT_EQ(m->PendingWin(), 1292);
    m->SetWindow(Quiet);
    m->EnterBonus();
    m->Step();
    EXPECT_EQ(m->GetBonusState(), C::CambriskBonusIntro);
    EXPECT_EQ(m->OverlayTexture(), VideoSlotCambrisk::BonusImage(T::ImageIntro));
    EXPECT_EQ(m->OverlayAlpha(), 1.0f);
    EXPECT_EQ(m->GetOwnPurse(), -1);
    EXPECT_EQ(m->GetOpenedCount(), 0);
    EXPECT_EQ(m->BonusTotal(), 0);
    EXPECT_FALSE(m->IsBonusAwarded());
}

// --- clicks ------------------------------------------------------------------------------------------------------

// What each state ignores: clicks outside every purse or button, the pressed button, clicks while the own
// purse flies, while the telephone rings and during the reveal, the pick-six screen before it is fully
// shown, an opened purse or the own purse, a further purse once the round's count is reached, and the
// award screen while its overlay still fades.
TEST(VideoSlotCambriskPurseBonusTest, ClicksOutsideTheirPlacesAndStatesChangeNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver);
    m->Press();
    EXPECT_EQ(m->GetBonusState(), C::CambriskBonusIntro) << "a press does nothing";
    m->Release();
    ASSERT_EQ(m->GetBonusState(), C::CambriskBonusPickOwnPurse);
    m->PointAway();
    m->Release();
    EXPECT_EQ(m->GetBonusState(), C::CambriskBonusPickOwnPurse);
    EXPECT_EQ(m->GetOwnPurse(), -1);
    m->PointAtPurse(7);
    m->Release();
    ASSERT_EQ(m->GetBonusState(), C::CambriskBonusOwnPurseMoving);
    m->PointAtPurse(3);
    m->Release();
    EXPECT_EQ(m->GetOwnPurse(), 7) << "ignored while the own purse flies";
    m->StepUntilStateChanges();
    ASSERT_EQ(m->GetBonusState(), C::CambriskBonusPickScreen);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), C::CambriskBonusPickScreen) << "not before the image is fully shown";
    m->Step();
    m->Release();
    ASSERT_EQ(m->GetBonusState(), C::CambriskBonusOpenPurses);
    m->PointAtPurse(7);
    m->Release();
    EXPECT_EQ(m->GetPursesToOpen(), 6) << "the own purse does not open";
    m->PointAtPurse(0);
    m->Release();
    m->Release();
    EXPECT_EQ(m->GetPursesToOpen(), 5) << "an opened purse does not open again";
    for (int purse : {1, 2, 3, 4, 5}) {
        m->PointAtPurse(purse);
        m->Release();
    }
    EXPECT_EQ(m->GetPursesToOpen(), 0);
    EXPECT_EQ(m->GetHoveredPurse(), -1);
    m->PointAtPurse(6);
    m->Release();
    EXPECT_FALSE(m->GetPurse(6).opened) << "the round's six are open";
    m->StepUntilStateChanges();
    ASSERT_EQ(m->GetBonusState(), C::CambriskBonusPhoneRinging);
    m->PointAtAccept();
    m->Release();
    EXPECT_EQ(m->GetBonusState(), C::CambriskBonusPhoneRinging) << "ignored while the telephone rings";
    m->AnswerPhone();
    ASSERT_EQ(m->GetBonusState(), C::CambriskBonusOffer);
    m->PointAway();
    m->Release();
    EXPECT_EQ(m->GetBonusState(), C::CambriskBonusOffer);
    m->Accept();
    ASSERT_EQ(m->GetBonusState(), C::CambriskBonusAward);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), C::CambriskBonusAward) << "the overlay still fades in";
    m->ClickAward();
    EXPECT_EQ(m->GetBonusState(), C::CambriskBonusIdle);
}

// Hovering over a purse plays the mouse-over sound once per purse entered; in the opening rounds only the
// purses still to open highlight.
TEST(VideoSlotCambriskPurseBonusTest, HoveringPlaysTheMouseOverOncePerPurseEntered) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver);
    m->Release();
    m->ClearOwnSounds();
    m->PointAtPurse(4);
    m->UpdateBonus();
    m->UpdateBonus();
    EXPECT_EQ(m->GetHoveredPurse(), 4);
    m->PointAtPurse(5);
    m->UpdateBonus();
    m->PointAway();
    m->UpdateBonus();
    EXPECT_EQ(m->GetHoveredPurse(), -1);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<int>{C::SampleMouseOver, C::SampleMouseOver}));
    m->PointAtPurse(4);
    m->Release();
    m->StepUntilStateChanges();
    m->Step();
    m->Release();
    ASSERT_EQ(m->GetBonusState(), C::CambriskBonusOpenPurses);
    m->PointAtPurse(4);
    m->UpdateBonus();
    EXPECT_EQ(m->GetHoveredPurse(), -1) << "the own purse";
}

// While the telephone rings the clerk's light blinks every 125 ms; on the offer the mouse-over sound plays
// once as the pointer enters a button.
TEST(VideoSlotCambriskPurseBonusTest, TheLightBlinksWhileThePhoneRingsAndTheButtonsSoundOnEntry) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver);
    m->KeepPurse(25);
    m->OpenPurses({0, 1, 2, 3, 4, 5});
    ASSERT_EQ(m->GetBonusState(), C::CambriskBonusPhoneRinging);
    EXPECT_TRUE(m->IsBlinkOn());
    int switches = 0;
    bool blink = m->IsBlinkOn();
    for (int t = 0; t < 1900; t += 10) {
        Platform::AdvanceTestClock(10);
        m->UpdateBonus();
        if (m->IsBlinkOn() != blink) ++switches;
        blink = m->IsBlinkOn();
    }
    EXPECT_GE(switches, 14);
    EXPECT_LE(switches, 15);
    EXPECT_EQ(m->GetBonusState(), C::CambriskBonusPhoneRinging);
    m->AnswerPhone();
    ASSERT_EQ(m->GetBonusState(), C::CambriskBonusOffer);
    EXPECT_FALSE(m->IsBlinkOn());
    m->ClearOwnSounds();
    m->PointAtAccept();
    m->UpdateBonus();
    m->UpdateBonus();
    m->PointAtNoOffer();
    m->UpdateBonus();
    m->PointAway();
    m->UpdateBonus();
    m->PointAtNoOffer();
    m->UpdateBonus();
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<int>{C::SampleMouseOver, C::SampleMouseOver}))
        << "entering the deck, not moving between its buttons";
}

// Opening a purse: its credits sound by prize (1 below 100, 2 below 600, 3 below 1200, 4 below 2250, else
// 5), its value flying to the ladder and its purse fading; the next state waits for every animation.
TEST(VideoSlotCambriskPurseBonusTest, AnOpenedPurseSoundsByItsPrizeAndFliesToTheLadder) {
    struct Case {
        int prize;
        int sound;
    };
    for (const Case& c : {Case{0, 1}, Case{4, 1}, Case{5, 2}, Case{9, 2}, Case{10, 3}, Case{14, 3}, Case{15, 4},
                          Case{19, 4}, Case{20, 5}, Case{25, 5}}) {
        EXPECT_EQ(T::CreditsSoundOfPrize(T::PrizeValues[c.prize]), c.sound) << T::PrizeValues[c.prize];
    }
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver);
    m->KeepPurse(25);
    m->ClearOwnSounds();
    m->PointAtPurse(20);
    m->Release();
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<int>{C::SampleCreditsFirst + 4}));
    EXPECT_EQ(m->GetPurse(20).state, CambriskPurse::PurseOpening);
    m->Step();
    EXPECT_EQ(m->GetPurse(20).state, CambriskPurse::PurseValueFlying);
    EXPECT_GT(m->GetBusyCount(), 0);
    m->Step();
    EXPECT_EQ(m->GetPurse(20).state, CambriskPurse::PurseDone);
    m->Step();
    m->Step();
    EXPECT_EQ(m->GetBusyCount(), 0);
    EXPECT_EQ(m->GetBonusState(), C::CambriskBonusOpenPurses) << "five purses still to open";
    EXPECT_EQ(m->GetPurse(20).valueTexture.GetAlpha(), 0.0f);
    EXPECT_EQ(m->GetPurse(20).purseTexture.GetAlpha(), 0.0f);
}
