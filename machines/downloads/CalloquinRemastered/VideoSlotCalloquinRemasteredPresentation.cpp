// VideoSlotCalloquinRemastered: staged loading and release, the sound names and samples, and the
// drawing of the reel screen during the run (the bonus plate, the marks framed at the trigger, the spy
// overlays on reel 5 and the spies).
#include "machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemastered.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotCalloquinRemasteredTables;

namespace {

// Positions and sizes here are fractions of the screen. 0.0634765625 is half of MarkFrameWidth, so
// a sprite of that width centred at SpyEntryX or SpyExitX lies just outside the left or right
// edge.
constexpr float SpyEntryX = -0.0634765625f;
constexpr float SpyExitX = 1.0634765625f;
constexpr float CameraOffsetX = 0.024414063f;
constexpr float CameraOffsetY = -0.026041667f;
constexpr float MarkFrameWidth = 0.126953125f;
constexpr float MarkFrameHeight = 0.16927083f;

std::string Image(const std::string& name) {
    return std::string(VideoSlotCalloquinRemastered::ImageFolder) + name;
}

} // namespace

std::string VideoSlotCalloquinRemastered::Sound(const std::string& file) {
    return std::string(SoundFolder) + file;
}

// This list repeats by hand what LoadStep loads as single images: 2 plates, 11 symbols, 3 pay
// pages, 2 line-bet overlays and the spy overlay, 19 names. A texture added there has to be added
// here too. The frames of the symbol animations are not listed.
std::vector<std::string> VideoSlotCalloquinRemastered::OwnTextureNames() {
    std::vector<std::string> names = {Image("Reelplate.jpg"), Image("ReelplateBonus.jpg")};
    for (const char* symbol : T::SymbolImages)
        names.push_back(std::string(SymbolFolder) + symbol);
    for (int page = 1; page <= T::PayChartPages; ++page)
        names.push_back(Image("Payglass" + std::to_string(page) + ".jpg"));
    names.push_back(Image("LineBetOverlay_left.png"));
    names.push_back(Image("LineBetOverlay_right.png"));
    names.push_back(std::string(SymbolFolder) + "SpyOverlay.png");
    return names;
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotCalloquinRemastered::LoadStep() {
    // The engine's own stages run below 25. From there the switch matches exact values, so the
    // counter has to arrive at 25 itself and then move in fives; another step size would skip a
    // stage without any error.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // Loads the animations of symbols first to last, both included. The slot in animations_ is the
    // symbol number, and a spy runner's animation field is that same number, so the two spies draw
    // from slots 7 and 8.
    auto loadAnimations = [this](int first, int last) {
        for (int s = first; s <= last; ++s) {
            const T::SymbolAnimationFrames& animation = T::SymbolAnimations[s];
            animations_[s].LoadFrames(std::string(SymbolFolder) + T::SymbolNames[s], animation.firstNumber, 2, ".png",
                                      animation.frames, 15.0f, animation.playMode,
                                      static_cast<uint32_t>(animation.endHoldMs), 0, 0,
                                      static_cast<uint32_t>(animation.rotationMs));
        }
    };
    switch (loadProgress_) {
    case 25: {
        // The reel plate, the bonus plate, the eleven symbols, the three pages and the line-bet overlays.
        reelPlate_ = Image("Reelplate.jpg");
        bonusReelPlateTexture_ = Image("ReelplateBonus.jpg");
        for (int s = 0; s < T::SymbolCount; ++s)
            textureNames_[TexSymbolFirst + s] = std::string(SymbolFolder) + T::SymbolImages[s];
        // Slots count from 0 but the files from 1: slot TexPayChartFirst holds Payglass1.jpg and
        // the third slot Payglass3.jpg.
        for (int page = 0; page < T::PayChartPages; ++page)
            textureNames_[TexPayChartFirst + page] = Image("Payglass" + std::to_string(page + 1) + ".jpg");
        textureNames_[TexOverlayFirst] = Image("LineBetOverlay_left.png");
        textureNames_[TexOverlayFirst + 1] = Image("LineBetOverlay_right.png");
        LoadNamedTexture(reelPlate_);
        LoadNamedTexture(bonusReelPlateTexture_);
        for (int s = 0; s < T::SymbolCount; ++s)
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        for (int page = 0; page < T::PayChartPages; ++page)
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    }
    case 30:
        // The three stages cover symbols 0 to 3, 4 to 7 and 8 to 10, so each symbol's frames are
        // loaded once. A new symbol has to fall inside one of these ranges.
        loadAnimations(T::SymbolCamera, T::SymbolJack);
        break;
    case 35:
        loadAnimations(T::SymbolKing, T::SymbolSpyGuy);
        break;
    case 40:
        loadAnimations(T::SymbolSpyGirl, T::SymbolScatter);
        break;
    case 45:
        // DrawReelSymbols takes an empty name here as a sign that the overlay is not loaded yet
        // and draws no marks.
        spyOverlayTexture_ = std::string(SymbolFolder) + "SpyOverlay.png";
        LoadNamedTexture(spyOverlayTexture_);
        break;
    case 50:
        CreateOnReelsInput();
        break;
    default:
        break;
    }
    // Stages from 55 on load nothing here and only move the counter, which stops at 100.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotCalloquinRemastered::CreateOnReelsInput() {
    // The engine enables the in-game bonus group for the run and deletes it with its controls.
    DropChild(inGameBonusInput_);
    auto handler = std::make_unique<VarnixUserInputHandler>();
    // The handler starts disabled, so clicks on the reels do nothing until the group is enabled.
    // OnReelsInputEvent compares the event's control name with OnReelsInputName, so the name set
    // here has to stay the same constant.
    handler->SetCallback(this, OnReelsInputCallback);
    handler->SetInputEnabled(false);
    handler->SetName(OnReelsInputName);
    // The parent gets a plain pointer while inGameBonusInput_ keeps the ownership. AddChild has to
    // come before the move, which leaves handler null.
    AddChild(handler.get());
    inGameBonusInput_ = std::move(handler);
}

void VideoSlotCalloquinRemastered::UnloadTextures() {
    Base::UnloadTextures();
    UnloadNamedTexture(bonusReelPlateTexture_);
    UnloadNamedTexture(spyOverlayTexture_);
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotCalloquinRemastered::LoadSounds() {
    Base::LoadSounds();
    bonusMusic_ = std::make_unique<VarnixSample>();
    bonusMusic_->OpenStreamString(Sound("Bonus/CalloquinBonusMusic.ogg"), SoundGroupMusic);
    // StartInGameBonus draws n from 0 to 2 and builds the file name again with n + 1 for its
    // record of played sounds, so the names and the row order have to agree in both places.
    for (int spy = 0; spy < SpyCount; ++spy) {
        for (int n = 0; n < 3; ++n) {
            runSounds_[spy][n] = std::make_unique<VarnixSample>();
            runSounds_[spy][n]->OpenStreamString(
                Sound(std::string(spy == 0 ? "Bonus/CalloquinSpyGuyRun" : "Bonus/CalloquinSpyGirlRun") +
                      std::to_string(n + 1) + ".ogg"),
                SoundGroupEffects);
        }
    }
}

// The run tests these pointers before it plays or fades a sample, so it goes on silently once they
// are reset.
void VideoSlotCalloquinRemastered::ReleaseSounds() {
    Base::ReleaseSounds();
    bonusMusic_.reset();
    for (auto& row : runSounds_)
        for (auto& sample : row)
            sample.reset();
}

std::string VideoSlotCalloquinRemastered::GetSoundName(int type) {
    switch (type) {
    case 3:
        return Sound("CalloquinSmallJack.ogg");
    case 4:
        return Sound("CalloquinLargeJack.ogg");
    default:
        break;
    }
    // Types other than 3 and 4 go through the shared cue table. A type without a cue gives an
    // empty name rather than a path with no cue in it.
    const char* cue = EngineSoundCue(type);
    return cue ? Sound(std::string("Calloquin") + cue + ".ogg") : std::string();
}

std::string VideoSlotCalloquinRemastered::GetReelSpinLoopName() {
    return Sound("CalloquinStoryboard.ogg");
}

std::string VideoSlotCalloquinRemastered::GetWildWinSoundName() {
    return Sound("CalloquinWild.ogg");
}

std::string VideoSlotCalloquinRemastered::GetFeatureSymbolSoundName(int symbol) {
    // Only a symbol that is purely an in-game bonus symbol has a sound here; one that also counts
    // for the bonus game or the free spins gets an empty name.
    if (!IsBonusGameSymbol(symbol) && !IsFreeSpinSymbol(symbol) && IsInGameBonusSymbol(symbol))
        return Sound("CalloquinBonus.ogg");
    return std::string();
}

std::string VideoSlotCalloquinRemastered::GetWinSoundName() {
    // The largest win among line wins of the Wild or the Camera, Case, Gun, Jack and King, and scatter
    // wins; the Queen's and the Ten's lines have no sound.
    const WinRecord* best = LargestSoundedWin(wins_, [this](const WinRecord& win) {
        const int32_t symbol = win.symbols.front();
        // The range test relies on Camera to King being symbols 0 to 4 without a gap. Reordering
        // the enum would change which line wins have a sound.
        if (win.kind == WinKindPayline) return IsWild(symbol) || (symbol >= T::SymbolCamera && symbol <= T::SymbolKing);
        return win.kind == WinKindScatterAnywhere && IsScatter(symbol);
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    if (IsWild(symbol)) {
        // Asking for the name changes state: when the Wild's win is the largest, wildWin_ is
        // cleared. The file is the one GetWildWinSoundName returns, so this should not be called
        // merely to look up a name.
        wildWin_ = 0;
        return Sound("CalloquinWild.ogg");
    }
    if (IsScatter(symbol)) return Sound("CalloquinScatter.ogg");
    // Only symbols 0 to 4 get this far, so a sound file is needed for those five names alone.
    return Sound(std::string("Calloquin") + T::SymbolNames[symbol] + ".ogg");
}

void VideoSlotCalloquinRemastered::ResetCreditCounter() {
    Base::ResetCreditCounter();
    // These are set after the base's reset so that it cannot overwrite them.
    creditCounter_.loopLength = 450.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("CalloquinStinger.ogg");
    creditCounter_.loopSoundName = Sound("CalloquinCounterLoop.ogg");
}

// --- drawing ---------------------------------------------------------------------------------------------

VarnixPoint VideoSlotCalloquinRemastered::SpyPosition(const SpyRunner& spy, uint32_t now) const {
    // A path cell is reel + 5 x row with rows from 0, while the layout's row 0 lies above the
    // view, hence the + 1. Cell 7 gives reel index 2 and layout row 2, the middle of reel 3.
    auto cellCentre = [this](int cell) { return layout_.cellCentres[cell % T::ReelCount][cell / T::ReelCount + 1]; };
    // pathPosition counts completed moves, so a spy standing at position p is on SpyPath[p - 1].
    // The clamp keeps the index inside the table.
    if (spyRunState_ == SpyRunStanding) return cellCentre(T::SpyPath[std::clamp(spy.pathPosition, 1, 15) - 1]);
    // 0.002 per millisecond makes t reach 1 after 500 ms. At position 3 and 250 ms into the step
    // the spy is halfway between SpyPath[2] and SpyPath[3].
    float t = static_cast<float>(now - spy.stepStart) * 0.002f;
    VarnixPoint from, to;
    if (spy.pathPosition <= 0) {
        const VarnixPoint first = cellCentre(T::SpyPath[0]);
        from = {SpyEntryX, layout_.cellCentres[0][1].y};
        to = first;
    } else if (spy.pathPosition < T::PathLength) {
        from = cellCentre(T::SpyPath[spy.pathPosition - 1]);
        to = cellCentre(T::SpyPath[spy.pathPosition]);
        t = std::clamp(t, 0.0f, 1.0f);
    } else {
        // Position 15 is the last cell, so the next move leads off the right edge at the same
        // height. When it completes, the position becomes 16 and the runner is made inactive.
        from = cellCentre(T::SpyPath[T::PathLength - 1]);
        to = {SpyExitX, from.y};
        t = std::clamp(t, 0.0f, 1.0f);
    }
    return {from.x * (1.0f - t) + to.x * t, from.y * (1.0f - t) + to.y * t};
}

// The calls run from back to front. The spies in DrawReelOverlay therefore cover the symbols and
// paylines but stay under the money panel, the player frames and the foreground.
void VideoSlotCalloquinRemastered::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    DrawReelSymbols();
    DrawSavedReels();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawReelOverlay();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}

void VideoSlotCalloquinRemastered::DrawReelPlate() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    Varnix2DDrawOptions options;
    // The trigger is tested first, so a new trigger during the fade back shows its own fade in.
    // The bonus plate is laid over the normal one and is opaque after 2000 ms; at 500 ms its alpha
    // is 0.25.
    if (phase_ == PhaseInGameBonusTriggered) {
        Base::DrawReelPlate();
        options.alpha = std::clamp(static_cast<float>(GetTimeInState()) * 0.0005f, 0.0f, 1.0f);
        draw->DrawImage(bonusReelPlateTexture_, 0.5f, 0.5f, &options);
    } else if (spyFeatureActive_) {
        draw->DrawImage(bonusReelPlateTexture_, 0.5f, 0.5f);
    } else if (plateFadingBack_) {
        // EndStep sets the start time when the last spy has left. The unsigned difference stays
        // right when the millisecond clock wraps to 0.
        const uint32_t since = timeGetTime() - plateFadeStart_;
        Base::DrawReelPlate();
        options.alpha = 1.0f - std::clamp(static_cast<float>(since) * 0.0005f, 0.0f, 1.0f);
        draw->DrawImage(bonusReelPlateTexture_, 0.5f, 0.5f, &options);
        // Drawing itself ends the fade. The bonus plate is already fully transparent from 2000 ms
        // on, so clearing the flag at 5000 ms causes no visible jump.
        if (since > 5000) plateFadingBack_ = false;
    } else {
        Base::DrawReelPlate();
    }
}

void VideoSlotCalloquinRemastered::DrawAfterPaylinesHook() {
    if (phase_ != PhaseInGameBonusTriggered) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // The frames grow from nothing to full size in 200 ms and start again whenever lastWinStep_ is
    // renewed. At 100 ms g is 0.5, and taking half of the scaled size off the centre keeps them
    // centred as they grow.
    const float g = std::clamp(static_cast<float>(timeGetTime() - lastWinStep_) * 0.005f, 0.0f, 1.0f);
    const float w = MarkFrameWidth * g, h = MarkFrameHeight * g;
    for (int row = 1; row <= T::RowCount; ++row) {
        // Only reel 5 is looked at. A marked cell that shows a Wild gets no frame from this
        // method.
        if (!spyMarks_[row] || IsWild(liveReels_[T::ReelCount - 1].cells[row].symbol)) continue;
        const VarnixPoint& c = layout_.cellCentres[T::ReelCount - 1][row];
        draw->DrawImageRectBlended(textureNames_[TexPayBox], c.x - w / 2, c.y - h / 2, w, h);
        draw->DrawImageRectBlended(textureNames_[TexPayBoxOverlay], c.x - w / 2, c.y - h / 2, w, h);
    }
}

void VideoSlotCalloquinRemastered::DrawReelSymbols() {
    Base::DrawReelSymbols();
    // The spy marks over reel 5's cells, placed as their symbols are: scrolled with the reel and cut to
    // the window, at their fade for fading cells, at the cell centre for animated ones.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || spyOverlayTexture_.empty()) return;
    const uint32_t now = timeGetTime();
    const int reelIndex = T::ReelCount - 1;
    const ReelState& reel = liveReels_[reelIndex];
    ReelWindow window;
    window.cellWidth = 130.0f / PixelBasisWidth;
    window.cellHeight = 130.0f / PixelBasisHeight;
    const float half = window.cellHeight / 2.0f;
    // Layout rows 0 and 4 lie just outside the view, so the lower edge of row 0 and the upper edge
    // of row 4 bound the visible window.
    window.top = layout_.cellCentres[0][0].y + half;
    window.bottom = layout_.cellCentres[0][4].y - half;
    // The loop takes in the cells above and below the view, because a scrolling reel brings parts
    // of them into the window.
    for (int c = 0; c <= T::RowCount + 1; ++c) {
        const ReelCell& cell = reel.cells[c];
        // Marks belong to strip positions, not to screen rows: cell c shows position stop + c, so
        // a mark travels with its symbol.
        if (cell.state == CellHidden || !IsSpyMapMarked(reel.stop + c)) continue;
        const VarnixPoint& centre = layout_.cellCentres[reelIndex][c];
        if (cell.state == CellAnimated) {
            draw->DrawImageAtPoint(spyOverlayTexture_, centre);
            continue;
        }
        const float x = centre.x;
        const float y = centre.y + reel.scrollOffset;
        if (cell.state == CellFadingOut || cell.state == CellFadingIn) {
            // A fade without a duration counts as finished, which also avoids a division by zero.
            // With 50 of 200 ms gone, a cell fading in has alpha 0.25 and one fading out 0.75.
            float done = 1.0f;
            if (cell.stateDuration > 0)
                done = std::clamp(static_cast<float>(now - cell.stateStart) / static_cast<float>(cell.stateDuration),
                                  0.0f, 1.0f);
            Varnix2DDrawOptions options;
            options.alpha = cell.state == CellFadingIn ? done : 1.0f - done;
            draw->DrawImage(spyOverlayTexture_, x, y, &options);
            continue;
        }
        DrawCellInWindow(spyOverlayTexture_, x, y, window);
    }
}

void VideoSlotCalloquinRemastered::DrawReelOverlay() {
    if (!spyFeatureActive_) return;
    const uint32_t now = timeGetTime();
    for (const SpyRunner& spy : spyRunners_) {
        // The second spy starts at -1 and stays hidden through the first step, while the first one
        // walks in.
        if (!spy.active || spy.pathPosition < 0) continue;
        // After the first step of a two-spy run the second spy stands at 0, which is no cell yet.
        // Without this test SpyPosition would clamp it to 1 and draw it on top of the first spy.
        if (spyRunState_ == SpyRunStanding && (spy.pathPosition < 1 || spy.pathPosition > T::PathLength)) continue;
        SpriteAnimation& sprite = animations_[spy.animation];
        // The frames advance only here, once per drawing. The two runners never share an
        // animation, so neither is advanced twice.
        sprite.Update();
        sprite.DrawAtPoint(SpyPosition(spy, now));
    }
}

void VideoSlotCalloquinRemastered::DrawSymbolAnimation(int animation, int reel, int row) {
    if (spyFeatureActive_) {
        for (int spy = 0; spy < SpyCount; ++spy) {
            // A negative value means the spy is on no cell. Otherwise the symbol under the spy is
            // not animated, so that only the spy shows there.
            const int cell = SpyCell(spy);
            if (cell >= 0 && cell % T::ReelCount == reel && cell / T::ReelCount + 1 == row) return;
        }
    }
    // The Camera's frames are drawn right of and above the cell centre by the fixed offset. With
    // no frames loaded it falls through to the base drawing like the other symbols.
    if (animation == T::SymbolCamera && animations_[animation].GetFrameCount() > 0) {
        const VarnixPoint& c = layout_.cellCentres[reel][row];
        animations_[animation].DrawAtPoint({c.x + CameraOffsetX, c.y + CameraOffsetY});
        return;
    }
    Base::DrawSymbolAnimation(animation, reel, row);
}
