// VideoSlotHarrowel: the green reveal. The greens of the runs that can pay are shown reel by reel for
// what they are (Hole in One, Birdie, Par); the marks stay until the next spin.
#include "machines/downloads/Harrowel/VideoSlotHarrowel.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixSample.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotHarrowelTables;

namespace {

// The overlay (0..2) and the reveal sample column (0..2) of a green.
int GreenIndex(int symbol) {
    // Anything that is not a Hole in One or a Birdie gives 2, so callers test T::IsGreen first.
    return symbol == T::SymbolHoleInOne ? 0 : symbol == T::SymbolBirdie ? 1 : 2;
}

} // namespace

// Gives one record for each played line with a long enough run of greens from the first reel. The
// record tells, reel by reel, which cells are revealed with their animation (revealMain) and which
// are only marked afterwards (revealOther).
std::vector<VideoSlotHarrowel::GreenLineRecord> VideoSlotHarrowel::FindGreenLines() {
    std::vector<GreenLineRecord> lines;
    for (int line = 0; line < linesPlayed_ && line < static_cast<int>(paylines_.size()); ++line) {
        int32_t cells[T::ReelCount];
        for (int reel = 0; reel < T::ReelCount; ++reel)
            cells[reel] = liveReels_[reel].cells[LineRow(line, reel)].symbol;
        const int holeRun = CountLineRun(T::SymbolHoleInOne, line, true);
        const int birdieRun = CountLineRun(T::SymbolBirdie, line, true);
        const int parRun = CountLineRun(T::SymbolPar, line, true);
        const int birdieCount = CountLineRun(T::SymbolBirdie, line, false);
        const int parCount = CountLineRun(T::SymbolPar, line, false);
        // The mixed run takes greens of any kind and wilds and stops at the first other symbol.
        // Wild, Par, Birdie and then a golfer gives mixedRun 3 with Par as firstGreen.
        int mixedRun = 0;
        int firstGreen = -1;
        for (int reel = 0; reel < T::ReelCount; ++reel) {
            if (!T::IsGreen(cells[reel]) && !IsWild(cells[reel])) break;
            ++mixedRun;
            if (firstGreen < 0 && T::IsGreen(cells[reel])) firstGreen = cells[reel];
        }
        GreenLineRecord record;
        record.line = line;
        // The tests run from Hole in One down to mixed, and a tie goes to the earlier kind. Hole
        // in One needs two cells, the others three. With holeRun 2, mixedRun 3 and the other runs
        // 0, the first test fails because 2 is less than 3, and the line becomes a mixed run of 3.
        if (holeRun >= 2 && holeRun >= birdieRun && holeRun >= parRun && holeRun >= mixedRun) {
            record.kind = T::GreenRunHoleInOne;
            record.runLength = holeRun;
        } else if (birdieCount > 0 && birdieRun >= 3 && birdieRun >= parRun && birdieRun >= mixedRun) {
            record.kind = T::GreenRunBirdie;
            record.runLength = birdieRun;
        } else if (parCount > 0 && parRun >= 3 && parRun >= mixedRun) {
            record.kind = T::GreenRunPar;
            record.runLength = parRun;
        } else if (mixedRun >= 3) {
            record.kind = T::GreenRunMixed;
            record.runLength = mixedRun;
        } else {
            continue;
        }
        record.runLengthCopy = record.runLength;
        // A mixed run also ends up with Par here, but the value is not read for it.
        const int mainSymbol = record.kind == T::GreenRunHoleInOne ? T::SymbolHoleInOne
                               : record.kind == T::GreenRunBirdie  ? T::SymbolBirdie
                                                                   : T::SymbolPar;
        bool seen = false;
        for (int reel = 0; reel < record.runLength; ++reel) {
            const int32_t c = cells[reel];
            if (!T::IsGreen(c)) continue; // wilds are never marked
            // In a mixed run the greens up to and including the first one that differs from
            // firstGreen are main, and later ones are other. Par, Par, Birdie, Par sets revealMain
            // on reels 0 to 2 and revealOther on reel 3.
            if (record.kind != T::GreenRunMixed) {
                (c == mainSymbol ? record.revealMain : record.revealOther)[reel] = 1;
            } else if (c == firstGreen && !seen) {
                record.revealMain[reel] = 1;
            } else if (!seen) {
                record.revealMain[reel] = 1;
                seen = true;
            } else {
                record.revealOther[reel] = 1;
            }
        }
        lines.push_back(record);
    }
    return lines;
}

