// VideoSlotPoltravey: the train reels. Each visible row is a train of cars, one symbol a car, that
// runs across the reel window and stops with its last five cars under the columns; as a train stops,
// the engine's cells of its row take those symbols, so everything after the spin reads the engine's
// cells. Outside free spins the trains run left to right and start with the row on screen; in free
// spins the old symbols fade out, an engine car pulls each train in, and the trains of rows 2 and 4
// run right to left, landing their row mirrored.
#include "app/SettingsClass.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "machines/downloads/Poltravey/VideoSlotPoltravey.h"
#include "platform/Clock.h"
#include "slots/common/SlotMachineBaseInternals.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotPoltraveyTables;

namespace {

// A car is an ordinary reel cell, which lets LandTrain copy it straight into the grid.
ReelCell NewCar(int symbol, uint32_t now) {
    ReelCell car;
    car.symbol = symbol;
    car.state = CellShown;
    car.stateStart = now;
    car.stateDuration = 0;
    return car;
}

// Rows 2 and 4 (indexes 1 and 3) run right to left in free spins.
bool RunsRightToLeft(int row) {
    // Takes the train index, counted from 0. Code that walks the cells passes k - 1, because the
    // visible rows are cells 1 to 4.
    return row == 1 || row == 3;
}

float FadeDone(const ReelCell& cell, uint32_t now) {
    // A fade without a duration counts as finished, which also avoids a division by zero.
    // Otherwise 175 ms into a 350 ms fade gives 0.5, and the clamp holds a late call at 1.
    if (cell.stateDuration <= 0) return 1.0f;
    return std::clamp(static_cast<float>(now - cell.stateStart) / static_cast<float>(cell.stateDuration), 0.0f, 1.0f);
}

} // namespace

// --- building and running the trains ------------------------------------------------------------------------

void VideoSlotPoltravey::InitReels() {
    // The base must fill the reels first, since InitTrainRows copies their cells into the cars.
    VideoSlotMachine::InitReels();
    InitTrainRows();
}

void VideoSlotPoltravey::InitTrainRows() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < TrainCount; ++i) {
        TrainRow& train = trains_[i];
        train.state = TrainIdle;
        train.lastUpdate = now;
        train.speed = T::StartSpeed;
        train.position = 0.0f;
        train.target = 0.0f;
        train.cars.clear();
        // Cars are stored from the right-hand column to the left, so car 0 stands under the last
        // reel. DrawTrain and LandTrain both rely on this order.
        for (int reel = T::ReelCount - 1; reel >= 0; --reel)
            train.cars.push_back(liveReels_[reel].cells[i + 1]);
    }
}

int VideoSlotPoltravey::ChooseStop(int reel) {
    const int length = StripLength();
    // The double remainder brings a negative stop into range: with 64 stops, -3 becomes 61.
    if (developerMode_ && forcedOutcomeArmed_) return ((GetForcedStop(reel) % length) + length) % length;
    // Stepped stops repeat the stop the reel shows.
    if (developerMode_ && stepStops_) return liveReels_[reel].stop;
    return static_cast<int>(RandomUInt32() % static_cast<uint32_t>(length));
}

