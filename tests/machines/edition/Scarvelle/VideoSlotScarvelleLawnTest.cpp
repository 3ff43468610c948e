// The Scarvelle lawn bonus: its length, the wheel's table and motion, placing ornaments, the
// notices, the flying amounts, the achievements of a bonus, the developer's insta-spin, and what is
// paid when the player leaves in the middle of it. Amounts are worked out here from the award table
// (4, 2, 3, 5, 30, 1 total bets for Cherub, Flamingo, Frog, Gnome, Special, Sphere).
#include "machines/edition/Scarvelle/VideoSlotScarvelle.h"

#include "engine/VarnixByteMap.h"
#include "engine/VarnixImage.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "machines/edition/Scarvelle/ScarvelleProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace LittleEndian;

using namespace ScarvelleTesting;

namespace {

constexpr int Cherub = 0, Flamingo = 1, Frog = 2, Gnome = 3, Special = 4, Sphere = 5;
constexpr int AwardInTotalBets[6] = {4, 2, 3, 5, 30, 1};
constexpr int TotalBet = 40; // 1 credit on 40 lines

bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 30000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

void ClickAt(ScarvelleProbe& m, float x, float y) {
    SetMousePosition(x, y);
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    m.OnBonusInput(event);
}

// A full-screen placement map: black, with the lawn band (y 407 .. 666) in red 255.
std::unique_ptr<VarnixByteMap> LawnMap() {
    VarnixImage image(1024, 768, VarnixPixelFormat::RGBA8);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            image.SetPixel(x, y, {static_cast<uint8_t>(y >= 407 && y < 667 ? 255 : 0), 0, 0, 255});
    auto map = std::make_unique<VarnixByteMap>();
    map->SetFromImage(image, true);
    return map;
}

// A machine at 1 credit on 40 lines with money in it.
ScarvelleProbe* StartMachine(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<ScarvelleProbe>();
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    m->SetBetAndLines(1, 40);
    return m;
}

// The lawn bonus opened on the screen with n Bonus symbols in view (no trigger before it).
ScarvelleProbe* StartLawn(HeadlessMachineDriver& driver, int bonusCount) {
    ScarvelleProbe* m = StartMachine(driver);
    if (!m) return nullptr;
    m->SetWindowWithBonus(bonusCount);
    m->EnterBonusScreenForTest();
    m->StartBonusGame();
    m->SetPlacementMap(LawnMap());
    return m;
}

// The bonus started by developer outcome 2 at 1 credit on 40 lines through the reels; the base
// win of the spin, evaluated while the trigger shows, in `baseWin`.
ScarvelleProbe* StartBonusByOutcomeTwo(HeadlessMachineDriver& driver, int64_t& creditsAtTrigger, int64_t& baseWin) {
    auto* m = driver.Start<ScarvelleProbe>();
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    for (int i = 0; i < 10 && m->GetBetPerLine() != 1; ++i)
        m->DoCommand(CommandBetOne);
    for (int i = 0; i < 50 && m->GetLinesPlayed() != 40; ++i)
        m->DoCommand(CommandSelectLines);
    if (m->GetBetPerLine() != 1 || m->GetLinesPlayed() != 40) return nullptr;
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    if (!FramesUntil(
            driver, [m] { return m->GetPhase() == PhaseBonusGameTriggered; }, 3000))
        return nullptr;
    int stops[5];
    for (int r = 0; r < 5; ++r)
        stops[r] = (m->GetReel(r).stop + 1) % 128;
    baseWin = m->EvaluateStops(stops, m->GetBetPerLine(), m->GetLinesPlayed());
    creditsAtTrigger = m->GetCredits();
    return m;
}

int CountKind(const ScarvelleProbe& m, int kind) {
    int n = 0;
    for (int i = 0; i < 15; ++i)
        n += m.GetSegmentKind(i) == kind ? 1 : 0;
    return n;
}

} // namespace

