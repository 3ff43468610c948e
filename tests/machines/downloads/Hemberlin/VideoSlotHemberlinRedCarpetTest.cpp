// The Hemberlin red carpet: rolled out by the carpet symbol on reel 5 in its row for three spins, paid
// from that spin on as "Celebrity Pays:" wins of the carpet row's celebrities, extended without moving,
// gone at the start of the spin that uses its last spin; the flashes, award texts and sounds of the
// reels' stops, the flash sound's single draw, and the Bonus symbols' landing sounds.
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Hemberlin/HemberlinProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace HemberlinTesting;

namespace {

// The "Celebrity Pays:" wins of the list, in order: (reel, row, symbol, amount).
struct CelebrityPay {
    int reel, row, symbol, amount;
    bool operator==(const CelebrityPay& o) const {
        return reel == o.reel && row == o.row && symbol == o.symbol && amount == o.amount;
    }
};
std::vector<CelebrityPay> CelebrityPays(const HemberlinProbe& m) {
    std::vector<CelebrityPay> pays;
    for (const WinRecord& w : m.GetWins()) {
        if (w.kind != WinKindCellList) continue;
        EXPECT_EQ(w.line, -1);
        EXPECT_EQ(w.count, 1);
        EXPECT_EQ(w.text, "Celebrity Pays:" + FormatMoney(w.amount, MoneyFormatUnitsNoSymbol));
        EXPECT_EQ(w.cells.size(), 1u);
        if (w.cells.empty() || w.symbols.empty()) continue;
        pays.push_back({w.cells[0].reel, w.cells[0].row, w.symbols[0], w.amount});
    }
    return pays;
}

// A loaded machine at 1 credit on 25 lines (a total bet of 25), the carpet symbol of its spins counted
// as the reels stop.
HemberlinProbe* Loaded(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<HemberlinProbe>();
    EXPECT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    return m;
}

// One spin as the engine makes it: its start, the window, every reel's stop, its evaluation.
void Spin(HemberlinProbe& m, const HemberlinProbe::Window& w) {
    m.BeginSpin();
    m.SetWindow(w);
    m.StopAllReels();
    m.RunEvaluation();
}

} // namespace

// A carpet symbol in row 2 of reel 5 with Dorv in row 2 of reels 1 and 3: the carpet rolls out there for
// three spins; that spin already pays both Dorvs (4 x 25 each), with no award text (the carpet came with
// reel 5). Zirra in row 3 pays nothing.
TEST(VideoSlotHemberlinRedCarpetTest, TheCarpetRollsOutInItsRowAndPaysItsSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Loaded(driver);
    m->ClearOwnSounds();
    Spin(*m, {{{Blackmail, Logo, Map, Blackmail, Logo}, {M1, Disguise, M1, Mag, RC}, {Logo, F2, Disguise, Logo, Disguise}}});
    EXPECT_EQ(m->GetCarpetSpinsLeft(), 3);
    EXPECT_EQ(m->GetCarpetRow(), 2);
    EXPECT_EQ(CelebrityPays(*m), (std::vector<CelebrityPay>{{0, 2, M1, 100}, {2, 2, M1, 100}}));
    EXPECT_EQ(m->GetAwardTextCount(), 0u);
    const std::vector<int>& played = m->GetOwnSoundsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), H::SampleRedCarpetTrig), 1);
    EXPECT_EQ(std::count(played.begin(), played.end(), H::SampleRedCarpetLoop), 1);
    EXPECT_EQ(std::count(played.begin(), played.end(), H::SampleStar), 0);
    EXPECT_TRUE(m->GetVoicesPlayed().empty());
}

