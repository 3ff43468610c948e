// The tiered win stinger: the tier by the spin's win in total bets, the counter loop drawn never twice
// in a row, the samples opened again only on a new name, and nothing without a bet.
#include "machines/shared/TieredWinStinger.h"
#include "slots/video/EngineTestMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace EngineTest;

// Each tier has its own loop name and loop length (900, 600 and 300 ms), so an assertion can tell
// which tier was chosen. The small tier and the counter loops share Stinger.ogg as their end, and
// the single entry in the list of counter ends serves all four loops.
WinStingerSounds TestSounds() {
    return WinStingerSounds{
        "Large.ogg",     900.0, "LargeEnd.ogg", "Small.ogg", 600.0, "Stinger.ogg", NumberedSoundNames("Count", 4),
        {"Stinger.ogg"}, 300.0};
}

// Gives the tests access to the counter state, the sample slots and the free spins flag, and feeds
// the base class the test sounds through the overridden getter.
class StingerMachine : public TieredWinStinger<EngineTestMachine> {
public:
    using TieredWinStinger::TieredWinStinger;
    WinStingerSounds sounds = TestSounds();

    const CreditCounterState& Counter() const { return creditCounter_; }
    // Changes only the names the counter remembers and opens nothing, so a test can decide which
    // names the next stinger will find already in place.
    void SetCounterNames(const std::string& loop, const std::string& end) {
        creditCounter_.loopSoundName = loop;
        creditCounter_.endSoundName = end;
    }
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    // The sample tests open and inspect these two slots directly, so both must hold an object
    // before LoopSample() and EndSample() are dereferenced.
    void MakeCounterSamples() {
        samples_[SampleCreditCounterLoop] = std::make_unique<VarnixSample>();
        samples_[SampleCreditCounterEnd] = std::make_unique<VarnixSample>();
    }
    VarnixSample* LoopSample() { return samples_[SampleCreditCounterLoop].get(); }
    VarnixSample* EndSample() { return samples_[SampleCreditCounterEnd].get(); }

protected:
    // Hands out a reference to the public member, so the tests compare against the very list the
    // machine plays from.
    const WinStingerSounds& GetWinStingerSounds() const override { return sounds; }
};

class TieredWinStingerTest : public EngineFixture {
protected:
    std::unique_ptr<StingerMachine> Make() {
        auto machine = std::make_unique<StingerMachine>(&host);
        machine->ForceLoaded();
        machine->MakeCounterSamples();
        machine->SetBet(2, 25); // a total bet of 50
        return machine;
    }
};

TEST(NumberedSoundNamesTest, NumbersFromOne) {
    EXPECT_EQ(NumberedSoundNames("Dir/Loop", 3),
              (std::vector<std::string>{"Dir/Loop1.ogg", "Dir/Loop2.ogg", "Dir/Loop3.ogg"}));
    // A count of zero gives an empty list, not a list with one unnumbered name.
    EXPECT_TRUE(NumberedSoundNames("Loop", 0).empty());
}

