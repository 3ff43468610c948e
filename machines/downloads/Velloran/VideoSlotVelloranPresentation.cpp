// VideoSlotVelloran: the sound names and cues, the Bonus landing sounds and dust, the lamp sounds,
// the win sound, the counter's tiers and the pay layer of the free-spin music, the reel-plate
// sparkles, the free-spin panels and where the carpets and pop-ups are drawn.
#include "machines/downloads/Velloran/VideoSlotVelloran.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinSound.h"
#include "platform/Clock.h"

#include <algorithm>

namespace T = VideoSlotVelloranTables;

// The file name is recorded before the sample is looked at, so a cue is noted even when the index
// is out of range or the sample is not loaded. The index alone picks what is heard, so callers
// must pass an index and a name that belong together.
void VideoSlotVelloran::PlayOwn(int index, const std::string& file) {
    ownSoundsPlayed_.Record(file);
    if (index >= 0 && index < T::OwnSoundCount && ownSounds_[index]) ownSounds_[index]->Play(100);
}

// --- sounds ----------------------------------------------------------------------------------------------------

std::string VideoSlotVelloran::GetSoundName(int type) {
    const std::string sounds = T::SoundFolder;
    switch (type) {
    case 0:
        return sounds + "VuskIntro.ogg";
    case 1:
        return sounds + "VuskLeverPull.ogg";
    case 2:
        return sounds + "VuskReelStop.ogg";
    default:
        return std::string();
    }
}

std::string VideoSlotVelloran::GetReelSpinLoopName() {
    return std::string(T::SoundFolder) + "VuskStoryboard.ogg";
}

std::string VideoSlotVelloran::GetWildWinSoundName() {
    return std::string(T::SoundFolder) + "VuskWild.ogg";
}

std::string VideoSlotVelloran::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? std::string(T::SoundFolder) + "VuskBonus.ogg" : std::string();
}

std::string VideoSlotVelloran::GetFreeSpinMusicName() {
    return std::string(T::SoundFolder) + "Bonus/VuskSpinMusic.ogg";
}

// In free spins the reel itself picks the lamp sound, so reel 0 plays VuskLampTrig1. In normal
// spins the number of Bonus sounds already played picks the next one, whichever reel it falls on.
void VideoSlotVelloran::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    if (inFreeSpins_) {
        // Once a reel, whatever the number of lamps on it.
        if (CountSymbolOnReel(reel, T::SymbolBlueLamp, false) > 0 || CountSymbolOnReel(reel, T::SymbolRedLamp, false) > 0 ||
            CountSymbolOnReel(reel, T::SymbolGoldLamp, false) > 0)
            PlayOwn(T::SoundLampTrigFirst + reel, "Bonus/VuskLampTrig" + std::to_string(reel + 1) + ".ogg");
        return;
    }
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) <= 0) return;
    // The rising sounds only while three can still be reached: one before reel 4, two before reel 5.
    if (reel > 2 && featureStopSoundCount_ < reel - 2) return;
    // The test above asks for a count of at least 1 on reel index 3 and 2 on index 4, while
    // indexes 0 to 2 pass freely. The count before it is raised chooses the sound: 0 plays
    // VuskBonusTrig1 and 1 plays VuskBonusTrig2. The clamp keeps the index within the five
    // samples.
    const int c = std::clamp(featureStopSoundCount_, 0, 4);
    PlayOwn(T::SoundBonusTrigFirst + c, "VuskBonusTrig" + std::to_string(c + 1) + ".ogg");
    ++featureStopSoundCount_;
    const int row = FindSymbolRow(reel, T::SymbolBonus);
    if (row < 0 || row >= T::CellRows) return;
    // DrawForeground uses the same index and draws whatever is playing there. Going to frame 0
    // first makes a movie that has played before start over.
    if (VarnixBinkVideo* dust = dustMovies_[reel * T::CellRows + row].get()) {
        dust->ShowFrame(0);
        dust->Play(false);
    }
}

