// VideoSlotOstavin: the bite bonus. Over the frozen reels the player picks a cell; the swarm flies to
// it and its hidden count (0..7) of more bites lands on other cells. Then the reels spin once more:
// the bitten cells take symbols of the respin strip, the others keep theirs, and every bitten cell
// pays its new symbol's bite value on top of the new window's lines and scatters.
#include "machines/downloads/Ostavin/VideoSlotOstavin.h"

#include "engine/GUIEvent.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotOstavinTables;

namespace {

// A movie that is missing or not open counts as finished, so the stages waiting on it move on
// instead of hanging.
bool MoviePlaying(const std::unique_ptr<VarnixBinkVideo>& movie) {
    return movie && movie->IsOpen() && movie->IsPlaying();
}

void Restart(const std::unique_ptr<VarnixBinkVideo>& movie) {
    if (!movie) return;
    movie->Stop();
    movie->Play(false);
}

} // namespace

void VideoSlotOstavin::OstavinBiteScreenCallback(void* context, GUIEvent event) {
    // The context must be the VideoSlotOstavin itself, as the cast is unchecked.
    static_cast<VideoSlotOstavin*>(context)->OnBiteScreenEvent(event);
}

VarnixPoint VideoSlotOstavin::CellCentre(int reel, int row) const {
    // Rows here index the reel's cells, so the window is rows 1 to 3. Indices out of range are
    // clamped to the nearest cell rather than read past the table.
    return layout_.cellCentres[std::clamp(reel, 0, T::ReelCount - 1)][std::clamp(row, 0, CellsPerReel - 1)];
}

// Sets up a fresh bonus and freezes the window. Cells are numbered 3 * reel + row - 1 for rows 1
// to 3, so reel 2, row 3 is cell 8; the bite arrays and the movies share this numbering.
void VideoSlotOstavin::StartExtraFeature() {
    bonusStage_ = StageChooseBiteCell;
    chosenReel_ = chosenRow_ = hoverIndex_ = -1;
    nextBiteReel_ = nextBiteRow_ = -1;
    bitesLeft_ = 0;
    inGameBonusTotal_ = 0;
    ResetBackgroundBats();
    ResetBatSwarm();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const int cell = 3 * reel + row - 1;
            biteMarks_[cell] = pendingBites_[cell] = false;
            heldSymbols_[cell] = liveReels_[reel].cells[row].symbol;
        }
    // Eight cells hide no more bites, the others 1 to 7 once each.
    std::copy(T::HiddenBiteCounts, T::HiddenBiteCounts + T::CellCount, hiddenBites_);
    // Swapping random pairs only moves the counts about, so the set of values stays intact; a cell
    // swapped with itself changes nothing.
    for (int i = 0; i < 100; ++i) {
        const uint32_t a = RandomUInt32() % 5;
        const uint32_t b = RandomUInt32() % 5;
        const uint32_t c = RandomUInt32() % 3;
        const uint32_t d = RandomUInt32() % 3;
        std::swap(hiddenBites_[3 * a + c], hiddenBites_[3 * b + d]);
    }
    for (int cell = 0; cell < T::CellCount; ++cell)
        if (heldSymbols_[cell] == T::SymbolInGame) {
            Restart(cellMovies_[cell][ChooseMovie]);
            // The loop is stopped so that drawing can start it once the choose movie has ended.
            if (cellMovies_[cell][ChooseLoopMovie]) cellMovies_[cell][ChooseLoopMovie]->Stop();
        }
    // The respin moves the reels off these stops, and FinishRespin puts them back.
    for (int reel = 0; reel < T::ReelCount; ++reel)
        savedStops_[reel] = liveReels_[reel].stop;
    LoopOwn(biteMusic_.get());
    LoopOwn(batLoop_.get());
    DevLog("bite bonus triggered");
}

void VideoSlotOstavin::OnBiteScreenEvent(const GUIEvent& event) {
    // The stage test drops further clicks once a cell is chosen, so a bonus has one pick.
    if (event.eventCode != GUIEventLeftReleased || bonusStage_ != StageChooseBiteCell) return;
    const VarnixPoint mouse = GetMousePosition();
    ChooseBiteCellAt(mouse.x, mouse.y);
}

bool VideoSlotOstavin::ChooseBiteCellAt(float x, float y) {
    // Tested again because this method can be called without going through the mouse event.
    if (bonusStage_ != StageChooseBiteCell) return false;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            VarnixRect rect{};
            GetCellRect(rect, reel, row);
            if (!IsPointInRect(x, y, rect.x, rect.y, rect.width, rect.height)) continue;
            // GetCellRect takes rows 1 to 3, but ChooseBiteCell takes 0 to 2.
            ChooseBiteCell(reel, row - 1);
            return true;
        }
    return false;
}

