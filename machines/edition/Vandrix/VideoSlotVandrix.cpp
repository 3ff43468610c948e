/*
 * Prepares the chess machine's tables, pictures, movies and sounds, prices a landed spin and keeps
 * the bonus statistics. Loading advances through loadProgress_: the base class takes the first
 * part, LoadStep the middle and LoadBonusStep the rest. For pricing, EvaluatePaylines applies the
 * wild frame to a copy of each line's symbols and hands it to EvaluateLine, while EvaluateScatters
 * adds the scatter pay and a bonus total still owed. Both put their records in through AddWin, and
 * GetWinSoundName later picks a sound from wins_. The bonus code shares bonusTotal_, bonusOwed_
 * and bonusMultiplier_ with the pricing and the statistics.
 */
#include "machines/edition/Vandrix/VideoSlotVandrix.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixByteMap.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/TieredWinStinger.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotVandrixTables;

namespace {

// Names without a folder of their own go through here; files shared between machines are opened by
// their full relative path instead.
std::string Sound(const std::string& name) {
    return std::string(VideoSlotVandrix::SoundFolder) + name;
}

} // namespace

VideoSlotVandrix::VideoSlotVandrix(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    // Virtual calls made in this constructor run this class's overrides, not those of a further
    // derived class, because such a part does not exist yet.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitBonusLayout();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

// Defined here rather than in the header because the unique_ptr members hold types the header only
// forward declares; their destructors need the full types included above.
VideoSlotVandrix::~VideoSlotVandrix() = default;

std::string VideoSlotVandrix::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// The base reset runs first so that the values set below it are the ones that remain. It also
// makes the entry overlay and both exit images fully transparent.
void VideoSlotVandrix::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    bonusState_ = BonusEntryWait;
    maxLines_ = T::LineCount;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    lastCounterLoop_ = -1;
    entryOverlay_.SetAlpha(0.0f);
    exitImages_[0].SetAlpha(0.0f);
    exitImages_[1].SetAlpha(0.0f);
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotVandrix::LoadStep() {
    // Each call does one slice of the loading. The base class handles progress below 25, this
    // method the values 25, 30, 35, 40 and 45, and LoadBonusStep everything from 50 on.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadBonusStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        // Without a draw manager the texture names are still recorded, but no texture is loaded.
        if (draw) draw->LoadTexture(name, "General");
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = "Vandrix/Gfx/Reelplate.jpg";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = std::string("Vandrix/Gfx/Symbols/") + T::SymbolImages[s];
            load(textureNames_[TexSymbolFirst + s]);
        }
        // The limit of 6 bounds the texture name places used from TexPayChartFirst on, whatever
        // payChartPages_ holds. With the 3 pages set in ResetMachineState this loads Payglass1.jpg
        // to Payglass3.jpg.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] =
                "Vandrix/Gfx/Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = "Vandrix/Gfx/LineBetOverlayL.png";
        textureNames_[TexOverlayFirst + 1] = "Vandrix/Gfx/LineBetOverlayR.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        LoadSymbolMovie(T::SymbolBishop);
        LoadSymbolMovie(T::SymbolBonus);
        break;
    case 35:
        for (int s : {T::SymbolKing, T::SymbolKnight, T::SymbolPawn, T::SymbolQueen})
            LoadSymbolMovie(s);
        break;
    case 40:
        for (int s : {T::SymbolRook, T::SymbolScatter, T::SymbolWild})
            LoadSymbolMovie(s);
        break;
    case 45:
        // The logo and teasers use animation places 40 to 42, apart from the symbol movies, which
        // use the symbol's own number as their place.
        animations_[40].LoadVideo(std::string(FileFolder) + "Gfx/LogoAnim.bik", "VANDRIXgamelogobink", true, 1, 0, 1000,
                                  0);
        // The teasers beside the logo: frames 1 and 2 taking turns, and frame 3 on its own.
        animations_[41].LoadFrames(TeaserPrefix, 1, 1, ".png", 2, TeaserFramesPerSecond, SpriteAnimationLoop, 0, 0, 0,
                                   0);
        animations_[42].LoadFrames(TeaserPrefix, 3, 1, ".png", 1, TeaserFramesPerSecond, SpriteAnimationLoop, 0, 0, 0,
                                   0);
        // These two movies are owned here, while the frame's image receives plain pointers to them
        // in EvaluatePaylines, so they must outlive their use by that image.
        wildOverlayMovie_ = std::make_unique<VarnixBinkVideo>();
        wildOverlayMovie_->Open(std::string(FileFolder) + "Gfx/Symbols/SpecialWildFrame.bik", "VANDRIXWildOverlaybink",
                                true);
        wildFiveOverlayMovie_ = std::make_unique<VarnixBinkVideo>();
        wildFiveOverlayMovie_->Open(std::string(FileFolder) + "Gfx/Symbols/SpecialWild5XFrame.bik",
                                    "VANDRIXWild5xOverlaybink", true);
        // The board's hit map, in which the colour under a point identifies a square: red 255 -
        // index, so square 3 has red 252.
        colourMap_ = std::make_unique<VarnixByteMap>();
        colourMap_->Load(ColourMapName, true);
        break;
    default:
        break;
    }
    // Progress moves on even when no case matched, so an unexpected value below 50 cannot stall
    // the loading. After the case for 45 it reaches 50, and the next call goes to LoadBonusStep.
    loadProgress_ += 5;
}

