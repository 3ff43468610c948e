// The game's entry point.
#include "app/GameScreens.h"
#include "app/StartUpFailureMessage.h"
#include "app/ogre/SinglePlayerUlmarchApplication.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBox.h"

#include <OgreException.h>
#include <OgreLogManager.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// Held for the life of the process: one copy of the game a game root.
constexpr const char* kInstanceLockFile = "../../Marquell.lock";
constexpr int kExitAlreadyRunning = 3;
} // namespace

int main() {
    // Before anything is written (the log, "ogre.cfg", a player record): a second copy on the
    // same game root would overwrite the first one's files.
    Platform::InstanceLock instanceLock(kInstanceLockFile);
    if (instanceLock.IsHeldElsewhere()) {
        Platform::ShowMessageBox("Tolvane Slots: Quessaly",
                                 "The game is already running. Only one copy can play at a time.",
                                 Platform::MessageBoxIcon::Warning);
        return kExitAlreadyRunning;
    }
    if (!instanceLock.IsHeld())
        std::fprintf(stderr, "Could not check for another running copy: %s\n", instanceLock.GetError().c_str());

    int exitCode = 0;
    GameScreens::RegisterGameScreens();
    {
        SinglePlayerUlmarchApplication app;
        try {
            if (app.run() == SinglePlayerUlmarchApplication::RunResult::NoRenderSystem) {
                // The game cannot show anything without a renderer: say so rather than end quietly.
                const StartUpFailureMessage message = StartUpFailureMessage::NoRenderSystem(
                    app.GetSetUpFailure(), Platform::CanOpenDisplay(), std::getenv("DISPLAY"));
                // What the render system said is for the log; the box (logged too) speaks to the player.
                Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr();
                if (logs && !app.GetSetUpFailure().empty())
                    logs->logMessage("The render system did not start: " + app.GetSetUpFailure(), Ogre::LML_CRITICAL);
                Platform::ShowMessageBox(message.caption, message.text, Platform::MessageBoxIcon::Error);
                exitCode = 2;
            }
        } catch (const Ogre::Exception& e) {
            Platform::ShowMessageBox("An exception has occured!", e.getFullDescription(),
                                     Platform::MessageBoxIcon::Error);
            exitCode = 1;
        }
    }
    return exitCode;
}