TEST(ChooseWinStingerTest, TierByTheWinInTotalBets) {
    const WinStingerSounds sounds = TestSounds();
    // The ratios sit on both sides of each limit: 24 still takes a counter loop and 25 the small
    // tier, 99 is still small and 100 is large.
    const struct {
        int64_t ratio;
        const char* loop; // nullptr: one of the counter loops
        const char* end;
        double loopMs;
    } cases[] = {{0, nullptr, "Stinger.ogg", 300.0},        {1, nullptr, "Stinger.ogg", 300.0},
                 {24, nullptr, "Stinger.ogg", 300.0},       {25, "Small.ogg", "Stinger.ogg", 600.0},
                 {99, "Small.ogg", "Stinger.ogg", 600.0},   {100, "Large.ogg", "LargeEnd.ogg", 900.0},
                 {5000, "Large.ogg", "LargeEnd.ogg", 900.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        // Seeding twice with the same value reads the first number ahead and then rewinds the
        // generator. A later RandomUInt32() that returns `first` again proves that nothing was
        // drawn in between.
        SeedRandom(11);
        const uint32_t first = RandomUInt32();
        SeedRandom(11);
        CreditCounterState counter;
        counter.playEndSound = false;
        // -1 matches no index, so the very first draw is accepted whatever it is and must equal
        // first % 4.
        int32_t last = -1;
        ChooseWinStinger(counter, c.ratio, sounds, last);
        EXPECT_EQ(counter.endSoundName, c.end);
        EXPECT_EQ(counter.loopLength, c.loopMs);
        EXPECT_FALSE(counter.playEndSound) << "the end sound is the caller's to switch on";
        if (c.loop) {
            EXPECT_EQ(counter.loopSoundName, c.loop);
            EXPECT_EQ(last, -1) << "the tiers above the counter loops leave the last one alone";
            EXPECT_EQ(RandomUInt32(), first) << "and draw nothing";
        } else {
            // The index counts from 0 and the file names from 1: a remainder of 2 leaves 2 in
            // `last` and picks Count3.ogg.
            EXPECT_EQ(last, static_cast<int32_t>(first % 4));
            EXPECT_EQ(counter.loopSoundName, "Count" + std::to_string(first % 4 + 1) + ".ogg");
        }
    }
}

TEST(ChooseWinStingerTest, AnEndPerCounterLoopGoesWithItsLoop) {
    WinStingerSounds sounds = TestSounds();
    // With as many ends as loops, the drawn index selects both: index 0 gives Count1.ogg with
    // End1.ogg. With the single end of TestSounds() the pairing could not be seen.
    sounds.counterEnds = NumberedSoundNames("End", 4);
    SeedRandom(5);
    int32_t last = -1;
    for (int i = 0; i < 200; ++i) {
        // A fresh counter each round means both names must come from this call; only `last`
        // carries over.
        CreditCounterState counter;
        ChooseWinStinger(counter, 3, sounds, last);
        EXPECT_EQ(counter.loopSoundName, "Count" + std::to_string(last + 1) + ".ogg");
        EXPECT_EQ(counter.endSoundName, "End" + std::to_string(last + 1) + ".ogg");
    }
}

// The draw is RandomUInt32() % count, drawn again while it equals the last: the same generator calls
// the machines made with their own copies, so seeded games keep their sounds.
TEST(DrawCounterLoopTest, NeverTheSameTwiceInARowWithTheSameDraws) {
    for (uint32_t count : {2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(count);
        SeedRandom(1000 + count);
        std::vector<int32_t> drawn;
        int32_t last = -1;
        for (int i = 0; i < 5000; ++i) {
            const int32_t pick = DrawCounterLoop(count, last);
            // `last` is both input and output: the call reads the previous pick from it and stores
            // the new one, so callers need not update it themselves.
            ASSERT_EQ(pick, last);
            drawn.push_back(pick);
        }
        std::set<int32_t> seen(drawn.begin(), drawn.end());
        // As many different values as `count`, with 0 the smallest and count - 1 the largest,
        // leaves no gap and nothing out of range: for 4 the set must be 0, 1, 2, 3.
        EXPECT_EQ(seen.size(), count);
        EXPECT_EQ(*seen.begin(), 0);
        EXPECT_EQ(*seen.rbegin(), static_cast<int32_t>(count) - 1);
        // Replays the same seed with the rule written out. One extra or missing generator call
        // would shift the draws that follow, so this checks the number of calls as well as the
        // picks.
        SeedRandom(1000 + count);
        int32_t previous = -1;
        for (size_t i = 0; i < drawn.size(); ++i) {
            int32_t n = static_cast<int32_t>(RandomUInt32() % count);
            while (n == previous)
                n = static_cast<int32_t>(RandomUInt32() % count);
            ASSERT_EQ(drawn[i], n) << "draw " << i;
            ASSERT_NE(n, previous) << "draw " << i;
            previous = n;
        }
    }
}

TEST(DrawCounterLoopTest, ASingleLoopIsAlwaysThatOne) {
    SeedRandom(3);
    // Starting at 0 is the hard case: any number % 1 is 0, so drawing again until the pick differs
    // from the last would never end.
    int32_t last = 0;
    EXPECT_EQ(DrawCounterLoop(1, last), 0);
    EXPECT_EQ(last, 0);
}

TEST_F(TieredWinStingerTest, TierByTheWinInTotalBets) {
    auto machine = Make();
    // The wins are in credits against a total bet of 50, and the remainder is dropped: 24 * 50 +
    // 49 = 1249 is still 24 bets, and 4999 is still 99.
    const struct {
        int64_t win;
        const char* loop; // nullptr: one of the counter loops
        const char* end;
        double loopMs;
    } cases[] = {{1, nullptr, "Stinger.ogg", 300.0},
                 {24 * 50 + 49, nullptr, "Stinger.ogg", 300.0},
                 {25 * 50, "Small.ogg", "Stinger.ogg", 600.0},
                 {99 * 50 + 49, "Small.ogg", "Stinger.ogg", 600.0},
                 {100 * 50, "Large.ogg", "LargeEnd.ogg", 900.0},
                 {1000 * 50, "Large.ogg", "LargeEnd.ogg", 900.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.win);
        machine->SetPending(c.win);
        machine->PlayWinStinger();
        if (c.loop)
            EXPECT_EQ(machine->Counter().loopSoundName, c.loop);
        else
            EXPECT_EQ(machine->Counter().loopSoundName, machine->sounds.counterLoops[machine->GetLastCounterLoop()]);
        EXPECT_EQ(machine->Counter().endSoundName, c.end);
        EXPECT_EQ(machine->Counter().loopLength, c.loopMs);
        // ChooseWinStinger leaves this flag alone; PlayWinStinger is the caller that switches it
        // on.
        EXPECT_TRUE(machine->Counter().playEndSound);
        EXPECT_EQ(machine->Counter().state, 1) << "the counter sound starts";
    }
}

TEST_F(TieredWinStingerTest, NeverTheSameCounterLoopTwiceInARow) {
    auto machine = Make();
    // 10 credits on a bet of 50 are 0 whole bets, so each round lands in the counter loop tier.
    machine->SetPending(10);
    SeedRandom(77);
    std::string previous;
    std::set<std::string> heard;
    for (int i = 0; i < 2000; ++i) {
        machine->PlayWinStinger();
        const std::string loop = machine->Counter().loopSoundName;
        ASSERT_NE(loop, previous) << "spin " << i;
        previous = loop;
        heard.insert(loop);
    }
    // The loop names differ from one another, so equal sizes mean that each loop was heard at
    // least once.
    EXPECT_EQ(heard.size(), machine->sounds.counterLoops.size());
}

// A sample is opened again only when its name changed; an empty name opens nothing. The samples are
// marked by opening them in the music group: the stinger opens its names in the effects group.
TEST_F(TieredWinStingerTest, OpensASampleAgainOnlyOnANewName) {
    auto machine = Make();
    ASSERT_NE(machine->LoopSample(), nullptr);
    ASSERT_NE(machine->EndSample(), nullptr);
    // Loop and end are compared separately. In the second case the loop is already Small.ogg and
    // stays as it is, while the end goes from LargeEnd.ogg to Stinger.ogg and is opened. In the
    // first free spins case the end name does change, but to an empty one, so its sample keeps the
    // mark.
    const struct {
        const char* what;
        const char* loopBefore;
        const char* endBefore;
        int64_t win;
        bool freeSpins;
        bool loopOpened;
        bool endOpened;
    } cases[] = {
        {"the same large names", "Large.ogg", "LargeEnd.ogg", 100 * 50, false, false, false},
        {"large to small: the end is shared", "Small.ogg", "LargeEnd.ogg", 25 * 50, false, false, true},
        {"small to large", "Small.ogg", "Stinger.ogg", 100 * 50, false, true, true},
        {"a counter loop after the small one", "Small.ogg", "Stinger.ogg", 10, false, true, false},
        {"free spins: the engine's loop, no end", "Large.ogg", "LargeEnd.ogg", 10, true, true, false},
        {"free spins again", CreditCounterState::DefaultLoopName, "", 10, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        machine->SetCounterNames(c.loopBefore, c.endBefore);
        // Marking has to come before PlayWinStinger, and it must be repeated for each case because
        // an earlier one may have moved the sample to the effects group.
        machine->LoopSample()->OpenStreamString("Marked.ogg", SoundGroupMusic);
        machine->EndSample()->OpenStreamString("Marked.ogg", SoundGroupMusic);
        machine->SetInFreeSpins(c.freeSpins);
        machine->SetPending(c.win);
        machine->PlayWinStinger();
        EXPECT_EQ(machine->LoopSample()->GetGroup(), c.loopOpened ? SoundGroupEffects : SoundGroupMusic);
        EXPECT_EQ(machine->EndSample()->GetGroup(), c.endOpened ? SoundGroupEffects : SoundGroupMusic);
        if (c.freeSpins) {
            EXPECT_EQ(machine->Counter().loopSoundName, CreditCounterState::DefaultLoopName);
            EXPECT_EQ(machine->Counter().endSoundName, "");
        }
    }
}

TEST_F(TieredWinStingerTest, NothingWithoutATotalBet) {
    auto machine = Make();
    // Either factor being zero makes the total bet zero, leaving nothing to divide the win by. The
    // last case shows that free spins do not bring in the engine's loop then either.
    const struct {
        int bet;
        int lines;
        bool freeSpins;
    } cases[] = {{0, 25, false}, {2, 0, false}, {0, 0, false}, {0, 25, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bet) + " x " + std::to_string(c.lines));
        machine->SetBet(c.bet, c.lines);
        machine->SetInFreeSpins(c.freeSpins);
        machine->SetCounterNames("Before.ogg", "BeforeEnd.ogg");
        machine->LoopSample()->OpenStreamString("Marked.ogg", SoundGroupMusic);
        machine->EndSample()->OpenStreamString("Marked.ogg", SoundGroupMusic);
        // This must be a copy: Counter() returns a reference, and comparing the live state with
        // itself would always pass.
        const CreditCounterState before = machine->Counter();
        SeedRandom(9);
        const uint32_t first = RandomUInt32();
        SeedRandom(9);
        // With a bet of 50 these wins would reach the lowest and the highest tier, so neither end
        // of the scale gets past the missing bet.
        for (int64_t win : {int64_t{1}, int64_t{100000}}) {
            machine->SetPending(win);
            machine->PlayWinStinger();
        }
        EXPECT_EQ(RandomUInt32(), first) << "no draw";
        EXPECT_EQ(machine->Counter().loopSoundName, before.loopSoundName);
        EXPECT_EQ(machine->Counter().endSoundName, before.endSoundName);
        EXPECT_EQ(machine->Counter().loopLength, before.loopLength);
        EXPECT_EQ(machine->Counter().playEndSound, before.playEndSound);
        EXPECT_EQ(machine->Counter().state, before.state);
        // The machine is shared by all the cases, so -1 here also means that none of the earlier
        // ones drew a loop.
        EXPECT_EQ(machine->GetLastCounterLoop(), -1);
        EXPECT_EQ(machine->LoopSample()->GetGroup(), SoundGroupMusic);
        EXPECT_EQ(machine->EndSample()->GetGroup(), SoundGroupMusic);
    }
}

} // namespace
