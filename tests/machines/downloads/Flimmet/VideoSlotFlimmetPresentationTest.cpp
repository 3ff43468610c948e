// What the Flimmet machine plays and shows: the sound names, the win sound chosen among the wins, the
// trigger sounds that climb along a bonus line, the credit counter, the wild multiplier on winning
// wilds, and the drum circle's screen in its states.
#include "machines/downloads/Flimmet/VideoSlotFlimmet.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixTextArea.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Flimmet/FlimmetProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <string>
#include <vector>

namespace T = VideoSlotFlimmetTables;
using V = VideoSlotFlimmet;

namespace {

// The leading "../../" belongs to the expected value, because the machine hands out its sound
// names with it. The loading test strips that prefix before it looks a sound up in the manifest.
const std::string Sounds = "../../Slots/Downloads/Downloads08/Flimmet/Sounds/";
// Texture names carry neither "../../" nor "Slots/", so this one prefix matches both the
// manifest's entries and the texture names on drawn quads.
const std::string Gfx = "Downloads/Downloads08/Flimmet/Gfx/";

WinRecord Win(int kind, int symbol, int amount) {
    WinRecord w;
    w.kind = kind;
    w.line = kind == WinKindPayline ? 0 : -1;
    w.count = 3;
    w.symbols = {symbol};
    w.amount = amount;
    return w;
}

// The machine loaded with an image for every texture of its manifest, so that each draw leaves a quad.
FlimmetProbe* StartLoaded(HeadlessMachineDriver& driver) {
    // The tests never delete the returned machine and use it only while the driver is in scope.
    auto* m = driver.Start<FlimmetProbe>();
    // The images must be registered before Load, which is when the machine asks for its textures.
    // Sounds and data files in the manifest fail the prefix test and are skipped.
    for (const std::string& name : ManifestPaths("machines/downloads/Flimmet/VideoSlotFlimmet.assets"))
        if (name.rfind(Gfx, 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    // An ASSERT macro needs a function that returns void, so a failed load is only recorded here
    // and the caller carries on with the machine.
    EXPECT_TRUE(driver.Load());
    return m;
}

// Quads of textures whose names start with `prefix` in what the machine draws now.
int CountDrawn(HeadlessMachineDriver& driver, const std::string& prefix) {
    // The quads are those recorded since the last BeginFrame, so a caller starts a new frame
    // before the draw it wants to count.
    int n = 0;
    for (const Varnix2DQuad& q : driver.Draw().GetQuads())
        n += q.textureName.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

} // namespace

TEST(VideoSlotFlimmetPresentationTest, TheSoundNamesCarryTheMachinesPrefix) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    const char* cues[5] = {"Intro", "LeverPull", "ReelStop", "SmallJack", "LargeJack"};
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(m->GetSoundName(type), Sounds + "Flimmet" + cues[type] + ".ogg");
    // Types 0 to 4 have names; the first one past them gives an empty string.
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "FlimmetStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "FlimmetWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bo), Sounds + "FlimmetBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(T::SymbolScatter), "");
    // The counter is read right after a reset, so the values checked are the ones the machine's
    // reset leaves in it.
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopLength, 375.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "FlimmetStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "FlimmetCounterLoop.ogg");
}

// --- the win sound ------------------------------------------------------------------------------------

struct FlimmetWinSoundCase {
    const char* name;
    std::vector<WinRecord> wins;
    std::string cue; // "" for none
    // Whether the flag raised by the wild-helped line is still set once the win sound's name has
    // been asked for.
    bool wildFlagAfter;
};

// GoogleTest finds this overload by the argument's type, so it must stay in the struct's
// namespace. Without it a failing case would be printed as raw bytes.
void PrintTo(const FlimmetWinSoundCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class FlimmetWinSoundTest : public ::testing::TestWithParam<FlimmetWinSoundCase> {};

TEST_P(FlimmetWinSoundTest, TheLargestSoundedWinChoosesTheSound) {
    const FlimmetWinSoundCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    m->ClearWinList();
    for (const WinRecord& w : c.wins)
        m->AddWin(w);
    // The flag a wild-helped win set.
    m->SetWindow({std::array<int, 5>{1, 4, 1, 4, 1}, std::array<int, 5>{Wd, 5, 5, 1, 4},
                  std::array<int, 5>{4, 1, 4, 1, 4}});
    m->SetBetAndLines(1, 1);
    // Cleared first, so that the assertion after RunLine proves that this line raised the flag.
    m->ClearWildWinFlag();
    // The same five symbols as the window's middle row.
    m->RunLine({Wd, 5, 5, 1, 4});
    ASSERT_TRUE(m->WildWinFlag());
    // Emptying the list again drops whatever the run line added, so the sound is chosen among the
    // case's wins alone.
    m->ClearWinList();
    for (const WinRecord& w : c.wins)
        m->AddWin(w);
    // Asked for before the flag is checked, since choosing the wild's own sound is what uses the
    // flag up.
    EXPECT_EQ(m->GetWinSoundName(), c.cue.empty() ? std::string() : Sounds + "Flimmet" + c.cue + ".ogg");
    EXPECT_EQ(m->WildWinFlag(), c.wildFlagAfter);
}

// A win without a sound is passed over however large it is: with flowers at 150 and a king at 15,
// the king sounds. Among sounded wins the larger amount decides, as scatters at 75 beat aces at
// 20, and on a tie at 20 the one added first is taken. Only the wild's sound lowers the flag; an
// empty list leaves it set.
INSTANTIATE_TEST_SUITE_P(
    WinSounds, FlimmetWinSoundTest,
    ::testing::Values(
        FlimmetWinSoundCase{"FlowersOnly", {Win(WinKindPayline, T::SymbolFlower, 150)}, "", true},
        FlimmetWinSoundCase{"AKingBesideLargerFlowers",
                            {Win(WinKindPayline, T::SymbolFlower, 150), Win(WinKindPayline, T::SymbolKing, 15)},
                            "King",
                            true},
        FlimmetWinSoundCase{"AWildWinSoundsOnceAsItsOwn",
                            {Win(WinKindPayline, T::SymbolKing, 600), Win(WinKindPayline, Wd, 2500)},
                            "Wild",
                            false},
        FlimmetWinSoundCase{"ScattersOverAces",
                            {Win(WinKindPayline, T::SymbolAce, 20), Win(WinKindScatterAnywhere, T::SymbolScatter, 75)},
                            "Scatter",
                            true},
        FlimmetWinSoundCase{"TheBonusRecordHasNoSound",
                            {Win(WinKindPayline, Bo, 500), Win(WinKindPayline, T::SymbolQueen, 10)},
                            "Queen",
                            true},
        FlimmetWinSoundCase{"TheFirstOfEqualWins",
                            {Win(WinKindPayline, T::SymbolHiDrum, 20), Win(WinKindPayline, T::SymbolLogo, 20)},
                            "HighDrum",
                            true},
        FlimmetWinSoundCase{"BassAndBongos",
                            {Win(WinKindPayline, T::SymbolBass, 5), Win(WinKindPayline, T::SymbolBongos, 2)},
                            "BassDrum",
                            true},
        FlimmetWinSoundCase{"NoWins", {}, "", true}));

TEST(VideoSlotFlimmetPresentationTest, TriggerSoundsClimbOnlyWhileABonusLineBuildsFromReelOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    // Outcome 2: bonus symbols on reels 1 to 3 of line 2, as the reels stop one by one.
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    std::vector<int> counts;
    // The frame limit ends the loop if the reels never stop. If the spin never started, the list
    // stays empty and the comparison below fails.
    for (int f = 0; f < 2000 && m->GetPhase() == PhaseSpinning; ++f) {
        driver.Frame();
        if (counts.empty() || counts.back() != m->GetFeatureStopSoundCount())
            counts.push_back(m->GetFeatureStopSoundCount());
    }
    // Only changes are recorded, so this shows the count rising by one at a time from 0, with
    // nothing added by reels 4 and 5.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3}));
    // Bonus symbols on reels 2 and 3 with none on reel 1 play nothing.
    m->SetWindow({std::array<int, 5>{1, Bo, Bo, 1, 4}, std::array<int, 5>{4, 1, 4, 1, 4},
                  std::array<int, 5>{1, 4, 1, 4, 1}});
    // The count is not reset after the spin, so it starts this loop at 3 and must still be 3 after
    // five more stops.
    for (int reel = 0; reel < 5; ++reel) {
        m->SetReelDueToStop(reel);
        m->PlayReelStopSound(reel);
    }
    EXPECT_EQ(m->GetFeatureStopSoundCount(), 3) << "nothing added";
}

// --- the wild multiplier on the reels ----------------------------------------------------------------------

TEST(VideoSlotFlimmetPresentationTest, WinningWildsShowTheSpinsMultiplier) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->SetWindow({std::array<int, 5>{Wd, 1, 4, 1, 4}, std::array<int, 5>{4, Wd, 1, Wd, 1},
                  std::array<int, 5>{1, 4, 1, 4, 1}});
    // Cells are given as reel from 0 and row from 1: (0, 1) is the top of the first reel and (1,
    // 2) the middle of the second, both wilds in the window above.
    m->SetCellState(0, 1, CellAnimated);
    m->SetCellState(1, 2, CellAnimated);
    m->SetCellState(3, 2, CellShown); // a wild that is not part of a win
    // The dot closes the name. Without it this prefix would also match the Wild2 and Wild3
    // pictures, and the plain count would be 2 instead of 0 at multiplier 2.
    const std::string wild = Gfx + "Symbols/Wild/Wild.";
    const std::string wild2 = Gfx + "Symbols/Wild/Wild2.";
    const std::string wild3 = Gfx + "Symbols/Wild/Wild3.";
    struct Case {
        int multiplier;
        int plain, doubled, tripled;
    };
    // The two animated wilds give a count of 2 under the multiplier's own picture and 0 under the
    // others. A count of 3 would mean the wild outside the win was drawn too.
    for (const Case& c : {Case{1, 2, 0, 0}, Case{2, 0, 2, 0}, Case{3, 0, 0, 2}}) {
        SCOPED_TRACE("multiplier " + std::to_string(c.multiplier));
        m->SetWildMultiplier(c.multiplier);
        // A new frame drops the quads of the draw before, which would otherwise add to these
        // counts.
        driver.Draw().BeginFrame();
        m->DrawForeground();
        EXPECT_EQ(CountDrawn(driver, wild), c.plain);
        EXPECT_EQ(CountDrawn(driver, wild2), c.doubled);
        EXPECT_EQ(CountDrawn(driver, wild3), c.tripled);
        // The engine's animation layer leaves the wild to this one.
        driver.Draw().BeginFrame();
        m->DrawSymbolAnimation(Wd, 0, 1);
        EXPECT_EQ(CountDrawn(driver, Gfx + "Symbols/Wild/"), 0);
        // The king drawn by the same call shows that the zero above is particular to the wild, not
        // a layer that draws nothing.
        m->DrawSymbolAnimation(T::SymbolKing, 0, 1);
        EXPECT_EQ(CountDrawn(driver, Gfx + "Symbols/SymbolKing/"), 1);
    }
}

// --- the drum circle's screen -------------------------------------------------------------------------------

TEST(VideoSlotFlimmetPresentationTest, TheDrumCircleScreenShowsEachStatesPictures) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->SetBetAndLines(1, 25);
    m->SetWindow({std::array<int, 5>{Bo, Bo, Bo, 1, 4}, std::array<int, 5>{4, 1, 4, 1, 4},
                  std::array<int, 5>{1, 4, 1, 4, 1}});
    // The bet, the lines and a window with Bo on the first three reels are in place before the
    // drum circle is entered.
    m->EnterDrumCircle();
    const std::string art = Gfx + "BonusRound/";
    // No time passes between the checks: each call draws the state just set into a frame of its
    // own.
    auto draw = [&]() {
        driver.Draw().BeginFrame();
        m->DrawBonusGameScreen();
    };
    // Picking: the round's sign and frame over the band at rest (the congas' frame 1 alone).
    draw();
    EXPECT_EQ(driver.Draw().CountQuads(art + "SelectOne.png"), 1);
    EXPECT_EQ(driver.Draw().CountQuads(art + "SelectionBox.png"), 1);
    EXPECT_EQ(driver.Draw().CountQuads(art + "BassDrum/BassDrum.01.png"), 1);
    EXPECT_EQ(driver.Draw().CountQuads(art + "Bongos/Bongos.01.png"), 1);
    // Together with the exact name above, this proves that frame 1 is the only picture drawn from
    // the folder.
    EXPECT_EQ(CountDrawn(driver, art + "Bongos/"), 1);
    EXPECT_EQ(driver.Draw().CountQuads(art + "WoodBlockStick/QuickWoodBlockStick.01.png"), 1);
    EXPECT_EQ(CountDrawn(driver, art + "SelectionBox2MO"), 0) << "no highlight before the fade-in";
    m->EnablePickInput();
    // Item 1 has the pictures numbered 2: MO while pointed at, OC once picked.
    m->PointAtItem(0, 1);
    draw();
    EXPECT_EQ(driver.Draw().CountQuads(art + "SelectionBox2MO.png"), 1);
    // Picked and revealed: the highlight, then the values in the big fonts.
    m->PickItem(1);
    draw();
    EXPECT_EQ(driver.Draw().CountQuads(art + "SelectionBox2OC.png"), 1);
    // The state is set directly instead of being reached by running frames.
    m->SetBonusState(V::BonusRevealing);
    draw();
    EXPECT_EQ(driver.Draw().CountQuads(art + "SelectionBox.png"), 1) << "fading out";
    // The tiki's eyes, lit under the mouse.
    m->SetBonusState(V::BonusTikiChoice);
    // Eye 0 is the green one, so its lit picture appears while the red eye keeps its plain one.
    m->PointAtEye(0);
    draw();
    EXPECT_EQ(driver.Draw().CountQuads(art + "SelectEye.png"), 1);
    EXPECT_EQ(driver.Draw().CountQuads(art + "GreenEyeMO.png"), 1);
    EXPECT_EQ(driver.Draw().CountQuads(art + "RedEye.png"), 1);
    EXPECT_EQ(CountDrawn(driver, art + "BassDrum/"), 0) << "the band is gone with the tiki";
    // The end screen: credits alone, or credits and the guaranteed bonus.
    m->SetBonusState(V::BonusFinished);
    draw();
    EXPECT_EQ(driver.Draw().CountQuads(art + "CongratsFrame.png"), 1);
    EXPECT_EQ(driver.Draw().CountQuads(art + "Credits.png"), 1);
    EXPECT_EQ(driver.Draw().CountQuads(art + "CreditsPlusBonus.png"), 0);
    // The flag alone swaps the picture, with the state unchanged: one replaces the other, and the
    // two are never drawn together.
    m->SetGuaranteedBonus(true);
    draw();
    EXPECT_EQ(driver.Draw().CountQuads(art + "CreditsPlusBonus.png"), 1);
    EXPECT_EQ(driver.Draw().CountQuads(art + "Credits.png"), 0);
    EXPECT_EQ(driver.Draw().CountQuads(m->GetTotalText()->GetTextureName()), 1) << "the win so far";
    m->SetBonusState(V::BonusIdle);
}
