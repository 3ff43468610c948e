// The Fobrinet machine's sounds and the scatter bonus's running total: the bonus-trigger sounds rise
// one a reel along a bonus run from reel 1, the win sound of the largest line win (never the bonus
// or the scatter), the counter sounds by the win's size with a counter loop never drawn twice in a
// row, and "Total:" with the bonus's total on its screen.
#include "machines/downloads/Fobrinet/VideoSlotFobrinet.h"

#include "FobrinetProbe.h"
#include "engine/VarnixTextArea.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string Sounds = "../../Slots/Downloads/Downloads09/Fobrinet/Sounds/";

WinRecord Win(int kind, int symbol, int amount) {
    WinRecord w;
    w.kind = kind;
    w.line = kind == WinKindPayline ? 0 : -1;
    w.count = 3;
    w.symbols = {symbol};
    w.amount = amount;
    return w;
}

std::vector<std::string> TriggerSounds(const FobrinetProbe& m) {
    std::vector<std::string> played;
    for (const std::string& s : m.GetOwnSoundsPlayed())
        if (s.rfind("FobrinetBonusTrig", 0) == 0) played.push_back(s);
    return played;
}

} // namespace

// Bonus symbols on reels 1..3 of line 2 and on reel 5: the first three reels sound BonusTrig1..3;
// reel 5 does not (reel 4 broke the run). Bonus symbols from reel 2 sound nothing.
TEST(VideoSlotFobrinetSoundsTest, BonusTriggerSoundsFollowARunFromReelOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FobrinetProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetWindow({{{1, 1, 1, 9, 1}, {6, 6, 6, 5, 6}, {5, 5, 5, 8, 5}}});
    m->SetFeatureStopSoundCount(0);
    for (int reel = 0; reel < 5; ++reel)
        m->PlayReelStopSound(reel);
    EXPECT_EQ(TriggerSounds(*m),
              (std::vector<std::string>{"FobrinetBonusTrig1.ogg", "FobrinetBonusTrig2.ogg", "FobrinetBonusTrig3.ogg"}));
    EXPECT_EQ(m->FeatureStopSoundCount(), 3);
    const size_t before = TriggerSounds(*m).size();
    m->SetWindow({{{6, 1, 1, 1, 6}, {6, 6, 6, 5, 6}, {5, 5, 5, 8, 5}}});
    m->SetFeatureStopSoundCount(0);
    for (int reel = 0; reel < 5; ++reel)
        m->PlayReelStopSound(reel);
    EXPECT_EQ(TriggerSounds(*m).size(), before);
}

TEST(VideoSlotFobrinetSoundsTest, TheWinSoundIsTheLargestLineWinsSymbol) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FobrinetProbe>();
    ASSERT_TRUE(driver.Load());
    // The bonus's and the scatter's records never sound, however large.
    m->SetWinsForTest({Win(WinKindPayline, 0, 10), Win(WinKindPayline, 1, 500), Win(WinKindScatterAnywhere, 11, 900),
                       Win(WinKindPayline, 2, 40)});
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "FobrinetBust.ogg");
    m->SetWinsForTest({Win(WinKindPayline, 9, 50), Win(WinKindPayline, 10, 200)});
    m->ClearWildWinFlag();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "FobrinetWild.ogg");
    m->SetWinsForTest({Win(WinKindScatterAnywhere, 11, 900), Win(WinKindPayline, 1, 500)});
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->SetWinsForTest({Win(WinKindPayline, 6, 30), Win(WinKindPayline, 7, 30)});
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "FobrinetFobrinet.ogg") << "the first of equal wins";
}

// 100 total bets or more: the large jackpot sounds; 25 or more: the small; less: the stinger with one
// of three counter loops, never the same twice in a row.
TEST(VideoSlotFobrinetSoundsTest, CounterSoundsGoByTheWinsSize) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FobrinetProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetPendingWin(100 * 20);
    m->PlayWinStinger();
    EXPECT_EQ(m->Counter().loopSoundName, Sounds + "FobrinetLargeJackLoop.ogg");
    EXPECT_EQ(m->Counter().endSoundName, Sounds + "FobrinetLargeJackStinger.ogg");
    EXPECT_DOUBLE_EQ(m->Counter().loopLength, 315.0);
    m->SetPendingWin(99 * 20);
    m->PlayWinStinger();
    EXPECT_EQ(m->Counter().loopSoundName, Sounds + "FobrinetSmallJackLoop.ogg");
    EXPECT_EQ(m->Counter().endSoundName, Sounds + "FobrinetSmallJackStinger.ogg");
    EXPECT_DOUBLE_EQ(m->Counter().loopLength, 322.0);
    std::string last;
    for (int i = 0; i < 30; ++i) {
        m->SetPendingWin(24 * 20 + 19);
        m->PlayWinStinger();
        const std::string loop = m->Counter().loopSoundName;
        EXPECT_EQ(m->Counter().endSoundName, Sounds + "FobrinetStinger.ogg");
        EXPECT_DOUBLE_EQ(m->Counter().loopLength, 400.0);
        EXPECT_TRUE(loop == Sounds + "FobrinetCounterLoop1.ogg" || loop == Sounds + "FobrinetCounterLoop2.ogg" ||
                    loop == Sounds + "FobrinetCounterLoop3.ogg")
            << loop;
        EXPECT_NE(loop, last) << i;
        EXPECT_EQ(loop, Sounds + "FobrinetCounterLoop" + std::to_string(m->LastCounterLoopForTest() + 1) + ".ogg");
        last = loop;
        EXPECT_TRUE(m->Counter().playEndSound);
    }
}

TEST(VideoSlotFobrinetSoundsTest, TheBonusScreenShowsItsRunningTotal) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<FobrinetProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInGameBonusTotalForTest(1234);
    driver.Draw().BeginFrame();
    m->DrawInGameBonusScreen();
    ASSERT_NE(m->StatusText(), nullptr);
    EXPECT_EQ(m->StatusText()->GetText(), "Total:1234");
    const VarnixColour colour = m->StatusText()->GetTextColour();
    EXPECT_FLOAT_EQ(colour.r, 253.0f / 255.0f);
    EXPECT_FLOAT_EQ(colour.g, 140.0f / 255.0f);
    EXPECT_FLOAT_EQ(colour.b, 0.0f);
    EXPECT_GT(driver.Draw().GetQuads().size(), 0u);
}
