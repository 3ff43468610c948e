// VideoSlotEnnisk: loading and release of the reel screen's and both features' art and sounds, and
// the drawing of the multiplier fish (over the reels) and of the fishing bonus's lake.
#include "machines/downloads/Ennisk/VideoSlotEnnisk.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotEnniskTables;

namespace {

// Opens a streamed sound under the machine's sound folder and gives it to the caller as sole
// owner. The returned pointer is non-null whatever the open does, so a null sound member means
// that it has not been loaded yet or has been released.
std::unique_ptr<VarnixSample> OpenStream(const std::string& name, SoundVolumeGroup group) {
    auto sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(VideoSlotEnnisk::Sound(name), group);
    return sample;
}

// The texture argument names the texture that belongs to the movie, so movies that are open
// together each need a name of their own. The alpha argument is false for the full-screen lake
// background, which has nothing behind it to show through.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture, bool alpha) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(VideoSlotEnnisk::FileFolder) + "Gfx/" + file, texture, alpha);
    return movie;
}

// Turns a rectangle laid out on a 1024 by 768 screen into the screen fractions the draw calls
// take. FishermanRect {298, -22, 250, 200} becomes x 0.291, y -0.029, width 0.244 and height
// 0.260.
VarnixRect Pixels(const float (&r)[4]) {
    return VarnixRect{r[0] / 1024.0f, r[1] / 768.0f, r[2] / 1024.0f, r[3] / 768.0f};
}

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// Gives how far a timed stage has come, from 0 to 1: 250 ms of a 1000 ms stage is 0.25, and
// anything past the end stays at 1. The length must not be zero, since 0/0 gives a NaN that the
// clamp lets through.
float StageT(uint32_t elapsed, uint32_t length) {
    return Clamp01(static_cast<float>(elapsed) / static_cast<float>(length));
}

} // namespace

// --- loading -----------------------------------------------------------------------------------------------

void VideoSlotEnnisk::LoadStep() {
    // One call does one slice of the loading: the engine works below 25, this method from 25 to 45
    // and LoadFeatureStep from 50. The switches match exact values, so the engine has to hand over
    // at exactly 25 and each step has to add 5, or a slice would be skipped.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadFeatureStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Without a draw manager nothing is loaded, but the names are still recorded and the progress
    // still moves on.
    auto load = [draw](const std::string& name) {
        if (draw) draw->LoadTexture(name, "General");
    };
    const std::string gfx = ImageFolder;
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "EnniskReelPlate.jpg";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = gfx + T::SymbolImages[s];
            load(textureNames_[TexSymbolFirst + s]);
        }
        // The table keeps room for six pay chart pages, so a larger payChartPages_ is cut off
        // there. The file names count from 1: page 0 loads Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] = gfx + "Payglass" + std::to_string(page + 1) + ".jpg";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayLEFT.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayRIGHT.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        // Each row names the symbol it belongs to, so the order of the rows does not matter. The
        // fisherman has no row and gets no video here.
        for (const T::SymbolMovie& m : T::SymbolMovies)
            animations_[m.symbol].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + m.file, m.texture, true, 1, 0,
                                            1000, -1);
        break;
    default:
        break;
    }
    // The steps at 35, 40 and 45 load nothing and only move the progress on to 50, where the
    // feature art begins.
    loadProgress_ += 5;
}

