// The stand-in assets of the skin composition: every image a look can ask for is listed in an
// avatar manifest at the size of the rectangle it is painted into, and looks composed from the
// stand-ins the generator draws (read back through the file source the worker uses) leave no
// layer out, so in a game root of stand-ins the skins are composed and cached.
#include "avatar/SkinComposer.h"

#include "avatar/AvatarTextureJob.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/ClothingCatalogue.h"
#include "avatar/ClothingCategory.h"
#include "avatar/FileSkinImageSource.h"
#include "avatar/SkinComposerTables.h"
#include "platform/Log.h"
#include "support/TempGameRoot.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInFiles.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Paint steps name images without a folder while manifest entries carry a path with forward
// slashes, so both are compared by the part after the last slash. A name without a slash comes
// back whole.
std::string BareName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The avatar manifests' entries by bare file name.
std::map<std::string, StandInAssetEntry> AvatarStandIns() {
    const std::string source = std::string(VARNIX_SOURCE_DIR) + "/avatar";
    std::map<std::string, StandInAssetEntry> entries;
    for (const std::string& name : StandInManifest::FindManifestFiles(source)) {
        StandInManifest manifest;
        // EXPECT and ADD_FAILURE are used here because the fatal ASSERT forms cannot return from a
        // function that gives back a value.
        EXPECT_TRUE(manifest.ParseFile(source + "/" + name, name)) << name;
        for (const StandInManifestError& error : manifest.Errors())
            ADD_FAILURE() << error.Text();
        // emplace keeps the first entry when two share a bare name; a later one is dropped without
        // a message.
        for (const StandInAssetEntry& entry : manifest.Entries())
            entries.emplace(BareName(entry.path), entry);
    }
    return entries;
}

// A look with no hat and no garments, so that a caller adds just the values it wants to see
// planned. The id -1 stands for an empty slot.
AvatarTextureJob BaseLook(bool male) {
    AvatarTextureJob look;
    look.Male = male ? 1 : 0;
    look.Width = look.Height = AvatarTextureJob::CanvasSide;
    look.HatItemId = -1;
    look.TopItemId = look.BottomItemId = look.ShoesItemId = -1;
    return look;
}

class SkinComposerStandInTest : public ::testing::Test {
protected:
    // The result is not needed: the lookup is made so that the catalogue builds its content before
    // GetItems is walked.
    SkinComposerStandInTest() { wardrobe.FindItem(0); }

    // Every paint of every look value, preset and garment, with the rectangle sizes it is painted at.
    std::map<std::string, std::set<std::pair<int, int>>> EveryPaint() {
        std::map<std::string, std::set<std::pair<int, int>>> paints;
        // Planning works out names and rectangles without loading an image, so no image source is
        // given.
        const SkinComposer composer(nullptr, &wardrobe);
        // Collects the sizes by image name. The set merges repeats, so an image used by many looks
        // keeps one entry for each different size.
        const auto add = [&](const AvatarTextureJob& look, int preset) {
            for (const SkinPaintStep& step : composer.PlanLook(look, preset))
                paints[step.Image].insert({step.Width, step.Height});
        };
        for (bool male : {true, false}) {
            // Starts at -1, which means no preset, and then goes through the preset indices.
            for (int preset = -1; preset < SkinPresetCount; ++preset)
                add(BaseLook(male), preset);
            // Ten values cover the longest lists, hair, brow and shadow colours, and the shorter
            // ones wrap round: six skin tones by % 6, five eye colours by % 5. Lip colours count
            // from 1, so 1 + value % 5 runs from 1 to 5.
            for (int value = 0; value < 10; ++value) {
                AvatarTextureJob look = BaseLook(male);
                look.SkinTone = value % 6;
                look.EyeColour = value % 5;
                look.HairColour = value;
                // From 255 on a hat brings the hat hair image with it, and hair style 5 adds the
                // shaved head for a man.
                look.HatItemId = 255;
                look.HairStyle = 5;
                look.LipColour = 1 + value % 5;
                look.LinerStyle = 1 + value % 2;
                // Brow size and colour give 3 x 10 names and shadow strength and colour give 4 x
                // 10, so these loops have to be nested inside the value loop. Blush moves along
                // with the shadow, as its 4 x 5 names are covered on the way.
                for (int size = 0; size < 3; ++size) {
                    look.BrowSize = size;
                    look.BrowColour = value;
                    for (int strength = 1; strength <= 4; ++strength) {
                        look.BlushStrength = look.ShadowStrength = strength;
                        look.BlushColour = value % 5;
                        look.ShadowColour = value;
                        add(look, -1);
                    }
                }
            }
            // Each item goes into the top and the shoes slot whatever its category. The bottoms
            // slot stays empty so that no dress hides the top, and the six tones are needed
            // because high heels bring a skin image of their own for each tone.
            for (const auto& item : wardrobe.GetItems())
                for (int tone = 0; tone < 6; ++tone) {
                    AvatarTextureJob look = BaseLook(male);
                    look.SkinTone = tone;
                    look.TopItemId = look.ShoesItemId = item->Id;
                    add(look, -1);
                }
        }
        return paints;
    }

