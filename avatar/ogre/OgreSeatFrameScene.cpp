/*
 * Gives a seat frame a scene of its own and films an avatar there into a texture. The usual path
 * is to load the character, create the texture and the camera, then call FilmInto, which renders
 * at once, and KeepPicture, which detaches the viewports so that the image stays. The last filmed
 * target is remembered so that destroying a camera can first remove the viewports that point to
 * it.
 */
#include "avatar/ogre/OgreSeatFrameScene.h"

#include "avatar/Casino3DCharacter.h"
#include "avatar/ogre/OgreCharacterAnimationDriver.h"

#include <Ogre.h>

#include <cmath>

namespace {

const char* const kCameraName = "TestCam";
const Ogre::Vector3 kCameraPosition(0.0f, 97.0f, 71.7f);
constexpr float kHalfTiltDegrees = 9.0f; // the camera looks 18 degrees down
// Radians, about 29.9 degrees from top to bottom. The 1.333 aspect on a square texture squeezes
// the picture sideways, so it has natural proportions when drawn about 4:3.
constexpr float kFieldOfViewY = 0.5210802f;
constexpr float kAspectRatio = 1.333f;
constexpr float kNearClip = 0.01f;
constexpr float kFarClip = 1000.0f;

} // namespace

OgreSeatFrameScene::OgreSeatFrameScene(const std::string& name) {
    sceneManager_ =
        Ogre::Root::getSingleton().createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, name);
    sceneManager_->setAmbientLight(Ogre::ColourValue(1.0f, 1.0f, 1.0f, 1.0f));
}

OgreSeatFrameScene::~OgreSeatFrameScene() {
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (!root) return; // the root took its scene managers with it
    // Must come before the scene manager goes: the camera belongs to it, and the target's
    // viewports would otherwise keep a dead camera.
    if (camera_) DestroyCamera(camera_);
    root->destroySceneManager(sceneManager_);
}

void OgreSeatFrameScene::LoadCharacter(Casino3DCharacter& character, bool nameTags) {
    character.Load(nameTags);
}

void OgreSeatFrameScene::UnloadCharacter(Casino3DCharacter& character) {
    character.Unload();
}

Ogre::RenderTarget* OgreSeatFrameScene::CreateRenderTexture(const std::string& name) {
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    if (Ogre::TexturePtr old = textures.getByName(name, Ogre::RGN_DEFAULT)) {
        // Removing the texture ends its render target, so the remembered pointer is dropped first;
        // RemoveViewportsOf would otherwise follow it.
        if (filmedTarget_ == old->getBuffer()->getRenderTarget()) filmedTarget_ = nullptr;
        textures.remove(old);
    }
    Ogre::TexturePtr texture = textures.createManual(name, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, TextureSize,
                                                     TextureSize, 0, Ogre::PF_BYTE_BGRA, Ogre::TU_RENDERTARGET);
    return texture->getBuffer()->getRenderTarget();
}

Ogre::Camera* OgreSeatFrameScene::CreateCamera() {
    if (camera_) DestroyCamera(camera_);
    camera_ = sceneManager_->createCamera(kCameraName);
    cameraNode_ = sceneManager_->getRootSceneNode()->createChildSceneNode();
    cameraNode_->attachObject(camera_);
    cameraNode_->setPosition(kCameraPosition);
    const float halfTilt = Ogre::Degree(kHalfTiltDegrees).valueRadians();
    // A quaternion takes half the angle: cos 9° and -sin 9° turn the view 18 degrees down about X.
    // From height 97 and 71.7 in front, the centre line drops about 23 and meets the avatar's axis
    // near height 74.
    cameraNode_->setOrientation(Ogre::Quaternion(std::cos(halfTilt), -std::sin(halfTilt), 0.0f, 0.0f));
    camera_->setFOVy(Ogre::Radian(kFieldOfViewY));
    camera_->setAspectRatio(kAspectRatio);
    camera_->setNearClipDistance(kNearClip);
    camera_->setFarClipDistance(kFarClip);
    return camera_;
}

void OgreSeatFrameScene::FilmInto(Ogre::RenderTarget* target, Ogre::Camera* camera) {
    if (!target || !camera) return;
    // OGRE refuses a second viewport at the same Z order, so an earlier one must be removed before
    // the same target is filmed again.
    Ogre::Viewport* viewport = target->addViewport(camera, 0, 0.0f, 0.0f, 1.0f, 1.0f);
    viewport->setClearEveryFrame(true, Ogre::FBT_COLOUR | Ogre::FBT_DEPTH);
    viewport->setBackgroundColour(Ogre::ColourValue(0.0f, 0.0f, 0.0f, 0.0f));
    viewport->setOverlaysEnabled(false);
    filmedTarget_ = target;
    target->update();
}

void OgreSeatFrameScene::KeepPicture(Ogre::RenderTarget* target) {
    if (!target) return;
    for (unsigned short i = 0; i < target->getNumViewports(); ++i)
        target->getViewport(i)->setClearEveryFrame(false);
    target->removeAllViewports();
}

void OgreSeatFrameScene::RemoveViewportsOf(Ogre::Camera* camera) {
    if (!filmedTarget_) return;
    // Counts down because each removal shifts the later indexes; removal itself goes by Z order,
    // not index.
    for (unsigned short i = filmedTarget_->getNumViewports(); i-- > 0;) {
        Ogre::Viewport* viewport = filmedTarget_->getViewport(i);
        if (viewport->getCamera() == camera) filmedTarget_->removeViewport(viewport->getZOrder());
    }
}

void OgreSeatFrameScene::DestroyCamera(Ogre::Camera* camera) {
    if (!camera) return;
    RemoveViewportsOf(camera);
    sceneManager_->destroyCamera(camera);
    if (camera == camera_) {
        camera_ = nullptr;
        if (cameraNode_) sceneManager_->destroySceneNode(cameraNode_);
        cameraNode_ = nullptr;
    }
}

void OgreSeatFrameScene::Install() {
    OgreCharacterAnimationDriver::InstallIfNone();
    if (SeatFrameScene::IsFactoryInstalled()) return;
    SeatFrameScene::SetFactory([](const std::string& name) -> std::unique_ptr<SeatFrameScene> {
        return std::make_unique<OgreSeatFrameScene>(name);
    });
}
