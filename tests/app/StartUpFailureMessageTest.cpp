// What the player reads when the game cannot show its window: what is missing and what to try, in the
// game's own words, never the render system's text.
#include "app/StartUpFailureMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What OGRE's OpenGL render system says when it cannot open the X display.
const std::string DisplayFailure = "Couldn`t open X display :9999 (in GLXGLSupport::getGLDisplay)";

struct Case {
    const char* name;
    std::string failure;
    bool displayOpens;
    const char* display;
    std::vector<std::string> says;
};

TEST(StartUpFailureMessageTest, SaysWhatIsMissingAndWhatToTryInTheGamesWords) {
    const Case cases[] = {
        {"no render system listed", "", true, ":0", {"No render system could be set up", "Check plugins.cfg."}},
        {"no display",
         DisplayFailure,
         false,
         ":9999",
         {"No display could be opened", "DISPLAY is \":9999\"", "Start the game from a desktop session",
          "set DISPLAY to a display that is running"}},
        {"DISPLAY unset",
         "Couldn`t open X display  (in GLXGLSupport::getGLDisplay)",
         false,
         nullptr,
         {"No display could be opened", "DISPLAY is not set", "Start the game from a desktop session"}},
        {"DISPLAY empty", DisplayFailure, false, "", {"No display could be opened", "DISPLAY is not set"}},
        {"a display, and the render system fails anyway",
         "GL_VERSION 1.5 or newer is needed",
         true,
         ":0",
         {"renderer could not be started", "Ogre.log", "plugins.cfg", "graphics driver"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StartUpFailureMessage message =
            StartUpFailureMessage::NoRenderSystem(c.failure, c.displayOpens, c.display);
        EXPECT_EQ(message.caption, "Tolvane Slots: Quessaly");
        for (const std::string& part : c.says)
            EXPECT_NE(message.text.find(part), std::string::npos) << part << "\n" << message.text;
        // The render system's own words and the engine's terms stay in the log.
        for (const char* foreign : {"occured", "Couldn`t", "GLX", "GL_VERSION", "getGLDisplay", "exception"}) {
            EXPECT_EQ(message.caption.find(foreign), std::string::npos) << foreign;
            EXPECT_EQ(message.text.find(foreign), std::string::npos) << foreign << "\n" << message.text;
        }
    }
}

} // namespace
