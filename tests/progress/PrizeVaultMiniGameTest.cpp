// The prize vault's board game on the fakes: the walk of the piece (forward, back, over and onto the
// top square), the squares, the cards and their weights, the held multipliers, the map pieces, the
// Tomb, and the two files (the vault's record and the player record) after every turn.
#include "app/PlayerRecord.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "progress/PrizeVaultFixture.h"
#include "progress/PrizeVaultSaveRecord.h"
#include "progress/PrizeVaultTransition.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using LittleEndian::Get32;
using LittleEndian::Put32;

// The card a draw r (0..22) gives, from the weights 1, 3, 5, 3, 4, 3, 2, 2 written out as ranges.
int ExpectedCardKind(uint32_t r) {
    static const struct {
        uint32_t first, last;
        int kind;
    } ranges[] = {{0, 0, 0}, {1, 3, 1}, {4, 8, 2}, {9, 11, 3}, {12, 15, 4}, {16, 18, 5}, {19, 20, 6}, {21, 22, 7}};
    for (const auto& range : ranges)
        if (r >= range.first && r <= range.last) return range.kind;
    return -1;
}

// Seeds the generator so that the card drawn next is `kind` with `value` (the draw's own rule
// worked out here: r = next mod 23 or 21, then the value from the following number).
void SeedForCard(bool holdsLeaveTombCard, int kind, int value) {
    const uint32_t modulus = holdsLeaveTombCard ? 21u : 23u;
    for (uint32_t seed = 1; seed < 200000; ++seed) {
        SeedRandom(seed);
        if (ExpectedCardKind(RandomUInt32() % modulus) != kind) continue;
        const uint32_t next = RandomUInt32();
        const int v = kind == CardMoveForward ? static_cast<int>(next % 3) + 1
                      : kind == CardMoveBack  ? static_cast<int>(next % 5) + 1
                                              : value;
        if (v != value) continue;
        SeedRandom(seed);
        return;
    }
    ADD_FAILURE() << "no seed for card " << kind;
}

// A record with progress: the board position, the held cards (oldest first) and the pieces of
// the three maps.
std::vector<uint8_t> Record(int32_t position, const std::vector<int32_t>& held = {},
                            std::array<int32_t, 3> pieces = {0, 0, 0}, bool inTomb = false) {
    std::vector<uint8_t> b = PrizeVaultFixture::ProgressRecord(position);
    for (size_t i = 0; i < held.size(); ++i)
        Put32(b, 32 + 4 * i, static_cast<uint32_t>(held[i]));
    for (size_t l = 0; l < 3; ++l)
        Put32(b, 4 + 4 * l, static_cast<uint32_t>(pieces[l]));
    b[28] = inTomb ? 1 : 0;
    return b;
}

// Runs frames until the condition holds, noting every square the piece steps onto.
bool WalkUntil(PrizeVaultFixture& f, const std::function<bool()>& condition, std::vector<int>& visited) {
    int last = f.Vault()->GetPosition();
    return f.FramesUntil([&] {
        const int now = f.Vault()->GetPosition();
        if (now != last) visited.push_back(now);
        last = now;
        return condition();
    });
}

bool Settled(PrizeVaultClass* vault) {
    const MiniGameState s = vault->GetMiniGameState();
    return s == MiniGameWaitRoll || s == MiniGameInTomb || s == MiniGameCollectPiece || s == MiniGameMapComplete;
}

// Both files say the same as the screen and the roster hold.
void ExpectFilesAgree(PrizeVaultFixture& f, const char* when) {
    EXPECT_EQ(f.ReadRecord(), f.Vault()->BuildSaveRecord().ToBytes()) << when;
    PlayerRecord onDisk;
    ASSERT_TRUE(f.ReadPlayerRecordFromDisk(onDisk)) << when;
    EXPECT_EQ(onDisk.dreamWorldBalance, f.Roster().GetCurrentDreamWorldBalance()) << when;
    EXPECT_EQ(onDisk.realWorldBalance, f.Roster().GetCurrentRealWorldBalance()) << when;
    EXPECT_EQ(onDisk.vipPoints, f.Roster().GetCurrentVIPPoints()) << when;
    EXPECT_EQ(onDisk.diceRolls, f.Roster().GetCurrentDiceRolls()) << when;
}

