// VideoSlotHaverelRemastered: the fruit pick and its bonus spins. The pick's prizes are one row of the
// money world's prize table, shuffled; the bonus spins turn on the bonus strips and pay the picked
// fruit's prize for each one in view, each bonus symbol in view adding a spin. The whole bonus is
// timed on one 0 -> 1 tween (its fades) and the state timer.
#include "machines/downloads/HaverelRemastered/VideoSlotHaverelRemastered.h"

#include "avatar/PlayerFrameManagerClass.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "slots/video/VideoSlotRules.h"

#include <string>
#include <utility>

namespace T = VideoSlotHaverelRemasteredTables;

// Puts the tween back at 0 before sending it to 1, so each fade runs its full length even if the
// last one was cut short. The states that wait on a fade test tween_.IsMoving().
void VideoSlotHaverelRemastered::RestartTween(uint32_t ms) {
    tween_.SetPosition(0.0f, 0.0f);
    tween_.MoveTo(1.0f, 0.0f, ms);
}

// The table's rectangles are pixels of the 1024 x 768 basis, so each side is divided by the basis
// to compare with the pointer's fractions. The first rectangle hit wins; -1 means no fruit, which
// PickFruit turns away.
int VideoSlotHaverelRemastered::FruitUnderPointer() {
    const VarnixPoint p = GetMousePosition();
    for (int i = 0; i < T::FruitCount; ++i) {
        const float(&r)[4] = T::FruitRects[i];
        if (IsPointInRect(p.x, p.y, r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth,
                          r[3] / PixelBasisHeight))
            return i;
    }
    return -1;
}

void VideoSlotHaverelRemastered::StartInGameBonus() {
    machineState_ = BonusIntro;
    pickedFruitSymbol_ = T::NoFruitPicked;
    pointedFruit_ = -1;
    // One row of the world's prize table, then 100 swaps of two draws each.
    const uint32_t row = RandomUInt32() % T::PrizeRows;
    const int world = moneyWorld_ == DreamWorld ? 1 : 0;
    // The prizes are fixed here, before the pick. A table entry of 3 at a total bet of 40 gives
    // 120; the product is taken in 64 bits and then clamped, so a large bet cannot overflow it.
    for (int k = 0; k < T::FruitCount; ++k)
        prizes_[k] = ClampToWinAmount(static_cast<int64_t>(T::PrizeBets[world][row][k]) * TotalBet());
    // Both draws may name the same fruit, which swaps a prize with itself. Swapping only reorders
    // the row, so its five prizes all stay on offer.
    for (int n = 0; n < T::PrizeShuffleSwaps; ++n) {
        const uint32_t i = RandomUInt32() % T::FruitCount;
        const uint32_t j = RandomUInt32() % T::FruitCount;
        std::swap(prizes_[i], prizes_[j]);
    }
    if (VarnixSample* music = ownSamples_[SampleMusic].get()) music->FadeIn(T::MusicFadeInMs, 100, FadeInPlayLooped);
    ownSoundsPlayed_.Record(SampleMusic);
    RestartTween(T::TweenMs);
    if (developerMode_) {
        std::string prizes;
        for (int32_t p : prizes_)
            prizes += " " + std::to_string(p);
        Platform::LogLine("Dev Mode: HaverelRemastered fruit pick triggered: " + std::to_string(TotalBet()) +
                          " total bet, prizes" + prizes);
    }
}

