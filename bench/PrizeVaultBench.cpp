// The prize vault's board game played for 10^6 seeded rolls: the cards drawn against their weights
// and the mean payout of a roll in each currency, printed once. The walk uses the vault's own board
// table, card draw and multiplier rule; the turn runs without pictures or sounds, so the numbers
// drawn for sounds in the game are left out (they change which roll comes next, not the odds).
#include "engine/VarnixRandom.h"
#include "progress/PrizeVaultClass.h"
#include "progress/PrizeVaultTables.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace PrizeVaultBench {

namespace T = PrizeVaultTables;

// Totals for one run of rolls. Card draws are split by whether a leave-tomb card was held at the
// draw, because the two cases are compared with different weight totals in PrintTally().
struct BoardTally {
    std::array<int64_t, T::CardKindCount> cards{};        // drawn without a leave-tomb card held
    std::array<int64_t, T::CardKindCount> cardsHolding{}; // drawn while one was held
    // Net of tomb fees, so it can go below zero; PrintTally() adds the fees back to get the gross
    // winnings.
    int64_t dreamDollars = 0;
    int64_t realDollars = 0;
    int64_t vipPoints = 0;
    int64_t mapPieces = 0;
    int64_t tombVisits = 0;
    int64_t tombFeesPaid = 0;
    int64_t extraRolls = 0;
};

// Walks one player round the board and writes every result into the caller's tally, which must
// outlive it. Position, tomb state and held cards carry over from one Roll() to the next.
class BoardPlayer {
public:
    explicit BoardPlayer(BoardTally& tally) : tally_(tally) {
        for (int s = 0; s < T::SquareCount; ++s)
            amounts_[static_cast<size_t>(s)] = T::SquareAmount(s);
    }

    void Roll() {
        // The tomb is settled before the die is thrown, so a stay costs a card or a fee but never
        // a roll.
        if (inTomb_) LeaveTomb();
        const int die = static_cast<int>(RandomUInt32() % T::DieFaces) + 1;
        Walk(die);
        Land();
    }

private:
    // Moves square by square so that stepping onto the top square counts a map piece even when the
    // walk goes on past it. Negative steps go backwards and earn none; zero does nothing.
    void Walk(int steps) {
        for (; steps > 0; --steps) {
            position_ = (position_ + 1) % T::SquareCount;
            if (position_ == T::TopSquare) ++tally_.mapPieces;
        }
        for (; steps < 0; ++steps)
            position_ = (position_ + T::SquareCount - 1) % T::SquareCount;
    }

