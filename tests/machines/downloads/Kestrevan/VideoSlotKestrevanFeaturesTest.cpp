// VideoSlotKestrevan's features played through the engine against a ledger worked apart from the
// machine: the zodiac jackpot paid with its spin and emptied at the next, the sixth letter's free
// spins, and leaving in the middle of either paying what they hold, once.
#include "machines/downloads/Kestrevan/VideoSlotKestrevan.h"

#include "KestrevanProbe.h"
#include "progress/SlotStatsRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/FiveReelVideoChecks.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Stops = KestrevanProbe::Stops;

// The Constellation in row 1 of every reel (stop 38 of the main strips).
const Stops FiveConstellations = {38, 38, 38, 38, 38};
// Zodiacs in row 1 of reels 1 and 2, Constellations in row 1 of reels 3 to 5 (developer key 1).
const Stops ZodiacsAndThreeConstellations = {3, 3, 38, 38, 38};
const Stops Quiet = {0, 0, 0, 0, 0};

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(VideoSlotKestrevan::StatsRecordSize, 0);
    driver.Stats().ReadStats(VideoSlotKestrevan::GameId, driver.PlayerId(), record.data(),
                             VideoSlotKestrevan::StatsRecordSize, false);
    return record;
}

// The line and scatter pays of every landing (doubled in free spins), from the ledger over a
// machine's paylines.
int64_t LedgerOfLandings(const KestrevanProbe& lines, const std::vector<KestrevanProbe::Landing>& landings,
                         bool freeSpinsOnly = false) {
    int64_t total = 0;
    for (const KestrevanProbe::Landing& l : landings)
        if (l.freeSpin || !freeSpinsOnly) total += lines.LedgerPay(l.window, 5, 20, l.freeSpin);
    return total;
}

// The same for landings that outlived their machine (left): a machine of its own reads the paylines.
// Its driver is made only after the test's own driver is done with the clock.
int64_t LedgerOfLandings(const std::vector<KestrevanProbe::Landing>& landings) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    return LedgerOfLandings(*driver.Start<KestrevanProbe>(), landings);
}

int CountFiveConstellationLandings(const std::vector<KestrevanProbe::Landing>& landings) {
    int n = 0;
    for (const KestrevanProbe::Landing& l : landings) {
        int reels = 0;
        for (int r = 0; r < 5; ++r)
            reels += (l.window[0][static_cast<size_t>(r)] == 10 || l.window[1][static_cast<size_t>(r)] == 10 ||
                      l.window[2][static_cast<size_t>(r)] == 10)
                         ? 1
                         : 0;
        n += reels == 5 ? 1 : 0;
    }
    return n;
}

// Five Constellation reels at 5 x 20: increments of 100, 200 and 300; the spin pays its lines and the
// jackpot as it stood plus those 600; the next spin starts with the jackpot empty.
TEST(VideoSlotKestrevanFeaturesTest, FiveConstellationsPayTheJackpotWithTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KestrevanProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(m->InsertAndKeepSign(driver, "100"));
    m->SetJackpot(1000, m->GetDenominationIndex());
    m->QueueStops(FiveConstellations);
    m->QueueStops(Quiet);
    m->landings.clear();
    const int64_t before = m->GetCredits();
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_EQ(m->landings.size(), 1u);
    const int64_t lines = LedgerOfLandings(*m, m->landings);
    EXPECT_EQ(m->GetCredits() - before, lines + 1000 + 600 - 100);
    EXPECT_TRUE(m->IsZodiacJackpotWon());
    int64_t jackpotPaid = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Zodiac Jackpot Pays", 0) == 0) jackpotPaid += w.amount;
    EXPECT_EQ(jackpotPaid, 1600);
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetZodiacJackpot(), 0);
    EXPECT_EQ(m->GetIncrementCount(), 0u);
    EXPECT_FALSE(m->IsZodiacJackpotWon());
}

