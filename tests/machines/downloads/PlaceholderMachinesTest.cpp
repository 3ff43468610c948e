// The placeholder skeleton and its six instances without a window (HeadlessMachineDriver): what sets
// each instance apart, the strips, the line and scatter rules on a pay table of the test's own and
// on the real all-zero one, the forced stops and the spin message against draws of a generator
// seeded here, and the 88-byte statistics record on the temp game root, built and checked byte by
// byte.
#include "app/GameFactory.h"
#include "engine/SpriteAnimation.h"
#include "engine/VarnixRandom.h"
#include "machines/downloads/Amberth/VideoSlotAmberth.h"
#include "machines/downloads/Bellaquin/VideoSlotBellaquin.h"
#include "machines/downloads/Hornvale/VideoSlotHornvale.h"
#include "machines/downloads/Hulbrook/VideoSlotHulbrook.h"
#include "machines/downloads/Ruddlemere/VideoSlotRuddlemere.h"
#include "machines/downloads/Wallomir/VideoSlotWallomir.h"
#include "machines/shared/ExactPayback.h"
#include "progress/StatsRecordLayouts.h"
#include "support/AnimationProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace LE = LittleEndian;

// Symbol indexes as the strips and the pay table use them. The first test below checks that the
// machines give 8 and 9 these roles, and the line and scatter cases rest on that.
constexpr int Wild = 8;
constexpr int Scatter = 9;

// An instance with its protected state in reach of the tests.
template <class Machine> class Probe : public AnimationProbe<Machine> {
public:
    using AnimationProbe<Machine>::AnimationProbe;
    // The count is one-based and the columns are zero-based: three of a kind goes to column 2. A
    // count of 0 would write before the row, so callers pass 1 to 5.
    void SetPay(int symbol, int count, int32_t pay) { this->payTable_[symbol][count - 1] = pay; }
    // Writes the two fields directly, with no credits taken, so a line or a window can be
    // evaluated at a chosen bet without playing a spin.
    void SetBet(int betPerLine, int lines) {
        this->betPerLine_ = betPerLine;
        this->linesPlayed_ = lines;
    }
    // GetForcedStop reads this, so it must be set before the stops are asked for.
    void SetOutcome(int32_t outcome) { this->forcedOutcome_ = outcome; }
};

// The six machines are six different classes, and Probe makes six more. The two functions hide the
// concrete type behind the common base, so one loop can run over all of them.
struct InstanceCase {
    const char* title;
    int32_t gameId;
    std::function<VideoSlotPlaceholder*(HeadlessMachineDriver&)> start;
    // The probe's animation accessor, through the base.
    std::function<const SpriteAnimation&(VideoSlotPlaceholder&, int)> animation;
};

// Builds both functions from the same Machine, which is what keeps them a matching pair.
template <class Machine> InstanceCase Case(const char* title) {
    return {title, Machine::GameId,
            [](HeadlessMachineDriver& d) -> VideoSlotPlaceholder* { return d.Start<Probe<Machine>>(); },
            [](VideoSlotPlaceholder& m, int i) -> const SpriteAnimation& {
                // The cast is unchecked. It holds because the start function of the same case made
                // exactly this Probe; a machine started by another case must not be passed in.
                return static_cast<Probe<Machine>&>(m).Animation(i);
            }};
}

// Built anew on each call. A range-for over the returned vector keeps it alive until the loop
// ends, so the references the tests take into it stay valid.
std::vector<InstanceCase> Instances() {
    return {Case<VideoSlotAmberth>("Amberth"),   Case<VideoSlotRuddlemere>("Ruddlemere"),
            Case<VideoSlotHornvale>("Hornvale"), Case<VideoSlotWallomir>("Wallomir"),
            Case<VideoSlotHulbrook>("Hulbrook"), Case<VideoSlotBellaquin>("Bellaquin")};
}

// Takes a copy and returns it changed. The lambda's parameter is unsigned char because
// std::toupper is undefined for negative values, which a plain char can hold.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// --- what sets each instance apart ------------------------------------------------------------------------

