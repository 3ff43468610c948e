#pragma once
// A machine's log of what it played, read by its tests, checked over a session far longer than the
// log keeps: `play(i)` makes the machine play its i-th sound (or voice, or movie) and `entries()`
// reads the log. Three times the log's capacity are played; at no time does it hold twice the
// capacity, and at the end it still holds at least the capacity.
#include "machines/shared/PlayedSoundLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

template <class Entry, class Play, class Entries> void ExpectBoundedLog(Play play, Entries entries) {
    const size_t capacity = PlayedSoundLog<Entry>::DefaultCapacity;
    size_t largest = 0;
    for (size_t i = 0; i < 3 * capacity; ++i) {
        play(i);
        largest = std::max(largest, entries().size());
    }
    EXPECT_LT(largest, 2 * capacity);
    ASSERT_GE(entries().size(), capacity);
}
