/*
 * Keeps the player profiles in memory and in step with their files. LoadProfile reads the id
 * counter and the last current player, scans the profile folder into records_, then settles which
 * player is current. The getters and setters for the current player reach it through CurrentRecord
 * and touch memory only, until SaveCurrentPlayer hands the record to WritePlayerRecord. A record
 * whose file could not be read stays in records_ as invalid: lookups hide it, yet its id stays
 * taken and its file is never rewritten from here.
 */
#include "app/PlayerRoster.h"

#include "app/DisplayFlags.h"
#include "avatar/Casino3DCharacter.h"
#include "engine/ByteRecordReader.h"
#include "engine/ByteRecordWriter.h"
#include "engine/VarnixUtilities.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// Not owned. The first roster constructed registers itself here, and its destructor sets this back
// to null.
PlayerRoster* g_playerRoster = nullptr;

constexpr int LocalOwnerId = 1;
// Only a reservation; records_ can grow past it.
constexpr size_t InitialRecordCapacity = 20;
// Limits how many ids ListPlayersOfOwner writes to the caller's array, not how many it counts.
constexpr int ListedPlayerCount = 6;
// A stored name is 1 to 31 characters plus its zero byte; an empty name (N = 1) is tolerated.
constexpr int32_t MinStoredNameLength = 1;
constexpr int32_t MaxStoredNameLength = PlayerRecord::MaxNameLength + 1;

// With an empty profile folder the files lie directly in SavedData. The path is relative, so it
// depends on the working directory.
std::string SavedDataFolder(const std::string& profileFolder) {
    std::string folder = "..\\..\\SavedData\\";
    if (!profileFolder.empty()) folder += profileFolder + "\\";
    return folder;
}

// Owner 1 and id 1000 give "00000001000003e8". The casts make a negative id print as its
// eight-digit bit pattern, so the result has 16 digits for any pair, as ParseHex8 expects.
std::string HexPair(int owner, int id) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%08x%08x", static_cast<unsigned>(owner), static_cast<unsigned>(id));
    return buffer;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Eight hexadecimal digits at `at`; false when any of them is not a digit.
bool ParseHex8(const std::string& text, size_t at, int32_t& value) {
    if (text.size() < at + 8) return false;
    // Shifting is done unsigned so that a leading digit of 8 or more is no signed overflow:
    // "000003e8" gives 1000 and "ffffffff" gives -1. The caller's value stays untouched on
    // failure.
    uint32_t v = 0;
    for (size_t i = at; i < at + 8; ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0) return false;
        v = (v << 4) | static_cast<uint32_t>(digit);
    }
    value = static_cast<int32_t>(v);
    return true;
}

// Adds in unsigned arithmetic, because signed overflow is undefined; the id after 2147483647 is
// -2147483648.
int32_t NextId(int32_t id) {
    return static_cast<int32_t>(static_cast<uint32_t>(id) + 1u);
}

// The character keeps the record's 64-bit avatar value in the first two of its four avatar-block
// values, low word first.
int64_t AvatarExtraFromBlock(const int32_t (&block)[4]) {
    // The low word goes through uint32_t first, or a negative one would spread its sign over the
    // high half: {-1, 0} must give 4294967295, not -1.
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(block[1])) << 32) |
                                static_cast<uint32_t>(block[0]));
}

// Inverse of AvatarExtraFromBlock; the last two block values keep what they had.
void AvatarExtraToBlock(int64_t value, int32_t (&block)[4]) {
    const uint64_t v = static_cast<uint64_t>(value);
    block[0] = static_cast<int32_t>(static_cast<uint32_t>(v & 0xFFFFFFFFu));
    block[1] = static_cast<int32_t>(static_cast<uint32_t>(v >> 32));
}

