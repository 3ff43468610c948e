// The Ravolet machine's feature hooks and its scatter pick: the triggers of every feature kind, the
// trigger times, the developer outcomes played through to their
// payment, the pick's prizes by the scatters in view, the 900-credit pick, the wait for the
// scatter's animation, and the mouse-over sound.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "engine/GUIEvent.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/ScriptedMovieDecoder.h"
#include "tests/machines/downloads/Ravolet/RavoletFeatureProbe.h"
#include "tests/machines/downloads/Ravolet/RavoletHandLedger.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using V = VideoSlotRavolet;
constexpr RavoletProbe::Window FourScatters{{{0, 1, 2, Sc, 4}, {Sc, 5, 6, 7, Sc}, {0, Sc, 2, 3, 4}}};
constexpr RavoletProbe::Window FiveScatters{{{0, 1, Sc, Sc, 4}, {Sc, 5, 6, 7, Sc}, {0, Sc, 2, 3, 4}}};
int CountSound(const RavoletFeatureProbe& m, const std::string& file) {
    const auto& played = m.GetFeatureSoundsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
}

// Frames until the machine's phase is `phase` (false after `maxFrames`).
bool FramesUntilPhase(HeadlessMachineDriver& driver, const RavoletFeatureProbe& m, int phase, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && m.GetPhase() != phase; ++i)
        driver.Frame();
    return m.GetPhase() == phase;
}

} // namespace

TEST(VideoSlotRavoletFeaturesTest, EveryFeatureTriggersAndOnlyThePrisonersMovesShowNoTrigger) {
    struct Case {
        const char* name;
        RavoletProbe::Window window;
        bool freeSpins;
        int kind;
        int triggerMs;
    };
    const Case cases[] = {
        {"three scatters", ThreeScatters, false, V::RavoletScatterPick, 3000},
        {"towers", Towers, false, V::RavoletTowerBonus, 3000},
        {"free-spin pair", FreeSpinPair, false, V::RavoletFreeSpinStart, 3000},
        {"free spins, prisoner off the reels", ThreeScatters, true, V::RavoletPrisonerMove, 0},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<RavoletFeatureProbe>();
    m->SetInstant(true); // the developer's insta-spin does not shorten this machine's triggers
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        m->SetInFreeSpins(c.freeSpins);
        m->SetFeatureKind(V::RavoletChase);
        EXPECT_TRUE(m->CheckInGameBonusTrigger());
        EXPECT_EQ(m->GetFeatureKind(), c.kind);
        EXPECT_EQ(m->GetInGameBonusTriggerTime(), c.triggerMs);
    }
    // The chase is the extra feature after every free spin, while it is due, and shows no trigger.
    struct ChaseCase {
        bool freeSpins, due, starts;
    };
    for (const ChaseCase& c : {ChaseCase{true, true, true}, ChaseCase{true, false, false}, ChaseCase{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.freeSpins << c.due);
        m->SetInFreeSpins(c.freeSpins);
        m->SetChaseDue(c.due);
        m->SetFeatureKind(V::RavoletScatterPick);
        EXPECT_EQ(m->CheckExtraFeatureTrigger(), c.starts);
        EXPECT_EQ(m->GetFeatureKind(), c.starts ? V::RavoletChase : V::RavoletScatterPick);
    }
    EXPECT_EQ(m->GetExtraFeatureTriggerTime(), 0);
    EXPECT_EQ(m->GetBonusGameTriggerTime(), 0);
}

// Developer outcome 4 shows the free-spin prisoner and cop: the free spins' trigger shows, and the
// spin waits for their end to be paid (played through in VideoSlotRavoletChaseTest).
TEST(VideoSlotRavoletFeaturesTest, DeveloperOutcomeFourShowsTheFreeSpinsTriggerAndHoldsTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<RavoletFeatureProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t credits = m->CreditMeter();
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_3));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    ASSERT_TRUE(FramesUntilPhase(driver, *m, PhaseInGameBonusTriggered));
    const auto window = m->GetWindow();
    ASSERT_EQ(window[1][0], FP);
    ASSERT_EQ(window[1][4], FC);
    EXPECT_EQ(m->GetFeatureKind(), V::RavoletFreeSpinStart);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins().front().text, "Free Spins Paid:0");
    EXPECT_EQ(m->GetWins().front().symbols, (std::vector<int32_t>{FC, FP}));
    EXPECT_EQ(m->CreditMeter(), credits - m->GetBetPerLine() * m->GetLinesPlayed());
    ASSERT_TRUE(FramesUntilPhase(driver, *m, PhaseInGameBonus));
    EXPECT_EQ(m->GetScreen(), ScreenInGameBonus);
    EXPECT_GE(m->GetBonusStep(), 17) << "the chase intro";
    EXPECT_LE(m->GetBonusStep(), 20);
}

