#pragma once
// The card shoe of the Wendrake table games: whole decks in order (deck after deck, suits hearts,
// clubs, diamonds, spades, each from the 2 to the ace), dealt from the front. A shuffle moves a
// random card to the back, move after move.
#include "machines/downloads/Wendrake/WendrakeCCard.h"

#include <list>
#include <memory>

class WendrakeShoe {
public:
    explicit WendrakeShoe(int deckCount);
    virtual ~WendrakeShoe() = default;
    WendrakeShoe(const WendrakeShoe&) = delete;
    WendrakeShoe& operator=(const WendrakeShoe&) = delete;

    // `moves` times: the card at RandomUInt32() % the card count (from the front) goes to the back.
    void Shuffle(int moves);
    // The front card, now the caller's; null when the shoe is empty.
    std::unique_ptr<WendrakeCCard> DrawCard();
    // A card put in front of the others, to be dealt next (a stacked deal: tests, the developer).
    void PutOnTop(std::unique_ptr<WendrakeCCard> card);
    int GetSize() const { return static_cast<int>(cards_.size()); }
    // The card `index` places from the front (tests, and dealing a chosen card); null past the end.
    const WendrakeCCard* Peek(int index) const;

private:
    std::list<std::unique_ptr<WendrakeCCard>> cards_;
};
