// VideoSlotWendrake: the table frame the three games share. The start with its stake of chips, the
// welcome and rules pages, the betting of blackjack and war, the end of a hand with the shoe's
// reshuffle, taking the award, the hand-back to the reels, and leaving in the middle of a game.
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace T = VideoSlotWendrakeTables;

namespace {

// Left edges by button number. Buttons 4 and 7 share one place, as do 5 and 8, and others overlap,
// so a hit test has to be joined with a test of the state or the rules, as in CanSplit() &&
// MouseOver(ButtonSplit).
constexpr float ButtonX[VideoSlotWendrake::ButtonCount] = {0.3125f,   0.623047f, 0.4375f,   0.248047f, 0.373047f,
                                                           0.498047f, 0.5625f,   0.373047f, 0.498047f};
constexpr float ButtonY = 0.825521f;
constexpr float ButtonWidth = 0.125f;
constexpr float ButtonHeight = 0.0833333f;

} // namespace

// --- layout ---------------------------------------------------------------------------------------------

VarnixRect VideoSlotWendrake::ButtonRect(int button) {
    // A number outside the table gets a default rectangle, so ButtonX is not read out of bounds.
    if (button < 0 || button >= ButtonCount) return VarnixRect{};
    return VarnixRect{ButtonX[button], ButtonY, ButtonWidth, ButtonHeight};
}

// Numbers count from 0, ten to a row: 37 is row 3, column 7, so its left edge is 0.224609375 + 7 *
// 0.0625 = 0.662109375.
VarnixRect VideoSlotWendrake::KenoCellRect(int number) {
    const int row = number / 10;
    const int column = number % 10;
    return VarnixRect{0.224609375f + 0.0625f * static_cast<float>(column),
                      0.141927083f + 0.083333f * static_cast<float>(row), 0.0625f, 0.0833333f};
}

VarnixPoint VideoSlotWendrake::KenoMarkerPoint(int number) {
    const int row = number / 10;
    const int column = number % 10;
    return VarnixPoint{0.255859375f + 0.0625f * static_cast<float>(column),
                       0.18359375f + 0.083333f * static_cast<float>(row)};
}

bool VideoSlotWendrake::MouseOver(int button) const {
    const VarnixRect r = ButtonRect(button);
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height);
}

// The fade runs from 0 to 1 on the x axis alone. Clicks on bets and decisions wait for FadeDone(),
// so the states that take them have to keep calling StepFade().
void VideoSlotWendrake::FadeIn(uint32_t ms) {
    fade_.SetPosition(0.0f, 0.0f);
    fade_.MoveTo(1.0f, 0.0f, ms);
}

void VideoSlotWendrake::StepFade() {
    fade_.Update();
}

// --- start ----------------------------------------------------------------------------------------------

void VideoSlotWendrake::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    bonusOwed_ = 1;
    roundRecorded_ = 0;
    // The game number is brought into range before it is used; after that the code treats whatever
    // is neither keno nor war as blackjack.
    bonusGame_ = std::clamp(bonusGame_, 0, T::GameCount - 1);
    if (bonusGame_ == T::GameKeno)
        StartKeno();
    else
        StartCardGame();
    // Set before the InstaBonus() test below, because SettleBonusAtOnce() reads the state. At the
    // welcome page no bet has been placed, so a card game pays its whole stake.
    bonusState_ = savedBonusState_ = BonusWelcome;
    hoverButton_ = ButtonNone;
    FadeIn();
    if (ambience_) ambience_->FadeIn(500, 100, FadeInPlayLooped);
    if (bonusMusic_) bonusMusic_->FadeIn(500, 100, FadeInPlayLooped);
    if (developerMode_) {
        Platform::LogLine("Dev Mode: Wendrake table game " + std::to_string(bonusGame_) + " opened, total bet " +
                          std::to_string(TotalBet()) + ", stake " +
                          std::to_string(bonusGame_ == T::GameBlackjack ? seats_[0].chips
                                         : bonusGame_ == T::GameWar     ? warSeats_[0].chips
                                                                        : 0));
    }
    if (InstaBonus()) {
        // The developer's insta-spin: the award taken (keno: the draw played) at once.
        PlayBonusOutAtOnce();
    }
}

