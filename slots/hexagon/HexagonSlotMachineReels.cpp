// HexagonSlotMachine: the columns: strips, cells, spin start, column motion and landing at once.
#include "slots/hexagon/HexagonSlotMachine.h"

#include "app/SettingsClass.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"

#include <algorithm>

namespace {

constexpr float WindOffset = 65.0f / 768.0f;  // how far a column winds before it scrolls
constexpr float StepOffset = 130.0f / 768.0f; // one strip step
constexpr float BigBounce = 25.0f / 768.0f;   // the first overshoot of the settle bounce
constexpr float SmallBounce = 10.0f / 768.0f; // the second
constexpr float BounceSpeed = 80.0f / 768.0f; // screen heights per second, times 4 - bounce count

bool FadeOver(const ReelCell& cell, uint32_t now) {
    return now - cell.stateStart > static_cast<uint32_t>(std::max(cell.stateDuration, 0));
}

void SettleFade(ReelCell& cell, uint32_t now) {
    if ((cell.state == CellFadingIn || cell.state == CellFadingOut) && FadeOver(cell, now))
        cell.state = cell.state == CellFadingIn ? CellShown : CellHidden;
}

void StartFade(ReelCell& cell, int state, uint32_t now, int ms) {
    cell.state = state;
    cell.stateStart = now;
    cell.stateDuration = ms;
}

} // namespace

void HexagonSlotMachine::FillColumnCells(HexagonReelState& column, int reelIndex, bool hidden) {
    const uint32_t now = timeGetTime();
    const int length = StripLength();
    column.motion = ReelIdle;
    column.mayStop = 1;
    column.stop = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(length));
    column.speed = 0.0f;
    column.scrollOffset = 0.0f;
    column.lastUpdate = column.timerStart = now;
    column.timerMs = 2000;
    column.bounceCount = 0;
    column.direction = 0;
    for (int j = 0; j < CellsPerColumn; ++j) {
        ReelCell& cell = column.cells[j];
        cell.symbol = reelStrips_[reelIndex][(column.stop + j) % length];
        StartFade(cell, hidden ? CellHidden : CellShown, now, 2000);
    }
}

void HexagonSlotMachine::InitReels() {
    for (int c = 0; c < ColumnCount; ++c)
        FillColumnCells(liveReels_[c], c, false);
}

void HexagonSlotMachine::InitSavedReels() {
    for (int c = 0; c < ColumnCount; ++c)
        FillColumnCells(savedReels_[c], c, true);
}

void HexagonSlotMachine::SaveReels() {
    for (int c = 0; c < ColumnCount; ++c) {
        savedReels_[c] = liveReels_[c];
        for (ReelCell& cell : savedReels_[c].cells)
            cell.state = CellHidden;
    }
}

void HexagonSlotMachine::RestoreReels() {
    for (int c = 0; c < ColumnCount; ++c)
        liveReels_[c] = savedReels_[c];
    InitSavedReels();
}

void HexagonSlotMachine::LoadReelStrips() {
    for (auto& strip : reelStrips_)
        for (int32_t& symbol : strip)
            symbol = 1;
}

bool HexagonSlotMachine::IsValidCell(int reel, int row) const {
    return reel >= 0 && reel < ColumnCount && row >= 0 && row < CellsPerColumn;
}

void HexagonSlotMachine::SetAllCellStates(int state) {
    for (HexagonReelState& column : liveReels_)
        for (ReelCell& cell : column.cells)
            cell.state = state;
}

void HexagonSlotMachine::SetCellState(int reel, int row, int state) {
    if (IsValidCell(reel, row)) liveReels_[reel].cells[row].state = state;
}

void HexagonSlotMachine::FadeInCell(int reel, int row, int ms) {
    if (IsValidCell(reel, row)) StartFade(liveReels_[reel].cells[row], CellFadingIn, timeGetTime(), ms);
}

void HexagonSlotMachine::FadeOutCell(int reel, int row, int ms) {
    if (IsValidCell(reel, row)) StartFade(liveReels_[reel].cells[row], CellFadingOut, timeGetTime(), ms);
}

