#pragma once
// The record of a player seated at a machine, handed to the seat frames.
#include <cstdint>
#include <string>

struct SeatRecord {
    std::string playerName;
    int32_t playerId = -1;
    int32_t playerLevel = 1;
    uint8_t seatIndex = 0;
    int32_t reserved1 = 0;
    std::string secondText;
    int32_t reserved2 = 0;
    void* reservedPointer = nullptr;
    uint8_t emptyBackOnly = 0; // when set the frame draws only its empty back
    int64_t seatBalance = 0;   // cents
    int64_t reserved3 = 0;
};
