// Gallivrin's huff-and-puff bonus: the revealed screen holds only symbols of the set the Mystery
// turns into and the Wilds that showed at the start; its evaluation pays the hand-worked ledger of
// that screen once, is recorded as a round (also when it pays 0) and is not counted as a spin;
// the wolf's movie that never opened does not hold the bonus up; the developer's instant bonus
// pays its screen the same way; leaving at any step (or before the bonus opened) pays it once.
#include "machines/edition/Gallivrin/VideoSlotGallivrin.h"

#include "app/PlayerRoster.h"
#include "engine/VarnixRandom.h"
#include "machines/edition/Gallivrin/GallivrinHandLedger.h"
#include "machines/edition/Gallivrin/GallivrinProbe.h"
#include "progress/SlotStatsRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotGallivrinTables;
using namespace LittleEndian;

using namespace GallivrinTesting;

namespace {

// Wilds at (reel 2, row 1) and (reel 4, row 3), Bonus and Scatter symbols, the Mystery at reel 5
// row 2.
const GallivrinProbe::Window Start = {{{Bon, W, Sca, Pho, Wol}, {Sca, Pho, Bon, StH, Mys}, {SwP, Mam, BrP, W, Bon}}};

bool InT(int s) {
    return s != Bon && s != Mys && s != Sca && s != W && s >= 0 && s <= 12;
}

struct Block {
    int32_t rounds = 0;
    int64_t largest = 0;
    int64_t total = 0;
};

Block SessionBlock(const GallivrinProbe& m, int offset) {
    Block b;
    const uint8_t* record = m.SessionRecord();
    if (!record) return b;
    std::memcpy(&b.rounds, record + offset, 4);
    std::memcpy(&b.largest, record + offset + 8, 8);
    std::memcpy(&b.total, record + offset + 16, 8);
    return b;
}

int32_t SessionSpins(const GallivrinProbe& m) {
    return m.SessionRecord() ? SlotStatsRecord::FromBytes(m.SessionRecord()).bets : -1;
}

void RunBonusToItsEnd(HeadlessMachineDriver& driver, GallivrinProbe& m) {
    for (int i = 0; i < 20000 && m.GetFeatureStep() != VideoSlotGallivrin::FeatureStepNone; ++i)
        driver.Frame();
}

} // namespace

// Over many seeds, played out frame by frame (the movies never open here, so every wait for a
// wolf frame must end by itself): the screen ends with symbols of the set and the starting Wilds
// only, the bonus pays that screen's hand ledger once, a round is recorded with that win (also a
// win of 0) and no spin is counted.
TEST(VideoSlotGallivrinHuffAndPuffTest, TheRevealedScreenHoldsOnlyTheSetAndTheStartingWildsAndIsPaidOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    int zeroWins = 0;
    int64_t recordedTotal = 0;
    std::set<int> transformed;
    for (int round = 1; round <= 30; ++round) {
        SCOPED_TRACE(round);
        SeedRandom(static_cast<uint32_t>(7000 + round));
        m->SetWindow(Start);
        const int64_t credits = m->CreditMeter();
        const int32_t spins = SessionSpins(*m);
        m->EnterHuffAndPuff();
        ASSERT_EQ(m->GetFeatureStep(), VideoSlotGallivrin::FeatureStepMysteryLanding);
        const int s = m->GetBlowCell(4, 2).symbol;
        EXPECT_TRUE(InT(s)) << s;
        transformed.insert(s);
        RunBonusToItsEnd(driver, *m);
        ASSERT_EQ(m->GetFeatureStep(), VideoSlotGallivrin::FeatureStepNone);
        EXPECT_EQ(m->GetScreen(), ScreenReels);
        const GallivrinProbe::Window end = m->GetWindow();
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r) {
                const int was = Start[static_cast<size_t>(row)][static_cast<size_t>(r)];
                const int now = end[static_cast<size_t>(row)][static_cast<size_t>(r)];
                if (was == W) {
                    EXPECT_EQ(now, W) << "a starting Wild stays";
                } else {
                    EXPECT_TRUE(InT(now)) << "reel " << r + 1 << " row " << row + 1 << ": " << now;
                }
            }
        EXPECT_EQ(end[1][4], s) << "the Mystery's cell keeps its symbol";
        const int64_t ledger = GallivrinHandLedger::WindowPay(end, 1);
        if (ledger == 0) ++zeroWins;
        recordedTotal += ledger;
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->CreditMeter(), credits + ledger);
        const Block block = SessionBlock(*m, 112);
        EXPECT_EQ(block.rounds, round);
        EXPECT_EQ(block.total, recordedTotal);
        EXPECT_EQ(SessionSpins(*m), spins) << "the re-evaluation is not a spin";
        EXPECT_EQ(m->GetResultByte(), 1);
        EXPECT_FALSE(m->CheckExtraFeatureTrigger()) << "the revealed screen starts no bonus";
    }
    EXPECT_GT(transformed.size(), 3u);
    EXPECT_GT(zeroWins, 0) << "some rounds paid nothing and still counted";
}

