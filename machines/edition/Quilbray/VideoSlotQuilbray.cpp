// VideoSlotQuilbray: construction, loading and release, tables, evaluation, sounds, statistics and
// leaving in the middle of a feature.
#include "machines/edition/Quilbray/VideoSlotQuilbray.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinSound.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotQuilbrayTables;

namespace {

// Gives the shared slot engine this machine's tables, assets and sound names, and lets win
// evaluation see the stones that stand on the reels. The constructor resets the state and fills
// the tables; textures and movies come later, one stage per LoadStep call. Lines, scatters and
// reel-stop sounds read cells through EffectiveSymbol, so they agree on what a stone counts as,
// while EvaluateStops lifts the stones for its own calculation. The two re-spin flags decide
// whether a spin is reported as a bet and as a played spin. On release, textures let go of their
// movies before the movies are destroyed.
const char* const GfxFolder = "Quilbray/Gfx/";
const char* const SymbolMovieFolder = "../../Slots/Quessaly/Quilbray/Gfx/";
const char* const SoundPrefix = "../../Slots/Quessaly/Quilbray/Sounds/Quilbray";
const char* const BonusSoundPrefix = "../../Slots/Quessaly/Quilbray/Sounds/Bonus/Quilbray";

// The prefix ends in the start of a file name, not in a folder, so Sound("Intro.ogg") gives
// ".../Sounds/QuilbrayIntro.ogg". Pass the name without a leading slash or the machine's name.
std::string Sound(const std::string& name) {
    return SoundPrefix + name;
}

std::string BonusSound(const std::string& name) {
    return BonusSoundPrefix + name;
}

} // namespace

VideoSlotQuilbray::VideoSlotQuilbray(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    for (int s = 0; s < T::SymbolCount; ++s)
        stoneImages_[s] = std::string(GfxFolder) + "Symbols/StoneSymbols/" + T::SymbolNames[s] + ".png";
    selectorHighlight_ = std::string(GfxFolder) + "SymbolSelectorHighlight.png";
    // From here on the virtual loaders run in this class's own versions; calls made while the base
    // class was being constructed could not reach them. An override in a class derived from this
    // one would likewise not be called here.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitFeaturePoints();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

VideoSlotQuilbray::~VideoSlotQuilbray() {
    DeletePrizePopups();
}

// The base resets first, so the values set below replace its own. Both re-spin flags end at 0,
// which makes the next spin count as a paid one.
void VideoSlotQuilbray::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    featureStep_ = StepNone;
    // -1 stands for no loop drawn yet, because 0 is a valid index; GetLastCounterLoop turns index
    // 0 into loop 1.
    lastCounterLoop_ = -1;
    bonusSettled_ = 0;
    respinResult_ = 0;
    respinRunning_ = 0;
}

std::string VideoSlotQuilbray::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- loading and release ---------------------------------------------------------------------------

void VideoSlotQuilbray::LoadNamedTexture(const std::string& name) {
    // Without a draw manager nothing is loaded and no error is raised; LoadStep still records the
    // texture names.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// Runs one stage per call, chosen by loadProgress_: below 25 the base loads, from 25 to 49 this
// body does, and from 50 on LoadFeatureAssets takes over. The two outer branches return before the
// += 5 at the end, so progress there is not advanced by this body. For example, a call at 40 loads
// the last symbol movies and leaves 45, the call at 45 loads nothing and leaves 50, and the next
// one goes to LoadFeatureAssets.
void VideoSlotQuilbray::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadFeatureAssets();
        return;
    }
    const std::string gfx = GfxFolder;
    // The file path comes from SymbolNames and the second argument from SymbolMovieNames, so both
    // tables must keep the same symbol order.
    auto movie = [this](int symbol) {
        animations_[symbol].LoadVideo(std::string(SymbolMovieFolder) + "Symbols/" + T::SymbolNames[symbol] + ".bik",
                                      std::string("QUILBRAY_SYMBOL_") + T::SymbolMovieNames[symbol] + "_Bink", false,
                                      SpriteAnimationLoop, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "ReelPlate.png";
        LoadNamedTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolNames[s] + ".png";
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        // Files are numbered from 1 while pages count from 0, so page 0 takes Payglass1.png. The
        // second condition stops a larger page count from writing into the slots that begin at
        // TexPlayerBox.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
            textureNames_[TexPayChartFirst + page] = gfx + "Payglass/Payglass" + std::to_string(page + 1) + ".png";
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayLEFT.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayRIGHT.png";
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        // The movies are split 4, 4 and 5 over three stages, which covers the 13 symbols without
        // opening them all in one call. A new symbol must be added to one of these lists, as they
        // do not follow SymbolCount.
        for (int s : {T::SymbolBonus, T::SymbolCoiledSnake, T::SymbolCoin, T::SymbolGiantGem})
            movie(s);
        break;
    case 35:
        for (int s : {T::SymbolReel5Special, T::SymbolScatter, T::SymbolSnakeClose, T::SymbolSnakeHead})
            movie(s);
        break;
    case 40:
        for (int s : {T::SymbolSoldier1, T::SymbolSoldier2, T::SymbolSoldier3, T::SymbolTemple, T::SymbolWild})
            movie(s);
        break;
    default:
        break;
    }
    loadProgress_ += 5;
}