// Continues LoadStep from 50 on, one slice for each call. Image names are kept in members because
// both the drawing and UnloadFeatureAssets look the textures up by name.
void VideoSlotEnnisk::LoadFeatureStep() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto image = [draw](std::string& slot, const std::string& name) {
        slot = std::string(ImageFolder) + name;
        if (draw) draw->LoadTexture(slot, "General");
    };
    switch (loadProgress_) {
    case 50: {
        // The handler starts disabled, so it takes no clicks until the bonus turns it on.
        // bonusInput_ is a plain pointer to the same object that bonusGameInput_ owns; it is taken
        // before the move, which leaves the local pointer empty.
        auto input = std::make_unique<VarnixUserInputHandler>();
        input->SetName(BonusInputName);
        input->SetCallback(this, EnniskBonusInputCallback);
        input->SetInputEnabled(false);
        bonusInput_ = input.get();
        // An earlier panel has to leave the child list before the assignment replaces it, or the
        // list would be left with a pointer to a destroyed object. AddChild gets a raw pointer, so
        // ownership stays with bonusGameInput_.
        DropChild(bonusGameInput_);
        bonusGameInput_ = std::move(input);
        AddChild(bonusGameInput_.get());
        break;
    }
    case 55:
        image(plateOverlayImage_, "Symbols/InGamePlateOverlay.png");
        for (int n = 0; n < 5; ++n)
            inGameFishMovies_[n] = OpenMovie("Symbols/InGameFish" + std::to_string(n + 1) + ".bik",
                                             "fish" + std::to_string(n) + "bink", true);
        cellOverlayMovie_ = OpenMovie("Symbols/InGameAboveAll.bik", "SymbolOverlayBink", true);
        cellBackgroundMovie_ = OpenMovie("Symbols/InGameBackground.bik", "SymbolBackgroundBink", true);
        // The shift gives the multiplier in the file name: n = 0 to 4 opens 1X, 2X, 4X, 8X and
        // 16X. The index is therefore the lap number that DrawCrossing uses.
        for (int n = 0; n < 5; ++n)
            multiplierMovies_[n] = OpenMovie("Symbols/" + std::to_string(1 << n) + "XTotalBet.bik",
                                             "Multiplier" + std::to_string(n + 1) + "Bink", true);
        break;
    case 60:
        bonusBackgroundMovie_ = OpenMovie("Bonus/BonusBackground.bik", "BonusBackground", false);
        waterOverlayMovie_ = OpenMovie("Bonus/BonusWaterOverlay.bik", "BonusWaterOverlay", true);
        break;
    case 65: {
        image(selectALureImage_, "Bonus/SelectALure.png");
        for (int n = 0; n < 6; ++n)
            image(lureHighlightImages_[n], "Bonus/Lure" + std::to_string(n + 1) + "MO.png");
        image(directionsImage_, "Bonus/Directions.png");
        image(clickToCastImage_, "Bonus/ClickToCast.png");
        image(clickToCastBlinkImage_, "Bonus/ClickToCastBlink.png");
        fishermanIdleMovie_ = OpenMovie("Bonus/FishermanIdle.bik", "BonusFishermanIdle", true);
        fishermanReelMovie_ = OpenMovie("Bonus/FishermanReelIn.bik", "BonusFishermanReel", true);
        for (int n = 0; n < 6; ++n) {
            const std::string number = std::to_string(n + 1);
            castMovies_[n] =
                OpenMovie("Bonus/FishermanLure" + number + "Cast.bik", "BonusFishermanCast" + number, true);
            lineMovies_[n] = OpenMovie("Bonus/BonusLineLure" + number + ".bik", "BonusLineLure" + number, true);
        }
        // The order is large, medium, small, and endPanelIndex_ picks from it, so the two must
        // stay in step.
        image(endPanelImages_[0], "Bonus/EndLargeAmount.png");
        image(endPanelImages_[1], "Bonus/EndMediumAmount.png");
        image(endPanelImages_[2], "Bonus/EndSmallAmount.png");
        const std::string fonts = "Slots/Downloads/Downloads09/Ennisk/Fonts/";
        bonusFont_ = std::make_unique<VarnixBitmapFont>();
        bonusFont_->LoadFromImage(fonts + "BonusFont.png", 10, 10, '0', T::GlyphWidths);
        bonusFontGray_ = std::make_unique<VarnixBitmapFont>();
        bonusFontGray_->LoadFromImage(fonts + "BonusFontGray.png", 10, 10, '0', T::GlyphWidths);
        // Each bubble opens the same file under its own texture name, so that bubbles can show
        // different frames at once.
        for (int n = 0; n < BubbleCount; ++n)
            bubbles_[n].movie = OpenMovie("Bonus/Bubbles.bik", "BonusBubble" + std::to_string(n), true);
        const VarnixRect r = Pixels(T::BonusWinRect);
        bonusWinText_ = std::make_unique<VarnixTextArea>();
        bonusWinText_->Create(r.x, r.y, r.width, r.height);
        // The text area is given a plain pointer to the font, so bonusFont_ must exist before this
        // and outlive the text area. UnloadFeatureAssets keeps to that order.
        bonusWinText_->SetFont(bonusFont_.get());
        bonusWinText_->SetAlignment(TextAlignCentre | TextAlignMiddle);
        bonusWinText_->SetText(std::string());
        break;
    }
    default:
        break;
    }
    // Also runs for values without a case, so the progress keeps climbing by 5 after the last
    // feature slice at 65.
    loadProgress_ += 5;
}

