// The Bastrel machine's sounds: the engine's by name, the win's symbol sound (the largest win's, an
// Encore first in a gig), the Bonus symbols' build-up on reels 1, 3 and 5 and the Encore's as the
// reels stop (reel 5 held 4000 ms longer after Bonus symbols on reels 1 and 3), and the crowd count's
// loop and milestone fanfare in order.
#include "machines/downloads/Bastrel/BastrelProbe.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"

#include "engine/VarnixRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace BastrelTesting;

namespace {

using Window = BastrelProbe::Window;

// Names and evaluation are asked of a machine that is started but not loaded. The tests below that
// play sounds or run frames call Load first and stop if it fails.
TEST(VideoSlotBastrelSoundsTest, SoundsByName) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    const std::string folder = K::SoundFolder;
    EXPECT_EQ(m->GetSoundName(0), folder + "BastrelIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), folder + "BastrelLeverPull.ogg");
    // An index without a sound gives an empty name, not the bare folder, so a caller can test for
    // emptiness.
    EXPECT_EQ(m->GetSoundName(3), "");
    // Index 2 may answer with any of three files, so it is asked thirty times. Each answer must be
    // one of the three, but the loop does not require that all three turn up.
    for (int i = 0; i < 30; ++i) {
        const std::string stop = m->GetSoundName(2);
        EXPECT_TRUE(stop == folder + "BastrelReelStop1.ogg" || stop == folder + "BastrelReelStop2.ogg" ||
                    stop == folder + "BastrelReelStop3.ogg")
            << stop;
    }
    EXPECT_EQ(m->GetReelSpinLoopName(), folder + "BastrelStoryboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), folder + "BastrelSpinMusic.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), folder + "BastrelWild.ogg");
    EXPECT_EQ(m->GetTriggerSoundName(), folder + "BastrelReelSlowDown.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bo), folder + "BastrelBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Sc), "");
    // The largest win's symbol; a wild run sounds as the Wild; the Drums and Scatter play loops instead.
    m->SetBetAndLines(1, Lines);
    // An empty sound stands for a win without a one-shot name; the check below then expects an
    // empty string without the folder in front. W2, W, Logo, Logo, Logo counts as five Logos, so
    // the Logo sounds although wilds lead the run.
    const struct {
        BastrelProbe::Stops line;
        const char* sound;
    } cases[] = {{{Ace, Ace, Ace, Jack, Jack}, "BastrelA.ogg"},   {{Jack, Jack, Jack, Ace, Ace}, "BastrelJ.ogg"},
                 {{King, King, King, Ace, Ace}, "BastrelK.ogg"},  {{Logo, Logo, Logo, Ace, Ace}, "BastrelLogo.ogg"},
                 {{Nine, Nine, Ace, Jack, Jack}, "Bastrel9.ogg"}, {{Queen, Queen, Queen, Ace, Ace}, "BastrelQ.ogg"},
                 {{Ten, Ten, Ace, Jack, Jack}, "Bastrel10.ogg"},  {{W, W, W, Nine, Nine}, "BastrelWild.ogg"},
                 {{W2, W, Logo, Logo, Logo}, "BastrelLogo.ogg"},  {{Drums, Drums, Drums, Ace, Ace}, ""}};
    for (const auto& c : cases) {
        m->RunLine(c.line);
        EXPECT_EQ(m->GetWinSoundName(), *c.sound ? folder + c.sound : std::string()) << c.sound;
    }
    m->RunLine({Amp, Amp, Amp, Ace, Ace});
    const std::string amp = m->GetWinSoundName();
    // Only the first 14 characters after the folder are compared, the length of "BastrelAmpLoop",
    // so whatever follows them in the file name is left open.
    EXPECT_EQ(amp.substr(0, folder.size() + 14), folder + "BastrelAmpLoop");
    m->ClearWinList();
    EXPECT_EQ(m->GetWinSoundName(), "") << "no win, no sound";
    // In a gig an Encore in view sounds first.
    m->SetInFreeSpins(true);
    // The three Aces on the top row are a win in their own right, so the Encore on reel 5 has to
    // take precedence over a symbol that would otherwise give the sound.
    m->SetWindow({{{Ace, Ace, Ace, Jack, En}, {Jack, Queen, King, Ace, Queen}, {Ten, Ten, Drums, Logo, Amp}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), folder + "BastrelEncore.ogg");
}

