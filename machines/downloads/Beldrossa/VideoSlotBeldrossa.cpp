// VideoSlotBeldrossa: construction, the tables into the engine, the line rule with the fallen
// turkeys' multipliers, the scatters, the triggers and feature records, the sounds, the statistics
// sessions and leaving.
#include "machines/downloads/Beldrossa/VideoSlotBeldrossa.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"

#include <algorithm>

namespace T = VideoSlotBeldrossaTables;

// Virtual calls made in a constructor resolve to this class's own overrides, so the reset, strips
// and pay table loaded here are this machine's. The reset comes first because later steps may
// build on the line count and strip length it sets. The stored record is read last, once the
// tables, reels and turkey cells are in place.
VideoSlotBeldrossa::VideoSlotBeldrossa(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitBonusLayout();
    ResetTurkeyCells();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

// Defaulted here and not in the header, because the header only forward-declares the movie, font,
// sample and text area types. The unique_ptr members need the complete types, included above, to
// delete them.
VideoSlotBeldrossa::~VideoSlotBeldrossa() = default;

std::string VideoSlotBeldrossa::Gfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

std::string VideoSlotBeldrossa::Movie(const std::string& name) {
    return std::string(T::MovieFolder) + name;
}

std::string VideoSlotBeldrossa::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotBeldrossa::ResetMachineState() {
    // The base reset runs first so that the values set below are the ones that stand.
    Base::ResetMachineState();
    bonusStage_ = StageIdle;
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    lastCounterLoop_ = -1;
    // Drops a turkey shoot record still held back for a hunt, flag and record together, so that it
    // cannot be paid after the reset.
    heldBackWinPending_ = 0;
    heldBackWin_ = WinRecord{};
}

void VideoSlotBeldrossa::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotBeldrossa::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Table 1 is the Dream World's and any other world value takes table 0, so this must run again
    // whenever the money world changes.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotBeldrossa::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

std::string VideoSlotBeldrossa::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotBeldrossa::TurkeyMultiplier(int line, int cells) const {
    if (line < 0 || line >= static_cast<int>(paylines_.size())) return 1;
    // The 1 also stands for "no fallen turkey yet": the first one found replaces it and later ones
    // are added. Turkeys needing 3 and 4 shots on one run go 1, then 4, then 4 + 4 + 1 = 9, not 4
    // x 5 = 20. This works because a marked turkey needs at least one shot, so its own multiplier
    // is at least 2.
    int32_t multiplier = 1;
    // Only the first cells reels count, so a turkey that fell on the line beyond the end of the
    // run adds nothing to it.
    for (int reel = 0; reel < cells && reel < MaxReels; ++reel) {
        const int row = paylines_[static_cast<size_t>(line)].rows[reel];
        if (row < 0 || row >= T::CellRows) continue;
        const BeldrossaTurkeyCell& cell = turkeyCells_[reel * T::CellRows + row];
        if (!cell.fallen) continue;
        // One fallen turkey multiplies by its shots + 1; several on one run add their multipliers.
        multiplier = multiplier == 1 ? cell.shotsNeeded + 1 : multiplier + cell.shotsNeeded + 1;
    }
    return multiplier;
}

VideoSlotBeldrossa::LinePay VideoSlotBeldrossa::PayLine(const std::vector<int32_t>& symbols, int line, bool withTurkeys,
                                                        int32_t betPerLine) {
    // A default LinePay has count 0, which the callers take as "this line pays nothing".
    LinePay pay;
    const LineRun run = RunOfLine(*this, symbols);
    // Scatters pay by their number in view, in EvaluateScatters; a line pay here would pay them
    // twice.
    if (run.count == 0 || run.symbol == T::SymbolScatter) return pay;
    bool wildInRun = false;
    for (int k = 0; k < run.count && k < static_cast<int>(symbols.size()); ++k)
        wildInRun = wildInRun || symbols[static_cast<size_t>(k)] == T::SymbolWild;
    int64_t symbolPay = 0;
    // A run made up of wilds alone is priced by the wild branch below, so its symbol pay stays 0.
    if (run.symbol != T::SymbolWild) {
        symbolPay = static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine;
        // The multiplier goes in before the two pays are compared, so it can decide which of them
        // wins. The symbol's run takes the turkeys of its whole length, the wilds' own run just
        // those of the leading wilds. With fallen turkeys of 1, 1 and 2 shots on reels 1, 2 and 4
        // of a five-reel run, the symbol's pay is multiplied by 2 + 2 + 3 = 7 and the two leading
        // wilds' pay by 2 + 2 = 4.
        if (wildInRun && withTurkeys) symbolPay *= TurkeyMultiplier(line, run.count);
    }
    int64_t wildPay = 0;
    if (run.leadingWilds > 0) {
        wildPay = static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine;
        if (withTurkeys) wildPay *= TurkeyMultiplier(line, run.leadingWilds);
    }
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return pay;
    pay.symbol = walk.symbol;
    pay.count = walk.count;
    pay.amount = walk.amount;
    pay.wildInRun = walk.symbol == T::SymbolWild || wildInRun;
    return pay;
}

void VideoSlotBeldrossa::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LinePay pay = PayLine(symbols, line, true, betPerLine_);
    if (pay.count == 0 || pay.amount <= 0) return;
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    win.count = pay.count;
    win.symbols = {pay.symbol};
    // The pay is worked out in 64 bits and brought into the record's range only here, after the
    // multipliers.
    win.amount = ClampToWinAmount(pay.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

bool VideoSlotBeldrossa::IsSymbolInLineWin(int symbol) {
    // Rejects -1, the value used for "no symbol", as well as anything above the wild's index.
    if (symbol < 0 || symbol > T::SymbolWild) return false;
    const int lines = std::min<int>(linesPlayed_, static_cast<int>(paylines_.size()));
    std::vector<int32_t> symbols(MaxReels);
    for (int line = 0; line < lines; ++line) {
        for (int reel = 0; reel < MaxReels; ++reel)
            symbols[static_cast<size_t>(reel)] =
                GetLineCellSymbol(reel, paylines_[static_cast<size_t>(line)].rows[reel]);
        // The bet is taken as at least 1 because the test is whether the run pays, not how much.
        // With a bet of 0 a paying run would come out as 0 and be skipped below.
        const LinePay pay = PayLine(symbols, line, false, std::max(betPerLine_, 1));
        if (pay.count == 0 || pay.amount <= 0) continue;
        if (pay.symbol == symbol) return true;
        // The pay names just one symbol, so a wild that stood in for another symbol has to be
        // matched separately.
        if (pay.wildInRun && symbol == T::SymbolWild) return true;
    }
    return false;
}

void VideoSlotBeldrossa::EvaluateScatters() {
    // Five and more in view pay as five (up to fifteen can show).
    AddScatterAnywhereWin(*this, T::SymbolScatter);
}

bool VideoSlotBeldrossa::CheckBonusGameTrigger() {
    return CheckLineBonusTrigger(*this);
}

bool VideoSlotBeldrossa::CheckInGameBonusTrigger() {
    // Reel index 4 is the fifth reel. The two counts come first, so the lines are evaluated again
    // only when both symbols are in view. A wild that is in no paying run does not start the hunt.
    return CountSymbolOnReel(4, T::SymbolPilgrim, false) > 0 && CountSymbolOnReels(T::SymbolWild, false) > 0 &&
           IsSymbolInLineWin(T::SymbolWild);
}

WinRecord VideoSlotBeldrossa::MakeFeatureWin(int symbol) {
    if (symbol == T::SymbolBonus) return MakeBonusLineFeatureWin(*this, symbol);
    WinRecord record;
    // Both symbols of the hunt give the same record, which shows the pilgrim on reel 5; any other
    // symbol gets an empty record.
    if (symbol != T::SymbolPilgrim && symbol != T::SymbolWild) return record;
    record.kind = WinKindReelList;
    record.line = -1;
    record.count = 0;
    record.symbols = {T::SymbolPilgrim};
    record.reels = {4};
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(inGameBonusTotal_)));
    record.text = "In Game Bonus Paid:" + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol);
    return record;
}