// The stake is 7 to 15 times the total bet, rounded up to an even number. With a total bet of 25
// and a factor of 9, 225 becomes 226.
int32_t VideoSlotWendrake::DrawStake() {
    const int64_t stake = static_cast<int64_t>(7 + RandomUInt32() % 9) * TotalBet();
    const int64_t even = stake % 2 != 0 ? stake + 1 : stake;
    // The product is formed in 64 bits and limited before it is narrowed. The limit INT32_MAX - 1
    // is itself even, so a capped stake stays even.
    return static_cast<int32_t>(std::clamp<int64_t>(even, 0, INT32_MAX - 1));
}

// Readies a new shoe and the seats of both card tables, whichever is played. Seat 0 is the player
// and seat 1 the computer's dealer; only the player's seat at the chosen table gets the stake.
void VideoSlotWendrake::StartCardGame() {
    discardCount_ = 0;
    shoe_ = std::make_unique<WendrakeShoe>(ShoeDecks);
    shoe_->Shuffle(FirstShuffleMoves);
    const int32_t stake = DrawStake();
    for (int seat = 0; seat < 2; ++seat) {
        seats_[seat].ClearHands();
        warSeats_[seat].ClearCards();
        seats_[seat].inPlay = 1;
        warSeats_[seat].inPlay = 1;
        seats_[seat].computerControlled = seat == 1 ? 1 : 0;
        warSeats_[seat].computerControlled = seat == 1 ? 1 : 0;
        seats_[seat].chips = 0;
        warSeats_[seat].chips = 0;
    }
    if (bonusGame_ == T::GameBlackjack)
        seats_[0].chips = stake;
    else
        warSeats_[0].chips = stake;
    currentHand_ = 0;
    hitDealt_ = 0;
    totalAnnounced_ = 0;
    // Both timers start now, so that pauses are not measured from times left by an earlier game.
    lastDecisionTime_ = lastDealTime_ = timeGetTime();
    currentSeat_ = 0;
    dealRound_ = 0;
    warCardsDealt_ = 0;
}

// --- every frame ----------------------------------------------------------------------------------------

void VideoSlotWendrake::UpdateBonusGameScreen() {
    // SettleBonusAtOnce() leaves the state at BonusIdle, so this test also keeps the insta-spin
    // branch from settling the same game again on the next frame.
    if (bonusState_ == BonusIdle) return;
    if (InstaBonus()) {
        // The insta-spin switched on in the middle of the game: what it has decided, at once.
        PlayBonusOutAtOnce();
        return;
    }
    switch (bonusGame_) {
    case T::GameKeno:
        UpdateKeno();
        break;
    case T::GameWar:
        UpdateWar();
        break;
    default:
        UpdateBlackjack();
        break;
    }
}

// --- input ----------------------------------------------------------------------------------------------

void VideoSlotWendrake::BonusInputCallback(void* context, GUIEvent event) {
    // The cast from void* is unchecked, so the callback must be registered with a pointer to the
    // VideoSlotWendrake object itself.
    static_cast<VideoSlotWendrake*>(context)->OnBonusInput(event);
}

void VideoSlotWendrake::OnBonusInput(const GUIEvent& event) {
    if (phase_ != PhaseBonusGame || bonusState_ == BonusIdle) return;
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    // While the rules show, a left release anywhere closes them and the game resumes in the state
    // it was opened from. This comes first, so the same click cannot also reach the table.
    if (bonusState_ == BonusRules) {
        bonusState_ = savedBonusState_;
        PlayOwn(clickSound_.get());
        return;
    }
    const VarnixRect& rules = RulesButtonRect;
    if (IsPointInRect(mouse.x, mouse.y, rules.x, rules.y, rules.width, rules.height)) {
        // The rules button is tested ahead of the welcome page, so the rules can be opened from
        // there without closing the welcome.
        savedBonusState_ = bonusState_;
        bonusState_ = BonusRules;
        PlayOwn(clickSound_.get());
        return;
    }
    // A release anywhere else on the welcome page closes it and opens the first playing state of
    // the chosen game.
    if (bonusState_ == BonusWelcome) {
        bonusState_ = bonusGame_ == T::GameKeno ? KenoPick : bonusGame_ == T::GameWar ? WarBet : BlackjackBet;
        FadeIn();
        if (developerMode_) Platform::LogLine("Dev Mode: Wendrake welcome closed");
        return;
    }
    switch (bonusGame_) {
    case T::GameKeno:
        HandleKenoClick();
        break;
    case T::GameWar:
        HandleWarClick();
        break;
    default:
        HandleBlackjackClick();
        break;
    }
}

