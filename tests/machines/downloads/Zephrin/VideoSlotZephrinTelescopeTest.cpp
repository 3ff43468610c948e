// The telescope photo bonus of VideoSlotZephrin without a window: the photos' draws in their order,
// their prizes against a ledger worked apart from the code, the sky's movement and wrap, the arrows
// and the camera, the tally step by step, the Next button, the final total and the "Bonus Paid:"
// record paid with the spin that won the bonus, the developer's insta-spin, and leaving at every step.
#include "machines/downloads/Zephrin/VideoSlotZephrin.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Zephrin/ZephrinProbe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace ZephrinTesting;
using Zm = VideoSlotZephrin;

namespace {

// The photos as the bonus's draw order makes them from the generator's next draws: kind (r & 3);
// sharpness by kind (4 + (r & 1), 3 + (r & 1), 1 + (r & 1), 1 + r % 5); quality and interest
// {1, 1, 1, 2, 2, 3, 5}[r % 7]; location r % 17.
std::vector<ZephrinPhoto> PhotosFromDraws(int count) {
    const int scores[7] = {1, 1, 1, 2, 2, 3, 5};
    std::vector<ZephrinPhoto> photos;
    for (int i = 0; i < count; ++i) {
        ZephrinPhoto p;
        p.kind = static_cast<int>(RandomUInt32() & 3u);
        const uint32_t r = RandomUInt32();
        p.sharpness = p.kind == 0 ? 4 + static_cast<int>(r & 1u)
                      : p.kind == 1 ? 3 + static_cast<int>(r & 1u)
                      : p.kind == 2 ? 1 + static_cast<int>(r & 1u)
                                    : 1 + static_cast<int>(r % 5u);
        p.quality = scores[RandomUInt32() % 7];
        p.interest = scores[RandomUInt32() % 7];
        p.location = static_cast<int>(RandomUInt32() % 17);
        p.multiplier = p.kind == 3 ? 2 : 1;
        photos.push_back(p);
    }
    return photos;
}

void ExpectSamePhotos(const std::vector<ZephrinPhoto>& got, const std::vector<ZephrinPhoto>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].kind, want[i].kind);
        EXPECT_EQ(got[i].sharpness, want[i].sharpness);
        EXPECT_EQ(got[i].quality, want[i].quality);
        EXPECT_EQ(got[i].interest, want[i].interest);
        EXPECT_EQ(got[i].location, want[i].location);
        EXPECT_EQ(got[i].multiplier, want[i].multiplier);
    }
}

} // namespace

// Three photos taken one after the other: the photos-left count goes 3, 2, 1 and the review starts;
// each photo's scores are the next draws in the bonus's order, whatever the telescope points at.
TEST(VideoSlotZephrinTelescopeTest, EachPhotoIsDrawnAsItIsTakenInTheDrawOrder) {
    for (uint32_t seed : {1u, 77u, 4242u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<ZephrinProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 25);
        m->EnterBonus(3);
        EXPECT_EQ(m->GetBonusState(), Zm::BonusAiming);
        SeedRandom(seed);
        const std::vector<ZephrinPhoto> want = PhotosFromDraws(3);
        SeedRandom(seed);
        std::vector<int> left;
        while (m->GetBonusState() == Zm::BonusAiming) {
            left.push_back(m->GetPhotosLeft());
            m->PointAtCamera();
            m->Release();
            EXPECT_EQ(m->GetBonusState(), Zm::BonusShutter);
            driver.Frame();
        }
        EXPECT_EQ(left, (std::vector<int>{3, 2, 1}));
        EXPECT_EQ(m->GetBonusState(), Zm::BonusReviewPrompt);
        ExpectSamePhotos(m->GetPhotos(), want);
    }
}

