// VideoSlotIstermere: construction, the tables into the engine, the line rule, the scatters, the
// triggers, the features' draws and the statistics sessions.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotIstermereTables;

VideoSlotIstermere::VideoSlotIstermere(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse), freeSpinPlateName_(Gfx("ReelPlateFreeSpins.jpg")) {
    // Virtual calls in a constructor body run this class's own overrides, never those of a class
    // derived from it.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

// Defaulted here rather than in the header, where the movie, font, sample and text area classes
// are only declared: the unique_ptr members need the complete types to delete them.
VideoSlotIstermere::~VideoSlotIstermere() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotIstermere::ResetMachineState() {
    // The base resets first, so that the machine's own values below are the ones that stay.
    Base::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    bonusMultiplier_ = T::StartingBonusMultiplier;
    wealthMultiplier_ = 0;
    ingredientCount_ = T::StartingIngredients;
    freeSpinsJustEnded_ = false;
    wildReels_.fill(false);
    lastCounterLoop_ = -1;
}

void VideoSlotIstermere::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotIstermere::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Row 1 serves the Dream World and row 0 any other value of moneyWorld_, so the world must be
    // set before this runs.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

// Reads potion_, so the potion must be drawn before the strips are loaded. The longevity symbol is
// written after the copy, which would otherwise overwrite it.
void VideoSlotIstermere::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips);
    if (potion_ != T::PotionLongevity) return;
    for (int reel : {0, 2, 4})
        reelStrips_[reel][T::LongevityStop] = T::SymbolLongevity;
}

int VideoSlotIstermere::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

std::string VideoSlotIstermere::GetSpinMessage() {
    return T::SpinMessages[RandomUInt32() % T::SpinMessageCount];
}

// The voodoo kind also answers with the longevity symbol, as only the ingredients kind is told
// apart.
int VideoSlotIstermere::GetInGameBonusSymbol() {
    return inGameBonusKind_ == T::BonusKindIngredients ? T::SymbolScatter : T::SymbolLongevity;
}

// --- evaluation ------------------------------------------------------------------------------------------

int64_t VideoSlotIstermere::WinMultiplier() const {
    // The two multipliers add and do not compound: a cauldron multiplier of 3 with a wealth
    // multiplier of 4 gives 7. The sum is made in 64 bits.
    return inFreeSpins_ ? static_cast<int64_t>(bonusMultiplier_) + wealthMultiplier_ : 1;
}

void VideoSlotIstermere::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    // Scatters are left to EvaluateScatters, so a scatter run must not pay here as well.
    if (run.count == 0 || IsScatter(run.symbol)) return;
    // A run of wilds alone gets no symbol pay, because wildPay below already covers it from the
    // same pay table row.
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    WinRecord win = MakeLineWalkRecord(walk, line);
    // The multiplier comes after the choice between symbol and wild pay, which both would share,
    // so it cannot change the choice. The product is formed in 64 bits and only then clamped.
    win.amount = ClampToWinAmount(walk.amount * WinMultiplier());
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotIstermere::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter, WinMultiplier());
}

// --- triggers --------------------------------------------------------------------------------------------

bool VideoSlotIstermere::CheckBonusGameTrigger() {
    // The reels shown again after the free spins can still hold the bonus symbols that opened the
    // round; the flag keeps them from opening it twice.
    if (inFreeSpins_ || freeSpinsJustEnded_) return false;
    for (int reel : {0, 2, 4})
        if (CountSymbolOnReel(reel, T::SymbolBonus, false) <= 0) return false;
    return true;
}

