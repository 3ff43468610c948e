#pragma once
// The current player's options, one object for the whole process, stored per player in
// "../../SavedData/<profile>/settings-XXXXXXXX.sav" (75 bytes).
#include "engine/VarnixSingleton.h"

#include <cstddef>
#include <cstdint>
#include <string>

class SettingsClass : public VarnixSingleton<SettingsClass> {
public:
    static constexpr size_t FileSize = 75;

    SettingsClass(); // with the defaults
    ~SettingsClass() override = default;

    // Replaces the values by the player's file (those it covers); then the MP3 player applies them.
    void Load(std::string profileFolder, int playerId);
    // Writes the 75 bytes; a file that cannot be written is skipped.
    void Save(std::string profileFolder, int playerId);
    // Every value back to its default; then the MP3 player applies them.
    void SetDefaults();

    static std::string GetFileName(const std::string& profileFolder, int playerId);

    // Defaults: see ResetValues.
    bool mp3PlayerOn;
    bool mp3Random;
    bool mp3Repeat;
    bool reelSpinSoundOn;
    bool seatFrameOptionB; // seat frames show the avatars
    bool seatFrameOptionA; // ... live and animated (needs option B)
    bool reservedByte1;
    bool reservedByte2;
    bool reservedByte3;
    bool reservedByte4;
    int32_t reservedInt1;
    int32_t videoPokerVariant; // 0 to 5
    int32_t reservedInt2;
    int32_t reservedInt3;
    int32_t reservedInt4;
    int32_t reservedInt5;
    int32_t effectsVolume; // percent
    int32_t musicVolume;   // percent
    int32_t ambientVolume; // percent
    uint8_t moneyWorld;    // 0 Real World, 1 Dream World
    float reservedFloat1;
    float reservedFloat2;
    bool reservedByte5;
    bool reservedByte6;
    float reservedFloat3;
    float reservedFloat4;
    float reservedFloat5;
    bool reservedByte7;
    bool reservedByte8;
    int32_t reservedInt6;

private:
    void ResetValues();
    void ApplyToMusicPlayer();
};

// The process-wide settings, created with the defaults on the first call.
SettingsClass* GetSettings();
