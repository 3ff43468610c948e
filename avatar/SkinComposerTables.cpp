/*
 * Holds the image names that a skin composition looks up by index. Each array is flat: the make-up
 * tables fold several choices into one index, with the colour running fastest, while the two
 * preset tables run in parallel and share an index. The order of the entries is therefore the
 * contract with whoever computes the index, and moving one entry silently selects another image.
 * The header has to be included here because a const array at namespace scope is local to its
 * source file unless an extern declaration comes first.
 */
#include "avatar/SkinComposerTables.h"

// Size and colour count from 0. A female, medium brow of colour 3 is 30 + 10 + 3 = 43,
// "F_BrowColor04M.png".
const char* const BrowImageNames[60] = {
    "M_BrowColor01S.png", "M_BrowColor02S.png", "M_BrowColor03S.png", "M_BrowColor04S.png", "M_BrowColor05S.png",
    "M_BrowColor06S.png", "M_BrowColor07S.png", "M_BrowColor08S.png", "M_BrowColor09S.png", "M_BrowColor10S.png",
    "M_BrowColor01M.png", "M_BrowColor02M.png", "M_BrowColor03M.png", "M_BrowColor04M.png", "M_BrowColor05M.png",
    "M_BrowColor06M.png", "M_BrowColor07M.png", "M_BrowColor08M.png", "M_BrowColor09M.png", "M_BrowColor10M.png",
    "M_BrowColor01L.png", "M_BrowColor02L.png", "M_BrowColor03L.png", "M_BrowColor04L.png", "M_BrowColor05L.png",
    "M_BrowColor06L.png", "M_BrowColor07L.png", "M_BrowColor08L.png", "M_BrowColor09L.png", "M_BrowColor10L.png",
    "F_BrowColor01S.png", "F_BrowColor02S.png", "F_BrowColor03S.png", "F_BrowColor04S.png", "F_BrowColor05S.png",
    "F_BrowColor06S.png", "F_BrowColor07S.png", "F_BrowColor08S.png", "F_BrowColor09S.png", "F_BrowColor10S.png",
    "F_BrowColor01M.png", "F_BrowColor02M.png", "F_BrowColor03M.png", "F_BrowColor04M.png", "F_BrowColor05M.png",
    "F_BrowColor06M.png", "F_BrowColor07M.png", "F_BrowColor08M.png", "F_BrowColor09M.png", "F_BrowColor10M.png",
    "F_BrowColor01L.png", "F_BrowColor02L.png", "F_BrowColor03L.png", "F_BrowColor04L.png", "F_BrowColor05L.png",
    "F_BrowColor06L.png", "F_BrowColor07L.png", "F_BrowColor08L.png", "F_BrowColor09L.png", "F_BrowColor10L.png",
};

// Colour 0 has no entry, since it would give index -1.
const char* const LipImageNames[5] = {
    "LipColor01.png", "LipColor02.png", "LipColor03.png", "LipColor04.png", "LipColor05.png",
};

// Strength counts from 1 but colour from 0: strength 3 with colour 1 is 5 x 2 + 1 = 11,
// "BlushColor02_75.png". Strength 0 would index before the array.
const char* const BlushImageNames[20] = {
    "BlushColor01_25.png",  "BlushColor02_25.png",  "BlushColor03_25.png",  "BlushColor04_25.png",
    "BlushColor05_25.png",  "BlushColor01_50.png",  "BlushColor02_50.png",  "BlushColor03_50.png",
    "BlushColor04_50.png",  "BlushColor05_50.png",  "BlushColor01_75.png",  "BlushColor02_75.png",
    "BlushColor03_75.png",  "BlushColor04_75.png",  "BlushColor05_75.png",  "BlushColor01_100.png",
    "BlushColor02_100.png", "BlushColor03_100.png", "BlushColor04_100.png", "BlushColor05_100.png",
};

// Counted like the blush but with ten colours per strength: strength 2 with colour 4 is 10 + 4 =
// 14, "ShadowColor05_50.png".
const char* const ShadowImageNames[40] = {
    "ShadowColor01_25.png",  "ShadowColor02_25.png",  "ShadowColor03_25.png",  "ShadowColor04_25.png",
    "ShadowColor05_25.png",  "ShadowColor06_25.png",  "ShadowColor07_25.png",  "ShadowColor08_25.png",
    "ShadowColor09_25.png",  "ShadowColor10_25.png",  "ShadowColor01_50.png",  "ShadowColor02_50.png",
    "ShadowColor03_50.png",  "ShadowColor04_50.png",  "ShadowColor05_50.png",  "ShadowColor06_50.png",
    "ShadowColor07_50.png",  "ShadowColor08_50.png",  "ShadowColor09_50.png",  "ShadowColor10_50.png",
    "ShadowColor01_75.png",  "ShadowColor02_75.png",  "ShadowColor03_75.png",  "ShadowColor04_75.png",
    "ShadowColor05_75.png",  "ShadowColor06_75.png",  "ShadowColor07_75.png",  "ShadowColor08_75.png",
    "ShadowColor09_75.png",  "ShadowColor10_75.png",  "ShadowColor01_100.png", "ShadowColor02_100.png",
    "ShadowColor03_100.png", "ShadowColor04_100.png", "ShadowColor05_100.png", "ShadowColor06_100.png",
    "ShadowColor07_100.png", "ShadowColor08_100.png", "ShadowColor09_100.png", "ShadowColor10_100.png",
};

// Three groups of four, cheek, chin and lip, each in the order LT, RT, LB, RB; position 6 is 4 +
// 2, "BM_ChinLB.dds".
const char* const BlendMapNames[12] = {
    "BM_CheekLT.dds", "BM_CheekRT.dds", "BM_CheekLB.dds", "BM_CheekRB.dds", "BM_ChinLT.dds", "BM_ChinRT.dds",
    "BM_ChinLB.dds",  "BM_ChinRB.dds",  "BM_LipLT.dds",   "BM_LipRT.dds",   "BM_LipLB.dds",  "BM_LipRB.dds",
};

// The order must match SkinPresetOutfitImages, and SkinPresetWithSecondName (6) must go on
// pointing at "PitBoss".
const char* const SkinPresetNames[SkinPresetCount] = {
    "CasinoHost", "Dealer", "Cashier", "Bartender", "Waitress", "Doorman", "PitBoss",
};

const char* const SkinPresetOutfitImages[SkinPresetCount] = {
    "Preset_CasinoHost.png", "Preset_Dealer.png",  "Preset_Cashier.png", "Preset_Bartender.png",
    "Preset_Waitress.png",   "Preset_Doorman.png", "Preset_PitBoss.png",
};

// Differs from entry 6 only by the space, so an exact comparison needs both spellings.
const char* const SkinPresetSecondName = "Pit Boss";
