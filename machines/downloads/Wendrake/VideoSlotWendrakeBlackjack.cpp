// VideoSlotWendrake: the blackjack table. The opening deal, the natural, the player's decisions
// (hit, stand, split, double down), the dealer's rule, the settlement and the spoken totals.
//   Blackjack pays 3 to 2 at once; the dealer draws to 16, hits soft 17 and peeks for a blackjack;
//   double down on the first two cards of an unsplit hand; up to two splits of equal values; a split
//   ace stands on its second card; any two-card 21 is paid as blackjack.
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <string>

namespace {

using BlackjackSeat = WendrakeBlackJackPlayer;

// Pace of BlackjackHit: more than this many milliseconds pass before the card is dealt, and again
// between checks of whether it has landed.
constexpr uint32_t HitGapMs = 50;
// Least time between two decisions of the dealer, measured from lastDecisionTime_. The player's
// hands do not wait on it.
constexpr uint32_t DealerThinkMs = 125;

} // namespace

// --- cards ----------------------------------------------------------------------------------------------

VarnixPoint VideoSlotWendrake::BlackjackSlotPoint(int seat, int hand, int index) const {
    // Seat 1 has a single place, so its hand argument is ignored. For the player an index outside
    // 0 to 2 falls back to hand 0, which keeps the read of HandPoints in range.
    const VarnixPoint first = seat == 1 ? DealerPoint : HandPoints[hand < 0 || hand > 2 ? 0 : hand];
    return VarnixPoint{first.x + CardSpacing * static_cast<float>(index), first.y};
}

// The card joins the hand at once but reaches its place later, so the states in UpdateBlackjack()
// wait for BlackjackCardsSettled() before they act on the new total.
void VideoSlotWendrake::DealBlackjackCard(int seat, int hand, bool flipOnArrival) {
    if (!shoe_ || shoe_->GetSize() == 0) {
        // Never short in play (a hand starts with at least forty cards and no hand holds more than
        // ten); a fresh shoe all the same rather than no card.
        shoe_ = std::make_unique<WendrakeShoe>(ReshuffleDecks);
        shoe_->Shuffle(ReshuffleMoves);
    }
    BlackjackSeat& s = seats_[seat];
    // The count is read before AddCard(): a hand of two cards gives index 2, which is the third
    // place.
    const VarnixPoint to = BlackjackSlotPoint(seat, hand, s.GetCardCount(hand));
    s.AddCard(hand, shoe_->DrawCard(), false, flipOnArrival, ShoePoint.x, ShoePoint.y, to.x, to.y, CardFlightMs);
    if (developerMode_) {
        const WendrakeCCard* card = s.GetCard(hand, s.GetCardCount(hand) - 1);
        if (card)
            Platform::LogLine("Dev Mode: Wendrake blackjack " +
                              (seat == 1 ? std::string("dealer") : "hand " + std::to_string(hand)) + " card " +
                              CardName(*card));
    }
}

bool VideoSlotWendrake::BlackjackCardsSettled() const {
    return seats_[0].GetMovingCardCount() == 0 && seats_[1].GetMovingCardCount() == 0;
}

// --- rules ----------------------------------------------------------------------------------------------

bool VideoSlotWendrake::IsPlayersTurn() const {
    // The seat alone is not enough, since currentSeat_ is also 0 while the player's card is being
    // dealt in BlackjackHit, when no decision may be taken.
    return bonusState_ == BlackjackDecide && currentSeat_ == 0;
}

// With no split the hand in play is hand 0, so the chips are compared with the same stake that
// ApplyBlackjackAction() takes a second time. After a bet of all chips nothing is left to double
// with.
bool VideoSlotWendrake::CanDoubleDown() const {
    const BlackjackSeat& p = seats_[0];
    return IsPlayersTurn() && p.chips >= p.bets[0] && p.splits == 0 && p.GetCardCount(currentHand_) == 2;
}

bool VideoSlotWendrake::CanSplit() const {
    const BlackjackSeat& p = seats_[0];
    // The card count is tested before the return below dereferences cards 0 and 1. Two splits fill
    // hands 1 and 2, which leaves no place for a third.
    if (!IsPlayersTurn() || p.GetCardCount(currentHand_) != 2 || p.splits >= 2 || p.chips < p.bets[0]) return false;
    return GetCardValue(*p.GetCard(currentHand_, 0)) == GetCardValue(*p.GetCard(currentHand_, 1));
}