// The jackpot's stops are priced as play paid them: the jackpot as the spin met it (1000) with the 600
// its five Constellation reels add, on the machine that played them and on a fresh machine given that
// jackpot (SpinPriceState); a fresh machine's empty jackpot pays the 600 alone. Pricing leaves the
// jackpot as it stands.
TEST(VideoSlotKestrevanFeaturesTest, TheJackpotStopsArePricedWithTheJackpotTheSpinMet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KestrevanProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(m->InsertAndKeepSign(driver, "100"));
    m->SetJackpot(1000, m->GetDenominationIndex());
    VideoSlotKestrevan fresh(&driver.Host());
    std::vector<WinRecord> played;
    std::vector<int64_t> met;
    m->WatchSpinEvaluations([&](const SlotMachineBase& evaluated, const std::vector<WinRecord>& wins) {
        played = wins;
        met = dynamic_cast<const VideoSlotKestrevan&>(evaluated).GetSpinPriceState();
    });
    m->QueueStops(FiveConstellations);
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    m->WatchSpinEvaluations(nullptr);
    EXPECT_EQ(met, (std::vector<int64_t>{1000, 0}));
    // Play's records, the notes of what the reels added to the jackpot among them.
    const std::vector<WinRecord>& paid = played;
    EXPECT_EQ(std::count_if(paid.begin(), paid.end(),
                            [](const WinRecord& w) { return w.text.rfind("Zodiac Jackpot Increased:", 0) == 0; }),
              3);
    int64_t total = 0;
    for (const WinRecord& w : paid)
        total += w.amount;
    const WinRecord* jackpot = nullptr;
    for (const WinRecord& w : paid)
        if (w.text.rfind("Zodiac Jackpot Pays", 0) == 0) jackpot = &w;
    ASSERT_NE(jackpot, nullptr);
    EXPECT_EQ(jackpot->amount, 1600);
    // The same records, in any order (play's jackpot check comes before its lines).
    const auto same = [&paid](const std::vector<WinRecord>& priced) {
        return priced.size() == paid.size() && std::is_permutation(priced.begin(), priced.end(), paid.begin());
    };
    const int64_t jackpotNow = m->GetZodiacJackpot();
    EXPECT_EQ(m->EvaluateStops(FiveConstellations.data(), 5, 20), total);
    EXPECT_TRUE(same(m->GetWins()));
    EXPECT_EQ(m->GetZodiacJackpot(), jackpotNow);
    fresh.SetSpinPriceState(met);
    EXPECT_EQ(fresh.EvaluateStops(FiveConstellations.data(), 5, 20), total);
    EXPECT_TRUE(same(fresh.GetWins()));
    fresh.SetSpinPriceState({0});
    EXPECT_EQ(fresh.EvaluateStops(FiveConstellations.data(), 5, 20), total - 1000);
}

// The stops price the jackpot check's notes as play makes them: with three Constellation reels or
// more, one for the third Constellation and each after it, reel by reel, of lines x bet x (j - 2);
// none where the spin's Zodiacs complete the ZODIAC letters it meets (its free spins start instead).
TEST(VideoSlotKestrevanFeaturesTest, TheStopsPriceTheJackpotIncreasesTheirConstellationsNote) {
    struct Note {
        int reel;
        const char* text;
    };
    struct Case {
        const char* name;
        Stops stops;
        int bet;
        int64_t letters; // the letters the spin meets (spin price state)
        std::vector<Note> notes;
    };
    // Stop 20 of reels 1 to 3 and 38 of reels 3 to 5 show a Constellation in row 1; {18, 18, 18, 20, 36}
    // one in row 3 of every reel; stop 3 of reels 1 and 2 a Zodiac in row 1.
    const std::vector<Case> cases = {
        {"ThreeAtTheMost", {20, 20, 20, 0, 0}, 5, 0, {{2, "Zodiac Jackpot Increased:100"}}},
        {"ThreeAtTheLeast", {20, 20, 20, 0, 0}, 1, 0, {{2, "Zodiac Jackpot Increased:20"}}},
        {"TwoReelsNoteNothing", {20, 20, 0, 0, 0}, 5, 0, {}},
        {"Five",
         {18, 18, 18, 20, 36},
         5,
         3,
         {{2, "Zodiac Jackpot Increased:100"},
          {3, "Zodiac Jackpot Increased:200"},
          {4, "Zodiac Jackpot Increased:300"}}},
        {"FifthLetter", ZodiacsAndThreeConstellations, 5, 4, {{4, "Zodiac Jackpot Increased:100"}}},
        {"SixthLetterStartsTheFreeSpins", ZodiacsAndThreeConstellations, 5, 5, {}},
        {"NoLetterBelowTheMaximumBet", ZodiacsAndThreeConstellations, 1, 5, {{4, "Zodiac Jackpot Increased:20"}}},
    };
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<KestrevanProbe>();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (world == RealWorld ? " Real" : " Dream"));
            m->SetSpinPriceState({0, c.letters});
            EXPECT_EQ(m->GetSpinPriceState(), (std::vector<int64_t>{0, c.letters}));
            m->EvaluateStops(c.stops.data(), c.bet, 20);
            std::vector<WinRecord> notes;
            for (const WinRecord& w : m->GetWins())
                if (w.text.rfind("Zodiac Jackpot Increased:", 0) == 0) notes.push_back(w);
            ASSERT_EQ(notes.size(), c.notes.size());
            for (size_t k = 0; k < notes.size(); ++k) {
                EXPECT_EQ(notes[k].text, c.notes[k].text);
                EXPECT_EQ(notes[k].kind, WinKindReelList);
                EXPECT_EQ(notes[k].reels, std::vector<int>{c.notes[k].reel});
                EXPECT_EQ(notes[k].line, -1);
                EXPECT_EQ(notes[k].count, 1);
                EXPECT_EQ(notes[k].symbols, std::vector<int32_t>{KestrevanTesting::Constellation});
                EXPECT_EQ(notes[k].amount, 0);
            }
            // Pricing leaves the letters as they were.
            EXPECT_EQ(m->GetSpinPriceState(), (std::vector<int64_t>{0, c.letters}));
        }
    }
}

