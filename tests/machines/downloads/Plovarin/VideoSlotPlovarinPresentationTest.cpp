// The Plovarin machine's presentation: the staged loading against its stand-in manifest, the bonus
// panel, the release of the bonus's assets, the sound names and the win stinger by the win's size,
// the trigger chimes, and the bonus screen drawn into the recording draw manager in its states.
#include "machines/downloads/Plovarin/VideoSlotPlovarin.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Plovarin/PlovarinBonusPlay.h"
#include "tests/machines/downloads/Plovarin/PlovarinProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

namespace T = VideoSlotPlovarinTables;
using P = VideoSlotPlovarin;
using namespace PlovarinTesting;

const std::string ManifestName = "machines/downloads/Plovarin/VideoSlotPlovarin.assets";
// The two roots match two kinds of manifest entry: images loaded as textures are listed without
// the leading Slots folder, while movies, fonts, sounds and round pictures are listed with it
// under FileRoot.
const std::string TextureRoot = "Downloads/Downloads08/Plovarin/Gfx/";
const std::string FileRoot = "Slots/Downloads/Downloads08/Plovarin/";
// The machine reports its engine sound names with this climbing prefix. The leading "../../" is
// six characters, so substr(6) on such a name leaves the path as the manifest lists it.
const std::string Sounds = "../../Slots/Downloads/Downloads08/Plovarin/Sounds/";

} // namespace

// The manifest is checked in both directions: every texture it lists under TextureRoot must have
// been asked for, and each name the machine holds must be listed in it.
TEST(VideoSlotPlovarinPresentationTest, TwentyCallsLoadEverythingTheManifestLists) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PlovarinProbe>();
    std::vector<int> progress;
    // The limit of 40 calls ends the loop if progress stalls below 100, so a stuck load fails the
    // count below instead of hanging the test.
    while (m->GetLoadProgress() < 100 && progress.size() < 40) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    // Twenty equal steps give 5 after the first call and 100 after the last.
    ASSERT_EQ(progress.size(), 20u) << "5 engine stages and 15 of the machine's";
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], 5 * static_cast<int>(i + 1));

    // The reel art by its slots, and every texture of the machine's folder asked for.
    EXPECT_EQ(m->GetTextureName(0), TextureRoot + "Symbols/3DGlasses.png");
    EXPECT_EQ(m->GetTextureName(11), TextureRoot + "Symbols/Wild.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), TextureRoot + "Payglass/Payglass3.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst), TextureRoot + "SkittlesL.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst + 1), TextureRoot + "SkittlesR.png");
    int textures = 0;
    for (const std::string& name : paths) {
        // rfind with position 0 only matches at the start of the name, so this skips every entry
        // outside the texture root; those are looked up one by one further down.
        if (name.rfind(TextureRoot, 0) != 0) continue;
        ++textures;
        // Load attempts are counted rather than finished textures, so this proves the request was
        // made and nothing about the image itself.
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    // Plate, 3 pay charts, 2 overlays, 12 symbols; 21 of the bonus.
    EXPECT_EQ(textures, 1 + 3 + 2 + 12 + 21);
    // The opposite direction: the names come from the machine, so a symbol or bonus image missing
    // from the manifest is caught here even though the loop above cannot see it.
    std::vector<std::string> kept;
    for (int s = 0; s < T::SymbolCount; ++s)
        kept.push_back(m->GetTextureName(s));
    for (const std::string& file : P::BonusImageFiles())
        kept.push_back(TextureRoot + "Bonus/" + file);
    for (const std::string& name : kept)
        EXPECT_EQ(paths.count(name), 1u) << "'" << name << "'";

    // The movies, the font, the pictures of any round, the sounds and the data file.
    for (const char* name : T::SymbolNames)
        EXPECT_EQ(paths.count(FileRoot + "Gfx/Symbols/" + name + ".bik"), 1u) << name;
    EXPECT_EQ(paths.count(FileRoot + "Gfx/QuestionMarkWipe1024.bik"), 1u);
    EXPECT_EQ(paths.count(FileRoot + "Gfx/Bonus/WrongPick.bik"), 1u);
    EXPECT_EQ(paths.count(FileRoot + "Fonts/BonusFont25x28.png"), 1u);
    // Each of the 15 pictures has 10 difference images, so 15 + 150 = 165 files must be listed,
    // whichever of them a round picks.
    for (int p = 1; p <= 15; ++p) {
        EXPECT_EQ(paths.count(FileRoot + "Gfx/Bonus/DiffPics/Pic" + std::to_string(p) + ".jpg"), 1u) << p;
        for (int d = 1; d <= 10; ++d)
            EXPECT_EQ(paths.count(FileRoot + "Gfx/Bonus/DiffPics/Pic" + std::to_string(p) + "Diff" + std::to_string(d) +
                                  ".jpg"),
                      1u)
                << p << " " << d;
    }
    for (int s = 0; s < P::OwnSampleCount; ++s)
        EXPECT_EQ(paths.count(FileRoot + "Sounds/" + P::OwnSampleFile(s)), 1u) << s;
    // Types 0 to 4 are the ones with a sound; type 5 gives an empty name, which would be too short
    // for substr(6) and would throw.
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(paths.count(m->GetSoundName(type).substr(6)), 1u) << type;
    EXPECT_EQ(paths.count(m->GetReelSpinLoopName().substr(6)), 1u);
    EXPECT_EQ(paths.count(FileRoot + "Gfx/PlovarinSlotObj.raw"), 1u);

    // The bonus win and the five prize labels: empty, centred, in the bonus font.
    ASSERT_NE(m->WinText(), nullptr);
    EXPECT_EQ(m->WinText()->GetAlignment(), 18);
    EXPECT_EQ(m->WinText()->GetText(), "");
    EXPECT_FLOAT_EQ(m->WinText()->GetRect().x, 0.72125f);
}

