#include "app/GameScreens.h"

#include "app/GameFactory.h"
#include "engine/GameIds.h"
#include "poker/VideoPoker2010GameClass.h"

#include <memory>

namespace GameScreens {

void RegisterGameScreens() {
    GameFactory::Register(GameIdVideoPoker,
                          [](VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                             OIS::Mouse* mouse) -> std::unique_ptr<VarnixGameClass> {
                              return std::make_unique<VideoPoker2010GameClass>(host, sceneManager, keyboard, mouse);
                          });
    VideoPoker2010GameClass::RegisterStatsFunctions();
}

void UnregisterGameScreens() {
    GameFactory::Unregister(GameIdVideoPoker);
}

} // namespace GameScreens
