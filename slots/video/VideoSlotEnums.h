#pragma once
// The enumerations of a video slot machine: its phases, screens, cell and reel states, the kinds
// of win record, the commands the case buttons issue, the typed sound cues and the money worlds.
#include <cstdint>

// The main state of the machine.
enum MachinePhase : int32_t {
    PhaseInsertMoney = 0,           // no credits in play; the insert-money panel is open
    PhaseReady = 1,                 // credits inserted, waiting for a bet or spin
    PhaseSpinning = 2,              // reels moving
    PhaseShowingWin = 3,            // spin settled; the win counts up and the wins cycle
    PhaseFreeSpinsTriggered = 4,    // free-spin trigger shown
    PhaseInGameBonusTriggered = 5,  // in-game bonus trigger shown
    PhaseBonusGameTriggered = 6,    // bonus-game trigger shown
    PhaseExtraFeatureTriggered = 7, // extra-feature trigger shown
    PhaseFreeSpinsEnded = 8,        // free-spin summary before returning to the base game
    PhaseInGameBonusEnded = 9,      // pause after the in-game bonus
    PhaseBonusGameEnded = 10,       // pause after the bonus game
    PhaseInGameBonus = 11,          // in-game bonus running (screen 2)
    PhaseBonusGame = 12,            // bonus game running (screen 3)
    PhaseExtraFeature = 13,         // extra feature running (screen 4)
    PhaseHandPay = 14,              // hand-pay cheque shown
};

// What the machine shows.
enum MachineScreen : int32_t {
    ScreenReels = 0,
    ScreenPayCharts = 1,
    ScreenInGameBonus = 2,
    ScreenBonusGame = 3,
    ScreenExtraFeature = 4,
};

// The display state of one reel cell.
enum CellState : int32_t {
    CellHidden = 0,
    CellShown = 1,
    CellAnimated = 2,    // part of a win, drawn with its symbol animation
    CellHighlighted = 3, // part of a win, the symbol has no animation
    CellFadingOut = 4,   // becomes hidden when its duration is over
    CellFadingIn = 5,    // becomes shown when its duration is over
};

// The motion of one reel.
enum ReelMotionState : int32_t {
    ReelIdle = 0,
    ReelWaitingToStart = 1,
    ReelPullBack = 2,        // short move up before spinning down
    ReelPullBackReverse = 3, // short move down before spinning up
    ReelSpinningDown = 4,
    ReelSpinningUp = 5,
    ReelBounceUpward = 6,
    ReelBounceDownward = 7,
};

// How a win record names its cells.
enum WinKind : int32_t {
    WinKindPayline = 0,                // the first count cells along its payline
    WinKindScatterAnywhere = 1,        // every visible cell showing one of its symbols; every feature win
    WinKindScatterAdjacent = 2,        // its symbols on the longest run of at least three adjacent reels
    WinKindScatterFromLeft = 3,        // the same on a run of 5, 4 or 3 reels from the first reel
    WinKindScatterFromLeftVariant = 4, // as 3, differing in how many cells of a reel are marked
    WinKindReelList = 5,               // the cells showing its symbols on the reels it lists
    WinKindCellList = 6,               // the cells it lists
};

// The argument of DoCommand.
enum MachineCommand : int32_t {
    CommandInsertMoney = 1,
    CommandMaxBet = 2,
    CommandPlay = 3,
    CommandSelectLines = 4,
    CommandBetOne = 5,
    CommandPayCharts = 6,
    CommandCashOut = 7,
    CommandSwitchMoneyWorld = 8,
    CommandChangeDenomination = 9,
    CommandPreviousPayChart = 10,
    CommandNextPayChart = 11,
    CommandInsertMoneyDialog = 12,
    CommandExitPayCharts = 13,
    CommandCollect = 14,
};

// The argument of PlaySound and GetSoundName.
enum SlotSoundType : int32_t {
    SlotSoundIntro = 0,
    SlotSoundSpinStart = 1,
    SlotSoundReelStop = 2,
    SlotSoundSmallJackpot = 3,
    SlotSoundLargeJackpot = 4,
    SlotSoundNone = 5, // "no stinger played yet"
};

// Which balance the machine plays.
enum MoneyWorld : int32_t {
    RealWorld = 0,
    DreamWorld = 1,
};
