// The Oskarind machine's pays, free spins, sounds, statistics record and bad input, checked against
// wins worked out by hand from its strips, lines and pay table.
#include "machines/edition/Oskarind/VideoSlotOskarind.h"

#include "engine/VarnixRandom.h"
#include "machines/shared/MachineStatsPages.h"
#include "progress/AchievementStore.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsRecordLayouts.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "machines/edition/Oskarind/OskarindProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace T = VideoSlotOskarindTables;

namespace {

// line (1-based, 0 for the scatter), count, symbol, amount
using Win = std::tuple<int, int, int, int64_t>;

// Flattens the machine's win records into tuples, so a whole result compares in one EXPECT_EQ.
// Adding 1 to the line turns the machine's zero-based lines into the numbers players see, and a
// record whose line is -1 becomes 0. A record without symbols gives -1 as its symbol instead of
// reading past an empty vector. The machine's order is kept, so an expected list has to name its
// wins in that order.
std::vector<Win> WinsOf(const VideoSlotMachine& m) {
    std::vector<Win> wins;
    for (const WinRecord& w : m.GetWins())
        wins.emplace_back(w.line + 1, w.count, w.symbols.empty() ? -1 : w.symbols[0], w.amount);
    return wins;
}

// The process-wide store the machine awards into, for one test.
class Achievements {
public:
    // The store gets the same profile folder as the headless driver. Tests that need it declare it
    // ahead of the driver, so it exists before the machine starts and is destroyed only after the
    // driver is gone.
    Achievements() { store_.SetProfileFolder(HeadlessMachineDriver::ProfileFolder); }

private:
    AchievementStore store_;
};

// Asks the process-wide store whether the driver's player holds this machine's achievement. With
// no store the test is marked as failed and the answer is false, so the null pointer is never
// followed. A test that calls this needs an Achievements object alive.
bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    EXPECT_NE(store, nullptr);
    return store && store->IsEarned(driver.PlayerId(), VideoSlotOskarind::GameIdOskarind, index);
}

} // namespace

// The size registered for the game id has to match the class's own constant, because records are
// read and written by that id. The identity answers are asked for straight after Start, with no
// Load.
TEST(VideoSlotOskarindTest, RecordSizeIsTheTablesAndIdentityAnswers) {
    EXPECT_EQ(GetStatsRecordSize(VideoSlotOskarind::GameIdOskarind), VideoSlotOskarind::StatsRecordSize);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VideoSlotOskarind>();
    EXPECT_EQ(m->GetGameId(), 261);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotOskarind");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    // Roles: wild 11 (also the jackpot), scatter 7 (also the extra feature), Bonus 2 starts free spins.
    EXPECT_TRUE(m->IsWild(11));
    EXPECT_TRUE(m->IsScatter(7));
    EXPECT_TRUE(m->IsExtraFeatureSymbol(7));
    EXPECT_TRUE(m->IsFreeSpinSymbol(2));
    // No symbol has either of these two roles, and -1 says so.
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetJackpotSymbol(), 11);
}

// The fixed stops of the developer's outcome 4 on reels 1..4, stop 0 on reel 5: row 3 shows five
// WeddingRings, row 2 a wild on reel 3.
TEST(VideoSlotOskarindTest, FixedStopsPayTheSameInEitherWorld) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        Achievements achievements;
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer().InWorld(world));
        auto* m = driver.Start<OskarindProbe>();
        ASSERT_TRUE(driver.Load());
        const int stops[5] = {3, 0, 3, 0, 0};
        // One credit on each of 25 lines, so the amounts below are the pay table's own figures.
        const int64_t total = m->EvaluateStops(stops, 1, 25);
        // Line 3 (row 3): WeddingRings x5 = 100; line 11 (33233): 10 10 W 10 10 = x5 = 100; line 7
        // (33211): 10 10 W House House = x3 = 10.
        const std::vector<Win> expected = {
            {3, 5, T::SymbolWeddingRings, 100}, {7, 3, T::SymbolWeddingRings, 10}, {11, 5, T::SymbolWeddingRings, 100}};
        EXPECT_EQ(WinsOf(*m), expected);
        // 100 + 10 + 100: the three line wins and nothing from scatters.
        EXPECT_EQ(total, 210);
        EXPECT_EQ(m->GetWins()[0].text, "Line 3 Paid:100");
        EXPECT_TRUE(Earned(driver, 6 + 8)); // five WeddingRings
    }
}

