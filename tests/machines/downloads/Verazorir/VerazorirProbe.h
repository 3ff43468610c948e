#pragma once
// The Verazorir machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the reel-stop sounds, the trucking bonus opened as the engine opens it, clicks at the
// trucks, the roads and the buttons, the clock moved on and the bonus updated, the road events and the
// trucks' cargo set, and the transition's and movies' ends reached at once.
#include "machines/downloads/Verazorir/VideoSlotVerazorir.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

class VerazorirProbe : public FiveReelVideoProbe<VideoSlotVerazorir> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotVerazorir::PlayVoice;
    using VideoSlotVerazorir::SetPhase;

    // The machine's own developer-outcome table, past the probe's landing hands.
    int TableStop(int reel) { return VideoSlotVerazorir::GetForcedStop(reel); }
    // The reel stops as the engine stops it: the leftmost still moving.
    void StopReel(int reel) {
        reelDueToStop_ = reel;
        PlayReelStopSound(reel);
    }
    void ResetLandingCount() { featureStopSoundCount_ = 0; }
    void ClearOwnSounds() {
        ownSoundsPlayed_.Clear();
        voicesPlayed_.Clear();
        moviesPlayed_.Clear();
    }

    // The bonus as the engine opens it once its trigger has shown.
    void EnterBonus() { EnterBonusGameNow(); }
    void SetState(int32_t state) { bonusState_ = state; }
    void SetEvent(int node, int32_t event) {
        roadNodes_[node].event = event;
        roadNodes_[node].movie = VideoSlotVerazorirTables::EventMovies[event];
        roadNodes_[node].plaque = VideoSlotVerazorirTables::EventPlaques[event];
    }
    // Every random position's event set to one.
    void SetAllEvents(int32_t event) {
        for (int n = 0; n < VideoSlotVerazorirTables::NodeCount; ++n)
            if (n != VideoSlotVerazorirTables::Headquarters && n != VideoSlotVerazorirTables::Finish)
                SetEvent(n, event);
    }
    void SetCargo(int truck, int64_t cargo) { truckCargo_[truck] = cargo; }
    void SetBust(bool pending, float point) {
        bustPending_ = pending ? 1 : 0;
        bustPoint_ = point;
    }
    float TruckProgress() { return truckTween_.GetProgress(); }
    VarnixPoint TruckAt() const { return VarnixPoint{truckTween_.x, truckTween_.y}; }
    // The centre of a rectangle of the 1024 x 768 basis, normalised.
    static VarnixPoint Centre(const float (&r)[4]) {
        return VarnixPoint{(r[0] + r[2] / 2) / 1024.0f, (r[1] + r[3] / 2) / 768.0f};
    }
    void ClickAt(const VarnixPoint& p) { OnBonusClick(p.x, p.y); }
    void ClickTruck(int truck) { ClickAt(Centre(VideoSlotVerazorirTables::ButtonRects[truck])); }
    void ClickLeft() { ClickAt(Centre(VideoSlotVerazorirTables::ButtonRects[VideoSlotVerazorirTables::LeftButton])); }
    void ClickRight() { ClickAt(Centre(VideoSlotVerazorirTables::ButtonRects[VideoSlotVerazorirTables::RightButton])); }
    void ClickNode(int node) { ClickAt(Centre(VideoSlotVerazorirTables::NodeRects[node])); }
    void ClickNowhere() { OnBonusClick(0.99f, 0.01f); }
    // The clock moved on by ms, then one update with the mouse in a corner.
    void Step(uint32_t ms) {
        Platform::AdvanceTestClock(ms);
        UpdateTruckBonus(0.99f, 0.01f);
    }
    void StepWithMouseAt(uint32_t ms, const VarnixPoint& p) {
        Platform::AdvanceTestClock(ms);
        UpdateTruckBonus(p.x, p.y);
    }

    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    bool HasFontsAndTexts() const {
        return truckerLogFont_ && awardFont_ && cargoText_ && logText_ && awardText_ && bonusMovie_;
    }
    const SpriteAnimation& Animation(int symbol) const { return animations_[symbol]; }
    int TriggerRunNow() { return TriggerRun(); }
    void PlayRoadMovieForTest(int32_t movie) { PlayRoadMovie(movie, false); }
};

