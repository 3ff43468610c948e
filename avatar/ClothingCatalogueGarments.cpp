// The wardrobe's garments: the 250 items painted into the avatar's skin texture, each added with
// its layers in paint order. Below id 256 the colours stored here are the ones painted; from 256
// on the look supplies them, and the colours stored (white) are not painted.
#include "avatar/ClothingCatalogue.h"

#include "avatar/ClothingCategory.h"

#include <string>
#include <vector>

namespace {

// Position and size, not two corners: the right edge is x + w and the bottom edge y + h.
struct Rect {
    int32_t x, y, w, h;
};

// The full 1024 by 1024 square that the smaller rectangles are placed in. Layers that give no
// rectangle of their own get this one, so their image has to cover the whole square.
constexpr Rect kFull{0, 0, 1024, 1024};
// Reaches the right edge (724 + 300 = 1024) but stops at 81 + 915 = 996, while the polo and
// long-sleeve rectangles run down to 1024.
constexpr Rect kTShirtRect{724, 81, 300, 915};
constexpr Rect kPoloRect{724, 84, 300, 940};
constexpr Rect kLongSleeveRect{424, 73, 600, 951};
constexpr Rect kJeansRect{0, 0, 800, 460};
constexpr Rect kJeansButtonsRect{0, 0, 120, 250};
constexpr Rect kPantsRect{0, 0, 820, 460};
constexpr Rect kShortsRect{0, 0, 430, 450};
constexpr Rect kShortsButtonsRect{0, 77, 250, 160};
constexpr Rect kHighTopsRect{439, 668, 320, 340};
// Same corner and height as the high-tops but 16 wider (336 against 320), so the two shoes cannot
// share one rectangle without stretching an image.
constexpr Rect kTennisShoesRect{439, 668, 336, 340};

// Turns 0 to 255 channels into the 0 to 1 range with full opacity, so 212 becomes about 0.83.
// Nothing is clamped; callers must stay within 0 to 255.
VarnixColour Rgb(int r, int g, int b) {
    return VarnixColour(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                        1.0f);
}

// Stored with the garments whose colours come from the look.
const VarnixColour kLookColour = VarnixColour::White();

// The ten colours of the plain T-shirts, polos and long-sleeve shirts.
struct PaletteColour {
    int r, g, b;
};
// The position in this table decides the item ids in AddBasicShirts, three per colour. Reordering
// or inserting an entry would change the colour of shirts that looks already refer to by id.
constexpr PaletteColour kBasicShirtPalette[10] = {
    {212, 1, 1}, {251, 179, 1}, {229, 229, 1},   {1, 157, 1},  {223, 193, 151},
    {1, 1, 211}, {113, 1, 179}, {164, 164, 164}, {55, 55, 55}, {242, 242, 242},
};

// Shortens the catalogue's add calls to what garments need. Layers are attached by item id, not to
// the last item added, so Item must come before the Colour and Overlay calls for the same id; a
// layer for an id not yet added is dropped without notice.
class GarmentWriter {
public:
    explicit GarmentWriter(ClothingCatalogue& catalogue) : c_(catalogue) {}

    // Mesh and material names are left empty because a garment is painted into the skin texture.
    // The decal is empty too unless a caller gives one.
    void Item(int32_t id, int32_t category, const std::string& icon, const std::string& decal = std::string()) {
        c_.AddItem(id, category, icon, std::string(), std::string(), decal);
    }
    // The defaults suit look-coloured garments with full-size images. An item below id 256 has to
    // pass its real colour, since for those the stored colour is the one painted and the default
    // would leave it white.
    void Colour(int32_t id, const std::string& texture, Rect r = kFull, const VarnixColour& colour = kLookColour) {
        c_.AddColourableLayer(id, texture, r.x, r.y, r.w, r.h, colour);
    }
    // Adds a layer that is not marked colourable, so the image keeps its own colours whatever
    // colours the look holds.
    void Overlay(int32_t id, const std::string& texture, Rect r = kFull) {
        c_.AddOverlayLayer(id, texture, r.x, r.y, r.w, r.h);
    }
    // A look-coloured garment: the base, the design layers (all colourable), then the overlay.
    void Patterned(int32_t id, int32_t category, const std::string& icon, const std::string& base, Rect baseRect,
                   const std::vector<std::string>& designs, const std::string& overlay, Rect overlayRect = kFull,
                   Rect designRect = kFull) {
        // The item has room for four layers, so at most two designs fit between base and overlay.
        // With three designs the overlay, added last, would be the layer that is silently dropped.
        Item(id, category, icon);
        Colour(id, base, baseRect);
        // The vector's order is the paint order, so a later design lands over an earlier one. An
        // empty vector gives a plain garment of base and overlay.
        for (const std::string& design : designs)
            Colour(id, design, designRect);
        Overlay(id, overlay, overlayRect);
    }

private:
    // Held by reference, so a writer must not outlive its catalogue. BuildGarments keeps it on the
    // stack for the length of one build.
    ClothingCatalogue& c_;
};

// One garment of a family: its id, the icon without ".jpg", the design word and how many
// layers it has (base and overlay included). Its design layers are named family prefix + design
// word + "_1_Pattern.png", "_2_Pattern.png", ... in paint order.
struct FamilyRow {
    int32_t id;
    const char* icon;
    const char* design;
    // Ranges from 2 (no design layers, and the design word goes unused) to 4 (two design layers),
    // the most an item can hold.
    int layers;
};

// Numbers start at 1: prefix "Polo_", design "CardSuits" and count 2 give
// "Polo_CardSuits_1_Pattern.png" and then "Polo_CardSuits_2_Pattern.png". A count of 0 gives an
// empty list.
std::vector<std::string> NumberedDesigns(const std::string& prefix, const char* design, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n)
        names.push_back(prefix + design + "_" + std::to_string(n) + "_Pattern.png");
    return names;
}