// --- betting (blackjack and war) ------------------------------------------------------------------------

void VideoSlotWendrake::UpdateBettingHover(int32_t chips) {
    // The hovered button is not changed until the fade has ended, the same condition under which
    // HandleBettingClick() accepts a click.
    if (!FadeDone()) {
        StepFade();
        return;
    }
    // Half needs more than one chip, because 1 / 2 would make a bet of 0.
    if (MouseOver(ButtonAll))
        hoverButton_ = ButtonAll;
    else if (MouseOver(ButtonHalf) && chips > 1)
        hoverButton_ = ButtonHalf;
    else if (MouseOver(ButtonTakeAward))
        hoverButton_ = ButtonTakeAward;
    else
        hoverButton_ = ButtonNone;
}

// Both arguments refer to the player's seat, so the stake leaves the chips here and the settlement
// has to give it back with any win. Returns true when the click placed a bet or took the award.
bool VideoSlotWendrake::HandleBettingClick(int32_t& chips, int32_t& bet) {
    if (!FadeDone()) return false;
    // True at the war table, where it selects WarDeal and WarOver in place of the blackjack
    // states.
    const bool over = bonusGame_ == T::GameWar;
    if (MouseOver(ButtonAll) || (MouseOver(ButtonHalf) && hoverButton_ == ButtonHalf && chips > 1)) {
        // The division rounds down: half of 25 chips bets 12 and leaves 13.
        bet = MouseOver(ButtonAll) ? chips : chips / 2;
        chips -= bet;
        moveLogged_ = 0;
        if (developerMode_)
            Platform::LogLine("Dev Mode: Wendrake bet " + std::to_string(bet) + ", chips left " + std::to_string(chips));
        PlayOwn(clickSound_.get());
        PlayOwn(chipClickSound_.get());
        bonusState_ = over ? WarDeal : BlackjackDeal;
        // The deal starts afresh with the player's first card, and its first gap is counted from
        // this click.
        totalAnnounced_ = 0;
        currentSeat_ = 0;
        dealRound_ = 0;
        lastDealTime_ = timeGetTime();
        return true;
    }
    if (MouseOver(ButtonTakeAward)) {
        PlayOwn(clickSound_.get());
        bonusState_ = over ? WarOver : BlackjackOver;
        FadeIn();
        // The award is fixed here while the chips are final; the closing click later leads to
        // EndBonus(), which reports this total.
        bonusGameTotal_ = chips;
        if (developerMode_) Platform::LogLine("Dev Mode: Wendrake award taken, " + std::to_string(chips) + " chips");
        return true;
    }
    return false;
}

// --- the end of a hand and of the game ------------------------------------------------------------------

void VideoSlotWendrake::EndHand() {
    int32_t chips = 0;
    if (bonusGame_ == T::GameBlackjack) {
        // The cards are counted before ClearHands() empties the hands.
        discardCount_ = seats_[0].GetCardCount(0) + seats_[0].GetCardCount(1) + seats_[1].GetCardCount(0);
        for (WendrakeBlackJackPlayer& seat : seats_) {
            seat.bets[0] = 0;
            seat.ClearHands();
        }
        chips = seats_[0].chips;
    } else {
        // The war table keeps no discard pile.
        discardCount_ = 0;
        for (WendrakeWarPlayer& seat : warSeats_)
            seat.ClearCards();
        chips = warSeats_[0].chips;
    }
    // The shoe is replaced between hands once it falls below ShoeFloor, and a missing shoe is
    // treated alike. This follows the count above because a new shoe starts with an empty discard
    // pile.
    if (!shoe_ || shoe_->GetSize() < ShoeFloor) {
        shoe_ = std::make_unique<WendrakeShoe>(ReshuffleDecks);
        shoe_->Shuffle(ReshuffleMoves);
        discardCount_ = 0;
    }
    currentHand_ = 0;
    currentSeat_ = 0;
    dealRound_ = 0;
    // Without a chip no bet is possible, so the game goes to its closing state. bonusGameTotal_ is
    // not written here and keeps the 0 set by StartBonusGame().
    if (bonusGame_ == T::GameBlackjack)
        bonusState_ = chips >= 1 ? BlackjackBet : BlackjackOver;
    else
        bonusState_ = chips >= 1 ? WarBet : WarOver;
    hoverButton_ = ButtonNone;
    FadeIn();
    if (developerMode_) Platform::LogLine("Dev Mode: Wendrake hand cleared, chips " + std::to_string(chips));
}