// With the developer's features off the jackpot stands as it is: three Constellation reels feed it
// nothing, and five pay it with the increments their reels would add, as the stops price it.
TEST(VideoSlotKestrevanFeaturesTest, WithTheFeaturesOffTheJackpotStandsAndFivePayItAsTheStopsPriceIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KestrevanProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(m->InsertAndKeepSign(driver, "100"));
    m->SetJackpot(1000, m->GetDenominationIndex());
    m->SetFeaturesOff(true);
    m->QueueStops(ZodiacsAndThreeConstellations);
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetZodiacJackpot(), 1000);
    EXPECT_EQ(m->GetIncrementCount(), 0u);
    m->QueueStops(FiveConstellations);
    m->landings.clear();
    const int64_t before = m->GetCredits();
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_EQ(m->landings.size(), 1u);
    EXPECT_EQ(m->GetCredits() - before, LedgerOfLandings(*m, m->landings) + 1000 + 600 - 100);
}

// The exact figure with the jackpot agrees to the credit with the walk of EvaluateStops over kept stops
// (reels 3 to 5 on a Constellation in each row and on a stop without one), the jackpot at 1000.
TEST(VideoSlotKestrevanFeaturesTest, TheExactFigureWithTheJackpotAgreesWithAWalkOfKeptStops) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<KestrevanProbe>(
        1, 20, {{{{36, 37, 38, 0}}, {{36, 37, 38, 9}}, {{36, 37, 38, 27}}}},
        [](KestrevanProbe& m) { m.SetSpinPriceState({1000}); }, nullptr,
        [](KestrevanProbe& m, const std::vector<std::vector<bool>>& kept) {
            return VideoSlotKestrevan::ExactBaseGame(m, 1, 20, 1000, kept);
        });
}

// Leaving while the jackpot's spin counts up pays it once and stores the jackpot as 0.
TEST(VideoSlotKestrevanFeaturesTest, LeavingAfterTheJackpotPaysItOnceAndStoresItEmpty) {
    for (int framesIn : {1, 30, 300}) {
        SCOPED_TRACE(framesIn);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<KestrevanProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(m->InsertAndKeepSign(driver, "100"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetJackpot(2500, m->GetDenominationIndex());
        m->QueueStops(FiveConstellations);
        std::vector<KestrevanProbe::Landing> log;
        m->landingLog = &log;
        ASSERT_TRUE(driver.MaxBet());
        for (int i = 0; i < 200000 && log.empty(); ++i)
            driver.Frame();
        driver.Frame(framesIn);
        driver.Leave();
        ASSERT_EQ(log.size(), 1u);
        const int64_t ledger = LedgerOfLandings(log) + 2500 + 600;
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (ledger - 100) * cents) << "the jackpot paid once";
        EXPECT_EQ(LittleEndian::Get64(ReadRecord(driver), 120), 0u);
    }
}

// Leaving while the five Constellation reels still turn lands them: the jackpot as it stood and the
// spin's 600 credits of increments are paid once with the spin's lines, and stored empty.
TEST(VideoSlotKestrevanFeaturesTest, LeavingWhileTheJackpotSpinTurnsPaysItOnce) {
    for (int framesIn : {0, 1, 10, 25}) {
        SCOPED_TRACE(framesIn);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<KestrevanProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(m->InsertAndKeepSign(driver, "100"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetJackpot(2500, m->GetDenominationIndex());
        m->QueueStops(FiveConstellations);
        std::vector<KestrevanProbe::Landing> log;
        m->landingLog = &log;
        ASSERT_TRUE(driver.MaxBet());
        driver.Frame(framesIn);
        ASSERT_TRUE(log.empty()) << "the reels are still turning";
        ASSERT_EQ(m->Phase(), PhaseSpinning);
        driver.Leave();
        ASSERT_EQ(log.size(), 1u);
        ASSERT_EQ(CountFiveConstellationLandings(log), 1);
        const int64_t ledger = LedgerOfLandings(log) + 2500 + 600;
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (ledger - 100) * cents) << "the jackpot paid once";
        const std::vector<uint8_t> record = ReadRecord(driver);
        EXPECT_EQ(LittleEndian::Get64(record, 120), 0u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, SlotStatsRecord::OffsetCreditsWon)), ledger);
    }
}

