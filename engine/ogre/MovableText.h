#pragma once
// Text placed in the 3D scene (the name tags above the 3D characters): it always faces the camera
// and grows with distance so that it stays readable. One textured quad per character, built from
// the glyphs of an OGRE font into a dynamic vertex buffer whenever the caption, the alignment or
// the lift changes; the colour lives in a separate buffer so a colour change rewrites only that.
//
// Coordinates before scaling: a line is character height x 2 high, a glyph aspect ratio x
// character height x 2 wide; the first line's top sits 1 unit above the node, lower lines below.
#include <OgreColourValue.h>
#include <OgreFont.h>
#include <OgreMaterial.h>
#include <OgreMovableObject.h>
#include <OgreRenderOperation.h>
#include <OgreRenderable.h>

namespace Ogre {

class MovableText : public MovableObject, public Renderable {
public:
    enum HorizontalAlignment { H_LEFT = 0, H_CENTER = 1 };
    // How far the lines are lifted: not at all, by one character height, or by half of one (per
    // line break, twice that).
    enum VerticalAlignment { V_BELOW = 0, V_ABOVE = 1, V_CENTER = 2 };

    // Throws Ogre::Exception (invalid parameters) for an empty name or caption, and (item not
    // found) for a font the font manager does not know.
    MovableText(const String& name, const String& caption, const String& fontName, Real charHeight,
                const ColourValue& colour = ColourValue::White);
    ~MovableText() override;

    MovableText(const MovableText&) = delete;
    MovableText& operator=(const MovableText&) = delete;

    void setFontName(const String& fontName);
    // An empty caption is ignored; '\n' starts a new line.
    void setCaption(const String& caption);
    void setColor(const ColourValue& colour);
    void setTextAlignment(const HorizontalAlignment& horizontal, const VerticalAlignment& vertical);
    // Lift above the parent node, in world units (not scaled with distance).
    void setAdditionalHeight(Real height);

    const String& getFontName() const { return mFontName; }
    const String& getCaption() const { return mCaption; }
    const ColourValue& getColor() const { return mColor; }
    Real getCharacterHeight() const { return mCharHeight; }
    Real getSpaceWidth() const { return mSpaceWidth; }
    Real getAdditionalHeight() const { return mAdditionalHeight; }
    HorizontalAlignment getHorizontalAlignment() const { return mHorizontalAlignment; }
    VerticalAlignment getVerticalAlignment() const { return mVerticalAlignment; }
    // Scale applied at a camera distance: 2 at the node, one more per 100 units.
    static Real scaleForDistance(Real distance);

    // --- MovableObject ---
    const String& getMovableType() const override;
    const AxisAlignedBox& getBoundingBox() const override { return mAABB; }
    Real getBoundingRadius() const override { return mRadius; }
    void _notifyCurrentCamera(Camera* cam) override;
    void _updateRenderQueue(RenderQueue* queue) override;
    void visitRenderables(Renderable::Visitor* visitor, bool debugRenderables = false) override;

    // --- Renderable ---
    const MaterialPtr& getMaterial() const override { return mpMaterial; }
    void getRenderOperation(RenderOperation& op) override;
    void getWorldTransforms(Matrix4* xform) const override;
    Real getSquaredViewDepth(const Camera*) const override { return 0; }
    const LightList& getLights() const override { return mLList; }

private:
    void setupGeometry();
    void updateColors();
    Real glyphWidth(unsigned char c) const;

    String mFontName;
    String mType;
    String mCaption;
    HorizontalAlignment mHorizontalAlignment = H_CENTER;
    VerticalAlignment mVerticalAlignment = V_BELOW;
    ColourValue mColor;
    RenderOperation mRenderOp;
    Camera* mpCam = nullptr;
    AxisAlignedBox mAABB;
    Real mCharHeight;
    Real mSpaceWidth = 0;
    bool mUpdateColors = true;
    bool mOnTop = false;
    bool mNeedUpdate = true;
    Real mRadius = 0;
    Real mAdditionalHeight = 0;
    MaterialPtr mpMaterial;
    FontPtr mpFont;
    LightList mLList;
};

} // namespace Ogre
