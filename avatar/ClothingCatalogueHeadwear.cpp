// The wardrobe's hairstyles, glasses and hats: the 285 items the avatar attaches to its head as
// meshes. None of them has layers.
//
// Glasses and hats of one model share a mesh and differ in material. Unless a model says
// otherwise, an item's icon is "Icon_", the model's sex mark, the model name (its mesh without
// ".mesh"), the variant and ".png", and its material is the model name, the variant and "Sh";
// the model's base variant has the material model name + "Sh" alone.
#include "avatar/ClothingCatalogue.h"

#include "avatar/ClothingCategory.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using NameRule = std::function<std::string(const std::string& variant, bool baseVariant)>;

// One mesh and the run of items made from it. The tables below fill it by position, so the order
// of the fields is part of every table entry.
struct Model {
    // Variant i gets the id firstId + i, so a longer variant list runs into the ids of the next
    // model unless there is a gap.
    int32_t firstId;
    int32_t category;
    std::string mesh; // "BaseballCap.mesh"
    // Goes into the common icon name only. The mesh stays without it, because
    // ClothingItem::GetWornMeshName adds the prefix for the wearer's sex.
    std::string mark; // "M_", "F_" or ""
    // The position sets the id, so append or replace with care: inserting or sorting renumbers the
    // items behind. An empty string is a valid variant and adds one item; an empty list adds none.
    std::vector<std::string> variants;
    int baseVariant;   // the variant whose material is the model name + "Sh"; -1 none
    // A nullptr in the tables makes an empty std::function, which AddModel tests before calling. A
    // rule returns the whole name, including prefix and ending.
    NameRule icon;     // empty: the common rule
    NameRule material; // empty: the common rule
};

// Cuts the five characters of ".mesh" without checking for them: "BaseballCap.mesh" has 16
// characters and gives the first 11, "BaseballCap". The mesh name must therefore end that way.
std::string ModelName(const Model& m) {
    return m.mesh.substr(0, m.mesh.size() - 5);
}

// Adds one item per variant, all with the same mesh and category. For Beret.mesh from 493, variant
// 1 "Green" becomes id 494 with "Icon_BeretGreen.png" and "BeretGreenSh".
void AddModel(ClothingCatalogue& c, const Model& m) {
    const std::string model = ModelName(m);
    for (size_t i = 0; i < m.variants.size(); ++i) {
        const std::string& variant = m.variants[i];
        // The index is made signed for the comparison, so a baseVariant of -1, as the gambler hats
        // use, matches no variant.
        const bool base = static_cast<int>(i) == m.baseVariant;
        const std::string icon = m.icon ? m.icon(variant, base) : "Icon_" + m.mark + model + variant + ".png";
        // A model's own rule takes precedence even for the base variant; it gets the flag and must
        // handle it itself if the base material is named differently.
        const std::string material =
            m.material ? m.material(variant, base) : (base ? model + "Sh" : model + variant + "Sh");
        c.AddItem(m.firstId + static_cast<int32_t>(i), m.category, icon, m.mesh, material, std::string());
    }
}

// --- glasses --------------------------------------------------------------------------------------

