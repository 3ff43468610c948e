// The table: bets, deal and draw, credits in and out, the mouse, the card animation, settling and
// the table's sounds.
#include "poker/VideoPoker2010GameClass.h"

#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "poker/VideoPokerPayTables.h"

#include <algorithm>

namespace {

bool InRect(float x, float y, const VideoPokerRect& r) {
    return IsPointInRect(x, y, static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                         static_cast<float>(r.height));
}

// In cents; 0 without a roster, so that InsertMoney can then buy no credits.
int64_t RealWorldBalance() {
    const PlayerRoster* roster = GetPlayerRoster();
    return roster ? roster->GetCurrentRealWorldBalance() : 0;
}

// Saves the player at once, so each movement between balance and credit meter is stored when it
// happens.
void StoreRealWorldBalance(int64_t cents) {
    if (PlayerRoster* roster = GetPlayerRoster()) {
        roster->SetCurrentRealWorldBalance(cents);
        roster->SaveCurrentPlayer();
    }
}

} // namespace

// --- starting and resetting ---------------------------------------------------------------------------

void VideoPoker2010GameClass::ResetGame() {
    bet_ = 0;
    autoHold_ = 0;
    maxBet_ = MaximumBet;
    denominationIndex_ = VideoPokerDenominationIndex;
    denomination_ = VideoPokerDenominations[denominationIndex_];
    // Without settings the choice falls back to 0. An out-of-range choice is logged and still
    // mapped to a variant below, so variant_ can be used as an index.
    const int32_t choice = GetSettings() ? GetSettings()->videoPokerVariant : 0;
    if (!IsValidVideoPokerVariant(choice))
        Platform::LogLine("Video poker: the settings hold variant " + std::to_string(choice) + "; playing " +
                          VideoPokerVariantName(VideoPokerVariantForMenuChoice(choice)));
    variant_ = VideoPokerVariantForMenuChoice(choice);
    InitLayout();
    state_ = PokerReady;
    credits_ = 0;
    lastMaxBet_ = 0;
    // hand_ holds plain pointers to cards owned by deck_, so it is emptied before the loop below
    // replaces those cards.
    hand_.fill(nullptr);
    pairRank_ = secondPairRank_ = tripsRank_ = quadRank_ = 0;

    // Index (suit - 1) x 13 + (rank - 1) for the 52 cards, then the two jokers and the placeholder.
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            deck_[(suit - 1) * 13 + (rank - 1)] = std::make_unique<CCard>(rank, suit, true);
    // The suited cards end at 3 x 13 + 12 = 51, so the jokers take the next two places.
    deck_[52] = std::make_unique<CCard>(RankAce, SuitJoker, true);
    deck_[53] = std::make_unique<CCard>(RankAce, SuitJoker, true);
    // One shared card that stands in for every discard: OnLeftRelease can point several hand
    // positions at it until ReplaceDiscards runs.
    deck_[PlaceholderIndex] = std::make_unique<CCard>(RankNone, SuitNone, false);
    dealt_.fill(0);
    ResetHand();
    lights_.fill(0);
    anyLit_ = 0;
    lightTime_ = 0;
}

// Clears what belongs to one hand but leaves bet_ and credits_ alone, so the same bet can be dealt
// again. handBet_ is set again by the next bet or deal.
void VideoPoker2010GameClass::ResetHand() {
    held_.fill(0);
    dealt_.fill(0);
    handBet_ = 0;
    hand_.fill(nullptr);
    paid_ = 0;
    settledHand_ = HandNone;
}

// --- bets and deals --------------------------------------------------------------------------------------

void VideoPoker2010GameClass::BetOne() {
    if (state_ != PokerReady) return;
    // Either the next higher bet is covered, or the bet is at the maximum and wraps to 1, for
    // which one credit is enough. With a maximum of 5, going from 2 to 3 needs 3 credits, and
    // going from 5 back to 1 needs 1. Nothing is taken from the meter until the deal.
    if (!(credits_ >= bet_ + 1 || (bet_ == maxBet_ && credits_ >= 1))) return;
    PlayButtonPress();
    bet_ = bet_ + 1 > maxBet_ ? 1 : bet_ + 1;
    handBet_ = bet_;
}

