// VideoSlotPlovarin: construction, the tables into the engine, the line rule with its doubling wild,
// the Scatters, the bonus trigger and the statistics sessions.
#include "machines/downloads/Plovarin/VideoSlotPlovarin.h"

#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"

#include <string>

namespace T = VideoSlotPlovarinTables;

VideoSlotPlovarin::VideoSlotPlovarin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    ResetRoundMarks();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotPlovarin::~VideoSlotPlovarin() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotPlovarin::ResetMachineState() {
    // 20 lines and 3 pay-chart pages, the bonus state BonusIdle.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    ClearBonusAward();
}

void VideoSlotPlovarin::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotPlovarin::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotPlovarin::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotPlovarin::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    if (symbols.empty()) return;
    int32_t lineSymbol = symbols[0];
    int count = 1;
    int wilds = 0;
    bool wildUsed = false;
    bool doubled = false;
    if (IsWild(lineSymbol)) {
        wilds = 1;
        wildUsed = true;
        doubled = lineSymbol == T::SymbolWild2X;
    }
    for (size_t k = 1; k < symbols.size() && k < static_cast<size_t>(T::ReelCount); ++k) {
        const int32_t s = symbols[k];
        const bool special = IsScatter(lineSymbol) || IsBonusGameSymbol(lineSymbol);
        if (s == lineSymbol) {
            ++count;
            if (IsWild(lineSymbol)) {
                ++wilds;
                wildUsed = true;
                doubled = doubled || lineSymbol == T::SymbolWild2X;
            }
        } else if (s == T::SymbolWild2X && IsWild(lineSymbol) && !special) {
            // A Wild2X after leading Wilds counts among them and doubles the line.
            ++wilds;
            ++count;
            doubled = true;
        } else if (IsWild(s) && !special) {
            // A wild after the line's symbol lengthens the run, not the leading wilds.
            ++count;
            wildUsed = true;
            doubled = doubled || s == T::SymbolWild2X;
        } else if (!IsWild(lineSymbol)) {
            break;
        } else if (IsScatter(s) || IsBonusGameSymbol(s)) {
            break;
        } else {
            // After leading wilds the first other symbol becomes the line's symbol.
            lineSymbol = s;
            ++count;
            wildUsed = true;
        }
    }
    if (IsScatter(lineSymbol)) return;
    const int64_t factor = doubled ? 2 : 1;
    const int64_t symbolPay =
        IsWild(lineSymbol) ? 0 : static_cast<int64_t>(GetPay(lineSymbol, count)) * betPerLine_ * factor;
    const int64_t wildPay = wilds == 0 ? 0 : static_cast<int64_t>(GetPay(T::SymbolWild, wilds)) * betPerLine_ * factor;
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    if (wildPay > symbolPay) {
        win.symbols = {T::SymbolWild};
        win.count = wilds;
        win.amount = ClampToWinAmount(wildPay);
    } else if (symbolPay > 0) {
        win.symbols = {lineSymbol};
        win.count = count;
        win.amount = ClampToWinAmount(symbolPay);
        if (wildUsed) wildWin_ = 1;
    } else {
        return;
    }
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotPlovarin::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // The bonus played for the spin on the reels is paid with it, once.
    PayAwardedBonus("Dev Mode: Plovarin bonus paid ");
}

bool VideoSlotPlovarin::CheckBonusGameTrigger() {
    // Reels 1, 3 and 5 in that order; the first without a BonusTrigger ends the test.
    for (int reel : {0, 2, 4})
        if (CountSymbolOnReel(reel, GetBonusGameSymbol(), false) <= 0) return false;
    // The trigger's record shows this bonus's win, which is 0 until it is played.
    bonusGameTotal_ = 0;
    return true;
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotPlovarin::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotPlovarin::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotPlovarin::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
