// VideoSlotAbrethinRemastered: the wild multipliers: their draw at the spin start, the marking of the
// wilds that winning lines used, the presentation reel by reel on the in-game bonus screen, the
// highlights of the wins and the drawing of the wilds and of the reel frames.
#include "machines/downloads/AbrethinRemastered/VideoSlotAbrethinRemastered.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace T = VideoSlotAbrethinRemasteredTables;

// --- the draw ----------------------------------------------------------------------------------------------

void VideoSlotAbrethinRemastered::OnSpinStarted() {
    // Reels 2, 3 and 4 in order, one draw each, uniform over 1, 2 and 3.
    for (int reel = T::FirstMultiplierReel; reel <= T::LastMultiplierReel; ++reel)
        wildMultipliers_[reel] = static_cast<int32_t>(RandomUInt32() % T::MultiplierCount) + 1;
    // CheckInGameBonusTrigger only sets flags and never clears them, so a flag left over from an
    // earlier spin would have its reel presented again.
    for (uint8_t& flag : wildReelFlags_)
        flag = 0;
    for (SpriteAnimation& animation : multiplierAnimations_)
        animation.Rewind();
}

std::vector<int64_t> VideoSlotAbrethinRemastered::GetSpinPriceState() const {
    std::vector<int64_t> state;
    // All five entries are stored, including those of reels 1 and 5, which the draw never touches.
    // SetSpinPriceState takes back the same number in the same order, so the two must change
    // together.
    PutSpinPriceState(state, wildMultipliers_, T::ReelCount);
    return state;
}

void VideoSlotAbrethinRemastered::SetSpinPriceState(const std::vector<int64_t>& state) {
    size_t at = 0;
    TakeSpinPriceState(state, at, wildMultipliers_, T::ReelCount);
}

// --- the used wilds ------------------------------------------------------------------------------------------

void VideoSlotAbrethinRemastered::MarkWildsOfWinningLines() {
    // The played lines are capped at the lines that exist, so paylines_ is never read past its
    // end.
    const int lines = std::min<int>(linesPlayed_, static_cast<int>(paylines_.size()));
    std::vector<int32_t> symbols(T::ReelCount);
    for (int line = 0; line < lines; ++line) {
        const Payline& payline = paylines_[static_cast<size_t>(line)];
        for (int k = 0; k < T::ReelCount; ++k)
            symbols[static_cast<size_t>(k)] = GetLineCellSymbol(k, payline.rows[k]);
        // This is the same walk EvaluateLine pays from, so the wilds shown are those of the lines
        // that pay. Example: Tiger, Wild at x2, Wild at x3, Tiger, Wave gives a run of 4 and a
        // multiplier of 2 + 3 = 5, and the wilds on reels 2 and 3 are marked.
        const LineOutcome outcome = WalkMultipliedLine(symbols, betPerLine_);
        // A line that pays as a run of Wilds alone comes back with wildUsed false, so it marks
        // nothing and opens no presentation.
        if (!outcome.wildUsed || outcome.amount <= 0) continue;
        // Only the cells of the run are visited; a wild further right on the line, after the run
        // has broken, stays unmarked. A cell shared by several winning lines is set once.
        for (int k = 0; k < std::min<int>(outcome.count, T::ReelCount); ++k) {
            ReelCell& cell = liveReels_[k].cells[payline.rows[k]];
            if (IsWild(cell.symbol) && cell.state != CellAnimated) SetCellState(k, payline.rows[k], CellAnimated);
        }
    }
}

bool VideoSlotAbrethinRemastered::CheckInGameBonusTrigger() {
    MarkWildsOfWinningLines();
    // Only the wilds the marking set animated: a wild that no winning line used is never presented.
    bool any = false;
    // Rows count from 1 here, matching the rows DrawReelWilds draws. The flags set are what
    // StepPresentation later works through, indexed from reel 2 as 0.
    for (int reel = T::FirstMultiplierReel; reel <= T::LastMultiplierReel; ++reel) {
        for (int row = 1; row <= T::RowCount; ++row) {
            const ReelCell& cell = liveReels_[reel].cells[row];
            if (IsWild(cell.symbol) && cell.state == CellAnimated) {
                wildReelFlags_[reel - T::FirstMultiplierReel] = 1;
                any = true;
            }
        }
    }
    return any;
}

// --- the presentation ----------------------------------------------------------------------------------------

void VideoSlotAbrethinRemastered::StartInGameBonus() {
    wildPresentationActive_ = 1;
    // The engine has set every cell shown: the used wilds are marked again.
    MarkWildsOfWinningLines();
    // The reel flags are not set here but stand as CheckInGameBonusTrigger left them, so that
    // check has to come first; with no flags the steps would pass over every reel without showing
    // anything.
    wildPresentFrame_ = 0;
    wildPresentIndex_ = 0;
    wildPresentStepTime_ = timeGetTime();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Abrethin wild multipliers shown: x" + std::to_string(wildMultipliers_[1]) + " x" +
                          std::to_string(wildMultipliers_[2]) + " x" + std::to_string(wildMultipliers_[3]));
}

