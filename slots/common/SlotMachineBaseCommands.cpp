// SlotMachineBase: commands, bets and money.
#include "slots/common/SlotMachineBase.h"

#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "avatar/SeatRecord.h"
#include "engine/GameIds.h"
#include "engine/TextAreaRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/CRandom.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "progress/AchievementStore.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "slots/common/SlotMachineButtonCallbacks.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotRules.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include "slots/common/SlotMachineBaseInternals.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace SlotMachineBaseInternals;

// Turns player commands into changes of the bet, the credit meter and the machine's phase.
// DoCommand tests a guard and then runs the action behind it, and for spin and bet commands a
// failed guard can collect a showing win instead. Money enters through InsertMoney, which trades
// cents of the seat balance for credits, and leaves through CashOut, which turns the credits back
// into cents and saves the player. In between, a paid spin debits the meter, and a win waits in
// pendingWin_ until the count-up or a collect pays it out. phase_ ties these steps together, so an
// action sets it before the next guard is asked.
int64_t SlotMachineBase::TotalBetCredits() const {
    return static_cast<int64_t>(betPerLine_) * static_cast<int64_t>(linesPlayed_);
}

int64_t SlotMachineBase::GetDenominationValue() const {
    return DenominationValueAt(denominationIndex_);
}

// The balance is in cents, while creditMeter_ counts credits of the current denomination. Without
// a seat record it reads as 0.
int64_t SlotMachineBase::GetSeatBalance() const {
    return seatRecord_ ? seatRecord_->seatBalance : 0;
}

// A showing win counts as idle once it is fully paid out: with pendingWin_ at 30 the machine is
// still busy, at 0 it takes new commands.
bool SlotMachineBase::IsIdle() {
    return phase_ == PhaseReady || (phase_ == PhaseShowingWin && pendingWin_ == 0);
}

// Holds back bets, line changes and cash-out during free spins, or while a paid-out win is about
// to lead into an extra feature. The order of the tests means CheckExtraFeatureTrigger is asked
// here only after the count-up has ended.
bool SlotMachineBase::IsBlocked() {
    return inFreeSpins_ || (phase_ == PhaseShowingWin && pendingWin_ == 0 && CheckExtraFeatureTrigger());
}

// Single entry point for buttons, the denomination slider and the developer's automatic play. The
// action methods do not repeat the credit and phase checks, so calling one directly skips them.
void SlotMachineBase::DoCommand(int command) {
    // Lets a press that cannot start its own action hurry a showing win along instead.
    auto collectIfShowing = [this] {
        if (phase_ == PhaseShowingWin) CollectWin();
    };
    switch (command) {
    case CommandInsertMoney:
        if (CanInsertMoney()) InsertMoney();
        break;
    case CommandMaxBet:
        // In free spins the maximum bet acts as a plain spin, because BetMax would change the
        // stake and charge the meter.
        if (inFreeSpins_) {
            if (CanPlay())
                Spin();
            else
                collectIfShowing();
        } else if (CanBetMax()) {
            BetMax();
        } else if (instaSpin_) {
            // Out of credits for another maximum bet: the developer's insta-spin stops.
            instaSpin_ = 0;
            Platform::LogLine("Dev Mode: insta-spin off");
            LogDeveloperReady(developerMode_, instaSpin_, phase_);
        } else if (autoPlay_) {
            // Reached only with insta-spin already off, so if both modes are on, one refused
            // command ends insta-spin and the next one ends auto play.
            autoPlay_ = 0;
            Platform::LogLine("Dev Mode: auto play off");
        } else {
            collectIfShowing();
        }
        break;
    case CommandPlay:
        if (CanPlay())
            Spin();
        else
            collectIfShowing();
        break;
    case CommandSelectLines:
        if (CanSelectLines())
            SelectLines();
        else
            collectIfShowing();
        break;
    case CommandBetOne:
        if (CanBetOne())
            BetOne();
        else
            collectIfShowing();
        break;
    case CommandPayCharts:
        if (CanUsePayCharts()) ShowNextPayChart();
        break;
    case CommandCashOut:
        if (CanCashOut()) CashOut(true);
        break;
    case CommandSwitchMoneyWorld:
        if (CanSwitchMoneyWorld()) SwitchMoneyWorld();
        break;
    case CommandChangeDenomination:
        if (CanChangeDenomination()) ChangeDenomination();
        break;
    case CommandPreviousPayChart:
        if (CanUsePayCharts()) ShowPreviousPayChart();
        break;
    case CommandNextPayChart:
        if (CanUsePayCharts()) ShowNextPayChart();
        break;
    case CommandInsertMoneyDialog:
        // One command with two uses: on the insert-money panel it confirms the typed amount,
        // elsewhere it brings the panel back if the machine is idle and not blocked.
        if (phase_ == PhaseInsertMoney) {
            if (CanInsertMoney()) InsertMoney();
        } else if (CanReopenInsertMoney()) {
            ResetToInsertMoney();
        }
        break;
    case CommandExitPayCharts:
        if (CanUsePayCharts()) ExitPayCharts();
        break;
    case CommandCollect:
        CollectWin();
        break;
    default:
        break;
    }
}

