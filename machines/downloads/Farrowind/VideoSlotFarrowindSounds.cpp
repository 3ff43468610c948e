// VideoSlotFarrowind: the machine's samples, the sound names the engine asks for, the Bonus landing
// sounds, the win sound and the credit counter's sounds.
#include "machines/downloads/Farrowind/VideoSlotFarrowind.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotFarrowindTables;

namespace {

constexpr int TwoXWildLoopFadeMs = 500;

bool ReelShowsBonus(const ReelState& reel) {
    // Rows count from 1 to RowCount; cells[0] is not looked at.
    for (int row = 1; row <= T::RowCount; ++row)
        if (reel.cells[row].symbol == T::SymBonus) return true;
    return false;
}

} // namespace

void VideoSlotFarrowind::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // The names and samples are parallel lists: GetOwnSample finds the name's index in one and
    // reads the other at the same place. Both are emptied before filling, so loading again does
    // not add duplicates.
    ownSampleFiles_.clear();
    for (int k = 1; k <= 3; ++k)
        ownSampleFiles_.push_back("ZelkBonusTrig" + std::to_string(k) + ".ogg");
    ownSampleFiles_.push_back("Zelk2XWildLoop.ogg");
    for (int k = 1; k <= 5; ++k)
        ownSampleFiles_.push_back("ZelkLevel" + std::to_string(k) + ".ogg");
    ownSampleFiles_.push_back("ZelkVolcanoLoop.ogg");
    ownSampleFiles_.push_back("ZelkExplosion.ogg");
    ownSamples_.clear();
    for (const std::string& file : ownSampleFiles_) {
        auto sample = std::make_unique<VarnixSample>();
        // The sample is opened under the full name from Sound, while the list keeps the bare file
        // name that PlayOwnSound and GetOwnSample are given.
        sample->OpenStreamString(Sound(file), SoundGroupEffects);
        ownSamples_.push_back(std::move(sample));
    }
}

void VideoSlotFarrowind::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    ownSamples_.clear();
    ownSampleFiles_.clear();
}

void VideoSlotFarrowind::PlayOwnSound(const std::string& file) {
    // Recorded even when no sample of that name is loaded and nothing is heard.
    ownSoundsPlayed_.Record(file);
    if (VarnixSample* sample = GetOwnSample(file)) sample->Play(100);
}

VarnixSample* VideoSlotFarrowind::GetOwnSample(const std::string& file) const {
    // Bounded by both lists, so a name without its sample yet yields null. The returned pointer is
    // owned by ownSamples_ and dies with the next LoadSounds or ReleaseSounds.
    for (size_t i = 0; i < ownSampleFiles_.size() && i < ownSamples_.size(); ++i)
        if (ownSampleFiles_[i] == file) return ownSamples_[i].get();
    return nullptr;
}

std::string VideoSlotFarrowind::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("ZelkIntro.ogg");
    case 1:
        return Sound("ZelkLeverPull.ogg");
    case 2: {
        // Never the same reel stop twice in a row.
        int k = 1 + static_cast<int>(RandomUInt32() % 5);
        // Draws again until the number differs. A raw draw of 7 gives 7 % 5 + 1 = 3; if 3 was the
        // last one played, another is drawn. A last value outside 1 to 5 accepts the first draw.
        while (k == lastReelStopSound_)
            k = 1 + static_cast<int>(RandomUInt32() % 5);
        lastReelStopSound_ = k;
        return Sound("ZelkReelStop" + std::to_string(k) + ".ogg");
    }
    default:
        return std::string();
    }
}

std::string VideoSlotFarrowind::GetReelSpinLoopName() {
    return Sound("ZelkStoryboard.ogg");
}

std::string VideoSlotFarrowind::GetWildWinSoundName() {
    return Sound("ZelkWild.ogg");
}

std::string VideoSlotFarrowind::GetFreeSpinMusicName() {
    return Sound("ZelkSpinMusic.ogg");
}

std::string VideoSlotFarrowind::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymBonus ? Sound("ZelkBonus.ogg") : std::string();
}

