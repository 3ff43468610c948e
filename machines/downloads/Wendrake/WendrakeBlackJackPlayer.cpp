#include "machines/downloads/Wendrake/WendrakeBlackJackPlayer.h"

#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"

namespace {

constexpr const char* DealSoundFile = "../../Slots/Downloads/Downloads09/Wendrake/Sounds/Bonus/dealcard.ogg";
constexpr const char* PlaceSoundFile = "../../Slots/Downloads/Downloads09/Wendrake/Sounds/Bonus/placecard.ogg";

} // namespace

WendrakeBlackJackPlayer::WendrakeBlackJackPlayer() {
    for (MoveableItem& tween : tweens_)
        tween.SetPosition(0.0f, 0.0f);
    dealSound_ = std::make_unique<VarnixSample>();
    dealSound_->OpenStream(DealSoundFile, SoundGroupEffects);
    placeSound_ = std::make_unique<VarnixSample>();
    placeSound_->OpenStream(PlaceSoundFile, SoundGroupEffects);
}

WendrakeBlackJackPlayer::~WendrakeBlackJackPlayer() = default;

int WendrakeBlackJackPlayer::GetCardCount(int hand) const {
    if (!ValidHand(hand)) return 0;
    int n = 0;
    while (n < HandSize && cards_[hand][n])
        ++n;
    return n;
}

int WendrakeBlackJackPlayer::GetHardTotal(int hand) const {
    int total = 0;
    const int n = GetCardCount(hand);
    for (int i = 0; i < n; ++i)
        total += GetCardValue(*cards_[hand][i]);
    return total;
}

int WendrakeBlackJackPlayer::GetSoftTotal(int hand) const {
    const int n = GetCardCount(hand);
    for (int i = 0; i < n; ++i)
        if (cards_[hand][i]->rank == WendrakeCCard::RankAce) return GetHardTotal(hand) + 10;
    return 0;
}

int WendrakeBlackJackPlayer::GetBestTotal(int hand) const {
    const int soft = GetSoftTotal(hand);
    return soft >= 1 && soft <= 21 ? soft : GetHardTotal(hand);
}

bool WendrakeBlackJackPlayer::AddCard(int hand, std::unique_ptr<WendrakeCCard> card, bool faceUp, bool flipOnArrival,
                                      float fromX, float fromY, float toX, float toY, uint32_t durationMs) {
    const int index = GetCardCount(hand);
    if (!card || !ValidHand(hand) || index >= HandSize) return false;
    const int slot = Slot(hand, index);
    card->faceUp = faceUp ? 1 : 0;
    cards_[hand][index] = std::move(card);
    tweens_[slot].SetPosition(fromX, fromY);
    tweens_[slot].MoveTo(toX, toY, durationMs);
    dealing_[slot] = 1;
    flipOnArrival_[slot] = flipOnArrival ? 1 : 0;
    ++movingCards_;
    if (dealSound_) dealSound_->Play(100);
    return true;
}

void WendrakeBlackJackPlayer::UpdateCards() {
    movingCards_ = 0;
    for (int hand = 0; hand < HandCount; ++hand) {
        for (int index = 0; index < HandSize; ++index) {
            WendrakeCCard* card = cards_[hand][index].get();
            if (!card) continue;
            const int slot = Slot(hand, index);
            MoveableItem& tween = tweens_[slot];
            if (returning_[slot]) {
                ++movingCards_;
                if (tween.GetProgress() < 1.0f) {
                    tween.Update();
                    continue;
                }
                returning_[slot] = 0;
            } else if (dealing_[slot]) {
                ++movingCards_;
                if (tween.GetProgress() < 1.0f) {
                    tween.Update();
                    continue;
                }
                if (placeSound_) placeSound_->Play(100);
                dealing_[slot] = 0;
            } else {
                continue;
            }
            tween.SetPositionToPoint(VarnixPoint{tween.GetTargetX(), tween.GetTargetY()});
            if (flipOnArrival_[slot]) {
                card->faceUp = card->faceUp ? 0 : 1;
                flipOnArrival_[slot] = 0;
            }
        }
    }
}

void WendrakeBlackJackPlayer::SendCardsTo(float x, float y, uint32_t durationMs, bool flipFaceUpCards) {
    for (int hand = 0; hand < HandCount; ++hand) {
        for (int index = 0; index < HandSize; ++index) {
            WendrakeCCard* card = cards_[hand][index].get();
            if (!card) continue;
            const int slot = Slot(hand, index);
            returning_[slot] = 1;
            if (flipFaceUpCards && card->faceUp) flipOnArrival_[slot] = 1;
            tweens_[slot].MoveTo(x, y, durationMs);
            ++movingCards_;
        }
    }
}

void WendrakeBlackJackPlayer::MoveCardTo(float x, float y, int hand, int index) {
    if (!ValidHand(hand) || index < 0 || index >= HandSize || !cards_[hand][index]) return;
    tweens_[Slot(hand, index)].SetPosition(x, y);
}

void WendrakeBlackJackPlayer::RevealAll() {
    for (auto& hand : cards_)
        for (auto& card : hand)
            if (card) card->faceUp = 1;
}

void WendrakeBlackJackPlayer::ClearHands() {
    for (int hand = 0; hand < HandCount; ++hand) {
        for (int index = 0; index < HandSize; ++index) {
            const int slot = Slot(hand, index);
            cards_[hand][index].reset();
            dealing_[slot] = returning_[slot] = flipOnArrival_[slot] = 0;
        }
        bets[hand] = doubleBets[hand] = results[hand] = 0;
    }
    action = ActionNone;
    splits = 0;
}

WendrakeCCard* WendrakeBlackJackPlayer::GetCard(int hand, int index) const {
    if (!ValidHand(hand) || index < 0 || index >= HandSize) return nullptr;
    return cards_[hand][index].get();
}

std::unique_ptr<WendrakeCCard> WendrakeBlackJackPlayer::TakeCard(int hand, int index) {
    if (!ValidHand(hand) || index < 0 || index >= HandSize) return nullptr;
    const int slot = Slot(hand, index);
    dealing_[slot] = returning_[slot] = flipOnArrival_[slot] = 0;
    return std::move(cards_[hand][index]);
}
