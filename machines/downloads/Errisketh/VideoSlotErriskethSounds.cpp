// VideoSlotErrisketh: the sound names of the reel game, the machine's own samples, the reel-stop
// voices (Errisketh's, and the nerds' that build up towards the locker bonus), the win sound and the
// win stinger's tiers.
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotErriskethTables;

namespace {

// Keeps the short name, without the sound folder, for the record in PlayOwn. The sample object is
// created first and then opened, in the effects group unless the caller names another.
void OpenSound(ErriskethSound& sound, const std::string& file, SoundVolumeGroup group = SoundGroupEffects) {
    sound.file = file;
    sound.sample = std::make_unique<VarnixSample>();
    sound.sample->OpenStreamString(VideoSlotErrisketh::SoundPath(file), group);
}

std::string Numbered(const std::string& stem, int n, const std::string& tail) {
    return stem + std::to_string(n) + tail;
}

// The symbols whose wins have a sound, and its name.
const char* WinSoundStem(const WinRecord& win) {
    // Reads the first symbol unchecked, so a win must carry at least one. A null result means the
    // win has no sound of its own, and GetWinSoundName passes over it.
    const int32_t s = win.symbols.front();
    if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter ? "Scatter" : nullptr;
    if (win.kind != WinKindPayline) return nullptr;
    switch (s) {
    case T::SymbolWild:
        return "Wild";
    case T::SymbolApple:
        return "Apple";
    case T::SymbolBell:
        return "Bell";
    case T::SymbolBus:
        return "Bus";
    case T::SymbolDodgeball:
        return "Dodgeball";
    case T::SymbolLockers:
        return "Lockers";
    case T::SymbolSign:
        return "Sign";
    default:
        return nullptr;
    }
}

} // namespace

void VideoSlotErrisketh::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int i = 0; i < T::ErriskethTriggerVoices; ++i)
        OpenSound(erriskethTriggerSounds_[i], Numbered("ErriskethErriskethTrig", i + 1, ".ogg"));
    // The voice counts differ from nerd to nerd, so some array entries may never be opened.
    // Whoever draws a voice must stay below that nerd's count.
    for (int k = 0; k < T::NerdCount; ++k) {
        const std::string nerd = "ErriskethNerd" + std::to_string(k + 1);
        for (int i = 0; i < T::InGameTriggerVoiceCounts[k]; ++i)
            OpenSound(nerdInGameTriggerSounds_[k][i], Numbered(nerd + "InGameTrig", i + 1, ".ogg"));
        for (int i = 0; i < T::BonusTriggerVoiceCounts[k]; ++i)
            OpenSound(nerdBonusTriggerSounds_[k][i], Numbered(nerd + "BonusTrig", i + 1, ".ogg"));
        for (int i = 0; i < T::RescuedVoiceCounts[k]; ++i)
            OpenSound(nerdRescuedSounds_[k][i], Numbered("Bonus/" + nerd + "Rescued", i + 1, ".ogg"));
        for (int i = 0; i < T::TrappedVoiceCounts[k]; ++i)
            OpenSound(nerdTrappedSounds_[k][i], Numbered("Bonus/" + nerd + "Trapped", i + 1, ".ogg"));
        // For the first nerd and the first voice this gives InGame/ErriskethNerd1Grabbed1.ogg.
        for (int i = 0; i < T::GrabbedVoices; ++i)
            OpenSound(nerdGrabbedSounds_[k][i], Numbered("InGame/" + nerd + "Grabbed", i + 1, ".ogg"));
        for (int i = 0; i < T::ChuckedVoices; ++i)
            OpenSound(nerdChuckedSounds_[k][i], Numbered("InGame/" + nerd + "Chucked", i + 1, ".ogg"));
    }
    // The only sample opened in the music group; the others take the default effects group.
    OpenSound(bonusMusic_, "Bonus/ErriskethBonusMusic.ogg", SoundGroupMusic);
    for (int i = 0; i < T::LockerPoundSounds; ++i)
        OpenSound(lockerPoundSounds_[i], Numbered("Bonus/ErriskethLockerPound", i + 1, ".ogg"));
    OpenSound(openLockerSound_, "Bonus/ErriskethOpenLocker.ogg");
    OpenSound(mouseOverSound_, "Bonus/ErriskethMouseOver.ogg");
    for (int i = 0; i < T::ReelCrashSounds; ++i)
        OpenSound(reelCrashSounds_[i], Numbered("InGame/ErriskethReelCrash", i + 1, ".ogg"));
    for (int i = 0; i < T::CreditsSounds; ++i)
        OpenSound(creditsSounds_[i], Numbered("Bonus/ErriskethCredits", i + 1, ".ogg"));
    OpenSound(backToSymbolSound_, "InGame/ErriskethErriskethBackToSym.ogg");
    OpenSound(leaveToAnotherSound_, "InGame/ErriskethErriskethLeaveToAnother.ogg");
    OpenSound(toNerdSound_, "InGame/ErriskethErriskethToNerd.ogg");
}

