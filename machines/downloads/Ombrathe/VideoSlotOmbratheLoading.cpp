/*
 * Loads, draws and releases the machine's own pictures, movies, controls and samples on top of
 * what the base slot machine does. LoadStep does one stage per call, with loadProgress_ deciding
 * whether the base class, the stages here or LoadBonusStep does the work. UnloadTextures,
 * ReleaseSounds and DestroyControls are the way back. The remaining methods serve the running
 * game: they draw the free-spin counters and tunnel images, choose sounds from the symbols of a
 * stopped row, and name the sound files for spins, wins and the credit counter.
 */
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinSound.h"

#include <algorithm>

namespace {

constexpr const char* OmbratheTextureGroup = "General";
constexpr uint32_t OmbratheMovieRotationMs = 1000;

// The symbol movies: [symbol] file under the symbol movie folder and its texture; null: no movie.
const char* const OmbratheSymbolMovies[VideoSlotOmbratheTables::SymbolCount] = {
    "BonusBO.bik",    "BonusNU.bik", "BonusS.bik", "Coach.bik", "Coal.bik",        "Cows.bik", "Engine1.bik",
    "FirstClass.bik", nullptr,       nullptr,      nullptr,     "ScatterFert.bik", "Wild.bik",
};
// Runs parallel to the table above, with null for the same three symbols. LoadStep tests only the
// file name, so an entry has to be filled in both tables or null in both.
const char* const OmbratheSymbolMovieTextures[VideoSlotOmbratheTables::SymbolCount] = {
    "Symbol_BONUS_1Bink",
    "Symbol_BONUS_2Bink",
    "Symbol_BONUS_3Bink",
    "Symbol_COACHBink",
    "Symbol_COALBink",
    "Symbol_COWSBink",
    "Symbol_ENGINEBink",
    "Symbol_FIRST_CLASSBink",
    nullptr,
    nullptr,
    nullptr,
    "Symbol_SCATTERBink",
    "Symbol_WILDBink",
};

} // namespace

namespace T = VideoSlotOmbratheTables;