// The lines are found before anything is revealed, and the previous spin's marks are cleared
// first, as MarkRevealed only ever sets flags.
void VideoSlotHarrowel::StartInGameBonus() {
    bonusStage_ = RevealStage;
    greenLines_ = FindGreenLines();
    // The two-dimensional array is cleared as one run of MaxReels * 6 bytes, so this must change
    // along with its dimensions.
    std::fill(&greenRevealed_[0][0], &greenRevealed_[0][0] + MaxReels * 6, uint8_t{0});
    revealReel_ = 0;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Harrowel green reveal triggered on " + std::to_string(greenLines_.size()) +
                          " lines");
    // The developer's insta-spin reveals every reel at once.
    if (developerMode_ && instaSpin_ && PlayFeatureAtOnce()) return;
    RevealNextReel();
}

// Starts looking at revealReel_ itself, so callers step past a finished reel before calling. Reels
// without marks are skipped; when none is left, or no line was found at all, the reveal ends.
void VideoSlotHarrowel::RevealNextReel() {
    int reel = revealReel_;
    for (; reel < T::ReelCount; ++reel) {
        bool marked = false;
        for (const GreenLineRecord& record : greenLines_)
            marked = marked || record.revealMain[reel] || record.revealOther[reel];
        if (marked) break;
    }
    if (reel >= T::ReelCount) {
        // The stage is reset before the bonus screen is ended, so a later update or
        // FinishRevealAtOnce returns at its first check and cannot end it twice. The marks in
        // greenRevealed_ are left standing.
        bonusStage_ = 0;
        revealReel_ = T::ReelCount;
        if (developerMode_) Platform::LogLine("Dev Mode: Harrowel green reveal paid 0");
        // The held-back bonus record goes in, then the spin is evaluated (HeldBackBonusWin).
        EndInGameBonusScreen();
        return;
    }
    revealReel_ = reel;
    // The same three animations serve each reel in turn, so they are wound back to the first frame
    // before the next one uses them.
    for (int s : {T::SymbolHoleInOne, T::SymbolBirdie, T::SymbolPar}) {
        animations_[s].SetFrame(0);
        animations_[s].Rewind();
    }
    // -1 lies below any frame number, so frame 0 counts as progress in the first update.
    std::fill(std::begin(revealFrameSeen_), std::end(revealFrameSeen_), -1);
    bool played[6] = {};
    for (const GreenLineRecord& record : greenLines_) {
        if (!record.revealMain[reel]) continue;
        const int row = LineRow(record.line, reel);
        // Several lines can cross the same cell; its sample is played once.
        if (played[row]) continue;
        played[row] = true;
        const int32_t symbol = liveReels_[reel].cells[row].symbol;
        // Samples are laid out from 6 on, three to a reel: a Birdie on reel 2 plays 6 + 3 * 2 + 1
        // = 13.
        if (T::IsGreen(symbol)) PlayOwn(6 + 3 * reel + GreenIndex(symbol));
    }
    revealTimer_ = Now();
}

// With mainToo false only the revealOther cells are marked. Setting a flag twice is harmless, so
// lines that share a cell need no check.
void VideoSlotHarrowel::MarkRevealed(int reel, bool mainToo) {
    for (const GreenLineRecord& record : greenLines_)
        if (record.revealOther[reel] || (mainToo && record.revealMain[reel]))
            greenRevealed_[reel][LineRow(record.line, reel)] = 1;
}

void VideoSlotHarrowel::UpdateInGameBonusScreen() {
    if (bonusStage_ != RevealStage) return;
    // The kind is used as an index, so Hole in One, Birdie and Par must be numbered 0 to 2 in the
    // order of symbols below. A mixed line waits for all three animations, whichever greens this
    // reel shows.
    bool kinds[3] = {};
    for (const GreenLineRecord& record : greenLines_) {
        if (!record.revealMain[revealReel_]) continue;
        if (record.kind == T::GreenRunMixed)
            kinds[0] = kinds[1] = kinds[2] = true;
        else
            kinds[record.kind] = true;
    }
    // This reel has only revealOther cells and no animation to wait for, so it is held until more
    // than 500 has passed on the clock since RevealNextReel.
    if (!kinds[0] && !kinds[1] && !kinds[2]) {
        if (Now() - revealTimer_ <= 500) return;
        MarkRevealed(revealReel_, false);
        ++revealReel_;
        RevealNextReel();
        return;
    }
    const int symbols[3] = {T::SymbolHoleInOne, T::SymbolBirdie, T::SymbolPar};
    bool waiting = false;
    for (int k = 0; k < 3; ++k) {
        if (!kinds[k]) continue;
        SpriteAnimation& animation = animations_[symbols[k]];
        const int frames = animation.GetFrameCount();
        const int frame = animation.GetCurrentFrame();
        // The last frame ends the wait; so does an animation without frames (not loaded) and a movie that
        // has played out between two updates (a stopped movie shows its first frame again): the reveal
        // never waits for a frame that will not come.
        if (frames > 0 && frame < frames - 1 && frame >= revealFrameSeen_[k]) {
            // Remembering the frame before the update is what detects a restart: if 27 was seen
            // and the next call finds 0, then 0 < 27 and this animation no longer holds up the
            // reel.
            revealFrameSeen_[k] = frame;
            animation.Update();
            revealTimer_ = Now();
            waiting = true;
        }
    }
    // One unfinished animation is enough to hold the reel; those already finished are not updated
    // meanwhile.
    if (waiting) return;
    MarkRevealed(revealReel_, true);
    ++revealReel_;
    RevealNextReel();
}

