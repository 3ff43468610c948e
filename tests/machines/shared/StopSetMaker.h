#pragma once
// The stop sets a test chooses for a machine from its strips alone (the pricing of stop sets as play
// pays them, and the exact figures held to that pricing, play the same ones):
//   - for each symbol that can start or change a pay beyond the line pays (a symbol the machine names
//     in a role, a symbol without a line pay, a symbol missing from some reel): the symbol on every
//     reel that holds it (two ways, the rows apart), on each such reel alone, and on the first two,
//     three... of those reels (the trigger counts);
//   - each pair of those symbols together (each given the reels both hold in turn);
//   - stop sets drawn at random by the maker's own generator.
#include "ShownStrips.h"

#include "slots/common/SlotMachineBase.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

struct StopSet {
    std::string name;
    std::vector<int> stops; // row 1 of each reel
};

// The symbols whose stop sets the test plays: every symbol the machine names in a role of its own,
// every symbol that pays nothing on a line, and every symbol some reel lacks.
std::vector<int32_t> SpecialSymbols(SlotMachineBase& m, const ShownStrips& strips);

class StopSetMaker {
public:
    StopSetMaker(const ShownStrips& strips, uint32_t seed) : strips_(strips), pick_(seed) {}

    int RandomStop() { return static_cast<int>(pick_() % static_cast<uint32_t>(strips_.Length())); }
    std::vector<int> RandomStops() {
        std::vector<int> stops;
        for (int r = 0; r < strips_.Reels(); ++r)
            stops.push_back(RandomStop());
        return stops;
    }
    // A stop of `reel` showing `symbol`, in `row` where it can (any row otherwise); -1 when none.
    int StopShowing(int reel, int32_t symbol, int row) {
        std::vector<int> inRow, anywhere;
        for (int s = 0; s < strips_.Length(); ++s) {
            const int at = strips_.RowOf(reel, s, symbol);
            if (at < 0) continue;
            anywhere.push_back(s);
            if (at == row) inRow.push_back(s);
        }
        const std::vector<int>& from = inRow.empty() ? anywhere : inRow;
        if (from.empty()) return -1;
        return from[pick_() % from.size()];
    }
    // A stop of `reel` showing none of `symbols` (a random stop where every stop shows one).
    int StopWithout(int reel, const std::vector<int32_t>& symbols) {
        for (int tries = 0; tries < 200; ++tries) {
            const int s = RandomStop();
            bool clear = true;
            for (int32_t symbol : symbols)
                clear = clear && strips_.RowOf(reel, s, symbol) < 0;
            if (clear) return s;
        }
        return RandomStop();
    }
    // A stop of `reel` showing both symbols at once; -1 when none does.
    int StopShowingBoth(int reel, int32_t a, int32_t b) {
        std::vector<int> found;
        for (int s = 0; s < strips_.Length(); ++s)
            if (strips_.RowOf(reel, s, a) >= 0 && strips_.RowOf(reel, s, b) >= 0) found.push_back(s);
        if (found.empty()) return -1;
        return found[pick_() % found.size()];
    }

    std::vector<StopSet> SymbolSets(const std::vector<int32_t>& special);

    // The stop sets the pricing of a machine plays, found from its strips alone: its symbol sets and
    // `randomStopSets` random ones, drawn for the machine's game id and money world; with the
    // symbols they were chosen for.
    struct Chosen {
        std::vector<int32_t> special;
        std::vector<StopSet> sets;
    };
    static Chosen ForMachine(SlotMachineBase& m, int32_t gameId, int world, int randomStopSets);

private:
    const ShownStrips& strips_;
    std::mt19937 pick_;
};
