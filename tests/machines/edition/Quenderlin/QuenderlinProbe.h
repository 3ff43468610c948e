#pragma once
// The Quenderlin machine with the hands a test needs: reels and cells set directly, windsocks set by
// hand, the bet and lines, the developer's options and the engine's phase.
#include "machines/edition/Quenderlin/VideoSlotQuenderlin.h"

#include "engine/VarnixByteMap.h"
#include "engine/VarnixImage.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <functional>

class QuenderlinProbe : public VideoSlotQuenderlin {
public:
    using VideoSlotQuenderlin::VideoSlotQuenderlin;

    // Puts the reels at rest with these strip indexes in row 1, without a spin.
    void ShowStops(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, (stops[static_cast<size_t>(r)] + 127) % 128);
    }
    // Sets the three visible rows of every reel (rows[reel][row - 1]).
    void SetWindow(const std::array<std::array<int, 3>, 5>& rows) {
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                liveReels_[r].cells[row].symbol = rows[static_cast<size_t>(r)][static_cast<size_t>(row - 1)];
    }
    int Cell(int reel, int row) const { return liveReels_[reel].cells[row].symbol; }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetDeveloperMode(bool on) { developerMode_ = on ? 1 : 0; }
    void SetInsta(bool on) { instaSpin_ = on ? 1 : 0; }
    // Windsock k (0..2): direction 0 right, 1 left; gust 0 or 1.
    void SetWindsock(int k, int direction, int gust) {
        windsocks_[k].direction = direction;
        windsocks_[k].gust = static_cast<uint8_t>(gust);
    }
    int64_t RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
        return SumWins();
    }
    const std::vector<WinRecord>& Wins() const { return wins_; }
    int64_t BonusTotal() const { return bonusGameTotal_; }
    int32_t Phase() const { return phase_; }
    void ReelsStopped() { OnReelsStopped(); }
    void AwardPopUp(int second, int type, int chute) { ShowJumperAward(0.5f, 0.5f, second, type, chute); }
    void SetStage(int32_t stage) { featureStage_ = stage; }
    // The pick's colour map as the stand-in paints it: black, each plane's 140-pixel square round its
    // pick point in its key colour.
    void PaintColourMap() {
        VarnixImage image(1024, 768, VarnixPixelFormat::RGBA8);
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x)
                image.SetPixel(x, y, {0, 0, 0, 255});
        for (int i = 0; i < VideoSlotQuenderlinTables::PlaneCount; ++i) {
            const int cx = static_cast<int>(VideoSlotQuenderlinTables::PlanePickPoints[i][0]);
            const int cy = static_cast<int>(VideoSlotQuenderlinTables::PlanePickPoints[i][1]);
            const uint8_t* key = VideoSlotQuenderlinTables::PlaneKeyColours[i];
            for (int y = cy - 70; y < cy + 70; ++y)
                for (int x = cx - 70; x < cx + 70; ++x)
                    image.SetPixel(x, y, {key[0], key[1], key[2], 255});
        }
        colourMap_ = std::make_unique<VarnixByteMap>();
        colourMap_->SetFromImage(image, true);
    }
    void MoveMouse(float x, float y) {
        GUIEvent e;
        e.eventCode = GUIEventMouseMoved;
        e.x = x;
        e.y = y;
        OnBonusInput(e);
    }
    void ClickAt(float x, float y) {
        GUIEvent e;
        e.eventCode = GUIEventLeftReleased;
        e.x = x;
        e.y = y;
        OnBonusInput(e);
    }
};

// What the Quenderlin tests share besides the probe: running frames until something is done.
namespace QuenderlinTesting {

inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

} // namespace QuenderlinTesting
