// VideoSlotTumbrelle: the devil feature. Each devil on reel 1, 3 or 5 climbs out of its symbol, runs
// down to the bottom cell and flies off the top of the screen; as it leaves, its reel becomes a 2X
// wild reel, drawn with its movie over the reel until the next spin.
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotTumbrelleTables;

// Reel is counted from 0 and rows from 1, as in the row loops below, so index RowCount is the
// lowest visible cell. This is where a devil's run down ends and its flight up begins.
VarnixPoint VideoSlotTumbrelle::BottomCell(int reel) const {
    return layout_.cellCentres[reel][T::RowCount];
}

// Centre of the three visible rows. The 2X movies are centred here because one movie covers the
// whole reel.
VarnixPoint VideoSlotTumbrelle::MiddleCell(int reel) const {
    return layout_.cellCentres[reel][2];
}

// Works from the symbols in view instead of the devils' animation state, so it needs no started
// feature. It only sets flags: reels already turned stay turned.
void VideoSlotTumbrelle::TurnDevilReels() {
    for (int reel : T::DevilReels)
        if (CountSymbolOnReel(reel, T::SymbolLilDevil, false) > 0) twoXReels_[reel] = 1;
}

// Relies on the active flags set by StartInGameBonus, so it must follow that call for the same
// spin. Clearing the movement flags keeps a later update from carrying on a run or flight. The
// stage is left as it is, for the caller to settle.
void VideoSlotTumbrelle::FinishDevilsNow() {
    for (int d = 0; d < T::DevilCount; ++d) {
        TumbrelleDevil& devil = devils_[d];
        if (devil.active) twoXReels_[T::DevilReels[d]] = 1;
        devil.runningDown = devil.flyingUp = devil.wildStarting = 0;
    }
}

// Prepares all devils, also those without a symbol in view, so that nothing from an earlier
// feature remains in their flags. The ones found start on the cell of their own symbol.
void VideoSlotTumbrelle::StartInGameBonus() {
    featureStage_ = StageDevilsEmerging;
    devilLoopShown_ = 0;
    std::string reels;
    for (int d = 0; d < T::DevilCount; ++d) {
        TumbrelleDevil& devil = devils_[d];
        devil.active = devil.runningDown = devil.flyingUp = devil.wildStarting = 0;
        devil.image.SetBinkVideo(emergingMovie_.get());
        const int reel = T::DevilReels[d];
        if (CountSymbolOnReel(reel, T::SymbolLilDevil, false) > 0) {
            devil.active = 1;
            devil.image.SetPositionToPoint(layout_.cellCentres[reel][FindSymbolRow(reel, T::SymbolLilDevil)]);
            reels += " " + std::to_string(reel + 1);
        }
    }
    // All devils share this one movie, so it is started once, after the loop, and they climb out
    // in step.
    if (emergingMovie_) {
        emergingMovie_->ShowFrame(0);
        emergingMovie_->Play(false);
    }
    DevLog("devil feature triggered: reels" + reels);
}

