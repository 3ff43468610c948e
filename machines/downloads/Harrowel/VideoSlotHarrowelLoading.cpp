// VideoSlotHarrowel: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release.
#include "machines/downloads/Harrowel/VideoSlotHarrowel.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotHarrowelTables;

namespace {

constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;

// The bonus screens' textures of one loading stage (55 .. 95), below "Gfx/".
std::vector<std::string> BonusStageTextures(int stage) {
    // Names are relative so that LoadStep can complete them with Gfx and record them for
    // unloading. They must match the names the drawing code puts together. A stage not listed
    // gives an empty list.
    std::vector<std::string> names;
    const std::string pick = "Bonus/GolfBallPick/", drive = "Bonus/Harrowel/", hole = "Bonus/HoleInOne/",
                      putt = "Bonus/PuttForDough/";
    switch (stage) {
    case 55:
        for (const char* name :
             {"collect.png", "collectGrey.png", "onceMore.png", "onceMoreGrey.png", "2xBonus.png", "2xBonusGrey.png"})
            names.push_back(pick + name);
        // For ball 1 this adds "ball1MO.png", "ball1End.png" and "ball1.png": highlighted, after
        // the pick, and at rest.
        for (int n = 1; n <= 3; ++n)
            for (const char* end : {"MO.png", "End.png", ".png"})
                names.push_back(pick + "ball" + std::to_string(n) + end);
        for (const char* name :
             {"clickanywhere.png", "congratulations.png", "credits.png", "GolfBallPickBack.jpg", "selectaball.png"})
            names.push_back(pick + name);
        break;
    case 60:
        names.push_back(drive + "HarrowelSelect.jpg");
        names.push_back(drive + "BallFlightEnd.png");
        for (const char* golfer : T::GolferNames) {
            names.push_back(drive + golfer + "MO.jpg");
            names.push_back(drive + golfer + "Name.jpg");
            names.push_back(drive + golfer + "NameGrey.jpg");
        }
        break;
    case 65:
        for (const char* golfer : T::GolferNames)
            for (int rank = 1; rank <= 4; ++rank) {
                names.push_back(drive + golfer + "ReactBig." + std::to_string(rank) + ".jpg");
                names.push_back(drive + golfer + "ReactSmall." + std::to_string(rank) + ".jpg");
            }
        break;
    case 70:
        names.push_back(drive + "credits.jpg");
        names.push_back(drive + "creditsGrey.jpg");
        names.push_back(drive + "FairwayBack.jpg");
        for (const char* golfer : T::GolferNames)
            names.push_back(drive + "Fairway" + golfer + ".jpg");
        break;
    case 75:
        names.push_back(drive + "HarrowelReactBack.jpg");
        names.push_back(drive + "HarrowelTee.jpg");
        break;
    case 85:
        names.push_back(hole + "HIO_SelectBack.jpg");
        names.push_back(hole + "HIO_CloseUpBack.jpg");
        // The irons are numbered 6 to 9 in the files; the drawing adds 6 to its index, so iron 0
        // is "HIO_MO6.jpg".
        for (int n = 6; n <= 9; ++n)
            names.push_back(hole + "HIO_MO" + std::to_string(n) + ".jpg");
        names.push_back(hole + "HIO_SwingBack.jpg");
        for (int n = 6; n <= 9; ++n)
            names.push_back(hole + "IronOverlay" + std::to_string(n) + ".png");
        break;
    case 90:
        // These three are not used by the Hole in One round alone: the putt round and the ball
        // pick draw from them as well.
        names.push_back(hole + "multiplierGraphics.png");
        names.push_back(hole + "round2graphics.png");
        names.push_back(hole + "TotalBonus.png");
        break;
    case 95:
        names.push_back(putt + "PFD_Back.jpg");
        names.push_back(putt + "PFD_Ball.png");
        for (int n = 1; n <= 4; ++n)
            names.push_back(putt + "PFD_Spot" + std::to_string(n) + "MO.jpg");
        names.push_back(putt + "PFD_Spots.jpg");
        names.push_back(putt + "ChoosePutt.jpg");
        break;
    default:
        break;
    }
    return names;
}

// The result is never null, even if the file cannot be opened; the drawing code checks IsOpen
// before it uses a movie.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture, bool alpha) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(T::FileFolder) + "Gfx/" + file, texture, alpha);
    return movie;
}

