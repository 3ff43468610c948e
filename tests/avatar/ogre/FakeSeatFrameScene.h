#pragma once
// A seat frame's scene without a renderer: it notes what the frame asks of it (one line per
// call, in a log that outlives the scene), "loads" a character by giving it a stand-in scene
// node (see FakeAnimationDriver) and registers the render texture with the recording draw
// manager so the frame can draw it. The pointers it hands out are stand-ins, never dereferenced.
#include "avatar/Casino3DCharacter.h"
#include "avatar/SeatFrameScene.h"
#include "avatar/ogre/FakeAnimationDriver.h"
#include "engine/RecordingDrawManager.h"
#include "engine/Varnix2DDrawManager.h"

#include <string>
#include <vector>

class FakeSeatFrameScene : public SeatFrameScene {
public:
    FakeSeatFrameScene(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {
        Note("Scene " + name_);
    }
    ~FakeSeatFrameScene() override { Note("DestroyScene " + name_); }

    Ogre::SceneManager* GetSceneManager() const override {
        return reinterpret_cast<Ogre::SceneManager*>(const_cast<char*>(&sceneTag_));
    }
    void LoadCharacter(Casino3DCharacter& character, bool nameTags) override {
        Note(std::string("Load ") + character.GetBaseName() + (nameTags ? " tags" : ""));
        FakeAnimationDriver::MarkLoaded(character);
    }
    void UnloadCharacter(Casino3DCharacter& character) override {
        Note("Unload " + character.GetBaseName());
        character.StopAllChannels();
        FakeAnimationDriver::MarkUnloaded(character);
    }
    Ogre::RenderTarget* CreateRenderTexture(const std::string& name) override {
        Note("Texture " + name);
        if (auto* draw = dynamic_cast<RecordingDrawManager*>(GetVarnix2DDrawManager()))
            draw->AddTexture(name, 512, 512);
        return reinterpret_cast<Ogre::RenderTarget*>(&targetTag_);
    }
    Ogre::Camera* CreateCamera() override {
        Note("Camera");
        return reinterpret_cast<Ogre::Camera*>(&cameraTag_);
    }
    void FilmInto(Ogre::RenderTarget*, Ogre::Camera*) override { Note("Film"); }
    void KeepPicture(Ogre::RenderTarget*) override { Note("KeepPicture"); }
    void DestroyCamera(Ogre::Camera*) override { Note("DestroyCamera"); }

private:
    void Note(const std::string& line) {
        if (log_) log_->push_back(line);
    }

    std::string name_;
    std::vector<std::string>* log_;
    char sceneTag_ = 0;
    char targetTag_ = 0;
    char cameraTag_ = 0;
};