// The result is fixed before anything moves. The stops are chosen first, each train is then built
// with its row of the result as its last five cars, and UpdateReelMotion just runs it to its
// target.
void VideoSlotPoltravey::StartSpin() {
    const uint32_t now = timeGetTime();
    const int length = StripLength();
    if (developerMode_ && instaSpin_) {
        // The developer's insta-spin: the cells are written at once (in free spins mirrored as the
        // trains would land them) and no train runs.
        int stops[T::ReelCount];
        // The stops of all reels are needed before the first cell is written, because a mirrored
        // row of reel 0 is read from the last reel's strip and stop.
        for (int r = 0; r < T::ReelCount; ++r)
            stops[r] = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(length));
        for (int r = 0; r < T::ReelCount; ++r) {
            ReelState& reel = liveReels_[r];
            reel.stop = reel.targetStop = stops[r];
            reel.motion = ReelIdle;
            reel.scrollOffset = 0.0f;
            for (int k = 0; k < CellsPerReel; ++k) {
                // Just the visible rows are mirrored; the cells above and below them keep their
                // own reel's symbols. In row 2, for example, reel 0 takes its symbol from reel 4.
                const bool mirrored = inFreeSpins_ && k >= 1 && k <= T::RowCount && RunsRightToLeft(k - 1);
                const int from = mirrored ? T::ReelCount - 1 - r : r;
                // The remainder wraps round the strip's end: stop 62 with cell 3 reads stop 1 of
                // 64.
                reel.cells[k].symbol = reelStrips_[from][(stops[from] + k) % length];
                reel.cells[k].state = CellShown;
            }
        }
        phase_ = PhaseSpinning;
        for (TrainRow& train : trains_)
            train.state = TrainIdle;
        // With every train idle this call passes its waiting loop at once and ends the spin within
        // StartSpin.
        UpdateSpinning();
        return;
    }

    int stops[T::ReelCount];
    for (int r = 0; r < T::ReelCount; ++r) {
        ReelState& reel = liveReels_[r];
        // Clears the win animations and highlights left from the last spin, so that the old cells
        // are drawn plainly as they leave.
        for (ReelCell& cell : reel.cells)
            cell.state = CellShown;
        stops[r] = ChooseStop(r);
        reel.targetStop = stops[r];
        reel.targetPending = 0;
        reel.motion = ReelSpinningDown;
        reel.scrollOffset = 0.0f;
        reel.lastUpdate = now;
        stopDelay_[r] = 0;
        reelSpinTime_[r] = 0.0f;
        stoppableSince_[r] = now;
    }

    // Carried over from row to row on purpose: resetting it inside the loop would let a lower
    // train stop before an upper one.
    uint32_t added = 0;
    for (int i = 0; i < TrainCount; ++i) {
        TrainRow& train = trains_[i];
        train.state = inFreeSpins_ ? TrainWaiting : TrainMoving;
        train.lastUpdate = now;
        train.speed = T::SpinSpeed;
        train.position = 0.0f;
        train.target = 0.0f;
        train.cars.clear();
        // Each row gets 8..14 cars more than the row above, so the rows stop from the top down.
        added += static_cast<uint32_t>(T::FirstNewCars) + RandomUInt32() % static_cast<uint32_t>(T::NewCarsSpread);
        // At position 0 these five cars show the window exactly as it stands, so the train starts
        // without a jump. In free spins the old symbols fade out instead, and the train holds new
        // cars only.
        if (!inFreeSpins_) {
            for (int reel = T::ReelCount - 1; reel >= 0; --reel)
                train.cars.push_back(liveReels_[reel].cells[i + 1]);
        }
        // The first row already adds at least 8 cars, so this unsigned subtraction cannot wrap.
        // With 10 new cars, 0 to 4 are fillers and 5 to 9 carry the result.
        const uint32_t fillers = added - static_cast<uint32_t>(T::ReelCount);
        for (uint32_t j = 0; j < added; ++j) {
            int symbol;
            if (j < fillers) {
                // Fillers may be any symbol, even the Bonus or the doubling wild, because they run
                // past and do not land.
                symbol = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(T::SymbolCount));
            } else {
                // The first result car belongs to the last reel and the final one to reel 0. Row
                // index i shows stop + i + 1, since stop + 0 is the cell above the window.
                const int reel = T::ReelCount - 1 - static_cast<int>(j - fillers);
                symbol = reelStrips_[reel][(stops[reel] + i + 1) % length];
            }
            train.cars.push_back(NewCar(symbol, now));
            // One pitch more to travel for each new car, about 84 ms at SpinSpeed. Eight cars more
            // than the row above therefore mean stopping at least 672 ms after it.
            train.target += T::CarPitch;
        }
        // The engine starts outside the screen and its cars trail behind it, so the train needs
        // this extra way to bring its last five cars under the columns.
        if (inFreeSpins_) train.target += RunsRightToLeft(i) ? T::RunInEvenRows : T::RunInOddRows;
    }

    EnableGroup(mainControls_.get(), false);
    if (inFreeSpins_) EnableGroup(freeSpinInput_.get(), false);
    reelDueToStop_ = 0;
    PlaySound(SlotSoundSpinStart, false);
    if (inFreeSpins_) {
        // The trains wait for this fade; UpdateReelMotion lets them go, and starts the train loop,
        // once no cell is fading out.
        FadeOutReelCells(T::FreeSpinCellFadeMs);
    } else {
        SettingsClass* settings = GetSettings();
        if (settings && settings->reelSpinSoundOn) {
            if (samples_[SampleReelSpinLoop]) samples_[SampleReelSpinLoop]->FadeIn(250, 100, FadeInPlayLooped);
            if (trainLoopSample_) trainLoopSample_->FadeIn(250, 100, FadeInPlayLooped);
        }
    }
}

