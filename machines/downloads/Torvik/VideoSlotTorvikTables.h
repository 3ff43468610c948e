#pragma once
// The constant tables of VideoSlotTorvik: symbols, pays, the main and free-spin strips of both money
// worlds, the developer stops, the quiz's layout and timings, and the trivia (200 questions, four
// choices each, the right choice of each fixed by its number).
#include <cstdint>
#include <string>

namespace VideoSlotTorvikTables {

constexpr int32_t GameId = 212;
constexpr int StatsRecordSize = 312;
constexpr int QuestionTableOffset = 112; // the used-question table, one byte per question
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int LineCount = 25;
constexpr int SymbolCount = 12;

enum Symbol : int32_t {
    SymbolApple = 0,
    SymbolAtom = 1,
    SymbolBeaker = 2,
    SymbolBonus = 3,
    SymbolBook = 4,
    SymbolCompass = 5,
    SymbolEarth = 6,
    SymbolMath = 7,
    SymbolMicroscope = 8,
    SymbolPrism = 9,
    SymbolScatter = 10,
    SymbolWild = 11,
};

// The art name of each symbol (its sounds, movies and images).
extern const char* const SymbolNames[SymbolCount];
// The symbol images below Gfx/Symbols/.
extern const char* const SymbolImages[SymbolCount];

// Credits per credit bet for 1..5 of a kind ([symbol][count - 1]); the scatter's row is times the
// total bet.
extern const int32_t PayTable[SymbolCount][5];
// No symbol of this machine awards an achievement.
extern const int32_t SymbolAchievements[SymbolCount];

// Main strips: [world][reel][stop], world 0 the Real World, 1 the Dream World.
extern const int32_t Strips[2][ReelCount][StripLength];

// The free-spin strips are the main strips of the world with a few stops changed.
struct StripChange {
    int reel; // 0-based
    int stop;
    int32_t symbol;
};
constexpr int RealWorldFreeSpinChanges = 3;
constexpr int DreamWorldFreeSpinChanges = 4;
extern const StripChange RealWorldFreeSpinStrips[RealWorldFreeSpinChanges];
extern const StripChange DreamWorldFreeSpinStrips[DreamWorldFreeSpinChanges];

// The thirteen spin messages; entry 1 is the slogan.
extern const char* const SpinMessages[13];

// --- the quiz -------------------------------------------------------------------------------------------------

constexpr int QuestionCount = 200;
constexpr int ChoiceCount = 4;
constexpr int FirstPictureQuestion = 180; // 180..199 show a picture first
constexpr int QuestionsPerGame = 8;
constexpr int ForgivenWrongAnswers = 3; // a wrong answer among the first three questions goes on
constexpr int StartingSpins = 2;
constexpr int SpinsPerRightAnswer = 2;
constexpr uint32_t AnswerShownMs = 2000;
constexpr uint32_t PictureShownMs = 3000;
constexpr int MinQuestionLength = 19;
constexpr int MaxQuestionLength = 180;
constexpr int MaxAnswerLength = 80;

// The right choice (0 = A .. 3 = D) of question q.
int32_t CorrectAnswer(int q);
// Question q's text; an empty text outside 0..199.
const std::string& QuestionText(int q);
// Answer entry c x 200 + q (choice c of question q); an empty text outside 0..799.
const std::string& AnswerEntry(int entry);
// Choice c of question q.
const std::string& AnswerText(int q, int c);
// The picture of picture question q: ".../PicturePuzzlerImages/" + (q - 179) + ".jpg"; empty for
// the other questions.
std::string QuestionPicture(int q);

// Layout in pixels of the 1024 x 768 basis: points are centres, rectangles left, top, width, height.
struct PixelPoint {
    float x, y;
};
struct PixelRect {
    float x, y, w, h;
};
constexpr PixelPoint WelcomePoint = {514.0f, 261.0f};
constexpr PixelPoint CounterPoint = {721.0f, 471.0f};
constexpr PixelPoint MoviePoint = {510.5f, 255.0f};
constexpr PixelPoint PicturePoint = {511.5f, 258.0f};
constexpr PixelPoint CompletePoint = {512.0f, 258.0f};
constexpr PixelRect AnswerButtons[ChoiceCount] = {
    {359, 657, 66, 66}, {438, 657, 66, 66}, {519, 657, 66, 66}, {598, 657, 66, 66}};
constexpr PixelRect RemoveOneButton = {50, 644, 96, 96};
constexpr PixelRect RemoveTwoButton = {147, 644, 96, 96};
constexpr PixelRect NewQuestionButton = {243, 644, 96, 96};
constexpr PixelRect QuestionTextRect = {270, 109, 484, 106};
constexpr PixelRect AnswerTextRects[ChoiceCount] = {
    {340, 221, 390, 38}, {340, 270, 390, 38}, {340, 320, 390, 38}, {340, 369, 390, 38}};
constexpr PixelRect SpinsWonTextRect = {744, 680, 176, 30};

// Glyph widths of the winnings font ("0".."9").
extern const int WinningsFontWidths[10];

} // namespace VideoSlotTorvikTables
