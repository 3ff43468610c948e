#pragma once
// The scene object that carries the 2D draw manager's quads: it hangs under the 2D root node,
// is never culled, and when the scene is rendered asks the manager to queue its batches.
#include <OgreAxisAlignedBox.h>
#include <OgreMovableObject.h>

class OgreDrawManager;

class Ogre2DBatchObject : public Ogre::MovableObject {
public:
    Ogre2DBatchObject(const Ogre::String& name, OgreDrawManager* manager);
    ~Ogre2DBatchObject() override;

    const Ogre::String& getMovableType() const override;
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return Ogre::AxisAlignedBox::BOX_INFINITE; }
    Ogre::Real getBoundingRadius() const override { return 0; }
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;
    void visitRenderables(Ogre::Renderable::Visitor* visitor, bool debugRenderables) override {}

private:
    OgreDrawManager* manager_;
};
