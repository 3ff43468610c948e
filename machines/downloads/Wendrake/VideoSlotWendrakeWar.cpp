// VideoSlotWendrake: the war table. One card each, the higher rank wins even money; on a tie the
// player goes to war (a second stake equal to the bet: the dealer burns three cards and turns a
// fourth, the player's one card wins on an equal or higher rank and pays even money on the raise)
// or surrenders half the bet.
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <string>

namespace {

using WarSeat = WendrakeWarPlayer;

// Longer than a burned card's flight, so that flight's time is up before the next card leaves the
// shoe.
constexpr uint32_t WarCardGapMs = 150;
constexpr uint32_t BurnFlightMs = 100;

} // namespace

// Deals one card to seat 0 (the player) or 1 (the dealer). It leaves the shoe face down; without
// flipOnArrival it stays so, which is how a burned card is dealt.
void VideoSlotWendrake::DealWarCard(int seat, float x, float y, bool flipOnArrival, uint32_t flightMs) {
    // Checked before every draw, so a shoe that runs out in the middle of a hand is replaced at
    // once and the deal goes on.
    if (!shoe_ || shoe_->GetSize() == 0) {
        shoe_ = std::make_unique<WendrakeShoe>(ReshuffleDecks);
        shoe_->Shuffle(ReshuffleMoves);
    }
    WendrakeWarPlayer& s = warSeats_[seat];
    s.AddCard(shoe_->DrawCard(), false, flipOnArrival, ShoePoint.x, ShoePoint.y, x, y, flightMs);
    if (developerMode_) {
        // The card just added is the seat's last one.
        const WendrakeCCard* card = s.GetCard(s.GetCardCount() - 1);
        if (!flipOnArrival)
            Platform::LogLine("Dev Mode: Wendrake war dealer burns a card");
        else if (card)
            Platform::LogLine("Dev Mode: Wendrake war " + std::string(seat == 1 ? "dealer" : "player") + " card " +
                              CardName(*card));
    }
}

bool VideoSlotWendrake::WarCardsSettled() const {
    return warSeats_[0].GetMovingCardCount() == 0 && warSeats_[1].GetMovingCardCount() == 0;
}

// Looks only at the first card of each seat and ignores suits, so the answer stays the same once
// war cards lie beside them. Before both cards are dealt there is no tie.
bool VideoSlotWendrake::IsWarTie() const {
    const WendrakeCCard* mine = warSeats_[0].GetCard(0);
    const WendrakeCCard* dealers = warSeats_[1].GetCard(0);
    return mine && dealers && mine->rank == dealers->rank;
}

// The raise equals the bet and comes out of the chips left after betting: with 40 chips left and a
// bet of 60 only the surrender is open.
bool VideoSlotWendrake::CanGoToWar() const {
    return bonusState_ == WarDecide && currentSeat_ == 0 && IsWarTie() && warSeats_[0].chips >= warSeats_[0].bet;
}

// Pays the hand and sets its result. The stakes have left the chips before this point, so a loss
// changes no chips and a win has to return the stake as well as the winnings.
void VideoSlotWendrake::SettleWar() {
    WarSeat& p = warSeats_[0];
    if (!p.inPlay) return;
    if (p.goingToWar) {
        if (p.wonWar) {
            // The first bet comes back without profit and the raise pays even money: with a bet of
            // 100 and a raise of 100 the seat gets 300 for the 200 staked.
            p.chips += p.bet + 2 * p.warBet;
            p.result = WendrakeBlackJackPlayer::HandWin;
            PlayOwn(warWinSound_.get());
        } else {
            p.result = WendrakeBlackJackPlayer::HandLose;
            PlayOwn(warLoseSound_.get());
        }
        return;
    }
    const WendrakeCCard* mine = p.GetCard(0);
    const WendrakeCCard* dealers = warSeats_[1].GetCard(0);
    if (!mine || !dealers) return;
    if (mine->rank > dealers->rank) {
        // The stake and the same again: a bet of 100 returns 200.
        p.chips += 2 * p.bet;
        p.result = WendrakeBlackJackPlayer::HandWin;
        PlayOwn(winHandSound_.get());
    } else if (mine->rank < dealers->rank) {
        p.result = WendrakeBlackJackPlayer::HandLose;
        PlayOwn(loseHandSound_.get());
    }
    // Equal ranks: the surrender has given half the bet back already.
}