// The record stores the character's shape floats as their 32-bit patterns.
int32_t FloatBits(float value) {
    // Copying the bytes keeps the exact pattern, where a cast would round to a whole number: 1.0f
    // becomes 0x3F800000, not 1.
    int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

float FloatFromBits(int32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

// Where the record's outfit and appearance values live in the character, in record order.
int32_t Casino3DCharacter::*const kOutfitFields[PlayerRecord::OutfitValueCount] = {
    &Casino3DCharacter::TopItemId,   &Casino3DCharacter::BottomItemId,   &Casino3DCharacter::ShoesItemId,
    &Casino3DCharacter::TopCategory, &Casino3DCharacter::BottomCategory,
};
// Entry i belongs to appearanceValues[i], and the files store those values by position. Swapping
// two entries would load existing saves into the wrong fields.
int32_t Casino3DCharacter::*const kAppearanceFields[PlayerRecord::AppearanceValueCount] = {
    &Casino3DCharacter::SkinTone,     &Casino3DCharacter::ShoesCategory,  &Casino3DCharacter::HairColour,
    &Casino3DCharacter::HairStyle,    &Casino3DCharacter::GlassesStyle,   &Casino3DCharacter::GlassesColour,
    &Casino3DCharacter::BeardStyle,   &Casino3DCharacter::BeardColour,    &Casino3DCharacter::HatItemId,
    &Casino3DCharacter::BrowSize,     &Casino3DCharacter::BrowColour,     &Casino3DCharacter::EyeColour,
    &Casino3DCharacter::LipColour,    &Casino3DCharacter::BlushColour,    &Casino3DCharacter::BlushStrength,
    &Casino3DCharacter::ShadowColour, &Casino3DCharacter::ShadowStrength, &Casino3DCharacter::LinerStyle,
};

// The record's five avatar-type values are the first five of the character's nine garment
// colours (the top's three, then the bottoms' first two).
uint32_t& GarmentColour(Casino3DCharacter& c, int i) {
    // With three colours per garment, i = 3 and i = 4 reach BottomColours[0] and [1]. A reference
    // is returned so that the caller can assign through it.
    return i < Casino3DCharacter::ColourLayerCount ? c.TopColours[i]
                                                   : c.BottomColours[i - Casino3DCharacter::ColourLayerCount];
}

} // namespace

PlayerRoster* GetPlayerRoster() {
    return g_playerRoster;
}

PlayerRoster::PlayerRoster() {
    records_.reserve(InitialRecordCapacity);
    // A second roster made while one is registered works on its own but does not replace it.
    if (!g_playerRoster) g_playerRoster = this;
}

PlayerRoster::~PlayerRoster() {
    // The test keeps an unregistered roster from clearing another one's registration.
    if (g_playerRoster == this) g_playerRoster = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Profile and ids

void PlayerRoster::LoadProfile(const std::string& profileFolder) {
    // Set first, because all the file paths below are built from it. DeletePlayer passes this very
    // member, which makes it a harmless self-assignment.
    profileFolder_ = profileFolder;
    // Must run before the choice below, since it supplies savedCurrentPlayerId_.
    LoadServerVars();
    ownerId_ = LocalOwnerId;
    ScanPlayerFiles();
    // The saved player wins if it has a readable record. Otherwise the first readable one is taken
    // in memory only, so "ServerVars.dat" keeps its old choice until SetCurrentPlayer is next
    // called.
    if (HasPlayer(LocalOwnerId, savedCurrentPlayerId_))
        SetCurrentPlayer(savedCurrentPlayerId_);
    else if (CountPlayersOfOwner(LocalOwnerId) > 0)
        SelectFirstPlayerOfOwner(LocalOwnerId);
    else
        currentPlayerId_ = -1;
}

void PlayerRoster::ScanPlayerFiles() {
    char ownerDigits[16];
    // Owner 1 makes the pattern "00000001*.dat", so files of other owners are not listed.
    std::snprintf(ownerDigits, sizeof(ownerDigits), "%08x", static_cast<unsigned>(LocalOwnerId));
    const std::string pattern = SavedDataFolder(profileFolder_) + ownerDigits + "*.dat";
    for (const Platform::FolderEntry& entry : Platform::ListFolder(pattern)) {
        if (entry.isFolder) continue;
        int32_t owner = 0;
        int32_t id = 0;
        // For "00000001000003e8.dat" the digits at 0 give owner 1 and those at 8 give id 1000.
        if (!ParseHex8(entry.name, 0, owner) || !ParseHex8(entry.name, 8, id)) continue; // not a record file name
        // Both values are reserved: owner 0 stands for no profile and id -1 for no player.
        if (owner == 0 || id == -1) continue;
        // The entry is made before the file is read, so even an unreadable file leaves a record
        // that blocks its id from being handed out again.
        PlayerRecord* record = FindOrCreatePlayerRecord(owner, id, true);
        if (record) ReadPlayerRecord(owner, id, *record, PlayerRecordTypePlayer);
    }
    // Set even when no file was found; an empty profile counts as loaded.
    profileLoaded_ = true;
}

bool PlayerRoster::IsProfileLoaded() const {
    return ownerId_ != 0 && profileLoaded_;
}

int PlayerRoster::GetOwnerId() const {
    return ownerId_;
}

int PlayerRoster::GetCurrentPlayerId() const {
    return currentPlayerId_;
}

int PlayerRoster::AllocatePlayerId() {
    // A lost or stale "ServerVars.dat" must not hand out an id that already has a record: the new
    // player's file would replace the old one. -1 means "no player" and is never handed out.
    while (nextPlayerId_ == -1 || FindAnyRecord(nextPlayerId_))
        nextPlayerId_ = NextId(nextPlayerId_);
    // With the counter at 1000 and records 1000 and 1001 present, this hands out 1002 and saves
    // 1003. Saving comes before the new player's file exists, so a failure later on costs an
    // unused id but does not give the same id twice.
    const int id = nextPlayerId_;
    nextPlayerId_ = NextId(nextPlayerId_);
    SaveServerVars();
    return id;
}

// Refuses only an id whose record is known to be unreadable. An id without a record is accepted,
// and the current-player getters then return their defaults.
void PlayerRoster::SetCurrentPlayer(int id) {
    const PlayerRecord* record = FindAnyRecord(id);
    if (record && !record->valid) {
        Platform::LogLine("PlayerRoster: player " + std::to_string(id) +
                          " cannot become current; its record file could not be read");
        return;
    }
    currentPlayerId_ = id;
    // Kept apart from currentPlayerId_ because this is the value that goes to "ServerVars.dat" and
    // is tried first at the next load.
    savedCurrentPlayerId_ = id;
    SaveServerVars();
}

// Takes the earliest entry in records_, or leaves -1 if the owner has no readable record. Unlike
// SetCurrentPlayer it saves nothing.
void PlayerRoster::SelectFirstPlayerOfOwner(int owner) {
    currentPlayerId_ = -1;
    for (const auto& record : records_) {
        if (record->valid && record->ownerId == owner) {
            currentPlayerId_ = record->playerId;
            return;
        }
    }
}

int PlayerRoster::CountPlayersOfOwner(int owner) const {
    return ListPlayersOfOwner(owner, nullptr);
}

int PlayerRoster::ListPlayersOfOwner(int owner, int32_t* out) const {
    if (owner == 0) return 0;
    int count = 0;
    for (const auto& record : records_) {
        if (!record->valid || record->ownerId != owner) continue;
        // Counting goes on after the array is full: eight players fill six ids and return 8, so a
        // caller must cap its loop over out at six.
        if (out && count < ListedPlayerCount) out[count] = record->playerId;
        ++count;
    }
    return count;
}

bool PlayerRoster::HasPlayer(int owner, int id) const {
    return std::any_of(records_.begin(), records_.end(), [&](const std::unique_ptr<PlayerRecord>& record) {
        return record->valid && record->ownerId == owner && record->playerId == id;
    });
}

// Looks at the id alone, whatever the owner, so an id is unique across owners in memory.
// Unreadable records are found too, which AllocatePlayerId and SetCurrentPlayer depend on.
PlayerRecord* PlayerRoster::FindAnyRecord(int id) const {
    for (const auto& record : records_) {
        if (record->playerId == id) return record.get();
    }
    return nullptr;
}

PlayerRecord* PlayerRoster::FindPlayer(int id) const {
    PlayerRecord* record = FindAnyRecord(id);
    return record && record->valid ? record : nullptr;
}

PlayerRecord* PlayerRoster::FindOrCreatePlayerRecord(int owner, int id, bool create) {
    // An existing record is returned as it is, even if its owner differs from the one asked for or
    // its file was unreadable.
    if (PlayerRecord* record = FindAnyRecord(id)) return record;
    if (!create) return nullptr;
    auto record = std::make_unique<PlayerRecord>();
    record->ownerId = owner;
    record->playerId = id;
    // The vector holds pointers, so a record keeps its address while the list grows. Pointers
    // handed out stay good until DeletePlayer clears the list.
    records_.push_back(std::move(record));
    return records_.back().get();
}

// Also null when the current id has no record or only an unreadable one, which is why the getters
// and setters below test the result.
PlayerRecord* PlayerRoster::CurrentRecord() const {
    if (currentPlayerId_ == -1) return nullptr;
    return FindPlayer(currentPlayerId_);
}

// ---------------------------------------------------------------------------------------------
// Names

bool PlayerRoster::IsValidPlayerName(const std::string& name) {
    if (name.empty() || name.size() > static_cast<size_t>(PlayerRecord::MaxNameLength)) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // Char may be signed, so the range is tested on the unsigned value. Bytes from 128 up are
        // refused, and with them every non-ASCII character in UTF-8.
        const unsigned char u = static_cast<unsigned char>(c);
        return u >= 32 && u <= 127;
    });
}

