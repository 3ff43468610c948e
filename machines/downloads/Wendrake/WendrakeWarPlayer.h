#pragma once
// One seat at the Wendrake war table (the player's or the dealer's): one row of up to ten cards,
// each with its own flight, the round's stakes, the tie decision and the result.
#include "machines/downloads/Wendrake/WendrakeCardSlot.h"

#include <cstdint>
#include <memory>

class VarnixSample;

class WendrakeWarPlayer {
public:
    static constexpr int RowSize = 10;

    enum WarAction : int32_t { ActionNone = 0, ActionGoToWar = 1, ActionSurrender = 2 };

    WendrakeWarPlayer();
    virtual ~WendrakeWarPlayer();
    WendrakeWarPlayer(const WendrakeWarPlayer&) = delete;
    WendrakeWarPlayer& operator=(const WendrakeWarPlayer&) = delete;

    int GetCardCount() const;
    // As the blackjack seat's: the card into the first free slot with its flight; false (the card
    // dropped) when the row is full.
    bool AddCard(std::unique_ptr<WendrakeCCard> card, bool faceUp, bool flipOnArrival, float fromX, float fromY,
                 float toX, float toY, uint32_t durationMs);
    void UpdateCards();
    void SendCardsTo(float x, float y, uint32_t durationMs, bool flipFaceUpCards);
    int GetMovingCardCount() const { return movingCards_; }
    // The cards dropped and their flags cleared; stakes, action, result and the war flags 0.
    void ClearCards();
    WendrakeCCard* GetCard(int index) const;
    const MoveableItem& GetTween(int index) const { return slots_[index].Tween(); }
    bool IsDealing(int index) const { return slots_[index].IsDealing(); }

    int32_t chips = 0;
    int32_t inPlay = 1;
    int32_t computerControlled = 1;
    int32_t goingToWar = 0;
    int32_t wonWar = 0;
    int32_t result = 0; // 1 win, 2 lose (the blackjack seat's HandResult values)
    int32_t action = ActionNone;
    int32_t bet = 0;
    int32_t warBet = 0;

private:
    WendrakeCardSlot slots_[RowSize];
    int32_t movingCards_ = 0;
    std::unique_ptr<VarnixSample> dealSound_;
    std::unique_ptr<VarnixSample> placeSound_;
};
