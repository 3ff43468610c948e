#pragma once
// The local player profiles: every player of the profile folder in memory, the current player,
// the id counter, and the record files ("%08x%08x.dat" per player plus "ServerVars.dat").
#include "app/PlayerRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Casino3DCharacter;

class PlayerRoster {
public:
    // Size of a record file without its name bytes (the file is this plus the name length plus 1).
    static constexpr int RecordFixedSize = 391;
    static constexpr int32_t FirstPlayerId = 1000;

    PlayerRoster();  // registers the roster as the process-wide one
    ~PlayerRoster(); // clears the registration; writes nothing
    PlayerRoster(const PlayerRoster&) = delete;
    PlayerRoster& operator=(const PlayerRoster&) = delete;

    // Profile and ids.
    void LoadProfile(const std::string& profileFolder);
    bool IsProfileLoaded() const;
    int GetOwnerId() const;
    int GetCurrentPlayerId() const;
    int AllocatePlayerId();
    void SetCurrentPlayer(int id);
    void SelectFirstPlayerOfOwner(int owner);
    int CountPlayersOfOwner(int owner) const;
    int ListPlayersOfOwner(int owner, int32_t* out) const; // out holds 6 ids or is null
    bool HasPlayer(int owner, int id) const;
    PlayerRecord* FindPlayer(int id) const;
    PlayerRecord* FindOrCreatePlayerRecord(int owner, int id, bool create);

    // Names.
    static bool IsValidPlayerName(const std::string& name);
    bool IsNameUnused(const std::string& name) const;
    std::string GetPlayerName(int id);
    std::string GetCurrentPlayerName() const;
    bool IsPlayerMale(int id) const;

    // The current player's values: getters give 0 and setters do nothing without a current
    // player; setters change memory only (SaveCurrentPlayer writes the file).
    int64_t GetCurrentDreamWorldBalance() const;
    void SetCurrentDreamWorldBalance(int64_t cents);
    int64_t GetCurrentRealWorldBalance() const;
    void SetCurrentRealWorldBalance(int64_t cents);
    int GetCurrentVIPPoints() const;
    void SetCurrentVIPPoints(int points);
    int GetCurrentWagerMeter() const;
    void SetCurrentWagerMeter(int value);
    int GetCurrentDiceRolls() const;
    void SetCurrentDiceRolls(int rolls);
    // The one place the dice-roll count changes by an amount: the prize pick pop-up adds its
    // reward and the prize vault adds prizes and spends rolls through it, so nobody writes back a
    // copy that misses the others' changes. The count stops at the ends of the int range instead
    // of wrapping. Returns the new count (0, and nothing changed, without a current player).
    int AddCurrentDiceRolls(int change);
    bool IsCurrentPrizeMeterEnabled() const;
    void SetCurrentPrizeMeterEnabled(bool enabled);
    int GetCurrentAvatarType() const;
    void SaveCurrentPlayer();

    // Name tags and characters.
    int GetPlayerLevel(int id) const;
    std::string GetNameTagCaption(int id) const;
    int GetNameTagNumber(int id) const;
    uint8_t GetPlayerPresenceFlags(int id) const;
    void DetachCharacter(int id);
    bool ApplyPlayerToCharacter(int id, Casino3DCharacter* character, PlayerRecordType type, bool withIdentity);

    // Files.
    int WritePlayerRecord(int owner, int id, const PlayerRecord& record, PlayerRecordType type);
    int ReadPlayerRecord(int owner, int id, PlayerRecord& record, PlayerRecordType type);
    void LoadServerVars();
    void SaveServerVars();
    int CreatePlayer(const std::string& name, int owner, const Casino3DCharacter* look);
    void DeletePlayer(int owner, int id, PlayerRecordType type);

    // File names ("../../SavedData/<profile>/..." with "\" separators, as the game builds them).
    std::string GetPlayerRecordPath(int owner, int id, PlayerRecordType type) const;
    std::string GetServerVarsPath() const;
    const std::string& GetProfileFolder() const { return profileFolder_; }

private:
    void ScanPlayerFiles();
    PlayerRecord* FindAnyRecord(int id) const; // also records whose file could not be read
    PlayerRecord* CurrentRecord() const;

    int32_t ownerId_ = 0;
    int32_t currentPlayerId_ = -1;
    bool profileLoaded_ = false;
    std::vector<std::unique_ptr<PlayerRecord>> records_;
    int32_t nextPlayerId_ = FirstPlayerId;
    int32_t savedCurrentPlayerId_ = -1;
    std::string profileFolder_;
};

// The process-wide roster, or null before one was constructed.
PlayerRoster* GetPlayerRoster();
