// MechanicalSlotMarrowfen: construction, tables, loading, sounds and the line rule.
#include "machines/edition/Marrowfen/MechanicalSlotMarrowfen.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <algorithm>
#include <climits>

namespace T = MechanicalSlotMarrowfenTables;

namespace {

// The engine brings a reel's forced target to the middle row, three entries after row 0.
constexpr int ForcedStopToTarget = 3;

std::string Sound(const char* name) {
    return std::string(T::SoundFolder) + name;
}

// Both wilds substitute alike in ComputeLinePay; they differ only in the factor applied to the
// finished win.
bool IsAnyWild(int symbol) {
    return symbol == T::SymbolWild || symbol == T::SymbolFourXWild;
}

} // namespace

// ResetMachineState comes first so that the reel count, line limit and strip length are set before
// the steps that build lines, strips and reels. Virtual calls made here bind to this class's
// versions, even when a derived class overrides them.
MechanicalSlotMarrowfen::MechanicalSlotMarrowfen(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                                 OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

MechanicalSlotMarrowfen::~MechanicalSlotMarrowfen() {
    availableBaskets_.Clear();
    takenAway_.Clear();
    prizeValues_.Clear();
    prizeKinds_.Clear();
}

void MechanicalSlotMarrowfen::ResetMachineState() {
    // The base runs first, so the machine's own values below replace its defaults.
    Base::ResetMachineState();
    reelCount_ = T::ReelCount;
    maxLines_ = Lines;
    maxBetPerLine_ = MaxCoinsPerLine;
    payChartPages_ = 1;
    stripLength_ = T::StripLength;
    featureState_ = T::FeatureIdle;
    progressiveLevel_ = T::LevelSilver;
    retriggerWaiting_ = 0;
    bonusCredits_ = 0;
    pickemTotal_ = 0;
    freeSpinGrandTotal_ = 0;
    // 1 is the neutral value: EvaluateLine multiplies free-spin wins by it.
    multiplier_ = 1;
    screenTimer_ = 0.0f;
    doorAlpha_ = 1.0f;
    basketIndex_ = -1;
}

// Entry c holds the pay for c + 1 of a kind. The line rule does not read this copy: ComputeLinePay
// takes its pays from T::Pays, so a change made to payTable_ alone leaves line wins as they were.
void MechanicalSlotMarrowfen::LoadPayTable() {
    Base::LoadPayTable();
    for (int s = 0; s < T::SymbolCount; ++s) {
        for (int c = 0; c < 3; ++c)
            payTable_[s][c] = T::Pays[s][c];
        symbolAchievements_[s] = T::SymbolAchievements[s];
    }
}

void MechanicalSlotMarrowfen::LoadReelStrips() {
    Base::LoadReelStrips();
    // Set again after the base call, so that the length fits the strips copied below.
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ ? 1 : 0]);
}

// --- loading and release ------------------------------------------------------------------------------

void MechanicalSlotMarrowfen::LoadStep() {
    // Loading advances one stage per call. The base works up to 30, this class loads its pictures
    // at exactly 30 and moves to 35, and LoadBonusStep takes all later calls. A base that stepped
    // past 30 would leave the symbol pictures unloaded.
    if (loadProgress_ < 30) {
        Base::LoadStep();
        return;
    }
    if (loadProgress_ == 30) {
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        if (draw) draw->LoadTexture(T::ReelPlate, "General");
        for (int i = 0; i < 2 * T::SymbolCount; ++i) {
            // Names are stored even without a draw manager; only the texture loading depends on
            // one.
            symbolImageNames_[i] = T::SymbolImageNames[i];
            if (draw) draw->LoadTexture(symbolImageNames_[i], "General");
        }
        payGlassName_ = T::PayGlass;
        payChartPageNames_[0] = T::PayGlass;
        if (draw) draw->LoadTexture(payGlassName_, "General");
        loadProgress_ = 35;
        return;
    }
    LoadBonusStep();
}

void MechanicalSlotMarrowfen::LoadSounds() {
    Base::LoadSounds();
    for (int i = 0; i < T::CueCount; ++i) {
        cues_[i] = std::make_unique<VarnixSample>();
        cues_[i]->OpenStreamString(T::CueFiles[i], SoundGroupEffects);
    }
}

void MechanicalSlotMarrowfen::ReleaseSounds() {
    Base::ReleaseSounds();
    for (auto& cue : cues_)
        cue.reset();
}

void MechanicalSlotMarrowfen::DestroyControls() {
    Base::DestroyControls();
    for (BasketArt& art : basketArt_) {
        art.idle.Unload();
        art.hover.Unload();
        art.duck.Unload();
        art.text.reset();
    }
    for (auto& text : texts_)
        text.reset();
    for (auto& font : fonts_)
        font.reset();
    for (auto& meter : meters_)
        meter.reset();
}

