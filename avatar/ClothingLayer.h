#pragma once
// One image painted into an avatar's 1024 x 1024 skin texture.
#include "engine/VarnixColour.h"

#include <cstdint>
#include <string>

struct ClothingLayer {
    std::string TextureName; // image file, group "General"
    // The rectangle of the skin texture the image fills, in pixels from the top-left corner.
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    // Set: painted in a colour (this layer's own, or one of the look's), the image giving only
    // the coverage. Clear: painted in the image's own colours.
    bool Colourable = false;
    VarnixColour Colour = VarnixColour::White();
};
