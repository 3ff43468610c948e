// The Lurmont machine's sounds that follow the reels and the wins: the bonus and scatter reel-stop
// sounds, the win sound of the largest sounded win (the helmet win its own chimes, the Parth none),
// and the counter stinger by the win in total bets.
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Lurmont/LurmontProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotLurmontTables;

namespace {

const std::string Sounds = "../../Slots/Downloads/Downloads09/Lurmont/Sounds/";

// A window of plain symbols with `symbol` in row 2 of the reels listed (0-based).
std::array<std::array<int, 5>, 3> WindowWith(int symbol, const std::vector<int>& reels) {
    const std::array<int, 5> plain = {T::SymbolSwords, T::SymbolChariot, T::SymbolTrumpet, T::SymbolArch,
                                      T::SymbolParth};
    std::array<std::array<int, 5>, 3> window = {plain, plain, plain};
    for (int r : reels)
        window[1][static_cast<size_t>(r)] = symbol;
    return window;
}

} // namespace

TEST(VideoSlotLurmontSoundsTest, ReelStopSoundsFollowTheBonusRunAndTheScatters) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    ASSERT_TRUE(driver.Load());
    struct Case {
        int symbol;
        std::vector<int> reels;
        int bonusSounds;
        int scatterSounds;
        const char* last; // the last own sound's file, "" for none
    };
    const std::vector<Case> cases = {
        // The first three reels sound every scatter; from reel 4 only after two have sounded.
        {T::SymbolScatter, {0, 3, 4}, 0, 1, "LurmontScatterTrig1.ogg"},
        {T::SymbolScatter, {0, 1, 3, 4}, 0, 4, "LurmontScatterTrig4.ogg"},
        {T::SymbolScatter, {3, 4}, 0, 0, ""},
        // The bonus sound climbs on reels 1 to 3, on reel 4 with reels 2 and 3, on reel 5 with 3 and 4.
        {T::SymbolBonus, {0, 1, 3}, 2, 0, "LurmontBonusTrig2.ogg"},
        {T::SymbolBonus, {1, 2, 3}, 3, 0, "LurmontBonusTrig3.ogg"},
        {T::SymbolBonus, {2, 3, 4}, 2, 0, "LurmontBonusTrig2.ogg"},
        {T::SymbolBonus, {0, 1, 2, 3, 4}, 5, 0, "LurmontBonusTrig5.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.symbol) + " on " + std::to_string(c.reels.size()) + " reels, first " +
                     std::to_string(c.reels[0]));
        m->SetWindow(WindowWith(c.symbol, c.reels));
        m->StartSpinHook();
        m->SetFeatureStopSoundCount(0);
        const std::string before = m->GetLastOwnSound();
        for (int r = 0; r < 5; ++r)
            m->StopReel(r);
        EXPECT_EQ(m->FeatureStopSoundCount(), c.bonusSounds);
        EXPECT_EQ(m->GetScatterStopSoundCount(), c.scatterSounds);
        EXPECT_EQ(m->GetLastOwnSound(), std::string(c.last).empty() ? before : Sounds + c.last);
    }
}

TEST(VideoSlotLurmontSoundsTest, TheLargestSoundedWinChoosesTheWinSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    m->SetBetAndLines(1, 15);
    const int Rd = T::SymbolHelmetRed, Bl = T::SymbolHelmetBlue, Gr = T::SymbolHelmetGreen;
    const int Tr = T::SymbolTrumpet, Pa = T::SymbolParth, Sw = T::SymbolSwords;
    m->RunLine({Gr, Gr, Gr, Gr, Rd});
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "LurmontHelmetChimes.ogg");
    m->RunLine({Rd, Rd, Rd, Bl, Tr});
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "LurmontHelmetRed.ogg");
    m->RunLine({Pa, Pa, Pa, Pa, Pa});
    EXPECT_EQ(m->GetWinSoundName(), "") << "the Parth has no win sound";
    // Two wins: the larger sounds; Parth 100 does not take part, Trumpets 30 beat the helmets' 10.
    m->ClearWinList();
    m->EvaluateLine({Pa, Pa, Pa, Pa, Pa}, 0);
    m->EvaluateLine({Rd, Bl, Gr, Sw, Sw}, 1);
    m->EvaluateLine({Tr, Tr, Tr, Sw, Sw}, 2);
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "LurmontTrumpets.ogg");
}

TEST(VideoSlotLurmontSoundsTest, TheCounterStingerGoesByTheWinInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 15);
    struct Case {
        int64_t win;
        const char* loop;
        const char* end;
        double ms;
    };
    const std::vector<Case> cases = {{15 * 24 + 14, "LurmontCounterLoop.ogg", "LurmontStinger.ogg", 512.0},
                                     {15 * 25, "LurmontSmallJackLoop.ogg", "LurmontSmallJackStinger.ogg", 594.0},
                                     {15 * 99 + 14, "LurmontSmallJackLoop.ogg", "LurmontSmallJackStinger.ogg", 594.0},
                                     {15 * 100, "LurmontLargeJackLoop.ogg", "LurmontLargeJackStinger.ogg", 499.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        m->SetPendingWin(c.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + c.loop);
        EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + c.end);
        EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, c.ms);
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "LurmontCounterLoop.ogg");
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 512.0);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "LurmontIntro.ogg");
    EXPECT_EQ(m->GetSoundName(4), Sounds + "LurmontLargeJackLoop.ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "LurmontStoryboard.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(T::SymbolBonus), Sounds + "LurmontBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(T::SymbolScatter), "");
}