TEST(VideoSlotOskarindTest, LineRulesTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<OskarindProbe>();
    ASSERT_TRUE(driver.Load());
    const int W = T::SymbolWild, H = T::SymbolHouse, P = T::SymbolPet, A = T::SymbolApplePie, S = T::SymbolScatter;
    struct Case {
        const char* name;
        std::vector<int32_t> symbols;
        int houseLevel;
        int petLevel;
        bool freeSpins;
        int64_t expected; // at 1 credit a line
    };
    // An upgrade multiplies a line by its level plus one: Pet x4 pays 40, so 80 at level 1 and 120
    // at level 2. Free spins double on top of that: House x3 is 25, times 2 for level 1, times 2
    // again, 100. In the last row the two wilds stand in for ApplePie at the third place, and that
    // run of three pays 5.
    const Case cases[] = {
        {"wild wild house house pie: House x4", {W, W, H, H, A}, 0, 0, false, 100},
        {"five wilds", {W, W, W, W, W}, 0, 0, false, 1000},
        {"three wilds then Pet: Pet x4 beats the wilds' 25", {W, W, W, P, A}, 0, 0, false, 40},
        {"the same with Pet at level 2", {W, W, W, P, A}, 0, 2, false, 120},
        {"Pet at level 1", {P, P, P, P, A}, 0, 1, false, 80},
        {"a line that starts with a scatter", {S, S, S, A, A}, 0, 0, false, 0},
        {"wilds do not join a scatter run", {W, S, S, A, A}, 0, 0, false, 0},
        {"House at level 1 in free spins: 4 x the table", {H, H, H, A, A}, 1, 0, true, 100},
        {"two wilds alone pay nothing", {W, W, A, P, P}, 0, 0, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One machine serves every row, so both upgrades and the free-spin flag are set again each
        // time. A level of 0 goes in with 0 spins, which clears what the row before left behind.
        m->SetUpgrade(0, T::SymbolHouse, c.houseLevel, c.houseLevel ? 5 : 0);
        m->SetUpgrade(0, T::SymbolPet, c.petLevel, c.petLevel ? 5 : 0);
        m->SetInFreeSpins(c.freeSpins);
        EXPECT_EQ(m->EvaluateLineSymbols(c.symbols, 0, 1), c.expected);
        // The pay grows in step with the credits on the line: the 40 of Pet x4 becomes 120 at
        // three credits.
        EXPECT_EQ(m->EvaluateLineSymbols(c.symbols, 0, 3), 3 * c.expected);
    }
}

TEST(VideoSlotOskarindTest, ScatterPaysOnTheTotalBetAndDoublesInFreeSpins) {
    Achievements achievements;
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<OskarindProbe>();
    ASSERT_TRUE(driver.Load());
    // Row-1 stops with exactly three scatters in view and no line of an upgradable symbol.
    const int stops[5] = {13, 26, 53, 6, 42};
    m->EvaluateStops(stops, 2, 25);
    // The scatter's record is picked out by its kind, since its position in the list depends on
    // which lines win at these stops.
    const WinRecord* scatter = nullptr;
    for (const WinRecord& w : m->GetWins())
        if (w.kind == WinKindScatterAnywhere) scatter = &w;
    ASSERT_NE(scatter, nullptr);
    EXPECT_EQ(scatter->count, 3);
    // The scatter pays on the whole bet and not on one line's credits: 2 credits on 25 lines is
    // 50, times 5 for three scatters, 250.
    EXPECT_EQ(scatter->amount, 5 * 2 * 25);
    EXPECT_EQ(scatter->text, "Scatter Paid:250");
    // Three scatters are not enough for achievement 20.
    EXPECT_FALSE(Earned(driver, 20));
}

TEST(VideoSlotOskarindTest, DeveloperOutcomeTwoShowsFourBonusAndStartsTenFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<OskarindProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->DoCommand(CommandBetOne);
    // Steps the line selection until 25 lines are played. The limit of 50 presses keeps the loop
    // from running forever if that number never comes up.
    for (int i = 0; i < 50 && m->GetLinesPlayed() != 25; ++i)
        m->DoCommand(CommandSelectLines);
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1)); // outcome 2
    // The outcome key has to come before B, because the spin that B starts takes its stops from
    // the outcome already chosen.
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    // The frame limit turns a spin that never triggers into a failed assertion below instead of a
    // test that hangs.
    for (int i = 0; i < 2000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    // The fourth reel shows Liberty, so the row holds four Bonus symbols and not five; four are
    // worth the ten spins checked below.
    const int expectedRow1[5] = {T::SymbolBonus, T::SymbolBonus, T::SymbolBonus, T::SymbolLiberty, T::SymbolBonus};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(m->Symbol(r, 1), expectedRow1[r]) << "reel " << r;
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
}