void VideoSlotPoltravey::LandTrain(int row) {
    TrainRow& train = trains_[row];
    const int size = static_cast<int>(train.cars.size());
    const bool mirrored = inFreeSpins_ && RunsRightToLeft(row);
    for (int m = 0; m < T::ReelCount; ++m) {
        // Left to right, the last car is the leftmost: of 15 cars, 14 to 10 go to reels 0 to 4.
        // Right to left, the cars trail to the right, so of 10 cars, 5 to 9 go to reels 0 to 4. As
        // car 5 was built from reel 4, the row lands mirrored.
        const int car = mirrored ? size - T::ReelCount + m : size - 1 - m;
        // A train with fewer than five cars leaves the remaining cells untouched.
        if (car < 0 || car >= size) continue;
        ReelCell cell = train.cars[static_cast<size_t>(car)];
        cell.state = CellShown;
        liveReels_[m].cells[row + 1] = cell;
    }
    // A reel's stop is the one it was given once every train has landed.
    bool all = true;
    // The row being landed counts as finished whatever its state says; the others must be idle. A
    // reel's column is spread over all the trains, so no reel has stopped before the last of them
    // lands.
    for (int i = 0; i < TrainCount; ++i)
        all = all && (i == row || trains_[i].state == TrainIdle);
    if (!all) return;
    for (int r = 0; r < T::ReelCount; ++r) {
        liveReels_[r].stop = liveReels_[r].targetStop;
        liveReels_[r].motion = ReelIdle;
    }
}

