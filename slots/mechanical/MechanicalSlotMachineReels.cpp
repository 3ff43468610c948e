// MechanicalSlotMachine: the stepper reels: strips, cells, the spin start, the motion of each reel
// (start delay, wind-up, scrolling one entry at a time, the stop rule, the run onto the target and
// the bounce) and landing at once.
#include "slots/mechanical/MechanicalSlotMachine.h"

#include "app/SettingsClass.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

namespace {

// The wind-up runs at a quarter of the scroll speed over half a blank.
constexpr float WindUpSpeedFactor = 0.25f;
// Each leg of the bounce runs at (4 - legs done) times this many screen heights per second.
constexpr float BounceLegSpeed = 0.68125f;
constexpr int BounceLegs = 4;
// The target rests in the middle row, three entries below row 0; the last run is six entries.
constexpr int MiddleRowOffset = 3;

int Wrap(int entry) {
    return entry & MechanicalSlotMachine::StripMask;
}

bool FadeOver(const MechanicalReelCell& cell, uint32_t now) {
    return now - cell.stateStart > static_cast<uint32_t>(std::max(cell.stateDuration, 0));
}

void SettleFade(MechanicalReelCell& cell, uint32_t now) {
    if ((cell.state == CellFadingIn || cell.state == CellFadingOut) && FadeOver(cell, now))
        cell.state = cell.state == CellFadingIn ? CellShown : CellHidden;
}

// Rows 1..6 of every reel of the set take the fading state; row 0 is left alone.
void FadeRows(MechanicalReelState* reels, int state, int ms) {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < SlotMachineBase::MaxReels; ++r)
        for (int row = 1; row < MechanicalReelState::CellCount; ++row) {
            MechanicalReelCell& cell = reels[r].cells[row];
            cell.state = state;
            cell.stateStart = now;
            cell.stateDuration = ms;
        }
}

} // namespace

// --- strips and cells ---------------------------------------------------------------------------------

void MechanicalSlotMachine::RefillRows(MechanicalReelState& reel, int reelIndex) {
    for (int row = 0; row < CellsPerReel; ++row)
        reel.cells[row].symbol = reelStrips_[reelIndex][Wrap(reel.stop + row)];
}

void MechanicalSlotMachine::FillReel(MechanicalReelState& reel, int reelIndex, bool hidden) {
    const uint32_t now = timeGetTime();
    reel.motion = ReelIdle;
    reel.stop = static_cast<int32_t>(RandomUInt32() & StripMask);
    reel.scrollOffset = 0.0f;
    reel.speed = 0.0f;
    reel.startDelay = 0;
    reel.bounceCount = 0;
    reel.awaitingStop = 1;
    reel.motionTime = now;
    for (int row = 0; row < CellsPerReel; ++row) {
        MechanicalReelCell& cell = reel.cells[row];
        cell.symbol = reelStrips_[reelIndex][Wrap(reel.stop + row)];
        cell.state = hidden ? CellHidden : CellShown;
        cell.lit = 0;
        cell.stateStart = now;
        cell.stateDuration = 2000;
    }
}

void MechanicalSlotMachine::InitReels() {
    for (int r = 0; r < MaxReels; ++r)
        FillReel(liveReels_[r], r, false);
}

void MechanicalSlotMachine::InitSavedReels() {
    for (int r = 0; r < MaxReels; ++r)
        FillReel(savedReels_[r], r, true);
}

void MechanicalSlotMachine::SaveReels() {
    for (int r = 0; r < MaxReels; ++r) {
        savedReels_[r] = liveReels_[r];
        for (MechanicalReelCell& cell : savedReels_[r].cells)
            cell.state = CellHidden;
    }
}

void MechanicalSlotMachine::RestoreReels() {
    for (int r = 0; r < MaxReels; ++r)
        liveReels_[r] = savedReels_[r];
    InitSavedReels();
}

void MechanicalSlotMachine::SetAllCellStates(int state) {
    for (MechanicalReelState& reel : liveReels_)
        for (MechanicalReelCell& cell : reel.cells) {
            cell.state = state;
            cell.lit = 0;
        }
}

void MechanicalSlotMachine::SetCellState(int reel, int row, int state) {
    if (IsValidCell(reel, row)) liveReels_[reel].cells[row].state = state;
}

void MechanicalSlotMachine::FadeInSavedCells(int ms) {
    FadeRows(savedReels_, CellFadingIn, ms);
}

void MechanicalSlotMachine::FadeOutSavedCells(int ms) {
    FadeRows(savedReels_, CellFadingOut, ms);
}

void MechanicalSlotMachine::FadeInReelCells(int ms) {
    FadeRows(liveReels_, CellFadingIn, ms);
}

void MechanicalSlotMachine::FadeOutReelCells(int ms) {
    FadeRows(liveReels_, CellFadingOut, ms);
}

