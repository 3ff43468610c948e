// VideoSlotOrthelm: the staged loading of the machine's own assets, their release, and the drawing
// of the bonus game's two boards.
#include "machines/downloads/Orthelm/VideoSlotOrthelm.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cstdio>

namespace T = VideoSlotOrthelmTables;

namespace {

// Eleven widths, for '0' to '9' and the ':' that follows them in the character set and is used in
// the key's label. Both tile fonts share this table.
constexpr int TileFontWidths[11] = {26, 25, 26, 26, 27, 26, 26, 25, 27, 26, 25};
// The meters show only digits, so this font needs no eleventh entry.
constexpr int MeterFontWidths[10] = {25, 18, 22, 23, 24, 22, 23, 25, 23, 23};
constexpr int TextAlignCentreMiddle = 18;

// Builds a picture name with a zero-padded number: frame 7 with two digits ends in "07.png", and
// 82 with five digits in "00082.png". A negative frame is treated as 0.
std::string Numbered(const std::string& stem, int n, int digits) {
    char number[16];
    std::snprintf(number, sizeof number, "%0*d", digits, std::max(n, 0));
    return stem + number + ".png";
}

std::string Gfx(const std::string& name) {
    return std::string(VideoSlotOrthelm::ImageFolder) + name;
}

// Loading and drawing both build their names with these helpers, so the strings match; a texture
// drawn under another spelling would not be the one loaded.
std::string Bonus1(const std::string& name) {
    return Gfx("Bonus1/" + name);
}

std::string Bonus2(const std::string& name) {
    return Gfx("Bonus2/" + name);
}

// The result is never null, so a null movie pointer elsewhere means that its loading step has not
// run yet or that UnloadTextures has released it.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& path, const std::string& texture, bool alpha) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(path, texture, alpha);
    return movie;
}

// Positions and sizes are given in pixels of a 1024 by 768 screen and turned into fractions of it:
// x = 512 becomes 0.5.
std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font,
                                         const std::string& text) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x / 1024.0f, y / 768.0f, w / 1024.0f, h / 768.0f);
    area->SetFont(font);
    area->SetAlignment(TextAlignCentreMiddle);
    area->SetText(text);
    return area;
}

// Gives the part of a period that has passed, held between 0 and 1: 150 ms into a 600 ms period is
// 0.25. The unsigned subtraction also copes with the clock wrapping round.
float Progress(uint32_t since, float ms) {
    return std::clamp(static_cast<float>(timeGetTime() - since) / ms, 0.0f, 1.0f);
}

} // namespace

// Each call does one slice of the loading, chosen by loadProgress_: below 25 the base class works,
// from 25 to 45 this function, and from 50 on LoadFeatureAssets. The cases match exact multiples
// of 5, so the progress must arrive here at 25 and grow by 5 each time.
void VideoSlotOrthelm::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadFeatureAssets();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw) draw->LoadTexture(name, "General");
    };
    const std::string folder = FileFolder;
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("Reelplate/Reelplate.jpg");
        load(reelPlate_);
        reelOverlay_ = Gfx("Reelplate/ReelOverlay.png");
        load(reelOverlay_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            // The names are stored as well as loaded, by slot, so that other code can find a
            // symbol's picture by its index.
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("Symbols/") + T::SymbolImages[s]);
            load(textureNames_[TexSymbolFirst + s]);
        }
        // Stops at six pages even if payChartPages_ is larger. File numbers start at 1, so page 0
        // loads Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("Reelplate/LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("Reelplate/LineBetOverlayR.png");
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
    case 35:
    case 40: {
        // Each row is the set of symbols for one step: progress 30 takes row 0, 35 row 1 and 40
        // row 2. The -1 entries only fill the rows up and are skipped, as are symbols without a
        // movie.
        static const int groups[3][4] = {{0, 1, 2, 3}, {4, 5, 6, -1}, {10, -1, -1, -1}};
        for (int s : groups[(loadProgress_ - 30) / 5]) {
            if (s < 0 || !T::SymbolMovies[s]) continue;
            const std::string file = T::SymbolMovies[s];
            // The texture name is what follows the first slash. Without a slash, find gives npos,
            // adding 1 wraps it to 0, and the whole name is used.
            const std::string name = file.substr(file.find('/') + 1);
            const bool alpha = !(s == T::SymbolGold || s == T::SymbolScroll);
            animations_[s].LoadVideo(folder + "Gfx/Symbols/" + file, name, alpha, 1, 0, 1000, -1);
        }
        break;
    }
    case 45: {
        static const char* const files[3] = {"aquaduct.bik", "torchL.bik", "torchR.bik"};
        for (int i = 0; i < 3; ++i) {
            const std::string path = folder + "Gfx/Reelplate/ReelplateAnim/" + files[i];
            plateMovies_[i] = OpenMovie(path, path, false);
            plateMovies_[i]->Play(true);
            plateMovies_[i]->Update();
        }
        break;
    }
    default:
        break;
    }
    loadProgress_ += 5;
}

