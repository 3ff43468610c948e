/*
 * Builds a skin in two stages: PlanLook turns a look into a list of paint steps, then Paint loads
 * the image of each step and PaintImage writes it into the canvas. The list order is the stacking
 * order, since a later image covers or blends with what the earlier ones left. ComposeSkinJob and
 * ComposeCharacter share this path and differ in how they find a preset and in whether failed
 * layers are counted. Composing changes no member, so the canvas is the only thing that builds up
 * from step to step.
 */
#include "avatar/SkinComposer.h"

#include "avatar/AvatarTextureJob.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/ClothingCatalogue.h"
#include "avatar/ClothingCategory.h"
#include "avatar/ClothingItem.h"
#include "avatar/SkinComposerTables.h"
#include "avatar/SkinImageSource.h"
#include "engine/VarnixImage.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int32_t kHatFromItemId = 255;
constexpr int32_t kShavedHairStyle = 5;
constexpr int kGarmentColourSlots = 9;
// The look's nine garment colours are split in threes: the top starts at slot 0, the bottoms at 3
// and the shoes at 6.
constexpr int kTopFirstSlot = 0;
constexpr int kBottomsFirstSlot = 3;
constexpr int kShoesFirstSlot = 6;

struct Rect {
    int32_t x, y, w, h;
};

constexpr Rect kOwnSize{0, 0, 0, 0};
constexpr Rect kWholeCanvas{0, 0, SkinComposer::SkinCanvasSide, SkinComposer::SkinCanvasSide};
constexpr Rect kShavedRect{0, 0, 340, 1024};
constexpr Rect kMaleHatHairRect{0, 610, 321, 319};
constexpr Rect kFemaleHatHairRect{0, 598, 305, 343};
constexpr Rect kMaleEyeRect{120, 867, 70, 90};
constexpr Rect kFemaleEyeRect{120, 864, 70, 90};
constexpr Rect kLipRect{253, 930, 50, 80};
constexpr Rect kBlushRect{153, 834, 120, 120};
constexpr Rect kMakeUpEyeRect{120, 864, 70, 90};

// trunc(255 x channel), held within a byte (a NaN counts as 0).
uint8_t ChannelByte(float channel) {
    const float scaled = 255.0f * channel;
    // Written as a negated comparison because every comparison with a NaN is false, so a NaN ends
    // here too. Both limits are needed: converting a float outside the byte's range is undefined.
    // A channel of 0.5 gives 127.
    if (!(scaled > 0.0f)) return 0;
    if (scaled >= 255.0f) return 255;
    return static_cast<uint8_t>(scaled);
}

void AddStep(std::vector<SkinPaintStep>& steps, std::string image, const Rect& r) {
    SkinPaintStep step;
    step.Image = std::move(image);
    step.X = r.x;
    step.Y = r.y;
    step.Width = r.w;
    step.Height = r.h;
    steps.push_back(std::move(step));
}

bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

} // namespace

SkinComposer::SkinComposer(SkinImageSource* images, ClothingCatalogue* catalogue)
    : images_(images), catalogue_(catalogue) {}

// --- painting --------------------------------------------------------------------------------------

