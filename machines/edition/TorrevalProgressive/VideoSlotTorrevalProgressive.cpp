/*
 * Loads a slot machine's pictures, movies and sounds in small steps, evaluates its line and
 * scatter wins, and finishes a feature at once when asked. Most methods extend VideoSlotMachine:
 * they run the base version and then put this machine's values over it. Loading is driven by
 * loadProgress_, where the base class has the range below 25, LoadStep the values 25 to 45 and
 * LoadFeatureStep those from 50. Evaluation multiplies wins by winMultiplier_ and adds a finished
 * or interrupted bonus through bonusOwed_ and bonusGameTotal_. The pair phase_ and featureState_
 * tells which feature is running and how far it has come.
 */
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"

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
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <limits>

namespace T = VideoSlotTorrevalProgressiveTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotTorrevalProgressive::SoundFolder) + name;
}


} // namespace

// While the base constructor runs, virtual calls don't reach this class's overrides, so the state,
// strips and pays of this machine are set up here, once the base part exists.
VideoSlotTorrevalProgressive::VideoSlotTorrevalProgressive(VarnixGameEventListener* host,
                                                           Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                                                           OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    CreateMeters();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

// DestroyControls releases the popup as well, so ReleaseWarningPopup has to cope with one that is
// already gone.
VideoSlotTorrevalProgressive::~VideoSlotTorrevalProgressive() {
    ReleaseWarningPopup();
}

std::string VideoSlotTorrevalProgressive::GetSpinMessage() {
    // Repeats act as weights: eleven of the thirteen strings are "Good Luck", so the other two are
    // rare if the pick gives each entry an equal chance.
    static const char* const messages[SpinMessageCount] = {
        "Good Luck", "Climb to the Top", "Don't fall off", "Good Luck", "Good Luck", "Good Luck", "Good Luck",
        "Good Luck", "Good Luck",        "Good Luck",      "Good Luck", "Good Luck", "Good Luck"};
    return PickSpinMessage(messages);
}

// The base reset comes first so that the values below are the ones that remain. winMultiplier_
// must rest at 1, not 0, because line and scatter wins are multiplied by it.
void VideoSlotTorrevalProgressive::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = 2;
    stripLength_ = T::StripLength;
    featureState_ = FeatureIdle;
    lastCounterLoop_ = -1;
    shatterWins_.clear();
    shatterActive_ = false;
    winMultiplier_ = 1;
    bonusOwed_ = false;
    bonusRecorded_ = false;
    bonusPlaysItself_ = false;
    ResetMultiplierLabels();
}

// An index out of range gives the nearest edge cell instead of reading past the table: reel -1 is
// treated as reel 0.
VarnixPoint VideoSlotTorrevalProgressive::CellPoint(int reel, int row) const {
    return layout_.cellCentres[std::clamp(reel, 0, MaxReels - 1)][std::clamp(row, 0, CellsPerReel - 1)];
}

// --- loading and release -------------------------------------------------------------------------------------

