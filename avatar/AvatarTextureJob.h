#pragma once
// One request to the avatar texture worker, and later its result: the look values of one
// character, copied when the request is made, and the canvas the worker paints them into.
//
// Copying a job copies every field; the canvas is copied as a pointer, so a job and its copies
// share one buffer. The buffer belongs to whichever thread holds the job: the render thread
// makes it with the request, the worker paints it, the render thread frees it with the result.
#include <cstddef>
#include <cstdint>
#include <string>

class Casino3DCharacter;

struct AvatarTextureJob {
    static constexpr int32_t CanvasSide = 1024;
    // 4 bytes a pixel in memory order blue, green, red, alpha; rows from the top, packed.
    static constexpr size_t CanvasBytes = static_cast<size_t>(CanvasSide) * CanvasSide * 4;

    int32_t CharacterId = 0;
    std::string IdentityName;
    uint8_t Male = 0; // 1 male, 0 female
    int32_t TopItemId = 0;
    int32_t BottomItemId = 0; // a dress is worn as the bottoms
    int32_t ShoesItemId = 0;
    int32_t SkinTone = 0;
    int32_t HairColour = 0;
    int32_t HairStyle = 0;
    int32_t HatItemId = 0; // 255 or more: a hat is worn
    int32_t BrowSize = 0;
    int32_t BrowColour = 0;
    int32_t EyeColour = 0;
    int32_t LipColour = 0;
    int32_t BlushColour = 0;
    int32_t BlushStrength = 0;
    int32_t ShadowColour = 0;
    int32_t ShadowStrength = 0;
    int32_t LinerStyle = 0;
    int32_t SkinVersion = 0; // with CharacterId, names the cache file
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t PixelFormat = 0; // a VarnixPixelFormat; BGRA8 for a request
    uint8_t* Pixels = nullptr;
    uint32_t TopColours[3] = {}; // packed 0xRRGGBBAA
    uint32_t BottomColours[3] = {};
    uint32_t ShoesColours[3] = {};
    // Set by the composition: how many of the look's images could not be loaded (or decoded) and
    // were left out. A job with any left out is not a finished skin and is never cached.
    int32_t FailedLayers = 0;

    // The identity and look of a character, 1024 x 1024 BGRA; no canvas yet.
    static AvatarTextureJob FromCharacter(const Casino3DCharacter& character);

    // The nine garment colours as one list: 0..2 the top, 3..5 the bottoms, 6..8 the shoes.
    uint32_t GetGarmentColourSlot(int slot) const;

    // A zero-filled canvas of CanvasBytes for Pixels, and its release. Null when there is no
    // memory for one.
    static uint8_t* AllocateCanvas();
    static void FreeCanvas(uint8_t* canvas);
};
