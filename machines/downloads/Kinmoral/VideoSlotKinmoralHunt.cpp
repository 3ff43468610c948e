// VideoSlotKinmoral: the hunt (the in-game bonus on the reel grid): its start, the per-frame steps of
// the hunter, the tiger, the reveals and the drums, the player's clicks, and the hunt played on at once.
#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"

#include <string>

namespace T = VideoSlotKinmoralTables;

namespace {

// Frame steps test for more than this many milliseconds and then set the frame time to now. At
// most one frame passes per update, and a long gap between updates is not made up.
constexpr uint32_t FrameMs = 100;
constexpr uint32_t BlinkMs = 1000;
// PrizeReveal lets this pause run twice before it collects, so a fresh cell holds the game for
// about five seconds.
constexpr uint32_t RevealPauseMs = 2500;
constexpr int MaxMovesAtOnce = 500;
// The moves the hunter is offered, in the order a click tries them: up, right, down, left.
constexpr int MoveReel[4] = {0, 1, 0, -1};
// The index is the direction number that CanMove takes. This table, MoveReel, AtOnceOrder and the
// copies in HunterSteps have to keep the same numbering, or a move would be checked against one
// border and made towards another.
constexpr int MoveRow[4] = {-1, 0, 1, 0};
// The order in which a hunt played at once moves him: towards the exit first.
constexpr int AtOnceOrder[4] = {1, 2, 3, 0};

// The cells of one reel lie next to each other. The loading code builds the index of
// cellPrizeTexts_ with the same formula, so both must change together.
int Cell(int reel, int row) {
    return reel * T::HuntRows + row;
}

// A fade of 255 steps of 5 ms is complete.
bool FadeDone(uint32_t now, uint32_t start) {
    // The unsigned subtraction stays right when the millisecond clock wraps. The division cuts
    // off, so 1274 ms gives 254 and is not done, while 1275 ms gives 255 and is.
    return (now - start) / 5 >= 255;
}

} // namespace

// Tests only the borders of the grid. The tiger's cell counts as open here; MoveHunterTo and
// HunterSteps deal with the tiger themselves.
bool VideoSlotKinmoral::CanMove(int reel, int row, int direction) {
    switch (direction) {
    case 0:
        return row > 0;
    case 1:
        return reel < T::HuntReels - 1;
    case 2:
        return row < T::HuntRows - 1;
    case 3:
        return reel > 0;
    default:
        return false;
    }
}

// Lists the neighbouring cells the hunter can really enter, in the order up, right, down, left.
// Unlike the click code, which answers a step onto the tiger with a refusal, this leaves the
// tiger's cell out.
std::vector<std::pair<int, int>> VideoSlotKinmoral::HunterSteps() const {
    static constexpr int StepReel[4] = {0, 1, 0, -1};
    static constexpr int StepRow[4] = {-1, 0, 1, 0};
    std::vector<std::pair<int, int>> steps;
    for (int d = 0; d < 4; ++d) {
        if (!CanMove(hunterReel_, hunterRow_, d)) continue;
        const int reel = hunterReel_ + StepReel[d];
        const int row = hunterRow_ + StepRow[d];
        if (reel != tigerReel_ || row != tigerRow_) steps.emplace_back(reel, row);
    }
    return steps;
}

// Opens the loop that belongs to the current move count on the sample chosen by drumIndex_: no
// moves gives DrumLoop1, three moves give DrumLoop4. Callers set drumIndex_ and hunterMoves_
// first.
void VideoSlotKinmoral::ReopenDrumLoop() {
    VarnixSample* drum = drumLoops_[drumIndex_].get();
    const std::string name = "Bonus/KinmoralDrumLoop" + std::to_string(hunterMoves_ + 1) + ".ogg";
    if (drum) drum->OpenStreamString(std::string(SoundFolder) + name, SoundGroupEffects);
    LoopOwn(drum, name);
}

