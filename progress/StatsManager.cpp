#include "progress/StatsManager.h"

#include "platform/Files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
StatsManager* instance = nullptr;
}

StatsManager* GetStatsManager() {
    return instance;
}

StatsManager::StatsManager(VarnixGameEventListener* host, std::string profileFolder)
    : host_(host), profileFolder_(std::move(profileFolder)) {
    name_ = "StatsManager";
    if (!instance) instance = this;
}

StatsManager::~StatsManager() {
    if (instance == this) instance = nullptr;
}

std::string StatsManager::MakeStatsFileName(const std::string& profileFolder, int gameId, int playerId,
                                            bool dreamWorld) {
    char numbers[32];
    std::snprintf(numbers, sizeof(numbers), "%.08X-%.08X%s.sav", static_cast<unsigned>(playerId),
                  static_cast<unsigned>(gameId), dreamWorld ? "DW" : "");
    return "../../Stats/" + profileFolder + "/" + numbers;
}

std::string StatsManager::GetStatsFileName(int gameId, int playerId, bool dreamWorld) const {
    return MakeStatsFileName(profileFolder_, gameId, playerId, dreamWorld);
}

int StatsManager::WriteStats(int gameId, int playerId, const void* data, int length, bool dreamWorld) {
    if (length < 0 || (!data && length > 0)) return 0;
    // The write creates a missing statistics folder, so a new profile's records are kept.
    return Platform::WriteFileAtomic(GetStatsFileName(gameId, playerId, dreamWorld), data, static_cast<size_t>(length))
               ? 1
               : 0;
}

int StatsManager::ReadStats(int gameId, int playerId, void* buffer, int length, bool dreamWorld) {
    if (!buffer || length <= 0) return 0;
    std::vector<uint8_t> bytes;
    if (!Platform::ReadFile(GetStatsFileName(gameId, playerId, dreamWorld), bytes)) return 0;
    const size_t count = std::min(bytes.size(), static_cast<size_t>(length));
    if (count > 0) std::memcpy(buffer, bytes.data(), count);
    return static_cast<int>(count);
}

void StatsManager::DeleteStats(int gameId, int playerId, bool dreamWorld) {
    Platform::DeleteFile(GetStatsFileName(gameId, playerId, dreamWorld));
}