namespace {

struct ZephrinPrizeCase {
    const char* name;
    ZephrinPhoto photo;
    int64_t totalBets; // what the photo pays, in total bets, by hand
    std::vector<std::string> values; // the tally's four values once shown
};

void PrintTo(const ZephrinPrizeCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class ZephrinPrizeTest : public ::testing::TestWithParam<ZephrinPrizeCase> {};

// One photo's review from its prompt to Next at 2 credits on 25 lines (a total bet of 50): the
// values and the running total once the tally is done, and what Next adds to the bonus win.
TEST_P(ZephrinPrizeTest, TheTallyShowsAndNextAddsThePhotosPrize) {
    const ZephrinPrizeCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 25);
    m->EnterBonus(3);
    TakeAllPhotos(driver, *m);
    ASSERT_EQ(m->GetBonusState(), Zm::BonusReviewPrompt);
    m->SetPhotos({c.photo, Photo(0, 4, 1, 1), Photo(1, 3, 1, 1)});
    ASSERT_TRUE(FramesUntil(driver, [&] {
        m->Release();
        return m->GetBonusState() == Zm::BonusTally;
    }));
    m->ClearOwnSounds();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetTallyStep() > 7; }));
    driver.Frame(40);
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(m->GetValueText(v), c.values[static_cast<size_t>(v)]) << v;
    // Each value sounds as it shows: the credits take of its value (1..5), the evidence its multiplier's.
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<int>{Zm::SampleCreditsFirst + c.photo.sharpness - 1, Zm::SampleCreditsFirst + c.photo.quality - 1,
                                Zm::SampleCreditsFirst + c.photo.interest - 1,
                                Zm::SampleMultFirst + (c.photo.kind == 3 ? 2 : 1) - 1}));
    EXPECT_EQ(m->GetRunningTotalText(), std::to_string(c.totalBets * 50));
    EXPECT_EQ(m->BonusTotal(), 0) << "nothing is added before Next";
    m->PointAtNext();
    m->Release();
    EXPECT_EQ(m->BonusTotal(), c.totalBets * 50);
    EXPECT_EQ(m->GetPhotoIndex(), 1);
    EXPECT_EQ(m->GetBonusState(), Zm::BonusReviewPrompt);
    EXPECT_EQ(m->GetRunningTotalText(), "0");
}

INSTANTIATE_TEST_SUITE_P(Prizes, ZephrinPrizeTest,
                         ::testing::Values(ZephrinPrizeCase{"EvidenceFiveFiveFive", Photo(3, 5, 5, 5), 30, {"5", "5", "5", "2:"}},
                                           ZephrinPrizeCase{"KindTwoOneOneOne", Photo(2, 1, 1, 1), 3, {"1", "1", "1", "1:"}},
                                           ZephrinPrizeCase{"KindZeroFourTwoThree", Photo(0, 4, 2, 3), 9, {"4", "2", "3", "1:"}},
                                           ZephrinPrizeCase{"EvidenceOneOneTwo", Photo(3, 1, 1, 2), 8, {"1", "1", "2", "2:"}}),
                         CaseNameOf<ZephrinPrizeCase>);

// The tally reveals one line at a time: the running total counts only the values shown so far, and
// the Next button does nothing until the last value has been shown.
TEST(VideoSlotZephrinTelescopeTest, NextDoesNothingBeforeTheTallyIsDone) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->EnterBonus(3);
    TakeAllPhotos(driver, *m);
    m->SetPhotos({Photo(3, 4, 3, 5), Photo(0, 4, 1, 1), Photo(1, 3, 1, 1)});
    ASSERT_TRUE(FramesUntil(driver, [&] {
        m->Release();
        return m->GetBonusState() == Zm::BonusTally;
    }));
    EXPECT_EQ(m->GetValueText(3), "1:");
    // Sharpness (4) shown: 4 total bets; quality (3) too: 7; interest (5): 12; evidence doubles.
    const std::vector<std::pair<int, std::string>> totals = {{2, "100"}, {4, "175"}, {6, "300"}};
    for (const auto& t : totals) {
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetTallyStep() == t.first; }));
        EXPECT_EQ(m->GetRunningTotalText(), t.second) << t.first;
        m->PointAtNext();
        m->Release();
        EXPECT_EQ(m->GetBonusState(), Zm::BonusTally);
        EXPECT_EQ(m->GetPhotoIndex(), 0);
    }
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetTallyStep() > 7; }));
    EXPECT_EQ(m->GetRunningTotalText(), "600");
    driver.Frame(40);
    m->PointAway();
    m->Release();
    EXPECT_EQ(m->GetPhotoIndex(), 0) << "a click beside Next";
    m->PointAtNext();
    m->Release();
    EXPECT_EQ(m->GetPhotoIndex(), 1);
    EXPECT_EQ(m->BonusTotal(), 600);
}

