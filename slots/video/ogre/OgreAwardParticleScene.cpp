/*
 * Shows award particles through Ogre in a scene of their own, drawn by an extra viewport over the
 * game picture. The constructor builds scene manager, camera, node and viewport as a unit; if that
 * fails, the object stays usable but CreateSystem returns null. Callers hold plain
 * AwardParticleSystem pointers, which Find checks against the systems owned here before they are
 * used. A system is created, attached to the shared node to be seen, and destroyed before the
 * scene manager goes.
 */
#include "slots/video/ogre/OgreAwardParticleScene.h"

#include "platform/Log.h"

#include <Ogre.h>

#include <algorithm>
#include <set>

namespace {

constexpr float CameraDistance = 925.0f;

// The set lives as long as the program, so a key is reported once even across several scenes.
void LogOnce(const std::string& key, const std::string& line) {
    static std::set<std::string> reported;
    if (reported.insert(key).second) Platform::LogLine(line);
}

} // namespace

// Adapts an Ogre particle system to the engine's interface. It does not own the Ogre object: the
// scene manager does, and DestroySystem releases both together.
class OgreAwardParticleScene::System : public AwardParticleSystem {
public:
    explicit System(Ogre::ParticleSystem* system) : system_(system) {}

    void SetRenderQueueGroup(int group) override {
        // Ogre keeps the group in 8 bits, so it is clamped first; a plain cast would turn 256 into
        // 0.
        system_->setRenderQueueGroup(static_cast<Ogre::uint8>(std::clamp(group, 0, 255)));
    }
    int GetParticleQuota() const override { return static_cast<int>(system_->getParticleQuota()); }
    // A negative quota becomes 0, since converting it to size_t would give a huge number.
    void SetParticleQuota(int quota) override { system_->setParticleQuota(static_cast<size_t>(std::max(quota, 0))); }
    // Adds up all emitters instead of taking the longest: two emitters of 2 s + 1 s and 3 s + 1 s
    // give 7 seconds.
    float GetLifetimeSeconds() const override {
        float seconds = 0.0f;
        for (unsigned short i = 0; i < system_->getNumEmitters(); ++i) {
            const Ogre::ParticleEmitter* emitter = system_->getEmitter(i);
            seconds += emitter->getMaxDuration() + emitter->getMaxTimeToLive();
        }
        return seconds;
    }

    Ogre::ParticleSystem* Get() const { return system_; }

private:
    Ogre::ParticleSystem* system_;
};

// Needs Ogre's automatically created window to exist already. Each failure is logged and leaves
// window_ null instead of throwing an Ogre exception to the caller.
OgreAwardParticleScene::OgreAwardParticleScene() {
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    window_ = root ? root->getAutoCreatedWindow() : nullptr;
    if (!window_) {
        Platform::LogLine("Award effects: no render window; the celebration particles are off");
        return;
    }
    // A second celebration scene at the same time would need the same names and z-order.
    if (root->hasSceneManager(SceneManagerName) || window_->hasViewportWithZOrder(ViewportZOrder)) {
        Platform::LogLine("Award effects: another celebration scene is still in use; no particles for this one");
        // Forgetting the window here keeps this object away from the viewport of the other scene,
        // which has the same z-order.
        window_ = nullptr;
        return;
    }
    try {
        sceneManager_ = root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, SceneManagerName);
        camera_ = sceneManager_->createCamera(CameraName);
        Ogre::SceneNode* cameraNode = sceneManager_->getRootSceneNode()->createChildSceneNode();
        cameraNode->attachObject(camera_);
        // An Ogre camera looks along -Z by default, so from this position it faces the origin,
        // where the particle node sits.
        cameraNode->setPosition(0.0f, 0.0f, CameraDistance);
        camera_->setNearClipDistance(5.0f);
        camera_->setAutoAspectRatio(true);
        node_ = sceneManager_->getRootSceneNode()->createChildSceneNode(NodeName, Ogre::Vector3::ZERO,
                                                                        Ogre::Quaternion::IDENTITY);
        viewport_ = window_->addViewport(camera_, ViewportZOrder, 0.0f, 0.0f, 1.0f, 1.0f);
        // Only depth is cleared: the game picture drawn by the viewports below stays visible.
        viewport_->setClearEveryFrame(true, Ogre::FBT_DEPTH);
        viewport_->setBackgroundColour(Ogre::ColourValue(0.0f, 0.0f, 0.0f, 0.0f));
        viewport_->setOverlaysEnabled(false);
        viewport_->setSkiesEnabled(false);
        viewport_->setShadowsEnabled(false);
        // Taking over the material scheme of the main viewport lets particle materials choose
        // their techniques as they do in the main picture.
        if (Ogre::Viewport* main = window_->getViewportByZOrder(0))
            viewport_->setMaterialScheme(main->getMaterialScheme());
    } catch (const Ogre::Exception& e) {
        Platform::LogLine("Award effects: cannot make the particle scene: " + e.getDescription());
        // Undone in reverse order: the viewport refers to the camera, which the scene manager
        // owns. The pointers are then cleared, so later calls see that there is no scene.
        if (viewport_) window_->removeViewport(ViewportZOrder);
        viewport_ = nullptr;
        if (sceneManager_) root->destroySceneManager(sceneManager_);
        sceneManager_ = nullptr;
        camera_ = nullptr;
        node_ = nullptr;
        window_ = nullptr;
    }
}

