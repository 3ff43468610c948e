// VideoSlotVozovera: construction, the tables into the engine, the line rule, the scatters, the
// triggers, the choice pop-up, the group of pumpkins, the statistics sessions and leaving.
#include "machines/downloads/Vozovera/VideoSlotVozovera.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace T = VideoSlotVozoveraTables;

VideoSlotVozovera::VideoSlotVozovera(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotVozovera::~VideoSlotVozovera() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotVozovera::ResetMachineState() {
    // 20 lines and 3 pay-chart pages, the feature step 0; three rows and strips of 64.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    freeSpinMultiplier_ = T::FreeSpinMultiplier;
    inGameBonusKind_ = KindNone;
    popUpSuppressed_ = 0;
    ClearBonusAward();
    std::fill(&paidCells_[0][0], &paidCells_[0][0] + MaxReels * 6, uint8_t{0});
}

void VideoSlotVozovera::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotVozovera::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotVozovera::LoadFreeSpinReelStrips() {
    VideoSlotMachine::LoadFreeSpinReelStrips();
    CopyReelStrips(T::FreeSpinStrips);
}

int VideoSlotVozovera::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- symbols ---------------------------------------------------------------------------------------------

bool VideoSlotVozovera::IsWild(int symbol) {
    return IsSymbol<T::SymbolWild>(symbol);
}
bool VideoSlotVozovera::IsScatter(int symbol) {
    return IsSymbol<T::SymbolScatter>(symbol);
}
bool VideoSlotVozovera::IsBonusGameSymbol(int symbol) {
    return IsSymbol<T::SymbolScatter>(symbol);
}
bool VideoSlotVozovera::IsFreeSpinSymbol(int symbol) {
    return IsSymbol<T::SymbolScatter>(symbol);
}
bool VideoSlotVozovera::IsInGameBonusSymbol(int symbol) {
    return symbol == GetInGameBonusSymbol();
}
int VideoSlotVozovera::GetWildSymbol() {
    return Symbol<T::SymbolWild>();
}
int VideoSlotVozovera::GetScatterSymbol() {
    return Symbol<T::SymbolScatter>();
}
int VideoSlotVozovera::GetBonusGameSymbol() {
    return Symbol<T::SymbolScatter>();
}
int VideoSlotVozovera::GetFreeSpinSymbol() {
    return Symbol<T::SymbolScatter>();
}
int VideoSlotVozovera::GetInGameBonusSymbol() {
    // The Scatter opens the pop-up in the base game; the Group of Pumpkins is the free spins' own.
    return inFreeSpins_ ? Symbol<T::SymbolGroupOfPumpkins>() : Symbol<T::SymbolScatter>();
}
int VideoSlotVozovera::GetJackpotSymbol() {
    return Symbol<T::SymbolWild>();
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotVozovera::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // Wilds stand in for everything but the Scatter (the walk the wild machines share).
    const LineRun run = RunOfLine(*this, symbols, T::ReelCount);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    bool usedWild = false;
    for (int i = 0; i < run.count && i < static_cast<int>(symbols.size()); ++i)
        usedWild = usedWild || IsWild(symbols[static_cast<size_t>(i)]);
    const int64_t symbolPay = IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    if (walk.symbol != T::SymbolWild && usedWild) wildWin_ = 1; // the symbol paid, with a Wild's help
    if (inFreeSpins_) walk.amount *= freeSpinMultiplier_;
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotVozovera::EvaluateScatters() {
    // The scatters, doubled in free spins.
    AddScatterAnywhereWin(*this, T::SymbolScatter, inFreeSpins_ ? freeSpinMultiplier_ : 1);
    // A patch played out while leaving in its middle is finished first; the patch collected for the
    // spin on the reels is paid with it, once, by a record of its own (the Scatter's count, the total
    // clamped, "Bonus Paid: ").
    if (IsBonusRunning()) PlayBonusAtOnce();
    if (!IsBonusAwarded()) return;
    ClearBonusAward();
    WinRecord bonus;
    bonus.kind = WinKindScatterAnywhere;
    bonus.line = -1;
    bonus.count = CountSymbolOnReels(T::SymbolScatter, false);
    bonus.symbols = {T::SymbolScatter};
    bonus.amount = ClampToWinAmount(bonusGameTotal_);
    bonus.text = "Bonus Paid: " + FormatMoney64(bonusGameTotal_, MoneyFormatUnitsNoSymbol);
    AddWin(bonus);
    if (developerMode_) Platform::LogLine("Dev Mode: Vozovera bonus paid " + std::to_string(bonusGameTotal_));
}

int64_t VideoSlotVozovera::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    // The shared body leaves an awarded patch aside; a patch under way is left aside too, so the
    // evaluation does not play it out.
    const int32_t step = machineState_;
    machineState_ = StepNoFeature;
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    machineState_ = step;
    return total;
}

bool VideoSlotVozovera::CheckInGameBonusTrigger() {
    if (!inFreeSpins_) {
        // The pop-up opens once for its spin: not again when the free spins hand that spin back.
        if (popUpSuppressed_) return false;
        if (CountSymbolOnReels(T::SymbolScatter, false) < 3) return false;
        inGameBonusKind_ = KindChoicePopUp;
        return true;
    }
    if (CountSymbolOnReels(T::SymbolGroupOfPumpkins, false) < 1) return false;
    inGameBonusKind_ = KindGroupPumpkins;
    return true;
}

int VideoSlotVozovera::GetInGameBonusTriggerTime() {
    // The pop-up's Scatters show first; the group of pumpkins starts at once.
    return inGameBonusKind_ == KindChoicePopUp ? GetTriggerShowTime() : 0;
}

void VideoSlotVozovera::OnSpinStarted() {
    if (!inFreeSpins_) popUpSuppressed_ = 0;
    std::fill(&paidCells_[0][0], &paidCells_[0][0] + MaxReels * 6, uint8_t{0});
}

void VideoSlotVozovera::OnFreeSpinsFinishing() {
    popUpSuppressed_ = 1;
}

void VideoSlotVozovera::OnFreeSpinsEnded() {
    RecordFreeSpinRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Vozovera free spins paid " + std::to_string(freeSpinTotal_));
}

void VideoSlotVozovera::EvaluateFreeSpinAtOnce() {
    // A free spin played at once pays its group of pumpkins as its screen would, then its lines and
    // scatters (there is no retrigger).
    if (CountSymbolOnReels(T::SymbolGroupOfPumpkins, false) >= 1) {
        inGameBonusKind_ = KindGroupPumpkins;
        inGameBonusTotal_ = 0;
        DealCellMultipliers();
        PayGroupOfPumpkins();
    }
    EvaluatePaylines();
    EvaluateScatters();
}

// --- the pop-up and the group of pumpkins ------------------------------------------------------------------

void VideoSlotVozovera::StartInGameBonus() {
    if (inGameBonusKind_ == KindChoicePopUp) {
        machineState_ = StepChoosePumpkin;
        chosenPumpkin_ = -1;
        pumpkinPrizes_[0] = PrizeFreeSpins;
        pumpkinPrizes_[1] = PrizePumpkinPatch;
        for (int n = 0; n < T::PopUpSwaps; ++n) {
            const uint32_t i = RandomUInt32() & 1;
            const uint32_t j = RandomUInt32() & 1;
            std::swap(pumpkinPrizes_[i], pumpkinPrizes_[j]);
        }
        if (developerMode_)
            Platform::LogLine(std::string("Dev Mode: Vozovera pop-up triggered: free spins ") +
                              (pumpkinPrizes_[0] == PrizeFreeSpins ? "left" : "right"));
        return;
    }
    if (inGameBonusKind_ != KindGroupPumpkins) return;
    machineState_ = StepGroupPumpkins;
    inGameBonusTotal_ = 0;
    animations_[T::SymbolGroupOfPumpkins].Rewind();
    DealCellMultipliers();
    fadeTween_.SetPosition(0.0f, 0.0f);
    fadeTween_.MoveTo(1.0f, 0.0f, T::PumpkinsFadeMs);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Vozovera pumpkins triggered: " +
                          std::to_string(CountSymbolOnReels(T::SymbolGroupOfPumpkins, false)));
}

