// VideoSlotMordrevik: staged loading and release of the art, movies, fonts and the bonus panel.
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <string>

namespace T = VideoSlotMordrevikTables;

namespace {

// Skips the call when there is no draw manager, as does UnloadMordrevikTexture. Both work on the
// full path, so a picture must be unloaded under exactly the string it was loaded with.
void LoadMordrevikTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

void UnloadMordrevikTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->UnloadTexture(name);
}

// Used by the loading stages and by BonusTextureNames alike, which keeps the names for loading and
// unloading identical.
std::string MordrevikBonusArt(const std::string& name) {
    return std::string(T::BonusFolder) + name;
}

// Frames count from 0, while the building pictures count from 1. The tripod code puts the
// TripodShield names together by itself with the same pattern, so a change of the pattern has to
// be made there too.
std::string TripodFrame(const char* stem, int frame) {
    return MordrevikBonusArt(std::string(stem) + FormatTwoDigits(frame) + ".png");
}

// The symbols whose pictures move, by the stage that loads them.
const int FirstMovieSymbols[] = {T::SymbolAlien, T::SymbolBonus, T::SymbolHeatRay, T::SymbolScatter};
// Together the two lists hold nine of the thirteen symbols; BigBen, Eye, Man and Woman have no
// movie here. OwnMovieFiles reads the same lists, so a symbol added to one of them must have a
// .bik file under its SymbolNames entry.
const int SecondMovieSymbols[] = {T::SymbolSkeleton, T::SymbolSpecialMars, T::SymbolSpecialWeed, T::SymbolThessick,
                                  T::SymbolWild};

// The number fonts: ten digits from '0', 32 pixels wide but the '1' (18).
const int NumberFontWidths[10] = {32, 18, 32, 32, 32, 32, 32, 32, 32, 32};

// Opens a movie without starting it. The caller owns the result, and sprites such as laserBeam_
// only borrow the raw pointer, which is why DestroyControls detaches them before it frees the
// movies.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(T::MovieFolder) + file, texture, true);
    return movie;
}

// The rect is passed on in the order Create takes it. The font comes as a raw pointer and stays
// owned by greyFont_ or numberFont_, so it must have been made before this is called. The text
// starts empty.
std::unique_ptr<VarnixTextArea> MakeNumberText(const float* rect, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(rect[0], rect[1], rect[2], rect[3]);
    area->SetFont(font);
    area->SetAlignment(TextAlignCentre | TextAlignMiddle);
    area->SetText(std::string());
    return area;
}

} // namespace

// The list UnloadBonusTextures works from. It repeats by hand what LoadStep loads at stages 65 to
// 85, plus the reel frames from stage 25, so a picture added to one of those stages must be added
// here as well or it stays loaded.
std::vector<std::string> VideoSlotMordrevik::BonusTextureNames() {
    std::vector<std::string> names = {std::string(T::GfxFolder) + "Reelframes.png"};
    for (int k = 1; k <= 10; ++k) {
        names.push_back(MordrevikBonusArt("Bldg" + std::to_string(k) + ".png"));
        names.push_back(MordrevikBonusArt("Bldg" + std::to_string(k) + "MO.png"));
    }
    for (const char* name : {"Instructions.png", "Congrats.png", "Rubble.png", "Total.png"})
        names.push_back(MordrevikBonusArt(name));
    for (int f = 0; f < TripodDeathFrames; ++f)
        names.push_back(TripodFrame("TripodDeath", f));
    for (int f = 0; f < TripodIdleFrames; ++f)
        names.push_back(TripodFrame("TripodIdle", f));
    for (int f = 0; f < TripodShieldFrames; ++f)
        names.push_back(TripodFrame("TripodShield", f));
    for (const char* name : {"VirusDetectedGrey.png", "VirusDetected.png", "VirusShieldGrey.png", "VirusShield.png",
                             "BonusBackground.jpg"})
        names.push_back(MordrevikBonusArt(name));
    return names;
}

