/*
 * Deletes the statistics, achievement and settings files of one player id and counts the deletions
 * that succeed. The statistics files are found through a wildcard, the other two by exact name,
 * and the loaded achievements are refreshed last, once their file has been dealt with.
 */
#include "frontend/PlayerFilesRemover.h"

#include "app/SettingsClass.h"
#include "platform/Files.h"
#include "progress/AchievementStore.h"
#include "progress/StatsManager.h"

std::string PlayerFilesRemover::StatsFilePattern(const std::string& profileFolder, int playerId) {
    // "<folder>/PPPPPPPP-GGGGGGGG.sav": the game part (and the Dream World "DW") becomes a wildcard.
    const std::string one = StatsManager::MakeStatsFileName(profileFolder, 0, playerId, false);
    const size_t dash = one.rfind('-');
    return dash == std::string::npos ? one : one.substr(0, dash + 1) + "*.sav";
}

int PlayerFilesRemover::RemoveFilesOf(const std::string& profileFolder, int playerId) {
    // The id -1 stands for no player, so nothing is searched or deleted.
    if (playerId == -1) return 0;
    int removed = 0;
    const std::string pattern = StatsFilePattern(profileFolder, playerId);
    // ListFolder yields bare names, so the folder part, slash included, is cut from the pattern to
    // rebuild each path.
    const std::string folder = pattern.substr(0, pattern.rfind('/') + 1);
    for (const Platform::FolderEntry& entry : Platform::ListFolder(pattern)) {
        if (!entry.isFolder && Platform::DeleteFile(folder + entry.name)) ++removed;
    }
    for (const std::string& path : {AchievementStore::MakeAchievementFileName(profileFolder, playerId),
                                    SettingsClass::GetFileName(profileFolder, playerId)}) {
        if (Platform::FileExists(path) && Platform::DeleteFile(path)) ++removed;
    }
    // Flags still held for the player would otherwise be saved again with the next award.
    AchievementStore* store = GetAchievementStore();
    if (store && store->GetLoadedPlayerId() == playerId) store->Load(playerId);
    return removed;
}
