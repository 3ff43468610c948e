#pragma once
// The record of a player seated at a machine or table, owned by the screen that seats the player
// and handed to the seat frames, which keep the pointer. The frames read the name, id, seat
// index, computer-seat flag, balance and result amount, and write the name and id (the identity
// the frame's portrait settles on).
#include <cstdint>
#include <string>

struct SeatRecord {
    std::string playerName;
    int32_t playerId = -1;
    int32_t playerLevel = 1;         // from PlayerRoster::GetPlayerLevel
    uint8_t seatIndex = 0;           // the index of OnSeatEvent and the money-world colours
    int32_t reserved1 = 0;           // the screen's own; the frames do not touch it
    std::string secondText;          // the screen's own
    int32_t reserved2 = 0;           // the screen's own
    void* reservedPointer = nullptr; // the screen's own
    // The computer-seat flag: 1 for a computer player's seat (framed picture of a random avatar
    // icon, black name), 0 for a human player's seat (the level portrait). The machines set 0.
    uint8_t emptyBackOnly = 0;
    int64_t seatBalance = 0; // cents: the seat's copy of the balance of the money world played
    int64_t reserved3 = 0;   // the result amount in cents, added to the balance in the balance text

    bool IsComputerSeat() const { return emptyBackOnly != 0; }
    int64_t GetResultAmount() const { return reserved3; }
};
