// VideoSlotStrevan: the staged loading of the machine's own assets (progress 25 to 100, one stage a
// frame) and their release, the drawing of the counters, hats and pick, and the sounds.
#include "machines/downloads/Strevan/VideoSlotStrevan.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinSound.h"

#include <algorithm>

namespace T = VideoSlotStrevanTables;

namespace {

constexpr const char* TextureGroup = "General";
constexpr uint32_t SymbolMovieRotationMs = 1000;
// The widths run from the digit 0 upwards, one per glyph; their number must match the counts given
// to LoadFromImage in LoadStep.
constexpr int SmallFontWidths[10] = {25, 19, 24, 23, 25, 23, 24, 24, 24, 24};
constexpr int LargeFontWidths[11] = {27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 26};
constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;
constexpr float LandingMovieRaise = 45.0f / 768.0f;

// A text area of w x h pixels centred on (x, y) of the 1024 x 768 basis, empty.
std::unique_ptr<VarnixTextArea> CentredText(float x, float y, float w, float h, VarnixBitmapFont* font) {
    auto area = std::make_unique<VarnixTextArea>();
    // Create is given the top left corner, so half the size is taken off the centre: a 297 x 49
    // area at (427, 394) starts at (278.5, 369.5).
    area->Create((x - w / 2.0f) / 1024.0f, (y - h / 2.0f) / 768.0f, w / 1024.0f, h / 768.0f);
    area->SetFont(font);
    area->SetAlignment(CentreMiddle);
    area->SetText(std::string());
    return area;
}

// Movies are opened by file path and so start from FileFolder, while the pictures go to the draw
// manager with names that start from GfxFolder.
std::string MoviePath(const std::string& name) {
    return std::string(T::FileFolder) + "Gfx/" + name;
}

// The sounds of the win stinger's tiers.
const WinStingerSounds& StingerSounds() {
    // Built on the first call and kept from then on, so the returned reference stays valid for
    // later callers.
    static const WinStingerSounds sounds = [] {
        const std::string folder = T::SoundFolder;
        WinStingerSounds s;
        s.largeLoop = folder + "StrevanLargeJackLoop.ogg";
        s.largeLoopMs = 483.0;
        s.largeEnd = folder + "StrevanLargeJackStinger.ogg";
        s.smallLoop = folder + "StrevanSmallJackLoop.ogg";
        s.smallLoopMs = 495.0;
        s.smallEnd = folder + "StrevanSmallJackStinger.ogg";
        s.counterLoops = NumberedSoundNames(folder + "StrevanCounterLoop", 3);
        s.counterEnds = {folder + "StrevanStinger.ogg"};
        s.counterLoopMs = 500.0;
        return s;
    }();
    return sounds;
}

// The win sound of a symbol (the wild apart); null where it has none.
const char* SymbolWinSound(int symbol) {
    // Gives bare file names; GetWinSoundName puts them through Sound().
    switch (symbol) {
    case T::SymbolBoot:
        return "StrevanBoot.ogg";
    case T::SymbolStrevan:
        return "StrevanStrevan.ogg";
    case T::SymbolHat:
        return "StrevanHat.ogg";
    case T::SymbolHorse:
        return "StrevanHorse.ogg";
    case T::SymbolRodeo:
        return "StrevanRodeo.ogg";
    case T::SymbolScatter:
        return "StrevanScatter.ogg";
    case T::SymbolSheep:
        return "StrevanSheep.ogg";
    // Cactus, Horseshoe and Skull end here as well. GetWinSoundName still lets them compete as the
    // largest win, so when one of them leads, the result is an empty name.
    default:
        return nullptr;
    }
}

} // namespace

// Turns pixels of the 1024 x 768 basis into fractions of the screen: (512, 384) becomes (0.5,
// 0.5).
VarnixPoint VideoSlotStrevan::Basis(float x, float y) {
    return VarnixPoint{x / 1024.0f, y / 768.0f};
}