TEST(VideoSlotOskarindTest, ForcedStopsByOutcome) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<OskarindProbe>();
    struct Case {
        int key;
        std::array<int, 5> stops; // -1: random
    };
    // The OIS codes of keys 1, 2 and 3 are 2, 3 and 4, so these rows are outcomes 2, 3 and 4. A
    // reel marked -1 is drawn at random and can only be checked against the strip's range, 0 to
    // 63.
    const Case cases[] = {
        {OIS::KC_1, {3, 3, 3, 4, 3}}, {OIS::KC_2, {38, 38, 38, -1, 38}}, {OIS::KC_3, {3, 0, 3, 0, -1}}};
    for (const Case& c : cases) {
        // The forced outcome is the key code (key 1 is 2), as the engine keeps it.
        m->SetForcedOutcome(c.key);
        for (int r = 0; r < 5; ++r) {
            const int stop = m->GetForcedStop(r);
            if (c.stops[static_cast<size_t>(r)] >= 0)
                EXPECT_EQ(stop, c.stops[static_cast<size_t>(r)]);
            else
                EXPECT_TRUE(stop >= 0 && stop < 64);
        }
    }
}

// The same four Bonus symbols are judged twice. Outside free spins the check answers true and
// grants ten spins. Inside a round it answers false, so no second round starts, and adds ten to
// the ten still left, giving 20, with a win record of amount 0 that carries only the message.
TEST(VideoSlotOskarindTest, FreeSpinRetriggerAddsSpinsWithAZeroRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<OskarindProbe>();
    ASSERT_TRUE(driver.Load());
    m->ShowStops({3, 3, 3, 4, 3}); // four Bonus
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    m->SetInFreeSpins(true);
    // Emptied first, so that the single record counted below can only come from the retrigger.
    m->ClearWins();
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 20);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Spins Added:10");
    EXPECT_EQ(m->GetWins()[0].amount, 0);
}

TEST(VideoSlotOskarindTest, StingerSetsByRatioAndCounterLoopsNeverRepeat) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<OskarindProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    const std::string folder = VideoSlotOskarind::SoundFolder;
    // The total bet is 25 credits, so this win is 100 times the bet and takes the large set of
    // sounds.
    m->SetPendingWin(25 * 100);
    m->PlayWinStinger();
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 400.0);
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, folder + "OskarindLargeJackLoop.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + "OskarindLargeJackStinger.ogg");
    // Exactly 25 times the bet, the lowest ratio that still gets the small jackpot set instead of
    // a counter loop.
    m->SetPendingWin(25 * 25);
    m->PlayWinStinger();
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 631.0);
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, folder + "OskarindSmallJackLoop.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + "OskarindSmallJackStinger.ogg");

    // Below 25 total bets: one of six loops, drawn mod 6 and, on a repeat, redrawn mod 5. The same
    // seed replayed here gives the choices the rule asks for.
    SeedRandom(777);
    // This generator has to stay in step with the machine's, so nothing else may draw a random
    // number between the seeding and the end of the loop. One draw too many or too few would shift
    // the choices after it.
    std::mt19937 replay(777);
    // Taken from the machine and not assumed, because the very first draw may already match the
    // loop it last used.
    int previous = m->GetLastCounterLoop();
    for (int i = 0; i < 400; ++i) {
        m->SetPendingWin(10);
        m->PlayWinStinger();
        int k = static_cast<int>(replay() % 6);
        // A redraw can repeat as well, so this goes on until the number differs. Taken mod 5 it
        // gives 0 to 4, so the sixth loop can come only from a first draw. With 3 played last, a
        // first draw of 3 is thrown away, a redraw of 3 too, and a redraw of 1 is kept.
        while (k == previous)
            k = static_cast<int>(replay() % 5);
        ASSERT_EQ(m->GetLastCounterLoop(), k) << "spin " << i;
        ASSERT_NE(k, previous);
        previous = k;
        // The choice counts from 0 and the file names from 1: choice 0 plays
        // OskarindCounterLoop1.ogg.
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, folder + "OskarindCounterLoop" + std::to_string(k + 1) + ".ogg");
        EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 600.0);
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
}

