// VideoSlotVandrix: the chessboard bonus's rules. The board, the pieces and their moves, the
// vanishing squares, the falls and the payouts, and the whole game played at once for the
// developer's insta-spin. The screen (VideoSlotVandrixBonusScreen.cpp) paces the same steps.
#include "machines/edition/Vandrix/VideoSlotVandrix.h"

#include "engine/VarnixByteMap.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"

#include <OgreColourValue.h>

#include <algorithm>
#include <cmath>

namespace {

// Board directions by index: a delta and b delta.
constexpr int BoardDeltas[8][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
// Knight jumps by index: a delta and b delta.
constexpr int KnightJumps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
// The tray, in placing order: King, Queen, Bishop, Rook, Knight, Pawn, Pawn.
constexpr int32_t TrayOrder[VideoSlotVandrix::TraySize] = {PieceKing,   PieceQueen, PieceBishop, PieceRook,
                                                           PieceKnight, PiecePawn,  PiecePawn};
// A falling piece slides straight down behind the board, fading out: this far at the front corner
// (less further back, with the piece's depth scale), over this time.
constexpr float FallDrop = 0.1f;
constexpr uint32_t FallMs = 500;

// Odd directions change both a and b, so they are the diagonals; even ones run along a single
// axis. A bishop therefore gets odd indexes and a rook even ones. Pawns share the king's and
// queen's eight directions, and how far a piece travels is settled in MoveNextPiece, not here.
bool TypeAllows(int type, int direction) {
    if (direction < 0 || direction > 7) return false;
    switch (type) {
    case PieceBishop:
        return (direction & 1) == 1;
    case PieceKnight:
    case PieceRook:
        return (direction & 1) == 0;
    case PieceKing:
    case PiecePawn:
    case PieceQueen:
        return true;
    default:
        return false;
    }
}

bool OnBoard(int a, int b) {
    return a >= 0 && a < VideoSlotVandrix::BoardSize && b >= 0 && b < VideoSlotVandrix::BoardSize;
}

} // namespace

// The type value is the index, so this order must match the piece constants and the Types list in
// LoadBonusStep. The result becomes part of image names; a type out of range gives an empty
// string.
const char* VideoSlotVandrix::PieceTypeName(int type) {
    static const char* const Names[PieceTypeCount] = {"Bishop", "King", "Knight", "Pawn", "Queen", "Rook"};
    return type >= 0 && type < PieceTypeCount ? Names[type] : "";
}

// Puts the game back to its first round. The tray order is copied afresh because RetireTrayIcon
// overwrites entries with PieceNone as pieces fall.
void VideoSlotVandrix::ResetBonusCounters() {
    bonusLevel_ = 0;
    bonusTotal_ = 0;
    bonusMultiplier_ = 1;
    kingFallen_ = 0;
    bonusGameTotal_ = 0;
    piecesToPlace_ = 0;
    placedCount_ = 0;
    collectIndex_ = 0;
    for (int k = 0; k < TraySize; ++k)
        trayOrder_[k] = TrayOrder[k];
    // Needs bonusLevel_ at 0: it then reads the first entry, 8 squares, and leaves the level at 1.
    AdvanceBonusLevel();
    BuildBoard();
    ClearPieces();
}

// Draws 0 to 5 for an orb, independently, so two orbs may hold the same number. PickOrb adds 2,
// which gives 2 to 7 pieces and so never more than the tray's seven.
void VideoSlotVandrix::DrawOrbCounts() {
    for (int32_t& count : orbPieceCounts_)
        count = static_cast<int32_t>(RandomUInt32() % 6);
}

// Sets up the next round from the level as it stands, then raises the level. Rounds one to six
// take 8, 16, 24, 32, 40 and 56 squares, and later rounds stay at 56. That is always fewer than
// the 64 on the board, which RemoveOneSquare relies on to find one that is still there.
void VideoSlotVandrix::AdvanceBonusLevel() {
    static const int32_t Squares[6] = {8, 16, 24, 32, 40, 56};
    squaresToRemove_ = Squares[std::clamp(bonusLevel_, 0, 5)];
    // Values follow the bet and not the round: 5 a line on 20 lines makes 100, so a pawn is worth
    // 100, a rook 200 and a king 300. Later rounds pay more through bonusMultiplier_ in PayPiece.
    const int64_t totalBet = static_cast<int64_t>(betPerLine_) * linesPlayed_;
    pieceValues_[PieceBishop] = static_cast<int32_t>(2 * totalBet);
    pieceValues_[PieceKnight] = static_cast<int32_t>(2 * totalBet);
    pieceValues_[PieceRook] = static_cast<int32_t>(2 * totalBet);
    pieceValues_[PieceKing] = static_cast<int32_t>(3 * totalBet);
    pieceValues_[PieceQueen] = static_cast<int32_t>(3 * totalBet);
    pieceValues_[PiecePawn] = static_cast<int32_t>(totalBet);
    ++bonusLevel_;
}

// Numbers the squares diagonal by diagonal, starting at a = 0, b = 0: square 1 is (0, 1), square 2
// is (1, 0), and square 63 is (7, 7). InitBonusLayout fills the centres and image names with the
// same walk, so the two loops must change together. The pictures start transparent until
// ShowAllSquares brings them in.
void VideoSlotVandrix::BuildBoard() {
    squares_.clear();
    squares_.resize(SquareCount);
    int index = 0;
    for (int diagonal = 0; diagonal <= 2 * (BoardSize - 1); ++diagonal) {
        for (int a = 0; a < BoardSize; ++a) {
            const int b = diagonal - a;
            if (b < 0 || b >= BoardSize) continue;
            BoardSquare& square = squares_[static_cast<size_t>(index)];
            square.index = index;
            square.a = a;
            square.b = b;
            // The key that ties a square to the colour map: square 0 has red 255, square 63 has
            // red 192, and green and blue are 0.
            square.keyColour[0] = static_cast<float>(255 - index);
            square.keyColour[1] = square.keyColour[2] = square.keyColour[3] = 0.0f;
            square.screenX = squareCentres_[index].x;
            square.screenY = squareCentres_[index].y;
            square.image.SetTexture(squareImages_[index]);
            square.image.SetPositionToPoint(squareCentres_[index]);
            square.image.SetAlpha(0.0f);
            ++index;
        }
    }
    // Squares higher on the screen come first, so nearer ones are drawn over them. From here on a
    // square's place in the vector is not its number, which is why lookups search by the index
    // field.
    std::sort(squares_.begin(), squares_.end(),
              [](const BoardSquare& l, const BoardSquare& r) { return l.screenY < r.screenY; });
}

void VideoSlotVandrix::ClearPieces() {
    pieces_.clear();
}

// Returns the square's number, not its place in squares_, or -1 off the board. Callers may pass
// coordinates beyond the edge, as the knight's jump test does.
int VideoSlotVandrix::FindSquareAt(int a, int b) const {
    if (!OnBoard(a, b)) return -1;
    for (const BoardSquare& square : squares_)
        if (square.a == a && square.b == b) return square.index;
    return -1;
}

// The pointer leads into squares_ and holds until BuildBoard fills the vector again. A number that
// matches no square, such as -1, gives null.
VideoSlotVandrix::BoardSquare* VideoSlotVandrix::SquareByIndex(int square) {
    for (BoardSquare& s : squares_)
        if (s.index == square) return &s;
    return nullptr;
}

const VideoSlotVandrix::BoardSquare* VideoSlotVandrix::SquareByIndex(int square) const {
    for (const BoardSquare& s : squares_)
        if (s.index == square) return &s;
    return nullptr;
}

// An unknown square answers false, the same as a free one, so a caller has to rule out -1 before
// taking false to mean that a piece can go there.
bool VideoSlotVandrix::IsSquareOccupied(int square) const {
    const BoardSquare* s = SquareByIndex(square);
    return s && s->occupied;
}

void VideoSlotVandrix::SetSquareOccupied(int square, bool occupied) {
    if (BoardSquare* s = SquareByIndex(square)) s->occupied = occupied ? 1 : 0;
}

bool VideoSlotVandrix::IsSquareRemoved(int square) const {
    const BoardSquare* s = SquareByIndex(square);
    return s && s->removed;
}

// A fade to exactly 0 marks the square removed as the fade begins, so RemoveOneSquare cannot draw
// it again while it is still partly visible. Occupancy is left alone; dropping the piece is the
// caller's work.
void VideoSlotVandrix::FadeSquare(int square, float from, float to, uint32_t ms) {
    BoardSquare* s = SquareByIndex(square);
    if (!s) return;
    s->image.FadeFromTo(from, to, ms);
    if (to == 0.0f) s->removed = 1;
}

// Only schedules the squares: each waits a random 0 to 749 ms, and UpdateBonusGameScreen starts
// its fade once that delay has run out.
void VideoSlotVandrix::ShowAllSquares() {
    const uint32_t now = timeGetTime();
    for (BoardSquare& s : squares_) {
        s.removed = 0;
        s.appearing = 1;
        s.appearDelay = static_cast<int32_t>(RandomUInt32() % 750);
        s.appearStart = now;
    }
}

// Brings back just the squares that vanished in the last round, with the same scattered delays;
// the others keep their pictures untouched.
void VideoSlotVandrix::RestoreRemovedSquares() {
    const uint32_t now = timeGetTime();
    for (BoardSquare& s : squares_) {
        if (!s.removed) continue;
        s.removed = 0;
        s.appearing = 1;
        s.appearDelay = static_cast<int32_t>(RandomUInt32() % 750);
        s.appearStart = now;
    }
}

// Matches whole-number colours, so red 250 with no green or blue means square 5. Black finds
// nothing because the lowest key red is 192. Occupied squares are passed over, so pointing at one
// gives -1, and manual placing can neither highlight nor choose it.
int VideoSlotVandrix::FindUnoccupiedSquareByColour(int red, int green, int blue) const {
    for (const BoardSquare& s : squares_) {
        if (s.occupied) continue;
        if (static_cast<int>(s.keyColour[0]) == red && static_cast<int>(s.keyColour[1]) == green &&
            static_cast<int>(s.keyColour[2]) == blue)
            return s.index;
    }
    return -1;
}

int VideoSlotVandrix::FindSquareUnderPoint(float x, float y) const {
    // The map answers black (no square) for a point off it, so nothing outside it is read.
    if (!colourMap_ || !colourMap_->IsLoaded()) return -1;
    // The keys lie between 192 and 255, so the map has to answer on a 0 to 255 scale, not the 0 to
    // 1 usual for Ogre colours, for any square to match.
    const Ogre::ColourValue colour = colourMap_->GetColourAt(x, y);
    return FindUnoccupiedSquareByColour(static_cast<int>(colour.r), static_cast<int>(colour.g),
                                        static_cast<int>(colour.b));
}

// Fixes the number of pieces for the game. While piecesToPlace_ is 0 no orb has been picked, and
// PlayBonusGameAtOnce tests for that.
void VideoSlotVandrix::PickOrb(int orb) {
    if (orb < 0 || orb >= OrbCount) return;
    chosenOrb_ = orb;
    piecesToPlace_ = orbPieceCounts_[orb] + 2;
    PlayPickSound(orbPieceCounts_[orb]);
}

void VideoSlotVandrix::PlayPickSound(int orbValue) {
    const int largest = *std::max_element(orbPieceCounts_, orbPieceCounts_ + OrbCount);
    // Grades the pick against the best orb by whole-number division. With a largest count of 5,
    // picks of 0 to 2 give sound 0, 3 and 4 give sound 1, and 5 gives sound 2. If the orbs all
    // hold 0, the test avoids dividing by zero.
    const int index = largest > 0 ? std::clamp(2 * orbValue / largest, 0, 2) : 0;
    PlayOwn(pickSounds_[index].get());
}

void VideoSlotVandrix::PlayCreditsSound() {
    const int p = static_cast<int>(pieces_.size());
    // One to four pieces in the list choose sounds 0 to 3, and any other number chooses sound 4. A
    // piece that is falling or already paid still counts until RemoveFinishedPieces takes it out.
    PlayOwn(creditsSounds_[p >= 1 && p <= 4 ? p - 1 : 4].get());
}

// Draws from all 64 squares again until a free one comes up, so free squares are equally likely.
// It ends only if one is free, which holds with at most seven pieces on the board.
int VideoSlotVandrix::DrawFreeSquare() {
    int square = static_cast<int>(RandomUInt32() & 63);
    while (IsSquareOccupied(square))
        square = static_cast<int>(RandomUInt32() & 63);
    return square;
}

// Adds a piece to the list and marks its square, or returns null without any change when the
// square is unknown or taken. The type must be a real piece type, since it indexes awardFonts_.
// The piece stays in PiecePlacing until StepPieces finds the placement movies stopped.
BonusPiece* VideoSlotVandrix::PlacePiece(int square, int type) {
    BoardSquare* s = SquareByIndex(square);
    if (!s || s->occupied) return nullptr;
    pieces_.emplace_back();
    BonusPiece& piece = pieces_.back();
    piece.state = PiecePlacing;
    piece.type = type;
    piece.a = s->a;
    piece.b = s->b;
    piece.square = square;
    piece.stateTime = timeGetTime();
    s->occupied = 1;
    // Also the tray position of the next piece, so callers must read trayOrder_[placedCount_]
    // before this call changes it.
    ++placedCount_;
    // Pictures: the body lands on the square; the two labels wait above it, empty.
    piece.body.SetPositionToPoint(BodyPoint(square));
    piece.body.SetScale(SquareScale(square));
    piece.body.SetAlpha(1.0f);
    piece.body.SetTexture(std::string(BonusImageFolder) + PieceTypeName(type) + ".png");
    piece.valueText = std::make_unique<VarnixTextArea>();
    piece.valueText->Create(0.0f, 0.0f, 0.15f, 0.06f);
    piece.valueText->SetFont(awardFonts_[type].get());
    piece.valueText->SetAlignment(TextAlignCentre | TextAlignMiddle);
    piece.valueText->SetText(std::string());
    piece.multiplierText = std::make_unique<VarnixTextArea>();
    piece.multiplierText->Create(0.0f, 0.0f, 0.15f, 0.06f);
    piece.multiplierText->SetFont(multiplierFont_.get());
    piece.multiplierText->SetAlignment(TextAlignCentre | TextAlignMiddle);
    piece.multiplierText->SetText(std::string());
    // The label refers to a text area that the piece owns, so DestroyPieceLabels detaches it
    // before freeing the text.
    piece.valueLabel.SetTextArea(piece.valueText.get());
    piece.valueLabel.SetAlpha(0.0f);
    piece.multiplierLabel.SetTextArea(piece.multiplierText.get());
    piece.multiplierLabel.SetAlpha(0.0f);
    PlacePieceLabels(piece);
    PlayOwn(placeSounds_[RandomUInt32() % 6].get());
    return &piece;
}

// Tests a single step: the type may go that way, the next square exists, and it is free. Vanished
// squares are not tested, because EndRound marks them present again before the pieces are armed.
bool VideoSlotVandrix::CanPieceStep(int type, int square, int direction) const {
    const BoardSquare* s = SquareByIndex(square);
    if (!s || !TypeAllows(type, direction)) return false;
    const int a = s->a + BoardDeltas[direction][0];
    const int b = s->b + BoardDeltas[direction][1];
    if (!OnBoard(a, b)) return false;
    if (type == PieceKnight) return true;
    return !IsSquareOccupied(FindSquareAt(a, b));
}

// Starts the move of the first armed piece in list order and returns true. Pieces with nowhere to
// go turn idle on the way, and false means that none moved. The old square is freed now but the
// target is marked only in FinishPieceMove, so a caller must finish one move before asking for the
// next, or two pieces could choose the same square.
bool VideoSlotVandrix::MoveNextPiece() {
    for (BonusPiece& piece : pieces_) {
        if (piece.state != PieceReadyToMove) continue;
        std::vector<int32_t> path;
        // Directions are drawn at random and may repeat. Counting only the first failure of each
        // one means the loop ends with a hit or once all eight are known to be blocked.
        bool failed[8] = {};
        int failures = 0;
        if (piece.type == PieceKnight) {
            int jump = -1;
            while (failures < 8) {
                const int j = static_cast<int>(RandomUInt32() & 7);
                const int target = FindSquareAt(piece.a + KnightJumps[j][0], piece.b + KnightJumps[j][1]);
                // Only the landing square has to be free; the squares a knight crosses on the way
                // may be occupied.
                if (target >= 0 && !IsSquareOccupied(target)) {
                    jump = j;
                    break;
                }
                if (!failed[j]) {
                    failed[j] = true;
                    ++failures;
                }
            }
            if (jump < 0) {
                piece.state = PieceIdle;
                continue;
            }
            // Splits the jump into a leg of two and a leg of one. For the jump (2, -1) the long
            // step is (1, 0) and the short one (0, -1), so from (0, 3) with the long leg first the
            // path is (1, 3), (2, 3), (2, 2). Neither coordinate leaves the span between start and
            // target, so the squares between are on the board too.
            const int da = KnightJumps[jump][0];
            const int db = KnightJumps[jump][1];
            // The long leg runs along the axis of the 2.
            const bool longAlongA = std::abs(da) == 2;
            const int longA = longAlongA ? (da > 0 ? 1 : -1) : 0;
            const int longB = longAlongA ? 0 : (db > 0 ? 1 : -1);
            const int shortA = longAlongA ? 0 : (da > 0 ? 1 : -1);
            const int shortB = longAlongA ? (db > 0 ? 1 : -1) : 0;
            const bool shortFirst = (RandomUInt32() & 1) != 0;
            int a = piece.a;
            int b = piece.b;
            auto leg = [&](int stepA, int stepB, int count) {
                for (int i = 0; i < count; ++i) {
                    a += stepA;
                    b += stepB;
                    path.push_back(FindSquareAt(a, b));
                }
            };
            if (shortFirst) {
                leg(shortA, shortB, 1);
                leg(longA, longB, 2);
            } else {
                leg(longA, longB, 2);
                leg(shortA, shortB, 1);
            }
        } else {
            // Kings and pawns go one step; bishops, queens and rooks draw a reach of 1 to 7.
            int n = 1;
            if (piece.type == PieceBishop || piece.type == PieceQueen || piece.type == PieceRook)
                n = static_cast<int>(RandomUInt32() % 7 + 1);
            int direction = -1;
            while (failures < 8) {
                const int d = static_cast<int>(RandomUInt32() & 7);
                if (CanPieceStep(piece.type, piece.square, d)) {
                    direction = d;
                    break;
                }
                if (!failed[d]) {
                    failed[d] = true;
                    ++failures;
                }
            }
            if (direction < 0) {
                piece.state = PieceIdle;
                continue;
            }
            int at = piece.square;
            // The reach is an upper limit. A rook at a = 5 that drew 4 steps along rising a gets
            // the path 6, 7 and stops at the edge, and it would stop as well before an occupied
            // square. The first step has just been tested, so the path holds at least one square.
            for (int i = 0; i < n && CanPieceStep(piece.type, at, direction); ++i) {
                const BoardSquare* s = SquareByIndex(at);
                at = FindSquareAt(s->a + BoardDeltas[direction][0], s->b + BoardDeltas[direction][1]);
                path.push_back(at);
            }
        }
        piece.path = std::move(path);
        piece.pathStep = 0;
        piece.state = PieceMoving;
        PlayOwn(moveSound_.get());
        SetSquareOccupied(piece.square, false);
        return true;
    }
    return false;
}

// Settles the piece on the last square of its path whether or not the steps were shown, so the
// screen and the at-once game share it. With an empty path the piece takes its present square
// again.
void VideoSlotVandrix::FinishPieceMove(BonusPiece& piece) {
    if (!piece.path.empty()) {
        const BoardSquare* s = SquareByIndex(piece.path.back());
        if (s) {
            piece.square = s->index;
            piece.a = s->a;
            piece.b = s->b;
        }
    }
    SetSquareOccupied(piece.square, true);
    piece.path.clear();
    piece.pathStep = 0;
    piece.state = PieceIdle;
    piece.body.SetPositionToPoint(BodyPoint(piece.square));
    piece.body.SetScale(SquareScale(piece.square));
    // The labels go with the piece: a later fall or collection shows its value above the new square.
    PlacePieceLabels(piece);
}

// Finds only pieces still in play. Falling, collected and paid pieces can stay in the list at
// their old coordinates and must not be dropped or collected twice. A moving piece answers at its
// starting square.
BonusPiece* VideoSlotVandrix::PieceAt(int a, int b) {
    for (BonusPiece& piece : pieces_) {
        if (piece.a != a || piece.b != b) continue;
        if (piece.state == PieceIdle || piece.state == PieceReadyToMove || piece.state == PiecePlacing ||
            piece.state == PieceMoving)
            return &piece;
    }
    return nullptr;
}

bool VideoSlotVandrix::RemoveOneSquare() {
    // With no pieces left or the king down, the rest of the round is cancelled by clearing the
    // count, which ends the callers' loops. Paid pieces must be taken out of the list beforehand,
    // or it would not look empty.
    if (pieces_.empty() || kingFallen_) {
        squaresToRemove_ = 0;
        return false;
    }
    int square = static_cast<int>(RandomUInt32() & 63);
    while (IsSquareRemoved(square))
        square = static_cast<int>(RandomUInt32() & 63);
    FadeSquare(square, 1.0f, 0.0f, 250);
    PlayOwn(squareSound_.get());
    if (IsSquareOccupied(square)) {
        const BoardSquare* s = SquareByIndex(square);
        DropPieceAt(s->a, s->b);
    }
    --squaresToRemove_;
    return true;
}

// Searches back from the last placed entry. With seven pieces placed, the first pawn to fall
// clears tray entry 6 and the second clears entry 5. Setting the entry to PieceNone keeps it from
// being retired again.
void VideoSlotVandrix::RetireTrayIcon(int type) {
    const int last = std::clamp(placedCount_, 0, TraySize) - 1;
    for (int k = last; k >= 0; --k) {
        if (trayOrder_[k] != type || trayIcons_[k].GetAlpha() <= 0.0f) continue;
        trayOrder_[k] = PieceNone;
        trayIcons_[k].FadeFromTo(trayIcons_[k].GetAlpha(), 0.0f, 500);
        return;
    }
    // Without pictures (icons never shown) the first entry of the type from the end retires.
    for (int k = last; k >= 0; --k) {
        if (trayOrder_[k] != type) continue;
        trayOrder_[k] = PieceNone;
        return;
    }
}

// Starts the fall and prepares the labels, but pays nothing yet: StepPieces pays when the value
// reaches the meter, and the at-once game pays directly. The square is freed here. A fallen king
// makes the next RemoveOneSquare end the round.
void VideoSlotVandrix::DropPieceAt(int a, int b) {
    BonusPiece* piece = PieceAt(a, b);
    if (!piece) return;
    piece->state = PieceFalling;
    piece->stateTime = timeGetTime();
    const VarnixPoint from = BodyPoint(piece->square);
    const float scale = SquareScale(piece->square);
    piece->body.SetPositionToPoint(from);
    piece->body.SetScale(scale);
    piece->body.MoveTo(from.x, from.y + FallDrop * scale, FallMs);
    piece->body.FadeFromTo(1.0f, 0.0f, FallMs);
    SetSquareOccupied(piece->square, false);
    PlacePieceLabels(*piece);
    if (piece->valueText) piece->valueText->SetText(std::to_string(pieceValues_[piece->type]));
    piece->valueLabel.SetAlpha(1.0f);
    if (bonusMultiplier_ > 1 && piece->multiplierText)
        piece->multiplierText->SetText(std::to_string(bonusMultiplier_) + ":");
    if (piece->type == PieceKing) {
        PlayOwn(kingDropSound_.get());
        kingFallen_ = 1;
    } else {
        PlayOwn(dropSounds_[RandomUInt32() % 3].get());
    }
    RetireTrayIcon(piece->type);
    PlayCreditsSound();
}

// Takes a survivor after the king has fallen. Unlike a drop, it leaves the square marked occupied,
// so callers walk the squares in order and do not look at one twice.
void VideoSlotVandrix::CollectPieceAt(int a, int b) {
    BonusPiece* piece = PieceAt(a, b);
    if (!piece) return;
    piece->state = PieceCollected;
    piece->stateTime = timeGetTime();
    PlacePieceLabels(*piece);
    if (piece->valueText) piece->valueText->SetText(std::to_string(pieceValues_[piece->type]));
    piece->valueLabel.SetAlpha(1.0f);
    if (bonusMultiplier_ > 1 && piece->multiplierText)
        piece->multiplierText->SetText(std::to_string(bonusMultiplier_) + ":");
    PlayCreditsSound();
}

void VideoSlotVandrix::PayPiece(BonusPiece& piece) {
    // Guards the total against a second payment for the same piece. A pawn worth 100 at multiplier
    // 3 adds 300, worked out in 64 bits.
    if (piece.paid) return;
    piece.paid = 1;
    bonusTotal_ += static_cast<int64_t>(pieceValues_[piece.type]) * bonusMultiplier_;
    piece.state = PieceFinished;
    if (totalMeterText_) totalMeterText_->SetText(std::to_string(bonusTotal_));
}

// Overwrites whatever state a piece is in, so it may run only after moves are settled and paid
// pieces are removed; a finished piece would otherwise come back into play.
void VideoSlotVandrix::ArmAllPieces() {
    for (BonusPiece& piece : pieces_)
        piece.state = PieceReadyToMove;
}

int VideoSlotVandrix::CountReadyPieces() const {
    return static_cast<int>(
        std::count_if(pieces_.begin(), pieces_.end(), [](const BonusPiece& p) { return p.state == PieceReadyToMove; }));
}

void VideoSlotVandrix::RemoveFinishedPieces() {
    pieces_.remove_if([](const BonusPiece& p) { return p.state == PieceFinished; });
}

// Closes the round and tells the caller what follows: 0 means no pieces are left, 1 that the king
// fell and survivors are to be collected, 2 that another round is set up. The empty test comes
// first, so a king that falls last gives 0. On 2 the squares return, the multiplier rises by one
// and the next square count is set.
int VideoSlotVandrix::EndRound() {
    RemoveFinishedPieces();
    if (pieces_.empty()) return 0;
    if (kingFallen_) return 1;
    RestoreRemovedSquares();
    ++bonusMultiplier_;
    AdvanceBonusLevel();
    return 2;
}

// Assigns the total instead of adding to it, so the screen can call this both for the award and
// again on leaving.
void VideoSlotVandrix::EndBonusGameTotals() {
    bonusGameTotal_ = bonusTotal_;
    if (awardText_) awardText_->SetText(std::to_string(bonusTotal_));
}

void VideoSlotVandrix::PlayBonusGameAtOnce() {
    // From wherever the game stands: the pick, the placing, the pieces on their way settled.
    if (piecesToPlace_ == 0) PickOrb(static_cast<int>(RandomUInt32() % OrbCount));
    while (placedCount_ < piecesToPlace_ && placedCount_ < TraySize)
        PlacePiece(DrawFreeSquare(), trayOrder_[placedCount_]);
    // Moving pieces land on their target, and those in the middle of a payout are paid now. This
    // relies on the payout states lying between PieceFalling and PieceCollected in the
    // enumeration. The rest become idle.
    for (BonusPiece& piece : pieces_) {
        if (piece.state == PieceMoving)
            FinishPieceMove(piece);
        else if (piece.state >= PieceFalling && piece.state <= PieceCollected)
            PayPiece(piece);
        else if (piece.state != PieceFinished)
            piece.state = PieceIdle;
    }
    for (;;) {
        // RemoveOneSquare lowers the count or sets it to 0 when the round is over, so the loop
        // ends either way. A piece paid here is finished, and the next pass removes it before
        // another square is drawn.
        while (squaresToRemove_ >= 1) {
            RemoveFinishedPieces();
            RemoveOneSquare();
            for (BonusPiece& piece : pieces_)
                if (piece.state == PieceFalling) PayPiece(piece);
        }
        const int next = EndRound();
        if (next == 0) break;
        if (next == 1) {
            // If the screen had begun collecting, squares of pieces already taken are still marked
            // occupied. PieceAt finds nobody there, so those pieces are not paid again.
            for (int square = 0; square < SquareCount; ++square) {
                if (!IsSquareOccupied(square)) continue;
                const BoardSquare* s = SquareByIndex(square);
                CollectPieceAt(s->a, s->b);
                for (BonusPiece& piece : pieces_)
                    if (piece.state == PieceCollected) PayPiece(piece);
            }
            RemoveFinishedPieces();
            break;
        }
        // Pieces at the back move first, as on the screen.
        pieces_.sort(
            [this](const BonusPiece& l, const BonusPiece& r) { return BodyPoint(l.square).y < BodyPoint(r.square).y; });
        ArmAllPieces();
        // Each move is finished before the next is chosen, so the occupancy is up to date for the
        // following piece.
        while (MoveNextPiece())
            for (BonusPiece& piece : pieces_)
                if (piece.state == PieceMoving) FinishPieceMove(piece);
    }
    EndBonusGameTotals();
}