// More than a test: it sets inGameBonusKind_, and may add ingredients or draw the voodoo reels.
// Call it once per spin result, since a second call would add or draw again.
bool VideoSlotIstermere::CheckInGameBonusTrigger() {
    if (!inFreeSpins_) {
        const int scatters = CountSymbolOnReels(T::SymbolScatter, false);
        if (scatters < 3) return false;
        // The developer's insta-spin adds the ingredients at once and answers false, so that no
        // gathering screen opens for them.
        if (developerMode_ && instaSpin_) {
            ingredientCount_ += InstantGatheringValue(scatters);
            return false;
        }
        inGameBonusKind_ = T::BonusKindIngredients;
        return true;
    }
    switch (potion_) {
    case T::PotionLongevity:
        if (CountSymbolOnReels(T::SymbolLongevity, false) <= 0) return false;
        inGameBonusKind_ = T::BonusKindLongevity;
        return true;
    case T::PotionVoodoo: {
        // The reels are drawn into the member before the test, so a draw of none also replaces the
        // previous set.
        wildReels_ = DrawVoodooReels();
        if (std::none_of(wildReels_.begin(), wildReels_.end(), [](bool on) { return on; })) return false;
        if (developerMode_) {
            std::string reels = "Dev Mode: Istermere voodoo wild reels";
            for (int reel = 0; reel < 5; ++reel)
                if (wildReels_[static_cast<size_t>(reel)]) reels += " " + std::to_string(reel + 1);
            Platform::LogLine(reels);
        }
        inGameBonusKind_ = T::BonusKindVoodoo;
        return true;
    }
    // With no potion or the wealth potion, free spins have no in-game bonus; wealth is driven by
    // OnSpinStarted instead.
    default:
        return false;
    }
}

int VideoSlotIstermere::GetInGameBonusTriggerTime() {
    if (inFreeSpins_ && (inGameBonusKind_ == T::BonusKindLongevity || inGameBonusKind_ == T::BonusKindVoodoo)) return 0;
    return Base::GetInGameBonusTriggerTime();
}

void VideoSlotIstermere::OnSpinStarted() {
    Base::OnSpinStarted();
    if (!inFreeSpins_) freeSpinsJustEnded_ = false;
    // Cleared on each spin, because only the voodoo branch of CheckInGameBonusTrigger draws a new
    // set.
    wildReels_.fill(false);
    if (!inFreeSpins_ || potion_ != T::PotionWealth) return;
    // The wealth multiplier shown leaves as the spin starts (its movie plays on from the frame it
    // holds); a new one arrives after WealthWaitMs. The first free spin draws one at once.
    if (wealthShown_) {
        wealthShown_ = false;
        wealthLeaving_ = true;
        wealthTime_ = timeGetTime();
        // The clamp maps multipliers 1 to 10 onto movie indexes 0 to 9, keeping the access inside
        // the array.
        if (VarnixBinkVideo* movie = wealthMovies_[std::clamp(drawnWealthMultiplier_, 1, 10) - 1].get())
            movie->Play(false);
        if (developerMode_ && instaSpin_) StartWealthMultiplier();
    } else if (!wealthArriving_ && !wealthLeaving_) {
        // Reached only when no multiplier is shown, arriving or leaving, so a cycle under way is
        // not restarted.
        StartWealthMultiplier();
    }
}

void VideoSlotIstermere::OnFreeSpinsFinishing() {
    Base::OnFreeSpinsFinishing();
    ingredientCount_ = T::StartingIngredients;
}

void VideoSlotIstermere::OnFreeSpinsEnded() {
    // Played out or cut short by leaving: one round into the block at 88 (a round winning 0 too).
    freeSpinsJustEnded_ = true;
    // freeSpinsJustEnded_ stays set until OnSpinStarted sees a spin outside free spins.
    RecordFreeSpinRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Istermere free spins paid " + std::to_string(freeSpinTotal_));
}

// --- the features' draws ---------------------------------------------------------------------------------

std::vector<int32_t> VideoSlotIstermere::ShareOutIngredients(int scatters) {
    // The clamped count chooses the table row (3 scatters use row 0, 5 use row 2) and how many
    // values can be drawn.
    const int n = std::clamp(scatters, 3, 5);
    const int32_t* values = T::IngredientValues[n - 3];
    std::vector<int32_t> out;
    std::array<bool, 5> used{};
    RandomUInt32(); // one draw is discarded before the first scatter
    for (int k = 0; k < std::min(scatters, n); ++k) {
        size_t index = 0;
        // Draws again until an unused value comes up, so the number of random draws varies. It can
        // end because k stays below n, which leaves at least one index free.
        do {
            const uint32_t r = RandomUInt32();
            index = n == 3 ? r % 3 : n == 4 ? (r & 3) : r % 5;
        } while (used[index]);
        used[index] = true;
        out.push_back(values[index]);
    }
    return out;
}

