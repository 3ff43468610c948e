// The Brackwen machine against its stand-in manifest: every image, movie and sound of the machine's
// own folders that the loaded machine names is one the stand-in tool makes.
#include "machines/edition/Brackwen/VideoSlotBrackwen.h"

#include "machines/edition/Brackwen/BrackwenProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/StandInManifestPaths.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotBrackwenTables;

namespace {

// The bonus screen's pictures and the reel plate as the machine names them.
class BrackwenAssetsProbe : public BrackwenProbe {
public:
    using BrackwenProbe::BrackwenProbe;
    // Gathers the names from the machine's own members, so a picture renamed there is followed
    // here without an edit; a new member has to be added by hand.
    std::vector<std::string> OwnImages() const {
        std::vector<std::string> images = {
            reelPlate_,          basketImage_,      bonusBackgroundImage_, grandTotalPopupImage_, pickBasketPopupImage_,
            winningsPopupImage_, welcomePopupImage_};
        // These arrays are walked through plain pointers, which carry no length, so the 2 must
        // match their declared size. The range loops below take the size from the arrays
        // themselves.
        for (const std::string* names : {collectsAndPicksImages_, morePicksImages_, collectImages_})
            for (int n = 0; n < 2; ++n)
                images.push_back(names[n]);
        for (const std::string& name : picksLeftImages_)
            images.push_back(name);
        for (const std::string& name : fruitImages_)
            images.push_back(name);
        return images;
    }
};

// rfind with position 0 can match only at the very start, which makes this a prefix test:
// "Slots/Quessaly/Brackwen/Fonts/BonusFont.png" passes, while a path with "Brackwen/" further in
// does not.
bool IsBrackwens(const std::string& path) {
    return path.rfind("Brackwen/", 0) == 0 || path.rfind("Slots/Quessaly/Brackwen/", 0) == 0;
}

} // namespace

TEST(VideoSlotBrackwenAssetsTest, TheManifestHoldsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths("machines/edition/Brackwen/VideoSlotBrackwen.assets");
    HeadlessMachineDriver driver;
    auto* m = driver.Start<BrackwenAssetsProbe>();
    // An ASSERT ends the test here if loading fails, so no names are read from a half-loaded
    // machine.
    ASSERT_TRUE(driver.Load());
    // Every picture of its texture table is in the manifest.
    int named = 0;
    // The table may also name pictures outside the machine's own folders; those are passed over.
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
        const std::string& name = m->GetTextureName(i);
        if (IsBrackwens(name)) {
            ++named;
            EXPECT_EQ(paths.count(name), 1u) << name;
        }
    }
    // Without this the loop above would pass having checked nothing if no name matched the
    // prefixes.
    EXPECT_GT(named, 0);
    std::vector<std::string> files = m->OwnImages();
    files.push_back(std::string(VideoSlotBrackwen::ImageFolder) + "Logo1.png");
    // The files the machine opens itself, by the names it gives them.
    const std::string folder = "../../";
    // Cuts the first six characters without looking at them: "../../Slots/a.ogg" becomes
    // "Slots/a.ogg". A name shorter than that, such as an empty one, makes substr throw.
    auto fromRoot = [&folder](const std::string& name) { return name.substr(folder.size()); };
    for (int type : {SlotSoundIntro, SlotSoundSpinStart, SlotSoundReelStop})
        files.push_back(fromRoot(m->GetSoundName(type)));
    files.push_back(fromRoot(m->GetReelSpinLoopName()));
    files.push_back(fromRoot(m->GetWildWinSoundName()));
    files.push_back(fromRoot(m->GetFeatureSymbolSoundName(T::SymbolBonus)));
    const std::string sounds = fromRoot(VideoSlotBrackwen::SoundFolder);
    // Five fruits with three takes each give fifteen names, BKWApple1.ogg to BKWWatermelon3.ogg.
    // Grapes has a single file without a number, so it stands in the plain list below.
    for (const char* fruit : {"BKWApple", "BKWBanana", "BKWCherry", "BKWOrange", "BKWWatermelon"})
        for (int v = 1; v <= 3; ++v)
            files.push_back(sounds + fruit + std::to_string(v) + ".ogg");
    for (int n = 1; n <= 3; ++n) {
        files.push_back(sounds + "BKWBonusTrig" + std::to_string(n) + ".ogg");
        files.push_back(sounds + "BKWCredits" + std::to_string(n) + ".ogg");
    }
    for (int n = 1; n <= 5; ++n)
        files.push_back(sounds + "BKWCounterLoop" + std::to_string(n) + ".ogg");
    for (const char* name : {"BKWGrapes", "BKWStinger", "BKWSmallJackLoop", "BKWSmallJackStinger", "BKWLargeJackLoop",
                             "BKWLargeJackStinger", "BKWAddFivePicks", "BKWAddMult", "BKWCollect",
                             "BKWCollectsRevealed", "BKWPickemMusic", "BKWTimpLoop"})
        files.push_back(sounds + name + ".ogg");
    const std::string gfx = fromRoot(VideoSlotBrackwen::FileFolder) + "Gfx/";
    // A null entry in SymbolMovieNames leaves the symbol out; the file name itself is built from
    // SymbolNames.
    for (int s = 0; s < T::SymbolCount; ++s)
        if (T::SymbolMovieNames[s]) files.push_back(gfx + "Symbols/" + T::SymbolNames[s] + ".bik");
    files.push_back(gfx + "Symbols/DoubleWild.bik");
    files.push_back(gfx + "Symbols/BonusSparkle.bik");
    for (int f = 0; f < T::BonusFruitCount; ++f)
        files.push_back(gfx + "Bonus/BonusRoundFruit/" + T::BonusFruitNames[f] + ".bik");
    files.push_back(gfx + "Bonus/Basket_MO.bik");
    // These paths already start at the root, so they don't go through fromRoot.
    for (const char* font : {"BonusFont", "BonusFont_Desat", "BasketMultiplierFont", "BasketMultiplierFont_Desat"})
        files.push_back(std::string("Slots/Quessaly/Brackwen/Fonts/") + font + ".png");
    // The match is exact text, and a set's count is 0 or 1. EXPECT carries on after a miss, so one
    // run lists every absent file.
    for (const std::string& file : files)
        EXPECT_EQ(paths.count(file), 1u) << file;
}
