/*
 * Works out what a slot machine owes from its reel stops alone, without asking the machine for its
 * wins. Each spin start appends a record of the bet, lines, rows, denomination and money world;
 * reel outcomes then fill the latest record, while a drawn bonus goes to the latest paid one. A
 * spin's start must therefore be reported before its reels and its bonus. The totals and the fault
 * text are computed from these records when asked for, through the evaluator and bonus rules given
 * at construction.
 */
#include "support/TestMachineLedger.h"

#include "machines/test/TestHexagonSlotMachineTables.h"
#include "machines/test/TestVideoSlotMachineTables.h"
#include "slots/common/SlotMachineBase.h"
#include "slots/hexagon/HoneycombTables.h"
#include "slots/video/VideoSlotPaylineTables.h"

#include <algorithm>

namespace T = TestVideoSlotMachineTables;

namespace {

namespace H = TestHexagonSlotMachineTables;

// Both test machines share their symbols' roles: 0 wild, 1..5 line symbols, 6 scatter, 7 bonus.
template <typename Table> int64_t Pay(const Table& table, int symbol, int count) {
    // A run of n symbols pays from column n - 1. A count of 0, which LinePay passes when no wild
    // leads the line, pays nothing rather than reading before the row.
    if (symbol < 0 || symbol >= T::SymbolCount || count < 1 || count > 5) return 0;
    return table[symbol][count - 1];
}

bool WildStandsInFor(int symbol) {
    // Relies on the line symbols being numbered consecutively. Scatter and bonus fall outside the
    // range, so a line led by either gets no run of its own.
    return symbol >= T::SymbolSeven && symbol <= T::SymbolLemon;
}

// One line of five symbols: the better of the leading wilds' run and the first symbol's run with
// the wilds standing in for it.
template <typename Table> int64_t LinePay(const Table& table, const int symbols[5]) {
    int wilds = 0;
    while (wilds < 5 && symbols[wilds] == T::SymbolWild)
        ++wilds;
    // For wild, wild, 3, 3, 5 this is the pay for two wilds. The run of symbol 3 below then counts
    // four, leading wilds included, and the larger pay wins.
    int64_t best = Pay(table, T::SymbolWild, wilds);
    // Five wilds stop here: there is no other symbol to pay, and symbols[5] would lie past the
    // array.
    if (wilds < 5 && WildStandsInFor(symbols[wilds])) {
        const int paying = symbols[wilds];
        int run = 0;
        while (run < 5 && (symbols[run] == paying || symbols[run] == T::SymbolWild))
            ++run;
        best = std::max(best, Pay(table, paying, run));
    }
    return best;
}

} // namespace

int64_t TestMachineLedger::EvaluateStops(const std::array<int, 5>& topStops, bool freeSpinStrips, int rows,
                                         int betPerLine, int lines) {
    const auto& strips = freeSpinStrips ? T::FreeSpinStrips : T::BaseStrips;
    // window[reel][row - 1] for the visible rows 1..rows
    int window[5][4] = {};
    // The strip is a ring: a reel stopped on its last position shows that symbol first, then
    // positions 0 and 1.
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < rows; ++row)
            window[reel][row] = strips[reel][(topStops[reel] + row) % T::StripLength];

    const Payline* table = rows == 4 ? PaylinesFourRow : PaylinesThreeRow;
    const int tableSize = rows == 4 ? PaylinesFourRowCount : PaylinesThreeRowCount;
    int64_t total = 0;
    for (int line = 0; line < std::min(lines, tableSize); ++line) {
        int symbols[5];
        // Payline rows count from 1 and window rows from 0, so a line through row 1 reads
        // window[reel][0].
        for (int reel = 0; reel < 5; ++reel)
            symbols[reel] = window[reel][table[line].rows[reel] - 1];
        total += LinePay(T::PayTable, symbols) * betPerLine;
    }
    int scatters = 0;
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < rows; ++row)
            scatters += window[reel][row] == T::SymbolScatter;
    // Multiplying by the lines as well makes this a multiple of the total bet: a table entry of 2
    // at 3 per line on 20 lines adds 120 credits. The pay table ends at five symbols, so a sixth
    // scatter adds nothing.
    if (scatters > 0) total += Pay(T::PayTable, T::SymbolScatter, std::min(scatters, 5)) * betPerLine * lines;
    return total;
}

