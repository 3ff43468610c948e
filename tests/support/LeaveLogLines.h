#pragma once
// The game log's lines of what leaving a machine paid ("Leaving <machine>: <what>; ...; paid <N>
// credits"), read back for tests, and a leave through the driver that measures what it paid beyond
// what the credit meter held.
#include "support/HeadlessMachineDriver.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace LeaveLogLines {

struct Line {
    std::string what;     // between "Leaving <machine>: " and the first ";" ("spin at stops 1 2 3 4 5", "bonus game")
    std::string text;     // the whole line
    int64_t paid = 0;     // the N of "paid N credits"
    bool wellMade = true; // it ends "paid <N> credits"
};

// The leave lines of `machine` among `log` from index `from` on.
inline std::vector<Line> Read(const std::vector<std::string>& log, const std::string& machine, size_t from = 0) {
    const std::string head = "Leaving " + machine + ": ";
    const std::string paid = "paid ";
    const std::string tail = " credits";
    std::vector<Line> lines;
    for (size_t i = from; i < log.size(); ++i) {
        const std::string& text = log[i];
        if (text.compare(0, head.size(), head) != 0) continue;
        Line line;
        line.text = text;
        const std::string rest = text.substr(head.size());
        line.what = rest.substr(0, rest.find(';'));
        const size_t at = text.rfind(paid);
        line.wellMade = at != std::string::npos && text.size() > tail.size() &&
                        text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
        if (line.wellMade) {
            const std::string number = text.substr(at + paid.size(), text.size() - tail.size() - at - paid.size());
            char* end = nullptr;
            line.paid = std::strtoll(number.c_str(), &end, 10);
            line.wellMade = !number.empty() && end && *end == '\0';
        }
        lines.push_back(line);
    }
    return lines;
}

inline int64_t Sum(const std::vector<Line>& lines) {
    int64_t total = 0;
    for (const Line& line : lines)
        total += line.paid;
    return total;
}

// The first line whose `what` starts with `start`; null when none does.
inline const Line* Find(const std::vector<Line>& lines, const std::string& start) {
    for (const Line& line : lines)
        if (line.what.compare(0, start.size(), start) == 0) return &line;
    return nullptr;
}

// What a leave wrote and paid: its lines and the credits it put on the meter beyond what the meter
// held (read from the player's Real World balance on disk against the seat's balance before).
struct Leave {
    std::vector<Line> lines;
    int64_t paid = 0;
};

// Leaves the driver's machine (Real World) and reads what the leave paid and wrote for `machine`.
inline Leave LeaveAndRead(HeadlessMachineDriver& driver, const std::string& machine) {
    SlotMachineBase* m = driver.Machine();
    const int64_t seat = m->GetSeatBalance();
    const int64_t credits = m->GetCredits();
    const int64_t cents = m->GetDenominationValue();
    const size_t from = driver.LogLines().size();
    driver.Leave();
    Leave leave;
    leave.paid = (driver.RealBalanceOnDisk() - seat) / cents - credits;
    leave.lines = Read(driver.LogLines(), machine, from);
    return leave;
}

} // namespace LeaveLogLines