    ClothingCatalogue wardrobe;
};

} // namespace

TEST_F(SkinComposerStandInTest, EveryImageALookCanAskForHasAStandInOfItsRectanglesSize) {
    const std::map<std::string, StandInAssetEntry> standIns = AvatarStandIns();
    const auto paints = EveryPaint();
    // A lower bound, so that an almost empty plan cannot let the loop below pass with nothing to
    // check.
    EXPECT_GT(paints.size(), 500u);
    for (const auto& paint : paints) {
        const auto found = standIns.find(paint.first);
        if (found == standIns.end()) {
            ADD_FAILURE() << "no stand-in for " << paint.first;
            // Goes on to the next image, so one run names all the missing ones, and found is not
            // read when it is the end iterator.
            continue;
        }
        EXPECT_TRUE(found->second.kind == StandInAssetKind::Image || found->second.kind == StandInAssetKind::Trace)
            << paint.first;
        // An entry has one size, so an image painted into two rectangles of different sizes fails
        // here for at least one of them.
        for (const std::pair<int, int>& size : paint.second) {
            if (size.first == 0 || size.second == 0) continue; // painted at the image's own size
            EXPECT_EQ(std::make_pair(found->second.width, found->second.height), size) << paint.first;
        }
    }
}

TEST_F(SkinComposerStandInTest, LooksComposedFromTheDrawnStandInsLeaveNoLayerOut) {
    std::vector<std::string> logged;
    const Platform::LogSink old = Platform::SetLogSink([&](const std::string& line) { logged.push_back(line); });
    TempGameRoot root;
    const std::map<std::string, StandInAssetEntry> standIns = AvatarStandIns();
    StandInAssetGenerator generator;

    Casino3DCharacter man("Man", 1, nullptr, false, false, false);
    man.SetDefaultMaleLook();
    Casino3DCharacter woman("Woman", 2, nullptr, false, false, false);
    woman.SetDefaultFemaleLook();
    woman.LipColour = 3;
    woman.BlushStrength = 2;
    woman.ShadowStrength = 4;
    woman.LinerStyle = 1;
    woman.HatItemId = 300;
    // The loop does not stop at the first match, so the last high heels in the catalogue are worn.
    for (const auto& item : wardrobe.GetItems())
        if (item->Category == ClothingCategoryHighHeels) woman.ShoesItemId = item->Id;
    Casino3DCharacter dealer("Dealer", 3, nullptr, false, false, false);
    std::vector<AvatarTextureJob> looks = {AvatarTextureJob::FromCharacter(man), AvatarTextureJob::FromCharacter(woman),
                                           AvatarTextureJob::FromCharacter(dealer)};

    // The plan is made first to learn which images these looks need; only those are drawn and
    // written, not the whole manifest.
    const SkinComposer planner(nullptr, &wardrobe);
    std::set<std::string> drawn;
    for (const AvatarTextureJob& look : looks)
        for (const SkinPaintStep& step :
             planner.PlanLook(look, SkinComposer::FindPresetByIdentity(look.IdentityName))) {
            const auto found = standIns.find(step.Image);
            ASSERT_NE(found, standIns.end()) << step.Image;
            // insert reports false for an image that an earlier look or step has already had
            // drawn.
            if (!drawn.insert(step.Image).second) continue;
            const StandInAssetEntry& entry = found->second;
            const StandInCanvas picture =
                entry.kind == StandInAssetKind::Trace ? generator.DrawTrace(entry) : generator.DrawImage(entry);
            // Written under the manifest's own path inside the temporary root, where the file
            // source used below has to find it by bare name.
            WriteFileBytes(root.Path(entry.path), StandInFiles::EncodePng(picture));
        }
    EXPECT_GT(drawn.size(), 15u);

    FileSkinImageSource files;
    const SkinComposer composer(&files, &wardrobe);
    // Taken by reference because the composition writes through look.Pixels. Each canvas is
    // allocated and freed within its own turn.
    for (AvatarTextureJob& look : looks) {
        look.Pixels = AvatarTextureJob::AllocateCanvas();
        EXPECT_EQ(composer.ComposeSkinJob(look), 0) << look.IdentityName;
        // The skin base covers the canvas: no pixel is left clear.
        EXPECT_EQ(look.Pixels[4 * (1024 * 1023 + 1023) + 3], 255) << look.IdentityName;
        AvatarTextureJob::FreeCanvas(look.Pixels);
    }
    // The old sink is back before the lines are searched. A layer that is left out is logged with
    // the words Avatar skin, so no such line may appear.
    Platform::SetLogSink(old);
    for (const std::string& line : logged)
        EXPECT_EQ(line.find("Avatar skin"), std::string::npos) << line;
}
