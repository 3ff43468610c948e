/*
 * Ties the game ids of the built screens to code that constructs them. Registration only stores
 * functions; a screen comes into being later, when the game factory is asked for its id. It has to
 * run before the first screen is requested, because until then the factory answers these ids with
 * placeholders.
 */
#include "app/GameScreens.h"

#include "app/GameFactory.h"
#include "app/MachineRegistrations.h"
#include "engine/GameIds.h"
#include "frontend/SinglePlayer10Cashier.h"
#include "frontend/SinglePlayerUlmarchLobby.h"
#include "machines/shared/MachineStatsPages.h"
#include "poker/VideoPoker2010GameClass.h"
#include "progress/PrizeVaultClass.h"

#include <memory>

namespace GameScreens {

void RegisterGameScreens() {
    // The lambda captures nothing, so it can be called again for each visit to the lobby and gives
    // a fresh screen every time. The caller owns the result.
    GameFactory::Register(GameIdLobby,
                          [](VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                             OIS::Mouse* mouse) -> std::unique_ptr<VarnixGameClass> {
                              return std::make_unique<SinglePlayerUlmarchLobby>(host, sceneManager, keyboard, mouse);
                          });
    GameFactory::Register(GameIdCashier,
                          [](VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                             OIS::Mouse* mouse) -> std::unique_ptr<VarnixGameClass> {
                              return std::make_unique<SinglePlayer10Cashier>(host, sceneManager, keyboard, mouse);
                          });
    GameFactory::Register(GameIdVideoPoker,
                          [](VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                             OIS::Mouse* mouse) -> std::unique_ptr<VarnixGameClass> {
                              return std::make_unique<VideoPoker2010GameClass>(host, sceneManager, keyboard, mouse);
                          });
    // A static call: the poker's statistics functions are available before a poker screen has been
    // opened.
    VideoPoker2010GameClass::RegisterStatsFunctions();
    GameFactory::Register(GameIdPrizeVault,
                          [](VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                             OIS::Mouse* mouse) -> std::unique_ptr<VarnixGameClass> {
                              return std::make_unique<PrizeVaultClass>(host, sceneManager, keyboard, mouse);
                          });
    // The statistics pages the machines share (their machines register their screens here too).
    RegisterMachineStatsPages();
    MachineRegistrations::RegisterMachines();
}

// An id that still has a factory table entry builds a placeholder after this. Unregistering an id
// that was not registered does nothing, so this may also run without RegisterGameScreens.
void UnregisterGameScreens() {
    GameFactory::Unregister(GameIdLobby);
    GameFactory::Unregister(GameIdCashier);
    GameFactory::Unregister(GameIdVideoPoker);
    GameFactory::Unregister(GameIdPrizeVault);
    MachineRegistrations::UnregisterMachines();
}

} // namespace GameScreens
