// VideoSlotWendrake: the bonus screen. The game's background, the chips and the cards of blackjack
// and war, the keno board, and the pop-ups and buttons of each state.
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"

#include <algorithm>

namespace T = VideoSlotWendrakeTables;

namespace {

// Points are fractions of the screen, 0 to 1 on each axis, so they hold at whatever size the
// screen is shown.
constexpr VarnixPoint ScreenCentre{0.5f, 0.5f};
constexpr VarnixPoint PagePoint{0.5f, 0.4765625f};
constexpr VarnixPoint PopUpPoint{0.5f, 0.832031f};
constexpr VarnixPoint ClickToContinuePoint{0.5f, 0.703125f};
// The order is fixed by DrawChipStacks: the first hand's bet, its double, the second hand's bet,
// its double. War uses only the first two, for the bet and the war bet.
constexpr VarnixPoint ChipStacks[4] = {
    {0.417969f, 0.60026f}, {0.381836f, 0.60026f}, {0.417969f, 0.429688f}, {0.381836f, 0.429688f}};
// Taken off y for each further chip; a full stack of ten spans nine steps, about 0.047.
constexpr float ChipStep = 0.00520833f;
constexpr float DiscardStep = 0.002604167f;
constexpr VarnixPoint CageMoviePoint{0.11f, 0.22f};
constexpr VarnixPoint BallDropMoviePoint{0.11f, 0.5f};

// The buttons' names, for the developers' check that every control is seen.
const char* const ButtonControlNames[VideoSlotWendrake::ButtonCount] = {
    "All", "Double down", "Half", "Hit", "Stand", "Surrender", "Take award", "War", "Split"};

std::string Number(int64_t value) {
    return std::to_string(value);
}

} // namespace

// An empty name or a missing draw manager draws nothing, so callers pass their image slots without
// checking them first.
void VideoSlotWendrake::DrawImageAt(const std::string& name, const VarnixPoint& at, float alpha) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || name.empty()) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImageAtPoint(name, at, &options);
}

// ButtonRect gives only the horizontal middle here; the height is fixed, so the art of all buttons
// stands in one row. The frame goes first because the label lies on top of it. The flag allowed
// only chooses the bright or the grey label: the frame still answers to hovering, and whether a
// click counts is decided elsewhere. The index must be 0 to ButtonCount - 1, as nothing checks it.
void VideoSlotWendrake::DrawButton(int button, bool allowed, float alpha) {
    const VarnixRect r = ButtonRect(button);
    const VarnixPoint centre{r.x + r.width * 0.5f, 0.867188f};
    DrawImageAt(hoverButton_ == button ? buttonFrameHover_ : buttonFrame_, centre, alpha);
    DrawImageAt(allowed ? buttonImages_[button] : greyButtonImages_[button], centre, alpha);
}

// Breaks the amount into chips, largest first, for at most ten chips; what is left after the tenth
// is not shown. Zero or a negative amount draws nothing. If the table holds 1, 5, 25 and 100, an
// amount of 137 becomes 100, 25, 5, 5, 1, 1, stacked from the base.
void VideoSlotWendrake::DrawChipStack(int32_t amount, const VarnixPoint& base) {
    int32_t left = amount;
    for (int j = 0; j < 10 && left > 0; ++j) {
        // The search restarts at the top value for each chip and walks down to the first that
        // fits, which needs ChipValues in rising order.
        int chip = T::ChipCount - 1;
        while (chip > 0 && T::ChipValues[chip] > left)
            --chip;
        // Index 0 ends the search even when that chip is too big; without this test a chip worth
        // more than the rest would be drawn.
        if (T::ChipValues[chip] > left) break;
        left -= T::ChipValues[chip];
        DrawImageAt(chipImages_[chip], VarnixPoint{base.x, base.y - ChipStep * static_cast<float>(j)});
    }
}

void VideoSlotWendrake::DrawChipStacks() {
    if (bonusGame_ == T::GameBlackjack) {
        // Seat 0 is the one the buttons serve. The bets of other seats are not shown as chips.
        const WendrakeBlackJackPlayer& p = seats_[0];
        DrawChipStack(p.bets[0], ChipStacks[0]);
        DrawChipStack(p.doubleBets[0], ChipStacks[1]);
        DrawChipStack(p.bets[1], ChipStacks[2]);
        DrawChipStack(p.doubleBets[1], ChipStacks[3]);
    } else {
        DrawChipStack(warSeats_[0].bet, ChipStacks[0]);
        DrawChipStack(warSeats_[0].warBet, ChipStacks[1]);
    }
}