TEST(VideoSlotBastrelSoundsTest, BonusSymbolsBuildUpOnReelsOneThreeAndFiveAndEncoresSoundInAGig) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    ASSERT_TRUE(driver.Load());
    // Reel 2 shows a Bonus symbol as well, but it must add nothing: five stops give three sounds,
    // from reels 1, 3 and 5.
    m->SetWindow({{{Bo, Ace, Drums, Ace, Jack}, {Ace, Bo, Bo, Drums, Ace}, {King, King, Queen, King, Bo}}});
    for (int reel = 0; reel < 5; ++reel)
        m->PlayReelStopSound(reel);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<std::string>{"BastrelBonusTrig1.ogg", "BastrelBonusTrig2.ogg", "BastrelBonusTrig3.ogg"}));
    m->ClearOwnSounds();
    // Reel indexes start at 0, so 3 is reel 4, the last to stop before the one that may be held.
    m->OnReelStopped(3);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<std::string>{"BastrelReelSlowDown.ogg in"}))
        << "Bonus symbols on reels 1 and 3 as reel 4 stops";
    m->ClearOwnSounds();
    // Reel 1 has lost its Bonus symbol while reels 3 and 5 keep theirs. Neither the slow-down nor
    // the second or third build-up sound may play, since the chain is broken at its first step.
    m->SetWindow({{{Ace, Ace, Bo, Ace, Jack}, {Ace, Bo, Ace, Drums, Ace}, {King, King, Queen, King, Bo}}});
    m->OnReelStopped(3);
    for (int reel = 0; reel < 5; ++reel)
        m->PlayReelStopSound(reel);
    EXPECT_TRUE(m->GetOwnSoundsPlayed().empty()) << "each step needs the reels before it";
    m->SetInFreeSpins(true);
    m->SetWindow({{{Ace, Ace, Drums, Ace, En}, {Ace, King, Ace, Drums, Ace}, {King, King, Queen, King, Jack}}});
    m->PlayReelStopSound(4);
    ASSERT_EQ(m->GetOwnSoundsPlayed().size(), 1u);
    // The 17 characters are the length of "BastrelEncoreTrig"; the rest of the name is not
    // checked.
    EXPECT_EQ(m->GetOwnSoundsPlayed()[0].substr(0, 17), "BastrelEncoreTrig");
}

TEST(VideoSlotBastrelSoundsTest, TheCrowdCountLoopsWhileCountingAndPausesForAMilestone) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, Lines);
    // Starting five fans short puts the milestone in the middle of the ten, so five are still to
    // be counted after the popup and the loop has to start a second time.
    m->SetFans(K::FanLevelThresholds[1] - 5);
    m->SetGig(K::GigKindSellOut, K::VenueBar);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(0);
    m->SetFreeSpinTotal(40); // 10 fans, counted one by one: level 1 on the fifth
    m->ClearOwnSounds();
    m->EnterCrowdCount();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotBastrel::MilestoneShown; }));
    m->Click(0.5f, 0.5f);
    EXPECT_EQ(m->GetBonusState(), VideoSlotBastrel::MilestoneShown) << "a click while the popup moves in";
    // Forty frames of 16 ms give the popup 640 ms to come to rest; the same click that was ignored
    // before is then accepted.
    driver.Frame(40);
    m->Click(0.5f, 0.5f);
    EXPECT_EQ(m->GetBonusState(), VideoSlotBastrel::MilestoneApplying);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotBastrel::CrowdWaitingClick; }));
    // The order matters: the fanfare is logged before the loop goes out. The second in and out
    // belong to the five fans counted after the milestone.
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<std::string>{"BastrelCrowdCountLoop.ogg in", "BastrelMilestoneAchieved.ogg",
                                        "BastrelCrowdCountLoop.ogg out", "BastrelCrowdCountLoop.ogg in",
                                        "BastrelCrowdCountLoop.ogg out"}));
}

