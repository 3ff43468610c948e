#pragma once
// The Lurmont machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the developer outcomes' own table, the race and the scroll pick opened as the
// engine opens them, their draws set, the pointer put on a chariot, a slot or a scroll, and the left
// button as the bonus input handlers pass it.
#include "app/PlayerRecord.h"
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <algorithm>

class LurmontProbe : public FiveReelVideoProbe<VideoSlotLurmont> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotLurmont::SetPhase;

    // The machine's own developer-outcome table, past the probe's landing hands.
    int TableStop(int reel) { return VideoSlotLurmont::GetForcedStop(reel); }
    void StartSpinHook() { OnSpinStarted(); }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    void SetFeatureStopSoundCount(int n) { featureStopSoundCount_ = n; }
    int FeatureStopSoundCount() const { return featureStopSoundCount_; }
    void ReelsStopped() { OnReelsStopped(); }
    bool TopJackpot() { return IsTopJackpotWin(); }
    void AddWinRecord(const WinRecord& win) { AddWin(win); }
    int64_t InGameTotal() const { return inGameBonusTotal_; }
    void SetInGameTotal(int64_t credits) { inGameBonusTotal_ = credits; }
    uint32_t StateTimer() const { return stateTimer_; }
    int32_t Screen() const { return screen_; }

    // The race as the engine opens it once its trigger has shown.
    void EnterRace() { EnterBonusGameNow(); }
    // The scroll pick as the engine opens it once its trigger has shown.
    void EnterScrollPick() {
        SetPhase(featurePhases_.inGameBonus);
        screen_ = ScreenInGameBonus;
        EnableGroup(inGameBonusInput_.get(), true);
        ClearWins();
        StartInGameBonus();
    }
    void SetBonusState(int32_t state) { bonusState_ = state; }
    void SetPlace(int racer, int place) { racers_[racer].place = place; }
    void SetDrift(int racer, float drift) { racers_[racer].drift = drift; }
    void SetMultipliers(int a, int b, int c) {
        multipliers_[0] = a;
        multipliers_[1] = b;
        multipliers_[2] = c;
    }
    void SetPlacePrize(int place, int credits) { placePrizes_[place] = credits; }
    void SetScroll(int reel, int value, bool paysCredits) {
        scrollValues_[reel] = value;
        scrollPaysCredits_[reel] = paysCredits ? 1 : 0;
    }
    void UpdateRace() { UpdateBonusGameScreen(); }
    void UpdateScrolls() { UpdateInGameBonusScreen(); }
    void Release() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void PointAtRect(const float (&r)[4]) { SetMousePosition((r[0] + r[2] / 2) / 1024.0f, (r[1] + r[3] / 2) / 768.0f); }
    void PointAtChariot(int racer) { PointAtRect(VideoSlotLurmontTables::ChariotPickRects[racer]); }
    void PointAtSlot(int slot) { PointAtRect(VideoSlotLurmontTables::MultiplierSlotRects[slot]); }
    void PointAtCell(int reel, int row) {
        VarnixRect rect{};
        GetCellRect(rect, reel, row);
        SetMousePosition(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    void PointAway() { SetMousePosition(0.001f, 0.999f); }

    // What the loading made.
    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    VarnixInputListener* InGameInput() const { return inGameBonusInput_.get(); }
    VarnixTextArea* PrizeText(int place) const { return prizeTexts_[place].get(); }
    VarnixTextArea* ScrollText(int reel, int row) const { return scrollTexts_[reel][row].get(); }
    VarnixTextArea* RaceWinText() const { return raceWinText_.get(); }
    const SpriteAnimation& Animation(int symbol) const { return animations_[symbol]; }
    bool HasRunUps() const { return archRunUpVideo_ && parthRunUpVideo_; }
    bool HasFonts() const { return whiteFont_ && greyFont_ && placeFont_; }
};

// Frames until the bonus reaches `state`, at most `limit` of them.
inline bool FramesUntil(HeadlessMachineDriver& driver, LurmontProbe& m, int state, int limit = 3000) {
    for (int i = 0; i < limit && m.GetBonusState() != state; ++i)
        driver.Frame();
    return m.GetBonusState() == state;
}
