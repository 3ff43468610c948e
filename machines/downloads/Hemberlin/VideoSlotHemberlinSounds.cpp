// VideoSlotHemberlin: the sound names of the reel game, the machine's own samples and voices, the win
// sound (a celebrity's voice line with its star) and the win stinger's tiers.
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotHemberlinTables;

namespace {

// The name may carry a subfolder, as "Bonus/HemberlinBonusMusic.ogg" does; it is joined to the
// machine's folder unchanged.
std::string Sound(const std::string& name) {
    return std::string(VideoSlotHemberlin::SoundFolder) + name;
}

// The symbols whose line wins have a sound: the Wild, the Disguise, the Magazine, the Map and the
// celebrities.
bool HasLineSound(int32_t symbol) {
    // The Blackmail and the Logo pay on lines but stay silent here. The Scatter is left out
    // because GetWinSoundName accepts it by the kind of its win.
    switch (symbol) {
    case T::SymbolWild:
    case T::SymbolDisguise:
    case T::SymbolFemale1:
    case T::SymbolFemale2:
    case T::SymbolMagazine:
    case T::SymbolMale1:
    case T::SymbolMale2:
    case T::SymbolMap:
        return true;
    default:
        return false;
    }
}

} // namespace

// The numbered runs are tested first and count from 1 in the file names: SampleCreditsFirst + 4
// gives "Bonus/HemberlinCredits5.ogg". LoadSounds asks for each index below OwnSampleCount, so a
// new sample needs its name here too.
std::string VideoSlotHemberlin::OwnSampleFile(int sample) {
    if (sample >= SampleBonusTrigFirst && sample < SampleBonusTrigFirst + 3)
        return "HemberlinBonusTrig" + std::to_string(sample - SampleBonusTrigFirst + 1) + ".ogg";
    if (sample >= SampleCarpetFlashFirst && sample < SampleCarpetFlashFirst + 3)
        return "HemberlinCarpetFlashTrig" + std::to_string(sample - SampleCarpetFlashFirst + 1) + ".ogg";
    if (sample >= SampleCreditsFirst && sample < SampleCreditsFirst + 5)
        return "Bonus/HemberlinCredits" + std::to_string(sample - SampleCreditsFirst + 1) + ".ogg";
    switch (sample) {
    case SampleRedCarpetLoop:
        return "HemberlinRedCarpetLoop.ogg";
    case SampleBonusMusic:
        return "Bonus/HemberlinBonusMusic.ogg";
    case SampleMouseOver:
        return "Bonus/HemberlinMouseOver.ogg";
    case SampleTakePicture:
        return "Bonus/HemberlinTakePicture.ogg";
    case SampleTransition:
        return "HemberlinTransition.ogg";
    case SampleRedCarpetTrig:
        return "HemberlinRedCarpetTrig.ogg";
    case SampleStar:
        return "HemberlinStarSymbol.ogg";
    case SampleStarAward:
        return "HemberlinStarSymbolAward.ogg";
    default:
        return std::string();
    }
}

void VideoSlotHemberlin::RebuildVoiceLines() {
    for (int c = 0; c < T::CelebrityCount; ++c)
        for (int n = 1; n <= T::VoiceLinesPerCelebrity; ++n)
            voiceLines_[c * T::VoiceLinesPerCelebrity + n - 1] =
                Sound(std::string("Hemberlin") + T::CelebrityNames[c] + std::to_string(n) + ".ogg");
}

// Lines count from 1 to 11 and nothing is checked: a 0 would read the last line of the celebrity
// before. The reference points into voiceLines_, so it is good only as long as the machine.
const std::string& VideoSlotHemberlin::VoiceLine(int celebrity, int n) const {
    return voiceLines_[celebrity * T::VoiceLinesPerCelebrity + n - 1];
}

void VideoSlotHemberlin::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // All streams; the music in the music group, the rest effects. The voices are made when they speak.
    for (int s = 0; s < OwnSampleCount; ++s) {
        ownSamples_[s] = std::make_unique<VarnixSample>();
        ownSamples_[s]->OpenStreamString(Sound(OwnSampleFile(s)),
                                         s == SampleBonusMusic ? SoundGroupMusic : SoundGroupEffects);
    }
    // These samples have no file yet; PlayVoice puts a new one in the slot for each line spoken.
    for (auto& voice : reelVoices_)
        voice = std::make_unique<VarnixSample>();
    editorVoice_ = std::make_unique<VarnixSample>();
}