void VideoSlotVozovera::DealCellMultipliers() {
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 0; row < 6; ++row) {
            paidCells_[reel][row] = 0;
            cellMultipliers_[reel][row] = T::Multipliers[RandomUInt32() % T::MultiplierDraws];
            if (cellMultiplierTexts_[reel][row])
                cellMultiplierTexts_[reel][row]->SetText(std::to_string(cellMultipliers_[reel][row]) + ":");
        }
}

void VideoSlotVozovera::PayGroupOfPumpkins() {
    int64_t total = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            if (liveReels_[reel].cells[row].symbol != T::SymbolGroupOfPumpkins) continue;
            paidCells_[reel][row] = 1;
            total += static_cast<int64_t>(cellMultipliers_[reel][row]) * linesPlayed_ * betPerLine_;
        }
    inGameBonusTotal_ = total;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = CountSymbolOnReels(T::SymbolGroupOfPumpkins, false);
    win.symbols = {T::SymbolGroupOfPumpkins};
    win.amount = ClampToWinAmount(total);
    win.text = "Pumpkins Paid: " + FormatMoney64(total, MoneyFormatUnitsNoSymbol);
    AddWin(win);
    machineState_ = StepNoFeature;
    if (developerMode_) Platform::LogLine("Dev Mode: Vozovera pumpkins paid " + std::to_string(total));
}

