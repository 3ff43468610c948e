// VideoSlotOmbrathe: the train reels. Each visible row is a train of cars, one symbol a car, that runs
// through the tunnels and stops with one car under each column; the top train runs to the left, the
// middle one to the right and the bottom one to the left. A spin appends cars to every train whose
// last five carry the row's results and lets the trains run until those cars stand under the
// columns; as a train arrives the engine's cells of its row take the landed symbols, so everything
// after the spin reads the engine's cells.
#include "app/SettingsClass.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"
#include "machines/downloads/Ombrathe/VideoSlotOmbratheTrainTables.h"
#include "platform/Clock.h"
#include "slots/common/SlotMachineBaseInternals.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace T = VideoSlotOmbratheTables;
namespace TT = VideoSlotOmbratheTrainTables;

namespace {

// The new car is fully visible with no fade pending. The symbol is not checked here; DrawTrains
// skips a car whose symbol is out of range.
ReelCell ShownCar(int symbol, uint32_t now) {
    ReelCell car;
    car.symbol = symbol;
    car.state = CellShown;
    car.stateStart = now;
    car.stateDuration = 0;
    return car;
}

// Only state and timing change, so the car keeps its symbol. A length of 0 is allowed: FadeDone
// then reports the fade as complete at once.
void StartCarFade(ReelCell& car, int state, int ms, uint32_t now) {
    car.state = state;
    car.stateStart = now;
    car.stateDuration = ms;
}

// How far a fading car's fade has run, 0..1 (a fade of no length has run its course).
float FadeDone(const ReelCell& car, uint32_t now) {
    if (car.stateDuration <= 0) return 1.0f;
    // 75 ms into a 300 ms fade gives 0.25. The clamp holds the result at 1 when the fade is drawn
    // after its time has passed. The unsigned subtraction stays right when the millisecond clock
    // wraps.
    return std::clamp(static_cast<float>(now - car.stateStart) / static_cast<float>(car.stateDuration), 0.0f, 1.0f);
}

// A fade whose time has passed ends shown or hidden.
void EndFadeWhenDone(ReelCell& cell, uint32_t now) {
    if (cell.state != CellFadingIn && cell.state != CellFadingOut) return;
    // The comparison is strict: a 300 ms fade is still fading at 300 ms, where FadeDone already
    // gives 1, and ends at 301. A negative length is raised to 0 first, since the cast would turn
    // it into a huge one.
    if (now - cell.stateStart > static_cast<uint32_t>(std::max(cell.stateDuration, 0)))
        cell.state = cell.state == CellFadingIn ? CellShown : CellHidden;
}

// Takes the zero-based train index, not the visible row, which counts from 1.
bool IsMiddle(int train) {
    return train == TT::MiddleTrain;
}

} // namespace

// --- where the cars stand ----------------------------------------------------------------------------------

float VideoSlotOmbrathe::CarX(const TrainRow& train, int row, int car) {
    const float along = static_cast<float>(car) * TT::CarPitch;
    // In pixels of the 1024 wide screen, car 2 at position 0 stands at 300 - 88 = 212 on a
    // left-running train, the first column, and at 1112 - 300 = 812 on the middle one, the last
    // column. Higher car numbers stand further right on the outer trains and further left on the
    // middle train, so later cars enter from the side the train comes from.
    return IsMiddle(row) ? train.position + TT::RightTrainOffset - along : along - train.position - TT::LeftTrainOffset;
}

// Finds the index of the car that belongs to a reel and a visible row (1-based), or -1. It works
// from the stop distance and not the current position, so the answer is the same while the train
// is still running.
int VideoSlotOmbrathe::LandedCar(const TrainRow& train, int reel, int visibleRow) {
    if (reel < 0 || reel >= T::ReelCount || visibleRow < 1 || visibleRow > T::VisibleRows) return -1;
    // The cars that stand under the columns once the train is at its stop: after a spin that added d
    // cars (stop distance d + 1 car widths) cars d + 3 .. d + 7; a train that never ran stands at 0
    // with cars 2 .. 6 there.
    const int run = static_cast<int>(std::lround(train.stopDistance / TT::CarPitch));
    // With 9 added cars the stop distance is 10 pitches, so run is 10: reel 0 gets car 12 on an
    // outer train and car 16 on the middle one, whose cars stand in reverse order. The division is
    // rounded because the float quotient may fall just short of the whole number.
    const int car = IsMiddle(visibleRow - 1) ? TT::FirstColumnCar + run + (T::ReelCount - 1) - reel
                                             : TT::FirstColumnCar + run + reel;
    // A train with too few cars, such as a cleared saved train, gives -1, so callers must test the
    // result before indexing.
    return car >= 0 && car < static_cast<int>(train.cars.size()) ? car : -1;
}

