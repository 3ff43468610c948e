// VideoSlotCaldrex: the loading stages from 25 (reel art, symbol movies, logo and teaser, the
// free-spin plate, the multiplier's font and text), the machine's samples and their release, the
// free-spin plate with the multiplier over the reels, the BonusLogo landing sounds, the win sound
// and the counter stinger.
#include "machines/downloads/Caldrex/VideoSlotCaldrex.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/WinSound.h"

#include <algorithm>

namespace T = VideoSlotCaldrexTables;

namespace {

constexpr const char* TextureGroup = "General";
constexpr uint32_t RotationPeriodMs = 1000;

// Without a draw manager, or with an empty name, nothing is loaded, so the loading stages can
// still run through and set their names.
void LoadCaldrexTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->LoadTexture(name, TextureGroup);
}

} // namespace

// --- loading and release ------------------------------------------------------------------------------------

void VideoSlotCaldrex::LoadStep() {
    // The engine's stages move loadProgress_ on themselves, hence the return before the step at
    // the end. From 25 on the engine's version is no longer called, so whatever is needed there
    // must be loaded below.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("BaseGame/Reelplate.jpg");
        LoadCaldrexTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("BaseGame/Symbols/") + T::SymbolArtNames[s] + ".png");
            LoadCaldrexTexture(textureNames_[TexSymbolFirst + s]);
        }
        // Pages count from 1 and texture slots from 0, so page 1 goes to TexPayChartFirst. The
        // limit of 6 holds whatever payChartPages_ says and keeps the writes from running on into
        // later slots.
        for (int page = 1; page <= payChartPages_ && page <= 6; ++page) {
            textureNames_[TexPayChartFirst + page - 1] = Gfx("HelpScreens/Payglass" + std::to_string(page) + ".jpg");
            LoadCaldrexTexture(textureNames_[TexPayChartFirst + page - 1]);
        }
        textureNames_[TexOverlayFirst] = Gfx("BaseGame/LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("BaseGame/LineBetOverlayR.png");
        LoadCaldrexTexture(textureNames_[TexOverlayFirst]);
        LoadCaldrexTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    // Slot, movie name and texture letter all follow the symbol's number, so symbol 9 plays in
    // slot 9 into "SymbolJBink". Reordering the symbols means reordering the name table as well.
    case 30:
        // The symbol movies play into "SymbolABink" .. "SymbolJBink".
        for (int s = 0; s < T::SymbolCount; ++s)
            animations_[s].LoadVideo(std::string(T::FileFolder) + "Gfx/BaseGame/Symbols/" + T::SymbolMovieNames[s] +
                                         ".bik",
                                     std::string("Symbol") + static_cast<char>('A' + s) + "Bink", false,
                                     SpriteAnimationLoop, 0, RotationPeriodMs, -1);
        break;
    case 45:
        animations_[40].LoadVideo(std::string(T::FileFolder) + "Gfx/BaseGame/LogoAnim.bik", "LogoBink", true,
                                  SpriteAnimationLoop, 3000, RotationPeriodMs, -1);
        animations_[41].LoadFrames(Gfx("BaseGame/Teaser"), 1, 1, ".png", 3, 0.25f, SpriteAnimationLoop, 0, 0, 0,
                                   RotationPeriodMs);
        break;
    case 50:
        freeReelPlateImage_ = Gfx("FreeGame/FreeReelPlate.jpg");
        LoadCaldrexTexture(freeReelPlateImage_);
        break;
    case 55:
        // The font has to exist one stage before the text area, which is handed a plain pointer to
        // it at stage 60.
        multiplierFont_ = std::make_unique<VarnixBitmapFont>();
        multiplierFont_->LoadFromImage(T::MultiplierFontFile, 10, 10, '0', T::MultiplierFontWidths);
        break;
    case 60:
        multiplierText_ = std::make_unique<VarnixTextArea>();
        // The text area takes fractions of the screen, so the pixel rectangle is divided by the
        // 1024 x 768 basis: x is 595.5 / 1024 = 0.58 and the height 44 / 768 = 0.057.
        multiplierText_->Create(MultiplierRect[0] / 1024.0f, MultiplierRect[1] / 768.0f, MultiplierRect[2] / 1024.0f,
                                MultiplierRect[3] / 768.0f);
        multiplierText_->SetFont(multiplierFont_.get());
        // Aligned right, the number keeps its right edge in place when it grows from 9 to 10.
        multiplierText_->SetAlignment(TextAlignRight);
        break;
    default:
        break;
    }
    // Progress moves in fives, so a new case must be a multiple of 5 to be reached. Values without
    // a case, such as 35, just pass, and at 100 further calls change nothing.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

