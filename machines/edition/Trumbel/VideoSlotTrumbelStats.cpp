// VideoSlotTrumbel: sounds and the 144-byte statistics record (which keeps the player's army).
#include "app/PlayerRoster.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "machines/edition/Trumbel/VideoSlotTrumbel.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"

#include <cstring>

namespace T = VideoSlotTrumbelTables;

namespace {

// An empty name would give the bare folder path, not an empty string, so callers that want silence
// return std::string() or test the name first.
std::string Sound(const std::string& file) {
    return VideoSlotTrumbel::SoundFolder + file;
}

// Indexed by symbol id, so the order must follow SymbolNames. The empty entry at index 2 leaves
// Bonus without a win sound, and GetWinSoundName passes over such symbols.
const char* const WinSounds[T::SymbolCount] = {"TrumbelAnubis.ogg",  "TrumbelArcher.ogg",  "",
                                               "TrumbelHorus.ogg",   "TrumbelIsis.ogg",    "TrumbelMummy.ogg",
                                               "TrumbelVelmoth.ogg", "TrumbelScatter.ogg", "TrumbelSkeleton.ogg",
                                               "TrumbelSphinx.ogg",  "TrumbelWild.ogg"};

// Indexed by leader in the order of LeaderNames. LoadSounds pairs each entry with the one at the
// same index in LeaderEffects, so reorder both together.
const char* const LeaderVoices[T::LeaderCount] = {"TrumbelRageOfRa.ogg", "TrumbelWindsOfProtection.ogg",
                                                  "TrumbelPlagueOfSorrow.ogg", "TrumbelSkeletonResurrection.ogg"};
const char* const LeaderEffects[T::LeaderCount] = {"TrumbelRageEffect.ogg", "TrumbelShieldEffect.ogg",
                                                   "TrumbelPlagueEffect.ogg", "TrumbelResurrectionEffect.ogg"};

// Gives -1 when there is no roster, and ReadStoredRecord passes that on as the player id.
int StatsPlayerId() {
    PlayerRoster* roster = GetPlayerRoster();
    return roster ? roster->GetCurrentPlayerId() : -1;
}

// Writes the low byte first whatever the host's byte order, and needs no aligned address. For
// 12500, which is 0x30D4, the bytes are D4, 30 and then six zeros.
void PutInt64(uint8_t* at, int64_t value) {
    const uint64_t bits = static_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

} // namespace

// --- sounds -----------------------------------------------------------------------------------------

void VideoSlotTrumbel::OpenSample(std::unique_ptr<VarnixSample>& sample, const std::string& file) {
    // The sample object is created even for an empty name, so the slot is non-null but has no
    // stream opened yet.
    sample = std::make_unique<VarnixSample>();
    if (!file.empty()) sample->OpenStreamString(Sound(file), SoundGroupEffects);
}

void VideoSlotTrumbel::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int i = 0; i < 3; ++i)
        OpenSample(trumbelSamples_[TrumbelBonusTrigFirst + i], "TrumbelBonusTrig" + std::to_string(i + 1) + ".ogg");
    OpenSample(trumbelSamples_[TrumbelPumpUp], "TrumbelBonusPumpUp.ogg");
    for (int l = 0; l < T::LeaderCount; ++l) {
        OpenSample(trumbelSamples_[TrumbelLeaderVoiceFirst + l], LeaderVoices[l]);
        OpenSample(trumbelSamples_[TrumbelLeaderEffectFirst + l], LeaderEffects[l]);
    }
    // The miss and battle sounds are opened when an attack plays them.
    OpenSample(trumbelSamples_[TrumbelMiss], "");
    OpenSample(trumbelSamples_[TrumbelBattle], "");
}

void VideoSlotTrumbel::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // The slots stay null until LoadSounds runs again; PlayReelStopSound tests its slot before
    // playing.
    for (auto& sample : trumbelSamples_)
        sample.reset();
}

std::string VideoSlotTrumbel::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("TrumbelIntro.ogg");
    case 1:
        return Sound("TrumbelLeverPull.ogg");
    case 2:
        return Sound("TrumbelReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotTrumbel::GetReelSpinLoopName() {
    return Sound("TrumbelStoryboard.ogg");
}

std::string VideoSlotTrumbel::GetWildWinSoundName() {
    return Sound("TrumbelWild.ogg");
}

std::string VideoSlotTrumbel::GetFreeSpinMusicName() {
    return Sound("TrumbelBonusMusic.ogg");
}

