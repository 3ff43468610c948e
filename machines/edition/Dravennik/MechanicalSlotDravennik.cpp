/*
 * Runs a three-reel slot machine on top of Base, together with the feature its bonus symbol
 * starts. featureState_ carries that feature: the symbol on the third reel leads to a wait and an
 * automatic spin, a win on that spin brings free spins, and their end opens a screen of hidden
 * prizes. PayLine is the one rule for line wins, used both to pay and to judge the automatic spin.
 * Prizes gather in running totals as items open, and EvaluateScatters turns them into win records
 * once, guarded by pickOwed_. Several tests compare states by order, so a new state needs a
 * careful place in the enumeration.
 */
#include "machines/edition/Dravennik/MechanicalSlotDravennik.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/edition/mechanical/MechanicalForcedStops.h"
#include "platform/Log.h"

#include <OIS/OISMouse.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace T = MechanicalSlotDravennikTables;

namespace {

constexpr const char* BonusFolder = "Quessaly/Dravennik/Bonus/";
// The centre of the pick screen's backdrop and captions, in pixels of a 1024 x 768 screen; the
// drawing code divides by those sizes because the draw manager is given fractions of the screen.
constexpr float PickScreenX = 471.0f;
constexpr float PickScreenY = 279.5f;
constexpr float Pi = 3.14159265358979f;

std::string Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

std::string BonusImage(const char* name) {
    return std::string(BonusFolder) + name;
}

// Wilds pass this test and IsBarOrWild alike, so a wild can complete either mixed group, and a
// line of three wilds counts as three sevens and three bars at once.
bool IsSevenOrWild(int32_t s) {
    return s == T::SevenB || s == T::SevenA || s == T::Wild2X || s == T::Wild;
}

bool IsBarOrWild(int32_t s) {
    return s == T::SingleBar || s == T::DoubleBar || s == T::TripleBar || s == T::Wild2X || s == T::Wild;
}

bool IsAnyWild(int32_t s) {
    return s == T::Wild2X || s == T::Wild;
}

// A chance of `in` in 101 draws (RandomUInt32() % 101 below it).
bool Chance(uint32_t in) {
    // The remainder runs from 0 to 100, so Chance(50) holds for 0 to 49, that is 50 cases of 101,
    // a little under one half. Each call uses up one draw of the generator, whatever the answer.
    return RandomUInt32() % 101u < in;
}

} // namespace

MechanicalSlotDravennik::MechanicalSlotDravennik(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                                 OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    // While Base is being constructed it cannot reach this class's versions of these methods, so
    // they are run here. ResetMachineState goes first because it sets the reel, line and strip
    // counts.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    RestoreStoredRecord();
    CreateAwardEffects(sceneManager_);
}

MechanicalSlotDravennik::~MechanicalSlotDravennik() = default;

void MechanicalSlotDravennik::ResetMachineState() {
    Base::ResetMachineState();
    reelCount_ = T::ReelCount;
    maxLines_ = T::LineCount;
    maxBetPerLine_ = T::MaxBetPerLine;
    payChartPages_ = 1;
    stripLength_ = T::StripLength;
    // Set after the base reset, so these values hold whatever the base has put in the shared
    // fields.
    featureState_ = StateNormal;
    waitClock_ = 0.0f;
    keptFreeSpinWin_ = 0;
    keptRaised_ = false;
    pickOwed_ = false;
    freeAutomaticSpin_ = false;
    repayTotal_ = creditsTotal_ = pickTotal_ = consolation_ = 0;
    screenFade_ = 0.0f;
    revealClock_ = 0.0f;
    hoveredItem_ = NoItem;
    // The greeting is only noted here; UpdateFrame speaks it once loading has reached 100 and the
    // host exists.
    greetingPending_ = 1;
}

// --- loading and release ---------------------------------------------------------------------------------

