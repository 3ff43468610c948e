// SlotMachineBase: sounds and statistics.
#include "slots/common/SlotMachineBase.h"

#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "avatar/SeatRecord.h"
#include "engine/GameIds.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/CRandom.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "progress/AchievementStore.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "slots/common/SlotMachineButtonCallbacks.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotRules.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include "slots/common/SlotMachineBaseInternals.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace SlotMachineBaseInternals;

namespace {

// A null sample or an empty name plays nothing, so a getter that returns no name simply leaves its
// event silent.
void PlayNamed(const std::unique_ptr<VarnixSample>& sample, const std::string& name) {
    if (!sample || name.empty()) return;
    sample->OpenStreamString(name, SoundGroupEffects);
    sample->Play(100);
}

// The last counted spin that paid nothing when it was counted, with what its loss changed: a
// feature it started (a bonus, free spins, a re-evaluated screen) may pay it later, and then it was
// a winning spin after all. One machine is played at a time; the session record and its bet count
// tell that a later win belongs to this spin and no other.
struct CountedLoss {
    // This pointer is only compared with the current session record, never read through.
    // OpenStatsSession clears it before allocating, so a new record at a reused address cannot
    // match an old loss.
    const uint8_t* record = nullptr;
    int32_t bets = 0;
    // The two values below are what RecordSpinStats needs to undo a loss: the win streak it ended,
    // and the longest loss streak before it was possibly raised.
    int32_t winStreakBefore = 0;
    int32_t longestLossStreakBefore = 0;
};
CountedLoss g_lastCountedLoss;

} // namespace

// Reads the player's stored record for the current money world into the fields that live between
// sessions. The buffer starts zeroed, so without a stats manager those fields are set from an
// all-zero record. The size is raised to at least one base record because FromBytes reads that
// much.
void SlotMachineBase::LoadStoredStats(int size) {
    size = std::max<int>(size, static_cast<int>(SlotStatsRecord::Size));
    std::vector<uint8_t> record(static_cast<size_t>(size), 0);
    if (StatsManager* stats = GetStatsManager())
        stats->ReadStats(GetGameId(), CurrentPlayerId(), record.data(), size, moneyWorld_ == DreamWorld);
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(record.data());
    // A damaged file must never select a denomination outside the table.
    denominationIndex_ = head.ValidDenominationIndex();
    // The stored choice becomes both the current and the requested denomination; the requested one
    // is what EndStatsSessionWithMerge saves.
    requestedDenomination_ = denominationIndex_;
    // Negative totals become zero, because RecordSpinStats adds the session's figures to these two
    // when it tests achievement thresholds.
    storedSpins_ = std::max<int32_t>(head.bets, 0);
    storedCreditsWon_ = std::max<int64_t>(head.creditsWon, 0);
    const uint32_t progress = static_cast<uint32_t>(head.progressCounter);
    // The counter packs four bytes: the lowest is the bonus round count, the next three are
    // bonusRoundBytes_. A value of 0x04030201 gives 1 round and the bytes 2, 3 and 4.
    // CopyProgressToSession packs them back in the same order.
    bonusRounds_ = static_cast<uint8_t>(progress);
    for (int i = 0; i < 3; ++i)
        bonusRoundBytes_[i] = static_cast<uint8_t>(progress >> (8 * (i + 1)));
    statsByte_ = head.progressFlag;
}

// Spin start has a sample of its own, so it neither cuts off a stinger nor changes lastStinger_.
// All other types share the stinger sample, and a new one replaces whatever is playing there.
void SlotMachineBase::PlaySound(int type, bool loop) {
    if (type == SlotSoundSpinStart) {
        PlayNamed(samples_[SampleSpinStart], GetSoundName(SlotSoundSpinStart));
        return;
    }
    lastStinger_ = type;
    const std::unique_ptr<VarnixSample>& stinger = samples_[SampleStinger];
    if (!stinger) return;
    // Stopping comes before the name check, so a type without a sound name still silences the
    // previous stinger.
    stinger->Stop();
    const std::string name = GetSoundName(type);
    if (name.empty()) return;
    stinger->OpenStreamString(name, SoundGroupEffects);
    if (loop)
        stinger->PlayLooped(100);
    else
        stinger->Play(100);
}

