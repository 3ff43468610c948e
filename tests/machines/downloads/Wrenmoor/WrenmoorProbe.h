#pragma once
// VideoSlotWrenmoor with the hands a test needs (the shared five-reel probe, the feature state set
// directly), and a ledger worked out apart from the machine: the pay chart typed again, the line rule
// of this game written plainly, and a window's pay on the engine's 20 lines with "2X" and a multiplier.
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoor.h"
#include "support/FiveReelVideoProbe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace WrenmoorTesting {

constexpr int Scatter = 8;
constexpr int Pick = 9;
constexpr int Multiplier = 10;
constexpr int TwoX = 11;
constexpr int Wild = 12;

// Credits per credit bet on a line for 1..5 of a kind (the scatter's row: times the total bet).
constexpr int64_t Pays[13][5] = {
    {0, 0, 30, 150, 1000}, {0, 0, 20, 60, 300}, {0, 2, 8, 10, 50},       {0, 0, 20, 50, 250}, {0, 0, 12, 30, 150},
    {0, 0, 15, 50, 200},   {0, 0, 12, 20, 100}, {0, 0, 8, 10, 75},       {0, 2, 0, 0, 0},     {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},       {0, 0, 0, 0, 0},     {0, 10, 100, 500, 2500},
};

// One line, reel 1 first, in credits per credit bet (before "2X" and multipliers).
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

} // namespace WrenmoorTesting

class WrenmoorProbe : public FiveReelVideoProbe<VideoSlotWrenmoor> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    void SetPaysDoubled(bool on) { paysDoubled_ = on ? 1 : 0; }
    void SetSpinMultiplier(int m) { spinMultiplier_ = m; }
    void SetPicks(int picks) { secondScreenPicks_ = picks; }
    void SetFeatureState(int state) { featureState_ = state; }
    void SetSignPrize(int sign, int32_t prize) { signPrizes_[sign] = prize; }
    void SetPickedSign(int sign) { pickedSign_ = sign; }
    void SetWins(const std::vector<WinRecord>& wins) { wins_ = wins; }
    void SetLastWinVoice(int voice) { lastWinVoice_ = voice; }
    void SetPhaseForTest(int phase) { phase_ = phase; }
    int32_t Screen() const { return screen_; }
    void RunHook() { CheckInGameBonusTrigger(); }
    void RunBonusScreen() { UpdateBonusGameScreen(); }
    std::string WinSoundName() { return GetWinSoundName(); }
    uint32_t StopDelay(int reel) const { return stopDelay_[reel]; }

    // Windows the reels stopped on, in order, with whether free spins were running.
    struct Landing {
        Window window;
        bool freeSpin;
    };
    std::vector<Landing> landings;
    void OnReelsStopped() override {
        landings.push_back({GetWindow(), IsInFreeSpins()});
        VideoSlotWrenmoor::OnReelsStopped();
    }

    // The window's pay at `bet` a line on every played line: lines and scatters, doubled when reel 5
    // shows "2X", times `multiplier`.
    int64_t LedgerPay(const Window& w, int bet, int lines, int multiplier = 1) const {
        bool doubled = false;
        int scatters = 0;
        for (const auto& row : w) {
            doubled = doubled || row[4] == WrenmoorTesting::TwoX;
            scatters += static_cast<int>(std::count(row.begin(), row.end(), WrenmoorTesting::Scatter));
        }
        int64_t total = 0;
        for (int i = 0; i < lines; ++i) {
            std::array<int, 5> s{};
            for (int r = 0; r < 5; ++r) {
                const int row = GetPaylines()[static_cast<size_t>(i)].rows[r];
                s[static_cast<size_t>(r)] = w[static_cast<size_t>(row - 1)][static_cast<size_t>(r)];
            }
            total += WrenmoorTesting::LinePay(s) * bet * (doubled ? 2 : 1) * multiplier;
        }
        if (scatters == 2) total += 2 * bet * lines * (doubled ? 2 : 1) * multiplier;
        return total;
    }
};
