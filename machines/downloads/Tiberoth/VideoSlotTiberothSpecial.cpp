// VideoSlotTiberoth: the on-reels special (the in-game bonus over the stopped reels): the snowballs
// launched across the reels, those that splatter on distinct cells, the player's picks, the reveal of
// the others, the fade, and the award paid; the picks left made at once when the player leaves.
#include "machines/downloads/Tiberoth/VideoSlotTiberoth.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotTiberothTables;

namespace {

constexpr uint32_t SplatMs = 750;
// Three motions share this length: the reveal of a pick, the reveal of the cells left over and the
// final fade.
constexpr uint32_t RevealMs = 500;
constexpr uint32_t PauseMs = 2000;
constexpr float FlightSpeed = 1.0f;

} // namespace

void VideoSlotTiberoth::DevLog(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Tiberoth " + text);
}

// The order matters: the number of splatters decides the picks, and the launch reads that number.
// The draw gives 1 to 15, one for each visible cell at most; a draw of 9 means 10 splatters and
// SpecialPicks[10] = 3 picks.
void VideoSlotTiberoth::StartInGameBonus() {
    bonusState_ = SpecialFlying;
    specialAward_ = 0;
    inGameBonusTotal_ = 0;
    specialLastPick_ = -1;
    specialHovered_ = -1;
    const uint32_t r = RandomUInt32() % 15u;
    specialLanded_ = static_cast<int32_t>(r) + 1;
    specialPicks_ = T::SpecialPicks[specialLanded_];
    LaunchSpecialSnowballs();
    // The delays of the waiting snowballs are measured from this moment.
    stateTimer_ = timeGetTime();
    DevLog("special opened");
}

// The snowballs that will land come first in the list, followed by 0 to 14 that cross the reels
// and miss. specialLanded_ must not exceed 15, the number of cells, or the search for a free one
// would not end.
void VideoSlotTiberoth::LaunchSpecialSnowballs() {
    specialSnowballs_.clear();
    int landing = specialLanded_;
    const int total = landing + static_cast<int>(RandomUInt32() % 15u);
    // Rows count from 1 to 3 here, so column 0 stays unused.
    bool taken[T::ReelCount][6] = {};
    const int64_t totalBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    for (int i = 0; i < total; ++i) {
        FlyingSnowball ball;
        ball.state = SnowballWaiting;
        ball.picked = false;
        ball.reveal.SetPosition(0.0f, 0.0f);
        ball.delayMs = static_cast<int32_t>(RandomUInt32() % 2001u);
        // The value is fixed at launch, before any pick. At 20 lines and 5 credits a line the
        // total bet is 100, so a snowball holds 100, or 500 in one case of six.
        ball.value = static_cast<int32_t>(T::SpecialValues[RandomUInt32() % 6u] * totalBet);
        const bool fromRight = (RandomUInt32() & 1u) != 0;
        ball.flight.SetPosition(fromRight ? 1.0f : -1.0f, static_cast<float>(RandomFraction()));
        if (landing > 0) {
            int reel = 0;
            int row = 0;
            // Cells are redrawn until a free one turns up, so no two snowballs share a cell and a
            // point on the reels finds one at most.
            do {
                reel = static_cast<int>(RandomUInt32() % 5u);
                row = static_cast<int>(RandomUInt32() % 3u) + 1;
            } while (taken[reel][row]);
            taken[reel][row] = true;
            const VarnixPoint cell = layout_.cellCentres[reel][row];
            ball.target.SetPosition(cell.x, cell.y);
            ball.reel = reel;
            ball.row = row;
            --landing;
        } else {
            // Reel -1 marks a miss. The flight ends in SnowballGone, and the picking code skips
            // such a snowball because it has no cell.
            ball.reel = ball.row = -1;
            ball.target.SetPosition(fromRight ? -1.0f : 1.0f, static_cast<float>(RandomFraction()));
        }
        specialSnowballs_.push_back(ball);
    }
}