void VideoSlotTorrevalProgressive::LoadStep() {
    // This branch returns without adding to loadProgress_, so the base step has to advance it up
    // to 25.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // The cases match exact multiples of 5. A value such as 52 would match none of them and its
    // assets would be skipped without a message.
    if (loadProgress_ >= 50) {
        LoadFeatureStep();
        loadProgress_ += 5;
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Without a draw manager the texture names below are still recorded; only the loading is left
    // out.
    auto load = [draw](const std::string& name) {
        if (draw) draw->LoadTexture(name, "General");
    };
    const std::string gfx = ImageFolder;
    const std::string files = FileFolder;
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "TorrevalReelPlate.jpg";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolNames[s] + ".png";
            load(textureNames_[TexSymbolFirst + s]);
        }
        // payChartPages_ is 2 after a reset, which gives Payglass1.jpg and Payglass2.jpg. The
        // limit of 6 keeps a larger page count from writing beyond six name slots.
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
        for (int s : {T::SymbolAce, T::SymbolDagger, T::SymbolKing})
            LoadSymbolMovie(s, true);
        break;
    case 35:
        LoadSymbolMovie(T::SymbolMask, true);
        LoadSymbolMovie(T::SymbolNecklace, true);
        LoadSymbolMovie(T::SymbolParrot, false);
        break;
    case 40:
        LoadSymbolMovie(T::SymbolWild, false);
        // Each cell has its own movie and its own texture name, so several cells can play at the
        // same time at different frames. The index k is reel * 6 + row, as PlayReelStopSound
        // computes it.
        for (int k = 0; k < Cells; ++k) {
            landingMovies_[k] = std::make_unique<VarnixBinkVideo>();
            landingMovies_[k]->Open(files + "Gfx/Symbols/BonusSymAttract.bik", "BonusLANDBINK" + std::to_string(k),
                                    true);
        }
        break;
    case 45:
        // The logo shares animations_ with the symbol movies, which sit at their symbol numbers; a
        // new symbol must not reach slot 40.
        animations_[40].LoadVideo(files + "Gfx/TorrevalLogo.bik", "TORREVALLogo_Bink", true, SpriteAnimationLoop, 0,
                                  1000, -1);
        animations_[40].SetEndHold(5000, 5000);
        for (int s = 0; s < T::SymbolCount; ++s) {
            // The shatter files of two symbols are not named after SymbolNames: the scatter loads
            // ScatterKingShatter.bik and the wild WildTempleShatter.bik.
            const std::string stem = s == T::SymbolScatter ? "ScatterKing"
                                     : s == T::SymbolWild  ? "WildTemple"
                                                           : T::SymbolNames[s];
            shatterMovies_[s] = std::make_unique<VarnixBinkVideo>();
            shatterMovies_[s]->Open(files + "Gfx/Shatters/" + stem + "Shatter.bik",
                                    std::string("SYMBOLShatter_") + T::ShatterTags[s] + "_Bink", true);
        }
        break;
    default:
        break;
    }
    // Runs for the default case too, so loading moves on even when a value has nothing to load.
    // From 45 this gives 50, which hands over to LoadFeatureStep.
    loadProgress_ += 5;
}

void VideoSlotTorrevalProgressive::LoadSymbolMovie(int symbol, bool alpha) {
    // The range is tested before the tag is read, since the tag lookup uses the same index. A
    // symbol with a null tag has no movie and is skipped.
    if (symbol < 0 || symbol >= T::SymbolCount || !T::SymbolMovieTags[symbol]) return;
    animations_[symbol].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolNames[symbol] + ".bik",
                                  std::string("TORREVAL_SYMBOL_") + T::SymbolMovieTags[symbol] + "_Bink", alpha,
                                  SpriteAnimationLoop, 0, 1000, -1);
}

void VideoSlotTorrevalProgressive::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Files are numbered from 1 and slots from 0, so scatterSounds_[0] holds
    // TorrevalScatterTrig1.ogg, the sound for the first scatter to land.
    for (int n = 0; n < 5; ++n) {
        scatterSounds_[n] = VarnixSample::OpenEffect(Sound("TorrevalScatterTrig" + std::to_string(n + 1) + ".ogg"));
        explodeSounds_[n] = VarnixSample::OpenEffect(Sound("TorrevalSymbolExplode" + std::to_string(n + 1) + ".ogg"));
    }
    mouseOverSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/MouseOver.ogg");
    buttonPressSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/ButtonPress.ogg");
    bonusMusic_ = VarnixSample::OpenEffect(Sound("TorrevalBonusMusic.ogg"));
    scatterSound_ = VarnixSample::OpenEffect(Sound("TorrevalScatter.ogg"));
    bonusAmbience_ = VarnixSample::OpenEffect(Sound("Bonus/TorrevalBonusAmb.ogg"));
    fallSound_ = VarnixSample::OpenEffect(Sound("Bonus/TorrevalFallDownStairs.ogg"));
    for (int n = 0; n < T::StairSteps; ++n)
        stepSounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/TorrevalStep" + std::to_string(n + 1) + ".ogg"));
    winProgressiveSound_ = VarnixSample::OpenEffect(Sound("Bonus/TorrevalWinProgressive.ogg"));
    // Created without a file, unlike its neighbours; a sound has to be opened on it before it can
    // be heard.
    parrotSound_ = std::make_unique<VarnixSample>();
    for (int n = 0; n < 3; ++n)
        revealSounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/TorrevalReveal" + std::to_string(n + 1) + ".ogg"));
    climbToTopSound_ = VarnixSample::OpenEffect(Sound("Bonus/TorrevalClimbToTop.ogg"));
}

