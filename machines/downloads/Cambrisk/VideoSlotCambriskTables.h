#pragma once
// The tables of the Cambrisk machine: symbols, pays, the two strip sets (Real World and Dream World),
// the developer outcomes, and the purse bonus's prizes, rounds, offer factors, pyramid and screen layout.
#include <cstdint>

namespace VideoSlotCambriskTables {

constexpr int32_t GameId = 220;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int MaxBetPerLine = 5;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBonus = 0, // one on each of reels 1, 3 and 5 at the maximum bet opens the purse bonus; pays nothing
    SymbolCellPhone = 1,
    SymbolCompact = 2,
    SymbolGreenRing = 3,
    SymbolGum = 4,
    SymbolHairPick = 5,
    SymbolHandSanitizer = 6,
    SymbolLipStick = 7,
    SymbolNailClippers = 8,
    SymbolWild = 9,         // stands in on lines; also the jackpot symbol
    SymbolCreditCards = 10, // the scatter: pays anywhere, times the total bet
};

// The base name of each symbol's still and movie.
extern const char* const SymbolNames[SymbolCount];
// The texture of each symbol's movie; null for the Gum, the HairPick and the HandSanitizer, which have none.
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the CreditCards: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World (more wilds, a sixth Bonus symbol on reel 5).
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// Developer outcomes from 2 ([outcome - 2][reel], the stop in the top row; -1 a random stop):
// 2 a Bonus symbol in the top row of reels 1, 3 and 5; 3 and 4 near misses.
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];

// --- the purse bonus ------------------------------------------------------------------------------------
constexpr int PurseCount = 26;
constexpr int PurseMovieCount = 27;
constexpr int RoundCount = 9;
constexpr int TopPrize = 25; // the index of the 50,000 prize
// The hidden prizes in credits (sum 86,411), the purses each round opens (24 in all) and the
// clerk's factor of the mean of the closed purses, in single precision.
extern const int32_t PrizeValues[PurseCount];
extern const int32_t RoundPurses[RoundCount];
extern const float OfferFactors[RoundCount];
// The credits sound of a purse's prize: 1 below 100, 2 below 600, 3 below 1200, 4 below 2250, else 5.
int CreditsSoundOfPrize(int32_t prize);

// Pixels of the 1024 x 768 basis. The purses on the pyramid (left, top; 80 x 80) and the centres of
// their mouse-over images.
constexpr float PurseSize = 80.0f;
extern const float PurseRects[PurseCount][2];
extern const float MouseOverCentres[PurseCount][2];
constexpr float OverlayCentre[2] = {599.0f, 316.0f};
constexpr float OwnPurseCentre[2] = {924.0f, 643.0f};
constexpr float ClerkLightCentre[2] = {599.0f, 384.0f};
constexpr float TopAwardMovieCentre[2] = {600.5f, 376.0f};
constexpr float ConfettiCentre[2] = {512.0f, 384.0f};
constexpr float BackgroundCentre[2] = {512.0f, 384.0f};
constexpr float ButtonDeckCentre[2] = {600.5f, 710.5f};
constexpr float AcceptButtonCentre[2] = {490.0f, 717.5f};
constexpr float NoOfferButtonCentre[2] = {697.0f, 717.5f};
constexpr float ButtonSlide = 134.0f; // the deck and buttons slide down this far as the overlay fades out
// Rectangles (left, top, width, height).
constexpr float AcceptButtonRect[4] = {386.5f, 633.5f, 207.0f, 168.0f};
constexpr float NoOfferButtonRect[4] = {593.5f, 634.0f, 207.0f, 167.0f};
constexpr float OfferMainRect[4] = {-9.5f, 714.0f, 260.0f, 38.0f};
constexpr float PursesMainRect[4] = {46.5f, 616.5f, 260.0f, 47.0f};
constexpr float OfferOverlayRect[4] = {470.5f, 217.0f, 260.0f, 38.0f};
constexpr float PursesOverlayRect[4] = {470.0f, 302.0f, 260.0f, 47.0f};
constexpr float AwardRect[4] = {370.0f, 301.0f, 460.0f, 66.0f};
constexpr float TopAwardRect[4] = {360.0f, 371.5f, 480.0f, 77.0f};
constexpr float SmallTextRect[4] = {-105.0f, -11.5f, 210.0f, 23.0f};
// The prize ladder: entry i centred at (LadderX, LadderTop + LadderStep x i); a flying value lands with
// its right edge at LadderRight.
constexpr float LadderX = 42.0f;
constexpr float LadderTop = 38.5f;
constexpr float LadderStep = 21.0f;
constexpr float LadderRight = 147.0f;

constexpr float PurseScale = 0.38f;
constexpr float ValueFlySpeed = 0.45f;

// Times (ms).
constexpr uint32_t OwnPurseMoveMs = 1000;
constexpr uint32_t SettleMs = 1000;
constexpr uint32_t PhoneRingMs = 2000;
constexpr uint32_t BlinkMs = 125;
constexpr uint32_t ValueGrowMs = 1000;
constexpr uint32_t PurseFadeMs = 750;
constexpr uint32_t ValueFadeMs = 250;

// The digit fonts: glyph widths of "0".."9".
constexpr int FontGlyphs = 10;
enum BonusFont : int {
    FontClerk = 0,
    FontRemaining,
    FontAwardScreen,
    FontTopAward,
    FontAwardBoard,
    FontAwardBoardGray,
    FontCount
};
extern const char* const FontFiles[FontCount];
extern const int FontWidths[FontCount][FontGlyphs];

// The bonus images under "Bonus/" in loading order: the eleven of one stage, then the final-offer and
// congratulations images of the last.
enum BonusImageRole : int {
    ImageAcceptButton = 0,
    ImageAcceptButtonMO,
    ImageAward,
    ImageClerkLight,
    ImageButtonDeck,
    ImageClerkOffer,
    ImageIntro,
    ImageNoOfferButton,
    ImageNoOfferButtonMO,
    ImageBackground,
    ImagePickSix,
    ImageFinalOffer,
    ImageCongrats,
    BonusImageCount,
};
extern const char* const BonusImages[BonusImageCount];

} // namespace VideoSlotCambriskTables
