#pragma once
// The Crostell machine with the hands a test needs: the probe's reels, bets and evaluation, the
// story set and read, the beanstalk's reel stops, the trigger as the reels stop, the bonus's state
// timer moved back, the rooms' deals set by hand (their pictures placed for them), and clicks as the
// bonus panel passes them.
#include "machines/downloads/Crostell/VideoSlotCrostell.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessOptions.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"

#include <cstdint>
#include <vector>

class CrostellProbe : public FiveReelVideoProbe<VideoSlotCrostell> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotCrostell::SetPhase;

    int TableStop(int reel) { return VideoSlotCrostell::GetForcedStop(reel); }
    void SetStory(const CrostellStory& story) { story_ = story; }
    CrostellStory& Story() { return story_; }
    void SetStalk(int32_t steps) { story_.stalkCounter = steps; }
    void StopReel(int reel) {
        PlayReelStopSound(reel);
        OnReelStopped(reel);
    }
    bool Triggers() { return CheckBonusGameTrigger(); }
    // The reels stop on the window as it stands; the engine decides what follows.
    void ReelsStopped() { OnReelsStopped(); }
    void UpdateTriggered() { UpdateBonusGameTriggered(); }
    void UpdateBonus() { UpdateBonusGameScreen(); }
    void AgeState(uint32_t ms) { stateTimer_ -= ms; }
    void AgeEggs(uint32_t ms) { eggStateTime_ -= ms; }
    void SetBonusState(int32_t state) { bonusState_ = state; }
    void SetRoom(int32_t room) { roomIndex_ = room; }
    void Click(float x, float y) { OnBonusRoundClick(x, y); }
    void SetKeyValues(const std::vector<int32_t>& values) {
        for (size_t k = 0; k < values.size(); ++k) {
            keyValue_[k] = values[k];
            keyPicked_[k] = 0;
        }
        PlaceKeyPictures();
    }
    void SetDining(const std::vector<int32_t>& kinds, const std::vector<int32_t>& prizes) {
        for (size_t k = 0; k < kinds.size(); ++k) {
            diningKind_[k] = kinds[k];
            diningPrize_[k] = prizes[k];
            diningPicked_[k] = 0;
        }
        PlaceDiningPictures();
    }
    void SetPlaces(const std::vector<int32_t>& prizes) {
        for (size_t k = 0; k < prizes.size(); ++k) {
            placeKind_[k] = prizes[k] == 0 ? 0 : 1;
            placePrize_[k] = prizes[k];
            placeSearched_[k] = 0;
        }
        PlaceBedroomPictures();
    }
    void SetBoxes(const std::vector<int32_t>& contents) {
        for (size_t k = 0; k < contents.size(); ++k) {
            boxContent_[k] = contents[k];
            boxOpened_[k] = 0;
        }
        PlaceKitchenPictures();
    }
    void SetEggs(int golden, const std::vector<int32_t>& prizes) {
        goldenIndex_ = golden;
        for (size_t k = 0; k < prizes.size(); ++k)
            eggPrize_[k] = prizes[k];
        PlaceEggPictures();
    }
    void EndSession() { EndStatsSession(false); }
};

namespace CrostellTesting {

// A story of a record: fresh flag, stalk, the six flags and the seventh byte, the five rooms.
inline std::vector<uint8_t> RecordWithStory(uint8_t fresh, int32_t stalk, const std::vector<uint8_t>& flags,
                                            const std::vector<int32_t>& rooms) {
    std::vector<uint8_t> record(152, 0);
    record[112] = fresh;
    LittleEndian::Put32(record, 116, static_cast<uint32_t>(stalk));
    for (size_t i = 0; i < flags.size(); ++i)
        record[120 + i] = flags[i];
    for (size_t i = 0; i < rooms.size(); ++i)
        LittleEndian::Put32(record, 128 + 4 * i, static_cast<uint32_t>(rooms[i]));
    return record;
}

} // namespace CrostellTesting