namespace VerazorirTesting {

namespace V = VideoSlotVerazorirTables;
using VV = VideoSlotVerazorir;

// A window that pays nothing and starts nothing (no run of two of a symbol that pays two, no scatter,
// no Bonus, no WILD).
const VerazorirProbe::Window Quiet = {
    {{V::SymbolTires, V::SymbolPatrolLogo, V::SymbolInterstateSign, V::SymbolCB, V::SymbolCoffee},
     {V::SymbolCoffee, V::SymbolTires, V::SymbolPatrolLogo, V::SymbolInterstateSign, V::SymbolCB},
     {V::SymbolInterstateSign, V::SymbolCB, V::SymbolCoffee, V::SymbolPatrolLogo, V::SymbolTires}}};

// A run of `run` Bonus symbols on row 2 (line 1) from reel 1, nothing paid.
inline VerazorirProbe::Window BonusRunOnLineOne(int run) {
    VerazorirProbe::Window w = Quiet;
    for (int r = 0; r < run; ++r)
        w[1][static_cast<size_t>(r)] = V::SymbolBonus;
    return w;
}

// The player's stored record of the machine in one money world, through the real store.
inline std::vector<uint8_t> ReadVerazorirRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(VV::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(VV::GameId, driver.PlayerId(), record.data(), VV::StatsRecordSize, dream),
              VV::StatsRecordSize);
    return record;
}

// The generator's draws worked apart from the machine: the reference Mersenne Twister from the seed.
struct HandDraws {
    explicit HandDraws(uint32_t seed) : twister(seed) {}
    uint32_t Next() { return static_cast<uint32_t>(twister()); }
    std::mt19937 twister;
};

// The bonus opened with the generator seeded: the 35 road events, then the trucks dealt by 100
// exchanges of two. Returns the hand-worked deal of the cargo values `base` (in truck order) for that
// seed, the events drawn into `events`.
inline std::vector<int64_t> HandDeal(uint32_t seed, std::vector<int64_t> base, std::vector<int32_t>* events = nullptr) {
    HandDraws draws(seed);
    const int32_t eventOf[5] = {0, 1, 2, 4, 5};
    for (int n = 0; n < 35; ++n) {
        const int32_t e = eventOf[draws.Next() % 5];
        if (events) events->push_back(n == 22 ? 3 : n == 34 ? 6 : e);
    }
    for (int k = 0; k < 100; ++k) {
        const uint32_t i = draws.Next() % 5;
        const uint32_t j = draws.Next() % 5;
        std::swap(base[i], base[j]);
    }
    return base;
}

// The sign of the position just reached played out: past its hold, no movie or voice in tests.
inline void PastTheSign(VerazorirProbe& m) {
    m.Step(1001);
}

// Drives to `node` from the route choice: the click, the leg to its end, the sign played out.
inline void DriveTo(VerazorirProbe& m, int node) {
    m.ClickNode(node);
    ASSERT_EQ(m.GetBonusState(), VV::TruckDriving);
    // At 0.05 units a second no leg on the map takes 20 seconds.
    for (int k = 0; k < 40 && m.GetBonusState() == VV::TruckDriving; ++k)
        m.Step(500);
    ASSERT_EQ(m.GetBonusState(), VV::TruckSignShown);
    ASSERT_EQ(m.GetCurrentNode(), node);
    PastTheSign(m);
}

// From the opened bonus, both instruction plaques clicked away and `truck` chosen.
inline void ChooseTruck(VerazorirProbe& m, int truck) {
    m.Step(800); // the transition up
    ASSERT_EQ(m.GetBonusState(), VV::TruckFirstInstructions);
    m.ClickNowhere();
    m.ClickNowhere();
    ASSERT_EQ(m.GetBonusState(), VV::TruckSelect);
    m.ClickTruck(truck);
    ASSERT_EQ(m.GetBonusState(), VV::TruckRouteChoice);
}

// A whole bonus by clicks at `bet` a line on 25 lines: every road clear, truck 0 carrying `cargo`, the
// first roads to the finish, Keep at the headquarters, the award screen clicked away and the spin
// settled. Returns whether the bonus went back to idle.
inline bool PlayBonusDelivering(HeadlessMachineDriver& driver, VerazorirProbe& m, int bet, int64_t cargo) {
    m.SetWindow(BonusRunOnLineOne(3));
    m.SetBetAndLines(bet, 25);
    m.EnterBonus();
    if (m.GetBonusState() != VV::TruckOpening) return false;
    m.SetAllEvents(V::EventClearRoad);
    m.SetCargo(0, cargo);
    ChooseTruck(m, 0);
    for (int leg = 0; leg < 10 && m.GetBonusState() == VV::TruckRouteChoice; ++leg) {
        int32_t roads[3];
        if (m.RouteCandidates(roads) == 0) return false;
        DriveTo(m, roads[0]);
        if (m.GetBonusState() == VV::TruckSwapChoice) m.ClickRight();
        if (m.GetBonusState() == VV::TruckClearRoad) m.Step(501);
    }
    if (m.GetBonusState() != VV::TruckDelivered) return false;
    m.ClickNowhere();
    m.Step(800);
    m.Step(501);
    if (!driver.WaitForIdle()) return false;
    return m.GetBonusState() == VV::TruckIdle;
}

} // namespace VerazorirTesting