TEST(VideoSlotBastrelSoundsTest, DrumsAndScatterWinsPlayALoopThatEndsWithItsPass) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, Lines);
    m->RunLine({Drums, Drums, Drums, Ace, Ace});
    EXPECT_EQ(m->GetWinSoundName(), "");
    ASSERT_TRUE(m->IsWinLoopActive());
    // The file is one of three, so its name is kept for the check of the played sounds further
    // down.
    const std::string drums = m->GetWinLoop().file;
    EXPECT_TRUE(drums == "BastrelDrumLoop1.ogg" || drums == "BastrelDrumLoop2.ogg" || drums == "BastrelDrumLoop3.ogg")
        << drums;
    m->ClearOwnSounds();
    m->StartCreditCounterSound();
    EXPECT_EQ(m->GetWinLoop().state, 1);
    driver.Frame(30); // 480 ms: the second pass of 368 ms
    m->StopCreditCounterSound();
    // Stopping in mid-pass only marks the loop as ending (state 2). At 480 ms one whole pass of
    // 368 ms is complete, hence passes is 1, and the second runs on to 2 x 368 = 736 ms.
    EXPECT_EQ(m->GetWinLoop().state, 2);
    EXPECT_EQ(m->GetWinLoop().passes, 1);
    m->UpdateCreditCounterSound();
    EXPECT_EQ(m->GetWinLoop().state, 2) << "the pass still plays";
    driver.Frame(20); // 800 ms: past the second pass's end at 736 ms
    m->UpdateCreditCounterSound();
    EXPECT_EQ(m->GetWinLoop().state, 0);
    // One start and one end are logged however many passes were played; a repeat adds no entry.
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<std::string>{drums + " in", drums + " out"}));
    // The Scatter's loop; a Logo win clears the flag.
    m->SetWindow({{{Sc, Jack, King, Sc, Queen}, {Drums, Amp, Ten, Logo, Ace}, {Logo, Nine, Sc, Drums, Amp}}});
    // Three Scatters pay here and no line does, so the Scatter is the largest win.
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), "");
    EXPECT_TRUE(m->IsWinLoopActive());
    EXPECT_EQ(m->GetWinLoop().file, "BastrelScatterLoop.ogg");
    m->RunLine({Logo, Logo, Logo, Ace, Ace});
    // The returned name is dropped. The call keeps the order used above: evaluate, ask for the
    // win's sound, then read the loop flag.
    m->GetWinSoundName();
    EXPECT_FALSE(m->IsWinLoopActive());
}

TEST(VideoSlotBastrelSoundsTest, ThePayChartsMusicPlaysFromTheReelScreenOutsideAGig) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    ASSERT_TRUE(driver.Load());
    m->ClearOwnSounds();
    m->ShowNextPayChart();
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<std::string>{"BastrelPayTableMusic.ogg in"}));
    m->ShowNextPayChart();
    EXPECT_EQ(m->GetOwnSoundsPlayed().size(), 1u) << "not again while the charts show";
    m->ExitPayCharts();
    // The music starts only when the charts are opened from the reels, so without this check the
    // silence expected in a gig could come from being on the wrong screen.
    ASSERT_EQ(m->GetScreen(), ScreenReels);
    m->ClearOwnSounds();
    m->SetInFreeSpins(true);
    m->ShowNextPayChart();
    EXPECT_TRUE(m->GetOwnSoundsPlayed().empty()) << "not in a gig";
}

TEST(VideoSlotBastrelSoundsTest, TheCounterLoopNeverRepeatsAndTheJackpotTiers) {
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<BastrelProbe>(
        Lines, {std::string(K::SoundFolder) + "Bastrel", 5, 368.0, 613.0, 480.0});
}

