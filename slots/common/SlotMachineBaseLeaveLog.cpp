// SlotMachineBase: the leave log, one game-log line for each feature leaving settles and one for the
// spin, so that what closing a machine paid can be accounted for from the log (LeaveLedger).
#include "slots/common/SlotMachineBase.h"

#include "app/GameLibraryTables.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The machine's title as the game library shows it; its game id when it has none (a test machine).
std::string MachineTitle(int gameId) {
    for (const auto& row : GameLibraryTables::EditionGames)
        if (row.gameId == gameId) return row.title;
    for (const auto& row : GameLibraryTables::DownloadGames)
        if (row.gameId == gameId) return GameLibraryTables::DownloadTitle(row);
    return "game " + std::to_string(gameId);
}

// A record a feature's end makes of its total (MakeFeatureWin's shape: no line, no count), not a win
// of the reels.
bool IsFeatureRecord(const WinRecord& win) {
    return win.line == -1 && win.count == 0;
}

// The free-spin round's record, as the engine makes it or as a machine remakes it with the same total.
bool IsFreeSpinRecordOf(const WinRecord& win, const WinRecord& round) {
    static const std::string FreeSpinsPaid = "Free Spins Paid:";
    return win == round ||
           (win.amount == round.amount && win.text.compare(0, FreeSpinsPaid.size(), FreeSpinsPaid) == 0);
}

} // namespace

SlotMachineBase::LeaveStep::LeaveStep(SlotMachineBase& machine, const std::string& entry) : machine_(machine) {
    if (machine_.leaveLedger_) machine_.leaveLedger_->OpenStep(entry, machine_.OwedMoney());
}

SlotMachineBase::LeaveStep::~LeaveStep() {
    if (machine_.leaveLedger_) machine_.leaveLedger_->CloseStep(machine_.OwedMoney(), settled_);
}

int64_t SlotMachineBase::OwedMoney() const {
    return creditMeter_ + pendingWin_ + freeSpinTotal_;
}

std::string SlotMachineBase::GetOwedFeatureName() {
    const int phase = phase_;
    if (phase == featurePhases_.inGameBonus || phase == PhaseInGameBonusTriggered || phase == PhaseInGameBonusEnded)
        return "in-game bonus";
    if (phase == featurePhases_.bonusGame || phase == featurePhases_.bonusGameEnded || phase == PhaseBonusGameTriggered)
        return "bonus game";
    if (phase == featurePhases_.extraFeature || phase == PhaseExtraFeatureTriggered) return "extra feature";
    if (inFreeSpins_ || phase == PhaseFreeSpinsTriggered || phase == PhaseFreeSpinsEnded)
        return LeaveLedger::FreeSpinsEntry;
    return "feature";
}

void SlotMachineBase::NoteLeaveChoice(const std::string& choice) {
    if (leaveLedger_) leaveLedger_->AddChoice(choice);
}

void SlotMachineBase::BeginLeaveLedger() {
    leaveLedger_ = std::make_unique<LeaveLedger>(MachineTitle(GetGameId()));
    // Winnings already owed: a win counting up is its spin's (a free spin's goes to the round), the
    // free spins already played are the round's, and a round already ended waits in its record.
    leaveLedger_->AddOwed(inFreeSpins_ ? LeaveLedger::FreeSpinsEntry : LeaveLedger::SpinEntry, pendingWin_);
    leaveLedger_->AddOwed(LeaveLedger::FreeSpinsEntry, freeSpinTotal_);
    leaveFreeSpinRecords_.clear();
    for (const OwedFreeSpinRecord& owed : owedFreeSpinRecords_)
        leaveFreeSpinRecords_.push_back(owed.record);
    leaveLedger_->OpenStep(LeaveLedger::SpinEntry, OwedMoney());
}

void SlotMachineBase::EndLeaveLedger(bool settled) {
    if (!leaveLedger_) return;
    std::vector<int> stops;
    for (int r = 0; r < std::min<int>(reelCount_, MaxReels); ++r)
        stops.push_back((GetReelStop(r) + 1) % StripLength());
    leaveLedger_->SetSpinStops(stops);
    // The leave as a whole is the spin's step: settled when it landed or paid anything.
    while (leaveLedger_->HasOpenStep())
        leaveLedger_->CloseStep(OwedMoney(), settled);
    const std::vector<std::string> lines = leaveLedger_->Lines();
    leaveLedger_.reset();
    leaveFreeSpinRecords_.clear();
    for (const std::string& line : lines)
        Platform::LogLine(line);
}

void SlotMachineBase::NoteLeaveEvaluation(bool spinOwed) {
    if (!leaveLedger_) return;
    int64_t spinOwn = 0;
    for (const WinRecord& win : wins_) {
        const auto round = std::find_if(leaveFreeSpinRecords_.begin(), leaveFreeSpinRecords_.end(),
                                        [&win](const WinRecord& r) { return IsFreeSpinRecordOf(win, r); });
        if (round != leaveFreeSpinRecords_.end()) {
            leaveLedger_->Attribute(LeaveLedger::FreeSpinsEntry, win.amount);
            leaveFreeSpinRecords_.erase(round);
            continue;
        }
        if (spinOwed && !inFreeSpins_ && !IsFeatureRecord(win)) spinOwn += win.amount;
    }
    leaveLedger_->Attribute(LeaveLedger::SpinEntry, spinOwn);
}
