// Drawing less than the whole window, on real OGRE (GL, under Xvfb): the window's back buffer
// looked at after a swap, the cut of a frame to a rectangle at the window's edges, and the frames
// of a scene of 2D quads and a 3D object, each compared with the same frame drawn whole: a frame
// whose 2D and 3D both changed is drawn whole, a frame whose 2D alone changed in part (in two parts
// for two changes far apart), and the comparison finds a cut that misses part of a change.
#include "app/ogre/OgreDrawCheck.h"
#include "app/ogre/OgreFrameDrawing.h"
#include "app/ogre/OgrePartialRedraw.h"
#include "e2e/OgreTestEnvironment.h"
#include "engine/FrameDifference.h"
#include "engine/VarnixPixelBox.h"
#include "engine/ogre/OgreDrawManager.h"

#include <Ogre.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PartialRedrawE2ETest {

constexpr float PX = 1.0f / 1024.0f;
constexpr float PY = 1.0f / 768.0f;
constexpr int W = 1024, H = 768;

struct Rgb {
    int r, g, b;
};

Rgb PixelOf(const std::vector<uint8_t>& rgba, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * W + static_cast<size_t>(x)) * 4;
    return Rgb{rgba[i], rgba[i + 1], rgba[i + 2]};
}

bool Is(const Rgb& p, const Rgb& c) {
    return std::abs(p.r - c.r) <= 2 && std::abs(p.g - c.g) <= 2 && std::abs(p.b - c.b) <= 2;
}

class PartialRedrawE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        OgreTestEnvironment& env = OgreTestEnvironment::Get();
        window_ = env.GetWindow();
        scene_ = env.GetSceneManager();
        node_ = env.MakeNode();
        draw_ = std::make_unique<OgreDrawManager>(scene_, node_);
        MakeColourTexture("e2e_partial_red", 255, 0, 0);
        MakeColourTexture("e2e_partial_green", 0, 255, 0);
        MakeColourTexture("e2e_partial_blue", 0, 0, 255);
    }
    void TearDown() override {
        if (scene_->hasAnimationState("e2e_partial_spin")) {
            scene_->destroyAnimationState("e2e_partial_spin");
            scene_->destroyAnimation("e2e_partial_spin");
        }
        if (object_) {
            scene_->destroyManualObject(object_);
            scene_->destroySceneNode(objectNode_);
        }
        draw_->Shutdown();
        draw_.reset();
        scene_->destroySceneNode(node_);
        std::vector<Ogre::ResourcePtr> mine;
        for (const auto& item : Ogre::TextureManager::getSingleton().getResourceIterator())
            if (item.second->getName().rfind("e2e_partial_", 0) == 0) mine.push_back(item.second);
        for (const Ogre::ResourcePtr& texture : mine)
            Ogre::TextureManager::getSingleton().remove(texture);
        window_->setAutoUpdated(true);
    }

    void MakeColourTexture(const std::string& name, int r, int g, int b) {
        ASSERT_TRUE(draw_->CreateTexture(name, "General", 16, 16, VarnixTextureUsageDefault, true));
        WriteColour(name, r, g, b);
    }
    // Writes the whole texture in one opaque colour.
    void WriteColour(const std::string& name, int r, int g, int b) {
        VarnixPixelBox box;
        ASSERT_TRUE(draw_->LockTexture(name, box));
        int red, green, blue, alpha;
        ASSERT_TRUE(VarnixChannelOffsets(box.format, red, green, blue, alpha));
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x) {
                uint8_t* p = box.Row(y) + x * box.bytesPerPixel;
                p[red] = static_cast<uint8_t>(r);
                p[green] = static_cast<uint8_t>(g);
                p[blue] = static_cast<uint8_t>(b);
                p[alpha] = 255;
            }
        draw_->UnlockTexture(name);
    }

    // A white square in the 3D scene, drawn over the 2D draws (as a machine's particles fly over its
    // screen), placed in device units by its node.
    void MakeObject() {
        object_ = scene_->createManualObject("e2e_partial_object");
        object_->setUseIdentityProjection(true);
        object_->setUseIdentityView(true);
        object_->begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
        object_->position(-0.1f, -0.1f, 0.0f);
        object_->position(0.1f, -0.1f, 0.0f);
        object_->position(0.1f, 0.1f, 0.0f);
        object_->position(-0.1f, 0.1f, 0.0f);
        object_->quad(0, 1, 2, 3);
        object_->end();
        object_->setBoundingBox(Ogre::AxisAlignedBox::BOX_INFINITE);
        object_->setRenderQueueGroup(Varnix2DDrawManager::DefaultRenderQueueGroup + 5);
        objectNode_ = scene_->getRootSceneNode()->createChildSceneNode();
        objectNode_->attachObject(object_);
        objectNode_->setPosition(0.6f, -0.6f, 0.0f);
    }

    // One frame of the game's loop: the 2D draws, the decision, and the window drawn (whole or in
    // part) and shown, or left as it was.
    bool Frame(OgreFrameDrawing& drawing, const std::function<void()>& draws, uint32_t afterMs = 40) {
        draw_->BeginFrame();
        draws();
        now_ += afterMs;
        const bool drawn = drawing.Decide(false, false, false, now_, draw_.get());
        if (drawn) window_->update(true);
        drawing.FrameDone();
        return drawn;
    }

    // What the window shows against the same frame drawn whole (which the back buffer then holds).
    FrameDifference ShownAgainstWhole(OgreDrawCheck& check) {
        std::vector<uint8_t> shown, whole;
        EXPECT_TRUE(check.ReadWindow(shown));
        EXPECT_TRUE(check.DrawWhole(whole));
        return FrameDifference::Between(shown, whole, W, H);
    }

    Ogre::RenderWindow* window_ = nullptr;
    Ogre::SceneManager* scene_ = nullptr;
    Ogre::SceneNode* node_ = nullptr;
    std::unique_ptr<OgreDrawManager> draw_;
    Ogre::ManualObject* object_ = nullptr;
    Ogre::SceneNode* objectNode_ = nullptr;
    uint32_t now_ = 100000;
};