// On the next spin Lornette in row 2 of reel 4: as reel 4 stops a flash movie, an award text of 3 x 25,
// a flash sound, one of her first eight voice lines and the star; at the end a "Celebrity Pays:75". The
// award rises and is done within about a second and a half of the reel screen.
TEST(VideoSlotHemberlinRedCarpetTest, ACelebrityUnderTheCarpetFlashesAndRisesAsItsReelStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Loaded(driver);
    m->SetCarpet(3, 2);
    m->BeginSpin();
    EXPECT_EQ(m->GetCarpetSpinsLeft(), 2);
    m->SetWindow({{{Blackmail, Logo, Map, Blackmail, Logo}, {Map, Disguise, Mag, F1, Map}, {Logo, Blackmail, Disguise, Logo, Disguise}}});
    for (int r = 0; r < 3; ++r)
        m->StopReel(r);
    EXPECT_EQ(m->GetAwardTextCount(), 0u);
    m->ClearOwnSounds();
    SeedRandom(31);
    const uint32_t flash = RandomUInt32() % 3;
    const uint32_t line = (RandomUInt32() & 7) + 1;
    SeedRandom(31);
    m->StopReel(3);
    ASSERT_EQ(m->GetAwardTextCount(), 1u);
    EXPECT_EQ(m->GetAwardText(0).amount, 75);
    EXPECT_FALSE(m->GetAwardText(0).colon);
    ASSERT_NE(m->FlashMovie(3, 2), nullptr);
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<int>{H::SampleCarpetFlashFirst + static_cast<int>(flash), H::SampleStar}));
    EXPECT_EQ(m->GetVoicesPlayed(), (std::vector<std::string>{Sounds + "HemberlinLornette" + std::to_string(line) + ".ogg"}));
    m->StopReel(4);
    EXPECT_EQ(m->GetAwardTextCount(), 1u);
    m->RunEvaluation();
    EXPECT_EQ(CelebrityPays(*m), (std::vector<CelebrityPay>{{3, 2, F1, 75}}));
    driver.Frame(150);
    EXPECT_EQ(m->GetAwardTextCount(), 0u);
    EXPECT_EQ(m->GetCarpetAwardsShown(), 75);
    EXPECT_EQ(m->GetBonusGameTotal(), 0) << "the award texts leave the bonus round's total alone";
}

// Each reel is judged by itself: with the carpet on row 1, Zirra and the two Tulvics there pay (1, 2 and
// 2 total bets) and the Lornettes of row 3 nothing; with the carpet on row 3 the Lornettes pay and the
// rest nothing.
TEST(VideoSlotHemberlinRedCarpetTest, OnlyTheCarpetRowOfEachReelPays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Loaded(driver);
    m->SetCarpet(2, 1);
    m->MarkCarpetApplied();
    m->SetWindow({{{F2, M2, Map, Blackmail, M2}, {M1, Disguise, Mag, Mag, Map}, {F1, F1, Disguise, Logo, Disguise}}});
    m->RunEvaluation();
    EXPECT_EQ(CelebrityPays(*m), (std::vector<CelebrityPay>{{0, 1, F2, 25}, {1, 1, M2, 50}, {4, 1, M2, 50}}));
    m->SetCarpet(2, 3);
    m->RunEvaluation();
    EXPECT_EQ(CelebrityPays(*m), (std::vector<CelebrityPay>{{0, 3, F1, 75}, {1, 3, F1, 75}}));
}

// A carpet symbol while a carpet is out adds three spins, in another row too, and moves nothing; the
// trigger sound plays again.
TEST(VideoSlotHemberlinRedCarpetTest, AFurtherCarpetAddsThreeSpinsAndMovesNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Loaded(driver);
    m->SetCarpet(2, 2);
    m->ClearOwnSounds();
    Spin(*m, {{{Blackmail, Logo, Map, Blackmail, RC}, {Map, Disguise, Mag, Mag, Map}, {Logo, Blackmail, Disguise, Logo, Disguise}}});
    EXPECT_EQ(m->GetCarpetSpinsLeft(), 4) << "one used at the start, three added";
    EXPECT_EQ(m->GetCarpetRow(), 2);
    const std::vector<int>& played = m->GetOwnSoundsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), H::SampleRedCarpetTrig), 1);
    EXPECT_EQ(std::count(played.begin(), played.end(), H::SampleRedCarpetLoop), 0);
}