// Draws the card where its tween stands at this moment, so a card on the move needs no other
// handling. A null card is skipped.
void VideoSlotWendrake::DrawCard(const WendrakeCCard* card, const MoveableItem& tween, bool dealing) {
    if (!card) return;
    const VarnixPoint at{tween.x, tween.y};
    // A card shows its back while it is being dealt, even if it is already face up. The range
    // tests also protect the 13 by 4 table below, since ranks and suits count from 1: rank 13,
    // suit 4 reads cardFaces_[12][3], which loading fills with A_S.png.
    if (dealing || !card->faceUp || card->rank < 1 || card->rank > 13 || card->suit < 1 || card->suit > 4)
        DrawImageAt(cardBack_, at);
    else
        DrawImageAt(cardFaces_[card->rank - 1][card->suit - 1], at);
}

// Cards are painted in seat, hand and card order, so a later card of a hand lies over the earlier
// ones where they overlap.
void VideoSlotWendrake::DrawCards() {
    if (bonusGame_ == T::GameBlackjack) {
        for (const WendrakeBlackJackPlayer& seat : seats_)
            for (int h = 0; h < WendrakeBlackJackPlayer::HandCount; ++h)
                for (int i = 0; i < seat.GetCardCount(h); ++i)
                    DrawCard(seat.GetCard(h, i), seat.GetTween(h, i), seat.IsDealing(h, i));
    } else {
        for (const WendrakeWarPlayer& seat : warSeats_)
            for (int i = 0; i < seat.GetCardCount(); ++i)
                DrawCard(seat.GetCard(i), seat.GetTween(i), seat.IsDealing(i));
    }
}

void VideoSlotWendrake::DrawOverPopUp() {
    const int32_t chips = bonusGame_ == T::GameBlackjack ? seats_[0].chips : warSeats_[0].chips;
    // Either chips in hand or a total already won is enough for the congratulations; the other
    // pop-up is for a player left with neither.
    if (chips > 0 || bonusGameTotal_ > 0) {
        DrawImageAt(congratulationsPop_, ScreenCentre, fade_.x);
        if (awardText_) {
            awardText_->SetText(Number(bonusGameTotal_));
            awardText_->Draw(nullptr);
        }
        DrawImageAt(clickToContinue_, ClickToContinuePoint, fade_.x);
    } else {
        DrawImageAt(notEnoughCreditsPop_, ScreenCentre, fade_.x);
    }
}

