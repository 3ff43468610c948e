// VideoSlotQuavenor: the bonus round's screen: the crowd and the ring, the round total, the coin toss,
// the move panels and life bars, the announcer's banners, the two cocks, the fight cloud, the thrown
// items, the camera flashes, the prize pop-ups and the result message (800 x 600 pixels by the
// top-left corner).
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotQuavenorTables;

namespace {

// Paints the round from back to front, using the state that the bonus round's update keeps.
// DrawBonusGameScreen sets the order: crowd, total and banner, thrown items and flashes, the ring
// over them, then the panels, the cocks, the cloud, the pop-ups and last whatever the current step
// adds. Places are given in 800 x 600 pixels and turned into fractions of the screen just before
// drawing. Fades are worked out from elapsed milliseconds on a scale of 0 to 255, held within it
// by FadeValue, and divided by 255 to give the alpha.
float FadeValue(float value) {
    return std::min(std::max(value, 0.0f), 255.0f);
}

// Picks a frame while holding the index inside the list, so a counter past the end shows the last
// picture and a negative one the first. An empty list gives an empty name, which DrawAt skips;
// that name is static because a reference to it is returned.
const std::string& FrameOf(const std::vector<std::string>& frames, int frame) {
    static const std::string none;
    if (frames.empty()) return none;
    return frames[static_cast<size_t>(std::min(std::max(frame, 0), static_cast<int>(frames.size()) - 1))];
}

} // namespace

// Draws an image at its own size times the scale, with x and y as its top-left corner. An empty
// name or a texture without a size draws nothing. An image 80 pixels wide takes 80 / 800, or 0.1,
// of the screen's width.
void VideoSlotQuavenor::DrawAt(const std::string& name, float x, float y, float alpha, float scale) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || name.empty()) return;
    const float w = draw->GetTextureWidth(name) * scale;
    const float h = draw->GetTextureHeight(name) * scale;
    if (w <= 0.0f || h <= 0.0f) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImageRect(name, x / 800.0f, y / 600.0f, w / 800.0f, h / 600.0f, &options);
}

// Shows only the left part of an image. The width on the screen and the part of the texture are
// cut by the same fraction, so the picture is cropped and not squeezed: at 0.6 a bar of 100 pixels
// shows its first 60. A fraction of zero or less draws nothing.
void VideoSlotQuavenor::DrawWidthCut(const std::string& name, float x, float y, float fraction) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || name.empty()) return;
    const float w = draw->GetTextureWidth(name);
    const float h = draw->GetTextureHeight(name);
    const float cut = std::min(std::max(fraction, 0.0f), 1.0f);
    if (w <= 0.0f || h <= 0.0f || cut <= 0.0f) return;
    draw->DrawImageRegion(name, x / 800.0f, y / 600.0f, w * cut / 800.0f, h / 600.0f, 0.0f, 0.0f, cut, 1.0f);
}

// State 0 means there is no cloud. In state 4 it fades by half a step per millisecond from
// moveStart: after 102 ms 51 of 255 are gone, leaving an alpha of 0.8, and after 510 ms nothing
// can be seen.
void VideoSlotQuavenor::DrawFightCloud() {
    if (cloud_.state == 0) return;
    const std::string& frame = FrameOf(round_.bonusDust, cloud_.frame);
    if (cloud_.state == 4) {
        const float faded = FadeValue(static_cast<float>(timeGetTime() - cloud_.moveStart) * 0.5f);
        DrawAt(frame, cloud_.x, cloud_.y, (255.0f - faded) / 255.0f);
        return;
    }
    DrawAt(frame, cloud_.x, cloud_.y);
}

// Only items in state 1 are drawn, at whole pixels. Kind 0 has a set of frames for each of two
// directions, kind 4 has one set, and the kinds between them use the bottle sets, so kind 1 reads
// set 0 and kind 3 set 2.
void VideoSlotQuavenor::DrawThrownItems() {
    for (const QuavenorThrownItem& item : thrownItems_) {
        if (item.state != 1) continue;
        const float x = static_cast<float>(static_cast<int>(item.x));
        const float y = static_cast<float>(static_cast<int>(item.y));
        if (item.kind == 0)
            DrawAt(FrameOf(round_.popcorn[item.direction == 0 ? 0 : 1], item.frame), x, y);
        else if (item.kind == 4)
            DrawAt(FrameOf(round_.corn, item.frame), x, y);
        else
            DrawAt(FrameOf(round_.bottles[item.kind - 1], item.frame), x, y);
    }
}

