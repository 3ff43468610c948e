// VideoSlotVellisk: the sound names of the reel game, the machine's own samples, the landing sounds
// as the reels stop, the gavel over the bonus trigger and the auctioneer's voice files.
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"
#include "platform/Clock.h"

#include <string>

namespace T = VideoSlotVelliskTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotVellisk::SoundFolder) + name;
}

// Times in milliseconds for UpdateReelFeature: the least time a gavel frame stays, and the pause
// before the gavel starts over while wins are shown.
constexpr uint32_t GavelStepMs = 50;
constexpr uint32_t GavelRestMs = 2000;

} // namespace

// Maps a sample number to its file, relative to SoundFolder. The runs are tested first and their
// files count from 1, so SampleScatterLandFirst + 2 gives VelliskScatterTrig3.ogg. An empty result
// tells LoadSounds to open nothing for that sample.
std::string VideoSlotVellisk::OwnSampleFile(int sample) {
    if (sample >= SampleBonusLandFirst && sample < SampleBonusLandFirst + 3)
        return "VelliskBonusTrig" + std::to_string(sample - SampleBonusLandFirst + 1) + ".ogg";
    if (sample >= SampleScatterLandFirst && sample < SampleScatterLandFirst + 5)
        return "VelliskScatterTrig" + std::to_string(sample - SampleScatterLandFirst + 1) + ".ogg";
    if (sample >= SampleCountUpFirst && sample < SampleCountUpFirst + 3)
        return "Bonus/VelliskScatterCountUp" + std::to_string(sample - SampleCountUpFirst + 1) + ".ogg";
    if (sample >= SampleCreditsFirst && sample < SampleCreditsFirst + 4)
        return "Bonus/Seller/VelliskCredits" + std::to_string(sample - SampleCreditsFirst + 1) + ".ogg";
    switch (sample) {
    // Both gavel samples open the same file, so the two pounds are played by separate sample
    // objects.
    case SampleGavel1:
    case SampleGavel2:
        return "VelliskBonusGavelPound.ogg";
    case SampleBonusSting:
        return "VelliskBonus.ogg";
    case SampleAuctioneerMusic:
        return "Bonus/Auctioneer/VelliskAuctioneerBonusMusic.ogg";
    case SampleSellerMusic:
        return "Bonus/Seller/VelliskSellerBonusMusic.ogg";
    case SampleCrowd:
        return "Bonus/VelliskCrowdAmb.ogg";
    case SampleScatterOpen:
        return "VelliskScatterOpen.ogg";
    case SampleMouseOver:
        return "Bonus/VelliskMouseOver.ogg";
    case SampleBonusCounter:
        return "Bonus/VelliskBonusCounter.ogg";
    case SampleMultiplier:
        return "Bonus/VelliskMultAppear.ogg";
    case SamplePaddleSpin:
        return "Bonus/VelliskPaddleSpin.ogg";
    default:
        return std::string(); // the voice opens its lines as they come
    }
}

