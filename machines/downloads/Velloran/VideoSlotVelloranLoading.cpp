// VideoSlotVelloran: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame), its sound table, and their release.
#include "machines/downloads/Velloran/VideoSlotVelloran.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotVelloranTables;

namespace {

void LoadVelloranTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->LoadTexture(name, "General");
}

// An empty name is skipped, so UnloadTextures can also run when loading stopped before the stage
// that fills in a name.
void UnloadVelloranTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->UnloadTexture(name);
}

// The rectangle is given in pixels of a 1024 by 768 screen and scaled to fractions, so 512 as its
// first value becomes 0.5. The area is handed a plain pointer to the font, which must outlive it.
// The text starts empty, and DrawPanels sets it before each drawing.
std::unique_ptr<VarnixTextArea> MakeVelloranPanel(VarnixBitmapFont* font, const float (&rect)[4]) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(rect[0] / 1024.0f, rect[1] / 768.0f, rect[2] / 1024.0f, rect[3] / 768.0f);
    text->SetFont(font);
    text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    text->SetText(std::string());
    return text;
}

// The caller picks the texture name and must give each movie a different one, since several of
// them can be playing at the same time.
std::unique_ptr<VarnixBinkVideo> OpenVelloranMovie(const std::string& file, const std::string& texture) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(std::string(T::FileFolder) + "Gfx/" + file, texture, true);
    return movie;
}

} // namespace

// Lists the still images that LoadStep loads, so a picture added there has to be added here as
// well. The movies and the panel font's image are not part of it.
std::vector<std::string> VideoSlotVelloran::OwnTextureNames() {
    const std::string gfx = T::GfxFolder;
    std::vector<std::string> names = {gfx + "VelloranPlate.jpg", gfx + "Reels.png"};
    for (const char* symbol : T::SymbolNames)
        names.push_back(gfx + "Symbols/" + symbol + ".00.png");
    for (int page = 1; page <= T::PayChartPages; ++page)
        names.push_back(gfx + "Payglass/Payglass" + std::to_string(page) + ".jpg");
    names.push_back(gfx + "LineBetOverlayLeft.png");
    names.push_back(gfx + "LineBetOverlayRight.png");
    names.push_back(gfx + "CurrentMultiplier.png");
    names.push_back(gfx + "SpinsRemaining.png");
    names.push_back(gfx + "DirectionsPopUp.png");
    for (const char* popUp : T::LampPopUps)
        names.push_back(gfx + popUp);
    return names;
}