// Paths are relative to MovieFolder. They mirror stages 30, 35, 55 and 60 of LoadStep: nine
// symbols, the laser, five overlays, two weed movies and ten explosions, 27 files in all. A movie
// added to a stage belongs here too.
std::vector<std::string> VideoSlotMordrevik::OwnMovieFiles() {
    std::vector<std::string> files;
    for (int symbol : FirstMovieSymbols)
        files.push_back(std::string("Symbols/") + T::SymbolNames[symbol] + ".bik");
    for (int symbol : SecondMovieSymbols)
        files.push_back(std::string("Symbols/") + T::SymbolNames[symbol] + ".bik");
    files.emplace_back("Bonus/Laser.bik");
    for (int i = 1; i <= 5; ++i)
        files.push_back("SpecialOverlay" + std::to_string(i) + ".bik");
    files.emplace_back("Symbols/WeedGrowOverlay.bik");
    files.emplace_back("Symbols/WeedGlowOverlay.bik");
    for (int k = 1; k <= 10; ++k)
        files.push_back("Bonus/Bldg" + std::to_string(k) + ".bik");
    return files;
}

// Each call does one stage and then moves the progress on by 5, so the work is spread over many
// calls. The call that finds 25 loads the still pictures and leaves 30; the one that finds 95
// makes the prize texts and leaves 100. A new stage must sit on a multiple of 5 to be reached.
void VideoSlotMordrevik::LoadStep() {
    // Returns before the increment at the end, so below 25 the progress is left to the engine's
    // own step.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // A symbol's number is also its slot in animations_: symbol 10 fills animations_[10]. The logo
    // uses slot 40, well past the thirteen symbols.
    const auto loadSymbolMovies = [this](const int* symbols, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const std::string name = T::SymbolNames[symbols[i]];
            animations_[symbols[i]].LoadVideo(std::string(T::MovieFolder) + "Symbols/" + name + ".bik",
                                              "MORDREVIK_SYMBOL_" + name + "_Bink", false, SpriteAnimationLoop, 0, 1000,
                                              -1);
        }
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = std::string(T::GfxFolder) + "Reelplate.png";
        LoadMordrevikTexture(reelPlate_);
        LoadMordrevikTexture(std::string(T::GfxFolder) + "Reelframes.png");
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] =
                std::string(T::GfxFolder) + "Symbols/" + T::SymbolNames[s] + (s == T::SymbolAlien ? ".jpg" : ".png");
            LoadMordrevikTexture(textureNames_[TexSymbolFirst + s]);
        }
        // Pages count from 0 in textureNames_ but from 1 in the file names, so page 0 is
        // Payglass1.jpg.
        for (int page = 0; page < payChartPages_; ++page) {
            textureNames_[TexPayChartFirst + page] =
                std::string(T::GfxFolder) + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            LoadMordrevikTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = std::string(T::GfxFolder) + "LineBetOverlayLeft.png";
        textureNames_[TexOverlayFirst + 1] = std::string(T::GfxFolder) + "LineBetOverlayRight.png";
        LoadMordrevikTexture(textureNames_[TexOverlayFirst]);
        LoadMordrevikTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        loadSymbolMovies(FirstMovieSymbols, std::size(FirstMovieSymbols));
        break;
    case 35:
        loadSymbolMovies(SecondMovieSymbols, std::size(SecondMovieSymbols));
        break;
    case 40:
        animations_[40].LoadFrames(std::string(T::GfxFolder) + "Logo", 1, 1, ".png", 1, 12.0f, SpriteAnimationLoop, 0,
                                   0, 0, 1000);
        break;
    case 50: {
        // A handler from an earlier load is taken out of the children before the new one replaces
        // it. AddChild gets the raw pointer first and the member takes ownership afterwards; the
        // move leaves the object where it is, so the child pointer stays valid.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        // Input starts switched off, and nothing in this stage turns it on.
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        break;
    }
    case 55:
        laserMovie_ = OpenMovie("Bonus/Laser.bik", "MORDREVIK_Bink_Laser");
        // The file number is one above the texture number: reel 0 plays SpecialOverlay1.bik under
        // the texture name ending in 0.
        for (int i = 0; i < MaxReels; ++i)
            capsuleMovies_[i] = OpenMovie("SpecialOverlay" + std::to_string(i + 1) + ".bik",
                                          "MORDREVIK_Bink_SpecialOverlay" + std::to_string(i));
        weedGrowMovie_ = OpenMovie("Symbols/WeedGrowOverlay.bik", "MORDREVIK_Bink_weedgrow");
        weedGlowMovie_ = OpenMovie("Symbols/WeedGlowOverlay.bik", "MORDREVIK_Bink_weedglowing");
        // Of the movies opened here only the glow starts at once. The laser is started by
        // StartBonusGame.
        weedGlowMovie_->Play(true);
        break;
    case 60:
        // The slot is the building's picture number, 0 to 9, which RevealBuilding uses as index;
        // picture 0 explodes with Bldg1.bik.
        for (int k = 0; k < 10; ++k)
            explosionMovies_[k] = OpenMovie("Bonus/Bldg" + std::to_string(k + 1) + ".bik",
                                            "MORDREVIK_Bink_BuildingExplode" + std::to_string(k));
        break;
    case 65:
        for (int k = 1; k <= 10; ++k) {
            LoadMordrevikTexture(MordrevikBonusArt("Bldg" + std::to_string(k) + ".png"));
            LoadMordrevikTexture(MordrevikBonusArt("Bldg" + std::to_string(k) + "MO.png"));
        }
        break;
    case 70:
        for (const char* name : {"Instructions.png", "Congrats.png", "Rubble.png", "Total.png"})
            LoadMordrevikTexture(MordrevikBonusArt(name));
        break;
    case 75:
        for (int f = 0; f < TripodDeathFrames; ++f)
            LoadMordrevikTexture(TripodFrame("TripodDeath", f));
        break;
    case 80:
        for (int f = 0; f < TripodIdleFrames; ++f)
            LoadMordrevikTexture(TripodFrame("TripodIdle", f));
        break;
    case 85:
        for (int f = 0; f < TripodShieldFrames; ++f)
            LoadMordrevikTexture(TripodFrame("TripodShield", f));
        for (const char* name : {"VirusDetectedGrey.png", "VirusDetected.png", "VirusShieldGrey.png", "VirusShield.png",
                                 "BonusBackground.jpg"})
            LoadMordrevikTexture(MordrevikBonusArt(name));
        break;
    case 90:
        // The fonts come before the texts because MakeNumberText is given their pointers, here and
        // again at stage 95.
        greyFont_ = std::make_unique<VarnixBitmapFont>();
        greyFont_->LoadFromImage(std::string(T::FontFolder) + "NumberFontGrey.png", 10, 10, '0', NumberFontWidths);
        numberFont_ = std::make_unique<VarnixBitmapFont>();
        numberFont_->LoadFromImage(std::string(T::FontFolder) + "NumberFont.png", 10, 10, '0', NumberFontWidths);
        finalTotalText_ = MakeNumberText(T::FinalTotalRect, numberFont_.get());
        runningTotalText_ = MakeNumberText(T::RunningTotalRect, numberFont_.get());
        break;
    case 95:
        // Prize texts start in the grey font. RevealBuilding switches a picked one to the bright
        // font, and EndTripodGame sets the grey one for credits that were not picked.
        for (auto& text : prizeTexts_)
            text = MakeNumberText(T::RunningTotalRect, greyFont_.get());
        break;
    default:
        // 45: nothing.
        break;
    }
    // At 100 the progress stays put, and a further call falls to the default case and does
    // nothing.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotMordrevik::UnloadTextures() {
    Base::UnloadTextures();
    UnloadBonusTextures();
}