void MechanicalSlotMachine::UpdateSavedCellFades() {
    const uint32_t now = timeGetTime();
    for (MechanicalReelState& reel : savedReels_)
        for (MechanicalReelCell& cell : reel.cells)
            SettleFade(cell, now);
}

// --- heights ------------------------------------------------------------------------------------------

namespace {

float ImageHeight(const std::string& name) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || name.empty()) return 0.0f;
    return draw->GetTextureHeight(name) / PixelBasisHeight;
}

} // namespace

float MechanicalSlotMachine::GetSymbolHeight() {
    const int symbol = GetReelWildSymbol();
    const float height = symbol >= 0 && symbol < SymbolCount ? ImageHeight(symbolImageNames_[2 * symbol]) : 0.0f;
    // A missing image has no height; a reel stepping 0 screen heights would step every frame.
    return std::isfinite(height) && height > 0.0f ? height : FallbackSymbolHeight;
}

float MechanicalSlotMachine::GetBlankHeight() {
    const int blank = GetBlankSymbol();
    const float height = blank >= 0 && blank < SymbolCount ? ImageHeight(symbolImageNames_[2 * blank]) : 0.0f;
    return std::isfinite(height) && height > 0.0f ? height : GetSymbolHeight() / 2.0f;
}

float MechanicalSlotMachine::StepDistance(const MechanicalReelState& reel, float symbolHeight, float blankHeight) {
    const bool upperBlank = IsBlankSymbol(reel.cells[MechanicalReelState::TopRow].symbol);
    const bool middleBlank = IsBlankSymbol(reel.cells[MechanicalReelState::MiddleRow].symbol);
    // The rows' spacing as the reels are drawn: two blanks lie two blank heights apart (one more
    // blank image is drawn between them).
    if (upperBlank && middleBlank) return 2.0f * blankHeight;
    if (!upperBlank && !middleBlank) return symbolHeight;
    return symbolHeight / 2.0f + blankHeight / 2.0f;
}

// --- the spin -------------------------------------------------------------------------------------------

void MechanicalSlotMachine::StartSpin() {
    const int reels = std::clamp<int32_t>(reelCount_, 0, MaxReels);
    if ((developerMode_ && instaSpin_) || spinStartsAtOnce_) {
        DrawStopsWithoutMotion();
        phase_ = PhaseSpinning;
        UpdateSpinning();
        return;
    }
    const uint32_t now = timeGetTime();
    for (int r = 0; r < reels; ++r) {
        MechanicalReelState& reel = liveReels_[r];
        reel.motion = ReelWaitingToStart;
        reel.startDelay = ReelStartSpacingMs * r;
        reel.motionTime = now;
        for (MechanicalReelCell& cell : reel.cells) {
            cell.state = CellShown;
            cell.lit = 0;
        }
    }
    EnableGroup(mainControls_.get(), false);
    if (inFreeSpins_) EnableGroup(freeSpinInput_.get(), false);
    reelDueToStop_ = 0;
    PlaySound(SlotSoundSpinStart, false);
}

void MechanicalSlotMachine::StartReel(int reel) {
    if (!IsValidReel(reel)) return;
    MechanicalReelState& state = liveReels_[reel];
    state.motion = ReelWaitingToStart;
    state.startDelay = ReelStartSpacingMs * reel;
    state.motionTime = timeGetTime();
    for (MechanicalReelCell& cell : state.cells) {
        cell.state = CellShown;
        cell.lit = 0;
    }
    EnableGroup(mainControls_.get(), false);
    if (inFreeSpins_) EnableGroup(freeSpinInput_.get(), false);
    PlaySound(SlotSoundSpinStart, false);
}

void MechanicalSlotMachine::SpinReel(int reel, float speed) {
    if (!IsValidReel(reel)) return;
    MechanicalReelState& state = liveReels_[reel];
    if (forcedOutcomesAllowed_ && forcedOutcomeArmed_) {
        // A machine's table could name an entry past the strip; keep it on the strip.
        state.targetStop = Wrap(GetForcedStop(reel));
    } else if (developerMode_ && stepStops_) {
        state.targetStop = Wrap(state.stop + MiddleRowOffset); // the entry in the middle row now
    } else {
        state.targetStop = static_cast<int32_t>(RandomUInt32() & StripMask);
    }
    state.motion = ReelWindingUp;
    state.speed = speed;
    state.scrollOffset = 0.0f;
    state.awaitingStop = 1;
    state.motionTime = timeGetTime();
}

int MechanicalSlotMachine::GetReelStopDelay(int reel) {
    const uint32_t draw = RandomUInt32() % 100;
    // The first reel always waits: its delay counts from the end of its own wind-up.
    if (reel != 0 && draw < 50) return 0;
    if (draw < 90) return 100 + static_cast<int>(RandomUInt32() % 201);
    return 450;
}