void VideoPoker2010GameClass::BetMax() {
    // The bet is never lowered to fit the meter: with fewer than maxBet_ credits the press does
    // nothing.
    if (state_ != PokerReady || credits_ < maxBet_) return;
    bet_ = handBet_ = lastMaxBet_ = maxBet_;
    credits_ -= maxBet_;
    // Zero restarts the flip of each card; UpdateAnimation also recognises the first step of a
    // deal by counters_[0] being 0.
    counters_.fill(0);
    held_.fill(0);
    state_ = PokerDealing;
    DealHand();
    PlayButtonPress();
    Platform::LogLine("Video poker: dealt " + HandText() + " for " + std::to_string(handBet_) + " credits");
}

void VideoPoker2010GameClass::Deal() {
    // bet_ outlives the hand, so it is checked against the meter again here: the credits may have
    // been lost or cashed out since the bet was chosen.
    if (state_ != PokerReady || bet_ == 0 || credits_ < bet_) return;
    handBet_ = bet_;
    // The stake leaves the meter here, and SettleFinalHand later adds the full pay. From 100
    // credits, a bet of 5 leaves 95, and a pay of 15 brings the meter to 110.
    credits_ -= bet_;
    counters_.fill(0);
    held_.fill(0);
    state_ = PokerDealing;
    DealHand();
    PlayButtonPress();
    Platform::LogLine("Video poker: dealt " + HandText() + " for " + std::to_string(handBet_) + " credits");
}

// --- money -----------------------------------------------------------------------------------------------

void VideoPoker2010GameClass::OpenInsertMoneyPanel() {
    panelOpen_ = 1;
    // Callers cash out first, so the balance shown already includes the credits just returned.
    SetBalanceText();
    if (insertBox_) {
        insertBox_->SetText("", true);
        insertBox_->SetInputEnabled(true);
        insertBox_->SetFocus();
    }
}

void VideoPoker2010GameClass::SetBalanceText() {
    if (balanceText_) balanceText_->SetText(FormatMoney64(RealWorldBalance(), MoneyFormatCents));
}

void VideoPoker2010GameClass::InsertMoney() {
    // Enter in a box that is not on show buys nothing (the meter is only replaced while the panel
    // is open, when it is always empty).
    if (!panelOpen_ || !insertBox_) return;
    const int64_t amount = std::max<int64_t>(insertBox_->GetAmountInCents(), 0);
    // Only whole credits are bought: 1030 cents at a denomination of 25 gives 41 credits costing
    // 1025, and the other 5 cents stay in the balance. The limit is applied in 64 bits, before the
    // cast could overflow.
    const int32_t credits = static_cast<int32_t>(std::min<int64_t>(amount / denomination_, MaximumInsertCredits));
    const int64_t cost = static_cast<int64_t>(credits) * denomination_;
    const int64_t balance = RealWorldBalance();
    // An amount of zero passes too and closes the panel with an empty meter. A refused amount
    // leaves the panel open for another try.
    if (cost <= balance) {
        credits_ = credits;
        StoreRealWorldBalance(balance - cost);
        insertBox_->SetInputEnabled(false);
        panelOpen_ = 0;
        Platform::LogLine("Video poker: inserted " + std::to_string(credits) + " credits, balance " +
                          FormatMoney64(balance - cost, MoneyFormatCents));
    } else {
        Platform::LogLine("Video poker: " + FormatMoney64(cost, MoneyFormatCents) + " is more than the balance " +
                          FormatMoney64(balance, MoneyFormatCents));
    }
    // Reached for refused amounts as well. A session that is already running is kept.
    if (!session_) OpenSession();
}

// The box calls back through a static function, so the table object travels in context.
void VideoPoker2010GameClass::OnInsertMoneyEvent(void* context, GUIEvent) {
    if (context) static_cast<VideoPoker2010GameClass*>(context)->InsertMoney();
}

