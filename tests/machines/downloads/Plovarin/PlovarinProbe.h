#pragma once
// The Plovarin machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the reel-stop chimes, the bonus opened as the engine opens it, its state and counters
// set, a click on a difference or a point of the 800 x 600 screen as the bonus panel passes it, the
// clock of the bonus run frame by frame, and the pictures the round loaded.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Plovarin/VideoSlotPlovarin.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"

#include <string>
#include <vector>

class PlovarinProbe : public FiveReelVideoProbe<VideoSlotPlovarin> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotPlovarin::SetPhase;

    // The machine's own developer-outcome table, past the probe's landing hands.
    int TableStop(int reel) { return VideoSlotPlovarin::GetForcedStop(reel); }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    bool Triggers() { return CheckBonusGameTrigger(); }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }

    // The bonus as the engine opens it once its trigger has shown.
    void EnterBonus() { EnterBonusGameNow(); }
    void SetState(int32_t state) { machineState_ = state; }
    void SetPicksLeft(int picks) { picksLeft_ = picks; }
    void SetRoundIndex(int round) { roundIndex_ = round; }
    void UpdateBonus() { UpdateBonusGameScreen(); }
    // One frame of the bonus `ms` later.
    void Tick(uint32_t ms = 16) {
        Platform::AdvanceTestClock(ms);
        UpdateBonusGameScreen();
    }
    // Frames until the state changes or `ms` have passed.
    void RunFor(uint32_t ms, uint32_t step = 16) {
        for (uint32_t t = 0; t < ms; t += step)
            Tick(step);
    }
    void Release(const std::string& control = VideoSlotPlovarin::BonusInputName) {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        event.controlName = control;
        OnBonusInput(event);
    }
    // A click at pixels of the 800 x 600 bonus screen.
    void ClickAt(float x, float y) {
        SetMousePosition(x / 800.0f, y / 600.0f);
        Release();
    }
    // A click on the centre of difference k of the round's picture, on the left (0) or right (1) copy.
    void ClickDifference(int k, int side = 1) {
        const int e = 10 * pictureIndex_ + k;
        const float(&origin)[2] =
            side == 0 ? VideoSlotPlovarinTables::LeftPictureOrigin : VideoSlotPlovarinTables::RightPictureOrigin;
        ClickAt(origin[0] + VideoSlotPlovarinTables::DifferenceRects[e][0] +
                    VideoSlotPlovarinTables::DifferenceRects[e][2] / 2,
                origin[1] + VideoSlotPlovarinTables::DifferenceRects[e][1] +
                    VideoSlotPlovarinTables::DifferenceRects[e][3] / 2);
    }
    int AdvanceDifference() const {
        for (int k = 0; k < 10; ++k)
            if (advanceDifference_[k]) return k;
        return -1;
    }
    // The active differences that are not the advance difference, in order.
    std::vector<int> PlainDifferences() const {
        std::vector<int> plain;
        for (int k = 0; k < 10; ++k)
            if (activeDifferences_[k] && !advanceDifference_[k]) plain.push_back(k);
        return plain;
    }
    // An inactive difference of the round's picture.
    int InactiveDifference() const {
        for (int k = 0; k < 10; ++k)
            if (!activeDifferences_[k]) return k;
        return -1;
    }
    // The round played on `picture` with these differences active and `advance` the advance one.
    void SetPicture(int picture, const std::vector<int>& active, int advance) {
        pictureIndex_ = picture;
        for (int k = 0; k < 10; ++k)
            activeDifferences_[k] = foundDifferences_[k] = advanceDifference_[k] = false;
        for (int k : active)
            activeDifferences_[k] = true;
        advanceDifference_[advance] = true;
    }
    float FoundRightX(int n) const { return foundMarksRight_[n][0]; }
    const std::vector<std::string>& RoundPictureFiles() const { return roundPictureFiles_; }
    float MissX(int n) const { return missMarkPositions_[n][0]; }
    float FoundLeftX(int n) const { return foundMarksLeft_[n][0]; }
    // The labels in the air, all at once at their end (as if their flights were done).
    bool AnyLabelBusy() const {
        for (const auto& label : prizeLabels_)
            if (!label.idle) return true;
        return false;
    }
    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    VarnixTextArea* WinText() const { return bonusWinText_.get(); }
};

namespace PlovarinTesting {

namespace T = VideoSlotPlovarinTables;

// A window that pays nothing and starts nothing.
const PlovarinProbe::Window Quiet = {{{T::SymbolAce, T::SymbolJack, T::SymbolQueen, T::SymbolMask, T::SymbolKing},
                                      {T::SymbolJack, T::SymbolMascot, T::SymbolKing, T::SymbolAce, T::SymbolQueen},
                                      {T::SymbolQueen, T::SymbolAce, T::SymbolMascot, T::SymbolJack, T::SymbolMask}}};

} // namespace PlovarinTesting