// The slots are left null, which is why PlayOwn and IsOwnPlaying test the pointer.
void VideoSlotHemberlin::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
    for (auto& voice : reelVoices_)
        voice.reset();
    editorVoice_.reset();
}

void VideoSlotHemberlin::PlayOwn(int sample) {
    // The record of what played is for tests and tools: a long session keeps only the latest.
    ownSoundsPlayed_.Record(sample);
    // The record above is made even when the slot is null and nothing sounds.
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(100);
}

// A null slot counts as not playing, so DrawFlashSound may choose it as a silent one.
bool VideoSlotHemberlin::IsOwnPlaying(int sample) const {
    VarnixSample* s = ownSamples_[sample].get();
    return s && s->IsPlaying();
}

// Takes a full name, as VoiceLine returns it, so the folder is not added again. Assigning the new
// sample destroys the one the slot held, so a slot has one voice at a time.
void VideoSlotHemberlin::PlayVoice(std::unique_ptr<VarnixSample>& slot, const std::string& file) {
    voicesPlayed_.Record(file);
    slot = std::make_unique<VarnixSample>();
    slot->OpenStreamString(file, SoundGroupEffects);
    slot->Play(100);
}

std::string VideoSlotHemberlin::GetSoundName(int type) {
    const char* cue = EngineSoundCue(type);
    // A type without a cue gets an empty name, and this test comes before the reel stop's own
    // case.
    if (!cue) return std::string();
    // One of five stop sounds at random: a draw of 13 gives 13 % 5 + 1 = 4. Other types use up no
    // random number.
    if (type == 2) return Sound("HemberlinReelStop" + std::to_string(RandomUInt32() % 5 + 1) + ".ogg");
    return Sound(std::string("Hemberlin") + cue + ".ogg");
}

std::string VideoSlotHemberlin::GetReelSpinLoopName() {
    return Sound("HemberlinStoryboard.ogg");
}

std::string VideoSlotHemberlin::GetWildWinSoundName() {
    return Sound("HemberlinWild.ogg");
}

std::string VideoSlotHemberlin::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("HemberlinBonus.ogg") : std::string();
}

std::string VideoSlotHemberlin::GetWinSoundName() {
    // The voice line's draw comes first, whatever the wins.
    const int k = static_cast<int>(RandomUInt32() % 11);
    if (inFreeSpins_) return std::string();
    // Judges a win by its first symbol. The "Celebrity Pays:" wins are cell lists and pass neither
    // test, so they never choose the sound; FlashCelebrities has already voiced the celebrities at
    // the reels' stops.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        return win.kind == WinKindPayline && HasLineSound(s);
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    // The wild's own sound is this one: the engine does not add it again.
    if (symbol == GetWildSymbol()) wildWin_ = 0;
    const int celebrity = T::CelebrityOfSymbol(symbol);
    if (celebrity >= 0) {
        PlayOwn(k >= 8 ? SampleStarAward : SampleStar);
        return VoiceLine(celebrity, k + 1);
    }
    // The name comes from SymbolNames, so a Map win plays "HemberlinMap.ogg"; renaming a symbol
    // there changes the file asked for here.
    return Sound(std::string("Hemberlin") + T::SymbolNames[symbol] + ".ogg");
}

// The base resets the counter first, so the values set after it are the ones that stand. The 500
// ms loop length matches counterLoopMs in GetWinStingerSounds.
void VideoSlotHemberlin::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("HemberlinStinger.ogg");
    creditCounter_.loopSoundName = Sound("HemberlinCounterLoop1.ogg");
}

const WinStingerSounds& VideoSlotHemberlin::GetWinStingerSounds() const {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // good. The names depend on nothing in the instance, so all machines of this class share them.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("HemberlinLargeJackLoop.ogg");
        s.largeLoopMs = 428.0;
        s.largeEnd = Sound("HemberlinLargeJackStinger.ogg");
        s.smallLoop = Sound("HemberlinSmallJackLoop.ogg");
        s.smallLoopMs = 425.0;
        s.smallEnd = Sound("HemberlinSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("HemberlinCounterLoop"), 5);
        s.counterEnds = {Sound("HemberlinStinger.ogg")};
        s.counterLoopMs = 500.0;
        return s;
    }();
    return sounds;
}