void MechanicalSlotDravennik::LoadStep() {
    // Base does the steps below 30. From there each call adds 5, so 30, 50 and 55 are each met
    // once and the other steps only move the progress on. This needs Base to hand over at exactly
    // 30: starting from 32, the values 32, 37, 42 and so on would pass every case by and load
    // nothing.
    if (loadProgress_ < 30) {
        Base::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    switch (loadProgress_) {
    case 30:
        // The reel plate is the case over the reels: the engine draws it where a machine's pay
        // glass goes, above the turning reels and under the meters.
        payGlassName_ = T::ReelPlateName;
        if (draw) draw->LoadTexture(T::ReelPlateName, "General");
        // The list holds two images for each symbol, hence twice the symbol count.
        for (int i = 0; i < 2 * T::SymbolCount; ++i) {
            symbolImageNames_[i] = T::SymbolImageNames[i];
            if (draw) draw->LoadTexture(symbolImageNames_[i], "General");
        }
        payChartPageNames_[0] = T::PayChartName;
        if (draw) draw->LoadTexture(payChartPageNames_[0], "General");
        break;
    case 50:
        // Until this step host_ is null, which is why Say, UpdateHostMotion and DrawForeground
        // test it before use.
        host_ = std::make_unique<HostCharacter>();
        if (draw) draw->LoadTexture(HostCharacter::StillImage, "General");
        break;
    case 55:
        if (draw)
            for (const char* name : {"PickEmBonus.png", "DiamondMO.png", "Diamond.png", "Directions.png",
                                     "SelectItem.png", "ChooseAnother.png", "PickFinal.png", "Nothing.png", "Repay.png",
                                     "NothingGray.png", "RepayGray.png", "Congrats.png"})
                draw->LoadTexture(BonusImage(name), "General");
        break;
    default:
        break;
    }
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void MechanicalSlotDravennik::LoadSounds() {
    Base::LoadSounds();
    for (int i = 0; i < 3; ++i)
        triggerSounds_[i] = VarnixSample::OpenEffect(Sound("DravennikBonusTrig" + std::to_string(i + 1) + ".ogg"));
    bonusSound_ = VarnixSample::OpenEffect(Sound("DravennikBonus.ogg"));
    freeSpinMusic_ = VarnixSample::OpenEffect(Sound("DravennikSpinMusic.ogg"));
    repaySound_ = VarnixSample::OpenEffect(Sound("Bonus/DravennikRepayFreeSpinAmount.ogg"));
    for (int i = 0; i < 3; ++i)
        creditsSounds_[i] = VarnixSample::OpenEffect(Sound("Bonus/DravennikCredits" + std::to_string(i + 1) + ".ogg"));
    mouseOverSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/MouseOver.ogg");
    drawOutSound_ = VarnixSample::OpenEffect(Sound("DravennikDrawOut.ogg"));
}

void MechanicalSlotDravennik::ReleaseSounds() {
    Base::ReleaseSounds();
    for (auto& s : triggerSounds_)
        s.reset();
    for (auto& s : creditsSounds_)
        s.reset();
    bonusSound_.reset();
    freeSpinMusic_.reset();
    repaySound_.reset();
    mouseOverSound_.reset();
    drawOutSound_.reset();
}

void MechanicalSlotDravennik::DestroyControls() {
    Base::DestroyControls();
    // From here Say does nothing until LoadStep makes a new host.
    host_.reset();
}

void MechanicalSlotDravennik::PlayOwn(VarnixSample* sample) {
    // A sample may be null, for instance after ReleaseSounds, and the request is then dropped
    // without a sound.
    if (sample) sample->Play(100);
}

void MechanicalSlotDravennik::Say(int group, bool interrupt) {
    if (host_) host_->Say(group, interrupt);
}

void MechanicalSlotDravennik::LogDev(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Dravennik " + text);
}

// --- tables ------------------------------------------------------------------------------------------------

void MechanicalSlotDravennik::LoadPayTable() {
    Base::LoadPayTable();
    for (int s = 0; s < T::SymbolCount; ++s) {
        // Index 2 stands for three matching symbols. PayLine reads the T tables itself, so a
        // change to payTable_ alone would not change what a line pays.
        payTable_[s][2] = T::ThreeOfAKindPays[s];
        symbolAchievements_[s] = T::Achievements[s];
    }
}

void MechanicalSlotDravennik::LoadReelStrips() {
    Base::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The set of strips is chosen by the money world at the moment of loading: the second set for
    // DreamWorld, the first for any other. A change of world reaches the reels only when this runs
    // again.
    const int world = moneyWorld_ == DreamWorld ? 1 : 0;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int i = 0; i < T::StripLength; ++i)
            reelStrips_[r][i] = T::Strips[world][r][i];
}

// --- the line rule --------------------------------------------------------------------------------------------

MechanicalSlotDravennik::LinePay MechanicalSlotDravennik::PayLine(const std::array<int32_t, 3>& symbols) {
    // Works out three candidate pays for one bet unit: three of a kind with wilds standing in, any
    // three sevens, and any three bars. Only the best one is paid. The method touches no machine
    // state, so AnyWin and EvaluateLineSymbols can ask it freely without awarding anything.
    LinePay result;
    int sevens = 0;
    int bars = 0;
    bool doubling = false;
    for (int32_t s : symbols) {
        // One blank anywhere spoils the line, because none of the three candidates can do without
        // a symbol; the untouched result is returned.
        if (s == T::Blank) return result;
        if (IsSevenOrWild(s)) ++sevens;
        if (IsBarOrWild(s)) ++bars;
        // A flag and not a count: two or three doubling wilds double no more than one does.
        if (s == T::Wild2X) doubling = true;
    }
    // The run from reel 1: wilds match anything; the run symbol is the first one that is not wild.
    int32_t runSymbol = -1;
    // For Wild, SevenA, SevenA the run symbol becomes SevenA and the run reaches 3. For Wild,
    // SevenA, SevenB the third symbol breaks it at 2, so there is no three of a kind, but all
    // three still count as sevens.
    int run = 0;
    for (int32_t s : symbols) {
        if (!IsAnyWild(s)) {
            if (runSymbol < 0)
                runSymbol = s;
            else if (s != runSymbol)
                break;
        }
        ++run;
    }
    // No ordinary symbol was met, so the line is all wilds and is priced as Wild, whichever wilds
    // they are.
    if (runSymbol < 0) runSymbol = T::Wild;
    const int64_t a = run == 3 && runSymbol >= 0 && runSymbol < T::SymbolCount ? T::ThreeOfAKindPays[runSymbol] : 0;
    const int64_t b = sevens == 3 ? T::AnySevensPay : 0;
    const int64_t c = bars == 3 ? T::AnyBarsPay : 0;
    const int64_t times = doubling ? 2 : 1;
    // The candidates are compared before any doubling. The comparison is strict, so when three of
    // a kind only equals a mixed group the mixed group is paid, with its own lit symbols and
    // without setting an achievement.
    if (a > b && a > c) {
        const bool wildLine = runSymbol == T::Wild;
        // With a doubling wild, an all-wild line pays four times and other lines twice. Wild2X,
        // SevenA, SevenA gives 2 x the SevenA pay; Wild2X, Wild, Wild gives 4 x the Wild pay and
        // earns the achievement of Wild2X.
        result.pay = a * (doubling && wildLine ? 4 : times);
        result.achievement = T::Achievements[doubling && wildLine ? T::Wild2X : runSymbol];
        if (doubling) result.lit.push_back(T::Wild2X);
        result.lit.push_back(runSymbol);
        // On an all-wild line the run symbol is already Wild, so it is not listed a second time.
        if (!wildLine) result.lit.push_back(T::Wild);
    } else if (b > c) {
        result.pay = b * times;
        if (doubling) result.lit.push_back(T::Wild2X);
        result.lit.insert(result.lit.end(), {T::SevenA, T::SevenB, T::Wild});
    } else if (c > 0) {
        result.pay = c * times;
        if (doubling) result.lit.push_back(T::Wild2X);
        result.lit.insert(result.lit.end(), {T::SingleBar, T::DoubleBar, T::TripleBar, T::Wild});
    }
    return result;
}

// Turns a paying line into a win record. The achievement is awarded here and not in PayLine, so
// that merely asking what a line would pay has no effect on the player.
void MechanicalSlotDravennik::EvaluateLine(const std::vector<MechanicalReelCell*>& cells, int line) {
    if (cells.size() < 3) return;
    const LinePay pay = PayLine({cells[0]->symbol, cells[1]->symbol, cells[2]->symbol});
    if (pay.pay <= 0) return;
    if (pay.achievement >= 0) AwardAchievement(pay.achievement);
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    // This counts the kinds of symbol to light, not the cells on the line: three SevenA without a
    // wild list SevenA and Wild, giving 2, while a doubled line of mixed bars gives 5.
    win.count = static_cast<int32_t>(pay.lit.size());
    win.symbols = pay.lit;
    // At most 1,000 x 10 coins.
    win.amount = static_cast<int32_t>(pay.pay * betPerLine_);
    win.text = "Line " + std::to_string(line + 1) + " Paid: " + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// Prices a set of symbols without recording a win. The line number is not used, since the same
// rule holds on each line, and fewer than three symbols pay 0.
int64_t MechanicalSlotDravennik::EvaluateLineSymbols(const std::vector<int32_t>& symbols, int, int betPerLine) {
    if (symbols.size() < 3) return 0;
    return PayLine({symbols[0], symbols[1], symbols[2]}).pay * betPerLine;
}

bool MechanicalSlotDravennik::AnyWin() {
    // A bonus symbol on the third reel counts as a win even when no line pays, so on the automatic
    // spin it is enough by itself to award the free spins.
    if (FindSymbolRow(2, T::Bonus) >= 0) return true;
    // The landed symbols are judged directly, without adding records, and only on the lines the
    // player has bet on.
    const int lines = std::min<int>(linesPlayed_, static_cast<int>(paylines_.size()));
    for (int i = 0; i < lines; ++i) {
        std::array<int32_t, 3> symbols{};
        for (int r = 0; r < 3; ++r)
            symbols[static_cast<size_t>(r)] =
                liveReels_[r]
                    .cells[std::clamp<int32_t>(paylines_[static_cast<size_t>(i)].rows[r], 0, CellsPerReel - 1)]
                    .symbol;
        if (PayLine(symbols).pay > 0) return true;
    }
    return false;
}

// --- the feature ------------------------------------------------------------------------------------------

bool MechanicalSlotDravennik::CheckFreeSpinsTrigger() {
    // Decides what a finished spin means for the feature. The result is true only when free spins
    // begin; a bonus symbol on an ordinary spin returns false, because it earns just the automatic
    // spin, which UpdateFrame starts after the wait.
    switch (featureState_) {
    case StateNormal:
        if (FindSymbolRow(2, T::Bonus) >= 0) {
            featureState_ = StateWaiting;
            waitClock_ = 0.0f;
            EnableGroup(mainControls_.get(), false);
            // The first line interrupts whatever the host is saying; the encouragement is asked
            // for without interrupting, so that it follows the trigger line and does not cut it
            // off.
            Say(HostCharacter::GroupBonusTrigger, true);
            if (Chance(50)) Say(HostCharacter::GroupEncouragement, false);
            LogDev("bonus symbol, automatic spin in 3 s");
        } else if (Chance(10)) {
            // The bonus symbol has been ruled out just above, so here AnyWin speaks of line wins
            // alone.
            Say(AnyWin() ? HostCharacter::GroupPraiseSpin : HostCharacter::GroupMiss, false);
        }
        return false;
    case StateAutomaticSpin: {
        // The sound was started when the second reel stopped, to accompany the long third reel, so
        // it has to end whether the spin won or lost.
        if (drawOutSound_) drawOutSound_->FadeOut(500, 100, FadeEndStop);
        if (AnyWin()) {
            featureState_ = StateFreeSpins;
            freeSpinsLeft_ = T::FreeSpinsAwarded;
            Say(HostCharacter::GroupFreeSpinsAwarded, true);
            PlayOwn(bonusSound_.get());
            // The music loops through the free spins and the pick screen; FinishPickBonus fades it
            // out.
            if (freeSpinMusic_) freeSpinMusic_->FadeIn(3000, 100, FadeInPlayLooped);
            LogDev("free spins awarded");
            return true;
        }
        featureState_ = StateNormal;
        Say(HostCharacter::GroupMiss, true);
        LogDev("automatic spin paid nothing");
        LogDev("feature over");
        return false;
    }
    // Spins made during the free spins arrive here, so a bonus symbol among them neither starts
    // another automatic spin nor adds free spins.
    default:
        return false;
    }
}

void MechanicalSlotDravennik::StartAutomaticSpin() {
    // The state must change before Base::Spin: the stop delay, the stop sounds and OnPrepareSpin
    // depend on it. In StateNormal, OnPrepareSpin would clear the flag set below.
    featureState_ = StateAutomaticSpin;
    waitClock_ = 0.0f;
    const int64_t bet = TotalBetCredits();
    // Less than one bet in the meter: the spin is played without taking it (the meter never goes
    // below 0); the spin then puts back what Spin takes.
    freeAutomaticSpin_ = creditMeter_ < bet;
    // With 3 credits in the meter and a bet of 5, the meter is raised to 8 and the spin takes it
    // back to 3. A meter that holds exactly one bet pays for the spin as usual.
    if (freeAutomaticSpin_) creditMeter_ += bet;
    LogDev(freeAutomaticSpin_ ? "automatic spin without its bet" : "automatic spin");
    Base::Spin();
}

void MechanicalSlotDravennik::OnPrepareSpin() {
    Base::OnPrepareSpin();
    // The flag is dropped only when an ordinary spin begins, so it outlives the automatic spin and
    // is still set during any free spins that follow it.
    if (featureState_ == StateNormal) freeAutomaticSpin_ = false;
}

bool MechanicalSlotDravennik::ShouldCountSpin() {
    // An automatic spin that was played without its bet is left out of the spin count.
    return !freeAutomaticSpin_;
}

void MechanicalSlotDravennik::DoCommand(int command) {
    if (featureState_ == StateWaiting && IsFastDeveloperPlay() &&
        (command == CommandPlay || command == CommandMaxBet)) {
        // The developer's insta-spin and auto play: the automatic spin is their next spin.
        if (IsIdle()) StartAutomaticSpin();
        // The command is swallowed even when the machine is not idle yet; passed on to Base, it
        // could start an ordinary spin while the automatic one is still owed.
        return;
    }
    Base::DoCommand(command);
}

// This and the six tests below add the feature's veto to the base's own answer. It covers bets as
// well as spins for a reason: the automatic spin's line wins and the consolation are worked out
// when the pick screen closes, from the bet in force at that moment.
bool MechanicalSlotDravennik::CanPlay() {
    return !IsFeatureBlocking() && Base::CanPlay();
}
bool MechanicalSlotDravennik::CanBetMax() {
    return !IsFeatureBlocking() && Base::CanBetMax();
}
bool MechanicalSlotDravennik::CanSelectLines() {
    return !IsFeatureBlocking() && Base::CanSelectLines();
}
bool MechanicalSlotDravennik::CanBetOne() {
    return !IsFeatureBlocking() && Base::CanBetOne();
}
bool MechanicalSlotDravennik::CanCashOut() {
    return !IsFeatureBlocking() && Base::CanCashOut();
}
bool MechanicalSlotDravennik::CanSwitchMoneyWorld() {
    return !IsFeatureBlocking() && Base::CanSwitchMoneyWorld();
}
bool MechanicalSlotDravennik::CanChangeDenomination() {
    return !IsFeatureBlocking() && Base::CanChangeDenomination();
}

int MechanicalSlotDravennik::GetReelStopDelay(int reel) {
    // Reels count from 0, so reel 2 is the third. On the automatic spin it stops DrawOutMs after
    // its usual time, while the first two keep theirs.
    const int delay = Base::GetReelStopDelay(reel);
    // The drawn-out third reel of the automatic spin turns on 3 s longer.
    return featureState_ == StateAutomaticSpin && reel == 2 ? delay + DrawOutMs : delay;
}

void MechanicalSlotDravennik::EndFreeSpins() {
    featureState_ = StateFreeSpinsOver;
    // The total is copied before the base ends the free spins, so the repay prize does not depend
    // on freeSpinTotal_ keeping its value through that call. The state set above is what lets
    // CheckInGameBonusTrigger open the pick screen.
    keptFreeSpinWin_ = freeSpinTotal_;
    Base::EndFreeSpins();
}

bool MechanicalSlotDravennik::CheckInGameBonusTrigger() {
    // Only the end of the free spins opens the screen. The state moves on at once, so a second
    // call returns false and cannot deal the items again.
    if (featureState_ != StateFreeSpinsOver) return false;
    featureState_ = StatePickFadeIn;
    repayTotal_ = creditsTotal_ = pickTotal_ = consolation_ = 0;
    hoveredItem_ = NoItem;
    pickedItem_ = -1;
    screenFade_ = 0.0f;
    revealClock_ = 0.0f;
    Say(HostCharacter::GroupPickScreen, true);
    // Free spins that won nothing would make each repay prize worth 0, so the kept win is raised
    // to a fixed amount. keptRaised_ remembers this, and EvaluateScatters then pays that amount as
    // a free-spin win too.
    keptRaised_ = keptFreeSpinWin_ == 0;
    if (keptRaised_) keptFreeSpinWin_ = T::RepayWhenFreeSpinsWonNothing;
    constexpr uint32_t DiamondFrames = 5;
    for (PickItem& item : items_) {
        // The value is thrown away but the draw still moves the generator on, so removing the line
        // would change the prizes that follow from a given generator state.
        static_cast<void>(RandomUInt32() % DiamondFrames); // the diamond's first frame
        item.closed = true;
        item.reveal = 0.0f;
        // Each item draws its kind independently, so a screen may hold several repays or none. A
        // credits item takes one more draw for its amount.
        item.kind = static_cast<int32_t>(RandomUInt32() % 3u);
        if (item.kind == ItemRepay)
            item.value = keptFreeSpinWin_;
        else if (item.kind == ItemCredits)
            item.value = T::CreditPrizes[RandomUInt32() % 5u];
        else
            item.value = 0;
    }
    // From here on the prizes are owed; EvaluateScatters clears the flag when it pays them.
    pickOwed_ = true;
    LogDev("pick bonus opened, repay " + std::to_string(keptFreeSpinWin_));
    return true;
}

// Takes a point in 1024 x 768 pixels and remembers which closed item lies under it, or NoItem.
// ClickPickScreen opens the remembered item, so this has to run first.
void MechanicalSlotDravennik::HoverAt(float x, float y) {
    if (featureState_ < StateFirstPick || featureState_ > StateThirdPick) return;
    uint8_t found = NoItem;
    for (int i = 0; i < T::PickItemCount && found == NoItem; ++i)
        if (items_[i].closed && IsPointInCircle(T::ItemCentres[i][0] / 1024.0f, T::ItemCentres[i][1] / 768.0f,
                                                T::ItemHoverRadius, x / 1024.0f, y / 768.0f))
            found = static_cast<uint8_t>(i);
    // The sound plays only when the pointer reaches a different item. This runs each frame while
    // picking, so without the comparison it would start again every frame.
    if (found != hoveredItem_ && found != NoItem) PlayOwn(mouseOverSound_.get());
    hoveredItem_ = found;
}

void MechanicalSlotDravennik::SetPickItem(int index, int32_t kind, int64_t credits) {
    // An opened item is left alone, because its prize has already been added to the totals.
    if (index < 0 || index >= T::PickItemCount || !items_[index].closed) return;
    items_[index].kind = kind;
    // The credits argument counts only for a credits item; a repay is worth the kept free-spin win
    // and an empty item 0.
    items_[index].value = kind == ItemRepay ? keptFreeSpinWin_ : kind == ItemCredits ? credits : 0;
}

// Opens one item and adds its prize to the totals at once, not when its reveal ends, so a player
// who leaves during the reveal is still paid for it.
void MechanicalSlotDravennik::OpenItem(int index) {
    if (index < 0 || index >= T::PickItemCount || !items_[index].closed) return;
    // Any state other than the first or second pick is taken for the third, so callers must be in
    // one of the three pick states.
    featureState_ = featureState_ == StateFirstPick    ? StateRevealFirst
                    : featureState_ == StateSecondPick ? StateRevealSecond
                                                       : StateRevealThird;
    PickItem& item = items_[index];
    item.closed = false;
    item.reveal = 0.0f;
    pickedItem_ = index;
    revealClock_ = 0.0f;
    hoveredItem_ = NoItem;
    if (item.kind == ItemRepay) {
        PlayOwn(repaySound_.get());
        // Each repay adds the whole kept win again: with 120 kept, two repays give 240.
        repayTotal_ += keptFreeSpinWin_;
        if (Chance(75)) Say(HostCharacter::GroupRepayPick, true);
    } else if (item.kind == ItemCredits) {
        creditsTotal_ += item.value;
        // The sound follows the running total, not this prize alone: up to 99 plays the first, 100
        // to 299 the second, and 300 or more the third. Prizes of 60 and then 50 would play the
        // first and then the second, as the total reaches 110.
        PlayOwn(creditsSounds_[creditsTotal_ > 299 ? 2 : creditsTotal_ > 99 ? 1 : 0].get());
        if (Chance(75)) Say(HostCharacter::GroupCreditsPick, true);
    } else if (Chance(75)) {
        Say(HostCharacter::GroupMiss, true);
    }
    LogDev("pick " + std::to_string(index) + " kind " + std::to_string(item.kind) + " value " +
           std::to_string(item.kind == ItemNothing ? 0
                          : item.kind == ItemRepay ? keptFreeSpinWin_
                                                   : item.value));
}

// Returns whether the click was used. A click anywhere leaves the directions or the results; while
// picking it must fall on a closed item; during the fades and reveals it does nothing.
bool MechanicalSlotDravennik::ClickPickScreen() {
    if (screen_ != ScreenInGameBonus) return false;
    switch (featureState_) {
    case StateDirections:
        featureState_ = StateFirstPick;
        return true;
    case StateResults:
        featureState_ = StatePickFadeOut;
        return true;
    case StateFirstPick:
    case StateSecondPick:
    case StateThirdPick:
        if (hoveredItem_ == NoItem) return false;
        OpenItem(hoveredItem_);
        return true;
    default:
        return false;
    }
}

void MechanicalSlotDravennik::RegisterPickControls() {
    if (!ControlRegistry::IsCollecting() || IsFastDeveloperPlay()) return;
    // For the developers' check that every control is seen: the directions and the results go on at
    // a click anywhere; while picking, each diamond still closed, within its hover circle.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (featureState_) {
    case StateDirections:
        ControlRegistry::Register(this, "Continue", wholeScreen, BonusImage("Directions.png"));
        break;
    case StateResults:
        ControlRegistry::Register(this, "Continue", wholeScreen, BonusImage("Congrats.png"));
        break;
    case StateFirstPick:
    case StateSecondPick:
    case StateThirdPick: {
        // The square inside the hover circle.
        const float half = T::ItemHoverRadius * 0.7f;
        for (int i = 0; i < T::PickItemCount; ++i) {
            if (!items_[i].closed) continue;
            const VarnixRect pixels{T::ItemCentres[i][0] - half, T::ItemCentres[i][1] - half, 2.0f * half, 2.0f * half};
            ControlRegistry::RegisterPixels(this, "Diamond " + std::to_string(i + 1), pixels,
                                            {BonusImage("Diamond.png"), BonusImage("DiamondMO.png")});
        }
        break;
    }
    default:
        break;
    }
}

bool MechanicalSlotDravennik::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (Base::MousePressed(e, id)) return true;
    if (id != OIS::MB_Left || loadProgress_ < 100) return false;
    const VarnixPoint mouse = GetMousePosition();
    // The hover is worked out again from the pointer's present place, so the click does not act on
    // the item that was under it in an earlier frame.
    HoverAt(mouse.x * 1024.0f, mouse.y * 768.0f);
    return ClickPickScreen();
}

