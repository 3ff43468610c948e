// The Vandrix chessboard bonus: the board, the rounds and their payouts (a ledger worked out here
// from the piece values and the round), the pick and the tray, the hit map, the whole game played
// through its screen with clicks, the developer's insta-spin, leaving in the middle of it, and the
// screen's meters and award total drawn over their panels.
#include "machines/edition/Vandrix/VideoSlotVandrix.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixByteMap.h"
#include "engine/VarnixImage.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/MovieDecoder.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StandInManifestPaths.h"
#include "machines/edition/Vandrix/VandrixProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;

using namespace VandrixTesting;

namespace {

bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 30000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

void ClickAt(VandrixProbe& m, float x, float y) {
    SetMousePosition(x, y);
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    m.OnBonusInput(event);
}

const BonusPiece* Piece(const VandrixProbe& m, int type) {
    for (const BonusPiece& p : m.GetPieces())
        if (p.type == type && p.state != PieceFinished) return &p;
    return nullptr;
}

// The bonus game started by developer outcome 2 at 1 credit on 25 lines; the base win of the spin,
// evaluated while the trigger shows, in `baseWin`.
VandrixProbe* StartBonus(HeadlessMachineDriver& driver, int64_t& creditsAtTrigger, int64_t& baseWin) {
    auto* m = driver.Start<VandrixProbe>();
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    for (int i = 0; i < 10 && m->GetBetPerLine() != 1; ++i)
        m->DoCommand(CommandBetOne);
    for (int i = 0; i < 50 && m->GetLinesPlayed() != 25; ++i)
        m->DoCommand(CommandSelectLines);
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    if (!FramesUntil(
            driver, [m] { return m->GetPhase() == PhaseBonusGameTriggered; }, 3000))
        return nullptr;
    int stops[5];
    for (int r = 0; r < 5; ++r)
        stops[r] = (m->GetReel(r).stop + 1) % 64;
    baseWin = m->EvaluateStops(stops, m->GetBetPerLine(), m->GetLinesPlayed());
    creditsAtTrigger = m->GetCredits();
    return m;
}

} // namespace

TEST(VideoSlotVandrixBonusTest, SquaresAreNumberedByDiagonal) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    m->ResetBonusCounters();
    const int cases[][3] = {{0, 0, 0}, {0, 1, 1},  {1, 0, 2},  {0, 2, 3}, {1, 1, 4},
                            {2, 0, 5}, {0, 7, 28}, {7, 0, 35}, {7, 7, 63}};
    for (const auto& c : cases)
        EXPECT_EQ(m->FindSquareAt(c[0], c[1]), c[2]) << c[0] << "," << c[1];
    EXPECT_EQ(m->FindSquareAt(8, 0), -1);
    EXPECT_EQ(m->FindSquareAt(-1, 3), -1);
    // Drawn back to front: screen heights strictly rising, every square once.
    const auto& squares = m->GetSquares();
    ASSERT_EQ(squares.size(), 64u);
    for (size_t i = 1; i < squares.size(); ++i)
        EXPECT_LT(squares[i - 1].screenY, squares[i].screenY);
    EXPECT_EQ(squares.back().index, 0) << "the front corner is drawn last";
    EXPECT_EQ(squares.front().index, 63);
}

TEST(VideoSlotVandrixBonusTest, EachRoundRemovesMoreSquares) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 25);
    m->ResetBonusCounters();
    const int expected[] = {8, 16, 24, 32, 40, 56, 56, 56};
    for (int round = 0; round < 8; ++round) {
        EXPECT_EQ(m->GetBonusLevel(), round + 1);
        EXPECT_EQ(m->GetSquaresToRemove(), expected[round]) << "round " << round + 1;
        m->AdvanceBonusLevel();
    }
    // Values in total bets (50 credits): Bishop, Knight and Rook 2; King and Queen 3; Pawn 1.
    const int values[6] = {100, 150, 100, 50, 150, 100};
    for (int type = 0; type < 6; ++type)
        EXPECT_EQ(m->GetPieceValue(type), values[type]) << VideoSlotVandrix::PieceTypeName(type);
}

