/*
 * Runs a five-reel slot whose wins can be doubled by fire rings settled on cells and whose board
 * bonus is paid together with the spin that led to it. Loading is staged through loadProgress_,
 * with the base class taking the early steps and the bonus assets the late ones. Line and scatter
 * evaluation both ask the same ring test for their multipliers, then hand win records to AddWin.
 * The board total in inGameBonusTotal_ has to survive until its win record is built, since scatter
 * evaluation pays it and then clears it. Sound choice works from those same win records and from
 * the counter the base class drives.
 */
#include "machines/edition/Trevasque/VideoSlotTrevasque.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/TieredWinStinger.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotTrevasqueTables;

namespace {

// The name may carry a subfolder, as in "Bonus/TVQBust.ogg", because it is simply appended to the
// folder.
std::string Sound(const std::string& name) {
    return std::string(VideoSlotTrevasque::SoundFolder) + name;
}

} // namespace

VideoSlotTrevasque::VideoSlotTrevasque(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    // Virtual calls made in a constructor resolve to this class, so the table values set here are
    // in place before the paylines, strips and reels are built.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitBoardLayout();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

VideoSlotTrevasque::~VideoSlotTrevasque() = default;

// One remainder in thirteen picks the rarer message, so it shows on about 8% of calls.
std::string VideoSlotTrevasque::GetSpinMessage() {
    return RandomUInt32() % 13 == 1 ? "Trevasques" : "Good Luck";
}

void VideoSlotTrevasque::ResetMachineState() {
    // The base reset goes first so that the values set below are the ones that remain.
    VideoSlotMachine::ResetMachineState();
    bonusState_ = BonusOff;
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    lastCounterLoop_ = -1;
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotTrevasque::LoadStep() {
    // Below 25 the base class does the step and from 50 LoadBonusAssets does. Both branches return
    // before the increment at the end, so moving loadProgress_ on is left to those functions. The
    // steps here run 25, 30, 35, 40, 45 and leave 50 behind them.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadBonusAssets();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        // Without a draw manager the texture is skipped, but the names are still stored and the
        // progress still advances.
        if (draw) draw->LoadTexture(name, "General");
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = "Trevasque/Gfx/Reelplate.jpg";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = std::string("Trevasque/Gfx/Symbols/") + T::SymbolImages[s];
            load(textureNames_[TexSymbolFirst + s]);
        }
        // Bounded twice: by the machine's own page count and by six, whichever is smaller. File
        // names count from 1, so page 0 is Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] =
                "Trevasque/Gfx/Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = "Trevasque/Gfx/LineBetOverlayLEFT.png";
        textureNames_[TexOverlayFirst + 1] = "Trevasque/Gfx/LineBetOverlayRIGHT.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        // The symbol movies are spread over three steps, four, four and three, so that no single
        // call has to open them all.
        for (int s : {T::SymbolAce, T::SymbolAnubis, T::SymbolBonus, T::SymbolCamel})
            LoadSymbolMovie(s);
        break;
    case 35:
        for (int s : {T::SymbolCat, T::SymbolJack, T::SymbolKing, T::SymbolPharaoh})
            LoadSymbolMovie(s);
        break;
    case 40:
        for (int s : {T::SymbolQueen, T::SymbolScatter, T::SymbolWild})
            LoadSymbolMovie(s);
        break;
    case 45:
        animations_[40].LoadFrames("Trevasque/Gfx/ReelPlateLogo", 1, 1, ".png", 1, 12.0f, SpriteAnimationLoop, 0, 0, 0,
                                   1000);
        load(reelFrameImage_);
        break;
    default:
        break;
    }
    // Reached by the default case too, so a progress value without work of its own still moves on
    // instead of stalling the load.
    loadProgress_ += 5;
}

void VideoSlotTrevasque::LoadSymbolMovie(int symbol) {
    // The symbol number indexes the animation slots and both movie tables, so anything out of
    // range must stop here.
    if (symbol < 0 || symbol >= T::SymbolCount) return;
    animations_[symbol].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolMovieFiles[symbol],
                                  std::string("TREVASQUE_SYMBOL_") + T::SymbolMovieNames[symbol] + "_Bink", true, 1, 0,
                                  1000, 0);
}