bool SlotMachineBase::CanInsertMoney() {
    return phase_ == PhaseInsertMoney;
}

bool SlotMachineBase::CanSwitchMoneyWorld() {
    return phase_ == PhaseInsertMoney;
}

// The caller must store its choice in requestedDenomination_ before sending the command, since the
// command itself carries no index.
bool SlotMachineBase::CanChangeDenomination() {
    return phase_ == PhaseInsertMoney && IsValidDenominationIndex(requestedDenomination_);
}

// Asks for the full price up front, whatever bet is set now: with 9 lines and 5 credits per line
// at most, the meter must hold 45. The cast makes the product 64-bit.
bool SlotMachineBase::CanBetMax() {
    return !IsBlocked() && creditMeter_ >= static_cast<int64_t>(maxLines_) * maxBetPerLine_ && IsIdle();
}

// A free spin needs a spin left but no credits. A paid spin needs at least one line and one credit
// per line, which keeps play shut after CashOut has zeroed both, when a total bet of 0 would
// otherwise pass the credit test.
bool SlotMachineBase::CanPlay() {
    // Comes before the free-spin test so that a triggered feature takes precedence there too.
    if (phase_ == PhaseShowingWin && pendingWin_ == 0 && CheckExtraFeatureTrigger()) return false;
    if (inFreeSpins_) return HasFreeSpinsLeft() && IsIdle();
    return betPerLine_ >= 1 && linesPlayed_ >= 1 && creditMeter_ >= TotalBetCredits() && IsIdle();
}

bool SlotMachineBase::CanSelectLines() {
    return !IsBlocked() && IsIdle();
}

bool SlotMachineBase::CanCashOut() {
    return !IsBlocked() && IsIdle();
}

bool SlotMachineBase::CanReopenInsertMoney() {
    return !IsBlocked() && IsIdle();
}

// The meter is compared with the next bet per line, not with the total over the lines; CanPlay
// tests the total later. With a maximum of 5, a bet of 2 needs 3 credits, and a bet of 5 still
// needs 5 although BetOne then wraps it to 1. After a paid-out win no credits are asked for.
bool SlotMachineBase::CanBetOne() {
    if (IsBlocked()) return false;
    const int64_t needed = std::min<int64_t>(static_cast<int64_t>(betPerLine_) + 1, maxBetPerLine_);
    return (phase_ == PhaseReady && creditMeter_ >= needed) || (phase_ == PhaseShowingWin && pendingWin_ == 0);
}

// Looks at the screen rather than at idleness, so the charts can be opened while the reels turn,
// but not during the in-game bonus.
bool SlotMachineBase::CanUsePayCharts() {
    return screen_ == ScreenPayCharts || (screen_ == ScreenReels && phase_ != featurePhases_.inGameBonus);
}

