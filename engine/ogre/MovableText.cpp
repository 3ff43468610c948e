/*
 * Turns a caption into camera-facing quads and hands them to OGRE as one renderable. The font
 * gives the glyph sizes, the texture coordinates and the material that is cloned, so it must be
 * set before geometry is built. Most setters only raise a flag; the rebuild or recolouring waits
 * until the text is queued or its render operation is fetched. Vertices stay in local units, and
 * the world matrix adds the rotation and distance scale from the camera last notified.
 */
#include "engine/ogre/MovableText.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreFontManager.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreNode.h>
#include <OgreRenderQueue.h>
#include <OgreTechnique.h>

#include <algorithm>
#include <cmath>

namespace Ogre {

namespace {
const unsigned short PositionTextureBinding = 0;
const unsigned short ColourBinding = 1;
const char* const GlowScheme = "render_glow";
} // namespace

MovableText::MovableText(const String& name, const String& caption, const String& fontName, Real charHeight,
                         const ColourValue& colour)
    : MovableObject(name), mType("MovableText"), mCaption(caption), mColor(colour), mCharHeight(charHeight) {
    if (name.empty())
        OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS, "Trying to create MovableText without name",
                    "MovableText::MovableText");
    if (caption.empty())
        OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS, "Trying to create MovableText without caption",
                    "MovableText::MovableText");
    // setupGeometry deletes whatever vertex data it finds, so the pointer has to be null before
    // the first build.
    mRenderOp.vertexData = nullptr;
    setFontName(fontName);
    setupGeometry();
}

MovableText::~MovableText() {
    // The render operation does not free its vertex data, so this object owns it and must delete
    // it.
    delete mRenderOp.vertexData;
    mRenderOp.vertexData = nullptr;
    if (mpMaterial) {
        // setFontName may already have taken the clone out of the manager.
        MaterialManager& materials = MaterialManager::getSingleton();
        if (materials.getByName(mpMaterial->getName(), mpMaterial->getGroup())) materials.remove(mpMaterial);
        mpMaterial.reset();
    }
    mpFont.reset();
}

const String& MovableText::getMovableType() const {
    static const String type = "MovableText";
    return type;
}

// Linear in the distance: at 250 units the result is 250 * 0.001 * 10 + 2 = 4.5.
Real MovableText::scaleForDistance(Real distance) {
    return distance * 0.001f * 10.0f + 2.0f;
}