void SlotMachineBase::PlayWinSound() {
    PlayNamed(samples_[SampleWin], GetWinSoundName());
    // The wild win flag is used up only when its sound is started here. If the previous wild sound
    // is still playing, the flag stays set for a later call.
    if (wildWin_ && !SampleIsPlaying(samples_[SampleWildWin])) {
        wildWin_ = 0;
        PlayNamed(samples_[SampleWildWin], GetWildWinSoundName());
    }
}

void SlotMachineBase::PlayFeatureSymbolSound(int symbol) {
    PlayNamed(samples_[SampleFeatureSymbol], GetFeatureSymbolSoundName(symbol));
}

// Calling this while the music plays leaves it running rather than restarting it. Otherwise a
// fresh sample replaces the old one before the looped fade-in.
void SlotMachineBase::StartFreeSpinMusic() {
    const std::string name = GetFreeSpinMusicName();
    if (name.empty() || SampleIsPlaying(samples_[SampleFreeSpinMusic])) return;
    samples_[SampleFreeSpinMusic] = std::make_unique<VarnixSample>();
    samples_[SampleFreeSpinMusic]->OpenStreamString(name, SoundGroupMusic);
    samples_[SampleFreeSpinMusic]->FadeIn(1000, 100, FadeInPlayLooped);
}

void SlotMachineBase::StopFreeSpinMusic() {
    if (SampleIsPlaying(samples_[SampleFreeSpinMusic])) samples_[SampleFreeSpinMusic]->FadeOut(1500, 100, FadeEndStop);
}

// Chooses between a looping stinger and the plain counter sound by the win's size against the
// total bet. A zero bet returns early, which also protects the division below.
void SlotMachineBase::PlayWinStinger() {
    const int64_t totalBet = TotalBetCredits();
    if (totalBet <= 0) return;
    if (inFreeSpins_) {
        StartCreditCounterSound();
        return;
    }
    // The division drops the fraction: a win of 190 credits on a bet of 20 gives ratio 9, not 9.5.
    // StingerForRatio answers 0 when the ratio earns no stinger.
    const int stinger = StingerForRatio(pendingWin_ / totalBet);
    if (stinger != 0)
        PlaySound(stinger, true);
    else
        StartCreditCounterSound();
}

// The variant of PlayWinStinger for machines that pick their own counter sounds. Outside free
// spins, or with FreeSpinsChooseTier, chooseTier receives the whole-number ratio of win to bet.
// Otherwise the counter is reset, and it then either starts on the samples already open or goes on
// to reopen them like the tier path.
void SlotMachineBase::PlayCounterStinger(const CounterStingerOptions& options,
                                         const std::function<void(int64_t)>& chooseTier) {
    const int64_t totalBet = TotalBetCredits();
    if (totalBet <= 0) return;
    if (inFreeSpins_ && options.freeSpins != CounterStingerOptions::FreeSpinsChooseTier) {
        // Called by name: a machine's own reset may keep sounds of its own.
        SlotMachineBase::ResetCreditCounter();
        if (options.freeSpins == CounterStingerOptions::FreeSpinsEngineCounterAsOpened) {
            StartCreditCounterSound();
            return;
        }
    } else {
        chooseTier(pendingWin_ / totalBet);
        if (options.endSoundOn) creditCounter_.playEndSound = true;
    }
    // Fresh samples must be in place before ReopenCounterSamples, which is followed at once by the
    // start of the loop.
    if (options.freshSamples) {
        samples_[SampleCreditCounterLoop] = std::make_unique<VarnixSample>();
        samples_[SampleCreditCounterEnd] = std::make_unique<VarnixSample>();
    }
    ReopenCounterSamples();
    StartCreditCounterSound();
}

void SlotMachineBase::ResetCreditCounter() {
    creditCounter_ = CreditCounterState();
    creditCounter_.loopStart = timeGetTime();
}

// State 1 means the loop is running. StopCreditCounterSound moves it to 2, and
// UpdateCreditCounterSound moves it to 0 once the current pass of the loop has ended.
void SlotMachineBase::StartCreditCounterSound() {
    if (samples_[SampleCreditCounterLoop]) samples_[SampleCreditCounterLoop]->PlayLooped(100);
    creditCounter_.state = 1;
    creditCounter_.loopStart = timeGetTime();
}