// The free-spin plate is held in its own member and not in textureNames_, so it is unloaded here
// by name. The text goes before the font because it was given a plain pointer to that font.
void VideoSlotCaldrex::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!freeReelPlateImage_.empty()) draw->UnloadTexture(freeReelPlateImage_);
    multiplierText_.reset();
    multiplierFont_.reset();
}

void VideoSlotCaldrex::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < T::BonusSymbolSoundCount; ++n) {
        // Assigning a new sample destroys the one held before, so a second load does not leak.
        // Index n goes with file number n + 1.
        bonusSymbolSounds_[n] = std::make_unique<VarnixSample>();
        bonusSymbolSounds_[n]->OpenStreamString(Sound("CaldrexBonusSymbol" + std::to_string(n + 1) + ".ogg"),
                                                SoundGroupEffects);
    }
}

// The pointers are null afterwards, which PlayReelStopSound checks before it plays.
void VideoSlotCaldrex::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : bonusSymbolSounds_)
        sample.reset();
}

// --- the free-spin plate and the multiplier ----------------------------------------------------------------------

std::string VideoSlotCaldrex::GetMultiplierText() const {
    return multiplierText_ ? multiplierText_->GetText() : std::string();
}

// A negative alpha passes no draw options at all, while any other value is clamped to 0..1. In the
// ended phase the text is not rewritten, so the last multiplier shown stays on the plate as it
// fades out.
void VideoSlotCaldrex::DrawFreeSpinPlate(float alpha) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    Varnix2DDrawOptions options;
    options.alpha = std::clamp(alpha, 0.0f, 1.0f);
    const Varnix2DDrawOptions* with = alpha < 0.0f ? nullptr : &options;
    if (draw && !freeReelPlateImage_.empty()) draw->DrawImage(freeReelPlateImage_, 0.5f, 0.5f, with);
    // The text area does not exist before loading stage 60 or after UnloadTextures; the plate can
    // be drawn without it.
    if (!multiplierText_) return;
    // The ":" lies outside the font's digits and takes no width.
    if (phase_ != PhaseFreeSpinsEnded) multiplierText_->SetText(std::to_string(freeSpinMultiplier_) + ":");
    multiplierText_->Draw(with);
}

void VideoSlotCaldrex::DrawReelPlate() {
    // The factor 0.0005 is one over PlateFadeMs and must change with it. After 500 ms f is 0.25,
    // so the plate is drawn at 0.25 when fading in and 0.75 when fading out.
    const float f = std::clamp(static_cast<float>(GetTimeInState()) * 0.0005f, 0.0f, 1.0f);
    // Both fades are tested before inFreeSpins_, so they run whatever that flag holds in these
    // phases. The normal plate is drawn first because the free-spin plate is blended over it.
    if (phase_ == PhaseFreeSpinsEnded) {
        VideoSlotMachine::DrawReelPlate();
        DrawFreeSpinPlate(1.0f - f);
    } else if (phase_ == PhaseFreeSpinsTriggered) {
        VideoSlotMachine::DrawReelPlate();
        DrawFreeSpinPlate(f);
    } else if (inFreeSpins_) {
        DrawFreeSpinPlate(-1.0f);
    } else {
        VideoSlotMachine::DrawReelPlate();
    }
}

// --- sounds ----------------------------------------------------------------------------------------------------

// The n-th landing sound on the n-th reel, while a played line shows BonusLogos on every reel so far.
void VideoSlotCaldrex::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= MaxReels) return;
    if (CountSymbolOnReel(reel, T::SymbolBonusLogo, false) <= 0) return;
    // The counter equals the reel only if every reel before it has sounded. With logos on reels 0
    // and 2 but not on 1, it stays at 1 after the first sound and reel 2 is silent.
    if (featureStopSoundCount_ != reel || !IsSymbol8OnFullPayline(T::SymbolBonusLogo)) return;
    if (reel >= T::BonusSymbolSoundCount) return;
    if (bonusSymbolSounds_[reel]) bonusSymbolSounds_[reel]->Play(100);
    // The entry is written even when no sample is loaded, so the log tells which sound was chosen,
    // not that it was heard.
    ownSoundsPlayed_.Record("CaldrexBonusSymbol" + std::to_string(reel + 1) + ".ogg");
    featureStopSoundCount_ = reel + 1;
}

