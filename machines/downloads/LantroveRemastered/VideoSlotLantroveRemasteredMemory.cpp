// VideoSlotLantroveRemastered: Memory Match. Fifteen cards, seven couples and the Bonus card, turned two
// at a time against a minute's countdown; the win is the time award of the time left plus the
// bonus-card award once the Bonus card has been found.
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace T = VideoSlotLantroveRemasteredTables;

int64_t VideoSlotLantroveRemastered::TimeAwardFor(uint32_t remainingMs) const {
    const float award =
        static_cast<float>(remainingMs + 1000u) * T::TimeAwardFactor * static_cast<float>(TotalBet());
    return static_cast<int64_t>(award);
}

bool VideoSlotLantroveRemastered::IsBonusCardOnBoard() const {
    return std::any_of(std::begin(cards_), std::end(cards_),
                       [](const LantroveCard& card) { return card.face == 0 && !card.removed; });
}

void VideoSlotLantroveRemastered::StartMemoryMatch() {
    const uint32_t now = timeGetTime();
    bonusState_ = BonusWelcome;
    firstPick_ = secondPick_ = hoveredIndex_ = -1;
    frameCounter_ = 0;
    cardClock_ = now;
    for (LantroveCard& card : cards_) {
        card.faceDown = true;
        card.removed = false;
    }
    countdown_.Set(0, 1, 0);
    countdown_.Pause();
    bonusCardAward_ = 8 * TotalBet();
    runningAward_ = TimeAwardFor(static_cast<uint32_t>(T::MemoryCountdownMs));
    static constexpr int32_t Faces[T::CardCount] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
    for (int k = 0; k < T::CardCount; ++k)
        cards_[k].face = Faces[k];
    for (int n = 0; n < 100; ++n) {
        const uint32_t i = RandomUInt32() % static_cast<uint32_t>(T::CardCount);
        const uint32_t j = RandomUInt32() % static_cast<uint32_t>(T::CardCount);
        std::swap(cards_[i].face, cards_[j].face);
    }
    dissolveSoundPlayed_ = false;
    flipSoundPlayed_ = false;
    stateTimer_ = now;
    DevLog("memory match triggered");
}

void VideoSlotLantroveRemastered::EndMemoryMatch(bool byTime) {
    const uint32_t now = timeGetTime();
    countdown_.Pause();
    bonusState_ = BonusComplete;
    // By time, the completion screen fades in from the expiry; by clearing it shows at once (the card
    // clock still holds the start of the last dissolve).
    if (byTime) cardClock_ = now;
    bonusGameTotal_ = runningAward_ + (IsBonusCardOnBoard() ? 0 : bonusCardAward_);
    stateTimer_ = now;
}

void VideoSlotLantroveRemastered::ClickMemoryMatch(float x, float y) {
    switch (bonusState_) {
    case BonusWelcome:
        if (GetTimeInState() / 3u < 255u) return;
        bonusState_ = BonusAwaitPick;
        countdown_.Start();
        break;
    case BonusAwaitPick: {
        const int k = FindFaceDownCardAt(x, y);
        if (k < 0) return;
        if (firstPick_ < 0)
            firstPick_ = k;
        else
            secondPick_ = k;
        cards_[k].faceDown = false;
        bonusState_ = BonusCardFlip;
        frameCounter_ = 0;
        cardClock_ = timeGetTime();
        flipSoundPlayed_ = false;
        break;
    }
    default:
        break;
    }
}

