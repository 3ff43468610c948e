/*
 * Builds each group's sound file names from a fixed table and stamps queued sounds with the time
 * they are due. A reset empties everything, then gives each group its names and a sample list of
 * the same length, so one index serves both. The destructor frees the samples through the same
 * clearing step.
 */
#include "engine/SoundManager.h"

#include "engine/VarnixSample.h"
#include "platform/Clock.h"

namespace {

const char* const SoundFolder = "..\\..\\TableGames\\Shared\\Sounds\\";

struct GroupFiles {
    const char* name;
    int count; // 0: the name alone; otherwise name1 .. nameN
};

// A group's number is its row here, so moving a row renumbers the groups. CardFlip with 5 gives
// CardFlip1.ogg to CardFlip5.ogg; ChipRake1 with 0 gives just ChipRake1.ogg.
const GroupFiles GroupTable[SoundManager::GroupCount] = {
    {"ChipClick", 10}, {"FirstChip", 0},  {"ChipRake1", 0},    {"CardClear", 0}, {"CardSlide1", 0}, {"CardFlip", 5},
    {"ClapHands", 0},  {"BlowKisses", 0}, {"SlapForehead", 0}, {"SitIn", 0},     {"SitOut", 0},     {"PopUp1", 0},
    {"PopUp2", 0},     {"PopUp3", 0},     {"PopUp4", 0},       {"PopUp5", 0},
};

} // namespace

SoundManager::SoundManager() {
    ResetSoundGroups();
    for (auto& slots : samples_)
        for (auto& sample : slots)
            sample = nullptr;
}

SoundManager::~SoundManager() {
    queue_.clear();
    ClearGroups();
}

void SoundManager::ClearGroups() {
    for (int group = 0; group < GroupCount; ++group) {
        for (VarnixSample* sample : samples_[group])
            delete sample;
        samples_[group].clear();
        fileNames_[group].clear();
    }
}

void SoundManager::ResetSoundGroups() {
    queue_.clear();
    ClearGroups();
    for (int group = 0; group < GroupCount; ++group) {
        const GroupFiles& files = GroupTable[group];
        if (files.count == 0) {
            fileNames_[group].push_back(std::string(SoundFolder) + files.name + ".ogg");
        } else {
            for (int n = 1; n <= files.count; ++n)
                fileNames_[group].push_back(std::string(SoundFolder) + files.name + std::to_string(n) + ".ogg");
        }
        samples_[group].assign(fileNames_[group].size(), nullptr);
    }
}

void SoundManager::QueueSound(int group, int delayMs) {
    // Nothing takes entries off the queue, so keep only the most recent ones.
    if (queue_.size() >= MaxQueuedSounds) queue_.pop_front();
    // The sum wraps with the 32-bit clock. A negative delay works out too: -5 becomes 4294967291,
    // and adding that gives the time 5 ms ago.
    queue_.push_back({group, timeGetTime() + static_cast<uint32_t>(delayMs)});
}

const std::vector<std::string>& SoundManager::GetFileNames(int group) const {
    // Static, so the reference returned for a bad group stays valid after the call.
    static const std::vector<std::string> none;
    return (group >= 0 && group < GroupCount) ? fileNames_[group] : none;
}

const std::vector<VarnixSample*>& SoundManager::GetSamples(int group) const {
    static const std::vector<VarnixSample*> none;
    return (group >= 0 && group < GroupCount) ? samples_[group] : none;
}

SoundManager* GetSoundManager() {
    SoundManager* manager = SoundManager::GetInstance();
    if (!manager) manager = new SoundManager();
    return manager;
}