// A paid spin landed on these stops: the time (on the test clock) from reel 4 coming to rest to reel 5
// coming to rest, and whether the last reel was held.
struct LastReelTiming {
    // Stays 0 when the helper gives up before both reels have come to rest.
    uint32_t ms = 0;
    bool held = false;
};
// Each call builds its own driver and machine, so no hold or reel position carries over from one
// case to the next.
LastReelTiming TimeTheLastReel(const BastrelProbe::Stops& stops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BastrelProbe>();
    LastReelTiming timing;
    if (!driver.Load() || !driver.Insert("20")) return timing;
    m->SetBetAndLines(1, Lines);
    m->LandNextSpinsOn(stops);
    m->DoCommand(CommandPlay);
    // Reel 4 is idle before the spin gets going, so its movement is awaited first; otherwise the
    // next wait would end at once and the measurement would start too early.
    if (!FramesUntil(driver, [&] { return m->GetReel(3).motion != ReelIdle; })) return timing;
    if (!FramesUntil(driver, [&] { return m->IsReelIdle(3); })) return timing;
    const uint64_t from = driver.FrameCount();
    if (!FramesUntil(driver, [&] { return m->IsReelIdle(4); })) return timing;
    // Time is counted in whole frames, so 250 frames of 16 ms read as 4000 ms.
    timing.ms = static_cast<uint32_t>(driver.FrameCount() - from) * driver.GetOptions().frameMs;
    // The flag can still be read after reel 5 has stopped, because it lasts until the next spin
    // starts.
    timing.held = m->IsLastReelHeld();
    return timing;
}

TEST(VideoSlotBastrelSoundsTest, BonusSymbolsOnReelsOneAndThreeHoldReelFiveFourSecondsLonger) {
    // Stops read by hand from the Real World strips (row 1): stop 3 of reels 1 and 3 shows a Bonus
    // symbol, stop 0 of every reel none.
    const struct {
        BastrelProbe::Stops stops;
        bool held;
    } cases[] = {{{3, 0, 3, 0, 0}, true}, {{0, 0, 0, 0, 0}, false}, {{3, 0, 0, 0, 0}, false}};
    // The third case has a Bonus symbol on reel 1 alone, which shows that one is not enough for
    // the hold.
    for (const auto& c : cases) {
        const LastReelTiming timing = TimeTheLastReel(c.stops);
        EXPECT_EQ(timing.held, c.held) << c.stops[0] << " " << c.stops[2];
        if (c.held) {
            EXPECT_GE(timing.ms, 4000u) << "the last reel turns at least 4000 ms after reel 4 stops";
            // The upper limit is the 4000 ms hold plus the ordinary gap, which the plain cases
            // keep below 2000 ms.
            EXPECT_LT(timing.ms, 6000u);
        } else {
            // A run that gave up early also reports held as false, so this check is what tells it
            // from a plain spin.
            EXPECT_GT(timing.ms, 0u);
            EXPECT_LT(timing.ms, 2000u) << c.stops[0] << " " << c.stops[2];
        }
    }
}

TEST(VideoSlotBastrelSoundsTest, AHeldLastReelDrawsFromTheGeneratorAsAPlainOneDoes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BastrelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetWindow({{{Bo, Ace, Bo, Ace, Jack}, {Ace, King, Ace, Drums, Ace}, {King, King, Queen, King, Jack}}});
    SeedRandom(77);
    // Taken before reel 4 is reported stopped, so this is the delay without the hold.
    const int plain = m->GetReelStopDelay(4);
    m->OnReelStopped(3);
    ASSERT_TRUE(m->IsLastReelHeld());
    // The same seed repeats the same draws, so the two delays may differ by exactly the hold. A
    // draw added ahead of the delay's own would shift the result.
    SeedRandom(77);
    EXPECT_EQ(m->GetReelStopDelay(4), plain + K::LastReelHoldMs);
    SeedRandom(77);
    EXPECT_EQ(m->GetReelStopDelay(3), plain) << "only the last reel is held";
    // The next spin starts unheld.
    m->StartSpin();
    EXPECT_FALSE(m->IsLastReelHeld());
}

} // namespace
