#pragma once
// The text areas drawn in a frame, for the developers' check of how well each text reads against
// what lies under it (app/TextContrastCheck.h). Nothing is kept unless the check is collecting;
// the list starts empty with every frame (Varnix2DDrawManager::BeginFrame).
#include "engine/VarnixUtilities.h"

#include <string>
#include <vector>

class TextAreaRegistry {
public:
    struct Entry {
        std::string texture; // the area's own texture, which holds the rendered text
        std::string text;
        VarnixRect rect; // where it was drawn, screen units
    };

    // Turning collection off forgets what was registered.
    static void SetCollecting(bool on);
    static bool IsCollecting();
    static void BeginFrame();
    // A text area drawn this frame; an empty text adds nothing.
    static void Add(const std::string& texture, const std::string& text, const VarnixRect& rect);
    static const std::vector<Entry>& GetDrawn();
};
