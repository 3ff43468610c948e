#pragma once
// The wardrobe: every garment, hairstyle, pair of glasses and hat an avatar can wear, looked up
// by item id. A look stores only item ids; the avatar code resolves hair, glasses and hats to a
// mesh and a material, the skin composition resolves the top, bottoms and shoes to painted
// layers. The catalogue is made empty and fills itself with its fixed content (535 items) at the
// first look-up; after that it never changes until Clear, which is what lets the avatar texture
// worker read it without a lock. The content is in ClothingCatalogueGarments.cpp and
// ClothingCatalogueHeadwear.cpp.
#include "avatar/ClothingItem.h"
#include "engine/VarnixColour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ClothingCatalogue {
public:
    static constexpr int ItemCount = 535;

    ClothingCatalogue();  // registers the catalogue; empty, nothing built
    ~ClothingCatalogue(); // frees the items and clears the registration
    ClothingCatalogue(const ClothingCatalogue&) = delete;
    ClothingCatalogue& operator=(const ClothingCatalogue&) = delete;

    // Frees every item; the next FindItem builds the content again.
    void Clear();
    // The item with that id (the first added, should two share it), null when none has it. An
    // empty catalogue builds its content first. The item stays valid and unchanged until Clear.
    const ClothingItem* FindItem(int32_t id);

    // A new item with no layers, appended. Duplicate ids are not checked.
    void AddItem(int32_t id, int32_t category, std::string iconName, std::string meshName, std::string materialName,
                 std::string decalName);
    // Fills the item's next free layer, painted in `colour`. Dropped for an unknown item or an
    // item that already has four layers.
    void AddColourableLayer(int32_t itemId, std::string textureName, int32_t x, int32_t y, int32_t width,
                            int32_t height, const VarnixColour& colour);
    // The same for a layer painted in the image's own colours (colour stays white).
    void AddOverlayLayer(int32_t itemId, std::string textureName, int32_t x, int32_t y, int32_t width, int32_t height);

    int GetItemCount() const { return static_cast<int>(items_.size()); }
    // Every item in the order it was added.
    const std::vector<std::unique_ptr<ClothingItem>>& GetItems() const { return items_; }

private:
    // The fixed content; only FindItem calls it, on an empty catalogue.
    void Build();
    void BuildGarments();
    void BuildHeadwear();
    // FindItem's walk (building first when empty), for the catalogue's own changes.
    ClothingItem* Lookup(int32_t id);
    ClothingLayer* NextFreeLayer(int32_t itemId);

    std::vector<std::unique_ptr<ClothingItem>> items_;
};

// The catalogue the frame listener made, or null.
ClothingCatalogue* GetClothingCatalogue();