// --- building and running the trains -----------------------------------------------------------------------

void VideoSlotOmbrathe::InitReels() {
    // The base class goes first, because BuildInitialTrains copies its symbols from the live reel
    // cells.
    VideoSlotMachine::InitReels();
    BuildInitialTrains();
}

// Builds standing trains of nine cars at position 0 around the symbols now in the live cells. Cars
// 2 to 6 take the cells of the row; cars 0, 1, 7 and 8 are fillers.
void VideoSlotOmbrathe::BuildInitialTrains() {
    const uint32_t now = timeGetTime();
    const uint32_t length = static_cast<uint32_t>(StripLength());
    for (int i = 0; i < TT::TrainCount; ++i) {
        TrainRow& train = trains_[i];
        train.state = TrainStanding;
        train.position = 0.0f;
        train.stopDistance = 0.0f;
        train.cars.clear();
        for (int k = 0; k < TT::KeptCars; ++k) {
            const int column = k - TT::FirstColumnCar;
            int symbol;
            if (column >= 0 && column < T::ReelCount) {
                // On the middle train car 2 stands under the last column, so column 0 here is reel
                // 4 and column 4 is reel 0.
                const int reel = IsMiddle(i) ? T::ReelCount - 1 - column : column;
                symbol = liveReels_[reel].cells[i + 1].symbol;
            } else {
                // A filler from the strips: a stop, then a reel.
                const uint32_t stop = RandomUInt32() % length;
                // Stop and reel are drawn in separate statements, which fixes the order in which
                // the random numbers are used.
                const uint32_t reel = RandomUInt32() % static_cast<uint32_t>(T::ReelCount);
                symbol = reelStrips_[reel][stop];
            }
            train.cars.push_back(ShownCar(symbol, now));
        }
    }
}

// Returns the strip position that visible row 1 will show, from 0 to length - 1. A forced stop
// outside that range is wrapped: on a strip of 30, -1 becomes 29.
int VideoSlotOmbrathe::ChooseTrainStop(int reel) {
    const int length = StripLength();
    if (developerMode_ && forcedOutcomeArmed_) return ((GetForcedStop(reel) % length) + length) % length;
    // Stepped stops repeat the stop shown in row 1.
    if (developerMode_ && stepStops_) return (liveReels_[reel].stop + 1) % length;
    return static_cast<int>(RandomUInt32() % static_cast<uint32_t>(length));
}

// Turns a row 1 stop into the reel's own stop, which belongs to cell 0, one strip position
// earlier. On a strip of 30, stop 0 gives state.stop 29 and targetStop 0; adding the length before
// the last modulo keeps the index from going negative.
void VideoSlotOmbrathe::ShowReelFromRowOneStop(int reel, int stop) {
    const int length = StripLength();
    ReelState& state = liveReels_[reel];
    state.stop = ((stop - 1) % length + length) % length;
    state.targetStop = ((stop % length) + length) % length;
    for (int k = 0; k < CellsPerReel; ++k)
        state.cells[k].symbol = reelStrips_[reel][(state.stop + k) % length];
}

// The reverse of ArriveTrain: the cells are already right and the cars under the columns are made
// to match them. Used where a result is set without running the trains.
void VideoSlotOmbrathe::LandCarsFromCells() {
    for (int i = 0; i < TT::TrainCount; ++i)
        for (int reel = 0; reel < T::ReelCount; ++reel) {
            const int car = LandedCar(trains_[i], reel, i + 1);
            if (car >= 0) trains_[i].cars[static_cast<size_t>(car)].symbol = liveReels_[reel].cells[i + 1].symbol;
        }
}

