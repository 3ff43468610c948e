#pragma once
// VideoSlotKestrevan with the hands a test needs (the shared five-reel probe, the feature state set
// directly, the sign selection finished), and a ledger worked out apart from the machine: the pay
// chart typed again and the line rule of this game written plainly.
#include "machines/downloads/Kestrevan/VideoSlotKestrevan.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace KestrevanTesting {

constexpr int Zodiac = 8;
constexpr int Wild = 9;
constexpr int Constellation = 10;

// Credits per credit bet on a line for 1..5 of a kind (the Constellation's row: times the total bet).
constexpr int64_t Pays[11][5] = {
    {0, 3, 25, 100, 800}, {0, 0, 10, 30, 150},     {0, 0, 15, 50, 200},   {0, 0, 10, 30, 150},
    {0, 0, 5, 20, 100},   {0, 0, 5, 20, 50},       {0, 5, 50, 300, 1000}, {0, 0, 25, 100, 200},
    {0, 0, 0, 0, 0},      {0, 10, 100, 500, 5000}, {0, 0, 2, 20, 0},
};

// One line, reel 1 first, in credits per credit bet (before the free-spin doubling): a wild in a
// symbol's run doubles it; the leading wilds' own pay is never doubled; the larger wins, a tie the run.
inline int64_t LinePay(const std::array<int, 5>& s) {
    int base = s[0];
    if (base == Constellation) return 0;
    int run = 1;
    int leadingWilds = base == Wild ? 1 : 0;
    bool allWild = base == Wild;
    bool wildTookPart = base == Wild;
    for (int k = 1; k < 5; ++k) {
        const int x = s[static_cast<size_t>(k)];
        if (allWild && x == Wild) {
            ++run;
            ++leadingWilds;
        } else if (allWild && x != Constellation) {
            base = x;
            allWild = false;
            ++run;
        } else if (!allWild && x == base) {
            ++run;
        } else if (!allWild && x == Wild) {
            ++run;
            wildTookPart = true;
        } else {
            break;
        }
    }
    const int64_t symbolPay = base == Wild ? 0 : Pays[base][run - 1] * (wildTookPart ? 2 : 1);
    const int64_t wildPay = leadingWilds > 0 ? Pays[Wild][leadingWilds - 1] : 0;
    return std::max(symbolPay, wildPay);
}

} // namespace KestrevanTesting

class KestrevanProbe : public FiveReelVideoProbe<VideoSlotKestrevan> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    void SetJackpot(int64_t credits, int32_t denomination) {
        zodiacJackpot_ = credits;
        zodiacJackpotDenomination_ = denomination;
    }
    void SetDenomination(int index) { denominationIndex_ = requestedDenomination_ = index; }
    void SetLetters(int collected) { lettersCollected_ = collected; }
    void SetScatterCount(int n) { scatterCount_ = n; }
    void SetDeveloper(bool on) { developerMode_ = on ? 1 : 0; }
    void SpinStarted() { OnSpinStarted(); }
    void ReelStopped(int reel) { OnReelStopped(reel); }
    bool JackpotCheck() { return CheckInGameBonusTrigger(); }
    bool FreeSpinCheck() { return CheckFreeSpinsTrigger(); }
    void StopSound(int reel) { PlayReelStopSound(reel); }
    void SetStopSoundCount(int n) { featureStopSoundCount_ = n; }
    void RunSignScreen() { UpdateInGameBonusScreen(); }
    void RunReelScreen() { UpdateReelScreen(); }
    void LoadFreeSpinStrips() { LoadFreeSpinReelStrips(); }
    const std::string& CounterEndSound() const { return creditCounter_.endSoundName; }
    const std::string& WildTexture() const { return textureNames_[9]; }
    int32_t Screen() const { return screen_; }
    const std::string& ScatterMovie() const { return constellationMovieNames_[chosenSign_]; }
    // The reels stop one by one on the window already set, as the engine's landing does.
    void StopReelsOnWindow() {
        for (int r = 0; r < 5; ++r)
            OnReelStopped(r);
    }
    // The centre of a visible cell (normalised).
    VarnixPoint CellCentreOf(int reel, int row) const { return CellCentre(reel, row); }

    // The sign selection that opens at the first insert: waits for the signs, clicks the sign button
    // (the sign stays), waits for the reels to come back.
    bool FinishSignSelection(HeadlessMachineDriver& driver, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && GetSignPickState() == SignPickFadingIn; ++i)
            driver.Frame();
        if (GetSignPickState() != SignPickWaiting) return GetSignPickState() == SignPickIdle;
        PickSignAt(VarnixPoint{0.5f, 0.04f});
        for (int i = 0; i < maxFrames && GetSignPickState() != SignPickIdle; ++i)
            driver.Frame();
        return GetSignPickState() == SignPickIdle && Phase() == PhaseReady;
    }

    // Windows the reels stopped on, in order, with whether free spins were running.
    struct Landing {
        Window window;
        bool freeSpin;
    };
    std::vector<Landing> landings;
    // Also kept here when set, for landings made as the machine is left (and destroyed).
    std::vector<Landing>* landingLog = nullptr;
    void OnReelsStopped() override {
        landings.push_back({GetWindow(), IsInFreeSpins()});
        if (landingLog) landingLog->push_back(landings.back());
        VideoSlotKestrevan::OnReelsStopped();
    }

    // A free spin played at once (leaving) lands without the reels' stop: logged the same way.
    void EvaluateFreeSpinAtOnce() override {
        landings.push_back({GetWindow(), true});
        if (landingLog) landingLog->push_back(landings.back());
        VideoSlotKestrevan::EvaluateFreeSpinAtOnce();
    }

    // Credits inserted; the sign selection the first insert opens is closed with the sign kept.
    bool InsertAndKeepSign(HeadlessMachineDriver& driver, const std::string& dollars) {
        if (driver.Insert(dollars)) return true;
        return IsSignSelectionOpen() && Phase() == PhaseInGameBonus && FinishSignSelection(driver);
    }

    // The window's line and scatter pay at `bet` a line on `lines` lines, before the jackpot.
    int64_t LedgerPay(const Window& w, int bet, int lines, bool freeSpins = false) const {
        int64_t total = 0;
        for (int i = 0; i < lines; ++i) {
            std::array<int, 5> s{};
            for (int r = 0; r < 5; ++r) {
                const int row = GetPaylines()[static_cast<size_t>(i)].rows[r];
                s[static_cast<size_t>(r)] = w[static_cast<size_t>(row - 1)][static_cast<size_t>(r)];
            }
            total += KestrevanTesting::LinePay(s) * bet * (freeSpins ? 2 : 1);
        }
        int scatters = 0;
        for (const auto& row : w)
            scatters += static_cast<int>(std::count(row.begin(), row.end(), KestrevanTesting::Constellation));
        if (scatters < 5)
            total += KestrevanTesting::Pays[KestrevanTesting::Constellation][std::clamp(scatters, 1, 5) - 1] * bet *
                     lines * (freeSpins ? 2 : 1);
        return total;
    }
};
