// VideoSlotMordrevik: construction, the tables into the engine, the line rule, the scatters, the
// triggers, the sticky wilds, the capsule steps, the tripod board's deal and the statistics.
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixRandom.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"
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
// A big slot is as wide as two small cells: slot s covers cells 2s and 2s + 1. Both rows together
// hold eight slots or sixteen cells.
constexpr int SmallCells = 16;
constexpr int BigBuildings = 4;
constexpr int SmallBuildings = 8;
// The counts fill the board exactly: 4 big buildings take 8 cells and 8 small ones take the other
// 8. One more building would leave the search for a free cell in BuildTripodBoard without an end.
constexpr int BoardBuildings = BigBuildings + SmallBuildings;
constexpr int PrizeSwaps = 100;
// Prize tiers: (base, width) in credits per credit bet per line.
constexpr int32_t TierBase[7] = {10, 30, 50, 70, 90, 150, 250};
// A prize is the base plus a draw modulo the width, so both ends are reachable: 10 to 30 in tier
// 0, 90 to 110 in tier 4, 150 to 250 in tier 5 and 250 to 350 in tier 6.
constexpr int32_t TierWidth[7] = {21, 21, 21, 21, 21, 101, 101};

} // namespace

// The state is reset before any table is loaded, and strips and pays are in place before
// InitReels. During construction the virtual calls reach this class's overrides, not those of a
// class derived from it.
VideoSlotMordrevik::VideoSlotMordrevik(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    layout_.extraAnimationPoints[0] = VarnixPoint{T::LogoX, T::LogoY};
    for (int r = 0; r < MaxReels; ++r)
        for (int row = 0; row < CellRows; ++row) {
            // Runs over all CellRows, not just the visible rows 1 to rows_, so that no cell begins
            // with a stale flag or a visible overlay.
            ClearStickyCell(r, row);
            weedOverlays_[r][row].SetPositionToPoint(layout_.cellCentres[r][row]);
        }
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

// The movies, fonts and text areas go with the controls (DestroyControls); whatever is left goes here.
VideoSlotMordrevik::~VideoSlotMordrevik() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotMordrevik::ResetMachineState() {
    // The base class resets first, so that the values set below are the ones that remain.
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    bonusState_ = 0;
    lastCounterLoop_ = -1;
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
    // World 0 takes the first strip set and any other value the second, which keeps the index
    // within the two sets.
    CopyReelStrips(T::Strips[moneyWorld_ == 0 ? 0 : 1]);
}

int VideoSlotMordrevik::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotMordrevik::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

// A sticky cell counts as the wild whatever symbol has landed under it. The bounds are tested
// before stickyWild_ is read, so a reel or row outside the visible window goes to the base class.
int32_t VideoSlotMordrevik::GetLineCellSymbol(int reel, int row) {
    if (reel >= 0 && reel < MaxReels && row >= 1 && row <= rows_ && stickyWild_[reel][row]) return T::SymbolWild;
    return VideoSlotMachine::GetLineCellSymbol(reel, row);
}

void VideoSlotMordrevik::EvaluateScatters() {
    // The tripod bonus's win, once, with the spin that won it.
    PayAwardedBonus("Dev Mode: Mordrevik tripod bonus paid ");
    AddScatterAnywhereWin(*this, T::SymbolScatter);
}

// Needs a run of at least three Bonus symbols on the best line. bonusSymbolCount_ is written only
// on success and later raises the prizes in BuildTripodBoard; a failed check leaves the earlier
// count standing.
bool VideoSlotMordrevik::CheckBonusGameTrigger() {
    const int line = FindBestLine(T::SymbolBonus, false);
    const int run = CountLineRun(T::SymbolBonus, line, false);
    if (run < 3) return false;
    bonusSymbolCount_ = run;
    return true;
}

// Needs a weed and a wild in a cell that is not yet sticky. A weed seen with nothing but already
// sticky wilds starts no feature, as there would be no new cell to hold. The symbols come straight
// from the reels, not through GetLineCellSymbol, which would report sticky cells as wilds.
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
    // The order of these tests carries the chain of respins. A win ends it, even though the Mars
    // symbol may still be in view; without a win an active chain goes on with no new symbol
    // needed; only outside a chain does the symbol on the fifth reel (index 4) start one. marsWon_
    // stays set until OnSpinStarted.
    if (marsWon_) return false;
    if (marsActive_) return true;
    return CountSymbolOnReel(4, T::SymbolSpecialMars, false) >= 1;
}

// The bonus is reported as a payline win on the line that triggered it. The weed and Mars features
// belong to no line, hence line -1. Any other symbol returns the record as default constructed.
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
    // Flag, age and overlay belong together: a cell that is not sticky has age 0 and an invisible
    // overlay. MakeVisibleWildsSticky is the counterpart that sets all three.
    stickyWild_[reel][row] = 0;
    stickyAge_[reel][row] = 0;
    weedOverlays_[reel][row].SetAlpha(0.0f);
}