void VideoSlotVozovera::UpdateInGameBonusScreen() {
    const uint32_t now = timeGetTime();
    if (inGameBonusKind_ == KindChoicePopUp) {
        // The developer's insta-spin and auto play choose a pumpkin at random and go on at once.
        if (developerMode_ && (instaSpin_ || autoPlay_) && IsChoiceOpen()) {
            ChooseAtOnce();
            return;
        }
        if (machineState_ == StepRevealChoice) {
            fadeTween_.Update();
            if (fadeTween_.GetProgress() >= 1.0f) {
                machineState_ = StepChoiceShown;
                stateTimer_ = now;
            }
        }
        return;
    }
    if (inGameBonusKind_ != KindGroupPumpkins) return;
    animations_[T::SymbolGroupOfPumpkins].UpdateVideo();
    if (machineState_ != StepGroupPumpkins) return;
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        PayPumpkinsAtOnce();
        return;
    }
    if (fadeTween_.GetProgress() < 1.0f) {
        stateTimer_ = now;
        fadeTween_.Update();
        return;
    }
    if (now - stateTimer_ <= T::PumpkinsPayDelayMs) return;
    PayGroupOfPumpkins();
    EndInGameBonusScreen();
}

void VideoSlotVozovera::EndInGameBonusScreen() {
    if (inGameBonusKind_ != KindChoicePopUp) {
        // The group of pumpkins: back to the reels, the free spin evaluated with its record.
        Base::EndInGameBonusScreen();
        return;
    }
    screen_ = ScreenReels;
    EnableGroup(inGameBonusInput_.get(), false);
    if (chosenPumpkin_ < 0) return;
    if (pumpkinPrizes_[chosenPumpkin_] == PrizeFreeSpins) {
        freeSpinsLeft_ = T::FreeSpinsAwarded;
        if (developerMode_)
            Platform::LogLine("Dev Mode: Vozovera free spins triggered: " + std::to_string(T::FreeSpinsAwarded));
        StartFreeSpinsFromInGameBonus();
        return;
    }
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), false);
    ShowBonusGameTrigger();
    stateTimer_ = timeGetTime();
}

void VideoSlotVozovera::ChoicePopUpInputCallback(void* context, GUIEvent event) {
    if (auto* machine = static_cast<VideoSlotVozovera*>(context)) machine->OnChoicePopUpInput(event);
}

void VideoSlotVozovera::OnChoicePopUpInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    if (inGameBonusKind_ != KindChoicePopUp || screen_ != ScreenInGameBonus) return;
    if (machineState_ == StepChoosePumpkin) {
        const VarnixPoint mouse = GetMousePosition();
        for (int i = 0; i < 2; ++i) {
            const float* r = T::PopUpPumpkinRects[i];
            if (IsPointInRect(mouse.x, mouse.y, r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth,
                              r[3] / PixelBasisHeight)) {
                ChoosePumpkin(i);
                return;
            }
        }
    } else if (machineState_ == StepChoiceShown) {
        popUpSuppressed_ = 1;
        EndInGameBonusScreen();
    }
}

void VideoSlotVozovera::ChoosePumpkin(int pumpkin) {
    machineState_ = StepRevealChoice;
    chosenPumpkin_ = pumpkin;
    fadeTween_.SetPosition(0.0f, 0.0f);
    fadeTween_.MoveTo(1.0f, 0.0f, T::PopUpRevealMs);
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Vozovera pumpkin chosen: ") +
                          (pumpkinPrizes_[pumpkin] == PrizeFreeSpins ? "free spins" : "pumpkin patch"));
}

// --- statistics and leaving ----------------------------------------------------------------------------------

void VideoSlotVozovera::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotVozovera::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotVozovera::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    SwitchMoneyWorldReloadingStats();
}

bool VideoSlotVozovera::IsChoiceOpen() const {
    return inGameBonusKind_ == KindChoicePopUp && machineState_ >= StepChoosePumpkin && machineState_ <= StepChoiceShown;
}

void VideoSlotVozovera::ChooseAtOnce() {
    // Either pumpkin wins a feature: one not chosen yet is chosen at random.
    if (chosenPumpkin_ < 0) ChoosePumpkin(static_cast<int>(RandomUInt32() & 1));
    popUpSuppressed_ = 1;
    EndInGameBonusScreen();
}

void VideoSlotVozovera::PayPumpkinsAtOnce() {
    PayGroupOfPumpkins();
    EndInGameBonusScreen();
}

bool VideoSlotVozovera::PlayOwedFeatureAtOnce() {
    // Leaving (the engine lands a spin still turning and opens a feature whose trigger shows first):
    // each feature goes on at once as the developer's insta-spin takes it: the pop-up's pumpkin
    // chosen at random, a group of pumpkins on show paid; the patch is played out with its picks made
    // at random by the shared bonus body (BonusPaidAtEvaluation). The free spins the pop-up gives are
    // played at once by the engine.
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus) {
        if (IsChoiceOpen()) {
            ChooseAtOnce();
            return true;
        }
        if (inGameBonusKind_ == KindGroupPumpkins && machineState_ == StepGroupPumpkins) {
            PayPumpkinsAtOnce();
            return true;
        }
    }
    return Base::PlayOwedFeatureAtOnce();
}
