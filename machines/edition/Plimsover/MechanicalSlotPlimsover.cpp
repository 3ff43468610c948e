/*
 * Sets up the machine, loads its art in steps, pays lines, runs the free-spin round and draws the
 * panel over the reels. The line rule lives in ComputeLinePay, which touches no members;
 * EvaluateLine adds bet, multiplier and win record to its result. The round hangs on
 * freeSpinCounter_: CheckFreeSpinsTrigger starts it at 1, OnPrepareSpin raises it before a free
 * spin turns, EvaluateLine multiplies by it and the panel shows it. The base holds inFreeSpins_,
 * which this code reads but does not set. Drawing checks its movies and text areas for null, so it
 * can run before LoadStep has made them.
 */
#include "machines/edition/Plimsover/MechanicalSlotPlimsover.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace T = MechanicalSlotPlimsoverTables;

namespace {

constexpr int MiddleRow = MechanicalReelState::MiddleRow;

// Pixel rectangles of the 1024 x 768 basis (left, top, width, height).
constexpr VarnixRect RetriggerRect{207.0f, 164.0f, 608.0f, 246.0f};
constexpr VarnixRect PanelRect{834.0f, 143.0f, 129.0f, 281.0f};
// Both text boxes must stay inside PanelRect, which spans 143 to 424 downwards: this one covers
// 173 to 237, the counter 325 to 389.
constexpr VarnixRect SpinsTextRect{834.5f, 173.0f, 128.0f, 64.0f};
constexpr VarnixRect CounterTextRect{834.5f, 325.0f, 128.0f, 64.0f};

// Opens the stream at once and hands ownership to the caller, whereas Sound below only builds a
// path for code that opens the file itself.
std::unique_ptr<VarnixSample> OpenCue(const std::string& name) {
    auto sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(std::string(T::SoundFolder) + name, SoundGroupEffects);
    return sample;
}

std::string Sound(const char* name) {
    return std::string(T::SoundFolder) + name;
}

// The format must take exactly one int. The longest result, "-2147483648:", needs 13 bytes with
// its terminator, so 32 are enough.
std::string Decimal(int32_t value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

// Both wilds count as bars, so a mixed line such as single bar, wild, triple bar still earns the
// any-bars pay.
bool IsBar(int symbol) {
    return symbol == T::SymbolSingleBar || symbol == T::SymbolDoubleBar || symbol == T::SymbolTripleBar ||
           symbol == T::SymbolWild || symbol == T::SymbolDoubleWild;
}

} // namespace

// The set-up calls belong in this constructor because virtual calls made from a base constructor
// would reach only the base versions. ResetMachineState goes first, so that the later steps find
// this machine's reel count, line count and strip length.
MechanicalSlotPlimsover::MechanicalSlotPlimsover(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                                 OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    RestoreStoredRecord();
    CreateAwardEffects(sceneManager);
}

// Defined here, not in the header, because the unique_ptr members need the complete video, font,
// text and sample types, which the header only forward declares.
MechanicalSlotPlimsover::~MechanicalSlotPlimsover() = default;

// The base reset runs first so that the values below replace its own.
void MechanicalSlotPlimsover::ResetMachineState() {
    Base::ResetMachineState();
    reelCount_ = T::ReelCount;
    maxLines_ = Lines;
    maxBetPerLine_ = MaxCoinsPerLine;
    payChartPages_ = 1;
    stripLength_ = T::StripLength;
    panelAlpha_ = 0.0f;
    freeSpinCounter_ = 0;
    retriggerNotice_ = 0;
    currentMovie_ = -1;
}

void MechanicalSlotPlimsover::LoadPayTable() {
    Base::LoadPayTable();
    for (int s = 0; s < T::SymbolCount; ++s) {
        // Index 2 is the three-of-a-kind column. ComputeLinePay reads the T tables directly, so
        // changing payTable_ alone does not change what a line pays.
        payTable_[s][2] = T::ThreeOfAKindPays[s];
        symbolAchievements_[s] = T::SymbolAchievements[s];
    }
}

void MechanicalSlotPlimsover::LoadReelStrips() {
    Base::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Strip set 0 serves a moneyWorld_ of zero and set 1 any other value; the strips are copied,
    // so a change of world needs this method to run again.
    CopyReelStrips(T::Strips[moneyWorld_ ? 1 : 0]);
}

// --- loading and release ------------------------------------------------------------------------------

void MechanicalSlotPlimsover::LoadStep() {
    // The base does the steps below 30. From there each call does one step and adds 5, and since
    // the cases match exact values, progress has to arrive at 30 and stay on multiples of 5; 40
    // has no work.
    if (loadProgress_ < 30) {
        Base::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw) draw->LoadTexture(name, "General");
    };
    switch (loadProgress_) {
    case 30:
        load(T::ReelPlate);
        for (int i = 0; i < 2 * T::SymbolCount; ++i) {
            symbolImageNames_[i] = T::SymbolImageNames[i];
            load(symbolImageNames_[i]);
        }
        // One image serves as both the pay glass and the single chart page, so it is loaded once.
        payGlassName_ = T::PayGlass;
        payChartPageNames_[0] = T::PayGlass;
        load(payGlassName_);
        break;
    case 35:
        load(T::RetriggerNotice);
        load(T::FreeSpinPanel);
        load(T::BonusFont);
        break;
    case 45: {
        // Eleven glyphs from '0' on are the ten digits and ':', which follows '9' in ASCII.
        // GetCounterText needs that colon, the narrow last entry. The font image was loaded at
        // step 35, ahead of this step.
        static const int Widths[11] = {32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 16};
        bonusFont_ = std::make_unique<VarnixBitmapFont>();
        bonusFont_->LoadFromImage(T::BonusFont, 11, 11, '0', Widths);
        const VarnixRect rects[2] = {PixelRectToScreen(SpinsTextRect), PixelRectToScreen(CounterTextRect)};
        // Pointers to the members let one loop fill both text areas in place; the order must match
        // rects.
        std::unique_ptr<VarnixTextArea>* texts[2] = {&spinsText_, &counterText_};
        for (int i = 0; i < 2; ++i) {
            *texts[i] = std::make_unique<VarnixTextArea>();
            (*texts[i])->Create(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
            (*texts[i])->SetFont(bonusFont_.get());
            (*texts[i])->SetAlignment(TextAlignCentre | TextAlignMiddle);
            (*texts[i])->SetText(std::string());
        }
        break;
    }
    case 50:
        for (int i = 0; i < 2; ++i) {
            movies_[i] = std::make_unique<VarnixBinkVideo>();
            movies_[i]->Open(T::MovieFiles[i], T::MovieNames[i], true);
        }
        break;
    default:
        break;
    }
    // Step 50 is the last with work here, so the base helper takes over the progress from this
    // point instead of the fixed 5.
    if (loadProgress_ >= 50) {
        AdvanceEmptyLoadSteps();
        return;
    }
    loadProgress_ += 5;
}

void MechanicalSlotPlimsover::LoadSounds() {
    Base::LoadSounds();
    bonusTrigger_ = OpenCue("PlimsoverBonusTrig.ogg");
    // The cue index matches the movie index: CheckFreeSpinsTrigger uses one pick for both.
    bonusCues_[0] = OpenCue("PlimsoverBonus1.ogg");
    bonusCues_[1] = OpenCue("PlimsoverBonus2.ogg");
}

void MechanicalSlotPlimsover::ReleaseSounds() {
    Base::ReleaseSounds();
    bonusTrigger_.reset();
    bonusCues_[0].reset();
    bonusCues_[1].reset();
}

void MechanicalSlotPlimsover::DestroyControls() {
    Base::DestroyControls();
    // Cleared together with the movies, so that no index is left pointing at a released one.
    currentMovie_ = -1;
    movies_[0].reset();
    movies_[1].reset();
    // The text areas were given a raw pointer to the font, so they are released before it.
    spinsText_.reset();
    counterText_.reset();
    bonusFont_.reset();
}

// The panel takes one second to fade either way: a frame of 0.25 seconds moves the alpha by 0.25,
// and the clamps hold it within 0 to 1. It therefore stays visible for up to a second after the
// round ends.
void MechanicalSlotPlimsover::UpdateFrame(float seconds) {
    Base::UpdateFrame(seconds);
    if (inFreeSpins_)
        panelAlpha_ = std::min(1.0f, panelAlpha_ + seconds);
    else
        panelAlpha_ = std::max(0.0f, panelAlpha_ - seconds);
}

// --- evaluation ----------------------------------------------------------------------------------------

MechanicalSlotPlimsover::LinePay MechanicalSlotPlimsover::ComputeLinePay(const int32_t (&symbols)[3]) {
    LinePay result;
    int wilds = 0;
    int doubleWilds = 0;
    for (int32_t s : symbols) {
        if (s == T::SymbolBlank) return result; // a blank anywhere: nothing
        wilds += s == T::SymbolWild;
        doubleWilds += s == T::SymbolDoubleWild;
    }
    // The run from the left of wilds and the first symbol that is not one.
    int lineSymbol = -1;
    // Used when the whole line is wild: the plain wild has the lower number, so wild, double wild,
    // wild is paid as three wilds, 80 x 2 = 160.
    int lowestWild = -1;
    int run = 0;
    for (int32_t s : symbols) {
        const bool wild = s == T::SymbolWild || s == T::SymbolDoubleWild;
        if (wild) {
            if (lowestWild < 0 || s < lowestWild) lowestWild = s;
        } else if (lineSymbol < 0) {
            lineSymbol = s;
        } else if (s != lineSymbol) {
            break;
        }
        ++run;
    }
    if (lineSymbol < 0) lineSymbol = lowestWild;
    int bars = 0;
    for (int32_t s : symbols) {
        if (!IsBar(s)) break;
        ++bars;
    }
    // Each double wild doubles once more: seven, double wild, double wild pays 30 x 4 = 120.
    const int64_t factor = int64_t{1} << doubleWilds;
    const int64_t symbolPay =
        run == 3 && lineSymbol >= 0 && lineSymbol < T::SymbolCount ? T::ThreeOfAKindPays[lineSymbol] : 0;
    const int64_t barPay = bars == 3 ? T::AnyBarsPay : 0;
    // Only the better pay counts, never the sum. Single bar, double wild, single bar matches both
    // rules and pays 6 x 2 = 12; with a triple bar last the run stops at 2 and the any-bars pay
    // gives 3 x 2 = 6.
    if (symbolPay > barPay) {
        // Three double wilds pay their 1000 without the factor, which would otherwise make it
        // 8000.
        if (doubleWilds == 3) {
            result.creditsPerCoin = symbolPay;
            result.topJackpot = true;
        } else {
            result.creditsPerCoin = symbolPay * factor;
        }
        result.achievement = T::SymbolAchievements[lineSymbol];
        result.lit.push_back(lineSymbol);
        // A wild that stood in for another symbol lights too; the test keeps the line symbol from
        // being listed twice.
        if (wilds > 0 && lineSymbol != T::SymbolWild) result.lit.push_back(T::SymbolWild);
        if (doubleWilds > 0 && lineSymbol != T::SymbolDoubleWild) result.lit.push_back(T::SymbolDoubleWild);
    } else if (barPay > 0) {
        result.creditsPerCoin = barPay * factor;
        result.lit = {T::SymbolSingleBar, T::SymbolDoubleBar, T::SymbolTripleBar};
        if (wilds > 0) result.lit.push_back(T::SymbolWild);
        if (doubleWilds > 0) result.lit.push_back(T::SymbolDoubleWild);
    }
    return result;
}

void MechanicalSlotPlimsover::EvaluateLine(const std::vector<MechanicalReelCell*>& cells, int line) {
    if (cells.size() < 3) return;
    const int32_t symbols[3] = {cells[0]->symbol, cells[1]->symbol, cells[2]->symbol};
    const LinePay pay = ComputeLinePay(symbols);
    if (pay.creditsPerCoin <= 0) return;
    int64_t amount = pay.creditsPerCoin * betPerLine_;
    // At 12 credits per coin, 10 coins and a count of 2, the line pays 240. The lower bound of 1
    // keeps a zero count from wiping out the win.
    if (inFreeSpins_) amount *= std::max<int32_t>(freeSpinCounter_, 1);
    // Set but never cleared here, so a later ordinary line of the same spin leaves the flag
    // standing.
    if (pay.topJackpot) topJackpot_ = 1;
    if (pay.achievement >= 0) AwardAchievement(pay.achievement);
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    // Counts the distinct symbols that light, not the matching reels: three sevens give 1.
    win.count = static_cast<int32_t>(pay.lit.size());
    win.symbols = pay.lit;
    win.amount = ClampToWinAmount(amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid: " + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// Prices a line without side effects: no win record, achievement or jackpot flag, and no free-spin
// multiplier.
int64_t MechanicalSlotPlimsover::EvaluateLineSymbols(const std::vector<int32_t>& symbols, int, int betPerLine) {
    if (symbols.size() < 3) return 0;
    const int32_t line[3] = {symbols[0], symbols[1], symbols[2]};
    return ComputeLinePay(line).creditsPerCoin * betPerLine;
}

// --- free spins -----------------------------------------------------------------------------------------

void MechanicalSlotPlimsover::OnPrepareSpin() {
    // The spin about to turn is one more free spin played: its wins take the new count, also when
    // the player leaves before its reels stop.
    if (inFreeSpins_) freeSpinCounter_ = std::min(freeSpinCounter_ + 1, T::MaxFreeSpinMultiplier);
}

bool MechanicalSlotPlimsover::CheckFreeSpinsTrigger() {
    if (liveReels_[2].cells[MiddleRow].symbol != T::SymbolBonus) return false;
    if (!inFreeSpins_) {
        SetCellState(2, MiddleRow, CellAnimated);
        // Starts at 1 because OnPrepareSpin adds one before the first free spin turns, which makes
        // that spin pay x2.
        freeSpinCounter_ = 1;
        const int pick = static_cast<int>(RandomUInt32() % 2u);
        if (bonusCues_[pick]) bonusCues_[pick]->Play(100);
        currentMovie_ = pick;
        if (developerMode_) Platform::LogLine("Dev Mode: Plimsover free spins opened");
        if (movies_[pick]) {
            movies_[pick]->ShowFrame(0);
            movies_[pick]->Play(false);
        }
    } else {
        // A retrigger leaves freeSpinCounter_ alone, so the multiplier goes on climbing; only the
        // waiting spins grow.
        retriggerNotice_ = 1;
        retriggerStart_ = timeGetTime();
    }
    // Both cases add their spins here, and the cap cuts the last award short: 997 waiting becomes
    // 999, not 1002.
    freeSpinsLeft_ = std::min(freeSpinsLeft_ + T::FreeSpinsAwarded, T::MaxFreeSpins);
    // True announces a new round to the caller; a retrigger returns false because the round is
    // already running.
    if (inFreeSpins_) {
        if (bonusTrigger_) bonusTrigger_->Play(100);
        return false;
    }
    return true;
}

// freeSpinCounter_ keeps its value, since the fading panel still shows it; outside free spins
// EvaluateLine ignores it, and the next trigger sets it back to 1.
void MechanicalSlotPlimsover::OnFreeSpinsEnded() {
    RecordFreeSpinRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Plimsover free spins paid " + std::to_string(freeSpinTotal_));
}

// --- sounds ----------------------------------------------------------------------------------------------

std::string MechanicalSlotPlimsover::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("PlimsoverIntro.ogg");
    case SlotSoundSpinStart:
        return LeverPullSoundPath;
    case SlotSoundReelStop:
        return ReelStopSoundPath;
    case SlotSoundSmallJackpot:
        return Sound("PlimsoverSmallJackLoop.ogg");
    case SlotSoundLargeJackpot:
        return Sound("PlimsoverLargeJackLoop.ogg");
    default:
        return std::string();
    }
}

std::string MechanicalSlotPlimsover::GetReelSpinLoopName() {
    return Sound("PlimsoverStoryboard.ogg");
}

std::string MechanicalSlotPlimsover::GetFreeSpinMusicName() {
    return Sound("PlimsoverBonusMusic.ogg");
}

const WinStingerSounds& MechanicalSlotPlimsover::GetWinStingerSounds() const {
    // Built once on the first call, so the returned reference stays valid. The values are
    // positional and must follow the field order of WinStingerSounds.
    static const WinStingerSounds sounds{Sound("PlimsoverLargeJackLoop.ogg"),
                                         342.0,
                                         Sound("PlimsoverLargeJackStinger.ogg"),
                                         Sound("PlimsoverSmallJackLoop.ogg"),
                                         560.0,
                                         Sound("PlimsoverSmallJackStinger.ogg"),
                                         {Sound("PlimsoverCounterLoop1.ogg"), Sound("PlimsoverCounterLoop2.ogg")},
                                         {Sound("PlimsoverStinger1.ogg"), Sound("PlimsoverStinger2.ogg")},
                                         397.0};
    return sounds;
}

// --- drawing ---------------------------------------------------------------------------------------------

void MechanicalSlotPlimsover::DrawReelPlate() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->DrawImage(T::ReelPlate, 0.5f, 0.5f);
}

