// VideoSlotSivvermoor: the sound names of the reel game, the machine's own samples and voices, the Bonus
// symbols' landing sounds and the win stinger's tiers.
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotSivvermoorTables;

std::string VideoSlotSivvermoor::Sound(const std::string& name) {
    return std::string(SoundFolder) + name;
}

// Turns a sample number into a path below SoundFolder. The two numbered runs are tested first and
// count their files from 1, so SampleJudgeOrderFirst + 2 gives "Bonus/YarbelJudgeOrder3.ogg". The
// log entries use this same short form, without the folder.
std::string VideoSlotSivvermoor::OwnSampleFile(int sample) {
    if (sample >= SampleBonusTrigFirst && sample < SampleBonusTrigFirst + 3)
        return "YarbelBonusTrig" + std::to_string(sample - SampleBonusTrigFirst + 1) + ".ogg";
    if (sample >= SampleJudgeOrderFirst && sample < SampleJudgeOrderFirst + T::JudgeOrderCount)
        return "Bonus/YarbelJudgeOrder" + std::to_string(sample - SampleJudgeOrderFirst + 1) + ".ogg";
    switch (sample) {
    case SampleJuryMusic:
        return "Bonus/YarbelJuryDutyMusic.ogg";
    case SampleJudgeInSession:
        return "Bonus/YarbelJudgeInSession.ogg";
    case SampleJudgeAdjourned:
        return "Bonus/YarbelJudgeAdjourned.ogg";
    case SampleCourtNoise:
        return "Bonus/YarbelCourtNoise.ogg";
    case SampleCourtNoiseShort:
        return "Bonus/YarbelCourtNoiseShort.ogg";
    case SampleGavelTwirl:
        return "Bonus/YarbelGavelTwirl.ogg";
    case SampleStenographer:
        return "Bonus/YarbelStenographer.ogg";
    case SampleCheckOff:
        return "Bonus/YarbelCheckOff.ogg";
    case SampleGavelStrike:
        return "YarbelScatter.ogg";
    // LoadSounds builds a path for each number below OwnSampleCount, so a new sample number needs
    // its name here too.
    default:
        return std::string();
    }
}

void VideoSlotSivvermoor::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // All streams: the Bonus symbols' landing sounds are effects, the courtroom's in the music group.
    for (int s = 0; s < OwnSampleCount; ++s) {
        ownSamples_[s] = std::make_unique<VarnixSample>();
        // The group follows from the number alone: samples numbered below SampleJuryMusic are
        // effects, the rest music. Moving a sample across that border changes its group.
        ownSamples_[s]->OpenStreamString(Sound(OwnSampleFile(s)), s < SampleJuryMusic ? SoundGroupEffects : SoundGroupMusic);
    }
    // The two voices have no file yet; Speak puts a new sample in the slot for each line spoken.
    jurorVoice_ = std::make_unique<VarnixSample>();
    defendantVoice_ = std::make_unique<VarnixSample>();
}

// The slots become null, which the play, stop and query methods below test for, so calling them
// after the release is harmless.
void VideoSlotSivvermoor::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
    jurorVoice_.reset();
    defendantVoice_.reset();
}

// The name is logged before the null test, so the log shows the request even when no sample is
// loaded. The number is not range-checked and must lie in 0..OwnSampleCount - 1.
void VideoSlotSivvermoor::PlayOwn(int sample) {
    soundsPlayed_.Record(OwnSampleFile(sample));
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(100);
}

void VideoSlotSivvermoor::PlayOwnLooped(int sample) {
    soundsPlayed_.Record(OwnSampleFile(sample));
    if (VarnixSample* s = ownSamples_[sample].get()) s->PlayLooped(100);
}

// Plays like PlayOwn but adds no entry to soundsPlayed_.
void VideoSlotSivvermoor::ReplayOwn(int sample) {
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(100);
}

void VideoSlotSivvermoor::StopOwn(int sample) {
    if (VarnixSample* s = ownSamples_[sample].get()) s->Stop();
}

