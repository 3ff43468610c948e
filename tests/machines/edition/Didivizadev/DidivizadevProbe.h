#pragma once
// The Didivizadev machine with the hands a test needs: the window's cells set directly, the bet and
// lines, the free-spin state, the pinatas' candy, landing wilds placed by hand, a candy-particle
// stand-in, the reels' end handed to the engine's flow, and every window the evaluation saw.
#include "machines/edition/Didivizadev/VideoSlotDidivizadev.h"

#include "app/PlayerRecord.h"
#include "engine/GUIEvent.h"
#include "machines/edition/Didivizadev/VideoSlotDidivizadevTables.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class DidivizadevProbe : public VideoSlotDidivizadev {
public:
    using VideoSlotDidivizadev::VideoSlotDidivizadev;
    using Window = std::array<std::array<int, 5>, 3>; // rows 1..3 top down, reel by reel

    // One evaluation as the machine made it: the symbols shown, the cells that held a landing wild,
    // the bet and whether it was a free spin.
    struct Evaluated {
        Window shown{};
        std::array<std::array<bool, 5>, 3> wild{};
        int betPerLine = 0;
        int lines = 0;
        bool freeSpin = false;
    };
    std::vector<Evaluated>* evaluated = nullptr;

    void SetWindow(const Window& rows) {
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    int Cell(int reel, int row) const { return GetReel(reel).cells[row].symbol; }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetInFreeSpins(bool on, int left = 0) {
        inFreeSpins_ = on ? 1 : 0;
        freeSpinsLeft_ = left;
    }
    void SetFreeSpinTotal(int64_t credits) { freeSpinTotal_ = credits; }
    void SetInstant(bool on) { instaSpin_ = on ? 1 : 0; }
    void SetChosenPinata(int k) { chosenPinata_ = k; }
    void SetPinataCandies(int k, int candies) {
        for (int c = pinatas_[k].candies; c < candies; ++c)
            CountCandyIn(k);
    }
    void SetParticles(std::unique_ptr<DidivizadevCandyParticles> particles) { candyParticles_ = std::move(particles); }
    void PutWild(int reel, int row, int state) {
        LandingWild wild;
        wild.reel = reel;
        wild.row = row;
        wild.state = state;
        landingWilds_.push_back(wild);
    }
    void ClearWilds() { landingWilds_.clear(); }
    void RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
    }
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    // The candy pick'em or the whack as the engine opens it once its trigger has shown.
    void EnterInGameBonus() {
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        StartInGameBonus();
    }
    uint8_t BonusRounds() const { return bonusRounds_; }
    void SetBonusRounds(uint8_t n) { bonusRounds_ = n; }
    bool RoundPlaysItself() const { return roundPlaysItself_; }

    // The next spins, one entry a spin, land on these stops (row 1), also the free spins played at
    // once as the player leaves (needs developer mode).
    void QueueStops(const std::array<int, 5>& stops, int spins = 1) {
        for (int i = 0; i < spins; ++i)
            queuedStops_.push_back(stops);
    }
    void OnPrepareSpin() override {
        VideoSlotDidivizadev::OnPrepareSpin();
        ++spinsPrepared_;
        landQueued_ = !queuedStops_.empty();
        if (!landQueued_) return;
        landingStops_ = queuedStops_.front();
        queuedStops_.pop_front();
        forcedOutcomeArmed_ = 1;
    }
    int GetForcedStop(int reel) override {
        if (landQueued_) return landingStops_[static_cast<size_t>(reel)];
        return VideoSlotDidivizadev::GetForcedStop(reel);
    }
    // When set, receives the free spins played in the round and every spin begun, once leaving has
    // settled what was owed (the machine is gone when the test reads it).
    std::array<int, 2>* spinsAtLeaving = nullptr;
    void CashOut(bool leaving) override {
        VideoSlotDidivizadev::CashOut(leaving);
        if (!leaving || !spinsAtLeaving) return;
        *spinsAtLeaving = {GetFreeSpinsPlayed(), spinsPrepared_};
        spinsAtLeaving = nullptr;
    }
    int64_t CreditsNow() const { return creditMeter_; }
    using VideoSlotDidivizadev::ClearWins;
    using VideoSlotDidivizadev::SetPhase;

    void EvaluateScatters() override {
        if (evaluated) {
            Evaluated e;
            for (int row = 0; row < 3; ++row) {
                for (int r = 0; r < 5; ++r) {
                    e.shown[static_cast<size_t>(row)][static_cast<size_t>(r)] = liveReels_[r].cells[row + 1].symbol;
                    e.wild[static_cast<size_t>(row)][static_cast<size_t>(r)] = inFreeSpins_ && IsWildCell(r, row + 1);
                }
            }
            e.betPerLine = betPerLine_;
            e.lines = linesPlayed_;
            e.freeSpin = inFreeSpins_ != 0;
            evaluated->push_back(e);
        }
        VideoSlotDidivizadev::EvaluateScatters();
    }

private:
    std::deque<std::array<int, 5>> queuedStops_;
    std::array<int, 5> landingStops_{};
    bool landQueued_ = false;
    int spinsPrepared_ = 0;
};

// Candy particles without a renderer: it knows only the templates it was given, as OGRE knows only
// those its scripts defined, and refuses a name already in use.
class FakeCandyParticles : public DidivizadevCandyParticles {
public:
    explicit FakeCandyParticles(std::vector<std::string> templates, float lifetime = 1.5f)
        : templates_(std::move(templates)), lifetime_(lifetime) {}
    bool Create(const std::string& name, const std::string& templateName, float& lifetimeSeconds) override {
        lifetimeSeconds = 0.0f;
        bool known = false;
        for (const std::string& t : templates_)
            known = known || t == templateName;
        for (const std::string& n : live)
            if (n == name) return false;
        if (!known) return false;
        live.push_back(name);
        ++made;
        lifetimeSeconds = lifetime_;
        return true;
    }
    void Destroy(const std::string& name) override {
        for (size_t i = 0; i < live.size(); ++i) {
            if (live[i] == name) {
                live.erase(live.begin() + static_cast<long>(i));
                ++destroyed;
                return;
            }
        }
    }
    std::vector<std::string> live;
    int made = 0;
    int destroyed = 0;

private:
    std::vector<std::string> templates_;
    float lifetime_;
};

// What the Didivizadev tests share besides the probe: the symbols by short name, a left-button
// release, running frames and the balance on disk.
namespace DidivizadevTesting {

namespace Symbols = VideoSlotDidivizadevTables;
enum : int {
    Bo = Symbols::SymbolBonus,
    Ca = Symbols::SymbolCactus,
    Ci = Symbols::SymbolCandyCircle,
    Po = Symbols::SymbolCandyPop,
    Sq = Symbols::SymbolCandySquare,
    Fc = Symbols::SymbolFirecracker,
    Kz = Symbols::SymbolKazoo,
    Sc = Symbols::SymbolScatter,
    Sh = Symbols::SymbolShaker,
    So = Symbols::SymbolSombraro,
    W = Symbols::SymbolWild
};

inline GUIEvent Released() {
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    return event;
}

template <typename Done> bool FramesUntil(HeadlessMachineDriver& driver, Done done, int frames = 20000) {
    for (int i = 0; i < frames && !done(); ++i)
        driver.Frame();
    return done();
}

} // namespace DidivizadevTesting
