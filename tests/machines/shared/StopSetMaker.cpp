/*
 * Chooses the stop sets that tests play on a machine. The symbols worth testing are picked from
 * the machine's roles, its pays and its strips. Stop sets are then built for each symbol and each
 * pair, and random ones are added last. One seeded generator serves all of it, so the order of the
 * calls decides which stops come out, and the same machine and seed give the same sets.
 */
#include "StopSetMaker.h"

// The symbols whose stop sets the test plays: every symbol the machine names in a role of its own,
// every symbol that pays nothing on a line, and every symbol some reel lacks.
std::vector<int32_t> SpecialSymbols(SlotMachineBase& m, const ShownStrips& strips) {
    std::vector<int32_t> special;
    // The symbols come from an ordered set, so the result is ascending and without duplicates,
    // which keeps the later draws repeatable.
    for (int32_t s : strips.Symbols()) {
        bool named = m.IsWild(s) || m.IsScatter(s) || m.IsBonusGameSymbol(s) || m.IsFreeSpinSymbol(s) ||
                     m.IsInGameBonusSymbol(s) || m.IsExtraFeatureSymbol(s) || s == m.GetWildSymbol() ||
                     s == m.GetScatterSymbol() || s == m.GetBonusGameSymbol() || s == m.GetFreeSpinSymbol() ||
                     s == m.GetInGameBonusSymbol() || s == m.GetExtraFeatureSymbol();
        bool pays = false;
        for (int count = 1; count <= SlotMachineBase::MaxCountOfAKind; ++count)
            pays = pays || m.GetPay(s, count) != 0;
        bool everywhere = true;
        for (int r = 0; r < strips.Reels(); ++r)
            everywhere = everywhere && strips.Holds(r, s);
        // Left out is a symbol without a role that has a line pay for some count and stands on
        // every reel.
        if (named || !pays || !everywhere) special.push_back(s);
    }
    return special;
}

std::vector<StopSet> StopSetMaker::SymbolSets(const std::vector<int32_t>& special) {
    std::vector<StopSet> sets;
    for (int32_t s : special) {
        std::vector<int> holding;
        for (int r = 0; r < strips_.Reels(); ++r)
            if (strips_.Holds(r, s)) holding.push_back(r);
        const std::string name = "symbol " + std::to_string(s);
        for (int way = 0; way < 2; ++way) {
            std::vector<int> stops = RandomStops();
            // The row moves on by one with each holding reel. With three rows and five such reels,
            // the first way asks for rows 0, 1, 2, 0, 1 and the second for 1, 2, 0, 1, 2.
            for (size_t i = 0; i < holding.size(); ++i)
                stops[holding[i]] = StopShowing(holding[i], s, static_cast<int>((way + i) % strips_.Rows()));
            sets.push_back(
                {name + " on every reel that holds it (rows apart, way " + std::to_string(way + 1) + ")", stops});
        }
        for (int r : holding) {
            std::vector<int> stops;
            for (int other = 0; other < strips_.Reels(); ++other)
                stops.push_back(other == r ? StopShowing(r, s, RandomStop() % strips_.Rows())
                                           : StopWithout(other, {s}));
            sets.push_back({name + " on reel " + std::to_string(r + 1) + " alone", stops});
        }
        // Stops one short of all the holding reels, since the two ways above cover the full count.
        // Five holding reels give runs of 2, 3 and 4; two give none.
        for (size_t k = 2; k + 1 <= holding.size(); ++k) {
            std::vector<int> stops;
            for (int r = 0; r < strips_.Reels(); ++r)
                stops.push_back(StopWithout(r, {s}));
            for (size_t i = 0; i < k; ++i)
                stops[holding[i]] = StopShowing(holding[i], s, RandomStop() % strips_.Rows());
            sets.push_back({name + " on the first " + std::to_string(k) + " reels that hold it", stops});
        }
    }
    for (size_t i = 0; i < special.size(); ++i)
        for (size_t j = i + 1; j < special.size(); ++j) {
            const int32_t a = special[i], b = special[j];
            for (int first = 0; first < 2; ++first) {
                std::vector<int> stops = RandomStops();
                // Parity decides which symbol gets a shared reel where no stop shows both. Over
                // three such reels a start of 0 gives a, b, a and a start of 1 gives b, a, b.
                int turn = first;
                for (int r = 0; r < strips_.Reels(); ++r) {
                    const bool holdsA = strips_.Holds(r, a), holdsB = strips_.Holds(r, b);
                    const int both = holdsA && holdsB ? StopShowingBoth(r, a, b) : -1;
                    if (both >= 0)
                        stops[r] = both;
                    else if (holdsA && (!holdsB || turn % 2 == 0))
                        stops[r] = StopShowing(r, a, RandomStop() % strips_.Rows());
                    else if (holdsB)
                        stops[r] = StopShowing(r, b, RandomStop() % strips_.Rows());
                    if (holdsA && holdsB) ++turn;
                }
                sets.push_back({"symbols " + std::to_string(a) + " and " + std::to_string(b) + " together (" +
                                    (first ? "second" : "first") + " given the shared reels first)",
                                stops});
            }
        }
    return sets;
}

StopSetMaker::Chosen StopSetMaker::ForMachine(SlotMachineBase& m, int32_t gameId, int world, int randomStopSets) {
    const ShownStrips strips(m);
    // The maker keeps a reference to the strips, so they must stay alive as long as it does. Game
    // 3 in world 1 gets seed 7 + 6 + 1 = 14.
    StopSetMaker maker(strips, 7u + static_cast<uint32_t>(gameId) * 2u + static_cast<uint32_t>(world));
    Chosen chosen;
    chosen.special = SpecialSymbols(m, strips);
    chosen.sets = maker.SymbolSets(chosen.special);
    // Drawn after the symbol sets, so changing the number of random sets leaves the symbol sets as
    // they were.
    for (int i = 0; i < randomStopSets; ++i)
        chosen.sets.push_back({"random stop set " + std::to_string(i + 1), maker.RandomStops()});
    return chosen;
}
