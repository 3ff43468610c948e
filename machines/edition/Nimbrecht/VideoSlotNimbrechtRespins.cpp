// VideoSlotNimbrecht: the Special reveal and the reel-lock respins on the in-game bonus screen, the
// anticipation of a spin that leads to the respins, and the reel-stop cues.
#include "machines/edition/Nimbrecht/VideoSlotNimbrecht.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotNimbrechtTables;

namespace {

constexpr VarnixColour RespinOrange(253.0f / 255.0f, 140.0f / 255.0f, 0.0f, 1.0f);
// Loops over cells run from FirstRow to LastRow inclusive. Row 0 lies above the window and is left
// out, so a Special there neither triggers, locks nor gets revealed.
constexpr int FirstRow = 1;
constexpr int LastRow = T::RowCount;

// The two symbols that lock in a respin. They lock alike but end differently, so MarkNewLocks also
// notes in specialCells_ which of the two a cell held.
bool IsSpecialOrWild(int symbol) {
    return symbol == T::SymbolSpecial || symbol == T::SymbolWild;
}

} // namespace

// --- the trigger -----------------------------------------------------------------------------------------

bool VideoSlotNimbrecht::IsFirstReelFullOfSpecials() const {
    // Reads the live symbols, so the answer changes as soon as RevealSpecials rewrites reel 1.
    // Code that needs to know the kind of feature later goes by respinMode_ instead.
    for (int row = FirstRow; row <= LastRow; ++row)
        if (liveReels_[0].cells[row].symbol != T::SymbolSpecial) return false;
    return true;
}

bool VideoSlotNimbrecht::CheckInGameBonusTrigger() {
    // The full first reel is tested before the general search, because its four Specials would
    // also satisfy that search and the spin would get the plain reveal. The choice is left in
    // respinMode_, which StartInGameBonus and PlayInGameBonusAtOnce read. With no Special in view
    // respinMode_ keeps its earlier value, so it means something only after a true result.
    if (IsFirstReelFullOfSpecials()) {
        respinMode_ = 1;
        return true;
    }
    for (int r = 0; r < T::ReelCount; ++r) {
        for (int row = FirstRow; row <= LastRow; ++row) {
            if (liveReels_[r].cells[row].symbol == T::SymbolSpecial) {
                respinMode_ = 0;
                return true;
            }
        }
    }
    return false;
}

bool VideoSlotNimbrecht::IsReelHeld(int reel) const {
    // Holding exists only while a respin turns, so respinState_ must be RespinSpinning before
    // anyone asks which reels to launch or move. The test reads lockedCells_ alone: cells still
    // marked as newly locked do not hold a reel until they are merged.
    if (respinState_ != RespinSpinning) return false;
    if (reel == 0) return true;
    for (int row = FirstRow; row <= LastRow; ++row)
        if (!lockedCells_[reel][row]) return false;
    return true;
}

// Clears the whole arrays, including row 0 and reels beyond ReelCount. It has to run before the
// first lock pass of a feature, since MarkNewLocks skips cells that are already locked.
void VideoSlotNimbrecht::ClearGrids() {
    for (int r = 0; r < MaxReels; ++r) {
        for (int row = 0; row < CellGridRows; ++row) {
            specialCells_[r][row] = false;
            lockedCells_[r][row] = false;
            newlyLockedCells_[r][row] = false;
        }
    }
}

// --- start, per frame and end ----------------------------------------------------------------------------