namespace {

// The visible cells of every column take the fading state.
void FadeVisible(HexagonReelState* columns, int state, int ms) {
    const uint32_t now = timeGetTime();
    for (int c = 0; c < Honeycomb::ColumnCount; ++c)
        for (int row = Honeycomb::FirstVisibleRow[c]; row <= Honeycomb::LastVisibleRow[c]; ++row)
            StartFade(columns[c].cells[row], state, now, ms);
}

} // namespace

void HexagonSlotMachine::FadeInSavedCells(int ms) {
    FadeVisible(savedReels_, CellFadingIn, ms);
}

void HexagonSlotMachine::FadeOutSavedCells(int ms) {
    FadeVisible(savedReels_, CellFadingOut, ms);
}

void HexagonSlotMachine::FadeInReelCells(int ms) {
    FadeVisible(liveReels_, CellFadingIn, ms);
}

void HexagonSlotMachine::FadeOutReelCells(int ms) {
    FadeVisible(liveReels_, CellFadingOut, ms);
}

void HexagonSlotMachine::UpdateSavedCellFades() {
    const uint32_t now = timeGetTime();
    for (HexagonReelState& column : savedReels_)
        for (ReelCell& cell : column.cells)
            SettleFade(cell, now);
}

void HexagonSlotMachine::StartSpin() {
    const uint32_t now = timeGetTime();
    if (developerMode_ && instaSpin_) {
        phase_ = PhaseSpinning;
        DrawStopsWithoutMotion();
        UpdateSpinning();
        return;
    }
    for (int c = 0; c < ColumnCount; ++c) {
        HexagonReelState& column = liveReels_[c];
        column.motion = ReelWaitingToStart;
        column.startDelay = 50 * c;
        column.lastUpdate = now;
        for (ReelCell& cell : column.cells)
            cell.state = CellShown;
        stopDelay_[c] = 0;
        stoppableSince_[c] = now;
    }
    EnableGroup(mainControls_.get(), false);
    if (inFreeSpins_) EnableGroup(freeSpinInput_.get(), false);
    reelDueToStop_ = 0;
    PlaySound(SlotSoundSpinStart, false);
}

int HexagonSlotMachine::SpinReel(int reel, float speed, int direction) {
    if (reel < 0 || reel >= ColumnCount) return 0;
    const uint32_t now = timeGetTime();
    const int length = StripLength();
    HexagonReelState& column = liveReels_[reel];
    column.direction = direction;
    column.motion = direction == 0 ? ReelPullBack : ReelPullBackReverse;
    int target;
    if (developerMode_ && forcedOutcomeArmed_) {
        // A machine's table could name a stop past its strip; keep it on the strip.
        target = ((GetForcedStop(reel) % length) + length) % length;
    } else if (developerMode_ && stepStops_) {
        target = (column.stop + 1) % length;
    } else {
        target = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(length));
    }
    column.targetStop = target;
    column.scrollOffset = 0.0f;
    column.timerStart = now;
    column.timerMs = 2000;
    column.speed = speed;
    column.mayStop = 1;
    column.lastUpdate = now;
    return target;
}

