/*
 * Keeps wearable items in a list that fills itself at the first look-up and is then searched front
 * to back by id. Building appends an item through AddItem and then gives it layers, each of which
 * finds its item again through Lookup. A file-level pointer records the first catalogue
 * constructed, for callers that need to reach it.
 */
#include "avatar/ClothingCatalogue.h"

#include <utility>

namespace {
ClothingCatalogue* g_catalogue = nullptr;
} // namespace

ClothingCatalogue::ClothingCatalogue() {
    // A second catalogue made while one is registered stays unregistered, and the matching test in
    // the destructor keeps its end from clearing the first one's pointer.
    if (!g_catalogue) g_catalogue = this;
}

ClothingCatalogue::~ClothingCatalogue() {
    Clear();
    if (g_catalogue == this) g_catalogue = nullptr;
}

void ClothingCatalogue::Clear() {
    for (auto& item : items_)
        item.reset();
    items_.clear();
    items_.shrink_to_fit();
}

void ClothingCatalogue::Build() {
    items_.reserve(ItemCount);
    BuildGarments();
    BuildHeadwear();
}

ClothingItem* ClothingCatalogue::Lookup(int32_t id) {
    // Build comes back here for each layer it adds. That starts no second build because AddItem
    // has already appended an item by then, so an item must precede the first layer.
    if (items_.empty()) Build();
    for (const auto& item : items_)
        if (item->Id == id) return item.get();
    return nullptr;
}

const ClothingItem* ClothingCatalogue::FindItem(int32_t id) {
    return Lookup(id);
}

void ClothingCatalogue::AddItem(int32_t id, int32_t category, std::string iconName, std::string meshName,
                                std::string materialName, std::string decalName) {
    auto item = std::make_unique<ClothingItem>();
    item->Id = id;
    item->Category = category;
    item->IconName = std::move(iconName);
    item->MeshName = std::move(meshName);
    item->MaterialName = std::move(materialName);
    item->DecalName = std::move(decalName);
    items_.push_back(std::move(item));
}

ClothingLayer* ClothingCatalogue::NextFreeLayer(int32_t itemId) {
    ClothingItem* item = Lookup(itemId);
    if (!item || item->LayerCount >= ClothingItem::MaxLayers) return nullptr;
    return &item->Layers[item->LayerCount++];
}

void ClothingCatalogue::AddColourableLayer(int32_t itemId, std::string textureName, int32_t x, int32_t y, int32_t width,
                                           int32_t height, const VarnixColour& colour) {
    ClothingLayer* layer = NextFreeLayer(itemId);
    if (!layer) return;
    layer->TextureName = std::move(textureName);
    layer->X = x;
    layer->Y = y;
    layer->Width = width;
    layer->Height = height;
    layer->Colour = colour;
    layer->Colourable = true;
}

void ClothingCatalogue::AddOverlayLayer(int32_t itemId, std::string textureName, int32_t x, int32_t y, int32_t width,
                                        int32_t height) {
    ClothingLayer* layer = NextFreeLayer(itemId);
    if (!layer) return;
    layer->TextureName = std::move(textureName);
    layer->X = x;
    layer->Y = y;
    layer->Width = width;
    layer->Height = height;
}

ClothingCatalogue* GetClothingCatalogue() { return g_catalogue; }
