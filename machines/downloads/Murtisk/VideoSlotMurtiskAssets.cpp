// VideoSlotMurtisk: the staged loading of the reel screen and the two bonus screens, the sounds,
// and their release.
#include "machines/downloads/Murtisk/VideoSlotMurtisk.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixAlphaChannelMap.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <cstdio>
#include <string>

namespace T = VideoSlotMurtiskTables;

namespace {

// The digit fonts' glyph widths (pixels of their sheets).
constexpr int BottomFontWidths[11] = {22, 14, 22, 22, 24, 22, 22, 22, 22, 22, 10};
// Shared by the timer and end fonts of Speed Pour and the four Foo Foo fonts, so those sheets need
// one glyph layout. LoadFromImage gets a bare pointer, so the glyph count passed beside it must
// not exceed the array's length: 10 here, 11 for the table above.
constexpr int DigitFontWidths[10] = {30, 20, 30, 30, 32, 30, 30, 30, 30, 30};

// The font sheets are named by this full path, not by TextureFolder as the other images are.
// GobletFront.png is loaded through it as well, and DrawFooFoo spells the same path out, so a
// change here has to be made there too.
const std::string FontFolder = "Slots/Downloads/Downloads08/Murtisk/Gfx/";

// The movie comes back opened but not started. Nothing here reports whether Open worked, which is
// why DrawFooFoo tests IsOpen before it plays one.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture, bool alpha) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(VideoSlotMurtisk::FileFolder) + "Gfx/" + file, texture, alpha);
    return movie;
}

// The box is placed by its top left corner, in fractions of the screen. The font is passed as a
// raw pointer and stays owned by the machine, so it must exist before the text and outlive it.
std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font, int alignment) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(x, y, w, h);
    text->SetFont(font);
    text->SetAlignment(alignment);
    text->SetText("0");
    return text;
}

std::unique_ptr<VarnixBitmapFont> MakeFont(const std::string& image, int glyphs, const int* widths) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(FontFolder + image, glyphs, glyphs, '0', widths);
    return font;
}

// Used for the music and the bar ambience, which need a volume group; the short sounds go through
// VarnixSample::OpenEffect instead.
std::unique_ptr<VarnixSample> OpenStream(const std::string& path, SoundVolumeGroup group) {
    auto sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(path, group);
    return sample;
}

VarnixPoint RectCentre(const VarnixRect& r) {
    return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

} // namespace

// Does one slice of the loading per call. The base class handles progress below 25, this method 25
// to 45, and LoadBonusAssets 50 upwards. The cases match exact values, so the base steps have to
// arrive at exactly 25: at 27, for example, no case would match and the reel plate would be
// skipped.
void VideoSlotMurtisk::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadBonusAssets();
        return;
    }
    const std::string gfx = TextureFolder;
    auto movie = [this](int s) {
        // A null file name marks a symbol without a movie, whose animation is left as it is.
        if (!T::SymbolMovieFiles[s]) return;
        const uint32_t hold = (s == T::SymbolScatter || s == T::SymbolFooFoo) ? 1000 : 0;
        animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolMovieFiles[s] + ".bik",
                                 T::SymbolMovieTextures[s], T::SymbolMovieHasAlpha[s], SpriteAnimationLoop, hold, 1000,
                                 -1);
        // Later rounds of the wild's movie begin at frame 47, so the frames before it serve as a
        // lead-in.
        if (s == T::SymbolWild) animations_[s].SetLoopStartFrame(47);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "Reelplate.jpg";
        // Without a draw manager the step still counts as done: the plate's name is kept, but the
        // names and textures below are skipped.
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
            draw->LoadTexture(reelPlate_, "General");
            for (int s = 0; s < T::SymbolCount; ++s) {
                textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolImages[s];
                draw->LoadTexture(textureNames_[TexSymbolFirst + s], "General");
            }
            // Two limits apply, the machine's own page count and the three pages handled here.
            // With payChartPages_ at 2, Payglass1.jpg and Payglass2.jpg are loaded; at 5, loading
            // stops after Payglass3.jpg.
            for (int page = 0; page < payChartPages_ && page < 3; ++page) {
                textureNames_[TexPayChartFirst + page] = gfx + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
                draw->LoadTexture(textureNames_[TexPayChartFirst + page], "General");
            }
            textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayL.png";
            textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayR.png";
            draw->LoadTexture(textureNames_[TexOverlayFirst], "General");
            draw->LoadTexture(textureNames_[TexOverlayFirst + 1], "General");
        }
        break;
    case 30:
        movie(T::SymbolDarkBeer);
        movie(T::SymbolLightBeer);
        break;
    case 35:
        for (int s : {T::SymbolPaleBeer, T::SymbolPints, T::SymbolStoutBeer, T::SymbolWine})
            movie(s);
        break;
    case 40:
        for (int s : {T::SymbolScatter, T::SymbolSpeedPour, T::SymbolFooFoo, T::SymbolWild})
            movie(s);
        break;
    // Progress 45 has no work of its own and just moves on to 50, where the bonus loading starts.
    default:
        break;
    }
    // Runs after the switch whatever the case, so a step that finds nothing to load still moves
    // on; without it the loader would repeat one step for good.
    loadProgress_ += 5;
}

