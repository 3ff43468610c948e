// VideoSlotPlovarin: the sound names of the reel game, the machine's own eleven samples, the trigger
// chimes as the reels stop and the win stinger by the win's size.
#include "machines/downloads/Plovarin/VideoSlotPlovarin.h"

#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotPlovarinTables;

namespace {

// Callers with no sound to name return an empty string themselves and do not come through here, as
// the result would be the bare folder.
std::string Sound(const std::string& name) {
    return std::string(VideoSlotPlovarin::SoundFolder) + name;
}

} // namespace

std::string VideoSlotPlovarin::OwnSampleFile(int sample) {
    switch (sample) {
    case SampleBonusTrig1:
    case SampleBonusTrig2:
    case SampleBonusTrig3:
        // The file number is worked out from the constant, so the three trigger samples must stay
        // consecutive: SampleBonusTrig2 gives 1 + 1 = 2.
        return "PlovarinBonusTrig" + std::to_string(sample - SampleBonusTrig1 + 1) + ".ogg";
    case SampleBonusMusic:
        return "PlovarinBonusMusic.ogg";
    case SampleBonusOver:
        return "PlovarinBonusOver.ogg";
    case SampleBonusTransition:
        return "PlovarinBonusTransition.ogg";
    case SampleRight2X:
        return "PlovarinRight2X.ogg";
    case SampleRight:
        return "PlovarinRight.ogg";
    case SampleSecondBeep:
        return "PlovarinSecondBeep.ogg";
    case SampleWrong:
        return "PlovarinWrong.ogg";
    case SampleRoundComplete:
        return "PlovarinRoundComplete.ogg";
    default:
        return std::string();
    }
}

// A sample's number is both its slot in ownSamples_ and the key to its file name, so each value
// below OwnSampleCount needs a case in OwnSampleFile.
void VideoSlotPlovarin::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Group 1 (music) for the bonus music, 0 (effects) for the rest.
    for (int s = 0; s < OwnSampleCount; ++s) {
        ownSamples_[s] = std::make_unique<VarnixSample>();
        ownSamples_[s]->OpenStreamString(Sound(OwnSampleFile(s)),
                                         s == SampleBonusMusic ? SoundGroupMusic : SoundGroupEffects);
    }
}

// The emptied slots turn later PlayOwn and StopOwn calls into silent ones, since both test the
// pointer.
void VideoSlotPlovarin::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

// The request is recorded before the sample is looked up, so ownSoundsPlayed_ also notes sounds
// whose sample is not loaded. The number indexes the array directly and must be one of the Sample
// constants.
void VideoSlotPlovarin::PlayOwn(int sample) {
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(100);
}

void VideoSlotPlovarin::StopOwn(int sample) {
    if (VarnixSample* s = ownSamples_[sample].get()) s->Stop();
}

// Silent during free spins. Reels count from 0 here, so the three chime reels are 0, 2 and 4.
void VideoSlotPlovarin::PlayReelStopSound(int reel) {
    if (inFreeSpins_) return;
    // A chime a reel while reels 1, 3 and 5 show the BonusTrigger one after another.
    const int chimeReels[3] = {0, 2, 4};
    // Walks the chime reels from the left and gives up at the first without a trigger in view.
    // When reel 2 stops with a trigger on reels 0 and 2, the second chime plays; had reel 0 shown
    // none, nothing would. Reels 1 and 3 never match and stay silent.
    for (int i = 0; i < 3; ++i) {
        if (CountSymbolOnReel(chimeReels[i], GetBonusGameSymbol(), false) <= 0) return;
        if (chimeReels[i] == reel) {
            PlayOwn(SampleBonusTrig1 + i);
            return;
        }
    }
}

std::string VideoSlotPlovarin::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("PlovarinIntro.ogg");
    case 1:
        return Sound("PlovarinLeverPull.ogg");
    case 2:
        return Sound("PlovarinReelStop.ogg");
    case 3:
        return Sound("PlovarinSmallJackLoop.ogg");
    case 4:
        return Sound("PlovarinLargeJackLoop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotPlovarin::GetReelSpinLoopName() {
    return Sound("PlovarinStoryboard.ogg");
}

std::string VideoSlotPlovarin::GetWildWinSoundName() {
    return Sound("PlovarinWild.ogg");
}

std::string VideoSlotPlovarin::GetFeatureSymbolSoundName(int symbol) {
    return IsBonusGameSymbol(symbol) ? Sound("PlovarinBonus.ogg") : std::string();
}

// Takes the largest win that the filter accepts and names the sound of its first symbol. It also
// clears wildWin_ when that symbol is a wild, so calling it is not free of side effects.
std::string VideoSlotPlovarin::GetWinSoundName() {
    const WinRecord* best = LargestSoundedWin(wins_, [this](const WinRecord& win) {
        const int s = win.symbols[0];
        // Line wins count for the wilds and for symbols 0 to 7, and anywhere wins only for the
        // scatter. The bonus trigger, number 9, passes neither test.
        if (win.kind == WinKindPayline) return IsWild(s) || (s >= T::Symbol3DGlasses && s <= T::SymbolCamera);
        return win.kind == WinKindScatterAnywhere && IsScatter(s);
    });
    if (!best || best->amount <= 0) return std::string();
    // Indexed by symbol number, so the order must follow the Symbol enum.
    static const char* const Files[T::SymbolCount] = {
        "PlovarinGlasses.ogg", "PlovarinAce.ogg",   "PlovarinJack.ogg",   "PlovarinKing.ogg",    "PlovarinMascot.ogg",
        "PlovarinMask.ogg",    "PlovarinQueen.ogg", "PlovarinCamera.ogg", "PlovarinScatter.ogg", "",
        "PlovarinWild.ogg",    "PlovarinWild.ogg"};
    const int symbol = best->symbols[0];
    if (IsWild(symbol)) {
        // The wild's own sound plays once: not a second time through the wild-win flag.
        wildWin_ = 0;
        return Sound(Files[T::SymbolWild]);
    }
    return Sound(Files[symbol]);
}

// The engine's reset runs first so that the values set here are the ones that stay. They equal the
// lowest tier of PlayWinStinger.
void VideoSlotPlovarin::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("PlovarinStinger.ogg");
    creditCounter_.loopSoundName = Sound("PlovarinCounterLoop.ogg");
}

void VideoSlotPlovarin::PlayWinStinger() {
    CounterStingerOptions options;
    options.endSoundOn = true;
    options.freshSamples = true;
    // The callback chooses the counter's sounds from the ratio it is handed. Each branch sets all
    // three fields, so nothing is left over from an earlier, larger win.
    PlayCounterStinger(options, [this](int64_t ratio) {
        // The higher limit is tested first: 100 takes the large set, 99 and 25 the small jackpot
        // set, and 24 the ordinary one.
        if (ratio >= 100) {
            creditCounter_.loopLength = 428.0;
            creditCounter_.endSoundName = Sound("PlovarinLargeJackStinger.ogg");
            creditCounter_.loopSoundName = Sound("PlovarinLargeJackLoop.ogg");
        } else if (ratio >= 25) {
            creditCounter_.loopLength = 521.0;
            creditCounter_.endSoundName = Sound("PlovarinSmallJackStinger.ogg");
            creditCounter_.loopSoundName = Sound("PlovarinSmallJackLoop.ogg");
        } else {
            creditCounter_.loopLength = 500.0;
            creditCounter_.endSoundName = Sound("PlovarinStinger.ogg");
            creditCounter_.loopSoundName = Sound("PlovarinCounterLoop.ogg");
        }
    });
}