void VideoSlotTorrevalProgressive::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : scatterSounds_)
        s.reset();
    for (auto& s : explodeSounds_)
        s.reset();
    for (auto& s : stepSounds_)
        s.reset();
    for (auto& s : revealSounds_)
        s.reset();
    // The list holds the addresses of the members, so reset acts on the members themselves. A new
    // single sound has to be added here as well as in LoadSounds.
    for (auto* s : {&mouseOverSound_, &buttonPressSound_, &bonusMusic_, &scatterSound_, &bonusAmbience_, &fallSound_,
                    &winProgressiveSound_, &parrotSound_, &climbToTopSound_})
        s->reset();
}

// Takes down what LoadFeatureStep built: the two input panels, the warning popup and the text
// areas. The base controls go last.
void VideoSlotTorrevalProgressive::DestroyControls() {
    DropChild(bonusGameInput_);
    DropChild(inGameBonusInput_);
    ReleaseWarningPopup();
    for (auto& t : jackpotTexts_)
        t.reset();
    for (auto& t : labelTexts_)
        t.reset();
    // The labels hold bare pointers to the text areas just destroyed, set in LoadFeatureStep, so
    // they are cleared before anything can draw through them.
    for (auto& l : labels_)
        l.SetTextArea(nullptr);
    // Detached first, because the award text areas are destroyed in the lines below.
    awardAmount_.SetTextArea(nullptr);
    climbWinText_.reset();
    jackpotText_.reset();
    bonusWinText_.reset();
    jackpotAwardText_.reset();
    VideoSlotMachine::DestroyControls();
}

void VideoSlotTorrevalProgressive::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    for (auto& m : landingMovies_)
        m.reset();
    // The moving textures only point at their movies, so they let go before shatterMovies_ is
    // emptied. The select cells and the climber do the same below before the remaining movies are
    // destroyed.
    for (VarnixMovingTexture& picture : shatterPictures_)
        picture.SetBinkVideo(nullptr);
    for (auto& m : shatterMovies_)
        m.reset();
    RemoveFlyingParrots();
    for (ScatterCell& c : selectCells_)
        c.movie.SetBinkVideo(nullptr);
    climber_.SetBinkVideo(nullptr);
    scatterKingMovie_.reset();
    fallMovie_.reset();
    templeMovie_.reset();
}

// A null sample, such as a slot emptied by ReleaseSounds, is simply silent, so callers need no
// test of their own.
void VideoSlotTorrevalProgressive::PlayOwn(VarnixSample* sample, int volume) {
    if (sample) sample->Play(volume);
}

// --- tables --------------------------------------------------------------------------------------------------

void VideoSlotTorrevalProgressive::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotTorrevalProgressive::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Picks the set by moneyWorld_ at the moment of the call: Dream World takes set 1, any other
    // value set 0. After a change of world the strips follow only when this runs again.
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotTorrevalProgressive::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ----------------------------------------------------------------------------------------------

void VideoSlotTorrevalProgressive::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The shared line rule (WalkLine: the run with wilds standing in, or the leading wilds when they
    // pay more), every win times the cascade's multiplier.
    LineWalk walk = WalkLine(*this, symbols, payTable_, betPerLine_);
    // A line without a win leaves here, before an achievement or a win record can come of it.
    if (walk.count == 0) return;
    if (!inFreeSpins_) {
        // A negative number means that this run of symbols has no achievement. Free spins don't
        // reach this test and so earn none.
        const int achievement = LineWalkAchievement(walk, symbolAchievements_);
        if (achievement >= 0) AwardAchievement(achievement);
    }
    // Multiplied before the clamp, so the limit applies to the amount really paid: a run worth 200
    // at multiplier 3 is recorded as 600.
    walk.amount = ClampToWinAmount(walk.amount * winMultiplier_);
    AddWin(MakeLineWalkRecord(walk, line));
}

