// VideoSlotDunvarrow: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame), the fixed places of its screens and the release.
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <memory>
#include <string>

namespace T = VideoSlotDunvarrowTables;

namespace {

// The widths in these tables run from digit 0 to digit 9, the order in which LoadDigitFont hands
// them over. In this one the digit 1 takes 26 and the digit 0 takes 40.
constexpr int32_t BonusAwardFontWidths[10] = {40, 26, 39, 40, 44, 40, 40, 39, 40, 40};
constexpr int32_t Width18[10] = {18, 18, 18, 18, 18, 18, 18, 18, 18, 18};
constexpr int32_t Width23[10] = {23, 23, 23, 23, 23, 23, 23, 23, 23, 23};
constexpr int32_t MediumWidths[10] = {26, 15, 25, 24, 27, 25, 25, 24, 25, 25};
constexpr int32_t TargetWidths[10] = {32, 22, 32, 32, 33, 31, 32, 31, 32, 32};
constexpr int32_t Width34[10] = {34, 34, 34, 34, 34, 34, 34, 34, 34, 34};
constexpr int32_t JetWidths[10] = {78, 60, 74, 78, 82, 75, 77, 74, 78, 77};

} // namespace

// The caller owns the movie. Sprites are given only the raw pointer, so they must let go of it
// before the owner resets it, as DestroyControls does.
std::unique_ptr<VarnixBinkVideo> VideoSlotDunvarrow::OpenMovie(const std::string& file, const std::string& id,
                                                               bool alpha) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(Movie(file), id, alpha);
    return movie;
}

// Taking the widths as a reference to an array of ten makes the compiler reject a table of another
// length.
std::unique_ptr<VarnixBitmapFont> VideoSlotDunvarrow::LoadDigitFont(const std::string& file,
                                                                    const int32_t (&widths)[10]) {
    auto font = std::make_unique<VarnixBitmapFont>();
    int w[10];
    for (int i = 0; i < 10; ++i)
        w[i] = widths[i];
    // The character '0' comes first, so these fonts hold digits alone and suit texts made with
    // std::to_string.
    font->LoadFromImage(std::string(T::FontFolder) + file, 10, 10, '0', w);
    return font;
}

// The rectangle is given as left, top, width and height. The area gets a raw font pointer, so the
// font must be loaded in an earlier stage and released after the area.
std::unique_ptr<VarnixTextArea> VideoSlotDunvarrow::MakeTextArea(const float (&rect)[4], VarnixBitmapFont* font,
                                                                 int alignment) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(rect[0], rect[1], rect[2], rect[3]);
    area->SetFont(font);
    area->SetAlignment(alignment);
    area->SetText(std::string());
    return area;
}

// These places must be filled in before loading stage 55, which reads the text rectangles from
// them.
void VideoSlotDunvarrow::InitScreenPositions() {
    // The cannon's and the award screen's places are the tables'; the bonus games fill their own.
    InitBonusGamePositions();
}