// Developer outcome 3 (three to five scatters): the trigger shows for 3000 ms, the pick waits for
// a click, and the spin is paid with its lines and "In Game Bonus Paid:" once.
TEST(VideoSlotRavoletFeaturesTest, DeveloperOutcomeThreePlaysTheScatterPickAndPaysItWithTheSpin) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 3303;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<RavoletFeatureProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t credits = m->CreditMeter();
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_2));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    ASSERT_TRUE(FramesUntilPhase(driver, *m, PhaseInGameBonusTriggered));
    int shownFrames = 0;
    for (; shownFrames < 1000 && m->GetPhase() == PhaseInGameBonusTriggered; ++shownFrames)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
    EXPECT_GE(shownFrames * 16, 3000);
    EXPECT_LE(shownFrames * 16, 3000 + 2 * 16);
    EXPECT_EQ(m->GetFeatureKind(), V::RavoletScatterPick);
    EXPECT_EQ(m->GetBonusStep(), 2);
    EXPECT_EQ(m->GetScatterStatusText(), "CLICK A SCATTER SYMBOL");
    const auto window = m->GetWindow();
    int scatters = 0;
    for (const auto& row : window)
        scatters += static_cast<int>(std::count(row.begin(), row.end(), Sc));
    ASSERT_GE(scatters, 3);
    // Nothing but the click moves the pick on.
    driver.Frame(600);
    EXPECT_EQ(m->GetBonusStep(), 2);
    m->PointAtCell(1, 2);
    m->ClickPick();
    EXPECT_EQ(m->GetBonusStep(), 3);
    EXPECT_EQ(m->GetSelection(), 1);
    const int bet = m->GetBetPerLine();
    const int lines = m->GetLinesPlayed();
    const int64_t prize = m->GetScatterPrize(1);
    ASSERT_TRUE(FramesUntilPhase(driver, *m, PhaseShowingWin));
    EXPECT_TRUE(m->IsScatterCheckOff());
    const std::string paid = "In Game Bonus Paid:" + std::to_string(prize * bet * lines);
    int records = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text == paid) ++records;
    EXPECT_EQ(records, 1);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(),
              credits - bet * lines + RavoletHandLedger::BaseGamePay(window, bet, lines) + prize * bet * lines);
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 112), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 128), static_cast<uint64_t>(prize * bet * lines));
    EXPECT_EQ(LittleEndian::Get32(session, 88), 0u);
}

TEST(VideoSlotRavoletFeaturesTest, ThePrizesDependOnTheScattersInView) {
    struct Case {
        RavoletProbe::Window window;
        int low, high;
    };
    const Case cases[] = {{ThreeScatters, 1, 4}, {FourScatters, 10, 30}, {FiveScatters, 50, 150}};
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletFeatureProbe>();
    m->SetBetAndLines(1, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        m->SetWindow(c.window);
        m->SetFeatureKind(V::RavoletScatterPick);
        std::set<int> seen;
        for (int round = 0; round < 1000; ++round) {
            m->StartInGameBonusScreen();
            for (int reel = 0; reel < 5; ++reel)
                seen.insert(m->GetScatterPrize(reel));
        }
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.high);
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1);
    }
}

// 15 lines at 5 a line and a prize of 12: 900 credits, on the status line and in the record, and
// the pick's round in the scatter block.
TEST(VideoSlotRavoletFeaturesTest, APrizeOfTwelveAtFifteenLinesOfFivePaysNineHundred) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletFeatureProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(5, 15);
    m->SetWindow(FourScatters);
    m->SetFeatureKind(V::RavoletScatterPick);
    m->StartInGameBonusScreen();
    m->SetScatterPrize(4, 12);
    m->PointAtCell(4, 2);
    m->ClickPick();
    ASSERT_EQ(m->GetSelection(), 4);
    for (int i = 0; i < 1000 && m->GetBonusStep() != 5; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetBonusStep(), 5);
    EXPECT_EQ(m->GetScatterStatusText(), "SCATTER WIN: 900");
    for (int i = 0; i < 1000 && m->GetBonusStep() != 0; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetInGameBonusTotal(), 900);
    ASSERT_FALSE(m->GetWins().empty());
    const WinRecord& record = m->GetWins().front();
    EXPECT_EQ(record.text, "In Game Bonus Paid:900");
    EXPECT_EQ(record.amount, 900);
    EXPECT_EQ(record.symbols, std::vector<int32_t>{Sc});
    EXPECT_EQ(m->GetPhase(), PhaseShowingWin);
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 112), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 120), 900u);
    EXPECT_EQ(LittleEndian::Get64(session, 128), 900u);
    // Four scatters and a prize of 12: the first prize sound.
    EXPECT_EQ(CountSound(*m, "Bonus/Scatter/RavoletScatterMult1.ogg"), 1);
}