// Runs once per update: first the reels, then one step of the bonus state machine. The reel
// updates come before the test for a running bonus, so they go on without one.
void VideoSlotHaverelRemastered::UpdateInGameBonusScreen() {
    // The reel screen's own updates: the bonus spins turn the engine's reels.
    UpdateBillInsert();
    UpdateReelsHook();
    UpdateReelMotion();
    UpdateSavedCellFades();
    UpdateReelFeature();
    UpdateReelScreen();
    if (!IsBonusRunning()) return;
    // Self-play resolves the rest of the bonus within this one update. PlayBonusAtOnce already
    // ends in FinishBonus, so just the screen is left to close.
    if (PlaysItself()) {
        PlayBonusAtOnce();
        EndInGameBonusScreen();
        return;
    }
    const uint32_t now = timeGetTime();
    // With a spin's wins on show, the display moves to the next one after more than 2000 ms. The
    // unsigned difference stays right when the millisecond clock wraps.
    if (machineState_ == BonusBetweenSpins && !wins_.empty() && now - lastWinStep_ > T::WinCycleMs) {
        ShowNextWin();
        lastWinStep_ = now;
    }
    switch (machineState_) {
    case BonusIntro:
        if (tween_.IsMoving()) {
            tween_.Update();
            break;
        }
        machineState_ = BonusPick;
        pointedFruit_ = -1;
        break;
    case BonusPick: {
        const int fruit = FruitUnderPointer();
        // The sound marks a change of fruit, not each update over it. pointedFruit_ keeps its
        // value when the pointer leaves, so coming back to the same fruit is silent.
        if (fruit >= 0 && fruit != pointedFruit_) {
            pointedFruit_ = fruit;
            PlayOwn(SampleMouseOverFirst + static_cast<int>(RandomUInt32() % 5));
        }
        break;
    }
    case BonusPicked:
    case BonusReveal:
    case BonusToSpins:
        StepTimedState(now);
        break;
    case BonusBetweenSpins:
        StepBetweenSpins(now);
        break;
    case BonusSpinning: {
        for (int r = 0; r < T::ReelCount; ++r) {
            if (!IsReelIdle(r)) {
                // The first reel still turning is noted as the next to stop, and the update ends
                // there. EndBonusSpin is reached once all five reels are idle.
                reelDueToStop_ = r;
                return;
            }
        }
        EndBonusSpin(now);
        break;
    }
    case BonusOutro:
        if (tween_.IsMoving()) {
            tween_.Update();
            // The timer follows the clock while the fade runs, so the closing pause counts from
            // the end of the fade and not from the click.
            stateTimer_ = now;
            break;
        }
        if (now - stateTimer_ <= T::OutroPauseMs) break;
        FinishBonus();
        EndInGameBonusScreen();
        break;
    default:
        break;
    }
}

// Shared by the three states that need no input between the pick and the first spin. With the fade
// last seen moving at 10000, an update at 11500 still waits and one at 11501 goes on.
void VideoSlotHaverelRemastered::StepTimedState(uint32_t now) {
    // Each of these waits for its fade and then at least 1501 ms.
    if (tween_.IsMoving()) {
        tween_.Update();
        stateTimer_ = now;
        return;
    }
    if (now - stateTimer_ < T::PauseAfterTweenMs) return;
    switch (machineState_) {
    case BonusPicked:
        machineState_ = BonusReveal;
        RestartTween(T::TweenMs);
        break;
    case BonusReveal:
        machineState_ = BonusToSpins;
        // The four spins are granted before the last fade, not in BeginBonusSpins. PlayBonusAtOnce
        // has to grant them itself when it cuts in before this point.
        freeSpinsLeft_ = T::StartingSpins;
        inFreeSpins_ = 1;
        RestartTween(T::TweenMs);
        break;
    case BonusToSpins:
        BeginBonusSpins(now);
        break;
    default:
        break;
    }
}

void VideoSlotHaverelRemastered::BeginBonusSpins(uint32_t now) {
    // The engine's own counter for the spins' wins.
    VideoSlotMachine::ResetCreditCounter();
    ReopenCounterSamples();
    freeSpinsPlayed_ = 0;
    winDisplayChanged_ = 1;
    lastWinStep_ = stateTimer_ = now;
    ClearWins();
    // The reels must be saved before the bonus strips replace the main ones. FinishBonus undoes
    // this by loading the main strips and then restoring the reels.
    SaveReels();
    LoadFreeSpinReelStrips();
    SetAllCellStates(CellShown);
    winsAllShown_ = 1;
    inFreeSpins_ = 1;
    machineState_ = BonusBetweenSpins;
}

