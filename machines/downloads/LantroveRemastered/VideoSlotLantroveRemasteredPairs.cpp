// VideoSlotLantroveRemastered: Pick-A-Pair. Three rounds on the board of 15 cards: the player's own card
// shows the round's target face with its prize and a multiplier of 7; each wrong card after it lowers
// the multiplier (never below 1) until one of the target's two cards turns up. Each round pays
// multiplier x prize into the total.
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>
#include <utility>

namespace T = VideoSlotLantroveRemasteredTables;

// Sets up the first round only; DealNextRound prepares the later ones. The prizes are worked out
// here once from the total bet and kept for all the rounds, while the faces written here are
// overwritten by DealPickAPairCards once the own card is chosen.
void VideoSlotLantroveRemastered::StartPickAPair() {
    const uint32_t now = timeGetTime();
    bonusState_ = BonusWelcome;
    // The remainder plus one gives 1..7, so face 0, the Bonus card, can never be the target.
    targetFace_ = static_cast<int32_t>(RandomUInt32() % 7u + 1u);
    // With a total bet of 20, face 1 has a prize of 3 x 20 = 60, so finding its partner at the
    // first try adds 7 x 60 = 420.
    for (int face = 0; face < T::FaceCount; ++face)
        prizes_[face] = static_cast<int64_t>(T::PairPrizeBets[face]) * TotalBet();
    roundsCompleted_ = 0;
    runningAward_ = 0;
    ownCard_ = secondPick_ = hoveredIndex_ = -1;
    multiplier_ = T::PickAPairStartMultiplier;
    for (LantroveCard& card : cards_)
        card = LantroveCard{1, true, false, 0, now};
    dissolveSoundPlayed_ = false;
    flipSoundPlayed_ = false;
    DevLog("pick-a-pair triggered: target " + std::to_string(targetFace_));
}

// Needs ownCard_ set beforehand. The 14 other cards take faces 1..7 in turn, which puts each face,
// the target included, on exactly two of them. The own card's face field keeps an old value, so it
// has to be read as targetFace_ instead.
void VideoSlotLantroveRemastered::DealPickAPairCards() {
    int32_t face = 1;
    for (int k = 0; k < T::CardCount; ++k) {
        if (k == ownCard_) continue;
        cards_[k].face = face;
        face = face == 7 ? 1 : face + 1;
    }
    for (int n = 0; n < 100; ++n) {
        const int i = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(T::CardCount));
        const int j = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(T::CardCount));
        // A draw that hits the own card is dropped and not repeated, so up to 100 swaps are made
        // and the 14 dealt faces never leave their cards.
        if (i != ownCard_ && j != ownCard_) std::swap(cards_[i].face, cards_[j].face);
    }
}

// Keeps prizes_, runningAward_ and roundsCompleted_, and resets what belongs to one round. The
// picks must return to -1, because a negative secondPick_ is how FinishPairFlip knows that the own
// card was the one turned. The target is drawn afresh and may repeat.
void VideoSlotLantroveRemastered::DealNextRound() {
    const uint32_t now = timeGetTime();
    bonusState_ = BonusDeal;
    stateTimer_ = now;
    targetFace_ = static_cast<int32_t>(RandomUInt32() % 7u + 1u);
    secondPick_ = ownCard_ = hoveredIndex_ = -1;
    multiplier_ = T::PickAPairStartMultiplier;
    for (LantroveCard& card : cards_) {
        card.step = 0;
        card.clock = now;
        card.faceDown = true;
        card.removed = false;
    }
    DevLog("pick-a-pair round " + std::to_string(roundsCompleted_ + 1) + " target " + std::to_string(targetFace_));
}

