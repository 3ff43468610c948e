// VideoSlotTrevilion's dropping reels: the spin's start (the old symbols fade out, the machine
// chooses its stops and the drop order), the drops' steps and landings, the anticipation sounds of
// the bonus symbols, and the spin's end once the fifteenth symbol has landed.
#include "machines/downloads/Trevilion/VideoSlotTrevilion.h"

#include "app/SettingsClass.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"

#include <algorithm>
#include <vector>

namespace T = VideoSlotTrevilionTables;

// Resets every drop cell to idle with the symbol now on the reel. StartSpin calls this before it
// deals the drops, since a later call would wipe out their waiting states and delays.
void VideoSlotTrevilion::InitDropCells() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < MaxReels; ++r)
        for (int row = 0; row < CellsPerReel; ++row)
            dropCells_[r][row] = DropCell{DropIdle, liveReels_[r].cells[row].symbol, 0, now, 0};
}

// Clears the per-spin counts that OnDropCellLanded compares to decide whether a trigger sound is
// still due.
void VideoSlotTrevilion::OnSpinStarted() {
    bballPlayedThisSpin_ = 0;
    hockeySoundsPlayed_ = 0;
    soccerReelsLanded_ = 0;
    hockeyReelsLanded_ = 0;
}

// Decides the whole result up front: each reel's stop, then the order and delay of each drop.
// UpdateReelMotion plays this out, and UpdateSpinning ends the spin once all drops have landed.
void VideoSlotTrevilion::StartSpin() {
    const uint32_t now = timeGetTime();
    const int length = StripLength();
    const int reels = std::min<int>(reelCount_, MaxReels);
    for (int r = 0; r < reels; ++r) {
        ReelState& reel = liveReels_[r];
        reel.startDelay = 50 * r;
        reel.lastUpdate = now;
        // Brings cells left animated or highlighted by the last win back to one state before the
        // fade out starts.
        for (ReelCell& cell : reel.cells)
            cell.state = CellShown;
        stopDelay_[r] = 0;
        reelSpinTime_[r] = 0.0f;
        stoppableSince_[r] = now;
    }
    FadeOutReelCells(static_cast<int>(T::CellFadeOutMs));
    EnableGroup(mainControls_.get(), false);
    if (inFreeSpins_) EnableGroup(freeSpinInput_.get(), false);
    reelDueToStop_ = 0;
    PlaySound(SlotSoundSpinStart, false);

    // The stops: a developer outcome's, the stepped stops (the reels' own), or drawn.
    for (int r = 0; r < reels; ++r) {
        ReelState& reel = liveReels_[r];
        int stop;
        // The double modulo brings a negative stop into range: with a length of 30, -1 becomes 29.
        // Strip length must be above zero for all three ways of choosing.
        if (developerMode_ && forcedOutcomeArmed_)
            stop = ((GetForcedStop(r) % length) + length) % length;
        else if (developerMode_ && stepStops_)
            stop = reel.stop;
        else
            stop = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(length));
        // Marked launched as a scrolling reel is; the reel never moves.
        reel.scrollOffset = 0.0f;
        reel.targetPending = 1;
        reel.speed = 3.75f;
        reel.easeStart = now;
        reel.easeDuration = 2000;
        reel.lastUpdate = now;
        reel.targetStop = stop;
        reel.stop = stop;
    }
    InitDropCells();

    // The drop order: each reel fills from the bottom row up, the reels interleaved at random.
    const bool noDelays = developerMode_ && instaSpin_;
    int32_t delay = 0;
    bool chosen[MaxReels][CellsPerReel] = {};
    for (int n = 0; n < reels * 3; ++n) {
        int reel;
        int row;
        // Draws cells until one is legal: not yet used, and on row 3 or directly above a used one.
        // A reel's first drop is therefore row 3, and a first draw of row 1 is thrown away. The
        // loop can end because there is a legal cell as long as fewer than reels * 3 are placed.
        do {
            reel = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(reels));
            row = static_cast<int>(RandomUInt32() % 3u) + 1;
        } while (chosen[reel][row] || (row < 3 && !chosen[reel][row + 1]));
        chosen[reel][row] = true;
        DropCell& cell = dropCells_[reel][row];
        cell.state = DropWaiting;
        // The strip wraps round: with a length of 30, stop 29 and row 2 read position 1.
        cell.symbol = reelStrips_[reel][(liveReels_[reel].stop + row) % length];
        cell.frame = 0;
        cell.start = now;
        // The delay accumulates, so drops start in the order dealt, 100 to 302 ms apart. With
        // fifteen drops the last one waits between 1500 and 4530 ms. Without delays all stay at 0
        // and fall together.
        if (!noDelays) delay += 100 + static_cast<int32_t>(RandomUInt32() % 203u);
        cell.delay = delay;
    }

    SettingsClass* settings = GetSettings();
    if (settings && settings->reelSpinSoundOn && !inFreeSpins_ && samples_[SampleReelSpinLoop])
        samples_[SampleReelSpinLoop]->FadeIn(250, 100, FadeInPlayLooped);
}