TEST(VideoSlotScarvelleLawnTest, ThreeFourAndFiveBonusGiveFourSixAndSevenDays) {
    const std::map<int, int> days = {{3, 4}, {4, 6}, {5, 7}};
    for (const auto& [bonus, dayCount] : days) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        ScarvelleProbe* m = StartLawn(driver, bonus);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetDayCount(), dayCount) << bonus;
        EXPECT_EQ(m->GetDaysDone(), 0);
        EXPECT_EQ(m->GetBonusState(), LawnWelcome);
        EXPECT_EQ(m->GetCalendarImage(), "Scarvelle/Gfx/Bonus/Calendar_Bonus" + std::to_string(bonus) + ".png");
        EXPECT_EQ(m->GetBonusTotal(), 0);
    }
    // Two Bonus symbols trigger nothing.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    ScarvelleProbe* m = StartMachine(driver);
    ASSERT_NE(m, nullptr);
    m->SetWindowWithBonus(2);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    m->SetWindowWithBonus(3);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
}

TEST(VideoSlotScarvelleLawnTest, DeveloperOutcomeTwoStartsTheSevenDayBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    ScarvelleProbe* m = StartBonusByOutcomeTwo(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->CountSymbolOnReels(VideoSlotScarvelleTables::SymbolBonus, false), 5);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGame; }));
    EXPECT_EQ(m->GetBonusState(), LawnWelcome);
    EXPECT_EQ(m->GetDayCount(), 7);
}

TEST(VideoSlotScarvelleLawnTest, SpecialsComeFromTheSecondDayOnOnlyWithOrnamentsOnTheLawn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    ScarvelleProbe* m = StartLawn(driver, 3);
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < 20; ++i) {
        m->SetUpWheel();
        ASSERT_EQ(CountKind(*m, Special), 0) << "day 1";
        EXPECT_EQ(CountKind(*m, Gnome), 1);
        EXPECT_EQ(CountKind(*m, Cherub), 2);
        EXPECT_EQ(CountKind(*m, Frog), 3);
        EXPECT_EQ(CountKind(*m, Flamingo), 4);
        EXPECT_EQ(CountKind(*m, Sphere), 5);
        for (int s = 0; s < 15; ++s) {
            EXPECT_GE(m->GetSegmentCount(s), 1);
            EXPECT_LE(m->GetSegmentCount(s), 5);
        }
    }
    m->SetDaysDone(1);
    m->SetUpWheel();
    EXPECT_EQ(CountKind(*m, Special), 0) << "an empty lawn on day 2";
    m->PlaceOrnamentAt(Sphere, 0.5f, 0.7f);
    for (int i = 0; i < 20; ++i) {
        m->SetUpWheel();
        ASSERT_EQ(CountKind(*m, Special), 2);
        EXPECT_EQ(CountKind(*m, Flamingo), 3);
        EXPECT_EQ(CountKind(*m, Frog), 2);
        EXPECT_EQ(CountKind(*m, Sphere), 5);
    }
    for (int kind = 0; kind < 6; ++kind)
        EXPECT_EQ(m->GetKindAward(kind), AwardInTotalBets[kind] * TotalBet) << kind;
}