// Holding "up" for one second moves the front sky 150 px and the back one 130 px; a position that
// goes below 0 wraps to 1024 less (−10 becomes 1014). The other arrows move their ways.
TEST(VideoSlotZephrinTelescopeTest, AHeldArrowMovesTheSkyAndItWraps) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    ASSERT_TRUE(driver.Load());
    m->EnterBonus(3);
    m->PointAtArrow(Z::ArrowUp);
    m->Press();
    EXPECT_TRUE(m->IsArrowHeld(Z::ArrowUp));
    m->Age(1000);
    m->UpdateBonus();
    EXPECT_FLOAT_EQ(m->GetFrontScrollY(), 874.0f);
    EXPECT_FLOAT_EQ(m->GetBackScrollY(), 894.0f);
    EXPECT_FLOAT_EQ(m->GetFrontScrollX(), 1024.0f);
    m->SetFrontScroll(1024.0f, 140.0f);
    m->Age(1000);
    m->UpdateBonus();
    EXPECT_FLOAT_EQ(m->GetFrontScrollY(), 1014.0f);
    m->Release();
    EXPECT_FALSE(m->IsArrowHeld(Z::ArrowUp));
    m->Age(1000);
    m->UpdateBonus();
    EXPECT_FLOAT_EQ(m->GetFrontScrollY(), 1014.0f) << "released: the sky stands";
    m->PointAtArrow(Z::ArrowRight);
    m->Press();
    m->Age(500);
    m->UpdateBonus();
    EXPECT_FLOAT_EQ(m->GetFrontScrollX(), 75.0f) << "1024 + 75 wraps to 75";
    EXPECT_FLOAT_EQ(m->GetBackScrollX(), 65.0f);
    EXPECT_EQ(m->GetPhotos().size(), 0u) << "moving takes no photo";
}

// Releasing over the camera button while an arrow is held stops the movement and takes the photo.
TEST(VideoSlotZephrinTelescopeTest, ReleasingOverTheCameraWhileMovingTakesThePhoto) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    ASSERT_TRUE(driver.Load());
    m->EnterBonus(3);
    m->PointAtArrow(Z::ArrowLeft);
    m->Press();
    ASSERT_TRUE(m->IsArrowHeld(Z::ArrowLeft));
    m->PointAtCamera();
    m->Release();
    for (int a = 0; a < 4; ++a)
        EXPECT_FALSE(m->IsArrowHeld(a));
    EXPECT_EQ(m->GetBonusState(), Zm::BonusShutter);
    EXPECT_EQ(m->GetPhotos().size(), 1u);
    // A press on an arrow during the shutter holds nothing.
    m->PointAtArrow(Z::ArrowLeft);
    m->Press();
    EXPECT_FALSE(m->IsArrowHeld(Z::ArrowLeft));
}

// The pointer over an arrow lights it and sounds once; away from the arrows nothing is lit.
TEST(VideoSlotZephrinTelescopeTest, TheHoveredArrowSoundsOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ZephrinProbe>();
    ASSERT_TRUE(driver.Load());
    m->EnterBonus(3);
    m->ClearOwnSounds();
    m->PointAtArrow(Z::ArrowDown);
    m->UpdateBonus();
    m->UpdateBonus();
    EXPECT_EQ(m->GetHoveredArrow(), Z::ArrowDown);
    m->PointAtArrow(Z::ArrowRight);
    m->UpdateBonus();
    EXPECT_EQ(m->GetHoveredArrow(), Z::ArrowRight);
    m->PointAway();
    m->UpdateBonus();
    EXPECT_EQ(m->GetHoveredArrow(), -1);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<int>{Zm::SampleMouseOver, Zm::SampleMouseOver}));
}

