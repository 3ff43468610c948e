#pragma once
// The tables of VideoSlotKestrevan: eleven symbols (8 the Zodiac, 9 the wild that shows the player's
// sign, 10 the Constellation scatter of the zodiac jackpot), the pay table, the main and free-spin
// strips of each money world, the developer's forced stops, the twelve signs and the sign grid of
// the selection, the ZODIAC letters and the layout of the meters.
#include <cstdint>

namespace VideoSlotKestrevanTables {

constexpr int32_t GameId = 223;
constexpr int StatsRecordSize = 128;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;
constexpr int SignCount = 12;
constexpr int NoSign = 12;
constexpr int DefaultSign = 10; // Taurus
constexpr int LetterCount = 6;
constexpr int FreeSpinsAwarded = 9;
constexpr int FreeSpinMultiplier = 2;
constexpr int MaxBetPerLine = 5;
constexpr int ZodiacTriggerSoundCount = 5;

// Record offsets past the 88-byte head and the free-spin block at 88.
constexpr int OffsetFreeSpinBlock = 88;
constexpr int OffsetJackpotDenomination = 112;
constexpr int OffsetJackpot = 120;

enum Symbol : int32_t {
    SymbolEarth = 0,
    SymbolJupiter = 1,
    SymbolMars = 2,
    SymbolMercury = 3,
    SymbolMoon = 4,
    SymbolSaturn = 5,
    SymbolSun = 6,
    SymbolVenus = 7,
    SymbolZodiac = 8,
    SymbolWild = 9,
    SymbolConstellation = 10,
};

enum ZodiacSign : int32_t {
    Aquarius = 0,
    Aries = 1,
    Cancer = 2,
    Capricornus = 3,
    Gemini = 4,
    Leo = 5,
    Libra = 6,
    Pisces = 7,
    Sagittarius = 8,
    Scorpio = 9,
    Taurus = 10,
    Virgo = 11,
};

// Credits per credit bet on the line for 1..5 of a kind; the Constellation's row is in total bets.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// Developer outcomes 2..4 (keys 1..3): the stop handed to each reel (-1: a random stop).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];

// Free spins added during free spins for 2, 3, 4 and 5 Zodiac symbols in view.
extern const int32_t FreeSpinsAdded[6];

// The sign shown in each reel cell during the selection (cells 0..5; rows 1..3 visible), NoSign
// where there is none.
extern const int32_t SignGrid[ReelCount][6];

// Names of the signs, their images, their constellation movies; the letters' images.
extern const char* const SignNames[SignCount];
extern const char* const SymbolImages[SymbolCount];
extern const char* const SymbolMovies[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];
extern const char* const LetterImages[LetterCount];
extern const char* const LetterSounds[LetterCount];
extern const char* const SymbolWinSounds[8];

constexpr const char* GfxFolder = "Downloads10/Kestrevan/Gfx/";
constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads10/Kestrevan/Gfx/Symbols/";
constexpr const char* FontFolder = "../../Slots/Downloads/Downloads10/Kestrevan/Fonts/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Kestrevan/Sounds/";
constexpr const char* ScatterMovieTexture = "KESTREVAN_SYMBOL_SCATTER_Bink";

// Layout (normalised 1024 x 768): x, y of the top-left corner, width, height.
constexpr float SignButtonRect[4] = {0.4755859f, 0.0065104f, 0.0488281f, 0.0651042f};
constexpr float PayChartSignPositions[2][2] = {{0.4345703f, 0.1640625f}, {0.125f, 0.1770833f}};
constexpr float LetterPositions[LetterCount][2] = {{0.1870117f, 0.047526f}, {0.2280273f, 0.047526f},
                                                   {0.2749023f, 0.047526f}, {0.3069336f, 0.0442708f},
                                                   {0.3349609f, 0.046875f}, {0.375f, 0.046875f}};
constexpr float FreeSpinMeterPosition[2] = {0.71875f, 0.0390625f};
constexpr float FreeSpinsLeftRect[4] = {0.5898438f, 0.0299479f, 0.0351562f, 0.0494792f};
constexpr float FreeSpinMultiplierRect[4] = {0.8095703f, 0.0299479f, 0.0175781f, 0.0494792f};
constexpr float ZodiacJackpotRect[4] = {0.6425781f, 0.0299479f, 0.1582031f, 0.0494792f};
constexpr float SignInfoCentre[2] = {0.5009766f, 0.4947917f};
// A flying increment's text: 256 x 38 pixels centred on its position.
constexpr float IncrementTextRect[4] = {-0.125f, -0.0247396f, 0.25f, 0.0494792f};
constexpr float IncrementSpeed = 0.25f;

} // namespace VideoSlotKestrevanTables
