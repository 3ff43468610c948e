// Minimal stand-in until the 3D avatar subsystem is built: only the look and identity fields the
// player roster copies, as plain members, and the two default looks.
#pragma once
#include <cstdint>
#include <string>

class Casino3DCharacter {
public:
    static constexpr int LookValueCount = 60;
    static constexpr int OutfitValueCount = 5;
    static constexpr int AppearanceValueCount = 18;
    static constexpr int AvatarTypeValueCount = 5;
    static constexpr int TrailingValueCount = 5;
    static constexpr int DefaultBodyValue = 50;

    // Morph weights zero, male, default outfit and colours.
    void SetDefaultMaleLook();
    // The same with the female defaults.
    void SetDefaultFemaleLook();

    std::string displayName;
    std::string playerName;
    int32_t characterId = 0;
    int32_t bodyValue = 0;
    int32_t lookValues[LookValueCount] = {};
    int32_t outfitValues[OutfitValueCount] = {};
    int32_t outfitExtra = 0;
    bool male = false;
    int32_t appearanceValues[AppearanceValueCount] = {};
    int64_t realWorldBalance = 0;
    int64_t dreamWorldBalance = 0;
    int32_t vipPoints = 0;
    uint8_t avatarBlock[16] = {}; // the first 8 bytes travel with the player record
    int32_t wagerMeter = 0;
    bool prizeMeterEnabled = false;
    int32_t diceRolls = 0;
    bool avatarChosen = false;
    int32_t avatarType = -1;
    int32_t avatarTypeValues[AvatarTypeValueCount] = {};
    int32_t trailingValues[TrailingValueCount] = {};

private:
    void SetDefaultLook(bool isMale);
};