void SkinComposer::PaintImage(uint8_t* canvas, const VarnixImage& image, int32_t x, int32_t y, int32_t width,
                              int32_t height, const VarnixColour& colour, bool colourise, bool shading) {
    if (!canvas || image.IsEmpty()) return;
    // An alpha offset that stays below 0 marks an image without alpha; its pixels count as fully
    // opaque further down.
    int red = 0, green = 0, blue = 0, alpha = -1;
    if (!VarnixChannelOffsets(image.GetFormat(), red, green, blue, alpha)) return;
    const int64_t bytesPerPixel = image.GetBytesPerPixel();
    const int64_t imageWidth = image.GetWidth();
    const int64_t imageHeight = image.GetHeight();
    int64_t pitch = static_cast<int64_t>(image.GetRowPitchBytes());
    // A pitch shorter than one packed row is raised to that length, so that rows do not overlap.
    if (pitch < imageWidth * bytesPerPixel) pitch = imageWidth * bytesPerPixel;

    // Only whole rows the buffer really holds are read.
    const int64_t size = static_cast<int64_t>(image.GetSizeBytes());
    const int64_t rowBytes = imageWidth * bytesPerPixel;
    // The last row may lack its padding, so it is counted apart from the others. With 40 bytes a
    // row, a pitch of 64 and 168 bytes held, this is 1 + (168 - 40) / 64 = 3 rows.
    const int64_t rowsHeld = size < rowBytes ? 0 : 1 + (size - rowBytes) / pitch;
    const int64_t available = std::min(imageHeight, rowsHeld) * imageWidth;
    if (available <= 0) return;

    const int64_t w = width == 0 ? imageWidth : width;
    const int64_t h = height == 0 ? imageHeight : height;
    if (w <= 0 || h <= 0) return;
    const int64_t left = std::max<int64_t>(x, 0);
    // Added in 64 bits, so a large x and width cannot overflow before the edge is cut to the
    // canvas.
    const int64_t right = std::min<int64_t>(static_cast<int64_t>(x) + w, SkinCanvasSide);
    const int64_t top = std::max<int64_t>(y, 0);
    const int64_t bottom = std::min<int64_t>(static_cast<int64_t>(y) + h, SkinCanvasSide);
    if (left >= right || top >= bottom) return;

    const uint8_t flatBlue = ChannelByte(colour.b);
    const uint8_t flatGreen = ChannelByte(colour.g);
    const uint8_t flatRed = ChannelByte(colour.r);
    const uint8_t* source = image.GetData();

    // The place in the image advances on its own and is not worked out from the canvas position. A
    // 100-pixel-wide image painted at x = -10 with its own width has 90 visible columns: the first
    // row takes pixels 0 to 89 and the next row starts with pixel 90.
    int64_t taken = 0;
    int64_t sourceRow = 0;
    int64_t sourceColumn = 0;
    for (int64_t row = top; row < bottom; ++row) {
        uint8_t* target = canvas + (row * SkinCanvasSide + left) * 4;
        for (int64_t column = left; column < right; ++column, target += 4) {
            if (taken == available) return;
            const uint8_t* pixel = source + sourceRow * pitch + sourceColumn * bytesPerPixel;
            // Counted before the alpha test, so a transparent pixel uses up its turn as well;
            // otherwise the pixels after it would shift.
            ++taken;
            if (++sourceColumn == imageWidth) {
                sourceColumn = 0;
                ++sourceRow;
            }
            const unsigned a = alpha >= 0 ? pixel[alpha] : 255u;
            if (a == 0) continue;
            // In the canvas order of blue, green, red, so that c[i] and target[i] are the same
            // channel.
            const unsigned c[3] = {colourise ? flatBlue : pixel[blue], colourise ? flatGreen : pixel[green],
                                   colourise ? flatRed : pixel[red]};
            for (int i = 0; i < 3; ++i) {
                const unsigned d = target[i];
                unsigned out;
                // Full alpha is tested first, so an opaque pixel of a shading layer replaces the
                // canvas instead of shading it.
                if (a == 255)
                    out = c[i];
                else if (shading)
                    out = std::min(255u, 2u * c[i] * d / 255u);
                else
                    out = (c[i] * a + d * (255u - a)) / 255u;
                target[i] = static_cast<uint8_t>(out);
            }
            target[3] = 255;
        }
    }
}

bool SkinComposer::PaintSkinLayer(uint8_t* canvas, const std::string& imageName, int32_t x, int32_t y, int32_t width,
                                  int32_t height, const VarnixColour& colour, bool colourise) const {
    // Packed into a step so that single layers and planned looks go through the same loading,
    // checks and logging in Paint.
    SkinPaintStep step;
    step.Image = imageName;
    step.X = x;
    step.Y = y;
    step.Width = width;
    step.Height = height;
    step.Colour = colour;
    step.Colourise = colourise;
    return Paint(canvas, step);
}

bool SkinComposer::PaintSkinShadingLayer(uint8_t* canvas, const std::string& imageName, int32_t x, int32_t y,
                                         int32_t width, int32_t height, const VarnixColour& colour,
                                         bool colourise) const {
    SkinPaintStep step;
    step.Image = imageName;
    step.X = x;
    step.Y = y;
    step.Width = width;
    step.Height = height;
    step.Colour = colour;
    step.Colourise = colourise;
    step.Shading = true;
    return Paint(canvas, step);
}

