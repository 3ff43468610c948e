#pragma once
// The records of the game library: one registered game, and one row of the title table.
#include <cstdint>
#include <string>

struct GameRecord {
    int32_t playerId = -1; // -1 for games that belong to no player
    int32_t gameId = 0;    // GameId
    int32_t packageNumber = 0;
    std::string folder;    // where the game's files live
    std::string storeLink; // store page; filled only in store-catalogue records
};

struct GameTitleRecord {
    int32_t gameId = 0;
    std::string title;
};