// Total bet 25: a Pawn falling in round 3 pays 75; the King falls in round 4 (300) and the Queen
// is then collected at that round's multiplier (300).
TEST(VideoSlotVandrixBonusTest, FallingAndCollectedPiecesPayValueTimesTheRound) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->ResetBonusCounters();
    ASSERT_NE(m->PlacePiece(m->FindSquareAt(0, 0), PieceKing), nullptr);
    ASSERT_NE(m->PlacePiece(m->FindSquareAt(3, 3), PieceQueen), nullptr);
    ASSERT_NE(m->PlacePiece(m->FindSquareAt(7, 7), PiecePawn), nullptr);
    EXPECT_EQ(m->PlacePiece(m->FindSquareAt(7, 7), PieceRook), nullptr) << "an occupied square takes no piece";
    EXPECT_EQ(m->GetBonusMultiplier(), 1);
    EXPECT_EQ(m->EndRound(), 2);
    EXPECT_EQ(m->EndRound(), 2);
    ASSERT_EQ(m->GetBonusMultiplier(), 3);
    m->DropPieceAt(7, 7);
    EXPECT_FALSE(m->IsSquareOccupied(63));
    const BonusPiece* pawn = Piece(*m, PiecePawn);
    ASSERT_NE(pawn, nullptr);
    EXPECT_EQ(pawn->state, PieceFalling);
    m->PayPiece(const_cast<BonusPiece&>(*pawn));
    EXPECT_EQ(m->GetBonusTotal(), 75);
    EXPECT_EQ(m->EndRound(), 2);
    ASSERT_EQ(m->GetBonusMultiplier(), 4);
    m->DropPieceAt(0, 0);
    EXPECT_TRUE(m->IsKingFallen());
    m->PayPiece(const_cast<BonusPiece&>(*Piece(*m, PieceKing)));
    EXPECT_EQ(m->GetBonusTotal(), 75 + 300);
    EXPECT_EQ(m->EndRound(), 1) << "the King fell: the rest are collected";
    m->CollectPieceAt(3, 3);
    const BonusPiece* queen = Piece(*m, PieceQueen);
    ASSERT_NE(queen, nullptr);
    EXPECT_EQ(queen->state, PieceCollected);
    EXPECT_TRUE(m->IsSquareOccupied(m->FindSquareAt(3, 3))) << "a collected piece keeps its square";
    m->PayPiece(const_cast<BonusPiece&>(*queen));
    m->PayPiece(const_cast<BonusPiece&>(*queen)); // a piece pays once
    EXPECT_EQ(m->GetBonusTotal(), 75 + 300 + 300);
    EXPECT_FALSE(m->RemoveOneSquare()) << "no square vanishes once the King has fallen";
    EXPECT_EQ(m->GetSquaresToRemove(), 0);
    EXPECT_EQ(m->EndRound(), 0);
}

