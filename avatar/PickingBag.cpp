/*
 * Draws integers at random without repetition by keeping the undrawn values at the front of one
 * array and shrinking that front part by one per draw, with three process-wide bags made on first
 * use.
 */
#include "avatar/PickingBag.h"

#include "engine/VarnixRandom.h"

#include <cstddef>

PickingBag::PickingBag(int32_t first, int count)
    : entries_(static_cast<std::size_t>(count > 0 ? count : 0)), first_(first) {
    Refill();
}

void PickingBag::Refill() {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i] = first_ + static_cast<int32_t>(i);
    remaining_ = static_cast<int>(entries_.size());
}

int32_t PickingBag::Draw() {
    if (remaining_ == 0) Refill();
    if (remaining_ == 0) return first_; // a bag made with no values
    const std::size_t position = RandomUInt32() % static_cast<uint32_t>(remaining_);
    const int32_t value = entries_[position];
    // The last undrawn value fills the gap, so the first remaining_ entries stay exactly the
    // undrawn ones.
    entries_[position] = entries_[static_cast<std::size_t>(remaining_ - 1)];
    --remaining_;
    return value;
}

PickingBag& GetNpcIdBag() {
    static PickingBag bag(3, 60);
    return bag;
}

PickingBag& GetMaleIconBag() {
    static PickingBag bag(0, 10);
    return bag;
}

PickingBag& GetFemaleIconBag() {
    static PickingBag bag(10, 10);
    return bag;
}