void VideoSlotMordrevik::OnSpinStarted() {
    VideoSlotMachine::OnSpinStarted();
    for (int r = 0; r < MaxReels; ++r)
        for (int row = 0; row < CellRows; ++row) {
            if (!stickyWild_[r][row]) {
                stickyAge_[r][row] = 0;
                continue;
            }
            // The age is raised before it is compared, so a cell outlasts StickyLifetime spin
            // starts and is cleared at the next one. With a lifetime of 3, ages 1, 2 and 3 stay
            // and 4 clears.
            if (++stickyAge_[r][row] > T::StickyLifetime) ClearStickyCell(r, row);
        }
    marsWon_ = 0;
}

void VideoSlotMordrevik::MakeVisibleWildsSticky() {
    for (int r = 0; r < MaxReels; ++r)
        for (int row = 1; row <= rows_; ++row)
            if (liveReels_[r].cells[row].symbol == T::SymbolWild) {
                // A wild that lands on an already sticky cell passes through here too, so its age
                // goes back to 0 and its lifetime starts again. All the overlays share the one
                // glow movie.
                stickyWild_[r][row] = 1;
                stickyAge_[r][row] = 0;
                weedOverlays_[r][row].SetAlpha(1.0f);
                weedOverlays_[r][row].SetBinkVideo(weedGlowMovie_.get());
            }
}

// Only starts the movie and the sound. The wilds become sticky in UpdateInGameBonusScreen once the
// movie has stopped; without a movie that happens on the first update.
void VideoSlotMordrevik::StartInGameBonus() {
    if (VarnixBinkVideo* grow = weedGrowMovie_.get()) {
        grow->ShowFrame(0);
        grow->Play(false);
    }
    PlayOwn(SoundWeedGrow);
    if (developerMode_) Platform::LogLine("Dev Mode: Mordrevik red weed grows");
}

void VideoSlotMordrevik::UpdateInGameBonusScreen() {
    VarnixBinkVideo* grow = weedGrowMovie_.get();
    if (grow && grow->IsPlaying()) {
        grow->Update();
        return;
    }
    // The weed has grown (a movie that cannot play has grown at once).
    MakeVisibleWildsSticky();
    EndInGameBonusScreen();
}

void VideoSlotMordrevik::UpdateReelFeature() {
    for (int r = 0; r < MaxReels; ++r)
        for (int row = 1; row <= rows_; ++row)
            weedOverlays_[r][row].Update();
    // The shared glow movie is advanced once per call, outside the loop; inside it, it would run
    // faster by the number of cells.
    if (VarnixBinkVideo* glow = weedGlowMovie_.get()) glow->Update();
}

// --- Mars capsules ---------------------------------------------------------------------------------------

int VideoSlotMordrevik::CapsuleReelCount() const {
    int count = 0;
    for (int r = 0; r < MaxReels; ++r)
        count += capsuleReels_[r] ? 1 : 0;
    return count;
}

// Chooses the reel for the next capsule. The first capsule of a chain empties the set of capsule
// reels, and each later one picks a reel not yet in it. Since LandCapsule adds the reel,
// successive respins without a win spin one reel more each time, up to all five.
void VideoSlotMordrevik::StartExtraFeature() {
    extraFeatureTotal_ = 0;
    capsuleReel_ = static_cast<int32_t>(RandomUInt32() % 5u);
    if (!marsActive_) {
        marsActive_ = 1;
        std::fill(std::begin(capsuleReels_), std::end(capsuleReels_), uint8_t{0});
    } else {
        // This test must come before the search below, which would never end with all five reels
        // taken. A full set needs no new capsule, so the reels respin at once without a movie.
        if (CapsuleReelCount() == MaxReels) {
            bonusState_ = 0;
            RespinCapsuleReels();
            return;
        }
        // Draws again until the reel is free: with reels 0 and 2 taken, a draw of 2 is repeated
        // until 1, 3 or 4 comes up.
        while (capsuleReels_[capsuleReel_])
            capsuleReel_ = static_cast<int32_t>(RandomUInt32() % 5u);
    }
    bonusState_ = CapsuleMoviePlaying;
    capsuleShakeDone_ = 0;
    if (VarnixBinkVideo* capsule = capsuleMovies_[capsuleReel_].get()) {
        capsule->ShowFrame(0);
        capsule->Play(false);
    }
    PlayOwn(SoundLaunchCapsule);
    if (developerMode_) Platform::LogLine("Dev Mode: Mordrevik capsule on reel " + std::to_string(capsuleReel_ + 1));
}

