/*
 * Turns GUI events into calls on a slot machine. Each callback receives the machine as an untyped
 * pointer, ignores a null one, and passes on a fixed command, or the event itself for free spin
 * and hand pay input. The plain buttons share one helper that reacts to clicks only, while the
 * money dialogs also accept a key release. Denomination buttons first store the requested index on
 * the machine and then send their command.
 */
#include "slots/common/SlotMachineButtonCallbacks.h"

#include "slots/video/VideoSlotDenominations.h"
#include "slots/common/SlotMachineBase.h"

namespace {

// The pointer must have been registered as a SlotMachineBase pointer, since a cast from void*
// cannot adjust the address of another type.
SlotMachineBase* AsMachine(void* context) {
    return static_cast<SlotMachineBase*>(context);
}

void OnClick(void* context, const GUIEvent& event, int command) {
    if (context && event.eventCode == GUIEventClicked) AsMachine(context)->DoCommand(command);
}

} // namespace

void CashOutButtonCallback(void* machine, GUIEvent event) {
    OnClick(machine, event, CommandCashOut);
}
void PayChartsButtonCallback(void* machine, GUIEvent event) {
    OnClick(machine, event, CommandPayCharts);
}
void SelectLinesButtonCallback(void* machine, GUIEvent event) {
    OnClick(machine, event, CommandSelectLines);
}
void BetOneButtonCallback(void* machine, GUIEvent event) {
    OnClick(machine, event, CommandBetOne);
}
void MaxBetButtonCallback(void* machine, GUIEvent event) {
    OnClick(machine, event, CommandMaxBet);
}
void PlayButtonCallback(void* machine, GUIEvent event) {
    OnClick(machine, event, CommandPlay);
}
void NextPayChartButtonCallback(void* machine, GUIEvent event) {
    OnClick(machine, event, CommandNextPayChart);
}
void PreviousPayChartButtonCallback(void* machine, GUIEvent event) {
    OnClick(machine, event, CommandPreviousPayChart);
}
void ExitPayChartsButtonCallback(void* machine, GUIEvent event) {
    OnClick(machine, event, CommandExitPayCharts);
}
void MoneyWorldButtonCallback(void* machine, GUIEvent event) {
    OnClick(machine, event, CommandSwitchMoneyWorld);
}

// One callback serves the buttons that name a denomination and the two that step up or down. The
// command is sent after every click, even if no name matched.
void DenominationButtonCallback(void* machine, GUIEvent event) {
    if (!machine || event.eventCode != GUIEventClicked) return;
    SlotMachineBase* m = AsMachine(machine);
    bool matched = false;
    for (int i = 0; i < DenominationCount && !matched; ++i) {
        if (event.controlName == DenominationButtonNames[i]) {
            m->SetRequestedDenomination(i);
            matched = true;
        }
    }
    if (!matched) {
        // Steps start from the current index and stop at the ends of the table: increasing at
        // DenominationCount - 1 stays there, and decreasing at 0 stays at 0.
        const int current = m->GetDenominationIndex();
        if (event.controlName == "VideoSlotButtonIncreaseDenomination")
            m->SetRequestedDenomination(current + 1 >= DenominationCount ? DenominationCount - 1 : current + 1);
        else if (event.controlName == "VideoSlotButtonDecreaseDenomination")
            m->SetRequestedDenomination(current - 1 < 0 ? 0 : current - 1);
    }
    m->DoCommand(CommandChangeDenomination);
}

void InsertMoneyDialogButtonCallback(void* machine, GUIEvent event) {
    if (machine && (event.eventCode == GUIEventClicked || event.eventCode == GUIEventKeyReleased))
        AsMachine(machine)->DoCommand(CommandInsertMoneyDialog);
}

void AmountBoxCallback(void* machine, GUIEvent event) {
    if (machine && (event.eventCode == GUIEventClicked || event.eventCode == GUIEventKeyReleased))
        AsMachine(machine)->DoCommand(CommandInsertMoney);
}

// Lets only finished input through, a click or a released button or key, so a single press is not
// reported while it is still held.
void FreeSpinInputCallback(void* machine, GUIEvent event) {
    if (!machine) return;
    if (event.eventCode == GUIEventClicked || event.eventCode == GUIEventLeftReleased ||
        event.eventCode == GUIEventKeyReleased)
        AsMachine(machine)->OnFreeSpinInput(event);
}

// Unlike the other callbacks, this forwards events of every kind, so OnHandPayInput has to do its
// own filtering.
void HandPayInputCallback(void* machine, GUIEvent event) {
    if (machine) AsMachine(machine)->OnHandPayInput(event);
}