void VideoSlotLantroveRemastered::UpdateMemoryMatch() {
    const uint32_t now = timeGetTime();
    if (countdown_.IsRunning()) {
        countdown_.Update();
        runningAward_ = TimeAwardFor(countdown_.GetRemainingMs());
    }
    // Time up ends the game only when no card is on the move.
    if (countdown_.IsExpired() && bonusState_ == BonusAwaitPick) {
        EndMemoryMatch(true);
        return;
    }
    const int32_t elapsed = static_cast<int32_t>(now - cardClock_);
    switch (bonusState_) {
    case BonusAwaitPick:
        UpdateCardHover();
        break;
    case BonusCardFlip: {
        const int turned = secondPick_ >= 0 ? secondPick_ : firstPick_;
        frameCounter_ = std::min(T::FlipSteps, std::max(0, elapsed / static_cast<int32_t>(T::FlipStepMs)));
        if (frameCounter_ > 0 && !flipSoundPlayed_) {
            flipSoundPlayed_ = true;
            PlayOwn(cardFlip_.get(), Sound("Bonus/WixomCardFlip.ogg"));
        }
        if (frameCounter_ < T::FlipSteps) break;
        const int32_t face = cards_[turned].face;
        if (face == 0) {
            bonusState_ = BonusCardDissolve;
            PlayOwn(bonusCardSound_.get(), Sound("Bonus/WixomBonusCard.ogg"));
        } else if (secondPick_ < 0) {
            bonusState_ = BonusAwaitPick;
        } else if (face == cards_[firstPick_].face) {
            bonusState_ = BonusMatchDissolve;
            PlayOwn(rightSound_.get(), Sound("Bonus/WixomRight.ogg"));
        } else {
            bonusState_ = BonusMismatch;
            PlayOwn(wrongSound_.get(), Sound("Bonus/WixomWrong.ogg"));
        }
        // Every card turned before the Bonus card is found costs a total bet of its award.
        if (face != 0 && IsBonusCardOnBoard() && bonusCardAward_ > 0)
            bonusCardAward_ = std::max<int64_t>(0, bonusCardAward_ - TotalBet());
        hoveredIndex_ = -1;
        frameCounter_ = 0;
        cardClock_ = now;
        flipSoundPlayed_ = false;
        dissolveSoundPlayed_ = false;
        break;
    }
    case BonusMismatch:
        frameCounter_ = std::min(T::FlipBackSteps, std::max(0, elapsed / static_cast<int32_t>(T::FlipStepMs))) + 1;
        if (!flipSoundPlayed_) {
            flipSoundPlayed_ = true;
            PlayOwn(cardFlip_.get(), Sound("Bonus/WixomCardFlip.ogg"));
        }
        if (frameCounter_ <= T::FlipBackSteps - 1) break;
        cards_[firstPick_].faceDown = true;
        cards_[secondPick_].faceDown = true;
        firstPick_ = secondPick_ = -1;
        bonusState_ = BonusAwaitPick;
        break;
    case BonusMatchDissolve:
    case BonusCardDissolve:
        frameCounter_ =
            std::min(T::DissolveSteps, std::max(0, elapsed / static_cast<int32_t>(T::DissolveStepMs))) + 1;
        if (!dissolveSoundPlayed_) {
            dissolveSoundPlayed_ = true;
            PlayOwn(cardDissolve_.get(), Sound("WixomCardDissolve.ogg"));
        }
        if (frameCounter_ <= T::DissolveSteps - 1) break;
        if (bonusState_ == BonusMatchDissolve) {
            cards_[firstPick_].removed = true;
            cards_[secondPick_].removed = true;
            firstPick_ = secondPick_ = -1;
        } else if (secondPick_ < 0) {
            cards_[firstPick_].removed = true;
            firstPick_ = -1;
        } else {
            // The Bonus card turned second goes; the first card stays open for its partner.
            cards_[secondPick_].removed = true;
            secondPick_ = -1;
        }
        if (CountCardsLeft() > 0)
            bonusState_ = BonusAwaitPick;
        else
            EndMemoryMatch(false);
        break;
    default:
        break;
    }
}