// Acts at most once per 125 ms, in three stages: count up the pending win, wait until the wins
// have been shown, then start the next spin or open the award.
void VideoSlotHaverelRemastered::StepBetweenSpins(uint32_t now) {
    if (now - lastCountUpStep_ <= T::CountUpStepMs) return;
    if (pendingWin_ > 0) {
        const int64_t step = CountUpStep(pendingWin_);
        // A step moves the same amount out of pendingWin_ and into both the meter and the bonus
        // total, so pendingWin_ plus freeSpinTotal_ stays constant during the count-up. Restarting
        // stateTimer_ makes the wait for the next spin begin after the last step.
        pendingWin_ -= step;
        paidMeter_ += step;
        freeSpinTotal_ += step;
        stateTimer_ = lastCountUpStep_ = now;
        return;
    }
    if (creditCounter_.state == 1) StopCreditCounterSound();
    // Until the wins have been shown the wait keeps restarting, so the next spin cannot cut their
    // display short.
    if (!winsAllShown_) stateTimer_ = now;
    if (now - stateTimer_ > T::BetweenSpinsMs) {
        if (HasFreeSpinsLeft()) {
            StartBonusSpin();
        } else {
            // The award has no timed exit: a click leads to CloseAward, and self-play goes
            // straight to FinishBonus.
            machineState_ = BonusAward;
            ClearWins();
            SetAllCellStates(CellShown);
            RestartTween(T::AwardFadeMs);
        }
    }
    lastCountUpStep_ = now;
}

void VideoSlotHaverelRemastered::StartBonusSpin() {
    machineState_ = BonusSpinning;
    // The spin is taken off at launch, and any it earns are added when it lands. With 4 left, a
    // spin showing two bonus symbols goes 4, 3, 5.
    --freeSpinsLeft_;
    ++freeSpinsPlayed_;
    inFreeSpins_ = 1;
    PrepareSpin();
    StartSpin();
}

// Sets the spin's win but pays nothing: the caller moves pendingWin_ into the totals. An earlier
// win must be paid before this runs, as pendingWin_ is overwritten.
void VideoSlotHaverelRemastered::EvaluateBonusSpin() {
    ClearWins();
    pendingWin_ = 0;
    const int n = CountSymbolOnReels(pickedFruitSymbol_, false);
    if (n > 0 && pointedFruit_ >= 0 && pointedFruit_ < T::FruitCount) {
        // Each picked fruit in view pays the whole prize: a prize of 120 with three in view gives
        // 360. pointedFruit_ indexes the prize and the text, so it must still hold the picked
        // fruit.
        pendingWin_ = static_cast<int64_t>(prizes_[pointedFruit_]) * n;
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = n;
        win.symbols = {pickedFruitSymbol_};
        win.amount = ClampToWinAmount(pendingWin_);
        win.text = std::to_string(n) + (n == 1 ? T::FruitSingulars[pointedFruit_] : T::FruitPlurals[pointedFruit_]) +
                   std::to_string(win.amount);
        AddWin(win);
    }
    const int m = CountSymbolOnReels(T::SymbolBonus, false);
    if (m > 0) {
        WinRecord added;
        added.kind = WinKindScatterAnywhere;
        added.line = -1;
        added.count = m;
        added.symbols = {T::SymbolBonus};
        // The amount is 0 because this record just announces the spins; it puts them in the win
        // display without adding to the pay.
        added.amount = 0;
        added.text = "Spins Added: " + std::to_string(m);
        AddWin(added);
        freeSpinsLeft_ += m;
    }
}