void VideoSlotTrevasque::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 5; ++n) {
        // Arrays count from 0 and files from 1: n = 0 opens TVQBonusTrig1.ogg and TVQCredits1.ogg.
        triggerSounds_[n] = VarnixSample::OpenEffect(Sound("TVQBonusTrig" + std::to_string(n + 1) + ".ogg"));
        creditsSounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/TVQCredits" + std::to_string(n + 1) + ".ogg"));
    }
    bonusMusic_ = std::make_unique<VarnixSample>();
    // The music is opened as a stream in the music sound group, unlike the short samples around
    // it, which are opened as effects.
    bonusMusic_->OpenStreamString(Sound("TVQBonusMusic.ogg"), SoundGroupMusic);
    bustSound_ = VarnixSample::OpenEffect(Sound("Bonus/TVQBust.ogg"));
    for (int n = 0; n < 3; ++n)
        movesSounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/TVQMoves" + std::to_string(n + 1) + ".ogg"));
    for (int n = 0; n < 7; ++n)
        scarabMoveSounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/TVQScarabMove" + std::to_string(n + 1) + ".ogg"));
    pharaohMoveSound_ = VarnixSample::OpenEffect(Sound("Bonus/TVQPharoahMove.ogg"));
    scarabLandSound_ = VarnixSample::OpenEffect(Sound("Bonus/TVQScarabLand.ogg"));
    // Shared with other machines, so the path does not go through Sound() and its folder prefix.
    mouseOverSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/MouseOver.ogg");
    // The order must match the ring index: ring 0 flies over reel 1 on the left, ring 2 over reel
    // 3 on the right. Ring 0 with n = 0 therefore opens TVQFireRingL1.ogg.
    static const char* const Sides[RingCount] = {"L", "C", "R"};
    for (int r = 0; r < RingCount; ++r) {
        for (int n = 0; n < 3; ++n)
            ringPassSounds_[r][n] =
                VarnixSample::OpenEffect(Sound(std::string("TVQFireRing") + Sides[r] + std::to_string(n + 1) + ".ogg"));
        ringLandSounds_[r] = VarnixSample::OpenEffect(Sound(std::string("TVQFireRingLand") + Sides[r] + ".ogg"));
    }
}

void VideoSlotTrevasque::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // These two arrays have the same type and length, which lets one loop take both; the arrays of
    // other lengths need loops of their own.
    for (auto* group : {&triggerSounds_, &creditsSounds_})
        for (auto& s : *group)
            s.reset();
    for (auto& s : movesSounds_)
        s.reset();
    for (auto& s : scarabMoveSounds_)
        s.reset();
    for (auto& ring : ringPassSounds_)
        for (auto& s : ring)
            s.reset();
    for (auto& s : ringLandSounds_)
        s.reset();
    for (auto* s : {&bonusMusic_, &bustSound_, &pharaohMoveSound_, &scarabLandSound_, &mouseOverSound_})
        s->reset();
}

void VideoSlotTrevasque::PlayOwn(VarnixSample* sample, int volume) {
    // A sample that was not loaded, or was already released, is passed over silently, so callers
    // need no check.
    if (sample) sample->Play(volume);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotTrevasque::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotTrevasque::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The Dream world plays strip set 1 and every other world set 0, so the strips depend on
    // moneyWorld_ at the time of this call.
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotTrevasque::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

bool VideoSlotTrevasque::IsRingLandedAt(int reel, int row) const {
    // Reels count from 0 and the outer two have no ring, so reels 1 to 3 map to rings 0 to 2. A
    // ring still flying to its cell does not count; it must have reached RingLanded.
    if (reel < 1 || reel > RingCount) return false;
    const TrevasqueFireRing& ring = fireRings_[reel - 1];
    return ring.state == RingLanded && ring.landingRow == row;
}

int VideoSlotTrevasque::RingMultiplierOnLine(int line, int length) const {
    if (line < 0 || line >= static_cast<int>(paylines_.size())) return 1;
    int multiplier = 1;
    // Starts at reel 1 because reel 0 has no ring, and stops at the end of the run. With length 3
    // and rings settled on the line at reels 1, 2 and 3, the first two count and the result is 4;
    // the third lies beyond the run.
    for (int reel = 1; reel < std::min(length, T::ReelCount); ++reel)
        if (IsRingLandedAt(reel, paylines_[static_cast<size_t>(line)].rows[reel])) multiplier *= 2;
    return multiplier;
}

void VideoSlotTrevasque::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols, T::ReelCount);
    // Scatters pay by count anywhere on the reels, in EvaluateScatters, so a scatter run must not
    // pay on a line as well.
    if (run.count == 0 || IsScatter(run.symbol)) return;
    // Each pay with the rings settled along its own run.
    const int64_t symbolPay = IsWild(run.symbol) ? 0
                                                 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_ *
                                                       RingMultiplierOnLine(line, run.count);
    // Leading wilds can pay as a shorter run of their own, with only the rings inside it. For
    // wild, wild, king, king, a ring on the line at reel 3 doubles the king pay of four but not
    // the wild pay of two. The rings must be applied before the choice below, as they can change
    // which pay is larger.
    const int64_t wildPay = run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) *
                                                       betPerLine_ * RingMultiplierOnLine(line, run.leadingWilds)
                                                 : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    // A negative result means the walk earns no achievement.
    if (const int achievement = LineWalkAchievement(walk, symbolAchievements_); achievement >= 0)
        AwardAchievement(achievement);
    AddWin(MakeLineWalkRecord(walk, line));
}

