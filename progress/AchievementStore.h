#pragma once
// The earned achievements of one player at a time: 30 flags for each game id 0..359, loaded
// lazily from the player's achievement file and saved at once after every award. Asking about
// another player reloads that player's file, so no award is lost when the player changes.
#include <cstdint>
#include <memory>
#include <string>

class AchievementPopupHost;

class AchievementStore {
public:
    static constexpr int GameRows = 360;
    static constexpr int AchievementsPerGame = 30;
    static constexpr int FlagBytes = GameRows * AchievementsPerGame; // 10,800, the file's size

    AchievementStore();  // registers the store (the first one built); empty folder, nothing loaded
    ~AchievementStore(); // frees the flags and clears the registration
    AchievementStore(const AchievementStore&) = delete;
    AchievementStore& operator=(const AchievementStore&) = delete;

    void SetProfileFolder(std::string folder);
    const std::string& GetProfileFolder() const { return profileFolder_; }
    // "..\..\SavedData\<profile>\ACH<owner 1><player>.dat", both numbers as eight lower-case
    // hex digits.
    static std::string MakeAchievementFileName(const std::string& profileFolder, int playerId);

    // Replaces the loaded flags with the player's file (all clear when the folder name is empty,
    // the file is missing, or as far as a short file does not reach).
    void Load(int playerId);
    // Writes the loaded player's 10,800 flag bytes (nothing without loaded flags or a folder).
    // True when written.
    bool Save();

    // Game ids outside 0..359 and indexes outside 0..29 are never earned.
    bool IsEarned(int playerId, int gameId, int index);
    int CountEarnedInGame(int playerId, int gameId);
    int CountEarned(int playerId); // over every game; cached until the next award or load

    // Records a goal: nothing when already earned, when the game has no viewer page (the prize
    // vault always counts) or when the id or index is out of range; otherwise sets the flag, shows
    // the unlocked pop-up (never for the prize vault) and saves the file.
    void Award(int playerId, int gameId, int index);

    // The viewer that answers HasPage and shows pop-ups; null leaves the built-in page rule (the
    // edition machines, ids 260 to 285 and 289) and no pop-ups.
    void SetPopupHost(AchievementPopupHost* host) { popupHost_ = host; }
    AchievementPopupHost* GetPopupHost() const { return popupHost_; }

    // The player whose flags are loaded, -1 when none are.
    int GetLoadedPlayerId() const;

    // Games that have a page in the achievements viewer of this edition.
    static bool IsEditionAchievementGame(int gameId);

private:
    struct AchievementFlags {
        int32_t playerId = -1;
        uint8_t flags[FlagBytes] = {};
        int32_t cachedTotal = -1; // -1 when stale
    };

    void EnsureLoaded(int playerId);
    static bool InRange(int gameId, int index);
    bool HasPage(int gameId) const;

    std::unique_ptr<AchievementFlags> flags_;
    std::string profileFolder_;
    AchievementPopupHost* popupHost_ = nullptr;
};

// The process-wide store, or null before the frame listener built it.
AchievementStore* GetAchievementStore();
