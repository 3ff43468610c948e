// SlotMachineBase: input, button states and developer keys.
#include "slots/common/SlotMachineBase.h"

#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "avatar/SeatRecord.h"
#include "engine/GameIds.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/TextAreaRegistry.h"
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
#include "slots/common/SlotMachineBaseInternals.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace SlotMachineBaseInternals;

// Takes the mouse and keyboard events of a machine, decides which of its buttons are live, and
// carries the developer panel and keys. Until loadProgress_ reaches 100 the handlers here answer
// true, which uses the event up. After that a release passes down a chain, developer panel first,
// then VarnixGameClass, then collecting a win, and the first handler to answer true ends it. The
// Is...Enabled tests read the open menu, the enabled input groups, the phase and the meters
// afresh, and UpdateButtonStates copies their answers to the buttons. Clicks and keys that start
// play or turn chart pages go out through DoCommand.
bool SlotMachineBase::MouseMoved(const OIS::MouseEvent& e) {
    if (loadProgress_ < 100) return true;
    return VarnixGameClass::MouseMoved(e);
}

bool SlotMachineBase::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (loadProgress_ < 100) return true;
    return VarnixGameClass::MousePressed(e, id);
}

bool SlotMachineBase::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (loadProgress_ < 100) return true;
    // The developer panel lies over every screen of the machine, a bonus round's input panel
    // included: its check boxes see a click first.
    if (developerMode_ && reelStopSlidersOn_ && HandleDevPanelClick(e, id)) return true;
    if (VarnixGameClass::MouseReleased(e, id)) return true;
    // With the panel open, a release that nothing took stops here, so a click beside the check
    // boxes does not collect or clear the win underneath.
    if (developerMode_ && reelStopSlidersOn_) return true;
    return HandleCollectKey();
}

bool SlotMachineBase::KeyPressed(const OIS::KeyEvent& e) {
    if (loadProgress_ < 100) return true;
    // The developer panel key is the machine's own in developer mode. Shift held as it goes down
    // counts when the key comes up: a hand (or a tool) may let go of Shift first.
    if (developerMode_ && e.key == OIS::KC_GRAVE) {
        // Written on each press of the key, so a press without Shift overwrites what an earlier
        // one left.
        graveWithShift_ = keyboard_ && keyboard_->isModifierDown(OIS::Keyboard::Shift) ? 1 : 0;
        return true;
    }
    return VarnixGameClass::KeyPressed(e);
}

bool SlotMachineBase::KeyReleased(const OIS::KeyEvent& e) {
    if (loadProgress_ < 100) return true;
    // Shift+` opens and closes the developer panel whatever screen has the keys.
    if (HandleDevPanelKey(e)) return true;
    // The base class comes before the machine's own keys: a key it takes neither picks a developer
    // outcome nor collects a win.
    if (VarnixGameClass::KeyReleased(e)) return true;
    if (HandleDeveloperKey(e)) return true;
    // No key code is tested: whichever key is released here collects or clears a win. F8 therefore
    // logs texture memory only when there was nothing to collect.
    if (HandleCollectKey()) return true;
    if (e.key == OIS::KC_F8) {
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LogTextureMemory(true);
    }
    return false;
}

// Switching on also stops a screen shake already running; switching off only clears the flag. The
// panel's check box goes through here rather than flipping the flag itself, to keep that step.
void SlotMachineBase::SetInstaSpin(bool on) {
    instaSpin_ = on ? 1 : 0;
    if (!on) return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->StopScreenShake();
}

bool SlotMachineBase::HandleDevPanelClick(const OIS::MouseEvent&, OIS::MouseButtonID id) {
    if (id != OIS::MB_Left) return true; // the panel swallows the other buttons
    const VarnixPoint mouse = GetMousePosition();
    // Same order as DevCheckY and names: entry i of the three arrays is one check box, so an
    // option must be added or moved in all of them.
    uint8_t* options[4] = {&instaSpin_, &featuresOff_, &stepStops_, &autoPlay_};
    static const char* const names[4] = {"insta-spin", "features off", "step stops", "auto play"};
    for (int i = 0; i < 4; ++i) {
        // The panel's pixel geometry is divided by the pixel basis to match the mouse's units. A
        // left click at pixel (180, 670) misses box 0, which ends at y 661.5, and lands in box 1
        // (669.5 to 694.5), toggling featuresOff_.
        if (IsPointInRect(mouse.x, mouse.y, DevCheckX / PixelBasisWidth, DevCheckY[i] / PixelBasisHeight,
                          DevCheckW / PixelBasisWidth, DevCheckH / PixelBasisHeight)) {
            if (options[i] == &instaSpin_)
                SetInstaSpin(!instaSpin_);
            else
                *options[i] = *options[i] ? 0 : 1;
            Platform::LogLine(std::string("Dev Mode: ") + names[i] + (*options[i] ? " on" : " off"));
            // Insta-spin off between two spins: the machine is ready now, and no phase change says so.
            if (options[i] == &instaSpin_) LogDeveloperReady(developerMode_, instaSpin_, phase_);
            return true;
        }
    }
    // A left click outside the boxes is left to MouseReleased, which offers it to the base class
    // before dropping it.
    return false;
}

