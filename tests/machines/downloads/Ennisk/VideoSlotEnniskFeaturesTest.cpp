// The Ennisk features through the engine, paced by the test clock: the multiplier fish at each index
// (its prize and its length), the fishing bonus (its prize, the decoys' texts, the lure clicks and
// the stages), the bonus with missing and too-short movies, the developer's insta-spin, and leaving
// the machine at every stage of both features. The money is checked against a ledger worked out
// here: the triggering windows' line and scatter wins by hand (none for the fish window; five bonus
// symbols pay 50 x the total bet), plus the feature prize read as a multiple of the total bet.
#include "machines/downloads/Ennisk/VideoSlotEnnisk.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Ennisk/EnniskProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

using E = VideoSlotEnnisk;

// Real World stops 3, 0, 0, 0, 3 show the fish pair in row 1 and pay no line:
//   row 1: Fl B B B Fr / row 2: P F5 F5 F5 P / row 3: L1 L L L L1.
constexpr std::array<int, 5> FishStops = {3, 0, 0, 0, 3};
// Real World stops 8, 28, 28, 38, 8: five bonus symbols in row 1, 50 x the total bet, no line pays.
constexpr std::array<int, 5> BonusStops = {8, 28, 28, 38, 8};

bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 60000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

bool BetOnAllLines(EnniskProbe& m, int bet) {
    for (int i = 0; i < 10 && m.GetBetPerLine() != bet; ++i)
        m.DoCommand(CommandBetOne);
    for (int i = 0; i < 50 && m.GetLinesPlayed() != 25; ++i)
        m.DoCommand(CommandSelectLines);
    return m.GetBetPerLine() == bet && m.GetLinesPlayed() == 25;
}

// $20 at a cent (2,000 credits), the spin on `stops` at `bet` a line, until `phase`.
EnniskProbe* SpinInto(HeadlessMachineDriver& driver, const std::array<int, 5>& stops, int bet, int phase) {
    auto* m = driver.Start<EnniskProbe>();
    if (!driver.Load() || !driver.Insert("20") || !BetOnAllLines(*m, bet)) return nullptr;
    m->LandNextSpinsOn(stops);
    if (!driver.Spin()) return nullptr;
    if (!FramesUntil(driver, [m, phase] { return m->GetPhase() == phase; })) return nullptr;
    return m;
}

bool SettleAndCollect(HeadlessMachineDriver& driver, EnniskProbe& m) {
    if (!FramesUntil(driver, [&m] { return m.GetPhase() == PhaseShowingWin || m.GetPhase() == PhaseReady; }))
        return false;
    m.DoCommand(CommandCollect);
    return FramesUntil(driver, [&m] { return m.GetPendingWin() == 0; });
}

// A seed under which the fishing bonus's start draws `prize` for fish 0 and gives some decoy `decoy`.
uint32_t SeedForPrize(int64_t prize, int64_t decoy) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<EnniskProbe>();
    for (uint32_t seed = 1; seed < 20000; ++seed) {
        SeedRandom(seed);
        m->StartBonusGame();
        bool decoyFound = false;
        for (size_t i = 1; i < m->GetFishCount(); ++i)
            decoyFound = decoyFound || m->GetFish(i)->value == decoy;
        if (m->GetFish(0)->value == prize && decoyFound) return seed;
    }
    return 0;
}

// Plays the fishing bonus from the lure choice to the collecting click.
bool PlayFishing(HeadlessMachineDriver& driver, EnniskProbe& m, int lure) {
    m.ClickLure(lure);
    if (m.GetBonusState() != E::EnniskFishingLureChosen) return false;
    if (!FramesUntil(driver, [&m] { return m.GetBonusState() == E::EnniskFishingReadyToCast; })) return false;
    m.ReleaseAtPixel(900, 700);
    if (!FramesUntil(driver, [&m] { return m.GetBonusState() == E::EnniskFishingCaught; })) return false;
    m.ReleaseAtPixel(10, 10);
    return m.GetBonusState() == E::EnniskBonusIdle;
}

} // namespace

