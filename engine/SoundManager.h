#pragma once
// Process-wide registry of the shared table-game sounds (chips, cards, seat emotes, pop-ups) in
// 16 numbered groups, plus a queue of sounds to play after a delay. Only the file names are
// kept: no sample is loaded into the groups and nothing plays the queue yet, so the queue is
// capped and drops its oldest entry when full.
#include "engine/VarnixSingleton.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class VarnixSample;

class SoundManager : public VarnixSingleton<SoundManager> {
public:
    static constexpr int GroupCount = 16;
    static constexpr std::size_t MaxQueuedSounds = 64;

    struct QueuedSound {
        int group;
        uint32_t dueMs; // timeGetTime when the sound is due
    };

    SoundManager();
    ~SoundManager() override;

    // Empties the queue, deletes every loaded sample and rebuilds the file-name lists.
    void ResetSoundGroups();
    // Any group number is stored as given.
    void QueueSound(int group, int delayMs);

    const std::deque<QueuedSound>& GetQueue() const { return queue_; }
    // Empty lists for a group outside 0..15.
    const std::vector<std::string>& GetFileNames(int group) const;
    const std::vector<VarnixSample*>& GetSamples(int group) const;

private:
    void ClearGroups();

    std::deque<QueuedSound> queue_;
    std::array<std::vector<VarnixSample*>, GroupCount> samples_;
    std::array<std::vector<std::string>, GroupCount> fileNames_;
};

// The manager, created on the first call.
SoundManager* GetSoundManager();
