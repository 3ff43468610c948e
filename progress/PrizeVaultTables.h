/*
 * Supplies fixed data and a few lookup functions; nothing here changes at run time. Short values
 * and tables are constexpr, so each source file that includes them gets its own copy, while the
 * extern tables are only declared here with their sizes fixed by the counts at the top. Tables are
 * read by position, the index being a prize, room, square or enum value from PrizeVaultTypes.h, so
 * the order of entries carries meaning and has to change together with those enums. Points and
 * rectangles are in pixels, whereas PrizeRecord and BoardSquare keep screen units, so a value has
 * to be converted, as PixelToScreen does, before the two are mixed.
 */
#pragma once
// The prize vault's constant tables, kept apart from its logic: the prize catalogue, the board
// (square kinds, centres and amounts), the card weights, the map-piece spots, the control
// rectangles, and the names of the pictures, fonts, movies and sounds the screen loads.
//
// Positions are pixels of the 1024 x 768 basis: a point is where a picture's centre is drawn, a
// rectangle is (left, top, width, height).
#include "engine/VarnixUtilities.h"
#include "progress/PrizeVaultTypes.h"

#include <cstdint>
#include <string>

namespace PrizeVaultTables {

// Rooms times slots gives PrizeCount: 4 rooms of 10 slots number the prizes 0..39. In room-major
// order a prize is room * 10 + slot, so prize 14 is slot 4 of room 1 and prize 36 is slot 6 of
// room 3.
constexpr int LocationCount = 4;
constexpr int SlotsPerRoom = 10;
constexpr int PrizeCount = 40;
// This is the bound of Catalogue, so the last room has catalogue entries for slots 0..6 only. A
// loop that runs to PrizeCount must skip 37..39 before it reads Catalogue, or it reads past the
// end.
constexpr int ExistingPrizeCount = 37; // prizes 37..39 do not exist
constexpr int SquareCount = 36;
constexpr int MapPieceCount = 4;
// One less than LocationCount, because room 3 has no board. It bounds DimMaps, so a room number
// has to be checked against it before it is used as an index there.
constexpr int MapLocationCount = 3; // the rooms with a board map
// Has to equal the number of MiniGameState values, which run 0..9. Since palette k serves state k,
// a new state needs this count raised as well as a palette.
constexpr int MiniGameStateCount = 10;
// Has to equal the number of MiniGameCardKind values, 0..7; it sizes both CardWeights and
// CardImages, so a new card kind needs an entry in each.
constexpr int CardKindCount = 8;
constexpr int VaultPageCount = 6;
constexpr int MiniGamePageCount = 4;
constexpr int FontCount = 10;
// Faces are counted from 1 in DieMoviePath and DieMovieTexture, so a loop over the die's movies
// runs 1..DieFaces, not 0..DieFaces - 1.
constexpr int DieFaces = 6;

// --- prizes ----------------------------------------------------------------------------------------

struct PrizeCatalogueEntry {
    // Kinds 0..5 also index PrizeKindPopups; PrizeKindItem is 6 and lies past the end of that
    // array, so items have to be ruled out first. An entry missing from the table's initialiser is
    // zero-filled and would read as kind 0, an avatar upgrade, with null names.
    PrizeKind kind;
    int32_t price; // VIP points, items only
    int32_t requiredAchievements;
    // Makes no difference to an image that holds a '/', because such a name is a full path
    // already.
    bool ulmarchFolder; // the item's files lie under "Ulmarch" instead of "Shared10"
    const char* image;  // item picture name (a full path when it holds a '/')
    const char* nameTag;
    const char* sound;
};
// Prizes 0..36 in room-major order.
extern const PrizeCatalogueEntry Catalogue[ExistingPrizeCount];
// The pictures of the prizes that are not items.
constexpr const char* ExtraRollsImage = "PrizeVault/Shared10/Gfx/5DiceRollsLarge.png";
constexpr const char* AvatarUpgradeImage = "PrizeVault/Shared10/Gfx/AvatarUpgrade.png";
constexpr const char* UnlockImage = "PrizeVault/Shared10/Gfx/LockedSlotLarge.png";
// The full picture, name-tag and sound names of a catalogue entry ("" where it has none).
std::string PrizeImageName(const PrizeCatalogueEntry& entry);
std::string PrizeNameTagName(const PrizeCatalogueEntry& entry);
std::string PrizeSoundPath(const PrizeCatalogueEntry& entry);
// The slot rectangle of prize 0..36 in pixels.
VarnixRect PrizeSlotRectPixels(int prize);
// The prize whose viewer shows the card trick (the Oasis, slot 4).
constexpr int CardTrickPrize = 14;
// Index of the lock flag a prize kind sets (the machines 261, 266, 281, 282), -1 for none.
int UnlockFlagIndex(PrizeKind kind);
// The game ids of the four lockable machines, by flag index.
constexpr int32_t LockableGameIds[4] = {261, 266, 281, 282};
// The file name of ExtraRollsImage speaks of 5 rolls too, so this number and that picture have to
// change together.
constexpr int32_t ExtraRollsPerPrize = 5;

// --- the board -------------------------------------------------------------------------------------

struct SquareEntry {
    BoardSquareKind kind;
    float x, y;
};
// TopSquare and TombSquare refer to this table by position, so inserting or reordering squares
// means adjusting them as well. The centres are pixels here but screen units in BoardSquare.
extern const SquareEntry Squares[SquareCount];
constexpr int TombSquare = 12;
constexpr int TopSquare = 0;
// Dollars or VIP points the square pays; 0 for the squares that pay nothing.
int32_t SquareAmount(int square);
// The square's picture sits this far from its centre.
constexpr VarnixPoint SquareTextOffset{5.12f, 8.0f};

// Card weights by MiniGameCardKind; 23 in all, 21 without the leave-tomb card.
constexpr int32_t CardWeights[CardKindCount] = {1, 3, 5, 3, 4, 3, 2, 2};
// The sum of the weights: 1 + 3 + 5 + 3 + 4 + 3 + 2 + 2 = 23. Nothing computes it from the array,
// so a changed weight has to be carried over by hand. In a draw over the full weights,
// CardMoveBack with weight 5 comes up 5 times in 23.
constexpr int32_t CardWeightTotal = 23;
// 23 less the weight 2 of CardLeaveTomb. That card is the last entry, so the first seven weights
// add up to exactly this total, and a walk through the array with a number below 21 ends before
// reaching it. CardMoveBack then comes up 5 times in 21.
constexpr int32_t CardWeightTotalWithoutLeaveTomb = 21;
// In whole dollars, while BalanceGoalCents is in cents. The fee equals 200000 cents, so the factor
// of 100 must be applied before it meets a balance kept in cents.
constexpr int32_t TombFeeDollars = 2000;
// Ten million dollars. The value itself would fit in 32 bits, but a balance in cents overflows a
// signed 32-bit integer a little above 21.47 million dollars, so sums compared with it need the
// 64-bit type.
constexpr int64_t BalanceGoalCents = 1000000000;

// Where collected map piece i rests on the board and where the room view shows it.
constexpr VarnixPoint MapPieceBoardSpots[MapPieceCount] = {
    {472.0f, 317.5f}, {558.0f, 324.5f}, {472.5f, 357.0f}, {541.0f, 356.5f}};
// Each spot is the board spot moved by (-375, +373), for example (472, 317.5) becomes (97, 690.5),
// so the pieces keep their fit to one another in both views. Both arrays count pieces from 0 while
// MapPieceImage counts from 1: the picture of piece n belongs to entry n - 1.
constexpr VarnixPoint MapPieceRoomSpots[MapPieceCount] = {
    {97.0f, 690.5f}, {183.0f, 697.5f}, {97.5f, 730.0f}, {166.0f, 729.5f}};

// --- timing and places of the flow -----------------------------------------------------------------

constexpr VarnixPoint CardPoint{513.0f, 329.0f};
// Centred on CardPoint: 378 + 270 / 2 = 513 and 150 + 358 / 2 = 329. Moving the card means moving
// this rectangle by the same amount.
constexpr VarnixRect CardTextRect{378.0f, 150.0f, 270.0f, 358.0f};
// UseCardButton is centred on this spot, to within a fraction of a pixel: 13.32 + 67.5 = 80.82 and
// 294.5 + 89.5 = 384. If one moves without the other, the clickable area no longer lies on the
// card.
constexpr VarnixPoint LeaveTombCardSpot{80.8f, 384.0f};
constexpr VarnixPoint FirstHeldCardSpot{80.8f, 175.5f};
// Goes right and, since y grows downward, up. Two steps from FirstHeldCardSpot lead to (142.24,
// 160.14).
constexpr VarnixPoint HeldCardStep{30.72f, -7.68f};
constexpr VarnixPoint MessagePoint{512.0f, 306.5f};
constexpr VarnixPoint ClosePlatePoint{512.0f, 420.0f};   // the board's messages
// Also the centre of CloseButton and RedeemButton: 398 + 114 and 418 + 94 both give 512, and 420 +
// 44 gives 464. A plate drawn here therefore lines up with the rectangle that takes the click.
constexpr VarnixPoint DialogButtonPoint{512.0f, 464.0f}; // the prize dialogs
constexpr VarnixPoint PayoutPlatePoint{512.0f, 512.0f};
// Eight pixels above the centre of the plate; the two points are independent constants and have to
// be moved together.
constexpr VarnixPoint PayoutTextPoint{512.0f, 504.0f};
constexpr VarnixPoint NextLocationMessagePoint{827.0f, 238.5f};
// Rooms 1 to 3 stand in one row, 84 pixels apart. Entry 0 is a zero point that only keeps the
// index equal to the room number.
constexpr VarnixPoint LocationLockedPoints[LocationCount] = {
    {0.0f, 0.0f}, {265.3f, 670.9f}, {349.3f, 670.9f}, {433.3f, 670.9f}};
// Not pixels: distances have to be measured between converted points before they are divided by
// this speed.
constexpr float PieceSpeed = 0.2f;     // screen units a second
// Two and a half times PieceSpeed, so a jump covers the same distance in 40 percent of the time.
constexpr float PieceJumpSpeed = 0.5f; // to the top or into the tomb
constexpr uint32_t CardShowMs = 2000;  // a shown card acts by itself after this
// Has to stay below CardShowMs, or the timer would always act before a click could. With these
// values a click 700 ms after the card appears can act at once, 1300 ms ahead of the timer.
constexpr uint32_t CardClickMs = 500;  // a click makes it act sooner, once this has passed
constexpr uint32_t IntroPageClickMs = 250;
constexpr float PieceHopFactor = 0.4f;

// --- the scroll ------------------------------------------------------------------------------------

constexpr VarnixPoint ScrollClosedPoint{514.0f, 601.5f};
// The scroll travels 324.5 pixels, from 601.5 up to 277. ScrollCloseButton lies exactly that far
// above the first entry of ScrollOpenButtons, so a change to either end point has to be repeated
// in the buttons.
constexpr VarnixPoint ScrollOpenPoint{514.0f, 277.0f};
constexpr float ScrollRevealLimitY = 640.0f;
constexpr VarnixPoint ScrollBodyPoint{512.0f, 461.0f};
constexpr float ScrollClipLeft = 289.0f;
// Spans x 289 to 735, whose middle is 512, the x of ScrollBodyPoint; a wider clip has to move
// ScrollClipLeft by half the difference to stay centred.
constexpr float ScrollClipWidth = 446.0f;
constexpr VarnixPoint ScrollReq1Point{512.0f, 416.5f};
constexpr VarnixPoint ScrollReq2Point{543.0f, 467.5f};

// --- fonts -----------------------------------------------------------------------------------------

enum FontIndex : int {
    // The enumerators are indices into Fonts, so they have to run without gaps from 0 to FontCount
    // - 1 and follow the order of that table.
    FontPrizeCost = 0,
    FontPrizeCostDim = 1,
    FontDreamWorldSquare = 2,
    FontRealWorldSquare = 3,
    FontVIPSquare = 4,
    FontBottomMeter = 5,
    FontDiceRolls = 6,
    FontCard = 7,
    FontSmallVIP = 8,
    FontSmallText = 9,
};
struct FontEntry {
    const char* file;
    // A bare pointer without a length: the array has to outlive the entry, and its reader has to
    // know how many widths it holds.
    const int* digitWidths; // null: an ini font description
};
extern const FontEntry Fonts[FontCount];

// --- movies ----------------------------------------------------------------------------------------

constexpr const char* FinalMovie = "../../PrizeVault/Ulmarch/Gfx/Trevasque.bik";
// Movies come as a pair of names, the path to open and the name of the texture the frames go to;
// PrizeVaultTransition::Load shows both being passed to VarnixBinkVideo::Open.
constexpr const char* FinalMovieTexture = "Trevasque.bik";
constexpr const char* FinalIdleMovie = "../../PrizeVault/Ulmarch/Gfx/TrevasqueIdleLoop.bik";
constexpr const char* FinalIdleMovieTexture = "TrevasqueIdleLoop.bik";
extern const char* const RoomMovies[LocationCount];
extern const char* const RoomMovieTextures[LocationCount];
constexpr const char* CloudsMovie = "../../PrizeVault/Shared10/Gfx/MiniGame/CloudsLoop.bik";
constexpr const char* CloudsMovieTexture = "CloudsLoop.bik";
constexpr const char* CardFlipMovie = "../../PrizeVault/Shared10/Gfx/MiniGame/CardFlip.bik";
constexpr const char* CardFlipMovieTexture = "CardFlip.bik";
// Die n (1..6): "../../PrizeVault/Shared10/Gfx/MiniGame/Die<n>.bik", texture "Die<n>.bik".
std::string DieMoviePath(int face);
std::string DieMovieTexture(int face);
constexpr const char* TransitionMovie = "../../PrizeVault/Shared10/Gfx/LocationTransitionMovie.bik";
// Keeps its folder part, unlike CloudsMovieTexture or CardFlipMovieTexture, so a texture name
// cannot be derived from a movie path by one common rule.
constexpr const char* TransitionMovieTexture = "PrizeVault/Shared10/Gfx/LocationTransitionMovie.bik";

// --- pictures --------------------------------------------------------------------------------------

constexpr const char* Shim = "PrizeVault/Shared10/Gfx/80PercentShim.png";
constexpr const char* CongratsText = "PrizeVault/Shared10/Gfx/FinalPrizeCongratsText.png";
constexpr const char* ClickToContinueText = "PrizeVault/Shared10/Gfx/FinalPrizeClickToContinueText.png";
constexpr const char* QuestionMark = "PrizeVault/Shared10/Gfx/PrizeQuestionMarkLarge.png";
constexpr const char* BuyThis = "PrizeVault/Shared10/Gfx/BuyThis.png";
constexpr const char* DieRollsTag = "PrizeVault/Shared10/Gfx/DieRollsTag.png";
constexpr const char* Dashboard = "PrizeVault/Shared10/Gfx/Dashboard.png";
constexpr const char* NavigationBar = "PrizeVault/Shared10/Gfx/NavigationBar/LocationNavBar.png";
constexpr const char* LockedOverlay = "PrizeVault/Shared10/Gfx/NavigationBar/LocationLockedOverlay.png";
constexpr const char* LocationIndicator = "PrizeVault/Shared10/Gfx/NavigationBar/LocationIndicator.png";
constexpr const char* PrizeLevelTag = "PrizeVault/Shared10/Gfx/PrizeLevelTag.png";
constexpr const char* GoldPrizeLevelTag = "PrizeVault/Shared10/Gfx/GoldPrizeLevelTag.png";
constexpr const char* PrizeBaseMouseOver = "PrizeVault/Shared10/Gfx/PrizeLevelBTN_MO.png";
constexpr const char* ClosePlate = "PrizeVault/Shared10/Gfx/PrizeViewer/ClickToCloseBTN.png";
constexpr const char* RedeemPlate = "PrizeVault/Shared10/Gfx/Popups/RedeemPrizeBTN.png";
constexpr const char* NotEnoughPoints = "PrizeVault/Shared10/Gfx/PrizeViewer/NotEnoughVIPPopup.png";
constexpr const char* OfferBase = "PrizeVault/Shared10/Gfx/LivePopup/Base.png";
constexpr const char* YesPicture = "PrizeVault/Shared10/Gfx/PrizeViewer/YesBTN.png";
constexpr const char* NoPicture = "PrizeVault/Shared10/Gfx/PrizeViewer/NoBTN.png";
constexpr const char* PurchasePopup = "PrizeVault/Shared10/Gfx/PrizeViewer/PurchasePrizePopup.png";
constexpr const char* NoRollsOverlay = "PrizeVault/Shared10/Gfx/MiniGame/NoRollsAvailableOverlay.png";
constexpr const char* Foreground = "PrizeVault/Shared10/Gfx/MiniGame/Foreground.png";
constexpr const char* GamePiece = "PrizeVault/Shared10/Gfx/MiniGame/GamePiece.png";
// Indexed by MiniGameCardKind, so the order has to match that enum and CardWeights.
extern const char* const CardImages[CardKindCount];
constexpr const char* TombPopup = "PrizeVault/Shared10/Gfx/MiniGame/Popups/LockedInTombPopup.png";
constexpr const char* NotEnoughToLeaveTombPopup =
    "PrizeVault/Shared10/Gfx/MiniGame/Popups/NotEnoughToLeaveTombPopup.png";
constexpr const char* CollectedPiecePopup = "PrizeVault/Shared10/Gfx/MiniGame/Popups/CollectedPiecePopup.png";
constexpr const char* CollectedAllPiecesPopup = "PrizeVault/Shared10/Gfx/MiniGame/Popups/CollectedAllPiecesPopup.png";
constexpr const char* MapPiecesTag = "PrizeVault/Shared10/Gfx/MapPiecesTag.png";
// The dimmed map that the pieces collected in room L (0..2) build: the map of room L + 1.
extern const char* const DimMaps[MapLocationCount];
// Piece n (1..4) of that map.
std::string MapPieceImage(int location, int piece);
constexpr const char* RealWorldBoardPrize = "PrizeVault/Shared10/Gfx/MiniGame/RealWorldBoardPrize.png";
constexpr const char* DreamWorldBoardPrize = "PrizeVault/Shared10/Gfx/MiniGame/DreamWorldBoardPrize.png";
constexpr const char* VIPPointsBoardPrize = "PrizeVault/Shared10/Gfx/MiniGame/VIPPointsBoardPrize.png";
constexpr const char* TombTextOverlay = "PrizeVault/Shared10/Gfx/MiniGame/TombTextOverlay.png";
constexpr const char* TombTrappedOverlay = "PrizeVault/Shared10/Gfx/MiniGame/TombTrappedOverlay.png";
constexpr VarnixPoint TombOverlayPoint{931.5f, 624.0f};
constexpr VarnixPoint DiePoint{804.0f, 518.0f};
constexpr VarnixPoint CardFlipPoint{461.5f, 405.0f};
constexpr VarnixPoint MapPicturePoint{515.0f, 252.0f};
constexpr VarnixPoint CloudsPoint{512.0f, 211.0f};
// Half of 1024 by 768. PrizeVaultTransition::Draw converts this point to screen units and centres
// its movie on it.
constexpr VarnixPoint ScreenCentre{512.0f, 384.0f};

struct PagePicture {
    const char* image;
    VarnixPoint point;
};
extern const PagePicture MiniGamePages[MiniGamePageCount];
// A page count raised without a new entry in the definition leaves a zero-filled one behind, with
// a null image and the point (0, 0).
extern const PagePicture VaultPages[VaultPageCount];
constexpr const char* NewLocationPopup = "PrizeVault/Shared10/Gfx/NewLocationUnlockedPopup.png";
constexpr const char* LocationLockedPopup = "PrizeVault/Shared10/Gfx/Popups/LocationNotUnlockedPopup.png";
constexpr const char* ViewerFrame = "PrizeVault/Shared10/Gfx/PrizeViewer/ViewerInterface.png";
constexpr VarnixPoint ViewerPrizePoint{479.5f, 417.0f};
constexpr VarnixPoint NameTagPoint{477.5f, 180.0f};
constexpr const char* NotEnoughAchievementsPopup = "PrizeVault/Shared10/Gfx/Popups/NotEnoughAchievementsPopup.png";
// The caption pop-up of each PrizeKind 0..5.
extern const char* const PrizeKindPopups[6];
constexpr const char* ScrollReq1 = "PrizeVault/Shared10/Gfx/Scroll/FinalPrizeReq1Completed.png";
constexpr const char* ScrollReq2 = "PrizeVault/Shared10/Gfx/Scroll/FinalPrizeReq2Completed.png";
constexpr const char* ScrollTopOpen = "PrizeVault/Shared10/Gfx/Scroll/TopOfScrollOpen.png";
constexpr const char* ScrollTopClosed = "PrizeVault/Shared10/Gfx/Scroll/TopOfScrollClosed.png";
constexpr const char* ScrollBody = "PrizeVault/Ulmarch/Gfx/ScrollBodyMysteriesOfQuessaly.png";
// Shares the path of QuestionMark, so replacing that picture changes the dialogs too.
constexpr const char* DialogQuestionMark = QuestionMark;
constexpr VarnixPoint DialogPrizePoint{276.5f, 211.0f};
constexpr VarnixRect DialogTextRect{467.0f, 229.5f, 301.0f, 51.0f};
constexpr float ItemDialogScale = 0.37f;

// --- text areas ------------------------------------------------------------------------------------

constexpr VarnixRect RoomDiceRect{817.0f, 684.5f, 150.0f, 51.0f};
constexpr VarnixRect MiniGameDiceRect{826.0f, 55.5f, 150.0f, 44.0f};
constexpr VarnixRect TombFeeRect{917.0f, 545.0f, 69.0f, 15.0f};
// Only the size matters for a board amount, since its picture is placed at the square's centre
// plus SquareTextOffset.
constexpr VarnixRect AmountTextRect{0.0f, 0.0f, 155.0f, 37.0f};
constexpr VarnixRect RealWorldMeterRect{55.0f, 715.0f, 282.0f, 46.0f};
constexpr VarnixRect DreamWorldMeterRect{371.0f, 715.0f, 282.0f, 46.0f};
constexpr VarnixRect VIPMeterRect{685.0f, 715.0f, 282.0f, 46.0f};
constexpr VarnixRect AchievementCounterRect{447.0f, 654.5f, 129.0f, 51.0f};
constexpr VarnixRect VIPCounterRect{447.0f, 735.0f, 129.0f, 20.0f};
constexpr VarnixRect CostTextRect{173.5f, 31.0f, 129.0f, 51.0f};
// The boxes end at x 438 and 658, and SubmitButton begins at 683 on about the same row, so
// widening the second box by more than 25 pixels would run it into the button.
constexpr VarnixRect OfferBoxRects[2] = {{249.0f, 611.0f, 189.0f, 25.0f}, {469.0f, 611.0f, 189.0f, 25.0f}};
constexpr int OfferBoxMaxLength = 40;

// --- controls --------------------------------------------------------------------------------------

struct ButtonEntry {
    const char* name;
    VarnixRect draw;
    // Lets the active area differ from the picture. NavigationButton1 is drawn from y 9 to 74 and
    // NavigationButton2 from 73, so the pictures overlap by a pixel; the hit areas, 10 to 73 and
    // from 74 on, do not, and a click there belongs to one button.
    VarnixRect hit; // width 0: the draw rectangle
    const char* normal;
    const char* mouseOver;
};
// Every picture name of this table is given in full.
constexpr ButtonEntry NavigationButtons[LocationCount] = {
    {"NavigationButton1", {932, 9, 81, 65}, {932, 10, 81, 63}, "", LocationIndicator},
    {"NavigationButton2", {932, 73, 81, 65}, {932, 74, 81, 63}, "", LocationIndicator},
    {"NavigationButton3", {932, 136, 81, 65}, {932, 137, 81, 63}, "", LocationIndicator},
    {"NavigationButton4", {932, 200, 81, 65}, {932, 201, 81, 63}, "", LocationIndicator}};
constexpr ButtonEntry ExitButton{"ExitButton",
                                 {11, 8, 95, 45},
                                 {0, 0, 0, 0},
                                 "PrizeVault/Shared10/Gfx/ExitBTN.png",
                                 "PrizeVault/Shared10/Gfx/ExitBTN_MO.png"};
constexpr VarnixRect PrizeBaseRect{11.0f, 5.0f, 88.0f, 88.0f};
constexpr ButtonEntry CloseButton{
    "CloseButton", {398, 420, 228, 88}, {0, 0, 0, 0}, "", "PrizeVault/Shared10/Gfx/PrizeViewer/ClickToCloseBTN_MO.png"};
constexpr ButtonEntry RedeemButton{
    "RedeemButton", {418, 420, 188, 88}, {0, 0, 0, 0}, "", "PrizeVault/Shared10/Gfx/Popups/RedeemPrizeBTN_MO.png"};
constexpr ButtonEntry CheckItOutButton{"CheckItOutButton",
                                       {257, 467, 232, 55},
                                       {0, 0, 0, 0},
                                       "",
                                       "PrizeVault/Shared10/Gfx/LivePopup/CheckitOutBTN_MO.jpg"};
constexpr ButtonEntry NoThanksButton{
    "NoThanksButton", {534, 467, 232, 55}, {0, 0, 0, 0}, "", "PrizeVault/Shared10/Gfx/LivePopup/NoThanksBTN_MO.jpg"};
constexpr ButtonEntry SubmitButton{
    "SubmitButton", {683, 604, 108, 38}, {0, 0, 0, 0}, "", "PrizeVault/Shared10/Gfx/LivePopup/SubmitBTN_MO.jpg"};
// Centred at x 663, 151 pixels right of the middle of the screen, as NopeButton at 361 is 151
// pixels left of it; both share the row of DialogButtonPoint.
constexpr ButtonEntry BuyItButton{
    "BuyItButton", {569, 420, 188, 88}, {0, 0, 0, 0}, "", "PrizeVault/Shared10/Gfx/PrizeViewer/YesBTN_MO.png"};
constexpr ButtonEntry NopeButton{
    "NopeButton", {267, 420, 188, 88}, {0, 0, 0, 0}, "", "PrizeVault/Shared10/Gfx/PrizeViewer/NoBTN_MO.png"};
constexpr ButtonEntry ToMiniGameButton{"ToMiniGameButton",
                                       {611, 667, 84, 92},
                                       {0, 0, 0, 0},
                                       "PrizeVault/Shared10/Gfx/ToMiniGameBTN.png",
                                       "PrizeVault/Shared10/Gfx/ToMiniGameBTN_MO.png"};
// The name string is not the constant's name: here the ending "Button" is missing, and
// UseCardButton differs altogether. Code that looks a button up by name has to use the string.
constexpr ButtonEntry FreeAchievementsButton{"FreeAchievements",
                                             {327, 728, 75, 39},
                                             {0, 0, 0, 0},
                                             "PrizeVault/Shared10/Gfx/FreeAchievementPtsBTN.png",
                                             "PrizeVault/Shared10/Gfx/FreeAchievementPtsBTN_MO.png"};
constexpr ButtonEntry ViewAchievementsButton{"ViewAchievements",
                                             {334, 663, 80, 63},
                                             {0, 0, 0, 0},
                                             "PrizeVault/Shared10/Gfx/ViewAchievementsBTN.png",
                                             "PrizeVault/Shared10/Gfx/ViewAchievementsBTN_MO.png"};
constexpr ButtonEntry LeaveMiniGameButton{"LeaveMiniGameButton",
                                          {6, 6, 90, 67},
                                          {0, 0, 0, 0},
                                          "PrizeVault/Shared10/Gfx/MiniGame/BackToPrizeVaultBTN.png",
                                          "PrizeVault/Shared10/Gfx/MiniGame/BackToPrizeVaultBTN_MO.png"};
// Only the upper 60 of the 94 drawn rows take clicks. TombFeeRect, x 917 to 986 and y 545 to 560,
// lies inside that active part.
constexpr ButtonEntry LeaveTombButton{"LeaveTombButton",
                                      {865, 538, 125, 94},
                                      {865, 538, 125, 60},
                                      "PrizeVault/Shared10/Gfx/MiniGame/PayDreamWorldBTN.png",
                                      "PrizeVault/Shared10/Gfx/MiniGame/PayDreamWorldBTN_MO.png"};
constexpr ButtonEntry UseCardButton{"UseGOJFCard", {13.32f, 294.5f, 135, 179}, {0, 0, 0, 0}, "", ""};
constexpr ButtonEntry RollDieButton{
    "RollDieButton", {828, 122, 148, 88}, {0, 0, 0, 0}, "", "PrizeVault/Shared10/Gfx/MiniGame/RollDieBTN_MO.png"};
constexpr ButtonEntry ViewerSoundButton{"ViewerSoundButton",
                                        {686.5f, 313, 60, 60},
                                        {0, 0, 0, 0},
                                        "",
                                        "PrizeVault/Shared10/Gfx/PrizeViewer/AudioBTN_MO.png"};
constexpr ButtonEntry ViewerCloseButton{
    "ViewerCloseButton", {653.5f, 151, 97, 40}, {0, 0, 0, 0}, "", "PrizeVault/Shared10/Gfx/PrizeViewer/Close_MO.png"};
// All three entries carry the same name, so the name alone cannot tell them apart. The first two
// are small areas at the right and left; the third is a broad strip, x 279 to 749, which overlaps
// both from y 574 downward.
constexpr ButtonEntry ScrollOpenButtons[3] = {{"ScrollOpenButton",
                                               {627, 575.5f, 53, 10},
                                               {615.5f, 569, 76, 23},
                                               "",
                                               "PrizeVault/Shared10/Gfx/Scroll/ScrollOpen_MO.png"},
                                              {"ScrollOpenButton",
                                               {343.5f, 575.5f, 56, 10},
                                               {333.5f, 569, 76, 23},
                                               "",
                                               "PrizeVault/Shared10/Gfx/Scroll/ScrollOpen_MO.png"},
                                              {"ScrollOpenButton", {279, 574, 470, 86}, {0, 0, 0, 0}, "", ""}};
// The first ScrollOpenButtons entry moved up by 324.5 pixels, the travel of the scroll, for the
// drawn and the hit rectangle alike.
constexpr ButtonEntry ScrollCloseButton{"ScrollCloseButton",
                                        {627, 251, 53, 10},
                                        {615.5f, 244.5f, 76, 23},
                                        "",
                                        "PrizeVault/Shared10/Gfx/Scroll/ScrollClose_MO.png"};
// Three areas of equal size with gaps of 11 and 12 pixels between them, so no click can fall into
// two of them.
constexpr VarnixRect CardButtonRects[3] = {{352.5f, 455, 84, 110}, {447.5f, 455, 84, 110}, {543.5f, 455, 84, 110}};

// --- sounds ----------------------------------------------------------------------------------------

constexpr const char* MiniGameMusic = "../../PrizeVault/Shared10/Sounds/MiniGame/MinigameMusic.ogg";
constexpr const char* MiniGameAmbience = "../../PrizeVault/Shared10/Sounds/MiniGame/MGAmb.ogg";
// Indexed by VaultLocation, like RoomAmbience, RoomMovies and RoomMovieTextures.
extern const char* const RoomMusic[LocationCount];
extern const char* const RoomAmbience[LocationCount];
constexpr const char* HoverSound = "../../Shared/Sounds/MouseOver.ogg";
constexpr const char* PressSound = "../../Shared/Sounds/ButtonPress.ogg";
constexpr const char* ReleaseSound = "../../Shared/Sounds/ButtonRelease.ogg";
// Ends in a slash, so a file name can be appended directly.
constexpr const char* MiniGameSoundFolder = "../../PrizeVault/Shared10/Sounds/MiniGame/";
constexpr const char* FlashTransitionSound = "../../PrizeVault/Shared10/Sounds/FlashTransition.ogg";
constexpr const char* AvatarUpgradeSound = "../../PrizeVault/Shared10/Sounds/AvatarUpgrade.ogg";
constexpr const char* AdditionalRollsSound = "../../PrizeVault/Shared10/Sounds/AdditionalRolls.ogg";
constexpr const char* UnlockSlotSound = "../../PrizeVault/Shared10/Sounds/UnlockSlot.ogg";
constexpr const char* FinalSlotMovieSound = "../../PrizeVault/Shared10/Sounds/FinalSlotMovie.ogg";
constexpr const char* MiniGameOpenSound = "../../PrizeVault/Ulmarch/Sounds/MoQMGOpen.ogg";
constexpr const char* VaultOpenSound = "../../PrizeVault/Ulmarch/Sounds/MoQPVOpen.ogg";

// The address the free-achievements offer opens.
constexpr const char* PromotionalPage = "https://www.example.com/ulmarch/achievements";

} // namespace PrizeVaultTables