TEST_F(PartialRedrawE2ETest, TheBackBufferHereKeepsTheLastFrameAndTheFramesAfterTheLookDrawAsBefore) {
    std::string detail;
    EXPECT_TRUE(OgrePartialRedraw::BackBufferKeepsLastFrame(window_, detail)) << detail;
    EXPECT_EQ(detail, "keeps the last frame");
    // The GL state the look changed is handed back: a frame drawn after it shows what it draws.
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    draw_->BeginFrame();
    draw_->DrawImageRect("e2e_partial_red", 100 * PX, 100 * PY, 200 * PX, 100 * PY);
    env.RenderAndRead();
    const OgreTestEnvironment::Rgb inside = env.Pixel(200, 150);
    const OgreTestEnvironment::Rgb outside = env.Pixel(600, 500);
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.g, 0);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0);
}

// A frame cut to a rectangle draws inside it alone, and clears it: rectangles along each of the
// window's edges, at its corners and over all of it.
TEST_F(PartialRedrawE2ETest, AFrameCutToARectangleAtTheWindowsEdgesDrawsAndClearsThatRectangleAlone) {
    struct Cut {
        const char* what;
        Ogre::Rect pixels;
    };
    const std::vector<Cut> cuts = {
        {"left edge", {0, 0, 7, H}},         {"right edge", {W - 7, 0, W, H}},
        {"top edge", {0, 0, W, 5}},          {"bottom edge", {0, H - 5, W, H}},
        {"top left corner", {0, 0, 30, 20}}, {"bottom right corner", {W - 24, H - 28, W, H}},
        {"the whole window", {0, 0, W, H}},  {"inside", {300, 200, 700, 260}},
    };
    OgrePartialRedraw cut;
    Ogre::Viewport* viewport = window_->getViewport(0);
    const Rgb green{0, 255, 0}, blue{0, 0, 255}, black{0, 0, 0};
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.what);
        // A whole green frame, shown.
        draw_->BeginFrame();
        draw_->DrawImageRect("e2e_partial_green", 0, 0, 1, 1);
        window_->update(true);
        // Then blue over the left half only, cut to the rectangle: inside it the left half turns
        // blue and the right half is cleared to the viewport's black; the rest stays green.
        draw_->BeginFrame();
        draw_->DrawImageRect("e2e_partial_blue", 0, 0, 0.5f, 1);
        cut.Arm(viewport, c.pixels);
        window_->update(false);
        cut.Disarm();
        std::vector<uint8_t> back(static_cast<size_t>(W) * H * 4);
        const Ogre::PixelBox box(W, H, 1, Ogre::PF_BYTE_RGBA, back.data());
        window_->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
        window_->swapBuffers();
        int wrong = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool in = x >= c.pixels.left && x < c.pixels.right && y >= c.pixels.top && y < c.pixels.bottom;
                const Rgb expected = !in ? green : (x < W / 2 ? blue : black);
                if (!Is(PixelOf(back, x, y), expected) && ++wrong <= 3)
                    ADD_FAILURE() << "at " << x << "," << y << ": " << PixelOf(back, x, y).r << " "
                                  << PixelOf(back, x, y).g << " " << PixelOf(back, x, y).b;
            }
        EXPECT_EQ(wrong, 0);
        // The viewport's own clear is back for the frames after.
        EXPECT_TRUE(viewport->getClearEveryFrame());
    }
}