void MechanicalSlotDravennik::UpdateInGameBonusScreen() {
    if (IsFastDeveloperPlay()) {
        PlayPickBonusAtOnce();
        return;
    }
    StepPickScreen(false);
}

bool MechanicalSlotDravennik::PlayPickBonusAtOnce() {
    // The screen needs 11 fast steps from its start: fade in, directions, three picks, three
    // reveals, the rest, results and fade out. The limit of 32 leaves ample room and only keeps
    // the loop from running on for ever. It normally ends when FinishPickBonus puts the state back
    // to normal.
    if (screen_ != ScreenInGameBonus || featureState_ < StatePickFadeIn) return false;
    // Every step of the screen at most once more than it has: the fade in, the directions, three
    // picks and their reveals, the rest revealed, the results and the fade out.
    for (int step = 0; step < 32 && screen_ == ScreenInGameBonus && featureState_ >= StatePickFadeIn; ++step)
        StepPickScreen(true);
    return true;
}

std::string MechanicalSlotDravennik::GetOwedFeatureName() {
    if (featureState_ == StateWaiting) return "automatic spin";
    if (featureState_ >= StatePickFadeIn) return "pick bonus";
    return Base::GetOwedFeatureName();
}

// Settles one owed part for each call: the pick screen if it is open, otherwise the waiting
// automatic spin. False means that nothing could be played now.
bool MechanicalSlotDravennik::PlayOwedFeatureAtOnce() {
    if (PlayPickBonusAtOnce()) return true;
    if (featureState_ != StateWaiting || inFreeSpins_) return false;
    // The bonus symbol's automatic spin is the player's: its spin's win collected, it is spun now as
    // its wait's end spins it (taking its bet, or played without it when the meter holds less than
    // a bet), and lands on the stops it draws, which win the free spins or not; it lands as the insta-spin lands it.
    if (phase_ == PhaseShowingWin && pendingWin_ > 0) CollectWin();
    if (!IsIdle()) return false;
    // Raised only around this one start, so that later spins begin in their usual way.
    spinStartsAtOnce_ = true;
    StartAutomaticSpin();
    spinStartsAtOnce_ = false;
    EndSpinNow();
    return true;
}

