/*
 * Decides each payline win of a four-reel stepper slot with one static rule. The loading overrides
 * extend the engine's own and copy this machine's strips, pays, images and sounds from the tables
 * namespace into the machine's fields. PayLine works on four symbols and touches no machine state;
 * EvaluateLine turns its answer into a win record, an achievement and the jackpot flag, while
 * EvaluateLineSymbols returns just the amount. The stopping reels share wildCues_, which
 * PlayReelStopSound raises and CheckFreeSpinsTrigger sets back to zero.
 */
#include "machines/edition/Sunderlaine/MechanicalSlotSunderlaine.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixSample.h"
#include "machines/edition/mechanical/MechanicalForcedStops.h"

#include <algorithm>

namespace T = MechanicalSlotSunderlaineTables;

namespace {

std::string Sound(const char* name) {
    return std::string(T::SoundFolder) + name;
}

// A range test is enough because the enum puts the five sevens at 0 to 4 and the wild at 5, which
// leaves the blank at 6 outside. Renumbering the symbols would break it without a compile error.
bool IsSevenOrWild(int32_t s) {
    return s >= T::SevenA && s <= T::Wild;
}

// The run of symbols a and b from the left, ended by any other symbol (the wild included).
int PairRun(const std::array<int32_t, 4>& symbols, int32_t a, int32_t b) {
    int n = 0;
    while (n < 4 && (symbols[static_cast<size_t>(n)] == a || symbols[static_cast<size_t>(n)] == b))
        ++n;
    return n;
}

} // namespace

MechanicalSlotSunderlaine::MechanicalSlotSunderlaine(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager_);
}

// Defaulted here and not in the header, which only forward-declares VarnixSample: destroying the
// unique_ptr array needs the complete type.
MechanicalSlotSunderlaine::~MechanicalSlotSunderlaine() = default;

void MechanicalSlotSunderlaine::ResetMachineState() {
    // The engine's reset goes first so that it cannot overwrite the values set below.
    // wildCuesPlayed_ is left alone and keeps counting across resets.
    Base::ResetMachineState();
    reelCount_ = T::ReelCount;
    maxLines_ = T::LineCount;
    maxBetPerLine_ = T::MaxBetPerLine;
    payChartPages_ = 1;
    stripLength_ = T::StripLength;
    wildCues_ = 0;
}

// --- loading ----------------------------------------------------------------------------------------

void MechanicalSlotSunderlaine::LoadStep() {
    // Progress below 30 belongs to the engine. The call that finds exactly 30 loads this machine's
    // images and moves on to 35; later calls add 5 until 100.
    if (loadProgress_ < 30) {
        Base::LoadStep();
        return;
    }
    if (loadProgress_ == 30) {
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        if (draw) draw->LoadTexture(T::ReelPlateName, "General");
        for (int i = 0; i < 2 * T::SymbolCount; ++i) {
            symbolImageNames_[i] = T::SymbolImageNames[i];
            if (draw) draw->LoadTexture(symbolImageNames_[i], "General");
        }
        payGlassName_ = T::PayGlassName;
        payChartPageNames_[0] = T::PayGlassName;
        if (draw) draw->LoadTexture(payGlassName_, "General");
        loadProgress_ = 35;
        return;
    }
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void MechanicalSlotSunderlaine::LoadSounds() {
    Base::LoadSounds();
    for (int i = 0; i < 4; ++i)
        cues_[i] = VarnixSample::OpenEffect(WildCueName(i));
}

void MechanicalSlotSunderlaine::ReleaseSounds() {
    Base::ReleaseSounds();
    for (auto& cue : cues_)
        cue.reset();
}

std::string MechanicalSlotSunderlaine::WildCueName(int index) {
    return Sound("SunderlaineSunderlaineTrig") + std::to_string(index + 1) + ".ogg";
}

// --- tables -------------------------------------------------------------------------------------------

void MechanicalSlotSunderlaine::LoadPayTable() {
    Base::LoadPayTable();
    for (int s = 0; s < T::SymbolCount; ++s) {
        for (int c = 0; c < T::ReelCount; ++c)
            payTable_[s][c] = T::PayTable[s][c];
        symbolAchievements_[s] = T::Achievements[s];
    }
}

void MechanicalSlotSunderlaine::LoadReelStrips() {
    Base::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Only the current world's strips are copied, so a change of money world takes effect on the
    // reels when this runs again.
    const int world = moneyWorld_ == DreamWorld ? 1 : 0;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int i = 0; i < T::StripLength; ++i)
            reelStrips_[r][i] = T::Strips[world][r][i];
}

