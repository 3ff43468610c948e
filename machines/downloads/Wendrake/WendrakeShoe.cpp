/*
 * Builds the card list, mixes it and hands cards out from its front, each card owned by the list
 * until DrawCard moves it to the caller.
 */
#include "machines/downloads/Wendrake/WendrakeShoe.h"

#include "engine/VarnixRandom.h"

#include <iterator>

WendrakeShoe::WendrakeShoe(int deckCount) {
    for (int deck = 0; deck < deckCount; ++deck)
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank)
                cards_.push_back(std::make_unique<WendrakeCCard>(rank, suit, false));
}

void WendrakeShoe::Shuffle(int moves) {
    // The empty check keeps the modulo below from dividing by zero.
    for (int i = 0; i < moves && !cards_.empty(); ++i) {
        const uint32_t position = RandomUInt32() % static_cast<uint32_t>(cards_.size());
        auto it = std::next(cards_.begin(), static_cast<long>(position));
        // Splicing relinks the node, so no card is copied or reallocated; picking the last card
        // leaves the order unchanged.
        cards_.splice(cards_.end(), cards_, it);
    }
}

std::unique_ptr<WendrakeCCard> WendrakeShoe::DrawCard() {
    if (cards_.empty()) return nullptr;
    std::unique_ptr<WendrakeCCard> card = std::move(cards_.front());
    cards_.pop_front();
    return card;
}

void WendrakeShoe::PutOnTop(std::unique_ptr<WendrakeCCard> card) {
    if (card) cards_.push_front(std::move(card));
}

const WendrakeCCard* WendrakeShoe::Peek(int index) const {
    if (index < 0 || index >= GetSize()) return nullptr;
    return std::next(cards_.begin(), index)->get();
}
