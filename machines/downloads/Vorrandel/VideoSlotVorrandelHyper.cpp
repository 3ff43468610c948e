// VideoSlotVorrandel: the Hyper bonus on screen 2. The two trigger symbols spread over reels 1 and 5,
// then the three middle reels spin 20 times on their own strips; each Sucker landing raises the
// multiplier by one; the bonus pays multiplier x total bet with its triggering spin.
#include "machines/downloads/Vorrandel/VideoSlotVorrandel.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/SpriteMotion.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotVorrandelTables;

namespace {

// Reels are numbered from 0, so 1 to 3 are the middle three of five. Reels 0 and 4 do not spin in
// the bonus; the conversion items cover them.
constexpr int FirstHyperReel = 1;
constexpr int LastHyperReel = 3;

} // namespace

// Looks at the visible rows of the live reels, so a trigger symbol waiting just above or below the
// view does not count.
bool VideoSlotVorrandel::ReelShowsHyperTrigger(int reel) {
    for (int row = 1; row <= T::RowCount; ++row)
        if (IsInGameBonusSymbol(liveReels_[reel].cells[row].symbol)) return true;
    return false;
}

// Needs a trigger symbol in view on both the first and the last reel; the middle reels do not
// matter. Setting freeSpinRulesActive_ to 0 switches off the free-spin marking, overlays and
// panels for this feature.
bool VideoSlotVorrandel::CheckInGameBonusTrigger() {
    if (!ReelShowsHyperTrigger(0) || !ReelShowsHyperTrigger(T::ReelCount - 1)) return false;
    freeSpinRulesActive_ = 0;
    hyperMultiplier_ = 1;
    // The trigger's record shows this bonus's total, not the last one's.
    inGameBonusTotal_ = 0;
    DevLog("Hyper bonus triggered");
    return true;
}

// Shows the running total that FinishHyper will pay: with a total bet of 50 and a multiplier of 4
// it reads as 200.
std::string VideoSlotVorrandel::GetHyperWinText() const {
    return "Total Hyper Win:" + FormatMoney64(TotalBet() * hyperMultiplier_, MoneyFormatUnitsNoSymbol);
}

std::string VideoSlotVorrandel::GetHyperSpinsText() const {
    return "Free Spins Remaining: " + std::to_string(hyperSpinsLeft_);
}

// Reel motion and instant landing both read this copy, so it must be filled before the first Hyper
// spin.
void VideoSlotVorrandel::LoadHyperStrips() {
    for (int r = 0; r < T::ReelCount; ++r)
        for (int i = 0; i < T::StripLength; ++i)
            hyperStrips_[r][i] = T::HyperStrips[r][i];
}

// Gives the Hyper reels the symbols of the triggering spin, so the first Hyper spin scrolls away
// what the player was looking at. Symbols from the Hyper strips come in from there.
void VideoSlotVorrandel::CopyReelsToHyperReels() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < T::ReelCount; ++r) {
        ReelState& reel = hyperReels_[r];
        // Starting from a fresh ReelState drops the bounce count, speed and delays left by an
        // earlier bonus.
        reel = ReelState();
        reel.stop = liveReels_[r].stop;
        reel.motion = ReelIdle;
        reel.scrollOffset = 0.0f;
        reel.targetPending = 1;
        reel.lastUpdate = now;
        for (int c = 0; c < ReelState::CellCount; ++c) {
            reel.cells[c].symbol = liveReels_[r].cells[c].symbol;
            reel.cells[c].state = CellShown;
            reel.cells[c].stateStart = now;
            reel.cells[c].stateDuration = 2000;
        }
        hyperReelData_[r] = 0;
    }
}

// Clears the badge values and both counting flags. A value of 0 means no badge, so the last spin's
// badges vanish when the next one starts.
void VideoSlotVorrandel::ClearHyperCells() {
    for (int r = 0; r < T::ReelCount; ++r)
        for (int c = 0; c < ReelState::CellCount; ++c) {
            cellMultiplierValue_[r][c] = 0;
            pendingMultiplierCells_[r][c] = 0;
            shownMultiplierCells_[r][c] = 0;
        }
}

