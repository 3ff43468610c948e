#pragma once
// The tables of the Hemberlin machine: symbols, pays, the two strip sets (Real World and Dream World),
// the developer outcomes, the red carpet's celebrities, and the photo bonus's map, buttons, ranking
// places, prizes and pictures.
#include <cstdint>

namespace VideoSlotHemberlinTables {

constexpr int32_t GameId = 224;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;

enum Symbol : int32_t {
    SymbolBlackmail = 0,
    SymbolBonus = 1, // one on each of reels 1, 3 and 5 opens the photo bonus; pays nothing on lines
    SymbolDisguise = 2,
    SymbolFemale1 = 3, // Lornette
    SymbolFemale2 = 4, // Zirra
    SymbolLogo = 5,
    SymbolMagazine = 6,
    SymbolMale1 = 7, // Dorv
    SymbolMale2 = 8, // Tulvic
    SymbolMap = 9,
    SymbolRedCarpet = 10, // on reel 5 rolls out the red carpet; pays nothing
    SymbolScatter = 11,   // pays anywhere, times the total bet
    SymbolWild = 12,      // stands in on lines; also the jackpot symbol
};

// The name of each symbol's art ("Symbols/" + name + ".jpg", ".bik").
extern const char* const SymbolNames[SymbolCount];
// The texture of each symbol's movie; null for the Blackmail and the Logo, which have none.
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World (more wilds and scatters).
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Developer outcomes from 2 ([outcome - 2][reel], -1 a random stop): 2 a Bonus on reels 1, 3 and 5
// (stop 3), 3 the red carpet on reel 5 (stop 21).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[2][ReelCount];

// --- the red carpet ------------------------------------------------------------------------------------
constexpr int CelebrityCount = 4;
// The celebrities by index c: Lornette, Zirra, Dorv, Tulvic (their symbols 3, 4, 7, 8).
extern const int32_t CelebritySymbols[CelebrityCount];
extern const char* const CelebrityNames[CelebrityCount];
// The folder of each celebrity's pictures ("Female1" ...).
extern const char* const CelebrityFolders[CelebrityCount];
// What each celebrity in the carpet row pays, in total bets (Lornette 3, Zirra 1, Dorv 4, Tulvic 2).
extern const int32_t CelebrityMultipliers[CelebrityCount];
// The celebrity index of a symbol; -1 for any other symbol.
int CelebrityOfSymbol(int32_t symbol);
constexpr int VoiceLinesPerCelebrity = 11;
constexpr int CarpetSpins = 3; // a carpet rolled out, or a further carpet symbol, gives three spins
constexpr int CellsPerReel = 6;
constexpr int FlashCells = ReelCount * CellsPerReel;

// Award texts: the fade in, the rest before the rise, the rise and the fade out (ms), and the rise
// (pixels).
constexpr uint32_t AwardFadeInMs = 100;
constexpr uint32_t AwardRestMs = 250;
constexpr uint32_t AwardRiseMs = 650;
constexpr uint32_t AwardFadeOutMs = 250;
constexpr float AwardRisePixels = 250.0f;

// --- the photo bonus (pixels of the 1024 x 768 basis) ----------------------------------------------------
constexpr int LocationCount = 15;
constexpr int ExposureCount = 5;
constexpr int TipCost = 2; // exposures
constexpr int ShotLevels = 4;
extern const float LocationRects[LocationCount][4];
extern const float TipYesRect[4];
extern const float TipNoRect[4];
extern const float ExposurePoints[ExposureCount][2];
// The portraits of the ranks 4, 3, 2 and 1, in that order.
extern const float RankingPoints[CelebrityCount][2];
constexpr float RankingOverlayPoint[2] = {722.0f, 673.0f};
constexpr float PopUpPoint[2] = {512.0f, 384.0f};
constexpr float TipCelebrityPoint[2] = {512.0f, 366.0f};
constexpr float TipLocationPoint[2] = {512.0f, 448.0f};
constexpr float ChooseLocationPoint[2] = {512.0f, 95.0f};
// Text areas: A the round's total on the map, B the final total (also the award texts' rectangle), C
// the photo's award.
constexpr float RoundTotalRect[4] = {176.0f, 706.0f, 270.0f, 36.0f};
constexpr float FinalTotalRect[4] = {317.0f, 394.0f, 390.0f, 80.0f};
constexpr float PhotoAwardRect[4] = {603.0f, 700.0f, 270.0f, 36.0f};

// The photo's prize in total bets for a shot level (0..3) and a rank (1..4).
int32_t PhotoMultiple(int level, int rank);

extern const char* const LocationImages[LocationCount];
constexpr int FontGlyphs = 11;
extern const int SmallFontWidths[FontGlyphs];
extern const int LargeFontWidths[FontGlyphs];

// Times (ms).
constexpr uint32_t BlinkMs = 750;
constexpr uint32_t TransitionPauseMs = 250;
constexpr uint32_t DevelopWaitMs = 500;
constexpr uint32_t RatingWaitMs = 750;

} // namespace VideoSlotHemberlinTables
