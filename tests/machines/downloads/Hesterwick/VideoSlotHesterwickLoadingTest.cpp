// The Hesterwick machine's loading against its stand-in manifest: twenty loading calls (the engine's
// five stages and the machine's fifteen) reach 100; every texture of the machine's folder in the
// manifest is asked for and every one the machine keeps is listed; every font, movie and sound file
// it asks for is listed; the data file the game library looks for is listed. The input handlers and
// the picker's buttons are made, named and routed.
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Hesterwick/HesterwickProbe.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotHesterwickTables;

namespace {

const std::string TextureRoot = "Downloads/Downloads09/Hesterwick/";
const std::string FileRoot = "Slots/Downloads/Downloads09/Hesterwick/";

class LoadingProbe : public HesterwickProbe {
public:
    using HesterwickProbe::HesterwickProbe;
    VarnixInputListener* InGameBonusInput() const { return inGameBonusInput_.get(); }
    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    VarnixButton* Higher(int column) const { return higherArrows_[column].get(); }
    VarnixButton* Lower(int column) const { return lowerArrows_[column].get(); }
    VarnixButton* Randomize() const { return randomizeButton_.get(); }
    VarnixButton* Play() const { return playButton_.get(); }
};

} // namespace

TEST(VideoSlotHesterwickLoadingTest, TwentyCallsLoadEverythingTheManifestLists) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LoadingProbe>();
    std::vector<int> progress;
    while (m->GetLoadProgress() < 100 && progress.size() < 40) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    ASSERT_EQ(progress.size(), 20u) << "5 engine stages and 15 of the machine's";
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], 5 * static_cast<int>(i + 1));
    m->LoadStep();
    EXPECT_EQ(m->GetLoadProgress(), 100);

    int textures = 0;
    for (const std::string& name : paths) {
        if (name.rfind(TextureRoot, 0) != 0) continue;
        ++textures;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    // Plate, tube, 3 pay charts, 2 overlays, 16 symbols, 20 digits, the picker's heading and its
    // 12 button looks, 75 lamps, the check; the bonus game's 28 images.
    EXPECT_EQ(textures, 1 + 1 + 3 + 2 + 16 + 20 + 1 + 12 + 75 + 1 + 28);
    for (int s = 0; s < T::SymbolCount; ++s)
        EXPECT_EQ(paths.count(m->GetTextureName(s)), 1u) << m->GetTextureName(s);
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst), TextureRoot + "Gfx/Payglass/Payglass1.jpg");
    EXPECT_EQ(m->GetTextureName(7), TextureRoot + "Gfx/Symbols/Ball_B.png");

    // Fonts, movies and sounds: each file asked for (and reported missing, there being no game root
    // of stand-ins) is in the manifest.
    std::set<std::string> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0) continue;
        EXPECT_EQ(paths.count(path), 1u) << line;
        // A missing sound is reported once a run: the sounds are checked by name below.
        if (path.rfind(FileRoot + "Sounds/", 0) != 0) reported.insert(path);
    }
    // 6 fonts, 9 symbol movies, 5 particle movies and 4 line movies.
    EXPECT_EQ(reported.size(), 6u + 9u + 5u + 4u);
    for (const char* file :
         {"Fonts/BonusFont.png", "Gfx/Bonus/VertBingo.bik", "Gfx/Symbols/Particles_O.bik", "Gfx/Symbols/bar3.bik"})
        EXPECT_EQ(reported.count(FileRoot + file), 1u) << file;
    EXPECT_EQ(paths.count(FileRoot + "Gfx/HesterwickSlotObj.raw"), 1u);

    // Sounds: the names the engine asks for, the machine's 24 samples and every counter tier.
    auto listed = [&paths](const std::string& path) {
        const std::string from = "../../";
        return path.rfind(from, 0) == 0 && paths.count(path.substr(from.size())) == 1;
    };
    for (const std::string& name :
         {m->GetSoundName(0), m->GetSoundName(1), m->GetSoundName(2), m->GetReelSpinLoopName(),
          m->GetWildWinSoundName(), m->GetFeatureSymbolSoundName(7)})
        EXPECT_TRUE(listed(name)) << name;
    std::vector<std::string> cues;
    for (const char* letter : {"B", "I", "N", "G", "O"}) {
        cues.push_back(std::string(letter) + "Trig.ogg");
        cues.push_back(std::string(letter) + "Match.ogg");
    }
    for (const char* cue : {"Bonus/2X.ogg",
                            "Bonus/BonusMusic.ogg",
                            "Bonus/MouseOver.ogg",
                            "Bonus/NumbersPopIn1.ogg",
                            "Bonus/NumbersPopIn2.ogg",
                            "Bonus/NumbersPopIn3.ogg",
                            "Bonus/NumbersPopIn4.ogg",
                            "Bonus/NumbersPopIn5.ogg",
                            "Bonus/Randomize.ogg",
                            "Bonus/Slide.ogg",
                            "Bonus/Stop.ogg",
                            "Bonus/Bingo1.ogg",
                            "Bonus/Bingo2.ogg",
                            "Bonus/Bingo3.ogg",
                            "Stinger.ogg",
                            "CounterLoop1.ogg",
                            "CounterLoop2.ogg",
                            "CounterLoop3.ogg",
                            "CounterLoop4.ogg",
                            "CounterLoop5.ogg",
                            "SmallJackStinger.ogg",
                            "SmallJackLoop.ogg",
                            "LargeJackStinger.ogg",
                            "LargeJackLoop.ogg",
                            "Cherries.ogg",
                            "DollarSign.ogg",
                            "Melon.ogg",
                            "Plum.ogg",
                            "Scatter.ogg"})
        cues.push_back(cue);
    for (const std::string& cue : cues)
        EXPECT_TRUE(listed(VideoSlotHesterwick::SoundPath(cue))) << cue;
    EXPECT_EQ(VideoSlotHesterwick::SoundPath("Bonus/2X.ogg"),
              "../../Slots/Downloads/Downloads09/Hesterwick/Sounds/Bonus/HW2X.ogg");
}