void VideoSlotPoltravey::UpdateReelMotion() {
    const uint32_t now = timeGetTime();

    // Symbol animations of the cells that show a win.
    bool animate[SymbolCount] = {};
    // Cells with the same symbol share one animation. Collecting the symbols first updates each
    // animation once a pass; updating it per cell would run it faster the more cells show the win.
    for (int r = 0; r < T::ReelCount; ++r)
        for (const ReelCell& cell : liveReels_[r].cells)
            if (cell.state == CellAnimated && cell.symbol >= 0 && cell.symbol < SymbolCount)
                animate[cell.symbol] = true;
    // Symbols without movie frames, such as the wilds, are passed over.
    for (int s = 0; s < SymbolCount; ++s)
        if (animate[s] && animations_[s].GetFrameCount() > 0) animations_[s].Update();

    // Cell fades; the cells still fading out hold the free spins' trains.
    int fadingOut = 0;
    for (int r = 0; r < T::ReelCount; ++r) {
        for (ReelCell& cell : liveReels_[r].cells) {
            if (cell.state != CellFadingIn && cell.state != CellFadingOut) continue;
            // The test is strict: a 350 ms fade still runs at 350 and ends at 351. The max keeps a
            // negative duration from turning into a huge unsigned one.
            if (now - cell.stateStart > static_cast<uint32_t>(std::max(cell.stateDuration, 0)))
                cell.state = cell.state == CellFadingIn ? CellShown : CellHidden;
            else if (cell.state == CellFadingOut)
                ++fadingOut;
        }
    }

    for (int i = 0; i < TrainCount; ++i) {
        TrainRow& train = trains_[i];
        if (train.state == TrainWaiting) {
            // The count above covers every reel, so no train leaves while any old symbol is still
            // fading. That is why the fades must be handled before the trains in this method.
            if (fadingOut > 0) continue;
            // Tied to the first train so that the loop starts once and not once per row.
            if (i == 0 && trainLoopSample_ && !trainLoopSample_->IsPlaying())
                trainLoopSample_->FadeIn(250, 100, FadeInPlayLooped);
            train.state = TrainMoving;
            // Restarts the clock at departure. Otherwise the wait would count as travel, and after
            // a 350 ms fade the train would leap more than half a screen width.
            train.lastUpdate = now;
            continue;
        }
        if (train.state != TrainMoving) continue;
        reelSpinTime_[i] = static_cast<float>(now - spinStart_);
        const uint32_t dt = now - train.lastUpdate;
        // Two calls within the same millisecond move nothing. A step of 16 ms at speed 1.5 moves
        // the train 0.024 of the screen's width.
        if (dt == 0) continue;
        train.position += 0.001f * static_cast<float>(dt) * train.speed;
        // The overshoot of the last step is dropped, so the cars come to rest exactly under the
        // columns.
        if (train.position >= train.target) {
            train.position = train.target;
            train.state = TrainIdle;
            // Landing comes before the calls below because PlayReelStopSound looks for Bonus
            // symbols in the cells written here.
            LandTrain(i);
            // The trains play the part of reels here: the number handed on is the row that
            // stopped, not a column.
            OnReelStopped(i);
            PlaySound(SlotSoundReelStop, false);
            PlayReelStopSound(i);
        }
        train.lastUpdate = now;
    }
}

// Waits until every train is idle, noting the first one that is not in reelDueToStop_. With trains
// that stop from the top down, this is the next row to land. After the last one it closes the
// spin.
void VideoSlotPoltravey::UpdateSpinning() {
    for (int i = 0; i < TrainCount; ++i) {
        if (trains_[i].state != TrainIdle) {
            reelDueToStop_ = i;
            return;
        }
    }
    reelDueToStop_ = TrainCount - 1;
    for (ReelState& reel : liveReels_)
        reel.motion = ReelIdle;
    LogReelStops();
    // Both developer switches hold for one spin. They are cleared after the trains were built from
    // them, so the next spin draws at random again.
    forcedOutcomeArmed_ = 0;
    stepStops_ = 0;
    if (SlotMachineBaseInternals::SampleIsPlaying(samples_[SampleReelSpinLoop]))
        samples_[SampleReelSpinLoop]->FadeOut(800, 100, FadeEndPause);
    if (trainLoopSample_) trainLoopSample_->Stop();
    // The old wins go before OnReelsStopped takes over with the new window.
    ClearWins();
    OnReelsStopped();
}

// Cuts the running spin short. The result cars are already in the trains, so the window ends up
// the same as if they had run to the end, but without the stop sounds and OnReelStopped calls of
// UpdateReelMotion.
void VideoSlotPoltravey::LandReelsNow() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < TrainCount; ++i) {
        TrainRow& train = trains_[i];
        if (train.state == TrainIdle) continue;
        train.position = train.target;
        train.state = TrainIdle;
        train.lastUpdate = now;
        LandTrain(i);
    }
    // LandTrain writes the visible rows only. Cells outside them that the free spins' fade has
    // hidden, or is still hiding, must be shown again here.
    for (ReelState& reel : liveReels_) {
        reel.motion = ReelIdle;
        for (ReelCell& cell : reel.cells)
            if (cell.state == CellFadingOut || cell.state == CellHidden) cell.state = CellShown;
    }
}

