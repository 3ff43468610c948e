// VideoSlotIstermere's feature assets: loading stages 45..97 (the input panels, the six fonts, the
// text areas, the feature images and movies), the feature samples, and their release.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"

#include <algorithm>

namespace T = VideoSlotIstermereTables;

namespace {

constexpr const char* IstermereFontFolder = "../../Slots/Downloads/Downloads10/Istermere/Fonts/";
// Fonts: file and glyphs (digits from "0", the last glyph ":" where there are 11).
const char* const IstermereFontFiles[6] = {
    "BonusFont.png",         "BonusFreeSpinsLarge.png", "BonusMultiplierLarge.png",
    "FreeSpinsFontGrey.png", "FreeSpinsFont.png",       "IngredientsEarnedFont.png"};
constexpr int IstermereFontGlyphs[6] = {10, 11, 11, 11, 11, 10};
// One width table serves all six fonts. Those with ten glyphs stop before the last entry, the
// narrower ":".
constexpr int IstermereGlyphWidths[11] = {30, 22, 30, 30, 30, 30, 30, 30, 30, 30, 14};

// Text areas: rectangle, font, alignment (see GetTextArea).
struct IstermereTextLayout {
    float rect[4];
    int font;
    int alignment;
};
constexpr int LeftMiddle = TextAlignLeft | TextAlignMiddle;
constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;
// The position in this table is the index given to GetTextArea, so entries cannot be reordered
// without changing the drawing code. Rectangles are x, y, width and height in 1024 by 768 pixels,
// and the font number indexes IstermereFontFiles.
const IstermereTextLayout IstermereTexts[VideoSlotIstermere::TextAreaCount] = {
    {{826.0f, 11.5f, 54.0f, 36.0f}, 5, LeftMiddle},     // ingredient meter
    {{58.0f, 686.0f, 156.0f, 50.0f}, 1, CentreMiddle},  // picks left
    {{409.0f, 6.0f, 156.0f, 50.0f}, 1, CentreMiddle},   // spins counter
    {{687.0f, 233.0f, 156.0f, 50.0f}, 1, CentreMiddle}, // award text
    {{861.0f, 6.0f, 156.0f, 50.0f}, 2, LeftMiddle},     // multiplier counter
    {{0.0f, 0.0f, 80.0f, 40.0f}, 3, CentreMiddle},      // skull numbers (placed by their images)
    {{0.0f, 0.0f, 80.0f, 40.0f}, 3, CentreMiddle},      {{0.0f, 0.0f, 80.0f, 40.0f}, 3, CentreMiddle},
    {{826.0f, 11.5f, 54.0f, 36.0f}, 5, LeftMiddle},   // free-spin meter
    {{250.0f, 7.0f, 156.0f, 50.0f}, 2, CentreMiddle}, // free-spin multiplier meter
    {{26.0f, 7.0f, 156.0f, 50.0f}, 2, CentreMiddle},  // first wealth text
    {{250.0f, 7.0f, 156.0f, 50.0f}, 2, CentreMiddle}, // second wealth text
};

std::string IstermereGfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

void LoadIstermereTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// The caller owns the returned movie. Each one gets its own texture name, so two movies opened
// from the same file do not share a picture.
std::unique_ptr<VarnixBinkVideo> OpenIstermereMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(T::MovieFolder) + file, texture, true);
    return movie;
}

} // namespace