TEST(VideoSlotVandrixBonusTest, StepsAndJumpsFromTheBackCorner) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    m->ResetBonusCounters();
    for (int d = 0; d < 8; ++d) {
        const bool back = d == 4 || d == 5 || d == 6;
        EXPECT_EQ(m->CanPieceStep(PieceQueen, 63, d), back) << d;
        EXPECT_EQ(m->CanPieceStep(PieceBishop, 63, d), d == 5) << d;
        EXPECT_EQ(m->CanPieceStep(PieceRook, 63, d), d == 4 || d == 6) << d;
    }
    // An occupied neighbour blocks every piece but the Knight.
    m->PlacePiece(m->FindSquareAt(6, 7), PiecePawn);
    EXPECT_FALSE(m->CanPieceStep(PieceQueen, 63, 6));
    EXPECT_TRUE(m->CanPieceStep(PieceKnight, 63, 6));
    // A Knight on 63 whose two jump targets are taken stays idle for the round.
    m->PlacePiece(63, PieceKnight);
    m->PlacePiece(m->FindSquareAt(6, 5), PiecePawn);
    m->PlacePiece(m->FindSquareAt(5, 6), PiecePawn);
    for (const BonusPiece& p : m->GetPieces())
        const_cast<BonusPiece&>(p).state = p.type == PieceKnight ? PieceReadyToMove : PieceIdle;
    SeedRandom(3);
    EXPECT_FALSE(m->MoveNextPiece());
    EXPECT_EQ(Piece(*m, PieceKnight)->state, PieceIdle);
    // Freed, it jumps: three squares passed, the last two squares away on one axis and one on the other.
    m->SetSquareOccupied(m->FindSquareAt(5, 6), false);
    const_cast<BonusPiece*>(Piece(*m, PieceKnight))->state = PieceReadyToMove;
    ASSERT_TRUE(m->MoveNextPiece());
    const BonusPiece* knight = Piece(*m, PieceKnight);
    ASSERT_EQ(knight->path.size(), 3u);
    EXPECT_EQ(knight->path.back(), m->FindSquareAt(5, 6));
    EXPECT_FALSE(m->IsSquareOccupied(63)) << "the start square is free while it moves";
    m->FinishPieceMove(const_cast<BonusPiece&>(*knight));
    EXPECT_TRUE(m->IsSquareOccupied(m->FindSquareAt(5, 6)));
}

TEST(VideoSlotVandrixBonusTest, TheOrbGivesItsCountPlusTwoPiecesInTrayOrder) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    m->ResetBonusCounters();
    const int tray[7] = {PieceKing, PieceQueen, PieceBishop, PieceRook, PieceKnight, PiecePawn, PiecePawn};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(m->GetTrayEntry(k), tray[k]);
    for (uint32_t seed = 1; seed < 30; ++seed) {
        SeedRandom(seed);
        m->DrawOrbCounts();
        for (int orb = 0; orb < 6; ++orb) {
            ASSERT_GE(m->GetOrbPieceCount(orb), 0);
            ASSERT_LE(m->GetOrbPieceCount(orb), 5);
        }
        m->PickOrb(seed % 6);
        EXPECT_EQ(m->GetPiecesToPlace(), m->GetOrbPieceCount(static_cast<int>(seed % 6)) + 2);
    }
}

TEST(VideoSlotVandrixBonusTest, TheHitMapFindsFreeSquaresAndNothingOffTheMap) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    m->ResetBonusCounters();
    // A 64 x 8 map: column c painted with the key of square c, the last row left black.
    VarnixImage image(64, 8, VarnixPixelFormat::RGBA8);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 64; ++x)
            image.SetPixel(x, y, {static_cast<uint8_t>(255 - x), 0, 0, 255});
    auto map = std::make_unique<VarnixByteMap>();
    map->SetFromImage(image, true);
    m->SetColourMap(std::move(map));
    const float px = 1.0f / 1024.0f;
    const float py = 1.0f / 768.0f;
    EXPECT_EQ(m->FindSquareUnderPoint(10.5f * px, 2.5f * py), 10);
    EXPECT_EQ(m->FindSquareUnderPoint(63.5f * px, 0.5f * py), 63);
    EXPECT_EQ(m->FindSquareUnderPoint(10.5f * px, 7.5f * py), -1) << "black is no square";
    // Points off the map, however far, hit nothing.
    for (const auto& p : std::vector<std::array<float, 2>>{
             {64.5f * px, 2.5f * py}, {10.5f * px, 9.0f * py}, {-0.5f, 0.1f}, {0.01f, -3.0f}, {5.0f, 5.0f}})
        EXPECT_EQ(m->FindSquareUnderPoint(p[0], p[1]), -1) << p[0] << "," << p[1];
    m->PlacePiece(10, PieceKing);
    EXPECT_EQ(m->FindSquareUnderPoint(10.5f * px, 2.5f * py), -1) << "an occupied square takes no piece";
    EXPECT_EQ(m->FindUnoccupiedSquareByColour(255, 0, 0), 0);
    EXPECT_EQ(m->FindUnoccupiedSquareByColour(255, 1, 0), -1);
}