// Paints the board in layers: the shown balls, the player's marks, the pay table, the movies, then
// the pop-ups. The state is only read here; UpdateKeno moves the game and its movies on.
void VideoSlotWendrake::DrawKeno() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (chipsText_) {
        chipsText_->SetText(Number(bonusGameTotal_));
        chipsText_->Draw(nullptr);
    }
    const int matches = CountKenoMatches();
    for (int i = 0; i < kenoRevealed_ && i < static_cast<int>(kenoDraws_.size()); ++i) {
        // The same rectangle serves as the place on the screen and as the part of the picture, so
        // both number pictures must be laid out like the whole board.
        const int n = kenoDraws_[static_cast<size_t>(i)];
        const VarnixRect r = KenoCellRect(n);
        if (draw)
            draw->DrawImageRegion(IsKenoPick(n) ? kenoWinNumbers_ : kenoDrawNumbers_, r.x, r.y, r.width, r.height, r.x,
                                  r.y, r.width, r.height);
    }
    // The value -1 stands for no ball yet. It can match no pick, because picks run from 0.
    const int lastBall = kenoRevealed_ > 0 ? kenoDraws_[static_cast<size_t>(kenoRevealed_ - 1)] : -1;
    // A pick has one of three looks: the reveal movie while its ball is the one being shown, the
    // pay picture once its ball has been drawn, and the plain marker otherwise. If draws 4, 17 and
    // 60 are out, pick 17 has the pay picture and pick 8 the marker.
    for (int pick : kenoPicks_) {
        const VarnixPoint at = KenoMarkerPoint(pick);
        if (bonusState_ == KenoBallShow && pick == lastBall && kenoReveal_) {
            kenoReveal_->DrawAtPoint(at);
            continue;
        }
        bool drawn = false;
        for (int i = 0; i < kenoRevealed_ && i < static_cast<int>(kenoDraws_.size()); ++i)
            drawn = drawn || kenoDraws_[static_cast<size_t>(i)] == pick;
        DrawImageAt(drawn ? kenoPayImage_ : kenoMarker_, at);
    }
    // Row i belongs to i matches, so there is one row more than there are picks. Row 0 is green
    // from the start, until a first match moves the highlight.
    for (int i = 0; i <= T::KenoPicks; ++i) {
        for (auto& text : kenoPayTexts_[i]) {
            if (!text) continue;
            text->SetTextColour(i == matches ? VarnixColour{0.0f, 1.0f, 0.0f, 1.0f} : VarnixColour{1.0f, 1.0f, 1.0f, 1.0f});
            text->Draw(nullptr);
        }
    }
    if (kenoBallDrop_) kenoBallDrop_->DrawAtPoint(BallDropMoviePoint);
    if (kenoCage_) kenoCage_->DrawAtPoint(CageMoviePoint);
    // UpdateKeno raises kenoShowBall_ when a ball lands and clears it when the next one drops.
    // Numbers are stored from 0 but shown from 1, so ball 0 reads "1".
    if (kenoShowBall_ && ballNumberText_ && lastBall >= 0) {
        ballNumberText_->SetText(Number(lastBall + 1));
        ballNumberText_->Draw(nullptr);
    }
    if (bonusState_ == KenoPick) DrawImageAt(pick20Pop_, PopUpPoint, fade_.x);
    if (picksLeftText_) {
        picksLeftText_->SetText(Number(kenoPicksLeft_));
        picksLeftText_->Draw(nullptr);
    }
    if (revealedText_) {
        revealedText_->SetText(Number(kenoRevealed_));
        revealedText_->Draw(nullptr);
    }
    if (bonusState_ == KenoOver) {
        DrawImageAt(congratulationsPop_, ScreenCentre, fade_.x);
        if (awardText_) {
            awardText_->SetText(Number(bonusGameTotal_));
            awardText_->Draw(nullptr);
        }
    }
}

void VideoSlotWendrake::RegisterBonusControls() {
    if (!ControlRegistry::IsCollecting() || InstaBonus() || bonusState_ == BonusIdle) return;
    // For the developers' check that every control is seen: what the table game waits for a click
    // on. The welcome, a hand's result and the game's end go on at a click anywhere; the bets' and
    // the moves' buttons the hand allows once their pop-up shows whole; each keno number not yet
    // picked.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    // Keeps the index inside the per-game picture arrays whatever bonusGame_ holds.
    const int game = std::clamp(bonusGame_, 0, T::GameCount - 1);
    auto button = [this](int b) {
        ControlRegistry::Register(this, ButtonControlNames[b], ButtonRect(b), buttonImages_[b]);
    };
    switch (bonusState_) {
    case BonusWelcome:
        ControlRegistry::Register(this, "Continue", wholeScreen, welcomeImages_[game]);
        break;
    case BlackjackBet:
    case WarBet: {
        if (!FadeDone()) break;
        const int32_t chips = game == T::GameBlackjack ? seats_[0].chips : warSeats_[0].chips;
        button(ButtonAll);
        // One chip has no whole half. DrawBonusGameScreen greys the button by the same test, and
        // the two must stay in step.
        if (chips > 1) button(ButtonHalf);
        button(ButtonTakeAward);
        break;
    }
    case BlackjackDecide:
        if (!FadeDone() || currentSeat_ != 0) break;
        if (IsPlayersTurn()) {
            button(ButtonHit);
            button(ButtonStand);
        }
        if (CanSplit()) button(ButtonSplit);
        if (CanDoubleDown()) button(ButtonDoubleDown);
        break;
    case WarDecide:
        if (!FadeDone() || currentSeat_ != 0) break;
        if (CanGoToWar()) button(ButtonWar);
        if (IsWarTie()) button(ButtonSurrender);
        break;
    // The numbers are part of the background and have no picture of their own, so the background
    // is named for each cell. Cell 0 is registered as "Number 1".
    case KenoPick:
        for (int n = 0; n < T::KenoNumbers; ++n)
            if (!IsKenoPick(n))
                ControlRegistry::RegisterPainted(this, "Number " + std::to_string(n + 1), KenoCellRect(n),
                                                 {backgroundImages_[game]});
        break;
    case BlackjackResult:
    case WarResult:
        ControlRegistry::Register(this, "Continue", wholeScreen, clickToContinue_);
        break;
    case BlackjackOver:
    case WarOver:
    case KenoOver:
        ControlRegistry::Register(this, "Continue", wholeScreen, clickToContinue_);
        break;
    default:
        break;
    }
}