TEST(PlaceholderMachinesTest, EachInstanceHasItsIdNameMovieLayoutAndAn88ByteRecord) {
    // The driver is made inside the loop, so no machine sees state left by the one before it.
    for (const InstanceCase& c : Instances()) {
        SCOPED_TRACE(c.title);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        VideoSlotPlaceholder* m = c.start(driver);
        const std::string title = c.title;
        EXPECT_EQ(m->GetGameId(), c.gameId);
        EXPECT_EQ(m->GetMachineName(), "VideoSlot" + title);
        // The movie's texture and file names follow from the title in capitals: Amberth gives
        // AMBERTH_SYMBOL_B_Bink. The folder in the file's path is the same for all six.
        EXPECT_EQ(std::string(m->GetInstance().movieTexture), Upper(title) + "_SYMBOL_B_Bink");
        EXPECT_EQ(std::string(m->GetInstance().movieFile),
                  "../../Slots/Downloads/Downloads09/Dessimer/Gfx/Symbols/" + Upper(title) + "_SYMBOL_B.bik");
        EXPECT_EQ(m->GetReelCount(), 5);
        EXPECT_EQ(m->GetRows(), 3);
        EXPECT_EQ(m->GetStripLength(), 64);
        EXPECT_EQ(m->GetMaxLines(), 25);
        EXPECT_EQ(m->GetPayChartPages(), 3);
        EXPECT_EQ(m->GetMaxBetPerLine(), 5);
        // The size is known in two places, the record layouts by game id and the machine's own
        // constant. They must agree, and the literal 88 in the next check catches a change made to
        // both at once.
        EXPECT_EQ(GetStatsRecordSize(c.gameId), VideoSlotPlaceholder::StatsRecordSize);
        EXPECT_EQ(VideoSlotPlaceholder::StatsRecordSize, 88);
        // The roles: 8 wild and jackpot, 9 scatter, nothing else.
        EXPECT_TRUE(m->IsWild(Wild));
        EXPECT_FALSE(m->IsWild(Scatter));
        EXPECT_TRUE(m->IsScatter(Scatter));
        EXPECT_EQ(m->GetWildSymbol(), Wild);
        EXPECT_EQ(m->GetJackpotSymbol(), Wild);
        EXPECT_EQ(m->GetScatterSymbol(), Scatter);
        // -1 stands for "no such symbol". The loop below checks the same from the other side: none
        // of the ten indexes answers to a feature role.
        EXPECT_EQ(m->GetBonusGameSymbol(), -1);
        EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
        EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
        for (int s = 0; s < 10; ++s) {
            EXPECT_FALSE(m->IsBonusGameSymbol(s) || m->IsFreeSpinSymbol(s) || m->IsInGameBonusSymbol(s)) << s;
            EXPECT_EQ(m->GetFeatureSymbolSoundName(s), "") << s;
        }
        for (int type = 0; type < 8; ++type)
            EXPECT_EQ(m->GetSoundName(type), "") << type;
        EXPECT_EQ(m->GetReelSpinLoopName(), "");
        EXPECT_EQ(m->GetWinSoundName(), "");
        EXPECT_EQ(m->GetWildWinSoundName(), "");
        EXPECT_EQ(m->GetFreeSpinMusicName(), "");
        EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
    }
}

