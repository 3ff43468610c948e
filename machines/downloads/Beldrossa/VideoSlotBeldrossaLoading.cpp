// VideoSlotBeldrossa: the staged loading (one stage a frame from progress 25: the reel art, the symbol
// movies, the shoot's input panel, fonts and text areas, the movies of both features and the turkey
// shoot's pictures), the samples, the layout set up by the constructor, and the release.
#include "machines/downloads/Beldrossa/VideoSlotBeldrossa.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <string>

namespace T = VideoSlotBeldrossaTables;

namespace {


// Pairs a movie file with the texture name it is opened under. The position in the table is also
// the index into movies_, so entries cannot be reordered alone.
struct MovieName {
    const char* file;
    const char* texture;
};

// The movie table of the machine, under "Gfx/".
const MovieName Movies[23] = {
    {"Symbols/PilgrimShootStraight.bik", "BELDROSSA_STRAIGHT_Bink"},
    {"Symbols/PilgrimShootDown.bik", "BELDROSSA_ONE_DOWN_Bink"},
    {"Symbols/PilgrimShootDownDown.bik", "BELDROSSA_TWO_DOWN_Bink"},
    {"Symbols/PilgrimShootUp.bik", "BELDROSSA_ONE_UP_Bink"},
    {"Symbols/PilgrimShootUpUp.bik", "BELDROSSA_TWO_UP_Bink"},
    {"Symbols/WildShot.bik", "BELDROSSA_wildshot_Bink"},
    {"Symbols/WildDuckDown.bik", "BELDROSSA_WildDuckDown_Bink"},
    {"Symbols/TauntWild.bik", "BELDROSSA_TauntWild_Bink"},
    {"Bonus/BonusTurkeyRun1.bik", "BELDROSSA_BonusTurkeyRunBink1"},
    {"Bonus/BonusTurkeyRun2.bik", "BELDROSSA_BonusTurkeyRunBink2"},
    {"Bonus/ChickenRun.bik", "BELDROSSA_ChickenRun"},
    {"Bonus/InfoBoxTurkeyChickensGone1.bik", "BELDROSSA_InfoBoxTurkeyChickensGone1"},
    {"Bonus/InfoBoxTurkeyChickensGone2.bik", "BELDROSSA_InfoBoxTurkeyChickensGone2"},
    {"Bonus/InfoBoxTurkeyChickensGone3.bik", "BELDROSSA_InfoBoxTurkeyChickensGone3"},
    {"Bonus/InfoBoxTurkeyCongrats1.bik", "BELDROSSA_InfoBoxTurkeyCongrats1"},
    {"Bonus/InfoBoxTurkeyCongrats2.bik", "BELDROSSA_InfoBoxTurkeyCongrats2"},
    {"Bonus/InfoBoxTurkeyCongrats3.bik", "BELDROSSA_InfoBoxTurkeyCongrats3"},
    {"Bonus/InfoBoxTurkeyCongrats4.bik", "BELDROSSA_InfoBoxTurkeyCongrats4"},
    {"Bonus/InfoBoxTurkeyDirections1.bik", "BELDROSSA_InfoBoxTurkeyDirectionsBink1"},
    {"Bonus/InfoBoxTurkeyDirections2.bik", "BELDROSSA_InfoBoxTurkeyDirectionsBink2"},
    {"Bonus/InfoBoxTurkeyDirections3.bik", "BELDROSSA_InfoBoxTurkeyDirectionsBink3"},
    {"Bonus/TopChickenCounter.bik", "BELDROSSA_TopChickenCounter"},
    {"Bonus/TopTurkeyCounter.bik", "BELDROSSA_TopTurkeyCounter"},
};

// The samples in table order (file under "Sounds/", music group for the shoot's music).
const char* const SampleFiles[30] = {
    "QWDBonusTrig1.ogg",        "QWDBonusTrig2.ogg",        "QWDBonusTrig3.ogg",        "QWDWildDuckDown.ogg",
    "QWDFireGun.ogg",           "QWDFireGun.ogg",           "QWDReel5Trig.ogg",         "QWDWildTaunt1.ogg",
    "QWDWildTaunt2.ogg",        "QWDWildTaunt3.ogg",        "QWDWildTaunt4.ogg",        "QWDWildTaunt5.ogg",
    "Bonus/QWDBonusMusic.ogg",  "Bonus/QWDChickenRun1.ogg", "Bonus/QWDChickenRun2.ogg", "Bonus/QWDChickenRun3.ogg",
    "Bonus/QWDChickenRun4.ogg", "Bonus/QWDChickenRun5.ogg", "Bonus/QWDMouseOver.ogg",   "Bonus/QWDTurkeyRun1.ogg",
    "Bonus/QWDTurkeyRun2.ogg",  "Bonus/QWDTurkeyRun3.ogg",  "Bonus/QWDTurkeyRun4.ogg",  "Bonus/QWDTurkeyRun5.ogg",
    "Bonus/QWDCredits1.ogg",    "Bonus/QWDCredits2.ogg",    "Bonus/QWDCredits3.ogg",    "Bonus/QWDCredits4.ogg",
    "Bonus/QWDCredits5.ogg",    "Bonus/QWDBonusAmb.ogg"};

// Pads frame numbers to match the picture file names: 7 gives "07" and 12 gives "12".
std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Does nothing when there is no draw manager, so the loading stages can call it without checking.
void LoadTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// The caller owns the returned movie. Sprites that show it hold only a raw pointer, which
// DestroyControls has to detach before the movie goes.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& path, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(path, texture, true);
    return movie;
}