// --- the multiplier fish --------------------------------------------------------------------------------

class EnniskFishTest : public ::testing::TestWithParam<int> {};

TEST_P(EnniskFishTest, TheFishPaysTwoToTheIndexTimesTheTotalBet) {
    const int index = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = SpinInto(driver, FishStops, 1, PhaseInGameBonus);
    ASSERT_NE(m, nullptr);
    const int64_t credits = m->GetCredits(); // 2,000 less the bet of 25
    EXPECT_EQ(credits, 2000 - 25);
    EXPECT_EQ(m->GetInGameBonusRow(), 1);
    EXPECT_EQ(m->GetBonusState(), E::EnniskInGameFadeIn);
    EXPECT_EQ(m->InGameTotal(), 0);
    m->SetMultiplierIndex(index);
    const uint64_t start = driver.FrameCount();
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() != PhaseInGameBonus; }));
    // 1000 ms in, a crossing of 3000 ms for each doubling, the last of 3600 ms, 1000 ms out.
    const uint64_t ms = (driver.FrameCount() - start) * driver.GetOptions().frameMs;
    const uint64_t expected = 1000 + 3000 * static_cast<uint64_t>(index) + 3600 + 1000;
    EXPECT_GE(ms, expected);
    EXPECT_LE(ms, expected + 4 * driver.GetOptions().frameMs);
    EXPECT_EQ(m->GetMultiplierLap(), index);
    const int64_t prize = int64_t{25} << index; // at total bet 25: 25, 50, 100, 200, 400
    EXPECT_EQ(m->InGameTotal(), prize);
    ASSERT_TRUE(SettleAndCollect(driver, *m));
    EXPECT_EQ(m->GetCredits(), credits + prize);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), 100000 - 25 + prize);
}

INSTANTIATE_TEST_SUITE_P(Indexes, EnniskFishTest, ::testing::Values(0, 1, 2, 3, 4));

TEST(VideoSlotEnniskFeaturesTest, TheIndexIsTheSecondDrawOfTwo) {
    for (uint32_t seed : {1u, 2u, 3u, 99u}) {
        SeedRandom(seed);
        RandomUInt32();
        const int32_t expected = static_cast<int32_t>(RandomUInt32() % 5);
        SeedRandom(seed);
        EXPECT_EQ(VideoSlotEnnisk::DrawMultiplierIndex(), expected);
    }
}

TEST(VideoSlotEnniskFeaturesTest, TheFishSwimsInsideTheTriggerRow) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = SpinInto(driver, FishStops, 1, PhaseInGameBonus);
    ASSERT_NE(m, nullptr);
    const VarnixRect row1 = m->GetRowStrip(1);
    VarnixRect first{};
    VarnixRect last{};
    m->GetCellRect(first, 0, 1);
    m->GetCellRect(last, 4, 1);
    EXPECT_FLOAT_EQ(row1.x, first.x);
    EXPECT_FLOAT_EQ(row1.y, first.y);
    EXPECT_FLOAT_EQ(row1.x + row1.width, last.x + last.width);
    EXPECT_FLOAT_EQ(row1.height, first.height);
}

// --- the fishing bonus -------------------------------------------------------------------------------------

