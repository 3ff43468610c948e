#pragma once
// What the drop-down menus ask of the statistics screen: rebuild its list of games, tell the
// first game of that list and open the screen on one game. The statistics manager implements it,
// or an adapter does, and is handed to SinglePlayerUlmarchMenu::SetStatsScreen; without one the
// Statistics item only closes the menu.
class MenuStatsScreen {
public:
    virtual ~MenuStatsScreen() = default;
    // Rebuilds the list of games the statistics screen offers.
    virtual void BuildGameList() = 0;
    // The first game of that list; 0 when it is empty.
    virtual int GetFirstListedGame() = 0;
    // Loads the current player's stored record of the game and opens the statistics screen on
    // it. The second argument is not used (the menus pass -1).
    virtual void ShowGameStats(int gameId, int unused) = 0;
};
