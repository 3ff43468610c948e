/*
 * Gives each winning hand a mask of AutoHoldKeep bits, from which the automatic hold can tell
 * which dealt cards stay.
 */
#include "poker/VideoPokerAutoHoldTable.h"

// Indexed by position, so the entries must keep PokerHand's order. HandNone is -1 and has to be
// ruled out before indexing. A mask joins several rules: two pair is 0x01 + 0x02 + 0x40 + 0x80 =
// 0xC3, so both pairs, jokers and wild twos stay. KeepAll sets every bit, including KeepAces and
// KeepTwos, so it has to be told apart from a mask of single rules.
const uint8_t VideoPokerAutoHold[PokerHandCount] = {
    KeepPairRank | KeepJokers,                                     // HandJacksOrBetter
    KeepPairRank | KeepSecondPairRank | KeepJokers | KeepWildTwos, // HandTwoPair
    KeepTripsRank | KeepJokers | KeepWildTwos,                     // HandThreeOfAKind
    KeepAll,                                                       // HandStraight
    KeepAll,                                                       // HandFlush
    KeepAll,                                                       // HandFullHouse
    KeepQuadRank | KeepJokers | KeepWildTwos,                      // HandFourOfAKind
    KeepQuadRank,                                                  // HandFourFivesToKing
    KeepQuadRank,                                                  // HandFourTwosToFours
    KeepAll,                                                       // HandFourTwosToFoursWithKicker
    KeepAces,                                                      // HandFourAces
    KeepAll,                                                       // HandFourAcesWithKicker
    KeepAll,                                                       // HandFiveOfAKind
    KeepAll,                                                       // HandStraightFlush
    KeepAll,                                                       // HandWildRoyalFlush
    KeepAll,                                                       // HandRoyalFlush
    KeepTwos,                                                      // HandFourDeuces
};
