/*
 * Runs a 20-line video slot whose paid base-game wins lead to a splash under the reels.
 * EvaluateLine and EvaluateScatters record the wins; after the payment FinishSpin starts the
 * splash through CheckExtraFeatureTrigger, and free spins won on the same spin wait until the
 * splash is over. In free spins, line and scatter wins are multiplied by labMultiplier_.
 * splashDoneThisSpin_ and freeSpinsStartedThisSpin_ stop a feature from running twice for one
 * spin, and settlingFreeSpins_ keeps the triggering spin from being paid again. Cashing out
 * settles the same steps at once.
 */
#include "machines/edition/Tessivar/VideoSlotTessivar.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinThresholdAlert.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotTessivarTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotTessivar::SoundFolder) + name;
}

constexpr uint32_t AutoSpinDelayMs = 2000;

} // namespace

VideoSlotTessivar::VideoSlotTessivar(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    // Virtual calls in a constructor stop at this class: the strips and pays loaded below are this
    // machine's, and overrides in a derived class would not run.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitSavedReels();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

VideoSlotTessivar::~VideoSlotTessivar() {
    ReleaseResetWarning();
}

std::string VideoSlotTessivar::GetSpinMessage() {
    // The repeats set the odds: 11 of the 13 entries are "Good Luck", so each of the other two
    // comes up about once in 13 calls.
    static const std::vector<std::string> Messages = {"Good Luck", "In the Lab", "Tessivar",  "Good Luck", "Good Luck",
                                                      "Good Luck", "Good Luck",  "Good Luck", "Good Luck", "Good Luck",
                                                      "Good Luck", "Good Luck",  "Good Luck"};
    return Messages[RandomUInt32() % Messages.size()];
}

void VideoSlotTessivar::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    maxLines_ = 20;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    counterLoopIndex_ = 0;
    labMultiplier_ = 1;
    labCapacity_ = static_cast<float>(StartCapacity);
    labLevelIndex_ = 0;
    requestedLabLevel_ = 0;
    levelChangePending_ = false;
    meterFullPending_ = false;
    labMeterState_ = LabMeterIdle;
    labPending_ = 0;
    labFill_ = 0;
    splashDoneThisSpin_ = false;
    freeSpinsStartedThisSpin_ = false;
    settlingFreeSpins_ = false;
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotTessivar::LoadStep() {
    // The engine loads up to 25. From there each call does one case and adds 5, which spreads the
    // movies over several calls. Values without a case, such as 85 and 90, do nothing but advance,
    // and the step at 95 ends at 100.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, "General");
    };
    auto loadMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolNames[s] + ".bik",
                                     T::SymbolMovieTextures[s], false, 1, 0, 1000, 0);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = "Tessivar/Gfx/Reelplate.jpg";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = std::string("Tessivar/Gfx/Symbols/") + T::SymbolNames[s] + ".png";
            load(textureNames_[TexSymbolFirst + s]);
        }
        // Page numbers in the file names start at 1 and have two digits, so three pages load
        // Payglass01 to Payglass03. The limit of 6 holds even if payChartPages_ is larger.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] = std::string("Tessivar/Gfx/Payglass/Payglass") +
                                                     (page + 1 < 10 ? "0" : "") + std::to_string(page + 1) + ".jpg";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = "Tessivar/Gfx/LineBetOverlayL.png";
        textureNames_[TexOverlayFirst + 1] = "Tessivar/Gfx/LineBetOverlayR.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        loadMovies({T::SymbolBeaker, T::SymbolBonus, T::SymbolBrain, T::SymbolCrystals});
        break;
    case 35:
        loadMovies({T::SymbolElectrode, T::SymbolLitmus, T::SymbolMolecule});
        break;
    case 40:
        loadMovies({T::SymbolRock, T::SymbolScatter, T::SymbolTestTube, T::SymbolWild});
        break;
    case 45:
        animations_[40].LoadFrames("Tessivar/Gfx//LogoAnim", 0, 1, ".png", 10, 10.0f, SpriteAnimationLoop, 0, 0, 0, 0);
        break;
    case 50: {
        static const int Widths[11] = {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20};
        multiplierFont_ = std::make_unique<VarnixBitmapFont>();
        multiplierFont_->LoadFromImage(MultiplierFontImage, 11, 11, '0', Widths);
        multiplierText_ = std::make_unique<VarnixTextArea>();
        multiplierText_->Create(0.230469f, 0.011719f, 0.078125f, 0.044271f);
        multiplierText_->SetFont(multiplierFont_.get());
        multiplierText_->SetText(std::string());
        break;
    }
    case 55:
        load(LevelOverlayImage);
        load(PlateOverlayImage);
        break;
    case 60:
        bangMovie_ = std::make_unique<VarnixBinkVideo>();
        bangMovie_->Open(std::string(FileFolder) + "Gfx/labLevelBang.bik", "TESSIVARBinklabLevelBang", true);
        levelBarMovie_ = std::make_unique<VarnixBinkVideo>();
        levelBarMovie_->Open(std::string(FileFolder) + "Gfx/labLevel.bik", "TESSIVARBinklabLevel", true);
        break;
    case 65:
        for (int n = 0; n < T::BoilingMovieCount; ++n) {
            boilingMovies_[n] = std::make_unique<VarnixBinkVideo>();
            boilingMovies_[n]->Open(std::string(FileFolder) + "Gfx/ReelPlateLiquid/" + T::BoilingMovieNames[n] + ".bik",
                                    std::string("TESSIVARBink") + T::BoilingMovieNames[n], true);
        }
        break;
    case 70:
    case 75: {
        // Step 70 gives variant 0 and step 75 variant 1. Each has 11 frames, so variant 0 fills
        // entries 0 to 10 of splashFrames_ and variant 1 entries 11 to 21.
        const int variant = (loadProgress_ - 70) / 5;
        for (int f = 0; f <= 10; ++f) {
            splashFrames_[variant * 11 + f] = SplashFrameName(variant, f);
            load(splashFrames_[variant * 11 + f]);
        }
        break;
    }
    case 80:
        for (int n = 0; n < T::ColourCount; ++n) {
            colourNames_[n] = "Tessivar/Gfx/ReelPlateLiquid/boilColors" + std::to_string(n) + ".png";
            load(colourNames_[n]);
        }
        break;
    case 95:
        // These run last, when the movies, splash frames and colour images of steps 60 to 80 have
        // been set up.
        InitLabLiquid();
        InitLabMeter();
        InitSplashes();
        BuildResetWarning();
        break;
    default:
        break;
    }
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

