/*
 * Keeps a seat's cards in fixed slots and works out hand totals from them. AddCard and SendCardsTo
 * start flights, and UpdateCards has to run every frame to carry them on, play the landing sound
 * and renew the count of moving cards. Hands are filled from index 0 without gaps, since the count
 * and the totals stop at the first empty slot.
 */
#include "machines/downloads/Wendrake/WendrakeBlackJackPlayer.h"

#include "engine/VarnixSample.h"

WendrakeBlackJackPlayer::WendrakeBlackJackPlayer() {
    dealSound_ = std::make_unique<VarnixSample>();
    dealSound_->OpenStream(WendrakeCardSlot::DealSoundFile, SoundGroupEffects);
    placeSound_ = std::make_unique<VarnixSample>();
    placeSound_->OpenStream(WendrakeCardSlot::PlaceSoundFile, SoundGroupEffects);
}

// Defined here because unique_ptr needs the complete VarnixSample to delete it, and the header
// only declares that class.
WendrakeBlackJackPlayer::~WendrakeBlackJackPlayer() = default;

int WendrakeBlackJackPlayer::GetCardCount(int hand) const {
    if (!ValidHand(hand)) return 0;
    int n = 0;
    while (n < HandSize && slots_[hand][n].Card())
        ++n;
    return n;
}

int WendrakeBlackJackPlayer::GetHardTotal(int hand) const {
    int total = 0;
    const int n = GetCardCount(hand);
    for (int i = 0; i < n; ++i)
        total += GetCardValue(*slots_[hand][i].Card());
    return total;
}

// At most one ace can count 11, so 10 is added once: ace and 6 give 17, two aces and a 9 give 21.
int WendrakeBlackJackPlayer::GetSoftTotal(int hand) const {
    const int n = GetCardCount(hand);
    for (int i = 0; i < n; ++i)
        if (slots_[hand][i].Card()->rank == WendrakeCCard::RankAce) return GetHardTotal(hand) + 10;
    return 0;
}

// Ace, 6 and 10 have a soft total of 27, so the hard 17 is returned.
int WendrakeBlackJackPlayer::GetBestTotal(int hand) const {
    const int soft = GetSoftTotal(hand);
    return soft >= 1 && soft <= 21 ? soft : GetHardTotal(hand);
}

bool WendrakeBlackJackPlayer::AddCard(int hand, std::unique_ptr<WendrakeCCard> card, bool faceUp, bool flipOnArrival,
                                      float fromX, float fromY, float toX, float toY, uint32_t durationMs) {
    const int index = GetCardCount(hand);
    if (!card || !ValidHand(hand) || index >= HandSize) return false;
    slots_[hand][index].Deal(std::move(card), faceUp, flipOnArrival, fromX, fromY, toX, toY, durationMs);
    // Counted at once, so the seat does not look still before the next UpdateCards.
    ++movingCards_;
    if (dealSound_) dealSound_->Play(100);
    return true;
}

void WendrakeBlackJackPlayer::UpdateCards() {
    // Counting afresh also corrects a card that was sent off while still being dealt and so was
    // added twice.
    movingCards_ = 0;
    for (auto& hand : slots_) {
        for (WendrakeCardSlot& slot : hand) {
            bool dealLanded = false;
            if (slot.Update(dealLanded)) ++movingCards_;
            if (dealLanded && placeSound_) placeSound_->Play(100);
        }
    }
}

void WendrakeBlackJackPlayer::SendCardsTo(float x, float y, uint32_t durationMs, bool flipFaceUpCards) {
    for (auto& hand : slots_)
        for (WendrakeCardSlot& slot : hand)
            if (slot.SendTo(x, y, durationMs, flipFaceUpCards)) ++movingCards_;
}

void WendrakeBlackJackPlayer::MoveCardTo(float x, float y, int hand, int index) {
    if (!ValidHand(hand) || index < 0 || index >= HandSize || !slots_[hand][index].Card()) return;
    slots_[hand][index].PutAt(x, y);
}

void WendrakeBlackJackPlayer::RevealAll() {
    for (auto& hand : slots_)
        for (WendrakeCardSlot& slot : hand)
            if (WendrakeCCard* card = slot.Card()) card->faceUp = 1;
}

// The chips and the inPlay and computerControlled flags are kept for the next hand.
void WendrakeBlackJackPlayer::ClearHands() {
    for (int hand = 0; hand < HandCount; ++hand) {
        for (WendrakeCardSlot& slot : slots_[hand])
            slot.Clear();
        bets[hand] = doubleBets[hand] = results[hand] = 0;
    }
    action = ActionNone;
    splits = 0;
}

WendrakeCCard* WendrakeBlackJackPlayer::GetCard(int hand, int index) const {
    if (!ValidHand(hand) || index < 0 || index >= HandSize) return nullptr;
    return slots_[hand][index].Card();
}

// Cards after the one taken drop out of the count, so take from the end of the hand.
std::unique_ptr<WendrakeCCard> WendrakeBlackJackPlayer::TakeCard(int hand, int index) {
    if (!ValidHand(hand) || index < 0 || index >= HandSize) return nullptr;
    return slots_[hand][index].Take();
}