void VideoSlotTorrevalProgressive::EvaluateScatters() {
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    // The pay lookup stops at five, while n keeps the real count for the record. The cast comes
    // first so that the product is formed in 64 bits. A pay of 2 with 20 lines at 5 per line gives
    // 2 * 20 * 5 = 200.
    const int64_t amount = static_cast<int64_t>(GetPay(T::SymbolScatter, std::min(n, 5))) * linesPlayed_ * betPerLine_;
    if (amount > 0) {
        // The counts are compared exactly, so five scatters earn the achievement for five and not
        // the one for four as well.
        if (!inFreeSpins_ && n == 4) AwardAchievement(T::FourScattersAchievement);
        if (!inFreeSpins_ && n == 5) AwardAchievement(T::FiveScattersAchievement);
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = n;
        win.symbols = {T::SymbolScatter};
        win.amount = ClampToWinAmount(amount * winMultiplier_);
        win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
    }
    // A temple climb played for the spin on the reels pays with it; one left in the middle pays what
    // it has won so far.
    if (bonusOwed_) {
        // Settling has to come before bonusGameTotal_ is read below, as an interrupted climb has
        // no final total yet.
        if (!bonusRecorded_) SettleBonusForLeaving();
        bonusOwed_ = false;
        WinRecord bonus;
        bonus.kind = WinKindScatterAnywhere;
        bonus.line = -1;
        bonus.count = 0;
        bonus.symbols = {GetBonusGameSymbol()};
        // Unlike the wins above, the bonus is not multiplied by winMultiplier_.
        bonus.amount = ClampToWinAmount(bonusGameTotal_);
        bonus.text = "Bonus Paid:" + FormatMoney(bonus.amount, MoneyFormatUnitsNoSymbol);
        AddWin(bonus);
        if (developerMode_) Platform::LogLine("Dev Mode: Torreval temple bonus paid " + std::to_string(bonus.amount));
        // With the flag and the total both cleared, a further evaluation of the same spin, as
        // after a cascade refill, can't pay the bonus again.
        bonusGameTotal_ = 0;
    }
}

// Evaluates given stops without touching the spin in progress. The owed bonus and the cascade
// multiplier are set aside and put back afterwards; otherwise the total would include them, and
// EvaluateScatters could use up a bonus the player is still owed.
int64_t VideoSlotTorrevalProgressive::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const bool owed = bonusOwed_;
    const int32_t multiplier = winMultiplier_;
    bonusOwed_ = false;
    winMultiplier_ = 1;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    bonusOwed_ = owed;
    winMultiplier_ = multiplier;
    return total;
}

// The cascade multiplier belongs to one spin, so a new spin starts again at 1 with no cascade
// active.
void VideoSlotTorrevalProgressive::OnSpinStarted() {
    shatterWins_.clear();
    shatterActive_ = false;
    winMultiplier_ = 1;
    ResetMultiplierLabels();
}

void VideoSlotTorrevalProgressive::NotifyBetPlaced() {
    // While a cascade is running the reels are evaluated again without a new bet, so the bet is
    // not reported a second time. NotifySpinPlayed holds back the spin count in the same way.
    if (!shatterActive_) VideoSlotMachine::NotifyBetPlaced();
}

void VideoSlotTorrevalProgressive::NotifySpinPlayed() {
    if (!shatterActive_) VideoSlotMachine::NotifySpinPlayed();
}

