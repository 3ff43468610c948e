#include "engine/Varnix2DQuadFill.h"

#include <cmath>

namespace {

// Closer than this to a whole number counts as on it (in pixels or texels): corners arrive as
// floats worked out from screen units, so they carry a little rounding. A filter weighs texels
// to 1/256 at best, so a sample this close to a texel centre takes that texel alone.
constexpr double EdgeTolerance = 1.0 / 512.0;

bool OnWhole(double value) {
    return std::fabs(value - std::round(value)) <= EdgeTolerance;
}

bool Same(double a, double b) {
    return std::fabs(a - b) <= EdgeTolerance;
}

// One axis of the quad: the corners' position (device space, -1..1) and texture coordinate along
// it, at the quad's low and high side.
bool AxisMapsOneToOne(double lowPosition, double highPosition, double lowUv, double highUv, int texels, int pixels) {
    const double pixelLow = (lowPosition + 1.0) * 0.5 * pixels;
    const double pixelHigh = (highPosition + 1.0) * 0.5 * pixels;
    const double texelLow = lowUv * texels;
    const double texelHigh = highUv * texels;
    const double span = pixelHigh - pixelLow;
    return span > EdgeTolerance && OnWhole(pixelLow) && OnWhole(pixelHigh) && OnWhole(texelLow) &&
           OnWhole(texelHigh) && Same(span, std::fabs(texelHigh - texelLow));
}

} // namespace

bool Varnix2DQuadFill::Replaces(bool blending, bool textureHasAlpha, int alphaByte) {
    return !blending || (!textureHasAlpha && alphaByte >= 255);
}

bool Varnix2DQuadFill::MapsTexelsToPixels(const Varnix2DQuad& quad, int textureWidth, int textureHeight,
                                          int viewportWidth, int viewportHeight) {
    if (textureWidth <= 0 || textureHeight <= 0 || viewportWidth <= 0 || viewportHeight <= 0) return false;
    const float (*p)[3] = quad.positions;
    const float (*uv)[2] = quad.uvs;
    // Upright: the bottom corners share a y, the top corners share a y, the left corners share an
    // x and the right ones share an x; texture coordinates likewise along each side.
    const int bl = Varnix2DCornerBottomLeft, br = Varnix2DCornerBottomRight, tr = Varnix2DCornerTopRight,
              tl = Varnix2DCornerTopLeft;
    if (p[bl][1] != p[br][1] || p[tl][1] != p[tr][1] || p[bl][0] != p[tl][0] || p[br][0] != p[tr][0]) return false;
    if (uv[bl][1] != uv[br][1] || uv[tl][1] != uv[tr][1] || uv[bl][0] != uv[tl][0] || uv[br][0] != uv[tr][0])
        return false;
    // Left to right and bottom to top; the texture may run either way along each.
    if (p[br][0] <= p[bl][0] || p[tl][1] <= p[bl][1]) return false;
    return AxisMapsOneToOne(p[bl][0], p[br][0], uv[bl][0], uv[br][0], textureWidth, viewportWidth) &&
           AxisMapsOneToOne(p[bl][1], p[tl][1], uv[bl][1], uv[tl][1], textureHeight, viewportHeight);
}