// --- the line rule ------------------------------------------------------------------------------------

MechanicalSlotSunderlaine::LinePay MechanicalSlotSunderlaine::PayLine(const std::array<int32_t, 4>& symbols) {
    // Four candidate pays are worked out: a run of one symbol, any four sevens, the B/C pair and
    // the D/E pair. The best one is kept and they are not added together.
    LinePay result;
    int wilds = 0;
    int blanks = 0;
    for (int32_t s : symbols) {
        if (s == T::Wild) ++wilds;
        if (s == T::Blank) ++blanks;
    }
    // With three blanks the longest possible run is one symbol, and no symbol pays for a count of
    // one.
    if (blanks > 2) return result;

    // The run: from the left up to the first blank or the first symbol that is neither the wild
    // nor the line symbol (the first non-wild met).
    int32_t lineSymbol = -1;
    int run = 0;
    for (int32_t s : symbols) {
        if (s == T::Blank) break;
        if (s != T::Wild) {
            if (lineSymbol < 0)
                lineSymbol = s;
            else if (s != lineSymbol)
                break;
        }
        ++run;
    }
    if (lineSymbol < 0) lineSymbol = T::Wild;

    int sevens = 0;
    while (sevens < 4 && IsSevenOrWild(symbols[static_cast<size_t>(sevens)]))
        ++sevens;

    // Wilds multiply one another: 3, 9 or 27 for one, two or three. Three wilds and a SevenA pay
    // 250 x 27 = 6,750, still below the 10,000 of four wilds.
    int64_t factor = 1;
    for (int i = 0; i < wilds; ++i)
        factor *= 3;

    // run - 1 is the pay table column, so a line that opens with a blank (run 0) must not reach
    // the lookup.
    const int64_t symbolPay =
        run > 0 && lineSymbol >= 0 && lineSymbol < T::SymbolCount ? T::PayTable[lineSymbol][run - 1] : 0;
    const int64_t sevensPay = sevens == 4 ? T::AnySevensPay : 0;
    // A wild ends a pair run, so Wild, SevenB, SevenC, SevenB gets no pair pay and wins as any
    // sevens instead: 10 x 3 = 30.
    const int64_t pairBC = PairRun(symbols, T::SevenB, T::SevenC) >= T::PairRunForPay ? T::PairBCPay : 0;
    const int64_t pairDE = PairRun(symbols, T::SevenD, T::SevenE) >= T::PairRunForPay ? T::PairDEPay : 0;

    auto withWild = [&](std::vector<int32_t> lit) {
        if (wilds > 0) lit.push_back(T::Wild);
        return lit;
    };
    // Candidates are compared before tripling, and the single symbol must beat the others
    // outright. Three SevenD and a blank give 5 against a D/E pair of 5, so the pair branch takes
    // the line and lights both colours; four SevenD give 15 against 10 and stay with the symbol.
    if (symbolPay > sevensPay && symbolPay > pairBC && symbolPay > pairDE) {
        result.count = run;
        if (lineSymbol == T::Wild) {
            result.pay = symbolPay;
            result.topJackpot = true;
            result.lit = {T::Wild};
        } else {
            result.pay = symbolPay * factor;
            result.lit = wilds > 0 ? std::vector<int32_t>{T::Wild, lineSymbol} : std::vector<int32_t>{lineSymbol};
        }
        if (run == 4) result.achievement = T::Achievements[lineSymbol];
    } else if (sevensPay >= pairBC && sevensPay >= pairDE) {
        // Neither pair beats sevensPay and the symbol pay did not beat all three, so a zero here
        // means that nothing on the line pays.
        if (sevensPay == 0) return result;
        result.pay = sevensPay * factor;
        result.count = 4;
        result.lit = withWild({T::SevenA, T::SevenB, T::SevenC, T::SevenD, T::SevenE});
    } else if (pairBC > pairDE) {
        result.pay = pairBC * factor;
        result.count = PairRun(symbols, T::SevenB, T::SevenC);
        result.lit = withWild({T::SevenB, T::SevenC});
    } else if (pairDE > 0) {
        result.pay = pairDE * factor;
        result.count = PairRun(symbols, T::SevenD, T::SevenE);
        result.lit = withWild({T::SevenD, T::SevenE});
    }
    return result;
}

