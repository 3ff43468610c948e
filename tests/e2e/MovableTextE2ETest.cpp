// The 3D name tag text on a real OGRE Root (GL render system under Xvfb), with a TrueType font
// made in code (the OGRE package ships no fonts).
#include "engine/ogre/MovableText.h"

#include "e2e/OgreTestEnvironment.h"

#include <Ogre.h>
#include <OgreFontManager.h>
#include <OgreOverlaySystem.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MovableTextE2ETest {

// NameTagFont reads DejaVuSans.ttf from this folder, so the font has to be installed there for
// these tests to run.
const char* const FontFolder = "/usr/share/fonts/truetype/dejavu";
const char* const FontGroup = "VarnixTextFonts";
// The name is used twice: NameTagFont registers the font under it, and Make hands it to each text,
// which finds the font by name.
const char* const FontName = "NameTagFont";

// Fonts need the font manager, which the overlay system brings. It must go before the Root does:
// gtest tears environments down in reverse order, so this one (added after the Root's) goes first.
class FontEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        // The fonts are dropped while the overlay system, and with it the font manager, still
        // exists. The pointer check covers a run in which the manager was never made.
        if (Ogre::FontManager::getSingletonPtr()) Ogre::FontManager::getSingleton().removeAll();
        overlaySystem.reset();
    }
    std::unique_ptr<Ogre::OverlaySystem> overlaySystem;
};

FontEnvironment* g_fonts = nullptr;

// Builds the font on the first call and looks it up on later ones. Asking for the OGRE environment
// first puts the Root's environment ahead of the font's in gtest's list, which the reverse
// teardown depends on. The returned pointer does not own the font: the manager's reference keeps
// it alive until FontEnvironment::TearDown.
Ogre::Font* NameTagFont() {
    OgreTestEnvironment::Get();
    if (!g_fonts) {
        // gtest takes ownership of the environment and deletes it. Tests are already running when
        // it is added, too late for a SetUp call, so the setup is done right here.
        g_fonts = new FontEnvironment();
        ::testing::AddGlobalTestEnvironment(g_fonts);
        // Has to come before the first use of FontManager below, because the overlay system
        // creates that singleton.
        g_fonts->overlaySystem = std::make_unique<Ogre::OverlaySystem>();
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(FontFolder, "FileSystem", FontGroup);
        groups.initialiseResourceGroup(FontGroup);
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().create(FontName, FontGroup);
        font->setType(Ogre::FT_TRUETYPE);
        font->setSource("DejaVuSans.ttf");
        font->setTrueTypeSize(32);
        font->setTrueTypeResolution(96);
        // Loading rasterises the glyphs and creates the font's material, which the tests compare
        // with: aspect ratios, texture rectangles and the material itself.
        font->load();
    }
    return Ogre::FontManager::getSingleton().getByName(FontName, FontGroup).get();
}

// Mirrors the layout of vertex buffer 0: position, then texture coordinates, 20 bytes in all.
// Vertices copies raw bytes into an array of these, so a change to the buffer's format has to be
// repeated here.
struct Vertex {
    float x, y, z, u, v;
};

class MovableTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = NameTagFont();
        ASSERT_NE(font, nullptr);
        sceneManager = OgreTestEnvironment::Get().GetSceneManager();
        camera = sceneManager->getCamera("E2ECamera");
    }
    void TearDown() override {
        // The texts are locals of the test bodies, so they are already gone, and detached from
        // their nodes, when the nodes are destroyed here.
        for (Ogre::SceneNode* node : nodes)
            sceneManager->destroySceneNode(node);
    }

    // The default alignment starts the text at x = 0 and puts the first line's top at y = 1, the
    // origin the expected coordinates below are counted from.
    std::unique_ptr<Ogre::MovableText> Make(const std::string& name, const std::string& caption, float charHeight,
                                            Ogre::MovableText::HorizontalAlignment h = Ogre::MovableText::H_LEFT,
                                            Ogre::MovableText::VerticalAlignment v = Ogre::MovableText::V_BELOW) {
        auto text = std::make_unique<Ogre::MovableText>(name, caption, FontName, charHeight);
        text->setTextAlignment(h, v);
        return text;
    }
    // Hangs the text on a node `distance` units in front of the camera.
    Ogre::SceneNode* Place(Ogre::MovableText& text, float distance) {
        // The camera's direction has unit length, so `distance` is in world units along the view
        // axis and the node lands in the middle of the picture.
        Ogre::SceneNode* node = sceneManager->getRootSceneNode()->createChildSceneNode(
            camera->getDerivedPosition() + camera->getDerivedDirection() * distance);
        // Attaching gives the node no ownership: the caller's unique_ptr still decides how long
        // the text lives.
        node->attachObject(&text);
        nodes.push_back(node);
        return node;
    }
    // Reads the geometry back from the hardware buffer, so the tests see what would be drawn.
    // There are six vertices for each visible glyph: glyph n starts at index 6n.
    static std::vector<Vertex> Vertices(Ogre::MovableText& text) {
        Ogre::RenderOperation op;
        text.getRenderOperation(op);
        std::vector<Vertex> out(op.vertexData->vertexCount);
        // A text without visible glyphs has nothing to read, so buffer 0 is not touched.
        if (out.empty()) return out;
        Ogre::HardwareVertexBufferSharedPtr buffer = op.vertexData->vertexBufferBinding->getBuffer(0);
        buffer->readData(0, out.size() * sizeof(Vertex), out.data());
        return out;
    }
    // A character height is half a line's height, hence the factor 2: at height 10 a line is 20
    // units high, and a glyph with aspect ratio 0.7 is 14 wide. The cast keeps characters above
    // 127 from turning into negative code points.
    float GlyphWidth(char c, float charHeight) const {
        return font->getGlyphAspectRatio(static_cast<unsigned char>(c)) * charHeight * 2.0f;
    }

    Ogre::Font* font = nullptr;
    Ogre::SceneManager* sceneManager = nullptr;
    Ogre::Camera* camera = nullptr;
    // The nodes Place made during the current test, kept so that TearDown can destroy them; the
    // scene manager itself outlives the test.
    std::vector<Ogre::SceneNode*> nodes;
};

// OGRE 1.12 keeps an exception's code in its type.
template <typename ExceptionType>
void ExpectOgreException(const std::function<void()>& make, const std::string& description, const std::string& source) {
    // Catching the base class lets an OGRE exception of the wrong type be reported with its full
    // description. Exceptions of other kinds pass through to gtest, which fails the test.
    try {
        make();
        ADD_FAILURE() << "no exception";
    } catch (const Ogre::Exception& e) {
        EXPECT_NE(dynamic_cast<const ExceptionType*>(&e), nullptr) << e.getFullDescription();
        EXPECT_EQ(e.getDescription(), description);
        EXPECT_EQ(e.getSource(), source);
    }
}

TEST_F(MovableTextTest, EmptyNameCaptionOrUnknownFontThrow) {
    ExpectOgreException<Ogre::InvalidParametersException>([] { Ogre::MovableText("", "Mira", FontName, 5.0f); },
                                                          "Trying to create MovableText without name",
                                                          "MovableText::MovableText");
    ExpectOgreException<Ogre::InvalidParametersException>([] { Ogre::MovableText("Tag", "", FontName, 5.0f); },
                                                          "Trying to create MovableText without caption",
                                                          "MovableText::MovableText");
    // Name and caption are valid here, so construction gets as far as the font lookup, and the
    // material name checked afterwards is the one this tag would have used.
    ExpectOgreException<Ogre::ItemIdentityException>([] { Ogre::MovableText("Tag", "Mira", "NoSuchFont", 5.0f); },

                                                     "Could not find font NoSuchFont", "MovableText::setFontName");
    // Nothing of the failed tags stays behind.
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().getByName("TagMaterial"));
}