// Opens the engine's sounds first, then this machine's. The array indexes follow the file numbers
// with different offsets: crossingSounds_[0] is fish 2, catchSounds_[0] is fish 1, and
// cueSounds_[n] is the cue for the multiplier 1 << n, so cueSounds_[3] is the 8x cue.
void VideoSlotEnnisk::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 5; ++n)
        bonusTrigSounds_[n] = OpenStream("EnniskBonusTrig" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    for (int n = 0; n < 2; ++n)
        inGameTrigSounds_[n] = OpenStream("EnniskInGameBonusTrig" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    bonusMusic_ = OpenStream("Bonus/EnniskBonusRoundMusic.ogg", SoundGroupMusic);
    inGameMusic_ = OpenStream("InGameBonus/EnniskInGameMusic.ogg", SoundGroupMusic);
    inGameAmbience_ = OpenStream("InGameBonus/EnniskInGameAmb.ogg", SoundGroupAmbient);
    for (int n = 0; n < 4; ++n)
        crossingSounds_[n] =
            OpenStream("InGameBonus/EnniskInGameFish" + std::to_string(n + 2) + ".ogg", SoundGroupEffects);
    splashSound_ = OpenStream("Bonus/EnniskBonusSplash.ogg", SoundGroupEffects);
    endSound_ = OpenStream("Bonus/EnniskBonusEnd.ogg", SoundGroupMusic);
    clickSound_ = OpenStream("Bonus/EnniskClick.ogg", SoundGroupEffects);
    castSound_ = OpenStream("Bonus/EnniskBonusCast.ogg", SoundGroupEffects);
    reelinSound_ = OpenStream("Bonus/EnniskReelin.ogg", SoundGroupEffects);
    lakeAmbience_ = OpenStream("Bonus/EnniskLakeAmbience.ogg", SoundGroupAmbient);
    for (int n = 0; n < 5; ++n)
        cueSounds_[n] = OpenStream("InGameBonus/EnniskMusicCue" + std::to_string(1 << n) + "x.ogg", SoundGroupMusic);
    for (int n = 0; n < 5; ++n)
        catchSounds_[n] = OpenStream("Bonus/EnniskFish" + std::to_string(n + 1) + "Catch.ogg", SoundGroupEffects);
    mouseOverSound_ = OpenStream("Bonus/EnniskMouseOver.ogg", SoundGroupEffects);
}

void VideoSlotEnnisk::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // A braced list of pointers needs one common type, so only the arrays of the same size can
    // share this loop. The two arrays of other lengths get loops of their own.
    for (auto* group : {&bonusTrigSounds_, &cueSounds_, &catchSounds_})
        for (auto& s : *group)
            s.reset();
    for (auto& s : inGameTrigSounds_)
        s.reset();
    for (auto& s : crossingSounds_)
        s.reset();
    for (auto* s : {&bonusMusic_, &inGameMusic_, &inGameAmbience_, &splashSound_, &endSound_, &clickSound_, &castSound_,
                    &reelinSound_, &lakeAmbience_, &mouseOverSound_})
        s->reset();
}

void VideoSlotEnnisk::DestroyControls() {
    // The engine drops its groups, the bonus input panel (its bonus-game group) among them.
    VideoSlotMachine::DestroyControls();
    // This pointer does not own the panel, so it is cleared once the engine has dropped the object
    // it pointed to.
    bonusInput_ = nullptr;
}

void VideoSlotEnnisk::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadFeatureAssets();
}