void VideoSlotVandrix::LoadSymbolMovie(int symbol) {
    // A symbol without a movie has a null entry in the file table and is skipped, as is a number
    // outside the table.
    if (symbol < 0 || symbol >= T::SymbolCount || !T::SymbolMovieFiles[symbol]) return;
    animations_[symbol].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolMovieFiles[symbol],
                                  std::string("VANDRIX_SYMBOL_") + T::SymbolMovieNames[symbol] + "_Bink", false, 1, 0,
                                  1000, 0);
}

void VideoSlotVandrix::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 3; ++n) {
        // The arrays count from 0 and the files from 1, so bonusTriggerSounds_[0] holds
        // VDXBonusTrig1.ogg.
        bonusTriggerSounds_[n] = VarnixSample::OpenEffect(Sound("VDXBonusTrig" + std::to_string(n + 1) + ".ogg"));
        pickSounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/VDXPicks" + std::to_string(n + 1) + ".ogg"));
        dropSounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/VDXPieceDrop" + std::to_string(n + 1) + ".ogg"));
    }
    bonusMusic_ = std::make_unique<VarnixSample>();
    // The music is opened as a stream in the music group, unlike the short effects around it.
    bonusMusic_->OpenStreamString(Sound("VDXBonusMusic.ogg"), SoundGroupMusic);
    for (int n = 0; n < 5; ++n)
        creditsSounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/VDXCredits" + std::to_string(n + 1) + ".ogg"));
    for (int n = 0; n < 6; ++n)
        placeSounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/VDXPieceAppear" + std::to_string(n + 1) + ".ogg"));
    kingDropSound_ = VarnixSample::OpenEffect(Sound("Bonus/VDXKingDrop.ogg"));
    moveSound_ = VarnixSample::OpenEffect(Sound("Bonus/VDXMovePiece.ogg"));
    squareSound_ = VarnixSample::OpenEffect(Sound("Bonus/VDXSquareDisappear.ogg"));
    transitionSound_ = VarnixSample::OpenEffect(Sound("Bonus/VDXTransition.ogg"));
    mouseOverSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/MouseOver.ogg");
    buttonPressSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/ButtonPress.ogg");
}