// Continues LoadStep from 50 to 95 in slices of five. Textures loaded through the local `load` are
// noted in bonusTextures_, the list UnloadBonusTextures works from; a bonus texture loaded past it
// would not be unloaded there.
void VideoSlotMurtisk::LoadBonusAssets() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [this, draw](const std::string& name) {
        // Noted before the test for a draw manager, so the list may hold names for which nothing
        // was loaded.
        bonusTextures_.push_back(name);
        if (draw) draw->LoadTexture(name, "General");
    };
    const std::string pour = std::string(TextureFolder) + "SpeedPour/";
    const std::string foo = std::string(TextureFolder) + "FooFooBonus/";
    switch (loadProgress_) {
    case 50: {
        // The old handler leaves the children before the assignment below replaces it, so that no
        // child pointer to a destroyed object remains. AddChild gets a raw pointer, and ownership
        // stays with bonusGameInput_.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetName("SecondScreenBonusInputHandler");
        handler->SetCallback(this, BonusInputCallback);
        // Input starts switched off, because the bonus is still being loaded at this point.
        handler->SetInputEnabled(false);
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        // The fonts come before the texts of this step, because MakeText passes on the font
        // pointer held at that moment; the other way round, the texts would get a null or outdated
        // one.
        bottomFont_ = MakeFont("SpeedPour/BottomFont.png", 11, BottomFontWidths);
        timerFont_ = MakeFont("SpeedPour/TimerFont.png", 10, DigitFontWidths);
        endFont_ = MakeFont("SpeedPour/SPEndFont.png", 10, DigitFontWidths);
        secondsText_ =
            MakeText(0.871094f, 0.0377604f, 0.0820312f, 0.0703125f, timerFont_.get(), TextAlignLeft | TextAlignMiddle);
        finalWinText_ =
            MakeText(0.0f, 0.325521f, 0.777344f, 0.138021f, endFont_.get(), TextAlignCentre | TextAlignMiddle);
        for (int k = 0; k < T::BeerCount; ++k) {
            // MugPoint is taken as the centre of the text, so half the box size comes off to get
            // the corner: a centre x of 0.5 gives a left edge of about 0.45117.
            const VarnixPoint at = T::MugPoint(k);
            beerTexts_[k] = MakeText(at.x - 0.0976562f / 2.0f, at.y - 0.0598958f / 2.0f, 0.0976562f, 0.0598958f,
                                     bottomFont_.get(), TextAlignCentre | TextAlignMiddle);
        }
        totalBetText_ = MakeText(0.742188f, 0.916667f, 0.0976562f, 0.0598958f, bottomFont_.get(),
                                 TextAlignCentre | TextAlignMiddle);
        pourWinText_ =
            MakeText(0.833984f, 0.916667f, 0.161133f, 0.0598958f, bottomFont_.get(), TextAlignCentre | TextAlignMiddle);
        break;
    }
    case 55:
        waitMovie_ = OpenMovie("SpeedPour/BartenderWaits.bik", "BartenderWaitsBink", false);
        for (int n = 0; n < T::TapCount; ++n) {
            // File and texture names count the taps from 1, the arrays from 0: startMovies_[0]
            // opens SpeedPour1Start.bik under the texture name StartPourBink1.
            const std::string tap = std::to_string(n + 1);
            startMovies_[n] = OpenMovie("SpeedPour/SpeedPour" + tap + "Start.bik", "StartPourBink" + tap, false);
            midMovies_[n] = OpenMovie("SpeedPour/SpeedPour" + tap + "Mid.bik", "MidPourBink" + tap, false);
        }
        break;
    case 60:
        for (int n = 0; n < T::TapCount; ++n) {
            const std::string tap = std::to_string(n + 1);
            endMovies_[n] = OpenMovie("SpeedPour/SpeedPour" + tap + "End.bik", "EndPourBink" + tap, false);
            load(pour + "TapHandle" + tap + "MO.png");
        }
        break;
    case 65:
        load(pour + "SPTotal.png");
        for (int n = 1; n <= T::MugKinds; ++n)
            load(pour + "EndMug" + std::to_string(n) + ".png");
        load(pour + "TimerBox.png");
        load(pour + "SpeedPourEnd.jpg");
        break;
    case 70: {
        fooBottomFont_ = MakeFont("FooFooBonus/FooFooBottomFont.png", 10, DigitFontWidths);
        fooTotalFont_ = MakeFont("FooFooBonus/FooFooTotalFont.png", 10, DigitFontWidths);
        fooFont_ = MakeFont("FooFooBonus/FooFooFont.png", 10, DigitFontWidths);
        fooGreyFont_ = MakeFont("FooFooBonus/FooFooFontGrey.png", 10, DigitFontWidths);
        static const float barX[6] = {0.0117188f, 0.175781f, 0.342773f, 0.515625f, 0.676758f, 0.863281f};
        for (int i = 0; i < 6; ++i)
            barTexts_[i] =
                MakeText(barX[i], 0.9375f, 0.125f, 0.0520833f, fooBottomFont_.get(), TextAlignCentre | TextAlignMiddle);
        // One counter runs through the four loops below, so optionTexts_ holds bottles, fruits,
        // decorations and effects in that order. DrawFooFoo finds a stage's first text by adding
        // up the counts before it; a changed order would put prizes on the wrong pictures.
        int k = 0;
        auto optionText = [this, &k](const VarnixRect& rect) {
            // A box of 0.1 by 0.06 is centred on the option: a rectangle centred at 0.3, 0.4 gets
            // its text box from 0.25, 0.37.
            const VarnixPoint at = RectCentre(rect);
            optionTexts_[k++] =
                MakeText(at.x - 0.05f, at.y - 0.03f, 0.1f, 0.06f, fooFont_.get(), TextAlignCentre | TextAlignMiddle);
        };
        for (const VarnixRect& rect : T::BottleRects)
            optionText(rect);
        for (const VarnixRect& rect : T::FruitRects)
            optionText(rect);
        for (const VarnixRect& rect : T::DecorationRects)
            optionText(rect);
        for (const VarnixRect& rect : T::EffectRects)
            optionText(rect);
        fooTotalText_ = MakeText(0.25f, 0.6f, 0.5f, 0.1f, fooTotalFont_.get(), TextAlignCentre | TextAlignMiddle);
        for (const char* back : {"foofooBottlesBack.jpg", "foofooFruitBack.jpg", "foofooDecorBack.jpg",
                                 "foofooEffectBack.jpg", "AssemblyScreen/foofooAssemblyBack.jpg"})
            load(foo + back);
        break;
    }
    case 75:
        // DrawFooFoo shows the MO picture of a bottle under the mouse and the OC picture once it
        // is picked. The other stages use their one highlight for both, so they have no second
        // set.
        for (int n = 1; n <= T::BottleCount; ++n) {
            load(foo + "BottleMO" + std::to_string(n) + ".jpg");
            load(foo + "BottleOC" + std::to_string(n) + ".png");
        }
        for (const char* fruit : T::FruitNames)
            load(foo + fruit + "MO.jpg");
        break;
    case 80:
        for (const char* decoration : T::DecorationNames)
            load(foo + decoration + "MO.jpg");
        for (const char* effect : T::EffectHighlights)
            load(foo + effect);
        for (const char* header :
             {"SelectBottles.png", "SelectFruit.png", "SelectFruit2.png", "SelectDecor.png", "SelectEffect.png"})
            load(foo + header);
        // Entry 0 is drawn when the fruit was the first pick and entry 1 when it was the second,
        // so a fruit needs both.
        for (const auto& images : T::FruitPlacedImages) {
            load(foo + "AssemblyScreen/" + images[0]);
            load(foo + "AssemblyScreen/" + images[1]);
        }
        break;
    case 85:
        for (const char* decoration : T::DecorationNames)
            load(foo + "AssemblyScreen/" + decoration + ".png");
        // Still pictures for two effects: DrawFooFoo puts a movie over the sparklers and draws the
        // other one alone.
        load(foo + "AssemblyScreen/foofooSparkler/Sparklers.png");
        load(foo + "AssemblyScreen/GloStick.png");
        break;
    case 90:
        load(foo + "FactorMeterFillBar.png");
        // Levels count from 1 and frames from 0 in these names, so meter level 0 starts with
        // FactorMeter01.00.jpg. DrawFooFoo rebuilds the names from meterLevel_ + 1 and
        // sparkleFrame_, and both sides must keep the two-digit form.
        for (int level = 1; level <= T::MeterLevels; ++level)
            for (int frame = 0; frame < T::MeterSparkleFrames; ++frame) {
                // With two-digit numbers the name takes 47 characters and a terminator, which
                // fits.
                char name[64];
                std::snprintf(name, sizeof(name), "AssemblyScreen/FactorMeter/FactorMeter%02d.%02d.jpg", level, frame);
                load(foo + name);
            }
        break;
    case 95:
        // DrawFooFoo depends on this order: movie 0 belongs to effect 0, movie 1 to effect 2 and
        // movie 2 to effect 3. Effect 1 has no movie.
        effectMovies_[0] = OpenMovie("FooFooBonus/SparklesWAlpha.bik", "FooFooSparklersBink", true);
        effectMovies_[1] = OpenMovie("FooFooBonus/foofooFire.bik", "FooFooFireBink", true);
        effectMovies_[2] = OpenMovie("FooFooBonus/foofooBubbles.bik", "FooFooBubblesBink", true);
        load(FontFolder + "FooFooBonus/GobletFront.png");
        // Frame index 0 is file foofooFill.01.png. The name is kept for drawing and tinting, and
        // the alpha map read from the same file is kept because TintDrinkLayers passes it along
        // when it recolours the frame.
        for (int frame = 0; frame < T::DrinkFrames; ++frame) {
            char name[64];
            std::snprintf(name, sizeof(name), "AssemblyScreen/foofooFill/foofooFill.%02d.png", frame + 1);
            drinkFrames_[frame] = foo + name;
            load(drinkFrames_[frame]);
            drinkAlpha_[frame] = std::make_unique<VarnixAlphaChannelMap>();
            drinkAlpha_[frame]->LoadAlphaChannelData(drinkFrames_[frame]);
        }
        load(foo + "AssemblyScreen/foofooCongrats.png");
        load(foo + "Plus1Pick.png");
        load(foo + "Plus1PickGrey.png");
        break;
    default:
        break;
    }
    // The step at 95 brings loadProgress_ to 100.
    loadProgress_ += 5;
}

