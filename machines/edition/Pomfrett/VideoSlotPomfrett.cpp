/*
 * Runs the reel side of a five-reel slot with two features: staged loading, tables, win
 * evaluation, sound choice and statistics. Loading passes from the base class to the steps here
 * and then to the feature assets. Evaluation turns the reels into win records, and a paying
 * scatter combination also sends costume pieces whose level multiplies line and scatter wins
 * during free spins. A pick'em leaves its prizes in pickedTotal_ with bonusOwed_ raised, and the
 * scatter evaluation turns them into a single win record. Most methods run the shared base
 * behaviour first and then lay this machine's own values over it.
 */
#include "machines/edition/Pomfrett/VideoSlotPomfrett.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Log.h"

#include <algorithm>
#include <limits>

namespace T = VideoSlotPomfrettTables;

namespace {

// Expects a name relative to the machine's sound folder, with any subfolder and the extension
// included, such as "Pickem/PomfrettSheepAmb.ogg".
std::string Sound(const std::string& name) {
    return std::string(VideoSlotPomfrett::SoundFolder) + name;
}

} // namespace

VideoSlotPomfrett::VideoSlotPomfrett(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : TenFreeSpinsTrigger<VideoSlotMachine>(host, sceneManager, keyboard, mouse) {
    // These virtual calls have to be made from this constructor: while a base constructor runs,
    // the overrides of this class are not reachable yet. The reset comes first because it sets the
    // line count and strip length that describe this machine.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

// Defined here and not in the header because the header only forward-declares the sample, movie,
// font and text classes. Their unique_ptr members need the complete types, which the includes
// above supply, to delete what they own.
VideoSlotPomfrett::~VideoSlotPomfrett() = default;

void VideoSlotPomfrett::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildQuarrowenStatsPage(record, lines, r, g, b, a);
}

std::string VideoSlotPomfrett::GetSpinMessage() {
    // The array length is fixed by SpinMessageCount, so an initialiser with fewer entries would
    // still compile and leave null pointers at the end.
    static const char* const messages[SpinMessageCount] = {
        "Pomfrett",  "Good Luck", "Good Luck", "Good Luck", "Good Luck", "Good Luck", "Good Luck",
        "Good Luck", "Good Luck", "Good Luck", "Good Luck", "Good Luck", "Good Luck"};
    return PickSpinMessage(messages);
}

void VideoSlotPomfrett::ResetMachineState() {
    // The base reset goes first so that the values assigned below are the ones that remain.
    VideoSlotMachine::ResetMachineState();
    featureState_ = FeatureIdle;
    maxLines_ = T::LineCount;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    // -1 stands for no counter loop chosen yet, as 0 could be a real index.
    lastCounterLoop_ = -1;
    // Clearing this drops a pick'em win that has not been paid, so a reset must not come between a
    // pick'em and the evaluation that pays it.
    bonusOwed_ = 0;
    pickemRecorded_ = false;
    pickemPlaysItself_ = false;
    pickedTotal_ = 0;
    pickedSheep_ = -1;
}

int VideoSlotPomfrett::ClampLevel(int level) {
    return std::clamp(level, 0, T::CostumeTopLevel);
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotPomfrett::LoadStep() {
    // The three stages share loadProgress_: below 25 the base class loads, from 25 to 49 the
    // switch below runs, and from 50 on the feature assets load. The base stage has to arrive at
    // exactly 25, since any other value would miss the first case and leave the symbol, pay chart
    // and overlay names unset.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadFeatureAssets();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Without a draw manager nothing is loaded, but the callers still fill in the texture names.
    auto load = [draw](const std::string& name) {
        if (draw) draw->LoadTexture(name, "General");
    };
    const std::string gfx = ImageFolder;
    // Symbol s uses animation slot s, so movies can be found by symbol number. The bonus,
    // free-spin and scatter symbols get false for the flag that the other symbols get true for.
    auto movie = [this](int s) {
        animations_[s].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolMovieFiles[s] + ".bik",
                                 std::string("POMFRETT_SYMBOL_") + T::SymbolMovieIds[s] + "_Bink",
                                 !(s == T::SymbolBonus || s == T::SymbolInGameBonus || s == T::SymbolScatter),
                                 SpriteAnimationLoop, 0, 1000, 0);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "Reelplate.jpg";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolImages[s];
            load(textureNames_[TexSymbolFirst + s]);
        }
        // The second bound keeps the names within six pay chart slots even if payChartPages_ is
        // raised; with the present value of 3 the files Payglass1 to Payglass3 are loaded.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] = gfx + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayLEFT.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayRIGHT.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
    case 35:
    case 40: {
        // Spreads the twelve symbol movies over three steps of four. Progress 35 gives (35 - 30) /
        // 5 * 4 = 4, so symbols 4 to 7 load; progress 40 gives 8 to 11. A change in the symbol
        // count needs a change in these cases too.
        const int first = (loadProgress_ - 30) / 5 * 4;
        for (int s = first; s < first + 4; ++s)
            movie(s);
        break;
    }
    case 45:
        // The logo takes slot 40, well clear of the slots indexed by symbol number.
        animations_[40].LoadFrames(gfx + "Logo", 1, 1, ".png", 1, 12.0f, SpriteAnimationLoop, 0, 0, 0, 0);
        break;
    default:
        break;
    }
    // Also reached from the default case, so a progress value without a case of its own still
    // moves on and loading cannot stall.
    loadProgress_ += 5;
}

