#pragma once
// The statistics manager: the process-wide owner of the per-player, per-game statistics files.
// A record file is the record's bytes as they are, with no header; the store knows nothing of a
// record's contents (see StatsRecordLayouts.h for who owns which layout). The statistics windows
// and screen are drawn by this manager too; they are added on top of this store.
#include "engine/VarnixGUIControl.h"

#include <string>

class VarnixGameEventListener;

class StatsManager : public VarnixGUIControl {
public:
    // Registers the manager as the process-wide one (the first one built). The host is kept but
    // not used by the store.
    StatsManager(VarnixGameEventListener* host, std::string profileFolder);
    ~StatsManager() override;

    // "../../Stats/<profile>/PPPPPPPP-GGGGGGGG.sav", the numbers as eight upper-case hex digits
    // (player -1 gives FFFFFFFF); the Dream World file ends in "DW.sav".
    static std::string MakeStatsFileName(const std::string& profileFolder, int gameId, int playerId, bool dreamWorld);
    std::string GetStatsFileName(int gameId, int playerId, bool dreamWorld) const;

    // Replaces the file with `length` bytes; the profile's statistics folder is created when it
    // is missing. 1 when written, 0 when not (nothing else is reported).
    int WriteStats(int gameId, int playerId, const void* data, int length, bool dreamWorld);
    // Reads at most `length` bytes of the file into the buffer and returns how many it read. A
    // missing file leaves the buffer untouched (0); a shorter file fills only its first bytes;
    // bytes beyond `length` are ignored. Callers zero the buffer first.
    int ReadStats(int gameId, int playerId, void* buffer, int length, bool dreamWorld);
    // Deletes the file; a missing file is no error.
    void DeleteStats(int gameId, int playerId, bool dreamWorld);

    const std::string& GetProfileFolder() const { return profileFolder_; }
    VarnixGameEventListener* GetHost() const { return host_; }

private:
    VarnixGameEventListener* host_;
    std::string profileFolder_;
};

// The process-wide manager, or null before the frame listener built it.
StatsManager* GetStatsManager();