void VideoSlotTrevasque::EvaluateScatters() {
    int count = 0;
    int multiplier = 1;
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        // Visible rows start at 1, the same numbering as a ring's landingRow, so the row can be
        // passed straight to the ring test.
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
            if (liveReels_[reel].cells[row].symbol != T::SymbolScatter) continue;
            ++count;
            // Only rings on a scatter cell count, and they multiply together: two such rings make
            // the whole scatter pay four times as large, not just their own share.
            if (IsRingLandedAt(reel, row)) multiplier *= 2;
        }
    }
    // Pay columns are one below the count: 2 scatters read column 1 and 5 read column 4. Counts of
    // 0 and 1 share column 0, and anything above 5 is held at column 4.
    const int index = std::min(count >= 2 ? count - 1 : 0, 4);
    // Scatter pay is scaled by the whole stake, lines times bet per line, where a line win uses
    // the bet per line alone. The cast comes first so the product is worked out in 64 bits.
    const int64_t amount =
        static_cast<int64_t>(payTable_[T::SymbolScatter][index]) * linesPlayed_ * betPerLine_ * multiplier;
    if (amount > 0) {
        if (count == 4) AwardAchievement(20);
        if (count == 5) AwardAchievement(21);
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = count;
        win.symbols = {T::SymbolScatter};
        win.amount = static_cast<int32_t>(amount);
        win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
    }
    // The board bonus played for the spin on the reels pays with it; one left in the middle pays
    // what it has collected, with the rings' multiplier.
    if (bonusOwed_) {
        // The order matters: settling completes the total, clearing the flag keeps a later
        // evaluation from paying it again, and MakeFeatureWin reads inGameBonusTotal_ before it is
        // zeroed.
        SettleBoardBonus();
        bonusOwed_ = 0;
        AddWin(MakeFeatureWin(T::SymbolBonus));
        // Paid: the next trigger shows nothing until its own board collects.
        inGameBonusTotal_ = 0;
    }
}

int64_t VideoSlotTrevasque::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    // Evaluating given stops must not use up a bonus owed to the real spin. With the flag down,
    // EvaluateScatters skips the board payout and leaves its total alone; the flag is put back
    // afterwards.
    const uint8_t owed = bonusOwed_;
    bonusOwed_ = 0;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    bonusOwed_ = owed;
    return total;
}

bool VideoSlotTrevasque::CheckInGameBonusTrigger() {
    const int line = FindBestLine(T::SymbolBonus, false);
    // Three bonus symbols in a run on the best line are enough to trigger, and wilds are kept
    // apart by the choice of symbol and line made above.
    return CountLineRun(T::SymbolBonus, line, false) >= 3;
}

WinRecord VideoSlotTrevasque::MakeFeatureWin(int symbol) {
    WinRecord record;
    // Any other symbol gets an untouched default record.
    if (symbol != T::SymbolBonus) return record;
    record.kind = WinKindPayline;
    // Line and count are worked out again from the reels with the same search as the trigger test,
    // so the triggering symbols must still be showing when this is called.
    record.line = FindBestLine(T::SymbolBonus, false);
    record.count = CountLineRun(T::SymbolBonus, record.line, false);
    record.symbols = {T::SymbolBonus};
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(inGameBonusTotal_)));
    record.text = "Bonus Paid:" + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol);
    return record;
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotTrevasque::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    // The counter equals the reel number only while every earlier reel has sounded, which makes
    // the sounds follow an unbroken run from the left. With bonus symbols on reels 0, 1 and 3, the
    // counter stays at 2 and reel 3 is silent.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) <= 0 || featureStopSoundCount_ != reel ||
        !IsSymbolOnFullPayline(T::SymbolBonus))
        return;
    PlayOwn(triggerSounds_[std::min(featureStopSoundCount_, 4)].get());
    ++featureStopSoundCount_;
}

