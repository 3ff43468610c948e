#pragma once
// What the statistics screen asks of the game's catalogue and roster: who the current player is,
// which downloadable machines are installed and what a game is called. The shell fills it at
// start-up (StatsManager::SetGameCatalogue); a part left empty answers "no player", "not
// installed" or an empty title.
#include <functional>
#include <string>

struct StatsGameCatalogue {
    // The current player's id; -1 when there is none.
    std::function<int()> currentPlayerId;
    // True for built-in games and installed downloads.
    std::function<bool(int gameId)> isInLibrary;
    // The game's title as the library names it.
    std::function<std::string(int gameId)> gameTitle;
};
