// VideoSlotBastrel: the sounds: the engine's by name, the win's symbol sound, the machine's own samples
// (the Bonus symbols' build-up as the reels stop, with the last reel held longer under the slow-down
// sound, the Encore's, the map's music and hover, the crowd count's loop and the milestone's fanfare).
#include "machines/downloads/Bastrel/VideoSlotBastrel.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "machines/shared/WinSound.h"

#include <memory>
#include <string>

namespace T = VideoSlotBastrelTables;

// Fills two parallel lists: ownSamples_[i] is the opened stream of ownSampleFiles_[i].
// GetOwnSample relies on that pairing, so both are cleared and refilled together.
void VideoSlotBastrel::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    ownSampleFiles_.clear();
    for (int k = 1; k <= 3; ++k)
        ownSampleFiles_.push_back("BastrelBonusTrig" + std::to_string(k) + ".ogg");
    for (int k = 1; k <= 3; ++k)
        ownSampleFiles_.push_back("BastrelEncoreTrig" + std::to_string(k) + ".ogg");
    for (const char* file :
         {"BastrelDrumSoloLoop.ogg", "BastrelPayTableMusic.ogg", "BastrelPickemMusic.ogg", "BastrelMouseOver.ogg",
          "BastrelCrowdCountLoop.ogg", "BastrelMilestoneAchieved.ogg", "BastrelTransition.ogg"})
        ownSampleFiles_.push_back(file);
    ownSamples_.clear();
    for (const std::string& file : ownSampleFiles_) {
        auto sample = std::make_unique<VarnixSample>();
        // The group is chosen by file name, so a new music track has to be added to this test or
        // it lands among the effects.
        const bool music =
            file == "BastrelDrumSoloLoop.ogg" || file == "BastrelPayTableMusic.ogg" || file == "BastrelPickemMusic.ogg";
        sample->OpenStreamString(Sound(file), music ? SoundGroupMusic : SoundGroupEffects);
        ownSamples_.push_back(std::move(sample));
    }
}

// After this GetOwnSample finds nothing and returns null, so the play and fade methods below still
// record their calls but make no sound. Pointers it returned earlier are dead.
void VideoSlotBastrel::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    winLoop_.sample.reset();
    ownSamples_.clear();
    ownSampleFiles_.clear();
}

// The name is recorded before the lookup, so the record tells what was asked for, even when no
// sample is loaded.
void VideoSlotBastrel::PlayOwnSound(const std::string& file) {
    ownSoundsPlayed_.Record(file);
    if (VarnixSample* sample = GetOwnSample(file)) sample->Play(100);
}

// Searches by exact file name, without the path that Sound() adds. The loop stops at the shorter
// list, and the returned pointer still belongs to ownSamples_.
VarnixSample* VideoSlotBastrel::GetOwnSample(const std::string& file) const {
    for (size_t i = 0; i < ownSampleFiles_.size() && i < ownSamples_.size(); ++i)
        if (ownSampleFiles_[i] == file) return ownSamples_[i].get();
    return nullptr;
}

// Starts the sample looped and raises it to 100 over ms milliseconds. The " in" suffix keeps fades
// apart from plain plays in the record.
void VideoSlotBastrel::FadeOwnSoundIn(const std::string& file, int ms) {
    ownSoundsPlayed_.Record(file + " in");
    if (VarnixSample* sample = GetOwnSample(file)) sample->FadeIn(ms, 100, FadeInPlayLooped);
}

// With pause set the sample is left paused at the end of the fade, otherwise it is stopped.
void VideoSlotBastrel::FadeOwnSoundOut(const std::string& file, int ms, bool pause) {
    ownSoundsPlayed_.Record(file + " out");
    if (VarnixSample* sample = GetOwnSample(file)) sample->FadeOut(ms, 100, pause ? FadeEndPause : FadeEndStop);
}

