// VideoSlotVellisk: construction, the tables into the engine, the line rule, the bonus trigger and
// the feature records, the statistics sessions and leaving.
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotVelliskTables;

VideoSlotVellisk::VideoSlotVellisk(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotVellisk::~VideoSlotVellisk() = default;

void VideoSlotVellisk::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{AuctioneerBlockOffset, "Auctioneer", "Number of Auctioneer"},
                                 {SellerBlockOffset, "Seller", "Number of Seller"}});
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotVellisk::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    featureStage_ = StageNone;
    gavelStage_ = 0;
    scatterSoundCount_ = 0;
    awardOpen_ = false;
    awardAwarded_ = false;
    ClearBonusAward();
}

void VideoSlotVellisk::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotVellisk::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotVellisk::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

bool VideoSlotVellisk::IsBonusGameSymbol(int symbol) {
    return symbol == T::SymbolBonus || symbol == T::SymbolAuctioneer || symbol == T::SymbolSeller;
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotVellisk::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // Wilds stand in for every symbol but the scatter and the bonus symbols (the walk the wild
    // machines share); a line led by the scatter pays nothing.
    const LineRun run = RunOfLine(*this, symbols, T::ReelCount);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    bool usedWild = false;
    for (int i = 0; i < run.count && i < static_cast<int>(symbols.size()); ++i)
        usedWild = usedWild || IsWild(symbols[static_cast<size_t>(i)]);
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    if (walk.symbol != T::SymbolWild && usedWild) wildWin_ = 1; // the symbol paid, with a wild's help
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotVellisk::EvaluateScatters() {
    // The scatters pay nothing themselves. A bonus game played for this spin is paid with it, once.
    PayAwardedBonus(bonusKind_ == KindSeller ? "Dev Mode: Vellisk seller bonus paid "
                                             : "Dev Mode: Vellisk auctioneer bonus paid ");
    // The award too; one still on screen (leaving in its middle) ends first at its prize.
    if (awardOpen_) FinishAwardNow();
    if (awardAwarded_) {
        awardAwarded_ = false;
        AddWin(MakeFeatureWin(T::SymbolScatter));
        if (developerMode_) Platform::LogLine("Dev Mode: Vellisk scatter award paid " + std::to_string(inGameBonusTotal_));
    }
}

int64_t VideoSlotVellisk::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const bool awarded = awardAwarded_;
    const bool open = awardOpen_;
    awardAwarded_ = false;
    awardOpen_ = false;
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    awardAwarded_ = awarded;
    awardOpen_ = open;
    return total;
}

int VideoSlotVellisk::CountLineRun(int symbol, int line, bool useWild) {
    if (line < 0 || line >= static_cast<int>(paylines_.size())) return 0;
    int run = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        const int row = paylines_[static_cast<size_t>(line)].rows[reel];
        if (row < 0 || row >= CellsPerReel) break;
        const int shown = liveReels_[reel].cells[row].symbol;
        const bool counts = shown == symbol || shown == T::SymbolAuctioneer || shown == T::SymbolSeller ||
                            (useWild && shown == T::SymbolWild);
        if (!counts) break;
        ++run;
    }
    return run;
}

bool VideoSlotVellisk::CheckBonusGameTrigger() {
    // Bonus, Bonus and the auctioneer or the seller from reel 1 on the best played line (the run of
    // this machine's CountLineRun).
    if (!CheckLineBonusTrigger(*this)) return false;
    bonusKind_ = CountSymbolOnReel(2, T::SymbolAuctioneer, false) <= 0 ? KindSeller : KindAuctioneer;
    // The trigger's record shows this bonus's win, which is 0 until it is played.
    bonusGameTotal_ = 0;
    return true;
}

bool VideoSlotVellisk::CheckInGameBonusTrigger() {
    return CountSymbolOnReels(T::SymbolScatter, false) >= 3;
}

WinRecord VideoSlotVellisk::MakeFeatureWin(int symbol) {
    if (symbol == T::SymbolScatter) return VideoSlotMachine::MakeFeatureWin(symbol);
    WinRecord record;
    if (!IsBonusGameSymbol(symbol)) return record;
    record.kind = WinKindPayline;
    record.line = FindBestLine(symbol, false);
    record.count = CountLineRun(T::SymbolBonus, record.line, false);
    record.symbols = {T::SymbolBonus, bonusKind_ == KindSeller ? T::SymbolSeller : T::SymbolAuctioneer};
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(bonusGameTotal_)));
    record.text = "Bonus Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    return record;
}

void VideoSlotVellisk::OnSpinStarted() {
    scatterSoundCount_ = 0;
    StartGavel();
}

void VideoSlotVellisk::OnBonusGameTriggered() {
    StartGavel();
}

void VideoSlotVellisk::UpdateSymbolAnimations() {
    VideoSlotMachine::UpdateSymbolAnimations();
    StartGavel();
}

void VideoSlotVellisk::StartGavel() {
    gavelStage_ = 0;
    gavelFrame_ = 0;
    gavelStepTime_ = timeGetTime();
}

bool VideoSlotVellisk::PlayedLineShowsSymbol(int symbol, int other, int reel) {
    const int lines = std::min(static_cast<int>(paylines_.size()), static_cast<int>(linesPlayed_));
    for (int line = 0; line < lines; ++line) {
        bool shows = true;
        for (int r = 0; r <= reel && r < T::ReelCount && shows; ++r) {
            const int row = paylines_[static_cast<size_t>(line)].rows[r];
            const int shown = row >= 0 && row < CellsPerReel ? liveReels_[r].cells[row].symbol : -1;
            shows = shown == symbol || (other >= 0 && shown == other);
        }
        if (shows) return true;
    }
    return false;
}

void VideoSlotVellisk::OnReelStopped(int reel) {
    if (reel == 1 && PlayedLineShowsSymbol(T::SymbolBonus, -1, 1)) {
        // Bonus, Bonus on a played line: the crescendo, and reel 3 turns longer.
        if (VarnixSample* s = samples_[SampleTrigger].get()) s->PlayLooped(100);
        ReelState& third = liveReels_[2];
        third.decelerating = 1;
        third.easeStart = timeGetTime();
        third.easeDuration = 5000;
    } else if (reel == 2) {
        if (VarnixSample* s = samples_[SampleTrigger].get())
            if (s->IsPlaying()) s->FadeOut(250, -1, FadeEndStop);
    }
}

// --- statistics: the engine keeps the session (the two-block bodies) ---------------------------------------

void VideoSlotVellisk::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotVellisk::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotVellisk::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    SwitchMoneyWorldReloadingStats();
}

void VideoSlotVellisk::RecordBonusStats() {
    RecordFeatureRound(bonusKind_ == KindSeller ? SellerBlockOffset : AuctioneerBlockOffset, bonusGameTotal_);
    ShowSessionStats();
}

// --- leaving ---------------------------------------------------------------------------------------------

bool VideoSlotVellisk::PlayOwedFeatureAtOnce() {
    // Leaving: the award on screen ends at once at its prize, as the developer's insta-spin ends it
    // (the engine opens one whose trigger shows, and lands a spin still turning, first); a bonus game
    // on show or under way is played out and paid with its spin by the shared body.
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && awardOpen_) {
        FinishAwardNow();
        EndInGameBonusScreen();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