// Continues the loading from progress 50, one case per call. Frame ranges here must cover the
// frames the update and drawing code can ask for.
void VideoSlotOrthelm::LoadFeatureAssets() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [this, draw](const std::string& name) {
        // Each name is noted so that UnloadTextures can release it later; a texture loaded past
        // this helper would have to be released separately.
        bonusTextures_.push_back(name);
        if (draw) draw->LoadTexture(name, "General");
    };
    const std::string folder = FileFolder;
    switch (loadProgress_) {
    case 50: {
        // AddChild below is given only a raw pointer while bonusGameInput_ owns the handler, so an
        // old handler must be taken out of the children before it is replaced.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        // The handler starts disabled, so it takes no clicks merely because loading has finished.
        handler->SetInputEnabled(false);
        // OnBonusInput compares the event's control name with this one and ignores others.
        handler->SetName(BonusInputName);
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        load(Bonus2("Treasure2MO.png"));
        load(Bonus2("Treasure1MO.png"));
        break;
    }
    case 55:
        for (const char* name :
             {"BonusBackground.jpg", "Angry1.jpg", "Angry2.jpg", "Angry3.jpg", "BonusPlateOverlay.png", "EyeBeams.png",
              "popup_bonus1.png", "tile_unopened.png", "tile_blank.png"})
            load(Bonus1(name));
        load(Bonus2("popup_bonus2.png"));
        break;
    case 60:
        // The range matches obeliskFrame_, which stops at 29.
        for (int f = 0; f <= 29; ++f) {
            load(Numbered(Bonus1("Anim/RiseLeft"), f, 2));
            load(Numbered(Bonus1("Anim/RiseRight"), f, 2));
        }
        for (int f = 1; f <= 9; ++f)
            load(Numbered(Bonus1("Anim/Staff"), f, 2));
        // Frame 13 is the end frame PickTile gives a stage tile.
        for (int f = 0; f <= 13; ++f)
            load(Numbered(Bonus1("Anim/TileBreak"), f, 2));
        break;
    case 65:
        // The eyes run from closed at 0 to frame 30, ten frames for each stage tile.
        for (int f = 0; f <= 30; ++f)
            load(Numbered(Bonus1("Anim/EyesOpen"), f, 2));
        for (int f = 0; f <= 60; ++f)
            load(Numbered(Bonus1("Anim/Key"), f, 2));
        load(Bonus1("Anim/EyesRed.png"));
        break;
    case 70: {
        // The fonts must exist before the text areas below, which are handed plain pointers to
        // them.
        tileFont_ = std::make_unique<VarnixBitmapFont>();
        tileFont_->LoadFromImage(folder + "Gfx/Fonts/Font_Tiles.png", 11, 11, '0', TileFontWidths);
        revealedFont_ = std::make_unique<VarnixBitmapFont>();
        revealedFont_->LoadFromImage(folder + "Gfx/Fonts/Font_Revealed.png", 11, 11, '0', TileFontWidths);
        meterFont_ = std::make_unique<VarnixBitmapFont>();
        meterFont_->LoadFromImage(folder + "Gfx/Fonts/Font_Meters.png", 10, 10, '0', MeterFontWidths);
        totalMeter_ = MakeText(65.0f, 701.5f, 160.0f, 27.0f, meterFont_.get(), totalMeterText_);
        multiplierMeter_ = MakeText(795.0f, 701.5f, 160.0f, 27.0f, meterFont_.get(), multiplierMeterText_);
        for (OrthelmElement& tile : tiles_) {
            tile.label =
                MakeText(tile.hitX * 1024.0f, tile.hitY * 768.0f, T::TileSize, T::TileSize, tileFont_.get(), "");
            // The label is created empty; this puts back the text and font that SetLabel stored on
            // the tile, so a deal made earlier shows correctly.
            SetLabel(tile, tile.labelText, tile.labelRevealedFont);
        }
        break;
    }
    case 75: {
        static const char* const files[3] = {"WildShake.bik", "WildTrigger1.bik", "WildTrigger2.bik"};
        std::unique_ptr<VarnixBinkVideo>* movies[3] = {&wildShakeMovie_, &wildMovie1_, &wildMovie2_};
        for (int i = 0; i < 3; ++i)
            *movies[i] = OpenMovie(folder + "Gfx/Symbols/Wild/" + files[i], files[i], false);
        for (int f = 0; f <= 49; ++f)
            load(Numbered(Gfx("Reelplate/DustAnim/Dust"), f, 2));
        for (int f = 0; f <= 59; ++f)
            load(Numbered(Gfx("Reelplate/WildOverlay/WildOverlay"), f, 2));
        break;
    }
    case 80:
        load(Bonus2("BonusPlate2.jpg"));
        for (int f = 0; f <= 59; ++f) {
            load(Numbered(Bonus2("TreasureAbove/Treasure_Above"), f, 2));
            load(Numbered(Bonus2("TreasureBelow/Treasure_Below"), f, 2));
        }
        // Only even numbers are loaded, since DrawPotBoard doubles mummyCounter_ to get the file
        // number. The last one, 142, belongs to counter 71.
        for (int f = 0; f <= 142; f += 2)
            load(Numbered(Bonus2("Anim/MummyAnim"), f, 5));
        break;
    case 85:
        for (OrthelmElement& pot : pots_) {
            const float cx = pot.centreX * 1024.0f;
            // The label is a fifth of the screen wide and centred on the pot: a centre of 0.5 is
            // pixel 512, so the box starts at 409.6.
            pot.label = MakeText(cx - 102.4f, pot.hitY * 768.0f, 204.8f, 70.0f, tileFont_.get(), "");
            SetLabel(pot, pot.labelText, pot.labelRevealedFont);
        }
        break;
    case 90:
        for (auto& movie : torchMovies_)
            movie = OpenMovie(folder + "Gfx/Bonus2/Torch/Torch.bik", folder + "Gfx/Bonus2/Torch/Torch.bik", true);
        break;
    case 95:
        load(Bonus1("popup_bonus1fail.png"));
        load(Bonus2("popup_bonus2fail.png"));
        break;
    default:
        break;
    }
    loadProgress_ += 5;
}