bool SkinComposer::Paint(uint8_t* canvas, const SkinPaintStep& step) const {
    // An empty name or a null canvas fails without a log line; the failures below are logged.
    if (step.Image.empty() || !canvas) return false;
    VarnixImage image;
    // A missing source is treated like an image that cannot be loaded, so every named layer then
    // logs a line and fails.
    if (!images_ || !images_->LoadSkinImage(step.Image, image) || image.IsEmpty()) {
        Platform::LogLine("Avatar skin: cannot load image '" + step.Image + "'; the layer is left out");
        return false;
    }
    if (image.GetBytesPerPixel() == 0) {
        Platform::LogLine("Avatar skin: image '" + step.Image + "' has no readable pixels; the layer is left out");
        return false;
    }
    PaintImage(canvas, image, step.X, step.Y, step.Width, step.Height, step.Colour, step.Colourise, step.Shading);
    return true;
}

// --- composing -------------------------------------------------------------------------------------

std::vector<SkinPaintStep> SkinComposer::PlanLook(const AvatarTextureJob& look, int presetIndex) const {
    std::vector<SkinPaintStep> steps;
    const bool male = look.Male != 0;
    const std::string sex = male ? "M_" : "F_";

    // The look counts tones and colours from 0 and the image names from 1, hence the + 1 here and
    // in the hair and eye names.
    AddStep(steps, sex + "SkinColor" + FormatTwoDigits(look.SkinTone + 1) + ".png", kOwnSize);
    if (male && look.HairStyle == kShavedHairStyle) AddStep(steps, "Shaved.png", kShavedRect);
    if (look.HatItemId >= kHatFromItemId)
        AddStep(steps, sex + "HatHair_" + FormatTwoDigits(look.HairColour + 1) + ".png",
                male ? kMaleHatHairRect : kFemaleHatHairRect);
    const Rect& eyes = male ? kMaleEyeRect : kFemaleEyeRect;
    AddStep(steps, sex + "EyeColor" + FormatTwoDigits(look.EyeColour + 1) + ".png", eyes);
    // The table holds 30 names for men, then 30 for women, with ten colours for each size: a
    // woman's size 2, colour 3 is entry 30 + 20 + 3 = 53. The range checks keep the index inside
    // it.
    if (InRange(look.BrowSize, 0, 2) && InRange(look.BrowColour, 0, 9))
        AddStep(steps, BrowImageNames[30 * (male ? 0 : 1) + 10 * look.BrowSize + look.BrowColour], eyes);

    if (!male) {
        // Lip colours run from 1, so 0 paints no lipstick and colour 1 is entry 0.
        if (InRange(look.LipColour, 1, 5)) AddStep(steps, LipImageNames[look.LipColour - 1], kLipRect);
        // Strength 0 means no blush. Each strength has a row of five colours: strength 3, colour 2
        // is entry 5 x 2 + 2 = 12. The eye shadow below works alike with rows of ten.
        if (InRange(look.BlushStrength, 1, 4) && InRange(look.BlushColour, 0, 4))
            AddStep(steps, BlushImageNames[5 * (look.BlushStrength - 1) + look.BlushColour], kBlushRect);
        if (InRange(look.ShadowStrength, 1, 4) && InRange(look.ShadowColour, 0, 9))
            AddStep(steps, ShadowImageNames[10 * (look.ShadowStrength - 1) + look.ShadowColour], kMakeUpEyeRect);
        // The styles and the image numbers run in opposite order; any other style paints no liner.
        if (look.LinerStyle == 1) AddStep(steps, "LinerColor02.png", kMakeUpEyeRect);
        if (look.LinerStyle == 2) AddStep(steps, "LinerColor01.png", kMakeUpEyeRect);
    }

    // A preset's outfit replaces the wardrobe altogether: the plan ends here and the look's item
    // ids are not looked up.
    if (presetIndex >= 0 && presetIndex < SkinPresetCount) {
        AddStep(steps, SkinPresetOutfitImages[presetIndex], kWholeCanvas);
        return steps;
    }
    if (!catalogue_) return steps;

    const ClothingItem* shoes = catalogue_->FindItem(look.ShoesItemId);
    const ClothingItem* top = catalogue_->FindItem(look.TopItemId);
    const ClothingItem* bottoms = catalogue_->FindItem(look.BottomItemId);
    // Goes in before the shoes so that their layers lie over it.
    if (shoes && shoes->Category == ClothingCategoryHighHeels)
        AddStep(steps, "F_SkinColor" + FormatTwoDigits(look.SkinTone + 1) + "_HighHeel.png", kWholeCanvas);
    if (shoes) AddGarment(steps, *shoes, look, kShoesFirstSlot);
    // A dress is stored as the bottoms item, and these two categories leave the top out of the
    // plan. With other bottoms the top is painted first, so the bottoms lie over it where they
    // meet.
    const bool dressCoversTop = bottoms && (bottoms->Category == ClothingCategoryStrappedDress ||
                                            bottoms->Category == ClothingCategoryTightTopDress);
    if (top && !dressCoversTop) AddGarment(steps, *top, look, kTopFirstSlot);
    if (bottoms) AddGarment(steps, *bottoms, look, kBottomsFirstSlot);
    return steps;
}

