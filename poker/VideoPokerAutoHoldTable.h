#pragma once
// What the automatic hold keeps of a dealt hand, by the hand it evaluates to. Cards are matched
// by their rank field, so a joker (rank 13) also matches a kept rank of 13.
#include "poker/VideoPokerTypes.h"

#include <cstdint>

enum AutoHoldKeep : uint8_t {
    KeepPairRank = 0x01,       // the rank the hand test kept as its pair
    KeepSecondPairRank = 0x02, // ... as its second pair
    KeepTripsRank = 0x04,      // ... as its three of a kind
    KeepQuadRank = 0x08,       // ... as its four of a kind
    KeepAces = 0x10,           // every card of rank 13
    KeepTwos = 0x20,           // every card of rank 1
    KeepJokers = 0x40,         // every joker
    KeepWildTwos = 0x80,       // every two, in Deuces Wild only
};
constexpr uint8_t KeepAll = 0xFF; // all five cards

// By PokerHand; HandNone holds nothing and is not in the table.
extern const uint8_t VideoPokerAutoHold[PokerHandCount];