// The base evaluation reaches PayLine with the turkeys switched on, so the fallen flags are
// cleared around it and put back afterwards. Otherwise a turkey of 3 shots left from the current
// spin would multiply a run on the given stops by 4. The shots can stay as they are, since
// TurkeyMultiplier reads them only for fallen cells.
int64_t VideoSlotBeldrossa::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    uint8_t fallen[T::TurkeyCellCount];
    for (int i = 0; i < T::TurkeyCellCount; ++i) {
        fallen[i] = turkeyCells_[i].fallen;
        turkeyCells_[i].fallen = 0;
    }
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    for (int i = 0; i < T::TurkeyCellCount; ++i)
        turkeyCells_[i].fallen = fallen[i];
    return total;
}

void VideoSlotBeldrossa::OnBonusGameTriggered() {
    Base::OnBonusGameTriggered();
    bonusGameTotal_ = 0;
}

// --- sounds ----------------------------------------------------------------------------------------------

std::string VideoSlotBeldrossa::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("QWDIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("QWDLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("QWDReelStop.ogg");
    default:
        // The jackpot stingers are the win stinger's.
        return "";
    }
}

std::string VideoSlotBeldrossa::GetReelSpinLoopName() {
    return Sound("QWDStoryboard.ogg");
}

std::string VideoSlotBeldrossa::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("QWDBonus.ogg") : "";
}

