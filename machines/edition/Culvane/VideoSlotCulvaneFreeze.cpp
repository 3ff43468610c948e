// VideoSlotCulvane: the freeze re-spins on the in-game bonus screen. The cells of every win freeze
// in ice, the other cells spin again, and each re-spin's new wins freeze too; a re-spin without a
// new win (or a grid of fifteen frozen cells) shatters the ice, and the grid is paid.
#include "machines/edition/Culvane/VideoSlotCulvane.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotCulvaneTables;

bool VideoSlotCulvane::IsSameWin(const WinRecord& a, const WinRecord& b) {
    const int32_t firstA = a.symbols.empty() ? -1 : a.symbols[0];
    const int32_t firstB = b.symbols.empty() ? -1 : b.symbols[0];
    return a.kind == b.kind && a.line == b.line && a.count == b.count && firstA == firstB;
}

bool VideoSlotCulvane::IsCellFrozen(int reel, int row) const {
    for (const FrozenCellRecord& cell : frozenCells_)
        if (cell.reel == reel && cell.row == row && cell.state != FrozenCellShattering) return true;
    return false;
}

void VideoSlotCulvane::ClearFrozenCells() {
    for (FrozenCellRecord& cell : frozenCells_)
        cell.texture.SetBinkVideo(nullptr);
    frozenCells_.clear();
}

void VideoSlotCulvane::StartInGameBonus() {
    BeginFreeze(true);
    stateTimer_ = timeGetTime();
}

void VideoSlotCulvane::BeginFreeze(bool shown) {
    freezeState_ = FreezeSettling;
    ClearFrozenCells();
    currentWins_.clear();
    previousWins_.clear();
    ReevaluateWins();
    FreezeNewWins(shown);
}

void VideoSlotCulvane::ReevaluateWins() {
    previousWins_ = currentWins_;
    ClearWins();
    EvaluatePaylines();
    EvaluateScatters();
    currentWins_ = wins_;
    // Nothing is paid or shown while the re-spins run.
    ClearWins();
}

void VideoSlotCulvane::FreezeNewWins(bool shown) {
    newCellsFrozen_ = false;
    bool froze = false;
    for (const WinRecord& win : currentWins_) {
        const bool known = std::any_of(previousWins_.begin(), previousWins_.end(),
                                       [&win](const WinRecord& old) { return IsSameWin(win, old); });
        if (known) continue;
        newCellsFrozen_ = true;
        if (win.kind == WinKindPayline) {
            if (win.line < 0 || win.line >= static_cast<int>(paylines_.size())) continue;
            for (int i = 0; i < win.count && i < T::ReelCount; ++i) {
                const int row = paylines_[static_cast<size_t>(win.line)].rows[i];
                if (row < 1 || row > T::RowCount || IsCellFrozen(i, row)) continue;
                FreezeCell(i, row, shown);
                froze = true;
            }
        } else if (win.kind == WinKindScatterAnywhere) {
            for (int r = 0; r < T::ReelCount; ++r) {
                for (int row = 1; row <= T::RowCount; ++row) {
                    const int32_t symbol = liveReels_[r].cells[row].symbol;
                    if (std::find(win.symbols.begin(), win.symbols.end(), symbol) == win.symbols.end()) continue;
                    if (IsCellFrozen(r, row)) continue;
                    FreezeCell(r, row, shown);
                    froze = true;
                }
            }
        }
    }
    if (shown && froze && freezeSound_) {
        freezeSound_->Stop();
        freezeSound_->Play(100);
    }
}

