#pragma once
// The tables of the Quenderlin machine: symbols, pays, achievement numbers, the strips of both money
// worlds, the names of the symbols' images, movies and sounds, and the numbers of the Free Fall
// feature and the plane bonus. The 20 paylines are the engine's first 20 three-row lines.
#include <cstdint>

namespace VideoSlotQuenderlinTables {

constexpr int32_t GameId = 274;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 128;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBonus = 0,
    SymbolChuteGuy = 1,
    SymbolChutePack = 2,
    SymbolCircleJumper = 3,
    SymbolConcentForms = 4,
    SymbolDiversGauge = 5,
    SymbolDropZone = 6,
    SymbolGogglesHelmet = 7,
    SymbolGreenPlane = 8,
    SymbolRedPlane = 9,
    SymbolScatter = 10,
    SymbolSpecial = 11,
    SymbolWild = 12,
};

// "Quenderlin/Gfx/Symbols/" + name + ".png".
extern const char* const SymbolNames[SymbolCount];
// The symbol movies: file under "../../Slots/Quessaly/Quenderlin/Gfx/Symbols/" (null: none), texture
// name "QUENDERLIN_SYMBOL_" + name + "_Bink", and whether the movie has alpha.
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieNames[SymbolCount];
extern const bool SymbolMovieAlpha[SymbolCount];
// Win sounds ("Quenderlin" + name under the sound folder); null where the symbol has none.
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet for 1..5 of a kind (the scatter's row: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// The achievement number of each symbol's four of a kind (five of a kind: + 8); -1 for none.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], row 1 showing the stop: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The developer's outcome 2 (three bonus symbols) and the in-game symbol's stops of outcome 3.
extern const int32_t BonusOutcomeStops[ReelCount];
constexpr int SpecialStopReel2 = 26;
constexpr int SpecialStopReel4 = 3;

// The spin messages (PickSpinMessage draws one).
constexpr int SpinMessageTextCount = 13;
extern const char* const SpinMessages[SpinMessageTextCount];

// --- the Free Fall feature ---------------------------------------------------------------------------
constexpr int WindsockCount = 3;
constexpr int WindsockFrames = 30;
constexpr int CloudFrames = 20;
constexpr int WindsockFrameMs = 67;
constexpr int GustFrameMs = 20;
constexpr int SecondDiverDelayMs = 1000;
constexpr float DiverSpeed = 0.25f;
constexpr int WildAppearSounds = 7;

// --- the plane bonus ----------------------------------------------------------------------------------
constexpr int PlaneCount = 5;
extern const char* const PlaneColourNames[PlaneCount];
// The key colour of each plane in the pick colour map (red, green, blue).
extern const uint8_t PlaneKeyColours[PlaneCount][3];
// The pick positions of the five planes and of their reveal overlays (pixels of the 1024 x 768
// screen; the colour map paints each plane's key colour in a circle of PickRadius around it).
extern const float PlanePickPoints[PlaneCount][2];
extern const float PlaneOverlayPoints[PlaneCount][2];
constexpr float PickRadius = 70.0f;

constexpr int DiverTypeCount = 8;
extern const char* const DiverTypeNames[DiverTypeCount];
enum DiverType : int32_t { DiverClown = 1, DiverDouble = 2, DiverGold = 3, DiverOrange = 5 };
constexpr int ChuteCount = 7;
extern const char* const ChuteMovieFiles[ChuteCount];
enum Chute : int32_t { ChuteBlue = 0, ChuteGold = 1, ChuteSilver = 5 };

// The parachutists' count: weights of N = 5..25 (sum 73).
constexpr int ParachutistWeightCount = 21;
constexpr int ParachutistWeightSum = 73;
constexpr int MinParachutists = 5;
extern const int32_t ParachutistWeights[ParachutistWeightCount];
// The chute drawn for a diver: ChuteTable[RandomUInt32() % 100].
constexpr int ChuteTableSize = 100;
int32_t ChuteTableEntry(int index);

constexpr int GoldMultiplier = 2;
constexpr int SilverMultiplier = 1;

} // namespace VideoSlotQuenderlinTables
