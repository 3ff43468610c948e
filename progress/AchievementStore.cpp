#include "progress/AchievementStore.h"

#include "engine/ByteRecordWriter.h"
#include "engine/GameIds.h"
#include "platform/Files.h"
#include "progress/AchievementPopupHost.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

AchievementStore* instance = nullptr;

// Player record files carry the same owner id.
constexpr unsigned OwnerId = 1;

} // namespace

AchievementStore* GetAchievementStore() {
    return instance;
}

AchievementStore::AchievementStore() {
    if (!instance) instance = this;
}

AchievementStore::~AchievementStore() {
    if (instance == this) instance = nullptr;
}

void AchievementStore::SetProfileFolder(std::string folder) {
    profileFolder_ = std::move(folder);
}

std::string AchievementStore::MakeAchievementFileName(const std::string& profileFolder, int playerId) {
    char name[32];
    std::snprintf(name, sizeof(name), "ACH%08x%08x.dat", OwnerId, static_cast<unsigned>(playerId));
    return "..\\..\\SavedData\\" + profileFolder + "\\" + name;
}

void AchievementStore::Load(int playerId) {
    flags_ = std::make_unique<AchievementFlags>();
    flags_->playerId = playerId;
    flags_->cachedTotal = -1;
    if (profileFolder_.empty()) return;
    std::vector<uint8_t> bytes;
    // A file that is there but cannot be read is kept as it is: the file layer logs it and
    // refuses to save over it this session.
    if (Platform::ReadSavedRecord("AchievementStore", MakeAchievementFileName(profileFolder_, playerId), bytes) !=
        Platform::ReadOutcome::Read)
        return;
    if (!bytes.empty()) // an empty file has no data to copy from
        std::memcpy(flags_->flags, bytes.data(), std::min(bytes.size(), static_cast<size_t>(FlagBytes)));
}

bool AchievementStore::Save() {
    if (!flags_ || profileFolder_.empty()) return false;
    ByteRecordWriter out;
    out.Bytes(flags_->flags, FlagBytes);
    return Platform::WriteSavedRecord("AchievementStore", MakeAchievementFileName(profileFolder_, flags_->playerId),
                                      out.Data());
}

int AchievementStore::GetLoadedPlayerId() const {
    return flags_ ? flags_->playerId : -1;
}

void AchievementStore::EnsureLoaded(int playerId) {
    if (!flags_ || flags_->playerId != playerId) Load(playerId);
}

bool AchievementStore::InRange(int gameId, int index) {
    return gameId >= 0 && gameId < GameRows && index >= 0 && index < AchievementsPerGame;
}

bool AchievementStore::IsEditionAchievementGame(int gameId) {
    return (gameId >= 260 && gameId <= 285) || gameId == 289;
}

bool AchievementStore::HasPage(int gameId) const {
    return popupHost_ ? popupHost_->HasPage(gameId) : IsEditionAchievementGame(gameId);
}

bool AchievementStore::IsEarned(int playerId, int gameId, int index) {
    EnsureLoaded(playerId);
    if (!InRange(gameId, index)) return false;
    return flags_->flags[gameId * AchievementsPerGame + index] == 1;
}

int AchievementStore::CountEarnedInGame(int playerId, int gameId) {
    EnsureLoaded(playerId);
    if (gameId < 0 || gameId >= GameRows) return 0;
    const uint8_t* row = flags_->flags + gameId * AchievementsPerGame;
    return static_cast<int>(std::count(row, row + AchievementsPerGame, uint8_t{1}));
}

int AchievementStore::CountEarned(int playerId) {
    EnsureLoaded(playerId);
    if (flags_->cachedTotal < 0)
        flags_->cachedTotal = static_cast<int32_t>(std::count(flags_->flags, flags_->flags + FlagBytes, uint8_t{1}));
    return flags_->cachedTotal;
}

void AchievementStore::Award(int playerId, int gameId, int index) {
    EnsureLoaded(playerId);
    // Callers are the machines and the prize vault; an id or index beyond the table is dropped
    // rather than written outside it.
    if (!InRange(gameId, index)) return;
    uint8_t& flag = flags_->flags[gameId * AchievementsPerGame + index];
    if (flag == 1) return;
    const bool prizeVault = gameId == GameIdPrizeVault;
    if (!prizeVault && !HasPage(gameId)) return;
    flag = 1;
    flags_->cachedTotal = -1;
    // Saved before the pop-up: the viewer's code runs inside the call and may ask about another
    // player, which reloads the flags.
    Save();
    if (!prizeVault && popupHost_) {
        const bool slotPage = static_cast<uint16_t>(gameId - 260) <= 37;
        popupHost_->ShowUnlockedPopup(gameId, index, slotPage);
    }
}