std::string VideoSlotTrumbel::GetFeatureSymbolSoundName(int symbol) {
    if (!IsBonusGameSymbol(symbol) && IsFreeSpinSymbol(symbol)) return Sound("TrumbelBonus.ogg");
    return std::string();
}

// Takes the sound of the highest single win, judging each win by its first symbol. The strict
// comparison keeps the earlier of two equal wins: Horus 100, Isis 400, Mummy 400 gives the Isis
// sound. A win on a symbol without a sound is ignored however large it is.
std::string VideoSlotTrumbel::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    int64_t best = -1;
    int bestSymbol = -1;
    for (const WinRecord& win : wins_) {
        if (win.symbols.empty()) continue;
        const int s = win.symbols[0];
        if (win.kind == WinKindPayline) {
            if (s >= 0 && s < T::SymbolCount && win.amount > best && WinSounds[s][0] != '\0') {
                best = win.amount;
                bestSymbol = s;
            }
        } else if (win.kind == WinKindScatterAnywhere && IsScatter(s)) {
            if (win.amount > best && WinSounds[T::SymbolScatter][0] != '\0') {
                best = win.amount;
                bestSymbol = T::SymbolScatter;
            }
        }
    }
    // When no win qualified, bestSymbol is still -1, so this return also keeps -1 from being used
    // as an index into WinSounds.
    if (best <= 0) return std::string();
    // This getter changes state: choosing Wild clears wildWin_, so do not call it merely to look
    // at the name.
    if (IsWild(bestSymbol)) wildWin_ = 0;
    return Sound(WinSounds[bestSymbol]);
}

void VideoSlotTrumbel::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 357.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("TrumbelStinger.ogg");
    creditCounter_.loopSoundName = Sound("TrumbelCounterLoop1.ogg");
}

void VideoSlotTrumbel::PlayWinStinger() {
    const int64_t totalBet = static_cast<int64_t>(betPerLine_) * linesPlayed_;
    if (totalBet <= 0) return;
    if (inFreeSpins_) {
        // The qualified call bypasses this class's own ResetCreditCounter, so the Trumbel loop and
        // stinger names are not set on this path.
        VideoSlotMachine::ResetCreditCounter();
        StartCreditCounterSound();
        return;
    }
    // The division drops the fraction, so the tiers begin at exactly 25 and 100 times the total
    // bet. With a total bet of 100, a win of 2499 gives 24 and a normal loop, 2500 gives the small
    // jackpot sounds and 10000 the large ones.
    const int64_t q = pendingWin_ / totalBet;
    if (q > 99) {
        creditCounter_.loopLength = 379.0;
        creditCounter_.endSoundName = Sound("TrumbelLargeJackStinger.ogg");
        creditCounter_.loopSoundName = Sound("TrumbelLargeJackLoop.ogg");
    } else if (q > 24) {
        creditCounter_.loopLength = 428.0;
        creditCounter_.endSoundName = Sound("TrumbelSmallJackStinger.ogg");
        creditCounter_.loopSoundName = Sound("TrumbelSmallJackLoop.ogg");
    } else {
        int k = static_cast<int>(RandomUInt32() % 7);
        // Draws again until the number differs from the last one, so the same loop is not chosen
        // twice running. Values 0 to 6 map to files 1 to 7.
        while (k == winStingerIndex_)
            k = static_cast<int>(RandomUInt32() % 7);
        winStingerIndex_ = k;
        creditCounter_.loopLength = 357.0;
        creditCounter_.endSoundName = Sound("TrumbelStinger.ogg");
        creditCounter_.loopSoundName = Sound("TrumbelCounterLoop" + std::to_string(k + 1) + ".ogg");
    }
    creditCounter_.playEndSound = true;
    // The names must be set before this call and the start below, or the new choice would not be
    // the one heard.
    ReopenCounterSamples();
    StartCreditCounterSound();
}

