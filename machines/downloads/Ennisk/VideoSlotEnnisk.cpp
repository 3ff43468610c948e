/*
 * Sets up the reels and pay table of a five-reel video slot, scores each spin, chooses its sounds
 * and settles a feature that is still owed. The constructor fills the tables that the evaluation
 * reads later. Line and scatter evaluation turn symbols into win records, and two separate checks
 * look for the features' triggers. A feature's total has to be set before its record is made,
 * because the record copies that total. The win sound comes from the list of records, and the
 * credit counter's sound from the pending win measured against the total bet.
 */
#include "machines/downloads/Ennisk/VideoSlotEnnisk.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotEnniskTables;

// The virtual calls made here reach this class's own overrides, which the base constructor could
// not do, so the tables are filled from this body.
VideoSlotEnnisk::VideoSlotEnnisk(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                 OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

VideoSlotEnnisk::~VideoSlotEnnisk() {
    // The fish were built with a pointer to bonusFontGray_, which is declared after fish_ and so
    // would be destroyed first. Clearing the list here lets the fish go while that font still
    // exists.
    ClearFish();
}

void VideoSlotEnnisk::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    bonusState_ = EnniskBonusIdle;
    // PlayWinStinger steps the index before using it, so -1 makes the first ordinary win play loop
    // 1.
    counterLoopIndex_ = -1;
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotEnnisk::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotEnnisk::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // DreamWorld plays the second set of strips; every other money world plays the first.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotEnnisk::GetForcedStop(int reel) {
    return CaldrexForcedStop(forcedOutcome_, reel);
}

std::string VideoSlotEnnisk::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// EvaluateLine asks this in both directions, for a wild after a symbol and for a symbol after
// leading wilds, so a symbol added here changes both cases.
bool VideoSlotEnnisk::CanWildSubstitute(int symbol) {
    return symbol == T::SymbolBoat || symbol == T::SymbolLure5 || symbol == T::SymbolFisherman;
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotEnnisk::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    if (symbols.empty()) return;
    // The run is read from the left. `wilds` counts the leading wilds alone, because they may pay
    // more as wilds than as part of another symbol's run.
    int32_t run = symbols[0];
    int length = 1;
    int wilds = IsWild(run) ? 1 : 0;
    for (size_t i = 1; i < symbols.size() && i < static_cast<size_t>(T::ReelCount); ++i) {
        const int32_t next = symbols[i];
        if (next == run) {
            ++length;
            if (IsWild(run)) ++wilds;
        } else if (IsWild(next) && CanWildSubstitute(run)) {
            // A wild inside another symbol's run lengthens it but is not added to `wilds`, which
            // must stay the count of an unbroken start.
            ++length;
        } else if (!IsWild(run)) {
            break;
        } else if (CanWildSubstitute(next)) {
            // Leading wilds take on the first symbol they can replace. Wild, Wild, Boat becomes a
            // Boat run of length 3 with wilds still 2.
            run = next;
            ++length;
        } else {
            break;
        }
    }
    if (IsScatter(run) || run < 0 || run >= T::SymbolCount) return;
    // A run of nothing but wilds gets 0 here, as wildPay already covers it and it must not be
    // counted twice.
    const int64_t runPay = IsWild(run) ? 0 : static_cast<int64_t>(GetPay(run, length)) * betPerLine_;
    const int64_t wildPay = wilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, wilds)) * betPerLine_ : 0;
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    // One line pays once, with the better of the two readings. On a tie the longer run's symbol is
    // paid.
    if (wildPay > runPay) {
        win.count = wilds;
        win.symbols = {T::SymbolWild};
        win.amount = ClampToWinAmount(wildPay);
    } else if (runPay > 0) {
        win.count = length;
        win.symbols = {run};
        win.amount = ClampToWinAmount(runPay);
        // Looks for a wild within the paid length only, so a wild further along the line, past the
        // break, does not mark the win as a wild win.
        if (wilds > 0 || std::any_of(symbols.begin(), symbols.begin() + std::min<size_t>(symbols.size(), length),
                                     [this](int32_t s) { return IsWild(s); }))
            wildWin_ = 1;
    } else {
        return;
    }
    if (win.symbols[0] == T::SymbolWild) wildWin_ = 1;
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotEnnisk::EvaluateScatters() {
    const int n = CountSymbolOnReels(T::SymbolBonus, false);
    // Column 0 holds the pay for one symbol, so three in view read column 2. The clamp keeps a
    // count of zero from giving index -1.
    const int column = std::clamp(n - 1, 0, 4);
    const int64_t amount = static_cast<int64_t>(payTable_[T::SymbolBonus][column]) * linesPlayed_ * betPerLine_;
    if (amount <= 0) return;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = n;
    win.symbols = {T::SymbolBonus};
    win.amount = ClampToWinAmount(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// Both halves must lie in the same row. The topmost matching row is kept for the feature, and
// without a match the old row stays as it was.
bool VideoSlotEnnisk::CheckInGameBonusTrigger() {
    for (int row = 1; row <= 3; ++row) {
        if (IsSymbolAt(0, row, T::SymbolInGameLeft) && IsSymbolAt(4, row, T::SymbolInGameRight)) {
            inGameBonusRow_ = row;
            return true;
        }
    }
    return false;
}

bool VideoSlotEnnisk::CheckBonusGameTrigger() {
    return CountSymbolOnReels(T::SymbolBonus, false) >= 3;
}

// Reads the feature's running total, so PayInGameBonus and StartBonusGame set theirs first. Either
// half of the fish gives the same record, and a symbol of neither feature gives a default record.
WinRecord VideoSlotEnnisk::MakeFeatureWin(int symbol) {
    WinRecord record;
    int64_t total = 0;
    std::string text;
    if (IsInGameBonusSymbol(symbol)) {
        record.symbols = {T::SymbolInGameLeft, T::SymbolInGameRight};
        total = inGameBonusTotal_;
        text = "In Game Bonus Paid:";
    } else if (symbol == T::SymbolBonus) {
        record.symbols = {T::SymbolBonus};
        total = bonusGameTotal_;
        text = "Bonus Paid:";
    } else {
        return record;
    }
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(total)));
    record.text = text + FormatMoney64(total, MoneyFormatUnitsNoSymbol);
    return record;
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotEnnisk::PlayOwn(VarnixSample* sample, int volume) {
    if (sample) sample->Play(volume);
}

void VideoSlotEnnisk::StopOwn(VarnixSample* sample) {
    if (sample) sample->Stop();
}

// The left fish sounds wherever it shows on the first reel, but the right one needs its partner in
// the same row, which is the trigger itself.
void VideoSlotEnnisk::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    if (reel == 0 && CountSymbolOnReel(0, T::SymbolInGameLeft, false) > 0) PlayOwn(inGameTrigSounds_[0].get());
    if (reel == 4)
        for (int row = 1; row <= 3; ++row)
            if (IsSymbolAt(0, row, T::SymbolInGameLeft) && IsSymbolAt(4, row, T::SymbolInGameRight))
                PlayOwn(inGameTrigSounds_[1].get());
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0) {
        // With none before it, a bonus symbol on reel index 3 gives 0 + 2 = 2 and stays silent.
        // With one before it, 1 + 2 = 3 plays sound 1, so the sounds climb with the count.
        int before = 0;
        for (int r = 0; r < reel; ++r)
            before += CountSymbolOnReel(r, T::SymbolBonus, false);
        // Only while three bonus symbols are still possible.
        if (before + (T::ReelCount - reel) >= 3) PlayOwn(bonusTrigSounds_[std::clamp(before, 0, 4)].get());
    }
}

