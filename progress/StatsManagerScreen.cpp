// StatsManager: the statistics screen (game list, paging, worlds, reset).
#include "progress/StatsManager.h"

#include "engine/GameIds.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixTextListArea.h"
#include "engine/VarnixToggleButton.h"
#include "platform/Log.h"
#include "progress/PrizeVaultSaveRecord.h"
#include "progress/StatsListPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "progress/StatsSessionWindow.h"

#include <algorithm>
#include <array>

namespace {

// Opaque black as r, g, b, a, the text colour PrintShownGame passes to the page functions.
constexpr float Black[4] = {0.0f, 0.0f, 0.0f, 1.0f};

} // namespace

// Categories 1 and 2 and the poker variants have no Dream World. The Dream World button and
// ShowAdjacentGame both consult this before switching to it.
bool StatsManager::HasDreamWorld(int gameId) {
    const int category = GetGameCategory(gameId);
    return category != 1 && category != 2 && !IsVideoPokerVariantGame(gameId);
}

// --- the game list ------------------------------------------------------------------------------------

void StatsManager::BuildGameList() {
    const std::array<bool, PrizeVaultSaveRecord::LockableMachines> unlocked =
        PrizeVaultSaveRecord::ReadUnlockFlags(*this, CurrentPlayerId());
    uint8_t flags[PrizeVaultSaveRecord::LockableMachines] = {};
    for (size_t i = 0; i < unlocked.size(); ++i)
        flags[i] = unlocked[i] ? 1 : 0;
    gameList_ = SelectStatsGameList(catalogue_.isInLibrary, flags);
}

// Returns 0 for an empty list, unlike the next and previous lookups, which return -1.
// ShowAdjacentGame uses the difference to tell an unlisted game from having nothing to show.
int StatsManager::GetFirstListedGame() {
    return gameList_.empty() ? 0 : gameList_.front();
}

// Wraps at the end: with games 5, 9 and 12 listed, 9 gives 12 and 12 gives 5. A shownGame_ of -1
// gives the first game, and a game absent from the list gives -1.
int StatsManager::GetNextListedGame() const {
    if (gameList_.empty()) return -1;
    if (shownGame_ == -1) return gameList_.front();
    const auto it = std::find(gameList_.begin(), gameList_.end(), shownGame_);
    if (it == gameList_.end()) return -1;
    return std::next(it) == gameList_.end() ? gameList_.front() : *std::next(it);
}

int StatsManager::GetPreviousListedGame() const {
    if (gameList_.empty()) return -1;
    if (shownGame_ == -1) return gameList_.front();
    const auto it = std::find(gameList_.begin(), gameList_.end(), shownGame_);
    if (it == gameList_.end()) return -1;
    return it == gameList_.begin() ? gameList_.back() : *std::prev(it);
}

std::string StatsManager::GetShownGameTitle() const {
    return catalogue_.gameTitle ? catalogue_.gameTitle(shownGame_) : std::string();
}

// --- showing a game -----------------------------------------------------------------------------------

void StatsManager::ShowGameStats(int gameId, int) {
    ShowGameStats(gameId);
}

// Reads the game's file for the current player into storedRecord_ and reprints the page. The world
// comes from shownWorld_, so callers set that first; a poker variant overrides it with the Real
// World.
void StatsManager::ShowGameStats(int gameId) {
    storedRecord_.clear();
    storedRecord_.shrink_to_fit();
    if (IsVideoPokerVariantGame(gameId)) {
        // One Real World file holds all six variants.
        const int size = GetStatsRecordSize(GameIdVideoPoker);
        // The zero fill matters because the outcome of ReadStats is not looked at here: bytes it
        // does not write stay 0.
        storedRecord_.assign(static_cast<size_t>(size), 0);
        ReadStats(GameIdVideoPoker, CurrentPlayerId(), storedRecord_.data(), size, false);
        // ShowAdjacentGame compares the world before and after this call to notice the change; the
        // toggle buttons are not updated here.
        shownWorld_ = RealWorld;
    } else if (GetPageFunctionForSlotGame(gameId) && FindStatsGameLayout(gameId)) {
        const int size = GetStatsRecordSize(gameId);
        storedRecord_.assign(static_cast<size_t>(size), 0);
        ReadStats(gameId, CurrentPlayerId(), storedRecord_.data(), size, shownWorld_ == DreamWorld);
    }
    // Any other id has no statistics page: the screen opens on an empty page.
    shownGame_ = gameId;
    // RefreshStatsScreen keeps whatever scroll position it finds, so the reset to the top has to
    // come before it.
    screenList_->SetScrollPosition(0.0f);
    RefreshStatsScreen();
    screenControls_.SetInputEnabled(managerVisible_);
    screenOpen_ = true;
    Platform::LogLine("Statistics: showing game id " + std::to_string(gameId) +
                      (shownWorld_ == DreamWorld ? " (Dream World)" : " (Real World)"));
}

