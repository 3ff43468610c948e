/*
 * Runs the candy particle systems through OGRE, from loading their templates to destroying what
 * was made. The constructor hangs a node on the scene root and has a resource group parse the
 * particle scripts. Create makes a system from a template, hangs it on that node and notes its
 * name in made_; Destroy acts only on noted names. The destructor takes down the systems first,
 * then the templates, the group and the node.
 */
#include "machines/edition/Didivizadev/DidivizadevOgreCandyParticles.h"

#include "platform/Log.h"

#include <Ogre.h>

#include <algorithm>

const std::vector<std::string>& DidivizadevOgreCandyParticles::OwnTemplates() {
    static const std::vector<std::string> names = {"PinataCandy", "PinataCandyA", "PinataCandyB", "PinataCandyC",
                                                   "ScreenBoarder2"};
    return names;
}

void DidivizadevOgreCandyParticles::RemoveOwnTemplates() {
    Ogre::ParticleSystemManager* particles = Ogre::ParticleSystemManager::getSingletonPtr();
    if (!particles) return;
    // Asks first, since removeTemplate throws for a name it does not know.
    for (const std::string& name : OwnTemplates())
        if (particles->getTemplate(name)) particles->removeTemplate(name, true);
}

DidivizadevOgreCandyParticles::DidivizadevOgreCandyParticles(Ogre::SceneManager* sceneManager, const std::string& group,
                                                             const std::string& folder)
    : sceneManager_(sceneManager), group_(group) {
    // node_ stays null here, which makes Create return false.
    if (!sceneManager_) return;
    try {
        node_ =
            sceneManager_->getRootSceneNode()->createChildSceneNode(Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // The game's own resource locations reach this folder too and may have defined the
        // templates already; the machine's group defines them anew.
        RemoveOwnTemplates();
        // A group that exists already is not this object's to destroy: groupMade_ stays false and
        // the destructor leaves it standing.
        if (!groups.resourceGroupExists(group_)) {
            groups.createResourceGroup(group_, false);
            groupMade_ = true;
        }
        groups.addResourceLocation(folder, "FileSystem", group_, true);
        groups.initialiseResourceGroup(group_);
    } catch (const Ogre::Exception& e) {
        // The failure ends here. If the node was made before it, Create still works for templates
        // OGRE knows.
        Platform::LogLine("Didivizadev: the resource group '" + group_ +
                          "' could not be set up: " + e.getDescription());
    }
}

DidivizadevOgreCandyParticles::~DidivizadevOgreCandyParticles() {
    // Without the root (the window closed first) the scene and its systems are gone already.
    if (!sceneManager_ || !Ogre::Root::getSingletonPtr() || !Ogre::ResourceGroupManager::getSingletonPtr()) return;
    while (!made_.empty()) {
        // A copy, because Destroy erases the entry from made_ and goes on reading the name it was
        // given.
        const std::string name = made_.back(); // Destroy takes it off the list
        Destroy(name);
    }
    try {
        RemoveOwnTemplates();
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        if (groupMade_ && groups.resourceGroupExists(group_)) {
            groups.clearResourceGroup(group_);
            groups.destroyResourceGroup(group_);
        }
        if (node_) sceneManager_->destroySceneNode(node_);
    } catch (const Ogre::Exception& e) {
        Platform::LogLine("Didivizadev: cleaning up the candy particles failed: " + e.getDescription());
    }
}

bool DidivizadevOgreCandyParticles::Create(const std::string& name, const std::string& templateName,
                                           float& lifetimeSeconds) {
    // The early returns leave 0 with the caller.
    lifetimeSeconds = 0.0f;
    if (!sceneManager_ || !node_) return false;
    if (!Ogre::ParticleSystemManager::getSingleton().getTemplate(templateName)) return false;
    if (sceneManager_->hasParticleSystem(name)) return false;
    try {
        Ogre::ParticleSystem* system = sceneManager_->createParticleSystem(name, templateName);
        system->setRenderQueueGroup(100);
        std::vector<EmitterTiming> timings;
        for (unsigned short i = 0; i < system->getNumEmitters(); ++i) {
            const Ogre::ParticleEmitter* emitter = system->getEmitter(i);
            // Takes the upper end of each random range, so an emitter with an end is not counted
            // short.
            timings.push_back({emitter->getMaxDuration(), emitter->getMaxTimeToLive()});
        }
        lifetimeSeconds = LifetimeOf(timings);
        node_->attachObject(system);
        made_.push_back(name);
        return true;
    } catch (const Ogre::Exception& e) {
        Platform::LogLine("Didivizadev: the particle system '" + name + "' could not be made: " + e.getDescription());
        return false;
    }
}

void DidivizadevOgreCandyParticles::Destroy(const std::string& name) {
    const auto it = std::find(made_.begin(), made_.end(), name);
    // A system of the same name made by other code is left alone.
    if (it == made_.end()) return;
    made_.erase(it);
    // The scene may have lost the system in the meantime; its name is off the list either way.
    if (!sceneManager_->hasParticleSystem(name)) return;
    Ogre::ParticleSystem* system = sceneManager_->getParticleSystem(name);
    if (system->getParentSceneNode() == node_) node_->detachObject(system);
    sceneManager_->destroyParticleSystem(system);
}
