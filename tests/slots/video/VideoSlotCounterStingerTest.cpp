// The counter stinger the tiered video machines share (PlayCounterStinger): the total-bet guard, the
// free-spin branch each machine chose, the end sound and the counter samples opened again.
#include "slots/video/VideoSlotMachine.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "slots/video/EngineTestMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace EngineTest;

// The test machine with a counter stinger whose tier is recorded: the loop is named after the ratio.
class CounterStingerMachine : public EngineTestMachine {
public:
    using EngineTestMachine::EngineTestMachine;
    using Options = SlotMachineBase::CounterStingerOptions;

    // PlayWinStinger reads this at the moment of the call, so a test assigns it first. Left alone,
    // it holds the shared defaults, which the table writes as Options{}.
    Options options;
    // Gets one entry for each call of the tier callback. An empty list therefore proves that no
    // tier was chosen, and a single entry also proves that the callback did not run twice.
    std::vector<int64_t> ratiosChosen;
    int ownResets = 0;

    // Stands in for a real machine's tier table. The callback writes the ratio into the loop name,
    // so a ratio of 24 leaves "Tier24.ogg" and a test can read the chosen tier back from the
    // counter itself. It leaves playEndSound alone, so any change to that flag comes from the
    // shared body.
    void PlayWinStinger() override {
        PlayCounterStinger(options, [this](int64_t ratio) {
            ratiosChosen.push_back(ratio);
            creditCounter_.loopSoundName = "Tier" + std::to_string(ratio) + ".ogg";
            creditCounter_.endSoundName = "TierEnd.ogg";
            creditCounter_.loopLength = 321.0;
        });
    }
    // A machine's own reset, which keeps sounds of its own: the shared body never calls it.
    void ResetCreditCounter() override {
        // Counts before handing on to the parent's reset, so a virtual call from the shared body
        // would show up as a number above 0.
        ++ownResets;
        EngineTestMachine::ResetCreditCounter();
    }

    const CreditCounterState& Counter() const { return creditCounter_; }
    // Seeds the counter with known names and a state of 0. Afterwards an untouched counter still
    // holds these names, while a state of 1 can only have been set by the stinger.
    void SetCounter(const std::string& loop, const std::string& end, bool endSoundOn) {
        creditCounter_.loopSoundName = loop;
        creditCounter_.endSoundName = end;
        creditCounter_.playEndSound = endSoundOn;
        creditCounter_.state = 0;
    }
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    // Fresh counter samples marked by the music group: the stinger opens its names as effects.
    void MarkCounterSamples() {
        // A sample opened again as an effect leaves the music group, so the group tells a reopened
        // sample from an untouched one even when the object stays the same.
        for (int slot : {SampleCreditCounterLoop, SampleCreditCounterEnd}) {
            samples_[slot] = std::make_unique<VarnixSample>();
            samples_[slot]->OpenStreamString("Marked.ogg", SoundGroupMusic);
        }
    }
    VarnixSample* LoopSample() const { return samples_[SampleCreditCounterLoop].get(); }
    VarnixSample* EndSample() const { return samples_[SampleCreditCounterEnd].get(); }
};

using Options = CounterStingerMachine::Options;

class CounterStingerTest : public EngineFixture {
protected:
    // Builds a separate machine for each case, so no counter, sample or recorded ratio carries
    // over. The machine is loaded before its bet is set, and tests that need another bet replace
    // it afterwards.
    std::unique_ptr<CounterStingerMachine> Make() {
        auto machine = std::make_unique<CounterStingerMachine>(&host);
        machine->ForceLoaded();
        machine->SetBet(2, 25); // a total bet of 50
        return machine;
    }
};

