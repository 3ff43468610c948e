// VideoSlotFarrowind: the staged loading of the machine's own assets (progress 25 to 100) and their
// release.
#include "machines/downloads/Farrowind/VideoSlotFarrowind.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotFarrowindTables;

namespace {

constexpr int DigitGlyphs = 10;
// Every glyph as wide as its cell.
constexpr int MeterFontWidths[DigitGlyphs] = {24, 24, 24, 24, 24, 24, 24, 24, 24, 24};
// Both width tables hold ten entries, one for each digit that LoadDigitFont loads starting at '0'.
// MakeArea's texts can therefore show digits only in these fonts.
constexpr int TransitionFontWidths[DigitGlyphs] = {53, 53, 53, 53, 53, 53, 53, 53, 53, 53};

// The movie belongs to the caller through the returned pointer; LoadStep keeps each one in a
// member that DestroyControls resets. The file name is relative to T::FileFolder.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture, bool alpha) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(T::FileFolder) + file, texture, alpha);
    return movie;
}

// Taking the widths by reference to an array of exactly DigitGlyphs entries makes the compiler
// refuse a table of any other length.
std::unique_ptr<VarnixBitmapFont> LoadDigitFont(const std::string& image, const int (&widths)[DigitGlyphs]) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(T::FileFolder) + "Fonts/" + image, DigitGlyphs, DigitGlyphs, '0', widths);
    return font;
}

// Takes a rectangle in pixels of a 1024 by 768 screen and hands it on as fractions, so x = 512
// becomes 0.5. The area gets only a raw font pointer, so the font has to outlive it.
std::unique_ptr<VarnixTextArea> MakeArea(float x, float y, float width, float height, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(x / 1024.0f, y / 768.0f, width / 1024.0f, height / 768.0f);
    area->SetFont(font);
    area->SetAlignment(TextAlignCentre | TextAlignMiddle);
    area->SetText(std::string());
    return area;
}

// The machine's own textures loaded by name, by stage (below the texture folder unless a full name).
std::vector<std::string> StageImages(int stage) {
    // Stays empty for stages that have no images of this kind, such as 55 or 75. LoadStep and
    // UnloadTextures both read their names from here, so an image added to a stage is loaded and
    // released without a second list to maintain.
    std::vector<std::string> names;
    switch (stage) {
    case 40:
        return {T::ImageFolder + std::string("BonusSymMeter.png"), T::ImageFolder + std::string("FrontBrushL.png"),
                T::ImageFolder + std::string("FrontBrushR.png")};
    case 45:
        return {T::ImageFolder + std::string("FreeGame/FreeLineBetOverlayL.png"),
                T::ImageFolder + std::string("FreeGame/FreeLineBetOverlayR.png")};
    case 50:
        // Frames 00 to 39. The count has to agree with FlyingFrames in the meter code, which steps
        // through the same names.
        for (int n = 0; n < 40; ++n)
            names.push_back(T::ImageFolder + std::string("FireBallAnim/FireBall.") + FormatTwoDigits(n) + ".png");
        // Frames 00 to 12, matching BlastFrames in the meter code.
        for (int n = 0; n < 13; ++n)
            names.push_back(T::ImageFolder + std::string("BonusMeterBlastAnim/BonusMeterBlast.") + FormatTwoDigits(n) +
                            ".png");
        for (const char* name :
             {"FreeGame/MagmaMeter.png", "FreeGame/TransVolcanoWarming.png", "FreeGame/TransVolcanoWarmingGlow.png"})
            names.push_back(T::ImageFolder + std::string(name));
        return names;
    case 60:
        for (const char* name : T::TagImages)
            names.push_back(T::ImageFolder + std::string(name));
        return names;
    case 65:
        // Numbered from 1, giving 1XMulti.png to 5XMulti.png.
        for (int n = 1; n <= 5; ++n)
            names.push_back(T::ImageFolder + std::string("FreeGame/Game1/") + std::to_string(n) + "XMulti.png");
        return names;
    case 70:
        for (int n = 1; n <= 10; ++n)
            names.push_back(T::ImageFolder + std::string("FreeGame/Game2/") + std::to_string(n) + "XCurrentSpin.png");
        return names;
    // GlowReelPlate.jpg is loaded here, ahead of stage 90, where glowPlate_ starts using it.
    case 80:
        return {T::ImageFolder + std::string("FreeGame/FreeReelPlate.jpg"),
                T::ImageFolder + std::string("FreeGame/FreeGlowReelPlate.jpg"),
                T::ImageFolder + std::string("GlowReelPlate.jpg")};
    case 95:
        return {T::WarningFolder + std::string("WarningPop.png"), T::WarningFolder + std::string("Change.png"),
                T::WarningFolder + std::string("DoNotChange.png")};
    default:
        return names;
    }
}

