// The Mars capsules through the engine: a paid spin showing the Mars symbol, four losing respins
// that each add a reel, and a fifth respin of all five reels that wins and ends the feature. The
// credits and the record against a ledger worked from the windows that landed.
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"

#include "MordrevikProbe.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/ScriptedMovieDecoder.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace MordrevikTesting;

// The respins land on queued stops (row 1), one entry a respin; the windows that landed are kept.
class CapsuleFlowProbe : public MordrevikProbe {
public:
    using MordrevikProbe::MordrevikProbe;
    std::deque<Stops> respins;
    std::vector<Window> landed;
    std::vector<std::set<int>> respunReels;
    int GetForcedStop(int reel) override {
        if (IsMarsActive() && !respins.empty()) return respins.front()[static_cast<size_t>(reel)];
        return MordrevikProbe::GetForcedStop(reel);
    }
    // The respins take their stops from the queue (the developer's chosen stops, armed again for
    // every step).
    void StartExtraFeature() override {
        forcedOutcomeArmed_ = 1;
        MordrevikProbe::StartExtraFeature();
    }
    // Where the windows that landed are kept as well, to be read once the machine is gone.
    std::vector<Window>* ledger = nullptr;
    void OnReelsStopped() override {
        landed.push_back(GetWindow());
        if (ledger) ledger->push_back(GetWindow());
        if (IsMarsActive()) {
            std::set<int> chosen;
            for (int r = 0; r < 5; ++r)
                if (IsCapsuleReel(r)) chosen.insert(r);
            respunReels.push_back(chosen);
            if (!respins.empty()) respins.pop_front();
        }
        MordrevikProbe::OnReelsStopped();
    }
};

int64_t WindowPay(const std::vector<Payline>& lines, const MordrevikProbe::Window& w, int bet) {
    int64_t pay = 0;
    for (const Payline& line : lines) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r)
            s[static_cast<size_t>(r)] = w[static_cast<size_t>(line.rows[r] - 1)][static_cast<size_t>(r)];
        pay += LinePay(s) * bet;
    }
    int scatters = 0;
    for (const auto& row : w)
        for (int s : row)
            scatters += s == Scatter ? 1 : 0;
    return pay + Pays[Scatter][std::min(std::max(scatters, 1), 5) - 1] * bet * 20;
}

// A losing window with the Mars symbol on reel 5 (stop 27), nothing else starting.
bool FindLosingMarsStops(MordrevikProbe& m, MordrevikProbe::Stops& losing) {
    for (int a = 0; a < 64; ++a)
        for (int b = 0; b < 64; b += 7) {
            losing = {a, b, (a + 20) % 64, (b + 33) % 64, 27};
            m.ShowStops(losing);
            if (m.RunEvaluation() == 0 && !m.InGameBonusTrigger() && !m.BonusTrigger()) return true;
        }
    return false;
}

