/*
 * Moves one card between shoe, table and discard point. Deal or SendTo starts a flight, and
 * Update, called every frame, advances it and then handles the landing once.
 */
#include "machines/downloads/Wendrake/WendrakeCardSlot.h"

WendrakeCardSlot::WendrakeCardSlot() {
    tween_.SetPosition(0.0f, 0.0f);
}

void WendrakeCardSlot::Deal(std::unique_ptr<WendrakeCCard> card, bool faceUp, bool flipOnArrival, float fromX,
                            float fromY, float toX, float toY, uint32_t durationMs) {
    card->faceUp = faceUp ? 1 : 0;
    card_ = std::move(card);
    tween_.SetPosition(fromX, fromY);
    tween_.MoveTo(toX, toY, durationMs);
    dealing_ = 1;
    returning_ = 0;
    flipOnArrival_ = flipOnArrival ? 1 : 0;
}

bool WendrakeCardSlot::SendTo(float x, float y, uint32_t durationMs, bool flipFaceUp) {
    if (!card_) return false;
    returning_ = 1;
    // Face-down cards get no flip, so they arrive face down.
    if (flipFaceUp && card_->faceUp) flipOnArrival_ = 1;
    tween_.MoveTo(x, y, durationMs);
    return true;
}

bool WendrakeCardSlot::Update(bool& dealLanded) {
    dealLanded = false;
    if (!card_ || !(returning_ || dealing_)) return false;
    if (tween_.GetProgress() < 1.0f) {
        tween_.Update();
        return true;
    }
    if (returning_) {
        returning_ = 0;
    } else {
        dealing_ = 0;
        dealLanded = true;
    }
    // Puts the card exactly on its target, whatever the last step reached.
    tween_.SetPositionToPoint(VarnixPoint{tween_.GetTargetX(), tween_.GetTargetY()});
    if (flipOnArrival_) {
        card_->faceUp = card_->faceUp ? 0 : 1;
        flipOnArrival_ = 0;
    }
    // The landing frame still counts as moving; the next call returns false.
    return true;
}

std::unique_ptr<WendrakeCCard> WendrakeCardSlot::Take() {
    // With the flags cleared, the emptied slot has no flight or flip left over.
    dealing_ = returning_ = flipOnArrival_ = 0;
    return std::move(card_);
}