// Takes a rectangle in pixels of a 1024 by 768 layout and turns it into screen fractions, so 512
// across becomes 0.5. The font is passed as a raw pointer and stays with the caller, so it has to
// outlive the text area.
std::unique_ptr<VarnixTextArea> MakeText(const float (&rect)[4], VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(rect[0] / 1024.0f, rect[1] / 768.0f, rect[2] / 1024.0f, rect[3] / 768.0f);
    area->SetFont(font);
    area->SetAlignment(T::AlignCentreMiddle);
    area->SetText("");
    return area;
}

} // namespace

// Places the two boxes and sets every feature sprite to alpha 0, so that nothing shows until a
// feature raises it. DrawReelOverlay relies on the same convention for its cells, testing alpha
// before drawing.
void VideoSlotBeldrossa::InitBonusLayout() {
    boxTexture_.SetPosition(Nx(T::BoxCentre[0]), Ny(T::BoxCentre[1]));
    boxTexture_.SetAlpha(0.0f);
    infoBoxTexture_.SetPosition(Nx(T::InfoBoxCentre[0]), Ny(T::InfoBoxCentre[1]));
    infoBoxTexture_.SetAlpha(0.0f);
    for (VarnixMovingTexture* sprite : {&pilgrimSprite_, &muzzleSprite_, &blastSprite_, &duckBlastSprite_})
        sprite->SetAlpha(0.0f);
}