bool SlotMachineBase::CanCollect() {
    return phase_ == PhaseShowingWin && pendingWin_ > 0;
}

void SlotMachineBase::SetAmountText(const std::string& text) {
    typedAmount_ = text;
    if (amountBox_) amountBox_->SetText(text);
}

// The edit box has priority because the player types into it directly; typedAmount_ holds what
// SetAmountText last stored and serves a machine without a box.
std::string SlotMachineBase::GetAmountText() const {
    return amountBox_ ? amountBox_->GetText() : typedAmount_;
}

// Leaves the insert-money panel first and judges the amount afterwards, so an amount that cannot
// be used still brings the player to the ready machine with the meter unchanged.
void SlotMachineBase::InsertMoney() {
    int64_t dollars = 0;
    const bool valid = ParseTypedDollars(GetAmountText(), dollars);
    SetPhase(PhaseReady);
    EnableGroup(mainControls_.get(), true);
    EnableGroup(insertMoneyPanel_.get(), false);
    if (amountBox_) amountBox_->ReleaseFocus();
    if (!valid || !seatRecord_) {
        // A negative or overlong amount moves no money either way (text without digits is $0,
        // which goes on below: the bill still goes in and the statistics record opens).
        newSessionOnInsert_ = 0;
        return;
    }
    const int64_t denomination = GetDenominationValue();
    // With a negative balance nothing moves, and no bill animation or statistics session starts.
    if (seatRecord_->seatBalance < 0) {
        newSessionOnInsert_ = 0;
        return;
    }
    // The insertion carries two amounts in different units: credits for the meter and cents for
    // the seat. Both must be applied together, or money would appear or vanish.
    const bool capOn = IsInsertCapOn();
    const MoneyInsertion insertion =
        ComputeMoneyInsertion(seatRecord_->seatBalance, dollars, denomination, creditMeter_, capOn, InsertCreditCap);
    creditMeter_ += insertion.credits;
    seatRecord_->seatBalance -= insertion.seatCents;
    if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) frames->OnSeatEvent(seatRecord_->seatIndex, 3);
    if (samples_[SampleInsertBill]) samples_[SampleInsertBill]->Play(100);
    // Starts the bill animation from its first frame. The phase is already PhaseReady here, which
    // is why the panel drawing handles the bill before it looks at the phase.
    billInsertRunning_ = 1;
    billFrame_ = 0;
    billFrameTime_ = timeGetTime();
    // A second insertion during an open session joins that session. A new one starts after a
    // cash-out, which clears sessionOpen_, or when a denomination change has asked for it.
    if (newSessionOnInsert_ || !sessionOpen_) BeginStatsSession();
    sessionOpen_ = 1;
    newSessionOnInsert_ = 0;
    if (developerMode_) {
        // The developers' text check measures the machine's main screen as the first money goes in.
        TextAreaRegistry::Request("main screen");
        Platform::LogLine("Dev Mode: money inserted, " + std::to_string(insertion.credits) + " credits, credit meter " +
                          std::to_string(creditMeter_));
    }
}

// Steps up by one and wraps: with 9 lines, 8 goes to 9 and 9 goes to 1. After a cash-out the count
// is 0, so the first press gives 1.
void SlotMachineBase::SelectLines() {
    SetPhase(PhaseReady);
    linesPlayed_ = linesPlayed_ + 1 > maxLines_ ? 1 : linesPlayed_ + 1;
    linesSelected_ = 1;
    showPlayedLines_ = 1;
    SetAllCellStates(CellShown);
}

// Wraps like SelectLines, so the bet returns to 1 after the maximum and never to 0. No credits are
// taken until the spin starts.
void SlotMachineBase::BetOne() {
    SetPhase(PhaseReady);
    betPerLine_ = betPerLine_ + 1 > maxBetPerLine_ ? 1 : betPerLine_ + 1;
    SetAllCellStates(CellShown);
}