void VideoPoker2010GameClass::CashOut() {
    // This closes the session too, so statistics for later hands need a new one from InsertMoney
    // or SwitchVariant.
    FlushSessionStats();
    // Widened before multiplying, so a large meter cannot overflow 32 bits.
    const int64_t returned = static_cast<int64_t>(credits_) * denomination_;
    const int64_t balance = RealWorldBalance() + returned;
    StoreRealWorldBalance(balance);
    if (credits_ != 0)
        Platform::LogLine("Video poker: cashed out " + std::to_string(credits_) + " credits, balance " +
                          FormatMoney64(balance, MoneyFormatCents));
    credits_ = 0;
}

void VideoPoker2010GameClass::SwitchVariant(VideoPokerVariant variant) {
    if (!IsValidVideoPokerVariant(variant)) return;
    variant_ = variant;
    // The hands played so far are already in the block of the variant they were played with, so
    // changing variant_ before the flush does not misfile them. OpenSession, however, needs the
    // new variant_ for its window.
    FlushSessionStats();
    OpenSession();
    if (variantHighlight_) {
        variantHighlight_ = std::make_unique<Varnix2DDrawableObject>();
        variantHighlight_->LoadTexture(VideoPokerScreen::ImagePath(VideoPokerScreen::VariantSelectImages[variant_]));
    }
    Platform::LogLine(std::string("Video poker: playing ") + VideoPokerVariantName(variant_));
}

// --- input -----------------------------------------------------------------------------------------------

bool VideoPoker2010GameClass::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    const VarnixPoint mouse = GetMousePosition();
    // Scaled to the drawing space, in which the button and card rectangles are tested.
    const float x = mouse.x * Varnix2DDrawableObject::SpaceWidth;
    const float y = mouse.y * Varnix2DDrawableObject::SpaceHeight;
    bool taken = false;
    if (id == OIS::MB_Left)
        taken = OnLeftRelease(x, y);
    else if (id == OIS::MB_Right)
        taken = OnRightRelease(x, y);
    if (taken) return true;
    return VarnixGameClass::MouseReleased(e, id);
}

bool VideoPoker2010GameClass::OnRightRelease(float x, float y) {
    // Cashing out is limited to PokerReady, so a hand in progress keeps its meter and
    // denomination. Unlike a left release on the same zone, this one leaves bet_ as it is.
    if (!InRect(x, y, VideoPokerScreen::DenominationZone) || state_ != PokerReady) return false;
    CashOut();
    OpenInsertMoneyPanel();
    PlayMouseClick();
    return true;
}

bool VideoPoker2010GameClass::OnLeftRelease(float x, float y) {
    // A release that opens the insert-money panel is taken here: passed on to the box it would take
    // away the focus the panel has just given it.
    bool openedPanel = false;
    if (state_ == PokerReady && InRect(x, y, VideoPokerScreen::DenominationZone)) {
        CashOut();
        OpenInsertMoneyPanel();
        bet_ = 0;
        PlayMouseClick();
        openedPanel = true;
    }
    // A settled hand is cleared by the next left release, which then carries on into the
    // PokerReady block. One click on the deal button can therefore clear the old hand and deal the
    // next.
    if (state_ == PokerResult) {
        ResetHand();
        state_ = PokerReady;
    }
    if (state_ == PokerReady) {
        for (int v = 0; v < VideoPokerVariantCount; ++v) {
            if (InRect(x, y, variantRects_[v])) {
                SwitchVariant(static_cast<VideoPokerVariant>(v));
                break;
            }
        }
        if (InRect(x, y, VideoPokerScreen::AutoHoldToggle)) {
            PlayMouseClick();
            autoHold_ = autoHold_ ? 0 : 1;
        }
        if (InRect(x, y, VideoPokerScreen::ExitButton)) {
            LightButton(LightExit);
            PlayButtonPress();
            // Returns the credits to the balance and saves the statistics before the switch to the
            // lobby is posted.
            CashOut();
            PostGameEvent(GameEventSwitchGame, GameIdLobby, 0);
            return true;
        }
        if (InRect(x, y, VideoPokerScreen::InsertMoneyButton)) {
            LightButton(LightInsertMoney);
            CashOut();
            OpenInsertMoneyPanel();
            openedPanel = true;
        }
        // The state is checked again for each button because BetMax and Deal move it to
        // PokerDealing; one release can then not start a second deal.
        if (state_ == PokerReady && InRect(x, y, VideoPokerScreen::BetOneButton)) BetOne();
        if (state_ == PokerReady && InRect(x, y, VideoPokerScreen::BetMaxButton)) BetMax();
        if (state_ == PokerReady && InRect(x, y, VideoPokerScreen::DealDrawButton)) Deal();
    }
    if (state_ == PokerHolding) {
        for (int k = 0; k < HandSize; ++k) {
            if (InRect(x, y, cardRects_[k])) {
                PlayMouseClick();
                // A toggle, so a click can also release a card that AutoHold has held.
                held_[k] = held_[k] ? 0 : 1;
                break;
            }
        }
    }
    if (state_ == PokerHolding && InRect(x, y, VideoPokerScreen::DealDrawButton)) {
        PlayMouseClick();
        LightButton(LightDeal);
        if (handBet_ > 0) {
            // Discards show the placeholder at once; the new cards come from ReplaceDiscards when
            // UpdateAnimation prepares the draw.
            for (int k = 0; k < HandSize; ++k)
                if (!held_[k]) hand_[k] = deck_[PlaceholderIndex].get();
        }
        stepTime_ = timeGetTime();
        // Must be cleared for each draw, or UpdateAnimation would skip replacing the discards and
        // use the previous draw order.
        drawPrepared_ = 0;
        state_ = PokerDrawing;
    }
    return openedPanel;
}

