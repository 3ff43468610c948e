// VideoSlotMordrevik: construction, the tables into the engine, the line rule, the scatters, the
// triggers, the sticky wilds, the capsule steps, the tripod board's deal and the statistics.
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"

#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <utility>

namespace T = VideoSlotMordrevikTables;

namespace {

// The tripod board's two rows of cells (normalised screen units).
constexpr float BackRowY = 0.550781f;
constexpr float FrontRowY = 0.845052f;
constexpr int BigSlots = 8;
constexpr int SmallCells = 16;
constexpr int BigBuildings = 4;
constexpr int SmallBuildings = 8;
constexpr int BoardBuildings = BigBuildings + SmallBuildings;
constexpr int PrizeSwaps = 100;
// Prize tiers: (base, width) in credits per credit bet per line.
constexpr int32_t TierBase[7] = {10, 30, 50, 70, 90, 150, 250};
constexpr int32_t TierWidth[7] = {21, 21, 21, 21, 21, 101, 101};

} // namespace

VideoSlotMordrevik::VideoSlotMordrevik(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    for (int r = 0; r < MaxReels; ++r)
        for (int row = 0; row < CellRows; ++row)
            ClearStickyCell(r, row);
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotMordrevik::~VideoSlotMordrevik() = default;

void VideoSlotMordrevik::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ < 50) loadProgress_ = 50;
    AdvanceEmptyLoadSteps();
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotMordrevik::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    bonusState_ = 0;
    marsActive_ = 0;
    marsWon_ = 0;
}

void VideoSlotMordrevik::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotMordrevik::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == 0 ? 0 : 1]);
}

int VideoSlotMordrevik::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotMordrevik::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

int32_t VideoSlotMordrevik::GetLineCellSymbol(int reel, int row) {
    if (reel >= 0 && reel < MaxReels && row >= 1 && row <= rows_ && stickyWild_[reel][row]) return T::SymbolWild;
    return VideoSlotMachine::GetLineCellSymbol(reel, row);
}

void VideoSlotMordrevik::EvaluateScatters() {
    // The tripod bonus's win, once, with the spin that won it.
    PayAwardedBonus("Dev Mode: Mordrevik tripod bonus paid ");
    AddScatterAnywhereWin(*this, T::SymbolScatter);
}

bool VideoSlotMordrevik::CheckBonusGameTrigger() {
    const int line = FindBestLine(T::SymbolBonus, false);
    const int run = CountLineRun(T::SymbolBonus, line, false);
    if (run < 3) return false;
    bonusSymbolCount_ = run;
    return true;
}

bool VideoSlotMordrevik::CheckInGameBonusTrigger() {
    int weeds = 0;
    int freshWilds = 0;
    for (int r = 0; r < MaxReels; ++r)
        for (int row = 1; row <= rows_; ++row) {
            const int32_t symbol = liveReels_[r].cells[row].symbol;
            if (symbol == T::SymbolSpecialWeed) ++weeds;
            if (symbol == T::SymbolWild && !stickyWild_[r][row]) ++freshWilds;
        }
    return weeds >= 1 && freshWilds >= 1;
}

bool VideoSlotMordrevik::CheckExtraFeatureTrigger() {
    // The developer's features-off spins start no capsules (the engine asks after the spin rather
    // than when the reels stop).
    if (developerMode_ && featuresOff_) return false;
    if (marsWon_) return false;
    if (marsActive_) return true;
    return CountSymbolOnReel(4, T::SymbolSpecialMars, false) >= 1;
}

WinRecord VideoSlotMordrevik::MakeFeatureWin(int symbol) {
    WinRecord win;
    if (symbol == T::SymbolBonus) {
        win.kind = WinKindPayline;
        win.line = FindBestLine(T::SymbolBonus, false);
        win.count = CountLineRun(T::SymbolBonus, win.line, false);
        win.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(bonusGameTotal_)));
        win.symbols = {T::SymbolBonus};
        win.text = "Bonus Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    } else if (symbol == T::SymbolSpecialWeed || symbol == T::SymbolSpecialMars) {
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = 1;
        win.amount = ClampToWinAmount(symbol == T::SymbolSpecialWeed ? inGameBonusTotal_ : extraFeatureTotal_);
        win.symbols = {symbol};
        win.text = "In Game Bonus Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    }
    return win;
}

