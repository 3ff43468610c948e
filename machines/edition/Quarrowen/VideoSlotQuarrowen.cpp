/*
 * Drives a five-reel video slot with two features, free spins with respins and a boat bonus, by
 * overriding the hooks of VideoSlotMachine. Most overrides let the base do its part first and then
 * put this machine's tables, sounds and settings on top. Loading advances in steps counted by
 * loadProgress_, and from 50 on it is handed to the feature loader. After a spin the trigger
 * checks decide whether a feature starts, and the line and scatter evaluations add records to the
 * win list. A finished or abandoned boat bonus is marked by bonusOwed_ and paid at the end of the
 * scatter evaluation, so the bonus has to be played before that evaluation runs.
 */
#include "machines/edition/Quarrowen/VideoSlotQuarrowen.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>
#include <limits>

namespace T = VideoSlotQuarrowenTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotQuarrowen::SoundFolder) + name;
}

} // namespace

VideoSlotQuarrowen::VideoSlotQuarrowen(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    // Calls made here reach this class's overrides, because the base part is already built; the
    // base constructor itself could not reach them.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

// Defined here, where the sample, video and text area headers are included, because a unique_ptr
// needs the complete type to delete what it holds.
VideoSlotQuarrowen::~VideoSlotQuarrowen() = default;

void VideoSlotQuarrowen::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildQuarrowenStatsPage(record, lines, r, g, b, a);
}

std::string VideoSlotQuarrowen::GetSpinMessage() {
    // The array's length is SpinMessageCount, so if that constant grows without new entries here,
    // the extra places hold null pointers.
    static const char* const messages[SpinMessageCount] = {"Good Luck",
                                                           "Jackpots, Dead ahead!",
                                                           "There's a storm comin'",
                                                           "Good Luck",
                                                           "Good Luck",
                                                           "Good Luck",
                                                           "Good Luck",
                                                           "Good Luck",
                                                           "Good Luck",
                                                           "Good Luck",
                                                           "Good Luck",
                                                           "Good Luck",
                                                           "Good Luck"};
    return PickSpinMessage(messages);
}

// The base resets first so that the values set below stand. The -1 values mean "none yet":
// lastKeeperSound_ then matches no sound number from 1 to 5, and respinReel_ names no reel to be
// landed.
void VideoSlotQuarrowen::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    featureState_ = FeatureIdle;
    roundPlaysItself_ = false;
    bonusPlaysItself_ = false;
    scatterLandings_ = 0;
    maxLines_ = T::LineCount;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    lastCounterLoop_ = -1;
    lastKeeperSound_ = -1;
    bonusOwed_ = 0;
    bonusRecorded_ = false;
    hitCount_ = 0;
    respinReel_ = -1;
    prizeTags_.clear();
    RandomizeLights();
    ResetMultiplierPops();
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotQuarrowen::LoadStep() {
    // Each call does one step. Below 25 the base class loads, 25 to 45 are handled here in steps
    // of five, and from 50 LoadFeatureStep takes over. The cases match exact values, so the base
    // has to hand over at 25: from 27 the count would run 32, 37, 42, 47, 52 and load nothing of
    // this part.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadFeatureStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Without a draw manager the load is skipped, but the texture names are still recorded and the
    // steps still advance.
    auto load = [draw](const std::string& name) {
        if (draw) draw->LoadTexture(name, "General");
    };
    const std::string gfx = ImageFolder;
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "Reelplate.jpg";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = gfx + "Symbols/" + T::SymbolNames[s] + ".png";
            load(textureNames_[TexSymbolFirst + s]);
        }
        // File numbers start at one: with payChartPages_ at 3, slots 0 to 2 take Page1 to Page3.
        // The limit of 6 holds even if the page count is raised.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] = gfx + "Payglass/Page" + std::to_string(page + 1) + ".jpg";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayLEFT.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayRIGHT.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        for (int s : {T::SymbolBoat, T::SymbolBonus, T::SymbolBuoy})
            LoadSymbolMovie(s);
        break;
    case 35:
        for (int s : {T::SymbolLighthouse, T::SymbolLighthouseKeeper, T::SymbolScatter})
            LoadSymbolMovie(s);
        break;
    case 40:
        for (int s : {T::SymbolTelescope, T::SymbolWild})
            LoadSymbolMovie(s);
        break;
    case 45:
        // One movie for each reel and row, five reels of six rows, at index reel * 6 + row as
        // PlayReelStopSound looks it up. The index in the texture name keeps their textures apart.
        for (int k = 0; k < 30; ++k) {
            landingMovies_[k] = std::make_unique<VarnixBinkVideo>();
            landingMovies_[k]->Open(std::string(FileFolder) + "Gfx/Symbols/BonusBorderEffect.bik",
                                    "BonusTriggerLANDBINK" + std::to_string(k), true);
        }
        animations_[40].LoadFrames(gfx + "Logo", 1, 1, ".png", 1, 12.0f, SpriteAnimationLoop, 0, 0, 0, 0);
        break;
    default:
        break;
    }
    loadProgress_ += 5;
}