// Each call moves a snowball by one step at most: waiting, flying, splattered, then revealed by
// one of two ways, fading and done. A miss goes from flying to gone.
void VideoSlotTiberoth::UpdateSpecialSnowballs() {
    const uint32_t now = timeGetTime();
    for (FlyingSnowball& ball : specialSnowballs_) {
        switch (ball.state) {
        case SnowballWaiting:
            // The unsigned difference stays right when the millisecond clock wraps.
            // PickSpecialSnowball can reuse stateTimer_ because picking starts only when no
            // snowball is waiting any more.
            if (now - stateTimer_ > static_cast<uint32_t>(ball.delayMs)) {
                ball.state = SnowballFlying;
                ball.flight.MoveToAtSpeed(ball.target.x, ball.target.y, FlightSpeed);
            }
            break;
        case SnowballFlying:
            // Progress is tested again after the update, so a flight that ends in this call also
            // lands in it.
            if (ball.flight.GetProgress() < 1.0f) {
                ball.flight.Update();
                if (ball.flight.GetProgress() < 1.0f) break;
            }
            if (ball.reel < 0) {
                ball.state = SnowballGone;
                break;
            }
            ball.state = SnowballSplattered;
            // Going back to 0 before the new move restarts the progress, which the later states
            // test for the end of their motion.
            ball.reveal.SetPosition(0.0f, 0.0f);
            ball.reveal.MoveTo(1.0f, 0.0f, SplatMs);
            PlaySnowballImpact();
            break;
        case SnowballSplattered:
            ball.reveal.Update();
            break;
        case SnowballPickedRevealing:
            if (ball.reveal.GetProgress() >= 1.0f) {
                ball.state = SnowballRevealed;
                // The value counts when the reveal ends, not at the pick. The state changes in the
                // same step, so it is added once.
                specialAward_ += ball.value;
            } else {
                ball.reveal.Update();
            }
            break;
        case SnowballRevealingUnpicked:
            if (ball.reveal.GetProgress() >= 1.0f)
                ball.state = SnowballRevealed;
            else
                ball.reveal.Update();
            break;
        case SnowballFading:
            if (ball.reveal.GetProgress() >= 1.0f)
                ball.state = SnowballDone;
            else
                ball.reveal.Update();
            break;
        default:
            break;
        }
    }
}

void VideoSlotTiberoth::PlaySnowballImpact() {
    const uint32_t copy = RandomUInt32() % 10u;
    const uint32_t file = RandomUInt32() % 6u;
    if (VarnixSample* sample = snowballImpactSounds_[copy * 6u + file].get()) sample->Play(100);
}

// Hovering and clicking share this search, so the cell that answers to the mouse is the one a
// click takes. The result is -1 when no cell left to pick lies under the point.
int VideoSlotTiberoth::FindPickableSnowball(float x, float y) {
    for (size_t i = 0; i < specialSnowballs_.size(); ++i) {
        const FlyingSnowball& ball = specialSnowballs_[i];
        if (ball.reel < 0 || ball.picked || ball.state != SnowballSplattered) continue;
        VarnixRect rect{};
        GetCellRect(rect, ball.reel, ball.row);
        if (IsPointInRect(x, y, rect.x, rect.y, rect.width, rect.height)) return static_cast<int>(i);
    }
    return -1;
}

bool VideoSlotTiberoth::AllSnowballsIn(int32_t a, int32_t b) const {
    return std::all_of(specialSnowballs_.begin(), specialSnowballs_.end(),
                       [a, b](const FlyingSnowball& ball) { return ball.state == a || ball.state == b; });
}

// The snowballs move first, so a phase sees their new states in the same call. The phases run
// flying, picking, revealing, pause and fading, and each waits for the snowballs to reach the
// state it needs.
void VideoSlotTiberoth::UpdateInGameBonusScreen() {
    UpdateSpecialSnowballs();
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case SpecialFlying:
        if (std::none_of(specialSnowballs_.begin(), specialSnowballs_.end(), [](const FlyingSnowball& ball) {
                return ball.state == SnowballWaiting || ball.state == SnowballFlying;
            })) {
            bonusState_ = SpecialPicking;
            specialLastPick_ = -1;
            specialHovered_ = -1;
            DevLog("special picking");
        }
        break;
    case SpecialPicking:
        if (specialPicks_ > 0 && (instaSpin_ || autoPlay_)) {
            // The developer's insta-spin and auto play pick the first splattered cell not picked.
            for (size_t i = 0; i < specialSnowballs_.size(); ++i)
                if (specialSnowballs_[i].reel >= 0 && !specialSnowballs_[i].picked &&
                    specialSnowballs_[i].state == SnowballSplattered) {
                    // One pick is made per call, so several picks follow each other over
                    // successive updates.
                    PickSpecialSnowball(static_cast<int>(i));
                    break;
                }
        } else if (specialPicks_ > 0) {
            const VarnixPoint mouse = GetMousePosition();
            const int hovered = FindPickableSnowball(mouse.x, mouse.y);
            // The sound plays on entering a cell, not while resting on it. Leaving the cells
            // stores -1, so coming back plays it again.
            if (hovered >= 0 && hovered != specialHovered_ && mouseOverSound_) mouseOverSound_->Play(100);
            specialHovered_ = hovered;
        } else if (specialLastPick_ >= 0 &&
                   specialSnowballs_[static_cast<size_t>(specialLastPick_)].state == SnowballRevealed) {
            // No picks are left and the last one is open. The cells still splattered now show
            // their values through a state that adds nothing to the award.
            bonusState_ = SpecialRevealing;
            for (FlyingSnowball& ball : specialSnowballs_) {
                if (ball.state != SnowballSplattered) continue;
                ball.state = SnowballRevealingUnpicked;
                ball.reveal.SetPosition(0.0f, 0.0f);
                ball.reveal.MoveTo(1.0f, 0.0f, RevealMs);
            }
        }
        break;
    case SpecialRevealing:
        if (AllSnowballsIn(SnowballRevealed, SnowballGone)) {
            bonusState_ = SpecialPause;
            stateTimer_ = now;
        }
        break;
    case SpecialPause:
        if (now - stateTimer_ > PauseMs) {
            bonusState_ = SpecialFading;
            for (FlyingSnowball& ball : specialSnowballs_) {
                if (ball.state != SnowballRevealed) continue;
                ball.state = SnowballFading;
                ball.reveal.SetPosition(0.0f, 0.0f);
                ball.reveal.MoveTo(1.0f, 0.0f, RevealMs);
            }
        }
        break;
    case SpecialFading:
        if (AllSnowballsIn(SnowballDone, SnowballGone)) FinishSpecial();
        break;
    default:
        break;
    }
}

