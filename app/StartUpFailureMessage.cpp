/*
 * Picks one of three explanations for a start without a window, tested in order: no render system,
 * no display, then a renderer that failed although the display opens.
 */
#include "app/StartUpFailureMessage.h"

namespace {
// The game window's own title.
constexpr const char* GameTitle = "Tolvane Slots: Quessaly";
} // namespace

StartUpFailureMessage StartUpFailureMessage::NoRenderSystem(const std::string& renderSystemFailure, bool displayOpens,
                                                            const char* display) {
    StartUpFailureMessage message;
    message.caption = GameTitle;
    // The failure text is only tested for being empty, not quoted; when it is empty, the display
    // arguments play no part.
    if (renderSystemFailure.empty()) {
        message.text = "No render system could be set up (looked for the display preferences' choice and for "
                       "\"OpenGL Rendering Subsystem\"). Check plugins.cfg.";
    } else if (!displayOpens) {
        // The null test must come before the string is built from the pointer; an empty value
        // reads as "not set" too, while ":0" gives DISPLAY is ":0".
        const std::string named =
            display && *display ? "DISPLAY is \"" + std::string(display) + "\"" : std::string("DISPLAY is not set");
        message.text = "No display could be opened, so the game cannot show its window (" + named +
                       "). Start the game from a desktop session, or set DISPLAY to a display that is running.";
    } else {
        message.text = "The game's renderer could not be started, so the game cannot show its window (Ogre.log "
                       "says why). Check that plugins.cfg names the OpenGL render system and that the graphics "
                       "driver is installed.";
    }
    return message;
}
