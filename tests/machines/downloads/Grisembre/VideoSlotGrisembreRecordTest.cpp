// The Grisembre machine's 112-byte statistics record through the real store: the table's row (size, the
// shared one-feature merge, the machine's own page registered at start-up), a whole round of free spins
// played through the engine against a ledger and recorded at 88, the page's exact rows with a "0"
// average before any round, a session merged byte for byte, each money world's own record, damaged or
// odd-sized files, and leaving in the middle of the symbol spin.
#include "machines/downloads/Grisembre/VideoSlotGrisembre.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Grisembre/GrisembreProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace GrisembreTesting;

namespace {

constexpr int GameId = 230;
constexpr int Size = 112;

// Real World, main strips: stops 11, 91, 33, 41, 98 show
//   Bonus Jack Wild Queen Bonus / SpoonFork DiscoBall Bonus Ace Queen / Ace Queen Queen Ace Jack:
// a Bonus on reels 1, 3 and 5, no line win, no scatter, no mirror.
const GrisembreProbe::Stops TriggerStops = {11, 91, 33, 41, 98};
// Free-spin strips: stops 27, 24, 51, 110, 78 show King Jack DiscoBall Jack King / SpoonFork SpoonFork Ace
// CD DiscoBall / Queen Ace Queen Ace Jack: nothing either way. Stops 50, 17, 58, 59, 26 show HandMirror
// Scatter CD SpoonFork Queen / DiscoBall CD HandMirror Scatter King / Ace Jack Scatter CD Ace: no line
// either way, three scatters: 3 x 25 = 75 at 1 credit on 25 lines, whatever the spin type.
const GrisembreProbe::Stops QuietFreeStops = {27, 24, 51, 110, 78};
const GrisembreProbe::Stops ScatterFreeStops = {50, 17, 58, 59, 26};

// Free-spin strips: stops 83, 116, 19, 126, 20 show Jack Ace Jack SpoonFork DiscoBall / King Queen
// HandMirror Ace Bonus / Bonus Scatter Bonus CD Queen: a Bonus on reels 1, 3 and 5, nothing either way.
const GrisembreProbe::Stops RetriggerFreeStops = {83, 116, 19, 126, 20};

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

std::vector<std::string> PageTail(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    VideoSlotGrisembre::BuildStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    EXPECT_GE(texts.size(), 5u);
    return std::vector<std::string>(texts.end() - 5, texts.end());
}

// The trigger spin, then ten free spins: the scatter window on the 2nd, 5th and 10th, quiet otherwise.
void QueueRound(GrisembreProbe& m) {
    m.QueueStops(TriggerStops);
    for (int spin = 1; spin <= 10; ++spin)
        m.QueueStops(spin == 2 || spin == 5 || spin == 10 ? ScatterFreeStops : QuietFreeStops);
}

// A developer machine loaded with 20 in the Real World at 1 credit on 25 lines; `balance` the Real
// World balance on disk before the money went in, `cents` a credit's worth.
GrisembreProbe* LoadAtOneCreditOnEveryLine(HeadlessMachineDriver& driver, int64_t& balance, int64_t& cents) {
    auto* m = driver.Start<GrisembreProbe>();
    if (!driver.Load()) return nullptr;
    balance = driver.RealBalanceOnDisk();
    if (!driver.Insert("20")) return nullptr;
    cents = m->GetDenominationValue();
    m->SetBetAndLines(1, 25);
    return m;
}

// After leaving: the round worth `round` and the paid spin's 25 in the balance once, and one round of
// `round` in the record.
void ExpectOneRoundPaidOnce(HeadlessMachineDriver& driver, int64_t balance, int64_t cents, int64_t round) {
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (round - 25) * cents) << "the round paid once";
    const std::vector<uint8_t> record = ReadRecord(driver);
    EXPECT_EQ(Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), round);
}

} // namespace

TEST(VideoSlotGrisembreRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMerge) {
    ExpectTableRecordRow<GrisembreProbe>(GameId, Size, &MergeOneFeatureStats, nullptr);
}

// A paid spin (25 credits) triggers the symbol spin; its ten free spins pay 3 x 75 = 225 (the ledger
// above); the trigger spin itself pays nothing. The credits end 225 - 25 up; the block at 88 holds
// one round of 225 (0xE1); the page's rows follow.
TEST(VideoSlotGrisembreRecordTest, AFreeSpinRoundIsPaidOnceAndRecordedAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GrisembreProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t credits = m->CreditMeter();
    const int64_t cents = m->GetDenominationValue();
    m->SetBetAndLines(1, 25);
    QueueRound(*m);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->SpinsPrepared(), 11);
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->CreditMeter(), credits - 25 + 225);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 112u);
    const std::vector<uint8_t> block(session.begin() + 88, session.end());
    const std::vector<uint8_t> expected = {1, 0, 0, 0, 0, 0, 0, 0, 0xE1, 0, 0, 0, 0, 0, 0, 0,
                                           0xE1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(Get32(session, 0), 1u) << "one paid spin";
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (225 - 25) * cents);
    const std::vector<uint8_t> record = ReadRecord(driver);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 88, record.end()), expected);
    EXPECT_EQ(PageTail(record),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t1", "Average Free Spin Bonus Win:\t225",
                                        "Largest Free Spins Win:\t225", "Total Free Spin Winnings:\t225"}));
}

