// VideoSlotQuenderlin: construction, loading and release, tables, evaluation, sounds, statistics and
// leaving in the middle of a feature.
#include "machines/edition/Quenderlin/VideoSlotQuenderlin.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotQuenderlinTables;

namespace {

const char* const GfxFolder = "Quenderlin/Gfx/";
const char* const SymbolMovieFolder = "../../Slots/Quessaly/Quenderlin/Gfx/Symbols/";
// This ends in the start of a file name and not in a slash, unlike SoundFolder, so names can be
// appended to it directly.
const char* const SoundPrefix = "../../Slots/Quessaly/Quenderlin/Sounds/Quenderlin";
const char* const SoundFolder = "../../Slots/Quessaly/Quenderlin/Sounds/";

// Joins the prefix and a short name with nothing in between: Sound("Wild.ogg") gives a path ending
// in "Sounds/QuenderlinWild.ogg". Files in the InGame and Bonus subfolders can't be reached this
// way and are built from SoundFolder.
std::string Sound(const std::string& name) {
    return SoundPrefix + name;
}

const char* const LetterNames[5] = {"LetterB.png", "LetterO.png", "LetterN.png", "LetterU.png", "LetterS.png"};

} // namespace

VideoSlotQuenderlin::VideoSlotQuenderlin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                         OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    // The paths are built once here and kept for the machine's lifetime; LoadStep loads the
    // textures by them and UnloadTextures releases them by the same names.
    for (int k = 0; k < 5; ++k)
        letterImages_[k] = std::string(GfxFolder) + "Symbols/" + LetterNames[k];
    // Virtual calls made during construction resolve to this class's versions, so the reset and
    // the two table loaders run as written here even if a class derives from this one.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitLayoutPositions();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

// The record lists are emptied by hand before the members go, because records may point at movies
// and text areas that this object also owns.
VideoSlotQuenderlin::~VideoSlotQuenderlin() {
    ClearBonusLists();
    freeFallDivers_.clear();
    windWildCells_.clear();
    bonusLetters_.clear();
}

// The base resets first, so the strip length, line count and page count set afterwards are this
// machine's own. Zeroing the two trigger counters lets PlayReelStopSound start its sequences again
// from the first sound.
void VideoSlotQuenderlin::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    stripLength_ = T::StripLength;
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    featureStage_ = StageIdle;
    lastCounterLoop_ = -1;
    inGameTrigSounds_ = 0;
    bonusTrigSounds_ = 0;
    lettersFlown_ = 0;
    windWildCells_.clear();
    bonusLetters_.clear();
    bonusSettled_ = 0;
    fallPlanned_ = 0;
}

std::string VideoSlotQuenderlin::GetSpinMessage() {
    return PickSpinMessage(T::SpinMessages);
}

// --- loading and release ---------------------------------------------------------------------------

void VideoSlotQuenderlin::LoadNamedTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// Does one slice of the loading per call, chosen by loadProgress_: the base handles values below
// 25, this class 25 to 45 in steps of 5, and LoadBonusResources everything from 50. The cases
// match exact values, so the base has to hand over at 25; from 27, say, the switch would match
// nothing until the bonus stage took over.
void VideoSlotQuenderlin::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadBonusResources();
        return;
    }
    const std::string gfx = GfxFolder;
    auto movie = [this](int symbol) {
        // A symbol without a movie file is skipped, so its animation slot stays as it was.
        if (!T::SymbolMovieFiles[symbol]) return;
        // The bonus symbol's movie plays once, while the movies of the other symbols loop.
        animations_[symbol].LoadVideo(
            std::string(SymbolMovieFolder) + T::SymbolMovieFiles[symbol],
            std::string("QUENDERLIN_SYMBOL_") + T::SymbolMovieNames[symbol] + "_Bink", T::SymbolMovieAlpha[symbol],
            symbol == T::SymbolBonus ? SpriteAnimationPlayOnce : SpriteAnimationLoop, 0, 1000, -1);
        if (symbol == T::SymbolSpecial) animations_[symbol].SetLoopStartFrame(30);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "Reelplate.jpg";
        LoadNamedTexture(reelPlate_);
        // The texture slot is TexSymbolFirst plus the symbol number, so SymbolNames must stay in
        // the order of the symbol enum.
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolNames[s] + ".png";
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        // The second condition stops the pages before the player box's slot, whatever the page
        // count. File numbers start at 1, so page 0 loads Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
            textureNames_[TexPayChartFirst + page] = gfx + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayL.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayR.png";
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        // The symbol movies are spread over three steps (3 + 4 + 4), so no single call has to open
        // them all. A new symbol has to be added to one of these lists for its movie to load here.
        for (int s : {T::SymbolBonus, T::SymbolChuteGuy, T::SymbolCircleJumper})
            movie(s);
        break;
    case 35:
        for (int s : {T::SymbolDiversGauge, T::SymbolDropZone, T::SymbolGogglesHelmet, T::SymbolGreenPlane})
            movie(s);
        break;
    case 40:
        for (int s : {T::SymbolRedPlane, T::SymbolScatter, T::SymbolSpecial, T::SymbolWild})
            movie(s);
        break;
    case 45:
        // Symbol movies use their symbol number as the index, so slot 40 stays free for the logo
        // as long as symbol numbers remain below it.
        animations_[40].LoadVideo("../../Slots/Quessaly/Quenderlin/Gfx/LogoAnim.bik", "QUENDERLINLOGOBink", true,
                                  SpriteAnimationLoop, 0, 1000, -1);
        for (const std::string& letter : letterImages_)
            LoadNamedTexture(letter);
        break;
    default:
        break;
    }
    // Runs after the default case too, so loading moves on even when a value matches no case.
    loadProgress_ += 5;
}

