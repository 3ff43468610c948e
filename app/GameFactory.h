#pragma once
// Builds screens by game id. Every id of the factory table can be built; an id whose screen is
// part of the game registers its constructor here, every other id gets a placeholder screen.
#include <cstdint>
#include <functional>
#include <memory>

namespace Ogre {
class SceneManager;
}
namespace OIS {
class Keyboard;
class Mouse;
} // namespace OIS
class VarnixGameClass;
class VarnixGameEventListener;

class GameFactory {
public:
    using Constructor = std::function<std::unique_ptr<VarnixGameClass>(
        VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard, OIS::Mouse* mouse)>;

    // Makes `gameId` build with `constructor` (replacing an earlier registration). False for an
    // id that is not in the factory table.
    static bool Register(int32_t gameId, Constructor constructor);
    static void Unregister(int32_t gameId);

    // The new screen, or null for an id without a table entry.
    static std::unique_ptr<VarnixGameClass> CreateGame(int32_t gameId, VarnixGameEventListener* host,
                                                       Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                                                       OIS::Mouse* mouse);
};
