// VideoSlotLantroveRemastered: the staged loading (the reel art, the symbol movies, the dice and the
// bonus round's cards, font and screens), the sample bank and the release.
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <initializer_list>
#include <string>

namespace T = VideoSlotLantroveRemasteredTables;

namespace {

// The pointer returned is never null, so the null tests where movies are drawn or updated cover
// the time before loading and after release. The caller owns the movie.
std::unique_ptr<VarnixBinkVideo> OpenLantroveMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(file, texture, false);
    return movie;
}

} // namespace

// Loads one stage per call. Below 25 the base class loads and moves loadProgress_ on itself; from
// 25 the stages here add 5 each. The cases match exact values, so the base class has to arrive at
// 25 exactly: a value such as 27 would match no case and loading would stop there.
void VideoSlotLantroveRemastered::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // The name is stored even without a draw manager, because drawing looks images up by these
    // slots.
    auto loadInto = [](std::string& slot, const std::string& name) {
        slot = name;
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
    };
    auto loadMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/SymbolsMovies/" + T::SymbolMovieFiles[s] + ".bik",
                                     T::SymbolMovieTextures[s], false, 1, T::SymbolMovieEndHold[s], 1000, -1);
    };
    switch (loadProgress_) {
    case 25:
        loadInto(reelPlate_, std::string(ImageFolder) + "ReelPlate.jpg");
        // Symbol s must land at TexSymbolFirst + s, the index DrawInGameBonusReels uses.
        for (int s = 0; s < T::SymbolCount; ++s)
            loadInto(textureNames_[TexSymbolFirst + s],
                     std::string(ImageFolder) + "SymbolsMovies/" + T::SymbolFiles[s] + ".png");
        // Pages count from 0 and their files from 1, so page 0 loads Payglass1.jpg.
        for (int page = 0; page < T::PayChartPages; ++page)
            loadInto(textureNames_[TexPayChartFirst + page],
                     std::string(ImageFolder) + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
        loadInto(textureNames_[TexOverlayFirst], std::string(ImageFolder) + "SkittlesL.png");
        loadInto(textureNames_[TexOverlayFirst + 1], std::string(ImageFolder) + "SkittlesR.png");
        break;
    case 30:
        loadMovies({T::ChessPieces, T::Earrings, T::Eyeglasses, T::Goblets});
        break;
    case 35:
        loadMovies({T::Guns, T::Shoes, T::Wings, T::Bonus});
        break;
    // Loads nothing but has to stay: without it 40 would reach the default, return before the
    // addition below and never get to 45.
    case 40:
        break;
    case 45:
        // Entry i belongs to total i + 2, matching diceIndex_: i = 5 opens Scatter7X.bik.
        for (int i = 0; i < T::DiceTotals; ++i) {
            const std::string total = std::to_string(i + 2);
            diceMovies_[i] = OpenLantroveMovie(
                std::string(FileFolder) + "Gfx/SymbolsMovies/Scatter/Scatter" + total + "X.bik", "Scatter" + total + "XMovie");
            diceImages_[i] = std::string(ImageFolder) + "SymbolsMovies/Scatter/Scatter" + total + "X.png";
            if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(diceImages_[i], "General");
            // Noted so that UnloadTextures can release it.
            ownTextures_.push_back(diceImages_[i]);
        }
        break;
    default:
        // The stage at 95 raises the progress to 100. From then on the default returns without
        // adding, and further calls change nothing.
        if (loadProgress_ >= 50 && loadProgress_ <= 95) {
            LoadBonusStep();
            break;
        }
        return; // loaded
    }
    loadProgress_ += 5;
}