// The frames of a scene of 2D quads and a 3D object, each as the window shows it against the same
// frame drawn whole.
TEST_F(PartialRedrawE2ETest, AFrameWhose3DChangedBesideIts2DIsDrawnWholeAndEveryFrameShowsAsAWholeOne) {
    MakeObject();
    ASSERT_TRUE(draw_->CreateTexture("e2e_partial_unseen", "General", 16, 16, VarnixTextureUsageDefault, true));
    OgreFrameDrawing drawing(window_);
    OgreDrawCheck check(window_);
    float quadX = 100 * PX;
    float farX = 800 * PX;
    auto draws = [&] {
        draw_->DrawImageRect("e2e_partial_green", 0, 0, 1, 1);
        draw_->DrawImageRect("e2e_partial_red", quadX, 100 * PY, 50 * PX, 40 * PY);
        draw_->DrawImageRect("e2e_partial_blue", farX, 600 * PY, 60 * PX, 60 * PY);
    };
    // The first frame is drawn whole; the back buffer was looked at before it.
    ASSERT_TRUE(Frame(drawing, draws));
    EXPECT_FALSE(drawing.DrewInPart());
    ASSERT_TRUE(drawing.DrawsInPart()) << "the back buffer keeps the last frame under Xvfb";
    EXPECT_EQ(ShownAgainstWhole(check).pixels, 0u);

    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawn;
        bool inPart;
        size_t parts; // with inPart
    };
    const std::vector<Step> steps = {
        {"nothing changed", [] {}, false, false, 0},
        {"the 2D quad moved", [&] { quadX += 10 * PX; }, true, true, 1},
        {"two 2D quads far apart moved",
         [&] {
             quadX += 10 * PX;
             farX -= 20 * PX;
         },
         true, true, 2},
        {"the 2D quad and the 3D object moved",
         [&] {
             quadX += 10 * PX;
             objectNode_->translate(-0.08f, 0.0f, 0.0f);
         },
         true, false, 0},
        {"a texture no quad draws was written and the 3D object moved",
         [&] {
             WriteColour("e2e_partial_unseen", 9, 9, 9);
             objectNode_->translate(0.0f, 0.08f, 0.0f);
         },
         true, false, 0},
        {"the 2D quad moved while an animation plays in 3D",
         [&] {
             quadX += 10 * PX;
             Ogre::Animation* animation = scene_->createAnimation("e2e_partial_spin", 1.0f);
             animation->createNodeTrack(0, objectNode_);
             scene_->createAnimationState("e2e_partial_spin")->setEnabled(true);
             objectNode_->translate(-0.08f, -0.04f, 0.0f);
         },
         true, false, 0},
        {"the animation ended and the 2D quad moved",
         [&] {
             scene_->getAnimationState("e2e_partial_spin")->setEnabled(false);
             quadX -= 30 * PX;
         },
         true, true, 1},
        {"the 2D quad moved again after the animation ended", [&] { quadX += 5 * PX; }, true, true, 1},
        {"nothing changed again", [] {}, false, false, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(Frame(drawing, draws), step.drawn);
        EXPECT_FALSE(drawing.PutOff());
        EXPECT_EQ(drawing.DrewInPart(), step.inPart);
        if (step.inPart) {
            EXPECT_EQ(drawing.LastParts().size(), step.parts);
        }
        const FrameDifference difference = ShownAgainstWhole(check);
        EXPECT_EQ(difference.pixels, 0u) << "from " << difference.left << "," << difference.top << " to "
                                         << difference.right << "," << difference.bottom;
    }
}