bool VideoSlotTorrevalProgressive::PlayOwedFeatureAtOnce() {
    // A cascade step under way ends at once (its refill drawn, if not yet, and landed) and the reels
    // are evaluated again; a win there starts the next step once the engine has paid it, until a
    // refill wins nothing.
    if (phase_ == featurePhases_.extraFeature && (featureState_ == ShatterBreaking || featureState_ == ShatterFalling)) {
        // Returning true tells the caller that a feature was handled here; whatever none of these
        // three branches takes goes to the base class.
        PlayCascadeStepAtOnce();
        return true;
    }
    // The scatter select picks as the insta-spin picks (the first scatter) and its mineral fills its
    // meter at once; the engine then evaluates the spin, which opens the temple bonus when the meter
    // is full.
    if (phase_ == featurePhases_.inGameBonus && featureState_ >= SelectPicking && featureState_ <= SelectFilling) {
        // The tests on featureState_ compare ranges, so they rely on the order in which the states
        // are declared. A new state must be placed with that in mind.
        playingAtOnce_ = true;
        // An update can change both the phase and the state, so both are tested again on each
        // pass. The limit of 64 steps ends the loop even if a state stops advancing.
        for (int step = 0; step < 64 && phase_ == featurePhases_.inGameBonus && featureState_ >= SelectPicking &&
                           featureState_ <= SelectFilling;
             ++step)
            UpdateInGameBonusScreen();
        playingAtOnce_ = false;
        return true;
    }
    // The temple bonus before a pick or after its end: played on as the insta-spin plays it.
    if (phase_ == featurePhases_.bonusGame &&
        ((featureState_ >= TempleIntro && featureState_ <= TemplePicking) ||
         (featureState_ >= TempleConsolationShown && featureState_ <= TempleTakeWinShown))) {
        // One update per call here, not a loop as for the scatter select. The flag is on only
        // during the update, so ordinary play afterwards keeps its normal pace.
        playingAtOnce_ = true;
        UpdateBonusGameScreen();
        playingAtOnce_ = false;
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}

// --- sounds -------------------------------------------------------------------------------------------------

void VideoSlotTorrevalProgressive::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= MaxReels) return;
    const int row = FindSymbolRow(reel, T::SymbolScatter);
    // Only rows 1 to rows_ count as visible. A scatter in another row, or none at all, gives no
    // sound and is not counted.
    if (row < 1 || row > rows_) return;
    // The fourth reel needs one counted scatter and the fifth needs two. With fewer, three reels
    // with a scatter are out of reach, so the landing sound and movie are left out.
    if (reel == 3 && featureStopSoundCount_ < 1) return;
    if (reel == 4 && featureStopSoundCount_ < 2) return;
    // The count before this scatter picks the sound, so the third one plays slot 2. The limit of 4
    // stays within the five sounds.
    PlayOwn(scatterSounds_[std::min(featureStopSoundCount_, 4)].get());
    ++featureStopSoundCount_;
    // Reel 2, row 3 gives 2 * 6 + 3 = 15, the cell number used when the landing movies were
    // loaded.
    const int k = reel * 6 + row;
    if (landingMovies_[k]) {
        // Goes back to the first frame, since the movie may have stopped at a later one on an
        // earlier spin.
        landingMovies_[k]->ShowFrame(0);
        landingMovies_[k]->Play(false);
    }
}

std::string VideoSlotTorrevalProgressive::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("TorrevalIntro.ogg");
    case 1:
        return Sound("TorrevalLeverPull.ogg");
    case 2:
        return Sound("TorrevalReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotTorrevalProgressive::GetReelSpinLoopName() {
    return Sound("TorrevalStoryboard.ogg");
}

std::string VideoSlotTorrevalProgressive::GetWildWinSoundName() {
    return Sound("TorrevalWild.ogg");
}

std::string VideoSlotTorrevalProgressive::GetFeatureSymbolSoundName(int symbol) {
    if (IsBonusGameSymbol(symbol) || IsInGameBonusSymbol(symbol)) return Sound("TorrevalBonus.ogg");
    return std::string();
}

// Gives the sound of the highest payline win whose symbol has one. A win of 50 without a sound is
// passed over for a win of 30 that has one, and on equal amounts the first stays because the
// comparison is strict. Free spins get an empty name.
std::string VideoSlotTorrevalProgressive::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    const WinRecord* best = nullptr;
    for (const WinRecord& win : wins_) {
        if (win.kind != WinKindPayline || win.symbols.empty()) continue;
        const int symbol = win.symbols[0];
        if (symbol < 0 || symbol >= T::SymbolCount || !T::SymbolWinSounds[symbol]) continue;
        if (!best || win.amount > best->amount) best = &win;
    }
    if (!best) return std::string();
    const int symbol = best->symbols[0];
    // A side effect inside a getter: when Wild supplies the sound, wildWin_ is cleared, so the
    // call is more than a query.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return Sound(T::SymbolWinSounds[symbol]);
}

void VideoSlotTorrevalProgressive::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // These are the starting values; PlayWinStinger passes the same counter to ChooseWinStinger,
    // which selects from StingerSounds by the win ratio.
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("TorrevalStinger.ogg");
    creditCounter_.loopSoundName = Sound("TorrevalCounterLoop1.ogg");
}