std::string VideoSlotStrevan::SmallFontPath() {
    return std::string(T::FileFolder) + "Fonts/Font_Small.png";
}

std::string VideoSlotStrevan::LargeFontPath() {
    return std::string(T::FileFolder) + "Fonts/Font_Large.png";
}

// UnloadTextures releases what this list names. A picture added to stages 60 or 65 of LoadStep
// belongs here too, or it stays loaded.
std::vector<std::string> VideoSlotStrevan::GetFeatureImageNames() const {
    std::vector<std::string> names = {overlayImage_, multiplierPanelImage_, hatsPanelImage_};
    for (const std::string& tile : tileImages_)
        names.push_back(tile);
    return names;
}

// --- loading ---------------------------------------------------------------------------------------------

void VideoSlotStrevan::LoadStep() {
    // The base class loads up to 25 and this class does the rest, one stage per call. Each call
    // adds 5, so a stage must sit on a multiple of 5 to be reached; values without a case, such as
    // 55 or 75, only advance the bar.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, TextureGroup);
    };
    const std::string gfx = T::GfxFolder;
    auto symbolMovie = [this](int s) {
        // A null entry in the table means the symbol has no movie, and its animation is left
        // alone.
        if (!T::SymbolMovies[s]) return;
        animations_[s].LoadVideo(MoviePath(std::string("Symbols/") + T::SymbolMovies[s] + ".bik"),
                                 T::SymbolMovieTextures[s], false, SpriteAnimationLoop, 0, SymbolMovieRotationMs, -1);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "Reelplate.jpg";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            // The slot follows the symbol's number, so symbol 5 goes to TexSymbolFirst + 5, and
            // the image table must keep the order of the Symbol enum.
            textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolImages[s] + ".jpg";
            load(textureNames_[TexSymbolFirst + s]);
        }
        // Pages stop before TexPlayerBox, so a larger page count cannot overwrite the texture
        // slots that follow. The files are numbered from 1, the slots from 0.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
            textureNames_[TexPayChartFirst + page] = gfx + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayL.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayR.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        // The symbol movies are spread over three stages so that no single frame has to open them
        // all. Cactus, Horseshoe and Skull are in none of the three lists.
        for (int s : {T::SymbolBonus, T::SymbolBoot, T::SymbolStrevan})
            symbolMovie(s);
        break;
    case 35:
        for (int s : {T::SymbolHat, T::SymbolHorse, T::SymbolRodeo})
            symbolMovie(s);
        break;
    case 40:
        for (int s : {T::SymbolScatter, T::SymbolSheep, T::SymbolWild, T::SymbolWild2x})
            symbolMovie(s);
        break;
    case 45:
        hatMovie_ = std::make_unique<VarnixBinkVideo>();
        hatMovie_->Open(MoviePath("HatSpin.bik"), "STREVAN_spinninghat_Bink", true);
        break;
    case 50: {
        // Any earlier panel is taken out before a new one is made, so loading again does not leave
        // two of them listening.
        DropChild(inGameBonusInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        // The panel starts switched off; it should take clicks only while the pick is open.
        handler->SetInputEnabled(false);
        handler->SetName(PickPanelName);
        // PickPanelCallback casts its context back to VideoSlotStrevan, so the pointer given here
        // must be this object.
        handler->SetCallback(this, PickPanelCallback);
        // The parent gets a plain pointer while inGameBonusInput_ keeps the ownership. This has to
        // come before the move, after which handler is null.
        AddChild(handler.get());
        inGameBonusInput_ = std::move(handler);
        // The counters' fonts lie in the title folder beside every other file of the machine.
        smallFont_ = std::make_unique<VarnixBitmapFont>();
        // The fonts are made before the texts below, which are given plain pointers to them.
        smallFont_->LoadFromImage(SmallFontPath(), 10, 10, '0', SmallFontWidths);
        largeFont_ = std::make_unique<VarnixBitmapFont>();
        largeFont_->LoadFromImage(LargeFontPath(), 11, 11, '0', LargeFontWidths);
        // Centred on the same point as HatTarget, so the hats fly to this number.
        hatsText_ = CentredText(194.0f, 26.0f, 250.0f, 28.0f, smallFont_.get());
        multiplierText_ = CentredText(915.0f, 26.0f, 250.0f, 28.0f, smallFont_.get());
        // The two centres are those of PrizeValuePoints, where StartInGameBonus places
        // prizeValue_.
        prizeTexts_[0] = CentredText(427.0f, 394.0f, 297.0f, 49.0f, largeFont_.get());
        prizeTexts_[1] = CentredText(597.0f, 394.0f, 297.0f, 49.0f, largeFont_.get());
        break;
    }
    case 60:
        for (const std::string* image : {&overlayImage_, &multiplierPanelImage_, &hatsPanelImage_})
            load(*image);
        break;
    case 65:
        for (const std::string& image : tileImages_)
            load(image);
        break;
    case 70:
        for (int i = 0; i < LandingMovieCount; ++i) {
            landingMovies_[i] = std::make_unique<VarnixBinkVideo>();
            // The index makes every texture name different, so the cells can play their landing
            // movies independently of each other.
            landingMovies_[i]->Open(MoviePath("BonusOverlay.bik"), "BONUS_LANDBINK" + std::to_string(i), true);
        }
        break;
    case 95:
        multiplierPanel_.SetTexture(multiplierPanelImage_);
        multiplierPanel_.SetPositionToPoint(Basis(847.0f, 26.0f));
        // Both panels stay invisible until OnFreeSpinsTriggered fades them in.
        multiplierPanel_.SetAlpha(0.0f);
        hatsPanel_.SetTexture(hatsPanelImage_);
        hatsPanel_.SetPositionToPoint(Basis(178.0f, 26.0f));
        hatsPanel_.SetAlpha(0.0f);
        break;
    default:
        break;
    }
    // Held at 100, where no case matches, so further calls change nothing.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotStrevan::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Opens one sample as a stream in the effects group and hands its ownership to the caller.
    auto open = [](const std::string& name) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(Sound(name), SoundGroupEffects);
        return sample;
    };
    // Files count from 1 and the array from 0, so StrevanBonusTrig1.ogg is entry 0, the one
    // PlayReelStopSound uses for the first reel.
    for (int n = 0; n < BonusTriggerSoundCount; ++n)
        bonusTriggerSounds_[n] = open("StrevanBonusTrig" + std::to_string(n + 1) + ".ogg");
    for (int n = 0; n < WildLandSoundCount; ++n)
        wildLandSounds_[n] = open("StrevanWildLand" + std::to_string(n + 1) + ".ogg");
    addCreditsSound_ = open("StrevanAddCreditsPerSpin.ogg");
    increaseMultiplierSound_ = open("StrevanIncreaseMult.ogg");
    tileHoverSound_ = open("StrevanMouseOver.ogg");
}