bool SlotMachineBase::HandleDevPanelKey(const OIS::KeyEvent& e) {
    if (!developerMode_ || e.key != OIS::KC_GRAVE) return false;
    // Shift counts if it was down at the press or is down now, so the order in which the two keys
    // come up does not matter.
    const bool withShift = graveWithShift_ || (keyboard_ && keyboard_->isModifierDown(OIS::Keyboard::Shift));
    // Cleared before either return, so one press of Shift serves one release.
    graveWithShift_ = 0;
    if (!withShift) return false;
    ShowDevPanel(!reelStopSlidersOn_);
    return true;
}

void SlotMachineBase::ShowDevPanel(bool shown) {
    if (!developerMode_) return;
    reelStopSlidersOn_ = shown ? 1 : 0;
    // The statistics display and the panel take turns: one is hidden while the other is shown.
    if (StatsManager* stats = GetStatsManager()) stats->SetVisible(!reelStopSlidersOn_);
    // Shown, the panel says where the sliders of the machine's reels stand: a drag starts there.
    std::string steps;
    // Goes over MaxReels rather than reelCount_, so a slider beyond the machine's reels is
    // switched on and off too; only those below reelCount_ enter the log line.
    for (int r = 0; r < MaxReels; ++r) {
        if (!reelStopSliders_[r]) continue;
        reelStopSliders_[r]->SetInputEnabled(reelStopSlidersOn_ != 0);
        if (reelStopSlidersOn_) {
            reelStopSliders_[r]->SetStep(GetReelStop(r));
            // Read back from the slider instead of reusing GetReelStop(r), so the remembered step
            // is the one the slider really holds.
            sliderLastStep_[r] = reelStopSliders_[r]->GetStep();
            if (reelStopLabels_[r]) reelStopLabels_[r]->SetText("Reel Stop:" + std::to_string(GetReelStop(r)));
            if (r < reelCount_) steps += " " + std::to_string(sliderLastStep_[r]);
        }
    }
    // The panel covers the machine: a text check asked for what the machine shows (its win) would
    // measure the panel.
    if (reelStopSlidersOn_) TextAreaRegistry::Withdraw();
    if (!reelStopSlidersOn_)
        Platform::LogLine("Dev Mode: developer panel hidden");
    else if (steps.empty())
        Platform::LogLine("Dev Mode: developer panel shown");
    else
        Platform::LogLine("Dev Mode: developer panel shown, sliders at" + steps);
}

bool SlotMachineBase::HandleDeveloperKey(const OIS::KeyEvent& e) {
    const int key = static_cast<int>(e.key);
    // Keys 1 to 6 only choose the outcome, stored as the key code and not as the digit; nothing is
    // armed or spun yet. The range test works because OIS numbers these keys consecutively.
    if (forcedOutcomesAllowed_ && (CanBetMax() || (inFreeSpins_ && HasFreeSpinsLeft())) && key >= OIS::KC_1 &&
        key <= OIS::KC_6) {
        forcedOutcome_ = key;
        return true;
    }
    if (key == OIS::KC_B && forcedOutcomesAllowed_) {
        // Zero means no outcome was chosen, so B alone takes the outcome of key 1. It then arms
        // the choice and bets the maximum in one go.
        if (forcedOutcome_ == 0) forcedOutcome_ = OIS::KC_1;
        forcedOutcomeArmed_ = 1;
        DoCommand(CommandMaxBet);
        return true;
    }
    // The outcome keys above depend on forcedOutcomesAllowed_ alone; developer mode matters only
    // from here on, and OnDevKey is asked only while the panel is open.
    if (!developerMode_) return false;
    if (reelStopSlidersOn_ && OnDevKey(key)) return true;
    return false;
}

void SlotMachineBase::EnableGroup(VarnixInputListener* group, bool enabled) {
    if (group) group->SetInputEnabled(enabled);
}

bool SlotMachineBase::IsGroupEnabled(const VarnixInputListener* group) const {
    // A machine without this group has a null pointer here, which counts as disabled; the button
    // tests rely on that.
    return group && group->IsInputEnabled();
}