// Does one stage per call and then moves the progress on by 5. The base class handles the stages
// below 25 and must hand over at exactly 25, because the cases match exact values: a progress of
// 27 would match none of them.
void VideoSlotDunvarrow::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // The wild is the one symbol that passes true as the third argument, as the logo does in stage
    // 30.
    const auto loadSymbolMovie = [this](int s) {
        animations_[s].LoadVideo(Movie(std::string("Symbols/") + T::SymbolMovieFiles[s]), T::SymbolMovieIds[s],
                                 s == T::SymWild, SpriteAnimationLoop, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25: {
        // One of three reel plates, afresh at every load.
        static const char* const Plates[3] = {"Reelplate.jpg", "Reelplate2.jpg", "Reelplate3.jpg"};
        // The remainder is 0, 1 or 2, an index into the three plates. The chosen name is kept in
        // reelPlate_ for later use.
        reelPlate_ = Gfx(Plates[RandomUInt32() % 3u]);
        LoadNamedTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("Symbols/") + T::SymbolImageNames[s] + ".png");
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        // The page count is capped at 6 whatever payChartPages_ says. File names count from 1, so
        // page 0 loads Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("LineBetOverlayR.png");
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    }
    case 30:
        for (int reel = 0; reel < T::ReelCount; ++reel) {
            for (int branch = 0; branch < T::BranchCount; ++branch) {
                // Rows are branches and columns are reels, the order SymbolImageOnReel reads. Reel
                // 0 takes the file ending in 1.
                insigniaReelArt_[branch][reel] =
                    Gfx(std::string("Symbols/") + T::BranchArtNames[branch] + std::to_string(reel + 1) + ".png");
                LoadNamedTexture(insigniaReelArt_[branch][reel]);
            }
        }
        // The logo takes the animation slot after the symbols, where DrawExtraAnimations looks for
        // it.
        animations_[SymbolCount].LoadVideo(Movie("LogoAnim.bik"), "DUNVARROW_GAMELOGO_Bink", true, SpriteAnimationLoop,
                                           0, 1000, -1);
        animations_[SymbolCount].SetEndHold(1000, 1000);
        break;
    case 35:
        reelRimTexture_ = Gfx("ReelRim.png");
        freeReelPlateTexture_ = Gfx("Bonus/NavyFreeBonus/FreeReelPlate.jpg");
        freeReelRimTexture_ = Gfx("Bonus/NavyFreeBonus/FreeReelRim.png");
        navyAwardScreenTexture_ = Gfx("Bonus/NavyFreeBonus/NavyAwardScreen.png");
        fullReelWildTexture_ = Gfx("Bonus/NavyFreeBonus/FullReelWild.png");
        for (const std::string* name : {&reelRimTexture_, &freeReelPlateTexture_, &freeReelRimTexture_,
                                        &navyAwardScreenTexture_, &fullReelWildTexture_})
            LoadNamedTexture(*name);
        break;
    case 40:
        cannonBlastVideo_ = OpenMovie("Bonus/NavyFreeBonus/CannonBlast.bik", "DUNVARROW_CannonBlast_Bink", true);
        fullReelWildVideo_ = OpenMovie("Bonus/NavyFreeBonus/FullReelWild.bik", "DUNVARROW_FULLREELWILD_Bink", false);
        wildJetTurnUpVideo_ = OpenMovie("Symbols/WildJetTurnUp.bik", "DUNVARROW_WILDjetturnup_Bink", true);
        // The movies have to be open before their raw pointers are handed out. The full-reel
        // overlays share a single movie.
        cannonBlast_.SetBinkVideo(cannonBlastVideo_.get());
        for (VarnixMovingTexture& overlay : reelWildOverlays_)
            overlay.SetBinkVideo(fullReelWildVideo_.get());
        // The symbol movies are split between this stage and the next, which spreads the opening
        // of the files over two frames. Both ranges include their last symbol.
        for (int s = T::SymAirForce; s <= T::SymNavy; ++s)
            loadSymbolMovie(s);
        break;
    case 45:
        for (int s = T::SymAirForceBonus; s <= T::SymWild; ++s)
            loadSymbolMovie(s);
        break;
    default:
        BuildBonusControls();
        break;
    }
    // The step comes after the switch, so BuildBonusControls still sees the stage being loaded.
    // From 25 it takes 15 calls to reach 100, and a further call leaves it there.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