// Frees what LoadFeatureStep loaded in its image and movie slices; the input panel is left to
// DestroyControls. It copes with loading that stopped halfway, because empty names are skipped and
// resetting an empty pointer does nothing.
void VideoSlotEnnisk::UnloadFeatureAssets() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        auto unload = [draw](const std::string& name) {
            if (!name.empty()) draw->UnloadTexture(name);
        };
        unload(plateOverlayImage_);
        unload(selectALureImage_);
        for (const std::string& name : lureHighlightImages_)
            unload(name);
        unload(directionsImage_);
        unload(clickToCastImage_);
        unload(clickToCastBlinkImage_);
        for (const std::string& name : endPanelImages_)
            unload(name);
    }
    cellOverlayMovie_.reset();
    cellBackgroundMovie_.reset();
    for (auto& m : inGameFishMovies_)
        m.reset();
    for (auto& m : multiplierMovies_)
        m.reset();
    bonusBackgroundMovie_.reset();
    waterOverlayMovie_.reset();
    fishermanIdleMovie_.reset();
    for (auto& m : castMovies_)
        m.reset();
    fishermanReelMovie_.reset();
    for (auto& m : lineMovies_)
        m.reset();
    // The text area goes before the fonts because it holds a plain pointer to bonusFont_.
    ClearFish();
    bonusWinText_.reset();
    bonusFont_.reset();
    bonusFontGray_.reset();
    for (Bubble& b : bubbles_)
        b.movie.reset();
}

// --- drawing helpers -------------------------------------------------------------------------------------

VarnixBinkVideo* VideoSlotEnnisk::Looped(VarnixBinkVideo* movie) {
    // Starts the movie if it is not running and hands the same pointer back, so that a call can be
    // wrapped around a draw argument. Null passes straight through, and the caller still has to
    // call Update.
    if (movie && !movie->IsPlaying()) movie->Play(true);
    return movie;
}

// Gives the cell of a reel, counted from 0, in the row where the feature runs. The row is clamped
// to 1 to 3, so an unset row of 0 still gives a cell, in row 1.
VarnixRect VideoSlotEnnisk::CellOf(int reel) const {
    VarnixRect cell{};
    GetCellRect(cell, reel, std::clamp(inGameBonusRow_, 1, 3));
    return cell;
}

// Draws one movie in the feature row's cell on every reel, so all cells show the same frame. It
// does not advance the movie; the caller does that once per frame, before drawing.
void VideoSlotEnnisk::DrawCellMovies(VarnixBinkVideo* movie, float alpha) {
    if (!movie) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        movie->DrawInRect(CellOf(reel), &options);
}

// --- the multiplier fish over the reels --------------------------------------------------------------------

void VideoSlotEnnisk::DrawInGameBonusScreen() {
    // The order of the calls is the order of the layers: the plate, the case and the symbols lie
    // under the feature, while the paylines, panels and foreground called at the end lie over it.
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    DrawReelSymbols();
    Looped(cellBackgroundMovie_.get());
    Looped(cellOverlayMovie_.get());
    if (cellBackgroundMovie_) cellBackgroundMovie_->Update();
    if (cellOverlayMovie_) cellOverlayMovie_->Update();

    // The stage's timers first; the drawing shows the stage they leave.
    const int32_t before = bonusState_;
    // Advancing may change the stage and restart its timer, so the elapsed time is read only
    // afterwards. Read earlier, it could pair the old stage's time with the new stage.
    AdvanceInGameBonus();
    const uint32_t elapsed = timeGetTime() - inGameTimer_;
    // When this very frame ends the fade-out, the state is already idle, but the fade-out is drawn
    // once more. Its t is then forced to 1, so the cell movies end at alpha 0 and do not depend on
    // the timer.
    switch (before == EnniskInGameFadeOut && bonusState_ == EnniskBonusIdle ? EnniskInGameFadeOut : bonusState_) {
    case EnniskInGameFadeIn: {
        const float t = StageT(elapsed, FadeMs);
        DrawCellMovies(cellBackgroundMovie_.get(), t);
        DrawCellMovies(cellOverlayMovie_.get(), t);
        break;
    }
    // The fish swims between the cell background and the cell overlay, and the plate overlay
    // covers all three.
    case EnniskInGameLaps:
        DrawCellMovies(cellBackgroundMovie_.get(), 1.0f);
        DrawCrossing(elapsed);
        DrawCellMovies(cellOverlayMovie_.get(), 1.0f);
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
            draw->DrawImageRectBlended(plateOverlayImage_, plateOverlayRect_.x, plateOverlayRect_.y,
                                       plateOverlayRect_.width, plateOverlayRect_.height);
        break;
    case EnniskInGameFadeOut: {
        const float t = bonusState_ == EnniskBonusIdle ? 1.0f : StageT(elapsed, FadeMs);
        DrawCellMovies(cellBackgroundMovie_.get(), 1.0f - t);
        DrawCellMovies(cellOverlayMovie_.get(), 1.0f - t);
        break;
    }
    default:
        break;
    }
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}

