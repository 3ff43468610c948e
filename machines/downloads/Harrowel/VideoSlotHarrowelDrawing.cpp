// VideoSlotHarrowel: the title flags and the bonus screens of the three rounds and the ball pick.
#include "machines/downloads/Harrowel/VideoSlotHarrowel.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"

#include <algorithm>
#include <functional>
#include <string>

namespace T = VideoSlotHarrowelTables;

namespace {

// A bonus texture (below "Gfx/Bonus/") centred on a point in pixels.
void Art(const std::string& name, float x, float y, float alpha = 1.0f, float scale = 1.0f) {
    // Callers pass pixels; the division turns them into fractions of the screen, so 512 becomes
    // 512 / PixelBasisWidth. Without a draw manager nothing is drawn.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    options.scale = scale;
    draw->DrawImage(std::string(T::GfxFolder) + "Bonus/" + name, x / PixelBasisWidth, y / PixelBasisHeight, &options);
}

// A movie that is null or failed to open is skipped, so the screen still shows its still pictures.
void Movie(VarnixBinkVideo* movie, float x, float y) {
    if (movie && movie->IsOpen()) movie->DrawAtPoint(VarnixPoint{x / PixelBasisWidth, y / PixelBasisHeight});
}

// Indexed by the values in ballOutcomes_, so the order must follow the outcome constants. The
// words are also file name stems: "collect" gives "collect.png" and "collectGrey.png", both loaded
// at stage 55.
const char* const OutcomeLabels[3] = {"collect", "onceMore", "2xBonus"};

} // namespace

// Text and centre are set anew on each call and drawn straight away, so one area can serve several
// screens; rankTexts_[0] shows both the iron's win and the putt's. A null area, as left by
// DestroyControls, draws nothing.
void VideoSlotHarrowel::DrawNumber(VarnixTextArea* area, int64_t value, float x, float y, float alpha) {
    if (!area) return;
    area->SetText(std::to_string(value));
    area->SetCentre(x / PixelBasisWidth, y / PixelBasisHeight);
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    area->Draw(&options);
}

// The animation advances here, in the drawing call, so calling this twice in a frame would update
// it twice. Slot 40 is filled at loading stage 45.
void VideoSlotHarrowel::DrawExtraAnimations() {
    animations_[40].Update();
    animations_[40].DrawAtPoint(VarnixPoint{512.0f / PixelBasisWidth, 33.0f / PixelBasisHeight});
}

// The ball pick takes precedence over the round that led to it. After Hole in One the prize board
// is painted first, so that it lies beneath the pick while the pick's pictures fade in.
void VideoSlotHarrowel::DrawBonusGameScreen() {
    RegisterBonusControls();
    if (ballPickActive_) {
        if (bonusKind_ == T::BonusKindHoleInOne) DrawHoleInOne();
        DrawBallPick();
        return;
    }
    if (bonusKind_ == T::BonusKindHarrowel)
        DrawLongDrive();
    else if (bonusKind_ == T::BonusKindHoleInOne)
        DrawHoleInOne();
    else
        DrawPuttForDough();
}