// Chooses every reel's stop first, then builds the three trains around those stops and sets them
// running. The stops must all be known before the first train is built, since each train needs a
// symbol from every reel.
void VideoSlotOmbrathe::StartSpin() {
    const uint32_t now = timeGetTime();
    const int length = StripLength();
    if (developerMode_ && instaSpin_) {
        // The developer's insta-spin: the reels land at once and the trains stand, showing the result.
        DrawInstaStops();
        phase_ = PhaseSpinning;
        // With all trains standing, this call completes the spin at once instead of waiting for a
        // later update.
        UpdateSpinning();
        return;
    }

    int stops[T::ReelCount];
    for (int r = 0; r < T::ReelCount; ++r) {
        ReelState& reel = liveReels_[r];
        for (ReelCell& cell : reel.cells)
            cell.state = CellShown;
        // ChooseTrainStop may read the reel's current stop, so it has to run before reel.stop is
        // overwritten below.
        stops[r] = ChooseTrainStop(r);
        // The reel's stop is the one its cells will show once the trains are in; the cells of the
        // window change as each train arrives.
        reel.stop = (stops[r] + length - 1) % length;
        reel.targetStop = stops[r];
        reel.targetPending = 0;
        reel.motion = ReelSpinningDown;
        reel.scrollOffset = 0.0f;
        reel.lastUpdate = reel.easeStart = now;
        stopDelay_[r] = 0;
        reelSpinTime_[r] = 0.0f;
        stoppableSince_[r] = now;
    }

    // The count carries over from train to train, so each one runs at least nine cars further than
    // the one above. The ranges are 9 to 14, 18 to 28 and 27 to 42 cars; at equal speed nine cars
    // take about 0.88 s.
    uint32_t added = 0;
    for (int i = 0; i < TT::TrainCount; ++i) {
        TrainRow& train = trains_[i];
        train.state = TrainRunning;
        train.speed = TT::TrainSpeed;
        train.position = 0.0f;
        train.motionFrame = IsMiddle(i) ? 1 : 0;
        train.stepTime = now;
        train.acceleration = 0.0f;
        train.speedingUp = 0;
        train.slowingDown = 0;
        // The last cars of the train it was run on again from position 0.
        if (train.cars.size() > static_cast<size_t>(TT::KeptCars))
            train.cars.erase(train.cars.begin(), train.cars.end() - TT::KeptCars);
        // A train with fewer than nine cars is filled up at the front, which leaves the existing
        // cars last. The index arithmetic below relies on exactly nine cars being present.
        while (train.cars.size() < static_cast<size_t>(TT::KeptCars))
            train.cars.insert(train.cars.begin(), ShownCar(T::SymbolPine, now));
        added += RandomUInt32() % TT::AddedCarsSpread + TT::AddedCarsBase;
        // With 9 added cars the train runs 10 pitches, about 1.46 screen widths, in just under a
        // second. LandedCar recovers the car numbers from this distance, so the + 1 here and the +
        // 3 and + 7 below must change together.
        train.stopDistance = static_cast<float>(added + 1) * TT::CarPitch;
        for (uint32_t j = TT::KeptCars; j < added + TT::KeptCars; ++j) {
            int symbol;
            // With 9 added cars the loop appends cars 9 to 17; cars 12 to 16 carry the result,
            // while 9 to 11 and 17 are fillers. The last one rides behind the result cars. As at
            // least nine cars are added, the result cars are always among the new ones.
            if (j >= added + 3 && j <= added + 7) {
                const int column = static_cast<int>(j - added - 3);
                const int reel = IsMiddle(i) ? T::ReelCount - 1 - column : column;
                // The stop belongs to row 1, so train i reads i positions further on. This is the
                // symbol that cell i + 1 has with reel.stop one position before the stop.
                symbol = reelStrips_[reel][(stops[reel] + i) % length];
            } else {
                // Fillers here are drawn evenly from all symbols, not from the strips as in
                // BuildInitialTrains.
                symbol = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(T::SymbolCount));
            }
            train.cars.push_back(ShownCar(symbol, now));
        }
    }

    EnableGroup(mainControls_.get(), false);
    if (inFreeSpins_) EnableGroup(freeSpinInput_.get(), false);
    reelDueToStop_ = 0;
    PlaySound(SlotSoundSpinStart, false);
    if (!inFreeSpins_) {
        SettingsClass* settings = GetSettings();
        if (settings && settings->reelSpinSoundOn && samples_[SampleReelSpinLoop])
            samples_[SampleReelSpinLoop]->FadeIn(250, 100, FadeInPlayLooped);
    }
}