TEST(VideoSlotEnniskFeaturesTest, FishingAtTotalBetFiftyPaysPrizeFifteenAs750) {
    const uint32_t seed = SeedForPrize(15, 50);
    ASSERT_NE(seed, 0u);
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = SpinInto(driver, BonusStops, 2, PhaseBonusGameTriggered);
    ASSERT_NE(m, nullptr);
    const int64_t credits = m->GetCredits();
    EXPECT_EQ(credits, 2000 - 50);
    SeedRandom(seed);
    m->OpenBonus();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    EXPECT_EQ(m->GetBonusState(), E::EnniskFishingSelectLure);
    ASSERT_EQ(m->GetFishCount(), 9u);
    EXPECT_EQ(m->GetFish(0)->value, 15);
    EXPECT_EQ(m->BonusTotal(), 750);
    ASSERT_NE(m->GetBonusWinText(), nullptr);
    EXPECT_EQ(m->GetBonusWinText()->GetText(), "750");
    bool decoyShown = false;
    for (size_t i = 1; i < m->GetFishCount(); ++i) {
        const BonusFish* fish = m->GetFish(i);
        ASSERT_NE(fish->ValueText(), nullptr);
        EXPECT_EQ(fish->ValueText()->GetText(), std::to_string(fish->value * 50));
        if (fish->value == 50) decoyShown = fish->ValueText()->GetText() == "2500";
    }
    EXPECT_TRUE(decoyShown) << "a decoy of 50 shows 2500";
    // A click between lures 1 and 2 does nothing; lure 6 is taken.
    m->ReleaseAtPixel(200, 330);
    EXPECT_EQ(m->GetBonusState(), E::EnniskFishingSelectLure);
    ASSERT_TRUE(PlayFishing(driver, *m, 6));
    EXPECT_EQ(m->GetChosenLure(), 5);
    EXPECT_EQ(m->GetEndPanelIndex(), 0);
    ASSERT_TRUE(SettleAndCollect(driver, *m));
    // The five bonus symbols (50 x 50) and the prize (15 x 50).
    EXPECT_EQ(m->GetCredits(), credits + 2500 + 750);
}

TEST(VideoSlotEnniskFeaturesTest, ClicksBetweenTheCastAndTheCatchAreIgnored) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = SpinInto(driver, BonusStops, 1, PhaseBonusGame);
    ASSERT_NE(m, nullptr);
    m->ClickLure(2);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == E::EnniskFishingReadyToCast; }));
    m->ReleaseAtPixel(500, 500);
    for (int state = E::EnniskFishingCasting; state <= E::EnniskFishingReelingIn; ++state) {
        SCOPED_TRACE(state);
        ASSERT_TRUE(FramesUntil(driver, [m, state] { return m->GetBonusState() == state; }));
        m->ClickLure(3);
        m->ReleaseAtPixel(10, 10);
        EXPECT_EQ(m->GetBonusState(), state);
        EXPECT_EQ(m->GetChosenLure(), 1);
    }
}

TEST(VideoSlotEnniskFeaturesTest, PrizesAndFishValuesStayInTheirRanges) {
    SeedRandom(5);
    for (int i = 0; i < 20000; ++i) {
        const int64_t value = VideoSlotEnnisk::DrawFishValue();
        EXPECT_TRUE(value == 3 || value == 4 || value == 5 || value == 6 || value == 7 || value == 10 || value == 15 ||
                    value == 25 || value == 30 || value == 50)
            << value;
        const int64_t prize = VideoSlotEnnisk::DrawPrize();
        EXPECT_GE(prize, 2);
        EXPECT_LE(prize, 60);
    }
}

