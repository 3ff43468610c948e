/*
 * Splits the money paid on leaving a machine among named entries and prints one line for each
 * entry worth reporting. Steps form a stack: the owed total is noted when a step opens, and the
 * difference is booked when it closes. Lines should therefore be read after the last CloseStep,
 * since an open step has not yet booked its share.
 */
#include "slots/common/LeaveLedger.h"

#include <utility>

LeaveLedger::LeaveLedger(std::string machineName) : machineName_(std::move(machineName)) {}

size_t LeaveLedger::IndexOf(const std::string& name) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return i;
    Entry entry;
    entry.name = name;
    entries_.push_back(entry);
    return entries_.size() - 1;
}

void LeaveLedger::AddOwed(const std::string& entry, int64_t credits) {
    if (credits != 0) entries_[IndexOf(entry)].credits += credits;
}

void LeaveLedger::OpenStep(const std::string& entry, int64_t owed) {
    // The step keeps an index, not a pointer, because a later IndexOf may grow entries_ and move
    // its elements.
    steps_.push_back(Step{IndexOf(entry), owed, 0, 0});
}

void LeaveLedger::CloseStep(int64_t owed, bool settled) {
    if (steps_.empty()) return;
    const Step step = steps_.back();
    steps_.pop_back();
    const int64_t moved = owed - step.owedAtOpen;
    Entry& entry = entries_[step.entry];
    // If the outer step opens at 100, an inner one runs from 100 to 150 and the outer closes at
    // 180, the inner entry gets 50 and the outer 80 - 50 = 30.
    entry.credits += moved - step.innerMoved - step.attributed;
    entry.settled = entry.settled || settled;
    // The full movement goes up, attributed credits included, so the outer step does not book them
    // again.
    if (!steps_.empty()) steps_.back().innerMoved += moved;
}

void LeaveLedger::Attribute(const std::string& entry, int64_t credits) {
    if (credits == 0) return;
    Entry& to = entries_[IndexOf(entry)];
    to.credits += credits;
    to.settled = true;
    // Taken off the innermost step when it closes, so the credits are not counted under two
    // entries.
    if (!steps_.empty()) steps_.back().attributed += credits;
}

void LeaveLedger::AddChoice(const std::string& choice) {
    if (steps_.empty()) return;
    entries_[steps_.back().entry].choices.push_back(choice);
}

void LeaveLedger::CountPlayedAtOnce() {
    if (steps_.empty()) return;
    ++entries_[steps_.back().entry].playedAtOnce;
}

void LeaveLedger::SetSpinStops(const std::vector<int>& stops) {
    spinStops_ = stops;
}

std::vector<std::string> LeaveLedger::Lines() const {
    std::vector<std::string> lines;
    for (const Entry& entry : entries_) {
        if (entry.credits == 0 && !entry.settled && entry.choices.empty() && entry.playedAtOnce == 0) continue;
        std::string line = "Leaving " + machineName_ + ": " + entry.name;
        if (entry.name == SpinEntry && !spinStops_.empty()) {
            line += " at stops";
            for (int stop : spinStops_)
                line += " " + std::to_string(stop);
        }
        if (!entry.choices.empty()) {
            line += "; choices: ";
            for (size_t i = 0; i < entry.choices.size(); ++i)
                line += (i ? ", " : "") + entry.choices[i];
        }
        if (entry.playedAtOnce > 0) line += "; " + std::to_string(entry.playedAtOnce) + " played at once";
        line += "; paid " + std::to_string(entry.credits) + " credits";
        lines.push_back(line);
    }
    return lines;
}