// With one carpet spin left the next spin's start takes the carpet away: that spin pays no celebrity,
// and its reels flash nothing.
TEST(VideoSlotHemberlinRedCarpetTest, TheSpinThatUsesTheLastCarpetSpinPaysNone) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Loaded(driver);
    m->SetCarpet(1, 2);
    Spin(*m, {{{Blackmail, Logo, Map, Blackmail, Logo}, {M1, F1, M2, F2, Map}, {Logo, Blackmail, Disguise, Logo, Disguise}}});
    EXPECT_EQ(m->GetCarpetSpinsLeft(), 0);
    EXPECT_TRUE(CelebrityPays(*m).empty());
    EXPECT_EQ(m->GetAwardTextCount(), 0u);
}

// Four spins through the engine on developer stops at 1 credit on 25 lines: the carpet's spin pays
// Lornette and Dorv (75 + 100), the next two Lornette (75 each), the fourth nothing; the credits end
// 100 bets down and 325 up, each spin's win counted once.
//   spin 1, stops 30 16 47 60 20: rows Blackmail Blackmail Zirra Scatter Map / Logo Lornette Magazine
//     Dorv RedCarpet / Blackmail Zirra Tulvic Tulvic Disguise: no line or scatter win;
//   spins 2 to 4, stops 58 49 13 34 55: rows Zirra Disguise Magazine Tulvic Logo / Lornette Magazine Map
//     Disguise Magazine / Scatter Blackmail Lornette Logo Dorv: no line or scatter win, Lornette in row 2
//     of reel 1 (and in row 3 of reel 3, which pays nothing).
TEST(VideoSlotHemberlinRedCarpetTest, ThroughTheEngineTheCarpetPaysThreeSpinsOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HemberlinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t start = m->GetCredits();
    const std::vector<int64_t> expected = {175, 75, 75, 0};
    for (int spin = 0; spin < 4; ++spin) {
        SCOPED_TRACE(spin);
        m->QueueStops(spin == 0 ? HemberlinProbe::Stops{30, 16, 47, 60, 20} : HemberlinProbe::Stops{58, 49, 13, 34, 55});
        m->SetBetAndLines(1, 25);
        ASSERT_TRUE(driver.Spin());
        const int64_t before = m->GetCredits();
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->GetCredits() - before, expected[static_cast<size_t>(spin)]);
        EXPECT_EQ(m->GetCarpetSpinsLeft(), spin == 3 ? 0 : 3 - spin);
    }
    EXPECT_EQ(m->GetCredits(), start - 100 + 325);
}

// Each spin's stops are priced as play paid them, with the carpet as the spin met it: on the machine
// that played them, and on a fresh one given that carpet (SpinPriceState). On a fresh machine with no
// carpet out only the first spin's stops pay their celebrities: they roll the carpet out themselves.
// The spins are those of the test above.
TEST(VideoSlotHemberlinRedCarpetTest, EachSpinsStopsArePricedWithTheCarpetTheyMeet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HemberlinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    VideoSlotHemberlin fresh(&driver.Host());
    std::vector<WinRecord> played;
    std::vector<int64_t> carpet;
    m->WatchSpinEvaluations([&](const SlotMachineBase& evaluated, const std::vector<WinRecord>& wins) {
        played = wins;
        carpet = dynamic_cast<const VideoSlotHemberlin&>(evaluated).GetSpinPriceState();
    });
    const std::vector<int64_t> expected = {175, 75, 75, 0};
    for (int spin = 0; spin < 4; ++spin) {
        SCOPED_TRACE(spin);
        const HemberlinProbe::Stops stops =
            spin == 0 ? HemberlinProbe::Stops{30, 16, 47, 60, 20} : HemberlinProbe::Stops{58, 49, 13, 34, 55};
        m->QueueStops(stops);
        m->SetBetAndLines(1, 25);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(driver.WaitForIdle());
        const int shown[5] = {stops[0], stops[1], stops[2], stops[3], stops[4]};
        EXPECT_EQ(m->EvaluateStops(shown, 1, 25), expected[static_cast<size_t>(spin)]);
        EXPECT_EQ(m->GetWins(), played);
        EXPECT_EQ(m->GetCarpetSpinsLeft(), spin == 3 ? 0 : 3 - spin) << "the carpet is left as it was";
        fresh.SetSpinPriceState(carpet);
        EXPECT_EQ(fresh.EvaluateStops(shown, 1, 25), expected[static_cast<size_t>(spin)]);
        EXPECT_EQ(fresh.GetWins(), played);
        fresh.SetSpinPriceState({0, 0});
        EXPECT_EQ(fresh.EvaluateStops(shown, 1, 25), spin == 0 ? 175 : 0);
    }
    m->WatchSpinEvaluations(nullptr);
}

