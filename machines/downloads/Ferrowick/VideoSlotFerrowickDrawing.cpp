// VideoSlotFerrowick: the bonus screen: background, amount box and key, the cans in index order with the
// flying prizes after the searched one, the raccoon, the pop-ups and the overlay of the round's state.
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotFerrowickTables;

namespace {

// Takes a point in pixels of the basis screen and hands it on as a fraction of the screen: an x of
// half BasisWidth becomes 0.5. The field tables can therefore stay in pixels.
void DrawAt(Varnix2DDrawManager* draw, const std::string& name, float x, float y, float alpha = 1.0f,
            bool mirrored = false) {
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    options.flipHorizontal = mirrored ? 1 : 0;
    draw->DrawImage(name, x / T::BasisWidth, y / T::BasisHeight, &options);
}

// The same conversion for movies. A null movie is skipped, so callers pass the result of Movie()
// without testing it.
void DrawMovieAt(VarnixBinkVideo* movie, float x, float y, float alpha = 1.0f, bool mirrored = false,
                 float rotation = 0.0f) {
    if (!movie) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    options.flipHorizontal = mirrored ? 1 : 0;
    options.rotationZ = rotation;
    movie->Draw(x / T::BasisWidth, y / T::BasisHeight, &options);
}

} // namespace

// Paints the bonus screen from back to front, so the order of the calls decides what covers what:
// background and key, cans, raccoon, pop-ups, then the overlay of the state. Without a draw
// manager or a running bonus it returns before the controls are registered as well.
void VideoSlotFerrowick::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || !IsBonusRunning()) return;
    const bool trash = IsTrashCan();
    const std::string folder = trash ? "TrashBonus/" : "HotDogBonus/";
    DrawAt(draw, BonusImage(folder + "Background.jpg"), T::BackgroundPoint.x, T::BackgroundPoint.y);
    DrawAt(draw, BonusImage(folder + "BonusAmount.png"), T::AmountBoxPoint.x, T::AmountBoxPoint.y);
    DrawAt(draw, BonusImage(trash ? "TrashBonus/TrashKey.png" : "HotDogBonus/HotDogKey.png"), T::KeyPicturePoint.x,
           T::KeyPicturePoint.y);
    for (auto& text : keyTextAreas_)
        if (text) text->Draw(nullptr);
    if (!trash && hotDogsFound_ > 0 && blinkOn_) {
        // Uses the same reversed order as HotDogValue: n hot dogs light row KeyRows - n. A count
        // above KeyRows is held at KeyRows, so it lights row 0 and asks for no picture beyond the
        // key.
        const int n = std::min(hotDogsFound_, T::KeyRows);
        const T::FieldPoint& at = T::KeyHighlightPoints[std::max(0, T::KeyRows - n)];
        DrawAt(draw, BonusImage("HotDogBonus/" + std::to_string(n) + "HotDogsBlink.png"), at.x, at.y);
    }
    if (amountText_) {
        // Set again on every frame, so the box follows the total as prizes are credited.
        amountText_->SetText(std::to_string(bonusGameTotal_));
        amountText_->Draw(nullptr);
    }
    // Shown only between the first and the second empty can; the second one ends the round.
    if (trash && emptyCansFound_ == 1)
        DrawAt(draw, BonusImage("NextEmptyCan.png"), T::NextEmptyCanPoint.x, T::NextEmptyCanPoint.y);
    if (!trash && diamondFound_)
        DrawAt(draw, BonusImage("HotDogBonus/DiamondFound.png"), T::DiamondFoundPoint.x, T::DiamondFoundPoint.y);

    const bool choosing = bonusState_ == TrashCanChoose || bonusState_ == HotDogChoose;
    const bool searching = bonusState_ == TrashCanSearch || bonusState_ == HotDogSearch;
    for (int i = 0; i < T::CanCount; ++i) {
        const BonusCan& can = cans_[i];
        const T::FieldPoint& at = T::CanPositions[i];
        const std::string look = "TrashCans/Can" + std::to_string(can.look + 1);
        if (can.opened) {
            DrawAt(draw, BonusImage(look + "Done.png"), at.x, at.y, 1.0f, can.mirrored);
            // An opened can shows one of three marks: the fading "Empty" sign, the X movie while
            // it plays, or the still X. Movie and still use the same place and the same alpha of
            // 0.6, so the change from one to the other does not stand out.
            if (can.empty) {
                BonusCan& fading = cans_[i];
                DrawAt(draw, BonusImage("Empty.png"), at.x, at.y, fading.fade.GetProgress());
            } else if (can.xPlaying) {
                DrawMovieAt(Movie(MovieX), at.x, at.y, 0.6f);
            } else {
                DrawAt(draw, BonusImage("X.png"), at.x, at.y, 0.6f);
            }
        } else if (choosing && i == selectedCan_) {
            DrawAt(draw, BonusImage(look + "MO.png"), at.x, at.y, 1.0f, can.mirrored);
        } else {
            // The shake is kept as a fraction of the screen width and has to be scaled to basis
            // pixels before it is added: 0.01 moves the can by a hundredth of BasisWidth.
            const float dx = can.shaking ? can.shake.x * T::BasisWidth : 0.0f;
            DrawAt(draw, BonusImage(look + ".png"), at.x + dx, at.y, 1.0f, can.mirrored);
        }
        // Drawn inside the loop, right after the searched can, so the prizes pass in front of this
        // can and those before it but behind the cans with a higher index.
        if (i == selectedCan_ && searching) DrawFlyingPrizes();
        // The skunk stays on screen behind the end box as well, which is why both states are
        // tested.
        if (!trash && i == selectedCan_ && (bonusState_ == HotDogSkunk || bonusState_ == HotDogEndBox))
            DrawMovieAt(Movie(MovieSkunk), at.x + T::SkunkOffset.x, at.y + T::SkunkOffset.y);
    }
    DrawRaccoon();
    DrawPrizePopupTexts();
    switch (bonusState_) {
    case TrashCanInstructions:
        DrawAt(draw, BonusImage("TrashBonus/TrashInstructions.png"), T::InstructionsPoint.x, T::InstructionsPoint.y);
        break;
    case HotDogInstructions:
        DrawAt(draw, BonusImage("HotDogBonus/HotDogInstructions.png"), T::InstructionsPoint.x, T::InstructionsPoint.y);
        break;
    case TrashCanChoose:
    case HotDogChoose:
        if (promptChoice_ == 0)
            DrawAt(draw, BonusImage("ChooseATrashCan.png"), T::FirstPromptPoint.x, T::FirstPromptPoint.y);
        else
            DrawAt(draw, BonusImage("PickATrashCan.png"), T::SecondPromptPoint.x, T::SecondPromptPoint.y);
        break;
    case TrashCanEndBox:
    case HotDogEndBox: {
        // The end box and its text share one alpha, so they fade in together.
        const float alpha = endBox_.GetProgress();
        DrawAt(draw, BonusImage("EndBox.png"), T::EndBoxPoint.x, T::EndBoxPoint.y, alpha);
        if (endBoxText_) {
            endBoxText_->SetText(std::to_string(bonusGameTotal_));
            endBoxText_->SetAlpha(alpha);
            endBoxText_->Draw(nullptr);
        }
        break;
    }
    default:
        break;
    }
    // Comes last, after the drawing, and uses the same state that has just been painted.
    RegisterBonusControls();
}

