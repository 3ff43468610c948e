// The staged loading of the Tiberoth machine (the reel screen's art and movies, then the two
// features' input panels, fonts, labels, art and movies, one stage a frame) and the release of what
// it loaded.
#include "machines/downloads/Tiberoth/VideoSlotTiberoth.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <algorithm>

namespace T = VideoSlotTiberothTables;

namespace {

constexpr uint32_t MovieRotationMs = 1000;
const char* const BonusMovieFolder = "BonusRoundBikMovies/";

// Without a draw manager the load is skipped silently.
void LoadGeneralTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

void UnloadGeneralTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->UnloadTexture(name);
}

} // namespace

std::string VideoSlotTiberoth::Gfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

// The box is centred on the origin, so a label placed at a point has its text centred there. It is
// given the raw pointer of bonusFont_, so the font has to be loaded before any label is made.
std::unique_ptr<VarnixTextArea> VideoSlotTiberoth::MakeBonusLabel() const {
    auto label = std::make_unique<VarnixTextArea>();
    const float w = 231.0f / 1024.0f;
    const float h = 30.0f / 768.0f;
    label->Create(-w / 2, -h / 2, w, h);
    label->SetFont(bonusFont_.get());
    label->SetAlignment(TextAlignCentre | TextAlignMiddle);
    label->SetText(std::string());
    return label;
}

// Besides filling the slot, this records the name in ownTextures_, the list UnloadTextures works
// from. Textures loaded with LoadGeneralTexture directly are not in that list.
void VideoSlotTiberoth::LoadOwnTexture(std::string& slot, const std::string& name) {
    slot = name;
    LoadGeneralTexture(name);
    ownTextures_.push_back(name);
}

// Does one stage per call, chosen by loadProgress_: below 25 the base class loads, from 25 to 45
// the reel art comes in here, and from 50 LoadBonusAssets takes over. The cases match multiples of
// 5 only, so a progress of 27 would load nothing.
void VideoSlotTiberoth::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadBonusAssets();
        return;
    }
    auto symbolMovie = [this](int s) {
        // A symbol without a movie in the table is left without an animation.
        if (!T::SymbolMovies[s]) return;
        animations_[s].LoadVideo(std::string(T::MovieFolder) + "Symbols/" + T::SymbolMovies[s],
                                 T::SymbolMovieTextures[s], true, SpriteAnimationLoop, 0, MovieRotationMs, 0);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("ReelPlateBG.jpg");
        LoadGeneralTexture(reelPlate_);
        LoadOwnTexture(snowCapsTexture_, Gfx("ReelPlateSnowCaps.png"));
        LoadOwnTexture(snowflakesLeftTexture_, Gfx("SnowflakesLeft.png"));
        LoadOwnTexture(snowflakesRightTexture_, Gfx("SnowflakesRight.png"));
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("Symbols/") + T::SymbolNames[s] + "_00.png");
            LoadGeneralTexture(textureNames_[TexSymbolFirst + s]);
        }
        // File names count from 1 and the slots from 0, so page 0 loads Page1.jpg. At most six
        // pages are loaded, however many the pay chart has.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Page" + std::to_string(page + 1) + ".jpg");
            LoadGeneralTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("LineBetOverlayLEFT.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("LineBetOverlayRIGHT.png");
        LoadGeneralTexture(textureNames_[TexOverlayFirst]);
        LoadGeneralTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        symbolMovie(T::SymbolGirl);
        break;
    case 35:
        symbolMovie(T::SymbolSnowballJumper);
        symbolMovie(T::SymbolSnowflake);
        symbolMovie(T::SymbolSnowballBonus);
        break;
    case 40:
        symbolMovie(T::SymbolScatter);
        symbolMovie(T::SymbolBonus);
        symbolMovie(T::SymbolWild);
        break;
    case 45:
        // The logo sits in the slot just after the last symbol, so animations_ needs one entry
        // more than there are symbols.
        animations_[T::SymbolCount].LoadFrames(Gfx("Logo"), 1, 1, ".png", 1, 15.0f, SpriteAnimationLoop, 0, 0, 0,
                                               MovieRotationMs);
        LoadOwnTexture(flyingSnowballTexture_, Gfx("ReelPlateFlyingSnowball.png"));
        LoadOwnTexture(pickMeTexture_, Gfx("PickMeText.png"));
        LoadOwnTexture(splatterTexture_, Gfx("SpecialSplatter.png"));
        break;
    default:
        break;
    }
    loadProgress_ += 5;
}