// Draws one lap of the multiplier fish along the feature row. Even laps swim right and odd laps
// left, each taking up where the one before ended. The first lap starts a cell width outside reel
// 1, and the last goes on a cell width past its final reel. With x1 = 0.2, x5 = 0.8 and w = 0.15,
// lap 0 runs from 0.05 to 0.8, and a last lap 1 from 0.8 to 0.05, so it is at 0.425 when t is 0.5.
void VideoSlotEnnisk::DrawCrossing(uint32_t elapsed) {
    const int lap = std::clamp(multiplierLap_, 0, 4);
    // Reaching multiplierIndex_ makes this the final lap, which has its own duration as well as
    // the longer path.
    const bool last = lap >= multiplierIndex_;
    const float t = StageT(elapsed, last ? LastLapMs : LapMs);
    const bool right = lap % 2 == 0;
    const VarnixRect c1 = CellOf(0);
    const VarnixRect c5 = CellOf(4);
    const float w = c1.width;
    const float x1 = c1.x + c1.width / 2.0f;
    const float x5 = c5.x + c5.width / 2.0f;
    const float rowY = c1.y + c1.height / 2.0f;
    float fromX = lap == 0 ? x1 - w : (right ? x1 : x5);
    float toX = right ? x5 : x1;
    if (last) toX += right ? w : -w;
    const float y = lap == 0 ? rowY + 10.0f / 768.0f : rowY;
    const float x = fromX + (toX - fromX) * t;
    // The clamp keeps the index within 0 to 2. Clipping to the row's strip hides the part of the
    // fish that is outside it while it enters or leaves.
    const VarnixRect strip = rowStrips_[std::clamp(inGameBonusRow_, 1, 3) - 1];
    if (VarnixBinkVideo* fish = inGameFishMovies_[lap].get()) {
        fish->Update();
        fish->DrawClipped(x, y, nullptr, strip.x, strip.y, strip.width, strip.height);
    }
    // The next lap's fish already plays in the cell where this lap ends, so the change of fish
    // overlaps. The test of lap + 1 keeps the index inside the five movies.
    if (!last && nextFishStarted_ && lap + 1 < 5 && inGameFishMovies_[lap + 1]) {
        VarnixBinkVideo* next = inGameFishMovies_[lap + 1].get();
        next->Update();
        next->DrawInRect(right ? c5 : c1);
    }
    // The multiplier reached so far, in the cell where the crossing began.
    const bool shown = lap > 0 || firstCuePlayed_;
    // On lap 0 the multiplier waits for its first cue; later laps show theirs at once. Lap 2, for
    // example, shows 4X in reel 1's cell, because even laps begin there.
    if (shown && multiplierMovies_[lap]) {
        VarnixBinkVideo* multiplier = multiplierMovies_[lap].get();
        multiplier->Update();
        const VarnixRect began = lap == 0 ? c1 : (right ? c1 : c5);
        multiplier->DrawInRect(began);
    }
}

// --- the fishing bonus's lake ------------------------------------------------------------------------------

void VideoSlotEnnisk::DrawFish() {
    for (size_t i = 0; i < fish_.size(); ++i) {
        fish_[i]->Draw();
        // While the line comes in and during the result, the fish show their values, except the
        // one at index 0.
        if (i > 0 && (bonusState_ == EnniskFishingReelingIn || bonusState_ == EnniskFishingCaught))
            fish_[i]->DrawValue();
    }
}

