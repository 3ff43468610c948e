#pragma once
// VideoSlotBeldrossa with the hands a test needs (the shared five-reel probe, the turkey cells and the
// features driven directly), and a ledger worked out apart from the machine: the pay chart typed
// again, the line rule of this game written plainly with the fallen turkeys' multipliers, and a
// window's pay on the machine's 20 lines.
#include "machines/downloads/Beldrossa/VideoSlotBeldrossa.h"
#include "engine/GUIEvent.h"
#include "support/FiveReelVideoProbe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace BeldrossaTesting {

constexpr int Axe = 0, Bonus = 1, Cabin = 2, Chief = 3, Copia = 4, Hat = 5, Pilgrim = 6, Rock = 7, Pie = 8, Scatter = 9,
              Stove = 10, Wild = 11;

// Credits per credit bet on a line for 1..5 of a kind (the scatter's row: times the total bet).
constexpr int64_t Pays[12][5] = {
    {0, 2, 15, 100, 250}, {0, 0, 0, 0, 0},     {0, 0, 10, 50, 100},  {0, 5, 25, 150, 300},
    {0, 0, 10, 50, 100},  {0, 0, 15, 75, 150}, {0, 5, 50, 200, 400}, {0, 0, 15, 75, 200},
    {0, 0, 15, 50, 150},  {0, 2, 5, 20, 100},  {0, 2, 20, 100, 250}, {0, 10, 100, 1000, 10000},
};

// The rows of the 20 lines on reels 1..5.
constexpr int Lines[20][5] = {
    {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
    {1, 1, 2, 3, 3}, {3, 3, 2, 1, 1}, {2, 1, 2, 3, 2}, {2, 3, 2, 1, 2}, {1, 1, 2, 1, 1},
    {3, 3, 2, 3, 3}, {2, 1, 1, 1, 2}, {2, 3, 3, 3, 2}, {1, 2, 2, 2, 1}, {3, 2, 2, 2, 3},
    {1, 3, 1, 3, 1}, {3, 1, 3, 1, 3}, {2, 2, 1, 2, 2}, {2, 2, 3, 2, 2}, {1, 2, 1, 2, 1},
};

struct Pay {
    int symbol = -1;
    int count = 0;
    int64_t perCredit = 0;
};

// One line, reel 1 first; fallen[r] is the shots the fallen turkey on that reel's cell of the line
// needed (0: none). A run with a wild in it, and the wilds' own run, are multiplied: one turkey by its
// shots + 1, several by the sum of theirs.
inline Pay LinePay(const std::array<int, 5>& s, const std::array<int, 5>& fallen = {}) {
    if (s[0] == Scatter) return {};
    int base = s[0];
    int run = 1;
    int wilds = base == Wild ? 1 : 0;
    bool leading = base == Wild;
    for (int k = 1; k < 5; ++k) {
        const int x = s[static_cast<size_t>(k)];
        if (leading && x == Wild) {
            ++run;
            ++wilds;
        } else if (leading) {
            if (x == Scatter || x == Bonus) break;
            base = x;
            leading = false;
            ++run;
        } else if (x == base || (x == Wild && base != Scatter && base != Bonus)) {
            ++run;
        } else {
            break;
        }
    }
    auto multiplier = [&](int cells) {
        int64_t m = 1;
        for (int r = 0; r < cells; ++r) {
            const int shots = fallen[static_cast<size_t>(r)];
            if (shots > 0) m = m == 1 ? shots + 1 : m + shots + 1;
        }
        return m;
    };
    bool wildInRun = false;
    for (int r = 0; r < run; ++r)
        wildInRun = wildInRun || s[static_cast<size_t>(r)] == Wild;
    const int64_t symbolPay =
        base == Wild || base == Scatter ? 0 : Pays[base][run - 1] * (wildInRun ? multiplier(run) : 1);
    const int64_t wildPay = wilds > 0 ? Pays[Wild][wilds - 1] * multiplier(wilds) : 0;
    if (wildPay > symbolPay) return {Wild, wilds, wildPay};
    if (symbolPay > 0) return {base, run, symbolPay};
    return {};
}

} // namespace BeldrossaTesting

