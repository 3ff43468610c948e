#pragma once
// One local player (or non-player character / casino staff member) as the roster keeps it.
// The fields marked "file" are stored in the player's record file; the rest live in memory only.
#include <cstdint>
#include <string>

// Selects the folder of a record file: the profile itself, its "NPCs" or its "CasinoStaff" folder.
enum PlayerRecordType : int {
    PlayerRecordTypePlayer = 0,
    PlayerRecordTypeNonPlayer = 1,
    PlayerRecordTypeCasinoStaff = 2,
};

class PlayerRecord {
public:
    static constexpr int LookValueCount = 60; // six groups of ten
    static constexpr int OutfitValueCount = 5;
    static constexpr int AppearanceValueCount = 18;
    static constexpr int AvatarTypeValueCount = 5;
    static constexpr int TrailingAvatarValueCount = 5;
    static constexpr int MaxNameLength = 31;

    // Back to the all-zero state (valid, empty name), as before a read.
    void Clear();

    int32_t playerId = 0;          // file (replaced by the id the file name gives)
    int32_t ownerId = 0;           // file; 1 for the profile's own players
    int64_t realWorldBalance = 0;  // file; cents
    int64_t dreamWorldBalance = 0; // file; cents
    int32_t vipPoints = 0;         // file
    bool valid = true;             // the record holds usable data
    // The file exists but could not be understood. Such a record is never offered as a player
    // and never written back, so whatever is on disk survives for repair.
    bool unreadable = false;
    std::string name;                                    // file; 1 to 31 characters
    // Memory only: the name made up for a record stored with an empty name, so that it is shown
    // but never written (while `name` still holds it, the file gets the empty name).
    std::string madeUpName;
    bool male = false;                                   // file
    int32_t bodyValue = 0;                               // file
    int32_t lookValues[LookValueCount] = {};             // file; the avatar's morph-pose settings
    int32_t outfitValues[OutfitValueCount] = {};         // file
    int32_t outfitExtra = 0;                             // memory only
    int32_t appearanceValues[AppearanceValueCount] = {}; // file; further outfit and colour values
    int32_t wagerMeter = 0;                              // file
    int32_t diceRolls = 0;                               // file; prize-vault dice rolls
    bool prizeMeterEnabled = false;                      // file
    uint8_t presenceFlags = 0;                           // memory only; read by the name tags
    bool avatarChosen = false;                           // file
    int32_t avatarType = 0;                              // file; -1 for new players
    int64_t avatarExtra = 0;                             // file; first 8 bytes of the character's avatar block
    // Memory only; handed to the character with the rest of the look.
    int32_t avatarTypeValues[AvatarTypeValueCount] = {};
    int32_t trailingAvatarValues[TrailingAvatarValueCount] = {};
};