    // Uses up one held leave-tomb card if there is one; otherwise the fee is charged to the Dream
    // World dollars.
    void LeaveTomb() {
        inTomb_ = false;
        for (size_t i = 0; i < held_.size(); ++i)
            if (held_[i] == CardLeaveTomb) {
                held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        ++tally_.tombFeesPaid;
        tally_.dreamDollars -= T::TombFeeDollars;
    }

    bool HoldsLeaveTombCard() const {
        for (int32_t kind : held_)
            if (kind == CardLeaveTomb) return true;
        return false;
    }

    // Applies the square the player stands on. A drawn card can move the player and call this
    // again, so one roll may settle several squares.
    void Land() {
        switch (T::Squares[position_].kind) {
        case SquareGoToTomb:
            inTomb_ = true;
            ++tally_.tombVisits;
            break;
        case SquareAdvanceToTop:
            // This jump bypasses Walk(), so the map piece is counted here. The top square itself
            // is not landed on.
            position_ = T::TopSquare;
            ++tally_.mapPieces;
            break;
        case SquareRollAgain:
            // Only counted: the extra roll is simply the next Roll() call, so it is included in
            // the roll total that the means are divided by.
            ++tally_.extraRolls;
            break;
        case SquareDrawCard:
            DrawCard();
            break;
        case SquareDreamWorld:
        case SquareRealWorld:
        case SquareVIPPoints:
            Pay();
            break;
        default:
            break;
        }
    }

    void DrawCard() {
        // Read before the draw, since it is an input to the draw and also picks the tally the card
        // belongs to.
        const bool holding = HoldsLeaveTombCard();
        int32_t kind = 0;
        int32_t value = 0;
        PrizeVaultClass::DrawCardOutcome(holding, kind, value);
        ++(holding ? tally_.cardsHolding : tally_.cards)[static_cast<size_t>(kind)];
        switch (kind) {
        case CardAdvanceToTop:
            position_ = T::TopSquare;
            ++tally_.mapPieces;
            break;
        case CardMoveForward:
        case CardMoveBack:
            // The sign gives the direction, so a move back over the top square earns no map piece.
            Walk(kind == CardMoveForward ? value : -value);
            Land();
            break;
        case CardGoToTomb:
            position_ = T::TombSquare;
            Land();
            break;
        default:
            // The remaining kinds have no effect now: multipliers wait for the next Pay(), a
            // leave-tomb card for the next LeaveTomb().
            held_.push_back(kind);
            break;
        }
    }

    // Pays the current square's amount and spends every held multiplier on it, newest first. With
    // times two, leave tomb and times five held, it multiplies by 5, skips the tomb card, then
    // multiplies by 2, and only the tomb card stays.
    void Pay() {
        int32_t amount = amounts_[static_cast<size_t>(position_)];
        // Running from the back keeps the indexes still to be visited valid after an erase.
        for (size_t i = held_.size(); i-- > 0;) {
            if (held_[i] == CardLeaveTomb) continue;
            amount = PrizeVaultClass::MultiplyPay(amount, held_[i] == CardTimesTwo     ? 2
                                                          : held_[i] == CardTimesThree ? 3
                                                                                       : 5);
            held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        switch (T::Squares[position_].kind) {
        case SquareDreamWorld:
            tally_.dreamDollars += amount;
            break;
        case SquareRealWorld:
            tally_.realDollars += amount;
            break;
        default:
            tally_.vipPoints += amount;
            break;
        }
    }

    BoardTally& tally_;
    // Filled once in the constructor; Pay() multiplies a copy, so a multiplier never changes what
    // a square pays later.
    std::array<int32_t, T::SquareCount> amounts_{};
    int position_ = 0;
    bool inTomb_ = false;
    std::vector<int32_t> held_;
};

void PrintTally(const BoardTally& t, int64_t rolls) {
    // Indexed by card kind, so the order must follow the kinds' values.
    static const char* const Names[T::CardKindCount] = {"advance to top", "move forward", "move back",  "go to tomb",
                                                        "times two",      "times three",  "times five", "leave tomb"};
    int64_t drawn = 0;
    int64_t drawnHolding = 0;
    for (int k = 0; k < T::CardKindCount; ++k) {
        drawn += t.cards[static_cast<size_t>(k)];
        drawnHolding += t.cardsHolding[static_cast<size_t>(k)];
    }
    std::printf("\nPrize vault board, %lld seeded rolls\n", static_cast<long long>(rolls));
    std::printf("%-15s %10s %8s %8s | %10s %8s %8s\n", "card", "drawn", "share", "weight", "holding", "share",
                "weight");
    for (int k = 0; k < T::CardKindCount; ++k) {
        const double w = T::CardWeights[k];
        // The check for zero avoids dividing by zero when no card was drawn in that state.
        const double share = drawn ? 100.0 * static_cast<double>(t.cards[static_cast<size_t>(k)]) / drawn : 0.0;
        const double shareHolding =
            drawnHolding ? 100.0 * static_cast<double>(t.cardsHolding[static_cast<size_t>(k)]) / drawnHolding : 0.0;
        // With a leave-tomb card held, that kind is expected at 0% and the others share the
        // smaller total. For example, a weight of 10 with totals of 100 and 80 shows as 10% and
        // 12.5%.
        const double weightHolding = k == CardLeaveTomb ? 0.0 : 100.0 * w / T::CardWeightTotalWithoutLeaveTomb;
        std::printf("%-15s %10lld %7.3f%% %7.3f%% | %10lld %7.3f%% %7.3f%%\n", Names[k],
                    static_cast<long long>(t.cards[static_cast<size_t>(k)]), share, 100.0 * w / T::CardWeightTotal,
                    static_cast<long long>(t.cardsHolding[static_cast<size_t>(k)]), shareHolding, weightHolding);
    }
    const double r = static_cast<double>(rolls);
    // Undoes the deductions made in LeaveTomb(): 500 won with two fees of 50 is stored as 400, and
    // adding 100 gives 500 again.
    const double fees = static_cast<double>(t.tombFeesPaid) * T::TombFeeDollars;
    std::printf("mean per roll: Dream World $%.3f won, $%.3f after tomb fees; Real World $%.3f; VIP points %.3f\n",
                (static_cast<double>(t.dreamDollars) + fees) / r, static_cast<double>(t.dreamDollars) / r,
                static_cast<double>(t.realDollars) / r, static_cast<double>(t.vipPoints) / r);
    std::printf("per roll: map pieces %.4f, tomb visits %.4f (fees paid %.4f), extra rolls %.4f\n",
                static_cast<double>(t.mapPieces) / r, static_cast<double>(t.tombVisits) / r,
                static_cast<double>(t.tombFeesPaid) / r, static_cast<double>(t.extraRolls) / r);
}

// One iteration is 10^6 rolls from square 0 with seed 20100301.
static void BM_PrizeVaultBoard_1e6Rolls(benchmark::State& state) {
    constexpr int64_t Rolls = 1000000;
    BoardTally last;
    for (auto _ : state) {
        BoardTally tally;
        // Seeding again in each iteration replays the same rolls, so the iterations time equal
        // work and the last tally stands for all of them.
        SeedRandom(20100301);
        BoardPlayer player(tally);
        for (int64_t i = 0; i < Rolls; ++i)
            player.Roll();
        benchmark::DoNotOptimize(tally.dreamDollars);
        last = tally;
    }
    state.SetItemsProcessed(state.iterations() * Rolls);
    // This counter is after tomb fees, like the second Dream World figure in the printout.
    state.counters["DWperRoll"] = static_cast<double>(last.dreamDollars) / Rolls;
    state.counters["RWperRoll"] = static_cast<double>(last.realDollars) / Rolls;
    state.counters["VIPperRoll"] = static_cast<double>(last.vipPoints) / Rolls;
    PrintTally(last, Rolls);
}
// A fixed iteration count also stops the library from calling the function repeatedly to find one,
// which would print the table each time.
BENCHMARK(BM_PrizeVaultBoard_1e6Rolls)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace PrizeVaultBench
