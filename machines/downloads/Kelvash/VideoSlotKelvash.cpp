/*
 * Runs a slot with a three-part giraffe wild and scatter-driven free spins on top of the shared
 * VideoSlotMachine. The constructor prepares names and tables, and LoadStep then brings in the art
 * in slices of loading progress. After a spin, the evaluation methods turn lines and scatters into
 * win records, while the free-spin check starts or lengthens a round. The motion and drawing
 * methods read the cell states and the scatter count left by that check to animate whole giraffes,
 * show the added spins and fade between the two looks. The sound methods choose from the same
 * records and counters.
 */
#include "machines/downloads/Kelvash/VideoSlotKelvash.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotKelvashTables;

namespace {

constexpr const char* TextureGroup = "General";
constexpr uint32_t SymbolMovieRotationMs = 1000;

Varnix2DDrawOptions AlphaOptions(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    return options;
}

// The win sound of a line win's symbol (the wild counted as the head); null where it has none.
const char* SymbolWinSound(int symbol) {
    // Returns bare file names, so the caller adds the folder with Sound(). Only the giraffe's top
    // has a case here; the middle and bottom must be turned into the top first, as GetWinSoundName
    // does.
    switch (symbol) {
    case T::SymbolBinochs:
        return "PelmoraBinochs.ogg";
    case T::SymbolElephant:
        return "PelmoraElephant.ogg";
    case T::SymbolLion:
        return "PelmoraLion.ogg";
    case T::SymbolLogo:
        return "PelmoraLogo.ogg";
    case T::SymbolRino:
        return "PelmoraRhino.ogg";
    case T::SymbolWildTop:
        return "PelmoraWild.ogg";
    default:
        return nullptr;
    }
}

} // namespace

// The ratio is the win in whole total bets. Levels are tested from the highest down, so the first
// match is the right one: 17 gives stinger 4, 99 still the small jackpot, and 100 the large one.
// The third value is the loop's length in milliseconds.
VideoSlotKelvash::Stinger VideoSlotKelvash::StingerForRatio(int64_t ratio) {
    if (ratio >= 100) return {"PelmoraLargeJackStinger.ogg", "PelmoraLargeJackLoop.ogg", 484.0};
    if (ratio >= 25) return {"PelmoraSmallJackStinger.ogg", "PelmoraSmallJackLoop.ogg", 645.0};
    if (ratio >= 20) return {"PelmoraStinger5.ogg", "PelmoraCounterLoop5.ogg", 560.0};
    if (ratio >= 15) return {"PelmoraStinger4.ogg", "PelmoraCounterLoop4.ogg", 560.0};
    if (ratio >= 10) return {"PelmoraStinger3.ogg", "PelmoraCounterLoop3.ogg", 560.0};
    if (ratio >= 5) return {"PelmoraStinger2.ogg", "PelmoraCounterLoop2.ogg", 560.0};
    return {"PelmoraStinger1.ogg", "PelmoraCounterLoop1.ogg", 560.0};
}