// Marks the current reel and those after it, as earlier ones are marked already. Setting
// revealReel_ to the end sends RevealNextReel straight to its closing branch, without samples or
// animations.
void VideoSlotHarrowel::FinishRevealAtOnce() {
    if (bonusStage_ != RevealStage) return;
    for (int reel = revealReel_; reel < T::ReelCount; ++reel)
        MarkRevealed(reel, true);
    revealReel_ = T::ReelCount;
    RevealNextReel();
}

// --- drawing on the reel screen ----------------------------------------------------------------------------

void VideoSlotHarrowel::DrawInGameBonusScreen() {
    // Later calls paint over earlier ones, so the order matters: the greens must come after the
    // reel symbols and before the paylines and meters.
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    DrawReelSymbols();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (bonusStage_ == RevealStage && revealReel_ < T::ReelCount) {
        // One drawing per cell, however many lines cross it; drawing a translucent picture twice
        // would change its look.
        bool drawn[6] = {};
        for (const GreenLineRecord& record : greenLines_) {
            if (!record.revealMain[revealReel_]) continue;
            const int row = LineRow(record.line, revealReel_);
            if (drawn[row]) continue;
            drawn[row] = true;
            const int32_t symbol = liveReels_[revealReel_].cells[row].symbol;
            if (T::IsGreen(symbol)) animations_[symbol].DrawAtPoint(layout_.cellCentres[revealReel_][row]);
        }
    }
    if (draw) {
        bool drawn[MaxReels][6] = {};
        for (const GreenLineRecord& record : greenLines_)
            for (int reel = 0; reel < revealReel_ && reel < T::ReelCount; ++reel) {
                const int row = LineRow(record.line, reel);
                const int32_t symbol = liveReels_[reel].cells[row].symbol;
                if (drawn[reel][row] || !T::IsGreen(symbol)) continue;
                drawn[reel][row] = true;
                draw->DrawImageAtPoint(greenOverlayNames_[GreenIndex(symbol)], layout_.cellCentres[reel][row]);
            }
    }
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawMeters();
    DrawStatusTexts();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    DrawJackpotVideo();
    DrawHandPay();
}

// Only rows 1 to 3 are covered here. The still greens are painted first, then the wild, scatter
// and golfer animations, which therefore lie on top.
void VideoSlotHarrowel::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const int32_t symbol = liveReels_[reel].cells[row].symbol;
            if (draw && greenRevealed_[reel][row] && T::IsGreen(symbol))
                draw->DrawImageAtPoint(greenOverlayNames_[GreenIndex(symbol)], layout_.cellCentres[reel][row]);
        }
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const ReelCell& cell = liveReels_[reel].cells[row];
            if (cell.state != CellAnimated) continue;
            if (IsWild(cell.symbol) || IsScatter(cell.symbol) || T::IsGolfer(cell.symbol))
                animations_[cell.symbol].DrawAtPoint(layout_.cellCentres[reel][row]);
        }
}

void VideoSlotHarrowel::DrawSymbolAnimation(int animation, int reel, int row) {
    // DrawReelOverlay draws these symbols, so leaving here keeps them from being drawn twice.
    if (IsWild(animation) || IsScatter(animation) || T::IsGolfer(animation)) return;
    if (T::IsGreen(animation)) {
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        // Once revealed, a green shows its still overlay, not the animation; before that nothing
        // is added to the cell.
        if (draw && greenRevealed_[reel][row])
            draw->DrawImageAtPoint(greenOverlayNames_[GreenIndex(animation)], layout_.cellCentres[reel][row]);
        return;
    }
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}