// Acts only in the three states that wait for the player; a click during a flip, an award or the
// clearing of the board falls through to the default and is lost.
void VideoSlotLantroveRemastered::ClickPickAPair(float x, float y) {
    switch (bonusState_) {
    case BonusWelcome:
        bonusState_ = BonusDeal;
        stateTimer_ = timeGetTime();
        break;
    case BonusAwaitOwnCard:
    case BonusAwaitPick: {
        const int k = FindFaceDownCardAt(x, y);
        if (k < 0) return;
        if (bonusState_ == BonusAwaitOwnCard)
            ownCard_ = k;
        else
            secondPick_ = k;
        cards_[k].faceDown = false;
        cards_[k].step = 0;
        cards_[k].clock = timeGetTime();
        flipSoundPlayed_ = false;
        // The deal waits until the own card is known, since that card must be left out. The state
        // is changed only after this test, which still reads the old one.
        if (bonusState_ == BonusAwaitOwnCard) DealPickAPairCards();
        bonusState_ = BonusCardFlip;
        break;
    }
    default:
        break;
    }
}

// Judges the card just turned, both for the timed game and for PlayPickAPairAtOnce, which passes
// false to keep it silent. After a wrong card secondPick_ keeps its value until the next pick
// replaces it. Six wrong cards bring the multiplier from 7 to 1, and further ones leave it there.
void VideoSlotLantroveRemastered::FinishPairFlip(bool sounds) {
    if (secondPick_ < 0) {
        bonusState_ = BonusAwaitPick;
    } else if (cards_[secondPick_].face == targetFace_) {
        bonusState_ = BonusMatchAward;
        if (sounds) PlayOwn(rightSound_.get(), Sound("Bonus/WixomRight.ogg"));
        dissolveSoundPlayed_ = false;
        stateTimer_ = timeGetTime();
        awardRise_ = true;
    } else {
        // The wrong card stays face up for the rest of the round.
        if (multiplier_ > 1) --multiplier_;
        if (sounds) PlayOwn(wrongSound_.get(), Sound("Bonus/WixomWrong.ogg"));
        bonusState_ = BonusAwaitPick;
    }
    // The waiting states draw the highlight on hoveredIndex_, which may still name the card that
    // has just been opened.
    hoveredIndex_ = -1;
}

// Pays the round and starts the clearing of the board. It must run once a round, as it adds to the
// total: multiplier 5 and a prize of 80 add 400. All cards get the same clock, so they dissolve
// together.
void VideoSlotLantroveRemastered::AddPairAward() {
    const uint32_t now = timeGetTime();
    runningAward_ += static_cast<int64_t>(multiplier_) * prizes_[targetFace_];
    bonusState_ = BonusBoardClear;
    for (LantroveCard& card : cards_) {
        card.step = 0;
        card.clock = now;
    }
    dissolveSoundPlayed_ = false;
    stateTimer_ = now;
}

// The count is raised before the test, so it reads 0..2 while rounds are played and 3 once the
// last is over. Only then is bonusGameTotal_ written.
void VideoSlotLantroveRemastered::FinishPairRound() {
    ++roundsCompleted_;
    if (roundsCompleted_ >= T::PickAPairRounds) {
        bonusState_ = BonusComplete;
        bonusGameTotal_ = runningAward_;
        stateTimer_ = timeGetTime();
        return;
    }
    DealNextRound();
}