// The comparison ignores case, so "Bob" also blocks "bob". Unreadable records are passed over, as
// their names are not known.
bool PlayerRoster::IsNameUnused(const std::string& name) const {
    return std::none_of(records_.begin(), records_.end(), [&](const std::unique_ptr<PlayerRecord>& record) {
        return record->valid && !StringsDifferIgnoreCase(record->name, name);
    });
}

std::string PlayerRoster::GetPlayerName(int id) {
    PlayerRecord* record = FindPlayer(id);
    if (!record) return "Unknown";
    // An empty stored name is replaced by one built from the id, such as "_PID000003e8" for 1000.
    // That is why this getter is not const.
    if (record->name.empty()) {
        char buffer[32];
        std::snprintf(buffer, sizeof(buffer), "_PID%08x", static_cast<unsigned>(id));
        record->name = buffer; // memory only; the file keeps its empty name
        // The copy lets WritePlayerRecord tell a made-up name from a real one.
        record->madeUpName = record->name;
    }
    return record->name;
}

// Makes up no name: an empty stored name comes back empty unless GetPlayerName has already filled
// it in.
std::string PlayerRoster::GetCurrentPlayerName() const {
    const PlayerRecord* record = CurrentRecord();
    return record ? record->name : std::string("Unknown");
}

