// The Kelfisk machine's sounds: the engine's cues, the trigger chimes as reels 3, 4 and 5 stop showing
// the Logo one after another (none in free spins, none without reel 3's), the win sound of the
// largest line or Laptop win (a Boffel win clearing the wild-win flag), the counter's sounds.
#include "machines/downloads/Kelfisk/VideoSlotKelfisk.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Kelfisk/KelfiskProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace T = VideoSlotKelfiskTables;
using K = VideoSlotKelfisk;

namespace {

const std::string Folder = "../../Slots/Downloads/Downloads08/Kelfisk/Sounds/";

bool IsTake(const std::string& name, const std::string& stem) {
    for (int n = 1; n <= 4; ++n)
        if (name == Folder + stem + std::to_string(n) + ".ogg") return true;
    return false;
}

} // namespace

TEST(VideoSlotKelfiskSoundsTest, TheEngineCuesAndTheCounter) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    const char* cues[5] = {"KelfiskIntro.ogg", "KelfiskLeverPull.ogg", "KelfiskReelStop.ogg", "KelfiskSmallJack.ogg",
                           "KelfiskLargeJack.ogg"};
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(m->GetSoundName(type), Folder + cues[type]);
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Folder + "KelfiskStoryboard.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(T::SymbolLogo), Folder + "KelfiskBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(T::SymbolLaptop), "");
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(IsTake(m->GetWildWinSoundName(), "KelfiskWild"));
    m->ResetCreditCounter();
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 405.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Folder + "KelfiskStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Folder + "KelfiskCounterLoop.ogg");
}

TEST(VideoSlotKelfiskSoundsTest, TheTriggerChimesFollowTheLogosOfReelsThreeFourAndFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    constexpr int L = T::SymbolLogo;
    constexpr int B = T::SymbolBowtie;
    struct Case {
        const char* name;
        KelfiskProbe::Window window;
        bool inFreeSpins;
        std::vector<int> chimes; // the samples, reel 1 to reel 5 stopping in turn
    };
    const std::vector<Case> cases = {
        {"all three", {{{B, B, L, B, B}, {B, B, B, L, B}, {B, B, B, B, L}}}, false, {17, 18, 19}},
        {"reels 3 and 4", {{{B, B, L, L, B}, {B, B, B, B, B}, {B, B, B, B, B}}}, false, {17, 18}},
        {"reel 4 without reel 3", {{{B, B, B, L, L}, {B, B, B, B, B}, {B, B, B, B, B}}}, false, {}},
        {"reels 1 and 2 play no part", {{{L, L, B, B, B}, {B, B, B, B, B}, {B, B, B, B, B}}}, false, {}},
        {"in free spins", {{{B, B, L, L, L}, {B, B, B, B, B}, {B, B, B, B, B}}}, true, {}},
    };
    for (const Case& c : cases) {
        m->SetWindow(c.window);
        m->SetInFreeSpins(c.inFreeSpins);
        m->ClearOwnSounds();
        for (int reel = 0; reel < 5; ++reel)
            m->StopReel(reel);
        EXPECT_EQ(m->GetOwnSoundsPlayed(), c.chimes) << c.name;
    }
    m->SetInFreeSpins(false);
}

TEST(VideoSlotKelfiskSoundsTest, TheLargestLineOrLaptopWinChoosesTheSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    m->SetBetAndLines(1, 20);
    struct Case {
        std::array<int, 5> line;
        const char* sound; // a stem of four takes ends in a digit-less name
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 1, 1}, "KelfiskTie.ogg"},      {{1, 1, 1, 0, 0}, "KelfiskChess.ogg"},
        {{2, 2, 0, 1, 1}, "KelfiskConsole.ogg"},  {{3, 3, 0, 1, 1}, "KelfiskCalculator.ogg"},
        {{4, 4, 4, 0, 0}, "KelfiskStylopad.ogg"}, {{5, 5, 5, 0, 0}, "KelfiskPizza.ogg"},
        {{6, 6, 6, 0, 0}, "KelfiskRobot"},        {{7, 7, 7, 0, 0}, "KelfiskTapewisp.ogg"},
        {{10, 10, 10, 10, 0}, "KelfiskWild"},     {{10, 10, 1, 1, 5}, "KelfiskChess.ogg"},
    };
    for (const Case& c : cases) {
        m->RunLine(c.line);
        m->ClearWildWinFlag();
        if (c.line[0] == 10 && c.line[2] == 1) m->RunLine(c.line); // the flag the Chess run raised stays
        const std::string name = m->GetWinSoundName();
        const std::string sound = c.sound;
        if (sound.find(".ogg") == std::string::npos)
            EXPECT_TRUE(IsTake(name, sound)) << name;
        else
            EXPECT_EQ(name, Folder + sound);
    }
    // Four Boffels: the wild-win flag is cleared (no second wild sound).
    m->RunLine({10, 10, 10, 10, 0});
    m->GetWinSoundName();
    EXPECT_FALSE(m->WildWinFlag());
    m->RunLine({10, 10, 1, 1, 5});
    m->GetWinSoundName();
    EXPECT_TRUE(m->WildWinFlag()) << "a Chess win a Boffel helped keeps the flag";
    // Laptops count as the scatter's sound when they pay most; a Logo's record never sounds.
    m->SetWindow({{{8, 0, 8, 1, 8}, {1, 2, 3, 4, 5}, {4, 5, 6, 7, 0}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Folder + "KelfiskLaptop.ogg");
    m->ClearWinList();
    EXPECT_EQ(m->GetWinSoundName(), "");
}