// The reel is marked before the respin begins because RespinCapsuleReels spins only marked reels;
// in the other order the new reel would stay still.
void VideoSlotMordrevik::LandCapsule() {
    if (VarnixBinkVideo* capsule = capsuleMovies_[capsuleReel_].get()) capsule->Stop();
    bonusState_ = 0;
    capsuleReels_[capsuleReel_] = 1;
    RespinCapsuleReels();
}

// Cuts a capsule chain short in either of its stages. While the movie runs, the capsule lands
// first, which sets phase_ to PhaseSpinning, and then that respin is ended; if the reels already
// turn, only the spin is ended. Other cases, and all free spins, go to the base class.
bool VideoSlotMordrevik::PlayOwedFeatureAtOnce() {
    if (marsActive_ && !inFreeSpins_) {
        if (phase_ == featurePhases_.extraFeature && bonusState_ == CapsuleMoviePlaying) {
            LandCapsule();
            EndSpinNow();
            return true;
        }
        if (phase_ == PhaseSpinning) {
            EndSpinNow();
            return true;
        }
    }
    return Base::PlayOwedFeatureAtOnce();
}

void VideoSlotMordrevik::UpdateExtraFeatureScreen() {
    if (bonusState_ != CapsuleMoviePlaying) return;
    // The developer's insta-spin lands the capsule at once; the respin follows.
    if (developerMode_ && instaSpin_) {
        LandCapsule();
        return;
    }
    VarnixBinkVideo* capsule = capsuleMovies_[capsuleReel_].get();
    // Compares with >= because updates may skip the exact frame, and capsuleShakeDone_ keeps the
    // later frames from starting the shake again. StartExtraFeature clears the flag for each
    // capsule.
    if (!capsuleShakeDone_ && capsule && capsule->IsPlaying() && capsule->GetCurrentFrame() >= T::CapsuleShakeFrame) {
        capsuleShakeDone_ = 1;
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->StartScreenShake(750, 0.0025f);
    }
    // The capsule has landed when its movie stopped (a movie that cannot play has landed at once).
    if (!capsule || !capsule->IsPlaying()) {
        // The same steps as LandCapsule, but without the Stop, as the movie is no longer playing.
        bonusState_ = 0;
        capsuleReels_[capsuleReel_] = 1;
        RespinCapsuleReels();
    }
    if (capsule) capsule->Update();
}

// Spins the marked reels again and leaves the others with their symbols. Sticky cells on a
// spinning reel are cleared, since GetLineCellSymbol would otherwise keep reading them as wilds
// over the new symbols. Setting the screen and phase then hands the respin to the normal spin
// handling.
void VideoSlotMordrevik::RespinCapsuleReels() {
    for (int r = 0; r < MaxReels; ++r) {
        if (!capsuleReels_[r]) continue;
        for (int row = 1; row <= rows_; ++row)
            ClearStickyCell(r, row);
        SpinReel(r, 3.75f, 0);
    }
    screen_ = ScreenReels;
    phase_ = PhaseSpinning;
    PlayOwn(SoundRespin);
}

int VideoSlotMordrevik::GetReelStopDelay(int reel) {
    if (!marsActive_) return VideoSlotMachine::GetReelStopDelay(reel);
    // The delay is shared out among the capsule reels: one reel waits the full time, four wait a
    // quarter each, rounded down. The test against 0 avoids a division by zero.
    const int chosen = CapsuleReelCount();
    return chosen > 0 ? T::CapsuleStopDelayMs / chosen : T::CapsuleStopDelayMs;
}

// During a capsule chain a win is noted here, and RecordSpinStats then closes the chain. The flag
// is set before the base class runs, so whatever that calls already sees it.
void VideoSlotMordrevik::OnSpinWon() {
    if (marsActive_) marsWon_ = 1;
    VideoSlotMachine::OnSpinWon();
}

// --- tripod board ----------------------------------------------------------------------------------------

