// A seat frame in live mode on real OGRE (GL under Xvfb): the avatar is filmed by the frame's
// camera into its 512 x 512 render texture and the frame draws that texture, in its border, over
// a blue 2D layer. The avatar's body is the game's stand-in body from the staged game root, and
// the frame works in the root's working folder (its images and fonts). Screenshots are kept in
// test-artifacts.
#include "app/DisplayFlags.h"
#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/CharacterRegistry.h"
#include "avatar/PlayerFrameClass.h"
#include "avatar/SeatRecord.h"
#include "avatar/ogre/OgreCharacterAnimationDriver.h"
#include "avatar/ogre/OgreSeatFrameScene.h"
#include "e2e/OgreTestEnvironment.h"
#include "e2e/RunningGame.h"
#include "e2e/TestAvatarBody.h"
#include "engine/VarnixPixelBox.h"
#include "engine/VarnixRandom.h"
#include "engine/ogre/OgreDrawManager.h"
#include "platform/Clock.h"
#include "support/TempGameRoot.h"

#include <Ogre.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace LiveAvatarE2ETest {

// Creating, filling, locking, drawing and removing the layer all go by this name, so the texture
// must be gone before another test's SetUp makes it again.
const char* const kBackground = "LiveAvatarE2EBackground";
// CountFigurePixels takes pixels near this colour as uncovered layer, so it has to stay well apart
// from the colours of the border and the avatar.
constexpr int kBlue[3] = {20, 40, 200};

// The frame's scene with the stand-in body as the avatar's.
class StandInBodyScene : public OgreSeatFrameScene {
public:
    using OgreSeatFrameScene::OgreSeatFrameScene;
    // The flag is ignored, so every load takes the same path. The body goes into this scene's own
    // manager, the one whose camera films the frame's texture.
    void LoadCharacter(Casino3DCharacter& character, bool) override {
        TestAvatarBody::Load(character, GetSceneManager(), TestAvatarBody::StandInMeshName);
    }
    void UnloadCharacter(Casino3DCharacter& character) override { TestAvatarBody::Unload(character); }
};