// --- sticky wilds ----------------------------------------------------------------------------------------

void VideoSlotMordrevik::ClearStickyCell(int reel, int row) {
    stickyWild_[reel][row] = 0;
    stickyAge_[reel][row] = 0;
}

void VideoSlotMordrevik::OnSpinStarted() {
    VideoSlotMachine::OnSpinStarted();
    for (int r = 0; r < MaxReels; ++r)
        for (int row = 0; row < CellRows; ++row) {
            if (!stickyWild_[r][row]) {
                stickyAge_[r][row] = 0;
                continue;
            }
            if (++stickyAge_[r][row] > T::StickyLifetime) ClearStickyCell(r, row);
        }
    marsWon_ = 0;
}

void VideoSlotMordrevik::MakeVisibleWildsSticky() {
    for (int r = 0; r < MaxReels; ++r)
        for (int row = 1; row <= rows_; ++row)
            if (liveReels_[r].cells[row].symbol == T::SymbolWild) {
                stickyWild_[r][row] = 1;
                stickyAge_[r][row] = 0;
            }
}

void VideoSlotMordrevik::StartInGameBonus() {}

void VideoSlotMordrevik::UpdateInGameBonusScreen() {
    // Without the weed-grow movie the weed has grown at once.
    MakeVisibleWildsSticky();
    EndInGameBonusScreen();
}

// --- Mars capsules ---------------------------------------------------------------------------------------

int VideoSlotMordrevik::CapsuleReelCount() const {
    int count = 0;
    for (int r = 0; r < MaxReels; ++r)
        count += capsuleReels_[r] ? 1 : 0;
    return count;
}

void VideoSlotMordrevik::StartExtraFeature() {
    extraFeatureTotal_ = 0;
    capsuleReel_ = static_cast<int32_t>(RandomUInt32() % 5u);
    if (!marsActive_) {
        marsActive_ = 1;
        std::fill(std::begin(capsuleReels_), std::end(capsuleReels_), uint8_t{0});
    } else {
        if (CapsuleReelCount() == MaxReels) {
            bonusState_ = 0;
            RespinCapsuleReels();
            return;
        }
        while (capsuleReels_[capsuleReel_])
            capsuleReel_ = static_cast<int32_t>(RandomUInt32() % 5u);
    }
    bonusState_ = CapsuleMoviePlaying;
}

void VideoSlotMordrevik::UpdateExtraFeatureScreen() {
    if (bonusState_ != CapsuleMoviePlaying) return;
    // Without the capsule movie the capsule has landed at once.
    bonusState_ = 0;
    capsuleReels_[capsuleReel_] = 1;
    RespinCapsuleReels();
}

void VideoSlotMordrevik::RespinCapsuleReels() {
    for (int r = 0; r < MaxReels; ++r) {
        if (!capsuleReels_[r]) continue;
        for (int row = 1; row <= rows_; ++row)
            ClearStickyCell(r, row);
        SpinReel(r, 3.75f, 0);
    }
    screen_ = ScreenReels;
    phase_ = PhaseSpinning;
}

int VideoSlotMordrevik::GetReelStopDelay(int reel) {
    if (!marsActive_) return VideoSlotMachine::GetReelStopDelay(reel);
    const int chosen = CapsuleReelCount();
    return chosen > 0 ? T::CapsuleStopDelayMs / chosen : T::CapsuleStopDelayMs;
}

void VideoSlotMordrevik::OnSpinWon() {
    if (marsActive_) marsWon_ = 1;
    VideoSlotMachine::OnSpinWon();
}

// --- tripod bonus play -----------------------------------------------------------------------------------

void VideoSlotMordrevik::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    ClearBonusAward();
    bonusState_ = TripodInstructions;
    bonusGameTotal_ = 0;
    shieldActive_ = 0;
    tripodAlive_ = 1;
    BuildTripodBoard();
}

