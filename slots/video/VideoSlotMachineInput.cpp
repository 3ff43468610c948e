// VideoSlotMachine: input, button states and input groups.
#include "slots/video/VideoSlotMachine.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixUserInputHandler.h"
#include "progress/StatsManager.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotMachineInternals.h"

#include <algorithm>
#include <string>

using namespace VideoSlotInternals;

// Until loading reaches 100 the event is reported as handled and goes no further. The other mouse
// and key handlers start with the same guard.
bool VideoSlotMachine::MouseMoved(const OIS::MouseEvent& e) {
    if (loadProgress_ < 100) return true;
    return VarnixGameClass::MouseMoved(e);
}

bool VideoSlotMachine::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (loadProgress_ < 100) return true;
    return VarnixGameClass::MousePressed(e, id);
}

// The base class gets the release first. With the developer sliders on, the panel takes whatever
// is left, so a click there cannot collect a win.
bool VideoSlotMachine::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (loadProgress_ < 100) return true;
    if (VarnixGameClass::MouseReleased(e, id)) return true;
    if (developerMode_ && reelStopSlidersOn_) return HandleDevPanelClick(e, id);
    return HandleCollectKey();
}

bool VideoSlotMachine::KeyPressed(const OIS::KeyEvent& e) {
    if (loadProgress_ < 100) return true;
    // The developer panel key is the machine's own in developer mode.
    if (developerMode_ && e.key == OIS::KC_GRAVE) return true;
    return VarnixGameClass::KeyPressed(e);
}

// Tries the handlers in order and stops at the first that takes the key. Collecting comes before
// F8, so F8 logs texture memory only when there was nothing to collect or dismiss.
bool VideoSlotMachine::KeyReleased(const OIS::KeyEvent& e) {
    if (loadProgress_ < 100) return true;
    if (VarnixGameClass::KeyReleased(e)) return true;
    if (HandleDeveloperKey(e)) return true;
    if (HandleCollectKey()) return true;
    if (e.key == OIS::KC_F8) {
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LogTextureMemory(true);
    }
    return false;
}

// Returns true even when no box was hit, which keeps stray clicks and other buttons from reaching
// the collect step.
bool VideoSlotMachine::HandleDevPanelClick(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (id != OIS::MB_Left) return true;
    const VarnixPoint mouse = GetMousePosition();
    uint8_t* options[4] = {&instaSpin_, &featuresOff_, &stepStops_, &autoPlay_};
    for (int i = 0; i < 4; ++i) {
        // Box positions are pixels of the design size; dividing by that size gives screen
        // fractions to compare with the mouse position.
        if (IsPointInRect(mouse.x, mouse.y, DevCheckX / PixelBasisWidth, DevCheckY[i] / PixelBasisHeight,
                          DevCheckW / PixelBasisWidth, DevCheckH / PixelBasisHeight)) {
            *options[i] = *options[i] ? 0 : 1;
            break;
        }
    }
    return true;
}

bool VideoSlotMachine::HandleDeveloperKey(const OIS::KeyEvent& e) {
    const int key = static_cast<int>(e.key);
    // The key code is stored, not the digit. In OIS the key 1 has code 2, so pressing 3 stores 4,
    // and 0 is free to mean that nothing was chosen.
    if (forcedOutcomesAllowed_ && (CanBetMax() || (inFreeSpins_ && HasFreeSpinsLeft())) && key >= OIS::KC_1 &&
        key <= OIS::KC_6) {
        forcedOutcome_ = key;
        return true;
    }
    // Sits above the developer mode test, so it depends on forcedOutcomesAllowed_ alone. The
    // outcome is armed before the bet because the command may start the spin.
    if (key == OIS::KC_B && forcedOutcomesAllowed_) {
        if (forcedOutcome_ == 0) forcedOutcome_ = OIS::KC_1;
        forcedOutcomeArmed_ = 1;
        DoCommand(CommandMaxBet);
        return true;
    }
    if (!developerMode_) return false;
    if (key == OIS::KC_GRAVE && keyboard_ && keyboard_->isModifierDown(OIS::Keyboard::Shift)) {
        reelStopSlidersOn_ = reelStopSlidersOn_ ? 0 : 1;
        if (StatsManager* stats = GetStatsManager()) stats->SetVisible(!reelStopSlidersOn_);
        for (int r = 0; r < MaxReels; ++r) {
            if (!reelStopSliders_[r]) continue;
            reelStopSliders_[r]->SetInputEnabled(reelStopSlidersOn_ != 0);
            if (reelStopSlidersOn_) {
                // Opening the panel copies each reel's stop into its slider and remembers the
                // step, so that showing the sliders does not itself move a reel.
                reelStopSliders_[r]->SetStep(liveReels_[r].stop);
                sliderLastStep_[r] = reelStopSliders_[r]->GetStep();
                if (reelStopLabels_[r]) reelStopLabels_[r]->SetText("Reel Stop:" + std::to_string(liveReels_[r].stop));
            }
        }
        return true;
    }
    if (reelStopSlidersOn_ && OnDevKey(key)) return true;
    return false;
}

