// VideoSlotTumbrelle: the staged loading of the machine's own assets (one stage a frame from progress
// 25), the sample bank, and their release.
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <memory>
#include <string>

namespace T = VideoSlotTumbrelleTables;

namespace {

constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;

// The prefix is used for stills and font images as well as movies, so callers pass paths relative
// to MovieFolder such as "FreeGame/IntroScreen.png".
std::string Movie(const std::string& name) {
    return std::string(VideoSlotTumbrelle::MovieFolder) + name;
}

// The pointer returned is never null, but the result of Open is not looked at here. The texture
// name is given by the caller because one file may be opened several times, and each copy then
// needs a name of its own.
std::unique_ptr<VarnixBinkVideo> OpenTumbrelleMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(Movie(file), texture, true);
    return movie;
}

// The widths are taken as a reference to an array of exactly ten, so a table of another length
// does not compile.
std::unique_ptr<VarnixBitmapFont> LoadTumbrelleFont(const std::string& file, const int (&widths)[10]) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(Movie("FreeGame/" + file), 10, 10, '0', widths);
    return font;
}

// A text area on a rectangle of 1024 x 768 pixels, centred both ways, empty.
std::unique_ptr<VarnixTextArea> MakeTumbrelleText(const float (&rect)[4], VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    // The tables hold pixels while the text area takes fractions of the screen: x 512 becomes 0.5
    // and y 192 becomes 0.25.
    area->Create(rect[0] / 1024.0f, rect[1] / 768.0f, rect[2] / 1024.0f, rect[3] / 768.0f);
    // The area gets a plain pointer and does not own the font, so the font must be loaded before
    // the area is made.
    area->SetFont(font);
    area->SetAlignment(CentreMiddle);
    area->SetText(std::string());
    return area;
}

} // namespace

