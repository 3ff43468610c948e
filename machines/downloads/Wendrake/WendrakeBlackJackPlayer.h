#pragma once
// One seat at the Wendrake blackjack table (the player's or the dealer's): up to three hands of up
// to ten cards, each card slot with its own flight (from the shoe to the table, or back to the
// discard point), the stakes and results of the hands and the seat's pending action.
#include "machines/downloads/Wendrake/WendrakeCardSlot.h"

#include <cstdint>
#include <memory>

class VarnixSample;

class WendrakeBlackJackPlayer {
public:
    static constexpr int HandCount = 3;
    static constexpr int HandSize = 10;
    static constexpr int SlotCount = HandCount * HandSize;

    enum HandResult : int32_t { HandNone = 0, HandWin = 1, HandLose = 2, HandPush = 3, HandBlackjack = 4, HandBust = 5 };
    enum BlackjackAction : int32_t {
        ActionNone = 0,
        ActionHit = 1,
        ActionStand = 2,
        ActionSplit = 3,
        ActionDoubleDown = 4
    };

    WendrakeBlackJackPlayer();
    virtual ~WendrakeBlackJackPlayer();
    WendrakeBlackJackPlayer(const WendrakeBlackJackPlayer&) = delete;
    WendrakeBlackJackPlayer& operator=(const WendrakeBlackJackPlayer&) = delete;

    // The cards of a hand: the occupied slots from index 0.
    int GetCardCount(int hand) const;
    // The blackjack values added up, aces 1.
    int GetHardTotal(int hand) const;
    // With an ace in the hand the hard total + 10 (also above 21); else 0.
    int GetSoftTotal(int hand) const;
    // The soft total when it is 1..21, else the hard total.
    int GetBestTotal(int hand) const;
    bool IsBust(int hand) const { return GetHardTotal(hand) > 21; }
    // A two-card 21.
    bool IsTwoCardTwentyOne(int hand) const { return GetCardCount(hand) == 2 && GetBestTotal(hand) == 21; }

    // The card into the hand's first free slot, flying from (fromX, fromY) to (toX, toY) over
    // `durationMs`, its face as given and turned over on arrival when `flipOnArrival`; the deal
    // sound plays. A full hand (ten cards) takes no card: false, and the card is dropped.
    bool AddCard(int hand, std::unique_ptr<WendrakeCCard> card, bool faceUp, bool flipOnArrival, float fromX,
                 float fromY, float toX, float toY, uint32_t durationMs);
    // Every frame: the flights go on; a flight that has ended lands on its target (the place sound
    // after a deal, the card turned when it is to flip). A card counts as moving in its last frame
    // of flight too, so the count is 0 only on the frame after every flight has ended.
    void UpdateCards();
    // Every card flies to (x, y); with `flipFaceUpCards` the face-up ones turn over on arrival.
    void SendCardsTo(float x, float y, uint32_t durationMs, bool flipFaceUpCards);
    // The slot's card (if any) is put at (x, y) at once.
    void MoveCardTo(float x, float y, int hand, int index);
    int GetMovingCardCount() const { return movingCards_; }
    // Every card of the three hands face up.
    void RevealAll();
    // Every card dropped, slots and flags cleared, stakes and results 0, no action, no split.
    void ClearHands();
    // The card in a slot (null for an empty slot or one outside the hands).
    WendrakeCCard* GetCard(int hand, int index) const;
    // Takes a card out of its slot (a split moves it to another hand).
    std::unique_ptr<WendrakeCCard> TakeCard(int hand, int index);
    const MoveableItem& GetTween(int hand, int index) const { return slots_[hand][index].Tween(); }
    bool IsDealing(int hand, int index) const { return slots_[hand][index].IsDealing(); }
    bool IsReturning(int hand, int index) const { return slots_[hand][index].IsReturning(); }

    int32_t chips = 0;              // credits the seat may still bet (0 for the dealer)
    uint8_t inPlay = 1;             // the seat takes part
    uint8_t computerControlled = 1; // the dealer's rule decides
    int32_t results[HandCount] = {};
    int32_t action = ActionNone;
    int32_t splits = 0; // 0..2; hand `splits` is the last hand in use
    int32_t bets[HandCount] = {};
    int32_t doubleBets[HandCount] = {};

private:
    static bool ValidHand(int hand) { return hand >= 0 && hand < HandCount; }

    WendrakeCardSlot slots_[HandCount][HandSize];
    int32_t movingCards_ = 0;
    std::unique_ptr<VarnixSample> dealSound_;
    std::unique_ptr<VarnixSample> placeSound_;
};