void VideoSlotPoltravey::LandNewSpinNow() {
    const int length = StripLength();
    int stops[T::ReelCount];
    // Unlike LandReelsNow this picks a new result, forced and stepped stops included, and writes
    // it without running a train.
    for (int r = 0; r < T::ReelCount; ++r)
        stops[r] = ChooseStop(r);
    for (int r = 0; r < T::ReelCount; ++r) {
        ReelState& reel = liveReels_[r];
        reel.stop = reel.targetStop = stops[r];
        reel.motion = ReelIdle;
        reel.scrollOffset = 0.0f;
        for (int k = 0; k < CellsPerReel; ++k) {
            // As the trains land them: rows 2 and 4 mirrored in free spins.
            const bool mirrored = inFreeSpins_ && k >= 1 && k <= T::RowCount && RunsRightToLeft(k - 1);
            const int from = mirrored ? T::ReelCount - 1 - r : r;
            reel.cells[k].symbol = reelStrips_[from][(stops[from] + k) % length];
            reel.cells[k].state = CellShown;
        }
    }
    for (TrainRow& train : trains_) {
        train.state = TrainIdle;
        // The cars keep their old symbols; StartSpin clears them before the train runs again.
        train.position = train.target;
    }
}

void VideoSlotPoltravey::MoveReelToStop(int reel, int stop) {
    // The base call goes first because the mirrored rows are then read from the reels' current
    // stops.
    Base::MoveReelToStop(reel, stop);
    if (!pricingStops_ || !inFreeSpins_) return;
    // The rows the right-to-left trains land, mirrored, from every reel's stop as it now stands (the
    // last reel moved leaves the whole window as the trains land it).
    const int length = StripLength();
    for (int r = 0; r < T::ReelCount; ++r) {
        const int from = T::ReelCount - 1 - r;
        // Moving one reel changes another column as well: after reel 4 moves to stop 10, row 2 of
        // reel 0 shows stop 12 of reel 4's strip. For this reason the loop goes over every column.
        for (int k = 1; k <= T::RowCount; ++k)
            if (RunsRightToLeft(k - 1))
                liveReels_[r].cells[k].symbol = reelStrips_[from][(liveReels_[from].stop + k) % length];
    }
}

void VideoSlotPoltravey::PlayReelStopSound(int reel) {
    // `reel` is the row whose train has just stopped: a Bonus symbol in it sounds the next bonus
    // landing sound.
    if (reel < 0 || reel >= TrainCount) return;
    bool bonus = false;
    for (int r = 0; r < T::ReelCount; ++r)
        bonus = bonus || liveReels_[r].cells[reel + 1].symbol == T::SymbolBonus;
    if (!bonus) return;
    // Each row with a Bonus symbol moves on by one sound, and from the fifth on the last one
    // repeats: a count of 7 still gives index 4, "bonus 5".
    const int index = std::clamp<int32_t>(featureStopSoundCount_, 0, T::BonusTriggerSoundCount - 1);
    PlayOwnSound(bonusTriggerSamples_[index].get(), ("bonus " + std::to_string(index + 1)).c_str());
    ++featureStopSoundCount_;
}

// --- drawing -------------------------------------------------------------------------------------------------

