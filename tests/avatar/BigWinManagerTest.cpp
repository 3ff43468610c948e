/*
 * Checks the holder that GetBigWinManager makes on its first call and hands out again afterwards.
 * Making it opens the jingles, burst movies and burst sounds at once, so a test sets up its sound
 * files or movie decoder before that call. From there the tests read the holder through its
 * getters, start movies by hand and look at the quads that DrawBursts leaves in the frame. The
 * holder is a global object that outlives a test body, so the fixture deletes it between tests.
 */
#include "avatar/BigWinManager.h"

#include "engine/VarnixBinkVideo.h"
#include "support/QuadGeometry.h"
#include "tests/avatar/SeatFrameFixture.h"

#include <set>

namespace {

class BigWinManagerTest : public SeatFrameFixture {
protected:
    // The holder goes first, while the sound and draw objects of the base fixture still exist,
    // because deleting it gives back streams and textures. A test that has already deleted the
    // holder is fine too: GetInstance then gives null, and deleting null does nothing.
    void TearDown() override {
        delete BigWinManager::GetInstance();
        SeatFrameFixture::TearDown();
    }

    // Must run before GetBigWinManager, which opens the files. The 9 + 20 = 29 files match the
    // number of voices the deletion test expects.
    void AddAllSounds() {
        for (int n = 1; n <= 9; ++n)
            AddSoundFile("TableGames/Shared/Sounds/Win" + std::to_string(n) + ".ogg");
        for (int n = 1; n <= 20; ++n)
            AddSoundFile("SinglePlayerMerrowell/Fireworks/Burst" + std::to_string(n) + ".ogg");
    }
};

} // namespace

TEST_F(BigWinManagerTest, MakingTheHolderOpensNineJinglesTwentyBurstMoviesAndTwentyBurstSounds) {
    AddAllSounds();
    BigWinManager* holder = GetBigWinManager();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(GetBigWinManager(), holder) << "one holder";
    EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());

    // Slots count from 0 and files from 1, so jingle 0 streams Win1.ogg and jingle 8 streams
    // Win9.ogg.
    for (int n = 0; n < 9; ++n) {
        const auto* voice = sound->FindVoice(holder->GetJingle(n)->GetStream());
        ASSERT_NE(voice, nullptr);
        EXPECT_EQ(voice->streamPath, "../../TableGames/Shared/Sounds/Win" + std::to_string(n + 1) + ".ogg");
        EXPECT_EQ(holder->GetJingle(n)->GetGroup(), SoundGroupEffects);
    }
    for (int n = 0; n < 20; ++n) {
        const auto* voice = sound->FindVoice(holder->GetBurstSound(n)->GetStream());
        ASSERT_NE(voice, nullptr);
        EXPECT_EQ(voice->streamPath, "../../SinglePlayerMerrowell/Fireworks/Burst" + std::to_string(n + 1) + ".ogg");
    }
    // Each of the four movies five times, group by group, each into its own texture.
    ASSERT_EQ(openedMovies.size(), 20u);
    const char colours[4] = {'B', 'G', 'R', 'Y'};
    std::set<std::string> textures;
    for (int g = 0; g < 5; ++g) {
        for (int c = 0; c < 4; ++c) {
            // The colour changes fastest: i = 6 is g = 1 and c = 2, which is ParticleBurstR.bik
            // drawn into ParticleBurstRTexture2.
            const int i = g * 4 + c;
            EXPECT_EQ(openedMovies[static_cast<size_t>(i)],
                      std::string("../../SinglePlayerMerrowell/Fireworks/ParticleBurst") + colours[c] + ".bik");
            VarnixBinkVideo* movie = holder->GetBurstMovie(i);
            ASSERT_NE(movie, nullptr);
            EXPECT_TRUE(movie->IsOpen());
            EXPECT_FALSE(movie->IsPlaying()) << "nothing starts them";
            EXPECT_EQ(movie->GetTextureName(),
                      std::string("ParticleBurst") + colours[c] + "Texture" + std::to_string(g + 1));
            textures.insert(movie->GetTextureName());
            EXPECT_EQ(holder->GetBurstPosition(i).x, 0.0f);
            EXPECT_EQ(holder->GetBurstPosition(i).y, 0.0f);
        }
    }
    // A set drops duplicates, so 20 entries prove that no two movies share a texture, even those
    // opened from the same file.
    EXPECT_EQ(textures.size(), 20u);
    // An index one past the end or below zero gives null.
    EXPECT_EQ(holder->GetJingle(9), nullptr);
    EXPECT_EQ(holder->GetBurstMovie(20), nullptr);
    EXPECT_EQ(holder->GetBurstSound(-1), nullptr);
}

