#include "avatar/ClothingCatalogue.h"

namespace {
ClothingCatalogue* g_catalogue = nullptr;
}

ClothingCatalogue::ClothingCatalogue() {
    if (!g_catalogue)
        g_catalogue = this;
}

ClothingCatalogue::~ClothingCatalogue() {
    Clear();
    if (g_catalogue == this)
        g_catalogue = nullptr;
}

ClothingCatalogue* GetClothingCatalogue() { return g_catalogue; }