void MechanicalSlotPlimsover::DrawSymbolAnimation(int symbol, int, int, float x, float y) {
    // The index check must come before movies_ is read, as -1 means that no movie is current.
    if (currentMovie_ < 0 || symbol != T::SymbolBonus) return;
    VarnixBinkVideo* movie = movies_[currentMovie_].get();
    if (!movie) return;
    // Drawing is also what moves the movie on, so it advances only while its cell is drawn.
    movie->Update();
    movie->Draw(x, y);
}

std::string MechanicalSlotPlimsover::GetRemainingSpinsText() const {
    return Decimal(freeSpinsLeft_, "%d");
}

std::string MechanicalSlotPlimsover::GetCounterText() const {
    return Decimal(freeSpinCounter_, "%d:");
}

void MechanicalSlotPlimsover::DrawForeground() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (retriggerNotice_) {
        // Unsigned subtraction keeps the elapsed time right when the millisecond clock wraps. The
        // bound at 0 stops a negative duration from turning into a huge unsigned one.
        if (timeGetTime() - retriggerStart_ < static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) {
            const VarnixRect r = PixelRectToScreen(RetriggerRect);
            if (draw) draw->DrawImageRect(T::RetriggerNotice, r.x, r.y, r.width, r.height);
        } else {
            retriggerNotice_ = 0;
        }
    }
    // The notice is handled above this return, so it can show and expire even while the panel is
    // invisible.
    if (panelAlpha_ <= 0.0f) return;
    Varnix2DDrawOptions options;
    // The panel and both texts share these options, so they fade as one; the texts are drawn after
    // the panel to lie on top of it.
    options.alpha = panelAlpha_;
    const VarnixRect panel = PixelRectToScreen(PanelRect);
    if (draw) draw->DrawImageRect(T::FreeSpinPanel, panel.x, panel.y, panel.width, panel.height, &options);
    if (spinsText_) {
        spinsText_->SetText(GetRemainingSpinsText());
        spinsText_->Draw(&options);
    }
    if (counterText_) {
        counterText_->SetText(GetCounterText());
        counterText_->Draw(&options);
    }
}