// A null entry in SymbolMovieNames marks a symbol without a movie. The two tables have different
// jobs: SymbolNames gives the file name, SymbolMovieNames the texture name.
void VideoSlotQuarrowen::LoadSymbolMovie(int symbol) {
    if (symbol < 0 || symbol >= T::SymbolCount || !T::SymbolMovieNames[symbol]) return;
    animations_[symbol].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolNames[symbol] + ".bik",
                                  std::string("QUARROWEN_SYMBOL_") + T::SymbolMovieNames[symbol] + "_Bink", false,
                                  SpriteAnimationLoop, 0, 1000, 0);
}

void VideoSlotQuarrowen::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    mouseOverSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/MouseOver.ogg");
    buttonPressSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/ButtonPress.ogg");
    // Files are numbered from one, slots from zero: slot 0 holds QRWBonusTrig1.ogg. The same holds
    // for the scatter and credit sounds.
    for (int n = 0; n < 3; ++n)
        bonusLandingSounds_[n] = VarnixSample::OpenEffect(Sound("QRWBonusTrig" + std::to_string(n + 1) + ".ogg"));
    for (int n = 0; n < 5; ++n)
        scatterLandingSounds_[n] = VarnixSample::OpenEffect(Sound("QRWScatterTrig" + std::to_string(n + 1) + ".ogg"));
    lightOffSound_ = VarnixSample::OpenEffect(Sound("FreeSpins/QRWLightOff.ogg"));
    lightOnSound_ = VarnixSample::OpenEffect(Sound("FreeSpins/QRWLightOn.ogg"));
    respinSound_ = VarnixSample::OpenEffect(Sound("FreeSpins/QRWReSpin.ogg"));
    // The bonus music is opened as a stream in the music group, unlike the effects around it.
    bonusMusic_ = std::make_unique<VarnixSample>();
    bonusMusic_->OpenStreamString(Sound("Bonus/QRWBonusMusic.ogg"), SoundGroupMusic);
    for (int n = 0; n < 3; ++n)
        creditsSounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/QRWCredits" + std::to_string(n + 1) + ".ogg"));
    lighthouseLoopSound_ = VarnixSample::OpenEffect(Sound("Bonus/QRWLighthouseLoop.ogg"));
    lighthouseStopSound_ = VarnixSample::OpenEffect(Sound("Bonus/QRWLighthouseStop.ogg"));
    oceanSound_ = VarnixSample::OpenEffect(Sound("Bonus/QRWOceanAmb.ogg"));
    shipSinkSound_ = VarnixSample::OpenEffect(Sound("Bonus/QRWShipSink.ogg"));
    lightBreakSound_ = VarnixSample::OpenEffect(Sound("FreeSpins/QRWLightBreak.ogg"));
    tugBoatSound_ = VarnixSample::OpenEffect(Sound("Bonus/QRWTugBoat.ogg"));
}

