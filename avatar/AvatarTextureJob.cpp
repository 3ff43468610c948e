/*
 * Fills a texture job with a snapshot of a character's look and manages the canvas it is painted
 * into. The worker composes from that copy, so later changes to the character do not reach a job
 * already made. The requester attaches a canvas from AllocateCanvas, and the job's last holder
 * passes it to FreeCanvas.
 */
#include "avatar/AvatarTextureJob.h"

#include "avatar/Casino3DCharacter.h"
#include "engine/VarnixPixelBox.h"

#include <cstdlib>

AvatarTextureJob AvatarTextureJob::FromCharacter(const Casino3DCharacter& character) {
    AvatarTextureJob job;
    job.CharacterId = character.CharacterId;
    job.IdentityName = character.IdentityName;
    job.Male = character.Male ? 1 : 0;
    job.TopItemId = character.TopItemId;
    job.BottomItemId = character.BottomItemId;
    job.ShoesItemId = character.ShoesItemId;
    job.SkinTone = character.SkinTone;
    job.HairColour = character.HairColour;
    job.HairStyle = character.HairStyle;
    job.HatItemId = character.HatItemId;
    job.BrowSize = character.BrowSize;
    job.BrowColour = character.BrowColour;
    job.EyeColour = character.EyeColour;
    job.LipColour = character.LipColour;
    job.BlushColour = character.BlushColour;
    job.BlushStrength = character.BlushStrength;
    job.ShadowColour = character.ShadowColour;
    job.ShadowStrength = character.ShadowStrength;
    job.LinerStyle = character.LinerStyle;
    job.SkinVersion = character.SkinVersion;
    job.Width = CanvasSide;
    job.Height = CanvasSide;
    job.PixelFormat = static_cast<int32_t>(VarnixPixelFormat::BGRA8);
    for (int i = 0; i < 3; ++i) {
        job.TopColours[i] = character.TopColours[i];
        job.BottomColours[i] = character.BottomColours[i];
        job.ShoesColours[i] = character.ShoesColours[i];
    }
    return job;
}

uint32_t AvatarTextureJob::GetGarmentColourSlot(int slot) const {
    // Slots outside 0..8 give 0 rather than reading past an array.
    if (slot < 0 || slot >= 9) return 0;
    if (slot < 3) return TopColours[slot];
    // Slot 4, for example, is BottomColours[1], and slot 7 is ShoesColours[1].
    if (slot < 6) return BottomColours[slot - 3];
    return ShoesColours[slot - 6];
}

// calloc: a large block comes as fresh zero pages, so a queued request costs no memory until
// the worker paints it.
uint8_t* AvatarTextureJob::AllocateCanvas() {
    return static_cast<uint8_t*>(std::calloc(CanvasBytes, 1));
}

// Must stay paired with calloc. Null is accepted, as free ignores it, but copies of a job share
// one pointer, so it may be freed through only one of them.
void AvatarTextureJob::FreeCanvas(uint8_t* canvas) {
    std::free(canvas);
}