void VideoSlotKinmoral::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    inGameBonusTotal_ = 0;
    huntTotal_ = 0;
    huntAwarded_ = false;
    bonusState_ = HuntFadeIn;
    // The bet is read once and each cell's prize is worked out now, so the prizes stay fixed for
    // the whole hunt. Kinds are drawn independently, so several cells can hold the same one.
    const int64_t totalBet = TotalBet();
    for (int reel = 0; reel < T::HuntReels; ++reel)
        for (int row = 0; row < T::HuntRows; ++row) {
            const int cell = Cell(reel, row);
            cellRevealed_[cell] = false;
            cellPrizeKinds_[cell] = static_cast<int32_t>(RandomUInt32() % T::HuntPrizeKinds);
            cellPrizes_[cell] = static_cast<int32_t>(T::HuntPrizeMultiples[cellPrizeKinds_[cell]] * totalBet);
        }
    hunterMoves_ = 0;
    hunterReel_ = 0;
    hunterRow_ = 0;
    hunterTargetReel_ = hunterTargetRow_ = -1;
    hunterMode_ = HunterIdle;
    hunterFrame_ = 0;
    hunterFrameTime_ = now;
    // The tiger starts on the exit cell, so the hunter cannot escape until it has moved away, as
    // MoveHunterTo refuses the tiger's cell.
    tigerReel_ = T::ExitReel;
    tigerRow_ = T::ExitRow;
    tigerTargetReel_ = tigerTargetRow_ = -1;
    tigerMode_ = TigerIdle;
    tigerFrame_ = 0;
    tigerFrameTime_ = now;
    moveBoxBlink_ = exitBlink_ = false;
    moveBoxBlinkTime_ = exitBlinkTime_ = now;
    // This and the zeroed hunterMoves_ must come before ReopenDrumLoop, which takes both the
    // sample and the file number from them.
    drumIndex_ = 0;
    ReopenDrumLoop();
    LoopOwn(jungleSound_.get(), "Bonus/KinmoralJungleSounds.ogg");
    drumSwitchPending_ = false;
    stateStart_ = now;
    DevLog("hunt triggered");
}

// Decides between an attack and a random walk. The move has already been counted when
// HunterArrives calls this, so the first tiger turn reads threshold 1, and from the seventh move
// on the last entry, 7, is used.
void VideoSlotKinmoral::ChooseTigerTarget() {
    const int m = hunterMoves_ < 0 ? 0 : (hunterMoves_ > 7 ? 7 : hunterMoves_);
    const uint32_t d = RandomUInt32() % 100;
    // The draw is 0 to 99, so a threshold is a percentage: with 75, the draws 0 to 74 attack and
    // 75 to 99 do not.
    if (d < static_cast<uint32_t>(T::AttackThresholds[m])) {
        tigerTargetReel_ = hunterReel_;
        tigerTargetRow_ = hunterRow_;
        return;
    }
    // Draws again until the cell is neither the tiger's nor the hunter's. The tiger therefore
    // always changes cell, and a random walk never catches the hunter, which keeps the catch
    // chance exactly at the threshold. The loop needs a grid of at least three cells to end.
    for (;;) {
        const int reel = static_cast<int>(RandomUInt32() % T::HuntReels);
        const int row = static_cast<int>(RandomUInt32() % T::HuntRows);
        if ((reel == tigerReel_ && row == tigerRow_) || (reel == hunterReel_ && row == hunterRow_)) continue;
        tigerTargetReel_ = reel;
        tigerTargetRow_ = row;
        return;
    }
}

// Starts a walk but leaves the hunter's position alone until the leaving frames are over. It does
// not check borders or distance, so callers ask CanMove first. A refusal returns before anything
// is changed, so it costs no move.
bool VideoSlotKinmoral::MoveHunterTo(int reel, int row) {
    if (reel == tigerReel_ && row == tigerRow_) return false;
    hunterTargetReel_ = reel;
    hunterTargetRow_ = row;
    bonusState_ = HunterWalking;
    hunterMode_ = HunterLeaving;
    hunterFrame_ = 0;
    hunterFrameTime_ = timeGetTime();
    ++hunterMoves_;
    return true;
}

// Ends the hunter's walk and hands over to the tiger. The exit cell never gets this far, because
// the walking step turns to HunterEscaped first.
void VideoSlotKinmoral::HunterArrives() {
    hunterMode_ = HunterIdle;
    hunterFrame_ = 0;
    if (hunterReel_ == tigerReel_ && hunterRow_ == tigerRow_) {
        bonusState_ = HunterCaught;
        PlayOwn(hunterCaughtSound_.get(), "KinmoralInGameBonusTrigs.ogg");
        hunterMode_ = HunterIsCaught;
        stateStart_ = timeGetTime();
        return;
    }
    bonusState_ = TigerTurn;
    // The target is fixed before the tiger starts to leave; TigerArrives only carries it out.
    ChooseTigerTarget();
    tigerMode_ = TigerLeaving;
    tigerFrame_ = 0;
}