void VideoSlotQuilbray::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    sounds_[SoundMouseOver] = VarnixSample::OpenEffect("../../Shared/Sounds/MouseOver.ogg");
    sounds_[SoundButtonPress] = VarnixSample::OpenEffect("../../Shared/Sounds/ButtonPress.ogg");
    // The enum reserves exactly three slots for this run, and the same for the credit sounds
    // below; a longer loop would overwrite the sound that follows.
    for (int n = 0; n < 3; ++n)
        sounds_[SoundBonusTrigFirst + n] =
            VarnixSample::OpenEffect(Sound("BonusTrig" + std::to_string(n + 1) + ".ogg"));
    sounds_[SoundBonusTransition] = VarnixSample::OpenEffect(Sound("BonusTransition.ogg"));
    sounds_[SoundReelFiveTrig] = VarnixSample::OpenEffect(Sound("ReelFiveTrig.ogg"));
    sounds_[SoundStoneCrumble] = VarnixSample::OpenEffect(Sound("StoneSymbolCrumble.ogg"));
    sounds_[SoundTurnToStone] = VarnixSample::OpenEffect(Sound("TurnToStone.ogg"));
    sounds_[SoundAddPicks] = VarnixSample::OpenEffect(BonusSound("AddPicks.ogg"));
    // The ambient loop and the music are opened as streams, each in its own sound group, so the
    // sample object has to exist before it is opened; the other sounds here come ready-made from
    // OpenEffect.
    sounds_[SoundAmbLoop] = std::make_unique<VarnixSample>();
    sounds_[SoundAmbLoop]->OpenStreamString(BonusSound("AmbLoop.ogg"), SoundGroupAmbient);
    sounds_[SoundBonusMusic] = std::make_unique<VarnixSample>();
    sounds_[SoundBonusMusic]->OpenStreamString(BonusSound("BonusMusic.ogg"), SoundGroupMusic);
    for (int n = 0; n < 3; ++n)
        sounds_[SoundCreditsFirst + n] =
            VarnixSample::OpenEffect(BonusSound("Credits" + std::to_string(n + 1) + ".ogg"));
    sounds_[SoundFindKing] = VarnixSample::OpenEffect(BonusSound("FindKing.ogg"));
    sounds_[SoundStoneSpell] = VarnixSample::OpenEffect(BonusSound("QuilbrayStoneSpell.ogg"));
}

void VideoSlotQuilbray::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sound : sounds_)
        sound.reset();
}

// An empty slot plays nothing, so a call before LoadSounds or after ReleaseSounds, which leaves
// the pointers null, does no harm.
void VideoSlotQuilbray::PlayOwn(const std::unique_ptr<VarnixSample>& sample, int volume) {
    if (sample) sample->Play(volume);
}

void VideoSlotQuilbray::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    bonusFont_.reset();
    greyedFont_.reset();
    DeletePrizePopups();
    // The textures are detached while the movies still exist. Resetting the movies first would
    // leave textures referring to destroyed objects.
    flashTexture_.SetBinkVideo(nullptr);
    energyBall_.SetBinkVideo(nullptr);
    for (StoneCell& cell : stoneCells_) {
        cell.stoneTexture.SetBinkVideo(nullptr);
        cell.flashTexture.SetBinkVideo(nullptr);
    }
    bonusWinText_.reset();
    picksText_.reset();
    flashMovie_.reset();
    transitionMovie_.reset();
    backgroundMovie_.reset();
    energyBallMovie_.reset();
    hitMap_.reset();
    for (auto& movie : crumbleMovies_)
        movie.reset();
}

void VideoSlotQuilbray::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadFeatureTextures();
}

// --- tables ------------------------------------------------------------------------------------------

void VideoSlotQuilbray::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotQuilbray::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The set is picked at the moment of the call: index 1 for DreamWorld, index 0 for any other
    // world. A change of moneyWorld_ reaches the reels only when this runs again.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotQuilbray::GetForcedStop(int reel) {
    return GallivrinForcedStop(forcedOutcome_, reel, StripLength());
}

// --- evaluation ----------------------------------------------------------------------------------------

