#pragma once
// The tables of VideoSlotKelvarro: thirteen symbols, the pay table, the main and free-spin strips of
// each money world (64 stops), the midnight clock's times, the free spins and the star pick, the
// places of the screen's pieces and the names of the machine's art and sounds.
#include <cstdint>

namespace VideoSlotKelvarroTables {

constexpr int32_t GameId = 217;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int CellRows = 6; // a reel's cells: row 0 above the window, 1..3 in view, 4 and 5 below
constexpr int CellCount = ReelCount * CellRows;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    Symbol2010Banner = 0,
    SymbolChampBucket = 1, // its movie is drawn over the reels
    SymbolChampGlass = 2,
    SymbolConeHat = 3,
    SymbolDroppinBall = 4, // pays nothing; reel 3 of the free-spin strips only: a pick
    SymbolKiss = 5,
    SymbolLogo = 6, // the jackpot symbol
    SymbolNoiseBlower = 7, // its movie is drawn over the reels
    SymbolNoiseCrank = 8,  // its movie is drawn over the reels
    SymbolTiara = 9,
    SymbolTopHat = 10,
    SymbolScatter = 11, // pays anywhere; winds the clock; the bonus-game and free-spin symbol
    SymbolWild = 12,    // on no strip
};

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is times the total bet.
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], the stop shown in row 1: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// Developer outcome 2 (key 1) stops every reel at this stop; every other outcome is random.
constexpr int32_t OutcomeTwoStop = 9;

// --- the midnight clock ---------------------------------------------------------------------------------
constexpr uint32_t ClockStartMs = 42600000; // 11:50:00
constexpr uint32_t ClockStopMarkMs = 43190000; // 11:59:50
constexpr uint32_t MidnightMs = 43200000;
constexpr int FaceCount = 30;
constexpr int StartFaceCount = 15; // the even faces 0, 2, ... 28
constexpr uint32_t FaceStepMs = 67; // a face steps once more than this has passed
constexpr int CountdownStart = 10;
constexpr int DoublingLoops = 3;
constexpr uint32_t TickFadeMs = 250;
// The cell clock's clip: from the cell's x and row 1's y, as wide as a cell, three rows high.
constexpr float CellClipHalfWidth = 0.0634766f, CellClipTopOffset = 0.0846354f;
constexpr float CellClipWidth = 0.126953f, CellClipHeight = 0.507812f;
constexpr float ClockImageX = 0.833496f, ClockImageY = 0.035807f;
constexpr float ClockTextRect[4] = {0.750488f, 0.003906f, 0.166016f, 0.061198f};

// --- the free spins, the picks and the options ----------------------------------------------------------
constexpr int FreeSpinCount = 10;
constexpr int FreeSpinMultiplier = 2;
constexpr int PickReel = 2; // reel 3
constexpr int CountdownLoopStartFrame = 93;
constexpr uint32_t CrowdFadeInMs = 250, CrowdFadeOutMs = 500, StreamerFadeMs = 500, OptionsFadeMs = 750;
constexpr float CountdownPopUpX = 0.5f, CountdownPopUpY = 0.332031f;
constexpr float ClickPromptX = 0.5f, ClickPromptY = 0.55599f;
constexpr float LeftStreamersX = 0.050781f, RightStreamersX = 0.949219f, StreamersY = 0.209635f;
constexpr float OptionsPopUpX = 0.5f, OptionsPopUpY = 0.328776f;
constexpr float FinishRect[4] = {0.302734f, 0.251302f, 0.110352f, 0.09375f};
constexpr float RestartRect[4] = {0.302734f, 0.373698f, 0.110352f, 0.09375f};
constexpr int HoverNone = -1, HoverFinish = 0, HoverRestart = 1;
constexpr uint32_t BonusTriggerMs = 4000;
// The status lines of the options screen.
constexpr uint8_t StatusColour[3] = {253, 140, 0};

// --- the star pick ---------------------------------------------------------------------------------------
constexpr int StarCount = 20;
constexpr int StarColumns = 5;
constexpr int ColourCount = 5;
constexpr float StarColumnX[StarColumns] = {0.113770f, 0.270020f, 0.426270f, 0.582520f, 0.738770f};
constexpr float StarRowY[4] = {0.082031f, 0.264323f, 0.446615f, 0.628906f};
constexpr float StarWidth = 0.146484f, StarHeight = 0.195312f;
constexpr float StarScale = 0.85f, StarHoverScale = 0.1f;
constexpr float BobHalf = 0.0065104f, BobFull = 0.0130208f;
constexpr uint32_t BobMs = 750;
constexpr float StarFlightSpeed = 0.55f;
constexpr float StarGoneY = -0.107422f; // the opened star has risen past the top edge
constexpr uint32_t PrizeFadeMs = 500, GrayFadeMs = 750, AwardFadeMs = 750, RevealRestMs = 500;
constexpr uint32_t PickMusicFadeMs = 750;
constexpr int RealWorldPrizeSteps = 5, DreamWorldPrizeSteps = 10;
constexpr float PicksTextRect[4] = {0.228027f, 0.846354f, 0.292969f, 0.065104f};
constexpr float BonusWinTextRect[4] = {0.559082f, 0.846354f, 0.292969f, 0.065104f};
constexpr float AwardTextRect[4] = {0.246094f, 0.404948f, 0.507812f, 0.104167f};
constexpr float AwardPopUpX = 0.5f, AwardPopUpY = 0.447266f;

// --- the celebration fireworks ---------------------------------------------------------------------------
constexpr int FireworkCount = 9;
constexpr int FireworkFrames = 90;
constexpr float FireworkY = 0.5f;
constexpr float FireworkX[FireworkCount] = {0.099609f, 0.200195f, 0.300781f, 0.401367f, 0.501953f,
                                            0.602539f, 0.703125f, 0.803711f, 0.904297f};
constexpr uint32_t FireworkDelayRangeMs = 1500, FireworkFrameMs = 33;
constexpr uint32_t CrowdLoopFadeInMs = 250, CrowdLoopFadeOutMs = 500;
constexpr int BonusFireworks = 6;
// How many fireworks a spin's win launches.
constexpr int FireworksForWin(int64_t credits) {
    return credits >= 3000 ? 9 : credits >= 2000 ? 6 : credits >= 1000 ? 3 : 0;
}

// --- names -------------------------------------------------------------------------------------------------
constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Kelvarro/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Kelvarro/Sounds/";
constexpr const char* ImageFolder = "Downloads/Downloads09/Kelvarro/Gfx/";
extern const char* const SymbolImages[SymbolCount];
// The symbol movies (file below Gfx/Symbols/, texture); null for a symbol without one.
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];
extern const char* const ColourNames[ColourCount];    // in the movie files
extern const char* const ColourTextures[ColourCount]; // in the texture ids
// The win sound of a line symbol, "" for none.
extern const char* const SymbolWinSounds[SymbolCount];

} // namespace VideoSlotKelvarroTables
