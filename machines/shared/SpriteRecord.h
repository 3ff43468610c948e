#pragma once
// The record of a prize pop-up or overlay sprite that several machines keep in a vector of their
// own (VideoSlotSkellivar's prize pop-ups, VideoSlotKelvarro's overlay records, ...), with the
// operations they share on that vector. A record owns its text area: erasing the record frees it.
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixTextArea.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct SpriteRecord {
    // The states the machines use.
    static constexpr int32_t StateWaiting = 1;
    static constexpr int32_t StateRunning = 2;
    static constexpr int32_t StateRising = 3;
    static constexpr int32_t StateFinished = 5;

    int32_t state = 0;
    int32_t amount = 0;   // credits
    uint8_t showSign = 0; // the text ends with ":"
    uint32_t created = 0; // ms
    int32_t delay = 0;    // ms before it starts
    uint32_t createdAgain = 0;
    std::unique_ptr<VarnixTextArea> textArea;
    VarnixMovingTexture sprite; // draws the text area or an image
};

// VideoSlotKelvarro::DrawSpriteRecords: every record's sprite, in vector order, in the default
// render queue and without an offset.
void DrawSpriteRecords(std::vector<SpriteRecord>& records);
// VideoSlotKelvarro::ClearSpriteRecords: erases every record (freeing their text areas).
void ClearSpriteRecords(std::vector<SpriteRecord>& records);
// VideoSlotSkellivar::RemoveFirstSpriteRecordOfKind5: erases the first record in state 5 (freeing
// its text area); false when none is in state 5.
bool RemoveFirstSpriteRecordOfKind5(std::vector<SpriteRecord>& records);
// DestroySpriteRecordRange: erases the records [first, last) (held to the vector's size).
void DestroySpriteRecordRange(std::vector<SpriteRecord>& records, size_t first, size_t last);
