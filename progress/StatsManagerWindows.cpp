// StatsManager: the slot and table session windows.
#include "progress/StatsManager.h"

#include "engine/GameIds.h"
#include "platform/Clock.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsRecordLayouts.h"
#include "progress/StatsSessionWindow.h"

#include <algorithm>

namespace {

// Defined by exclusion: every id other than the lobby, the prize vault and the poker ids counts as
// a slot, known or not. ShowGameStats therefore also asks for a layout before it reads a slot
// file.
bool IsSlotGame(int gameId) {
    return gameId != GameIdLobby && gameId != GameIdPrizeVault && gameId != GameIdVideoPoker &&
           !IsVideoPokerVariantGame(gameId);
}

} // namespace

BuildStatsPageFunction StatsManager::GetPageFunctionForSlotGame(int gameId) {
    if (!IsSlotGame(gameId)) return nullptr;
    if (const BuildStatsPageFunction page = GetStatsPageFunction(gameId)) return page;
    // Every slot record begins with the common head, so a machine whose own page is not there
    // still shows its common rows.
    return BuildPlainStatsPage;
}

// A known layout decides the size. Without one the session's size is used, but at least the
// head's, because the page functions decode the whole head: a session size of 40 gives 88.
int StatsManager::GetSlotRecordSize(int gameId, int sessionRecordSize) {
    if (const StatsGameLayout* layout = FindStatsGameLayout(gameId)) return layout->recordSize;
    return std::max(sessionRecordSize, static_cast<int>(SlotStatsRecord::Size));
}

// The world is kept so that PrintShownGame merges this session only into the page of the same
// world. The refresh at the end prints the rows at once instead of waiting for refreshMs.
void StatsManager::OpenSlotSessionWindow(int gameId, void* sessionRecord, uint32_t refreshMs, bool dreamWorld,
                                         int recordSize) {
    sessionWorld_ = dreamWorld ? DreamWorld : RealWorld;
    slotWindow_->Open(gameId, sessionRecord, recordSize, refreshMs, timeGetTime());
    // List input follows the manager's visibility, as on the statistics screen.
    if (!managerVisible_) slotWindow_->GetList()->SetInputEnabled(false);
    RefreshSlotSessionWindow();
}

// tableVariant_ must be set before the refresh, which picks the page by it; PrintShownGame also
// compares it with the shown variant.
void StatsManager::OpenTableSessionWindow(int gameId, void* sessionRecord, uint32_t refreshMs, int variantIndex,
                                          int recordSize) {
    sessionWorld_ = RealWorld;
    tableVariant_ = variantIndex;
    tableWindow_->Open(gameId, sessionRecord, recordSize, refreshMs, timeGetTime());
    if (!managerVisible_) tableWindow_->GetList()->SetInputEnabled(false);
    RefreshTableSessionWindow();
}

void StatsManager::RefreshSlotSessionWindow() {
    if (!slotWindow_->IsOpen() || !slotWindow_->GetRecord()) return;
    const int gameId = slotWindow_->GetGameId();
    const BuildStatsPageFunction page = GetPageFunctionForSlotGame(gameId);
    // The page reads a copy sized by GetSlotRecordSize, not the buffer the game passed in.
    const std::vector<uint8_t> record =
        slotWindow_->CopyRecord(GetSlotRecordSize(gameId, slotWindow_->GetRecordSize()));
    // Session rows are white, while the statistics screen prints the same pages in black.
    slotWindow_->Reprint([&](StatsPageLines& lines) {
        if (page) page(record.data(), &lines, 1.0f, 1.0f, 1.0f, 1.0f);
    });
}

void StatsManager::RefreshTableSessionWindow() {
    if (!tableWindow_->IsOpen() || !tableWindow_->GetRecord()) return;
    // Video poker prints the window's variant with the page the poker screen registered for that
    // variant's id; another game, a variant outside 0..5 or no registered page leave it empty.
    const BuildStatsPageFunction page = tableWindow_->GetGameId() == GameIdVideoPoker
                                            ? GetStatsPageFunction(VideoPokerGameOfVariant(tableVariant_))
                                            : nullptr;
    // The size is the poker record's whichever game is open; for another game page is null and the
    // copy is not printed.
    const std::vector<uint8_t> record = tableWindow_->CopyRecord(GetStatsRecordSize(GameIdVideoPoker));
    tableWindow_->Reprint([&](StatsPageLines& lines) {
        if (page) page(record.data(), &lines, 1.0f, 1.0f, 1.0f, 1.0f);
    });
}

void StatsManager::CloseSlotSessionWindow() {
    slotWindow_->Close();
}

void StatsManager::CloseTableSessionWindow() {
    tableWindow_->Close();
}

bool StatsManager::IsSlotSessionWindowOpen() const {
    return slotWindow_->IsOpen();
}

bool StatsManager::IsTableSessionWindowOpen() const {
    return tableWindow_->IsOpen();
}

int StatsManager::GetSlotWindowGameId() const {
    return slotWindow_->GetGameId();
}

int StatsManager::GetTableWindowGameId() const {
    return tableWindow_->GetGameId();
}

const void* StatsManager::GetSlotWindowRecord() const {
    return slotWindow_->GetRecord();
}

const void* StatsManager::GetTableWindowRecord() const {
    return tableWindow_->GetRecord();
}