void VideoSlotErrisketh::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // Only the sample goes and the file name stays, so PlayOwn after a release still records the
    // name but plays nothing. The loops can cover whole arrays because resetting an entry that was
    // never opened does nothing.
    auto release = [](ErriskethSound& sound) { sound.sample.reset(); };
    for (auto& s : erriskethTriggerSounds_)
        release(s);
    for (int k = 0; k < T::NerdCount; ++k) {
        for (auto& s : nerdInGameTriggerSounds_[k])
            release(s);
        for (auto& s : nerdBonusTriggerSounds_[k])
            release(s);
        for (auto& s : nerdRescuedSounds_[k])
            release(s);
        for (auto& s : nerdTrappedSounds_[k])
            release(s);
        for (auto& s : nerdGrabbedSounds_[k])
            release(s);
        for (auto& s : nerdChuckedSounds_[k])
            release(s);
    }
    release(bonusMusic_);
    for (auto& s : lockerPoundSounds_)
        release(s);
    release(openLockerSound_);
    release(mouseOverSound_);
    for (auto& s : reelCrashSounds_)
        release(s);
    for (auto& s : creditsSounds_)
        release(s);
    release(backToSymbolSound_);
    release(leaveToAnotherSound_);
    release(toNerdSound_);
}

void VideoSlotErrisketh::PlayOwn(ErriskethSound& sound) {
    // The record of what played is for tests and tools: a long session keeps only the latest.
    ownSoundsPlayed_.Record(sound.file);
    // A sound without a sample is recorded above but stays silent, so callers need no check of
    // their own.
    if (VarnixSample* s = sound.sample.get()) s->Play(100);
}

// A sound without a sample counts as silent, which lets the draw in PlayReelStopSound choose it
// and end.
bool VideoSlotErrisketh::IsOwnPlaying(const ErriskethSound& sound) const {
    VarnixSample* s = sound.sample.get();
    return s && s->IsPlaying();
}

