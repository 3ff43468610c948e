// VideoSlotZephrin: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame), the bonus screen's pictures set up for a new bonus, and their release.
#include "machines/downloads/Zephrin/VideoSlotZephrin.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotZephrinTables;

namespace {

constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle; // 18

// For movies and fonts, which are opened by path. Textures go by their names under the image
// folder instead, see BonusImage.
std::string File(const std::string& name) {
    return std::string(VideoSlotZephrin::FileFolder) + name;
}

// The glyphs start at '0' and follow the character codes. The array reference makes the compiler
// reject a width table that does not have exactly FontGlyphs entries.
std::unique_ptr<VarnixBitmapFont> LoadFont(const std::string& image, const int (&widths)[T::FontGlyphs]) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(File("Fonts/" + image), T::FontGlyphs, T::FontGlyphs, '0', widths);
    return font;
}

// A text area on a rectangle of the 1024 x 768 basis, centred both ways, empty.
std::unique_ptr<VarnixTextArea> MakeText(const float (&r)[4], VarnixBitmapFont* font) {
    // The area is given a plain pointer to a font that the machine owns, so the fonts must be
    // loaded before the first area is made: stage 50 comes before 90 and 95.
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth, r[3] / PixelBasisHeight);
    area->SetFont(font);
    area->SetAlignment(CentreMiddle);
    area->SetText(std::string());
    return area;
}

std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(File(file), texture, true);
    return movie;
}

// The bonus images of one loading stage (60..85), full names.
std::vector<std::string> BonusStageTextures(int stage) {
    // The one list behind both loading and unloading: LoadStep asks for a single stage,
    // BonusTextureNames for all of them. A name added here is therefore also released. Any other
    // stage gives an empty list.
    std::vector<std::string> names;
    if (stage == 60) {
        for (const char* name : T::StageSixtyImages)
            names.push_back(VideoSlotZephrin::BonusImage(name));
    } else if (stage == 65) {
        for (const char* name : T::StageSixtyFiveImages)
            names.push_back(VideoSlotZephrin::BonusImage(name));
    } else if (stage >= 70 && stage <= 85) {
        // The 68 photos in location-major order, in four parts.
        int first = 0;
        // Stage 80 is part 2, so its first photo is PhotoLoadCounts[0] + PhotoLoadCounts[1]. The
        // four counts must add up to the 68 photos, or some would be missed or asked for that do
        // not exist.
        const int part = (stage - 70) / 5;
        for (int p = 0; p < part; ++p)
            first += T::PhotoLoadCounts[p];
        // The running number splits into location and kind: with four kinds, i = 9 is location 2,
        // kind 1, which PhotoImage turns into Photo03_2.jpg.
        for (int i = first; i < first + T::PhotoLoadCounts[part]; ++i)
            names.push_back(VideoSlotZephrin::PhotoImage(i / T::PhotoKinds, i % T::PhotoKinds));
    }
    return names;
}

} // namespace

std::string VideoSlotZephrin::BonusImage(const std::string& name) {
    return std::string(BonusImageFolder) + name;
}

std::string VideoSlotZephrin::PhotoImage(int location, int kind) {
    return VideoSlotZephrin::BonusImage("Photos/Photo" + FormatTwoDigits(location + 1) + "_" + std::to_string(kind + 1) + ".jpg");
}

std::vector<std::string> VideoSlotZephrin::BonusTextureNames() {
    std::vector<std::string> names;
    // These bounds and the step of 5 must match the image stages in LoadStep; a stage left out
    // here would never be unloaded.
    for (int stage = 60; stage <= 85; stage += 5)
        for (const std::string& name : BonusStageTextures(stage))
            names.push_back(name);
    return names;
}

