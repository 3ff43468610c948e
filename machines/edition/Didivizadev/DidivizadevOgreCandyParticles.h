#pragma once
// The OGRE side of the Didivizadev candy particles: the resource group "Didivizadev" over the
// machine's graphics folder (its particle scripts define "PinataCandyA", "PinataCandyB" and
// "PinataCandyC"), a child of the scene's root node at the origin, and the systems made from the
// templates. The destructor destroys what is left, removes the machine's templates that exist and
// the resource group.
#include "machines/edition/Didivizadev/DidivizadevCandyParticles.h"

#include <string>
#include <vector>

namespace Ogre {
class SceneManager;
class SceneNode;
} // namespace Ogre

class DidivizadevOgreCandyParticles : public DidivizadevCandyParticles {
public:
    // The templates the destructor removes, where they exist.
    static const std::vector<std::string>& OwnTemplates();

    DidivizadevOgreCandyParticles(Ogre::SceneManager* sceneManager, const std::string& group,
                                  const std::string& folder);
    ~DidivizadevOgreCandyParticles() override;

    bool Create(const std::string& name, const std::string& templateName, float& lifetimeSeconds) override;
    void Destroy(const std::string& name) override;

private:
    static void RemoveOwnTemplates();

    Ogre::SceneManager* sceneManager_ = nullptr;
    Ogre::SceneNode* node_ = nullptr;
    std::string group_;
    bool groupMade_ = false;
    std::vector<std::string> made_;
};