// A Gnome segment of 3: three clicks on the lawn, one flying amount each, 15 total bets in all;
// night falls only once the last amount has reached the total box.
TEST(VideoSlotScarvelleLawnTest, AGnomeSegmentOfThreePaysFifteenTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    ScarvelleProbe* m = StartLawn(driver, 3);
    ASSERT_NE(m, nullptr);
    m->SetSegment(4, Gnome, 3);
    m->SelectSegment(4);
    m->SetOrnamentsToPlace(3);
    m->ForceBonusState(LawnPlacing);
    ClickAt(*m, 0.5f, 0.3f); // above the lawn: nothing
    EXPECT_EQ(m->GetOrnamentsToPlace(), 3);
    EXPECT_TRUE(m->GetPlacedOrnaments().empty());
    ClickAt(*m, 0.3f, 0.6f);
    ClickAt(*m, 0.5f, 0.8f);
    ClickAt(*m, 0.7f, 0.55f);
    EXPECT_EQ(m->GetOrnamentsToPlace(), 0);
    EXPECT_EQ(m->GetPlacedOrnaments().size(), 3u);
    EXPECT_EQ(m->GetSpriteRecords().size(), 3u);
    ClickAt(*m, 0.4f, 0.7f); // none left to place
    EXPECT_EQ(m->GetPlacedOrnaments().size(), 3u);
    EXPECT_EQ(m->GetBonusTotal(), 0) << "the total counts no amount in the air";
    // Lower ornaments come later in the lawn order (drawn over the higher ones).
    const auto& lawn = m->GetPlacedOrnaments();
    for (size_t i = 1; i < lawn.size(); ++i)
        EXPECT_LE(lawn[i - 1].image.y, lawn[i].image.y);
    driver.Frame(20); // 320 ms: the amounts are flying
    EXPECT_EQ(m->GetBonusState(), LawnPlacing);
    EXPECT_EQ(m->GetBonusTotal(), 0);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() != LawnPlacing; }));
    EXPECT_EQ(m->GetBonusState(), LawnNight);
    EXPECT_EQ(m->GetBonusTotal(), 15 * TotalBet);
    EXPECT_TRUE(m->GetSpriteRecords().empty());
}

TEST(VideoSlotScarvelleLawnTest, NoticeZeroRemovesTheHighestHalfOfTheOrnaments) {
    struct Case {
        std::vector<float> ys; // placing order
        std::vector<float> left;
    };
    const Case cases[] = {
        {{0.70f, 0.55f, 0.80f, 0.60f, 0.65f}, {0.65f, 0.70f, 0.80f}},
        {{0.60f}, {0.60f}},
    };
    for (const Case& c : cases) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        ScarvelleProbe* m = StartLawn(driver, 4);
        ASSERT_NE(m, nullptr);
        m->SetDaysDone(1);
        for (float y : c.ys)
            m->PlaceOrnamentAt(Sphere, 0.5f, y);
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetSpriteRecords().empty(); }));
        const int64_t total = m->GetBonusTotal();
        EXPECT_EQ(total, static_cast<int64_t>(c.ys.size()) * TotalBet);
        // The lawn order is top to bottom; the lower ones are expected to stay.
        std::vector<float> before;
        for (const PlacedOrnament& o : m->GetPlacedOrnaments())
            before.push_back(o.image.y);
        ASSERT_TRUE(std::is_sorted(before.begin(), before.end()));
        m->SetNoticeIndex(0);
        m->ForceBonusState(LawnNoticeShown);
        m->ResolveNotice();
        EXPECT_EQ(m->GetBonusState(), LawnOrnamentsLeaving);
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == LawnNight; }));
        ASSERT_EQ(m->GetPlacedOrnaments().size(), c.left.size());
        const size_t gone = before.size() - c.left.size();
        for (size_t i = 0; i < c.left.size(); ++i)
            EXPECT_FLOAT_EQ(m->GetPlacedOrnaments()[i].image.y, before[gone + i]);
        EXPECT_EQ(m->GetBonusTotal(), total) << "awards stay paid";
    }
}

TEST(VideoSlotScarvelleLawnTest, NoticeThreeDoublesTheTotal) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    ScarvelleProbe* m = StartLawn(driver, 3);
    ASSERT_NE(m, nullptr);
    m->SetDaysDone(2);
    m->SetBonusTotal(1240);
    m->MarkNoticesUsedBut(3);
    m->ForceBonusState(LawnNoticeShown);
    m->ShowNotice();
    ASSERT_EQ(m->GetNoticeIndex(), 3);
    EXPECT_EQ(m->GetNoticeAward(), 1240);
    EXPECT_EQ(m->CreditsInFlight(), 1240);
    driver.Frame(70); // the notice fades in
    ClickAt(*m, 0.5f, 0.5f);
    EXPECT_EQ(m->GetBonusState(), LawnAwardFlying);
    EXPECT_EQ(m->GetBonusTotal(), 1240);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == LawnNight; }));
    EXPECT_EQ(m->GetBonusTotal(), 2480);
    EXPECT_EQ(m->CreditsInFlight(), 0);
}