bool SlotMachineBase::IsMaxBetEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    // The full maximum bet must be covered: 20 lines at 5 a line need 100 credits. The cast comes
    // before the multiplication so that the product is 64-bit. A win still counting up does not
    // block this button, as it does cashing out.
    return IsGroupEnabled(mainControls_.get()) && creditMeter_ >= static_cast<int64_t>(maxLines_) * maxBetPerLine_ &&
           (phase_ == PhaseReady || phase_ == PhaseShowingWin);
}

bool SlotMachineBase::IsCashOutEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    // While a win is shown, pendingWin_ must have reached 0, so the player cannot cash out with
    // part of the win not yet on the credit meter.
    return IsGroupEnabled(mainControls_.get()) &&
           (phase_ == PhaseReady || (phase_ == PhaseShowingWin && pendingWin_ == 0));
}

bool SlotMachineBase::IsSelectLinesEnabled() {
    return IsCashOutEnabled();
}

bool SlotMachineBase::IsPayChartsEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    // One enabled group out of three is enough, so the charts can also be opened during free spins
    // or from the insert-money panel, provided the reels are on screen and no spin or feature
    // trigger is running.
    const bool anyGroup = IsGroupEnabled(mainControls_.get()) || IsGroupEnabled(freeSpinInput_.get()) ||
                          IsGroupEnabled(insertMoneyPanel_.get());
    return anyGroup && screen_ == ScreenReels && phase_ != PhaseSpinning && phase_ != PhaseFreeSpinsTriggered &&
           phase_ != PhaseInGameBonusTriggered && phase_ != PhaseBonusGameTriggered;
}

bool SlotMachineBase::IsBetOneEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    const int64_t next = betPerLine_ + 1 > 0 ? static_cast<int64_t>(betPerLine_) + 1 : 0;
    // The credits asked for are those of the next bet per line, capped at the maximum: with a
    // maximum of 5, a bet of 3 asks for 4, and a bet of 5 still asks for 5.
    const int64_t needed = std::min<int64_t>(maxBetPerLine_, next);
    return (IsGroupEnabled(mainControls_.get()) && creditMeter_ >= needed && phase_ == PhaseReady) ||
           (phase_ == PhaseShowingWin && pendingWin_ == 0);
}

bool SlotMachineBase::IsPlayEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    // Free-spin input makes Play live without looking at the credit meter or the phase.
    if (IsGroupEnabled(freeSpinInput_.get())) return true;
    const int64_t total = TotalBetCredits();
    // A total bet of 0 would pass the credit test with an empty meter, hence the separate check
    // that it is above 0.
    return IsGroupEnabled(mainControls_.get()) && total > 0 && creditMeter_ >= total &&
           (phase_ == PhaseReady || phase_ == PhaseShowingWin);
}

bool SlotMachineBase::IsPayChartNavigationEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    return IsGroupEnabled(payChartControls_.get()) && screen_ == ScreenPayCharts;
}

bool SlotMachineBase::IsInsertMoneyPanelEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    return IsGroupEnabled(insertMoneyPanel_.get()) && phase_ == PhaseInsertMoney;
}

void SlotMachineBase::UpdateButtonStates() {
    auto set = [](const std::unique_ptr<VarnixButton>& button, bool active) {
        if (button) button->SetActive(active);
    };
    set(caseButtons_[ButtonMaxBet], IsMaxBetEnabled());
    set(caseButtons_[ButtonCashOut], IsCashOutEnabled());
    set(caseButtons_[ButtonPayCharts], IsPayChartsEnabled());
    set(caseButtons_[ButtonSelectLines], IsSelectLinesEnabled());
    set(caseButtons_[ButtonBetOne], IsBetOneEnabled());
    set(caseButtons_[ButtonPlay], IsPlayEnabled());
    // Next goes dead on the last page, index payChartPages_ - 1. Previous stays live on page 0 and
    // goes dead only at a negative index.
    const bool navigation = IsPayChartNavigationEnabled();
    set(caseButtons_[ButtonNextChart], navigation && payChartPage_ != payChartPages_ - 1);
    set(caseButtons_[ButtonPreviousChart], navigation && payChartPage_ >= 0);
    set(caseButtons_[ButtonExitCharts], navigation);
    // One answer serves the whole insert-money panel; the increase and decrease buttons also go
    // dead at the two ends of the denomination list.
    const bool panel = IsInsertMoneyPanelEnabled();
    set(caseButtons_[ButtonDreamWorld], panel);
    set(caseButtons_[ButtonRealWorld], panel);
    for (const auto& button : denominationButtons_)
        set(button, panel);
    set(caseButtons_[ButtonIncreaseDenomination], panel && denominationIndex_ != DenominationCount - 1);
    set(caseButtons_[ButtonDecreaseDenomination], panel && denominationIndex_ != 0);
}

