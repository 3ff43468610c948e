// VideoSlotHesterwick: the card's numbers. The lucky numbers picked on the picker, the ball number
// each letter carries, the numbers called as the letters land, and the lucky-number match.
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotHesterwickTables;

namespace {

// Draws from the column's own range: a remainder of 0 gives ColumnFirst, and the highest remainder
// gives ColumnFirst + NumbersPerColumn - 1. The columns' numbers therefore don't mix.
int32_t DrawColumnNumber(int column) {
    return static_cast<int32_t>(RandomUInt32() % T::NumbersPerColumn) + T::ColumnFirst(column);
}

} // namespace

// --- the card ----------------------------------------------------------------------------------------------

void VideoSlotHesterwick::StartNewCard() {
    // While this is set, CountLuckyNumbersCalled answers 0, so numbers that may still change on
    // the picker can't start the bonus round.
    luckyNumbersPending_ = true;
    for (int column = 0; column < T::ColumnCount; ++column) {
        luckyNumbers_[column] = DrawColumnNumber(column);
        reelBallNumbers_[column] = DrawColumnNumber(column);
    }
    // The flags and the list hold the same calls, one for lookup and one in the order called, so
    // they are cleared together.
    std::fill(std::begin(calledFlags_), std::end(calledFlags_), uint8_t{0});
    calledNumbers_.clear();
    // This state holds the game: CanPlay and CanBetMax refuse and UpdateReelMotion returns at
    // once, until Play is pressed on the picker.
    bingoState_ = BingoPickNumbers;
    // The picker offers a fresh set.
    for (int column = 0; column < T::ColumnCount; ++column)
        luckyNumbers_[column] = DrawColumnNumber(column);
    // Stays off until UpdateReelMotion has seen the picker leave.
    EnableGroup(mainControls_.get(), false);
    ShowLuckyNumberPicker();
}

void VideoSlotHesterwick::ShowLuckyNumberPicker(bool shown) {
    auto set = [shown](std::unique_ptr<VarnixButton>& button) {
        // Buttons that haven't been loaded yet are passed over.
        if (button) button->SetStates(shown, shown, shown);
    };
    for (int column = 0; column < T::ColumnCount; ++column) {
        set(higherArrows_[column]);
        set(lowerArrows_[column]);
    }
    set(randomizeButton_);
    set(playButton_);
}

// Turns a button's name into a column from 0 to 4: the prefix followed by "3" gives 2. A name that
// doesn't fit gives column 0, so the result can always be used as an index.
int VideoSlotHesterwick::ColumnOfControl(const std::string& control) {
    const std::string prefix = LuckyNumbersButtonName;
    if (control.size() == prefix.size() + 1 && control.compare(0, prefix.size(), prefix) == 0) {
        const char digit = control.back();
        if (digit >= '1' && digit <= '5') return digit - '1';
    }
    return 0;
}

void VideoSlotHesterwick::OnLuckyNumberHigher(const std::string& control) {
    const int column = ColumnOfControl(control);
    // The number stops at the end of its column's range and doesn't wrap round, which keeps it one
    // that the column's ball can show.
    luckyNumbers_[column] = std::min(luckyNumbers_[column] + 1, T::ColumnLast(column));
}

void VideoSlotHesterwick::OnLuckyNumberLower(const std::string& control) {
    const int column = ColumnOfControl(control);
    luckyNumbers_[column] = std::max(luckyNumbers_[column] - 1, T::ColumnFirst(column));
}

void VideoSlotHesterwick::OnLuckyNumbersRandomize() {
    for (int column = 0; column < T::ColumnCount; ++column)
        luckyNumbers_[column] = DrawColumnNumber(column);
}

// Fixes the lucky numbers and starts the way back to the reels. The game isn't open yet: the state
// becomes BingoLeavePicker, and UpdateReelMotion turns that into BingoIdle.
void VideoSlotHesterwick::OnLuckyNumbersPlay() {
    bingoState_ = BingoLeavePicker;
    luckyNumbersPending_ = false;
    if (developerMode_) {
        std::string line = "Dev Mode: Hesterwick lucky numbers";
        for (int32_t n : luckyNumbers_)
            line += " " + std::to_string(n);
        Platform::LogLine(line);
    }
    // Starts the wait of LeavePickerMs that UpdateReelMotion checks.
    stateTimer_ = timeGetTime();
    FadeInReelCells(ReelFadeMs);
    HideLuckyNumberPicker();
}

// The four static callbacks only turn the context back into the machine and pass the event on; a
// null context is ignored.
void VideoSlotHesterwick::OnLuckyNumberHigherCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotHesterwick*>(context)->OnLuckyNumberHigher(event.controlName);
}

