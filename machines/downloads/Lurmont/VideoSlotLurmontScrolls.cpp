// VideoSlotLurmont: the scroll pick. The scatters in view open into scrolls of credits (times the
// total bet); one may be the 2X scroll, which doubles the scroll picked after it. The scrolls stay
// on the reels until the next spin; the pick is not kept in the statistics record.
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace T = VideoSlotLurmontTables;

namespace {

// A movie that was not loaded or did not open counts as ended, so the opening and doubling states
// move on without art instead of waiting for it.
bool MovieEnded(const VarnixBinkVideo* movie) {
    return !movie || !movie->IsOpen() || !movie->IsPlaying();
}

} // namespace

// Rows 1 to 3 are searched from the top, and -1 means the reel has no scatter in view. Callers
// test this before using the row as an index.
int VideoSlotLurmont::ScatterRowOf(int reel) {
    for (int row = 1; row <= 3; ++row)
        if (IsSymbolAt(reel, row, T::SymbolScatter)) return row;
    return -1;
}

// Deals a value and a credits flag to each of the five reels, whether or not it shows a scatter.
// The set index comes from the scatter count clamped to 3..5: four scatters give set 1, that is
// 10, 15, 20, 25 and 30, with the 10 turned into the 2X scroll.
void VideoSlotLurmont::SetUpScrolls() {
    const int n = CountSymbolOnReels(GetInGameBonusSymbol(), false);
    const int set = std::min(std::max(n, 3), 5) - 3;
    for (int k = 0; k < T::ReelCount; ++k) {
        scrollValues_[k] = T::ScrollValueSets[set][k];
        scrollPaysCredits_[k] = 1;
    }
    // Three scatters hold the 2X scroll half of the time, four and five always.
    if (set > 0 || RandomUInt32() % 100 < 50) scrollPaysCredits_[0] = 0;
    // Value and flag are swapped with the same pair of indices so that they stay together;
    // swapping one alone would hand the 2X flag to another value. Drawing i equal to j is harmless
    // and leaves that round without effect.
    for (int round = 0; round < T::ScrollShuffleRounds; ++round) {
        const uint32_t i = RandomUInt32() % T::ReelCount;
        const uint32_t j = RandomUInt32() % T::ReelCount;
        std::swap(scrollValues_[i], scrollValues_[j]);
        std::swap(scrollPaysCredits_[i], scrollPaysCredits_[j]);
    }
}

// Clears what the last pick left behind before dealing new scrolls. The deal must come before the
// text loop, which prints scrollValues_.
void VideoSlotLurmont::StartInGameBonus() {
    bonusState_ = ScrollOpening;
    scrollsOnReels_ = false;
    scrollBlinkOn_ = false;
    scrollDoubled_ = false;
    std::fill(std::begin(scrollOpened_), std::end(scrollOpened_), false);
    hoverReel_ = hoverRow_ = -1;
    inGameBonusTotal_ = 0;
    SetUpScrolls();
    for (int r = 0; r < T::ReelCount; ++r) {
        const int row = ScatterRowOf(r);
        if (row < 0) continue;
        if (VarnixTextArea* text = scrollTexts_[r][row].get()) {
            const VarnixPoint& centre = layout_.cellCentres[r][row];
            text->SetCentre(centre.x, centre.y);
            // The cast comes first so that the whole product is worked out in 64 bits. A bet of 2
            // on 15 lines with value 20 prints 600. The doubling is not included here, as it is
            // applied when the pick is totalled.
            text->SetText(std::to_string(static_cast<int64_t>(betPerLine_) * linesPlayed_ * scrollValues_[r]));
        }
    }
    if (scrollOpenVideo_) {
        scrollOpenVideo_->ShowFrame(0);
        scrollOpenVideo_->Play(false);
    }
    PlayOwn(scrollsOpenSound_.get());
    if (developerMode_) {
        std::string values;
        for (int r = 0; r < T::ReelCount; ++r)
            values += " " + (scrollPaysCredits_[r] ? std::to_string(scrollValues_[r]) : std::string("2X"));
        Platform::LogLine("Dev Mode: Lurmont scrolls" + values);
    }
}

