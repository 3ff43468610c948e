// VideoSlotTalvessin: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Talvessin/VideoSlotTalvessin.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotTalvessinTables;

namespace {

constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle; // 18

// For movies and fonts, which are opened by file path. Textures are named under ImageFolder or
// BonusImageFolder instead, and the two kinds of path must not be mixed.
std::string File(const std::string& name) {
    return std::string(VideoSlotTalvessin::FileFolder) + name;
}

// The glyphs run from '0' at one common width: the ten digits and then ':', the character after
// '9', which the multiplier texts end with. Other characters have no glyph here.
std::unique_ptr<VarnixBitmapFont> LoadFont(const std::string& image) {
    static const int widths[T::FontGlyphs] = {T::FontGlyphWidth, T::FontGlyphWidth, T::FontGlyphWidth,
                                              T::FontGlyphWidth, T::FontGlyphWidth, T::FontGlyphWidth,
                                              T::FontGlyphWidth, T::FontGlyphWidth, T::FontGlyphWidth,
                                              T::FontGlyphWidth, T::FontGlyphWidth};
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(File("Fonts/" + image), T::FontGlyphs, T::FontGlyphs, '0', widths);
    return font;
}

// A text area on a rectangle of the 1024 x 768 basis, centred both ways, empty.
std::unique_ptr<VarnixTextArea> MakeText(const float* r, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth, r[3] / PixelBasisHeight);
    area->SetFont(font);
    area->SetAlignment(CentreMiddle);
    area->SetText(std::string());
    return area;
}

// The texture name is what the movie's picture is known by, so each movie open at the same time
// gets one of its own.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& name, const std::string& texture, bool alpha) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(File("Gfx/Bonus/" + name), texture, alpha);
    return movie;
}

// The bonus images of one loading stage (60 and 65), full names.
std::vector<std::string> BonusStageTextures(int stage) {
    // The list stays empty for a stage other than these two. Loading and unloading both read it,
    // so an image added here is also released.
    std::vector<std::string> names;
    if (stage == 60) {
        for (int k = 1; k <= T::BeakerCount; ++k)
            names.push_back(VideoSlotTalvessin::BonusImage("Add" + FormatTwoDigits(k) + ".png"));
        names.push_back(VideoSlotTalvessin::BonusImage("BonusIntro.jpg"));
    } else if (stage == 65) {
        for (const char* name : {"BonusOverlay.png", "BonusPlate.jpg", "Instructions.png", "SelectBeaker.png"})
            names.push_back(VideoSlotTalvessin::BonusImage(name));
    }
    return names;
}

} // namespace

std::string VideoSlotTalvessin::BonusImage(const std::string& name) {
    return std::string(BonusImageFolder) + name;
}

// Joins both stages for the release: five highlights, the introduction and the four images of
// stage 65, ten names in all.
std::vector<std::string> VideoSlotTalvessin::BonusTextureNames() {
    std::vector<std::string> names = BonusStageTextures(60);
    for (const std::string& name : BonusStageTextures(65))
        names.push_back(name);
    return names;
}

// The order matters: stage 45 takes the first BoltCount names as bolts and the two after them as
// overlay frames.
std::vector<std::string> VideoSlotTalvessin::ReelEffectTextureNames() {
    std::vector<std::string> names;
    for (int k = 1; k <= T::BoltCount; ++k)
        names.push_back(std::string(ImageFolder) + "Bolt" + FormatTwoDigits(k) + ".png");
    for (int k = 1; k <= 2; ++k)
        names.push_back(std::string(ImageFolder) + "ReelOverlay" + FormatTwoDigits(k) + ".png");
    return names;
}

