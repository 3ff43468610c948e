// VideoSlotGallivrin: the free spins' trigger, the wild pick before them and the sticky wilds.
#include "machines/edition/Gallivrin/VideoSlotGallivrin.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotGallivrinTables;

namespace {

// The waiting animation has four frames, so one loop takes at least 4 x 84 = 336 ms. RevealPauseMs
// is counted from the end of the reveal's last motion, not from the click.
constexpr uint32_t PickFrameMs = 84;
constexpr uint32_t RevealPauseMs = 1000;
constexpr uint32_t PopUpFadeInMs = 650;
constexpr uint32_t PopUpFadeOutMs = 500;

// Frames 0 to 3 map to the pictures numbered 15 to 18; UpdatePickCells keeps its counter in that
// range.
std::string PickFrame(int frame) {
    return std::string(VideoSlotGallivrin::ImageFolder) + "Symbols/PickABonusSymbol." + std::to_string(15 + frame) +
           ".png";
}

// The picture's number is the count of spins left. The clamp is needed because AgeStickyWilds
// passes -1 for a wild that has just run out, which then leaves with picture 0. Any type other
// than bricks gets a sticks picture, so callers must leave straw out themselves.
std::string HeldWildPicture(int type, int spinsLeft) {
    const std::string folder = std::string(VideoSlotGallivrin::ImageFolder) + "Symbols/InGameWilds/";
    if (type == T::WildTypeBricks)
        return folder + "WildBrickBig" + std::to_string(std::clamp(spinsLeft, 0, 4)) + ".png";
    return folder + "WildStickBig" + std::to_string(std::clamp(spinsLeft, 0, 2)) + ".png";
}

} // namespace

// A missing movie counts as finished, so the pick still moves on without it: Intro passes to
// Waiting and Revealing to Revealed at the next update.
bool VideoSlotGallivrin::MovieStopped(const VarnixBinkVideo* movie) {
    return !movie || !movie->IsOpen() || !movie->IsPlaying();
}

// --- the trigger ------------------------------------------------------------------------------------------

bool VideoSlotGallivrin::CheckFreeSpinsTrigger() {
    // The check has side effects: in free spins it adds spins and a win entry, so a second call
    // for the same landed reels would award them twice. All five reels are counted, and cells
    // under a held wild are left out.
    int bonus = 0;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row)
            if (!IsCellHeld(r, row) && liveReels_[r].cells[row].symbol == T::SymbolBonus) ++bonus;
    const bool mysteryShown = FindSymbolRow(T::ReelCount - 1, T::SymbolMystery) >= 1;
    // The Mystery's pay in free spins is made with the spin's scatters (EvaluateScatters); its
    // movie plays here.
    if (inFreeSpins_ && mysteryShown &&
        !IsCellHeld(T::ReelCount - 1, FindSymbolRow(T::ReelCount - 1, T::SymbolMystery))) {
        animations_[T::SymbolMystery].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/Symbols/Mystery10X.bik",
                                                "GALLIVRIN_MYSTERY10x_Bink", true, SpriteAnimationLoop, 0, 1000, 0);
        PlayOwn(mysteryPaySound_.get());
    } else {
        // This branch also runs outside free spins and when a held wild covers the Mystery, so the
        // pay movie does not stay loaded for a later spin that pays nothing.
        animations_[T::SymbolMystery].Unload();
    }
    // Outside free spins the count is set and true is returned, which leads to the wild pick.
    // Inside them the award is added to what is left, for example 7 + 10 = 17, and false is
    // returned, so the round goes on with its wild type and no new pick.
    if (bonus < 3) return false;
    if (!inFreeSpins_) {
        freeSpinsLeft_ = T::FreeSpinsAwarded;
        if (developerMode_) Platform::LogLine("Dev Mode: Gallivrin free spins triggered");
        return true;
    }
    freeSpinsLeft_ += T::FreeSpinsAwarded;
    WinRecord added = MakeFeatureWin(T::SymbolBonus);
    // The entry only announces the spins, so its amount must be 0. The number in its text is
    // written out and has to be kept in step with FreeSpinsAwarded.
    added.amount = 0;
    added.text = "Spins Added:10";
    AddWin(added);
    return false;
}

