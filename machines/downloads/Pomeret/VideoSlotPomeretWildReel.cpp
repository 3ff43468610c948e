// VideoSlotPomeret: the wild reel (the InGameTrigger plays, the wild reel fades in over reel 5 and
// the spin's lines read reel 5 as Wild) and the bats over the reel and pay-chart screens.
#include "machines/downloads/Pomeret/VideoSlotPomeret.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace T = VideoSlotPomeretTables;

// --- the wild reel ----------------------------------------------------------------------------------------

void VideoSlotPomeret::StartInGameBonus() {
    // Begins the sequence WildReelTrigger, WildReelFadeIn, BonusIdle that UpdateInGameBonusScreen
    // drives. The animation is rewound and triggerFrameSeen_ set to -1 together, so the first
    // frame, 0, is not mistaken for a wrap.
    bonusState_ = WildReelTrigger;
    animations_[T::SymbolInGameTrigger].Rewind();
    triggerFrameSeen_ = -1;
    PlayFeatureSymbolSound(T::SymbolInGameTrigger);
    wildReelFrame_ = 0;
    wildReelFrameTime_ = Now();
    // The developer's insta-spin turns the reel at once.
    if (developerMode_ && instaSpin_) FinishWildReel();
}

// Moves at most one state per call. The trigger state waits for the animation, the fade state
// waits for time, and any other state does nothing, which covers the insta-spin that has already
// finished.
void VideoSlotPomeret::UpdateInGameBonusScreen() {
    const uint32_t now = Now();
    if (bonusState_ == WildReelTrigger) {
        SpriteAnimation& trigger = animations_[T::SymbolInGameTrigger];
        const int frames = trigger.GetFrameCount();
        const int frame = trigger.GetCurrentFrame();
        // The last frame, or an animation that has none or has come round again past its last
        // frame between two updates, ends the wait: the reel never waits for a frame that will not
        // come.
        if (frames <= 0 || frame >= frames - 1 || frame < triggerFrameSeen_) {
            bonusState_ = WildReelFadeIn;
            featureStart_ = now;
            PlayOwn(sounds_.wildReel.get());
        } else {
            triggerFrameSeen_ = frame;
            trigger.Update();
        }
        return;
    }
    if (bonusState_ != WildReelFadeIn) return;
    if (now - wildReelFrameTime_ > DoorStepMs) {
        wildReelFrame_ = (wildReelFrame_ + 1) % T::WildReelFrames;
        wildReelFrameTime_ = now;
    }
    // Reaches 255 after 1275 ms (1275 x 0.2), which ends the feature. DrawReelOverlay uses 0.25
    // for the visible fade, so the picture is already opaque at 1020 ms and stands for about a
    // quarter of a second.
    const int alpha = static_cast<int>(std::clamp(static_cast<float>(now - featureStart_) * 0.2f, 0.0f, 255.0f));
    if (alpha >= 255) FinishWildReel();
}

// Marks rows 1 to 3 of reel index 4, the fifth reel. DrawReelOverlay tests only row 1, so the
// three must be set together.
void VideoSlotPomeret::TurnWildReel() {
    for (int cell = 1; cell <= 3; ++cell)
        wildCells_[4][cell] = true;
}

// The cells are marked and the state is idle before EndInGameBonusScreen runs, so whatever it
// starts already finds reel 5 wild.
void VideoSlotPomeret::FinishWildReel() {
    TurnWildReel();
    bonusState_ = BonusIdle;
    if (developerMode_) Platform::LogLine("Dev Mode: Pomeret wild reel turned");
    EndInGameBonusScreen();
}

// Later calls paint over earlier ones. The trigger animation covers its still symbol, the wild
// reel comes next, then the paylines, and the foreground with the bat button and bats is last.
void VideoSlotPomeret::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawReelSymbols();
    if (bonusState_ == WildReelTrigger) {
        for (int row = 1; row <= 3; ++row)
            if (liveReels_[4].cells[row].symbol == T::SymbolInGameTrigger)
                animations_[T::SymbolInGameTrigger].DrawAtPoint(layout_.cellCentres[4][row]);
    }
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}