VarnixRect VideoSlotMordrevik::GetBuildingHitRect(int index) const {
    if (index < 0 || index >= static_cast<int>(buildings_.size())) return VarnixRect{-1.0f, -1.0f, 0.0f, 0.0f};
    const TripodBuilding& b = buildings_[static_cast<size_t>(index)];
    if (b.picture < 5) return VarnixRect{b.x - 0.068359375f, b.y - 0.2747396f, 0.13671875f, 0.7239583f};
    return VarnixRect{b.x - 0.1279296875f, b.y - 0.37890625f, 0.25390625f, 0.828125f};
}

int VideoSlotMordrevik::FindBuildingAt(float x, float y) const {
    for (int i = static_cast<int>(buildings_.size()) - 1; i >= 0; --i) {
        if (buildings_[static_cast<size_t>(i)].revealed) continue;
        const VarnixRect r = GetBuildingHitRect(i);
        if (IsPointInRect(x, y, r.x, r.y, r.width, r.height)) return i;
    }
    return -1;
}

void VideoSlotMordrevik::ResolvePick(int index) {
    TripodBuilding& b = buildings_[static_cast<size_t>(index)];
    b.revealed = 1;
    switch (b.prize) {
    case PrizeCredits:
        bonusGameTotal_ += b.amount;
        return;
    case PrizeShield:
        shieldActive_ = 1;
        return;
    default:
        if (shieldActive_) {
            shieldActive_ = 0;
            return;
        }
        // The tripod dies: a game that won nothing pays 10 times the bet per line.
        tripodAlive_ = 0;
        bonusState_ = TripodFinished;
        if (bonusGameTotal_ == 0) bonusGameTotal_ = static_cast<int64_t>(10) * betPerLine_;
        return;
    }
}

void VideoSlotMordrevik::OnBonusClick(float x, float y) {
    switch (bonusState_) {
    case TripodInstructions:
        bonusState_ = TripodPicking;
        return;
    case TripodPicking: {
        const int index = FindBuildingAt(x, y);
        if (index >= 0) ResolvePick(index);
        return;
    }
    case TripodFinished:
        FinishTripodBonus();
        EndBonusScreen();
        return;
    default:
        return;
    }
}

void VideoSlotMordrevik::FinishTripodBonus() {
    bonusState_ = TripodOff;
    RecordBonusRoundAndShowStats();
    AwardBonus();
}

void VideoSlotMordrevik::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    while (bonusState_ != TripodFinished) {
        int index = -1;
        for (int i = static_cast<int>(buildings_.size()) - 1; i >= 0 && index < 0; --i)
            if (!buildings_[static_cast<size_t>(i)].revealed) index = i;
        if (index < 0) break; // never: both viruses stand on every board
        bonusState_ = TripodPicking;
        ResolvePick(index);
    }
    FinishTripodBonus();
}

// --- tripod board ----------------------------------------------------------------------------------------

void VideoSlotMordrevik::BuildTripodBoard() {
    RandomUInt32();
    RandomUInt32();
    buildings_.clear();
    bool bigTaken[BigSlots] = {};
    bool cellTaken[SmallCells] = {};
    for (int i = 0; i < BigBuildings; ++i) {
        const uint32_t g = RandomUInt32();
        uint32_t slot = RandomUInt32() & 7u;
        while (bigTaken[slot])
            slot = RandomUInt32() & 7u;
        TripodBuilding b;
        b.picture = static_cast<int32_t>(g % 5u) + 5;
        b.x = 0.125f + 0.25f * static_cast<float>(slot % 4u);
        b.y = slot < 4 ? BackRowY : FrontRowY;
        bigTaken[slot] = true;
        cellTaken[2 * slot] = cellTaken[2 * slot + 1] = true;
        buildings_.push_back(b);
    }
    for (int i = 0; i < SmallBuildings; ++i) {
        const uint32_t f = RandomUInt32();
        uint32_t cell = RandomUInt32() & 15u;
        while (cellTaken[cell])
            cell = RandomUInt32() & 15u;
        TripodBuilding b;
        b.picture = static_cast<int32_t>(f % 5u);
        b.x = 0.0625f + 0.125f * static_cast<float>(cell % 8u);
        b.y = cell < 8 ? BackRowY : FrontRowY;
        cellTaken[cell] = true;
        buildings_.push_back(b);
    }
    for (int i = 0; i < BoardBuildings; ++i)
        buildings_[static_cast<size_t>(i)].prize = i < 9 ? PrizeCredits : (i < 11 ? PrizeVirus : PrizeShield);
    for (int i = 0; i < PrizeSwaps; ++i) {
        const uint32_t a = RandomUInt32() % 12u;
        const uint32_t b = RandomUInt32() % 12u;
        std::swap(buildings_[a].prize, buildings_[b].prize);
    }
    for (auto& b : buildings_) {
        const uint32_t tier = (RandomUInt32() % 9u) % 7u;
        int64_t amount = (static_cast<int64_t>(RandomUInt32() % static_cast<uint32_t>(TierWidth[tier])) + TierBase[tier]) *
                         betPerLine_;
        if (bonusSymbolCount_ == 4) amount = amount * 4 / 3;
        if (bonusSymbolCount_ == 5) amount = amount * 3 / 2;
        b.amount = ClampToWinAmount(amount);
    }
    std::sort(buildings_.begin(), buildings_.end(),
              [](const TripodBuilding& l, const TripodBuilding& r) { return l.y < r.y; });
}

