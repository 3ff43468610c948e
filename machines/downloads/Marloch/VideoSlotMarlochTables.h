#pragma once
// The tables of the Marloch machine: symbols, pays, the two strip sets (Real World and Dream World),
// the net-casting bonus's catch values, fish counts and drop widths, the bonus screen's layout
// (pixels of the 800 x 600 space its pictures use) and its pictures, and the timings.
#include <cstdint>
#include <string>

namespace VideoSlotMarlochTables {

constexpr int32_t GameId = 258;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;

enum Symbol : int32_t {
    SymbolCaptain = 0, // also the jackpot symbol
    SymbolGrouper = 1,
    SymbolPelican = 2,
    SymbolPreserver = 3,
    SymbolSeagull = 4,
    SymbolSextant = 5,
    SymbolTuna = 6,
    SymbolWhale = 7,
    SymbolSailfish = 8,
    SymbolScatter = 9, // pays by count anywhere, times the total bet
    SymbolBonus = 10,  // on reels 1, 3 and 4 together: the net-casting bonus
    SymbolSpecial = 11, // the lobster: on reel 2 or 4 it turns that reel wild for the spin
    SymbolWild = 12,   // on no strip; a full wild reel reads as it
};

// The reels (0-based) whose lobster turns them wild, and the reels the bonus symbol must all show.
constexpr int WildReels[2] = {1, 3};
constexpr int BonusReels[3] = {0, 2, 3};

// The image of each symbol ("Symbols/" + name + ".png"; the wild shows the lobster).
extern const char* const SymbolImages[SymbolCount];
// The win movie of each symbol ("Symbols/" + file + ".bik") and its texture; null for none.
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];
// The order the symbol movies load in.
constexpr int SymbolMovieCount = 10;
extern const int32_t SymbolMovieOrder[SymbolMovieCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// --- the full-reel wild -----------------------------------------------------------------------------
constexpr uint32_t FullReelWildMs = 2000;
constexpr int FullReelWildLoopFrame = 30;
// The lobster rises this far (normalised screen heights) each millisecond.
constexpr float LobsterRisePerMs = 0.75f * 0.0005f;

// --- the net-casting bonus ------------------------------------------------------------------------
constexpr int CellCount = 20;
constexpr int RivalCount = 4;
constexpr int BoatCount = RivalCount + 1; // the rivals, then the player
constexpr int PlayerBoat = RivalCount;
constexpr int CastCount = 4;
constexpr int FishKinds = 3; // tuna, cod, herring
constexpr int FishSizes = 3; // small, medium, large
constexpr int FishVariants = 4;
constexpr int FishPerKind = 150;
constexpr int JunkKinds = 5;     // anchor, barrel, boot, can, tire
constexpr int TreasureKinds = 6; // chalice, chest, cross, crown, statue, gems
constexpr int GemTreasure = 5;
constexpr int GemCount = 5;

// Catch values in total bets: [kind][row][size]; one row is drawn per kind as the bonus starts.
extern const int32_t CatchTiers[FishKinds][3][FishSizes];
// Fish falling for a size: small, medium, large.
extern const int32_t FishForSize[FishSizes];
// The placing prize in total bets for places 1..5.
extern const int32_t PlacingPrizes[BoatCount];

// Where fish of a kind and variant fall: x = 200 + draw % width.
constexpr int32_t FishDropLeft = 200;
extern const int32_t FishDropWidths[FishKinds][FishVariants];
constexpr int32_t JunkDropLeft = 265;
constexpr int32_t JunkDropWidth = 108;
constexpr int32_t DropWindowMs = 5000;

// The layout (800 x 600 pixels).
extern const float RivalHomes[RivalCount][2];
extern const float PlayerHome[2];
extern const float CellRects[CellCount][4]; // left, top, width, height
constexpr float BoatOffsetX = 15.0f;       // a boat sails to its cell's corner plus this
constexpr float BoatOffsetY = 19.0f;
extern const float DropNetsRect[4];
extern const int32_t TreasureLandings[TreasureKinds - 1][2];
extern const int32_t GemLandings[GemCount][2];
extern const int32_t TreasureIconPlaces[TreasureKinds][2]; // the gems' icon last
constexpr int RankCellWidth = 29;

// Timings in ms (a wait passes once more than its time has gone by).
constexpr uint32_t RivalSailMs = 2500;
constexpr uint32_t PlayerSailMs = 2000;
constexpr uint32_t ArrivedPauseMs = 500;
constexpr uint32_t NetsPressedMs = 750;
constexpr uint32_t DeckMs = 500;
constexpr uint32_t FrameMs = 67; // net and water frames
constexpr int NetFrames = 45;
constexpr int WaterFrames = 15;
constexpr uint32_t FishFallMs = 1000;
constexpr uint32_t ItemFallMs = 750; // junk, treasure, gem, icon flight
constexpr uint32_t TreasureOnDeckMs = 1500;
constexpr uint32_t GemStaggerMs = 150;
constexpr uint32_t GemsOnDeckMs = 2250; // after the last gem's start (600 ms)
constexpr uint32_t CastIdleMs = 35000;
constexpr uint32_t SummaryPauseMs = 2000;
constexpr uint32_t NetHoldMs = 250;

// --- the bonus screen's pictures ---------------------------------------------------------------------
enum Picture : int {
    PicTreasure = 0,       // 5
    PicTreasureIcon = 5,   // 5
    PicGem = 10,           // 5
    PicGemIcon = 15,
    PicBoat = 16,          // 4
    PicMap = 20,
    PicDeck = 21,
    PicDeckBackground = 22,
    PicDropNets = 23,
    PicDropNetsPressed = 24,
    PicFish = 25,          // 12: kind x 4 + variant
    PicFishBar = 37,
    PicRankDigits = 38,
    PicPlayerBoat = 39,
    PicFishedCell = 40,
    PicHoveredCell = 41,
    PicJunk = 42,          // 5
    PicSummary = 47,
    PicContinue = 48,
    PicNet = 49,           // 45
    PicRules = 94,
    PicScoreBox = 95,
    PicTreasureLight = 96,
    PicWater = 97,         // 15
    PictureCount = 112,
};
// The loading stage (65..95) of each picture.
int PictureStage(int picture);
// The picture's texture below "Bonus/" ("Net07.png").
std::string PictureFile(int picture);

// The bonus font: ten digits from '0', each glyph 16 pixels wide.
constexpr int FontGlyphs = 10;
extern const int FontWidths[FontGlyphs];
// The seven text areas (150 x 200 of the 1024 x 768 basis, centred at these normalised points):
// tuna, cod and herring values, then the summary's fish, treasures, placing and total.
constexpr int TextAreaCount = 7;
extern const float TextCentres[TextAreaCount][2];

} // namespace VideoSlotMarlochTables
