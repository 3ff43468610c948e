#include "machines/downloads/Wendrake/WendrakeWarPlayer.h"

#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"

namespace {

constexpr const char* DealSoundFile = "../../Slots/Downloads/Downloads09/Wendrake/Sounds/Bonus/dealcard.ogg";
constexpr const char* PlaceSoundFile = "../../Slots/Downloads/Downloads09/Wendrake/Sounds/Bonus/placecard.ogg";

} // namespace

WendrakeWarPlayer::WendrakeWarPlayer() {
    for (MoveableItem& tween : tweens_)
        tween.SetPosition(0.0f, 0.0f);
    dealSound_ = std::make_unique<VarnixSample>();
    dealSound_->OpenStream(DealSoundFile, SoundGroupEffects);
    placeSound_ = std::make_unique<VarnixSample>();
    placeSound_->OpenStream(PlaceSoundFile, SoundGroupEffects);
}

WendrakeWarPlayer::~WendrakeWarPlayer() = default;

int WendrakeWarPlayer::GetCardCount() const {
    int n = 0;
    while (n < RowSize && cards_[n])
        ++n;
    return n;
}

bool WendrakeWarPlayer::AddCard(std::unique_ptr<WendrakeCCard> card, bool faceUp, bool flipOnArrival, float fromX,
                                float fromY, float toX, float toY, uint32_t durationMs) {
    const int index = GetCardCount();
    if (!card || index >= RowSize) return false;
    card->faceUp = faceUp ? 1 : 0;
    cards_[index] = std::move(card);
    tweens_[index].SetPosition(fromX, fromY);
    tweens_[index].MoveTo(toX, toY, durationMs);
    dealing_[index] = 1;
    flipOnArrival_[index] = flipOnArrival ? 1 : 0;
    ++movingCards_;
    if (dealSound_) dealSound_->Play(100);
    return true;
}

void WendrakeWarPlayer::UpdateCards() {
    movingCards_ = 0;
    for (int index = 0; index < RowSize; ++index) {
        WendrakeCCard* card = cards_[index].get();
        if (!card) continue;
        MoveableItem& tween = tweens_[index];
        if (returning_[index]) {
            ++movingCards_;
            if (tween.GetProgress() < 1.0f) {
                tween.Update();
                continue;
            }
            returning_[index] = 0;
        } else if (dealing_[index]) {
            ++movingCards_;
            if (tween.GetProgress() < 1.0f) {
                tween.Update();
                continue;
            }
            if (placeSound_) placeSound_->Play(100);
            dealing_[index] = 0;
        } else {
            continue;
        }
        tween.SetPositionToPoint(VarnixPoint{tween.GetTargetX(), tween.GetTargetY()});
        if (flipOnArrival_[index]) {
            card->faceUp = card->faceUp ? 0 : 1;
            flipOnArrival_[index] = 0;
        }
    }
}

void WendrakeWarPlayer::SendCardsTo(float x, float y, uint32_t durationMs, bool flipFaceUpCards) {
    for (int index = 0; index < RowSize; ++index) {
        WendrakeCCard* card = cards_[index].get();
        if (!card) continue;
        returning_[index] = 1;
        if (flipFaceUpCards && card->faceUp) flipOnArrival_[index] = 1;
        tweens_[index].MoveTo(x, y, durationMs);
        ++movingCards_;
    }
}

void WendrakeWarPlayer::ClearCards() {
    for (int index = 0; index < RowSize; ++index) {
        cards_[index].reset();
        dealing_[index] = returning_[index] = flipOnArrival_[index] = 0;
    }
    bet = warBet = action = result = goingToWar = wonWar = 0;
}

WendrakeCCard* WendrakeWarPlayer::GetCard(int index) const {
    return index >= 0 && index < RowSize ? cards_[index].get() : nullptr;
}