// Moves the pick screen on by one frame. With fast set, each call leaves the current state at
// once, without waiting for clocks or clicks, and takes the first closed item as the pick. Both
// ways go through OpenItem and FinishPickBonus, so they pay by the same rules.
void MechanicalSlotDravennik::StepPickScreen(bool fast) {
    const float dt = frameSeconds_;
    switch (featureState_) {
    case StatePickFadeIn:
        // The fade grows by 1 a second, so the screen takes one second to appear.
        screenFade_ += dt;
        if (screenFade_ >= 1.0f || fast) {
            screenFade_ = 1.0f;
            featureState_ = StateDirections;
        }
        break;
    case StateDirections:
        if (fast) featureState_ = StateFirstPick;
        break;
    case StateFirstPick:
    case StateSecondPick:
    case StateThirdPick:
        if (fast) {
            for (int i = 0; i < T::PickItemCount; ++i)
                if (items_[i].closed) {
                    OpenItem(i);
                    // One item for each step: OpenItem has already left the pick state, and going
                    // on would open the remaining items beyond the picks allowed.
                    break;
                }
        } else {
            const VarnixPoint mouse = GetMousePosition();
            HoverAt(mouse.x * 1024.0f, mouse.y * 768.0f);
        }
        break;
    case StateRevealFirst:
    case StateRevealSecond:
    case StateRevealThird:
        // At 2 a second the reveal is complete after half a second; the state itself lasts
        // RevealSeconds.
        if (pickedItem_ >= 0) items_[pickedItem_].reveal = std::min(1.0f, items_[pickedItem_].reveal + 2.0f * dt);
        revealClock_ += dt;
        if (revealClock_ >= RevealSeconds || fast) {
            revealClock_ = 0.0f;
            featureState_ = featureState_ == StateRevealFirst    ? StateSecondPick
                            : featureState_ == StateRevealSecond ? StateThirdPick
                                                                 : StateRevealRest;
        }
        break;
    case StateRevealRest:
        // Only the items that were not picked are turned over here, and their prizes are not added
        // to the totals.
        for (PickItem& item : items_)
            if (item.closed) item.reveal = std::min(1.0f, item.reveal + 2.0f * dt);
        revealClock_ += dt;
        if (revealClock_ >= RevealSeconds || fast) {
            revealClock_ = 0.0f;
            featureState_ = StateResults;
            // A round that found nothing gives one total bet back. EvaluateScatters applies the
            // same rule and assigns the value instead of adding it, so the consolation is not paid
            // twice.
            if (repayTotal_ + creditsTotal_ == 0) consolation_ = TotalBetCredits();
        }
        break;
    case StateResults:
        if (fast) featureState_ = StatePickFadeOut;
        break;
    case StatePickFadeOut:
        screenFade_ -= dt;
        if (screenFade_ <= 0.0f || fast) {
            screenFade_ = 0.0f;
            FinishPickBonus();
        }
        break;
    default:
        break;
    }
}