// A locked symbol stays: a cell whose revealed symbol equals S is nailed and keeps it.
TEST(VideoSlotGallivrinHuffAndPuffTest, RevealedSymbolsEqualToTheMysterysAreNailedAndKept) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    int nailedAfterABlow = 0;
    for (int round = 0; round < 20; ++round) {
        SeedRandom(static_cast<uint32_t>(300 + round));
        m->SetWindow(Start);
        m->EnterHuffAndPuff();
        const int s = m->GetBlowCell(4, 2).symbol;
        bool sawBlowOneEnd = false;
        for (int i = 0; i < 20000 && m->GetFeatureStep() != VideoSlotGallivrin::FeatureStepNone; ++i) {
            driver.Frame();
            if (!sawBlowOneEnd && m->GetBlowIndex() == 1) {
                sawBlowOneEnd = true;
                for (int r = 0; r < 5; ++r)
                    for (int row = 1; row <= 3; ++row) {
                        const GallivrinBlowCell& cell = m->GetBlowCell(r, row);
                        if (cell.state == GallivrinBlowCell::Locked && cell.symbol == s && !(r == 4 && row == 2))
                            ++nailedAfterABlow;
                    }
            }
        }
        const GallivrinProbe::Window end = m->GetWindow();
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                if (m->GetBlowCell(r, row).state == GallivrinBlowCell::Locked) {
                    EXPECT_EQ(end[static_cast<size_t>(row - 1)][static_cast<size_t>(r)], m->GetBlowCell(r, row).symbol);
                }
    }
    EXPECT_GT(nailedAfterABlow, 0);
}

// The developer's instant bonus: no movie, the same three re-draws, the screen paid as its ledger.
TEST(VideoSlotGallivrinHuffAndPuffTest, TheInstantBonusPaysItsScreenLikeTheShownOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(2, 20);
    int64_t recorded = 0;
    for (int round = 1; round <= 10; ++round) {
        SeedRandom(static_cast<uint32_t>(900 + round));
        m->SetWindow(Start);
        const int64_t credits = m->CreditMeter();
        m->SetInstant(true);
        m->EnterHuffAndPuff();
        m->SetInstant(false);
        EXPECT_EQ(m->GetFeatureStep(), VideoSlotGallivrin::FeatureStepNone);
        const GallivrinProbe::Window end = m->GetWindow();
        EXPECT_EQ(end[0][1], W);
        EXPECT_EQ(end[2][3], W);
        for (const auto& row : end)
            for (int s : row)
                EXPECT_TRUE(InT(s) || s == W) << s;
        const int64_t ledger = GallivrinHandLedger::WindowPay(end, 2);
        recorded += ledger;
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->CreditMeter(), credits + ledger);
        EXPECT_EQ(SessionBlock(*m, 112).rounds, round);
        EXPECT_EQ(SessionBlock(*m, 112).total, recorded);
    }
}