void HexagonSlotMachine::UpdateReelMotion() {
    const uint32_t now = timeGetTime();
    const int length = StripLength();

    // Symbol animations of the cells that show a win, each advanced once.
    bool animate[SymbolCount] = {};
    for (const HexagonReelState& column : liveReels_)
        for (const ReelCell& cell : column.cells)
            if (cell.state == CellAnimated && cell.symbol >= 0 && cell.symbol < SymbolCount)
                animate[cell.symbol] = true;
    for (int s = 0; s < SymbolCount; ++s)
        if (animate[s] && animations_[s].GetFrameCount() > 0) animations_[s].Update();

    for (HexagonReelState& column : liveReels_)
        for (ReelCell& cell : column.cells)
            SettleFade(cell, now);

    for (int c = 0; c < ColumnCount; ++c) {
        HexagonReelState& column = liveReels_[c];
        const uint32_t dtMs = now - column.lastUpdate;
        const float dt = static_cast<float>(dtMs) / 1000.0f;
        const bool due = c == reelDueToStop_;
        const bool delayOver = now - stoppableSince_[c] > stopDelay_[c];

        switch (column.motion) {
        case ReelIdle:
            column.scrollOffset = 0.0f;
            break;
        case ReelWaitingToStart:
            if (dtMs > static_cast<uint32_t>(std::max(column.startDelay, 0))) SpinReel(c, ReelSpinSpeed, 0);
            break;
        case ReelPullBack:
        case ReelPullBackReverse: {
            const bool up = column.motion == ReelPullBack; // winds up before scrolling down
            if (dtMs > 0) column.lastUpdate = now;
            column.scrollOffset += (up ? -1.0f : 1.0f) * dt * column.speed / 3.0f;
            const bool reached = up ? column.scrollOffset <= -WindOffset : column.scrollOffset >= WindOffset;
            if (!reached) break;
            column.scrollOffset = up ? -WindOffset : WindOffset;
            column.motion = up ? ReelSpinningDown : ReelSpinningUp;
            column.lastUpdate = now;
            stopDelay_[c] = static_cast<uint32_t>(GetReelStopDelay(c));
            stoppableSince_[c] = now;
            if (c == 0 && !inFreeSpins_) {
                SettingsClass* settings = GetSettings();
                if (settings && settings->reelSpinSoundOn && samples_[SampleReelSpinLoop])
                    samples_[SampleReelSpinLoop]->FadeIn(250, 100, FadeInPlayLooped);
            }
            break;
        }
        case ReelSpinningDown: {
            if (dtMs > 0) column.lastUpdate = now;
            column.scrollOffset += dt * column.speed;
            if (column.scrollOffset > StepOffset) {
                column.stop = column.stop - 1 < 0 ? length - 1 : column.stop - 1;
                column.scrollOffset = 0.0f;
                if (column.mayStop && due && delayOver) {
                    column.mayStop = 0;
                    if (column.stop != column.targetStop) column.stop = (column.targetStop + rows_) % length;
                }
                for (int j = CellsPerColumn - 1; j >= 1; --j)
                    column.cells[j] = column.cells[j - 1];
                column.cells[0].symbol = reelStrips_[c][column.stop];
                const int landAt = column.targetStop == 0 ? length - 1 : column.targetStop - 1;
                if (due && delayOver && column.stop == landAt) {
                    // Every cell follows the strip from the landing stop: a column that stops
                    // without its jump still holds cells from before (the last spin's strips).
                    for (int j = 0; j < CellsPerColumn; ++j)
                        column.cells[j].symbol = reelStrips_[c][(column.stop + j) % length];
                    OnReelStopped(c);
                    PlaySound(SlotSoundReelStop, false);
                    PlayReelStopSound(c);
                    column.motion = ReelBounceDownward;
                    column.bounceCount = 0;
                    column.lastUpdate = now;
                }
            }
            break;
        }
        case ReelSpinningUp: {
            if (dtMs > 0) column.lastUpdate = now;
            column.scrollOffset -= dt * column.speed;
            if (column.scrollOffset <= -StepOffset) {
                column.stop = column.stop + 1 >= length ? 0 : column.stop + 1;
                column.scrollOffset = 0.0f;
                if (column.mayStop && due && delayOver) {
                    column.mayStop = 0;
                    if (column.stop != column.targetStop)
                        column.stop = ((column.targetStop - rows_) % length + length) % length;
                }
                for (int j = 0; j < CellsPerColumn - 1; ++j)
                    column.cells[j] = column.cells[j + 1];
                column.cells[CellsPerColumn - 1].symbol = reelStrips_[c][column.stop];
                const int landAt = column.targetStop == length - 1 ? 0 : column.targetStop + 1;
                if (due && delayOver && column.stop == landAt) {
                    for (int j = 0; j < CellsPerColumn; ++j)
                        column.cells[j].symbol =
                            reelStrips_[c][((column.stop - (CellsPerColumn - 1) + j) % length + length) % length];
                    OnReelStopped(c);
                    PlaySound(SlotSoundReelStop, false);
                    PlayReelStopSound(c);
                    column.motion = ReelBounceUpward;
                    column.bounceCount = 0;
                    column.lastUpdate = now;
                }
            }
            break;
        }
        case ReelBounceDownward:
        case ReelBounceUpward: {
            if (dtMs > 0) column.lastUpdate = now;
            const bool downward = column.motion == ReelBounceDownward;
            const bool ownDirection = downward == (column.direction == 0);
            const float swing = column.bounceCount == 0 ? BigBounce : column.bounceCount == 2 ? SmallBounce : 0.0f;
            const float amplitude = ownDirection ? swing : 0.0f;
            const float move = dt * static_cast<float>(4 - column.bounceCount) * BounceSpeed;
            bool reached;
            if (downward) {
                column.scrollOffset = std::min(column.scrollOffset + move, amplitude);
                reached = column.scrollOffset >= amplitude;
            } else {
                column.scrollOffset = std::max(column.scrollOffset - move, -amplitude);
                reached = column.scrollOffset <= -amplitude;
            }
            if (!reached) break;
            ++column.bounceCount;
            column.scrollOffset = downward ? amplitude : -amplitude;
            if (column.bounceCount < 4) {
                column.motion = downward ? ReelBounceUpward : ReelBounceDownward;
            } else {
                column.scrollOffset = 0.0f;
                column.motion = ReelIdle;
                stoppableSince_[c] = now;
            }
            break;
        }
        default:
            break;
        }

        // A column to the right of the one due to stop keeps drawing a fresh delay, so its own delay
        // counts from the frame in which the column before it has come to rest.
        if (c > reelDueToStop_ && (column.motion == ReelSpinningDown || column.motion == ReelSpinningUp)) {
            stopDelay_[c] = static_cast<uint32_t>(GetReelStopDelay(c));
            stoppableSince_[c] = now;
        }
    }
}

