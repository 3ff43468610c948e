/*
 * Sets up a slot machine and turns its stopped reels into wins, free spins and statistics. The
 * constructor loads strips, pays and stored records, with the strip set picked by the money world.
 * The line and scatter evaluations share the bet and the free spin multiplier, and both hand their
 * results on as win records through AddWin. The tornado check starts a round of free spins or
 * lengthens the running one. Statistics go through shared one-feature helpers, and leaving the
 * machine drops any transition movie before the base cashes out.
 */
#include "machines/downloads/Wistrove/VideoSlotWistrove.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotWistroveTables;

VideoSlotWistrove::VideoSlotWistrove(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
    // The points are pixels of a 1024 x 768 screen turned into fractions: 514.5 / 1024 is about
    // 0.502 across and 28 / 768 about 0.036 down.
    layout_.extraAnimationPoints[0] = VarnixPoint{514.5f / 1024.0f, 28.0f / 768.0f};
    layout_.extraAnimationPoints[1] = VarnixPoint{183.5f / 1024.0f, 26.0f / 768.0f};
    layout_.extraAnimationPoints[2] = VarnixPoint{848.0f / 1024.0f, 26.0f / 768.0f};
    CreateAwardEffects(sceneManager);
}

// Defaulted here, where the movie class is a complete type, as a smart pointer needs in order to
// delete what it owns.
VideoSlotWistrove::~VideoSlotWistrove() = default;

std::string VideoSlotWistrove::Gfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

std::string VideoSlotWistrove::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

// --- tables and symbols ----------------------------------------------------------------------------------

void VideoSlotWistrove::ResetMachineState() {
    // The base reset comes first, so the multiplier set after it is the one that stays.
    Base::ResetMachineState();
    freeSpinMultiplier_ = T::FreeSpinMultiplier;
    transitionPlaying_ = 0;
}

void VideoSlotWistrove::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotWistrove::LoadReelStrips() {
    CopyReelStrips(T::MainStrips[moneyWorld_ ? 1 : 0]);
}

// Goes through the same copy as LoadReelStrips, so the main strips have to be loaded again once
// the free spins are over.
void VideoSlotWistrove::LoadFreeSpinReelStrips() {
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ ? 1 : 0]);
}

int VideoSlotWistrove::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation -------------------------------------------------------------------------------------------

void VideoSlotWistrove::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The shared walk of the run from reel 1; the doubling is part of the symbol's pay before the
    // leading wilds' own pay is weighed against it.
    const LineRun run = RunOfLine(*this, symbols);
    // Scatters are left to EvaluateScatters, which counts them anywhere, so a run of them must not
    // pay here as well.
    if (run.count == 0 || IsScatter(run.symbol)) return;
    const int64_t bet = betPerLine_;
    const int64_t multiplier = inFreeSpins_ ? freeSpinMultiplier_ : 1;
    // The cap at the vector's size keeps the iterator from passing the end, whatever the run's
    // count.
    const auto runEnd = symbols.begin() + std::min<size_t>(static_cast<size_t>(run.count), symbols.size());
    // Only the run itself is searched: a wild further along the line does not double the win.
    const bool withWild = std::any_of(symbols.begin(), runEnd, [this](int32_t s) { return IsWild(s); });
    int64_t symbolPay = 0;
    if (!IsWild(run.symbol)) {
        // The pay is widened to 64 bits before multiplying, so the product does not overflow a
        // 32-bit int. With a pay of 20, a bet of 2 and a multiplier of 3 it is 120, and a wild in
        // the run makes it 240.
        symbolPay = static_cast<int64_t>(GetPay(run.symbol, run.count)) * bet * multiplier;
        if (withWild) symbolPay *= 2;
    }
    // The leading wilds are priced as a run of their own, with the free spin multiplier but
    // without the doubling.
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * bet * multiplier : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    // The flag is raised only when a wild helped another symbol to win; a line paid as wilds
    // leaves it alone.
    if (walk.symbol != T::SymbolWild && withWild) wildWin_ = 1;
    WinRecord record;
    record.kind = WinKindPayline;
    record.line = line;
    record.count = walk.count;
    record.amount = ClampToWinAmount(walk.amount);
    record.symbols = {walk.symbol};
    record.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    AddWin(std::move(record));
}

void VideoSlotWistrove::EvaluateScatters() {
    const int count = CountSymbolOnReels(T::SymbolScatter, false);
    const int64_t multiplier = inFreeSpins_ ? freeSpinMultiplier_ : 1;
    // Scatters pay on the whole bet, lines times bet per line. More than five pay as five, while
    // the record keeps the real count.
    const int64_t amount = static_cast<int64_t>(GetPay(T::SymbolScatter, std::clamp(count, 1, 5))) * linesPlayed_ *
                           betPerLine_ * multiplier;
    if (amount <= 0) return;
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = count;
    record.amount = ClampToWinAmount(amount);
    record.symbols = {T::SymbolScatter};
    record.text = "Scatter Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    AddWin(std::move(record));
}

// True means that a new round is to start. Three or more tornadoes during free spins only add to
// the spins left and return false, so the running round goes on.
bool VideoSlotWistrove::CheckFreeSpinsTrigger() {
    const int tornadoes = CountSymbolOnReels(T::SymbolTornado, false);
    if (tornadoes < 3) return false;
    if (inFreeSpins_) {
        freeSpinsLeft_ += T::FreeSpinsAwarded;
        WinRecord record;
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.count = tornadoes;
        // A zero amount makes this record an announcement that pays nothing. Its text has the
        // number of spins written out, so it must be changed together with FreeSpinsAwarded.
        record.amount = 0;
        record.symbols = {T::SymbolTornado};
        record.text = "15 Spins Added";
        AddWin(std::move(record));
        if (developerMode_) Platform::LogLine("Dev Mode: Wistrove 15 spins added");
        return false;
    }
    freeSpinsLeft_ = T::FreeSpinsAwarded;
    return true;
}

// --- statistics and money ---------------------------------------------------------------------------------

void VideoSlotWistrove::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotWistrove::EndStatsSession(bool) {
    // The merge of the 112-byte record; the engine's stored totals follow what was written.
    EndOneFeatureStatsSessionWithTotals();
}

void VideoSlotWistrove::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

void VideoSlotWistrove::OnFreeSpinsEnded() {
    RecordFreeSpinRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Wistrove free spins paid " + std::to_string(freeSpinTotal_));
}

void VideoSlotWistrove::CashOut(bool leaving) {
    if (leaving) {
        // A transition under way is dropped: the engine starts the spins it announced without it.
        transitionPlaying_ = 0;
        // The list only borrows the pointers, and either may be null when its movie is not loaded.
        for (VarnixBinkVideo* movie : {transitionMovie_.get(), tornadoMovie_.get()})
            if (movie) movie->Stop();
    }
    // Runs whether or not the player is leaving, and after the movies have stopped.
    Base::CashOut(leaving);
}
