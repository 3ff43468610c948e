#pragma once
// A machine whose line or scatter pays read a state of its own besides the stops: a draw the spin
// makes as it starts (wild multipliers, the wild kinds of the reels, a stop that turns wild), a state
// earlier spins leave for the next (sticky wilds, a roaming wild frame, upgraded symbols, both-ways
// spins, a scatter multiplier kept until the next pick) or one the spin settles while its reels turn
// (fire rings). A spin's stops are priced as it was paid only with that state as it stood when the
// spin was evaluated: the state read as a list of numbers and set again on the same kind of machine
// (tests and tools that price a spin elsewhere; play never calls them).
#include <cstddef>
#include <cstdint>
#include <vector>

class SpinPriceState {
public:
    virtual ~SpinPriceState() = default;
    virtual std::vector<int64_t> GetSpinPriceState() const = 0;
    // A list another machine of the same kind gave; anything shorter leaves the rest as it is.
    virtual void SetSpinPriceState(const std::vector<int64_t>& state) = 0;
};

// The lists' bodies: `count` values appended in order, and taken back in the same order from `at` on
// (a list too short leaves the values it lacks as they are).
template <class T> void PutSpinPriceState(std::vector<int64_t>& state, const T* values, size_t count) {
    for (size_t i = 0; i < count; ++i)
        state.push_back(static_cast<int64_t>(values[i]));
}
template <class T> void TakeSpinPriceState(const std::vector<int64_t>& state, size_t& at, T* values, size_t count) {
    for (size_t i = 0; i < count && at < state.size(); ++i, ++at)
        values[i] = static_cast<T>(state[at]);
}