// An unknown or unreadable player counts as male.
bool PlayerRoster::IsPlayerMale(int id) const {
    const PlayerRecord* record = FindPlayer(id);
    return record ? record->male : true;
}

// ---------------------------------------------------------------------------------------------
// The current player's values

int64_t PlayerRoster::GetCurrentDreamWorldBalance() const {
    const PlayerRecord* record = CurrentRecord();
    return record ? record->dreamWorldBalance : 0;
}

void PlayerRoster::SetCurrentDreamWorldBalance(int64_t cents) {
    if (PlayerRecord* record = CurrentRecord()) record->dreamWorldBalance = cents;
}

int64_t PlayerRoster::GetCurrentRealWorldBalance() const {
    const PlayerRecord* record = CurrentRecord();
    return record ? record->realWorldBalance : 0;
}

void PlayerRoster::SetCurrentRealWorldBalance(int64_t cents) {
    if (PlayerRecord* record = CurrentRecord()) record->realWorldBalance = cents;
}

int PlayerRoster::GetCurrentVIPPoints() const {
    const PlayerRecord* record = CurrentRecord();
    return record ? record->vipPoints : 0;
}

void PlayerRoster::SetCurrentVIPPoints(int points) {
    if (PlayerRecord* record = CurrentRecord()) record->vipPoints = points;
}

int PlayerRoster::GetCurrentWagerMeter() const {
    const PlayerRecord* record = CurrentRecord();
    return record ? record->wagerMeter : 0;
}

void PlayerRoster::SetCurrentWagerMeter(int value) {
    if (PlayerRecord* record = CurrentRecord()) record->wagerMeter = value;
}

int PlayerRoster::GetCurrentDiceRolls() const {
    const PlayerRecord* record = CurrentRecord();
    return record ? record->diceRolls : 0;
}

void PlayerRoster::SetCurrentDiceRolls(int rolls) {
    if (PlayerRecord* record = CurrentRecord()) record->diceRolls = rolls;
}