// Zeroing the bet leaves SettleBlackjack() and the refund in SettleBonusAtOnce() nothing more to
// give back for this hand. A stake of 15 adds 15 + 45 / 2 = 37 chips.
void VideoSlotWendrake::PayBlackjack(int hand) {
    BlackjackSeat& p = seats_[0];
    const int32_t stake = p.bets[hand];
    p.chips += stake + stake * 3 / 2; // the stake back and 3 to 2, rounded down
    // This result makes the walk in StepBlackjackDecide() treat the hand as finished and tells
    // SettleBlackjack() that it has been paid.
    p.results[hand] = BlackjackSeat::HandBlackjack;
    p.bets[hand] = 0;
    PlayOwn(blackjackSound_.get());
}

// The totals make the file name: a hard 7 plays 7.ogg, and with soft set 7or17.ogg, the ace
// counting 1 or 11.
void VideoSlotWendrake::AnnounceTotal(int hardTotal, bool soft) {
    std::string file = std::string(BonusSoundFolder) + "BlackJack/" + std::to_string(hardTotal);
    if (soft) file += "or" + std::to_string(hardTotal + 10);
    file += ".ogg";
    spokenTotalFile_ = file;
    // The sample is held in a member so that it outlives this call while the stream plays; a new
    // total replaces the one before it.
    spokenTotal_ = std::make_unique<VarnixSample>();
    spokenTotal_->OpenStreamString(file, SoundGroupEffects);
    spokenTotal_->Play(100);
}

void VideoSlotWendrake::AnnouncePlayerHand(int hand) {
    const BlackjackSeat& p = seats_[0];
    // Tested first, so that a 21 made with an ace is spoken as 21 and not as 11or21.
    if (p.GetBestTotal(hand) == 21) {
        AnnounceTotal(21, false);
        return;
    }
    // The second total is spoken only while it is still playable: ace and six give 7or17, but ace,
    // six and nine are a plain 16.
    const int soft = p.GetSoftTotal(hand);
    AnnounceTotal(p.GetHardTotal(hand), soft >= 1 && soft <= 21);
}

// --- the states -----------------------------------------------------------------------------------------

void VideoSlotWendrake::UpdateBlackjack() {
    if (bonusState_ == BonusRules) return; // the game waits while the rules show
    // Both seats are stepped ahead of the switch, so the checks for settled cards below see the
    // positions of this frame.
    seats_[0].UpdateCards();
    seats_[1].UpdateCards();
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case BonusWelcome:
    case BlackjackResult:
    case BlackjackOver:
        StepFade();
        break;
    case BlackjackBet:
        UpdateBettingHover(seats_[0].chips);
        break;
    case BlackjackDeal:
        // One card leaves per DealGapMs. Here currentSeat_ is the seat being dealt to, and
        // dealRound_ rises after the dealer's card, so four cards end with dealRound_ at 2 and
        // currentSeat_ back at 0.
        if (dealRound_ < 2 && now - lastDealTime_ > DealGapMs) {
            // Player, dealer (the first one face down), player, dealer.
            if (currentSeat_ == 0)
                DealBlackjackCard(0, 0, true);
            else
                DealBlackjackCard(1, 0, dealRound_ != 0);
            if (++currentSeat_ > 1) {
                currentSeat_ = 0;
                ++dealRound_;
            }
            lastDealTime_ = now;
        }
        if (dealRound_ < 2) break;
        // The player's total may be spoken while the dealer's last card is still flying;
        // totalAnnounced_ keeps it to one time. A two-card 21 is left to the sound of
        // PayBlackjack().
        if (seats_[0].GetMovingCardCount() == 0 && !totalAnnounced_ && !seats_[0].IsTwoCardTwentyOne(0)) {
            totalAnnounced_ = 1;
            AnnouncePlayerHand(0);
        }
        if (!BlackjackCardsSettled()) break;
        // This comes before the player's natural is paid, so two blackjacks meet in
        // SettleBlackjack() as a push: the stake returns without the 3 to 2.
        if (seats_[1].GetBestTotal(0) == 21) {
            // The dealer's blackjack ends the hand at once.
            bonusState_ = BlackjackSettle;
        } else {
            bonusState_ = BlackjackNatural;
            currentSeat_ = 0;
            stateTimer_ = now;
        }
        break;
    case BlackjackNatural:
        // This state takes two passes. The first pays a natural and sets currentSeat_ to 1; the
        // second sets it back to 0, because StepBlackjackDecide() has to begin with the player.
        if (currentSeat_ == 0) {
            if (seats_[0].IsTwoCardTwentyOne(0)) PayBlackjack(0);
            currentSeat_ = 1;
        } else {
            currentSeat_ = 0;
            bonusState_ = BlackjackDecide;
            hoverButton_ = ButtonNone;
            FadeIn();
        }
        break;
    case BlackjackDecide:
        StepBlackjackDecide();
        break;
    case BlackjackHit:
        // The timer restarts on each pass: the first pass deals the card, the later ones look
        // whether it has landed. Whoever enters this state must have set hitDealt_ to 0, or no
        // card is dealt.
        if (now - stateTimer_ <= HitGapMs) break;
        stateTimer_ = now;
        if (!hitDealt_) {
            hitDealt_ = 1;
            if (currentSeat_ == 0) {
                DealBlackjackCard(0, currentHand_, true);
                totalAnnounced_ = 0;
            } else {
                DealBlackjackCard(1, 0, true);
            }
        } else if (BlackjackCardsSettled()) {
            // A total over 21 is not spoken; the walk in StepBlackjackDecide() finds the bust and
            // plays its sound.
            if (currentSeat_ == 0 && seats_[0].GetBestTotal(currentHand_) <= 21) AnnouncePlayerHand(currentHand_);
            bonusState_ = BlackjackDecide;
            hoverButton_ = ButtonNone;
            FadeIn();
            lastDecisionTime_ = now;
        }
        break;
    case BlackjackSettle:
        // The state moves on in the same pass because the settlement must run once per hand: the
        // bets stay in place, and a second run would add the chips again.
        SettleBlackjack();
        bonusState_ = BlackjackResult;
        FadeIn();
        stateTimer_ = now;
        break;
    case BlackjackClear:
        // The click on the result has sent the cards to the discard point; the hands are emptied
        // only after they have arrived.
        if (BlackjackCardsSettled()) EndHand();
        break;
    default:
        break;
    }
}

