// VideoSlotPantoric: the two on-reel features. The full-reel wild of the base game grows over reels 1
// and 5 frame by frame and then turns them wild; the gem throws of the free spins fly from marked
// cells to free ones, shatter and award a double wild, a free spin or a multiplier step. Both end in
// the engine's evaluation of the spin; leaving or the developer's insta-spin finishes them at once.
#include "machines/downloads/Pantoric/VideoSlotPantoric.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotPantoricTables;

// --- marking the free spins' stops -------------------------------------------------------------------------

void VideoSlotPantoric::MarkStops() {
    const uint32_t threshold = T::MarkThreshold[moneyWorld_ == DreamWorld ? 1 : 0];
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        int coolDown = 0;
        for (int stop = 0; stop < T::StripLength; ++stop) {
            markedStops_[reel][stop] = false;
            if (stop >= T::MarkedStopsDrawn) continue;
            if (coolDown > 0) {
                --coolDown;
                continue;
            }
            if ((RandomUInt32() & 127u) < threshold) {
                markedStops_[reel][stop] = true;
                coolDown = T::MarkCoolDown;
            }
        }
    }
}

void VideoSlotPantoric::StartSpin() {
    // The marks are drawn before the reels: the insta-spin lands them inside the engine's start.
    if (inFreeSpins_) MarkStops();
    Base::StartSpin();
}

void VideoSlotPantoric::LandNewSpinNow() {
    if (inFreeSpins_) MarkStops();
    Base::LandNewSpinNow();
}

// --- the in-game bonus -------------------------------------------------------------------------------------------

void VideoSlotPantoric::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    if (inGameBonusKind_ == InGameBonusFullReelWild) {
        inGameBonusStep_ = 2;
        wildFrame_ = 0;
        wildFrameTimer_ = now;
        DevLog("full-reel wild triggered: reel 1 row " + std::to_string(FindSymbolRow(0, T::SymbolSpecialWild)) +
               ", reel 5 row " + std::to_string(FindSymbolRow(4, T::SymbolSpecialWild)));
        if (Insta()) EndInGameBonusAtOnce();
        return;
    }
    inGameBonusStep_ = 3;
    SetUpGemThrows();
    DevLog("gem throw triggered: " + std::to_string(gemsThrown_) + " gems");
    if (Insta()) EndInGameBonusAtOnce();
}

void VideoSlotPantoric::EndInGameBonusAtOnce() {
    // What the feature decides is paid: the wild grown at once, or every gem thrown awarded.
    if (inGameBonusStep_ == 2) {
        PlaceFullReelWild();
        wildAwaitingPay_ = true;
    } else if (inGameBonusStep_ == 3) {
        AwardAllGemsNow();
        gemsAwaitingPay_ = true;
    }
    inGameBonusStep_ = 0;
    EndInGameBonusScreen();
}

void VideoSlotPantoric::PlaceFullReelWild() {
    wildShown_ = true;
    for (int reel : T::OuterReels)
        for (int row = 1; row <= T::RowCount; ++row)
            wildGrid_[reel][row] = true;
}

void VideoSlotPantoric::UpdateInGameBonusScreen() {
    // The insta-spin switched on while the feature runs: the rest at once, by the body leaving uses
    // (a gem throw played on frame by frame would draw its rests and strikes as well).
    if (Insta() && inGameBonusStep_ != 0) {
        EndInGameBonusAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    if (inGameBonusStep_ == 2) {
        // A frame step once more than 67 ms have passed since the last one (a slow frame rate
        // lengthens the growth, never skips a frame); the reels turn wild as it reaches frame 19.
        if (now - wildFrameTimer_ > T::WildFrameMs) {
            ++wildFrame_;
            wildFrameTimer_ = now;
        }
        if (wildFrame_ >= T::WildExpandedFrame) {
            PlaceFullReelWild();
            inGameBonusStep_ = 0;
            wildAwaitingPay_ = true;
            EndInGameBonusScreen();
        }
        return;
    }
    if (inGameBonusStep_ == 3) {
        int awarded = 0;
        for (const auto& reel : gems_)
            for (const PantoricGemThrow& gem : reel)
                awarded += gem.state == GemAwarded ? 1 : 0;
        if (awarded == gemsThrown_) {
            gemsDone_ = true;
            inGameBonusStep_ = 0;
            gemsAwaitingPay_ = true;
            EndInGameBonusScreen();
            return;
        }
        UpdateGemThrows();
    }
}

void VideoSlotPantoric::UpdateReelFeature() {
    // The grown wild keeps turning over both reels until the next spin.
    if (!wildShown_) return;
    const uint32_t now = timeGetTime();
    if (now - wildFrameTimer_ > T::WildFrameMs) {
        wildFrame_ = wildFrame_ >= T::WildFrameCount - 1 ? 0 : wildFrame_ + 1;
        wildFrameTimer_ = now;
    }
}

// --- the gem throws --------------------------------------------------------------------------------------------

void VideoSlotPantoric::ResetGemThrows() {
    const uint32_t now = timeGetTime();
    for (auto& reel : gems_)
        for (PantoricGemThrow& gem : reel) {
            gem = PantoricGemThrow();
            gem.gemFrameTimer = gem.strikerFrameTimer = gem.awardFrameTimer = gem.moveStart = now;
        }
}

void VideoSlotPantoric::SetUpGemThrows() {
    const uint32_t now = timeGetTime();
    ResetGemThrows();
    gemsThrown_ = 0;
    gemsDone_ = false;
    // A scatter or a marked cell is no target; nor is a cell another gem goes to.
    bool occupied[T::ReelCount][T::CellCount] = {};
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell < T::CellCount; ++cell)
            occupied[reel][cell] = liveReels_[reel].cells[cell].symbol == T::SymbolScatter || IsCellMarked(reel, cell);
    int32_t runningDelay = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            if (IsCellMarked(reel, row)) SetUpGemThrow(reel, row, occupied, runningDelay, now);
}