// The lines and bet must be set before the debit, because TotalBetCredits reads them: 9 lines at 5
// credits pass -45 to DebitCredits. CanBetMax has to have approved the price.
void SlotMachineBase::BetMax() {
    linesPlayed_ = maxLines_;
    betPerLine_ = maxBetPerLine_;
    SetPhase(PhaseSpinning);
    DebitCredits(-TotalBetCredits());
    PrepareSpin();
    StartSpin();
    spinStart_ = timeGetTime();
}

void SlotMachineBase::Spin() {
    SetPhase(PhaseSpinning);
    // A free spin is paid from the spin counter and leaves the credit meter alone.
    if (inFreeSpins_) {
        --freeSpinsLeft_;
        ++freeSpinsPlayed_;
    } else {
        UpdateReady();
        DebitCredits(-TotalBetCredits());
    }
    PrepareSpin();
    StartSpin();
    spinStart_ = timeGetTime();
}

// Takes the stake as a negative number and ignores zero or positive ones, so a win cannot be
// credited this way. There is no floor at zero: the guards must have made sure that the meter
// covers the bet.
void SlotMachineBase::DebitCredits(int64_t delta) {
    if (delta < 0) creditMeter_ += delta;
}

// Clears what the last spin left behind before the reels start. OnPrepareSpin runs ahead of the
// resets and OnSpinStarted after them, so code that needs the old paid meter belongs in the first
// and code that sets up new state in the second.
void SlotMachineBase::PrepareSpin() {
    OnPrepareSpin();
    paidMeter_ = 0;
    creditCounter_.state = 0;
    featureStopSoundCount_ = 0;
    showPlayedLines_ = 0;
    wildWin_ = 0;
    // Sounds of the previous win would otherwise run on over the new spin.
    for (int slot : {SampleStinger, SampleWin, SampleWildWin, SampleCreditCounterLoop, SampleCreditCounterEnd})
        if (samples_[slot]) samples_[slot]->Stop();
    spinMessage_ = GetSpinMessage();
    ClearWins();
    OnSpinStarted();
}

// Only jackpot stingers are faded here. The IsFadingOut test matters because UpdateWinCountUp
// calls this again and again while a win shows, and each call would otherwise start the fade anew.
void SlotMachineBase::StopStingerIfJackpot() {
    if ((lastStinger_ == SlotSoundSmallJackpot || lastStinger_ == SlotSoundLargeJackpot) &&
        SampleIsPlaying(samples_[SampleStinger]) && !samples_[SampleStinger]->IsFadingOut())
        samples_[SampleStinger]->FadeOut(StingerFadeMs, -1, FadeEndStop);
}

// Called repeatedly while a win shows. It first moves pendingWin_ to the credit meter in steps,
// then silences the win sounds, and finishes the spin once the wins have been shown and more than
// 2000 ms have passed.
void SlotMachineBase::UpdateWinCountUp() {
    const uint32_t now = timeGetTime();
    // Automatic play pays the whole win at once. Zeroing lastCountUpStep_ opens the step limit
    // below, and setting winsAllShown_ keeps the code further down from restarting stateTimer_.
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        const bool paying = pendingWin_ > 0;
        paidMeter_ += pendingWin_;
        creditMeter_ += pendingWin_;
        pendingWin_ = 0;
        lastCountUpStep_ = 0;
        winsAllShown_ = 1;
        stateTimer_ = 0;
        if (paying) LogCountedUp();
    }
    // Limits the rate of steps. The same limit applies to the closing part, because
    // lastCountUpStep_ is also renewed at the end. Unsigned subtraction keeps the difference right
    // when the millisecond clock wraps.
    if (now - lastCountUpStep_ <= CountUpStepMs) return;
    if (pendingWin_ > 0) {
        // What leaves pendingWin_ goes onto both meters, so no credit is lost between steps: with
        // 40 pending, a step of 5 leaves 35 and raises each meter by 5.
        const int64_t step = CountUpStep(pendingWin_);
        paidMeter_ += step;
        creditMeter_ += step;
        pendingWin_ -= step;
        // Restarting the state timer with each step makes the closing wait count from the last
        // step, not from the start of the win.
        stateTimer_ = lastCountUpStep_ = now;
        if (pendingWin_ == 0) LogCountedUp();
        return;
    }
    if (creditCounter_.state == 1) StopCreditCounterSound();
    StopStingerIfJackpot();
    // Holds the timer at zero age until the winning lines have all been shown, so a small win is
    // not cut short.
    if (!winsAllShown_) stateTimer_ = now;
    // With features switched off the next bet is sent directly, bypassing FinishSpin. If neither
    // automatic mode is on, the win stays until the player acts.
    if (developerMode_ && featuresOff_) {
        if ((instaSpin_ || autoPlay_) && GetTimeInState() > 2000) DoCommand(CommandMaxBet);
    } else if (GetTimeInState() > 2000) {
        FinishSpin();
    }
    lastCountUpStep_ = now;
}