// Puts the train exactly on its stop and copies the landed symbols into the cells of its row only;
// the other rows keep their symbols until their own trains arrive.
void VideoSlotOmbrathe::ArriveTrain(int row) {
    TrainRow& train = trains_[row];
    // A time step normally carries the train a little past its stop; this removes the overshoot so
    // the cars stand exactly under the columns.
    train.position = train.stopDistance;
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        ReelState& state = liveReels_[reel];
        state.motion = ReelIdle;
        const int car = LandedCar(train, reel, row + 1);
        if (car >= 0) state.cells[row + 1].symbol = train.cars[static_cast<size_t>(car)].symbol;
    }
}

// Advances the win animations, ends finished cell fades and moves each train from running through
// braking to standing. UpdateSpinning later reads those states to see whether the spin is over.
void VideoSlotOmbrathe::UpdateReelMotion() {
    const uint32_t now = timeGetTime();

    // Symbol animations of the cells that show a win; the middle train's engine with the engine's.
    bool animate[SymbolCount] = {};
    for (int r = 0; r < T::ReelCount; ++r)
        for (const ReelCell& cell : liveReels_[r].cells)
            if (cell.state == CellAnimated && cell.symbol >= 0 && cell.symbol < SymbolCount)
                animate[cell.symbol] = true;
    // All cells with the same symbol share one animation, so it is advanced once per update
    // however many of them are animated.
    for (int s = 0; s < SymbolCount; ++s)
        if (animate[s] && animations_[s].GetFrameCount() > 0) animations_[s].Update();
    if (animate[T::SymbolEngine] && middleEngineAnimation_.GetFrameCount() > 0) middleEngineAnimation_.Update();

    for (ReelState& reel : liveReels_)
        for (ReelCell& cell : reel.cells)
            EndFadeWhenDone(cell, now);

    for (int i = 0; i < TT::TrainCount; ++i) {
        TrainRow& train = trains_[i];
        if (train.state == TrainRunning) {
            const uint32_t dt = now - train.stepTime;
            // No time has passed, so there is nothing to move; stepTime already equals the current
            // time.
            if (dt == 0) continue;
            // Speed is in screen widths a second and dt in milliseconds: 16 ms at 1.5 moves the
            // train 0.024 widths, about 25 pixels.
            train.position += 0.001f * static_cast<float>(dt) * train.speed;
            if (train.position >= train.stopDistance) {
                train.motionFrame = train.motionFrame ? 0 : 1;
                train.state = TrainBraking;
                // The cells must hold the landed symbols before the stop handler and the row
                // sounds run. The index passed to those calls is the train's, not a reel's.
                ArriveTrain(i);
                OnReelStopped(i);
                PlaySound(SlotSoundReelStop, false);
                PlayRowStopSounds(i);
            }
            // On arrival this is also the start of the braking time, which the branch below
            // measures.
            train.stepTime = now;
        } else if (train.state == TrainBraking && now - train.stepTime > TT::BrakingMs) {
            // This second flip brings back the frame the train ran with.
            train.motionFrame = train.motionFrame ? 0 : 1;
            train.state = TrainStanding;
            train.stepTime = now;
        }
    }
}