// Does not silence anything itself: it notes how many whole loops have played, so that
// UpdateCreditCounterSound can end the sound on a loop boundary. A loop length of 0 counts as no
// loops, which avoids dividing by zero and lets the next update finish at once.
void SlotMachineBase::StopCreditCounterSound() {
    creditCounter_.state = 2;
    const double elapsed = static_cast<double>(timeGetTime() - creditCounter_.loopStart);
    creditCounter_.loopsPlayed =
        creditCounter_.loopLength > 0.0 ? static_cast<int32_t>(elapsed / creditCounter_.loopLength) : 0;
}

void SlotMachineBase::UpdateCreditCounterSound() {
    if (creditCounter_.state != 2) return;
    const double elapsed = static_cast<double>(timeGetTime() - creditCounter_.loopStart);
    // Waits for the pass that was playing at the stop. With a loop length of 400 and a stop after
    // 1000, loopsPlayed is 2, so the sound goes on until 1200 has elapsed.
    if ((creditCounter_.loopsPlayed + 1) * creditCounter_.loopLength > elapsed) return;
    creditCounter_.state = 0;
    // The end sound starts before the loop fades, so the two overlap instead of leaving a gap.
    if (creditCounter_.playEndSound && samples_[SampleCreditCounterEnd]) samples_[SampleCreditCounterEnd]->Play(100);
    if (samples_[SampleCreditCounterLoop])
        samples_[SampleCreditCounterLoop]->FadeOut(static_cast<int>(creditCounter_.fadeOutTime), 100, FadeEndStop);
}

void SlotMachineBase::AwardAchievement(int index) {
    AchievementStore* store = GetAchievementStore();
    PlayerRoster* roster = Roster();
    if (store && roster) store->Award(roster->GetCurrentPlayerId(), GetGameId(), index);
}

// Books a spin or a later payment into the session record. With countBet the spin itself is
// counted along with its bet, result and streaks; without it only the money in pendingWin_ is
// added, unless that win turns the last counted loss into a win. The record is read into head,
// changed there and written back near the end.
void SlotMachineBase::RecordSpinStats(bool countBet) {
    if (!sessionStats_) return;
    SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
    // No bets in the record means the session is new, so its credit total starts again too.
    if (head.bets == 0) creditsBetThisSession_ = 0;
    const int64_t denomination = GetDenominationValue();
    if (countBet) {
        ++head.bets;
        head.moneyBet += denomination * TotalBetCredits();
        creditsBetThisSession_ += static_cast<int32_t>(TotalBetCredits());
    }
    // Thresholds use stored plus session spins: 480 stored and 20 in this session reach 500.
    const int64_t spins = static_cast<int64_t>(head.bets) + storedSpins_;
    const bool awards = AwardsSpinAchievements();
    if (awards && spins >= 500) AwardAchievement(16);
    if (awards && spins >= 1500) AwardAchievement(17);
    const int64_t pending = pendingWin_;
    // The bet count must be unchanged since the loss. Once another spin has been counted, a late
    // win can no longer rewrite the earlier one.
    const bool laterWinOfLostSpin = !countBet && pending > 0 && g_lastCountedLoss.record == sessionStats_.get() &&
                                    g_lastCountedLoss.bets == head.bets;
    // Copied before the clearing below, since the undo still needs the old values. Clearing makes
    // the correction happen once: a second payment from the same spin adds money but not another
    // winning spin.
    const CountedLoss lost = g_lastCountedLoss;
    if (countBet || laterWinOfLostSpin) g_lastCountedLoss = CountedLoss{};
    if (laterWinOfLostSpin) {
        // The spin counted as lost won through what it started: it is a winning spin, its loss
        // and the streaks that loss moved are taken back, and it counts as a win.
        if (head.losingSpins > 0) --head.losingSpins;
        ++head.winningSpins;
        lossStreak_ = 0;
        // If the loss raised the longest loss streak from 6 to 7, this puts it back to 6. A win
        // streak of 4 before the loss likewise becomes 5 on the next line, as if the loss had not
        // come between.
        head.longestLossStreak = lost.longestLossStreakBefore;
        winStreak_ = lost.winStreakBefore + 1;
        head.longestWinStreak = std::max(head.longestWinStreak, winStreak_);
        if (awards && winStreak_ >= 5) AwardAchievement(18);
    }
    if (pending > 0) {
        if (countBet) ++head.winningSpins;
        head.moneyWon += pending * denomination;
        head.largestWin = std::max(head.largestWin, pending);
        // Each positive payment falls into exactly one class, with the limits belonging to the
        // class above: a win equal to lowWinLimit_ is no longer low, as long as it is below
        // jackpotWinLimit_.
        if (pending < lowWinLimit_)
            ++head.lowWins;
        else if (pending < jackpotWinLimit_)
            ++head.highWins;
        else
            ++head.jackpotWins;
        if (countBet) {
            ++winStreak_;
            lossStreak_ = 0;
            head.longestWinStreak = std::max(head.longestWinStreak, winStreak_);
            if (awards && winStreak_ >= 5) AwardAchievement(18);
        }
        head.creditsWon += pending;
        if (awards && storedCreditsWon_ + head.creditsWon >= 25000) AwardAchievement(19);
    } else if (countBet) {
        // The snapshot has to be taken before the lines below change the streaks. head.bets
        // already includes this spin, so a later payment compares against the same number.
        g_lastCountedLoss = CountedLoss{sessionStats_.get(), head.bets, winStreak_, head.longestLossStreak};
        ++head.losingSpins;
        ++lossStreak_;
        winStreak_ = 0;
        head.longestLossStreak = std::max(head.longestLossStreak, lossStreak_);
    }
    // Written back before the loss streak hook and the window refresh, so both run with the record
    // up to date.
    head.ToBytes(sessionStats_.get());
    if (pending <= 0 && countBet) OnLossStreak(lossStreak_);
    if (StatsManager* stats = GetStatsManager()) stats->RefreshSlotSessionWindow();
}

