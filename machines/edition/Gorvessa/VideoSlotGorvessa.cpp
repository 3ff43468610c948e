/*
 * Gives the shared video slot base the Gorvessa machine's own tables, pictures, movies, sounds and
 * win rules. The constructor resets the state, then fills the strips and pay table that the
 * evaluation methods read; LoadStep and LoadSounds bring in the media later, and the release
 * methods drop it again. In free spins, flagged symbols are evaluated as Wild. GetWinSoundName
 * draws the number in lastStingerNumber_ that PlayWinStinger later uses to pick the counter
 * sounds, so it should run first for each win.
 */
#include "machines/edition/Gorvessa/VideoSlotGorvessa.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SpinMessages.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotGorvessaTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotGorvessa::SoundFolder) + name;
}

} // namespace

// Virtual calls made while the base constructor runs cannot reach the overrides of this class, so
// the reset and the table loads are made from this body. ResetMachineState comes first because it
// sets the row count, strip length and line count of this machine.
VideoSlotGorvessa::VideoSlotGorvessa(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : ImmediateInGameBonus<VideoSlotMachine>(host, sceneManager, keyboard, mouse) {
    hasPendingRetriggerWin_ = false;
    pendingRetriggerWin_ = WinRecord();
    gems_.clear();
    gemInterface_.SetTexture(InterfaceImage);
    interfaceImage_ = InterfaceImage;
    iconGlowImage_ = IconGlowImage;
    gemImage_ = GemImage;
    wildOverlayImage_ = WildOverlayImage;
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    interfacePosition_ = {T::InterfaceX, T::InterfaceY};
    for (int column = 0; column < T::GemColumns; ++column) {
        // The gem places lie in one flat array, column after column, so place 0 of column 1
        // follows directly on the last place of column 0. Gems of one column share their x, and
        // gems at the same place share their y.
        for (int place = 0; place < T::GemsPerColumn; ++place)
            gemSlotPositions_[column * T::GemsPerColumn + place] = {T::GemSlotX[column], T::GemSlotY[place]};
        iconPositions_[column] = {T::IconX[column], T::IconY};
    }
    // The panel starts at its away position and, after the reset, with alpha 0; interfacePosition_
    // keeps the place where it belongs when shown.
    gemInterface_.SetPosition(T::InterfaceX, T::InterfaceAwayY);
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

VideoSlotGorvessa::~VideoSlotGorvessa() = default;

std::string VideoSlotGorvessa::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

void VideoSlotGorvessa::ResetMachineState() {
    // The base goes first so that the values set below are the ones that stand.
    VideoSlotMachine::ResetMachineState();
    rows_ = 3;
    stripLength_ = T::StripLength;
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    gemBonusActive_ = 0;
    // -1 stands for no number drawn yet. The first draw in GetWinSoundName can then be 0, 1 or 2,
    // since none of them equals it.
    lastStingerNumber_ = -1;
    // GetLineCellSymbol reads these flags in free spins, so one left set would make that symbol
    // wild in the next round.
    std::fill(std::begin(wildSymbols_), std::end(wildSymbols_), false);
    ClearGems();
    gemInterface_.SetAlpha(0.0f);
    hasPendingRetriggerWin_ = false;
    pendingRetriggerWin_ = WinRecord();
    specialRow_ = -1;
    slowDownLoopOn_ = false;
    std::fill(std::begin(reelSlowed_), std::end(reelSlowed_), false);
    cuesPlayed_.clear();
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotGorvessa::LoadSymbolMovie(int symbol, const char* movieName, bool alpha, int mode) {
    // The file is found by the symbol's table name while the texture id uses movieName, so the two
    // may be spelled differently.
    animations_[symbol].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolNames[symbol] + ".bik",
                                  std::string("GORVESSA_SYMBOL_") + movieName + "_Bink", alpha, mode, 0, 1000, 0);
}

// Loads one stage per call so that the work is spread out. Below 25 the base does the loading;
// from there the stages are the exact values 25, 30 and so on up to 60. The base must therefore
// hand over on a multiple of 5: from 27 the count would go to 32, 37 and onward and miss every
// case.
void VideoSlotGorvessa::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Without a draw manager the load is skipped, but the stages still record their texture names.
    auto load = [draw](const std::string& name) {
        if (draw) draw->LoadTexture(name, "General");
    };
    const std::string gfx = ImageFolder;
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "Reelplate.jpg";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolNames[s] + ".jpg";
            load(textureNames_[TexSymbolFirst + s]);
        }
        // At most six pages get a name, even if payChartPages_ is larger. Slots count from 0 and
        // files from 1, so page 0 is Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] = gfx + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayL.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayR.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        LoadSymbolMovie(T::SymbolPharoah, "PHARAOH", false, SpriteAnimationLoop);
        LoadSymbolMovie(T::SymbolPrincess, "PRINCESS", false, SpriteAnimationLoop);
        LoadSymbolMovie(T::SymbolMummy, "MUMMY", false, SpriteAnimationLoop);
        LoadSymbolMovie(T::SymbolCat, "CAT", false, SpriteAnimationLoop);
        break;
    case 35:
        LoadSymbolMovie(T::SymbolCamel, "CAMEL", false, SpriteAnimationLoop);
        LoadSymbolMovie(T::SymbolSnake, "SNAKE", false, SpriteAnimationLoop);
        break;
    case 40:
        LoadSymbolMovie(T::SymbolWild, "WILD", false, SpriteAnimationLoop);
        break;
    case 45:
        LoadSymbolMovie(T::SymbolScatter, "SCATTER", false, SpriteAnimationLoop);
        LoadSymbolMovie(T::SymbolBonus, "BONUS", true, SpriteAnimationLoop);
        // The Special's movie runs through once, while the other symbols' movies loop.
        LoadSymbolMovie(T::SymbolSpecial, "SPECIAL", false, SpriteAnimationPlayOnce);
        break;
    case 50:
        // The other machine's movie: when it does not open, the cues play without their picture.
        for (int k = 0; k < LandingMovieCount; ++k) {
            // Each copy opens the same file under its own texture id, ending in 0, 1 and so on, so
            // that several landings can play at once, each at its own frame.
            landingMovies_[k] = std::make_unique<VarnixBinkVideo>();
            landingMovies_[k]->Open(LandingMovieFile, "Nimbrecht_TriggerLANDBINK" + std::to_string(k), true);
        }
        break;
    case 55:
        // The names are put in place one stage ahead of stage 60, which loads whatever they hold.
        interfaceImage_ = InterfaceImage;
        iconGlowImage_ = IconGlowImage;
        gemImage_ = GemImage;
        wildOverlayImage_ = WildOverlayImage;
        break;
    case 60:
        for (const std::string* image : {&interfaceImage_, &iconGlowImage_, &gemImage_, &wildOverlayImage_})
            load(*image);
        break;
    default:
        break;
    }
    // A stage without a case still moves the count on, so 65 becomes 70 with nothing loaded. Calls
    // passed to the base return before this addition.
    loadProgress_ += 5;
}

