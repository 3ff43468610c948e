#pragma once
// One chess piece standing (or falling, or paying) on the Vandrix chessboard bonus.
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixTextArea.h"

#include <cstdint>
#include <memory>
#include <vector>

enum PieceType : int32_t {
    PieceBishop = 0,
    PieceKing = 1,
    PieceKnight = 2,
    PiecePawn = 3,
    PieceQueen = 4,
    PieceRook = 5,
    PieceNone = 6, // a retired tray place
};

enum PieceState : int32_t {
    PieceIdle = 0,
    PiecePlacing = 1,
    PieceReadyToMove = 2,
    PieceMoving = 3,
    PieceFalling = 4,
    PieceShowValue = 5,
    PieceValueFade = 6,
    PieceShowProduct = 7,
    PieceProductHold = 8,
    PieceValueToMeter = 9,
    PieceCollected = 10,
    PieceFinished = 11,
};

struct BonusPiece {
    int32_t state = PiecePlacing;
    int32_t type = PieceKing;
    int32_t a = 0;
    int32_t b = 0;
    int32_t square = 0;
    int32_t pathStep = 0;
    std::vector<int32_t> path; // the squares of the current move, the last its target
    uint32_t stateTime = 0;
    uint8_t paid = 0;
    std::unique_ptr<VarnixTextArea> valueText;
    std::unique_ptr<VarnixTextArea> multiplierText;
    VarnixMovingTexture body;
    VarnixMovingTexture valueLabel;
    VarnixMovingTexture multiplierLabel;
};
