// VideoSlotKelvarro: the sound names and cues, the scatters' landing sounds, the win sound, the
// counter's tiers, the celebration fireworks and the movies drawn over the reels.
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinSound.h"
#include "platform/Clock.h"

#include <algorithm>

namespace T = VideoSlotKelvarroTables;

void VideoSlotKelvarro::PlayOwn(VarnixSample* sample, const std::string& file, int volume) {
    ownSoundsPlayed_.Record(file);
    if (sample) sample->Play(volume);
}

// --- sound names --------------------------------------------------------------------------------------------

std::string VideoSlotKelvarro::GetSoundName(int type) {
    const std::string sounds = T::SoundFolder;
    switch (type) {
    case SlotSoundIntro:
        return sounds + "KobbetIntro.ogg";
    case SlotSoundSpinStart:
        return sounds + "KobbetLeverPull.ogg";
    case SlotSoundReelStop:
        return sounds + "KobbetReelStop.ogg";
    default:
        return std::string();
    }
}

std::string VideoSlotKelvarro::GetReelSpinLoopName() {
    return std::string(T::SoundFolder) + "KobbetStoryboard.ogg";
}

std::string VideoSlotKelvarro::GetFreeSpinMusicName() {
    return std::string(T::SoundFolder) + "KobbetSpinMusic.ogg";
}

std::string VideoSlotKelvarro::GetFeatureSymbolSoundName(int symbol) {
    return symbol == GetBonusGameSymbol() ? std::string(T::SoundFolder) + "KobbetBonus.ogg" : std::string();
}

// In free spins the DroppinBall's pick sounds; otherwise the largest payline win of the wild or of a
// symbol with a sound of its own (the first of equal ones). A wild line clears the engine's wild-win
// flag and sounds nothing.
std::string VideoSlotKelvarro::GetWinSoundName() {
    if (inFreeSpins_) {
        for (const WinRecord& win : wins_)
            if (win.kind == WinKindReelList && !win.symbols.empty() && win.symbols[0] == T::SymbolDroppinBall)
                return std::string(T::SoundFolder) + "Bonus/KobbetDroppinBall.ogg";
        return std::string();
    }
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int s = win.symbols[0];
        return win.kind == WinKindPayline && s >= 0 && s < T::SymbolCount &&
               (s == T::SymbolWild || T::SymbolWinSounds[s][0] != '\0');
    });
    if (!best) return std::string();
    if (best->symbols[0] == T::SymbolWild) {
        wildWin_ = 0;
        return std::string();
    }
    return std::string(T::SoundFolder) + T::SymbolWinSounds[best->symbols[0]];
}

// Outside free spins a scatter landing before 11:59:50 plays the next of the rising sounds; in free
// spins a DroppinBall on reel 3 plays the first.
void VideoSlotKelvarro::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    if (!inFreeSpins_) {
        if (CountSymbolOnReel(reel, T::SymbolScatter, false) <= 0 || !IsClockBeforeStopMark()) return;
        const int n = 1 + std::clamp(featureStopSoundCount_, 0, 4);
        PlayOwn(sounds_.scatterTrig[n - 1].get(), "KobbetScatterTrig" + std::to_string(n) + ".ogg");
        ++featureStopSoundCount_;
        return;
    }
    if (CountSymbolOnReel(T::PickReel, T::SymbolDroppinBall, false) > 0)
        PlayOwn(sounds_.scatterTrig[0].get(), "KobbetScatterTrig1.ogg");
}

// --- the counter ------------------------------------------------------------------------------------------

void VideoSlotKelvarro::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 612.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = std::string(T::SoundFolder) + "KobbetStinger.ogg";
    creditCounter_.loopSoundName = std::string(T::SoundFolder) + "KobbetCounterLoop1.ogg";
}

// Free spins count with the engine's plain counter sound; other wins by their size in total bets:
// 100 or more the large jackpot sounds, 25 or more the small ones, else one of four counter loops,
// never the one of the win before.
void VideoSlotKelvarro::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounterAsOpened;
    options.endSoundOn = true;
    PlayCounterStinger(options, [this](int64_t ratio) {
        const std::string sounds = T::SoundFolder;
        WinStingerSounds tiers;
        tiers.largeLoop = sounds + "KobbetLargeJackLoop.ogg";
        tiers.largeLoopMs = 500.0;
        tiers.largeEnd = sounds + "KobbetLargeJackStinger.ogg";
        tiers.smallLoop = sounds + "KobbetSmallJackLoop.ogg";
        tiers.smallLoopMs = 476.0;
        tiers.smallEnd = sounds + "KobbetSmallJackStinger.ogg";
        tiers.counterLoops = NumberedSoundNames(sounds + "KobbetCounterLoop", 4);
        tiers.counterEnds = {sounds + "KobbetStinger.ogg"};
        tiers.counterLoopMs = 612.0;
        // The loop remembered by its number (1..4), the shared draw by its index.
        int32_t last = counterLoopIndex_ > 0 ? counterLoopIndex_ - 1 : -1;
        const int32_t before = last;
        ChooseWinStinger(creditCounter_, ratio, tiers, last);
        if (last != before) counterLoopIndex_ = last + 1;
    });
}