void AddGlasses(ClothingCatalogue& c) {
    const int32_t glasses = ClothingCategoryGlasses;
    // Ids 380 to 383. The first, "GoldBlack", is the base and gets "AviatorSunglassesSh"; 381 gets
    // "AviatorSunglassesGoldGoldSh".
    AddModel(c, {380,
                 glasses,
                 "AviatorSunglasses.mesh",
                 "M_",
                 {"GoldBlack", "GoldGold", "SilverBlack", "SilverGold"},
                 0,
                 nullptr,
                 nullptr});

    // Four of the big frames are plain glasses and named so.
    auto isPlainBigframe = [](const std::string& v) {
        // Whole names are compared, so "Red" is plain while "RedBlue" and "RedRed" stay
        // sunglasses.
        return v == "Black" || v == "Marble" || v == "Red" || v == "White";
    };
    // Ids 384 to 395, all on the sunglasses mesh; only the icon and material names tell plain
    // glasses from sunglasses.
    AddModel(c, {384,
                 glasses,
                 "BigframeSunglasses.mesh",
                 "F_",
                 {"BlackBlue", "Black", "Marble", "Red", "White", "BlackRed", "MarbleBlue", "MarbleRed", "RedBlue",
                  "RedRed", "WhiteBlue", "WhiteRed"},
                 0,
                 [isPlainBigframe](const std::string& v, bool) {
                     // The plain names have an underscore before the variant and the others have
                     // none: 385 gives "Icon_F_BigframeGlasses_Black.png", 384 gives
                     // "Icon_F_BigframeSunglassesBlackBlue.png".
                     return isPlainBigframe(v) ? "Icon_F_BigframeGlasses_" + v + ".png"
                                               : "Icon_F_BigframeSunglasses" + v + ".png";
                 },
                 [isPlainBigframe](const std::string& v, bool base) {
                     // Tested before the base flag, which is harmless as the base variant
                     // "BlackBlue" is not a plain one. Id 385 gets "BigframeGlassesBlackSh".
                     if (isPlainBigframe(v)) return "BigframeGlasses" + v + "Sh";
                     // The literal is wrapped in std::string because every return of a lambda
                     // without a stated return type must have the same type.
                     return base ? std::string("BigframeSunglassesSh") : "BigframeSunglasses" + v + "Sh";
                 }});
    // The single empty variant yields one item whose names carry no suffix:
    // "Icon_M_ShieldSunglasses.png" and "ShieldSunglassesSh".
    AddModel(c, {396, glasses, "ShieldSunglasses.mesh", "M_", {""}, 0, nullptr, nullptr});
    // Ids 397 to 402. The tinted versions are ordinary variants of the same mesh, so 400 gets
    // "BoxFramesSunglassesBlueSh".
    AddModel(c, {397,
                 glasses,
                 "BoxFrames.mesh",
                 "F_",
                 {"Blue", "Green", "Red", "SunglassesBlue", "SunglassesGreen", "SunglassesRed"},
                 0,
                 nullptr,
                 nullptr});
    AddModel(c, {403,
                 glasses,
                 "BugEyeSunglasses.mesh",
                 "F_",
                 {"ShutterShadeBlack", "ShutterShadeRed", "Variation1", "Variation2"},
                 0,
                 nullptr,
                 nullptr});
    // Ids 407 to 416, ten variants that fill the gap up to the round frames at 417 exactly.
    AddModel(c, {407,
                 glasses,
                 "HornRimmedFrames.mesh",
                 "F_",
                 {"Black", "Blue", "ClearLensBlack", "ClearLensBlue", "ClearLensGreen", "ClearLensRed",
                  "ClearLensWhite", "Green", "Red", "White"},
                 0,
                 nullptr,
                 nullptr});
    // Shared by two models of six ids each. A seventh name would push the round frames into 423,
    // where the oval ones start, and the oval ones into 429, the first star glasses.
    const std::vector<std::string> frameVariants = {"Black",           "Gold",           "Silver",
                                                    "SunglassesBlack", "SunglassesGold", "SunglassesSilver"};
    AddModel(c, {417, glasses, "RoundFrames.mesh", "F_", frameVariants, 0, nullptr, nullptr});
    AddModel(c, {423, glasses, "OvalFrames.mesh", "M_", frameVariants, 0, nullptr, nullptr});
    AddModel(
        c, {429, glasses, "StarGlasses.mesh", "F_", {"Blue", "Gold", "Purple", "Red", "Silver"}, 0, nullptr, nullptr});
    // Ids 434 to 436; the hairstyles start at 437, so there is no room for another variant here.
    AddModel(
        c,
        {434, glasses, "WraparoundSunglasses.mesh", "M_", {"Black", "GreenLens", "OrangeLens"}, 0, nullptr, nullptr});

    // Its id, 471, lies outside the runs of real glasses, and with an empty mesh name
    // GetWornMeshName returns an empty string.
    c.AddItem(ClothingItemNoGlasses, glasses, "Icon_NoGlasses.jpg", "", "", "");

    // The plain glasses of the built-in styles, male then female, each in brown and black.
    const struct {
        const char* mesh;
        // Used in icon and material names. The female meshes are numbered instead, with 3 paired
        // with C, 2 with B and 1 with A.
        const char* letter;
    } male[] = {{"GlassesC.mesh", "C"}, {"GlassesB.mesh", "B"}, {"GlassesA.mesh", "A"}},
      female[] = {{"Fem_Glasses_3.mesh", "C"}, {"Fem_Glasses_2.mesh", "B"}, {"Fem_Glasses_1.mesh", "A"}};
    const char* const colours[2] = {"Brown", "Black"};
    // Counts on through both loops, styles outside and colours inside: male 727 to 732, female 733
    // to 738. GlassesC is 727 in brown and 728 in black. Another style or colour would reach 739,
    // which AddHats uses.
    int32_t id = 727;
    for (const auto& style : male)
        for (const char* colour : colours)
            c.AddItem(id++, glasses, std::string("Icon_Glasses_M") + style.letter + "_" + colour + ".png", style.mesh,
                      std::string("MaleGlasses") + style.letter + colour, "");
    // These mesh names already start with "Fem_", so they are worn unchanged by either sex,
    // whereas "GlassesC.mesh" above becomes "M_GlassesC.mesh" or "F_GlassesC.mesh".
    for (const auto& style : female)
        for (const char* colour : colours)
            c.AddItem(id++, glasses, std::string("Icon_Glasses_F") + style.letter + "_" + colour + ".png", style.mesh,
                      std::string("FemaleGlasses") + style.letter + colour, "");
}