TEST(VideoSlotPlovarinPresentationTest, TheBonusPanelIsNamedRoutedAndWaitsForTheBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PlovarinProbe>();
    ASSERT_TRUE(driver.Load());
    // The cast also checks the panel's concrete type. It gives null for any other type, and the
    // assertion then stops the test before the pointer is used.
    const auto* panel = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "BonusRoundInputPanel");
    EXPECT_FALSE(panel->IsInputEnabled());
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    EXPECT_TRUE(m->BonusInput()->IsInputEnabled());
    // The win text must read as null once the controls are gone, so no one can reach a destroyed
    // control through it.
    m->DestroyControls();
    EXPECT_EQ(m->WinText(), nullptr);
}

// The engine's sound cues, the win sounds by the largest win (a wild's clears the wild-win flag so it
// sounds once) and the stinger's tiers: below 25 total bets, 25..99, 100 and more.
TEST(VideoSlotPlovarinPresentationTest, SoundNamesAndTheStingerByTheWinsSize) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PlovarinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetSoundName(0), Sounds + "PlovarinIntro.ogg");
    EXPECT_EQ(m->GetSoundName(4), Sounds + "PlovarinLargeJackLoop.ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "PlovarinStoryboard.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(T::SymbolBonusTrigger), Sounds + "PlovarinBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(T::SymbolScatter), "");
    m->SetBetAndLines(1, 20);
    m->RunLine({T::SymbolWild, T::SymbolWild, T::SymbolWild, T::SymbolWild, T::SymbolWild});
    // Cleared between the two lines so that the flag read below can only come from the second one,
    // where a wild completes three Kings.
    m->ClearWildWinFlag();
    m->RunLine({T::SymbolKing, T::SymbolWild, T::SymbolKing, T::SymbolAce, T::SymbolAce});
    EXPECT_TRUE(m->WildWinFlag());
    m->RunEvaluation(); // the list cleared; the cases below build their own
    m->RunLine({T::SymbolWild, T::SymbolWild, T::SymbolWild, T::SymbolWild, T::SymbolWild});
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "PlovarinWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    m->RunLine({T::Symbol3DGlasses, T::Symbol3DGlasses, T::Symbol3DGlasses, T::SymbolAce, T::SymbolAce});
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "PlovarinGlasses.ogg");
    m->ClearWinList();
    EXPECT_EQ(m->GetWinSoundName(), "");

    // One case: a win in credits and what it should leave in the credit counter. The sound names
    // lack their folder, which the loop adds.
    struct Tier {
        int64_t win;
        const char* end;
        double loopMs;
        const char* loop;
    };
    // The bet set above is 1 on 20 lines, a total of 20, so these wins are 24, 30, 99 and 100
    // total bets. They sit just below the first limit, inside the middle tier, at its top and at
    // the start of the last.
    const std::vector<Tier> tiers = {{480, "PlovarinStinger.ogg", 500.0, "PlovarinCounterLoop.ogg"},
                                     {600, "PlovarinSmallJackStinger.ogg", 521.0, "PlovarinSmallJackLoop.ogg"},
                                     {1980, "PlovarinSmallJackStinger.ogg", 521.0, "PlovarinSmallJackLoop.ogg"},
                                     {2000, "PlovarinLargeJackStinger.ogg", 428.0, "PlovarinLargeJackLoop.ogg"}};
    for (const Tier& t : tiers) {
        // The pending win must be set first, because the stinger chooses its tier from it.
        m->SetPendingWin(t.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + t.end) << t.win;
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + t.loop) << t.win;
        EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, t.loopMs) << t.win;
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
}

