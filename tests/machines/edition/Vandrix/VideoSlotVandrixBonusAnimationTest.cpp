// The Vandrix chessboard's pictures on the clock: a piece's body growing or shrinking with the
// depth of the squares over the whole of a move, its labels going with it to the new square, the
// fall sliding the body down off its square while the value waits above it, and the value's
// flight from there to the total meter. Expected places are worked out here from the board's
// corners and the depth rule, not taken from the machine.
#include "machines/edition/Vandrix/VideoSlotVandrix.h"

#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "machines/edition/Vandrix/VandrixProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

struct Point {
    float x;
    float y;
};

// Square centres as laid out on the board: the square's own screen place.
Point Centre(const VandrixProbe& m, int square) {
    for (const VideoSlotVandrix::BoardSquare& s : m.GetSquares())
        if (s.index == square) return {s.screenX, s.screenY};
    ADD_FAILURE() << "no square " << square;
    return {0.0f, 0.0f};
}

float Depth(int a, int b) {
    return 1.0f - 0.033f * static_cast<float>(a + b);
}

// Where the body stands: 4 and 14 pixels (of 1024 x 768) left of and above the centre, at its scale.
Point Body(const VandrixProbe& m, int square, float depth) {
    const Point c = Centre(m, square);
    return {c.x - depth * 4.0f / 1024.0f, c.y - depth * 14.0f / 768.0f};
}

// The labels wait 80 pixels (of 768) above the centre.
Point Label(const VandrixProbe& m, int square) {
    const Point c = Centre(m, square);
    return {c.x, c.y - 80.0f / 768.0f};
}

Point Lerp(const Point& from, const Point& to, float f) {
    return {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
}

uint32_t MsAtSpeed(const Point& from, const Point& to, float speed) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    return static_cast<uint32_t>(std::sqrt(dx * dx + dy * dy) * 1000.0 / speed);
}

void Step(VandrixProbe& m) {
    bool animating = false;
    m.StepPieces(timeGetTime(), animating);
}

void ExpectAt(const VarnixMovingTexture& image, const Point& p, const char* what) {
    EXPECT_NEAR(image.x, p.x, 2e-4f) << what;
    EXPECT_NEAR(image.y, p.y, 2e-4f) << what;
}

class VandrixBonusAnimation : public ::testing::Test {
protected:
    void SetUp() override {
        m = driver.Start<VandrixProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 25);
        m->ResetBonusCounters();
    }
    HeadlessMachineDriver driver;
    VandrixProbe* m = nullptr;
};

} // namespace

// A Knight jumps from the front corner (0, 0) to (2, 1): its body reaches the new square at speed
// 0.25 and its scale follows the same fraction of the way, from 1 to the depth of (2, 1).
TEST_F(VandrixBonusAnimation, AMovingPieceScalesOverTheWholeStep) {
    const int from = m->FindSquareAt(0, 0);
    const int to = m->FindSquareAt(2, 1);
    ASSERT_NE(m->PlacePiece(from, PieceKnight), nullptr);
    BonusPiece* knight = m->LivePiece(PieceKnight);
    ASSERT_NE(knight, nullptr);
    knight->state = PieceMoving;
    knight->path = {to};
    knight->pathStep = 0;
    m->SetSquareOccupied(from, false);

    const Point start = Body(*m, from, Depth(0, 0));
    const Point end = Body(*m, to, Depth(2, 1));
    const uint32_t ms = MsAtSpeed(start, end, 0.25f);
    ASSERT_GT(ms, 400u) << "a jump takes longer than any fixed short scale time";
    const uint32_t t0 = timeGetTime();
    Step(*m);
    for (float f : {0.25f, 0.5f, 0.75f, 0.95f}) {
        Platform::SetTestClock(t0 + static_cast<uint32_t>(f * static_cast<float>(ms)));
        Step(*m);
        SCOPED_TRACE(f);
        ASSERT_EQ(knight->state, PieceMoving);
        ExpectAt(knight->body, Lerp(start, end, f), "body on its way");
        EXPECT_NEAR(knight->body.GetScale(), Depth(0, 0) + (Depth(2, 1) - Depth(0, 0)) * f, 1e-3f);
    }
    Platform::SetTestClock(t0 + ms + 1);
    Step(*m);
    EXPECT_EQ(knight->state, PieceIdle);
    EXPECT_EQ(knight->square, to);
    EXPECT_EQ(knight->a, 2);
    EXPECT_EQ(knight->b, 1);
    EXPECT_TRUE(m->IsSquareOccupied(to));
    EXPECT_FALSE(m->IsSquareOccupied(from));
    ExpectAt(knight->body, end, "body on the new square");
    EXPECT_NEAR(knight->body.GetScale(), Depth(2, 1), 1e-5f);
    ExpectAt(knight->valueLabel, Label(*m, to), "value label over the new square");
    ExpectAt(knight->multiplierLabel, Label(*m, to), "multiplier label over the new square");
}