TEST(VideoSlotHesterwickLoadingTest, TheHandlersAndThePickerButtonsAreNamedAndRouted) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LoadingProbe>();
    ASSERT_TRUE(driver.Load());
    const auto* onReels = dynamic_cast<const VarnixUserInputHandler*>(m->InGameBonusInput());
    const auto* bonus = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    ASSERT_NE(onReels, nullptr);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(onReels->GetName(), "OnReelsInputHandler");
    EXPECT_EQ(bonus->GetName(), "SecondScreenBonusInputHandler");
    EXPECT_FALSE(onReels->IsInputEnabled());
    EXPECT_FALSE(bonus->IsInputEnabled());
    // Both arrows of a column carry the column's name; the picker starts hidden and inactive.
    for (int c = 0; c < 5; ++c) {
        ASSERT_NE(m->Higher(c), nullptr);
        ASSERT_NE(m->Lower(c), nullptr);
        EXPECT_EQ(m->Higher(c)->GetName(), "LuckyNumbersButton" + std::to_string(c + 1));
        EXPECT_EQ(m->Lower(c)->GetName(), "LuckyNumbersButton" + std::to_string(c + 1));
        EXPECT_FALSE(m->Higher(c)->IsVisible());
        EXPECT_FALSE(m->Higher(c)->IsActive());
    }
    EXPECT_EQ(m->Randomize()->GetName(), "LuckyNumbersRandomize");
    EXPECT_EQ(m->Play()->GetName(), "LuckyNumbersPlay");
    // Money in: the card is dealt and the picker shows.
    ASSERT_TRUE(driver.Insert("5"));
    EXPECT_EQ(m->GetBingoState(), VideoSlotHesterwick::BingoPickNumbers);
    EXPECT_TRUE(m->Play()->IsVisible());
    EXPECT_TRUE(m->Lower(4)->IsActive());
    EXPECT_FALSE(m->IsMainControlsEnabled());
}

// The release: UnloadTextures frees every image of the machine's folder it loaded (the bonus screen's
// too), and leaving afterwards finds nothing more to free.
TEST(VideoSlotHesterwickLoadingTest, UnloadTexturesFreesTheMachinesImages) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    std::vector<std::string> images;
    for (const std::string& name : ManifestPaths(ManifestName))
        if (name.rfind(TextureRoot, 0) == 0) {
            driver.Draw().AddImageFile(name, 8, 8);
            images.push_back(name);
        }
    auto* m = driver.Start<LoadingProbe>();
    ASSERT_TRUE(driver.Load());
    driver.Frame(2);
    for (const char* image : {"Gfx/Check.png", "Gfx/Bonus/BonusBack.jpg", "Gfx/Bonus/X10.jpg",
                              "Gfx/SelectedNumbers/Selected.75.jpg", "Gfx/LargeBingoBallNumbers/BallsFontLeft.9.png"})
        ASSERT_TRUE(driver.Draw().TextureExists(TextureRoot + image)) << image;
    m->DestroyControls(); // the buttons let their looks go with them
    m->UnloadTextures();
    for (const std::string& name : images)
        EXPECT_FALSE(driver.Draw().TextureExists(name)) << name;
    driver.Leave();
}
