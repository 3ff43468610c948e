// VideoSlotFennimar: the staged loading of the machine's own textures (progress 25 to 100, one stage a
// frame), their release, the machine's own samples and the sound names.
#include "machines/downloads/Fennimar/VideoSlotFennimar.h"

#include "machines/shared/WinSound.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotFennimarTables;

namespace {

// Loads and releases the machine's art, movies and samples, and picks the sound file for each
// event. LoadStep runs one stage per call, chosen by loadProgress_, and later stages build on
// earlier ones: the credit sprites of stage 95 need the text areas of stage 55. The class owns the
// font, text areas, movies and samples through unique_ptr, while sprites get raw pointers to them,
// so DestroyControls detaches before it frees. LoadSounds opens the samples that PlayOwn plays;
// the other sounds are handed out as file names.
std::string Image(const std::string& name) {
    return std::string(VideoSlotFennimar::ImageFolder) + name;
}

std::string Sound(const std::string& name) {
    return std::string(VideoSlotFennimar::SoundFolder) + name;
}

std::string Movie(const std::string& file) {
    return std::string(VideoSlotFennimar::MovieFolder) + file;
}

} // namespace

std::vector<std::string> VideoSlotFennimar::OwnTextureNames() {
    std::vector<std::string> names = {Image("FreeSpinsReelPlate.jpg"), Image("FreeSpins/BonusCone.png")};
    for (int n = 1; n <= T::MaxScoops; ++n)
        names.push_back(Image("FreeSpins/FreeSpins" + std::to_string(n) + "x.png"));
    for (int f = 0; f < T::FlavourCount; ++f)
        names.push_back(Image(T::ScoopFirstFrames[f]));
    for (int f = 0; f < T::FlavourCount; ++f)
        names.push_back(Image(T::ScoopLastFrames[f]));
    for (int f = 0; f < T::FlavourCount; ++f)
        names.push_back(Image(T::MorphLastFrames[f]));
    names.push_back(Image("FreeSpins/ScoopSpinsText.png"));
    return names;
}