void VideoSlotPoltravey::DrawCellSymbol(int reel, int cell, const ReelCell& shown, float alpha, bool withOverlays) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The symbol is used as an index into the texture names below, so one out of range must stop
    // here.
    if (!draw || shown.symbol < 0 || shown.symbol >= T::SymbolCount) return;
    const VarnixPoint centre = layout_.cellCentres[reel][cell];
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    // The order decides what a cell shows. A falling diamond replaces the symbol, a win animation
    // comes next unless a wild covers the cell, and the still picture is left for the rest.
    if (withOverlays && InSet(diamondCells_, reel, cell)) {
        if (diamondDropMovie_)
            diamondDropMovie_->Draw(centre.x + T::DiamondOffsetX, centre.y + T::DiamondOffsetY, &options);
    } else if (shown.state == CellAnimated && !InSet(diamondCells_, reel, cell) &&
               !InSet(shownWildCells_, reel, cell) && !InSet(shownDoubleWildCells_, reel, cell)) {
        // The animation call takes no alpha. DrawReelSymbols passes 1 for animated cells, so no
        // fade is lost.
        DrawSymbolAnimation(shown.symbol, reel, cell);
    } else {
        draw->DrawImageCentredClipped(textureNames_[TexSymbolFirst + shown.symbol], centre.x, centre.y, T::ClipX,
                                      T::ClipY, T::ClipWidth, T::ClipHeight, &options);
    }
    draw->DrawImageCentredClipped(hitchSpacerNames_[0], centre.x + T::SpacerOffset, centre.y, T::ClipX, T::ClipY,
                                  T::ClipWidth, T::ClipHeight, &options);
    // The wild overlays come last so that they lie over both the symbol and the spacer.
    if (!withOverlays) return;
    if (InSet(shownWildCells_, reel, cell))
        draw->DrawImage(wildOverlayName_, centre.x, centre.y, &options);
    else if (InSet(shownDoubleWildCells_, reel, cell))
        draw->DrawImage(wild2XOverlayName_, centre.x, centre.y, &options);
}

void VideoSlotPoltravey::DrawTrain(int row) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const TrainRow& train = trains_[row];
    const bool moving = train.state == TrainMoving;
    const float y = layout_.cellCentres[0][row + 1].y;
    // A train that has landed switches to sharp pictures at once, while the rows below it still
    // run blurred.
    const std::string& spacer = hitchSpacerNames_[moving ? 1 : 0];
    // Pieces whose centre is off the screen are left out; the clip rectangle cuts the others to
    // the reel window.
    auto piece = [&](const std::string& image, float x) {
        if (x > 0.0f && x < 1.0f)
            draw->DrawImageCentredClipped(image, x, y, T::ClipX, T::ClipY, T::ClipWidth, T::ClipHeight);
    };
    auto carImage = [&](const ReelCell& car) -> const std::string& {
        const int symbol = std::clamp<int32_t>(car.symbol, 0, T::SymbolCount - 1);
        return moving ? blurredSymbolNames_[symbol] : textureNames_[TexSymbolFirst + symbol];
    };
    if (!inFreeSpins_) {
        // At position 0 car 0 stands under the last column and car 4 under the first. Each later
        // car waits one pitch further left, so with 10 new cars, car 14 reaches the first column
        // after 10 pitches.
        const float rightmost = layout_.cellCentres[T::ReelCount - 1][1].x;
        for (size_t k = 0; k < train.cars.size(); ++k) {
            const float x = train.position + rightmost - static_cast<float>(k) * T::CarPitch;
            if (!(x > 0.0f && x < 1.0f)) continue;
            piece(carImage(train.cars[k]), x);
            piece(spacer, x + T::SpacerOffset);
        }
        return;
    }
    // Free spins: the engine in front, a spacer behind it, then the cars with a spacer between each two.
    const bool reverse = RunsRightToLeft(row);
    const float direction = reverse ? 1.0f : -1.0f; // where the cars trail the engine
    // At position 0 the engine's centre lies at about -0.10 or 1.10, just off the screen on the
    // side it comes from. A growing position moves it right or left accordingly.
    const float engineX = reverse ? T::ReverseEngineOffset - train.position : train.position - T::EngineOffset;
    piece(reverse ? engineCarReverseName_ : engineCarName_, engineX);
    piece(spacer, engineX + direction * T::EngineSpacerGap);
    for (size_t k = 0; k < train.cars.size(); ++k) {
        const float x = engineX + direction * (T::EngineToFirstCar + static_cast<float>(k) * T::CarPitch);
        piece(carImage(train.cars[k]), x);
        // The last car has nothing behind it, so no spacer follows it.
        if (k + 1 < train.cars.size()) piece(spacer, x + direction * T::HalfPitch);
    }
}