std::string VideoSlotBeldrossa::GetWinSoundName() {
    if (inFreeSpins_) return "";
    // The filter admits only wins that have a sound of their own, so a larger win on another
    // symbol does not silence a smaller one that has a sound.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        // Read before the kind is checked, so each record tested here must name at least one
        // symbol.
        const int s = win.symbols.front();
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        if (win.kind != WinKindPayline) return false;
        return s == T::SymbolWild || s == T::SymbolAxe || s == T::SymbolCabin || s == T::SymbolChief ||
               s == T::SymbolHat || s == T::SymbolPlymouthRock || s == T::SymbolStove;
    });
    if (!best) return "";
    switch (best->symbols.front()) {
    case T::SymbolAxe:
        return Sound("QWDAxe.ogg");
    case T::SymbolCabin:
        return Sound("QWDCabin.ogg");
    case T::SymbolChief:
        return Sound("QWDChief.ogg");
    case T::SymbolHat:
        return Sound("QWDHat.ogg");
    case T::SymbolPlymouthRock:
        return Sound("QWDPlymouthRock.ogg");
    case T::SymbolScatter:
        return Sound("QWDScatter.ogg");
    case T::SymbolStove:
        return Sound("QWDStove.ogg");
    // Only the wild is left here, as the other symbols the filter admits have their own cases. The
    // remainder 0..2 plus 1 picks file 1, 2 or 3.
    default:
        return Sound("QWDWildNormal" + std::to_string(1 + RandomUInt32() % 3) + ".ogg");
    }
}

void VideoSlotBeldrossa::PlayReelStopSound(int reel) {
    if (inFreeSpins_) return;
    if (reel >= 0 && reel <= 2) {
        // The count must equal the reel index, so the sounds build up only while each reel so far
        // has played its own. With Bonus symbols on reels 1 and 3 alone, reel 1 plays and raises
        // the count to 1, reel 2 does nothing, and reel 3 (index 2) stays silent.
        if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0 && featureStopSoundCount_ == reel &&
            featureStopSoundCount_ < 3 && IsSymbolOnFullPayline(T::SymbolBonus)) {
            // The count doubles as the sample index, 0 to 2, so it is raised only after the sound
            // is played.
            PlayOwn(featureStopSoundCount_);
            ++featureStopSoundCount_;
        }
    } else if (reel == 4) {
        // The same conditions as CheckInGameBonusTrigger; keep the two in step, or the sound will
        // announce a hunt that does not come.
        if (CountSymbolOnReels(T::SymbolWild, false) > 0 && CountSymbolOnReel(4, T::SymbolPilgrim, false) > 0 &&
            IsSymbolInLineWin(T::SymbolWild))
            PlayOwn(6);
    }
}