void VideoSlotPomfrett::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 3; ++n)
        bonusTrigSounds_[n] = VarnixSample::OpenEffect(Sound("PomfrettBonusTrig" + std::to_string(n + 1) + ".ogg"));
    pickemMusic_ = std::make_unique<VarnixSample>();
    // The music is opened as a stream in the music sound group, unlike the other samples here,
    // which are opened as effects.
    pickemMusic_->OpenStreamString(Sound("PomfrettPickemMusic.ogg"), SoundGroupMusic);
    for (int n = 0; n < 3; ++n)
        spinsTrigSounds_[n] = VarnixSample::OpenEffect(Sound("PomfrettSpinsTrig" + std::to_string(n + 1) + ".ogg"));
    for (int n = 0; n < 5; ++n)
        sheepLandSounds_[n] =
            VarnixSample::OpenEffect(Sound("FreeSpins/PomfrettSheepLand" + std::to_string(n + 1) + ".ogg"));
    for (int n = 0; n < 5; ++n)
        sheepShaveSounds_[n] =
            VarnixSample::OpenEffect(Sound("FreeSpins/PomfrettSheepShave" + std::to_string(n + 1) + ".ogg"));
    sheepAmbience_ = VarnixSample::OpenEffect(Sound("Pickem/PomfrettSheepAmb.ogg"));
    dogIdleSound_ = VarnixSample::OpenEffect(Sound("Pickem/PomfrettSheepDogIdle.ogg"));
    tiptoeSound_ = VarnixSample::OpenEffect(Sound("Pickem/PomfrettWolfTiptoeLoop.ogg"));
    mouseOverSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/MouseOver.ogg");
    buttonPressSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/ButtonPress.ogg");
    for (int n = 0; n < 5; ++n)
        creditsSounds_[n] = VarnixSample::OpenEffect(Sound("Pickem/PomfrettCredits" + std::to_string(n + 1) + ".ogg"));
}

void VideoSlotPomfrett::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto* group : {&bonusTrigSounds_, &spinsTrigSounds_})
        for (auto& s : *group)
            s.reset();
    for (auto* group : {&sheepLandSounds_, &sheepShaveSounds_, &creditsSounds_})
        for (auto& s : *group)
            s.reset();
    // The last five samples in this list are not opened by LoadSounds; they are opened on demand
    // elsewhere. They still have to be released here with the rest.
    for (auto* s : {&pickemMusic_, &sheepAmbience_, &dogIdleSound_, &tiptoeSound_, &mouseOverSound_, &buttonPressSound_,
                    &popUpSound_, &costumeFlySound_, &bellSound_, &grabSound_, &caughtSound_})
        s->reset();
}

void VideoSlotPomfrett::PlayOwn(VarnixSample* sample, int volume) {
    // A sample that has not been opened is passed as null and simply stays silent, so callers need
    // no check.
    if (sample) sample->Play(volume);
}

