#pragma once
// VideoSlotPoltravey with the hands a test needs (the shared five-reel probe with a four-row window,
// the machine's stops shown as its own window shows them), and a ledger worked out apart from the
// machine: the pay chart typed again, the line rule of this game written plainly, the drop's cells
// and a window's pay on the 40 lines.
#include "machines/downloads/Poltravey/VideoSlotPoltravey.h"
#include "support/FiveReelVideoProbe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace PoltraveyTesting {

constexpr int Ace = 0, Bonus = 1, Emerald = 2, Gold = 3, Jack = 4, King = 5, Nine = 6, Queen = 7, Ruby = 8, Saphire = 9,
              Ten = 10, Wild = 11, Scatter = 12, Wild2X = 13;

// Credits per credit bet on a line for 1..5 of a kind (the scatter's row: times the total bet).
constexpr int64_t Pays[14][5] = {
    {0, 0, 15, 50, 100}, {0, 0, 0, 0, 0},         {0, 0, 25, 150, 250}, {0, 0, 20, 100, 225}, {0, 0, 10, 20, 75},
    {0, 0, 15, 50, 100}, {0, 2, 5, 10, 20},       {0, 0, 10, 20, 75},   {0, 0, 30, 150, 300}, {0, 0, 50, 175, 350},
    {0, 2, 5, 10, 20},   {0, 20, 100, 500, 2000}, {0, 0, 3, 15, 50},    {0, 0, 0, 0, 0},
};

inline bool IsWildSymbol(int s) {
    return s == Wild || s == Wild2X;
}

// One line, reel 1 first, in credits per credit bet: the leading wilds (counting those like the first
// cell) against the run of the first other symbol, a doubling wild in the run doubling both.
inline int64_t LinePay(const std::array<int, 5>& s, bool freeSpin = false) {
    int leading = 0;
    while (leading < 5 && IsWildSymbol(s[static_cast<size_t>(leading)]))
        ++leading;
    int likeFirst = 0;
    for (int k = 0; k < leading; ++k)
        likeFirst += s[static_cast<size_t>(k)] == s[0] ? 1 : 0;
    int run = leading;
    int symbol = -1;
    if (leading < 5 && s[static_cast<size_t>(leading)] != Scatter) {
        symbol = s[static_cast<size_t>(leading)];
        run = leading + 1;
        while (run < 5 && (s[static_cast<size_t>(run)] == symbol ||
                           (symbol != Scatter && IsWildSymbol(s[static_cast<size_t>(run)]))))
            ++run;
    }
    if (leading == 0 && s[0] == Scatter) return 0;
    bool doubled = false;
    for (int k = 0; k < run; ++k)
        doubled = doubled || s[static_cast<size_t>(k)] == Wild2X;
    const int64_t factor = (doubled ? 2 : 1) * (freeSpin ? 2 : 1);
    const int64_t symbolPay = symbol >= 0 && symbol != Scatter ? Pays[symbol][run - 1] * factor : 0;
    const int64_t wildPay = likeFirst > 0 ? Pays[Wild][likeFirst - 1] * factor : 0;
    return std::max(symbolPay, wildPay);
}

// Rows 1..4 top down, reel by reel.
using Window = std::array<std::array<int, 5>, 4>;

// The window after the drop: per reel, the first wild of rows 1..3 stays; below it wilds double and
// every other symbol but the scatter and the Bonus becomes a wild.
inline Window Dropped(const Window& w) {
    Window out = w;
    for (int r = 0; r < 5; ++r) {
        int diamond = -1;
        for (int row = 0; row < 3 && diamond < 0; ++row)
            if (w[static_cast<size_t>(row)][static_cast<size_t>(r)] == Wild) diamond = row;
        if (diamond < 0) continue;
        for (int row = diamond + 1; row < 4; ++row) {
            int& cell = out[static_cast<size_t>(row)][static_cast<size_t>(r)];
            if (cell == Wild)
                cell = Wild2X;
            else if (cell != Scatter && cell != Bonus)
                cell = Wild;
        }
    }
    return out;
}

inline int ScatterCount(const Window& w) {
    int n = 0;
    for (const auto& row : w)
        n += static_cast<int>(std::count(row.begin(), row.end(), Scatter));
    return n;
}

} // namespace PoltraveyTesting

class PoltraveyProbe : public FiveReelVideoProbe<VideoSlotPoltravey> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using Window = PoltraveyTesting::Window;

    // The reels at rest on the machine's own stops (row r shows stop s + r).
    void ShowOwnStops(const Stops& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, stops[static_cast<size_t>(r)]);
    }
    Window GetWindow() const {
        Window w{};
        for (int row = 0; row < 4; ++row)
            for (int r = 0; r < 5; ++r)
                w[static_cast<size_t>(row)][static_cast<size_t>(r)] = GetReel(r).cells[row + 1].symbol;
        return w;
    }
    void SetWindow(const Window& rows) {
        for (int row = 0; row < 4; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    // The window a reel set on these stops shows, read from the strips in force.
    Window StripWindow(const Stops& stops) const {
        Window w{};
        for (int row = 0; row < 4; ++row)
            for (int r = 0; r < 5; ++r)
                w[static_cast<size_t>(row)][static_cast<size_t>(r)] =
                    GetReelStrip(r, (stops[static_cast<size_t>(r)] + row + 1) % 64);
        return w;
    }
    // The window with the drop it decides, on every played line, plus the scatters: the ledger.
    int64_t LedgerPay(const Window& landed, int bet, int lines, bool freeSpin, bool drop) const {
        using namespace PoltraveyTesting;
        const Window w = drop ? Dropped(landed) : landed;
        int64_t total = 0;
        for (int i = 0; i < lines; ++i) {
            std::array<int, 5> s{};
            for (int r = 0; r < 5; ++r)
                s[static_cast<size_t>(r)] =
                    w[static_cast<size_t>(GetPaylines()[static_cast<size_t>(i)].rows[r] - 1)][static_cast<size_t>(r)];
            total += LinePay(s, freeSpin) * bet;
        }
        const int scatters = ScatterCount(landed);
        total += Pays[Scatter][std::clamp(scatters, 1, 5) - 1] * bet * lines * (freeSpin ? 2 : 1);
        return total;
    }

    void SetWins(const std::vector<WinRecord>& wins) { wins_ = wins; }
    int32_t Screen() const { return screen_; }
    void StartDrop() { StartInGameBonus(); }
    void RunDrop() { UpdateInGameBonusScreen(); }
    void SetPhaseForTest(int phase) { phase_ = phase; }
    void SetAutoPlayForTest(bool on) { autoPlay_ = on ? 1 : 0; }
    TrainRow& Train(int row) { return trains_[row]; }
    uint32_t SpinStart() const { return spinStart_; }

    // Windows the reels stopped on, in order, with whether free spins were running; the rows whose
    // trains stopped (OnReelStopped) since the last landing.
    struct Landing {
        Window window;
        bool freeSpin;
        std::vector<int> rowsStopped;
    };
    std::vector<Landing> landings;
    std::vector<int> rowsStopped;
    void OnReelStopped(int reel) override {
        rowsStopped.push_back(reel);
        VideoSlotPoltravey::OnReelStopped(reel);
    }
    void OnReelsStopped() override {
        landings.push_back({GetWindow(), IsInFreeSpins(), rowsStopped});
        rowsStopped.clear();
        VideoSlotPoltravey::OnReelsStopped();
    }
};