TEST(PlaceholderMachinesTest, LoadingNamesTheDessimerArtAndTheAnimations) {
    for (const InstanceCase& c : Instances()) {
        SCOPED_TRACE(c.title);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        VideoSlotPlaceholder* m = c.start(driver);
        ASSERT_TRUE(driver.Load());
        // The order is the symbol index, so entry 3 must give PlumBlossom00.png as texture 3.
        // Reordering the names breaks the link between the strips and the pictures.
        const char* symbols[10] = {"TuTuLip",      "SonicBlossom", "FairyBlossom", "PlumBlossom", "TigerBlossom",
                                   "DaverBlossom", "LionBlossom",  "BlueLotus",    "Wild",        "Scatter"};
        for (int s = 0; s < 10; ++s)
            EXPECT_EQ(m->GetTextureName(s), std::string("Dessimer/Gfx/Symbols/") + symbols[s] + "00.png");
        EXPECT_EQ(m->GetTextureName(5), "Dessimer/Gfx/Symbols/DaverBlossom00.png");
        EXPECT_EQ(m->GetTextureName(125), "Dessimer/Gfx/Payglass/Payglass1.jpg");
        EXPECT_EQ(m->GetTextureName(127), "Dessimer/Gfx/Payglass/Payglass3.jpg");
        // The pay chart has three pages, textures 125 to 127. The index after the last page gives
        // an empty name, not a fourth file.
        EXPECT_EQ(m->GetTextureName(128), "");
        EXPECT_EQ(m->GetTextureName(107), "Dessimer/Gfx/LineBetOverlayL.png");
        EXPECT_EQ(m->GetTextureName(108), "Dessimer/Gfx/LineBetOverlayR.png");

        // Animation 0 belongs to symbol 0, and its first frame is the same picture as the symbol's
        // still texture. The frame count is asserted first so that asking for frame 15 stays in
        // range.
        const SpriteAnimation& flipBook = c.animation(*m, 0);
        ASSERT_EQ(flipBook.GetFrameCount(), 16);
        EXPECT_EQ(flipBook.GetFrameName(0), "Dessimer/Gfx/Symbols/TuTuLip00.png");
        EXPECT_EQ(flipBook.GetFrameName(15), "Dessimer/Gfx/Symbols/TuTuLip15.png");
        EXPECT_EQ(flipBook.GetPlayMode(), SpriteAnimationLoop);
        const SpriteAnimation& logo = c.animation(*m, 40);
        ASSERT_EQ(logo.GetFrameCount(), 12);
        EXPECT_EQ(logo.GetFrameName(11), "Dessimer/Gfx/LogoAnim/Logo11.png");
        // The info files count from 1 and run on across the two animations: frame i of animation
        // 41 is file i + 1, frame i of animation 42 is file i + 3.
        const SpriteAnimation& info1 = c.animation(*m, 41);
        const SpriteAnimation& info2 = c.animation(*m, 42);
        ASSERT_EQ(info1.GetFrameCount(), 2);
        ASSERT_EQ(info2.GetFrameCount(), 2);
        EXPECT_EQ(info1.GetFrameName(0), "Dessimer/Gfx/Info/Info01.png");
        EXPECT_EQ(info1.GetFrameName(1), "Dessimer/Gfx/Info/Info02.png");
        EXPECT_EQ(info2.GetFrameName(0), "Dessimer/Gfx/Info/Info03.png");
        EXPECT_EQ(info2.GetFrameName(1), "Dessimer/Gfx/Info/Info04.png");
        EXPECT_EQ(info1.GetFrameDelayMs(), 4000u);
        // Symbols 2..9 have no animation.
        for (int s = 2; s < 10; ++s)
            EXPECT_EQ(c.animation(*m, s).GetFrameCount(), 0) << s;
    }
}

TEST(PlaceholderMachinesTest, TheFiveOwnSampleHandlesLiveFromLoadSoundsToReleaseSounds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Probe<VideoSlotHulbrook>>(); // the driver runs LoadSounds
    // The handles are already there although Load was not called, because starting the machine is
    // enough to fill them.
    for (int i = 0; i < VideoSlotPlaceholder::OwnSampleCount; ++i)
        EXPECT_NE(m->GetOwnSample(i), nullptr) << i;
    // One past the last handle gives null. Together with the loop above this pins the count to
    // five: a sixth sample would have to be both null and not null here.
    EXPECT_EQ(m->GetOwnSample(5), nullptr);
    // Releasing must also clear the stored pointers, since the loop below looks at the handles
    // themselves and a stale pointer would fail it.
    m->ReleaseSounds();
    for (int i = 0; i < VideoSlotPlaceholder::OwnSampleCount; ++i)
        EXPECT_EQ(m->GetOwnSample(i), nullptr) << i;
}

TEST(PlaceholderMachinesTest, TheFactoryBuildsEachInstanceFromItsIdOnceRegistered) {
    // One driver serves all six here, as the factory only needs a host to build a machine on and
    // nothing is started or played.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    for (const InstanceCase& c : Instances()) {
        SCOPED_TRACE(c.title);
        // The checks sit in a lambda, so a failed ASSERT inside it leaves only the lambda and the
        // loop still goes on to the next instance.
        ExpectFactoryRegisteredAtStartUp(c.gameId, [&] {
            std::unique_ptr<VarnixGameClass> game =
                GameFactory::CreateGame(c.gameId, &driver.Host(), nullptr, nullptr, nullptr);
            // The cast only looks at the object. The unique_ptr keeps ownership and destroys the
            // machine when the lambda returns, before the next one is built.
            auto* machine = dynamic_cast<VideoSlotPlaceholder*>(game.get());
            ASSERT_NE(machine, nullptr);
            EXPECT_EQ(machine->GetMachineName(), std::string("VideoSlot") + c.title);
            EXPECT_EQ(machine->GetGameId(), c.gameId);
        });
    }
}