// Builds the controls for the stages from 50 on. The machine's own come first and the bonus games'
// after them, as the games' text areas use the fonts made here in stage 50.
void VideoSlotDunvarrow::BuildBonusControls() {
    switch (loadProgress_) {
    case 50: {
        // The bonus games' panel and the award screen's, both on the machine's input callback, off until
        // a screen turns them on.
        const auto makePanel = [this](std::unique_ptr<VarnixInputListener>& group, const char* name) {
            // A panel from an earlier load is dropped first, so that loading again does not leave
            // two of them taking input.
            DropChild(group);
            auto handler = std::make_unique<VarnixUserInputHandler>();
            handler->SetCallback(this, OnBonusInputCallback);
            handler->SetInputEnabled(false);
            handler->SetName(name);
            // The parent gets a raw pointer while the member keeps ownership. Moving the
            // unique_ptr afterwards does not move the object, so the pointer stays good.
            AddChild(handler.get());
            group = std::move(handler);
        };
        makePanel(bonusGameInput_, BonusInputName);
        makePanel(extraFeatureInput_, AwardInputName);
        bonusWinFontSmall_ = LoadDigitFont("18X25BonusWinFont.png", Width18);
        digitalMeterFont_ = LoadDigitFont("23X36DigitalMeterFWFont.png", Width23);
        bonusWinFontMedium_ = LoadDigitFont("27X40BonusWinFont.png", MediumWidths);
        targetAwardFont_ = LoadDigitFont("33X46TargetAwardFont.png", TargetWidths);
        targetAwardFontGray_ = LoadDigitFont("33X46TargetAwardFontGray.png", TargetWidths);
        bonusWinFontLarge_ = LoadDigitFont("34X53BonusWinFWFont.png", Width34);
        bonusAwardFont_ = LoadDigitFont("44X71BonusAwardFont.png", BonusAwardFontWidths);
        jetAwardFont_ = LoadDigitFont("82X122JetAwardFont.png", JetWidths);
        break;
    }
    case 55:
        // Uses the font from stage 50, so it cannot be moved to an earlier stage.
        awardAmountText_ = MakeTextArea(T::AwardAmountRect, bonusAwardFont_.get(), TextAlignCentre | TextAlignMiddle);
        break;
    default:
        break;
    }
    // Called for each stage that gets here, also those with no case above. Stages the bonus games
    // do not know pass through without effect.
    BuildBonusGameControls(loadProgress_);
}

// The context is the machine pointer that makePanel registered with the handler, which is why the
// cast back is valid.
void VideoSlotDunvarrow::OnBonusInputCallback(void* context, GUIEvent event) {
    auto* machine = static_cast<VideoSlotDunvarrow*>(context);
    if (!machine) return;
    // The award screen's clicks are the machine's; the bonus games take their own panel's.
    if (event.controlName == AwardInputName || machine->screen_ == ScreenExtraFeature)
        machine->OnNavyAwardClick(event);
    else
        machine->OnBonusInputEvent(event);
}

void VideoSlotDunvarrow::DestroyControls() {
    // The bonus games' text areas and movies, then the machine's, then the engine's (the panels go with
    // its feature groups).
    DestroyBonusGameControls();
    // The sprites hold raw pointers to the movies, so they are cleared before the movies below are
    // freed.
    cannonBlast_.SetBinkVideo(nullptr);
    for (VarnixMovingTexture& overlay : reelWildOverlays_)
        overlay.SetBinkVideo(nullptr);
    for (VarnixMovingTexture& overlay : wildTurnUpOverlays_)
        overlay.SetBinkVideo(nullptr);
    cannonBlastVideo_.reset();
    fullReelWildVideo_.reset();
    wildJetTurnUpVideo_.reset();
    // The text goes before the fonts, because it holds a raw pointer to one of them.
    // DestroyBonusGameControls has already freed the games' texts for the same reason.
    awardAmountText_.reset();
    for (auto* font : {&bonusWinFontSmall_, &digitalMeterFont_, &bonusWinFontMedium_, &targetAwardFont_,
                       &targetAwardFontGray_, &bonusWinFontLarge_, &bonusAwardFont_, &jetAwardFont_})
        font->reset();
    VideoSlotMachine::DestroyControls();
}

void VideoSlotDunvarrow::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadOwnTextures();
}

// Unloads by the names stored during loading, the bonus games' textures last. A texture added to a
// loading stage needs its name in one of these lists too.
void VideoSlotDunvarrow::UnloadOwnTextures() {
    for (auto& row : insigniaReelArt_)
        for (const std::string& name : row)
            UnloadNamedTexture(name);
    for (const std::string* name : {&reelRimTexture_, &freeReelPlateTexture_, &freeReelRimTexture_,
                                    &navyAwardScreenTexture_, &fullReelWildTexture_})
        UnloadNamedTexture(*name);
    UnloadBonusGameTextures();
}