// Leaving while the symbol spin turns, or while its trigger shows: the spin stops on the type it shows
// and its ten free spins are played at once, paid once and recorded once, as the ledger above.
TEST(VideoSlotGrisembreRecordTest, LeavingDuringTheSymbolSpinPlaysItsFreeSpinsAtOnce) {
    for (int frames : {1, 60, 200}) {
        SCOPED_TRACE(frames);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        int64_t balance = 0;
        int64_t cents = 0;
        auto* m = LoadAtOneCreditOnEveryLine(driver, balance, cents);
        ASSERT_NE(m, nullptr);
        QueueRound(*m);
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 2000 && m->Phase() != PhaseInGameBonusTriggered; ++i)
            driver.Frame();
        ASSERT_EQ(m->Phase(), PhaseInGameBonusTriggered);
        driver.Frame(frames);
        ASSERT_TRUE(m->Phase() == PhaseInGameBonusTriggered || m->GetFeatureState() == G::FeatureSymbolSpin);
        driver.Leave();
        ExpectOneRoundPaidOnce(driver, balance, cents, 225);
    }
}

// Leaving in the middle of the free spins plays the spins left at once, the ten a retrigger added
// included. The first free spin retriggers (20 spins in all); scatter windows on spins 2, 5, 10, 15 and
// 20: 5 x 75 = 375; the paid spin 25. The player leaves once four spins have begun.
TEST(VideoSlotGrisembreRecordTest, LeavingDuringFreeSpinsPlaysTheSpinsLeftWithARetriggersTen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t balance = 0;
    int64_t cents = 0;
    auto* m = LoadAtOneCreditOnEveryLine(driver, balance, cents);
    ASSERT_NE(m, nullptr);
    m->QueueStops(TriggerStops);
    m->QueueStops(RetriggerFreeStops);
    for (int spin = 2; spin <= 20; ++spin)
        m->QueueStops(spin % 5 == 0 || spin == 2 ? ScatterFreeStops : QuietFreeStops);
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 200000 && m->SpinsPrepared() < 5; ++i)
        driver.Frame();
    ASSERT_TRUE(m->IsInFreeSpins());
    EXPECT_GE(m->GetFreeSpinsLeft(), 10) << "the retrigger's ten added";
    driver.Leave();
    // Spins 11 to 20 pay 150 of the 375: only the retrigger's ten bring them.
    ExpectOneRoundPaidOnce(driver, balance, cents, 375);
}

// Before any round the page reads 0 rounds and a "0" average.
TEST(VideoSlotGrisembreRecordTest, ThePageOfARecordWithoutRoundsShowsAZeroAverage) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(PageTail(record),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t0", "Average Free Spin Bonus Win:\t0",
                                        "Largest Free Spins Win:\t0", "Total Free Spin Winnings:\t0"}));
    Put32(record, 88, 3);
    Put64(record, 96, 900);
    Put64(record, 104, 1000);
    EXPECT_EQ(PageTail(record),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t3", "Average Free Spin Bonus Win:\t333",
                                        "Largest Free Spins Win:\t900", "Total Free Spin Winnings:\t1000"}));
}

// Free-spin rounds of the session merged into the stored record byte for byte.
TEST(VideoSlotGrisembreRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectFreeSpinSessionMerged<GrisembreProbe>(GameId, {225, 1100});
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotGrisembreRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<GrisembreProbe>(GameId, Size, [](const GrisembreProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(2, 11), dream ? W : J);
    });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1 at offset 64) and an
// empty file: each loads with an index in range, plays and writes a whole record back; the page prints
// over every file.
TEST(VideoSlotGrisembreRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<GrisembreProbe> with;
    with.moreCases = {{"no bytes", {}}};
    with.page = &VideoSlotGrisembre::BuildStatsPage;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (!c.badDenomination) return;
        EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
    };
    ExpectDamagedRecordsLoadSafely<GrisembreProbe>(GameId, Size, 2300u, with);
}

// Start-up builds the machine for 230 through the factory; the statistics screens find the table's
// one-feature merge and the machine's own page.
TEST(VideoSlotGrisembreRecordTest, StartUpRegistersTheMachineWithItsMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotGrisembre>(GameId, &MergeOneFeatureStats, &VideoSlotGrisembre::BuildStatsPage);
}