// Sets the hovered button, walks past finished hands, then settles on an action for the current
// one. The player's choice comes from HandleBlackjackClick() through seat.action; forced stands
// and the dealer's rule are decided here.
void VideoSlotWendrake::StepBlackjackDecide() {
    const uint32_t now = timeGetTime();
    if (!FadeDone()) {
        StepFade();
    } else if (IsPlayersTurn() && MouseOver(ButtonHit)) {
        hoverButton_ = ButtonHit;
    } else if (CanSplit() && MouseOver(ButtonSplit)) {
        hoverButton_ = ButtonSplit;
    } else if (CanDoubleDown() && MouseOver(ButtonDoubleDown)) {
        hoverButton_ = ButtonDoubleDown;
    } else if (IsPlayersTurn() && MouseOver(ButtonStand)) {
        hoverButton_ = ButtonStand;
    } else {
        hoverButton_ = ButtonNone;
    }
    if (currentHand_ >= 2) {
        // The third hand stands on its second card.
        PassBlackjackTurn();
        if (bonusState_ != BlackjackDecide) return;
    }
    if (currentSeat_ >= 2) {
        bonusState_ = BlackjackSettle;
        return;
    }
    // The walk from the current hand to the first one still to play.
    for (;;) {
        // With a natural in hand 0 and no split, hand 0 is finished by its result and the later
        // hands by having no cards; the turn then passes and the loop stops at the dealer's hand.
        BlackjackSeat& seat = seats_[currentSeat_];
        const int h = currentHand_;
        // Besides a bust, a double bet above zero also finishes a hand, since its one extra card
        // was dealt in BlackjackHit before this state came back.
        const bool bust = seat.IsBust(h);
        // A hand without cards (no split made it) is passed over like a finished one.
        const bool finished = !seat.inPlay || seat.GetCardCount(h) == 0 || bust || seat.doubleBets[h] > 0 ||
                              seat.results[h] == BlackjackSeat::HandWin ||
                              seat.results[h] == BlackjackSeat::HandBlackjack;
        if (!finished) break;
        if (bust && seat.results[h] != BlackjackSeat::HandBust) {
            seat.results[h] = BlackjackSeat::HandBust;
            if (currentSeat_ == 0) PlayOwn(bustSound_.get());
        }
        ++currentHand_;
        if (currentHand_ >= BlackjackSeat::HandCount) {
            PassBlackjackTurn();
            // When the state has changed, currentSeat_ is already past the dealer, and going on
            // would index seats_ out of range.
            if (bonusState_ != BlackjackDecide) return;
            continue;
        }
        if (seat.GetCardCount(currentHand_) > 0) {
            // A split hand of one card gets its second.
            hitDealt_ = 0;
            bonusState_ = BlackjackHit;
            return;
        }
    }
    BlackjackSeat& seat = seats_[currentSeat_];
    const int h = currentHand_;
    if (currentSeat_ == 1) {
        // The dealer's face-down card is shown as soon as the turn arrives, before the pause and
        // before a card is drawn.
        seat.RevealAll();
        const int32_t first = seats_[0].results[0];
        if (first == BlackjackSeat::HandWin || first == BlackjackSeat::HandBlackjack) {
            bonusState_ = BlackjackSettle;
            return;
        }
    }
    const int cards = seat.GetCardCount(h);
    if (!seat.computerControlled) {
        // The order matters: a split ace with a ten is paid here as a two-card 21, before the rule
        // for split aces could stand it unpaid.
        if (seat.IsTwoCardTwentyOne(h) && seat.results[h] != BlackjackSeat::HandBlackjack) {
            PayBlackjack(h);
            seat.action = BlackjackSeat::ActionStand;
        } else if (cards > 2 && seat.GetBestTotal(h) == 21) {
            seat.action = BlackjackSeat::ActionStand;
        } else if (seat.splits > 0 && cards == 2 && seat.GetCard(h, 0)->rank == WendrakeCCard::RankAce) {
            seat.action = BlackjackSeat::ActionStand;
        } else if (cards >= BlackjackSeat::HandSize) {
            seat.action = BlackjackSeat::ActionStand; // a full hand stands
        }
    } else if (now - lastDecisionTime_ > DealerThinkMs) {
        lastDecisionTime_ = now;
        // Ace and six are a soft 17 and draw, ten and six are 16 and draw, ten and seven stand. A
        // hand of HandSize cards stands whatever its total.
        const bool draws = seat.GetSoftTotal(h) == 17 || seat.GetBestTotal(h) <= 16;
        seat.action = draws && cards < BlackjackSeat::HandSize ? BlackjackSeat::ActionHit : BlackjackSeat::ActionStand;
    }
    if (seat.action == BlackjackSeat::ActionNone && currentSeat_ == 0 && FadeDone() && developerMode_ && !moveLogged_) {
        moveLogged_ = 1;
        Platform::LogLine("Dev Mode: Wendrake blackjack your move, hand " + std::to_string(h));
    }
    if (seat.action != BlackjackSeat::ActionNone) ApplyBlackjackAction();
}