std::string VideoSlotCaldrex::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("CaldrexIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("CaldrexLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("CaldrexReelStop.ogg");
    case SlotSoundSmallJackpot:
        return Sound("CaldrexSmallJack.ogg");
    case SlotSoundLargeJackpot:
        return Sound("CaldrexLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotCaldrex::GetReelSpinLoopName() {
    return Sound("CaldrexStoryboard.ogg");
}

std::string VideoSlotCaldrex::GetWildWinSoundName() {
    return Sound("CaldrexWildChief.ogg");
}

std::string VideoSlotCaldrex::GetFreeSpinMusicName() {
    return Sound("CaldrexSpinMusic.ogg");
}

std::string VideoSlotCaldrex::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonusLogo ? Sound("CaldrexBonus.ogg") : std::string();
}

// The largest line win of Warrior .. Canoe or the wild, or scatter win (the first of equal ones); a
// wild's win sounds the chief and takes the place of the engine's wild-win sound. Warrior,
// CatcherSkull and Tomahawk have no sound of their own.
std::string VideoSlotCaldrex::GetWinSoundName() {
    // Gives the symbol that decides the sound, or -1 for a win that takes no part. BonusLogo
    // records give -1 in either kind, so neither the free spins' summary nor the multiplier
    // notices can be chosen. The braces keep every return an int32_t, as the deduced return type
    // needs.
    auto soundedSymbol = [this](const WinRecord& win) {
        const int32_t s = win.symbols[0];
        if (win.kind == WinKindPayline) return IsWild(s) ? int32_t{T::SymbolWildChief} : (s >= 0 && s <= 6 ? s : -1);
        if (win.kind == WinKindScatterAnywhere && IsScatter(s)) return int32_t{T::SymbolScatter};
        return int32_t{-1};
    };
    const WinRecord* best =
        LargestSoundedWin(wins_, [&](const WinRecord& win) { return soundedSymbol(win) >= 0 && win.amount > 0; });
    if (!best) return std::string();
    const int32_t symbol = soundedSymbol(*best);
    // This getter changes state: once a wild's win is chosen, the flag set by EvaluateLine is
    // gone. For any other symbol the flag is left as it was.
    if (symbol == T::SymbolWildChief) wildWin_ = 0;
    switch (symbol) {
    case T::SymbolTeepee:
        return Sound("CaldrexTeepee.ogg");
    case T::SymbolEagle:
        return Sound("CaldrexEagle.ogg");
    case T::SymbolTotemPole:
        return Sound("CaldrexTotem.ogg");
    case T::SymbolCanoe:
        return Sound("CaldrexCanoe.ogg");
    case T::SymbolScatter:
        return Sound("CaldrexScatter.ogg");
    case T::SymbolWildChief:
        return Sound("CaldrexWildChief.ogg");
    // An empty name ends the search: when a Warrior win is the largest, a smaller Eagle win is not
    // sounded in its place.
    default:
        return std::string();
    }
}

void VideoSlotCaldrex::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounterAsOpened;
    options.freshSamples = true;
    // The limits are tested from the top, so a ratio of 100 takes the first set, 99 the second and
    // 24 the last. Each branch sets length, stinger and loop together, because loopLength belongs
    // to the loop file named beside it.
    PlayCounterStinger(options, [this](int64_t ratio) {
        if (ratio >= 100) {
            creditCounter_.loopLength = 476.0;
            creditCounter_.endSoundName = Sound("CaldrexLargeJackStinger.ogg");
            creditCounter_.loopSoundName = Sound("CaldrexLargeJackLoop.ogg");
        } else if (ratio >= 25) {
            creditCounter_.loopLength = 652.0;
            creditCounter_.endSoundName = Sound("CaldrexSmallJackStinger.ogg");
            // GetSoundName returns this same file for SlotSoundSmallJackpot, so replacing it
            // changes both, and the loop length above must then be fitted again.
            creditCounter_.loopSoundName = Sound("CaldrexSmallJack.ogg");
        } else {
            creditCounter_.loopLength = 458.0;
            creditCounter_.endSoundName = Sound("CaldrexStinger.ogg");
            creditCounter_.loopSoundName = Sound("CaldrexCounterLoop.ogg");
        }
    });
}
