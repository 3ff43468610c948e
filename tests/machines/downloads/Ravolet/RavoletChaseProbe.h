#pragma once
// The Ravolet machine with the hands the free-spin tests need besides RavoletFeatureProbe's: every
// line evaluation as it was made (the window, the free-spin flag, the prisoner's cell and bonus, the
// spin of the round), every cop chase as it set off (the spin, the cops' cells, the prisoner's), the
// chase's features started and run directly, the cop list filled, and the round's spin count.
#include "engine/GUIEvent.h"
#include "tests/machines/downloads/Ravolet/RavoletFeatureProbe.h"

#include <utility>
#include <vector>

class RavoletChaseProbe : public RavoletFeatureProbe {
public:
    using RavoletFeatureProbe::RavoletFeatureProbe;

    // Whether the last chase of the probe deleted last caught the prisoner (a round ends only so).
    static bool& LastChaseCaught() {
        static bool caught = false;
        return caught;
    }
    ~RavoletChaseProbe() override { LastChaseCaught() = IsPrisonerCaught(); }

    struct Evaluation {
        Window window{};
        bool freeSpin = false;
        int markedReel = -1, markedRow = -1, bonus = 0;
        bool markedShown = false;
        int played = 0;
    };
    struct Chase {
        int played = 0;
        std::vector<std::pair<int, int>> cops; // lane, row
        std::pair<int, int> prisoner;
        bool caught = false;
    };

    // Every evaluation of the lines since the last clear (free spins and base spins).
    static std::vector<Evaluation>& Evaluations() {
        static std::vector<Evaluation> all;
        return all;
    }
    static std::vector<Chase>& Chases() {
        static std::vector<Chase> all;
        return all;
    }
    static void ClearRecords() {
        Evaluations().clear();
        Chases().clear();
    }

    void EvaluatePaylines() override {
        Evaluation e;
        e.window = GetWindow();
        e.freeSpin = inFreeSpins_ != 0;
        e.markedReel = markedReel_;
        e.markedRow = markedRow_;
        e.markedShown = markedCellShown_;
        e.bonus = markedCellBonus_;
        e.played = freeSpinsPlayed_;
        Evaluations().push_back(e);
        RavoletFeatureProbe::EvaluatePaylines();
    }
    void StartExtraFeature() override {
        RavoletFeatureProbe::StartExtraFeature();
        if (featureKind_ == RavoletChase) RecordChase();
    }
    // The features started as the dispatch starts them, and their updates.
    void StartIntro() { StartChaseIntro(); }
    void StartMove() { StartPrisonerMove(); }
    void StartChaseOnly() { VideoSlotRavolet::StartCopChase(); }
    bool Caught() const { return IsPrisonerCaught(); }
    // `count` cops in the list (their cells are drawn when the next chase sets off).
    void FillCops(int count) { cops_.assign(static_cast<size_t>(count), RavoletCopRunner{}); }
    void SetFreeSpinsPlayed(int played) { freeSpinsPlayed_ = played; }
    void SetPrisonerCell(int lane, int row) {
        prisoner_.lane = lane;
        prisoner_.row = row;
        markedReel_ = lane;
        markedRow_ = row;
    }
    // The running prisoner put on his end at once (he arrives on the next update).
    void LandPrisonerOn(int lane, int row) {
        const VarnixPoint cell = GetLayout().cellCentres[lane][row];
        SetPrisonerCell(lane, row);
        prisoner_.x = prisoner_.xEnd = cell.x;
        prisoner_.y = prisoner_.yEnd = cell.y;
    }
    bool IsChaseDueFlag() const { return chaseDue_; }
    uint32_t NowInState() const { return GetTimeInState(); }

private:
    void RecordChase() {
        Chase c;
        c.played = freeSpinsPlayed_;
        for (const RavoletCopRunner& cop : cops_)
            c.cops.emplace_back(cop.lane, cop.row);
        c.prisoner = {prisoner_.lane, prisoner_.row};
        c.caught = IsPrisonerCaught();
        Chases().push_back(c);
    }
};

// Row-1 stops of a base spin with three scatters and the free-spin pair, all in row 1.
constexpr RavoletChaseProbe::Stops ScattersAndPair{19, 23, 38, 23, 15};

// A left-button release on the panel named `panel`, as the GUI passes it to the machine.
inline void Click(RavoletChaseProbe& m, const char* panel) {
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    event.controlName = panel;
    VideoSlotRavolet::GUIEventCallback(&m, event);
}
