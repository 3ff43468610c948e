// VideoSlotCravennel: sound names, the machine's own samples and the landing sounds of the feature
// symbols.
#include "machines/downloads/Cravennel/VideoSlotCravennel.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotCravennelTables;

namespace {

// Prepends SoundFolder and nothing else, so an empty file name would come back as the folder
// alone. That is why the name functions below return std::string() directly when they mean no
// sound.
std::string CravennelSound(const std::string& file) {
    return std::string(VideoSlotCravennel::SoundFolder) + file;
}

} // namespace

// Turns a sample index into a file name: the numbered groups are tested as ranges first, then the
// single samples by the switch. File numbers start at 1, so SamplePufferTriggerFirst + 2 gives
// CVNBlowfishBonusTrig3.ogg.
std::string VideoSlotCravennel::OwnSampleFile(int sample) {
    if (sample >= SamplePufferTriggerFirst && sample < SamplePufferTriggerFirst + 3)
        return "CVNBlowfishBonusTrig" + std::to_string(sample - SamplePufferTriggerFirst + 1) + ".ogg";
    if (sample >= SampleReelBonusTriggerFirst && sample < SampleReelBonusTriggerFirst + 5)
        return "CVNReelBonusTrig" + std::to_string(sample - SampleReelBonusTriggerFirst + 1) + ".ogg";
    // The ten puffer slots share one file, yet LoadSounds gives each its own VarnixSample, so one
    // can be started or stopped without touching another.
    if (sample >= SampleInflateFirst && sample < SampleInflateFirst + T::PufferCount) return "BlowfishBonus/CVNInflate.ogg";
    if (sample >= SampleSpinPayFirst && sample < SampleSpinPayFirst + 6)
        return "CVNSpinPay" + std::to_string(sample - SampleSpinPayFirst + 1) + ".ogg";
    switch (sample) {
    case SampleBubbleMusic:
        return "CVNSpinMusic.ogg";
    case SamplePufferMusic:
        return "BlowfishBonus/CVNBlowfishMusic.ogg";
    case SamplePop:
        return "BlowfishBonus/CVNPop.ogg";
    case SampleBubblesFadeIn:
        return "CVNSpinBubblesFadeIn.ogg";
    case SampleBubbleSpinLoop:
        return "CVNSpinBubblesLoop.ogg";
    case SampleBubblesFadeOut:
        return "CVNSpinBubblesFadeOut.ogg";
    case SampleBubbleAmbience:
        return "CVNSpinBonusBubbles.ogg";
    case SamplePick:
        return "CVNSpinMouseOver.ogg";
    // LoadSounds asks for a name for every index below OwnSampleCount, so a new sample index needs
    // a range or a case above.
    default:
        return std::string();
    }
}

void VideoSlotCravennel::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int s = 0; s < OwnSampleCount; ++s) {
        ownSamples_[s] = std::make_unique<VarnixSample>();
        const std::string path = CravennelSound(OwnSampleFile(s));
        // The inflate samples are loaded into memory and the rest are opened as streams.
        // SamplePufferMusic alone goes to the music group; SampleBubbleMusic is grouped with the
        // effects.
        if (s >= SampleInflateFirst && s < SampleInflateFirst + T::PufferCount)
            ownSamples_[s]->LoadIntoMemory(path.c_str(), "ogg", SoundGroupEffects);
        else
            ownSamples_[s]->OpenStreamString(path, s == SamplePufferMusic ? SoundGroupMusic : SoundGroupEffects);
    }
}

// Leaves null pointers in the slots, which is why the play, loop, stop and pause methods test the
// pointer before using it.
void VideoSlotCravennel::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

// The index must lie in 0..OwnSampleCount - 1. The request is recorded even when the slot is empty
// and nothing sounds.
void VideoSlotCravennel::PlayOwn(int sample, int volume) {
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(volume);
}

void VideoSlotCravennel::LoopOwn(int sample) {
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->PlayLooped(100);
}

void VideoSlotCravennel::StopOwn(int sample) {
    if (VarnixSample* s = ownSamples_[sample].get()) s->Stop();
}

void VideoSlotCravennel::PauseOwn(int sample) {
    if (VarnixSample* s = ownSamples_[sample].get()) s->Pause();
}

std::string VideoSlotCravennel::GetSoundName(int type) {
    switch (type) {
    case 0:
        return CravennelSound("CVNIntro.ogg");
    case 1:
        return CravennelSound("CVNLeverPull.ogg");
    case 2:
        // The unsigned remainder is 0..4, so the file number is 1..5: a random 12 gives 12 % 5 + 1
        // = 3, CVNReelStop3.ogg.
        return CravennelSound("CVNReelStop" + std::to_string(RandomUInt32() % 5u + 1u) + ".ogg");
    case 3:
        return CravennelSound("CVNSmallJackLoop.ogg");
    case 4:
        return CravennelSound("CVNLargeJackLoop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotCravennel::GetReelSpinLoopName() {
    return CravennelSound("CVNStoryboard.ogg");
}

std::string VideoSlotCravennel::GetWildWinSoundName() {
    return CravennelSound("CVNWild.ogg");
}

std::string VideoSlotCravennel::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonus2) return CravennelSound("CVNBlowfishBonus.ogg");
    if (symbol == T::SymbolBonus1) return CravennelSound("CVNReelBonus.ogg");
    return std::string();
}