// Polled during a spin: it returns while a train is still moving, and once all three stand it
// finishes the spin and hands over to OnReelsStopped.
void VideoSlotOmbrathe::UpdateSpinning() {
    for (int i = 0; i < TT::TrainCount; ++i) {
        // A braking train still counts as moving.
        if (trains_[i].state != TrainStanding) {
            // As the trains arrive from the top down, the first one not yet standing is the next
            // to finish.
            reelDueToStop_ = i;
            return;
        }
    }
    reelDueToStop_ = TT::TrainCount - 1;
    LogReelStops();
    // The developer settings are cleared here and not in ChooseTrainStop, which is called once per
    // reel and needs them unchanged for all five.
    forcedOutcomeArmed_ = 0;
    stepStops_ = 0;
    if (SlotMachineBaseInternals::SampleIsPlaying(samples_[SampleReelSpinLoop]))
        samples_[SampleReelSpinLoop]->FadeOut(800, 100, FadeEndPause);
    ClearWins();
    OnReelsStopped();
}

// Brings a spin in progress to its end at once, with the stops already chosen. Running trains
// arrive, braking ones finish and standing ones are left alone. OnReelStopped and the row sounds
// are not called on this path.
void VideoSlotOmbrathe::LandReelsNow() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < TT::TrainCount; ++i) {
        TrainRow& train = trains_[i];
        if (train.state == TrainRunning) {
            ArriveTrain(i);
            // The arrival's stop sound is named as PlaySound names it (a stinger to play it on).
            if (samples_[SampleStinger]) GetSoundName(SlotSoundReelStop);
        } else if (train.state == TrainBraking) {
            // A braking train has one of its two frame flips still to come, so it is made here. A
            // running train would make both, which cancel out, so its frame needs no change.
            train.motionFrame = train.motionFrame ? 0 : 1;
        } else {
            continue;
        }
        train.state = TrainStanding;
        train.stepTime = now;
    }
    for (ReelState& reel : liveReels_)
        reel.motion = ReelIdle;
}

// Sets a new result without running the trains: the cells are filled first and the cars under the
// columns then copied from them.
void VideoSlotOmbrathe::LandNewSpinNow() {
    if (developerMode_ && (forcedOutcomeArmed_ || stepStops_)) {
        // A developer outcome or stepped stops land as the spin on screen lands them (row 1).
        for (int r = 0; r < T::ReelCount; ++r) {
            ShowReelFromRowOneStop(r, ChooseTrainStop(r));
            liveReels_[r].motion = ReelIdle;
            for (ReelCell& cell : liveReels_[r].cells)
                cell.state = CellShown;
        }
        for (TrainRow& train : trains_) {
            train.state = TrainStanding;
            // LandCarsFromCells picks cars by the stop distance, so the trains must be at that
            // distance for those cars to be the ones under the columns.
            train.position = train.stopDistance;
        }
        LandCarsFromCells();
        return;
    }
    DrawInstaStops();
}

// Draws a random stop for every reel, fills the cells and makes the cars match. The number drawn
// is the position of cell 0, unlike ChooseTrainStop, whose result is for row 1.
void VideoSlotOmbrathe::DrawInstaStops() {
    const int length = StripLength();
    for (int r = 0; r < T::ReelCount; ++r) {
        ReelState& reel = liveReels_[r];
        reel.stop = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(length));
        // Fills cell 0 and the visible rows after it; any cells beyond those are not touched here.
        for (int k = 0; k <= T::VisibleRows; ++k) {
            reel.cells[k].symbol = reelStrips_[r][(reel.stop + k) % length];
            reel.cells[k].state = CellShown;
        }
        reel.targetStop = (reel.stop + 1) % length;
        reel.motion = ReelIdle;
    }
    for (TrainRow& train : trains_)
        train.state = TrainStanding;
    LandCarsFromCells();
}

void VideoSlotOmbrathe::MoveReelToStop(int reel, int stop) {
    // The base class updates the cells, from which the reel's three cars are then copied. The
    // range check comes after it, so it guards only the train part.
    VideoSlotMachine::MoveReelToStop(reel, stop);
    if (reel < 0 || reel >= T::ReelCount) return;
    for (int i = 0; i < TT::TrainCount; ++i) {
        const int car = LandedCar(trains_[i], reel, i + 1);
        if (car >= 0) trains_[i].cars[static_cast<size_t>(car)].symbol = liveReels_[reel].cells[i + 1].symbol;
    }
}

// --- saved trains, cell states and fades ------------------------------------------------------------------