void VideoSlotFennimar::LoadStep() {
    // This returns before the += 5 at the end, so below 25 the progress is left to the base
    // class's step.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    auto loadAnimations = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(Movie(T::SymbolMovieFiles[s]), T::SymbolMovieTextures[s], T::SymbolMovieAlpha[s],
                                     SpriteAnimationLoop, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25: {
        // The reel art: plates, symbols, pay-chart pages, line-bet overlays.
        reelPlate_ = Image("NormalReelPlate.jpg");
        LoadNamedTexture(reelPlate_);
        LoadNamedTexture(freeSpinPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Image(std::string("Symbols/") + T::SymbolImages[s]);
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        for (int page = 0; page < payChartPages_; ++page) {
            // Slots count from 0 but files from 1: page 0 is Page1.jpg.
            textureNames_[TexPayChartFirst + page] = Image("Payglass/Page" + std::to_string(page + 1) + ".jpg");
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Image("LineBetOverlaysLeft.png");
        textureNames_[TexOverlayFirst + 1] = Image("LineBetOverlaysRight.png");
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    }
    case 30:
        // The syrup, creamsicle, scoop and sandwich animations carry alpha.
        loadAnimations({T::SymbolChocolateSyrup, T::SymbolCreamsicle, T::SymbolIceCreamScoop, T::SymbolIceCremeSandwich});
        break;
    case 35:
        loadAnimations({T::SymbolWhippedCremeCan, T::SymbolBonus, T::SymbolWild, T::SymbolScatter});
        break;
    case 50:
        // The scoop stack's images.
        for (const std::string& name : OwnTextureNames())
            LoadNamedTexture(name);
        break;
    case 55: {
        // The bonus credits' digits, and one empty text area on every reel cell.
        bonusFont_ = std::make_unique<VarnixBitmapFont>();
        bonusFont_->LoadFromImage(std::string(FontFolder) + "BonusFont.png", T::FontGlyphs, T::FontGlyphs, '0',
                                  T::BonusFontWidths);
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int cell = 0; cell < T::CellsPerReel; ++cell) {
                VarnixRect rect{};
                GetCellRect(rect, reel, cell);
                auto area = std::make_unique<VarnixTextArea>();
                area->Create(rect.x, rect.y, rect.width, rect.height);
                // The text area gets a raw pointer and bonusFont_ keeps the ownership, so the font
                // is made before this loop and must outlive the areas.
                area->SetFont(bonusFont_.get());
                area->SetAlignment(TextAlignCentre | TextAlignBottom);
                area->SetText(std::string());
                creditTexts_[reel][cell] = std::move(area);
            }
        break;
    }
    case 60:
        for (int f = 0; f < T::FlavourCount; ++f) {
            scoopMovies_[f] = std::make_unique<VarnixBinkVideo>();
            scoopMovies_[f]->Open(Movie(T::ScoopMovies[f]), T::ScoopMovieTextures[f], true);
        }
        break;
    case 80:
        // One movie per flavour is enough for all cells because one cell morphs at a time.
        // NextMorph rewinds the movie, and the cell changes to a still image before the next morph
        // starts.
        for (int f = 0; f < T::FlavourCount; ++f) {
            morphMovies_[f] = std::make_unique<VarnixBinkVideo>();
            morphMovies_[f]->Open(Movie(T::MorphMovies[f]), T::MorphMovieTextures[f], false);
        }
        break;
    case 95:
        // Each credit text rides its cell, unseen until a full cone pays; each cell's morph layer
        // starts on the vanilla morph's last frame.
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int cell = 0; cell < T::CellsPerReel; ++cell) {
                VarnixRect rect{};
                GetCellRect(rect, reel, cell);
                VarnixMovingTexture& credit = creditSprites_[reel][cell];
                // Needs the text areas of stage 55; run earlier, get() would hand the sprite a
                // null pointer.
                credit.SetTextArea(creditTexts_[reel][cell].get());
                credit.SetPosition(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f);
                credit.SetAlpha(0.0f);
                morphSprites_[reel][cell].SetTexture(Image(T::MorphLastFrames[0]));
            }
        break;
    default:
        // 40, 45, 65..75 and 85, 90: the images above are loaded in one go at 50.
        break;
    }
    // Stands outside the switch so that stages without a case advance too: 35 goes to 40, 45 and
    // then 50, where the next work is. The case labels are multiples of 5, so a different step
    // could jump over a stage and leave its resources unloaded. At 100 the progress stays put and
    // further calls load nothing.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotFennimar::UnloadTextures() {
    Base::UnloadTextures();
    for (const std::string& name : OwnTextureNames())
        UnloadNamedTexture(name);
}

// The order matters. The credit and morph sprites hold raw pointers, so these are cleared before
// the text areas and movies they point to are destroyed. The font goes after the text areas that
// use it.
void VideoSlotFennimar::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell < T::CellsPerReel; ++cell) {
            creditSprites_[reel][cell].SetTextArea(nullptr);
            morphSprites_[reel][cell].SetBinkVideo(nullptr);
            creditTexts_[reel][cell].reset();
        }
    bonusFont_.reset();
    for (auto& movie : scoopMovies_)
        movie.reset();
    for (auto& movie : morphMovies_)
        movie.reset();
}

std::vector<std::string> VideoSlotFennimar::OwnMovieFiles() {
    std::vector<std::string> files;
    // An empty file name marks a symbol without a movie, so it is left out. The test reads the
    // first character, so a table entry must not be null.
    for (int s = 0; s < T::SymbolCount; ++s)
        if (*T::SymbolMovieFiles[s]) files.emplace_back(T::SymbolMovieFiles[s]);
    for (int f = 0; f < T::FlavourCount; ++f)
        files.emplace_back(T::ScoopMovies[f]);
    for (int f = 0; f < T::FlavourCount; ++f)
        files.emplace_back(T::MorphMovies[f]);
    return files;
}