VideoSlotKelvash::VideoSlotKelvash(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    // Only the names are put together here; LoadStep loads the textures behind them.
    freeReelPlate_ = Gfx("FreeReelPlate.jpg");
    reelShadow_ = Gfx("ReelShadow.png");
    for (int n = 0; n < 5; ++n)
        addedSpinsImages_[n] = Gfx(T::AddedSpinsImages[n]);
    // Inside this constructor, virtual calls reach this class's own versions. The reset comes
    // first because it sets the line count, the strip length and the pay chart pages for the steps
    // that follow.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // Pixel places on a 1024 by 768 screen turned into fractions: 181 / 1024 is about 0.177. Point
    // 1 takes the wild teaser or, in free spins, the free teaser; point 2 takes the scatter
    // teaser.
    layout_.extraAnimationPoints[1] = VarnixPoint{181.0f / 1024.0f, 26.5f / 768.0f};
    layout_.extraAnimationPoints[2] = VarnixPoint{847.0f / 1024.0f, 26.5f / 768.0f};
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

VideoSlotKelvash::~VideoSlotKelvash() = default;

std::string VideoSlotKelvash::Gfx(const std::string& name) const {
    return std::string(T::GfxFolder) + name;
}

std::string VideoSlotKelvash::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

bool VideoSlotKelvash::IsGiraffe(int symbol) const {
    return symbol == T::SymbolWildTop || symbol == T::SymbolWildMiddle || symbol == T::SymbolWildBottom;
}

// All three giraffe parts count as wild, so whichever part stops on a line can stand in for
// another symbol.
bool VideoSlotKelvash::IsWild(int symbol) {
    return IsGiraffe(symbol);
}

std::string VideoSlotKelvash::GetFreeSpinReelPlateName() {
    return freeReelPlate_;
}

void VideoSlotKelvash::ResetMachineState() {
    // The base resets first, so that the values below are the ones that remain.
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    freeSpinLineMultiplier_ = T::FreeSpinLineMultiplier;
    addedSpinsScatters_ = 0;
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotKelvash::LoadStep() {
    // Progress below 25 belongs to the base, 25 to 50 to the cases below, and from 55 on there is
    // nothing of this machine's own to load.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 55) {
        AdvanceEmptyLoadSteps();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, TextureGroup);
    };
    const std::string movies = T::MovieFolder;
    // Animations are stored under the symbol's own number, which DrawSymbolAnimation relies on
    // when it compares its animation argument with symbols. A symbol without a movie name is
    // skipped.
    auto symbolMovie = [this, &movies](int s) {
        if (!T::SymbolMovies[s]) return;
        animations_[s].LoadVideo(movies + "Symbols/" + T::SymbolMovies[s] + ".bik", T::SymbolMovieTextures[s], false,
                                 SpriteAnimationLoop, 0, SymbolMovieRotationMs, -1);
    };
    auto teaser = [this](SpriteAnimation& animation, const char* prefix, int frames) {
        animation.LoadFrames(Gfx(prefix), 1, 1, ".png", frames, 0.25f, SpriteAnimationLoop, 0, 0, 0, 0);
    };
    // The cases match exact values, so progress must arrive at 25 and move on in fives; any other
    // value would pass through the default and load nothing.
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("Reelplate.jpg");
        load(reelPlate_);
        load(freeReelPlate_);
        load(reelShadow_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("Symbols/") + T::SymbolImages[s] + ".png");
            load(textureNames_[TexSymbolFirst + s]);
        }
        // The second test stops the pages before the player box's slot, so a larger page count
        // could not overwrite that texture name.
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
        for (int s : {T::SymbolBinochs, T::SymbolCheetah, T::SymbolElephant})
            symbolMovie(s);
        break;
    case 35:
        for (int s : {T::SymbolLion, T::SymbolLogo, T::SymbolRino})
            symbolMovie(s);
        break;
    case 40:
        for (int s : {T::SymbolScatter, T::SymbolWildTop, T::SymbolWildMiddle, T::SymbolWildBottom})
            symbolMovie(s);
        break;
    case 45:
        // Slot 40 holds the top logo; DrawExtraAnimations fetches it by the same number.
        animations_[40].LoadVideo(movies + "TopLogoAnim.bik", "LogoBink", true, SpriteAnimationLoop, 10000, 0, -1);
        animations_[40].SetHoldFrame(1);
        animations_[40].SetEndHold(10000, 1000);
        teaser(animations_[TeaserAnimation], "WildTeaser", 1);
        teaser(animations_[ScatterTeaserAnimation], "ScatterBonusTeaser", 1);
        teaser(freeTeaser_, "FreeTeaser", 2);
        triplePay_.LoadVideo(movies + "AllBonusPays3X.bik", "AllPays3XBink", true, SpriteAnimationLoop, 0, 0, -1);
        break;
    case 50:
        // Second movies for the giraffe's bottom and middle, used in just one row each by
        // DrawSymbolAnimation. They live outside animations_, so this class updates, rewinds and
        // unloads them itself.
        bottomWild_.LoadVideo(movies + "Symbols/GiraffeWildBottom.bik", "BottomWildBink", false, SpriteAnimationLoop, 0,
                              0, -1);
        middleWild_.LoadVideo(movies + "Symbols/GiraffeWildMiddle.bik", "MiddleWildBink", false, SpriteAnimationLoop, 0,
                              0, -1);
        for (const std::string& image : addedSpinsImages_)
            load(image);
        break;
    default:
        break;
    }
    // Each call does one slice and moves on by five, so the loading screen can be redrawn between
    // slices.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotKelvash::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < LandedScatterSoundCount; ++n) {
        landedScatterSounds_[n] = std::make_unique<VarnixSample>();
        // File numbers start at 1, so index 0 opens PelmoraBonusTrig1.ogg.
        landedScatterSounds_[n]->OpenStreamString(Sound("PelmoraBonusTrig" + std::to_string(n + 1) + ".ogg"),
                                                  SoundGroupEffects);
    }
}