// A group that was not created is skipped, so callers can pass a null pointer.
void VideoSlotMachine::EnableGroup(VarnixInputListener* group, bool enabled) {
    if (group) group->SetInputEnabled(enabled);
}

bool VideoSlotMachine::IsGroupEnabled(const VarnixInputListener* group) const {
    return group && group->IsInputEnabled();
}

// Needs credits for the full bet: 20 lines at 5 each need 100. The cast makes the product 64-bit.
// A win still counting up does not block this button, unlike cashing out.
bool VideoSlotMachine::IsMaxBetEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    return IsGroupEnabled(mainControls_.get()) && creditMeter_ >= static_cast<int64_t>(maxLines_) * maxBetPerLine_ &&
           (phase_ == PhaseReady || phase_ == PhaseShowingWin);
}

// During a win the button waits until pendingWin_ is 0, so cashing out cannot begin with part of
// the win uncounted.
bool VideoSlotMachine::IsCashOutEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    return IsGroupEnabled(mainControls_.get()) &&
           (phase_ == PhaseReady || (phase_ == PhaseShowingWin && pendingWin_ == 0));
}

bool VideoSlotMachine::IsSelectLinesEnabled() {
    return IsCashOutEnabled();
}

// One enabled group out of three is enough, so charts can also be opened during free spins or
// before money is inserted, but not while reels spin or one of the listed triggers is on display.
bool VideoSlotMachine::IsPayChartsEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    const bool anyGroup = IsGroupEnabled(mainControls_.get()) || IsGroupEnabled(freeSpinInput_.get()) ||
                          IsGroupEnabled(insertMoneyPanel_.get());
    return anyGroup && screen_ == ScreenReels && phase_ != PhaseSpinning && phase_ != PhaseFreeSpinsTriggered &&
           phase_ != PhaseInGameBonusTriggered && phase_ != PhaseBonusGameTriggered;
}

bool VideoSlotMachine::IsBetOneEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    const int64_t next = betPerLine_ + 1 > 0 ? static_cast<int64_t>(betPerLine_) + 1 : 0;
    // The next bet is capped at the maximum: with a cap of 5, a bet of 3 needs 4 credits and a bet
    // of 5 needs 5.
    const int64_t needed = std::min<int64_t>(maxBetPerLine_, next);
    return (IsGroupEnabled(mainControls_.get()) && creditMeter_ >= needed && phase_ == PhaseReady) ||
           (phase_ == PhaseShowingWin && pendingWin_ == 0);
}

bool VideoSlotMachine::IsPlayEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    // An enabled free-spin group is enough by itself; credits and phase are not checked, since
    // these spins take no bet.
    if (IsGroupEnabled(freeSpinInput_.get())) return true;
    const int64_t total = TotalBetCredits();
    // The test for a total above zero keeps an empty bet from passing with an empty credit meter.
    return IsGroupEnabled(mainControls_.get()) && total > 0 && creditMeter_ >= total &&
           (phase_ == PhaseReady || phase_ == PhaseShowingWin);
}

bool VideoSlotMachine::IsPayChartNavigationEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    return IsGroupEnabled(payChartControls_.get()) && screen_ == ScreenPayCharts;
}

bool VideoSlotMachine::IsInsertMoneyPanelEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    return IsGroupEnabled(insertMoneyPanel_.get()) && phase_ == PhaseInsertMoney;
}

// Works out every button again from the current state each frame, so other code need not switch
// buttons when the phase changes. Buttons that do not exist are skipped.
void VideoSlotMachine::UpdateButtonStates() {
    auto set = [](const std::unique_ptr<VarnixButton>& button, bool active) {
        if (button) button->SetActive(active);
    };
    set(caseButtons_[ButtonMaxBet], IsMaxBetEnabled());
    set(caseButtons_[ButtonCashOut], IsCashOutEnabled());
    set(caseButtons_[ButtonPayCharts], IsPayChartsEnabled());
    set(caseButtons_[ButtonSelectLines], IsSelectLinesEnabled());
    set(caseButtons_[ButtonBetOne], IsBetOneEnabled());
    set(caseButtons_[ButtonPlay], IsPlayEnabled());
    // Next goes off on the last page, and previous goes off once the page number is negative.
    const bool navigation = IsPayChartNavigationEnabled();
    set(caseButtons_[ButtonNextChart], navigation && payChartPage_ != payChartPages_ - 1);
    set(caseButtons_[ButtonPreviousChart], navigation && payChartPage_ >= 0);
    set(caseButtons_[ButtonExitCharts], navigation);
    // The denomination arrows also stop at the two ends of the list, so the index cannot be
    // stepped out of range from here.
    const bool panel = IsInsertMoneyPanelEnabled();
    set(caseButtons_[ButtonDreamWorld], panel);
    set(caseButtons_[ButtonRealWorld], panel);
    for (const auto& button : denominationButtons_)
        set(button, panel);
    set(caseButtons_[ButtonIncreaseDenomination], panel && denominationIndex_ != DenominationCount - 1);
    set(caseButtons_[ButtonDecreaseDenomination], panel && denominationIndex_ != 0);
}