// Session counts are merged into a temporary copy, never into storedRecord_, so refreshing
// repeatedly does not add the same spins twice. The session must belong to the game on show, and
// to the same poker variant or the same slot world.
void StatsManager::PrintShownGame(StatsPageLines& page) const {
    if (storedRecord_.empty()) return;
    const int variant = VideoPokerVariantOfGame(shownGame_);
    if (variant >= 0) {
        // The page the poker screen registered for this variant's id; none registered, none shown.
        const BuildStatsPageFunction print = GetStatsPageFunction(shownGame_);
        if (!print) return;
        std::vector<uint8_t> record = storedRecord_;
        if (tableWindow_->GetGameId() == GameIdVideoPoker && tableWindow_->GetRecord() && tableVariant_ == variant) {
            const std::vector<uint8_t> session = tableWindow_->CopyRecord(static_cast<int>(record.size()));
            MergeStatsForGame(GameIdVideoPoker, record.data(), session.data());
        }
        print(record.data(), &page, Black[0], Black[1], Black[2], Black[3]);
        return;
    }
    const BuildStatsPageFunction print = GetPageFunctionForSlotGame(shownGame_);
    if (!print) return;
    if (slotWindow_->GetGameId() == shownGame_ && slotWindow_->GetRecord() && sessionWorld_ == shownWorld_) {
        std::vector<uint8_t> merged = storedRecord_;
        const std::vector<uint8_t> session = slotWindow_->CopyRecord(static_cast<int>(merged.size()));
        MergeStatsForGame(shownGame_, merged.data(), session.data());
        print(merged.data(), &page, Black[0], Black[1], Black[2], Black[3]);
        return;
    }
    print(storedRecord_.data(), &page, Black[0], Black[1], Black[2], Black[3]);
}

void StatsManager::RefreshStatsScreen() {
    // The list is cleared and refilled below, so the position is saved first and put back last.
    const float scroll = screenList_->GetScrollPosition();
    StatsListPageLines page(screenList_.get());
    page.Clear();
    PrintShownGame(page);
    screenList_->SetScrollPosition(scroll);
}

// --- the screen's controls ----------------------------------------------------------------------------

void StatsManager::OnScreenEventCallback(void* context, GUIEvent event) {
    if (context) static_cast<StatsManager*>(context)->OnScreenEvent(event);
}

void StatsManager::SetWorldToggles(bool realWorld) {
    realWorldButton_->SetChecked(realWorld);
    dreamWorldButton_->SetChecked(!realWorld);
}

// Pages forward or back and carries the world choice along. Example: from a Dream World slot page
// to poker, ShowGameStats forces the Real World, so the flag is set; paging on to a slot with a
// Dream World clears it and shows that world again. Another poker variant in between leaves the
// flag set.
void StatsManager::ShowAdjacentGame(bool next) {
    // Taken before ShowGameStats runs, which overwrites shownGame_ and may change shownWorld_.
    const int fromGame = shownGame_;
    const int fromWorld = shownWorld_;
    const bool leftGameWithoutDreamWorld = !HasDreamWorld(fromGame);
    int target = next ? GetNextListedGame() : GetPreviousListedGame();
    // A shown game that is no longer listed (the list was rebuilt since) pages to the first one.
    if (target == -1) target = GetFirstListedGame();
    if (target <= 0) return;
    ShowGameStats(target);
    if (dreamWorldRemembered_ && leftGameWithoutDreamWorld && HasDreamWorld(target)) {
        // Back from a Real-World-only game to one with both worlds: the Dream World page returns.
        dreamWorldRemembered_ = false;
        SetWorldToggles(false);
        shownWorld_ = DreamWorld;
        // The first call loaded the Real World record, so the game is loaded again now that
        // shownWorld_ has changed.
        ShowGameStats(target);
    }
    if (fromWorld == DreamWorld && shownWorld_ == RealWorld) {
        // The new game forced the Real World; remember to return to the Dream World.
        dreamWorldRemembered_ = true;
        SetWorldToggles(true);
    }
}

void StatsManager::OnScreenEvent(const GUIEvent& event) {
    if (event.eventCode != GUIEventClicked) return;
    const std::string& name = event.controlName;
    if (name == CloseButtonName) {
        screenOpen_ = false;
        screenControls_.SetInputEnabled(false);
        storedRecord_.clear();
        storedRecord_.shrink_to_fit();
    } else if (name == ResetButtonName) {
        // A video poker variant resets the one file of all six variants.
        const bool poker = IsVideoPokerVariantGame(shownGame_);
        DeleteStats(poker ? static_cast<int>(GameIdVideoPoker) : shownGame_, CurrentPlayerId(),
                    !poker && shownWorld_ == DreamWorld);
        // Reading again after the delete rebuilds the page. An open session that matches the page
        // is still merged in by PrintShownGame, so the rows need not all be zero.
        ShowGameStats(shownGame_);
    } else if (name == LeftArrowButtonName || name == RightArrowButtonName) {
        ShowAdjacentGame(name == RightArrowButtonName);
    } else if (name == RealWorldButtonName) {
        // A click on the world already shown reloads nothing. Otherwise shownWorld_ changes before
        // ShowGameStats, which picks the file by it.
        if (shownWorld_ == DreamWorld) {
            SetWorldToggles(true);
            shownWorld_ = RealWorld;
            ShowGameStats(shownGame_);
        }
    } else if (name == DreamWorldButtonName) {
        if (HasDreamWorld(shownGame_) && shownWorld_ == RealWorld) {
            SetWorldToggles(false);
            shownWorld_ = DreamWorld;
            ShowGameStats(shownGame_);
        }
    }
}