namespace {

const WinStingerSounds& StingerSounds() {
    // Built once, on the first call, and then shared by reference. The values are matched by
    // position, so each loop length has to stay directly behind the loop it belongs to.
    static const WinStingerSounds sounds{Sound("TorrevalLargeJackLoop.ogg"),
                                         477.0,
                                         Sound("TorrevalLargeJackStinger.ogg"),
                                         Sound("TorrevalSmallJackLoop.ogg"),
                                         480.0,
                                         Sound("TorrevalSmallJackStinger.ogg"),
                                         NumberedSoundNames(Sound("TorrevalCounterLoop"), 5),
                                         {Sound("TorrevalStinger.ogg")},
                                         500.0};
    return sounds;
}

} // namespace

void VideoSlotTorrevalProgressive::PlayWinStinger() {
    PlayCounterStinger(CounterStingerOptions{}, [this](int64_t ratio) {
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}

// --- the feature assets ----------------------------------------------------------------------------------------

namespace {

// The number sheets: one row of fifteen glyphs from ',' (", - . / 0..9 :").
constexpr int FontGlyphs = 15;
// One width per glyph, counted from ',': '0' is entry 4 and ':' entry 14. Equal widths keep a
// running number from shifting sideways as its digits change.
constexpr int SmallWidths[FontGlyphs] = {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12};
constexpr int MeterWidths[FontGlyphs] = {18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18};
constexpr int AwardWidths[FontGlyphs] = {48, 48, 48, 48, 48, 48, 48, 48, 48, 48, 48, 48, 48, 48, 48};
constexpr int NumberWidths[FontGlyphs] = {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50};

// Taking the widths as a reference to an array of FontGlyphs makes a table of another length a
// compile error.
std::unique_ptr<VarnixBitmapFont> MakeFont(const std::string& name, const int (&widths)[FontGlyphs]) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage("Slots/Quessaly/Torreval/Fonts/" + name, FontGlyphs, FontGlyphs, ',', widths);
    return font;
}

// A text area over a rectangle of the 1024 x 768 basis, centred both ways.
std::unique_ptr<VarnixTextArea> MakeText(float left, float top, float width, float height, VarnixBitmapFont* font) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(left / 1024.0f, top / 768.0f, width / 1024.0f, height / 768.0f);
    // The font is borrowed, not owned, so it has to outlive the text area.
    text->SetFont(font);
    text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    text->SetText(std::string());
    return text;
}

} // namespace

