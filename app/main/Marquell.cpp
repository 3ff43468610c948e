// The game's entry point.
#include "app/GameScreens.h"
#include "app/ogre/SinglePlayerUlmarchApplication.h"
#include "platform/MessageBox.h"

#include <OgreException.h>
#include <OgreLogManager.h>

#include <cstdio>

int main() {
    int exitCode = 0;
    GameScreens::RegisterGameScreens();
    {
        SinglePlayerUlmarchApplication app;
        try {
            if (app.run() == SinglePlayerUlmarchApplication::RunResult::NoRenderSystem) {
                // The game cannot show anything without a renderer: say so rather than end quietly.
                const char* text = "No render system could be set up (looked for the display preferences' choice "
                                   "and for \"OpenGL Rendering Subsystem\"). Check plugins.cfg.";
                if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
                    logs->logMessage(text, Ogre::LML_CRITICAL);
                Platform::ShowMessageBox("An exception has occured!", text, Platform::MessageBoxIcon::Error);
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