// Opens the base machine's sounds, then those of both bonuses. Numbered files count from 1 and the
// arrays from 0, so meterSounds_[0] holds MurtiskMeter1.ogg.
void VideoSlotMurtisk::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 3; ++n) {
        fooTrigSounds_[n] = VarnixSample::OpenEffect(Sound("MurtiskFooFooBonusTrig" + std::to_string(n + 1) + ".ogg"));
        pourTrigSounds_[n] =
            VarnixSample::OpenEffect(Sound("MurtiskSpeedPourBonusTrig" + std::to_string(n + 1) + ".ogg"));
    }
    // Speed Pour.
    pourMusic_ = OpenStream(Sound("Bonus/MurtiskSpeedPourBonusMusic.ogg"), SoundGroupMusic);
    barAmbience_ = OpenStream(Sound("Bonus/MurtiskBarAmb.ogg"), SoundGroupAmbient);
    mouseOverSound_ = VarnixSample::OpenEffect(Sound("Bonus/MurtiskMouseOver.ogg"));
    pourStartSound_ = VarnixSample::OpenEffect(Sound("Bonus/SpeedPour/MurtiskPourStart.ogg"));
    for (int n = 0; n < 4; ++n)
        pourMidSounds_[n] =
            VarnixSample::OpenEffect(Sound("Bonus/SpeedPour/MurtiskPourMid" + std::to_string(n + 1) + ".ogg"));
    pourEndSound_ = VarnixSample::OpenEffect(Sound("Bonus/SpeedPour/MurtiskPourEnd.ogg"));
    completeBeerSound_ = VarnixSample::OpenEffect(Sound("Bonus/SpeedPour/MurtiskCompleteBeer.ogg"));
    completePourSound_ = VarnixSample::OpenEffect(Sound("Bonus/SpeedPour/MurtiskCompleteSpeedPourBonus.ogg"));
    clockTickSound_ = VarnixSample::OpenEffect(Sound("Bonus/SpeedPour/MurtiskClockTick.ogg"));
    timesUpSound_ = VarnixSample::OpenEffect(Sound("Bonus/SpeedPour/MurtiskTimesUp.ogg"));
    // Foo Foo.
    fooMusic_ = OpenStream(Sound("Bonus/MurtiskFooFooBonusMusic.ogg"), SoundGroupMusic);
    // PlayTierSound chooses among these five by the size of a prize, with the highest tier at
    // index 4.
    for (int n = 0; n < 5; ++n)
        creditsSounds_[n] =
            VarnixSample::OpenEffect(Sound("Bonus/FooFoo/MurtiskCredits" + std::to_string(n + 1) + ".ogg"));
    // Indexed by meter level in UpdateMeterLevel, which plays none for the top level.
    for (int n = 0; n < 10; ++n)
        meterSounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/FooFoo/MurtiskMeter" + std::to_string(n + 1) + ".ogg"));
    for (int n = 0; n < 3; ++n)
        pourLevelSounds_[n] =
            VarnixSample::OpenEffect(Sound("Bonus/FooFoo/MurtiskPourLevel" + std::to_string(n + 1) + ".ogg"));
    placeFruitSound_ = VarnixSample::OpenEffect(Sound("Bonus/FooFoo/MurtiskPlaceFruit.ogg"));
    placeDecorationSound_ = VarnixSample::OpenEffect(Sound("Bonus/FooFoo/MurtiskPlaceDecoration.ogg"));
    // The file names come from a table in the order of the effects, so effect_ can index this
    // array directly.
    for (int n = 0; n < T::EffectCount; ++n)
        effectSounds_[n] = VarnixSample::OpenEffect(Sound(std::string("Bonus/FooFoo/") + T::EffectSounds[n]));
    completeFooSound_ = VarnixSample::OpenEffect(Sound("Bonus/FooFoo/MurtiskCompleteFooFooBonus.ogg"));
}