void VideoSlotQuavenor::DrawCameraFlashes() {
    for (const QuavenorCameraFlash& flash : flashes_) {
        if (flash.state != 1) continue;
        // Flashes high in the crowd are smaller: a quarter at the top.
        const float scale = std::min(std::max(flash.y * 100.0f / 141.0f, 25.0f), 100.0f) / 100.0f;
        DrawAt(FrameOf(round_.cameraFlash, flash.frame), static_cast<float>(static_cast<int>(flash.x)),
               static_cast<float>(static_cast<int>(flash.y)), 1.0f, scale);
    }
}

// Shows each prize in its slot's own text area, passing over slots that are unused or have no
// text. State 1 fades in over 765 ms, state 3 fades out over 510 ms, and any other state in use
// keeps the default alpha.
void VideoSlotQuavenor::DrawPrizePopups() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < T::PopupCount; ++i) {
        const QuavenorPrizePopup& popup = popups_[i];
        VarnixTextArea* text = popupTexts_[i].get();
        if (popup.state == 0 || !text) continue;
        Varnix2DDrawOptions options;
        if (popup.state == 1)
            options.alpha = FadeValue(static_cast<float>(now - popup.fadeStart) / 3.0f) / 255.0f;
        else if (popup.state == 3)
            options.alpha = (255.0f - FadeValue(static_cast<float>(now - popup.fadeStart) * 0.5f)) / 255.0f;
        text->SetText(std::to_string(popup.credits));
        text->SetCentre(popup.x, popup.y);
        text->Draw(&options);
    }
}

// Draws the player's cock for its present state; a state not listed draws nothing. Most attack
// frames have a fixed place for each move, while the flight follows the cock's own moving position
// and so does not read the table of places.
void VideoSlotQuavenor::DrawGoodFighter() {
    const QuavenorFighter& f = goodCock_;
    switch (f.state) {
    case FighterIdle:
        DrawAt(FrameOf(round_.idle[0], f.frame), f.x, f.y);
        break;
    case FighterWalking:
        DrawAt(round_.goodBlur, f.x, f.y);
        break;
    case FighterAttacking: {
        const float at[T::MoveCount][2] = {{245, 153}, {224, 82}, {0, 0}, {253, 103}, {143, 27}};
        if (playerMove_ == T::FlyingChicken)
            DrawAt(round_.flight[0][std::min(std::max(f.flyingPhase, 0), 5)], f.x, f.y);
        else if (playerMove_ >= 0 && playerMove_ < T::MoveCount)
            DrawAt(FrameOf(round_.attack[0][playerMove_], f.frame), at[playerMove_][0], at[playerMove_][1]);
        break;
    }
    case FighterHitByFlyingChicken:
        // The flight images use phases 0 to 5 and the struck cock phases 6 to 8, the range in
        // which StartAttack starts its victim.
        if (f.flyingPhase >= 6 && f.flyingPhase <= 8) DrawAt(FrameOf(round_.hit[0], f.frame), 315.0f, 85.0f);
        break;
    case FighterWinning:
        DrawAt(FrameOf(round_.win[0], f.frame), 220.0f, 68.0f);
        break;
    default:
        break;
    }
}