// --- the wild pick (phase 4) ----------------------------------------------------------------------------------

void VideoSlotGallivrin::OnFreeSpinsTriggered() {
    featureStep_ = FeatureStepNone;
    PreparePickCells();
    hoveredReel_ = hoveredRow_ = -1;
    // The straw picture is only a starting value and stays invisible at alpha 0;
    // UpdateFreeSpinsTriggered sets the picture and place of the picked type before fading it in.
    // Centres are given in 1024 x 768 pixels and divided down to screen fractions.
    popUp_.SetTexture(T::PopUpImages[T::WildTypeStraw]);
    popUp_.SetPosition(T::PopUpCentres[0][0] / 1024.0f, T::PopUpCentres[0][1] / 768.0f);
    popUp_.SetAlpha(0.0f);
}

// Each cell gets its wild type here, before the player sees the choice; the click only reads it.
// The draws are independent, so two or three Bonus cells can hide the same type.
void VideoSlotGallivrin::PreparePickCells() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 0; row < CellsPerReel; ++row) {
            GallivrinPickCell& cell = pickCells_[r * 6 + row];
            cell.wildType = static_cast<int32_t>(RandomUInt32() % 3);
            cell.texture.SetBinkVideo(nullptr);
            cell.texture.SetPositionToPoint(CellCentre(r, row));
            cell.texture.SetAlpha(1.0f);
            const int symbol = liveReels_[r].cells[row].symbol;
            cell.texture.SetTexture(textureNames_[TexSymbolFirst + std::clamp(symbol, 0, T::SymbolCount - 1)]);
            // Cells without a Bonus still get a picture, because DrawReelOverlay draws the whole
            // visible grid from these cells during the pick. NotPickable keeps them out of the
            // mouse search.
            cell.state = symbol == T::SymbolBonus ? GallivrinPickCell::Plain : GallivrinPickCell::NotPickable;
            cell.frame = 0;
            cell.frameTime = now;
        }
}

// All Bonus cells show the same movie object, so it is started once after the loop, and
// UpdatePickCells advances it once per call rather than once per cell.
void VideoSlotGallivrin::StartPickIntro() {
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            GallivrinPickCell& cell = pickCells_[r * 6 + row];
            if (liveReels_[r].cells[row].symbol != T::SymbolBonus) continue;
            cell.state = GallivrinPickCell::Intro;
            cell.texture.SetBinkVideo(pickMovie_.get());
        }
    if (pickMovie_) {
        pickMovie_->ShowFrame(0);
        pickMovie_->Play(false);
    }
}

// Returns how many movies, moving textures and reveals are still running. UpdateFreeSpinsTriggered
// holds back the pop-up until this is 0. The endless Waiting loop is not counted, or the pick
// would never come to rest.
int VideoSlotGallivrin::UpdatePickCells() {
    int busy = 0;
    if (pickMovie_ && pickMovie_->IsPlaying()) {
        ++busy;
        pickMovie_->Update();
    }
    const uint32_t now = timeGetTime();
    for (int k = 0; k < GridCells; ++k) {
        GallivrinPickCell& cell = pickCells_[k];
        if (cell.texture.IsAnimating()) ++busy;
        cell.texture.Update();
        switch (cell.state) {
        case GallivrinPickCell::Intro:
            if (MovieStopped(pickMovie_.get())) {
                cell.state = GallivrinPickCell::Waiting;
                cell.frame = 0;
                cell.frameTime = now;
                cell.texture.SetBinkVideo(nullptr);
                cell.texture.SetTexture(PickFrame(0));
            }
            break;
        case GallivrinPickCell::Waiting:
            if (now - cell.frameTime >= PickFrameMs) {
                // The frame wraps after the fourth picture: (3 + 1) % 4 = 0. A Hovered cell has no
                // case in this switch, so it stands still on frame 0.
                cell.frame = (cell.frame + 1) % 4;
                cell.frameTime = now;
                cell.texture.SetTexture(PickFrame(cell.frame));
            }
            break;
        case GallivrinPickCell::Revealing: {
            // Counted before the movie is tested, so the update in which it ends still reports
            // busy and the pause starts afterwards. The movie is tested again after Update because
            // that call may have reached its end.
            ++busy;
            VarnixBinkVideo* movie = wildTypeMovies_[std::clamp(cell.wildType, 0, 2)].get();
            if (!MovieStopped(movie)) movie->Update();
            if (MovieStopped(movie)) cell.state = GallivrinPickCell::Revealed;
            break;
        }
        default:
            break;
        }
    }
    return busy;
}