void VideoSlotQuenderlin::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    auto stream = [](const std::string& path, SoundVolumeGroup group) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(path, group);
        return sample;
    };
    sounds_[SoundMouseOver] = stream("../../Shared/Sounds/MouseOver.ogg", SoundGroupEffects);
    sounds_[SoundButtonPress] = stream("../../Shared/Sounds/ButtonPress.ogg", SoundGroupEffects);
    // The slot offset equals the reel index on which PlayReelStopSound plays the sound, while the
    // file numbers start at 1: reel 0 plays BonusTrig1.ogg.
    for (int n = 0; n < 3; ++n)
        sounds_[SoundBonusTrigFirst + n] =
            stream(Sound("BonusTrig" + std::to_string(n + 1) + ".ogg"), SoundGroupEffects);
    for (int n = 0; n < 2; ++n)
        sounds_[SoundInGameTrigFirst + n] =
            stream(Sound("InGameTrig" + std::to_string(n + 1) + ".ogg"), SoundGroupEffects);
    sounds_[SoundBonusMusic] = stream(Sound("BonusMusic.ogg"), SoundGroupMusic);
    sounds_[SoundWindBaseLoop] =
        stream(std::string(SoundFolder) + "InGame/QuenderlinWindBaseLoop.ogg", SoundGroupEffects);
    // The same file is opened as two separate samples, so one can start while the other is still
    // sounding.
    for (int n = 0; n < 2; ++n)
        sounds_[SoundBonusPlaneFirst + n] =
            stream(std::string(SoundFolder) + "Bonus/QuenderlinBonusPlane.ogg", SoundGroupEffects);
    sounds_[SoundWindLoop] = stream(std::string(SoundFolder) + "Bonus/QuenderlinWindLoop.ogg", SoundGroupEffects);
}

// Frees the machine's own samples and also those held by the feature records. The records
// themselves stay in their lists, only without sound.
void VideoSlotQuenderlin::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sound : sounds_)
        sound.reset();
    for (auto& diver : freeFallDivers_)
        diver->sample.reset();
    for (auto& plane : flyingPlanes_)
        plane->sample.reset();
    for (auto& jumper : jumpers_) {
        jumper->chuteSound.reset();
        jumper->voice.reset();
    }
    for (auto& award : jumperAwards_)
        award->sound.reset();
    wildAppearSounds_.clear();
}

// An empty pointer is silently ignored, so callers needn't check whether the sounds are loaded.
void VideoSlotQuenderlin::PlayOwn(const std::unique_ptr<VarnixSample>& sample, int volume) {
    if (sample) sample->Play(volume);
}

void VideoSlotQuenderlin::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The records drawing them go first: they hold the movies and text areas by pointer.
    ClearBonusLists();
    freeFallDivers_.clear();
    windWildCells_.clear();
    // The pick planes and the award screen are not destroyed here, so they are detached from their
    // movies before the movies are freed below; otherwise they would keep dangling pointers.
    for (PickPlane& plane : pickPlanes_)
        plane.overlay.SetBinkVideo(nullptr);
    awardScreen_.SetBinkVideo(nullptr);
    bonusWinFont_.reset();
    awardFont_.reset();
    inGameWildMovie_.reset();
    freeFallMovie_.reset();
    bonusPlaneAwardMovie_.reset();
    startBonusAwardMovie_.reset();
    awardScreenMovie_.reset();
    colourMap_.reset();
    firstMeterText_.reset();
    secondMeterText_.reset();
    multiplierText_.reset();
    awardText_.reset();
    for (auto& movie : landingMovies_)
        movie.reset();
}