// The font covers ten glyphs starting at '0', which suits the plain digits std::to_string gives
// for zero and positive values.
std::unique_ptr<VarnixBitmapFont> LoadDigitFont(const std::string& image) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(std::string(T::FileFolder) + "Fonts/" + image, T::FontGlyphs, 10, '0', T::FontWidths);
    return font;
}

// The position is left at 0, 0 because DrawNumber centres the area on each call. The font is
// passed as a raw pointer and stays owned by its member, so it has to be loaded before the text is
// made.
std::unique_ptr<VarnixTextArea> MakeText(VarnixBitmapFont* font, float widthPixels, float heightPixels) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(0, 0, widthPixels / PixelBasisWidth, heightPixels / PixelBasisHeight);
    area->SetFont(font);
    area->SetAlignment(CentreMiddle);
    area->SetText(std::string());
    return area;
}

} // namespace

void VideoSlotHarrowel::LoadStep() {
    // Below 25 the base class does the loading. From there each call handles one stage and adds 5,
    // so the fifteen stages 25 to 95 are spread over fifteen calls.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The full name is stored in the slot even without a draw manager; only the loading itself is
    // left out.
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = Gfx(name);
        if (draw) draw->LoadTexture(slot, "General");
    };
    auto loadAnimations = [this](std::initializer_list<int> symbols) {
        for (int s : symbols) {
            // Greens play once because the reveal waits for their last frame; the other symbols
            // loop. Texture names count from 1, so symbol 4 uses "5SymbolBink".
            const bool green = T::IsGreen(s);
            animations_[s].LoadVideo(std::string(T::FileFolder) + "Gfx/Symbols/" + T::SymbolMovies[s],
                                     std::to_string(s + 1) + "SymbolBink", true,
                                     green ? SpriteAnimationPlayOnce : SpriteAnimationLoop, 0, 0, -1);
            // The wild, the cart, the scatter and the golfers rest a second at the end of each pass.
            if (!green && s != T::SymbolIrons) animations_[s].SetEndHold(1000, 0);
            if (s == T::SymbolScatter) animations_[s].SetHoldFrame(0);
        }
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, "Reelplate.jpg");
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s], std::string("Symbols/") + T::SymbolImages[s]);
        // The second condition keeps the pages from running into the slots that start at
        // TexPlayerBox, however many pages are configured.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page)
            load(textureNames_[TexPayChartFirst + page], "Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
        load(textureNames_[TexOverlayFirst], "LineBetOverlayL.png");
        load(textureNames_[TexOverlayFirst + 1], "LineBetOverlayR.png");
        break;
    case 30:
        loadAnimations({0, 1, 2, 3, 4});
        break;
    case 35:
        loadAnimations({5, 9, 10});
        break;
    case 40:
        loadAnimations({11, 12, 13});
        break;
    case 45: {
        // An earlier handler is taken out first, so loading again does not leave two of them among
        // the children.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        // The handler starts disabled, so the bonus receives no input just because its assets are
        // loaded.
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // The child is added by raw pointer while bonusGameInput_ takes ownership just below, so
        // it must be removed with DropChild before the member is replaced.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        animations_[40].LoadVideo(std::string(T::FileFolder) + "Gfx/DashTitleFlags.bik", "DashTitleFlagsBink", true,
                                  SpriteAnimationLoop, 0, 0, -1);
        for (const std::string& overlay : greenOverlayNames_) {
            // The overlays are recorded here because ownTextures_ is the list UnloadTextures works
            // through; a texture left out of it would not be released there.
            ownTextures_.push_back(overlay);
            if (draw) draw->LoadTexture(overlay, "General");
        }
        break;
    }
    case 50:
        // The fonts come before stages 80 to 95, where the text areas take their pointers; in the
        // other order those areas would get null.
        prizeFont_ = LoadDigitFont("HIO_EndFont.png");
        prizeFontGrey_ = LoadDigitFont("HIO_EndFontGrey.png");
        driveFont_ = LoadDigitFont("HarrowelEndFont.png");
        pickFont_ = LoadDigitFont("GolfBallPickFont.png");
        break;
    case 80:
        ballFlightMovie_ = OpenMovie("Bonus/Harrowel/BallFlight.bik", "BallFlightBink", true);
        // Stored by golfer, not by shot; the drawing goes through teeOrder_ to find the right one.
        for (int g = 0; g < 4; ++g)
            teeMovies_[g] = OpenMovie(std::string("Bonus/Harrowel/Tee") + T::GolferNames[g] + ".bik",
                                      std::string(T::GolferNames[g]) + "TeeShotBink", false);
        driveText_ = MakeText(driveFont_.get(), 300, 60);
        break;
    case 85:
        // One bright and one grey area for each rank, shared by the iron and putt rounds. The long
        // drive's ranking borrows the grey ones for the golfers not chosen.
        for (int k = 0; k < 4; ++k) {
            rankTexts_[k] = MakeText(prizeFont_.get(), 200, 50);
            rankGreyTexts_[k] = MakeText(prizeFontGrey_.get(), 200, 50);
        }
        break;
    case 90:
        swingMovie_ = OpenMovie("Bonus/HoleInOne/HIO_Swing.bik", "SwingBink", false);
        // The order is the rank of the iron's result, best first: the hole, the green, the sand,
        // the pond. Changing it would show a shot that does not fit the prize.
        shotMovies_[0] = OpenMovie("Bonus/HoleInOne/HIO_HIO.bik", "hioHIOBink", false);
        shotMovies_[1] = OpenMovie("Bonus/HoleInOne/HIO_GreenDrop.bik", "hioGreenBink", false);
        shotMovies_[2] = OpenMovie("Bonus/HoleInOne/HIO_SandDrop.bik", "hioSandBink", false);
        shotMovies_[3] = OpenMovie("Bonus/HoleInOne/HIO_PondDrop.bik", "hioPondBink", false);
        totalText_ = MakeText(prizeFont_.get(), 200, 50);
        firstText_ = MakeText(prizeFont_.get(), 150, 40);
        secondText_ = MakeText(prizeFont_.get(), 150, 40);
        break;
    case 95:
        for (int n = 1; n <= 4; ++n)
            puttMovies_[n - 1] = OpenMovie("Bonus/PuttForDough/putt" + std::to_string(n) + ".bik",
                                           "PuttBink" + std::to_string(n), false);
        pickText_ = MakeText(pickFont_.get(), 300, 60);
        doubledText_ = MakeText(pickFont_.get(), 200, 60);
        break;
    default:
        break;
    }
    // Stage 55 has no case in the switch; its ball movies are opened here and its pictures follow
    // in the loop below.
    if (loadProgress_ == 55)
        for (int n = 1; n <= 3; ++n)
            ballMovies_[n - 1] =
                OpenMovie("Bonus/GolfBallPick/ball" + std::to_string(n) + ".bik", "BallBink" + std::to_string(n), true);
    // Stages 60 to 75 consist of this loop alone, and for stages without pictures, such as 80, the
    // list is empty. The name is recorded before loading, so the same string serves to load and to
    // unload.
    for (const std::string& name : BonusStageTextures(loadProgress_)) {
        ownTextures_.push_back(Gfx(name));
        if (draw) draw->LoadTexture(ownTextures_.back(), "General");
    }
    // Stage 95 brings the progress to 100, where it stays; a further call matches no stage and
    // loads nothing.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotHarrowel::DestroyControls() {
    // The engine's controls first: the bonus input panel goes with its group.
    VideoSlotMachine::DestroyControls();
    // The text areas go here and the fonts they were given in UnloadTextures, so this has to run
    // first. DrawNumber accepts the null pointers left behind.
    for (auto& text : rankTexts_)
        text.reset();
    for (auto& text : rankGreyTexts_)
        text.reset();
    // The list holds pointers to the members because a std::unique_ptr cannot be copied into it.
    for (auto* text : {&driveText_, &totalText_, &firstText_, &secondText_, &pickText_, &doubledText_})
        text->reset();
}

void VideoSlotHarrowel::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // Without a draw manager there is nothing to unload from, but the list is still emptied below,
    // so a second call does not release the same names again and a new load starts from an empty
    // list.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : ownTextures_)
            draw->UnloadTexture(name);
    ownTextures_.clear();
    ballFlightMovie_.reset();
    swingMovie_.reset();
    // These three arrays have the same type and can share one list; the ball movies, three where
    // these are four, need their own loop.
    for (auto* group : {&teeMovies_, &shotMovies_, &puttMovies_})
        for (auto& movie : *group)
            movie.reset();
    for (auto& movie : ballMovies_)
        movie.reset();
    // The fonts go last, after the base class, the textures and the movies; no text area may still
    // be using them at this point.
    prizeFont_.reset();
    prizeFontGrey_.reset();
    driveFont_.reset();
    pickFont_.reset();
}