std::string VideoSlotTessivar::SplashFrameName(int variant, int frame) const {
    return std::string("Tessivar/Gfx/ReelPlateLiquid/Spalsh") + (variant ? "B_" : "A_") + std::to_string(frame) +
           ".png";
}

void VideoSlotTessivar::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 3; ++n)
        bonusTriggerSounds_[n] = VarnixSample::OpenEffect(Sound("TSVBonusTrig" + std::to_string(n + 1) + ".ogg"));
    for (int n = 0; n < T::BoilingMovieCount; ++n)
        boilingSounds_[n] = VarnixSample::OpenEffect(Sound("TSVBoiling" + std::to_string(n + 1) + ".ogg"));
    // Each slot draws one of three splash files at load time and keeps it until the sounds are
    // loaded again. Two slots may hold the same sound, and each draw advances the random
    // generator.
    for (auto& sample : splashSounds_)
        sample = VarnixSample::OpenEffect(Sound("TSVSplash" + std::to_string(RandomUInt32() % 3 + 1) + ".ogg"));
    emptyMeterSound_ = VarnixSample::OpenEffect(Sound("TSVEmptyMeter.ogg"));
    multiplierSound_ = VarnixSample::OpenEffect(Sound("TSVMultIncrease.ogg"));
    fillLoopSound_ = std::make_unique<VarnixSample>();
    fillLoopSound_->LoadIntoMemory(Sound("TSVFillMeterLoop.ogg").c_str(), "ogg", SoundGroupEffects);
}

void VideoSlotTessivar::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : bonusTriggerSounds_)
        sample.reset();
    for (auto& sample : boilingSounds_)
        sample.reset();
    for (auto& sample : splashSounds_)
        sample.reset();
    fillLoopSound_.reset();
    emptyMeterSound_.reset();
    multiplierSound_.reset();
}