// Resetting the pointers frees the samples and leaves null, which PlayOwn accepts. A sound added
// to LoadSounds needs its place here too.
void VideoSlotQuarrowen::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : bonusLandingSounds_)
        s.reset();
    for (auto& s : scatterLandingSounds_)
        s.reset();
    for (auto& s : creditsSounds_)
        s.reset();
    // The list holds addresses because a unique_ptr cannot be copied; the members must all have
    // the same type for the loop to compile.
    for (auto* s : {&mouseOverSound_, &buttonPressSound_, &lightOffSound_, &lightOnSound_, &respinSound_, &bonusMusic_,
                    &lighthouseLoopSound_, &lighthouseStopSound_, &oceanSound_, &shipSinkSound_, &lightBreakSound_,
                    &tugBoatSound_})
        s->reset();
}

// A null sample is passed over, so callers need not check whether the sounds are loaded.
void VideoSlotQuarrowen::PlayOwn(VarnixSample* sample, int volume) {
    if (sample) sample->Play(volume);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotQuarrowen::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotQuarrowen::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Row 1 of the strip sets belongs to DreamWorld; any other value of moneyWorld_ takes row 0.
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotQuarrowen::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotQuarrowen::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

int VideoSlotQuarrowen::GetReelStopDelay(int reel) {
    // On this screen the delay is the same whichever reel is asked about; elsewhere the base class
    // decides.
    if (screen_ == ScreenInGameBonus) return 2000;
    return VideoSlotMachine::GetReelStopDelay(reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotQuarrowen::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // Reads the line from the left and pays the better of two readings: the run of a symbol with
    // wilds filling in, or the leading wilds alone. For Wild, Wild, Boat, Wild, Buoy the first
    // reading is four Boats (run 4) and the second two Wilds (wildRun 2). One record at most is
    // added for a line.
    if (symbols.empty()) return;
    const int n = std::min<int>(static_cast<int>(symbols.size()), T::ReelCount);
    int c = symbols[0];
    int run = 1;
    int wildRun = IsWild(c) ? 1 : 0;
    bool usedWild = IsWild(c);
    for (int i = 1; i < n; ++i) {
        const int s = symbols[static_cast<size_t>(i)];
        if (s == c) {
            ++run;
            // Counts leading wilds only, because c stops being wild as soon as another symbol
            // takes over the run.
            if (IsWild(c)) ++wildRun;
        } else if (IsWild(s) && !IsScatter(c) && !IsBonusGameSymbol(c)) {
            ++run;
            usedWild = true;
        } else if (IsWild(c) && !IsScatter(s) && !IsBonusGameSymbol(s)) {
            // The leading wilds take on the first ordinary symbol after them, so the run goes on
            // instead of starting again. A scatter or bonus symbol ends the run, as wilds do not
            // stand in for those.
            c = s;
            ++run;
        } else {
            break;
        }
    }
    // Scatters pay wherever they land, in EvaluateScatters, so a line that starts with one pays
    // nothing here. A bonus symbol is not turned away: its run is looked up in the pay table,
    // though wilds do not lengthen it.
    if (IsScatter(c)) return;
    // A run still wild at the end has no other symbol, so it is left to wildPay and not counted
    // under both readings.
    const int64_t symbolPay = IsWild(c) ? 0 : static_cast<int64_t>(GetPay(c, run)) * betPerLine_;
    const int64_t wildPay = wildRun >= 1 ? static_cast<int64_t>(GetPay(T::SymbolWild, wildRun)) * betPerLine_ : 0;
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    int64_t amount;
    // On a tie the symbol reading wins. Say the bet is 5 a line, two wilds pay 10 and four of the
    // symbol pay 8: 40 is less than 50, so the record shows two wilds, and its count of 2 also
    // rules out the achievements below.
    if (symbolPay < wildPay) {
        win.count = wildRun;
        win.symbols = {T::SymbolWild};
        amount = wildPay;
    } else if (symbolPay >= 1) {
        win.count = run;
        win.symbols = {c};
        amount = symbolPay;
        if (usedWild) wildWin_ = 1;
    } else {
        return;
    }
    // The light multiplier is worked out from the record, so count, line and symbols must be
    // filled in by now. Multiplying comes before clamping, and the text uses the clamped amount,
    // so the message agrees with the win.
    if (inFreeSpins_) amount *= GetWinLightMultiplier(win);
    win.amount = ClampToWinAmount(amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    const int paying = win.symbols[0];
    const int count = win.count;
    AddWin(win);
    // Five of a kind has its number 8 above that of four: 3 for four means 11 for five. The test
    // for -1 must stay, or a symbol without an achievement would award number 7 for five of a
    // kind.
    if (!inFreeSpins_ && symbolAchievements_[paying] != -1) {
        if (count == 4) AwardAchievement(symbolAchievements_[paying]);
        if (count == 5) AwardAchievement(symbolAchievements_[paying] + 8);
    }
}

void VideoSlotQuarrowen::EvaluateScatters() {
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    // Column i holds the pay for i + 1 scatters, with counts above five treated as five. None or
    // one reads column 0, so that entry has to be 0 for such a spin to pay nothing.
    const int i = n >= 2 ? std::min(n, 5) - 1 : 0;
    // Scatter pays are multiplied by the total bet: a pay of 5 at 2 a line on 25 lines gives 250.
    // The cast comes first so that the whole product is worked out in 64 bits.
    int64_t amount = static_cast<int64_t>(payTable_[T::SymbolScatter][i]) * betPerLine_ * linesPlayed_;
    if (amount > 0) {
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = n;
        win.symbols = {T::SymbolScatter};
        if (inFreeSpins_) amount *= GetWinLightMultiplier(win);
        win.amount = ClampToWinAmount(amount);
        win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
        if (!inFreeSpins_ && n == 4) AwardAchievement(20);
        if (!inFreeSpins_ && n == 5) AwardAchievement(21);
    }
    // The boat bonus played for the spin on the reels pays with it. Leaving in the middle of it pays
    // what the tags have paid and what they still carry.
    if (bonusOwed_) {
        // The flag is cleared at once so that a second evaluation does not pay the bonus again.
        // The total must be set before the round is recorded and the win is made, and the tags may
        // go only afterwards, since those still in flight are part of the total.
        bonusOwed_ = 0;
        bonusGameTotal_ = GetBonusTotalWithTagsInFlight();
        // Left in the middle of the bonus: the round is recorded here, once.
        if (!bonusRecorded_) RecordBonusRound();
        AddWin(MakeFeatureWin(T::SymbolBonus));
        bonusGameTotal_ = 0;
        ClearPrizeTags();
    }
}

int64_t VideoSlotQuarrowen::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    // The owed bonus is hidden while the given stops are evaluated and put back afterwards.
    // Otherwise EvaluateScatters would take its bonus branch, add the bonus to this total and
    // clear the prize tags before the real payment.
    const uint8_t owed = bonusOwed_;
    bonusOwed_ = 0;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    bonusOwed_ = owed;
    return total;
}

// Returns true only when a new round is to start. During free spins a further trigger adds to the
// spins left and returns false, leaving a record with amount 0 whose text tells the player.
bool VideoSlotQuarrowen::CheckFreeSpinsTrigger() {
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    if (n < 3) return false;
    // Three scatters read entry 0, four entry 1, and five or more entry 2; the check above keeps
    // the index from going below zero.
    const int spins = T::FreeSpinAwards[std::min(n, 5) - 3];
    if (!inFreeSpins_) {
        freeSpinsLeft_ = spins;
        // Marks the round to run by itself; OnFreeSpinsEnded takes the mark off again.
        if (Insta()) roundPlaysItself_ = true;
        if (developerMode_) Platform::LogLine("Dev Mode: Quarrowen free spins: " + std::to_string(spins));
        return true;
    }
    freeSpinsLeft_ += spins;
    WinRecord added = MakeFeatureWin(T::SymbolScatter);
    added.amount = 0;
    added.text = "Spins Added:" + std::to_string(spins);
    AddWin(added);
    return false;
}

bool VideoSlotQuarrowen::CheckBonusGameTrigger() {
    const bool triggered = CheckThreeBonusSymbolsInView(*this);
    if (triggered && Insta()) bonusPlaysItself_ = true;
    return triggered;
}

bool VideoSlotQuarrowen::CheckInGameBonusTrigger() {
    // The respin feature needs at least one lighthouse still intact, and exists only within free
    // spins.
    return inFreeSpins_ && CountIntactLighthouses() > 0;
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotQuarrowen::PlayReelStopSound(int reel) {
    // Bonus symbols matter on reels 0, 2 and 4, and a reel sounds only if the earlier ones of the
    // three have theirs. With bonus symbols on reels 2 and 4 but not 0, no bonus sound plays and
    // the scatter test below is reached.
    auto bonusOn = [this](int r) { return CountSymbolOnReel(r, T::SymbolBonus, false) > 0; };
    int landing = -1;
    if (reel == 0 && bonusOn(0))
        landing = 0;
    else if (reel == 2 && bonusOn(2) && bonusOn(0))
        landing = 1;
    else if (reel == 4 && bonusOn(4) && bonusOn(2) && bonusOn(0))
        landing = 2;
    if (landing >= 0) {
        PlayOwn(bonusLandingSounds_[landing].get());
        const int row = FindSymbolRow(reel, T::SymbolBonus);
        // Reel 2, row 1 gives movie 13. The clamp keeps a row outside 0 to 5 within the reel's own
        // six movies, so the highest index is 29.
        const int k = reel * 6 + std::clamp(row, 0, 5);
        if (landingMovies_[k]) {
            // Goes back to the first frame so that a movie that has run before starts over.
            landingMovies_[k]->ShowFrame(0);
            landingMovies_[k]->Play(false);
        }
        // The bonus landing takes precedence: a scatter on the same reel neither sounds nor raises
        // scatterLandings_.
        return;
    }
    if (reel < 0 || reel > 4 || CountSymbolOnReel(reel, T::SymbolScatter, false) == 0) return;
    // The last two reels sound only while three landings can still be reached: reel 3 needs one
    // before it, reel 4 needs two. The count so far also picks the sound, so the first landing
    // plays slot 0 and the next slot 1.
    if (reel <= 2 || scatterLandings_ >= reel - 2) {
        PlayOwn(scatterLandingSounds_[std::min(scatterLandings_, 4)].get());
        ++scatterLandings_;
    }
}

std::string VideoSlotQuarrowen::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("QRWIntro.ogg");
    case 1:
        return Sound("QRWLeverPull.ogg");
    case 2:
        return Sound("QRWReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotQuarrowen::GetReelSpinLoopName() {
    return Sound("QRWStoryboard.ogg");
}

std::string VideoSlotQuarrowen::GetWildWinSoundName() {
    return Sound("QRWWild.ogg");
}

std::string VideoSlotQuarrowen::GetFreeSpinMusicName() {
    return Sound("FreeSpins/QRWSpinMusic.ogg");
}

std::string VideoSlotQuarrowen::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonus) return Sound("QRWBonus.ogg");
    if (symbol == T::SymbolScatter) return Sound("QRWScatter.ogg");
    return std::string();
}

std::string VideoSlotQuarrowen::GetWinSoundName() {
    // Draws a keeper sound from 1 to 5 and repeats the draw while it equals the last one, so the
    // same line is not heard twice running. This happens before the early returns, so calls that
    // end up without a keeper sound also use a random number and change lastKeeperSound_.
    int keeper = 1 + static_cast<int>(RandomUInt32() % 5u);
    while (keeper == lastKeeperSound_)
        keeper = 1 + static_cast<int>(RandomUInt32() % 5u);
    lastKeeperSound_ = keeper;
    if (inFreeSpins_) return std::string();
    const WinRecord* best = nullptr;
    for (const WinRecord& win : wins_) {
        if (win.kind != WinKindPayline || win.symbols.empty()) continue;
        const int symbol = win.symbols[0];
        if (symbol < 0 || symbol >= T::SymbolCount) continue;
        // A symbol without a sound is passed over even if it won more: with 500 on a silent symbol
        // and 200 on one with a sound, the second is chosen. The keeper is let through because its
        // file name is built from the number drawn above.
        if (!T::SymbolWinSounds[symbol] && symbol != T::SymbolLighthouseKeeper) continue;
        // On equal amounts the earlier record in the list stays.
        if (!best || win.amount > best->amount) best = &win;
    }
    if (!best) return std::string();
    const int symbol = best->symbols[0];
    // EvaluateLine sets this mark when a wild helps another symbol to win; it is dropped when the
    // wild's own win is the best and supplies the sound.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    if (symbol == T::SymbolLighthouseKeeper) return Sound("QRWLighthouseKeeper" + std::to_string(keeper) + ".ogg");
    return Sound(T::SymbolWinSounds[symbol]);
}

// The base resets the counter first, so these values must follow it. The loop, its length of 500
// and the end sound appear again in StingerSounds, so a change here usually belongs there too.
void VideoSlotQuarrowen::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("QRWStinger.ogg");
    creditCounter_.loopSoundName = Sound("QRWCounterLoop1.ogg");
}