// The menu follows the same phase rule as cashing out, but it does not ask whether the menu is
// open.
void VideoSlotMachine::NotifyMenuEnabled() {
    const bool on = IsGroupEnabled(mainControls_.get()) &&
                    (phase_ == PhaseReady || (phase_ == PhaseShowingWin && pendingWin_ == 0));
    PostGameEvent(GameEventEnableMenu, on ? 1 : 0, 0);
}

void VideoSlotMachine::NotifyMenuVisible() {
    PostGameEvent(GameEventShowMenu, (screen_ == ScreenReels && !inFreeSpins_) ? 1 : 0, 0);
}

// Pay chart buttons are sorted out first and always return, so pressing one never starts a spin.
// Other accepted input ends in a play command, unless it just chose a forced outcome.
void VideoSlotMachine::OnFreeSpinInput(GUIEvent event) {
    const std::string& name = event.controlName;
    const int code = event.eventCode;
    if (name == "VideoSlotButtonPaycharts" || name == "VideoSlotButtonNextPayChart" ||
        name == "VideoSlotButtonPreviousPayChart" || name == "VideoSlotButtonExitPayCharts") {
        if (code != GUIEventClicked) return;
        if (name == "VideoSlotButtonPaycharts")
            DoCommand(CommandPayCharts);
        else if (name == "VideoSlotButtonNextPayChart")
            DoCommand(CommandNextPayChart);
        else if (name == "VideoSlotButtonPreviousPayChart")
            DoCommand(CommandPreviousPayChart);
        else
            DoCommand(CommandExitPayCharts);
        return;
    }
    if (code != GUIEventClicked && code != GUIEventLeftReleased && code != GUIEventKeyReleased) return;
    if (forcedOutcomesAllowed_ && (CanPlay() || (inFreeSpins_ && HasFreeSpinsLeft())) && event.keyCode >= OIS::KC_1 &&
        event.keyCode <= OIS::KC_6) {
        forcedOutcome_ = event.keyCode;
        return;
    }
    // There is no return here: the play command below follows, with the outcome already armed.
    if (event.keyCode == OIS::KC_B && forcedOutcomesAllowed_ && CanPlay()) {
        if (forcedOutcome_ == 0) forcedOutcome_ = OIS::KC_1;
        forcedOutcomeArmed_ = 1;
    }
    DoCommand(CommandPlay);
}

// Collects if possible, and otherwise dismisses a fully counted win. A false result means the
// input had no use here and the caller may try something else.
bool VideoSlotMachine::HandleCollectKey() {
    if (CanCollect()) {
        DoCommand(CommandCollect);
        return true;
    }
    if (phase_ == PhaseShowingWin && pendingWin_ == 0) {
        if (SampleIsPlaying(samples_[SampleStinger])) samples_[SampleStinger]->FadeOut(StingerFadeMs, -1, FadeEndStop);
        // In free spins and automatic play the win is not cleared. Marking it as shown lets the
        // count-up's waiting time run out, and the next spin then follows by itself.
        if (inFreeSpins_ || (developerMode_ && (instaSpin_ || autoPlay_))) {
            winsAllShown_ = 1;
            return true;
        }
        // The input is used up but the phase stays, because returning to ready here would skip the
        // extra feature that is due.
        if (CheckExtraFeatureTrigger()) return true;
        SetPhase(PhaseReady);
        ClearWins();
        SetAllCellStates(CellShown);
        paidMeter_ = 0;
        return true;
    }
    return false;
}

// Chooses each button's image from hover and selection. The selected one is written last, so it
// keeps its selected image with or without the mouse over it.
void VideoSlotMachine::RefreshDenominationButtons() {
    for (bool& hover : denominationHover_)
        hover = false;
    for (int i = 0; i < DenominationCount; ++i) {
        const bool over = denominationButtons_[i] && denominationButtons_[i]->IsMouseOver();
        denominationHover_[i] = over;
        if (over)
            textureNames_[TexDenominationButtonFirst + i] = DenominationSelectedImage(i, moneyWorld_);
        else if (i != denominationIndex_)
            textureNames_[TexDenominationButtonFirst + i] = DenominationImageNames[i];
    }
    // The check prevents a write outside the texture names when no valid denomination is set.
    if (IsValidDenominationIndex(denominationIndex_))
        textureNames_[TexDenominationButtonFirst + denominationIndex_] =
            DenominationSelectedImage(denominationIndex_, moneyWorld_);
}

// Reacts to a release, not a press or click event. The cash-out runs while the session is still
// marked open, and the mark is cleared afterwards.
void VideoSlotMachine::OnHandPayInput(GUIEvent event) {
    if (event.eventCode != GUIEventLeftReleased && event.eventCode != GUIEventKeyReleased) return;
    CashOut(false);
    sessionOpen_ = 0;
}
