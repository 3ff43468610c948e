// VideoSlotDrovecantRemastered: the sound names of the engine's cues, the machine's own samples, the
// trigger sounds as reels 1 and 5 stop, the win sounds and the credit counter's loop and stinger.
#include "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemastered.h"

#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotDrovecantRemasteredTables;

namespace {

std::string DrovecantSound(const std::string& name) {
    return std::string(VideoSlotDrovecantRemastered::SoundFolder) + name;
}

} // namespace

// Numbered families are tested first and share one rule: the file number is the offset from the
// family's first index plus one, so SampleMultFirst + 2 gives "Bonus/DrovecantMult3.ogg". The
// family sizes 2, 4, 5 and 3 are written here as literals and have to agree with the gaps between
// the indices.
std::string VideoSlotDrovecantRemastered::OwnSampleFile(int sample) {
    if (sample >= SampleBonusTrigFirst && sample < SampleBonusTrigFirst + 2)
        return "DrovecantBonusTrig" + std::to_string(sample - SampleBonusTrigFirst + 1) + ".ogg";
    if (sample >= SampleMultFirst && sample < SampleMultFirst + 4)
        return "Bonus/DrovecantMult" + std::to_string(sample - SampleMultFirst + 1) + ".ogg";
    if (sample >= SamplePlaceToppingFirst && sample < SamplePlaceToppingFirst + 5)
        return "Bonus/DrovecantPlaceTopping" + std::to_string(sample - SamplePlaceToppingFirst + 1) + ".ogg";
    if (sample >= SampleVoiceFirst && sample < SampleVoiceFirst + 3)
        return "Bonus/Voice/DrovecantInstructions" + std::to_string(sample - SampleVoiceFirst + 1) + ".ogg";
    switch (sample) {
    case SampleBonusMusic:
        return "DrovecantBonusMusic.ogg";
    case SampleKitchenAmbience:
        return "Bonus/DrovecantKitchenAmb.ogg";
    case SampleMouseOver:
        return "Bonus/DrovecantMouseOver.ogg";
    case SampleCorrect:
        return "Bonus/DrovecantCorrect.ogg";
    case SampleIncorrect:
        return "Bonus/DrovecantIncorrect.ogg";
    case SampleTyping:
        return "Bonus/DrovecantTyping.ogg";
    case SampleBoxBottom:
        return "Bonus/DrovecantBoxBottom.ogg";
    case SampleBoxTop:
        return "Bonus/DrovecantBoxTop.ogg";
    // LoadSounds asks for a name for each index below OwnSampleCount, so a new sample needs its
    // own branch above.
    default:
        return std::string();
    }
}

// The array position is the sample index itself, the same number that PlayOwn, LoopOwn, StopOwn
// and OwnIsPlaying take. Loading again replaces the earlier objects, since assigning to the
// unique_ptr destroys the old one.
void VideoSlotDrovecantRemastered::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int s = 0; s < OwnSampleCount; ++s) {
        ownSamples_[s] = std::make_unique<VarnixSample>();
        ownSamples_[s]->OpenStreamString(DrovecantSound(OwnSampleFile(s)), SoundGroupEffects);
    }
}

// The slots stay in the array as null pointers, which is why the methods below test the pointer
// before they use it.
void VideoSlotDrovecantRemastered::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

// While atOnce_ is set the call ends before the sample is recorded, so ownSoundsPlayed_ gains
// nothing. Otherwise the index is recorded even if no sample is loaded in that slot.
void VideoSlotDrovecantRemastered::PlayOwn(int sample, int volume) {
    if (atOnce_) return;
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(volume);
}

void VideoSlotDrovecantRemastered::LoopOwn(int sample, int volume) {
    if (atOnce_) return;
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->PlayLooped(volume);
}

// Unlike starting, stopping ignores atOnce_, so a loop that began before the flag was set can
// still be ended.
void VideoSlotDrovecantRemastered::StopOwn(int sample) {
    if (VarnixSample* s = ownSamples_[sample].get()) s->Stop();
}

bool VideoSlotDrovecantRemastered::OwnIsPlaying(int sample) {
    VarnixSample* s = ownSamples_[sample].get();
    return s && s->IsPlaying();
}

// Reels count from 0 here. The strips hold the Wild on reel 0 alone and BonusOrder on the last
// reel alone, so no other reel needs a check.
void VideoSlotDrovecantRemastered::PlayReelStopSound(int reel) {
    if (inFreeSpins_) return;
    const bool wildOnReelOne = CountSymbolOnReel(0, T::SymbolWild, false) > 0;
    if (reel == 0 && wildOnReelOne) PlayOwn(SampleBonusTrigFirst);
    // The second trigger sound needs both ends: BonusOrder on the last reel stays silent unless
    // reel 0 also holds a Wild.
    if (reel == T::ReelCount - 1 && wildOnReelOne && CountSymbolOnReel(reel, T::SymbolBonusOrder, false) > 0)
        PlayOwn(SampleBonusTrigFirst + 1);
}

// The engine's cue table has first say, and types 3 and 4 are looked at only when it returns null.
// Any other type without a cue gives an empty name.
std::string VideoSlotDrovecantRemastered::GetSoundName(int type) {
    if (const char* cue = EngineSoundCue(type)) return DrovecantSound(std::string("Drovecant") + cue + ".ogg");
    return type == 3   ? DrovecantSound("DrovecantSmallJack.ogg")
           : type == 4 ? DrovecantSound("DrovecantLargeJack.ogg")
                       : std::string();
}

std::string VideoSlotDrovecantRemastered::GetReelSpinLoopName() {
    return DrovecantSound("DrovecantStoryboard.ogg");
}

std::string VideoSlotDrovecantRemastered::GetWildWinSoundName() {
    return DrovecantSound("DrovecantWild.ogg");
}

// The filter decides which wins may sound, and the largest of those supplies the symbol. The call
// also changes state, because a Wild result clears wildWin_.
std::string VideoSlotDrovecantRemastered::GetWinSoundName() {
    // Lines won by the Wild or one of the symbols 0..6 and 8 (never the Slice), and the scatters anywhere.
    const WinRecord* best = LargestSoundedWin(wins_, [this](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindPayline)
            return IsWild(s) || (s >= T::SymbolBellPepper && s <= T::SymbolTomato && s != T::SymbolSlice);
        return win.kind == WinKindScatterAnywhere && s == T::SymbolScatter;
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    // The Wild's own sound stands for its wild-win sound.
    if (IsWild(symbol)) wildWin_ = 0;
    // The symbol number indexes the sound table directly, so 5 gives DrovecantPizzaCutter.ogg in
    // the sound folder.
    return DrovecantSound(T::SymbolWinSounds[symbol]);
}

// The base reset runs first so that the values set here are the ones that remain.
void VideoSlotDrovecantRemastered::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopSoundName = DrovecantSound("DrovecantCounterLoop.ogg");
    creditCounter_.loopLength = T::CounterLoopMs;
    creditCounter_.endSoundName = DrovecantSound("DrovecantStinger.ogg");
    creditCounter_.playEndSound = true;
}