void VideoSlotKelvash::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // Resetting the pointers frees the samples; PlayReelStopSound tests for null and so stays
    // silent afterwards.
    for (auto& sample : landedScatterSounds_)
        sample.reset();
}

void VideoSlotKelvash::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The two extra giraffe movies are members of this class, so the base's clean-up cannot reach
    // them.
    bottomWild_.Unload();
    middleWild_.Unload();
}

void VideoSlotKelvash::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        // These textures and movies are held in this class's own members and must be let go here,
        // next to the base's own.
        draw->UnloadTexture(freeReelPlate_);
        draw->UnloadTexture(reelShadow_);
        for (const std::string& image : addedSpinsImages_)
            draw->UnloadTexture(image);
    }
    freeTeaser_.Unload();
    triplePay_.Unload();
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotKelvash::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    // Copied after the base's step, so this machine's pays and achievements are the ones left in
    // place.
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotKelvash::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The strips depend on the money world at the time of the call: set 1 for Dream World, set 0
    // otherwise. A change of world takes effect on the reels only when this runs again.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotKelvash::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotKelvash::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    // Scatters pay wherever they stand and are scored in EvaluateScatters, so a run of them must
    // not be paid as a line too.
    if (run.count == 0 || IsScatter(run.symbol)) return;
    // The giraffe stands in for the run's symbol: the win sounds its wild sound when it helped.
    bool wildInRun = false;
    for (int k = 0; k < run.count && k < static_cast<int>(symbols.size()); ++k)
        wildInRun = wildInRun || IsWild(symbols[static_cast<size_t>(k)]);
    // The free-spin multiplier applies to line wins only; EvaluateScatters does not use it.
    const int64_t multiplier = inFreeSpins_ ? freeSpinLineMultiplier_ : 1;
    // A run made up of giraffes alone gets no symbol pay, because wildPay below already prices it.
    // For a pay of 50 at 2 credits a line and a multiplier of 3, the result is 300.
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_ * multiplier;
    // Giraffes at the head of the line may be worth more as a run of their own. For giraffe,
    // giraffe, lion, lion, the four lions are weighed against the two giraffes, and only one of
    // the two is paid.
    const int64_t wildPay = run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWildTop, run.leadingWilds)) *
                                                       betPerLine_ * multiplier
                                                 : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWildTop, wildPay);
    if (walk.count == 0) return;
    // Set only when a giraffe helped another symbol to win. A win paid as giraffes already has the
    // wild sound as its own symbol sound.
    if (walk.symbol != T::SymbolWildTop && wildInRun) wildWin_ = 1;
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// Pays the scatters on the total bet, from three upwards. Two scatters still start free spins in
// CheckFreeSpinsTrigger, but bring no credits here.
void VideoSlotKelvash::EvaluateScatters() {
    const int count = CountSymbolOnReels(T::SymbolScatter, false);
    // The clamp keeps the pay lookup within 1 to 5 even when no scatter is showing; the count test
    // below then drops that case. A pay of 5 at 2 credits on 20 lines gives 200.
    const int64_t amount =
        static_cast<int64_t>(GetPay(T::SymbolScatter, std::clamp(count, 1, 5))) * betPerLine_ * linesPlayed_;
    if (count < 3 || amount <= 0) return;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = count;
    win.symbols = {T::SymbolScatter};
    win.amount = ClampToWinAmount(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// Returns true only when a new round starts. During free spins, scatters lengthen the round under
// way and the result stays false, so that it is not started over.
bool VideoSlotKelvash::CheckFreeSpinsTrigger() {
    // The clamp keeps the count a valid index for both spin tables.
    const int count = std::clamp(CountSymbolOnReels(T::SymbolScatter, false), 0, 5);
    if (!inFreeSpins_) {
        if (count < 2) return false;
        freeSpinsLeft_ = T::FreeSpinsStarted[count];
        if (developerMode_)
            Platform::LogLine("Dev Mode: Kelvash free spins triggered: " + std::to_string(freeSpinsLeft_) + " spins");
        return true;
    }
    if (count < 1) return false;
    const int32_t added = T::FreeSpinsAdded[count];
    freeSpinsLeft_ += added;
    // Kept for AnimateCell, which picks the added-spins picture by this number, so this check has
    // to run before the scatters are animated.
    addedSpinsScatters_ = count;
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = count;
    record.symbols = {T::SymbolScatter};
    // A record of zero credits: it shows the message and gives the scatters something to animate
    // without changing the payout.
    record.amount = 0;
    record.text = "Spins Added:" + std::to_string(added);
    AddWin(record);
    if (developerMode_) Platform::LogLine("Dev Mode: Kelvash free spins added: " + std::to_string(added));
    return false;
}

void VideoSlotKelvash::OnFreeSpinsEnded() {
    RecordFreeSpinRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Kelvash free spins paid " + std::to_string(freeSpinTotal_));
}

// --- the giraffe, the added spins and the free-spin look ----------------------------------------------------

void VideoSlotKelvash::UpdateReelMotion() {
    // One animated giraffe part sets every giraffe part in view moving, so that the figure does
    // not move in pieces. The scan has to finish before any state is changed, because the animated
    // part may be on the last reel.
    bool giraffeAnimating = false;
    for (int r = 0; r < MaxReels; ++r)
        for (int row = 1; row <= rows_; ++row) {
            const ReelCell& cell = liveReels_[r].cells[row];
            if (cell.state == CellAnimated && IsGiraffe(cell.symbol)) giraffeAnimating = true;
        }
    if (giraffeAnimating) {
        for (int r = 0; r < MaxReels; ++r)
            for (int row = 1; row <= rows_; ++row)
                if (IsGiraffe(liveReels_[r].cells[row].symbol)) liveReels_[r].cells[row].state = CellAnimated;
        // Advanced once per update rather than when drawn, so the speed stays the same however
        // many reels show the same movie.
        if (bottomWild_.GetFrameCount() > 0) bottomWild_.Update();
        if (middleWild_.GetFrameCount() > 0) middleWild_.Update();
    }
    // The engine's reel motion advances every animating symbol's own animation.
    VideoSlotMachine::UpdateReelMotion();
}

// Puts the two extra giraffe movies back to their first frame and sets them playing, since the
// base does not hold them. A frame count of zero marks a movie that is not loaded.
void VideoSlotKelvash::UpdateSymbolAnimations() {
    VideoSlotMachine::UpdateSymbolAnimations();
    for (SpriteAnimation* movie : {&bottomWild_, &middleWild_}) {
        if (movie->GetFrameCount() <= 0) continue;
        movie->Rewind();
        if (movie->IsVideo() && movie->GetVideo()) movie->GetVideo()->Play(true);
    }
}

void VideoSlotKelvash::DrawSymbolAnimation(int animation, int reel, int row) {
    SpriteAnimation* partial = nullptr;
    // A middle part in row 3 and a bottom part in row 1 take their own movies; every other symbol
    // and position goes to the base. Only the drawing differs, as the cell keeps its symbol.
    if (animation == T::SymbolWildMiddle && row == 3) partial = &middleWild_;
    if (animation == T::SymbolWildBottom && row == 1) partial = &bottomWild_;
    if (!partial || reel < 0 || reel >= MaxReels) {
        VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
        return;
    }
    if (partial->GetFrameCount() > 0) partial->DrawAtPoint(layout_.cellCentres[reel][row]);
}

void VideoSlotKelvash::AnimateCell(int symbol, int reel, int row) {
    VideoSlotMachine::AnimateCell(symbol, reel, row);
    // The picture of added spins belongs to scatters during free spins only. The range tests come
    // before the reel and row are used as indexes below.
    if (!inFreeSpins_ || symbol != T::SymbolScatter || reel < 0 || reel >= MaxReels || row < 0 || row >= CellsPerReel)
        return;
    // The clamp keeps the picture index within 0 to 4: two scatters use picture 1, and a count of
    // zero falls back to picture 0.
    const int scatters = std::clamp(addedSpinsScatters_, 1, 5);
    // There is one picture per reel, so it stands at the scatter animated last on that reel.
    VarnixMovingTexture& image = addedSpins_[reel];
    image.SetTexture(addedSpinsImages_[scatters - 1]);
    image.SetPositionToPoint(layout_.cellCentres[reel][row]);
    image.SetAlpha(1.0f);
    image.ScaleFromTo(0.0f, 1.0f, AddedSpinsGrowMs);
}

void VideoSlotKelvash::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    for (int r = 0; r < MaxReels; ++r) {
        // The texture name stays empty until AnimateCell has set a picture, so reels that never
        // had one are passed over.
        if (inFreeSpins_ && !addedSpins_[r].GetTextureName().empty()) {
            for (int row = 1; row <= rows_; ++row) {
                const ReelCell& cell = liveReels_[r].cells[row];
                // The picture shows only while its scatter is animating; once the cell's state
                // changes it disappears without being cleared.
                if (cell.symbol != T::SymbolScatter || cell.state != CellAnimated) continue;
                addedSpins_[r].Update();
                addedSpins_[r].Draw();
            }
        }
        // Drawn after the reel's picture, so the shadow lies over it, centred on row 2. This
        // happens on every reel, in and out of free spins.
        if (draw) draw->DrawImageAtPoint(reelShadow_, layout_.cellCentres[r][2]);
    }
}

// Draws the logo and the teasers, fading between the normal look and the free-spin look when a
// round begins or ends.
void VideoSlotKelvash::DrawExtraAnimations() {
    SpriteAnimation& logo = animations_[40];
    SpriteAnimation& wildTeaser = animations_[TeaserAnimation];
    SpriteAnimation& scatterTeaser = animations_[ScatterTeaserAnimation];
    const VarnixPoint triplePayAt{816.0f / 1024.0f, 24.5f / 768.0f};
    const VarnixPoint* points = layout_.extraAnimationPoints;
    auto drawLogo = [&logo, points]() {
        if (logo.GetFrameCount() <= 0) return;
        logo.Update();
        logo.DrawAtPoint(points[0]);
    };
    // These teasers are drawn without being advanced, so they hold their frame while they fade.
    auto drawBaseTeasers = [&](float alpha) {
        const Varnix2DDrawOptions options = AlphaOptions(alpha);
        if (wildTeaser.GetFrameCount() > 0) wildTeaser.DrawAtPoint(points[1], &options);
        if (scatterTeaser.GetFrameCount() > 0) scatterTeaser.DrawAtPoint(points[2], &options);
    };
    auto drawFreeSpinLook = [&](float alpha) {
        const Varnix2DDrawOptions options = AlphaOptions(alpha);
        if (freeTeaser_.GetFrameCount() > 0) {
            freeTeaser_.Update();
            freeTeaser_.DrawAtPoint(points[1], &options);
        }
        if (triplePay_.GetFrameCount() > 0) {
            triplePay_.Update();
            triplePay_.DrawAtPoint(triplePayAt, &options);
        }
    };
    // Runs from 0 to 1 over the first 2000 ms of the state and then stays at 1. After 500 ms it is
    // 0.25, so the outgoing look is drawn at 0.75.
    const float a = std::clamp(0.0005f * static_cast<float>(GetTimeInState()), 0.0f, 1.0f);
    // The two fading phases are tested before inFreeSpins_, as that flag alone would pick the
    // steady look and cut the fade. In both fades the incoming look is drawn last, over the
    // outgoing one.
    if (phase_ == PhaseFreeSpinsTriggered) {
        drawLogo();
        drawBaseTeasers(1.0f - a);
        drawFreeSpinLook(a);
    } else if (phase_ == PhaseFreeSpinsEnded) {
        drawFreeSpinLook(1.0f - a);
        drawLogo();
        drawBaseTeasers(a);
    } else if (inFreeSpins_) {
        drawLogo();
        drawFreeSpinLook(1.0f);
    } else {
        VideoSlotMachine::DrawExtraAnimations();
    }
}

// --- sounds ---------------------------------------------------------------------------------------------

void VideoSlotKelvash::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= MaxReels) return;
    if (CountSymbolOnReel(reel, T::SymbolScatter, false) <= 0) return;
    // Outside free spins a scatter on the last reel sounds only after one on an earlier reel.
    if (!inFreeSpins_ && reel == MaxReels - 1 && featureStopSoundCount_ < 1) return;
    // Each reel with a scatter moves on to the next sound, and when the sounds run out the last
    // one repeats. The count goes by reels, so two scatters on one reel advance it once.
    const int index = std::clamp<int32_t>(featureStopSoundCount_, 0, LandedScatterSoundCount - 1);
    if (landedScatterSounds_[index]) landedScatterSounds_[index]->Play(100);
    // Recorded under the file's number, which starts at 1, not under the index.
    landedSoundsPlayed_.Record(index + 1);
    ++featureStopSoundCount_;
}