// --- the line rule ------------------------------------------------------------------------------------------

MechanicalSlotMarrowfen::LinePay MechanicalSlotMarrowfen::ComputeLinePay(const int32_t (&symbols)[3]) {
    // Works out four candidate pays (line symbol, wilds alone, any three highs, any three bars)
    // and keeps the largest; they are not added together. It changes no member, so EvaluateLine
    // and EvaluateLineSymbols share it.
    LinePay result;
    int bars = 0;
    int highs = 0;
    int wilds = 0;
    bool fourX = false;
    for (int32_t s : symbols) {
        // A wild counts in all three tallies. Wild, Seven, Snake gives three highs, one bar and
        // one wild.
        bars += s == T::SymbolSingleBar || s == T::SymbolDoubleBar || s == T::SymbolTripleBar || IsAnyWild(s);
        highs += s == T::SymbolSnake || s == T::SymbolSeven || IsAnyWild(s);
        wilds += IsAnyWild(s);
        fourX = fourX || s == T::SymbolFourXWild;
    }
    // The line symbol: the first that is neither a wild nor a blank (the wild when there is none);
    // its count is the wilds and every symbol equal to it, wherever they stand on the line.
    int32_t lineSymbol = T::SymbolWild;
    for (int32_t s : symbols)
        if (!IsAnyWild(s) && s != T::SymbolBlank) {
            lineSymbol = s;
            break;
        }
    // Seven, Wild, Seven counts 1 + 2 = 3, and Seven, Blank, Wild counts 2. When the line symbol
    // is the Wild itself the wilds are already in, so the loop is skipped to avoid counting them
    // twice.
    int count = wilds;
    if (lineSymbol != T::SymbolWild)
        for (int32_t s : symbols)
            count += s == lineSymbol;
    count = std::min(count, 3);
    const bool validSymbol = lineSymbol >= 0 && lineSymbol < T::SymbolCount;
    // Three blanks leave the count at 0; the test keeps the index count - 1 from becoming -1.
    const int64_t symbolPay = count > 0 && validSymbol ? T::Pays[lineSymbol][count - 1] : 0;
    const int64_t wildPay = wilds > 0 ? T::Pays[T::SymbolWild][wilds - 1] : 0;
    const int64_t highPay = highs == 3 ? T::AnyHighsPay : 0;
    const int64_t barPay = bars == 3 ? T::AnyBarsPay : 0;

    // Strict comparisons send a tie to a later branch: the credits are equal, but the lit symbols
    // and the achievement are that branch's. A line of wilds alone has equal symbol and wild pays,
    // so it is never settled here.
    if (symbolPay > wildPay && symbolPay > highPay && symbolPay > barPay) {
        result.creditsPerCoin = symbolPay;
        result.lit = {lineSymbol, T::SymbolFourXWild};
        if (wilds > 0 && lineSymbol != T::SymbolWild) result.lit.push_back(T::SymbolWild);
        result.achievement = validSymbol ? T::SymbolAchievements[lineSymbol] : -1;
    } else if (wildPay > highPay && wildPay > barPay) {
        result.creditsPerCoin = wildPay;
        result.lit = {T::SymbolWild, T::SymbolFourXWild};
        // One or two wilds can pay, but only three earn the achievement.
        if (wilds == 3) result.achievement = T::SymbolAchievements[T::SymbolWild];
    } else if (highPay > barPay) {
        result.creditsPerCoin = highPay;
        result.lit = {T::SymbolSeven, T::SymbolSnake};
    } else if (barPay > 0) {
        result.creditsPerCoin = barPay;
        result.lit = {T::SymbolSingleBar, T::SymbolDoubleBar, T::SymbolTripleBar};
    }
    // Applied after the choice, so it does not affect which candidate wins, and once only: two
    // FourXWild symbols on the line multiply no further than one.
    if (result.creditsPerCoin > 0 && fourX) result.creditsPerCoin *= T::FourXWildFactor;
    return result;
}