// Sets up three items for one outer reel: one stays on the trigger symbol and turns at once, and
// two start on top of it and slide to the other two rows. The topmost trigger symbol is used, and
// row 1 if none is found.
void VideoSlotVorrandel::PlaceConversionItems(int reel, int firstItem, int secondItem, int triggerItem) {
    const uint32_t now = timeGetTime();
    int row = 1;
    for (int r = 1; r <= T::RowCount; ++r)
        if (IsInGameBonusSymbol(liveReels_[reel].cells[r].symbol)) {
            row = r;
            break;
        }
    const float x = CellX(reel);
    const float y = CellY(reel, row);
    ConversionItem& trigger = conversionItems_[triggerItem];
    trigger = ConversionItem();
    trigger.x = trigger.x0 = trigger.x1 = x;
    trigger.y = trigger.y0 = trigger.y1 = y;
    trigger.animating = true;
    trigger.frameTime = trigger.moveStart = now;
    // Where the two spreading items go (rows) and how long they take (ms).
    int targets[2] = {2, 3};
    uint32_t durations[2] = {500, 1000};
    // From row 1 the items go to row 2 in 500 ms and row 3 in 1000 ms, the same speed for both.
    // From row 2 they go to rows 1 and 3, one row each, so both take 500 ms.
    if (row == 2) {
        targets[0] = 1;
        durations[1] = 500;
    } else if (row == 3) {
        targets[0] = 1;
        targets[1] = 2;
    }
    const int items[2] = {firstItem, secondItem};
    for (int k = 0; k < 2; ++k) {
        ConversionItem& item = conversionItems_[items[k]];
        item = ConversionItem();
        item.x = item.x0 = item.x1 = x;
        // x0 equals x1, so the item moves just vertically. It begins turning once it has reached
        // y1, in the HyperIntro stage.
        item.y = item.y0 = y;
        item.y1 = CellY(reel, targets[k]);
        item.moveDuration = durations[k];
        item.moveStart = item.frameTime = now;
    }
}

// Prepares the whole bonus before its first frame. The strips, reel copies, counters and cleared
// cells must all be in place here, because the update goes through its stages without setting them
// up again.
void VideoSlotVorrandel::StartInGameBonus() {
    PaintPayBoxFrame(T::PayBoxRed, T::PayBoxGreen, T::PayBoxBlue);
    hyperStage_ = HyperIntro;
    LoadHyperStrips();
    SaveReels();
    CopyReelsToHyperReels();
    // The engine's own counter sound counts during the bonus.
    VideoSlotMachine::ResetCreditCounter();
    ReopenCounterSamples();
    inGameBonusTotal_ = 0;
    hyperMultiplier_ = 1;
    hyperSpinsLeft_ = T::HyperSpins;
    hyperSpinsPlayed_ = 0;
    ClearHyperCells();
    currentMultiplierReel_ = 0;
    currentMultiplierRow_ = 0;
    // The item numbers matter: the intro picks its sounds by index, with 0, 1 and 4 on the first
    // reel sounding and 2, 3 and 5 on the last staying silent.
    PlaceConversionItems(0, 0, 1, 4);
    PlaceConversionItems(T::ReelCount - 1, 2, 3, 5);
}

void VideoSlotVorrandel::StartHyperSpin() {
    const uint32_t now = timeGetTime();
    // The remainder is 0 to 4, so all three reels share one stop delay of 250 to 254 ms.
    // PlayHyperAtOnce makes a matching random draw for each spin it plays, so a change here must
    // be made there too.
    const int32_t delay = 250 + static_cast<int32_t>((RandomUInt32() * 100u) % 5u);
    for (int r = FirstHyperReel; r <= LastHyperReel; ++r) {
        ReelState& reel = hyperReels_[r];
        reel.motion = ReelWaitingToStart;
        reel.startDelay = T::HyperStartDelayMs;
        reel.lastUpdate = now;
        for (auto& cell : reel.cells)
            cell.state = CellShown;
        stopDelay_[r] = static_cast<uint32_t>(delay);
        stoppableSince_[r] = now;
    }
    EnableGroup(inGameBonusInput_.get(), false);
    reelDueToStop_ = 1;
    PlaySound(SlotSoundSpinStart, false);
}

// Picks the stop before the reel moves; the motion then just scrolls to it. Nonzero data makes the
// reel run upwards, while the Hyper spins pass 0 and run down.
void VideoSlotVorrandel::SpinHyperReel(int reel, float speed, int data) {
    ReelState& state = hyperReels_[reel];
    hyperReelData_[reel] = data;
    state.motion = data != 0 ? ReelPullBackReverse : ReelPullBack;
    // A forced outcome goes before single stepping, and both need developer mode. The mask keeps
    // the stop inside the strip and works as a modulo only while StripLength is a power of two.
    if (developerMode_ && forcedOutcomeArmed_)
        state.targetStop = GetForcedStop(reel) & (T::StripLength - 1);
    else if (developerMode_ && stepStops_)
        state.targetStop = (state.stop + 1) & (T::StripLength - 1);
    else
        state.targetStop = static_cast<int32_t>(RandomUInt32() & (T::StripLength - 1));
    state.scrollOffset = 0.0f;
    state.targetPending = 1;
    state.speed = speed;
    state.lastUpdate = timeGetTime();
}