namespace {

// Built once, on the first call. The values are matched to the fields by position, so swapping the
// large and small jackpot sounds would still compile.
const WinStingerSounds& StingerSounds() {
    static const WinStingerSounds sounds{Sound("QRWLargeJackLoop.ogg"),
                                         674.0,
                                         Sound("QRWLargeJackStinger.ogg"),
                                         Sound("QRWSmallJackLoop.ogg"),
                                         571.0,
                                         Sound("QRWSmallJackStinger.ogg"),
                                         NumberedSoundNames(Sound("QRWCounterLoop"), 3),
                                         {Sound("QRWStinger.ogg")},
                                         500.0};
    return sounds;
}

} // namespace

void VideoSlotQuarrowen::PlayWinStinger() {
    // The shared code calls back with the win's ratio, and the callback sets up the credit counter
    // from this machine's sounds.
    PlayCounterStinger(CounterStingerOptions{}, [this](int64_t ratio) {
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}

// --- statistics ------------------------------------------------------------------------------------------

void VideoSlotQuarrowen::BeginStatsSession() {
    BeginTwoFeatureStatsSessionWithCounters();
}

void VideoSlotQuarrowen::EndStatsSession(bool) {
    EndTwoFeatureStatsSessionWithTotals();
}

// Finishes one pending feature without playing it out on screen and returns true, or returns false
// if there is none.
bool VideoSlotQuarrowen::PlayOwedFeatureAtOnce() {
    // The range test depends on the order of the state enum: a new boat bonus state has to lie
    // between BonusAwaitingSpin and BonusFinished to be caught here.
    if (screen_ == ScreenBonusGame && featureState_ >= BonusAwaitingSpin && featureState_ <= BonusFinished) {
        PlayBonusAtOnce();
        return true;
    }
    // An open choice is settled by keeping the spin as it is, not by starting a respin.
    if (featureState_ == ChoosingRespin) {
        KeepSpin();
        return true;
    }
    if (featureState_ == Respinning) {
        // A reel still turning must be landed before the respin ends, so that there is a result to
        // work with; -1 means no reel is turning.
        if (respinReel_ >= 0) LandReelsNow();
        EndRespin();
        return true;
    }
    return false;
}

void VideoSlotQuarrowen::EvaluateFreeSpinAtOnce() {
    // As the reels' stop in free spins: a retrigger adds its spins first, then a boat bonus the spin
    // starts opens (its screen clears the list, the retrigger's record with it) and is played out;
    // the evaluation at its end pays the spin's wins with the bonus's "Bonus Paid:" record.
    if (CheckFreeSpinsTrigger()) ClearWins();
    // A retrigger returns false in free spins, so its "Spins Added:" record stays in the list
    // unless a bonus starts here and clears it.
    if (CheckBonusGameTrigger()) {
        ClearWins();
        PlayBonusOfFreeSpinAtOnce();
    }
    // Lines come first and scatters second, which makes the owed bonus the last record added.
    EvaluatePaylines();
    EvaluateScatters();
}

void VideoSlotQuarrowen::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

void VideoSlotQuarrowen::OnFreeSpinsEnded() {
    // Taken off here so that the next round does not run by itself unless its own trigger asks for
    // it.
    roundPlaysItself_ = false;
    EndFreeSpinsWithAchievements();
    if (developerMode_) Platform::LogLine("Dev Mode: Quarrowen free spins paid " + std::to_string(freeSpinTotal_));
}