// Releases what the two loading functions made. The stored label and meter texts are kept, and a
// later load builds the text areas from them again.
void VideoSlotOrthelm::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        if (!reelOverlay_.empty()) draw->UnloadTexture(reelOverlay_);
        for (const std::string& name : bonusTextures_)
            draw->UnloadTexture(name);
    }
    // Without this, names would pile up over repeated loads and be released more than once.
    bonusTextures_.clear();
    // Labels and meters go before the fonts, because they were given plain pointers to them.
    for (OrthelmElement& tile : tiles_)
        tile.label.reset();
    for (OrthelmElement& pot : pots_)
        pot.label.reset();
    totalMeter_.reset();
    multiplierMeter_.reset();
    tileFont_.reset();
    revealedFont_.reset();
    meterFont_.reset();
    for (auto* movie : {&wildShakeMovie_, &wildMovie1_, &wildMovie2_})
        movie->reset();
    for (auto& movie : plateMovies_)
        movie.reset();
    for (auto& movie : torchMovies_)
        movie.reset();
}

// --- drawing ---------------------------------------------------------------------------------------------

namespace {

// A closed element shows no label, which keeps its value hidden although the text has been set
// since the deal.
void DrawLabel(const OrthelmElement& element, float periodMs, const Varnix2DDrawOptions* base) {
    if (!element.label || element.state == OrthelmElement::StateClosed) return;
    const float p = Progress(element.stateTime, periodMs);
    // Works on a copy, so the caller's options stay unchanged for the next element, and multiplies
    // into it, so a board that is itself fading fades its labels too.
    Varnix2DDrawOptions options = base ? *base : Varnix2DDrawOptions();
    // A revealed element's value fades in at full size, while a picked one grows from nothing: 300
    // ms into a 600 ms period it is at half its scale.
    if (element.state == OrthelmElement::StateRevealed)
        options.alpha *= p;
    else
        options.scale *= p;
    element.label->Draw(&options);
}

} // namespace

void VideoSlotOrthelm::DrawBonusGameScreen() {
    if (board_ == BoardStatue)
        DrawStatueBoard();
    else
        DrawPotBoard(nullptr);
    RegisterBonusControls();
}