const WinStingerSounds& VideoSlotBeldrossa::GetWinStingerSounds() const {
    // Built once, on the first call, and shared by all machines of this class, so the returned
    // reference stays valid.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("QWDLargeJackLoop.ogg");
        s.largeLoopMs = 438.0;
        s.largeEnd = Sound("QWDLargeJackStinger.ogg");
        s.smallLoop = Sound("QWDSmallJackLoop.ogg");
        s.smallLoopMs = 517.0;
        s.smallEnd = Sound("QWDSmallJackStinger.ogg");
        for (const std::string& name : NumberedSoundNames("QWDCounterLoop", 5))
            s.counterLoops.push_back(Sound(name));
        s.counterEnds = {Sound("QWDStinger.ogg")};
        s.counterLoopMs = 461.0;
        return s;
    }();
    return sounds;
}

void VideoSlotBeldrossa::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // The loop length and end sound repeat those in GetWinStingerSounds; a change to the counter's
    // sounds belongs in both places.
    creditCounter_.loopLength = 461.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("QWDStinger.ogg");
    creditCounter_.loopSoundName = Sound("QWDCounterLoop1.ogg");
}

void VideoSlotBeldrossa::PlayOwn(int sample) {
    if (sample < 0 || sample >= SampleCount) return;
    // The position in this list is the sample number that callers pass as a plain figure, such as
    // 0 to 2 and 6 for the reel stops. PlayOneOf relies on variants standing side by side, so
    // inserting or moving an entry shifts every number after it.
    static const char* const Files[SampleCount] = {
        "QWDBonusTrig1.ogg",        "QWDBonusTrig2.ogg",        "QWDBonusTrig3.ogg",        "QWDWildDuckDown.ogg",
        "QWDFireGun.ogg",           "QWDFireGun.ogg",           "QWDReel5Trig.ogg",         "QWDWildTaunt1.ogg",
        "QWDWildTaunt2.ogg",        "QWDWildTaunt3.ogg",        "QWDWildTaunt4.ogg",        "QWDWildTaunt5.ogg",
        "Bonus/QWDBonusMusic.ogg",  "Bonus/QWDChickenRun1.ogg", "Bonus/QWDChickenRun2.ogg", "Bonus/QWDChickenRun3.ogg",
        "Bonus/QWDChickenRun4.ogg", "Bonus/QWDChickenRun5.ogg", "Bonus/QWDMouseOver.ogg",   "Bonus/QWDTurkeyRun1.ogg",
        "Bonus/QWDTurkeyRun2.ogg",  "Bonus/QWDTurkeyRun3.ogg",  "Bonus/QWDTurkeyRun4.ogg",  "Bonus/QWDTurkeyRun5.ogg",
        "Bonus/QWDCredits1.ogg",    "Bonus/QWDCredits2.ogg",    "Bonus/QWDCredits3.ogg",    "Bonus/QWDCredits4.ogg",
        "Bonus/QWDCredits5.ogg",    "Bonus/QWDBonusAmb.ogg"};
    // Noted before the sample is checked, so the log also holds sounds that were not loaded.
    soundsPlayed_.Record(Files[sample]);
    if (ownSamples_[sample]) ownSamples_[sample]->Play(100);
}

void VideoSlotBeldrossa::PlayOneOf(int firstSample, int count) {
    // The variants must be neighbours in the sample list and count above 0, as it is the divisor.
    // A first sample of 7 with a count of 5 gives 7 to 11, the five taunts.
    PlayOwn(firstSample + static_cast<int>(RandomUInt32() % static_cast<uint32_t>(count)));
}

// --- statistics and leaving --------------------------------------------------------------------------------

void VideoSlotBeldrossa::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

// The leaving flag is ignored: the session ends the same way in both cases.
void VideoSlotBeldrossa::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotBeldrossa::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}

bool VideoSlotBeldrossa::PlayOwedFeatureAtOnce() {
    // Phase, screen and stage must all agree, so a feature whose trigger is only showing is not
    // taken for a running one and goes to the base class. At most one of the two features is
    // played out here per call.
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && IsTurkeyShootRunning()) {
        PlayTurkeyShootOutAtOnce();
        return true;
    }
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && IsHuntRunning()) {
        PlayHuntAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
