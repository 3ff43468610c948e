// VideoSlotKelvarro: the midnight clock, the scatters' cell clocks and their doubling, the "Time added:"
// entries, the countdown into the free spins, and the reel screen's own drawing (the scatter cells,
// the clock, the ten-spins notice).
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotKelvarroTables;

namespace {

constexpr uint32_t HourMs = 3600000, MinuteMs = 60000, SecondMs = 1000;
// The ten-spins notice: in over 250 ms, held a second, out over 500 ms, once.
constexpr uint32_t NoticeInMs = 250, NoticeHoldMs = 1000, NoticeOutMs = 500;

} // namespace

bool VideoSlotKelvarro::IsClockBeforeStopMark() const {
    const uint32_t hours = clockTimeMs_ / HourMs;
    const uint32_t minutes = (clockTimeMs_ % HourMs) / MinuteMs;
    const uint32_t seconds = (clockTimeMs_ % MinuteMs) / SecondMs;
    return hours < 12 && !(minutes == 59 && seconds >= 50);
}

std::string VideoSlotKelvarro::GetClockText() const {
    return FormatTimeMs(clockTimeMs_, 1);
}

VarnixBinkVideo* VideoSlotKelvarro::DoublingMovie(int reel, int row) const {
    const int k = reel * T::CellRows + row;
    return k >= 0 && k < T::CellCount ? doublingMovies_[k].get() : nullptr;
}

void VideoSlotKelvarro::ShowFace(ScatterClockCell& cell) {
    if (cell.face >= 0 && cell.face < T::FaceCount) cell.faceTexture.SetTexture(clockFaces_[cell.face]);
}

void VideoSlotKelvarro::StartTickLoop() {
    if (sounds_.clockTickLoop && !sounds_.clockTickLoop->IsPlaying()) {
        sounds_.clockTickLoop->PlayLooped(100);
        ownSoundsPlayed_.Record("KobbetClockTickLoop.ogg");
    }
}

void VideoSlotKelvarro::StopTickLoop() {
    VarnixSample* tick = sounds_.clockTickLoop.get();
    if (!tick || !tick->IsPlaying() || tick->IsFadingOut()) return;
    tick->FadeOut(static_cast<int>(T::TickFadeMs), -1, FadeEndStop);
}

// --- spin start and the reels' stops ------------------------------------------------------------------------

void VideoSlotKelvarro::ResetScatterClocks() {
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= T::RowCount; ++row) {
            ScatterClockCell& cell = cells_[r][row];
            cell.firstRun = cell.doublingMovie = cell.secondRun = false;
            cell.face = 2 * static_cast<int32_t>(RandomUInt32() % T::StartFaceCount);
            ShowFace(cell);
            cell.seconds = T::StartFaceCount - cell.face / 2;
        }
}

void VideoSlotKelvarro::OnSpinStarted() {
    ResetScatterClocks();
    if (!inFreeSpins_) freeSpinsJustEnded_ = false;
    // Nothing adds overlay records on this machine: the spin start's discard has nothing to drop.
}

void VideoSlotKelvarro::OnReelStopped(int reel) {
    if (inFreeSpins_ || countdownActive_) return;
    if (CountSymbolOnReel(reel, T::SymbolScatter, false) <= 0 || !IsClockBeforeStopMark()) return;
    const int row = FindSymbolRow(reel, T::SymbolScatter);
    if (row >= 1 && row <= T::RowCount) StartScatterClock(reel, row);
}

void VideoSlotKelvarro::StartScatterClock(int reel, int row) {
    clocksRunning_ = true;
    StartTickLoop();
    ScatterClockCell& cell = cells_[reel][row];
    cell.firstRun = true;
    cell.lastStepMs = timeGetTime();
}

void VideoSlotKelvarro::StartDoubleTime(int reel, int row) {
    doublingRunning_ = true;
    ScatterClockCell& cell = cells_[reel][row];
    cell.doublingMovie = true;
    cell.firstRun = false;
    if (VarnixBinkVideo* movie = DoublingMovie(reel, row)) {
        movie->ShowFrame(0);
        movie->PlayLoops(T::DoublingLoops);
        cell.faceTexture.SetBinkVideo(movie);
    }
}

// A face steps once more than 67 ms have passed (at once under the developer's insta-spin and auto
// play); every even face winds the clock a second while it is before 11:59:50.
void VideoSlotKelvarro::StepCellClock(ScatterClockCell& cell, uint32_t now) {
    if (!Insta() && now - cell.lastStepMs <= T::FaceStepMs) return;
    do {
        ++cell.face;
        if (cell.face % 2 == 0 && IsClockBeforeStopMark()) clockTimeMs_ += SecondMs;
    } while (Insta() && cell.face < T::FaceCount);
    cell.lastStepMs = now;
    if (cell.face >= T::FaceCount) {
        cell.firstRun = cell.secondRun = false;
        return;
    }
    ShowFace(cell);
}

