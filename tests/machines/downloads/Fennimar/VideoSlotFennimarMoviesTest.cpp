// The Fennimar machine's movies, font and samples: what loading opens (the symbol animations, the
// scoops' splats, the morphs, the bonus font and a credit text on every cell), that the shutdown
// deletes them, that the morph and the splat last as long as their movies (scripted movies of 24
// frames at 25 a second on the test clock), the samples the sequence plays, and the manifest listing
// every file the machine asks for.
#include "machines/downloads/Fennimar/VideoSlotFennimar.h"

#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Fennimar/FennimarProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace FennimarTesting;

namespace {

const std::string FennimarManifest = "machines/downloads/Fennimar/VideoSlotFennimar.assets";
const std::string FennimarFiles = "Slots/Downloads/Downloads09/Fennimar/";

struct FennimarScriptedMovies {
    FennimarScriptedMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(24, 16, 16);
        });
    }
    ~FennimarScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
};

// No line pays, no scatter, no Bonus symbol.
FennimarProbe::Window MoviesQuietWindow() {
    return {{{Banana, Straw, Scoop, Scoop, Scoop},
             {Twin, Syrup, Scoop, Scoop, Scoop},
             {Banana, Straw, Scoop, Scoop, Scoop},
             {Twin, Syrup, Scoop, Scoop, Scoop}}};
}

// A loaded machine in a new free-spin series whose spin stopped with one Bonus symbol on reel 3, row 2:
// the morph screen is up.
FennimarProbe* FennimarMorphingMachine(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<FennimarProbe>();
    EXPECT_TRUE(driver.Load());
    m->SetBetAndLines(1, Lines);
    m->SetInFreeSpinsForTest(true, 5);
    m->OnFreeSpinsTriggered();
    FennimarProbe::Window w = MoviesQuietWindow();
    w[1][2] = B;
    m->SetWindow(w);
    m->ReelsStoppedOnWindow();
    EXPECT_EQ(m->Screen(), ScreenInGameBonus);
    return m;
}

} // namespace

TEST(VideoSlotFennimarMoviesTest, LoadingOpensTheAnimationsMoviesFontAndCreditTexts) {
    FennimarScriptedMovies movies;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FennimarProbe>();
    ASSERT_TRUE(driver.Load());
    for (int s = 0; s < T::SymbolCount; ++s) {
        const bool animated = s != Banana && s != Straw && s != Twin;
        EXPECT_EQ(m->AnimationIsMovie(s), animated) << s;
    }
    for (int f = 0; f < T::FlavourCount; ++f) {
        ASSERT_NE(m->GetScoopMovie(f), nullptr);
        ASSERT_NE(m->GetMorphMovie(f), nullptr);
        EXPECT_TRUE(m->GetScoopMovie(f)->IsOpen()) << f;
        EXPECT_TRUE(m->GetMorphMovie(f)->IsOpen()) << f;
    }
    EXPECT_EQ(m->GetScoopMovie(2)->GetTextureName(), "FENNIMAR_Icecream_strawberry_Bink");
    EXPECT_EQ(m->GetMorphMovie(0)->GetTextureName(), "FENNIMAR_VanillaMorph_Bink");
    EXPECT_TRUE(m->HasBonusFont());
    for (int reel = 0; reel < 5; ++reel)
        for (int cell = 0; cell < 6; ++cell) {
            SCOPED_TRACE(reel * 6 + cell);
            ASSERT_NE(m->GetCreditText(reel, cell), nullptr);
            EXPECT_NE(m->GetCreditText(reel, cell)->GetFont(), nullptr);
            EXPECT_EQ(m->GetCreditSprite(reel, cell).GetTextArea(), m->GetCreditText(reel, cell));
            EXPECT_EQ(m->GetCreditSprite(reel, cell).GetAlpha(), 0.0f);
            EXPECT_EQ(m->GetMorphSprite(reel, cell).GetTextureName(),
                      Folder + "Symbols/BonusSequence/ToVanillaMorphLastFrame.png");
        }
}

TEST(VideoSlotFennimarMoviesTest, TheShutdownDeletesTheFontTextsAndMovies) {
    FennimarScriptedMovies movies;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FennimarProbe>();
    ASSERT_TRUE(driver.Load());
    m->Shutdown();
    EXPECT_FALSE(m->HasBonusFont());
    for (int f = 0; f < T::FlavourCount; ++f) {
        EXPECT_EQ(m->GetScoopMovie(f), nullptr);
        EXPECT_EQ(m->GetMorphMovie(f), nullptr);
    }
    EXPECT_EQ(m->GetCreditText(2, 3), nullptr);
    EXPECT_EQ(m->GetCreditSprite(2, 3).GetTextArea(), nullptr);
}