// Three scatters or fewer give 2 one time in three, else 1; four give 1 to 4; more give 2 to 6.
int32_t VideoSlotIstermere::InstantGatheringValue(int scatters) {
    if (scatters <= 3) return 1 + (RandomUInt32() % 3 == 0 ? 1 : 0);
    if (scatters == 4) return static_cast<int32_t>(RandomUInt32() & 3) + 1;
    return static_cast<int32_t>(RandomUInt32() % 5) + 2;
}

int32_t VideoSlotIstermere::DrawPotion(int ingredients) {
    // Both numbers are drawn before any decision, so each potion uses two draws even when the
    // result is none.
    const uint32_t g = RandomUInt32() % 100;
    const uint32_t h = RandomUInt32() % 100;
    if (ingredients <= 2) {
        if (g < 50) return T::PotionNone;
        return h < 50 ? T::PotionWealth : T::PotionLongevity;
    }
    // With 3 or 4 ingredients this gives about 20 % none, 32 % wealth, 32 % longevity and 16 %
    // voodoo; with 5 or more, 10, 36, 36 and 18 %. With 2 or fewer, voodoo cannot come up.
    const uint32_t none = ingredients <= 4 ? 20 : 10;
    if (g < none) return T::PotionNone;
    if (h < 40) return T::PotionWealth;
    return h < 80 ? T::PotionLongevity : T::PotionVoodoo;
}

std::array<int32_t, 2> VideoSlotIstermere::DrawIngredientAward() {
    // The kind is drawn in its own statement so that it precedes the value and can select the row
    // of six values.
    const int32_t kind = static_cast<int32_t>(RandomUInt32() & 1);
    return {kind, T::AwardValues[kind][RandomUInt32() % 6]};
}

std::array<bool, 5> VideoSlotIstermere::DrawVoodooReels() {
    std::array<bool, 5> reels{};
    const uint32_t r = RandomUInt32() % 100;
    // One number decides the count, with the rarest test first: the thresholds must rise from
    // three reels to one, or a later case could never be reached.
    const int k = r < T::VoodooThreeBelow ? 3 : r < T::VoodooTwoBelow ? 2 : r < T::VoodooOneBelow ? 1 : 0;
    for (int i = 0; i < k; ++i) {
        size_t reel = 0;
        // Repeats until it finds a reel not yet marked, so k draws give k different reels; with at
        // most 3 of 5 taken, one is always free.
        do {
            reel = RandomUInt32() % 5;
        } while (reels[reel]);
        reels[reel] = true;
    }
    return reels;
}

int32_t VideoSlotIstermere::DrawSkullSpins() {
    // The four equally likely values 0, 1, 2, 3 become 1, 2, 3, 1, which is why 1 comes up twice
    // as often as 2 or 3.
    return static_cast<int32_t>((RandomUInt32() & 3) % 3) + 1;
}

int32_t VideoSlotIstermere::IngredientPicture(int32_t value) {
    // A value of 0 or less shows picture 1, so the result is always a valid picture number.
    return std::clamp(value, 1, T::HighestIngredientPicture);
}

// The same value can take a different sample as the scatter count changes: a 2 plays sample 2
// among three or four scatters, but 3 among five.
int32_t VideoSlotIstermere::IngredientLandingSample(int scatters, int32_t value) {
    if (scatters <= 3) return value == 2 ? 2 : 1;
    if (scatters == 4) return value == 2 ? 2 : 3;
    return value == 3 ? 1 : value == 4 ? 2 : 3;
}

// --- statistics: the 112-byte record through the engine ----------------------------------------------------

void VideoSlotIstermere::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

// The leaving argument is not used: the session ends the same way in both cases.
void VideoSlotIstermere::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotIstermere::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
    // Ingredients gathered in one money world are not carried into the other.
    ingredientCount_ = T::StartingIngredients;
}

void VideoSlotIstermere::OnDenominationChanged() {
    Base::OnDenominationChanged();
    // The count starts again, so ingredients gathered at one denomination cannot be spent at
    // another.
    ingredientCount_ = T::StartingIngredients;
}