// Runs in two passes each frame: first every devil is moved and its reel turned when it has left,
// then the stage advances the movies. The flight and the 2X start movies run independently, so the
// feature ends only when both are over.
void VideoSlotTumbrelle::UpdateInGameBonusScreen() {
    UpdateReelScreen();
    const bool insta = developerMode_ && instaSpin_;
    int finished = 0;
    for (int d = 0; d < T::DevilCount; ++d) {
        TumbrelleDevil& devil = devils_[d];
        const int reel = T::DevilReels[d];
        // A devil that is not in play counts as finished at once, one in play from the frame after
        // its reel turned. With devils on reels 1 and 5 only, the count is 1 from the start and
        // reaches 3 after both have flown off.
        if (!devil.active || twoXReels_[reel]) {
            ++finished;
            continue;
        }
        devil.image.Update();
        if (devil.runningDown && devil.image.GetProgress() >= 1.0f) {
            devil.runningDown = 0;
            devil.flyingUp = 1;
            const VarnixPoint bottom = BottomCell(reel);
            devil.image.SetPositionToPoint(bottom);
            devil.image.MoveToAtSpeed(bottom.x, T::DevilExitY, T::DevilSpeed);
            // A devil sample that is not playing yet; after six draws the last one stands.
            int sample = 0;
            for (int draw = 0; draw < T::DevilSampleDraws; ++draw) {
                sample = static_cast<int>(RandomUInt32() % T::DevilSampleCount);
                if (!IsOwnPlaying(T::SampleDevilReelWildFirst + sample)) break;
            }
            PlayOwn(T::SampleDevilReelWildFirst + sample);
        } else if (devil.flyingUp && devil.image.GetProgress() >= 1.0f) {
            // The reel starts to count as 2X only here, when the devil has reached the exit
            // height. From then on the devil is no longer moved or drawn.
            devil.flyingUp = 0;
            twoXReels_[reel] = 1;
        }
    }
    switch (featureStage_) {
    case StageDevilsEmerging:
        if (emergingMovie_ && emergingMovie_->IsPlaying()) emergingMovie_->Update();
        if (!MovieReachedFrameOrStopped(emergingMovie_.get(), T::DevilRisingFrame)) break;
        featureStage_ = StageDevilsRising;
        // The devils set off while the emerging movie may still be playing. The next stage keeps
        // updating it until it ends.
        for (int d = 0; d < T::DevilCount; ++d) {
            TumbrelleDevil& devil = devils_[d];
            if (!devil.active) continue;
            const int reel = T::DevilReels[d];
            devil.wildStarting = 1;
            if (twoXStartMovies_[d]) {
                twoXStartMovies_[d]->ShowFrame(0);
                twoXStartMovies_[d]->Play(false);
            }
            PlayOwn(T::SampleFullReelWildFirst + d);
            const VarnixPoint bottom = BottomCell(reel);
            // Insta-spin leaves out the run down: the devil starts at the bottom cell already
            // flying, at its own speed. As runningDown stays 0, the turn at the bottom and its
            // devil sample are skipped too.
            if (insta) {
                devil.flyingUp = 1;
                devil.image.SetPositionToPoint(bottom);
                devil.image.MoveToAtSpeed(bottom.x, T::DevilExitY, T::DevilInstaSpeed);
            } else {
                devil.runningDown = 1;
                devil.image.MoveToPointAtSpeed(bottom, T::DevilSpeed);
            }
        }
        break;
    case StageDevilsRising: {
        if (emergingMovie_ && emergingMovie_->IsPlaying()) emergingMovie_->Update();
        const bool emerged = !emergingMovie_ || !emergingMovie_->IsPlaying();
        // The flag makes the change to the looping movie happen once. Without it the loop would be
        // rewound to its first frame on every update.
        if (emerged && !devilLoopShown_) {
            devilLoopShown_ = 1;
            for (TumbrelleDevil& devil : devils_)
                devil.image.SetBinkVideo(devilLoopMovie_.get());
            if (devilLoopMovie_) {
                devilLoopMovie_->ShowFrame(0);
                devilLoopMovie_->Play(true);
            }
        }
        if (devilLoopShown_ && devilLoopMovie_ && devilLoopMovie_->IsPlaying()) devilLoopMovie_->Update();
        // Counts devils whose 2X start movie is over. Those not in play never have wildStarting
        // set and count at once. With a devil on reel 1 only, two count from the first frame, and
        // the third in the frame after its start movie stops.
        int done = 0;
        for (int d = 0; d < T::DevilCount; ++d) {
            TumbrelleDevil& devil = devils_[d];
            VarnixBinkVideo* start = twoXStartMovies_[d].get();
            if (devil.wildStarting) {
                if (start && start->IsPlaying()) start->Update();
                if (!start || !start->IsPlaying()) {
                    devil.wildStarting = 0;
                    if (twoXLoopMovies_[d]) {
                        twoXLoopMovies_[d]->ShowFrame(0);
                        twoXLoopMovies_[d]->Play(true);
                    }
                }
            } else {
                ++done;
                if (devil.active && twoXLoopMovies_[d] && twoXLoopMovies_[d]->IsPlaying()) twoXLoopMovies_[d]->Update();
            }
        }
        if (done == T::DevilCount) {
            featureStage_ = StageDevilsDone;
            stateTimer_ = timeGetTime();
        }
        break;
    }
    case StageDevilsDone:
        if (devilLoopMovie_ && devilLoopMovie_->IsPlaying()) devilLoopMovie_->Update();
        for (auto& loop : twoXLoopMovies_)
            if (loop && loop->IsPlaying()) loop->Update();
        // The timer restarts on every frame while a devil is still on its way, so the hold below
        // is measured from the last one's exit.
        if (finished < T::DevilCount) {
            stateTimer_ = timeGetTime();
            break;
        }
        // Insta-spin skips the hold, but still waits for every devil to finish. The stage is set
        // to idle before EndInGameBonusScreen passes control on.
        if (insta || GetTimeInState() > T::DevilsGoneHoldMs) {
            featureStage_ = StageIdle;
            // The flags are 0 or 1, so their sum is the number of 2X reels.
            int turned = 0;
            for (uint8_t flag : twoXReels_)
                turned += flag;
            DevLog("devil feature ended: " + std::to_string(turned) + " 2X reels");
            EndInGameBonusScreen();
        }
        break;
    default:
        break;
    }
}

void VideoSlotTumbrelle::DrawMovieCentred(VarnixBinkVideo* movie, const VarnixPoint& at, float alpha) {
    if (!movie) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    movie->DrawAtPoint(at, &options);
}

