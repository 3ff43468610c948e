// VideoSlotFobrinet: the line rule, the free-spin award, the wild reels, the reel directions and the
// feature records.
#include "machines/downloads/Fobrinet/VideoSlotFobrinet.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotFobrinetTables;

// Turns the symbols on the reels into line wins, free-spin awards, wild reels and feature records.
// CheckFreeSpinsTrigger sets wildReels_, GetLineCellSymbol reads it to turn covered reels into
// wilds for the line rule, and ClearWildReels resets it when the next spin starts or the free
// spins finish. The feature records take their amounts from running totals, so a total must be
// complete before MakeFeatureWin is called. On leaving, CashOut raises a flag that
// EvaluateScatters reads.
int32_t VideoSlotFobrinet::GetLineCellSymbol(int reel, int row) {
    // A wild reel covers the whole reel in free spins.
    return inFreeSpins_ && wildReels_[reel] ? T::SymbolWild : VideoSlotMachine::GetLineCellSymbol(reel, row);
}

// Works out two rival pays for the line and adds at most one win. With 2 bet per line, a symbol
// pay of 10 and a wild in the run, symbolPay is 10 * 2 * 2 = 40; leading wilds with a pay of 15
// give wildPay 30, undoubled.
void VideoSlotFobrinet::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    // Any wild in the run doubles the symbol's pay; the leading wilds' own pay is never doubled.
    bool wildInRun = false;
    for (int k = 0; k < run.count && k < static_cast<int>(symbols.size()); ++k)
        wildInRun = wildInRun || IsWild(symbols[static_cast<size_t>(k)]);
    // A run of wilds alone gets 0 here, so it can win only through wildPay and is not counted
    // twice. The product is formed in 64 bits and clamped only when the record is made.
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0
                           : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_ * (wildInRun ? 2 : 1);
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    // Marks a win that a wild doubled; a line paid as plain wilds does not set it.
    if (walk.symbol != T::SymbolWild && wildInRun) wildWin_ = 1;
    WinRecord win = MakeLineWalkRecord(walk, line);
    // The text below is built from the clamped amount, so the message and the money agree.
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

bool VideoSlotFobrinet::CheckInGameBonusTrigger() {
    return CheckThreeInGameBonusSymbolsInView(*this);
}

bool VideoSlotFobrinet::CheckFreeSpinsTrigger() {
    if (!inFreeSpins_) {
        const int line = FindBestLine(T::SymbolBonus, false);
        // The clamp keeps the run a valid index into FreeSpinsAwarded, which needs entries 0 to 5.
        const int run = std::clamp(CountLineRun(T::SymbolBonus, line, false), 0, 5);
        if (T::FreeSpinsAwarded[run] <= 0) return false;
        freeSpinsLeft_ = T::FreeSpinsAwarded[run];
        if (developerMode_)
            Platform::LogLine("Dev Mode: Fobrinet free spins triggered: " + std::to_string(freeSpinsLeft_) + " spins");
        return true;
    }
    // No retrigger: a bonus symbol brings its reel's wild reel up from below the screen.
    bool placed = false;
    for (int reel = 0; reel < MaxReels; ++reel) {
        // A reel already covered is skipped, so checking the same spin again restarts neither its
        // flight nor the sounds.
        if (wildReels_[reel] || CountSymbolOnReel(reel, T::SymbolBonus, false) <= 0) continue;
        wildReels_[reel] = 1;
        VarnixMovingTexture& image = wildReelImages_[reel];
        image.SetBinkVideo(wildReelMovie_.get());
        // The last fly-away left the image above the screen, so it is put below before the move
        // starts.
        image.SetPosition(T::WildReelRestX[reel] / 1024.0f, T::WildReelBelowY / 768.0f);
        image.MoveTo(T::WildReelRestX[reel] / 1024.0f, T::WildReelRestY / 768.0f, WildReelFlyInMs);
        image.SetAlpha(1.0f);
        placed = true;
    }
    if (placed) {
        PlayOwnSound(wildReelFlySound_.get(), "FobrinetReelWildFlyUp.ogg");
        if (wildReelLoopSound_) wildReelLoopSound_->FadeIn(static_cast<int>(WildReelFlyInMs), 100, FadeInPlayLooped);
        ownSoundsPlayed_.Record("FobrinetReelWildLoop.ogg");
        if (developerMode_) Platform::LogLine("Dev Mode: Fobrinet wild reels placed");
    }
    return false;
}