// Adds one garment per row, all sharing base, overlay and category. Only the base and overlay
// rectangles can be chosen; the designs take Patterned's default and cover the full square. A
// family whose designs need a smaller rectangle has to call Patterned itself.
void AddFamily(GarmentWriter& w, int32_t category, const std::string& prefix, const std::string& base, Rect baseRect,
               const std::string& overlay, Rect overlayRect, const FamilyRow* rows, size_t rowCount) {
    for (size_t i = 0; i < rowCount; ++i) {
        const FamilyRow& row = rows[i];
        // Subtracting 2 takes the base and the overlay out of the row's layer count. A row with 4
        // layers therefore asks for designs 1 and 2, and a row with 2 layers asks for none.
        w.Patterned(row.id, category, std::string(row.icon) + ".jpg", base, baseRect,
                    NumberedDesigns(prefix, row.design, row.layers - 2), overlay, overlayRect);
    }
}

// Takes the row count from the array's type, so rows can be added to a table without keeping a
// number in step. It works only on a real array, not on a pointer to rows.
template <size_t N>
void AddFamily(GarmentWriter& w, int32_t category, const std::string& prefix, const std::string& base, Rect baseRect,
               const std::string& overlay, Rect overlayRect, const FamilyRow (&rows)[N]) {
    AddFamily(w, category, prefix, base, baseRect, overlay, overlayRect, rows, N);
}

// --- fixed-colour garments ----------------------------------------------------------------------

void AddBasicShirts(GarmentWriter& w) {
    // Each colour yields three consecutive ids: k = 0 gives 0, 1 and 2, k = 4 gives 12, 13 and 14,
    // and k = 9 ends at 29. Zero is therefore a real item id and cannot be used to mean "nothing
    // worn".
    for (int k = 0; k < 10; ++k) {
        const VarnixColour colour = Rgb(kBasicShirtPalette[k].r, kBasicShirtPalette[k].g, kBasicShirtPalette[k].b);
        const int32_t tshirt = 3 * k;
        w.Item(tshirt, ClothingCategoryTShirt, "TSHIRT_ONE_COLOR.jpg");
        // The coloured image goes first and the overlay after it, in the same rectangle, so that
        // the overlay's details stay visible over the flat colour.
        w.Colour(tshirt, "Tshirt_Diffuse.png", kTShirtRect, colour);
        w.Overlay(tshirt, "Tshirt_Overlay.png", kTShirtRect);
        const int32_t polo = 3 * k + 1;
        w.Item(polo, ClothingCategoryPolo, "POLO_ONE_COLOR.jpg");
        w.Colour(polo, "Polo_Diffuse.png", kPoloRect, colour);
        w.Overlay(polo, "Polo_Overlay.png", kPoloRect);
        const int32_t longSleeve = 3 * k + 2;
        w.Item(longSleeve, ClothingCategoryLongSleeve, "LONGSLEEVE_ONE_COLOR.jpg");
        w.Colour(longSleeve, "LongSleeved_Diffuse.png", kLongSleeveRect, colour);
        w.Overlay(longSleeve, "LongSleeved_Overlay.png", kLongSleeveRect);
    }
}