// Follows the same plan as the player's cock, with image set 1 and its own places, so a change to
// one usually needs the same change in the other.
void VideoSlotQuavenor::DrawBadFighter() {
    const QuavenorFighter& f = badCock_;
    switch (f.state) {
    case FighterIdle:
        DrawAt(FrameOf(round_.idle[1], f.frame), f.x, f.y);
        break;
    case FighterWalking:
        DrawAt(round_.badBlur, f.x, f.y);
        break;
    case FighterAttacking: {
        const float at[T::MoveCount][2] = {{263, 150}, {183, 70}, {0, 0}, {245, 73}, {180, 26}};
        if (opponentMove_ == T::FlyingChicken)
            DrawAt(round_.flight[1][std::min(std::max(f.flyingPhase, 0), 5)], f.x, f.y);
        else if (opponentMove_ >= 0 && opponentMove_ < T::MoveCount)
            DrawAt(FrameOf(round_.attack[1][opponentMove_], f.frame), at[opponentMove_][0], at[opponentMove_][1]);
        break;
    }
    case FighterHitByFlyingChicken:
        if (f.flyingPhase >= 6 && f.flyingPhase <= 8) DrawAt(FrameOf(round_.hit[1], f.frame), 293.0f, 113.0f);
        break;
    case FighterWinning:
        DrawAt(FrameOf(round_.win[1], f.frame), 170.0f, 15.0f);
        // When the opponent wins, both cocks are drawn here: the winner first and the beaten one
        // on the floor over it, using the player's cock's own frame counter.
        DrawAt(FrameOf(round_.onFloor, goodCock_.frame), 190.0f, 282.0f);
        break;
    default:
        break;
    }
}