// --- hair -----------------------------------------------------------------------------------------

void AddHair(ClothingCatalogue& c) {
    // Hair is written out row by row because its icon, mesh and material names follow no common
    // pattern: 446 pairs a LongFeathered icon with a BushyParted mesh.
    const struct {
        // Stated on each row instead of counted, so removing a row leaves the other ids as they
        // are.
        int32_t id;
        const char* icon;
        // A complete file name with its sex prefix, since GetWornMeshName returns hair meshes
        // unchanged. It is empty for the bald entry, which has nothing to attach.
        const char* mesh;
        // Several rows may share one: the four afros, 437, 438, 455 and 456, all use "Afro_Hair"
        // on different meshes.
        const char* material;
    } rows[] = {
        {437, "Icon_F_Afro.png", "F_Hair_Afro.mesh", "Afro_Hair"},
        {438, "Icon_F_AfroBig.png", "F_Hair_AfroBig.mesh", "Afro_Hair"},
        {439, "Icon_F_Beehive.png", "F_Hair_Beehive.mesh", "F_Beehive_Hair"},
        {440, "Icon_F_BobShort.png", "F_Hair_BobShort.mesh", "F_BobShort_Hair"},
        {441, "Icon_F_Bunhair.png", "Fem_Hair_Bun.mesh", "FemaleHairBun"},
        {442, "Icon_F_Pigtails.png", "F_Hair_Pigtails.mesh", "F_Pigtails_Hair"},
        {443, "Icon_F_Crop.png", "F_Hair_Crop.mesh", "F_Crop_Hair"},
        {444, "Icon_F_Eurohawk.png", "F_Hair_Eurohawk.mesh", "Eurohawk_Hair"},
        {445, "Icon_F_Knots.png", "F_Hair_NubianKnots.mesh", "NubianKnots_Hair"},
        {446, "Icon_F_LongFeathered.png", "F_Hair_BushyParted.mesh", "F_BushParted_Hair"},
        {447, "Icon_F_LongStraight.png", "F_Hair_LongParted.mesh", "F_LongParted_Hair"},
        {448, "Icon_F_Mohawk.png", "F_Hair_Mohawk.mesh", "Mohawk_Hair"},
        {449, "Icon_F_Ponytail.png", "Fem_Hair_Ponytail.mesh", "FemaleHairPony"},
        {450, "Icon_F_Ponytail2.png", "Fem_Hair_PonytailB.mesh", "FemaleHairPony2"},
        {451, "Icon_F_ShagLayered.png", "F_Hair_Shag.mesh", "F_Shag_Hair"},
        {452, "Icon_F_Shorthair.png", "Fem_Hair_Short.mesh", "FemaleHairShort"},
        {453, "Icon_F_Wavyhair.png", "Fem_Hair_Wavy_Long.mesh", "FemaleHairWavy"},
        {454, "Icon_F_StraightHair.png", "Fem_Hair_Wavy_Short.mesh", "FemaleHairStraight"},
        {455, "Icon_M_Afro.png", "M_Hair_Afro.mesh", "Afro_Hair"},
        {456, "M_Icon_AfroBig.png", "M_Hair_AfroBig.mesh", "Afro_Hair"},
        {457, "Icon_M_BushyParted.png", "M_Hair_BushyParted.mesh", "M_BushyParted_Hair"},
        {458, "Icon_M_Emo.png", "M_Hair_Emo.mesh", "M_Emo_Hair"},
        {459, "Icon_M_Eurohawk.png", "M_Hair_Eurohawk.mesh", "Eurohawk_Hair"},
        {460, "Icon_M_FauxHigh.png", "M_Hair_Fauxhigh.mesh", "M_Fauxhigh_Hair"},
        {461, "Icon_M_FauxLow.png", "M_Hair_FauxLow.mesh", "M_Fauxlow_Hair"},
        {462, "Icon_M_Knots.png", "M_Hair_NubianKnots.mesh", "NubianKnots_Hair"},
        {463, "Icon_M_LongStraight.png", "M_Hair_LongStraight.mesh", "M_LongStraight_Hair"},
        {464, "Icon_M_Mohawk.png", "M_Hair_Mohawk.mesh", "Mohawk_Hair"},
        {465, "Icon_M_PartedHair.png", "M_Hair_PartedA.mesh", "MaleHairParted"},
        {466, "Icon_M_BaldingHair.png", "M_Hair_Balding.mesh", "MaleHairBalding"},
        {467, "Icon_M_ShortHair.png", "M_Hair_Default.mesh", "MaleHairShort"},
        {468, "Icon_M_ShortParted.png", "M_Hair_ShortParted.mesh", "M_ShortParted_Hair"},
        {469, "Icon_M_SpikedHair.png", "M_Hair_PartedB.mesh", "MaleHairSpiked"},
        {ClothingItemBald, "Icon_M_Bald.png", "", ""},
    };
    for (const auto& row : rows)
        c.AddItem(row.id, ClothingCategoryHair, row.icon, row.mesh, row.material, "");
}