void VideoSlotCulvane::FreezeCell(int reel, int row, bool shown) {
    FrozenCellRecord cell;
    cell.done = false;
    cell.reel = reel;
    cell.row = row;
    // The ice's look is drawn as the cell freezes, shown or not: re-spins played at once draw from
    // the generator as the shown ones do, so that their stops are the same.
    cell.variant = static_cast<int32_t>(RandomUInt32() % 3) + 1;
    if (!shown) {
        // Frozen at once, without its ice.
        cell.state = FrozenCellFrozen;
        frozenCells_.push_back(std::move(cell));
        return;
    }
    cell.state = FrozenCellFreezing;
    cell.movie = std::make_unique<VarnixBinkVideo>();
    cell.movie->Open(std::string(FileFolder) + "Gfx/Symbols/FrozenFrame" + std::to_string(cell.variant) + ".bik",
                     "FrozenFrameBink" + std::to_string(reel) + std::to_string(row), true);
    cell.movie->ShowFrame(0);
    if (!(developerMode_ && instaSpin_)) cell.movie->Play(false);
    cell.texture.SetBinkVideo(cell.movie.get());
    cell.texture.SetPositionToPoint(layout_.cellCentres[reel][row]);
    frozenCells_.push_back(std::move(cell));
}

void VideoSlotCulvane::ShatterFrozenCells() {
    for (FrozenCellRecord& cell : frozenCells_) {
        cell.texture.SetBinkVideo(nullptr);
        cell.movie = std::make_unique<VarnixBinkVideo>();
        cell.movie->Open(std::string(FileFolder) + "Gfx/Symbols/ShatterFrame" + std::to_string(cell.variant) + ".bik",
                         "ShatterFrameBink" + std::to_string(cell.reel) + std::to_string(cell.row), true);
        cell.movie->ShowFrame(0);
        if (!(developerMode_ && instaSpin_)) cell.movie->Play(false);
        cell.texture.SetBinkVideo(cell.movie.get());
        cell.state = FrozenCellShattering;
    }
    PlaySample(shatterSound_.get());
}

int VideoSlotCulvane::UpdateFrozenCells() {
    for (FrozenCellRecord& cell : frozenCells_)
        if (cell.done) cell.texture.SetBinkVideo(nullptr);
    frozenCells_.erase(std::remove_if(frozenCells_.begin(), frozenCells_.end(),
                                      [](const FrozenCellRecord& cell) { return cell.done; }),
                       frozenCells_.end());
    int animating = 0;
    for (FrozenCellRecord& cell : frozenCells_) {
        cell.texture.Update();
        const bool playing = cell.movie && cell.movie->IsPlaying();
        if (cell.movie) cell.movie->Update();
        if (cell.texture.IsAnimating() || playing) ++animating;
        if (cell.state == FrozenCellFreezing) {
            ++animating;
            if (!playing) cell.state = FrozenCellFrozen;
        } else if (cell.state == FrozenCellShattering) {
            ++animating;
            if (!playing) cell.done = true;
        }
    }
    return animating;
}

void VideoSlotCulvane::UpdateInGameBonusScreen() {
    const int animating = UpdateFrozenCells();
    UpdateReelMotion();
    UpdateReelFeature();
    const uint32_t now = timeGetTime();
    const uint32_t wait = developerMode_ && instaSpin_ ? InstaFreezeWaitMs : FreezeWaitMs;
    switch (freezeState_) {
    case FreezeSettling:
        if (animating > 0) {
            stateTimer_ = now;
            break;
        }
        if (now - stateTimer_ <= wait) break;
        if (!newCellsFrozen_ || !CanFreezeMore()) {
            freezeState_ = FreezeShattering;
            ShatterFrozenCells();
            stateTimer_ = now;
            break;
        }
        freezeState_ = FreezeRespinning;
        StartSpin();
        StopScatterFlashes();
        if (slowDownSound_) {
            slowDownSound_->SetPitch(static_cast<float>(reSpinCount_));
            slowDownSound_->FadeIn(750, 100, FadeInPlayLooped);
        }
        if (reSpinCount_ < MaxReSpinPitch) ++reSpinCount_;
        break;
    case FreezeRespinning:
        if (CountSpinningCells() > 0) break;
        freezeState_ = FreezeSettling;
        if (slowDownSound_ && slowDownSound_->IsPlaying()) slowDownSound_->FadeOut(800, -1, FadeEndPause);
        if (samples_[SampleReelSpinLoop] && samples_[SampleReelSpinLoop]->IsPlaying())
            samples_[SampleReelSpinLoop]->FadeOut(800, -1, FadeEndPause);
        ReevaluateWins();
        FreezeNewWins();
        stateTimer_ = now;
        break;
    case FreezeShattering:
        if (animating > 0) {
            stateTimer_ = now;
            break;
        }
        if (now - stateTimer_ <= wait) break;
        freezeState_ = FreezeIdle;
        freezeDone_ = true;
        EndInGameBonusScreen();
        break;
    default:
        break;
    }
}