void MovableText::setFontName(const String& fontName) {
    MaterialManager& materials = MaterialManager::getSingleton();
    const String materialName = mName + "Material";
    // Fonts and their materials may live in any resource group.
    if (MaterialPtr existing = materials.getByName(materialName)) materials.remove(existing);

    if (mFontName == fontName && mpMaterial && mpFont) return;

    mFontName = fontName;
    mpFont = FontManager::getSingleton().getByName(mFontName, ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (!mpFont)
        OGRE_EXCEPT(Exception::ERR_ITEM_NOT_FOUND, "Could not find font " + fontName, "MovableText::setFontName");
    // Loading fills the glyph table and makes the font's material, so it has to come before the
    // clone and before any glyph is measured.
    mpFont->load();

    if (mpMaterial) {
        if (materials.getByName(mpMaterial->getName(), mpMaterial->getGroup())) materials.remove(mpMaterial);
        mpMaterial.reset();
    }
    // The settings below go on a private copy; set on the font's own material, they would change
    // all other text that uses the font.
    mpMaterial = mpFont->getMaterial()->clone(materialName);
    if (!mpMaterial->isLoaded()) mpMaterial->load();

    // With mOnTop false, nearer objects hide the text, while the text itself writes no depth and
    // so cannot block what is drawn after it.
    mpMaterial->setDepthCheckEnabled(!mOnTop);
    mpMaterial->setDepthBias(1.0f, 1.0f);
    mpMaterial->setDepthWriteEnabled(mOnTop);
    mpMaterial->setLightingEnabled(false);
    // Nothing is drawn for the glow pass: the text must not glow.
    Technique* glow = mpMaterial->createTechnique();
    glow->setSchemeName(GlowScheme);

    // Texture coordinates and widths come from the font, so quads built with the previous one no
    // longer fit.
    mNeedUpdate = true;
}

void MovableText::setCaption(const String& caption) {
    if (caption == mCaption || caption.empty()) return;
    mCaption = caption;
    mNeedUpdate = true;
}

void MovableText::setColor(const ColourValue& colour) {
    if (colour == mColor) return;
    mColor = colour;
    mUpdateColors = true;
}

void MovableText::setTextAlignment(const HorizontalAlignment& horizontal, const VerticalAlignment& vertical) {
    if (mHorizontalAlignment != horizontal) {
        mHorizontalAlignment = horizontal;
        mNeedUpdate = true;
    }
    if (mVerticalAlignment != vertical) {
        mVerticalAlignment = vertical;
        mNeedUpdate = true;
    }
}

void MovableText::setAdditionalHeight(Real height) {
    if (mAdditionalHeight == height) return;
    mAdditionalHeight = height;
    mNeedUpdate = true;
}

// Lines are twice the character height high, so the width is doubled too and the glyph keeps its
// proportions: ratio 0.5 at height 10 gives 10 wide by 20 high.
Real MovableText::glyphWidth(unsigned char c) const {
    return mpFont->getGlyphAspectRatio(c) * mCharHeight * 2.0f;
}

// Rebuilds both buffers from the caption. Room is made for six vertices per character, and the
// count then drops by six for each space or line break: "AB C" reserves 24 and draws 18. Skipped
// characters do not advance the write pointer, so the drawn vertices stay packed at the front.
void MovableText::setupGeometry() {
    const size_t charCount = mCaption.size();
    size_t vertexCount = charCount * 6;

    if (mRenderOp.vertexData) {
        delete mRenderOp.vertexData;
        mRenderOp.vertexData = nullptr;
        // The new colour buffer starts without contents, so it must be filled even if the colour
        // is unchanged.
        mUpdateColors = true;
    }
    mRenderOp.vertexData = new VertexData();
    mRenderOp.indexData = nullptr;
    mRenderOp.vertexData->vertexStart = 0;
    mRenderOp.vertexData->vertexCount = vertexCount;
    mRenderOp.operationType = RenderOperation::OT_TRIANGLE_LIST;
    mRenderOp.useIndexes = false;

    VertexDeclaration* decl = mRenderOp.vertexData->vertexDeclaration;
    VertexBufferBinding* bind = mRenderOp.vertexData->vertexBufferBinding;
    size_t offset = 0;
    decl->addElement(PositionTextureBinding, offset, VET_FLOAT3, VES_POSITION);
    offset += VertexElement::getTypeSize(VET_FLOAT3);
    decl->addElement(PositionTextureBinding, offset, VET_FLOAT2, VES_TEXTURE_COORDINATES, 0);
    HardwareVertexBufferSharedPtr positions = HardwareBufferManager::getSingleton().createVertexBuffer(
        decl->getVertexSize(PositionTextureBinding), vertexCount, HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY);
    bind->setBinding(PositionTextureBinding, positions);

    decl->addElement(ColourBinding, 0, VertexElement::getBestColourVertexElementType(), VES_DIFFUSE);
    HardwareVertexBufferSharedPtr colours = HardwareBufferManager::getSingleton().createVertexBuffer(
        decl->getVertexSize(ColourBinding), vertexCount, HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY);
    bind->setBinding(ColourBinding, colours);

    float* out = static_cast<float*>(positions->lock(HardwareBuffer::HBL_DISCARD));

    // A space has no quad to measure, so it takes the width of an 'A'.
    if (mSpaceWidth == 0) mSpaceWidth = mpFont->getGlyphAspectRatio('A') * mCharHeight * 2.0f;

    Real lift = 0;
    if (mVerticalAlignment == V_ABOVE)
        lift = mCharHeight;
    else if (mVerticalAlignment == V_CENTER)
        lift = mCharHeight * 0.5f;
    Real top = lift + 1.0f;
    // Each line break raises the start by twice the lift. With V_ABOVE this cancels the drop per
    // line, so the last line stays put however many lines come before it: at height 10 with one
    // break, the top is 11 + 20 = 31 and the second line starts at 11.
    top += lift * 2.0f * static_cast<Real>(std::count(mCaption.begin(), mCaption.end(), '\n'));
    Real left = 0;

    Vector3 minCorner(0, 0, 0), maxCorner(0, 0, 0);
    Real maxSquaredRadius = 0;
    bool anyQuad = false;
    bool newLine = true;
    Real lineWidth = 0;

    for (size_t i = 0; i < charCount; ++i) {
        // Centring needs the width of the whole line before its first glyph is placed, so it is
        // summed here up to the next break. Two breaks in a row give a line of width 0.
        if (newLine) {
            lineWidth = 0;
            for (size_t j = i; j < charCount && mCaption[j] != '\n'; ++j)
                lineWidth += mCaption[j] == ' ' ? mSpaceWidth : glyphWidth(static_cast<unsigned char>(mCaption[j]));
            newLine = false;
        }
        const unsigned char c = static_cast<unsigned char>(mCaption[i]);
        if (c == '\n') {
            left = 0;
            top -= mCharHeight * 2.0f;
            newLine = true;
            // A line break draws nothing: its vertices are not part of the text.
            mRenderOp.vertexData->vertexCount -= 6;
            continue;
        }
        if (c == ' ') {
            left += mSpaceWidth;
            mRenderOp.vertexData->vertexCount -= 6;
            continue;
        }

        const Font::UVRect& uv = mpFont->getGlyphTexCoords(c);
        const Real width = glyphWidth(c);
        const Real x0 = mHorizontalAlignment == H_CENTER ? left - lineWidth / 2.0f : left;
        const Real x1 = x0 + width;
        const Real y0 = top;
        const Real y1 = top - mCharHeight * 2.0f;
        // Two triangles, both counter-clockwise as seen from the front, the side OGRE's default
        // culling keeps.
        const Real corners[6][4] = {
            {x0, y0, uv.left, uv.top},    // top-left
            {x0, y1, uv.left, uv.bottom}, // bottom-left
            {x1, y0, uv.right, uv.top},   // top-right
            {x1, y0, uv.right, uv.top},   // top-right
            {x0, y1, uv.left, uv.bottom}, // bottom-left
            {x1, y1, uv.right, uv.bottom} // bottom-right
        };
        for (const auto& corner : corners) {
            *out++ = corner[0];
            *out++ = corner[1];
            *out++ = -1.0f;
            *out++ = corner[2];
            *out++ = corner[3];
            const Vector3 position(corner[0], corner[1], -1.0f);
            // The first corner replaces the zero start values; merging with them would stretch the
            // box to the origin.
            if (!anyQuad) {
                minCorner = maxCorner = position;
                anyQuad = true;
            } else {
                minCorner.makeFloor(position);
                maxCorner.makeCeil(position);
            }
            maxSquaredRadius = std::max(maxSquaredRadius, position.squaredLength());
        }
        left += width;
    }
    positions->unlock();

    // A caption of only spaces and line breaks has no quads and gets a null box and radius 0.
    if (anyQuad)
        mAABB.setExtents(minCorner, maxCorner);
    else
        mAABB.setNull();
    // The radius is measured from the local origin, not from the middle of the box.
    mRadius = std::sqrt(maxSquaredRadius);

    if (mUpdateColors) updateColors();
    mNeedUpdate = false;
}

// Packs the colour into the same 32-bit layout the vertex declaration asked for, then writes it
// once per drawn vertex. The vertex count must already be final, as it is at the end of
// setupGeometry.
void MovableText::updateColors() {
    const VertexElementType type = VertexElement::getBestColourVertexElementType();
    const uint32 packed = VertexElement::convertColourValue(mColor, type);
    HardwareVertexBufferSharedPtr colours = mRenderOp.vertexData->vertexBufferBinding->getBuffer(ColourBinding);
    uint32* out = static_cast<uint32*>(colours->lock(HardwareBuffer::HBL_DISCARD));
    for (size_t i = 0; i < mRenderOp.vertexData->vertexCount; ++i)
        *out++ = packed;
    colours->unlock();
    mUpdateColors = false;
}

void MovableText::_notifyCurrentCamera(Camera* cam) {
    MovableObject::_notifyCurrentCamera(cam);
    mpCam = cam;
}

void MovableText::_updateRenderQueue(RenderQueue* queue) {
    if (!isVisible()) return;
    // A rebuild recolours by itself and clears both flags, so the next check acts only when the
    // colour alone has changed.
    if (mNeedUpdate) setupGeometry();
    if (mUpdateColors) updateColors();
    queue->addRenderable(this, mRenderQueueID, OGRE_RENDERABLE_DEFAULT_PRIORITY);
}

void MovableText::visitRenderables(Renderable::Visitor* visitor, bool) {
    visitor->visit(this, 0, false);
}

void MovableText::getRenderOperation(RenderOperation& op) {
    if (!isVisible()) return;
    // The same checks as when queueing, so that a change made in between still reaches the drawn
    // buffers.
    if (mNeedUpdate) setupGeometry();
    if (mUpdateColors) updateColors();
    op = mRenderOp;
}

void MovableText::getWorldTransforms(Matrix4* xform) const {
    // Without a camera there is no direction to face, and without a node no place to stand; both
    // are dereferenced below.
    if (!isVisible() || !mpCam || !mParentNode) {
        *xform = Matrix4::IDENTITY;
        return;
    }
    const Vector3 nodePosition = mParentNode->_getDerivedPosition();
    const Vector3 anchor = nodePosition + Vector3::UNIT_Y * mAdditionalHeight;
    const Real scale = scaleForDistance((mpCam->getDerivedPosition() - nodePosition).length());
    const Vector3 nodeScale = mParentNode->_getDerivedScale();

    Matrix3 rotation;
    // The camera's orientation is used and the node's left out, which keeps the text parallel to
    // the view however its node turns.
    mpCam->getDerivedOrientation().ToRotationMatrix(rotation);
    Matrix3 scaling = Matrix3::IDENTITY;
    // Node scale and distance scale multiply: a node scaled by 2 and seen from 100 units gives 2 *
    // 3 = 6.
    scaling[0][0] = nodeScale.x * scale;
    scaling[1][1] = nodeScale.y * scale;
    scaling[2][2] = nodeScale.z * scale;

    *xform = Matrix4(rotation * scaling);
    // The matrix built from rotation and scale has no translation, so the position is put in
    // afterwards and stays unscaled.
    xform->setTrans(anchor);
}

} // namespace Ogre