void VideoSlotWendrake::ApplyBlackjackAction() {
    BlackjackSeat& seat = seats_[currentSeat_];
    const int h = currentHand_;
    const int32_t action = seat.action;
    // The action is cleared before it is carried out, so that one click counts once. Clearing
    // hitDealt_ lets BlackjackHit deal a card after a hit, split or double down.
    seat.action = BlackjackSeat::ActionNone;
    moveLogged_ = 0;
    hitDealt_ = 0;
    switch (action) {
    case BlackjackSeat::ActionHit:
        bonusState_ = BlackjackHit;
        break;
    case BlackjackSeat::ActionStand:
        MoveToNextBlackjackHand();
        break;
    case BlackjackSeat::ActionSplit: {
        // The first split fills hand 1 and the second hand 2, whichever hand is split.
        // BlackjackHit then gives the current hand a new second card, while the new hand waits
        // with one card for its turn.
        const int target = seat.splits + 1;
        const VarnixPoint at = BlackjackSlotPoint(0, target, 0);
        std::unique_ptr<WendrakeCCard> card = seat.TakeCard(h, 1);
        // The face is read before std::move() empties the pointer. Equal start and end points with
        // a flight time of 0 put the card straight in its place.
        const bool faceUp = card && card->faceUp;
        seat.AddCard(target, std::move(card), faceUp, false, at.x, at.y, at.x, at.y, 0);
        seat.bets[target] = seat.bets[0];
        seat.chips -= seat.bets[0];
        ++seat.splits;
        bonusState_ = BlackjackHit;
        break;
    }
    case BlackjackSeat::ActionDoubleDown:
        // The second stake is kept apart from the bet because a value above zero is what ends the
        // hand after one card. Two stakes of 20 bring 80 chips on a win.
        seat.doubleBets[h] = seat.bets[h];
        seat.chips -= seat.bets[h];
        bonusState_ = BlackjackHit;
        break;
    default:
        break;
    }
}