// Tells the control registry what can be clicked in the present state. Nothing is registered when
// it is not collecting, when developer mode plays the round by itself, or without an input
// listener to own the controls.
void VideoSlotFerrowick::RegisterBonusControls() {
    if (!ControlRegistry::IsCollecting() || (developerMode_ && (instaSpin_ || autoPlay_)) || !bonusGameInput_) return;
    const VarnixInputListener* owner = bonusGameInput_.get();
    // The instructions and the end box go on at a click anywhere; in between each can not yet
    // searched is chosen by a click on it (not while the key doubles).
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case TrashCanInstructions:
        ControlRegistry::Register(owner, "Instructions", wholeScreen, BonusImage("TrashBonus/TrashInstructions.png"));
        break;
    case HotDogInstructions:
        ControlRegistry::Register(owner, "Instructions", wholeScreen, BonusImage("HotDogBonus/HotDogInstructions.png"));
        break;
    case TrashCanChoose:
    case HotDogChoose:
        if (bonusState_ == HotDogChoose && doubling_) break;
        for (int i = 0; i < T::CanCount; ++i) {
            // An opened can is out of the round and offers no control.
            if (cans_[i].opened) continue;
            const T::FieldRect& r = T::CanRects[i];
            const std::string look = "TrashCans/Can" + std::to_string(cans_[i].look + 1);
            // Both pictures of the can are passed, since it is drawn with either one while the
            // player chooses. The control names count from 1, so index 0 is "Can 1".
            ControlRegistry::RegisterPixels(owner, "Can " + std::to_string(i + 1),
                                            VarnixRect{r.left, r.top, r.width, r.height},
                                            {BonusImage(look + ".png"), BonusImage(look + "MO.png")});
        }
        break;
    case TrashCanEndBox:
    case HotDogEndBox:
        // "Collect" is offered only once the box has fully faded in.
        if (endBox_.GetProgress() >= 1.0f)
            ControlRegistry::Register(owner, "Collect", wholeScreen, BonusImage("EndBox.png"));
        break;
    default:
        break;
    }
}