// --- sound names ----------------------------------------------------------------------------------------

std::string VideoSlotMordrevik::GetSoundName(int type) {
    switch (type) {
    case 0: return std::string(T::SoundFolder) + "MordrevikIntro.ogg";
    case 1: return std::string(T::SoundFolder) + "MordrevikLeverPull.ogg";
    case 2: return std::string(T::SoundFolder) + "MordrevikReelStop.ogg";
    default: return std::string();
    }
}

std::string VideoSlotMordrevik::GetReelSpinLoopName() {
    return std::string(T::SoundFolder) + "MordrevikStoryboard.ogg";
}

std::string VideoSlotMordrevik::GetWildWinSoundName() {
    return std::string(T::SoundFolder) + "MordrevikWild.ogg";
}

std::string VideoSlotMordrevik::GetFeatureSymbolSoundName(int symbol) {
    switch (symbol) {
    case T::SymbolBonus: return std::string(T::SoundFolder) + "MordrevikBonus.ogg";
    case T::SymbolSpecialMars: return std::string(T::SoundFolder) + "MordrevikSpecialMars.ogg";
    case T::SymbolSpecialWeed: return std::string(T::SoundFolder) + "MordrevikInGameBonus.ogg";
    default: return std::string();
    }
}

// --- statistics: the 136-byte record, one feature block ----------------------------------------------------

void VideoSlotMordrevik::RecordSpinStats(bool) {
    if (!sessionStats_) return;
    SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
    const int64_t won = pendingWin_;
    const int64_t denomination = GetDenominationValue();
    auto countWin = [&] {
        ++head.winningSpins;
        head.moneyWon += won * denomination;
        head.largestWin = std::max(head.largestWin, won);
        if (won < lowWinLimit_)
            ++head.lowWins;
        else if (won < jackpotWinLimit_)
            ++head.highWins;
        else
            ++head.jackpotWins;
        head.creditsWon += won;
    };
    if (marsActive_) {
        // A capsule respin: its win counts, no spin and no bet.
        if (marsWon_) marsActive_ = 0;
        if (won > 0) countWin();
    } else {
        if (head.bets == 0) creditsBetThisSession_ = 0;
        ++head.bets;
        head.moneyBet += denomination * TotalBetCredits();
        creditsBetThisSession_ += static_cast<int32_t>(TotalBetCredits());
        if (won > 0) {
            countWin();
            ++winStreak_;
            lossStreak_ = 0;
            head.longestWinStreak = std::max(head.longestWinStreak, winStreak_);
        } else {
            ++head.losingSpins;
            ++lossStreak_;
            winStreak_ = 0;
            head.longestLossStreak = std::max(head.longestLossStreak, lossStreak_);
        }
    }
    head.ToBytes(sessionStats_.get());
    if (StatsManager* stats = GetStatsManager()) stats->RefreshSlotSessionWindow();
}

void VideoSlotMordrevik::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize);
}

void VideoSlotMordrevik::EndStatsSession(bool) {
    // Only the first 112 bytes merge; bytes 112..135 stay 0.
    EndStatsSessionWithMerge(StatsRecordSize, MergeOneFeatureStats);
}

void VideoSlotMordrevik::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    SwitchMoneyWorldReloadingStats();
}