void MechanicalSlotDravennik::FinishPickBonus() {
    pickTotal_ = consolation_ + repayTotal_ + creditsTotal_;
    // The remainders 51 to 100 pass, 50 cases of 101, so the host comments on about half of the
    // rounds.
    if (RandomUInt32() % 101u > 50u)
        Say(keptFreeSpinWin_ > 0 || pickTotal_ > 0 ? HostCharacter::GroupPickBonusWon : HostCharacter::GroupMiss, true);
    // The feature is closed before the base ends the screen, so the evaluation that follows
    // already finds the machine in its normal state. pickOwed_, not the state, tells
    // EvaluateScatters that there is something to pay.
    featureState_ = StateNormal;
    // Back to the reels: the automatic spin's line wins are evaluated now and the feature's records
    // join them (EvaluateScatters), everything counted up together.
    Base::EndInGameBonusScreen();
    if (freeSpinMusic_) freeSpinMusic_->FadeOut(3000, 100, FadeEndStop);
    consolation_ = 0;
}

void MechanicalSlotDravennik::EvaluateScatters() {
    // Most evaluations have no pick bonus behind them and end here.
    if (!pickOwed_) return;
    // Paid once: by the evaluation that closes the pick screen, or by the settling when the player
    // leaves before it closes (with the picks made so far).
    pickOwed_ = false;
    featureState_ = StateNormal;
    if (keptRaised_) {
        // The free spins won nothing and paid nothing themselves: their record is the raised repay.
        WinRecord record;
        record.kind = WinKindScatterAnywhere;
        // Line -1 marks a win that belongs to no payline.
        record.line = -1;
        record.symbols = {T::Bonus};
        record.amount = static_cast<int32_t>(keptFreeSpinWin_);
        record.text = "Free Spins Paid: " + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
        AddWin(record);
    }
    // Three empty picks earn the consolation as soon as the third is made, also when the player
    // leaves before the results show.
    const int picksMade = static_cast<int>(
        std::count_if(std::begin(items_), std::end(items_), [](const PickItem& item) { return !item.closed; }));
    // Counting the opened items separates a finished round from an abandoned one: three empty
    // picks earn the total bet, but leaving after two empty picks earns nothing.
    if (picksMade >= T::PicksAllowed && repayTotal_ + creditsTotal_ == 0) consolation_ = TotalBetCredits();
    pickTotal_ = consolation_ + repayTotal_ + creditsTotal_;
    WinRecord pick;
    pick.kind = WinKindScatterAnywhere;
    pick.line = -1;
    pick.symbols = {T::Bonus};
    // Three repays of a 32-bit free-spin total could pass 32 bits: the record holds at most that.
    pick.amount = static_cast<int32_t>(std::min<int64_t>(pickTotal_, INT32_MAX));
    pick.text = "Pick 'Em Bonus Paid: " + FormatMoney64(pick.amount, MoneyFormatUnitsNoSymbol);
    AddWin(pick);
    // The amount booked is the capped one from the record, so the statistics agree with what was
    // paid.
    BookPickBonus(pick.amount);
    LogDev("pick bonus paid " + std::to_string(pick.amount) + (keptRaised_ ? " and free spins 100" : ""));
    LogDev("feature over");
    // Cleared so that the raised free-spin win is not paid again by a later round.
    keptRaised_ = false;
}