// The slot and ownTextures_ take the name even when there is no draw manager. The unload code
// later goes by the slot: one that is not empty is handed to UnloadTexture.
void VideoSlotTumbrelle::LoadOwnTexture(std::string& slot, const std::string& name) {
    slot = name;
    ownTextures_.push_back(name);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// Each call does one stage and moves loadProgress_ on by 5. The base class has the stages below
// 25, this method those from 25 to 45, and LoadBonusAssets those from 50. The cases match exact
// values, so progress must arrive here at 25 and stay a multiple of 5.
void VideoSlotTumbrelle::LoadStep() {
    if (loadProgress_ < 25) {
        Base::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadBonusAssets();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Unlike LoadOwnTexture, this fills the slot without adding the name to ownTextures_.
    auto load = [draw](std::string& slot, const std::string& name) {
        slot = name;
        if (draw) draw->LoadTexture(name, "General");
    };
    // File and texture name come from two tables under the same symbol number, which is also the
    // slot in animations_, so the three must keep one order.
    auto symbolMovie = [this](int symbol, bool alpha) {
        animations_[symbol].LoadVideo(Movie(std::string("Symbols/") + T::SymbolMovieFiles[symbol]),
                                      T::SymbolMovieTextures[symbol], alpha, SpriteAnimationLoop, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25:
        load(reelPlate_, std::string(ImageFolder) + "Reelplate.jpg");
        for (int s = 0; s < T::SymbolCount; ++s)
            load(textureNames_[TexSymbolFirst + s], std::string(ImageFolder) + "Symbols/" + T::SymbolFiles[s]);
        // Pages count from 0 here but from 1 in the file names: page 0 loads Payglass1.jpg.
        for (int page = 0; page < T::PayChartPages; ++page)
            load(textureNames_[TexPayChartFirst + page],
                 std::string(ImageFolder) + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
        load(textureNames_[TexOverlayFirst], std::string(ImageFolder) + "LineBetOverlayL.png");
        load(textureNames_[TexOverlayFirst + 1], std::string(ImageFolder) + "LineBetOverlayR.png");
        break;
    case 30:
        symbolMovie(T::SymbolAce, false);
        symbolMovie(T::SymbolGasCan, true);
        animations_[T::SymbolGasCan].SetEndHold(1000, 0);
        symbolMovie(T::SymbolJack, false);
        symbolMovie(T::SymbolKing, false);
        break;
    case 35:
        symbolMovie(T::SymbolLighter, true);
        symbolMovie(T::SymbolQueen, false);
        symbolMovie(T::SymbolTorch, true);
        symbolMovie(T::SymbolWild, true);
        symbolMovie(T::SymbolFireBall, true);
        animations_[T::SymbolFireBall].SetLoopStartFrame(20);
        break;
    case 40:
        emergingMovie_ = OpenTumbrelleMovie("Symbols/LilDevilComingOut.bik", "LilDevilOutOfSymbol");
        devilLoopMovie_ = OpenTumbrelleMovie("Symbols/LilDevilSymLoop.bik", "LilDevilLoopOverSymbol");
        // Each devil gets its own pair of movies under numbered texture names, so that two full
        // reels can stand at different frames of the same file.
        for (int i = 0; i < T::DevilCount; ++i) {
            twoXStartMovies_[i] = OpenTumbrelleMovie("Symbols/2XWildFullReelStart.bik", "2XWildStartBink" + std::to_string(i));
            twoXLoopMovies_[i] = OpenTumbrelleMovie("Symbols/2XWildFullReelLoop.bik", "2XWildLoopBink" + std::to_string(i));
        }
        LoadOwnTexture(emptyDevilImage_, Movie("Symbols/LilDevilEmpty.png"));
        break;
    case 45:
        // Slots 40 to 42 lie in the same array that the symbol movies index by symbol number, so
        // no symbol may be given one of these numbers.
        animations_[40].LoadVideo(Movie("LogoAnim.bik"), "LogoBink", true, SpriteAnimationLoop, 0, 1000, -1);
        animations_[41].LoadFrames(std::string("Downloads/Downloads09/Tumbrelle/Gfx/Teaser"), 1, 1, ".png", 2, 0.25f,
                                   SpriteAnimationLoop, 0, 0, 0, 1000);
        animations_[42].LoadFrames(std::string("Downloads/Downloads09/Tumbrelle/Gfx/Teaser"), 3, 1, ".png", 2, 0.25f,
                                   SpriteAnimationLoop, 0, 0, 0, 1000);
        break;
    default:
        return; // loaded
    }
    // Stages that break out of the switch come here. After 45 the progress is 50, and the next
    // call goes to LoadBonusAssets.
    loadProgress_ += 5;
}

// The order of the stages matters: the fonts of stage 60 must exist before stages 65 and 70, which
// hand their raw pointers to the text areas. The last stage leaves progress at 100, which has no
// case, so later calls change nothing.
void VideoSlotTumbrelle::LoadBonusAssets() {
    switch (loadProgress_) {
    case 50: {
        // AddChild below is given a raw pointer, so a handler from an earlier load has to leave
        // the children before the assignment at the end of this stage replaces it.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        // The context must be this very object, since BonusInputCallback casts it straight back to
        // VideoSlotTumbrelle.
        handler->SetCallback(this, BonusInputCallback);
        // The handler starts switched off, so loading the assets does not by itself let clicks
        // through to the pick.
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        AddChild(handler.get());
        // Ownership moves last, because the local pointer is null afterwards and could no longer
        // be passed to AddChild.
        bonusGameInput_ = std::move(handler);
        transitionMovie_ = OpenTumbrelleMovie("FreeGame/FireTransition.bik", "FireTransitionBink");
        break;
    }
    case 55:
        LoadOwnTexture(pickBackground_, Movie("FreeGame/PickEmBKG.jpg"));
        LoadOwnTexture(introImage_, Movie("FreeGame/IntroScreen.png"));
        LoadOwnTexture(awardImage_, Movie("FreeGame/AwardScreen.png"));
        // The first index is the prize kind and the second is 0 for grey, 1 for coloured;
        // RevealPickItem relies on both. The file name is built from the number of spins, so a
        // prize of 10 loads 10FreeSpinsGrey.png and 10FreeSpins.png, and a changed prize table
        // needs pictures to match.
        for (int kind = 0; kind < 3; ++kind) {
            const std::string spins = std::to_string(T::FreeSpinPrizes[kind]);
            LoadOwnTexture(prizeImages_[kind][0], Movie("FreeGame/" + spins + "FreeSpinsGrey.png"));
            LoadOwnTexture(prizeImages_[kind][1], Movie("FreeGame/" + spins + "FreeSpins.png"));
        }
        break;
    case 60:
        // The coloured and the grey version of a font share one width table, so a number keeps its
        // spacing in either.
        awardFont_ = LoadTumbrelleFont("51X48AwardFont.png", T::AwardFontWidths);
        awardFontGrey_ = LoadTumbrelleFont("51X48AwardFontGrey.png", T::AwardFontWidths);
        meterFont_ = LoadTumbrelleFont("27X44MeterFont.png", T::MeterFontWidths);
        meterFontGrey_ = LoadTumbrelleFont("27X44MeterFontGrey.png", T::MeterFontWidths);
        break;
    case 65:
        creditsMeter_ = MakeTumbrelleText(T::CreditsMeterRect, meterFont_.get());
        freeSpinsMeter_ = MakeTumbrelleText(T::FreeSpinsMeterRect, meterFont_.get());
        awardCreditsText_ = MakeTumbrelleText(T::AwardCreditsRect, meterFont_.get());
        awardFreeSpinsText_ = MakeTumbrelleText(T::AwardFreeSpinsRect, meterFont_.get());
        break;
    case 70:
        // There is one text for each item, although only credit prizes use it. It starts with the
        // coloured font, and RevealPickItem chooses the font again when the value is shown.
        for (auto& text : itemTexts_)
            text = MakeTumbrelleText(T::ItemValueRect, awardFont_.get());
        break;
    case 75:
        fireballMovie_ = OpenTumbrelleMovie("FreeGame/FireBallLoop.bik", "PickEmFireballBink");
        pickDevilStartMovie_ = OpenTumbrelleMovie("FreeGame/LilDevilStart.bik", "PickemLilDevilStartBink");
        pickDevilLoopMovie_ = OpenTumbrelleMovie("FreeGame/LilDevilLoop.bik", "PickemLilDevilLoopBink");
        break;
    case 80:
        payBoxMovie_ = OpenTumbrelleMovie("FreeGame/FlamingPayBox.bik", "FlamingPayBox");
        break;
    case 85:
        // Torches 0 to 4 take the left side flames and those from 5 on the right side. Each has
        // its own movie and texture name, so they need not burn in step.
        for (int k = 0; k < T::TorchCount; ++k)
            flameMovies_[k] = OpenTumbrelleMovie(k < 5 ? "FreeGame/LeftSideFlames.bik" : "FreeGame/RightSideFlames.bik",
                                                 "FlameThrower" + std::to_string(k));
        break;
    case 90:
        LoadOwnTexture(torchOverlays_[0], Movie("FreeGame/LeftSideTorchOverlay.png"));
        LoadOwnTexture(torchOverlays_[1], Movie("FreeGame/RightSideTorchOverlay.png"));
        break;
    // Nothing is loaded here; the stage only carries progress from 95 to 100.
    case 95:
        break;
    default:
        return;
    }
    loadProgress_ += 5;
}

// --- the sample bank ----------------------------------------------------------------------------------------

void VideoSlotTumbrelle::LoadSounds() {
    Base::LoadSounds();
    for (int i = 0; i < T::OwnSampleCount; ++i) {
        ownSamples_[i] = std::make_unique<VarnixSample>();
        // The pick music alone goes into the music group; the other samples of the machine are
        // effects.
        ownSamples_[i]->OpenStreamString(std::string(SoundFolder) + T::OwnSampleFiles[i],
                                         i == T::SamplePickMusic ? SoundGroupMusic : SoundGroupEffects);
    }
}

// The slots are left null, which PlayOwn and IsOwnPlaying test before they use a sample.
void VideoSlotTumbrelle::ReleaseSounds() {
    Base::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

// The number is noted before it is checked, so playedSamples_ lists what was asked for, including
// numbers out of range and samples that are not loaded.
void VideoSlotTumbrelle::PlayOwn(int sample, int volume) {
    playedSamples_.push_back(sample);
    if (sample >= 0 && sample < T::OwnSampleCount && ownSamples_[sample]) ownSamples_[sample]->Play(volume);
}

// A number out of range or a sample not loaded counts as not playing. The range test must come
// first, as it guards the array access.
bool VideoSlotTumbrelle::IsOwnPlaying(int sample) const {
    return sample >= 0 && sample < T::OwnSampleCount && ownSamples_[sample] && ownSamples_[sample]->IsPlaying();
}

// --- release ------------------------------------------------------------------------------------------------

void VideoSlotTumbrelle::DestroyControls() {
    Base::DestroyControls();
    // Nothing may keep drawing a movie or text area that goes.
    for (TumbrelleDevil& devil : devils_)
        devil.image.SetBinkVideo(nullptr);
    for (TumbrellePickItem& item : pickItems_) {
        item.fireball.SetBinkVideo(nullptr);
        item.prize.SetBinkVideo(nullptr);
    }
    // StartBonusGame points the two award counters at text areas that are freed further down, so
    // all three award images are given an empty texture name first.
    award_.SetTexture(std::string());
    awardFreeSpins_.SetTexture(std::string());
    awardCredits_.SetTexture(std::string());
    emergingMovie_.reset();
    devilLoopMovie_.reset();
    for (int i = 0; i < T::DevilCount; ++i) {
        twoXStartMovies_[i].reset();
        twoXLoopMovies_[i].reset();
    }
    transitionMovie_.reset();
    awardFont_.reset();
    awardFontGrey_.reset();
    meterFont_.reset();
    meterFontGrey_.reset();
    creditsMeter_.reset();
    freeSpinsMeter_.reset();
    awardCreditsText_.reset();
    awardFreeSpinsText_.reset();
    for (auto& text : itemTexts_)
        text.reset();
    fireballMovie_.reset();
    pickDevilStartMovie_.reset();
    pickDevilLoopMovie_.reset();
    payBoxMovie_.reset();
    for (auto& flame : flameMovies_)
        flame.reset();
}

// The empty devil picture belongs to the reels and is loaded at stage 40, so it is unloaded here,
// apart from the pictures of the pick.
void VideoSlotTumbrelle::UnloadTextures() {
    Base::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!emptyDevilImage_.empty()) draw->UnloadTexture(emptyDevilImage_);
    UnloadBonusTextures();
}

void VideoSlotTumbrelle::UnloadBonusTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // These are the eleven pictures that LoadBonusAssets loads in stages 55 and 90; a picture
    // added there needs an entry here. An empty name means its stage was not reached, so a load
    // stopped halfway can be released too.
    for (const std::string* name : {&pickBackground_, &introImage_, &awardImage_, &prizeImages_[0][0], &prizeImages_[0][1],
                                    &prizeImages_[1][0], &prizeImages_[1][1], &prizeImages_[2][0], &prizeImages_[2][1],
                                    &torchOverlays_[0], &torchOverlays_[1]})
        if (!name->empty()) draw->UnloadTexture(*name);
}
