#pragma once
// The Errisketh machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the triggers asked, the rampage started as the engine starts it, the locker bonus
// opened as the engine opens it with its deal set by hand, the pointer put on a locker, and the left
// button as the locker panel passes it.
#include "engine/GUIEvent.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <string>

class ErriskethProbe : public FiveReelVideoProbe<VideoSlotErrisketh> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotErrisketh::SetPhase;

    int TableStop(int reel) { return VideoSlotErrisketh::GetForcedStop(reel); }
    bool TriggersBonus() { return CheckBonusGameTrigger(); }
    bool TriggersRampage() { return CheckInGameBonusTrigger(); }
    void BeginSpin() { OnSpinStarted(); }
    // A reel's stop voice as the engine asks for it.
    void StopReel(int reel) {
        reelDueToStop_ = reel;
        PlayReelStopSound(reel);
    }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    const PlayedSoundLog<std::string>& OwnSoundLog() const { return ownSoundsPlayed_; }
    void SetFeatureStopSounds(int n) { featureStopSoundCount_ = n; }

    // The rampage on screen 2 as the engine opens it (no trigger display).
    void OpenRampage() {
        SetPhase(featurePhases_.inGameBonus);
        screen_ = ScreenInGameBonus;
        StartInGameBonus();
    }
    void UpdateRampage() { UpdateInGameBonusScreen(); }
    // The landing cell of the nerd waiting at (reel, row), set by hand after the draw.
    void SetLanding(int reel, int row, int targetReel, int targetRow) {
        nerdCells_[reel][row].targetReel = targetReel;
        nerdCells_[reel][row].targetRow = targetRow;
    }
    void FinishAtOnce() { FinishRampageAtOnce(); }

    // The locker bonus with its contents and base values (total bets) set by hand after the deal.
    void SetDeal(const std::array<int, 10>& contents, const std::array<int, 10>& totalBets) {
        for (int i = 0; i < 10; ++i) {
            lockerContents_[i] = contents[static_cast<size_t>(i)];
            lockerValues_[i] = totalBets[static_cast<size_t>(i)] * betPerLine_ * linesPlayed_;
        }
    }
    void SetState(int32_t state) { featureState_ = state; }
    void UpdateBonus() { UpdateBonusGameScreen(); }
    void Release() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnLockerInput(event);
    }
    void Press() {
        GUIEvent event;
        event.eventCode = GUIEventLeftPressed;
        OnLockerInput(event);
    }
    void PointAtLocker(int locker) {
        const float(&r)[4] = VideoSlotErriskethTables::LockerRects[locker];
        SetMousePosition((r[0] + r[2] / 2) / 1024.0f, (r[1] + r[3] / 2) / 768.0f);
    }
    void PointAway() { SetMousePosition(500.0f / 1024.0f, 20.0f / 768.0f); }
    // Frames with the clock moving on until the bonus reaches `state` (or the frames run out).
    bool RunBonusUntil(int32_t state, int frames = 2000) {
        for (int i = 0; i < frames && featureState_ != state; ++i) {
            Platform::AdvanceTestClock(20);
            UpdateBonusGameScreen();
        }
        return featureState_ == state;
    }
    // A click on a locker and its door played open (back to picking, or on to the reveal).
    void PickLocker(int locker) {
        PointAtLocker(locker);
        Release();
        for (int i = 0; i < 2000 && featureState_ == LockerOpening; ++i) {
            Platform::AdvanceTestClock(20);
            UpdateBonusGameScreen();
        }
        PointAway();
    }
    bool IsBonusAwardedNow() const { return IsBonusAwarded(); }
    // A nerd's reel-stop voice with Errisketh (nerd 0..3, voice from 0) started as the sound library
    // plays it.
    void StartInGameVoice(int nerd, int voice) {
        if (VarnixSample* s = nerdInGameTriggerSounds_[nerd][voice].sample.get()) s->Play(100);
    }
    void StopInGameVoice(int nerd, int voice) {
        if (VarnixSample* s = nerdInGameTriggerSounds_[nerd][voice].sample.get()) s->Stop();
    }
    bool IsInGameVoicePlaying(int nerd, int voice) const { return IsOwnPlaying(nerdInGameTriggerSounds_[nerd][voice]); }
    int GrabFrame(int nerd) const { return nerdGrabVideos_[nerd] ? nerdGrabVideos_[nerd]->GetCurrentFrame() : -1; }
    float ValueScale(int locker) const { return lockerValueSprites_[locker].GetScale(); }
    // What the loading made.
    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    bool HasFonts() const { return bonusFont_ && bonusFontGrey_; }
    bool HasTexts() const {
        for (const auto& text : lockerValueTexts_)
            if (!text) return false;
        return bonusTotalText_ && endTotalText_ && endMultiplierText_ && endWinText_;
    }
    bool HasMovies() const {
        for (const auto& movie : nerdInLockerVideos_)
            if (!movie) return false;
        for (const auto& movie : nerdGrabVideos_)
            if (!movie) return false;
        return comeBackVideo_ && headBackVideo_ && leaveNerdVideo_ && leaveSymbolVideo_;
    }
    // The rampage's frames with the clock moving on until it is over (or the frames run out).
    bool RunRampage(int frames = 4000) {
        for (int i = 0; i < frames && screen_ == ScreenInGameBonus; ++i) {
            Platform::AdvanceTestClock(20);
            UpdateInGameBonusScreen();
        }
        return screen_ != ScreenInGameBonus;
    }
};

namespace ErriskethTesting {

namespace T = VideoSlotErriskethTables;
using E = VideoSlotErrisketh;
const std::string Sounds = "../../Slots/Downloads/Downloads10/Errisketh/Sounds/";
constexpr int Apple = T::SymbolApple, Bell = T::SymbolBell, Books = T::SymbolBooks, Bus = T::SymbolBus,
              Dodge = T::SymbolDodgeball, Lockers = T::SymbolLockers, Lunch = T::SymbolLunch, N1 = T::SymbolNerd1,
              N2 = T::SymbolNerd2, N3 = T::SymbolNerd3, N4 = T::SymbolNerd4, Principal = T::SymbolPrincipal,
              S = T::SymbolScatter, Sign = T::SymbolSign, Er = T::SymbolErrisketh, W = T::SymbolWild;

// A window that pays nothing and starts nothing.
const ErriskethProbe::Window Quiet = {{{Apple, Bell, Books, Bus, Dodge},
                                       {Sign, Principal, Apple, Bell, Books},
                                       {Bus, Dodge, Sign, Principal, Apple}}};

// A deal of the lockers set by hand: lockers 1, 3, 5 and 7 hold nerds 1 to 4, the others prize pictures;
// their values in total bets.
const std::array<int, 10> LockerContents = {4, 0, 5, 1, 6, 2, 7, 3, 8, 9};
const std::array<int, 10> LockerValues = {1, 6, 2, 8, 3, 10, 4, 15, 2, 1};

} // namespace ErriskethTesting