// A free-spin round into the record: rounds, largest, total, the counter at byte 80 with
// achievements 22 at 10 rounds and 23 at 25, and 24 for a round of 5000 or more.
TEST(VideoSlotOskarindTest, FreeSpinRoundsGoIntoTheRecordByteForByte) {
    Achievements achievements;
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<OskarindProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_NE(m->GetSessionStats(), nullptr);
    for (int round = 1; round <= 25; ++round) {
        // Only the third round reaches 5000. Achievement 24 must therefore appear at round 3 and
        // stay earned through the rounds of 100 that follow.
        m->SetFreeSpinTotal(round == 3 ? 5000 : 100);
        m->OnFreeSpinsEnded();
        EXPECT_EQ(Earned(driver, 22), round >= 10) << round;
        EXPECT_EQ(Earned(driver, 23), round >= 25) << round;
        EXPECT_EQ(Earned(driver, 24), round >= 3) << round;
    }
    // Copied while the machine is still running, because the pointer leads into the machine's own
    // session record and the driver leaves the machine below.
    const std::vector<uint8_t> session(m->GetSessionStats(), m->GetSessionStats() + 112);
    EXPECT_EQ(LittleEndian::Get32(session, 80), 25u);
    EXPECT_EQ(LittleEndian::Get32(session, 88), 25u);
    EXPECT_EQ(LittleEndian::Get32(session, 92), 0u);
    EXPECT_EQ(LittleEndian::Get64(session, 96), 5000u);
    // 24 rounds of 100 and one of 5000 make 7400, the figure expected again in the stored record.
    EXPECT_EQ(LittleEndian::Get64(session, 104), 24u * 100 + 5000);
    // Leaving ends the session; the reads below then look for the same figures in the player's
    // stored record.
    driver.Leave();

    std::vector<uint8_t> stored(112, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotOskarind::GameIdOskarind, driver.PlayerId(), stored.data(), 112, false),
              112);
    EXPECT_EQ(stored[80], 25);
    EXPECT_EQ(LittleEndian::Get32(stored, 88), 25u);
    EXPECT_EQ(LittleEndian::Get64(stored, 96), 5000u);
    EXPECT_EQ(LittleEndian::Get64(stored, 104), 7400u);

    // The counter comes back with the machine.
    auto* again = driver.Start<OskarindProbe>();
    EXPECT_EQ(again->BonusRounds(), 25);
}

TEST(VideoSlotOskarindTest, TheRoundCounterStopsAt255) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    std::vector<uint8_t> record(112, 0);
    // One round short of the top of a byte. Three more rounds must give 255 and stay there; a byte
    // that wrapped would read 1.
    record[80] = 254;
    {
        auto* m = driver.Start<OskarindProbe>();
        (void)m;
    }
    ASSERT_EQ(
        driver.Stats().WriteStats(VideoSlotOskarind::GameIdOskarind, driver.PlayerId(), record.data(), 112, false), 1);
    // The record was written after the first start, so it is this second machine that picks up the
    // 254.
    auto* m = driver.Start<OskarindProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    for (int i = 0; i < 3; ++i)
        m->OnFreeSpinsEnded();
    EXPECT_EQ(m->BonusRounds(), 255);
}

TEST(VideoSlotOskarindTest, StatisticsPageOfGame261) {
    // The page function can be looked up only once the machines' pages are registered. The
    // registrations are shared by the process, so they are cleared again at the end.
    RegisterMachineStatsPages();
    BuildStatsPageFunction page = GetStatsPageFunction(VideoSlotOskarind::GameIdOskarind);
    ASSERT_NE(page, nullptr);
    // Builds a record with an empty general part and the given free-spin figures at byte 88, runs
    // the page on it and returns the last five lines: a blank one and the four about free spins.
    auto tail = [page](int32_t rounds, int64_t largest, int64_t total) {
        std::vector<uint8_t> record(112, 0);
        SlotStatsRecord().ToBytes(record.data());
        FeatureStatsRecord block;
        block.rounds = rounds;
        block.largestWin = largest;
        block.totalWon = total;
        block.ToBytes(record.data() + 88, FeatureBlockLayout::Video);
        StatsPageLines lines;
        page(record.data(), &lines, 1, 1, 1, 1);
        std::vector<std::string> texts = lines.Texts();
        return std::vector<std::string>(texts.end() - 5, texts.end());
    };
    // With no rounds played the average must read 0, without a division by zero.
    EXPECT_EQ(tail(0, 0, 0), (std::vector<std::string>{" ", "Free Spin Rounds:\t0", "Average Free Spins Win:\t0",
                                                       "Largest Free Spins Win:\t0", "Total Free Spin Winnings:\t0"}));
    // The average is the total over the rounds: 1000 / 4 = 250.
    EXPECT_EQ(tail(4, 900, 1000),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t4", "Average Free Spins Win:\t250",
                                        "Largest Free Spins Win:\t900", "Total Free Spin Winnings:\t1000"}));
    ClearRegisteredStatsFunctions();
}