// The caller must have set freeSpinTotal_ or inGameBonusTotal_ first; EvaluateScatters swaps its
// own total in for the call and restores the old one. A symbol of neither kind returns a default
// record.
WinRecord VideoSlotFobrinet::MakeFeatureWin(int symbol) {
    WinRecord record;
    if (IsFreeSpinSymbol(symbol)) {
        record.kind = WinKindPayline;
        record.line = FindBestLine(symbol, false);
        record.count = CountLineRun(GetFreeSpinSymbol(), record.line, false);
        record.symbols = {GetFreeSpinSymbol()};
        record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(freeSpinTotal_)));
        record.text = "Free Spins Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    } else if (IsInGameBonusSymbol(symbol)) {
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.count = 1;
        record.symbols = {GetInGameBonusSymbol()};
        record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(inGameBonusTotal_)));
        record.text = "In Game Bonus Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    }
    return record;
}

// Reels count from 0, so the even indexes 0, 2 and 4 are reels 1, 3 and 5. The others keep the
// direction the caller asked for.
int VideoSlotFobrinet::SpinReel(int reel, float speed, int reverse) {
    // Reels 1, 3 and 5 scroll upwards in free spins.
    if (inFreeSpins_ && reel % 2 == 0) reverse = 1;
    return VideoSlotMachine::SpinReel(reel, speed, reverse);
}

void VideoSlotFobrinet::ClearWildReels(bool flyAway) {
    bool left = false;
    for (int reel = 0; reel < MaxReels; ++reel) {
        if (!wildReels_[reel]) continue;
        // The flag drops at once, so lines stop counting the reel as wild while its image is still
        // flying out.
        wildReels_[reel] = 0;
        if (flyAway)
            wildReelImages_[reel].MoveTo(T::WildReelRestX[reel] / 1024.0f, T::WildReelAboveY / 768.0f,
                                         WildReelFlyOutMs);
        left = true;
    }
    // One fly sound serves however many reels leave, and none plays when no reel was covered.
    if (!left || !flyAway) return;
    PlayOwnSound(wildReelFlySound_.get(), "FobrinetReelWildFlyUp.ogg");
    if (wildReelLoopSound_) wildReelLoopSound_->FadeOut(static_cast<int>(WildReelFlyOutMs), -1, FadeEndStop);
}

void VideoSlotFobrinet::ClearCells() {
    for (int r = 0; r < MaxReels; ++r) {
        for (int row = 1; row <= rows_; ++row) {
            scatterCells_[r][row] = 0;
            revealedCells_[r][row] = 0;
            // The resting multiplier is 1, the value DrawMultiplier gives outside 3 to 5 scatters.
            cellMultipliers_[r][row] = 1;
            scatterImages_[r][row].SetAlpha(0.0f);
            multiplierImages_[r][row].SetAlpha(0.0f);
        }
    }
}

void VideoSlotFobrinet::OnSpinStarted() {
    // Without this reset, a new spin settled on leaving would look as if its bonus had already
    // been paid.
    scatterBonusRan_ = false;
    ClearWildReels(true);
    ClearCells();
}

void VideoSlotFobrinet::OnFreeSpinsFinishing() {
    ClearWildReels(true);
}

void VideoSlotFobrinet::OnFreeSpinsTriggered() {
    if (!wildReelMovie_) return;
    // All wild reel images share this one movie, so it is rewound here, before any of them can
    // appear.
    wildReelMovie_->ShowFrame(0);
    wildReelMovie_->Play(true);
}

void VideoSlotFobrinet::CashOut(bool leaving) {
    // From here on the spins the engine settles (free spins played at once, the spin that started
    // them) play their scatter bonuses at once.
    settlingForLeave_ = leaving;
    VideoSlotMachine::CashOut(leaving);
    // Left set, the flag would let EvaluateScatters pay a later spin's scatters at once.
    settlingForLeave_ = false;
}

bool VideoSlotFobrinet::PlayOwedFeatureAtOnce() {
    // Only a bonus already open on its screen is finished here. The reveal goes on from the
    // current cell, so what earlier cells paid stays in the total.
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && scatterBonusActive_) {
        FinishScatterBonusAtOnce();
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}
