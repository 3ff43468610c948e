/*
 * Presents a slice of the shared quad buffers to OGRE as an indexed triangle list. Set fills in
 * the range, and getRenderOperation hands out pointers to this object's own index data, so the
 * object must outlive the queue entry made from it.
 */
#include "engine/ogre/Ogre2DBatchRenderable.h"

#include <OgreMatrix4.h>
#include <OgreRenderOperation.h>

Ogre2DBatchRenderable::Ogre2DBatchRenderable() {
    mUseIdentityProjection = true;
    mUseIdentityView = true;
    mPolygonModeOverrideable = false;
}

Ogre2DBatchRenderable::~Ogre2DBatchRenderable() {
    Reset();
}

void Ogre2DBatchRenderable::Set(Ogre::VertexData* vertexData, const Ogre::HardwareIndexBufferSharedPtr& indexBuffer,
                                size_t firstQuad, size_t quadCount, const Ogre::MaterialPtr& material) {
    vertexData_ = vertexData;
    indexData_.indexBuffer = indexBuffer;
    // Each quad takes six indices, so firstQuad 3 and quadCount 2 give indexStart 18 and
    // indexCount 12.
    indexData_.indexStart = firstQuad * 6;
    indexData_.indexCount = quadCount * 6;
    if (material_ != material) material_ = material;
}

void Ogre2DBatchRenderable::Reset() {
    material_.reset();
    indexData_.indexBuffer.reset();
    indexData_.indexStart = 0;
    indexData_.indexCount = 0;
    vertexData_ = nullptr;
}

void Ogre2DBatchRenderable::getRenderOperation(Ogre::RenderOperation& op) {
    op.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    op.useIndexes = true;
    op.vertexData = vertexData_;
    op.indexData = &indexData_;
    op.srcRenderable = this;
}

void Ogre2DBatchRenderable::getWorldTransforms(Ogre::Matrix4* xform) const {
    *xform = Ogre::Matrix4::IDENTITY;
}

const Ogre::LightList& Ogre2DBatchRenderable::getLights() const {
    // Returned by reference, so the list has to outlive the call.
    static const Ogre::LightList none;
    return none;
}