// Puts the tiger on its target once it has left its old cell. On a catch the state leaves
// TigerTurn, so neither the arriving frames nor the prize reveal follow, and the cell the hunter
// stands on is not collected.
void VideoSlotKinmoral::TigerArrives() {
    tigerReel_ = tigerTargetReel_;
    tigerRow_ = tigerTargetRow_;
    tigerTargetReel_ = tigerTargetRow_ = -1;
    tigerMode_ = TigerArriving;
    tigerFrame_ = 0;
    if (tigerReel_ == hunterReel_ && tigerRow_ == hunterRow_) {
        bonusState_ = HunterCaught;
        PlayOwn(hunterCaughtSound_.get(), "KinmoralInGameBonusTrigs.ogg");
        hunterMode_ = HunterIsCaught;
        hunterFrame_ = 0;
        stateStart_ = timeGetTime();
    }
}

void VideoSlotKinmoral::CollectHunterCell() {
    const int cell = Cell(hunterReel_, hunterRow_);
    // A cell pays once. Walking back onto it adds nothing, but the turn still returns to the
    // hunter.
    if (!cellRevealed_[cell]) {
        cellRevealed_[cell] = true;
        huntTotal_ += cellPrizes_[cell];
    }
    bonusState_ = HunterTurn;
    moveBoxBlink_ = false;
}