int64_t TestMachineLedger::EvaluateHoneycombStops(const std::array<int, 5>& topStops, bool freeSpinStrips, int,
                                                  int betPerLine, int lines) {
    const auto& strips = freeSpinStrips ? H::FreeSpinStrips : H::BaseStrips;
    // cell[column][row] for rows 0..6; the stop rests in cell 1.
    auto cell = [&](int column, int row) {
        // Row 0 lies one position before the stop. With stop 0 that is -1, and adding the strip
        // length first wraps it to the last position instead of giving a negative index.
        return strips[column][(topStops[static_cast<size_t>(column)] - 1 + row + H::StripLength) % H::StripLength];
    };
    int64_t total = 0;
    for (int line = 0; line < std::min(lines, Honeycomb::PaylineCount); ++line) {
        int symbols[5];
        for (int column = 0; column < 5; ++column)
            symbols[column] = cell(column, Honeycomb::Paylines[line].rows[column]);
        // LinePay and Pay compare against the video tables' symbol numbers, so the honeycomb
        // tables must keep the same numbering.
        total += LinePay(H::PayTable, symbols) * betPerLine;
    }
    int scatters = 0;
    for (int column = 0; column < 5; ++column)
        for (int row = Honeycomb::FirstVisibleRow[column]; row <= Honeycomb::LastVisibleRow[column]; ++row)
            scatters += cell(column, row) == H::SymbolScatter;
    if (scatters > 0) total += Pay(H::PayTable, H::SymbolScatter, std::min(scatters, 5)) * betPerLine * lines;
    return total;
}

TestMachineLedger::BonusRules TestMachineLedger::VideoBonusRules() {
    BonusRules rules;
    rules.starts = [](const std::array<int, 5>& topStops, bool freeSpinStrips, int rows) {
        const auto& strips = freeSpinStrips ? T::FreeSpinStrips : T::BaseStrips;
        // Must read the strips exactly as EvaluateStops does, or the bonus would be judged on
        // other symbols than the wins.
        auto inView = [&](int reel) {
            for (int row = 0; row < rows; ++row)
                if (strips[reel][(topStops[static_cast<size_t>(reel)] + row) % T::StripLength] == T::SymbolBonus)
                    return true;
            return false;
        };
        return inView(0) && inView(2) && inView(4);
    };
    rules.minTotalBets = 2;
    rules.maxTotalBets = 10;
    return rules;
}

TestMachineLedger::BonusRules TestMachineLedger::HoneycombBonusRules() {
    BonusRules rules;
    rules.starts = [](const std::array<int, 5>& topStops, bool freeSpinStrips, int) {
        const auto& strips = freeSpinStrips ? H::FreeSpinStrips : H::BaseStrips;
        auto inView = [&](int column) {
            for (int row = Honeycomb::FirstVisibleRow[column]; row <= Honeycomb::LastVisibleRow[column]; ++row) {
                // The same wrap as in EvaluateHoneycombStops; the two must change together.
                const int stop = (topStops[static_cast<size_t>(column)] - 1 + row + H::StripLength) % H::StripLength;
                if (strips[column][stop] == H::SymbolBonus) return true;
            }
            return false;
        };
        return inView(0) && inView(2) && inView(4);
    };
    rules.minTotalBets = 2;
    rules.maxTotalBets = 10;
    return rules;
}

void TestMachineLedger::OnSpinStarted(const SlotMachineBase& machine, bool freeSpin) {
    // The settings are copied now, so a later change of bet, lines or denomination does not
    // reprice this spin. Its stops stay at -1 until each reel reports.
    Spin spin;
    spin.free = freeSpin;
    spin.world = machine.GetMoneyWorld();
    spin.denominationCents = machine.GetDenominationValue();
    spin.betPerLine = machine.GetBetPerLine();
    spin.lines = machine.GetLinesPlayed();
    spin.rows = machine.GetRows();
    spins_.push_back(spin);
}

void TestMachineLedger::OnReelOutcome(int reel, int topStop) {
    if (spins_.empty() || reel < 0 || reel >= 5) return;
    spins_.back().topStops[static_cast<size_t>(reel)] = topStop;
}