class PrizeVaultMiniGame : public ::testing::Test {
protected:
    PrizeVaultClass* OpenOnBoard(const std::vector<uint8_t>& record) {
        f.WriteRecord(record);
        PrizeVaultClass* vault = f.Open();
        if (!vault || !f.EnterBoardGame()) return nullptr;
        return vault;
    }
    // Rolls `face` and walks until the piece stops, a message waits or the turn is over.
    std::vector<int> RollAndWalk(int face) {
        std::vector<int> visited;
        PrizeVaultFixture::SeedForNextDie(face);
        EXPECT_TRUE(f.Click("RollDieButton"));
        EXPECT_EQ(f.Vault()->GetMiniGameState(), MiniGameRolling);
        EXPECT_TRUE(WalkUntil(
            f, [&] { return Settled(f.Vault()); }, visited));
        return visited;
    }
    // Runs until the turn is over (a collected piece's message already closed).
    void FinishTurn() {
        ASSERT_TRUE(
            f.FramesUntil([&] { return Settled(f.Vault()) && f.Vault()->GetMiniGameState() != MiniGameCollectPiece; }));
        f.Frame(20);
    }

    PrizeVaultFixture f;
};

TEST_F(PrizeVaultMiniGame, ASixFromSquare33CollectsOnTheTopWaitsForTheMessageAndLandsOnSquare3) {
    const int64_t realBefore = f.Roster().GetCurrentRealWorldBalance();
    PrizeVaultClass* vault = OpenOnBoard(Record(33));
    ASSERT_TRUE(vault);
    std::vector<int> visited = RollAndWalk(6);
    EXPECT_EQ(visited, (std::vector<int>{34, 35, 0}));
    ASSERT_EQ(vault->GetMiniGameState(), MiniGameCollectPiece);
    EXPECT_EQ(vault->GetMovesLeft(), 3);
    // The piece waits for the player: nothing moves until the message is closed.
    f.Frame(200);
    EXPECT_EQ(vault->GetPosition(), 0);
    EXPECT_EQ(vault->GetMapPieces(LocationPyramids), 0);
    ASSERT_TRUE(f.Click("CloseButton"));
    ASSERT_TRUE(WalkUntil(
        f, [&] { return vault->GetMiniGameState() == MiniGameWaitRoll; }, visited));
    EXPECT_EQ(visited, (std::vector<int>{34, 35, 0, 1, 2, 3}));
    EXPECT_EQ(vault->GetMapPieces(LocationPyramids), 1);
    EXPECT_EQ(f.Roster().GetCurrentRealWorldBalance(), realBefore + 100 * 100);
    EXPECT_EQ(f.Roster().GetCurrentDiceRolls(), 9);
    EXPECT_EQ(Get32(f.ReadRecord(), 4), 1u);
    EXPECT_EQ(Get32(f.ReadRecord(), 24), 3u);
    ExpectFilesAgree(f, "after the payout");
}

TEST_F(PrizeVaultMiniGame, TheFilesAreWrittenWhenThePieceLandsNotWhenTheDieIsRolled) {
    const int64_t dream = f.Roster().GetCurrentDreamWorldBalance();
    PrizeVaultClass* vault = OpenOnBoard(Record(3));
    ASSERT_TRUE(vault);
    PrizeVaultFixture::SeedForNextDie(2);
    ASSERT_TRUE(f.Click("RollDieButton"));
    PlayerRecord onDisk;
    ASSERT_TRUE(f.ReadPlayerRecordFromDisk(onDisk));
    EXPECT_EQ(f.Roster().GetCurrentDiceRolls(), 9);
    EXPECT_EQ(onDisk.diceRolls, 10) << "the roll alone writes nothing";
    EXPECT_EQ(Get32(f.ReadRecord(), 24), 3u);
    // Landed on square 5 (Dream World $300): both files, before the amount is counted.
    ASSERT_TRUE(f.FramesUntil([&] { return vault->GetMiniGameState() == MiniGamePayout; }));
    ASSERT_TRUE(f.ReadPlayerRecordFromDisk(onDisk));
    EXPECT_EQ(onDisk.diceRolls, 9);
    EXPECT_EQ(onDisk.dreamWorldBalance, dream);
    EXPECT_EQ(Get32(f.ReadRecord(), 24), 5u);
    ASSERT_TRUE(f.FramesUntil([&] { return vault->GetMiniGameState() == MiniGameWaitRoll; }));
    ASSERT_TRUE(f.ReadPlayerRecordFromDisk(onDisk));
    EXPECT_EQ(onDisk.dreamWorldBalance, dream + 300 * 100);
    ExpectFilesAgree(f, "after the payout");
}

