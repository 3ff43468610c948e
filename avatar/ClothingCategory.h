#pragma once
// What kind of thing a wardrobe item is, and the item ids with a fixed meaning.
#include <cstdint>

enum ClothingCategory : int32_t {
    ClothingCategoryPolo = 0,
    ClothingCategoryLongSleeve = 1,
    ClothingCategoryTShirt = 2,
    ClothingCategorySweater = 3,
    ClothingCategorySuit = 4,
    ClothingCategoryTightTop = 5,
    ClothingCategoryVest = 6,
    ClothingCategoryJeans = 7,
    ClothingCategoryPants = 8,
    ClothingCategoryShorts = 9,
    ClothingCategoryCapris = 10,
    ClothingCategorySkirt = 11,
    ClothingCategoryLoafers = 12,
    ClothingCategoryLooseDress = 13,
    ClothingCategoryStrappedDress = 14, // covers the torso: the top is not painted
    ClothingCategoryDress = 15,
    ClothingCategoryTightTopDress = 16, // covers the torso: the top is not painted
    ClothingCategoryMidriffSkirt = 17,
    ClothingCategoryMiniSkirt = 18,
    ClothingCategoryFlaredPants = 19,
    ClothingCategoryTights = 21,
    ClothingCategoryWindShorts = 22,
    ClothingCategoryCamisole = 23,
    ClothingCategoryHoody = 24,
    ClothingCategoryWesternBoots = 26,
    ClothingCategoryHighHeels = 27, // the high-heel skin is painted under them
    ClothingCategoryHighHeelBoots = 28,
    ClothingCategorySandals = 29,
    ClothingCategorySportShoes = 30,
    ClothingCategoryGlasses = 31,
    ClothingCategoryHair = 32,
    ClothingCategoryCap = 33,
    ClothingCategoryWesternHat = 34,
    ClothingCategoryNoveltyHat = 35,
    ClothingCategoryHat = 37,
};

// Garments below this id are painted in the colours stored with their layers; from it on the
// colours come from the look. Hair and glasses styles below it index the avatar's own tables,
// and a hat id below it means no hat.
constexpr int32_t ClothingFixedColourIdLimit = 256;

// Icon-only entries that stand for wearing nothing of their kind.
constexpr int32_t ClothingItemBald = 470;
constexpr int32_t ClothingItemNoGlasses = 471;
constexpr int32_t ClothingItemNoHat = 649;