void VideoSlotHesterwick::OnLuckyNumberLowerCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotHesterwick*>(context)->OnLuckyNumberLower(event.controlName);
}

void VideoSlotHesterwick::OnLuckyNumbersRandomizeCallback(void* context, GUIEvent) {
    if (context) static_cast<VideoSlotHesterwick*>(context)->OnLuckyNumbersRandomize();
}

void VideoSlotHesterwick::OnLuckyNumbersPlayCallback(void* context, GUIEvent) {
    if (context) static_cast<VideoSlotHesterwick*>(context)->OnLuckyNumbersPlay();
}

int VideoSlotHesterwick::CountLuckyNumbersCalled() const {
    if (luckyNumbersPending_) return 0;
    int called = 0;
    for (int column = 0; column < T::ColumnCount; ++column)
        if (IsCalled(luckyNumbers_[column])) ++called;
    return called;
}

// Tells whether a column has run out of numbers. OnSpinStarted relies on it to keep DrawBallNumber
// away from a column where no draw could succeed.
bool VideoSlotHesterwick::IsColumnComplete(int column) const {
    for (int32_t n = T::ColumnFirst(column); n <= T::ColumnLast(column); ++n)
        if (!IsCalled(n)) return false;
    return true;
}

bool VideoSlotHesterwick::CanPlay() {
    // The engine's answer first: it may deal the new card of a finished round (the extra-feature
    // check), which puts the picker up.
    const bool can = VideoSlotMachine::CanPlay();
    return can && bingoState_ != BingoPickNumbers && bingoState_ != BingoLeavePicker;
}

bool VideoSlotHesterwick::CanBetMax() {
    // Unlike in CanPlay, the picker's states are checked first here, so the engine isn't asked at
    // all while the picker is up.
    if (bingoState_ == BingoPickNumbers || bingoState_ == BingoLeavePicker) return false;
    return VideoSlotMachine::CanBetMax();
}

// --- the balls on the reels ----------------------------------------------------------------------------------

void VideoSlotHesterwick::DrawBallNumber(int column) {
    // Only drawn for a column with a number left, so it always ends; the lucky number may come up.
    int32_t n;
    // Numbers already called are thrown back, so a landing letter brings a number that is new to
    // the card.
    do {
        n = DrawColumnNumber(column);
    } while (IsCalled(n));
    reelBallNumbers_[column] = n;
}

// The one place where a number is marked as called. The range is checked before IsCalled is asked,
// and a repeat is dropped, so calledNumbers_ holds each number once. Number 7 sets
// calledFlags_[6].
void VideoSlotHesterwick::CallNumber(int32_t number) {
    if (number < 1 || number > T::HighestNumber || IsCalled(number)) return;
    calledFlags_[number - 1] = 1;
    calledNumbers_.push_back(number);
    if (developerMode_) Platform::LogLine("Dev Mode: Hesterwick number " + std::to_string(number) + " called");
}

bool VideoSlotHesterwick::ReelShowsLetter(int reel) {
    // The range check comes first, so callers may pass any reel and can use it as an index after a
    // true answer.
    return reel >= 0 && reel < T::ReelCount && CountSymbolOnReel(reel, T::LetterOfReel(reel), false) > 0;
}

bool VideoSlotHesterwick::ReelShowsLuckyNumber(int reel) {
    if (!ReelShowsLetter(reel)) return false;
    const int32_t n = reelBallNumbers_[reel];
    // The match counts only until the number is called. Once EndLuckyMatch has called it, the same
    // ball no longer triggers the feature.
    return !IsCalled(n) && n == luckyNumbers_[reel];
}

// Only marks the columns that are due a new ball. The draw waits until the reel is scrolling, so
// the number doesn't change on a letter that is still standing there.
void VideoSlotHesterwick::OnSpinStarted() {
    for (int column = 0; column < T::ColumnCount; ++column)
        if (!IsColumnComplete(column)) ballRedrawPending_[column] = 1;
}

void VideoSlotHesterwick::StartSpin() {
    if (developerMode_ && instaSpin_) {
        // The insta-spin skips the reel motion: the due numbers are drawn before the reels land.
        OnSpinStarted();
        for (int column = 0; column < T::ColumnCount; ++column)
            if (ballRedrawPending_[column]) {
                ballRedrawPending_[column] = 0;
                DrawBallNumber(column);
            }
    }
    VideoSlotMachine::StartSpin();
}