void VideoSlotTrumbel::PlayReelStopSound(int reel) {
    // The base strips carry Bonus on reels 0, 2 and 4 alone, so the other reels have nothing to
    // announce.
    if (inFreeSpins_ || (reel != 0 && reel != 2 && reel != 4)) return;
    const int bonus = GetFreeSpinSymbol();
    auto showsBonus = [&](int r) { return CountSymbolOnReel(r, bonus, false) > 0; };
    auto movieAt = [&](int r) -> VarnixBinkVideo* {
        const int row = FindSymbolRow(r, bonus);
        if (row < 0 || row >= CellsPerReel) return nullptr;
        return cellMovies_[r * CellsPerReel + row].get();
    };
    if (showsBonus(reel)) {
        // A Bonus counts only while each earlier Bonus reel also shows one. After a miss on reel
        // 0, a Bonus on reel 2 or 4 stays silent.
        const bool chain = reel == 0 || (reel == 2 && showsBonus(0)) || (reel == 4 && showsBonus(0) && showsBonus(2));
        if (!chain) return;
        // Only three trigger samples exist, so a higher count keeps using the last one.
        const int index = std::min(featureStopSoundCount_, 2);
        if (trumbelSamples_[TrumbelBonusTrigFirst + index]) trumbelSamples_[TrumbelBonusTrigFirst + index]->Play(100);
        ++featureStopSoundCount_;
        if (VarnixBinkVideo* movie = movieAt(reel)) {
            movie->ShowFrame(0);
            movie->Play(false);
        }
        return;
    }
    // The chain has just broken on this reel, so the movie on the Bonus reel before it is stopped.
    if (reel == 2 && showsBonus(0)) {
        if (VarnixBinkVideo* movie = movieAt(0)) movie->Stop();
    } else if (reel == 4 && showsBonus(2) && showsBonus(0)) {
        if (VarnixBinkVideo* movie = movieAt(2)) movie->Stop();
    }
}

// --- statistics --------------------------------------------------------------------------------------

void VideoSlotTrumbel::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    MergeOneFeatureStats(stored, session);
    // The army is a current balance, not a total to add up, so the session's counts replace the
    // stored ones. Copying after the feature merge makes them the final values.
    std::memcpy(static_cast<uint8_t*>(stored) + T::ArmyCountOffset,
                static_cast<const uint8_t*>(session) + T::ArmyCountOffset, StatsRecordSize - T::ArmyCountOffset);
}

void VideoSlotTrumbel::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize, true);
}

void VideoSlotTrumbel::EndStatsSession(bool) {
    AddSessionToStoredTotals();
    // The army is kept as its counters end: recruits still flying join it, and what the counters
    // still have to count up or down is counted at once.
    LandGainEffectsNow();
    CommitPendingUnits();
    // Saving comes last because SaveStatsRecord reads the army through GetUnitCount, which must
    // already include the landed recruits.
    SaveStatsRecord();
}

void VideoSlotTrumbel::SaveStatsRecord() {
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize) return;
    // The counts go into the session record first, since MergeStats copies them from there into
    // the stored one.
    for (int t = 0; t < T::UnitTypeCount; ++t)
        PutInt64(sessionStats_.get() + T::ArmyCountOffset + 8 * t, GetUnitCount(t));
    // The engine's ending writes the requested denomination at offset 64 and the counters at 80
    // and 84, then merges with MergeStats.
    EndStatsSessionWithMerge(StatsRecordSize, MergeStats);
}

void VideoSlotTrumbel::ReadStoredRecord(std::vector<uint8_t>& record) {
    // The zero fill means that without a stats manager the record reads as an empty army.
    record.assign(StatsRecordSize, 0);
    if (StatsManager* stats = GetStatsManager())
        stats->ReadStats(GameId, StatsPlayerId(), record.data(), StatsRecordSize, moneyWorld_ == DreamWorld);
}

void VideoSlotTrumbel::RestoreArmyFromStoredRecord() {
    std::vector<uint8_t> record;
    ReadStoredRecord(record);
    RestoreArmy(record.data());
}

void VideoSlotTrumbel::SwitchMoneyWorld() {
    VideoSlotMachine::SwitchMoneyWorld();
    LoadStoredStats(StatsRecordSize);
    // The old world's army is cleared before the other record is loaded. ReadStoredRecord chooses
    // by moneyWorld_, so this must follow the base class switch.
    ResetPlayerArmy();
    RestoreArmyFromStoredRecord();
    RefreshDenominationButtons();
}

void VideoSlotTrumbel::OnFreeSpinsEnded() {
    if (developerMode_) Platform::LogLine("Dev Mode: Trumbel free spins paid " + std::to_string(freeSpinTotal_));
    RecordFreeSpinRound();
    // Stops at 255 instead of going further; the test for ten rounds below still holds there.
    if (bonusRounds_ < 255) ++bonusRounds_;
    if (bonusRounds_ >= 10) AwardAchievement(22);
    // Spin winnings and battle score count together, so 6000 and 4000 are enough.
    if (freeSpinTotal_ + battleScore_ >= 10000) AwardAchievement(23);
    CopyProgressToSession();
}