// --- strips ----------------------------------------------------------------------------------------------------

TEST(PlaceholderMachinesTest, TheScatterStandsSixTimesOnReels135OfBothSetsAtLeastFourStopsApart) {
    // The world is set in the options before the machine starts, so the strips are read in that
    // world from the beginning, without a switch.
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<Probe<VideoSlotHulbrook>>();
        ASSERT_EQ(m->GetMoneyWorld(), world);
        for (int reel = 0; reel < 5; ++reel) {
            // Filled in rising stop order, which the gap sum below relies on.
            std::vector<int> at;
            for (int stop = 0; stop < 64; ++stop) {
                const int symbol = m->GetReelStrip(reel, stop);
                EXPECT_TRUE(symbol >= 0 && symbol <= 9) << reel << " " << stop;
                if (symbol == Scatter) at.push_back(stop);
            }
            // The reel index is zero-based, so the odd ones are reels 2 and 4. These must hold no
            // scatter, and the gap check is skipped for them.
            if (reel % 2 == 1) {
                EXPECT_TRUE(at.empty()) << "reel " << reel + 1;
                continue;
            }
            ASSERT_EQ(at.size(), 6u) << "reel " << reel + 1;
            for (size_t i = 0; i < at.size(); ++i) {
                // From the last scatter the next one is the first, across the strip's end. With
                // scatters at 60 and 4 the plain difference is -56, and adding 64 makes it 8. Gaps
                // of at least 4 mean that a window of three rows never shows two scatters on one
                // reel, so three is the most in view.
                const int gap = (at[(i + 1) % at.size()] - at[i] + 64) % 64; // round the strip
                EXPECT_GE(gap, 4) << "reel " << reel + 1 << " after stop " << at[i];
            }
        }
    }
}