TEST_F(MovableTextTest, MaterialIsAnUnlitCloneOfTheFontMaterialWithAGlowlessScheme) {
    auto text = Make("PlayerTag", "Mira", 5.0f);
    EXPECT_EQ(text->getMovableType(), "MovableText");
    EXPECT_EQ(text->getName(), "PlayerTag");
    Ogre::MaterialPtr material = text->getMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->getName(), "PlayerTagMaterial");
    // A material of its own means that depth and lighting settings made for one tag do not alter
    // the font's shared material.
    EXPECT_NE(material, font->getMaterial());
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    EXPECT_TRUE(pass->getDepthCheckEnabled());
    EXPECT_FALSE(pass->getDepthWriteEnabled());
    EXPECT_FALSE(pass->getLightingEnabled());
    const Ogre::Technique* glow = material->getTechnique(material->getNumTechniques() - 1);
    EXPECT_EQ(glow->getSchemeName(), "render_glow");
    EXPECT_EQ(text->getSquaredViewDepth(camera), 0.0f);
    EXPECT_TRUE(text->getLights().empty());

    // The local `material` still holds a reference, so this does not prove the material was freed.
    // It proves that the destructor took it out of the manager, which leaves the name free for
    // another tag.
    text.reset();
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().getByName("PlayerTagMaterial"));
}

TEST_F(MovableTextTest, OneQuadPerGlyphOnEachLine) {
    const float h = 10.0f;
    auto text = Make("Lines", "AB\nC D", h);
    const std::vector<Vertex> v = Vertices(*text);
    // Four glyphs; the line break and the space draw nothing.
    ASSERT_EQ(v.size(), 4u * 6u);
    const float space = text->getSpaceWidth();
    EXPECT_FLOAT_EQ(space, GlyphWidth('A', h));
    // Expected places for h = 10: a line step is 2h = 20, so the second line's top is at 1 - 20 =
    // -19. D stands after C's width plus one space, which shows that a space moves the pen
    // although it makes no quad.
    struct Quad {
        char glyph;
        float left, top;
    } quads[] = {
        {'A', 0.0f, 1.0f},
        {'B', GlyphWidth('A', h), 1.0f},
        {'C', 0.0f, 1.0f - 2.0f * h},
        {'D', GlyphWidth('C', h) + space, 1.0f - 2.0f * h},
    };
    for (size_t q = 0; q < 4; ++q) {
        SCOPED_TRACE(quads[q].glyph);
        const Vertex* corner = &v[q * 6];
        const float right = quads[q].left + GlyphWidth(quads[q].glyph, h);
        const float bottom = quads[q].top - 2.0f * h;
        // The texture rectangle comes from the font itself, so the check holds for whatever place
        // the glyph got in the texture.
        const Ogre::Font::UVRect& uv = font->getGlyphTexCoords(static_cast<unsigned char>(quads[q].glyph));
        // top-left, bottom-left, top-right, top-right, bottom-left, bottom-right
        const float expected[6][4] = {
            {quads[q].left, quads[q].top, uv.left, uv.top}, {quads[q].left, bottom, uv.left, uv.bottom},
            {right, quads[q].top, uv.right, uv.top},        {right, quads[q].top, uv.right, uv.top},
            {quads[q].left, bottom, uv.left, uv.bottom},    {right, bottom, uv.right, uv.bottom}};
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(corner[i].x, expected[i][0], 1e-4f);
            EXPECT_NEAR(corner[i].y, expected[i][1], 1e-4f);
            EXPECT_FLOAT_EQ(corner[i].z, -1.0f);
            EXPECT_FLOAT_EQ(corner[i].u, expected[i][2]);
            EXPECT_FLOAT_EQ(corner[i].v, expected[i][3]);
        }
    }
    // The box spans both lines: from 1 down to 1 - 40 = -39, the bottom of the second line.
    const Ogre::AxisAlignedBox& box = text->getBoundingBox();
    EXPECT_NEAR(box.getMaximum().y, 1.0f, 1e-4f);
    EXPECT_NEAR(box.getMinimum().y, 1.0f - 4.0f * h, 1e-4f);
    EXPECT_NEAR(box.getMinimum().x, 0.0f, 1e-4f);
}

TEST_F(MovableTextTest, CentredLinesAreShiftedByHalfTheirOwnWidth) {
    const float h = 4.0f;
    auto text = Make("Centred", "AA\nB", h, Ogre::MovableText::H_CENTER);
    const std::vector<Vertex> v = Vertices(*text);
    ASSERT_EQ(v.size(), 18u);
    // Each line is centred by its own width, not by the widest line's. Index 0 is the first A's
    // top-left corner, 11 the second A's bottom-right, and 12 and 17 are the same two corners of
    // B.
    const float firstLine = 2.0f * GlyphWidth('A', h);
    EXPECT_NEAR(v[0].x, -firstLine / 2.0f, 1e-4f);
    EXPECT_NEAR(v[6 + 5].x, firstLine / 2.0f, 1e-4f);
    EXPECT_NEAR(v[12].x, -GlyphWidth('B', h) / 2.0f, 1e-4f);
    EXPECT_NEAR(v[12 + 5].x, GlyphWidth('B', h) / 2.0f, 1e-4f);
}