// Entering and leaving both restart the cell at frame 0. Detaching the movie means that hovering
// during the intro ends the intro for this cell alone, while the other cells play on.
void VideoSlotGallivrin::SetPickCellHover(int reel, int row, bool hovered) {
    GallivrinPickCell& cell = pickCells_[reel * 6 + row];
    cell.state = hovered ? GallivrinPickCell::Hovered : GallivrinPickCell::Waiting;
    cell.frame = 0;
    cell.frameTime = timeGetTime();
    cell.texture.SetBinkVideo(nullptr);
    cell.texture.SetTexture(PickFrame(0));
}

// Plays the movie and sound of the type the cell already holds. The other Bonus cells go back to
// their plain picture without showing what they hid. The caller has already set
// FeatureStepRevealing, so no second cell can be picked.
void VideoSlotGallivrin::RevealPickedCell(int reel, int row) {
    GallivrinPickCell& cell = pickCells_[reel * 6 + row];
    cell.state = GallivrinPickCell::Revealing;
    const int type = std::clamp(cell.wildType, 0, 2);
    VarnixBinkVideo* movie = wildTypeMovies_[type].get();
    cell.texture.SetBinkVideo(movie);
    if (movie) {
        movie->ShowFrame(0);
        movie->Play(false);
    }
    PlayOwn(wildTypeSounds_[type].get());
    for (int r = 0; r < T::ReelCount; ++r)
        for (int w = 1; w <= rows_; ++w) {
            if ((r == reel && w == row) || liveReels_[r].cells[w].symbol != T::SymbolBonus) continue;
            GallivrinPickCell& other = pickCells_[r * 6 + w];
            other.state = GallivrinPickCell::Plain;
            other.texture.SetBinkVideo(nullptr);
            other.texture.SetTexture(textureNames_[TexSymbolFirst + T::SymbolBonus]);
        }
}

// The cell must show a Bonus on the live reels and also have been marked pickable by
// PreparePickCells. When nothing is found, reel and row are left untouched, so callers set them to
// -1 first.
bool VideoSlotGallivrin::FindPickableCellAtMouse(int& reel, int& row) {
    const VarnixPoint mouse = GetMousePosition();
    for (int r = 0; r < T::ReelCount; ++r)
        for (int w = 1; w <= rows_; ++w) {
            if (liveReels_[r].cells[w].symbol != T::SymbolBonus) continue;
            if (pickCells_[r * 6 + w].state == GallivrinPickCell::NotPickable) continue;
            VarnixRect rect;
            GetCellRect(rect, r, w);
            if (IsPointInRect(mouse.x, mouse.y, rect.x, rect.y, rect.width, rect.height)) {
                reel = r;
                row = w;
                return true;
            }
        }
    return false;
}