void VideoSlotVandrix::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : bonusTriggerSounds_)
        s.reset();
    for (auto& s : pickSounds_)
        s.reset();
    for (auto& s : dropSounds_)
        s.reset();
    for (auto& s : creditsSounds_)
        s.reset();
    for (auto& s : placeSounds_)
        s.reset();
    // The list holds addresses because a unique_ptr cannot be copied into an initializer list.
    for (auto* s : {&bonusMusic_, &kingDropSound_, &moveSound_, &squareSound_, &transitionSound_, &mouseOverSound_,
                    &buttonPressSound_})
        s->reset();
}

// A null sample is silently ignored, so callers may pass a sound that was not loaded or has been
// released.
void VideoSlotVandrix::PlayOwn(VarnixSample* sample, int volume) {
    if (sample) sample->Play(volume);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotVandrix::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotVandrix::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    // The length is set together with the strips it describes. The strip set depends on the money
    // world: index 1 for DreamWorld, index 0 otherwise.
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotVandrix::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotVandrix::EvaluatePaylines() {
    // Never reads past the paylines that exist, even if more lines are played.
    const int lines = std::min<int>(linesPlayed_, static_cast<int>(paylines_.size()));
    std::vector<int32_t> symbols(static_cast<size_t>(T::ReelCount));
    // A walk cut short (the reels landed at once) counts where it ends.
    const FrameCell frame = wildFramePath_.empty() ? wildFrameCell_ : wildFramePath_.back();
    for (int line = 0; line < lines; ++line) {
        for (int reel = 0; reel < T::ReelCount; ++reel) {
            // The clamp keeps the row inside the reel's cells. The same row numbering is used for
            // the frame's cell, so the two can be compared directly.
            const int row = std::clamp<int32_t>(paylines_[line].rows[reel], 0, CellsPerReel - 1);
            // The symbol is copied and the change below touches only the copy. The reels keep
            // their real symbols, so scatter and Bonus counts are unaffected by the frame.
            int symbol = liveReels_[reel].cells[row].symbol;
            // The frame turns a Wild into the five-times wild and an ordinary symbol into a Wild,
            // but leaves Scatter and Bonus alone. With the frame on reel 2, row 1 over a Pawn,
            // each played line through that cell sees a Wild there. The overlay movie is switched
            // here too, so it changes only when a played line crosses the frame.
            if (wildFrameOn_ && reel == frame.reel && row == frame.row) {
                if (symbol == T::SymbolWild) {
                    symbol = T::SymbolWildFive;
                    wildFrameImage_.SetBinkVideo(wildFiveOverlayMovie_.get());
                } else if (symbol != T::SymbolScatter && symbol != T::SymbolBonus) {
                    symbol = T::SymbolWild;
                    wildFrameImage_.SetBinkVideo(wildOverlayMovie_.get());
                }
            }
            symbols[static_cast<size_t>(reel)] = symbol;
        }
        EvaluateLine(symbols, line);
    }
}

// Prices one line from symbols already changed by the wild frame. It works out two pays, one for
// the line's symbol and one for the wilds that lead the run, and lets ChooseLinePay settle which
// is recorded. Scatters are left to EvaluateScatters.
void VideoSlotVandrix::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols, T::ReelCount);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    // A five-times wild anywhere in the run multiplies both pays by five.
    bool usedWild = false;
    bool five = false;
    // Looks only at the cells of the run, so a wild further along the line neither multiplies the
    // pay nor counts as having helped.
    for (int i = 0; i < run.count; ++i) {
        const int32_t s = symbols[static_cast<size_t>(i)];
        usedWild = usedWild || IsWild(s);
        five = five || s == T::SymbolWildFive;
    }
    const int factor = five ? 5 : 1;
    // A run made of wilds has no separate line symbol, so its symbol pay is 0 and the wild pay
    // alone counts. Otherwise, a table pay of 20 at 2 per line gives 40, or 200 with a five-times
    // wild. The widening to 64 bits comes before the multiplication.
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_ * factor;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ * factor : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    // An equal wild pay also counts as a win of the line symbol here.
    if (wildPay <= symbolPay && usedWild) wildWin_ = 1; // the line symbol paid, with a wild's help
    AddWin(MakeLineWalkRecord(walk, line));
    if (inFreeSpins_) return;
    if (const int achievement = LineWalkAchievement(walk, symbolAchievements_); achievement >= 0)
        AwardAchievement(achievement);
}