void VideoSlotHarrowel::RegisterBonusControls() {
    // Controls are announced only while the registry is collecting, a bonus runs and its input
    // handler exists. With the developer's insta-spin or auto play on, none are announced.
    if (!ControlRegistry::IsCollecting() || (developerMode_ && (instaSpin_ || autoPlay_)) || !bonusGameInput_ ||
        !IsBonusRunning())
        return;
    // The raw pointer only identifies the owner; bonusGameInput_ keeps ownership of the handler.
    const VarnixInputListener* owner = bonusGameInput_.get();
    const std::string bonus = std::string(T::GfxFolder) + "Bonus/";
    // The choices painted into the round's picture, each with the picture that lights it.
    auto choices = [owner](const float(*rects)[4], int count, const char* what, const std::string& picture,
                           const std::function<std::string(int)>& lit) {
        // Each choice is registered once with the round's picture and, if lit is given, again
        // under the same name and rectangle with its highlighted picture. Names count from 1, so
        // index 0 of the golfers becomes "Golfer 1".
        for (int i = 0; i < count; ++i) {
            const std::string name = std::string(what) + " " + std::to_string(i + 1);
            const VarnixRect rect{rects[i][0], rects[i][1], rects[i][2], rects[i][3]};
            ControlRegistry::RegisterPaintedPixels(owner, name, rect, {picture});
            if (lit) ControlRegistry::RegisterPaintedPixels(owner, name, rect, {lit(i)});
        }
    };
    // The end screens go at a click anywhere.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    if (ballPickActive_) {
        // Balls can be chosen only at stage 18. They pass no lit function, so only the background
        // picture is registered for them.
        if (bonusStage_ == 18)
            choices(T::BallRects, 3, "Ball", bonus + "GolfBallPick/GolfBallPickBack.jpg", nullptr);
        else if (bonusStage_ == 24)
            ControlRegistry::Register(owner, "Collect", wholeScreen, bonus + "GolfBallPick/congratulations.png");
        return;
    }
    if (bonusKind_ == T::BonusKindHarrowel) {
        if (bonusStage_ == 1)
            choices(T::GolferRects, 4, "Golfer", bonus + "Harrowel/HarrowelSelect.jpg",
                    [&bonus](int i) { return bonus + "Harrowel/" + T::GolferNames[i] + "MO.jpg"; });
        else if (bonusStage_ == 16)
            ControlRegistry::Register(owner, "Collect", wholeScreen, bonus + "Harrowel/HarrowelReactBack.jpg");
        return;
    }
    // The iron and putt rounds offer a choice at stage 1 only; their later stages register
    // nothing.
    if (bonusStage_ != 1) return;
    if (bonusKind_ == T::BonusKindHoleInOne)
        choices(T::IronRects, 4, "Iron", bonus + "HoleInOne/HIO_SelectBack.jpg",
                [&bonus](int i) { return bonus + "HoleInOne/HIO_MO" + std::to_string(i + 6) + ".jpg"; });
    else
        choices(T::PuttRects, 4, "Putt", bonus + "PuttForDough/PFD_Spots.jpg",
                [&bonus](int i) { return bonus + "PuttForDough/PFD_Spot" + std::to_string(i + 1) + "MO.jpg"; });
}

