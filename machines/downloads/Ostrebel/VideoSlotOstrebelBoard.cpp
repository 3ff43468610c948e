// VideoSlotOstrebel: the house search's board: its squares read from the colour maps, a new case's
// deal, the furniture's prizes and hidden cards, the piece's moves and its trail of footprints.
#include "machines/downloads/Ostrebel/VideoSlotOstrebel.h"

#include "engine/VarnixByteMap.h"
#include "engine/VarnixRandom.h"

#include <OgreColourValue.h>

#include <algorithm>
#include <string>

namespace T = VideoSlotOstrebelTables;

// Squares lie column by column, so (2, 3) is at BoardRows * 2 + 3. A position off the board gives
// one shared default square instead of an error, which lets callers ask about neighbours without
// checking the edges first.
const OstrebelSquare& VideoSlotOstrebel::GetSquare(int x, int y) const {
    static const OstrebelSquare outside;
    if (x < 0 || x >= T::BoardColumns || y < 0 || y >= T::BoardRows) return outside;
    return squares_[T::BoardRows * x + y];
}

// Section maps are stored row by row, unlike the squares. The sample is taken at the middle of the
// square, half a SquarePixels in from its corner, and x and y are first reduced to their place
// inside the section. A map that is absent or not loaded leaves black, which BuildBoard takes as
// blocked.
void VideoSlotOstrebel::ReadSquareColour(int x, int y, int (&rgb)[3]) const {
    rgb[0] = rgb[1] = rgb[2] = 0;
    const VarnixByteMap* map = colourMaps_[T::SectionColumns * (y / T::SectionSquares) + x / T::SectionSquares].get();
    if (!map || !map->IsLoaded()) return;
    const Ogre::ColourValue colour =
        map->GetColourAtPixel(T::SquarePixels / 2 + T::SquarePixels * (x % T::SectionSquares),
                              T::SquarePixels / 2 + T::SquarePixels * (y % T::SectionSquares));
    rgb[0] = static_cast<int>(colour.r);
    rgb[1] = static_cast<int>(colour.g);
    rgb[2] = static_cast<int>(colour.b);
}

// Types and rooms are read again from the maps on each call, while the revealed marks and the
// finds are kept when a search is in progress. Run it before StartNewCase, which looks for a floor
// square among these types.
void VideoSlotOstrebel::BuildBoard() {
    for (int x = 0; x < T::BoardColumns; ++x) {
        for (int y = 0; y < T::BoardRows; ++y) {
            OstrebelSquare& square = SquareAt(x, y);
            int rgb[3];
            ReadSquareColour(x, y, rgb);
            square.room = T::NoRoom;
            if (!searchInProgress_) square.revealed = 0;
            // Pure red and black both block. The tests are exact, so a shade such as (0, 254, 0)
            // matches no branch and leaves the type the square had before.
            if ((rgb[0] == 255 || rgb[0] == 0) && rgb[1] == 0 && rgb[2] == 0) {
                square.type = T::SquareBlocked;
            } else if (rgb[0] == 0 && rgb[1] == 255 && rgb[2] == 0) {
                square.type = T::SquareFloor;
            } else if (rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 255) {
                square.type = T::SquareRoom;
                // The room number comes from the section the square lies in, not from its colour.
                // A room square in a section that RoomSections does not list keeps NoRoom.
                for (int r = 0; r < T::RoomCount; ++r)
                    if (x / T::SectionSquares == T::RoomSections[r][0] &&
                        y / T::SectionSquares == T::RoomSections[r][1])
                        square.room = r;
            }
        }
    }
    if (searchInProgress_) return;
    // A new case: the finds on the floor.
    int floor = 0;
    // Old finds are wiped from the floor in the same pass that counts it, as the number to deal
    // depends on that count.
    for (OstrebelSquare& square : squares_) {
        if (square.type != T::SquareFloor) continue;
        square.content = 0;
        ++floor;
    }
    // A third of the floor plus six squares, never more than the floor holds (a map without floor
    // deals nothing rather than searching for ever).
    const int dealt = std::min(floor / 3 + 6, floor);
    std::vector<uint8_t> taken(T::SquareCount, 0);
    uint8_t weaponPlaced[T::WeaponCount] = {};
    // With 90 floor squares 36 finds are dealt, and with 6 the minimum holds it to 6. As no more
    // are dealt than there are floor squares, a free one is left for each draw and the loop below
    // can end.
    for (int n = 0; n < dealt; ++n) {
        int x = 0;
        int y = 0;
        do {
            x = static_cast<int>(RandomUInt32() % T::BoardColumns);
            // The mask gives rows 0 to 31, so it fits a board of 32 rows; another BoardRows needs
            // another draw here.
            y = static_cast<int>(RandomUInt32() & 31);
        } while (taken[static_cast<size_t>(T::BoardRows * x + y)] || SquareAt(x, y).type != T::SquareFloor);
        taken[static_cast<size_t>(T::BoardRows * x + y)] = 1;
        // The first WeaponCount finds are the weapons, each placed once, and the rest are credits.
        // Weapon w is stored as w + 1, which leaves 0 for an empty square.
        if (n < T::WeaponCount) {
            int w = 0;
            do {
                w = static_cast<int>(RandomUInt32() % T::WeaponCount);
            } while (weaponPlaced[w]);
            weaponPlaced[w] = 1;
            SquareAt(x, y).content = w + 1;
        } else {
            SquareAt(x, y).content = T::ContentCredits;
        }
    }
}

