/*
 * Fits one video slot game onto the shared slot machine base by supplying its strips, pay table,
 * art, movies, sounds and feature hooks. The constructor sets the state and sizes before it fills
 * the tables, and LoadStep then brings in the art a piece at a time, guided by loadProgress_. Line
 * evaluation, win stingers and statistics are handed to shared helpers with this game's data. The
 * lock movies and the textures that may show them have separate lifetimes, so teardown detaches
 * the textures first. When free spins end on reels that start another feature, their win record is
 * held back in pendingFreeSpinWin_.
 */
#include "machines/edition/Nimbrecht/VideoSlotNimbrecht.h"

#include "engine/GameEventCode.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineAchievements.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/TieredWinStinger.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotNimbrechtTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotNimbrecht::SoundFolder) + name;
}

// The win sound of a symbol's line win; null where the symbol has none.
const char* SymbolWinSound(int symbol) {
    // Symbols outside this list give null, and GetWinSoundName passes over their wins when it
    // looks for the best one.
    switch (symbol) {
    case T::SymbolBlonde:
        return "NimbrechtBlonde.ogg";
    case T::SymbolBlue:
        return "NimbrechtBlue.ogg";
    case T::SymbolGold:
        return "NimbrechtGold.ogg";
    case T::SymbolJoker:
        return "NimbrechtAngry.ogg";
    case T::SymbolVenetian:
        return "NimbrechtVenetian.ogg";
    case T::SymbolWild:
        return "NimbrechtWild.ogg";
    default:
        return nullptr;
    }
}

} // namespace

