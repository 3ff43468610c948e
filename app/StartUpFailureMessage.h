#pragma once
// What the player is told when the game cannot show its window at all: in plain words what is
// missing and what to try. What the render system itself said goes to the log, not to the player.
#include <string>

struct StartUpFailureMessage {
    std::string caption;
    std::string text;

    // No render system could be set up. `renderSystemFailure` is what the render system said as it
    // failed to start ("" when none was there to start); `displayOpens` whether the X display named
    // by `display` (the DISPLAY variable, null when unset) opens.
    static StartUpFailureMessage NoRenderSystem(const std::string& renderSystemFailure, bool displayOpens,
                                                const char* display);
};