// Draws the line with the chosen lure at a height set by the stage. The range test relies on the
// order of the state constants: every state from LureSinking to Caught must lie between those two.
void VideoSlotEnnisk::DrawLine(uint32_t elapsed) {
    if (bonusState_ < EnniskFishingLureSinking || bonusState_ > EnniskFishingCaught) return;
    VarnixBinkVideo* line = Looped(lineMovies_[std::clamp(chosenLure_, 0, 5)].get());
    if (!line) return;
    line->Update();
    switch (bonusState_) {
    case EnniskFishingLureSinking: {
        // The lure starts 530 pixels above the hook point and sinks to it: halfway through the
        // stage it is 265 pixels above. The clip hides what is outside the line's area.
        const float y = hookY_ - (1.0f - StageT(elapsed, SinkMs)) * 530.0f / 768.0f;
        line->DrawClipped(hookX_, y, nullptr, lineClip_.x, lineClip_.y, lineClip_.width, lineClip_.height);
        break;
    }
    case EnniskFishingWaiting:
    case EnniskFishingBiting:
        line->Draw(hookX_, hookY_);
        break;
    case EnniskFishingReelingIn: {
        // The line rises 300 pixels over the stage, so at t = 0.5 it is 150 above the hook point.
        const float y = hookY_ - StageT(elapsed, ReelInMs) * 300.0f / 768.0f;
        line->DrawClipped(hookX_, y, nullptr, lineClip_.x, lineClip_.y, lineClip_.width, lineClip_.height);
        // The clip's height follows the rising line and counts from the next frame on. This
        // changes a member while drawing, so the clip has to be set up again before another cast.
        lineClip_.height = 200.0f / 768.0f + y;
        break;
    }
    default:
        line->DrawClipped(hookX_, hookY_ - 300.0f / 768.0f, nullptr, lineClip_.x, lineClip_.y, lineClip_.width,
                          lineClip_.height);
        break;
    }
}

void VideoSlotEnnisk::DrawFisherman(VarnixBinkVideo* movie) {
    if (!movie) return;
    movie->Update();
    movie->DrawInRect(Pixels(T::FishermanRect));
}

// Paints the lake from back to front: background, line, fish, bubbles and water, then the
// fisherman and the panels of the current stage. It also follows the mouse while a lure is being
// chosen, so that choice depends on this method running each frame.
void VideoSlotEnnisk::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const uint32_t now = timeGetTime();
    const uint32_t elapsed = now - bonusTimer_;
    if (VarnixBinkVideo* background = Looped(bonusBackgroundMovie_.get())) {
        background->Update();
        background->DrawRect(0.0f, 0.0f, 1.0f, 1.0f);
    }
    DrawLine(elapsed);
    DrawFish();
    for (Bubble& b : bubbles_) {
        if (!b.active || !b.movie) continue;
        // A bubble climbs 140 pixels during its duration, from y = 560 to 420; halfway it is at
        // 490. A zero duration leaves it at 560 and avoids dividing by zero.
        const float rise =
            b.duration > 0 ? 140.0f * static_cast<float>(now - b.start) / static_cast<float>(b.duration) : 0.0f;
        b.movie->Draw(b.x, (560.0f - rise) / 768.0f);
    }
    if (VarnixBinkVideo* water = Looped(waterOverlayMovie_.get())) {
        water->Update();
        Varnix2DDrawOptions half;
        // At half strength the water tints the line, fish and bubbles drawn before it. The clip
        // starts at WaterClipTop, so nothing above that height is tinted.
        half.alpha = 0.5f;
        const float top = T::WaterClipTop / 768.0f;
        water->DrawClipped(0.5f, 0.5f, &half, 0.0f, top, 1.0f, 1.0f - top);
    }
    const VarnixRect panel = Pixels(T::LurePanelRect);
    const VarnixPoint cast{T::ClickToCastPoint[0] / 1024.0f, T::ClickToCastPoint[1] / 768.0f};
    switch (bonusState_) {
    case EnniskFishingSelectLure: {
        DrawFisherman(Looped(fishermanIdleMovie_.get()));
        if (draw) draw->DrawImageRectBlended(selectALureImage_, panel.x, panel.y, panel.width, panel.height);
        const VarnixPoint mouse = GetMousePosition();
        const int slot = LureSlotAt(mouse.x, mouse.y);
        if (slot >= 0) {
            // The sound plays only when the mouse reaches a different lure, not on each frame over
            // the same one. When the mouse leaves the slots, chosenLure_ keeps the last one.
            if (slot != chosenLure_) PlayOwn(mouseOverSound_.get());
            chosenLure_ = slot;
            const float* s = T::LureSlots[slot];
            if (draw)
                draw->DrawImageRectBlended(lureHighlightImages_[slot], s[0] / 1024.0f, s[1] / 768.0f, s[2] / 1024.0f,
                                           s[3] / 768.0f);
        }
        break;
    }
    case EnniskFishingLureChosen: {
        const float t = StageT(elapsed, LureChosenMs);
        DrawFisherman(Looped(fishermanIdleMovie_.get()));
        // Everything below in this case goes through the draw manager, while the fisherman's movie
        // above does not need it.
        if (!draw) break;
        Varnix2DDrawOptions fading;
        fading.alpha = 1.0f - t;
        draw->DrawImageRectBlended(selectALureImage_, panel.x, panel.y, panel.width, panel.height, &fading);
        Varnix2DDrawOptions coming;
        coming.alpha = t;
        draw->DrawImage(clickToCastImage_, cast.x, cast.y, &coming);
        const float* s = T::LureSlots[std::clamp(chosenLure_, 0, 5)];
        const VarnixRect f = Pixels(T::FishermanRect);
        const float sx = (s[0] + s[2] / 2.0f) / 1024.0f;
        const float sy = (s[1] + s[3] / 2.0f) / 768.0f;
        const float fx = f.x + f.width / 2.0f;
        const float fy = f.y + f.height / 2.0f;
        Varnix2DDrawOptions flying;
        // The lure stays opaque until t = 0.75 and then fades out: at t = 0.9 its alpha is 0.4.
        // Its path runs straight from the middle of its slot to the middle of the fisherman. Lure
        // 1 goes from (235.5, 279.5) to (423, 78) and is at (329.25, 178.75) when t is 0.5.
        flying.alpha = std::min(4.0f * (1.0f - t), 1.0f);
        draw->DrawImage(lureHighlightImages_[std::clamp(chosenLure_, 0, 5)], sx + (fx - sx) * t, sy + (fy - sy) * t,
                        &flying);
        break;
    }
    case EnniskFishingReadyToCast:
        DrawFisherman(Looped(fishermanIdleMovie_.get()));
        if (draw) draw->DrawImage(castPromptBlink_ ? clickToCastBlinkImage_ : clickToCastImage_, cast.x, cast.y);
        break;
    case EnniskFishingCasting:
        // The cast movie is drawn without Looped, which would start it again as soon as it ended.
        DrawFisherman(castMovies_[std::clamp(chosenLure_, 0, 5)].get());
        break;
    case EnniskFishingLureSinking:
    case EnniskFishingWaiting:
    case EnniskFishingBiting:
        DrawFisherman(Looped(fishermanIdleMovie_.get()));
        break;
    case EnniskFishingReelingIn:
        DrawFisherman(Looped(fishermanReelMovie_.get()));
        break;
    case EnniskFishingCaught: {
        DrawFisherman(Looped(fishermanIdleMovie_.get()));
        const VarnixRect end = Pixels(T::EndPanelRect);
        if (draw)
            draw->DrawImageRectBlended(endPanelImages_[std::clamp(endPanelIndex_, 0, 2)], end.x, end.y, end.width,
                                       end.height);
        // Drawn after the end panel, since the amount stands on top of it.
        if (bonusWinText_) bonusWinText_->Draw(nullptr);
        break;
    }
    default:
        break;
    }
    RegisterFishingControls();
}