// Advances the hunt by at most one step per call. The drum switch, the exit blink and the idle
// frames run in whatever state the hunt is, and the switch below then handles the current state
// alone.
void VideoSlotKinmoral::UpdateInGameBonusScreen() {
    if (!IsHuntRunning()) return;
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        // The developer's insta-spin and auto play do not wait for the hunter.
        PlayHuntAtOnce();
        EndInGameBonusScreen();
        return;
    }
    const uint32_t now = timeGetTime();
    // The drums start again, one step up, once the suspense has ended.
    if (drumSwitchPending_ && !IsPlaying(suspenseSound_.get()) && hunterMoves_ < 10) {
        drumIndex_ = 1 - drumIndex_;
        ReopenDrumLoop();
        drumSwitchPending_ = false;
    }
    if (now - exitBlinkTime_ > BlinkMs) {
        exitBlink_ = !exitBlink_;
        exitBlinkTime_ = now;
    }
    if (hunterMode_ == HunterIdle && now - hunterFrameTime_ > FrameMs) {
        hunterFrame_ = hunterFrame_ >= T::MaxHunterFrame ? 0 : hunterFrame_ + 1;
        hunterFrameTime_ = now;
    }
    if (tigerMode_ == TigerIdle && now - tigerFrameTime_ > FrameMs) {
        tigerFrame_ = tigerFrame_ >= T::MaxIdleTigerFrame ? 0 : tigerFrame_ + 1;
        tigerFrameTime_ = now;
    }
    switch (bonusState_) {
    case HuntFadeIn:
        if (FadeDone(now, stateStart_)) bonusState_ = HuntIntro;
        break;
    case HunterTurn:
        if (now - moveBoxBlinkTime_ > BlinkMs) {
            moveBoxBlink_ = !moveBoxBlink_;
            moveBoxBlinkTime_ = now;
        }
        break;
    case HunterWalking:
        if (now - hunterFrameTime_ <= FrameMs) break;
        hunterFrameTime_ = now;
        if (hunterMode_ == HunterLeaving) {
            // The sound is tied to frame 0 before the count goes up, so it plays once for leaving
            // and once for entering.
            if (hunterFrame_ == 0) PlayOwn(grassMoveSound_.get(), "Bonus/KinmoralGrassMove.ogg");
            if (++hunterFrame_ > T::MaxHunterFrame) {
                // The position changes between the two halves of the walk: the hunter sinks away
                // in the old cell and comes up in the new one.
                hunterReel_ = hunterTargetReel_;
                hunterRow_ = hunterTargetRow_;
                hunterTargetReel_ = hunterTargetRow_ = -1;
                hunterMode_ = HunterEntering;
                // The exit is tested on entering, before HunterArrives, so an escape spares the
                // hunter another tiger turn. The prize of the exit cell itself is not collected.
                if (hunterReel_ == T::ExitReel && hunterRow_ == T::ExitRow) {
                    bonusState_ = HunterEscaped;
                    hunterMode_ = HunterEscaping;
                    PlayOneOf(hunterEscapeSounds_, 3, "Bonus/KinmoralHunterEscapes");
                    // An escape pays double: 300 collected becomes 600. The cast comes before the
                    // multiplication so that the doubling is done in 64 bits.
                    inGameBonusTotal_ = 2 * static_cast<int64_t>(huntTotal_);
                }
                hunterFrame_ = 0;
            }
        } else if (hunterMode_ == HunterEntering) {
            if (hunterFrame_ == 0) PlayOwn(grassMoveSound_.get(), "Bonus/KinmoralGrassMove.ogg");
            if (++hunterFrame_ > T::MaxHunterFrame) HunterArrives();
        }
        break;
    case TigerTurn:
        if (now - tigerFrameTime_ <= FrameMs) break;
        tigerFrameTime_ = now;
        if (tigerMode_ == TigerLeaving) {
            if (tigerFrame_ == 0) PlayOwn(grassMoveSound_.get(), "Bonus/KinmoralGrassMove.ogg");
            // The drums stop as the suspense sound starts, and the flag makes a later update
            // restart them when that sound has ended.
            if (tigerFrame_ == 4) {
                PlayOwn(suspenseSound_.get(), "Bonus/KinmoralSuspense.ogg");
                StopOwn(drumLoops_[0].get());
                StopOwn(drumLoops_[1].get());
                drumSwitchPending_ = true;
            }
            // TigerArrives may set HunterCaught, in which case the next update goes to that case
            // and not to the arriving branch.
            if (++tigerFrame_ > T::MaxLeavingTigerFrame) TigerArrives();
        } else if (tigerMode_ == TigerArriving) {
            if (tigerFrame_ == 0) PlayOwn(grassMoveSound_.get(), "Bonus/KinmoralGrassMove.ogg");
            if (++tigerFrame_ > T::MaxIdleTigerFrame) {
                bonusState_ = PrizeReveal;
                revealPauses_ = 0;
                stateStart_ = now;
                tigerMode_ = TigerIdle;
                tigerFrame_ = 0;
            }
        }
        break;
    case PrizeReveal: {
        const int cell = Cell(hunterReel_, hunterRow_);
        if (cellRevealed_[cell]) {
            // A cell already collected gives the turn back at once.
            bonusState_ = HunterTurn;
            PlayOneOf(directHunterSounds_, 3, "Bonus/KinmoralDirectHunter");
            moveBoxBlink_ = false;
        } else if (FadeDone(now, stateStart_) && now - stateStart_ > RevealPauseMs) {
            // The first time the pause runs out, the count becomes 1 and the clock restarts; the
            // second time it becomes 2 and the prize is collected.
            if (++revealPauses_ <= 1) {
                stateStart_ = now;
            } else {
                PlayOneOf(directHunterSounds_, 3, "Bonus/KinmoralDirectHunter");
                CollectHunterCell();
            }
        }
        break;
    }
    case HunterCaught:
        if (now - hunterFrameTime_ <= FrameMs) break;
        hunterFrameTime_ = now;
        if (hunterFrame_ == 10) PlayOneOf(tigerAttackSounds_, 4, "Bonus/KinmoralTigerAttack");
        // Pushes the start time forward through the early frames, so whatever is timed from
        // stateStart_ begins at about frame 8 and not at the moment of the catch.
        if (hunterFrame_ < 8) stateStart_ = now;
        if (++hunterFrame_ > T::MaxCaughtFrame) {
            bonusState_ = HuntEndBox;
            // A catch pays what was collected, without the doubling of an escape.
            inGameBonusTotal_ = huntTotal_;
        }
        break;
    case HunterEscaped:
        if (now - hunterFrameTime_ <= FrameMs) break;
        hunterFrameTime_ = now;
        if (++hunterFrame_ > T::MaxEscapeFrame) bonusState_ = HuntEndBox;
        break;
    case HuntFadeOut:
        if (FadeDone(now, stateStart_)) FinishHunt();
        break;
    default:
        break;
    }
}

// A plain function pointer for the input handler. The context is the machine itself, passed in by
// LoadBonusAssets.
void VideoSlotKinmoral::InGameBonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotKinmoral*>(context)->OnInGameBonusInput(event);
}

void VideoSlotKinmoral::OnInGameBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    ClickHuntScreen(mouse.x, mouse.y);
}