// Finds the unopened scroll whose cell holds the mouse. On false, reel and row keep the caller's
// values, so callers must set them beforehand.
bool VideoSlotLurmont::FindScrollUnderMouse(int& reel, int& row) {
    const VarnixPoint p = GetMousePosition();
    for (int r = 0; r < T::ReelCount; ++r)
        for (int c = 1; c <= 3; ++c) {
            if (!IsSymbolAt(r, c, T::SymbolScatter) || scrollOpened_[r]) continue;
            VarnixRect rect{};
            GetCellRect(rect, r, c);
            if (IsPointInRect(p.x, p.y, rect.x, rect.y, rect.width, rect.height)) {
                reel = r;
                row = c;
                return true;
            }
        }
    return false;
}

// Steps the pick one state at a time: opening, choosing, optionally doubling and choosing again,
// revealing, then showing the result. Leaving the choosing states is up to PickScroll; the other
// states advance here by movie, popup or timer.
void VideoSlotLurmont::UpdateInGameBonusScreen() {
    if (!IsScrollPickRunning()) return;
    if (Insta()) {
        PlayScrollPickAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case ScrollOpening:
        if (!MovieEnded(scrollOpenVideo_.get())) {
            scrollOpenVideo_->Update();
            break;
        }
        bonusState_ = ScrollChoose;
        hoverReel_ = hoverRow_ = -1;
        scrollBlinkOn_ = true;
        stateTimer_ = now;
        break;
    case ScrollChoose:
    case ScrollChooseAgain: {
        // The unsigned difference stays right when the millisecond clock wraps round to zero.
        if (now - stateTimer_ > T::ScrollBlinkMs) {
            scrollBlinkOn_ = !scrollBlinkOn_;
            stateTimer_ = now;
        }
        int reel = -1;
        int row = -1;
        const bool hit = FindScrollUnderMouse(reel, row);
        // Sounds on entering a scroll, not on each update while the mouse rests on it; this needs
        // the old hover cell, so it must run before the two assignments below.
        if (hit && (reel != hoverReel_ || row != hoverRow_)) PlayOwn(mouseOverSound_.get());
        hoverReel_ = hit ? reel : -1;
        hoverRow_ = hit ? row : -1;
        break;
    }
    case ScrollDoubling:
        if (!MovieEnded(doubleVideo_.get())) {
            doubleVideo_->Update();
            break;
        }
        // hoverReel_ still holds the 2X scroll from PickScroll. Marking it opened takes it out of
        // the second choice, and hoverReel_ is cleared afterwards so that it can serve the mouse
        // again.
        if (hoverReel_ >= 0) scrollOpened_[hoverReel_] = true;
        bonusState_ = ScrollChooseAgain;
        scrollDoubled_ = true;
        scrollBlinkOn_ = true;
        stateTimer_ = now;
        hoverReel_ = hoverRow_ = -1;
        break;
    case ScrollRevealCredits:
        // Restarting the timer while the popup moves makes the 1000 ms count from the end of the
        // popup, not from the pick.
        if (!PopupDone()) {
            stateTimer_ = now;
            break;
        }
        if (now - stateTimer_ <= T::ScrollRevealMs) break;
        scrollOpened_[hoverReel_] = true;
        bonusState_ = ScrollRevealOthers;
        RestartPopupTween();
        // Value 20 on 15 lines at 2 a line gives 600, or 1200 after the 2X scroll.
        inGameBonusTotal_ =
            static_cast<int64_t>(scrollValues_[hoverReel_]) * linesPlayed_ * betPerLine_ * (scrollDoubled_ ? 2 : 1);
        break;
    case ScrollRevealOthers:
        if (!PopupDone()) {
            stateTimer_ = now;
            break;
        }
        bonusState_ = ScrollShowResult;
        stateTimer_ = now;
        break;
    case ScrollShowResult:
        if (now - stateTimer_ > T::ScrollResultMs) FinishScrollPick();
        break;
    default:
        break;
    }
}