// Damaged records: the shared ones, and random bytes too short (7 and 60) and too long (200). The
// machine starts on a denomination of the table and the file stays as it was until a session ends.
TEST(VideoSlotOskarindTest, DamagedRecordsGiveAPlayableMachine) {
    DamagedRecordOptions<OskarindProbe> with;
    with.driver = HeadlessOptions::Undrawn().Developer();
    std::mt19937 random(99);
    // The 112 bytes are drawn even though they are not added as a case, since drawing them moves
    // the generator on and so decides which bytes the 7, 60 and 200 long records get.
    for (int length : {112, 7, 60, 200}) {
        std::vector<uint8_t> bytes(static_cast<size_t>(length));
        for (uint8_t& b : bytes)
            b = static_cast<uint8_t>(random());
        // The 112 random bytes are the shared set's first record.
        if (length != 112) with.moreCases.push_back({std::to_string(length) + " random bytes", bytes});
    }
    with.loaded = [](const DamagedRecordCase& c, HeadlessMachineDriver& driver, OskarindProbe& m) {
        EXPECT_TRUE(IsValidDenominationIndex(m.GetDenominationIndex()));
        const int length = static_cast<int>(c.bytes.size());
        // The buffer is 8 bytes longer than the record, and that larger size is asked for. A file
        // that had been padded or rewritten at another length would then show in the count: for
        // the 7-byte record, 15 are requested and exactly 7 must come back.
        std::vector<uint8_t> after(c.bytes.size() + 8, 0);
        EXPECT_EQ(driver.Stats().ReadStats(VideoSlotOskarind::GameIdOskarind, driver.PlayerId(), after.data(),
                                           length + 8, false),
                  length);
        EXPECT_TRUE(std::equal(c.bytes.begin(), c.bytes.end(), after.begin()));
    };
    with.play = [](HeadlessMachineDriver& driver, OskarindProbe& m) {
        driver.Insert("20"); // at a large denomination this buys no credits, which is no error
        m.DoCommand(CommandMaxBet);
        // Whether or not the money bought credits, the machine has to come to rest after the bet
        // command.
        EXPECT_TRUE(driver.WaitForIdle());
    };
    ExpectDamagedRecordsLoadSafely<OskarindProbe>(VideoSlotOskarind::GameIdOskarind, 112, 99, with);
}

TEST(VideoSlotOskarindTest, DenominationIndexOutOfTheTableChangesNothing) {
    // One index past the end of the table and one before its start.
    for (int bad : {12, -1}) {
        SCOPED_TRACE(bad);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        auto* m = driver.Start<VideoSlotOskarind>();
        ASSERT_TRUE(driver.Load());
        const int before = m->GetDenominationIndex();
        // Before money and after it.
        m->SetRequestedDenomination(bad);
        // The request goes through the command and through the direct call, so neither way in may
        // accept the index.
        m->DoCommand(CommandChangeDenomination);
        m->ChangeDenomination();
        EXPECT_EQ(m->GetDenominationIndex(), before);
        ASSERT_TRUE(driver.Insert("20"));
        m->DoCommand(CommandInsertMoneyDialog);
        m->SetRequestedDenomination(bad);
        m->ChangeDenomination();
        EXPECT_FALSE(m->IsWarningShown());
        EXPECT_EQ(m->GetDenominationIndex(), before);
        // The refused request is put back to the index in use, so a later change cannot pick up
        // the bad value.
        EXPECT_EQ(m->GetRequestedDenomination(), before);
        driver.Leave();
        std::vector<uint8_t> stored(112, 0);
        driver.Stats().ReadStats(VideoSlotOskarind::GameIdOskarind, driver.PlayerId(), stored.data(), 112, false);
        // Bytes 64 to 67 of the record hold the denomination index; the refused one must not have
        // reached the file.
        EXPECT_EQ(static_cast<int>(LittleEndian::Get32(stored, 64)), before);
    }
}