void VideoSlotMordrevik::BuildTripodBoard() {
    // The two results are dropped, but the draws count: without them each later draw would move
    // two places and the same random sequence would deal a different board.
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
        // Big buildings use pictures 5 to 9 and small ones 0 to 4; ShowBuildingPicture adds 1 for
        // the file name.
        b.picture = static_cast<int32_t>(g % 5u) + 5;
        b.x = 0.125f + 0.25f * static_cast<float>(slot % 4u);
        b.y = slot < 4 ? BackRowY : FrontRowY;
        bigTaken[slot] = true;
        // Blocks both small cells under the big building. Slot 6 stands at x = 0.125 + 0.25 x 2 =
        // 0.625 in the front row and takes cells 12 and 13, whose centres 0.5625 and 0.6875 lie on
        // either side of it.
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
    // Deals nine credit prizes, two viruses and one shield in a fixed order. The swaps below only
    // move them about, so these counts hold on every board.
    for (int i = 0; i < BoardBuildings; ++i)
        buildings_[static_cast<size_t>(i)].prize = i < 9 ? PrizeCredits : (i < 11 ? PrizeVirus : PrizeShield);
    for (int i = 0; i < PrizeSwaps; ++i) {
        const uint32_t a = RandomUInt32() % 12u;
        const uint32_t b = RandomUInt32() % 12u;
        std::swap(buildings_[a].prize, buildings_[b].prize);
    }
    for (auto& b : buildings_) {
        // The two remainders make the low tiers likelier: 7 becomes tier 0 and 8 becomes tier 1,
        // so those two come up for two of nine values and the other tiers for one. Viruses and
        // shields get an amount as well, which keeps the number of draws the same wherever they
        // lie.
        const uint32_t tier = (RandomUInt32() % 9u) % 7u;
        int64_t amount =
            (static_cast<int64_t>(RandomUInt32() % static_cast<uint32_t>(TierWidth[tier])) + TierBase[tier]) *
            betPerLine_;
        // Multiplying before dividing matters in whole numbers: 100 becomes 133 with four Bonus
        // symbols and 150 with five, whereas 4 / 3 on its own would be 1. Three symbols leave the
        // amount as it is.
        if (bonusSymbolCount_ == 4) amount = amount * 4 / 3;
        if (bonusSymbolCount_ == 5) amount = amount * 3 / 2;
        b.amount = ClampToWinAmount(amount);
    }
    // Puts the back row, with the smaller y, before the front row. The index used from here on,
    // also for prizeTexts_, is the one after sorting; the order within a row is not guaranteed.
    std::sort(buildings_.begin(), buildings_.end(),
              [](const TripodBuilding& l, const TripodBuilding& r) { return l.y < r.y; });
    // The pictures at their places, the prizes hidden over them: an amount in the grey numbers, or
    // the grey virus or shield.
    for (size_t i = 0; i < buildings_.size(); ++i) {
        TripodBuilding& b = buildings_[i];
        b.building = VarnixMovingTexture();
        b.building.SetPosition(b.x, b.y);
        b.building.SetAlpha(1.0f);
        ShowBuildingPicture(static_cast<int>(i), false);
        b.prizeTexture = VarnixMovingTexture();
        b.prizeTexture.SetPosition(b.x, b.y);
        b.prizeTexture.SetAlpha(0.0f);
        if (b.prize == PrizeCredits) {
            if (VarnixTextArea* text = prizeTexts_[i].get()) {
                text->SetFont(greyFont_.get());
                text->SetText(std::to_string(b.amount));
                b.prizeTexture.SetTextArea(text);
            }
        } else {
            b.prizeTexture.SetTexture(std::string(T::BonusFolder) +
                                      (b.prize == PrizeVirus ? "VirusDetectedGrey.png" : "VirusShieldGrey.png"));
        }
    }
}

// Picture 5 with the mouse over it gives "Bldg6MO.png". The index must lie inside buildings_, as
// it is not checked.
void VideoSlotMordrevik::ShowBuildingPicture(int index, bool mouseOver) {
    TripodBuilding& b = buildings_[static_cast<size_t>(index)];
    b.building.SetTexture(std::string(T::BonusFolder) + "Bldg" + std::to_string(b.picture + 1) +
                          (mouseOver ? "MO" : "") + ".png");
}

// --- statistics: the 136-byte record, one feature block ----------------------------------------------------

void VideoSlotMordrevik::RecordSpinStats(bool) {
    // Works on a copy of the record's head, so the ToBytes at the end is what makes the changes
    // last. Without an open session nothing is counted.
    if (!sessionStats_) return;
    SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
    const int64_t won = pendingWin_;
    const int64_t denomination = GetDenominationValue();
    auto countWin = [&] {
        ++head.winningSpins;
        head.moneyWon += won * denomination;
        head.largestWin = std::max(head.largestWin, won);
        // The limits belong to the upper class: a win equal to lowWinLimit_ is a high win and one
        // equal to jackpotWinLimit_ a jackpot win.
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
        if (marsWon_) {
            // Ends the chain after a paying respin, so OnSpinWon must have run before this.
            // marsWon_ stays set, which keeps CheckExtraFeatureTrigger from starting another chain
            // until the next spin begins.
            marsActive_ = 0;
            if (developerMode_) Platform::LogLine("Dev Mode: Mordrevik capsules paid " + std::to_string(won));
        }
        if (won > 0) countWin();
    } else {
        // A record without bets marks a new start, so the session's credit count begins again at 0
        // before this bet is added.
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

// The size is the one that the constructor and EndStatsSession pass too; all three must agree on
// the record's length.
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