// Only the intro, the hunter's turn and the end box react to a click. In other states it is
// dropped, not kept for later.
void VideoSlotKinmoral::ClickHuntScreen(float x, float y) {
    switch (bonusState_) {
    case HuntIntro:
        bonusState_ = HunterTurn;
        PlayOneOf(directHunterSounds_, 3, "Bonus/KinmoralDirectHunter");
        break;
    case HunterTurn: {
        // While a refusal is still being spoken, clicks on the grid do nothing, so the voices do
        // not pile up.
        for (const auto& refuse : hunterRefuseSounds_)
            if (IsPlaying(refuse.get())) return;
        for (int direction = 0; direction < 4; ++direction) {
            if (!CanMove(hunterReel_, hunterRow_, direction)) continue;
            const int reel = hunterReel_ + MoveReel[direction];
            const int row = hunterRow_ + MoveRow[direction];
            const VarnixRect rect = HuntCellRect(reel, row);
            if (!IsPointInRect(x, y, rect.x, rect.y, rect.width, rect.height)) continue;
            if (!MoveHunterTo(reel, row)) {
                // Not onto the tiger: the hunter stays and the move is not counted.
                PlayOneOf(hunterRefuseSounds_, 3, "Bonus/KinmoralHunterRefuse");
                hunterTargetReel_ = hunterTargetRow_ = -1;
            }
            return;
        }
        break;
    }
    case HuntEndBox:
        bonusState_ = HuntFadeOut;
        stateStart_ = timeGetTime();
        break;
    default:
        break;
    }
}

// Called when the fade-out is over. In that state the loop in PlayHuntAtOnce does not run, so only
// its settling part at the end takes effect.
void VideoSlotKinmoral::FinishHunt() {
    PlayHuntAtOnce(); // settles the round: the hunt is over
    EndInGameBonusScreen();
}

// Plays the hunt to its end from whatever state it is in, one state change per pass without
// waiting for frames. It shares MoveHunterTo, HunterArrives, TigerArrives and CollectHunterCell
// with the timed hunt, so tiger odds and prizes follow the same rules.
void VideoSlotKinmoral::PlayHuntAtOnce() {
    if (!IsHuntRunning()) return;
    int moves = 0;
    while (bonusState_ != HuntEndBox && bonusState_ != HuntFadeOut) {
        switch (bonusState_) {
        case HuntFadeIn:
        case HuntIntro:
            bonusState_ = HunterTurn;
            break;
        case HunterTurn: {
            if (++moves > MaxMovesAtOnce) {
                // Never reached in practice (the tiger attacks three times in four from the seventh
                // move): the hunt ends as a catch, paying what was collected.
                bonusState_ = HunterCaught;
                break;
            }
            // Takes the first direction that is inside the grid and not refused. With the tiger to
            // the right, the hunter goes down if there is a row below.
            for (int direction : AtOnceOrder) {
                if (!CanMove(hunterReel_, hunterRow_, direction)) continue;
                if (MoveHunterTo(hunterReel_ + MoveReel[direction], hunterRow_ + MoveRow[direction])) break;
            }
            break;
        }
        case HunterWalking:
            // A walk takes two passes: the first changes the cell and tests for the exit, the
            // second arrives and starts the tiger's turn.
            if (hunterMode_ == HunterLeaving) {
                hunterReel_ = hunterTargetReel_;
                hunterRow_ = hunterTargetRow_;
                hunterTargetReel_ = hunterTargetRow_ = -1;
                hunterMode_ = HunterEntering;
                if (hunterReel_ == T::ExitReel && hunterRow_ == T::ExitRow) {
                    bonusState_ = HunterEscaped;
                    hunterMode_ = HunterEscaping;
                    inGameBonusTotal_ = 2 * static_cast<int64_t>(huntTotal_);
                }
            } else {
                HunterArrives();
            }
            break;
        case TigerTurn:
            // TigerArrives leaves the mode at TigerArriving, so unless it was a catch the next
            // pass takes the other branch and goes on to the reveal.
            if (tigerMode_ == TigerLeaving) {
                TigerArrives();
            } else {
                tigerMode_ = TigerIdle;
                bonusState_ = PrizeReveal;
            }
            break;
        case PrizeReveal:
            CollectHunterCell();
            break;
        case HunterCaught:
            inGameBonusTotal_ = huntTotal_;
            bonusState_ = HuntEndBox;
            break;
        case HunterEscaped:
            bonusState_ = HuntEndBox;
            break;
        default:
            bonusState_ = HuntEndBox;
            break;
        }
    }
    // The hunt is over: its win waits for the evaluation of the spin that won it.
    StopOwn(drumLoops_[0].get());
    StopOwn(drumLoops_[1].get());
    StopOwn(jungleSound_.get());
    // The state is cleared only after the loop has fixed inGameBonusTotal_. The award flag stays
    // set until StartInGameBonus clears it for the next hunt.
    bonusState_ = StateNone;
    RecordInGameBonusRound();
    huntAwarded_ = true;
    DevLog("hunt won " + std::to_string(inGameBonusTotal_));
}
