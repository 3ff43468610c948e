// VideoSlotFerrowick: the staged loading (the reel art, the symbol movies, the bonus field's input,
// fonts, texts, movies and pictures), the sample bank and the release.
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <initializer_list>
#include <string>

namespace T = VideoSlotFerrowickTables;

namespace {

// One width for each of the eleven characters from '0' up. The eleventh is ':', which follows '9'
// in ASCII. The count must match the 11 given to LoadFromImage.
constexpr int BigFontWidths[11] = {40, 19, 45, 46, 37, 38, 43, 40, 43, 40, 45};
// The same characters for the small font. RevealNextPrize ends its popup amounts with ':', so the
// last width matters here.
constexpr int SmallFontWidths[11] = {20, 11, 21, 22, 18, 19, 21, 20, 19, 20, 22};

// The files of the bonus movies under the movie folder, in the machine's movie order.
const char* const MovieFiles[VideoSlotFerrowick::MovieCount] = {
    "Jump1.bik",    "Jump2.bik",       "Jump3.bik",         "Jump1OUT.bik",
    "Jump2Out.bik", "Jump3Out.bik",    "Jump1IN.bik",       "Jump2IN.bik",
    "Jump3IN.bik",  "RaccoonDown.bik", "RaccoonUp.bik",     "RaccoonGameOver.bik",
    "Run.bik",      "Diamond.bik",     "SkunkGameOver.bik", "X.bik"};
// Matched to MovieFiles by index, so an entry added or moved in one list must be changed in the
// other. The jump movies stay in groups of three because the raccoon code adds the jump kind to
// the first of a group.
const char* const MovieIds[VideoSlotFerrowick::MovieCount] = {
    "Jump1Bink",      "Jump2Bink",       "Jump3Bink",     "Jump1OutBink",
    "Jump2OutBink",   "Jump3OutBink",    "Jump1InBink",   "Jump2InBink",
    "Jump3InBink",    "RaccoonDownBink", "RaccoonUpBink", "RaccoonGameOverBink",
    "RaccoonRunBink", "DiamondBink",     "SkunkBink",     "XBink"};

// Indexed by sample number. The four throw sounds and the five landing sounds must stay next to
// each other, since a random offset is added to the first of each group.
const char* const OwnSampleFiles[VideoSlotFerrowick::OwnSampleCount] = {
    "FerrowickTrashCanBonusTrig1.ogg",  "FerrowickTrashCanBonusTrig2.ogg",  "FerrowickTrashCanBonusTrig3.ogg",
    "FerrowickHotDogBonusTrig1.ogg",    "FerrowickHotDogBonusTrig2.ogg",    "Bonus/FerrowickHotDogBonusMusic.ogg",
    "Bonus/FerrowickCreditsLoop.ogg",   "Bonus/FerrowickDrumRoll.ogg",      "Bonus/FerrowickEmpty.ogg",
    "Bonus/FerrowickMouseOver.ogg",     "Bonus/FerrowickRunAway.ogg",       "Bonus/FerrowickThrowTrash1.ogg",
    "Bonus/FerrowickThrowTrash2.ogg",   "Bonus/FerrowickThrowTrash3.ogg",   "Bonus/FerrowickThrowTrash4.ogg",
    "Bonus/FerrowickTrashCanLand1.ogg", "Bonus/FerrowickTrashCanLand2.ogg", "Bonus/FerrowickTrashCanLand3.ogg",
    "Bonus/FerrowickTrashCanLand4.ogg", "Bonus/FerrowickTrashCanLand5.ogg", "Bonus/FerrowickTrashCanSearchLoop.ogg",
    "Bonus/FerrowickDiamond.ogg"};

void LoadTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// Takes a rectangle in field pixels and scales it to fractions of the field. The font is passed as
// a plain pointer and stays owned by the machine, so it has to outlive the text.
std::unique_ptr<VarnixTextArea> MakeText(VarnixBitmapFont* font, const T::FieldRect& r, int alignment) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(r.left / T::BasisWidth, r.top / T::BasisHeight, r.width / T::BasisWidth, r.height / T::BasisHeight);
    text->SetFont(font);
    text->SetAlignment(alignment);
    text->SetText("");
    return text;
}

} // namespace

// A number outside the bank gives an empty string instead of reading past the table.
std::string VideoSlotFerrowick::OwnSampleFile(int sample) {
    return sample >= 0 && sample < OwnSampleCount ? std::string(SoundFolder) + OwnSampleFiles[sample] : std::string();
}