// The train game's images under the bonus folder.
std::vector<std::string> VideoSlotOmbrathe::BonusImages() {
    // UnloadTextures goes by this list, while LoadBonusStep spells the same names out stage by
    // stage, so a picture added to one must be added to the other. Of the car pictures only the
    // small ones have an MO image.
    std::vector<std::string> images = {"BonusBack.jpg", "SelectCars.jpg", "SelectEngine.jpg", "ClickToContinue.jpg",
                                       "TotalFrame.jpg"};
    for (int type = 1; type <= 3; ++type)
        for (const char* size : {"Big.png", "Small.png", "SmallMO.png"})
            images.push_back("BonusEngine" + std::to_string(type) + size);
    for (const char* colour : T::CarColourNames)
        for (const char* size : {"CarBig", "CarSmall"}) {
            images.push_back(std::string(size) + colour + ".png");
            if (std::string(size) == "CarSmall") images.push_back(std::string(size) + colour + "MO.png");
        }
    return images;
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotOmbrathe::LoadStep() {
    // Progress picks the worker: below 25 the base class, 25 to 59 the stages below, 60 to 85 the
    // train game, above that AdvanceEmptyLoadSteps. The order of the tests matters, since the
    // third would also catch 60 to 85.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 60 && loadProgress_ <= 85) {
        // The train game's side.
        LoadBonusStep();
        loadProgress_ += 5;
        return;
    }
    if (loadProgress_ >= 60) {
        AdvanceEmptyLoadSteps();
        return;
    }
    // The trains' own work of the stage (VideoSlotOmbratheTrains.cpp).
    LoadTrainStage(loadProgress_);
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, OmbratheTextureGroup);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("ReelPlate.jpg");
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("Symbols/") + T::SymbolImages[s]);
            load(textureNames_[TexSymbolFirst + s]);
        }
        // The loop also stops at TexPlayerBox, so a large page count cannot write over the names
        // that follow the pay chart's.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("LineBetOverlayR.png");
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        for (int s = 0; s < T::SymbolCount; ++s) {
            // A symbol without a movie has to be skipped before its name is joined to a string,
            // which a null pointer does not allow.
            if (!OmbratheSymbolMovies[s]) continue;
            animations_[s].LoadVideo(std::string(T::MovieFolder) + "Symbols/" + OmbratheSymbolMovies[s],
                                     OmbratheSymbolMovieTextures[s], true, SpriteAnimationLoop, 0,
                                     OmbratheMovieRotationMs, -1);
        }
        break;
    case 35:
        load(Gfx("TunnelOverlayL.png"));
        load(Gfx("TunnelOverlayR.png"));
        break;
    case 40:
        load(Gfx("PickOne.png"));
        break;
    case 45: {
        // The scatter pick's clicks come through a panel of the machine's own.
        DropChild(inGameBonusInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetCallback(this, PanelInputCallback);
        handler->SetInputEnabled(false);
        handler->SetName("ScatterInputPanel");
        AddChild(handler.get());
        inGameBonusInput_ = std::move(handler);
        // The train game's clicks come through a second one.
        DropChild(bonusGameInput_);
        auto bonus = std::make_unique<VarnixUserInputHandler>();
        bonus->SetCallback(this, PanelInputCallback);
        bonus->SetInputEnabled(false);
        bonus->SetName("BonusRoundInputPanel");
        AddChild(bonus.get());
        bonusGameInput_ = std::move(bonus);
        break;
    }
    case 55: {
        freeSpinFont_ = std::make_unique<VarnixBitmapFont>();
        freeSpinFont_->LoadFromImage(std::string(T::FontFolder) + "FreeSpinFont.png", T::FreeSpinFontGlyphs,
                                     T::FreeSpinFontGlyphs, '0', T::FreeSpinFontWidths);
        auto counter = [this](const float(&rect)[4]) {
            auto text = std::make_unique<VarnixTextArea>();
            text->Create(rect[0], rect[1], rect[2], rect[3]);
            // The text is given a bare pointer to the font, so freeSpinFont_ must exist first and
            // go last, the order DestroyControls keeps.
            text->SetFont(freeSpinFont_.get());
            text->SetAlignment(TextAlignLeft | TextAlignMiddle);
            text->SetText(std::string());
            return text;
        };
        spinsLeftText_ = counter(T::SpinsLeftRect);
        multiplierText_ = counter(T::MultiplierRect);
        break;
    }
    // Stage 50 has no case of its own: LoadTrainStage above is its whole work, and progress still
    // moves on.
    default:
        break;
    }
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotOmbrathe::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int tier = 0; tier < T::ScatterPickTiers; ++tier) {
        tierSounds_[tier] = std::make_unique<VarnixSample>();
        tierSounds_[tier]->OpenStreamString(Sound(T::ScatterPickSounds[tier]), SoundGroupEffects);
    }
    mouseOverSound_ = std::make_unique<VarnixSample>();
    mouseOverSound_->OpenStreamString(Sound("Bonus/OmbratheMouseOver.ogg"), SoundGroupEffects);
    for (int n = 0; n < 3; ++n) {
        wagonClicks_[n] = std::make_unique<VarnixSample>();
        wagonClicks_[n]->OpenStreamString(Sound("Bonus/OmbratheWagonClick" + std::to_string(n + 1) + ".ogg"),
                                          SoundGroupEffects);
    }
    bonusMusic_ = std::make_unique<VarnixSample>();
    bonusMusic_->OpenStreamString(Sound("Bonus/OmbratheBonusMusic.ogg"), SoundGroupMusic);
    for (int n = 0; n < 3; ++n) {
        letterSounds_[n] = std::make_unique<VarnixSample>();
        letterSounds_[n]->OpenStreamString(Sound("OmbratheBonusTrig" + std::to_string(n + 1) + ".ogg"),
                                           SoundGroupEffects);
    }
    // The departure's sounds.
    trainPullingAwaySound_ = std::make_unique<VarnixSample>();
    trainPullingAwaySound_->OpenStreamString(Sound("Bonus/OmbratheTrainPullingAway.ogg"), SoundGroupEffects);
    // Five matches SizeSounds of the departure layout: SizeSoundIndex yields 0 to 4, and index n
    // plays file n + 1. PlayMultiplierSound later replaces the multiplier samples with fresh ones.
    for (int n = 0; n < 5; ++n) {
        const std::string number = std::to_string(n + 1);
        multiplierSounds_[n] = std::make_unique<VarnixSample>();
        multiplierSounds_[n]->OpenStreamString(Sound("Bonus/OmbratheMult" + number + ".ogg"), SoundGroupEffects);
        spinsSounds_[n] = std::make_unique<VarnixSample>();
        spinsSounds_[n]->OpenStreamString(Sound("Bonus/OmbratheSpins" + number + ".ogg"), SoundGroupEffects);
    }
}