TEST(VideoSlotVandrixBonusTest, AMultiplierAboveFiveAwardsAchievement24) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetMultiplier(5);
    m->RecordBonusStats();
    EXPECT_FALSE(Earned(driver, 24));
    EXPECT_EQ(m->BonusRounds(), 1);
    m->SetMultiplier(6);
    m->RecordBonusStats();
    EXPECT_TRUE(Earned(driver, 24));
    for (int i = 0; i < 7; ++i)
        m->RecordBonusStats();
    EXPECT_FALSE(Earned(driver, 22));
    m->RecordBonusStats();
    EXPECT_EQ(m->BonusRounds(), 10);
    EXPECT_TRUE(Earned(driver, 22));
    EXPECT_FALSE(Earned(driver, 23));
}

// The whole bonus through its screen: the orb, the automatic placing, the instructions and the
// award are clicked; the win then holds the spin's own wins and "Bonus Paid:" with the total.
TEST(VideoSlotVandrixBonusTest, TheBonusPlaysThroughItsScreenAndPaysItsTotal) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    VandrixProbe* m = StartBonus(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BonusPickOrb; }));
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    ClickAt(*m, 0.5f, 0.95f); // no orb there
    EXPECT_EQ(m->GetBonusState(), BonusPickOrb);
    ClickAt(*m, 0.40234f + 0.1f, 0.57292f + 0.1f); // orb 4
    EXPECT_EQ(m->GetChosenOrb(), 4);
    EXPECT_EQ(m->GetPiecesToPlace(), m->GetOrbPieceCount(4) + 2);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BonusChooseMode; }));
    driver.Frame(60); // the mode panel fades in
    ClickAt(*m, 0.52637f + 0.06f, 0.11719f + 0.05f);
    ASSERT_EQ(m->GetBonusState(), BonusAutoPlacing);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BonusInstructions; }));
    EXPECT_EQ(m->GetPlacedCount(), m->GetPiecesToPlace());
    driver.Frame(60);
    ClickAt(*m, 0.5f, 0.5f);
    ASSERT_EQ(m->GetBonusState(), BonusRemovingSquares);
    ASSERT_TRUE(FramesUntil(
        driver, [m] { return m->GetBonusState() == BonusAward; }, 200000));
    const int64_t total = m->GetBonusTotal();
    EXPECT_GT(total, 0);
    EXPECT_EQ(total % 25, 0) << "values are whole total bets";
    ClickAt(*m, 0.5f, 0.5f);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseShowingWin || m->GetPhase() == PhaseReady; }));
    bool listed = false;
    for (const WinRecord& w : m->GetWins())
        listed = listed || w.text == "Bonus Paid:" + FormatMoney(static_cast<int>(total), MoneyFormatUnitsNoSymbol);
    EXPECT_TRUE(listed);
    m->DoCommand(CommandCollect);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPendingWin() == 0; }));
    EXPECT_EQ(m->GetCredits(), credits + baseWin + total);
    driver.Leave();
    std::vector<uint8_t> record(112, 0);
    driver.Stats().ReadStats(VideoSlotVandrix::GameId, driver.PlayerId(), record.data(), 112, false);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), total);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), total);
    EXPECT_EQ(record[80], 1);
}

// Leaving in the middle of the bonus plays the rest of it at once by its rules (as the insta-spin
// does): it pays at least what its pieces have paid so far, in whole total bets, once with the
// spin's wins, and the round is recorded once.
TEST(VideoSlotVandrixBonusTest, LeavingMidBonusPlaysTheRestAtOnceAndPaysItOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    VandrixProbe* m = StartBonus(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BonusPickOrb; }));
    ClickAt(*m, 0.20703f + 0.1f, 0.29948f + 0.1f);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BonusChooseMode; }));
    driver.Frame(60);
    ClickAt(*m, 0.52637f + 0.06f, 0.11719f + 0.05f);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BonusInstructions; }));
    driver.Frame(60);
    ClickAt(*m, 0.5f, 0.5f);
    ASSERT_TRUE(FramesUntil(
        driver, [m] { return m->GetBonusTotal() > 0; }, 200000));
    const int64_t soFar = m->GetBonusTotal();
    const int64_t cents = m->GetDenominationValue();
    const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
    driver.Leave();
    std::vector<uint8_t> record(112, 0);
    driver.Stats().ReadStats(VideoSlotVandrix::GameId, driver.PlayerId(), record.data(), 112, false);
    EXPECT_EQ(Get32(record, 88), 1u);
    const int64_t total = static_cast<int64_t>(Get64(record, 104));
    EXPECT_GE(total, soFar);
    EXPECT_EQ(total % 25, 0) << "values are whole total bets";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), baseWin + total);
    // The $20 inserted were part of the balance all along; the seat's credits replace them.
    EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(), balanceBefore - 2000 + (credits + baseWin + total) * cents);
}