// Runs the pick as a chain of steps: wait for the trigger time, let the player pick, let the
// reveal play out, then fade in the pop-up. The steps from picking to revealing and from pop-up to
// free spins are taken in OnFreeSpinInput instead.
void VideoSlotGallivrin::UpdateFreeSpinsTriggered() {
    const int busy = UpdatePickCells();
    popUp_.Update();
    // The developer's insta-spin switched on while the pick waits: the round begins at once.
    if (Insta()) {
        BeginFreeSpinsAtOnce();
        return;
    }
    switch (featureStep_) {
    case FeatureStepNone:
        // The max guards the cast: a trigger time of -1 would otherwise become 4294967295 and the
        // pick would not open.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) return;
        featureStep_ = FeatureStepPicking;
        StartPickIntro();
        ClearWins();
        // The reels are saved before the free-spin strips are loaded, so that what is kept belongs
        // to the spin that won the feature.
        SaveReels();
        LoadFreeSpinReelStrips();
        SetAllCellStates(CellShown);
        // The qualified name calls the engine's version directly and passes over this class's own
        // override.
        VideoSlotMachine::ResetCreditCounter();
        ReopenCounterSamples();
        stateTimer_ = timeGetTime();
        break;
    case FeatureStepPicking: {
        int reel = -1;
        int row = -1;
        if (FindPickableCellAtMouse(reel, row)) {
            // Staying on the same cell changes nothing; otherwise the mouse-over sound and frame 0
            // would restart with each update.
            if (reel == hoveredReel_ && row == hoveredRow_) break;
            if (hoveredReel_ >= 0) SetPickCellHover(hoveredReel_, hoveredRow_, false);
            PlayOwn(mouseOverSound_.get());
            hoveredReel_ = reel;
            hoveredRow_ = row;
            SetPickCellHover(reel, row, true);
        } else if (hoveredReel_ >= 0) {
            SetPickCellHover(hoveredReel_, hoveredRow_, false);
            hoveredReel_ = hoveredRow_ = -1;
        }
        break;
    }
    case FeatureStepRevealing:
        if (busy > 0) {
            // The timer is pushed forward as long as something still moves, so the pause only
            // begins to run once the picked cell has finished its reveal.
            stateTimer_ = timeGetTime();
        } else if (GetTimeInState() > RevealPauseMs) {
            featureStep_ = FeatureStepPopUp;
            const int type = std::clamp(chosenWildType_, 0, 2);
            popUp_.SetTexture(T::PopUpImages[type]);
            popUp_.SetPosition(T::PopUpCentres[type][0] / 1024.0f, T::PopUpCentres[type][1] / 768.0f);
            popUp_.FadeFromTo(0.0f, 1.0f, PopUpFadeInMs);
        }
        break;
    // The pop-up step has no work here: it waits for input, which OnFreeSpinInput handles.
    default:
        break;
    }
}

void VideoSlotGallivrin::OnFreeSpinInput(GUIEvent event) {
    switch (featureStep_) {
    case FeatureStepPicking: {
        if (event.eventCode != GUIEventLeftReleased) return;
        int reel = -1;
        int row = -1;
        if (!FindPickableCellAtMouse(reel, row)) return;
        hoveredReel_ = reel;
        hoveredRow_ = row;
        // The type was drawn in PreparePickCells, so the click decides which cell is opened and
        // draws nothing itself.
        chosenWildType_ = pickCells_[reel * 6 + row].wildType;
        featureStep_ = FeatureStepRevealing;
        RevealPickedCell(reel, row);
        PlayOwn(buttonPressSound_.get());
        stateTimer_ = timeGetTime();
        return;
    }
    case FeatureStepRevealing:
        return;
    case FeatureStepPopUp:
        // Input is ignored until the pop-up has faded in fully, so an early click cannot skip the
        // announcement of the wild type.
        if (popUp_.IsAnimating()) return;
        popUp_.FadeFromTo(1.0f, 0.0f, PopUpFadeOutMs);
        BeginFreeSpinsWith(chosenWildType_);
        return;
    default:
        VideoSlotMachine::OnFreeSpinInput(event);
        return;
    }
}