// The base class resets first, since its values would otherwise overwrite the ones set here. The
// loop length of 368 ms matches counterLoopMs in the stinger sounds and passMs of the win loop.
void VideoSlotBastrel::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopSoundName = Sound("BastrelCounterLoop1.ogg");
    creditCounter_.endSoundName = Sound("BastrelStinger.ogg");
    creditCounter_.loopLength = 368.0;
    creditCounter_.playEndSound = true;
}

// The set is built once, on the first call, and shared by all machines of this class, so the
// returned reference stays valid. The lambda captures nothing, so the names in it cannot depend on
// one object.
const WinStingerSounds& VideoSlotBastrel::GetWinStingerSounds() const {
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("BastrelLargeJackLoop.ogg");
        s.largeLoopMs = 480.0;
        s.largeEnd = Sound("BastrelLargeJackStinger.ogg");
        s.smallLoop = Sound("BastrelSmallJackLoop.ogg");
        s.smallLoopMs = 613.0;
        s.smallEnd = Sound("BastrelSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("BastrelCounterLoop"), 5);
        s.counterEnds = {Sound("BastrelStinger.ogg")};
        s.counterLoopMs = 368.0;
        return s;
    }();
    return sounds;
}

// screen_ is read before the base class call so that it still tells where the player came from:
// paging from one chart to the next does not start the fade again. Free spins and a counter in
// state 1 keep the music off.
void VideoSlotBastrel::ShowNextPayChart() {
    if (screen_ != ScreenPayCharts && !inFreeSpins_ && creditCounter_.state != 1)
        FadeOwnSoundIn("BastrelPayTableMusic.ogg", 1000);
    VideoSlotMachine::ShowNextPayChart();
}

// The charts may have been opened without their music, as in free spins, so the fade is asked for
// just when it is playing.
void VideoSlotBastrel::ExitPayCharts() {
    VarnixSample* music = GetOwnSample("BastrelPayTableMusic.ogg");
    if (music && music->IsPlaying()) FadeOwnSoundOut("BastrelPayTableMusic.ogg", 1000);
    VideoSlotMachine::ExitPayCharts();
}

// The drum loop is stopped and started again at volume 0, so it runs along unheard beneath the
// engine's free spin music.
void VideoSlotBastrel::StartFreeSpinMusic() {
    VideoSlotMachine::StartFreeSpinMusic();
    if (VarnixSample* loop = GetOwnSample("BastrelDrumSoloLoop.ogg")) {
        loop->Stop();
        loop->PlayLooped(0);
    }
}

// Reels count from 0. When the fourth stops and the first and third both hold a Bonus, the last
// one can complete the set: the slow-down sound fades in over 250 ms and lastReelHeld_ is set. The
// last reel's stop fades the sound out over 500 ms.
void VideoSlotBastrel::OnReelStopped(int reel) {
    VideoSlotMachine::OnReelStopped(reel);
    VarnixSample* trigger = samples_[SampleTrigger].get();
    if (reel == 3 && CountSymbolOnReel(0, T::SymBonus, false) > 0 && CountSymbolOnReel(2, T::SymBonus, false) > 0) {
        ownSoundsPlayed_.Record("BastrelReelSlowDown.ogg in");
        if (trigger) trigger->FadeIn(250, 100, FadeInPlayLooped);
        lastReelHeld_ = 1;
    } else if (reel == 4 && trigger && trigger->IsPlaying()) {
        ownSoundsPlayed_.Record("BastrelReelSlowDown.ogg out");
        trigger->FadeOut(500, 100, FadeEndStop);
    }
}

int VideoSlotBastrel::GetReelStopDelay(int reel) {
    // The engine's draw always happens, so a held reel leaves the generator where a plain spin does.
    const int delay = Base::GetReelStopDelay(reel);
    // The flag is set as reel 3 stops, so the delay of reel 4 has to be asked for after that to
    // include the hold.
    return reel == T::ReelCount - 1 && lastReelHeld_ ? delay + T::LastReelHoldMs : delay;
}