void VideoSlotPomeret::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = Now();
    // Row 2 is the middle of the three visible rows, so one picture centred there serves the whole
    // reel.
    const VarnixPoint centre = layout_.cellCentres[4][2];
    const float y = centre.y - 11.0f / 768.0f;
    Varnix2DDrawOptions options;
    if (screen_ == ScreenInGameBonus && bonusState_ == WildReelFadeIn) {
        options.alpha = std::clamp(static_cast<float>(now - featureStart_) * 0.25f, 0.0f, 255.0f) / 255.0f;
        draw->DrawImage(wildReelFrameNames_[wildReelFrame_], centre.x, y, &options);
        return;
    }
    // After the fade, the marked cells keep the wild reel on screen. The frame is advanced here
    // because UpdateInGameBonusScreen advances it only during the fade, and the return above keeps
    // the two from both stepping it.
    if (!wildCells_[4][1]) return;
    if (now - wildReelFrameTime_ > DoorStepMs) {
        wildReelFrame_ = (wildReelFrame_ + 1) % T::WildReelFrames;
        wildReelFrameTime_ = now;
    }
    draw->DrawImage(wildReelFrameNames_[wildReelFrame_], centre.x, y, &options);
}

// --- the bats ---------------------------------------------------------------------------------------------

void VideoSlotPomeret::ResetAllBats() {
    // Puts the whole flock off screen and waiting. Each bat gets its own delay of 5000 to 12500 ms
    // in steps of 1500, so they do not all appear at once. Fixed starts of -100 and 900 are used
    // here, without asking for the texture width.
    const uint32_t now = Now();
    for (Bat& bat : bats_) {
        bat.active = false;
        bat.frame = static_cast<int32_t>(RandomUInt32() & 1u);
        bat.waveOffset = 0;
        bat.facingRight = static_cast<int32_t>(RandomUInt32() & 1u);
        bat.speedX = static_cast<int32_t>(RandomUInt32() % 10u) * 2 + 30;
        bat.speedY = static_cast<int32_t>(RandomUInt32() % 10u) * 3 + 10;
        bat.posX = bat.facingRight ? -100.0f : 900.0f;
        bat.startY = bat.posY = static_cast<float>(RandomUInt32() % 601u);
        // The end height only sets the vertical direction in UpdateBats; a bat does not stop when
        // it reaches it.
        bat.endY = static_cast<float>(RandomUInt32() % 601u);
        const int32_t d = static_cast<int32_t>(RandomUInt32() % 100u);
        bat.wavePeriod = d + 50;
        bat.waveAmplitude = static_cast<float>(d + 50) * 0.25f;
        bat.flapTime = bat.moveTime = bat.waveStartTime = bat.spawnTime = now;
        bat.spawnDelay = (RandomUInt32() % 6u) * 1500u + 5000u;
    }
}

// Sends one bat back to wait with new random values, after it has left the screen. It differs from
// ResetAllBats in starting exactly one image width outside: a 60 pixel bat starts at -60 or 860.
// With no manager or image name the width is 0 and it starts at the edge.
void VideoSlotPomeret::ResetBat(int index) {
    const uint32_t now = Now();
    Bat& bat = bats_[index];
    bat.active = false;
    bat.frame = static_cast<int32_t>(RandomUInt32() & 1u);
    bat.waveOffset = 0;
    bat.facingRight = static_cast<int32_t>(RandomUInt32() & 1u);
    bat.speedX = static_cast<int32_t>(RandomUInt32() % 10u) * 2 + 30;
    bat.speedY = static_cast<int32_t>(RandomUInt32() % 10u) * 3 + 10;
    float w = 0.0f;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!batImages_[bat.frame].empty()) w = draw->GetTextureWidth(batImages_[bat.frame]);
    // Just off the screen on the side it comes from.
    bat.posX = bat.facingRight ? -w : w + 800.0f;
    bat.startY = bat.posY = static_cast<float>(RandomUInt32() % 601u);
    bat.endY = static_cast<float>(RandomUInt32() % 601u);
    const int32_t d = static_cast<int32_t>(RandomUInt32() % 100u);
    // The period divides milliseconds inside a sine, so a full wave takes 2 pi times as long, from
    // about 314 ms at 50 to 936 ms at 149. The amplitude uses the same d, so slower waves are also
    // taller, 12.5 to 37.25 pixels.
    bat.wavePeriod = d + 50;
    bat.waveAmplitude = static_cast<float>(d + 50) * 0.25f;
    bat.flapTime = bat.moveTime = bat.waveStartTime = bat.spawnTime = now;
    bat.spawnDelay = (RandomUInt32() % 6u) * 1500u + 5000u;
}