// Moves each middle reel one frame through waiting, pull-back, spinning, bouncing and idle.
// Offsets are fractions of the screen height and a positive offset is downwards. Movement scales
// with the time since the last update, so the speed does not depend on the frame rate.
void VideoSlotVorrandel::UpdateHyperReelMotion() {
    const uint32_t now = timeGetTime();
    // One cell's height, which must match the one used in DrawHyperReels or symbols would jump as
    // they pass from cell to cell.
    const float h = (rows_ == 4 ? 110.0f : 130.0f) / T::BasisHeight;
    const int length = T::StripLength;
    for (int r = FirstHyperReel; r <= LastHyperReel; ++r) {
        ReelState& reel = hyperReels_[r];
        if (reel.motion == ReelIdle) {
            reel.scrollOffset = 0.0f;
            continue;
        }
        // lastUpdate is left alone during the wait because the delay is measured from it.
        // SpinHyperReel then sets it to the current time, so the first movement step does not
        // include the waiting time.
        if (reel.motion == ReelWaitingToStart) {
            // The wait counts from the spin's start.
            if (now - reel.lastUpdate > static_cast<uint32_t>(reel.startDelay))
                SpinHyperReel(r, T::HyperReelSpeed, 0);
            continue;
        }
        const float dt = static_cast<float>(now - reel.lastUpdate);
        reel.lastUpdate = now;
        // The first swing reaches 25 basis pixels and the second 10; the odd counts are the
        // returns to 0.
        const float bounceA = reel.bounceCount == 0 ? 25.0f / T::BasisHeight
                              : reel.bounceCount == 2 ? 10.0f / T::BasisHeight
                                                      : 0.0f;
        // Each leg is slower than the one before: 320, 240, 160 and then 80 basis pixels per
        // second.
        const float bounceSpeed = static_cast<float>(4 - reel.bounceCount) * 80.0f / T::BasisHeight * dt * 0.001f;
        bool finished = false;
        switch (reel.motion) {
        // The reel first backs up half a cell at a quarter of its speed, then turns to spin the
        // other way.
        case ReelPullBack:
            reel.scrollOffset -= dt * 0.001f * reel.speed * 0.25f;
            if (reel.scrollOffset <= -h / 2.0f) {
                reel.scrollOffset = -h / 2.0f;
                reel.motion = ReelSpinningDown;
            }
            break;
        case ReelPullBackReverse:
            reel.scrollOffset += dt * 0.001f * reel.speed * 0.25f;
            if (reel.scrollOffset >= h / 2.0f) {
                reel.scrollOffset = h / 2.0f;
                reel.motion = ReelSpinningUp;
            }
            break;
        case ReelSpinningDown:
        case ReelSpinningUp: {
            const bool down = reel.motion == ReelSpinningDown;
            reel.scrollOffset += (down ? 1.0f : -1.0f) * reel.speed * dt * 0.001f;
            // A slow frame can cover several cells, and each is stepped singly so the stop and the
            // cells stay in line: an offset of 2.5 cells takes two steps and leaves 0.5. Landing
            // changes the motion, which ends the loop.
            while (reel.motion == (down ? ReelSpinningDown : ReelSpinningUp) &&
                   (down ? reel.scrollOffset >= h : reel.scrollOffset <= -h)) {
                reel.scrollOffset += down ? -h : h;
                // Running down brings in the strip position before the current one, and adding
                // length - 1 avoids a negative index: stop 0 is followed by length - 1.
                reel.stop = (reel.stop + (down ? length - 1 : 1)) % length;
                const bool mayStop = down || reelDueToStop_ == r;
                // Once the delay is over, the strip jumps close to the target so the reel need not
                // run round to it. With three rows and target 10, a downward reel is put at 13 and
                // lands four steps later, at 9.
                if (reel.targetPending && mayStop && now - stoppableSince_[r] >= stopDelay_[r]) {
                    reel.targetPending = 0;
                    if (reel.targetStop != reel.stop)
                        reel.stop = down ? (reel.targetStop + rows_) % length : (reel.targetStop + length - rows_) % length;
                }
                if (down) {
                    // Copies from the bottom up, so each cell takes its neighbour's symbol before
                    // that neighbour is overwritten.
                    for (int c = ReelState::CellCount - 1; c > 0; --c)
                        reel.cells[c] = reel.cells[c - 1];
                    reel.cells[0].symbol = hyperStrips_[r][reel.stop];
                    reel.cells[0].state = CellShown;
                } else {
                    // The mirror case copies from the top down, and the new symbol enters in the
                    // last cell.
                    for (int c = 0; c < ReelState::CellCount - 1; ++c)
                        reel.cells[c] = reel.cells[c + 1];
                    reel.cells[ReelState::CellCount - 1].symbol =
                        hyperStrips_[r][(reel.stop + ReelState::CellCount - 1) % length];
                    reel.cells[ReelState::CellCount - 1].state = CellShown;
                }
                // stop is the strip position of cell 0, which lies above the view. A downward reel
                // with target 10 therefore lands at 9, which puts position 10 in row 1.
                const int landing = down ? (reel.targetStop + length - 1) % length : (reel.targetStop + 1) % length;
                // While the target is still pending, passing the landing position does not stop
                // the reel, so it spins for at least its delay.
                if (!reel.targetPending && reel.stop == landing) {
                    // Every cell follows the strip from the landing stop.
                    for (int c = 0; c < ReelState::CellCount; ++c) {
                        reel.cells[c].symbol = hyperStrips_[r][(reel.stop + c) % length];
                        reel.cells[c].state = CellShown;
                    }
                    // The hook shared with the base game marks nothing here, because the Hyper
                    // trigger switched off the free-spin rules.
                    OnReelStopped(r);
                    PlaySound(SlotSoundReelStop, false);
                    PlayReelStopSound(r);
                    reel.motion = down ? ReelBounceDownward : ReelBounceUpward;
                    reel.bounceCount = 0;
                    reel.scrollOffset = 0.0f;
                }
            }
            break;
        }
        // With data 0 the offset goes to 25, back to 0, to 10 and back to 0. Each leg adds one to
        // bounceCount, and the fourth ends the motion in the upward case.
        case ReelBounceDownward: {
            const float a = hyperReelData_[r] != 0 ? 0.0f : bounceA;
            reel.scrollOffset += bounceSpeed;
            if (reel.scrollOffset >= a) {
                reel.scrollOffset = a;
                ++reel.bounceCount;
                if (reel.bounceCount < 4)
                    reel.motion = ReelBounceUpward;
                else
                    finished = true;
            }
            break;
        }
        case ReelBounceUpward: {
            const float a = hyperReelData_[r] == 1 ? bounceA : 0.0f;
            reel.scrollOffset -= bounceSpeed;
            if (reel.scrollOffset <= -a) {
                reel.scrollOffset = -a;
                ++reel.bounceCount;
                if (reel.bounceCount > 3)
                    finished = true;
                else
                    reel.motion = ReelBounceDownward;
            }
            break;
        }
        default:
            break;
        }
        // Snapping to 0 lets the next pull-back start on a cell boundary. The HyperSpinning stage
        // waits until all three reels are idle before it counts Suckers.
        if (finished) {
            reel.scrollOffset = 0.0f;
            reel.motion = ReelIdle;
            stopDelay_[r] = RandomUInt32() % 150u;
            stoppableSince_[r] = now;
        }
    }
}