// Chooses the file for an auctioneer line. A call is not free of effects: lines with variants draw
// a random number, and two of them store their choice, so asking twice can give two different
// files. An empty string means there is no file to play.
std::string VideoSlotVellisk::VoiceFile(int index) {
    switch (index) {
    case VoiceBidReceived: {
        int32_t n = 0;
        // Draws 1 to 6 again until the number differs from the last one used, so the same bid line
        // is not chosen twice running. The idle lines below do the same with 1 to 10.
        do {
            n = static_cast<int32_t>(RandomUInt32() % 6u + 1u);
        } while (n == lastBidVoice_);
        lastBidVoice_ = n;
        return "VelliskBidRecieved" + std::to_string(n) + ".ogg";
    }
    case VoiceFirstItemUp:
        return "VelliskFirstItemUp.ogg";
    case VoiceNextItemUp:
        return "VelliskNextItemUp.ogg";
    case VoiceFirstCall:
        return "VelliskVellisk.ogg";
    case VoiceSecondCall:
        return "VelliskGoingTwice.ogg";
    case VoiceIdle: {
        int32_t n = 0;
        do {
            n = static_cast<int32_t>(RandomUInt32() % 10u + 1u);
        } while (n == lastIdleVoice_);
        lastIdleVoice_ = n;
        return "VelliskIdle" + std::to_string(n) + ".ogg";
    }
    case VoicePickThree:
        return "VelliskPickThreeItems" + std::to_string(RandomUInt32() % 2u + 1u) + ".ogg";
    case VoiceSelectAnother:
        return "VelliskSelectAnother.ogg";
    case VoiceSelectItem:
        return "VelliskSelectItem.ogg";
    case VoiceSold:
        return "VelliskSold.ogg";
    case VoiceStartBidding:
        return "VelliskStartBidding.ogg";
    case VoiceItemName:
        // selectedItem_ is a table slot and itemIds_ turns it into the item whose name is spoken.
        // Both are checked, so an unset slot or item gives an empty name and not a read outside
        // the tables.
        if (selectedItem_ < 0 || selectedItem_ >= T::ItemSlots) return std::string();
        if (itemIds_[selectedItem_] < 0 || itemIds_[selectedItem_] >= T::ItemSlots) return std::string();
        return std::string(T::ItemVoiceNames[itemIds_[selectedItem_]]) + ".ogg";
    case VoiceSoldToBuyer:
        if (buyer_ < 0 || buyer_ >= T::Bidders) return std::string();
        return "VelliskSold" + std::string(T::BidderNames[buyer_]) + std::to_string(RandomUInt32() % 2u + 1u) +
               ".ogg";
    default:
        return std::string();
    }
}

void VideoSlotVellisk::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int s = 0; s < OwnSampleCount; ++s) {
        // The object is made before the file name is tested, so a sample without a file still has
        // one ready for later use.
        ownSamples_[s] = std::make_unique<VarnixSample>();
        const std::string file = OwnSampleFile(s);
        if (file.empty()) continue;
        SoundVolumeGroup group = SoundGroupEffects;
        if (s == SampleAuctioneerMusic || s == SampleSellerMusic || s == SampleScatterOpen) group = SoundGroupMusic;
        if (s == SampleCrowd) group = SoundGroupAmbient;
        ownSamples_[s]->OpenStreamString(Sound(file), group);
    }
}

void VideoSlotVellisk::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

// sample must be below OwnSampleCount, as it indexes the array directly. The call is recorded
// first, so ownSoundsPlayed_ also notes sounds asked for before LoadSounds or after ReleaseSounds,
// when the pointer is null and nothing is heard.
void VideoSlotVellisk::PlayOwn(int sample, int volume) {
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(volume);
}

void VideoSlotVellisk::LoopOwn(int sample) {
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->PlayLooped(100);
}

void VideoSlotVellisk::StopOwn(int sample) {
    if (VarnixSample* s = ownSamples_[sample].get()) s->Stop();
}

// Plays at most one landing sound for a stopped reel, and a bonus landing takes precedence over a
// scatter. Free spins have no landing sounds.
void VideoSlotVellisk::PlayReelStopSound(int reel) {
    if (inFreeSpins_) return;
    bool landed = false;
    const auto bonusLanding = [&](int symbol, int other) {
        // The count equals the reel number only if every earlier reel has had its bonus landing. A
        // miss on reel 1 leaves the count at 1, so reel 2 and those after it cannot match any
        // more.
        if (CountSymbolOnReel(reel, symbol, false) <= 0 || featureStopSoundCount_ != reel ||
            !PlayedLineShowsSymbol(symbol, other, reel))
            return false;
        if (featureStopSoundCount_ < 3) PlayOwn(SampleBonusLandFirst + featureStopSoundCount_);
        ++featureStopSoundCount_;
        return true;
    };
    if (reel <= 1)
        landed = bonusLanding(T::SymbolBonus, -1);
    else
        landed = bonusLanding(T::SymbolAuctioneer, T::SymbolBonus) || bonusLanding(T::SymbolSeller, T::SymbolBonus);
    if (landed) return;
    // A scatter sounds while three are still possible.
    if (reel >= 3 && scatterSoundCount_ < reel - 2) return;
    if (CountSymbolOnReel(reel, T::SymbolScatter, false) <= 0) return;
    if (scatterSoundCount_ < 5) PlayOwn(SampleScatterLandFirst + scatterSoundCount_);
    ++scatterSoundCount_;
}