void VideoSlotVandrix::EvaluateScatters() {
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    // The table column is the count less one: 3 scatters read column 2 and 5 read column 4. Counts
    // of 0 and 1 both read column 0, and the upper limit keeps a larger count inside the row.
    const int i = std::min(n >= 2 ? n - 1 : 0, 4);
    // Scatters pay on the whole stake rather than on one line: 25 lines at 2 per line multiply the
    // table value by 50.
    const int64_t amount = static_cast<int64_t>(payTable_[T::SymbolScatter][i]) * linesPlayed_ * betPerLine_;
    if (amount > 0) {
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        // A scatter win belongs to no payline, which -1 marks.
        win.line = -1;
        win.count = n;
        win.symbols = {T::SymbolScatter};
        win.amount = static_cast<int32_t>(amount);
        win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
        if (!inFreeSpins_ && n == 4) AwardAchievement(20);
        if (!inFreeSpins_ && n == 5) AwardAchievement(21);
    }
    // The bonus game played for the spin on the reels pays with it (also when the player leaves in
    // the middle of it: what the pieces have paid so far).
    if (bonusOwed_) {
        // The flag is cleared first so that the bonus is paid once. The feature record takes its
        // amount from bonusGameTotal_, which is therefore filled just before the call and emptied
        // right after it.
        bonusOwed_ = 0;
        bonusGameTotal_ = bonusTotal_;
        AddWin(MakeFeatureWin(T::SymbolBonus));
        bonusGameTotal_ = 0;
    }
}

// EvaluateScatters would pay and clear an owed bonus, so the flag is lowered for this calculation
// and put back afterwards. Without that, pricing a set of stops would include the bonus and lose
// the claim to it.
int64_t VideoSlotVandrix::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const uint8_t owed = bonusOwed_;
    bonusOwed_ = 0;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    bonusOwed_ = owed;
    return total;
}

bool VideoSlotVandrix::CheckBonusGameTrigger() {
    return CheckThreeBonusSymbolsInView(*this);
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotVandrix::PlayReelStopSound(int reel) {
    // The three sounds build up over reels 0, 2 and 4, and each needs the Bonus symbol on the
    // earlier ones as well. With Bonus on reels 0 and 4 but not on 2, only the first sound plays.
    auto shows = [this](int r) { return CountSymbolOnReel(r, T::SymbolBonus, false) > 0; };
    if (reel == 0 && shows(0)) {
        PlayOwn(bonusTriggerSounds_[0].get());
    } else if (reel == 2 && shows(2) && shows(0)) {
        PlayOwn(bonusTriggerSounds_[1].get());
    } else if (reel == 4 && shows(4) && shows(2) && shows(0)) {
        PlayOwn(bonusTriggerSounds_[2].get());
    }
}

std::string VideoSlotVandrix::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("VDXIntro.ogg");
    case 1:
        return Sound("VDXLeverPull.ogg");
    case 2:
        return Sound("VDXReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotVandrix::GetReelSpinLoopName() {
    return Sound("VDXStoryboard.ogg");
}

std::string VideoSlotVandrix::GetWildWinSoundName() {
    return Sound("VDXWild.ogg");
}

std::string VideoSlotVandrix::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("VDXBonus.ogg") : std::string();
}

