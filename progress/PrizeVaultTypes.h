#pragma once
// The values the prize vault screen works with: its rooms and views, the prize and board-square
// kinds, the states of the dice board game and the cards drawn on it, and the three records the
// screen keeps for a prize, a board square and a drawn card.
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixUtilities.h"

#include <cstdint>
#include <memory>
#include <string>

class VarnixButton;
class VarnixTextArea;

// A room of the vault; the board game is played in the first three, each with a map of its own.
enum VaultLocation : int {
    LocationPyramids = 0,
    LocationOasis = 1,
    LocationRuins = 2,
    LocationTomb = 3,
};

// What the screen shows and which of its parts take input.
enum VaultView : int {
    VaultViewRoom = 0,
    VaultViewPrize = 1,
    VaultViewBuy = 2,
    VaultViewMessage = 3,
    VaultViewFinalMovie = 5,
    VaultViewMiniGame = 6,
};

enum PrizeState : int {
    PrizeLocked = 0,
    PrizeUnlocked = 1,
    PrizeRedeemed = 2,
};

enum PrizeKind : int {
    PrizeKindAvatarUpgrade = 0,
    PrizeKindExtraRolls = 1,
    PrizeKindUnlockFirst = 2,
    PrizeKindUnlockSecond = 3,
    PrizeKindUnlockThird = 4,
    PrizeKindFinalUnlock = 5,
    PrizeKindItem = 6,
};

// The board game's states; each has a button palette of its own (palette k serves state k).
enum MiniGameState : int {
    MiniGameWaitRoll = 0,
    MiniGameRolling = 1,
    MiniGameMoving = 2,
    MiniGameFlipCard = 3,
    MiniGameShowCard = 4,
    MiniGameInTomb = 5,
    MiniGamePayout = 6,
    MiniGameCollectPiece = 7,
    MiniGameMapComplete = 8,
    MiniGameIntro = 9,
};

enum BoardSquareKind : int {
    SquareTop = 0,
    SquareGoToTomb = 1,
    SquareAdvanceToTop = 2,
    SquareRollAgain = 3,
    SquareDrawCard = 4,
    SquareDreamWorld = 5,
    SquareRealWorld = 6,
    SquareVIPPoints = 7,
};

enum MiniGameCardKind : int {
    CardAdvanceToTop = 0,
    CardMoveForward = 1,
    CardMoveBack = 2,
    CardGoToTomb = 3,
    CardTimesTwo = 4,
    CardTimesThree = 5,
    CardTimesFive = 6,
    CardLeaveTomb = 7,
};

// One prize: its catalogue values (rebuilt by every Create), its state (the only part that is
// saved) and the widgets the screen makes for it while loading.
struct PrizeRecord {
    bool exists = false;
    std::string name; // always empty
    std::string image;
    std::string nameTag;
    std::string sound; // "" for none
    int32_t price = 0; // VIP points, items only
    PrizeState state = PrizeLocked;
    PrizeKind kind = PrizeKindItem;
    int32_t requiredAchievements = 0;
    std::unique_ptr<VarnixButton> button;
    std::unique_ptr<VarnixTextArea> costText;
    VarnixRect slotRect{0.0f, 0.0f, 0.0f, 0.0f}; // screen units
};

// One square of the board: its kind, where its centre is, what it pays, and the picture of its
// amount text.
struct BoardSquare {
    BoardSquareKind kind = SquareTop;
    VarnixPoint centre{0.0f, 0.0f}; // screen units
    int32_t amount = 0;             // dollars or VIP points; 0 on the squares that pay nothing
    std::unique_ptr<VarnixTextArea> amountText;
    VarnixMovingTexture picture;
};

// A card drawn on the board, in the middle of the board or held for later.
struct MiniGameCard {
    MiniGameCardKind kind = CardAdvanceToTop;
    // Steps for the move cards, the multiplier (2, 3, 5) for the multiplier cards, else 0.
    int32_t value = 0;
    std::unique_ptr<VarnixTextArea> text;
    VarnixMovingTexture image;
    VarnixMovingTexture textPicture;
    // A payout has multiplied its amount by this card already.
    bool applied = false;
};