void VideoSlotLantroveRemastered::PlayMemoryMatchAtOnce() {
    // The game is over now. A card being turned shows what it is at once, and a couple or the Bonus card
    // it finds is taken off, its award lowered as the turn would lower it.
    const uint32_t now = timeGetTime();
    const uint32_t flipMs = static_cast<uint32_t>(T::FlipSteps) * T::FlipStepMs;
    const uint32_t dissolveMs = static_cast<uint32_t>(T::DissolveSteps - 1) * T::DissolveStepMs;
    const uint32_t sinceClock = now - cardClock_;
    uint32_t toRest = 0; // ms until the cards on the move would have been taken off
    if (bonusState_ == BonusCardFlip) {
        const int turned = secondPick_ >= 0 ? secondPick_ : firstPick_;
        const int32_t face = cards_[turned].face;
        if (face != 0 && IsBonusCardOnBoard() && bonusCardAward_ > 0)
            bonusCardAward_ = std::max<int64_t>(0, bonusCardAward_ - TotalBet());
        if (face == 0)
            bonusState_ = BonusCardDissolve;
        else if (secondPick_ >= 0 && face == cards_[firstPick_].face)
            bonusState_ = BonusMatchDissolve;
        toRest = flipMs - std::min(sinceClock, flipMs) + dissolveMs;
    } else if (bonusState_ == BonusMatchDissolve || bonusState_ == BonusCardDissolve) {
        toRest = dissolveMs - std::min(sinceClock, dissolveMs);
    }
    if (bonusState_ == BonusMatchDissolve) {
        cards_[firstPick_].removed = cards_[secondPick_].removed = true;
    } else if (bonusState_ == BonusCardDissolve) {
        cards_[secondPick_ >= 0 ? secondPick_ : firstPick_].removed = true;
    }
    firstPick_ = secondPick_ = hoveredIndex_ = -1;
    if (CountCardsLeft() == 0) {
        // The cards already turned clear the board: the time award of the time that will be left when
        // the last of them has dissolved, as if the game had been left to finish.
        if (countdown_.IsRunning()) countdown_.Update();
        const uint32_t left = countdown_.GetRemainingMs();
        runningAward_ = TimeAwardFor(left > toRest ? left - toRest : 0u);
        EndMemoryMatch(false);
        return;
    }
    // Cards still to find: the game ends as when its time runs out, with no time left to pay for (else
    // leaving at once would take the best time award), the Bonus card paid when it has been found.
    runningAward_ = TimeAwardFor(0);
    EndMemoryMatch(true);
}

void VideoSlotLantroveRemastered::DrawMemoryMatch() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw) draw->DrawImage(std::string(FileFolder) + "Gfx/Bonus/MeterOverlay.png", 511.5f / T::BasisWidth,
                              48.5f / T::BasisHeight);
    DrawText(texts_[TextTimeAward].get(), std::to_string(runningAward_), 0.75f, 1.0f);
    DrawText(texts_[TextTimeLeft].get(), FormatTimeMs(countdown_.GetRemainingMs(), 1), 0.75f, 1.0f);
    DrawText(texts_[TextBonusCardAward].get(), std::to_string(bonusCardAward_), 0.75f, 1.0f);
    const int turned = secondPick_ >= 0 ? secondPick_ : firstPick_;
    for (int k = 0; k < T::CardCount; ++k) {
        const LantroveCard& card = cards_[k];
        if (card.removed) continue;
        const bool open = k == firstPick_ || k == secondPick_;
        if (!open) {
            DrawCard(FlipFrame(card.face, 0), k);
            continue;
        }
        switch (bonusState_) {
        case BonusCardFlip:
            DrawCard(FlipFrame(card.face, k == turned ? frameCounter_ : 24), k);
            break;
        case BonusMismatch:
            DrawCard(FlipFrame(card.face, 24 - std::min(frameCounter_, 24)), k);
            break;
        case BonusMatchDissolve:
            DrawCard(DissolveFrame(card.face, frameCounter_, false), k);
            break;
        case BonusCardDissolve:
            DrawCard(k == turned ? DissolveFrame(card.face, frameCounter_, false) : FlipFrame(card.face, 24), k);
            break;
        default:
            DrawCard(FlipFrame(card.face, 24), k);
            break;
        }
    }
    if (draw && bonusState_ == BonusAwaitPick && hoveredIndex_ >= 0)
        DrawCard(std::string(FileFolder) + "Gfx/Bonus/CardMo.png", hoveredIndex_);
    if (draw && bonusState_ == BonusWelcome)
        draw->DrawImage(std::string(FileFolder) + "Gfx/Bonus/MemoryWelcome.png", 0.5f, 0.5f);
    if (bonusState_ == BonusComplete) DrawCompletionScreen(cardClock_, 0.75f);
}
