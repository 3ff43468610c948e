#pragma once
// The reel art of a video machine named and loaded in one stage of its LoadStep: the reel plate
// (folder + "Reelplate.jpg"), the symbols (folder + "Symbols/" + the symbol's image), the pay chart's
// three pages (folder + "Payglass/" + the page stem + 1..3 + ".jpg") and the line-bet overlays
// (folder + "LineBetOverlayL.png" and "...R.png"), in that order; and the texture load and unload
// by name the machine's other art uses.
#include "engine/Varnix2DDrawManager.h"

#include <functional>
#include <string>

template <class Base> class ReelArtTextures : public Base {
public:
    using Base::Base;

protected:
    // A texture of the "General" group loaded by name.
    static void LoadNamedTexture(const std::string& name) {
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
    }
    // A texture unloaded by name; nothing for an empty name.
    static void UnloadNamedTexture(const std::string& name) {
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
            if (!name.empty()) draw->UnloadTexture(name);
    }

    void LoadReelArt(const std::string& folder, int symbolCount, const std::function<std::string(int)>& symbolImage,
                     const std::string& pageStem) {
        this->reelPlate_ = folder + "Reelplate.jpg";
        LoadNamedTexture(this->reelPlate_);
        for (int s = 0; s < symbolCount; ++s) {
            this->textureNames_[Base::TexSymbolFirst + s] = folder + "Symbols/" + symbolImage(s);
            LoadNamedTexture(this->textureNames_[Base::TexSymbolFirst + s]);
        }
        for (int page = 0; page < 3; ++page) {
            this->textureNames_[Base::TexPayChartFirst + page] =
                folder + "Payglass/" + pageStem + std::to_string(page + 1) + ".jpg";
            LoadNamedTexture(this->textureNames_[Base::TexPayChartFirst + page]);
        }
        this->textureNames_[Base::TexOverlayFirst] = folder + "LineBetOverlayL.png";
        this->textureNames_[Base::TexOverlayFirst + 1] = folder + "LineBetOverlayR.png";
        LoadNamedTexture(this->textureNames_[Base::TexOverlayFirst]);
        LoadNamedTexture(this->textureNames_[Base::TexOverlayFirst + 1]);
    }
};