void VideoSlotPantoric::SetUpGemThrow(int reel, int cell, bool (&occupied)[T::ReelCount][T::CellCount],
                                      int32_t& runningDelay, uint32_t now) {
    PantoricGemThrow& gem = gems_[reel][cell];
    ++gemsThrown_;
    gem.state = GemWaiting;
    const uint32_t award = RandomUInt32() % 100;
    gem.award = award < T::DoubleWildBelow ? GemAwardDoubleWild
                : award < T::ExtraSpinBelow ? GemAwardExtraSpin
                                            : GemAwardMultiplier;
    gem.gemFrame = gem.strikerFrame = gem.awardFrame = 0;
    gem.gemFrameTimer = gem.strikerFrameTimer = gem.awardFrameTimer = now;
    if (reel < 2)
        gem.startX = T::GemStartLeft;
    else if (reel > 2)
        gem.startX = T::GemStartRight;
    else
        gem.startX = RandomUInt32() % 2 == 0 ? T::GemStartLeft : T::GemStartRight;
    // A free target: a scatter and a mark stand in at most one cell of each reel's window, so one
    // exists while fewer gems than 13 fly.
    int c = 0;
    int d = 1;
    for (int tries = 0; tries < 100000; ++tries) {
        c = static_cast<int>(RandomUInt32() % 5);
        d = static_cast<int>(RandomUInt32() % 3 + 1);
        if (!occupied[c][d]) break;
    }
    gem.targetReel = c;
    gem.targetRow = d;
    gem.currentX = gem.startX;
    gem.targetX = layout_.cellCentres[c][d].x;
    gem.targetY = layout_.cellCentres[c][d].y;
    gem.startY = gem.currentY = static_cast<float>(RandomFraction()) * T::GemStartYScale + T::GemStartYOffset;
    gem.moveStart = now;
    gem.flightMs = TravelTimeMs(gem.startX, gem.startY, gem.targetX, gem.targetY, T::GemSpeedPixelsPerSecond);
    occupied[c][d] = true;
    gem.delayMs = runningDelay + static_cast<int32_t>(RandomUInt32() % 5 + 2) * T::GemDelayStepMs;
    runningDelay = gem.delayMs;
}

void VideoSlotPantoric::ApplyGemAward(PantoricGemThrow& gem) {
    gem.state = GemAwarded;
    gem.gemFrame = 0;
    if (gem.targetReel < 0 || gem.targetRow < 0) return;
    wildGrid_[gem.targetReel][gem.targetRow] = true;
    switch (gem.award) {
    case GemAwardDoubleWild:
        doubleWildGrid_[gem.targetReel][gem.targetRow] = true;
        PlayOwn(SampleAddWild);
        break;
    case GemAwardExtraSpin:
        ++freeSpinsLeft_;
        PlayOwn(SampleAddFreeSpin);
        break;
    default:
        ++multiplier_;
        PlayOwn(SampleAddMultiplier);
        break;
    }
}

void VideoSlotPantoric::AwardAllGemsNow() {
    for (auto& reel : gems_)
        for (PantoricGemThrow& gem : reel)
            if (gem.state != GemIdle && gem.state != GemAwarded) {
                gem.currentX = gem.targetX;
                gem.currentY = gem.targetY;
                ApplyGemAward(gem);
            }
    gemsDone_ = true;
}

void VideoSlotPantoric::UpdateGemThrows() {
    const uint32_t now = timeGetTime();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (PantoricGemThrow& gem : gems_[reel])
            StepGemThrow(reel, gem, now);
}