void VideoSlotOmbrathe::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : tierSounds_)
        sample.reset();
    mouseOverSound_.reset();
    for (auto& sample : wagonClicks_)
        sample.reset();
    bonusMusic_.reset();
    for (auto& sample : letterSounds_)
        sample.reset();
    // LoadSounds does not make this one; PlayRowStopSounds creates it when a scatter lands, so it
    // may still be empty here, which reset accepts.
    scatterLandSound_.reset();
    trainPullingAwaySound_.reset();
    for (auto& sample : spinsSounds_)
        sample.reset();
    for (auto& sample : multiplierSounds_)
        sample.reset();
}

// Looks over one stopped row for two sounds: the longest run of bonus letters and a scatter that
// can still lead to three. The scatter and cell counts carry over from row to row and are not
// reset here, so each row of a spin should come through once. Visible row 0 is read from cells[1].
void VideoSlotOmbrathe::PlayRowStopSounds(int row) {
    if (row < 0 || row >= T::VisibleRows) return;
    const int cell = row + 1;
    int best = 0;
    for (int start = 0; start + 1 < T::ReelCount; ++start) {
        int run = 0;
        // The run wants symbol 0 on the start reel, 1 on the next and 2 on the one after. Reels
        // showing 0, 1, 7, 0, 1 give two runs of length 2, so best is 2 and letterSounds_[1]
        // plays. A lone 0 on the last reel does not count, as no run starts there.
        while (run < 3 && start + run < T::ReelCount && GetReel(start + run).cells[cell].symbol == run)
            ++run;
        best = std::max(best, run);
    }
    if (best >= 1) {
        rowStopSoundsPlayed_.Record("letters " + std::to_string(best));
        if (letterSounds_[best - 1]) letterSounds_[best - 1]->Play(100);
    }
    bool marked = false;
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        // A scatter counts only while three are still within reach: those counted so far, this one
        // and the 14 - rowStopCellsSeen_ cells after it. With 13 cells seen and one scatter
        // counted, 1 + 1 + 1 = 3 passes; with none counted, 0 + 1 + 1 = 2 fails. Once a scatter
        // fails, later ones in the spin fail too, so leaving it uncounted changes nothing.
        if (GetReel(reel).cells[cell].symbol == T::SymbolScatter &&
            rowStopScattersSeen_ + 1 + (14 - rowStopCellsSeen_) >= 3) {
            ++rowStopScattersSeen_;
            marked = true;
        }
        ++rowStopCellsSeen_;
    }
    if (!marked) return;
    rowStopSoundsPlayed_.Record("scatter");
    // However many scatters the row holds, the sound plays once, on a sample opened for this row.
    scatterLandSound_ = std::make_unique<VarnixSample>();
    scatterLandSound_->OpenStreamString(Sound("OmbratheScatterTrig.ogg"), SoundGroupEffects);
    scatterLandSound_->Play(100);
}

void VideoSlotOmbrathe::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadTrainTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        draw->UnloadTexture(Gfx("PickOne.png"));
        draw->UnloadTexture(GetFreeSpinReelPlateName());
        // Names are built with the same Gfx and BonusGfx calls as at loading, because the draw
        // manager is addressed by name both times.
        for (const std::string& image : BonusImages())
            draw->UnloadTexture(BonusGfx(image));
        draw->UnloadTexture(Gfx("TunnelOverlayL.png"));
        draw->UnloadTexture(Gfx("TunnelOverlayR.png"));
        for (const std::string& digit : BonusFontImages())
            draw->UnloadTexture(Gfx(digit));
    }
}

void VideoSlotOmbrathe::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    middleEngineAnimation_.Unload();
    spinsLeftText_.reset();
    multiplierText_.reset();
    freeSpinFont_.reset();
    for (auto& movie : engineMovies_)
        movie.reset();
}

void VideoSlotOmbrathe::DrawReelPlate() {
    VideoSlotMachine::DrawReelPlate();
    float alpha = 1.0f;
    const float fade = std::clamp(T::PlateFadePerMs * static_cast<float>(GetTimeInState()), 0.0f, 1.0f);
    // The two phases are tested before inFreeSpins_, so the counters fade in or out whatever that
    // flag says at the time. Outside those phases they stand at full alpha while the flag is set
    // and are not drawn otherwise.
    if (phase_ == PhaseFreeSpinsTriggered)
        alpha = fade;
    else if (phase_ == PhaseFreeSpinsEnded)
        alpha = 1.0f - fade;
    else if (!inFreeSpins_)
        return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    if (spinsLeftText_) {
        spinsLeftText_->SetText(std::to_string(freeSpinsLeft_));
        spinsLeftText_->Draw(&options);
    }
    if (multiplierText_) {
        // The colon is the character right after 9, so it directly continues the digits the font
        // is loaded with from '0' on; a multiplier of 3 is written as 3:.
        multiplierText_->SetText(std::to_string(freeSpinMultiplier_) + ":");
        multiplierText_->Draw(&options);
    }
}