void VideoSlotAbrethinRemastered::UpdateInGameBonusScreen() {
    // The developer's insta-spin and auto play do not wait for the presentation.
    if (developerMode_ && (instaSpin_ || autoPlay_) && wildPresentationActive_) {
        PresentMultipliersAtOnce();
        return;
    }
    StepPresentation(timeGetTime());
}

void VideoSlotAbrethinRemastered::StepPresentation(uint32_t now) {
    // The unsigned subtraction stays right when the millisecond clock wraps: a last step at
    // 4294967290 and a now of 62 give 68.
    if (!wildPresentationActive_ || now - wildPresentStepTime_ < T::PresentStepMs) return;
    const int32_t b = wildPresentIndex_;
    // Each step does one of three things: advance the flagged reel, pass over an unflagged one, or
    // close the presentation. With only reel 3 flagged, one step passes reel 2, reel 3 takes
    // LastMultiplierFrame + 1 steps, one passes reel 4 and one more closes.
    if (b >= 0 && b < PresentationDone && wildReelFlags_[b]) {
        const int reel = b + T::FirstMultiplierReel;
        if (wildPresentFrame_ == 0) {
            const int m = wildMultipliers_[reel];
            // Frame 0 is left in this same step, so the sound starts once a reel. The log entry is
            // made before the handle is looked up: reel index 1 at x3 is recorded as 13 even when
            // no sound is loaded.
            wildSoundsPlayed_.Record(reel * 10 + m);
            if (m >= 1 && m <= T::MultiplierCount)
                if (VarnixSample* sample = wildSamples_[b][m - 1].get()) sample->Play(100);
        }
        if (++wildPresentFrame_ > T::LastMultiplierFrame) {
            // With the flag cleared, DrawInGameBonusScreen counts the reel as presented and holds
            // it at the last frame.
            wildReelFlags_[b] = 0;
            ++wildPresentIndex_;
            wildPresentFrame_ = 0;
        }
    } else if (b >= 0 && b < PresentationDone) {
        // A reel without a used wild takes one short step.
        ++wildPresentIndex_;
    } else {
        // Switched off before the engine is called, so a further step returns at its first test
        // and the spin is not closed a second time.
        wildPresentationActive_ = 0;
        screen_ = ScreenReels;
        // The engine evaluates the spin (its lines multiplied) and pays it.
        EndInGameBonusScreen();
        if (developerMode_) Platform::LogLine("Dev Mode: Abrethin wild multipliers paid " + std::to_string(SumWins()));
    }
    // Taken from now and not from the old time plus one step, so a long frame delays the animation
    // instead of making it rush to catch up.
    wildPresentStepTime_ = now;
}

void VideoSlotAbrethinRemastered::StopPresentation() {
    wildPresentationActive_ = 0;
    for (uint8_t& flag : wildReelFlags_)
        flag = 0;
    wildPresentIndex_ = PresentationDone;
    wildPresentFrame_ = 0;
}

void VideoSlotAbrethinRemastered::PresentMultipliersAtOnce() {
    // The multipliers stay as drawn: the spin on the reels is paid with them, once.
    StopPresentation();
    // The same closing as the last step of StepPresentation; keep the two alike, or a skipped
    // presentation would end differently from a watched one.
    screen_ = ScreenReels;
    EndInGameBonusScreen();
    if (developerMode_) Platform::LogLine("Dev Mode: Abrethin wild multipliers paid " + std::to_string(SumWins()));
}

bool VideoSlotAbrethinRemastered::PlayOwedFeatureAtOnce() {
    // Only a presentation that is really under way is ended here; in every other state the base
    // class decides.
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && wildPresentationActive_) {
        PresentMultipliersAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}

// --- highlights and motion ----------------------------------------------------------------------------------