// Puts out every other light, so at most one button is lit, and notes the time it was lit.
void VideoPoker2010GameClass::LightButton(int n) {
    for (int i = 0; i < ButtonLightCount; ++i)
        lights_[i] = i == n ? 1 : 0;
    anyLit_ = 1;
    lightTime_ = timeGetTime();
}

// --- animation -------------------------------------------------------------------------------------------

void VideoPoker2010GameClass::AdvanceCounter(int position) {
    int32_t& c = counters_[position];
    c = std::min(c + 1, static_cast<int32_t>(AnimationFaceUp));
    // Counters climb by one a step, so the flip is heard when a card arrives at 5, not when it
    // starts to turn.
    if (c == 5) PlayCardFlip();
}

void VideoPoker2010GameClass::UpdateAnimation() {
    const uint32_t now = timeGetTime();
    // Unsigned subtraction keeps the interval right when the millisecond clock wraps round to
    // zero.
    const bool stepDue = now - stepTime_ > AnimationStepMs;
    if (state_ == PokerDealing) {
        if (!stepDue) return;
        // True only on the first step of a deal, when the previous hand's win sounds are cut off.
        if (counters_[0] == 0) StopWinSounds();
        // Each card waits until its left neighbour reaches 3. The neighbour is advanced earlier in
        // the same pass, so the cards set off two steps apart: the first on step 1, the second on
        // step 3, the third on step 5.
        for (int k = 0; k < HandSize; ++k)
            if (k == 0 || counters_[k - 1] >= 3) AdvanceCounter(k);
        if (std::all_of(counters_.begin(), counters_.end(), [](int32_t c) { return c >= AnimationFaceUp; })) {
            state_ = PokerHolding;
            if (autoHold_) AutoHold();
            Platform::LogLine("Video poker: the cards are up");
        }
        stepTime_ = now;
    } else if (state_ == PokerDrawing) {
        VarnixSample* big = samples_[VideoPokerScreen::SampleBigWin].get();
        VarnixSample* top = samples_[VideoPokerScreen::SampleTopWin].get();
        // The draw does not begin or go on while either of these two samples is playing.
        if ((big && big->IsPlaying()) || (top && top->IsPlaying())) return;
        // Runs once per draw. Unheld positions restart at 0 and are listed from left to right,
        // with -1 marking the end: holding positions 0 and 3 gives 1, 2, 4, -1, -1. Held cards
        // keep their face-up counter.
        if (!drawPrepared_) {
            ReplaceDiscards();
            int n = 0;
            drawOrder_.fill(-1);
            for (int k = 0; k < HandSize; ++k) {
                if (!held_[k]) {
                    counters_[k] = 0;
                    drawOrder_[n++] = k;
                }
            }
            drawPrepared_ = 1;
            return;
        }
        if (!stepDue) return;
        // Tested before the cards advance, so the last one is shown face up for a step before
        // settling. If all five are held, the hand settles on the first due step without any
        // flips.
        if (std::all_of(counters_.begin(), counters_.end(), [](int32_t c) { return c == AnimationFaceUp; })) {
            SettleHand();
            state_ = PokerResult;
            stepTime_ = now;
            return;
        }
        // Here the wait is on the previous card in drawOrder_, not the neighbour on the table, and
        // it must pass 3, so redrawn cards set off three steps apart: steps 1, 4 and 7.
        for (int i = 0; i < HandSize && drawOrder_[i] != -1; ++i)
            if (i == 0 || counters_[drawOrder_[i - 1]] > 3) AdvanceCounter(drawOrder_[i]);
        stepTime_ = now;
    }
}