// Draws one whole picture of the round. Later calls cover earlier ones, so moving a block changes
// what lies in front.
void VideoSlotQuavenor::DrawBonusGameScreen() {
    const uint32_t now = timeGetTime();
    const float elapsed = static_cast<float>(now - stateTimer_);
    const VarnixPoint mouse = PointerPixels();
    DrawAt(round_.crowd, 0.0f, 0.0f);
    if (totalText_) {
        totalText_->SetText(std::to_string(featureTotal_));
        totalText_->Draw(nullptr);
    }
    if (commentShown_ && lastComment_ >= 0) {
        const float alpha = FadeValue(elapsed / 3.0f) / 255.0f;
        // Comment 10 is the health warning and has its own picture; the others index the list of
        // announcements, with a check against its size. The banner fades in over 765 ms of the
        // state's time.
        if (lastComment_ == 10)
            DrawAt(round_.watchYourHealth, 271.0f, 5.0f, alpha);
        else if (lastComment_ < static_cast<int>(round_.announces.size()))
            DrawAt(round_.announces[static_cast<size_t>(lastComment_)], 271.0f, 5.0f, alpha);
    }
    DrawThrownItems();
    DrawCameraFlashes();
    DrawAt(round_.ring, 0.0f, 0.0f);
    // The toss result's image: the right call's tails or heads, the wrong call's tails or heads.
    auto drawTossResult = [this](float alpha) {
        // Finds the picture's place among the first four layout points. A right call starts at 0
        // and a wrong one at 2, and heads adds 1, so a wrong call with heads showing uses point 3.
        const int point = (coinResult_ == coinCall_ ? 0 : 2) + (coinResult_ == 1 ? 1 : 0);
        const std::string& image = coinResult_ == coinCall_
                                       ? (coinResult_ == 1 ? round_.headsStart : round_.tailsStart)
                                       : (coinResult_ == 1 ? round_.headsOpponentStart : round_.tailsOpponentStart);
        DrawAt(image, layoutPoints_[point][0], layoutPoints_[point][1], alpha);
    };
    if (featureState_ == BonusRoundFadeToMoves) {
        // The panels and life bars rise to full over 1020 ms while the coin and the toss result
        // sink by the same amount. Layout points 4 to 8 hold the player's moves and 9 to 13 the
        // opponent's.
        const float a = FadeValue(elapsed * 0.25f) / 255.0f;
        DrawAt(round_.goodMovesBox, 496.0f, 513.0f, a);
        for (int m = 0; m < T::MoveCount; ++m)
            DrawAt(round_.movePlain[m], layoutPoints_[4 + m][0], layoutPoints_[4 + m][1], a);
        DrawAt(round_.badMovesBox, 4.0f, 513.0f, a);
        for (int m = 0; m < T::MoveCount; ++m)
            DrawAt(round_.movePlain[m], layoutPoints_[9 + m][0], layoutPoints_[9 + m][1], a);
        DrawAt(round_.lifeBox, 0.0f, 0.0f, a);
        DrawAt(round_.lifeBar, 18.0f, 21.0f, a);
        DrawAt(round_.goodHead, 2.0f, 1.0f, a);
        DrawAt(round_.lifeBar, 18.0f, 59.0f, a);
        DrawAt(round_.badHead, 0.0f, 42.0f, a);
        DrawAt(FrameOf(round_.coinFlip, coinFrame_), 325.0f, 421.0f, 1.0f - a);
        drawTossResult(1.0f - a);
    } else if (featureState_ >= BonusRoundPlayerChooses) {
        // The test above relies on the order of the states: all from the player's choice onwards
        // show the panels at full strength. A new state must be placed in the enumeration with
        // that in mind.
        DrawAt(round_.goodMovesBox, 496.0f, 513.0f);
        if (featureState_ == BonusRoundPlayerChooses) {
            if (blink_)
                DrawAt(round_.selectAMoveBlink, 520.0f, 465.0f);
            else
                DrawAt(round_.selectAMove, 528.0f, 471.0f);
        }
        // Outside the player's choice this is -1, which matches no move, so the pointer lights
        // nothing then.
        const int under = featureState_ == BonusRoundPlayerChooses ? HitPlayerMoveBox(mouse.x, mouse.y) : -1;
        // The cloud state counts for both panels, yet only one move lights, because the round
        // keeps the other side's move at -1. During the walk-in, turn_ decides instead.
        const bool playerShown = featureState_ == BonusRoundPlayerMoveShown || featureState_ == BonusRoundCloud ||
                                 featureState_ == BonusRoundPlayerAttacks ||
                                 (featureState_ == BonusRoundWalkIn && turn_ == 0);
        for (int m = 0; m < T::MoveCount; ++m) {
            const bool lit = m == under || (playerShown && m == playerMove_);
            DrawAt(lit ? round_.moveGood[m] : round_.movePlain[m], layoutPoints_[4 + m][0], layoutPoints_[4 + m][1]);
        }
        DrawAt(round_.badMovesBox, 4.0f, 513.0f);
        const bool opponentShown = featureState_ == BonusRoundOpponentChooses ||
                                   featureState_ == BonusRoundOpponentMoveShown || featureState_ == BonusRoundCloud ||
                                   featureState_ == BonusRoundOpponentAttacks ||
                                   (featureState_ == BonusRoundWalkIn && turn_ == 1);
        for (int m = 0; m < T::MoveCount; ++m) {
            const bool lit = opponentShown && m == opponentMove_;
            DrawAt(lit ? round_.moveBad[m] : round_.movePlain[m], layoutPoints_[9 + m][0], layoutPoints_[9 + m][1]);
        }
        DrawAt(round_.lifeBox, 0.0f, 0.0f);
        // Health is out of 100, so 30 shows the left 30 percent of the bar. A knockout can take it
        // below zero, which DrawWidthCut shows as an empty bar.
        DrawWidthCut(round_.lifeBar, 18.0f, 21.0f, static_cast<float>(goodCock_.health) / 100.0f);
        DrawWidthCut(round_.lifeBar, 18.0f, 59.0f, static_cast<float>(badCock_.health) / 100.0f);
        DrawAt(round_.goodHead, 2.0f, 1.0f);
        DrawAt(round_.badHead, 0.0f, 42.0f);
    }
    // The cock drawn second is in front. The opponent normally is, but during the player's flying
    // attack the order is turned round so that the flying cock passes over the one it strikes.
    if (turn_ == 0 && playerMove_ == T::FlyingChicken) {
        DrawBadFighter();
        DrawGoodFighter();
    } else {
        DrawGoodFighter();
        DrawBadFighter();
    }
    DrawFightCloud();
    DrawPrizePopups();
    switch (featureState_) {
    case BonusRoundCoinChoice:
        DrawAt(round_.coinInstructions, 198.0f, 312.0f);
        DrawAt(FrameOf(round_.coinFlip, coinFrame_), 325.0f, 421.0f);
        DrawAt(round_.orImage, 376.0f, 556.0f);
        // The pointer is tested against the same box that the click uses, so the button that
        // blinks is the one that would be called.
        DrawAt(IsPointInRect(mouse.x, mouse.y, T::TailsBox[0], T::TailsBox[1], T::TailsBox[2], T::TailsBox[3])
                   ? round_.tailsBlink
                   : round_.tails,
               454.0f, 516.0f);
        DrawAt(IsPointInRect(mouse.x, mouse.y, T::HeadsBox[0], T::HeadsBox[1], T::HeadsBox[2], T::HeadsBox[3])
                   ? round_.headsBlink
                   : round_.heads,
               288.0f, 520.0f);
        break;
    case BonusRoundCoinFlip: {
        // The coin rises for 600 ms and falls back.
        const float rise =
            elapsed <= 600.0f ? 150.0f * elapsed / 600.0f : 150.0f - 150.0f * (elapsed - 600.0f) / 600.0f;
        // The rise is taken from y because y grows downwards. The coin is 75 pixels up at 300 ms,
        // 150 at 600 ms and 75 again at 900 ms; the limits keep it from falling below its resting
        // place if the flip runs on.
        DrawAt(FrameOf(round_.coinFlip, coinFrame_), 325.0f, 421.0f - std::min(std::max(rise, 0.0f), 150.0f));
        break;
    }
    case BonusRoundCoinResult:
        DrawAt(FrameOf(round_.coinFlip, coinFrame_), 325.0f, 421.0f);
        drawTossResult(1.0f);
        break;
    case BonusRoundContinue: {
        // The message fades in over 1275 ms. Clicks are already accepted during that time.
        const float a = FadeValue(elapsed * 0.2f) / 255.0f;
        if (goodCock_.health >= 1)
            DrawAt(round_.congrats, 116.0f, 410.0f, a);
        else
            DrawAt(round_.sorry, 129.0f, 419.0f, a);
        DrawAt(blink_ ? round_.cluckBlink : round_.cluck, 304.0f, 515.0f, a);
        break;
    }
    default:
        break;
    }
    // The controls are registered only while the registry is collecting, from the same picture
    // that has just been drawn.
    if (ControlRegistry::IsCollecting()) RegisterBonusRoundControls();
}