// Just starts the fade in the visible rows; DrawHyperReels works out the alpha from the start time
// and duration stored here.
void VideoSlotVorrandel::FadeOutHyperCells(int ms) {
    const uint32_t now = timeGetTime();
    for (int r = FirstHyperReel; r <= LastHyperReel; ++r)
        for (int row = 1; row <= T::RowCount; ++row) {
            ReelCell& cell = hyperReels_[r].cells[row];
            cell.state = CellFadingOut;
            cell.stateStart = now;
            cell.stateDuration = ms;
        }
}

// Counts one Sucker per call, reel by reel from the top, so the badges appear in turn: with the
// multiplier at 4, three Suckers show 5, 6 and 7. When none is left it moves the bonus on to
// HyperPause.
void VideoSlotVorrandel::AwardNextMultiplierCell() {
    for (int r = FirstHyperReel; r <= LastHyperReel; ++r)
        for (int row = 1; row <= T::RowCount; ++row) {
            if (!pendingMultiplierCells_[r][row] || shownMultiplierCells_[r][row]) continue;
            // Cleared before the count is raised, so a later call, or PlayHyperAtOnce taking over
            // in the middle, does not count this cell again.
            pendingMultiplierCells_[r][row] = 0;
            currentMultiplierReel_ = r;
            currentMultiplierRow_ = row;
            ++hyperMultiplier_;
            // n runs from 0 to AddMultSounds - 1, while the sound files are numbered from 1.
            const uint32_t n = RandomUInt32() % static_cast<uint32_t>(T::AddMultSounds);
            PlayOwn(addMult_[n].get(), Sound("Bonus/HyperSpinsBonus/VRLAddMult" + std::to_string(n + 1) + ".ogg"));
            cellMultiplierValue_[r][row] = hyperMultiplier_;
            // Restarted for each Sucker, because both the badge's growth and the wait before the
            // next one are timed from here.
            stateTimer_ = timeGetTime();
            return;
        }
    hyperStage_ = HyperPause;
    stateTimer_ = timeGetTime();
}