void VideoSlotTalvessin::LoadStep() {
    // The engine's own stages come first. This branch returns before the step at the end, so
    // progress below 25 is left to the engine's LoadStep.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // The symbol number indexes the animation, the movie file and the texture name alike, so the
    // three tables must keep the same order.
    auto loadAnimations = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(File(std::string("Gfx/Symbols/") + T::SymbolMovies[s] + ".bik"),
                                     T::SymbolMovieTextures[s], false, SpriteAnimationLoop, 0, 1000, 0);
    };
    switch (loadProgress_) {
    case 25:
        // The reel plate, the eleven symbols, three pages and the overlays.
        LoadReelArt(
            ImageFolder, T::SymbolCount, [](int s) { return std::string(T::SymbolImages[s]); }, "Payglass");
        break;
    case 30:
        // The symbol movies are spread over three stages so that no single frame has to open them
        // all.
        loadAnimations({T::SymbolBonus, T::SymbolBrain, T::SymbolFrankie});
        break;
    case 35:
        loadAnimations({T::SymbolIgor, T::SymbolMadScientist, T::SymbolMouse});
        break;
    case 40:
        loadAnimations({T::SymbolFly, T::SymbolVandegraff, T::SymbolWild, T::SymbolScatter});
        // The movie just loaded shows multiplier 1, so its loop start and the recorded multiplier
        // are set with it. The two must change together whenever another Wild movie is loaded.
        animations_[T::SymbolWild].SetLoopStartFrame(T::WildMovieFirstLoopStart);
        wildMovieMultiplier_ = 1;
        break;
    case 45: {
        const std::vector<std::string> names = ReelEffectTextureNames();
        for (int k = 0; k < T::BoltCount; ++k)
            boltTextures_[k] = names[static_cast<size_t>(k)];
        for (int k = 0; k < 2; ++k)
            reelOverlayTextures_[k] = names[static_cast<size_t>(T::BoltCount + k)];
        for (const std::string& name : names)
            LoadNamedTexture(name);
        break;
    }
    case 50: {
        // The bonus panel fills the engine's bonus-game input group, which the engine enables by
        // phase and deletes with its controls.
        DropChild(bonusGameInput_);
        // The old panel has left the child list by now, because the assignment below destroys it
        // and the list would otherwise keep a dead pointer.
        auto handler = std::make_unique<VarnixUserInputHandler>();
        // The callback is static and gets the machine as its context, so the panel must not
        // outlive the machine.
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // The child list gets the plain pointer while bonusGameInput_ takes ownership. This has to
        // come before the move, which leaves handler empty.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        bonusFont_ = LoadFont("Font_Bonus.png");
        revealedFont_ = LoadFont("Font_Revealed.png");
        break;
    }
    case 55:
        // The areas are given plain pointers to fonts owned by the machine, so stage 50 must have
        // run first. For the beaker values the font is only a start, as DrawBeakerValue sets it at
        // each draw.
        moneyTotalText_ = MakeText(T::MoneyTotalRect, bonusFont_.get());
        multiplierTotalText_ = MakeText(T::MultiplierTotalRect, bonusFont_.get());
        for (int b = 0; b < T::BeakerCount; ++b)
            beakerValueTexts_[b] = MakeText(T::BeakerValueRects[b], bonusFont_.get());
        bonusWinText_ = MakeText(T::BonusWinRect, bonusFont_.get());
        break;
    case 60:
        // The members hold the names used for drawing and the loop below loads the images. Both go
        // through BonusImage and must spell a name alike, or the drawing asks for an image that
        // was not loaded.
        for (int k = 0; k < T::BeakerCount; ++k)
            beakerHighlightTextures_[k] = BonusImage("Add" + FormatTwoDigits(k + 1) + ".png");
        bonusIntroTexture_ = BonusImage("BonusIntro.jpg");
        for (const std::string& name : BonusStageTextures(60))
            LoadNamedTexture(name);
        break;
    case 65:
        bonusOverlayTexture_ = BonusImage("BonusOverlay.png");
        bonusPlateTexture_ = BonusImage("BonusPlate.jpg");
        instructionsTexture_ = BonusImage("Instructions.png");
        selectBeakerTexture_ = BonusImage("SelectBeaker.png");
        for (const std::string& name : BonusStageTextures(65))
            LoadNamedTexture(name);
        break;
    case 70:
        burnerMovie_ = OpenMovie("Burner.bik", "BurnerBink", true);
        leverMovie_ = OpenMovie("Lever.bik", "LeverBink", true);
        break;
    case 75:
        // Files count from 1 and textures from 0: k = 0 opens Mix01.bik as MixBink0.
        for (int k = 0; k < T::MixCount; ++k)
            mixMovies_[k] = OpenMovie("Mix" + FormatTwoDigits(k + 1) + ".bik", "MixBink" + std::to_string(k), false);
        break;
    case 80:
        voltageMovie_ = OpenMovie("Voltage.bik", "VoltageBink", false);
        break;
    case 85:
        // One drip movie for each beaker, indexed like the beakers, since the drawing picks it by
        // the selected one.
        for (int b = 0; b < T::BeakerCount; ++b)
            dripMovies_[b] = OpenMovie(T::DripMovies[b], T::DripTextures[b], false);
        explosionMovie_ = OpenMovie("Explosion.bik", "ExplosionBink", false);
        break;
    default:
        // 90 and 95 load nothing.
        break;
    }
    // One stage is done per call, and steps of 5 are what makes the progress meet every case
    // label. From 25 it takes 15 calls to reach 100, after which a call loads nothing.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotTalvessin::DestroyControls() {
    // The engine's controls first: the bonus panel goes with its feature group.
    VideoSlotMachine::DestroyControls();
}

void VideoSlotTalvessin::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // Back to 0, no Wild movie loaded, so that the record does not claim a movie that is gone.
    // Stage 40 sets it to 1 again on the next load.
    wildMovieMultiplier_ = 0;
    for (const std::string& name : ReelEffectTextureNames())
        UnloadNamedTexture(name);
    // The bonus's fonts, texts and movies, then its images.
    bonusFont_.reset();
    revealedFont_.reset();
    moneyTotalText_.reset();
    multiplierTotalText_.reset();
    bonusWinText_.reset();
    for (auto& area : beakerValueTexts_)
        area.reset();
    // Resetting an empty pointer does nothing, so a release after a load that stopped midway
    // passes over the movies never opened. The drawing helpers skip the empty pointers afterwards.
    burnerMovie_.reset();
    leverMovie_.reset();
    voltageMovie_.reset();
    explosionMovie_.reset();
    for (auto& movie : mixMovies_)
        movie.reset();
    for (auto& movie : dripMovies_)
        movie.reset();
    // The names come from the same lists the stages loaded from, not from the texture members,
    // which keep their strings.
    for (const std::string& name : BonusTextureNames())
        UnloadNamedTexture(name);
}
