#pragma once
// Composes an avatar's 1024 x 1024 skin texture from its look: the skin, the face (eyes,
// eyebrows, and for a woman lipstick, blush, eye shadow and liner), then either a preset's outfit
// or the high-heel skin and the painted layers of the shoes, the top and the bottoms, each image
// painted over the last onto a canvas of plain bytes (blue, green, red, alpha; every painted
// pixel gets alpha 255).
//
// The same composer serves the avatar texture worker (ComposeSkinJob, into a job's canvas) and
// the render thread (ComposeCharacter, into a canvas the character keeps). It reads only its
// arguments, the constant name tables, the wardrobe (which does not change once built) and the
// images its source gives, so one composer can run on the worker while the game runs.
#include "avatar/SkinPaintStep.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Casino3DCharacter;
class ClothingCatalogue;
class SkinImageSource;
class VarnixImage;
struct AvatarTextureJob;
struct ClothingItem;

class SkinComposer {
public:
    static constexpr int32_t SkinCanvasSide = 1024;
    static constexpr size_t SkinCanvasBytes = static_cast<size_t>(SkinCanvasSide) * SkinCanvasSide * 4;

    // Neither is owned. Without a source every layer is skipped; without a wardrobe no garment
    // is painted. A wardrobe given here must already be built (its first look-up builds it).
    SkinComposer(SkinImageSource* images, ClothingCatalogue* catalogue);

    // --- painting one image ------------------------------------------------------------------
    // Lays the image over the rectangle (x, y, width, height) of the canvas, a width or height of
    // 0 standing for the image's own: the canvas is visited row by row and every visited pixel
    // inside the rectangle takes the image's next pixel, so an image of another width runs on
    // row after row; when its pixels run out the rest of the rectangle is left as it was, and
    // pixels outside the canvas are neither visited nor consume an image pixel. The colour put
    // down is the image pixel's own or, with colourise, the colour's bytes (trunc(255 x channel);
    // its alpha is not used). An image alpha of 0 leaves the pixel, 255 (or an image without
    // alpha) writes the colour; any other alpha a blends each channel to
    // floor((c a + d (255 - a)) / 255), or with shading to min(255, floor(2 c d / 255)), d being
    // the canvas byte. Images without per-pixel access paint nothing.
    static void PaintImage(uint8_t* canvas, const VarnixImage& image, int32_t x, int32_t y, int32_t width,
                           int32_t height, const VarnixColour& colour, bool colourise, bool shading);

    // Loads the image from the source and paints it. An empty name paints nothing; an image that
    // cannot be loaded, or that comes without per-pixel access (block-compressed), is logged and
    // skipped. True when the image was painted.
    bool PaintSkinLayer(uint8_t* canvas, const std::string& imageName, int32_t x, int32_t y, int32_t width,
                        int32_t height, const VarnixColour& colour, bool colourise) const;
    bool PaintSkinShadingLayer(uint8_t* canvas, const std::string& imageName, int32_t x, int32_t y, int32_t width,
                               int32_t height, const VarnixColour& colour, bool colourise) const;
    bool Paint(uint8_t* canvas, const SkinPaintStep& step) const;

    // --- composing a look --------------------------------------------------------------------
    // The paints of a look in order (presetIndex -1: not a preset). Look values outside their
    // ranges skip the face layer they would name; empty image names are left out.
    std::vector<SkinPaintStep> PlanLook(const AvatarTextureJob& look, int presetIndex) const;
    // Worker thread: paints the job's look into its canvas. The preset is found by identity
    // name. Every step is tried even when an earlier one failed; the number of images left out
    // goes to the job's FailedLayers and is returned. Nothing is painted into a job without a
    // 1024 x 1024 canvas, which counts as one failure.
    int ComposeSkinJob(AvatarTextureJob& job) const;
    // Render thread: paints the character's look over the canvas (SkinCanvasBytes) as it is.
    // The preset is found by identity name or by player name.
    void ComposeCharacter(const Casino3DCharacter& character, uint8_t* canvas) const;

    // The preset whose name is the identity name; -1 for none.
    static int FindPresetByIdentity(const std::string& identityName);
    // Preset by preset: the identity name, then the player name, then (for the one preset that
    // has it) the second spelling against the player name; -1 for none.
    static int FindPresetForCharacter(const Casino3DCharacter& character);

    // A packed 0xRRGGBBAA colour with each channel byte / 255.
    static VarnixColour ColourFromPacked(uint32_t rgba);

private:
    void AddGarment(std::vector<SkinPaintStep>& steps, const ClothingItem& item, const AvatarTextureJob& look,
                    int firstSlot) const;

    SkinImageSource* images_;
    ClothingCatalogue* catalogue_;
};
