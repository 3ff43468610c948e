#pragma once
// The tables of the Ferrowick machine: symbols and their art, the pays, the strips of both money
// worlds, the developer's forced stops, the two bonus games' values and the can field's layout.
#include <cstdint>

namespace VideoSlotFerrowickTables {

constexpr int32_t GameId = 131;
constexpr int StatsRecordSize = 136;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;

enum FerrowickSymbol : int32_t {
    Backpack = 0,
    Bonus = 1, // reels 1, 3 and 5: three or more start the Trash Can bonus
    Cabin = 2,
    HotDogBonus = 3, // reels 2 and 4: two or more start the Hot Dog bonus
    Lantern = 4,
    LogPile = 5,
    Marshmallow = 6, // the jackpot symbol
    PicnicBasket = 7,
    Scatter = 8,
    Sign = 9,
    Tree = 10,
    Fish = 11,
    Wild = 12, // reels 1 and 5; a wild in a line's run triples its pay
};

// The art name of each symbol ("Symbols/" + name + ".00.png").
extern const char* const SymbolNames[SymbolCount];
// The movie identifier of each animated symbol (null: no movie) and its file ("Symbols/" + file + ".bik").
extern const char* const SymbolMovieIds[SymbolCount];
extern const char* const SymbolMovieFiles[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind; the Scatter row is read by the scatter pay
// (times the total bet) and never pays on a line; the Wild row is empty.
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The developer outcomes: [outcome - ForcedOutcomeFirst][reel], the strip index shown in row 1, -1 a
// random stop. Outcome 2: reels 1, 3 and 5 at stop 0; outcome 3: reels 2 and 4 at stop 0. Stop 0 shows
// Marshmallow, Backpack and PicnicBasket down every reel of both sets.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 2;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the can field ------------------------------------------------------------------------------------
constexpr int CanCount = 15;
constexpr int KeyRows = 10;
constexpr int CanLooks = 3;
constexpr float BasisWidth = 1024.0f;
constexpr float BasisHeight = 768.0f;

struct FieldPoint {
    float x;
    float y;
};
struct FieldRect {
    float left;
    float top;
    float width;
    float height;
};

extern const FieldPoint CanPositions[CanCount];
extern const FieldRect CanRects[CanCount];
// By jump kind 0..2: the landing movie's offset, the jump's end point and the jump-out movie's offset
// (also the jump's start point from a can).
extern const FieldPoint JumpInOffsets[3];
extern const FieldPoint JumpEndOffsets[3];
extern const FieldPoint JumpOutOffsets[3];
constexpr FieldPoint RaccoonStart{-135.0f, 678.0f};
constexpr FieldPoint DuckOffset{4.0f, -117.0f};
constexpr FieldPoint RiseOffset{4.0f, -117.0f};
constexpr FieldPoint GameOverOffset{-7.0f, -155.0f};
constexpr FieldPoint RunOffset{-295.0f, -163.0f};
constexpr FieldPoint SkunkOffset{-10.0f, -166.0f};
constexpr FieldPoint PrizeStartOffset{0.0f, -79.0f};
constexpr FieldPoint FlyingPrizeEndOffset{84.0f, 95.0f};
constexpr FieldPoint PopupTarget{922.5f, 34.5f};
constexpr FieldPoint BackgroundPoint{512.0f, 384.0f};
constexpr FieldPoint AmountBoxPoint{709.5f, 34.0f};
constexpr FieldPoint KeyPicturePoint{63.5f, 199.5f};
constexpr FieldPoint InstructionsPoint{527.5f, 321.0f};
constexpr FieldPoint FirstPromptPoint{513.0f, 734.5f};
constexpr FieldPoint SecondPromptPoint{509.0f, 736.0f};
constexpr FieldPoint NextEmptyCanPoint{714.0f, 105.5f};
constexpr FieldPoint EndBoxPoint{477.5f, 321.0f};
constexpr FieldPoint DiamondFoundPoint{504.0f, 121.0f};
constexpr FieldRect AmountTextRect{831.0f, 2.0f, 565.0f, 62.0f};
constexpr FieldRect EndBoxTextRect{496.0f, 296.0f, 565.0f, 62.0f};
constexpr float KeyTextX = 63.5f;
constexpr float KeyTextWidth = 70.0f;
constexpr float KeyTextHeight = 37.0f;
extern const float KeyTextY[KeyRows];
extern const FieldPoint KeyHighlightPoints[KeyRows];

// The jump's speed (screen widths a second) and arc height (screen heights) by the distance bands
// 222, 444 and 666 pixels (each band includes its edge).
extern const float JumpSpeeds[4];
extern const float JumpArcs[4];

// --- the Trash Can bonus -----------------------------------------------------------------------------
constexpr int TrashItemCount = 10;
constexpr int EmptyTrashCans = 5;
// Multipliers of the total bet by trash item (MoneyBag .. Bone), shown on the key top to bottom.
extern const int32_t TrashPrizeValues[TrashItemCount];
extern const char* const TrashItemNames[TrashItemCount];
// The items a can with contents holds, drawn as RandomUInt32() % 5.
extern const int32_t TrashItemCounts[5];

// --- the Hot Dog bonus --------------------------------------------------------------------------------
enum HotDogContent : int32_t { ContentHotDog = 0, ContentDiamond = 1, ContentSkunk = 2 };
constexpr int HotDogStock = 10;
// Row r pays for 10 - r hot dogs found.
extern const int32_t HotDogMultipliers[KeyRows];

} // namespace VideoSlotFerrowickTables
