#pragma once
// One column's note of the bonus game's duet (the player's song or the female answer), and the
// three effects of a match: the match movie, the heart flying to the counter and the credit value
// travelling to the credit meter.
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixTextArea.h"

#include <cstdint>
#include <memory>

struct FrelliskBonusNote {
    enum NoteState : int32_t { NoteHidden = 0, NoteInTray = 2, NoteHeld = 3, NotePlaced = 4 };
    int32_t state = NoteHidden;
    int32_t row = -1;      // pitch row 0 (highest) .. 4; -1 while not placed
    int32_t hoverRow = -1; // while held: the grid row under the pointer
    VarnixMovingTexture sprite;
    VarnixMovingTexture spotSprite;
};

struct FrelliskMatchedNote {
    VarnixMovingTexture sprite;
    std::unique_ptr<VarnixBinkVideo> movie; // null once finished
};

struct FrelliskHeartFlight {
    int32_t done = 0;
    VarnixMovingTexture sprite;
    std::unique_ptr<VarnixBinkVideo> movie;
};

struct FrelliskCreditFloat {
    enum State : int32_t { Travelling = 2, Vanishing = 3, Appearing = 4, Paid = 5 };
    int32_t state = Appearing;
    int32_t amount = 0;
    uint8_t remove = 0;
    uint32_t timer = 0;
    int32_t wait = 500;
    std::unique_ptr<VarnixTextArea> text;
    VarnixMovingTexture sprite;
};