// Both ways into the round end here, the pop-up's click and BeginFreeSpinsAtOnce, so whatever the
// round needs at its start belongs in this method. The type is clamped because it indexes the
// picture table below.
void VideoSlotGallivrin::BeginFreeSpinsWith(int wildType) {
    chosenWildType_ = std::clamp(wildType, 0, T::WildTypeCount - 1);
    featureStep_ = FeatureStepNone;
    // The Wild's entry in the shared texture table is replaced for the whole round and its movie
    // unloaded. OnFreeSpinsFinishing puts both back; without that the base game would go on
    // showing the straw, sticks or bricks picture.
    textureNames_[TexSymbolFirst + T::SymbolWild] = T::InGameWildImages[chosenWildType_];
    animations_[T::SymbolWild].Unload();
    SetStickyWildType(chosenWildType_);
    // The engine's start: phase 3 in free spins, the spin that started them waiting in the saved
    // reels for their end.
    BeginFreeSpinsNow();
    VideoSlotMachine::ResetCreditCounter();
    ReopenCounterSamples();
    StartFreeSpinMusic();
    stateTimer_ = 0;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Gallivrin free spins begin with wild type " + std::to_string(chosenWildType_));
}

// --- the sticky wilds ---------------------------------------------------------------------------------------

void VideoSlotGallivrin::SetStickyWildType(int wildType) {
    // Clears the whole grid, so no wild held in an earlier round carries over, and gives all cells
    // the same type, which HoldStickyWilds and AgeStickyWilds read from the cell.
    for (int r = 0; r < MaxReels; ++r)
        for (int row = 0; row < CellsPerReel; ++row) {
            GallivrinStickyWild& wild = stickyWilds_[r * 6 + row];
            wild.state = GallivrinStickyWild::None;
            wild.wildType = wildType;
            wild.spinsLeft = 0;
            wild.texture.SetPositionToPoint(CellCentre(r, row));
            wild.texture.SetAlpha(0.0f);
        }
}

void VideoSlotGallivrin::OnSpinStarted() {
    // ShouldCountSpin returns false while this byte is set, so it is cleared as a new spin starts.
    resultByte_ = 0;
    if (inFreeSpins_) AgeStickyWilds();
}

// Counts down at the start of a spin, before its reels land. A sticks wild lands with 2; the next
// two starts make it 1 and 0 and it still holds, and the third makes it -1 and sends it away. It
// thus covers exactly the two spins after the one it landed in.
void VideoSlotGallivrin::AgeStickyWilds() {
    for (int r = 0; r < MaxReels; ++r)
        for (int row = 0; row < CellsPerReel; ++row) {
            GallivrinStickyWild& wild = stickyWilds_[r * 6 + row];
            // The state is tested first, so only Held cells are counted down; a Leaving or empty
            // cell keeps its number.
            if (wild.state == GallivrinStickyWild::Held && --wild.spinsLeft < 0) {
                wild.state = GallivrinStickyWild::Leaving;
                const VarnixPoint at = CellCentre(r, row);
                wild.texture.MoveToAtSpeed(at.x, at.y + 0.75f, 1.75f);
                wild.texture.FadeFromTo(wild.texture.GetAlpha(), 0.0f, 250);
            }
            if (wild.state != GallivrinStickyWild::None && wild.wildType != T::WildTypeStraw)
                wild.texture.SetTexture(HeldWildPicture(wild.wildType, wild.spinsLeft));
        }
}

void VideoSlotGallivrin::LandReelsNow() {
    bool turning[MaxReels] = {};
    // Which reels are still turning has to be noted before the engine's call lands them. Reels
    // that had stopped by themselves already held their wilds through OnReelStopped.
    for (int r = 0; r < T::ReelCount; ++r)
        turning[r] = !IsReelIdle(r);
    VideoSlotMachine::LandReelsNow();
    if (!inFreeSpins_) return;
    for (int r = 0; r < T::ReelCount; ++r)
        if (turning[r]) HoldStickyWilds(r);
}

void VideoSlotGallivrin::BeginFreeSpinsAtOnce() {
    // The step decides, not chosenWildType_, which may still hold the type of an earlier round.
    // Without a pick a fresh draw of 0 to 2 is made; the types hidden in the cells are not looked
    // at.
    const bool picked = featureStep_ == FeatureStepRevealing || featureStep_ == FeatureStepPopUp;
    BeginFreeSpinsWith(picked ? chosenWildType_ : static_cast<int>(RandomUInt32() % 3));
}

