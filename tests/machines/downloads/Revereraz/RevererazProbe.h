#pragma once
// The Revereraz machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the haunted stops redrawn or set, the ghosts started and stepped, the haunted-house
// bonus opened as the engine opens it, its clocks moved back, the pointer put on its windows and
// objects and the left button as the bonus panel passes it.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class RevererazProbe : public FiveReelVideoProbe<VideoSlotRevereraz> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotRevereraz::SetPhase;

    int TableStop(int reel) { return VideoSlotRevereraz::GetForcedStop(reel); }
    void ReloadStrips() { LoadReelStrips(); }
    static void SetHaunted(int reel, int stop, bool on) { hauntedStops_[reel][stop] = on ? 1 : 0; }
    static void ClearHaunted() {
        for (auto& reel : hauntedStops_)
            for (auto& stop : reel)
                stop = 0;
    }
    bool FreeSpinsTrigger() { return CheckFreeSpinsTrigger(); }
    bool BonusTrigger() { return CheckBonusGameTrigger(); }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    int32_t ReelTop(int reel) const { return liveReels_[reel].stop; }

    // The ghosts as the engine starts them after a free spin.
    void EnterGhosts() { EnterInGameBonus(); }
    void UpdateGhosts() { UpdateInGameBonusScreen(); }
    void SetGhostWild(int reel, int row) { ghostWildCells_[reel * 3 + row] = 1; }
    int32_t Screen() const { return screen_; }

    // The bonus.
    void UpdateBonus() { UpdateBonusGameScreen(); }
    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    bool HasFontsAndTexts() const {
        return fontLarge_ && fontLargeBW_ && fontSmall_ && fontSmallBW_ && windowTexts_[8] && bonusWinText_ &&
               prizeText_ && totalText_;
    }
    void SetPendingWinCredits(int64_t credits) { pendingWin_ = credits; }
    void Stinger() { PlayWinStinger(); }
    const CreditCounterState& Counter() const { return creditCounter_; }
    void SetFeatureState(int32_t state) { machineState_ = state; }
    void SetFloor(int floor) { houseFloor_ = floor; }
    void SetPicksLeft(int picks) { picksLeft_ = picks; }
    // Every clock of the bonus `ms` in the past.
    void Age(uint32_t ms) {
        stageTime_ -= ms;
        prizeTime_ -= ms;
        reactionStart_ -= ms;
        teenFrameTime_ -= ms;
        meterStart_ -= ms;
    }
    void Release() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        HandleBonusClick(event);
    }
    void Press() {
        GUIEvent event;
        event.eventCode = GUIEventLeftPressed;
        HandleBonusClick(event);
    }
    static void PointAtPixels(float x, float y) { SetMousePosition(x / 1024.0f, y / 768.0f); }
    void PointAtWindow(int w) {
        const float* r = VideoSlotRevererazTables::WindowRects[w];
        PointAtPixels(r[0] + r[2] / 2, r[1] + r[3] / 2);
    }
    void PointAtObject(int floor, int object) {
        const float* r = VideoSlotRevererazTables::ObjectRects[floor][object];
        PointAtPixels(r[0] + r[2] / 2, r[1] + r[3] / 2);
    }
    void ClickWindow(int w) {
        PointAtWindow(w);
        Release();
    }
    void ClickObject(int object) {
        PointAtObject(houseFloor_, object);
        Release();
    }
};

namespace RevererazTesting {

namespace T = VideoSlotRevererazTables;

constexpr int Wc = T::SymbolWheelchair;
constexpr int St = T::SymbolStatue;
constexpr int Fr = T::SymbolFrame;
constexpr int Ga = T::SymbolGargoyle;
constexpr int Ha = T::SymbolHallway;
constexpr int Ca = T::SymbolCandles;
constexpr int Lo = T::SymbolLogo;
constexpr int Ra = T::SymbolRat;
constexpr int Gr = T::SymbolGravestone;
constexpr int Bo = T::SymbolBonus;
constexpr int Sc = T::SymbolScatter;
constexpr int W = T::SymbolWild;

// A window that pays nothing and starts nothing: reel 1 shows none of reel 2's symbols.
const RevererazProbe::Window Quiet = {{{St, Ha, St, Ha, St}, {Fr, Ca, Fr, Ca, Fr}, {Ga, Ra, Ga, Ra, Ga}}};

// Frames until `done` holds (at most `frames` of them); whether it came.
template <typename Done> bool FramesUntil(HeadlessMachineDriver& driver, Done done, int frames = 20000) {
    for (int i = 0; i < frames && !done(); ++i)
        driver.Frame();
    return done();
}

inline std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(T::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(T::GameId, driver.PlayerId(), record.data(), T::StatsRecordSize, dream),
              T::StatsRecordSize);
    return record;
}

inline int CountLines(const HeadlessMachineDriver& driver, const std::string& text) {
    int n = 0;
    for (const std::string& line : driver.LogLines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

} // namespace RevererazTesting

namespace RevererazTesting {

// The scare's base by reaction level, typed from the prize table.
constexpr int64_t HandScareBase[5] = {1, 2, 5, 6, 7};

// The multiplier of one draw: 1 below 90, 2 below 96, 4 for 99, else 3.
inline int HandMultiplier(uint32_t draw) {
    const uint32_t r = draw % 100;
    return r < 90 ? 1 : r < 96 ? 2 : r == 99 ? 4 : 3;
}

// The prize of a scare whose reaction starts now, from a generator of the test's own that stands where
// the machine's does: the roll, the 21 multipliers (floor by floor, objects 0 to 6) and the reaction
// sound's take. `level` was drawn at the pick.
inline int64_t HandScare(std::mt19937& g, int level, int floor, int object, int64_t totalBet) {
    const int64_t roll = g() % 3;
    int multiplier = 1;
    for (int f = 0; f < 3; ++f)
        for (int o = 0; o < 7; ++o) {
            const int m = HandMultiplier(g());
            if (f == floor && o == object) multiplier = m;
        }
    g(); // the reaction sound's take
    return (roll + HandScareBase[level]) * totalBet * multiplier;
}

// Picks made at once on the floor's first object: each its level, then its scare.
inline int64_t HandPicksOnObject0(std::mt19937& g, int picks, int floor, int64_t totalBet) {
    int64_t won = 0;
    for (int p = 0; p < picks; ++p) {
        const int level = static_cast<int>(g() % 5);
        won += HandScare(g, level, floor, 0, totalBet);
    }
    return won;
}

} // namespace RevererazTesting