// The developer's insta-spin plays the bonus by its rules at once and pays it with the spin,
// switched on while the trigger shows or in the middle of the bonus screen.
TEST(VideoSlotVandrixBonusTest, InstaSpinPlaysTheBonusAtOnce) {
    for (bool midBonus : {false, true}) {
        SCOPED_TRACE(midBonus ? "switched on in the bonus screen" : "switched on while the trigger shows");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        int64_t credits = 0;
        int64_t baseWin = 0;
        VandrixProbe* m = StartBonus(driver, credits, baseWin);
        ASSERT_NE(m, nullptr);
        if (midBonus) {
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BonusPickOrb; }));
            ClickAt(*m, 0.59766f + 0.1f, 0.29948f + 0.1f);
            ASSERT_EQ(m->GetChosenOrb(), 2);
        }
        m->SetInstaSpin(true);
        ASSERT_TRUE(
            FramesUntil(driver, [m] { return m->GetPhase() == PhaseShowingWin || m->GetPhase() == PhaseReady; }));
        m->SetInstaSpin(false);
        const int64_t total = m->GetBonusTotal();
        EXPECT_GT(total, 0);
        EXPECT_EQ(total % 25, 0);
        EXPECT_TRUE(m->GetPieces().empty());
        if (midBonus) {
            EXPECT_EQ(m->GetChosenOrb(), 2) << "the player's pick stands";
        }
        driver.Frame(5);
        EXPECT_EQ(m->GetCredits() + m->GetPendingWin(), credits + baseWin + total);
        EXPECT_EQ(m->BonusRounds(), 1);
    }
}

// The orb the insta-spin takes for the player, and the one leaving at the pick takes, is drawn from
// the generator as every choice the insta-spin makes is, never the orb of the most pieces: over these
// seeds each of the six orbs is taken, and an orb is taken with fewer pieces than another orb holds as
// well as one with more.
TEST(VideoSlotVandrixBonusTest, TheInstaSpinAndLeavingDrawTheOrb) {
    for (bool leaving : {false, true}) {
        SCOPED_TRACE(leaving ? "leaving at the pick" : "the insta-spin switched on at the pick");
        bool taken[VideoSlotVandrix::OrbCount] = {};
        int fewerThanTheMost = 0;
        int moreThanTheLeast = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
            options.seed = seed;
            HeadlessMachineDriver driver(options);
            int64_t credits = 0;
            int64_t baseWin = 0;
            VandrixProbe* m = StartBonus(driver, credits, baseWin);
            ASSERT_NE(m, nullptr);
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BonusPickOrb; }));
            ASSERT_EQ(m->GetChosenOrb(), -1);
            if (leaving) {
                m->CashOut(true);
            } else {
                m->SetInstaSpin(true);
                ASSERT_TRUE(FramesUntil(
                    driver, [m] { return m->GetPhase() == PhaseShowingWin || m->GetPhase() == PhaseReady; }));
                m->SetInstaSpin(false);
            }
            const int orb = m->GetChosenOrb();
            ASSERT_GE(orb, 0) << "seed " << seed;
            ASSERT_LT(orb, VideoSlotVandrix::OrbCount) << "seed " << seed;
            taken[orb] = true;
            int most = 0;
            int least = 5;
            for (int k = 0; k < VideoSlotVandrix::OrbCount; ++k) {
                most = std::max(most, m->GetOrbPieceCount(k));
                least = std::min(least, m->GetOrbPieceCount(k));
            }
            if (m->GetOrbPieceCount(orb) < most) ++fewerThanTheMost;
            if (m->GetOrbPieceCount(orb) > least) ++moreThanTheLeast;
        }
        for (int k = 0; k < VideoSlotVandrix::OrbCount; ++k)
            EXPECT_TRUE(taken[k]) << "orb " << k << " is never taken";
        EXPECT_GT(fewerThanTheMost, 0) << "the orb of the most pieces is taken every time";
        EXPECT_GT(moreThanTheLeast, 0) << "the orb of the fewest pieces is taken every time";
    }
}

