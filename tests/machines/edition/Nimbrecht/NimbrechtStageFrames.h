#pragma once
// Frames for the long Nimbrecht runs (hundreds of spins, the free spins played out): the driver is
// built without drawing, and the machine is drawn on the first frame of each stage it has not been
// drawn in yet (the phase, the screen, the reveal's or the respins' state, the respins and free
// spins left, a win left to count, each reel waiting, turning or landing). Every stage the run
// passes through is drawn, just not each of its frames, nor the same stage spin after spin: these
// runs check the money and the records, and drawing every frame was most of their time. The tests
// that look at single frames (the first respins, the reveal's ends, the reveal movies) draw each
// frame as before.
#include "machines/edition/Nimbrecht/NimbrechtProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <array>
#include <cstdint>
#include <set>

// The driver's options for these runs: developer mode, the seed, nothing drawn by the driver.
inline HeadlessMachineDriver::Options StageDrawnDevOptions(uint32_t seed) {
    HeadlessMachineDriver::Options o = HeadlessOptions::Undrawn().Developer();
    o.seed = seed;
    return o;
}

class NimbrechtStageFrames {
public:
    NimbrechtStageFrames(HeadlessMachineDriver& driver, NimbrechtProbe* machine) : driver_(driver), m_(machine) {}

    // n frames; the machine is drawn after an update that brought a stage not drawn before.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            driver_.Frame();
            if (drawn_.insert(Now()).second) m_->Draw();
        }
    }

    // As the driver's WaitForIdle, with these frames.
    bool WaitForIdle(int maxFrames = 200000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (driver_.IsIdle()) return true;
            Frame();
        }
        return driver_.IsIdle();
    }

private:
    using Stage = std::array<int, 13>;

    Stage Now() const {
        Stage s{};
        s[0] = m_->GetPhase();
        s[1] = m_->GetScreen();
        s[2] = m_->GetRespinState();
        s[3] = m_->GetRespinsLeft();
        s[4] = m_->IsInFreeSpins() ? 1 : 0;
        s[5] = m_->GetFreeSpinsLeft();
        s[6] = m_->GetPendingWin() > 0 ? 1 : 0;
        s[7] = m_->HasPendingFreeSpinWin() ? 1 : 0;
        for (int r = 0; r < 5; ++r)
            s[static_cast<size_t>(8 + r)] = static_cast<int>(m_->GetReel(r).motion);
        return s;
    }

    HeadlessMachineDriver& driver_;
    NimbrechtProbe* m_;
    std::set<Stage> drawn_;
};