// Leaves each of these pointers null. The code that plays them tests for that, so a late hover or
// click is silent instead of failing.
void VideoSlotStrevan::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : bonusTriggerSounds_)
        sample.reset();
    for (auto& sample : wildLandSounds_)
        sample.reset();
    addCreditsSound_.reset();
    increaseMultiplierSound_.reset();
    tileHoverSound_.reset();
}

void VideoSlotStrevan::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The pictures that show the texts and the hat movie let go of them first.
    prizeValue_.SetTextArea(nullptr);
    for (VarnixMovingTexture& hat : flyingHats_)
        hat.SetBinkVideo(nullptr);
    // Texts go before the fonts they point to; the reverse order would leave them with dangling
    // pointers for a moment.
    hatsText_.reset();
    multiplierText_.reset();
    for (auto& text : prizeTexts_)
        text.reset();
    smallFont_.reset();
    largeFont_.reset();
    for (auto& movie : landingMovies_)
        movie.reset();
    // Possible only now that no flying hat refers to the movie any more.
    hatMovie_.reset();
}

void VideoSlotStrevan::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // Without a draw manager there is nothing to unload from, and the loop is skipped.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& image : GetFeatureImageNames())
            draw->UnloadTexture(image);
}

// --- drawing -----------------------------------------------------------------------------------------------