// Each call does one stage, which spreads the loading over many frames. Below 25 the base class
// does the work and moves the progress itself; from 25 on, this method adds 5 per call. The cases
// match exact values, so progress has to arrive at 25 precisely: from 27 it would go 32, 37 and so
// on, and miss every stage.
void VideoSlotBeldrossa::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // Symbols whose movie entry is null are skipped, leaving them with their still picture only.
    // The three symbol stages together name the ten symbols that have a movie; 4 and 6 have none.
    auto symbolMovie = [this](int s) {
        if (!T::SymbolMovies[s]) return;
        animations_[s].LoadVideo(Movie(std::string("Symbols/") + T::SymbolMovies[s]), T::SymbolMovieTextures[s], true,
                                 SpriteAnimationLoop, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("Reelplate.jpg");
        LoadTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            // The name is kept as well as loaded, because drawing looks it up by TexSymbolFirst
            // plus the symbol number.
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("Symbols/") + T::SymbolImages[s]);
            LoadTexture(textureNames_[TexSymbolFirst + s]);
        }
        // Pages count from 1 and slots from 0, so page 1 lands in TexPayChartFirst. The second
        // condition stops a high page count from overwriting the slots from TexPlayerBox onwards.
        for (int page = 1; page <= payChartPages_ && TexPayChartFirst + page - 1 < TexPlayerBox; ++page) {
            textureNames_[TexPayChartFirst + page - 1] = Gfx("Payglass" + std::to_string(page) + ".jpg");
            LoadTexture(textureNames_[TexPayChartFirst + page - 1]);
        }
        textureNames_[TexOverlayFirst] = Gfx("LineBetOverlayLeft.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("LineBetOverlayRight.png");
        LoadTexture(textureNames_[TexOverlayFirst]);
        LoadTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        for (int s : {0, 1, 2, 3})
            symbolMovie(s);
        break;
    case 35:
        for (int s : {5, 7})
            symbolMovie(s);
        break;
    case 40:
        for (int s : {8, 9, 10, 11})
            symbolMovie(s);
        break;
    case 50: {
        // The previous handler is dropped before a new one takes over the member, so this stage
        // can run again on a reload.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusRoundInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        // AddChild gets the raw pointer while the local still owns the handler; the move below
        // hands ownership to bonusGameInput_ without changing the object's address.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        break;
    }
    case 55:
        // Both fonts have to exist before the MakeText calls below, which take their raw pointers.
        winFont_ = std::make_unique<VarnixBitmapFont>();
        winFont_->LoadFromImage(std::string(T::FontFolder) + "BonusFont.png", 10, 10, '0', T::WinFontWidths);
        chickenFont_ = std::make_unique<VarnixBitmapFont>();
        chickenFont_->LoadFromImage(std::string(T::FontFolder) + "ChickenCountNumbers.png", 10, 10, '0',
                                    T::ChickenFontWidths);
        shootWinText_ = MakeText(T::WinDisplay, winFont_.get());
        chickenCountText_ = MakeText(T::ChickenCountRect, chickenFont_.get());
        // Starts from the same rectangle and font as the running total, then is moved to its own
        // centre; DrawBonusGameScreen shows it only with the end box.
        finalWinText_ = MakeText(T::WinDisplay, winFont_.get());
        finalWinText_->SetCentre(Nx(T::FinalWinCentre[0]), Ny(T::FinalWinCentre[1]));
        break;
    case 60:
        // File numbers run one ahead of texture numbers: n = 1 opens "2X.bik" as Bink1 into slot
        // 0, and n = 4 opens "5X.bik" as Bink4 into slot 3.
        for (int n = 1; n <= 4; ++n)
            multiplierMovies_[n - 1] = OpenMovie(Movie("Symbols/" + std::to_string(n + 1) + "X.bik"),
                                                 "BELDROSSA_Multiplier_Bink" + std::to_string(n));
        blastMovie_ = OpenMovie(Movie("Symbols/Blast.bik"), "BELDROSSA_Blast_Bink");
        // The same file is opened a second time under another texture name, which gives the muzzle
        // a movie of its own. The two blast sprites share blastMovie_ and therefore show the same
        // frame.
        muzzleMovie_ = OpenMovie(Movie("Symbols/Blast.bik"), "BELDROSSA_MuzzleBlast_Bink");
        aimMovie_ = OpenMovie(Movie("Symbols/PilgrimAim.bik"), "BELDROSSA_PilgrimAim_Bink");
        blastSprite_.SetBinkVideo(blastMovie_.get());
        duckBlastSprite_.SetBinkVideo(blastMovie_.get());
        muzzleSprite_.SetBinkVideo(muzzleMovie_.get());
        // The 23 movies are split over three stages, 0 to 7, 8 to 13 and 14 to 22. The ranges must
        // stay adjoining, since an index left out would keep an empty pointer in movies_.
        for (int i = 0; i <= 7; ++i)
            movies_[i] = OpenMovie(Movie(Movies[i].file), Movies[i].texture);
        break;
    case 65:
        for (int i = 8; i <= 13; ++i)
            movies_[i] = OpenMovie(Movie(Movies[i].file), Movies[i].texture);
        break;
    case 70:
        for (int i = 14; i <= 22; ++i)
            movies_[i] = OpenMovie(Movie(Movies[i].file), Movies[i].texture);
        break;
    case 75:
        // This stage only builds names; the stages from 80 to 95 load them, so it has to come
        // first. The list is what UnloadTextures walks later, and clearing it keeps a reload from
        // entering each name twice.
        shootTextures_.clear();
        for (int n = 0; n <= 20; ++n) {
            countNumberImages_[n] = Gfx("Bonus/TurkeyCountNumbers/" + std::to_string(n) + ".png");
            shootTextures_.push_back(countNumberImages_[n]);
        }
        backgroundImage_ = Gfx("Bonus/Background.jpg");
        chickenCountImage_ = Gfx("Bonus/ChickenCount.png");
        shootTextures_.push_back(backgroundImage_);
        shootTextures_.push_back(chickenCountImage_);
        for (int a = 0; a < T::IdleAnimations; ++a)
            for (int f = 0; f < T::IdleFrames; ++f) {
                // Animations are numbered from 1 and frames from 00 in the file names, so a = 0
                // and f = 0 give "Bonus/ChickenIdle1.00.png".
                chickenIdleImages_[a][f] =
                    Gfx("Bonus/ChickenIdle" + std::to_string(a + 1) + "." + TwoDigits(f) + ".png");
                shootTextures_.push_back(chickenIdleImages_[a][f]);
            }
        directionsImage_ = Gfx("Bonus/Directions.png");
        endChickensGoneImage_ = Gfx("Bonus/EndBoxChickensGone.png");
        endGameOverImage_ = Gfx("Bonus/EndBoxGameOver.png");
        endTurkeysGoneImage_ = Gfx("Bonus/EndBoxTurkeysGone.png");
        turkeyCountImage_ = Gfx("Bonus/TurkeyCount.png");
        for (const std::string* name :
             {&directionsImage_, &endChickensGoneImage_, &endGameOverImage_, &endTurkeysGoneImage_, &turkeyCountImage_})
            shootTextures_.push_back(*name);
        for (int a = 0; a < T::IdleAnimations; ++a)
            for (int f = 0; f < T::IdleFrames; ++f) {
                turkeyIdleImages_[a][f] = Gfx("Bonus/TurkeyIdle" + std::to_string(a + 1) + "." + TwoDigits(f) + ".png");
                shootTextures_.push_back(turkeyIdleImages_[a][f]);
            }
        // Though it lies in the symbols folder, this picture joins the shoot's list so that it is
        // unloaded with the rest.
        wildShotAloneImage_ = Gfx("Symbols/WildShotAlone.png");
        shootTextures_.push_back(wildShotAloneImage_);
        break;
    case 80:
        for (const std::string& name : countNumberImages_)
            LoadTexture(name);
        LoadTexture(backgroundImage_);
        LoadTexture(chickenCountImage_);
        break;
    case 85:
        for (const auto& frames : chickenIdleImages_)
            for (const std::string& name : frames)
                LoadTexture(name);
        break;
    case 90:
        for (const std::string* name :
             {&directionsImage_, &endChickensGoneImage_, &endGameOverImage_, &endTurkeysGoneImage_, &turkeyCountImage_})
            LoadTexture(*name);
        break;
    case 95:
        for (const auto& frames : turkeyIdleImages_)
            for (const std::string& name : frames)
                LoadTexture(name);
        // Loaded in the last picture stage together with the turkey frames; its name was set at
        // stage 75.
        LoadTexture(wildShotAloneImage_);
        for (auto& movie : multiplierMovies_)
            Restart(movie.get(), true);
        break;
    default:
        break;
    }
    // Values without a case, such as 45, also get here through the default branch, so a gap costs
    // one call but never stalls the loading.
    loadProgress_ += 5;
}