OgreAwardParticleScene::~OgreAwardParticleScene() {
    // The systems go first, while their scene manager still exists. DestroySystem removes the
    // entry from the list, which is what ends the loop.
    while (!systems_.empty())
        DestroySystem(systems_.back().get());
    if (viewport_ && window_) window_->removeViewport(ViewportZOrder);
    // Root is looked up again because it may already be gone at shutdown.
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (sceneManager_ && root) root->destroySceneManager(sceneManager_);
}

// Compares addresses without touching the object, so null or a pointer from another scene gives
// null and the calling method does nothing.
OgreAwardParticleScene::System* OgreAwardParticleScene::Find(AwardParticleSystem* system) const {
    for (const auto& s : systems_)
        if (s.get() == system) return s.get();
    return nullptr;
}

// The scene keeps ownership of the returned system. The pointer stays valid as the list grows,
// because the list holds unique_ptrs, and ends with DestroySystem or the scene itself.
AwardParticleSystem* OgreAwardParticleScene::CreateSystem(const std::string& name, const std::string& templateName) {
    if (!sceneManager_) return nullptr;
    // Ogre wants particle system names unique within a scene manager, so a taken name is turned
    // down before creation.
    if (sceneManager_->hasParticleSystem(name)) {
        Platform::LogLine("Award effects: the particle system name '" + name + "' is taken");
        return nullptr;
    }
    if (!Ogre::ParticleSystemManager::getSingleton().getTemplate(templateName)) {
        LogOnce(templateName, "Award effects: no particle template '" + templateName + "'");
        return nullptr;
    }
    try {
        Ogre::ParticleSystem* particles = sceneManager_->createParticleSystem(name, templateName);
        systems_.push_back(std::make_unique<System>(particles));
        return systems_.back().get();
    } catch (const Ogre::Exception& e) {
        Platform::LogLine("Award effects: cannot make '" + name + "': " + e.getDescription());
        return nullptr;
    }
}

// The entry is erased last, since that deletes the wrapper through which the Ogre system is
// reached. The caller's pointer is invalid afterwards.
void OgreAwardParticleScene::DestroySystem(AwardParticleSystem* system) {
    System* mine = Find(system);
    if (!mine) return;
    Detach(mine);
    sceneManager_->destroyParticleSystem(mine->Get());
    systems_.erase(std::find_if(systems_.begin(), systems_.end(), [&](const auto& s) { return s.get() == mine; }));
}

void OgreAwardParticleScene::Attach(AwardParticleSystem* system) {
    System* mine = Find(system);
    // Ogre does not accept an object that already has a parent, so attaching twice is turned into
    // no action. node_ needs no test: a system can exist only if the constructor succeeded.
    if (!mine || mine->Get()->isAttached()) return;
    node_->attachObject(mine->Get());
}

void OgreAwardParticleScene::Detach(AwardParticleSystem* system) {
    System* mine = Find(system);
    // Detaches only from the node of this scene, so a system that is not attached is left alone.
    if (!mine || mine->Get()->getParentSceneNode() != node_) return;
    node_->detachObject(mine->Get());
}

void OgreAwardParticleScene::ShowNode() {
    // Ogre passes the visibility on to the objects attached at that moment, so systems to be shown
    // must be attached before the call.
    if (node_) node_->setVisible(true, true);
}

// Only registers the factory. The render window is looked up when a scene is made, so this may run
// before the window exists.
void OgreAwardParticleScene::Install() {
    AwardParticleScene::SetFactory(
        []() -> std::unique_ptr<AwardParticleScene> { return std::make_unique<OgreAwardParticleScene>(); });
}