// Only the textures are released; the name lists are kept, so a later load can use them again.
void VideoSlotQuenderlin::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (const std::string& letter : letterImages_)
        draw->UnloadTexture(letter);
    for (const std::string& image : bonusImages_)
        draw->UnloadTexture(image);
}

// --- tables ------------------------------------------------------------------------------------------

void VideoSlotQuenderlin::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotQuenderlin::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Set 1 is the Dream World's and any other value of moneyWorld_ takes set 0. The strips are
    // copied, so a change of world shows only after this has run again.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

// Outcome 2 gives fixed stops for the bonus. Outcome 3 puts the special symbol on reel index 1, 3
// or both by one shared roll: 0 to 32 only reel 1, 33 to 65 only reel 3, 66 to 99 both. With a
// roll of 50, reel 1 falls through to a random stop and reel 3 gets SpecialStopReel4. Whatever
// isn't forced ends in the random stop.
int VideoSlotQuenderlin::GetForcedStop(int reel) {
    if (forcedOutcome_ == 2 && reel >= 0 && reel < T::ReelCount) return T::BonusOutcomeStops[reel];
    if (forcedOutcome_ == 3) {
        // Rolled only when reel 0 is asked and kept in a member, so reel 0 must be asked before
        // reels 1 and 3 or they would use the previous spin's roll.
        if (reel == 0) forcedRoll_ = RandomUInt32() % 100;
        if (reel == 1 && (forcedRoll_ < 33 || forcedRoll_ >= 66)) return T::SpecialStopReel2;
        if (reel == 3 && forcedRoll_ >= 33) return T::SpecialStopReel4;
    }
    return static_cast<int>(RandomUInt32() % static_cast<uint32_t>(T::StripLength));
}

// --- evaluation ----------------------------------------------------------------------------------------

int32_t VideoSlotQuenderlin::GetLineCellSymbol(int reel, int row) {
    // A line reads the visible rows only.
    const int cell = std::clamp<int32_t>(row, 1, rows_);
    // IsWindWildCell counts reels from 1 while this method counts from 0, hence the + 1. A wind
    // wild hides the strip's symbol from the lines; without one the base reads the reel.
    return IsWindWildCell(reel + 1, cell) ? T::SymbolWild : VideoSlotMachine::GetLineCellSymbol(reel, cell);
}

void VideoSlotQuenderlin::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    EvaluateWalkedLine(*this, symbols, line, payTable_, symbolAchievements_);
}

void VideoSlotQuenderlin::EvaluateScatters() {
    // The reels' own cells: a wind wild on a scatter leaves it a scatter.
    int count = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        count += VideoSlotMachine::CountSymbolOnReel(reel, T::SymbolScatter, false);
    // The clamp keeps the lookup within 1 to 5 of a kind; no scatters reads the entry for one,
    // which therefore must not pay. Widening to 64 bits comes before the multiplications so that
    // they can't overflow 32 bits. A pay of 5 on 20 lines at 2 per line gives 200.
    const int64_t pay =
        static_cast<int64_t>(GetPay(T::SymbolScatter, std::clamp(count, 1, 5))) * linesPlayed_ * betPerLine_;
    if (pay <= 0) return;
    // Achievements need an exact count and are not given in free spins, although the pay itself
    // is.
    if (!inFreeSpins_ && count == 4) AwardAchievement(20);
    if (!inFreeSpins_ && count == 5) AwardAchievement(21);
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    // A scatter win belongs to no payline, which -1 marks.
    win.line = -1;
    win.count = count;
    win.symbols = {T::SymbolScatter};
    win.amount = ClampToWinAmount(pay);
    win.text = "Scatter Paid:" + FormatMoney64(pay, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// Evaluates the given stops as if no wind wild were lying on the reels. The swap leaves
// windWildCells_ empty during the base's evaluation, and the second one puts the same records
// back, so ownership moves without copying and pointers to the records stay valid.
int64_t VideoSlotQuenderlin::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    std::vector<std::unique_ptr<WindWildCell>> kept;
    kept.swap(windWildCells_);
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    kept.swap(windWildCells_);
    return total;
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotQuenderlin::PlayReelStopSound(int reel) {
    // The counter must equal the reel index, so the sounds need an unbroken run from reel 0. With
    // the bonus on reels 0 and 2 but not 1, reel 0 raises the counter to 1 and reel 2 stays silent
    // because 1 is not 2.
    if (reel >= 0 && reel <= 2 && CountSymbolOnReel(reel, T::SymbolBonus, false) > 0 && bonusTrigSounds_ == reel) {
        PlayOwn(sounds_[SoundBonusTrigFirst + reel]);
        ++bonusTrigSounds_;
        const int row = FindSymbolRow(reel, T::SymbolBonus);
        // Landing movies lie in one flat array, reel by reel; the clamp keeps the index within
        // this reel's cells whatever row is found.
        const int k = reel * CellsPerReel + std::clamp(row, 0, CellsPerReel - 1);
        if (landingMovies_[k]) {
            // Back to the first frame, since the movie may have been played on an earlier spin.
            landingMovies_[k]->ShowFrame(0);
            landingMovies_[k]->Play(false);
        }
        // Returning here means a reel that sounds the bonus does not also sound the special
        // symbol.
        return;
    }
    if ((reel == 1 || reel == 3) && CountSymbolOnReel(reel, T::SymbolSpecial, false) > 0) {
        // The first special symbol to land plays InGameTrig1.ogg and later ones InGameTrig2.ogg,
        // by order of landing and not by reel. The min keeps the index within the two sounds.
        PlayOwn(sounds_[SoundInGameTrigFirst + std::min(inGameTrigSounds_, 1)]);
        ++inGameTrigSounds_;
    }
}

std::string VideoSlotQuenderlin::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("Intro.ogg");
    case 1:
        return Sound("LeverPull.ogg");
    case 2:
        return Sound("ReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotQuenderlin::GetReelSpinLoopName() {
    return Sound("Storyboard.ogg");
}

std::string VideoSlotQuenderlin::GetWildWinSoundName() {
    return Sound("Wild.ogg");
}

std::string VideoSlotQuenderlin::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonus) return Sound("Bonus.ogg");
    if (symbol == T::SymbolSpecial) return Sound("InGameBonus.ogg");
    return std::string();
}