// Moves the game on by elapsed time, so a late call jumps to the right step and does not slow the
// animation. Clicks start the deal and the flips; the other changes of state are made from here.
void VideoSlotLantroveRemastered::UpdatePickAPair() {
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case BonusDeal:
        // Ends after 5 x 255 = 1275 ms, the moment the fade in DrawPickAPair reaches full
        // strength.
        if (GetTimeInState() / 5u >= 255u) bonusState_ = BonusAwaitOwnCard;
        break;
    case BonusAwaitOwnCard:
    case BonusAwaitPick:
        UpdateCardHover();
        break;
    case BonusCardFlip: {
        // Until a first pick is made secondPick_ is -1, so the card on the move is the own card.
        LantroveCard& card = cards_[secondPick_ >= 0 ? secondPick_ : ownCard_];
        const int32_t elapsed = static_cast<int32_t>(now - card.clock);
        // At 100 ms the step is 100 / 33 = 3, and step 35 is reached at 1155 ms. The lower bound
        // keeps a negative elapsed time from giving a negative step.
        card.step = std::min(T::FlipSteps, std::max(0, elapsed / static_cast<int32_t>(T::FlipStepMs)));
        if (card.step > 0 && !flipSoundPlayed_) {
            flipSoundPlayed_ = true;
            PlayOwn(cardFlip_.get(), Sound("Bonus/WixomCardFlip.ogg"));
        }
        if (card.step >= T::FlipSteps) FinishPairFlip(true);
        break;
    }
    case BonusMatchAward:
        // Two phases share one state: the product forms during the rise, then flies to the total.
        // Restarting stateTimer_ between them lets the second phase count from zero.
        if (awardRise_) {
            if (GetTimeInState() > T::AwardRiseMs) {
                awardRise_ = false;
                stateTimer_ = now;
            }
        } else if (GetTimeInState() > T::AwardMoveMs) {
            AddPairAward();
        }
        break;
    case BonusBoardClear: {
        if (!dissolveSoundPlayed_) {
            dissolveSoundPlayed_ = true;
            PlayOwn(cardDissolve_.get(), Sound("WixomCardDissolve.ogg"));
        }
        bool allGone = true;
        for (LantroveCard& card : cards_) {
            const int32_t elapsed = static_cast<int32_t>(now - card.clock);
            // The added 1 makes the steps start at 1, so a card passes step 78 once 78 x 20 = 1560
            // ms have gone by.
            card.step =
                std::min(T::DissolveSteps, std::max(0, elapsed / static_cast<int32_t>(T::DissolveStepMs))) + 1;
            if (card.step > T::DissolveSteps - 1)
                card.removed = true;
            else
                allGone = false;
        }
        if (allGone) FinishPairRound();
        break;
    }
    default:
        break;
    }
}

// Can take over from any state, since each pass finishes the current one with the same methods as
// the timed game, without its sounds and delays.
void VideoSlotLantroveRemastered::PlayPickAPairAtOnce() {
    // The rounds played out at once: the own card and then the cards after it turned in board order.
    while (bonusState_ != BonusComplete) {
        switch (bonusState_) {
        case BonusWelcome:
        case BonusDeal:
            bonusState_ = BonusAwaitOwnCard;
            break;
        case BonusAwaitOwnCard:
        case BonusAwaitPick: {
            int k = 0;
            // Takes the lowest card still face down, so a fresh round has card 0 as its own card.
            // The faces are shuffled after that, so going in board order favours no face.
            while (k < T::CardCount && !(cards_[k].faceDown && !cards_[k].removed))
                ++k;
            if (k >= T::CardCount) { // cannot happen: the target's two cards are on the board
                AddPairAward();
                break;
            }
            cards_[k].faceDown = false;
            cards_[k].step = T::FlipSteps;
            if (bonusState_ == BonusAwaitOwnCard) {
                ownCard_ = k;
                DealPickAPairCards();
            } else {
                secondPick_ = k;
            }
            FinishPairFlip(false);
            break;
        }
        case BonusCardFlip:
            // The player has already chosen this card, so it is judged as it stands and no other
            // is picked for it.
            cards_[secondPick_ >= 0 ? secondPick_ : ownCard_].step = T::FlipSteps;
            FinishPairFlip(false);
            break;
        case BonusMatchAward:
            AddPairAward();
            break;
        case BonusBoardClear:
            // The award was added on entering this state, so only the removal and the end of the
            // round remain.
            for (LantroveCard& card : cards_)
                card.removed = true;
            FinishPairRound();
            break;
        default:
            bonusState_ = BonusComplete;
            break;
        }
    }
}