// The reel index starts at 0, so 0, 2 and 4 are the reels meant. Each step also needs the Bonus on
// the earlier ones: with it on the first and fifth but not the third, the last stop plays nothing
// here.
void VideoSlotFarrowind::PlayReelStopSound(int reel) {
    // The Bonus symbols building up on reels 1, 3 and 5, each stop one step higher.
    if (reel == 0 && ReelShowsBonus(liveReels_[0])) {
        PlayOwnSound("ZelkBonusTrig1.ogg");
    } else if (reel == 2 && ReelShowsBonus(liveReels_[0]) && ReelShowsBonus(liveReels_[2])) {
        PlayOwnSound("ZelkBonusTrig2.ogg");
    } else if (reel == 4 && ReelShowsBonus(liveReels_[0]) && ReelShowsBonus(liveReels_[2]) &&
               ReelShowsBonus(liveReels_[4])) {
        PlayOwnSound("ZelkBonusTrig3.ogg");
    }
}

// Has side effects besides naming a sound. In free spins it starts the wild loop itself and
// returns an empty name; otherwise it returns the sound of the largest payline win.
std::string VideoSlotFarrowind::GetWinSoundName() {
    if (inFreeSpins_) {
        // A line a 2X Wild helped win starts the 2X wild loop.
        for (const WinRecord& win : wins_) {
            // Only payline wins have a row for each reel, and the range check keeps a bad line
            // number from indexing outside paylines_.
            if (win.kind != WinKindPayline || win.line < 0 || win.line >= static_cast<int>(paylines_.size())) continue;
            const Payline& line = paylines_[static_cast<size_t>(win.line)];
            bool doubleWild = false;
            // Looks only at the reels that took part, counted from the left: a win of 3 checks
            // reels 0, 1 and 2, so a 2X Wild further along the line does not count.
            for (int reel = 0; reel < win.count && reel < T::ReelCount; ++reel)
                if (liveReels_[reel].cells[line.rows[reel]].symbol == T::SymDoubleWild) doubleWild = true;
            if (!doubleWild) continue;
            // Recorded by hand because the loop is faded in rather than started through
            // PlayOwnSound.
            ownSoundsPlayed_.Record("Zelk2XWildLoop.ogg");
            if (VarnixSample* loop = GetOwnSample("Zelk2XWildLoop.ogg"))
                loop->FadeIn(TwoXWildLoopFadeMs, 100, FadeInPlayLooped);
            // One such line is enough; going on would start the same loop again.
            break;
        }
        return std::string();
    }
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) { return win.kind == WinKindPayline; });
    if (!best) return std::string();
    static const char* const Names[8] = {"ZelkAce.ogg",        "ZelkJack.ogg",          "ZelkKing.ogg",
                                         "ZelkLavaRock.ogg",   "ZelkQueen.ogg",         "ZelkRitualDrum.ogg",
                                         "ZelkTribalMask.ogg", "ZelkTribalNecklace.ogg"};
    // The win's first symbol chooses the sound, so a payline win has to carry at least one symbol.
    const int32_t symbol = best->symbols.front();
    if (IsWild(symbol)) {
        // The wild's sound plays once, here.
        wildWin_ = 0;
        return Sound("ZelkWild.ogg");
    }
    // The symbol number indexes Names directly, so 2 gives ZelkKing.ogg. Higher symbols that are
    // not wild get no sound here.
    if (symbol >= 0 && symbol < 8) return Sound(Names[symbol]);
    return std::string();
}

void VideoSlotFarrowind::ResetCreditCounter() {
    // The base reset runs first so that it cannot overwrite the sounds set below.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopSoundName = Sound("ZelkCounterLoop1.ogg");
    creditCounter_.endSoundName = Sound("ZelkStinger.ogg");
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
}

const WinStingerSounds& VideoSlotFarrowind::GetWinStingerSounds() const {
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("ZelkLargeJackLoop.ogg");
        s.largeLoopMs = 387.0;
        s.largeEnd = Sound("ZelkLargeJackStinger.ogg");
        s.smallLoop = Sound("ZelkSmallJackLoop.ogg");
        s.smallLoopMs = 557.0;
        s.smallEnd = Sound("ZelkSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("ZelkCounterLoop"), 5);
        s.counterEnds = {Sound("ZelkStinger.ogg")};
        // The same length as loopLength in ResetCreditCounter; the two describe the same counter
        // loops and should change together.
        s.counterLoopMs = 500.0;
        return s;
    }();
    return sounds;
}