TEST_F(MovableTextTest, VerticalAlignmentLiftsTheFirstLine) {
    const float h = 10.0f;
    // With three lines and h = 10 the first top is at 1 for V_BELOW, 1 + 10 + 40 = 51 for V_ABOVE
    // and 1 + 5 + 20 = 26 for V_CENTER, half the lift of V_ABOVE. The 4h is two line steps, one
    // for each line after the first.
    struct Case {
        Ogre::MovableText::VerticalAlignment alignment;
        float firstTop;
    } cases[] = {
        {Ogre::MovableText::V_BELOW, 1.0f},
        {Ogre::MovableText::V_ABOVE, 1.0f + h + 4.0f * h},
        {Ogre::MovableText::V_CENTER, 1.0f + 0.5f * h + 2.0f * h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        auto text = Make("Lifted", "A\nB\nC", h, Ogre::MovableText::H_LEFT, c.alignment);
        const std::vector<Vertex> v = Vertices(*text);
        ASSERT_EQ(v.size(), 18u);
        EXPECT_NEAR(v[0].y, c.firstTop, 1e-4f);
        // Index 12 is the third line's first corner, two line steps or 40 units below the first:
        // 51 becomes 11 for V_ABOVE.
        EXPECT_NEAR(v[12].y, c.firstTop - 4.0f * h, 1e-4f);
        EXPECT_NEAR(text->getBoundingBox().getMaximum().y, c.firstTop, 1e-4f);
    }
}

TEST_F(MovableTextTest, SpacesOnlyBuildNoQuadsAndAnEmptyBox) {
    auto text = Make("Blank", "   ", 5.0f);
    EXPECT_TRUE(Vertices(*text).empty());
    EXPECT_TRUE(text->getBoundingBox().isNull());
    EXPECT_FLOAT_EQ(text->getBoundingRadius(), 0.0f);
    Place(*text, 100.0f);
    OgreTestEnvironment::Get().RenderAndRead(); // draws nothing and does not fail
}

TEST_F(MovableTextTest, RebuildsOnlyWhenSomethingChanges) {
    auto text = Make("Rebuild", "Mira", 5.0f);
    // A value no glyph corner has: it survives exactly as long as the geometry is not rebuilt.
    const float mark = 12345.0f;
    auto setMark = [&] {
        Ogre::RenderOperation op;
        text->getRenderOperation(op);
        // Overwrites the first float of the buffer, which is the x of vertex 0, the value `marked`
        // looks at.
        op.vertexData->vertexBufferBinding->getBuffer(0)->writeData(0, sizeof mark, &mark);
    };
    auto marked = [&] { return Vertices(*text).at(0).x == mark; };

    setMark();
    // These four calls ask for what the text already has, or, for the empty caption, for something
    // it ignores: the caption is still "Mira" afterwards.
    text->setCaption("Mira");
    text->setCaption("");
    text->setTextAlignment(Ogre::MovableText::H_LEFT, Ogre::MovableText::V_BELOW);
    text->setAdditionalHeight(0.0f);
    text->setColor(Ogre::ColourValue::Red); // only the colours are rewritten
    EXPECT_TRUE(marked());
    EXPECT_EQ(text->getCaption(), "Mira");

    text->setCaption("Mira\nVIP");
    EXPECT_FALSE(marked());
    // Four glyphs of "Mira" and three of "VIP"; the line break adds none.
    EXPECT_EQ(Vertices(*text).size(), 7u * 6u);
    // A rebuild wipes the mark, so it is set again before each change. Without that the next check
    // would pass even if nothing had been rebuilt.
    setMark();
    text->setTextAlignment(Ogre::MovableText::H_CENTER, Ogre::MovableText::V_BELOW);
    EXPECT_FALSE(marked());
    setMark();
    text->setTextAlignment(Ogre::MovableText::H_CENTER, Ogre::MovableText::V_ABOVE);
    EXPECT_FALSE(marked());
    setMark();
    text->setAdditionalHeight(80.0f);
    EXPECT_FALSE(marked());
}

TEST_F(MovableTextTest, FacesTheCameraAndGrowsWithDistance) {
    EXPECT_FLOAT_EQ(Ogre::MovableText::scaleForDistance(100.0f), 3.0f);
    EXPECT_FLOAT_EQ(Ogre::MovableText::scaleForDistance(0.0f), 2.0f);

    auto text = Make("Distance", "Mira", 2.0f);
    text->setAdditionalHeight(80.0f);
    Ogre::SceneNode* node = Place(*text, 100.0f);
    // Rendering normally tells the text which camera is looking. No frame is drawn here, so the
    // test does it before asking for the transform.
    text->_notifyCurrentCamera(camera);
    Ogre::Matrix4 transform;
    text->getWorldTransforms(&transform);
    // The additional height is added along the world's y axis, whichever way the camera looks.
    const Ogre::Vector3 anchor = node->_getDerivedPosition() + Ogre::Vector3(0, 80.0f, 0);
    EXPECT_NEAR((transform.getTrans() - anchor).length(), 0.0f, 1e-3f);
    Ogre::Matrix3 rotationAndScale = transform.linear();
    Ogre::Matrix3 cameraRotation;
    camera->getDerivedOrientation().ToRotationMatrix(cameraRotation);
    // The text takes the camera's rotation times 3, the scale for 100 units. That is the distance
    // to the node: the 80 units of extra height do not enter into it.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(rotationAndScale[r][c], cameraRotation[r][c] * 3.0f, 1e-4f);

    node->setScale(2.0f, 2.0f, 2.0f);
    node->setPosition(camera->getDerivedPosition());
    // Brings the node's derived position and scale up to date, as no frame does it here.
    node->_update(true, false);
    text->getWorldTransforms(&transform);
    rotationAndScale = transform.linear();
    // A rotation's columns have length 1, so a column's length is the scale alone: 2 x 2 = 4.
    EXPECT_NEAR(rotationAndScale.GetColumn(0).length(), 4.0f, 1e-4f); // 2 at the camera, node scale 2
}

TEST_F(MovableTextTest, TwoLineTagRendersInkOnBothLines) {
    // Large enough to see: at 100 units the scale is 3, so each line is 3 x 2 x 2 = 12 units high.
    auto text = Make("Rendered", "MIRA\nVIP", 2.0f);
    text->setColor(Ogre::ColourValue::White);
    Place(*text, 100.0f);
    OgreTestEnvironment& env = OgreTestEnvironment::Get();
    env.RenderAndRead();

    // Window rows of each line: the camera's default 45 degree view spans 2 x 100 x tan(22.5) units
    // over 768 pixels; the first line's top is 1 x 3 units above the centre.
    const float pixelsPerUnit = 384.0f / (100.0f * std::tan(Ogre::Math::PI / 8.0f));
    const int centre = 384;
    const int line1Top = centre - static_cast<int>(3.0f * pixelsPerUnit);
    const int line1Bottom = centre + static_cast<int>(9.0f * pixelsPerUnit);
    const int line2Bottom = centre + static_cast<int>(21.0f * pixelsPerUnit);
    // The text starts at the centre column and runs right (left alignment).
    auto lit = [&](int fromRow, int toRow) {
        int count = 0;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 512; x < 1024; ++x) {
                const OgreTestEnvironment::Rgb p = env.Pixel(x, y);
                // Only clearly bright pixels count as ink, so faint edge blending of the white
                // glyphs is left out.
                if (p.r > 128 && p.g > 128 && p.b > 128) ++count;
            }
        return count;
    };
    // The two rows left out on either side of the border keep one line's edge pixels from counting
    // for the other, so each line has to show ink of its own.
    EXPECT_GT(lit(line1Top, line1Bottom - 2), 50);
    EXPECT_GT(lit(line1Bottom + 2, line2Bottom), 50);
}

} // namespace MovableTextE2ETest