// The order is a contract with LoadBonusAssets, which loads this list by position: 10, 10, 6, 15
// and 3 names, 44 in all. Adding or moving a name means changing those ranges too.
// UnloadBonusAssets walks the same list, so both sides agree on the names.
std::vector<std::string> VideoSlotFerrowick::BonusTextureNames() {
    std::vector<std::string> names;
    auto add = [&names](const std::string& name) { names.push_back(BonusImage(name)); };
    // 65: the cans and the Trash Can background
    for (int n = 1; n <= T::CanLooks; ++n) {
        add("TrashCans/Can" + std::to_string(n) + ".png");
        add("TrashCans/Can" + std::to_string(n) + "MO.png");
        add("TrashCans/Can" + std::to_string(n) + "Done.png");
    }
    add("TrashBonus/Background.jpg");
    // 70: the trash items
    for (int item = 0; item < T::TrashItemCount; ++item)
        add(std::string("TrashBonus/") + T::TrashItemNames[item] + ".png");
    // 75
    add("TrashBonus/BonusAmount.png");
    add("TrashBonus/TrashInstructions.png");
    add("TrashBonus/TrashKey.png");
    add("Empty.png");
    add("X.png");
    add("HotDogBonus/Background.jpg");
    // 80
    for (int n = 1; n <= T::KeyRows; ++n)
        add("HotDogBonus/" + std::to_string(n) + "HotDogsBlink.png");
    add("HotDogBonus/BonusAmount.png");
    add("HotDogBonus/DiamondFound.png");
    add("HotDogBonus/HotDog.png");
    add("HotDogBonus/HotDogInstructions.png");
    add("HotDogBonus/HotDogKey.png");
    // 85
    add("ChooseATrashCan.png");
    add("PickATrashCan.png");
    add("NextEmptyCan.png");
    return names;
}

// Does one stage per call, so loading is spread over many calls. The base class works up to 25,
// then each stage here adds 5 until 100. Stages are matched by exact value, so the base must hand
// over at 25: at 27 no case would fit and loading would stand still.
void VideoSlotFerrowick::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    const std::string gfx = ImageFolder;
    // Loads the texture and keeps its name in the given slot, so both come from the same string.
    auto loadInto = [](std::string& slot, const std::string& name) {
        slot = name;
        LoadTexture(name);
    };
    auto loadMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolMovieFiles[s] + ".bik",
                                     T::SymbolMovieIds[s], true, 1, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25:
        loadInto(reelPlate_, gfx + "FerrowickReelPlate.jpg");
        for (int s = 0; s < T::SymbolCount; ++s)
            loadInto(textureNames_[TexSymbolFirst + s], gfx + "Symbols/" + T::SymbolNames[s] + ".00.png");
        for (int page = 0; page < payChartPages_; ++page)
            loadInto(textureNames_[TexPayChartFirst + page],
                     gfx + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
        loadInto(textureNames_[TexOverlayFirst], gfx + "LineBetOverlayLEFT.png");
        loadInto(textureNames_[TexOverlayFirst + 1], gfx + "LineBetOverlayRIGHT.png");
        break;
    case 30:
        loadMovies({T::Backpack, T::Bonus, T::HotDogBonus});
        break;
    case 35:
        loadMovies({T::Lantern, T::Marshmallow, T::PicnicBasket});
        break;
    case 40:
        loadMovies({T::Scatter, T::Tree, T::Wild});
        break;
    case 45:
        // Nothing is loaded at this stage, but the break still leads to the step of 5. A return
        // here would stop loading at 45.
        break;
    default:
        if (loadProgress_ >= 50 && loadProgress_ <= 95) {
            LoadBonusAssets();
            break;
        }
        // Leaves progress at 100, so further calls have no effect.
        return; // loaded
    }
    loadProgress_ += 5;
}

