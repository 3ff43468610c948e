#pragma once
// What a player sees of a button at rest when only the stand-in art is there: the framed captions
// ("button" lines) a stand-in picture carries, placed on the screen where the game draws that
// picture, and whether the drawn stand-in really shows something in a caption's box.
//
//   const auto captions = PlacedStandInCaptions("progress/StatsManager.assets", texture, centre);
//   const PlacedCaption* caption = CaptionInside(captions, button rect in basis pixels);
#include "engine/VarnixUtilities.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

struct PlacedCaption {
    std::string words;
    VarnixRect pixels;  // on the screen, basis pixels
    StandInBox box;     // in the picture
    bool shown = false; // the drawn stand-in is opaque there and not one flat colour
    VarnixPoint Centre() const { return {pixels.x + pixels.width / 2.0f, pixels.y + pixels.height / 2.0f}; }
};

// The manifest's entry for a picture (a failure and an empty entry when it lists none).
inline StandInAssetEntry StandInEntry(const std::string& manifestName, const std::string& texture) {
    StandInManifest manifest;
    EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + manifestName, manifestName));
    for (const StandInManifestError& error : manifest.Errors())
        ADD_FAILURE() << error.Text();
    for (const StandInAssetEntry& entry : manifest.Entries())
        if (entry.path == texture) return entry;
    ADD_FAILURE() << manifestName << " lists no " << texture;
    return StandInAssetEntry{};
}

// Does the picture show something in the box: every pixel opaque and more than one colour (a
// plate with its rim or words)?
inline bool StandInBoxShown(const StandInCanvas& canvas, const StandInBox& box) {
    std::set<std::tuple<int, int, int>> colours;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            const StandInRgba p = canvas.Get(x, y);
            if (p.a != 255) return false;
            colours.insert({p.r, p.g, p.b});
        }
    return colours.size() > 1;
}

// The framed captions of the picture `texture` drawn at its own size centred on `centre` (basis
// pixels), with the drawn stand-in looked at in each caption's box.
inline std::vector<PlacedCaption> PlacedStandInCaptions(const std::string& manifestName, const std::string& texture,
                                                        VarnixPoint centre) {
    const StandInAssetEntry entry = StandInEntry(manifestName, texture);
    std::vector<PlacedCaption> placed;
    if (entry.width == 0) return placed;
    StandInAssetGenerator generator;
    const StandInCanvas canvas = generator.DrawImage(entry);
    const float left = centre.x - static_cast<float>(entry.width) / 2.0f;
    const float top = centre.y - static_cast<float>(entry.height) / 2.0f;
    for (const StandInText& text : entry.texts) {
        if (!text.framed) continue;
        PlacedCaption caption;
        caption.words = text.words;
        caption.box = text.box;
        caption.pixels = VarnixRect{left + static_cast<float>(text.box.x), top + static_cast<float>(text.box.y),
                                    static_cast<float>(text.box.width), static_cast<float>(text.box.height)};
        caption.shown = StandInBoxShown(canvas, text.box);
        placed.push_back(caption);
    }
    return placed;
}

// Inner lies within outer (to a hundredth of a pixel: rectangles come back from screen units).
inline bool RectHolds(const VarnixRect& outer, const VarnixRect& inner) {
    constexpr float slack = 0.01f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// The one caption lying wholly inside the rectangle (basis pixels); null when none or several do.
inline const PlacedCaption* CaptionInside(const std::vector<PlacedCaption>& captions, const VarnixRect& rect) {
    const PlacedCaption* found = nullptr;
    for (const PlacedCaption& caption : captions) {
        if (!RectHolds(rect, caption.pixels)) continue;
        if (found) return nullptr;
        found = &caption;
    }
    return found;
}

// A button's rectangle in screen units back in basis pixels.
inline VarnixRect ScreenRectToPixels(const VarnixRect& screen) {
    return VarnixRect{screen.x * PixelBasisWidth, screen.y * PixelBasisHeight, screen.width * PixelBasisWidth,
                      screen.height * PixelBasisHeight};
}
