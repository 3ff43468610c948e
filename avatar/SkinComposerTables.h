#pragma once
// Constant tables of the skin composition: the image names of the face make-up, the beauty-mark
// blend maps and the preset characters. Every entry follows its table's rule, so an entry can be
// told from its index.

// Eyebrows: 30 x (1 female, 0 male) + 10 x brow size (small, medium, large) + brow colour;
// "M_BrowColor01S.png" .. "F_BrowColor10L.png".
extern const char* const BrowImageNames[60];
// Lipstick: colour 1..5 is entry colour - 1; "LipColor01.png" .. "LipColor05.png".
extern const char* const LipImageNames[5];
// Blush: 5 x (strength - 1) + colour; "BlushColor01_25.png" .. "BlushColor05_100.png".
extern const char* const BlushImageNames[20];
// Eye shadow: 10 x (strength - 1) + colour; "ShadowColor01_25.png" .. "ShadowColor10_100.png".
extern const char* const ShadowImageNames[40];
// The beauty mark's blend maps by position 0..11.
extern const char* const BlendMapNames[12];

// The preset characters: an identity name and the one outfit image that covers the whole canvas.
// A preset's face is painted like any other; its clothes are the outfit.
constexpr int SkinPresetCount = 7;
extern const char* const SkinPresetNames[SkinPresetCount];
extern const char* const SkinPresetOutfitImages[SkinPresetCount];
// One preset is also known to players by a second spelling of its name.
constexpr int SkinPresetWithSecondName = 6;
extern const char* const SkinPresetSecondName;