// --- settling --------------------------------------------------------------------------------------------

void VideoPoker2010GameClass::SettleHand() {
    SettleFinalHand(true);
}

void VideoPoker2010GameClass::SettleFinalHand(bool playSound) {
    // Relies on handBet_ from the deal, which stays set until ResetHand clears it on a later
    // click.
    const PokerEvaluation result = EvaluateHand();
    settledHand_ = result.hand;
    paid_ = 0;
    if (result.hand != HandNone) {
        int32_t pay = PayoutCredits(variant_, result.hand, handBet_);
        // A pay outside 0 to VideoPokerLargestPay is treated as no pay, so the meter never goes
        // down here.
        if (pay < 0 || pay > VideoPokerLargestPay) pay = 0;
        paid_ = pay;
        credits_ += pay;
        if (playSound) PlayWinSound(result.row);
    }
    // Called for HandNone as well, so hands without a win also reach the statistics.
    RecordHandStats(settledHand_, variant_);
    Platform::LogLine("Video poker: hand settled: " + HandText() + ", " + PokerHandName(settledHand_) + ", paid " +
                      std::to_string(paid_) + " credits, credit meter " + std::to_string(credits_));
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoPoker2010GameClass::PlayButtonPress() {
    if (VarnixSample* s = samples_[VideoPokerScreen::SampleButtonPress].get()) s->Play(100);
}

void VideoPoker2010GameClass::PlayMouseClick() {
    if (VarnixSample* s = samples_[VideoPokerScreen::SampleMouseClick].get()) s->Play(100);
}

void VideoPoker2010GameClass::PlayCardFlip() {
    if (VarnixSample* s = samples_[VideoPokerScreen::SampleCardFlip].get()) s->Play(100);
}

void VideoPoker2010GameClass::StopWinSounds() {
    // Samples below SamplePayLevelFirst are left to play on.
    for (int i = VideoPokerScreen::SamplePayLevelFirst; i < VideoPokerScreen::SampleCount; ++i) {
        VarnixSample* s = samples_[i].get();
        if (s && s->IsPlaying()) s->Stop();
    }
}

void VideoPoker2010GameClass::PlayWinSound(int row) {
    // Row 0 and below have no win sound.
    if (row <= 0) return;
    const VideoPokerWinSoundRows& rows = VideoPokerWinSounds[variant_];
    // The ordinary sound rises with the row: row 1 uses SamplePayLevelFirst + 3, row 2 the one
    // after it. Rows from bigWinRow or topWinRow upwards replace it below, the top win being
    // tested first because such a row may pass both limits.
    int sample = VideoPokerScreen::SamplePayLevelFirst + row + 2;
    if (row >= rows.topWinRow)
        sample = VideoPokerScreen::SampleTopWin;
    else if (row >= rows.bigWinRow)
        sample = VideoPokerScreen::SampleBigWin;
    // Keeps the computed index inside samples_ for high rows; those stay silent.
    if (sample >= VideoPokerScreen::SampleCount) return;
    if (VarnixSample* s = samples_[sample].get()) s->Play(100);
}