TEST(PlaceholderMachinesTest, TheTwoMoneyWorldsHaveTheirOwnStrips) {
    // Two drivers live side by side, so the same stop can be read from both worlds without
    // switching either machine.
    HeadlessMachineDriver real(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* r = real.Start<Probe<VideoSlotHulbrook>>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<Probe<VideoSlotHulbrook>>();
    // Reel 1 stop 10: 0 in the Real World, 7 in the Dream World; reel 5 stop 21: 8 and 6.
    EXPECT_EQ(r->GetReelStrip(0, 10), 0);
    // A differing symbol at the same reel and stop is the proof that the strips are not shared
    // between the worlds.
    EXPECT_EQ(d->GetReelStrip(0, 10), 7);
    EXPECT_EQ(r->GetReelStrip(4, 21), 8);
    EXPECT_EQ(d->GetReelStrip(4, 21), 6);
}

// --- lines and scatters ------------------------------------------------------------------------------------------

struct LineCase {
    // Used for the SCOPED_TRACE, so a failure in the loop names its case.
    const char* name;
    std::array<int32_t, 5> symbols;
    std::vector<std::array<int32_t, 3>> pays; // symbol, count, pay
    int expectedSymbol;                       // -1: no win
    int expectedCount;
    int32_t expectedAmount; // at 5 credits a line
};

TEST(PlaceholderMachinesTest, TheLineWalkOnATestTable) {
    // The expected amounts are the pay times 5 credits. In the first case four of symbol 3 give
    // 250 x 5 = 1250 against 40 x 5 = 200 for the two wilds, and only the better one is recorded.
    // In WildsStandInMidLine the run is four long, so it pays 10 x 5 = 50; the pay of 5 for three
    // is not added.
    const LineCase cases[] = {
        // b = 3 from reel 3, n = 4, the scatter on reel 5 ends the run; w = 2 pays less.
        {"WildWild33Scatter", {Wild, Wild, 3, 3, Scatter}, {{3, 4, 250}, {Wild, 2, 40}}, 3, 4, 1250},
        // The same line when the two leading wilds pay more: w = 2.
        {"LeadingWildsPayMore", {Wild, Wild, 3, 3, Scatter}, {{3, 4, 250}, {Wild, 2, 300}}, Wild, 2, 1500},
        {"ATieGoesToTheLineSymbol", {Wild, Wild, 3, 3, Scatter}, {{3, 4, 250}, {Wild, 2, 250}}, 3, 4, 1250},
        // A wild does not stand in for a scatter: the run ends at reel 1.
        {"ScatterThenWilds", {Scatter, Wild, Wild, Wild, Wild}, {{Wild, 4, 100}, {Scatter, 5, 100}}, -1, 0, 0},
        {"FiveWilds", {Wild, Wild, Wild, Wild, Wild}, {{Wild, 5, 100}}, Wild, 5, 500},
        {"WildsStandInMidLine", {4, Wild, 4, Wild, 2}, {{4, 4, 10}, {4, 3, 5}}, 4, 4, 50},
        {"NoPayNoWin", {5, 5, 5, 5, 5}, {{4, 5, 10}}, -1, 0, 0},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Probe<VideoSlotHulbrook>>();
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One machine runs all the cases. Loading the real table, which is all zeros, wipes the
        // pays of the case before; without it those pays could decide a later line.
        m->LoadPayTable();
        for (const auto& p : c.pays)
            m->SetPay(p[0], p[1], p[2]);
        m->SetBet(5, 25);
        // Clears the record of the case before, so the empty and size checks below speak of this
        // line alone.
        m->ClearWins();
        m->EvaluateLine(std::vector<int32_t>(c.symbols.begin(), c.symbols.end()), 2);
        // A line that pays nothing must leave no record at all, not one with an amount of 0.
        if (c.expectedSymbol < 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindPayline);
        EXPECT_EQ(win.line, 2);
        EXPECT_EQ(win.symbols, std::vector<int32_t>{c.expectedSymbol});
        EXPECT_EQ(win.count, c.expectedCount);
        EXPECT_EQ(win.amount, c.expectedAmount);
    }
    // The text of the first case.
    m->LoadPayTable();
    // The bet of 5 a line set in the loop still holds, so this gives 250 x 5, written with a
    // thousands separator.
    m->SetPay(3, 4, 250);
    m->ClearWins();
    m->EvaluateLine({Wild, Wild, 3, 3, Scatter}, 2);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Line 3 Paid:1,250");
}

TEST(PlaceholderMachinesTest, TheScatterPayIsReadForTheCountInViewOnTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Probe<VideoSlotHulbrook>>();
    // Only these two scatter entries are set and the rest of the table is zero, so no line win can
    // mix into the totals below. Different pays for one and three show which column was read.
    m->SetPay(Scatter, 1, 2);
    m->SetPay(Scatter, 3, 7);
    // Real World stops 4 on reels 1, 3 and 5 put a scatter in row 1 of each; stops 20 show none
    // (reel 1: 5 6 3, reel 3: 5 6 3, reel 5: 5 8 1) and reels 2 and 4 never do.
    const int three[5] = {4, 0, 4, 0, 4};
    const int none[5] = {20, 0, 20, 0, 20};
    // The scatter pays on the whole bet: 2 credits on 25 lines is 50, and 7 x 50 = 350.
    EXPECT_EQ(m->EvaluateStops(three, 2, 25), 7 * 2 * 25);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
    // -1 marks a win that belongs to no payline.
    EXPECT_EQ(m->GetWins()[0].line, -1);
    EXPECT_EQ(m->GetWins()[0].count, 3);
    EXPECT_EQ(m->GetWins()[0].symbols, std::vector<int32_t>{Scatter});
    EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:350");
    // None in view reads the one-of-a-kind column.
    EXPECT_EQ(m->EvaluateStops(none, 2, 25), 2 * 2 * 25);
    // Still a single record although ClearWins was not called between the two evaluations, so
    // EvaluateStops does not add to the wins of the call before.
    ASSERT_EQ(m->GetWins().size(), 1u);
    // The record keeps the true count of 0, even though the pay came from the column for one: 2 x
    // 50 = 100.
    EXPECT_EQ(m->GetWins()[0].count, 0);
}

TEST(PlaceholderMachinesTest, TheRealTablePaysNothingOnAnyCombinationOfEitherWorld) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<Probe<VideoSlotHulbrook>>();
        // Reads all 50 entries, ten symbols by five counts, so a single pay filled in later shows
        // up here by symbol and count.
        for (int s = 0; s < 10; ++s)
            for (int c = 1; c <= 5; ++c)
                EXPECT_EQ(m->GetPay(s, c), 0) << s << " " << c;
        // The exact sum covers 64 to the fifth power, 1,073,741,824 stop combinations, at the
        // highest bet. The combination count is checked beside the total, because a zero win would
        // mean little if part of the stops had been left out.
        const ExactPaybackResult exact = ExactPayback::Compute(ExactPayback::TablesOf(*m, 5, 25));
        EXPECT_EQ(exact.combinations, 64LL * 64 * 64 * 64 * 64);
        EXPECT_EQ(exact.Won(), 0);
        // Five wilds on line 2 and three scatters in view.
        const int wilds[5] = {0, 0, 0, 0, 0};
        // These stops show three scatters, as in the scatter test above, where they paid 350 on a
        // table with pays. Here the same window must give 0.
        const int scatters[5] = {4, 0, 4, 0, 4};
        EXPECT_EQ(m->EvaluateStops(wilds, 5, 25), 0);
        EXPECT_EQ(m->EvaluateStops(scatters, 5, 25), 0);
        EXPECT_TRUE(m->GetWins().empty());
    }
}