void VideoSlotPomfrett::ReopenOwn(std::unique_ptr<VarnixSample>& sample, const std::string& path) {
    // The old sample is destroyed before the new one is opened, so the two never exist side by
    // side.
    sample.reset();
    sample = VarnixSample::OpenEffect(path);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotPomfrett::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    // Copied after the base call so that this machine's pays and achievements replace whatever the
    // base class put there.
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotPomfrett::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Index 1 holds the strips for DreamWorld and index 0 those for any other money world, so the
    // strips have to be loaded again after moneyWorld_ changes.
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotPomfrett::LoadFreeSpinReelStrips() {
    // Overwrites the same live strips that LoadReelStrips fills, so the main strips must be loaded
    // again when the free spins are over.
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotPomfrett::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotPomfrett::GetWinMultiplier() const {
    // Level 0 gives 1X and level 5 gives 6X. Outside free spins the costume level has no effect on
    // wins, however high it stands.
    return inFreeSpins_ ? ClampLevel(costumeLevel_) + 1 : 1;
}

void VideoSlotPomfrett::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // A walk with a count of zero means the line pays nothing, and no record is made.
    LineWalk walk = WalkLine(*this, symbols, payTable_, betPerLine_);
    if (walk.count == 0) return;
    // Multiplied in 64 bits and only then clamped to the range of a win record, so a large win is
    // capped instead of wrapping round. The text is built from the clamped amount and so matches
    // what is paid.
    walk.amount = static_cast<int64_t>(walk.amount) * GetWinMultiplier();
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    // Symbol achievements belong to the base game; a negative index means this combination has
    // none.
    if (!inFreeSpins_) {
        const int achievement = LineWalkAchievement(walk, symbolAchievements_);
        if (achievement >= 0) AwardAchievement(achievement);
    }
    AddWin(win);
}

void VideoSlotPomfrett::EvaluateScatters() {
    int count = 0;
    int anchorReel = -1;
    int anchorRow = 1;
    // Visible rows are numbered from 1, so row 0 is left out of the count. The anchor ends up as
    // the topmost scatter of the rightmost reel that shows one, and the costume pieces fly from
    // there.
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row)
            if (IsScatter(liveReels_[r].cells[row].symbol)) {
                ++count;
                if (anchorReel != r) {
                    anchorReel = r;
                    anchorRow = row;
                }
            }
    // Scatters pay on the total bet: a pay of 2 at 1 credit on 25 lines gives 50. The clamp keeps
    // the index valid for a count of 0, whose amount the next test discards, and makes more than
    // five scatters pay as five.
    int64_t amount =
        static_cast<int64_t>(payTable_[T::SymbolScatter][std::clamp(count, 1, 5) - 1]) * betPerLine_ * linesPlayed_;
    if (count >= 3 && amount > 0) {
        amount *= GetWinMultiplier();
        if (!inFreeSpins_ && count == 4) AwardAchievement(20);
        if (!inFreeSpins_ && count == 5) AwardAchievement(21);
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = count;
        win.symbols = {T::SymbolScatter};
        win.amount = ClampToWinAmount(amount);
        win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
        // Costume pieces: never more than would take the wolf past level 5, counting the pieces
        // still on their way.
        if (!evaluatingStopsOnly_) {
            const int inFlight = CountFlightsInFlight();
            // The room left is the top level less the current level and the pieces already flying.
            // With level 3, one piece in flight and five scatters, the minimum of 3 and 5 - 3 - 1
            // = 1 starts a single piece.
            const int pieces = std::max(0, std::min(count - 2, T::CostumeTopLevel - costumeLevel_ - inFlight));
            const VarnixPoint at = layout_.cellCentres[anchorReel][anchorRow];
            for (int k = 0; k < pieces; ++k)
                StartCostumeFlight(at.x, at.y, costumeLevel_ + inFlight + k, k * T::CostumePieceDelayMs);
            // The insta-spin does not wait for the flights, so the new level already counts for
            // the next evaluation.
            if (pieces > 0 && Insta()) LandCostumeFlights();
        }
    }
    // The pick'em played for the spin on the reels pays with it, once.
    if (bonusOwed_) {
        // The flag is cleared before the payment, so evaluating the same reels again cannot pay
        // the pick'em twice. bonusGameTotal_ carries the amount only while the record is made and
        // logged. The costume multiplier is not applied to it.
        bonusOwed_ = 0;
        bonusGameTotal_ = pickedTotal_;
        // A round that already went into the statistics when its end box was closed is not counted
        // a second time.
        if (!pickemRecorded_) RecordPickemRound();
        AddWin(MakeFeatureWin(T::SymbolBonus));
        if (developerMode_) Platform::LogLine("Dev Mode: Pomfrett pick'em paid " + std::to_string(bonusGameTotal_));
        bonusGameTotal_ = 0;
        pickedTotal_ = 0;
        prizeTexts_.clear();
    }
}