void VideoSlotHesterwick::UpdateReelMotion() {
    if (bingoState_ == BingoPickNumbers) return; // the reels stay frozen under the picker
    if (bingoState_ == BingoLeavePicker) {
        // The reels stay still for the whole wait; only after it do the controls come back and the
        // state go to BingoIdle.
        if (GetTimeInState() > LeavePickerMs) {
            bingoState_ = BingoIdle;
            EnableGroup(mainControls_.get(), true);
            HideLuckyNumberPicker();
            if (developerMode_) Platform::LogLine("Dev Mode: Hesterwick card in play");
        }
        return;
    }
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        const int32_t motion = liveReels_[reel].motion;
        // The number is drawn once a spin, as soon as the reel is seen scrolling; clearing the
        // flag stops a second draw on the next frame.
        if (ballRedrawPending_[reel] && (motion == ReelSpinningDown || motion == ReelSpinningUp)) {
            ballRedrawPending_[reel] = 0;
            DrawBallNumber(reel);
        }
    }
    VideoSlotMachine::UpdateReelMotion();
}

void VideoSlotHesterwick::OnReelStopped(int reel) {
    // A reel landed without scrolling (a spin ended at once as the player leaves) still owes its
    // new ball number.
    if (reel >= 0 && reel < T::ReelCount && ballRedrawPending_[reel]) {
        // Must happen before the letter is looked at below, or the old number would be called
        // again.
        ballRedrawPending_[reel] = 0;
        DrawBallNumber(reel);
    }
    if (!ReelShowsLetter(reel)) return;
    // Indexing is fine here, as ReelShowsLetter has refused any reel out of range.
    const int32_t n = reelBallNumbers_[reel];
    // The lucky number waits for its match.
    if (n == luckyNumbers_[reel]) return;
    CallNumber(n);
}

// --- triggers ---------------------------------------------------------------------------------------------

bool VideoSlotHesterwick::CheckInGameBonusTrigger() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        if (ReelShowsLuckyNumber(reel)) return true;
    return false;
}

bool VideoSlotHesterwick::CheckBonusGameTrigger() {
    // True only when all the lucky numbers are called. The last of them is called in
    // EndLuckyMatch, so the match comes before the bonus round.
    return CountLuckyNumbersCalled() == T::ColumnCount;
}

// Used for its timing, not its answer: it deals the new card and still reports no feature. The
// flag is cleared first, so each finished card is replaced once.
bool VideoSlotHesterwick::CheckExtraFeatureTrigger() {
    if (cardFinished_) {
        // The bonus round's card is over: a new one after the spin that paid it.
        cardFinished_ = false;
        ClearWins();
        StartNewCard();
    }
    return false;
}

// --- the lucky-number match --------------------------------------------------------------------------------

bool VideoSlotHesterwick::AnyParticleMoviePlaying() const {
    for (const auto& movie : particleMovies_)
        if (movie && movie->IsPlaying()) return true;
    return false;
}

// Every reel that shows its lucky number plays its own sound, but the particle movies all start,
// whichever reels matched.
void VideoSlotHesterwick::StartInGameBonus() {
    bingoState_ = BingoLuckyMatch;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        if (ReelShowsLuckyNumber(reel)) PlayMachineSample(MatchSampleFirst + reel);
    for (auto& movie : particleMovies_)
        if (movie) {
            // Back to the first frame, since the movie may have been played to its end by an
            // earlier match.
            movie->ShowFrame(0);
            movie->PlayLoops(1);
        }
}

void VideoSlotHesterwick::UpdateInGameBonusScreen() {
    if (bingoState_ != BingoLuckyMatch || phase_ != featurePhases_.inGameBonus) return;
    for (auto& movie : particleMovies_)
        if (movie && movie->IsPlaying()) movie->Update();
    if (AnyParticleMoviePlaying()) {
        // The timer is pushed forward as long as a movie plays, so the second's pause below counts
        // from the end of the last one.
        stateTimer_ = timeGetTime();
        return;
    }
    if (GetTimeInState() > 1000) EndLuckyMatch();
}

// Reached when the pause is over or when the player cuts it short. The check is repeated here
// because input doesn't pass through UpdateInGameBonusScreen.
void VideoSlotHesterwick::EndLuckyMatch() {
    if (bingoState_ != BingoLuckyMatch || phase_ != featurePhases_.inGameBonus) return;
    // Calling the number settles the match, so this has to precede the end of the screen:
    // CheckBonusGameTrigger then counts the new number as well.
    for (int reel = 0; reel < T::ReelCount; ++reel)
        if (ReelShowsLuckyNumber(reel)) CallNumber(reelBallNumbers_[reel]);
    EndInGameBonusScreen();
}

void VideoSlotHesterwick::HesterwickOnReelsCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotHesterwick*>(context)->OnReelsInput(event);
}

void VideoSlotHesterwick::OnReelsInput(const GUIEvent& event) {
    // Skipping only shortens the show; the lucky numbers are still called, by EndLuckyMatch.
    if (event.eventCode == GUIEventLeftReleased || event.eventCode == GUIEventKeyReleased) EndLuckyMatch();
}
