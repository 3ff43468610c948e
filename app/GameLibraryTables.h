#pragma once
// Constant tables of the game library: the edition machines, the video poker group, the
// downloadable machines with their install folders, and the store pages.
#include <array>
#include <cstddef>

namespace GameLibraryTables {

struct EditionGameRow {
    int gameId;
    const char* title;
};

struct VideoPokerGameRow {
    int gameId;
    int packageNumber;
    const char* title; // nullptr: the game has no title row
};

struct DownloadGameRow {
    int gameId;
    const char* packFolder;
    const char* machineFolder;
    int packageNumber;
    const char* title; // nullptr: the title is the machine folder word
};

struct StoreLinkRow {
    int gameId;
    const char* address;
};

constexpr int EditionPackageNumber = 165;
constexpr const char* EditionFolder = "Slots/Quessaly/";
constexpr const char* VideoPokerFolder = "TableGames/VideoPoker/";

extern const std::array<EditionGameRow, 26> EditionGames;
extern const std::array<VideoPokerGameRow, 7> VideoPokerGames;
extern const std::array<DownloadGameRow, 94> DownloadGames;
extern const std::array<StoreLinkRow, 52> StoreLinks;

// The title a download row gives its machine.
inline const char* DownloadTitle(const DownloadGameRow& row) {
    return row.title ? row.title : row.machineFolder;
}

} // namespace GameLibraryTables