void VideoSlotOmbrathe::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // Pixel places on the 1024 x 768 screen are turned into fractions, 73 px giving about 0.071.
    draw->DrawImageAtPoint(Gfx("TunnelOverlayL.png"), VarnixPoint{73.0f / 1024.0f, 255.0f / 768.0f});
    draw->DrawImageAtPoint(Gfx("TunnelOverlayR.png"), VarnixPoint{951.0f / 1024.0f, 255.0f / 768.0f});
}

// --- sounds ---------------------------------------------------------------------------------------------

std::string VideoSlotOmbrathe::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("OmbratheIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("OmbratheLeverPull.ogg");
    case SlotSoundReelStop:
        // The remainder runs from 0 to 4, so a draw of 12 gives 2 and names OmbratheReelStop3.ogg.
        return Sound("OmbratheReelStop" + std::to_string(RandomUInt32() % 5u + 1u) + ".ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotOmbrathe::GetReelSpinLoopName() {
    return Sound("OmbratheStoryboard.ogg");
}

std::string VideoSlotOmbrathe::GetFreeSpinMusicName() {
    return Sound("Bonus/OmbratheSpinsMusic.ogg");
}

std::string VideoSlotOmbrathe::GetFeatureSymbolSoundName(int symbol) {
    if (IsFreeSpinSymbol(symbol)) return Sound("OmbratheBonus.ogg");
    if (IsInGameBonusSymbol(symbol)) return Sound("OmbratheActivateScatter.ogg");
    return std::string();
}

std::string VideoSlotOmbrathe::GetWinSoundName() {
    // Only payline wins led by a symbol from Coach to First Class pass the filter, a range test
    // that relies on those symbols being numbered in a row.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        return win.kind == WinKindPayline && win.symbols[0] >= T::SymbolCoach && win.symbols[0] <= T::SymbolFirstClass;
    });
    if (!best || best->amount <= 0) return std::string();
    wildWin_ = 0;
    switch (best->symbols[0]) {
    case T::SymbolCoach:
        return Sound("OmbratheCoach.ogg");
    case T::SymbolCoal:
        return Sound("OmbratheCoal.ogg");
    case T::SymbolCows:
        return Sound("OmbratheCows.ogg");
    case T::SymbolEngine:
        return Sound("OmbratheEngine" + std::to_string(RandomUInt32() % 3u + 1u) + ".ogg");
    // The filter leaves First Class as the one symbol without a case, so a symbol added to the
    // range needs a case of its own.
    default:
        return Sound("OmbratheFirstClass.ogg");
    }
}

void VideoSlotOmbrathe::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // Set after the base reset, so that these values are the ones that remain.
    creditCounter_.loopLength = 501.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("OmbratheStinger.ogg");
    creditCounter_.loopSoundName = Sound("OmbratheCounterLoop1.ogg");
}

void VideoSlotOmbrathe::PlayWinStinger() {
    // Built on the first call and kept for the life of the program, so the names are put together
    // once. The stinger callback below can use the set without capturing it because it is static.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds tiers;
        tiers.largeLoop = Sound("OmbratheLargeJackLoop.ogg");
        tiers.largeLoopMs = 461.0;
        tiers.largeEnd = Sound("OmbratheLargeJackStinger.ogg");
        tiers.smallLoop = Sound("OmbratheSmallJackLoop.ogg");
        tiers.smallLoopMs = 490.0;
        tiers.smallEnd = Sound("OmbratheSmallJackStinger.ogg");
        tiers.counterLoops = NumberedSoundNames(Sound("OmbratheCounterLoop"), 3);
        tiers.counterEnds = {Sound("OmbratheStinger.ogg")};
        tiers.counterLoopMs = 501.0;
        return tiers;
    }();
    // Free spins count with the engine's own sound on the samples as they are; a tier opens new ones.
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounterAsOpened;
    options.freshSamples = true;
    PlayCounterStinger(options,
                       [this](int64_t ratio) { ChooseWinStinger(creditCounter_, ratio, sounds, lastCounterLoop_); });
}