std::string VideoSlotEnnisk::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("EnniskIntro.ogg");
    case 1:
        return Sound("EnniskLeverPull.ogg");
    case 2:
        return Sound("EnniskReelStop" + std::to_string(1 + RandomUInt32() % 5) + ".ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotEnnisk::GetReelSpinLoopName() {
    return Sound("EnniskStoryboard.ogg");
}

std::string VideoSlotEnnisk::GetWildWinSoundName() {
    return Sound("EnniskWild.ogg");
}

std::string VideoSlotEnnisk::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("EnniskBonus.ogg") : std::string();
}

std::string VideoSlotEnnisk::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // The filter leaves out the multiplier fish's record, whose first symbol is neither a paying
    // line symbol nor the bonus symbol.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        if (win.symbols.empty()) return false;
        const int32_t first = win.symbols[0];
        return (win.kind == WinKindPayline && ((first >= 0 && first <= T::SymbolWorm) || first == T::SymbolWild)) ||
               (win.kind == WinKindScatterAnywhere && first == T::SymbolBonus);
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols[0];
    // The wild's own win sound is about to play, so the flag set by EvaluateLine is cleared.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return T::SymbolWinSounds[symbol] ? Sound(T::SymbolWinSounds[symbol]) : std::string();
}

void VideoSlotEnnisk::PlayWinStinger() {
    const int64_t totalBet = TotalBet();
    // Guards the division below against a bet of zero.
    if (totalBet <= 0) return;
    if (inFreeSpins_) {
        VideoSlotMachine::ResetCreditCounter();
        StartCreditCounterSound();
        return;
    }
    // Whole-number division sets the tiers: a win of 2499 on a bet of 100 gives 24 and stays an
    // ordinary win, while 2500 gives 25 and takes the small jackpot sounds.
    const int64_t ratio = pendingWin_ / totalBet;
    std::string end;
    std::string loop;
    double period = 500.0;
    if (ratio >= 100) {
        end = "EnniskLargeJackStinger.ogg";
        loop = "EnniskLargeJackLoop.ogg";
        period = 397.0;
    } else if (ratio >= 25) {
        end = "EnniskSmallJackStinger.ogg";
        loop = "EnniskSmallJackLoop.ogg";
        period = 714.0;
    } else {
        // Steps through five loops in turn, so ordinary wins in a row sound different. Index 4
        // goes back to 0, and the file number is one higher than the index.
        counterLoopIndex_ = counterLoopIndex_ + 1 >= 5 ? 0 : counterLoopIndex_ + 1;
        end = "EnniskStinger.ogg";
        loop = "EnniskCounterLoop" + std::to_string(counterLoopIndex_ + 1) + ".ogg";
    }
    creditCounter_.playEndSound = true;
    creditCounter_.loopLength = period;
    creditCounter_.loopSoundName = Sound(loop);
    creditCounter_.endSoundName = Sound(end);
    // The developer's insta-spin counts up at once and silently: the streams are not opened anew
    // for every winning spin.
    if (!Insta()) ReopenCounterSamples();
    // Comes last because the counter's names, loop length and samples have to be in place before
    // it starts.
    StartCreditCounterSound();
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotEnnisk::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotEnnisk::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotEnnisk::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

bool VideoSlotEnnisk::PlayOwedFeatureAtOnce() {
    // The engine has landed a spin still turning and opened a feature whose trigger shows.
    if (phase_ == PhaseInGameBonus && IsInGameBonusRunning()) {
        // Pays the prize already drawn, so leaving gives the same amount as watching the fish to
        // the end.
        PlayInGameBonusAtOnce();
        return true;
    }
    if (phase_ == PhaseBonusGame && fishingRunning_) {
        PlayFishingAtOnce();
        return true;
    }
    // Neither feature is under way here, so the engine's own handling decides.
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}
