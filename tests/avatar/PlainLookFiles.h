#pragma once
// A look whose skin is painted from three images only, and those images as PNG files for a game
// root: the skin (red all over), the eyes (green over the male eye rectangle 120, 867, 70 x 90)
// and the eyebrows (blue over the rectangle's top 30 rows, clear below). What the skin cache then
// holds (512 x 512, each pixel the mean of four canvas pixels) is red away from the eyes, blue
// where the brows are and green below them.
#include "TestPngFiles.h"
#include "avatar/Casino3DCharacter.h"

#include <string>
#include <vector>

namespace PlainLook {

inline void Dress(Casino3DCharacter& character) {
    character.Male = true;
    character.SkinTone = 0;
    character.EyeColour = 0;
    character.BrowSize = 0;
    character.BrowColour = 0;
    character.HairStyle = 0;
    character.HatItemId = -1;
    character.TopItemId = -1; // no such garments
    character.BottomItemId = -1;
    character.ShoesItemId = -1;
}

// The images the look asks for, in paint order.
inline std::vector<std::string> ImageNames() {
    return {"M_SkinColor01.png", "M_EyeColor01.png", "M_BrowColor01S.png"};
}

inline std::vector<uint8_t> FileFor(const std::string& name) {
    if (name == "M_SkinColor01.png") return TestPng::SolidRgba(1024, 1024, 255, 0, 0);
    if (name == "M_EyeColor01.png") return TestPng::SolidRgba(70, 90, 0, 255, 0);
    return TestPng::Rgba(70, 90, [](uint32_t, uint32_t y) {
        return y < 30 ? std::vector<uint8_t>{0, 0, 255, 255} : std::vector<uint8_t>{0, 0, 0, 0};
    });
}

// Points of the cache texture inside whole 4 x 4 blocks of one colour, with that colour.
struct CachePoint {
    int x, y;
    std::vector<int> rgb;
};
inline std::vector<CachePoint> CachePoints() {
    return {{10, 10, {255, 0, 0}},  {500, 500, {255, 0, 0}}, {100, 452, {255, 0, 0}}, {65, 437, {0, 0, 255}},
            {90, 445, {0, 0, 255}}, {65, 453, {0, 255, 0}},  {90, 474, {0, 255, 0}}};
}

} // namespace PlainLook