// Picks one of three sounds at random, up to three times, until it finds one that is not playing.
// With play false the random numbers are still used up but nothing is heard, which LandReelsNow
// relies on.
void VideoSlotTrevilion::PlayLandingSound(int symbol, bool play) {
    if (symbol < 0 || symbol >= T::SymbolTotal) return;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int v = static_cast<int>(RandomUInt32() % 3u);
        VarnixSample* sample = symbolLandSamples_[symbol][v].get();
        if (sample && !sample->IsPlaying()) {
            if (play) PlayOwn(sample);
            return;
        }
    }
    RandomUInt32(); // a fourth number is drawn and dropped after three busy tries
}

void VideoSlotTrevilion::UpdateReelMotion() {
    const uint32_t now = timeGetTime();
    const int reels = std::min<int>(reelCount_, MaxReels);
    // Collects the animated symbols first so that each animation advances once per update, however
    // many cells show it.
    bool animate[SymbolCount] = {};
    for (int r = 0; r < reels; ++r)
        for (const ReelCell& cell : liveReels_[r].cells)
            if (cell.state == CellAnimated && cell.symbol >= 0 && cell.symbol < SymbolCount)
                animate[cell.symbol] = true;
    for (int s = 0; s < SymbolCount; ++s)
        if (animate[s] && animations_[s].GetFrameCount() > 0) animations_[s].Update();
    for (int r = 0; r < reels; ++r) {
        for (ReelCell& cell : liveReels_[r].cells) {
            if (cell.state != CellFadingIn && cell.state != CellFadingOut) continue;
            // A negative duration is raised to 0 before the cast, as it would otherwise become a
            // huge unsigned value and the fade would never end.
            if (now - cell.stateStart > static_cast<uint32_t>(std::max(cell.stateDuration, 0)))
                cell.state = cell.state == CellFadingIn ? CellShown : CellHidden;
        }
    }
    if (phase_ != PhaseSpinning) return;
    for (int r = 0; r < reels; ++r) {
        for (int row = 1; row <= 3; ++row) {
            DropCell& cell = dropCells_[r][row];
            if (cell.state == DropWaiting) {
                if (now - cell.start > static_cast<uint32_t>(std::max(cell.delay, 0))) {
                    cell.state = DropFalling;
                    cell.frame = 0;
                    cell.start = now;
                }
            } else if (cell.state == DropFalling && now - cell.start > T::DropStepMs) {
                // Tested before the frame advances, so the sound comes as the drop leaves
                // DropSoundFrame.
                if (cell.frame == T::DropSoundFrame) PlayLandingSound(cell.symbol);
                ++cell.frame;
                // The frame is held at the last valid one because the landed drop is still drawn
                // from it. The live cell is filled before OnDropCellLanded, which reads the symbol
                // from there.
                if (cell.frame > T::DropFrames - 1) {
                    cell.frame = T::DropFrames - 1;
                    cell.state = DropLanded;
                    liveReels_[r].cells[row].symbol = cell.symbol;
                    liveReels_[r].cells[row].state = CellShown;
                    OnDropCellLanded(r, row);
                }
                cell.start = now;
            }
        }
    }
}