// The picked scatter's animation ends the reveal on its last frame; a missing animation, or a movie
// that stops before it, does not hold the pick up.
TEST(VideoSlotRavoletFeaturesTest, TheRevealWaitsForTheScatterMovieUnlessItIsMissingOrStops) {
    struct Case {
        const char* name;
        int frames; // 0: no animation
        bool stopEarly;
        uint32_t minMs, maxMs; // from the click to the prize shown
    };
    // 20 frames at the scripted decoder's 25 a second: frame 19 after 760 ms.
    const Case cases[] = {{"missing", 0, false, 0, 40}, {"20 frames", 20, false, 700, 840}, {"stopped", 20, true, 0, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::SetMovieDecoderFactory([&c]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(c.frames, 16, 16);
        });
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<RavoletFeatureProbe>();
        if (c.frames > 0) m->LoadScatterMovie();
        m->SetBetAndLines(1, 15);
        m->SetWindow(ThreeScatters);
        m->SetFeatureKind(V::RavoletScatterPick);
        m->StartInGameBonusScreen();
        m->PointAtCell(0, 2);
        m->ClickPick();
        ASSERT_EQ(m->GetBonusStep(), 3);
        driver.Frame();
        if (c.stopEarly && m->ScatterAnimation().GetVideo()) m->ScatterAnimation().GetVideo()->Stop();
        uint32_t ms = 16;
        for (int i = 0; i < 200 && m->GetBonusStep() == 3; ++i, ms += 16)
            driver.Frame();
        EXPECT_EQ(m->GetBonusStep(), 4);
        EXPECT_GE(ms, c.minMs);
        EXPECT_LE(ms, c.maxMs);
        driver.Leave();
    }
    Platform::SetMovieDecoderFactory(nullptr);
}

TEST(VideoSlotRavoletFeaturesTest, TheMouseOverSoundPlaysOncePerScatterReached) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletFeatureProbe>();
    m->SetBetAndLines(1, 15);
    m->SetWindow(ThreeScatters);
    m->SetFeatureKind(V::RavoletScatterPick);
    m->StartInGameBonusScreen();
    const std::string over = "Bonus/RavoletMouseOver.ogg";
    m->PointAtCell(0, 2);
    driver.Frame(5);
    EXPECT_EQ(m->GetSelection(), 0);
    EXPECT_EQ(CountSound(*m, over), 1);
    m->PointAtCell(3, 1);
    driver.Frame(5);
    EXPECT_EQ(m->GetSelection(), 3);
    EXPECT_EQ(CountSound(*m, over), 2);
    m->PointAway();
    driver.Frame();
    EXPECT_EQ(m->GetSelection(), -1);
    // A click off the scatters picks nothing.
    m->ClickPick();
    EXPECT_EQ(m->GetBonusStep(), 2);
    EXPECT_EQ(CountSound(*m, over), 2);
}

TEST(VideoSlotRavoletFeaturesTest, TheReelsPanelsReleasePicksTheScatterUnderThePointer) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 3303;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<RavoletFeatureProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_2));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    ASSERT_TRUE(FramesUntilPhase(driver, *m, PhaseInGameBonus));
    ASSERT_EQ(m->GetBonusStep(), 2);
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    // The bonus round's panel is not the pick's: nothing happens.
    m->PointAtCell(1, 2);
    event.controlName = "BonusRoundInputPanel";
    VideoSlotRavolet::GUIEventCallback(m, event);
    EXPECT_EQ(m->GetBonusStep(), 2);
    event.controlName = "OnReelsSpecialInputPanel";
    VideoSlotRavolet::GUIEventCallback(m, event);
    EXPECT_EQ(m->GetBonusStep(), 3);
    EXPECT_EQ(m->GetSelection(), 1);
}