// A movie that will never reach the frame the bite waits for (missing, or shorter) ends the wait: the
// bonus goes on and pays. With a long enough movie the reel-in starts at its fifth frame.
namespace {

struct EnniskMovieCase {
    const char* name;
    int frames;
    bool opens;
};

void PrintTo(const EnniskMovieCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class EnniskMovieTest : public ::testing::TestWithParam<EnniskMovieCase> {};

} // namespace

TEST_P(EnniskMovieTest, TheBiteNeverWaitsOnAMovieThatWillNotCome) {
    const EnniskMovieCase& c = GetParam();
    Platform::SetMovieDecoderFactory([c] { return std::make_unique<ScriptedMovieDecoder>(c.frames, 64, 48, c.opens); });
    {
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        auto* m = SpinInto(driver, BonusStops, 1, PhaseBonusGame);
        ASSERT_NE(m, nullptr);
        const int64_t credits = m->GetCredits();
        const int64_t prize = m->GetFish(0)->value * 25;
        m->ClickLure(1);
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == E::EnniskFishingReadyToCast; }));
        m->ReleaseAtPixel(500, 500);
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == E::EnniskFishingBiting; }));
        ASSERT_TRUE(FramesUntil(
            driver, [m] { return m->GetBonusState() == E::EnniskFishingReelingIn; }, 20000));
        const VarnixBinkVideo* catchMovie = m->GetFish(0)->CatchMovie();
        if (c.opens && c.frames > E::CatchFrame) {
            ASSERT_NE(catchMovie, nullptr);
            EXPECT_GE(catchMovie->GetCurrentFrame(), E::CatchFrame);
        }
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == E::EnniskFishingCaught; }));
        m->ReleaseAtPixel(10, 10);
        ASSERT_TRUE(SettleAndCollect(driver, *m));
        EXPECT_EQ(m->GetCredits(), credits + 50 * 25 + prize);
    }
    Platform::SetMovieDecoderFactory(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Movies, EnniskMovieTest,
                         ::testing::Values(EnniskMovieCase{"missing", 12, false},
                                           EnniskMovieCase{"three frames", 3, true},
                                           EnniskMovieCase{"twelve frames", 12, true}));

// The developer's insta-spin switched on while a feature waits (the trigger of the fish, the lure
// choice of the fishing bonus) plays the feature out at once and pays it with its spin.
TEST(VideoSlotEnniskFeaturesTest, TheInstaSpinPlaysBothFeaturesAtOnce) {
    for (const auto& stops : {FishStops, BonusStops}) {
        const bool fish = stops == FishStops;
        SCOPED_TRACE(fish ? "fish" : "fishing");
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        auto* m = SpinInto(driver, stops, 1, fish ? PhaseInGameBonusTriggered : PhaseBonusGame);
        ASSERT_NE(m, nullptr);
        const size_t logged = driver.LogLines().size();
        m->SetInstaSpin(true);
        driver.Frame(20);
        m->SetInstaSpin(false);
        // The insta-spin goes on spinning after it; the log tells the feature's spin apart.
        const std::string paidText =
            fish ? "Dev Mode: Ennisk multiplier fish paid " : "Dev Mode: Ennisk fishing bonus paid ";
        const std::string countedText = "Dev Mode: win counted up, paid ";
        int64_t prize = -1;
        int64_t counted = -1;
        for (size_t i = logged; i < driver.LogLines().size(); ++i) {
            const std::string& line = driver.LogLines()[i];
            size_t at = line.find(paidText);
            if (prize < 0 && at != std::string::npos) prize = std::stoll(line.substr(at + paidText.size()));
            at = line.find(countedText);
            if (prize >= 0 && counted < 0 && at != std::string::npos)
                counted = std::stoll(line.substr(at + countedText.size()));
        }
        ASSERT_GT(prize, 0);
        // The fish window pays no line; the five bonus symbols pay 50 x 25.
        EXPECT_EQ(counted, fish ? prize : 1250 + prize);
        if (fish) {
            EXPECT_EQ(prize % 25, 0);
        }
    }
}

// --- leaving in the middle --------------------------------------------------------------------------------

class EnniskLeaveFishTest : public ::testing::TestWithParam<int> {};

TEST_P(EnniskLeaveFishTest, LeavingDuringTheFishPaysItOnce) {
    const int state = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = SpinInto(driver, FishStops, 1, state == 0 ? PhaseInGameBonusTriggered : PhaseInGameBonus);
    ASSERT_NE(m, nullptr);
    if (state != 0) {
        ASSERT_TRUE(FramesUntil(driver, [m, state] { return m->GetBonusState() == state; }));
    }
    const int64_t prize = state == 0 ? -1 : int64_t{25} << m->GetMultiplierIndex();
    driver.Leave();
    if (state == 0) {
        // The fish is won with its trigger: leaving opens it and it swims at once, its prize drawn
        // then: 1, 2, 4, 8 or 16 total bets.
        const int64_t won = driver.RealBalanceOnDisk() - (100000 - 25);
        bool aPrize = false;
        for (int index = 0; index <= 4; ++index)
            aPrize = aPrize || won == int64_t{25} << index;
        EXPECT_TRUE(aPrize) << "won " << won;
        return;
    }
    EXPECT_EQ(driver.RealBalanceOnDisk(), 100000 - 25 + prize);
}

