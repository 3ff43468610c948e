#pragma once
// The one integer space of screens and machines.
enum GameId : int {
    GameIdNone = 0,
    GameIdLobby = 1,
    GameIdCashier = 2,
    GameIdPrizeVault = 4,
    GameIdVideoPoker = 88,
};