// Loads the bonus round's part for the current loadProgress_ and leaves the counting to LoadStep.
// FlipFrame and DissolveFrame supply the names, so loading and drawing agree on them as long as
// the step ranges here match the limits in those two.
void VideoSlotLantroveRemastered::LoadBonusStep() {
    // Every texture of the bonus round goes through here and so ends up in ownTextures_, the list
    // that UnloadTextures works through.
    auto load = [this](const std::string& name) {
        ownTextures_.push_back(name);
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
    };
    // Only steps 15 to 24 differ by face, ten images each, so a stage of three faces loads 30. The
    // shared wind-up has its own stage at 65.
    auto loadFlips = [&load](std::initializer_list<int> faces) {
        for (int face : faces)
            for (int step = 15; step <= 24; ++step)
                load(FlipFrame(face, step));
    };
    // Twenty images per face, 80 for each of the two stages. The shared end frames come at 95.
    auto loadDissolveStarts = [&load](std::initializer_list<int> faces) {
        for (int face : faces)
            for (int step = 0; step < 20; ++step)
                load(DissolveFrame(face, step, false));
    };
    const std::string bonus = std::string(ImageFolder) + "Bonus/";
    const std::string bonusFiles = std::string(FileFolder) + "Gfx/Bonus/";
    switch (loadProgress_) {
    case 50: {
        // The previous handler goes first, so that loading again does not leave two panels
        // answering the same clicks.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        handler->SetInputEnabled(false);
        // OnBonusRoundInput compares the event's control name with this one; under another name
        // every click would be ignored.
        handler->SetName(BonusInputName);
        // The parent gets a bare pointer while bonusGameInput_ keeps the ownership, so the handler
        // must be taken out of the children before it is destroyed.
        AddChild(handler.get());
        bonusGameInput_ = std::move(handler);
        bonusFont_ = std::make_unique<VarnixBitmapFont>();
        bonusFont_->LoadFromImage(std::string(FileFolder) + "Fonts/BonusFont34x42.png", T::BonusFontGlyphCount,
                                  T::BonusFontGlyphCount, '0', T::BonusFontWidths);
        // Turns basis pixels into the screen fractions that the text areas are created with.
        auto pixels = [](float x, float y, float w, float h) {
            return VarnixRect{x / T::BasisWidth, y / T::BasisHeight, w / T::BasisWidth, h / T::BasisHeight};
        };
        // Already in fractions, so it must not go through pixels. The last four areas share this
        // one place.
        const VarnixRect pairsRect{0.40375f, 0.04333333f, 0.19625f, 0.075f};
        const VarnixRect rects[TextAreaCount] = {pixels(410, 25, 200, 54),  pixels(247, 27, 155, 54),
                                                 pixels(613, 27, 155, 54),  pixels(310, 365, 403, 55),
                                                 pairsRect, pairsRect, pairsRect, pairsRect};
        for (int i = 0; i < TextAreaCount; ++i) {
            auto text = std::make_unique<VarnixTextArea>();
            text->Create(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
            // Each area is given a bare pointer to the font, so the font has to exist before this
            // loop and outlive the areas.
            text->SetFont(bonusFont_.get());
            text->SetAlignment(TextAlignCentre | TextAlignMiddle);
            text->SetText("");
            texts_[i] = std::move(text);
        }
        break;
    }
    case 55:
        backgroundMovie_ = OpenLantroveMovie(bonusFiles + "Background1024.bik", "LantroveBonusBackgroundMovie");
        load(bonusFiles + "MemoryWelcome.png");
        load(bonus + "Welcome.png");
        // The back's frames ignore the face, so one pass with face 0 covers every card.
        for (int step = 0; step < 20; ++step)
            load(DissolveFrame(0, step, true));
        for (int n = 1; n <= 3; ++n) {
            load(bonus + "Round" + std::to_string(n) + "Icon.png");
            load(bonus + "Round" + std::to_string(n) + "Start.png");
        }
        load(bonus + "TotalAwardBox.png");
        break;
    case 60:
        load(bonusFiles + "BonusComplete.png");
        load(bonusFiles + "MeterOverlay.png");
        load(bonusFiles + "CardMo.png");
        break;
    case 65:
        // The wind-up is the same for all faces, so face 0 stands for the eight of them.
        for (int step = 0; step < 15; ++step)
            load(FlipFrame(0, step));
        break;
    case 70:
        loadFlips({0, 1, 2});
        break;
    case 75:
        loadFlips({3, 4, 5});
        break;
    case 80:
        loadFlips({6, 7});
        break;
    case 85:
        loadDissolveStarts({0, 1, 2, 3});
        break;
    case 90:
        loadDissolveStarts({4, 5, 6, 7});
        break;
    case 95:
        // The end of the dissolve is shared by all faces and by the back, and is loaded once.
        for (int step = 20; step < T::DissolveSteps; ++step)
            load(DissolveFrame(0, step, false));
        load(bonus + "Selector.png");
        load(bonus + "MemoryMatchMo.jpg");
        load(bonus + "PickAPairMo.jpg");
        break;
    default:
        break;
    }
}

// --- the sample bank ----------------------------------------------------------------------------------------

void VideoSlotLantroveRemastered::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Sound turns the short name into the full one. Everything opened here, the music included, is
    // a stream in the effects group.
    auto open = [this](const std::string& name) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(Sound(name), SoundGroupEffects);
        return sample;
    };
    bonusTrig_[0] = open("WixomBonusTrig1.ogg");
    bonusTrig_[1] = open("WixomBonusTrig2.ogg");
    cardDissolve_ = open("WixomCardDissolve.ogg");
    mouseOver_ = open("Bonus/WixomMouseover.ogg");
    cardFlip_ = open("Bonus/WixomCardFlip.ogg");
    rightSound_ = open("Bonus/WixomRight.ogg");
    wrongSound_ = open("Bonus/WixomWrong.ogg");
    bonusCardSound_ = open("Bonus/WixomBonusCard.ogg");
    bonusMusic_ = open("Bonus/WixomBonusMusic.ogg");
    trigCresc_ = open("WixomTrigCresc.ogg");
}

void VideoSlotLantroveRemastered::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : bonusTrig_)
        sample.reset();
    // The list holds addresses because unique pointers cannot be copied into it. A sample newly
    // added to LoadSounds needs its place here too.
    for (auto* sample : {&cardDissolve_, &mouseOver_, &cardFlip_, &rightSound_, &wrongSound_, &bonusCardSound_,
                         &bonusMusic_, &trigCresc_})
        sample->reset();
}

// --- release ------------------------------------------------------------------------------------------------

void VideoSlotLantroveRemastered::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The text areas go before the font they point to.
    for (auto& text : texts_)
        text.reset();
    bonusFont_.reset();
    backgroundMovie_.reset();
    for (auto& movie : diceMovies_)
        movie.reset();
}

void VideoSlotLantroveRemastered::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : ownTextures_)
            draw->UnloadTexture(name);
    // Emptied even without a draw manager, so a later load starts a fresh list and no name is
    // unloaded twice.
    ownTextures_.clear();
}
