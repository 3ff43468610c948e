// VideoSlotZephrin: the sound names of the reel game, the machine's own 23 samples, the trigger
// sounds and landing movies as the reels stop, and the win stinger's tiers.
#include "machines/downloads/Zephrin/VideoSlotZephrin.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotZephrinTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotZephrin::SoundFolder) + name;
}

} // namespace

// Maps a sample index to its file name. The three runs of five are tested first and number their
// files from 1, so SampleCreditsFirst + 2 gives ZephrinCredits3.ogg.
std::string VideoSlotZephrin::OwnSampleFile(int sample) {
    if (sample >= SampleBonusTrigFirst && sample < SampleBonusTrigFirst + 5)
        return "ZephrinBonusTrig" + std::to_string(sample - SampleBonusTrigFirst + 1) + ".ogg";
    if (sample >= SampleCreditsFirst && sample < SampleCreditsFirst + 5)
        return "ZephrinCredits" + std::to_string(sample - SampleCreditsFirst + 1) + ".ogg";
    if (sample >= SampleMultFirst && sample < SampleMultFirst + 5)
        return "ZephrinMult" + std::to_string(sample - SampleMultFirst + 1) + ".ogg";
    switch (sample) {
    case SampleBonusAmbience:
        return "ZephrinBonusAmb.ogg";
    case SampleBonusMusic:
        return "ZephrinBonusMusic.ogg";
    case SampleFlipPage:
        return "ZephrinFlipPage.ogg";
    case SampleMouseOver:
        return "ZephrinMouseOver.ogg";
    case SampleMoveTelescope:
        return "ZephrinMoveTelescope.ogg";
    case SampleSnapPhoto:
        return "ZephrinSnapPhoto.ogg";
    case SampleUfoFound:
        return "ZephrinUfoFound.ogg";
    case SampleCreditsCountUp:
        return "ZephrinCreditsCountUp.ogg";
    default:
        // An index without a name gives an empty string, and LoadSounds would then open the bare
        // folder path. Each index below OwnSampleCount therefore needs a range or a case above.
        return std::string();
    }
}

void VideoSlotZephrin::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // All streams; the ambience and the music in the music group, the rest effects.
    for (int s = 0; s < OwnSampleCount; ++s) {
        // Assigning a new sample destroys one already held in the slot, so loading twice does not
        // leak.
        ownSamples_[s] = std::make_unique<VarnixSample>();
        ownSamples_[s]->OpenStreamString(Sound(OwnSampleFile(s)), s == SampleBonusAmbience || s == SampleBonusMusic
                                                                      ? SoundGroupMusic
                                                                      : SoundGroupEffects);
    }
}

void VideoSlotZephrin::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // The slots are left null rather than removed, which is why the play methods test the pointer
    // before using it.
    for (auto& sample : ownSamples_)
        sample.reset();
}

// Records the request before looking at the sample, so it counts even when nothing is loaded. The
// index is not checked and must lie within ownSamples_.
void VideoSlotZephrin::PlayOwn(int sample) {
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(100);
}

void VideoSlotZephrin::LoopOwn(int sample) {
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->PlayLooped(100);
}

// Plays the next trigger sound when a reel stops on a bonus symbol that can still matter. With
// bonus symbols on reels 0, 1 and 3 only, the first two stops sound and reel 3 is silent, because
// both runs that include reel 3 also need reel 2.
void VideoSlotZephrin::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount || !HoldsBonus(reel)) return;
    // Only while a run of three holding reels can still pass through this reel.
    if (reel == 3 && !HoldsBonus(2)) return;
    if (reel == 4 && !(HoldsBonus(2) && HoldsBonus(3))) return;
    // The count picks the sample, so the sounds climb with each holding reel and not with the reel
    // number. The range test keeps the index inside the five trigger samples.
    if (featureStopSoundCount_ >= 0 && featureStopSoundCount_ < 5) PlayOwn(SampleBonusTrigFirst + featureStopSoundCount_);
    ++featureStopSoundCount_;
    const int row = FindSymbolRow(reel, T::SymbolBonus);
    // The movies lie in one flat array, so a row of LandingCellsPerReel or more would reach into
    // the next reel's cells. Row 0 starts no movie.
    if (row < 1 || row >= LandingCellsPerReel) return;
    if (VarnixBinkVideo* movie = landingMovies_[reel * LandingCellsPerReel + row].get()) {
        // Goes back to the first frame so that a movie left at its end by an earlier landing runs
        // again from the start.
        movie->ShowFrame(0);
        movie->Play(false);
    }
}

std::string VideoSlotZephrin::GetSoundName(int type) {
    const char* cue = EngineSoundCue(type);
    return cue ? Sound(std::string("Zephrin") + cue + ".ogg") : std::string();
}

std::string VideoSlotZephrin::GetReelSpinLoopName() {
    return Sound("ZephrinStoryboard.ogg");
}

std::string VideoSlotZephrin::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("ZephrinBonus.ogg") : std::string();
}

// Chooses the sound from the largest win that has one. Logo and Record line wins fail the filter,
// so they stay silent and cannot displace a smaller win that has a sound.
std::string VideoSlotZephrin::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        // front() is read before the kind is known, so every win record offered to the filter must
        // carry at least one symbol.
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        return win.kind == WinKindPayline &&
               (s == T::SymbolAsteroid || s == T::SymbolEarth || s == T::SymbolGalaxy || s == T::SymbolGrey ||
                s == T::SymbolSaucer || s == T::SymbolShuttle || s == T::SymbolVoyager);
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->kind == WinKindScatterAnywhere ? static_cast<int32_t>(T::SymbolScatter)
                                                                 : best->symbols.front();
    // The Shuttle has three sounds. The remainder 0..2 plus 1 picks file 1, 2 or 3, and only this
    // symbol uses up a random number.
    if (symbol == T::SymbolShuttle) return Sound("ZephrinShuttle" + std::to_string(1 + RandomUInt32() % 3) + ".ogg");
    // The image name doubles as the sound name, so renaming an entry of SymbolImages also changes
    // the file asked for here.
    return Sound(std::string("Zephrin") + T::SymbolImages[symbol] + ".ogg");
}

void VideoSlotZephrin::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // Set after the base class's reset so that these values are the ones that remain. The length
    // matches counterLoopMs in GetWinStingerSounds, which uses the same loop files, so change both
    // together.
    creditCounter_.loopLength = 400.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("ZephrinStinger.ogg");
    creditCounter_.loopSoundName = Sound("ZephrinCounterLoop1.ogg");
}

const WinStingerSounds& VideoSlotZephrin::GetWinStingerSounds() const {
    // Built once on the first call and shared by all instances, so the returned reference stays
    // valid after the machine is gone.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("ZephrinLargeJackLoop.ogg");
        s.largeLoopMs = 392.0;
        s.largeEnd = Sound("ZephrinLargeJackStinger.ogg");
        s.smallLoop = Sound("ZephrinSmallJackLoop.ogg");
        s.smallLoopMs = 413.0;
        s.smallEnd = Sound("ZephrinSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("ZephrinCounterLoop"), 3);
        s.counterEnds = {Sound("ZephrinStinger.ogg")};
        s.counterLoopMs = 400.0;
        return s;
    }();
    return sounds;
}