int VideoSlotQuilbray::EffectiveSymbol(int reel, int row) const {
    // Outside the grid the answer is -1, which is no symbol, since symbols index their tables from
    // 0. Callers that use the result as an index must check for it.
    if (reel < 0 || reel >= MaxReels || row < 0 || row >= CellsPerReel) return -1;
    // Cells are stored reel by reel, six to a reel: reel 2, row 1 is cell 2 x 6 + 1 = 13. Row 0
    // and the rows beyond rows_ exist in the grid but are not visible.
    const StoneCell& cell = stoneCells_[reel * CellsPerReel + row];
    return cell.stone ? cell.symbol : liveReels_[reel].cells[row].symbol;
}

// A row out of range is moved to the nearest visible one, not refused: with rows_ at 3, row 0
// reads row 1 and row 5 reads row 3.
int32_t VideoSlotQuilbray::GetLineCellSymbol(int reel, int row) {
    // A line reads the visible rows only.
    return EffectiveSymbol(reel, std::clamp<int32_t>(row, 1, rows_));
}

void VideoSlotQuilbray::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    EvaluateWalkedLine(*this, symbols, line, payTable_, symbolAchievements_);
}

// Counts the visible rows only and sees stones as their symbols, so a stone can complete a count
// that the reel's own cells would not. A reel outside the five gives 0.
int VideoSlotQuilbray::CountSymbolOnReel(int reel, int symbol, bool countWilds) {
    if (reel < 0 || reel >= T::ReelCount) return 0;
    int count = 0;
    for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
        const int shown = EffectiveSymbol(reel, row);
        if (shown == symbol) ++count;
        if (countWilds && shown == T::SymbolWild) ++count;
    }
    return count;
}

// The qualified call goes past the override above on purpose: an unqualified one would dispatch to
// the version that reads stones, and the total would no longer be that of the reels' own cells.
int VideoSlotQuilbray::CountSymbolOnReels(int symbol, bool countWilds) {
    int count = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        count += VideoSlotMachine::CountSymbolOnReel(reel, symbol, countWilds);
    return count;
}

// Scatters pay wherever they are visible, on the total bet: a pay of 5 with 25 lines at 4 per line
// gives 5 x 25 x 4 = 500. All scatters share one win record, which lists their cells.
void VideoSlotQuilbray::EvaluateScatters() {
    int count = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        count += CountSymbolOnReel(reel, T::SymbolScatter, false);
    // The cast comes first so that the whole product is computed in 64 bits. The clamp keeps the
    // table lookup within 1 to 5; a count of 0 reads the entry for 1, so that entry has to stay
    // empty for a spin without scatters to pay nothing.
    const int64_t pay =
        static_cast<int64_t>(GetPay(T::SymbolScatter, std::clamp(count, 1, 5))) * linesPlayed_ * betPerLine_;
    if (pay <= 0) return;
    WinRecord win;
    win.kind = WinKindCellList;
    win.line = -1;
    win.count = count;
    // GetWinSoundName reads symbols[0] before it looks at the kind of a win, so a record needs at
    // least one symbol even when it belongs to no line.
    win.symbols = {T::SymbolScatter};
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row)
            if (EffectiveSymbol(reel, row) == T::SymbolScatter) win.cells.push_back({reel, row});
    win.amount = static_cast<int32_t>(pay);
    win.text = "Scatter Paid:" + FormatMoney64(pay, MoneyFormatUnitsNoSymbol);
    if (!inFreeSpins_ && count == 4) AwardAchievement(20);
    if (!inFreeSpins_ && count == 5) AwardAchievement(21);
    AddWin(win);
}

// With the stone flags cleared, EffectiveSymbol falls back to the reels' own cells, so the base
// evaluates the plain grid. Only the flags are saved, because the stone symbols are not touched;
// they must be put back before returning, or the stones on screen would stop counting.
int64_t VideoSlotQuilbray::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    uint8_t kept[GridCells];
    for (int i = 0; i < GridCells; ++i) {
        kept[i] = stoneCells_[i].stone;
        stoneCells_[i].stone = 0;
    }
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    for (int i = 0; i < GridCells; ++i)
        stoneCells_[i].stone = kept[i];
    return total;
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotQuilbray::PlayReelStopSound(int reel) {
    auto shows = [this](int r, int symbol) { return CountSymbolOnReel(r, symbol, false) > 0; };
    // At most one sound plays per stop. The bonus sounds climb only while reels 0, 2 and 4 have
    // all shown the Bonus so far: with it on 0 and 2 and the special on 4, the first two trigger
    // sounds play and then the reel-five one. A complete bonus takes precedence over the special
    // symbol.
    if (reel == 0 && shows(0, T::SymbolBonus)) {
        PlayOwn(sounds_[SoundBonusTrigFirst]);
    } else if (reel == 2 && shows(0, T::SymbolBonus) && shows(2, T::SymbolBonus)) {
        PlayOwn(sounds_[SoundBonusTrigFirst + 1]);
    } else if (reel == 4 && shows(0, T::SymbolBonus) && shows(2, T::SymbolBonus) && shows(4, T::SymbolBonus)) {
        PlayOwn(sounds_[SoundBonusTrigFirst + 2]);
    } else if (reel == 4 && shows(4, T::SymbolReel5Special)) {
        PlayOwn(sounds_[SoundReelFiveTrig]);
    }
}