// A hand made by a split holds one card when its turn comes and goes to BlackjackHit for the
// second. If the next hand is empty, the turn passes to the next seat.
void VideoSlotWendrake::MoveToNextBlackjackHand() {
    ++currentHand_;
    if (currentHand_ < BlackjackSeat::HandCount && seats_[currentSeat_].GetCardCount(currentHand_) > 0) {
        hitDealt_ = 0;
        bonusState_ = BlackjackHit;
        return;
    }
    PassBlackjackTurn();
}

// From player to dealer the state stays as it is. Past the dealer currentSeat_ is 2, no valid
// index, so callers have to check the state before they use seats_ again.
void VideoSlotWendrake::PassBlackjackTurn() {
    ++currentSeat_;
    currentHand_ = 0;
    if (currentSeat_ >= 2) bonusState_ = BlackjackSettle;
}

// The stakes left the chips when they were placed, so a win adds them twice, a push once and a
// loss nothing.
void VideoSlotWendrake::SettleBlackjack() {
    BlackjackSeat& p = seats_[0];
    BlackjackSeat& dealer = seats_[1];
    dealer.RevealAll();
    if (!p.inPlay) return;
    const int db = dealer.GetBestTotal(0);
    const bool dealerBust = dealer.IsBust(0);
    const bool dealerTwoCard21 = dealer.IsTwoCardTwentyOne(0);
    for (int h = 0; h < BlackjackSeat::HandCount; ++h) {
        if (p.GetCardCount(h) == 0) continue;
        const int pb = p.GetBestTotal(h);
        const int32_t stakes = p.bets[h] + p.doubleBets[h];
        const bool paidAlready = p.results[h] == BlackjackSeat::HandBlackjack;
        // The player's bust is tested before the dealer's, so a hand over 21 loses even when the
        // dealer is over 21 too.
        if (p.IsBust(h)) {
            p.results[h] = BlackjackSeat::HandBust;
            PlayOwn(bustSound_.get());
        } else if (pb > db || dealerBust) {
            if (!paidAlready) {
                p.chips += 2 * stakes;
                p.results[h] = BlackjackSeat::HandWin;
                PlayOwn(winHandSound_.get());
            }
        } else if (pb < db) {
            p.results[h] = BlackjackSeat::HandLose;
            PlayOwn(loseHandSound_.get());
        } else if (!(paidAlready && !dealerTwoCard21)) {
            // A paid blackjack against a dealer's 21 of three or more cards does not come here and
            // keeps its result.
            p.chips += stakes;
            p.results[h] = BlackjackSeat::HandPush;
        }
    }
    if (developerMode_) Platform::LogLine("Dev Mode: Wendrake blackjack settled, chips " + std::to_string(p.chips));
}

// --- clicks ---------------------------------------------------------------------------------------------

void VideoSlotWendrake::HandleBlackjackClick() {
    BlackjackSeat& p = seats_[0];
    switch (bonusState_) {
    case BlackjackBet:
        HandleBettingClick(p.chips, p.bets[0]);
        break;
    case BlackjackDecide:
        if (!FadeDone()) break;
        // The click only stores the action; the next StepBlackjackDecide() applies it.
        if (IsPlayersTurn() && MouseOver(ButtonHit)) {
            p.action = BlackjackSeat::ActionHit;
        } else if (IsPlayersTurn() && MouseOver(ButtonStand)) {
            p.action = BlackjackSeat::ActionStand;
        } else if (CanSplit() && MouseOver(ButtonSplit)) {
            p.action = BlackjackSeat::ActionSplit;
        } else if (CanDoubleDown() && MouseOver(ButtonDoubleDown)) {
            p.action = BlackjackSeat::ActionDoubleDown;
        } else {
            break;
        }
        PlayOwn(clickSound_.get());
        break;
    case BlackjackResult:
        // Leaving BlackjackResult at once makes further clicks fall to the default case while the
        // cards fly away.
        bonusState_ = BlackjackClear;
        PlayOwn(clickSound_.get());
        PlayOwn(chipRakeSound_.get());
        for (BlackjackSeat& seat : seats_)
            seat.SendCardsTo(DiscardPoint.x, DiscardPoint.y, CardFlightMs, true);
        break;
    case BlackjackOver:
        EndBonus();
        break;
    default:
        break;
    }
}