TEST(VideoSlotScarvelleLawnTest, NoticeAwardsAndNoRepeats) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    ScarvelleProbe* m = StartLawn(driver, 5);
    ASSERT_NE(m, nullptr);
    m->SetDaysDone(1);
    for (float y : {0.6f, 0.7f, 0.8f})
        m->PlaceOrnamentAt(Flamingo, 0.5f, y);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetSpriteRecords().empty(); }));
    m->SetBonusTotal(500);
    // Award of each notice with three ornaments on the lawn and 500 in the total.
    const std::map<int, int> awards = {{2, 3 * 2 * TotalBet}, {3, 500}, {4, 15 * TotalBet}, {6, 3 * TotalBet}};
    for (const auto& [notice, award] : awards) {
        m->MarkNoticesUsedBut(notice);
        m->ShowNotice();
        EXPECT_EQ(m->GetNoticeIndex(), notice);
        EXPECT_EQ(m->GetNoticeAward(), award) << notice;
    }
    // Six notices drawn in one bonus are six different ones.
    HeadlessMachineDriver other(HeadlessOptions::Undrawn().Developer());
    ScarvelleProbe* n = StartLawn(other, 5);
    ASSERT_NE(n, nullptr);
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i) {
        n->ShowNotice();
        drawn.push_back(n->GetNoticeIndex());
    }
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(std::unique(drawn.begin(), drawn.end()), drawn.end());
}

TEST(VideoSlotScarvelleLawnTest, NoticeFiveGivesOneSpecialOrnamentWorthThirtyTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    ScarvelleProbe* m = StartLawn(driver, 3);
    ASSERT_NE(m, nullptr);
    m->SetSegment(13, Special, 2);
    m->SelectSegment(13);
    m->SetNoticeIndex(5);
    m->ForceBonusState(LawnNoticeShown);
    m->ResolveNotice();
    EXPECT_EQ(m->GetBonusState(), LawnPlacing);
    EXPECT_EQ(m->GetOrnamentsToPlace(), 1);
    ClickAt(*m, 0.5f, 0.7f);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == LawnNight; }));
    EXPECT_EQ(m->GetBonusTotal(), 30 * TotalBet);
    ASSERT_EQ(m->GetPlacedOrnaments().size(), 1u);
    EXPECT_EQ(m->GetPlacedOrnaments()[0].kind, Special);
}

TEST(VideoSlotScarvelleLawnTest, TheWheelFrom350DegreesToSegmentZeroTravels370AndStopsAtZero) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    ScarvelleProbe* m = StartMachine(driver);
    ASSERT_NE(m, nullptr);
    m->SetWheel(350.0f, WheelFullSpeed, 100.0f);
    m->BeginWheelSlowDown(0);
    EXPECT_EQ(m->GetWheelPhase(), WheelSlowingDown);
    EXPECT_FLOAT_EQ(m->GetWheelTravel(), 370.0f);
    m->SetWheelLastUpdate(timeGetTime());
    float travelled = 0.0f;
    float last = m->GetWheelAngle();
    int frames = 0;
    for (; frames < 10000 && m->GetWheelPhase() != WheelStopped; ++frames) {
        driver.Frame();
        m->UpdateWheel();
        float step = m->GetWheelAngle() - last;
        if (step < 0.0f) step += 360.0f;
        travelled += step;
        last = m->GetWheelAngle();
        EXPECT_GE(m->GetWheelSpeed(), 0.0f);
    }
    EXPECT_EQ(m->GetWheelPhase(), WheelStopped);
    EXPECT_FLOAT_EQ(m->GetWheelAngle(), 0.0f);
    EXPECT_NEAR(travelled, 370.0f, 0.01f);
    EXPECT_EQ(m->GetSelectedSegment(), 0);
    // A frame of no time moves nothing.
    m->SetWheel(100.0f, WheelFullSpeed, 100.0f);
    m->SetWheelLastUpdate(timeGetTime());
    m->UpdateWheel();
    EXPECT_FLOAT_EQ(m->GetWheelAngle(), 100.0f);
}