// Bare file names without the sound folder. They are the same files LoadSounds opens, so a sample
// added or renamed there must be changed here as well.
std::vector<std::string> VideoSlotFennimar::OwnSampleFiles() {
    std::vector<std::string> files;
    for (int n = 1; n <= 5; ++n) {
        files.push_back("FNMBonusTrig" + std::to_string(n) + ".ogg");
        files.push_back("FNMSpinTrig" + std::to_string(n) + ".ogg");
    }
    for (int n = 1; n <= T::MaxScoops; ++n)
        files.push_back("FNMAddSpin" + std::to_string(n) + ".ogg");
    files.emplace_back("FNMIceCreamMorph.ogg");
    for (int n = 1; n <= 3; ++n)
        files.push_back("FNMSplat" + std::to_string(n) + ".ogg");
    return files;
}

void VideoSlotFennimar::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    auto open = [](std::unique_ptr<VarnixSample>& sample, const std::string& file) {
        sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(Sound(file), SoundGroupEffects);
    };
    // Arrays count from 0 and files from 1: element 0 holds FNMBonusTrig1.ogg.
    for (int n = 0; n < 5; ++n) {
        open(bonusTriggerSamples_[n], "FNMBonusTrig" + std::to_string(n + 1) + ".ogg");
        open(spinTriggerSamples_[n], "FNMSpinTrig" + std::to_string(n + 1) + ".ogg");
    }
    for (int n = 0; n < T::MaxScoops; ++n)
        open(addSpinSamples_[n], "FNMAddSpin" + std::to_string(n + 1) + ".ogg");
    open(morphSample_, "FNMIceCreamMorph.ogg");
    for (int n = 0; n < 3; ++n)
        open(splatSamples_[n], "FNMSplat" + std::to_string(n + 1) + ".ogg");
}

void VideoSlotFennimar::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : bonusTriggerSamples_)
        s.reset();
    for (auto& s : spinTriggerSamples_)
        s.reset();
    for (auto& s : addSpinSamples_)
        s.reset();
    morphSample_.reset();
    for (auto& s : splatSamples_)
        s.reset();
}

// The file is recorded before the sample is tested, so the record grows even when no sample is
// loaded, for example after ReleaseSounds. The caller must pass the file name that belongs to the
// sample.
void VideoSlotFennimar::PlayOwn(const std::unique_ptr<VarnixSample>& sample, const std::string& file) {
    // The record of what played is for tests and tools: a long session keeps only the latest.
    ownSoundsPlayed_.Record(file);
    if (sample) sample->Play(100);
}

// --- sounds ------------------------------------------------------------------------------------------------

std::string VideoSlotFennimar::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("FNMIntro.ogg");
    case 1:
        return Sound("FNMLeverPull.ogg");
    case 2:
        return Sound("FNMReelStop.ogg");
    default:
        return "";
    }
}

std::string VideoSlotFennimar::GetReelSpinLoopName() {
    return Sound("FNMStoryboard.ogg");
}

std::string VideoSlotFennimar::GetFreeSpinMusicName() {
    return Sound("FNMSpinMusic.ogg");
}

std::string VideoSlotFennimar::GetWildWinSoundName() {
    return Sound("FNMWild.ogg");
}

std::string VideoSlotFennimar::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("FNMBonus.ogg") : "";
}

