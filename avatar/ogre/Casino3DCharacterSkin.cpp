// The skin texture of a loaded character: a high-detail character's texture is made in memory and
// composed at once on the render thread; any other character takes the cache file of its id and
// skin version, or asks the texture worker and stays hidden until the file exists.
#include "avatar/Casino3DCharacter.h"
#include "avatar/ClothingCatalogue.h"
#include "avatar/DrawManagerSkinImageSource.h"
#include "avatar/SkinComposer.h"
#include "avatar/SkinPreparation.h"
#include "engine/Varnix2DDrawManager.h"

#include <Ogre.h>

#include <cstring>

void Casino3DCharacter::PrepareSkinTexture() {
    if (!HighDetail) {
        SkinPreparation::PrepareFromCache(*this);
        return;
    }
    SkinTextureName = GetBaseName() + "DynTex";
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        // OGRE's default usage: static, write-only, mipmaps made automatically.
        draw->CreateTexture(SkinTextureName, "General", SkinComposer::SkinCanvasSide, SkinComposer::SkinCanvasSide,
                            VarnixTextureUsageStaticWriteOnly | VarnixTextureUsageAutoMipmap, true);
    } else if (!Ogre::TextureManager::getSingleton().resourceExists(SkinTextureName, "General")) {
        Ogre::TextureManager::getSingleton().createManual(SkinTextureName, "General", Ogre::TEX_TYPE_2D,
                                                          SkinComposer::SkinCanvasSide, SkinComposer::SkinCanvasSide,
                                                          Ogre::MIP_DEFAULT, Ogre::PF_A8R8G8B8, Ogre::TU_DEFAULT);
    }
    ComposeSkinTexture();
}

std::string Casino3DCharacter::GetSkinCachePath() const {
    return SkinPreparation::GetSkinCachePath(*this);
}

void Casino3DCharacter::DeleteOldSkinCaches() const {
    SkinPreparation::DeleteOldSkinCaches(*this);
}

void Casino3DCharacter::ComposeSkinTexture() {
    if (!SkinImage) SkinImage = new Ogre::Image();
    const size_t bytes = SkinComposer::SkinCanvasBytes;
    if (SkinImage->getWidth() != static_cast<uint32_t>(SkinComposer::SkinCanvasSide) ||
        SkinImage->getHeight() != static_cast<uint32_t>(SkinComposer::SkinCanvasSide)) {
        // The image owns its buffer (freed with the image).
        // Starts clear; later compositions paint over what the last one left.
        auto* pixels = OGRE_ALLOC_T(Ogre::uchar, bytes, Ogre::MEMCATEGORY_GENERAL);
        std::memset(pixels, 0, bytes);
        SkinImage->loadDynamicImage(pixels, SkinComposer::SkinCanvasSide, SkinComposer::SkinCanvasSide, 1,
                                    Ogre::PF_BYTE_BGRA, true);
    }
    uint8_t* canvas = SkinImage->getData();
    DrawManagerSkinImageSource images;
    SkinComposer composer(&images, GetClothingCatalogue());
    composer.ComposeCharacter(*this, canvas);
    UploadSkinImage();
    SetSkinReady(true);
}