// The phase goes to idle here, so a later update cannot reach the fading case and pay the award
// again.
void VideoSlotTiberoth::FinishSpecial() {
    inGameBonusTotal_ = specialAward_;
    bonusState_ = BonusIdle;
    DevLog("special paid " + std::to_string(specialAward_));
    AddWin(MakeFeatureWin(GetInGameBonusSymbol()));
    RecordInGameBonusRound();
    EndInGameBonusScreen();
}

// True means that a pick was made; a click in another phase, with no picks left or off the cells
// gives false.
bool VideoSlotTiberoth::ClickSpecialAt(float x, float y) {
    if (bonusState_ != SpecialPicking || specialPicks_ <= 0) return false;
    const int index = FindPickableSnowball(x, y);
    if (index < 0) return false;
    PickSpecialSnowball(index);
    return true;
}

// The index must name a splattered cell not yet picked, and a pick must be left; the callers check
// both.
void VideoSlotTiberoth::PickSpecialSnowball(int index) {
    FlyingSnowball& ball = specialSnowballs_[static_cast<size_t>(index)];
    specialLastPick_ = index;
    ball.picked = true;
    ball.state = SnowballPickedRevealing;
    ball.reveal.SetPosition(0.0f, 0.0f);
    ball.reveal.MoveTo(1.0f, 0.0f, RevealMs);
    const int64_t totalBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    // The sound follows the value in total bets: 1 gives slot 0 and 5 gives slot 4. A total bet of
    // 0 takes slot 0 and avoids the division.
    const int64_t k = totalBet > 0 ? std::clamp<int64_t>(ball.value / totalBet - 1, 0, 4) : 0;
    if (VarnixSample* sample = pickemCreditsSounds_[k].get()) sample->Play(100);
    if (--specialPicks_ < 1) {
        specialPicks_ = 0;
        stateTimer_ = timeGetTime();
    }
}

// Picks already revealed are in specialAward_, so only those still turning and those made here are
// added. With 100 counted, a 500 turning and two picks of 100 left, the result is 800. The phase
// is not changed here.
int64_t VideoSlotTiberoth::PlaySpecialAtOnce() {
    // The snowballs still in the air land; the picks left go to the first splattered cells not
    // picked; every pick's value counts at once.
    for (FlyingSnowball& ball : specialSnowballs_) {
        // Landing comes before picking, since only splattered cells can be picked.
        if (ball.state != SnowballWaiting && ball.state != SnowballFlying) continue;
        ball.flight.SetPosition(ball.target.x, ball.target.y);
        ball.state = ball.reel < 0 ? SnowballGone : SnowballSplattered;
    }
    for (size_t i = 0; i < specialSnowballs_.size() && specialPicks_ > 0; ++i) {
        FlyingSnowball& ball = specialSnowballs_[i];
        if (ball.reel < 0 || ball.picked || ball.state != SnowballSplattered) continue;
        ball.picked = true;
        ball.state = SnowballPickedRevealing;
        --specialPicks_;
    }
    for (FlyingSnowball& ball : specialSnowballs_) {
        if (ball.state == SnowballPickedRevealing) {
            ball.state = SnowballRevealed;
            specialAward_ += ball.value;
        }
    }
    return specialAward_;
}