void VideoSlotOmbrathe::InitSavedReels() {
    VideoSlotMachine::InitSavedReels();
    for (TrainRow& train : savedTrains_) {
        train.state = TrainStanding;
        train.position = 0.0f;
        train.stopDistance = 0.0f;
        // An empty car list is how RestoreReels recognises that nothing was saved.
        train.cars.clear();
    }
}

// The saved cars are separate copies, so hiding them leaves the live trains as they are. They stay
// hidden until FadeInSavedCells starts to show them.
void VideoSlotOmbrathe::SaveReels() {
    VideoSlotMachine::SaveReels();
    for (int i = 0; i < TT::TrainCount; ++i) {
        savedTrains_[i] = trains_[i];
        for (ReelCell& car : savedTrains_[i].cars)
            car.state = CellHidden;
    }
}

// Puts the saved cells and trains back and then clears the saved set. The cells are copied first
// because BuildInitialTrains reads them if the trains have to be rebuilt. Cars come back in the
// state the saved copies were in.
void VideoSlotOmbrathe::RestoreReels() {
    for (int r = 0; r < MaxReels; ++r)
        liveReels_[r] = savedReels_[r];
    bool whole = true;
    for (int i = 0; i < TT::TrainCount; ++i) {
        trains_[i] = savedTrains_[i];
        // One short train is enough to have all three rebuilt, so no mixture of restored and new
        // trains results.
        whole = whole && trains_[i].cars.size() >= static_cast<size_t>(TT::KeptCars);
    }
    // Nothing was saved: the trains are built again on the restored cells.
    if (!whole) BuildInitialTrains();
    InitSavedReels();
}

void VideoSlotOmbrathe::FadeInSavedCells(int ms) {
    VideoSlotMachine::FadeInSavedCells(ms);
    // The time is read once, so all cars fade in step.
    const uint32_t now = timeGetTime();
    for (TrainRow& train : savedTrains_)
        for (ReelCell& car : train.cars)
            StartCarFade(car, CellFadingIn, ms, now);
}

void VideoSlotOmbrathe::FadeOutSavedCells(int ms) {
    VideoSlotMachine::FadeOutSavedCells(ms);
    const uint32_t now = timeGetTime();
    for (TrainRow& train : savedTrains_)
        for (ReelCell& car : train.cars)
            StartCarFade(car, CellFadingOut, ms, now);
}

void VideoSlotOmbrathe::FadeInReelCells(int ms) {
    VideoSlotMachine::FadeInReelCells(ms);
    const uint32_t now = timeGetTime();
    for (TrainRow& train : trains_)
        for (ReelCell& car : train.cars)
            StartCarFade(car, CellFadingIn, ms, now);
}

// Fades the whole trains, including cars not under a column, along with the cells handled by the
// base class.
void VideoSlotOmbrathe::FadeOutReelCells(int ms) {
    VideoSlotMachine::FadeOutReelCells(ms);
    const uint32_t now = timeGetTime();
    for (TrainRow& train : trains_)
        for (ReelCell& car : train.cars)
            StartCarFade(car, CellFadingOut, ms, now);
}

void VideoSlotOmbrathe::SetAllCellStates(int state) {
    VideoSlotMachine::SetAllCellStates(state);
    for (TrainRow& train : trains_)
        for (ReelCell& car : train.cars)
            car.state = state;
}

void VideoSlotOmbrathe::SetCellState(int reel, int row, int state) {
    // Cell and car each keep a state of their own: the cells drive the animation updates and the
    // cars are what DrawTrains shows, so both are set. Rows outside the visible ones have no train
    // and end here.
    VideoSlotMachine::SetCellState(reel, row, state);
    if (row < 1 || row > T::VisibleRows) return;
    TrainRow& train = trains_[row - 1];
    const int car = LandedCar(train, reel, row);
    if (car >= 0) train.cars[static_cast<size_t>(car)].state = state;
}

