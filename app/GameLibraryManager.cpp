/*
 * Builds the lists of launchable games from constant tables and a look at the disk for the
 * downloadable machines' data files. The constructor fills the library in the order edition, video
 * poker, downloads, and then the titles, which do not depend on what is installed. Downloads are
 * recorded for the current player, so the roster has to exist and be loaded before the first call
 * of GetGameLibraryManager. The queries are linear searches over the finished lists.
 */
#include "app/GameLibraryManager.h"

#include "app/GameLibraryTables.h"
#include "app/PlayerRoster.h"
#include "engine/VarnixUtilities.h"
#include "platform/Files.h"

#include <cstdio>
#include <new>

namespace {

const char* const UnknownGameTitle = "Unknown Game";

// The first downloadable machine shipped in a pack of its own and installs beside the
// edition's slots rather than under the downloads folder.
const char* const StandalonePackFolder = "RizuzivivIvarezo";
const char* const StandaloneMachineFolder = "Orthelm";

} // namespace

GameLibraryManager::GameLibraryManager() {
    RegisterGames();
    BuildTitleTable();
}

GameLibraryManager::~GameLibraryManager() {
    storeCatalogue_.clear();
    titles_.clear();
    downloads_.clear();
    library_.clear();
}

GameLibraryManager* GetGameLibraryManager() {
    if (GameLibraryManager* library = GameLibraryManager::GetInstance()) return library;
    // The constructor registers the new instance as the singleton.
    return new (std::nothrow) GameLibraryManager();
}

void GameLibraryManager::RegisterGames() {
    library_.clear();
    downloads_.clear();
    RegisterEditionGames();
    RegisterVideoPokerGames();
    RegisterDownloadedGames();
}

// Edition games belong to no player, hence the -1, and share one package number and folder.
void GameLibraryManager::RegisterEditionGames() {
    // Locked edition machines are listed too: their locks live in the menus and the lobby.
    for (const auto& row : GameLibraryTables::EditionGames)
        library_.push_back(GameRecord{-1, row.gameId, GameLibraryTables::EditionPackageNumber,
                                      GameLibraryTables::EditionFolder, std::string()});
}

void GameLibraryManager::RegisterVideoPokerGames() {
    for (const auto& row : GameLibraryTables::VideoPokerGames)
        library_.push_back(
            GameRecord{-1, row.gameId, row.packageNumber, GameLibraryTables::VideoPokerFolder, std::string()});
}

void GameLibraryManager::RegisterDownloadedGames() {
    // Emptied before the roster is looked up, so without a roster both lists stay empty instead of
    // keeping old rows.
    downloads_.clear();
    storeCatalogue_.clear();

    const PlayerRoster* roster = GetPlayerRoster();
    if (!roster) return;
    const int playerId = roster->GetCurrentPlayerId();

    for (const auto& row : GameLibraryTables::DownloadGames) {
        const bool installed = IsDownloadInstalled(row.packFolder, row.machineFolder);
        GameRecord record{playerId, row.gameId, row.packageNumber, row.machineFolder, std::string()};
        if (installed) {
            library_.push_back(record);
            downloads_.push_back(record);
        }
        // The standalone machine is offered in the store only once it is on disk.
        const bool standalone = &row == &GameLibraryTables::DownloadGames.front();
        // A machine that is not on disk can still be offered when IsGameAlwaysInstalled accepts
        // its id. The standalone machine is recognised by its row's address, so it must stay the
        // first row of DownloadGames.
        if (installed || (!standalone && IsGameAlwaysInstalled(row.gameId))) {
            // Set only after the copies for the library and downloads were taken, so their store
            // link stays empty.
            record.storeLink = GetStoreLink(row.gameId);
            storeCatalogue_.push_back(record);
        }
    }
}

bool GameLibraryManager::IsDownloadInstalled(const std::string& packFolder, const std::string& machineFolder) {
    if (packFolder.empty() || machineFolder.empty()) return false;

    std::string path;
    // Both folder names must match for the special path. Orthelm's file is
    // ../../Slots/RizuzivivIvarezo/Orthelm/Gfx/OrthelmSlotObj.raw; a machine M in pack P is looked
    // for at ../../Slots/Downloads/P/M/Gfx/MSlotObj.raw. The paths are relative to the working
    // directory.
    if (packFolder == StandalonePackFolder && machineFolder == StandaloneMachineFolder)
        path = "../../Slots/" + packFolder + "/" + machineFolder + "/Gfx/" + machineFolder + "SlotObj.raw";
    else
        path = "../../Slots/Downloads/" + packFolder + "/" + machineFolder + "/Gfx/" + machineFolder + "SlotObj.raw";

    // Only presence matters; nothing is read. A folder of that name is not a data file (fopen
    // would open it on Linux), and a file we may not open counts as missing.
    if (!Platform::FileExists(path)) return false;
    FILE* file = Platform::OpenFile(path, "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

std::string GameLibraryManager::GetStoreLink(int gameId) {
    for (const auto& row : GameLibraryTables::StoreLinks) {
        if (row.gameId == gameId) return row.address;
    }
    return std::string();
}

void GameLibraryManager::BuildTitleTable() {
    titles_.clear();
    for (const auto& row : GameLibraryTables::EditionGames)
        titles_.push_back(GameTitleRecord{row.gameId, row.title});
    for (const auto& row : GameLibraryTables::VideoPokerGames) {
        // A null title must be skipped, as a std::string cannot be built from a null pointer. Such
        // a game is reported as "Unknown Game" unless another table names its id.
        if (row.title) titles_.push_back(GameTitleRecord{row.gameId, row.title});
    }
    // Machines that are not installed get titles too, so the store can name them.
    for (const auto& row : GameLibraryTables::DownloadGames)
        titles_.push_back(GameTitleRecord{row.gameId, GameLibraryTables::DownloadTitle(row)});
}

bool GameLibraryManager::IsInLibrary(int gameId) const {
    for (const GameRecord& record : library_) {
        if (record.gameId == gameId) return true;
    }
    return false;
}

bool GameLibraryManager::HasDownloadedGames() const {
    return !downloads_.empty();
}

int GameLibraryManager::GetDownloadedGameCount() const {
    return static_cast<int>(downloads_.size());
}

int GameLibraryManager::GetDownloadedGameId(int index) const {
    if (index < 0 || index >= GetDownloadedGameCount()) return -1;
    return downloads_[static_cast<size_t>(index)].gameId;
}

// The first row with the id wins, so an edition title goes before a download title for the same
// id.
std::string GameLibraryManager::GetGameTitle(int gameId) const {
    for (const GameTitleRecord& row : titles_) {
        if (row.gameId == gameId) return row.title;
    }
    return UnknownGameTitle;
}

std::string GameLibraryManager::GetDownloadedGameTitle(int index) const {
    // The index counts installed downloads in table order, the same numbering GetDownloadedGameId
    // uses.
    if (index < 0 || index >= GetDownloadedGameCount()) return UnknownGameTitle;
    return GetGameTitle(downloads_[static_cast<size_t>(index)].gameId);
}
