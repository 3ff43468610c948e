/*
 * Turns the events a screen posts into changes of host state. Switch and quit events are only
 * recorded here; the deriving frame listener polls the flags and acts on them later, so the screen
 * that posted the event is still alive when the call returns. Menu, forwarding and award events
 * act at once, through borrowed pointers or the player roster, and do nothing when their target is
 * null.
 */
#include "app/GameEventHost.h"

#include <climits>

#include "app/GameFactoryTable.h"
#include "app/PlayerRoster.h"
#include "engine/GameIds.h"
#include "engine/VarnixGUIControl.h"
#include "engine/VarnixGameClass.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/PrizeVaultPick10Class.h"

void GameEventHost::onGameEvent(GameEventCode event, int32_t a, int32_t b) {
    switch (event) {
    case GameEventSwitchGame:
        RequestSwitch(a);
        break;
    case GameEventForwardToGame:
        if (currentGame_)
            currentGame_->OnForwardedGameEvent(b);
        break;
    case GameEventQuit:
        StartQuit();
        break;
    case GameEventShowMenu:
        if (menus_)
            menus_->SetVisible(a != 0);
        break;
    case GameEventEnableMenu:
        // A repeat of the current state makes no call. A value such as 2 matches neither 0 nor 1,
        // so it enables the input again.
        if (menus_ && a != (menus_->IsInputEnabled() ? 1 : 0))
            menus_->SetInputEnabled(a != 0);
        break;
    case GameEventAwardVIPPoints:
        AwardVIPPoints(VIPPointsForWager(a));
        break;
    case GameEventAwardVIPPointsOrNone:
        // Zero earns nothing here, while the event above gives 2 points even for 0 cents.
        AwardVIPPoints(a == 0 ? 0 : VIPPointsForWager(a));
        break;
    case GameEventAddToWagerMeter:
        AddToWagerMeter(a);
        break;
    default:
        break;
    }
}

// The bounds are inclusive: 100 cents give 2 points, 101 give 4, and 100001 or more give 10. Zero
// and negative wagers fall in the lowest band.
int32_t GameEventHost::VIPPointsForWager(int32_t cents) {
    if (cents <= 100)
        return 2;
    if (cents <= 500)
        return 4;
    if (cents <= 2500)
        return 6;
    if (cents <= 10000)
        return 8;
    if (cents <= 100000)
        return 9;
    return 10;
}

void GameEventHost::RequestSwitch(int32_t gameId) {
    // The old screen is torn down before the new one is built, so a request for an id nothing
    // can build would leave the game without a screen: refuse it and stay where we are.
    if (!FindGameFactoryEntry(gameId)) {
        Platform::LogLine("Switch to game id " + std::to_string(gameId) +
                          " refused: no screen is known for it; the current screen stays.");
        return;
    }
    // A second request before the frame ends simply replaces the first.
    switchPending_ = true;
    pendingGameId_ = gameId;
}

void GameEventHost::ClearSwitchRequest() {
    switchPending_ = false;
    pendingGameId_ = 0;
}

void GameEventHost::StartQuit() {
    quitting_ = true;
    quitStartMs_ = timeGetTime();
    // The mask leaves 0 to 3, so the picture is Splash1 to Splash4.
    splashTexture_ =
        "SinglePlayerUlmarch/QuessalySplashScreens/Splash" + std::to_string((RandomUInt32() & 3u) + 1u) + ".jpg";
}

bool GameEventHost::QuitSplashExpired() const {
    // Unsigned subtraction keeps the elapsed time right when the millisecond counter wraps.
    return quitting_ && static_cast<uint32_t>(timeGetTime() - quitStartMs_) > kQuitSplashMs;
}

void GameEventHost::AwardVIPPoints(int32_t points) {
    PlayerRoster* roster = GetPlayerRoster();
    if (!roster)
        return;
    roster->SetCurrentVIPPoints(roster->GetCurrentVIPPoints() + points);
}

void GameEventHost::AddToWagerMeter(int32_t amount) {
    PlayerRoster* roster = GetPlayerRoster();
    if (!roster || !roster->IsCurrentPrizeMeterEnabled())
        return;
    const int32_t before = roster->GetCurrentWagerMeter();
    // Whole steps are compared, not amounts: 2100 plus 200 goes from step 0 to 1 and opens the
    // popup with true, while 4300 plus 5000 goes from 1 to 4 and opens it once, with false.
    const int32_t oldSteps = before / kWagerMeterStep;
    // A meter that would run past the int32 range stops at its top instead of wrapping negative.
    const int64_t sum = static_cast<int64_t>(before) + amount;
    const int32_t after = sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum));
    roster->SetCurrentWagerMeter(after);
    // Read back from the roster, so the value it really holds decides.
    const int32_t newSteps = roster->GetCurrentWagerMeter() / kWagerMeterStep;
    if (newSteps > oldSteps && prizePick_)
        prizePick_->Open(oldSteps < 1);
}

void GameEventHost::ApplyMenuStateForGame(int32_t gameId) {
    if (!menus_)
        return;
    if (gameId == GameIdLobby) {
        menus_->SetInputEnabled(true);
        menus_->SetVisible(true);
    } else if (gameId == GameIdCashier) {
        menus_->SetInputEnabled(false);
        menus_->SetVisible(false);
    }
}
