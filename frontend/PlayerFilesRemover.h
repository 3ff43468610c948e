#pragma once
// What goes with a deleted player besides its record file: its statistics files (every game, both
// money worlds, the prize vault's record and the lobby's among them), its achievement file and its
// settings file. A player made later under the same id then starts afresh.
#include <string>

class PlayerFilesRemover {
public:
    // Deletes the player's files of the profile and forgets the achievements loaded for it.
    // Returns how many files were deleted; missing files are no error.
    static int RemoveFilesOf(const std::string& profileFolder, int playerId);
    // The wildcard pattern of the player's statistics files.
    static std::string StatsFilePattern(const std::string& profileFolder, int playerId);
};