// Called again and again while the bonus is shown, it carries out the current stage and moves on
// when that is over: intro, pause, then spinning, counting and pause for each spin, and the ending
// once no spins are left.
void VideoSlotVorrandel::UpdateInGameBonusScreen() {
    // The developer's insta-spin and auto play do not watch the bonus: it is played out at once.
    if (developerMode_ && (instaSpin_ || autoPlay_) && hyperStage_ != HyperIdle) {
        PlayHyperAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    switch (hyperStage_) {
    case HyperIntro: {
        int done = 0;
        for (int i = 0; i < T::ConversionItems; ++i) {
            ConversionItem& item = conversionItems_[i];
            if (item.done) {
                ++done;
                continue;
            }
            // The item on the trigger symbol starts here at once. The sliding ones first go
            // through the movement branch below and start turning on arrival.
            if (item.animating) {
                if (now - item.frameTime > T::ConversionFrameMs) {
                    if (item.frame == 0) {
                        // Reel 1's items sound as they begin to turn; reel 5's are silent.
                        const int sound = i == 4 ? 0 : i == 0 ? 1 : i == 1 ? 2 : -1;
                        if (sound >= 0)
                            PlayOwn(hyperTransition_[sound].get(), Sound("Bonus/HyperSpinsBonus/VRLHyperSpinTransition" +
                                                                         std::to_string(sound + 1) + ".ogg"));
                    }
                    ++item.frame;
                    item.frameTime = now;
                    // Holding the last frame keeps the finished symbol on screen, since the items
                    // go on being drawn through the later stages.
                    if (item.frame >= T::ConversionFrames) {
                        item.frame = T::ConversionFrames - 1;
                        item.done = true;
                        item.animating = false;
                    }
                }
            } else if (item.x != item.x1 || item.y != item.y1) {
                // The slide is over when the position equals its end point exactly, so this relies
                // on the interpolation returning the end value itself once the duration has
                // passed.
                item.x = InterpolateClamped(item.x0, item.x1, now - item.moveStart, item.moveDuration);
                item.y = InterpolateClamped(item.y0, item.y1, now - item.moveStart, item.moveDuration);
            } else {
                item.animating = true;
                item.frame = 0;
                item.frameTime = now;
            }
        }
        // All items must be done, so the slowest slide and turn set the length of the intro.
        if (done == T::ConversionItems) {
            hyperStage_ = HyperPause;
            if (hyperMusic_) hyperMusic_->FadeIn(1000, 100, FadeInPlayLooped);
            stateTimer_ = now;
        }
        break;
    }
    case HyperPause:
        if (GetTimeInState() < T::HyperPauseMs) break;
        // The pause comes before the first spin and after each count, so this one test starts the
        // next spin or ends the bonus.
        if (hyperSpinsLeft_ < 1) {
            hyperStage_ = HyperEnding;
            // The Hyper reels fade out while the live reels fade in behind the same window, so
            // both sets are updated and drawn during HyperEnding.
            FadeOutHyperCells(static_cast<int>(T::HyperEndFadeMs));
            FadeInReelCells(2000);
            stateTimer_ = now;
        } else {
            hyperStage_ = HyperSpinning;
            ClearHyperCells();
            ++hyperSpinsPlayed_;
            // Taken off before the reels move, so the text shows the spins still to come after
            // this one and reads 0 during the last.
            --hyperSpinsLeft_;
            StartHyperSpin();
        }
        break;
    case HyperSpinning: {
        UpdateHyperReelMotion();
        bool idle = true;
        for (int r = FirstHyperReel; r <= LastHyperReel; ++r)
            idle = idle && hyperReels_[r].motion == ReelIdle;
        if (!idle) break;
        // Must be set before AwardNextMultiplierCell, which changes the stage to HyperPause
        // straight away when no Sucker landed.
        hyperStage_ = HyperCounting;
        for (int r = FirstHyperReel; r <= LastHyperReel; ++r)
            for (int row = 1; row <= T::RowCount; ++row) {
                cellMultiplierValue_[r][row] = 0;
                if (hyperReels_[r].cells[row].symbol == T::Sucker) {
                    pendingMultiplierCells_[r][row] = 1;
                    shownMultiplierCells_[r][row] = 0;
                }
            }
        AwardNextMultiplierCell();
        stateTimer_ = now;
        break;
    }
    case HyperCounting:
        if (GetTimeInState() < T::HyperCountMs) break;
        // The counted cell is marked as shown after its display time. Its badge stays, because
        // that depends on cellMultiplierValue_.
        shownMultiplierCells_[currentMultiplierReel_][currentMultiplierRow_] = 1;
        AwardNextMultiplierCell();
        break;
    case HyperEnding:
        UpdateHyperReelMotion();
        UpdateReelMotion();
        if (GetTimeInState() >= T::HyperEndMs) FinishHyper(true);
        break;
    default:
        break;
    }
}

// Both the watched bonus and the one played at once end here, so the win is added and recorded in
// one place. With endScreen false the caller has to leave the bonus screen itself.
void VideoSlotVorrandel::FinishHyper(bool endScreen) {
    // Widened before multiplying, so the product is made in 64 bits: a multiplier of 12 on a total
    // bet of 50 gives 600. The record's amount is clamped, while its text and the recorded round
    // keep the full total.
    inGameBonusTotal_ = static_cast<int64_t>(hyperMultiplier_) * TotalBet();
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    record.symbols = {GetInGameBonusSymbol()};
    record.amount = ClampToWinAmount(inGameBonusTotal_);
    record.text = "Hyper Bonus Paid:" + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol);
    AddWin(record);
    if (hyperMusic_) hyperMusic_->FadeOut(1000, -1, FadeEndStop);
    ResetCreditCounter();
    ReopenCounterSamples();
    RecordFeatureRound(HyperBlockOffset, inGameBonusTotal_);
    DevLog("Hyper bonus paid " + std::to_string(inGameBonusTotal_));
    // From here on PlayHyperAtOnce returns at once, which keeps the bonus from being paid a second
    // time.
    hyperStage_ = HyperIdle;
    UseHyperTextColours(false);
    if (endScreen) EndInGameBonusScreen();
}

