#pragma once
// Constants and small helpers shared by the files of SlotMachineBase and the engines built on it; machines do not use
// them.
#include "app/PlayerRoster.h"
#include "engine/VarnixSample.h"

#include <cstdint>
#include <memory>

namespace SlotMachineBaseInternals {

constexpr int StingerFadeMs = 250;

// Developer panel geometry (px): the panel is centred on (511, 612); the four check boxes are
// 30 x 25 px with their top-left corner at x 170 and these y values.
constexpr float DevPanelX = 511.0f;
constexpr float DevPanelY = 612.0f;
constexpr float DevCheckX = 170.0f;
constexpr float DevCheckW = 30.0f;
constexpr float DevCheckH = 25.0f;
constexpr float DevCheckY[4] = {636.5f, 669.5f, 704.5f, 738.0f};
constexpr float DevLabelY = 455.0f;

inline bool SampleIsPlaying(const std::unique_ptr<VarnixSample>& sample) {
    return sample && sample->IsPlaying();
}

inline PlayerRoster* Roster() {
    return GetPlayerRoster();
}

inline int CurrentPlayerId() {
    return Roster() ? Roster()->GetCurrentPlayerId() : -1;
}

// Developer mode: "Dev Mode: ready for a spin" when the machine waits for the player's next spin
// (phase 1), so that a driver of the developer's machine can wait for it instead of guessing how
// long the last spin's win, trigger and feature take. Not while insta-spin plays: that would be a
// line a spin.
void LogDeveloperReady(bool developerMode, bool instaSpin, int phase);

// Adds without overflowing into undefined behaviour (a damaged record may hold anything).
inline int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int64_t WrappingAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

} // namespace SlotMachineBaseInternals