VideoSlotNimbrecht::VideoSlotNimbrecht(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    // This runs first because it sets the line, row and strip sizes and clears the grids before
    // the tables are filled. A virtual call made during construction goes no further than this
    // class, so a derived class cannot change these steps.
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

// The textures are detached in the body, before the members are destroyed, so none still points at
// a movie while the members go, whatever their order of declaration.
VideoSlotNimbrecht::~VideoSlotNimbrecht() {
    for (auto& reel : lockTextures_)
        for (VarnixMovingTexture& texture : reel)
            texture.SetBinkVideo(nullptr);
}

std::string VideoSlotNimbrecht::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

void VideoSlotNimbrecht::ResetMachineState() {
    // The base resets first, so the sizes and respin fields set below are the ones that stand.
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    rows_ = T::RowCount;
    stripLength_ = T::StripLength;
    payChartPages_ = T::PayChartPages;
    respinState_ = RespinIdle;
    respinMode_ = 0;
    respinsLeft_ = 0;
    lastCounterLoop_ = -1;
    // The flag and the record below go back together, so a win held over by OnFreeSpinsEnded does
    // not survive a reset.
    hasPendingFreeSpinWin_ = 0;
    pendingFreeSpinWin_ = WinRecord();
    respinTriggerSoundIndex_ = 0;
    ClearGrids();
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotNimbrecht::LoadStep() {
    // The base does its own steps below 25 and this code leaves before adding 5, so the progress
    // is not advanced here as well. The cases below match exact multiples of 5, so the base has to
    // hand over on one: a value of 27 would go to the default case, then 32, and load nothing.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // The last case is 65 and moves the progress to 70, so from here there is no art left to load.
    if (loadProgress_ >= 70) {
        AdvanceEmptyLoadSteps();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // An empty name or a missing draw manager skips the load without an error. The names are still
    // stored by the steps below, and the progress still moves on.
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, "General");
    };
    const std::string gfx = std::string(FileFolder) + "Gfx/";
    // Makes the resource name from the id and the path from the file name: GOLD and Gold give
    // NIMBRECHT_SYMBOL_GOLD_Bink from Symbols/Gold.bik. These movies loop, while the reveal movie
    // in step 45 plays once.
    auto symbolMovie = [this, &gfx](int symbol, const char* id, const char* file) {
        animations_[symbol].LoadVideo(gfx + "Symbols/" + file + ".bik", std::string("NIMBRECHT_SYMBOL_") + id + "_Bink",
                                      false, SpriteAnimationLoop, 0, 0, 0);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = "Nimbrecht/Gfx/Reelplate.jpg";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = std::string("Nimbrecht/Gfx/Symbols/") + T::SymbolNames[s] + ".jpg";
            load(textureNames_[TexSymbolFirst + s]);
        }
        // File numbers start at 1, so page 0 is Payglass1.jpg. The limit of 6 holds even if
        // payChartPages_ is larger.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] =
                "Nimbrecht/Gfx/Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = "Nimbrecht/Gfx/LineBetOverlayL.png";
        textureNames_[TexOverlayFirst + 1] = "Nimbrecht/Gfx/LineBetOverlayR.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        symbolMovie(T::SymbolBlonde, "BLONDE", "Blonde");
        symbolMovie(T::SymbolBonus, "BONUS", "Bonus");
        symbolMovie(T::SymbolGold, "GOLD", "Gold");
        break;
    case 35:
        symbolMovie(T::SymbolWild, "WILD", "Wild");
        symbolMovie(T::SymbolVenetian, "VENETIAN", "Venetian");
        break;
    case 40:
        symbolMovie(T::SymbolBlue, "BLUE", "Blue");
        break;
    case 45:
        animations_[T::SymbolSpecial].LoadVideo(gfx + "Bonus/Reveal.bik", "NIMBRECHT_SYMBOL_special_Bink", true,
                                                SpriteAnimationPlayOnce, 0, 0, 0);
        break;
    case 50: {
        // The old panel is dropped before a new one is made, so running this step again does not
        // leave two panels.
        DropChild(inGameBonusInput_);
        auto handler = std::make_unique<VarnixUserInputHandler>();
        handler->SetName("BonusRoundInputPanel");
        handler->SetCallback(this, OnBonusPanelCallback);
        handler->SetInputEnabled(false);
        // The parent is given the plain pointer while inGameBonusInput_ becomes the owner. Moving
        // the unique_ptr does not move the object, so the pointer stays good until that member
        // lets go of it.
        AddChild(handler.get());
        inGameBonusInput_ = std::move(handler);
        break;
    }
    case 55:
        // Movie numbers start at 0 and file numbers at 1: lockMovies_[0] opens ReelsLock1.bik
        // under the name LockInBINK0.
        for (int i = 0; i < LockMovieCount; ++i) {
            lockMovies_[i] = std::make_unique<VarnixBinkVideo>();
            lockMovies_[i]->Open(gfx + "Special/ReelsLock" + std::to_string(i + 1) + ".bik",
                                 "LockInBINK" + std::to_string(i), true);
        }
        break;
    case 60:
        for (int n = 1; n <= LockMovieCount; ++n) {
            lockImageNames_[n - 1] = "Nimbrecht/Gfx/Special/Locked" + std::to_string(n) + ".png";
            load(lockImageNames_[n - 1]);
        }
        break;
    case 65:
        // The same file is opened once per player under its own name, so landings can play
        // independently of one another.
        for (int k = 0; k < LandingMovieCount; ++k) {
            landingMovies_[k] = std::make_unique<VarnixBinkVideo>();
            landingMovies_[k]->Open(gfx + "Symbols/LandAnim.bik", "Nimbrecht_TriggerLANDBINK" + std::to_string(k),
                                    true);
        }
        break;
    default:
        break;
    }
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotNimbrecht::LoadSounds() {
    // The base opens its own samples first; ReleaseSounds must give back whatever is added below.
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 3; ++n)
        bonusTriggerSounds_[n] = VarnixSample::OpenEffect(Sound("NimbrechtBonusTrig" + std::to_string(n + 1) + ".ogg"));
    fullReelTriggerSound_ = VarnixSample::OpenEffect(Sound("NimbrechtFullReelTrig.ogg"));
    respinLoopSound_ = VarnixSample::OpenEffect(Sound("NimbrechtReSpinLoop.ogg"));
    for (int n = 0; n < RespinTriggerSoundCount; ++n)
        respinTriggerSounds_[n] =
            VarnixSample::OpenEffect(Sound("NimbrechtRespinTrig" + std::to_string(n + 1) + ".ogg"));
    revealSound_ = VarnixSample::OpenEffect(Sound("NimbrechtReveal.ogg"));
    reelsLockSound_ = VarnixSample::OpenEffect(Sound("NimbrechtReelsLock.ogg"));
    specialRevealSound_ = VarnixSample::OpenEffect(Sound("NimbrechtSpecialReveal.ogg"));
}