// A whole bonus by clicks at 1 credit on 25 lines: the round's win is the photos' prizes by the
// ledger; the reels come back and the spin that won it pays its "Bonus Paid:" record with its lines,
// once, and the round goes into the record.
TEST(VideoSlotZephrinTelescopeTest, TheBonusIsPaidWithItsSpinOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<ZephrinProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    // Outcome 2 in the Real World: Bonus symbols on reels 1, 2 and 3 and lines worth 70 credits.
    m->SetBetAndLines(1, 25);
    m->LandNextSpinsOn({3, 3, 3, 5, 5});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == Zm::BonusAiming; }));
    EXPECT_EQ(m->GetBonusRunLength(), 3);
    const int64_t credits = m->GetCredits();
    const std::vector<ZephrinPhoto> photos = {Photo(3, 5, 5, 5), Photo(2, 1, 1, 1), Photo(1, 4, 2, 3)};
    ASSERT_TRUE(PlayBonusByClicks(driver, *m, &photos));
    const int64_t bonus = (30 + 3 + 9) * 25;
    EXPECT_EQ(m->BonusTotal(), bonus);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    int64_t listed = 0;
    int records = 0;
    for (const WinRecord& win : m->GetWins()) {
        listed += win.amount;
        if (win.text.rfind("Bonus Paid:", 0) == 0) {
            ++records;
            EXPECT_EQ(win.amount, bonus);
            EXPECT_EQ(win.kind, WinKindScatterAdjacent);
        }
    }
    EXPECT_EQ(records, 1);
    EXPECT_EQ(listed, 70 + bonus);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + 70 + bonus);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (70 + bonus - 25) * cents);
    const std::vector<uint8_t> record = ReadZephrinRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), bonus);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), bonus);
}

// Under the developer's insta-spin the bonus plays itself at once: every photo drawn in order and
// paid by the ledger with the spin; the log says when it opened and what it paid.
TEST(VideoSlotZephrinTelescopeTest, InstaSpinPlaysTheBonusItself) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<ZephrinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(ThreeBonusReels);
    ASSERT_TRUE(m->Triggers());
    m->SetInstant(true);
    m->OpenBonus();
    SeedRandom(606);
    const std::vector<ZephrinPhoto> want = PhotosFromDraws(3);
    SeedRandom(606);
    driver.Frame();
    EXPECT_EQ(m->GetBonusState(), Zm::BonusIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    ExpectSamePhotos(m->GetPhotos(), want);
    EXPECT_EQ(m->BonusTotal(), HandTotal(want, 25));
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().back().text, "Bonus Paid:" + FormatMoney(static_cast<int>(HandTotal(want, 25)),
                                                                      MoneyFormatUnitsNoSymbol));
    m->SetInstant(false);
}

// --- leaving ----------------------------------------------------------------------------------------------

