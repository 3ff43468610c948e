// VideoSlotCambrisk: the sound names of the reel game, the machine's own samples, the Bonus symbols'
// landing sounds and splashes, the win sound and the win stinger's tiers.
#include "machines/downloads/Cambrisk/VideoSlotCambrisk.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotCambriskTables;

// The result is always a path below SoundFolder, so an empty name would give the bare folder, not
// an empty string. Callers that mean "no sound" return an empty string without coming through
// here.
std::string VideoSlotCambrisk::Sound(const std::string& name) {
    return std::string(SoundFolder) + name;
}

// Returns a path relative to SoundFolder, which LoadSounds completes with Sound. Both runs of
// samples count from 0 but their files count from 1: SampleBonusTrigFirst + 2 gives
// CambriskBonusTrig3.ogg. The three landing sounds lie in the sound folder itself, the others
// under Bonus/.
std::string VideoSlotCambrisk::OwnSampleFile(int sample) {
    if (sample >= SampleBonusTrigFirst && sample < SampleBonusTrigFirst + 3)
        return "CambriskBonusTrig" + std::to_string(sample - SampleBonusTrigFirst + 1) + ".ogg";
    if (sample >= SampleCreditsFirst && sample < SampleCreditsFirst + 5)
        return "Bonus/CambriskCredits" + std::to_string(sample - SampleCreditsFirst + 1) + ".ogg";
    switch (sample) {
    case SampleAccept:
        return "Bonus/CambriskAccept.ogg";
    case SampleBonusMusic1:
        return "Bonus/CambriskBonusMusic1.ogg";
    case SampleBonusMusic2:
        return "Bonus/CambriskBonusMusic2.ogg";
    case SampleApplause:
        return "Bonus/CambriskCrowdApplause.ogg";
    case SampleDecisionMusic:
        return "Bonus/CambriskDecisionMusic.ogg";
    case SampleMouseOver:
        return "Bonus/CambriskMouseOver.ogg";
    case SamplePhoneRing:
        return "Bonus/CambriskPhoneRing.ogg";
    case SampleReject:
        return "Bonus/CambriskReject.ogg";
    // LoadSounds walks each index below OwnSampleCount and opens whatever comes back, so a new
    // sample needs its own case or range here.
    default:
        return std::string();
    }
}

bool VideoSlotCambrisk::IsMusicSample(int sample) {
    return sample == SampleBonusMusic1 || sample == SampleBonusMusic2 || sample == SampleDecisionMusic;
}

void VideoSlotCambrisk::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // All streams; the three musics in the music group, the rest effects.
    for (int s = 0; s < OwnSampleCount; ++s) {
        // Assigning a new object destroys the one the slot held, so loading again replaces the
        // samples and does not leak them.
        ownSamples_[s] = std::make_unique<VarnixSample>();
        ownSamples_[s]->OpenStreamString(Sound(OwnSampleFile(s)),
                                         IsMusicSample(s) ? SoundGroupMusic : SoundGroupEffects);
    }
}

void VideoSlotCambrisk::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // The slots stay empty until LoadSounds fills them again, which is why the play, fade and
    // query methods below test the pointer first.
    for (auto& sample : ownSamples_)
        sample.reset();
}

void VideoSlotCambrisk::PlayOwn(int sample) {
    // The record of what played is for tests and tools: a long session keeps only the latest.
    ownSoundsPlayed_.Record(sample);
    // The sample is recorded even when its slot is empty. The index itself is not checked and must
    // lie in 0..OwnSampleCount - 1.
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(100);
}

void VideoSlotCambrisk::FadeInOwnMusic(int sample, int ms) {
    ownSoundsPlayed_.Record(sample);
    // The flag is set before the stream is looked at, so it holds the music that is wanted,
    // whether or not a sample is loaded to play it.
    musicOn_[sample] = 1;
    if (VarnixSample* s = ownSamples_[sample].get()) s->FadeIn(ms, 100, FadeInPlayLooped);
}

void VideoSlotCambrisk::FadeOutOwn(int sample, int ms) {
    musicOn_[sample] = 0;
    if (VarnixSample* s = ownSamples_[sample].get())
        if (s->IsPlaying() && !s->IsFadingOut()) s->FadeOut(ms, -1, FadeEndStop);
}

bool VideoSlotCambrisk::IsOwnPlaying(int sample) const {
    // Asks the stream and not musicOn_, and the two can differ: after FadeInOwnMusic on an empty
    // slot the flag is 1 and this returns false.
    VarnixSample* s = ownSamples_[sample].get();
    return s && s->IsPlaying();
}

// --- the reel game's names ---------------------------------------------------------------------------------

std::string VideoSlotCambrisk::GetSoundName(int type) {
    const char* cue = EngineSoundCue(type);
    // A type without a cue must leave here, because a null pointer cannot be appended to a
    // std::string.
    if (!cue) return std::string();
    return Sound(std::string("Cambrisk") + cue + ".ogg");
}