void MechanicalSlotMachine::UpdateSpinning() {
    bool moving = false;
    for (int r = 0; r < std::clamp<int32_t>(reelCount_, 0, MaxReels); ++r)
        moving = moving || liveReels_[r].motion != ReelIdle;
    if (!moving && electricBuzz_) electricBuzz_->Stop();
    SlotMachineBase::UpdateSpinning();
}

void MechanicalSlotMachine::LandReel(MechanicalReelState& reel, int reelIndex, uint32_t now) {
    // Every row follows the strip from the landing stop: after the jump near the target, or a stop
    // on new strips (free spins), rows below the middle may still hold entries from before.
    RefillRows(reel, reelIndex);
    OnReelStopped(reelIndex);
    PlaySound(SlotSoundReelStop, false);
    PlayReelStopSound(reelIndex);
    reel.motion = ReelOvershooting;
    reel.bounceCount = 0;
    reel.scrollOffset = 0.0f;
    reel.motionTime = now;
}

void MechanicalSlotMachine::UpdateReelMotion() {
    const uint32_t now = timeGetTime();

    // Machines step the animations of the symbols that winning cells show, each once.
    bool animated[SymbolCount] = {};
    for (const MechanicalReelState& reel : liveReels_)
        for (const MechanicalReelCell& cell : reel.cells)
            if (cell.state == CellAnimated && cell.symbol >= 0 && cell.symbol < SymbolCount)
                animated[cell.symbol] = true;
    for (int s = 0; s < SymbolCount; ++s)
        if (animated[s]) OnReelMotionStep(s);

    for (MechanicalReelState& reel : liveReels_)
        for (MechanicalReelCell& cell : reel.cells)
            SettleFade(cell, now);

    const float symbolHeight = GetSymbolHeight();
    const float blankHeight = GetBlankHeight();
    for (int r = 0; r < MaxReels; ++r) {
        MechanicalReelState& reel = liveReels_[r];
        const uint32_t dtMs = now - reel.motionTime;
        const float dt = static_cast<float>(dtMs) / 1000.0f;
        switch (reel.motion) {
        case ReelIdle:
            reel.scrollOffset = 0.0f;
            break;
        case ReelWaitingToStart:
            if (dtMs > static_cast<uint32_t>(std::max(reel.startDelay, 0))) SpinReel(r, ReelSpeed);
            break;
        case ReelWindingUp: {
            if (dtMs > 0) reel.motionTime = now;
            const float windUp = -blankHeight / 2.0f;
            reel.scrollOffset = std::max(reel.scrollOffset - reel.speed * WindUpSpeedFactor * dt, windUp);
            if (reel.scrollOffset > windUp) break;
            reel.motion = ReelScrolling;
            reel.scrollOffset = 0.0f;
            reel.motionTime = now;
            stopDelay_[r] = static_cast<uint32_t>(GetReelStopDelay(r));
            stoppableSince_[r] = now;
            if (r == 0) {
                SettingsClass* settings = GetSettings();
                if (settings && settings->reelSpinSoundOn && !inFreeSpins_ && samples_[SampleReelSpinLoop])
                    samples_[SampleReelSpinLoop]->FadeIn(250, 100, FadeInPlayLooped);
                if (electricBuzz_) electricBuzz_->PlayLooped(100);
            }
            break;
        }
        case ReelScrolling: {
            if (dtMs > 0) reel.motionTime = now;
            reel.scrollOffset += reel.speed * dt;
            const float step = StepDistance(reel, symbolHeight, blankHeight);
            if (reel.scrollOffset < step) break;
            // One step a frame at most; the part of a step a long frame overshoots carries over.
            const float carry = reel.scrollOffset - step;
            reel.stop = Wrap(reel.stop - 1);
            reel.scrollOffset = 0.0f;
            const bool mayStop = r == reelDueToStop_ && now - stoppableSince_[r] > stopDelay_[r];
            const int finalStop = Wrap(reel.targetStop - MiddleRowOffset);
            if (reel.awaitingStop && mayStop) {
                reel.awaitingStop = 0;
                if (reel.stop != finalStop) reel.stop = Wrap(reel.targetStop + MiddleRowOffset);
            }
            for (int row = CellsPerReel - 1; row >= 1; --row)
                reel.cells[row] = reel.cells[row - 1];
            reel.cells[0].symbol = reelStrips_[r][reel.stop];
            if (mayStop && reel.stop == finalStop)
                LandReel(reel, r, now);
            else
                reel.scrollOffset = std::min(carry, StepDistance(reel, symbolHeight, blankHeight));
            break;
        }
        case ReelOvershooting: {
            if (dtMs > 0) reel.motionTime = now;
            const float amplitude = reel.bounceCount == 0   ? symbolHeight / 4.0f
                                    : reel.bounceCount == 2 ? symbolHeight / 8.0f
                                                            : 0.0f;
            reel.scrollOffset = std::min(
                reel.scrollOffset + static_cast<float>(BounceLegs - reel.bounceCount) * BounceLegSpeed * dt, amplitude);
            if (reel.scrollOffset < amplitude) break;
            ++reel.bounceCount;
            reel.scrollOffset = amplitude;
            if (reel.bounceCount >= BounceLegs) {
                reel.scrollOffset = 0.0f;
                reel.motion = ReelIdle;
            } else {
                reel.motion = ReelSettling;
                reel.motionTime = now;
            }
            break;
        }
        case ReelSettling: {
            if (dtMs > 0) reel.motionTime = now;
            reel.scrollOffset = std::max(
                reel.scrollOffset - static_cast<float>(BounceLegs - reel.bounceCount) * BounceLegSpeed * dt, 0.0f);
            if (reel.scrollOffset > 0.0f) break;
            ++reel.bounceCount;
            reel.scrollOffset = 0.0f;
            if (reel.bounceCount >= BounceLegs) {
                reel.motion = ReelIdle;
            } else {
                reel.motion = ReelOvershooting;
                reel.motionTime = now;
            }
            break;
        }
        default:
            break;
        }

        // A reel right of the one allowed to stop keeps drawing a fresh delay, so its own delay
        // counts from the frame in which the reel before it has come to rest.
        if (r > reelDueToStop_ && reel.motion == ReelScrolling) {
            stopDelay_[r] = static_cast<uint32_t>(GetReelStopDelay(r));
            stoppableSince_[r] = now;
        }
    }
}