// Stages 1 and 12 show the selection, 13 and 14 the tee shot, 15 the ball's flight and 16 the
// ranking. Any other stage draws nothing.
void VideoSlotHarrowel::DrawLongDrive() {
    const std::string drive = "Harrowel/";
    if (bonusStage_ == 1 || bonusStage_ == 12) {
        Art(drive + "HarrowelSelect.jpg", 512, 384);
        // While choosing, the highlight follows the pointer; at stage 12 it stays on the golfer
        // taken. A value below zero means no highlight.
        const int shown = bonusStage_ == 1 ? hovered_ : chosenGolfer_;
        if (shown >= 0)
            Art(drive + T::GolferNames[shown] + "MO.jpg", T::GolferMouseOverCentres[shown][0],
                T::GolferMouseOverCentres[shown][1]);
        return;
    }
    if (bonusStage_ == 13 || bonusStage_ == 14) {
        Art(drive + "HarrowelTee.jpg", 512, 384);
        // teeOrder_ turns the shot number into a golfer, and the movies are stored by golfer. The
        // limit keeps the index on the last entry if shotIndex_ has already moved on to 4.
        Movie(teeMovies_[teeOrder_[std::min(shotIndex_, 3)]].get(), 607, 270);
        return;
    }
    if (bonusStage_ == 15) {
        Art(drive + "FairwayBack.jpg", 512, 384);
        Art(drive + "Fairway" + T::GolferNames[teeOrder_[shotIndex_]] + ".jpg", 504.5f, 40.5f);
        // Balls already hit stay where they came to rest: with shotIndex_ 2, those of teeOrder_[0]
        // and teeOrder_[1]. Rest positions are screen fractions, so they are scaled back to the
        // pixels Art expects.
        for (int i = 0; i < shotIndex_; ++i) {
            const int golfer = teeOrder_[i];
            Art(drive + "BallFlightEnd.png", ballRestX_[golfer] * PixelBasisWidth,
                ballRestY_[golfer] * PixelBasisHeight);
        }
        Movie(ballFlightMovie_.get(), driveBall_.x * PixelBasisWidth, driveBall_.y * PixelBasisHeight);
        return;
    }
    // The chosen golfer indexes the name and rank tables below, so the ranking needs a valid
    // choice.
    if (bonusStage_ != 16 || chosenGolfer_ < 0) return;
    Art(drive + "HarrowelReactBack.jpg", 512, 384);
    const std::string backed = T::GolferNames[chosenGolfer_];
    // Ranks count from 0 but the files from 1: rank 0 loads "ReactBig.1.jpg".
    Art(drive + backed + "ReactBig." + std::to_string(golferRanks_[chosenGolfer_] + 1) + ".jpg", 267, 450);
    // These rows are indexed by rank, not by golfer, which sorts the list: a golfer of rank 2 gets
    // the picture at 476.5. The four ranks must differ, or two golfers would be painted on the
    // same row.
    const float reactY[4] = {118.5f, 297.5f, 476.5f, 656.5f};
    const float nameY[4] = {69.5f, 247.5f, 427.5f, 606.5f};
    const float plateY[4] = {178, 358, 536, 706};
    for (int golfer = 0; golfer < 4; ++golfer) {
        const int rank = golferRanks_[golfer];
        const std::string name = T::GolferNames[golfer];
        const bool mine = golfer == chosenGolfer_;
        Art(drive + name + "ReactSmall." + std::to_string(rank + 1) + ".jpg", 627, reactY[rank]);
        Art(drive + name + (mine ? "Name.jpg" : "NameGrey.jpg"), 822, nameY[rank]);
        Art(drive + (mine ? "credits.jpg" : "creditsGrey.jpg"), 822, plateY[rank]);
        DrawNumber(mine ? driveText_.get() : rankGreyTexts_[rank].get(), golferPrizes_[golfer], 822, plateY[rank]);
    }
}

void VideoSlotHarrowel::DrawHoleInOne() {
    const std::string hole = "HoleInOne/";
    // During the ball pick bonusStage_ counts the pick's own stages, so the round's stages are
    // skipped and only the board is drawn.
    if (!ballPickActive_) {
        if (bonusStage_ == 1 || bonusStage_ == 6) {
            Art(hole + "HIO_SelectBack.jpg", 512, 384);
            const int shown = bonusStage_ == 1 ? hovered_ : ironChoice_;
            if (shown >= 0)
                Art(hole + "HIO_MO" + std::to_string(shown + 6) + ".jpg", T::IronMouseOverCentres[shown][0],
                    T::IronMouseOverCentres[shown][1]);
            return;
        }
        if (bonusStage_ == 7 || bonusStage_ == 8) {
            Art(hole + "HIO_SwingBack.jpg", 512, 384);
            if (bonusStage_ == 8) Movie(swingMovie_.get(), 512, 384);
            return;
        }
        if (bonusStage_ == 9 || bonusStage_ == 10) {
            Art(hole + "HIO_CloseUpBack.jpg", 512, 384);
            // The movie is picked by the chosen iron's rank, not by the iron itself: rank 0 plays
            // the hole in one, rank 3 the pond. A choice must exist by stage 9, because
            // ironChoice_ is used as an index unchecked.
            Movie(shotMovies_[ironRanks_[ironChoice_]].get(), 512, 384);
            if (bonusStage_ == 10) DrawNumber(rankTexts_[0].get(), ironPrizes_[ironChoice_], 512, 600, ironWinFade_.x);
            DrawTotals();
            return;
        }
    }
    // The prize board: every iron's overlay with its prize, the chosen one bright.
    for (int iron = 0; iron < 4; ++iron) {
        const bool mine = iron == ironChoice_;
        // The chosen iron is opaque and the others follow ironWinFade_. Under the ball pick the
        // whole board is opaque.
        const float alpha = mine || ballPickActive_ ? 1.0f : ironWinFade_.x;
        Art(hole + "IronOverlay" + std::to_string(iron + 6) + ".png", T::IronMouseOverCentres[iron][0],
            T::IronMouseOverCentres[iron][1], alpha);
        const int rank = ironRanks_[iron];
        // Ranks select separate text areas, while the prize itself is looked up by iron. The
        // number sits 80 pixels below the overlay's centre.
        DrawNumber(mine ? rankTexts_[rank].get() : rankGreyTexts_[rank].get(), ironPrizes_[iron],
                   T::IronMouseOverCentres[iron][0], T::IronMouseOverCentres[iron][1] + 80, alpha);
    }
    DrawTotals();
}