// The largest win of a sounded line symbol or of the scatter (the first of equal ones); none in free
// spins. A wild win chosen here clears the engine's wild-win flag, so the wild is not sounded twice.
std::string VideoSlotVelloran::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // The filter reads symbols[0] before it looks at the kind, so every record must carry at least
    // one symbol. A line win of a symbol numbered above SymbolWild gets no sound here.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int s = win.symbols[0];
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        return win.kind == WinKindPayline && s != T::SymbolBonus && s != T::SymbolPalace && s != T::SymbolScatter &&
               s <= T::SymbolWild;
    });
    if (!best) return std::string();
    const int s = best->symbols[0];
    if (s == T::SymbolWild) wildWin_ = 0;
    return std::string(T::SoundFolder) + "Vusk" + T::SymbolNames[s] + ".ogg";
}

void VideoSlotVelloran::ResetCreditCounter() {
    // The engine's reset goes first so that it cannot overwrite the values below. They are the
    // sounds of the lowest tier, and PlayWinStinger replaces them when it picks a tier.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = T::CounterLoopMs;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = std::string(T::SoundFolder) + "VuskStinger.ogg";
    creditCounter_.loopSoundName = std::string(T::SoundFolder) + "VuskCounterLoop1.ogg";
}

void VideoSlotVelloran::PlayWinStinger() {
    if (TotalBetCredits() <= 0) return;
    if (inFreeSpins_) {
        // The counter is silent in free spins; the pay layer of the music rises instead.
        samples_[SampleCreditCounterLoop] = std::make_unique<VarnixSample>();
        // New samples with no file opened take the place of the counter's loop and end sounds
        // before StartCreditCounterSound is called.
        samples_[SampleCreditCounterEnd] = std::make_unique<VarnixSample>();
        // Only the volume changes: StartFreeSpinMusic has already set the layer looping at volume
        // 0, so it comes in at the right place in the music.
        if (ownSounds_[T::SoundPayLayer]) ownSounds_[T::SoundPayLayer]->FadeIn(500, 100, FadeInStartNothing);
        StartCreditCounterSound();
        return;
    }
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsChooseTier;
    options.endSoundOn = true;
    options.freshSamples = true;
    // Chooses the tier from the ratio, with the highest limit tested first: 100 takes the
    // LargeJack sounds, 99 still takes the SmallJack ones, and 24 falls through to one of the
    // numbered loops. Sounds and loop length are set together, as each loop has a length of its
    // own.
    PlayCounterStinger(options, [this](int64_t ratio) {
        const std::string sounds = T::SoundFolder;
        if (ratio >= 100) {
            creditCounter_.endSoundName = sounds + "VuskLargeJackStinger.ogg";
            creditCounter_.loopSoundName = sounds + "VuskLargeJackLoop.ogg";
            creditCounter_.loopLength = T::LargeJackLoopMs;
        } else if (ratio >= 25) {
            creditCounter_.endSoundName = sounds + "VuskSmallJackStinger.ogg";
            creditCounter_.loopSoundName = sounds + "VuskSmallJackLoop.ogg";
            creditCounter_.loopLength = T::SmallJackLoopMs;
        } else {
            // Never the loop of the last small win (remembered from 0, the files numbered from 1).
            const int32_t k = DrawCounterLoop(T::CounterLoopCount, lastCounterLoop_) + 1;
            creditCounter_.endSoundName = sounds + "VuskStinger.ogg";
            creditCounter_.loopSoundName = sounds + "VuskCounterLoop" + std::to_string(k) + ".ogg";
            creditCounter_.loopLength = T::CounterLoopMs;
        }
    });
}

// The fade starts from the layer's present volume, so stopping while it is still rising causes no
// jump. FadeEndKeepPlaying leaves the loop running unheard, and PlayWinStinger can raise it again
// for the next win without losing step with the music.
void VideoSlotVelloran::StopCreditCounterSound() {
    VideoSlotMachine::StopCreditCounterSound();
    if (VarnixSample* layer = ownSounds_[T::SoundPayLayer].get())
        layer->FadeOut(100, layer->GetVolume(), FadeEndKeepPlaying);
}

void VideoSlotVelloran::StartFreeSpinMusic() {
    VideoSlotMachine::StartFreeSpinMusic();
    // The pay layer runs in step with the music from the round's first spin, silent until a win.
    if (VarnixSample* layer = ownSounds_[T::SoundPayLayer].get()) {
        // Stopped first, so that a layer still running from before begins again together with the
        // music.
        layer->Stop();
        layer->PlayLooped(0);
    }
}