// A small change a refresh after the last frame shown is put off to the next frame, which shows
// it; a large one or one beside 3D is not.
TEST_F(PartialRedrawE2ETest, ASmallChangeComesNoSoonerThanTheIntervalAfterTheLastFrameShown) {
    OgreFrameDrawing drawing(window_);
    OgreDrawCheck check(window_);
    float quadX = 100 * PX;
    bool wide = false;
    auto draws = [&] {
        draw_->DrawImageRect("e2e_partial_green", 0, 0, 1, 1);
        draw_->DrawImageRect("e2e_partial_red", quadX, 100 * PY, wide ? 900 * PX : 50 * PX, wide ? 600 * PY : 40 * PY);
    };
    ASSERT_TRUE(Frame(drawing, draws));
    // Moved a 60th of a second after the frame shown: put off; the window shows the frame before.
    quadX += 10 * PX;
    EXPECT_FALSE(Frame(drawing, draws, 16));
    EXPECT_TRUE(drawing.PutOff());
    // A 60th later, with nothing more changed: the change shows, drawn in part.
    EXPECT_TRUE(Frame(drawing, draws, 16));
    EXPECT_TRUE(drawing.DrewInPart());
    EXPECT_EQ(ShownAgainstWhole(check).pixels, 0u);
    // Changes a 60th apart, each drawn in part, show at most every other 60th.
    int shown = 0;
    for (int i = 0; i < 10; ++i) {
        quadX += 2 * PX;
        shown += Frame(drawing, draws, 16) ? 1 : 0;
    }
    EXPECT_EQ(shown, 5);
    // A change over half the window a 60th after the last frame shown is drawn at once, whole.
    wide = true;
    EXPECT_TRUE(Frame(drawing, draws, 16));
    EXPECT_FALSE(drawing.DrewInPart());
    EXPECT_EQ(ShownAgainstWhole(check).pixels, 0u);
}