std::string VideoSlotKelvash::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("PelmoraIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("PelmoraLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("PelmoraReelStop.ogg");
    case SlotSoundSmallJackpot:
        return Sound("PelmoraSmallJackLoop.ogg");
    case SlotSoundLargeJackpot:
        return Sound("PelmoraLargeJackLoop.ogg");
    // An empty name stands for a sound type this machine does not name.
    default:
        return std::string();
    }
}

std::string VideoSlotKelvash::GetReelSpinLoopName() {
    return Sound("PelmoraStoryboard.ogg");
}

std::string VideoSlotKelvash::GetWildWinSoundName() {
    return Sound("PelmoraWild.ogg");
}

std::string VideoSlotKelvash::GetFreeSpinMusicName() {
    return Sound("PelmoraSpinMusic.ogg");
}

std::string VideoSlotKelvash::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolScatter ? Sound("PelmoraBonus.ogg") : std::string();
}

std::string VideoSlotKelvash::GetWinSoundName() {
    // Any giraffe part sounds as the top of the giraffe.
    auto sounding = [this](const WinRecord& win) { return IsWild(win.symbols[0]) ? T::SymbolWildTop : win.symbols[0]; };
    // Only line wins whose symbol has a sound take part. A cheetah win of 500 is therefore passed
    // over for a lion win of 100, because the cheetah has no sound.
    const WinRecord* best = LargestSoundedWin(
        wins_, [&](const WinRecord& win) { return win.kind == WinKindPayline && SymbolWinSound(sounding(win)); });
    if (!best || best->amount <= 0) return std::string();
    const int symbol = sounding(*best);
    // The symbol sound is already the wild sound here, so the flag is cleared to keep it from
    // being asked for a second time.
    if (symbol == T::SymbolWildTop) wildWin_ = 0;
    return Sound(SymbolWinSound(symbol));
}