void SlotMachineBase::LogCountedUp() const {
    if (!developerMode_) return;
    // The developers' text check measures the first win a player watches (not one the insta-spin
    // or auto play passes over, nor one under the developer panel), while it stays on show.
    if (!instaSpin_ && !autoPlay_ && !reelStopSlidersOn_) TextAreaRegistry::Request("win shown");
    Platform::LogLine("Dev Mode: win counted up, paid " + std::to_string(paidMeter_) + " credits, credit meter " +
                      std::to_string(creditMeter_));
}

// Pays in one go whatever the count-up has left: if 60 of 100 credits are already counted, the
// remaining 40 are added. With nothing pending it goes straight on to FinishSpin.
void SlotMachineBase::CollectWin() {
    if (pendingWin_ > 0) {
        if (coinSprayMovie_) {
            coinSprayMovie_->Stop();
            coinSprayMovie_->ShowFrame(1);
        }
        if (creditCounter_.state == 1) StopCreditCounterSound();
        StopStingerIfJackpot();
        // During free spins the win is gathered in freeSpinTotal_ instead of the credit meter. The
        // paid meter rises in both cases.
        if (inFreeSpins_) {
            freeSpinTotal_ += pendingWin_;
            winsAllShown_ = 1;
        } else {
            creditMeter_ += pendingWin_;
        }
        paidMeter_ += pendingWin_;
        pendingWin_ = 0;
        // Collected at once, the count-up is over all the same.
        LogCountedUp();
    }
    FinishSpin();
}

// With leaving set, the player goes back to the lobby; otherwise the machine stays open on the
// insert-money panel, as a change of denomination or money world needs.
void SlotMachineBase::CashOut(bool leaving) {
    // Runs before the meter is converted, so that any credits it adds are part of the payout.
    if (leaving) SettleOwedWinnings();
    if (!leaving) {
        SetPhase(PhaseInsertMoney);
        EnableGroup(handPayInput_.get(), false);
        EnableGroup(mainControls_.get(), false);
        EnableGroup(insertMoneyPanel_.get(), true);
    }
    ClearWins();
    SetAllCellStates(CellShown);
    if (seatRecord_) {
        const char* world = moneyWorld_ == DreamWorld ? "Dream World" : "Real World";
        if (developerMode_)
            Platform::LogLine("Dev Mode: cashing out " + std::to_string(creditMeter_) + " credits of " +
                              std::to_string(GetDenominationValue()) + " cents into the " + world);
        // Credits become cents at the current denomination: 250 credits at 25 cents add 6250. Both
        // the denomination and the money world must therefore still be the old ones when this
        // runs.
        seatRecord_->seatBalance += creditMeter_ * GetDenominationValue();
        if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) frames->OnSeatEvent(seatRecord_->seatIndex, 3);
        // The seat holds a working copy of the balance, so it is written back to the matching
        // world and saved right away.
        if (PlayerRoster* roster = Roster()) {
            if (moneyWorld_ == DreamWorld)
                roster->SetCurrentDreamWorldBalance(seatRecord_->seatBalance);
            else
                roster->SetCurrentRealWorldBalance(seatRecord_->seatBalance);
            roster->SaveCurrentPlayer();
        }
        if (developerMode_)
            Platform::LogLine(std::string("Dev Mode: cashed out, ") + world + " balance " +
                              std::to_string(seatRecord_->seatBalance) + " cents");
    }
    // The session is closed while the meters and the bet still hold their last values; they are
    // cleared just after.
    EndStatsSession(leaving);
    creditMeter_ = 0;
    betPerLine_ = 0;
    linesPlayed_ = 0;
    paidMeter_ = 0;
    showPlayedLines_ = 0;
    // Skipped when a switch is already waiting, so that leaving does not ask for a second one.
    if (leaving && events_ && !events_->IsSwitchPending()) PostGameEvent(GameEventSwitchGame, GameIdLobby, 0);
    sessionOpen_ = 0;
}

