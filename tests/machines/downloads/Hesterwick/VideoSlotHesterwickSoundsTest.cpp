// The Hesterwick machine's sounds: a letter's cue as its reel stops, the win sound of the largest
// fruit, wild or scatter win (bars, dabbers, cards and the bonus record make none), the counter
// tiers by the win in total bets, the names the engine asks for, and every sample opened on a file
// of the stand-in manifest.
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

#include "engine/VarnixSample.h"
#include "platform/TestSoundDevice.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Hesterwick/HesterwickProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using V = VideoSlotHesterwick;
const std::string SoundRoot = "Slots/Downloads/Downloads09/Hesterwick/Sounds/";
const std::string Sounds = std::string("../../") + SoundRoot;

HeadlessMachineDriver::Options WithMachineSounds() {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    for (const std::string& path : ManifestPaths(ManifestName))
        if (path.rfind(SoundRoot, 0) == 0) options.soundFiles.push_back(path);
    return options;
}

int Starts(HeadlessMachineDriver& driver, const VarnixSample* sample) {
    if (!sample) return -1;
    const Platform::TestSoundDevice::Voice* voice = driver.Sound()->FindVoice(sample->GetStream());
    return voice ? voice->startCount : -1;
}

WinRecord Win(int kind, std::vector<int32_t> symbols, int32_t amount) {
    WinRecord w;
    w.kind = kind;
    w.line = kind == WinKindPayline ? 0 : -1;
    w.count = 3;
    w.symbols = std::move(symbols);
    w.amount = amount;
    return w;
}

} // namespace

TEST(VideoSlotHesterwickSoundsTest, EverySampleOpensOnAFileOfTheManifest) {
    HeadlessMachineDriver driver(WithMachineSounds());
    auto* m = driver.Start<HesterwickProbe>();
    ASSERT_TRUE(driver.Load());
    for (int i = 0; i < V::MachineSampleCount; ++i) {
        ASSERT_NE(m->GetMachineSample(i), nullptr) << i;
        EXPECT_GE(Starts(driver, m->GetMachineSample(i)), 0) << "sample " << i << " has no voice";
    }
    EXPECT_EQ(m->GetSoundName(0), Sounds + "HWIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "HWLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "HWReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "HWStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "HWWild.ogg");
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ(m->GetFeatureSymbolSoundName(s), s >= 7 && s <= 11 ? Sounds + "HWBonus.ogg" : "") << s;
    m->ReleaseSounds();
    for (int i = 0; i < V::MachineSampleCount; ++i)
        EXPECT_EQ(m->GetMachineSample(i), nullptr) << i;
}

// As a reel stops, its letter in view plays that letter's cue; a reel without its letter plays none.
TEST(VideoSlotHesterwickSoundsTest, ALandingLetterPlaysItsCue) {
    HeadlessMachineDriver driver(WithMachineSounds());
    auto* m = driver.Start<HesterwickProbe>();
    ASSERT_TRUE(driver.Load());
    m->ShowStops({4, 9, 4, 0, 4}); // B, N and O in view
    for (int reel = 0; reel < 5; ++reel) {
        std::vector<int> before;
        for (int i = 0; i < 5; ++i)
            before.push_back(Starts(driver, m->GetMachineSample(V::TriggerSampleFirst + i)));
        m->SetReelDueToStop(reel);
        m->PlayReelStopSound(reel);
        for (int i = 0; i < 5; ++i) {
            const bool expected = i == reel && (reel == 0 || reel == 2 || reel == 4);
            EXPECT_EQ(Starts(driver, m->GetMachineSample(V::TriggerSampleFirst + i)),
                      before[static_cast<size_t>(i)] + (expected ? 1 : 0))
                << "reel " << reel + 1 << " cue " << i;
        }
    }
}

TEST(VideoSlotHesterwickSoundsTest, TheLargestSoundedWinChoosesTheSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    struct Case {
        std::vector<WinRecord> wins;
        std::string sound;
    } cases[] = {
        {{Win(WinKindPayline, {0, 1, 2}, 500)}, ""}, // a bar win alone
        {{Win(WinKindPayline, {14}, 50), Win(WinKindPayline, {15}, 60)}, ""},
        {{Win(WinKindScatterAnywhere, {7, 8, 9, 10, 11}, 900)}, ""}, // the bonus record
        {{Win(WinKindPayline, {3}, 25), Win(WinKindPayline, {0, 1, 2}, 500)}, "HWCherries.ogg"},
        {{Win(WinKindPayline, {4}, 75), Win(WinKindPayline, {6}, 75)}, "HWDollarSign.ogg"}, // ties keep the first
        {{Win(WinKindPayline, {5}, 35), Win(WinKindPayline, {6}, 50)}, "HWPlum.ogg"},
        {{Win(WinKindPayline, {6}, 50), Win(WinKindScatterAnywhere, {13}, 100)}, "HWScatter.ogg"},
        {{Win(WinKindPayline, {12}, 100), Win(WinKindPayline, {5}, 35)}, "HWWild.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        m->ClearWinList();
        for (const WinRecord& w : c.wins)
            m->AddWinRecord(w);
        // A wild win's own sound clears the wild-win flag, so the wild sound plays once.
        m->SetWildWinFlag();
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? "" : Sounds + c.sound);
        EXPECT_EQ(m->WildWinFlag(), c.sound != "HWWild.ogg");
    }
}

// The counter by the win in total bets (20 lines at 1): the jackpot stingers above 24 and 99, the
// counter loops 2..5 from 5, 10, 15 and 20.
TEST(VideoSlotHesterwickSoundsTest, TheCounterTierFollowsTheWinInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    struct Case {
        int64_t ratio;
        const char* end;
        const char* loop;
        double period;
    } cases[] = {
        {0, "HWStinger.ogg", "HWCounterLoop1.ogg", 526},
        {4, "HWStinger.ogg", "HWCounterLoop1.ogg", 526},
        {5, "HWStinger.ogg", "HWCounterLoop2.ogg", 526},
        {9, "HWStinger.ogg", "HWCounterLoop2.ogg", 526},
        {10, "HWStinger.ogg", "HWCounterLoop3.ogg", 526},
        {14, "HWStinger.ogg", "HWCounterLoop3.ogg", 526},
        {15, "HWStinger.ogg", "HWCounterLoop4.ogg", 526},
        {20, "HWStinger.ogg", "HWCounterLoop5.ogg", 526},
        {24, "HWStinger.ogg", "HWCounterLoop5.ogg", 526},
        {25, "HWSmallJackStinger.ogg", "HWSmallJackLoop.ogg", 431},
        {99, "HWSmallJackStinger.ogg", "HWSmallJackLoop.ogg", 431},
        {100, "HWLargeJackStinger.ogg", "HWLargeJackLoop.ogg", 461},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        m->ResetCreditCounter();
        m->SetPendingWin(c.ratio * 20 + 19);
        m->Stinger();
        EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + c.end);
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + c.loop);
        EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, c.period);
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "HWCounterLoop1.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "HWStinger.ogg");
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 526);
    // No bet, no stinger: the counter stays as it was.
    m->SetBetAndLines(0, 20);
    m->SetPendingWin(5000);
    m->Stinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "HWCounterLoop1.ogg");
}
