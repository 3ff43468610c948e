// VideoSlotPomfrett: the feature assets' staged loading and their release.
#include "machines/edition/Pomfrett/VideoSlotPomfrett.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <cstdio>

namespace T = VideoSlotPomfrettTables;

namespace {

// Indexed by digit, as the font is loaded with '0' as its first character: '0' takes 43 and '1'
// takes 24. The order must follow the glyphs in the font image.
constexpr int BonusFontWidths[10] = {43, 24, 41, 40, 48, 41, 41, 45, 40, 40};

// The caller owns the movie and gets a non-null pointer whatever Open did, so code that waits for
// a movie to end must also ask IsOpen, as MovieStopped does.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& id) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(VideoSlotPomfrett::FileFolder) + file, id, true);
    return movie;
}

// Takes a rectangle in pixels of a 1024 by 768 screen and turns it into fractions, so x 246
// becomes about 0.240. The text area is handed a raw font pointer, so the font has to outlive it.
std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font, int alignment) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(x / 1024.0f, y / 768.0f, w / 1024.0f, h / 768.0f);
    text->SetFont(font);
    text->SetAlignment(alignment);
    text->SetText("0");
    return text;
}

} // namespace

// Does one stage per call, chosen by loadProgress_, and then moves on by 5, so a caller has to
// keep calling: a call at 50 builds the input panel and the font and leaves 55 for the next.
// Stages 50 to 95 have work here; any other value just advances.
void VideoSlotPomfrett::LoadFeatureAssets() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, "General");
    };
    const std::string gfx = ImageFolder;
    switch (loadProgress_) {
    case 50: {
        // A panel left from an earlier load is dropped before its replacement is made and added.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetName("BonusRoundInputPanel");
        handler->SetCallback(this, PickemInputCallback);
        handler->SetInputEnabled(false);
        // AddChild gets the raw pointer while bonusGameInput_ keeps the ownership, so get() has to
        // come before the move.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        bonusFont_ = std::make_unique<VarnixBitmapFont>();
        bonusFont_->LoadFromImage("Slots/Quessaly/Pomfrett/Fonts/BonusFont.png", 10, 10, '0', BonusFontWidths);
        // Both texts borrow bonusFont_, which is why the font is made first in this stage.
        bonusWinText_ = MakeText(246.0f, 6.5f, 550.0f, 67.0f, bonusFont_.get(), TextAlignLeft | TextAlignMiddle);
        endBoxText_ = MakeText(334.0f, 296.0f, 550.0f, 64.0f, bonusFont_.get(), TextAlignCentre | TextAlignMiddle);
        break;
    }
    case 55: {
        static const char* const levelIds[T::CostumeLevels] = {"NONE", "ONE", "TWO", "THREE", "FOUR", "Five"};
        // File numbers start at 1 but ids at 0: k = 0 opens Piece1.bik under the id
        // ReelPlateWolf/Piece0.
        for (int k = 0; k < T::CostumePieces; ++k)
            pieceMovies_[k] = OpenMovie("Gfx/ReelPlateWolf/Piece" + std::to_string(k + 1) + ".bik",
                                        "ReelPlateWolf/Piece" + std::to_string(k));
        // Level 0 has its own file name; level 3 opens ReelPlateWolf3.bik under the id ending in
        // THREE.
        for (int level = 0; level < T::CostumeLevels; ++level)
            wolfPlateMovies_[level] =
                OpenMovie("Gfx/ReelPlateWolf/" + (level == 0 ? std::string("ReelPlateWolfNormal.bik")
                                                             : "ReelPlateWolf" + std::to_string(level) + ".bik"),
                          std::string("ReelPlateWolf/CostumeLevel") + levelIds[level]);
        break;
    }
    case 60:
        // The file for multiplier n goes to row n - 1, so 2X to 6X fill rows 1 to 5. Row 0 stays
        // empty, and the plate sheep loops start at 1 for that reason.
        for (int n = 2; n <= 6; ++n) {
            const std::string x = std::to_string(n) + "X";
            const std::string dir = "Gfx/ReelPlateSheep/";
            auto& movies = plateSheepMovies_[n - 1];
            movies[PomfrettPlateSheep::MovieIdle] =
                OpenMovie(dir + x + "SheepIdle.bik", "ReelPlateSheep/" + x + "IDLE");
            movies[PomfrettPlateSheep::MovieDropIn] =
                OpenMovie(dir + x + "SheepIn.bik", "ReelPlateSheep/" + x + "dropin");
            // The 3X shave movie has an id without the X, unlike its neighbours.
            movies[PomfrettPlateSheep::MovieShave] = OpenMovie(
                dir + x + "Shave.bik", n == 3 ? std::string("ReelPlateSheep/3shave") : "ReelPlateSheep/" + x + "shave");
            movies[PomfrettPlateSheep::MovieShavedIdle] =
                OpenMovie(dir + x + "SheepIdle" + x + ".bik", "ReelPlateSheep/" + x + "shavedidle");
        }
        break;
    case 65:
        // The pick'em code uses these positions as bare numbers: 0 and 1 are the alerts chosen at
        // random, 2 is the bell and 3 the idle loop.
        dogMovies_[0] = OpenMovie("Gfx/Bonus/SheepdogAlert1.bik", "BonusSheepDogALERT_1");
        dogMovies_[1] = OpenMovie("Gfx/Bonus/SheepdogAlert2.bik", "BonusSheepDogALERT_2");
        dogMovies_[2] = OpenMovie("Gfx/Bonus/SheepdogBell.bik", "BonusSheepDogBELL");
        dogMovies_[3] = OpenMovie("Gfx/Bonus/SheepdogIdle.bik", "BonusSheepDogIDLE");
        wolfMovies_[WolfMovieCaught] = OpenMovie("Gfx/Bonus/WolfGetCaught.bik", "BonusWolfGET_CAUGHT");
        // UpdateWolf replaces this loop start with 13 and later 48 when the wolf is caught.
        wolfMovies_[WolfMovieCaught]->SetLoopStartFrame(41);
        wolfMovies_[WolfMovieGrab] = OpenMovie("Gfx/Bonus/WolfGrabSheep.bik", "BonusWolfGRAB_SHEEP");
        wolfMovies_[WolfMovieTipToeIn] = OpenMovie("Gfx/Bonus/WolfTipToeIn.bik", "BonusWolfTIP_TOE_IN");
        wolfMovies_[WolfMovieTipToeOut] = OpenMovie("Gfx/Bonus/WolfTipToeOut.bik", "BonusWolfTIP_TOE_OUT");
        break;
    case 70:
        for (int n = 0; n < 6; ++n) {
            // Slots 6 to 11 hold the pop-ups by costume level, while stage 90 fills 0 to 5 with
            // the badges. Other code reads featureTextures_ by these fixed numbers, so a slot
            // moved here must move there too.
            featureTextures_[6 + n] = gfx + "InGamePopups/InGamePopUp" + std::to_string(n) + ".png";
            load(featureTextures_[6 + n]);
        }
        break;
    case 75: {
        // The order fixes slots 12 to 18: three prompts, clouds, directions and the two end boxes.
        const char* const files[7] = {"ChooseASheep.png", "PickASheep.png", "SelectASheep.png",     "Clouds.png",
                                      "Directions.png",   "Endbox.png",     "EndboxSmallAmount.png"};
        for (int i = 0; i < 7; ++i) {
            featureTextures_[12 + i] = gfx + "Bonus/" + files[i];
            load(featureTextures_[12 + i]);
        }
        break;
    }
    case 80: {
        const char* const files[3] = {"Land.png", "Ledge.png", "Sky.jpg"};
        for (int i = 0; i < 3; ++i) {
            featureTextures_[19 + i] = gfx + "Bonus/" + files[i];
            load(featureTextures_[19 + i]);
        }
        break;
    }
    case 85:
        for (int f = 0; f < SheepFrameCount; ++f) {
            // The file number runs on across the three kinds, so frame 12 is SheepBaa.12.png. The
            // limits 12 and 40 must agree with AnimationFirst and AnimationLast in the pick'em
            // code.
            const char* kind = f < 12 ? "SheepIdle." : (f < 40 ? "SheepBaa." : "SheepLookAround.");
            char number[8];
            std::snprintf(number, sizeof number, "%02d", f);
            featureTextures_[22 + f] = gfx + "Bonus/Sheep/" + kind + number + ".png";
            load(featureTextures_[22 + f]);
        }
        break;
    case 90:
        for (int n = 0; n < 6; ++n) {
            featureTextures_[n] = gfx + "InGamePopups/FreeSpinsAt" + std::to_string(n + 1) + "X.png";
            load(featureTextures_[n]);
        }
        break;
    case 95:
        // One movie of each kind per cell, at reel * 6 + row, so that cells can play independently
        // of each other.
        for (int k = 0; k < 30; ++k) {
            bonusLandingMovies_[k] = OpenMovie("Gfx/Symbols/BonusRoundLand.bik", "BonusLANDBINK" + std::to_string(k));
            freeSpinLandingMovies_[k] =
                OpenMovie("Gfx/Symbols/InGameBonusLand.bik", "InGameLANDBINK" + std::to_string(k));
        }
        // Needs the wolf plate movies of stage 55, because it shows the level 0 one.
        ResetCostume();
        break;
    default:
        break;
    }
    loadProgress_ += 5;
}

