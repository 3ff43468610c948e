#pragma once
// A Brontavel bonus map for the tests: the new map's four rooms, at `step`, with the doors opened
// (none unless given) and what lies behind each door.
#include "machines/downloads/Brontavel/VideoSlotBrontavel.h"

#include <array>
#include <cstddef>
#include <cstdint>

inline VideoSlotBrontavel::MapProgress MapAt(int step, std::array<uint8_t, 5> opened = {},
                                             std::array<int16_t, 5> contents = {1, 2, 4, 5, 3}) {
    VideoSlotBrontavel::MapProgress map;
    map.inProgress = 1;
    map.roomPoints = 0;
    map.step = step;
    for (int i = 0; i < 4; ++i)
        map.rooms[i] = VideoSlotBrontavelTables::NewMapRooms[i];
    for (int i = 0; i < 5; ++i) {
        map.doorOpened[i] = opened[static_cast<size_t>(i)];
        map.doorContent[i] = contents[static_cast<size_t>(i)];
    }
    return map;
}