int PlayerRoster::AddCurrentDiceRolls(int change) {
    PlayerRecord* record = CurrentRecord();
    if (!record) return 0;
    // Added in 64 bits so that the sum cannot overflow before it is clamped: 2147483647 plus 5 is
    // 2147483652, which is stored as 2147483647.
    const int64_t sum = static_cast<int64_t>(record->diceRolls) + change;
    record->diceRolls = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    return record->diceRolls;
}

bool PlayerRoster::IsCurrentPrizeMeterEnabled() const {
    const PlayerRecord* record = CurrentRecord();
    return record ? record->prizeMeterEnabled : false;
}

void PlayerRoster::SetCurrentPrizeMeterEnabled(bool enabled) {
    if (PlayerRecord* record = CurrentRecord()) record->prizeMeterEnabled = enabled;
}

int PlayerRoster::GetCurrentAvatarType() const {
    const PlayerRecord* record = CurrentRecord();
    // Without a chosen avatar the stored type is ignored and -1 returned.
    if (!record || !record->avatarChosen) return -1;
    return record->avatarType;
}

// Searches records_ directly instead of using CurrentRecord, so an unreadable record also reaches
// WritePlayerRecord, which refuses it and logs why. The owner must match as well.
void PlayerRoster::SaveCurrentPlayer() {
    if (currentPlayerId_ == -1) return;
    for (const auto& record : records_) {
        if (record->ownerId == ownerId_ && record->playerId == currentPlayerId_) {
            WritePlayerRecord(ownerId_, currentPlayerId_, *record, PlayerRecordTypePlayer);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Name tags and characters

int PlayerRoster::GetPlayerLevel(int) const {
    return 1;
}

std::string PlayerRoster::GetNameTagCaption(int) const {
    return " ";
}

int PlayerRoster::GetNameTagNumber(int) const {
    return -1;
}

uint8_t PlayerRoster::GetPlayerPresenceFlags(int id) const {
    const PlayerRecord* record = FindPlayer(id);
    return record ? record->presenceFlags : 0;
}

void PlayerRoster::DetachCharacter(int) {
    // Records hold no link to a character, so there is nothing to undo.
}

// Copies a record onto a character. Players come from memory, including unsaved changes; the other
// types are read from disk on each call and are not added to records_.
bool PlayerRoster::ApplyPlayerToCharacter(int id, Casino3DCharacter* character, PlayerRecordType type,
                                          bool withIdentity) {
    PlayerRecord fresh;
    const PlayerRecord* record = nullptr;
    if (type == PlayerRecordTypePlayer) {
        record = FindPlayer(id);
    } else {
        fresh.ownerId = LocalOwnerId;
        fresh.playerId = id;
        fresh.avatarType = -1;
        ReadPlayerRecord(LocalOwnerId, id, fresh, type);
        record = &fresh;
    }
    if (!record || !record->valid) return false;
    // With a null character the call only tells whether the record can be used.
    if (!character) return true;

    character->PlayerName = record->name;
    if (record->male)
        character->SetDefaultMaleLook();
    else
        character->SetDefaultFemaleLook();
    // Without identity the character keeps its own IdentityName and CharacterId and takes over
    // just the name and the look.
    if (withIdentity) {
        character->IdentityName = record->name;
        character->CharacterId = record->playerId;
    }
    // The defaults must come before the copying below, so that the record's values have the last
    // word.
    if (record->male)
        character->SetDefaultMaleLook();
    else
        character->SetDefaultFemaleLook();

    character->Scale = FloatFromBits(record->bodyValue);
    for (int i = 0; i < PlayerRecord::LookValueCount; ++i)
        character->PoseWeights[i] = FloatFromBits(record->lookValues[i]);
    for (int i = 0; i < PlayerRecord::OutfitValueCount; ++i)
        character->*kOutfitFields[i] = record->outfitValues[i];
    character->Male = record->male;
    for (int i = 0; i < PlayerRecord::AppearanceValueCount; ++i)
        character->*kAppearanceFields[i] = record->appearanceValues[i];
    // Neither outfitExtra nor the avatar-type and trailing values are part of the file. For a
    // record that was read they are whatever Clear left there.
    character->SkinVersion = record->outfitExtra;
    for (int i = 0; i < PlayerRecord::AvatarTypeValueCount; ++i)
        GarmentColour(*character, i) = static_cast<uint32_t>(record->avatarTypeValues[i]);
    std::copy(std::begin(record->trailingAvatarValues), std::end(record->trailingAvatarValues),
              character->TrailingValues);
    character->RealWorldBalance = record->realWorldBalance;
    character->DreamWorldBalance = record->dreamWorldBalance;
    character->VipPoints = record->vipPoints;
    AvatarExtraToBlock(record->avatarExtra, character->AvatarBlockValues);
    character->WagerMeter = record->wagerMeter;
    character->PrizeMeterEnabled = record->prizeMeterEnabled;
    character->ShowIconOnly = record->avatarChosen;
    character->IconIndex = record->avatarType;
    // The look values index the avatar's tables; a damaged or foreign record must not reach them.
    character->RepairLookValues();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Files

std::string PlayerRoster::GetPlayerRecordPath(int owner, int id, PlayerRecordType type) const {
    // Each type has its own folder, so a player, an NPC and a staff member may share an id without
    // sharing a file. ScanPlayerFiles lists only the profile folder itself.
    std::string path = SavedDataFolder(profileFolder_);
    if (type == PlayerRecordTypeNonPlayer)
        path += "NPCs\\";
    else if (type == PlayerRecordTypeCasinoStaff)
        path += "CasinoStaff\\";
    return path + HexPair(owner, id) + ".dat";
}

std::string PlayerRoster::GetServerVarsPath() const {
    return SavedDataFolder(profileFolder_) + "ServerVars.dat";
}

// Returns 1 when the file was written and 0 when it was refused or failed. The arguments choose
// the path, while the ids inside the file come from the record.
int PlayerRoster::WritePlayerRecord(int owner, int id, const PlayerRecord& record, PlayerRecordType type) {
    const std::string path = GetPlayerRecordPath(owner, id, type);
    if (record.unreadable || !record.valid) {
        // What is on disk could not be read; writing this empty stand-in would destroy it.
        Platform::LogLine("PlayerRoster: not writing " + Platform::NormalisePath(path) +
                          ": the record on disk could not be read and is kept as it is");
        return 0;
    }
    // A name made up for display (an empty stored name) is not the player's: the file keeps its
    // empty name.
    const std::string& name =
        !record.madeUpName.empty() && record.name == record.madeUpName ? std::string() : record.name;
    // ReadPlayerRecord rejects longer names, so writing one would turn a good file into an
    // unreadable one.
    if (name.size() > static_cast<size_t>(PlayerRecord::MaxNameLength)) {
        Platform::LogLine("PlayerRoster: not writing " + Platform::NormalisePath(path) + ": the name is longer than " +
                          std::to_string(PlayerRecord::MaxNameLength) + " characters");
        return 0;
    }

    // Fields carry no tags, so order and widths must match ReadPlayerRecord exactly. A field added
    // here must be added there and counted in RecordFixedSize, and existing files then fail the
    // size check.
    ByteRecordWriter w;
    w.I32(record.ownerId);
    w.I32(record.playerId);
    w.Bool(record.male);
    // The length includes the zero byte: "Bob" is stored as 4, and an empty name as 1.
    w.I32(static_cast<int32_t>(name.size() + 1));
    w.Bytes(name.data(), name.size());
    w.U8(0);
    w.I32(record.bodyValue);
    for (int32_t v : record.lookValues)
        w.I32(v);
    for (int32_t v : record.outfitValues)
        w.I32(v);
    for (int32_t v : record.appearanceValues)
        w.I32(v);
    w.I64(record.dreamWorldBalance);
    w.I64(record.realWorldBalance);
    w.I32(record.vipPoints);
    w.I32(record.wagerMeter);
    w.Bool(record.prizeMeterEnabled);
    w.Bool(record.avatarChosen);
    w.I32(record.avatarType);
    w.I64(record.avatarExtra);
    w.I32(record.diceRolls);
    return Platform::WriteSavedRecord("PlayerRoster", path, w.Data()) ? 1 : 0;
}

// Returns 1 only for a complete record. Both a missing and an unreadable file give 0;
// record.unreadable is what tells them apart.
int PlayerRoster::ReadPlayerRecord(int owner, int id, PlayerRecord& record, PlayerRecordType type) {
    const std::string path = GetPlayerRecordPath(owner, id, type);
    record.Clear();

    // Anything that is not exactly one record leaves the file alone and the record unusable.
    auto keep = [&] {
        // A rejection can come after some fields were filled, so they are wiped again. The ids are
        // then put back so that the record still holds its place in the roster.
        record.Clear();
        record.ownerId = owner;
        record.playerId = id;
        record.valid = false;
        record.unreadable = true;
        return 0;
    };
    auto reject = [&](const std::string& why) {
        Platform::LogLine("PlayerRoster: player record " + Platform::NormalisePath(path) + " cannot be read (" + why +
                          "); it is left as it is and not offered as a player");
        return keep();
    };

    std::vector<uint8_t> bytes;
    switch (Platform::ReadSavedRecord("PlayerRoster", path, bytes)) {
    case Platform::ReadOutcome::Missing:
        return 0; // no file: the cleared record stands for an untouched player
    case Platform::ReadOutcome::Unreadable:
        return keep(); // logged, and the player told, by the file layer
    case Platform::ReadOutcome::Read:
        break;
    }

    ByteRecordReader r(bytes.data(), bytes.size());
    // Read only to move past it; the id in the file is not used.
    int32_t storedPlayerId = 0;
    int32_t nameLength = 0;
    r.I32(record.ownerId);
    r.I32(storedPlayerId);
    r.Bool(record.male);
    // The earlier reads are not tested one by one, because a file too short for them is too short
    // for this field too.
    if (!r.I32(nameLength)) return reject("file too short: " + std::to_string(bytes.size()) + " bytes");
    // Must precede the read into the name buffer below, which has room for exactly the largest
    // length allowed.
    if (nameLength < MinStoredNameLength || nameLength > MaxStoredNameLength)
        return reject("stored name length " + std::to_string(nameLength));
    const size_t expectedSize = static_cast<size_t>(RecordFixedSize) + static_cast<size_t>(nameLength);
    // Longer files are refused as well as shorter ones. For "Bob" the size must be 391 + 4 = 395
    // bytes.
    if (bytes.size() != expectedSize)
        return reject(std::to_string(bytes.size()) + " bytes where " + std::to_string(expectedSize) + " belong");

    char name[MaxStoredNameLength] = {};
    r.Bytes(name, static_cast<size_t>(nameLength));
    // Stops at the first zero byte, or takes all nameLength characters if there is none.
    record.name.assign(name, std::find(name, name + nameLength, '\0'));
    // 32 characters without their zero byte: no save could write such a name back.
    if (record.name.size() > static_cast<size_t>(PlayerRecord::MaxNameLength))
        return reject("a name of " + std::to_string(record.name.size()) + " characters");
    r.I32(record.bodyValue);
    for (int32_t& v : record.lookValues)
        r.I32(v);
    for (int32_t& v : record.outfitValues)
        r.I32(v);
    for (int32_t& v : record.appearanceValues)
        r.I32(v);
    r.I64(record.dreamWorldBalance);
    r.I64(record.realWorldBalance);
    r.I32(record.vipPoints);
    r.I32(record.wagerMeter);
    r.Bool(record.prizeMeterEnabled);
    r.Bool(record.avatarChosen);
    r.I32(record.avatarType);
    r.I64(record.avatarExtra);
    r.I32(record.diceRolls);
    // Covers all the unchecked reads above at once and makes sure that nothing is left over.
    if (!r.Ok() || r.Remaining() != 0) return reject("layout mismatch");
    // A file copied under a new name thus becomes a player of its own instead of clashing with the
    // first.
    record.playerId = id; // the file name decides the id
    return 1;
}

void PlayerRoster::LoadServerVars() {
    // Defaults go in first, so a missing, unreadable or wrongly sized file leaves the counter at
    // 1000 and no saved player.
    nextPlayerId_ = FirstPlayerId;
    savedCurrentPlayerId_ = -1;
    std::vector<uint8_t> bytes;
    if (Platform::ReadSavedRecord("PlayerRoster", GetServerVarsPath(), bytes) != Platform::ReadOutcome::Read) return;
    if (bytes.size() != 8) {
        // New ids then skip every id that has a record, so nothing is overwritten.
        Platform::LogLine("PlayerRoster: " + Platform::NormalisePath(GetServerVarsPath()) + " has " +
                          std::to_string(bytes.size()) + " bytes instead of 8; starting ids afresh");
        return;
    }
    // The eight bytes are two 32-bit values in the order SaveServerVars writes them: the next id,
    // then the saved current player.
    ByteRecordReader r(bytes.data(), bytes.size());
    r.I32(nextPlayerId_);
    r.I32(savedCurrentPlayerId_);
}

void PlayerRoster::SaveServerVars() {
    ByteRecordWriter w;
    w.I32(nextPlayerId_);
    w.I32(savedCurrentPlayerId_);
    Platform::WriteSavedRecord("PlayerRoster", GetServerVarsPath(), w.Data()); // a failure is logged there
}

// Returns the new id, or -1 for a name that is too long. The new player does not become current;
// that takes a call to SetCurrentPlayer.
int PlayerRoster::CreatePlayer(const std::string& name, int owner, const Casino3DCharacter* look) {
    if (name.size() > static_cast<size_t>(PlayerRecord::MaxNameLength)) {
        // Such a record could never be read back.
        Platform::LogLine("PlayerRoster: a player name longer than " + std::to_string(PlayerRecord::MaxNameLength) +
                          " characters is not created");
        return -1;
    }
    // The id has no record yet, so the next call makes a new one and cannot return another
    // player's.
    const int id = AllocatePlayerId();
    PlayerRecord* record = FindOrCreatePlayerRecord(owner, id, true);
    record->playerId = id;
    record->ownerId = owner;
    record->name = name;
    record->valid = true;

    // Without a look the record keeps the values it was constructed with.
    if (look) {
        record->bodyValue = FloatBits(look->Scale);
        // Zero bits are 0.0f, so these pose weights are all stored as zero.
        if (ForcePowerOfTwoTextures)
            std::fill(std::begin(record->lookValues), std::end(record->lookValues), 0);
        else
            for (int i = 0; i < PlayerRecord::LookValueCount; ++i)
                record->lookValues[i] = FloatBits(look->PoseWeights[i]);
        // Uses the same tables as ApplyPlayerToCharacter, so each value returns to the field it
        // came from.
        for (int i = 0; i < PlayerRecord::OutfitValueCount; ++i)
            record->outfitValues[i] = look->*kOutfitFields[i];
        for (int i = 0; i < PlayerRecord::AppearanceValueCount; ++i)
            record->appearanceValues[i] = look->*kAppearanceFields[i];
        record->male = look->Male;
        record->dreamWorldBalance = look->DreamWorldBalance;
        record->realWorldBalance = look->RealWorldBalance;
        record->vipPoints = look->VipPoints;
        record->avatarExtra = AvatarExtraFromBlock(look->AvatarBlockValues);
        record->wagerMeter = look->WagerMeter;
        record->diceRolls = look->CarriedValues[0];
    }
    // These apply with or without a look. No avatar is chosen yet, so GetCurrentAvatarType gives
    // -1 for this player.
    record->prizeMeterEnabled = true;
    record->avatarChosen = false;
    record->avatarType = -1;

    WritePlayerRecord(owner, id, *record, PlayerRecordTypePlayer);
    return id;
}

void PlayerRoster::DeletePlayer(int owner, int id, PlayerRecordType type) {
    Platform::DeleteFile(GetPlayerRecordPath(owner, id, type));
    // NPC and staff records are not held in records_, so deleting their file is enough.
    if (type != PlayerRecordTypePlayer) return;
    ownerId_ = LocalOwnerId;
    currentPlayerId_ = -1;
    profileLoaded_ = false;
    // Destroys every record, so no PlayerRecord pointer may be kept across this call. Changes not
    // yet saved are lost, for the other players too.
    records_.clear();
    records_.shrink_to_fit();
    records_.reserve(InitialRecordCapacity);
    // Rebuilds the list from disk. If the deleted player was the saved current one, the first
    // remaining player is chosen; if the file could not be deleted, the player reappears.
    LoadProfile(profileFolder_);
}