void SlotMachineBase::ShowSessionStats() {
    // Without a session there is nothing to show (the window would keep the last session's rows).
    if (!sessionStats_) return;
    if (StatsManager* stats = GetStatsManager())
        stats->OpenSlotSessionWindow(GetGameId(), sessionStats_.get(), 0, moneyWorld_ == DreamWorld, sessionStatsSize_);
}

// Starts a zeroed record of at least the base size. Progress is copied in before the window opens
// when copyProgress is set; otherwise it stays zero until CopyProgressToSession is next called, at
// the latest when the session ends.
void SlotMachineBase::OpenStatsSession(int size, bool copyProgress) {
    // A new session owes nothing to the spins of an earlier one.
    g_lastCountedLoss = CountedLoss{};
    size = std::max<int>(size, static_cast<int>(SlotStatsRecord::Size));
    sessionStats_ = std::make_unique<uint8_t[]>(static_cast<size_t>(size));
    std::memset(sessionStats_.get(), 0, static_cast<size_t>(size));
    sessionStatsSize_ = size;
    if (copyProgress) CopyProgressToSession();
    ShowSessionStats();
    sessionStart_ = timeGetTime();
}

// Adds one round to the feature block at the given byte offset. A record too short to hold the
// whole block is left untouched. The negative size test comes first because the cast to size_t
// would turn such a size into a huge one.
void SlotMachineBase::RecordFeatureRound(size_t offset, int64_t win) {
    if (!sessionStats_ || sessionStatsSize_ < 0) return;
    if (static_cast<size_t>(sessionStatsSize_) < offset + FeatureStatsRecord::Size) return;
    uint8_t* at = sessionStats_.get() + offset;
    const FeatureBlockLayout layout = GetFeatureBlockLayout();
    FeatureStatsRecord block = FeatureStatsRecord::FromBytes(at, layout);
    // A damaged record may hold anything: the sums wrap rather than overflow.
    block.rounds = WrappingAdd(block.rounds, 1);
    block.totalWon = WrappingAdd(block.totalWon, win);
    block.largestWin = std::max(block.largestWin, win);
    block.ToBytes(at, layout);
}

// RecordSpinStats takes its amount from pendingWin_, so the win is lent to that field for the call
// and the real pending win is put back afterwards.
void SlotMachineBase::RecordWinOfCountedSpin(int64_t won) {
    const int64_t pending = pendingWin_;
    pendingWin_ = won;
    RecordSpinStats(false);
    pendingWin_ = pending;
}