void VideoSlotGorvessa::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // The files are numbered from 1, so bonusCues_[0] holds GorvessaBonusTrig1.ogg.
    for (int n = 0; n < BonusCueCount; ++n)
        bonusCues_[n] = VarnixSample::OpenEffect(Sound("GorvessaBonusTrig" + std::to_string(n + 1) + ".ogg"));
    specialSound_ = VarnixSample::OpenEffect(Sound("GorvessaSpecial.ogg"));
    specialCue_ = VarnixSample::OpenEffect(Sound("GorvessaSpecialTrig.ogg"));
    gemLockSound_ = VarnixSample::OpenEffect(Sound("GorvessaGemLock.ogg"));
}

// Resetting leaves null pointers, which PlayOwn accepts, so a cue asked for after the release is
// silent.
void VideoSlotGorvessa::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& cue : bonusCues_)
        cue.reset();
    specialSound_.reset();
    specialCue_.reset();
    gemLockSound_.reset();
}

// The landing movies are owned here and are freed with the controls, not with the textures. Their
// pointers stay null until stage 50 of LoadStep makes new ones.
void VideoSlotGorvessa::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    for (auto& movie : landingMovies_)
        movie.reset();
}

void VideoSlotGorvessa::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // The names stay set after the unload. An empty one is passed over, since there is no texture
    // to give back.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string* image : {&interfaceImage_, &iconGlowImage_, &gemImage_, &wildOverlayImage_})
            if (!image->empty()) draw->UnloadTexture(*image);
}