// The green and its spots are painted at every stage; the stages only add the highlight, the putt
// movie, the ball or the prizes on top.
void VideoSlotHarrowel::DrawPuttForDough() {
    const std::string putt = "PuttForDough/";
    Art(putt + "PFD_Back.jpg", 512, 384);
    Art(putt + "PFD_Spots.jpg", 330, 115.5f);
    if (bonusStage_ == 1) {
        Art(putt + "ChoosePutt.jpg", 504, 376);
        if (hovered_ >= 0)
            Art(putt + "PFD_Spot" + std::to_string(hovered_ + 1) + "MO.jpg", T::PuttMouseOverCentres[hovered_][0],
                T::PuttMouseOverCentres[hovered_][1]);
    }
    const int k = puttChoice_;
    if (k >= 0 && bonusStage_ >= 2 && bonusStage_ <= 4)
        Movie(puttMovies_[k].get(), T::PuttMovieCentres[k][0], T::PuttMovieCentres[k][1]);
    if (k >= 0 && ballRolling_ && (bonusStage_ == 3 || bonusStage_ == 4)) {
        const VarnixPoint cup{T::CupX / PixelBasisWidth, T::CupY / PixelBasisHeight};
        float x = puttBall_.x;
        // A breaking putt takes its x from an arc between the start and the target spot, driven by
        // the ball's progress, while y still comes from puttBall_. Break 1 bends towards smaller
        // x, any other non-zero value towards larger x.
        if (puttBreak_ != 0) {
            const float start = T::PuttStarts[k][0] / PixelBasisWidth;
            const float arc = puttBreak_ == 1 ? -puttBreakSize_ : puttBreakSize_;
            x = static_cast<float>(LerpWithArc(start, puttSpots_[k].x, arc, puttBall_.GetProgress()));
        }
        // The ball vanishes once it has stopped exactly on the cup. While moving, or at rest
        // elsewhere, it stays visible.
        if (!(puttBall_.x == cup.x && puttBall_.y == cup.y && !puttBall_.IsMoving()))
            Art(putt + "PFD_Ball.png", x * PixelBasisWidth, puttBall_.y * PixelBasisHeight);
        // The win rides on the ball's position, but y is held at 743 at most so the number does
        // not slide further down: a ball at 760 has its number at 743.
        if (bonusStage_ == 4)
            DrawNumber(rankTexts_[0].get(), puttPrizes_[k], x * PixelBasisWidth,
                       std::min(puttBall_.y * PixelBasisHeight, 743.0f), puttWinFade_.x);
    }
    // At stage 5 the four prizes appear together, the chosen one bright and opaque, the rest grey
    // and fading.
    if (bonusStage_ == 5)
        for (int other = 0; other < 4; ++other)
            DrawNumber(other == k ? rankTexts_[puttRanks_[other]].get() : rankGreyTexts_[puttRanks_[other]].get(),
                       puttPrizes_[other], T::PuttLabelCentres[other][0], T::PuttLabelCentres[other][1],
                       other == k ? 1.0f : puttWinFade_.x);
    DrawTotals();
}