TEST_F(PrizeVaultMiniGame, LandingOnTheTopCollectsOnceAndLeavingItCollectsNothing) {
    const int64_t dreamBefore = f.Roster().GetCurrentDreamWorldBalance();
    PrizeVaultClass* vault = OpenOnBoard(Record(30));
    ASSERT_TRUE(vault);
    EXPECT_EQ(RollAndWalk(6), (std::vector<int>{31, 32, 33, 34, 35, 0}));
    ASSERT_EQ(vault->GetMiniGameState(), MiniGameCollectPiece);
    ASSERT_TRUE(f.Click("CloseButton"));
    FinishTurn();
    EXPECT_EQ(vault->GetMiniGameState(), MiniGameWaitRoll);
    EXPECT_EQ(vault->GetPosition(), 0);
    EXPECT_EQ(vault->GetMapPieces(LocationPyramids), 1);
    ExpectFilesAgree(f, "on the top");

    EXPECT_EQ(RollAndWalk(1), (std::vector<int>{1}));
    FinishTurn();
    EXPECT_EQ(vault->GetMapPieces(LocationPyramids), 1);
    EXPECT_EQ(f.Roster().GetCurrentDreamWorldBalance(), dreamBefore + 100 * 100);
    ExpectFilesAgree(f, "off the top");
}

TEST_F(PrizeVaultMiniGame, AMoveBackCardWalksBackOverTheTopWithoutCollecting) {
    const int32_t vipBefore = f.Roster().GetCurrentVIPPoints();
    PrizeVaultClass* vault = OpenOnBoard(Record(2));
    ASSERT_TRUE(vault);
    PrizeVaultFixture::SeedForNextDie(2);
    ASSERT_TRUE(f.Click("RollDieButton"));
    ASSERT_TRUE(f.FramesUntil([&] { return vault->GetMiniGameState() == MiniGameFlipCard; }));
    EXPECT_EQ(vault->GetPosition(), 4);
    SeedForCard(false, CardMoveBack, 5);
    ASSERT_TRUE(f.FramesUntil([&] { return vault->GetMiniGameState() == MiniGameShowCard; }));
    ASSERT_TRUE(vault->GetCurrentCard());
    EXPECT_EQ(vault->GetCurrentCard()->kind, CardMoveBack);
    EXPECT_EQ(vault->GetCurrentCard()->value, 5);
    EXPECT_EQ(vault->GetCurrentCard()->text->GetText(), "5");
    std::vector<int> visited;
    ASSERT_TRUE(WalkUntil(
        f, [&] { return vault->GetMiniGameState() == MiniGameWaitRoll; }, visited));
    EXPECT_EQ(visited, (std::vector<int>{3, 2, 1, 0, 35}));
    EXPECT_EQ(vault->GetMapPieces(LocationPyramids), 0);
    EXPECT_EQ(f.Roster().GetCurrentVIPPoints(), vipBefore + 400);
    ExpectFilesAgree(f, "after the card");
}

TEST_F(PrizeVaultMiniGame, TheAdvanceToTopSquareSendsThePieceToTheTopWhichCollects) {
    PrizeVaultClass* vault = OpenOnBoard(Record(22));
    ASSERT_TRUE(vault);
    RollAndWalk(2);
    EXPECT_EQ(vault->GetMiniGameState(), MiniGameCollectPiece);
    EXPECT_EQ(vault->GetPosition(), 0);
    ASSERT_TRUE(f.Click("CloseButton"));
    FinishTurn();
    EXPECT_EQ(vault->GetMiniGameState(), MiniGameWaitRoll);
    EXPECT_EQ(vault->GetMapPieces(LocationPyramids), 1);
}