void SkinComposer::AddGarment(std::vector<SkinPaintStep>& steps, const ClothingItem& item, const AvatarTextureJob& look,
                              int firstSlot) const {
    // Keeps a layer count outside the array's bounds from reading past Layers.
    const int count = std::clamp<int32_t>(item.LayerCount, 0, ClothingItem::MaxLayers);
    for (int i = 0; i < count; ++i) {
        const ClothingLayer& layer = item.Layers[i];
        // A skipped layer still uses up its index, so the layers after it keep their colour slots.
        if (layer.TextureName.empty()) continue;
        SkinPaintStep step;
        step.Image = layer.TextureName;
        step.X = layer.X;
        step.Y = layer.Y;
        step.Width = layer.Width;
        step.Height = layer.Height;
        // The look's colours go by the layer's position; a fourth shoe layer has no slot of its
        // own and keeps the colour stored with it.
        const int slot = firstSlot + i;
        // The slot test must come before the look is asked for a colour: shoes start at 6, so
        // their layer 3 would be slot 9, one past the last.
        if (item.Id < ClothingFixedColourIdLimit || slot >= kGarmentColourSlots)
            step.Colour = layer.Colour;
        else
            step.Colour = ColourFromPacked(look.GetGarmentColourSlot(slot));
        step.Colourise = layer.Colourable;
        // Only the last of two or more layers shades what lies under it; a garment with a single
        // layer is painted normally. The test goes by position, so when the last layer has no
        // image, none of the others shades in its place.
        step.Shading = count >= 2 && i == count - 1;
        steps.push_back(std::move(step));
    }
}

int SkinComposer::ComposeSkinJob(AvatarTextureJob& job) const {
    job.FailedLayers = 0;
    // PaintImage assumes rows of 1024 pixels and cannot check the buffer itself, so a job of
    // another size must be turned away here.
    if (!job.Pixels || job.Width != SkinCanvasSide || job.Height != SkinCanvasSide) {
        job.FailedLayers = 1;
        return job.FailedLayers;
    }
    for (const SkinPaintStep& step : PlanLook(job, FindPresetByIdentity(job.IdentityName)))
        if (!Paint(job.Pixels, step)) ++job.FailedLayers;
    return job.FailedLayers;
}

void SkinComposer::ComposeCharacter(const Casino3DCharacter& character, uint8_t* canvas) const {
    if (!canvas) return;
    // Copies the look into a job so that PlanLook serves both callers; this job's own canvas is
    // not used. Failed layers are logged by Paint but not counted.
    const AvatarTextureJob look = AvatarTextureJob::FromCharacter(character);
    for (const SkinPaintStep& step : PlanLook(look, FindPresetForCharacter(character)))
        Paint(canvas, step);
}

// The comparison is exact, including case. The -1 for no match sends PlanLook on to the garments.
int SkinComposer::FindPresetByIdentity(const std::string& identityName) {
    for (int i = 0; i < SkinPresetCount; ++i)
        if (identityName == SkinPresetNames[i]) return i;
    return -1;
}

int SkinComposer::FindPresetForCharacter(const Casino3DCharacter& character) {
    for (int i = 0; i < SkinPresetCount; ++i) {
        // The lowest matching preset wins, whichever name matched: a player name equal to preset 2
        // beats an identity name equal to preset 5.
        if (character.IdentityName == SkinPresetNames[i] || character.PlayerName == SkinPresetNames[i]) return i;
        if (i == SkinPresetWithSecondName && character.PlayerName == SkinPresetSecondName) return i;
    }
    return -1;
}

VarnixColour SkinComposer::ColourFromPacked(uint32_t rgba) {
    // Red is in the top byte and alpha in the lowest: 0xFF8000FF gives red 1.0, green about 0.502,
    // blue 0 and alpha 1.0.
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
    return VarnixColour(channel(24), channel(16), channel(8), channel(0));
}