void VideoSlotGorvessa::PlayOwn(const std::unique_ptr<VarnixSample>& sample) {
    if (sample) sample->Play(100);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotGorvessa::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotGorvessa::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // DreamWorld picks set 1 and every other value set 0, so the index cannot leave the table.
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

// The free-spin strips go in through the same copy call as the base game's, so LoadReelStrips has
// to run again after the round to bring the normal strips back.
void VideoSlotGorvessa::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotGorvessa::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotGorvessa::GetLineCellSymbol(int reel, int row) {
    const int32_t symbol = VideoSlotMachine::GetLineCellSymbol(reel, row);
    // Only the value used for evaluation changes; the reels themselves are not touched. The range
    // test must come before the array is read, as the base may return a number that is no symbol.
    // Outside free spins the flags have no effect.
    if (inFreeSpins_ && symbol >= 0 && symbol < T::SymbolCount && wildSymbols_[symbol]) return T::SymbolWild;
    return symbol;
}

void VideoSlotGorvessa::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    EvaluateWalkedLine(*this, symbols, line, payTable_, symbolAchievements_);
}

void VideoSlotGorvessa::EvaluateScatters() {
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    // No scatter at all gives -1, which is clamped to column 0, the column for a single one. That
    // column therefore has to hold 0 for a spin without scatters to pay nothing.
    const int column = std::clamp(n - 1, 0, 4);
    // A scatter pays on the total bet, not on one line: a table value of 2 with 20 lines at 5 each
    // gives 2 * 20 * 5 = 200. The cast sits on the first factor so that the whole product is
    // worked out in 64 bits.
    const int64_t amount = static_cast<int64_t>(payTable_[T::SymbolScatter][column]) * linesPlayed_ * betPerLine_;
    if (amount <= 0) return;
    // This stands after the amount test, so a count that pays nothing awards nothing, and free
    // spins never award these two.
    if (!inFreeSpins_ && n == 4) AwardAchievement(20);
    if (!inFreeSpins_ && n == 5) AwardAchievement(21);
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    // A scatter win lies on no payline, hence the -1. The symbol list still needs its one entry,
    // because GetWinSoundName skips wins without symbols.
    win.line = -1;
    win.count = n;
    win.symbols = {T::SymbolScatter};
    win.amount = static_cast<int32_t>(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// --- sounds ----------------------------------------------------------------------------------------------

std::string VideoSlotGorvessa::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("GorvessaIntro.ogg");
    case 1:
        return Sound("GorvessaLeverPull.ogg");
    case 2:
        return Sound("GorvessaReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotGorvessa::GetReelSpinLoopName() {
    return Sound("GorvessaStoryboard.ogg");
}

std::string VideoSlotGorvessa::GetWildWinSoundName() {
    return Sound("GorvessaWild.ogg");
}

std::string VideoSlotGorvessa::GetFreeSpinMusicName() {
    return Sound("GorvessaSpinMusic.ogg");
}

std::string VideoSlotGorvessa::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("GorvessaBonus.ogg") : std::string();
}

std::string VideoSlotGorvessa::GetTriggerSoundName() {
    return Sound("GorvessaReelSlowDown.ogg");
}

std::string VideoSlotGorvessa::GetWinSoundName() {
    // The number is drawn again until it differs from the last one, so after 1 only 0 or 2 can
    // come. This happens before the early returns below, so PlayWinStinger has a fresh number even
    // when no name is returned.
    int32_t number = static_cast<int32_t>(RandomUInt32() % 3u);
    while (number == lastStingerNumber_)
        number = static_cast<int32_t>(RandomUInt32() % 3u);
    lastStingerNumber_ = number;
    if (inFreeSpins_) return std::string();
    const WinRecord* best = nullptr;
    for (const WinRecord& win : wins_) {
        if ((win.kind != WinKindPayline && win.kind != WinKindScatterAnywhere) || win.symbols.empty()) continue;
        const int symbol = win.symbols[0];
        if (symbol < 0 || symbol >= T::SymbolCount) continue;
        // Wins whose symbol has no sound are left out of the comparison, so a win of 40 with a
        // sound is chosen over one of 500 without. Pharoah and Scatter are let through because
        // their names are built below and not read from the table.
        if (!T::SymbolWinSounds[symbol] && symbol != T::SymbolPharoah && symbol != T::SymbolScatter) continue;
        // The strict comparison keeps the earlier of two equal wins.
        if (!best || win.amount > best->amount) best = &win;
    }
    if (!best) return std::string();
    const int symbol = best->symbols[0];
    if (symbol == T::SymbolWild) wildWin_ = 0;
    if (symbol == T::SymbolPharoah)
        return Sound("GorvessaPharoah" + std::to_string(1 + (RandomUInt32() & 1u)) + ".ogg");
    // The scatter sound takes the number just drawn, 0 to 2 giving files 1 to 3, and so matches
    // the stinger that PlayWinStinger picks from the same number.
    if (symbol == T::SymbolScatter) return Sound("GorvessaScatter" + std::to_string(lastStingerNumber_ + 1) + ".ogg");
    // The entry cannot be null here: the loop let only Pharoah and Scatter pass without one, and
    // both have returned by now.
    return Sound(T::SymbolWinSounds[symbol]);
}

// These are the starting values, set after the base's own so that they replace them; outside free
// spins PlayWinStinger overwrites them to suit the size of the win.
void VideoSlotGorvessa::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 333.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("GorvessaStinger1.ogg");
    creditCounter_.loopSoundName = Sound("GorvessaCounterLoop1.ogg");
}