// The cash-out comes before the index changes, or the credits would be paid at the wrong value:
// 100 credits bought at 5 cents are worth 500 cents, but would pay 2500 at 25 cents. Choosing the
// current denomination again does nothing and keeps the credits.
void SlotMachineBase::ChangeDenomination() {
    if (requestedDenomination_ == denominationIndex_ || !IsValidDenominationIndex(requestedDenomination_)) return;
    CashOut(false);
    if (IsValidDenominationIndex(denominationIndex_))
        DenominationButtonImage(denominationIndex_) = DenominationImageNames[denominationIndex_];
    denominationIndex_ = requestedDenomination_;
    OnDenominationChanged();
    DenominationButtonImage(denominationIndex_) = DenominationSelectedImage(denominationIndex_, moneyWorld_);
}

// The flag waits for the next InsertMoney, which uses and clears it; reopening the panel through
// ResetToInsertMoney clears it as well.
void SlotMachineBase::OnDenominationChanged() {
    newSessionOnInsert_ = 1;
}

// Cashes out before moneyWorld_ flips, so the credits return to the world they came from. Only
// then is the seat loaded with the other world's balance, or 0 without a roster.
void SlotMachineBase::SwitchMoneyWorld() {
    CashOut(false);
    moneyWorld_ = moneyWorld_ == DreamWorld ? RealWorld : DreamWorld;
    if (SettingsClass* settings = GetSettings()) settings->moneyWorld = moneyWorld_;
    if (seatRecord_) {
        PlayerRoster* roster = Roster();
        seatRecord_->seatBalance = !roster ? 0
                                           : (moneyWorld_ == DreamWorld ? roster->GetCurrentDreamWorldBalance()
                                                                        : roster->GetCurrentRealWorldBalance());
        if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) {
            if (moneyWorld_ == DreamWorld)
                frames->ShowDreamWorldAmount(seatRecord_->seatIndex);
            else
                frames->ShowRealWorldAmount(seatRecord_->seatIndex);
            frames->OnSeatEvent(seatRecord_->seatIndex, 3);
        }
    }
    if (IsValidDenominationIndex(denominationIndex_))
        DenominationButtonImage(denominationIndex_) = DenominationSelectedImage(denominationIndex_, moneyWorld_);
    // The old cells are saved before the new strips replace them, so the old picture can fade out
    // while the new one fades in.
    SaveReels();
    LoadReelStrips();
    InitReels();
    FadeOutSavedCells(1000);
    FadeInReelCells(1000);
    stateTimer_ = timeGetTime();
}

// Reopens the panel for adding money. Unlike CashOut(false) it leaves the credit meter, the bet
// and the open session as they are.
void SlotMachineBase::ResetToInsertMoney() {
    newSessionOnInsert_ = 0;
    SetPhase(PhaseInsertMoney);
    EnableGroup(mainControls_.get(), false);
    EnableGroup(insertMoneyPanel_.get(), true);
    ClearWins();
    SetAllCellStates(CellShown);
    paidMeter_ = 0;
    SetAmountText("");
    if (amountBox_) amountBox_->SetFocus();
    if (balanceText_) balanceText_->SetText(FormatMoney64(GetSeatBalance(), MoneyFormatCents));
    showPlayedLines_ = 0;
}