void VideoSlotPoltravey::DrawReelSymbols() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    // Outside free spins the whole spin is drawn from the trains. A landed train keeps being drawn
    // at its target until the phase changes.
    if (phase_ == PhaseSpinning && !inFreeSpins_) {
        for (int i = 0; i < TrainCount; ++i)
            DrawTrain(i);
        return;
    }
    // In free spins the cells are drawn until the last one has faded, and the trains after that.
    // UpdateReelMotion holds the trains on the same kind of test, so fading symbols and moving
    // trains do not appear together.
    bool fading = false;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int c = 1; c <= T::RowCount; ++c)
            fading = fading || liveReels_[r].cells[c].state == CellFadingOut;
    if (phase_ == PhaseSpinning && inFreeSpins_ && !fading) {
        for (int i = 0; i < TrainCount; ++i)
            DrawTrain(i);
        return;
    }
    for (int r = 0; r < T::ReelCount; ++r) {
        const ReelState& reel = liveReels_[r];
        // Goes one cell below the visible rows, as far as the reel has one.
        for (int c = 1; c <= T::RowCount + 1 && c < CellsPerReel; ++c) {
            const ReelCell& cell = reel.cells[c];
            switch (cell.state) {
            case CellShown:
            case CellAnimated:
            case CellHighlighted:
                DrawCellSymbol(r, c, cell, 1.0f, true);
                break;
            case CellFadingIn:
            case CellFadingOut: {
                const float done = FadeDone(cell, now);
                const float alpha = cell.state == CellFadingIn ? done : 1.0f - done;
                // In free spins the old symbols fade through DrawCellSymbol, so that diamonds and
                // wild overlays fade with them. Other fades draw the plain picture, moved by the
                // reel's scroll offset.
                if (cell.state == CellFadingOut && inFreeSpins_) {
                    DrawCellSymbol(r, c, cell, alpha, true);
                    break;
                }
                const VarnixPoint centre = layout_.cellCentres[r][c];
                Varnix2DDrawOptions options;
                options.alpha = alpha;
                if (cell.symbol >= 0 && cell.symbol < T::SymbolCount)
                    draw->DrawImage(textureNames_[TexSymbolFirst + cell.symbol], centre.x, centre.y + reel.scrollOffset,
                                    &options);
                draw->DrawImage(hitchSpacerNames_[0], centre.x + T::SpacerOffset, centre.y + reel.scrollOffset,
                                &options);
                break;
            }
            // Hidden cells come here and leave their place empty.
            default:
                break;
            }
        }
    }
}

void VideoSlotPoltravey::DrawSavedReels() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    for (int r = 0; r < T::ReelCount; ++r) {
        for (int c = 1; c <= T::RowCount; ++c) {
            const ReelCell& cell = savedReels_[r].cells[c];
            float alpha;
            // Works out how much of a saved cell is visible. Hidden, animated and highlighted
            // cells are skipped. A fade that has run its time stays at fully shown or fully clear,
            // because FadeDone is clamped.
            if (cell.state == CellShown)
                alpha = 1.0f;
            else if (cell.state == CellFadingOut)
                alpha = 1.0f - FadeDone(cell, now);
            else if (cell.state == CellFadingIn)
                alpha = FadeDone(cell, now);
            else
                continue;
            if (cell.symbol < 0 || cell.symbol >= T::SymbolCount) continue;
            const VarnixPoint centre = layout_.cellCentres[r][c];
            Varnix2DDrawOptions options;
            options.alpha = alpha;
            // Saved cells use the still picture without wild overlays or diamonds, since the
            // overlay sets describe the live reels.
            draw->DrawImage(textureNames_[TexSymbolFirst + cell.symbol], centre.x, centre.y, &options);
            draw->DrawImageCentredClipped(hitchSpacerNames_[0], centre.x + T::SpacerOffset, centre.y, T::ClipX,
                                          T::ClipY, T::ClipWidth, T::ClipHeight, &options);
        }
    }
}
