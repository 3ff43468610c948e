// The Vellisk machine's sound names: the engine's cues, the reel-spin loop, the wild, the crescendo,
// the counter's sounds, and the win sound of the largest line win (Book and Owl wins skipped, a wild's
// win clearing the wild-win flag so its sound plays once).
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

#include "support/BoundedLogCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Vellisk/VelliskProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VelliskTesting;

namespace {

// The path ends in a slash, so a bare file name can be appended to give the full name the machine
// is expected to return.
const std::string Folder = "../../Slots/Downloads/Downloads08/Vellisk/Sounds/";

// Builds a three-symbol payline win on line index 0. Only the symbol and the amount vary, as the
// cases below tell their sounds apart by those two.
WinRecord LineWin(int symbol, int amount) {
    WinRecord w;
    w.kind = WinKindPayline;
    w.line = 0;
    w.count = 3;
    w.symbols = {symbol};
    w.amount = amount;
    return w;
}

} // namespace

TEST(VideoSlotVelliskSoundsTest, TheCuesAndLoopsAreTheMachinesOwn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelliskProbe>();
    const std::vector<std::string> cues = {"VelliskIntro.ogg", "VelliskLeverPull.ogg", "VelliskReelStop.ogg",
                                           "VelliskSmallJack.ogg", "VelliskLargeJack.ogg"};
    // The sound types index the list in order, so type 2 must give VelliskReelStop.ogg. Type 5,
    // one past the last cue, must give an empty name and not the bare folder.
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(m->GetSoundName(type), Folder + cues[static_cast<size_t>(type)]);
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Folder + "VelliskStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Folder + "VelliskWild.ogg");
    EXPECT_EQ(m->GetTriggerSoundName(), Folder + "VelliskTrigCresc.ogg");
    for (int s = 0; s < 14; ++s)
        EXPECT_EQ(m->GetFeatureSymbolSoundName(s), "") << s;
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Folder + "VelliskStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Folder + "VelliskCounterLoop.ogg");
}

TEST(VideoSlotVelliskSoundsTest, TheLargestLineWinNamesTheWinSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelliskProbe>();
    struct Case {
        std::vector<WinRecord> wins;
        std::string sound;
        bool wildFlagAfter;
    };
    // A tie goes to the earlier record: Horse and Cabinet both pay 40 and Horse is heard. The
    // Book's 100 is passed over, so the Lamp's 6 names the sound. A win of 0 names nothing.
    const std::vector<Case> cases = {
        {{LineWin(T::SymbolChairs, 30), LineWin(T::SymbolStatue, 50)}, "VelliskStatue.ogg", true},
        {{LineWin(T::SymbolHorse, 40), LineWin(T::SymbolCabinet, 40)}, "VelliskHorse.ogg", true},
        {{LineWin(T::SymbolBook, 100), LineWin(T::SymbolLamp, 6)}, "VelliskLamp.ogg", true},
        {{LineWin(T::SymbolOwlStatue, 75)}, "", true},
        {{LineWin(T::SymbolWild, 200), LineWin(T::SymbolChina, 12)}, "VelliskWild.ogg", false},
        {{LineWin(T::SymbolChairs, 0)}, "", true},
    };
    for (const Case& c : cases) {
        // One machine serves all the cases, so the wins of the case before must go first or a
        // larger one would still name the sound.
        m->ClearWinList();
        for (const WinRecord& w : c.wins)
            m->AddWinRecord(w);
        // The flag is raised before each lookup, so a false afterwards can only come from the
        // lookup itself, as it does in the Wild case.
        m->SetWildWinFlag();
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? "" : Folder + c.sound) << c.sound;
        EXPECT_EQ(m->WildWinFlag(), c.wildFlagAfter) << c.sound;
    }
}

// However long the session, the log of the auctioneer's voice files the tests read keeps only the
// latest ones.
TEST(VideoSlotVelliskSoundsTest, ALongSessionKeepsTheVoiceLogBounded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelliskProbe>();
    ASSERT_TRUE(driver.Load());
    // The callback ignores its index and plays the same voice each time, so the newest entry is
    // known whatever number of calls the helper makes.
    ExpectBoundedLog<std::string>([&](size_t) { m->PlayAuctioneerVoice(V::VoiceSelectItem); },
                                  [&]() -> const std::vector<std::string>& { return m->GetVoicesOpened(); });
    EXPECT_EQ(m->GetVoicesOpened().back(), "VelliskSelectItem.ogg");
}
