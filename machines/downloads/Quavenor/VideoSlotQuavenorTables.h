#pragma once
// The tables of the Quavenor machine: symbols and their art, the pays, the strips of both money
// worlds, the developer's forced stops, the in-game bonus's fight prizes and the bonus round's
// fixed numbers (pixels of the 800 x 600 screen unless said otherwise).
#include <cstdint>

namespace VideoSlotQuavenorTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 15;
constexpr int MaxBetPerLine = 5;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolAnnouncer = 0,
    SymbolBadCockOne = 1, // fought in the in-game bonus
    SymbolBadCockTwo = 2, // fought in the in-game bonus
    SymbolGoodCock = 3,   // pays from two
    SymbolHen = 4,
    SymbolTicket = 5,
    SymbolChickenFeed = 6, // still image only
    SymbolPrize = 7,       // still image only
    SymbolSiesta = 8,      // still image only
    SymbolScatter = 9,
    SymbolInGameTrigger = 10, // reel 5 only
    SymbolBonus = 11,         // three or more from reel 1 on a played line start the bonus round
    SymbolWild = 12,          // pays from one on its own; also the jackpot symbol
};

// The art name of each symbol: "Symbols/" + name + "/" + name + ".00.png" (the three without an
// animation: "Symbols/" + name + ".png").
extern const char* const SymbolNames[SymbolCount];
// Frames of each symbol's animation (0: none).
extern const int32_t SymbolFrames[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The developer outcomes: [outcome - ForcedOutcomeFirst][reel], the stop shown in row 1; -1 random.
//   2: stop 5 on every reel, so the Bonus symbol of stop 6 lies in row 2 of every reel;
//   3: reel 5 on stop 52 (the InGameTrigger in row 1);
//   4: reels 1 to 4 on stops 3, 0, 3, 0.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the in-game bonus -------------------------------------------------------------------------------
constexpr int FightCellsPerReel = 6;
constexpr int ResultFrames = 15;
constexpr int DustFrames = 15;
// The fight prize table's multiples of the total bet and credit sounds: [0] a beaten BadCockOne,
// [1] a BadCockOne that wins, [2] a beaten BadCockTwo, [3] a BadCockTwo that wins; [4..7] the
// credit sound (0..4) of each.
extern const int32_t FightPrizeBetMultiples[4];
extern const int32_t FightResultSounds[4];

// --- the bonus round -----------------------------------------------------------------------------------
constexpr int MoveCount = 5;
enum Move : int32_t { ChickenChoker = 0, FacePunch = 1, FlyingChicken = 2, HeadPeck = 3, RoosterWhirl = 4 };
extern const char* const MoveNames[MoveCount];
// The announcer line naming each move.
extern const int32_t MoveAnnouncerLines[MoveCount];
// Per-hit prizes in bets per line before the shuffle: by a trigger run of 3, of 4, and any other.
extern const int32_t MovePrizeTables[3][MoveCount];
// The announcer line of each of the nine comments.
extern const int32_t CommentLines[9];
// The layout points: the four toss-result images (heads right, tails right, heads wrong, tails
// wrong... see the drawing), the player's five move boxes, the opponent's five.
extern const float PlayerMoveBoxes[MoveCount][2];
extern const float OpponentMoveBoxes[MoveCount][2];
constexpr float MoveBoxWidth = 62.0f, MoveBoxHeight = 56.0f;
constexpr float TailsBox[4] = {453.0f, 520.0f, 70.0f, 80.0f};
constexpr float HeadsBox[4] = {288.0f, 520.0f, 70.0f, 80.0f};
constexpr int PopupCount = 5;
constexpr int ThrownItemCount = 10;
constexpr int CameraFlashCount = 10;
constexpr int Shuffles = 100;

} // namespace VideoSlotQuavenorTables
