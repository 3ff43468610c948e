#pragma once
// A bag of integers drawn at random without repetition: each draw takes a random remaining
// entry, and an empty bag is filled again before a draw. The seat frames keep three of them for
// the whole process: the identities of computer players and the pictures of male and female
// computer players.
#include <cstdint>
#include <vector>

class PickingBag {
public:
    // A bag refilled with the `count` values first, first + 1, ... (full from the start).
    PickingBag(int32_t first, int count);

    // A remaining entry chosen by the game's random generator (RandomUInt32 modulo the number
    // remaining); the last remaining entry takes its place. An empty bag is refilled first.
    int32_t Draw();
    // Every value back in the bag, in order.
    void Refill();
    int GetRemaining() const { return remaining_; }

private:
    std::vector<int32_t> entries_;
    int32_t first_;
    int remaining_ = 0;
};

// The identities of computer seats: the 60 player ids 3..62.
PickingBag& GetNpcIdBag();
// The pictures of male computer players: icon indexes 0..9.
PickingBag& GetMaleIconBag();
// The pictures of female computer players: icon indexes 10..19.
PickingBag& GetFemaleIconBag();
