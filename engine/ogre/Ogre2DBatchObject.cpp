/*
 * Hooks the 2D quads into OGRE's scene traversal: the object holds no geometry itself, and
 * whenever OGRE collects renderables from it, the draw manager fills the queue.
 */
#include "engine/ogre/Ogre2DBatchObject.h"

#include "engine/ogre/OgreDrawManager.h"

Ogre2DBatchObject::Ogre2DBatchObject(const Ogre::String& name, OgreDrawManager* manager)
    : Ogre::MovableObject(name), manager_(manager) {
    setCastShadows(false);
    setQueryFlags(0);
}

Ogre2DBatchObject::~Ogre2DBatchObject() = default;

const Ogre::String& Ogre2DBatchObject::getMovableType() const {
    static const Ogre::String type = "Varnix2DBatch";
    return type;
}

void Ogre2DBatchObject::_updateRenderQueue(Ogre::RenderQueue* queue) {
    manager_->QueueBatches(queue);
}