// Mirrors LoadSounds. Resetting an empty pointer does nothing, so this can also run before the
// sounds are loaded, or twice.
void VideoSlotNimbrecht::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : bonusTriggerSounds_)
        sample.reset();
    fullReelTriggerSound_.reset();
    respinLoopSound_.reset();
    for (auto& sample : respinTriggerSounds_)
        sample.reset();
    revealSound_.reset();
    reelsLockSound_.reset();
    specialRevealSound_.reset();
}

void VideoSlotNimbrecht::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The textures must let go before the loops below destroy the movies; in the other order they
    // could be left pointing at a deleted one.
    for (auto& reel : lockTextures_)
        for (VarnixMovingTexture& texture : reel)
            texture.SetBinkVideo(nullptr);
    for (auto& movie : lockMovies_)
        movie.reset();
    for (auto& movie : landingMovies_)
        movie.reset();
}

void VideoSlotNimbrecht::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // An empty name means that step 60 has not filled the slot, so there is nothing to unload. The
    // names are kept afterwards.
    for (const std::string& name : lockImageNames_)
        if (!name.empty()) draw->UnloadTexture(name);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotNimbrecht::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotNimbrecht::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Row 1 is the Dream World strip set, and any other world takes row 0. The strips are copied,
    // so a change of world shows here only when this is called again.
    CopyReelStrips(T::BaseStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

// Replaces the strips in use with the free-spin set for the same world, without going through the
// base. LoadReelStrips is what puts the base-game strips back.
void VideoSlotNimbrecht::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotNimbrecht::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotNimbrecht::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // Uses the pay table and achievement list that LoadPayTable filled, so that has to run before
    // a line is evaluated.
    EvaluateWalkedLine(*this, symbols, line, payTable_, symbolAchievements_);
}

void VideoSlotNimbrecht::OnFreeSpinsTriggered() {
    if (developerMode_) Platform::LogLine("Dev Mode: Nimbrecht free spins: " + std::to_string(freeSpinsLeft_));
}

void VideoSlotNimbrecht::OnFreeSpinsEnded() {
    // The reels of the spin that started the free spins are back: when they also start the reveal
    // or the respins, the free-spin record waits for their lines.
    if (CheckInGameBonusTrigger()) {
        // Flag and record are set before EndFreeSpinsWithAchievements is called, so the record is
        // made while the round has not yet been closed. Without a new trigger both keep their old
        // values.
        hasPendingFreeSpinWin_ = 1;
        pendingFreeSpinWin_ = MakeFeatureWin(GetFreeSpinSymbol());
    }
    // The total is logged ahead of the closing call, so the line shows the sum as the round left
    // it.
    if (developerMode_) Platform::LogLine("Dev Mode: Nimbrecht free spins paid " + std::to_string(freeSpinTotal_));
    EndFreeSpinsWithAchievements(BigFreeSpinRound);
    ShowSessionStats();
}

void VideoSlotNimbrecht::OnLossStreak(int losses) {
    AwardLossStreakOfFive(*this, losses);
}

void VideoSlotNimbrecht::NotifyMenuVisible() {
    // Sends 0 on the pay charts and in the bonus game and 1 on other screens, so it should be
    // called after screen_ has changed.
    PostGameEvent(GameEventShowMenu, (screen_ == ScreenPayCharts || screen_ == ScreenBonusGame) ? 0 : 1, 0);
}

// --- sounds ---------------------------------------------------------------------------------------------