void VideoSlotGallivrin::OnReelStopped(int reel) {
    if (inFreeSpins_) HoldStickyWilds(reel);
}

// Must run after the reel's final symbols are in liveReels_, since it reads them to decide which
// cells to hold. Only the visible rows 1 to rows_ are looked at.
void VideoSlotGallivrin::HoldStickyWilds(int reel) {
    if (reel < 0 || reel >= MaxReels) return;
    for (int row = 1; row <= rows_; ++row) {
        GallivrinStickyWild& wild = stickyWilds_[reel * 6 + row];
        // A wild still falling away when its reel stops is ended at once, so the new symbol is not
        // covered by it and a Wild landing here starts as a fresh hold.
        if (wild.state == GallivrinStickyWild::Leaving) {
            wild.state = GallivrinStickyWild::None;
            wild.texture.SetAlpha(0.0f);
        }
        if (liveReels_[reel].cells[row].symbol != T::SymbolWild) continue;
        const int held = T::WildTypeHeldSpins[std::clamp(wild.wildType, 0, T::WildTypeCount - 1)];
        if (held <= 0) continue; // straw holds nothing
        if (wild.state == GallivrinStickyWild::Held) {
            // A repeat landing only refills the count, for example bricks from 1 back to 4,
            // without the small growing effect of a new wild.
            wild.spinsLeft = held;
        } else {
            wild.state = GallivrinStickyWild::Held;
            wild.spinsLeft = held;
            // The place is set again because a wild that left this cell moved its texture down the
            // screen.
            wild.texture.SetPositionToPoint(CellCentre(reel, row));
            wild.texture.SetAlpha(1.0f);
            wild.texture.ScaleFromTo(0.9f, 1.0f, 250);
        }
        wild.texture.SetTexture(HeldWildPicture(wild.wildType, wild.spinsLeft));
    }
}

void VideoSlotGallivrin::UpdateReelFeature() {
    if (!inFreeSpins_) return;
    UpdateStickyWilds();
    // The pop-up begins fading out with the round's first frame; the pick no longer updates it.
    popUp_.Update();
}

// Ends the departure of wilds that have finished falling; with insta-spin it ends at once.
// HoldStickyWilds does the same if the reel stops first.
void VideoSlotGallivrin::UpdateStickyWilds() {
    for (GallivrinStickyWild& wild : stickyWilds_) {
        wild.texture.Update();
        if (wild.state == GallivrinStickyWild::Leaving && (!wild.texture.IsMoving() || Insta())) {
            wild.state = GallivrinStickyWild::None;
            wild.texture.SetAlpha(0.0f);
        }
    }
}

void VideoSlotGallivrin::DrawStickyWilds() {
    for (int r = 0; r < T::ReelCount; ++r) {
        // Each reel is clipped to a window 160 pixels wide and 150 high per row, so 450 for three
        // rows, starting 80 pixels above the centre of the top row. A wild falling away therefore
        // disappears at the lower edge instead of passing over the rest of the screen.
        const VarnixPoint top = CellCentre(r, 1);
        const float clipX = top.x - 80.0f / 1024.0f;
        const float clipY = top.y - 80.0f / 768.0f;
        for (int row = 1; row <= rows_; ++row) {
            const GallivrinStickyWild& wild = stickyWilds_[r * 6 + row];
            if (wild.state == GallivrinStickyWild::None && wild.texture.GetAlpha() <= 0.0f) continue;
            const_cast<VarnixMovingTexture&>(wild.texture)
                .DrawClipped(clipX, clipY, 160.0f / 1024.0f, 150.0f * static_cast<float>(rows_) / 768.0f);
        }
    }
}

