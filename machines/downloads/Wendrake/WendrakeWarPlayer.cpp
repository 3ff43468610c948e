/*
 * Keeps a seat's row of cards, filled from slot 0, and counts those in flight. AddCard and
 * SendCardsTo start flights and raise the count at once; UpdateCards advances the flights by a
 * frame and counts anew from zero.
 */
#include "machines/downloads/Wendrake/WendrakeWarPlayer.h"

#include "engine/VarnixSample.h"

WendrakeWarPlayer::WendrakeWarPlayer() {
    dealSound_ = std::make_unique<VarnixSample>();
    dealSound_->OpenStream(WendrakeCardSlot::DealSoundFile, SoundGroupEffects);
    placeSound_ = std::make_unique<VarnixSample>();
    placeSound_->OpenStream(WendrakeCardSlot::PlaceSoundFile, SoundGroupEffects);
}

// Defined here, where VarnixSample is a complete type, as the unique_ptr members need to delete
// it.
WendrakeWarPlayer::~WendrakeWarPlayer() = default;

int WendrakeWarPlayer::GetCardCount() const {
    int n = 0;
    // Stops at the first empty slot, so a card beyond a gap is not counted.
    while (n < RowSize && slots_[n].Card())
        ++n;
    return n;
}

bool WendrakeWarPlayer::AddCard(std::unique_ptr<WendrakeCCard> card, bool faceUp, bool flipOnArrival, float fromX,
                                float fromY, float toX, float toY, uint32_t durationMs) {
    const int index = GetCardCount();
    if (!card || index >= RowSize) return false;
    slots_[index].Deal(std::move(card), faceUp, flipOnArrival, fromX, fromY, toX, toY, durationMs);
    // Counted now so that the seat reads as moving even before the next UpdateCards.
    ++movingCards_;
    if (dealSound_) dealSound_->Play(100);
    return true;
}

void WendrakeWarPlayer::UpdateCards() {
    movingCards_ = 0;
    for (WendrakeCardSlot& slot : slots_) {
        bool dealLanded = false;
        if (slot.Update(dealLanded)) ++movingCards_;
        if (dealLanded && placeSound_) placeSound_->Play(100);
    }
}

void WendrakeWarPlayer::SendCardsTo(float x, float y, uint32_t durationMs, bool flipFaceUpCards) {
    for (WendrakeCardSlot& slot : slots_)
        if (slot.SendTo(x, y, durationMs, flipFaceUpCards)) ++movingCards_;
}

void WendrakeWarPlayer::ClearCards() {
    for (WendrakeCardSlot& slot : slots_)
        slot.Clear();
    // chips, inPlay and computerControlled keep their values from round to round.
    bet = warBet = action = result = goingToWar = wonWar = 0;
}

WendrakeCCard* WendrakeWarPlayer::GetCard(int index) const {
    return index >= 0 && index < RowSize ? slots_[index].Card() : nullptr;
}