// Chooses the voice for a reel that has just stopped; reel counts from 0. Errisketh on the first
// reel decides which set the nerds use on the later reels, so that reel's symbols must be known
// before the others stop.
void VideoSlotErrisketh::PlayReelStopSound(int reel) {
    const bool errisketh = CountSymbolOnReel(0, T::SymbolErrisketh, false) > 0;
    if (reel == 0) {
        if (errisketh) PlayOwn(erriskethTriggerSounds_[RandomUInt32() % T::ErriskethTriggerVoices]);
        return;
    }
    if (reel < 1 || reel >= T::ReelCount) return;
    // Without Errisketh the voices build up: reel 4 speaks after one voice, reel 5 after two.
    if (!errisketh && ((reel == 3 && featureStopSoundCount_ < 1) || (reel == 4 && featureStopSoundCount_ < 2))) return;
    // The lowest-numbered nerd on the reel is the only one considered: if its voices are all busy
    // the reel stays silent, even with another nerd on it.
    for (int k = 0; k < T::NerdCount; ++k) {
        if (CountSymbolOnReel(reel, T::SymbolNerd1 + k, false) < 1) continue;
        // List and count are chosen by the same test and must stay a pair, or the draw could name
        // a voice that was never opened.
        ErriskethSound* voices = errisketh ? nerdInGameTriggerSounds_[k] : nerdBonusTriggerSounds_[k];
        const int count = errisketh ? T::InGameTriggerVoiceCounts[k] : T::BonusTriggerVoiceCounts[k];
        // A voice of this nerd still playing is never cut: the draw is made again until it names a
        // silent one; with all of them still playing the nerd says nothing.
        bool anySilent = false;
        for (int i = 0; i < count; ++i)
            anySilent = anySilent || !IsOwnPlaying(voices[i]);
        // The redraw below ends only because a silent voice exists. A count of 0 also leaves here,
        // before it could be used as a divisor.
        if (!anySilent) return;
        int i = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(count));
        while (IsOwnPlaying(voices[i]))
            i = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(count));
        PlayOwn(voices[i]);
        // Counts voices actually played, not nerds seen. With nerds on reel indices 1, 3 and 4,
        // the first voice makes it 1, which lets index 3 speak and make it 2, which lets index 4
        // speak.
        if (!errisketh) ++featureStopSoundCount_;
        return;
    }
}

std::string VideoSlotErrisketh::GetSoundName(int type) {
    const char* cue = EngineSoundCue(type);
    // A type without a cue has no sound, which the empty name stands for.
    if (!cue) return std::string();
    // Type 2 has one file per reel, numbered from 1: reelDueToStop_ of 0 gives
    // ErriskethReelStop1.ogg.
    if (type == 2) return SoundPath("ErriskethReelStop" + std::to_string(reelDueToStop_ + 1) + ".ogg");
    return SoundPath(std::string("Errisketh") + cue + ".ogg");
}

std::string VideoSlotErrisketh::GetReelSpinLoopName() {
    return SoundPath("ErriskethStoryboard.ogg");
}

std::string VideoSlotErrisketh::GetWildWinSoundName() {
    return SoundPath("ErriskethWild.ogg");
}

std::string VideoSlotErrisketh::GetWinSoundName() {
    // Wins without a sound are left out before the largest is chosen, so a bigger silent win does
    // not mute a smaller one that has a sound.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) { return WinSoundStem(win) != nullptr; });
    if (!best || best->amount <= 0) return std::string();
    // The wild's own sound is this one: the engine does not add it again.
    if (best->symbols.front() == T::SymbolWild) wildWin_ = 0;
    // The filter above lets through only wins with a stem, so the pointer is not null here; adding
    // a null one to a string would be undefined.
    return SoundPath(std::string("Errisketh") + WinSoundStem(*best) + ".ogg");
}

void VideoSlotErrisketh::ResetCreditCounter() {
    // The base resets first, since the machine's own values are laid over its result.
    VideoSlotMachine::ResetCreditCounter();
    // The same length as counterLoopMs in GetWinStingerSounds, which also uses the counter loops;
    // a new loop length has to go into both.
    creditCounter_.loopLength = 428.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = SoundPath("ErriskethStinger.ogg");
    creditCounter_.loopSoundName = SoundPath("ErriskethCounterLoop1.ogg");
}

const WinStingerSounds& VideoSlotErrisketh::GetWinStingerSounds() const {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. Changes made to these names later would not be picked up.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = SoundPath("ErriskethLargeJackLoop.ogg");
        s.largeLoopMs = 352.0;
        s.largeEnd = SoundPath("ErriskethLargeJackStinger.ogg");
        s.smallLoop = SoundPath("ErriskethSmallJackLoop.ogg");
        s.smallLoopMs = 500.0;
        s.smallEnd = SoundPath("ErriskethSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(SoundPath("ErriskethCounterLoop"), 3);
        s.counterEnds = {SoundPath("ErriskethStinger.ogg")};
        s.counterLoopMs = 428.0;
        return s;
    }();
    return sounds;
}