// A long frame or a coarse clock: the step that reaches or passes the target stops the wheel there.
TEST(VideoSlotScarvelleLawnTest, ALongFrameCannotKeepTheWheelTurning) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    ScarvelleProbe* m = StartMachine(driver);
    ASSERT_NE(m, nullptr);
    for (uint32_t frameMs : {400u, 1500u, 100000u}) {
        SCOPED_TRACE(frameMs);
        m->SetWheel(100.0f, WheelFullSpeed, 100.0f);
        m->BeginWheelSlowDown(7);
        int steps = 0;
        for (; steps < 100 && m->GetWheelPhase() != WheelStopped; ++steps) {
            m->SetWheelLastUpdate(timeGetTime() - frameMs);
            m->UpdateWheel();
        }
        EXPECT_EQ(m->GetWheelPhase(), WheelStopped);
        if (frameMs >= 100000u) {
            EXPECT_EQ(steps, 1) << "one frame longer than the whole slow-down";
        }
        EXPECT_FLOAT_EQ(m->GetWheelAngle(), 168.0f);
    }
}

TEST(VideoSlotScarvelleLawnTest, TheWheelSpinsUpHoldsThenLandsOnTheDrawnSegment) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    ScarvelleProbe* m = StartLawn(driver, 3);
    ASSERT_NE(m, nullptr);
    m->StartWheelSpin();
    EXPECT_EQ(m->GetWheelPhase(), WheelSpeedingUp);
    ASSERT_TRUE(FramesUntil(driver, [m] {
        m->UpdateWheel();
        return m->GetWheelPhase() == WheelFullSpeed;
    }));
    EXPECT_GE(m->GetWheelHoldMs(), 1000u);
    EXPECT_LE(m->GetWheelHoldMs(), 3000u);
    EXPECT_FLOAT_EQ(m->GetWheelSpeed(), 100.0f);
    ASSERT_TRUE(FramesUntil(driver, [m] {
        m->UpdateWheel();
        return m->GetWheelPhase() == WheelStopped;
    }));
    EXPECT_FLOAT_EQ(m->GetWheelAngle(), 24.0f * static_cast<float>(m->GetSelectedSegment()));
    EXPECT_GE(m->GetLastTickSound(), 0);
}

TEST(VideoSlotScarvelleLawnTest, TheBonusEndAwardsItsAchievements) {
    struct Case {
        int bonus;
        int64_t total;
        bool award21;
        bool award24;
    };
    for (const Case& c : {Case{4, 7499, false, false}, Case{5, 7500, true, true}, Case{3, 9000, false, true}}) {
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        ScarvelleProbe* m = StartLawn(driver, c.bonus);
        ASSERT_NE(m, nullptr);
        m->SetBonusTotal(c.total);
        m->RecordBonusStats();
        EXPECT_EQ(Earned(driver, 21), c.award21) << c.bonus;
        EXPECT_EQ(Earned(driver, 24), c.award24) << c.total;
        EXPECT_FALSE(Earned(driver, 22));
        EXPECT_EQ(m->BonusRounds(), 1);
    }
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    ScarvelleProbe* m = StartLawn(driver, 3);
    ASSERT_NE(m, nullptr);
    m->SetBonusRounds(9);
    m->RecordBonusStats();
    EXPECT_TRUE(Earned(driver, 22));
    EXPECT_FALSE(Earned(driver, 23));
    m->SetBonusRounds(24);
    m->RecordBonusStats();
    EXPECT_TRUE(Earned(driver, 23));
}