// Accepts a pick in the two choosing states alone, so a second pick during a reveal has no effect.
// It stores the choice in hoverReel_ and hoverRow_, which the later states read; the scroll is not
// marked opened until its movie or popup is over.
void VideoSlotLurmont::PickScroll(int reel, int row) {
    if (bonusState_ != ScrollChoose && bonusState_ != ScrollChooseAgain) return;
    if (reel < 0 || reel >= T::ReelCount || scrollOpened_[reel] || !IsSymbolAt(reel, row, T::SymbolScatter)) return;
    hoverReel_ = reel;
    hoverRow_ = row;
    if (!scrollPaysCredits_[reel]) {
        bonusState_ = ScrollDoubling;
        if (doubleVideo_) {
            doubleVideo_->ShowFrame(0);
            doubleVideo_->Play(false);
        }
        PlayOwn(doubleFoundSound_.get());
    } else {
        bonusState_ = ScrollRevealCredits;
        PlayOwn(scrollCreditSounds_[RandomUInt32() % 3].get());
        RestartPopupTween();
    }
    scrollBlinkOn_ = false;
}

// Closes the pick: the state goes idle and scrollsOnReels_ is set before the win is added and the
// bonus screen ended.
void VideoSlotLurmont::FinishScrollPick() {
    if (!IsScrollPickRunning()) return;
    bonusState_ = BonusIdle;
    scrollsOnReels_ = true;
    if (developerMode_) Platform::LogLine("Dev Mode: Lurmont scroll pick paid " + std::to_string(inGameBonusTotal_));
    AddWin(MakeFeatureWin(T::SymbolScatter));
    EndInGameBonusScreen();
}

// Runs the same states without movies, popups or waits, starting from whichever state the pick is
// in. The longest way, with the 2X scroll found, takes six passes, and the guard of 20 bounds the
// loop.
void VideoSlotLurmont::PlayScrollPickAtOnce() {
    for (int guard = 0; guard < 20 && IsScrollPickRunning(); ++guard) {
        switch (bonusState_) {
        case ScrollOpening:
            bonusState_ = ScrollChoose;
            break;
        case ScrollChoose:
        case ScrollChooseAgain: {
            std::vector<int> unopened;
            for (int r = 0; r < T::ReelCount; ++r)
                if (!scrollOpened_[r] && ScatterRowOf(r) > 0) unopened.push_back(r);
            if (unopened.empty()) {
                // Nothing left to open: the pick pays what it holds.
                bonusState_ = ScrollShowResult;
                break;
            }
            // Draws evenly among the reels that still have a closed scroll in view, then goes
            // through PickScroll so that the 2X rule is the same as for a picked scroll.
            const int reel = unopened[RandomUInt32() % static_cast<uint32_t>(unopened.size())];
            PickScroll(reel, ScatterRowOf(reel));
            break;
        }
        case ScrollDoubling:
            if (hoverReel_ >= 0) scrollOpened_[hoverReel_] = true;
            scrollDoubled_ = true;
            hoverReel_ = hoverRow_ = -1;
            bonusState_ = ScrollChooseAgain;
            break;
        case ScrollRevealCredits:
            scrollOpened_[hoverReel_] = true;
            inGameBonusTotal_ =
                static_cast<int64_t>(scrollValues_[hoverReel_]) * linesPlayed_ * betPerLine_ * (scrollDoubled_ ? 2 : 1);
            bonusState_ = ScrollShowResult;
            break;
        // The total was already set on leaving ScrollRevealCredits, so a pick that arrives here
        // midway goes straight to the result.
        case ScrollRevealOthers:
            bonusState_ = ScrollShowResult;
            break;
        case ScrollShowResult:
            FinishScrollPick();
            break;
        default:
            bonusState_ = BonusIdle;
            break;
        }
    }
}