void VideoSlotVorrandel::UseHyperTextColours(bool hyper) {
    // The bonus screen calls this on each draw. Without this return a second call would save black
    // as the colour to restore.
    if (hyper == hyperTextColours_) return;
    VarnixTextArea* texts[2] = {statusText_.get(), freeSpinWinText_.get()};
    for (int i = 0; i < 2; ++i) {
        if (!texts[i]) continue;
        if (hyper) {
            savedTextColours_[i] = texts[i]->GetTextColour();
            texts[i]->SetTextColour(VarnixColour(0.0f, 0.0f, 0.0f, 1.0f));
        } else {
            texts[i]->SetTextColour(savedTextColours_[i]);
        }
    }
    hyperTextColours_ = hyper;
}

// Puts each reel on the stop its motion would have reached, without sounds or bounce. A waiting
// reel has no target for this spin yet, so SpinHyperReel picks one first; a moving reel keeps the
// target it has.
void VideoSlotVorrandel::LandHyperSpinNow() {
    for (int r = FirstHyperReel; r <= LastHyperReel; ++r) {
        ReelState& reel = hyperReels_[r];
        if (reel.motion == ReelIdle) continue;
        if (reel.motion == ReelWaitingToStart) SpinHyperReel(r, T::HyperReelSpeed, 0);
        // As in the normal landing, cell 0 takes the position before the target, so the target
        // shows in row 1.
        reel.stop = (reel.targetStop + T::StripLength - 1) % T::StripLength;
        for (int c = 0; c < ReelState::CellCount; ++c) {
            reel.cells[c].symbol = hyperStrips_[r][(reel.stop + c) % T::StripLength];
            reel.cells[c].state = CellShown;
        }
        reel.targetPending = 0;
        reel.scrollOffset = 0.0f;
        reel.motion = ReelIdle;
    }
}