// A scene laid over the game's picture in a viewport of its own (as the machines' celebration
// particles are), and 2D draws in two groups: a frame of two changes far apart is drawn in two
// parts, each viewport once a part, and shows as a whole frame.
TEST_F(PartialRedrawE2ETest, TwoPartsUnderASceneLaidOverThePictureShowAsAWholeFrame) {
    Ogre::SceneManager* over = Ogre::Root::getSingleton().createSceneManager();
    Ogre::Camera* camera = over->createCamera("e2e_partial_over_camera");
    over->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
    camera->setNearClipDistance(1);
    // Two white specks in the laid-over scene, in two of its groups.
    for (Ogre::uint8 group : {Ogre::uint8(Ogre::RENDER_QUEUE_MAIN), Ogre::uint8(Ogre::RENDER_QUEUE_9)}) {
        Ogre::ManualObject* speck = over->createManualObject();
        speck->setUseIdentityProjection(true);
        speck->setUseIdentityView(true);
        speck->begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
        const float x = group == Ogre::RENDER_QUEUE_MAIN ? -0.9f : 0.85f;
        speck->position(x, -0.9f, 0.0f);
        speck->position(x + 0.02f, -0.9f, 0.0f);
        speck->position(x + 0.02f, -0.88f, 0.0f);
        speck->position(x, -0.88f, 0.0f);
        speck->quad(0, 1, 2, 3);
        speck->end();
        speck->setBoundingBox(Ogre::AxisAlignedBox::BOX_INFINITE);
        speck->setRenderQueueGroup(group);
        over->getRootSceneNode()->createChildSceneNode()->attachObject(speck);
    }
    Ogre::Viewport* laid = window_->addViewport(camera, 1);
    laid->setClearEveryFrame(true, Ogre::FBT_DEPTH);
    laid->setOverlaysEnabled(false);
    {
        OgreFrameDrawing drawing(window_);
        OgreDrawCheck check(window_);
        // Each viewport's drawing ends as the frame listener ends it.
        struct ViewportEnds : Ogre::RenderTargetListener {
            OgreFrameDrawing* drawing;
            void postViewportUpdate(const Ogre::RenderTargetViewportEvent& e) override {
                drawing->ViewportDrawn(e.source);
            }
        } ends;
        ends.drawing = &drawing;
        window_->addListener(&ends);
        float leftX = 100 * PX, rightX = 850 * PX;
        // At each place a red square and, in a group above, a blue one over its corner.
        auto draws = [&] {
            draw_->DrawImageRect("e2e_partial_green", 0, 0, 1, 1);
            for (float x : {leftX, rightX}) {
                draw_->DrawImageRect("e2e_partial_red", x, 100 * PY, 40 * PX, 40 * PY);
                draw_->DrawImageRect("e2e_partial_blue", x + 20 * PX, 120 * PY, 40 * PX, 40 * PY, nullptr, 70);
            }
        };
        ASSERT_TRUE(Frame(drawing, draws));
        EXPECT_EQ(ShownAgainstWhole(check).pixels, 0u);
        for (int step = 0; step < 3; ++step) {
            SCOPED_TRACE(step);
            leftX += 12 * PX;
            rightX -= 12 * PX;
            EXPECT_TRUE(Frame(drawing, draws));
            EXPECT_TRUE(drawing.DrewInPart());
            EXPECT_EQ(drawing.LastParts().size(), 2u);
            EXPECT_EQ(window_->getNumViewports(), 2u) << "the copies for the second part are gone";
            const FrameDifference difference = ShownAgainstWhole(check);
            EXPECT_EQ(difference.pixels, 0u) << "from " << difference.left << "," << difference.top << " to "
                                             << difference.right << "," << difference.bottom;
        }
        window_->removeListener(&ends);
    }
    window_->removeViewport(1);
    Ogre::Root::getSingleton().destroySceneManager(over);
}

// The comparison finds a frame whose cut misses part of what changed, where it was missed.
TEST_F(PartialRedrawE2ETest, TheComparisonWithAWholeFrameFindsACutThatMissesPartOfAChange) {
    OgreDrawCheck check(window_);
    draw_->BeginFrame();
    draw_->DrawImageRect("e2e_partial_green", 0, 0, 1, 1);
    window_->update(true);
    EXPECT_EQ(ShownAgainstWhole(check).pixels, 0u);

    // A red quad of 100 x 60 pixels at (400, 300), cut to its left half.
    OgrePartialRedraw cut;
    draw_->BeginFrame();
    draw_->DrawImageRect("e2e_partial_green", 0, 0, 1, 1);
    draw_->DrawImageRect("e2e_partial_red", 400 * PX, 300 * PY, 100 * PX, 60 * PY);
    cut.Arm(window_->getViewport(0), Ogre::Rect(390, 290, 450, 370));
    window_->update(true);
    cut.Disarm();
    ASSERT_TRUE(check.Check(1, true, {RedrawArea::Pixels{390, 290, 450, 370}}));
    const FrameDifference& missed = check.LastDifference();
    EXPECT_EQ(missed.pixels, 50u * 60u);
    EXPECT_EQ(missed.left, 450);
    EXPECT_EQ(missed.top, 300);
    EXPECT_EQ(missed.right, 500);
    EXPECT_EQ(missed.bottom, 360);
    EXPECT_EQ(check.FramesDrawnInPart(), 1u);
    EXPECT_EQ(check.FramesDiffering(), 1u);
    EXPECT_EQ(check.PixelsDiffering(), 3000u);
    EXPECT_EQ(check.Counts(),
              "Dev Mode: draw check: 1 frames compared (1 drawn in part, 0 not drawn), 1 differed, 3000 pixels "
              "different");
    // The check leaves the window's back buffer as the whole frame: the next frame left undrawn
    // differs in nothing.
    ASSERT_TRUE(check.Check(2, false, {}));
    EXPECT_EQ(check.LastDifference().pixels, 0u);
    EXPECT_EQ(check.FramesUndrawn(), 1u);
    EXPECT_EQ(check.FramesDiffering(), 1u);
}