void MechanicalSlotSunderlaine::EvaluateLine(const std::vector<MechanicalReelCell*>& cells, int line) {
    if (cells.size() < 4) return;
    std::array<int32_t, 4> symbols{};
    for (size_t r = 0; r < 4; ++r)
        symbols[r] = cells[r]->symbol;
    const LinePay pay = PayLine(symbols);
    if (pay.pay <= 0) return;
    if (pay.topJackpot) topJackpot_ = 1;
    if (pay.achievement >= 0) AwardAchievement(pay.achievement);
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    win.count = pay.count;
    win.symbols = pay.lit;
    // At most 10,000 x 10 coins: well inside 32 bits.
    win.amount = static_cast<int32_t>(pay.pay * betPerLine_);
    win.text = "Line " + std::to_string(line + 1) + " Paid: " + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

int64_t MechanicalSlotSunderlaine::EvaluateLineSymbols(const std::vector<int32_t>& symbols, int, int betPerLine) {
    // The same rule as EvaluateLine without its side effects: no win record, achievement or
    // jackpot flag. The line number is ignored because every line pays alike.
    if (symbols.size() < 4) return 0;
    return PayLine({symbols[0], symbols[1], symbols[2], symbols[3]}).pay * betPerLine;
}

// There are no free spins to trigger, so the answer is false; the call serves to start the cue
// count again.
bool MechanicalSlotSunderlaine::CheckFreeSpinsTrigger() {
    wildCues_ = 0;
    return false;
}

// --- statistics ------------------------------------------------------------------------------------------

void MechanicalSlotSunderlaine::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize, true);
}

void MechanicalSlotSunderlaine::EndStatsSession(bool) {
    EndBaseOnlyStatsSession();
}

void MechanicalSlotSunderlaine::SwitchMoneyWorld() {
    SwitchMoneyWorldBaseOnly();
}

// --- sounds and developer stops ----------------------------------------------------------------------------

void MechanicalSlotSunderlaine::PlayReelStopSound(int reel) {
    // The cue follows the number of reels that have shown a wild so far, not the reel's own
    // number: wilds on reels 1 and 3 play cues 1 and 2. The limit of 4 keeps the index inside
    // cues_, and the count rises even when a sample is absent.
    if (reel < 0 || reel >= T::ReelCount || FindSymbolRow(reel, T::Wild) < 0 || wildCues_ >= 4) return;
    if (cues_[wildCues_]) cues_[wildCues_]->Play(100);
    ++wildCues_;
    ++wildCuesPlayed_;
}

std::string MechanicalSlotSunderlaine::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("SunderlaineIntro.ogg");
    case SlotSoundSpinStart:
        return LeverPullSoundPath;
    case SlotSoundReelStop:
        return ReelStopSoundPath;
    case SlotSoundSmallJackpot:
        return Sound("SunderlaineSmallJackLoop.ogg");
    case SlotSoundLargeJackpot:
        return Sound("SunderlaineLargeJackLoop.ogg");
    default:
        return std::string();
    }
}

std::string MechanicalSlotSunderlaine::GetReelSpinLoopName() {
    return Sound("SunderlaineStoryboard.ogg");
}

const WinStingerSounds& MechanicalSlotSunderlaine::GetWinStingerSounds() const {
    // Built on the first call and shared by every instance, so the returned reference stays valid
    // after the machine is gone.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("SunderlaineLargeJackLoop.ogg");
        s.largeLoopMs = 683.0;
        s.largeEnd = Sound("SunderlaineLargeJackStinger.ogg");
        s.smallLoop = Sound("SunderlaineSmallJackLoop.ogg");
        s.smallLoopMs = 480.0;
        s.smallEnd = Sound("SunderlaineSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("SunderlaineCounterLoop"), 3);
        s.counterEnds = {Sound("SunderlaineStinger.ogg")};
        s.counterLoopMs = 500.0;
        return s;
    }();
    return sounds;
}
