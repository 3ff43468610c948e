#pragma once
// One card place at a Wendrake table seat: the card lying there (if any) and its flight, from the
// shoe onto the table when it is dealt or from the table to the discard point when the hand is
// cleared, the card turned over on arrival where asked. The blackjack and war seats are rows of
// these.
#include "engine/MoveableItem.h"
#include "machines/downloads/Wendrake/WendrakeCCard.h"

#include <cstdint>
#include <memory>

class WendrakeCardSlot {
public:
    // The sounds of a card dealt to a seat and of its landing there.
    static constexpr const char* DealSoundFile = "../../Slots/Downloads/Downloads09/Wendrake/Sounds/Bonus/dealcard.ogg";
    static constexpr const char* PlaceSoundFile =
        "../../Slots/Downloads/Downloads09/Wendrake/Sounds/Bonus/placecard.ogg";

    WendrakeCardSlot();

    WendrakeCCard* Card() const { return card_.get(); }
    const MoveableItem& Tween() const { return tween_; }
    bool IsDealing() const { return dealing_ != 0; }
    bool IsReturning() const { return returning_ != 0; }

    // The card into the slot, its face as given, flying from (fromX, fromY) to (toX, toY) over
    // `durationMs`, turned over on arrival when `flipOnArrival`.
    void Deal(std::unique_ptr<WendrakeCCard> card, bool faceUp, bool flipOnArrival, float fromX, float fromY, float toX,
              float toY, uint32_t durationMs);
    // The card (if any) flies to (x, y); with `flipFaceUp` a face-up card turns over on arrival.
    // False for an empty slot.
    bool SendTo(float x, float y, uint32_t durationMs, bool flipFaceUp);
    // One frame of the flight: true while the card counts as moving, its landing frame too (a
    // flight that has ended lands on its target and the card turns where it was to).
    // `dealLanded` is set when a deal's flight landed this frame.
    bool Update(bool& dealLanded);
    // The card put at (x, y) at once.
    void PutAt(float x, float y) { tween_.SetPosition(x, y); }
    // The card taken out (a split moves it to another hand) or dropped, the flight forgotten.
    std::unique_ptr<WendrakeCCard> Take();
    void Clear() { Take(); }

private:
    std::unique_ptr<WendrakeCCard> card_;
    MoveableItem tween_;
    uint8_t dealing_ = 0;
    uint8_t returning_ = 0;
    uint8_t flipOnArrival_ = 0;
};