void VideoSlotNimbrecht::StartInGameBonus() {
    // Nothing is shown or paid while the bonus runs; a free-spin record waiting for these lines is
    // held by the machine (and owed by the engine) until the end.
    ClearWins();
    if (respinMode_ == 1) {
        respinState_ = RespinLocking;
        for (auto& movie : lockMovies_)
            if (movie) movie->ShowFrame(0);
        ClearGrids();
        // Detaches movies and images left from an earlier round and hides the textures, so that
        // nothing old shows before LockNewCells sets up the runs.
        for (int r = 0; r < MaxReels; ++r) {
            for (int row = 0; row < CellGridRows; ++row) {
                VarnixMovingTexture& texture = lockTextures_[r][row];
                texture.StopEffects();
                texture.SetBinkVideo(nullptr);
                texture.SetTexture(std::string());
                texture.SetPositionToPoint(layout_.cellCentres[r][row]);
                texture.SetAlpha(0.0f);
            }
        }
        // Counts the respins still to be launched. The first lock pass below comes before any
        // respin and locks what the triggering spin shows, at least the four Specials of reel 1.
        respinsLeft_ = RespinsPerRound;
        if (developerMode_) Platform::LogLine("Dev Mode: Nimbrecht respins started");
        LockNewCells();
    } else {
        respinState_ = RespinReveal;
        PlayOwn(specialRevealSound_.get(), "NimbrechtSpecialReveal.ogg");
        ClearGrids();
        // The positions are stored before RevealSpecials overwrites the symbols. Afterwards the
        // reels no longer tell where the Specials were, and DrawInGameBonusScreen needs these
        // cells to place the reveal movie.
        for (int r = 0; r < T::ReelCount; ++r)
            for (int row = FirstRow; row <= LastRow; ++row)
                specialCells_[r][row] = liveReels_[r].cells[row].symbol == T::SymbolSpecial;
        animations_[T::SymbolSpecial].Rewind();
        if (developerMode_) Platform::LogLine("Dev Mode: Nimbrecht reveal started");
        RevealSpecials();
    }
    stateTimer_ = timeGetTime();
}

// True means the wait is over, not that the frame was shown. A missing movie therefore ends the
// reveal on the next update and the spin is still paid.
bool VideoSlotNimbrecht::RevealMovieReached(int frame) const {
    const SpriteAnimation& movie = animations_[T::SymbolSpecial];
    const VarnixBinkVideo* video = movie.GetVideo();
    // A movie that did not open, or that stopped before the frame, ends the wait as well.
    if (!video || !video->IsOpen() || movie.GetFrameCount() <= 0) return true;
    if (movie.GetLoopsPlayed() > 0 && !video->IsPlaying()) return true;
    return movie.GetCurrentFrame() >= frame;
}

