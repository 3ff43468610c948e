#pragma once
// The look of the video poker table, kept apart from its logic: image and sound files, the card
// image names, and the rectangles and drawing points of its 800 x 600 screen space.
#include "poker/VideoPokerTypes.h"

#include <cstdint>
#include <string>

// A rectangle of the 800 x 600 space: top-left corner, width, height; edges count as inside.
struct VideoPokerRect {
    int32_t x, y, width, height;
};
struct VideoPokerPoint {
    int32_t x, y;
};

namespace VideoPokerScreen {

constexpr const char* ImageFolder = "VideoPoker2010/Gfx/";
constexpr const char* CardFolder = "Cards";
constexpr const char* SoundFolder = "../../TableGames/VideoPoker2010/Sounds/";
constexpr const char* FontFile = "../../Gfx/Fonts/ArialNarrow15pt.ini";

// --- images (names below ImageFolder) ---------------------------------------------------------------
constexpr const char* Background = "VidPokerBack.png";
extern const char* const VariantSelectImages[VideoPokerVariantCount];
// 58 entries, each a format taking the card folder and the frame number 1..5: 0..51 the faces
// (ace, two, .. king, each in hearts, clubs, diamonds, spades), 52 the face-down back (the same
// image for every frame), 53 the joker, 54..57 the wild twos of Deuces Wild.
constexpr int CardImageCount = 58;
constexpr int CardFrameCount = 5;
constexpr int CardBackImage = 52;
extern const char* const CardImageNames[CardImageCount];
// Entry j, frame f (1..5) as the draw manager names it.
std::string CardImageName(int entry, int frame);
// Back-turning frames 1..5.
std::string CardBackFrameName(int frame);
// Bet-column headings 1..5, plain and lit.
std::string CreditHeadingName(int column, bool lit);
constexpr const char* LitColumnBacking = "redBlock.png";
// The hover images in button order (bet one, bet max, deal / draw, exit, insert money, cashier).
constexpr int HoverImageCount = 6;
extern const char* const HoverImages[HoverImageCount];
enum HoverImage : int {
    HoverBetOne = 0,
    HoverBetMax = 1,
    HoverDeal = 2,
    HoverExit = 3,
    HoverInsertMoney = 4,
    HoverCashier = 5, // loaded, never drawn
};
constexpr const char* HeldLabel = "Held.png";
// By PokerHand, below "PayoutHeadings/".
extern const char* const HandHeadingImages[PokerHandCount];
constexpr const char* ResultLabel = "gameOver.png";
constexpr const char* WinFrame = "winFrame.png";
constexpr const char* AutoHoldMark = "autoToggle.png";
constexpr int DenominationImageCount = 7;
extern const char* const DenominationImages[DenominationImageCount];
constexpr const char* InsertMoneyPanel = "InsertMoney.png";
// ImageFolder + name.
std::string ImagePath(const std::string& name);

// --- sounds -------------------------------------------------------------------------------------------
enum Sample : int {
    SampleButtonPress = 0,
    SampleMouseClick = 1,
    SampleCardFlip = 2,
    SamplePayLevelFirst = 3, // pay levels 0..14
    SampleBigWin = 18,
    SampleTopWin = 19,
    SampleCount = 20,
};
constexpr int PayLevelCount = 15;
// File names below SoundFolder, by Sample.
extern const char* const SampleFiles[SampleCount];

// --- input rectangles -----------------------------------------------------------------------------------
constexpr VideoPokerRect DenominationZone{23, 316, 113, 115};
constexpr VideoPokerRect BetOneButton{404, 454, 149, 41};
constexpr VideoPokerRect BetMaxButton{555, 454, 132, 41};
constexpr VideoPokerRect DealDrawButton{555, 497, 129, 62};
constexpr VideoPokerRect ExitButton{705, 541, 80, 44};
constexpr VideoPokerRect InsertMoneyButton{702, 441, 84, 44};
constexpr VideoPokerRect AutoHoldToggle{404, 499, 149, 28};
VideoPokerRect CardRect(int position);
// In variant order (the order they are tested in), not screen order.
extern const VideoPokerRect VariantButtons[VideoPokerVariantCount];

// --- drawing points -------------------------------------------------------------------------------------
VideoPokerPoint CreditHeadingPoint(int column); // 1..5
VideoPokerPoint HandHeadingPoint(int displayRow);
extern const VideoPokerPoint HeldLabelPoints[5];
constexpr VideoPokerPoint DenominationPoint{35, 352};
constexpr VideoPokerPoint ResultLabelPoint{277, 344};
constexpr VideoPokerPoint InsertMoneyPanelPoint{257, 125};
constexpr int WinFrameX = 19;

// --- text widgets ----------------------------------------------------------------------------------------
VideoPokerRect PayCellRect(int column, int row); // column 0..4, row 0..12
constexpr VideoPokerRect BetMeterRect{460, 533, 82, 21};
constexpr VideoPokerRect CreditMeterRect{510, 565, 165, 29};
constexpr VideoPokerRect InsertMoneyBoxRect{302, 210, 196, 37};
constexpr VideoPokerRect BalanceTextRect{302, 272, 196, 37};
constexpr int InsertMoneyBoxMaxLength = 255;

} // namespace VideoPokerScreen