// Carries on from 50 to 100, one stage per call. Stage 50 must come first because it loads the
// font that the labels of stages 50 and 55 are made with.
void VideoSlotTiberoth::LoadBonusAssets() {
    // Opens 25 movies, one for each place and colour. The place number ends the texture name, so
    // kids of the same colour in different places draw from separate textures.
    auto openMovies = [](std::unique_ptr<VarnixBinkVideo>(&movies)[5][5], const char* const colours[5],
                             const char* file, const char* texture) {
        for (int p = 0; p < 5; ++p)
            for (int c = 0; c < 5; ++c) {
                movies[p][c] = std::make_unique<VarnixBinkVideo>();
                movies[p][c]->Open(std::string(T::MovieFolder) + BonusMovieFolder + colours[c] + file,
                                   std::string(colours[c]) + texture + std::to_string(p + 1), true);
            }
    };
    switch (loadProgress_) {
    case 50: {
        for (int panel = 0; panel < 2; ++panel) {
            std::unique_ptr<VarnixInputListener>& slot = panel == 0 ? bonusGameInput_ : inGameBonusInput_;
            // Removes the handler of an earlier load before the slot is filled again.
            DropChild(slot);
            auto handler = std::make_unique<VarnixUserInputHandler>();
            handler->SetCallback(this, BonusInputCallback);
            // Both panels start switched off, so neither takes clicks just because it has been
            // loaded.
            handler->SetInputEnabled(false);
            handler->SetName(panel == 0 ? "BonusRoundInputPanel" : "OnReelsSpecialInputPanel");
            // The raw pointer is passed before the move below empties handler; the slot then keeps
            // ownership.
            AddChild(handler.get());
            slot = std::move(handler);
        }
        bonusFont_ = std::make_unique<VarnixBitmapFont>();
        bonusFont_->LoadFromImage(std::string(T::FontFolder) + "BonusScreenFont.png", 11, 11, '0', T::BonusFontWidths);
        bonusFontDark_ = std::make_unique<VarnixBitmapFont>();
        bonusFontDark_->LoadFromImage(std::string(T::FontFolder) + "BonusScreenFontDarken.png", 11, 11, '0',
                                      T::BonusFontWidths);
        winningsLabel_ = MakeBonusLabel();
        for (auto& label : pileLabels_)
            label = MakeBonusLabel();
        for (auto& label : boxLabels_)
            label = MakeBonusLabel();
        finalMultiplierLabel_ = MakeBonusLabel();
        finalTotalLabel_ = MakeBonusLabel();
        break;
    }
    case 55:
        // This stage makes the labels for the special values and then falls through, so it also
        // loads the first group of fight images.
        for (auto& reel : specialValueLabels_)
            for (auto& label : reel)
                label = MakeBonusLabel();
        [[fallthrough]];
    case 60:
    case 65:
    case 70:
    case 75: {
        // Progress 55 to 75 becomes group 0 to 4 of the image table.
        const int stage = (loadProgress_ - 55) / 5;
        // Groups may hold fewer names than the table has room for; the null entries are skipped.
        for (const char* name : T::FightImages[stage])
            if (name) {
                // The slot is thrown away, since the recorded name is all that unloading needs.
                std::string slot;
                LoadOwnTexture(slot, Gfx(std::string("Bonus/") + name));
            }
        break;
    }
    case 80:
        openMovies(kidThrowMovies_, T::HatColours, "HatThrow.bik", "HatBink");
        break;
    case 85:
        openMovies(kidBootsMovies_, T::HatColours, "HatBootsUp.bik", "BootsBink");
        break;
    case 90:
        openMovies(opponentThrowMovies_, T::JacketColours, "JacketThrow.bik", "JacketBink");
        break;
    case 95: {
        for (int f = 0; f < 6; ++f) {
            std::string slot;
            LoadOwnTexture(slot, Gfx("Bonus/SnowSplatter/SnowballSplatter_0" + std::to_string(f) + ".png"));
        }
        // Pairs each member with its movie file and texture name, so one loop can open all three.
        const std::pair<std::unique_ptr<VarnixBinkVideo>*, std::pair<const char*, const char*>> knockouts[3] = {
            {&kidStarsMovie_, {"KnockoutStarsAnimation.bik", "StarsBink"}},
            {&opponentStarsMovie_, {"OpposingKnockoutStars.bik", "KnockedOutBink"}},
            {&arrowMovie_, {"KnockedOutArrow.bik", "ArrowBink"}},
        };
        for (const auto& movie : knockouts) {
            *movie.first = std::make_unique<VarnixBinkVideo>();
            (*movie.first)
                ->Open(std::string(T::MovieFolder) + BonusMovieFolder + movie.second.first, movie.second.second, true);
        }
        break;
    }
    default:
        break;
    }
    // Stage 95 ends at 100, and the cap holds it there if the step is called again.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

// Drops the fixed labels. They were given the raw pointer of a font that UnloadTextures frees, so
// none of them may be used after that.
void VideoSlotTiberoth::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    winningsLabel_.reset();
    for (auto& label : pileLabels_)
        label.reset();
    for (auto& label : boxLabels_)
        label.reset();
    finalMultiplierLabel_.reset();
    finalTotalLabel_.reset();
    for (auto& reel : specialValueLabels_)
        for (auto& label : reel)
            label.reset();
}

void VideoSlotTiberoth::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    for (const std::string& name : ownTextures_)
        UnloadGeneralTexture(name);
    // Emptying the list keeps a second unload from releasing the same names again, and lets a new
    // load start afresh.
    ownTextures_.clear();
    bonusFont_.reset();
    bonusFontDark_.reset();
    // The three arrays have the same type, so one loop can free all 75 movies.
    for (auto* movies : {&kidThrowMovies_, &kidBootsMovies_, &opponentThrowMovies_})
        for (auto& row : *movies)
            for (auto& movie : row)
                movie.reset();
    kidStarsMovie_.reset();
    opponentStarsMovie_.reset();
    arrowMovie_.reset();
}