void VideoSlotNimbrecht::UpdateInGameBonusScreen() {
    // The state is tested as well, so the insta-spin does not end and pay a feature that is no
    // longer running.
    if (Insta() && respinState_ != RespinIdle) {
        PlayFeatureOutAtOnce();
        return;
    }
    UpdateReelMotion();
    int moving = 0;
    for (auto& reel : lockTextures_) {
        for (VarnixMovingTexture& texture : reel) {
            texture.Update();
            if (texture.IsAnimating()) ++moving;
        }
    }
    switch (respinState_) {
    case RespinReveal:
        animations_[T::SymbolSpecial].Update();
        if (RevealMovieReached(animations_[T::SymbolSpecial].GetFrameCount())) {
            respinState_ = RespinIdle;
            screen_ = ScreenReels;
            EndInGameBonusScreen();
        }
        break;
    case RespinLocking: {
        bool playing = false;
        for (auto& movie : lockMovies_) {
            if (!movie) continue;
            movie->Update();
            if (movie->IsPlaying()) playing = true;
        }
        // The next step waits for both the lock movies and the texture effects. Movies that failed
        // to load are skipped above, so they cannot hold the feature up.
        if (playing || moving > 0) break;
        ShowLockImages();
        // Counted down before the launch. From 2 the first pass gives 1 and spins, the second
        // gives 0 and spins, and the third gives -1 and goes to the final reveal. That makes two
        // respins and three lock passes.
        --respinsLeft_;
        if (respinsLeft_ >= 0) {
            // Set before StartSpin, which uses this state to tell a respin from an ordinary spin
            // and, through IsReelHeld, to leave held reels alone.
            respinState_ = RespinSpinning;
            if (respinLoopSound_) {
                // The loop rises with each respin: 3 - 1 = 2 for the first and 3 - 0 = 3 for the
                // second.
                respinLoopSound_->SetPitch(static_cast<float>(3 - respinsLeft_));
                respinLoopSound_->FadeIn(500, 100, FadeInPlayLooped);
            }
            StartSpin();
        } else {
            StartFinalReveal();
        }
        break;
    }
    case RespinSpinning: {
        // Finds the leftmost reel still moving and makes it the one due to stop. Held reels were
        // never launched, so they are passed over. Once none moves, the next lock pass begins.
        int lowest = -1;
        for (int r = 0; r < T::ReelCount && lowest < 0; ++r)
            if (!IsReelIdle(r)) lowest = r;
        reelDueToStop_ = lowest < 0 ? T::ReelCount - 1 : lowest;
        if (lowest >= 0) break;
        respinState_ = RespinLocking;
        // Fades the loop here as well as in OnReelStopped, because a last reel that is fully
        // locked does not spin and so has no stop to end the sound.
        if (respinLoopSound_ && respinLoopSound_->IsPlaying()) respinLoopSound_->FadeOut(500, -1, FadeEndStop);
        LockNewCells();
        break;
    }
    case RespinFinalReveal:
        animations_[T::SymbolSpecial].Update();
        if (RevealMovieReached(FinalRevealFrame)) {
            respinState_ = RespinIdle;
            EndInGameBonusScreen();
        }
        break;
    default:
        break;
    }
}

void VideoSlotNimbrecht::StartFinalReveal() {
    respinState_ = RespinFinalReveal;
    // Done as the movie starts rather than when it ends: the drawn symbol already lies on the
    // reels under the movie, and the lines can be evaluated at any moment from here on.
    WriteLockedCellsAndReveal();
    FadeOutLockTextures(1000);
    animations_[T::SymbolSpecial].Rewind();
    PlayOwn(revealSound_.get(), "NimbrechtReveal.ogg");
}

void VideoSlotNimbrecht::WriteLockedCellsAndReveal() {
    for (int r = 0; r < T::ReelCount; ++r) {
        for (int row = FirstRow; row <= LastRow; ++row) {
            // A reel with some free cells turns as a whole, so under a locked cell the live reel
            // may now show another symbol. Example: a Wild locked on reel 3, row 2 is written back
            // there even if the last respin left a line symbol in that cell. Wilds stay Wilds,
            // while the restored Specials are changed by RevealSpecials.
            if (!lockedCells_[r][row] && !specialCells_[r][row]) continue;
            liveReels_[r].cells[row].symbol = specialCells_[r][row] ? T::SymbolSpecial : T::SymbolWild;
        }
    }
    RevealSpecials();
}

void VideoSlotNimbrecht::EndInGameBonusScreen() {
    // Read before the evaluation, so that counting the round does not depend on what the calls
    // below do to respinMode_.
    const bool respins = respinMode_ == 1;
    screen_ = ScreenReels;
    respinState_ = RespinIdle;
    EnableGroup(inGameBonusInput_.get(), false);
    // StartInGameBonus emptied the win list, so the held free-spin record is put back before
    // EvaluateSpin, which then handles it together with the lines. The flag is cleared first, so
    // the record is added once.
    if (hasPendingFreeSpinWin_) {
        hasPendingFreeSpinWin_ = 0;
        AddWin(pendingFreeSpinWin_);
    }
    if (developerMode_)
        Platform::LogLine(respins ? "Dev Mode: Nimbrecht respins paid" : "Dev Mode: Nimbrecht reveal paid");
    EvaluateSpin(true, true);
    if (respins) RecordRespinRound();
}

