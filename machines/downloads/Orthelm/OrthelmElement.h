#pragma once
// One stone tile or pot of the Orthelm bonus game: what it hides, its value, its crack animation
// and its place on the board (normalised to the 1024 x 768 basis).
#include "engine/VarnixTextArea.h"

#include <cstdint>
#include <memory>
#include <string>

struct OrthelmElement {
    enum Kind : int32_t { KindKey = 0, KindStage = 1, KindCredit = 2 };
    enum State : int32_t { StatePicked = 0, StateClosed = 1, StateRevealed = 2, StateAnimating = 3 };

    int32_t kind = KindCredit;
    int32_t value = 0; // credits
    int32_t frame = 0;
    int32_t state = StateClosed;
    uint32_t stateTime = 0;
    int32_t finalFrame = 0;
    float centreX = 0.0f;
    float centreY = 0.0f;
    float hitX = 0.0f;
    float hitY = 0.0f;
    float hitW = 0.0f;
    float hitH = 0.0f;
    std::string labelText; // what the label shows (kept apart from the widget, which needs a font)
    bool labelRevealedFont = true;
    std::unique_ptr<VarnixTextArea> label;
};
