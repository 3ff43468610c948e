/*
 * Turns a statistics record into the text rows of a page. BuildPlainStatsPage decodes the common
 * head and leaves its rows to AppendSlotStatsLines; the bonus and free-spin pages call it first,
 * then decode the block behind the head and append its rows. A data row is a label, a tab and a
 * value, and rows holding one space separate the groups. No state is kept between calls, and a
 * null record or row sink prints nothing.
 */
#include "progress/StatsPageBuilders.h"

#include "engine/VarnixUtilities.h"
#include "progress/FeatureStatsRecord.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>

namespace {

// printf into a string; the rows are short, 255 characters is ample.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    // vsnprintf cuts longer text to fit and still ends it with a null, so the string built from
    // the buffer is well formed.
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

std::string Money(int64_t cents) {
    return FormatMoney64(cents, MoneyFormatCents);
}

// Differences of stored values wrap rather than overflow: a damaged record must not make the
// arithmetic undefined.
int64_t WrappingSub(int64_t a, int64_t b) {
    // Unsigned subtraction is defined to wrap: the smallest int64 minus 1 gives the largest.
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

// The caller must rule out a whole of 0; 45 of 50 gives 90.
double Percent(double part, double whole) {
    return part / whole * 100.0;
}

// No length is passed in, so the record must hold the complete block behind its head. Amounts are
// printed as plain integers, not through Money.
void AddVideoBlockRows(const void* record, StatsPageLines* lines, const StatsColour& colour, const char* roundsLabel,
                       const char* averageLabel, const char* largestLabel, const char* totalLabel) {
    const auto* bytes = static_cast<const uint8_t*>(record);
    const FeatureStatsRecord block =
        FeatureStatsRecord::FromBytes(bytes + FeatureStatsRecord::FirstOffset, FeatureBlockLayout::Video);
    lines->Add(" ", colour);
    lines->Add(Format("%s:\t%d", roundsLabel, block.rounds), colour);
    // The test covers zero and negative rounds. The division drops the fraction, so 1000 over 3
    // rounds gives 333.
    if (block.rounds > 0)
        lines->Add(Format("%s:\t%" PRId64, averageLabel, block.totalWon / block.rounds), colour);
    else
        lines->Add(Format("%s:\t0", averageLabel), colour);
    lines->Add(Format("%s:\t%" PRId64, largestLabel, block.largestWin), colour);
    lines->Add(Format("%s:\t%" PRId64, totalLabel, block.totalWon), colour);
}

} // namespace

std::string FormatStatsTimePlayed(uint32_t seconds) {
    // Each remainder strips the larger units first: 90061 seconds is 1 day, 1 hour, 1 minute and 1
    // second and prints as "1 day, 1:01:01".
    const uint32_t days = seconds / 86400u;
    const uint32_t hours = seconds % 86400u / 3600u;
    const uint32_t minutes = seconds % 3600u / 60u;
    const uint32_t secs = seconds % 60u;
    // Padding to two places makes 5 print as " 5 seconds", while 65 falls to the next line and
    // prints as "1:05".
    if (seconds < 60u) return Format("%2u seconds", secs);
    if (seconds < 3600u) return Format("%u:%02u", minutes, secs);
    if (seconds < 86400u) return Format("%u:%02u:%02u", hours, minutes, secs);
    if (days == 1u) return Format("%u day, %u:%02u:%02u", days, hours, minutes, secs);
    return Format("%u days, %u:%02u:%02u", days, hours, minutes, secs);
}

void AppendSlotStatsLines(const SlotStatsRecord* record, StatsPageLines* lines, float r, float g, float b, float a) {
    if (!record || !lines) return;
    const SlotStatsRecord& s = *record;
    const StatsColour colour{r, g, b, a};

    lines->Add(Format("Number of Bets:\t%d", s.bets), colour);
    lines->Add(Format("Largest Single Spin Win:\t%" PRId64, s.largestWin), colour);
    lines->Add("Total Money Bet:\t" + Money(s.moneyBet), colour);
    // Keeps a zero or negative bet count away from the division, which yields whole cents.
    if (s.bets >= 1)
        lines->Add("Average Bet:\t" + Money(s.moneyBet / s.bets), colour);
    else
        lines->Add("Average Bet:\t$0", colour);

    // net sets the colour here and feeds the hourly figure at the end.
    const int64_t net = WrappingSub(s.moneyWon, s.moneyBet);
    const std::string netText = "Net Winnings:\t" + Money(net);
    if (net > 0)
        lines->AddWithValueColour(netText, colour, StatsColourGreen);
    else if (net < 0)
        lines->AddWithValueColour(netText, colour, StatsColourRed);
    else
        lines->Add(netText, colour);
    lines->Add(" ", colour);

    if (s.moneyBet > 0) {
        const double payback = Percent(static_cast<double>(s.moneyWon), static_cast<double>(s.moneyBet));
        // 9500 won on 10000 bet gives 95.00% in red. The colour follows the unrounded value, so
        // 99.999 prints as 100.00% and is still red.
        const std::string text = Format("Machine Payback %%:\t%.2f%%", payback);
        if (payback > 100.0)
            lines->AddWithValueColour(text, colour, StatsColourGreen);
        else if (payback < 100.0)
            lines->AddWithValueColour(text, colour, StatsColourRed);
        else
            lines->Add(text, colour);
    } else {
        // A plain string needs a single % sign; the rows that go through Format double it.
        lines->Add("Machine Payback %:\t0%", colour);
    }
    lines->Add(" ", colour);

    // Spins have no field of their own: this is the same value as the number of bets.
    lines->Add(Format("Number of Spins:\t%d", s.bets), colour);
    lines->Add(Format("Winning Spins:\t%d", s.winningSpins), colour);
    if (s.bets >= 1)
        lines->Add(Format("Winning Spin %%:\t%.2f%%", Percent(s.winningSpins, s.bets)), colour);
    else
        lines->Add("Winning Spin %:\t0%", colour);
    lines->Add(Format("Losing Spins:\t%d", s.losingSpins), colour);
    if (s.bets >= 1)
        lines->Add(Format("Losing Spin %%:\t%.2f%%", Percent(s.losingSpins, s.bets)), colour);
    else
        lines->Add("Losing Spin %:\t0%", colour);
    lines->Add(" ", colour);

    lines->Add(Format("Longest Win Streak:\t%d", s.longestWinStreak), colour);
    lines->Add(Format("Longest Loss Streak:\t%d", s.longestLossStreak), colour);
    lines->Add(" ", colour);

    lines->Add(Format("Low Wins:\t%d", s.lowWins), colour);
    lines->Add(Format("High Wins:\t%d", s.highWins), colour);
    lines->Add(Format("Jackpot Wins:\t%d", s.jackpotWins), colour);
    lines->Add(" ", colour);

    lines->Add("Time Played:\t" + FormatStatsTimePlayed(s.secondsPlayed), colour);
    if (s.secondsPlayed > 0) {
        // Example: a net of -5000 cents over 1800 seconds, half an hour, gives about -10000 cents
        // an hour.
        const float hours = static_cast<float>(s.secondsPlayed) * (1.0f / 3600.0f);
        const double perHour = static_cast<double>(net) / static_cast<double>(hours);
        // Truncated to whole cents; a quotient beyond the 64-bit range (a damaged record) is held
        // at the range's edge instead of converting out of range.
        int64_t cents;
        // The limit lies just inside the int64 range of about 9.223e18, so a value between the two
        // limits converts without overflow; converting an out-of-range double is undefined.
        if (perHour >= 9.2e18)
            cents = INT64_MAX;
        else if (perHour <= -9.2e18)
            cents = INT64_MIN;
        else
            cents = static_cast<int64_t>(perHour);
        lines->Add("Avg Winnings/Hour:\t" + Money(cents), colour);
    } else {
        lines->Add("Avg Winnings/Hour:\t$0", colour);
    }
}

// Decodes only the head, so it serves any record that begins with one, whatever follows.
void BuildPlainStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    if (!record || !lines) return;
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(record);
    AppendSlotStatsLines(&head, lines, r, g, b, a);
}

void BuildBonusStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    if (!record || !lines) return;
    BuildPlainStatsPage(record, lines, r, g, b, a);
    AddVideoBlockRows(record, lines, StatsColour{r, g, b, a}, "Bonus Rounds", "Average Bonus Win", "Largest Bonus Win",
                      "Total Bonus Winnings");
}

// Same block and layout as the bonus page; only the labels differ.
void BuildFreeSpinStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    if (!record || !lines) return;
    BuildPlainStatsPage(record, lines, r, g, b, a);
    AddVideoBlockRows(record, lines, StatsColour{r, g, b, a}, "Free Spin Rounds", "Average Free Spin Win",
                      "Largest Free Spin Win", "Total Free Spin Winnings");
}

void BuildMechanicalBonusStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    if (!record || !lines) return;
    BuildPlainStatsPage(record, lines, r, g, b, a);
    const StatsColour colour{r, g, b, a};
    const auto* bytes = static_cast<const uint8_t*>(record);
    const FeatureStatsRecord block =
        FeatureStatsRecord::FromBytes(bytes + FeatureStatsRecord::FirstOffset, FeatureBlockLayout::Mechanical);
    // Mechanical blocks are shown unsigned, in line with the unsigned compare in MergeBlock: a
    // stored -1 in rounds would print as 4294967295.
    const auto rounds = static_cast<uint32_t>(block.rounds);
    const auto total = static_cast<uint64_t>(block.totalWon);
    lines->Add(" ", colour);
    lines->Add(Format("Bonus Rounds:\t%u", rounds), colour);
    lines->Add(Format("Average Bonus Win:\t%" PRIu64, rounds > 0 ? total / rounds : 0), colour);
    lines->Add(Format("Largest Bonus Win:\t%" PRIu64, static_cast<uint64_t>(block.largestWin)), colour);
    lines->Add(Format("Total Bonus Winnings:\t%" PRIu64, total), colour);
}