// --- the celebration fireworks ------------------------------------------------------------------------------

void VideoSlotKelvarro::OnSpinWon() {
    const int count = T::FireworksForWin(SumWins());
    if (count > 0) LaunchFireworks(count);
}

void VideoSlotKelvarro::LaunchFireworks(int count) {
    count = std::min(count, T::FireworkCount);
    bool chosen[T::FireworkCount] = {};
    const uint32_t now = timeGetTime();
    uint32_t k = RandomUInt32() % T::FireworkCount;
    for (int n = 0; n < count; ++n) {
        while (chosen[k])
            k = RandomUInt32() % T::FireworkCount;
        chosen[k] = true;
        Firework& f = fireworks_[k];
        f.side = static_cast<int32_t>(RandomUInt32() & 1u);
        f.delayMs = RandomUInt32() % T::FireworkDelayRangeMs;
        f.frame = 0;
        f.startMs = now;
        f.active = true;
        f.waiting = true;
    }
}

int VideoSlotKelvarro::CountActiveFireworks() const {
    int n = 0;
    for (const Firework& f : fireworks_)
        n += f.active ? 1 : 0;
    return n;
}

void VideoSlotKelvarro::UpdateFireworks() {
    const uint32_t now = timeGetTime();
    bool anyActive = false;
    for (int k = 0; k < T::FireworkCount; ++k) {
        Firework& f = fireworks_[k];
        f.texture.Update();
        if (!f.active) continue;
        anyActive = true;
        if (f.waiting) {
            if (now - f.startMs < f.delayMs) continue;
            f.waiting = false;
            f.frame = 0;
            f.frameMs = now;
            PlayOwn(sounds_.fireworks[k].get(), "Bonus/KobbetFireworks" + std::to_string(k + 1) + ".ogg");
            StartCrowdLoop(1, T::CrowdLoopFadeInMs);
            f.texture.SetTexture(fireworkFrames_[f.side][0]);
            f.texture.SetPosition(T::FireworkX[k], T::FireworkY);
            f.texture.SetAlpha(1.0f);
        } else if (now - f.frameMs > T::FireworkFrameMs) {
            f.frameMs = now;
            if (++f.frame >= T::FireworkFrames) {
                f.active = false;
                f.texture.SetAlpha(0.0f);
            } else {
                f.texture.SetTexture(fireworkFrames_[f.side][f.frame]);
            }
        }
    }
    if (!anyActive) StopCrowdLoop(1, T::CrowdLoopFadeOutMs);
}

void VideoSlotKelvarro::DrawFireworks() {
    for (Firework& f : fireworks_)
        if (f.active && !f.waiting) f.texture.Draw();
}

void VideoSlotKelvarro::UpdateReelScreen() {
    UpdateFireworks();
}

// --- the movies over the reels and the overlay records ----------------------------------------------------------

// The movies of the noise crank, the noise blower and the champagne bucket are drawn over the reels on
// every animated cell showing them, reels from the fifth to the first; the engine's cell drawing
// leaves them out.
void VideoSlotKelvarro::DrawReelOverlay() {
    for (int symbol : {T::SymbolNoiseCrank, T::SymbolNoiseBlower, T::SymbolChampBucket}) {
        SpriteAnimation& movie = animations_[symbol];
        if (movie.GetFrameCount() <= 0) continue;
        for (int r = T::ReelCount - 1; r >= 0; --r)
            for (int row = 1; row <= T::RowCount; ++row) {
                const ReelCell& cell = liveReels_[r].cells[row];
                if (cell.symbol == symbol && cell.state == CellAnimated) movie.DrawAtPoint(layout_.cellCentres[r][row]);
            }
    }
    DrawSpriteRecords();
}

void VideoSlotKelvarro::DrawSymbolAnimation(int animation, int reel, int row) {
    if (animation == T::SymbolChampBucket || animation == T::SymbolNoiseBlower || animation == T::SymbolNoiseCrank)
        return;
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}

void VideoSlotKelvarro::DrawSpriteRecords() {
    ::DrawSpriteRecords(spriteRecords_);
}

void VideoSlotKelvarro::ClearSpriteRecords() {
    ::ClearSpriteRecords(spriteRecords_);
}