// The placement map is read only on the screen and only inside the map: a map smaller than the
// screen, points off the screen, and no map at all place nothing.
TEST(VideoSlotScarvelleLawnTest, ThePlacementLookUpReadsNoPixelOutsideTheMap) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    ScarvelleProbe* m = StartMachine(driver);
    ASSERT_NE(m, nullptr);
    // Without a map (its file failed to load) the lawn band takes ornaments and nothing else does.
    EXPECT_TRUE(m->IsPlaceable(0.5f, 0.7f)) << "no map: on the lawn";
    EXPECT_FALSE(m->IsPlaceable(0.5f, 0.3f)) << "no map: above the lawn";
    EXPECT_FALSE(m->IsPlaceable(0.5f, 0.9f)) << "no map: below the lawn";
    EXPECT_FALSE(m->IsPlaceable(1.5f, 0.7f)) << "no map: off the screen";
    VarnixImage image(100, 100, VarnixPixelFormat::RGBA8);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            image.SetPixel(x, y, {255, 0, 0, 255});
    auto map = std::make_unique<VarnixByteMap>();
    map->SetFromImage(image, true);
    m->SetPlacementMap(std::move(map));
    EXPECT_TRUE(m->IsPlaceable(50.5f / 1024.0f, 50.5f / 768.0f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& p : std::vector<std::array<float, 2>>{{0.5f, 0.7f},
                                                           {100.5f / 1024.0f, 0.01f},
                                                           {0.01f, 100.5f / 768.0f},
                                                           {-0.01f, 0.01f},
                                                           {0.01f, -0.5f},
                                                           {1.5f, 0.01f},
                                                           {nan, 0.01f},
                                                           {0.01f, nan}})
        EXPECT_FALSE(m->IsPlaceable(p[0], p[1])) << p[0] << "," << p[1];
    // The lawn map of the stand-in: red 255 only on the band.
    m->SetPlacementMap(LawnMap());
    EXPECT_TRUE(m->IsPlaceable(0.5f, 0.6f));
    EXPECT_FALSE(m->IsPlaceable(0.5f, 0.5f));
    EXPECT_FALSE(m->IsPlaceable(0.5f, 0.9f));
    EXPECT_FLOAT_EQ(VideoSlotScarvelle::LawnScale(VideoSlotScarvelle::LawnTop), 0.4f);
    EXPECT_NEAR(VideoSlotScarvelle::LawnScale(VideoSlotScarvelle::LawnBottom), 1.0f, 1e-5f);
}

// Developer outcome 2 stops the reels at row-1 stops 0, 0, 0, 4, 0 of the Real World strips, so
// the window (rows 1..4) is Jack Bonus Logo Queen / Jack Bonus King Logo / Jack Bonus Logo Queen /
// Queen Bonus Sphere Cherub / Ace Bonus Gnome Jack, with no Wild. The only runs of three or more
// from reel 1 are Jack on line 3 (rows 1 1 1 1 1: Jack Jack Jack Queen) and Logo on lines 10
// (3 4 3 4 3: Logo Logo Logo Cherub) and 14 (3 4 3 2 3: Logo Logo Logo Bonus); three Jacks and
// three Logos pay 5 each, the Bonus pays nothing on a line: 15 credits for each credit bet a line.
constexpr int64_t OutcomeTwoBaseWinPerLineCredit = 15;