TEST(PlaceholderMachinesTest, EverySpinLosesExactlyItsBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Probe<VideoSlotBellaquin>>();
    ASSERT_TRUE(driver.Load());
    // The sum and the loop belong together: 20 spins of 5 x 25 = 125 credits use up the 2,500
    // exactly. Change one and the empty-meter checks at the end no longer hold.
    ASSERT_TRUE(driver.Insert("25")); // 2,500 credits of a cent: twenty max bets
    const int64_t start = m->GetCredits();
    ASSERT_EQ(start, 2500);
    int spins = 0;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(driver.MaxBet()) << "spin " << i + 1; // 5 credits on 25 lines
        // Wins and credits are read only once the machine is idle again, when the spin has been
        // settled.
        ASSERT_TRUE(driver.WaitForIdle());
        ++spins;
        EXPECT_TRUE(m->GetWins().empty());
        // Counted after the spin, so the first pass expects 2500 - 125 = 2375. Checking inside the
        // loop shows which spin first returned something.
        EXPECT_EQ(m->GetCredits(), start - 125 * spins);
    }
    // Nothing ever came back: the meter is empty and takes no further bet.
    EXPECT_EQ(m->GetCredits(), 0);
    EXPECT_FALSE(driver.MaxBet());
}

// --- developer forced stops and the spin message ------------------------------------------------------------------

TEST(PlaceholderMachinesTest, ForcedStopsByDeveloperOutcome) {
    constexpr int R = -1; // one draw: RandomUInt32() & 63
    const std::array<int, 5> table[] = {
        {0, 0, 0, 4, 0}, // outcome 2 (key 1)
        {4, 2, 4, R, 4}, // outcome 3
        {3, 0, 3, 0, R}, // outcome 4
        {R, R, R, R, R}, // outcome 5
        {R, R, R, R, R}, // outcome 6
        {R, R, R, R, R}, // outcome 7
    };
    // The machine starts before any seeding, so numbers drawn while it starts cannot shift the
    // sequence compared below.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Probe<VideoSlotRuddlemere>>();
    for (int outcome = 2; outcome <= 7; ++outcome) {
        SCOPED_TRACE(outcome);
        // The table begins at outcome 2, so outcome 4 is its third row.
        const std::array<int, 5>& row = table[outcome - 2];
        // The expected draws from the same seed.
        SeedRandom(4242);
        std::vector<int> expected;
        // Draws in reel order and only where the row says R. Outcome 3 takes one number, for reel
        // 4; outcome 2 takes none.
        for (int reel = 0; reel < 5; ++reel)
            expected.push_back(row[reel] == R ? static_cast<int>(RandomUInt32() & 63u) : row[reel]);
        // The number that follows the expected draws. It serves as a marker for how far the
        // generator should have moved.
        const uint32_t next = RandomUInt32();
        // Winds the generator back, so the machine gets the very numbers just used for the
        // expected stops.
        SeedRandom(4242);
        m->SetOutcome(outcome);
        // The reels must be asked from left to right. Another order would hand the random numbers
        // to the wrong reels in outcomes 5 to 7.
        for (int reel = 0; reel < 5; ++reel)
            EXPECT_EQ(m->GetForcedStop(reel), expected[reel]) << "reel " << reel;
        // Fails on one draw too many as well as one too few. For outcome 2 the marker is the first
        // number of the seed, so even a draw whose result is thrown away is noticed.
        EXPECT_EQ(RandomUInt32(), next) << "a fixed stop drew a number";
    }
}