void VideoSlotAbrethinRemastered::HighlightWins() {
    const int reels = std::min<int>(reelCount_, T::ReelCount);
    for (const WinRecord& win : wins_) {
        if (win.kind == WinKindPayline) {
            if (win.line < 0 || win.line >= static_cast<int>(paylines_.size())) continue;
            const Payline& payline = paylines_[static_cast<size_t>(win.line)];
            for (int k = 0; k < std::min<int>(win.count, reels); ++k) {
                const int row = payline.rows[k];
                if (row < 0 || row >= CellsPerReel) continue;
                const ReelCell& cell = liveReels_[k].cells[row];
                // The Wild has to be named apart, because its frames are in multiplierAnimations_
                // and its entry in animations_ is not loaded by this machine.
                const bool animates = IsWild(cell.symbol) || (cell.symbol >= 0 && cell.symbol < SymbolCount &&
                                                              animations_[cell.symbol].GetFrameCount() > 0);
                // A still symbol (the Scroll) keeps its state.
                if (animates && cell.state != CellAnimated) SetCellState(k, row, CellAnimated);
            }
        } else if (win.kind == WinKindScatterAnywhere) {
            for (int reel = 0; reel < reels; ++reel) {
                for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
                    const int32_t symbol = liveReels_[reel].cells[row].symbol;
                    if (std::find(win.symbols.begin(), win.symbols.end(), symbol) == win.symbols.end()) continue;
                    const bool animates = symbol >= 0 && symbol < SymbolCount && animations_[symbol].GetFrameCount() > 0;
                    // A scatter without frames is highlighted instead, so the win still shows.
                    const int state = animates ? CellAnimated : CellHighlighted;
                    if (liveReels_[reel].cells[row].state != state) SetCellState(reel, row, state);
                }
            }
        } else {
            HighlightWin(win);
        }
    }
}

void VideoSlotAbrethinRemastered::UpdateReelMotion() {
    Base::UpdateReelMotion();
    // The multiplier animations move on only while some wild cell is animated. All of them are
    // updated together, each once a call, however many wilds are showing.
    bool wildAnimated = false;
    for (int reel = 0; reel < T::ReelCount && !wildAnimated; ++reel)
        for (const ReelCell& cell : liveReels_[reel].cells)
            if (IsWild(cell.symbol) && cell.state == CellAnimated) wildAnimated = true;
    if (!wildAnimated) return;
    for (SpriteAnimation& animation : multiplierAnimations_)
        animation.Update();
}

// --- drawing --------------------------------------------------------------------------------------------------

SpriteAnimation* VideoSlotAbrethinRemastered::MultiplierAnimationOf(int reel) {
    // Reels 1 and 5 have multiplier 0 and so give null. Reels with equal multipliers get the same
    // object, and with it the same current frame.
    const int m = GetWildMultiplier(reel);
    return m >= 1 && m <= T::MultiplierCount ? &multiplierAnimations_[m - 1] : nullptr;
}

void VideoSlotAbrethinRemastered::DrawReelWilds(int reel, int frame) {
    SpriteAnimation* animation = MultiplierAnimationOf(reel);
    if (!animation || animation->GetFrameCount() <= 0) return;
    for (int row = 1; row <= T::RowCount; ++row) {
        const ReelCell& cell = liveReels_[reel].cells[row];
        if (!IsWild(cell.symbol) || cell.state != CellAnimated) continue;
        // The frame is set just before each draw because the animation may be shared: with reels 2
        // and 3 both at x2, one can stand at the last frame while the other is still running.
        animation->SetFrame(frame);
        animation->DrawAtPoint(layout_.cellCentres[reel][row]);
    }
}

void VideoSlotAbrethinRemastered::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    DrawReels();
    DrawReelSymbols();
    const int32_t b = wildPresentIndex_;
    // The reel being presented at the presentation's frame; the reels already presented at the last.
    if (b >= 0 && b < PresentationDone) {
        if (wildReelFlags_[b]) DrawReelWilds(b + T::FirstMultiplierReel, wildPresentFrame_);
    }
    // The cap matters once the index has reached PresentationDone: the loop then covers just the
    // multiplier reels. A reel still flagged is skipped, and an unflagged one without animated
    // wilds draws nothing.
    for (int i = 0; i <= std::min<int>(b, PresentationDone - 1); ++i)
        if (!wildReelFlags_[i]) DrawReelWilds(i + T::FirstMultiplierReel, T::LastMultiplierFrame);
    DrawSavedReels();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}

void VideoSlotAbrethinRemastered::DrawSymbolAnimation(int animation, int reel, int row) {
    // The animation number is a symbol number. A wild's picture depends on its reel's multiplier,
    // so it cannot come from the base class's table of one animation a symbol.
    if (!IsWild(animation)) {
        VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
        return;
    }
    if (reel < 0 || reel >= T::ReelCount || row < 0 || row >= CellsPerReel) return;
    SpriteAnimation* sprite = MultiplierAnimationOf(reel);
    if (!sprite || sprite->GetFrameCount() <= 0) return;
    if (wildPresentationActive_) {
        if (reel == wildPresentIndex_) return;
        sprite->SetFrame(0);
    }
    // Outside the presentation no frame is set, so the wild shows the one UpdateReelMotion has
    // moved it to.
    sprite->DrawAtPoint(layout_.cellCentres[reel][row]);
}

void VideoSlotAbrethinRemastered::DrawReelOverlay() {
    // The centre is given in pixels of the basis size; the divisions turn it into fractions of the
    // screen.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImage(overlayImage_, T::OverlayCentreX / PixelBasisWidth, T::OverlayCentreY / PixelBasisHeight);
}
