#pragma once
// The tables of VideoSlotWrenmoor: thirteen symbols (8 the scatter that starts the free spins, 9 the
// pick and 10 the multiplier of the free-spin strips, 11 the "2X" of reel 5, 12 the wild), the pay
// table, the main and free-spin strips of both money worlds, the developer's forced stops, the sign
// bonus's boards and the singers' lines.
#include <cstdint>

namespace VideoSlotWrenmoorTables {

constexpr int32_t GameId = 106;
constexpr int StatsRecordSize = 136;
constexpr int FreeSpinBlockOffset = 88;
constexpr int BonusBlockOffset = 112;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;
constexpr int ScatterLandSoundCount = 5;

enum Symbol : int32_t {
    SymbolFemale = 0,
    SymbolMale = 1,
    SymbolWrenmoor1 = 2,
    SymbolWrenmoor2 = 3,
    SymbolWrenmoor3 = 4,
    SymbolWrenmoor4 = 5,
    SymbolWrenmoor5 = 6,
    SymbolWrenmoor6 = 7,
    SymbolScatter = 8,
    SymbolPick = 9,
    SymbolMultiplier = 10,
    SymbolTwoX = 11,
    SymbolWild = 12,
};

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is in total bets.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// Free spins for 3, 4 and 5 scatters.
constexpr int32_t FreeSpinsForScatters[3] = {7, 10, 15};

// Developer outcomes 2..4: the stop shown in row 1 of reels 1..5 (-1: a random stop).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];

// Symbol images ("Symbols/" + name + ".png" under the Gfx folder; the movie "Symbols/" + name + ".bik").
extern const char* const SymbolImages[SymbolCount];

// The least time (ms) each of the five win voices of a set holds its singer's movie.
extern const uint32_t FemaleWinVoiceMs[5];
extern const uint32_t MaleWinVoiceMs[5];
extern const uint32_t DoubleVoiceMs[5];

constexpr const char* GfxFolder = "Downloads/Downloads08/Wrenmoor/Gfx/";
constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads08/Wrenmoor/Gfx/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Wrenmoor/Sounds/";
constexpr const char* FontFolder = "../../Slots/Downloads/Downloads08/Wrenmoor/Fonts/";

// --- the sign bonus -----------------------------------------------------------------------------------------

constexpr int SignCount = 15;
constexpr int PrizeMultipleCount = 17;
// A sign's prize in total bets, each entry equally likely.
extern const int32_t PrizeMultiples[PrizeMultipleCount];
// The signs' hit rectangles (x, y, width, height, normalised).
extern const float SignRects[SignCount][4];
// The free-spin plate's counters (x, y, width, height).
constexpr float PicksCounterRect[4] = {0.112793f, -0.0123698f, 0.117188f, 0.109375f};
constexpr float MultiplierCounterRect[4] = {0.250488f, -0.0123698f, 0.117188f, 0.109375f};
constexpr float PrizeTextRect[4] = {-0.322266f, -0.0546875f, 0.644531f, 0.109375f};
// The sign fonts: eleven glyphs ('0'..'9' and ':') in one row of each image.
constexpr int SignFontCount = 15;
constexpr int SignFontGlyphs = 11;
extern const int SignFontWidths[SignFontGlyphs];
extern const char* const SignFontImages[SignFontCount];
constexpr int PicksFont = 10;

// Prizes up to this many total bets are average picks, from the other many good ones.
constexpr int32_t AveragePickMultiple = 3;
constexpr int32_t GoodPickMultiple = 8;

constexpr uint32_t BonusIntroMs = 1750;
constexpr uint32_t SingersWalkInMs = 750;
constexpr uint32_t PrizeRevealMs = 2000;
constexpr uint32_t IdleTimeoutMs = 5000;
constexpr uint32_t FreeSpinPlateFadeMs = 2000;
constexpr uint32_t AnticipationMs = 3500;

// --- the singers' lines -------------------------------------------------------------------------------------

enum Speaker : int32_t { SpeakerFemale = 0, SpeakerMale = 1 };
enum SingerMovie : int32_t { MovieTalking = 0, MovieYelling = 1, MovieBonusOver = 2 };
constexpr int DialogueKindCount = 5;
constexpr int MaxDialogueLines = 10;
constexpr int MaxDialogueParts = 4;

struct DialoguePart {
    int32_t speaker;
    int32_t movie;
    const char* file; // under the Voices folder of the sounds
    uint32_t waitMs;
};
struct DialogueLine {
    int partCount;
    DialoguePart parts[MaxDialogueParts];
};
// The lines of each kind (bonus start 4, idle 6, good pick 5, average pick 3, bonus over 10).
extern const int DialogueLineCounts[DialogueKindCount];
extern const DialogueLine DialogueLines[DialogueKindCount][MaxDialogueLines];
// The frame a bonus-over movie stays on after bonus-over lines 1..6.
constexpr int BonusOverHoldFrame = 90;

} // namespace VideoSlotWrenmoorTables