namespace {

// Every 33 ms: true (and the timer restarted) once more than that has passed.
bool FrameDue(uint32_t& timer, uint32_t now) {
    if (now - timer <= T::GemFrameMs) return false;
    timer = now;
    return true;
}

float MoveAlong(float from, float to, uint32_t elapsed, int32_t duration) {
    if (duration <= 0) return to;
    return LerpClamped(from, to, elapsed, static_cast<uint32_t>(duration));
}

} // namespace

void VideoSlotPantoric::StepGemThrow(int reel, PantoricGemThrow& gem, uint32_t now) {
    auto turnGem = [&gem, now] {
        if (FrameDue(gem.gemFrameTimer, now)) gem.gemFrame = gem.gemFrame >= T::GemFrames - 1 ? 0 : gem.gemFrame + 1;
    };
    auto moveGem = [&gem, now] {
        gem.currentX = MoveAlong(gem.startX, gem.targetX, now - gem.moveStart, gem.flightMs);
        gem.currentY = MoveAlong(gem.startY, gem.targetY, now - gem.moveStart, gem.flightMs);
    };
    switch (gem.state) {
    case GemWaiting:
        if (now - gem.moveStart > static_cast<uint32_t>(gem.delayMs)) {
            gem.state = GemFlyingIn;
            PlayOwn(SampleFlyInFirst + reel);
            gem.gemFrameTimer = gem.moveStart = now;
        }
        break;
    case GemFlyingIn:
        if (gem.currentX == gem.targetX && gem.currentY == gem.targetY) {
            gem.state = GemResting;
            gem.delayMs = static_cast<int32_t>(RandomUInt32() % 5 + 2) * T::GemDelayStepMs;
            gem.moveStart = now;
        } else {
            turnGem();
            moveGem();
        }
        break;
    case GemResting:
        if (now - gem.moveStart > static_cast<uint32_t>(gem.delayMs)) {
            // The second gem that strikes it sets off from the side of the first.
            gem.state = GemStruck;
            float x = reel < 2 ? T::StrikerStartLeft : T::StrikerStartRight;
            if (reel == 2) x = RandomUInt32() % 2 == 0 ? T::StrikerStartLeft : T::StrikerStartRight;
            gem.startX = gem.currentX = x;
            gem.targetX = layout_.cellCentres[gem.targetReel][gem.targetRow].x;
            gem.startY = gem.currentY = static_cast<float>(RandomFraction());
            gem.targetY = layout_.cellCentres[gem.targetReel][gem.targetRow].y + T::GemDrawOffsetY;
            gem.moveStart = now;
            gem.flightMs = T::StrikerFlightMs;
            gem.strikerFrame = 0;
            gem.strikerFrameTimer = now;
        }
        turnGem();
        break;
    case GemStruck:
        if (gem.currentX == gem.targetX && gem.currentY == gem.targetY) {
            gem.state = GemShattering;
            PlayOwn(SampleExplodeFirst + reel);
            gem.gemFrame = gem.awardFrame = 0;
            gem.gemFrameTimer = gem.awardFrameTimer = now;
        } else {
            turnGem();
            if (FrameDue(gem.strikerFrameTimer, now)) gem.strikerFrame = std::min(gem.strikerFrame + 1, T::StrikerFrames - 1);
            moveGem();
        }
        break;
    case GemShattering:
        if (FrameDue(gem.awardFrameTimer, now))
            gem.awardFrame = gem.awardFrame >= T::AwardFrames - 1 ? 0 : gem.awardFrame + 1;
        if (FrameDue(gem.gemFrameTimer, now) && ++gem.gemFrame > T::ShatterFrames - 1) ApplyGemAward(gem);
        break;
    case GemAwarded:
        if (FrameDue(gem.awardFrameTimer, now))
            gem.awardFrame = gem.awardFrame >= T::AwardFrames - 1 ? 0 : gem.awardFrame + 1;
        break;
    default:
        break;
    }
}

// --- leaving and the free spins played at once -------------------------------------------------------------

void VideoSlotPantoric::CashOut(bool leaving) {
    settling_ = leaving;
    Base::CashOut(leaving);
    settling_ = false;
}

bool VideoSlotPantoric::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus) {
        EndInGameBonusAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}

void VideoSlotPantoric::EvaluateFreeSpinAtOnce() {
    // The free spin's marks in view throw their gems, awarded at once before its lines are paid.
    if (inFreeSpins_ && CheckInGameBonusTrigger()) {
        SetUpGemThrows();
        AwardAllGemsNow();
        gemsAwaitingPay_ = true;
    }
    Base::EvaluateFreeSpinAtOnce();
}