TEST_F(CounterStingerTest, EachMachinesFreeSpinSoundEndSoundAndSamples) {
    // Tier expects the names written by the callback, Engine the default loop name with no end
    // name. AsBefore would mean that the seeded names survived.
    enum Counter { Tier, Engine, AsBefore };
    const struct {
        const char* what;
        Options options;
        bool freeSpins;
        Counter counter; // what the counter holds afterwards
        bool endSoundOn;
        bool loopOpened; // the loop sample opened again (marked samples only)
        bool endOpened;
        // When this is true the two opened columns are not checked, because the loop below moves
        // on after comparing the sample pointers.
        bool fresh; // new sample objects
    } cases[] = {
        {"a base spin", Options{}, false, Tier, true, true, true, false},
        {"a base spin, end sound left as it was", {Options::FreeSpinsChooseTier, false}, false, Tier, false, true,
         true, false},
        {"a base spin with fresh samples", {Options::FreeSpinsEngineCounter, true, true}, false, Tier, true, true,
         true, true},
        {"free spins on the engine's counter", Options{}, true, Engine, false, true, false, false},
        {"free spins on the engine's counter, fresh samples", {Options::FreeSpinsEngineCounter, true, true}, true,
         Engine, false, true, false, true},
        {"free spins on the engine's counter as opened", {Options::FreeSpinsEngineCounterAsOpened}, true, Engine,
         false, false, false, false},
        {"free spins choosing a tier", {Options::FreeSpinsChooseTier}, true, Tier, true, true, true, false},
        {"free spins choosing a tier, end sound left as it was", {Options::FreeSpinsChooseTier, false}, true, Tier,
         false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto machine = Make();
        machine->options = c.options;
        machine->MarkCounterSamples();
        // Kept for comparing addresses and never dereferenced, since a case with fresh samples
        // replaces the object it points to.
        const VarnixSample* loopBefore = machine->LoopSample();
        const VarnixSample* endBefore = machine->EndSample();
        // The end sound starts switched off. A case expecting true therefore shows that the
        // stinger switched it on, and a case named "left as it was" expects this false.
        machine->SetCounter("Before.ogg", "BeforeEnd.ogg", false);
        machine->SetInFreeSpins(c.freeSpins);
        // The pending win is 24 * 50 + 49 = 1249. Divided by the total bet of 50 this gives 24
        // with 49 left over, one short of 25, so rounding up would be caught.
        machine->SetPending(24 * 50 + 49); // 24 total bets, the remainder dropped
        machine->PlayWinStinger();

        if (c.counter == Tier) {
            EXPECT_EQ(machine->ratiosChosen, std::vector<int64_t>{24});
            EXPECT_EQ(machine->Counter().loopSoundName, "Tier24.ogg");
            EXPECT_EQ(machine->Counter().endSoundName, "TierEnd.ogg");
        } else {
            EXPECT_TRUE(machine->ratiosChosen.empty()) << "no tier chosen";
            // The seeded "Before.ogg" must be gone here. The counter was put back to its defaults
            // even though the machine's own reset, counted below, did not run.
            EXPECT_EQ(machine->Counter().loopSoundName, CreditCounterState::DefaultLoopName);
            EXPECT_EQ(machine->Counter().endSoundName, "");
        }
        EXPECT_EQ(machine->Counter().playEndSound, c.endSoundOn);
        EXPECT_EQ(machine->ownResets, 0) << "the engine's reset, called by name";
        EXPECT_EQ(machine->Counter().state, 1) << "the counter sound starts";
        EXPECT_EQ(machine->LoopSample() != loopBefore, c.fresh);
        EXPECT_EQ(machine->EndSample() != endBefore, c.fresh);
        if (c.fresh) continue; // a new sample is in the effects group whether it opened or not
        EXPECT_EQ(machine->LoopSample()->GetGroup(), c.loopOpened ? SoundGroupEffects : SoundGroupMusic);
        EXPECT_EQ(machine->EndSample()->GetGroup(), c.endOpened ? SoundGroupEffects : SoundGroupMusic);
    }
}

TEST_F(CounterStingerTest, NothingWithoutATotalBet) {
    const Options everyOption[] = {Options{},
                                   {Options::FreeSpinsChooseTier, false},
                                   {Options::FreeSpinsEngineCounterAsOpened},
                                   {Options::FreeSpinsEngineCounter, true, true}};
    // The guard has to come before the choice of branch, so each option set is tried in a base
    // spin and in free spins, with either factor of the bet at zero.
    for (const Options& options : everyOption) {
        for (bool freeSpins : {false, true}) {
            // 0 x 25 and 2 x 0 both give a total bet of 0, which could not serve as the divisor of
            // the ratio.
            for (auto [bet, lines] : {std::pair{0, 25}, std::pair{2, 0}}) {
                SCOPED_TRACE(std::to_string(options.freeSpins) + (freeSpins ? " free spins " : " base ") +
                             std::to_string(bet) + " x " + std::to_string(lines));
                auto machine = Make();
                machine->options = options;
                machine->MarkCounterSamples();
                const VarnixSample* loopBefore = machine->LoopSample();
                machine->SetBet(bet, lines);
                machine->SetCounter("Before.ogg", "BeforeEnd.ogg", false);
                machine->SetInFreeSpins(freeSpins);
                // A large win is pending, so the silence checked below comes from the missing
                // total bet and not from having nothing to pay.
                machine->SetPending(100000);
                machine->PlayWinStinger();
                EXPECT_TRUE(machine->ratiosChosen.empty());
                // The seeded values must all survive. A guard placed after the counter reset would
                // leave the default loop name here instead of "Before.ogg".
                EXPECT_EQ(machine->Counter().loopSoundName, "Before.ogg");
                EXPECT_EQ(machine->Counter().endSoundName, "BeforeEnd.ogg");
                EXPECT_FALSE(machine->Counter().playEndSound);
                EXPECT_EQ(machine->Counter().state, 0) << "no counter sound";
                EXPECT_EQ(machine->LoopSample(), loopBefore);
                EXPECT_EQ(machine->LoopSample()->GetGroup(), SoundGroupMusic);
                EXPECT_EQ(machine->EndSample()->GetGroup(), SoundGroupMusic);
            }
        }
    }
}

} // namespace