// The developer's features off keep no carpet from one spin to the next: the carpet the first spin's
// stops roll out pays their celebrities, and the spins after it pay none.
TEST(VideoSlotHemberlinRedCarpetTest, WithTheFeaturesOffACarpetPaysOnlyTheSpinThatRollsItOut) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HemberlinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetFeaturesOff(true);
    const std::vector<int64_t> expected = {175, 0, 0};
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        m->QueueStops(spin == 0 ? HemberlinProbe::Stops{30, 16, 47, 60, 20}
                                : HemberlinProbe::Stops{58, 49, 13, 34, 55});
        m->SetBetAndLines(1, 25);
        const int64_t before = m->GetCredits();
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->GetCredits() - before, expected[static_cast<size_t>(spin)] - 25);
    }
}

// Bonus symbols landing: reel 1 plays the first sound, reel 3 with reels 1 and 3 the second, reel 5 with
// all three the third, each with the landing movie in its cell; with reel 3 empty, reels 3 and 5 play
// nothing.
TEST(VideoSlotHemberlinRedCarpetTest, BonusSymbolsLandWithTheirThreeSounds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Loaded(driver);
    m->SetWindow({{{B, Logo, Map, Blackmail, Logo}, {Map, Disguise, Mag, Mag, Map}, {Logo, Blackmail, Disguise, Logo, B}}});
    m->ClearOwnSounds();
    m->StopAllReels();
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<int>{H::SampleBonusTrigFirst}));
    m->SetWindow({{{B, Logo, Map, Blackmail, Logo}, {Map, Disguise, B, Mag, Map}, {Logo, Blackmail, Disguise, Logo, B}}});
    m->ClearOwnSounds();
    m->StopAllReels();
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<int>{H::SampleBonusTrigFirst, H::SampleBonusTrigFirst + 1, H::SampleBonusTrigFirst + 2}));
    ASSERT_NE(m->LandingMovie(0, 1), nullptr);
    ASSERT_NE(m->LandingMovie(2, 2), nullptr);
    ASSERT_NE(m->LandingMovie(4, 3), nullptr);
}

// The flash sound is one draw among those not playing: with the first two playing it is the third, and
// the draw after it is the next value of the generator; with all three playing, the draw among all three.
TEST(VideoSlotHemberlinRedCarpetTest, TheFlashSoundIsOneDrawAmongTheSilentOnes) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    for (int n = 1; n <= 3; ++n)
        options.soundFiles.push_back("Slots/Downloads/Downloads10/Hemberlin/Sounds/HemberlinCarpetFlashTrig" +
                                     std::to_string(n) + ".ogg");
    HeadlessMachineDriver driver(options);
    auto* m = Loaded(driver);
    m->SetFlashPlaying(0, true);
    m->SetFlashPlaying(1, true);
    SeedRandom(8);
    RandomUInt32();
    const uint32_t after = RandomUInt32();
    SeedRandom(8);
    EXPECT_EQ(m->DrawFlashSound(), 2);
    EXPECT_EQ(RandomUInt32(), after);
    m->SetFlashPlaying(2, true);
    for (uint32_t seed : {8u, 9u, 10u}) {
        SeedRandom(seed);
        const uint32_t expected = RandomUInt32() % 3;
        RandomUInt32();
        const uint32_t next = RandomUInt32();
        SeedRandom(seed);
        EXPECT_EQ(m->DrawFlashSound(), static_cast<int>(expected));
        RandomUInt32();
        EXPECT_EQ(RandomUInt32(), next) << "one draw only";
    }
    m->SetFlashPlaying(0, false);
    m->SetFlashPlaying(2, false);
    SeedRandom(11);
    const uint32_t pick = RandomUInt32() % 2;
    SeedRandom(11);
    EXPECT_EQ(m->DrawFlashSound(), pick == 0 ? 0 : 2);
}