// Runs the hand as a state machine: WarDeal, WarDecide, on a raise WarDealerWarCards and
// WarPlayerWarCard, then WarSettle and WarResult. HandleWarClick supplies the player's choice and
// moves WarResult on to WarClear. The cards are updated before the switch, so the WarCardsSettled
// checks below see this frame's state.
void VideoSlotWendrake::UpdateWar() {
    if (bonusState_ == BonusRules) return; // the game waits while the rules show
    warSeats_[0].UpdateCards();
    warSeats_[1].UpdateCards();
    WarSeat& p = warSeats_[0];
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case BonusWelcome:
    case WarResult:
    case WarOver:
        StepFade();
        break;
    case WarBet:
        UpdateBettingHover(p.chips);
        break;
    case WarDeal:
        // One card each, the player's first. dealRound_ then stays 1 and serves as the column
        // offset for the war cards.
        if (dealRound_ < 1 && now - lastDealTime_ > DealGapMs) {
            const VarnixPoint first = currentSeat_ == 0 ? HandPoints[0] : DealerPoint;
            DealWarCard(currentSeat_, first.x + CardSpacing * static_cast<float>(dealRound_), first.y, true,
                        CardFlightMs);
            if (++currentSeat_ > 1) {
                currentSeat_ = 0;
                ++dealRound_;
            }
            lastDealTime_ = now;
        }
        if (dealRound_ >= 1 && WarCardsSettled()) {
            bonusState_ = WarDecide;
            FadeIn(250);
            hoverButton_ = ButtonNone;
            currentSeat_ = 0;
            lastDecisionTime_ = now;
        }
        break;
    case WarDecide:
        if (!FadeDone())
            StepFade();
        else if (CanGoToWar() && MouseOver(ButtonWar))
            hoverButton_ = ButtonWar;
        else if (IsWarTie() && MouseOver(ButtonSurrender))
            hoverButton_ = ButtonSurrender;
        else
            hoverButton_ = ButtonNone;
        // In this state currentSeat_ 1 means that the player has nothing left to decide; the next
        // state is then chosen by goingToWar.
        if (currentSeat_ == 0 && !p.inPlay) currentSeat_ = 1;
        if (currentSeat_ >= 1) {
            bonusState_ = p.goingToWar ? WarDealerWarCards : WarSettle;
            break;
        }
        // Unequal ranks need no choice, so the hand goes on without waiting for a click.
        if (!IsWarTie()) {
            currentSeat_ = 1;
            break;
        }
        if (p.action == WarSeat::ActionNone && FadeDone() && developerMode_ && !moveLogged_) {
            moveLogged_ = 1;
            Platform::LogLine("Dev Mode: Wendrake war tie, your move");
        }
        if (p.action == WarSeat::ActionGoToWar) {
            // HandleWarClick accepts this action only when CanGoToWar holds, so the chips cannot
            // fall below 0 here.
            p.chips -= p.bet;
            p.warBet = p.bet;
            warCardsDealt_ = 0;
            p.goingToWar = 1;
            ++currentSeat_;
        } else if (p.action == WarSeat::ActionSurrender) {
            // The cast drops the fraction: with 100 chips and a bet of 5 the sum is 102.5 and the
            // seat has 102.
            p.chips = static_cast<int32_t>(static_cast<double>(p.chips) + static_cast<double>(p.bet) * 0.5);
            p.bet = 0;
            // Set here because SettleWar leaves the result alone when the ranks are equal.
            p.result = WendrakeBlackJackPlayer::HandLose;
            ++currentSeat_;
        }
        // The choice is used up, so it cannot act a second time.
        p.action = WarSeat::ActionNone;
        break;
    case WarDealerWarCards:
        if (warCardsDealt_ < 4) {
            if (now - lastDealTime_ > WarCardGapMs) {
                // Three burnt face down, the fourth turned.
                const bool turned = warCardsDealt_ == 3;
                const float x = DealerPoint.x + WarDealerOffset +
                                static_cast<float>(dealRound_ + warCardsDealt_) * CardSpacing;
                DealWarCard(1, x, DealerPoint.y, turned, turned ? CardFlightMs : BurnFlightMs);
                ++warCardsDealt_;
                lastDealTime_ = now;
            }
        } else if (WarCardsSettled()) {
            bonusState_ = WarPlayerWarCard;
            currentSeat_ = 0;
            lastDealTime_ = now;
        }
        break;
    case WarPlayerWarCard:
        if (currentSeat_ == 0) {
            if (now - lastDealTime_ > WarCardGapMs) {
                DealWarCard(0, HandPoints[0].x + static_cast<float>(dealRound_) * CardSpacing, HandPoints[0].y, true,
                            CardFlightMs);
                currentSeat_ = 1;
            }
        } else if (WarCardsSettled()) {
            // The player's war card is his second. The dealer's is the last of five: the first
            // card, three burned and the one turned.
            const WendrakeCCard* mine = p.GetCard(1);
            const WendrakeCCard* dealers = warSeats_[1].GetCard(warSeats_[1].GetCardCount() - 1);
            // An equal rank wins for the player here, unlike the first cards, where it only opens
            // the choice.
            p.wonWar = mine && dealers && mine->rank >= dealers->rank ? 1 : 0;
            bonusState_ = WarSettle;
        }
        break;
    case WarSettle:
        SettleWar();
        if (developerMode_) Platform::LogLine("Dev Mode: Wendrake war settled, chips " + std::to_string(p.chips));
        // Leaving WarSettle in the same frame makes sure the hand is paid only once.
        bonusState_ = WarResult;
        FadeIn();
        break;
    case WarClear:
        // The hand ends only when the cards have finished their flight to the discard point.
        if (WarCardsSettled()) EndHand();
        break;
    default:
        break;
    }
}

// In WarDecide a click only records the action; UpdateWar moves the chips and the state. The
// button tests match those of the hover code, so a button that cannot light up cannot be clicked
// either.
void VideoSlotWendrake::HandleWarClick() {
    WarSeat& p = warSeats_[0];
    switch (bonusState_) {
    case WarBet:
        HandleBettingClick(p.chips, p.bet);
        break;
    case WarDecide:
        if (!FadeDone() || currentSeat_ != 0) break;
        if (CanGoToWar() && MouseOver(ButtonWar)) {
            p.action = WarSeat::ActionGoToWar;
        } else if (IsWarTie() && MouseOver(ButtonSurrender)) {
            p.action = WarSeat::ActionSurrender;
        } else {
            // A click beside the open buttons makes no sound and leaves the choice open.
            break;
        }
        PlayOwn(clickSound_.get());
        break;
    case WarResult:
        bonusState_ = WarClear;
        PlayOwn(chipRakeSound_.get());
        for (WarSeat& seat : warSeats_)
            seat.SendCardsTo(DiscardPoint.x, DiscardPoint.y, CardFlightMs, true);
        break;
    case WarOver:
        EndBonus();
        break;
    default:
        break;
    }
}