void AddFixedBottomsAndShoes(GarmentWriter& w) {
    // Entry i belongs to item 30 + i, so the order here fixes which id has which colour: 30 is the
    // brown pair and 33 the black one.
    const VarnixColour jeans[4] = {Rgb(141, 114, 86), Rgb(185, 186, 255), Rgb(0, 2, 102), Rgb(0, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        const int32_t id = 30 + i;
        w.Item(id, ClothingCategoryJeans, "JEANS_REGULAR.jpg");
        w.Colour(id, "Jeans_Diffuse.png", kJeansRect, jeans[i]);
        w.Overlay(id, "Jeans_Overlay.png", kJeansRect);
        // The buttons are a third layer in a small rectangle of their own, painted last so that
        // neither the colour nor the overlay covers them.
        w.Overlay(id, "Jeans_Buttons.png", kJeansButtonsRect);
    }
    // Used twice: entry i colours both trousers 34 + i and shorts 38 + i. Changing the second
    // entry, black, would alter items 35 and 39 together.
    const VarnixColour slacks[4] = {Rgb(237, 220, 169), Rgb(0, 0, 0), Rgb(115, 81, 45), Rgb(0, 2, 89)};
    for (int i = 0; i < 4; ++i) {
        const int32_t id = 34 + i;
        w.Item(id, ClothingCategoryPants, "PANTS_SLACKS_REG.jpg");
        w.Colour(id, "Pants_Diffuse.png", kPantsRect, slacks[i]);
        w.Overlay(id, "Pants_Overlay.png", kPantsRect);
    }
    for (int i = 0; i < 4; ++i) {
        const int32_t id = 38 + i;
        w.Item(id, ClothingCategoryShorts, "SHORTS_REGULAR.jpg");
        // Takes the trousers' colours on purpose of the shared table above, so ids 38 to 41 pair
        // up with 34 to 37 in order.
        w.Colour(id, "Shorts_Diffuse.png", kShortsRect, slacks[i]);
        w.Overlay(id, "Shorts_Overlay.png", kShortsRect);
        w.Overlay(id, "Shorts_Buttons.png", kShortsButtonsRect);
    }
    // Shoes 42 to 45 have a single overlay and no colourable layer. Their colour is part of the
    // image, which is why black and white pairs need separate files.
    w.Item(42, ClothingCategorySportShoes, "SHOES_TENNIS_WHITE.jpg");
    w.Overlay(42, "Shoes_Tennis01.png");
    w.Item(43, ClothingCategoryLoafers, "SHOES_LOAFERS_BLACK.jpg");
    w.Overlay(43, "Shoes_Loafers02.png");
    w.Item(44, ClothingCategorySportShoes, "SHOES_TENNIS_BLACK.jpg");
    w.Overlay(44, "Shoes_Tennis02.png");
    w.Item(45, ClothingCategoryLoafers, "SHOES_LOAFERS_BROWN.jpg");
    w.Overlay(45, "Shoes_Loafers01.png");
}

// The casino staff's uniform pieces.
void AddUniforms(GarmentWriter& w) {
    // The four uniform pieces have an empty icon name and one overlay each, so there is nothing to
    // tint. Their ids lie below 256 like the other fixed-look garments.
    w.Item(53, ClothingCategoryVest, "");
    // The uniform tops have rectangles written in place because each starts at a different height.
    // All three still end at the square's lower right corner, here 424 + 600 and 64 + 960.
    w.Overlay(53, "Casino_Vest.png", Rect{424, 64, 600, 960});
    w.Item(54, ClothingCategoryPants, "");
    w.Overlay(54, "Casino_Pants.png", kPantsRect);
    w.Item(55, ClothingCategorySuit, "");
    w.Overlay(55, "Suit_Top.png", Rect{424, 24, 600, 1000});
    w.Item(56, ClothingCategoryLongSleeve, "");
    w.Overlay(56, "Mall_LongSleeve.png", Rect{424, 74, 600, 950});
}

// --- tops -----------------------------------------------------------------------------------------

void AddPolos(GarmentWriter& w) {
    // The family is split into two tables around item 331, which keeps the catalogue's order equal
    // to the id order, 325 to 340.
    const FamilyRow rows[] = {
        {325, "POLO_ONE_COLOR", "", 2},
        {326, "POLO_CARDSUITS", "CardSuits", 4},
        {327, "POLO_CHESTDRAGON", "ChestDragon", 4},
        {328, "POLO_CHESTSTRIPEWIDE", "ChestStripeWide", 3},
        {329, "POLO_CHESTSTRIPETHIN", "ChestStripeThin", 3},
        {330, "POLO_CHESTSTRIPES", "ChestStripes", 4},
    };
    AddFamily(w, ClothingCategoryPolo, "Polo_", "Polo_BC_Pattern.png", kFull, "Polo_Reg_Overlay.png", kFull, rows);
    // The dice polo paints its second dice layer first.
    w.Patterned(331, ClothingCategoryPolo, "POLO_DICE.jpg", "Polo_BC_Pattern.png", kFull,
                {"Polo_Dice_2_Pattern.png", "Polo_Dice_1_Pattern.png"}, "Polo_Reg_Overlay.png");
    const FamilyRow more[] = {
        {332, "POLO_HAWAIIANB", "HawaiianB", 4},
        {333, "POLO_LATERALSTRIPE", "LateralStripe", 3},
        {334, "POLO_PINEAPPLES", "Pineapples", 4},
        {335, "POLO_RUGBYSTRIPES", "RugbyStripes", 3},
        {336, "POLO_SKULLS", "Skulls", 3},
        {337, "POLO_SNOWFLAKES", "Snowflakes", 3},
        {338, "POLO_VERTSTRIPES", "VertStripes", 4},
        {339, "POLO_VERTSTRIPEWIDE", "VertStripeWide", 3},
        {340, "POLO_VERTSTRIPETHIN", "VertStripeThin", 3},
    };
    AddFamily(w, ClothingCategoryPolo, "Polo_", "Polo_BC_Pattern.png", kFull, "Polo_Reg_Overlay.png", kFull, more);
}

void AddLongSleeves(GarmentWriter& w) {
    // Ids are stated per row rather than counted, so 311 can follow 276 directly. These shirts use
    // the "LongSleeve_" images over the full square, unlike the fixed-colour ones, which use
    // "LongSleeved_" images in a smaller rectangle.
    const FamilyRow rows[] = {
        {268, "LONGSLEEVE_ONE_COLOR", "", 2},
        {269, "LONGSLEEVE_CARDSUIT", "CardSuit", 4},
        {270, "LONGSLEEVE_DICE", "Dice", 4},
        {271, "LONGSLEEVE_HAWAIIAN", "Hawaiian", 4},
        {272, "LONGSLEEVE_HAWAIIANB", "HawaiianB", 4},
        {273, "LONGSLEEVE_PIANOKEYS", "PianoKeys", 4},
        {274, "LONGSLEEVE_PINEAPPLES", "Pineapples", 4},
        {275, "LONGSLEEVE_SKULLS", "Skulls", 3},
        {276, "LONGSLEEVE_SNOWFLAKES", "Snowflakes", 4},
        {311, "LONGSLEEVE_WESTERN", "Western", 4},
    };
    AddFamily(w, ClothingCategoryLongSleeve, "LongSleeve_", "LongSleeve_BC_Pattern.png", kFull,
              "LongSleeve_Reg_Overlay.png", kFull, rows);
}

void AddTShirts(GarmentWriter& w) {
    // The base and overlay names begin with "Tshirt_" and the design names with "TShirt_". Both
    // spellings are passed on unchanged, so neither should be tidied without renaming the images.
    const std::string base = "Tshirt_Diffuse.png";
    const std::string overlay = "Tshirt_Overlay.png";
    const FamilyRow first[] = {
        {350, "TSHIRT_ONE_COLOR", "", 2},
        {351, "TSHIRT_CARDSUITS", "CardSuits", 4},
        {352, "TSHIRT_DICE", "Dice", 4},
        {353, "TSHIRT_HAWAIIANB", "HawaiianB", 4},
        {354, "TSHIRT_PINEAPPLES", "Pineapples", 4},
        {355, "TSHIRT_SKULLS", "Skulls", 3},
    };
    // Base and overlay are placed in the T-shirt rectangle, but the designs, as in every family,
    // cover the full square. The two kinds of image are therefore not interchangeable.
    AddFamily(w, ClothingCategoryTShirt, "TShirt_", base, kTShirtRect, overlay, kTShirtRect, first);
    // Its design files end in "_Patterns.png", which NumberedDesigns does not produce, so the
    // names are given in full.
    w.Patterned(356, ClothingCategoryTShirt, "TSHIRT_SNOWFLAKES.jpg", base, kTShirtRect,
                {"TShirt_Snowflakes_1_Patterns.png", "TShirt_Snowflakes_2_Patterns.png"}, overlay, kTShirtRect);
    // Two T-shirts paint a torso in a third colour before their design.
    const struct {
        int32_t id;
        const char* icon;
        const char* design;
    } torso[] = {{691, "TSHIRT_BULLSEYE.jpg", "Bullseye"}, {692, "TSHIRT_BUTTERFLIES.jpg", "Butterflies"}};
    // Patterned has one rectangle for all designs, whereas here the torso needs the T-shirt
    // rectangle and the design the full square. The layers are added singly for that reason: base,
    // torso, design and overlay, which uses up all four places.
    for (const auto& row : torso) {
        w.Item(row.id, ClothingCategoryTShirt, row.icon);
        w.Colour(row.id, base, kTShirtRect);
        w.Colour(row.id, "3Color_Tshirt_DiffuseTorso.png", kTShirtRect);
        w.Colour(row.id, std::string("TShirt_") + row.design + "_1_Pattern.png");
        w.Overlay(row.id, overlay, kTShirtRect);
    }
    // The design word goes straight into the file name, odd spellings included: row 703 asks for
    // "TShirt_SholderStrap_1_Pattern.png". Correcting a word here would ask for a different image.
    const FamilyRow rest[] = {
        {693, "TSHIRT_GRAPHIC", "Graphic", 3},
        {694, "TSHIRT_COLLARDSLEEVE", "CollardSleeve", 3},
        {695, "TSHIRT_DRAGONS", "Dragons", 3},
        {696, "TSHIRT_STAR", "Star", 4},
        {697, "TSHIRT_LIONFACE", "LionFace", 4},
        {698, "TSHIRT_PAW", "Paw", 3},
        {699, "TSHIRT_PEACE", "Peace", 3},
        {700, "TSHIRT_PUMPKIN", "Pumpkin", 3},
        {701, "TSHIRT_REDCROSS", "RedCross", 3},
        {702, "TSHIRT_SABERTOOTH", "Sabertooth", 3},
        {703, "TSHIRT_SHOLDERSTRAP", "SholderStrap", 3},
        {704, "TSHIRT_SMILEYFACE", "SmileyFace", 3},
        {705, "TSHIRT_SMLSMILE", "SmlSmile", 4},
        {706, "TSHIRT_SMLSTAR", "SmlStar", 4},
    };
    AddFamily(w, ClothingCategoryTShirt, "TShirt_", base, kTShirtRect, overlay, kTShirtRect, rest);
    // The only garment with a decal: a printed shirt graphic on the avatar's material.
    w.Item(742, ClothingCategoryTShirt, "TSHIRT_PRINTEDDECAL.dds", "TShirt_PrintedDecal.dds");
    w.Colour(742, base, kTShirtRect);
    w.Overlay(742, overlay, kTShirtRect);
}

void AddSweaters(GarmentWriter& w) {
    const FamilyRow rows[] = {
        {343, "SWEATER_ONE_COLOR", "", 2},      {344, "SWEATER_ARGYLE", "Argyle", 4},
        {345, "SWEATER_LEOPARD", "Leopard", 4}, {346, "SWEATER_POLKADOTS", "PolkaDots", 3},
        {347, "SWEATER_STRIPES", "Stripes", 4},
    };
    AddFamily(w, ClothingCategorySweater, "Sweater_", "Sweater_BC_Pattern.png", kFull, "Sweater_Reg_Overlay.png", kFull,
              rows);
    // A sweater by category only: it has its own base and overlay, so it cannot be a row of the
    // family above. Two designs bring it to the four-layer limit.
    w.Patterned(348, ClothingCategorySweater, "SWEATER_JACKET_ONE_COLOR.jpg", "Sweater_Jacket_Pattern.png", kFull,
                {"Sweater_Jacket_1_Pattern.png", "Sweater_Jacket_2_Pattern.png"}, "Sweater_Jacket_Overlay.png");
    // The zebra image has "Overlay" in its name but is passed as a design, which makes it
    // colourable. What a layer does depends on the call that adds it, not on its file name.
    w.Patterned(349, ClothingCategorySweater, "SWEATER_ZEBRA.jpg", "Sweater_BC_Pattern.png", kFull,
                {"Sweater_Zebra_Overlay.png"}, "Sweater_Reg_Overlay.png");
}

void AddSuits(GarmentWriter& w) {
    // All suits share this base. The shirt and tie images are named once here because several rows
    // reuse them as design layers.
    const std::string base = "Suit_M_BC_Pattern.png";
    const std::string shirt = "Suit_M_Shirt_Pattern.png";
    const std::string tie = "Suit_M_Tie_Pattern.png";
    const struct {
        int32_t id;
        const char* icon;
        // The two designs in paint order, second over first. Each row fills both, so every suit
        // has four layers and no room for another.
        std::string first;
        std::string second;
        const char* overlay;
    } rows[] = {
        {341, "SUIT_REGULAR.jpg", shirt, tie, "Suit_M_Reg_Overlay.png"},
        {342, "SUIT_PINSTRIPE.jpg", "Suit_M_PinStripe_Pattern.png", tie, "Suit_M_Reg_Overlay.png"},
        {686, "SUIT_SLEEVE.jpg", shirt, "Suit_M_Sleeve_Pattern.png", "Suit_M_Reg_Overlay.png"},
        {687, "SUIT_COLLAR.jpg", shirt, "Suit_M_Collar_Pattern.png", "Suit_M_Reg_Overlay.png"},
        {688, "SUIT_DOLLARS.jpg", "Suit_M_Dollars_1_Pattern.png", "Suit_M_Dollars_2_Pattern.png",
         "Suit_M_Reg_Overlay.png"},
        {689, "SUIT_TRIBAL.jpg", shirt, "Suit_M_Tribal_Pattern.png", "Suit_M_Reg_Overlay.png"},
        {690, "SUIT_QUESTIONS.jpg", shirt, "Suit_M_Questions_Pattern.png", "Suit_M_Reg_Overlay.png"},
        {725, "F_SUIT_REG.jpg", shirt, tie, "F_Suit_Overlay.png"},
        {726, "F_SUIT_PINSTRIPE.jpg", shirt, tie, "F_Suit_PinStripe_Overlay.png"},
    };
    // Items 725 and 726 pass the same base, shirt and tie, so the pinstripe of 726 can come only
    // from its different overlay. Item 342 instead has its pinstripe as a colourable design in the
    // shirt's place.
    for (const auto& row : rows)
        w.Patterned(row.id, ClothingCategorySuit, row.icon, base, kFull, {row.first, row.second}, row.overlay);
}

// The tank top comes first by itself because its base ends in "_Diffuse.png", while the table's
// rows build theirs with "_BC_Pattern.png".
void AddTightTops(GarmentWriter& w) {
    w.Patterned(357, ClothingCategoryTightTop, "M_TANKTOP_ONE_COLOR.jpg", "M_TankTop_Diffuse.png", kFull, {},
                "M_TankTop_Overlay.png");
    const struct {
        int32_t id;
        const char* icon;
        const char* cut; // base "<cut>_BC_Pattern.png", overlay "<cut>_Overlay.png"
        // Works as a yes or no: 0 adds no design and a larger number adds exactly one, whose file
        // name carries the number 1.
        int designs;
    } rows[] = {
        {370, "TIGHTTOP_SPAGHETTITANK.jpg", "TightTop_SpaghettiTank", 0},
        {371, "TIGHTTOP_TANK.jpg", "TightTop_Tank", 0},
        {372, "TIGHTTOP_TUBETOP.jpg", "TightTop_TubeTop", 0},
        {373, "TIGHTTOP_VNECK.jpg", "TightTop_Vneck", 0},
        {374, "M_TIGHTTOP_RAGLAN.jpg", "M_TightTop_Raglan", 0},
        {375, "M_TIGHTTOP_RAGLAN_TWOTONE.jpg", "M_TightTop_Raglan", 1},
        {376, "M_TIGHTTOP_SLEEVED.jpg", "M_TightTop_Sleeved", 0},
        {377, "M_TIGHTTOP_TANK.jpg", "M_TightTop_Tank", 0},
        {378, "M_TIGHTTOP_VNECK.jpg", "M_TightTop_VNeck", 0},
        {379, "M_TIGHTTOP_VNECKSLEEVED.jpg", "M_TightTop_VNeckSleeved", 0},
    };
    // The cut supplies every file name. Items 374 and 375 share "M_TightTop_Raglan" and so the
    // same base and overlay; 375 adds "M_TightTop_Raglan_1_Pattern.png" between them as its second
    // colour.
    for (const auto& row : rows) {
        const std::string cut = row.cut;
        std::vector<std::string> designs;
        if (row.designs > 0) designs.push_back(cut + "_1_Pattern.png");
        w.Patterned(row.id, ClothingCategoryTightTop, row.icon, cut + "_BC_Pattern.png", kFull, designs,
                    cut + "_Overlay.png");
    }
}

void AddHoodies(GarmentWriter& w) {
    const FamilyRow rows[] = {
        {266, "HOODY_ONE_COLOR", "", 2},
        {267, "HOODY_CAMO", "Camo", 4},
        {664, "HOODIE_BOLT", "Bolt", 3},
        {665, "HOODIE_BOLTPOCKET", "BoltPocket", 4},
        {666, "HOODIE_HOODPOCKET", "HoodPocket", 3},
        {667, "HOODIE_CARDPOCKET", "CardPocket", 4},
    };
    AddFamily(w, ClothingCategoryHoody, "Hoody_", "Hoody_BC_Pattern.png", kFull, "Hoody_Reg_Overlay.png", kFull, rows);
    // The second design's name lacks the number that NumberedDesigns would give it, so this item
    // stands between the two tables. Together they keep ids 664 to 673 in order.
    w.Patterned(668, ClothingCategoryHoody, "HOODIE_CATPOCKET.jpg", "Hoody_BC_Pattern.png", kFull,
                {"Hoody_CatPocket_1_Pattern.png", "Hoody_Fobrinet_Pattern.png"}, "Hoody_Reg_Overlay.png");
    const FamilyRow more[] = {
        {669, "HOODIE_SKULLPOCKET", "SkullPocket", 4},
        {670, "HOODIE_STRIPEPOCKET", "StripePocket", 4},
        {671, "HOODIE_SLEEVEPOCKET", "SleevePocket", 4},
        {672, "HOODIE_SLEEVESTRIPE", "SleeveStripe", 4},
        {673, "HOODIE_TIGER", "Tiger", 3},
    };
    AddFamily(w, ClothingCategoryHoody, "Hoody_", "Hoody_BC_Pattern.png", kFull, "Hoody_Reg_Overlay.png", kFull, more);
}

void AddCamisoles(GarmentWriter& w) {
    // Id 256 is the first whose colours come from the look, so from here on colours are left at
    // the default.
    w.Patterned(256, ClothingCategoryCamisole, "CAMASOL_SCRUNCH_ONE_COLOR.jpg", "Camasol_Scrunch_Pattern.png", kFull,
                {}, "Camasol_Scrunch_Overlay.png");
    const std::string base = "Camasol_Sleeveless_Pattern.png";
    const std::string overlay = "Camasol_Sleeveless_Overlay.png";
    // The two designs end in "_Pattern1.png" and "_Pattern2.png", a different order from the
    // family names, so AddFamily cannot build them.
    const std::string flowers = "Camasol_Sleeveless_Pattern1.png";
    const std::string rim = "Camasol_Sleeveless_Pattern2.png";
    w.Patterned(257, ClothingCategoryCamisole, "CAMASOL_SLEEVELESS_ONE_COLOR.jpg", base, kFull, {}, overlay);
    w.Patterned(650, ClothingCategoryCamisole, "CAMASOL_SLEEVELESS_FLOWERS.jpg", base, kFull, {flowers}, overlay);
    // Combines the designs of 650 and 652, with the rim painted after the flowers so that it stays
    // on top where they meet.
    w.Patterned(651, ClothingCategoryCamisole, "CAMASOL_SLEEVELESS_FLOWERSRIMED.jpg", base, kFull, {flowers, rim},
                overlay);
    w.Patterned(652, ClothingCategoryCamisole, "CAMASOL_SLEEVELESS_RIMED.jpg", base, kFull, {rim}, overlay);
}

// --- bottoms and dresses --------------------------------------------------------------------------

void AddTrousers(GarmentWriter& w) {
    // 358: the buttons before the overlay (30..33 paint them after it).
    w.Item(358, ClothingCategoryJeans, "JEANS_REGULAR.jpg");
    w.Colour(358, "Jeans_Diffuse.png", kJeansRect);
    w.Overlay(358, "Jeans_Buttons.png", kJeansButtonsRect);
    w.Overlay(358, "Jeans_Overlay.png", kJeansRect);

    // The denim designs from 674 on are rows of this family, so they get the trousers' category,
    // base and overlay, not those of the jeans. Row 674 reads
    // "Pants_JeansPocketSeams_1_Pattern.png" and its second layer.
    const FamilyRow pants[] = {
        {319, "PANTS_ONE_COLOR", "", 2},
        {320, "PANTS_CHECKERS", "Checkers", 3},
        {321, "PANTS_GRIDS", "Grids", 4},
        {322, "PANTS_PINSTRIPES", "PinStripes", 3},
        {323, "PANTS_PLAID", "Plaid", 4},
        {324, "PANTS_WEAVE", "Weave", 3},
        {674, "PANTS_JEANS_POCKETSEAMS", "JeansPocketSeams", 4},
        {675, "PANTS_JEANS_SEAMSSTRIPE", "JeansSeamsStripe", 4},
        {676, "PANTS_JEANS_SEAMSPATCH", "JeansSeamsPatch", 4},
        {677, "PANTS_JEANS_TRIBALA", "JeansTribalA", 3},
        {678, "PANTS_JEANS_TRIBALB", "JeansTribalB", 3},
    };
    AddFamily(w, ClothingCategoryPants, "Pants_", "Pants_Diffuse.png", kPantsRect, "Pants_Reg_Overlay.png", kFull,
              pants);

    // 361: colourable buttons between the shorts and their overlay.
    w.Item(361, ClothingCategoryShorts, "SHORTS_REGULAR.jpg");
    w.Colour(361, "Shorts_Diffuse.png", kShortsRect);
    // The same image and rectangle as on shorts 38 to 41, where it is an overlay. Added as a
    // colour layer, the look can tint the buttons separately from the cloth.
    w.Colour(361, "Shorts_Buttons.png", kShortsButtonsRect);
    w.Overlay(361, "Shorts_Overlay.png", kShortsRect);
    const FamilyRow shorts[] = {
        {680, "SHORTS_FLOWER", "Flower", 4},
        {681, "SHORTS_TRIBAL", "Tribal", 4},
    };
    // These shorts pair the usual base rectangle with a different overlay that covers the full
    // square, so "Shorts_Overlay.png" with its smaller rectangle does not fit here.
    AddFamily(w, ClothingCategoryShorts, "Shorts_", "Shorts_Diffuse.png", kShortsRect, "Shorts_Plain_Overlay.png",
              kFull, shorts);

    const std::string capris = "Capris_Diffuse.png";
    w.Patterned(714, ClothingCategoryCapris, "CAPRIS_REG.jpg", capris, kFull, {}, "Capris_Reg_Overlay.png");
    w.Patterned(715, ClothingCategoryCapris, "CAPRIS_CARGO.jpg", capris, kFull, {}, "Capris_Cargo_Overlay.png");
    // The 2 is the number of designs, not the layer count a family row would hold; such a row
    // would say 4. The overlay is the one used by the plain cargo capris, 715.
    w.Patterned(716, ClothingCategoryCapris, "CAPRIS_CARGO_CAMO.jpg", capris, kFull,
                NumberedDesigns("Capris_", "Camo", 2), "Capris_Cargo_Overlay.png");
    w.Patterned(717, ClothingCategoryCapris, "CAPRIS_KNEEPATCH.jpg", capris, kFull,
                NumberedDesigns("Capris_", "KneePatch", 1), "Capris_KneePatche_Overlay.png");

    const FamilyRow flared[] = {
        {264, "FLAREDPANTS_ONE_COLOR", "", 2},
        {265, "FLAREDPANTS_WEAVE", "Weave", 3},
    };
    AddFamily(w, ClothingCategoryFlaredPants, "FlaredPants_", "FlaredPants_BC_Pattern.png", kFull,
              "FlaredPants_Reg_Overlay.png", kFull, flared);
    // Belongs to the flared category but is painted with the ordinary trousers' base, rectangle
    // and overlay. Changing those images for the trousers changes this item as well.
    w.Patterned(679, ClothingCategoryFlaredPants, "PANTS_FLARED_TIEDYED.jpg", "Pants_Diffuse.png", kPantsRect,
                {"Pants_TieDyed_Pattern1.png", "Pants_TieDyed_Pattern2.png"}, "Pants_Reg_Overlay.png");

    w.Patterned(661, ClothingCategoryTights, "TIGHTBOTTOM_TIGHTS.jpg", "F_TightBottom_Tights_Pattern.png", kFull, {},
                "F_TightBottom_Tights_Overlay.png");
    // The tights of 661 with one more colourable layer between the same base and overlay.
    w.Patterned(663, ClothingCategoryTights, "TIGHTBOTTOM_TIGHTS_STRIPES.jpg", "F_TightBottom_Tights_Pattern.png",
                kFull, {"F_TightBottom_Tights_Pattern2.png"}, "F_TightBottom_Tights_Overlay.png");

    const FamilyRow windShorts[] = {
        {707, "WINDSHORTS_REG", "", 2},
        {708, "WINDSHORTS_BAND", "Band", 3},
        {709, "WINDSHORTS_BANDSTRIPE", "BandStripe", 4},
        {710, "WINDSHORTS_STRIPES", "Stripes", 4},
        {711, "WINDSHORTS_TOPBAND", "TopBand", 3},
        {712, "WINDSHORTS_HAWI", "Hawi", 3},
        {713, "WINDSHORTS_SURF", "Surf", 3},
    };
    AddFamily(w, ClothingCategoryWindShorts, "WindShorts_", "WindShorts_Reg_Pattern.png", kFull,
              "WindShorts_Reg_Overlay.png", kFull, windShorts);
}

void AddSkirts(GarmentWriter& w) {
    const FamilyRow skirts[] = {
        {682, "SKIRT_REG", "", 2},
        {683, "SKIRT_BELT", "Belt", 3},
        {684, "SKIRT_BELTSIDE", "BeltSide", 4},
        {685, "SKIRT_SCAOPLEDBIRDS", "ScaopledBirds", 4},
    };
    AddFamily(w, ClothingCategorySkirt, "Skirt_", "Skirt_Reg_Pattern.png", kFull, "Skirt_Pleted_Overlay.png", kFull,
              skirts);
    // Has a category and images of its own, separate from both the skirts above and the mini
    // skirts below.
    w.Patterned(312, ClothingCategoryMidriffSkirt, "MIDRIFF_ONE_COLOR.jpg", "MidriffSkirt_BC_Pattern.png", kFull, {},
                "MidriffSkirt_Reg_Overlay.png");
    const FamilyRow mini[] = {
        {313, "MINISKIRT_ONE_COLOR", "", 2},
        {314, "MINISKIRT_CHECKERS", "Checkers", 3},
        {315, "MINISKIRT_PINSTRIPES", "PinStripes", 3},
        {316, "MINISKIRT_PLAID", "Plaid", 4},
        {317, "MINISKIRT_STRIPESH", "StripesH", 3},
        {318, "MINISKIRT_STRIPESV", "StripesV", 3},
    };
    AddFamily(w, ClothingCategoryMiniSkirt, "MiniSkirt_", "MiniSkirt_BC_Pattern.png", kFull,
              "MiniSkirt_Reg_Overlay.png", kFull, mini);
}

void AddDresses(GarmentWriter& w) {
    const FamilyRow loose[] = {
        {653, "CASUALDRESS_LOOSE", "", 2},
        {654, "CASUALDRESS_LOOSE_JEWEL", "Jewel", 3},
        {655, "CASUALDRESS_LOOSE_KNEE", "Knee", 3},
        {656, "CASUALDRESS_LOOSE_OWL", "Owl", 3},
        {657, "CASUALDRESS_LOOSE_SNAKE", "Snake", 3},
        {658, "CASUALDRESS_LOOSE_TIGER", "Tiger", 3},
        {659, "CASUALDRESS_LOOSE_ZIGZAG", "ZigZag", 3},
    };
    AddFamily(w, ClothingCategoryLooseDress, "CasualDress_Loose_", "CasualDress_Pattern.png", kFull,
              "CasualDress_Loose_Overlay.png", kFull, loose);
    // Base and one design, both colourable, are the two colours its icon name speaks of.
    w.Patterned(258, ClothingCategoryStrappedDress, "CASUALDRESS_STRAPED_TWO_COLOR.jpg",
                "CasualDress_Straped_Pattern.png", kFull, {"CasualDress_Straped_1_Pattern.png"},
                "CasualDress_Straped_Overlay.png");
    const FamilyRow dresses[] = {
        {260, "DRESS_REG_ONE_COLOR", "", 2},
        {261, "DRESS_CHECKS", "Checks", 3},
        {262, "DRESS_PINSTRIPES", "PinStripes", 3},
        {263, "DRESS_PLAID", "Plaid", 4},
    };
    AddFamily(w, ClothingCategoryDress, "Dress_", "Dress_BC_Pattern.png", kFull, "Dress_Reg_Overlay.png", kFull,
              dresses);

    // Tight-top dresses: six cuts, each in one colour and with designs of one layer named after
    // the cut and the design ("DressTightTop_HalterBats_Pattern.png").
    const std::string corsetBase = "DressTightTop_Corset_Pattern.png";
    // Only item 277 has this layer. The patterned corset dresses, 278 to 280, go through Patterned
    // and get the base without the string.
    const std::string corsetString = "DressTightTop_CorsetString_Pattern.png";
    // 277 paints the string again after the overlay, so its last layer is colourable.
    w.Item(277, ClothingCategoryTightTopDress, "DRESS_CORSET_ONE_COLOR.jpg");
    w.Colour(277, corsetBase);
    w.Colour(277, corsetString);
    w.Overlay(277, "DressTightTop_Corset_Overlay.png");
    // Repeats the second layer on top of the overlay. This is the item's fourth and last place, so
    // no further layer would be kept.
    w.Colour(277, corsetString);
    const struct {
        const char* cut;
        const char* icon; // between "DRESS_" and the design
        // The id of the cut's first design; the others follow by position. Six designs from 281
        // reach 286, and the next cut starts at 287. Adding a design would run into the next cut's
        // ids, and inserting one would shift the ids that looks have stored.
        int32_t firstId;
        std::vector<const char*> designs; // "" for the one-colour dress
    } cuts[] = {
        {"Corset", "CORSET", 278, {"Flowers", "Gingko", "Swirls"}},
        {"Halter", "HALTER", 281, {"", "Bats", "Floral", "FloralB", "Gingko", "Swirls"}},
        {"Highneck", "HIGHNECK", 287, {"", "Floral", "FloralB", "Gingko", "Swirls"}},
        {"Mandarin", "MANDARIN", 292, {"", "Bats", "Floral", "FloralB", "Gingko", "Swirls"}},
        {"Straps", "STRAPS", 298, {"", "Bats", "Floral", "FloralB", "Gingko", "Swirls"}},
        {"Vneck", "VNECK", 304, {"", "Bats", "Floral", "FloralB", "Gingko", "Swirls"}},
    };
    for (const auto& cut : cuts) {
        const std::string name = cut.cut;
        int32_t id = cut.firstId;
        for (const char* design : cut.designs) {
            const std::string word = design;
            // Only the icon name is in capitals; the layer name keeps the word as written.
            // "FloralB" becomes "FLORALB" for the icon. Just a to z are changed, which is enough
            // for these words and does not depend on the locale.
            std::string upper;
            for (char ch : word)
                upper += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
            const std::string icon =
                std::string("DRESS_") + cut.icon + "_" + (word.empty() ? std::string("ONE_COLOR") : upper) + ".jpg";
            std::vector<std::string> layers;
            // An empty word leaves the list empty, so the one-colour dress gets two layers and a
            // patterned one three. For "Halter", item 281 is plain and item 282 adds
            // "DressTightTop_HalterBats_Pattern.png".
            if (!word.empty()) layers.push_back("DressTightTop_" + name + word + "_Pattern.png");
            w.Patterned(id, ClothingCategoryTightTopDress, icon, "DressTightTop_" + name + "_Pattern.png", kFull,
                        layers, "DressTightTop_" + name + "_Overlay.png");
            // Must advance for every design, the empty one included, or later designs would share
            // an id and look-ups would find only the first.
            ++id;
        }
    }
}

// --- shoes ----------------------------------------------------------------------------------------

void AddShoes(GarmentWriter& w) {
    w.Patterned(259, ClothingCategoryWesternBoots, "COWBOYBOOTS_REG_TWO_COLOR.jpg", "CowboyBoots_BC_Pattern.png", kFull,
                {"CowboyBoots_1_Pattern.png"}, "CowboyBoots_Reg_Overlay.png");
    // Shares the base of 259 but has its own design and overlay, so the two boots differ only in
    // the layers above the base.
    w.Patterned(366, ClothingCategoryWesternBoots, "COWBOYBOOTS_WESTERN.jpg", "CowboyBoots_BC_Pattern.png", kFull,
                {"CowboyBoots_West_1_Pattern.png"}, "CowboyBoots_West_Overlay.png");

    const struct {
        int32_t id;
        const char* icon;
        const char* style;
    } heels[] = {
        {367, "HIGHHEELS_CLOSEDTOE.jpg", "HighHeels_ClosedToe"},
        {368, "HIGHHEELS_OPENTOE.jpg", "HighHeels_OpenToe"},
        {369, "HIGHHEELS_STRAPY.jpg", "HighHeels_Strapy"},
    };
    // For these heels the numbered image "_1_Pattern.png" is the base itself, not a design over
    // one. The heels in the next table take a "_Diffuse.png" base instead, which is why there are
    // two tables.
    for (const auto& row : heels)
        w.Patterned(row.id, ClothingCategoryHighHeels, row.icon, std::string(row.style) + "_1_Pattern.png", kFull, {},
                    std::string(row.style) + "_Overlay.png");
    const struct {
        int32_t id;
        const char* icon;
        const char* style;
    } tops[] = {
        {718, "HIGHHEELS_CLOSEDTOP.jpg", "HighHeels_CloseTop"},
        {719, "HIGHHEELS_CLOSEDTOP_HEART.jpg", "HighHeels_CloseTop"},
        {720, "HIGHHEELS_OPENTOP.jpg", "HighHeels_OpenTop"},
        {721, "HIGHHEELS_STRAPTOP1.jpg", "HighHeels_StrapTop1"},
        {722, "HIGHHEELS_STRAPTOP2.jpg", "HighHeels_StrapTop2"},
        {723, "HIGHHEELS_STRAPTOP3.jpg", "HighHeels_StrapTop3"},
        {724, "HIGHHEELS_STRINGTOP.jpg", "HighHeels_StringTop"},
    };
    for (const auto& row : tops) {
        std::vector<std::string> designs;
        // Items 718 and 719 share a style and so the same base and overlay; the heart is the one
        // extra layer that sets 719 apart. The test is on the id because the style cannot tell
        // them apart.
        if (row.id == 719) designs.push_back("HighHeels_CloseTop_Heart.png");
        w.Patterned(row.id, ClothingCategoryHighHeels, row.icon, std::string(row.style) + "_Diffuse.png", kFull,
                    designs, std::string(row.style) + "_Overlay.png");
    }
    w.Patterned(310, ClothingCategoryHighHeelBoots, "HIGHHEELBOOT_ONE_COLOR.jpg", "HighHeelBoots_BC_Pattern.png", kFull,
                {"HighHeelBoots_1_Pattern.png"}, "HighHeelBoots_Reg_Overlay.png");

    // Sandals: 362 and 364 are two colourable parts and an overlay.
    w.Item(362, ClothingCategorySandals, "SANDLES_THONG.jpg");
    w.Colour(362, "Sandles_Thong_1_Pattern.png");
    w.Colour(362, "Sandles_Thong_2_Pattern.png");
    w.Overlay(362, "Sandles_Thong_Overlay.png");
    w.Patterned(363, ClothingCategorySandals, "SANDLES_FLIPFLOP.jpg", "Sandles_FlipFlop_BC_Pattern.png", kFull, {},
                "Sandles_FlipFlop_Overlay.png");
    w.Item(364, ClothingCategorySandals, "SANDLES_REGULAR.jpg");
    w.Colour(364, "Sandles_Reg_1_Pattern.png");
    w.Colour(364, "Sandles_Reg_2_Pattern.png");
    w.Overlay(364, "Sandles_Reg_Overlay.png");
    w.Patterned(365, ClothingCategorySandals, "SANDLES_STRAPY.jpg", "Sandles_Strapy_BC_Pattern.png", kFull, {},
                "Sandles_Strapy_Overlay.png");

    // Passes the shoe rectangle for the designs too, since Patterned would otherwise spread the
    // rubber and laces over the full square and out of line with the base. Base, two designs and
    // overlay fill all four layers.
    w.Patterned(359, ClothingCategorySportShoes, "HIGHTOPS_REGULAR.jpg", "HighTops_Diffuse.png", kHighTopsRect,
                {"HighTops_Rubber_Pattern.png", "HighTops_Laces_Pattern.png"}, "HighTops_Overlay.png", kHighTopsRect,
                kHighTopsRect);
    w.Patterned(360, ClothingCategorySportShoes, "TENNISSHOES_REGULAR.jpg", "TennisShoes_DiffuseBase.png",
                kTennisShoesRect, {"TennisShoes_DiffuseStripes.png", "TennisShoes_Laces_Pattern.png"},
                "TennisShoes_Overlay.png", kTennisShoesRect, kTennisShoesRect);
}

} // namespace

// The order of these calls sets the order in which the items are listed, not how they are found,
// as look-ups go by id. An id must still be unique across all groups: layers meant for a later
// duplicate would go to the first item with that id.
void ClothingCatalogue::BuildGarments() {
    GarmentWriter w(*this);
    AddBasicShirts(w);
    AddFixedBottomsAndShoes(w);
    AddUniforms(w);
    AddCamisoles(w);
    AddPolos(w);
    AddLongSleeves(w);
    AddTShirts(w);
    AddSweaters(w);
    AddSuits(w);
    AddTightTops(w);
    AddHoodies(w);
    AddTrousers(w);
    AddSkirts(w);
    AddDresses(w);
    AddShoes(w);
}
