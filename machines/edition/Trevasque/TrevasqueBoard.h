#pragma once
// The pieces of the Trevasque board bonus: the 12 money squares, the three move tiles, the
// pharaoh piece and the scarabs, each with the layers it is drawn with.
#include "engine/VarnixMovingTexture.h"

#include <cstdint>
#include <vector>

enum TrevasqueBonusState : int32_t {
    BonusOff = 0,
    BonusDirections = 1,
    BonusChooseTile = 2,
    BonusTileChosen = 3,
    BonusTilesShown = 4,
    BonusPharaohMoving = 5,
    BonusScarabsMoving = 7,
    BonusEnded = 8,
    BonusClosing = 9,
};

enum BoardSquareState : int32_t {
    SquareIdle = 0,
    SquareDoublePending = 2,
    SquareShrinking = 3,
    SquareGrowing = 4,
};

enum MoveTileState : int32_t {
    TileInactive = 0,
    TileIdle = 1,
    TileHovered = 2,
    TileChosen = 3,
    TileShown = 4,
    TileDone = 5,
};

enum BoardScarabState : int32_t {
    ScarabResting = 0,
    ScarabFidgeting = 1,
    ScarabTurning = 2,
    ScarabWalking = 3,
};

struct TrevasqueBoardSquare {
    int32_t state = SquareIdle; // the lap doubling's animation
    int64_t value = 0;          // credits
    bool visited = false;       // marked with the Bust sign
    bool scarabDouble = false;  // the pharaoh landed here on a scarab: pays twice
    uint32_t doubleStart = 0;
    uint32_t doubleDelay = 0;
    VarnixMovingTexture valueLayer;
    VarnixMovingTexture doubledLayer;
    VarnixMovingTexture bustLayer;
};

struct TrevasqueMoveTile {
    int32_t state = TileInactive;
    int32_t moves = 1; // 1..5
    VarnixMovingTexture image;
    VarnixMovingTexture valueLayer;
};

struct TrevasquePharaohPiece {
    int32_t state = 0; // 0 resting, 1 moving
    int32_t square = 0;
    bool landedOnScarab = false;
    bool turning = false;
    bool mirrored = false;
    int32_t frame = 0;
    uint32_t frameTime = 0;
    std::vector<int32_t> path; // the squares still to step on
    int32_t steps = 0;         // steps taken of the path
    int32_t laps = 0;
    VarnixMovingTexture layer;
};

struct TrevasqueBoardScarab {
    int32_t state = ScarabResting;
    std::vector<float> headings; // degrees
    std::vector<VarnixPoint> waypoints;
    int32_t waypointIndex = 0;
    int32_t square = 0;
    int32_t variant = 0; // 0 or 1
    int32_t frame = 0;
    uint32_t time = 0;
    uint32_t restMs = 0;
    VarnixMovingTexture scarab;
};