void VideoSlotHaverelRemastered::EndBonusSpin(uint32_t now) {
    LogReelStops();
    forcedOutcomeArmed_ = 0;
    stepStops_ = 0;
    if (VarnixSample* loop = samples_[SampleReelSpinLoop].get())
        if (loop->IsPlaying()) loop->FadeOut(T::SpinLoopFadeMs, 100, FadeEndPause);
    EvaluateBonusSpin();
    PlayerFrameManagerClass* frames = GetPlayerFrameManager();
    machineState_ = BonusBetweenSpins;
    // The wait for the next spin counts from the reels' stop (a spin that won nothing too).
    stateTimer_ = now;
    // A spin that only added spins has a record but no pending win. It passes this test and gets
    // the highlight and win sound, but not the stinger below.
    if (pendingWin_ <= 0 && wins_.empty()) {
        // With nothing to show, the wins count as shown at once; otherwise StepBetweenSpins would
        // keep restarting its wait.
        winsAllShown_ = 1;
        if (RandomUInt32() % 100 < 50 && frames) frames->OnSeatEvent(0, 5);
        return;
    }
    displayedWin_ = 0;
    lastCountUpStep_ = now;
    winsAllShown_ = 0;
    winDisplayChanged_ = 1;
    lastWinStep_ = now;
    HighlightWins();
    UpdateSymbolAnimations();
    PlayWinSound();
    if (pendingWin_ > 0) {
        if (RandomUInt32() % 100 < 50 && frames) frames->OnSeatEvent(0, 4);
        PlayWinStinger();
    }
}

void VideoSlotHaverelRemastered::PickFruit(int fruit) {
    if (fruit < 0 || fruit >= T::FruitCount) return;
    // Set again here because self-play picks without a pointer, and EvaluateBonusSpin later reads
    // the prize through this index.
    pointedFruit_ = fruit;
    // The bonus fruits are consecutive symbols from SymbolApples, so fruit 2 gives 10 + 2 = 12,
    // SymbolGrapes.
    pickedFruitSymbol_ = T::SymbolApples + fruit;
    machineState_ = BonusPicked;
    // The credits chime by the prize's size in total bets.
    const int64_t totalBet = TotalBet();
    const int64_t prize = prizes_[fruit];
    // The first multiple that covers the prize picks the chime: at a total bet of 40, a prize of
    // 120 stops at k = 3 and plays the third. Above five total bets there is no chime.
    for (int k = 1; k <= 5; ++k)
        if (prize <= k * totalBet) {
            PlayOwn(SampleCreditsFirst + k - 1);
            break;
        }
    RestartTween(T::TweenMs);
    if (developerMode_)
        Platform::LogLine("Dev Mode: HaverelRemastered fruit picked: " + std::to_string(fruit) + ", prize " +
                          std::to_string(prize));
}

void VideoSlotHaverelRemastered::CollectPendingWin() {
    // A click during a spin's count-up pays the rest at once.
    if (coinSprayMovie_) {
        coinSprayMovie_->Stop();
        coinSprayMovie_->ShowFrame(0);
    }
    if (creditCounter_.state == 1) StopCreditCounterSound();
    StopStingerIfJackpot();
    freeSpinTotal_ += pendingWin_;
    // Marks the wins as shown, so StepBetweenSpins stops holding back the wait for the next spin.
    winsAllShown_ = 1;
    paidMeter_ += pendingWin_;
    // Cleared after both additions, as each needs the full remainder; left standing, it would be
    // counted up a second time.
    pendingWin_ = 0;
}

void VideoSlotHaverelRemastered::CloseAward(uint32_t now) {
    machineState_ = BonusOutro;
    RestartTween(T::AwardFadeMs);
    OnFreeSpinsFinishing();
    ClearWins();
    // The saved cells fade in while the bonus cells fade out, both over the same 2500 ms as the
    // tween that BonusOutro waits for.
    FadeInSavedCells(static_cast<int>(T::AwardFadeMs));
    FadeOutReelCells(static_cast<int>(T::AwardFadeMs));
    if (VarnixSample* music = ownSamples_[SampleMusic].get()) music->FadeOut(T::MusicFadeOutMs, -1, FadeEndStop);
    stateTimer_ = now;
}