// Releases borrowers before owners, since textures and text areas hold raw pointers to movies and
// fonts. Resetting an empty pointer does nothing, so this also works after a load that stopped
// halfway.
void VideoSlotPomfrett::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The records that show the movies let go of them first.
    for (PomfrettCostumeFlight& flight : flights_)
        flight.texture.SetBinkVideo(nullptr);
    flights_.clear();
    // The prize texts use bonusFont_ as well, so they go before it is reset.
    prizeTexts_.clear();
    wolfPlate_.SetBinkVideo(nullptr);
    for (PomfrettPlateSheep& sheep : plateSheep_)
        sheep.texture.SetBinkVideo(nullptr);
    dog_.SetBinkVideo(nullptr);
    wolf_.SetBinkVideo(nullptr);
    bonusWinText_.reset();
    endBoxText_.reset();
    bonusFont_.reset();
    for (auto& movie : pieceMovies_)
        movie.reset();
    for (auto& movie : wolfPlateMovies_)
        movie.reset();
    for (auto& movies : plateSheepMovies_)
        for (auto& movie : movies)
            movie.reset();
    for (auto& movie : dogMovies_)
        movie.reset();
    for (auto& movie : wolfMovies_)
        movie.reset();
    for (auto& movie : bonusLandingMovies_)
        movie.reset();
    for (auto& movie : freeSpinLandingMovies_)
        movie.reset();
}

// The three loops together cover each slot from 0 to FeatureTextureCount - 1 once. The names
// themselves stay in the array.
void VideoSlotPomfrett::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    auto unload = [draw](const std::string& name) {
        // Slots whose loading stage has not run still hold empty names and are passed over.
        if (!name.empty()) draw->UnloadTexture(name);
    };
    for (int i = 6; i < 12; ++i)
        unload(featureTextures_[i]);
    for (int i = 0; i < 6; ++i)
        unload(featureTextures_[i]);
    for (int i = 12; i < FeatureTextureCount; ++i)
        unload(featureTextures_[i]);
}