void SlotMachineBase::NotifyMenuEnabled() {
    // The cash-out condition without its open-menu test: calling IsCashOutEnabled here would
    // report the menu as disabled just because it is open.
    const bool on = IsGroupEnabled(mainControls_.get()) &&
                    (phase_ == PhaseReady || (phase_ == PhaseShowingWin && pendingWin_ == 0));
    PostGameEvent(GameEventEnableMenu, on ? 1 : 0, 0);
}

void SlotMachineBase::NotifyMenuVisible() {
    PostGameEvent(GameEventShowMenu, (screen_ == ScreenReels && !inFreeSpins_) ? 1 : 0, 0);
}

void SlotMachineBase::OnFreeSpinInput(GUIEvent event) {
    const std::string& name = event.controlName;
    const int code = event.eventCode;
    if (name == "VideoSlotButtonPaycharts" || name == "VideoSlotButtonNextPayChart" ||
        name == "VideoSlotButtonPreviousPayChart" || name == "VideoSlotButtonExitPayCharts") {
        // Chart buttons act on the click alone, and their other events end here too; otherwise a
        // release over one would fall through and start a spin.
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
    // A digit picks the outcome and returns without spinning, so the choice waits for a later
    // input.
    if (forcedOutcomesAllowed_ && (CanPlay() || (inFreeSpins_ && HasFreeSpinsLeft())) && event.keyCode >= OIS::KC_1 &&
        event.keyCode <= OIS::KC_6) {
        forcedOutcome_ = event.keyCode;
        return;
    }
    // Unlike a digit, B does not return: it arms the outcome and goes on to the Play command
    // below, where HandleDeveloperKey would bet the maximum.
    if (event.keyCode == OIS::KC_B && forcedOutcomesAllowed_ && CanPlay()) {
        if (forcedOutcome_ == 0) forcedOutcome_ = OIS::KC_1;
        forcedOutcomeArmed_ = 1;
    }
    DoCommand(CommandPlay);
}

// Works in two stages. While a win can be collected, the input collects it; once pendingWin_ is 0
// and the win is still on show, the next input ends the show. False means there was nothing to do,
// and the caller may use the input otherwise.
bool SlotMachineBase::HandleCollectKey() {
    if (CanCollect()) {
        DoCommand(CommandCollect);
        return true;
    }
    if (phase_ == PhaseShowingWin && pendingWin_ == 0) {
        if (SampleIsPlaying(samples_[SampleStinger])) samples_[SampleStinger]->FadeOut(StingerFadeMs, -1, FadeEndStop);
        // In free spins, or with insta-spin or auto play on, the input only marks the wins as
        // shown and leaves the phase alone, so the machine is not put back to ready in the middle
        // of a run.
        if (inFreeSpins_ || (developerMode_ && (instaSpin_ || autoPlay_))) {
            winsAllShown_ = 1;
            return true;
        }
        // Asked before the wins are cleared: if an extra feature starts, the input is used up and
        // the return to ready below is skipped.
        if (CheckExtraFeatureTrigger()) return true;
        SetPhase(PhaseReady);
        ClearWins();
        SetAllCellStates(CellShown);
        paidMeter_ = 0;
        return true;
    }
    return false;
}

void SlotMachineBase::RefreshDenominationButtons() {
    for (bool& hover : denominationHover_)
        hover = false;
    for (int i = 0; i < DenominationCount; ++i) {
        // A button under the mouse borrows the selected image; leaving it restores the plain one
        // unless it is the current denomination. With index 2 chosen and the mouse over 4, both
        // show as selected.
        const bool over = denominationButtons_[i] && denominationButtons_[i]->IsMouseOver();
        denominationHover_[i] = over;
        if (over)
            DenominationButtonImage(i) = DenominationSelectedImage(i, moneyWorld_);
        else if (i != denominationIndex_)
            DenominationButtonImage(i) = DenominationImageNames[i];
    }
    // The index is checked before it is used to pick an image, and the current denomination keeps
    // its selected look wherever the mouse is.
    if (IsValidDenominationIndex(denominationIndex_))
        DenominationButtonImage(denominationIndex_) = DenominationSelectedImage(denominationIndex_, moneyWorld_);
}

void SlotMachineBase::OnHandPayInput(GUIEvent event) {
    // Acts on a left-button or key release only, so the press and click events of the same input
    // do not cash out as well.
    if (event.eventCode != GUIEventLeftReleased && event.eventCode != GUIEventKeyReleased) return;
    CashOut(false);
    sessionOpen_ = 0;
}