// Besides recording the win, this credits both meters; RecordWinOfCountedSpin alone leaves them as
// they are.
void SlotMachineBase::PayWinOfCountedSpin(int64_t won) {
    RecordWinOfCountedSpin(won);
    creditMeter_ += won;
    paidMeter_ += won;
}

void SlotMachineBase::RecordBonusRound() {
    RecordFeatureRound(FeatureStatsRecord::FirstOffset, bonusGameTotal_);
}

void SlotMachineBase::RecordBonusRoundAndShowStats() {
    RecordBonusRound();
    ShowSessionStats();
}

// Uses the block directly after the one RecordBonusRound writes, so the session must have been
// opened with room for two features.
void SlotMachineBase::RecordInGameBonusRound() {
    RecordFeatureRound(FeatureStatsRecord::FirstOffset + FeatureStatsRecord::Size, inGameBonusTotal_);
}

void SlotMachineBase::RecordBonusRoundWithAchievements(int tenthRoundAchievement, int twentyFifthRoundAchievement,
                                                       int64_t bigWin, int bigWinAchievement) {
    RecordBonusRoundAndShowStats();
    if (bonusRounds_ < 255) // the counter is one byte of the record; it stops instead of wrapping
        ++bonusRounds_;
    // bonusRounds_ is loaded from the stored record, so the tenth and twenty-fifth rounds are
    // counted across sessions.
    if (bonusRounds_ > 9) AwardAchievement(tenthRoundAchievement);
    if (bonusRounds_ > 24) AwardAchievement(twentyFifthRoundAchievement);
    if (bonusGameTotal_ >= bigWin) AwardAchievement(bigWinAchievement);
    // The count was raised after the round was recorded, so it must be copied into the session
    // record again.
    CopyProgressToSession();
}

void SlotMachineBase::CopyProgressToSession() {
    if (!sessionStats_) return;
    SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
    uint32_t progress = bonusRounds_;
    for (int i = 0; i < 3; ++i)
        progress |= static_cast<uint32_t>(bonusRoundBytes_[i]) << (8 * (i + 1));
    head.progressCounter = static_cast<int32_t>(progress);
    head.progressFlag = statsByte_;
    head.ToBytes(sessionStats_.get());
}

// Closes the session by folding it into the stored record: read what is stored, let merge combine
// both, write the result, then free the session buffer. After that the recording methods do
// nothing until a new session opens. With a null merge the stored bytes are written back as they
// were read.
void SlotMachineBase::EndStatsSessionWithMerge(int size, void (*merge)(void* stored, const void* session)) {
    if (!sessionStats_) return;
    size = std::max<int>(size, static_cast<int>(SlotStatsRecord::Size));
    // The stored progress values survive a session that never changed them.
    CopyProgressToSession();
    SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
    // The requested denomination is saved, so the next LoadStoredStats starts from the player's
    // last choice.
    head.denominationIndex = requestedDenomination_;
    head.ToBytes(sessionStats_.get());
    // The merge reads `size` bytes of the session record: give it a zero-padded copy when the
    // session record is shorter.
    std::vector<uint8_t> session(static_cast<size_t>(size), 0);
    std::memcpy(session.data(), sessionStats_.get(), static_cast<size_t>(std::min(size, sessionStatsSize_)));
    std::vector<uint8_t> stored(static_cast<size_t>(size), 0);
    if (StatsManager* stats = GetStatsManager()) {
        const int player = CurrentPlayerId();
        const bool dream = moneyWorld_ == DreamWorld;
        stats->ReadStats(GetGameId(), player, stored.data(), size, dream);
        if (merge) merge(stored.data(), session.data());
        stats->WriteStats(GetGameId(), player, stored.data(), size, dream);
        stats->CloseSlotSessionWindow();
    }
    // ShowSessionStats gave the window a pointer to this buffer, so the window is closed above
    // before the buffer is freed.
    sessionStats_.reset();
    sessionStatsSize_ = 0;
}

void SlotMachineBase::EndOneFeatureStatsSession() {
    EndStatsSessionWithMerge(112, MergeOneFeatureStats);
}

void SlotMachineBase::EndTwoFeatureStatsSession() {
    EndStatsSessionWithMerge(136, MergeTwoFeatureStats);
}
