// VideoSlotNorrevale: the sound names of the reel game, the machine's own samples, the host's voice
// (pick-up lines and cues), the win sound and the win stinger's tiers.
#include "machines/downloads/Norrevale/VideoSlotNorrevale.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotNorrevaleTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotNorrevale::SoundFolder) + name;
}

// One of the host's five lines over a Wild win (one draw).
std::string HostWildLine() {
    return Sound("NRVSymbolOrvid" + std::to_string(RandomUInt32() % 5 + 1) + ".ogg");
}

} // namespace

std::string VideoSlotNorrevale::OwnSampleFile(int sample) {
    switch (sample) {
    case SampleBonusTrig:
        return "NRVBonusTrig.ogg";
    case SampleMeterUp:
        return "NRVBonusmeterincrease.ogg";
    case SampleMeterDown:
        return "NRVBonusmeterdecrease.ogg";
    case SampleHeartbeat:
        return "NRVHeartbeat.ogg";
    case SampleMouseOver:
        return "NRVMouseOver.ogg";
    case SampleBonusMusic:
        return "NRVBonusround.ogg";
    default:
        return std::string();
    }
}

void VideoSlotNorrevale::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // All streams; the bonus music in the music group, the rest effects. The voice opens on demand.
    for (int s = 0; s < OwnSampleCount; ++s) {
        ownSamples_[s] = std::make_unique<VarnixSample>();
        ownSamples_[s]->OpenStreamString(Sound(OwnSampleFile(s)),
                                         s == SampleBonusMusic ? SoundGroupMusic : SoundGroupEffects);
    }
    voice_ = std::make_unique<VarnixSample>();
}

void VideoSlotNorrevale::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
    voice_.reset();
}

void VideoSlotNorrevale::PlayOwn(int sample) {
    if (quiet_) return;
    // The record of what played is for tests and tools: a long visit keeps only the latest.
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(100);
}

void VideoSlotNorrevale::PlayOwnLooped(int sample) {
    if (quiet_) return;
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->PlayLooped(100);
}

void VideoSlotNorrevale::StopOwn(int sample) {
    if (VarnixSample* s = ownSamples_[sample].get())
        if (s->IsPlaying()) s->Stop();
}

bool VideoSlotNorrevale::VoicePlaying() const {
    return voice_ && voice_->IsPlaying();
}

void VideoSlotNorrevale::StopVoice() {
    if (voice_) voice_->Stop();
}

void VideoSlotNorrevale::OpenVoice(const std::string& file) {
    if (!voice_) voice_ = std::make_unique<VarnixSample>();
    voice_->Stop();
    voice_->OpenStreamString(file, SoundGroupEffects);
}

void VideoSlotNorrevale::PlayPickupLine(int line, bool loop) {
    if (quiet_ || line < 0 || line >= T::PickupLineCount) return;
    const std::string file = std::string(PickupLineFolder) + T::PickupLineTexts[line].voice;
    // The line already on the voice plays again without opening it anew.
    if (line != currentVoiceFile_) {
        OpenVoice(file);
        currentVoiceFile_ = line;
    }
    voicesPlayed_.Record(file);
    if (!voice_) return;
    if (loop)
        voice_->PlayLooped(100);
    else
        voice_->Play(100);
}

void VideoSlotNorrevale::PlayVoiceCue(int cue, bool loop) {
    if (quiet_ || cue < 0 || cue >= T::HostCueCount) return;
    const std::string file = std::string(HostCueFolder) + T::HostCueFiles[cue];
    OpenVoice(file);
    // A cue is kept apart from the pick-up lines' rows (-2 for cue 0, -3 for cue 1 ...), so the line
    // of the same number opens its own file.
    currentVoiceFile_ = -2 - cue;
    voicesPlayed_.Record(file);
    if (!voice_) return;
    if (loop)
        voice_->PlayLooped(100);
    else
        voice_->Play(100);
}

void VideoSlotNorrevale::PlayReelStopSound(int reel) {
    // One ring a reel (1, 2 and 3) while the Bonus symbols keep a played line going from reel 1.
    if (inFreeSpins_ || reel < 0 || reel >= T::ReelCount) return;
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) <= 0) return;
    if (featureStopSoundCount_ != reel) return;
    if (!IsSymbolOnFullPayline(T::SymbolBonus)) return;
    PlayOwn(SampleBonusTrig);
    ++featureStopSoundCount_;
}

std::string VideoSlotNorrevale::GetSoundName(int type) {
    if (const char* cue = EngineSoundCue(type)) return Sound(std::string("NRV") + cue + ".ogg");
    if (type == 3) return Sound("NRVSmallJackLoop.ogg");
    if (type == 4) return Sound("NRVLargeJackLoop.ogg");
    return std::string();
}

std::string VideoSlotNorrevale::GetReelSpinLoopName() {
    return Sound("NRVStoryboard.ogg");
}

std::string VideoSlotNorrevale::GetWildWinSoundName() {
    return HostWildLine();
}

std::string VideoSlotNorrevale::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("NRVBonus.ogg") : std::string();
}

std::string VideoSlotNorrevale::GetWinSoundName() {
    // The Cars anywhere, the Wilds' and the Ring's, Cologne's and Necklace's lines have a sound.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        return win.kind == WinKindPayline && (s == T::SymbolWild || s == T::SymbolRing || s == T::SymbolCologne ||
                                              s == T::SymbolNecklace);
    });
    if (!best) return std::string();
    switch (best->symbols.front()) {
    case T::SymbolRing:
        return Sound("NRVRingglow.ogg");
    case T::SymbolCologne:
        return Sound("NRVSymbolcologne.ogg");
    case T::SymbolNecklace:
        return Sound("NRVSymbolnecklace.ogg");
    case T::SymbolScatter:
        return Sound("NRVSymbolcar.ogg");
    default:
        // The Wild's own sound is this one: the engine does not add it again.
        wildWin_ = 0;
        return HostWildLine();
    }
}

void VideoSlotNorrevale::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 508.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("NRVStinger.ogg");
    creditCounter_.loopSoundName = Sound("NRVCounterLoop.ogg");
}

void VideoSlotNorrevale::PlayWinStinger() {
    // The tier by the win in total bets: the large one above 99, the small one from 25.
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounter;
    PlayCounterStinger(options, [this](int64_t ratio) {
        if (ratio > 99) {
            creditCounter_.endSoundName = Sound("NRVLargeJackStinger.ogg");
            creditCounter_.loopSoundName = Sound("NRVLargeJackLoop.ogg");
            creditCounter_.loopLength = 480.0;
        } else if (ratio >= 25) {
            creditCounter_.endSoundName = Sound("NRVSmallJackStinger.ogg");
            creditCounter_.loopSoundName = Sound("NRVSmallJackLoop.ogg");
            creditCounter_.loopLength = 666.0;
        } else {
            creditCounter_.endSoundName = Sound("NRVStinger.ogg");
            creditCounter_.loopSoundName = Sound("NRVCounterLoop.ogg");
            creditCounter_.loopLength = 508.0;
        }
    });
}