void VideoSlotNimbrecht::RecordRespinRound() {
    // The respin rounds are the second byte of the engine's bonus-round counter; like the first it
    // stops at 255.
    uint8_t& rounds = bonusRoundBytes_[0];
    // The counter is a single byte; without the limit, round 256 would wrap it to 0.
    if (rounds < 255) ++rounds;
    // Tested with >= and not ==, so a counter already past 25 still asks for the award. The call
    // is repeated on each later round.
    if (rounds >= RespinRoundsForAchievement) AwardAchievement(RespinAchievement);
    CopyProgressToSession();
}

bool VideoSlotNimbrecht::PlayOwedFeatureAtOnce() {
    // Takes over only while the reveal or the respins are running on their screen; other owed
    // features go to the base class.
    if (phase_ == featurePhases_.inGameBonus && respinState_ != RespinIdle) {
        PlayFeatureOutAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}

void VideoSlotNimbrecht::PlayFeatureOutAtOnce() {
    // Only these two states still have locks or respins to work through. In the reveal states the
    // reels are final, and playing respins again would change the result.
    if (respinState_ == RespinLocking || respinState_ == RespinSpinning) PlayRespinsAtOnce();
    // The reveal put the drawn symbol on the reels when it started, the final reveal too.
    EndInGameBonusScreen();
}

void VideoSlotNimbrecht::PlayRespinsAtOnce() {
    if (respinState_ == RespinSpinning) {
        // The respin's stops were drawn when it started.
        LandReelsNow();
        MarkNewLocks();
    }
    if (respinLoopSound_) respinLoopSound_->Stop();
    for (;;) {
        // Merges new locks first, because IsReelHeld looks at lockedCells_ alone. Without this, a
        // reel just filled with locks would be spun again.
        for (int r = 0; r < MaxReels; ++r) {
            for (int row = 0; row < CellGridRows; ++row) {
                if (newlyLockedCells_[r][row]) lockedCells_[r][row] = true;
                newlyLockedCells_[r][row] = false;
            }
        }
        // The same countdown as on the screen. Entered with 2 left, the loop plays two respins;
        // entered with 0 left, it merges the last locks and leaves at once.
        if (--respinsLeft_ < 0) break;
        respinState_ = RespinSpinning;
        const int length = StripLength();
        for (int r = 0; r < T::ReelCount; ++r)
            if (!IsReelHeld(r))
                MoveReelToStop(r, static_cast<int>(RandomUInt32() % static_cast<uint32_t>(length)) + length - 1);
        MarkNewLocks();
    }
    respinState_ = RespinFinalReveal;
    WriteLockedCellsAndReveal();
}

void VideoSlotNimbrecht::EvaluateFreeSpinAtOnce() {
    // Beyond the yes or no, this call sets respinMode_, which PlayInGameBonusAtOnce relies on
    // below.
    if (!CheckInGameBonusTrigger()) {
        Base::EvaluateFreeSpinAtOnce();
        return;
    }
    // The Bonus symbols count as the reels stop, before a respin moves any; the bonus then starts
    // with an empty list, as on the screen.
    CheckFreeSpinsTrigger();
    ClearWins();
    PlayInGameBonusAtOnce();
    EvaluatePaylines();
    EvaluateScatters();
}

void VideoSlotNimbrecht::PlayInGameBonusAtOnce() {
    ClearGrids();
    if (respinMode_ == 1) {
        respinsLeft_ = RespinsPerRound;
        // The locking state tells PlayRespinsAtOnce that no respin is under way, so it does not
        // land reels first. The locks of the triggering spin must be marked before that call.
        respinState_ = RespinLocking;
        MarkNewLocks();
        PlayRespinsAtOnce();
        RecordRespinRound();
    } else {
        RevealSpecials();
    }
    // PlayRespinsAtOnce leaves the final-reveal state behind. Without this reset the feature would
    // still look active to PlayOwedFeatureAtOnce and the insta-spin.
    respinState_ = RespinIdle;
}

// --- locks and the reveal --------------------------------------------------------------------------------

bool VideoSlotNimbrecht::MarkNewLocks() {
    bool any = false;
    for (int r = 0; r < T::ReelCount; ++r) {
        for (int row = FirstRow; row <= LastRow; ++row) {
            // A locked cell keeps the kind it locked with. The reel may have turned beneath it, so
            // reading the live symbol again could turn a locked Special into a Wild or the
            // reverse.
            if (lockedCells_[r][row]) continue;
            const int symbol = liveReels_[r].cells[row].symbol;
            if (!IsSpecialOrWild(symbol)) continue;
            newlyLockedCells_[r][row] = true;
            specialCells_[r][row] = symbol == T::SymbolSpecial;
            any = true;
        }
    }
    return any;
}

void VideoSlotNimbrecht::LockNewCells() {
    MarkNewLocks();
    bool started = false;
    for (int r = 0; r < T::ReelCount; ++r) {
        for (int row = 0; row < CellGridRows; ++row) {
            lockTextures_[r][row].SetBinkVideo(nullptr);
            lockTextures_[r][row].SetTexture(std::string());
            lockTextures_[r][row].SetAlpha(0.0f);
        }
        int row = FirstRow;
        while (row <= LastRow) {
            // Runs join old and new locks. With row 1 locked earlier and row 2 new, one run of two
            // rows plays the two-row movie, and a lone lock in row 4 forms a run of its own.
            if (!IsRunCell(r, row)) {
                ++row;
                continue;
            }
            const int first = row;
            while (row <= LastRow && IsRunCell(r, row))
                ++row;
            const int k = row - first;
            // Centres the movie on its run. Three rows from row 1 give row 2 exactly. Four rows
            // also give row 2, and the half pitch moves the centre between rows 2 and 3.
            VarnixPoint centre = layout_.cellCentres[r][first + (k - 1) / 2];
            if (k % 2 == 0) centre.y += HalfRowPitch;
            VarnixMovingTexture& texture = lockTextures_[r][first];
            // There is one movie per run length, so runs of equal length on different reels share
            // it and play in step. The index stays within 0 to 3 because a run has at most four
            // rows.
            VarnixBinkVideo* movie = lockMovies_[k - 1].get();
            if (movie) {
                movie->ShowFrame(0);
                movie->Play(false);
                texture.SetBinkVideo(movie);
            }
            texture.SetPositionToPoint(centre);
            texture.SetAlpha(1.0f);
            started = true;
        }
    }
    if (started) PlayOwn(reelsLockSound_.get(), "NimbrechtReelsLock.ogg");
}

void VideoSlotNimbrecht::ShowLockImages() {
    for (int r = 0; r < T::ReelCount; ++r) {
        for (int row = FirstRow; row <= LastRow; ++row) {
            // From here the new locks count as held for the next respin, which is why this runs
            // before StartSpin.
            if (newlyLockedCells_[r][row]) lockedCells_[r][row] = true;
            newlyLockedCells_[r][row] = false;
        }
        int row = FirstRow;
        while (row <= LastRow) {
            if (!lockedCells_[r][row]) {
                ++row;
                continue;
            }
            const int first = row;
            while (row <= LastRow && lockedCells_[r][row])
                ++row;
            const int k = row - first;
            // The run's texture is the one at its first row, as in LockNewCells. Both build runs
            // from the same cells, so the position set there still fits and only the movie is
            // swapped for the still image of that length.
            VarnixMovingTexture& texture = lockTextures_[r][first];
            texture.SetBinkVideo(nullptr);
            texture.SetTexture(lockImageNames_[k - 1]);
            texture.SetAlpha(1.0f);
        }
    }
}

void VideoSlotNimbrecht::RevealSpecials() {
    // Starting from an excluded symbol makes the loop draw at least once. Bonus, Special and Wild
    // are drawn again, which leaves ten of the 13 symbols. One draw serves the whole window, so
    // every Special becomes the same symbol.
    int symbol = T::SymbolSpecial;
    while (symbol == T::SymbolSpecial || symbol == T::SymbolWild || symbol == T::SymbolBonus)
        symbol = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(T::SymbolCount));
    lastRevealedSymbol_ = symbol;
    if (developerMode_) Platform::LogLine("Dev Mode: Nimbrecht Specials revealed as symbol " + std::to_string(symbol));
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = FirstRow; row <= LastRow; ++row)
            if (liveReels_[r].cells[row].symbol == T::SymbolSpecial) liveReels_[r].cells[row].symbol = symbol;
}