// Not a pure query: when the chosen win is a wild's, it also clears wildWin_, so an extra call can
// change what sounds later.
std::string VideoSlotCravennel::GetWinSoundName() {
    // The largest line win of a wild or of symbols 0..7, or scatter win; the first of equal ones.
    const WinRecord* best = LargestSoundedWin(wins_, [this](const WinRecord& w) {
        const int32_t s = w.symbols.front();
        // Payline records of symbols 8 to 11 fail this test, and a scatter record passes only for
        // SymbolScatter, so a win recorded for a bonus symbol cannot choose the sound.
        if (w.kind == WinKindPayline) return IsWild(s) || (s >= 0 && s <= T::SymbolZebra);
        return w.kind == WinKindScatterAnywhere && s == T::SymbolScatter;
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    // A wild's win sounds the wild itself, once.
    if (IsWild(symbol)) wildWin_ = 0;
    // Indexed by symbol number, so the order must follow the Symbol enum. Starfish (2) and Crab
    // (4) pass the filter but have no file: when one of them is the largest win the result is
    // empty, even if a smaller win has a sound.
    static const char* const files[T::SymbolCount] = {
        "CVNLobster.ogg", "CVNOctopus.ogg", "", "CVNClownfish.ogg", "", "CVNMermaid.ogg", "CVNShark.ogg",
        "CVNZebra.ogg",   "",               "", "CVNScatter.ogg",   "", "CVNWild.ogg"};
    if (symbol < 0 || symbol >= T::SymbolCount || files[symbol][0] == '\0') return std::string();
    return CravennelSound(files[symbol]);
}

void VideoSlotCravennel::PlayReelStopSound(int reel) {
    // Bonus2 landing on reels 2, 3 and 4 in turn, and a Bonus1 run growing along a played line.
    if (CountSymbolOnReel(reel, T::SymbolBonus2, false) > 0 && reel == featureStopSoundCount_ + 1 &&
        featureStopSoundCount_ < 3) {
        // The count moves on only when the expected reel hits. Bonus2 on reel indices 1 and 3 but
        // not 2 plays the first sample, then stays silent at 3, because the count is 1 and reel 2
        // was due.
        PlayOwn(SamplePufferTriggerFirst + featureStopSoundCount_);
        ++featureStopSoundCount_;
    }
    // The count starts from reel index 0, so a run that misses the first reel never sounds. The
    // payline test comes last and is reached only when the cheaper conditions hold.
    if (CountSymbolOnReel(reel, T::SymbolBonus1, false) > 0 && reel == reelBonusTrigCount_ && reelBonusTrigCount_ < 5 &&
        IsSymbolOnFullPayline(T::SymbolBonus1)) {
        PlayOwn(SampleReelBonusTriggerFirst + reelBonusTrigCount_);
        ++reelBonusTrigCount_;
    }
}

void VideoSlotCravennel::PlayWinStinger() {
    // Free spins (none here) would count with the engine's own counter; a paid spin's win chooses its
    // tier, the counter samples opened again on the names.
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounter;
    options.endSoundOn = true;
    options.freshSamples = true;
    PlayCounterStinger(options, [this](int64_t ratio) {
        // The tiers are tested from the top down: 100 and above is the large jackpot, 25 to 99 the
        // small one, and anything lower takes the ordinary counter loops.
        if (ratio >= 100) {
            creditCounter_.loopLength = 375.0f;
            creditCounter_.endSoundName = CravennelSound("CVNLargeJackStinger.ogg");
            creditCounter_.loopSoundName = CravennelSound("CVNLargeJackLoop.ogg");
        } else if (ratio >= 25) {
            creditCounter_.loopLength = 428.0f;
            creditCounter_.endSoundName = CravennelSound("CVNSmallJackStinger.ogg");
            creditCounter_.loopSoundName = CravennelSound("CVNSmallJackLoop.ogg");
        } else {
            // Successive small wins rotate through CVNCounterLoop1 to 3: indices 0, 1 and 2 are
            // used in turn, then 3 wraps to 0 here. A negative index also starts at 0.
            if (counterLoopIndex_ > 2 || counterLoopIndex_ < 0) counterLoopIndex_ = 0;
            creditCounter_.loopLength = 500.0f;
            creditCounter_.endSoundName = CravennelSound("CVNStinger.ogg");
            creditCounter_.loopSoundName = CravennelSound("CVNCounterLoop" + std::to_string(counterLoopIndex_ + 1) + ".ogg");
            ++counterLoopIndex_;
        }
    });
}
