#pragma once
// The real game-event rules (VIP points, wager meter, switch requests) with every event a screen
// posts written down, for tests that run a screen without the frame listener.
#include "app/GameEventHost.h"

#include <cstdint>
#include <vector>

class RecordingGameHost : public GameEventHost {
public:
    struct Event {
        GameEventCode event;
        int32_t a;
        int32_t b;
    };
    static constexpr int CodeCount = 16;

    RecordingGameHost();
    ~RecordingGameHost() override = default;

    void onGameEvent(GameEventCode event, int32_t a, int32_t b) override;

    // The events in order (events 6 and 7, posted every frame, only when asked for).
    const std::vector<Event>& GetEvents() const { return events_; }
    void ClearEvents() { events_.clear(); }
    void SetKeepMenuEvents(bool keep) { keepMenuEvents_ = keep; }
    // Long runs count the events without keeping them.
    void SetKeepEvents(bool keep) { keepEvents_ = keep; }

    // How many events of that code were posted, and the sum of their first arguments (kept
    // whether or not the events themselves are).
    int Count(GameEventCode event) const;
    int64_t SumA(GameEventCode event) const;
    int32_t GetLastMenuEnabled() const { return lastMenuEnabled_; }
    int32_t GetLastMenuVisible() const { return lastMenuVisible_; }

private:
    std::vector<Event> events_;
    bool keepEvents_ = true;
    bool keepMenuEvents_ = false;
    int counts_[CodeCount] = {};
    int64_t sums_[CodeCount] = {};
    int32_t lastMenuEnabled_ = -1;
    int32_t lastMenuVisible_ = -1;
};