// The order of this list is a contract: LoadFeatureAssets loads it in slices by position, and an
// entry added or moved shifts the slices after it. With K ingredient kinds, the blocks start at 0
// (multiplier text), 1 (labels), 1 + K (ingredient pairs), 1 + 3K (cursors), 1 + 4K (round
// images), 7 + 4K (reel frames, skulls), 21 + 4K (wealth) and 23 + 4K (scatter numbers and
// overlay).
std::vector<std::string> VideoSlotIstermere::FeatureTextureNames() {
    std::vector<std::string> names = {"LongevityPotion/MultiplierText.png"};
    for (int i = 0; i < T::IngredientKinds; ++i)
        names.push_back(std::string("Bonus/IngredientLabels/") + T::IngredientImages[i] + "Label.png");
    // Plain and lit pictures are pushed in pairs, so this block takes 2K places.
    for (int i = 0; i < T::IngredientKinds; ++i) {
        names.push_back(std::string("Bonus/Ingredients/") + T::IngredientImages[i] + ".png");
        names.push_back(std::string("Bonus/Ingredients/") + T::IngredientImages[i] + "MO.png");
    }
    for (int i = 0; i < T::IngredientKinds; ++i)
        names.push_back(std::string("Bonus/IngredientsIndividual/") + T::IngredientCursorImages[i] + ".png");
    for (const char* name :
         {"Bonus/BonusStartPopup.png", "Bonus/BonusBG.jpg", "Bonus/CauldronFreeSpinsText.png", "Bonus/CauldronMO.png",
          "Bonus/CauldronMultiplierText.png", "FreeSpins/Normal/MeterFrame.png"})
        names.emplace_back(name);
    for (int n = 1; n <= 5; ++n)
        names.push_back("FreeSpins/Normal/Reel" + std::to_string(n) + ".png");
    for (const char* name : {"LongevityPotion/FreeSpinsTextGray.png", "LongevityPotion/FreeSpinsText.png",
                             "LongevityPotion/ChooseSkullText.png"})
        names.emplace_back(name);
    for (const char* skull : T::SkullNames) {
        names.push_back(std::string("LongevityPotion/") + skull + ".png");
        names.push_back(std::string("LongevityPotion/") + skull + "MO.png");
    }
    names.emplace_back("WealthPotion/PlusEqualsGraphic.png");
    names.emplace_back("WealthPotion/QuestionMark.png");
    for (int v = 1; v <= T::HighestIngredientPicture; ++v) {
        names.push_back("Scatter/+" + std::to_string(v) + "AddedDesat.png");
        names.push_back("Scatter/+" + std::to_string(v) + "Added.png");
    }
    names.emplace_back("Scatter/PickMeScatterMOOverlay.png");
    // The folder is added at the end, in place, so the same full names serve both loading and
    // UnloadFeatureTextures.
    for (std::string& name : names)
        name = IstermereGfx(name);
    return names;
}

// Positions matter here too: 0 to 3 are the potion movies in the order of potion_, 4 to 6
// cauldron, vapours and splash, 7 to 11 the wild reels, 12 smoke, 13 the voodoo text, 14 to 23 the
// wealth multipliers and 24 the scatter sparkle. The last entry, 25, is opened by file name in
// stage 60 instead.
std::vector<std::string> VideoSlotIstermere::FeatureMovieFiles() {
    std::vector<std::string> files = {"Bonus/BonusStart.bik",   "Bonus/WealthPotion.bik", "Bonus/LongevityPotion.bik",
                                      "Bonus/VoodooPotion.bik", "Bonus/Cauldron.bik",     "Bonus/CauldronVapors.bik",
                                      "Bonus/Splash.bik"};
    for (int n = 1; n <= 5; ++n)
        files.push_back("FreeSpins/VoodooReelAnimations/Reel" + std::to_string(n) + ".bik");
    files.emplace_back("FreeSpins/SmokeAnimate.bik");
    files.emplace_back("FreeSpins/VoodooTextAnimation.bik");
    for (int n = 1; n <= 10; ++n)
        files.push_back("WealthPotion/" + std::to_string(n) + "x.bik");
    files.emplace_back("Scatter/ScatterPickMe.bik");
    files.emplace_back("BonusSparkle.bik");
    return files;
}

std::vector<std::string> VideoSlotIstermere::FeatureSampleFiles() {
    std::vector<std::string> files;
    for (int n = 1; n <= 3; ++n)
        files.push_back("IMRAwardIngredients" + std::to_string(n) + ".ogg");
    for (int n = 1; n <= 5; ++n)
        files.push_back("Bonus/IMRAddMult" + std::to_string(n) + ".ogg");
    for (int n = 1; n <= 5; ++n)
        files.push_back("Bonus/IMRAddSpins" + std::to_string(n) + ".ogg");
    for (const char* name : {"Bonus/IMRCreatePotion.ogg", "Bonus/IMRDropInCauldron.ogg", "Bonus/IMRMouseOver.ogg",
                             "Bonus/IMRPickemAmb.ogg", "Bonus/IMRPickemMusic.ogg", "Bonus/IMRReelWildLoop.ogg"})
        files.emplace_back(name);
    for (int n = 1; n <= 10; ++n)
        files.push_back("Bonus/IMRWealthMult" + std::to_string(n) + ".ogg");
    for (int n = 1; n <= 5; ++n)
        files.push_back("Bonus/OXLSkullAppear" + std::to_string(n) + ".ogg");
    return files;
}