// The chimes: reel 1 with a BonusTrigger, then reel 3 and reel 5 while the earlier ones show it too.
TEST(VideoSlotPlovarinPresentationTest, TheTriggerChimesFollowReelsOneThreeAndFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PlovarinProbe>();
    PlovarinProbe::Window w = Quiet;
    w[0][0] = T::SymbolBonusTrigger;
    // The window is indexed by row, then reel, both from 0. Reel 5 shows the symbol here but must
    // stay silent, since reel 3 does not.
    w[1][4] = T::SymbolBonusTrigger;
    m->SetWindow(w);
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), std::vector<int>{P::SampleBonusTrig1}) << "reel 3 has none";
    // Without this the second pass would be compared with the first pass's chime still in the
    // list.
    m->ClearOwnSounds();
    // The two earlier cells are still set in w, so this one completes reels 1, 3 and 5 and each of
    // them chimes in turn.
    w[2][2] = T::SymbolBonusTrigger;
    m->SetWindow(w);
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<int>{P::SampleBonusTrig1, P::SampleBonusTrig2, P::SampleBonusTrig3}));
}

namespace {

// Holds a loaded machine with its bonus already started. A test sets a state or clicks, calls
// Frame, then counts the quads drawn with a given image.
class PlovarinScreen {
public:
    // Failures are reported with EXPECT because gtest's ASSERT macros return from the function,
    // which a constructor does not allow.
    PlovarinScreen() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<PlovarinProbe>();
        EXPECT_TRUE(driver_.Load());
        EXPECT_TRUE(driver_.Insert("50"));
        for (const std::string& file : P::BonusImageFiles())
            driver_.Draw().CreateTexture(TextureRoot + "Bonus/" + file, "General", 4, 4, VarnixTextureUsageDefault,
                                         true);
        // Seeding comes before the bonus starts so that its random choices repeat on every run.
        // The round's picture names are read only after the start, when the round has been set up.
        SeedRandom(44);
        OpenAndStart(*m_);
        for (const std::string& name : m_->RoundPictureFiles())
            driver_.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true);
    }
    PlovarinProbe& M() { return *m_; }
    // BeginFrame drops the quads recorded before, so the counts cover this one drawing and not the
    // sum of several.
    void Frame() {
        driver_.Draw().BeginFrame();
        m_->DrawBonusGameScreen();
    }
    int Count(const std::string& file) { return driver_.Draw().CountQuads(TextureRoot + "Bonus/" + file); }
    // Entry 0 is the round's whole picture, drawn once on each side; entries 1 to 5 are difference
    // images, drawn once each.
    int CountPicture(size_t i) { return driver_.Draw().CountQuads(m_->RoundPictureFiles()[i]); }