// On a new case playerCard_ and culprit_ must already be drawn, because the hidden cards are
// chosen around them. On a case in progress only the prizes change; searched marks and cards stay.
void VideoSlotOstrebel::SetUpRoomObjects() {
    for (OstrebelObject& object : objects_) {
        // The mask picks one of eight entries in ObjectPrizeBets. An entry of 2 with 10 lines at 5
        // a line makes a prize of 100.
        if (!searchInProgress_) object.searched = 0;
        // Prizes follow the bet of the spin that opened this bonus game, also for a case in progress.
        object.prize = T::ObjectPrizeBets[RandomUInt32() & 7] * linesPlayed_ * betPerLine_;
    }
    if (searchInProgress_) return;
    // These two results are dropped, but they move the generator on, so taking them out would
    // change the draws that follow.
    RandomUInt32();
    RandomUInt32();
    uint8_t dealt[T::ObjectCount] = {};
    // The objects are visited in random order without repeats and the first HiddenCards of them
    // hide a card. The loop runs through all of them so that the others get a 0 over any mark from
    // an earlier case.
    for (int n = 0; n < T::ObjectCount; ++n) {
        int r = 0;
        int s = 0;
        do {
            r = static_cast<int>(RandomUInt32() % T::RoomCount);
            s = static_cast<int>(RandomUInt32() % T::ObjectsPerRoom);
        } while (dealt[T::ObjectsPerRoom * r + s]);
        dealt[T::ObjectsPerRoom * r + s] = 1;
        objects_[T::ObjectsPerRoom * r + s].hidesCard = n < T::HiddenCards ? 1 : 0;
    }
    uint8_t hidden[T::SuspectCount] = {};
    for (OstrebelObject& object : objects_) {
        if (!object.hidesCard) {
            object.suspect = T::NoSuspect;
            continue;
        }
        int suspect = 0;
        // The player's own card, the culprit and cards already hidden are drawn again. This ends
        // only while HiddenCards is at most SuspectCount - 2; a larger number would leave no
        // suspect to pick.
        do {
            suspect = static_cast<int>(RandomUInt32() % T::SuspectCount);
        } while (suspect == playerCard_ || suspect == culprit_ || hidden[suspect]);
        hidden[suspect] = 1;
        object.suspect = suspect;
    }
}

// Needs the square types from BuildBoard, and sets the two cards that SetUpRoomObjects leaves out
// of the hidden ones.
void VideoSlotOstrebel::StartNewCase() {
    std::fill(std::begin(suspectCleared_), std::end(suspectCleared_), 0);
    footprints_.clear();
    playerCard_ = static_cast<int32_t>(RandomUInt32() % T::SuspectCount);
    do {
        culprit_ = static_cast<int32_t>(RandomUInt32() % T::SuspectCount);
    } while (culprit_ == playerCard_);
    // Marking these two as cleared keeps them out of CountUnclearedSuspects, which therefore
    // reaches 0 once the other suspects are struck out.
    suspectCleared_[playerCard_] = 1;
    suspectCleared_[culprit_] = 1;
    // The piece starts on a floor square (a board without one leaves it in the corner).
    const bool anyFloor = std::any_of(std::begin(squares_), std::end(squares_),
                                      [](const OstrebelSquare& square) { return square.type == T::SquareFloor; });
    int x = 0;
    int y = 0;
    // Without this test a board with no floor could keep the loop below drawing for ever.
    if (anyFloor) {
        do {
            x = static_cast<int>(RandomUInt32() % T::BoardColumns);
            y = static_cast<int>(RandomUInt32() & 31);
        } while (SquareAt(x, y).type == T::SquareBlocked || SquareAt(x, y).type == T::SquareRoom);
    }
    // The start is kept apart from the piece's place because the map goes on showing the chalk
    // outline there after the piece has moved.
    pieceX_ = startX_ = x;
    pieceY_ = startY_ = y;
}