// Steps the gavel through stages 0, 1 and 2, with stage 3 as the rest. The sounds belong to
// PhaseBonusGameTriggered; while wins are shown the same frames run silently and start again after
// the rest.
void VideoSlotVellisk::UpdateReelFeature() {
    if (screen_ != ScreenReels || (phase_ != PhaseBonusGameTriggered && phase_ != PhaseShowingWin)) return;
    const uint32_t now = timeGetTime();
    const bool triggered = phase_ == PhaseBonusGameTriggered;
    if (gavelStage_ == 3) {
        if (phase_ == PhaseShowingWin && now - gavelStepTime_ > GavelRestMs) StartGavel();
        return;
    }
    if (gavelStage_ == 1 && gavelFrame_ == 0 && triggered) PlayOwn(SampleGavel2);
    if (now - gavelStepTime_ <= GavelStepMs) return;
    // Tested before the frame moves on, so the sound goes with the one step that leaves frame 0 of
    // its stage.
    if (gavelFrame_ == 0 && triggered) {
        if (gavelStage_ == 0) PlayOwn(SampleGavel1);
        if (gavelStage_ == 2) PlayOwn(SampleBonusSting);
    }
    gavelStepTime_ = now;
    // Stages 0 and 1 have frames 0 to 12 and stage 2 has 0 to 23: 13 + 13 + 24 makes 50 steps,
    // each longer than 50 ms, so a full run takes over 2.5 seconds.
    const int last = gavelStage_ == 2 ? 23 : 12;
    if (++gavelFrame_ > last) {
        gavelFrame_ = 0;
        ++gavelStage_;
    }
}

std::string VideoSlotVellisk::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("VelliskIntro.ogg");
    case 1:
        return Sound("VelliskLeverPull.ogg");
    case 2:
        return Sound("VelliskReelStop.ogg");
    case 3:
        return Sound("VelliskSmallJack.ogg");
    case 4:
        return Sound("VelliskLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotVellisk::GetReelSpinLoopName() {
    return Sound("VelliskStoryboard.ogg");
}

std::string VideoSlotVellisk::GetWildWinSoundName() {
    return Sound("VelliskWild.ogg");
}

std::string VideoSlotVellisk::GetTriggerSoundName() {
    return Sound("VelliskTrigCresc.ogg");
}

std::string VideoSlotVellisk::GetFeatureSymbolSoundName(int) {
    return std::string();
}

// Names the sound of the largest payline win that has one. names is indexed by symbol number, so
// its order must follow the symbols from 0 to SymbolStatue. Calling it can also clear wildWin_.
std::string VideoSlotVellisk::GetWinSoundName() {
    static const char* const names[7] = {"VelliskCabinet.ogg", "VelliskChair.ogg",   "VelliskChina.ogg",
                                         "VelliskHorse.ogg",   "VelliskLamp.ogg",    "VelliskLantern.ogg",
                                         "VelliskStatue.ogg"};
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        // front() needs at least one symbol in every win record, whatever its kind, because it is
        // read before the kind is tested.
        const int32_t s = win.symbols.front();
        return win.kind == WinKindPayline && (s == T::SymbolWild || (s >= 0 && s <= T::SymbolStatue));
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    if (symbol == T::SymbolWild) {
        // The wild's own win sound is the wild-win sound: it is not played on top.
        wildWin_ = 0;
        return Sound("VelliskWild.ogg");
    }
    return Sound(names[symbol]);
}

void VideoSlotVellisk::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // The names are set after the base class has reset the counter, so that its reset cannot
    // overwrite them.
    creditCounter_.endSoundName = Sound("VelliskStinger.ogg");
    creditCounter_.loopSoundName = Sound("VelliskCounterLoop.ogg");
}