void VideoSlotLantroveRemastered::DrawPickAPair() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const std::string bonusImages = std::string(ImageFolder) + "Bonus/";
    const std::string round = std::to_string(roundsCompleted_ + 1);
    if (draw) draw->DrawImage(bonusImages + "TotalAwardBox.png", 0.505625f, 0.07f);
    DrawText(texts_[TextRoundTotal].get(), std::to_string(runningAward_), 1.0f, 1.0f);
    // After the last round the number would be 4, so the icon is left out then.
    if (draw && roundsCompleted_ < T::PickAPairRounds)
        draw->DrawImage(bonusImages + "Round" + round + "Icon.png", 0.80375f, 0.065f);

    if (bonusState_ == BonusDeal) {
        const float alpha = static_cast<float>(std::min<uint32_t>(255u, GetTimeInState() / 5u)) / 255.0f;
        for (int k = 0; k < T::CardCount; ++k)
            DrawCard(FlipFrame(cards_[k].face, 0), k, alpha);
        if (draw) draw->DrawImage(bonusImages + "Round" + round + "Start.png", 0.5f, 0.5f);
    } else if (bonusState_ != BonusWelcome) {
        for (int k = 0; k < T::CardCount; ++k) {
            const LantroveCard& card = cards_[k];
            if (card.removed) continue;
            // The own card was skipped by the deal, so its face comes from the target.
            const int32_t face = k == ownCard_ ? targetFace_ : card.face;
            // Cards never turned are still on the board when it clears, so faceDown is passed
            // along with the step.
            if (bonusState_ == BonusBoardClear) {
                DrawCard(DissolveFrame(face, card.step, card.faceDown), k);
            } else if (k == ownCard_) {
                DrawCard(FlipFrame(targetFace_, card.step), k);
                // The figures wait until the own card is fully open. During the award they are
                // left to the moving copies drawn at the end of this method.
                if (card.step >= T::FlipSteps && bonusState_ != BonusMatchAward) {
                    const float x = T::CardCentreX(k);
                    const float y = T::CardCentreY(k);
                    DrawTextCentred(texts_[TextPrize].get(), std::to_string(prizes_[targetFace_]), x, y + 39.68f,
                                    1.0f);
                    // The bonus font draws ";" as the multiplier's x.
                    DrawTextCentred(texts_[TextMultiplier].get(), std::to_string(multiplier_) + ";", x, y + 61.0f,
                                    1.0f);
                }
            } else if (k == secondPick_ && bonusState_ == BonusCardFlip) {
                DrawCard(FlipFrame(face, card.step), k);
            } else {
                DrawCard(FlipFrame(face, card.faceDown ? 0 : 24), k);
            }
        }
        if ((bonusState_ == BonusAwaitOwnCard || bonusState_ == BonusAwaitPick) && hoveredIndex_ >= 0)
            DrawCard(std::string(FileFolder) + "Gfx/Bonus/CardMo.png", hoveredIndex_);
    }
    if (draw && bonusState_ == BonusWelcome) draw->DrawImage(bonusImages + "Welcome.png", 0.5f, 0.5f);
    if (bonusState_ == BonusComplete) DrawCompletionScreen(stateTimer_, 1.0f);
    if (bonusState_ == BonusMatchAward && ownCard_ >= 0) {
        // The prize and multiplier meet and become their product, which then flies to the total.
        const float x = T::CardCentreX(ownCard_);
        const float y = T::CardCentreY(ownCard_);
        const uint32_t e = GetTimeInState();
        // The movement takes 510 ms in either phase; for the rest of the phase t stays at 1 and
        // the text rests at its end point.
        const float t = std::min(1.0f, static_cast<float>(e) / 510.0f);
        const std::string product = std::to_string(static_cast<int64_t>(multiplier_) * prizes_[targetFace_]);
        if (awardRise_) {
            const float meet = y + 58.88f;
            // The prize moves down and fades out: at 255 ms t is 0.5, which puts it at y + 49.28
            // with about half its strength.
            DrawTextCentred(texts_[TextPrize].get(), std::to_string(prizes_[targetFace_]), x,
                            y + 39.68f + (meet - (y + 39.68f)) * t,
                            static_cast<float>(255u - std::min<uint32_t>(255u, e / 2u)) / 255.0f);
            DrawTextCentred(texts_[TextMultiplier].get(), std::to_string(multiplier_) + ";", x,
                            y + 61.0f + (meet - (y + 61.0f)) * t, 1.0f);
            DrawTextCentred(texts_[TextProduct].get(), product, x, meet,
                            static_cast<float>(std::min<uint32_t>(255u, e / 4u)) / 255.0f);
        } else {
            // The straight path runs from the meeting point on the own card to x 512, y 62.08.
            DrawTextCentred(texts_[TextProduct].get(), product, x + (512.0f - x) * t,
                            y + 58.88f + (62.08f - (y + 58.88f)) * t, 1.0f);
        }
    }
}