int64_t VideoSlotPomfrett::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    // The base evaluation reaches EvaluateScatters, which would pay a waiting pick'em into this
    // total and use it up. The flag is therefore hidden for the duration and put back afterwards,
    // while evaluatingStopsOnly_ keeps costume pieces from starting.
    const uint8_t owed = bonusOwed_;
    bonusOwed_ = 0;
    evaluatingStopsOnly_ = true;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    evaluatingStopsOnly_ = false;
    bonusOwed_ = owed;
    return total;
}

bool VideoSlotPomfrett::CheckFreeSpinsTrigger() {
    const bool triggered = TenFreeSpinsTrigger<VideoSlotMachine>::CheckFreeSpinsTrigger();
    if (triggered && developerMode_) Platform::LogLine("Dev Mode: Pomfrett free spins triggered");
    return triggered;
}

bool VideoSlotPomfrett::CheckBonusGameTrigger() {
    const bool triggered = CheckThreeBonusSymbolsInView(*this);
    // Remembered per round, so a pick'em triggered by the insta-spin goes on playing itself even
    // if the insta-spin is switched off before it ends.
    if (triggered && Insta()) pickemPlaysItself_ = true;
    return triggered;
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotPomfrett::StartLandingMovie(std::unique_ptr<VarnixBinkVideo> (&movies)[30], int reel, int symbol) {
    const int row = FindSymbolRow(reel, symbol);
    // The 30 movies are laid out as five reels of six rows, so reel 2, row 3 is slot 15. Clamping
    // the row keeps the index inside its reel's block.
    const int k = reel * 6 + std::clamp(row, 0, 5);
    if (movies[k]) {
        // Rewinding first makes a movie that has played before start from its beginning.
        movies[k]->ShowFrame(0);
        movies[k]->Play(false);
    }
}

void VideoSlotPomfrett::PlayReelStopSound(int reel) {
    // Each stop looks back at the earlier reels as well, so a trigger sound plays only while the
    // feature can still be completed. Free-spin symbols matter on reels 0, 2 and 4, bonus symbols
    // on reels 0, 1 and 2, and reel 3 therefore has no case.
    auto on = [this](int r, int symbol) { return CountSymbolOnReel(r, symbol, false) > 0; };
    const int spins = T::SymbolInGameBonus;
    const int bonus = T::SymbolBonus;
    switch (reel) {
    case 0:
        if (on(0, spins)) {
            PlayOwn(spinsTrigSounds_[0].get());
            StartLandingMovie(freeSpinLandingMovies_, 0, spins);
        } else if (on(0, bonus)) {
            PlayOwn(bonusTrigSounds_[0].get());
            StartLandingMovie(bonusLandingMovies_, 0, bonus);
        }
        break;
    case 1:
        if (on(0, bonus) && on(1, bonus)) {
            PlayOwn(bonusTrigSounds_[1].get());
            StartLandingMovie(bonusLandingMovies_, 1, bonus);
        }
        break;
    case 2:
        // The free-spin symbols are tested first, so a stop that advances both features plays only
        // the free-spin sound and movie.
        if (on(0, spins) && on(2, spins)) {
            PlayOwn(spinsTrigSounds_[1].get());
            StartLandingMovie(freeSpinLandingMovies_, 2, spins);
        } else if (on(0, bonus) && on(1, bonus) && on(2, bonus)) {
            PlayOwn(bonusTrigSounds_[2].get());
            StartLandingMovie(bonusLandingMovies_, 2, bonus);
        }
        break;
    case 4:
        if (on(0, spins) && on(2, spins) && on(4, spins)) {
            PlayOwn(spinsTrigSounds_[2].get());
            StartLandingMovie(freeSpinLandingMovies_, 4, spins);
        }
        break;
    default:
        break;
    }
}

std::string VideoSlotPomfrett::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("PomfrettIntro.ogg");
    case 1:
        return Sound("PomfrettLeverPull.ogg");
    case 2:
        return Sound("PomfrettReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotPomfrett::GetReelSpinLoopName() {
    return Sound("PomfrettStoryboard.ogg");
}

std::string VideoSlotPomfrett::GetWildWinSoundName() {
    return Sound("PomfrettWild.ogg");
}

std::string VideoSlotPomfrett::GetFreeSpinMusicName() {
    return Sound("PomfrettSpinMusic.ogg");
}

std::string VideoSlotPomfrett::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonus) return Sound("PomfrettBonus.ogg");
    if (symbol == T::SymbolInGameBonus) return Sound("PomfrettInGameBonus.ogg");
    return std::string();
}

