// Video poker statistics: the 240-byte record, the session, its clock, flushing into the stored
// record (also over damaged files), the merge and the statistics page.
#include "poker/VideoPoker2010GameClass.h"

#include "engine/VarnixTextListArea.h"
#include "platform/Clock.h"
#include "poker/PokerTableFixture.h"
#include "poker/PokerTestCards.h"
#include "poker/VideoPokerPayTables.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/LittleEndianBytes.h"
#include "support/NoFileAccessOverride.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace VS = VideoPokerScreen;

namespace {

using PokerTestCards::Hand;
using Bytes = std::vector<uint8_t>;

// Looks for the text as a substring of each log line the table fixture has gathered, so a test
// names just the telling words of a message and not its whole wording.
bool Logged(PokerTableFixture& f, const std::string& text) {
    return std::any_of(f.LogLines().begin(), f.LogLines().end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Plays one hand whose dealt (and final) cards are given, holding them all.
void PlayStandingHand(PokerTableFixture& f, int bet, const std::string& cards) {
    // The ASSERT macros in this helper return from the helper alone. The calling test runs on
    // after a failure here, and its own checks may then fail as a consequence.
    VideoPoker2010GameClass* t = f.Table();
    // The previous hand's result may still be up, since this helper ends in PokerResult. A mouse
    // release in the corner comes first, so that the betting clicks below meet a table ready for a
    // new hand.
    if (t->GetState() == PokerResult) f.Release(5, 5);
    // Bet Max places five credits and deals with the same click, so this branch needs no click on
    // Deal / Draw. Smaller bets are clicked up one by one and dealt separately.
    if (bet == 5) {
        f.Click(VS::BetMaxButton);
    } else {
        // The loop ends only when the clicks bring the bet to the wanted value, so callers must
        // ask for a bet that the Bet One button can reach.
        while (t->GetBet() != bet)
            f.Click(VS::BetOneButton);
        f.Click(VS::DealDrawButton);
    }
    ASSERT_EQ(t->GetState(), PokerDealing);
    // The cards are replaced while the table is still dealing, before it reaches PokerHolding, so
    // the hand that is held, drawn to and settled is the given one.
    t->SetHandCards(Hand(cards).data());
    ASSERT_TRUE(f.FramesUntil(PokerHolding));
    // With all five cards held the draw replaces none, which makes the dealt hand the final one
    // and its result predictable.
    for (int k = 0; k < 5; ++k)
        t->SetHeld(k, true);
    f.Click(VS::DealDrawButton);
    ASSERT_TRUE(f.FramesUntil(PokerResult));
}

// --- the record -----------------------------------------------------------------------------------------

TEST(VideoPokerStatsRecordTest, IsSixFortyByteBlocksWrittenFieldByFieldLittleEndian) {
    VideoPokerStatsRecord record;
    // Most fields differ from block to block by the block's index, so a block written at another's
    // place shows up in the byte checks below.
    for (int v = 0; v < 6; ++v) {
        auto& b = record.blocks[v];
        b.handsPlayed = 1000 + v;
        b.winningHands = 400 + v;
        b.losingHands = 600;
        // Nearly every byte of this value is different, so a wrong byte order or a field cut to 32
        // bits cannot pass unnoticed.
        b.totalBet = 0x0102030405060700LL + v;
        // Negative and too large for 32 bits, so both the sign and the upper half must survive the
        // writing.
        b.wonOrLost = -123456789012LL - v;
        // Above the largest signed 32-bit number: the seconds have to be kept and written as an
        // unsigned value.
        b.secondsPlayed = 0xF0000000u + static_cast<uint32_t>(v);
    }
    const Bytes bytes = record.ToBytes();
    ASSERT_EQ(bytes.size(), 240u);
    for (int v = 0; v < 6; ++v) {
        // Each block takes 40 bytes: four 32-bit words, two 64-bit amounts from byte 16, and two
        // more 32-bit words from byte 32. Block 2, for example, starts at byte 80 and its total
        // bet at byte 96.
        const size_t at = 40u * static_cast<size_t>(v);
        EXPECT_EQ(LittleEndian::Get32(bytes, at + 0), 1000u + v);
        EXPECT_EQ(LittleEndian::Get32(bytes, at + 4), 400u + v);
        EXPECT_EQ(LittleEndian::Get32(bytes, at + 8), 600u);
        // The words at 12 and 36 are the reserved ones. The loop above never set them, and they
        // must come out as zero, not as stray memory.
        EXPECT_EQ(LittleEndian::Get32(bytes, at + 12), 0u);
        EXPECT_EQ(LittleEndian::Get64(bytes, at + 16), 0x0102030405060700ULL + v);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(bytes, at + 24)), -123456789012LL - v);
        EXPECT_EQ(LittleEndian::Get32(bytes, at + 32), 0xF0000000u + v);
        EXPECT_EQ(LittleEndian::Get32(bytes, at + 36), 0u);
    }
    // And read back from a record put together byte by byte.
    Bytes built(240, 0);
    // Byte 160 is 4 x 40, the start of block 4, which is the one read back below as
    // VariantDeucesWild.
    LittleEndian::Put32(built, 160 + 0, 7);
    LittleEndian::Put32(built, 160 + 8, 7);
    LittleEndian::Put64(built, 160 + 16, 3500);
    // The cast gives the two's complement bits of -3500, the form in which the record stores a
    // loss.
    LittleEndian::Put64(built, 160 + 24, static_cast<uint64_t>(-3500));
    LittleEndian::Put32(built, 160 + 32, 65);
    const VideoPokerStatsRecord read = VideoPokerStatsRecord::FromBytes(built.data());
    EXPECT_EQ(read.blocks[VariantDeucesWild].handsPlayed, 7);
    EXPECT_EQ(read.blocks[VariantDeucesWild].losingHands, 7);
    EXPECT_EQ(read.blocks[VariantDeucesWild].totalBet, 3500);
    EXPECT_EQ(read.blocks[VariantDeucesWild].wonOrLost, -3500);
    EXPECT_EQ(read.blocks[VariantDeucesWild].secondsPlayed, 65u);
    // A block whose bytes are all zero reads as zero: the values put into block 4 have not spilled
    // into this one.
    EXPECT_EQ(read.blocks[VariantTriplePremium].handsPlayed, 0);
}

TEST(VideoPokerStatsRecordTest, MergeAddsEveryBlockAndLeavesTheReservedWordsAsStored) {
    Bytes stored(240), session(240);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(5);
    for (auto& b : stored)
        b = static_cast<uint8_t>(rng());
    for (auto& b : session)
        b = static_cast<uint8_t>(rng());
    Bytes merged = stored;
    VideoPoker2010GameClass::MergeStats(merged.data(), session.data());
    for (size_t v = 0; v < 6; ++v) {
        const size_t at = 40 * v;
        // These are the three hand counts and the seconds. Random contents often add up to more
        // than 32 bits hold, and the expected sums are unsigned and wrap round, so the merge has
        // to wrap in the same way.
        for (size_t field : {0, 4, 8, 32})
            EXPECT_EQ(LittleEndian::Get32(merged, at + field),
                      LittleEndian::Get32(stored, at + field) + LittleEndian::Get32(session, at + field));
        for (size_t field : {16, 24})
            EXPECT_EQ(LittleEndian::Get64(merged, at + field),
                      LittleEndian::Get64(stored, at + field) + LittleEndian::Get64(session, at + field));
        // The session's reserved words are random here too, so adding them or copying them over
        // would change the stored ones and fail.
        for (size_t field : {12, 36})
            EXPECT_EQ(LittleEndian::Get32(merged, at + field), LittleEndian::Get32(stored, at + field));
    }
    // The statistics screens' table rule for the video poker file says the same.
    Bytes byTable = stored;
    // Starts from the same stored bytes as the direct merge, so the two ways of merging must agree
    // on the whole record, reserved words included.
    ASSERT_TRUE(MergeStatsForGame(GameIdVideoPoker, byTable.data(), session.data()));
    EXPECT_EQ(byTable, merged);
}

TEST(VideoPokerStatsRecordTest, RecordsTheGameWritesArePlausibleAndDamagedOnesAreNot) {
    VideoPokerStatsRecord good;
    // The fields run: hands, wins, losses, reserved, total bet, won or lost, seconds, reserved.
    // Here 4 + 6 = 10 hands, and 5000 is exactly ten hands at the top bet of 500 cents, so the
    // limit itself is still plausible. The five untouched blocks pass as well.
    good.blocks[2] = {10, 4, 6, 0, 5000, -1200, 99, 0};
    EXPECT_EQ(good.CheckPlausible(), "");
    // Each row breaks one rule and keeps to the others, so that no other check can reject it in
    // its place. In the first, 0 + -1 does add up to -1 hands; in the fourth, 600 is more than the
    // 500 cents that one hand can bet.
    const struct {
        const char* what;
        VideoPokerStatsRecord::Block block;
    } bad[] = {
        {"negative hands", {-1, 0, -1, 0, 0, 0, 0, 0}},
        {"wins and losses do not add up", {10, 4, 5, 0, 5000, 0, 0, 0}},
        {"reserved word", {1, 1, 0, 7, 100, 0, 0, 0}},
        {"more bet than five a hand", {1, 1, 0, 0, 600, 0, 0, 0}},
        {"lost more than bet", {1, 0, 1, 0, 500, -600, 0, 0}},
        {"won more than the royal", {1, 1, 0, 0, 500, 800100, 0, 0}},
    };
    for (const auto& c : bad) {
        VideoPokerStatsRecord record;
        // One bad block among five empty ones is enough to make the whole record implausible.
        record.blocks[4] = c.block;
        EXPECT_NE(record.CheckPlausible(), "") << c.what;
    }
}

// --- the session ----------------------------------------------------------------------------------------

TEST(VideoPokerStatsTest, EachSettledHandIsCountedInTheBlockOfItsVariant) {
    PokerTableFixture f;
    f.Start();
    ASSERT_TRUE(f.Load());
    ASSERT_TRUE(f.Insert("100"));
    VideoPoker2010GameClass* t = f.Table();
    PlayStandingHand(f, 2, "2H 5C 8D JS KH"); // nothing: a losing hand, -2 credits
    PlayStandingHand(f, 1, "JH JC 4D 7S 9H"); // a pair of jacks at one credit: winning, 0 net
    PlayStandingHand(f, 5, "2H 2C 2D 9S 9H"); // full house: 45 for 5
    // Amounts are in cents, a credit being 100 of them. The pair of jacks pays back its one credit
    // and counts as a winning hand although it gains nothing.
    const VideoPokerStatsRecord::Block& b = t->GetSessionRecord()->blocks[VariantJacksOrBetter];
    EXPECT_EQ(b.handsPlayed, 3);
    EXPECT_EQ(b.winningHands, 2);
    EXPECT_EQ(b.losingHands, 1);
    // The bets of 2, 1 and 5 credits make 8 credits, or 800 cents.
    EXPECT_EQ(b.totalBet, 800);
    // The full house pays 45 credits for 5, so it adds 4500 - 500 = 4000 to the 200 lost on the
    // first hand.
    EXPECT_EQ(b.wonOrLost, -200 + 0 + 4000);
    for (int v = 1; v < 6; ++v)
        EXPECT_EQ(t->GetSessionRecord()->blocks[v].handsPlayed, 0);
}

TEST(VideoPokerStatsTest, TheSessionClockOverwritesTheSecondsOfTheCurrentVariant) {
    PokerTableFixture::Options o;
    // Four frames make a second, so the frame counts below give exact times.
    o.frameMs = 250;
    PokerTableFixture f(o);
    f.Start();
    ASSERT_TRUE(f.Load());
    ASSERT_TRUE(f.Insert("10"));
    VideoPoker2010GameClass* t = f.Table();
    f.Frame(7); // 1.75 s
    // Seven frames are 1750 ms, and only whole seconds are recorded. The five frames after them
    // bring the same session to 3000 ms, which must show as 3 and not as 1 + 3: the clock sets the
    // field and does not add to it.
    EXPECT_EQ(t->GetSessionRecord()->blocks[VariantJacksOrBetter].secondsPlayed, 1u);
    f.Frame(5); // 3 s
    EXPECT_EQ(t->GetSessionRecord()->blocks[VariantJacksOrBetter].secondsPlayed, 3u);
    // Two sessions on one visit count each second once.
    f.Click(VS::InsertMoneyButton); // flushes 3 s
    f.Frame(8);                     // 2 s without a session
    f.TypeAndEnter("10");
    f.Frame(4); // 1 s
    f.Click(VS::InsertMoneyButton);
    // The first session's 3 s and the second's 1 s. Counting the 2 s between the sessions would
    // give 6, and flushing the first session again would give 7.
    EXPECT_EQ(f.ReadStoredStats().blocks[VariantJacksOrBetter].secondsPlayed, 4u);
}

TEST(VideoPokerStatsTest, CashingOutTwiceWritesTheRecordTwiceAddingNothingTheSecondTime) {
    PokerTableFixture f;
    f.Start();
    ASSERT_TRUE(f.Load());
    ASSERT_TRUE(f.Insert("100"));
    PlayStandingHand(f, 5, "2H 5C 8D JS KH");
    f.Release(5, 5);
    f.Click(VS::InsertMoneyButton);
    // Read before the second cash-out, as the check on the counted hand further down needs these
    // bytes after the file is gone.
    const Bytes first = ReadFileBytes(f.Stats().GetStatsFileName(88, f.PlayerId(), false));
    ASSERT_EQ(first.size(), 240u);
    // Adding an empty session to the existing file would leave its bytes as they were, so a second
    // write could not be seen. With the file removed, a new one proves that the write took place,
    // and its contents show what was added.
    std::remove(f.Stats().GetStatsFileName(88, f.PlayerId(), false).c_str());
    f.Table()->CashOut();
    const Bytes second = ReadFileBytes(f.Stats().GetStatsFileName(88, f.PlayerId(), false));
    // Written again (the file is back) with nothing added: all zeros now.
    EXPECT_EQ(second, Bytes(240, 0));
    EXPECT_EQ(VideoPokerStatsRecord::FromBytes(first.data()).blocks[0].handsPlayed, 1);
    // Only the Real World file is kept.
    EXPECT_TRUE(ReadFileBytes(f.Stats().GetStatsFileName(88, f.PlayerId(), true)).empty());
}

TEST(VideoPokerStatsTest, StoredStatisticsGrowOverVisits) {
    PokerTableFixture f;
    // Each round is a whole visit from Start to Leave. There is no cash-out click, so the session
    // has to reach the file on leaving, where it is added to what the earlier visits stored.
    for (int visit = 0; visit < 3; ++visit) {
        f.Start();
        ASSERT_TRUE(f.Load());
        ASSERT_TRUE(f.Insert("100"));
        PlayStandingHand(f, 5, "2H 5C 8D JS KH");
        f.Leave();
    }
    const VideoPokerStatsRecord stored = f.ReadStoredStats();
    EXPECT_EQ(stored.blocks[0].handsPlayed, 3);
    EXPECT_EQ(stored.blocks[0].totalBet, 1500);
    EXPECT_EQ(stored.blocks[0].wonOrLost, -1500);
}

// --- damaged statistics files -----------------------------------------------------------------------------

TEST(VideoPokerStatsTest, AStatisticsFileOfRandomBytesIsKeptAsideAndTheStatisticsStartAgain) {
    // The 240 random bytes have the right length and can only be told by their contents. The
    // others have the wrong length: empty, short, one byte off on either side, and far too long.
    const size_t sizes[] = {240, 0, 17, 239, 241, 4096};
    for (size_t size : sizes) {
        SCOPED_TRACE(std::to_string(size) + " random bytes");
        PokerTableFixture f;
        const std::string name = f.Stats().GetStatsFileName(88, f.PlayerId(), false);
        Bytes garbage(size);
        // Seeding with the size gives each case its own bytes, the same on each run.
        std::mt19937 rng(static_cast<uint32_t>(size));
        for (auto& b : garbage)
            b = static_cast<uint8_t>(rng());
        // The file has to be in place before the visit, because the session's flush is what comes
        // upon it.
        WriteFileBytes(name, garbage);

        f.Start();
        ASSERT_TRUE(f.Load());
        ASSERT_TRUE(f.Insert("100"));
        PlayStandingHand(f, 5, "2H 5C 8D JS KH");
        f.Leave();

        EXPECT_TRUE(Logged(f, "is damaged")) << size;
        // Nothing is lost: the damaged bytes are kept as they were, the session is in the new record.
        EXPECT_EQ(ReadFileBytes(name + ".damaged"), garbage);
        // The new record holds this visit's one hand and nothing from the random bytes, and would
        // itself pass as plausible at the next flush.
        const VideoPokerStatsRecord stored = f.ReadStoredStats();
        EXPECT_EQ(stored.CheckPlausible(), "");
        EXPECT_EQ(stored.blocks[0].handsPlayed, 1);
        EXPECT_EQ(stored.blocks[0].totalBet, 500);
        // The player's money never depended on the file.
        EXPECT_EQ(f.Balance(), 100000 - 500);
    }
}

TEST(VideoPokerStatsTest, AStatisticsFileThatCannotBeReadIsNeverWrittenOver) {
    PokerTableFixture f;
    const std::string name = f.Stats().GetStatsFileName(88, f.PlayerId(), false);
    VideoPokerStatsRecord old;
    // A plausible record (3 + 6 = 9 hands), so nothing but the missing access can keep the game
    // from merging into it.
    old.blocks[3] = {9, 3, 6, 0, 2000, -700, 300, 0};
    WriteFileBytes(name, old.ToBytes());
    std::filesystem::permissions(name, std::filesystem::perms::none);
    {
        // The block limits the override to the visit. Leave has to stay inside it, as that is
        // where the session is flushed and the file found unreadable.
        NoFileAccessOverride obeyPermissions; // root as well
        // Without the override a run as root could read the file in spite of its permissions, and
        // the case meant here would not arise.
        ASSERT_TRUE(obeyPermissions.IsActive());
        f.Start();
        ASSERT_TRUE(f.Load());
        ASSERT_TRUE(f.Insert("100"));
        PlayStandingHand(f, 5, "2H 5C 8D JS KH");
        f.Leave();
    }
    EXPECT_TRUE(Logged(f, "cannot be read"));
    // Access is given back so that the test itself can read the file for the comparison below.
    std::filesystem::permissions(name, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // An unreadable file may hold good statistics, so it is left byte for byte as it was, and this
    // visit's hand does not appear in it.
    EXPECT_EQ(ReadFileBytes(name), old.ToBytes());
    // The money is settled all the same.
    EXPECT_EQ(f.Balance(), 100000 - 500);
    // The balance in memory could be right while the saved one is not, so the player's record is
    // read from the disk as well.
    PlayerRecord record;
    ASSERT_TRUE(f.ReadPlayerRecordFromDisk(record));
    EXPECT_EQ(record.realWorldBalance, 100000 - 500);
}

TEST(VideoPokerStatsTest, ARecordTheGameWroteIsNeverTakenForDamaged) {
    PokerTableFixture f;
    // The second visit is the one that matters: its flushes read and check the record that the
    // first visit wrote, with the large win of the royal flush in it.
    for (int visit = 0; visit < 2; ++visit) {
        f.Start();
        ASSERT_TRUE(f.Load());
        ASSERT_TRUE(f.Insert("100"));
        PlayStandingHand(f, 5, "10S JS QS KS AS");
        // Changing the variant flushes the running session, so each visit writes the record for
        // both variants.
        f.Click(VS::VariantButtons[VariantDeucesWild]);
        PlayStandingHand(f, 3, "2H 5C 8D JS KH");
        f.Leave();
    }
    EXPECT_FALSE(Logged(f, "is damaged"));
    const VideoPokerStatsRecord stored = f.ReadStoredStats();
    // A royal flush at five credits pays 4000 credits, 400000 cents, from which the bet of 500 is
    // taken: 399500 net for each visit.
    EXPECT_EQ(stored.blocks[VariantJacksOrBetter].wonOrLost, 2 * (400000 - 500));
    EXPECT_EQ(stored.blocks[VariantDeucesWild].handsPlayed, 2);
}

// --- the page --------------------------------------------------------------------------------------------

std::vector<std::string> PageOf(const VideoPokerStatsRecord::Block& block, int variant = 4) {
    VideoPokerStatsRecord record;
    record.blocks[variant] = block;
    const Bytes bytes = record.ToBytes();
    StatsPageLines lines;
    // A line already in the list shows whether the page clears it first. If it did not, this text
    // would head the result and the comparison with the expected rows would fail.
    lines.Add("left over from before", StatsColour{});
    VideoPoker2010GameClass::BuildStatsPage(bytes.data(), &lines, 1, 1, 1, 1, variant);
    return lines.Texts();
}

TEST(VideoPokerStatsPageTest, PrintsTheRowsOfTheVariantsBlock) {
    // The return is what came back out of what was bet: (1000 - 250) / 1000 = 75.00%. The 61
    // seconds print as 1:01.
    VideoPokerStatsRecord::Block b{12, 5, 7, 0, 1000, -250, 61, 0};
    const std::vector<std::string> expected = {
        "Hands Played:\t12",         "Winning Hands:\t5",
        "Losing Hands:\t7",          " ",
        "Total Amount Bet:\t$10.00", "Total Amount Won/Lost:\t-$2.50",
        "% Return on Bet\t75.00%",   " ",
        "Time Played:\t1:01",
    };
    EXPECT_EQ(PageOf(b), expected);
}

TEST(VideoPokerStatsPageTest, ColoursTheWonOrLostValueAndPrintsAHundredPercentWithoutBets) {
    // Without bets there is nothing to divide by, and the row is a plain 100% with no decimals.
    // Otherwise the return is (bet + won or lost) / bet: 500 with 1500 won gives 2000 / 500 =
    // 400.00%. A result of zero gets no colour of its own.
    const struct {
        int64_t bet;
        int64_t wonOrLost;
        bool coloured;
        StatsColour valueColour;
        const char* returnRow;
    } cases[] = {
        {0, 0, false, {}, "% Return on Bet\t100%"},
        {500, 0, false, {}, "% Return on Bet\t100.00%"},
        {500, 1500, true, StatsColourGreen, "% Return on Bet\t400.00%"},
        {500, -500, true, StatsColourRed, "% Return on Bet\t0.00%"},
    };
    for (const auto& c : cases) {
        VideoPokerStatsRecord record;
        record.blocks[1] = {1, 0, 1, 0, c.bet, c.wonOrLost, 0, 0};
        const Bytes bytes = record.ToBytes();
        StatsPageLines lines;
        // The colour parts are all different, so a mixed-up order shows, and each is an exact
        // binary fraction, so they can be compared for equality.
        VideoPoker2010GameClass::BuildStatsPage(bytes.data(), &lines, 0.5f, 0.25f, 0.125f, 1.0f, 1);
        ASSERT_EQ(lines.Lines().size(), 9u);
        // Row 5 is the amount won or lost and row 6 the return; the blank spacer rows count as
        // lines too.
        const StatsPageLine& row = lines.Lines()[5];
        EXPECT_EQ(row.valueColoured, c.coloured) << c.wonOrLost;
        if (c.coloured) {
            EXPECT_EQ(row.valueColour, c.valueColour);
        }
        EXPECT_EQ(row.colour, (StatsColour{0.5f, 0.25f, 0.125f, 1.0f}));
        EXPECT_EQ(lines.Lines()[6].text, c.returnRow);
    }
}

TEST(VideoPokerStatsPageTest, WritesTheTimePlayedInItsFourForms) {
    // The cases sit at the edges where the form changes: 60 seconds, an hour and a day. Seconds
    // alone are padded to two places, and one day is written in the singular. 90061 is 86400 +
    // 3661, so 1 day, 1:01:01. The last case is the largest 32-bit count, which a signed value
    // would turn negative.
    const struct {
        uint32_t seconds;
        const char* text;
    } cases[] = {
        {0, "Time Played:\t 0 seconds"},
        {5, "Time Played:\t 5 seconds"},
        {59, "Time Played:\t59 seconds"},
        {60, "Time Played:\t1:00"},
        {61, "Time Played:\t1:01"},
        {3599, "Time Played:\t59:59"},
        {3661, "Time Played:\t1:01:01"},
        {86399, "Time Played:\t23:59:59"},
        {90061, "Time Played:\t1 day, 1:01:01"},
        {172800, "Time Played:\t2 days, 0:00:00"},
        {4294967295u, "Time Played:\t49710 days, 6:28:15"},
    };
    for (const auto& c : cases) {
        VideoPokerStatsRecord::Block b;
        b.secondsPlayed = c.seconds;
        // The time played is the last row of the page.
        EXPECT_EQ(PageOf(b).back(), c.text);
    }
}

TEST(VideoPokerStatsPageTest, AVariantOutsideTheSixLeavesThePageEmpty) {
    // The numbers just outside the range on both sides, and one far off. Block 6 would begin at
    // byte 240, right behind the record, so the variant has to be checked before anything is read.
    // The old line must go even though nothing is printed.
    for (int variant : {-1, 6, 99}) {
        StatsPageLines lines;
        lines.Add("old", StatsColour{});
        const Bytes bytes(240, 0);
        VideoPoker2010GameClass::BuildStatsPage(bytes.data(), &lines, 1, 1, 1, 1, variant);
        EXPECT_TRUE(lines.Lines().empty()) << variant;
    }
    VideoPoker2010GameClass::BuildStatsPage(nullptr, nullptr, 1, 1, 1, 1, 0); // nothing to do, no crash
}

TEST(VideoPokerStatsPageTest, RandomRecordsPrintWithoutFault) {
    std::mt19937 rng(31);
    for (int i = 0; i < 2000; ++i) {
        Bytes bytes(240);
        for (auto& b : bytes)
            b = static_cast<uint8_t>(rng());
        // Offsets 16 and 24 are the total bet and the amount won or lost of block 0. That block is
        // printed when i is a multiple of 6, so the extreme bet reaches the page at every 42nd
        // round, and both extremes together at every 462nd, starting with round 0.
        if (i % 7 == 0) LittleEndian::Put64(bytes, 16, 0x8000000000000000ULL); // the most negative bet
        if (i % 11 == 0) LittleEndian::Put64(bytes, 24, 0x8000000000000000ULL);
        StatsPageLines lines;
        VideoPoker2010GameClass::BuildStatsPage(bytes.data(), &lines, 1, 1, 1, 1, i % 6);
        // Whatever the numbers are, the page keeps its nine rows.
        ASSERT_EQ(lines.Lines().size(), 9u);
        Bytes merged = bytes;
        // The record is added to itself, which takes the extreme amounts past the 64-bit range.
        // The sums are not looked at; the merge just has to get through.
        VideoPoker2010GameClass::MergeStats(merged.data(), bytes.data());
    }
}

TEST(VideoPokerStatsPageTest, TheStatisticsScreensGetTheMergeAndTheVariantPages) {
    // The registered functions are shared by the tests of the process, so the list is emptied
    // first, and emptied again at the end to leave nothing behind for others.
    ClearRegisteredStatsFunctions();
    VideoPoker2010GameClass::RegisterStatsFunctions();
    EXPECT_EQ(GetStatsMergeFunction(88), &VideoPoker2010GameClass::MergeStats);
    for (int v = 0; v < VideoPokerVariantCount; ++v) {
        EXPECT_EQ(GetStatsMergeFunction(VideoPokerVariantGameIds[v]), &VideoPoker2010GameClass::MergeStats);
        // The page function takes no variant, so each variant needs a function of its own that
        // knows its block.
        VideoPoker2010GameClass::VariantPageFunction page = VideoPoker2010GameClass::GetVariantStatsPageFunction(v);
        ASSERT_NE(page, nullptr);
        // What the statistics screen and the table session window print the variant with.
        EXPECT_EQ(GetStatsPageFunction(VideoPokerVariantGameIds[v]), page) << v;
        VideoPokerStatsRecord record;
        // A different count in each block shows that a page prints its own variant. The hands are
        // entered as losses as well, so that the counts add up.
        record.blocks[v].handsPlayed = 40 + v;
        record.blocks[v].losingHands = 40 + v;
        const Bytes bytes = record.ToBytes();
        StatsPageLines lines;
        page(bytes.data(), &lines, 1, 1, 1, 1);
        ASSERT_FALSE(lines.Lines().empty());
        EXPECT_EQ(lines.Lines()[0].text, "Hands Played:\t" + std::to_string(40 + v));
    }
    EXPECT_EQ(VideoPoker2010GameClass::GetVariantStatsPageFunction(6), nullptr);
    // The record's own id is no page of the screen.
    EXPECT_EQ(GetStatsPageFunction(GameIdVideoPoker), nullptr);
    ClearRegisteredStatsFunctions();
}

// --- the table session window ------------------------------------------------------------------------------

std::string RowValue(const VarnixTextListArea& list, const std::string& label) {
    // Finds the row by its label, not by its position. A label that is not there gives a text
    // naming it, which then shows in the failed comparison.
    for (int row = 0; row < list.GetRowCount(); ++row)
        if (list.GetCell(row, 0) == label) return list.GetCell(row, 1);
    return "<missing " + label + ">";
}

Bytes SessionImage(const VideoPoker2010GameClass& table) {
    // Copies the image as it stands at this moment. A session must be open, since the bytes belong
    // to it.
    return Bytes(table.GetSessionImage(), table.GetSessionImage() + VideoPokerStatsRecord::Size);
}

class VideoPokerSessionWindowTest : public ::testing::Test {
protected:
    // The pages as the poker screen registers them at start-up.
    void SetUp() override {
        // The window prints through the registered page functions, so they have to be there before
        // a table opens a session.
        ClearRegisteredStatsFunctions();
        VideoPoker2010GameClass::RegisterStatsFunctions();
    }
    void TearDown() override { ClearRegisteredStatsFunctions(); }

    // The window reprints once its second has passed, on the statistics manager's frame update.
    static void NextWindowRefresh(StatsManager& stats) {
        // One millisecond past the refresh interval. Only the statistics manager is updated here;
        // the table gets no frame, so its session does not change in between.
        Platform::AdvanceTestClock(StatsManager::TableWindowRefreshMs + 1);
        stats.Update();
    }
};

TEST_F(VideoPokerSessionWindowTest, OpensOnTheSessionsBytesShowsEachHandAndClosesOnFlush) {
    PokerTableFixture f;
    StatsManager& stats = f.Stats();
    // The table must find this same manager through the global access, or the checks below would
    // watch a window that the table never opens.
    ASSERT_EQ(GetStatsManager(), &stats);
    f.Start();
    ASSERT_TRUE(f.Load());
    EXPECT_FALSE(stats.IsTableSessionWindowOpen()); // no session before money goes in
    ASSERT_TRUE(f.Insert("100"));
    VideoPoker2010GameClass* t = f.Table();
    ASSERT_NE(t->GetSessionRecord(), nullptr);

    // Open on the session's byte image, for the variant played, printed at once.
    const VarnixTextListArea& list = *stats.GetTableWindowList();
    EXPECT_TRUE(stats.IsTableSessionWindowOpen());
    EXPECT_EQ(stats.GetTableWindowGameId(), GameIdVideoPoker);
    EXPECT_EQ(stats.GetTableWindowVariant(), VariantJacksOrBetter);
    // The same address, not just equal bytes: the window reads the session's own image. The table
    // therefore has to bring the image up to date whenever the record changes, and close the
    // window before the image goes.
    EXPECT_EQ(stats.GetTableWindowRecord(), static_cast<const void*>(t->GetSessionImage()));
    EXPECT_EQ(SessionImage(*t), t->GetSessionRecord()->ToBytes());
    EXPECT_EQ(RowValue(list, "Hands Played:"), "0");

    // A hand: the image follows the record at once, the window at its next reprint.
    PlayStandingHand(f, 5, "2H 2C 2D 9S 9H"); // full house: 45 for 5
    EXPECT_EQ(SessionImage(*t), t->GetSessionRecord()->ToBytes());
    NextWindowRefresh(stats);
    EXPECT_EQ(RowValue(list, "Hands Played:"), "1");
    EXPECT_EQ(RowValue(list, "Winning Hands:"), "1");
    EXPECT_EQ(RowValue(list, "Total Amount Won/Lost:"), "$40.00");
    // The clock of the session reaches the window too.
    f.Frame(200);
    EXPECT_EQ(SessionImage(*t), t->GetSessionRecord()->ToBytes());
    // Taken before the reprint, so that the window's text can be compared with the exact number of
    // seconds in the image it prints from.
    const uint32_t seconds = t->GetSessionRecord()->blocks[VariantJacksOrBetter].secondsPlayed;
    ASSERT_GE(seconds, 3u);
    NextWindowRefresh(stats);
    EXPECT_EQ(RowValue(list, "Time Played:"), FormatStatsTimePlayed(seconds));

    // Another variant: the first session is flushed, the window opens again on a new, empty one
    // for the new variant, whose block lies near the end of the record.
    f.Click(VS::VariantButtons[VariantDoubleJokersWild]);
    ASSERT_EQ(t->GetVariant(), VariantDoubleJokersWild);
    // The jacks or better hand is already in the file, although the player has neither cashed out
    // nor left.
    EXPECT_EQ(f.ReadStoredStats().blocks[VariantJacksOrBetter].handsPlayed, 1);
    EXPECT_TRUE(stats.IsTableSessionWindowOpen());
    EXPECT_EQ(stats.GetTableWindowVariant(), VariantDoubleJokersWild);
    // Compared with the image of the session open now: the window must not keep pointing at the
    // one just flushed.
    EXPECT_EQ(stats.GetTableWindowRecord(), static_cast<const void*>(t->GetSessionImage()));
    EXPECT_EQ(RowValue(list, "Hands Played:"), "0");
    PlayStandingHand(f, 2, "2H 5C 8D JS KH"); // nothing
    NextWindowRefresh(stats);
    EXPECT_EQ(RowValue(list, "Hands Played:"), "1");
    EXPECT_EQ(RowValue(list, "Losing Hands:"), "1");
    EXPECT_EQ(RowValue(list, "Total Amount Won/Lost:"), "-$2.00");

    // Cashing out flushes the session and closes the window.
    f.Release(5, 5);
    f.Click(VS::InsertMoneyButton);
    EXPECT_EQ(t->GetSessionRecord(), nullptr);
    EXPECT_FALSE(stats.IsTableSessionWindowOpen());
    // A closed window keeps no address and no game, so a later update has nothing to print from.
    EXPECT_EQ(stats.GetTableWindowRecord(), nullptr);
    EXPECT_EQ(stats.GetTableWindowGameId(), -1);
    EXPECT_EQ(f.ReadStoredStats().blocks[VariantDoubleJokersWild].handsPlayed, 1);
}

TEST_F(VideoPokerSessionWindowTest, ATableGoneWithItsSessionOpenLeavesNoWindowOnItsRecord) {
    PokerTableFixture f;
    StatsManager& stats = f.Stats();
    f.Start();
    ASSERT_TRUE(f.Load());
    ASSERT_TRUE(f.Insert("100"));
    // Left in the middle of a hand, with no cash-out asked for.
    f.Click(VS::BetMaxButton);
    ASSERT_TRUE(f.FramesUntil(PokerHolding));
    // Shows that the window does point into the table before the table goes; otherwise the checks
    // after Leave would prove nothing.
    ASSERT_EQ(stats.GetTableWindowRecord(), static_cast<const void*>(f.Table()->GetSessionImage()));
    f.Leave();

    EXPECT_FALSE(stats.IsTableSessionWindowOpen());
    EXPECT_EQ(stats.GetTableWindowRecord(), nullptr);
    EXPECT_EQ(stats.GetTableWindowGameId(), -1);
    // The statistics manager's frames after that read nothing of the table's memory.
    NextWindowRefresh(stats);
    // Called directly as well, so that the reprint is tried without depending on the refresh
    // interval.
    stats.RefreshTableSessionWindow();
    stats.Draw(-1);
    // The hand paid and counted on the way out.
    EXPECT_EQ(f.ReadStoredStats().blocks[VariantJacksOrBetter].handsPlayed, 1);
}

} // namespace