void VideoSlotNimbrecht::FadeOutLockTextures(uint32_t ms) {
    for (auto& reel : lockTextures_)
        for (VarnixMovingTexture& texture : reel)
            if (texture.GetAlpha() > 0.0f) texture.FadeFromTo(texture.GetAlpha(), 0.0f, ms);
}

void VideoSlotNimbrecht::OnBonusPanelCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotNimbrecht*>(context)->OnBonusPanelEvent(event);
}

void VideoSlotNimbrecht::OnBonusPanelEvent(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased && event.eventCode != GUIEventKeyReleased) return;
    // A click or key release skips the plain reveal alone; during the respins it does nothing. The
    // state changes at once, so a second release cannot pay the spin twice.
    if (respinState_ != RespinReveal) return;
    respinState_ = RespinIdle;
    screen_ = ScreenReels;
    SpriteAnimation& movie = animations_[T::SymbolSpecial];
    // Leaves the movie on its last frame, as if it had played through; the lower limit covers a
    // movie without frames.
    movie.SetFrame(std::max(movie.GetFrameCount() - 1, 0));
    EndInGameBonusScreen();
}

// --- the spin start and the reels' stops -----------------------------------------------------------------

void VideoSlotNimbrecht::StartSpin() {
    if (respinState_ != RespinSpinning) {
        VideoSlotMachine::StartSpin();
        return;
    }
    const uint32_t now = timeGetTime();
    for (int r = 0; r < T::ReelCount; ++r) {
        if (IsReelHeld(r)) continue;
        ReelState& reel = liveReels_[r];
        reel.motion = ReelWaitingToStart;
        // The reels start from left to right, 50 ms apart by index: reel 2 after 50 ms, reel 5
        // after 200 ms. A held reel leaves its gap in the sequence.
        reel.startDelay = 50 * r;
        reel.lastUpdate = now;
        for (ReelCell& cell : reel.cells)
            cell.state = CellShown;
        // Clears the timing left by the previous spin, so that each reel's stop is timed from this
        // launch.
        stopDelay_[r] = 0;
        reelSpinTime_[r] = 0.0f;
        stoppableSince_[r] = now;
    }
    EnableGroup(mainControls_.get(), false);
    if (inFreeSpins_) EnableGroup(freeSpinInput_.get(), false);
    reelDueToStop_ = 0;
    PlaySound(SlotSoundSpinStart, false);
}