void VideoSlotOmbrathe::FadeInCell(int reel, int row, int ms) {
    VideoSlotMachine::FadeInCell(reel, row, ms);
    if (row < 1 || row > T::VisibleRows) return;
    TrainRow& train = trains_[row - 1];
    const int car = LandedCar(train, reel, row);
    // Only the one car under the column fades; its neighbours on the train keep their state.
    if (car >= 0) StartCarFade(train.cars[static_cast<size_t>(car)], CellFadingIn, ms, timeGetTime());
}

void VideoSlotOmbrathe::FadeOutCell(int reel, int row, int ms) {
    VideoSlotMachine::FadeOutCell(reel, row, ms);
    if (row < 1 || row > T::VisibleRows) return;
    TrainRow& train = trains_[row - 1];
    const int car = LandedCar(train, reel, row);
    if (car >= 0) StartCarFade(train.cars[static_cast<size_t>(car)], CellFadingOut, ms, timeGetTime());
}

// Saved cars have their own fade states, so they are ended here alongside the base class's saved
// cells.
void VideoSlotOmbrathe::UpdateSavedCellFades() {
    VideoSlotMachine::UpdateSavedCellFades();
    const uint32_t now = timeGetTime();
    for (TrainRow& train : savedTrains_)
        for (ReelCell& car : train.cars)
            EndFadeWhenDone(car, now);
}

// Rewinds the animations to their start and sets videos playing again; advancing them is done in
// UpdateReelMotion.
void VideoSlotOmbrathe::UpdateSymbolAnimations() {
    // The scatter's animation holds the pick's reveal; it is not restarted.
    auto restart = [](SpriteAnimation& animation) {
        if (animation.GetFrameCount() <= 0) return;
        animation.Rewind();
        if (animation.IsVideo() && animation.GetVideo()) animation.GetVideo()->Play(true);
    };
    for (int s = 0; s < SymbolCount; ++s)
        if (s != T::SymbolScatter) restart(animations_[s]);
    // The middle train's engine has an animation outside the symbol array, so the loop above does
    // not reach it.
    restart(middleEngineAnimation_);
}

// --- drawing -------------------------------------------------------------------------------------------------

void VideoSlotOmbrathe::DrawReelSymbols() {
    DrawTrains(trains_);
}

void VideoSlotOmbrathe::DrawSavedReels() {
    DrawTrains(savedTrains_);
}