// Picks the sound of the largest payline or scatter win whose symbol has one; a larger win without
// a sound is passed over. Free spins and spins without such a win give an empty name.
std::string VideoSlotQuenderlin::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        // Read before the kind is checked, so a record of any kind in wins_ needs at least one
        // symbol.
        const int symbol = win.symbols[0];
        return (win.kind == WinKindPayline || win.kind == WinKindScatterAnywhere) && symbol >= 0 &&
               symbol < T::SymbolCount && T::SymbolWinSounds[symbol];
    });
    if (!best) return std::string();
    return Sound(T::SymbolWinSounds[best->symbols[0]]);
}

// The base resets the counter first, as these values would otherwise be overwritten. The loop
// length belongs to the loop file and is the same 408.0 that StingerSounds gives for the counter
// loops, so the two are best changed together.
void VideoSlotQuenderlin::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.endSoundName = Sound("Stinger.ogg");
    creditCounter_.loopSoundName = Sound("CounterLoop1.ogg");
    creditCounter_.loopLength = 408.0;
    creditCounter_.playEndSound = true;
}

namespace {

// Built on the first call and shared from then on. The values are matched to the fields by
// position, so their order must follow the struct's declaration.
const WinStingerSounds& StingerSounds() {
    static const WinStingerSounds sounds{Sound("LargeJackLoop.ogg"),
                                         400.0,
                                         Sound("LargeJackStinger.ogg"),
                                         Sound("SmallJackLoop.ogg"),
                                         468.0,
                                         Sound("SmallJackStinger.ogg"),
                                         NumberedSoundNames(Sound("CounterLoop"), 5),
                                         {Sound("Stinger.ogg")},
                                         408.0};
    return sounds;
}

} // namespace

// PlayCounterStinger supplies the win ratio, and the callback picks from this machine's sounds;
// lastCounterLoop_ is kept in the machine because the sound table is shared and constant.
void VideoSlotQuenderlin::PlayWinStinger() {
    PlayCounterStinger({CounterStingerOptions::FreeSpinsEngineCounterAsOpened}, [this](int64_t ratio) {
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}

// --- statistics and money -----------------------------------------------------------------------------

void VideoSlotQuenderlin::BeginStatsSession() {
    BeginOneFeatureStatsSessionWithCounters();
}

void VideoSlotQuenderlin::EndStatsSession(bool) {
    EndOneFeatureStatsSessionWithTotals();
}

void VideoSlotQuenderlin::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

// The || stops at the first call that returns true, so the plane bonus is tried only when the Free
// Fall returns false.
bool VideoSlotQuenderlin::PlayOwedFeatureAtOnce() {
    // Leaving: the Free Fall under way lays every wind wild still to come, the plane bonus on
    // screen plays its rest at once, each as the insta-spin plays it.
    return PlayFreeFallAtOnce() || PlayBonusOutAtOnce();
}

// The base cashes out first, while the feature's state is still intact. Only leaving drops the
// stage and the feature's records; a cash-out without leaving keeps them.
void VideoSlotQuenderlin::CashOut(bool leaving) {
    VideoSlotMachine::CashOut(leaving);
    if (leaving) {
        featureStage_ = StageIdle;
        ClearBonusLists();
        freeFallDivers_.clear();
    }
}