// Each call does one stage and moves the progress on by 5, so the work is spread over frames.
// Below 25 the engine does the loading and advances the progress itself. The order matters where a
// stage uses an earlier one, as the texts of 90 and 95 use the fonts of 50.
void VideoSlotZephrin::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // The symbol number indexes the animation, its file and its texture name alike, so the three
    // tables must keep the same order.
    auto loadAnimations = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(File(std::string("Gfx/Symbols/") + T::SymbolMovieFiles[s] + ".bik"),
                                     T::SymbolMovieTextures[s], false, SpriteAnimationLoop, 0, 1000, 0);
    };
    switch (loadProgress_) {
    case 25:
        // The reel plate, the twelve symbols (the wild shows the Voyager), three pages and the overlays.
        LoadReelArt(ImageFolder, T::SymbolCount,
                    [](int s) { return std::string(T::SymbolImages[s]) + ".jpg"; }, "Payglass");
        break;
    case 30:
        // Nine symbols have a movie loaded here, split over two stages: four now and five in the
        // next.
        loadAnimations({T::SymbolAsteroid, T::SymbolBonus, T::SymbolEarth, T::SymbolGalaxy});
        break;
    case 35:
        loadAnimations({T::SymbolGrey, T::SymbolSaucer, T::SymbolScatter, T::SymbolShuttle, T::SymbolVoyager});
        break;
    case 40:
        moveCameraMovie_ = OpenMovie("Gfx/Bonus/Spin.bik", "ZEPHRIN_MoveCamera_Bink");
        apertureMovie_ = OpenMovie("Gfx/Bonus/Aperture.bik", "ZEPHRIN_Aperture_Bink");
        break;
    case 50: {
        // The bonus panel fills the engine's bonus-game input group, which the engine enables by
        // phase and deletes with its controls.
        DropChild(bonusGameInput_);
        // The old panel is dropped first, so a repeated load does not leave two among the
        // children. AddChild takes the raw pointer and must come before the move, after which
        // handler is empty; bonusGameInput_ is the owner from then on.
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        // Input starts switched off, so clicks during loading or the base game do not reach
        // BonusInputCallback.
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        smallFont_ = LoadFont("Font_Small.png", T::SmallFontWidths);
        largeFont_ = LoadFont("Font_Large.png", T::LargeFontWidths);
        break;
    }
    case 90:
        photosLeftText_ = MakeText(T::PhotosLeftRect, largeFont_.get());
        finalTotalText_ = MakeText(T::FinalTotalRect, largeFont_.get());
        // Each of the thirty movies gets its own texture name, numbered 0 to 29, so cells that
        // land close together can play independently.
        for (int n = 0; n < LandingMovieCount; ++n)
            landingMovies_[n] = OpenMovie("Gfx/BonusOverlay.bik", "BonusTriggerLANDBINK" + std::to_string(n));
        break;
    case 95:
        // These areas are attached to the tally items later, by SetupBonusTextures, which
        // therefore has to run after this stage.
        for (int v = 0; v < 4; ++v)
            valueAreas_[v] = MakeText(T::ValueTextRects[v], smallFont_.get());
        runningTotalText_ = MakeText(T::RunningTotalRect, largeFont_.get());
        break;
    default:
        // 45 and 55 load nothing (the bonus's names are fixed); 60..85 the bonus images.
        for (const std::string& name : BonusStageTextures(loadProgress_))
            LoadNamedTexture(name);
        break;
    }
    // Stages without work also pass through here, so the progress cannot stick at 45 or 55. Stage
    // 95 brings it to 100, where it stays; a further call finds no images to load.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

// Puts every picture back to its starting place at normal size and invisible, so nothing of an
// earlier bonus shows when a new one starts. An empty image name leaves the texture alone: the
// photo's picture depends on the draw and is not known yet.
void VideoSlotZephrin::SetupBonusTextures() {
    auto place = [](VarnixMovingTexture& texture, const std::string& image, const float (&point)[2]) {
        if (!image.empty()) texture.SetTexture(VideoSlotZephrin::BonusImage(image));
        texture.SetPosition(point[0] / PixelBasisWidth, point[1] / PixelBasisHeight);
        texture.SetScale(1.0f);
        texture.SetAlpha(0.0f);
    };
    place(shutter_, "ShutterActive.jpg", T::ShutterPoint);
    place(photoPopUp_, "Photo_Popup.png", T::PhotoPopUpPoint);
    place(photo_, std::string(), T::PhotoPoint);
    place(cover_, "Undeveloped.jpg", T::PhotoPoint);
    place(clickPrompt_, "Click.png", T::PhotoPoint);
    place(finalPopUp_, "Final_Popup.png", T::FinalPopUpPoint);
    // Labels and values alternate: item 4 takes the image TallyLabels[2], item 5 the text area
    // valueAreas_[2]. With four value areas, TallyItems must not exceed 8.
    for (int i = 0; i < T::TallyItems; ++i) {
        place(tally_[i], i % 2 == 0 ? T::TallyLabels[i / 2] : std::string(), T::TallyPoints[i]);
        if (i % 2 == 1) tally_[i].SetTextArea(valueAreas_[i / 2].get());
    }
}

void VideoSlotZephrin::DestroyControls() {
    // The engine's controls first: the bonus panel goes with its feature group.
    VideoSlotMachine::DestroyControls();
    // The tally items hold plain pointers to the value areas, so they must let go before the areas
    // are deleted below; otherwise a later Draw would follow a dangling pointer.
    for (VarnixMovingTexture& item : tally_)
        item.SetTextArea(nullptr);
    smallFont_.reset();
    largeFont_.reset();
    photosLeftText_.reset();
    finalTotalText_.reset();
    for (auto& area : valueAreas_)
        area.reset();
    runningTotalText_.reset();
    moveCameraMovie_.reset();
    apertureMovie_.reset();
    // DrawForeground and DrawBonusGameScreen test their movies for null, so drawing after this
    // point simply skips them.
    for (auto& movie : landingMovies_)
        movie.reset();
}

void VideoSlotZephrin::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // Walks the same list that loading used, so the names match exactly. The machine need not have
    // finished loading for the list to be complete, as it is built from the fixed tables.
    for (const std::string& name : BonusTextureNames())
        UnloadNamedTexture(name);
}
