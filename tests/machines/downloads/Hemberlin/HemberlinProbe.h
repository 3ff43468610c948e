#pragma once
// The Hemberlin machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, a reel's stop as the engine makes it, the carpet set, the photo bonus opened as the
// engine opens it, its hidden celebrities and ranks set, the pointer put on its places and buttons,
// the left button as the bonus panel passes it, and every fade of the round finished at once.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <string>

class HemberlinProbe : public FiveReelVideoProbe<VideoSlotHemberlin> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotHemberlin::PlayVoice;
    using VideoSlotHemberlin::SetPhase;

    // The machine's own developer-outcome table, past the probe's landing hands.
    int TableStop(int reel) { return VideoSlotHemberlin::GetForcedStop(reel); }
    // A spin's start as the engine makes it (no reels moved; the engine's StartSpin is left alone).
    void BeginSpin() { OnSpinStarted(); }
    // A reel stops as the engine stops it: its landing, then its sounds and effects.
    void StopReel(int reel) {
        reelDueToStop_ = reel;
        OnReelStopped(reel);
        PlayReelStopSound(reel);
    }
    // Every reel stops in turn.
    void StopAllReels() {
        for (int r = 0; r < 5; ++r)
            StopReel(r);
    }
    bool Triggers() { return CheckBonusGameTrigger(); }
    void ClearOwnSounds() {
        ownSoundsPlayed_.Clear();
        voicesPlayed_.Clear();
    }
    void SetCarpet(int spinsLeft, int row) {
        carpetSpinsLeft_ = spinsLeft;
        carpetRow_ = row;
    }
    // This spin's carpet symbol counted already (as after a landed spin's reel 5).
    void MarkCarpetApplied() { carpetApplied_ = true; }
    void AgeAwardTexts(uint32_t ms) {
        for (auto& text : awardTexts_)
            text->startTime -= ms;
    }
    // The flash sounds as the sound library reports them.
    void SetFlashPlaying(int flash, bool playing) {
        if (playing)
            ownSamples_[SampleCarpetFlashFirst + flash]->Play(100);
        else
            ownSamples_[SampleCarpetFlashFirst + flash]->Stop();
    }

    // The bonus as the engine opens it once its trigger has shown.
    void EnterBonus() { EnterBonusGameNow(); }
    void SetState(int32_t state) { bonusState_ = state; }
    void SetRanks(int lornette, int zirra, int dorv, int tulvic) {
        ranks_[0] = lornette;
        ranks_[1] = zirra;
        ranks_[2] = dorv;
        ranks_[3] = tulvic;
    }
    void SetLocation(int location, int celebrity, int level) {
        locationCelebrity_[location] = celebrity;
        locationLevel_[location] = level;
    }
    void SetTip(int location, int celebrity, int level) {
        tipLocation_ = location;
        tipCelebrity_ = celebrity;
        tipLevel_ = level;
    }
    void Place() { PlaceCelebrities(); }
    void Shuffle() { ShuffleCelebrityRanks(); }
    void UpdateBonus() { UpdateBonusGameScreen(); }
    void UpdateTrigger() { UpdateBonusGameTriggered(); }
    void Release() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void Press() {
        GUIEvent event;
        event.eventCode = GUIEventLeftPressed;
        OnBonusInput(event);
    }
    void PointAtRect(const float (&r)[4]) { SetMousePosition((r[0] + r[2] / 2) / 1024.0f, (r[1] + r[3] / 2) / 768.0f); }
    void PointAtLocation(int location) { PointAtRect(VideoSlotHemberlinTables::LocationRects[location]); }
    void PointAtYes() { PointAtRect(VideoSlotHemberlinTables::TipYesRect); }
    void PointAtNo() { PointAtRect(VideoSlotHemberlinTables::TipNoRect); }
    void PointAway() { SetMousePosition(1000.0f / 1024.0f, 20.0f / 768.0f); }

    // Every sprite of the round at the end of its fade (the clock moved on past the longest one), then
    // the step timer far enough back for any wait.
    void FinishFades(HeadlessMachineDriver&) {
        Platform::AdvanceTestClock(3000);
        UpdateBonusGameScreen();
    }
    // A click as the player makes it once the screen has settled: the fades finished, then the
    // release over whatever the pointer is on.
    void SettleAndClick(HeadlessMachineDriver& driver) {
        FinishFades(driver);
        Release();
    }
    // The photo developed and rated (the waits of the photo step passed).
    void DevelopPhoto(HeadlessMachineDriver& driver) {
        for (int i = 0; i < 6 && (developing_ || ratingPending_); ++i)
            FinishFades(driver);
    }

    std::string CelebrityImage() const { return celebritySprite_.GetTextureName(); }
    std::string PhotoImage() const { return photoSprite_.GetTextureName(); }
    float ExposureAlpha(int exposure) const { return exposureSprites_[exposure].GetAlpha(); }

    // What the loading made.
    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    bool HasFonts() const { return smallFont_ && largeFont_; }
    bool HasMovies() const {
        for (const auto& movie : flashMovies_)
            if (!movie) return false;
        for (const auto& movie : landingMovies_)
            if (!movie) return false;
        return transitionMovie_ && tipMovie_ && carpetMovie_ && starsMovie_;
    }
    const VarnixBinkVideo* FlashMovie(int reel, int row) const { return flashMovies_[reel * 6 + row].get(); }
    const VarnixBinkVideo* LandingMovie(int reel, int row) const { return landingMovies_[reel * 6 + row].get(); }
    const SpriteAnimation& Animation(int symbol) const { return animations_[symbol]; }

    // What the screens draw with: the blink, the three text areas of the round, the movies.
    bool BlinkOn() const { return blink_; }
    const VarnixTextArea* RoundTotalText() const { return roundTotalText_.get(); }
    const VarnixTextArea* FinalTotalText() const { return finalTotalText_.get(); }
    const VarnixTextArea* PhotoAwardText() const { return photoAwardText_.get(); }
    const VarnixBinkVideo* TransitionMovie() const { return transitionMovie_.get(); }
    const VarnixBinkVideo* TipMovie() const { return tipMovie_.get(); }
    const VarnixBinkVideo* CarpetMovie() const { return carpetMovie_.get(); }
    const VarnixBinkVideo* StarsMovie() const { return starsMovie_.get(); }
};

namespace HemberlinTesting {

namespace T = VideoSlotHemberlinTables;
using H = VideoSlotHemberlin;
// The machine's sound folder as its sound names start.
const std::string Sounds = "../../Slots/Downloads/Downloads10/Hemberlin/Sounds/";
constexpr int Blackmail = T::SymbolBlackmail, B = T::SymbolBonus, Disguise = T::SymbolDisguise, F1 = T::SymbolFemale1,
              F2 = T::SymbolFemale2, Logo = T::SymbolLogo, Mag = T::SymbolMagazine, M1 = T::SymbolMale1,
              M2 = T::SymbolMale2, Map = T::SymbolMap, RC = T::SymbolRedCarpet, S = T::SymbolScatter,
              W = T::SymbolWild;

// A window that pays nothing and starts nothing (no celebrity, no Bonus, no carpet, no scatter).
const HemberlinProbe::Window Quiet = {{{Blackmail, Logo, Map, Blackmail, Logo},
                                       {Map, Disguise, Mag, Mag, Map},
                                       {Logo, Blackmail, Disguise, Logo, Disguise}}};

} // namespace HemberlinTesting
