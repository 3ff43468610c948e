#pragma once
// One batch of 2D quads: a range of the draw manager's shared vertex and index buffers drawn
// with one material, in device space (identity view and projection).
#include <OgreHardwareIndexBuffer.h>
#include <OgreMaterial.h>
#include <OgreRenderable.h>
#include <OgreVertexIndexData.h>

class Ogre2DBatchRenderable : public Ogre::Renderable {
public:
    Ogre2DBatchRenderable();
    ~Ogre2DBatchRenderable() override;

    // Points the batch at `quadCount` quads starting at quad `firstQuad` of the shared buffers.
    void Set(Ogre::VertexData* vertexData, const Ogre::HardwareIndexBufferSharedPtr& indexBuffer, size_t firstQuad,
             size_t quadCount, const Ogre::MaterialPtr& material);
    // Lets go of the material and buffers.
    void Reset();

    const Ogre::MaterialPtr& getMaterial() const override { return material_; }
    void getRenderOperation(Ogre::RenderOperation& op) override;
    void getWorldTransforms(Ogre::Matrix4* xform) const override;
    Ogre::Real getSquaredViewDepth(const Ogre::Camera* cam) const override { return 0; }
    const Ogre::LightList& getLights() const override;

private:
    Ogre::MaterialPtr material_;
    Ogre::VertexData* vertexData_ = nullptr;
    Ogre::IndexData indexData_;
};