std::string VideoSlotPomfrett::GetWinSoundName() {
    // No win sound is named during free spins, whatever was won.
    if (inFreeSpins_) return std::string();
    // The filter reads symbols[0] of every record it is given before testing the kind, so each
    // record needs at least one symbol. Line wins whose symbol has no sound are passed over; the
    // scatter's entry is not tested and has to be present in the table.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int symbol = win.symbols[0];
        return (win.kind == WinKindPayline && symbol >= 0 && symbol < T::SymbolCount && T::SymbolWinSounds[symbol]) ||
               (win.kind == WinKindScatterAnywhere && symbol == T::SymbolScatter);
    });
    if (!best) return std::string();
    const int symbol = best->symbols[0];
    // A wild line chosen here also clears wildWin_, so this method changes state and is not a
    // plain query.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return Sound(T::SymbolWinSounds[symbol]);
}

void VideoSlotPomfrett::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // Set after the base reset, which would otherwise have the last word on the counter's sounds.
    creditCounter_.endSoundName = Sound("PomfrettStinger.ogg");
    creditCounter_.playEndSound = true;
    creditCounter_.loopLength = 325.0;
    creditCounter_.loopSoundName = Sound("PomfrettCounterLoop1.ogg");
}

namespace {

const WinStingerSounds& StingerSounds() {
    // Built once, on the first call, and then shared by reference, so the names are not put
    // together again for each win.
    static const WinStingerSounds sounds{Sound("PomfrettLargeJackLoop.ogg"),
                                         500.0,
                                         Sound("PomfrettLargeJackStinger.ogg"),
                                         Sound("PomfrettSmallJackLoop.ogg"),
                                         571.0,
                                         Sound("PomfrettSmallJackStinger.ogg"),
                                         NumberedSoundNames(Sound("PomfrettCounterLoop"), 6),
                                         {Sound("PomfrettStinger.ogg")},
                                         325.0};
    return sounds;
}

} // namespace

void VideoSlotPomfrett::PlayWinStinger() {
    PlayCounterStinger(CounterStingerOptions{}, [this](int64_t ratio) {
        // lastCounterLoop_ is a member so that the loop choice carries over from one win to the
        // next.
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}

// --- statistics ------------------------------------------------------------------------------------------

void VideoSlotPomfrett::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotPomfrett::EndStatsSession(bool) {
    EndTwoFeatureStatsSessionWithTotals();
}

void VideoSlotPomfrett::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

void VideoSlotPomfrett::OnFreeSpinsEnded() {
    // The threshold passed here is the size in credits at which a free-spin round counts as a big
    // one for the achievements.
    EndFreeSpinsWithAchievements(T::BigFreeSpinRoundCredits);
    if (developerMode_) Platform::LogLine("Dev Mode: Pomfrett free spins paid " + std::to_string(freeSpinTotal_));
}