void VideoSlotKelvash::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // Starts from the lowest stinger's sounds and loop length, the same set StingerForRatio gives
    // below 5 bets; PlayWinStinger replaces them for larger wins.
    creditCounter_.loopLength = 560.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("PelmoraStinger1.ogg");
    creditCounter_.loopSoundName = Sound("PelmoraCounterLoop1.ogg");
}

void VideoSlotKelvash::PlayWinStinger() {
    const int64_t totalBet = TotalBetCredits();
    // Guards the division below; without a bet there is no ratio to choose by.
    if (totalBet <= 0) return;
    if (inFreeSpins_) {
        // The engine's own counter sound; the loop opened last keeps sounding.
        VideoSlotMachine::ResetCreditCounter();
        StartCreditCounterSound();
        return;
    }
    // Whole-number division drops the rest: a win of 1700 on a bet of 100 gives 17 and stinger 4,
    // while 499 gives 4 and the lowest one.
    const Stinger stinger = StingerForRatio(pendingWin_ / totalBet);
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound(stinger.endSound);
    creditCounter_.loopSoundName = Sound(stinger.loopSound);
    creditCounter_.loopLength = stinger.loopMs;
    // The samples are reopened after the new names are set and before the counter starts, or it
    // would sound with the files opened earlier.
    ReopenCounterSamples();
    StartCreditCounterSound();
}

// --- statistics -----------------------------------------------------------------------------------------

void VideoSlotKelvash::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

// The flag is left unnamed because the session is closed the same way for either value.
void VideoSlotKelvash::EndStatsSession(bool) {
    EndOneFeatureStatsSessionWithTotals();
}

void VideoSlotKelvash::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}
