/*
 * Maps game ids to screen constructors, with the factory table deciding which ids exist. A
 * registered constructor is used first; a table id without one gets a placeholder that carries the
 * table's class name.
 */
#include "app/GameFactory.h"

#include "app/GameFactoryTable.h"
#include "app/PlaceholderScreen.h"

#include <map>

namespace {
std::map<int32_t, GameFactory::Constructor>& Registry() {
    // Built on first use, so a registration made during static initialisation still finds a live
    // map.
    static std::map<int32_t, GameFactory::Constructor> registry;
    return registry;
}
} // namespace

bool GameFactory::Register(int32_t gameId, Constructor constructor) {
    if (!FindGameFactoryEntry(gameId))
        return false;
    Registry()[gameId] = std::move(constructor);
    return true;
}

void GameFactory::Unregister(int32_t gameId) { Registry().erase(gameId); }

std::unique_ptr<VarnixGameClass> GameFactory::CreateGame(int32_t gameId, VarnixGameEventListener* host,
                                                         Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                                                         OIS::Mouse* mouse) {
    const GameFactoryEntry* entry = FindGameFactoryEntry(gameId);
    if (!entry)
        return nullptr;
    auto it = Registry().find(gameId);
    // An empty function counts as no registration and leads to the placeholder.
    if (it != Registry().end() && it->second)
        return it->second(host, sceneManager, keyboard, mouse);
    return std::make_unique<PlaceholderScreen>(gameId, entry->className, host, sceneManager, keyboard, mouse);
}