void VideoSlotKelvarro::UpdateScatterClocks() {
    const uint32_t now = timeGetTime();
    bool firstRunActive = false;
    bool busy = false;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= T::RowCount; ++row) {
            ScatterClockCell& cell = cells_[r][row];
            cell.faceTexture.Update();
            if (cell.firstRun) {
                firstRunActive = true;
                StepCellClock(cell, now);
            } else if (cell.doublingMovie) {
                VarnixBinkVideo* movie = DoublingMovie(r, row);
                if (movie) movie->Update();
                busy = true;
                if (Insta() || !movie || !movie->IsPlaying()) {
                    cell.doublingMovie = false;
                    cell.secondRun = true;
                    cell.lastStepMs = now;
                    StartTickLoop();
                    cell.face = T::FaceCount - 2 * cell.seconds;
                    cell.faceTexture.SetTexture(clockFaces_[std::clamp(cell.face, 0, T::FaceCount - 1)]);
                }
            } else if (cell.secondRun) {
                busy = true;
                StepCellClock(cell, now);
            }
        }
    if (clocksRunning_ && !firstRunActive) {
        StopTickLoop();
        if (IsReelIdle(T::ReelCount - 1)) {
            clocksRunning_ = false;
            if (!doublingRunning_ && CountSymbolOnReels(T::SymbolScatter, false) >= 3 && IsClockBeforeStopMark()) {
                doublingRunning_ = true;
                for (int r = 0; r < T::ReelCount; ++r)
                    for (int row = 1; row <= T::RowCount; ++row)
                        if (liveReels_[r].cells[row].symbol == T::SymbolScatter) StartDoubleTime(r, row);
            }
        }
    } else if (doublingRunning_ && !busy) {
        doublingRunning_ = false;
        StopTickLoop();
    }
}

void VideoSlotKelvarro::UpdateReelFeature() {
    UpdateScatterClocks();
    tenSpinsNotice_.Update();
    // The streamers' fade-out runs to its end on the reel screen (the developer's insta-spin shortens
    // the free spins' summary to less than the fade).
    leftStreamers_.Update();
    rightStreamers_.Update();
}

// --- the spin's end -------------------------------------------------------------------------------------------

void VideoSlotKelvarro::UpdateSpinning() {
    if (clocksRunning_ || doublingRunning_) {
        bool idle = true;
        for (int r = 0; r < T::ReelCount; ++r)
            idle = idle && IsReelIdle(r);
        // The developer's insta-spin and auto play run the clocks out at once (the first runs, the
        // doubling, the second runs), so the spin is decided as its reels land.
        for (int step = 0; idle && Insta() && step < 8 && (clocksRunning_ || doublingRunning_); ++step)
            UpdateScatterClocks();
        if (idle && (clocksRunning_ || doublingRunning_)) return;
    }
    Base::UpdateSpinning();
}

// Nothing is decided while a clock still runs; then the engine's order (free spins, bonus game, in-game
// bonus), and without a feature the time the scatters added is shown before the spin's wins.
void VideoSlotKelvarro::OnReelsStopped() {
    if (clocksRunning_ || doublingRunning_) return;
    timeRecordsDue_ = !(developerMode_ && featuresOff_);
    Base::OnReelsStopped();
    timeRecordsDue_ = false;
}

void VideoSlotKelvarro::AddTimeAddedRecords() {
    // No time is added in free spins, during the countdown (its clock may have been set back by a
    // denomination change), on the spin right after free spins, or from 11:59:50 on.
    if (inFreeSpins_ || countdownActive_ || freeSpinsJustEnded_ || !IsClockBeforeStopMark()) return;
    const bool doubled = CountSymbolOnReels(T::SymbolScatter, false) >= 3;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= T::RowCount; ++row) {
            if (liveReels_[r].cells[row].symbol != T::SymbolScatter || cells_[r][row].seconds <= 0) continue;
            WinRecord win;
            win.kind = WinKindReelList;
            win.reels = {r};
            win.line = -1;
            win.count = 1;
            win.amount = 0;
            win.symbols = {T::SymbolScatter};
            const int32_t seconds = doubled ? 2 * cells_[r][row].seconds : cells_[r][row].seconds;
            win.text = "Time added:" + std::to_string(seconds) + " seconds";
            AddWin(win);
        }
}