// Prepares the loop without playing it; StartCreditCounterSound does that. The states are 0 for
// idle, 1 for playing and 2 for finishing the current pass. An empty name resets the timing but
// leaves the old sample in place.
void VideoSlotBastrel::SetWinLoopSound(const std::string& file) {
    winLoop_.passMs = 368.0;
    winLoop_.state = 0;
    winLoop_.file = file;
    if (!file.empty()) {
        if (winLoop_.sample) winLoop_.sample->Stop();
        winLoop_.sample = std::make_unique<VarnixSample>();
        winLoop_.sample->OpenStreamString(Sound(file), SoundGroupEffects);
    }
    winLoop_.startTime = timeGetTime();
    winLoop_.fadeOutMs = 100.0;
    winLoop_.passes = 0;
}

// Depends on GetWinSoundName having run for this win, as it sets winLoopActive_ and opens the
// sample. The start time is taken again here, because the passes are counted from the moment the
// loop really begins.
void VideoSlotBastrel::StartCreditCounterSound() {
    VideoSlotMachine::StartCreditCounterSound();
    if (!winLoopActive_) return;
    ownSoundsPlayed_.Record(winLoop_.file + " in");
    if (winLoop_.sample) winLoop_.sample->PlayLooped(100);
    winLoop_.state = 1;
    winLoop_.startTime = timeGetTime();
}

// Does not silence the loop but notes how many passes are complete, and UpdateCreditCounterSound
// ends it later. Stopped after 1000 ms, 1000 / 368 gives 2 whole passes, so the loop runs on until
// 3 * 368 = 1104 ms.
void VideoSlotBastrel::StopCreditCounterSound() {
    VideoSlotMachine::StopCreditCounterSound();
    if (!winLoopActive_ || winLoop_.state != 1) return;
    winLoop_.state = 2;
    winLoop_.passes = static_cast<int32_t>(static_cast<double>(timeGetTime() - winLoop_.startTime) / winLoop_.passMs);
}

void VideoSlotBastrel::UpdateCreditCounterSound() {
    VideoSlotMachine::UpdateCreditCounterSound();
    if (winLoop_.state != 2) return;
    // The loop ends with the pass it is playing.
    if (static_cast<double>(timeGetTime() - winLoop_.startTime) < (winLoop_.passes + 1) * winLoop_.passMs) return;
    // Going back to idle first makes the fade happen once, however often the update is called.
    winLoop_.state = 0;
    ownSoundsPlayed_.Record(winLoop_.file + " out");
    if (winLoop_.sample) winLoop_.sample->FadeOut(static_cast<int>(winLoop_.fadeOutMs), 100, FadeEndStop);
}

// Rows count from 1 in the cells. An Encore and a Bonus sound can both start for the same stop,
// while a Bonus on reel 2 without one on reel 0 stays silent.
void VideoSlotBastrel::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    const auto holdsBonus = [this](int r) {
        for (int row = 1; row <= T::RowCount; ++row)
            if (liveReels_[r].cells[row].symbol == T::SymBonus) return true;
        return false;
    };
    if (inFreeSpins_) {
        for (int row = 1; row <= T::RowCount; ++row)
            if (liveReels_[reel].cells[row].symbol == T::SymEncore) {
                // One Encore is enough, so the break limits it to one sound a reel. The random
                // number is drawn just when an Encore is found.
                PlayOwnSound("BastrelEncoreTrig" + std::to_string(RandomUInt32() % 3 + 1) + ".ogg");
                break;
            }
    }
    // The Bonus symbols' build-up: reel 1, then reel 3 after reel 1, then reel 5 after both.
    if (reel == 0 && holdsBonus(0))
        PlayOwnSound("BastrelBonusTrig1.ogg");
    else if (reel == 2 && holdsBonus(0) && holdsBonus(2))
        PlayOwnSound("BastrelBonusTrig2.ogg");
    else if (reel == 4 && holdsBonus(0) && holdsBonus(2) && holdsBonus(4))
        PlayOwnSound("BastrelBonusTrig3.ogg");
}

