// VideoSlotWendrake: the keno board. The draw of 20 different numbers is fixed at the start; the
// player marks 20 of the 80 numbers; the balls drop and show one by one; the prize follows the
// matches of the balls shown so far (no match pays 1000 total bets).
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotWendrakeTables;

namespace {

// Counted from the end of the reveal movie, because the timer is reset for as long as it plays.
constexpr uint32_t ShowGapMs = 250;
constexpr uint32_t PauseMs = 1000;

// A movie that is missing, not open or not playing has ended.
bool MovieEnded(const VarnixBinkVideo* movie) {
    // Because a missing movie counts as ended, the draw runs on its timers alone when a file is
    // absent.
    return !movie || !movie->IsOpen() || !movie->IsPlaying();
}

// Rewinds first, since the same movie runs again for each ball. MovieEnded waits for this run to
// stop, unlike the cage's, which is started with true.
void Restart(VarnixBinkVideo* movie) {
    if (!movie) return;
    movie->ShowFrame(0);
    movie->Play(false);
}

} // namespace

void VideoSlotWendrake::StartKeno() {
    kenoPicksLeft_ = T::KenoPicks;
    kenoRevealed_ = 0;
    kenoDraws_.clear();
    kenoPicks_.clear();
    kenoShowBall_ = 0;
    bool drawn[T::KenoNumbers] = {};
    uint32_t candidate = RandomUInt32() % T::KenoNumbers;
    for (int i = 0; i < T::KenoPicks; ++i) {
        // After the first pass candidate is the number just marked, so this loop also fetches the
        // next one. It ends only because there are fewer picks than numbers.
        while (drawn[candidate])
            candidate = RandomUInt32() % T::KenoNumbers;
        kenoDraws_.push_back(static_cast<int32_t>(candidate));
        drawn[candidate] = true;
    }
    for (int i = 0; i <= T::KenoPicks; ++i) {
        if (kenoPayTexts_[i][0]) kenoPayTexts_[i][0]->SetText(std::to_string(i));
        // The widening comes before the multiplication, so a large prize is worked out in 64 bits.
        if (kenoPayTexts_[i][1])
            kenoPayTexts_[i][1]->SetText(
                FormatMoney64(static_cast<int64_t>(T::KenoPay[i]) * TotalBet(), MoneyFormatUnitsNoSymbol));
    }
    if (kenoCage_) {
        kenoCage_->ShowFrame(0);
        kenoCage_->Play(true);
    }
    if (cageLoopSound_) cageLoopSound_->FadeIn(500, 100, FadeInPlayLooped);
    if (kenoBallDrop_) kenoBallDrop_->ShowFrame(0);
}

bool VideoSlotWendrake::IsKenoPick(int number) const {
    return std::find(kenoPicks_.begin(), kenoPicks_.end(), number) != kenoPicks_.end();
}

// Counts only the balls shown so far, and the result never exceeds KenoPicks, so it can index
// KenoPay directly.
int VideoSlotWendrake::CountKenoMatches() const {
    const int shown = std::clamp<int>(kenoRevealed_, 0, static_cast<int>(kenoDraws_.size()));
    int matches = 0;
    for (int i = 0; i < shown; ++i)
        if (IsKenoPick(kenoDraws_[static_cast<size_t>(i)])) ++matches;
    return matches;
}

// A full card, a number off the board or a repeat changes nothing. Picks made plus picks left
// always equal KenoPicks.
void VideoSlotWendrake::MarkKenoNumber(int number) {
    if (kenoPicksLeft_ <= 0 || number < 0 || number >= T::KenoNumbers || IsKenoPick(number)) return;
    kenoPicks_.push_back(number);
    --kenoPicksLeft_;
}

// Each ball goes through KenoBallDrop and KenoBallShow; after the last one KenoPause leads to
// KenoOver.
void VideoSlotWendrake::UpdateKeno() {
    if (kenoCage_) kenoCage_->Update(); // the cage turns under the rules page too
    if (bonusState_ == BonusRules) return;
    // Replaced on each call, not added to, so the total can fall when the next row pays less. A
    // ball counted below enters it on the next call.
    bonusGameTotal_ = static_cast<int64_t>(T::KenoPay[CountKenoMatches()]) * TotalBet();
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case BonusWelcome:
    case KenoPick:
    case KenoOver:
        StepFade();
        break;
    case KenoBallDrop:
        if (!MovieEnded(kenoBallDrop_.get())) {
            kenoBallDrop_->Update();
            break;
        }
        bonusState_ = KenoBallShow;
        Restart(kenoReveal_.get());
        // Raised before the ball is read, so the ball just landed is at kenoRevealed_ - 1.
        ++kenoRevealed_;
        if (developerMode_)
            Platform::LogLine("Dev Mode: Wendrake keno ball " +
                              std::to_string(kenoDraws_[static_cast<size_t>(kenoRevealed_ - 1)]));
        if (IsKenoPick(kenoDraws_[static_cast<size_t>(kenoRevealed_ - 1)]))
            PlayOwn(ballMatchSounds_[RandomUInt32() % 5].get());
        kenoShowBall_ = 1;
        stateTimer_ = now;
        break;
    case KenoBallShow:
        if (!MovieEnded(kenoReveal_.get())) {
            kenoReveal_->Update();
            stateTimer_ = now;
            break;
        }
        // Unsigned subtraction survives the clock's wrap: from 4294967200 to 200 is 296 ms, past
        // the gap.
        if (now - stateTimer_ <= ShowGapMs) break;
        if (kenoRevealed_ >= T::KenoPicks) {
            bonusState_ = KenoPause;
            stateTimer_ = now;
        } else {
            bonusState_ = KenoBallDrop;
            Restart(kenoBallDrop_.get());
            PlayOwn(ballRollSound_.get());
            kenoShowBall_ = 0;
        }
        break;
    case KenoPause:
        if (now - stateTimer_ > PauseMs) {
            bonusState_ = KenoOver;
            FadeIn();
            if (developerMode_)
                Platform::LogLine("Dev Mode: Wendrake keno over, matches " + std::to_string(CountKenoMatches()) +
                                  ", win " + std::to_string(bonusGameTotal_));
        }
        break;
    default:
        break;
    }
}

void VideoSlotWendrake::HandleKenoClick() {
    if (bonusState_ == KenoOver) {
        EndBonus();
        return;
    }
    if (bonusState_ != KenoPick) return;
    const VarnixPoint mouse = GetMousePosition();
    // The first free cell under the mouse is taken. A click on a picked number or between cells
    // does nothing, so a pick cannot be undone.
    for (int n = 0; n < T::KenoNumbers; ++n) {
        if (IsKenoPick(n)) continue;
        const VarnixRect r = KenoCellRect(n);
        if (!IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height)) continue;
        PlayOwn(clickSound_.get());
        MarkKenoNumber(n);
        if (developerMode_) Platform::LogLine("Dev Mode: Wendrake keno pick " + std::to_string(n));
        // The last pick starts the draw at once; the balls themselves were chosen in StartKeno.
        if (kenoPicksLeft_ == 0) {
            bonusState_ = KenoBallDrop;
            kenoShowBall_ = 0;
            kenoRevealed_ = 0;
            Restart(kenoBallDrop_.get());
            PlayOwn(ballRollSound_.get());
        }
        return;
    }
}
