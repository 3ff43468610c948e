/*
 * Keeps a bounded list of distinct font loads in one process-wide state that all the functions
 * share. Add does nothing until SetCollecting(true), and the results must be read before
 * collection is switched off.
 */
#include "engine/BitmapFontLoadLog.h"

#include <algorithm>

namespace {

struct State {
    bool collecting = false;
    std::vector<BitmapFontLoadLog::Entry> entries;
    uint64_t dropped = 0;
};

// Built on first call, so it is ready even for calls made during static initialisation.
State& TheState() {
    static State state;
    return state;
}

} // namespace

bool BitmapFontLoadLog::Entry::operator==(const Entry& other) const {
    return callerFile == other.callerFile && callerLine == other.callerLine && source == other.source &&
           name == other.name && glyphCount == other.glyphCount && columns == other.columns &&
           firstCharacter == other.firstCharacter && widths == other.widths;
}

void BitmapFontLoadLog::SetCollecting(bool on) {
    State& state = TheState();
    state.collecting = on;
    if (!on) {
        state.entries.clear();
        state.dropped = 0;
    }
}

bool BitmapFontLoadLog::IsCollecting() {
    return TheState().collecting;
}

void BitmapFontLoadLog::Add(Entry entry) {
    State& state = TheState();
    if (!state.collecting) return;
    // Looked up before the limit is tested, so repeats of kept entries never count as dropped.
    // Dropped entries are not remembered: each repeat counts again.
    if (std::find(state.entries.begin(), state.entries.end(), entry) != state.entries.end()) return;
    if (state.entries.size() >= MaxEntries) {
        ++state.dropped;
        return;
    }
    state.entries.push_back(std::move(entry));
}

const std::vector<BitmapFontLoadLog::Entry>& BitmapFontLoadLog::Entries() {
    return TheState().entries;
}

uint64_t BitmapFontLoadLog::Dropped() {
    return TheState().dropped;
}
