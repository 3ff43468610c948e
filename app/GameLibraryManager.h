#pragma once
// The catalogue of the games this program can launch: the edition machines, the video poker
// group and the downloadable machines whose data file was on disk at start-up, plus the
// display title of every game id. Built once in the constructor and never changed afterwards:
// a machine installed while the game runs is found at the next start.
#include "app/GameRecord.h"
#include "engine/VarnixSingleton.h"

#include <string>
#include <vector>

class GameLibraryManager : public VarnixSingleton<GameLibraryManager> {
public:
    GameLibraryManager();
    ~GameLibraryManager() override;

    bool IsInLibrary(int gameId) const;
    bool HasDownloadedGames() const;
    int GetDownloadedGameCount() const;
    int GetDownloadedGameId(int index) const;            // -1 when the index is out of range
    std::string GetGameTitle(int gameId) const;          // "Unknown Game" when the id has no title
    std::string GetDownloadedGameTitle(int index) const; // "Unknown Game" when the index is out of range

    // Read-only views, for the screens that list games and for checks.
    const std::vector<GameRecord>& GetLibraryList() const { return library_; }
    const std::vector<GameRecord>& GetStoreCatalogue() const { return storeCatalogue_; }

private:
    void RegisterGames();
    void RegisterEditionGames();
    void RegisterVideoPokerGames();
    void RegisterDownloadedGames();
    static bool IsDownloadInstalled(const std::string& packFolder, const std::string& machineFolder);
    static std::string GetStoreLink(int gameId);
    void BuildTitleTable();

    std::vector<GameRecord> library_;
    std::vector<GameRecord> downloads_;
    std::vector<GameTitleRecord> titles_;
    std::vector<GameRecord> storeCatalogue_;
};

// The library instance; creates it on first use. Null only when it cannot be allocated.
GameLibraryManager* GetGameLibraryManager();
