#pragma once
// The tables of the Errisketh machine: symbols, pays, the two strip sets (Real World and Dream World),
// the developer outcomes, and the locker bonus's deal, values and screen positions.
#include <cstdint>

namespace VideoSlotErriskethTables {

constexpr int32_t GameId = 228;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int CellsPerReel = 6; // row 0 above the window, rows 1..3 in view
constexpr int StripLength = 64;
constexpr int SymbolCount = 16;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;

enum Symbol : int32_t {
    SymbolApple = 0,
    SymbolBell = 1,
    SymbolBooks = 2,
    SymbolBus = 3,
    SymbolDodgeball = 4,
    SymbolLockers = 5,
    SymbolLunch = 6,
    SymbolNerd1 = 7,  // only on reel 2
    SymbolNerd2 = 8,  // only on reel 3
    SymbolNerd3 = 9,  // only on reel 4
    SymbolNerd4 = 10, // only on reel 5
    SymbolPrincipal = 11,
    SymbolScatter = 12,
    SymbolSign = 13,
    SymbolErrisketh = 14, // only on reel 1; pays nothing
    SymbolWild = 15,
};
constexpr int NerdCount = 4;
constexpr bool IsNerd(int32_t symbol) {
    return symbol >= SymbolNerd1 && symbol <= SymbolNerd4;
}

// The image of each symbol under "Gfx/Symbols/".
extern const char* const SymbolImages[SymbolCount];
// Each symbol's movie file and texture; null for Books, Lunch, the nerds and Errisketh.
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World (three wilds a reel).
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Developer outcomes from 2 ([outcome - 2][reel], -1 a random stop): 2 Bus, Bell and Books across
// reels 1 to 3; 3 no feature fixed; 4 Errisketh on reel 1 and nerd 2 on reel 3 (the rampage).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];

// --- the spin message ---------------------------------------------------------------------------------
extern const char* const SpinMessages[13];

// --- the locker bonus -------------------------------------------------------------------------------------
constexpr int LockerCount = 10;
constexpr int PrizePictureCount = 10; // contents 4..13
constexpr int DoorColours = 4;
constexpr int DoorFrames = 18; // 0 shut .. 17 open
constexpr int OpenDoorFrame = 17;
constexpr int TokenFrame = 15; // the door frame at which the locker's value shows
// Locker values in total bets: a nerd's, drawn % 6; a prize's, drawn % 7.
extern const int32_t NerdValues[6];
extern const int32_t PrizeValues[7];
constexpr int MinAllRescuedMultiplier = 3; // 3 + draw % 5: 3..7
constexpr int AllRescuedMultipliers = 5;
// Voices a nerd k (0..3) has: rescued, trapped, the reel-stop voices with Errisketh (in game) and
// without (the locker bonus's build-up).
extern const int RescuedVoiceCounts[NerdCount];
extern const int TrappedVoiceCounts[NerdCount];
extern const int InGameTriggerVoiceCounts[NerdCount];
extern const int BonusTriggerVoiceCounts[NerdCount];
constexpr int ErriskethTriggerVoices = 13;
constexpr int GrabbedVoices = 3;
constexpr int ChuckedVoices = 4;
constexpr int ReelCrashSounds = 5;
constexpr int CreditsSounds = 5;
constexpr int LockerPoundSounds = 3;

// Screen positions in pixels of the 1024 x 768 basis (centres; rectangles left, top, width, height).
extern const float LockerCentres[LockerCount][2];
extern const float LockerRects[LockerCount][4];
constexpr float LockerContentOffset[2] = {10.0f, -1.0f};
constexpr float ValueOffsetEven = 100.0f;
constexpr float ValueOffsetOdd = 175.0f;
constexpr float BonusTotalPoint[2] = {890.0f, 78.0f};
extern const float NerdStatusPoints[NerdCount][2];
extern const float CheckmarkPoints[4][2];
constexpr float DirectionsPoint[2] = {510.0f, 647.0f};
constexpr float PickALockerPoint[2] = {511.5f, 148.0f};
constexpr float ChooseALockerPoint[2] = {517.5f, 151.0f};
constexpr float PickAnotherLockerPoint[2] = {513.0f, 149.0f};
constexpr float EndBoxPoint[2] = {515.0f, 388.0f};
constexpr float EndWinTextPoint[2] = {660.0f, 387.0f};
constexpr float EndTotalTextPoint[2] = {670.0f, 314.0f};
constexpr float EndMultiplierTextPoint[2] = {615.0f, 381.0f};
constexpr float EndWinTextAllRescuedPoint[2] = {670.0f, 457.0f};
constexpr float TextAreaRect[4] = {634.0f, 14.0f, 512.0f, 128.0f};
constexpr float LandingOffset[2] = {-31.0f, -26.0f};
constexpr float ThrowRise = 75.0f; // px a thrown nerd starts above its cell

constexpr int FontGlyphs = 11;
extern const int BonusFontWidths[FontGlyphs];

// Times (ms): a wait of N ends once more than N have passed.
constexpr uint32_t DoorStepMs = 67;
constexpr uint32_t BlinkMs = 750;
constexpr uint32_t RevealRestMs = 1500;
constexpr uint32_t ValueGrowMs = 500;
constexpr float ValueScale = 0.45f;
constexpr uint32_t TokenGrowMs = 750;
constexpr uint32_t TokenFlyMs = 750;
constexpr float TokenFlyScale = 0.6f;
constexpr uint32_t PromptFadeMs = 500;
constexpr uint32_t AtNerdRestMs = 500;
constexpr uint32_t ReturnRestMs = 250;
constexpr uint32_t LeaveSymbolRestMs = 250;
constexpr int GrabThrowFrame = 16;
constexpr uint32_t TrailStepMs = 33;
constexpr uint32_t DustStepMs = 83;
constexpr int DustFrames = 4;
constexpr uint32_t FadeAtSpinMs = 250;

} // namespace VideoSlotErriskethTables