namespace {

// Every movie the machine opens plays 24 frames of 16 x 16.
struct VandrixScriptedMovies {
    VandrixScriptedMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(24, 16, 16);
        });
    }
    ~VandrixScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
};

} // namespace

// The meters are drawn over their panel with its opacity, and the award's total over the award
// screen as it fades in, with the screen's opacity.
TEST(VideoSlotVandrixBonusTest, TheMetersAndTheAwardTotalAreDrawnOverTheirPanels) {
    VandrixScriptedMovies movies;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VandrixProbe>();
    for (const std::string& name : ManifestPaths("machines/edition/Vandrix/VideoSlotVandrix.assets")) {
        const bool image = name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos;
        if (image && name.rfind("Vandrix/Gfx/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    }
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->OpenBonus();
    m->SetMultiplier(3);
    driver.Frame();
    ASSERT_NE(m->TotalMeterText(), nullptr);
    ASSERT_NE(m->MultiplierMeterText(), nullptr);
    ASSERT_NE(m->AwardText(), nullptr);
    const std::string meters = std::string(VideoSlotVandrix::BonusImageFolder) + "BonusMeters.png";
    const std::string awardScreen = "VANDRIXAwardScreenBink";
    auto quads = [&driver](const std::string& texture) { return QuadsOfTexture(driver.Draw().GetQuads(), texture); };
    auto order = [&driver](const std::string& texture) {
        return DrawOrderOfTexture(driver.Draw().GetQuads(), texture);
    };

    driver.Draw().BeginFrame();
    m->Draw();
    const std::vector<Varnix2DQuad> panel = quads(meters);
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_EQ(m->TotalMeterText()->GetText(), "0");
    EXPECT_EQ(m->MultiplierMeterText()->GetText(), "3");
    for (const VarnixTextArea* meter : {m->TotalMeterText(), m->MultiplierMeterText()}) {
        SCOPED_TRACE(meter->GetText());
        const std::vector<Varnix2DQuad> text = quads(meter->GetTextureName());
        ASSERT_EQ(text.size(), 1u) << "the meter is drawn, not only written into its texture";
        EXPECT_FLOAT_EQ(text[0].alpha, panel[0].alpha);
        EXPECT_GT(order(meter->GetTextureName()), order(meters));
    }
    EXPECT_EQ(quads(m->AwardText()->GetTextureName()).size(), 0u) << "no award before the game is over";

    m->SetBonusState(BonusGameOver);
    ASSERT_TRUE(FramesUntil(
        driver, [m] { return m->GetBonusState() == BonusAward; }, 500));
    driver.Frame(10); // the award screen part of the way in
    driver.Draw().BeginFrame();
    m->Draw();
    const std::vector<Varnix2DQuad> award = quads(awardScreen);
    ASSERT_EQ(award.size(), 1u);
    ASSERT_GT(award[0].alpha, 0.0f);
    ASSERT_LT(award[0].alpha, 1.0f);
    EXPECT_EQ(m->AwardText()->GetText(), std::to_string(m->GetBonusTotal()));
    const std::vector<Varnix2DQuad> total = quads(m->AwardText()->GetTextureName());
    ASSERT_EQ(total.size(), 1u);
    EXPECT_FLOAT_EQ(total[0].alpha, award[0].alpha);
    EXPECT_GT(order(m->AwardText()->GetTextureName()), order(awardScreen));
}
