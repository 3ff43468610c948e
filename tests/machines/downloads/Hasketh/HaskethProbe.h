#pragma once
// VideoSlotHasketh with the hands a test needs (the shared five-reel probe, the feature state set
// directly), and a ledger worked out apart from the machine: the pay chart typed again, the line
// rule of this game written plainly, and a window's pay on the engine's 25 lines.
#include "machines/downloads/Hasketh/VideoSlotHasketh.h"
#include "support/FiveReelVideoProbe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace HaskethTesting {

constexpr int Wild = 9;
constexpr int Scatter = 10;

// Credits per credit bet on a line for 1..5 of a kind (the scatter's row: times the total bet).
constexpr int64_t Pays[11][5] = {
    {0, 0, 40, 75, 300},   {0, 0, 100, 250, 750}, {0, 0, 40, 75, 500}, {0, 5, 100, 250, 750},
    {1, 5, 120, 500, 2000}, {0, 0, 5, 40, 100},   {0, 0, 5, 40, 100},  {0, 0, 10, 50, 200},
    {0, 0, 2, 20, 50},     {1, 5, 300, 2000, 2500}, {0, 2, 5, 20, 50},
};

// One line, reel 1 first, in credits per credit bet.
inline int64_t LinePay(const std::array<int, 5>& s) {
    int base = s[0];
    if (base == Scatter) return 0;
    int run = 1;
    int leadingWilds = base == Wild ? 1 : 0;
    bool allWildSoFar = base == Wild;
    for (int k = 1; k < 5; ++k) {
        const int x = s[static_cast<size_t>(k)];
        if (allWildSoFar && x == Wild) {
            ++run;
            ++leadingWilds;
        } else if (allWildSoFar && x != Scatter) {
            base = x;
            allWildSoFar = false;
            ++run;
        } else if (!allWildSoFar && (x == base || x == Wild)) {
            ++run;
        } else {
            break;
        }
    }
    const int64_t symbolPay = base == Wild ? 0 : Pays[base][run - 1];
    const int64_t wildPay = leadingWilds > 0 ? Pays[Wild][leadingWilds - 1] : 0;
    return std::max(symbolPay, wildPay);
}

} // namespace HaskethTesting

class HaskethProbe : public FiveReelVideoProbe<VideoSlotHasketh> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    void SetHeld(int reel, bool on) { heldReels_[reel] = on ? 1 : 0; }
    void SetFullWild(int reel, bool on) { fullWildReels_[reel] = on ? 1 : 0; }
    void SetWildFeatureState(int state) { wildFeatureState_ = state; }
    void SetWins(const std::vector<WinRecord>& wins) { wins_ = wins; }
    void SetScatterSoundCount(int n) { scatterSoundCount_ = n; }
    void SetPendingWinForTest(int64_t credits) { pendingWin_ = credits; }
    int32_t Screen() const { return screen_; }
    int ReelMotion(int reel) const { return GetReel(reel).motion; }
    uint32_t StopDelay(int reel) const { return stopDelay_[reel]; }
    void StartSpinForTest() { StartSpin(); }
    void SpinStarted() { OnSpinStarted(); }
    void RunInGameBonusScreen() { UpdateInGameBonusScreen(); }
    void StartWild() { StartInGameBonus(); }

    // Windows the reels stopped on, in order, with whether a respin series was running.
    struct Landing {
        Window window;
        bool respin;
        std::array<bool, 5> held;
    };
    std::vector<Landing> landings;
    void OnReelsStopped() override {
        std::array<bool, 5> held{};
        for (int r = 0; r < 5; ++r)
            held[static_cast<size_t>(r)] = IsHeld(r);
        landings.push_back({GetWindow(), IsInFreeSpins(), held});
        VideoSlotHasketh::OnReelsStopped();
    }

    // The window's pay at `bet` a line on every played line, the reels marked wild read as wild.
    int64_t LedgerPay(const Window& w, int bet, int lines, const std::array<bool, 5>& wildReels = {}) const {
        int64_t total = 0;
        for (int i = 0; i < lines; ++i) {
            std::array<int, 5> s{};
            for (int r = 0; r < 5; ++r) {
                const int row = GetPaylines()[static_cast<size_t>(i)].rows[r];
                s[static_cast<size_t>(r)] =
                    wildReels[static_cast<size_t>(r)] ? HaskethTesting::Wild : w[static_cast<size_t>(row - 1)][static_cast<size_t>(r)];
            }
            total += HaskethTesting::LinePay(s) * bet;
        }
        int scatters = 0;
        for (const auto& row : w)
            scatters += static_cast<int>(std::count(row.begin(), row.end(), HaskethTesting::Scatter));
        total += HaskethTesting::Pays[HaskethTesting::Scatter][std::clamp(scatters, 1, 5) - 1] * bet * lines;
        return total;
    }
};