void HexagonSlotMachine::MoveReelToStop(int reel, int stop) {
    if (reel < 0 || reel >= ColumnCount) return;
    const int length = StripLength();
    HexagonReelState& column = liveReels_[reel];
    column.stop = ((stop % length) + length) % length;
    for (int j = 0; j < CellsPerColumn - 1; ++j)
        column.cells[j].symbol = reelStrips_[reel][(column.stop + j) % length];
}

void HexagonSlotMachine::DrawStopsWithoutMotion() {
    // Every column takes its stop at once, without motion.
    const int length = StripLength();
    const int lastCell = std::clamp<int32_t>(rows_, 0, CellsPerColumn - 1);
    for (int c = 0; c < ColumnCount; ++c) {
        HexagonReelState& column = liveReels_[c];
        // The developer's outcome and step stops land where a falling column lands them (cell 1 on
        // its target); otherwise the stop is drawn.
        if (developerMode_ && forcedOutcomeArmed_)
            column.stop = (((GetForcedStop(c) - 1) % length) + length) % length;
        else if (!(developerMode_ && stepStops_))
            column.stop = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(length));
        for (int j = 0; j <= lastCell; ++j)
            column.cells[j].symbol = reelStrips_[c][(column.stop + j) % length];
        column.motion = ReelIdle;
        OnReelStopped(c);
    }
}

void HexagonSlotMachine::LandNewSpinNow() {
    DrawStopsWithoutMotion();
}

void HexagonSlotMachine::LandReelsNow() {
    // Every column shows its drawn stop at once; a column not launched yet draws its stop now.
    const int length = StripLength();
    for (int c = 0; c < ColumnCount; ++c) {
        HexagonReelState& column = liveReels_[c];
        if (column.motion == ReelIdle) continue;
        if (column.motion == ReelWaitingToStart) SpinReel(c, ReelSpinSpeed, 0);
        // A downward column rests with cell 1 on its target, an upward one with cell 6 on the stop
        // after it.
        const int first = column.direction == 0 ? column.targetStop - 1 : column.targetStop + 2 - CellsPerColumn;
        column.stop = column.direction == 0 ? ((first % length) + length) % length : (column.targetStop + 1) % length;
        for (int j = 0; j < CellsPerColumn; ++j) {
            column.cells[j].symbol = reelStrips_[c][(((first + j) % length) + length) % length];
            column.cells[j].state = CellShown;
        }
        column.motion = ReelIdle;
        column.scrollOffset = 0.0f;
        column.mayStop = 0;
    }
}
