#pragma once
// The sounds a machine has played, kept for its tests to read which ones played and in what order,
// bounded for a session of any length: it holds the latest entries (at least the last `Capacity`
// once that many were played, never 2 x `Capacity` or more) and counts every entry ever recorded.
// The entries held stay contiguous and in the order played, so a test reads them as a vector; when
// the log reaches 2 x `Capacity` entries it drops the oldest `Capacity` at once, which keeps each
// record amortised constant time however long the session runs.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <typename T>
class PlayedSoundLog {
public:
    static constexpr size_t DefaultCapacity = 1024;

    explicit PlayedSoundLog(size_t capacity = DefaultCapacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // One sound played.
    void Record(T entry) {
        entries_.push_back(std::move(entry));
        if (entries_.size() >= 2 * capacity_) {
            entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(capacity_));
            dropped_ += capacity_;
        }
    }

    // The entries held, oldest first.
    const std::vector<T>& Entries() const { return entries_; }

    // Every entry recorded since the log was made or cleared, held or dropped.
    uint64_t TotalRecorded() const { return dropped_ + entries_.size(); }

    // The entries recorded after the first `mark` of the total (a `TotalRecorded()` read earlier)
    // that are still held.
    std::vector<T> Since(uint64_t mark) const {
        const uint64_t first = mark > dropped_ ? mark - dropped_ : 0;
        if (first >= entries_.size())
            return {};
        return std::vector<T>(entries_.begin() + static_cast<std::ptrdiff_t>(first), entries_.end());
    }

    size_t Capacity() const { return capacity_; }

    void Clear() {
        entries_.clear();
        dropped_ = 0;
    }

private:
    size_t capacity_;
    std::vector<T> entries_;
    uint64_t dropped_ = 0;
};