// The conditions must match those of FindPickableCellAtMouse and OnFreeSpinInput, so that an area
// is listed only while a click on it has an effect. Names count reels from 1: reel index 2, row 1
// gives "Bonus 3-1".
void VideoSlotGallivrin::RegisterWildPickControls() {
    if (!ControlRegistry::IsCollecting() || (developerMode_ && instaSpin_)) return;
    // For the developers' check that every control is seen: while the pick waits, each Bonus cell
    // that can be picked; the pop-up of the wild picked, once it shows, goes on at a click anywhere.
    if (featureStep_ == FeatureStepPicking) {
        for (int r = 0; r < T::ReelCount; ++r)
            for (int w = 1; w <= rows_; ++w) {
                if (liveReels_[r].cells[w].symbol != T::SymbolBonus) continue;
                const GallivrinPickCell& cell = pickCells_[r * 6 + w];
                if (cell.state == GallivrinPickCell::NotPickable) continue;
                VarnixRect rect;
                GetCellRect(rect, r, w);
                ControlRegistry::Register(
                    this, "Bonus " + std::to_string(r + 1) + "-" + std::to_string(w), rect,
                    {textureNames_[TexSymbolFirst + T::SymbolBonus], cell.texture.GetTextureName()});
            }
    } else if (featureStep_ == FeatureStepPopUp && !popUp_.IsAnimating()) {
        ControlRegistry::Register(this, "Continue", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f}, popUp_.GetTextureName());
    }
}

void VideoSlotGallivrin::DrawReelOverlay() {
    if (phase_ == PhaseFreeSpinsTriggered) {
        // During the pick these cells stand in for the reels' symbols, with the pop-up drawn last
        // to lie on top. The early return keeps the sticky wilds of the round out of the picture.
        for (int r = 0; r < T::ReelCount; ++r)
            for (int row = 1; row <= rows_; ++row)
                pickCells_[r * 6 + row].texture.Draw();
        popUp_.Draw();
        RegisterWildPickControls();
        return;
    }
    if (inFreeSpins_) DrawStickyWilds();
    // The pop-up is still fading out when the round begins, so it is drawn here until its alpha
    // reaches 0.
    if (popUp_.GetAlpha() > 0.0f) popUp_.Draw();
}

void VideoSlotGallivrin::DrawSymbolAnimation(int animation, int reel, int row) {
    if (IsCellHeld(reel, row)) {
        // The held wild covers the cell: the symbol's plain picture stays still under it.
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        // The animation number doubles as the symbol number, clamped to stay inside the symbols'
        // part of the texture table.
        const int symbol = std::clamp(animation, 0, T::SymbolCount - 1);
        if (draw) {
            VarnixMovingTexture still;
            still.SetTexture(textureNames_[TexSymbolFirst + symbol]);
            still.SetPositionToPoint(CellCentre(reel, row));
            still.Draw();
        }
        return;
    }
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}

// The movies are advanced as well as drawn here. The index splits back into reel and row: cell 13
// is reel 13 / 6 = 2, row 13 % 6 = 1.
void VideoSlotGallivrin::DrawForeground() {
    for (int k = 0; k < GridCells; ++k) {
        VarnixBinkVideo* movie = bonusLandingMovies_[k].get();
        if (!movie || !movie->IsPlaying()) continue;
        movie->Update();
        movie->DrawAtPoint(CellCentre(k / 6, k % 6));
    }
}

void VideoSlotGallivrin::OnFreeSpinsFinishing() {
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            VarnixMovingTexture& texture = stickyWilds_[r * 6 + row].texture;
            // The fade starts from each texture's present alpha, so cells without a wild stay at 0
            // and do not flash up.
            texture.FadeFromTo(texture.GetAlpha(), 0.0f, 2000);
        }
    textureNames_[TexSymbolFirst + T::SymbolWild] = std::string(ImageFolder) + "Symbols/Symbols/Wild.00.png";
    animations_[T::SymbolWild].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/Symbols/Wild.bik",
                                         "GALLIVRIN_SYMBOLWILD_Bink", false, SpriteAnimationLoop, 0, 1000, 0);
}
