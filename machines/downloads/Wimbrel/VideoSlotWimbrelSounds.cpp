// VideoSlotWimbrel: the sound choices: reel stops, wins, the counter stinger and the page calls.
#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotWimbrelTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotWimbrel::SoundFolder) + name;
}

// The set is built once, on the first call, and the same object is returned by reference
// afterwards, so callers must treat it as shared and constant.
const WinStingerSounds& StingerSounds() {
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("WimbrelLargeJackLoop.ogg");
        s.largeLoopMs = 600.0;
        s.largeEnd = Sound("WimbrelLargeJackStinger.ogg");
        s.smallLoop = Sound("WimbrelSmallJackLoop.ogg");
        s.smallLoopMs = 444.0;
        s.smallEnd = Sound("WimbrelSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("WimbrelCounterLoop"), 4);
        s.counterEnds = {Sound("WimbrelStinger.ogg")};
        s.counterLoopMs = 545.0;
        return s;
    }();
    return sounds;
}

} // namespace

// The name is noted even when the sample is null, so lastPlayedSound_ tells which sound was
// chosen, not that one was heard.
void VideoSlotWimbrel::PlayOwn(VarnixSample* sample, const std::string& file, int volume) {
    lastPlayedSound_ = file;
    if (sample) sample->Play(volume);
}

// The owner is passed by reference because it is replaced: assigning the new sample destroys the
// one held before, so each slot keeps just its latest sound.
void VideoSlotWimbrel::PlayFresh(std::unique_ptr<VarnixSample>& sample, const std::string& file) {
    lastPlayedSound_ = file;
    sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(file, SoundGroupEffects);
    sample->Play(100);
}

// Reels count from 0. The first three sound for any Bonus symbol; reel 3 needs one earlier Bonus
// sound and reel 4 needs two, since 1 + 2 reels or 2 + 1 reels can still make three.
void VideoSlotWimbrel::PlayReelStopSound(int reel) {
    // A Bonus symbol sounds while a third can still come; then nothing else for that reel.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0 && (reel <= 2 || featureStopSoundCount_ >= reel - 2) &&
        featureStopSoundCount_ < 5) {
        // The count is index and file number at once: 0 plays WimbrelBonusTrig1.ogg, 4 plays
        // WimbrelBonusTrig5.ogg. The test for less than 5 above keeps the index in range, and the
        // count goes up only after both uses.
        PlayOwn(sounds_.bonusTrig[featureStopSoundCount_].get(),
                "WimbrelBonusTrig" + std::to_string(featureStopSoundCount_ + 1) + ".ogg");
        ++featureStopSoundCount_;
        return;
    }
    // The last reel laughs only if the first shows the virus too, so a virus there alone stays
    // silent.
    const bool virusOnFirst = CountSymbolOnReel(0, T::SymbolVirus, false) > 0;
    if ((reel == 0 && virusOnFirst) || (reel == 4 && virusOnFirst && CountSymbolOnReel(4, T::SymbolVirus, false) > 0))
        PlayFresh(sounds_.virusLaugh,
                  Sound("FreeSpins/WimbrelVirusLaugh" + std::to_string(1 + RandomUInt32() % 10) + ".ogg"));
}

std::string VideoSlotWimbrel::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("WimbrelIntro.ogg");
    case 1:
        return Sound("WimbrelLeverPull.ogg");
    case 2:
        return Sound("WimbrelReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotWimbrel::GetReelSpinLoopName() {
    return Sound("WimbrelStoryboard.ogg");
}

std::string VideoSlotWimbrel::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // The first symbol is read before the kind is tested, so every record in wins_ must carry at
    // least one symbol. Line wins of symbols not listed here, such as Medicine and Sign, get no
    // sound of their own.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        return win.kind == WinKindPayline &&
               (s == T::SymbolWild || s == T::SymbolAmbulance || s == T::SymbolChills || s == T::SymbolDoctorThink ||
                s == T::SymbolFever || s == T::SymbolNurse || s == T::SymbolOperation || s == T::SymbolSniffles);
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    // The wild's own win sound is the wild-win sound: it is not played on top.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    if (symbol == T::SymbolDoctorThink)
        return Sound("WimbrelDoctorThink" + std::to_string(1 + RandomUInt32() % 3) + ".ogg");
    return Sound(std::string("Wimbrel") + T::SymbolNames[symbol] + ".ogg");
}

std::string VideoSlotWimbrel::GetWildWinSoundName() {
    return Sound("WimbrelWild.ogg");
}

std::string VideoSlotWimbrel::GetFreeSpinMusicName() {
    return Sound("FreeSpins/WimbrelFreeSpinMusic.ogg");
}

std::string VideoSlotWimbrel::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonus) return Sound("WimbrelBonus.ogg");
    if (symbol == T::SymbolVirus) return Sound("WimbrelInGameBonus.ogg");
    return std::string();
}

// The base reset runs first so that the values set here are the ones that remain.
void VideoSlotWimbrel::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 545.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("WimbrelStinger.ogg");
    creditCounter_.loopSoundName = Sound("WimbrelCounterLoop1.ogg");
}

// The choice is left to the callback, which gets the ratio from PlayCounterStinger and applies it
// to creditCounter_ with the shared sound set.
void VideoSlotWimbrel::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounterAsOpened;
    options.endSoundOn = true;
    options.freshSamples = true;
    PlayCounterStinger(options,
                       [this](int64_t ratio) { ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_); });
}

void VideoSlotWimbrel::PlayPageSound() {
    // Only draws 0 to 9 out of 100 go on, so about one spin in ten gets a page call.
    if (RandomUInt32() % 100 >= 10) return;
    int32_t a = static_cast<int32_t>(RandomUInt32() % 21);
    // Draws again until the call differs from the last one; 20 of the 21 values always remain, so
    // the loop ends.
    while (a == lastPageSound_)
        a = static_cast<int32_t>(RandomUInt32() % 21);
    // Values 0 to 8 give doctor pages 1 to 9 and 9 to 20 give nurse pages 1 to 12: 8 is
    // WimbrelDrPage9, 9 is WimbrelNursePage1.
    const std::string name = a < 9 ? "Pages/WimbrelDrPage" + std::to_string(a + 1) + ".ogg"
                                   : "Pages/WimbrelNursePage" + std::to_string(a - 8) + ".ogg";
    PlayFresh(sounds_.page, Sound(name));
    lastPageSound_ = a;
}

void VideoSlotWimbrel::OnSpinStarted() {
    // Rows run from 1 to RowCount, so these arrays need RowCount + 1 entries per reel.
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row) {
            infected_[reel][row] = 0;
            wild_[reel][row] = 0;
            // The fade starts from the present alpha, so an overlay that is already partly faded
            // does not jump.
            overlays_[reel][row].FadeFromTo(overlays_[reel][row].GetAlpha(), 0.0f, 250);
        }
    PlayPageSound();
    bonusPlayed_ = 0;
}