void VideoSlotFerrowick::LoadBonusAssets() {
    const std::vector<std::string> textures = BonusTextureNames();
    // Loads count names starting at from, and stops at the end of the list if the range reaches
    // beyond it.
    auto loadRange = [&textures](size_t from, size_t count) {
        for (size_t i = from; i < from + count && i < textures.size(); ++i)
            LoadTexture(textures[i]);
    };
    auto openMovie = [this](int movie) {
        movies_[movie] = std::make_unique<VarnixBinkVideo>();
        movies_[movie]->Open(std::string(BonusMovieFolder) + MovieFiles[movie], MovieIds[movie], true);
    };
    // Set at the first bonus stage, not the last, so a release in the middle of loading still
    // unloads the textures.
    bonusAssetsLoaded_ = true;
    switch (loadProgress_) {
    case 50: {
        // The old handler leaves the child list before a new one is made, so loading a second time
        // does not leave two handlers taking clicks.
        DropChild(bonusGameInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, BonusInputCallback);
        // Input starts switched off, so clicks do not reach the bonus field until it is enabled.
        handler->SetInputEnabled(false);
        handler->SetName(BonusInputName);
        AddChild(handler.get());
        // The move hands over ownership and leaves the object where it is, so the pointer given to
        // AddChild stays valid.
        bonusGameInput_ = std::move(handler);
        // The fonts come before the texts, because MakeText is handed the font pointer. Stages 90
        // and 95 rely on the small font made here.
        bigFont_ = std::make_unique<VarnixBitmapFont>();
        bigFont_->LoadFromImage(std::string(FileFolder) + "Fonts/BigBonusFont.png", 11, 11, '0', BigFontWidths);
        smallFont_ = std::make_unique<VarnixBitmapFont>();
        smallFont_->LoadFromImage(std::string(FileFolder) + "Fonts/SmallBonusFont.png", 11, 11, '0', SmallFontWidths);
        amountText_ = MakeText(bigFont_.get(), T::AmountTextRect, TextAlignLeft | TextAlignMiddle);
        LoadTexture(BonusImage("EndBox.png"));
        endBoxText_ = MakeText(bigFont_.get(), T::EndBoxTextRect, TextAlignLeft | TextAlignMiddle);
        break;
    }
    case 55:
        // The movies are opened in two stages, split at MovieDuck, so no single call has to open
        // them all.
        for (int movie = MovieJumpFirst; movie < MovieDuck; ++movie)
            openMovie(movie);
        break;
    case 60:
        for (int movie = MovieDuck; movie < MovieCount; ++movie)
            openMovie(movie);
        break;
    case 65:
        loadRange(0, 10);
        break;
    case 70:
        loadRange(10, 10);
        break;
    case 75:
        loadRange(20, 6);
        break;
    case 80:
        loadRange(26, 15);
        break;
    case 85:
        loadRange(41, 3);
        break;
    case 90:
        for (int row = 0; row < T::KeyRows; ++row) {
            const T::FieldRect rect{T::KeyTextX, T::KeyTextY[row], T::KeyTextWidth, T::KeyTextHeight};
            keyTextAreas_[row] = MakeText(smallFont_.get(), rect, TextAlignCentre | TextAlignMiddle);
            // Copies the row's text as it stands now, so keyTexts_ has to be filled before stage
            // 90.
            keyTextAreas_[row]->SetText(keyTexts_[row]);
        }
        break;
    case 95:
        // Popups may have been sized before the small font existed, when MakePopupTexts returned
        // without doing anything. This call makes up for the missing texts.
        MakePopupTexts();
        break;
    default:
        break;
    }
}

// Adds texts until there is one for each popup and keeps those already made. If popups_ shrinks,
// the extra texts stay for later use. Without the small font it returns at once, so
// SizeRevealRecords may call it before the assets are loaded.
void VideoSlotFerrowick::MakePopupTexts() {
    if (!smallFont_) return;
    const T::FieldRect rect{T::KeyTextX, T::KeyTextY[0], T::KeyTextWidth, T::KeyTextHeight};
    while (popupTexts_.size() < popups_.size())
        popupTexts_.push_back(MakeText(smallFont_.get(), rect, TextAlignLeft | TextAlignMiddle));
}

// --- the sample bank ----------------------------------------------------------------------------------------

void VideoSlotFerrowick::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int sample = 0; sample < OwnSampleCount; ++sample) {
        ownSamples_[sample] = std::make_unique<VarnixSample>();
        // The music goes into its own sound group and the other samples into the effects group.
        ownSamples_[sample]->OpenStreamString(OwnSampleFile(sample),
                                              sample == SampleMusic ? SoundGroupMusic : SoundGroupEffects);
    }
}

// The emptied slots match the null checks around OwnSample in the field code, so a sound asked for
// after the release is skipped.
void VideoSlotFerrowick::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

// --- release ------------------------------------------------------------------------------------------------

void VideoSlotFerrowick::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadBonusAssets();
}

// Releases the texts before the fonts they were given, then the movies, then the textures. A
// second call finds the pointers empty and stops at the flag. The input handler is not released
// here; stage 50 of the loading replaces it.
void VideoSlotFerrowick::UnloadBonusAssets() {
    for (auto& text : keyTextAreas_)
        text.reset();
    popupTexts_.clear();
    amountText_.reset();
    endBoxText_.reset();
    bigFont_.reset();
    smallFont_.reset();
    for (auto& movie : movies_)
        movie.reset();
    if (!bonusAssetsLoaded_) return;
    bonusAssetsLoaded_ = false;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        // EndBox.png is loaded by itself at stage 50 and is not in BonusTextureNames, so it needs
        // its own unload.
        draw->UnloadTexture(BonusImage("EndBox.png"));
        for (const std::string& name : BonusTextureNames())
            draw->UnloadTexture(name);
    }
}