std::string VideoSlotCambrisk::GetReelSpinLoopName() {
    return Sound("CambriskStoryboard.ogg");
}

std::string VideoSlotCambrisk::GetWildWinSoundName() {
    return Sound("CambriskWild.ogg");
}

std::string VideoSlotCambrisk::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("CambriskBonus.ogg") : std::string();
}

std::string VideoSlotCambrisk::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // The best line win of the Wild, the CellPhone, the Compact, the GreenRing or the LipStick.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        // Wins of another kind never choose the sound, however large they are. The switch below
        // reads the first symbol, so a payline record must hold at least one.
        if (win.kind != WinKindPayline) return false;
        switch (win.symbols.front()) {
        case T::SymbolWild:
        case T::SymbolCellPhone:
        case T::SymbolCompact:
        case T::SymbolGreenRing:
        case T::SymbolLipStick:
            return true;
        default:
            return false;
        }
    });
    // No win of the five symbols, or one that pays nothing, leaves the spin without a win sound.
    if (!best || best->amount <= 0) return std::string();
    switch (best->symbols.front()) {
    case T::SymbolCellPhone:
        // Picks one of three recordings: a draw of 7 gives 7 % 3 + 1 = 2, so
        // CambriskCellPhone2.ogg.
        return Sound("CambriskCellPhone" + std::to_string(RandomUInt32() % 3 + 1) + ".ogg");
    case T::SymbolCompact:
        return Sound("CambriskCompact.ogg");
    case T::SymbolGreenRing:
        return Sound("CambriskGreenRing.ogg");
    case T::SymbolLipStick:
        return Sound("CambriskLipStick.ogg");
    // Only the Wild gets here, since the filter above lets through just five symbols. A symbol
    // added to the filter needs its own case, or it would play the Wild's sound and clear
    // wildWin_.
    default:
        // The wild's own sound is this one: the engine does not add it again.
        wildWin_ = 0;
        return Sound("CambriskWild.ogg");
    }
}

// --- the counter -------------------------------------------------------------------------------------------

void VideoSlotCambrisk::ResetCreditCounter() {
    // The base reset runs first, so that the machine's own values below are the ones that remain.
    VideoSlotMachine::ResetCreditCounter();
    // The same length and end sound appear in GetWinStingerSounds; change them together.
    creditCounter_.loopLength = 495.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("CambriskStinger.ogg");
    creditCounter_.loopSoundName = Sound("CambriskCounterLoop1.ogg");
}

const WinStingerSounds& VideoSlotCambrisk::GetWinStingerSounds() const {
    // Built once, on the first call, and shared by every instance, so the returned reference stays
    // valid. The lambda captures nothing, so Sound has to remain a static member.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("CambriskLargeJackLoop.ogg");
        s.largeLoopMs = 480.0;
        s.largeEnd = Sound("CambriskLargeJackStinger.ogg");
        s.smallLoop = Sound("CambriskSmallJackLoop.ogg");
        s.smallLoopMs = 652.0;
        s.smallEnd = Sound("CambriskSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("CambriskCounterLoop"), 4);
        s.counterEnds = {Sound("CambriskStinger.ogg")};
        s.counterLoopMs = 495.0;
        return s;
    }();
    return sounds;
}

// --- the Bonus symbols' landing ------------------------------------------------------------------------------

void VideoSlotCambrisk::PlayReelStopSound(int reel) {
    // Only at the maximum bet, where three of them open the bonus.
    if (static_cast<int64_t>(linesPlayed_) * betPerLine_ != static_cast<int64_t>(T::LineCount) * T::MaxBetPerLine)
        return;
    const int bonus = GetBonusGameSymbol();
    auto shows = [&](int k) { return CountSymbolOnReel(k, bonus, false) > 0; };
    int sound = -1;
    // Reels count from 0 here, so 0, 2 and 4 are the first, third and fifth. Each step needs the
    // Bonus on the earlier ones too: with it on reels 0 and 4 but not on 2, only the first sound
    // plays.
    if (reel == 0 && shows(0))
        sound = 0;
    else if (reel == 2 && shows(0) && shows(2))
        sound = 1;
    else if (reel == 4 && shows(0) && shows(2) && shows(4))
        sound = 2;
    // A broken chain ends here, so a Bonus that can no longer complete the three gets no splash
    // either.
    if (sound < 0) return;
    PlayOwn(SampleBonusTrigFirst + sound);
    const int row = FindSymbolRow(reel, bonus);
    // splashes_ holds six slots a reel: reel 2, row 1 is slot 2 * 6 + 1 = 13. The range check
    // keeps a row from reaching into another reel's slots.
    if (row >= 0 && row < 6)
        if (VarnixBinkVideo* movie = splashes_[reel * 6 + row].get()) {
            // Goes back to the first frame, so a splash used on an earlier spin starts from its
            // beginning.
            movie->ShowFrame(0);
            movie->Play(false);
        }
}