void VideoSlotMordrevik::UnloadBonusTextures() {
    // Goes through the whole list whatever stage the loading had reached.
    for (const std::string& name : BonusTextureNames())
        UnloadMordrevikTexture(name);
}

void VideoSlotMordrevik::DestroyControls() {
    // The engine's body deletes the input panel with the other controls. Nothing drawn may point
    // at a movie or a text area that goes.
    Base::DestroyControls();
    for (auto& row : weedOverlays_)
        for (VarnixMovingTexture& overlay : row)
            overlay.SetTexture(std::string());
    // After a reveal the building sprite borrows an explosion movie and the prize sprite a text
    // area. Both links are replaced here, ahead of the resets below that free those objects.
    for (TripodBuilding& b : buildings_) {
        b.building.SetTexture(std::string());
        b.prizeTexture.SetTexture(std::string());
    }
    laserBeam_.SetTexture(std::string());
    // From here on the owners are freed. The bonus code tests the laser, the explosions and the
    // prize texts for null before using them.
    laserMovie_.reset();
    for (auto& movie : capsuleMovies_)
        movie.reset();
    weedGrowMovie_.reset();
    weedGlowMovie_.reset();
    for (auto& movie : explosionMovies_)
        movie.reset();
    greyFont_.reset();
    numberFont_.reset();
    for (auto& text : prizeTexts_)
        text.reset();
    finalTotalText_.reset();
    runningTotalText_.reset();
}