// Creates the folder on demand; create_directories accepts one that is already there, so each test
// can call this without checking.
std::string ArtifactPath(const std::string& name) {
#ifdef VARNIX_BUILD_DIR
    const std::filesystem::path folder = std::filesystem::path(VARNIX_BUILD_DIR) / "test-artifacts";
#else
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "test-artifacts";
#endif
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

class LiveAvatarE2ETest : public ::testing::Test {
protected:
    // The order matters: the game root is staged and made the working folder before anything loads
    // by relative path, and the settings, registry and scene factory stand ready before
    // BuildLiveFrame makes a frame. A failed ASSERT here skips the test body, but GoogleTest still
    // runs TearDown.
    void SetUp() override {
        OgreTestEnvironment& env = OgreTestEnvironment::Get();
        ASSERT_TRUE(TestAvatarBody::UseGameRoot(RunningGame::SharedRoot()))
            << "staging failed; see the build folder's " << RunningGame::SharedRoot() << "-stage.log";
        // Set only once staging has succeeded; TearDown reads an empty path as a sign that there
        // is nothing to undo.
        oldWork_ = std::filesystem::current_path();
        std::filesystem::current_path(RunningGame(RunningGame::SharedRoot()).WorkFolder());
        // The clock and the seed are fixed so that runs repeat: time moves on by the steps Frame
        // gives it, and the random test draws the same actions each run.
        Platform::SetTestClock(200000);
        SeedRandom(31);
        node_ = env.MakeNode();
        draw_ = std::make_unique<OgreDrawManager>(env.GetSceneManager(), node_);
        ASSERT_TRUE(draw_->CreateTexture(kBackground, "General", 16, 16, VarnixTextureUsageDefault, true));
        draw_->FillTextureColour(kBackground, kBlue[0], kBlue[1], kBlue[2], nullptr);
        VarnixPixelBox box; // the fill leaves alpha alone: make the layer opaque
        ASSERT_TRUE(draw_->LockTexture(kBackground, box));
        int red, green, blue, alpha;
        // The position of alpha within a pixel depends on the format the texture really got, so it
        // is asked for rather than assumed.
        ASSERT_TRUE(VarnixChannelOffsets(box.format, red, green, blue, alpha));
        // Rows are reached through Row and pixels by their byte size. With 4 bytes a pixel and
        // alpha at offset 3, pixel 2 of a row has its alpha at byte 2 x 4 + 3 = 11.
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x)
                box.Row(y)[x * box.bytesPerPixel + alpha] = 255;
        draw_->UnlockTexture(kBackground);

        // The defaults come first, since they would overwrite the two options set after them.
        GetSettings()->SetDefaults();
        GetSettings()->seatFrameOptionA = true;
        GetSettings()->seatFrameOptionB = true;
        // This flag is global to the program, so its old value is kept for TearDown to put back.
        oldCacheFlag_ = AvatarCacheEnabled;
        AvatarCacheEnabled = true;
        registry_ = std::make_unique<CharacterRegistry>();
        OgreCharacterAnimationDriver::InstallIfNone();
        TestAvatarBody::Prepare();
        SeatFrameScene::SetFactory([](const std::string& name) -> std::unique_ptr<SeatFrameScene> {
            return std::make_unique<StandInBodyScene>(name);
        });
    }
    void TearDown() override {
        if (oldWork_.empty()) return;
        std::filesystem::current_path(oldWork_);
        // The frame goes before the registry because it hands its avatar back as it is destroyed.
        // Where a test has already reset it, or never built one, this does nothing.
        frame_.reset();
        SeatFrameScene::SetFactory(nullptr);
        registry_.reset();
        AvatarCacheEnabled = oldCacheFlag_;
        GetSettings()->SetDefaults();
        // The draw manager was given the node, so it is shut down and released before the node is
        // destroyed.
        draw_->Shutdown();
        draw_.reset();
        OgreTestEnvironment::Get().GetSceneManager()->destroySceneNode(node_);
        Ogre::TextureManager::getSingleton().remove(kBackground, "General");
        Platform::ClearTestClock();
    }

    // The frame is given a pointer to seat_, which therefore has to outlive it. The caller gets a
    // borrowed pointer; frame_ remains the owner.
    PlayerFrameClass* BuildLiveFrame() {
        seat_.playerName = "Temp";
        seat_.playerId = 0;
        seat_.seatIndex = 0;
        seat_.seatBalance = 250000;
        frame_ = std::make_unique<PlayerFrameClass>(0.5f, 0.5f, 1.0, 1, &seat_);
        frame_->SetPortraitMode(false);
        frame_->Build();
        return frame_.get();
    }

    // One game frame: the blue layer over the screen, the frame's step and drawing; the frame's
    // texture is rendered as the game's render loop would, then the window.
    void Frame(float seconds) {
        // The clock moves before the frame's step, so both see the same time pass: 0.1 s becomes
        // 100 ms. Fractions of a millisecond are cut off.
        Platform::AdvanceTestClock(static_cast<uint32_t>(seconds * 1000.0f));
        draw_->BeginFrame();
        draw_->DrawImageRect(kBackground, 0.0f, 0.0f, 1.0f, 1.0f);
        frame_->Advance(seconds);
        frame_->Draw();
        // The texture is filmed before the window is rendered; the other way round, the window
        // would show the previous picture.
        if (Ogre::RenderTarget* target = frame_->GetRenderTarget()) target->update();
        OgreTestEnvironment::Get().RenderAndRead();
    }

    // The window's pixels inside the frame's picture (every second one) from the last frame.
    std::vector<OgreTestEnvironment::Rgb> PicturePixels() const {
        const OgreTestEnvironment& env = OgreTestEnvironment::Get();
        // The rectangle is in fractions of the screen. Two pixels are left out at each edge to
        // avoid blended borders: x 0.25 and width 0.25 give columns 258 up to 510, so 126 samples
        // a row. At an unchanged scale, two calls sample the same points in the same order.
        const VarnixRect picture = frame_->ScaleRect(PlayerFrameClass::PictureRect, frame_->GetCurrentScale());
        const int x0 = static_cast<int>(picture.x * 1024.0f) + 2;
        const int y0 = static_cast<int>(picture.y * 768.0f) + 2;
        const int x1 = static_cast<int>((picture.x + picture.width) * 1024.0f) - 2;
        const int y1 = static_cast<int>((picture.y + picture.height) * 768.0f) - 2;
        std::vector<OgreTestEnvironment::Rgb> pixels;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2)
                pixels.push_back(env.Pixel(x, y));
        return pixels;
    }
    static bool Differ(const OgreTestEnvironment::Rgb& a, const OgreTestEnvironment::Rgb& b) {
        // One channel is enough, and the difference must exceed 12: against a blue of 200, 212
        // still counts as equal and 213 does not.
        return std::abs(a.r - b.r) > 12 || std::abs(a.g - b.g) > 12 || std::abs(a.b - b.b) > 12;
    }
    // Compares sample by sample by position, so both lists must come from the same rectangle.
    // Samples beyond the shorter list are not counted.
    static int CountDifferent(const std::vector<OgreTestEnvironment::Rgb>& a,
                              const std::vector<OgreTestEnvironment::Rgb>& b) {
        int count = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            count += Differ(a[i], b[i]) ? 1 : 0;
        return count;
    }
    // Pixels inside the frame's picture that are not the blue layer.
    int CountFigurePixels() const {
        // Whatever covers the layer counts, border as well as avatar, so the result is above zero
        // even for a frame without a figure.
        const OgreTestEnvironment::Rgb blue{kBlue[0], kBlue[1], kBlue[2]};
        int count = 0;
        for (const OgreTestEnvironment::Rgb& p : PicturePixels())
            count += Differ(p, blue) ? 1 : 0;
        return count;
    }

    // Pixels of the render texture that are not the clear colour.
    int CountTexturePixels() const {
        Ogre::TexturePtr texture =
            Ogre::TextureManager::getSingleton().getByName(frame_->GetPictureName(), Ogre::RGN_DEFAULT);
        // A missing texture gives -1, so it cannot pass for an empty picture, which counts 0.
        if (!texture) return -1;
        std::vector<uint8_t> pixels(512 * 512 * 4);
        // The blit converts to bytes in the order R, G, B, A whatever the texture's own format, so
        // the loop can step by 4. Alpha is not looked at, and channels up to 8 pass as the dark
        // clear colour.
        Ogre::PixelBox box(512, 512, 1, Ogre::PF_BYTE_RGBA, pixels.data());
        texture->getBuffer()->blitToMemory(box);
        int count = 0;
        for (size_t i = 0; i < pixels.size(); i += 4)
            if (pixels[i] > 8 || pixels[i + 1] > 8 || pixels[i + 2] > 8) ++count;
        return count;
    }

    Ogre::SceneNode* node_ = nullptr;
    std::unique_ptr<OgreDrawManager> draw_;
    std::unique_ptr<CharacterRegistry> registry_;
    // Declared before frame_, so it is destroyed after the frame that points to it.
    SeatRecord seat_;
    std::unique_ptr<PlayerFrameClass> frame_;
    bool oldCacheFlag_ = false;
    std::filesystem::path oldWork_;
};