void VideoSlotOrthelm::RegisterBonusControls() {
    if (!ControlRegistry::IsCollecting() || !bonusRunning_ || Insta()) return;
    // A board's introduction and the game's end go on at a click anywhere; while picking, each tile
    // or pot still closed.
    const bool statue = board_ == BoardStatue;
    // Like the hit rectangles, this is in fractions of the screen.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (subState_) {
    case SubIntroPopUp:
        ControlRegistry::Register(this, statue ? "Tiles introduction" : "Pots introduction", wholeScreen,
                                  statue ? Bonus1("popup_bonus1.png") : Bonus2("popup_bonus2.png"));
        break;
    case SubPicking: {
        const OrthelmElement* elements = statue ? tiles_ : pots_;
        const int count = statue ? T::TileCount : T::PotCount;
        for (int i = 0; i < count; ++i) {
            const OrthelmElement& e = elements[i];
            // The same test as in UpdateHover, so only elements that a click could pick are
            // registered.
            if (e.state != OrthelmElement::StateClosed) continue;
            const std::string texture =
                statue
                    ? Bonus1("tile_unopened.png")
                    : Numbered(Bonus2(i < 4 ? "TreasureAbove/Treasure_Above" : "TreasureBelow/Treasure_Below"), 0, 2);
            // The names count from 1, so index 0 is registered as "Tile 1" or "Pot 1".
            ControlRegistry::Register(this, (statue ? "Tile " : "Pot ") + std::to_string(i + 1),
                                      VarnixRect{e.hitX, e.hitY, e.hitW, e.hitH}, texture);
        }
        break;
    }
    case SubEndPopUp:
        ControlRegistry::Register(this, "End", wholeScreen,
                                  statue ? Bonus1("popup_bonus1fail.png") : Bonus2("popup_bonus2fail.png"));
        break;
    default:
        break;
    }
}

// Draws from back to front, so the order of the calls decides what covers what: background, angry
// pictures, plate, tiles, eyes, obelisks, beams, staff, and the pop-ups last.
void VideoSlotOrthelm::DrawStatueBoard() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const float cx = 0.5f;
    const float cy = 0.5f;
    draw->DrawImage(Bonus1("BonusBackground.jpg"), cx, cy);
    if (stagesReached_ > 0) {
        // Earlier stages are drawn solid and only the newest fades in over them. At two stages,
        // Angry1 is solid while Angry2 fades in for 800 ms after stageTime_.
        for (int n = 1; n < stagesReached_ && n <= 3; ++n)
            draw->DrawImage(Bonus1("Angry" + std::to_string(n) + ".jpg"), cx, 185.0f / 768.0f);
        Varnix2DDrawOptions fade;
        fade.alpha = Progress(stageTime_, 800.0f);
        draw->DrawImage(Bonus1("Angry" + std::to_string(std::min(stagesReached_, 3)) + ".jpg"), cx, 185.0f / 768.0f,
                        &fade);
        // Once the key has been found, the plain background is faded over the angry picture. If no
        // stage tile was opened there is nothing to cover, so the whole block is skipped.
        if (subState_ == SubObelisks) {
            Varnix2DDrawOptions calm;
            calm.alpha = Progress(tickTime_, 300.0f);
            draw->DrawImage(Bonus1("BonusBackground.jpg"), cx, cy, &calm);
        }
    }
    draw->DrawImage(Bonus1("BonusPlateOverlay.png"), cx, cy);
    if (multiplierMeter_) multiplierMeter_->Draw(nullptr);
    if (totalMeter_) totalMeter_->Draw(nullptr);
    for (int i = 0; i < T::TileCount; ++i) {
        const OrthelmElement& tile = tiles_[i];
        // Drawn first, so the tile's own picture lies on top of it.
        if (i == hovered_) draw->DrawImage(Bonus1("tile_blank.png"), tile.centreX, tile.centreY);
        if (tile.state == OrthelmElement::StateClosed) {
            draw->DrawImage(Bonus1("tile_unopened.png"), tile.centreX, tile.centreY);
        } else {
            draw->DrawImage(Numbered(Bonus1("Anim/TileBreak"), tile.frame, 2), tile.centreX, tile.centreY);
            // The key appears only on its own opened tile. keyFrame_ counts up while the key is
            // being found, is 0 when a lost board is revealed, and is -1 otherwise.
            if (tile.kind == OrthelmElement::KindKey && keyFrame_ >= 0)
                draw->DrawImage(Numbered(Bonus1("Anim/Key"), keyFrame_, 2), tile.centreX, tile.centreY);
        }
        DrawLabel(tile, 600.0f, nullptr);
    }
    draw->DrawImage(Numbered(Bonus1("Anim/EyesOpen"), eyeFrame_, 2), cx, 133.0f / 768.0f);
    // The red eyes share stageTime_ and the 800 ms with the third angry picture, so both come in
    // together.
    if (stagesReached_ >= 3) {
        Varnix2DDrawOptions red;
        red.alpha = Progress(stageTime_, 800.0f);
        draw->DrawImage(Bonus1("Anim/EyesRed.png"), cx, 133.0f / 768.0f, &red);
    }
    draw->DrawImage(Numbered(Bonus1("Anim/RiseLeft"), obeliskFrame_, 2), 40.0f / 1024.0f, 349.0f / 768.0f);
    draw->DrawImage(Numbered(Bonus1("Anim/RiseRight"), obeliskFrame_, 2), 984.0f / 1024.0f, 349.0f / 768.0f);
    if (beamProgress_ > 0.0f)
        draw->DrawImageRegion(Bonus1("EyeBeams.png"), 0.0f, 42.0f / 768.0f, 1.0f, 460.0f * beamProgress_ / 768.0f, 0.0f,
                              0.0f, 1.0f, beamProgress_);
    // The staff pictures start at 1 and stop at 9, so nothing is drawn at obelisk frame 0, frame 4
    // uses picture 4, and frame 20 stays on picture 9.
    if (obeliskFrame_ > 0)
        draw->DrawImage(Numbered(Bonus1("Anim/Staff"), std::min(obeliskFrame_, 9), 2), 596.0f / 1024.0f,
                        598.0f / 768.0f);
    if (subState_ == SubIntroPopUp) draw->DrawImage(Bonus1("popup_bonus1.png"), cx, cy);
    if (subState_ == SubEndPopUp) draw->DrawImage(Bonus1("popup_bonus1fail.png"), cx, cy);
    // The whole pot board is laid over this one with rising alpha. board_ is still BoardStatue
    // here, so DrawPotBoard leaves out its own pop-ups.
    if (subState_ == SubCrossFade) {
        Varnix2DDrawOptions fade;
        fade.alpha = Progress(tickTime_, 800.0f);
        DrawPotBoard(&fade);
    }
}