std::string VideoSlotNimbrecht::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("NimbrechtIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("NimbrechtLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("NimbrechtReelStop.ogg");
    // Types without a sound of their own give an empty name, not a path to the folder alone.
    default:
        return std::string();
    }
}

std::string VideoSlotNimbrecht::GetReelSpinLoopName() {
    return Sound("NimbrechtStoryboard.ogg");
}

std::string VideoSlotNimbrecht::GetWildWinSoundName() {
    return Sound("NimbrechtWild.ogg");
}

std::string VideoSlotNimbrecht::GetFreeSpinMusicName() {
    return Sound("NimbrechtSpinMusic.ogg");
}

std::string VideoSlotNimbrecht::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("NimbrechtBonus.ogg") : std::string();
}

// Chooses the sound of the highest-paying win that has one. With 50 on Gold, 200 on a symbol
// without a sound and 80 on Blue, the Blue sound is returned. Free spins give no name.
std::string VideoSlotNimbrecht::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    int bestSymbol = -1;
    int64_t bestAmount = 0;
    for (const WinRecord& win : wins_) {
        // Guards the read of symbols[0] below, which is taken as the symbol of the whole win.
        if (win.symbols.empty()) continue;
        const int symbol = win.symbols[0];
        const bool candidate = win.kind == WinKindPayline || (win.kind == WinKindScatterAnywhere && IsScatter(symbol));
        if (!candidate || !SymbolWinSound(symbol)) continue;
        // The comparison is strict, so of two equal wins the earlier one in wins_ is kept, and a
        // win of 0 is not chosen.
        if (win.amount > bestAmount) {
            bestSymbol = symbol;
            bestAmount = win.amount;
        }
    }
    if (bestSymbol < 0) return std::string();
    // The name returned is the same one GetWildWinSoundName gives, so the wild flag is cleared
    // here. That makes this call change state: asking twice is not the same as asking once.
    if (bestSymbol == T::SymbolWild) wildWin_ = 0;
    return Sound(SymbolWinSound(bestSymbol));
}

void VideoSlotNimbrecht::ResetCreditCounter() {
    // The base reset comes first, or it could undo the sounds set below. PlayWinStinger may later
    // replace them for a particular win.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 428.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("NimbrechtStinger.ogg");
    creditCounter_.loopSoundName = Sound("NimbrechtCounterLoop1.ogg");
}

namespace {

// The names are built on the first call and the same object is returned from then on, so the
// reference stays valid between wins. The values are matched by position, so their order has to
// follow WinStingerSounds.
const WinStingerSounds& StingerSounds() {
    static const WinStingerSounds sounds{Sound("NimbrechtLargeJackLoop.ogg"),
                                         500.0,
                                         Sound("NimbrechtLargeJackStinger.ogg"),
                                         Sound("NimbrechtSmallJackLoop.ogg"),
                                         600.0,
                                         Sound("NimbrechtSmallJackStinger.ogg"),
                                         NumberedSoundNames(Sound("NimbrechtCounterLoop"), 3),
                                         {Sound("NimbrechtStinger.ogg")},
                                         428.0};
    return sounds;
}

} // namespace

void VideoSlotNimbrecht::PlayWinStinger() {
    // Free spins count with the engine's own counter sound, with no sample opened again.
    PlayCounterStinger({CounterStingerOptions::FreeSpinsEngineCounterAsOpened}, [this](int64_t ratio) {
        // Works on creditCounter_ directly, so the counter must have been reset before the stinger
        // is chosen. lastCounterLoop_ belongs to the machine and not to this call, and
        // ResetMachineState puts it back to -1.
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}

// --- statistics -----------------------------------------------------------------------------------------

void VideoSlotNimbrecht::BeginStatsSession() {
    BeginOneFeatureStatsSessionWithCounters();
}

// The argument is unnamed and has no effect: the session ends the same way for true and false.
void VideoSlotNimbrecht::EndStatsSession(bool) {
    EndOneFeatureStatsSessionWithTotals();
}

void VideoSlotNimbrecht::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}