void VideoSlotNimbrecht::OnSpinStarted() {
    // A spin on this screen is a respin. Clearing here would drop the locks gathered so far and
    // start the rising landing sounds over.
    if (screen_ == ScreenInGameBonus) return;
    ClearGrids();
    respinTriggerSoundIndex_ = 0;
}

void VideoSlotNimbrecht::OnReelStopped(int reel) {
    // In the triggering spin the loop builds tension while reels 2 to 5 still turn, and it fades
    // when the last of them stops.
    if (reel == 0 && IsFirstReelFullOfSpecials() && respinLoopSound_)
        respinLoopSound_->FadeIn(500, 100, FadeInPlayLooped);
    if (reel == T::ReelCount - 1 && respinLoopSound_ && respinLoopSound_->IsPlaying())
        respinLoopSound_->FadeOut(500, -1, FadeEndStop);
}

int VideoSlotNimbrecht::GetReelStopDelay(int reel) {
    // Holds back the stops in the respins, and also in the spin that leads to them once reel 1
    // shows its four Specials.
    if ((respinMode_ == 1 && screen_ == ScreenInGameBonus) || IsFirstReelFullOfSpecials())
        return static_cast<int>(AnticipationDelayMs);
    return VideoSlotMachine::GetReelStopDelay(reel);
}