void VideoSlotVelloran::StopFreeSpinMusic() {
    VideoSlotMachine::StopFreeSpinMusic();
    // StopCreditCounterSound only silences the layer and leaves it running, so it has to be
    // stopped here.
    if (VarnixSample* layer = ownSounds_[T::SoundPayLayer].get()) layer->Stop();
}

// --- sparkles ----------------------------------------------------------------------------------------------------

void VideoSlotVelloran::ResetSparkles() {
    sparkles_.clear();
    sparkleCount_ = 0;
    // The first wait is 250, 750, 1250, 1750 or 2250 ms; the later ones, drawn in UpdateSparkles,
    // are 0 to 999 ms.
    sparkleIntervalMs_ = 250 + 500 * (RandomUInt32() % 5u);
    lastSparkleMs_ = timeGetTime();
}

// Puts a new sparkle on a random free position. At least one position must be free or the search
// would not end; UpdateSparkles makes sure of that before it calls.
void VideoSlotVelloran::AddSparkle() {
    ++sparkleCount_;
    bool taken[T::SparklePositions] = {};
    for (const ReelPlateSparkle& s : sparkles_)
        if (s.position >= 0 && s.position < T::SparklePositions) taken[s.position] = true;
    int32_t position = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(T::SparklePositions));
    while (taken[position])
        position = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(T::SparklePositions));
    ReelPlateSparkle sparkle;
    sparkle.active = true;
    sparkle.position = position;
    sparkle.movie = std::make_unique<VarnixBinkVideo>();
    // The position is part of the texture name, and no two sparkles in the list share a position,
    // so each movie has its own texture.
    sparkle.movie->Open(std::string(T::FileFolder) + "Gfx/ReelPlateSparkle.bik",
                        "VuskBinkReelSparkle" + std::to_string(position), true);
    sparkle.movie->ShowFrame(0);
    sparkle.movie->Play(false);
    sparkles_.push_back(std::move(sparkle));
}

// Starts at most one sparkle and removes at most one in a frame. A new one is due when the time
// since the last start exceeds the drawn interval; the unsigned difference stays right when the
// clock wraps round to 0.
void VideoSlotVelloran::UpdateSparkles() {
    const uint32_t now = timeGetTime();
    // Every position in use stops a new sparkle: the list never holds two on one position.
    if (sparkleCount_ < T::SparklePositions && static_cast<int32_t>(sparkles_.size()) < T::SparklePositions &&
        now - lastSparkleMs_ > sparkleIntervalMs_) {
        AddSparkle();
        lastSparkleMs_ = now;
        sparkleIntervalMs_ = RandomUInt32() % 1000u;
    }
    for (size_t i = 0; i < sparkles_.size(); ++i) {
        ReelPlateSparkle& s = sparkles_[i];
        if (s.movie && s.movie->IsPlaying()) {
            s.movie->Update();
        } else {
            RemoveFinishedSparkle();
            break; // the list has changed; the rest play on next frame
        }
    }
}

// Erases the first active sparkle that is no longer playing, counting one without a movie as
// finished. It returns straight after the erase, because the iterator is no longer valid then.
void VideoSlotVelloran::RemoveFinishedSparkle() {
    for (auto it = sparkles_.begin(); it != sparkles_.end(); ++it) {
        if (!it->active || (it->movie && it->movie->IsPlaying())) continue;
        sparkles_.erase(it);
        sparkleCount_ = std::max(sparkleCount_ - 1, 0);
        return;
    }
}

// The position is used as an index without a check here; AddSparkle draws it below
// SparklePositions.
void VideoSlotVelloran::DrawSparkles() {
    for (const ReelPlateSparkle& s : sparkles_)
        if (s.movie)
            s.movie->DrawAtPoint(
                VarnixPoint{T::SparklePoints[s.position][0] / 1024.0f, T::SparklePoints[s.position][1] / 768.0f});
}

// --- drawing -------------------------------------------------------------------------------------------------------