// Checks neither stage nor range: callers pass reel 0 to 4 and row 0 to 2 while a choice is open.
// The cell is not marked as bitten yet; that happens when its reveal ends or the bonus is played
// out at once.
void VideoSlotOstavin::ChooseBiteCell(int reel, int row) {
    bonusStage_ = StageBatsFlying;
    PlayOwn(batFlySounds_[RandomUInt32() & 3].get());
    chosenReel_ = reel;
    chosenRow_ = row;
    // The swarm reads its target from chosenReel_ and chosenRow_, so both must be set first.
    SendBatSwarmToCell();
    DevLog("bite cell " + std::to_string(reel) + "," + std::to_string(row) + " hides " +
           std::to_string(hiddenBites_[3 * reel + row]));
}

// Draws until it hits a cell that is neither bitten nor pending, and leaves it pending until its
// movie has played. Call it only while bitesLeft_ is above zero. With a hidden count of 3, three
// calls take bitesLeft_ to 2, 1 and 0, and four cells end up bitten, the chosen one included.
void VideoSlotOstavin::ChooseNextBiteCell() {
    // At most eight cells are ever bitten, so a free one is always found.
    int reel = 0;
    int row = 0;
    do {
        reel = static_cast<int>(RandomUInt32() % 5);
        row = static_cast<int>(RandomUInt32() % 3);
    } while (biteMarks_[3 * reel + row] || pendingBites_[3 * reel + row]);
    pendingBites_[3 * reel + row] = true;
    --bitesLeft_;
    nextBiteReel_ = reel;
    nextBiteRow_ = row;
}

// Every reel turns, even one without a bitten cell; the held symbols drawn over the unbitten cells
// hide the movement there.
void VideoSlotOstavin::StartRespin() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        SpinReel(reel, ReelSpinSpeed, 0);
    reelDueToStop_ = 0;
    bonusStage_ = StageRespinning;
}

// Call it only when the reels are at rest, because each reel's stop decides the new symbols. It
// builds the final window, sums the bite values, then has the window evaluated and the round
// recorded.
void VideoSlotOstavin::FinishRespin() {
    StopOwn(biteMusic_.get());
    StopOwn(batLoop_.get());
    bonusStage_ = StageNone;
    screen_ = ScreenReels;
    biteMarksShown_ = true;
    inGameBonusTotal_ = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        ReelState& state = liveReels_[reel];
        for (int row = 1; row <= 3; ++row) {
            const int cell = 3 * reel + row - 1;
            // Reads the respin stop, so it must come before savedStops_ is restored. The index is
            // the one DrawBiteReels uses, so a symbol does not change on landing. It wraps at the
            // strip's end: from the last stop, row 1 reads entry 0.
            state.cells[row].symbol =
                biteMarks_[cell] ? T::RespinStrip[(state.stop + row) % T::StripLength] : heldSymbols_[cell];
            if (biteMarks_[cell]) inGameBonusTotal_ += BiteValueOf(state.cells[row].symbol);
        }
        // The reel is back on its stop (the cells outside the window follow its strip).
        state.stop = savedStops_[reel];
        // These cells lie outside the window, one above and up to two below; the bound skips those
        // a reel does not have.
        for (int k : {0, 4, 5})
            if (k < CellsPerReel) state.cells[k].symbol = reelStrips_[reel][(state.stop + k) % T::StripLength];
    }
    AddWin(MakeFeatureWin(T::SymbolInGame));
    // The new window pays as a win of the spin that was already counted.
    evaluatingRespin_ = true;
    // While the flag is set ShouldCountSpin answers false. It is cleared straight afterwards so
    // that the next real spin counts again.
    EvaluateSpin(true, true);
    evaluatingRespin_ = false;
    RecordInGameBonusRound();
    DevLog("bite bonus paid " + std::to_string(inGameBonusTotal_));
}