// Gives the square next to the piece without moving it. At the edge of the board it returns false
// with x and y still on the piece's own square; a direction outside the four returns true with
// that same square.
bool VideoSlotOstrebel::StepTarget(int direction, int& x, int& y) const {
    x = pieceX_;
    y = pieceY_;
    switch (direction) {
    case T::DirectionUp:
        if (y == 0) return false;
        --y;
        return true;
    case T::DirectionDown:
        if (y == T::BoardRows - 1) return false;
        ++y;
        return true;
    case T::DirectionLeft:
        if (x == 0) return false;
        --x;
        return true;
    case T::DirectionRight:
        if (x == T::BoardColumns - 1) return false;
        ++x;
        return true;
    default:
        return true;
    }
}

// Blocked squares refuse the piece, and so does a room with nothing left to search, which keeps it
// from going back into a finished room.
bool VideoSlotOstrebel::CanMove(int direction) const {
    int x = 0;
    int y = 0;
    if (!StepTarget(direction, x, y)) return false;
    // A value outside the four directions means staying put, so the square's type is not asked.
    if (direction < T::DirectionUp || direction > T::DirectionRight) return true;
    const OstrebelSquare& target = GetSquare(x, y);
    if (target.type == T::SquareBlocked) return false;
    if (target.type == T::SquareRoom) return CountUnsearchedObjects(target.room) > 0;
    return true;
}

// Begins the slide only. pieceX_ and pieceY_ keep the old square until CompleteStep, which works
// out the same target again from stepDirection_.
void VideoSlotOstrebel::StartStep(int direction) {
    // The print goes on the square being left, and squares inside rooms get none.
    if (GetSquare(pieceX_, pieceY_).type != T::SquareRoom) AddFootprint(pieceX_, pieceY_, direction);
    stepDirection_ = direction;
    int x = 0;
    int y = 0;
    StepTarget(direction, x, y);
    pieceTween_.MoveTo(static_cast<float>(T::SquarePixels * x + T::SquarePixels / 2),
                       static_cast<float>(T::SquarePixels * y + T::SquarePixels / 2), T::StepMs);
    PlayOwnSound("Bonus/DrellowFootsteps" + std::to_string(RandomUInt32() % 5 + 1) + ".ogg");
}

// The print on (x, y) depends on where the piece came from as well as where it goes. Codes 0 to 3
// are the straight directions and 4 to 7 the diagonals.
void VideoSlotOstrebel::AddFootprint(int x, int y, int direction) {
    static const int32_t Codes[3][3] = {{7, 2, 6}, {0, -1, 1}, {4, 3, 5}}; // [dx + 1][dy + 1]
    int tx = x;
    int ty = y;
    if (direction == T::DirectionUp) --ty;
    if (direction == T::DirectionDown) ++ty;
    if (direction == T::DirectionLeft) --tx;
    if (direction == T::DirectionRight) ++tx;
    int32_t code = direction;
    if (!footprints_.empty()) {
        // A turn leaves a diagonal print on the corner square.
        const int dx = tx - footprints_.back().x;
        const int dy = ty - footprints_.back().y;
        // Compares the square ahead with the last print. Going right from (4, 5) to (5, 5) and
        // then up to (5, 4) gives dx 1 and dy -1, so code 4. Going straight on gives a distance of
        // 2 and keeps the plain direction, as does turning back, where both are 0 and the table's
        // -1 would be read.
        if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 && (dx != 0 || dy != 0)) code = Codes[dx + 1][dy + 1];
    }
    // The oldest print goes first, so the trail keeps its latest MaxFootprints and back() stays
    // the newest.
    if (footprints_.size() >= static_cast<size_t>(T::MaxFootprints)) footprints_.erase(footprints_.begin());
    footprints_.push_back(OstrebelFootprint{x, y, code});
}

