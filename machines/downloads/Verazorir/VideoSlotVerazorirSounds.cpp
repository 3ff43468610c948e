// VideoSlotVerazorir: the sound names of the reel game and its intro effect, the machine's own samples,
// the landing sounds of the Bonus symbol, the win sounds, the road movies with their CB voice clips,
// and the credit counter's stingers by the size of the win.
#include "machines/downloads/Verazorir/VideoSlotVerazorir.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotVerazorirTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotVerazorir::SoundFolder) + name;
}

} // namespace

// Maps a sample number to its file under the sound folder. The trigger sounds form a run whose
// files count from 1, so SampleBonusTrigFirst itself gives VerazorirBonusTrig1.ogg. A sample added
// to the enumeration needs a case here, since other numbers give an empty name.
std::string VideoSlotVerazorir::OwnSampleFile(int sample) {
    if (sample >= SampleBonusTrigFirst && sample < SampleBonusTrigFirst + T::TriggerSoundCount)
        return "VerazorirBonusTrig" + std::to_string(sample - SampleBonusTrigFirst + 1) + ".ogg";
    switch (sample) {
    case SampleBonusMusic:
        return "Bonus/VerazorirBonusMusic.ogg";
    case SampleMouseOver:
        return "Bonus/VerazorirMouseOver.ogg";
    case SampleSemiLoop:
        return "Bonus/VerazorirSemiLoop.ogg";
    case SampleGarageDoor:
        return "Bonus/VerazorirGarageDoorTransition.ogg";
    case SampleTruckerHonk:
        return "Bonus/VerazorirTruckerHonk.ogg";
    default:
        return std::string();
    }
}

void VideoSlotVerazorir::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int s = 0; s < OwnSampleCount; ++s) {
        ownSamples_[s] = std::make_unique<VarnixSample>();
        // Only the bonus music joins the music group; the other samples, the semi loop included,
        // go with the effects.
        ownSamples_[s]->OpenStreamString(Sound(OwnSampleFile(s)),
                                         s == SampleBonusMusic ? SoundGroupMusic : SoundGroupEffects);
    }
    // An empty sample for now; PlayVoice replaces it with one that has a clip open.
    cbVoice_ = std::make_unique<VarnixSample>();
}

void VideoSlotVerazorir::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
    cbVoice_.reset();
}

// The sample number indexes the array directly, so it must lie from 0 to OwnSampleCount - 1. The
// request is recorded even when the sample itself is absent.
void VideoSlotVerazorir::PlayOwn(int sample, int volume) {
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(volume);
}

void VideoSlotVerazorir::PlayVoice(const std::string& stem) {
    // The remainder runs from 0 to VoiceClips - 1 and the 1 added makes it a file number, so each
    // stem needs clips numbered 1 to VoiceClips. A remainder of 0 on VerazorirIcyRoads gives
    // VerazorirIcyRoads1.ogg.
    const std::string clip = stem + std::to_string(RandomUInt32() % T::VoiceClips + 1) + ".ogg";
    voicesPlayed_.Record(clip);
    // Assigning a new sample destroys the old one, so at most one voice clip is held at a time.
    cbVoice_ = std::make_unique<VarnixSample>();
    cbVoice_->OpenStreamString(std::string(VoiceFolder) + clip, SoundGroupEffects);
    cbVoice_->Play(100);
}

bool VideoSlotVerazorir::VoicePlaying() const {
    return cbVoice_ && cbVoice_->IsPlaying();
}

bool VideoSlotVerazorir::MoviePlaying() const {
    return bonusMovie_ && bonusMovie_->IsOpen() && bonusMovie_->IsPlaying();
}

// Starts a sign or cab movie with the sound that belongs to it. The range test comes first because
// movie indexes two tables below; a rejected number leaves the current movie and voice as they
// are.
void VideoSlotVerazorir::PlayRoadMovie(int32_t movie, bool loop) {
    if (movie < 0 || movie >= T::RoadMovieCount) return;
    moviesPlayed_.Record(movie);
    // The old player is destroyed here, before the new one opens under the same texture name,
    // BonusBink.
    bonusMovie_ = std::make_unique<VarnixBinkVideo>();
    // Drops the previous clip even when the new movie starts no voice, so VoicePlaying does not go
    // on reporting the earlier one.
    cbVoice_ = std::make_unique<VarnixSample>();
    // The two cab movies fill the plaque area and are opened without alpha; the road signs stand
    // over the map and need it.
    const bool hasAlpha = movie != T::MovieCabHonk && movie != T::MovieCabDriving;
    bonusMovie_->Open(std::string(FileFolder) + "Gfx/Bonus/" + T::RoadMovieFiles[movie], "BonusBink", hasAlpha);
    if (movie == T::MovieCabHonk)
        PlayOwn(SampleTruckerHonk);
    else if (T::RoadMovieVoices[movie][0] != '\0')
        PlayVoice(T::RoadMovieVoices[movie]);
    // Puts the first frame up before playback starts, so a draw that comes early has a picture of
    // this movie.
    bonusMovie_->ShowFrame(0);
    bonusMovie_->Play(loop);
}