// --- rest, developer stops and landing at once --------------------------------------------------------------

bool MechanicalSlotMachine::IsReelIdle(int reel) const {
    return !IsValidReel(reel) || liveReels_[reel].motion == ReelIdle;
}

int MechanicalSlotMachine::GetReelStop(int reel) const {
    return IsValidReel(reel) ? liveReels_[reel].stop : 0;
}

void MechanicalSlotMachine::MoveReelToStop(int reel, int stop) {
    if (!IsValidReel(reel)) return;
    liveReels_[reel].stop = Wrap(stop);
    RefillRows(liveReels_[reel], reel);
}

void MechanicalSlotMachine::DrawStopsWithoutMotion() {
    // Every reel takes its stop at once, without motion or sound; rows 5 and 6 keep theirs.
    for (int r = 0; r < std::clamp<int32_t>(reelCount_, 0, MaxReels); ++r) {
        MechanicalReelState& reel = liveReels_[r];
        // The developer's outcome and step stops land where a turning reel lands them (its target in
        // the middle row); otherwise the stop is drawn.
        if (forcedOutcomesAllowed_ && forcedOutcomeArmed_)
            reel.stop = Wrap(Wrap(GetForcedStop(r)) - MiddleRowOffset);
        else if (!(developerMode_ && stepStops_))
            reel.stop = static_cast<int32_t>(RandomUInt32() & StripMask);
        for (int row = 0; row <= MechanicalReelState::BottomRow; ++row) {
            reel.cells[row].symbol = reelStrips_[r][Wrap(reel.stop + row)];
            reel.cells[row].state = CellShown;
            reel.cells[row].lit = 0;
        }
        reel.motion = ReelIdle;
        reel.scrollOffset = 0.0f;
        reel.awaitingStop = 0;
        OnReelStopped(r);
    }
}

void MechanicalSlotMachine::LandNewSpinNow() {
    DrawStopsWithoutMotion();
}

void MechanicalSlotMachine::LandReelsNow() {
    // Every reel shows its target in the middle row at once; a reel not launched yet draws it now.
    for (int r = 0; r < std::clamp<int32_t>(reelCount_, 0, MaxReels); ++r) {
        MechanicalReelState& reel = liveReels_[r];
        if (reel.motion == ReelIdle) continue;
        if (reel.motion == ReelWaitingToStart) SpinReel(r, ReelSpeed);
        if (reel.motion == ReelWindingUp || reel.motion == ReelScrolling) {
            reel.stop = Wrap(reel.targetStop - MiddleRowOffset);
            RefillRows(reel, r);
        }
        for (MechanicalReelCell& cell : reel.cells)
            cell.state = CellShown;
        reel.motion = ReelIdle;
        reel.scrollOffset = 0.0f;
        reel.awaitingStop = 0;
    }
}

float MechanicalSlotMachine::GetReelCentreX(int reel) const {
    const int set = GetReelSet();
    return set >= 0 && IsValidReel(reel) ? layout_.ReelCentreX[set][reel] : 0.0f;
}