void VideoSlotQuavenor::RegisterBonusRoundControls() {
    // For the developers' check (areas of the 800 x 600 space): the call of the toss (heads or tails),
    // each of the player's moves while the player chooses, and the click that collects once the fight
    // is over.
    auto area = [](float x, float y, float w, float h) {
        // The boxes are in pixels, but the registry is given fractions of the screen, so every
        // area is converted here.
        return VarnixRect{x / 800.0f, y / 600.0f, w / 800.0f, h / 600.0f};
    };
    switch (featureState_) {
    case BonusRoundCoinChoice:
        ControlRegistry::Register(this, "Tails", area(T::TailsBox[0], T::TailsBox[1], T::TailsBox[2], T::TailsBox[3]),
                                  {round_.tails, round_.tailsBlink});
        ControlRegistry::Register(this, "Heads", area(T::HeadsBox[0], T::HeadsBox[1], T::HeadsBox[2], T::HeadsBox[3]),
                                  {round_.heads, round_.headsBlink});
        break;
    case BonusRoundPlayerChooses:
        // The move number in the label is one more than the moves chosen so far, so the labels of
        // the first choice say move 1 and the same box gets a different name on the next turn.
        for (int m = 0; m < T::MoveCount; ++m)
            ControlRegistry::Register(
                this, std::string(T::MoveNames[m]) + " (move " + std::to_string(movesChosen_ + 1) + ")",
                area(T::PlayerMoveBoxes[m][0], T::PlayerMoveBoxes[m][1], T::MoveBoxWidth, T::MoveBoxHeight),
                {round_.movePlain[m], round_.moveGood[m]});
        break;
    case BonusRoundContinue:
        // The area is the whole screen because a release at any place collects in this state, not
        // just one on the picture.
        ControlRegistry::Register(this, "Collect", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f},
                                  {round_.cluck, round_.cluckBlink});
        break;
    default:
        break;
    }
}
