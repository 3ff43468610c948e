#pragma once
// The headless driver's options as the machine tests ask for them, one named setting a call, so that
// a test reads which of them it changes:
//
//   HeadlessMachineDriver driver(HeadlessOptions::Undrawn());                       // rules and money
//   HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(DreamWorld));   // the other world
//   HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());           // chosen outcomes
//   HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());             // every frame drawn
//
// It turns into HeadlessMachineDriver::Options where one is wanted, so a test that changes more can
// start from it: `HeadlessMachineDriver::Options o = HeadlessOptions::Undrawn(); o.seed = 7;`.
// Whatever is not named keeps the driver's default (balances, seed, clock, player, sounds).
#include "support/HeadlessMachineDriver.h"

#include <cstdint>

class HeadlessOptions {
public:
    // Frames update the machine but never draw it.
    static HeadlessOptions Undrawn() { return HeadlessOptions(false); }
    // Every frame is drawn into the recording draw manager as well.
    static HeadlessOptions Drawn() { return HeadlessOptions(true); }

    // The player's money world when the machine is built: RealWorld (the default) or DreamWorld.
    HeadlessOptions InWorld(int moneyWorld) const {
        HeadlessOptions o = *this;
        o.options_.moneyWorld = moneyWorld;
        return o;
    }
    // Developer mode (the developer marker written before the machine is built): developer
    // outcomes, chosen stops and insta-spin. Off unless asked for.
    HeadlessOptions Developer(bool on = true) const {
        HeadlessOptions o = *this;
        o.options_.developerMode = on;
        return o;
    }
    // How far the test clock moves on each frame.
    HeadlessOptions FrameMs(uint32_t ms) const {
        HeadlessOptions o = *this;
        o.options_.frameMs = ms;
        return o;
    }

    operator HeadlessMachineDriver::Options() const { return options_; }

private:
    explicit HeadlessOptions(bool draw) { options_.draw = draw; }

    HeadlessMachineDriver::Options options_;
};