void VideoSlotPomeret::UpdateBats() {
    const uint32_t now = Now();
    float width = 0.0f;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!batImages_[0].empty()) width = draw->GetTextureWidth(batImages_[0]);
    for (int i = 0; i < T::BatCount; ++i) {
        Bat& bat = bats_[i];
        if (!bat.active) {
            if (now - bat.spawnTime > bat.spawnDelay) {
                bat.active = true;
                // The clocks restart on waking so that the wait does not count as flight.
                // Otherwise a 5000 ms wait would give a step of 50 and throw a bat of speed 30
                // forward by 1500 pixels.
                bat.waveStartTime = bat.flapTime = bat.moveTime = now;
            }
            continue;
        }
        if (now - bat.flapTime > 33) {
            bat.frame ^= 1;
            bat.flapTime = now;
        }
        const int x = static_cast<int>(bat.posX);
        if ((bat.facingRight && x > width + 800.0f) || (!bat.facingRight && x < -width)) {
            ResetBat(i);
            continue;
        }
        const uint32_t dt = now - bat.moveTime;
        // Shorter intervals are not lost, since moveTime stays put until 10 ms have gathered. A
        // step of 0.1 then moves a bat of speed 30 by 3 pixels, which is 300 pixels a second.
        if (dt >= 10) {
            const float step = static_cast<float>(dt) * 0.01f;
            bat.posX += (bat.facingRight ? 1.0f : -1.0f) * static_cast<float>(bat.speedX) * step;
            bat.posY += (bat.endY > bat.startY ? 1.0f : -1.0f) * static_cast<float>(bat.speedY) * step;
            // The wave is kept apart from posY and added only in DrawBats, so the swing does not
            // build up in the position.
            bat.waveOffset = static_cast<int32_t>(
                std::sin(static_cast<double>(now - bat.waveStartTime) / static_cast<double>(bat.wavePeriod)) *
                bat.waveAmplitude);
            bat.moveTime = now;
        }
    }
}

void VideoSlotPomeret::DrawBats() {
    const VarnixPoint p = PointerPixels();
    // Refreshed before the early return, so the hover flag stays current even when the bats are
    // off.
    batButtonHover_ = IsPointInRect(p.x, p.y, BatButtonX, BatButtonY, BatButtonW, BatButtonH);
    if (!batsOn_) return;
    for (const Bat& bat : bats_)
        if (bat.active)
            DrawAt(batImages_[bat.frame & 1], static_cast<float>(static_cast<int>(bat.posX)),
                   static_cast<float>(static_cast<int>(bat.posY) + bat.waveOffset));
}

void VideoSlotPomeret::UpdateReelScreen() {
    UpdateBats();
}

void VideoSlotPomeret::UpdatePayChartScreen() {
    UpdateBats();
}

void VideoSlotPomeret::DrawPayChartScreen() {
    VideoSlotMachine::DrawPayChartScreen();
    DrawBats();
}

void VideoSlotPomeret::DrawForeground() {
    const VarnixPoint p = PointerPixels();
    // Worked out again here because batButtonHover_ is only refreshed by DrawBats, which runs
    // after the button is drawn.
    const bool hover = IsPointInRect(p.x, p.y, BatButtonX, BatButtonY, BatButtonW, BatButtonH);
    DrawAt(batButtonImages_[(batsOn_ ? 2 : 0) + (hover ? 1 : 0)], BatButtonX, BatButtonY);
    DrawBats();
}

bool VideoSlotPomeret::HandleCollectKey() {
    const VarnixPoint p = PointerPixels();
    if (IsPointInRect(p.x, p.y, BatButtonX, BatButtonY, BatButtonW, BatButtonH)) {
        // The bat button: no win is collected by this click.
        batsOn_ = !batsOn_;
        // UpdateBats does not look at batsOn_, so hidden bats keep flying. Resetting them when the
        // button turns them on keeps them from popping up in mid-screen; the first one sets off
        // after more than 5 seconds.
        if (batsOn_) ResetAllBats();
        return true;
    }
    return Base::HandleCollectKey();
}