// --- names ---------------------------------------------------------------------------------------------------

std::string VideoSlotBastrel::GetSoundName(int type) {
    // An unknown type gives an empty name. Type 2 draws a random number on each call, so two calls
    // can name different files.
    switch (type) {
    case 0:
        return Sound("BastrelIntro.ogg");
    case 1:
        return Sound("BastrelLeverPull.ogg");
    case 2:
        return Sound("BastrelReelStop" + std::to_string(RandomUInt32() % 3 + 1) + ".ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotBastrel::GetReelSpinLoopName() {
    return Sound("BastrelStoryboard.ogg");
}

// More than a lookup: it clears winLoopActive_ and, for the Drums and the Scatter, sets it again
// and opens the loop, so it should run once for a win and before the count-up starts.
std::string VideoSlotBastrel::GetWinSoundName() {
    winLoopActive_ = 0;
    // In a gig an Encore anywhere sounds first.
    if (inFreeSpins_ && CountSymbolInView(T::SymEncore) > 0) return Sound("BastrelEncore.ogg");
    const WinRecord* win = LargestSoundedWin(wins_, [](const WinRecord& w) {
        return w.amount > 0 && (w.kind == WinKindPayline || w.kind == WinKindScatterAnywhere);
    });
    if (!win) return std::string();
    // The first symbol of the win decides the sound. A scatter win uses SymScatter whatever
    // symbols[0] holds, and the kinds of wild fold into SymWild, so a line that begins with a wild
    // sounds as a wild win.
    int32_t symbol = win->symbols[0];
    if (win->kind == WinKindScatterAnywhere)
        symbol = T::SymScatter;
    else if (IsWild(symbol))
        symbol = T::SymWild;
    switch (symbol) {
    case T::SymAce:
        return Sound("BastrelA.ogg");
    case T::SymAmp:
        return Sound("BastrelAmpLoop" + std::to_string(RandomUInt32() % 3 + 1) + ".ogg");
    case T::SymJack:
        return Sound("BastrelJ.ogg");
    case T::SymKing:
        return Sound("BastrelK.ogg");
    case T::SymLogo:
        return Sound("BastrelLogo.ogg");
    case T::SymNine:
        return Sound("Bastrel9.ogg");
    case T::SymQueen:
        return Sound("BastrelQ.ogg");
    case T::SymTen:
        return Sound("Bastrel10.ogg");
    case T::SymWild:
        return Sound("BastrelWild.ogg");
    case T::SymDrums:
        // The Drums and the Scatter play a loop beside the count-up instead.
        winLoopActive_ = 1;
        // The empty name returned next leaves the engine no win sound to play, and the loop waits
        // for StartCreditCounterSound.
        SetWinLoopSound("BastrelDrumLoop" + std::to_string(RandomUInt32() % 3 + 1) + ".ogg");
        return std::string();
    case T::SymScatter:
        winLoopActive_ = 1;
        SetWinLoopSound("BastrelScatterLoop.ogg");
        return std::string();
    default:
        return std::string();
    }
}

std::string VideoSlotBastrel::GetWildWinSoundName() {
    return Sound("BastrelWild.ogg");
}

std::string VideoSlotBastrel::GetFreeSpinMusicName() {
    return Sound("BastrelSpinMusic.ogg");
}

std::string VideoSlotBastrel::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymBonus ? Sound("BastrelBonus.ogg") : std::string();
}

// OnReelStopped writes this file name into its record by hand, so the two must change together.
std::string VideoSlotBastrel::GetTriggerSoundName() {
    return Sound("BastrelReelSlowDown.ogg");
}