// Gives null for an index out of range and for an area not created yet or already released;
// DrawIstermereText accepts that.
VarnixTextArea* VideoSlotIstermere::GetTextArea(int index) const {
    return index >= 0 && index < TextAreaCount ? textAreas_[index].get() : nullptr;
}

// Does one stage per call, chosen by loadProgress_, and then moves the progress on. The stages
// depend on their order: panels and fonts come first, then the text areas that use the fonts, then
// pictures and movies.
void VideoSlotIstermere::LoadFeatureAssets() {
    const std::vector<std::string> images = FeatureTextureNames();
    auto loadImages = [&images](size_t first, size_t count) {
        // The second bound stops a slice at the end of the list, so a count that is too large
        // loads fewer images and does not overrun.
        for (size_t i = first; i < first + count && i < images.size(); ++i)
            LoadIstermereTexture(images[i]);
    };
    const std::vector<std::string> movies = FeatureMovieFiles();
    switch (loadProgress_) {
    case 45: {
        DropChild(bonusGameInput_);
        DropChild(inGameBonusInput_);
        for (const char* name : {BonusInputName, InGameInputName}) {
            auto panel = std::make_unique<VarnixUserInputHandler>();
            panel->SetCallback(this, FeatureInputCallback);
            // Both panels start with input disabled, so creating them during loading does not yet
            // let them take clicks.
            panel->SetInputEnabled(false);
            panel->SetName(name);
            // The parent gets a plain pointer while the member keeps ownership. Moving the
            // unique_ptr leaves the panel's address unchanged, so that pointer stays valid.
            AddChild(panel.get());
            (name == BonusInputName ? bonusGameInput_ : inGameBonusInput_) = std::move(panel);
        }
        for (int f = 0; f < 6; ++f) {
            fonts_[f] = std::make_unique<VarnixBitmapFont>();
            fonts_[f]->LoadFromImage(std::string(IstermereFontFolder) + IstermereFontFiles[f], IstermereFontGlyphs[f],
                                     IstermereFontGlyphs[f], '0', IstermereGlyphWidths);
        }
        break;
    }
    case 50:
    case 55: {
        // Splits the text areas over two calls: 0 to 4 at stage 50, the rest from 5 at stage 55.
        const int first = loadProgress_ == 50 ? 0 : 5;
        const int last = loadProgress_ == 50 ? 5 : TextAreaCount;
        for (int i = first; i < last; ++i) {
            const IstermereTextLayout& layout = IstermereTexts[i];
            textAreas_[i] = std::make_unique<VarnixTextArea>();
            textAreas_[i]->Create(layout.rect[0] / 1024.0f, layout.rect[1] / 768.0f, layout.rect[2] / 1024.0f,
                                  layout.rect[3] / 768.0f);
            // The area receives a plain pointer to a font owned by fonts_, which is why stage 45
            // must have run and why the fonts must outlive the areas.
            textAreas_[i]->SetFont(fonts_[layout.font].get());
            textAreas_[i]->SetAlignment(layout.alignment);
            textAreas_[i]->SetText(std::string());
        }
        if (loadProgress_ == 55) loadImages(0, 1);
        break;
    }
    case 60:
        loadImages(1, T::IngredientKinds);
        // Thirty separate movies of the same file, one for each reel and row slot, so that several
        // symbols can land at once with each movie at its own point in time. The index matches
        // reel * 6 + row in DrawForeground.
        for (int i = 0; i < 30; ++i)
            landingMovies_[i] = OpenIstermereMovie("BonusSparkle.bik", "BonusLANDBINK" + std::to_string(i));
        break;
    case 65:
        loadImages(1 + T::IngredientKinds, 2 * T::IngredientKinds);
        break;
    case 70:
        // K cursor pictures and the six round images that follow them, which ends the slice just
        // before 7 + 4K.
        loadImages(1 + 3 * T::IngredientKinds, T::IngredientKinds + 6);
        break;
    case 75:
        // The sum follows the list: five reel frames, three longevity texts, and a plain and a lit
        // picture for each of three skulls. Together they fill places 7 + 4K to 20 + 4K.
        loadImages(7 + 4 * T::IngredientKinds, 5 + 3 + 6);
        break;
    case 80: {
        const char* const textures[7] = {"IMRPotionResultNONEBink",
                                         "IMRPotionResultWEALTHBink",
                                         "IMRPotionResultLONGEVITYBink",
                                         "IMRPotionResultVOODOOBink",
                                         "IMRBinkCAULDRON",
                                         "IMRBinkVAPORS",
                                         "IMRBinkSPLASH"};
        // Slots follow the value of potion_, with the file at position 0 standing for a result of
        // no potion.
        for (int p = 0; p < 4; ++p)
            potionMovies_[p] = OpenIstermereMovie(movies[static_cast<size_t>(p)], textures[p]);
        cauldronMovie_ = OpenIstermereMovie(movies[4], textures[4]);
        vapoursMovie_ = OpenIstermereMovie(movies[5], textures[5]);
        splashMovie_ = OpenIstermereMovie(movies[6], textures[6]);
        break;
    }
    case 85:
        for (int n = 0; n < 5; ++n)
            wildReelMovies_[n] =
                OpenIstermereMovie(movies[static_cast<size_t>(7 + n)], "IMRBinkReelAnim" + std::to_string(n + 1));
        break;
    case 90:
        smokeMovie_ = OpenIstermereMovie(movies[12], "IMRBinkSmokeAnimate");
        voodooTextMovie_ = OpenIstermereMovie(movies[13], "IMRBinkVoodooTextAnimation");
        break;
    case 95:
        loadImages(21 + 4 * T::IngredientKinds, 2);
        for (int n = 0; n < 10; ++n)
            wealthMovies_[n] = OpenIstermereMovie(movies[static_cast<size_t>(14 + n)],
                                                  "IMRBinkWealthPotionMults" + std::to_string(n + 1));
        break;
    case 97:
        // Two pictures for each number up to HighestIngredientPicture, grey and coloured, plus the
        // scatter overlay at the very end of the list.
        loadImages(23 + 4 * T::IngredientKinds, 2 * T::HighestIngredientPicture + 1);
        sparkleMovie_ = OpenIstermereMovie(movies[24], "IMRBinkScatterPickMe");
        break;
    default:
        break;
    }
    // Progress goes up by 5 except at the end: 95 leads to 97, since a plain step to 100 would
    // skip that stage, and 97 leads to 100. Values without a case still advance, and the minimum
    // keeps the result at 100 or below.
    loadProgress_ = loadProgress_ == 95 ? 97 : loadProgress_ == 97 ? 100 : std::min(loadProgress_ + 5, 100);
}