std::string VideoSlotTrevasque::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("TVQIntro.ogg");
    case 1:
        return Sound("TVQLeverPull.ogg");
    case 2:
        return Sound("TVQReelStop.ogg");
    // An empty name for the other types means this machine supplies no sound of its own.
    default:
        return std::string();
    }
}

std::string VideoSlotTrevasque::GetReelSpinLoopName() {
    return Sound("TVQStoryboard.ogg");
}

std::string VideoSlotTrevasque::GetWildWinSoundName() {
    return Sound("TVQWild.ogg");
}

std::string VideoSlotTrevasque::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("TVQBonus.ogg") : std::string();
}

std::string VideoSlotTrevasque::GetWinSoundName() {
    int64_t best = 0;
    int bestSymbol = -1;
    for (const WinRecord& win : wins_) {
        if (win.symbols.empty()) continue;
        int symbol;
        if (win.kind == WinKindPayline)
            symbol = win.symbols[0];
        else if (win.kind == WinKindScatterAnywhere && win.symbols[0] == T::SymbolScatter)
            symbol = T::SymbolScatter;
        else
            continue;
        // A symbol without a win sound is passed over even if it paid the most, so the sound may
        // belong to a smaller win.
        if (symbol < 0 || symbol >= T::SymbolCount || !T::SymbolWinSounds[symbol]) continue;
        // The strict comparison keeps the earlier of two equal wins and never picks a win of zero.
        if (win.amount > best) {
            best = win.amount;
            bestSymbol = symbol;
        }
    }
    if (bestSymbol < 0) return std::string();
    // This lookup also changes state: choosing the wild's sound clears wildWin_.
    if (bestSymbol == T::SymbolWild) wildWin_ = 0;
    return Sound(T::SymbolWinSounds[bestSymbol]);
}

void VideoSlotTrevasque::ResetCreditCounter() {
    // The base reset runs first so that it cannot overwrite this machine's loop and end sounds.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 444.0;
    creditCounter_.endSoundName = Sound("TVQStinger.ogg");
    creditCounter_.loopSoundName = Sound("TVQCounterLoop1.ogg");
    creditCounter_.playEndSound = true;
}

namespace {

const WinStingerSounds& StingerSounds() {
    // Built once on the first call and then shared by reference, so the names are not put together
    // again for each win.
    static const WinStingerSounds sounds{Sound("TVQLargeJackLoop.ogg"),
                                         413.0,
                                         Sound("TVQLargeJackStinger.ogg"),
                                         Sound("TVQSmallJackLoop.ogg"),
                                         444.0,
                                         Sound("TVQSmallJackStinger.ogg"),
                                         NumberedSoundNames(Sound("TVQCounterLoop"), 3),
                                         {Sound("TVQStinger.ogg")},
                                         444.0};
    return sounds;
}

} // namespace

void VideoSlotTrevasque::PlayWinStinger() {
    PlayCounterStinger({CounterStingerOptions::FreeSpinsChooseTier}, [this](int64_t ratio) {
        // The lambda receives the win ratio from the engine and adds this machine's sound set.
        // lastCounterLoop_ is a member so that it outlasts the call; ResetMachineState sets it to
        // -1.
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}

// --- statistics ------------------------------------------------------------------------------------------

void VideoSlotTrevasque::BeginStatsSession() {
    BeginOneFeatureStatsSessionWithCounters();
}

void VideoSlotTrevasque::EndStatsSession(bool) {
    EndOneFeatureStatsSessionWithTotals();
}

void VideoSlotTrevasque::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

void VideoSlotTrevasque::RecordBonusStats() {
    // The session record's bonus block (count, largest, total), the counter of bonuses (one byte of
    // the record: it stops at 255) and the achievements through the engine's bonus-round record,
    // with the board's total standing in for the bonus-game total.
    const int64_t kept = bonusGameTotal_;
    bonusGameTotal_ = inGameBonusTotal_;
    RecordBonusRoundWithAchievements();
    bonusGameTotal_ = kept;
}