void MechanicalSlotDravennik::BookPickBonus(int64_t total) {
    RecordFeatureRound(MechanicalStatsRecord::OffsetBonusRounds, total);
}

// --- the frame ----------------------------------------------------------------------------------------------

void MechanicalSlotDravennik::UpdateFrame(float seconds) {
    // Stored before the base's update, because StepPickScreen takes its time step from this field
    // and not from a parameter.
    frameSeconds_ = seconds;
    Base::UpdateFrame(seconds);
    if (loadProgress_ < 100) return;
    // Said once. If the host does not exist yet, the flag stays set and the greeting is tried
    // again in the next frame.
    if (greetingPending_ && host_) {
        Say(HostCharacter::GroupGreeting, true);
        greetingPending_ = 0;
    }
    if (featureState_ == StateWaiting) {
        // Repeated in each frame of the wait, so the controls do not stay enabled if something
        // else has turned them on since the trigger.
        EnableGroup(mainControls_.get(), false);
        // The clock also runs while the machine is busy, for example showing a win. The spin needs
        // both the time and an idle machine, so after a long count-up it starts as soon as the
        // machine is idle.
        waitClock_ += seconds;
        // The developer's insta-spin and auto play do not wait: the automatic spin is their next spin.
        if ((waitClock_ >= AutomaticSpinWaitSeconds || IsFastDeveloperPlay()) && IsIdle()) StartAutomaticSpin();
    }
    UpdateHostMotion(seconds);
}