// The morph lasts as long as its movie (24 frames at 25 a second), the drop 400 ms, the splat as
// long as the scoop's movie; the morph, a splat and the first added spin sound in that order, and the
// cell keeps its flavour's morph last frame.
TEST(VideoSlotFennimarMoviesTest, TheMorphAndTheSplatLastAsLongAsTheirMovies) {
    FennimarScriptedMovies movies;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = FennimarMorphingMachine(driver);
    ASSERT_EQ(m->GetScoopState(), VideoSlotFennimar::ScoopMorphing);
    const int flavour = m->GetCellFlavour(2, 2);
    EXPECT_TRUE(m->GetMorphMovie(flavour)->IsPlaying());
    EXPECT_EQ(m->GetMorphSprite(2, 2).GetBinkVideo(), m->GetMorphMovie(flavour));
    // Frames spent in `state`; the step ends only once its movie shows its last frame.
    auto framesIn = [&](int state, VarnixBinkVideo* movie) {
        int frames = 0;
        while (m->GetScoopState() == state && frames < 1000) {
            driver.Frame();
            ++frames;
        }
        if (movie) {
            EXPECT_TRUE(movie->GetCurrentFrame() >= 23 || !movie->IsPlaying()) << movie->GetCurrentFrame();
        }
        return frames;
    };
    const int morphFrames = framesIn(VideoSlotFennimar::ScoopMorphing, m->GetMorphMovie(flavour));
    EXPECT_GE(morphFrames * 16, 800) << "the morph movie plays out";
    EXPECT_LE(morphFrames * 16, 1100);
    EXPECT_EQ(m->GetScoopState(), VideoSlotFennimar::ScoopDropping);
    const int dropFrames = framesIn(VideoSlotFennimar::ScoopDropping, nullptr);
    EXPECT_GE(dropFrames * 16, 400);
    EXPECT_LE(dropFrames * 16, 450);
    ASSERT_EQ(m->GetScoopState(), VideoSlotFennimar::ScoopSplatting);
    EXPECT_TRUE(m->GetScoopMovie(flavour)->IsPlaying());
    const int splatFrames = framesIn(VideoSlotFennimar::ScoopSplatting, m->GetScoopMovie(flavour));
    EXPECT_GE(splatFrames * 16, 800) << "the scoop movie plays out";
    EXPECT_LE(splatFrames * 16, 1100);
    EXPECT_EQ(m->GetScoopCount(), 1);
    EXPECT_EQ(m->GetScoopFlavour(0), flavour);
    EXPECT_EQ(m->GetMorphSprite(2, 2).GetTextureName(), Folder + T::MorphLastFrames[flavour]);
    const std::vector<std::string>& sounds = m->GetOwnSoundsPlayed();
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[0], "FNMIceCreamMorph.ogg");
    EXPECT_TRUE(sounds[1] == "FNMSplat1.ogg" || sounds[1] == "FNMSplat2.ogg" || sounds[1] == "FNMSplat3.ogg")
        << sounds[1];
    EXPECT_EQ(sounds[2], "FNMAddSpin1.ogg");
}

// Without its movies (none on disk), a step ends at the next frame: the sequence never waits on a
// missing movie, and the drop still takes its time.
TEST(VideoSlotFennimarMoviesTest, MissingMoviesEndTheirStepsAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = FennimarMorphingMachine(driver);
    ASSERT_EQ(m->GetScoopState(), VideoSlotFennimar::ScoopMorphing);
    driver.Frame();
    EXPECT_EQ(m->GetScoopState(), VideoSlotFennimar::ScoopDropping);
    int dropFrames = 0;
    while (m->GetScoopState() == VideoSlotFennimar::ScoopDropping && dropFrames < 100) {
        driver.Frame();
        ++dropFrames;
    }
    EXPECT_GE(dropFrames * 16, 400);
    EXPECT_EQ(m->GetScoopState(), VideoSlotFennimar::ScoopSplatting);
    driver.Frame();
    EXPECT_EQ(m->GetScoopCount(), 1);
    EXPECT_EQ(m->GetScoopState(), VideoSlotFennimar::ScoopIdle);
}

// Every file the machine asks for while loading and through a morph is listed in its manifest: the
// movies, the font and every sample.
TEST(VideoSlotFennimarMoviesTest, TheManifestListsEveryMovieFontAndSample) {
    const std::set<std::string> paths = ManifestPaths(FennimarManifest);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = FennimarMorphingMachine(driver);
    driver.Frame(100);
    EXPECT_EQ(m->GetScoopCount(), 1);
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads09/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 14 + 23) << "the movies and the samples were asked for";
    for (const std::string& file : VideoSlotFennimar::OwnMovieFiles())
        EXPECT_EQ(paths.count(FennimarFiles + "Gfx/" + file), 1u) << file;
    EXPECT_EQ(VideoSlotFennimar::OwnMovieFiles().size(), 8u + 3 + 3);
    for (const std::string& file : VideoSlotFennimar::OwnSampleFiles())
        EXPECT_EQ(paths.count(FennimarFiles + "Sounds/" + file), 1u) << file;
    EXPECT_EQ(VideoSlotFennimar::OwnSampleFiles().size(), 5u + 5 + 10 + 1 + 3);
    EXPECT_EQ(paths.count(FennimarFiles + "Fonts/BonusFont.png"), 1u);
}