void VideoSlotCulvane::EndInGameBonusScreen() {
    EnableGroup(inGameBonusInput_.get(), false);
    screen_ = ScreenReels;
    if (CheckFreeSpinsTrigger()) {
        // The engine's chained start: the trigger shows (OnFreeSpinsTriggered), then the free
        // spins; the grid that started them is paid after them.
        StartFreeSpinsFromInGameBonus();
    } else {
        EvaluateSpin(true, true);
    }
    stateTimer_ = timeGetTime();
}

void VideoSlotCulvane::FinishReSpinsAtOnce() {
    reSpinsAtOnce_ = true;
    if (freezeState_ == FreezeRespinning) {
        // The re-spin's stops were drawn when it started: its cells land on them.
        LandReelsNow();
        ReevaluateWins();
        FreezeNewWins(false);
    }
    if (freezeState_ != FreezeShattering) {
        while (newCellsFrozen_ && CanFreezeMore()) {
            LandNewSpinNow();
            ReevaluateWins();
            FreezeNewWins(false);
        }
    }
    reSpinsAtOnce_ = false;
    ClearFrozenCells();
    freezeState_ = FreezeIdle;
    freezeDone_ = true;
}

void VideoSlotCulvane::LandNewSpinNow() {
    // The insta-spin's spin (StartSpin): every cell that is not frozen draws its spin as a spin
    // started then draws it (a reel's delay, the cell's stop and spin frame), and lands at once.
    DrawCellSpins(timeGetTime(), true);
    LandReelsNow();
}

void VideoSlotCulvane::EvaluateFreeSpinAtOnce() {
    // As the cells' stop: a win or three Scatters start the freeze re-spins, played at once; the
    // final grid then adds ten spins for five Scatters and is paid.
    if (CheckInGameBonusTrigger()) {
        reSpinsAtOnce_ = true;
        BeginFreeze(false);
        FinishReSpinsAtOnce();
    }
    ImmediateInGameBonus<VideoSlotMachine>::EvaluateFreeSpinAtOnce();
}

bool VideoSlotCulvane::PlayOwedFeatureAtOnce() {
    if (phase_ != PhaseInGameBonus || freezeState_ < FreezeSettling || freezeState_ > FreezeShattering) return false;
    // The re-spins are the spin's own and wait for no choice: they are played out at once and
    // their end settles the grid as EndInGameBonusScreen does. Five Scatters start free spins
    // (the engine plays them at once) or, in free spins, add ten; the engine pays the grid.
    FinishReSpinsAtOnce();
    if (inFreeSpins_) {
        // In free spins the grid ends as the re-spins' end ends it (EndInGameBonusScreen): five
        // Scatters add ten spins, the grid is evaluated into the round's total as a free spin's
        // stop shows it (drawing what showing it draws), and the engine plays the spins left.
        EndInGameBonusScreen();
        return true;
    }
    EnableGroup(inGameBonusInput_.get(), false);
    screen_ = ScreenReels;
    if (CheckFreeSpinsTrigger()) SetPhase(PhaseFreeSpinsTriggered);
    return true;
}

void VideoSlotCulvane::DrawFrozenCells() {
    for (FrozenCellRecord& cell : frozenCells_)
        cell.texture.Draw(cell.state == FrozenCellShattering ? 101 : -1);
}

void VideoSlotCulvane::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    DrawReelSymbols();
    DrawSavedReels();
    DrawFrozenCells();
    DrawReelOverlay();
    DrawAfterPaylinesHook();
    DrawMeters();
    DrawStatusTexts();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}