// The sixth letter starts nine free spins on the free-spin strips; their lines and scatters are
// doubled; the round is recorded and the letters start again.
TEST(VideoSlotKestrevanFeaturesTest, TheSixthLetterPlaysNineFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KestrevanProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(m->InsertAndKeepSign(driver, "100"));
    m->SetLetters(5);
    m->QueueStops(ZodiacsAndThreeConstellations);
    for (int i = 0; i < 9; ++i)
        m->QueueStops(Quiet);
    m->landings.clear();
    const int64_t before = m->GetCredits();
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_EQ(m->landings.size(), 10u);
    EXPECT_FALSE(m->landings[0].freeSpin);
    for (size_t i = 1; i < m->landings.size(); ++i)
        EXPECT_TRUE(m->landings[i].freeSpin) << i;
    ASSERT_EQ(CountFiveConstellationLandings(m->landings), 0);
    EXPECT_EQ(m->GetCredits() - before, LedgerOfLandings(*m, m->landings) - 100);
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetLettersCollected(), 0);
    EXPECT_EQ(m->GetLettersInFlight(), 0);
    const int64_t freeSpinWins = LedgerOfLandings(*m, m->landings, true);
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), freeSpinWins);
}

// Leaving in the middle of the free spins plays the spins left at once and pays the round and the
// spin that started it, once.
TEST(VideoSlotKestrevanFeaturesTest, LeavingMidFreeSpinsPaysThemOnce) {
    for (int framesIn : {1, 40, 400}) {
        SCOPED_TRACE(framesIn);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<KestrevanProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(m->InsertAndKeepSign(driver, "100"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetLetters(5);
        m->QueueStops(ZodiacsAndThreeConstellations);
        for (int i = 0; i < 9; ++i)
            m->QueueStops(Quiet);
        std::vector<KestrevanProbe::Landing> log;
        m->landingLog = &log;
        ASSERT_TRUE(driver.MaxBet());
        bool freeSpins = false;
        for (int i = 0; i < 200000 && !freeSpins; ++i) {
            driver.Frame();
            freeSpins = m->IsInFreeSpins();
        }
        ASSERT_TRUE(freeSpins);
        driver.Frame(framesIn);
        driver.Leave();
        ASSERT_EQ(log.size(), 10u);
        ASSERT_EQ(CountFiveConstellationLandings(log), 0);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (LedgerOfLandings(log) - 100) * cents) << "paid once";
        EXPECT_EQ(LittleEndian::Get32(ReadRecord(driver), 88), 1u);
    }
}

// Leaving while the sixth letter's spin still turns, or while its free spins' trigger shows, plays
// the nine spins at once: the round is recorded once and paid once with the spin that won it, and the
// spin's Constellation reels feed the jackpot as their stops would.
TEST(VideoSlotKestrevanFeaturesTest, LeavingBeforeTheFreeSpinsStartPlaysThemOnce) {
    for (const bool triggerShown : {false, true}) {
        SCOPED_TRACE(triggerShown ? "trigger on show" : "spin still turning");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<KestrevanProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(m->InsertAndKeepSign(driver, "100"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetLetters(5);
        m->QueueStops(ZodiacsAndThreeConstellations);
        for (int i = 0; i < 9; ++i)
            m->QueueStops(Quiet);
        std::vector<KestrevanProbe::Landing> log;
        m->landingLog = &log;
        ASSERT_TRUE(driver.MaxBet());
        if (triggerShown) {
            for (int i = 0; i < 200000 && m->Phase() != PhaseFreeSpinsTriggered; ++i)
                driver.Frame();
            ASSERT_EQ(m->Phase(), PhaseFreeSpinsTriggered);
            ASSERT_FALSE(m->IsInFreeSpins());
        } else {
            driver.Frame(2);
            ASSERT_EQ(m->Phase(), PhaseSpinning);
            ASSERT_TRUE(log.empty());
        }
        driver.Leave();
        ASSERT_EQ(log.size(), 10u);
        EXPECT_FALSE(log[0].freeSpin);
        ASSERT_EQ(CountFiveConstellationLandings(log), 0);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (LedgerOfLandings(log) - 100) * cents) << "paid once";
        const std::vector<uint8_t> record = ReadRecord(driver);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        // The winning spin's three Constellation reels raised the jackpot by one total bet; the free
        // spins' quiet windows add nothing.
        EXPECT_EQ(LittleEndian::Get64(record, 120), 100u);
    }
}

// Leaving while the sign selection is up gives back every credit inserted and stores the session.
TEST(VideoSlotKestrevanFeaturesTest, LeavingDuringTheSignSelectionLosesNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KestrevanProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    EXPECT_FALSE(driver.Insert("10"));
    ASSERT_TRUE(m->IsSignSelectionOpen());
    driver.Frame(20);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance);
    EXPECT_EQ(LittleEndian::Get32(ReadRecord(driver), 0), 0u) << "no spin recorded";
}

} // namespace