// Draws either the live or the saved trains, car by car. A moving train shows motion images; on a
// standing one each car's state decides between nothing, a faded still, the animation and the
// plain still.
void VideoSlotOmbrathe::DrawTrains(const TrainRow (&trains)[T::VisibleRows]) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    const bool pickScreen = screen_ == ScreenInGameBonus;
    // A car wider than its pitch still shows its edge; cars further off are not drawn at all.
    const float reach = 2.0f * TT::CarPitch;
    auto still = [this](int train, int symbol) -> std::string {
        if (IsMiddle(train) && symbol == T::SymbolEngine) return Gfx(std::string("Symbols/") + TT::MiddleEngineImage);
        return textureNames_[TexSymbolFirst + symbol];
    };
    for (int i = 0; i < TT::TrainCount; ++i) {
        const TrainRow& train = trains[i];
        // The height comes from the layout of the first column, while the horizontal place comes
        // from the train through CarX.
        const float y = layout_.cellCentres[0][i + 1].y;
        const bool moving = train.state == TrainRunning || train.state == TrainBraking;
        const int frame = train.motionFrame ? 1 : 0;
        // When this train has no picked scatter the value is -1, which matches no car index.
        const int picked =
            pickScreen && pickedScatterRow_ == i + 1 ? LandedCar(train, pickedScatterReel_, pickedScatterRow_) : -1;
        for (int k = 0; k < static_cast<int>(train.cars.size()); ++k) {
            const ReelCell& car = train.cars[static_cast<size_t>(k)];
            if (car.symbol < 0 || car.symbol >= T::SymbolCount) continue;
            const float x = CarX(train, i, k);
            if (x < TT::ClipX - reach || x > TT::ClipX + TT::ClipWidth + reach) continue;
            Varnix2DDrawOptions options;
            if (moving) {
                // While the train moves the car's own state is ignored, so hidden or fading cars
                // are drawn too.
                const std::string image = IsMiddle(i) && car.symbol == T::SymbolEngine
                                              ? TT::MiddleEngineMotionImages[frame]
                                              : TT::MotionImages[car.symbol * 2 + frame];
                draw->DrawImageCentredClipped(Gfx("Symbols/" + image), x, y, TT::ClipX, TT::ClipY, TT::ClipWidth,
                                              TT::ClipHeight, &options);
                continue;
            }
            switch (car.state) {
            case CellHidden:
                continue;
            case CellFadingOut:
            case CellFadingIn: {
                const float done = FadeDone(car, now);
                // A quarter of the way through, a car fading in has alpha 0.25 and one fading out
                // 0.75.
                options.alpha = car.state == CellFadingIn ? done : 1.0f - done;
                draw->DrawImageCentredClipped(still(i, car.symbol), x, y, TT::ClipX, TT::ClipY, TT::ClipWidth,
                                              TT::ClipHeight, &options);
                continue;
            }
            case CellAnimated: {
                // Animated cars with the same symbol use one shared animation and so show the same
                // frame. If it has no frames, the still image is drawn instead.
                SpriteAnimation& animation =
                    IsMiddle(i) && car.symbol == T::SymbolEngine ? middleEngineAnimation_ : animations_[car.symbol];
                if (animation.GetFrameCount() > 0)
                    animation.DrawClipped(x, y, TT::ClipX, TT::ClipY, TT::ClipWidth, TT::ClipHeight, &options);
                else
                    draw->DrawImageCentredClipped(still(i, car.symbol), x, y, TT::ClipX, TT::ClipY, TT::ClipWidth,
                                                  TT::ClipHeight, &options);
                continue;
            }
            default:
                break;
            }
            float drawY = y;
            const bool scatterOnPick = pickScreen && car.symbol == T::SymbolScatter;
            if (scatterOnPick && k == picked) {
                options.scale = TT::PickedScatterScale;
                drawY -= TT::PickedScatterRaise;
            }
            draw->DrawImageCentredClipped(still(i, car.symbol), x, drawY, TT::ClipX, TT::ClipY, TT::ClipWidth,
                                          TT::ClipHeight, &options);
            // The label over every scatter under a column while the pick's prompt shows.
            constexpr float edge = 0.5f / 1024.0f;
            // The half-pixel margin keeps the first and last columns inside the range when float
            // rounding shifts a car slightly; cars waiting beyond the columns get no label.
            if (scatterOnPick && scatterPromptVisible_ && x >= TT::FirstColumnX - edge && x <= TT::LastColumnX + edge) {
                Varnix2DDrawOptions label;
                label.scale = options.scale;
                // The label takes the picked scatter's scale but stays at the row's own height,
                // without the raise, and is not clipped.
                draw->DrawImage(Gfx("PickOne.png"), x, y, &label);
            }
        }
    }
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotOmbrathe::LoadTrainStage(int stage) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    switch (stage) {
    case 30:
        middleEngineAnimation_.LoadVideo(std::string(T::MovieFolder) + "Symbols/" + TT::MiddleEngineMovie,
                                         TT::MiddleEngineMovieTexture, true, SpriteAnimationLoop, 0, 1000, -1);
        break;
    case 50:
        if (!draw) break;
        for (const char* image : TT::MotionImages)
            draw->LoadTexture(Gfx(std::string("Symbols/") + image), "General");
        draw->LoadTexture(Gfx(std::string("Symbols/") + TT::MiddleEngineImage), "General");
        for (const char* image : TT::MiddleEngineMotionImages)
            draw->LoadTexture(Gfx(std::string("Symbols/") + image), "General");
        break;
    default:
        break;
    }
}

// Releases the textures loaded in stage 50, walking the same tables; an image added to one place
// must be added to the other. The middle engine's movie is not released here.
void VideoSlotOmbrathe::UnloadTrainTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (const char* image : TT::MotionImages)
        draw->UnloadTexture(Gfx(std::string("Symbols/") + image));
    draw->UnloadTexture(Gfx(std::string("Symbols/") + TT::MiddleEngineImage));
    for (const char* image : TT::MiddleEngineMotionImages)
        draw->UnloadTexture(Gfx(std::string("Symbols/") + image));
}