void MechanicalSlotDravennik::UpdateHostMotion(float seconds) {
    // The bob crosses its range in one second and the pulse in about 3.3 seconds. They run on even
    // without a host.
    hostBob_ += seconds * hostBobDirection_;
    hostPulse_ += 0.3f * seconds * hostPulseDirection_;
    // The clamp has to come with the turn. Left at 1.05, the value would still be above 1 after a
    // short next frame of 0.01 s, and the direction would flip back and push it further out.
    if (hostBob_ >= 1.0f || hostBob_ <= 0.0f) {
        hostBob_ = std::clamp(hostBob_, 0.0f, 1.0f);
        hostBobDirection_ = -hostBobDirection_;
    }
    if (hostPulse_ >= 1.0f || hostPulse_ <= 0.0f) {
        hostPulse_ = std::clamp(hostPulse_, 0.0f, 1.0f);
        hostPulseDirection_ = -hostPulseDirection_;
    }
    if (!host_) return;
    // The cosine turns the even movement into one that slows at both ends: 0 gives 424, 0.5 gives
    // 433.5 and 1 gives 443. The scale below is eased the same way between 0.7 and 0.9.
    host_->SetPosition(939.5f, 424.0f + (0.5f - 0.5f * std::cos(Pi * hostBob_)) * (443.0f - 424.0f));
    host_->SetScale(0.7f + 0.2f * (0.5f - 0.5f * std::cos(Pi * hostPulse_)));
    host_->Update(seconds);
}