TEST(PlaceholderMachinesTest, TheSpinMessageIsGoodLuckAndUsesOneDraw) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Probe<VideoSlotWallomir>>();
    SeedRandom(99);
    // Skips the first number, the one the message is expected to use up.
    RandomUInt32();
    const uint32_t second = RandomUInt32();
    SeedRandom(99);
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    // With no draw in GetSpinMessage the first number would come here, with two draws the third.
    // Only exactly one leaves the second.
    EXPECT_EQ(RandomUInt32(), second);
}

// --- the statistics record -----------------------------------------------------------------------------------

std::vector<uint8_t> StoredRecord(int32_t denomination) {
    // Starts as zeros, so the bytes between the fields written below are 0.
    std::vector<uint8_t> b(88, 0);
    LE::Put32(b, 0, 40);    // bets
    LE::Put64(b, 8, 900);   // largest win
    LE::Put64(b, 16, 2000); // money bet
    LE::Put64(b, 24, 1500); // money won
    LE::Put32(b, 32, 15);   // winning spins
    LE::Put32(b, 36, 25);   // losing spins
    // The denomination index is a 32-bit value at byte 64. The cast lets a case store -1, which
    // goes in as 0xFFFFFFFF.
    LE::Put32(b, 64, static_cast<uint32_t>(denomination));
    LE::Put64(b, 72, 750);        // credits won
    LE::Put32(b, 80, 0x0A0B0C07); // the progress counter, kept whole
    // A mark outside the fields above, used to see whether a merge carries over bytes it does not
    // count with.
    b[84] = 0x5A;
    return b;
}

std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed) {
    // Seeds the shared generator, so the bytes repeat from run to run, but whatever sequence was
    // running before the call is lost.
    SeedRandom(seed);
    std::vector<uint8_t> b(n);
    for (uint8_t& byte : b)
        byte = static_cast<uint8_t>(RandomUInt32());
    return b;
}

std::vector<uint8_t> ReadBack(HeadlessMachineDriver& driver, int gameId, bool dream = false) {
    // Larger than the record, so a file that had grown past 88 bytes would show in the size
    // instead of being cut off.
    std::vector<uint8_t> bytes(200, 0xEE);
    const int read = driver.Stats().ReadStats(gameId, driver.PlayerId(), bytes.data(), 200, dream);
    // A result of zero or less becomes an empty vector. Without the max a negative value would
    // turn into a huge size_t in the resize.
    bytes.resize(static_cast<size_t>(std::max(read, 0)));
    return bytes;
}

TEST(PlaceholderMachinesTest, TheStoredRecordGivesTheDenominationAndADamagedOneGivesZeroLosingNothing) {
    struct StoredCase {
        const char* name;
        std::vector<uint8_t> bytes;
        int expected;
    };
    std::vector<uint8_t> randomHigh = RandomBytes(88, 7);
    // Overwrites the index among the random bytes, so the expected 0 does not depend on what the
    // generator happened to give at byte 64.
    LE::Put32(randomHigh, 64, 0x7F3A2B1C); // whatever else, an index far outside the table
    std::vector<uint8_t> short68 = StoredRecord(4);
    // 68 bytes end right after the index at 64 to 67, so it can still be read; the record cut to
    // 40 ends before it.
    short68.resize(68);
    std::vector<uint8_t> short40 = StoredRecord(4);
    short40.resize(40);
    // The valid indexes run from 0 to 11. 11 and 12 stand on either side of the upper bound and -1
    // lies just under the lower one; anything outside falls back to 0.
    const StoredCase cases[] = {
        {"Index4", StoredRecord(4), 4},          {"Index11", StoredRecord(11), 11},    {"Index12", StoredRecord(12), 0},
        {"IndexMinus1", StoredRecord(-1), 0},    {"Index64", StoredRecord(64), 0},     {"RandomBytes", randomHigh, 0},
        {"ShortButHoldingTheIndex", short68, 4}, {"ShortWithoutTheIndex", short40, 0}, {"Empty", {}, 0},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        // The Empty case writes nothing, so the machine starts with no record, and the read at the
        // end must still find none.
        if (!c.bytes.empty()) {
            // The record has to be stored before Start, because the denomination is checked right
            // after it, before Load.
            ASSERT_EQ(driver.Stats().WriteStats(VideoSlotRuddlemere::GameId, driver.PlayerId(), c.bytes.data(),
                                                static_cast<int>(c.bytes.size()), false),
                      1);
        }
        auto* m = driver.Start<Probe<VideoSlotRuddlemere>>();
        EXPECT_EQ(m->GetDenominationIndex(), c.expected);
        EXPECT_EQ(m->GetRequestedDenomination(), c.expected);
        ASSERT_TRUE(driver.Load());
        driver.Leave(); // no session was opened: the file stays as it was
        // Compared byte for byte with what was stored, so a damaged or short record must be
        // neither repaired nor padded just by visiting the machine.
        EXPECT_EQ(ReadBack(driver, VideoSlotRuddlemere::GameId), c.bytes);
    }
}