// The base samples are loaded first, then the machine's own. SampleFiles is read by sample index,
// so its order and length have to agree with the sample constants; the gun shot is listed twice
// and yields two separate samples. Only the bonus music goes to the music group, and the others
// count as effects.
void VideoSlotBeldrossa::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int i = 0; i < SampleCount; ++i) {
        ownSamples_[i] = std::make_unique<VarnixSample>();
        ownSamples_[i]->OpenStreamString(Sound(SampleFiles[i]),
                                         i == T::SampleBonusMusic ? SoundGroupMusic : SoundGroupEffects);
    }
}

// Leaves every slot null rather than shrinking the array, so LoadSounds can fill the same slots
// again.
void VideoSlotBeldrossa::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

// Teardown runs from users to owners: sprites let go first, then text areas, then fonts, and the
// movies last. Turning that order round would leave raw pointers to destroyed objects.
void VideoSlotBeldrossa::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The sprites forget the movies and text areas before they go.
    for (BeldrossaTurkey& t : turkeys_)
        t.sprite.SetTexture("");
    for (BeldrossaChicken& c : chickens_)
        c.sprite.SetTexture("");
    // Popups are removed altogether, sprites included, while the turkeys, chickens and cells stay
    // and only lose their texture.
    creditPopups_.clear();
    for (BeldrossaTurkeyCell& cell : turkeyCells_) {
        cell.badge.SetTexture("");
        cell.overlay.SetTexture("");
    }
    for (VarnixMovingTexture* sprite :
         {&pilgrimSprite_, &muzzleSprite_, &blastSprite_, &duckBlastSprite_, &boxTexture_, &infoBoxTexture_})
        sprite->SetTexture("");
    // Each text area holds a raw pointer to its font, so all three are destroyed before winFont_
    // and chickenFont_.
    shootWinText_.reset();
    chickenCountText_.reset();
    finalWinText_.reset();
    winFont_.reset();
    chickenFont_.reset();
    for (auto& movie : multiplierMovies_)
        movie.reset();
    blastMovie_.reset();
    muzzleMovie_.reset();
    aimMovie_.reset();
    for (auto& movie : movies_)
        movie.reset();
}

// Walks the names gathered at stage 75, skipping empty ones, and does nothing more than the base
// class when there is no draw manager. The names stay in the list until that stage clears it on
// the next load.
void VideoSlotBeldrossa::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : shootTextures_)
            if (!name.empty()) draw->UnloadTexture(name);
}