void VideoSlotStrevan::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    DrawReelSymbols();
    DrawSavedReels();
    DrawReelOverlay();
    DrawMeters();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    // Draws the counters and the flying hats, so they lie under the pick's overlay and are dimmed
    // along with the reels.
    DrawForeground();
    DrawJackpotVideo();
    DrawHandPay();
    // From here on the pick covers the finished reel picture. The prize value comes last because
    // it stands on a tile.
    overlay_.Draw();
    tiles_[0].Draw();
    tiles_[1].Draw();
    prizeValue_.Draw();
}

// Draws the two counters, the landing movies and, in free spins, the hats. DrawInGameBonusScreen
// calls it as well, so counters and movies go on during the pick.
void VideoSlotStrevan::DrawForeground() {
    auto counter = [](VarnixMovingTexture& panel, VarnixTextArea* text, int32_t value) {
        panel.Draw();
        if (!text) return;
        // The text is set again on each draw, so changes to the multiplier or the hat count need
        // no notice to the display.
        text->SetText(std::to_string(value));
        // The number takes the panel's alpha, so both fade in and out together.
        text->SetAlpha(panel.GetAlpha());
        text->Draw(nullptr);
    };
    counter(multiplierPanel_, multiplierText_.get(), freeSpinMultiplier_);
    counter(hatsPanel_, hatsText_.get(), GetHatsShown());
    for (int i = 0; i < LandingMovieCount; ++i) {
        VarnixBinkVideo* movie = landingMovies_[i].get();
        if (!movie || !movie->IsPlaying()) continue;
        // Landing movies advance only here, while they are drawn; one that has played out is
        // skipped above until it is started again.
        movie->Update();
        // Undoes the reel * 6 + row numbering: movie 15 belongs to reel 2, row 3.
        VarnixPoint at = layout_.cellCentres[i / 6][i % 6];
        at.y -= LandingMovieRaise;
        movie->DrawAtPoint(at);
    }
    if (inFreeSpins_)
        for (VarnixMovingTexture& hat : flyingHats_)
            hat.Draw();
}

// --- sounds ---------------------------------------------------------------------------------------------------

void VideoSlotStrevan::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= MaxReels) return;
    auto shows = [this](int r) { return CountSymbolOnReel(r, T::SymbolBonus, false) > 0; };
    // The bonus counts on the first, third and fifth reels only, and each step needs the ones
    // before it. With the symbol on reels 0 and 4 but not on 2, reel 0 plays the first sound and
    // reel 4 none.
    int trigger = -1;
    if (reel == 0 && shows(0)) trigger = 0;
    if (reel == 2 && shows(0) && shows(2)) trigger = 1;
    if (reel == 4 && shows(0) && shows(2) && shows(4)) trigger = 2;
    if (trigger >= 0) {
        if (bonusTriggerSounds_[trigger]) bonusTriggerSounds_[trigger]->Play(100);
        const int row = FindSymbolRow(reel, T::SymbolBonus);
        // Uses the same landing movies as the wilds in SendHat, started from their first frame on
        // the cell of the bonus symbol.
        if (row >= 1 && landingMovies_[reel * 6 + row]) {
            landingMovies_[reel * 6 + row]->ShowFrame(0);
            landingMovies_[reel * 6 + row]->Play(false);
        }
        // A reel that plays a bonus sound plays no wild sound and leaves the wild count as it is.
        return;
    }
    if (!inFreeSpins_) return;
    if (CountSymbolOnReel(reel, T::SymbolWild, false) + CountSymbolOnReel(reel, T::SymbolWild2x, false) <= 0) return;
    // Each further wild reel takes the next sound. Past the end the last one repeats, because the
    // index is clamped and not wrapped.
    const int index = std::clamp<int32_t>(featureStopSoundCount_, 0, WildLandSoundCount - 1);
    if (wildLandSounds_[index]) wildLandSounds_[index]->Play(100);
    ++featureStopSoundCount_;
}