void VideoSlotGorvessa::PlayWinStinger() {
    const int64_t totalBet = TotalBetCredits();
    // Keeps a zero bet away from the division below.
    if (totalBet <= 0) return;
    if (inFreeSpins_) {
        // The qualified name calls the base version on purpose: the override in this class would
        // put the Gorvessa stinger and loop back in.
        VideoSlotMachine::ResetCreditCounter();
    } else {
        // Whole-number division drops the remainder. On a bet of 100, a win of 2499 gives 24 and
        // the ordinary sounds, 2500 gives 25 and the small jackpot's, 9999 gives 99 and still the
        // small one, and 10000 gives 100 and the large one.
        const int64_t ratio = pendingWin_ / totalBet;
        if (ratio > 99) {
            creditCounter_.endSoundName = Sound("GorvessaLargeJackStinger.ogg");
            creditCounter_.loopSoundName = Sound("GorvessaLargeJackLoop.ogg");
            creditCounter_.loopLength = 566.0;
        } else if (ratio >= 25) {
            creditCounter_.endSoundName = Sound("GorvessaSmallJackStinger.ogg");
            creditCounter_.loopSoundName = Sound("GorvessaSmallJackLoop.ogg");
            creditCounter_.loopLength = 750.0;
        } else {
            // The clamp covers the -1 left by a reset, which then plays set 1.
            const int k = std::clamp(lastStingerNumber_, 0, 2) + 1;
            creditCounter_.endSoundName = Sound("GorvessaStinger" + std::to_string(k) + ".ogg");
            creditCounter_.loopSoundName = Sound("GorvessaCounterLoop" + std::to_string(k) + ".ogg");
            creditCounter_.loopLength = 428.0;
        }
        creditCounter_.playEndSound = true;
        // Has to come after the names are chosen and before the counter sound starts, so that the
        // samples opened are those of this win.
        ReopenCounterSamples();
    }
    StartCreditCounterSound();
}

// --- statistics ------------------------------------------------------------------------------------------

void VideoSlotGorvessa::BeginStatsSession() {
    BeginOneFeatureStatsSessionWithCounters();
}

// The flag is ignored; the session is closed in the same way for both values.
void VideoSlotGorvessa::EndStatsSession(bool) {
    EndOneFeatureStatsSessionWithTotals();
}

void VideoSlotGorvessa::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

// The record is passed on unread, so its layout must be the one the shared page builder expects.
void VideoSlotGorvessa::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildKelvarroStatsPage(record, lines, r, g, b, a);
}
