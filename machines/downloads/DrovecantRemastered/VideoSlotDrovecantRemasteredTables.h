#pragma once
// The tables of the Drovecant Remastered machine: symbols, pays, the two strip sets (Real World and Dream
// World), the developer outcomes, and the pizza-order bonus's menu, rectangles, tween points and timings.
#include <cstdint>

namespace VideoSlotDrovecantRemasteredTables {

constexpr int32_t GameId = 35;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 15;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBellPepper = 0,
    SymbolBreadSticks = 1,
    SymbolGarlic = 2, // its win movie is drawn 40 pixels above its cell
    SymbolPepperoni = 3,
    SymbolPizzaBoxed = 4,
    SymbolPizzaCutter = 5,
    SymbolShakers = 6, // its win movie is drawn 18 pixels left of and 50 above its cell
    SymbolSlice = 7,   // the jackpot symbol; its line wins sound nothing of their own
    SymbolTomato = 8,
    SymbolScatter = 9,     // pays by count anywhere, times the total bet
    SymbolBonusOrder = 10, // on reel 5 only: with a Wild on reel 1, the pizza-order bonus
    SymbolWild = 11,       // on reel 1 only; stands in for all but the Scatter and the BonusOrder
};

// The name each symbol's art carries ("Symbols/" + name + ".png", ".bik"), and the texture each symbol's
// win movie plays into, with its end hold.
extern const char* const SymbolNames[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];
extern const uint32_t SymbolMovieEndHoldMs[SymbolCount];
// The win sound of each symbol below the sound folder ("" for none: the Slice and the BonusOrder).
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Developer outcomes 2, 3 and 4: the stop shown in row 1 of each reel (-1: a random stop).
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the pizza-order bonus -----------------------------------------------------------------------------
// Menu items 0..13: two crusts, then three topping groups of four.
constexpr int MenuItemCount = 14;
constexpr int PickCount = 4; // crust, first, second and third topping
enum MenuItem : int32_t {
    ItemThickCrust = 0,
    ItemThinCrust = 1,
    ItemPepperoni = 2,
    ItemSausage = 3,
    ItemHam = 4,
    ItemAnchovy = 5,
    ItemPepper = 6,
    ItemMushroom = 7,
    ItemOlive = 8,
    ItemOnion = 9,
    ItemPesto = 10,
    ItemSauce = 11,
    ItemParmesan = 12,
    ItemSeasoning = 13,
};
// The group (0 crust, 1..3 the toppings) of a menu item, and the first item of a group.
constexpr int GroupOfItem(int item) {
    return item < 2 ? 0 : (item - 2) / 4 + 1;
}
constexpr int FirstItemOfGroup(int group) {
    return group == 0 ? 0 : 2 + 4 * (group - 1);
}
// The multipliers before the shuffle.
extern const int32_t StartMultipliers[MenuItemCount];
constexpr int ShuffleRounds = 100;
constexpr int PiecesPerTopping = 20;
constexpr int PieceCollisionsAllowed = 101;

// Rectangles in pixels of the 1024 x 768 basis (left, top, width, height).
extern const float MenuItemRects[MenuItemCount][4];
extern const float DoneRect[4];
extern const float BonusWinRect[4];
extern const float AwardLineRect[4]; // line k is moved down 60 x k
constexpr int AwardLineCount = 6;
constexpr float AwardLineStep = 60.0f;
constexpr float MultiplierWidth = 70.0f;
constexpr float MultiplierHeight = 60.0f;
constexpr float MultiplierLeftShift = 5.0f;

// The ten tweens and their points (image centres, pixels).
enum Tween : int {
    TweenOrderTicket = 0,
    TweenOrderLines,
    TweenInstruction1,
    TweenInstruction2,
    TweenList,
    TweenMenu,
    TweenPizza,
    TweenBox,
    TweenInstruction3,
    TweenAwardTicket,
    TweenCount,
};
extern const float TweenStart[TweenCount][2]; // where each tween is set at the start
extern const float TweenHome[TweenCount][2];  // where each moves in
extern const float Instruction1Out[2];
extern const float Instruction2Out[2];
// The drawing points.
extern const float ChooseOneX;
extern const float ChooseOneRows[PickCount];
extern const float PickedItemPoints[PickCount][2];
extern const float OrderedItemRows[PickCount];
extern const float CheckMarkX[2]; // matched, not matched
extern const float CheckMarkRows[PickCount];
extern const float PizzaCentre[2];
constexpr float BoxScale = 1.25f;
constexpr float MultiplierScale = 0.75f;

// Timings in ms.
constexpr uint32_t OrderTicketInMs = 510;
constexpr uint32_t QuickTweenMs = 250;
constexpr uint32_t MenuInMs = 500;
constexpr uint32_t PizzaDropMs = 750;
constexpr uint32_t BoxMoveMs = 1000;
constexpr uint32_t Instruction3InMs = 500;
constexpr uint32_t AwardTicketInMs = 1000;
constexpr uint32_t IntroClickMs = 648; // clicks in the intro are lost before this
constexpr uint32_t BlinkMs = 750;
constexpr uint32_t RevealStepMs = 1500;
constexpr uint32_t BoxWaitMs = 1500;
constexpr uint32_t LastInstructionsMs = 500;
constexpr uint32_t TicketOutMs = 250;
constexpr uint32_t OrderInMs = 500;
constexpr uint32_t CheckStepMs = 1750;
constexpr uint32_t MusicFadeInMs = 500;
constexpr uint32_t MusicFadeOutMs = 1000;
constexpr uint32_t FadeFullMs = 765; // a fade is full after this (alpha = ms / 3, at most 255)

// The credit counter's loop length.
constexpr double CounterLoopMs = 429.0;

} // namespace VideoSlotDrovecantRemasteredTables