TEST_F(PartialRedrawE2ETest, AFrameDrawnInPartLeavesOutTheBatchesThatReachNoneOfItsParts) {
    OgreFrameDrawing drawing(window_);
    OgreDrawCheck check(window_);
    float quadX = 100 * PX;
    auto draws = [&] {
        draw_->DrawImageRect("e2e_partial_green", 0, 0, 1, 1);
        draw_->DrawImageRect("e2e_partial_red", quadX, 100 * PY, 50 * PX, 40 * PY);
        // Far from the moving quad, and drawn after it in a batch of its own.
        draw_->DrawImageRect("e2e_partial_blue", 700 * PX, 500 * PY, 80 * PX, 60 * PY);
    };
    ASSERT_TRUE(Frame(drawing, draws));
    const uint64_t leftOutWhole = draw_->GetBatchesLeftOut();
    quadX += 10 * PX;
    ASSERT_TRUE(Frame(drawing, draws));
    ASSERT_TRUE(drawing.DrewInPart());
    // The blue quad's batch reaches no part; the green one under the red does.
    EXPECT_EQ(draw_->GetBatchesLeftOut(), leftOutWhole + 1);
    EXPECT_EQ(ShownAgainstWhole(check).pixels, 0u);
    // Drawn whole (the blue quad moved far), every batch is queued again.
    const uint64_t leftOutInPart = draw_->GetBatchesLeftOut();
    EXPECT_TRUE(Frame(drawing, [&] {
        draw_->DrawImageRect("e2e_partial_green", 0, 0, 1, 1);
        draw_->DrawImageRect("e2e_partial_blue", 0, 0, 800 * PX, 600 * PY);
    }));
    EXPECT_FALSE(drawing.DrewInPart());
    EXPECT_EQ(draw_->GetBatchesLeftOut(), leftOutInPart);
    EXPECT_EQ(ShownAgainstWhole(check).pixels, 0u);
}

TEST_F(PartialRedrawE2ETest, WhileSmallChangesKeepComingTheWholeWindowIsDrawnAgainOnlyAfterItsInterval) {
    OgreFrameDrawing drawing(window_);
    float quadX = 100 * PX;
    auto draws = [&] {
        draw_->DrawImageRect("e2e_partial_green", 0, 0, 1, 1);
        draw_->DrawImageRect("e2e_partial_red", quadX, 100 * PY, 50 * PX, 40 * PY);
    };
    ASSERT_TRUE(Frame(drawing, draws)); // the first frame, whole
    ASSERT_FALSE(drawing.DrewInPart());
    // A small change every 40 ms: each drawn in part until the interval since the whole frame is over.
    const int inInterval = static_cast<int>(OgreFrameDrawing::WholeRefreshWhileInPartMs / 40) - 1;
    for (int i = 0; i < inInterval; ++i) {
        quadX = static_cast<float>(101 + i % 20) * PX;
        ASSERT_TRUE(Frame(drawing, draws));
        ASSERT_TRUE(drawing.DrewInPart()) << "frame " << i << " after the whole one";
    }
    quadX += PX;
    ASSERT_TRUE(Frame(drawing, draws));
    EXPECT_FALSE(drawing.DrewInPart());
    EXPECT_GT(OgreFrameDrawing::WholeRefreshWhileInPartMs, FrameDrawGate::SafetyRefreshMs);
}

} // namespace PartialRedrawE2ETest