std::string VideoSlotStrevan::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("StrevanIntnro.ogg");
    case SlotSoundSpinStart:
        // The remainder runs from 0 to 4, so one of the lever files 1 to 5 is chosen for each
        // request.
        return Sound("StrevanLeverPull" + std::to_string(RandomUInt32() % 5 + 1) + ".ogg");
    case SlotSoundReelStop:
        // Reels count from 0 and the files from 1.
        return Sound("StrevanReelStop" + std::to_string(reelDueToStop_ + 1) + ".ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotStrevan::GetReelSpinLoopName() {
    return Sound("StrevanStoryboard.ogg");
}

std::string VideoSlotStrevan::GetWildWinSoundName() {
    return Sound("StrevanWild1x.ogg");
}

std::string VideoSlotStrevan::GetFreeSpinMusicName() {
    return Sound("StrevanSpinMusic.ogg");
}

std::string VideoSlotStrevan::GetFeatureSymbolSoundName(int symbol) {
    return IsFreeSpinSymbol(symbol) ? Sound("StrevanBonus.ogg") : std::string();
}

std::string VideoSlotStrevan::GetWinSoundName() {
    // Leaves before any record is looked at, so the extra credits' record, which carries no
    // symbols of its own, is not examined during free spins.
    if (inFreeSpins_) return std::string();
    // A line sounds as its first symbol (any wild as the wild); the scatter's win as the scatter.
    auto sounding = [this](const WinRecord& win) {
        // A result of -1 marks a win without a sound, which the search below passes over, so a
        // smaller win that has one can still be heard.
        if (win.kind == WinKindScatterAnywhere) return IsScatter(win.symbols[0]) ? T::SymbolScatter : -1;
        if (win.kind != WinKindPayline) return -1;
        const int s = win.symbols[0];
        if (IsWild(s)) return static_cast<int>(T::SymbolWild);
        return (s >= T::SymbolBoot && s <= T::SymbolRodeo) || s == T::SymbolSheep || s == T::SymbolSkull ? s : -1;
    };
    const WinRecord* best = LargestSoundedWin(wins_, [&](const WinRecord& win) { return sounding(win) >= 0; });
    if (!best || best->amount <= 0) return std::string();
    const int symbol = sounding(*best);
    if (symbol != T::SymbolWild) {
        const char* name = SymbolWinSound(symbol);
        return name ? Sound(name) : std::string();
    }
    wildWin_ = 0;
    bool doubled = false;
    // Looks only at the cells of the winning run: with three of a kind, a Wild2x on the fourth
    // reel does not count, while one on any of the first three gives the 2x sound.
    if (best->line >= 0 && best->line < static_cast<int>(paylines_.size()))
        for (int r = 0; r < best->count && r < MaxReels; ++r)
            doubled = doubled ||
                      liveReels_[r].cells[paylines_[static_cast<size_t>(best->line)].rows[r]].symbol == T::SymbolWild2x;
    return Sound(doubled ? "StrevanWild2x.ogg" : "StrevanWild1x.ogg");
}

void VideoSlotStrevan::ResetCreditCounter() {
    // The base class resets the counter first; the names set below would otherwise be lost to that
    // reset.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopSoundName = Sound("StrevanCounterLoop1.ogg");
    creditCounter_.loopLength = 500.0;
    creditCounter_.endSoundName = Sound("StrevanStinger.ogg");
    creditCounter_.playEndSound = true;
}

void VideoSlotStrevan::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounterAsOpened;
    options.endSoundOn = true;
    options.freshSamples = true;
    // The lambda receives the ratio of the win and passes it to ChooseWinStinger with this
    // machine's sounds, the credit counter and lastCounterLoop_.
    PlayCounterStinger(
        options, [this](int64_t ratio) { ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_); });
}