// Resetting an empty pointer does nothing, so this also works after a partial load or when called
// twice.
void VideoSlotMurtisk::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // The braced list needs one pointer type, so the arrays grouped here must have the same
    // length. If one of them grows, it needs a loop of its own, as creditsSounds_ and meterSounds_
    // have.
    for (auto* group : {&fooTrigSounds_, &pourTrigSounds_, &pourLevelSounds_})
        for (auto& s : *group)
            s.reset();
    for (auto* group : {&pourMidSounds_, &effectSounds_})
        for (auto& s : *group)
            s.reset();
    for (auto& s : creditsSounds_)
        s.reset();
    for (auto& s : meterSounds_)
        s.reset();
    for (auto* s : {&pourMusic_, &fooMusic_, &barAmbience_, &mouseOverSound_, &pourStartSound_, &pourEndSound_,
                    &completeBeerSound_, &completePourSound_, &clockTickSound_, &timesUpSound_, &placeFruitSound_,
                    &placeDecorationSound_, &completeFooSound_})
        s->reset();
}

// Releases the texts, fonts, movies and alpha maps made by LoadBonusAssets; its textures are left
// to UnloadTextures.
void VideoSlotMurtisk::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    for (auto* text : {&secondsText_, &finalWinText_, &totalBetText_, &pourWinText_, &fooTotalText_})
        text->reset();
    for (auto& text : beerTexts_)
        text.reset();
    for (auto& text : barTexts_)
        text.reset();
    for (auto& text : optionTexts_)
        text.reset();
    // The texts that pointed to these fonts are gone by now; freeing the fonts first would leave
    // them with dangling pointers.
    for (auto* font : {&bottomFont_, &timerFont_, &endFont_, &fooBottomFont_, &fooTotalFont_, &fooFont_, &fooGreyFont_})
        font->reset();
    waitMovie_.reset();
    for (auto* group : {&startMovies_, &midMovies_, &endMovies_})
        for (auto& movie : *group)
            movie.reset();
    for (auto& movie : effectMovies_)
        movie.reset();
    for (auto& map : drinkAlpha_)
        map.reset();
}

void VideoSlotMurtisk::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadBonusTextures();
}

// Works through the names noted by LoadBonusAssets. The list is emptied even without a draw
// manager, so a second call does nothing and a later load starts a fresh list.
void VideoSlotMurtisk::UnloadBonusTextures() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : bonusTextures_)
            draw->UnloadTexture(name);
    bonusTextures_.clear();
}