void VideoSlotNimbrecht::PlayOwn(VarnixSample* sample, const std::string& name) {
    // The name is noted even when the sample is not loaded, so the recorded cue does not depend on
    // the sound files.
    lastSoundPlayed_ = name;
    if (sample) sample->Play(100);
}

void VideoSlotNimbrecht::PlayNextRespinTriggerSound() {
    // Successive calls play samples 1, 2, 3, 4 and 5 and then stay on 5 until OnSpinStarted resets
    // the index. The clamp keeps the array access in range.
    const int index = std::clamp(respinTriggerSoundIndex_, 0, RespinTriggerSoundCount - 1);
    PlayOwn(respinTriggerSounds_[index].get(), "NimbrechtRespinTrig" + std::to_string(index + 1) + ".ogg");
    respinTriggerSoundIndex_ = std::min(index + 1, RespinTriggerSoundCount - 1);
}

void VideoSlotNimbrecht::StartLandingMovie(int reel, int row) {
    // Movies are stored reel by reel, one per cell including row 0; DrawForeground turns the index
    // back into reel and row with division and remainder.
    VarnixBinkVideo* movie = landingMovies_[reel * CellsPerReel + row].get();
    if (!movie) return;
    movie->ShowFrame(0);
    movie->Play(false);
}

void VideoSlotNimbrecht::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    const int k = reel + 1;
    const bool bonusScreen = screen_ == ScreenInGameBonus;
    // 1. The Bonus cue while every reel so far shows a Bonus.
    bool bonusCue = false;
    if (k <= 3) {
        bool each = true;
        // The cue needs an unbroken row of reels from the left: with a Bonus on reels 1 and 3 but
        // none on reel 2, reels 2 and 3 give no cue.
        for (int r = 0; r < k && each; ++r)
            each = CountSymbolOnReel(r, T::SymbolBonus, false) > 0;
        if (each) {
            PlayOwn(bonusTriggerSounds_[k - 1].get(), "NimbrechtBonusTrig" + std::to_string(k) + ".ogg");
            bonusCue = true;
        }
    }
    // Restarts the landing movies of the reel's unlocked cells that show one of the symbols; true
    // when one did.
    auto landOn = [this, reel](bool wildsToo) {
        bool any = false;
        for (int row = FirstRow; row <= LastRow; ++row) {
            // A locked cell is covered by its locked symbol, so whatever the reel shows beneath it
            // must not start a movie.
            if (lockedCells_[reel][row]) continue;
            const int symbol = liveReels_[reel].cells[row].symbol;
            if (symbol == T::SymbolSpecial || (wildsToo && symbol == T::SymbolWild)) {
                StartLandingMovie(reel, row);
                any = true;
            }
        }
        return any;
    };
    // 2. The spin that leads to the respins.
    if (!bonusCue && !bonusScreen && IsFirstReelFullOfSpecials()) {
        if (k == 1)
            PlayOwn(fullReelTriggerSound_.get(), "NimbrechtFullReelTrig.ogg");
        else if (landOn(true))
            PlayNextRespinTriggerSound();
    }
    // 3. Specials (and in a respin Wilds) landing.
    if (bonusScreen) {
        // In a respin the Bonus cue takes precedence: when it played, neither the landing movies
        // nor their sound start.
        if (!bonusCue && landOn(true)) PlayNextRespinTriggerSound();
    } else if (CountSymbolOnReel(reel, T::SymbolSpecial, false) > 0) {
        PlayNextRespinTriggerSound();
        // Wilds are left out, since outside the respins they do not lock. For a first reel full of
        // Specials, this call starts its four landing movies.
        landOn(false);
    }
}

