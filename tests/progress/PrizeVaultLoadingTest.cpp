// The prize vault from construction to its first frame and back: the sixteen loading stages, the
// first visit and its save, later visits, the saved progress read back (damaged records
// included), the test marker, movies that cannot be opened, and what leaving the screen restores.
#include "engine/VarnixButton.h"
#include "engine/VarnixButtonPalette.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/MessageBox.h"
#include "progress/PrizeVaultFixture.h"
#include "progress/PrizeVaultSaveRecord.h"
#include "progress/PrizeVaultTransition.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>

namespace {

using LittleEndian::Get32;
using LittleEndian::Put32;

TEST(PrizeVaultLoading, SixteenStagesRunInOrderOneAFrameAndNothingAfterTheLast) {
    PrizeVaultFixture f;
    PrizeVaultClass* vault = f.Start();
    EXPECT_EQ(vault->GetLoadProgress(), 0);
    // One value per LoadStep. The steps are called directly instead of through f.Load, so that the
    // progress can be checked after each one.
    const int32_t expected[] = {1, 5, 10, 20, 25, 30, 35, 40, 50, 55, 60, 70, 75, 80, 90, 100};
    for (int32_t next : expected) {
        vault->LoadStep();
        EXPECT_EQ(vault->GetLoadProgress(), next);
    }
    // Each stage made its part only once: a further call changes nothing at all.
    const size_t logLines = f.LogLines().size();
    // A first visit has already saved by now, so a stage that ran again could show in the log, in
    // the shim's load count or in the record.
    const int shimLoads = f.Draw().GetLoadAttempts(PrizeVaultTables::Shim);
    const std::vector<uint8_t> record = f.ReadRecord();
    vault->LoadStep();
    vault->LoadStep();
    EXPECT_EQ(vault->GetLoadProgress(), 100);
    EXPECT_EQ(f.LogLines().size(), logLines);
    EXPECT_EQ(f.Draw().GetLoadAttempts(PrizeVaultTables::Shim), shimLoads);
    EXPECT_EQ(f.ReadRecord(), record);
}

TEST(PrizeVaultLoading, TheMenuIsHiddenWhileTheVaultIsUpAndTheRecordsAreWrittenWhenItGoes) {
    PrizeVaultFixture f;
    // Must come before Start, which hides the menu before any loading step has run.
    f.Host().SetKeepMenuEvents(true);
    f.Start();
    EXPECT_EQ(f.Host().GetLastMenuEnabled(), 0);
    EXPECT_EQ(f.Host().GetLastMenuVisible(), 0);
    ASSERT_TRUE(f.Load());
    // The constructor saved the default 1000 points, so 4321 can reach the file only through a
    // write made after this line.
    f.Roster().SetCurrentVIPPoints(4321); // in memory only until the vault goes
    f.Leave();
    EXPECT_EQ(f.Host().GetLastMenuEnabled(), 1);
    EXPECT_EQ(f.Host().GetLastMenuVisible(), 1);
    PlayerRecord onDisk;
    ASSERT_TRUE(f.ReadPlayerRecordFromDisk(onDisk));
    EXPECT_EQ(onDisk.vipPoints, 4321);
}

// Follows the fresh flag from set after Start to cleared after loading, then walks the pages one
// click at a time instead of using Open, which would click them all away.
TEST(PrizeVaultLoading, AFirstVisitShowsTheSixPagesSavesAtOnceAndTheSixthClickUnlocksTheRoom) {
    PrizeVaultFixture f;
    ASSERT_FALSE(f.RecordExists());
    PrizeVaultClass* vault = f.Start();
    EXPECT_TRUE(vault->IsFresh());
    ASSERT_TRUE(f.Load());
    EXPECT_FALSE(vault->IsFresh());
    EXPECT_EQ(vault->GetView(), VaultViewMessage);
    EXPECT_EQ(vault->GetPageIndex(), 0);
    EXPECT_EQ(vault->GetEffectPath(vault->GetEffectIndex()), PrizeVaultTables::VaultOpenSound);
    // Saved at once, and never as a fresh record again.
    const std::vector<uint8_t> record = f.ReadRecord();
    // Byte 17 is the fresh flag. Were it saved as 1, the next visit would ignore the record and
    // greet the player again.
    ASSERT_EQ(record.size(), 272u);
    EXPECT_EQ(record[17], 0);
    EXPECT_EQ(Get32(record, 0), 4u);
    EXPECT_FALSE(vault->GetMainGroup()->IsInputEnabled());

    f.Frame();
    // The pages count from 0, so five clicks lead to index 5, the last page; the sixth click gives
    // -1, meaning no page, and the room.
    for (int click = 1; click <= 5; ++click) {
        EXPECT_TRUE(f.ClickAt(5, 400));
        EXPECT_EQ(vault->GetPageIndex(), click);
        EXPECT_EQ(vault->GetView(), VaultViewMessage);
        f.Frame(3);
    }
    EXPECT_TRUE(f.ClickAt(5, 400));
    EXPECT_EQ(vault->GetPageIndex(), -1);
    EXPECT_EQ(vault->GetView(), VaultViewRoom);
    EXPECT_TRUE(vault->GetMainGroup()->IsInputEnabled());
    // Every effect sample is checked, since the greeting may be playing on any one of them.
    for (int i = 0; i < PrizeVaultClass::EffectSampleCount; ++i)
        EXPECT_FALSE(vault->GetEffectSample(i)->IsPlaying()) << "the greeting stops";
}

TEST(PrizeVaultLoading, ALaterVisitGoesStraightToTheRoomAndLaysOutTheHeldCards) {
    PrizeVaultFixture f;
    std::vector<uint8_t> record = PrizeVaultFixture::ProgressRecord(17);
    // Slots 0 to 2 hold kinds 4, 7 and 6: the leave-tomb card lies between two multipliers, so the
    // layout has to go by kind and not by slot.
    Put32(record, 32, 4);
    Put32(record, 36, 7);
    Put32(record, 40, 6);
    f.WriteRecord(record);
    PrizeVaultClass* vault = f.Start();
    ASSERT_TRUE(f.Load());
    EXPECT_EQ(vault->GetView(), VaultViewRoom);
    EXPECT_EQ(vault->GetPosition(), 17);
    ASSERT_EQ(vault->GetHeldCards().size(), 3u);
    EXPECT_TRUE(vault->HoldsLeaveTombCard());
    EXPECT_TRUE(vault->FindButton("UseGOJFCard")->IsActive());
    // The multipliers line up at the left, the leave-tomb card below them; already in place.
    const auto& cards = vault->GetHeldCards();
    // Positions are screen fractions, scaled here to the 1024 x 768 basis. The second multiplier
    // stands one step right and up from the first: 30.72 is 0.03 of 1024 and 7.68 is 0.01 of 768.
    EXPECT_NEAR(cards[0]->image.x * 1024.0f, 80.8f, 0.01f);
    EXPECT_NEAR(cards[0]->image.y * 768.0f, 175.5f, 0.01f);
    EXPECT_NEAR(cards[1]->image.y * 768.0f, 384.0f, 0.01f);
    EXPECT_NEAR(cards[2]->image.x * 1024.0f, 80.8f + 30.72f, 0.01f);
    EXPECT_NEAR(cards[2]->image.y * 768.0f, 175.5f - 7.68f, 0.01f);
    EXPECT_EQ(cards[2]->image.GetTextureName(), PrizeVaultTables::CardImages[CardTimesFive]);
    EXPECT_FLOAT_EQ(cards[0]->image.GetScale(), 0.5f);
    // Nothing was written by the visit itself.
    EXPECT_EQ(f.ReadRecord(), record);
}

TEST(PrizeVaultLoading, ARecordWithTheFreshByteSetIsIgnoredWhole) {
    PrizeVaultFixture f;
    std::vector<uint8_t> record = PrizeVaultFixture::ProgressRecord(20);
    // Besides the fresh byte, the record holds position 20, an unlocked first machine (byte 18)
    // and three map pieces (byte 4), so each check below would catch a field that was read anyway.
    // No LoadStep is needed: the record is dealt with by the end of Start.
    record[17] = 1;
    record[18] = 1;
    Put32(record, 4, 3);
    f.WriteRecord(record);
    PrizeVaultClass* vault = f.Start();
    EXPECT_TRUE(vault->IsFresh());
    EXPECT_EQ(vault->GetPosition(), 0);
    EXPECT_FALSE(vault->IsMachineUnlocked(0));
    EXPECT_EQ(vault->GetMapPieces(0), 0);
}

// Damaged values are held to what the game can use: nothing indexes a table with them.
struct DamagedRecordCase {
    const char* what;
    // Where the bad value goes in the record: 4 is the first location's map pieces, 24 the
    // position and 36 the second card slot.
    size_t offset;
    // Unsigned, so negative numbers are given as their 32-bit pattern: 0xFFFFFFFF is -1 and
    // 0xFFFFFFFD is -3.
    uint32_t value;
    // This and the next two fields are what the vault must report after the repair, not what the
    // file holds.
    int32_t position;
    int32_t pyramidsPieces;
    size_t heldCards;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of the struct; without
// it a failure would print the raw bytes.
void PrintTo(const DamagedRecordCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class PrizeVaultDamagedRecord : public ::testing::TestWithParam<DamagedRecordCase> {};

TEST_P(PrizeVaultDamagedRecord, IsReadWithItsValuesHeldInRangeAndPlays) {
    const DamagedRecordCase& c = GetParam();
    PrizeVaultFixture f;
    std::vector<uint8_t> record = PrizeVaultFixture::ProgressRecord(5);
    Put32(record, 4, 2);
    Put32(record, 32, 4);
    // Written last so that it wins over the sound values: position 5, two map pieces and one card
    // in slot 0. A bad kind in slot 1 must leave that one card alone.
    Put32(record, c.offset, c.value);
    f.WriteRecord(record);
    PrizeVaultClass* vault = f.Start();
    ASSERT_TRUE(f.Load()) << c.what;
    EXPECT_EQ(vault->GetPosition(), c.position) << c.what;
    EXPECT_EQ(vault->GetMapPieces(0), c.pyramidsPieces) << c.what;
    EXPECT_EQ(vault->GetHeldCards().size(), c.heldCards) << c.what;
    // Expected values alone could hold by chance; the log line shows that the repair itself took
    // place.
    EXPECT_TRUE(f.Logged("damaged value")) << c.what;
    // The board plays on from where the record was repaired.
    f.Frame(5);
    // The case held to four map pieces stops after loading and a few frames; the others go on to
    // roll.
    if (c.pyramidsPieces < 4) {
        ASSERT_TRUE(f.EnterBoardGame()) << c.what;
        ASSERT_TRUE(f.Roll(2)) << c.what;
        // The board has 36 squares, hence the wrap. The cases start from 0 or 5, so the piece
        // lands on 2 or 7.
        EXPECT_EQ(vault->GetPosition(), (c.position + 2) % 36) << c.what;
    }
}

// The repairs differ by field. A bad position goes back to 0 from either side, so 99 does not
// become 35; map pieces go to the nearer end, 9 to 4 and -3 to 0; a bad card kind empties its
// slot.
INSTANTIATE_TEST_SUITE_P(Cases, PrizeVaultDamagedRecord,
                         ::testing::Values(DamagedRecordCase{"position 99", 24, 99, 0, 2, 1},
                                           DamagedRecordCase{"position -1", 24, 0xFFFFFFFFu, 0, 2, 1},
                                           DamagedRecordCase{"card kind 12", 36, 12, 5, 2, 1},
                                           DamagedRecordCase{"card kind 2 (never kept)", 36, 2, 5, 2, 1},
                                           DamagedRecordCase{"map pieces 9", 4, 9, 5, 4, 1},
                                           DamagedRecordCase{"map pieces -3", 4, 0xFFFFFFFDu, 5, 0, 1}),
                         [](const ::testing::TestParamInfo<DamagedRecordCase>& param) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // "position -1" becomes "position__1". Names must still differ after
                             // this change.
                             std::string name = param.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(PrizeVaultLoading, RandomAndCutRecordsNeverBreakTheScreen) {
    // A fixed seed gives the same bytes on every run, so a failing round can be repeated.
    std::mt19937 noise(20240611);
    for (int round = 0; round < 12; ++round) {
        PrizeVaultFixture f;
        // The sizes are 0, 23, 46 and so on up to 253, all short of the full 272, so every round
        // also tests a cut record.
        std::vector<uint8_t> record(static_cast<size_t>(round * 23 % 273));
        for (uint8_t& b : record)
            b = static_cast<uint8_t>(noise());
        // A set fresh byte would have the record ignored whole, and the noise would test nothing.
        // The size check is for round 0, whose record is empty.
        if (record.size() > 17) record[17] = 0;
        f.WriteRecord(record);
        PrizeVaultClass* vault = f.Start();
        ASSERT_TRUE(f.Load()) << round;
        EXPECT_GE(vault->GetPosition(), 0);
        EXPECT_LT(vault->GetPosition(), 36);
        for (int l = 0; l < 3; ++l) {
            EXPECT_GE(vault->GetMapPieces(l), 0);
            EXPECT_LE(vault->GetMapPieces(l), 4);
        }
        for (const auto& card : vault->GetHeldCards()) {
            EXPECT_GE(card->kind, CardTimesTwo);
            EXPECT_LE(card->kind, CardLeaveTomb);
        }
        for (int p = 0; p < 40; ++p) {
            EXPECT_GE(vault->GetPrizeState(p), PrizeLocked);
            EXPECT_LE(vault->GetPrizeState(p), PrizeRedeemed);
        }
        f.Frame(10);
        f.DismissPages();
    }
}

TEST(PrizeVaultLoading, TheTestMarkerFillsTheBalancesAndPutsFiveHundredRollsIntoTheRoster) {
    PrizeVaultFixture::Options options;
    // Starting from 3 shows that the marker replaces the count: adding would give 503.
    options.diceRolls = 3;
    PrizeVaultFixture f(options);
    f.WriteTestMarker();
    PrizeVaultClass* vault = f.Start();
    EXPECT_EQ(f.Roster().GetCurrentRealWorldBalance(), 500000000);
    EXPECT_EQ(f.Roster().GetCurrentDreamWorldBalance(), 500000000);
    EXPECT_EQ(f.Roster().GetCurrentVIPPoints(), 500000);
    EXPECT_EQ(f.Roster().GetCurrentDiceRolls(), 500);
    EXPECT_EQ(vault->GetDiceRolls(), 500);
    EXPECT_EQ(vault->GetAchievementCount(), 500);
    ASSERT_TRUE(f.Load());
    f.Frame();
    EXPECT_EQ(vault->GetRoomDiceText()->GetText(), "500");
    // The balance is kept in cents and shown in dollars: 500000000 cents are 5,000,000.
    EXPECT_EQ(vault->GetDreamWorldMeter()->GetText(), "5,000,000");
    EXPECT_TRUE(vault->IsBalanceGoalMet());
}

TEST(PrizeVaultLoading, RollsPickedInThePopUpWhileTheVaultIsUpAreNeitherLostNorDoubled) {
    PrizeVaultFixture::Options options;
    options.diceRolls = 4;
    PrizeVaultFixture f(options);
    PrizeVaultClass* vault = f.Open();
    ASSERT_TRUE(vault);
    ASSERT_TRUE(f.EnterBoardGame());
    ASSERT_TRUE(f.Roll(1)); // square 1, a money square: one roll spent
    EXPECT_EQ(f.Roster().GetCurrentDiceRolls(), 3);
    // The pick pop-up (over any screen) adds its reward to the roster's count.
    f.Roster().AddCurrentDiceRolls(3);
    f.Frame();
    // Four rolls less one, plus three, make 6. A vault that kept its own count would still say 3
    // and write that over the reward on leaving; the last roll then brings the file to 5.
    EXPECT_EQ(vault->GetDiceRolls(), 6);
    // Roll returns as soon as the piece has landed, so the game has to come back to waiting before
    // the die can be clicked again.
    f.FramesUntil([&] { return vault->GetMiniGameState() == MiniGameWaitRoll; });
    ASSERT_TRUE(f.Roll(1));
    f.Leave();
    PlayerRecord onDisk;
    ASSERT_TRUE(f.ReadPlayerRecordFromDisk(onDisk));
    EXPECT_EQ(onDisk.diceRolls, 5);
}

TEST(PrizeVaultLoading, MoviesThatCannotBeOpenedNeverStallTheScreen) {
    PrizeVaultFixture f;
    // Set before Open, so the movies are refused from the vault's first attempt. Each name is
    // matched as part of a path.
    for (const char* movie : {"Die", "CardFlip", "LocationTransition", "CloudsLoop", "BGMovie", "Trevasque"})
        f.FailMovie(movie);
    std::vector<uint8_t> record = PrizeVaultFixture::ProgressRecord(2); // two squares before a card
    f.WriteRecord(record);
    PrizeVaultClass* vault = f.Open();
    ASSERT_TRUE(vault);
    EXPECT_FALSE(Platform::TakeShownMessageBoxes().empty()) << "each failure is reported";
    // The transition switches and ends at once; the die and the card flip count as ended.
    ASSERT_TRUE(f.EnterBoardGame());
    ASSERT_TRUE(f.Roll(2));
    EXPECT_EQ(vault->GetPosition(), 4);
    // Five frames are 100 ms, while a scripted movie of 40 frames at 25 a second would take 1600
    // ms, so the flip cannot be waiting for a movie's length.
    EXPECT_TRUE(f.FramesUntil([&] { return vault->GetMiniGameState() != MiniGameFlipCard; }, 5));
    // Passes if the leave button takes the click, or if the game is busy with something other than
    // waiting for a roll.
    ASSERT_TRUE(f.Click("LeaveMiniGameButton") || vault->GetMiniGameState() != MiniGameWaitRoll);
}

TEST(PrizeVaultLoading, TheTransitionShowsItsTargetOnceEvenWhenItsMovieIsShort) {
    PrizeVaultFixture::Options options;
    options.movieFrames = 10; // shorter than the switch frame
    PrizeVaultFixture f(options);
    PrizeVaultClass* vault = f.Open();
    ASSERT_TRUE(vault);
    ASSERT_TRUE(f.Click("ToMiniGameButton"));
    EXPECT_TRUE(vault->GetTransition()->IsPlaying());
    // Input is off during the transition, so a second click cannot start another one.
    EXPECT_FALSE(vault->GetMainGroup()->IsInputEnabled());
    ASSERT_TRUE(f.FramesUntil([&] { return !vault->GetTransition()->IsPlaying(); }));
    EXPECT_EQ(vault->GetView(), VaultViewMiniGame);
    // Entering twice would leave the same view behind, so only the number of log lines can show
    // that the switch happened once.
    EXPECT_EQ(std::count_if(f.LogLines().begin(), f.LogLines().end(),
                            [](const std::string& l) { return l.find("board game entered") != std::string::npos; }),
              1);
}

} // namespace