void VideoSlotIstermere::DestroyControls() {
    // The engine's body deletes the input panels with the other controls.
    Base::DestroyControls();
    // Text areas go before the fonts, because they hold plain pointers to them.
    for (auto& area : textAreas_)
        area.reset();
    for (auto& font : fonts_)
        font.reset();
    // The moving images are members that live on, so they are emptied of their texture name
    // instead of being destroyed.
    awardText_.SetTexture(std::string());
    for (VarnixMovingTexture& number : skullNumbers_)
        number.SetTexture(std::string());
    // Resetting leaves null slots, which the drawing code checks for, so a draw after this point
    // skips the movies.
    for (auto& movie : potionMovies_)
        movie.reset();
    cauldronMovie_.reset();
    vapoursMovie_.reset();
    brewing_.SetTexture(std::string());
    splashMovie_.reset();
    for (auto& movie : wildReelMovies_)
        movie.reset();
    smokeMovie_.reset();
    voodooTextMovie_.reset();
    for (auto& movie : wealthMovies_)
        movie.reset();
    sparkleMovie_.reset();
    for (auto& movie : landingMovies_)
        movie.reset();
}

// Walks the same list that loading uses, so names added there are released here without further
// change. Movies are not in it; DestroyControls releases them.
void VideoSlotIstermere::UnloadFeatureTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (const std::string& name : FeatureTextureNames())
        draw->UnloadTexture(name);
}
