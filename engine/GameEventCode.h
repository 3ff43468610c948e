#pragma once
// The game events a screen posts to its host.
enum GameEventCode : int {
    GameEventSwitchGame = 1,
    GameEventForwardToGame = 2,
    GameEventQuit = 5,
    GameEventShowMenu = 6,
    GameEventEnableMenu = 7,
    GameEventAwardVIPPoints = 8,
    GameEventAwardVIPPointsOrNone = 9,
    GameEventAddToWagerMeter = 10,
};
