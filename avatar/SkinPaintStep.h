#pragma once
// One image painted into an avatar's skin canvas: which image, where, in which colour and how.
#include "engine/VarnixColour.h"

#include <cstdint>
#include <string>

struct SkinPaintStep {
    std::string Image;
    // The rectangle in canvas pixels; a width or height of 0 stands for the image's own.
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    VarnixColour Colour = VarnixColour::White();
    bool Colourise = false; // the colour is painted, the image gives only the coverage
    bool Shading = false;   // painted as a shading overlay over what is there
};