void TestMachineLedger::OnBonusDrawn(int totalBets) {
    // The bonus game belongs to the latest paid spin: it may come after the free spins that spin
    // started, once the reels show it again.
    auto paid = std::find_if(spins_.rbegin(), spins_.rend(), [](const Spin& s) { return !s.free; });
    if (paid == spins_.rend()) {
        orphanBonus_ = "a bonus of " + std::to_string(totalBets) + " total bets before any paid spin";
        return;
    }
    Spin& spin = *paid;
    ++spin.bonusGames;
    spin.bonusTotalBets += totalBets;
    // A fixed award replaces the range instead of narrowing it: with 15 fixed, 15 passes although
    // the rules end at 10, and 5 fails. The draw is judged now, so changing the fixed award later
    // does not affect it.
    const bool withinRules = fixedBonusTotalBets_ > 0
                                 ? totalBets == fixedBonusTotalBets_
                                 : totalBets >= bonus_.minTotalBets && totalBets <= bonus_.maxTotalBets;
    // Keeps the first fault if several draws land on one spin.
    if (!withinRules && spin.bonusFault.empty())
        spin.bonusFault = "drew " + std::to_string(totalBets) + " total bets (fixed award " +
                          std::to_string(fixedBonusTotalBets_) + ")";
}

int64_t TestMachineLedger::BetCents(int world) const {
    int64_t cents = 0;
    // Free spins cost nothing. Two credits on each of 20 lines at 5 cents make 200 cents; the cast
    // on the first factor carries the whole product in 64 bits.
    for (const Spin& spin : spins_)
        if (!spin.free && spin.world == world)
            cents += static_cast<int64_t>(spin.betPerLine) * spin.lines * spin.denominationCents;
    return cents;
}

int64_t TestMachineLedger::WonCents(int world) const {
    int64_t cents = 0;
    for (const Spin& spin : spins_) {
        if (spin.world != world) continue;
        // The bonus game pays the total bets it drew at the spin's own bet.
        const int64_t bonusCredits = static_cast<int64_t>(spin.bonusTotalBets) * spin.betPerLine * spin.lines;
        const int64_t credits =
            evaluate_(spin.topStops, spin.free, spin.rows, spin.betPerLine, spin.lines) + bonusCredits;
        cents += credits * spin.denominationCents;
    }
    return cents;
}

int TestMachineLedger::PaidSpins() const {
    return static_cast<int>(std::count_if(spins_.begin(), spins_.end(), [](const Spin& s) { return !s.free; }));
}

int TestMachineLedger::FreeSpins() const {
    return static_cast<int>(spins_.size()) - PaidSpins();
}

bool TestMachineLedger::EverySpinLanded() const {
    // Reels not yet reported still hold -1. With no spins recorded the answer is true.
    return std::all_of(spins_.begin(), spins_.end(), [](const Spin& spin) {
        return std::all_of(spin.topStops.begin(), spin.topStops.end(), [](int stop) { return stop >= 0; });
    });
}

std::string TestMachineLedger::BonusFault() const {
    // An orphan bonus belongs to no record, so the loop below could not find it.
    if (!orphanBonus_.empty()) return orphanBonus_;
    for (size_t i = 0; i < spins_.size(); ++i) {
        const Spin& spin = spins_[i];
        const std::string which = "spin " + std::to_string(i + 1) + ": ";
        // A bonus game is the player's from the moment the stops that start it are drawn: wherever
        // the player left, it was played.
        const bool starts = bonus_.starts && bonus_.starts(spin.topStops, spin.free, spin.rows);
        // Free spins are exempt: their stops may show the starting symbols without a bonus game
        // being expected.
        if (!spin.free && starts && spin.bonusGames == 0) return which + "its reels start a bonus game never played";
        if (spin.bonusGames == 0) continue;
        if (spin.bonusGames > 1) return which + std::to_string(spin.bonusGames) + " bonus games";
        if (!spin.bonusFault.empty()) return which + spin.bonusFault;
        // Without a starting rule, a bonus game that was played counts as a fault.
        if (!bonus_.starts || !bonus_.starts(spin.topStops, spin.free, spin.rows))
            return which + "a bonus game although its reels do not start one";
    }
    return std::string();
}