// Picks the bonus up at whatever stage it has reached and runs what remains, each block leading
// into the next. A bonus that is not running is left alone, so a second call pays nothing more.
void VideoSlotOstavin::PlayBitesAtOnce() {
    if (!IsBiteBonusRunning()) return;
    if (bonusStage_ == StageChooseBiteCell) {
        const int reel = static_cast<int>(RandomUInt32() % 5);
        const int row = static_cast<int>(RandomUInt32() % 3);
        // This moves the stage to StageBatsFlying, so the next block handles the drawn cell like
        // one the player picked.
        ChooseBiteCell(reel, row);
    }
    // Only these stages load the hidden count. In StageExtraBites bitesLeft_ is already partly
    // used, and loading it again would add too many bites.
    if (bonusStage_ == StageBatsFlying || bonusStage_ == StageBiteReveal) {
        biteMarks_[3 * chosenReel_ + chosenRow_] = true;
        bitesLeft_ = hiddenBites_[3 * chosenReel_ + chosenRow_];
    }
    if (bonusStage_ <= StageExtraBites) {
        // A bite whose movie was cut short is already taken off bitesLeft_, so it is completed
        // here. With 5 hidden, two landed and a third playing, bitesLeft_ is 2: the chosen cell,
        // two landed, one pending and two new make six.
        for (int cell = 0; cell < T::CellCount; ++cell)
            if (pendingBites_[cell]) biteMarks_[cell] = true;
        while (bitesLeft_ > 0) {
            ChooseNextBiteCell();
            biteMarks_[3 * nextBiteReel_ + nextBiteRow_] = true;
        }
    }
    // Reels already turning are not spun again. They must land before FinishRespin, which takes
    // its symbols from their stops.
    if (bonusStage_ != StageRespinning) StartRespin();
    LandReelsNow();
    FinishRespin();
}

void VideoSlotOstavin::UpdateExtraFeatureScreen() {
    UpdateAllSamples();
    UpdateBackgroundBats();
    UpdateBatSwarm();
    // The bats are moved before this test, so they keep flying even when no bite stage is active.
    if (!IsBiteBonusRunning()) return;
    if (developerMode_ && instaSpin_) {
        PlayOwedFeatureAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    // It is -1 until a cell is picked; the stages that index with it are reached only after
    // ChooseBiteCell.
    const int chosen = chosenReel_ >= 0 ? 3 * chosenReel_ + chosenRow_ : -1;
    switch (bonusStage_) {
    case StageBatsFlying:
        if (IsSwarmLeaving()) {
            bonusStage_ = StageBiteReveal;
            // The hidden count is also the index of the reveal movie, 0 to 7.
            Restart(cellMovies_[chosen][hiddenBites_[chosen]]);
            PlayOwn(inGameBonusSound_.get());
        }
        break;
    case StageBiteReveal: {
        const auto& movie = cellMovies_[chosen][hiddenBites_[chosen]];
        // The movie is advanced here and only drawn in DrawExtraFeatureScreen; the stage holds
        // until it ends.
        if (MoviePlaying(movie)) {
            movie->Update();
            break;
        }
        // The bite sound grows with the count: 1 to 3 use the first, 4 and 5 the second, 6 and 7
        // the third.
        const int n = hiddenBites_[chosen];
        if (n == 0)
            PlayOwn(noBitesSound_.get());
        else
            PlayOwn(biteSounds_[n <= 3 ? 0 : n <= 5 ? 1 : 2].get());
        // Marked before ChooseNextBiteCell runs, otherwise the chosen cell could be drawn again as
        // one of its own extra bites.
        biteMarks_[chosen] = true;
        promptTime_ = now;
        if (n > 0) {
            bitesLeft_ = n;
            ChooseNextBiteCell();
            bonusStage_ = StageExtraBites;
            Restart(cellMovies_[3 * nextBiteReel_ + nextBiteRow_][EmptyBiteMovie]);
        } else {
            bonusStage_ = StageRespinWait;
        }
        break;
    }
    case StageExtraBites: {
        const auto& movie = cellMovies_[3 * nextBiteReel_ + nextBiteRow_][EmptyBiteMovie];
        if (MoviePlaying(movie)) {
            movie->Update();
            break;
        }
        // Restarted at each landed bite, so the wait before the respin counts from the last one.
        promptTime_ = now;
        biteMarks_[3 * nextBiteReel_ + nextBiteRow_] = true;
        pendingBites_[3 * nextBiteReel_ + nextBiteRow_] = false;
        if (bitesLeft_ > 0) {
            ChooseNextBiteCell();
            Restart(cellMovies_[3 * nextBiteReel_ + nextBiteRow_][EmptyBiteMovie]);
        } else {
            bonusStage_ = StageRespinWait;
        }
        break;
    }
    case StageRespinWait:
        if (now - promptTime_ > RespinWaitMs) StartRespin();
        break;
    case StageRespinning: {
        // The reels move here, so the respin also runs where nothing is drawn.
        int lowest = -1;
        // Finds the leftmost reel still moving and names it as the one due to stop, so the reels
        // come to rest from left to right. When none is left, the respin is settled.
        for (int reel = 0; reel < T::ReelCount && lowest < 0; ++reel)
            if (!IsReelIdle(reel)) lowest = reel;
        if (lowest < 0) {
            FinishRespin();
            break;
        }
        reelDueToStop_ = lowest;
        UpdateReelMotion();
        break;
    }
    default:
        break;
    }
}

// --- drawing ---------------------------------------------------------------------------------------------

void VideoSlotOstavin::DrawBiteReels() {
    // Only the bitten cells show the respin strip, while the reels turn; the held symbols cover
    // the rest.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || bonusStage_ != StageRespinning) return;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            if (!biteMarks_[3 * reel + row - 1]) continue;
            // The strip position follows the moving stop, so bitten cells appear to roll while
            // their neighbours stand still.
            const int symbol = T::RespinStrip[(liveReels_[reel].stop + row) % T::StripLength];
            const VarnixPoint centre = CellCentre(reel, row);
            draw->DrawImage(textureNames_[TexSymbolFirst + symbol], centre.x, centre.y);
        }
}