// Leaving at each step of the bonus: the blows still to come are played at once and the revealed
// screen is paid once with the triggering spin's lines (paid before the bonus opened); the round is
// in the stored record once, with that win.
TEST(VideoSlotGallivrinHuffAndPuffTest, LeavingAtAnyStepPaysTheRevealedScreenOnce) {
    for (int framesIn : {0, 1, 40, 120, 300, 600, 900}) {
        SCOPED_TRACE(framesIn);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<GallivrinProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 20);
        m->SetWindow(Start);
        m->EnterHuffAndPuff();
        driver.Frame(framesIn);
        const bool running = m->GetFeatureStep() != VideoSlotGallivrin::FeatureStepNone;
        int64_t owed = 0;
        if (!running) {
            owed = m->PendingWin(); // already evaluated: its win counts up
        }
        GallivrinProbe::Window end{};
        m->windowAtLeaving = &end;
        driver.Leave();
        std::vector<uint8_t> record(136, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotGallivrin::GameId, driver.PlayerId(), record.data(), 136, false),
                  136);
        EXPECT_EQ(Get32(record, 112), 1u);
        const int64_t paid = static_cast<int64_t>(Get64(record, 128));
        if (!running) {
            EXPECT_LE(owed, paid);
        }
        // The round's win is the one paid: nothing else was won since the credits went in.
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + paid * cents);
        EXPECT_EQ(Get64(record, 120), static_cast<uint64_t>(paid));
        // What was paid is the revealed screen's hand ledger, and that screen is a finished one.
        EXPECT_EQ(paid, GallivrinHandLedger::WindowPay(end, 1));
        EXPECT_EQ(end[0][1], W);
        EXPECT_EQ(end[2][3], W);
        for (const auto& row : end)
            for (int s : row)
                EXPECT_TRUE(InT(s) || s == W) << s;
    }
}

// Outcome 3 lands the Mystery; leaving while the reels still turn or while the spin's 260 credits
// a credit bet count up (the bonus has not opened) pays the spin and the bonus played at once, once
// each.
TEST(VideoSlotGallivrinHuffAndPuffTest, LeavingBeforeTheBonusOpensPaysTheSpinAndTheBonus) {
    for (bool reelsTurning : {true, false}) {
        SCOPED_TRACE(reelsTurning ? "reels turning" : "win counting up");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<GallivrinProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->fixedOutcomeStops = true;
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_2));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        if (reelsTurning) {
            driver.Frame(2);
            ASSERT_EQ(m->GetPhase(), PhaseSpinning);
        } else {
            for (int i = 0; i < 3000 && m->GetPhase() != PhaseShowingWin; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetPhase(), PhaseShowingWin);
            ASSERT_TRUE(m->CheckExtraFeatureTrigger());
        }
        const int64_t bet = m->GetBetPerLine();
        const int64_t totalBet = bet * m->GetLinesPlayed();
        GallivrinProbe::Window end{};
        m->windowAtLeaving = &end;
        driver.Leave();
        std::vector<uint8_t> record(136, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotGallivrin::GameId, driver.PlayerId(), record.data(), 136, false),
                  136);
        EXPECT_EQ(Get32(record, 112), 1u);
        const int64_t bonus = static_cast<int64_t>(Get64(record, 128));
        EXPECT_EQ(bonus, GallivrinHandLedger::WindowPay(end, bet)) << "the revealed screen's ledger";
        for (const auto& row : end)
            for (int s : row)
                EXPECT_TRUE(InT(s) || s == W) << s;
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (260 * bet - totalBet + bonus) * cents);
        EXPECT_EQ(Get32(record, 0), 1u) << "one spin: the bonus is not one";
    }
}

// The Mystery outside free spins opens the bonus after the spin is settled, through the engine.
TEST(VideoSlotGallivrinHuffAndPuffTest, TheMysteryOpensTheBonusAfterTheSpinsWinAndPaysBoth) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t credits = m->CreditMeter();
    m->fixedOutcomeStops = true;
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_2));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 20000 && m->GetScreen() != ScreenExtraFeature; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetScreen(), ScreenExtraFeature);
    const int64_t bet = m->GetBetPerLine();
    const int64_t totalBet = bet * m->GetLinesPlayed();
    EXPECT_EQ(m->CreditMeter(), credits - totalBet + 260 * bet);
    RunBonusToItsEnd(driver, *m);
    const int64_t ledger = GallivrinHandLedger::WindowPay(m->GetWindow(), bet);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits - totalBet + 260 * bet + ledger);
    EXPECT_EQ(SessionBlock(*m, 112).rounds, 1);
    EXPECT_EQ(SessionBlock(*m, 112).total, ledger);
    EXPECT_EQ(SessionSpins(*m), 1);
}