// Row 1 lands last on every reel, so it marks the reel as complete. Reels 0 to 2 count towards
// soccer and 2 to 4 towards hockey, with reel 2 in both.
void VideoSlotTrevilion::OnDropCellLanded(int reel, int row) {
    const int symbol = liveReels_[reel].cells[row].symbol;
    bool played = false;
    if (reel <= 2) {
        if (symbol == T::SymbolSoccerGoal && featureStopSoundCount_ == soccerReelsLanded_ &&
            featureStopSoundCount_ < 3) {
            PlayOwn(soccerTriggerSamples_[featureStopSoundCount_].get());
            ++featureStopSoundCount_;
            played = true;
        }
        if (row == 1) ++soccerReelsLanded_;
    }
    if (reel >= 2) {
        // Sounds continue only while their number matches the completed reels. If a reel completes
        // before any goal has sounded, the counts are 0 and 1 and hockey stays silent for the rest
        // of the spin. The reel is counted after the test, so a goal on its own row 1 still
        // qualifies.
        if (symbol == T::SymbolHockeyGoal && hockeySoundsPlayed_ == hockeyReelsLanded_ && hockeySoundsPlayed_ < 3) {
            PlayOwn(hockeyTriggerSamples_[hockeySoundsPlayed_].get());
            ++hockeySoundsPlayed_;
            played = true;
        }
        if (row == 1) ++hockeyReelsLanded_;
    }
    // By the time the hoop lands on row 1 the ball on row 3 is already in place. This sound gives
    // way to a soccer or hockey one from the same landing.
    if (!played && row == 1 && liveReels_[reel].cells[1].symbol == T::SymbolBasketballHoop &&
        liveReels_[reel].cells[3].symbol == T::SymbolBasketball)
        PlayOwn(bballTriggerSample_.get());
}

// Does nothing until every drop has landed, then completes the reel data and hands over to
// OnReelsStopped.
void VideoSlotTrevilion::UpdateSpinning() {
    const int reels = std::min<int>(reelCount_, MaxReels);
    for (int r = 0; r < reels; ++r)
        for (int row = 1; row <= 3; ++row)
            if (dropCells_[r][row].state != DropLanded) return;
    // The reels' cells above and below the window follow the stop as well.
    const int length = StripLength();
    for (int r = 0; r < reels; ++r) {
        ReelState& reel = liveReels_[r];
        // Rows 1 to 3 were filled as they landed; these cells outside them are read from the strip
        // at the same stop.
        for (int k : {0, 4, 5})
            reel.cells[k].symbol = reelStrips_[r][(reel.stop + k) % length];
        reel.motion = ReelIdle;
        reel.targetPending = 0;
    }
    reelDueToStop_ = reels - 1;
    LogReelStops();
    // Both developer settings last for a single spin.
    forcedOutcomeArmed_ = 0;
    stepStops_ = 0;
    VarnixSample* loop = samples_[SampleReelSpinLoop].get();
    if (loop && loop->IsPlaying()) loop->FadeOut(800, 100, FadeEndPause);
    ClearWins();
    OnReelsStopped();
}

// Puts all remaining symbols in place at once and leaves ending the spin to UpdateSpinning, which
// then finds every drop landed. OnDropCellLanded is not called, so cells landed this way play no
// trigger sound and leave the counts alone.
void VideoSlotTrevilion::LandReelsNow() {
    const int reels = std::min<int>(reelCount_, MaxReels);
    // The landing sounds not chosen yet are drawn as the drops would draw them, in the order they
    // would sound (a waiting cell starts falling after its delay; a falling one sounds at its frame).
    struct Due {
        uint32_t at;
        int symbol;
    };
    std::vector<Due> due;
    for (int r = 0; r < reels; ++r)
        for (int row = 1; row <= 3; ++row) {
            const DropCell& cell = dropCells_[r][row];
            // A frame advances only when more than DropStepMs has passed, so the shortest step is
            // one millisecond longer.
            const uint32_t step = T::DropStepMs + 1;
            if (cell.state == DropWaiting)
                due.push_back({cell.start + static_cast<uint32_t>(std::max(cell.delay, 0)) +
                                   step * static_cast<uint32_t>(T::DropSoundFrame + 1),
                               cell.symbol});
            else if (cell.state == DropFalling && cell.frame <= T::DropSoundFrame)
                due.push_back({cell.start + step * static_cast<uint32_t>(T::DropSoundFrame + 1 - cell.frame), cell.symbol});
        }
    // Stable, so drops due at the same time keep reel and row order, the order in which
    // UpdateReelMotion visits them.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    for (const Due& d : due)
        PlayLandingSound(d.symbol, false);
    for (int r = 0; r < reels; ++r) {
        for (int row = 1; row <= 3; ++row) {
            DropCell& cell = dropCells_[r][row];
            if (cell.state != DropWaiting && cell.state != DropFalling) continue;
            cell.state = DropLanded;
            cell.frame = T::DropFrames - 1;
            liveReels_[r].cells[row].symbol = cell.symbol;
            liveReels_[r].cells[row].state = CellShown;
        }
    }
}