class BeldrossaProbe : public FiveReelVideoProbe<VideoSlotBeldrossa> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using FallenCells = std::map<std::pair<int, int>, int>; // (reel, row 1..3) -> shots needed

    void SetFallen(int reel, int row, int shots) {
        BeldrossaTurkeyCell& cell = Cell(reel, row);
        cell.marked = shots > 0 ? 1 : 0;
        cell.fallen = shots > 0 ? 1 : 0;
        cell.shotsNeeded = shots;
        cell.shotsTaken = shots;
    }
    void ClearTurkeyCells() { ResetTurkeyCells(); }
    void SetWins(const std::vector<WinRecord>& wins) { wins_ = wins; }
    void SetPendingWinForTest(int64_t credits) { pendingWin_ = credits; }
    int32_t Screen() const { return screen_; }
    void SpinStarted() { OnSpinStarted(); }
    void RunHunt() { UpdateInGameBonusScreen(); }
    void StartHunt() { StartInGameBonus(); }
    void StartShoot() { StartBonusGame(); }
    void RunShoot() { UpdateBonusGameScreen(); }
    void SetStage(int stage) { bonusStage_ = stage; }
    void SetTarget(int reel, int row) {
        targetReel_ = reel;
        targetRow_ = row;
    }
    void SetPrize(int turkey, int32_t credits) { turkeys_[static_cast<size_t>(turkey)].prize = credits; }
    void SetTurkeyState(int turkey, int state) { turkeys_[static_cast<size_t>(turkey)].state = state; }
    void SetHiddenChickens(int turkey, int hidden, int scares) {
        turkeys_[static_cast<size_t>(turkey)].hiddenChickens = hidden;
        turkeys_[static_cast<size_t>(turkey)].scareCount = scares;
    }
    int32_t BonusRoundsByte() const { return bonusRounds_; }
    void SetShotsNeeded(int reel, int row, int shots) { Cell(reel, row).shotsNeeded = shots; }
    // The fallen turkeys now on the reels, as the ledger takes them.
    FallenCells Fallen() const {
        FallenCells fallen;
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row)
                if (GetTurkeyCell(reel, row).fallen) fallen[{reel, row}] = GetTurkeyCell(reel, row).shotsNeeded;
        return fallen;
    }
    // The marked turkeys with the shots they need (fallen or not).
    FallenCells Marked() const {
        FallenCells marked;
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row)
                if (GetTurkeyCell(reel, row).marked) marked[{reel, row}] = GetTurkeyCell(reel, row).shotsNeeded;
        return marked;
    }
    // The fallen turkeys as the cash-out leaves them (the machine is gone after leaving).
    FallenCells* fallenAtCashOut = nullptr;
    void CashOut(bool leaving) override {
        VideoSlotBeldrossa::CashOut(leaving);
        if (fallenAtCashOut) *fallenAtCashOut = Fallen();
    }
    int CellState(int reel, int row) const { return GetReel(reel).cells[row].state; }

    // A left release on the bonus screen at a point (normalised).
    void ClickAt(float x, float y) {
        GUIEvent e;
        e.eventCode = GUIEventLeftReleased;
        e.x = x;
        e.y = y;
        OnBonusRoundEvent(e);
    }
    // A click in the middle of a turkey's hit rectangle.
    void ClickTurkey(int turkey) {
        const BeldrossaTurkey& t = GetTurkeys()[static_cast<size_t>(turkey)];
        ClickAt(t.hitX + t.hitW / 2.0f, t.hitY + t.hitH / 2.0f);
    }

    // The window's pay at `bet` a line on every played line with these fallen turkeys.
    static int64_t LedgerPay(const Window& w, int bet, int lines, const FallenCells& fallen = {}) {
        int64_t total = 0;
        for (int i = 0; i < lines; ++i) {
            std::array<int, 5> s{};
            std::array<int, 5> shots{};
            for (int r = 0; r < 5; ++r) {
                const int row = BeldrossaTesting::Lines[i][r];
                s[static_cast<size_t>(r)] = w[static_cast<size_t>(row - 1)][static_cast<size_t>(r)];
                const auto found = fallen.find({r, row});
                shots[static_cast<size_t>(r)] = found == fallen.end() ? 0 : found->second;
            }
            total += BeldrossaTesting::LinePay(s, shots).perCredit * bet;
        }
        int scatters = 0;
        for (const auto& row : w)
            scatters += static_cast<int>(std::count(row.begin(), row.end(), BeldrossaTesting::Scatter));
        total += BeldrossaTesting::Pays[BeldrossaTesting::Scatter][std::clamp(scatters, 1, 5) - 1] * bet * lines;
        return total;
    }
};