private:
    HeadlessMachineDriver driver_;
    // Borrowed from driver_, which has to outlive every use of it; it is not deleted here.
    PlovarinProbe* m_ = nullptr;
};

} // namespace

// The steps share one bonus and build on each other: picks used, marks and winnings carry over
// from one block to the next, so their order matters.
TEST(VideoSlotPlovarinPresentationTest, TheScreenShowsPicksPicturesMarksAndTheRound) {
    PlovarinScreen screen;
    PlovarinProbe& m = screen.M();
    // The state is set directly, so a screen can be checked without playing up to it.
    m.SetState(P::BonusAwaitStart);
    screen.Frame();
    EXPECT_EQ(screen.Count("BonusBackground800x600.png"), 1);
    EXPECT_EQ(screen.Count("Round1.png"), 1);
    EXPECT_EQ(screen.Count("PickIcon.png"), 10);
    EXPECT_EQ(screen.Count("Instructions.png"), 1);
    EXPECT_EQ(screen.Count("TimerPointer.png"), 1);
    EXPECT_EQ(screen.CountPicture(0), 0) << "no picture before the first click";
    m.SetState(P::BonusPicking);
    screen.Frame();
    EXPECT_EQ(screen.Count("Instructions.png"), 0);
    EXPECT_EQ(screen.CountPicture(0), 2) << "left and right";
    for (size_t j = 1; j <= 5; ++j)
        EXPECT_EQ(screen.CountPicture(j), 1) << j;
    // A miss and a find: nine icons, the fading miss mark, one found mark on each side.
    m.ClickDifference(m.InactiveDifference(), 0);
    m.ClickDifference(m.PlainDifferences()[0]);
    screen.Frame();
    // Both the miss and the find use up a pick: 10 - 2 = 8.
    EXPECT_EQ(screen.Count("PickIcon.png"), 8);
    EXPECT_EQ(screen.Count("Right.png"), 2);
    EXPECT_EQ(screen.Count("Wrong.png"), 1);
    // Once this time has passed, the fading miss mark has given way to the cross and the find's
    // prize of 20 shows in the win text.
    m.RunFor(LabelLandMs);
    screen.Frame();
    EXPECT_EQ(screen.Count("Wrong.png"), 0);
    EXPECT_EQ(screen.Count("X.png"), 1) << "the miss became a cross";
    EXPECT_EQ(m.WinText()->GetText(), "20");
    // The advance difference: its mark, then the round-complete panel.
    m.ClickDifference(m.AdvanceDifference());
    m.RunFor(LabelLandMs);
    screen.Frame();
    EXPECT_EQ(screen.Count("Advance.png"), 2);
    EXPECT_EQ(screen.Count("RoundComplete.png"), 1);
    // The round image never passes Round10; round 10's advance mark is the jackpot mark.
    m.SetRoundIndex(12);
    screen.Frame();
    EXPECT_EQ(screen.Count("Round10.png"), 1);
    EXPECT_EQ(screen.Count("Jackpot.png"), 0);
    m.SetRoundIndex(9);
    screen.Frame();
    EXPECT_EQ(screen.Count("Jackpot.png"), 2);
    // The finished state replaces the round-complete panel with the bonus's own, so the two are
    // never expected together.
    m.SetState(P::BonusFinished);
    screen.Frame();
    EXPECT_EQ(screen.Count("BonusRoundComplete.png"), 1);
    EXPECT_EQ(screen.Count("RoundComplete.png"), 0);
}