TEST_F(LiveAvatarE2ETest, TheAvatarIsFilmedIntoItsTextureAndShownInTheSeatFrame) {
    PlayerFrameClass* frame = BuildLiveFrame();
    ASSERT_NE(frame->GetLiveAvatar(), nullptr);
    ASSERT_NE(frame->GetRenderTarget(), nullptr);
    // The name is built from the seat's player name and id, "Temp" and 0, which keeps the textures
    // of different seats apart.
    EXPECT_EQ(frame->GetPictureName(), "Temp_0CasinoFrameTexture");
    Ogre::TexturePtr texture =
        Ogre::TextureManager::getSingleton().getByName("Temp_0CasinoFrameTexture", Ogre::RGN_DEFAULT);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getWidth(), 512u);
    EXPECT_EQ(texture->getHeight(), 512u);
    EXPECT_EQ(texture->getNumMipmaps(), 0u);
    Ogre::SceneManager* scene = frame->GetScene()->GetSceneManager();
    ASSERT_TRUE(scene->hasCamera("TestCam"));
    Ogre::Camera* camera = scene->getCamera("TestCam");
    EXPECT_NEAR(camera->getFOVy().valueRadians(), 0.5210802f, 1e-6f);
    EXPECT_NEAR(camera->getDerivedPosition().y, 97.0f, 1e-3f);
    EXPECT_NEAR(camera->getDerivedPosition().z, 71.7f, 1e-3f);
    // The camera is tilted 18 degrees downwards, so the y part of its unit direction is -sin 18,
    // about -0.309.
    EXPECT_NEAR(camera->getDerivedDirection().y, -std::sin(Ogre::Degree(18.0f).valueRadians()), 1e-4f);

    for (int i = 0; i < 10; ++i)
        Frame(0.1f);
    EXPECT_TRUE(frame->GetLiveAvatar()->IsChannelPlaying(0));
    // Texture and window are measured before the avatar is detached, because the next frames film
    // over both.
    const int textureFigure = CountTexturePixels();
    const std::vector<OgreTestEnvironment::Rgb> shown = PicturePixels();
    const std::string shot = ArtifactPath("LiveAvatarSeatFrame.png");
    OgreTestEnvironment::Get().GetWindow()->writeContentsToFile(shot);
    EXPECT_TRUE(std::filesystem::exists(shot));

    // Without its avatar the frame keeps its texture, which films the empty scene.
    frame->DetachCharacter(seat_.playerId);
    EXPECT_EQ(frame->GetLiveAvatar(), nullptr);
    for (int i = 0; i < 3; ++i)
        Frame(0.1f);
    const int emptyTexture = CountTexturePixels();
    const std::vector<OgreTestEnvironment::Rgb> empty = PicturePixels();
    OgreTestEnvironment::Get().GetWindow()->writeContentsToFile(ArtifactPath("LiveAvatarSeatFrameEmpty.png"));

    // The texture has 262,144 pixels, so 5,000 is about 2 percent: enough to prove a figure
    // without depending on its exact pose.
    EXPECT_GT(textureFigure, 5000) << "the figure fills part of the 512 x 512 texture";
    EXPECT_EQ(emptyTexture, 0);
    EXPECT_GT(CountDifferent(shown, empty), 300) << "the frame shows the figure";
    EXPECT_GT(CountFigurePixels(), 0) << "the frame's border shows in the empty frame";
}