// Draws the screen from back to front. The 2X movies must come after the reel symbols they cover,
// and the paylines, overlays and foreground after the devils.
void VideoSlotTumbrelle::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawReelSymbols();
    // The free spins' status lines (spins remaining, the round's win), in the engine's feature orange
    // (253, 140, 0).
    if (inFreeSpins_) DrawStatusTexts();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Paints the empty picture over each devil symbol in view, so that the symbol does not show a
    // second devil once the moving one has left its cell.
    if (draw && !emptyDevilImage_.empty())
        for (int reel = 0; reel < MaxReels; ++reel)
            for (int row = 1; row <= T::RowCount; ++row)
                if (liveReels_[reel].cells[row].symbol == T::SymbolLilDevil)
                    draw->DrawImageAtPoint(emptyDevilImage_, layout_.cellCentres[reel][row]);
    for (int d = 0; d < T::DevilCount; ++d) {
        TumbrelleDevil& devil = devils_[d];
        if (!devil.active) continue;
        const VarnixPoint middle = MiddleCell(T::DevilReels[d]);
        if (featureStage_ == StageDevilsRising)
            DrawMovieCentred(devil.wildStarting ? twoXStartMovies_[d].get() : twoXLoopMovies_[d].get(), middle);
        else if (featureStage_ == StageDevilsDone)
            DrawMovieCentred(twoXLoopMovies_[d].get(), middle);
        // Drawn after its reel's movie, so the devil runs in front of it.
        if (!twoXReels_[T::DevilReels[d]]) devil.image.Draw();
    }
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}

// Shows the 2X reels outside the feature's own screen. When free spins end it crossfades from the
// last free spin's 2X reels to the trigger spin's kept ones: a reel in both sets stays at full
// strength, one only in the first fades out, one only in the second fades in.
void VideoSlotTumbrelle::DrawReelOverlay() {
    const bool ending = phase_ == PhaseFreeSpinsEnded;
    // Time in milliseconds: 1000 ms gives 0.5, and from 2000 ms on the fade stays at 1.
    const float fade = std::min(1.0f, 0.0005f * static_cast<float>(GetTimeInState()));
    for (int d = 0; d < T::DevilCount; ++d) {
        const int reel = T::DevilReels[d];
        VarnixBinkVideo* loop = twoXLoopMovies_[d].get();
        if (!loop) continue;
        if (twoXReels_[reel]) {
            if (loop->IsPlaying()) loop->Update();
            DrawMovieCentred(loop, MiddleCell(reel), ending && !deferredTwoX_[reel] ? 1.0f - fade : 1.0f);
        } else if (ending && deferredTwoX_[reel]) {
            // A kept reel's loop may have stopped since the trigger spin, so it is started again
            // before it is drawn.
            if (!loop->IsPlaying()) loop->Play(true);
            loop->Update();
            DrawMovieCentred(loop, MiddleCell(reel), fade);
        }
    }
}

void VideoSlotTumbrelle::AnimateCell(int symbol, int reel, int row) {
    // A 2X reel's cells stay as they are: its movie covers them.
    if (reel >= 0 && reel < MaxReels && twoXReels_[reel]) return;
    Base::AnimateCell(symbol, reel, row);
}

// Marks the cells of all wins together. 2X reels are left out in both branches, here by the test
// in the payline loop, and for the other wins by AnimateCell.
void VideoSlotTumbrelle::HighlightWins() {
    if (inFreeSpins_ && payBoxMovie_) {
        payBoxMovie_->ShowFrame(0);
        payBoxMovie_->Play(true);
    }
    for (const WinRecord& win : wins_) {
        if (win.kind == WinKindPayline) {
            if (win.line < 0 || win.line >= static_cast<int>(paylines_.size())) continue;
            // A line's run starts at the leftmost reel, so the first count reels are marked. A run
            // of four across a 2X reel 3 animates reels 1, 2 and 4.
            for (int reel = 0; reel < win.count && reel < MaxReels; ++reel) {
                if (twoXReels_[reel]) continue;
                const int row = paylines_[static_cast<size_t>(win.line)].rows[reel];
                SetCellState(reel, row, CellStateForSymbol(liveReels_[reel].cells[row].symbol));
            }
        } else {
            // Other wins have no line, so every visible cell showing one of the win's symbols is
            // animated. A record with an empty symbol list marks nothing.
            for (int reel = 0; reel < MaxReels; ++reel)
                for (int row = 1; row <= T::RowCount; ++row) {
                    const int32_t symbol = liveReels_[reel].cells[row].symbol;
                    if (std::find(win.symbols.begin(), win.symbols.end(), symbol) != win.symbols.end())
                        AnimateCell(symbol, reel, row);
                }
        }
    }
}