std::string VideoSlotFennimar::GetWinSoundName() {
    const WinRecord* best = LargestSoundedWin(wins_, [this](const WinRecord& win) {
        // A full cone's bonus credits are also a WinKindScatterAnywhere win, but with SymbolBonus
        // first, so this line refuses them. If a spin has 300 in bonus credits and a line win of
        // 50 on an accepted symbol, the sound can come from the line win alone.
        if (win.kind == WinKindScatterAnywhere) return win.symbols[0] == T::SymbolScatter;
        const int32_t s = win.symbols[0];
        return IsWild(s) || s == 1 || s == 2 || s == 3 || s == 4 || s == 7;
    });
    if (!best || best->amount <= 0) return "";
    const int32_t s = best->symbols[0];
    if (IsWild(s)) {
        // This getter changes state: when a wild win gives the sound, wildWin_ is cleared as well.
        // GetWildWinSoundName returns the same file.
        wildWin_ = 0;
        return Sound("FNMWild.ogg");
    }
    switch (s) {
    case T::SymbolChocolateSyrup:
        return Sound("FNMChocolateSyrup.ogg");
    case T::SymbolCreamsicle:
        return Sound("FNMCreamsicle.ogg");
    case T::SymbolIceCreamScoop:
        return Sound("FNMIceCreamScoop.ogg");
    case T::SymbolIceCremeSandwich:
        return Sound("FNMIceCreamSandwich.ogg");
    case T::SymbolWhippedCremeCan:
        return Sound("FNMWhippedCream.ogg");
    case T::SymbolScatter:
        return Sound("FNMScatter.ogg");
    default:
        return "";
    }
}

void VideoSlotFennimar::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // Set after the base class's reset so that it cannot overwrite these values. The loop length
    // and the stinger match counterLoopMs and counterEnds in GetWinStingerSounds; change them
    // together.
    creditCounter_.loopLength = 600.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("FNMStinger.ogg");
    creditCounter_.loopSoundName = Sound("FNMCounterLoop1.ogg");
}

const WinStingerSounds& VideoSlotFennimar::GetWinStingerSounds() const {
    // Built at the first call and kept for the rest of the program, so the returned reference
    // stays valid and later calls do no work.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds w;
        w.largeLoop = Sound("FNMLargeJackLoop.ogg");
        w.largeLoopMs = 397.0;
        w.largeEnd = Sound("FNMLargeJackStinger.ogg");
        w.smallLoop = Sound("FNMSmallJackLoop.ogg");
        w.smallLoopMs = 555.0;
        w.smallEnd = Sound("FNMSmallJackStinger.ogg");
        w.counterLoops = NumberedSoundNames(Sound("FNMCounterLoop"), 3);
        w.counterEnds = {Sound("FNMStinger.ogg")};
        w.counterLoopMs = 600.0;
        return w;
    }();
    return sounds;
}

void VideoSlotFennimar::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) <= 0) return;
    // The number of stop sounds already played in this run picks the next sample, so the sounds
    // climb by one with each reel that rings. A reel without a Bonus symbol has returned above and
    // does not use up a step.
    const int count = featureStopSoundCount_;
    if (count < 0 || count >= 5) return;
    // With reel counted from 0, reel 3 needs a count of at least 1 and reel 4 at least 2. If one
    // earlier reel has rung, a Bonus on reel 3 still rings, as reel 4 could bring the third; on
    // reel 4 it would be the second and stays silent.
    if (!inFreeSpins_) {
        // Reels 4 and 5 ring only while three Bonus symbols can still land.
        if (reel >= 3 && count < reel - 2) return;
        PlayOwn(bonusTriggerSamples_[count], "FNMBonusTrig" + std::to_string(count + 1) + ".ogg");
    } else {
        // Once the reserve is granted a Bonus symbol adds no more scoops, since
        // CheckInGameBonusTrigger no longer starts the morphs, so the stop is silent.
        if (scoopSpinsGranted_) return;
        PlayOwn(spinTriggerSamples_[count], "FNMSpinTrig" + std::to_string(count + 1) + ".ogg");
    }
    // Reached only after a sound was requested; the silent returns above leave the count alone, so
    // no sample in the series is skipped.
    ++featureStopSoundCount_;
}