void VideoSlotVelloran::UpdateReelScreen() {
    // All carpet movies are advanced, shown or not, before the images that show them.
    // UpdateInGameBonusScreen depends on this: without it the fly-ins would not reach their end
    // and the carpets would not land.
    for (auto& carpet : carpetMovies_)
        for (auto& movie : carpet)
            if (movie) movie->Update();
    for (FlyingCarpet& carpet : carpets_)
        carpet.image.Update();
    UpdateSparkles();
}

void VideoSlotVelloran::DrawReelOverlay() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!reelsFrameImage_.empty())
            draw->DrawImage(reelsFrameImage_, T::ReelsFrameX / 1024.0f, T::ReelsFrameY / 768.0f);
    // On the carpets' own screen DrawForeground draws them, above the sparkles; without this
    // return they would be drawn twice.
    if (screen_ == ScreenInGameBonus) return;
    for (FlyingCarpet& carpet : carpets_)
        carpet.image.Draw();
}

void VideoSlotVelloran::DrawPanels(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        if (!spinsPanelImage_.empty())
            draw->DrawImage(spinsPanelImage_, T::SpinsPanelImageX / 1024.0f, T::PanelImageY / 768.0f, &options);
        if (!multiplierPanelImage_.empty())
            draw->DrawImage(multiplierPanelImage_, T::MultiplierPanelImageX / 1024.0f, T::PanelImageY / 768.0f,
                            &options);
    }
    if (spinsText_) {
        // The texts are set again at every drawing, so spins or a multiplier raised by
        // ApplyLampAward show up in the next frame. With 7 spins left and a multiplier of 3 the
        // panels read "7" and "3:".
        spinsText_->SetText(std::to_string(freeSpinsLeft_));
        spinsText_->Draw(&options);
    }
    if (multiplierText_) {
        multiplierText_->SetText(std::to_string(freeSpinMultiplier_) + ":");
        multiplierText_->Draw(&options);
    }
}

void VideoSlotVelloran::DrawExtraAnimations() {
    SpriteAnimation& logo = animations_[SymbolCount];
    // Drawing the logo also advances its movie, so each branch below calls this once a frame. A
    // logo without frames is left out.
    auto drawLogo = [this, &logo]() {
        if (logo.GetFrameCount() <= 0) return;
        logo.Update();
        logo.DrawAtPoint(layout_.extraAnimationPoints[0]);
    };
    // Rises from 0 to 1 with the time spent in the current state and then stays at 1. The panels
    // fade in by it when the free spins are triggered and out by its complement when they have
    // ended: at 0.25 they are drawn with alpha 0.25 and 0.75.
    const float fade = std::clamp(T::PanelFadePerMs * static_cast<float>(GetTimeInState()), 0.0f, 1.0f);
    if (phase_ == PhaseFreeSpinsTriggered) {
        drawLogo();
        DrawPanels(fade);
    } else if (phase_ == PhaseFreeSpinsEnded) {
        DrawPanels(1.0f - fade);
        drawLogo();
    } else if (inFreeSpins_) {
        drawLogo();
        DrawPanels(1.0f);
    } else {
        VideoSlotMachine::DrawExtraAnimations();
    }
}

// The order of the calls is the order of the layers, from the bottom up: sparkles, the carpets if
// their screen is on, dust, the directions pop-up and the lamp pop-up.
void VideoSlotVelloran::DrawForeground() {
    DrawSparkles();
    if (screen_ == ScreenInGameBonus)
        for (FlyingCarpet& carpet : carpets_)
            carpet.image.Draw();
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        for (int row = 0; row < T::CellRows; ++row) {
            VarnixBinkVideo* dust = dustMovies_[reel * T::CellRows + row].get();
            if (!dust || !dust->IsPlaying()) continue;
            // Dust is advanced here and not in UpdateReelScreen, so it moves on with each drawing.
            // A movie that has ended is skipped and stays unseen until PlayReelStopSound starts it
            // again.
            dust->Update();
            dust->DrawAtPoint(CellCentre(reel, row));
        }
    }
    directionsPopUp_.Draw();
    // On the carpets' screen the lamp pop-up comes last, over everything of the reels.
    if (screen_ == ScreenInGameBonus) lampPopUp_.Draw();
}