// Leaving in the middle of the bonus pays the total with the amounts still in the air and the
// ornaments the wheel gave that are not placed yet; the bonus is recorded once.
// Leaving mid bonus pays the amounts still flying and the ornaments still to place, and plays the
// days still to come at once as the insta-spin does: the bonus pays at least the first day's whole
// segment, once, with the spin.
TEST(VideoSlotScarvelleLawnTest, LeavingMidBonusPaysTheAmountsStillFlyingAndPlaysTheDaysLeftAtOnce) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    ScarvelleProbe* m = StartBonusByOutcomeTwo(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    const int64_t betPerLine = m->GetBetPerLine();
    const int64_t totalBet = betPerLine * m->GetLinesPlayed();
    const int64_t base = OutcomeTwoBaseWinPerLineCredit * betPerLine;
    EXPECT_EQ(baseWin, base);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGame; }));
    m->SetPlacementMap(LawnMap());
    driver.Frame(40);
    ClickAt(*m, 0.5f, 0.5f); // welcome
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == LawnReadyToSpin; }));
    ClickAt(*m, 0.5f, 0.5f); // spin
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == LawnPlacing; }));
    const int kind = m->GetSegmentKind(m->GetSelectedSegment());
    const int count = m->GetSegmentCount(m->GetSelectedSegment());
    ASSERT_NE(kind, Special) << "no Special on day 1";
    ClickAt(*m, 0.5f, 0.7f);
    ASSERT_EQ(m->GetSpriteRecords().size(), 1u);
    EXPECT_EQ(m->GetOrnamentsToPlace(), count - 1);
    // One ornament in the air, count - 1 still to place: the whole segment is owed.
    const int64_t bonus = static_cast<int64_t>(count) * AwardInTotalBets[kind] * totalBet;
    EXPECT_EQ(m->GetBonusTotal(), 0);
    const int64_t cents = m->GetDenominationValue();
    const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
    driver.Leave();
    std::vector<uint8_t> record(112, 0);
    driver.Stats().ReadStats(VideoSlotScarvelle::GameId, driver.PlayerId(), record.data(), 112, false);
    const int64_t paid = static_cast<int64_t>(Get64(record, 104));
    EXPECT_GT(paid, bonus) << "the days left pay at least an ornament each";
    EXPECT_EQ(paid % totalBet, 0) << "every award is whole total bets";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), base + paid);
    // The bonus block and the counter of bonus rounds: one bonus of `paid`.
    EXPECT_EQ(record[80], 1);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), paid);
    EXPECT_TRUE(Earned(driver, 21)) << "five Bonus";
    // The $20 inserted were part of the balance all along; the seat's credits replace them.
    EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(), balanceBefore - 2000 + (credits + base + paid) * cents);
}

// Notice 5's Special not yet placed is owed when the spin is settled: 30 total bets on top of the
// total; the bonus is counted once however often the spin is evaluated.
TEST(VideoSlotScarvelleLawnTest, LeavingBeforeNoticeFivesSpecialIsPlacedPaysIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    ScarvelleProbe* m = StartLawn(driver, 3);
    ASSERT_NE(m, nullptr);
    m->SetBonusTotal(100);
    m->SetSegment(13, Special, 2);
    m->SelectSegment(13);
    m->SetNoticeIndex(5);
    m->ForceBonusState(LawnNoticeShown);
    m->ResolveNotice();
    ASSERT_EQ(m->GetBonusState(), LawnPlacing);
    ASSERT_EQ(m->GetOrnamentsToPlace(), 1);
    m->ClearWins();
    m->EvaluateScatters();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 100 + 30 * TotalBet);
    EXPECT_EQ(m->BonusRounds(), 1);
    m->ClearWins();
    m->EvaluateScatters();
    EXPECT_TRUE(m->GetWins().empty());
    EXPECT_EQ(m->BonusRounds(), 1);
}

