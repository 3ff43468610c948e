#pragma once
// How cheaply a renderer may fill a finished 2D quad without changing a single pixel of what it
// shows. On a software renderer nearly all the cost of a frame is filling pixels, and two things
// make a quad's pixels dearer than they need be:
//  - blending an image that has no alpha channel at full alpha: every pixel replaces what lies
//    below anyway, so reading the pixels below and mixing them in is wasted;
//  - filtering between texels when each texel lands exactly on one window pixel: the filter
//    samples at texel centres, so the nearest texel is what it returns.
#include "engine/Varnix2DQuad.h"

class Varnix2DQuadFill {
public:
    // True when the quad may be drawn replacing what lies below: it asks not to blend, or its
    // texture has no alpha channel and the quad's alpha is full (alphaByte 255).
    static bool Replaces(bool blending, bool textureHasAlpha, int alphaByte);

    // True when the quad maps texels one to one onto pixels of a viewport of the given pixel
    // size: an upright rectangle whose edges fall on pixel edges, whose texture coordinates fall
    // on texel edges, and which is as many pixels wide and high as it spans texels (either way
    // round, so a mirrored image counts too). Sampling the nearest texel then shows exactly what
    // a filtered sample shows.
    static bool MapsTexelsToPixels(const Varnix2DQuad& quad, int textureWidth, int textureHeight, int viewportWidth,
                                   int viewportHeight);
};