TEST_F(LiveAvatarE2ETest, AStillFrameKeepsItsFirstPictureWithoutACamera) {
    // Switched off before the frame is built, so that the frame comes out of Build with its
    // picture taken and no camera left.
    GetSettings()->seatFrameOptionA = false;
    PlayerFrameClass* frame = BuildLiveFrame();
    EXPECT_EQ(frame->GetCamera(), nullptr);
    EXPECT_FALSE(frame->GetScene()->GetSceneManager()->hasCamera("TestCam"));
    // Without a viewport the update in Frame has nothing to render, which is why the texture keeps
    // its picture after the avatar has gone.
    EXPECT_EQ(frame->GetRenderTarget()->getNumViewports(), 0u);
    Frame(0.1f); // the first frame loads the border's images and the fonts' sheets
    Frame(0.1f);
    const int filmed = CountTexturePixels();
    EXPECT_GT(filmed, 5000);
    const std::vector<OgreTestEnvironment::Rgb> shown = PicturePixels();
    frame->DetachCharacter(seat_.playerId);
    Frame(0.1f);
    EXPECT_EQ(CountTexturePixels(), filmed) << "the last picture stays";
    EXPECT_EQ(CountDifferent(shown, PicturePixels()), 0);
}

TEST_F(LiveAvatarE2ETest, AStillFrameFilmsAgainOnceAnimatedAndShowsTheEmptySceneAfterItsAvatarGoes) {
    GetSettings()->seatFrameOptionA = false;
    PlayerFrameClass* frame = BuildLiveFrame();
    Frame(0.1f);
    EXPECT_EQ(frame->GetCamera(), nullptr);

    GetSettings()->seatFrameOptionA = true; // animated: the camera comes back and films every frame
    Frame(0.1f);
    // The same frame object gets its camera and viewport back from the next step; it does not have
    // to be rebuilt.
    EXPECT_TRUE(frame->GetScene()->GetSceneManager()->hasCamera("TestCam"));
    EXPECT_EQ(frame->GetRenderTarget()->getNumViewports(), 1u);
    EXPECT_GT(CountTexturePixels(), 5000);

    frame->DetachCharacter(seat_.playerId);
    Frame(0.1f);
    EXPECT_EQ(CountTexturePixels(), 0) << "the empty scene in the clear colour";
}