// The options are null when the pots are the current board and carry the alpha during the
// cross-fade. They have to be passed on to each part that should fade with the board.
void VideoSlotOrthelm::DrawPotBoard(const Varnix2DDrawOptions* options) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImage(Bonus2("BonusPlate2.jpg"), 0.5f, 0.5f, options);
    for (int t = 0; t < 12; ++t)
        if (torchMovies_[t])
            torchMovies_[t]->Draw(T::TorchPlaces[t][0] / 1024.0f, T::TorchPlaces[t][1] / 768.0f, options);
    if (multiplierMeter_) multiplierMeter_->Draw(options);
    if (totalMeter_) totalMeter_->Draw(options);
    for (int i = 0; i < T::PotCount; ++i) {
        const OrthelmElement& pot = pots_[i];
        const bool top = i < 4;
        // Unlike on the statue board, the hover picture replaces the pot's own, and only while the
        // pot is unbroken. The first four pots use the other set of pictures.
        if (i == hovered_ && pot.frame == 0)
            draw->DrawImage(Bonus2(top ? "Treasure2MO.png" : "Treasure1MO.png"), pot.centreX, pot.centreY, options);
        else
            draw->DrawImage(
                Numbered(Bonus2(top ? "TreasureAbove/Treasure_Above" : "TreasureBelow/Treasure_Below"), pot.frame, 2),
                pot.centreX, pot.centreY, options);
        DrawLabel(pot, 800.0f, options);
    }
    // Counter 41, one of the resting points in UpdatePotStage, shows MummyAnim00082.png.
    draw->DrawImage(Numbered(Bonus2("Anim/MummyAnim"), 2 * mummyCounter_, 5), 0.5f, 176.0f / 768.0f, options);
    if (board_ == BoardPots && subState_ == SubIntroPopUp)
        draw->DrawImage(Bonus2("popup_bonus2.png"), 0.5f, 0.5f, options);
    if (board_ == BoardPots && subState_ == SubEndPopUp) draw->DrawImage(Bonus2("popup_bonus2fail.png"), 0.5f, 0.5f);
}