bool VideoSlotSivvermoor::IsOwnPlaying(int sample) const {
    VarnixSample* s = ownSamples_[sample].get();
    return s && s->IsPlaying();
}

// The caller passes the slot itself, jurorVoice_ or defendantVoice_ for instance. Its previous
// sample is destroyed when the new one is assigned, so a slot holds one line at a time. The file
// is named relative to "Bonus/".
void VideoSlotSivvermoor::Speak(std::unique_ptr<VarnixSample>& voice, const std::string& file) {
    soundsPlayed_.Record("Bonus/" + file);
    voice = std::make_unique<VarnixSample>();
    voice->OpenStreamString(Sound("Bonus/" + file), SoundGroupMusic);
    voice->Play(100);
}

void VideoSlotSivvermoor::PlayJudgeOrder() {
    // The mask keeps the two low bits, 0..3, which fits JudgeOrderCount = 4: a draw of 7 gives 3,
    // the file ending in 4. Another count needs another way of drawing.
    PlayOwn(SampleJudgeOrderFirst + static_cast<int>(RandomUInt32() & 3u));
}

// Reels count from 0 here. With the symbol on reels 1 and 5 but not 3, the first sound plays and
// the other two stay silent.
void VideoSlotSivvermoor::PlayReelStopSound(int reel) {
    // The Bonus symbols as they land on reels 1, 3 and 5, each while the ones before it show.
    auto shows = [this](int r) { return CountSymbolOnReel(r, T::SymbolBonus, false) > 0; };
    if (reel == 0 && shows(0)) {
        PlayOwn(SampleBonusTrigFirst);
    } else if (reel == 2 && shows(0) && shows(2)) {
        PlayOwn(SampleBonusTrigFirst + 1);
    } else if (reel == 4 && shows(0) && shows(2) && shows(4)) {
        PlayOwn(SampleBonusTrigFirst + 2);
    }
}

std::string VideoSlotSivvermoor::GetSoundName(int type) {
    const char* cue = EngineSoundCue(type);
    return cue ? Sound(std::string("Yarbel") + cue + ".ogg") : std::string();
}

std::string VideoSlotSivvermoor::GetReelSpinLoopName() {
    return Sound("YarbelStoryboard.ogg");
}

std::string VideoSlotSivvermoor::GetWildWinSoundName() {
    return Sound("YarbelWild.ogg");
}

std::string VideoSlotSivvermoor::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonus) return Sound("YarbelBonus.ogg");
    if (symbol == T::SymbolScatter) return Sound("YarbelScatter.ogg");
    return std::string();
}

std::string VideoSlotSivvermoor::GetWinSoundName() {
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        // The filter reads the first symbol without a test, so a win record must hold at least
        // one.
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        // The range test must come before the table lookup. Handcuffs have an empty sound name, so
        // their line wins are passed over and another win can supply the sound.
        return win.kind == WinKindPayline && s >= 0 && s < T::SymbolCount && T::SymbolSounds[s][0] != '\0';
    });
    if (!best || best->amount <= 0) return std::string();
    return Sound(T::SymbolSounds[best->symbols.front()]);
}

const WinStingerSounds& VideoSlotSivvermoor::GetWinStingerSounds() const {
    // Built once, on the first call, and shared by all machines of this class; the returned
    // reference stays valid afterwards.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("YarbelLargeJackLoop.ogg");
        s.largeLoopMs = 600.0;
        s.largeEnd = Sound("YarbelLargeJackStinger.ogg");
        s.smallLoop = Sound("YarbelSmallJackLoop.ogg");
        s.smallLoopMs = 500.0;
        s.smallEnd = Sound("YarbelSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("YarbelCounterLoop"), 3);
        s.counterEnds = {Sound("YarbelCounterLoopStinger.ogg")};
        s.counterLoopMs = 504.0;
        return s;
    }();
    return sounds;
}