TEST(PlaceholderMachinesTest, ASessionMergesIntoTheStored88ByteRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    // Index 0 is the cent, so credits and the money fields count in the same unit and the sums
    // below need no conversion.
    const std::vector<uint8_t> stored = StoredRecord(0);
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotHulbrook::GameId, driver.PlayerId(), stored.data(), 88, false), 1);
    auto* m = driver.Start<Probe<VideoSlotHulbrook>>();
    ASSERT_TRUE(driver.Load());
    // 10 gives 1,000 credits, enough for the three bets of 125.
    ASSERT_TRUE(driver.Insert("10"));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    }
    // Looked at before cashing out, while the session is still open.
    ASSERT_NE(m->GetSessionStats(), nullptr);
    EXPECT_EQ(m->GetSessionStatsSize(), 88);
    // Closes the session, after which the merged record is read back from the store.
    ASSERT_TRUE(driver.CashOut());
    const std::vector<uint8_t> after = ReadBack(driver, VideoSlotHulbrook::GameId);
    ASSERT_EQ(after.size(), 88u);
    // The ledger: three spins of 125 credits of a cent, nothing won.
    EXPECT_EQ(LE::Get32(after, 0), 40u + 3);
    EXPECT_EQ(LE::Get64(after, 8), 900u);
    // 2000 + 3 x 125 = 2375. The money won and the winning spins stay as stored, since nothing was
    // paid.
    EXPECT_EQ(LE::Get64(after, 16), 2000u + 3 * 125);
    EXPECT_EQ(LE::Get64(after, 24), 1500u);
    EXPECT_EQ(LE::Get32(after, 32), 15u);
    EXPECT_EQ(LE::Get32(after, 36), 25u + 3);
    EXPECT_EQ(LE::Get32(after, 64), 0u);
    EXPECT_EQ(LE::Get64(after, 72), 750u);
    EXPECT_EQ(LE::Get32(after, 80), 0x0A0B0C07u);
    // The mark set in StoredRecord survives, so the merge starts from the stored bytes and does
    // not build a fresh record.
    EXPECT_EQ(after[84], 0x5A);
    // Another placeholder keeps a file of its own.
    EXPECT_TRUE(ReadBack(driver, VideoSlotBellaquin::GameId).empty());
}

TEST(PlaceholderMachinesTest, AMoneyWorldSwitchBringsTheOtherStripsAndTheOtherWorldsDenomination) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    // The two records differ only in the index, so a wrong denomination below can only come from
    // reading the other world's record.
    const std::vector<uint8_t> real = StoredRecord(1);
    const std::vector<uint8_t> dream = StoredRecord(3);
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotHulbrook::GameId, driver.PlayerId(), real.data(), 88, false), 1);
    // The last argument picks the world the record is stored under. Both use the same game id and
    // player.
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotHulbrook::GameId, driver.PlayerId(), dream.data(), 88, true), 1);
    auto* m = driver.Start<Probe<VideoSlotHulbrook>>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 1);
    EXPECT_EQ(m->GetReelStrip(0, 10), 0);
    // One call must change both strips and denomination. Were only one of them to follow, the
    // machine would play one world's reels with the other's setting.
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetRequestedDenomination(), 3);
    EXPECT_EQ(m->GetReelStrip(0, 10), 7);
    // Going back must bring 1 and the first strips again, which shows that the switch reads the
    // values anew in both directions.
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), RealWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 1);
    EXPECT_EQ(m->GetReelStrip(0, 10), 0);
    // Nothing was played: both files are as they were.
    EXPECT_EQ(ReadBack(driver, VideoSlotHulbrook::GameId, false), real);
    EXPECT_EQ(ReadBack(driver, VideoSlotHulbrook::GameId, true), dream);
}

} // namespace