TEST_F(PrizeVaultMiniGame, RollAgainGivesTheRollBackAndTheTombSquareLocksThePieceIn) {
    PrizeVaultClass* vault = OpenOnBoard(Record(5));
    ASSERT_TRUE(vault);
    RollAndWalk(2); // square 7
    FinishTurn();
    EXPECT_EQ(f.Roster().GetCurrentDiceRolls(), 10);
    ExpectFilesAgree(f, "roll again");
    RollAndWalk(5); // square 12
    EXPECT_EQ(vault->GetMiniGameState(), MiniGameInTomb);
    EXPECT_TRUE(vault->IsInTomb());
    EXPECT_EQ(f.ReadRecord()[28], 1);
    EXPECT_EQ(f.Roster().GetCurrentDiceRolls(), 9);
    ExpectFilesAgree(f, "in the Tomb");
}

// Held multipliers, newest first, on the money squares; a held leave-tomb card is never used up.
struct MultiplierCase {
    const char* what;
    std::vector<int32_t> held;
    int32_t start;
    int die;
    int64_t dreamCents, realCents;
    int32_t vipPoints;
    std::vector<int32_t> heldAfter;
};

void PrintTo(const MultiplierCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class PrizeVaultMultipliers : public PrizeVaultMiniGame, public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(PrizeVaultMultipliers, PayTheSquareTimesEveryHeldMultiplier) {
    const MultiplierCase& c = GetParam();
    const int64_t dream = f.Roster().GetCurrentDreamWorldBalance();
    const int64_t real = f.Roster().GetCurrentRealWorldBalance();
    const int32_t vip = f.Roster().GetCurrentVIPPoints();
    PrizeVaultClass* vault = OpenOnBoard(Record(c.start, c.held));
    ASSERT_TRUE(vault);
    RollAndWalk(c.die);
    FinishTurn();
    EXPECT_EQ(f.Roster().GetCurrentDreamWorldBalance() - dream, c.dreamCents) << c.what;
    EXPECT_EQ(f.Roster().GetCurrentRealWorldBalance() - real, c.realCents) << c.what;
    EXPECT_EQ(f.Roster().GetCurrentVIPPoints() - vip, c.vipPoints) << c.what;
    std::vector<int32_t> heldAfter;
    for (const auto& card : vault->GetHeldCards())
        heldAfter.push_back(card->kind);
    EXPECT_EQ(heldAfter, c.heldAfter) << c.what;
    const std::vector<uint8_t> record = f.ReadRecord();
    for (size_t i = 0; i < 20; ++i)
        EXPECT_EQ(Get32(record, 32 + 4 * i), i < c.heldAfter.size() ? static_cast<uint32_t>(c.heldAfter[i]) : 8u)
            << c.what << " slot " << i;
    ExpectFilesAgree(f, c.what);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrizeVaultMultipliers,
                         ::testing::Values(
                             // Square 5: Dream World $300; x2, x2 then x5 drawn in that order: 300 x 5 x 2 x 2.
                             MultiplierCase{"x2 x2 x5 on $300", {4, 4, 6}, 3, 2, 6000 * 100, 0, 0, {}},
                             // Square 6: 300 VIP points, the same cards around a leave-tomb card.
                             MultiplierCase{"x2 leave x2 x5 on 300 points", {4, 7, 4, 6}, 3, 3, 0, 0, 6000, {7}},
                             // Square 16: Real World $600, x3.
                             MultiplierCase{"x3 on $600", {5}, 14, 2, 0, 600 * 3 * 100, 0, {}},
                             // Square 8: Real World $300, no card.
                             MultiplierCase{"no card on $300", {}, 3, 5, 0, 300 * 100, 0, {}}),
                         [](const ::testing::TestParamInfo<MultiplierCase>& param) {
                             return "Case" + std::to_string(param.index);
                         });

TEST_F(PrizeVaultMiniGame, APayoutLeftDuringItsCountIsPaidAndItsCardsLeaveTheRecord) {
    const int64_t dream = f.Roster().GetCurrentDreamWorldBalance();
    PrizeVaultClass* vault = OpenOnBoard(Record(3, {4}));
    ASSERT_TRUE(vault);
    PrizeVaultFixture::SeedForNextDie(2);
    ASSERT_TRUE(f.Click("RollDieButton"));
    ASSERT_TRUE(f.FramesUntil([&] { return vault->GetMiniGameState() == MiniGamePayout; }));
    f.Frame(3);
    ASSERT_EQ(f.Roster().GetCurrentDreamWorldBalance(), dream) << "still counting";
    f.Leave();
    PlayerRecord onDisk;
    ASSERT_TRUE(f.ReadPlayerRecordFromDisk(onDisk));
    EXPECT_EQ(onDisk.dreamWorldBalance, dream + 600 * 100);
    const std::vector<uint8_t> record = f.ReadRecord();
    EXPECT_EQ(Get32(record, 32), 8u) << "the x2 was used";
    EXPECT_EQ(Get32(record, 24), 5u);
}

// Leaving the vault (the game closing) in the middle of a turn: the turn is played out at once, so
// the roll it spent and where it took the piece reach the two files together. The expected values
// are worked out from the board by hand; the player starts with 10 rolls.
enum class TurnMoment {
    Rolling,        // the die movie plays
    Walking,        // the piece is on its way, standing on `at`
    PieceMessage,   // the map-piece message waits for its button
    WalkingOnAfter, // the message was closed (the piece counted and saved) and the walk goes on, at `at`
    CardTurning,    // the card-flip movie plays; the card drawn is `cardKind`, `cardValue`
    CardShowing,    // the card `cardKind`, `cardValue` shows in the middle of the board
};

struct MidTurnCase {
    const char* what;
    int32_t start;
    std::vector<int32_t> held;
    int die;
    TurnMoment moment;
    int at;
    int cardKind, cardValue;
    // Where the turn ends.
    int32_t square;
    int32_t rolls;
    int32_t pyramidsPieces;
    bool inTomb;
    std::vector<int32_t> heldAfter;
    int64_t dreamCents, realCents;
    int32_t vipPoints;
};

void PrintTo(const MidTurnCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class PrizeVaultLeftMidTurn : public PrizeVaultMiniGame, public ::testing::WithParamInterface<MidTurnCase> {
protected:
    // Runs the turn up to its moment; false when it never comes.
    bool ReachMoment(const MidTurnCase& c) {
        PrizeVaultClass* vault = f.Vault();
        PrizeVaultFixture::SeedForNextDie(c.die);
        if (!f.Click("RollDieButton") || vault->GetMiniGameState() != MiniGameRolling) return false;
        auto walkingOn = [&] { return vault->GetMiniGameState() == MiniGameMoving && vault->GetPosition() == c.at; };
        switch (c.moment) {
        case TurnMoment::Rolling:
            return true;
        case TurnMoment::Walking:
            return f.FramesUntil(walkingOn);
        case TurnMoment::PieceMessage:
            return f.FramesUntil([&] { return vault->GetMiniGameState() == MiniGameCollectPiece; });
        case TurnMoment::WalkingOnAfter:
            if (!f.FramesUntil([&] { return vault->GetMiniGameState() == MiniGameCollectPiece; })) return false;
            if (!f.Click("CloseButton")) return false;
            return f.FramesUntil(walkingOn);
        case TurnMoment::CardTurning:
            if (!f.FramesUntil([&] { return vault->GetMiniGameState() == MiniGameFlipCard; })) return false;
            SeedForCard(vault->HoldsLeaveTombCard(), c.cardKind, c.cardValue);
            return true;
        case TurnMoment::CardShowing:
            if (!f.FramesUntil([&] { return vault->GetMiniGameState() == MiniGameFlipCard; })) return false;
            SeedForCard(vault->HoldsLeaveTombCard(), c.cardKind, c.cardValue);
            if (!f.FramesUntil([&] { return vault->GetMiniGameState() == MiniGameShowCard; })) return false;
            return vault->GetCurrentCard() && vault->GetCurrentCard()->kind == c.cardKind &&
                   vault->GetCurrentCard()->value == c.cardValue;
        }
        return false;
    }
};

TEST_P(PrizeVaultLeftMidTurn, SavesTheRollTogetherWithWhereItTookThePiece) {
    const MidTurnCase& c = GetParam();
    const int64_t dream = f.Roster().GetCurrentDreamWorldBalance();
    const int64_t real = f.Roster().GetCurrentRealWorldBalance();
    const int32_t vip = f.Roster().GetCurrentVIPPoints();
    ASSERT_EQ(f.Roster().GetCurrentDiceRolls(), 10);
    ASSERT_TRUE(OpenOnBoard(Record(c.start, c.held)));
    ASSERT_TRUE(ReachMoment(c)) << c.what;

    f.Leave(); // the game closes: Shutdown and delete, as on quitting

    // The player file and the vault's record, as the next start reads them.
    PlayerRecord onDisk;
    ASSERT_TRUE(f.ReadPlayerRecordFromDisk(onDisk));
    EXPECT_EQ(onDisk.diceRolls, c.rolls) << c.what;
    EXPECT_EQ(onDisk.dreamWorldBalance - dream, c.dreamCents) << c.what;
    EXPECT_EQ(onDisk.realWorldBalance - real, c.realCents) << c.what;
    EXPECT_EQ(onDisk.vipPoints - vip, c.vipPoints) << c.what;
    const std::vector<uint8_t> record = f.ReadRecord();
    ASSERT_EQ(record.size(), 272u);
    EXPECT_EQ(Get32(record, 24), static_cast<uint32_t>(c.square)) << c.what;
    EXPECT_EQ(Get32(record, 4), static_cast<uint32_t>(c.pyramidsPieces)) << c.what;
    EXPECT_EQ(record[28], c.inTomb ? 1 : 0) << c.what;
    for (size_t i = 0; i < 20; ++i)
        EXPECT_EQ(Get32(record, 32 + 4 * i), i < c.heldAfter.size() ? static_cast<uint32_t>(c.heldAfter[i]) : 8u)
            << c.what << " slot " << i;

    // The next visit starts where the turn ended, with nothing of it left under way.
    PrizeVaultClass* again = f.Start();
    ASSERT_TRUE(f.Load());
    EXPECT_EQ(again->GetPosition(), c.square) << c.what;
    EXPECT_EQ(again->GetMapPieces(LocationPyramids), c.pyramidsPieces) << c.what;
    EXPECT_EQ(again->IsInTomb(), c.inTomb) << c.what;
    EXPECT_EQ(again->GetHeldCards().size(), c.heldAfter.size()) << c.what;
    EXPECT_EQ(again->GetDiceRolls(), c.rolls) << c.what;
}

// Columns: start square, held cards, die, moment, its square, the card drawn; then where the turn
// ends: square, rolls, Pyramids map pieces, in the Tomb, held cards, Dream World and Real World
// cents won, VIP points won.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PrizeVaultLeftMidTurn,
    ::testing::Values(
        // 3 + 2 = square 5, Dream World $300.
        MidTurnCase{"rolling a 2 from 3",          3, {},  2, TurnMoment::Rolling, 0, -1, 0,   5, 9, 0, false, {}, 300 * 100, 0, 0},
        MidTurnCase{"walking a 2 from 3, on 4",    3, {},  2, TurnMoment::Walking, 4, -1, 0,   5, 9, 0, false, {}, 300 * 100, 0, 0},
        // The held x2 is used on the $300: $600, and the card leaves the hand.
        MidTurnCase{"rolling a 2 from 3 holding x2", 3, {4}, 2, TurnMoment::Rolling, 0, -1, 0, 5, 9, 0, false, {}, 600 * 100, 0, 0},
        // 33 + 6: 34, 35, 0 (a map piece), 1, 2, 3: square 3, Real World $100.
        MidTurnCase{"walking a 6 from 33, on 35",  33, {}, 6, TurnMoment::Walking,        35, -1, 0, 3, 9, 1, false, {}, 0, 100 * 100, 0},
        MidTurnCase{"the map-piece message of a 6 from 33", 33, {}, 6, TurnMoment::PieceMessage, 0, -1, 0, 3, 9, 1, false, {}, 0, 100 * 100, 0},
        MidTurnCase{"walking on after the message, on 1", 33, {}, 6, TurnMoment::WalkingOnAfter, 1, -1, 0, 3, 9, 1, false, {}, 0, 100 * 100, 0},
        // 5 + 2 = square 7, roll again: the roll comes back.
        MidTurnCase{"rolling a 2 from 5 onto roll again", 5, {}, 2, TurnMoment::Rolling, 0, -1, 0, 7, 10, 0, false, {}, 0, 0, 0},
        // 10 + 2 = square 12: into the Tomb.
        MidTurnCase{"rolling a 2 from 10 onto the Tomb", 10, {}, 2, TurnMoment::Rolling, 0, -1, 0, 12, 9, 0, true, {}, 0, 0, 0},
        // 22 + 2 = square 24, advance to the top: square 0 and a map piece.
        MidTurnCase{"rolling a 2 from 22 onto advance to the top", 22, {}, 2, TurnMoment::Rolling, 0, -1, 0, 0, 9, 1, false, {}, 0, 0, 0},
        // 2 + 2 = square 4, a card: back 5 over 3, 2, 1, 0 (nothing collected) to 35, 400 VIP points.
        MidTurnCase{"a back-5 card turning over on 4", 2, {}, 2, TurnMoment::CardTurning, 0, CardMoveBack, 5, 35, 9, 0, false, {}, 0, 0, 400},
        MidTurnCase{"a back-5 card showing on 4",      2, {}, 2, TurnMoment::CardShowing, 0, CardMoveBack, 5, 35, 9, 0, false, {}, 0, 0, 400},
        // A x2 card is kept for later; the piece stays on 4.
        MidTurnCase{"a x2 card showing on 4",          2, {}, 2, TurnMoment::CardShowing, 0, CardTimesTwo, 2, 4, 9, 0, false, {4}, 0, 0, 0}),
    [](const ::testing::TestParamInfo<MidTurnCase>& param) { return "Case" + std::to_string(param.index); });
// clang-format on

// The fourth piece of a map; only the Ruins' last piece turns the prize meter off.
struct LastPieceCase {
    int location;
    bool meterAfter;
};

void PrintTo(const LastPieceCase& c, std::ostream* os) {
    *os << "location" << c.location << (c.meterAfter ? "_meterOn" : "_meterOff");
}

class PrizeVaultLastPiece : public PrizeVaultMiniGame, public ::testing::WithParamInterface<LastPieceCase> {};

TEST_P(PrizeVaultLastPiece, CompletesTheMapAndLeavesTheBoardGame) {
    const LastPieceCase& c = GetParam();
    std::array<int32_t, 3> pieces = {4, 4, 4};
    pieces[static_cast<size_t>(c.location)] = 3;
    for (int l = c.location + 1; l < 3; ++l)
        pieces[static_cast<size_t>(l)] = 0;
    std::vector<uint8_t> record = Record(33, {}, pieces);
    // Every prize of the rooms before it redeemed, so the vault opens in that room.
    for (int p = 0; p < 10 * c.location; ++p)
        Put32(record, 112 + 4 * static_cast<size_t>(p), PrizeRedeemed);
    f.Roster().SetCurrentPrizeMeterEnabled(true);
    PrizeVaultClass* vault = OpenOnBoard(record);
    ASSERT_TRUE(vault);
    ASSERT_EQ(vault->GetLocation(), c.location);
    RollAndWalk(3);
    ASSERT_EQ(vault->GetMiniGameState(), MiniGameCollectPiece);
    ASSERT_TRUE(f.Click("CloseButton"));
    ASSERT_TRUE(f.FramesUntil([&] { return vault->GetMiniGameState() == MiniGameMapComplete; }));
    EXPECT_EQ(vault->GetMapPieces(c.location), 4);
    EXPECT_EQ(f.Roster().IsCurrentPrizeMeterEnabled(), c.meterAfter);
    EXPECT_EQ(Get32(f.ReadRecord(), 4 + 4 * static_cast<size_t>(c.location)), 4u);
    ExpectFilesAgree(f, "map complete");
    // Closing the message leaves the board game; the board game of that room is closed for good.
    ASSERT_TRUE(f.Click("CloseButton"));
    ASSERT_TRUE(f.FramesUntil([&] { return !vault->GetTransition()->IsPlaying(); }));
    EXPECT_NE(vault->GetView(), VaultViewMiniGame);
    EXPECT_FALSE(vault->FindButton("ToMiniGameButton")->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, PrizeVaultLastPiece,
                         ::testing::Values(LastPieceCase{LocationPyramids, true}, LastPieceCase{LocationRuins, false}));

// Leaving the Tomb: by paying the fee (2,000 Dream World dollars) or with a held card.
struct TombCase {
    const char* what;
    int64_t dreamCents;
    bool holdsCard;
    const char* button;
    bool leaves;
    int64_t dreamAfter;
};

void PrintTo(const TombCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class PrizeVaultTomb : public ::testing::TestWithParam<TombCase> {};

TEST_P(PrizeVaultTomb, LeavesOnlyWithTheFeeOrTheCard) {
    const TombCase& c = GetParam();
    PrizeVaultFixture::Options options;
    options.dreamWorldCents = c.dreamCents;
    PrizeVaultFixture f(options);
    f.WriteRecord(Record(12, c.holdsCard ? std::vector<int32_t>{7} : std::vector<int32_t>{}, {0, 0, 0}, true));
    PrizeVaultClass* vault = f.Open();
    ASSERT_TRUE(vault);
    ASSERT_TRUE(f.EnterBoardGame() || vault->GetView() == VaultViewMiniGame);
    f.FramesUntil([&] { return !vault->GetTransition()->IsPlaying(); });
    ASSERT_EQ(vault->GetMiniGameState(), MiniGameInTomb) << c.what;
    ASSERT_TRUE(f.Click("CloseButton")) << c.what;
    f.Frame(20);
    // No roll from the Tomb.
    f.Click("RollDieButton");
    EXPECT_EQ(vault->GetMiniGameState(), MiniGameInTomb) << c.what;
    EXPECT_EQ(f.Roster().GetCurrentDiceRolls(), 10) << c.what;

    f.Click(c.button); // an inactive button takes no click
    f.Frame(20);
    EXPECT_EQ(vault->IsInTomb(), !c.leaves) << c.what;
    EXPECT_EQ(f.Roster().GetCurrentDreamWorldBalance(), c.dreamAfter) << c.what;
    EXPECT_EQ(f.ReadRecord()[28], c.leaves ? 0 : 1) << c.what;
    if (c.leaves) {
        EXPECT_EQ(vault->GetMiniGameState(), MiniGameWaitRoll) << c.what;
        EXPECT_TRUE(vault->GetHeldCards().empty()) << c.what;
        EXPECT_FALSE(vault->HoldsLeaveTombCard()) << c.what;
        ExpectFilesAgree(f, c.what);
    } else if (std::string(c.button) == "LeaveTombButton") {
        EXPECT_EQ(vault->GetMessagePicture().GetTextureName(), PrizeVaultTables::NotEnoughToLeaveTombPopup);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrizeVaultTomb,
                         ::testing::Values(TombCase{"exactly the fee", 200000, false, "LeaveTombButton", true, 0},
                                           TombCase{"a cent short", 199999, false, "LeaveTombButton", false, 199999},
                                           TombCase{"the card, no money", 0, true, "UseGOJFCard", true, 0},
                                           TombCase{"no card to use", 0, false, "UseGOJFCard", false, 0}),
                         [](const ::testing::TestParamInfo<TombCase>& param) {
                             return "Case" + std::to_string(param.index);
                         });

TEST(PrizeVaultCards, EveryDrawGivesTheKindOfItsWeight) {
    for (uint32_t r = 0; r < 23; ++r)
        EXPECT_EQ(PrizeVaultClass::CardKindForDraw(r), ExpectedCardKind(r)) << r;
}

TEST(PrizeVaultCards, AHeldLeaveTombCardIsNeverDealtAgainAndValuesStayInRange) {
    std::map<int32_t, int> counts;
    SeedRandom(4242);
    for (int i = 0; i < 23000; ++i) {
        int32_t kind = -1;
        int32_t value = -1;
        PrizeVaultClass::DrawCardOutcome(true, kind, value);
        ASSERT_NE(kind, CardLeaveTomb);
        ++counts[kind];
        switch (kind) {
        case CardMoveForward:
            ASSERT_GE(value, 1);
            ASSERT_LE(value, 3);
            break;
        case CardMoveBack:
            ASSERT_GE(value, 1);
            ASSERT_LE(value, 5);
            break;
        case CardTimesTwo:
            ASSERT_EQ(value, 2);
            break;
        case CardTimesThree:
            ASSERT_EQ(value, 3);
            break;
        case CardTimesFive:
            ASSERT_EQ(value, 5);
            break;
        default:
            ASSERT_EQ(value, 0);
        }
    }
    // 1, 3, 5, 3, 4, 3, 2 of 21: the advance-to-top card about 1,095 times, the move-back card 5,476.
    EXPECT_NEAR(counts[CardAdvanceToTop], 23000 / 21, 150);
    EXPECT_NEAR(counts[CardMoveBack], 23000 * 5 / 21, 300);
}

TEST(PrizeVaultCards, MultiplyingAPayoutSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(PrizeVaultClass::MultiplyPay(300, 5), 1500);
    EXPECT_EQ(PrizeVaultClass::MultiplyPay(1 << 30, 5), 2147483647);
}

} // namespace