TEST_F(LiveAvatarE2ETest, UnloadingAndLoadingTheLiveAvatarInAnyOrderNeverBreaksTheFrame) {
    PlayerFrameClass* frame = BuildLiveFrame();
    // Taken once and used through all the steps: unloading removes the body, while the character
    // object itself has to stay alive.
    Casino3DCharacter* avatar = frame->GetLiveAvatar();
    ASSERT_NE(avatar, nullptr);
    SeatFrameScene* scene = frame->GetScene();
    // 0 unload, 1 load, 2 a seat event, 3 a game frame; drawn from the test generator.
    for (int step = 0; step < 300; ++step) {
        // Nothing prevents the same action twice in a row, so unloading an unloaded avatar and
        // loading a loaded one are covered too.
        const uint32_t action = RandomUInt32() % 4u;
        if (action == 0) {
            scene->UnloadCharacter(*avatar);
        } else if (action == 1) {
            scene->LoadCharacter(*avatar, true);
        } else if (action == 2) {
            frame->OnEvent(static_cast<int>(RandomUInt32() % 14u));
        } else {
            // Steps run from 0 to 0.399 s, so a frame in which no time passes is among them.
            Frame(static_cast<float>(RandomUInt32() % 400u) / 1000.0f);
        }
    }
    // The random steps may end with the avatar unloaded or in any seat state; a load and a sit-in
    // bring it to a known one before the checks.
    scene->LoadCharacter(*avatar, true);
    frame->OnEvent(PlayerFrameClass::SeatEventSitIn);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_TRUE(avatar->IsChannelPlaying(0));
    EXPECT_GT(CountTexturePixels(), 5000);
    frame_.reset(); // unloads the avatar and hands it back before the scene goes
    EXPECT_EQ(registry_->GetCount(), 0u);
}

TEST_F(LiveAvatarE2ETest, EightPlayersLiveFramesRenderTogetherAndGoAway) {
    TempGameRoot root;
    auto roster = std::make_unique<PlayerRoster>();
    roster->LoadProfile("Ulmarch");
    // The frames ask the registry for character id 0 first: that id belongs to no seat here.
    roster->CreatePlayer("Nobody", 1, nullptr);
    // Sized once and not grown afterwards: each frame keeps a pointer to its element, which a
    // reallocation would leave dangling.
    std::vector<SeatRecord> seats(8);
    std::vector<std::unique_ptr<PlayerFrameClass>> frames;
    for (int i = 0; i < 8; ++i) {
        seats[i].playerName = "Seat" + std::to_string(i);
        seats[i].playerId = roster->CreatePlayer(seats[i].playerName, 1, nullptr);
        ASSERT_NE(seats[i].playerId, 0);
        seats[i].seatIndex = static_cast<uint8_t>(i);
        // The eight frames stand side by side at half scale, their x running from 0.1 to 0.1 + 7 x
        // 0.11 = 0.87.
        frames.push_back(
            std::make_unique<PlayerFrameClass>(0.1f + 0.11f * static_cast<float>(i), 0.5f, 0.5, 1, &seats[i]));
        frames.back()->SetPortraitMode(false);
        frames.back()->Build();
    }
    EXPECT_EQ(registry_->GetCount(), 8u);
    for (int n = 0; n < 5; ++n) {
        draw_->BeginFrame();
        for (auto& f : frames) {
            f->Advance(0.05f);
            f->Draw();
        }
        // Ogre's own render call updates the window and the automatically updated textures
        // together, unlike Frame, which updates a single target by hand. The test clock stands
        // still here.
        Ogre::Root::getSingleton().renderOneFrame(0.05f);
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        ASSERT_NE(frames[i]->GetLiveAvatar(), nullptr);
        // The ids must match seat by seat, which shows that no frame took another player's avatar.
        EXPECT_EQ(frames[i]->GetLiveAvatar()->CharacterId, seats[i].playerId);
        EXPECT_TRUE(frames[i]->GetLiveAvatar()->IsChannelPlaying(0));
    }
    // The frames go first, while the roster, the seats and the registry they work with still
    // exist; the count then shows that all eight avatars were handed back.
    frames.clear();
    EXPECT_EQ(registry_->GetCount(), 0u);
    roster.reset();
}

} // namespace LiveAvatarE2ETest