// --- hats -----------------------------------------------------------------------------------------

void AddHats(ClothingCatalogue& c) {
    // The category cannot be told from an id range: caps lie at 472 to 492 and again at 593 to
    // 615, with other kinds between them.
    const int32_t cap = ClothingCategoryCap;
    const int32_t western = ClothingCategoryWesternHat;
    const int32_t novelty = ClothingCategoryNoveltyHat;
    const int32_t hat = ClothingCategoryHat;

    // Ids 472 to 492. The sex mark is empty, so 473 has "Icon_BaseballCapBlue.png", yet the worn
    // mesh still becomes "M_BaseballCap.mesh" or "F_BaseballCap.mesh".
    AddModel(c, {472,
                 cap,
                 "BaseballCap.mesh",
                 "",
                 {"Black",    "Blue",        "Camouflage",   "DarkOrange", "DarkPurple", "DarkRed",     "DarkYellow",
                  "Gray",     "Green",       "LeopardPrint", "LightBlue",  "LightGreen", "LightOrange", "LightPurple",
                  "LightRed", "LightYellow", "Orange",       "Purple",     "Red",        "White",       "Yellow"},
                 0,
                 nullptr,
                 nullptr});
    AddModel(c, {493,
                 hat,
                 "Beret.mesh",
                 "",
                 {"Brown", "Green", "PlaidBrown", "Black", "Blue", "Gray", "Khaki", "LightBlue", "Red"},
                 0,
                 nullptr,
                 nullptr});
    // Ids 502 to 514. The list is not alphabetical, and sorting it would move "ZebraPrint" away
    // from 508.
    AddModel(c, {502,
                 hat,
                 "BucketHat.mesh",
                 "",
                 {"Camouflage", "CowPrint", "DarkBrown", "Denim", "Khaki", "LeopardPrint", "ZebraPrint", "TigerPrint",
                  "Gray", "Olive", "Purple", "Red", "Yellow"},
                 0,
                 nullptr,
                 nullptr});
    // Ids 515 to 524. The base is the second variant, "Denim", at 516.
    AddModel(c, {515,
                 hat,
                 "CabbieHat.mesh",
                 "",
                 {"Blue", "Denim", "EarthTones", "Maroon", "RastaColors", "Green", "Orange", "Purple", "Red", "Yellow"},
                 1,
                 [](const std::string& v, bool) { return "Icon_WomensCabbieHat" + v + ".png"; },
                 [](const std::string& v, bool base) {
                     // Only the base lacks "Knitted": 516 gets "CabbieHatSh", while 515 gets
                     // "CabbieHatKnittedBlueSh".
                     return base ? std::string("CabbieHatSh") : "CabbieHatKnitted" + v + "Sh";
                 }});

    // Three cowboy hat models; the model letter follows the variant in the material's name.
    const std::vector<std::string> cowboy = {"CowPrint",
                                             "Crosshatch",
                                             "DarkLeather",
                                             "LightLeather",
                                             "LightLeatherLeopardTrim",
                                             "DarkLeatherLeopardTrim",
                                             "CrosshatchLeopardTrim",
                                             "DarkLeatherWStarBuckle",
                                             "LightLeatherWStarBuckle"};
    const struct {
        int32_t firstId;
        const char* letter;
        // How many names to take from the front of the cowboy list; it must not exceed the nine
        // there, or the copy below would read past the end. Model C takes four, up to
        // "LightLeather", for ids 543 to 546.
        size_t variants;
    } cowboyModels[] = {{525, "A", 9}, {534, "B", 9}, {543, "C", 4}};
    for (const auto& m : cowboyModels) {
        const std::string letter = m.letter;
        AddModel(c, {m.firstId, western, "CowboyHat" + letter + ".mesh", "",
                     std::vector<std::string>(cowboy.begin(), cowboy.begin() + static_cast<long>(m.variants)), 0,
                     nullptr, [letter](const std::string& v, bool base) {
                         // Id 526, "Crosshatch" on model A, gets "CowboyHatCrosshatchASh". Its
                         // icon keeps the common order, with the letter first:
                         // "Icon_CowboyHatACrosshatch.png".
                         return base ? "CowboyHat" + letter + "Sh" : "CowboyHat" + v + letter + "Sh";
                     }});
    }

    // Ids 547 to 556, with "Brown" at 548 as the base. Icons say "DrivingHat" while mesh and
    // materials say "DrivingCap", so only the icon needs a rule.
    AddModel(c, {547,
                 hat,
                 "DrivingCap.mesh",
                 "",
                 {"BlueHoundstooth", "Brown", "BrownHoundstooth", "PlaidBlue", "PlaidBrown", "PlaidGray", "DarkGray",
                  "Green", "Purple", "Red"},
                 1,
                 [](const std::string& v, bool) { return "Icon_DrivingHat" + v + ".png"; },
                 nullptr});
    AddModel(
        c,
        {557, hat, "Fedora.mesh", "", {"Black", "Brown", "BrownHoundstooth", "Green", "White"}, 0, nullptr, nullptr});
    AddModel(c, {562,
                 hat,
                 "FloppyBrimHat.mesh",
                 "",
                 {"Denim", "Floral", "Purple", "Red", "Black", "BlueWBand", "Brown", "Green", "PinkWBand"},
                 0,
                 nullptr,
                 nullptr});
    // Ids 571 to 584. Plain and striped versions alternate in the middle of the list, so a
    // colour's striped version follows it by one id, as 573 "Yellow" and 574 "YellowStriped".
    AddModel(c, {571,
                 hat,
                 "FloppyBucketHat.mesh",
                 "",
                 {"Denim", "Rattan", "Yellow", "YellowStriped", "Brown", "BrownStriped", "Green", "GreenStriped", "Red",
                  "RedStriped", "BluePolkaDot", "PinkPolkaDot", "YellowPolkaDot", "RedPolkaDot"},
                 0,
                 nullptr,
                 nullptr});
    // The grey longshore cap's material is spelt "Grey" although its icon says "Gray".
    AddModel(c, {585,
                 hat,
                 "LongshoreCap.mesh",
                 "",
                 {"Blue", "Brown", "Gray", "Maroon", "Black", "Green", "Purple"},
                 0,
                 nullptr,
                 [](const std::string& v, bool base) {
                     // The base is handled first and returned as std::string, the type of the
                     // other return.
                     if (base) return std::string("LongshoreCapSh");
                     return "LongshoreCap" + (v == "Gray" ? std::string("Grey") : v) + "Sh";
                 }});
    c.AddItem(592, novelty, "Icon_PropBeanie.png", "PropBeanie.mesh", "PropBeanieSh", "");
    // Ids 593 to 615. The list has "DarkBlue" and "DarkGreen" in addition to the baseball cap's
    // colours, so offsets do not carry over: "Red" is 490 there and 613 here.
    AddModel(c, {593,
                 cap,
                 "TruckerCap.mesh",
                 "",
                 {"Black",      "Blue",       "Camouflage",  "DarkBlue",    "DarkGreen", "DarkOrange",
                  "DarkPurple", "DarkRed",    "DarkYellow",  "Gray",        "Green",     "LeopardPrint",
                  "LightBlue",  "LightGreen", "LightOrange", "LightPurple", "LightRed",  "LightYellow",
                  "Orange",     "Purple",     "Red",         "White",       "Yellow"},
                 0,
                 nullptr,
                 nullptr});
    c.AddItem(616, novelty, "Icon_VikingHelmet.png", "VikingHelmet.mesh", "VikingHelmetSh", "");
    // Gambler hats, on the third cowboy hat model.
    AddModel(c, {617,
                 hat,
                 "CowboyHatC.mesh",
                 "",
                 {"Black", "Purple", "White"},
                 -1,
                 [](const std::string& v, bool) { return "Icon_GamblerHat" + v + ".png"; },
                 [](const std::string& v, bool) { return "GamblerHat" + v + "Sh"; }});
    // Ids 620 to 623. The variant goes into the middle of the material name, so the empty one
    // gives "StovepipeHatSh" without a test of the base flag and "BlueBand" gives
    // "StovepipeBlueBandHatSh".
    AddModel(c, {620,
                 hat,
                 "StovepipeHat.mesh",
                 "",
                 {"", "BlueBand", "RedBand", "StPatricks"},
                 0,
                 [](const std::string& v, bool) { return "Icon_StovePipeHat" + v + ".png"; },
                 [](const std::string& v, bool) { return "Stovepipe" + v + "HatSh"; }});
    AddModel(c, {624,
                 hat,
                 "TiltedBrimHat1.mesh",
                 "",
                 {"BlackStriped", "Red", "RedPolkaDot", "TealPolkaDot", "WhiteStriped", "Blue", "Green", "Yellow"},
                 0,
                 nullptr,
                 [](const std::string& v, bool base) {
                     // The model number moves behind the variant: 625 gets "TiltedBrimHatRed1Sh",
                     // though its icon is "Icon_TiltedBrimHat1Red.png".
                     return base ? std::string("TiltedBrimHat1Sh") : "TiltedBrimHat" + v + "1Sh";
                 }});
    AddModel(c, {632,
                 hat,
                 "TiltedBrimHat2.mesh",
                 "",
                 {"Black", "Pink", "Blue", "Green", "Yellow", "Red", "Olive", "Purple"},
                 0,
                 nullptr,
                 [](const std::string& v, bool base) {
                     // Same pattern with 2, so "Red" at 637 gets "TiltedBrimHatRed2Sh" and stays
                     // distinct from the first model's red.
                     return base ? std::string("TiltedBrimHat2Sh") : "TiltedBrimHat" + v + "2Sh";
                 }});
    // Ids 640 to 643. Only the plain hat's material ends in "Sh"; the banded ones end in "Hat", as
    // "TopHatBlueBandHat" for 641.
    AddModel(c,
             {640,
              hat,
              "TopHat.mesh",
              "",
              {"", "BlueBand", "RedBand", "StPatricks"},
              0,
              nullptr,
              [](const std::string& v, bool base) { return base ? std::string("TopHatSh") : "TopHat" + v + "Hat"; }});
    // Ids 644 to 648, directly below the no-hat entry at 649, so the list cannot grow in place.
    AddModel(c, {644,
                 hat,
                 "WiseGuyHat.mesh",
                 "",
                 {"Black", "Brown", "BrownHoundstooth", "Green", "White"},
                 0,
                 nullptr,
                 nullptr});
    c.AddItem(ClothingItemNoHat, hat, "Icon_NoHats.jpg", "", "", "");
    // Added directly because its material ends in "_mat" and its icon is a .jpg. The id continues
    // after the last glasses, 738.
    c.AddItem(739, novelty, "Icon_PirateHat_Admeral.jpg", "PirateHat_Admeral.mesh", "PirateHat_Admeral_mat", "");
    // This item and the next differ only in id and icon. Which helmet mesh is worn depends on the
    // avatar's sex, not on which of the two was chosen.
    c.AddItem(740, novelty, "Icon_JadeHatMale.jpg", "JadeHelmet.mesh", "JadeHelmetSh", "");
    c.AddItem(741, novelty, "Icon_JadeHatFemale.jpg", "JadeHelmet.mesh", "JadeHelmetSh", "");
}

} // namespace

// The ids are fixed in the three tables and interlock, so check all three before taking a new one:
// glasses use 380 to 436, 471 and 727 to 738, hair 437 to 470, hats 472 to 649 and 739 to 741.
void ClothingCatalogue::BuildHeadwear() {
    AddGlasses(*this);
    AddHair(*this);
    AddHats(*this);
}