// Run once for each StartStep: the target is counted from the present square, so a second call
// would carry the piece one square further.
void VideoSlotOstrebel::CompleteStep() {
    int x = 0;
    int y = 0;
    StepTarget(stepDirection_, x, y);
    pieceX_ = x;
    pieceY_ = y;
    SquareAt(x, y).revealed = 1;
    // Puts the tween exactly on the square's centre, as the map is drawn from the tween and not
    // from pieceX_ and pieceY_.
    PlacePieceOnSquare();
}

void VideoSlotOstrebel::PlacePieceOnSquare() {
    pieceTween_.SetPosition(static_cast<float>(T::SquarePixels * pieceX_ + T::SquarePixels / 2),
                            static_cast<float>(T::SquarePixels * pieceY_ + T::SquarePixels / 2));
}

int VideoSlotOstrebel::CountUnclearedSuspects() const {
    return static_cast<int>(std::count(std::begin(suspectCleared_), std::end(suspectCleared_), 0));
}

// A number that is no room counts as 0, the same answer as a room searched out, so callers that
// must tell them apart check the number themselves.
int VideoSlotOstrebel::CountUnsearchedObjects(int room) const {
    if (room < 0 || room >= T::RoomCount) return 0;
    int count = 0;
    for (int s = 0; s < T::ObjectsPerRoom; ++s)
        if (!objects_[T::ObjectsPerRoom * room + s].searched) ++count;
    return count;
}

int VideoSlotOstrebel::CountFoundWeapons() const {
    return static_cast<int>(std::count_if(std::begin(squares_), std::end(squares_), [](const OstrebelSquare& square) {
        // Content from 1 to WeaponCount is a weapon; the upper bound keeps credits out of the
        // count.
        return square.revealed && square.content >= 1 && square.content <= T::WeaponCount;
    }));
}

// Each box gets 1 up to the number of objects left, so with 4 left the remainder 0 to 3 becomes 1
// to 4. No box can promise more picks than the room has objects, and two boxes may hold the same
// number. The minimum of 1 guards the remainder against a division by zero.
void VideoSlotOstrebel::DealPickBoxes() {
    const int unsearched = std::max(CountUnsearchedObjects(currentRoom_), 1);
    for (int32_t& value : boxValues_)
        value = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(unsearched)) + 1;
    picksLeft_ = 0;
}

// A room with objects left keeps the piece on its square; only a finished one moves it. The fades
// start from each picture's present alpha, so leaving in the middle of another fade causes no
// jump.
void VideoSlotOstrebel::LeaveRoom(uint32_t ms) {
    const OstrebelSquare& square = GetSquare(pieceX_, pieceY_);
    if (square.type == T::SquareRoom && square.room < T::RoomCount && CountUnsearchedObjects(square.room) == 0) {
        // A room searched out pushes the piece out of its door.
        pieceX_ = std::min(std::max(pieceX_ + T::RoomExitSteps[square.room][0], 0), T::BoardColumns - 1);
        pieceY_ = std::min(std::max(pieceY_ + T::RoomExitSteps[square.room][1], 0), T::BoardRows - 1);
        PlacePieceOnSquare();
    }
    // The rolls number comes up while the picks number goes out; both are drawn at the same point
    // of the panel.
    rollsNumber_.FadeFromTo(rollsNumber_.GetAlpha(), 1.0f, ms);
    for (VarnixMovingTexture* picture : {&roomBackground_, &roomTag_, &picksOverlay_, &picksNumber_, &boxFrame_})
        picture->FadeFromTo(picture->GetAlpha(), 0.0f, ms);
    for (int s = 0; s < T::ObjectsPerRoom; ++s) {
        roomObjects_[s].FadeFromTo(roomObjects_[s].GetAlpha(), 0.0f, ms);
        rewards_[s].FadeFromTo(rewards_[s].GetAlpha(), 0.0f, ms);
    }
    for (int b = 0; b < 3; ++b) {
        boxLogos_[b].FadeFromTo(boxLogos_[b].GetAlpha(), 0.0f, ms);
        boxNumbers_[b].FadeFromTo(boxNumbers_[b].GetAlpha(), 0.0f, ms);
    }
}