void VideoSlotTorrevalProgressive::LoadFeatureStep() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, "General");
    };
    const std::string gfx = ImageFolder;
    const std::string bonus = gfx + "Bonus/";
    const std::string files = FileFolder;
    switch (loadProgress_) {
    case 50: {
        // An earlier panel is dropped first, so loading again doesn't leave two. Input stays off
        // until a feature turns it on. The parent gets a bare pointer while group keeps ownership;
        // moving the handler doesn't change its address, so that pointer stays valid.
        auto panel = [this](std::unique_ptr<VarnixInputListener>& group, const char* name) {
            DropChild(group);
            auto handler = std::make_unique<VarnixUserInputHandler>();
            handler->SetName(name);
            handler->SetCallback(this, BonusInputCallback);
            handler->SetInputEnabled(false);
            AddChild(handler.get());
            group = std::move(handler);
        };
        panel(bonusGameInput_, "BonusRoundInputPanel");
        panel(inGameBonusInput_, "OnReelsBonusRoundInputPanel");
        // The fonts must exist before the text areas below, which take their pointers.
        meterFont_ = MakeFont("12X18ProgMeterFont.png", SmallWidths);
        bonusFont_ = MakeFont("18X26MeterFont.png", MeterWidths);
        awardFont_ = MakeFont("48X70AwardScreenFont.png", AwardWidths);
        labelFont_ = MakeFont("50X68NumberFont.png", NumberWidths);
        climbWinText_ = MakeText(60, 147, 120, 26, bonusFont_.get());
        jackpotText_ = MakeText(82, 65, 120, 26, bonusFont_.get());
        // The left edge 272 plus half of 480 is 512, the middle of the 1024 basis, so award
        // amounts are centred across the screen.
        bonusWinText_ = MakeText(272, 313, 480, 70, awardFont_.get());
        jackpotAwardText_ = MakeText(272, 313, 480, 70, awardFont_.get());
        break;
    }
    case 55:
        scatterKingMovie_ = std::make_unique<VarnixBinkVideo>();
        scatterKingMovie_->Open(files + "Gfx/Symbols/ScatterKing.bik", "TORREVALScatterKingBink", true);
        fallMovie_ = std::make_unique<VarnixBinkVideo>();
        fallMovie_->Open(files + "Gfx/Bonus/FallinDownSteps.bik", "TORREVALfALLdOWNSTEPSBink", true);
        templeMovie_ = std::make_unique<VarnixBinkVideo>();
        templeMovie_->Open(files + "Gfx/Bonus/IntoTheTemple.bik", "TORREVALIntoTheTempleBink", true);
        break;
    case 60:
        for (int reel = 0; reel < MaxReels; ++reel) {
            const VarnixPoint at = CellPoint(reel, 2);
            // CellPoint gives fractions of the screen, so they are scaled to the 1024 x 768 basis
            // first. Subtracting 76 and 35, half of 152 and 70, centres the label on the cell: at
            // x = 0.5 it runs from 436 to 588.
            labelTexts_[reel] =
                MakeText(at.x * 1024.0f - 76.0f, at.y * 768.0f - 35.0f, 152.0f, 70.0f, labelFont_.get());
            labels_[reel].SetTextArea(labelTexts_[reel].get());
        }
        for (int kind = 0; kind < T::JackpotKinds; ++kind) {
            const float* r = T::MeterRects[kind];
            jackpotTexts_[kind] = MakeText(r[0], r[1], r[2], r[3], meterFont_.get());
        }
        break;
    case 65:
        for (const char* name : {"MineralSalt.png", "MineralShell.png", "MineralObsidian.png", "MineralGold.png",
                                 "OverlayLeaves.png", "ProgressMeters.png", "ProgressMetersL.png",
                                 "ProgressMetersR.png", "SelectScatter.png", "SelectScatterMO.png"})
            load(gfx + name);
        break;
    case 70:
        // The parrot frames count from 0 to 29, the temple coin frames below from 1 to 28.
        for (int f = 0; f < 30; ++f)
            load(bonus + "ParrotIdleAnim/BonusParrotIdle." + FormatTwoDigits(f) + ".png");
        for (const char* name : {"ClimbToTheTopGray.png", "ClimbToTheTop.png", "TempleProgLabel.png"})
            load(bonus + name);
        break;
    case 75:
        for (int f = 0; f < 30; ++f)
            load(bonus + "ParrotSpeakingAnim/BonusParrotSpeaking." + FormatTwoDigits(f) + ".png");
        break;
    case 80:
        for (int f = 1; f <= 28; ++f)
            load(bonus + "ProgTempleCoinAnim/TempleCoin." + FormatTwoDigits(f) + ".png");
        break;
    case 85:
        // Each item has three pictures, the plain one, Gray and MO, so a new entry in ItemPictures
        // needs all three files.
        for (const char* picture : T::ItemPictures)
            for (const char* variant : {".png", "Gray.png", "MO.png"})
                load(bonus + "SelectionItems/" + picture + variant);
        break;
    case 90:
        // Starts at 2, so there is no picture for a multiplier of 1.
        for (int n = 2; n <= 20; ++n)
            load(bonus + "StepMultipliers/" + std::to_string(n) + "X.png");
        for (int n = 1; n <= 8; ++n) {
            load(bonus + std::to_string(n) + "PositionsGray.png");
            load(bonus + std::to_string(n) + "Positions.png");
        }
        break;
    case 95:
        for (const char* name :
             {"AcceptButton.png", "AcceptButtonMO.png", "AwardScreen.png", "ConsolationAwardScreen.png",
              "ForeGroundGuy.png", "FrontTable.png", "IntroScreen.png", "TorrevalBonusBlurBKG.jpg",
              "TorrevalBonusBKG.jpg", "ProgAwardScreen.png", "SelectAnItem.png", "TempleClimber.png"})
            load(bonus + name);
        // Left to the last step, when the pictures and movies of the earlier steps have been
        // requested.
        SetUpSelectCells(false);
        ClearAllProgressMeters();
        BuildWarningPopup();
        break;
    default:
        break;
    }
}
