/*
 * Tallies each posted event, stores it if the keep flags allow, then passes it on to the base
 * class so that its handling still runs.
 */
#include "support/RecordingGameHost.h"

RecordingGameHost::RecordingGameHost() {
    SetProfileFolder("Ulmarch");
}

void RecordingGameHost::onGameEvent(GameEventCode event, int32_t a, int32_t b) {
    const int code = static_cast<int>(event);
    // Codes outside 0 to 15 would overrun the arrays; they skip the tallies but can still be
    // stored below.
    if (code >= 0 && code < CodeCount) {
        ++counts_[code];
        sums_[code] += a;
    }
    const bool menu = event == GameEventShowMenu || event == GameEventEnableMenu;
    if (event == GameEventShowMenu) lastMenuVisible_ = a;
    if (event == GameEventEnableMenu) lastMenuEnabled_ = a;
    // Menu events need both flags, other events only keepEvents_.
    if (keepEvents_ && (!menu || keepMenuEvents_)) events_.push_back({event, a, b});
    GameEventHost::onGameEvent(event, a, b);
}

int RecordingGameHost::Count(GameEventCode event) const {
    const int code = static_cast<int>(event);
    return code >= 0 && code < CodeCount ? counts_[code] : 0;
}

int64_t RecordingGameHost::SumA(GameEventCode event) const {
    const int code = static_cast<int>(event);
    return code >= 0 && code < CodeCount ? sums_[code] : 0;
}