INSTANTIATE_TEST_SUITE_P(States, EnniskLeaveFishTest,
                         ::testing::Values(0, E::EnniskInGameFadeIn, E::EnniskInGameLaps, E::EnniskInGameFadeOut));

class EnniskLeaveFishingTest : public ::testing::TestWithParam<int> {};

TEST_P(EnniskLeaveFishingTest, LeavingDuringTheFishingBonusPaysAndRecordsItOnce) {
    const int state = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = SpinInto(driver, BonusStops, 1, state == 0 ? PhaseBonusGameTriggered : PhaseBonusGame);
    ASSERT_NE(m, nullptr);
    int64_t prize = 0;
    if (state != 0) {
        prize = m->GetFish(0)->value * 25;
        if (state >= E::EnniskFishingLureChosen) m->ClickLure(4);
        if (state >= E::EnniskFishingCasting) {
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == E::EnniskFishingReadyToCast; }));
            m->ReleaseAtPixel(500, 500);
        }
        ASSERT_TRUE(FramesUntil(driver, [m, state] { return m->GetBonusState() == state; }));
    }
    driver.Leave();
    std::vector<uint8_t> record(112, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotEnnisk::GameId, driver.PlayerId(), record.data(), 112, false), 112);
    if (state == 0) {
        // The bonus is won with its trigger: leaving opens it and plays it at once, its fish drawn
        // then, worth 2 to 60 total bets.
        prize = static_cast<int64_t>(Get64(record, 104));
        EXPECT_GE(prize, 2 * 25);
        EXPECT_LE(prize, 60 * 25);
    }
    // The five bonus symbols (1,250) and the prize.
    EXPECT_EQ(driver.RealBalanceOnDisk(), 100000 - 25 + 1250 + prize);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), prize);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), prize);
}

INSTANTIATE_TEST_SUITE_P(States, EnniskLeaveFishingTest,
                         ::testing::Values(0, E::EnniskFishingSelectLure, E::EnniskFishingLureChosen,
                                           E::EnniskFishingReadyToCast, E::EnniskFishingCasting,
                                           E::EnniskFishingLureSinking, E::EnniskFishingWaiting, E::EnniskFishingBiting,
                                           E::EnniskFishingReelingIn, E::EnniskFishingCaught));

// The seed of the end-to-end test: in the real program the reels are laid out from draws 8..12 after
// the seed (checked there from the log), and the developer's step spin (each reel lands where it
// stands, no draw) shows that window: three bonus symbols in either world, with no line paying.
TEST(VideoSlotEnniskFeaturesTest, TheEndToEndSeedOpensTheBonusOnAStepSpin) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver::Options o = HeadlessOptions::Drawn().Developer();
        o.moneyWorld = world;
        HeadlessMachineDriver driver(o);
        auto* m = driver.Start<EnniskProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("50"));
        SeedRandom(70);
        for (int i = 0; i < 7; ++i)
            RandomUInt32();
        m->InitReels();
        m->SetStepStops(true);
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(FramesUntil(
            driver, [m] { return m->GetPhase() != PhaseSpinning; }, 2000));
        EXPECT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
        const int expected[5] = {53, 54, 22, 47, 54};
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ((m->GetReelStop(r) + 1) % 64, expected[r]) << r;
        EXPECT_EQ(m->CountSymbolOnReels(VideoSlotEnniskTables::SymbolBonus, false), 3);
        EXPECT_EQ(m->GetBetPerLine() * m->GetLinesPlayed(), 125);
    }
}