// --- drawing -------------------------------------------------------------------------------------------------

void MechanicalSlotDravennik::DrawInGameBonusScreen() {
    // The order is from back to front. The machine is drawn as a whole first, so that it shows
    // through while the pick screen, drawn by DrawForeground, fades in; the jackpot video and the
    // hand pay come last and lie over both.
    DrawReelSymbols();
    DrawSpinningReels();
    DrawPayGlass();
    DrawReelWindows();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawMeters();
    DrawStatusTexts();
    DrawLineBets();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    DrawJackpotVideo();
    DrawHandPay();
}

void MechanicalSlotDravennik::DrawForeground() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    if (featureState_ >= StatePickFadeIn && featureState_ <= StateResults) {
        Varnix2DDrawOptions faded;
        faded.alpha = screenFade_;
        // The fade applies to the backdrop alone; the items and the caption are drawn without
        // these options.
        draw->DrawImage(BonusImage("PickEmBonus.png"), PickScreenX / 1024.0f, PickScreenY / 768.0f, &faded);
        for (int i = 0; i < T::PickItemCount; ++i) {
            const float x = T::ItemCentres[i][0] / 1024.0f;
            const float y = T::ItemCentres[i][1] / 768.0f;
            const PickItem& item = items_[i];
            if (item.closed && featureState_ < StateRevealRest) {
                draw->DrawImage(BonusImage(i == hoveredItem_ ? "DiamondMO.png" : "Diamond.png"), x, y);
            } else if (item.closed || featureState_ >= StateRevealRest || featureState_ == StatePickFadeOut) {
                // An item still closed at this point was never picked, so its prize is shown gray
                // to set it apart from what the player won.
                const bool gray = item.closed;
                if (item.kind == ItemNothing)
                    draw->DrawImage(BonusImage(gray ? "NothingGray.png" : "Nothing.png"), x, y);
                else if (item.kind == ItemRepay)
                    draw->DrawImage(BonusImage(gray ? "RepayGray.png" : "Repay.png"), x, y);
            } else if (item.kind == ItemNothing) {
                draw->DrawImage(BonusImage("Nothing.png"), x, y);
            } else if (item.kind == ItemRepay) {
                draw->DrawImage(BonusImage("Repay.png"), x, y);
            }
        }
        const char* caption = nullptr;
        switch (featureState_) {
        case StatePickFadeIn:
        case StateDirections:
            caption = "Directions.png";
            break;
        case StateFirstPick:
            caption = "SelectItem.png";
            break;
        case StateSecondPick:
            caption = "ChooseAnother.png";
            break;
        case StateThirdPick:
            caption = "PickFinal.png";
            break;
        case StateResults:
        case StatePickFadeOut:
            caption = "Congrats.png";
            break;
        default:
            break;
        }
        if (caption) draw->DrawImage(BonusImage(caption), PickScreenX / 1024.0f, PickScreenY / 768.0f);
        // Registered while drawing, so the controls reported are those of the state just drawn.
        RegisterPickControls();
    }
    // Outside the test above, so the host shows in every state, and last, so he stands in front of
    // the pick screen.
    if (host_) {
        Varnix2DDrawOptions scaled;
        scaled.scale = host_->GetScale();
        draw->DrawImage(HostCharacter::StillImage, host_->GetX() / 1024.0f, host_->GetY() / 768.0f, &scaled);
    }
}

// --- sounds and developer stops --------------------------------------------------------------------------------

void MechanicalSlotDravennik::PlayReelStopSound(int reel) {
    // No stop sound is made here during the wait or the free spins.
    if (featureState_ != StateNormal && featureState_ != StateAutomaticSpin) return;
    // The second reel has stopped and the third turns on alone for its longer time, so the
    // draw-out sound starts now.
    if (reel == 1 && featureState_ == StateAutomaticSpin) PlayOwn(drawOutSound_.get());
    if (reel == 2 && FindSymbolRow(2, T::Bonus) >= 0) {
        // The draw-out sound is cut before the trigger sound, so the two do not play over each
        // other; without a bonus symbol, CheckFreeSpinsTrigger fades it out instead.
        if (drawOutSound_) drawOutSound_->Stop();
        PlayOwn(triggerSounds_[0].get());
    }
}

std::string MechanicalSlotDravennik::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("DravennikIntro.ogg");
    case SlotSoundSpinStart:
        return LeverPullSoundPath;
    case SlotSoundReelStop:
        return ReelStopSoundPath;
    case SlotSoundSmallJackpot:
        return Sound("DravennikSmallJackLoop.ogg");
    case SlotSoundLargeJackpot:
        return Sound("DravennikLargeJackLoop.ogg");
    default:
        return std::string();
    }
}

std::string MechanicalSlotDravennik::GetReelSpinLoopName() {
    return Sound("DravennikStoryboard.ogg");
}

const WinStingerSounds& MechanicalSlotDravennik::GetWinStingerSounds() const {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid and later calls cost no string work.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("DravennikLargeJackLoop.ogg");
        // The loop lengths are in milliseconds and belong to the sound files named beside them, so
        // replacing a loop means setting its length again.
        s.largeLoopMs = 428.0;
        s.largeEnd = Sound("DravennikLargeJackStinger.ogg");
        s.smallLoop = Sound("DravennikSmallJackLoop.ogg");
        s.smallLoopMs = 428.0;
        s.smallEnd = Sound("DravennikSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("DravennikCounterLoop"), 3);
        s.counterEnds = {Sound("DravennikStinger.ogg")};
        s.counterLoopMs = 571.0;
        return s;
    }();
    return sounds;
}