// Turns the line's pay into a win record. With 10 credits per coin, a bet of 3 and a free-spin
// multiplier of 2, the amount is 10 x 3 x 2 = 60.
void MechanicalSlotMarrowfen::EvaluateLine(const std::vector<MechanicalReelCell*>& cells, int line) {
    if (cells.size() < 3) return;
    const int32_t symbols[3] = {cells[0]->symbol, cells[1]->symbol, cells[2]->symbol};
    const LinePay pay = ComputeLinePay(symbols);
    if (pay.creditsPerCoin <= 0) return;
    int64_t amount = pay.creditsPerCoin * betPerLine_;
    // The floor of 1 keeps an unset or zero multiplier from wiping out the win.
    if (inFreeSpins_) amount *= std::max<int32_t>(multiplier_, 1);
    // A bet of 0 ends here, before an achievement is awarded or a record added.
    if (amount < 1) return;
    if (pay.achievement >= 0) AwardAchievement(pay.achievement);
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    // The number of symbols listed to light, not the number matched: three Sevens without a wild
    // list Seven and FourXWild, so the count is 2.
    win.count = static_cast<int32_t>(pay.lit.size());
    win.symbols = pay.lit;
    // The product is kept in 64 bits and capped, so a large win cannot wrap to a negative amount.
    win.amount = static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX));
    win.text = "Line " + std::to_string(line + 1) + " Paid: " + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// Gives the line's pay alone: no record, no achievement and no free-spin multiplier, unlike
// EvaluateLine.
int64_t MechanicalSlotMarrowfen::EvaluateLineSymbols(const std::vector<int32_t>& symbols, int, int betPerLine) {
    if (symbols.size() < 3) return 0;
    const int32_t line[3] = {symbols[0], symbols[1], symbols[2]};
    return ComputeLinePay(line).creditsPerCoin * betPerLine;
}

// --- sounds and developer stops --------------------------------------------------------------------------

void MechanicalSlotMarrowfen::PlayReelStopSound(int reel) {
    // The cue sounds only while every reel up to this one shows a Bonus. With a Bonus on reels 0
    // and 1 the second stop plays the second cue; a first reel without one silences the whole
    // spin.
    if (reel < 0 || reel >= T::ReelCount) return;
    for (int r = 0; r <= reel; ++r)
        if (FindSymbolRow(r, T::SymbolBonus) < 0) return;
    // The cue numbers must stay consecutive from CueBonusTrig1, as the reel is added to it.
    if (cues_[T::CueBonusTrig1 + reel]) cues_[T::CueBonusTrig1 + reel]->Play(100);
}

std::string MechanicalSlotMarrowfen::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("MarrowfenIntro.ogg");
    case SlotSoundSpinStart:
        return LeverPullSoundPath;
    case SlotSoundReelStop:
        return ReelStopSoundPath;
    case SlotSoundSmallJackpot:
        return Sound("MarrowfenSmallJackLoop.ogg");
    case SlotSoundLargeJackpot:
        return Sound("MarrowfenLargeJackLoop.ogg");
    default:
        return std::string();
    }
}

std::string MechanicalSlotMarrowfen::GetReelSpinLoopName() {
    return Sound("MarrowfenStoryboard.ogg");
}

std::string MechanicalSlotMarrowfen::GetFreeSpinMusicName() {
    return Sound("MarrowfenSpinMusic.ogg");
}

const WinStingerSounds& MechanicalSlotMarrowfen::GetWinStingerSounds() const {
    // Built on the first call and kept, so the returned reference stays valid. The values are
    // matched by position and must follow the order of the fields in WinStingerSounds.
    static const WinStingerSounds sounds{Sound("MarrowfenLargeJackLoop.ogg"),
                                         600.0,
                                         Sound("MarrowfenLargeJackStinger.ogg"),
                                         Sound("MarrowfenSmallJackLoop.ogg"),
                                         571.0,
                                         Sound("MarrowfenSmallJackStinger.ogg"),
                                         NumberedSoundNames(Sound("MarrowfenCounterLoop"), 4),
                                         {Sound("MarrowfenStinger.ogg")},
                                         600.0};
    return sounds;
}

// Answers the stop for row 0, or -1 when the outcome or the reel has no entry in the table.
int32_t MechanicalSlotMarrowfen::ForcedRowZeroStop(int32_t outcome, int reel) {
    const int index = outcome - T::FirstForcedOutcome;
    if (index < 0 || index >= 4 || reel < 0 || reel >= T::ReelCount) return -1;
    return T::ForcedStops[index][reel];
}

int MechanicalSlotMarrowfen::GetForcedStop(int reel) {
    const int32_t stop = ForcedRowZeroStop(forcedOutcome_, reel);
    // Without a forced outcome, any entry of the strip may come up, so the random stop needs no
    // shift.
    if (stop < 0) return static_cast<int>(RandomUInt32() % static_cast<uint32_t>(T::StripLength));
    // The table names the entry for row 0, while the engine wants the middle row: stop 5 becomes
    // target 8. The mask wraps a stop near the strip's end to its start, which works only for a
    // length that is a power of two.
    return (stop + ForcedStopToTarget) & StripMask;
}