namespace {

struct ZephrinLeaveCase {
    const char* name;
    // Puts the machine (the bonus open with three photos to take, unless the case leaves while the
    // trigger shows) in the step to leave at.
    std::function<void(HeadlessMachineDriver&, ZephrinProbe&)> setUp;
    // Photos whose prizes Next has added before leaving.
    int added;
};

void PrintTo(const ZephrinLeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class ZephrinLeavingTest : public ::testing::TestWithParam<ZephrinLeaveCase> {};

// Real World, 1 credit on 25 lines (total bet 25), the reels showing Bonus symbols on reels 1, 2 and
// 3 and nothing else that pays: leaving pays every photo's prize once (those not taken yet are taken
// at once), into the balance with the spin, and records one round.
TEST_P(ZephrinLeavingTest, PaysEveryPhotoOnceAndRecordsTheRound) {
    const ZephrinLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<ZephrinProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(ThreeBonusReels);
    m->SetBetAndLines(1, 25);
    ASSERT_TRUE(m->Triggers());
    c.setUp(driver, *m);
    const int64_t before = m->BonusTotal();
    const std::vector<ZephrinPhoto> taken = m->GetPhotos();
    int64_t addedByLedger = 0;
    for (int i = 0; i < c.added; ++i)
        addedByLedger += HandPrize(taken[static_cast<size_t>(i)], 25);
    EXPECT_EQ(before, addedByLedger) << "Next added the photos reviewed";
    // The photos not taken yet are the generator's next draws, in the bonus's order.
    SeedRandom(5150);
    std::vector<ZephrinPhoto> photos = taken;
    for (const ZephrinPhoto& p : PhotosFromDraws(3 - static_cast<int>(taken.size())))
        photos.push_back(p);
    SeedRandom(5150);
    driver.Leave();

    const int64_t won = HandTotal(photos, 25);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + won * cents) << "the bonus paid once";
    const std::vector<uint8_t> record = ReadZephrinRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), won);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), won);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ZephrinLeavingTest,
    ::testing::Values(
        ZephrinLeaveCase{"trigger shown", [](HeadlessMachineDriver&, ZephrinProbe& m) { m.SetPhase(PhaseBonusGameTriggered); },
                  0},
        ZephrinLeaveCase{"aiming", [](HeadlessMachineDriver&, ZephrinProbe& m) { m.EnterBonus(3); }, 0},
        ZephrinLeaveCase{"arrow held",
                  [](HeadlessMachineDriver&, ZephrinProbe& m) {
                      m.EnterBonus(3);
                      m.PointAtArrow(Z::ArrowDown);
                      m.Press();
                  },
                  0},
        ZephrinLeaveCase{"shutter of the first photo",
                  [](HeadlessMachineDriver&, ZephrinProbe& m) {
                      m.EnterBonus(3);
                      m.PointAtCamera();
                      m.Release();
                  },
                  0},
        ZephrinLeaveCase{"aiming for the third photo",
                  [](HeadlessMachineDriver& d, ZephrinProbe& m) {
                      m.EnterBonus(3);
                      for (int i = 0; i < 2; ++i) {
                          m.PointAtCamera();
                          m.Release();
                          d.Frame();
                      }
                  },
                  0},
        ZephrinLeaveCase{"review prompt",
                  [](HeadlessMachineDriver& d, ZephrinProbe& m) {
                      m.EnterBonus(3);
                      TakeAllPhotos(d, m);
                  },
                  0},
        ZephrinLeaveCase{"tally under way",
                  [](HeadlessMachineDriver& d, ZephrinProbe& m) {
                      m.EnterBonus(3);
                      TakeAllPhotos(d, m);
                      FramesUntil(d, [&] {
                          m.Release();
                          return m.GetBonusState() == Zm::BonusTally;
                      });
                      FramesUntil(d, [&] { return m.GetTallyStep() == 3; });
                  },
                  0},
        ZephrinLeaveCase{"tally done, Next not clicked",
                  [](HeadlessMachineDriver& d, ZephrinProbe& m) {
                      m.EnterBonus(3);
                      TakeAllPhotos(d, m);
                      FramesUntil(d, [&] {
                          m.Release();
                          return m.GetBonusState() == Zm::BonusTally;
                      });
                      FramesUntil(d, [&] { return m.GetTallyStep() > 7; });
                  },
                  0},
        ZephrinLeaveCase{"second photo's prompt",
                  [](HeadlessMachineDriver& d, ZephrinProbe& m) {
                      m.EnterBonus(3);
                      TakeAllPhotos(d, m);
                      ReviewPhoto(d, m);
                  },
                  1},
        ZephrinLeaveCase{"final total",
                  [](HeadlessMachineDriver& d, ZephrinProbe& m) {
                      m.EnterBonus(3);
                      TakeAllPhotos(d, m);
                      for (int i = 0; i < 3; ++i)
                          ReviewPhoto(d, m);
                  },
                  3}),
    CaseNameOf<ZephrinLeaveCase>);