// Plays a rising series of sounds as Bonus symbols land. The count must equal the reel number, so
// one miss ends the series: with hits on reels 0 and 2 only, reel 0 raises the count to 1, reel 1
// leaves it, and reel 2 finds 1 and stays silent.
void VideoSlotVerazorir::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount || inFreeSpins_) return;
    // Only while a played line shows the Bonus symbol on every reel up to this one.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) <= 0 || featureStopSoundCount_ != reel ||
        !IsSymbolOnFullPayline(T::SymbolBonus))
        return;
    if (featureStopSoundCount_ < T::TriggerSoundCount) PlayOwn(SampleBonusTrigFirst + featureStopSoundCount_);
    // Counts on even when there is no further trigger sound, so the comparison with the next reel
    // still holds.
    ++featureStopSoundCount_;
}

// More than a lookup: asking for type 0 also starts the intro effect, so each such call shakes the
// screen and restarts the needle.
std::string VideoSlotVerazorir::GetSoundName(int type) {
    if (type == 0) {
        // The intro shakes the cab and swings the gauge needle up and back.
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
            draw->StartScreenShake(T::IntroShakeMs, T::IntroShakeAmplitude);
        // Both flags are needed: the sweep flag makes UpdateReelScreen step the needle, and the
        // rising flag makes the first arrival turn it back.
        needleSweeping_ = 1;
        needleRising_ = 1;
        gaugeNeedle_.MoveTo(T::NeedleTopDegrees, 0.0f, T::NeedleRiseMs);
    }
    const char* cue = EngineSoundCue(type);
    // A cue from the engine's table takes precedence; the names for types 3 and 4 are used only
    // when that table gives none. Other types without a cue return an empty name.
    return cue         ? Sound(std::string("Verazorir") + cue + ".ogg")
           : type == 3 ? Sound("VerazorirSmallJackLoop.ogg")
           : type == 4 ? Sound("VerazorirLargeJackLoop.ogg")
                       : std::string();
}

std::string VideoSlotVerazorir::GetReelSpinLoopName() {
    return Sound("VerazorirStoryboard.ogg");
}

std::string VideoSlotVerazorir::GetWildWinSoundName() {
    return Sound("VerazorirWild.ogg");
}

std::string VideoSlotVerazorir::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("VerazorirBonus.ogg") : std::string();
}

std::string VideoSlotVerazorir::GetWinSoundName() {
    // The symbol a win sounds as: a line led by a WILD as the WILD, a CB, Shifter or TruckerCab line as
    // its symbol, the scatters as the Scatter; nothing else sounds.
    auto soundedAs = [this](const WinRecord& win) -> int32_t {
        // The first symbol of the record decides, so a line of WILD, CB, CB sounds as the WILD. A
        // record must hold at least one symbol.
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindPayline) {
            if (IsWild(s)) return T::SymbolWild;
            if (s == T::SymbolCB || s == T::SymbolShifter || s == T::SymbolTruckerCab) return s;
        } else if (win.kind == WinKindScatterAnywhere && s == T::SymbolScatter) {
            return T::SymbolScatter;
        }
        return -1;
    };
    // Wins without a sound of their own are filtered out before the largest is picked. If five
    // Coffee pay 100 and three Shifter pay 50, the Shifter sound plays although its win is
    // smaller.
    const WinRecord* best = LargestSoundedWin(wins_, [&](const WinRecord& win) { return soundedAs(win) >= 0; });
    if (!best) return std::string();
    // Whatever the symbol, its sound stands for the wild's too.
    wildWin_ = 0;
    // The filter has already removed results of -1, so the default case can only be the WILD.
    switch (soundedAs(*best)) {
    case T::SymbolCB:
        return Sound("VerazorirCB" + std::to_string(RandomUInt32() % T::CBWinSounds + 1) + ".ogg");
    case T::SymbolScatter:
        return Sound("VerazorirScatter.ogg");
    case T::SymbolShifter:
        return Sound("VerazorirShifter.ogg");
    case T::SymbolTruckerCab:
        return Sound("VerazorirTruckerCab.ogg");
    default:
        return Sound("VerazorirWild.ogg");
    }
}

void VideoSlotVerazorir::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // Set after the engine's reset so that these values stand. They match the lowest tier in
    // PlayWinStinger and should be changed together with it.
    creditCounter_.loopLength = T::CounterLoopMs;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("VerazorirStinger.ogg");
    creditCounter_.loopSoundName = Sound("VerazorirCounterLoop.ogg");
}

void VideoSlotVerazorir::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsChooseTier;
    options.endSoundOn = true;
    options.freshSamples = true;
    PlayCounterStinger(options, [this](int64_t ratio) {
        // Tested from the highest tier down, because a ratio of 100 also passes the test for 25. A
        // ratio of 24 keeps the plain counter loop, 25 to 99 takes the small jackpot sounds, and
        // 100 or more the large ones.
        if (ratio >= 100) {
            creditCounter_.loopSoundName = Sound("VerazorirLargeJackLoop.ogg");
            creditCounter_.endSoundName = Sound("VerazorirLargeJackStinger.ogg");
            creditCounter_.loopLength = T::LargeLoopMs;
        } else if (ratio >= 25) {
            creditCounter_.loopSoundName = Sound("VerazorirSmallJackLoop.ogg");
            creditCounter_.endSoundName = Sound("VerazorirSmallJackStinger.ogg");
            creditCounter_.loopLength = T::SmallLoopMs;
        } else {
            creditCounter_.loopSoundName = Sound("VerazorirCounterLoop.ogg");
            creditCounter_.endSoundName = Sound("VerazorirStinger.ogg");
            creditCounter_.loopLength = T::CounterLoopMs;
        }
    });
}