// Reports the places that can be clicked in the current stage to the control registry. It does
// nothing unless a collection is running, the machine is in its bonus game phase and the input
// panel exists; stages that take no click register nothing.
void VideoSlotEnnisk::RegisterFishingControls() {
    if (!ControlRegistry::IsCollecting() || Insta() || !bonusGameInput_ || phase_ != PhaseBonusGame) return;
    const VarnixInputListener* owner = bonusGameInput_.get();
    // The lures on the panel; then a click anywhere casts, and a click anywhere collects the catch.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case EnniskFishingSelectLure:
        for (int i = 0; i < 6; ++i) {
            const float* s = T::LureSlots[i];
            // This call gets the slot in 1024 by 768 pixels, straight from the table, unlike
            // Register below, which gets screen fractions.
            ControlRegistry::RegisterPaintedPixels(owner, "Lure " + std::to_string(i + 1),
                                                   VarnixRect{s[0], s[1], s[2], s[3]}, {selectALureImage_});
        }
        break;
    case EnniskFishingReadyToCast:
        // Both prompt images are listed because the blinking prompt may be showing either of them.
        ControlRegistry::Register(owner, "Cast", wholeScreen, {clickToCastImage_, clickToCastBlinkImage_});
        break;
    case EnniskFishingCaught:
        ControlRegistry::Register(owner, "Collect", wholeScreen, endPanelImages_[std::clamp(endPanelIndex_, 0, 2)]);
        break;
    default:
        break;
    }
}