TEST(VideoSlotMordrevikCapsuleFlowTest, RespinsAddAReelEachUntilOneWinsAndAreNotBetOn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<CapsuleFlowProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int bet = 1;
    m->SetBetAndLines(bet, 20);
    MordrevikProbe::Stops losing{};
    ASSERT_TRUE(FindLosingMarsStops(*m, losing));
    m->ShowStops(losing);
    const MordrevikProbe::Window losingWindow = m->GetWindow();
    ASSERT_EQ(WindowPay(m->GetPaylines(), losingWindow, bet), 0);
    // All five reels at stop 5: BigBen, Eye and Man five of a kind on the rows.
    const MordrevikProbe::Stops winning = {5, 5, 5, 5, 5};
    m->respins = {losing, losing, losing, losing, winning};
    const int64_t creditsBefore = m->CreditMeter();
    m->QueueStops(losing);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(driver.WaitForIdle());

    ASSERT_EQ(m->landed.size(), 6u) << "the paid spin and five respins";
    EXPECT_EQ(m->landed[0], losingWindow);
    for (size_t i = 1; i < 5; ++i)
        EXPECT_EQ(m->landed[i], losingWindow) << i;
    ASSERT_EQ(m->respunReels.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(m->respunReels[i].size(), i + 1) << "one more reel each step";
    const int64_t won = WindowPay(m->GetPaylines(), m->landed[5], bet);
    EXPECT_GE(won, 350);
    EXPECT_EQ(m->CreditMeter(), creditsBefore - 20 * bet + won) << "one bet, the winning respin paid once";
    EXPECT_FALSE(m->IsMarsActive());
    EXPECT_EQ(m->SpinsPrepared(), 1);

    using namespace LittleEndian;
    const std::vector<uint8_t> s = m->SessionBytes();
    ASSERT_EQ(s.size(), 136u);
    const int64_t d = m->GetDenominationValue();
    EXPECT_EQ(Get32(s, 0), 1u) << "one spin";
    EXPECT_EQ(static_cast<int64_t>(Get64(s, 16)), 20 * bet * d) << "one bet";
    EXPECT_EQ(Get32(s, 32), 1u) << "the winning respin";
    EXPECT_EQ(Get32(s, 36), 1u) << "the paid spin lost";
    EXPECT_EQ(static_cast<int64_t>(Get64(s, 72)), won);
    EXPECT_EQ(static_cast<int64_t>(Get64(s, 24)), won * d);
}

// Leaving or closing at each step of the capsules: the paid spin lost, the first respin loses and the
// second (two reels) wins. The capsules are the player's from the paid spin on, so leaving plays them
// out at once: a capsule in flight lands, a respin turning lands, and the capsules go on until the
// winning respin, whose window is paid once; one bet, one spin.
struct CapsuleLeaveCase {
    const char* name;
    // True once the machine stands at the step to leave at.
    std::function<bool(const CapsuleFlowProbe&)> at;
    // Closing the window (Shutdown alone) rather than going back to the lobby.
    bool close;
};

void PrintTo(const CapsuleLeaveCase& c, std::ostream* os) {
    *os << c.name << (c.close ? " (closing)" : "");
}

class MordrevikCapsuleLeavingTest : public ::testing::TestWithParam<CapsuleLeaveCase> {};

TEST_P(MordrevikCapsuleLeavingTest, PaysWhatHasLandedOnce) {
    const CapsuleLeaveCase& c = GetParam();
    // Capsule movies that play (24 frames, about a second), so a capsule can be left while it flies.
    Platform::SetMovieDecoderFactory(
        []() -> std::unique_ptr<Platform::MovieDecoder> { return std::make_unique<ScriptedMovieDecoder>(24, 16, 16); });
    struct Restore {
        ~Restore() { Platform::SetMovieDecoderFactory(nullptr); }
    } restore;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<CapsuleFlowProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int bet = 1;
    m->SetBetAndLines(bet, 20);
    MordrevikProbe::Stops losing{};
    ASSERT_TRUE(FindLosingMarsStops(*m, losing));
    const MordrevikProbe::Stops winning = {5, 5, 5, 5, 5};
    m->ShowStops(winning);
    const MordrevikProbe::Window winningWindow = m->GetWindow();
    m->ShowStops(losing);
    const MordrevikProbe::Window losingWindow = m->GetWindow();
    m->respins = {losing, winning};
    const int64_t cents = m->GetDenominationValue();
    m->QueueStops(losing);
    ASSERT_TRUE(driver.Spin());
    bool reached = false;
    for (int i = 0; i < 20000 && !reached; ++i) {
        driver.Frame();
        reached = c.at(*m);
    }
    ASSERT_TRUE(reached) << "the step was never reached";
    const std::vector<Payline> lines = m->GetPaylines();
    std::vector<MordrevikProbe::Window> ledger = m->landed;
    m->ledger = &ledger;
    if (c.close) m->Shutdown();
    driver.Leave();
    // The last window that landed is the winning respin's: the winning stops on the reels the capsules
    // chose, the losing window on the others.
    ASSERT_EQ(ledger.size(), 3u) << "the paid spin and two respins";
    const MordrevikProbe::Window& last = ledger.back();
    for (int r = 0; r < 5; ++r)
        for (size_t row = 0; row < 3; ++row) {
            const int shown = last[row][static_cast<size_t>(r)];
            EXPECT_TRUE(shown == losingWindow[row][static_cast<size_t>(r)] ||
                        shown == winningWindow[row][static_cast<size_t>(r)]);
        }
    const int64_t won = WindowPay(lines, last, bet);
    EXPECT_GT(won, 0) << "the second respin wins";

    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - 20 * bet) * cents) << "one bet, the respins' wins once";
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(136, driver.PlayerId(), record.data(), 136, false), 136);
    using namespace LittleEndian;
    EXPECT_EQ(Get32(record, 0), 1u) << "one spin";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 16)), 20 * bet * cents) << "one bet";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), won) << "credits won, once";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 24)), won * cents);
    EXPECT_EQ(Get32(record, 32), won > 0 ? 1u : 0u) << "winning spins";
    for (size_t i = 112; i < 136; ++i)
        EXPECT_EQ(record[i], 0u) << i;
}

bool RespinSpinning(const CapsuleFlowProbe& m, size_t landedBefore) {
    return m.IsMarsActive() && m.landed.size() == landedBefore && m.GetPhase() == PhaseSpinning &&
           m.GetScreen() == ScreenReels;
}

const CapsuleLeaveCase CapsuleLeaveCases[] = {
    {"the trigger showing", [](const CapsuleFlowProbe& m) { return m.landed.size() == 1 && !m.IsMarsActive(); }, false},
    {"the first capsule launching",
     [](const CapsuleFlowProbe& m) {
         return m.GetScreen() == ScreenExtraFeature && m.GetBonusState() == VideoSlotMordrevik::CapsuleMoviePlaying &&
                m.landed.size() == 1;
     },
     false},
    {"the first respin spinning", [](const CapsuleFlowProbe& m) { return RespinSpinning(m, 1); }, false},
    {"the second capsule launching",
     [](const CapsuleFlowProbe& m) {
         return m.GetScreen() == ScreenExtraFeature && m.GetBonusState() == VideoSlotMordrevik::CapsuleMoviePlaying &&
                m.landed.size() == 2;
     },
     false},
    {"the winning respin spinning", [](const CapsuleFlowProbe& m) { return RespinSpinning(m, 2); }, false},
    {"the winning respin counted", [](const CapsuleFlowProbe& m) { return m.landed.size() == 3 && !m.IsMarsActive(); },
     false},
    {"the first respin spinning", [](const CapsuleFlowProbe& m) { return RespinSpinning(m, 1); }, true},
    {"the winning respin spinning", [](const CapsuleFlowProbe& m) { return RespinSpinning(m, 2); }, true},
};

INSTANTIATE_TEST_SUITE_P(EachStep, MordrevikCapsuleLeavingTest, ::testing::ValuesIn(CapsuleLeaveCases));

} // namespace