// Draws the raccoon's movie for his present animation. In a jump he has a free position; in the
// other animations he is placed by an offset from a can. Animations without a case, such as
// RaccoonInCan, draw nothing, so he is out of sight during a search.
void VideoSlotFerrowick::DrawRaccoon() {
    const RaccoonMotion& r = raccoon_;
    const bool mirrored = r.mirrored != 0;
    const int kind = r.jumpKind;
    // A negative currentCan means no can; index 0 stands in so that the table below can be read.
    const int can = r.currentCan >= 0 ? r.currentCan : 0;
    const T::FieldPoint& at = T::CanPositions[can];
    // The sign turns only the horizontal offset. For a can at x 400 and an offset of 30, -1 gives
    // 370 and +1 gives 430; the height stays the same.
    auto fromCan = [&at](const T::FieldPoint& offset, float sign) {
        return T::FieldPoint{at.x + sign * offset.x, at.y + offset.y};
    };
    switch (r.animation) {
    case RaccoonJump:
        // The position is a fraction of the screen and is scaled up because DrawMovieAt expects
        // basis pixels. The jump movies follow one another by kind, and only kinds 0 and 1 are
        // rotated.
        DrawMovieAt(Movie(MovieJumpFirst + kind), r.position.x * T::BasisWidth, r.position.y * T::BasisHeight, 1.0f,
                    mirrored, kind < 2 ? r.rotation.x : 0.0f);
        break;
    case RaccoonJumpIn: {
        // The landing is placed by the can he jumps to, not by currentCan; a negative target is
        // read as 0.
        const T::FieldPoint& target = T::CanPositions[std::max(r.targetCan, 0)];
        const T::FieldPoint& offset = T::JumpInOffsets[kind];
        DrawMovieAt(Movie(MovieJumpInFirst + kind), target.x + (mirrored ? -offset.x : offset.x), target.y + offset.y,
                    1.0f, mirrored);
        break;
    }
    case RaccoonJumpOut: {
        const T::FieldPoint p = fromCan(T::JumpOutOffsets[kind], mirrored ? -1.0f : 1.0f);
        DrawMovieAt(Movie(MovieJumpOutFirst + kind), p.x, p.y, 1.0f, mirrored);
        break;
    }
    case RaccoonDuck: {
        // The sign is the reverse of the jump out's: here the mirrored movie adds the offset and
        // the plain one subtracts it. The rise below does the same.
        const T::FieldPoint p = fromCan(T::DuckOffset, mirrored ? 1.0f : -1.0f);
        DrawMovieAt(Movie(MovieDuck), p.x, p.y, 1.0f, mirrored);
        break;
    }
    // Standing on the can uses the rise movie at the same place, so he does not shift when the
    // rise ends.
    case RaccoonRise:
    case RaccoonOnCan: {
        const T::FieldPoint p = fromCan(T::RiseOffset, mirrored ? 1.0f : -1.0f);
        DrawMovieAt(Movie(MovieRise), p.x, p.y, 1.0f, mirrored);
        break;
    }
    case RaccoonGameOver: {
        const T::FieldPoint p = fromCan(T::GameOverOffset, 1.0f);
        DrawMovieAt(Movie(MovieGameOver), p.x, p.y);
        break;
    }
    case RaccoonRun: {
        const T::FieldPoint p = fromCan(T::RunOffset, 1.0f);
        DrawMovieAt(Movie(MovieRun), p.x, p.y);
        break;
    }
    default:
        break;
    }
}

// Draws the pop-up values. popups_ and popupTexts_ are matched by index, and the loop stops at the
// shorter of the two.
void VideoSlotFerrowick::DrawPrizePopupTexts() {
    for (size_t i = 0; i < popups_.size() && i < popupTexts_.size(); ++i) {
        PrizePopup& popup = popups_[i];
        if (!(popup.fadingIn || popup.flying || popup.fadingOut) || !popupTexts_[i]) continue;
        // One fader serves both ends: at a progress of 0.25 a pop-up fading in has alpha 0.25 and
        // one fading out 0.75. In flight it is fully visible.
        const float alpha =
            popup.fadingIn ? popup.alpha.GetProgress() : (popup.flying ? 1.0f : 1.0f - popup.alpha.GetProgress());
        const VarnixRect rect = popupTexts_[i]->GetRect();
        // popup.position is the centre of the text, so half the size is taken off: centre 0.5 and
        // width 0.1 put the left edge at 0.45.
        popupTexts_[i]->SetPosition(popup.position.x - rect.width / 2.0f, popup.position.y - rect.height / 2.0f);
        popupTexts_[i]->SetAlpha(alpha);
        popupTexts_[i]->Draw(nullptr);
    }
}

// Draws the prizes on their way out of the searched can. It is called from within the can loop of
// DrawBonusGameScreen, so its place in the painting order is set there.
void VideoSlotFerrowick::DrawFlyingPrizes() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (FlyingPrize& prize : flying_) {
        if (!prize.flying && !prize.fading) continue;
        // A prize is fully visible in flight and fades only afterwards, as the progress runs up to
        // 1.
        const float alpha = prize.flying ? 1.0f : 1.0f - prize.alpha.GetProgress();
        const float x = prize.position.x * T::BasisWidth;
        const float y = prize.position.y * T::BasisHeight;
        // The kind of round decides which field of the prize is read: trashItem is an index into
        // the item names, hotDogContent tells the diamond, which is a movie, from the hot dog
        // picture.
        if (IsTrashCan())
            DrawAt(draw, BonusImage(std::string("TrashBonus/") + T::TrashItemNames[prize.trashItem] + ".png"), x, y,
                   alpha);
        else if (prize.hotDogContent == T::ContentDiamond)
            DrawMovieAt(Movie(MovieDiamond), x, y, alpha);
        else
            DrawAt(draw, BonusImage("HotDogBonus/HotDog.png"), x, y, alpha);
    }
}