// A plain callback for the input handler; context is the machine pointer that LoadStep registered
// with it.
void VideoSlotHaverelRemastered::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotHaverelRemastered*>(context)->OnBonusInput(event);
}

void VideoSlotHaverelRemastered::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || loadProgress_ < 100) return;
    switch (machineState_) {
    case BonusPick:
        PickFruit(FruitUnderPointer());
        break;
    case BonusBetweenSpins:
        // A click with nothing pending does nothing, so the pause between spins cannot be clicked
        // away.
        if (pendingWin_ > 0) CollectPendingWin();
        break;
    case BonusAward:
        CloseAward(timeGetTime());
        break;
    default:
        break;
    }
}

void VideoSlotHaverelRemastered::FinishBonus() {
    machineState_ = BonusIdle;
    inFreeSpins_ = 0;
    freeSpinsLeft_ = 0;
    ClearWins();
    LoadReelStrips();
    RestoreReels();
    // The spin that opened the bonus shows again, also when the bonus was played at once before its
    // cells had faded back in.
    SetAllCellStates(CellShown);
    // The total is copied before freeSpinTotal_ is cleared below, and the round is recorded from
    // the copy.
    inGameBonusTotal_ = freeSpinTotal_;
    RecordFeatureRound(88, inGameBonusTotal_);
    // Paid once, by the evaluation of the spin that opened the bonus.
    bonusAwarded_ = true;
    pendingWin_ = 0;
    paidMeter_ = 0;
    freeSpinTotal_ = 0;
    ResetCreditCounter();
    ReopenCounterSamples();
}

// Each test below moves machineState_ on for the next one, so the bonus can be taken over in any
// running state. BonusAward and BonusOutro match none of them and go straight to FinishBonus.
void VideoSlotHaverelRemastered::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    // A pick not made takes the first fruit.
    if (machineState_ == BonusIntro || machineState_ == BonusPick) PickFruit(0);
    // BonusToSpins is left out because StepTimedState has already granted the spins on entering
    // it.
    if (machineState_ == BonusPicked || machineState_ == BonusReveal) {
        freeSpinsLeft_ = T::StartingSpins;
        inFreeSpins_ = 1;
    }
    if (machineState_ == BonusPicked || machineState_ == BonusReveal || machineState_ == BonusToSpins)
        BeginBonusSpins(timeGetTime());
    if (machineState_ == BonusSpinning) {
        // Its stops were drawn when it was launched.
        LandReelsNow();
        LogReelStops();
        forcedOutcomeArmed_ = 0;
        stepStops_ = 0;
        EvaluateBonusSpin();
        machineState_ = BonusBetweenSpins;
    }
    if (machineState_ == BonusBetweenSpins) {
        // Pays whatever the last spin's count-up had not yet moved, before EvaluateBonusSpin
        // overwrites it in the loop.
        freeSpinTotal_ += pendingWin_;
        paidMeter_ += pendingWin_;
        pendingWin_ = 0;
        // The count is read afresh each time round because EvaluateBonusSpin can raise it: four
        // spins that bring one bonus symbol in all make five rounds.
        while (freeSpinsLeft_ > 0) {
            --freeSpinsLeft_;
            ++freeSpinsPlayed_;
            OnPrepareSpin();
            ClearWins();
            OnSpinStarted();
            LandNewSpinNow();
            LogReelStops();
            forcedOutcomeArmed_ = 0;
            stepStops_ = 0;
            EvaluateBonusSpin();
            freeSpinTotal_ += pendingWin_;
            paidMeter_ += pendingWin_;
            pendingWin_ = 0;
        }
    }
    if (VarnixSample* music = ownSamples_[SampleMusic].get())
        if (music->IsPlaying()) music->FadeOut(T::MusicFadeOutMs, -1, FadeEndStop);
    FinishBonus();
}