void SlotMachineBase::UpdateInsertMoney() {
    if (denominationSlider_) {
        const int before = denominationSlider_->GetStep();
        denominationSlider_->Update();
        const int after = denominationSlider_->GetStep();
        // A moved slider goes through DoCommand like a button press, so the same guard applies to
        // it.
        if (after != before) {
            requestedDenomination_ = after;
            DoCommand(CommandChangeDenomination);
        }
        // Brings the slider back to the denomination in force, both after a refused change and
        // after one made by another control. The pointer is tested again because a command may
        // have run since the first test.
        if (denominationSlider_ && denominationSlider_->GetStep() != denominationIndex_)
            denominationSlider_->SetStep(denominationIndex_);
    }
    // Keeps the focus on the amount while the panel is open, so that typed digits reach it without
    // a click.
    if (amountBox_ && !amountBox_->HasFocus()) amountBox_->SetFocus();
}

// Opens the charts at the first page, or turns a page if they are already open. The last page
// holds: with 4 pages, index 3 stays 3, and with no pages the index stays 0.
void SlotMachineBase::ShowNextPayChart() {
    if (screen_ == ScreenPayCharts) {
        payChartPage_ = std::min(payChartPage_ + 1, std::max(payChartPages_ - 1, 0));
        return;
    }
    if (StatsManager* stats = GetStatsManager()) stats->SetVisible(false);
    screen_ = ScreenPayCharts;
    EnableGroup(payChartControls_.get(), true);
    EnableGroup(inGameBonusInput_.get(), false);
    EnableGroup(freeSpinInput_.get(), false);
    EnableGroup(mainControls_.get(), false);
    payChartPage_ = 0;
    stateTimer_ = timeGetTime();
}

// Going back from the first page leaves the charts: index 0 becomes -1, is put back to 0, and the
// reels return.
void SlotMachineBase::ShowPreviousPayChart() {
    --payChartPage_;
    if (payChartPage_ < 0) {
        payChartPage_ = 0;
        ExitPayCharts();
    }
}

void SlotMachineBase::ExitPayCharts() {
    screen_ = ScreenReels;
    if (StatsManager* stats = GetStatsManager()) stats->SetVisible(true);
    payChartPage_ = 0;
    // Free spins have their own input group; enabling the main controls there would offer bets in
    // the middle of the feature.
    if (inFreeSpins_)
        EnableGroup(freeSpinInput_.get(), true);
    else
        EnableGroup(mainControls_.get(), true);
    EnableGroup(payChartControls_.get(), false);
    EnableGroup(inGameBonusInput_.get(), false);
}

// Sends the stake in cents: 25 cents on 9 lines at 5 credits gives 1125. The product is 64-bit,
// but the event carries 32 bits, so a stake must fit into that range.
void SlotMachineBase::NotifyBetPlaced() {
    const int64_t cents = GetDenominationValue() * linesPlayed_ * betPerLine_;
    PostGameEvent(GameEventAwardVIPPoints, static_cast<int32_t>(cents), 0);
}

void SlotMachineBase::NotifySpinPlayed() {
    PostGameEvent(GameEventAddToWagerMeter, 12, 0);
}

// Judges the whole credit meter, not the last win, so credits built up over several spins can
// reach the limit too. Insta-spin passes over it to keep running.
bool SlotMachineBase::NeedsHandPay() {
    if (developerMode_ && instaSpin_) return false;
    return creditMeter_ >= HandPayCredits;
}

// Moves no money: it only hands input from the main controls to the hand-pay group. The credits
// stay on the meter, where DrawHandPayTexts reads the amount.
void SlotMachineBase::StartHandPay() {
    SetPhase(featurePhases_.handPay);
    EnableGroup(mainControls_.get(), false);
    EnableGroup(handPayInput_.get(), true);
    if (developerMode_) Platform::LogLine("Dev Mode: hand pay of " + std::to_string(creditMeter_) + " credits");
}