void VideoSlotTessivar::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The layers are detached before the movies they show are destroyed, so that none keeps a
    // pointer to a freed movie.
    for (VarnixMovingTexture* layer : {&currentBoiling_, &nextBoiling_, &levelBar_})
        layer->SetBinkVideo(nullptr);
    bangMovie_.reset();
    levelBarMovie_.reset();
    for (auto& movie : boilingMovies_)
        movie.reset();
    // The text area was given a raw pointer to the font, so it goes before the font does.
    multiplierText_.reset();
    multiplierFont_.reset();
}

void VideoSlotTessivar::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->UnloadTexture(LevelOverlayImage);
    draw->UnloadTexture(PlateOverlayImage);
    // Names are filled in during steps 70 to 80, so a machine unloaded halfway through loading
    // still has empty ones, which are skipped.
    for (const std::string& name : splashFrames_)
        if (!name.empty()) draw->UnloadTexture(name);
    for (const std::string& name : colourNames_)
        if (!name.empty()) draw->UnloadTexture(name);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotTessivar::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotTessivar::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ ? 1 : 0]);
}

void VideoSlotTessivar::LoadFreeSpinReelStrips() {
    CopyReelStrips(T::FreeSpinStrips);
}

int VideoSlotTessivar::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotTessivar::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // While the free spins' summary is settled the reels still hold a base-game spin that has
    // already been paid. Without this return its lines would pay a second time.
    if (settlingFreeSpins_ && !inFreeSpins_) return;
    const LineRun run = RunOfLine(*this, symbols, reelCount_);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    // A run of nothing but wilds counts as 0 here, because the same wilds are priced as wildPay
    // below.
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    // Leading wilds are a rival to the full run: Wild, Wild, Rock can pay as three Rock or as two
    // Wild, and ChooseLinePay settles on one. The cast to 64 bits comes before the multiplication
    // by the bet.
    const int64_t wildPay =
        run.leadingWilds >= 1 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    // Free-spin wins take the lab multiplier and award no achievement; base-game wins do the
    // reverse.
    if (inFreeSpins_) {
        walk.amount *= labMultiplier_;
    } else if (const int achievement = LineWalkAchievement(walk, symbolAchievements_); achievement >= 0) {
        AwardAchievement(achievement);
    }
    AddWin(MakeLineWalkRecord(walk, line));
}

