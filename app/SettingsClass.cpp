/*
 * Holds the player's options and moves them between memory and a saved record for each player.
 * Load and Save walk the same fields in one fixed order, which is the file format, so a field
 * added or moved in one must change in the other. ResetValues supplies the defaults for the
 * constructor and SetDefaults. Load and SetDefaults end by passing the values on to the music
 * player, while the constructor and Save leave it alone.
 */
#include "app/SettingsClass.h"

#include "engine/ByteRecordReader.h"
#include "engine/ByteRecordWriter.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <cstdio>
#include <vector>

namespace {

// Load accepts 0 up to one less than this, so a stored 5 is taken and a stored 6 is refused.
constexpr int32_t VideoPokerVariantCount = 6;

} // namespace

SettingsClass* GetSettings() {
    if (SettingsClass* settings = SettingsClass::GetInstance()) return settings;
    // Registers itself; the frame listener deletes it at program end.
    return new SettingsClass();
}

SettingsClass::SettingsClass() {
    // Sets the values and stops there; unlike SetDefaults it does not tell the music player.
    ResetValues();
}

std::string SettingsClass::GetFileName(const std::string& profileFolder, int playerId) {
    char buffer[64];
    // The id is written as eight upper-case hex digits: player 26 gives "/settings-0000001A.sav",
    // and -1 gives "/settings-FFFFFFFF.sav" through the unsigned cast.
    std::snprintf(buffer, sizeof(buffer), "/settings-%.08X.sav", static_cast<unsigned>(playerId));
    return "../../SavedData/" + profileFolder + buffer;
}

void SettingsClass::ApplyToMusicPlayer() {
    // Without a music player there is nothing to tell, and the values simply stay here.
    if (MP3PlayerClass* player = MP3PlayerClass::GetInstance()) player->ApplySettings();
}

void SettingsClass::Load(std::string profileFolder, int playerId) {
    const std::string path = GetFileName(profileFolder, playerId);
    std::vector<uint8_t> bytes;
    // A file that is there but cannot be read leaves the values in memory, and is kept as it is
    // (the file layer logs it and refuses to save over it this session).
    if (Platform::ReadSavedRecord("SettingsClass", path, bytes) == Platform::ReadOutcome::Read) {
        // A short file fills the fields it covers; the reader leaves the rest untouched.
        ByteRecordReader r(bytes.data(), bytes.size());
        // The reads follow the order of the writes in Save, which differs from the order of the
        // members in the class.
        r.Bool(reelSpinSoundOn);
        r.Bool(mp3PlayerOn);
        r.Bool(mp3Random);
        r.Bool(mp3Repeat);
        r.I32(effectsVolume);
        r.I32(musicVolume);
        r.I32(ambientVolume);
        r.Bool(seatFrameOptionA);
        r.Bool(seatFrameOptionB);
        r.Bool(reservedByte1);
        r.I32(reservedInt1);
        // Read into a local first, so that a refused number or a file that ends before this field
        // leaves the member as it was.
        int32_t variant = 0;
        if (r.I32(variant)) {
            // Video poker picks its pay table with this; an unknown variant keeps the current one.
            if (variant >= 0 && variant < VideoPokerVariantCount)
                videoPokerVariant = variant;
            else
                Platform::LogLine("SettingsClass: " + Platform::NormalisePath(path) + " has video poker variant " +
                                  std::to_string(variant) + "; keeping " + std::to_string(videoPokerVariant));
        }
        r.I32(reservedInt2);
        r.I32(reservedInt3);
        r.I32(reservedInt4);
        r.I32(reservedInt5);
        r.Bool(reservedByte2);
        r.Bool(reservedByte3);
        r.Bool(reservedByte4);
        // The same detour through a local as for the variant: 0 and 1 are stored, 2 and above are
        // logged and dropped.
        uint8_t world = 0;
        if (r.U8(world)) {
            // The machines index their colour and meter tables with the money world.
            if (world <= 1)
                moneyWorld = world;
            else
                Platform::LogLine("SettingsClass: " + Platform::NormalisePath(path) + " has money world " +
                                  std::to_string(world) + "; keeping " + std::to_string(moneyWorld));
        }
        r.F32(reservedFloat1);
        r.F32(reservedFloat2);
        r.Bool(reservedByte5);
        r.Bool(reservedByte6);
        r.F32(reservedFloat3);
        r.F32(reservedFloat4);
        r.F32(reservedFloat5);
        r.Bool(reservedByte7);
        r.Bool(reservedByte8);
        r.I32(reservedInt6);
    }
    // Runs whether or not a file was read, so the player also gets values that were merely kept.
    ApplyToMusicPlayer();
}

void SettingsClass::Save(std::string profileFolder, int playerId) {
    // The record has no field names or version, so position alone identifies a value. Fifteen
    // one-byte fields, ten 32-bit integers and five floats make 15 + 40 + 20 = 75 bytes.
    ByteRecordWriter w;
    w.Bool(reelSpinSoundOn);
    w.Bool(mp3PlayerOn);
    w.Bool(mp3Random);
    w.Bool(mp3Repeat);
    w.I32(effectsVolume);
    w.I32(musicVolume);
    w.I32(ambientVolume);
    w.Bool(seatFrameOptionA);
    w.Bool(seatFrameOptionB);
    w.Bool(reservedByte1);
    w.I32(reservedInt1);
    w.I32(videoPokerVariant);
    w.I32(reservedInt2);
    w.I32(reservedInt3);
    w.I32(reservedInt4);
    w.I32(reservedInt5);
    w.Bool(reservedByte2);
    w.Bool(reservedByte3);
    w.Bool(reservedByte4);
    w.U8(moneyWorld);
    w.F32(reservedFloat1);
    w.F32(reservedFloat2);
    w.Bool(reservedByte5);
    w.Bool(reservedByte6);
    w.F32(reservedFloat3);
    w.F32(reservedFloat4);
    w.F32(reservedFloat5);
    w.Bool(reservedByte7);
    w.Bool(reservedByte8);
    w.I32(reservedInt6);
    const std::string path = GetFileName(profileFolder, playerId);
    Platform::WriteSavedRecord("SettingsClass", path, w.Data()); // a failure is logged there
}

// The members have no initialisers of their own, so a new field must be set here too or it starts
// out undefined.
void SettingsClass::ResetValues() {
    mp3PlayerOn = true;
    mp3Random = true;
    mp3Repeat = true;
    reelSpinSoundOn = true;
    seatFrameOptionB = true;
    seatFrameOptionA = true;
    reservedByte1 = false;
    reservedByte2 = true;
    reservedByte3 = true;
    reservedByte4 = true;
    reservedInt1 = 0;
    videoPokerVariant = 0;
    reservedInt2 = 0;
    reservedInt3 = 0;
    reservedInt4 = 0;
    reservedInt5 = 0;
    effectsVolume = 80;
    musicVolume = 60;
    ambientVolume = 80;
    moneyWorld = 1;
    reservedFloat1 = 0.3017578125f;
    reservedFloat2 = 0.020182293f;
    reservedByte5 = false;
    reservedByte6 = false;
    reservedFloat3 = 0.75f;
    reservedFloat4 = 0.85f;
    reservedFloat5 = 1.0f;
    reservedByte7 = false;
    reservedByte8 = false;
    reservedInt6 = 60;
}

void SettingsClass::SetDefaults() {
    ResetValues();
    ApplyToMusicPlayer();
}