// A Rook walks two squares up the a axis: each step scales over that step, and a path of several
// steps ends at the depth of its last square.
TEST_F(VandrixBonusAnimation, AWalkScalesStepByStep) {
    const int path[3] = {m->FindSquareAt(0, 3), m->FindSquareAt(1, 3), m->FindSquareAt(2, 3)};
    ASSERT_NE(m->PlacePiece(path[0], PieceRook), nullptr);
    BonusPiece* rook = m->LivePiece(PieceRook);
    ASSERT_NE(rook, nullptr);
    rook->state = PieceMoving;
    rook->path = {path[1], path[2]};
    rook->pathStep = 0;
    m->SetSquareOccupied(path[0], false);
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        const Point from = Body(*m, path[step], Depth(step, 3));
        const Point to = Body(*m, path[step + 1], Depth(step + 1, 3));
        const uint32_t ms = MsAtSpeed(from, to, 0.25f);
        const uint32_t t0 = timeGetTime();
        Step(*m);
        Platform::SetTestClock(t0 + ms / 2);
        Step(*m);
        ExpectAt(rook->body, Lerp(from, to, 0.5f), "half way");
        EXPECT_NEAR(rook->body.GetScale(), (Depth(step, 3) + Depth(step + 1, 3)) / 2, 2e-4f);
        Platform::SetTestClock(t0 + ms + 1);
    }
    Step(*m);
    EXPECT_EQ(rook->state, PieceIdle);
    EXPECT_EQ(rook->square, path[2]);
    EXPECT_NEAR(rook->body.GetScale(), Depth(2, 3), 1e-5f);
    ExpectAt(rook->valueLabel, Label(*m, path[2]), "value label over the last square");
}

// The body slides straight down off its square (less far at the back) and fades out, while the
// value stands above the square; then the value flies at speed 0.75 to the total meter's centre
// (multiplier 1) or to the screen's centre first (multiplier 3), and the payout comes on arrival.
TEST_F(VandrixBonusAnimation, AFallSlidesTheBodyDownAndTheValueFliesFromAboveTheSquare) {
    struct Case {
        int a;
        int b;
        int multiplier;
    };
    const Case cases[] = {{0, 0, 1}, {3, 4, 1}, {7, 7, 3}};
    const Point meter{-0.04883f + 0.34375f / 2, 0.82617f + 0.04818f / 2};
    int64_t ledger = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "," << c.b << " x" << c.multiplier);
        const int square = m->FindSquareAt(c.a, c.b);
        ASSERT_NE(m->PlacePiece(square, PiecePawn), nullptr);
        BonusPiece* pawn = m->LivePiece(PiecePawn);
        ASSERT_NE(pawn, nullptr);
        pawn->state = PieceIdle;
        m->SetMultiplier(c.multiplier);
        const Point body = Body(*m, square, Depth(c.a, c.b));
        const Point bottom{body.x, body.y + 0.1f * Depth(c.a, c.b)};
        const uint32_t t0 = timeGetTime();
        m->DropPieceAt(c.a, c.b);
        ASSERT_EQ(pawn->state, PieceFalling);
        for (float f : {0.0f, 0.5f, 0.9f}) {
            Platform::SetTestClock(t0 + static_cast<uint32_t>(f * 500.0f));
            Step(*m);
            EXPECT_EQ(pawn->state, PieceFalling) << f;
            ExpectAt(pawn->body, Lerp(body, bottom, f), "sliding down");
            EXPECT_NEAR(pawn->body.GetAlpha(), 1.0f - f, 1e-3f) << f;
            EXPECT_NEAR(pawn->body.GetScale(), Depth(c.a, c.b), 1e-5f) << f;
            ExpectAt(pawn->valueLabel, Label(*m, square), "value waiting above the square");
            EXPECT_EQ(pawn->valueLabel.GetAlpha(), 1.0f);
        }
        Platform::SetTestClock(t0 + 501);
        Step(*m);
        ExpectAt(pawn->body, bottom, "slid off");
        EXPECT_EQ(pawn->body.GetAlpha(), 0.0f);
        Point flightEnd = meter;
        if (c.multiplier > 1) {
            EXPECT_EQ(pawn->state, PieceShowValue);
            flightEnd = {0.5f, 0.5f};
        } else {
            EXPECT_EQ(pawn->state, PieceValueToMeter);
        }
        const Point flightStart = Label(*m, square);
        const uint32_t t1 = timeGetTime();
        const uint32_t ms = MsAtSpeed(flightStart, flightEnd, 0.75f);
        Platform::SetTestClock(t1 + ms / 2);
        Step(*m);
        ExpectAt(pawn->valueLabel, Lerp(flightStart, flightEnd, static_cast<float>(ms / 2) / static_cast<float>(ms)),
                 "value half way");
        EXPECT_EQ(m->GetBonusTotal(), ledger) << "nothing paid before the value arrives";
        // Then on, frame by frame, until the value has reached the meter and paid.
        for (int i = 0; i < 400 && pawn->state != PieceFinished; ++i) {
            Platform::AdvanceTestClock(16);
            Step(*m);
        }
        ASSERT_EQ(pawn->state, PieceFinished);
        ExpectAt(pawn->valueLabel, meter, "value at the meter");
        // A Pawn is worth one total bet (25 credits) times the multiplier.
        ledger += 25 * c.multiplier;
        EXPECT_EQ(m->GetBonusTotal(), ledger);
        m->RemoveFinishedPieces();
    }
}
