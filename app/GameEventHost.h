#pragma once
// The event side of the frame listener: what each game event posted by a screen does, and the
// bookkeeping of a requested screen switch. The frame listener derives from it and carries the
// switch out at the end of the frame; keeping the rules here lets them run without a window.
#include "engine/VarnixGameEventListener.h"

#include <cstdint>
#include <string>

class VarnixGameClass;
class VarnixGUIControl;
class PrizeVaultPick10Class;

class GameEventHost : public VarnixGameEventListener {
public:
    static constexpr int32_t kWagerMeterStep = 2200;
    static constexpr uint32_t kQuitSplashMs = 10000;

    GameEventHost() = default;
    ~GameEventHost() override = default;

    void onGameEvent(GameEventCode event, int32_t a, int32_t b) override;
    bool IsSwitchPending() override { return switchPending_; }

    // VIP points for a wager of `cents` (game event 8).
    static int32_t VIPPointsForWager(int32_t cents);

    // What the frame listener owns and the events act on; any may be null.
    void SetCurrentGame(VarnixGameClass* game) { currentGame_ = game; }
    VarnixGameClass* GetCurrentGame() const { return currentGame_; }
    void SetMenus(VarnixGUIControl* menus) { menus_ = menus; }
    void SetPrizePick(PrizeVaultPick10Class* popup) { prizePick_ = popup; }

    int32_t GetPendingGameId() const { return pendingGameId_; }
    // Ends a switch request; the frame listener calls it once the switch is done.
    void ClearSwitchRequest();

    bool IsQuitting() const { return quitting_; }
    uint32_t GetQuitStartMs() const { return quitStartMs_; }
    const std::string& GetSplashTexture() const { return splashTexture_; }
    // True once the quit splash has shown for longer than ten seconds.
    bool QuitSplashExpired() const;

    // The menu shown for the lobby, hidden for the cashier, left alone otherwise.
    void ApplyMenuStateForGame(int32_t gameId);

protected:
    bool switchPending_ = false;
    int32_t pendingGameId_ = 0;
    bool quitNow_ = false;
    bool quitting_ = false;
    uint32_t quitStartMs_ = 0;
    std::string splashTexture_;

private:
    void RequestSwitch(int32_t gameId);
    void StartQuit();
    void AwardVIPPoints(int32_t points);
    void AddToWagerMeter(int32_t amount);

    VarnixGameClass* currentGame_ = nullptr;
    VarnixGUIControl* menus_ = nullptr;
    PrizeVaultPick10Class* prizePick_ = nullptr;
};