// Paints from back to front: case, reels and symbols, movies, paylines, the hover frame, the
// foreground and last the bats, which fly over everything before them.
void VideoSlotOstavin::DrawExtraFeatureScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawBiteReels();
    const int chosen = chosenReel_ >= 0 ? 3 * chosenReel_ + chosenRow_ : -1;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const int cell = 3 * reel + row - 1;
            const VarnixPoint centre = CellCentre(reel, row);
            // While the reels turn, a bitten cell is left to DrawBiteReels, whose rolling symbol
            // would otherwise be covered by the held one.
            if (!(bonusStage_ == StageRespinning && biteMarks_[cell]) && draw)
                draw->DrawImage(textureNames_[TexSymbolFirst + std::clamp(heldSymbols_[cell], 0, T::SymbolCount - 1)],
                                centre.x, centre.y);
            if (bonusStage_ == StageChooseBiteCell && heldSymbols_[cell] == T::SymbolInGame) {
                auto& choose = cellMovies_[cell][ChooseMovie];
                auto& loop = cellMovies_[cell][ChooseLoopMovie];
                // The choose movie plays once and the loop takes over when it ends. Unlike the
                // reveal and bite movies, these two are advanced while drawing.
                if (!MoviePlaying(choose) && !MoviePlaying(loop) && loop) loop->Play(true);
                VarnixBinkVideo* movie = MoviePlaying(choose) ? choose.get() : loop.get();
                if (movie) {
                    movie->Update();
                    movie->DrawAtPoint(centre);
                }
            }
            if (bonusStage_ == StageBiteReveal && cell == chosen && cellMovies_[cell][hiddenBites_[cell]])
                cellMovies_[cell][hiddenBites_[cell]]->DrawAtPoint(centre);
            if ((bonusStage_ == StageExtraBites || bonusStage_ == StageRespinWait) &&
                (biteMarks_[cell] || pendingBites_[cell])) {
                // The chosen cell keeps the movie of its own count, while the extra cells,
                // including the pending one, use the empty bite.
                VarnixBinkVideo* movie = cell == chosen ? cellMovies_[cell][hiddenBites_[cell]].get()
                                                        : cellMovies_[cell][EmptyBiteMovie].get();
                if (movie) movie->DrawAtPoint(centre);
            }
        }
    // Drawn after all cells, so the bonus symbol lies on top of the chosen cell's movie.
    if ((bonusStage_ == StageExtraBites || bonusStage_ == StageRespinWait) && chosen >= 0 && draw) {
        const VarnixPoint centre = CellCentre(chosenReel_, chosenRow_ + 1);
        draw->DrawImage(textureNames_[TexSymbolFirst + T::SymbolInGame], centre.x, centre.y);
    }
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    if (bonusStage_ == StageChooseBiteCell) {
        const VarnixPoint mouse = GetMousePosition();
        int hovered = -1;
        for (int reel = 0; reel < T::ReelCount && hovered < 0; ++reel)
            for (int row = 1; row <= 3 && hovered < 0; ++row) {
                VarnixRect rect{};
                GetCellRect(rect, reel, row);
                if (!IsPointInRect(mouse.x, mouse.y, rect.x, rect.y, rect.width, rect.height)) continue;
                hovered = 3 * reel + row - 1;
                if (draw) draw->DrawImage(selectFrame_, rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f);
            }
        // The sound plays only when the mouse enters another cell. Leaving all cells stores -1, so
        // coming back to the same cell sounds again.
        if (hovered >= 0 && hovered != hoverIndex_) PlayOwn(mouseOverSound_.get());
        hoverIndex_ = hovered;
    }
    DrawPlayerFrames();
    DrawForeground();
    if (bonusStage_ >= StageChooseBiteCell) {
        DrawBackgroundBats();
        DrawBatSwarm();
    }
    RegisterBonusControls();
}