void VideoSlotVelloran::LoadStep() {
    // The engine's own stages run until the progress reaches 25. From there each call does one
    // stage and adds 5, so the way from 25 to 100 takes 15 calls. A case label that is not a
    // multiple of 5 would be passed over.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    const std::string gfx = T::GfxFolder;
    // Opens each given symbol's movie at that symbol's own index in animations_. The symbols are
    // spread over stages 30, 35 and 40, so that no single frame has to open them all.
    auto symbolMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(std::string(T::FileFolder) + "Gfx/Symbols/" + T::SymbolNames[s] + ".bik",
                                     T::SymbolMovieTextures[s], false, SpriteAnimationLoop, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "VelloranPlate.jpg";
        LoadVelloranTexture(reelPlate_);
        reelsFrameImage_ = gfx + "Reels.png";
        LoadVelloranTexture(reelsFrameImage_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            // The name table is filled by offset from the first slot of each group, so symbol s
            // has to sit at TexSymbolFirst + s.
            textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolNames[s] + ".00.png";
            LoadVelloranTexture(textureNames_[TexSymbolFirst + s]);
        }
        for (int page = 0; page < T::PayChartPages; ++page) {
            // Pages count from 0 in the table and from 1 in the file names: page 0 is
            // Payglass1.jpg.
            textureNames_[TexPayChartFirst + page] = gfx + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            LoadVelloranTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayLeft.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayRight.png";
        LoadVelloranTexture(textureNames_[TexOverlayFirst]);
        LoadVelloranTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        symbolMovies({T::SymbolBonus, T::SymbolCamel, T::SymbolHorse, T::SymbolMonkey});
        break;
    case 35:
        symbolMovies({T::SymbolPrincess, T::SymbolScatter, T::SymbolSultan, T::SymbolSword, T::SymbolTreasure,
                      T::SymbolWild});
        break;
    case 40:
        symbolMovies({T::SymbolBlueLamp, T::SymbolGoldLamp, T::SymbolRedLamp});
        break;
    case 45:
        // The logo takes the slot SymbolCount, which is where DrawExtraAnimations looks for it.
        animations_[SymbolCount].LoadVideo(std::string(T::FileFolder) + "Gfx/ReelPlateLogo.bik", "VuskLogoBink", true,
                                           SpriteAnimationLoop, 0, 1000, -1);
        break;
    case 50:
        // The font comes first because both panels are handed a pointer to it.
        panelFont_ = std::make_unique<VarnixBitmapFont>();
        panelFont_->LoadFromImage(std::string(T::FileFolder) + "Fonts/MULTFont.png", T::PanelFontGlyphs,
                                  T::PanelFontGlyphs, '0', T::PanelFontWidths);
        spinsText_ = MakeVelloranPanel(panelFont_.get(), T::SpinsPanelRect);
        multiplierText_ = MakeVelloranPanel(panelFont_.get(), T::MultiplierPanelRect);
        break;
    case 60:
        multiplierPanelImage_ = gfx + "CurrentMultiplier.png";
        spinsPanelImage_ = gfx + "SpinsRemaining.png";
        LoadVelloranTexture(multiplierPanelImage_);
        LoadVelloranTexture(spinsPanelImage_);
        break;
    case 65:
        // PlayReelStopSound and DrawForeground find the movie for a cell at reel * CellRows + row,
        // so the count has to cover that range. All copies share one file, and the number gives
        // each a texture of its own, so that dust on several reels can be at different frames.
        for (int i = 0; i < T::DustMovieCount; ++i)
            dustMovies_[i] = OpenVelloranMovie("BonusLandDust.bik", "BonusLANDBINK" + std::to_string(i));
        break;
    case 70:
        directionsImage_ = gfx + "DirectionsPopUp.png";
        LoadVelloranTexture(directionsImage_);
        break;
    case 85:
    case 90: {
        // Two stages share this code: at 85 k is 0 and the files and textures carry the number 1,
        // at 90 k is 1 and they carry the number 2.
        const int k = loadProgress_ == 85 ? 0 : 1;
        const std::string n = std::to_string(k + 1);
        for (int m = 0; m < T::CarpetMovieCount; ++m)
            carpetMovies_[k][m] = OpenVelloranMovie("BonusCarpets/BonusCarpet" + n + T::CarpetMovieFiles[m] + ".bik",
                                                    "VuskBink" + n + T::CarpetMovieTextures[m]);
        break;
    }
    case 95:
        for (int kind = 0; kind < T::LampAwardKinds; ++kind) {
            // Stored by award kind, the index ShowNextLampAward uses.
            lampPopUpImages_[kind] = gfx + T::LampPopUps[kind];
            LoadVelloranTexture(lampPopUpImages_[kind]);
        }
        break;
    // Stages 55, 75 and 80 load nothing and just move the progress on.
    default:
        break;
    }
    // The progress stops at 100, and further calls then change nothing.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

// A file's position in this list is its index in ownSounds_, so the order must agree with the
// sound constants: 0 to 4 are the Bonus sounds, 5 to 7 the award sounds, 8 and 9 the carpets, 10
// to 14 the lamps and 15 the pay layer. A file put in the middle shifts all that follow.
std::vector<std::string> VideoSlotVelloran::OwnSoundFiles() {
    std::vector<std::string> files;
    for (int n = 1; n <= 5; ++n)
        files.push_back("VuskBonusTrig" + std::to_string(n) + ".ogg");
    files.push_back("Bonus/VuskAddCarpet.ogg");
    files.push_back("Bonus/VuskAddMult.ogg");
    files.push_back("Bonus/VuskAddSpins.ogg");
    files.push_back("Bonus/VuskCarpetFlyIn.ogg");
    // The same file a second time: carpet k plays the sample SoundCarpetFlyInFirst + k, so two
    // carpets flying in together each have their own.
    files.push_back("Bonus/VuskCarpetFlyIn.ogg");
    for (int n = 1; n <= 5; ++n)
        files.push_back("Bonus/VuskLampTrig" + std::to_string(n) + ".ogg");
    files.push_back("Bonus/VuskSpinMusicPay.ogg");
    return files;
}

void VideoSlotVelloran::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    const std::vector<std::string> files = OwnSoundFiles();
    // The index into the list is not checked, so OwnSoundCount must not exceed its 16 entries. The
    // pay layer belongs to the music group because it sounds along with the free-spin music; the
    // others are effects.
    for (int i = 0; i < T::OwnSoundCount; ++i) {
        ownSounds_[i] = std::make_unique<VarnixSample>();
        ownSounds_[i]->OpenStreamString(std::string(T::SoundFolder) + files[static_cast<size_t>(i)],
                                        i == T::SoundPayLayer ? SoundGroupMusic : SoundGroupEffects);
    }
}

void VideoSlotVelloran::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSounds_)
        sample.reset();
}

void VideoSlotVelloran::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The text areas go before the font they point to.
    spinsText_.reset();
    multiplierText_.reset();
    panelFont_.reset();
    // The images hold plain pointers into carpetMovies_, so they are unbound before the movies are
    // destroyed.
    for (FlyingCarpet& carpet : carpets_)
        carpet.image.SetBinkVideo(nullptr);
    for (auto& carpet : carpetMovies_)
        for (auto& movie : carpet)
            movie.reset();
    // Each entry owns its movie, so clearing the list closes the movies too; the count is kept
    // separately and has to be set back with it.
    sparkles_.clear();
    sparkleCount_ = 0;
    for (auto& movie : dustMovies_)
        movie.reset();
}

void VideoSlotVelloran::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadVelloranTexture(reelsFrameImage_);
    for (const std::string& name : lampPopUpImages_)
        UnloadVelloranTexture(name);
    UnloadVelloranTexture(multiplierPanelImage_);
    UnloadVelloranTexture(spinsPanelImage_);
    UnloadVelloranTexture(directionsImage_);
}