bool VideoSlotKelvarro::CheckFreeSpinsTrigger() {
    if (inFreeSpins_) {
        // The pick rule: a DroppinBall on reel 3 earns one pick.
        if (CountSymbolOnReel(T::PickReel, T::SymbolDroppinBall, false) > 0) {
            ++bonusPicks_;
            WinRecord win;
            win.kind = WinKindReelList;
            win.reels = {T::PickReel};
            win.line = -1;
            win.count = 1;
            win.amount = 0;
            win.symbols = {T::SymbolDroppinBall};
            win.text = "Pick Awarded";
            AddWin(win);
            if (developerMode_) Platform::LogLine("Dev Mode: Kelvarro pick awarded: " + std::to_string(bonusPicks_));
        }
        return false;
    }
    if (countdownActive_) {
        clockTimeMs_ += SecondMs;
        const int32_t v = countdownValue_;
        if (v > 0) {
            const int n = std::min(v, T::CountdownStart);
            PlayOwn(sounds_.countdown[n - 1].get(), "Bonus/Kobbet" + std::to_string(n) + ".ogg");
        } else if (v == 0) {
            PlayOwn(sounds_.happyNewYear.get(), "KobbetHappyNewYear.ogg");
        }
        --countdownValue_;
        if (countdownValue_ >= 0) return false;
        freeSpinsLeft_ = T::FreeSpinCount;
        if (developerMode_)
            Platform::LogLine("Dev Mode: Kelvarro free spins triggered: " + std::to_string(T::FreeSpinCount) +
                              " spins at " + GetClockText());
        return true;
    }
    if (clockTimeMs_ / HourMs == 11 && (clockTimeMs_ % HourMs) / MinuteMs == 59 &&
        (clockTimeMs_ % MinuteMs) / SecondMs == 50) {
        countdownActive_ = true;
        countdownValue_ = T::CountdownStart;
        PlayOwn(sounds_.countdown[T::CountdownStart - 1].get(), "Bonus/Kobbet10.ogg");
        tenSpinsNotice_.SetPosition(0.5f, layout_.cellCentres[0][2].y);
        tenSpinsNotice_.PulseAlpha(0.0f, 1.0f, NoticeInMs, NoticeHoldMs, NoticeOutMs, false, 1);
        countdownValue_ = T::CountdownStart - 1;
        if (developerMode_) Platform::LogLine("Dev Mode: Kelvarro countdown started at " + GetClockText());
    }
    return false;
}

void VideoSlotKelvarro::OnDenominationChanged() {
    Base::OnDenominationChanged();
    clockTimeMs_ = T::ClockStartMs;
}

// --- drawing --------------------------------------------------------------------------------------------------

// The engine's cells, but a cell showing the scatter (rows 0..4, whatever its state) is its clock face.
void VideoSlotKelvarro::DrawReelSymbols() {
    int32_t states[T::ReelCount][T::CellRows];
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 0; row < T::CellRows; ++row) {
            ReelCell& cell = liveReels_[r].cells[row];
            states[r][row] = cell.state;
            if (row <= 4 && cell.symbol == T::SymbolScatter) cell.state = CellHidden;
        }
    VideoSlotMachine::DrawReelSymbols();
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 0; row < T::CellRows; ++row)
            liveReels_[r].cells[row].state = states[r][row];
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 0; row <= 4; ++row)
            if (liveReels_[r].cells[row].symbol == T::SymbolScatter) DrawScatterCell(r, row);
}

void VideoSlotKelvarro::DrawScatterCell(int reel, int row) {
    ScatterClockCell& cell = cells_[reel][row];
    // A cell that never had a clock (above or below the window) shows its reset face.
    if (cell.faceTexture.GetTextureName().empty() && !cell.faceTexture.GetBinkVideo()) ShowFace(cell);
    const VarnixPoint centre = layout_.cellCentres[reel][row];
    cell.faceTexture.SetPosition(centre.x, centre.y + liveReels_[reel].scrollOffset);
    cell.faceTexture.SetAlpha(1.0f);
    cell.faceTexture.DrawClipped(centre.x - T::CellClipHalfWidth, layout_.cellCentres[reel][1].y - T::CellClipTopOffset,
                                 T::CellClipWidth, T::CellClipHeight);
}

void VideoSlotKelvarro::DrawForeground() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw && !clockImage_.empty()) draw->DrawImage(clockImage_, T::ClockImageX, T::ClockImageY);
    if (clockText_) {
        clockText_->SetText(GetClockText());
        clockText_->SetAlpha(1.0f);
        clockText_->Draw(nullptr);
    }
    // The free spins' pop-up: the countdown movie, the streamers, the click prompt with its alpha.
    countdownPopUp_.Draw();
    leftStreamers_.Draw();
    rightStreamers_.Draw();
    if (draw && !clickPrompt_.empty() && countdownPopUp_.GetAlpha() > 0.0f) {
        Varnix2DDrawOptions options;
        options.alpha = countdownPopUp_.GetAlpha();
        draw->DrawImage(clickPrompt_, T::ClickPromptX, T::ClickPromptY, &options);
    }
    tenSpinsNotice_.Draw();
    DrawFireworks();
    RegisterFeatureControls();
}