// Paints from back to front, and nothing at all while the bonus is idle.
void VideoSlotWendrake::DrawBonusGameScreen() {
    if (bonusState_ == BonusIdle) return;
    // Comes before any drawing so that the welcome page, which returns early, is registered too.
    RegisterBonusControls();
    const int game = std::clamp(bonusGame_, 0, T::GameCount - 1);
    DrawImageAt(backgroundImages_[game], ScreenCentre);
    if (bonusState_ == BonusWelcome) {
        DrawImageAt(welcomeImages_[game], PagePoint);
        return;
    }
    const int32_t state = bonusState_;
    if (game == T::GameKeno) {
        DrawKeno();
    } else {
        const int32_t chips = game == T::GameBlackjack ? seats_[0].chips : warSeats_[0].chips;
        if (chipsText_) {
            chipsText_->SetText(Number(chips));
            chipsText_->Draw(nullptr);
        }
        DrawChipStacks();
        // The pile stops growing at 20 cards: with 35 discards the top one still sits 19 steps
        // from the base.
        for (int i = 0; i < std::min(discardCount_, 20); ++i)
            DrawImageAt(cardBack_, VarnixPoint{DiscardPoint.x, DiscardPoint.y - DiscardStep * static_cast<float>(i)});
        DrawCards();
        const float alpha = fade_.x;
        switch (state) {
        case BlackjackBet:
        case WarBet:
            DrawImageAt(betPop_, PopUpPoint, alpha);
            DrawButton(ButtonAll, true, alpha);
            DrawButton(ButtonHalf, chips > 1, alpha);
            DrawButton(ButtonTakeAward, true, alpha);
            break;
        case BlackjackDecide:
            // While another seat plays there is no choice to offer, so neither pop-up nor buttons
            // appear.
            if (currentSeat_ != 0) break;
            DrawImageAt(nextMovePop_, PopUpPoint, alpha);
            DrawButton(ButtonHit, IsPlayersTurn(), alpha);
            DrawButton(ButtonStand, IsPlayersTurn(), alpha);
            DrawButton(ButtonSplit, CanSplit(), alpha);
            DrawButton(ButtonDoubleDown, CanDoubleDown(), alpha);
            break;
        case BlackjackResult:
            for (int h = 0; h < WendrakeBlackJackPlayer::HandCount; ++h) {
                const int32_t result = seats_[0].results[h];
                // An empty hand, such as the second one without a split, has no result to show.
                // Results 1 to 5 map to pictures 0 to 4, so result 3 draws the Push picture.
                if (seats_[0].GetCardCount(h) == 0 || result < 1 || result > 5) continue;
                DrawImageAt(resultImages_[result - 1], BlackjackSlotPoint(0, h, 0));
            }
            DrawImageAt(clickToContinue_, ClickToContinuePoint);
            break;
        case WarDecide:
            DrawImageAt(nextMovePop_, PopUpPoint, alpha);
            DrawButton(ButtonWar, CanGoToWar(), alpha);
            DrawButton(ButtonSurrender, IsWarTie(), alpha);
            break;
        // The braces give the locals their own scope; without them the later case labels would
        // jump past their initialisation, which does not compile.
        case WarResult: {
            const WendrakeWarPlayer& p = warSeats_[0];
            const int last = p.GetCardCount() - 1;
            // With no cards last is -1, and this test keeps GetTween from being asked for it.
            if (last >= 0 && p.result >= 1 && p.result <= 5) {
                const MoveableItem& t = p.GetTween(last);
                DrawImageAt(resultImages_[p.result - 1], VarnixPoint{t.x, t.y});
            }
            DrawImageAt(clickToContinue_, ClickToContinuePoint);
            break;
        }
        case BlackjackOver:
        case WarOver:
            DrawOverPopUp();
            break;
        default:
            break;
        }
    }
    // Drawn last so that the rules page lies over the table, which is still painted beneath it.
    if (bonusState_ == BonusRules) DrawImageAt(rulesImages_[game], PagePoint);
}
