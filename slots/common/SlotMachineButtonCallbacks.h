#pragma once
// The callbacks through which the case buttons, the amount box and the input groups of a video
// machine reach it. Each receives the machine as its context and issues one command.
#include "engine/GUIEvent.h"

void CashOutButtonCallback(void* machine, GUIEvent event);
void PayChartsButtonCallback(void* machine, GUIEvent event);
void SelectLinesButtonCallback(void* machine, GUIEvent event);
void BetOneButtonCallback(void* machine, GUIEvent event);
void MaxBetButtonCallback(void* machine, GUIEvent event);
void PlayButtonCallback(void* machine, GUIEvent event);
void NextPayChartButtonCallback(void* machine, GUIEvent event);
void PreviousPayChartButtonCallback(void* machine, GUIEvent event);
void ExitPayChartsButtonCallback(void* machine, GUIEvent event);
void MoneyWorldButtonCallback(void* machine, GUIEvent event);
void DenominationButtonCallback(void* machine, GUIEvent event);
void InsertMoneyDialogButtonCallback(void* machine, GUIEvent event);
void AmountBoxCallback(void* machine, GUIEvent event);
void FreeSpinInputCallback(void* machine, GUIEvent event);
void HandPayInputCallback(void* machine, GUIEvent event);