std::string VideoSlotQuilbray::GetSoundName(int type) {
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

std::string VideoSlotQuilbray::GetReelSpinLoopName() {
    return Sound("Storyboard.ogg");
}

std::string VideoSlotQuilbray::GetWildWinSoundName() {
    return Sound("Wild.ogg");
}

std::string VideoSlotQuilbray::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonus) return Sound("Bonus.ogg");
    if (symbol == T::SymbolReel5Special) return Sound("Reel5SpecialSymbol.ogg");
    return std::string();
}

std::string VideoSlotQuilbray::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // Only payline wins whose symbol has a sound in the table are accepted, so a larger scatter
    // win does not silence a smaller line win. The range check must come before the lookup, which
    // it protects.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int symbol = win.symbols[0];
        return win.kind == WinKindPayline && symbol >= 0 && symbol < T::SymbolCount && T::SymbolWinSounds[symbol];
    });
    if (!best) return std::string();
    const int symbol = best->symbols[0];
    // Asking for the name has a side effect: when the Wild's own sound is chosen, wildWin_ is
    // cleared, so this is not a plain lookup that can be repeated freely.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return Sound(T::SymbolWinSounds[symbol]);
}

// The base reset runs first, so these names and the loop length survive it. The length belongs to
// the CounterLoop sounds and appears again in StingerSounds; change both together.
void VideoSlotQuilbray::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.endSoundName = Sound("Stinger.ogg");
    creditCounter_.loopSoundName = Sound("CounterLoop1.ogg");
    creditCounter_.loopLength = 652.0;
    creditCounter_.playEndSound = true;
}

namespace {

// Built once, on first use, and then shared by reference. The values are matched to the members of
// WinStingerSounds by position, so their order here must follow that type.
const WinStingerSounds& StingerSounds() {
    static const WinStingerSounds sounds{Sound("LargeJackLoop.ogg"),
                                         461.0,
                                         Sound("LargeJackStinger.ogg"),
                                         Sound("SmallJackLoop.ogg"),
                                         497.0,
                                         Sound("SmallJackStinger.ogg"),
                                         NumberedSoundNames(Sound("CounterLoop"), 5),
                                         {Sound("Stinger.ogg")},
                                         652.0};
    return sounds;
}

} // namespace

void VideoSlotQuilbray::PlayWinStinger() {
    PlayCounterStinger({CounterStingerOptions::FreeSpinsEngineCounterAsOpened}, [this](int64_t ratio) {
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}

// --- statistics and money -----------------------------------------------------------------------------

void VideoSlotQuilbray::BeginStatsSession() {
    BeginOneFeatureStatsSessionWithCounters();
}

// The leaving flag is ignored: the session is closed the same way in either case.
void VideoSlotQuilbray::EndStatsSession(bool) {
    EndOneFeatureStatsSessionWithTotals();
}

void VideoSlotQuilbray::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

// Two flags are needed because a re-spin spans two phases: one is set while its reels turn, the
// other while its result is shown. Either one keeps the spin from counting.
bool VideoSlotQuilbray::ShouldCountSpin() {
    return !respinResult_ && !respinRunning_;
}

void VideoSlotQuilbray::NotifyBetPlaced() {
    // A re-spin around the stones takes no bet.
    if (ShouldCountSpin()) VideoSlotMachine::NotifyBetPlaced();
}

// Uses the same test as NotifyBetPlaced, so bets and played spins stay in step; loosening only one
// of them would skew the statistics.
void VideoSlotQuilbray::NotifySpinPlayed() {
    if (ShouldCountSpin()) VideoSlotMachine::NotifySpinPlayed();
}

void VideoSlotQuilbray::CashOut(bool leaving) {
    // The base cashes out while the feature step and the re-spin flag still hold their values;
    // clearing them earlier would hide a running feature from it. When the player is not leaving,
    // both stay as they are and the feature can go on.
    VideoSlotMachine::CashOut(leaving);
    if (leaving) {
        featureStep_ = StepNone;
        respinRunning_ = 0;
    }
}