// Chooses the sound of the largest line or scatter win that has one; an empty name means no sound.
// On equal amounts the earlier record stays. The call can also change wildWin_, so it is more than
// a plain query.
std::string VideoSlotVandrix::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    const WinRecord* best = nullptr;
    int bestSymbol = -1;
    for (const WinRecord& win : wins_) {
        int symbol;
        if (win.kind == WinKindPayline && !win.symbols.empty())
            symbol = win.symbols[0];
        else if (win.kind == WinKindScatterAnywhere)
            symbol = T::SymbolScatter;
        else
            continue;
        // Wins without a sound drop out before the amounts are compared, so a larger silent win
        // does not mute a smaller one that has a sound.
        if (symbol < 0 || symbol >= T::SymbolCount || !T::SymbolWinSounds[symbol]) continue;
        if (!best || win.amount > best->amount) {
            best = &win;
            bestSymbol = symbol;
        }
    }
    if (!best) return std::string();
    // The Wild's own win sound is used, so the mark EvaluateLine sets for a wild that helped
    // another symbol is withdrawn.
    if (bestSymbol == T::SymbolWild) wildWin_ = 0;
    return Sound(T::SymbolWinSounds[bestSymbol]);
}

void VideoSlotVandrix::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.endSoundName = Sound("VDXStinger.ogg");
    creditCounter_.loopSoundName = Sound("VDXCounterLoop1.ogg");
    // This length belongs to the VDXCounterLoop sounds and appears again in StingerSounds; change
    // both together if those files change.
    creditCounter_.loopLength = 555.0;
    creditCounter_.playEndSound = true;
}

namespace {

// Built once, on the first call, and then returned by reference. The values are matched to the
// fields by position, so their order must follow WinStingerSounds.
const WinStingerSounds& StingerSounds() {
    static const WinStingerSounds sounds{Sound("VDXLargeJackLoop.ogg"),
                                         441.0,
                                         Sound("VDXLargeJackStinger.ogg"),
                                         Sound("VDXSmallJackLoop.ogg"),
                                         447.0,
                                         Sound("VDXSmallJackStinger.ogg"),
                                         NumberedSoundNames(Sound("VDXCounterLoop"), 4),
                                         {Sound("VDXStinger.ogg")},
                                         555.0};
    return sounds;
}

} // namespace

void VideoSlotVandrix::PlayWinStinger() {
    // The callback receives the win ratio and picks the sounds for it. lastCounterLoop_ lives in
    // the machine, not in the callback, so it persists from one win to the next.
    PlayCounterStinger(CounterStingerOptions{}, [this](int64_t ratio) {
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}

// --- statistics ------------------------------------------------------------------------------------------

void VideoSlotVandrix::BeginStatsSession() {
    BeginOneFeatureStatsSessionWithCounters();
}

// The leaving flag is ignored: the session ends the same way in either case.
void VideoSlotVandrix::EndStatsSession(bool) {
    EndOneFeatureStatsSessionWithTotals();
}

void VideoSlotVandrix::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

void VideoSlotVandrix::RecordBonusStats() {
    // The session record's bonus block, the window, the counter of bonus games (one byte of the
    // record: it stops at 255) and the achievements of the bonus.
    bonusGameTotal_ = bonusTotal_;
    // The recording call takes no amount, so the board's total is placed in bonusGameTotal_ around
    // it and removed again. The payment itself happens in EvaluateScatters.
    RecordBonusRoundAndShowStats();
    bonusGameTotal_ = 0;
    if (bonusRounds_ < 255) ++bonusRounds_;
    // Tested after the count has gone up, so the tenth game itself qualifies. Later games pass the
    // test again, and from the 25th on both awards are requested each time.
    if (bonusRounds_ >= 10) AwardAchievement(22);
    if (bonusRounds_ >= 25) AwardAchievement(23);
    // A multiplier of 5 is not enough; 6 is the first that qualifies.
    if (bonusMultiplier_ > 5) AwardAchievement(24);
    // Comes after the counter and the awards so that the copied progress includes this bonus game.
    CopyProgressToSession();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Vandrix bonus paid " + std::to_string(bonusTotal_) + " at multiplier " +
                          std::to_string(bonusMultiplier_));
}
