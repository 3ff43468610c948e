// Minimal stand-in until the 3D avatar subsystem is built.
#include "avatar/Casino3DCharacter.h"

#include <algorithm>
#include <iterator>

void Casino3DCharacter::SetDefaultLook(bool isMale) {
    male = isMale;
    bodyValue = DefaultBodyValue;
    std::fill(std::begin(lookValues), std::end(lookValues), 0);
    // Outfit piece 0 of every slot and the first colour of every palette.
    std::fill(std::begin(outfitValues), std::end(outfitValues), 0);
    std::fill(std::begin(appearanceValues), std::end(appearanceValues), 0);
    outfitExtra = 0;
}

void Casino3DCharacter::SetDefaultMaleLook() {
    SetDefaultLook(true);
}

void Casino3DCharacter::SetDefaultFemaleLook() {
    SetDefaultLook(false);
}