// Serves both the normal end and the early one. The cage loop is faded only at the keno table.
void VideoSlotWendrake::StopBonusSounds() {
    if (ambience_) ambience_->FadeOut(500, 100, FadeEndStop);
    if (bonusMusic_) bonusMusic_->FadeOut(500, 100, FadeEndStop);
    if (cageLoopSound_ && bonusGame_ == T::GameKeno) cageLoopSound_->FadeOut(500, 100, FadeEndStop);
}

// The normal end, reached by the closing click. The state goes idle first, so later frames and
// clicks return early, and the round is recorded before EndBonusScreen() hands control back.
void VideoSlotWendrake::EndBonus() {
    bonusState_ = BonusIdle;
    StopBonusSounds();
    RecordBonusGameRound();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Wendrake table game paid " + std::to_string(bonusGameTotal_));
    // The spin's evaluation adds the "Bonus Paid:" record (EvaluateScatters).
    EndBonusScreen();
}

// --- leaving --------------------------------------------------------------------------------------------

void VideoSlotWendrake::SettleBonusAtOnce() {
    // Behind the rules page the real state is the saved one; without this an open rules page would
    // hide a placed bet from the switches below.
    const int32_t state = bonusState_ == BonusRules ? savedBonusState_ : bonusState_;
    if (bonusGame_ == T::GameKeno) {
        // The picks not yet made go to the lowest free numbers; then every ball is drawn.
        for (int n = 0; n < T::KenoNumbers && kenoPicksLeft_ > 0; ++n)
            if (!IsKenoPick(n)) MarkKenoNumber(n);
        // All draws count as revealed before the matches are looked up.
        kenoRevealed_ = static_cast<int32_t>(kenoDraws_.size());
        // The cast makes the multiplication 64-bit, so a high pay times a large total bet does not
        // overflow.
        bonusGameTotal_ = static_cast<int64_t>(T::KenoPay[CountKenoMatches()]) * TotalBet();
    } else if (bonusGame_ == T::GameWar) {
        WendrakeWarPlayer& player = warSeats_[0];
        switch (state) {
        case WarDeal:
            // No card decides the round yet: the bet comes back.
            player.chips += player.bet;
            player.bet = 0;
            break;
        case WarDecide:
            // The fall to the war cases is skipped only for a tie whose cards have landed and on
            // which no action has been chosen.
            if (!player.goingToWar && player.action == WendrakeWarPlayer::ActionNone && IsWarTie() &&
                WarCardsSettled()) {
                // A tie not yet decided: the bet comes back.
                player.chips += player.bet;
                player.bet = 0;
                break;
            }
            if (player.action != WendrakeWarPlayer::ActionNone || player.goingToWar) {
                // The decision is made: the war is played out below.
                if (player.action == WendrakeWarPlayer::ActionGoToWar) {
                    // Going to war costs a second stake equal to the bet, as the first one left
                    // the chips when it was placed.
                    player.chips -= player.bet;
                    player.warBet = player.bet;
                    player.goingToWar = 1;
                } else if (player.action == WendrakeWarPlayer::ActionSurrender) {
                    // Surrender returns half the bet, cut to a whole number after the sum: 10
                    // chips and a bet of 25 give 22.5, stored as 22.
                    player.chips = static_cast<int32_t>(player.chips + player.bet * 0.5);
                    player.bet = 0;
                    player.result = WendrakeBlackJackPlayer::HandLose;
                }
                player.action = WendrakeWarPlayer::ActionNone;
            }
            [[fallthrough]];
        case WarDealerWarCards:
        case WarPlayerWarCard:
        case WarSettle:
            if (player.goingToWar) {
                // The loop goes on from warCardsDealt_, so cards already on the table are not
                // dealt twice. The flight time of 0 leaves no movement to wait for.
                for (; warCardsDealt_ < 4; ++warCardsDealt_)
                    DealWarCard(1, DealerPoint.x, DealerPoint.y, warCardsDealt_ == 3, 0);
                if (player.GetCardCount() < 2) DealWarCard(0, HandPoints[0].x, HandPoints[0].y, true, 0);
                const WendrakeCCard* mine = player.GetCard(1);
                const WendrakeCCard* dealers = warSeats_[1].GetCard(warSeats_[1].GetCardCount() - 1);
                // The player's second card is compared with the dealer's last one. Equal ranks win
                // for the player; if either card is absent the war counts as not won.
                player.wonWar = mine && dealers && mine->rank >= dealers->rank ? 1 : 0;
            }
            SettleWar();
            break;
        default:
            break;
        }
        // In WarOver the total has been fixed already and is left alone.
        if (state != WarOver) bonusGameTotal_ = player.chips;
    } else {
        WendrakeBlackJackPlayer& player = seats_[0];
        // The state is tested along with the seat because the deal and the natural also set
        // currentSeat_ to 1 for a while, before the player has decided anything.
        const bool dealersTurn =
            (state == BlackjackDecide || state == BlackjackHit) && currentSeat_ >= 1 && hitDealt_ == 0;
        // BlackjackResult and BlackjackClear fall to the default because the hand has been settled
        // by then, and a second SettleBlackjack() would pay it again.
        switch (state) {
        case BlackjackDeal:
        case BlackjackNatural:
        case BlackjackDecide:
        case BlackjackHit:
            if (!dealersTurn) {
                // The player's decisions are not all made: the stakes of the hands not yet paid
                // come back.
                for (int h = 0; h < WendrakeBlackJackPlayer::HandCount; ++h) {
                    // A hand paid by PayBlackjack() has a bet of 0, so it adds nothing here and
                    // its winnings stay in the chips.
                    player.chips += player.bets[h] + player.doubleBets[h];
                    player.bets[h] = player.doubleBets[h] = 0;
                }
                break;
            }
            // Every decision of the player is made: the dealer draws by the rule and the hand is
            // settled.
            seats_[1].RevealAll();
            // This repeats the dealer's rule from StepBlackjackDecide() without the pauses,
            // including that no card is drawn once the first hand has been paid. The two must be
            // changed together.
            while (seats_[1].GetCardCount(0) < WendrakeBlackJackPlayer::HandSize &&
                   (seats_[1].GetSoftTotal(0) == 17 || seats_[1].GetBestTotal(0) <= 16) &&
                   !(player.results[0] == WendrakeBlackJackPlayer::HandWin ||
                     player.results[0] == WendrakeBlackJackPlayer::HandBlackjack))
                DealBlackjackCard(1, 0, false);
            [[fallthrough]];
        case BlackjackSettle:
            SettleBlackjack();
            break;
        default:
            break;
        }
        // After the welcome, a bet not yet placed or a finished hand, the chips in the seat are
        // the award; in BlackjackOver it has been fixed already.
        if (state != BlackjackOver) bonusGameTotal_ = player.chips;
    }
    RecordBonusGameRound();
    StopBonusSounds();
    // Going idle marks the game as done: UpdateBonusGameScreen() and OnBonusInput() return early
    // from here on, and PlayOwedFeatureAtOnce() passes to the base class.
    bonusState_ = BonusIdle;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Wendrake table game paid " + std::to_string(bonusGameTotal_));
}

// The settlement comes first, so that bonusGameTotal_ is final when the phase changes. Unlike
// EndBonus() this path does not call EndBonusScreen().
void VideoSlotWendrake::PlayBonusOutAtOnce() {
    SettleBonusAtOnce();
    SetPhase(PhaseBonusGameEnded);
}

bool VideoSlotWendrake::PlayOwedFeatureAtOnce() {
    // Leaving in the middle of a game (its welcome or rules page included): what it has decided
    // goes into the bonus total, the round is recorded once, and the closing pause's end evaluates
    // the spin, which pays it with the spin's lines.
    if (bonusState_ == BonusIdle) return VideoSlotMachine::PlayOwedFeatureAtOnce();
    PlayBonusOutAtOnce();
    return true;
}