// A placement map that failed to load leaves the lawn band to take the ornaments, so placing ends.
TEST(VideoSlotScarvelleLawnTest, WithoutThePlacementMapTheLawnBandTakesOrnaments) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    ScarvelleProbe* m = StartMachine(driver);
    ASSERT_NE(m, nullptr);
    m->SetWindowWithBonus(3);
    m->EnterBonusScreenForTest();
    m->StartBonusGame();
    m->SetSegment(4, Frog, 2);
    m->SelectSegment(4);
    m->SetOrnamentsToPlace(2);
    m->ForceBonusState(LawnPlacing);
    ClickAt(*m, 0.5f, 0.3f); // above the lawn
    EXPECT_EQ(m->GetOrnamentsToPlace(), 2);
    ClickAt(*m, 0.5f, 0.6f);
    ClickAt(*m, 0.5f, 0.8f);
    EXPECT_EQ(m->GetOrnamentsToPlace(), 0);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == LawnNight; }));
    EXPECT_EQ(m->GetBonusTotal(), 2 * 3 * TotalBet);
}

// A notice's award shown but not yet in the total is paid with the bonus when the spin is settled.
TEST(VideoSlotScarvelleLawnTest, ANoticeAwardNotYetLandedIsPaidWithTheBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    ScarvelleProbe* m = StartLawn(driver, 3);
    ASSERT_NE(m, nullptr);
    m->SetBonusTotal(100);
    m->MarkNoticesUsedBut(4);
    m->ForceBonusState(LawnNoticeShown);
    m->ShowNotice();
    m->ClearWins();
    m->EvaluateScatters();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 100 + 15 * TotalBet);
    EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:" + FormatMoney(100 + 15 * TotalBet, MoneyFormatUnitsNoSymbol));
    // Paid once only.
    m->ClearWins();
    m->EvaluateScatters();
    EXPECT_TRUE(m->GetWins().empty());
}

// The developer's insta-spin plays the bonus by its rules at once and pays it with the spin,
// switched on while the trigger shows or in the middle of the bonus screen.
TEST(VideoSlotScarvelleLawnTest, InstaSpinPlaysTheBonusAtOnce) {
    for (bool midBonus : {false, true}) {
        SCOPED_TRACE(midBonus ? "switched on in the bonus screen" : "switched on while the trigger shows");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        int64_t credits = 0;
        int64_t baseWin = 0;
        ScarvelleProbe* m = StartBonusByOutcomeTwo(driver, credits, baseWin);
        ASSERT_NE(m, nullptr);
        int64_t landed = 0;
        if (midBonus) {
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGame; }));
            m->SetPlacementMap(LawnMap());
            driver.Frame(40);
            ClickAt(*m, 0.5f, 0.5f);
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == LawnReadyToSpin; }));
            ClickAt(*m, 0.5f, 0.5f);
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == LawnPlacing; }));
            ClickAt(*m, 0.5f, 0.7f);
            landed = AwardInTotalBets[m->GetSegmentKind(m->GetSelectedSegment())] * m->GetBetPerLine() * 40;
        }
        m->SetInstaSpin(true);
        ASSERT_TRUE(
            FramesUntil(driver, [m] { return m->GetPhase() == PhaseShowingWin || m->GetPhase() == PhaseReady; }));
        m->SetInstaSpin(false);
        const int64_t total = m->GetBonusTotal();
        const int64_t totalBet = m->GetBetPerLine() * m->GetLinesPlayed();
        // Day 1 has no Special, so it places at least one Sphere; a later Special day may pay nothing.
        EXPECT_GE(total, totalBet) << "day 1 pays at least one Sphere";
        EXPECT_GE(total, landed);
        EXPECT_EQ(total % totalBet, 0) << "awards are whole total bets";
        EXPECT_EQ(m->GetDaysDone(), 7);
        EXPECT_TRUE(m->GetSpriteRecords().empty());
        EXPECT_TRUE(m->GetPlacedOrnaments().empty());
        driver.Frame(5);
        EXPECT_EQ(m->GetCredits() + m->GetPendingWin(), credits + baseWin + total);
        EXPECT_EQ(m->BonusRounds(), 1);
        bool listed = false;
        for (const WinRecord& w : m->GetWins())
            listed = listed || w.text == "Bonus Paid:" + FormatMoney(static_cast<int>(total), MoneyFormatUnitsNoSymbol);
        EXPECT_TRUE(listed);
    }
}