// Finishes the bonus from whatever stage it is in, first completing a spin under way, then playing
// the rest. Suckers are counted in the same order as on screen, one multiplier step each.
void VideoSlotVorrandel::PlayHyperAtOnce(bool endScreen) {
    // Counts the wilds of the spin on the hyper reels that are not counted yet.
    auto countLanded = [this](bool fresh) {
        for (int r = FirstHyperReel; r <= LastHyperReel; ++r)
            for (int row = 1; row <= T::RowCount; ++row) {
                // A fresh spin rebuilds its flags from the landed symbols. In the middle of a
                // count the flags are kept: if one of three Suckers is already counted, just the
                // other two raise the multiplier.
                if (fresh) {
                    cellMultiplierValue_[r][row] = 0;
                    pendingMultiplierCells_[r][row] = hyperReels_[r].cells[row].symbol == T::Sucker ? 1 : 0;
                    shownMultiplierCells_[r][row] = 0;
                }
                if (!pendingMultiplierCells_[r][row] || shownMultiplierCells_[r][row]) continue;
                pendingMultiplierCells_[r][row] = 0;
                shownMultiplierCells_[r][row] = 1;
                cellMultiplierValue_[r][row] = ++hyperMultiplier_;
            }
    };
    if (hyperStage_ == HyperIdle) return;
    // This spin has already been taken off hyperSpinsLeft_, so the loop below would not play it.
    if (hyperStage_ == HyperSpinning) {
        LandHyperSpinNow();
        countLanded(true);
    } else if (hyperStage_ == HyperCounting) {
        countLanded(false);
    }
    // In HyperEnding the spins are used up and the multiplier is final, so just the payment
    // remains.
    if (hyperStage_ != HyperEnding) {
        while (hyperSpinsLeft_ > 0) {
            ClearHyperCells();
            ++hyperSpinsPlayed_;
            --hyperSpinsLeft_;
            RandomUInt32(); // the spin's stop delay, drawn as a shown spin draws it
            // LandHyperSpinNow skips idle reels; marking them as waiting makes it draw a new stop
            // for each.
            for (int r = FirstHyperReel; r <= LastHyperReel; ++r)
                hyperReels_[r].motion = ReelWaitingToStart;
            LandHyperSpinNow();
            countLanded(true);
        }
    }
    if (hyperMusic_) hyperMusic_->Stop();
    FinishHyper(endScreen);
}

// --- drawing ---------------------------------------------------------------------------------------------

void VideoSlotVorrandel::DrawHyperReels() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    const float cell = (rows_ == 4 ? 110.0f : 130.0f);
    // The window runs from the lower edge of row 0 to the upper edge of the row below the last
    // visible one, so symbols scrolling in or out are cut at the frame.
    ReelWindow window;
    window.cellWidth = cell / T::BasisWidth;
    window.cellHeight = cell / T::BasisHeight;
    window.top = layout_.cellCentres[0][0].y + window.cellHeight / 2.0f;
    window.bottom = layout_.cellCentres[0][rows_ + 1].y - window.cellHeight / 2.0f;
    for (int r = FirstHyperReel; r <= LastHyperReel; ++r) {
        const ReelState& reel = hyperReels_[r];
        // Includes one cell above and one below the view, because parts of them show while the
        // reel scrolls.
        for (int c = 0; c <= rows_ + 1 && c < ReelState::CellCount; ++c) {
            const ReelCell& shown = reel.cells[c];
            // The symbol is used as an index into the texture names, so values outside the range
            // are skipped.
            if (shown.state == CellHidden || shown.symbol < 0 || shown.symbol >= SymbolCount) continue;
            const float x = layout_.cellCentres[r][c].x;
            const float y = layout_.cellCentres[r][c].y + reel.scrollOffset;
            if (shown.state == CellAnimated) {
                DrawSymbolAnimation(shown.symbol, r, c);
                continue;
            }
            const std::string& image = textureNames_[TexSymbolFirst + shown.symbol];
            // At 500 of 2000 ms a fading-out cell has alpha 0.75 and a fading-in one 0.25. A
            // duration of 0 counts as finished, which also avoids dividing by zero.
            if (shown.state == CellFadingOut || shown.state == CellFadingIn) {
                const float done =
                    shown.stateDuration > 0
                        ? std::min(1.0f, static_cast<float>(now - shown.stateStart) / static_cast<float>(shown.stateDuration))
                        : 1.0f;
                Varnix2DDrawOptions options;
                options.alpha = shown.state == CellFadingIn ? done : 1.0f - done;
                draw->DrawImage(image, x, y, &options);
                continue;
            }
            DrawCellInWindow(image, x, y, window);
        }
    }
}