// A bonus kind other than Hole in One takes the putt wins. The two parts are shown separately only
// when the round was played twice.
void VideoSlotHarrowel::DrawTotals() {
    const bool hole = bonusKind_ == T::BonusKindHoleInOne;
    const int32_t first = hole ? ironFirstWin_ : puttFirstWin_;
    const int32_t second = hole ? ironSecondWin_ : puttSecondWin_;
    Art("HoleInOne/TotalBonus.png", 932.5f, 718.5f);
    // Widening one operand first makes the sum 64-bit; 2000000000 + 500000000 would not fit in 32
    // bits.
    DrawNumber(totalText_.get(), static_cast<int64_t>(first) + second, 932.5f, 728.5f);
    if (!roundReplayed_) return;
    Art("HoleInOne/round2graphics.png", 674, 709.5f);
    DrawNumber(firstText_.get(), first, 634, 719.5f);
    DrawNumber(secondText_.get(), second, 714, 719.5f);
}

void VideoSlotHarrowel::DrawBallPick() {
    const std::string pick = "GolfBallPick/";
    // pickPanelFade_ serves twice: for the pick screen at stage 17 and for the end panel after
    // stage 24.
    const float fade = bonusStage_ == 17 ? pickPanelFade_.x : 1.0f;
    Art(pick + "GolfBallPickBack.jpg", 512, 384, fade);
    if (bonusStage_ >= 24) {
        const float endFade = bonusStage_ == 24 ? 1.0f : pickPanelFade_.x;
        Art(pick + "congratulations.png", 512, 250, endFade);
        Art(pick + "credits.png", 512, 420, endFade);
        DrawNumber(pickText_.get(), bonusGameTotal_, 512, 360, endFade);
        // bonusGameTotal_ already includes the doubling, so half of it is the amount that was
        // doubled: a total of 500 shows 250 here.
        if (pickedBall_ >= 0 && ballOutcomes_[pickedBall_] == T::BallDouble) {
            Art("HoleInOne/multiplierGraphics.png", 512, 520, endFade);
            DrawNumber(doubledText_.get(), bonusGameTotal_ / 2, 512, 520, endFade);
        }
        if (bonusStage_ == 24) Art(pick + "clickanywhere.png", 512, 700);
        if (!roundReplayed_) DrawTotals();
        return;
    }
    Art(pick + "selectaball.png", 512, 300, fade);
    for (int ball = 0; ball < 3; ++ball) {
        // The rectangles hold left, top, width and height, so left plus half the width is the
        // centre that Art and Movie need.
        const float x = T::BallRects[ball][0] + T::BallRects[ball][2] / 2,
                    y = T::BallRects[ball][1] + T::BallRects[ball][3] / 2;
        const std::string stem = pick + "ball" + std::to_string(ball + 1);
        // From stage 20 the picked ball is its movie. Skipping the rest also keeps the grey
        // outcome of stage 23 off it.
        if (ball == pickedBall_ && bonusStage_ >= 20) {
            Movie(ballMovies_[ball].get(), x, y);
            continue;
        }
        Art(stem + (bonusStage_ == 18 && ball == hovered_ ? "MO.png"
                    : bonusStage_ >= 21                   ? "End.png"
                                                          : ".png"),
            x, y, fade);
        if (bonusStage_ >= 23) Art(pick + OutcomeLabels[ballOutcomes_[ball]] + "Grey.png", x, y);
    }
    // The picked outcome is drawn after the loop so that it lies over the balls as it moves and
    // grows or shrinks.
    if (pickedBall_ >= 0 && bonusStage_ >= 21)
        Art(pick + OutcomeLabels[ballOutcomes_[pickedBall_]] + ".png", outcomeLabelMove_.x, outcomeLabelMove_.y, 1.0f,
            outcomeLabelScale_.x);
    DrawTotals();
}