// --- drawing ---------------------------------------------------------------------------------------------

void VideoSlotNimbrecht::DrawStatusTexts() {
    // Announces the respins as soon as reel 1 has stopped, while the other reels still turn and
    // before the bonus screen opens.
    if (phase_ == PhaseSpinning && !inFreeSpins_ && statusText_ && IsReelIdle(0) && IsFirstReelFullOfSpecials()) {
        statusText_->SetTextColour(RespinOrange);
        statusText_->SetText("2 Respins Remaining");
        statusText_->Draw(nullptr);
        return;
    }
    VideoSlotMachine::DrawStatusTexts();
    // The respins count down over the engine's line on the in-game bonus screen.
    if (screen_ != ScreenInGameBonus || respinMode_ != 1 || !statusText_) return;
    statusText_->SetTextColour(RespinOrange);
    // The count drops at the launch, so the text shows 2 during the first lock pass, 1 while the
    // first respin turns and locks, and the final line from the second respin on.
    if (respinsLeft_ == 2)
        statusText_->SetText("2 ReSpins Remaining");
    else if (respinsLeft_ == 1)
        statusText_->SetText("1 ReSpin Remaining");
    else
        statusText_->SetText("Final ReSpin!");
    statusText_->Draw(nullptr);
}

void VideoSlotNimbrecht::DrawForeground() {
    for (int k = 0; k < LandingMovieCount; ++k) {
        VarnixBinkVideo* movie = landingMovies_[k].get();
        // A movie that has ended is no longer drawn, which uncovers the symbol below it.
        if (!movie || !movie->IsPlaying()) continue;
        movie->Update();
        movie->DrawAtPoint(layout_.cellCentres[k / CellsPerReel][k % CellsPerReel]);
    }
}

void VideoSlotNimbrecht::DrawInGameBonusScreen() {
    DrawStandardInGameBonusScreen(*this);
    SpriteAnimation& reveal = animations_[T::SymbolSpecial];
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Takes the grid by reference with its full dimensions, so both indexes stay usable inside the
    // lambda.
    auto eachCell = [](const bool(&cells)[MaxReels][CellGridRows], auto&& fn) {
        for (int r = 0; r < T::ReelCount; ++r)
            for (int row = FirstRow; row <= LastRow; ++row)
                if (cells[r][row]) fn(r, row);
    };
    if (respinMode_ == 0) {
        eachCell(specialCells_, [&](int r, int row) { reveal.DrawAtPoint(layout_.cellCentres[r][row]); });
        return;
    }
    // Paints the locked symbols over the reels turning beneath them. In the final reveal this is
    // skipped, because the live reels then hold the drawn symbol and the old Specials would hide
    // it.
    if (respinState_ != RespinFinalReveal && draw) {
        for (int r = 0; r < T::ReelCount; ++r) {
            for (int row = FirstRow; row <= LastRow; ++row) {
                if (!lockedCells_[r][row]) continue;
                const int symbol = specialCells_[r][row] ? T::SymbolSpecial : T::SymbolWild;
                draw->DrawImageAtPoint(textureNames_[TexSymbolFirst + symbol], layout_.cellCentres[r][row]);
            }
        }
    }
    // Drawn after the symbols so the lock frames lie on top, and in the final reveal too, where
    // they are still fading out.
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = FirstRow; row <= LastRow; ++row)
            lockTextures_[r][row].Draw();
    if (respinState_ == RespinFinalReveal)
        eachCell(specialCells_, [&](int r, int row) { reveal.DrawAtPoint(layout_.cellCentres[r][row]); });
}
