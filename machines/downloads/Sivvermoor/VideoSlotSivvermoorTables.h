#pragma once
// The tables of the Sivvermoor machine: symbols, pays, the two strip sets (Real World and Dream World),
// the gavel multiplier bonus's numbers, and the jury-duty bonus's charges, multipliers, jurors,
// defendants and the courtroom's layout (pixels of the 800 x 600 basis).
#include <cstdint>

namespace VideoSlotSivvermoorTables {

constexpr int32_t GameId = 259;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;

enum Symbol : int32_t {
    SymbolBailiff = 0,
    SymbolHandcuffs = 1,
    SymbolCourtLogo = 2,
    SymbolEvidence = 3,
    SymbolJudge = 4,
    SymbolLawBook = 5,
    SymbolLogo = 6, // pays from one
    SymbolVulture = 7,
    SymbolBonus = 8,   // three (reels 1, 3 and 5) open the jury-duty bonus; reels 1, 3 and 5 only
    SymbolScatter = 9, // the gavel: three or more start the gavel multiplier bonus; pays nothing itself
    SymbolWild = 10,   // stands in on lines, pays from one; also the jackpot symbol
};

// Each symbol's still (under "Symbols/"), its win movie (null: none) and the movie's texture.
extern const char* const SymbolImages[SymbolCount];
extern const char* const SymbolMovies[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];
// Each symbol's win sound ("" for none).
extern const char* const SymbolSounds[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind.
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World (more wilds, scatters and Bonus symbols).
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// --- the gavel multiplier bonus ---------------------------------------------------------------------
constexpr int GavelFrames = 14;  // strike frames 0..13
constexpr int GavelTopFrame = 13;
constexpr int GavelBounceFrame = 10; // the swing turns here on its way back
constexpr uint32_t GavelStepMs = 67;
constexpr uint32_t OrderQuietMs = 3500;
constexpr int32_t PauseMs = 1000;
constexpr int JudgeOrderCount = 4;
// The base multiplier and the factor of the target's draw, by scatters in view (3, 4, 5).
constexpr int32_t BaseMultiplier[3] = {2, 10, 50};
constexpr uint32_t TargetFactor[3] = {2, 3, 10};

// --- the jury-duty bonus ----------------------------------------------------------------------------
constexpr int CaseCount = 4;
constexpr int JurorCount = 6;
constexpr int ChargeCount = 27;
constexpr int JurorsPolled = 3;
extern const char* const Charges[ChargeCount];
// The case multiplier by the number of cases heard (1..4).
constexpr int64_t CaseMultiplier[CaseCount] = {1, 2, 3, 5};

constexpr uint32_t FadeMs = 1020; // alpha = elapsed x 0.25, complete at 255
constexpr uint32_t TypeMs = 50;
constexpr uint32_t PoundStepMs = 100;
constexpr int32_t ChargeHeadMs = 5000;
constexpr int32_t FirstTwirlMs = 6000;
constexpr int32_t NextTwirlMs = 8000;
constexpr uint32_t TwirlStepMs = 67;
constexpr int TwirlFrames = 15; // "Gavel.00".."Gavel.14"; frame 15 ends the twirl
constexpr uint32_t VerdictFaceMs = 400;
constexpr uint32_t VerdictShownMs = 1000;
constexpr uint32_t PayoutShownMs = 2000;
constexpr uint32_t DefendantResetMs = 600;
constexpr int32_t UnanimousWaitMs = 1500;
constexpr int32_t MajorityWaitMs = 1000;
constexpr uint32_t BlinkOnMs = 500;
constexpr uint32_t BlinkOffMs = 1000;

// Juror buttons, the hit rectangles of the jury box (x, y, w, h), and their highlights' positions.
extern const int JurorButtonRects[JurorCount][4];
extern const int JurorHighlights[JurorCount][2];
// Each juror's picture set (4, 5, 6, 1, 2, 3) and voice.
extern const int JurorPictures[JurorCount];
extern const char* const JurorVoices[JurorCount];
// Heads by verdict: [juror][0 guilty, 1 not guilty]; the thinking face (-1: none).
extern const int JurorVerdictHeads[JurorCount][2];
extern const int JurorThinkingHead[JurorCount];
// The verdict sign of each juror: [juror][0 guilty, 1 not guilty] (x, y).
extern const int JurorVerdictSigns[JurorCount][2][2];
// Where a juror's payout shows (normalised left, top of a 0.17125 x 0.10833 area).
extern const float PayoutAreas[JurorCount][2];

// The verdict buttons (top-left corners) and their highlights; the blink's rectangle.
constexpr int GuiltyButton[2] = {297, 261};
constexpr int NotGuiltyButton[2] = {451, 247};
constexpr int GuiltyBlink[2] = {291, 255};
constexpr int NotGuiltyBlink[2] = {445, 241};
constexpr int BlinkRect[4] = {299, 252, 262, 114};
// The checkmarks of the votes (x of 1..7; y 40 guilty, 99 not guilty).
extern const int CheckmarkX[7];
constexpr int GuiltyCheckY = 40;
constexpr int NotGuiltyCheckY = 99;

enum Defendant : int32_t { FatMan = 0, OldMan = 1, Inmate = 2, NervousMan = 3 };
extern const char* const DefendantFolders[CaseCount];
// The faces: guilty, not guilty, look left (head values).
extern const int DefendantGuiltyHead[CaseCount];
extern const int DefendantNotGuiltyHead[CaseCount];
constexpr int DefendantLookLeftHead = 2;

// The jurors' heads by head value (null after the last) and the number of arm frames (3) or hands (1).
constexpr int MaxHeads = 7;
extern const char* const JurorHeads[JurorCount][MaxHeads];
extern const int JurorArms[JurorCount];
// The defendants' heads by head value (null after the last), bodies (the nervous man has four frames)
// and extras (the old man's hand; the nervous man's three thumbs-up frames).
extern const char* const DefendantHeads[CaseCount][MaxHeads];
extern const char* const DefendantBodies[CaseCount][4];
extern const char* const DefendantExtras[CaseCount][3];

// The courtroom's images under the bonus folder, by loading stage (50..95).
extern const char* const RoomImages[9];
extern const char* const SignImages[19];

} // namespace VideoSlotSivvermoorTables