TEST_F(BigWinManagerTest, FilesThatCannotBeOpenedAreReportedAndTheirObjectsStayEmpty) {
    // The factory has to be replaced before the holder is made, since the movies are opened while
    // it is being made. AddAllSounds is left out on purpose, so the sounds fail as well.
    Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
        return std::make_unique<ScriptedMovieDecoder>(10, 32, 32, false); // no movie opens
    });
    BigWinManager* holder = GetBigWinManager();
    const auto boxes = Platform::TakeShownMessageBoxes();
    int movieBoxes = 0;
    for (const auto& box : boxes)
        movieBoxes += box.caption == "Bink Load Error" ? 1 : 0;
    EXPECT_EQ(movieBoxes, 20);
    // (A missing sound is reported once per file and run, so earlier tests may have shown its box.)
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(holder->GetJingle(i)->GetStream(), 0u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(holder->GetBurstSound(i)->GetStream(), 0u);
    for (int i = 0; i < 20; ++i) {
        // A failed open still leaves a movie object in its slot, only closed, and DrawBursts adds
        // no quad for it.
        ASSERT_NE(holder->GetBurstMovie(i), nullptr);
        EXPECT_FALSE(holder->GetBurstMovie(i)->IsOpen());
    }
    draw.BeginFrame();
    holder->DrawBursts();
    EXPECT_TRUE(draw.GetQuads().empty());
}

TEST_F(BigWinManagerTest, DrawBurstsDrawsOnlyThePlayingMoviesInIndexOrder) {
    AddAllSounds();
    BigWinManager* holder = GetBigWinManager();
    draw.BeginFrame();
    holder->DrawBursts();
    EXPECT_TRUE(draw.GetQuads().empty()) << "none plays";

    // Movie 6 is started before movie 2 to tell index order from start order. Both have colour R;
    // movie 2 lies in group 0 and movie 6 in group 1, hence Texture1 before Texture2 below.
    holder->GetBurstMovie(6)->Play(true);
    holder->GetBurstMovie(2)->Play(true);
    draw.BeginFrame();
    holder->DrawBursts();
    ASSERT_EQ(draw.GetQuads().size(), 2u);
    EXPECT_EQ(draw.GetQuads()[0].textureName, "ParticleBurstRTexture1");
    EXPECT_EQ(draw.GetQuads()[1].textureName, "ParticleBurstRTexture2");
    // A burst is centred on the offset shared by all bursts plus its own position.
    const QuadScreenRect r = ScreenRectOf(draw.GetQuads()[0]);
    EXPECT_NEAR(r.CentreX(), holder->GetBurstOffset().x + holder->GetBurstPosition(2).x, 1e-6);
    EXPECT_NEAR(r.CentreY(), holder->GetBurstOffset().y + holder->GetBurstPosition(2).y, 1e-6);
}

TEST_F(BigWinManagerTest, DeletingTheHolderClearsItsRegistration) {
    AddAllSounds();
    // Counted before the holder exists, so that voices already held by others drop out of the
    // comparison.
    const size_t sharedVoices = sound->VoiceCount();
    GetBigWinManager();
    EXPECT_NE(BigWinManager::GetInstance(), nullptr);
    EXPECT_EQ(sound->VoiceCount(), sharedVoices + 29u) << "one stream per jingle and burst sound";
    delete BigWinManager::GetInstance();
    EXPECT_EQ(BigWinManager::GetInstance(), nullptr);
    EXPECT_EQ(sound->VoiceCount(), sharedVoices) << "every stream was let go";
    // The movie textures go with the holder too, not just the streams.
    EXPECT_FALSE(draw.TextureExists("ParticleBurstBTexture1"));
}