// Paints from back to front: plate and case, then the stage's reels and badges, then paylines,
// meters, texts and the foreground. Moving a call changes what covers what.
void VideoSlotVorrandel::DrawInGameBonusScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    const uint32_t inStage = GetTimeInState();
    auto drawItems = [this, draw](float alpha) {
        if (!draw) return;
        Varnix2DDrawOptions options;
        options.alpha = alpha;
        for (const ConversionItem& item : conversionItems_)
            draw->DrawImage(conversionFrames_[std::clamp(item.frame, 0, T::ConversionFrames - 1)], item.x, item.y,
                            &options);
    };
    // The badges of the counted Suckers: the pay box, its overlay and the multiplier reached.
    auto drawBadges = [this, draw, inStage](bool growCurrent) {
        if (!draw) return;
        for (int r = FirstHyperReel; r <= LastHyperReel; ++r)
            for (int row = 1; row <= T::RowCount; ++row) {
                // 0 means the cell has no counted Sucker. Counted values start at 2, because the
                // multiplier is 1 when the bonus begins and is raised before it is stored.
                if (cellMultiplierValue_[r][row] == 0) continue;
                const bool current = growCurrent && r == currentMultiplierReel_ && row == currentMultiplierRow_;
                Varnix2DDrawOptions options;
                // The newest badge grows to full size in 200 ms, and its number fades in over 500
                // ms; at 100 ms the badge is at half size.
                if (current) options.scale = std::min(1.0f, 0.005f * static_cast<float>(inStage));
                const float x = CellX(r);
                // Adding the scroll offset keeps the badge on its symbol if the reel is not at
                // rest.
                const float y = CellY(r, row) + hyperReels_[r].scrollOffset;
                draw->DrawImage(textureNames_[TexPayBox], x, y, &options);
                draw->DrawImage(textureNames_[TexPayBoxOverlay], x, y, &options);
                if (VarnixTextArea* text = cellTexts_[r][row].get()) {
                    text->SetText(std::to_string(cellMultiplierValue_[r][row]) + ";");
                    text->SetAlpha(current ? std::min(1.0f, 0.002f * static_cast<float>(inStage)) : 1.0f);
                    text->Draw(nullptr);
                }
            }
    };
    switch (hyperStage_) {
    case HyperIntro:
        if (draw) {
            // The other symbols on the two outer reels fade out within 400 ms to clear the way for
            // the sliding items; the middle reels stay fully visible.
            const float fade = 1.0f - std::min(1.0f, 0.0025f * static_cast<float>(inStage));
            for (int r = 0; r < T::ReelCount; ++r)
                for (int row = 1; row <= T::RowCount; ++row) {
                    const int32_t symbol = liveReels_[r].cells[row].symbol;
                    const bool side = r == 0 || r == T::ReelCount - 1;
                    if (side && symbol == T::HyperTrigger) continue; // left to the items
                    if (symbol < 0 || symbol >= SymbolCount) continue;
                    Varnix2DDrawOptions options;
                    options.alpha = side ? fade : 1.0f;
                    draw->DrawImage(textureNames_[TexSymbolFirst + symbol], CellX(r), CellY(r, row), &options);
                }
        }
        drawItems(1.0f);
        break;
    case HyperEnding:
        drawItems(1.0f - std::min(1.0f, static_cast<float>(inStage) / T::HyperEndFadeMs));
        DrawHyperReels();
        drawBadges(false);
        DrawReelSymbols();
        break;
    case HyperPause:
    case HyperSpinning:
    case HyperCounting:
        drawItems(1.0f);
        DrawHyperReels();
        // Badges are left out while the reels spin, and just the counting stage lets the current
        // one grow; in the pause all are full size.
        if (hyperStage_ != HyperSpinning) drawBadges(hyperStage_ == HyperCounting);
        break;
    default:
        break;
    }
    DrawSavedReels();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawMeters();
    // Must run before the two texts below are drawn, so they appear in the bonus colour. The saved
    // colours come back once the stage is HyperIdle.
    UseHyperTextColours(hyperStage_ != HyperIdle);
    if (statusText_) {
        statusText_->SetText(GetHyperWinText());
        statusText_->Draw(nullptr);
    }
    if (freeSpinWinText_) {
        freeSpinWinText_->SetText(GetHyperSpinsText());
        freeSpinWinText_->Draw(nullptr);
    }
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}
