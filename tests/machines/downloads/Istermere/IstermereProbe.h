#pragma once
// VideoSlotIstermere with the hands a test needs (the shared five-reel probe, the feature state set
// directly), and a ledger worked out apart from the machine: the pay chart typed again and the
// line rule of this game written plainly.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/MovieDecoder.h"
#include "support/FiveReelVideoProbe.h"
#include "support/ScriptedMovieDecoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace IstermereTesting {

constexpr int Bonus = 1;
constexpr int Longevity = 5;
constexpr int Scatter = 6;
constexpr int Skull = 7;
constexpr int Tower = 11;
constexpr int Wild = 12;

// Credits per credit bet on a line for 1..5 of a kind (the scatter's row: times the total bet).
constexpr int64_t Pays[13][5] = {
    {0, 0, 50, 250, 750}, {0, 0, 0, 0, 0},      {0, 2, 8, 20, 100},      {0, 0, 12, 40, 150}, {0, 0, 12, 30, 100},
    {0, 0, 0, 0, 0},      {0, 2, 3, 25, 100},   {0, 2, 8, 20, 50},       {0, 0, 15, 50, 200}, {0, 0, 25, 75, 250},
    {0, 0, 15, 50, 250},  {0, 0, 30, 100, 300}, {0, 15, 100, 500, 3000},
};

// One line, reel 1 first, in credits per credit bet: the run from reel 1 (the wild stands in for
// all but the scatter and the bonus symbol), leading wilds paying on their own when strictly more.
inline int64_t LinePay(const std::array<int, 5>& s) {
    int base = s[0];
    if (base == Scatter) return 0;
    int run = 1;
    int wilds = base == Wild ? 1 : 0;
    bool allWild = base == Wild;
    for (size_t k = 1; k < 5; ++k) {
        const int x = s[k];
        if (allWild && x == Wild) {
            ++run;
            ++wilds;
        } else if (allWild && x != Scatter && x != Bonus) {
            base = x;
            allWild = false;
            ++run;
        } else if (!allWild && (x == base || (x == Wild && base != Bonus))) {
            ++run;
        } else {
            break;
        }
    }
    const int64_t symbolPay = base == Wild ? 0 : Pays[base][run - 1];
    const int64_t wildPay = wilds > 0 ? Pays[Wild][wilds - 1] : 0;
    return wildPay > symbolPay ? wildPay : symbolPay;
}

// Every movie the machine opens plays `frames` scripted frames of 16 x 16 while the guard lives.
struct IstermereScriptedMovies {
    explicit IstermereScriptedMovies(int frames = 24) {
        Platform::SetMovieDecoderFactory([frames]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(frames, 16, 16);
        });
    }
    ~IstermereScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
    IstermereScriptedMovies(const IstermereScriptedMovies&) = delete;
    IstermereScriptedMovies& operator=(const IstermereScriptedMovies&) = delete;
};

} // namespace IstermereTesting

class IstermereProbe : public FiveReelVideoProbe<VideoSlotIstermere> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    void SetMultipliers(int bonus, int wealth) {
        bonusMultiplier_ = bonus;
        wealthMultiplier_ = wealth;
    }
    void SetPotion(int potion) { potion_ = potion; }
    void SetIngredients(int count) { ingredientCount_ = count; }
    void SetInGameBonusKind(int kind) { inGameBonusKind_ = kind; }
    void SetDeveloper(bool on) { developerMode_ = on ? 1 : 0; }
    void SpinStarted() { OnSpinStarted(); }
    void FreeSpinsFinishing() { OnFreeSpinsFinishing(); }
    void LoadFreeSpinStrips() { LoadFreeSpinReelStrips(); }
    void LoadMainStrips() { LoadReelStrips(); }
    void DenominationChanged() { OnDenominationChanged(); }
    // A left-button release on the panel of the screen on show, the pointer at (x, y) (normalised).
    void ClickAt(float x, float y) {
        SetMousePosition(x, y);
        GUIEvent e;
        e.eventCode = GUIEventLeftReleased;
        OnFeatureInput(e);
    }
    // A click on the middle of a rectangle given in pixels of the 1024 x 768 screen.
    void ClickPixels(const float (&r)[4]) { ClickAt((r[0] + r[2] / 2.0f) / 1024.0f, (r[1] + r[3] / 2.0f) / 768.0f); }
    void ClickCell(int reel, int row) {
        VarnixRect rect{};
        GetCellRect(rect, reel, row);
        ClickAt(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f);
    }
    void SetCell(int reel, int row, int symbol) { liveReels_[reel].cells[row].symbol = symbol; }
    void SetStage(int stage) { featureStage_ = stage; }
    void SetPhaseNow(int phase) { SetPhase(phase); }
    void OpenInGameBonus(int kind) {
        inGameBonusKind_ = kind;
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        StartInGameBonus();
    }
    void SetWildReels(const std::array<bool, 5>& reels) { wildReels_ = reels; }
    // The reel's own start moved to now (its spin counted afresh from here).
    void RestartReelDelay(int reel) { stoppableSince_[reel] = timeGetTime(); }
    int ReelMotion(int reel) const { return liveReels_[reel].motion; }
    void UpdateBonus() { UpdateBonusGameScreen(); }
    void UpdateInGame() { UpdateInGameBonusScreen(); }
};
