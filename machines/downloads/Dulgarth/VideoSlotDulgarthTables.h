#pragma once
// The constant tables of VideoSlotDulgarth: symbols, pays, the strips of both money worlds, the
// developer stops, the quiz's prize ladder, timings and screen layout, and the trivia (199
// questions with four answers each and the letter of each right answer).
#include <cstdint>

namespace VideoSlotDulgarthTables {

constexpr int32_t GameId = 214;
constexpr int StatsRecordSize = 312;
constexpr int QuizBlockOffset = 88;      // the quiz's rounds, largest and total win
constexpr int QuestionTableOffset = 112; // the asked-question table, one byte per question
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int LineCount = 20;
constexpr int SymbolCount = 10;

enum Symbol : int32_t {
    SymbolBonus = 0,
    SymbolCap = 1,
    SymbolContestant = 2,
    SymbolLightbulb = 3,
    SymbolLogo = 4,
    SymbolMicrophone = 5,
    SymbolMoney = 6,
    SymbolQuestionMark = 7,
    SymbolScatter = 8,
    SymbolWild = 9,
};

// The art name of each symbol (its image and movie names).
extern const char* const SymbolNames[SymbolCount];
// The identifier each symbol movie opens under; null for the symbols without a movie (Cap and
// Microphone).
extern const char* const SymbolMovieIds[SymbolCount];
// The win sound of each symbol's line win, null for none (Bonus and Cap).
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet for 1..5 of a kind ([symbol][count - 1]); the scatter's row is times the
// total bet.
extern const int32_t PayTable[SymbolCount][5];
// No symbol of this machine awards an achievement.
extern const int32_t SymbolAchievements[SymbolCount];

// Strips: [world][reel][stop], world 0 the Real World, 1 the Dream World. The bonus symbol stands
// on reels 2 to 4 only, at stop 0 of each in both worlds.
extern const int32_t Strips[2][ReelCount][StripLength];

// Developer outcome 2 (key 1, or B alone) stops reels 2, 3 and 4 on their bonus symbol at stop 0;
// -1 leaves a reel to a random stop.
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[1][ReelCount];

// --- the quiz -------------------------------------------------------------------------------------------------

constexpr int QuestionCount = 199;
constexpr int AnswerCount = 4 * QuestionCount;
constexpr int RungCount = 15;
// Each rung's prize in total bets, rung 1 first (69 total bets for the whole ladder).
extern const int32_t RungMultipliers[RungCount];

constexpr int32_t ClockStartMs = 120000;
constexpr int32_t ClockStepMs = 1000;
constexpr int PressJudgedFrame = 28; // a press movie judges its answer at this frame
constexpr int GeniusJudgedFrame = 4; // a genius movie, at this one
constexpr int GeniusStrikePercent = 10;
constexpr int EarlyCrossPercent = 15;
constexpr int GlanceStepPercent = 65;

// The question texts (9 to 91 characters), the answers (entry 199 k + q is answer k of question q,
// 0 = A; 1 to 30 characters) and the right answer of each question (0..3).
extern const char* const DulgarthQuestions[QuestionCount];
extern const char* const DulgarthAnswers[AnswerCount];
extern const int32_t DulgarthCorrectAnswers[QuestionCount];

// Layout in pixels of the 1024 x 768 basis: points are centres, rectangles left, top, width, height.
struct PixelPoint {
    float x, y;
};
constexpr PixelPoint ContestantPos = {447.0f, 487.0f};
constexpr PixelPoint GeniusPos = {447.0f, 458.0f};
constexpr PixelPoint HammerRestPos = {693.5f, 272.5f};
constexpr PixelPoint HammerSwingPos = {606.5f, 316.0f};
constexpr PixelPoint HitMoviePos = {523.0f, 335.0f};
constexpr PixelPoint PromptPos = {478.0f, 242.0f};
constexpr PixelPoint ScreenCentre = {512.0f, 384.0f};

} // namespace VideoSlotDulgarthTables