void VideoSlotTessivar::EvaluateScatters() {
    if (settlingFreeSpins_ && !inFreeSpins_) return;
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    // The pay table column is the count less one, held at 4 for five or more; fewer than two
    // scatters read column 0. Scatters pay on the whole bet: three of them on 20 lines at 5
    // credits pay column 2 times 100.
    const int index = n < 2 ? 0 : std::min(n - 1, 4);
    int64_t amount = static_cast<int64_t>(payTable_[T::SymbolScatter][index]) * linesPlayed_ * betPerLine_;
    if (amount <= 0) return;
    if (inFreeSpins_) {
        amount *= labMultiplier_;
    } else if (n == 4) {
        AwardAchievement(20);
    } else if (n == 5) {
        AwardAchievement(21);
    }
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = n;
    win.symbols = {T::SymbolScatter};
    win.amount = static_cast<int32_t>(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// --- free spins and the spin's end ----------------------------------------------------------------------

bool VideoSlotTessivar::CheckFreeSpinsTrigger() {
    // The base game's trigger is tested when the spin ends (FinishSpin, the splash's end).
    if (!inFreeSpins_ || freeSpinsStartedThisSpin_) return false;
    if (CountSymbolOnReels(T::SymbolBonus, false) < 3) return false;
    // A retrigger adds to the spins left, where StartFreeSpinsIfThreeBonus sets them. The flag set
    // next allows one addition per spin, until OnSpinStarted clears it.
    freeSpinsLeft_ += FreeSpinsAwarded;
    freeSpinsStartedThisSpin_ = true;
    WinRecord added = MakeFeatureWin(T::SymbolBonus);
    // The record is there to show its text. With an amount of 0 it adds no credits.
    added.amount = 0;
    added.text = "Spins Added:" + std::to_string(FreeSpinsAwarded);
    AddWin(added);
    if (developerMode_) Platform::LogLine("Dev Mode: Tessivar spins added: 10");
    return false;
}

// Starts a new round from a base-game spin. It is reached either from CheckExtraFeatureTrigger,
// when the spin paid nothing, or once the splash has ended, and the flag keeps
// FreeSpinsWaitForTheSplash from reporting the same symbols again.
bool VideoSlotTessivar::StartFreeSpinsIfThreeBonus() {
    if (CountSymbolOnReels(T::SymbolBonus, false) < 3) return false;
    freeSpinsLeft_ = FreeSpinsAwarded;
    freeSpinsStartedThisSpin_ = true;
    if (developerMode_) Platform::LogLine("Dev Mode: Tessivar free spins: 10");
    StartFreeSpinsFromFeature();
    return true;
}

bool VideoSlotTessivar::CheckExtraFeatureTrigger() {
    // The developer's "features off" plays the base game alone.
    if (developerMode_ && featuresOff_) return false;
    if (inFreeSpins_ || splashDoneThisSpin_) return false;
    // A paid win gets its splash first, and any free spins follow from the splash's end. With
    // nothing paid there is no splash to wait for, so the free spins start right here. The result
    // is still false, and FinishSpin recognises the start by the phase.
    if (paidMeter_ > 0) return true;
    StartFreeSpinsIfThreeBonus();
    return false;
}

// The branches are in order of precedence: the splash, free spins just started, a hand pay, then
// the developer's automatic play. CheckExtraFeatureTrigger may itself start free spins, so it must
// run before phase_ is examined.
void VideoSlotTessivar::FinishSpin() {
    if (CheckExtraFeatureTrigger()) {
        EnableGroup(mainControls_.get(), false);
        if (inFreeSpins_) EnableGroup(freeSpinInput_.get(), false);
        SetPhase(PhaseExtraFeature);
        screen_ = ScreenExtraFeature;
        EnableGroup(extraFeatureInput_.get(), true);
        StartExtraFeature();
        stateTimer_ = timeGetTime();
    } else if (phase_ == PhaseFreeSpinsTriggered) {
        // The free spins have just started from this spin: the trigger shows next.
    } else if (!inFreeSpins_ && NeedsHandPay()) {
        StartHandPay();
    } else if (developerMode_ && (instaSpin_ || autoPlay_)) {
        // Nothing is bet until the state has lasted more than 2000 ms; earlier calls fall through
        // and a later one places the bet.
        if (GetTimeInState() > AutoSpinDelayMs) DoCommand(CommandMaxBet);
    }
    UpdateWinThresholdAlertIfSet(winThresholdAlert_, sessionStats_.get(), moneyWorld_);
}

void VideoSlotTessivar::OnSpinStarted() {
    freeSpinsStartedThisSpin_ = false;
    // A free spin leaves this flag as it is, since the splash belongs to base-game spins and the
    // next of those clears it.
    if (!inFreeSpins_) splashDoneThisSpin_ = false;
}

void VideoSlotTessivar::OnSpinLost() {
    counterLoopIndex_ = 0;
}

void VideoSlotTessivar::OnFreeSpinsFinishing() {
    // The base-game reels come back without the cells whose symbols splashed into the liquid.
    const int world = moneyWorld_ ? 1 : 0;
    const int length = StripLength();
    for (int r = 0; r < T::ReelCount; ++r) {
        ReelState& reel = savedReels_[r];
        // An emptied cell gets its symbol back from the strip at the saved stop. The modulo wraps
        // round the end: with the stop on the last entry, cell 0 reads that entry and cell 1 reads
        // entry 0.
        for (int k = 0; k < CellsPerReel; ++k)
            if (reel.cells[k].symbol == T::SymbolEmpty)
                reel.cells[k].symbol = T::MainStrips[world][r][(reel.stop + k) % length];
    }
}

void VideoSlotTessivar::OnFreeSpinsEnded() {
    EndFreeSpinsWithAchievements(BigFreeSpinRound);
}

void VideoSlotTessivar::EndFreeSpins() {
    ResetLab();
    // No splash for the summary's settlement.
    splashDoneThisSpin_ = true;
    EnableGroup(freeSpinInput_.get(), false);
    freeSpinTotal_ = 0;
    // The spin that started the free spins was paid when it ended: only the summary's record is
    // paid now, and its bet is not counted a second time.
    if (developerMode_) Platform::LogLine("Dev Mode: Tessivar free spins paid " + std::to_string(SumWins()));
    // The flag makes EvaluateLine and EvaluateScatters return early for this one evaluation. It
    // has to be cleared straight afterwards, or later base-game spins would pay no lines or
    // scatters.
    settlingFreeSpins_ = true;
    EvaluateSpin(false, false);
    settlingFreeSpins_ = false;
    stateTimer_ = timeGetTime();
}

// --- leaving --------------------------------------------------------------------------------------------

bool VideoSlotTessivar::FreeSpinsWaitForTheSplash() {
    // True while three Bonus symbols of a base-game spin have yet to start their free spins,
    // either because the win is still being shown or because the splash is running. Once the
    // splash is done or the spins have started, nothing is owed.
    if (inFreeSpins_ || freeSpinsStartedThisSpin_ || splashDoneThisSpin_) return false;
    if (developerMode_ && featuresOff_) return false;
    if (phase_ != PhaseShowingWin && phase_ != featurePhases_.extraFeature) return false;
    return CountSymbolOnReels(T::SymbolBonus, false) >= 3;
}

void VideoSlotTessivar::FinishSplashAtOnce() {
    // The uncounted part of the win goes to both meters: with 40 paid and 60 pending, credits rise
    // by 60 and paidMeter_ becomes 100. This must come first, because the pour below uses the full
    // paidMeter_.
    creditMeter_ += pendingWin_;
    paidMeter_ += pendingWin_;
    pendingWin_ = 0;
    // The splash pours the spin's win once: when it begins without a cell to fall, else as the
    // first symbol lands.
    bool pour = !splashPouredThisSpin_;
    // Every symbol still to land in the liquid makes its splash's draws, as on screen, before the
    // free spins the splash's end may start draw theirs.
    int landing = 0;
    // If the splash has not begun, the winning cells are emptied now and the number that would
    // fall is returned. In that case the win is still to be poured, whatever the flag says.
    if (phase_ != featurePhases_.extraFeature) {
        landing = EmptyCellsOfTheWins(false);
        pour = true;
    } else {
        // Once the splash is running, only symbols still falling are counted; those already
        // splashing have landed.
        for (SplashRecord& record : splashes_) {
            if (record.state != SplashRecord::Falling) continue;
            record.state = SplashRecord::Idle;
            ++landing;
        }
    }
    for (; landing > 0; --landing)
        DrawLandingSplash();
    splashPouredThisSpin_ = true;
    if (pour) labPending_ += static_cast<int32_t>(paidMeter_ & 0xffffffff);
    SettleLabMeterAtOnce();
    ClearWins();
    // Tells CheckExtraFeatureTrigger that this spin has had its splash, so paidMeter_ being above
    // zero does not start another.
    splashDoneThisSpin_ = true;
}

bool VideoSlotTessivar::PlayOwedFeatureAtOnce() {
    // Settling what is owed: the spin that started free spins was paid when it ended, so only
    // their summary's record is paid for it.
    if (inFreeSpins_ || phase_ == PhaseFreeSpinsTriggered) settlingFreeSpins_ = true;
    if (!FreeSpinsWaitForTheSplash()) return VideoSlotMachine::PlayOwedFeatureAtOnce();
    // The splash ends at once, and its end starts the free spins its three Bonus symbols won (the
    // engine then plays them at once).
    FinishSplashAtOnce();
    EndSplashFeature();
    settlingFreeSpins_ = true;
    return true;
}

void VideoSlotTessivar::CashOut(bool leaving) {
    // The settling's guard (see PlayOwedFeatureAtOnce) holds from its start: a free spin still
    // turning is landed before the engine asks for features.
    settlingFreeSpins_ = leaving && (inFreeSpins_ || phase_ == PhaseFreeSpinsTriggered);
    VideoSlotMachine::CashOut(leaving);
    // PlayOwedFeatureAtOnce leaves the flag set, so it is cleared here even when it was false
    // before the engine's cash-out.
    settlingFreeSpins_ = false;
}

void VideoSlotTessivar::PlaySample(VarnixSample* sample) {
    if (sample) sample->Play(100);
}

void VideoSlotTessivar::PlayReelStopSound(int reel) {
    // Each cue needs the Bonus on every earlier odd-numbered reel as well: with it on the first
    // and fifth reels but not the third, only the first cue plays. The second and fourth reels
    // have no cue.
    auto shows = [this](int r) { return CountSymbolOnReel(r, T::SymbolBonus, false) > 0; };
    if (reel == 0 && shows(0))
        PlaySample(bonusTriggerSounds_[0].get());
    else if (reel == 2 && shows(0) && shows(2))
        PlaySample(bonusTriggerSounds_[1].get());
    else if (reel == 4 && shows(0) && shows(2) && shows(4))
        PlaySample(bonusTriggerSounds_[2].get());
}

std::string VideoSlotTessivar::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("TSVIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("TSVLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("TSVReelStop" + std::to_string(RandomUInt32() % 5 + 1) + ".ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotTessivar::GetReelSpinLoopName() {
    return Sound("TSVStoryboard.ogg");
}

std::string VideoSlotTessivar::GetWildWinSoundName() {
    return Sound("TSVWild.ogg");
}

std::string VideoSlotTessivar::GetFreeSpinMusicName() {
    return Sound("TSVSpinMusic.ogg");
}

std::string VideoSlotTessivar::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("TSVBonus.ogg") : std::string();
}

std::string VideoSlotTessivar::GetWinSoundName() {
    // The largest line or scatter win names the sound. On a tie the earlier record stays, and a
    // win whose symbol has no sound is passed over, even if it is the largest.
    int bestSymbol = -1;
    int64_t bestAmount = 0;
    for (const WinRecord& win : wins_) {
        if (win.symbols.empty()) continue;
        const int symbol = win.symbols[0];
        const bool candidate =
            win.kind == WinKindPayline || (win.kind == WinKindScatterAnywhere && symbol == T::SymbolScatter);
        if (!candidate || symbol < 0 || symbol >= T::SymbolCount || !T::SymbolWinSounds[symbol]) continue;
        if (win.amount > bestAmount) {
            bestSymbol = symbol;
            bestAmount = win.amount;
        }
    }
    if (bestSymbol < 0) return std::string();
    // Asking for the name changes state here: a best win by the Wild also clears wildWin_.
    if (bestSymbol == T::SymbolWild) wildWin_ = 0;
    return Sound(T::SymbolWinSounds[bestSymbol]);
}

void VideoSlotTessivar::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 299.0;
    creditCounter_.loopSoundName = Sound("TSVCounterLoop1.ogg");
    creditCounter_.endSoundName = Sound("TSVStinger.ogg");
    creditCounter_.playEndSound = true;
}

void VideoSlotTessivar::PlayWinStinger() {
    const int64_t totalBet = TotalBetCredits();
    if (totalBet <= 0) return;
    if (inFreeSpins_) {
        // The qualified call bypasses this class's ResetCreditCounter, so free spins count up with
        // the engine's own settings and not with the sounds chosen below.
        VideoSlotMachine::ResetCreditCounter();
        StartCreditCounterSound();
        return;
    }
    // Whole-number division rounds down: on a bet of 20, a win of 999 gives 49 and the small
    // jackpot sounds, while 1,000 gives 50 and the large ones. The earlier return keeps a zero bet
    // out of the divisor.
    const int64_t ratio = pendingWin_ / totalBet;
    if (ratio >= 50) {
        creditCounter_.endSoundName = Sound("TSVLargeJackStinger.ogg");
        creditCounter_.loopSoundName = Sound("TSVLargeJackLoop.ogg");
        creditCounter_.loopLength = 500.0;
    } else if (ratio >= 25) {
        creditCounter_.endSoundName = Sound("TSVSmallJackStinger.ogg");
        creditCounter_.loopSoundName = Sound("TSVSmallJackLoop.ogg");
        creditCounter_.loopLength = 521.0;
    } else {
        creditCounter_.endSoundName = Sound("TSVStinger.ogg");
        // Ordinary wins in a row step through loops 1 to 8 and then stay on the eighth, as the
        // index stops at 7. A losing spin returns to the first through OnSpinLost; jackpot-sized
        // wins leave the index where it is.
        creditCounter_.loopSoundName = Sound("TSVCounterLoop" + std::to_string(counterLoopIndex_ + 1) + ".ogg");
        creditCounter_.loopLength = 299.0;
        if (counterLoopIndex_ < 7) ++counterLoopIndex_;
    }
    // The names have just changed, so the samples are reopened before the counter starts to play
    // them.
    ReopenCounterSamples();
    StartCreditCounterSound();
}

// --- statistics -----------------------------------------------------------------------------------------

void VideoSlotTessivar::BeginStatsSession() {
    BeginOneFeatureStatsSessionWithCounters();
    warningRequired_ = true;
}

void VideoSlotTessivar::EndStatsSession(bool) {
    EndOneFeatureStatsSessionWithTotals();
}