void LoadSymbolMovie(SpriteAnimation& animation, const T::SymbolMovie& movie) {
    // A symbol without a movie has a null file; its animation slot is left as it was.
    if (!movie.file) return;
    animation.LoadVideo(std::string(T::FileFolder) + movie.file, movie.texture, movie.alpha, SpriteAnimationLoop,
                        movie.endHoldMs, 1000, -1);
    // Zero or less means the table asks for no special loop start, and the animation keeps its
    // own.
    if (movie.loopFrom > 0) animation.SetLoopStartFrame(movie.loopFrom);
}

} // namespace

// Does one stage per call and then adds 5 to loadProgress_, so the work is spread over many calls:
// a call at 25 loads the base pictures and leaves 30 for the next one. Stages without a case of
// their own fall to the default branch, which loads whatever StageImages lists. A new stage must
// sit on a multiple of 5 or it is never reached.
void VideoSlotFarrowind::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    switch (loadProgress_) {
    case 25:
        // The reel plate, the 21 symbols, the three pay-chart pages and the line-bet overlays.
        reelPlate_ = Gfx("Reelplate.jpg");
        // The pictures of this stage are not listed in StageImages, so the stage loop in
        // UnloadTextures, which starts at 40, does not touch them.
        LoadNamedTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            // Symbol s keeps its texture name at TexSymbolFirst + s, so the order of
            // T::SymbolImages has to follow the symbol numbers.
            textureNames_[TexSymbolFirst + s] = Gfx(T::SymbolImages[s]);
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        for (int page = 0; page < T::PayChartPages; ++page) {
            // Pages count from 0 but the files from 1: page 0 is Payglass1.jpg.
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("BaseLineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("BaseLineBetOverlayR.png");
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        // The symbol movies are split over two stages. This one includes SymScatter itself; stage
        // 35 carries on from SymDoubleWild to the last symbol.
        for (int s = 0; s <= T::SymScatter; ++s)
            LoadSymbolMovie(animations_[s], T::SymbolMovies[s]);
        break;
    case 35:
        for (int s = T::SymDoubleWild; s < T::SymbolCount; ++s)
            LoadSymbolMovie(animations_[s], T::SymbolMovies[s]);
        break;
    case 40:
        for (const std::string& name : StageImages(40))
            LoadNamedTexture(name);
        // The loop above has already loaded both brush pictures, so the brushes find their
        // textures by name.
        leftBrush_.SetTexture(Gfx("FrontBrushL.png"));
        rightBrush_.SetTexture(Gfx("FrontBrushR.png"));
        // Over the reels until a session sends them off.
        if (!statsSessionOpened_) {
            leftBrush_.SetPosition(T::LeftBrushX / 1024.0f, T::LeftBrushY / 768.0f);
            rightBrush_.SetPosition(T::RightBrushX / 1024.0f, T::RightBrushY / 768.0f);
        }
        break;
    case 45:
        volcanoMovie_ = OpenMovie("Gfx/FreeGame/TransVolcano.bik", "FARROWIND_FS_TransVolcano_Bink", false);
        fallingSlagMovie_ = OpenMovie("Gfx/FreeGame/FallingSlag.bik", "FARROWIND_FS_FallingSlag_Bink", false);
        for (const std::string& name : StageImages(45))
            LoadNamedTexture(name);
        // Slot 40 lies past the symbols' own slots, which run from 0 to SymbolCount - 1, and holds
        // the logo animation.
        animations_[40].LoadVideo(std::string(T::FileFolder) + "Gfx/LogoAnim.bik", "LogoAnimBink", true,
                                  SpriteAnimationLoop, 0, 1000, -1);
        break;
    case 50:
        for (const std::string& name : StageImages(50))
            LoadNamedTexture(name);
        lavaMeterMovie_ = OpenMovie("Gfx/FreeGame/MagmaMeterLava.bik", "FARROWIND_lavameterBink", false);
        break;
    case 55:
        // Both fonts come before the text areas that point at them: meterText_ a few lines down,
        // counterText_ at stage 75.
        meterFont_ = LoadDigitFont("24X43SymMeterFont.png", MeterFontWidths);
        transitionFont_ = LoadDigitFont("53X73TransitionFont.png", TransitionFontWidths);
        meterText_ = MakeArea(T::MeterTextRect[0], T::MeterTextRect[1], T::MeterTextRect[2], T::MeterTextRect[3],
                              meterFont_.get());
        break;
    case 75:
        // Relies on transitionFont_ from stage 55. Only the size matters here, as the area is
        // created at the origin.
        counterText_ = MakeArea(0.0f, 0.0f, T::CounterTextWidth, T::CounterTextHeight, transitionFont_.get());
        break;
    case 85:
        demonPlateMovie_ = OpenMovie("Gfx/FreeGame/DemonFreePlateLava.bik", "DemonFreePlateLavabik", false);
        break;
    case 90:
        glowPlate_.SetTexture(Gfx("GlowReelPlate.jpg"));
        glowPlate_.SetPosition(0.5f, 0.5f);
        // Fades the glow between invisible and opaque over the normal reel plate.
        glowPlate_.PulseAlpha(0.0f, 1.0f, 500, 750, 500, true, 0);
        break;
    case 95: {
        for (const std::string& name : StageImages(95))
            LoadNamedTexture(name);
        auto warning = std::make_unique<VarnixUserInputHandler>();
        warning->SetCallback(this, WarningInputCallback);
        // Takes no input until ChangeDenomination puts the warning up and enables it.
        warning->SetInputEnabled(false);
        warning->SetName(WarningInputName);
        // The child is registered by raw pointer while warningInput_ takes the ownership below.
        // Moving the unique_ptr does not move the handler, so the registered address stays valid.
        AddChild(warning.get());
        warningInput_ = std::move(warning);
        break;
    }
    default:
        // Serves stages 60, 65, 70 and 80. At 100 the list is empty, so a further call loads
        // nothing.
        for (const std::string& name : StageImages(loadProgress_))
            LoadNamedTexture(name);
        break;
    }
    // Stops at 100, so extra calls after the end do not push the progress past it.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotFarrowind::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The handler is taken out of the children before it is destroyed; otherwise the parent would
    // be left holding a pointer to freed memory.
    if (warningInput_) DropChild(warningInput_);
    warningInput_.reset();
    // The pictures let go of the movies and text areas before they go.
    for (VarnixMovingTexture* image : {&volcano_, &lavaMovie_, &counterDisplay_})
        image->SetTexture(std::string());
    slag_.clear();
    // Text areas go before the fonts, because MakeArea gave them raw pointers into meterFont_ and
    // transitionFont_.
    meterText_.reset();
    counterText_.reset();
    meterFont_.reset();
    transitionFont_.reset();
    volcanoMovie_.reset();
    fallingSlagMovie_.reset();
    demonPlateMovie_.reset();
    lavaMeterMovie_.reset();
}

void VideoSlotFarrowind::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // Walks the same steps of 5 as LoadStep, and stages without images give an empty list. It does
    // not look at loadProgress_, so after a load that stopped early it also passes names that were
    // never loaded. A stage outside 40 to 95 would need this range widened.
    for (int stage = 40; stage <= 95; stage += 5)
        for (const std::string& name : StageImages(stage))
            UnloadNamedTexture(name);
}
